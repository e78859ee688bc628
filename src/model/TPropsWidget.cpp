/*
 * Turns a selector number into one of an object's per-language lists, then writes or reads the
 * text there. Classes with several lists keep a table of member pointers, and writer and reader
 * share that table through ListaTexto or ListaTextoFijo, so the two cannot disagree. Classes with
 * just two lists choose with a plain test instead, which has no invalid selector. Player
 * properties choose between a language lookup and a single value by their name.
 */
#include "model/TPropsWidget.h"

namespace {

// Store and read through a selector; a null list changes nothing and reads empty.
void GuardaEn(TListaTxt<TTXTText>* l, int nIdioma, const QString& sTexto)
{
    if (l) GuardaTxt(*l, nIdioma, sTexto);
}

QString RetornaDe(const TListaTxt<TTXTText>* l, int nIdioma) { return l ? RetornaTxt(*l, nIdioma) : QString(); }

using TListaTextos = TListaTxt<TTXTText>;

// The list of selector nTipo among the members given; null outside them.
template <class T, size_t N>
TListaTextos* Selecciona(T& obj, TListaTextos T::* const (&a)[N], int nTipo)
{
    // N comes from the table, so a longer table widens the range by itself. With four entries, 3
    // gives the last list, and 4 or -1 gives null.
    return nTipo >= 0 && nTipo < int(N) ? &(obj.*a[nTipo]) : nullptr;
}

}   // namespace

QString TPropsFlash::RetornaProp(int nIdioma) const
{
    // First() below needs at least one value.
    if (ilValores.IsEmpty()) return QString();
    // The prefix test takes "textos0" and "textos12" but not "texto_min", whose sixth character is
    // an underscore; hence the three exact names.
    const bool fPorIdioma = sPropiedad == QLatin1String("texto_min") || sPropiedad == QLatin1String("texto_max") ||
                            sPropiedad == QLatin1String("texto_check") || sPropiedad.left(6) == QLatin1String("textos");
    return fPorIdioma ? RetornaTxt(ilValores, nIdioma) : ilValores.First()->sValor;
}

int NumMarcasRegla(const TPropsRegla& r)
{
    // k is both the count and the next number expected, so a single pass suffices but order
    // matters: "marcas1" before "marcas0" counts 1. Other properties in between are passed over.
    int k = 0;
    for (const auto& p : r.ilFlash)
        if (p->sPropiedad == QLatin1String("marcas") + QString::number(k)) ++k;
    return k;
}

void TLineasSuper::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto)
{
    GuardaTxt(nTipo == 0 ? ilEtiPrec : ilEtiOfer, nIdioma, sTexto);
}

QString TLineasSuper::RetornaTexto(int nTipo, int nIdioma) const
{
    return RetornaTxt(nTipo == 0 ? ilEtiPrec : ilEtiOfer, nIdioma);
}

TListaTxt<TTXTText>* TPropsSuper::ListaTexto(int nTipo)
{
    // The position is the selector number, so the order is fixed by the callers. It differs from
    // the declaration order, which puts both product limits first.
    static TListaTextos TPropsSuper::* const a[] = {
        &TPropsSuper::iltxtmaxProductsBuy,
        &TPropsSuper::iltxtmaxPriceBuy,
        &TPropsSuper::iltxtminProductsBuy,
        &TPropsSuper::iltxtminPriceBuy,
    };
    return Selecciona(*this, a, nTipo);
}

TListaTxt<TTXTText>* TPropsSuper::ListaTextoFijo(int nTipo)
{
    static TListaTextos TPropsSuper::* const a[] = {
        &TPropsSuper::ilEtiCompra,
        &TPropsSuper::ilEtiCarro,
        &TPropsSuper::ilEtiDevolver,
        &TPropsSuper::ilEtiAnyadir,
        &TPropsSuper::ilEtiMoneda,
    };
    return Selecciona(*this, a, nTipo);
}

void TPropsSuper::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto)
{
    GuardaEn(ListaTexto(nTipo), nIdioma, sTexto);
}
QString TPropsSuper::RetornaTexto(int nTipo, int nIdioma) const { return RetornaDe(ListaTexto(nTipo), nIdioma); }
void TPropsSuper::GuardaTextoFijo(int nTipo, int nIdioma, const QString& sTexto)
{
    GuardaEn(ListaTextoFijo(nTipo), nIdioma, sTexto);
}
QString TPropsSuper::RetornaTextoFijo(int nTipo, int nIdioma) const { return RetornaDe(ListaTextoFijo(nTipo), nIdioma); }

void TPropsReglaCaras::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto)
{
    GuardaTxt(nTipo == 0 ? ilTextoMax : ilTextoMin, nIdioma, sTexto);
}

QString TPropsReglaCaras::RetornaTexto(int nTipo, int nIdioma) const
{
    return RetornaTxt(nTipo == 0 ? ilTextoMax : ilTextoMin, nIdioma);
}

TListaTxt<TTXTText>* TPropsRank::ListaTexto(int nTipo)
{
    // A new text goes at the end; inserting one earlier would shift the numbers callers pass.
    static TListaTextos TPropsRank::* const a[] = {
        &TPropsRank::ilTextoLimpiar,
        &TPropsRank::ilTextoSi,
        &TPropsRank::ilTextoNo,
        &TPropsRank::ilTextoAviso,
        &TPropsRank::ilTextoQuedan,
        &TPropsRank::ilTextoNS,
        &TPropsRank::ilTextoNC,
    };
    return Selecciona(*this, a, nTipo);
}

void TPropsRank::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto)
{
    GuardaEn(ListaTexto(nTipo), nIdioma, sTexto);
}
QString TPropsRank::RetornaTexto(int nTipo, int nIdioma) const { return RetornaDe(ListaTexto(nTipo), nIdioma); }

TListaTxt<TTXTText>* TPropsSlider::ListaTexto(int nTipo)
{
    static TListaTextos TPropsSlider::* const a[] = {
        &TPropsSlider::ilTextoMax,
        &TPropsSlider::ilTextoMin,
        &TPropsSlider::ilTextoNS,
        &TPropsSlider::ilTextoNC,
    };
    return Selecciona(*this, a, nTipo);
}

void TPropsSlider::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto)
{
    GuardaEn(ListaTexto(nTipo), nIdioma, sTexto);
}
QString TPropsSlider::RetornaTexto(int nTipo, int nIdioma) const { return RetornaDe(ListaTexto(nTipo), nIdioma); }
