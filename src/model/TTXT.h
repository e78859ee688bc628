#pragma once
// Per-language text holders: one text in one language (a TIdiomas number,
// never a list position). Owners keep a TListaPropia of holders per text role
// and read and write them with the generic operations below: the first holder
// of a language answers, a store replaces it or appends a new one.
#include "common/TIntegerList.h"

#include <QString>

#define VORLITH_HOLDER(Clase, campo)                        \
    struct Clase {                                          \
        QString campo;                                      \
        int nIdioma = 0;                                    \
        QString& Texto() { return campo; }                  \
        const QString& Texto() const { return campo; }      \
    }

VORLITH_HOLDER(TTXTTexto, sTexto);
VORLITH_HOLDER(TTXTText, sTexto);
VORLITH_HOLDER(TTXTTIPreg, sTexto);
VORLITH_HOLDER(TTXTProtocolo, sTexto);
VORLITH_HOLDER(TTXTCodigos, sNomCod);
VORLITH_HOLDER(TTXTTitulo, sTitulo);
VORLITH_HOLDER(TTXTValdef, sValDef);
VORLITH_HOLDER(TTXTControl, Mensaje);
VORLITH_HOLDER(TTXTTexExt, sTexExt);
VORLITH_HOLDER(TTXTFlash, sValor);
VORLITH_HOLDER(TTXTReferIdiomas, Referencia);

#undef VORLITH_HOLDER

// The help holder keeps the language first.
struct TAyuda {
    int nIdioma = 0;
    QString mhtml;
    QString& Texto() { return mhtml; }
    const QString& Texto() const { return mhtml; }
};

template <typename H>
using TListaTxt = TListaPropia<H>;

// 0-based position of the first holder of the language; -1 when none.
template <typename H>
int IndiceTxt(const TListaTxt<H>& l, int nIdioma)
{
    for (int i = 0; i < l.Count(); ++i)
        if (l[i]->nIdioma == nIdioma) return i;
    return -1;
}

template <typename H>
QString RetornaTxt(const TListaTxt<H>& l, int nIdioma)
{
    const int i = IndiceTxt(l, nIdioma);
    return i < 0 ? QString() : l[i]->Texto();
}

template <typename H>
void GuardaTxt(TListaTxt<H>& l, int nIdioma, const QString& sTexto)
{
    const int i = IndiceTxt(l, nIdioma);
    if (i >= 0) {
        l[i]->Texto() = sTexto;
        return;
    }
    auto h = std::make_unique<H>();
    h->Texto() = sTexto;
    h->nIdioma = nIdioma;
    l.Add(std::move(h));
}

// Frees the first holder of the language; true when there was one.
template <typename H>
bool BorraTxtIdioma(TListaTxt<H>& l, int nIdioma)
{
    const int i = IndiceTxt(l, nIdioma);
    if (i < 0) return false;
    l.Delete(i);
    return true;
}

// True when some holder has a non-empty text, whatever its language.
template <typename H>
bool HayTxt(const TListaTxt<H>& l)
{
    for (const auto& h : l)
        if (!h->Texto().isEmpty()) return true;
    return false;
}

// A default value or a reference is stored per language only when it is a
// language-dependent expression: it begins with "TEXTO(" or "CONCATENAR("
// (exact case).
bool EsValorDependienteIdioma(const QString& sTexto);

// A text reference: an expression substituted into a text at run time, either
// one language-independent expression (Referencia) or one per language.
class TTXTRefer {
public:
    TListaTxt<TTXTReferIdiomas> ilRefer;
    QString Referencia;
    QString Condicion;

    QString RetornaRefer(int nIdioma) const;
    // An empty text changes nothing.
    void GuardaRefer(int nIdioma, const QString& sTexto);
};
