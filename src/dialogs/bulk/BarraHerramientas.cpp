/*
 * Builds the common parts of a grid tool's dialog and gives the caller pointers to them, without
 * connecting a signal. MarcoHerramienta comes first, since the pages of PestanaHerramienta go into
 * its tab control and RejillaPagina fills such a page. BarraHerramientas returns its row
 * unattached, so the caller must add it to a layout.
 */
#include "dialogs/bulk/BarraHerramientas.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QHBoxLayout* BarraHerramientas(QDialog* dlg, bool fBorrar, TBarraHerramientas& b)
{
    auto* lay = new QHBoxLayout;
    if (fBorrar) b.btnBorrar = BotonIcono(dlg, "btnBorrar", Tr("Eliminar"), QStyle::SP_TrashIcon);
    b.btnCopiar = BotonIcono(dlg, "btnCopiar", Tr("Copiar"), QStyle::SP_FileDialogNewFolder);
    b.btnPegar = BotonIcono(dlg, "btnPegar", Tr("Pegar"), QStyle::SP_DialogApplyButton);
    b.btnAyuda = BotonIcono(dlg, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    // With fBorrar false, btnBorrar keeps the value it had in b, null by default, and the test
    // below leaves it out of the row.
    for (TPngBitBtn* x : {b.btnBorrar, b.btnCopiar, b.btnPegar, b.btnAyuda})
        if (x) lay->addWidget(x);
    lay->addStretch();
    b.btnAceptar = new QPushButton(Tr("&Aceptar"), dlg);
    b.btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    b.btnCancelar = new QPushButton(Tr("&Cancelar"), dlg);
    b.btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* x : {b.btnAceptar, b.btnCancelar}) {
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them while the user is typing.
        x->setAutoDefault(false);
        lay->addWidget(x);
    }
    return lay;
}

QVBoxLayout* MarcoHerramienta(QDialog* dlg, const char* sNombre, const QString& sTitulo, QTabWidget*& pc)
{
    dlg->setObjectName(QString::fromLatin1(sNombre));
    dlg->setWindowTitle(sTitulo);
    PonerFondoDialogo(dlg);
    auto* lay = new QVBoxLayout(dlg);
    pc = new QTabWidget(dlg);
    pc->setObjectName(QStringLiteral("PageControl1"));
    // The stretch of 1 gives the tab control the spare height.
    lay->addWidget(pc, 1);
    return lay;
}

QWidget* PestanaHerramienta(QTabWidget* pc, const char* sNombre, const QString& sTitulo)
{
    // Needs no parent here: addTab hands the page over to the tab control.
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(sNombre));
    pc->addTab(w, sTitulo);
    return w;
}

TAdvStringGrid* RejillaPagina(QWidget* pagina, const char* sNombre)
{
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(4, 4, 4, 4);
    auto* grid = new TAdvStringGrid(pagina);
    grid->setObjectName(QString::fromLatin1(sNombre));
    grid->SetDefaultRowHeight(21);
    l->addWidget(grid);
    return grid;
}
