#pragma once
// "Herramientas sobre árboles": every tree of the study as rows of one grid,
// deleted, copied and pasted, checked into "arboles.txt" in the study folder
// and, when the check passes, applied as the study's trees.
#include <QDialog>

class QPushButton;
class QTabWidget;
class TAdvStringGrid;

class TFormHerrArboles : public QDialog {
    Q_OBJECT
public:
    explicit TFormHerrArboles(QWidget* padre = nullptr);

    QTabWidget* PageControl;
    TAdvStringGrid* GridArboles;
    QPushButton *btnEliminar, *btnCopiar, *btnPegar, *btnAyuda, *btnAceptar, *btnCancelar;

    void btnEliminarClick();
    void btnCopiarClick();
    void btnPegarClick();
    // The check: its lines into arboles.txt; true (the file deleted) without errors.
    bool Comprueba();
    void btnAceptarClick();
    // The study folder's check file.
    static QString ArchivoComprobacion();
};
