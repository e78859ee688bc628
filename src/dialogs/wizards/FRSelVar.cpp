#include "dialogs/wizards/FRSelVar.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A coloured ball per answer type.
QIcon IconoTipo(int nTipo)
{
    static const QColor colores[] = {Qt::gray,     QColor(0, 120, 215), QColor(0, 160, 80), QColor(230, 120, 0),
                                     Qt::darkCyan, QColor(160, 0, 160), Qt::darkYellow,     Qt::darkRed};
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colores[std::clamp(nTipo, 0, 7)]);
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

}   // namespace

TFormSelVar::TFormSelVar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelVar"));
    setWindowTitle(Tr("Seleccionar variable"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    ImageListVar = new QListWidget(this);
    ImageListVar->setObjectName(QStringLiteral("ImageListVar"));
    ImageListVar->setSelectionMode(QAbstractItemView::SingleSelection);
    raiz->addWidget(ImageListVar);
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
    connect(btnAceptar, &QPushButton::clicked, this, [this] {
        if (!Seleccion().isEmpty()) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ImageListVar, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

void TFormSelVar::Anadir(const QString& sNombre, int nTipo)
{
    ImageListVar->addItem(new QListWidgetItem(IconoTipo(nTipo), sNombre));
}

QString TFormSelVar::Seleccion() const
{
    const QListWidgetItem* it = ImageListVar->currentItem();
    return it && it->isSelected() ? it->text() : QString();
}
