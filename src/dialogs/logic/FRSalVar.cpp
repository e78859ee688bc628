/*
 * Edits either the jumps or the filters of an owner with one body of code, told apart by fFiltros.
 * Cargar turns the entries of the first owner into grid rows, ComprobarFila checks a row, and
 * Escribir empties the owner's list and builds it again from the grid. Conditions pass through
 * CondicionDeEs on the way into the grid and through CondicionAEs on the way out. An owner is
 * found by its type text plus a number, except for entities, which are reached by pointer. Two
 * columns after the titled ones carry data of each entry that must survive the round trip.
 */
#include "dialogs/logic/FRSalVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/Renumeracion.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "model/TSonido.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

const char* const aEspecialesSaltos[] = {"@FINALIZAR@",      "@RECHAZAR@",      "@APLAZAR@",       "@MODTEL@",
                                         "@EMAIL@",          "@RECHAZARLISTA@", "@APLAZARLISTA@",  "@STOPRECORDING@",
                                         "@STARTRECORDING@", "@URLEXTERNA@",    "@CAMBIARIDIOMA@", "@AUTOADMINISTRAR@",
                                         "@RECHAZARCALIDAD@"};

// A row counts as a mail row when its target equals this text exactly, case included. Both the
// mail handling of the description and its check in ComprobarFila depend on that comparison.
const QString sEmail = QStringLiteral("@EMAIL@");
// These columns follow the three titled ones. Cargar appends their values last in each row, in
// this order, so the numbers here and the order there must change together.
constexpr int nColSistema = 4, nColIncidencia = 5;

// A prefix test, so it also accepts types that ListaSaltos does not know; those end there with a
// null list.
bool EsEntidad(const QString& s) { return s.startsWith(QLatin1String("enti")); }

// The owner's list of jumps or filters, cleared; null when the owner is missing.
template <typename H>
TListaPropia<H>* ListaPropietario(const QString& sTipo, int n, TEntidad* e, TListaPropia<H> TVariableQue::*mVar,
                                  TListaPropia<H> TTablaitems::*mTab, TListaPropia<H> TVideo::*mVid,
                                  TListaPropia<H> TSonido::*mSon)
{
    // The type text picks the kind of owner and the member pointer picks the list inside it, which
    // lets one body serve jumps and filters. The returned pointer refers to the owner's own list,
    // so changes made through it change the owner.
    if (sTipo == QLatin1String("var")) {
        TVariableQue* v = DameVariable(n);
        return v ? &(v->*mVar) : nullptr;
    }
    if (sTipo == QLatin1String("tab")) {
        TTablaitems* t = DameTablaItemsNum(n);
        return t ? &(t->*mTab) : nullptr;
    }
    if (sTipo == QLatin1String("vid")) {
        TVideo* o = DameVideoRegistro(n);
        return o ? &(o->*mVid) : nullptr;
    }
    if (sTipo == QLatin1String("son")) {
        TSonido* o = DameSonidoRegistro(n);
        return o ? &(o->*mSon) : nullptr;
    }
    (void)e;
    return nullptr;
}

TListaPropia<TSaltoQue>* ListaSaltos(const QString& sTipo, int n, TEntidad* e)
{
    // Entities are settled before the shared lookup, which ignores the entity pointer. Each of the
    // four types names a different list of the same entity: "entirech" gives SalRech, "entifin"
    // gives SalFin.
    if (EsEntidad(sTipo)) {
        if (!e) return nullptr;
        if (sTipo == QLatin1String("entirech")) return &e->SalRech;
        if (sTipo == QLatin1String("entiapla")) return &e->SalApla;
        if (sTipo == QLatin1String("entisalir")) return &e->SalIr;
        if (sTipo == QLatin1String("entifin")) return &e->SalFin;
        return nullptr;
    }
    return ListaPropietario(sTipo, n, e, &TVariableQue::Saltos, &TTablaitems::Saltos, &TVideo::Saltos,
                            &TSonido::Saltos);
}

