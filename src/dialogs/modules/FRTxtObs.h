#pragma once
// The study's observation texts in a source and a target language.
#include "dialogs/modules/GridTextosIdioma.h"

class TFormTxtObs : public TFormTextosIdioma {
    Q_OBJECT
public:
    explicit TFormTxtObs(QWidget* parent = nullptr);
};
