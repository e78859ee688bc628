/*
 * Moves the item tables of a study into editable grids and back: CargarTablas fills one cell store
 * per tab, the checks collect one list of findings per tab, and the apply steps write the cells to
 * the model. Columns past the visible ones carry table and subtable indices, registry numbers and
 * texts in the other languages, and tie a row to its object. ListasRenombres turns the names grid
 * into old and new field names plus a lookup that the codes grid needs, so it comes before the
 * checks and AplicarTablas. Applying empties the tables' logic, refills it from the rows, renames
 * last and then rebuilds the fields of each table's question from the table.
 */
#include "dialogs/bulk/ComprobarTabItem.h"

// Before the translation helper: the compiler names a type Tr.
#include "expr/TEvaluador.h"

#include "checking/RenombraVariable.h"
#include "checking/ValidaExpresion.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/ComprobarInsCod.h"
#include "dialogs/itemtables/ActualizaTabla.h"
#include "dialogs/itemtables/EstadoCuadro.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "model/RegistrosMenores.h"

#include <QHash>

namespace {

// Operator language of the stored conditions. The grids show them with the operators of sInterfaz,
// so conditions are translated from this one when loaded and back to it when tested or applied.
const QString sEs = QStringLiteral("es");
// Description that marks a filter by rows. AplicarSaltos gives such a filter the system flag, and
// ReconstruyeTabla does not copy it to the fields.
const QString sFiltroFilas = QStringLiteral("Filtro por condiciones en filas");
const QString sEmail = QStringLiteral("@EMAIL@");

// Titles fill row 0 from column 1 onwards, leaving column 0 for the row numbers. An empty string
// gives an empty title without going through Tr.
void Cabeceras(TCeldasGrid& c, std::initializer_list<const char*> l)
{
    int i = 1;
    for (const char* s : l) c.SetCell(i++, 0, *s ? Tr(s) : QString());
}

QString Num(int n) { return QString::number(n); }

// The row's number as the grid shows it; the trailing row, which shows none, by its place.
QString Linea(const char* sMensaje, const TCeldasGrid& c, int f)
{
    // The messages carry a literal %s, so the number is put in by text replacement and not with
    // arg(). In a grid of four rows the trailing row 3 has an empty column 0 and is reported as 3.
    const QString sNum = c.Cell(0, f).isEmpty() ? QString::number(f) : c.Cell(0, f);
    return Tr(sMensaje).replace(QStringLiteral("%s"), sNum);
}

// A number cell: its value, or nDefecto when it holds none.
int Entero(const QString& s, int nDefecto)
{
    // Blanks around the digits are accepted. Empty, non-numeric and overflowing cells all give
    // nDefecto: " 12 " gives 12, while "" and "99999999999" give the default. Callers use -1 where
    // a missing index must find nothing and 0 where it stands for the only subtable.
    bool fOk = false;
    const int n = s.trimmed().toInt(&fOk);
    return fOk ? n : nDefecto;
}

// The languages of the study except the one being edited, in the study's own order. The position
// in this list is the column offset of the translated cells, so loading and applying must see the
// same languages in the same order and the same editing language, or texts would land in the wrong
// language.
QList<int> OtrosIdiomas()
{
    QList<int> l;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& id : e->ListIdiomas)
            if (id->nIdioma != gEdicion.nIdiomaEdicion) l << id->nIdioma;
    return l;
}

// Rows of a list grid that are read: every entry, and the trailing row when
// its table name is filled.
bool FilaConTabla(const TCeldasGrid& c, int f) { return f < c.RowCount() - 1 || !c.Cell(1, f).trimmed().isEmpty(); }

// Appends a row at the trailing row of a list grid; its number.
int FilaNueva(TCeldasGrid& c)
{
    // The trailing row becomes the new entry and a fresh blank one is added after it. A prepared
    // grid has two rows, so the first call returns 1 and leaves three rows, with row 2 as the new
    // trailing one.
    const int f = c.RowCount() - 1;
    c.SetCell(0, f, Num(f));
    c.SetRowCount(c.RowCount() + 1);
    return f;
}

// Name of the field for subtable j (from 0) and row r (from 1). The number of subtables is passed
// too, so the name must be asked for while the table still has the subtables and names that its
// fields were created with.
QString NombreCampo(const TTablaitems& t, int j, int r)
{
    return NombreCampoFila(t.sNomTabla, t.ilSubtablas[j]->sNombre, t.ilSubtablas.Count(), r);
}

// Looks only for the three markers, in any order and with exact case. What follows each of them is
// not examined here.
bool TieneParametrosCorreo(const QString& s)
{
    return s.contains(QLatin1String("#EMAIL#=")) && s.contains(QLatin1String("#ASUNTO#=")) &&
           s.contains(QLatin1String("#CUERPO#="));
}

// Special destinations other than an element of the study, compared with exact case. The nine
// common ones serve jumps and filters alike; "?" and "$" are accepted only in a filter and
// "@CAMBIARIDIOMA@" only in a jump.
bool EsDestino(const QString& s, bool fFiltro)
{
    static const char* const aComunes[] = {"@FINALIZAR@", "@RECHAZAR@", "@RECHAZARCALIDAD@", "@APLAZAR@",
                                           "@MODTEL@", "@RECHAZARLISTA@", "@EMAIL@", "@APLAZARLISTA@",
                                           "@AUTOADMINISTRAR@"};
    for (const char* x : aComunes)
        if (s == QLatin1String(x)) return true;
    if (fFiltro) return s == QLatin1String("?") || s == QLatin1String("$");
    return s == QLatin1String("@CAMBIARIDIOMA@");
}

// The "Fijo" value of a cell: 0 for "No" or empty; -1 for an unknown text.
int FijoDeTexto(const QString& s)
{
    // The position in the drop-down list is the stored number: "Fijo a la izquierda" is the third
    // text and gives 2. The cell is compared with the translated texts, so it must have been
    // filled in the current interface language.
    if (s.isEmpty()) return 0;
    return int(TextosFijoTabItem().indexOf(s));
}

// The action of a control cell; -1 for an unknown text.
int AccionDeTexto(const QString& s)
{
    // Goes through the action codes and compares their shown names, so the order of the drop-down
    // in TextosAccionTabItem has no influence on the result.
    for (int a : {nAccionNoAdmitir, nAccionAdvertir, nAccionEmail})
        if (s == NombreAccionControl(a)) return a;
    return -1;
}

// Indexed like the lists LineasTablas returns and like aAvisos: names, jumps, filters, controls,
// default values, sizes, required tables. A new check has to take the same position in all three.
const char* const aFicheros[] = {"nombres_tabitem.txt", "saltos_tabitem.txt", "filtros_tabitem.txt",
                                 "control_tabitem.txt", "valdef_tabitem.txt", "tamano_tabitem.txt",
                                 "impres_tabitem.txt"};

const char* const aAvisos[] = {
    "Existen errores en los nombres por lo que no se han cambiado los mismos. Generado fichero "
    "\"nombres_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
    "Existen errores en saltos, por lo que no se han asociado los mismos. Generado fichero "
    "\"saltos_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
    "Existen errores en filtros,  por lo que no se han asociado los mismos. Generado fichero "
    "\"filtros_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
    "Existen errores en controles,  por lo que no se han asociado los mismos. Generado fichero "
    "\"control_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
    "Existen errores en valores por defecto,  por lo que no se han asociado los mismos. Generado fichero "
    "\"valdef_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
    "Existen errores en los tamaños, por lo que no se han asociado los mismos. Generado fichero "
    "\"tamano_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
    "Existen errores en las tablas imprescindibles, por lo que no se han asociado los valores. Generado fichero "
    "\"impres_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."};

// The title of the warning about report files that cannot be created.
QString TituloFicheros() { return Tr("Herramientas tablas de items"); }

// ---- Checks ----

void ComprobarNombres(const QStringList& nuevos, QStringList& l)
{
    // The reserved-word test is reached only by well-formed names, but the search for an existing
    // variable is made for each name, so one name can give two lines. The study has not been
    // renamed yet, so the search runs against the current names.
    for (const QString& s : nuevos) {
        if (!EsNombreValido(s))
            l << Tr("El nombre no es correcto.") + Tr("Sólo permite letras, números y subrayados") +
                     QStringLiteral(":") + s;
        else if (EsPalabraReservada(s))
            l << Tr("El nombre de la variable está reservado y no es posible su utilización") + QStringLiteral(":") + s;
        if (BuscaVariable(s) >= 0) l << Tr("El nombre de las variables a cambiar ya existe") + QStringLiteral(":") + s;
    }
    // Compares each pair once, with exact case. A name that appears three times forms three pairs
    // and gives three lines.
    for (int a = 0; a < nuevos.size(); ++a)
        for (int b = a + 1; b < nuevos.size(); ++b)
            if (nuevos[a] == nuevos[b]) l << Tr("No pueden existir variables duplicadas") + QStringLiteral(":") + nuevos[a];
}

