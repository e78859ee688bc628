#pragma once
// The study's incidence texts in a source and a target language.
#include "dialogs/modules/GridTextosIdioma.h"

class TFormTxtInci : public TFormTextosIdioma {
    Q_OBJECT
public:
    explicit TFormTxtInci(QWidget* parent = nullptr);
};
