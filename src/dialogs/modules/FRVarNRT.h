#pragma once
// The variable listing: every answer field with its codes, references,
// default values, filters, jumps, controls and auxiliary texts in one
// read-only grid, copied as tab-separated text. It changes nothing.
#include <QDialog>

class QPushButton;
class TAdvStringGrid;

class TFormVarNRT : public QDialog {
    Q_OBJECT
public:
    explicit TFormVarNRT(QWidget* AOwner = nullptr);

    void FormShow();
    void btnCopiarClick();        // the selected rows
    void BtnCopiarTodoClick();    // every row
    void btnAceptarClick();

    TAdvStringGrid* GridSaltos = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* BtnCopiarTodo = nullptr;
    QPushButton* btnAceptar = nullptr;
};