// The markers are tested first and the variable references only when all three are present, so a
// row gives at most one line here. The line about references carries no row number.
void ComprobarCorreo(const QString& s, const char* sFaltan, const TCeldasGrid& c, int f, QStringList& l)
{
    if (!TieneParametrosCorreo(s))
        l << Linea(sFaltan, c, f);
    else if (!ComprobarVariablesReferidas(s))
        l << Tr("Hay errores en las referencias a variable usadas en el mensaje.");
}

// Serves both the jumps and the filters, whose columns are the same: table, destination,
// condition, description. A row stops at its first failed rule, so it gives at most one line. The
// rules run from table-independent to detailed: empty destination, unknown table, unknown
// destination, bad condition and, for a mail destination, the parameters in the description.
void ComprobarSaltos(TCeldasGrid& c, bool fFiltro, const QString& sInterfaz, const TProgresoTabItem& fn,
                     QStringList& l)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        if (!FilaConTabla(c, f)) continue;
        if (fn) fn(fFiltro ? ptiFiltros : ptiSaltos, f);
        const QString sDestino = c.Cell(2, f);
        if (sDestino.isEmpty()) {
            l << Linea("Variable erronea en línea %s", c, f);
            continue;
        }
        if (BuscaTablaItems(c.Cell(1, f)) < 0) {
            l << Linea("Nombre de tabla incorrecto en linea %s", c, f);
            continue;
        }
        QString sTipo;
        // A destination is good when it is an element of the study, one of the special marks or a
        // macro identifier. Only the outcome of the search counts; sTipo is not read afterwards.
        if (BuscaElemento(sDestino, sTipo) < 0 && !EsDestino(sDestino, fFiltro) && !EsIdentificadorMacro(sDestino)) {
            l << Linea("Variable de salto erronea en línea %s", c, f);
            continue;
        }
        const QString sCond = c.Cell(3, f);
        // The condition is translated only for the test. The cell keeps the interface operators,
        // since AplicarSaltos translates it again when it stores it.
        if (!EsIdentificadorMacro(sCond) && !EsCondicionValida(TraducirOperadores(sCond, sInterfaz, sEs))) {
            l << Linea("La condición de salto no es correcta en la línea %s", c, f);
            continue;
        }
        // Upper case is written back only once the condition has passed, so a rejected one stays
        // as it was typed. Text inside quotes keeps its case.
        c.SetCell(3, f, MayusculasFueraDeComillas(sCond));
        if (sDestino == sEmail)
            ComprobarCorreo(c.Cell(4, f),
                            "Número de parámetros incorrecto en descripcion: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en "
                            "la línea %s",
                            c, f, l);
    }
}

// Unlike the jumps, an empty condition is refused here outright. A row stops at its first failed
// rule, and the mail parameters in column 4 are looked at only when the action sends a mail.
void ComprobarControles(TCeldasGrid& c, const QString& sInterfaz, const TProgresoTabItem& fn, QStringList& l)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        if (!FilaConTabla(c, f)) continue;
        if (fn) fn(ptiControl, f);
        if (BuscaTablaItems(c.Cell(1, f)) < 0) {
            l << Linea("Nombre de tabla incorrecto en linea %s", c, f);
            continue;
        }
        const QString sCond = c.Cell(2, f);
        QStringList slVars;
        if (sCond.isEmpty() ||
            (!EsIdentificadorMacro(sCond) && !EsCondicionValidaListVar(TraducirOperadores(sCond, sInterfaz, sEs), slVars))) {
            l << Linea("Condición del control errónea en la línea %s", c, f);
            continue;
        }
        // Done before the action is tested, so a row with a good condition and an unknown action
        // still has its condition rewritten.
        c.SetCell(2, f, MayusculasFueraDeComillas(sCond));
        // An action that is none of the three could not be applied.
        const int nAccion = AccionDeTexto(c.Cell(3, f));
        if (nAccion < 0) {
            l << Linea("Valor incorrecto en línea %s", c, f);
            continue;
        }
        if (nAccion == nAccionEmail)
            ComprobarCorreo(c.Cell(4, f),
                            "Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la "
                            "línea %s",
                            c, f, l);
    }
}

// The variable must sit on the page and in the question that hold the table, compared by page and
// question number. A row that gets past the table and variable tests can still give two lines, one
// for the value and one for the condition.
void ComprobarValDef(TCeldasGrid& c, const QString& sInterfaz, QStringList& l)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        if (!FilaConTabla(c, f)) continue;
        const int nTabla = BuscaTablaItems(c.Cell(1, f));
        if (nTabla < 0) {
            l << Linea("Nombre de tabla incorrecto en linea %s", c, f);
            continue;
        }
        const int nVar = BuscaVariable(c.Cell(2, f));
        TVariableQue* v = DameVariable(nVar);
        const TPregunta* q = DamePreguntaTablaItems(DameTablaItems(nTabla));
        if (!v || !q || v->nPag != q->nPag || v->nPreg != q->nPreg) {
            l << Linea("Variable erronea en línea %s", c, f);
            continue;
        }
        QString sValor = c.Cell(3, f);
        // A macro as the value ends the checks of the row, its condition included.
        if (EsIdentificadorMacro(sValor)) continue;
        QStringList slErrores;
        ValidaExpresion(sValor, v, QStringLiteral("var"), slErrores);
        if (!slErrores.isEmpty()) {
            // Only the first error of the expression is reported, after the row number.
            l << Linea("Línea %s :", c, f) + slErrores.first();
        } else {
            // The cell is rewritten only when the expression gave no errors, so a rejected value
            // stays as it was typed.
            c.SetCell(3, f, sValor);
        }
        const QString sCond = c.Cell(4, f);
        if (sCond.isEmpty() || EsIdentificadorMacro(sCond)) continue;
        // The condition is evaluated and not just parsed. What counts is whether the evaluation
        // worked; a condition that comes out false is as good as a true one.
        bool fResul = false;
        if (!EvaluaCondicion(TraducirOperadores(sCond, sInterfaz, sEs), fResul))
            l << Linea("La condición no es correcta en la línea %s", c, f);
    }
}

void ComprobarTamanos(const TCeldasGrid& c, QStringList& l)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        // Rows whose hidden table index is -1 belong to no table. AplicarTamanos skips them by the
        // same test.
        if (c.Cell(5, f) == QLatin1String("-1")) continue;
        bool fOk = false;
        const int n = c.Cell(4, f).toInt(&fOk);
        // -1 is refused although it is a number. Zero passes.
        if (!fOk || n == -1) l << Linea("El tamaño no es correcto en la linea %s", c, f);
    }
}

void ComprobarImprescindibles(const TCeldasGrid& c, QStringList& l)
{
    for (int f = 1; f < c.RowCount(); ++f)
        if (c.Cell(4, f) != TextoSi() && c.Cell(4, f) != TextoNo()) l << Linea("Valor incorrecto en línea %s", c, f);
}

// ---- Apply ----

void AplicarTextosTabla(const TRejillasTabItem& r, int nIdioma)
{
    // The table and subtable indices are taken from the names grid, because CargarTablas numbers
    // the rows of both grids with the same counter. If rows were added to or removed from just one
    // of them, texts would go to the wrong table.
    const TCeldasGrid& c = r.G(ptiTexto);
    const TCeldasGrid& n = r.G(ptiNombre);
    for (int f = 1; f < c.RowCount() && f < n.RowCount(); ++f) {
        TTablaitems* t = DameTablaItems(Entero(n.Cell(5, f), -1));
        if (!t) continue;
        const int j = Entero(n.Cell(6, f), -1);
        // A filled subtable name marks the row of a subtable; otherwise the row belongs to the
        // table itself.
        if (!c.Cell(2, f).isEmpty()) {
            if (j < 0 || j >= t->ilSubtablas.Count()) continue;
            t->Guardacabecera(j, nIdioma, c.Cell(4, f));
            t->GuardaTexto2(j, nIdioma, c.Cell(6, f));
        } else {
            t->GuardaTextoPreg(nIdioma, c.Cell(4, f));
            t->GuardaTextoPie(nIdioma, c.Cell(5, f));
            // In a table with several subtables the row of the table precedes that of subtable 0,
            // so the subtable's own cell overwrites this one afterwards. For a single table this
            // is the only place where the text is stored.
            if (t->ilSubtablas.Count() > 0) t->GuardaTexto2(0, nIdioma, c.Cell(6, f));
        }
    }
}

