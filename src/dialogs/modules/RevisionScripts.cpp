/*
 * Collects the scripts embedded in the texts of the current study. RecorrerTextosScripts walks the
 * study and calls a visitor for each text it examines; FilasScripts passes a visitor that sends
 * the text through ScriptsDeTexto and keeps a row when a script is found. CopiaScripts stands
 * apart from the walk and reads a grid that is already filled.
 */
#include "dialogs/modules/RevisionScripts.h"

#include "common/Traduccion.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

#include <algorithm>

// Works on a copy of the text and cuts out each piece once handled, so each pass shortens the copy
// and the loop ends. The search heeds case: "<SCRIPT" is not found. sScripts is emptied first,
// also when the result is false.
bool ScriptsDeTexto(const QString& sTexto, QString& sScripts)
{
    const QString sAbre = QStringLiteral("<script"), sCierra = QStringLiteral("</script>");
    sScripts.clear();
    if (!sTexto.contains(sAbre)) return false;
    QString s = sTexto;
    for (qsizetype F = s.indexOf(sAbre); F >= 0; F = s.indexOf(sAbre)) {
        const qsizetype nCierre = s.indexOf(sCierra);
        // E is the index of the closing tag's last character. In "a<script>x</script>" F is 1,
        // nCierre 10 and E 18, so 18 characters are taken.
        const qsizetype E = nCierre >= 0 ? nCierre + sCierra.size() - 1 : -1;
        if (nCierre >= 0 && F < E) {
            sScripts += s.mid(F, E - F + 1);
            s.remove(F, E - F + 1);
        } else {
            sScripts += Tr("Script con errores.");
            // Just the opening mark is cut, so the search goes on behind it; left in place, it
            // would be found again without end.
            s.remove(F, sAbre.size());
        }
    }
    return true;
}

// Without a current study no text is visited. Texts are passed on as they are, empty ones too, so
// the visitor has to filter.
void RecorrerTextosScripts(int nIdioma, const TVisitaTexto& visita)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    const QString sTexto = QStringLiteral("Texto"), sTabla = QStringLiteral("Tabla Items");
    for (int n : {-1, -2}) {
        const QString sDonde = n == -1 ? Tr("Encabezado") : Tr("Pie");
        if (const TPregunta* q = DameEncabezadoPie(n))
            for (const auto& t : q->ListText) visita(t->RetornaTexto(nIdioma), sDonde, sTexto, sDonde);
    }
    for (int p = 1; p <= NumPaginas(); ++p) {
        for (int k = 1; k <= NumPreguntas(p); ++k) {
            const TPregunta* q = DamePregunta(p, k);
            if (!q) continue;
            const QString sDonde = Tr("Página ") + QString::number(p) + u' ' + q->sNomPre;
            // Bloque decides where a question keeps its texts: 1 in an item table, 2 in the
            // study's individual selector, 4 in an entity and its modules, and other values in the
            // question's own components.
            if (q->Bloque == 1) {
                const TTablaitems* t = DameTablaItemsPreg(q);
                if (!t) continue;
                visita(t->RetornaTextoPreg(nIdioma), sDonde, sTabla, t->sNomTabla);
                visita(t->RetornaTextoPie(nIdioma), sDonde, sTabla, t->sNomTabla + QStringLiteral(" Pie"));
                const QString sFila = Tr("Texto Tabla Ítems ") + t->sNomTabla;
                for (const auto& f : t->ilTextos) {
                    visita(f->RetornaTextoTI(nIdioma), sDonde, sTabla, sFila);
                    visita(f->RetornaDerechaTI(nIdioma), sDonde, sTabla, sFila);
                }
            } else if (q->Bloque == 2) {
                if (e->nSelIndividuo)
                    visita(e->nSelIndividuo->RetornaTextoPreg(nIdioma), sDonde, Tr("Selector ind."), QString());
            } else if (q->Bloque == 4) {
                // The entity is found by name through the question's first variable; if either is
                // missing, the question is skipped.
                const TVariableQue* v = DameVariablePreg(p, k, 1);
                const TEntidad* ent = v ? DameEntidadNom(v->sEntidad, e->ListEntidades) : nullptr;
                if (!ent) continue;
                const QString sEntidad = QStringLiteral("Entidad: ") + ent->nombre;
                if (const TTexto* t = DameTexto(p, k, 1)) visita(t->RetornaTexto(nIdioma), sDonde, sEntidad, QStringLiteral(" Texto"));
                for (const auto& m : ent->ListModulos)
                    visita(m->RetornaTextoPreg(nIdioma), sDonde, sEntidad + QStringLiteral(" Mod:") + m->nombre,
                           QStringLiteral(" Texto"));
            } else {
                for (const auto& c : q->ListCompo) {
                    if (c->Tipo == TcVariable) {
                        const TVariableQue* v = DameVariablePreg(p, k, c->nIndice);
                        // Variables with an nCuadro other than -1 are passed over, so their
                        // auxiliary texts are not examined.
                        if (!v || v->nCuadro != -1) continue;
                        const QString sNombre = Tr("Textos auxiliares") + QStringLiteral(" de ") + v->sNomVar;
                        for (const auto& t : v->ilTextDeVar)
                            visita(t->RetornaTxtDeVar(nIdioma), sDonde, QStringLiteral("Variable"), sNombre);
                    } else if (c->Tipo == Tctexto) {
                        const TTexto* t = DameTexto(p, k, c->nIndice);
                        // The text found must carry the index that was asked for; otherwise it is
                        // not visited.
                        if (t && t->nTex == c->nIndice) visita(t->RetornaTexto(nIdioma), sDonde, sTexto, t->sNombre);
                    }
                }
            }
        }
    }
}

std::vector<TFilaScript> FilasScripts(int nIdioma)
{
    std::vector<TFilaScript> filas;
    QString sScripts;
    // One sScripts buffer serves the whole walk; ScriptsDeTexto empties it at each call, so
    // nothing carries over from one row to the next.
    RecorrerTextosScripts(nIdioma, [&](const QString& sTexto, const QString& sUbicacion, const QString& sComponente,
                                       const QString& sNombre) {
        if (ScriptsDeTexto(sTexto, sScripts)) filas.push_back({sUbicacion, sComponente, sNombre, sScripts});
    });
    return filas;
}

QString CopiaScripts(const TCeldasGrid& celdas, int nDesde, int nHasta)
{
    QString sTexto;
    // The range is cut to the data rows: with one header row and 4 rows in all, 0 to 9 becomes 1
    // to 3. If nothing remains, the result is an empty string.
    nDesde = std::max(nDesde, celdas.FixedRows());
    nHasta = std::min(nHasta, celdas.RowCount() - 1);
    for (int r = nDesde; r <= nHasta; ++r) {
        for (int c = 1; c <= 4; ++c) {
            QString s = celdas.Cell(c, r);
            // One cell stays one field of one line.
            s.replace(QLatin1String("\r\n"), QLatin1String(" "));
            // CR LF was replaced as a pair beforehand, so it leaves one blank; handled here it
            // would leave two.
            for (QChar& ch : s)
                if (ch == u'\n' || ch == u'\r' || ch == u'\t') ch = u' ';
            if (c > 1) sTexto += u'\t';
            sTexto += s;
        }
        sTexto += QStringLiteral("\r\n");
    }
    return sTexto;
}
