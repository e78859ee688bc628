/*
 * Owns the lists that a save or flow build fills with names found in expressions and texts, and
 * turns them into JSON. A null list means that its collection is off: the guarded adders then do
 * nothing and the JSON functions give empty arrays. The order is therefore create, collect, write
 * the JSON, release. Dependency lists live and die as one group, while button targets and GPS
 * variables are switched on separately.
 */
#include "checking/ListasColeccion.h"

#include "model/Compilacion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

TListasColeccion gListas;

namespace {

// The lists created and released as one. A new dependency list must be entered here or it stays
// null, and AnalizaDependencias dereferences several of them untested.
std::unique_ptr<QStringList>* const aDependencias[] = {
    &gListas.slCodVars,    &gListas.slTabAux,    &gListas.slTabAuxVars, &gListas.slParametros,
    &gListas.slParametrosVars, &gListas.slTablasEnlaz, &gListas.slValorAnt, &gListas.slEvalSel,
    &gListas.slAcumEti,    &gListas.slSeleccionar, &gListas.slDuplicados, &gListas.slExisteImei};

// Lets readers treat a missing list as an empty one. The reference is good only until the list is
// released or created again.
const QStringList& O(const std::unique_ptr<QStringList>& p)
{
    static const QStringList vacia;
    return p ? *p : vacia;
}

// One {"nomvar": entry} per entry of the list.
json::array NombresVar(const std::unique_ptr<QStringList>& p)
{
    json::array a;
    for (const QString& s : O(p)) a.push_back(json::object{{"nomvar", AJson(s)}});
    return a;
}

}   // namespace

void ReiniciarListasColeccion()
{
    // This also frees the button targets and linked variables, but not the GPS list, which needs
    // the call below.
    LiberaListasDependencias();
    LiberaListaVarsGPS();
    gListas.fUsaCuotas = false;
}

// Starts over: what an earlier collection left in these lists is thrown away. The button targets
// are not created here.
void CreaListasDependencias()
{
    for (auto* p : aDependencias) *p = std::make_unique<QStringList>();
    gListas.hCodVars.clear();
    CreaListaVarEnlazadas();
}

void LiberaListasDependencias()
{
    for (auto* p : aDependencias) p->reset();
    gListas.hCodVars.clear();
    LiberaListaDestinosBotones();
    LiberaListaVarEnlazadas();
}

// slCodVars stands for the whole group, since all of them are created and released in the same
// loops.
bool HayListasDependencias() { return gListas.slCodVars != nullptr; }

void CreaListaVarEnlazadas() { gListas.slVarEnlazadas = std::make_unique<QStringList>(); }
void LiberaListaVarEnlazadas() { gListas.slVarEnlazadas.reset(); }
void CreaListaDestinosBotones() { gListas.slDestinosBotones = std::make_unique<QStringList>(); }
void LiberaListaDestinosBotones() { gListas.slDestinosBotones.reset(); }
void CreaListaVarsGPS() { gListas.slVarsGPS = std::make_unique<QStringList>(); }
void LiberaListaVarsGPS() { gListas.slVarsGPS.reset(); }

// Compares with every entry, so the cost grows with the list; the first spelling and the order of
// arrival are kept.
void AnyadeUnaVez(QStringList& sl, const QString& s)
{
    for (const QString& t : sl)
        if (MismoNombre(t, s)) return;
    sl << s;
}

void AnyadeUnaVezCodVars(QStringList& sl, const QString& s)
{
    // The hash serves only the list held in gListas, recognised by its address; any other list
    // goes through the plain search.
    if (&sl != gListas.slCodVars.get()) return AnyadeUnaVez(sl, s);
    // Different sizes mean the list was changed directly, for example 3 names against 2 keys, and
    // the index is rebuilt. A change that keeps the size goes unnoticed here and needs a call to
    // IndexaCodVars.
    if (gListas.hCodVars.size() != sl.size()) IndexaCodVars();
    const QString sClave = MayusculasAscii(s);
    if (gListas.hCodVars.contains(sClave)) return;
    gListas.hCodVars.insert(sClave);
    sl << s;
}

void IndexaCodVars()
{
    gListas.hCodVars.clear();
    if (gListas.slCodVars)
        for (const QString& s : *gListas.slCodVars) gListas.hCodVars.insert(MayusculasAscii(s));
}

void AnyadeVarEnlazada(const QString& sNombre)
{
    if (gListas.slVarEnlazadas) AnyadeUnaVez(*gListas.slVarEnlazadas, sNombre);
}

void AnyadeVarGPS(const QString& sNombre)
{
    if (gListas.slVarsGPS) AnyadeUnaVez(*gListas.slVarsGPS, sNombre);
}

// Takes the third part of each button mark: "#BTN|Ir|P5#" gives P5. Does nothing unless
// CreaListaDestinosBotones was called before.
void RecogeDestinosBotones(const QString& sTexto)
{
    if (!gListas.slDestinosBotones) return;
    qsizetype i = 0;
    while ((i = sTexto.indexOf(u'#', i)) >= 0) {
        const QStringView resto = QStringView(sTexto).mid(i + 1);
        if (!resto.startsWith(u"BTN") && !resto.startsWith(u"BOTON")) {
            // Advances by one character only, so the next "#" is tried as a possible start too.
            ++i;
            continue;
        }
        const qsizetype nFin = sTexto.indexOf(u'#', i + 1);
        // A mark without its closing "#", or with fewer than three parts, ends the scan; targets
        // already found stay.
        if (nFin < 0) return;
        const QStringList sl = sTexto.mid(i + 1, nFin - i - 1).split(u'|');
        if (sl.size() < 3) return;
        AnyadeUnaVez(*gListas.slDestinosBotones, sl[2]);
        i = nFin + 1;
    }
}

