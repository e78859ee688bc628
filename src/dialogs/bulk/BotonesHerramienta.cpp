/*
 * Creates the editing buttons, the accept and cancel pair and the help action, and hands them back
 * with no signal connected. The parent owns the widgets, while the layout belongs to the caller,
 * so the order of the calls decides the order of the buttons in it.
 */
#include "dialogs/bulk/BotonesHerramienta.h"

#include "common/Traduccion.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

void AnadeBotonesEdicion(QWidget* padre, QBoxLayout* lay, TPngBitBtn*& btnBorrar, TPngBitBtn*& btnCopiar,
                         TPngBitBtn*& btnPegar, TPngBitBtn*& btnAyuda)
{
    btnBorrar = BotonIcono(padre, "btnBorrar", Tr("Eliminar"), QStyle::SP_TrashIcon);
    btnCopiar = BotonIcono(padre, "btnCopiar", Tr("Copiar"), QStyle::SP_FileDialogNewFolder);
    btnPegar = BotonIcono(padre, "btnPegar", Tr("Pegar"), QStyle::SP_DialogApplyButton);
    btnAyuda = BotonIcono(padre, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    for (TPngBitBtn* x : {btnBorrar, btnCopiar, btnPegar, btnAyuda}) lay->addWidget(x);
}

void AnadeAceptarCancelar(QWidget* padre, QBoxLayout* lay, QPushButton*& btnAceptar, QPushButton*& btnCancelar)
{
    btnAceptar = new QPushButton(Tr("&Aceptar"), padre);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), padre);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* x : {btnAceptar, btnCancelar}) {
        // Keeps Enter from pressing either button when they sit in a QDialog, where push buttons
        // are auto-default.
        x->setAutoDefault(false);
        lay->addWidget(x);
    }
}

QAction* AccionAyuda(QWidget* ventana)
{
    auto* a = new QAction(Tr("Ayuda"), ventana);
    a->setObjectName(QStringLiteral("ACAyuda"));
    a->setShortcut(Qt::Key_F1);
    a->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works once the action belongs to a widget; F1 then acts wherever the focus is
    // in that window.
    ventana->addAction(a);
    return a;
}
