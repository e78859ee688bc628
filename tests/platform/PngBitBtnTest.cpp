#include "platform/TPngBitBtn.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Boton {
    Boton(const QString& sCaption, int nAncho)
    {
        QPixmap p(16, 16);
        p.fill(Qt::red);
        b.setIcon(QIcon(p));
        b.setIconSize(QSize(16, 16));
        b.setText(sCaption);
        b.resize(nAncho, 25);
    }
    bool RojoEn(QPoint pt) { return b.grab().toImage().pixelColor(pt) == QColor(Qt::red); }
    TPngBitBtn b;
};

}

TEST(PngBitBtn, TagTwoDrawsNoPictureAndOneDrawsItAtTheLeftEdge)
{
    Boton x("Códigos", 120);
    x.b.SetTag(2);
    EXPECT_EQ(x.b.Tag(), 2);
    EXPECT_TRUE(x.b.RectImagen().isEmpty());
    EXPECT_EQ(x.b.RectTexto(), x.b.rect());
    EXPECT_FALSE(x.RojoEn(QPoint(11, 12)));

    x.b.SetTag(1);
    EXPECT_EQ(x.b.RectImagen(), QRect(3, (25 - 16) / 2, 16, 16));
    EXPECT_EQ(x.b.RectTexto(), x.b.rect());   // both fit: the caption does not move
    EXPECT_TRUE(x.RojoEn(QPoint(11, 12)));
}

TEST(PngBitBtn, CaptionMakesRoomForThePictureOnlyWhenBothDoNotFit)
{
    Boton x("Un texto de botón bastante largo", 60);
    x.b.SetTag(1);
    EXPECT_EQ(x.b.RectTexto().left(), 3 + 16 + 4);
    EXPECT_EQ(x.b.RectTexto().right(), x.b.rect().right());
}

// Feature buttons are made without a picture: the mark still shows.
TEST(PngBitBtn, WithoutAPictureTagOneShowsAMark)
{
    TPngBitBtn b;
    b.setText(QStringLiteral("Rotación"));
    b.resize(120, 25);
    const auto verde = [&] {
        const QColor k = b.grab().toImage().pixelColor(11, 12);
        return k.green() > 120 && k.red() < 80 && k.blue() < 80;
    };
    b.SetTag(2);
    EXPECT_TRUE(b.RectImagen().isEmpty());
    EXPECT_FALSE(verde());
    b.SetTag(1);
    EXPECT_EQ(b.RectImagen(), QRect(3, (25 - b.iconSize().height()) / 2, b.iconSize().width(), b.iconSize().height()));
    EXPECT_TRUE(verde());
}
