/*
 * Finds questions, their components and fields by the numbers or names stored in them. The
 * component finders hand their list and number member to UltimoConNumero, which gets the question
 * from DamePreguntaNum, so header and footer numbers work for them too. The pointers returned
 * still belong to the study's lists.
 */
#include "editing/BusquedasNumero.h"

#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// The last component of the question's list whose own number is n.
template <typename T>
T* UltimoConNumero(int nPag, int nPregunta, TListaPropia<T> TPregunta::*pLista, int T::*pNumero, int n)
{
    const TPregunta* q = DamePreguntaNum(nPag, nPregunta);
    if (!q) return nullptr;
    const TListaPropia<T>& l = q->*pLista;
    // Walks backwards so that, when numbers repeat, the component added last wins.
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i]->*pNumero == n) return l[i];
    return nullptr;
}

}   // namespace

TPregunta* DamePreguntaNum(int nPag, int nPregunta)
{
    // A negative page decides alone and nPregunta is ignored.
    if (nPag < 0) return DameEncabezadoPie(nPag);
    // The designer names the header and footer by the question (-1, -2) of
    // the page it shows.
    if (nPregunta == -1 || nPregunta == -2) return DameEncabezadoPie(nPregunta);
    if (const TPagina* p = DamePagina(nPag))
        for (const auto& q : p->ListPreg)
            if (q->nPregunta == nPregunta) return q.get();
    return nullptr;
}

TTexto* DameTextoNum(int nPag, int nPregunta, int nTex)
{
    return UltimoConNumero(nPag, nPregunta, &TPregunta::ListText, &TTexto::nTex, nTex);
}

TImagen* DameImagenNum(int nPag, int nPregunta, int nImg)
{
    return UltimoConNumero(nPag, nPregunta, &TPregunta::ListImg, &TImagen::nImg, nImg);
}

TSonido* DameSonidoNum(int nPag, int nPregunta, int nSon)
{
    return UltimoConNumero(nPag, nPregunta, &TPregunta::ListSon, &TSonido::nSon, nSon);
}

TVideo* DameVideoNum(int nPag, int nPregunta, int nVid)
{
    return UltimoConNumero(nPag, nPregunta, &TPregunta::ListVideo, &TVideo::nVid, nVid);
}

TVariableQue* BuscaVariablePagina(int nPag, const QString& sNombre, int& nPreg)
{
    if (const TPagina* p = DamePagina(nPag))
        for (const auto& q : p->ListPreg)
            for (TVariableQue* v : q->ListVar)
                if (v->sNomVar == sNombre) {
                    // Written on a match and nowhere else, so the caller can preset a value for
                    // "not found". It takes nPreg, not the nPregunta that DamePreguntaNum searches
                    // by.
                    nPreg = q->nPreg;
                    return v;
                }
    return nullptr;
}
