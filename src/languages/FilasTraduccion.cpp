/*
 * Turns the translatable texts of the open study into rows of a grid, and writes a translated
 * column of that grid back into the study. A static table ties a text key to the objects it needs,
 * the field with its list position and a pair of read and write accessors, so building, filling
 * and storing share one definition of a key. The builder goes from model to row, recording page,
 * question, index and similar fields; the fill and the store go back from those fields to the
 * object. Rows hold names and positions, not pointers, so they address the right texts only while
 * the study keeps the structure it had when they were built. Once the rows are stored, texts are
 * copied on to fields that repeat them, such as the row fields of item tables and fields with
 * linked codes.
 */
#include "languages/FilasTraduccion.h"

#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/IdiomaDefecto.h"
#include "editing/InstanciaModulo.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Widgets.h"
#include "editing/XMLReproductor.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

#include <QHash>
#include <optional>

namespace {

// What a row addresses: its fields read as numbers, and the objects they
// locate. The walk fills the objects directly; the fill and the store locate
// them from the fields.
struct TObjTrad {
    // In a walk over the grid nIndice can come from an earlier row, because RecorrerFilas keeps
    // the last numeric index it read.
    int nPag = 0, nPreg = 0, nIndice = 0;
    // The meaning depends on the key: the number of an item table, the name of an entity, a list
    // position, or the selector mark on a label.
    QString sExtra;
    int nPos = 0;   // the list position of the key (its field per entry)
    TEstudioQue* est = nullptr;
    TTexto* texto = nullptr;
    TTablaitems* tabla = nullptr;
    // Set only when tabla was found, so a non-null sub implies a non-null tabla; the accessors of
    // TXTCOL, DESCTI and BOTTI test sub and then use tabla.
    TSubTablaitems* sub = nullptr;
    TVarTabItems* entrada = nullptr;
    TSelIndividuos* sel = nullptr;
    TEntidad* ent = nullptr;
    // Filled only together with ent, which is the entity the module belongs to.
    TModulos* mod = nullptr;
    TVariableQue* var = nullptr;
};

// Which objects a key needs.
enum class TAmbito { Estudio, Texto, Tabla, SubTabla, EntradaValDef, Selector, Entidad, Modulo, Campo, Obs, Inci };

using TLeer = QString (*)(const TObjTrad&, int nIdioma);
using TEscribir = void (*)(const TObjTrad&, int nIdioma, const QString&);

// One key: the objects it needs, the field holding its list position, and
// its read and write accessors (a null object reads empty and writes
// nothing).
struct TClaveTrad {
    const char* sClave;
    // Besides choosing the objects to locate, the scope decides which of the two maps in Clave
    // holds the key.
    TAmbito ambito;
    int nCampoPos;   // -1: no position
    // Plain function pointers, so the accessors carry no state of their own and take what they
    // need from the object and the language index.
    TLeer Leer;
    TEscribir Escribir;
};

// Gives the accessors one way to look up a list element by position. They test the result for null
// first and index the list only after that test.
template <typename L>
auto* En(L& l, int i)
{
    return l.Dame(i);
}

// These pairs take the looked-up pointer as an argument, so the list search runs once per access
// and the null test lives in one place.
QString Refer(TTXTRefer* r, int n) { return r ? r->RetornaRefer(n) : QString(); }
void GRefer(TTXTRefer* r, int n, const QString& s)
{
    if (r) r->GuardaRefer(n, s);
}
QString Ctrl(TControlQue* c, int n) { return c ? c->RetornaControl(n) : QString(); }
void GCtrl(TControlQue* c, int n, const QString& s)
{
    if (c) c->GuardaControl(n, s);
}
QString Cod(TCodigoQue* c, int n) { return c ? c->RetornaCodigo(n) : QString(); }
void GCod(TCodigoQue* c, int n, const QString& s)
{
    if (c) c->GuardaCodigo(n, s);
}
// The widget properties are looked up by the field's name at each access instead of being kept in
// TObjTrad. The cast gives null when the object found is not a TPropsSuper, and the key then reads
// empty.
TPropsSuper* Super(const TObjTrad& o) { return o.var ? dynamic_cast<TPropsSuper*>(DameSuper(o.var->sNomVar)) : nullptr; }
TPropsRank* Rank(const TObjTrad& o) { return o.var ? DameRank(o.var->sNomVar) : nullptr; }
TPropsSlider* Slider(const TObjTrad& o) { return o.var ? DameSlider(o.var->sNomVar) : nullptr; }
TPropsRegla* Regla(const TObjTrad& o) { return o.var ? DameRegla(o.var->sNomVar) : nullptr; }
TPropsReglaCaras* Caras(const TObjTrad& o) { return o.var ? DameReglaCaras(o.var->sNomVar) : nullptr; }
// The code list hangs from a pointer that can be null, so the field and the list are both tested
// before the position is used.
TCodigoQue* CodigoVar(const TObjTrad& o) { return o.var && o.var->Codigos ? En(*o.var->Codigos, o.nPos) : nullptr; }

// The lambdas capture nothing, which is what lets them convert to TLeer and TEscribir. The
// parameter names o, n and s are part of the macro's contract, since the table entries use them
// directly.
#define LEER(expr) [](const TObjTrad& o, int n) -> QString { (void)n; return (expr); }
#define ESCRIBIR(stmt) [](const TObjTrad& o, int n, const QString& s) { (void)n; (void)s; stmt; }
// The expression is evaluated only when p is non-null, so it may dereference p. Both branches must
// be QString for the conditional to compile.
#define SI(p, expr) ((p) ? (expr) : QString())

// Part of the item-table keys write more through the special writes below.
const TClaveTrad aClaves[] = {
    {"PRO", TAmbito::Estudio, -1, LEER(o.est->RetornaProtocolo(n)), ESCRIBIR(o.est->GuardaProtocolo(n, s))},
    {"T", TAmbito::Texto, -1, LEER(SI(o.texto, o.texto->RetornaTexto(n))), ESCRIBIR(if (o.texto) o.texto->GuardaTexto(n, s))},
    {"Ref", TAmbito::Texto, nCampoExtra, LEER(o.texto ? Refer(En(o.texto->ilReferencias, o.nPos), n) : QString()),
     ESCRIBIR(if (o.texto) GRefer(En(o.texto->ilReferencias, o.nPos), n, s))},
    // Item tables
    {"TXTTI", TAmbito::Tabla, -1, LEER(SI(o.tabla, o.tabla->RetornaTextoPreg(n))), ESCRIBIR(if (o.tabla) o.tabla->GuardaTextoPreg(n, s))},
    {"TETI", TAmbito::Tabla, -1, LEER(SI(o.tabla, o.tabla->RetornaTexExt(n))), ESCRIBIR(if (o.tabla) o.tabla->GuardaTexExt(n, s))},
    {"TXTTIPIE", TAmbito::Tabla, -1, LEER(SI(o.tabla, o.tabla->RetornaTextoPie(n))), ESCRIBIR(if (o.tabla) o.tabla->GuardaTextoPie(n, s))},
    {"RefTXTTI", TAmbito::Tabla, nCampoIndice2, LEER(o.tabla ? Refer(En(o.tabla->ilReferTip, o.nPos), n) : QString()),
     ESCRIBIR(if (o.tabla) GRefer(En(o.tabla->ilReferTip, o.nPos), n, s))},
    {"RefPIETI", TAmbito::Tabla, nCampoIndice2, LEER(o.tabla ? Refer(En(o.tabla->ilReferPie, o.nPos), n) : QString()),
     ESCRIBIR(if (o.tabla) GRefer(En(o.tabla->ilReferPie, o.nPos), n, s))},
    {"TESTI", TAmbito::SubTabla, -1, LEER(SI(o.sub, o.sub->RetornaTexExt(n))), ESCRIBIR(if (o.sub) o.sub->GuardaTexExt(n, s))},
    {"TXTCOL", TAmbito::SubTabla, -1, LEER(SI(o.sub, o.sub->RetornaTexto2(n))),
     ESCRIBIR(if (o.sub) o.tabla->GuardaTexto2(o.nIndice, n, s))},
    {"DESCTI", TAmbito::SubTabla, -1, LEER(SI(o.sub, o.sub->RetornaDescrip(n))),
     ESCRIBIR(if (o.sub) o.tabla->Guardacabecera(o.nIndice, n, s))},
    {"BOTTI", TAmbito::SubTabla, -1, LEER(SI(o.sub, o.sub->RetornaTextoBotones(n))),
     ESCRIBIR(if (o.sub) o.tabla->GuardaTextoBotones(o.nIndice, n, s))},
    {"CODTI", TAmbito::SubTabla, nCampoIndice2,
     LEER(o.sub && En(o.sub->Codigos, o.nPos) ? o.sub->Codigos[o.nPos]->RetornaCodigoTI(n) : QString()),
     ESCRIBIR(if (o.sub && En(o.sub->Codigos, o.nPos)) o.sub->Codigos[o.nPos]->GuardaCodigoTI(n, s))},
    {"RefCodTI", TAmbito::SubTabla, nCampoIndice2, LEER(o.sub ? Refer(En(o.sub->ilReferTic, o.nPos), n) : QString()),
     ESCRIBIR(if (o.sub) GRefer(En(o.sub->ilReferTic, o.nPos), n, s))},
    {"TXTCtrlTI", TAmbito::SubTabla, -1, LEER(SI(o.sub, o.sub->RetornaTextoControl(n))),
     ESCRIBIR(if (o.sub) o.sub->GuardaTextoControl(n, s))},
    {"PHTI", TAmbito::SubTabla, -1, LEER(SI(o.sub, o.sub->RetornaPHolder(n))), ESCRIBIR(if (o.sub) o.sub->GuardaPHolder(n, s))},
    {"TEXTTI", TAmbito::Tabla, nCampoIndice2,
     LEER(o.tabla && En(o.tabla->ilTextos, o.nPos) ? o.tabla->ilTextos[o.nPos]->RetornaTextoTI(n) : QString()),
     ESCRIBIR(if (o.tabla && En(o.tabla->ilTextos, o.nPos)) o.tabla->ilTextos[o.nPos]->GuardaTextoTI(n, s))},
    {"TEXTTIDCHA", TAmbito::Tabla, nCampoIndice2,
     LEER(o.tabla && En(o.tabla->ilTextos, o.nPos) ? o.tabla->ilTextos[o.nPos]->RetornaDerechaTI(n) : QString()),
     ESCRIBIR(if (o.tabla && En(o.tabla->ilTextos, o.nPos)) o.tabla->ilTextos[o.nPos]->GuardaDerechaTI(n, s))},
    {"GRUPCODTI", TAmbito::Tabla, nCampoIndice2,
     LEER(o.tabla && En(o.tabla->GrupCod, o.nPos) ? o.tabla->GrupCod[o.nPos]->RetornaTitulo(n) : QString()),
     ESCRIBIR(if (o.tabla && En(o.tabla->GrupCod, o.nPos)) o.tabla->GrupCod[o.nPos]->GuardaTitulo(n, s))},
    {"RefTEXTTI", TAmbito::Tabla, nCampoIndice2, LEER(o.tabla ? Refer(En(o.tabla->ilReferTit, o.nPos), n) : QString()),
     ESCRIBIR(if (o.tabla) GRefer(En(o.tabla->ilReferTit, o.nPos), n, s))},
    {"CtrlTI", TAmbito::Tabla, nCampoIndice2, LEER(o.tabla ? Ctrl(En(o.tabla->Controles, o.nPos), n) : QString()),
     ESCRIBIR(if (o.tabla) GCtrl(En(o.tabla->Controles, o.nPos), n, s))},
    {"ValDefTI", TAmbito::EntradaValDef, nCampoIndice2,
     LEER(o.entrada && En(o.entrada->ValDefs, o.nPos) ? o.entrada->ValDefs[o.nPos]->RetornaValdef(n) : QString()),
     ESCRIBIR(if (o.entrada && En(o.entrada->ValDefs, o.nPos)) o.entrada->ValDefs[o.nPos]->GuardaValdef(n, s))},
    // Individual selector
    {"SELINPRE", TAmbito::Selector, -1, LEER(SI(o.sel, o.sel->RetornaTextoPreg(n))), ESCRIBIR(if (o.sel) o.sel->GuardaTextoPreg(n, s))},
    {"SELCABSEXO", TAmbito::Selector, -1, LEER(SI(o.sel, TSelIndividuos::RetornaTextoCabecera(o.sel->ilTextoSexo, n))),
     ESCRIBIR(if (o.sel) TSelIndividuos::GuardaTextoCabecera(o.sel->ilTextoSexo, n, s))},
    {"SELCABEDAD", TAmbito::Selector, -1, LEER(SI(o.sel, TSelIndividuos::RetornaTextoCabecera(o.sel->ilTextoEdad, n))),
     ESCRIBIR(if (o.sel) TSelIndividuos::GuardaTextoCabecera(o.sel->ilTextoEdad, n, s))},
    {"SELCABOTRA", TAmbito::Selector, -1, LEER(SI(o.sel, TSelIndividuos::RetornaTextoCabecera(o.sel->ilTextoOtra, n))),
     ESCRIBIR(if (o.sel) TSelIndividuos::GuardaTextoCabecera(o.sel->ilTextoOtra, n, s))},
    // Entities (sub-keys of "ENTIDAD"): the entity's own rows, then the module's
    {"TEXTO", TAmbito::Entidad, -1, LEER(SI(o.texto, o.texto->RetornaTexto(n))), ESCRIBIR(if (o.texto) o.texto->GuardaTexto(n, s))},
    {"BTNRECH", TAmbito::Entidad, -1, LEER(o.ent ? Cod(o.ent->btnrech.get(), n) : QString()),
     ESCRIBIR(if (o.ent) GCod(o.ent->btnrech.get(), n, s))},
    {"BTNAPLA", TAmbito::Entidad, -1, LEER(o.ent ? Cod(o.ent->btnapla.get(), n) : QString()),
     ESCRIBIR(if (o.ent) GCod(o.ent->btnapla.get(), n, s))},
    {"BTNIR", TAmbito::Entidad, -1, LEER(o.ent ? Cod(o.ent->btnir.get(), n) : QString()),
     ESCRIBIR(if (o.ent) GCod(o.ent->btnir.get(), n, s))},
    {"BTNFIN", TAmbito::Entidad, -1, LEER(o.ent ? Cod(o.ent->btnfin.get(), n) : QString()),
     ESCRIBIR(if (o.ent) GCod(o.ent->btnfin.get(), n, s))},
    {"CtrlENT", TAmbito::Entidad, nCampoIndice3, LEER(o.ent ? Ctrl(En(o.ent->Controles, o.nPos), n) : QString()),
     ESCRIBIR(if (o.ent) GCtrl(En(o.ent->Controles, o.nPos), n, s))},
    {"RefENTI", TAmbito::Entidad, nCampoIndice3, LEER(o.ent ? Refer(En(o.ent->ilRefer, o.nPos), n) : QString()),
     ESCRIBIR(if (o.ent) GRefer(En(o.ent->ilRefer, o.nPos), n, s))},
    {"TXT", TAmbito::Modulo, -1, LEER(SI(o.mod, o.mod->RetornaTextoPreg(n))), ESCRIBIR(if (o.mod) o.mod->GuardaTextoPreg(n, s))},
    {"RefTXTMOD", TAmbito::Modulo, nCampoIndice3, LEER(o.mod ? Refer(En(o.mod->ilReferPre, o.nPos), n) : QString()),
     ESCRIBIR(if (o.mod) GRefer(En(o.mod->ilReferPre, o.nPos), n, s))},
    {"RefCODMOD", TAmbito::Modulo, nCampoIndice3, LEER(o.mod ? Refer(En(o.mod->ilReferCod, o.nPos), n) : QString()),
     ESCRIBIR(if (o.mod) GRefer(En(o.mod->ilReferCod, o.nPos), n, s))},
    {"BTN", TAmbito::Modulo, -1, LEER(o.mod ? Cod(o.mod->sCod.get(), n) : QString()), ESCRIBIR(if (o.mod) GCod(o.mod->sCod.get(), n, s))},
    {"CtrlMOD", TAmbito::Modulo, nCampoIndice3, LEER(o.mod ? Ctrl(En(o.mod->Controles, o.nPos), n) : QString()),
     ESCRIBIR(if (o.mod) GCtrl(En(o.mod->Controles, o.nPos), n, s))},
    // Answer fields
    {"TE", TAmbito::Campo, -1, LEER(SI(o.var, o.var->RetornaTexExt(n))), ESCRIBIR(if (o.var) o.var->GuardaTexExt(n, s))},
    {"PH", TAmbito::Campo, -1, LEER(SI(o.var, o.var->RetornaPHolder(n))), ESCRIBIR(if (o.var) o.var->GuardaPHolder(n, s))},
    {"C", TAmbito::Campo, nCampoExtra, LEER(Cod(CodigoVar(o), n)), ESCRIBIR(GCod(CodigoVar(o), n, s))},
    {"Grupcod", TAmbito::Campo, nCampoExtra,
     LEER(o.var && En(o.var->GrupCod, o.nPos) ? o.var->GrupCod[o.nPos]->RetornaTitulo(n) : QString()),
     ESCRIBIR(if (o.var && En(o.var->GrupCod, o.nPos)) o.var->GrupCod[o.nPos]->GuardaTitulo(n, s))},
    {"RefCod", TAmbito::Campo, nCampoExtra, LEER(o.var ? Refer(En(o.var->ilRefCod, o.nPos), n) : QString()),
     ESCRIBIR(if (o.var && o.var->sVarEnlaceCod.isEmpty() && !s.trimmed().isEmpty())
                  GRefer(En(o.var->ilRefCod, o.nPos), n, s))},
    {"Ctrl", TAmbito::Campo, nCampoExtra, LEER(o.var ? Ctrl(En(o.var->Controles, o.nPos), n) : QString()),
     ESCRIBIR(if (o.var) GCtrl(En(o.var->Controles, o.nPos), n, s))},
    {"ref_controlesdevar", TAmbito::Campo, nCampoExtra, LEER(o.var ? Refer(En(o.var->ilRefControles, o.nPos), n) : QString()),
     ESCRIBIR(if (o.var) GRefer(En(o.var->ilRefControles, o.nPos), n, s))},
    {"ValDef", TAmbito::Campo, nCampoExtra,
     LEER(o.var && En(o.var->ValDefs, o.nPos) ? o.var->ValDefs[o.nPos]->RetornaValdef(n) : QString()),
     ESCRIBIR(if (o.var && En(o.var->ValDefs, o.nPos) && EsValorDependienteIdioma(s)) o.var->ValDefs[o.nPos]->GuardaValdef(n, s))},
    {"Flash", TAmbito::Campo, nCampoExtra,
     LEER(o.var && En(o.var->Flash, o.nPos) ? o.var->Flash[o.nPos]->RetornaProp(n) : QString()),
     ESCRIBIR(if (o.var && En(o.var->Flash, o.nPos)) o.var->Flash[o.nPos]->GuardaProp(n, s))},
    {"Regla", TAmbito::Campo, nCampoExtra,
     LEER(Regla(o) && En(Regla(o)->ilFlash, o.nPos) ? Regla(o)->ilFlash[o.nPos]->RetornaProp(n) : QString()),
     ESCRIBIR(if (Regla(o) && En(Regla(o)->ilFlash, o.nPos)) Regla(o)->ilFlash[o.nPos]->GuardaProp(n, s))},
    {"Regla caras", TAmbito::Campo, nCampoExtra, LEER(SI(Caras(o), Caras(o)->RetornaTexto(o.nPos, n))),
     ESCRIBIR(if (Caras(o)) Caras(o)->GuardaTexto(o.nPos, n, s))},
    {"Ranking_T", TAmbito::Campo, nCampoExtra,
     LEER(Rank(o) && En(Rank(o)->ilLineas, o.nPos) ? Rank(o)->ilLineas[o.nPos]->RetornaTexto(n) : QString()),
     ESCRIBIR(if (Rank(o) && En(Rank(o)->ilLineas, o.nPos)) Rank(o)->ilLineas[o.nPos]->GuardaTexto(n, s))},
#define RANK(k, t) {k, TAmbito::Campo, -1, LEER(SI(Rank(o), Rank(o)->RetornaTexto(t, n))), ESCRIBIR(if (Rank(o)) Rank(o)->GuardaTexto(t, n, s))}
    RANK("Ranking_L", 0), RANK("Ranking_S", 1), RANK("Ranking_N", 2), RANK("Ranking_A", 3), RANK("Ranking_C", 4),
    RANK("Ranking_NS", 5), RANK("Ranking_NC", 6),
#undef RANK
    {"Super_pe", TAmbito::Campo, nCampoExtra,
     LEER(Super(o) && En(Super(o)->ilLineas, o.nPos) ? Super(o)->ilLineas[o.nPos]->RetornaTexto(0, n) : QString()),
     ESCRIBIR(if (Super(o) && En(Super(o)->ilLineas, o.nPos)) Super(o)->ilLineas[o.nPos]->GuardaTexto(0, n, s))},
    {"Super_of", TAmbito::Campo, nCampoExtra,
     LEER(Super(o) && En(Super(o)->ilLineas, o.nPos) ? Super(o)->ilLineas[o.nPos]->RetornaTexto(1, n) : QString()),
     ESCRIBIR(if (Super(o) && En(Super(o)->ilLineas, o.nPos)) Super(o)->ilLineas[o.nPos]->GuardaTexto(1, n, s))},
#define SUPER(k, t) {k, TAmbito::Campo, -1, LEER(SI(Super(o), Super(o)->RetornaTexto(t, n))), ESCRIBIR(if (Super(o)) Super(o)->GuardaTexto(t, n, s))}
    SUPER("Super_0", 0), SUPER("Super_1", 1), SUPER("Super_2", 2), SUPER("Super_3", 3),
#undef SUPER
#define FIJO(k, t) {k, TAmbito::Campo, -1, LEER(SI(Super(o), Super(o)->RetornaTextoFijo(t, n))), ESCRIBIR(if (Super(o)) Super(o)->GuardaTextoFijo(t, n, s))}
    FIJO("Super_f0", 0), FIJO("Super_f1", 1), FIJO("Super_f2", 2), FIJO("Super_f3", 3), FIJO("Super_f4", 4),
#undef FIJO
    {"Super_p1", TAmbito::Campo, nCampoExtra,
     LEER(Super(o) && En(Super(o)->ilLinPanSuper, o.nPos) ? Super(o)->ilLinPanSuper[o.nPos]->RetornaTexto(n) : QString()),
     ESCRIBIR(if (Super(o) && En(Super(o)->ilLinPanSuper, o.nPos)) Super(o)->ilLinPanSuper[o.nPos]->GuardaTexto(n, s))},
    {"Slider_T", TAmbito::Campo, nCampoExtra,
     LEER(Slider(o) && En(Slider(o)->ilLineas, o.nPos) ? Slider(o)->ilLineas[o.nPos]->RetornaTexto(n) : QString()),
     ESCRIBIR(if (Slider(o) && En(Slider(o)->ilLineas, o.nPos)) Slider(o)->ilLineas[o.nPos]->GuardaTexto(n, s))},
#define SLIDER(k, t) {k, TAmbito::Campo, -1, LEER(SI(Slider(o), Slider(o)->RetornaTexto(t, n))), ESCRIBIR(if (Slider(o)) Slider(o)->GuardaTexto(t, n, s))}
    SLIDER("Slider_M", 0), SLIDER("Slider_Mi", 1), SLIDER("Slider_NS", 2), SLIDER("Slider_NC", 3),
#undef SLIDER
    {"txtdevar", TAmbito::Campo, nCampoExtra,
     LEER(o.var && En(o.var->ilTextDeVar, o.nPos) ? o.var->ilTextDeVar[o.nPos]->RetornaTxtDeVar(n) : QString()),
     ESCRIBIR(if (o.var && En(o.var->ilTextDeVar, o.nPos)) o.var->ilTextDeVar[o.nPos]->GuardaTxtDeVar(n, s))},
    {"ref_txtdevar", TAmbito::Campo, nCampoExtra, LEER(o.var ? Refer(En(o.var->ilRefTexDeVar, o.nPos), n) : QString()),
     ESCRIBIR(if (o.var) GRefer(En(o.var->ilRefTexDeVar, o.nPos), n, s))},
    {"Help", TAmbito::Campo, -1, LEER(SI(o.var, o.var->RetornaAyuda(n))), ESCRIBIR(if (o.var) o.var->GuardaAyuda(n, s))},
    // Observations and incidences, by their position in field 7
    {"OBS", TAmbito::Obs, nCampoPregunta, LEER(o.est && En(o.est->ListObs, o.nPos) ? o.est->ListObs[o.nPos]->RetornaTexto(n) : QString()),
     ESCRIBIR(if (o.est && En(o.est->ListObs, o.nPos)) o.est->ListObs[o.nPos]->GuardaTexto(n, s))},
    {"INCI", TAmbito::Inci, nCampoPregunta,
     LEER(o.est && En(o.est->ListInci, o.nPos) ? o.est->ListInci[o.nPos]->RetornaTexto(n) : QString()),
     ESCRIBIR(if (o.est && En(o.est->ListInci, o.nPos)) o.est->ListInci[o.nPos]->GuardaTexto(n, s))},
};

#undef LEER
#undef ESCRIBIR
#undef SI

// Entity rows put this word in the key field and their real key in nCampoClaveEnt.
const QString sClaveEntidad = QStringLiteral("ENTIDAD");
// Mark written in the extra field of labels from questions with Bloque 3. EscribirFila recognises
// it and copies those labels to the individual selector too.
const QString sSelInd = QStringLiteral("SELIND");

// Finds a key's entry, or null for an unknown key. Entity and module keys have their own map, so
// "BTN" is found only with fEntidad true and "TE" only with it false.
const TClaveTrad* Clave(const QString& sClave, bool fEntidad)
{
    // Built once, on the first call. The maps keep pointers into aClaves, which is static and
    // never changes, so they stay valid for the whole run.
    static const auto tablas = [] {
        std::pair<QHash<QString, const TClaveTrad*>, QHash<QString, const TClaveTrad*>> h;
        for (const TClaveTrad& c : aClaves) {
            const bool fEnt = c.ambito == TAmbito::Entidad || c.ambito == TAmbito::Modulo;
            (fEnt ? h.second : h.first).insert(QString::fromLatin1(c.sClave), &c);
        }
        return h;
    }();
    const auto& h = fEntidad ? tablas.second : tablas.first;
    return h.value(sClave, nullptr);
}

// Tells a cell that is not a number from one that holds zero, which a bare toInt cannot do: "0"
// gives 0, while an empty cell gives no value.
std::optional<int> Entero(const QString& s)
{
    bool f = false;
    const int n = s.toInt(&f);
    return f ? std::optional<int>(n) : std::nullopt;
}

// The first lookup serves only to learn the name; the object returned is the one registered under
// that name. Null when the question has no such variable, so callers must test it.
TVariableQue* CampoPregunta(int nPag, int nPreg, int nIndice)
{
    const TVariableQue* v = DameVariablePreg(nPag, nPreg, nIndice);
    return v ? DameVariable(BuscaVariable(v->sNomVar)) : nullptr;
}

// Walks the rows of the grid, locating each row's object from its fields;
// fn(row, key entry, object, key). Rows without a known key are skipped, but
// fnPaso still runs once per row.
template <typename F>
void RecorrerFilas(const TCeldasGrid& filas, F fn, const std::function<void()>& fnPaso)
{
    TEstudioQue* e = DameEstudio();
    // Without a study neither fn nor fnPaso is called.
    if (!e) return;
    // The index, the entity and the module outlive a single row, so the result for one row can
    // depend on the rows before it and the order of the grid matters.
    int nIndice = 0;
    TEntidad* ent = nullptr;
    TModulos* mod = nullptr;
    auto fila = [&](int r) {
        const QString& sClave = filas.Cell(nCampoClave, r);
        // Leaves only the lambda; the loop below still reports the step for this row.
        if (sClave.isEmpty()) return;
        TObjTrad o;
        o.est = e;
        o.nPag = filas.Cell(nCampoPagina, r).toInt();
        o.nPreg = filas.Cell(nCampoPregunta, r).toInt();
        // An empty or non-numeric cell keeps the previous index. Rows such as TXTTI leave the cell
        // empty, and o.nIndice then repeats the last number seen.
        if (const auto n = Entero(filas.Cell(nCampoIndice, r))) nIndice = *n;
        o.nIndice = nIndice;
        o.sExtra = filas.Cell(nCampoExtra, r);
        // For entity rows the key proper is in another field and is searched in the entity map.
        const bool fEntidad = sClave == sClaveEntidad;
        const TClaveTrad* c = Clave(fEntidad ? filas.Cell(nCampoClaveEnt, r) : sClave, fEntidad);
        if (fEntidad) {
            // Done before the test for an unknown key, so an entity row with an unknown sub-key
            // still changes the current entity and module.
            ent = DameEntidadNom(o.sExtra, e->ListEntidades);
            const int nMod = filas.Cell(nCampoIndice2, r).toInt();
            // The value -1 marks a row of the entity itself and leaves the current module as it
            // was. Other values are positions from 0, so "1" is the second module; an empty cell
            // converts to 0 and selects the first.
            if (nMod != -1) mod = ent ? ent->ListModulos.Dame(nMod) : nullptr;
        }
        if (!c) return;
        // Which cell holds the position varies with the key: "C" reads it from the extra field,
        // "CODTI" from the second index and "CtrlMOD" from the third.
        if (c->nCampoPos >= 0) o.nPos = filas.Cell(c->nCampoPos, r).toInt();
        switch (c->ambito) {
        case TAmbito::Estudio:
        case TAmbito::Obs:
        case TAmbito::Inci:
            break;
        case TAmbito::Texto:
            o.texto = DameTexto(o.nPag, o.nPreg, o.nIndice);
            break;
        case TAmbito::Tabla:
        case TAmbito::SubTabla:
        case TAmbito::EntradaValDef:
            // Item-table rows carry in the extra field the table's own number, the nTablaitems
            // that TConstructor::Tabla wrote, not its place in the list of tables.
            o.tabla = DameTablaItemsNum(o.sExtra.toInt());
            // The same index field means the sub-table's position here and the position of the
            // default-value entry in the next case.
            if (o.tabla && c->ambito == TAmbito::SubTabla) o.sub = o.tabla->ilSubtablas.Dame(o.nIndice);
            if (o.tabla && c->ambito == TAmbito::EntradaValDef) o.entrada = o.tabla->ListVarValdef.Dame(o.nIndice);
            break;
        case TAmbito::Selector:
            o.sel = e->nSelIndividuo.get();
            break;
        case TAmbito::Entidad:
            o.ent = ent;
            // An entity's text is the first label of its question, so the index is fixed at 1
            // instead of being taken from the row.
            if (c->sClave == QLatin1String("TEXTO") && ent) o.texto = DameTexto(o.nPag, o.nPreg, 1);
            break;
        case TAmbito::Modulo:
            o.ent = ent;
            // A row with module -1 does not reset mod, so it may still belong to an earlier
            // entity; testing ent keeps it from being used when the current entity was not found.
            o.mod = ent ? mod : nullptr;
            break;
        case TAmbito::Campo:
            o.var = CampoPregunta(o.nPag, o.nPreg, o.nIndice);
            break;
        }
        // For entity rows sClave is still "ENTIDAD" while c->sClave is the sub-key, so fn must
        // choose the one it means to compare.
        fn(r, *c, o, sClave);
    };
    // Row 0 is the heading.
    for (int r = 1; r < filas.RowCount(); ++r) {
        fila(r);
        // The callback may be an empty std::function, and calling one of those would throw.
        if (fnPaso) fnPaso();
    }
}

// ---- The walk ----

QString Formato2(QString s, const QString& a, const QString& b)
{
    // Fills the two "%s" in order. "Control %s de %s" with "2" and "X" finds the first at 8 and
    // becomes "Control 2 de X". A translation that lacks a placeholder simply loses that argument.
    const int i = s.indexOf(QLatin1String("%s"));
    if (i >= 0) s.replace(i, 2, a);
    // The second search starts past the inserted text, at 8 + 1 = 9 in that example, so a "%s"
    // inside the first argument is not mistaken for the second placeholder.
    const int j = s.indexOf(QLatin1String("%s"), i < 0 ? 0 : i + a.size());
    if (j >= 0) s.replace(j, 2, b);
    return s;
}

QString Num(int n) { return QString::number(n); }

// Walks the study and writes one row per text. The location, page and question are members that
// the walking methods set beforehand and Fila copies into the row, so they must be up to date
// before a row is added.
class TConstructor {
public:
    // The methods use e without testing it, so a study must be open; CargarIdiomaDefecto returns
    // before creating the object when there is none.
    TConstructor(TCeldasGrid& f, int nDef) : filas(f), nDefecto(nDef) { e = DameEstudio(); }

