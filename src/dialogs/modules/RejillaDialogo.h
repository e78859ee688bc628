#pragma once
// The frame the grid dialogs of this family share: the tool row (delete,
// copy, paste, calculator, help), the grid below with its editing, OK and
// Cancel; the calculator serves one condition column.
#include <QDialog>

class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;
struct TParamGrid;

class TDialogoRejilla : public QDialog {
    Q_OBJECT
public:
    // Without fConPegar and fConCalc those buttons are not made.
    TDialogoRejilla(QWidget* padre, const QString& sNombre, const QString& sTitulo, const QString& sNombreGrid,
                    bool fConPegar = true, bool fConCalc = true);

    // Commits the open cell editor.
    void GuardarEdit();
    void btnBorrarClick();
    virtual void btnCopiarClick();
    // The clipboard's text pasted from the current row (nothing without text).
    virtual void btnPegarClick();
    // The condition assistant over the open text editor.
    void btnCalcClick();

    TAdvStringGrid* grid = nullptr;
    TEdicionGrid* edicion = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    // One header row, the fixed number column and nCols columns in all; the
    // grid's editing as p says, the calculator open on column nColCalc only,
    // and Ctrl+C, Ctrl+V through the dialog's own copy and paste.
    void PrepararGrid(int nCols, TParamGrid p, int nColCalc);
};
