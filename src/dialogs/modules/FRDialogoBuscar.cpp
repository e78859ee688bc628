#include "dialogs/modules/FRDialogoBuscar.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormDialogoBuscar::TFormDialogoBuscar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDialogoBuscar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr("Buscar"));
    resize(360, 130);

    ComboTipo = new QComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems({Tr("Variable, tabla, multimedia"), Tr("Texto")});
    ComboTipo->setCurrentIndex(0);
    Texto = new QLineEdit(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->installEventFilter(this);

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
    cuerpo->addWidget(ComboTipo);
    cuerpo->addWidget(Texto);
    capa->addLayout(cuerpo);
    capa->addStretch(1);
    capa->addWidget(panel);

    connect(btnAceptar, &QPushButton::clicked, this, &TFormDialogoBuscar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Texto->setFocus();
}

void TFormDialogoBuscar::btnAceptarClick()
{
    if (!Texto->text().trimmed().isEmpty()) accept();
}

void TFormDialogoBuscar::TextoKeyDown(int nTecla)
{
    if (nTecla == Qt::Key_Return || nTecla == Qt::Key_Enter) btnAceptarClick();
}

bool TFormDialogoBuscar::eventFilter(QObject* o, QEvent* e)
{
    if (o == Texto && e->type() == QEvent::KeyPress) {
        const int nTecla = static_cast<QKeyEvent*>(e)->key();
        if (nTecla == Qt::Key_Return || nTecla == Qt::Key_Enter) {
            TextoKeyDown(nTecla);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
