#pragma once
// Pieces of the runtime flow shared by the node writers and the study
// writer: one jump or filter, one control, one text reference with their
// compiled code; the linked fields, the code references of a field, and the
// renaming of button markups inside texts.
#include "checking/CodigosFlujo.h"
#include "common/JsonUtil.h"

#include <QString>

class TControlQue;
class TFiltroQue;
class TSaltoQue;
class TTXTRefer;
class TVariableQue;

json::object JSONSaltoFiltro(TSaltoQue& s, TCodigosFlujo& c);
json::object JSONSaltoFiltro(TFiltroQue& f, TCodigosFlujo& c);
json::object JSONControl(TControlQue& ctl, TCodigosFlujo& c);
// In save mode (c.fGuardando) a reference without language versions has its
// Referencia normalised in the model; the JSON keeps the text as it was.
json::object JSONReferencia(TTXTRefer& r, TCodigosFlujo& c);

// The "varenlazadas" array as compact JSON text, non-ASCII escaped; empty
// when no linked field is collected. Without shared lists the code text
// itself is written in place of an index.
QString JSONVarEnlazadas(TCodigosFlujo* pCodigos);

// "refcod" of a field: one object per code reference, conditions and
// expressions compiled.
json::array JSONRefCod(TVariableQue& v);

// The text with the third field of every closed button markup renamed from
// sViejo to sNuevo (exact comparison).
QString RenombraEnBotones(const QString& sViejo, const QString& sNuevo, const QString& sTexto);

// Raises gModelo.fUsaGPS when the text calls "GPS(".
void MarcaUsoGPS(const QString& sTexto);
// A line "[Aviso] -> " + text in the study's slWarnings.
void AvisoFlujo(const QString& sTexto);

// Nodo[sClave]: one piece per object of the list; absent for an empty list.
template <typename L, typename F>
void PonPiezas(json::object& Nodo, const char* sClave, const L& lista, F fPieza)
{
    if (lista.IsEmpty()) return;
    json::array& a = Nodo[sClave].emplace_array();
    a.reserve(size_t(lista.Count()));
    for (const auto& p : lista) a.push_back(fPieza(*p));
}

// {"id": nId, "trad": sTexto}, sized for its two members.
inline json::object Traduccion(int nId, const QString& sTexto, const char* sClave = "trad")
{
    json::object o(2);
    o.emplace("id", nId);
    o.emplace(sClave, AJson(sTexto));
    return o;
}

// {"id", "trad"} per holder of the list; empty texts only when fVacios.
template <typename L>
json::array JSONTraducciones(const L& lista, bool fVacios)
{
    json::array a;
    a.reserve(size_t(lista.Count()));
    for (const auto& h : lista)
        if (fVacios || !h->Texto().isEmpty()) a.push_back(Traduccion(h->nIdioma, h->Texto()));
    return a;
}
