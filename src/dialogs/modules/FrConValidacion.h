#pragma once
// "Controles de validación": the study-wide validation rules in one grid
// (condition, kind, message, variables). The study is untouched while it is
// open; OK replaces the study's rules with the grid's rows.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

class TFormConValidacion : public QDialog {
    Q_OBJECT
public:
    explicit TFormConValidacion(QWidget* formPadre);
    ~TFormConValidacion() override;
    // Creates the dialog, shows it modally and, after OK, stores the grid as
    // the study's rules; returns the modal result.
    static int Create(QWidget* formPadre);

    TAdvStringGrid* gridCon;
    TEdicionGrid* edicion;
    QComboBox* ComboAcc;
    QPushButton* btnBorrar;
    QPushButton* btnCopiar;
    QPushButton* btnPegar;
    QPushButton* btnCalc;
    QPushButton* BtnCalcGeneral;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    QStringList slVarValidacion;   // the variables the conditions read, gathered by the OK check

    void FormShow();
    QLineEdit* EditorTexto() const;
    void GuardarEditor();
    void btnAceptarClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnCalcClick();
    void BtnCalcGeneralClick();
    void btnAyudaClick();

private:
    QString sTitMiss;
    bool fMayusculas = false;   // the text box is open on column 4
    void AbrirEn(int c, int r);
};
