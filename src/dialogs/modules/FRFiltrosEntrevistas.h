#pragma once
// "Establecer filtros sobre entrevistas": the study's interview filters (SQL
// WHERE conditions with their names) in a grid, generated from the codes of
// chosen fields or from a condition with "#" placeholders. The study's list
// is replaced on OK only.
#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class QRadioButton;
class QGroupBox;
class QTabWidget;
class TAdvStringGrid;
class TImageList;
class TImageListBox;
class TPngBitBtn;

class TFormFiltrosEntrevistas : public QDialog {
    Q_OBJECT
public:
    explicit TFormFiltrosEntrevistas(QWidget* padre);

    TImageList* BolasNuevas;
    QTabWidget* PageControl;
    TAdvStringGrid* grid;
    TImageListBox* ImageListVar;
    QGroupBox* RadioSel;
    QRadioButton* RadioUnitarias;
    QRadioButton* RadioCombinadas;
    QGroupBox* Radiotipo;
    QRadioButton* RadioY;
    QRadioButton* RadioO;
    QPushButton* btnAnaVar;
    QPushButton* BtnCalcGeneral;
    QPushButton* btnBorrar;
    QPushButton* btnCopiar;
    QPushButton* btnPegar;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TPngBitBtn* btnAyuda;

    QStringList slVars;   // the selected field names of the last generation

    void FormShow();
    void btnAnaVarClick();
    void BtnCalcGeneralClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAceptarClick();
    void gridDblClick() {}

private:
    QList<int> VariablesElegidas() const;
    // fPreguntar: a count over 100 is first asked about (the generation from fields).
    bool Continuar(uint64_t nCuantas, bool fPreguntar);
};
