/*
 * Loads, checks and stores the rotations of question groups and of lists of groups, one grid for
 * each, through shared code in which fListas picks the texts and the model list: ListPreg for
 * groups, GrupListPreg for lists. Rows travel from the model to the cells in CargarRotaciones, are
 * judged by CompruebaRotaciones without changing the model, and replace the stored rotations in
 * AplicarRotaciones. The last does no checking of its own, so the check has to come first.
 * Conditions are kept in the model with the Spanish operators and shown in the grid with those of
 * the interface, so every crossing translates them.
 */
#include "dialogs/bulk/RotacionesGrupos.h"
// Before the translation function Tr, whose name its record type shares.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/ComprobarInsCod.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "editing/ListasPreg.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <climits>
#include <vector>

namespace {

const QString sEs = QStringLiteral("es");

// The texts of one grid's report lines, in the table's order.
struct TTextosRotacion {
    // The texts are stored untranslated and pass through Tr only when a line is built, so these
    // constants do not depend on the language at start-up.
    const char* sNoExiste;        // (name)
    const char* sCondicion;       // prefix of the condition line
    const char* sElemento;        // an element that is no position
    bool fElementoPorNombre;      // ... filled with the name, else the row
    const char* sDemasiados;      // more elements than the size, or one past it
    bool fDemasiadosPorNombre;
    bool fDemasiadosDosLineas;    // the element line follows
    const char* sRotacionNoExiste;   // the rotation names nothing
    bool fRotacionPorTexto;       // ... filled with the rotation text, else the row
    const char* sNo100;           // the rotation names one, percentage not 100
    bool fNo100PorNombre;
    const char* sFaltaVariable;   // (name, "%S")
    const char* sFaltaValor;      // (name)
    const char* sNoSuma;          // (name)
};

// Filled by position, so the order has to follow the fields of TTextosRotacion. Each flag belongs
// to the text before it: false puts the row number in the message, true the name (or the rotation
// text).
const TTextosRotacion textosGrupos{
    "El grupo %s no existe. ",
    "Rotaciones de grupos.",
    "Valor erroneo de rotación en línea %s", false,
    "Número de elementos incorrecto en la rotación de la línea %s.", false, true,
    "Valor erroneo de rotación en línea %s", false,
    "Valor erroneo de rotación en línea %s", false,
    "Es necesario introducir el nombre de una variable en el grupo %S",
    "Es necesario asignar un valor al grupo %s.",
    "El porcentaje del grupo %s no suma 100. ",
};

const TTextosRotacion textosListas{
    "La lista de grupos %s no existe.",
    "Rotaciones de listas de grupos.",
    "Valor erroneo de rotación en la lista %s", true,
    "Número de elementos incorrecto en la rotación de la lísta %s.", true, false,
    "La lista de grupos %s no existe.", true,
    "Valor erroneo de rotación en la lista %s", true,
    "Es necesario introducir el nombre de una variable en la lista de grupos %S",
    "Es necesario asignar un valor a la lista grupos %s.",
    "El porcentaje de la lista %s no suma 100. ",
};

// Accepts either spelling of the placeholder, since the texts use both %s and %S.
QString Linea(const char* sMensaje, const QString& s)
{
    QString m = Tr(sMensaje);
    m.replace(QLatin1String("%s"), s);
    m.replace(QLatin1String("%S"), s);
    return m;
}

// A percentage cell that reads as a number; -999 counts as none.
bool EsNumero(const QString& s, double& d)
{
    return LeeRealInsCod(s, d) && d != -999;
}

bool EsEntero(const QString& s, int& n)
{
    qlonglong x = 0;
    // The range test comes before the narrowing, so a number too large for an int is refused
    // instead of wrapping to another position.
    if (!LeeEnteroInsCod(s, x) || x < INT_MIN || x > INT_MAX) return false;
    n = int(x);
    return true;
}

bool EsVar(const QString& s) { return s.startsWith(QLatin1String("VAR(")); }

// "VAR(" + name + one closing character: the name between them.
QString NombreVar(const QString& s)
{
    // "VAR(P1)" has 7 characters, so 2 are taken from position 4: "P1". Below 6 characters there
    // is no room for a name, as in "VAR()", and the result is empty.
    if (!EsVar(s) || s.size() < 6) return QString();
    return s.mid(4, s.size() - 5);
}

// Names to sizes of the groups (or lists) of the study, the first of a name kept.
QHash<QString, int> Tamanos(bool fListas)
{
    // Both ends count: questions 3 to 5 make a size of 3. Without a study the table is empty, and
    // every name in the grid is then reported as missing.
    QHash<QString, int> h;
    const TEstudioQue* e = DameEstudio();
    if (!e) return h;
    if (fListas) {
        for (const auto& g : e->GrupListPreg)
            if (!h.contains(g->sNombre)) h.insert(g->sNombre, g->nGrupFin - g->nGrupIni + 1);
    } else {
        for (const auto& l : e->ListPreg)
            if (!h.contains(l->sNombre)) h.insert(l->sNombre, l->nPregFin - l->nPregIni + 1);
    }
    return h;
}

// How the percentages of a name are read: weights that must add up to 100, a condition, or an
// order taken from a variable. Only weights are summed at the end.
enum class TTipoPorcentaje { Pesos, Condicion, OrdenVariable };

struct TEstadoNombre {
    QString sNombre;
    bool fExiste = false;
    int nTamano = 0;
    double dTotal = 0;   // the running total, rounded as its "0.00" text
    // Shared by all the rows of the name: the latest row that sets it decides for the rows after
    // it.
    TTipoPorcentaje tipo = TTipoPorcentaje::Pesos;
};

// The row's name; none for the entry row when it holds only the drop-down's
// pick (the editor preselects a name when it opens on that row).
QString NombreFila(const TCeldasGrid& c, int r)
{
    // The last row is the entry row. A name alone there is not a rotation, so it is neither
    // checked nor stored; one filled cell from crRotacion to crValor makes it count.
    if (r == c.RowCount() - 1) {
        bool fTexto = false;
        for (int k = crRotacion; k <= crValor && !fTexto; ++k) fTexto = !c.Cell(k, r).isEmpty();
        if (!fTexto) return QString();
    }
    return c.Cell(crNombre, r);
}

// Works in three passes: collect the names, check each row in five steps, then test the totals. A
// row that fails a step usually skips its remaining steps, so one mistake does not bring a string
// of further lines.
void ComprobarRejilla(const TCeldasGrid& c, bool fListas, const QString& sInterfaz, QStringList& lineas)
{
    const TTextosRotacion& t = fListas ? textosListas : textosGrupos;
    const QHash<QString, int> tamanos = Tamanos(fListas);

    // The distinct names, in order of first appearance.
    std::vector<TEstadoNombre> estados;
    // Maps a name to its place in estados. The row pass looks names up without a test, so both
    // passes have to skip rows by the same NombreFila rule; a name not found would give place 0,
    // another name's state.
    QHash<QString, int> indice;
    for (int r = c.FixedRows(); r < c.RowCount(); ++r) {
        const QString s = NombreFila(c, r);
        if (s.isEmpty() || indice.contains(s)) continue;
        indice.insert(s, int(estados.size()));
        TEstadoNombre e;
        e.sNombre = s;
        const auto it = tamanos.constFind(s);
        e.fExiste = it != tamanos.constEnd();
        // An unknown name gets size 0, so a list of positions under it is also reported as having
        // too many elements.
        e.nTamano = e.fExiste ? it.value() : 0;
        if (!e.fExiste) lineas << Linea(t.sNoExiste, s);
        estados.push_back(std::move(e));
    }

    for (int r = c.FixedRows(); r < c.RowCount(); ++r) {
        const QString sNombre = NombreFila(c, r);
        if (sNombre.isEmpty()) continue;
        // The reference stays valid because estados no longer grows once the first pass is over.
        TEstadoNombre& e = estados[size_t(indice.value(sNombre))];
        const QString sFila = QString::number(r);
        const QString sRot = c.Cell(crRotacion, r);
        const QString sPor = c.Cell(crPorcentaje, r).trimmed();

        // 1. The total.
        double d = 0;
        const bool fNumero = EsNumero(sPor, d);
        // Done before any step can leave the row, so a row with another error still counts towards
        // the total. Rounding at each addition lets the final test compare with exactly 100:
        // 33.33, 33.33 and 33.34 pass, while three times 33.333 runs 33.33, 66.66, 99.99 and
        // fails.
        e.dTotal = QString::number(e.dTotal + (fNumero ? d : 0), 'f', 2).toDouble();

        // 2. The percentage.
        if (!(sPor.isEmpty() && EsVar(sRot)) && !fNumero) {
            if (!EsCondicionValida(TraducirOperadores(sPor, sInterfaz, sEs))) {
                lineas << Tr(t.sCondicion) + QStringLiteral(" - ") +
                              Linea("La condición no es correcta en la línea %s",
                                    // the entry row shows no number yet: its position
                                    c.Cell(0, r).isEmpty() ? QString::number(r) : c.Cell(0, r));
                continue;
            }
            e.tipo = TTipoPorcentaje::Condicion;
        }

        // 3. The rotation.
        int nEntero = 0;
        // A single whole number is a list of one position, so it follows the same path as "2;1;3".
        if (sRot.contains(QLatin1Char(';')) || EsEntero(sRot, nEntero)) {
            const QStringList elementos = DivideDelimitado(sRot, QLatin1Char(';'), false);
            bool fMal = false;
            int nMayor = 0;
            for (const QString& x : elementos) {
                int n = 0;
                // Repeated and negative positions pass; zero does not.
                if (!EsEntero(x, n) || n == 0) {
                    lineas << Linea(t.sElemento, t.fElementoPorNombre ? sNombre : sFila);
                    // Every bad element gets its own line, and the row still goes on to the
                    // variable and value steps; only the size tests are left out.
                    fMal = true;
                } else {
                    nMayor = std::max(nMayor, n);
                }
            }
            if (!fMal) {
                const QString sDem = t.fDemasiadosPorNombre ? sNombre : sFila;
                // For a group of 3, "1;2;3;1" fails here with four elements, while "1;4" passes
                // here and fails the next test on its highest position.
                if (elementos.size() > e.nTamano) {
                    lineas << Linea(t.sDemasiados, sDem);
                    if (t.fDemasiadosDosLineas) lineas << Linea(t.sElemento, sFila);
                    continue;
                }
                if (nMayor > e.nTamano) {
                    lineas << Linea(t.sDemasiados, sDem);
                    continue;
                }
            }
        } else if (EsVar(sRot)) {
            // A macro identifier is accepted without looking up a variable, and it leaves the
            // name's type as it was.
            if (!EsIdentificadorMacro(sRot)) {
                const QString sVar = NombreVar(sRot);
                if (sVar.isEmpty() || BuscaVariable(sVar) < 0) {
                    lineas << Linea("Valor erroneo de rotación en línea %s", sFila);
                    continue;
                }
                e.tipo = TTipoPorcentaje::OrdenVariable;
            }
        } else {
            // The rotation has to name an entry of the same kind as the grid: a group in the
            // groups grid, a list in the lists grid.
            if (!tamanos.contains(sRot)) {
                lineas << Linea(t.sRotacionNoExiste, t.fRotacionPorTexto ? sRot : sFila);
                continue;
            }
            // Read as a whole number, so a condition here fails even if it was valid in step 2.
            if (!EsEntero(sPor, nEntero) || nEntero != 100) {
                lineas << Linea(t.sNo100, t.fNo100PorNombre ? sNombre : sFila);
                continue;
            }
        }

        // 4. The variable.
        const QString& sVari = c.Cell(crVariable, r);
        if (!sVari.isEmpty()) {
            const TVariableQue* v = DameVariable(BuscaVariable(sVari));
            if (!v) {
                lineas << Linea("Línea %s :", sFila) + Tr("El nombre de la variable es incorrecto");
                continue;
            }
            if (v->nPag != 1) {
                lineas << Linea("La variable %s no se encuentra en la primera página.", sVari);
                continue;
            }
            if (v->Tipo != tvCatNom && v->Tipo != tvNumMet && v->Tipo != tvNumOrd) {
                lineas << Linea("La variable %s es de un tipo no permitido.", sVari);
                continue;
            }
        } else if (e.tipo != TTipoPorcentaje::Condicion) {
            // A condition makes the variable optional, and the value below too. As the type
            // belongs to the name, a valid condition in an earlier row also frees later rows, but
            // not those already checked.
            lineas << Linea(t.sFaltaVariable, sNombre);
            continue;
        }

        // 5. The value.
        const QString& sValor = c.Cell(crValor, r);
        if (!sValor.isEmpty()) {
            // The value may be a whole number or the name of a variable; a number outside the int
            // range counts only if a variable bears that name.
            if (!EsEntero(sValor, nEntero) && BuscaVariable(sValor) < 0)
                lineas << Linea("El valor asignado al grupo %s no es válido", sNombre);
        } else if (e.tipo != TTipoPorcentaje::Condicion) {
            lineas << Linea(t.sFaltaValor, sNombre);
        }
    }

    // Names that do not exist already have their line, and a single row with a condition or a
    // variable order exempts the whole name from the sum.
    for (const TEstadoNombre& e : estados)
        if (e.fExiste && e.tipo == TTipoPorcentaje::Pesos && e.dTotal != 100) lineas << Linea(t.sNoSuma, e.sNombre);
}

// A percentage shown: a condition with the interface's operators.
QString PorcentajeMostrado(const QString& s, const QString& sInterfaz)
{
    double d = 0;
    if (s.trimmed().isEmpty() || EsNumero(s, d)) return s;
    return TraducirOperadores(s, sEs, sInterfaz);
}

// A percentage stored as typed, a condition with the Spanish operators; not compiled here.
QString PorcentajeGuardado(const QString& sCelda, const QString& sInterfaz)
{
    // The trimmed text is what gets stored; a number is kept as typed, not reformatted.
    const QString s = sCelda.trimmed();
    double d = 0;
    if (s.isEmpty() || EsNumero(s, d)) return s;
    return TraducirOperadores(s, sInterfaz, sEs);
}

void CargarRejilla(TCeldasGrid& c, bool fListas, QStringList& slNombres, const QString& sInterfaz)
{
    PrepararRejillaRotacion(c, fListas);
    slNombres.clear();
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto cargar = [&](const QString& sNombre, const TListaPropia<TRotListPreg>& rot) {
        // Every name is listed, even one without rotations, so that the user can pick it for a new
        // row.
        slNombres << sNombre;
        for (const auto& x : rot) {
            // Writes into the empty last row and then adds another. From the two rows of a
            // prepared grid, the first rotation goes to row 1 and the count becomes 3, so an entry
            // row is always left at the end.
            const int r = c.RowCount() - 1;
            c.SetCell(0, r, QString::number(r));
            c.SetCell(crNombre, r, sNombre);
            c.SetCell(crRotacion, r, x->sOrden);
            c.SetCell(crPorcentaje, r, x->sPorcent_Cond ? PorcentajeMostrado(x->sPorcent_Cond->sCondicion, sInterfaz) : QString());
            c.SetCell(crVariable, r, x->sVari);
            c.SetCell(crValor, r, x->sValor);
            c.SetRowCount(r + 2);
        }
    };
    if (fListas)
        for (const auto& g : e->GrupListPreg) cargar(g->sNombre, g->ilRotacion);
    else
        for (const auto& l : e->ListPreg) cargar(l->sNombre, l->ilRotacion);
}

// Replaces the rotations of the whole list with the rows of the grid, keeping their order within
// each name. Rows whose name is not in the list are passed over.
template <class T>
void AplicarRejilla(const TCeldasGrid& c, const TListaPropia<T>& lista, const QString& sInterfaz)
{
    QHash<QString, T*> porNombre;
    for (const auto& x : lista) {
        // Every entry is emptied, also those the grid does not mention, so deleting all the rows
        // of a name removes its rotations. With repeated names only the first entry receives rows,
        // the same one whose size the check used.
        x->ilRotacion.Clear();
        if (!porNombre.contains(x->sNombre)) porNombre.insert(x->sNombre, x.get());
    }
    for (int r = c.FixedRows(); r < c.RowCount(); ++r) {
        const QString sNombre = NombreFila(c, r);
        T* destino = sNombre.isEmpty() ? nullptr : porNombre.value(sNombre);
        if (!destino) continue;
        auto rot = std::make_unique<TRotListPreg>();
        rot->sOrden = c.Cell(crRotacion, r);
        rot->sPorcent_Cond->sCondicion = PorcentajeGuardado(c.Cell(crPorcentaje, r), sInterfaz);
        rot->sVari = c.Cell(crVariable, r);
        rot->sValor = c.Cell(crValor, r);
        destino->ilRotacion.Add(std::move(rot));
    }
}

}   // namespace

