#pragma once
// "Rotación de grupos de preguntas y listas de grupos": every rotation of the
// question groups and of the lists of groups in two grids. OK checks them all
// into "rotaciones.txt" and replaces the study's rotations only when nothing
// is wrong; Cancel drops the grids.
#include "dialogs/bulk/RotacionesGrupos.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

class TFormRotGrupPreg : public QDialog {
    Q_OBJECT
public:
    explicit TFormRotGrupPreg(QWidget* AOwner = nullptr);
    ~TFormRotGrupPreg() override;

    QTabWidget* PageControl1;
    QWidget* TabGrupos;
    QWidget* TabListas;
    TAdvStringGrid* GridRotGrupos;
    TAdvStringGrid* GridRotListas;
    QLineEdit* EditRot;
    QLineEdit* EditRotList;
    QComboBox* ComboGrupos;
    QComboBox* ComboListas;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TEdicionGrid* Edicion;

    void FormShow();
    void CargarGrupos();
    void PageControl1Change(int nPestana);
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    void btnAceptarClick();
    void btnCancelarClick();

    TAdvStringGrid* GridActivo() const;
    TRejillasRotacion Rejillas();

protected:
    void reject() override;

private:
    TAdvStringGrid* NuevaRejilla(QWidget* pagina, bool fListas, const char* sNombre, const char* sEdit,
                                 const char* sCombo, QLineEdit*& edit, QComboBox*& combo);
};
