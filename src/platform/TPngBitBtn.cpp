#include "platform/TPngBitBtn.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int nMargenImagen = 3;
constexpr int nSeparacion = 4;

// The mark of a button made without a picture: a green dot.
QIcon MarcaPorDefecto()
{
    static const QIcon marca = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(0, 110, 0));
        g.setBrush(QColor(0, 160, 0));
        g.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        return QIcon(p);
    }();
    return marca;
}
}

TPngBitBtn::TPngBitBtn(QWidget* parent) : QPushButton(parent) {}

TPngBitBtn::TPngBitBtn(const QString& sCaption, QWidget* parent) : QPushButton(sCaption, parent) {}

void TPngBitBtn::SetTag(int Value)
{
    nTag = Value;
    update();
}

QRect TPngBitBtn::RectImagen() const
{
    if (nTag != 1) return QRect();
    const QSize tam = iconSize();
    return QRect(QPoint(nMargenImagen, (height() - tam.height()) / 2), tam);
}

QRect TPngBitBtn::RectTexto() const
{
    const QRect rImg = RectImagen();
    if (rImg.isEmpty()) return rect();
    QString sVisible = text();
    sVisible.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const int nTexto = fontMetrics().horizontalAdvance(sVisible);
    // Side by side they fit: the caption keeps the whole button.
    if (nMargenImagen + rImg.width() + nSeparacion + nTexto + nMargenImagen <= width()) return rect();
    QRect r = rect();
    r.setLeft(rImg.right() + 1 + nSeparacion);
    return r;
}

void TPngBitBtn::paintEvent(QPaintEvent* e)
{
    if (nTag != 1 && nTag != 2) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    const QRect rImg = RectImagen();
    if (!rImg.isEmpty())
        p.drawPixmap(rImg.topLeft(), (icon().isNull() ? MarcaPorDefecto() : icon())
                                         .pixmap(rImg.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    opt.text = text();
    opt.rect = RectTexto();
    p.drawControl(QStyle::CE_PushButtonLabel, opt);
}
