/*
 * Builds a small form of four text boxes and two buttons, and wires the buttons to accept and
 * reject. Nothing is checked or stored here: what was typed stays in the public boxes, for whoever
 * ran the dialog to read after an accept.
 */
#include "remote/FRConfigProxy.h"

#include "common/Traduccion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The object name given matches the member's name, so a box can be looked up by it; padre owns the
// box and deletes it.
QLineEdit* Caja(QWidget* padre, const char* sNombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(sNombre));
    return e;
}
}   // namespace

TFormConfigProxy::TFormConfigProxy(QWidget* padre) : QDialog(padre)
{
    // This form keeps its Spanish texts (no run-time translation).
    setObjectName(QStringLiteral("FormConfigProxy"));
    setWindowTitle(QStringLiteral("Configurar proxy"));
    edirIP = Caja(this, "edirIP");
    epuerto = Caja(this, "epuerto");
    eusu = Caja(this, "eusu");
    epass = Caja(this, "epass");
    epass->setEchoMode(QLineEdit::Password);
    auto* forma = new QFormLayout;
    forma->addRow(QStringLiteral("Direccion IP:"), edirIP);
    forma->addRow(QStringLiteral("Puerto:"), epuerto);
    forma->addRow(QStringLiteral("Usuario Proxy:"), eusu);
    forma->addRow(QStringLiteral("Password Proxy:"), epass);
    btnGuardar = new QPushButton(QStringLiteral("&Guardar"), this);
    btnGuardar->setObjectName(QStringLiteral("btnGuardar"));
    // As the default button it also answers Enter typed in a box.
    btnGuardar->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(btnGuardar);
    fila->addWidget(btnCancelar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(forma);
    v->addLayout(fila);
    connect(btnGuardar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
