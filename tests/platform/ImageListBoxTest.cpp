/*
 * Drives a list box that paints a picture from an image list in front of its items. The fixture
 * fills a box with twenty items and builds a list of five pictures but leaves them unconnected, so
 * a test chooses when SetImageList joins them. From then on the box keeps a row of picture indices
 * beside its items, with -1 for no picture. The tests follow that row as it is reset, written,
 * shifted and emptied, and check what depends on it: rectangles, row height and painted pixels.
 */
#include "platform/TImageListBox.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QPixmap Color(QColor c, int w = 16, int h = 16)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

class ImageListBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 20; ++i) caja.addItem(QStringLiteral("Item %1").arg(i));
        for (QColor c : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan}) bolas.Add(Color(c));
    }
    QList<int> Entradas() const { return QList<int>(caja.Imagenes().begin(), caja.Imagenes().end()); }

    // Declared before the box and so destroyed after it: the list still exists while the box that
    // may refer to it is torn down.
    TImageList bolas{16, 16};
    TImageListBox caja;
};

}

TEST_F(ImageListBox, Defaults)
{
    TImageListBox nueva;
    EXPECT_EQ(nueva.size(), QSize(120, 300));
    EXPECT_EQ(nueva.ImageList(), nullptr);
    EXPECT_TRUE(nueva.Imagenes().IsEmpty());
    EXPECT_EQ(nueva.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(nueva.ItemHeight(), nueva.fontMetrics().height());
}

TEST_F(ImageListBox, AssigningAListResetsOneEntryPerPicture)
{
    caja.SetImageList(&bolas);
    EXPECT_EQ(Entradas(), QList<int>(5, -1));
    caja.ImageItem(12, 3);
    // The row had five entries; writing entry 12 grows it to 13, not to the 20 items.
    EXPECT_EQ(caja.Imagenes().Count(), 13);
    EXPECT_EQ(caja.GetImageIndex(12), 3);
    EXPECT_EQ(caja.GetImageIndex(15), -1);   // the item exists, the entry does not
    EXPECT_EQ(caja.GetImageIndex(-1), -1);

    caja.SetImageList(&bolas);               // the same list: nothing changes
    EXPECT_EQ(caja.GetImageIndex(12), 3);

    TImageList otra(24, 24);
    otra.Add(Color(Qt::black, 24, 24));
    caja.SetImageList(&otra);
    EXPECT_EQ(Entradas(), QList<int>{-1});
}

TEST_F(ImageListBox, ImageItemIgnoresWhatDoesNotExist)
{
    caja.ImageItem(2, 1);   // no image list yet
    EXPECT_TRUE(caja.Imagenes().IsEmpty());

    caja.SetImageList(&bolas);
    const QList<int> antes = Entradas();
    caja.ImageItem(0, 9);    // beyond the pictures
    caja.ImageItem(0, -2);
    caja.ImageItem(20, 1);   // beyond the items
    caja.ImageItem(-1, 1);
    EXPECT_EQ(Entradas(), antes);

    caja.ImageItem(0, 4);
    caja.ImageItem(0, -1);   // removes the picture
    EXPECT_EQ(caja.GetImageIndex(0), -1);
}

TEST_F(ImageListBox, DeleteAndMoveKeepPicturesWithTheirItems)
{
    caja.SetImageList(&bolas);
    caja.ImageItem(0, 0);
    caja.ImageItem(1, 1);
    caja.ImageItem(2, 2);
    caja.DeleteImage(0);
    EXPECT_EQ(Entradas().mid(0, 2), (QList<int>{1, 2}));
    caja.DeleteImage(40);   // out of range: ignored
    caja.MoveImage(0, 1);
    EXPECT_EQ(Entradas().mid(0, 2), (QList<int>{2, 1}));
    // Four entries are left after the deletion. Reaching for number 9 extends the row to 10, and
    // moving its -1 to the front pushes the 2 to place 1.
    caja.MoveImage(9, 0);   // an item beyond the entries has no picture
    EXPECT_EQ(caja.GetImageIndex(0), -1);
    EXPECT_EQ(caja.GetImageIndex(1), 2);
    EXPECT_EQ(caja.Imagenes().Count(), 10);

    caja.DeleteImageList();
    EXPECT_TRUE(caja.Imagenes().IsEmpty());
}

TEST_F(ImageListBox, TextsAreIndentedWheneverTheListHasPictures)
{
    const QRect r(0, 0, 100, 17);
    EXPECT_EQ(caja.RectTexto(r), r);
    caja.SetImageList(&bolas);
    // Picture width plus a gap of 2. The call takes no item, so rows without a picture are
    // indented alike.
    EXPECT_EQ(caja.RectTexto(r).left(), 16 + 2);
    EXPECT_TRUE(caja.RectImagen(0, r).isEmpty());
    caja.ImageItem(0, 2);
    EXPECT_EQ(caja.RectImagen(0, r), QRect(0, 0, 16, 16));

    TImageList vacia(16, 16);
    caja.SetImageList(&vacia);
    EXPECT_EQ(caja.RectTexto(r), r);
}

TEST_F(ImageListBox, ItemHeightFollowsPicturesAndFont)
{
    TImageList altas(16, 40);
    altas.Add(Color(Qt::red, 16, 40));
    caja.SetImageList(&altas);
    EXPECT_EQ(caja.ItemHeight(), 41);
    EXPECT_EQ(caja.sizeHintForRow(0), 41);

    QFont f = caja.font();
    f.setPixelSize(60);
    caja.setFont(f);
    // The row takes the larger of the two heights: picture plus one, or the text line.
    EXPECT_EQ(caja.ItemHeight(), caja.fontMetrics().height());
    EXPECT_GT(caja.ItemHeight(), 41);
}

TEST_F(ImageListBox, DrawsThePictureInFrontOfTheText)
{
    caja.SetImageList(&bolas);
    caja.ImageItem(0, 0);   // red
    caja.ImageItem(1, 2);   // blue
    caja.resize(200, 120);
    const QImage img = caja.grab().toImage();
    // grab() takes the whole widget, frame included, so the item's corner is mapped from the
    // viewport to the widget first.
    const QPoint o = caja.viewport()->mapTo(&caja, caja.visualItemRect(caja.item(0)).topLeft());
    const int h = caja.ItemHeight();
    EXPECT_EQ(img.pixelColor(o + QPoint(8, 8)), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(o + QPoint(8, h + 8)), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(o + QPoint(8, 2 * h + 8)), QColor(Qt::white));   // no picture
}

TEST_F(ImageListBox, ForgetsADestroyedImageList)
{
    auto* lista = new TImageList(16, 16);
    lista->Add(Color(Qt::red));
    caja.SetImageList(lista);
    caja.ImageItem(0, 0);
    delete lista;
    EXPECT_EQ(caja.ImageList(), nullptr);
    EXPECT_TRUE(caja.RectImagen(0, QRect(0, 0, 100, 17)).isEmpty());
    // Painting after the deletion would reach the freed list if the box still held its pointer.
    caja.grab();
}

TEST_F(ImageListBox, OnChangeOnSelectionChange)
{
    QSignalSpy spy(&caja, &TImageListBox::OnChange);
    caja.setCurrentRow(3);
    EXPECT_EQ(spy.count(), 1);
}
