#pragma once
// The set-up of a test interview: its description, where the simulated
// interview starts and the answers given beforehand. "&Aceptar" checks every
// answer, stores the test in proofs.json when it has a description and
// leaves the record in sJson for the run.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class TAdvStringGrid;

class TFormPrevioSimulador : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrevioSimulador(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QComboBox* ComboVarIni;
    QLineEdit* etipo;
    TAdvStringGrid* gridVariables;
    QLineEdit* Edit;
    QLineEdit* eiravariable;
    QPushButton *btnArriba, *btnAbajo, *btnAyuda, *btnAceptar, *btnCancelar;

    uint16_t tecla = 0;   // 9999 right after the editor's text went into the grid
    QString sJson;

    // The start list entries, with the kind letter each one stands for.
    QStringList slTiposInicio;

    void FormCreate();
    void FormShow();
    void ComboVarIniChange();
    void gridVariablesDblClick();
    void gridVariablesKeyPress();
    void EditExit();
    void eiravariableChange();
    void btnArribaClick();
    void btnAbajoClick();
    void btnAceptarClick();
    void btnAyudaClick();

    bool ValoresPerm(int nVar, const QString& sDat);
    // result is not empty when the auxiliary table sTabla holds a record with
    // every field of slNomCamp at its value in slValCamp.
    void ValTablaXML(const QString& sTabla, const QString& sCamp, const QStringList& slNomCamp,
                     const QStringList& slValCamp, QString& result);

    void GuardarCelda();
    void MoverCelda(int dx, int dy);
    // The editor opened over the grid's current cell.
    void AbrirEditor();
    // Selects the start entry: a field name or "Tabla " + a table name.
    void SeleccionaInicio(const QString& sEntrada);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void FilasVariables(int nFilas);
    // Search from row nDesde in direction nPaso; the row found becomes current.
    void Buscar(int nDesde, int nPaso);
};
