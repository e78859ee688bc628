#include "dialogs/modules/FRBuscar.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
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

    auto* panel = new QWidget(this);
    PonerFondoDialogo(panel);
    btnAyuda = new TPngBitBtn(panel);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    btnAyuda->setFixedSize(24, 24);
    btnAyuda->setAutoDefault(false);
    btnAceptar = new QPushButton(Tr("&Aceptar"), panel);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setAutoDefault(false);
    btnCancelar = new QPushButton(Tr("&Cancelar"), panel);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    auto* capaPanel = new QHBoxLayout(panel);
    capaPanel->setContentsMargins(4, 4, 4, 4);
    capaPanel->addWidget(btnAyuda);
    capaPanel->addStretch(1);
    capaPanel->addWidget(btnAceptar);
    capaPanel->addWidget(btnCancelar);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 8, 0, 0);
    auto* cuerpo = new QVBoxLayout();
    cuerpo->setContentsMargins(8, 0, 8, 8);
    cuerpo->addWidget(Label1);
    cuerpo->addWidget(ImageListVarNum, 1);
    capa->addLayout(cuerpo, 1);
    capa->addWidget(panel);

    connect(btnAceptar, &QPushButton::clicked, this, &TFormBuscar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(20210211); });
    connect(ImageListVarNum, &QListWidget::itemDoubleClicked, this, [this] { btnAceptarClick(); });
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
    if (ImageListVarNum->currentRow() >= 0 && ImageListVarNum->currentItem() &&
        ImageListVarNum->currentItem()->isSelected())
        accept();
}
