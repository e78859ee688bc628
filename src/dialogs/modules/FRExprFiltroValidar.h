#pragma once
// "Generador de condiciones": one general condition with the "#" wildcard,
// a kind and a message, from which the validation-rules editor makes one
// rule per matching set of variables.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPngBitBtn;

class TFormExprFiltroValidar : public QDialog {
    Q_OBJECT
public:
    explicit TFormExprFiltroValidar(QWidget* padre);

    QListWidget* listboxVar;
    QLineEdit* EditFiltro;
    QComboBox* ComboTipo;
    QLineEdit* Edtmsg;
    QPushButton* btnY;
    QPushButton* btnO;
    QPushButton* btnNo;
    QPushButton* btnSubCod;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TPngBitBtn* btnAyuda;
    QString sLlamada;   // the calling dialog's name

    void listboxVarDblClick();
    void btnAceptarClick();
    void btnAyudaClick();
};
