#include "model/TPropsWidget.h"

QString TPropsFlash::RetornaProp(int nIdioma) const
{
    if (ilValores.IsEmpty()) return QString();
    const bool fPorIdioma = sPropiedad == QLatin1String("texto_min") || sPropiedad == QLatin1String("texto_max") ||
                            sPropiedad == QLatin1String("texto_check") || sPropiedad.left(6) == QLatin1String("textos");
    return fPorIdioma ? RetornaTxt(ilValores, nIdioma) : ilValores.First()->sValor;
}
