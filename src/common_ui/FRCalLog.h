#pragma once
// The condition assistant: helps write a condition from the study's fields,
// their codes, the built-in functions and a keypad; OK takes only a
// condition that evaluates.
#include "common_ui/AsistenteExpresion.h"

class TformCalLog : public TAsistenteExpresion {
    Q_OBJECT
public:
    TformCalLog(QWidget* formPadre, const QString& sTexto);

    // The codes button: name=(values of the selected codes).
    void btnSubCodClick();
    void btnAceptarClick() override;

    bool fEvalAce = true;   // OK takes only a condition that evaluates
    TMemoExpresion* MemoExpLog;
    TPngBitBtn* btnSubCod;
};
