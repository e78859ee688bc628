/*
 * Lets the user pick pages from a list that the caller fills before showing the dialog, and
 * returns a run of page names in slPantallasSel. OK gathers the selected names and RangoPantallas
 * turns them into that run; an empty choice keeps the dialog open.
 */
#include "dialogs/wizards/FRSelPantallas.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ListaBolasLisas.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/wizards/LibreriaMacros.h"
#include "platform/TImageListBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelPantallas::TFormSelPantallas(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormSelPantallas"));
    setWindowTitle(Tr("Selección de pantallas"));
    PonerFondoDialogo(this);
    resize(300, 400);
    auto* raiz = new QVBoxLayout(this);
    BolasNuevas = ListaBolasLisas(31, this);
    ListBoxPant = new TImageListBox(this);
    ListBoxPant->setObjectName(QStringLiteral("ListBoxPant"));
    // Separate pages can be picked, but the result is still the whole run: choosing the second and
    // the fifth gives the second to the fifth.
    ListBoxPant->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxPant->clear();
    ListBoxPant->SetImageList(BolasNuevas);
    raiz->addWidget(ListBoxPant, 1);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda));
    btnAyuda->setToolTip(Tr("Ayuda"));
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelPantallas::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10196); });
}

void TFormSelPantallas::btnAceptarClick()
{
    QStringList slElegidas;
    // Goes by row, so the names come in list order and not in the order of the clicks; a repeated
    // name is taken once.
    for (int i = 0; i < ListBoxPant->count(); ++i)
        if (ListBoxPant->item(i)->isSelected() && !slElegidas.contains(ListBoxPant->item(i)->text()))
            slElegidas << ListBoxPant->item(i)->text();
    if (RangoPantallas(slElegidas, slPantallasSel) == TRangoPantallas::Vacio) {
        MostrarMensajeAviso(Tr("Debe seleccionar al menos una pantalla para añadir"), windowTitle());
        return;
    }
    accept();
}