    TCeldasGrid& filas;
    // Language of the default column. It also decides whether some rows exist at all, because
    // descriptions, right-hand texts and help are listed only when they have text in this
    // language.
    int nDefecto;
    TEstudioQue* e;
    // Raised when a field with Metodo 5 has its own rule; CargarIdiomaDefecto passes it on to its
    // caller.
    bool fRegla = false;
    // Next row to write. It starts after the heading, so at the end it equals the number of rows
    // in use, heading included.
    int nFila = 1;
    QString sUbicacion;
    // Not always a real page and question: header and foot use -1 and -2 in both, and observations
    // and incidences store their list position in nPreg.
    int nPag = 0, nPreg = 0;

    // One row: the key's entry reads the default text from o.
    struct TCampos {
        // The calls pass brace lists that depend on this order: index, extra, second index, entity
        // key, third index. The ones left out stay empty, so {sI, sExtra} fills just the first
        // two.
        TCampos(QString a = {}, QString b = {}, QString c = {}, QString d = {}, QString f = {})
            : sIndice(std::move(a)), sExtra(std::move(b)), sIndice2(std::move(c)), sClaveEnt(std::move(d)), sIndice3(std::move(f))
        {
        }
        QString sIndice, sExtra, sIndice2, sClaveEnt, sIndice3;
    };
    // The object comes by value, so setting the study and the position here leaves the caller's
    // copy untouched and it can be reused for the following rows. Callers set only the located
    // objects and put the position in k.
    void Fila(const char* sClave, const QString& sTipo, TObjTrad o, const TCampos& k, bool fEntidad = false)
    {
        const TClaveTrad* c = Clave(QString::fromLatin1(sClave), fEntidad);
        o.est = e;
        if (c && c->nCampoPos >= 0) {
            // The position is taken from the same text that goes into the row, so the walk later
            // finds the element read here. For CODTI with {"0", "3", "2"} it is 2, the second
            // index: code 2 of sub-table 0 in table 3.
            const QString& sPos = c->nCampoPos == nCampoExtra      ? k.sExtra
                                  : c->nCampoPos == nCampoIndice2  ? k.sIndice2
                                  : c->nCampoPos == nCampoIndice3  ? k.sIndice3
                                  : c->nCampoPos == nCampoPregunta ? Num(nPreg)
                                                                   : k.sIndice;
            o.nPos = sPos.toInt();
        }
        // Doubling the grid avoids a resize for each row: with 2 rows and nFila at 2 it grows to
        // max(3, 4) = 4. The spare rows are cut off by CargarIdiomaDefecto.
        if (filas.RowCount() <= nFila) filas.SetRowCount(std::max(nFila + 1, filas.RowCount() * 2));
        QString sDef = c ? c->Leer(o, nDefecto) : QString();
        // Drops the CR LF pairs from the help text shown in the default column. A lone line feed
        // stays, and the stored text is not changed.
        if (c && !fEntidad && qstrcmp(sClave, "Help") == 0) sDef.remove(QLatin1String("\r\n"));
        filas.SetCell(nColLinea, nFila, Num(nFila));
        filas.SetCell(nColUbicacion, nFila, sUbicacion);
        filas.SetCell(nColTipo, nFila, sTipo);
        filas.SetCell(nColDefecto, nFila, sDef);
        filas.SetCell(nCampoIndice, nFila, k.sIndice);
        filas.SetCell(nCampoPagina, nFila, Num(nPag));
        filas.SetCell(nCampoPregunta, nFila, Num(nPreg));
        // The key field and nCampoClaveEnt swap roles for entity rows; RecorrerFilas undoes the
        // same swap when it reads them.
        filas.SetCell(nCampoClave, nFila, fEntidad ? sClaveEntidad : QString::fromLatin1(sClave));
        filas.SetCell(nCampoExtra, nFila, k.sExtra);
        filas.SetCell(nCampoIndice2, nFila, k.sIndice2);
        filas.SetCell(nCampoClaveEnt, nFila, fEntidad ? QString::fromLatin1(sClave) : k.sClaveEnt);
        filas.SetCell(nCampoIndice3, nFila, k.sIndice3);
        ++nFila;
    }

