#pragma once
// "Enlazar tabla con las variables": new alphanumeric study variables whose
// default value reads a field of the table through the link field and the
// link variable, TABLE(table[link field=link variable].field).
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class TFormEnlazTabVar : public QDialog {
    Q_OBJECT
public:
    TFormEnlazTabVar(QWidget* padre, int nTab, const QString& sTab);

    QString sTaula;
    int nTabla = 0;

    QLabel *Label1, *labExistentes, *labCrear, *labCampoEnlace, *labVarEnlace;
    QListWidget *lbCampos, *lbCrear;
    QPushButton *btnPasar, *btnQuitar;
    QComboBox *cmbCampoEnlace, *cmbVarEnlace;
    QPushButton *btnAceptar, *btnCancelar, *btnAyuda;

    void btnPasarClick();
    void btnQuitarClick();
    // True when the variables were created (the dialog then closes with OK).
    bool btnAceptarClick();
};
