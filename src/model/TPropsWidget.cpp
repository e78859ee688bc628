#include "model/TPropsWidget.h"

namespace {

// Store and read through a selector; a null list changes nothing and reads empty.
void GuardaEn(TListaTxt<TTXTText>* l, int nIdioma, const QString& sTexto)
{
    if (l) GuardaTxt(*l, nIdioma, sTexto);
}

QString RetornaDe(const TListaTxt<TTXTText>* l, int nIdioma) { return l ? RetornaTxt(*l, nIdioma) : QString(); }

}   // namespace

QString TPropsFlash::RetornaProp(int nIdioma) const
{
    if (ilValores.IsEmpty()) return QString();
    const bool fPorIdioma = sPropiedad == QLatin1String("texto_min") || sPropiedad == QLatin1String("texto_max") ||
                            sPropiedad == QLatin1String("texto_check") || sPropiedad.left(6) == QLatin1String("textos");
    return fPorIdioma ? RetornaTxt(ilValores, nIdioma) : ilValores.First()->sValor;
}

int NumMarcasRegla(const TPropsRegla& r)
{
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
    switch (nTipo) {
    case 0: return &iltxtmaxProductsBuy;
    case 1: return &iltxtmaxPriceBuy;
    case 2: return &iltxtminProductsBuy;
    case 3: return &iltxtminPriceBuy;
    default: return nullptr;
    }
}

TListaTxt<TTXTText>* TPropsSuper::ListaTextoFijo(int nTipo)
{
    switch (nTipo) {
    case 0: return &ilEtiCompra;
    case 1: return &ilEtiCarro;
    case 2: return &ilEtiDevolver;
    case 3: return &ilEtiAnyadir;
    case 4: return &ilEtiMoneda;
    default: return nullptr;
    }
}

void TPropsSuper::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto) { GuardaEn(ListaTexto(nTipo), nIdioma, sTexto); }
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
    switch (nTipo) {
    case 0: return &ilTextoLimpiar;
    case 1: return &ilTextoSi;
    case 2: return &ilTextoNo;
    case 3: return &ilTextoAviso;
    case 4: return &ilTextoQuedan;
    case 5: return &ilTextoNS;
    case 6: return &ilTextoNC;
    default: return nullptr;
    }
}

void TPropsRank::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto) { GuardaEn(ListaTexto(nTipo), nIdioma, sTexto); }
QString TPropsRank::RetornaTexto(int nTipo, int nIdioma) const { return RetornaDe(ListaTexto(nTipo), nIdioma); }

TListaTxt<TTXTText>* TPropsSlider::ListaTexto(int nTipo)
{
    switch (nTipo) {
    case 0: return &ilTextoMax;
    case 1: return &ilTextoMin;
    case 2: return &ilTextoNS;
    case 3: return &ilTextoNC;
    default: return nullptr;
    }
}

void TPropsSlider::GuardaTexto(int nTipo, int nIdioma, const QString& sTexto) { GuardaEn(ListaTexto(nTipo), nIdioma, sTexto); }
QString TPropsSlider::RetornaTexto(int nTipo, int nIdioma) const { return RetornaDe(ListaTexto(nTipo), nIdioma); }