void PrepararRejillaRotacion(TCeldasGrid& c, bool fListas)
{
    // Replaces the store completely, dropping earlier cells. The two rows are the header and the
    // entry row that CargarRejilla fills and extends.
    c = TCeldasGrid(nColumnasRotacion, 2);
    c.SetFixedCols(1);
    c.SetFixedRows(1);
    c.SetCell(crNombre, 0, fListas ? Tr("Lista de grupos de preguntas") : Tr("Grupo de preguntas"));
    c.SetCell(crRotacion, 0, Tr("Rotación"));
    c.SetCell(crPorcentaje, 0, Tr("Porcentaje de entrevistas"));
    c.SetCell(crVariable, 0, Tr("Variable"));
    c.SetCell(crValor, 0, Tr("Valor"));
}

QString PreguntaBorrarRotaciones(bool fListas)
{
    return (fListas ? Tr("Se van a eliminar las rotaciones de listas de grupos de preguntas")
                    : Tr("Se van a eliminar las rotaciones de grupos de preguntas")) +
           QLatin1Char('\n') + Tr("¿Desea continuar?");
}

TParamGrid ParamRejillaRotacion(bool fListas, const QString& sCombo)
{
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    // The name is the first editable column, right after the single fixed column that shows the
    // row number.
    p.F = crNombre;
    p.editores[crNombre] = TEditorColumna::Lista(sCombo);
    for (int c = crRotacion; c <= crValor; ++c) p.editores[c] = TEditorColumna::Texto();
    p.columnasClave = {crNombre, crRotacion, crPorcentaje};
    p.columnasQuePrueban = {crRotacion, crPorcentaje, crVariable, crValor};
    p.copia.columnas = {crNombre, crRotacion, crPorcentaje, crVariable, crValor};
    p.copia.conBlanco = {crPorcentaje, crVariable, crValor};
    p.pegado.fCortar = true;
    p.pegado.fBlancoVacio = true;
    p.pegado.filas = TFilasPegado::AlFinalConCampo;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = PreguntaBorrarRotaciones(fListas);
    return p;
}