TListaPropia<TFiltroQue>* ListaFiltros(const QString& sTipo, int n)
{
    // No entity is passed because filters exist here for the four numbered kinds of owner only. An
    // entity type therefore gives null.
    return ListaPropietario(sTipo, n, nullptr, &TVariableQue::Filtros, &TTablaitems::Filtros, &TVideo::Filtros,
                            &TSonido::Filtros);
}

int Entero(const QString& s, int nDefecto)
{
    // A failed toInt returns 0, which is also a valid number, so the flag decides. With a default
    // of -1, an empty cell gives -1, while " 7 " gives 7.
    bool fOk = false;
    const int n = s.trimmed().toInt(&fOk);
    return fOk ? n : nDefecto;
}

}   // namespace

// The public constructor fixes the jumps mode. The protected one leaves the choice to a derived
// class, which can ask for filters.
TformSalVar::TformSalVar(QWidget* formPadre, const TPropietariosLogica& o) : TformSalVar(formPadre, o, false) {}

TformSalVar::TformSalVar(QWidget* formPadre, const TPropietariosLogica& o, bool fFil)
    : TFormListaLogica(formPadre, fFil ? QStringLiteral("formFilVar") : QStringLiteral("formSalVar")), fFiltros(fFil)
{
    ilVars = o.ilVars;
    sTipo = o.sTipo;
    Entidad = o.Entidad;
    nNumVarsLl = int(ilVars.size());
    fUnaVariable = nNumVarsLl == 1;
    // The first owner stands for the whole selection when names and rows are loaded. The -1 of an
    // empty list is not looked up, since DatosPropietario refuses that case first.
    nVariable = ilVars.isEmpty() ? -1 : ilVars.first();
    sTitMiss = fFiltros ? Tr("Gestión de filtros") : Tr("Gestión de saltos");
    nAyuda = fFiltros ? 10058 : 10142;
    nColCondicion = 2;
    GroupBox1->setTitle(fFiltros ? Tr("Filtros (antes de grabar la variable)")
                                 : Tr("Saltos a (después de grabar la variable)"));
    lblAyuda->setText(fFiltros ? Tr("En la variable de destino seleccione el nombre de una variable, ? para ir a la "
                                    "siguiente, @FINALIZAR@ para finalizar la entrevista o @RECHAZAR@ para anularla.")
                               : Tr("En la variable de destino seleccione el nombre de una variable, @FINALIZAR@ "
                                    "para finalizar la entrevista o @RECHAZAR@ para anularla."));
    Preparar();
}

