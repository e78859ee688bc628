/*
 * Builds the widgets shared by two list editors and handles the provisional entry that stands for
 * a group not yet created. ConstruirMarcoListas lays everything out and returns the pointers,
 * leaving the new, delete and move buttons for the caller to connect. The provisional entry is
 * always the last row, and a flag held by the caller says whether it exists; AnadirProvisional
 * sets it and ClicEnProvisional clears it.
 */
#include "dialogs/modules/MarcoListas.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {

TPngBitBtn* BotonImagen(QWidget* padre, const char* sNombre, const QString& sHint, QStyle::StandardPixmap icono)
{
    auto* b = new TPngBitBtn(padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    b->setToolTip(sHint);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setFixedSize(28, 28);
    // Without this, Enter in the dialog could press the button, as Qt makes push buttons in a
    // dialog auto-default.
    b->setAutoDefault(false);
    return b;
}

TImageListBox* Lista(QWidget* padre, const char* sNombre, TImageList* imagenes, bool fMulti)
{
    auto* l = new TImageListBox(padre);
    l->setObjectName(QString::fromLatin1(sNombre));
    l->SetImageList(imagenes);
    // Extended selection lets several entries be moved at once; the groups list goes without it
    // and keeps the widget's own mode.
    if (fMulti) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setMinimumSize(170, 240);
    return l;
}

}   // namespace

TMarcoListas ConstruirMarcoListas(QDialog* dlg, TImageList* imagenes, const TTextosMarco& t)
{
    // The widgets belong to dlg through their parents, so the returned pointers are valid only as
    // long as the dialog lives and must not be deleted separately.
    TMarcoListas m;
    PonerFondoDialogo(dlg);
    // Installs the layout on dlg, which therefore must not have one already.
    auto* lay = new QHBoxLayout(dlg);
    m.GroupBoxGrupos = new QGroupBox(Tr(t.sGrupos), dlg);
    m.GroupBoxGrupos->setObjectName(QStringLiteral("GroupBoxGrupos"));
    auto* layGrupos = new QVBoxLayout(m.GroupBoxGrupos);
    m.ListBoxGrupos = Lista(m.GroupBoxGrupos, "ListBoxGrupos", imagenes, false);
    layGrupos->addWidget(m.ListBoxGrupos);
    auto* layBot = new QHBoxLayout;
    m.btnNuevaLP = BotonImagen(m.GroupBoxGrupos, "btnNuevaLP", Tr(t.sNueva), QStyle::SP_FileIcon);
    m.btnBorrarList = BotonImagen(m.GroupBoxGrupos, "btnBorrarList", Tr(t.sBorrar), QStyle::SP_TrashIcon);
    layBot->addWidget(m.btnNuevaLP);
    layBot->addWidget(m.btnBorrarList);
    layBot->addStretch();
    layGrupos->addLayout(layBot);
    lay->addWidget(m.GroupBoxGrupos);

    auto* layDer = new QVBoxLayout;
    auto* layListas = new QHBoxLayout;
    m.GroupBoxDisponibles = new QGroupBox(Tr(t.sDisponibles), dlg);
    m.GroupBoxDisponibles->setObjectName(QStringLiteral("GroupBoxDisponibles"));
    auto* layDisp = new QVBoxLayout(m.GroupBoxDisponibles);
    m.ListBoxDisponibles = Lista(m.GroupBoxDisponibles, t.sListaDisponibles, imagenes, true);
    layDisp->addWidget(m.ListBoxDisponibles);
    layListas->addWidget(m.GroupBoxDisponibles);
    auto* layFlechas = new QVBoxLayout;
    // This stretch and the one after the loop centre the two arrows vertically.
    layFlechas->addStretch();
    m.btnAnadir = new QPushButton(QStringLiteral(">"), dlg);
    m.btnAnadir->setObjectName(QStringLiteral("btnAnadir"));
    m.btnEliminar = new QPushButton(QStringLiteral("<"), dlg);
    m.btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    for (QPushButton* b : {m.btnAnadir, m.btnEliminar}) {
        b->setFixedWidth(32);
        b->setAutoDefault(false);
        layFlechas->addWidget(b);
    }
    layFlechas->addStretch();
    layListas->addLayout(layFlechas);
    auto* layElegidas = new QVBoxLayout;
    // The chosen list has no group box around it, so the space moves it down from the top, where
    // its neighbour has a caption.
    layElegidas->addSpacing(16);
    m.ListBoxElegidas = Lista(dlg, t.sListaElegidas, imagenes, true);
    layElegidas->addWidget(m.ListBoxElegidas);
    layListas->addLayout(layElegidas);
    layDer->addLayout(layListas);

    // Left without a layout, so the caller can install its own along with its controls.
    m.GroupBoxPropiedades = new QGroupBox(Tr(t.sPropiedades), dlg);
    m.GroupBoxPropiedades->setObjectName(QStringLiteral("GroupBoxPropiedades"));
    layDer->addWidget(m.GroupBoxPropiedades);

    auto* layPie = new QHBoxLayout;
    m.btnAyuda = BotonImagen(dlg, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    // Replaces the 28 by 28 size that BotonImagen has just fixed.
    m.btnAyuda->setFixedSize(24, 24);
    m.btnAceptar = new QPushButton(Tr("&Salir"), dlg);
    m.btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    m.btnAceptar->setAutoDefault(false);
    layPie->addWidget(m.btnAyuda);
    layPie->addStretch();
    layPie->addWidget(m.btnAceptar);
    layDer->addLayout(layPie);
    // With stretch 1 the right side takes the extra width when the dialog grows, and the groups
    // box does not.
    lay->addLayout(layDer, 1);

    // The key goes through the button's click, so whatever the caller connects to the button
    // serves F1 as well.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dlg);
    QObject::connect(f1, &QShortcut::activated, m.btnAyuda, &QPushButton::click);
    QObject::connect(m.btnAceptar, &QPushButton::clicked, dlg, &QDialog::accept);
    return m;
}

bool ClicEnProvisional(TImageListBox* l, bool& fProvisional, bool fSinGrupo)
{
    const QListWidgetItem* sel = l->currentItem();
    // Being last is what identifies the entry, so nothing may be added after it while the flag is
    // set. With no current item the result is false.
    const bool fEsProvisional = fProvisional && sel && l->row(sel) == l->count() - 1;
    if (fSinGrupo && fProvisional && !fEsProvisional) {
        // takeItem only detaches the item and hands over its ownership, hence the delete. With
        // four rows and the provisional one at 3, a click on row 1 removes row 3, while a click on
        // row 3 keeps it and returns true.
        delete l->takeItem(l->count() - 1);
        fProvisional = false;
    }
    return fEsProvisional;
}

void AnadirProvisional(TImageListBox* l, const QString& sNombre, int nIcono, bool& fProvisional)
{
    l->addItem(sNombre);
    l->ImageItem(l->count() - 1, nIcono);
    // Set before the row is selected, because setCurrentRow emits signals and a handler that runs
    // then must already see the entry as provisional.
    fProvisional = true;
    l->setCurrentRow(l->count() - 1);
}
