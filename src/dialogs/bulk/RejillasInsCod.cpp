/*
 * Builds, tab by tab, the parameter record that drives a grid's editing, and holds the cell rules
 * of the types-and-methods grid. Column editors refer to drop-downs by name only: the names come
 * from ListasInsCod and their items from ItemsListaInsCod, so a name has to be spelt the same in
 * all three places. The methods rules keep no state; they read and write the cell store they are
 * given and find the field through the row's hidden registry number.
 */
#include "dialogs/bulk/RejillasInsCod.h"

#include "common/Traduccion.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "dialogs/bulk/MetodosVariable.h"
#include "dialogs/bulk/PestanasInsCod.h"
#include "editing/Nombres.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"

namespace {

QStringList Textos(std::initializer_list<const char*> l)
{
    QStringList sl;
    for (const char* s : l) sl << Tr(s);
    return sl;
}

QStringList NoSi() { return {TextoNo(), TextoSi()}; }

TEditorColumna T(int nMax = 0) { return TEditorColumna::Texto(nMax); }
TEditorColumna L(const char* s) { return TEditorColumna::Lista(QString::fromLatin1(s)); }

// Both ends are included: Rango(2, 5) gives 2, 3, 4, 5, and a start above the end gives an empty
// list.
std::vector<int> Rango(int a, int b)
{
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// The element grids' common frame.
TParamGrid Elementos()
{
    // F matches the two fixed columns, 0 and 1; the editors of the grids built on this frame start
    // at column 2.
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    return p;
}

void Copia(TParamGrid& p, std::vector<int> columnas, std::vector<int> conBlanco, bool fTabFinal = false)
{
    p.copia.columnas = std::move(columnas);
    p.copia.conBlanco = std::move(conBlanco);
    p.copia.fTabFinal = fTabFinal;
}

void Pegado(TParamGrid& p, bool fCortar, bool fRecortar, TTrasPegar tras = TTrasPegar::Sigue)
{
    p.pegado.fCortar = fCortar;
    p.pegado.fRecortar = fRecortar;
    p.pegado.tras = tras;
}

// Used for element grids, whose rows stay when their cells are emptied; the list grids use Quitar,
// which removes the rows after a question.
void Vaciar(TParamGrid& p, std::vector<int> columnas)
{
    p.borrado.forma = TBorradoGrid::VaciarColumnas;
    p.borrado.columnas = std::move(columnas);
}

void Quitar(TParamGrid& p, const char* sAviso)
{
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr(sAviso) + QLatin1Char('\n') + Tr("¿Desea continuar?");
}

}   // namespace

QStringList ListasInsCod()
{
    return {QStringLiteral("ComboAcc"),     QStringLiteral("ComboAcc2"),    QStringLiteral("ComboTipo"),
            QStringLiteral("ComboOrden"),   QStringLiteral("ComboCentrar"), QStringLiteral("ComboMostrar"),
            QStringLiteral("cbPosMostrar"), QStringLiteral("ComboTipoVar"), QStringLiteral("ComboMetodo"),
            QStringLiteral("ComboSubmetodo"), QStringLiteral("cbDivTipo"),  QStringLiteral("CmbAlternar"),
            QStringLiteral("ComboTarjeta"), QStringLiteral("ComboRecal")};
}

QStringList ItemsListaInsCod(const QString& s)
{
    if (s == QLatin1String("ComboAcc") || s == QLatin1String("ComboTipo"))
        return Textos({"No", "Fijo por abajo", "Fijo por arriba", "En su posición"});
    if (s == QLatin1String("ComboOrden")) return Textos({"Normal", "Rotatoria", "Aleatoria"});
    if (s == QLatin1String("cbPosMostrar")) return Textos({"Derecha", "Izquierda", "Arriba", "Abajo"});
    if (s == QLatin1String("cbDivTipo")) return Textos({"Auto", "Definido"});
    if (s == QLatin1String("ComboTipoVar")) {
        QStringList sl;
        // The items run in type order, so type 1 is at position 0. DameTipoVarNom later turns the
        // chosen text back into the type.
        for (int t = 1; t <= 7; ++t) {
            QString n;
            DameNombreTipoVar(t, n);
            sl << n;
        }
        return sl;
    }
    // Has to come before the last return, which would otherwise offer No and Sí as methods.
    if (s == QLatin1String("ComboMetodo")) return {};   // filled per row
    // Any name not handled above ends here, which covers ComboAcc2, ComboCentrar, ComboMostrar,
    // ComboSubmetodo, CmbAlternar, ComboTarjeta and ComboRecal.
    return NoSi();
}

TParamGrid ParamRejillaInsCod(int nPestana)
{
    TParamGrid p;
    switch (nPestana) {
    case pcCodigos:
        // Only columns 1 to 10 are edited and copied; those from ccVarAbierta (11) on get no
        // editor here.
        p.editores = {{1, T(255)}, {2, T(2048)},        {3, T(255)},        {4, T(4096)}, {5, L("ComboAcc")},
                      {6, L("ComboAcc2")}, {7, L("ComboAcc2")}, {8, T(255)}, {9, T(255)}, {10, T(255)}};
        p.columnasClave = {1, 2, 3};
        p.columnasQuePrueban = {1, 2, 3, 4, 8, 9, 10};
        Copia(p, Rango(1, 10), {3, 4});
        Pegado(p, true, true);
        Quitar(p, "Se van a eliminar los códigos");
        break;
    case pcGrupos:
        p.editores = {{1, T(255)}, {2, T(255)}, {3, T(255)}, {4, T(4096)}, {5, L("ComboTipo")}, {6, L("ComboOrden")}};
        p.columnasClave = {1, 2, 3};
        p.columnasQuePrueban = {6};
        Copia(p, Rango(1, 6), {4});
        Pegado(p, true, true);
        Quitar(p, "Se van a eliminar los grupos de códigos");
        break;
    case pcImagenes:
        // Elementos() replaces the whole record, so in every case that uses it the call comes
        // first; anything set earlier would be lost.
        p = Elementos();
        p.editores = {{2, T()}, {3, L("ComboCentrar")}, {4, L("ComboMostrar")}, {5, L("cbPosMostrar")}, {6, T()}};
        Copia(p, Rango(1, 6), Rango(2, 6));
        Pegado(p, false, true, TTrasPegar::FilaInicial);
        Vaciar(p, Rango(2, 6));
        break;
    case pcNombres:
    case pcEnlaces:
    case pcExtra:
        p = Elementos();
        // The three tabs differ only in this limit: 1024 for pcExtra, 0 for the other two.
        p.editores = {{2, T(nPestana == pcExtra ? 1024 : 0)}};
        Copia(p, {1, 2}, {2});
        Pegado(p, true, false);
        Vaciar(p, {2});
        break;
    case pcPermitidos:
        p = Elementos();
        p.editores = {{2, T()}, {3, T()}};
        Copia(p, Rango(1, 3), {2});
        Pegado(p, true, true);
        Vaciar(p, {2, 3});
        break;
    case pcPosicion:
        p = Elementos();
        p.editores = {{2, T()}, {3, T()}, {4, T()}, {5, T()}};
        Copia(p, Rango(1, 5), {2});
        Pegado(p, false, true, TTrasPegar::FilaInicial);
        Vaciar(p, Rango(2, 5));
        break;
    case pcMetodos: {
        p = Elementos();
        TEditorColumna div = L("cbDivTipo");
        // Set on a local copy before it goes into the table, so the other drop-down columns keep
        // the default.
        div.fVaciaConserva = true;
        p.editores = {{cmTipo, L("ComboTipoVar")}, {cmMetodo, L("ComboMetodo")}, {cmExtra, L("ComboSubmetodo")},
                      {cmDivTipo, div}, {cmNumero, T()}, {cmValor, T()}};
        Copia(p, Rango(1, 7), {2, 3}, true);
        Pegado(p, false, true, TTrasPegar::FilaInicial);
        // Stops at cmValor (7): cmRegistro (8) has to survive a deletion, since MetodosFila finds
        // the row's field by it.
        Vaciar(p, Rango(2, 7));
        break;
    }
    case pcEstilos:
        p = Elementos();
        p.editores = {{2, T()}, {3, L("CmbAlternar")}};
        // True for the drop-down column alone, not for the text in column 2.
        p.fnReabre = [](int c) { return c == 3; };
        Copia(p, Rango(1, 3), {2}, true);
        Pegado(p, false, true, TTrasPegar::ColumnaF);
        break;
    case pcOcultas:
    case pcHabiles:
        p.editores = {{1, T()}, {2, T()}};
        p.columnasClave = {1};
        Copia(p, {1, 2}, {1, 2});
        Pegado(p, false, false);
        Quitar(p, nPestana == pcOcultas ? "Se van a eliminar las variables ocultas" : "Se van a eliminar las variables hábiles");
        break;
    case pcTarjetas:
        p = Elementos();
        p.editores = {{2, L("ComboTarjeta")}, {3, T(3)}, {4, T(3)}};
        Copia(p, Rango(1, 4), {3, 4});
        Pegado(p, false, false);
        break;
    case pcRecalcular:
        p = Elementos();
        p.editores = {{2, L("ComboRecal")}};
        Copia(p, {1, 2}, {});
        Pegado(p, false, true, TTrasPegar::FilaInicial);
        break;
    case pcTamano:
        p = Elementos();
        p.editores = {{2, T(1024)}};
        Copia(p, {1, 2}, {});
        Pegado(p, false, true, TTrasPegar::FilaInicial);
        break;
    // Tabs without a case get a default TParamGrid, with no editors set here.
    default:
        break;
    }
    return p;
}

// The cells hold translated text, so the comparisons go through Tr too. With a slider method
// cmValor opens, and with any other it is passed over; cmNumero needs a method with buttons and a
// "Filas / Columnas" cell other than "Auto". Type and method never move on.
bool AvanzaMetodos(const TCeldasGrid& celdas, int c, int r)
{
    const QString& sMetodo = celdas.Cell(cmMetodo, r);
    switch (c) {
    case cmExtra: return celdas.Cell(cmExtra, r).isEmpty();
    case cmDivTipo: return !EsMetodoConBotones(sMetodo);
    case cmNumero: return !EsMetodoConBotones(sMetodo) || celdas.Cell(cmDivTipo, r) == Tr("Auto");
    case cmValor: return sMetodo != Tr(kMetSlider);
    default: return false;
    }
}

QStringList MetodosFila(const TCeldasGrid& celdas, int r, bool* fExiste)
{
    bool fOk = false;
    const int n = celdas.Cell(cmRegistro, r).toInt(&fOk);
    // A blank or non-numeric registry cell gives a null field, and CargarMetodos is still called
    // with it; a caller that must tell this from a field without methods has to pass fExiste.
    const TVariableQue* v = fOk ? DameVariable(n) : nullptr;
    if (fExiste) *fExiste = v != nullptr;
    return CargarMetodos(v, DameTipoVarNom(celdas.Cell(cmTipo, r)));
}

void ConvertirMetodos(TCeldasGrid& celdas, int c, int r, int nPos)
{
    // Runs after the commit, so this already reads the new type when the type column was the one
    // edited.
    const int nTipo = DameTipoVarNom(celdas.Cell(cmTipo, r));
    if (c == cmMetodo) {
        celdas.SetCell(cmExtra, r, ComprobarTextoExtra(nTipo, nPos, celdas.Cell(cmExtra, r)));
    } else if (c == cmTipo) {
        const QStringList metodos = MetodosFila(celdas, r);
        // Kept by value: the extra text is worked out from the method chosen before the change,
        // and that cell may be emptied just below.
        const QString sMetodo = celdas.Cell(cmMetodo, r);
        celdas.SetCell(cmExtra, r, ComprobarTextoExtra2(nTipo, metodos, sMetodo, celdas.Cell(cmExtra, r)));
        if (!metodos.contains(sMetodo)) celdas.SetCell(cmMetodo, r, QString());
        if (nTipo == tvFec || nTipo == tvHor) celdas.SetCell(cmDivTipo, r, QString());
    }
}
