/*
 * Fills page lists and translates between list rows, page numbers and generator ids. Rows follow
 * page order, so row i stands for page i + 1 as long as the pages have not changed since the list
 * was filled. After a change, PosicionPaginaGen finds a page again by the id taken beforehand with
 * GeneradoresPaginas.
 */
#include "dialogs/wizards/ListaPaginas.h"

#include "editing/Paginas.h"
#include "model/TPagina.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"

#include <QPainter>
#include <QPixmap>

TImageList* ImagenesPaginas(QObject* padre)
{
    auto* l = new TImageList(16, 16, padre);
    // Images are numbered in the order they are added, so transparent ones fill 0 to 13 and the
    // page lands on 14.
    for (int i = 0; i <= nImagenPagina; ++i) {
        QPixmap px(16, 16);
        px.fill(Qt::transparent);
        if (i == nImagenPagina) {
            // A sheet with a folded corner.
            QPainter p(&px);
            p.setPen(QColor(60, 60, 60));
            p.setBrush(QColor(250, 250, 235));
            p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
            p.drawLine(10, 1, 10, 4);
            p.drawLine(10, 4, 13, 4);
            for (int y = 6; y <= 12; y += 2) p.drawLine(5, y, 11, y);
        }
        l->Add(px);
    }
    return l;
}

void LlenaListaPaginas(TImageListBox* lista)
{
    lista->clear();
    lista->DeleteImageList();
    for (int p = 1; p <= NumPaginas(); ++p) {
        lista->addItem(DamePagina(p)->sNombre);
        lista->ImageItem(lista->count() - 1, nImagenPagina);
    }
}

QList<int> PaginasSeleccionadas(const TImageListBox* lista)
{
    QList<int> l;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) l << i + 1;
    return l;
}

QList<int> GeneradoresPaginas(const QList<int>& paginas)
{
    QList<int> gens;
    // Numbers without a page are skipped, so the result may be shorter than the input.
    for (int p : paginas)
        if (const TPagina* pag = DamePagina(p)) gens << pag->nGeneraPag;
    return gens;
}

int PosicionPaginaGen(int nGen)
{
    for (int p = 1; p <= NumPaginas(); ++p)
        if (DamePagina(p)->nGeneraPag == nGen) return p;
    return 0;
}
