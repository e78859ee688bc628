/*
 * Builds the button strip for a dialog that hands in its own pointers: the caller gets back the
 * panel to place in its layout and, through the three reference arguments, the buttons to wire.
 * Only the Cancel button is connected here, so OK and help do nothing until the caller connects
 * them. Qt's parent chain owns what is made: the panel belongs to the dialog and the buttons to
 * the panel.
 */
#pragma once
// The bottom bar of this family's small dialogs: help at the left, OK and
// Cancel at the right; Cancel closes with Cancel.
#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "platform/TPngBitBtn.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

inline QWidget* PanelBotones(QDialog* dlg, TPngBitBtn*& btnAyuda, QPushButton*& btnAceptar, QPushButton*& btnCancelar)
{
    auto* panel = new QWidget(dlg);
    PonerFondoDialogo(panel);
    btnAyuda = new TPngBitBtn(panel);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setIcon(dlg->style()->standardIcon(QStyle::SP_DialogHelpButton));
    btnAyuda->setFixedSize(24, 24);
    // Push buttons inside a QDialog are auto-default, so Enter could press help while it has the
    // focus; all three buttons switch this off.
    btnAyuda->setAutoDefault(false);
    btnAceptar = new QPushButton(Tr("&Aceptar"), panel);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setAutoDefault(false);
    btnCancelar = new QPushButton(Tr("&Cancelar"), panel);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    auto* capa = new QHBoxLayout(panel);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addWidget(btnAyuda);
    capa->addStretch(1);
    capa->addWidget(btnAceptar);
    capa->addWidget(btnCancelar);
    QObject::connect(btnCancelar, &QPushButton::clicked, dlg, &QDialog::reject);
    return panel;
}
