// The logic blocks of an answer field's node: "saltos", "filtros",
// "controles", "reftabs" and "valdefs", both sides.
#include "persistence/BloquesVariable.h"
#include "persistence/VariableDemanda.h"

#include "checking/ListasColeccion.h"
#include "common/Globales.h"
#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "editing/TablasAux.h"
#include "persistence/BloquesVariableComun.h"
#include "model/Compilacion.h"
#include "persistence/CondicionSQL.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <type_traits>

namespace {

// Stands in for an empty "nomvar" when a jump or filter is loaded. CargaDestinos puts it in
// sNomVar, so the next save writes "@FINALIZAR@" out explicitly instead of the empty text.
const QString sFinalizar = QStringLiteral("@FINALIZAR@");
// A jump or filter with this target also has its description analysed for dependencies, not just
// its condition.
const QString sEmail = QStringLiteral("@EMAIL@");

// Takes the zero-based list index and shows it one-based: item 0 of field P1 is reported as 1 of
// P1. The reader passes the list's count before adding the item, which is the same index, so load
// and save name an item alike.
QString Ctx(const char* sPlantilla, int i, const TVariableQue& v)
{
    return ContextoBloque(sPlantilla, QString::number(i + 1), v.sNomVar);
}

// Walks the study's incident list and answers false when no study is open. GuardaDestinos relies
// on it to leave out "inc" when the number has no entry in that list.
bool ExisteIncidencia(int n)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& inc : e->ListInci)
            if (inc->nInci == n) return true;
    return false;
}

// Jumps and filters; only jumps analyse the text of "@CAMBIARIDIOMA@".
template <class L, typename T>
void GuardaDestinos(L& a, TVariableQue& v, TListaPropia<T>& l, const char* sCtx, bool fSalto, bool fEsMacro)
{
    for (int i = 0; i < l.Count(); ++i) {
        T& s = *l[i];
        // auto&& binds both to a reference and to an object returned by value, whose life it then
        // extends to the end of the turn. The template needs this because it serves json::object
        // and TObjetoTexto alike.
        auto&& o = NuevoObjeto(a);
        PonTexto(o, "nomvar", s.sNomVar);
        PonTexto(o, "cnd", s.sCondicion);
        if (!s.sDescrip.isEmpty()) PonTexto(o, "des", s.sDescrip);
        if (s.fSistema) o["sis"] = 1;
        // -1 means that no incident is attached. With nIncidencia 7 and no incident 7 in the
        // study, "inc" is not written, and a later load leaves the member at its initial value.
        if (s.nIncidencia != -1 && ExisteIncidencia(s.nIncidencia)) o["inc"] = s.nIncidencia;
        // Complement of fSistema: a system entry gets 0 and an ordinary one 1. CargaDestinos does
        // not read it back, so "sis" alone restores the flag.
        o["guiones"] = s.fSistema ? 0 : 1;
        const bool fAnalizaDes = s.sNomVar == sEmail || (fSalto && s.sNomVar == QLatin1String("@CAMBIARIDIOMA@"));
        if (HayListasDependencias() && fAnalizaDes) AnalizaDependencias(s.sDescrip, v.sNomVar);
        // The order inside the condition matters: the compiled text is in s.sCodComp only after
        // CompilaCondicion has succeeded. For a macro the test stops first, so nothing is compiled
        // and no "codcomp" is written.
        if (!fEsMacro && CompilaCondicion(&s, Ctx(sCtx, i, v), true)) PonTexto(o, "codcomp", s.sCodComp);
        if (HayListasDependencias() && !fEsMacro) AnalizaDependencias(s.sCondicion, v.sNomVar);
    }
}

