#pragma once
// The log-in window of the transfer dialogs: login and password checked on
// the server with the user's level and rights, optionally remembered.
#include "remote/TransferenciaEstudio.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFormLogin(QWidget* padre = nullptr);

    QString sUrl;
    QString sIdUsu;
    QString sIdNivel;
    bool fInserta = false;
    bool fActualiza = false;
    bool fCompruebaEstudios = false;
    bool fDescarga = false;
    bool fSubida = false;

    QLabel* piclose;
    QLineEdit* elogin;
    QLineEdit* epassword;
    QCheckBox* chRecuerdame;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // The check on the boxes; raises EErrorHttp on transport errors.
    bool Login();
    void GuardarLogin();
    void EliminarLogin();

    void btnAceptarClick();
    void picloseClick() { reject(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
