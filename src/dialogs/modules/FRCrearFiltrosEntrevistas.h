#pragma once
// "Crear filtros sobre entrevistas": one condition whose "#" placeholders
// stand for every code of a field; OK only for a condition whose terms are a
// field, "=" and a whole number or "#".
#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class TPngBitBtn;

class TFormCrearFiltrosEntrevistas : public QDialog {
    Q_OBJECT
public:
    explicit TFormCrearFiltrosEntrevistas(QWidget* padre);

    QLineEdit* EditFiltro;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TPngBitBtn* btnAyuda;
    QStringList slCadena;   // the terms of the condition that passed the last check

    void btnAceptarClick();
    void btnCancelarClick() { reject(); }
    void btnAyudaClick();
};
