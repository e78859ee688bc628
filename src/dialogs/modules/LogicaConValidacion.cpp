/*
 * Checks the validation rules held in a grid, stores them in the study and expands wildcard
 * conditions into concrete ones. Conditions pass from the interface language's operators to the
 * Spanish ones before they are compiled or stored. ComprobarControlesValidacion gathers the names
 * that GuardaControlesValidacion later takes, so the check comes first. Storing adds to the
 * study's rules, so BorraControlesValidacion has to run before it when the grid is to replace
 * them.
 */
#include "dialogs/modules/LogicaConValidacion.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/CompiladorCompartido.h"
#include "expr/TCompExpAri.h"
#include "expr/TEvaluador.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
QString AEs(const QString& s) { return TraducirOperadores(s, IdiomaInterfazApp(), QStringLiteral("es")); }
}   // namespace

QString DameVariablesCondicion(const QString& sCondicion)
{
    TCompExpAri& comp = CompiladorCompartido();
    // Wrapped as an assignment, the condition makes RESULT the first name in the list, which
    // mid(1) drops below. A condition without variables gives the same empty text as one that
    // fails to compile.
    comp.NuevaExpresion(QStringLiteral("RESULT:=") + AEs(sCondicion) + QLatin1Char(';'));
    comp.OpeExpAri();
    if (comp.mal) return QString();
    return comp.ListaVarUtil().mid(1).join(QLatin1Char(';'));
}

int TipoControl(const QString& sTipo)
{
    if (sTipo == Tr("Duro")) return 0;
    return 1;
}

QString TextoTipoControl(int nTipo)
{
    if (nTipo == 0) return Tr("Duro");
    if (nTipo == 1) return Tr("Blando");
    return QString();
}

QString ComprobarControlesValidacion(const TCeldasGrid& celdas, QStringList& slVarValidacion, int& nFila)
{
    slVarValidacion.clear();
    for (int r = 1; r < celdas.RowCount() - 1; ++r) {
        // Set before the checks so that an early return leaves the failing row in it; -1 after the
        // loop means that none failed.
        nFila = r;
        for (const QString& s : celdas.Cell(4, r).split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts))
            if (BuscaVariable(s) == -1) return s + Tr(" no es una variable válida");
        const QString sCond = celdas.Cell(1, r);
        if (sCond.isEmpty()) return Tr("Condición del control errónea");
        // A macro name is accepted without being compiled and adds nothing to slVarValidacion.
        if (EsIdentificadorMacro(sCond)) continue;
        QStringList slVars;
        if (!EsCondicionValidaListVar(AEs(sCond), slVars)) return Tr("Condición del control errónea");
        slVarValidacion += slVars.mid(1);
    }
    nFila = -1;
    return QString();
}

void BorraControlesValidacion()
{
    if (TEstudioQue* e = DameEstudio()) e->ListControlesValidacion.Clear();
}

QString TextoVariablesValidacion(QStringList sl)
{
    // Sorting puts equal names side by side, so comparing with the last one kept is enough, and a
    // stable sort keeps the spelling gathered first: p2, P1, P2 gives P1,p2.
    std::stable_sort(sl.begin(), sl.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QStringList r;
    for (const QString& s : sl)
        if (r.isEmpty() || QString::compare(r.last(), s, Qt::CaseInsensitive) != 0) r << s;
    return r.join(QLatin1Char(','));
}

void GuardaControlesValidacion(const TCeldasGrid& celdas, const QStringList& slVarValidacion)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Row 1's rule, whose code the later ones are written against; none when
    // row 1 has no condition or its condition gave no code.
    const TControlValidacionQue* pPrimera = nullptr;
    for (int r = 1; r < celdas.RowCount(); ++r) {
        const QString sCond = AEs(celdas.Cell(1, r));
        if (sCond.isEmpty()) continue;
        const QByteArray* pRef = pPrimera && !pPrimera->mst.isEmpty() && !pPrimera->sCodComp.isEmpty() ? &pPrimera->mst : nullptr;
        e->NuevoControlValidacion(sCond, TipoControl(celdas.Cell(2, r)), celdas.Cell(3, r), celdas.Cell(4, r), pRef);
        if (r == 1) pPrimera = e->ListControlesValidacion.Last();
    }
    e->SVariablesValidacion = TextoVariablesValidacion(slVarValidacion);
    e->fModificado = true;
}

bool BuscaVariablesComodin(const QString& sTexto, QString& sPatron, QStringList& nombres)
{
    nombres.clear();
    const qsizetype nAlm = sTexto.indexOf(QLatin1Char('#'));
    if (nAlm < 0) {
        sPatron.clear();
        return false;
    }
    const QString sAntes = sTexto.left(nAlm);
    // In "A = 1 AND Q# = 2" the word is Q and the pattern Q#. A text that opens with # gives the
    // pattern ## and no names.
    const QString sPalabra = nAlm == 0 ? QStringLiteral("#") : sAntes.mid(sAntes.lastIndexOf(QLatin1Char(' ')) + 1).trimmed();
    sPatron = sPalabra + QLatin1Char('#');
    if (nAlm == 0 || sPalabra.isEmpty()) return false;
    const QString sMayus = sPalabra.toUpper();
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q)
            for (int v = 1; v <= NumVariablesPreg(p, q); ++v)
                if (const TVariableQue* var = DameVariablePreg(p, q, v); var && var->sNomVar.toUpper().startsWith(sMayus))
                    nombres << var->sNomVar;
    return !nombres.isEmpty();
}

QStringList GeneraCondicionesComodin(const QString& sGeneral)
{
    QStringList L;
    QString R = sGeneral;
    int n = 0;
    // Each turn cuts R after its first #, so the loop ends. With fields P1, P2, Q1 and Q2, "P# =
    // Q#" first gives "P1 = Q#" and "P2 = Q#", then "P1 = Q1" and "P2 = Q2": names pair up by
    // position, not in every combination.
    while (R.contains(QLatin1Char('#'))) {
        ++n;
        const QString C = R;
        R = R.mid(R.indexOf(QLatin1Char('#')) + 1);
        QString P;
        QStringList N;
        BuscaVariablesComodin(C, P, N);
        // A later wildcard whose number of names differs from the first one's cannot be paired, so
        // its # stays in the conditions. If the first matches nothing, the result is empty.
        if (N.isEmpty() || (n > 1 && N.size() != L.size())) continue;
        for (int m = 0; m < N.size(); ++m) {
            if (n == 1) L << QString(C).replace(P, N[m], Qt::CaseInsensitive);
            else L[m].replace(P, N[m], Qt::CaseInsensitive);
        }
    }
    return L;
}