json::array JSONTablasEnlaz()
{
    json::array a;
    QStringList slTablas;
    for (const QString& s : O(gListas.slTablasEnlaz)) {
        const qsizetype p = s.indexOf(u'.');
        const QString sTabla = p < 0 ? s : s.left(p);
        const QString sCampo = p < 0 ? QString() : s.mid(p + 1);
        // slTablas runs parallel to a, so a table's position in one is its position in the other.
        // "t.k", "u.x", "t.c" give t with k and c, then u with x, in order of first appearance.
        qsizetype n = slTablas.indexOf(sTabla);
        if (n < 0) {
            slTablas << sTabla;
            a.push_back(json::object{{"nomtabla", AJson(sTabla)}, {"campos", json::array()}});
            n = slTablas.size() - 1;
        }
        a[size_t(n)].as_object()["campos"].as_array().push_back(json::object{{"nom", AJson(sCampo)}});
    }
    return a;
}

namespace {

// One {"campo", "nomvar"} per entry of two parallel lists, with what fExtra
// adds for the field named.
template <typename F>
json::array CamposConDueno(const std::unique_ptr<QStringList>& pCampos, const std::unique_ptr<QStringList>& pVars, F fExtra)
{
    json::array a;
    const QStringList& slCampos = O(pCampos);
    const QStringList& slVars = O(pVars);
    for (qsizetype i = 0; i < slCampos.size(); ++i) {
        // A field beyond the end of the owners' list gets an empty name.
        const QString sVar = i < slVars.size() ? slVars[i] : QString();
        json::object o{{"campo", AJson(slCampos[i])}, {"nomvar", AJson(sVar)}};
        // fExtra receives null when there is no owner or no such variable, so each callback has to
        // test v before using it.
        fExtra(o, slCampos[i], sVar.isEmpty() ? nullptr : DameVariable(BuscaVariable(sVar)));
        a.push_back(std::move(o));
    }
    return a;
}

}   // namespace

json::array JSONTabAux()
{
    return CamposConDueno(gListas.slTabAux, gListas.slTabAuxVars, [](json::object& o, const QString&, const TVariableQue* v) {
        if (!v) return;
        o["tipovar"] = int(v->Tipo);
        o["tamcampgra"] = v->nTamCamGra;
    });
}

json::array JSONParam()
{
    return CamposConDueno(gListas.slParametros, gListas.slParametrosVars,
                          [](json::object& o, const QString& sCampo, const TVariableQue* v) {
                              if (v && !sCampo.isEmpty()) o["tamcampgra"] = v->nTamCamGra;
                          });
}

json::array JSONValorAnt() { return NombresVar(gListas.slValorAnt); }
json::array JSONEvalSel() { return NombresVar(gListas.slEvalSel); }
json::array JSONAcumEti() { return NombresVar(gListas.slAcumEti); }
json::array JSONVarsGPS() { return NombresVar(gListas.slVarsGPS); }

// Each entry is an object of its own whose key is its position as text: [{"0": …}, {"1": …}].
json::array JSONDuplicados()
{
    json::array a;
    const QStringList& sl = O(gListas.slDuplicados);
    for (qsizetype i = 0; i < sl.size(); ++i) {
        json::object o;
        o[std::to_string(i)] = AJson(sl[i]);
        a.push_back(std::move(o));
    }
    return a;
}

json::array JSONVarsNav()
{
    json::array a;
    auto anyade = [&a](const QString& sNom, TTipoVar Tipo) {
        a.push_back(json::object{{"nom", AJson(sNom)}, {"tip", int(Tipo)}});
    };
    for (const QString& sNombre : O(gListas.slDestinosBotones)) {
        // A target is first looked up as a variable; only when there is none is it tried as an
        // item table or sub-table, and unknown names are dropped.
        if (const TVariableQue* v = DameVariable(BuscaVariable(sNombre))) {
            anyade(v->sNomVar, v->Tipo);
            continue;
        }
        TTablaitems* t = nullptr;
        TSubTablaitems* s = nullptr;
        DameTablaSubTablaNom(sNombre, t, s);
        if (!t) continue;
        // When the name is the table's own, its first sub-table supplies the type; with no
        // sub-tables the type is tvNoDef.
        if (!s && t->ilSubtablas.Count() > 0) s = t->ilSubtablas[0];
        anyade(sNombre, s ? s->Tipo : tvNoDef);
        // Adds the variable of each row as well, numbered from 1: a table T1 with three texts
        // looks for T1_1, T1_2 and T1_3 and skips those that do not exist.
        for (int k = 1; k <= t->CuentaTextos(); ++k)
            if (const TVariableQue* v = DameVariable(BuscaVariable(sNombre + u'_' + QString::number(k))))
                anyade(v->sNomVar, v->Tipo);
    }
    return a;
}
