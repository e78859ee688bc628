#include "dialogs/bulk/BarraHerramientas.h"

#include "common/Traduccion.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "platform/TPngBitBtn.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* BarraHerramientas(QDialog* dlg, bool fBorrar, TBarraHerramientas& b)
{
    auto* lay = new QHBoxLayout;
    if (fBorrar) b.btnBorrar = BotonIcono(dlg, "btnBorrar", Tr("Eliminar"), QStyle::SP_TrashIcon);
    b.btnCopiar = BotonIcono(dlg, "btnCopiar", Tr("Copiar"), QStyle::SP_FileDialogNewFolder);
    b.btnPegar = BotonIcono(dlg, "btnPegar", Tr("Pegar"), QStyle::SP_DialogApplyButton);
    b.btnAyuda = BotonIcono(dlg, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    for (TPngBitBtn* x : {b.btnBorrar, b.btnCopiar, b.btnPegar, b.btnAyuda})
        if (x) lay->addWidget(x);
    lay->addStretch();
    b.btnAceptar = new QPushButton(Tr("&Aceptar"), dlg);
    b.btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    b.btnCancelar = new QPushButton(Tr("&Cancelar"), dlg);
    b.btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* x : {b.btnAceptar, b.btnCancelar}) {
        x->setAutoDefault(false);
        lay->addWidget(x);
    }
    return lay;
}
