#pragma once
// The code-condition dialog: one condition written for no code in
// particular ("#" stands for each code's value), which the codes editor
// then writes out for every code row. It checks nothing.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPngBitBtn;

class TFormExprFiltro : public QDialog {
    Q_OBJECT
public:
    explicit TFormExprFiltro(QWidget* parent = nullptr);

    // Append to EditFiltro: an operator; "(" + the selected field + "=#)".
    void btnYClick();
    void btnOClick();
    void btnNoClick();
    void btnSubCodClick();
    void listboxVarDblClick() { btnSubCodClick(); }

    QString sLlamada;   // the caller's form name

    QLabel* Label1;
    QGroupBox* gbExpresion;
    QLineEdit* EditFiltro;
    QGroupBox* gbVariables;
    QListWidget* listboxVar;   // filled by the caller
    QPushButton* btnY;
    QPushButton* btnO;
    QPushButton* btnNo;
    TPngBitBtn* btnSubCod;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

private:
    void Anyadir(const QString& s);
};
