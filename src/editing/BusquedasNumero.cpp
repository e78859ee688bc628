#include "editing/BusquedasNumero.h"

#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

template <typename T, typename F>
T* UltimoConNumero(const TListaPropia<T>& l, int n, F fNumero)
{
    for (int i = l.Count() - 1; i >= 0; --i)
        if (fNumero(*l[i]) == n) return l[i];
    return nullptr;
}

}   // namespace

TPregunta* DamePreguntaNum(int nPag, int nPregunta)
{
    if (nPag < 0) return DameEncabezadoPie(nPag);
    if (const TPagina* p = DamePagina(nPag))
        for (const auto& q : p->ListPreg)
            if (q->nPregunta == nPregunta) return q.get();
    return nullptr;
}

TTexto* DameTextoNum(int nPag, int nPregunta, int nTex)
{
    const TPregunta* q = DamePreguntaNum(nPag, nPregunta);
    return q ? UltimoConNumero(q->ListText, nTex, [](const TTexto& t) { return t.nTex; }) : nullptr;
}

TImagen* DameImagenNum(int nPag, int nPregunta, int nImg)
{
    const TPregunta* q = DamePreguntaNum(nPag, nPregunta);
    return q ? UltimoConNumero(q->ListImg, nImg, [](const TImagen& t) { return t.nImg; }) : nullptr;
}

TSonido* DameSonidoNum(int nPag, int nPregunta, int nSon)
{
    const TPregunta* q = DamePreguntaNum(nPag, nPregunta);
    return q ? UltimoConNumero(q->ListSon, nSon, [](const TSonido& t) { return t.nSon; }) : nullptr;
}

TVideo* DameVideoNum(int nPag, int nPregunta, int nVid)
{
    const TPregunta* q = DamePreguntaNum(nPag, nPregunta);
    return q ? UltimoConNumero(q->ListVideo, nVid, [](const TVideo& t) { return t.nVid; }) : nullptr;
}

TVariableQue* BuscaVariablePagina(int nPag, const QString& sNombre, int& nPreg)
{
    if (const TPagina* p = DamePagina(nPag))
        for (const auto& q : p->ListPreg)
            for (TVariableQue* v : q->ListVar)
                if (v->sNomVar == sNombre) {
                    nPreg = q->nPreg;
                    return v;
                }
    return nullptr;
}
