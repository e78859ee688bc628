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

TEST(PngBitBtn, CaptionMakesRoomForThePictureOnlyWhenCentredItWouldCoverIt)
{
    Boton x("Un texto de botón bastante largo", 60);
    x.b.SetTag(1);
    EXPECT_EQ(x.b.RectTexto().left(), 3 + 16 + 4);
    EXPECT_EQ(x.b.RectTexto().right(), x.b.rect().right());
    // Room for both side by side, but centred the caption would start on the picture.
    const int nTexto = x.b.fontMetrics().horizontalAdvance(x.b.text());
    x.b.resize(nTexto + 3 + 16 + 4 + 10, 25);
    EXPECT_EQ(x.b.RectTexto().left(), 3 + 16 + 4);
    x.b.resize(nTexto + 2 * (3 + 16 + 4), 25);
    EXPECT_EQ(x.b.RectTexto(), x.b.rect());
}

// A marked feature button asks for the room of its mark beside the caption,
// already while it shows none, so the mark never pushes the caption out.
TEST(PngBitBtn, MarkedButtonAsksForTheRoomOfTheMark)
{
    TPngBitBtn b(QStringLiteral("&Valores por defecto"));
    const int nSinMarca = b.sizeHint().width();
    b.SetTag(2);
    const int nTexto = b.fontMetrics().horizontalAdvance(QStringLiteral("Valores por defecto"));
    EXPECT_GE(b.sizeHint().width(), 3 + b.iconSize().width() + 4 + nTexto);
    EXPECT_GT(b.sizeHint().width(), nSinMarca);
    b.SetTag(1);
    b.resize(b.sizeHint());
    const QRect r = b.RectTexto();
    EXPECT_LE(nTexto, r.width());
    EXPECT_GT(r.left() + (r.width() - nTexto) / 2, b.RectImagen().right());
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
