/*
 * Draws a list of 16 by 16 balls on a transparent ground, told apart by hue.
 */
#include "common_ui/BolasLisas.h"

#include "platform/TImageList.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

TImageList* ListaBolasLisas(int nCuantos, QObject* padre)
{
    auto* l = new TImageList(16, 16, padre);
    for (int i = 0; i < nCuantos; ++i) {
        QPixmap px(16, 16);
        px.fill(Qt::transparent);
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(60, 60, 60));
        // Steps of 47 degrees keep neighbours distinct: image 7 has hue 329, image 8 wraps to 16.
        p.setBrush(QColor::fromHsv((i * 47) % 360, 160, 220));
        p.drawEllipse(2, 2, 12, 12);
        p.end();
        l->Add(px);
    }
    return l;
}