    // The label row carries sExtra, but its reference rows need that field for their position, so
    // they do not carry the selector mark.
    void Texto(TTexto* t, int nIndice, const QString& sExtra)
    {
        TObjTrad o;
        o.texto = t;
        Fila("T", Tr("Etiqueta"), o, {Num(nIndice), sExtra});
        // Empty references get no row, yet j still counts them and the stored position is the real
        // one. With three references and the middle one empty, the rows hold 0 and 2.
        for (int j = 0; j < t->ilReferencias.Count(); ++j)
            if (!t->ilReferencias[j]->ilRefer.IsEmpty())
                Fila("Ref", Tr("Referencia ") + Tr("Etiqueta"), o, {Num(nIndice), Num(j)});
    }

    void Protocolo()
    {
        sUbicacion = Tr("Protocolo");
        nPag = nPreg = 0;
        if (!e->ilProtocolo.IsEmpty()) Fila("PRO", Tr("Protocolo"), {}, {QStringLiteral("0")});
    }

    // The same negative number serves as page and question, so the walk can later find these
    // labels with an ordinary DameTexto call, for instance DameTexto(-1, -1, 1) for the first
    // label of the header.
    void EncabezadoPie(int nTipo)
    {
        TPregunta* q = DameEncabezadoPie(nTipo);
        if (!q) return;
        sUbicacion = nTipo == -1 ? Tr("Estilosulvane") : Tr("Pie");
        nPag = nPreg = nTipo;
        // Labels are numbered from 1, unlike the list positions used for references, codes and
        // controls.
        for (int k = 1; k <= NumTextos(nTipo, nTipo); ++k)
            if (TTexto* t = DameTexto(nTipo, nTipo, k)) Texto(t, k, QString());
    }