template <class L> void GuardaControles(L& a, TVariableQue& v, bool fEsMacro)
{
    // Holds the mst of control 0 once its condition compiles, and later controls are compiled
    // against it. If control 0 has no condition or fails to compile, it stays empty and the others
    // get a null reference. Control 1 never takes over that role, because the assignment is tied
    // to index 0.
    QByteArray mstRef;
    for (int i = 0; i < v.Controles.Count(); ++i) {
        TControlQue& c = *v.Controles[i];
        auto&& o = NuevoObjeto(a);
        PonTexto(o, "cnd", c.sCondicion);
        o["acc"] = c.Accion;
        if (c.fSistema) o["sis"] = 1;
        PonTextosBloque(o, "mens", c.ilTxtControl, true);
        // Message texts are analysed only for the e-mail action; the messages of other actions are
        // written but add no dependencies. Empty messages are skipped.
        if (HayListasDependencias() && c.Accion == nAccionEmail)
            for (const auto& m : c.ilTxtControl)
                if (!m->Mensaje.isEmpty()) AnalizaDependencias(m->Mensaje, v.sNomVar);
        if (!c.sCondicion.isEmpty()) {
            if (!fEsMacro) {
                const QByteArray* pRef = i > 0 && !mstRef.isEmpty() ? &mstRef : nullptr;
                if (CompilaCondicion(&c, Ctx("Control %s de %s", i, v), true, pRef)) {
                    PonTexto(o, "codcomp", c.sCodComp);
                    if (i == 0) mstRef = c.mst;
                }
            }
            if (HayListasDependencias() && !fEsMacro) AnalizaDependencias(c.sCondicion, v.sNomVar);
        }
    }
}

// Adds "table.field" once to the list of linked tables: table T and field A give "T.A". An empty
// field or a list that is not being collected is ignored, so callers can pass an optional order
// field without testing it.
void AnyadeCampoTabla(const QString& sTabla, const QString& sCampo)
{
    if (gListas.slTablasEnlaz && !sCampo.isEmpty()) AnyadeUnaVez(*gListas.slTablasEnlaz, sTabla + u'.' + sCampo);
}

template <class L> void GuardaRefTabs(L& a, TVariableQue& v, bool fEsMacro)
{
    for (int i = 0; i < v.RefTabs.Count(); ++i) {
        TRefTabQue& r = *v.RefTabs[i];
        const QString sCtx = Ctx("Referencia %s de %s :", i, v);
        auto&& o = NuevoObjeto(a);
        PonTexto(o, "campmos", r.sCampoMostrar);
        PonTexto(o, "campvis", r.sCamposAVisualizar);
        PonTexto(o, "tabla", r.sTabla);
        PonTexto(o, "campord", r.sOrden);
        if (!r.sCondicion.isEmpty()) {
            PonTexto(o, "cnd", r.sCondicion);
            if (!fEsMacro && CompilaCondicion(&r, sCtx, true)) PonTexto(o, "codcomp", r.sCodComp);
        }
        // propio lives as long as w, to the end of the turn. A tree that the call places in it is
        // therefore still alive when CamposWhereSQL walks it further down.
        json::value propio;
        const json::value* w = nullptr;
        if (!r.sCondicionSQL.isEmpty()) {
            PonTexto(o, "cndsql", r.sCondicionSQL);
            QString sError;
            const QByteArray* pTexto = nullptr;
            // Only the text writer asks for the tree's ready text; for json::object pTexto stays
            // null. decltype(o) is a reference type here, so without std::decay_t the comparison
            // would be false for both writers.
            constexpr bool fTexto = std::is_same_v<std::decay_t<decltype(o)>, TObjetoTexto>;
            w = ArbolWhereSQLGuardado(r.sCondicionSQL, propio, sError, fTexto ? &pTexto : nullptr);
            // When no tree can be made, "cndsql" is already written and stays; just "where" is
            // missing, and the error line carries the SQL text with the reason in brackets.
            if (w)
                PonValorTexto(o, "where", *w, pTexto);
            else
                LineaError(sCtx, r.sCondicionSQL + QStringLiteral(" (") + sError + u')');
        }
        // Unlike the condition's compilation, this collection also runs for macros.
        if (HayListasDependencias()) {
            // A list such as "A;B" on table T adds T.A and T.B, then the shown field and the order
            // field. With "*" the columns come from the table's definition, and an unknown table
            // adds none. Fields named in the SQL condition are added in both cases.
            if (r.sCamposAVisualizar != QLatin1String("*")) {
                for (const QString& s : DivideDelimitado(r.sCamposAVisualizar, u';', false)) AnyadeCampoTabla(r.sTabla, s);
                AnyadeCampoTabla(r.sTabla, r.sCampoMostrar);
                AnyadeCampoTabla(r.sTabla, r.sOrden);
            } else if (const TTablaXML* t = DameTablaXMLNom(r.sTabla)) {
                for (const QString& s : t->slCampos) AnyadeCampoTabla(r.sTabla, s);
            }
            if (w && w->is_array())
                for (const QString& s : CamposWhereSQL(w->get_array())) AnyadeCampoTabla(r.sTabla, s);
        }
    }
}

