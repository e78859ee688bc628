#pragma once
// "Jerarquizar tabla": a hierarchy built from a flat auxiliary table, one
// level per pair of label and value fields, with extra fields on the nodes
// of the last level.
#include <QDialog>

class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class TAdvStringGrid;

class TFormImpJerarquica : public QDialog {
    Q_OBJECT
public:
    explicit TFormImpJerarquica(QWidget* padre = nullptr);

    QString sNomTabla;   // the flat table, set before showing
    int nNivel = 0;

    QGroupBox *gbCampos, *gbOtros;
    QListWidget* lbCampos;
    TAdvStringGrid *GridCampos, *GridOtros;
    QPushButton *btnSelVar, *BtnSelVar2, *btnLimpiarCampos, *btnLimpiarOtros;
    QProgressBar* pbProgreso;
    QPushButton *btnJerarquizar, *btnSalir, *btnAyuda;

    // The flat table's fields into the list (after sNomTabla is set).
    void CargarCampos();
    void btnSelVarClick();
    void BtnSelVar2Click();
    void LimpiarRejilla(TAdvStringGrid* g);
    void btnJerarquizarClick();
};