// The row fields of subtable j brought in line with its type and values.
void AjustaCamposSubtabla(const TTablaitems& t, int j)
{
    const TSubTablaitems& s = *t.ilSubtablas[j];
    for (int r = 1; r <= t.CuentaTextos(); ++r) {
        TVariableQue* v = DameVariable(BuscaVariable(NombreCampo(t, j, r)));
        if (!v) continue;
        auto calcula = [v] {
            // The field's frame number is taken away while the size is worked out and put back
            // afterwards, so the field keeps the frame it had.
            const int nCuadro = v->nCuadro;
            v->nCuadro = -1;
            AjustaTamCamGra(-1, v);
            v->nCuadro = nCuadro;
        };
        switch (s.Tipotabla) {
        case nTablaValoracion:
            // Empty "no sabe" and "no contesta" values add no separator: range "1_5" with "9" and
            // an empty second value gives "1_5;9".
            v->sValores = s.sRango;
            if (!s.sNS.isEmpty()) v->sValores += u';' + s.sNS;
            if (!s.sNC.isEmpty()) v->sValores += u';' + s.sNC;
            calcula();
            break;
        case nTablaReparto:
            // sReparto holds either the name of a variable or the total itself. With a variable,
            // the field takes over its sizes and its value list is left alone.
            if (const TVariableQue* w = DameVariable(BuscaVariable(s.sReparto))) {
                v->nTamCamGra = w->nTamCamGra;
                v->nLon1 = w->nLon1;
                v->nLon2 = w->nLon2;
            } else {
                // The total becomes the upper end of a range from 0: "100" with "998" and "999"
                // gives "0_100;998;999". Both separators are written even when a value is empty.
                v->sValores = QStringLiteral("0_") + s.sReparto + u';' + s.sNS + u';' + s.sNC;
                calcula();
            }
            break;
        case nTablaRanking:
            v->sValores = QStringLiteral("0_") + s.sMaximo + u';' + s.sNS + u';' + s.sNC;
            calcula();
            break;
        default:
            v->nLon1 = v->nTamCamGra;
            break;
        }
    }
}

void AplicarEspeciales(const TCeldasGrid& c)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        TTablaitems* t = DameTablaItems(Entero(c.Cell(7, f), -1));
        // The row of a single table leaves the hidden column 8 empty, and the default 0 then picks
        // its only subtable.
        const int j = Entero(c.Cell(8, f), 0);
        if (!t || j < 0 || j >= t->ilSubtablas.Count()) continue;
        TSubTablaitems* s = t->ilSubtablas[j];
        s->sNS = c.Cell(4, f);
        s->sNC = c.Cell(5, f);
        s->sValIntro = c.Cell(6, f);
        // The values stored just above are used to rebuild the fields' value lists, so this has to
        // come after them.
        AjustaCamposSubtabla(*t, j);
    }
}

void AplicarTextosExtra(const TCeldasGrid& c, int nIdioma)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        TTablaitems* t = DameTablaItems(Entero(c.Cell(5, f), -1));
        if (!t) continue;
        if (!c.Cell(6, f).isEmpty()) {
            if (TSubTablaitems* s = t->ilSubtablas.Dame(Entero(c.Cell(6, f), -1))) s->GuardaTexExt(nIdioma, c.Cell(4, f));
        } else {
            t->GuardaTexExt(nIdioma, c.Cell(4, f));
            // TextosExtraCampos puts the subtable's text and the table's text one after the other,
            // so a single table would show a leftover of the first. With several subtables the row
            // of subtable 0 comes later and stores its own text again.
            if (TSubTablaitems* s0 = t->ilSubtablas.Dame(0)) s0->GuardaTexExt(nIdioma, QString());
        }
    }
}

// Builds each field's extra text from the outside in: table, subtable, left text, right text. With
// "T", "S", "A" and "B" the field gets "T - S - A - B". It needs the extra texts already applied,
// and it finds the fields through the table's current name, so it runs before the renames.
void TextosExtraCampos(int nIdioma)
{
    for (int i = 0; i < NumTablasItems(); ++i) {
        const TTablaitems& t = *DameTablaItems(i);
        for (int j = 0; j < t.ilSubtablas.Count(); ++j)
            for (int r = 1; r <= t.CuentaTextos(); ++r) {
                TVariableQue* v = DameVariable(BuscaVariable(NombreCampo(t, j, r)));
                if (!v) continue;
                const TTXTTITextos& x = *t.ilTextos[r - 1];
                QString s = x.RetornaTextoTI(nIdioma).left(254);
                const QString d = x.RetornaDerechaTI(nIdioma).left(254);
                // A right text equal to the left one is not repeated. The comparison is made after
                // both have been cut to 254 characters.
                if (!d.isEmpty() && d != s) s += QStringLiteral(" - ") + d;
                const QString sSub = t.ilSubtablas[j]->RetornaTexExt(nIdioma);
                if (!sSub.isEmpty()) s = sSub + QStringLiteral(" - ") + s;
                const QString sTab = t.RetornaTexExt(nIdioma);
                if (!sTab.isEmpty()) s = sTab + QStringLiteral(" - ") + s;
                v->GuardaTexExt(nIdioma, s.left(1024));
            }
    }
}

// The apply steps that follow only append, so without this each row would be stored a second time.
// It is also what makes a row deleted in a grid disappear from the model.
void VaciaLogica()
{
    for (int i = 0; i < NumTablasItems(); ++i) {
        TTablaitems& t = *DameTablaItems(i);
        t.Saltos.Clear();
        t.Filtros.Clear();
        t.Controles.Clear();
        t.ListVarValdef.Clear();
        for (const auto& s : t.ilSubtablas) {
            // Only normal subtables have their codes listed in the grid. The others would have
            // nothing to be refilled from, so theirs are kept.
            if (s->Tipotabla != nTablaNormal) continue;
            // Codes, images, widths and heights are parallel lists matched by position, so they
            // are emptied together.
            s->Codigos.Clear();
            s->Imagenes.clear();
            s->tamx.Clear();
            s->tamy.Clear();
        }
    }
}

void AplicarCodigos(const TCeldasGrid& c, const TRenombresTabItem& ren, const QList<int>& otros,
                    const QString& sInterfaz)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        if (c.Cell(1, f).trimmed().isEmpty()) continue;
        int i = -1, j = -1;
        // The table is found by the names in columns 1 and 2, as a new or moved row may name
        // another table than the one it was loaded for. Rows that name nothing known are passed
        // over.
        if (!ren.Resuelve(c.Cell(1, f), c.Cell(2, f), i, j)) continue;
        TSubTablaitems* s = DameSubTablaItems(i, j);
        if (!s) continue;
        // An empty cell and an unknown text both end as 0, not fixed.
        const int nFijo = std::max(0, FijoDeTexto(c.Cell(7, f)));
        const QString sExc = c.Cell(8, f);
        // Anything but an empty cell or "No" counts as exclusive.
        const int nExc = sExc.isEmpty() || sExc == TextoNo() ? 0 : 1;
        s->NuevoCodigoSubTIQue(c.Cell(3, f), c.Cell(4, f), TraducirOperadores(c.Cell(6, f), sInterfaz, sEs).trimmed(),
                               nFijo, nExc, 0);
        for (int k = 0; k < otros.size(); ++k) {
            const QString sTexto = c.Cell(11 + k, f);
            // A blank translation is not stored. Last() is the code added just above, so nothing
            // may be added in between.
            if (!sTexto.trimmed().isEmpty()) s->Codigos.Last()->GuardaCodigoTI(otros[k], sTexto);
        }
        const QString sImagen = c.Cell(5, f).trimmed();
        // One entry per code goes into each of the three lists, also for a code without an image,
        // so that position k keeps meaning the same code. When the size cannot be read, the path
        // is still stored and the size is 0 by 0.
        s->Imagenes << sImagen;
        int nAncho = 0, nAlto = 0;
        if (!sImagen.isEmpty() && !TamanoImagenInsCod(sImagen, nAncho, nAlto)) nAncho = nAlto = 0;
        s->tamx.Add(nAncho);
        s->tamy.Add(nAlto);
    }
}

