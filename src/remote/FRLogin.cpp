/*
 * Shows a frameless log-in window and checks its two boxes against the server. The caller sets
 * sUrl and the request flags before running it; Login copies them into a TDatosLogin, has it
 * checked and copies the user's id, level and rights back into the public fields. The window
 * closes as accepted only after a successful check, so a wrong password or a transport error
 * leaves it open for another try. Keys and the close label are handled in the event filter.
 */
#include "remote/FRLogin.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "platform/ClienteHttp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QVBoxLayout>

TFormLogin::TFormLogin(QWidget* padre) : QDialog(padre, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("FormLogin"));
    setWindowTitle(Tr("Login"));
    piclose = new QLabel(this);
    piclose->setObjectName(QStringLiteral("piclose"));
    piclose->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16, 16));
    piclose->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, and without a title bar this label stands in for the close
    // button.
    piclose->installEventFilter(this);
    elogin = new QLineEdit(this);
    elogin->setObjectName(QStringLiteral("elogin"));
    epassword = new QLineEdit(this);
    epassword->setObjectName(QStringLiteral("epassword"));
    epassword->setEchoMode(QLineEdit::Password);
    for (QLineEdit* e : {elogin, epassword}) e->installEventFilter(this);
    chRecuerdame = new QCheckBox(Tr("Recuérdame"), this);
    chRecuerdame->setObjectName(QStringLiteral("chRecuerdame"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    auto* arriba = new QHBoxLayout;
    arriba->addStretch();
    arriba->addWidget(piclose);
    auto* forma = new QFormLayout;
    forma->addRow(Tr("Login:"), elogin);
    forma->addRow(Tr("Password:"), epassword);
    forma->addRow(chRecuerdame);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 8, 16, 16);
    v->addLayout(arriba);
    v->addLayout(forma);
    v->addLayout(botones);
    resize(320, 170);

    connect(btnAceptar, &QPushButton::clicked, this, &TFormLogin::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The id, level and rights are copied back even when the check fails, so they mean something only
// after a true result. The log-in is remembered only after a success with the box ticked.
bool TFormLogin::Login()
{
    TDatosLogin d;
    d.sUrl = sUrl;
    d.sIdUsu = sIdUsu;
    d.fCompruebaEstudios = fCompruebaEstudios;
    d.fDescarga = fDescarga;
    d.fSubida = fSubida;
    const bool fOk = ComprobarLogin(d, elogin->text(), epassword->text());
    sIdUsu = d.sIdUsu;
    sIdNivel = d.sIdNivel;
    fInserta = d.fInserta;
    fActualiza = d.fActualiza;
    if (fOk && chRecuerdame->isChecked()) GuardarLogin();
    return fOk;
}

void TFormLogin::GuardarLogin()
{
    if (!GuardarLoginConexion(sUrl, elogin->text(), epassword->text()))
        MostrarMensajeAviso(Tr("No se puede guardar el fichero de configuración"), Tr("Login"));
}

// Forgetting a log-in is saving empty texts for the same address.
void TFormLogin::EliminarLogin()
{
    if (!GuardarLoginConexion(sUrl, QString(), QString()))
        MostrarMensajeAviso(Tr("No se puede guardar el fichero de configuración"), Tr("Login"));
}

// An EErrorHttp is shown here and counts as a failed check, so it does not travel on into the
// event loop.
void TFormLogin::btnAceptarClick()
{
    bool fOk = false;
    try {
        fOk = Login();
    } catch (const EErrorHttp& e) {
        MostrarMensajeError(e.Mensaje(), Tr("Login"));
    }
    if (fOk) accept();
}

bool TFormLogin::eventFilter(QObject* o, QEvent* e)
{
    if (o == piclose && e->type() == QEvent::MouseButtonRelease) {
        picloseClick();
        return true;
    }
    if ((o == elogin || o == epassword) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnAceptarClick();
            // Consuming the key keeps QDialog from also pressing its default button, which would
            // run the check a second time.
            return true;
        }
        if (k == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The mask does not follow the size by itself, so the rounded shape, with a radius of 16 pixels,
// is rebuilt on each resize.
void TFormLogin::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    QPainterPath p;
    p.addRoundedRect(rect(), 16, 16);
    setMask(QRegion(p.toFillPolygon().toPolygon()));
}

void TFormLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    elogin->setFocus();
}