    // Writes the rows of one item table. All of them carry the table's number in the extra field,
    // and rows about the table as a whole leave the index empty.
    void Tabla(TTablaitems& t)
    {
        const QString sN = Num(t.nTablaitems);
        const QString sTI = Tr("Tabla Ítems ") + sN;
        TObjTrad o;
        o.tabla = &t;
        // Takes the object as a parameter because the same steps serve the table's own references
        // and, with sub set, those of a sub-table.
        auto refs = [&](const char* sClave, const TListaPropia<TTXTRefer>& l, const QString& sTipo, const QString& sIndice,
                        const TObjTrad& oo) {
            for (int j = 0; j < l.Count(); ++j)
                if (!l[j]->ilRefer.IsEmpty()) Fila(sClave, sTipo, oo, {sIndice, sN, Num(j)});
        };
        Fila("TXTTI", sTI, o, {QString(), sN});
        Fila("TETI", Tr("Texto extra ") + sTI, o, {QString(), sN});
        Fila("TXTTIPIE", sTI + Tr(" Pie"), o, {QString(), sN});
        refs("RefTXTTI", t.ilReferTip, Tr("Ref. ") + sTI, QString(), o);
        refs("RefPIETI", t.ilReferPie, Tr("Ref pie. ") + sTI, QString(), o);
        for (int s = 0; s < t.ilSubtablas.Count(); ++s) {
            TSubTablaitems& st = *t.ilSubtablas[s];
            TObjTrad os = o;
            os.sub = &st;
            // TXTCOL, DESCTI and BOTTI are written through the table with this index, so it must
            // match the sub-table's position in ilSubtablas.
            os.nIndice = s;
            const QString sS = Num(s);
            // A table with a single sub-table gets no row for the sub-table's extra text.
            if (t.ilSubtablas.Count() > 1) Fila("TESTI", Tr("Texto extra "), os, {sS, sN});
            if (st.Tipotabla >= 1 && st.Tipotabla <= 4) Fila("TXTCOL", Tr("Texto columna"), os, {sS, sN});
            // Judged by the default language, so a description that exists only in another
            // language gets no row.
            if (!st.RetornaDescrip(nDefecto).isEmpty()) Fila("DESCTI", Tr("Descripción T.I."), os, {sS, sN});
            if (!st.ilTextoBotones.IsEmpty()) Fila("BOTTI", Tr("Botones subtabla"), os, {sS, sN});
            for (int k = 0; k < t.CuentaCodigosTI(s); ++k) Fila("CODTI", Tr("Códigos Tabla Ítems ") + sN, os, {sS, sN, Num(k)});
            refs("RefCodTI", st.ilReferTic, Tr("Ref. Codigo ") + sTI, sS, os);
            if (st.Tipotabla == 2 || st.Tipotabla == 3) Fila("TXTCtrlTI", Tr("Texto Control ") + sTI, os, {sS, sN});
            if (st.Tipotabla == 4 && st.HayPHolder()) Fila("PHTI", Tr("Descriptor"), os, {sS, sN});
        }
        const QString sTexto = Tr("Texto Tabla Ítems ") + sN;
        for (int r = 0; r < t.CuentaTextos(); ++r) Fila("TEXTTI", sTexto, o, {QString(), sN, Num(r)});
        // A second pass, so that the right-hand texts follow all the left-hand ones. Both kinds of
        // row hold the same r, and only the key tells them apart.
        for (int r = 0; r < t.CuentaTextos(); ++r)
            if (!t.ilTextos[r]->RetornaDerechaTI(nDefecto).isEmpty()) Fila("TEXTTIDCHA", sTexto, o, {QString(), sN, Num(r)});
        for (int g = 0; g < NumGruposCodigosTabla(t.nTablaitems); ++g)
            Fila("GRUPCODTI", Tr("Título de grupo:") + sTexto, o, {QString(), sN, Num(g)});
        refs("RefTEXTTI", t.ilReferTit, Tr("Ref. texto ") + sTI, QString(), o);
        for (int k = 0; k < t.Controles.Count(); ++k)
            Fila("CtrlTI", Formato2(Tr("Control %s de %s"), Num(k + 1), sTI), o, {QString(), sN, Num(k)});
        // Two positions are needed here: the entry goes in the index and its default value in the
        // second index.
        for (int ev = 0; ev < t.ListVarValdef.Count(); ++ev) {
            TVarTabItems& en = *t.ListVarValdef[ev];
            TObjTrad oe = o;
            oe.entrada = &en;
            for (int v = 0; v < en.ValDefs.Count(); ++v)
                if (!en.ValDefs[v]->ilValDef.IsEmpty())
                    Fila("ValDefTI", Tr("Valor por def. ") + en.sNombre, oe, {Num(ev), sN, Num(v)});
        }
    }

