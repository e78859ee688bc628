#pragma once
// "Asignar valores especiales" of the macro library: one row per macro with
// its name and its first and last template page.
#include "dialogs/wizards/GridMacros.h"

class TFormDefMacros : public TFormGridMacros {
    Q_OBJECT
public:
    explicit TFormDefMacros(QWidget* AOwner);
    // The empty spare row goes, the rows are sorted by name, checked and,
    // after the confirmation, the dialog closes with OK.
    void btnAceptarClick() override;
    // False at the first row that cannot become a macro: its cell is made
    // current and its editor opens.
    bool Comprobar();
};
