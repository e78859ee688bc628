#pragma once
// The self-administered application texts in a source and a target language.
#include "dialogs/modules/GridTextosIdioma.h"

class TFormTxtAutoadministradas : public TFormTextosIdioma {
    Q_OBJECT
public:
    explicit TFormTxtAutoadministradas(QWidget* parent = nullptr);
};
