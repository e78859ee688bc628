#pragma once
// "Editar valores" of one execution: one column per identifier, one row per
// copy.
#include "dialogs/wizards/GridMacros.h"

class TFormCopEspPag : public TFormGridMacros {
    Q_OBJECT
public:
    explicit TFormCopEspPag(QWidget* AOwner);
    // A pending edit is written and the dialog closes with OK.
    void btnAceptarClick() override;
};
