#pragma once
// The options of one simulation: display style, simulated screen, device
// look, fit and centre switches, and the rotation each rotating question list
// or group of lists uses in the test. The rotations chosen are written into
// the study on "&Aceptar".
#include <QDialog>
#include <QStringList>
#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TAdvStringGrid;

class TFormOpcSimul : public QDialog {
    Q_OBJECT
public:
    explicit TFormOpcSimul(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *TabOpciones, *TabRotGrupos, *TabRotListas;
    QToolButton *btnestandard, *btnMobile, *btnRwd;
    QComboBox* cbRes;
    QWidget* PanelResolucion;
    QLineEdit *EdtHorizontal, *EdtVertical;
    QGroupBox* grupOpc;
    QComboBox* cbAjustar;
    QCheckBox *chkAjustar, *ChkCentrar;
    QLabel *lTransiciones, *lEstiloPan;
    QComboBox *cbTransicion, *cbEstiloPan;
    QCheckBox *Chknavega, *checkvissiempre;
    TAdvStringGrid *GridRotGrupos, *GridRotListas;
    QComboBox* cbRotacion;   // the drop-down of the "Rotación seleccionada" cells
    QPushButton *bitAyuda, *btnAceptar, *btnCancel;

    // Results, read after "&Aceptar".
    QString sEstilo, sTransiciones, sAjusteEscala, sEstiloConfig;
    int nResH = -1, nResV = -1;
    int nAjustar = 0, nCentrar = 0;

    void FormCreate();
    void CargarValoresTemp(const QString& sEstil, const QString& sTran, const QString& sAjusteEsc,
                           const QString& sEstilConf, int nRes, int nResH, int nResV, int nAjust, int nCent,
                           bool fVerBarra);
    void ActivarComp(bool fActiva);
    void btnestandardClick();
    void btnMobileClick();
    void btnRwdClick();
    void cbREsChange();
    void btnAceptarClick();
    void btnCancelClick();
    void bitAyudaClick();
    // The rotation names the third cell of the row offers (none for the
    // header row or a row without a name).
    QStringList RotacionesFila(const TAdvStringGrid* grid, int nFila) const;
    // Opens the drop-down over the current cell when it is a rotation cell.
    void AbrirEditorRotacion(TAdvStringGrid* grid);

private:
    std::map<const TAdvStringGrid*, std::vector<QStringList>> rotaciones;   // by data row
    TAdvStringGrid* gridEditado = nullptr;
    void PulsarEstilo(QToolButton* b);
    void CargaRotaciones();
    void ResuelveListas();
    void ResuelveGrupos();
};