// Shared by save and load, so that a default value has the same name in the error list whichever
// side reports it.
QString CtxValDef(int i, const TVariableQue& v) { return Ctx("Valor por defecto %s de %s ", i, v); }

// The lines of the study languages whose default value is empty.
void FaltaTraduccion(const TValDefQue& d, const QString& sCtx)
{
    // Adds one error line for each study language without text, and nothing at all when no study
    // is open.
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& idi : e->ListIdiomas)
            if (d.RetornaValdef(idi->nIdioma).isEmpty())
                LineaError(sCtx, ContextoBloque(" Falta traduccion en %s", idi->sDescripcion));
}

// Dependencies and GPS of one default-value text while the save collects.
void RecogeValDef(int i, const QString& s, TVariableQue& v, bool fEsMacro)
{
    // Leaves before the GPS test too, so this function raises the GPS flag only during a save that
    // collects lists.
    if (!HayListasDependencias()) return;
    if (gComun.fLogActivo) LogEstudio(QStringLiteral("              Antes de esp. valdef ") + QString::number(i));
    if (!fEsMacro) AnalizaDependencias(s, v.sNomVar);
    // Applies to macros as well; only the dependency analysis above is skipped for them.
    if (UsaGPS(s)) {
        gModelo.fUsaGPS = true;
        AnyadeVarGPS(v.sNomVar);
    }
    if (gComun.fLogActivo) LogEstudio(QStringLiteral("              despues de esp. valdef ") + QString::number(i));
}

template <class L> void GuardaValDefs(L& a, TVariableQue& v, bool fEsMacro)
{
    // Two separate references, one for conditions and one for expressions, both taken from default
    // value 0. Either stays empty if that item has nothing that compiles, and the later items are
    // then compiled without a reference.
    QByteArray mstCnd, mstXpr;
    for (int i = 0; i < v.ValDefs.Count(); ++i) {
        TValDefQue& d = *v.ValDefs[i];
        const QString sCtx = CtxValDef(i, v);
        auto&& o = NuevoObjeto(a);
        if (!d.sCondicion.isEmpty()) {
            PonTexto(o, "cnd", d.sCondicion);
            // The condition is compiled in a temporary, so saving leaves the compiled members of d
            // itself as they were.
            TExpComp cond;
            cond.sCondicion = d.sCondicion;
            const QByteArray* pRef = i > 0 && !mstCnd.isEmpty() ? &mstCnd : nullptr;
            if (!fEsMacro && CompilaCondicion(&cond, sCtx, true, pRef)) {
                PonTexto(o, "codcomp", cond.sCodComp);
                if (i == 0) mstCnd = cond.mst;
            }
        }
        // A default value has one of two shapes: a single expression under "xpr", or one entry per
        // language under "refer". The same collection and checks run on the single text or on each
        // language text that is not empty.
        if (d.ilValDef.IsEmpty()) {
            RecogeValDef(i, d.sValDef, v, fEsMacro);
            PonTexto(o, "xpr", d.sValDef);
            LineasError(sCtx, ProblemasExpresion(d.sValDef, &v));
        } else {
            {
                // The extra braces end the life of refer before o receives any further member.
                // Additions to o belong after them.
                auto&& refer = AbreLista(o, "refer");
                for (const auto& e : d.ilValDef) {
                    if (e->sValDef.isEmpty()) continue;
                    auto&& t = NuevoObjeto(refer);
                    t["id"] = e->nIdioma;
                    PonTexto(t, "trad", e->sValDef);
                    RecogeValDef(i, e->sValDef, v, fEsMacro);
                    LineasError(sCtx, ProblemasExpresion(e->sValDef, &v));
                }
            }
            const TEstudioQue* est = DameEstudio();
            // Compares counts only: the languages are walked when the list is longer or shorter
            // than the study's language list.
            if (est && est->ListIdiomas.Count() != d.ilValDef.Count()) FaltaTraduccion(d, sCtx);
        }
        QString sCodigo;
        // Item 0 is compiled without a reference and its result becomes the reference for the
        // rest. If it gives none, later items also take this branch, but the test on i keeps them
        // from becoming the reference.
        if (i == 0 || mstXpr.isEmpty()) {
            const std::optional<QByteArray> m = CompilaExpReferencia(d.sValDef, nullptr, sCodigo);
            if (i == 0 && m) mstXpr = *m;
        } else {
            CompilaExpReferencia(d.sValDef, &mstXpr, sCodigo);
        }
        if (!sCodigo.isEmpty()) PonTexto(o, "xpr_codcomp", sCodigo);
        if (gComun.fLogActivo) LogEstudio(QStringLiteral("            Añade valdef ") + QString::number(i));
    }
}

}   // namespace

