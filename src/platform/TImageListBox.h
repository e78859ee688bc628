#pragma once
// A list box that draws a picture of its image list in front of each item's
// text; items without a picture are indented all the same, so texts line up.
#include "platform/TImageList.h"
#include "common/TIntegerList.h"

#include <QListWidget>
#include <QPointer>

class TImageListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TImageListBox(QWidget* AOwner = nullptr);

    TImageList* ImageList() const { return FImages; }
    void SetImageList(TImageList* lista);

    void ImageItem(int IndexItem, int IndexImage);
    int GetImageIndex(int nI) const;
    void DeleteImageList() { ilImages.Clear(); }
    void DeleteImage(int nIndex);
    void MoveImage(int nIndAnt, int nIndNue);

    int ItemHeight() const { return nAltoItem; }
    // Tab stops in dialog units (a quarter of the average character width); 0: every 8 characters.
    int TabWidth() const { return nTabWidth; }
    void SetTabWidth(int n);

    // Where the picture (empty when none) and the text of an item go in its rectangle.
    QRect RectImagen(int nIndex, const QRect& rect) const;
    QRect RectTexto(const QRect& rect) const;
    qreal DistanciaTabulador() const;

    const TIntegerList& Imagenes() const { return ilImages; }

Q_SIGNALS:
    void OnChange();

protected:
    void changeEvent(QEvent* e) override;

private:
    void ActualizarAltoItem();

    QPointer<TImageList> FImages;
    TIntegerList ilImages;
    int FWidth = 0;
    int FHeight = 0;
    int nAltoItem = 0;
    int nTabWidth = 0;
};
