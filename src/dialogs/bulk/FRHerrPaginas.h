#pragma once
// "Herramientas sobre páginas": the screen orientation of every page in one
// grid (page name, orientation, the page's number hidden). OK writes every
// page's value; Cancel drops the grid.
#include "platform/OperacionesGrid.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QComboBox;
class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

// The three items, for the values -1, 0 and 1.
QStringList ItemsOrientacion();
// Headers and one row per page: name, orientation text (empty for a value
// outside -1..1) and, in the hidden column 2, the page's number.
void CargarOrientaciones(TCeldasGrid& c);
// Each row's page (by its hidden number; one naming no page is skipped) takes
// the value of the item its cell equals without regard to case; any other
// cell leaves the page as it is.
void AplicarOrientaciones(const TCeldasGrid& c);
TParamGrid ParamRejillaOrientacion();

class TFormHerrPaginas : public QDialog {
    Q_OBJECT
public:
    explicit TFormHerrPaginas(QWidget* AOwner = nullptr);
    ~TFormHerrPaginas() override;

    QTabWidget* PageControl1;
    QWidget* TabOrientacion;
    TAdvStringGrid* GridOrien;
    QComboBox* cbOrien;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnAyuda;
    QAction* ACAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TEdicionGrid* Edicion;

    void FormShow();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    void btnAceptarClick();
    void btnCancelarClick();

protected:
    void reject() override;
};