// A key is created only when its list has items, so a missing key stands for an empty list, which
// CargarBloquesLogica accepts. The test must come before AbreLista, or empty arrays would be
// stored.
template <class N> void GuardarBloquesLogica(TVariableQue& v, N& Nodo, bool fEsMacro)
{
    if (!v.Saltos.IsEmpty()) {
        LogBloqueVar("Guarda saltos ");
        auto&& a = AbreLista(Nodo, "saltos");
        GuardaDestinos(a, v, v.Saltos, "Salto %s de %s", true, fEsMacro);
    }
    if (!v.Filtros.IsEmpty()) {
        LogBloqueVar("Guarda filtros ");
        auto&& a = AbreLista(Nodo, "filtros");
        GuardaDestinos(a, v, v.Filtros, "Filtro %s de %s", false, fEsMacro);
    }
    if (!v.Controles.IsEmpty()) {
        LogBloqueVar("Guarda controles ");
        auto&& a = AbreLista(Nodo, "controles");
        GuardaControles(a, v, fEsMacro);
    }
    if (!v.RefTabs.IsEmpty()) {
        LogBloqueVar("Guarda reftabs ");
        auto&& a = AbreLista(Nodo, "reftabs");
        GuardaRefTabs(a, v, fEsMacro);
    }
    if (!v.ValDefs.IsEmpty()) {
        LogBloqueVar("Guarda valdef ");
        auto&& a = AbreLista(Nodo, "valdefs");
        GuardaValDefs(a, v, fEsMacro);
    }
}

// The template is defined in this .cpp, so each node type that callers use needs its own
// instantiation here, or linking fails.
template void GuardarBloquesLogica(TVariableQue&, json::object&, bool);
template void GuardarBloquesLogica(TVariableQue&, TObjetoTexto&, bool);

namespace {

// Shared by jumps and filters, and appends to l. Entries that are not objects are skipped without
// using up a number: the object after a skipped entry is still numbered from l.Count().
template <typename T, class A>
void CargaDestinos(TVariableQue& v, const A& a, TListaPropia<T>& l, const char* sCtx, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        auto s = std::make_unique<T>();
        s->sNomVar = JLeeTexto(o, "nomvar");
        if (s->sNomVar.isEmpty()) s->sNomVar = sFinalizar;
        s->sCondicion = JLeeTexto(o, "cnd");
        if (JTiene(o, "des")) s->sDescrip = JLeeTexto(o, "des");
        // The presence of the key is what counts, not its value, since the writer adds "sis" only
        // when the flag is set.
        s->fSistema = JTiene(o, "sis");
        if (JTiene(o, "inc")) s->nIncidencia = int(JLeeEntero(o, "inc"));
        // Must run before the move below, which leaves s null. The item is added whether or not
        // its condition compiles.
        if (fComprobar) CompilaCondicion(s.get(), Ctx(sCtx, l.Count(), v), false);
        l.Add(std::move(s));
    }
}

template <class A> void CargaControles(TVariableQue& v, const A& a, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        auto c = std::make_unique<TControlQue>();
        c->sCondicion = JLeeTexto(o, "cnd");
        c->Accion = int(JLeeEntero(o, "acc"));
        c->fSistema = JTiene(o, "sis");
        // The lambda uses the plain pointer while c still owns the control. The object keeps its
        // address, and the move into the list comes after the texts have been read.
        TControlQue* pc = c.get();
        LeeTextosBloque(o, "mens", [pc](int n, const QString& s) { pc->GuardaControl(n, s); });
        if (fComprobar) CompilaCondicion(c.get(), Ctx("Control %s de %s", v.Controles.Count(), v), false);
        v.Controles.Add(std::move(c));
    }
}