    void Selector()
    {
        TSelIndividuos* sel = e->nSelIndividuo.get();
        if (!sel) return;
        TObjTrad o;
        o.sel = sel;
        const QString sTipo = Tr("Selector ind.");
        Fila("SELINPRE", sTipo, o, {});
        Fila("SELCABSEXO", sTipo, o, {});
        Fila("SELCABEDAD", sTipo, o, {});
        // The third heading is listed only when the selector has its extra column named in sOtra.
        if (!sel->sOtra.isEmpty()) Fila("SELCABOTRA", sTipo, o, {});
    }

    // The question reaches its entity through its first variable, whose sEntidad holds the name.
    // No variable or no entity of that name means no rows.
    void Entidad(TPregunta& q)
    {
        const TVariableQue* v = DameVariablePreg(nPag, nPreg, 1);
        TEntidad* ent = v ? DameEntidadNom(v->sEntidad, e->ListEntidades) : nullptr;
        if (!ent) return;
        (void)q;
        const QString& sNom = ent->nombre;
        const QString sEnt = Tr("Entidad: ") + sNom;
        TObjTrad o;
        o.ent = ent;
        // The same label the walk fetches for "TEXTO". It may be null, and the row then has an
        // empty default text.
        o.texto = DameTexto(nPag, nPreg, 1);
        // Fixes the layout of entity rows: the entity's name in the extra field, the module in the
        // second index, the element's position in the third. The final true sends the key to
        // nCampoClaveEnt.
        auto fila = [&](const char* sClave, const QString& sTipo, const TObjTrad& oo, const QString& sMod, const QString& sIdx3) {
            Fila(sClave, sTipo, oo, {QString(), sNom, sMod, QString(), sIdx3}, true);
        };
        // Tells the walk that the row belongs to the entity itself and not to a module; an empty
        // cell would be read as module 0.
        const QString sMenos1 = QStringLiteral("-1");
        fila("TEXTO", sEnt + Tr(" Texto"), o, sMenos1, QString());
        if (ent->btnrech) fila("BTNRECH", sEnt + Tr(" Rechazo"), o, sMenos1, QString());
        if (ent->btnapla) fila("BTNAPLA", sEnt + Tr(" Aplazamiento"), o, sMenos1, QString());
        if (ent->btnir) fila("BTNIR", sEnt + Tr(" Salir"), o, sMenos1, QString());
        if (ent->btnfin) fila("BTNFIN", sEnt + Tr(" Finalizar"), o, sMenos1, QString());
        for (int k = 0; k < ent->Controles.Count(); ++k)
            fila("CtrlENT", sEnt + Formato2(Tr("Control %s de %s"), Num(k + 1), sNom), o, sMenos1, Num(k));
        for (int j = 0; j < ent->ilRefer.Count(); ++j)
            if (!ent->ilRefer[j]->ilRefer.IsEmpty()) fila("RefENTI", Tr("Ref. ") + sNom + Tr("Referencia"), o, sMenos1, Num(j));
        for (int d = 0; d < ent->ListModulos.Count(); ++d) {
            TModulos& m = *ent->ListModulos[d];
            // Keeps the entity in the copy and adds the module, as module rows found by the walk
            // carry both.
            TObjTrad om = o;
            om.mod = &m;
            const QString sD = Num(d);
            const QString sMod = sEnt + Tr(" Mod:") + m.nombre;
            fila("TXT", sMod + Tr(" Texto"), om, sD, QString());
            for (int j = 0; j < m.ilReferPre.Count(); ++j)
                if (!m.ilReferPre[j]->ilRefer.IsEmpty()) fila("RefTXTMOD", Tr("Ref. ") + sNom + Tr(" Mod:") + m.nombre, om, sD, Num(j));
            for (int j = 0; j < m.ilReferCod.Count(); ++j)
                if (!m.ilReferCod[j]->ilRefer.IsEmpty()) fila("RefCODMOD", Tr("Ref. ") + sNom + Tr(" Mod:") + m.nombre, om, sD, Num(j));
            fila("BTN", sMod + Tr(" Botón"), om, sD, QString());
            for (int k = 0; k < m.Controles.Count(); ++k)
                fila("CtrlMOD", sMod + Formato2(Tr("Control %s de %s"), Num(k + 1), m.nombre), om, sD, Num(k));
        }
    }

