/*
 * Shows a list of variables and lets the user choose one. The caller fills it with Anadir, runs
 * the dialog and reads the choice with Seleccion, which needs the dialog still alive because the
 * answer comes straight from the list.
 */
#include "dialogs/wizards/FRSelVar.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "platform/TImageListBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelVar::TFormSelVar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelVar"));
    setWindowTitle(Tr("Seleccionar variable"));
    PonerFondoDialogo(this);
    BolasNuevas = ListaBolasLisas(31, this);
    auto* raiz = new QVBoxLayout(this);
    GrupoVariables = new QGroupBox(Tr("Variables"), this);
    GrupoVariables->setObjectName(QStringLiteral("GrupoVariables"));
    auto* lg = new QVBoxLayout(GrupoVariables);
    ImageListVar = new TImageListBox(GrupoVariables);
    ImageListVar->setObjectName(QStringLiteral("ImageListVar"));
    ImageListVar->setSelectionMode(QAbstractItemView::SingleSelection);
    ImageListVar->SetImageList(BolasNuevas);
    lg->addWidget(ImageListVar);
    raiz->addWidget(GrupoVariables);
    auto* abajo = new QHBoxLayout;
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    abajo->addStretch();
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    raiz->addLayout(abajo);
    // Without a selection OK does nothing and the dialog stays open, with no message.
    connect(btnAceptar, &QPushButton::clicked, this, [this] {
        if (!Seleccion().isEmpty()) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double click lands on an item, so it accepts without the test that OK makes.
    connect(ImageListVar, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

void TFormSelVar::Anadir(const QString& sNombre, int nImagen)
{
    ImageListVar->addItem(sNombre);
    // The item just added is the last row, so its image goes to count() - 1.
    ImageListVar->ImageItem(ImageListVar->count() - 1, nImagen);
}

QString TFormSelVar::Seleccion() const
{
    // An item can be current without being selected, for example after Ctrl+click deselects it, so
    // both are required. No choice gives an empty string.
    const QListWidgetItem* it = ImageListVar->currentItem();
    return it && it->isSelected() ? it->text() : QString();
}
