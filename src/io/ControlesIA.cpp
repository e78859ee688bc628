/*
 * Builds the button row and hands both buttons back through the reference parameters; the returned
 * layout has no parent yet, so the caller must add it to its own.
 */
#include "io/ControlesIA.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* PieBotonesIA(QWidget* padre, QPushButton*& btnAceptar, const char* sAceptar, QPushButton*& btnCancel)
{
    btnAceptar = new QPushButton(QString::fromUtf8(sAceptar), padre);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    // Otherwise Enter in a QDialog could press it.
    btnAceptar->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("&Cancelar"), padre);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancel);
    return pie;
}