void CargarRotaciones(const TRejillasRotacion& r, QStringList& slGrupos, QStringList& slListas, const QString& sInterfaz)
{
    // Either grid may be null; its list of names is then left untouched.
    if (r.grupos) CargarRejilla(*r.grupos, false, slGrupos, sInterfaz);
    if (r.listas) CargarRejilla(*r.listas, true, slListas, sInterfaz);
}

QStringList LineasRotaciones(const TRejillasRotacion& r, const QString& sInterfaz)
{
    QStringList lineas;
    if (r.grupos) ComprobarRejilla(*r.grupos, false, sInterfaz, lineas);
    if (r.listas) ComprobarRejilla(*r.listas, true, sInterfaz, lineas);
    return lineas;
}

bool CompruebaRotaciones(const TRejillasRotacion& r, const QString& sInterfaz, const QString& sCaption)
{
    const QStringList lineas = LineasRotaciones(r, sInterfaz);
    // Called even when there are no lines; if it returns false the check fails at once, without
    // the warning below.
    if (!InformeComprobacion(QStringLiteral("rotaciones.txt"), lineas, sCaption)) return false;
    if (lineas.isEmpty()) return true;
    MostrarMensajeAviso(Tr("Existen errores en rotaciones, por lo que no se han asociado. Generado fichero "
                           "\"rotaciones.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."),
                        sCaption);
    return false;
}

void AplicarRotaciones(const TRejillasRotacion& r, const QString& sInterfaz)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Stands in for a grid that was not given. It has a header and no rows, so the rotations of
    // that kind are cleared and none are added.
    const TCeldasGrid vacia(nColumnasRotacion, 1);
    AplicarRejilla(r.grupos ? *r.grupos : vacia, e->ListPreg, sInterfaz);
    AplicarRejilla(r.listas ? *r.listas : vacia, e->GrupListPreg, sInterfaz);
}
