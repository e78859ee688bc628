#pragma once
// "Herramientas sobre textos": the texts, references, styles, positions and
// hide conditions of every page text in five grids. Accept checks three of
// them into report files and applies all five only when nothing fails.
#include "dialogs/bulk/ComprobarTextos.h"

#include <QDialog>
#include <array>

class QAction;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

class TFormCambiaTextos : public QDialog {
    Q_OBJECT
public:
    explicit TFormCambiaTextos(QWidget* AOwner = nullptr);
    ~TFormCambiaTextos() override;

    QTabWidget* PageControl1;
    TAdvStringGrid* GridCambio;
    TAdvStringGrid* GridRefer;
    TAdvStringGrid* gridfuentes;
    TAdvStringGrid* GridPosicion;
    TAdvStringGrid* GridOcultas;
    std::array<TAdvStringGrid*, nPestanasTextos> grids{};
    TPngBitBtn* imgeditor;    // the HTML editor, beside the texts box
    QPushButton* panestilo;   // the style picker, beside the styles box
    QPushButton* btnasig;
    QPushButton* btnvertodo;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnAyuda;
    QAction* ACAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TEdicionGrid* Edicion;

    int nIdiomas = 4;

    void FormCreate();
    void FormShow();
    void btnAceptarClick();
    bool ComprobarTextos();
    void btnCopiarClick();
    void btnPegarClick();
    void btnBorrarClick();
    void btnasigClick();
    void btnvertodoClick();
    void imgeditorClick();
    void panestiloClick();
    void PageControl1Change(int nPestana);
    void EditOcultasChange();
    void ACAyudaExecute();

    TAdvStringGrid* GridActivo() const;
    QLineEdit* EditDe(TAdvStringGrid* grid) const;
    TRejillasTextos Rejillas() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    TAdvStringGrid* NuevaRejilla(int nPestana, const char* sNombre, const char* sEdit, QWidget* pCompanero);
};