// Takes only the source texts. "codcomp" and "where" are not read, because GuardaRefTabs makes
// them again from the condition and the SQL text at each save.
template <class A> void CargaRefTabs(TVariableQue& v, const A& a, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        auto r = std::make_unique<TRefTabQue>();
        r->sCampoMostrar = JLeeTexto(o, "campmos");
        r->sCamposAVisualizar = JLeeTexto(o, "campvis");
        r->sTabla = JLeeTexto(o, "tabla");
        r->sOrden = JLeeTexto(o, "campord");
        if (JTiene(o, "cnd")) r->sCondicion = JLeeTexto(o, "cnd");
        if (JTiene(o, "cndsql")) r->sCondicionSQL = JLeeTexto(o, "cndsql");
        if (fComprobar) CompilaCondicion(r.get(), Ctx("Referencia %s de %s :", v.RefTabs.Count(), v), false);
        v.RefTabs.Add(std::move(r));
    }
}

// Takes a copy because replace edits in place. "GPS(LONG_DIR)" becomes "GPS(LONG_GRADOSDEC)". The
// searched names include the closing bracket, so a text already migrated does not match and a
// second pass changes nothing.
QString MigraGPS(QString s)
{
    static const char* const aLat[] = {"GPS(LAT_GRADOS)", "GPS(LAT_MINUTOS)", "GPS(LAT_SEGUNDOS)", "GPS(LAT_DIR)"};
    static const char* const aLong[] = {"GPS(LONG_GRADOS)", "GPS(LONG_MINUTOS)", "GPS(LONG_SEGUNDOS)", "GPS(LONG_DIR)"};
    for (const char* p : aLat) s.replace(QLatin1String(p), QLatin1String("GPS(LAT_GRADOSDEC)"));
    for (const char* p : aLong) s.replace(QLatin1String(p), QLatin1String("GPS(LONG_GRADOSDEC)"));
    return s;
}

template <class A> void CargaValDefs(TVariableQue& v, const A& a, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        // Must be built before the item is added, while Count() is still this item's zero-based
        // index.
        const QString sCtx = CtxValDef(v.ValDefs.Count(), v);
        auto d = std::make_unique<TValDefQue>();
        if (JTiene(o, "cnd")) {
            d->sCondicion = JLeeTexto(o, "cnd");
            if (fComprobar) CompilaCondicion(d.get(), sCtx, false);
        }
        TValDefQue* pd = d.get();
        // A text read with checking is migrated, stored again and checked.
        auto guarda = [&](int nIdioma, const QString& sTexto) {
            // The text is stored as read first, so a load without checking keeps old GPS names.
            // With checking, the migrated text is stored over it under the same language, and that
            // text is the one checked.
            pd->GuardaValdef(nIdioma, sTexto);
            if (!fComprobar) return;
            QString s = MigraGPS(sTexto);
            pd->GuardaValdef(nIdioma, s);
            LineasError(sCtx, ProblemasExpresion(s, &v));
        };
        // -1 is the language number used for the single expression that belongs to no language.
        if (JTiene(o, "xpr")) guarda(-1, JLeeTexto(o, "xpr"));
        LeeTextosBloque(o, "refer", guarda);
        if (fComprobar) FaltaTraduccion(*d, sCtx);
        v.ValDefs.Add(std::move(d));
    }
}

}   // namespace

// Each loader appends to its list and clears nothing, so v should arrive with these lists empty;
// loading twice into the same field would double them. A block that JArray does not find is
// skipped.
template <class N> void CargarBloquesLogica(TVariableQue& v, const N& Nodo, bool fComprobar)
{
    if (const auto* a = JArray(Nodo, "saltos")) CargaDestinos(v, *a, v.Saltos, "Salto %s de %s", fComprobar);
    if (const auto* a = JArray(Nodo, "filtros")) CargaDestinos(v, *a, v.Filtros, "Filtro %s de %s", fComprobar);
    if (const auto* a = JArray(Nodo, "controles")) CargaControles(v, *a, fComprobar);
    if (const auto* a = JArray(Nodo, "reftabs")) CargaRefTabs(v, *a, fComprobar);
    if (const auto* a = JArray(Nodo, "valdefs")) CargaValDefs(v, *a, fComprobar);
}

// The reader is instantiated for the parsed document object and for the On-Demand value, so both
// roads run the same code and give the same messages.
template void CargarBloquesLogica(TVariableQue&, const json::object&, bool);
template void CargarBloquesLogica(TVariableQue&, const TValorDemanda&, bool);
