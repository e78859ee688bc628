// The sound's and the video's nodes of the runtime flow.
#include "checking/PiezasFlujo.h"
#include "model/TSonido.h"
#include "model/TVideo.h"

namespace {

// Works for any class with sNombre, Filtros and Saltos; only the key of the number differs. The
// lambdas hold c by reference, so every filter and jump registers its code in the caller's single
// table.
template <typename M>
void NodoMedia(M& m, json::object& Nodo, const char* sClaveNumero, int nNumero, TCodigosFlujo& c)
{
    Nodo["nom"] = AJson(m.sNombre);
    Nodo[sClaveNumero] = nNumero;
    PonPiezas(Nodo, "filtros", m.Filtros, [&c](TFiltroQue& f) { return JSONSaltoFiltro(f, c); });
    PonPiezas(Nodo, "saltos", m.Saltos, [&c](TSaltoQue& s) { return JSONSaltoFiltro(s, c); });
}

}   // namespace

void TSonido::Flujo(json::object& Nodo, TCodigosFlujo& Codigos) { NodoMedia(*this, Nodo, "numsonido", nSon, Codigos); }
void TVideo::Flujo(json::object& Nodo, TCodigosFlujo& Codigos) { NodoMedia(*this, Nodo, "numvideo", nVid, Codigos); }
