/*
 * Shows a list whose rows carry a picture and a text, painted by a delegate that asks the box for
 * the geometry. ilImages runs parallel to the rows and holds a picture index, or -1 for none; it
 * may be shorter than the list. Nothing here ties it to the rows, so code that deletes or moves a
 * row has to make the matching DeleteImage or MoveImage call. Row height follows the picture list
 * and the font.
 */
#include "platform/TImageListBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace {

class TDelegadoImagen : public QStyledItemDelegate {
public:
    explicit TDelegadoImagen(TImageListBox* caja) : QStyledItemDelegate(caja), caja(caja) {}

    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex&) const override
    {
        return QSize(opt.rect.width(), caja->ItemHeight());
    }

    // Paints everything itself without the base class, so the background or selection colour has
    // to be laid down before picture and text.
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        const bool fSel = opt.state & QStyle::State_Selected;
        const QPalette& pal = opt.palette;
        p->save();
        p->fillRect(opt.rect, fSel ? pal.highlight() : pal.base());
        const QRect rImg = caja->RectImagen(index.row(), opt.rect);
        if (!rImg.isEmpty()) caja->ImageList()->Draw(*p, rImg.left(), rImg.top(), caja->GetImageIndex(index.row()));
        QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
        to.setWrapMode(QTextOption::NoWrap);
        to.setTabStopDistance(caja->DistanciaTabulador());
        p->setPen(fSel ? pal.highlightedText().color() : pal.text().color());
        p->setFont(opt.font);
        p->drawText(QRectF(caja->RectTexto(opt.rect)), index.data(Qt::DisplayRole).toString(), to);
        p->restore();
    }

private:
    TImageListBox* caja;
};

}

TImageListBox::TImageListBox(QWidget* AOwner) : QListWidget(AOwner)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    resize(120, 300);
    setUniformItemSizes(true);
    setItemDelegate(new TDelegadoImagen(this));
    ActualizarAltoItem();
    connect(this, &QListWidget::itemSelectionChanged, this, &TImageListBox::OnChange);
}

void TImageListBox::SetImageList(TImageList* lista)
{
    if (lista == FImages) return;
    FImages = lista;
    FWidth = lista ? lista->Width() : 0;
    // One pixel more than the picture: a list of 16-pixel pictures asks for rows of 17.
    FHeight = lista ? lista->Height() + 1 : 0;
    ilImages.Clear();
    // Indices into the former list mean nothing in the new one, so every entry goes back to -1.
    for (int i = 0; lista && i < lista->Count(); ++i) ilImages.Add(-1);
    ActualizarAltoItem();
}

void TImageListBox::ImageItem(int IndexItem, int IndexImage)
{
    if (IndexItem < 0 || IndexItem >= count() || !FImages) return;
    if (IndexImage < -1 || IndexImage >= FImages->Count()) return;
    while (ilImages.Count() <= IndexItem) ilImages.Add(-1);
    ilImages.SetItems(IndexItem, IndexImage);
    viewport()->update();
}

int TImageListBox::GetImageIndex(int nI) const
{
    return nI < 0 || nI >= ilImages.Count() ? -1 : ilImages[nI];
}

void TImageListBox::DeleteImage(int nIndex)
{
    if (nIndex >= 0 && nIndex < ilImages.Count()) ilImages.Delete(nIndex);
}

void TImageListBox::MoveImage(int nIndAnt, int nIndNue)
{
    if (nIndAnt < 0 || nIndNue < 0) return;
    // Items beyond the list have no picture: extend it so that the move can happen.
    while (ilImages.Count() <= qMax(nIndAnt, nIndNue)) ilImages.Add(-1);
    ilImages.Move(nIndAnt, nIndNue);
}

void TImageListBox::SetTabWidth(int n)
{
    nTabWidth = qMax(n, 0);
    viewport()->update();
}

QRect TImageListBox::RectImagen(int nIndex, const QRect& rect) const
{
    const int n = GetImageIndex(nIndex);
    // An index can outlive its picture when the list shrinks, so it is checked again here; the
    // empty rectangle tells paint to draw none.
    if (!FImages || FImages->Count() == 0 || n < 0 || n >= FImages->Count()) return QRect();
    return QRect(rect.topLeft(), QSize(FImages->Width(), FImages->Height()));
}

QRect TImageListBox::RectTexto(const QRect& rect) const
{
    QRect r = rect;
    // With 16-pixel pictures the text starts 18 pixels in, on rows without a picture too.
    if (FImages && FImages->Count() > 0) r.setLeft(r.left() + FWidth + 2);
    return r;
}

qreal TImageListBox::DistanciaTabulador() const
{
    const qreal media = fontMetrics().averageCharWidth();
    // With an average width of 6 pixels, a TabWidth of 20 gives 20 * 6 / 4 = 30 pixels and 0 gives
    // 48.
    return nTabWidth > 0 ? nTabWidth * media / 4 : 8 * media;
}

void TImageListBox::changeEvent(QEvent* e)
{
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) ActualizarAltoItem();
}

void TImageListBox::ActualizarAltoItem()
{
    nAltoItem = qMax(FHeight, fontMetrics().height());
    doItemsLayout();
    viewport()->update();
}