// The table of a logic row: by the hidden number when there is one, else by name.
TTablaitems* TablaDeFila(const TCeldasGrid& c, int nColNum, int f)
{
    // Loaded rows carry the registry number of their table, which is not its index in the list.
    // Rows typed by the user carry none and are found by name, as is a row whose number matches no
    // table.
    if (!c.Cell(nColNum, f).isEmpty())
        if (TTablaitems* t = DameTablaItemsNum(Entero(c.Cell(nColNum, f), -1))) return t;
    return DameTablaItems(BuscaTablaItems(c.Cell(1, f)));
}

// Translation comes first and upper case second, and text inside quotes keeps its case.
QString Condicion(const QString& s, const QString& sInterfaz)
{
    return MayusculasFueraDeComillas(TraducirOperadores(s, sInterfaz, sEs));
}

void AplicarSaltos(const TCeldasGrid& c, bool fFiltro, const QString& sInterfaz)
{
    const QString sTab = QStringLiteral("tab");
    for (int f = 1; f < c.RowCount(); ++f) {
        if (c.Cell(1, f).isEmpty()) continue;
        TTablaitems* t = fFiltro ? TablaDeFila(c, 6, f) : DameTablaItems(BuscaTablaItems(c.Cell(1, f)));
        if (!t) continue;
        // A row added in the grid has no incidence number and gets -1.
        const int nInc = Entero(c.Cell(5, f), -1);
        const QString sCond = Condicion(c.Cell(3, f), sInterfaz);
        if (!fFiltro) {
            NuevoSalto(TPropietario(t->nTablaitems), c.Cell(2, f), sCond, c.Cell(4, f), sTab, nInc, false);
            continue;
        }
        NuevoFiltro(t->nTablaitems, c.Cell(2, f), sCond, c.Cell(4, f), sTab, nInc);
        // The flag is set on the last filter of the table, which is the one just added. Loaded
        // system filters are known by the hidden column 7; a typed row becomes one through its
        // description.
        if (c.Cell(7, f) == QLatin1String("1") || c.Cell(4, f) == sFiltroFilas)
            PonSistemaFiltro(t->nTablaitems, t->Filtros.Count() - 1, sTab, true);
    }
}

void AplicarControles(const TCeldasGrid& c, const QList<int>& otros, const QString& sInterfaz)
{
    // The rows are read once per action, so each table's controls end up grouped as refusals, then
    // warnings, then mails, and keep the grid order within each group. Rows with an unknown action
    // match no pass and are not stored.
    for (int nAccion : {nAccionNoAdmitir, nAccionAdvertir, nAccionEmail})
        for (int f = 1; f < c.RowCount(); ++f) {
            if (c.Cell(1, f).isEmpty() || AccionDeTexto(c.Cell(3, f)) != nAccion) continue;
            TTablaitems* t = TablaDeFila(c, 5, f);
            if (!t) continue;
            NuevoControl(t->nTablaitems, Condicion(c.Cell(2, f), sInterfaz), nAccion, c.Cell(4, f), true);
            for (int k = 0; k < otros.size(); ++k) t->Controles.Last()->GuardaControl(otros[k], c.Cell(6 + k, f));
        }
}

// Values that begin with one of these two functions can differ by language. The comparison is
// exact in case and allows no leading blank.
bool EsPorIdioma(const QString& s)
{
    return s.startsWith(QLatin1String("TEXTO(")) || s.startsWith(QLatin1String("CONCATENAR("));
}

void AplicarValDef(const TCeldasGrid& c, const QList<int>& otros, const QString& sInterfaz)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        if (c.Cell(1, f).isEmpty()) continue;
        TTablaitems* t = DameTablaItems(BuscaTablaItems(c.Cell(1, f)));
        if (!t) continue;
        // Values are grouped by variable within the table. The first row of a variable creates its
        // entry and later rows of the same variable add to it, in grid order.
        int nEntrada = BuscaVarTabItems(t, c.Cell(2, f));
        if (nEntrada < 0) {
            auto e = std::make_unique<TVarTabItems>();
            e->sNombre = c.Cell(2, f);
            nEntrada = t->ListVarValdef.Add(std::move(e));
        }
        const QString sValor = c.Cell(3, f);
        NuevoValDef(t->nTablaitems, sValor, TraducirOperadores(c.Cell(4, f), sInterfaz, sEs), QStringLiteral("tab"),
                    nullptr, nEntrada);
        // Other languages get a value of their own only for these expressions, and an empty cell
        // stores nothing. Last() is the value just added by NuevoValDef.
        if (!EsPorIdioma(sValor)) continue;
        TValDefQue* d = t->ListVarValdef[nEntrada]->ValDefs.Last();
        for (int k = 0; k < otros.size(); ++k)
            if (!c.Cell(5 + k, f).isEmpty()) d->GuardaValdef(otros[k], c.Cell(5 + k, f));
    }
}

void AplicarFoco(const TRejillasTabItem& r)
{
    // Either list may be absent. The lists hold the table names as they were loaded, so this must
    // run before Renombrar. A name present in both ends with focus, because that list is read
    // second.
    for (auto [l, fFoco] : {std::pair{r.ListVarSinFoco, false}, std::pair{r.ListVarConfoco, true}}) {
        if (!l) continue;
        for (const TItemDosListas& x : *l)
            if (TTablaitems* t = DameTablaItems(BuscaTablaItems(x.sNombre))) t->fFoco = fFoco;
    }
}

void AplicarImprescindibles(const TCeldasGrid& c)
{
    for (int f = 1; f < c.RowCount(); ++f)
        if (TSubTablaitems* s = DameSubTablaItems(Entero(c.Cell(5, f), -1), Entero(c.Cell(6, f), 0)))
            s->fImprescindible = c.Cell(4, f) == TextoSi();
}

void Renombrar(const TCeldasGrid& n, const TRenombresTabItem& ren)
{
    // The first row of each run with the same table index is the row of the table, and those after
    // it are its subtables. The start value -2 differs from the -1 given by a row without an
    // index.
    int nAnterior = -2;
    for (int f = 1; f < n.RowCount(); ++f) {
        const int i = Entero(n.Cell(5, f), -1);
        TTablaitems* t = DameTablaItems(i);
        if (!t) continue;
        const QString sNuevo = n.Cell(4, f).toUpper().trimmed();
        if (i != nAnterior) {
            nAnterior = i;
            if (!sNuevo.isEmpty()) t->sNomTabla = sNuevo;
            continue;
        }
        if (!n.Cell(2, f).isEmpty() && !sNuevo.isEmpty())
            if (TSubTablaitems* s = t->ilSubtablas.Dame(Entero(n.Cell(6, f), -1))) s->sNombre = sNuevo;
    }
    // The fields first (looked up before any is renamed), then the study.
    QList<int> campos;
    // Were the lookup done while renaming, a chain such as A to B and B to C could find the field
    // that had just become B.
    for (const QString& s : ren.viejos) campos << BuscaVariable(s);
    std::vector<TRenombre> l;
    for (int k = 0; k < ren.viejos.size() && k < ren.nuevos.size(); ++k) {
        if (ren.viejos[k] != ren.nuevos[k])
            if (TVariableQue* v = DameVariable(campos[k])) v->sNomVar = ren.nuevos[k];
        l.push_back({ren.viejos[k], ren.nuevos[k], 10});
    }
    // The names were written straight into the variables, so the name index has to be dropped
    // before the study's references are renamed.
    InvalidaIndiceVariables();
    EjecutaRenombres(l);
}

void AplicarTamanos(const TCeldasGrid& c)
{
    for (int f = 1; f < c.RowCount(); ++f) {
        // Works by index and not by name, which is why it can run after the renames.
        if (c.Cell(5, f) == QLatin1String("-1")) continue;
        TTablaitems* t = DameTablaItems(Entero(c.Cell(5, f), -1));
        if (!t) continue;
        const int n = Entero(c.Cell(4, f), 0);
        bool fSub = false;
        const int j = c.Cell(6, f).toInt(&fSub);
        // An empty column 6 marks the row of the table, whose number is its width percentage. With
        // a subtable index the number is that subtable's space.
        if (!fSub)
            t->PorcentAncho = n;
        else if (TSubTablaitems* s = t->ilSubtablas.Dame(j))
            s->nespacio = n;
    }
}

