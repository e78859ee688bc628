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
    updateGeometry();
    update();
}

QRect TPngBitBtn::RectImagen() const
{
    if (nTag != 1) return QRect();
    const QSize tam = iconSize();
    return QRect(QPoint(nMargenImagen, (height() - tam.height()) / 2), tam);
}

QString TPngBitBtn::TextoVisible() const
{
    QString s = text();
    return s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QRect TPngBitBtn::RectTexto() const
{
    const QRect rImg = RectImagen();
    if (rImg.isEmpty()) return rect();
    const int nTexto = fontMetrics().horizontalAdvance(TextoVisible());
    // Centred on the whole button the caption clears the picture: it stays there.
    const int nIzquierda = rImg.right() + 1 + nSeparacion;
    if ((width() - nTexto) / 2 >= nIzquierda) return rect();
    QRect r = rect();
    r.setLeft(nIzquierda);
    return r;
}

QSize TPngBitBtn::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    if ((nTag != 1 && nTag != 2) || !icon().isNull()) return base;
    // A mark drawn later must not push the caption out: its room is kept.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    const QSize contenido(nMargenImagen + iconSize().width() + nSeparacion + fm.horizontalAdvance(TextoVisible()),
                          std::max(fm.height(), iconSize().height()));
    return base.expandedTo(style()->sizeFromContents(QStyle::CT_PushButton, &opt, contenido, this));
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
