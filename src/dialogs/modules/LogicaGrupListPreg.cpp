/*
 * Works out which question lists a group can span and checks a proposed group before it is saved.
 * Groups are inclusive ranges of 1-based list numbers, so a choice is first widened by RunDeListas
 * to an unbroken run, and CompruebaGrupListPreg then relies on that ascending order. Nothing here
 * changes the study.
 */
#include "dialogs/modules/LogicaGrupListPreg.h"

#include "common/Traduccion.h"
#include "editing/ListasPreg.h"
#include "model/EstudioActual.h"
#include "model/TListasPreg.h"

#include <algorithm>

QList<int> RunDeListas(const QList<int>& listas)
{
    QList<int> r;
    if (listas.isEmpty()) return r;
    // The order of the choice does not matter: 5 and 2 give 2, 3, 4, 5. The lists in between are
    // added even if they were not chosen.
    const int a = *std::min_element(listas.begin(), listas.end());
    const int b = *std::max_element(listas.begin(), listas.end());
    for (int i = a; i <= b; ++i) r << i;
    return r;
}

QList<int> ListasLibres(const TGrupListPreg* excepto, const QList<int>& fuera)
{
    QList<int> r;
    for (int i = 1; i <= NumListPreg(); ++i) {
        // A list is free until a group's range covers it, and the inner loop stops at the first
        // that does. With six lists, a group over 2 to 3 and 5 in fuera, the result is 1, 4, 6.
        bool fLibre = !fuera.contains(i);
        for (int g = 1; fLibre && g <= NumGrupListPreg(); ++g) {
            const TGrupListPreg* l = DameGrupListPreg(g);
            if (l != excepto && i >= l->nGrupIni && i <= l->nGrupFin) fLibre = false;
        }
        if (fLibre) r << i;
    }
    return r;
}

bool NombreEsEntero(const QString& sNombre)
{
    bool fOk = false;
    // Outer blanks are ignored, so " 12 " counts as an integer. "12a" does not, nor does a number
    // too large for int, because the conversion fails.
    const int n = sNombre.trimmed().toInt(&fOk);
    return fOk && n != -999;
}

QString CompruebaGrupListPreg(const QList<int>& run, const QString& sNombre, int nGrupo,
                              const TGrupListPreg* gruposel)
{
    if (run.size() < 2) return Tr("Hay que seleccionar al menos dos grupos. ");
    if (sNombre.isEmpty()) return Tr("Hay que introducir un nombre");
    if (sNombre.contains(QLatin1Char(';')) || NombreEsEntero(sNombre)) return Tr("El nombre del grupo no es válido.");
    QString sTipo;
    if (BuscaElemento(sNombre, sTipo) != -1) {
        // The general reason stands unless the type found is one of the three media kinds.
        QString sMotivo = Tr("Ha sido utilizado en una variable");
        if (sTipo == QLatin1String("vid")) sMotivo = Tr("Ha sido utilizado en un vídeo");
        else if (sTipo == QLatin1String("son")) sMotivo = Tr("Ha sido utilizado en un sonido");
        else if (sTipo == QLatin1String("img")) sMotivo = Tr("Ha sido utilizado en una imagen");
        return Tr("El nombre de la lista de grupos no es válido.") + QStringLiteral(" ") + sMotivo;
    }
    for (int g = 1; g <= NumGrupListPreg(); ++g)
        if (g != nGrupo && DameGrupListPreg(g)->sNombre == sNombre) return Tr("El nombre del grupo ya ha sido utilizado.");
    // The run shown, from its first to its last list.
    const int a = run.first(), b = run.last();
    // Two ranges overlap when the other group holds either end of the run or lies strictly inside
    // it. For a run 3 to 6, groups 1-3, 6-8, 1-9 and 4-5 all clash, while 7-8 does not. The edited
    // group is skipped by number or by pointer, or it would clash with itself.
    for (int g = 1; g <= NumGrupListPreg(); ++g) {
        const TGrupListPreg* l = DameGrupListPreg(g);
        if (g == nGrupo || l == gruposel) continue;
        const bool fDentro = l->nGrupIni > a && l->nGrupFin < b;
        const bool fTieneA = a >= l->nGrupIni && a <= l->nGrupFin;
        const bool fTieneB = b >= l->nGrupIni && b <= l->nGrupFin;
        if (fDentro || fTieneA || fTieneB) return Tr("Hay grupos que se solapan.");
    }
    // Each list must begin right after the one before: if list 3 ends at question 14, list 4 has
    // to start at 15. A list that is not found also counts as a gap.
    for (int k = a; k < b; ++k) {
        const TListPreg* l1 = DameListPreg(k);
        const TListPreg* l2 = DameListPreg(k + 1);
        if (!l1 || !l2 || l1->nPregFin + 1 != l2->nPregIni) return Tr("Los grupos seleccionados no son contiguos.");
    }
    return QString();
}
