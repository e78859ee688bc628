#pragma once
// The page lists of the page copy, move and delete dialogs: every page by
// name with the page picture (image 14 of the type pictures).
#include <QList>

class QObject;
class TImageList;
class TImageListBox;

constexpr int nImagenPagina = 14;

// The type pictures as these dialogs draw them: index 14 is the page.
TImageList* ImagenesPaginas(QObject* padre);
// Empties the list and adds every page of the study, in page order.
void LlenaListaPaginas(TImageListBox* lista);
// Page numbers (1-based) of the selected entries, in list order.
QList<int> PaginasSeleccionadas(const TImageListBox* lista);
// Pages are followed through a move or a deletion by their generator ids,
// since names may repeat: the ids of the pages, and the current position
// of the page with an id (0 when none).
QList<int> GeneradoresPaginas(const QList<int>& paginas);
int PosicionPaginaGen(int nGen);