    void Campo(int nIndice)
    {
        TVariableQue* v = CampoPregunta(nPag, nPreg, nIndice);
        // Only fields with nCuadro at -1 get rows. The final copy of linked codes in
        // AlmacenarTraduccion applies the same condition.
        if (!v || v->nCuadro != -1) return;
        const QString& var = v->sNomVar;
        const QString sI = Num(nIndice);
        const QString s0 = QStringLiteral("0");
        TObjTrad o;
        o.var = v;
        auto fila = [&](const char* sClave, const QString& sTipo, const QString& sExtra) { Fila(sClave, sTipo, o, {sI, sExtra}); };
        const int nM = v->Metodo;
        // False for methods 5 to 10 and for 15, so method 4 gets its extra text row and method 8
        // does not. The descriptor row depends on it as well.
        const bool fTexExt = !((nM >= 5 && nM <= 10) || nM == 15);
        if (fTexExt) fila("TE", Tr("Texto extra ") + var, s0);
        if (fTexExt && v->HayPHolder()) fila("PH", Tr("Descriptor") + var, s0);
        // The codes of a field linked to another are not listed, because AlmacenarTraduccion
        // copies them again from the field they come from.
        if (v->sVarEnlaceCod.isEmpty() && v->Codigos)
            for (int k = 0; k < v->Codigos->Count(); ++k) fila("C", Tr("Código ") + var, Num(k));
        for (int g = 0; g < v->GrupCod.Count(); ++g) fila("Grupcod", Tr("Título de grupo:") + var, Num(g));
        // Listed for linked fields too, but the RefCod accessor stores nothing for them, nor when
        // the text is blank.
        for (int j = 0; j < v->ilRefCod.Count(); ++j)
            if (!v->ilRefCod[j]->ilRefer.IsEmpty()) fila("RefCod", Tr("Ref. ") + Tr("Código ") + var, Num(j));
        for (int k = 0; k < v->Controles.Count(); ++k) fila("Ctrl", Formato2(Tr("Control %s de %s"), Num(k + 1), var), Num(k));
        // Unlike the code references above, these are listed even when empty.
        for (int j = 0; j < v->ilRefControles.Count(); ++j) fila("ref_controlesdevar", Tr("Ref. ") + Tr("Controles: ") + var, Num(j));
        for (int k = 0; k < v->ValDefs.Count(); ++k)
            if (!v->ValDefs[k]->ilValDef.IsEmpty()) fila("ValDef", Tr("Valor por def. ") + var, Num(k));
        for (int p = 0; p < v->Flash.Count(); ++p) {
            const QString& sP = v->Flash[p]->sPropiedad;
            // Only properties with these names become rows. Position p counts the skipped ones
            // too, since the accessor indexes the whole Flash list.
            if (sP == QLatin1String("texto_min") || sP == QLatin1String("texto_max") || sP == QLatin1String("texto_check") ||
                sP.startsWith(QLatin1String("textos")))
                fila("Flash", Tr("Flash ") + var, Num(p));
        }
        // The widget lookup is trusted only when the object found carries this field's name. It is
        // generic so that one test serves the different widget types.
        auto propio = [&](auto* w) { return w && w->sNomVar == var; };
        if (nM == 5) {
            TPropsRegla* r = DameRegla(var);
            if (propio(r)) {
                // Set as soon as the field has its own rule, even if no property yields a row.
                fRegla = true;
                for (int p = 0; p < r->ilFlash.Count(); ++p)
                    if (r->ilFlash[p]->sPropiedad.startsWith(QLatin1String("textos")) && !r->ilFlash[p]->RetornaProp(nDefecto).isEmpty())
                        fila("Regla", Tr("Regla ") + var, Num(p));
            }
        }
        // Two rows share one key and differ in position: 0 for the maximum text and 1 for the
        // minimum, passed straight to RetornaTexto and GuardaTexto.
        if (nM == 8 && propio(DameReglaCaras(var))) {
            fila("Regla caras", Tr("Texto máximo ") + var, s0);
            fila("Regla caras", Tr("Texto mínimo ") + var, QStringLiteral("1"));
        }
        if (nM == 10) {
            TPropsRank* rk = DameRank(var);
            if (propio(rk)) {
                for (int l = 0; l < rk->ilLineas.Count(); ++l) fila("Ranking_T", Tr("Texto - ") + var, Num(l));
                // A local list that hides the key table of the same name. It runs parallel to
                // aTipos, so both must keep the same order and length as the loop bound of 7.
                const char* aClaves[] = {"Ranking_L", "Ranking_S", "Ranking_N", "Ranking_A", "Ranking_C", "Ranking_NS", "Ranking_NC"};
                const QString aTipos[] = {Tr("Bot. Limpiar - "), Tr("Bot. Si - "), Tr("Bot. No - "), Tr("Aviso - "),
                                          Tr("Cuántos quedan - "), Tr("No Sabe - "), Tr("No Contesta - ")};
                for (int i = 0; i < 7; ++i) fila(aClaves[i], aTipos[i] + var, s0);
            }
        }
        if (nM == 6) {
            auto* su = dynamic_cast<TPropsSuper*>(DameSuper(var));
            if (propio(su)) {
                const QString sSu = Tr("Super.");
                // The label shows the line counted from 1 while the row stores it from 0: the
                // first line appears as 1 and is stored as 0.
                for (int l = 0; l < su->ilLineas.Count(); ++l) {
                    if (!su->ilLineas[l]->ilEtiPrec.IsEmpty())
                        fila("Super_pe", sSu + Tr(" Txt. Precio") + QStringLiteral(" - ") + Num(l + 1), Num(l));
                    if (!su->ilLineas[l]->ilEtiOfer.IsEmpty())
                        fila("Super_of", sSu + Tr(" Txt. Oferta") + QStringLiteral(" - ") + Num(l + 1), Num(l));
                }
                // Keys and captions are paired by position here and in the next two arrays, with
                // the loop bounds written by hand, so a new key needs a change in three places.
                const char* aSu[] = {"Super_0", "Super_1", "Super_2", "Super_3"};
                const QString aSuT[] = {Tr(" Compra máxima"), Tr(" Presupuesto maximo"), Tr(" Compra minima"), Tr(" Presupuesto minimo")};
                for (int i = 0; i < 4; ++i) fila(aSu[i], sSu + aSuT[i], s0);
                const char* aFi[] = {"Super_f0", "Super_f1", "Super_f2", "Super_f3", "Super_f4"};
                const QString aFiT[] = {Tr(" Compra"), Tr(" Carro"), Tr(" Devolucion"), Tr(" Añadir"), Tr(" Moneda")};
                for (int i = 0; i < 5; ++i) fila(aFi[i], sSu + aFiT[i], s0);
                for (int l = 0; l < su->ilLinPanSuper.Count(); ++l) fila("Super_p1", sSu + Tr(" Panel superior"), Num(l));
            }
        }
        if (nM == 15) {
            TPropsSlider* sl = DameSlider(var);
            if (propio(sl)) {
                const QString sSl = Tr("Slider");
                for (int l = 0; l < sl->ilLineas.Count(); ++l)
                    if (!sl->ilLineas[l]->ilTexto.IsEmpty())
                        fila("Slider_T", sSl + Tr("Texto:") + QStringLiteral(" - ") + Num(l + 1), Num(l));
                fila("Slider_M", sSl + Tr("Texto máximo"), s0);
                fila("Slider_Mi", sSl + Tr("Texto mínimo"), s0);
                // The flags are texts, and only the exact lower-case word counts as set.
                if (sl->fVbNS == QLatin1String("true")) fila("Slider_NS", sSl + Tr("No sabe"), s0);
                if (sl->fVbNC == QLatin1String("true")) fila("Slider_NC", sSl + Tr("No contesta"), s0);
            }
        }
        for (int t = 0; t < v->ilTextDeVar.Count(); ++t) fila("txtdevar", Tr("Textos auxiliares") + Tr(" de ") + var, Num(t));
        for (int j = 0; j < v->ilRefTexDeVar.Count(); ++j) fila("ref_txtdevar", Tr("Ref. ") + Tr("Textos auxiliares") + var, Num(j));
        // A field whose help is empty in the default language gets no row, so help existing only
        // in other languages cannot be edited through the grid.
        if (!v->RetornaAyuda(nDefecto).isEmpty()) fila("Help", Tr("Ayuda ") + var, s0);
    }

