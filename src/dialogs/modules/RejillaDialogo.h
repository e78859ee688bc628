#pragma once
// The frame the grid dialogs of this family share: the tool row (delete,
// copy, paste, calculator, help), the grid below, OK and Cancel, and the
// paste of the clipboard text into the grid.
#include <QString>

class QDialog;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;
struct TParamGrid;

struct TBotonesRejilla {
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
};

// Lays out the dialog around the grid; Cancel closes with Cancel. Without
// fConPegar and fConCalc those buttons are not made.
TBotonesRejilla MontarRejilla(QDialog* dlg, TAdvStringGrid* grid, bool fConPegar = true, bool fConCalc = true);

// The clipboard's text pasted from the current row (nothing without text);
// the current cell goes where the paste ended.
void PegarPortapapeles(TEdicionGrid* edicion, TAdvStringGrid* grid, const TParamGrid& p);

// The condition assistant over the open text editor: its answer replaces the
// text, the caret at the end.
void CalculadoraEnEditor(QDialog* dlg, TEdicionGrid* edicion, TAdvStringGrid* grid);