void VaciaCampo(TVariableQue& v)
{
    v.Controles.Clear();
    v.Saltos.Clear();
    v.Filtros.Clear();
    v.ValDefs.Clear();
    // A linked field uses the code list of another one. It gets a new list of its own, because
    // clearing the shared one would empty the other field too.
    if (v.CodigosEnlazados()) {
        v.NuevosCodigosPropios();
        v.sVarEnlaceCod.clear();
    } else if (v.Codigos) {
        v.Codigos->Clear();
    }
}

// Gives the fields the logic of their table; VaciaCampo must have emptied them, as everything here
// appends. Filters go to every field found, jumps and controls only to the last. With two
// subtables and three rows, the six fields get the filters and only row 3 of the second subtable
// gets the jumps and controls. Fields are found by name, so table and variables must already agree
// on it.
void ReconstruyeTabla(const TTablaitems& t, const QList<int>& otros)
{
    const QString sVar = QStringLiteral("var");
    const int nSub = t.ilSubtablas.Count(), nFilas = t.CuentaTextos();
    for (int j = 0; j < nSub; ++j) {
        const TSubTablaitems& s = *t.ilSubtablas[j];
        QString sPrimero;
        for (int r = 1; r <= nFilas; ++r) {
            const QString sCampo = NombreCampo(t, j, r);
            const int nVar = BuscaVariable(sCampo);
            TVariableQue* v = DameVariable(nVar);
            if (!v) continue;
            for (const auto& x : t.Filtros)
                if (x->sDescrip != sFiltroFilas)
                    NuevoFiltro(nVar, x->sNomVar, x->sCondicion, x->sDescrip, sVar, x->nIncidencia, v);
            if (r == nFilas && j == nSub - 1) {
                for (const auto& x : t.Saltos)
                    NuevoSalto(TPropietario(nVar), x->sNomVar, x->sCondicion, x->sDescrip, sVar, x->nIncidencia, false, v);
                for (const auto& x : t.Controles) {
                    NuevoControl(nVar, x->sCondicion, x->Accion, x->RetornaControl(gEdicion.nIdiomaEdicion), false,
                                 nullptr, v);
                    for (int nId : otros) v->Controles.Last()->GuardaControl(nId, x->RetornaControl(nId));
                }
            }
            if (s.Tipotabla != nTablaNormal || s.Codigos.Count() == 0) continue;
            // Row 1 gets the real codes, and the rows below copy them and are linked to it by
            // name. Without a field for row 1, sPrimero stays empty and the other rows get no
            // codes.
            if (r == 1) {
                for (const auto& x : s.Codigos) {
                    NuevoCodigo(nVar, x->RetornaCodigoTI(gEdicion.nIdiomaEdicion), x->DefCod, x->sCondicion, x->nFijo,
                                x->nExcluyente, QString(), 0, 0, QString(), 0, x->nOculta, nullptr, 0, v);
                    for (int nId : otros) v->Codigos->Last()->GuardaCodigo(nId, x->RetornaCodigoTI(nId));
                }
                sPrimero = sCampo;
            } else if (!sPrimero.isEmpty()) {
                CopiaCodigos(sCampo, sPrimero, false);
                if (TVariableQue* w = DameVariable(BuscaVariable(sCampo))) w->sVarEnlaceCod = sPrimero;
            }
        }
    }
}

}   // namespace

// ---- Frames and parameters ----

QStringList TextosFijoTabItem()
{
    // The order is the stored number of each choice, from 0 to 3. FijoDeTexto and CargarTablas
    // rely on it, so a new text can only go at the end.
    return {TextoNo(), Tr("Fijo a la derecha"), Tr("Fijo a la izquierda"), Tr("En su posición")};
}

QStringList TextosAccionTabItem()
{
    return {NombreAccionControl(nAccionAdvertir), NombreAccionControl(nAccionNoAdmitir),
            NombreAccionControl(nAccionEmail)};
}

// Leaves a grid with its titles and one blank row. The column counts cover the row number and the
// visible columns; CargarTablas writes its indices and translations past them, such as columns 9
// and 10 of the nine-column codes grid.
void PrepararRejillaTabItem(int nPestana, TCeldasGrid& c)
{
    // Indexed by the tab constants, so the order must follow theirs.
    static const int aColumnas[nPestanasTabItem] = {5, 7, 5, 5, 5, 7, 5, 5, 0, 5, 9, 5};
    c.SetRowCount(0);
    c.SetColCount(aColumnas[nPestana]);
    c.SetFixedRows(1);
    const bool fLista = ParamRejillaTabItem(nPestana).tipo == TTipoGrid::Lista;
    // Lists fix just the row number, because the user types the rest. In the other grids number,
    // table, subtable and type are fixed, and editing begins at column 4.
    c.SetFixedCols(fLista ? 1 : 4);
    c.SetRowCount(2);
    switch (nPestana) {
    case ptiNombre: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Tipo de tabla", "Nuevo nombre"}); break;
    case ptiTexto: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Tipo de tabla", "Texto", "", "Cabecera"});
        c.SetCell(5, 0, QStringLiteral("pie"));
        break;
    case ptiSaltos:
    case ptiFiltros: Cabeceras(c, {"Nombre tabla", "Variable destino", "Condición", "Descripción"}); break;
    case ptiControl: Cabeceras(c, {"Nombre tabla", "Condición del control", "Acción", "Mensaje"}); break;
    case ptiEsp: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Tipo de tabla", "No sabe", "No contesta",
                               "Valor de intro"});
        break;
    case ptiExtra: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Tipo de tabla", "Texto extra"}); break;
    case ptiValDef: Cabeceras(c, {"Nombre tabla", "Variable", "Referencia", "Condición"}); break;
    case ptiTamano: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Tipo de tabla", "Tamaño"}); break;
    case ptiCodigos: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Nombre", "Definición", "Imagen", "Condición",
                                   "Fijo", "Excluyente"});
        break;
    case ptiImpres: Cabeceras(c, {"Nombre tabla", "Nombre subtabla", "Tipo de tabla", "Imprescindible"}); break;
    default: break;
    }
}

TParamGrid ParamRejillaTabItem(int nPestana)
{
    TParamGrid p;
    // Builds a text editor whose argument is the limit passed to TEditorColumna::Texto.
    auto texto = [](int n = 0) { return TEditorColumna::Texto(n); };
    auto columnas = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    // These are the settings of the grids whose rows mirror the model: deleting there only empties
    // cells, since a missing row would break the match between rows and tables. The list tabs
    // override this and remove whole rows.
    p.tipo = TTipoGrid::Elementos;
    p.F = 4;
    p.pegado.fLFEnCampo = true;
    p.pegado.filas = TFilasPegado::Abajo;
    p.borrado.forma = TBorradoGrid::VaciarColumnas;
    switch (nPestana) {
    case ptiNombre:
    case ptiExtra:
    case ptiTamano:
        p.editores = {{4, texto(nPestana == ptiExtra ? 254 : 0)}};
        p.copia.columnas = columnas(0, 4);
        p.copia.conBlanco = {4};
        p.borrado.columnas = {4};
        // Sizes cannot be blanked, because ComprobarTamanos refuses an empty cell.
        if (nPestana == ptiTamano) p.borrado.forma = TBorradoGrid::Nada;
        break;
    case ptiTexto:
    case ptiEsp:
        p.editores = {{4, texto()}, {5, texto()}, {6, texto()}};
        p.copia.columnas = columnas(0, 6);
        p.copia.conBlanco = {4, 5, 6};
        p.copia.fTabFinal = nPestana == ptiEsp;
        p.borrado.columnas = {4, 5, 6};
        break;
    case ptiImpres:
        p.editores = {{4, TEditorColumna::Lista(QStringLiteral("ComboImp"))}};
        p.copia.columnas = columnas(0, 4);
        p.copia.conBlanco = {4};
        p.borrado.columnas = {4};
        break;
    case ptiSaltos:
    case ptiFiltros:
    case ptiControl:
        p.tipo = TTipoGrid::Lista;
        p.F = 1;
        if (nPestana == ptiControl)
            p.editores = {{1, texto(200)}, {2, texto(4096)}, {3, TEditorColumna::Lista(QStringLiteral("ComboAcc"))},
                          {4, texto(200)}};
        else
            p.editores = {{1, texto(255)}, {2, texto(255)}, {3, texto(1024)}, {4, texto(255)}};
        // The column that identifies an entry is the destination for jumps, the condition for
        // filters and the table for controls.
        p.columnasClave = {nPestana == ptiSaltos ? 2 : nPestana == ptiFiltros ? 3 : 1};
        // Every commit of the text box tests the entry; the action's drop-down does not.
        p.columnasQuePrueban = {1, 2, 4};
        if (nPestana != ptiControl) p.columnasQuePrueban.push_back(3);
        p.copia.columnas = columnas(1, 4);
        if (nPestana != ptiControl) p.copia.conBlanco = {2, 4};
        p.pegado.nColInicio = 1;
        p.pegado.fCortar = true;
        p.pegado.fLFEnCampo = false;
        p.borrado.forma = TBorradoGrid::QuitarFilas;
        break;
    case ptiValDef:
        p.tipo = TTipoGrid::Lista;
        p.F = 1;
        p.editores = {{1, texto()}, {2, texto()}, {3, texto()}, {4, texto()}};
        p.columnasClave = {1, 2, 3};
        p.columnasQuePrueban = {4};
        p.copia.columnas = columnas(0, 4);
        p.copia.conBlanco = {4};
        p.pegado.fRecortar = true;
        p.borrado.forma = TBorradoGrid::QuitarFilas;
        break;
    case ptiCodigos:
        p.tipo = TTipoGrid::Lista;
        p.F = 1;
        // Columns 1, 2, 5 and 6 keep the limit the text box had last.
        p.editores = {{1, texto(-1)}, {2, texto(-1)}, {3, texto(255)}, {4, texto(1024)}, {5, texto(-1)},
                      {6, texto(-1)}, {7, TEditorColumna::Lista(QStringLiteral("Combocod"))},
                      {8, TEditorColumna::Lista(QStringLiteral("Combo3"))}};
        p.columnasClave = {1, 3, 4};
        p.columnasQuePrueban = {8};
        p.copia.columnas = columnas(0, 8);
        p.copia.conBlanco = columnas(1, 8);
        p.borrado.forma = TBorradoGrid::QuitarFilas;
        break;
    default:
        p.borrado.forma = TBorradoGrid::Nada;
        break;
    }
    return p;
}