    // Blocks 1, 2 and 4 are handled as a whole by their own method and their components are not
    // visited. Any other block lists its components in order.
    void Pregunta(TPregunta& q)
    {
        switch (q.Bloque) {
        case 1:
            if (TTablaitems* t = DameTablaItemsNum(q.nTitems)) Tabla(*t);
            return;
        case 2:
            Selector();
            return;
        case 4:
            Entidad(q);
            return;
        default:
            break;
        }
        // Lets the store know that these labels also feed the individual selector.
        const QString sExtra = q.Bloque == 3 ? sSelInd : QString();
        for (const auto& c : q.ListCompo) {
            if (c->Tipo == TcVariable) {
                Campo(c->nIndice);
            } else if (c->Tipo == Tctexto) {
                TTexto* t = DameTexto(nPag, nPreg, c->nIndice);
                // The label must carry the number that was asked for; otherwise it is not listed.
                if (t && t->nTex == c->nIndice) Texto(t, c->nIndice, sExtra);
            }
        }
    }

    // Sets the order of the grid: protocol, header, foot, the pages with their questions, then
    // observations and incidences.
    void Construir()
    {
        Protocolo();
        EncabezadoPie(-1);
        EncabezadoPie(-2);
        const int nPaginas = NumPaginas();
        for (int p = 1; p <= nPaginas; ++p)
            for (int k = 1; k <= NumPreguntas(p); ++k) {
                TPregunta* q = DamePregunta(p, k);
                if (!q) continue;
                // Must precede Pregunta, because the methods it calls find labels and fields
                // through these members and Fila writes them into the rows.
                nPag = p;
                nPreg = k;
                sUbicacion = Tr("Página ") + Num(p) + u' ' + q->sNomPre;
                Pregunta(*q);
            }
        sUbicacion = Tr("Observaciones");
        // From here on nPreg is a list position counted from 0. The OBS and INCI keys read their
        // position from the question field, so nPreg at 3 addresses the fourth entry.
        nPag = 0;
        for (int i = 0; i < e->ListObs.Count(); ++i) {
            nPreg = i;
            Fila("OBS", Tr("Observaciones"), {}, {QStringLiteral("0")});
        }
        sUbicacion = Tr("Incidencias");
        for (int i = 0; i < e->ListInci.Count(); ++i) {
            nPreg = i;
            Fila("INCI", Tr("Incidencias"), {}, {QStringLiteral("0")});
        }
    }
};

// The generated row field of sub-table s and row r (from 0); null when not registered.
TVariableQue* CampoFila(const TTablaitems& t, const TSubTablaitems& s, int r)
{
    // Field names count rows from 1: row 0 of a sub-table whose base name is "X" is the field
    // "X_1".
    return DameVariable(BuscaVariable(NombreBase(t, s) + u'_' + QString::number(r + 1)));
}

// The special writes of the keys that do more than their setter.
void EscribirFila(const TClaveTrad& c, const TObjTrad& o, const QString& sClave, int nIdioma, const QString& s)
{
    // k is the key from the table and sClave the one in the row's key field. They differ for
    // entity rows, where sClave is "ENTIDAD".
    const QLatin1String k(c.sClave);
    if (k == QLatin1String("ValDefTI")) {
        // A value that does not depend on the language is not stored at all, neither in the
        // table's entry nor in the field that repeats it.
        if (!EsValorDependienteIdioma(s) || !o.entrada) return;
        c.Escribir(o, nIdioma, s);
        // The entry's name is also the name of an answer field, which keeps the same default value
        // at the same position.
        if (TVariableQue* v = DameVariable(BuscaVariable(o.entrada->sNombre)))
            if (TValDefQue* d = v->ValDefs.Dame(o.nPos)) d->GuardaValdef(nIdioma, s);
        // The key has already been written, so the general write below must not run for it.
        return;
    }
    c.Escribir(o, nIdioma, s);
    if (sClave == QLatin1String("T")) {
        TSelIndividuos* sel = o.est->nSelIndividuo.get();
        if (o.texto && sel && o.sExtra == sSelInd) {
            // The first label of the block goes to the selector's text 0 and the second to its
            // text 2; labels with other numbers stay only in the question.
            if (o.texto->nTex == 1) sel->GuardaTextoPreg0(nIdioma, s);
            if (o.texto->nTex == 2) sel->GuardaTextoPreg2(nIdioma, s);
        }
    } else if (k == QLatin1String("CODTI") && o.sub) {
        // Each row of the sub-table has its own field with its own code list, so the text goes to
        // the same position in all of them. With 3 rows that means fields _1, _2 and _3, skipping
        // those not registered.
        for (int r = 0; r < o.tabla->CuentaTextos(); ++r)
            if (TVariableQue* v = CampoFila(*o.tabla, *o.sub, r))
                if (TCodigoQue* cod = v->Codigos ? v->Codigos->Dame(o.nPos) : nullptr) cod->GuardaCodigo(nIdioma, s);
    } else if (k == QLatin1String("TXTCtrlTI") && o.sub && o.tabla->CuentaTextos() > 0) {
        // Only the system controls of the last row's field take this text. The test for at least
        // one row above keeps the row number from becoming -1.
        if (TVariableQue* v = CampoFila(*o.tabla, *o.sub, o.tabla->CuentaTextos() - 1))
            for (const auto& ct : v->Controles)
                if (ct->fSistema) ct->GuardaControl(nIdioma, s);
    } else if (k == QLatin1String("CtrlTI") && o.tabla) {
        // Variables of a question are numbered from 1, so the count is also the number of the last
        // one, and that one holds the table's controls.
        const int nVars = NumVariablesPreg(o.nPag, o.nPreg);
        if (TVariableQue* v = nVars > 0 ? DameVariablePreg(o.nPag, o.nPreg, nVars) : nullptr)
            if (TControlQue* ct = v->Controles.Dame(o.nPos)) ct->GuardaControl(nIdioma, s);
    }
}

QString Recortar(const QString& s, int n) { return s.size() > n ? s.left(n) : s; }

}   // namespace

QString CabeceraTraduccion() { return Tr("Traducción"); }

QString CabeceraTraduccionA(const QString& sDescripcion)
{
    // Every "%s" in the translated heading is replaced; a translation without one comes back
    // without the description.
    QString s = Tr("Traducción a %s");
    s.replace(QLatin1String("%s"), sDescripcion);
    return s;
}

bool EsClaveTraduccion(const QString& sClave)
{
    // Tells whether a word can stand in the key field of a row. Entity sub-keys cannot, so
    // "ENTIDAD" gives true and "BTNIR" false.
    return sClave == sClaveEntidad || Clave(sClave, false);
}

