#pragma once
// The proxy values of one connection: address, port, user and password,
// none of them checked.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormConfigProxy : public QDialog {
    Q_OBJECT
public:
    explicit TFormConfigProxy(QWidget* padre = nullptr);

    QLineEdit* edirIP;
    QLineEdit* epuerto;
    QLineEdit* eusu;
    QLineEdit* epass;
    QPushButton* btnGuardar;
    QPushButton* btnCancelar;
};
