#pragma once
// "Herramientas sobre imágenes": every image of the pages in one grid, to
// rename, re-file, move, resize and restyle them at once. Accept checks the
// grid into imagen.txt and applies it only when nothing is wrong.
#include "platform/OperacionesGrid.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

// Columns of GridPos; 11 to 14 are hidden.
enum : int {
    ciNombre = 1, ciFichero, ciPosX, ciPosY, ciLongX, ciLongY, ciAutoajustable, ciCentrada, ciProporcional, ciEstilo,
    ciPagina, ciPregunta, ciIndice, ciNombreCargado
};

// The grid's frame and headers; one empty row.
void PrepararGridImagenes(TCeldasGrid& c);
TParamGrid ParamGridImagenes();
// One row per image of the pages, in page, question and image order.
void CargarImagenes(TCeldasGrid& c);
// The lines of imagen.txt; rows whose address names no image are passed over.
QStringList LineasImagenes(const TCeldasGrid& c);
// The check: imagen.txt written (or removed), the warning titled sCaption;
// true when the grid may be applied.
bool ComprobarImagenes(const TCeldasGrid& c, const QString& sCaption);
// Writes every row with a file into its image; true when some image
// changed (the study is then marked modified). Media lists go only when a
// name or a file changed.
bool AplicarImagenes(const TCeldasGrid& c);

class TFormCambiaImagen : public QDialog {
    Q_OBJECT
public:
    explicit TFormCambiaImagen(QWidget* AOwner = nullptr);
    ~TFormCambiaImagen() override;

    QTabWidget* PageControl1;
    TAdvStringGrid* GridPos;
    QPushButton* panestilo;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnAyuda;
    QAction* ACAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TEdicionGrid* Edicion;

    void FormShow();
    bool ComprobarImagenes();
    void btnAceptarClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    void panestiloClick();
    void PageControl1Change(int nPestana);

    QLineEdit* EditPos() const;
    QComboBox* ComboSiNo() const;

protected:
    void reject() override;
};