void TformSalVar::Preparar()
{
    // Registered empty so that column 1 can refer to the list by name. Cargar supplies the targets
    // under the same name once the owner is known.
    edicion->AnadirLista(QStringLiteral("Destinos"), {});
    TParamGrid p;
    p.editores[1] = TEditorColumna::Lista(QStringLiteral("Destinos"));
    p.editores[2] = TEditorColumna::Texto(1024);
    p.editores[3] = TEditorColumna::Texto();
    p.columnasClave = {2};
    p.nSubidaLista = 2;
    // System rows refuse every editor.
    p.fnAlAbrir = [this](int, int r) { return grid->Cells(nColSistema, r) != QLatin1String("1"); };
    // The target list selects the cell's target, nothing for an empty cell.
    p.fnItemLista = [this](int c, int r) {
        const QString s = grid->Cells(c, r);
        const QComboBox* lista = edicion->Lista(QStringLiteral("Destinos"));
        // MatchFixedString alone ignores case, and the second flag makes the match strict: "p1"
        // does not select "P1". A target that is not in the list also gives -1.
        return s.isEmpty() || !lista ? -1 : lista->findText(s, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    };
    // An empty target or description is one blank, so that a paste keeps the columns.
    p.copia.conBlanco = {1, 3};
    cortesPegado = {{1, 40}, {2, 4096}};
    p.borrado.sConfirmacion = Tr("Se van a eliminar los saltos") + QStringLiteral("\r\n") + Tr("¿Desea continuar?");
    // The test reads the target cell when it is called, so it follows a change of target in the
    // row. It has to be set before PrepararGrid receives p.
    UsarCorreo(p, 3, [this](int r) { return grid->Cells(1, r) == sEmail; });
    PrepararGrid({Tr("Variable destino"), Tr("Condición"), Tr("Descripción")}, 2, p);
}

bool TformSalVar::DatosPropietario(QString& sAncla)
{
    // Both names are emptied first, so a failed lookup leaves nothing from an earlier owner.
    // sNombre is meant for the title, sAncla for finding the owner's place among the targets.
    sNombre.clear();
    sAncla.clear();
    if (ilVars.isEmpty()) return false;
    if (EsEntidad(sTipo)) {
        // The anchor stays empty for entities, because Cargar offers them the complete list of
        // names.
        if (fFiltros || !Entidad) return false;
        sNombre = Entidad->nombre;
        return ListaSaltos(sTipo, -1, Entidad) != nullptr;
    }
    if (sTipo == QLatin1String("var")) {
        const TVariableQue* v = DameVariable(nVariable);
        if (!v) return false;
        sNombre = sAncla = v->sNomVar;
    } else if (sTipo == QLatin1String("tab")) {
        const TTablaitems* t = DameTablaItemsNum(nVariable);
        if (!t) return false;
        sNombre = t->sNomTabla;
        // With two or more subtables the shown name joins the table and its last subtable, while
        // the anchor uses the suffix 1. A table T whose last subtable is S shows "T_S" and is
        // anchored at "T_1"; with a single subtable it shows just "T".
        if (t->ilSubtablas.Count() >= 2) sNombre += QLatin1Char('_') + t->ilSubtablas.Last()->sNombre;
        sAncla = t->sNomTabla + QStringLiteral("_1");
    } else if (sTipo == QLatin1String("vid") || sTipo == QLatin1String("son")) {
        // The cast gives both branches of the conditional a common type, since a video and a sound
        // pointer do not convert to each other. A null pointer stays null through the cast.
        const TVisualComp* m = sTipo == QLatin1String("vid") ? static_cast<const TVisualComp*>(DameVideoRegistro(nVariable))
                                                            : DameSonidoRegistro(nVariable);
        if (!m) return false;
        sNombre = sAncla = m->sNombre;
    } else {
        return false;
    }
    return true;
}

QString TformSalVar::Titulo() const
{
    struct {
        const char *sTipo, *sSaltos, *sFiltros;
    } static const titulos[] = {{"tab", "Saltos de tabla de ítems", "Filtros de tabla de ítems "},
                                {"vid", "Saltos de vídeos", "Filtros de vídeos"},
                                {"son", "Saltos de sonidos", "Filtros de sonidos"},
                                {"entirech", "Saltos de rechazo", ""},
                                {"entiapla", "Saltos de aplazamiento", ""},
                                {"entisalir", "Saltos de salir de entidad", ""},
                                {"entifin", "Saltos de finalizar", ""}};
    // Types in the table get a fixed title, and "var" falls through to the titles below. The empty
    // filter titles of entities are not reached from Cargar, as DatosPropietario has already
    // refused filters on an entity.
    for (const auto& t : titulos)
        if (sTipo == QLatin1String(t.sTipo)) return Tr(fFiltros ? t.sFiltros : t.sSaltos);
    if (fUnaVariable)
        return sNombre + (fFiltros ? Tr(" - Filtros de la variable") : Tr("-Saltos de la variable"));
    return Tr("Selección múltiple") + (fFiltros ? Tr(" - Filtros de las variables") : Tr("-Saltos de las variables"));
}

bool TformSalVar::Cargar()
{
    QString sAncla;
    // Must run before Titulo, which uses the sNombre filled in here.
    if (!DatosPropietario(sAncla)) return false;
    setWindowTitle(Titulo());

    // Targets: "?" for filters, the special actions, then the names after the owner.
    slDestinos.clear();
    if (fFiltros) slDestinos << QStringLiteral("?");
    for (const char* s : aEspecialesSaltos)
        if (!fFiltros || qstrcmp(s, "@CAMBIARIDIOMA@") != 0) slDestinos << QLatin1String(s);
    if (EsEntidad(sTipo)) {
        slDestinos << DameListaDestinos();
    } else {
        // An owner missing from the names gets the special actions only.
        const QStringList slNombres = DameListaDestinos();
        const qsizetype i = slNombres.indexOf(sAncla);
        // Filters start at the name right after the owner and jumps one name later. With P1, P2,
        // P3, P4 and the owner P2 at index 1, filters offer P3 and P4, jumps only P4. Past the end
        // mid gives an empty list, so the last owner is left with the special actions.
        if (i >= 0) slDestinos << slNombres.mid(i + (fFiltros ? 1 : 2));
    }
    edicion->AnadirLista(QStringLiteral("Destinos"), slDestinos);

    QList<QStringList> filas;
    // TPropietario holds either the entity or the number, so the jump functions below take both
    // kinds of owner through one argument.
    const TPropietario prop = EsEntidad(sTipo) ? TPropietario(Entidad) : TPropietario(nVariable);
    const int n = fFiltros ? NumFiltros(nVariable, sTipo) : NumSaltos(prop, sTipo);
    for (int i = 0; i < n; ++i) {
        QString sDestino, sCondicion, sDescrip;
        bool fSistema;
        int nIncidencia;
        if (fFiltros) {
            DameDestinoFiltro(nVariable, i, sTipo, sDestino);
            DameCondicionFiltro(nVariable, i, sTipo, sCondicion);
            DameDescripFiltro(nVariable, i, sTipo, sDescrip);
            fSistema = DameSistemaFiltro(nVariable, i, sTipo);
            nIncidencia = DameIncidenciaFiltro(nVariable, i, sTipo);
        } else {
            DameDestinoSalto(prop, i, sTipo, sDestino);
            DameCondicionSalto(prop, i, sTipo, sCondicion);
            DameDescripSalto(prop, i, sTipo, sDescrip);
            fSistema = DameSistemaSalto(prop, i, sTipo);
            nIncidencia = DameIncidenciaSalto(prop, i, sTipo);
        }
        // The order of these strings is the order of grid columns 1 to 5. The system mark is
        // stored as "1" or "0", and the comparisons with "1" elsewhere rely on that.
        filas.append({sDestino, CondicionDeEs(sCondicion), sDescrip, fSistema ? QStringLiteral("1") : QStringLiteral("0"),
                      QString::number(nIncidencia)});
    }
    CargarFilas(filas);
    return true;
}

bool TformSalVar::PuedeEliminar(int nTop, int nBottom)
{
    int nSistema = 0;
    // Starting at row 1 at the lowest keeps the header out of the count. One system row in the
    // range is enough to cancel the whole deletion; the other rows are not removed on their own.
    for (int r = std::max(1, nTop); r <= nBottom; ++r)
        if (grid->Cells(nColSistema, r) == QLatin1String("1")) ++nSistema;
    if (nSistema == 0) return true;
    const QString sMen = fFiltros ? Tr("Entre los filtros seleccionados hay %s filtros de sistema. Proceso cancelado.")
                                  : Tr("Entre los saltos seleccionados hay %s saltos de sistema. Proceso cancelado.");
    // replace changes the string it is called on, so it works on a copy of the constant text.
    MostrarMensajeAviso(QString(sMen).replace(QStringLiteral("%s"), QString::number(nSistema)), sTitMiss);
    return false;
}

bool TformSalVar::ComprobarFila(int r)
{
    const QString sDestino = grid->Cells(1, r);
    // An empty target is an error for a jump only; a filter row may leave it blank.
    if (!fFiltros && sDestino.isEmpty()) {
        MostrarMensajeAviso(Tr("Variable de salto erronea"), sTitMiss);
        AbrirEn(1, r);
        return false;
    }
    const QString sCondicion = grid->Cells(2, r);
    // A macro identifier is accepted as it stands, without the condition check. Other text is
    // converted with CondicionAEs first, because the check works on the form that Escribir stores.
    const bool fMacro = EsIdentificadorMacro(sCondicion);
    if (!fMacro && !EsCondicionValida(CondicionAEs(sCondicion))) {
        MostrarMensajeAviso(Tr("La condición de salto no es correcta"), sTitMiss);
        AbrirEn(2, r);
        return false;
    }
    // A filter's placeholder keeps its case.
    if (!fFiltros || !fMacro) grid->SetCells(2, r, MayusculasFueraDeComillas(sCondicion));
    const QString sDescrip = grid->Cells(3, r);
    const bool fCorreo = sDestino == sEmail;
    // All three marks must be present, in any order but in this exact case. What follows each "="
    // is not examined: "#EMAIL#=a#ASUNTO#=b" fails just because "#CUERPO#=" is absent.
    if (fCorreo && !(sDescrip.contains(QLatin1String("#EMAIL#=")) && sDescrip.contains(QLatin1String("#ASUNTO#=")) &&
                     sDescrip.contains(QLatin1String("#CUERPO#=")))) {
        MostrarMensajeInfo(Tr("Número de parámetros incorrecto en descripcion: #EMAIL#=---#ASUNTO#=---#CUERPO#=---"),
                           sTitMiss);
        return false;
    }
    // Variable references are checked in the description of every jump, but for filters only on
    // mail rows.
    if ((fCorreo || !fFiltros) && !ComprobarVariablesReferidas(sDescrip)) {
        MostrarMensajeInfo(Tr("Hay errores en las referencias a variable usadas en el mensaje."), sTitMiss);
        return false;
    }
    return true;
}

void TformSalVar::Escribir()
{
    if (!fUnaVariable) return;
    if (fFiltros) {
        TListaPropia<TFiltroQue>* l = ListaFiltros(sTipo, nVariable);
        if (!l) return;
        // The list must be empty before the rows are added, because the system mark is set by
        // position below. A missing owner returns before anything is cleared.
        l->Clear();
    } else {
        TListaPropia<TSaltoQue>* l = ListaSaltos(sTipo, nVariable, Entidad);
        if (!l) return;
        l->Clear();
    }
    const TPropietario prop = EsEntidad(sTipo) ? TPropietario(Entidad) : TPropietario(nVariable);
    for (int r = 1; r <= NumFilas(); ++r) {
        const QString sCondicion = CondicionAEs(grid->Cells(2, r));
        // A cell with no number, such as an empty one, is stored as -1.
        const int nIncidencia = Entero(grid->Cells(nColIncidencia, r), -1);
        const bool fSistema = grid->Cells(nColSistema, r) == QLatin1String("1");
        if (fFiltros) {
            NuevoFiltro(nVariable, grid->Cells(1, r), sCondicion, grid->Cells(3, r), sTipo, nIncidencia);
            // Grid rows count from 1 and entries from 0, so row 1 marks entry 0. This holds as
            // long as each row adds exactly one entry; skipping a row in this loop would shift the
            // marks of the later ones.
            PonSistemaFiltro(nVariable, r - 1, sTipo, fSistema);
        } else {
            NuevoSalto(prop, grid->Cells(1, r), sCondicion, grid->Cells(3, r), sTipo, nIncidencia, false);
            PonSistemaSalto(prop, r - 1, sTipo, fSistema);
        }
    }
}

int TformSalVar::Create(QWidget* formPadre, const TPropietariosLogica& o)
{
    return EjecutarListaLogica<TformSalVar>(formPadre, o);
}
