/*
 * Draws both pictures of the about box in memory, lays them out with a version label and an accept
 * button, and fills in the version when the window is shown. The version text is static, but the
 * constructor empties it through FormCreate, so each new box reads it again in FormShow. Showing
 * the same box again reuses the text already read.
 */
#include "languages/FRAcercaDe.h"

#include "common/Traduccion.h"
#include "model/VersionPrograma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

QString TFormAcercaDe::sVersion;

namespace {

const QColor cFondo(228, 233, 237);

// The large picture: the product's name over a rounded band.
QPixmap ImagenProducto()
{
    QPixmap pm(420, 150);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath banda;
    // The margin of 4 pixels leaves a band of 412 by 142 inside the 420 by 150 picture.
    banda.addRoundedRect(QRectF(pm.rect()).adjusted(4, 4, -4, -4), 18, 18);
    QLinearGradient g(0, 0, pm.width(), pm.height());
    g.setColorAt(0, QColor(31, 95, 168));
    g.setColorAt(1, QColor(70, 150, 200));
    p.fillPath(banda, g);
    QFont f = p.font();
    f.setPixelSize(46);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Raising only the top edge by 14 moves the centred name up by 7 pixels, which leaves room for
    // the line below it.
    p.drawText(pm.rect().adjusted(0, -14, 0, 0), Qt::AlignCenter, QStringLiteral("Brelox Pelda"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 0, 0, -20), Qt::AlignHCenter | Qt::AlignBottom, Tr("Diseño de cuestionarios"));
    return pm;
}

// The small picture: a questionnaire sheet with ticked boxes.
QPixmap ImagenHoja()
{
    QPixmap pm(56, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 100, 115), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 4, 44, 56), 4, 4);
    // The three rows start at y 14, 29 and 44, so the last box ends inside the sheet, whose lower
    // edge is at 60.
    for (int i = 0; i < 3; ++i) {
        const int y = 14 + i * 15;
        p.setBrush(Qt::NoBrush);
        p.drawRect(12, y, 9, 9);
        p.drawLine(26, y + 5, 44, y + 5);
        // The middle box stays without a tick. The grey pen is set again afterwards because the
        // next row's box and line use it.
        if (i != 1) {
            p.setPen(QPen(QColor(31, 95, 168), 2));
            p.drawLine(13, y + 4, 16, y + 8);
            p.drawLine(16, y + 8, 22, y - 1);
            p.setPen(QPen(QColor(90, 100, 115), 2));
        }
    }
    return pm;
}

}   // namespace

TFormAcercaDe::TFormAcercaDe(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormAcercaDe"));
    setWindowTitle(Tr("Acerca de..."));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, cFondo);
    setPalette(pal);
    setAutoFillBackground(true);
    auto* capa = new QVBoxLayout(this);
    ImagenGrande = new QLabel(this);
    ImagenGrande->setObjectName(QStringLiteral("ImagenGrande"));
    ImagenGrande->setPixmap(ImagenProducto());
    ImagenGrande->setAlignment(Qt::AlignCenter);
    capa->addWidget(ImagenGrande);
    auto* barra = new QHBoxLayout();
    ImagenPequena = new QLabel(this);
    ImagenPequena->setObjectName(QStringLiteral("ImagenPequena"));
    ImagenPequena->setPixmap(ImagenHoja());
    LabelVer = new QLabel(Tr("Versión"), this);
    LabelVer->setObjectName(QStringLiteral("LabelVer"));
    LabelVer->setAlignment(Qt::AlignCenter);
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    barra->addWidget(ImagenPequena, 0, Qt::AlignLeft | Qt::AlignBottom);
    barra->addWidget(LabelVer, 1);
    barra->addWidget(btnAceptar, 0, Qt::AlignBottom);
    capa->addLayout(barra);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
    // Comes after the layout is filled, since sizeHint depends on its contents; the box is never
    // smaller than 460 by 250.
    setFixedSize(sizeHint().expandedTo(QSize(460, 250)));
}

void TFormAcercaDe::FormCreate() { sVersion.clear(); }

void TFormAcercaDe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and need no new text.
    if (!e->spontaneous()) FormShow();
}

void TFormAcercaDe::FormShow()
{
    if (sVersion.isEmpty()) {
        TInfoVersion info;
        // If the version cannot be read, the label keeps the plain word set in the constructor and
        // sVersion stays empty, so the next show tries again.
        if (!LeerInfoVersion(info)) return;
        sVersion = info.sFileVersion;
    }
    LabelVer->setText(Tr("Versión ") + sVersion);
}
