/*
 * Keeps pictures scaled to one size and paints them by index, so callers can place them without
 * asking each one its size.
 */
#include "platform/TImageList.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TImageList::TImageList(int nAncho_, int nAlto_, QObject* parent)
    : QObject(parent), nAncho(qMax(nAncho_, 1)), nAlto(qMax(nAlto_, 1))
{
}

int TImageList::Add(const QPixmap& imagen)
{
    // Stretched without regard to proportions: a 32 by 16 picture in a 16 by 16 list comes out
    // squeezed.
    imagenes.append(imagen.size() == QSize(nAncho, nAlto)
                        ? imagen
                        : imagen.scaled(nAncho, nAlto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

void TImageList::Draw(QPainter& p, int x, int y, int nIndice, bool fHabilitada) const
{
    if (nIndice < 0 || nIndice >= Count()) return;
    if (fHabilitada) {
        p.drawPixmap(x, y, imagenes[nIndice]);
        return;
    }
    QStyleOption opt;
    // The greyed picture is made by the style at each call, not stored.
    p.drawPixmap(x, y, QApplication::style()->generatedIconPixmap(QIcon::Disabled, imagenes[nIndice], &opt));
}
