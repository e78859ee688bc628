/*
 * Shows the components a search found and closes as accepted only when one of them is selected.
 * The constructor builds the controls and leaves the list empty; the entries and the pictures have
 * to be supplied from outside before the dialog is shown. OK and a double click end in the same
 * btnAceptarClick.
 */
#include "dialogs/modules/FRBuscar.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "dialogs/modules/PanelBotones.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormBuscar::TFormBuscar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBuscar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr("Buscar"));
    resize(311, 330);

    BolasNuevas = new TImageList(16, 16, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    Label1 = new QLabel(Tr("Seleccione uno de los componentes encontrados"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    ImageListVarNum = new TImageListBox(this);
    ImageListVarNum->setObjectName(QStringLiteral("ImageListVarNum"));

    QWidget* panel = PanelBotones(this, btnAyuda, btnAceptar, btnCancelar);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 8, 0, 0);
    auto* cuerpo = new QVBoxLayout();
    cuerpo->setContentsMargins(8, 0, 8, 8);
    cuerpo->addWidget(Label1);
    cuerpo->addWidget(ImageListVarNum, 1);
    capa->addLayout(cuerpo, 1);
    capa->addWidget(panel);

    connect(btnAceptar, &QPushButton::clicked, this, &TFormBuscar::btnAceptarClick);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(20210211); });
    connect(ImageListVarNum, &QListWidget::itemDoubleClicked, this, [this] { btnAceptarClick(); });
    // Comes last because FormCreate uses both ImageListVarNum and BolasNuevas, which must exist by
    // then.
    FormCreate();
}

void TFormBuscar::FormCreate()
{
    ImageListVarNum->SetImageList(BolasNuevas);
    ImageListVarNum->clear();
    ImageListVarNum->DeleteImageList();
}

void TFormBuscar::btnAceptarClick()
{
    // In Qt an item can be current without being selected, so a current row alone is not enough.
    // An empty list has current row -1, and the dialog then stays open.
    if (ImageListVarNum->currentRow() >= 0 && ImageListVarNum->currentItem() &&
        ImageListVarNum->currentItem()->isSelected())
        accept();
}
