// The item table's keys of the "T" element of the runtime flow.
#include "checking/PiezasFlujo.h"
#include "common/Traduccion.h"
#include "model/Compilacion.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

namespace {

// A size text of a sub-table as an integer; 0 and a warning when it is none.
// An empty don't-know or no-answer value means "none" and is written as 0 silently.
int EnteroSubtabla(const QString& sTexto, const char* sClave, const TTablaitems& t, const TSubTablaitems& s)
{
    // "maximo" is the exception: an empty one goes on to toInt, fails there and is reported.
    if (sTexto.trimmed().isEmpty() && qstrcmp(sClave, "maximo") != 0) return 0;
    bool fOk = false;
    const int n = sTexto.trimmed().toInt(&fOk);
    // toInt also fails on decimals and on numbers beyond the int range, so "12" gives 12 while
    // "1.5" gives a warning and 0.
    if (fOk) return n;
    AvisoFlujo(Tr("El valor \"%1\" de %2 de la subtabla %3 de la tabla %4 no es un número entero; se escribe 0 en el flujo.")
                   .arg(sTexto, QLatin1String(sClave), s.sNombre, t.sNomTabla));
    return 0;
}

json::object NodoSubtabla(TSubTablaitems& s, const TTablaitems& t, TCodigosFlujo& c)
{
    json::object o;
    o["nomvar"] = AJson(s.sNombre);
    o["tipotabla"] = s.Tipotabla;
    o["ns"] = EnteroSubtabla(s.sNS, "ns", t, s);
    o["nc"] = EnteroSubtabla(s.sNC, "nc", t, s);
    // A distribution sub-table carries its "reparto" text in place of the maximum, so sMaximo is
    // not even checked for it.
    if (s.Tipotabla == nTablaReparto)
        o["reparto"] = AJson(s.sReparto);
    else
        o["maximo"] = EnteroSubtabla(s.sMaximo, "maximo", t, s);
    o["necesaria"] = s.fImprescindible ? 1 : 0;
    o["intro"] = AJson(s.sValIntro);
    // The compilation comes first in the test because sCodComp is read right after it; a condition
    // that does not compile leaves the key out.
    if (!s.sCondicion.isEmpty() && CompilaCondicion(&s, QString(), true))
        o["codcomp"] = c.DameIndiceCodComp(s.sCondicion, s.sCodComp);
    if (!s.ilTextoControl.IsEmpty()) o["txt_control"] = JSONTraducciones(s.ilTextoControl, true);
    return o;
}

json::object NodoFila(const TVariableQue& v)
{
    json::object o;
    o["nom"] = AJson(v.sNomVar);
    o["tip"] = int(v.Tipo);
    if (v.fNecesarea) o["nece"] = 1;
    if (v.fprohibidas) o["prohi"] = 1;
    o["intro"] = AJson(v.sValIntro);
    o["met"] = v.Metodo;
    // Size, lengths and valid values go out only for method 0, and a second length of 0 is left
    // out.
    if (v.Metodo == 0) {
        o["tam"] = v.nTamCamGra;
        o["ln1"] = v.nLon1;
        if (v.nLon2 != 0) o["ln2"] = v.nLon2;
        if (!v.sValores.isEmpty()) o["valp"] = AJson(v.sValores);
    }
    return o;
}

}   // namespace

void TTablaitems::Flujo(json::object& Nodo, TPregunta& Preg, TCodigosFlujo& Codigos)
{
    TCodigosFlujo& c = Codigos;
    Nodo["nom"] = AJson(sNomTabla);
    const std::pair<const char*, bool> marcas[] = {
        {"scroll", fScroll}, {"plegado", fPlegado}, {"horiz", fHoriz}, {"radbtn", fRadBtn}, {"separar", fSeparar}};
    for (const auto& [sClave, f] : marcas)
        if (f) Nodo[sClave] = 1;

    json::array subtablas;
    // Only distribution and ranking sub-tables get a node; with neither kind the key is missing
    // altogether.
    for (const auto& s : ilSubtablas)
        if (s->Tipotabla == nTablaReparto || s->Tipotabla == nTablaRanking) subtablas.push_back(NodoSubtabla(*s, *this, c));
    if (!subtablas.empty()) Nodo["subtablas"] = std::move(subtablas);

    PonPiezas(Nodo, "filtros", Filtros, [&c](TFiltroQue& f) { return JSONSaltoFiltro(f, c); });
    PonPiezas(Nodo, "saltos", Saltos, [&c](TSaltoQue& s) { return JSONSaltoFiltro(s, c); });
    PonPiezas(Nodo, "controles", Controles, [&c](TControlQue& ctl) { return JSONControl(ctl, c); });
    PonPiezas(Nodo, "refcontrolesvar", ilRefControles, [&c](TTXTRefer& r) { return JSONReferencia(r, c); });

    // Unlike "subtablas", this key exists even with no rows. vars refers into Nodo, so all rows
    // are pushed before another key is added, which could move the object's storage.
    json::array& vars = Nodo["vars"].emplace_array();
    const TVariableQue* pUltima = nullptr;
    for (const auto& comp : Preg.ListCompo) {
        if (comp->Tipo != TcVariable) continue;
        // nIndice counts from 1, so 1 means ListVar[0]. An index outside the list gives null and
        // the component is skipped. Rows follow the order of ListCompo, which need not be that of
        // ListVar.
        const TVariableQue* v = Preg.ListVar.IsEmpty() || comp->nIndice < 1 || comp->nIndice > Preg.ListVar.Count()
                                    ? nullptr
                                    : Preg.ListVar[comp->nIndice - 1];
        if (!v) continue;
        vars.push_back(NodoFila(*v));
        pUltima = v;
    }

    json::array txtext;
    for (const auto& h : ilTexExt) {
        if (h->sTexExt.isEmpty()) continue;
        QString sTrad = h->sTexExt;
        // With several sub-tables the texts of all of them are appended, not just of those that
        // got a node: "Marcas" with "Uso" and "Compra" becomes "Marcas [Uso] [Compra]".
        if (ilSubtablas.Count() > 1)
            for (const auto& s : ilSubtablas) sTrad += QStringLiteral(" [") + s->RetornaTexExt(h->nIdioma) + u']';
        txtext.push_back(Traduccion(h->nIdioma, sTrad));
    }
    if (!txtext.empty()) Nodo["txtext"] = std::move(txtext);

    // The group and flow values come from the first variable of ListVar, while "ent" comes from
    // the last row written above. Without variables "grupo" and "flujo" are 0 and the other two
    // keys are absent.
    const TVariableQue* pPrimera = Preg.ListVar.IsEmpty() ? nullptr : Preg.ListVar[0];
    Nodo["grupo"] = pPrimera && pPrimera->ngrupo > 0 ? pPrimera->ngrupo : 0;
    Nodo["flujo"] = pPrimera && pPrimera->nFlujo > 0 ? pPrimera->nFlujo : 0;
    if (pPrimera && pPrimera->nDefCodFlujo >= 0) Nodo["defflujo"] = pPrimera->nDefCodFlujo;
    if (pUltima && pUltima->nEnt != -1) Nodo["ent"] = pUltima->nEnt;
}