// ---- Loading ----

TIdiomasTabItem CargarTablas(const TRejillasTabItem& r, const QString& sInterfaz)
{
    // Fills the grids in two walks over the tables, the second just for sizes. A table with fewer
    // than two subtables takes one row per grid; otherwise the table has its own row in names,
    // texts, extra texts and sizes, followed by one per subtable. The special values and required
    // grids get subtable rows only. The hidden columns written here are the ones the apply steps
    // read, so a change of column must be made on both sides.
    const int nIdioma = gEdicion.nIdiomaEdicion;
    for (int p = 0; p < nPestanasTabItem; ++p)
        if (r.grids[size_t(p)]) PrepararRejillaTabItem(p, r.G(p));
    TCeldasGrid &nom = r.G(ptiNombre), &tex = r.G(ptiTexto), &sal = r.G(ptiSaltos), &fil = r.G(ptiFiltros),
                &con = r.G(ptiControl), &esp = r.G(ptiEsp), &ext = r.G(ptiExtra), &val = r.G(ptiValDef),
                &tam = r.G(ptiTamano), &cod = r.G(ptiCodigos), &imp = r.G(ptiImpres);
    if (r.ListVarSinFoco) r.ListVarSinFoco->clear();
    if (r.ListVarConfoco) r.ListVarConfoco->clear();

    TIdiomasTabItem id;
    const QList<int> otros = OtrosIdiomas();
    // Titles of the translation columns are the language numbers. The default values use the
    // counter before it moves and the controls after it, so the controls' translations begin one
    // column further right: 6 against 5.
    for (int nId : otros) {
        val.SetCell(id.nIdiomas, 0, Num(nId));
        ++id.nIdiomas;
        ++id.nIdiomasImp;
        cod.SetCell(id.nIdiomasImp, 0, Num(nId));
        con.SetCell(id.nIdiomas, 0, Num(nId));
    }
    auto mostrada = [&](const QString& s) { return TraducirOperadores(s, sEs, sInterfaz); };
    // Next free row of each group. N is shared by names, texts and extra texts, which keeps their
    // rows parallel; E counts the special values and P the required tables.
    int N = 1, E = 1, P = 1;
    auto crece = [](TCeldasGrid& c, int f) {
        if (c.RowCount() <= f) c.SetRowCount(f + 1);
    };
    auto cabeza = [&](TCeldasGrid& c, int f, const TTablaitems& t, const TSubTablaitems* s) {
        crece(c, f);
        c.SetCell(0, f, Num(f));
        c.SetCell(1, f, t.sNomTabla);
        if (s) {
            c.SetCell(2, f, s->sNombre);
            c.SetCell(3, f, s->Dimetipotabla());
        }
    };
    auto codigos = [&](const TTablaitems& t, const TSubTablaitems& s, int i, int j) {
        if (s.Tipotabla != nTablaNormal) return;
        for (int k = 0; k < s.Codigos.Count(); ++k) {
            const TTXTTICod& x = *s.Codigos[k];
            const int f = FilaNueva(cod);
            cod.SetCell(1, f, t.sNomTabla);
            cod.SetCell(2, f, s.sNombre);
            cod.SetCell(3, f, x.RetornaCodigoTI(nIdioma));
            cod.SetCell(4, f, x.DefCod);
            // value() gives an empty path when there are fewer images than codes.
            cod.SetCell(5, f, s.Imagenes.value(k));
            cod.SetCell(6, f, mostrada(x.sCondicion));
            const QStringList fijos = TextosFijoTabItem();
            // A number outside the list shows as an empty cell, which is stored as 0 when applied.
            cod.SetCell(7, f, x.nFijo >= 0 && x.nFijo < fijos.size() ? fijos[x.nFijo] : QString());
            cod.SetCell(8, f, SiNo(x.nExcluyente != 0));
            cod.SetCell(9, f, Num(i));
            cod.SetCell(10, f, Num(j));
            for (int o = 0; o < otros.size(); ++o) cod.SetCell(11 + o, f, x.RetornaCodigoTI(otros[o]));
        }
    };
    for (int i = 0; i < NumTablasItems(); ++i) {
        const TTablaitems& t = *DameTablaItems(i);
        const bool fSimple = t.ilSubtablas.Count() < 2;
        const TSubTablaitems* s0 = t.ilSubtablas.Dame(0);
        for (TCeldasGrid* c : {&nom, &tex, &ext}) {
            cabeza(*c, N, t, nullptr);
            if (fSimple && s0) c->SetCell(3, N, s0->Dimetipotabla());
        }
        nom.SetCell(5, N, Num(i));
        ext.SetCell(5, N, Num(i));
        tex.SetCell(8, N, Num(i));
        tex.SetCell(4, N, t.RetornaTextoPreg(nIdioma));
        tex.SetCell(5, N, t.RetornaTextoPie(nIdioma));
        ext.SetCell(4, N, t.RetornaTexExt(nIdioma));
        if (fSimple && s0) tex.SetCell(6, N, t.RetornaTexto2(0, nIdioma));
        ++N;
        if (fSimple) {
            if (!s0) continue;
            // No subtable is passed, so the name stays blank and column 8 stays empty.
            // AplicarEspeciales reads that as subtable 0.
            cabeza(esp, E, t, nullptr);
            esp.SetCell(3, E, s0->Dimetipotabla());
            esp.SetCell(4, E, s0->sNS);
            esp.SetCell(5, E, s0->sNC);
            esp.SetCell(6, E, s0->sValIntro);
            esp.SetCell(7, E, Num(i));
            ++E;
            cabeza(imp, P, t, s0);
            imp.SetCell(4, P, SiNo(s0->fImprescindible));
            imp.SetCell(5, P, Num(i));
            imp.SetCell(6, P, QStringLiteral("0"));
            ++P;
            codigos(t, *s0, i, 0);
        } else {
            for (int j = 0; j < t.ilSubtablas.Count(); ++j) {
                const TSubTablaitems& s = *t.ilSubtablas[j];
                for (TCeldasGrid* c : {&nom, &tex, &ext}) cabeza(*c, N, t, &s);
                nom.SetCell(5, N, Num(i));
                nom.SetCell(6, N, Num(j));
                tex.SetCell(7, N, Num(i));
                tex.SetCell(8, N, Num(j));
                tex.SetCell(4, N, s.RetornaDescrip(nIdioma));
                tex.SetCell(6, N, s.RetornaTexto2(nIdioma));
                ext.SetCell(4, N, s.RetornaTexExt(nIdioma));
                ext.SetCell(5, N, Num(i));
                ext.SetCell(6, N, Num(j));
                ++N;
                cabeza(esp, E, t, &s);
                esp.SetCell(4, E, s.sNS);
                esp.SetCell(5, E, s.sNC);
                esp.SetCell(6, E, s.sValIntro);
                esp.SetCell(7, E, Num(i));
                esp.SetCell(8, E, Num(j));
                ++E;
                cabeza(imp, P, t, &s);
                imp.SetCell(4, P, SiNo(s.fImprescindible));
                imp.SetCell(5, P, Num(i));
                imp.SetCell(6, P, Num(j));
                ++P;
                codigos(t, s, i, j);
            }
        }
        // Jumps and filters share their columns; a filter adds its system flag.
        auto salto = [&](TCeldasGrid& c, const auto& x) {
            const int f = FilaNueva(c);
            c.SetCell(1, f, t.sNomTabla);
            c.SetCell(2, f, x->sNomVar);
            c.SetCell(3, f, mostrada(x->sCondicion));
            c.SetCell(4, f, x->sDescrip);
            c.SetCell(5, f, Num(x->nIncidencia));
            c.SetCell(6, f, Num(t.nTablaitems));
            return f;
        };
        for (const auto& x : t.Saltos) salto(sal, x);
        for (const auto& x : t.Filtros)
            fil.SetCell(7, salto(fil, x), x->fSistema ? QStringLiteral("1") : QStringLiteral("0"));
        for (const auto& x : t.Controles) {
            const int f = FilaNueva(con);
            con.SetCell(1, f, t.sNomTabla);
            con.SetCell(2, f, mostrada(x->sCondicion));
            con.SetCell(3, f, NombreAccionControl(x->Accion));
            con.SetCell(4, f, x->RetornaControl(nIdioma));
            con.SetCell(5, f, Num(t.nTablaitems));
            for (int o = 0; o < otros.size(); ++o) con.SetCell(6 + o, f, x->RetornaControl(otros[o]));
        }
        for (const auto& e : t.ListVarValdef)
            for (const auto& d : e->ValDefs) {
                const int f = FilaNueva(val);
                val.SetCell(1, f, t.sNomTabla);
                val.SetCell(2, f, e->sNombre);
                val.SetCell(3, f, d->RetornaValdef(nIdioma));
                val.SetCell(4, f, mostrada(d->sCondicion));
                // Translations are shown only for values that have no common text in sValDef.
                if (d->sValDef.isEmpty())
                    for (int o = 0; o < otros.size(); ++o) val.SetCell(5 + o, f, d->RetornaValdef(otros[o]));
            }
        // Each table goes to exactly one of the two lists, according to its focus flag.
        if (TItemsLista* l = t.fFoco ? r.ListVarConfoco : r.ListVarSinFoco) l->push_back({t.sNomTabla});
    }
    // N is the next free row, so it is also the row count: three single tables leave N at 4, the
    // title row and rows 1 to 3. With no tables the title and one blank row remain.
    nom.SetRowCount(std::max(N, 2));
    tex.SetRowCount(std::max(N, 2));
    ext.SetRowCount(std::max(N, 2));
    esp.SetRowCount(std::max(E, 2));
    imp.SetRowCount(std::max(P, 2));

    int T = 1;
    for (int i = 0; i < NumTablasItems(); ++i) {
        const TTablaitems& t = *DameTablaItems(i);
        crece(tam, T);
        tam.SetCell(0, T, Num(T));
        tam.SetCell(1, T, t.sNomTabla);
        tam.SetCell(4, T, Num(t.PorcentAncho));
        tam.SetCell(5, T, Num(i));
        if (t.ilSubtablas.Count() < 2) {
            if (const TSubTablaitems* s0 = t.ilSubtablas.Dame(0)) tam.SetCell(3, T, s0->Dimetipotabla());
            ++T;
            continue;
        }
        ++T;
        for (int j = 0; j < t.ilSubtablas.Count(); ++j) {
            const TSubTablaitems& s = *t.ilSubtablas[j];
            crece(tam, T);
            tam.SetCell(0, T, Num(T));
            tam.SetCell(1, T, t.sNomTabla);
            tam.SetCell(2, T, s.sNombre);
            tam.SetCell(3, T, s.Dimetipotabla());
            tam.SetCell(4, T, Num(s.nespacio));
            tam.SetCell(5, T, Num(i));
            tam.SetCell(6, T, Num(j));
            ++T;
        }
    }
    tam.SetRowCount(std::max(T, 2));
    return id;
}

