#pragma once
// "Asignar valores especiales" of the execution design: one row per copy of
// any execution, with its macro, the page before it, the copy number and one
// value per identifier.
#include "dialogs/wizards/GridMacros.h"

#include <QStringList>

class TFormCopEspPag2 : public TFormGridMacros {
    Q_OBJECT
public:
    explicit TFormCopEspPag2(QWidget* AOwner);
    QStringList slNomMacros;      // accepted in column 1
    QStringList slNomPantallas;   // accepted in column 2

    // Spare row out, rows sorted by macro, page and copy number, then checked.
    void btnAceptarClick() override;
    bool Comprobar();
    // The accept sort: column 3 as a number when both cells are whole numbers.
    static int CompararCeldas(const QString& a, const QString& b);
    void Ordenar();
};
