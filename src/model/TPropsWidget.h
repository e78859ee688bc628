#pragma once
// Property objects of the interactive answer widgets that a field refers to.
// TPropsWidget is the common base through which a field owns them; the
// named player properties (TPropsFlash) keep one value per language.
#include "model/TExpComp.h"

class TPropsWidget {
public:
    TPropsWidget() = default;
    TPropsWidget(const TPropsWidget&) = delete;
    TPropsWidget& operator=(const TPropsWidget&) = delete;
    virtual ~TPropsWidget() = default;
};

class TPropsFlash : public TExpComp {
public:
    QString sPropiedad;
    TListaTxt<TTXTFlash> ilValores;

    void GuardaProp(int nIdioma, const QString& sTexto) { GuardaTxt(ilValores, nIdioma, sTexto); }
    // The value of the language for the per-language properties ("texto_min",
    // "texto_max", "texto_check", "textos…"); the first value for any other.
    QString RetornaProp(int nIdioma) const;
};