void CargarIdiomaDefecto(TCeldasGrid& filas, const QString& sIdioxDef, bool& fRegla)
{
    filas.Limpiar();
    // Leaves the heading and one blank row, which is also the minimum kept at the end. The walk
    // skips that row because its key is empty.
    filas.SetRowCount(2);
    // Only widens the grid, so extra columns the caller has added are kept.
    if (filas.ColCount() < nColTraduccion + 1) filas.SetColCount(nColTraduccion + 1);
    filas.SetCell(nColLinea, 0, Tr("Línea "));
    filas.SetCell(nColUbicacion, 0, Tr("Ubicación"));
    filas.SetCell(nColTipo, 0, Tr("Tipo"));
    filas.SetCell(nColDefecto, 0, Tr("Idioma por defecto: ") + sIdioxDef);
    filas.SetCell(nColTraduccion, 0, CabeceraTraduccion());
    // The headings are already in place, so without a study the grid shows them over an empty row.
    if (!DameEstudio()) return;
    TConstructor b(filas, IdiomaDefecto());
    b.Construir();
    // Cuts the spare rows left by the doubling. Three texts leave nFila at 4, which gives rows 0
    // to 3.
    filas.SetRowCount(std::max(2, b.nFila));
    filas.SetFixedRows(1);
    // The flag is only raised, never cleared, so the caller must give it a starting value.
    if (b.fRegla) fRegla = true;
}

// The rows of filas say where the texts are, and the texts go to the same row numbers in destino,
// which therefore needs matching rows.
void RellenarTraduccion(const TCeldasGrid& filas, TCeldasGrid& destino, int nCol, int nIdioma, const std::function<void()>& fnPaso)
{
    RecorrerFilas(filas, [&](int r, const TClaveTrad& c, const TObjTrad& o, const QString& sClave) {
        const QString s = c.Leer(o, nIdioma);
        // An empty help text leaves the cell as it was; for the other keys an empty text
        // overwrites it.
        if (sClave != QLatin1String("Help") || !s.isEmpty()) destino.SetCell(nCol, r, s);
    }, fnPaso);
}

void AlmacenarTraduccion(const TCeldasGrid& filas, int nIdioma, bool fRegla, const std::function<void()>& fnPaso)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    RecorrerFilas(filas, [&](int r, const TClaveTrad& c, const TObjTrad& o, const QString& sClave) {
        // The text always comes from nColTraduccion, whatever the language. Empty cells are passed
        // on too and clear the stored text, except for keys that filter what they write.
        EscribirFila(c, o, sClave, nIdioma, filas.Cell(nColTraduccion, r));
    }, fnPaso);
    // The row fields of every item table take the rows' and controls' texts.
    for (int i = 0; i < NumTablasItems(); ++i) {
        // Runs after the rows because it reads the table texts they have just stored. Each row's
        // field takes the left-hand text as its extra text in this language.
        TTablaitems* t = DameTablaItems(i);
        if (!t) continue;
        for (const auto& s : t->ilSubtablas)
            for (int r = 0; r < t->CuentaTextos(); ++r)
                if (TVariableQue* v = CampoFila(*t, *s, r)) v->GuardaTexExt(nIdioma, t->ilTextos[r]->RetornaTextoTI(nIdioma));
        // The next line needs a last sub-table and a last row to exist.
        if (t->Controles.IsEmpty() || t->ilSubtablas.IsEmpty() || t->CuentaTextos() == 0) continue;
        // The table's controls live in the field of the last row of the last sub-table, and are
        // matched to it by position.
        TVariableQue* v = CampoFila(*t, *t->ilSubtablas.Last(), t->CuentaTextos() - 1);
        if (!v) continue;
        for (int k = 0; k < t->Controles.Count(); ++k)
            if (TControlQue* ct = v->Controles.Dame(k)) ct->GuardaControl(nIdioma, t->Controles[k]->RetornaControl(nIdioma));
    }
    if (fRegla)
        for (int n = 0; n < NumVariables(); ++n)
            if (TVariableQue* v = DameVariable(n); v && v->nRegla) XMLMarcas(*v->nRegla);
    // Comes after the row writes so that linked fields copy codes already translated in their
    // source field.
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (v && !v->sVarEnlaceCod.isEmpty() && v->nCuadro == -1) {
            // The names are held by value, so they stay valid whatever the copy does to the field.
            const QString sNombre = v->sNomVar, sOrigen = v->sVarEnlaceCod;
            CopiaCodigos(sNombre, sOrigen, false);
        }
    }
    // Set whenever a store ran with a study open, even if no text is different.
    e->fModificado = true;
}

// Recomputes the extra text of the item-table row fields for every language of the study,
// replacing the plain row text that AlmacenarTraduccion puts there.
void ActualizarTexExtTablas()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (int i = 0; i < NumTablasItems(); ++i) {
        TTablaitems* t = DameTablaItems(i);
        if (!t) continue;
        for (const auto& s : t->ilSubtablas)
            for (const auto& l : e->ListIdiomas) {
                const int n = l->nIdioma;
                const QString te = t->RetornaTexExt(n), se = s->RetornaTexExt(n);
                for (int r = 0; r < t->CuentaTextos(); ++r) {
                    // Each side is cut to 254 characters before joining and the joined text to
                    // 1024, so a long row text cannot push out the prefixes, which are placed in
                    // front.
                    const QString sIzq = Recortar(t->ilTextos[r]->RetornaTextoTI(n), 254);
                    const QString sDer = Recortar(t->ilTextos[r]->RetornaDerechaTI(n), 254);
                    QString x = sIzq;
                    // The right-hand text is added only when it says something else. The prefixes
                    // go on from the inside out: table "A", sub-table "B", left "C" and right "D"
                    // give "C - D", then "B - C - D", then "A - B - C - D".
                    if (!sDer.isEmpty() && sDer != sIzq) x = sIzq + QStringLiteral(" - ") + sDer;
                    if (!se.isEmpty()) x = se + QStringLiteral(" - ") + x;
                    if (!te.isEmpty()) x = te + QStringLiteral(" - ") + x;
                    if (TVariableQue* v = CampoFila(*t, *s, r)) v->GuardaTexExt(n, Recortar(x, 1024));
                }
            }
    }
}

// Copies the texts that entities and modules hold in language L to the fields and labels of the
// questions generated from them. Fields are found by name, and those not registered are skipped.
void PropagarTextosModulos(int L)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Pairs references by position and never adds or removes any. With three in the source and two
    // in the destination, two are copied; a destination without a counterpart keeps its text.
    auto copiaRefs = [L](const TListaPropia<TTXTRefer>& origen, TListaPropia<TTXTRefer>& destino) {
        for (int i = 0; i < destino.Count(); ++i)
            if (const TTXTRefer* r = origen.Dame(i)) destino[i]->GuardaRefer(L, r->RetornaRefer(L));
    };
    auto campo = [](const QString& sNombre) { return DameVariable(BuscaVariable(sNombre)); };
    for (const auto& E : e->ListEntidades) {
        for (const auto& M : E->ListModulos) {
            TVariableQue* V = campo(M->sVari);
            // Without its field the whole module is skipped, labels included, because the page and
            // question come from the field.
            if (!V) continue;
            // The module's button text is the first code of its field.
            if (TCodigoQue* c = V->Codigos ? V->Codigos->Dame(0) : nullptr) c->GuardaCodigo(L, M->sCod->RetornaCodigo(L));
            copiaRefs(M->ilReferCod, V->ilRefCod);
            for (int k = 1; k <= NumTextos(V->nPag, V->nPreg); ++k) {
                TTexto* X = DameTexto(V->nPag, V->nPreg, k);
                // One question can hold labels of several modules, so only those marked with this
                // module's name are changed.
                if (!X || X->sModulo != M->nombre) continue;
                X->GuardaTexto(L, M->RetornaTextoPreg(L));
                copiaRefs(M->ilReferPre, X->ilReferencias);
            }
            // The controls are replaced as whole objects, not just in language L. A module without
            // controls leaves the field's own in place.
            if (!M->Controles.IsEmpty()) {
                V->Controles.Clear();
                for (const auto& C : M->Controles) CopiaControl(*C, *V);
            }
        }
        // The suffix joined to the entity's name gives the button's field: an entity "X" has
        // "XRECH", "XAPLAZ", "XIR" and "XFIN".
        const std::pair<const char*, TCodigoQue*> aBotones[] = {
            {"RECH", E->btnrech.get()}, {"APLAZ", E->btnapla.get()}, {"IR", E->btnir.get()}, {"FIN", E->btnfin.get()}};
        for (const auto& [sSufijo, btn] : aBotones) {
            if (!btn) continue;
            TVariableQue* F = campo(E->nombre + QLatin1String(sSufijo));
            if (!F) continue;
            if (TCodigoQue* c = F->Codigos ? F->Codigos->Dame(0) : nullptr) c->GuardaCodigo(L, btn->RetornaCodigo(L));
            // The references belong to the entity, so each of its button fields receives the same
            // ones.
            copiaRefs(E->ilRefer, F->ilRefCod);
        }
        // Clearing takes a pass of its own because several controls may name the same field. If
        // two controls pointed to one field and it were cleared while copying, the second would
        // wipe out the first.
        for (const auto& C : E->Controles)
            if (!C->Vari.isEmpty())
                if (TVariableQue* F = campo(C->Vari)) F->Controles.Clear();
        for (const auto& C : E->Controles)
            if (!C->Vari.isEmpty())
                if (TVariableQue* F = campo(C->Vari)) CopiaControl(*C, *F);
    }
}