// ---- Renames ----

int TRenombresTabItem::Entrada(const QString& sTabla) const
{
    // Looks through the new names first and the names still in the model second, without regard to
    // case. If A becomes B while B becomes C, "B" means the table that was A. Only tables with a
    // normal subtable are listed, so the others give -1 as an unknown name does. The second search
    // needs the old names and works only until Renombrar has run.
    const QString sT = sTabla.trimmed();
    for (int k = 0; k < tablas.size(); ++k)
        if (tablas[k].compare(sT, Qt::CaseInsensitive) == 0) return k;
    // A row may still name a renamed table by the name it had when the tool opened.
    for (int k = 0; k < tablas.size(); ++k)
        if (const TTablaitems* t = DameTablaItems(nTabla[k]); t && t->sNomTabla.compare(sT, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

// Gives the table index i and subtable index j for the names typed in a codes row. The current new
// names win over the former ones. When the table is known but the subtable is not, the result is
// false although i has already been set.
bool TRenombresTabItem::Resuelve(const QString& sTabla, const QString& sSubtabla, int& i, int& j) const
{
    const QString sS = sSubtabla.trimmed();
    const int k = Entrada(sTabla);
    if (k < 0) return false;
    i = nTabla[k];
    // "0" marks a single table, where the typed subtable name is ignored.
    if (subtablas[k] == QLatin1String("0")) {
        j = 0;
        return true;
    }
    const QStringList nombres = subtablas[k].split(u';');
    for (int m = 0; m < nombres.size(); ++m)
        if (nombres[m].compare(sS, Qt::CaseInsensitive) == 0) {
            // The joined names and nSubtablas[k] are filled in step, so position m is the same
            // subtable in both. The stored index can differ from m, because subtables that are not
            // normal are left out.
            j = nSubtablas[k][m];
            return true;
        }
    // Or a renamed subtable by its former name.
    const TTablaitems* t = DameTablaItems(i);
    for (int m = 0; t && m < nSubtablas[k].size(); ++m)
        if (const TSubTablaitems* st = t->ilSubtablas.Dame(nSubtablas[k][m]);
            st && st->sNombre.compare(sS, Qt::CaseInsensitive) == 0) {
            j = nSubtablas[k][m];
            return true;
        }
    return false;
}

// Reads the names grid once and gathers two things: the old and new name of each field affected,
// and the tables and subtables that can hold codes. It changes nothing in the model. Rows of the
// same table must be together, with the table's own row first, because its new name is carried
// over to the subtable rows.
TRenombresTabItem ListasRenombres(const TCeldasGrid& nombre)
{
    TRenombresTabItem ren;
    int nAnterior = -2;
    QString N;
    const TTablaitems* t = nullptr;
    auto anade = [&ren](const QString& sViejo, const QString& sNuevo) {
        ren.viejos << sViejo;
        ren.nuevos << sNuevo;
    };
    for (int f = 1; f < nombre.RowCount(); ++f) {
        const int i = Entero(nombre.Cell(5, f), -1);
        if (i != nAnterior) {
            nAnterior = i;
            t = DameTablaItems(i);
            if (!t) continue;
            const QString sNuevo = nombre.Cell(4, f).toUpper().trimmed();
            N = sNuevo.isEmpty() ? t->sNomTabla : sNuevo;
            // A single normal table is entered here; a table with several subtables is entered by
            // its first normal subtable row further down.
            if (t->ilSubtablas.Count() == 1 && t->ilSubtablas[0]->Tipotabla == nTablaNormal) {
                ren.tablas << N;
                ren.subtablas << QStringLiteral("0");
                ren.nTabla << i;
                ren.nSubtablas << QList<int>{0};
            }
        }
        if (!t) continue;
        const QString sSub = nombre.Cell(2, f).toUpper().trimmed();
        const QString sNuevo = nombre.Cell(4, f).toUpper().trimmed();
        const int nFilas = t->CuentaTextos();
        if (!sSub.isEmpty()) {
            const int j = Entero(nombre.Cell(6, f), -1);
            const TSubTablaitems* s = t->ilSubtablas.Dame(j);
            if (!s) continue;
            // A subtable without a new name keeps its current one exactly as shown, not in upper
            // case, so the unchanged part of the field name stays the same.
            const QString S = sNuevo.isEmpty() ? nombre.Cell(2, f) : sNuevo;
            if (s->Tipotabla == nTablaNormal) {
                int k = 0;
                while (k < ren.tablas.size() && ren.tablas[k].compare(N, Qt::CaseInsensitive) != 0) ++k;
                if (k == ren.tablas.size()) {
                    ren.tablas << N;
                    ren.subtablas << S;
                    ren.nTabla << i;
                    ren.nSubtablas << QList<int>{j};
                } else {
                    ren.subtablas[k] += u';' + S;
                    ren.nSubtablas[k] << j;
                }
            }
            // A new table name alone is enough to rename the subtable's fields. Changing T to X
            // with subtable S left blank gives T_S_1 to X_S_1 and so on for each row.
            if (sNuevo.isEmpty() && N == t->sNomTabla) continue;
            // Counts grid rows that rename, not fields. AplicarTablas only asks whether it is
            // above zero.
            ++ren.nRenombres;
            for (int r = 1; r <= nFilas; ++r)
                anade(nombre.Cell(1, f) + u'_' + nombre.Cell(2, f) + u'_' + Num(r), N + u'_' + S + u'_' + Num(r));
            continue;
        }
        if (N == t->sNomTabla) continue;
        // A table row that renames: the row fields of a single table, and the
        // code fields of the rows of any table.
        ++ren.nRenombres;
        for (int r = 1; r <= nFilas; ++r) {
            // With several subtables the row fields are already covered by the subtable rows, so
            // here only the code fields are added, and only those that exist.
            if (t->ilSubtablas.Count() < 2) anade(nombre.Cell(1, f) + u'_' + Num(r), N + u'_' + Num(r));
            const QString sCod = NombreCampoCodFila(t->sNomTabla, r);
            if (BuscaVariable(sCod) >= 0) anade(sCod, NombreCampoCodFila(N, r));
        }
    }
    return ren;
}

// ---- Checks ----

TLineasTabItem LineasTablas(const TRejillasTabItem& r, const TRenombresTabItem& ren, const QString& sInterfaz,
                            const TProgresoTabItem& fnProgreso)
{
    // The position in the result selects the report file and the warning text. The checks are not
    // read-only: accepted conditions are put in upper case, and accepted default values are
    // written back to the cells.
    TLineasTabItem l;
    ComprobarNombres(ren.nuevos, l[0]);
    ComprobarSaltos(r.G(ptiSaltos), false, sInterfaz, fnProgreso, l[1]);
    ComprobarSaltos(r.G(ptiFiltros), true, sInterfaz, fnProgreso, l[2]);
    ComprobarControles(r.G(ptiControl), sInterfaz, fnProgreso, l[3]);
    ComprobarValDef(r.G(ptiValDef), sInterfaz, l[4]);
    ComprobarTamanos(r.G(ptiTamano), l[5]);
    ComprobarImprescindibles(r.G(ptiImpres), l[6]);
    return l;
}

// Uses the lookup from ListasRenombres, so a row may name its table by the new or the former name.
// A missing table or subtable ends the row, and the "Fijo" text is tested only when both are
// found.
QStringList LineasCodigos(const TCeldasGrid& c, const TRenombresTabItem& ren)
{
    QStringList l;
    for (int f = 1; f < c.RowCount(); ++f) {
        const QString sTabla = c.Cell(1, f).trimmed();
        // Every row that names a table is applied, so every one is checked.
        if (sTabla.isEmpty()) continue;
        if (ren.Entrada(sTabla) < 0) {
            l << Tr("La tabla no existe:") + c.Cell(1, f);
            continue;
        }
        int i = -1, j = -1;
        if (!ren.Resuelve(sTabla, c.Cell(2, f), i, j)) {
            l << Tr("La subtabla no existe:") + c.Cell(2, f);
            continue;
        }
        if (FijoDeTexto(c.Cell(7, f)) < 0) l << Linea("Valor incorrecto en línea %s", c, f);
    }
    return l;
}

// All report files are handled before the first warning is shown, empty lists included. If one of
// them fails, the result is false and no warning about findings follows. Otherwise each failing
// tab gives one warning, and the result is true only with no findings at all.
bool ComprobarTablas(const TRejillasTabItem& r, const TRenombresTabItem& ren, const QString& sInterfaz,
                     const QString& sCaption, const TProgresoTabItem& fnProgreso)
{
    const TLineasTabItem l = LineasTablas(r, ren, sInterfaz, fnProgreso);
    for (size_t k = 0; k < l.size(); ++k)
        if (!InformeComprobacion(QLatin1String(aFicheros[k]), l[k], TituloFicheros())) return false;
    bool fOk = true;
    for (size_t k = 0; k < l.size(); ++k)
        if (!l[k].isEmpty()) {
            MostrarMensajeAviso(Tr(aAvisos[k]), sCaption);
            fOk = false;
        }
    return fOk;
}

bool ComprobarCodigos(const TCeldasGrid& c, const TRenombresTabItem& ren, const QString& sCaption)
{
    const QStringList l = LineasCodigos(c, ren);
    // The codes have their own report, apart from the seven of ComprobarTablas, so both functions
    // must return true before anything is applied.
    if (!InformeComprobacion(QStringLiteral("codigos_tabitem.txt"), l, TituloFicheros())) return false;
    if (l.isEmpty()) return true;
    MostrarMensajeAviso(Tr("Existen errores en los códigos por lo que no se han cambiado los mismos. Generado fichero "
                           "\"codigos_tabitem.txt\" en la carpeta del estudio. Cancele el proceso y corrija los "
                           "errores."),
                        sCaption);
    return false;
}

// ---- Apply ----

void ReconstruyeCamposTablas()
{
    // Each table is matched to the question that shows it, and that question's fields are emptied
    // and refilled from the table. All fields are emptied before any is rebuilt, because the later
    // rows copy and link the codes of the first one. Tables without a question, or on a macro
    // page, are left as they are.
    const QList<int> otros = OtrosIdiomas();
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    // The first block question of each table in design order, with its page,
    // found in one walk (as DamePreguntaTablaItems finds it).
    QHash<int, std::pair<TPregunta*, const TPagina*>> preguntas;
    for (const auto& pag : e->ListPag)
        for (const auto& q : pag->ListPreg)
            if (q->Bloque == 1 && !preguntas.contains(q->nTitems)) preguntas.insert(q->nTitems, {q.get(), pag.get()});
    for (int i = 0; i < NumTablasItems(); ++i) {
        const TTablaitems& t = *DameTablaItems(i);
        const auto [q, pag] = preguntas.value(t.nTablaitems, {nullptr, nullptr});
        if (!q || !pag || pag->fMacro) continue;
        for (TVariableQue* v : q->ListVar) VaciaCampo(*v);
        ReconstruyeTabla(t, otros);
    }
}

// Expects rows that have passed the checks; here an unresolved row is mostly just skipped. The
// order matters: texts and special values need the old names to find the fields, the logic is
// emptied before it is refilled, and the rename waits until every lookup by a loaded name is done.
void AplicarTablas(const TRejillasTabItem& r, const TRenombresTabItem& ren, const QString& sInterfaz)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    const QList<int> otros = OtrosIdiomas();
    AplicarTextosTabla(r, nIdioma);
    AplicarEspeciales(r.G(ptiEsp));
    AplicarTextosExtra(r.G(ptiExtra), nIdioma);
    TextosExtraCampos(nIdioma);
    VaciaLogica();
    AplicarCodigos(r.G(ptiCodigos), ren, otros, sInterfaz);
    AplicarSaltos(r.G(ptiSaltos), false, sInterfaz);
    AplicarSaltos(r.G(ptiFiltros), true, sInterfaz);
    AplicarControles(r.G(ptiControl), otros, sInterfaz);
    AplicarValDef(r.G(ptiValDef), otros, sInterfaz);
    AplicarFoco(r);
    AplicarImprescindibles(r.G(ptiImpres));
    // The only subtable of a single table goes without a name.
    for (int i = 0; i < NumTablasItems(); ++i)
        if (TTablaitems* t = DameTablaItems(i); t->ilSubtablas.Count() == 1) t->ilSubtablas[0]->sNombre.clear();
    // From here on tables and fields carry their new names. The rebuild below finds fields by the
    // table's name, so it has to follow, and it also copies the logic after the references have
    // been renamed.
    if (ren.nRenombres > 0) Renombrar(r.G(ptiNombre), ren);
    ReconstruyeCamposTablas();
    AplicarTamanos(r.G(ptiTamano));
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
