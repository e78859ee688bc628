#pragma once
// The variables tool's twenty tabs as data: their captions, which answer
// fields each lists (one table of filters), the shape and header of every
// grid, and the loading of the grids' cell stores and of the two-list tabs,
// all without a widget. Loading only reads the model.
#include "dialogs/bulk/HerramientasComunes.h"
#include "platform/CeldasGrid.h"

#include <QString>
#include <QStringList>
#include <array>

class TVariableQue;

// The tabs, in the order of the page control.
enum TPestanaInsCod : int {
    pcCodigos, pcGrupos, pcImagenes, pcNombres, pcExtra, pcPermitidos, pcPosicion, pcImprescindibles,
    pcMetodos, pcEstilos, pcNumeracion, pcEnlaces, pcDesagrupar, pcOcultas, pcHabiles, pcTarjetas,
    pcRecalcular, pcFoco, pcSensibles, pcTamano, nPestanasInsCod
};

// The tab's caption (untranslated resource text).
const char* CaptionPestanaInsCod(int nPestana);
// Whether the tab holds two lists (else one grid).
bool EsPestanaDosListas(int nPestana);

// Whether the field with registry number nNum is listed in the tab. In the
// cards tab an item-table field stands for its table.
bool ElegibleInsCod(int nPestana, int nNum, const TVariableQue& v);

// The picture of a field's type in the main window's image list; -1 for a
// type outside 1 to 11.
int ImagenTipo(int nTipo);

// The grid of a grid tab: visible columns, list grid (one fixed column and a
// trailing row) or element grid (two fixed columns), its headers from column 1,
// and whether an empty listing keeps one empty row.
struct TFormaRejilla {
    int nColumnas = 0;
    bool fLista = false;
    QStringList cabeceras;   // translated
    bool fFilaVacia = true;
};
TFormaRejilla FormaRejillaInsCod(int nPestana);

// Hidden columns that hold the registry number (-1: none).
int ColumnaRegistroInsCod(int nPestana);
// Columns of the codes grid.
enum : int { ccVarAbierta = 11, ccTamX = 12, ccTamY = 13, ccPrimerIdioma = 14 };
// The last column of the cards grid: "1" for an item-table row.
enum : int { ctEsTabla = 6 };

// The two lists of a two-list tab: "Variables a seleccionar" (or the tab's
// first box) and "Variables seleccionadas" (its second box).
struct TDosListas {
    TItemsLista origen, destino;
};

// Where the loading goes: the cell store of each grid tab and the lists of
// each two-list tab (left null where the tab is not wanted).
struct TDestinosInsCod {
    std::array<TCeldasGrid*, nPestanasInsCod> grids{};
    std::array<TDosListas*, nPestanasInsCod> listas{};
};

struct TResultadoCargaInsCod {
    int nIdiomas = 13;       // last column of the codes grid in use
    int nIdiomasGrup = 6;    // last column of the code-groups grid in use
};

// The languages of the study other than the editing one, in list order.
QList<int> OtrosIdiomasInsCod();

// Fills every destination from the current study; conditions of codes and of
// the hidden and enabled grids are shown with the operators of sInterfaz.
TResultadoCargaInsCod CargarInsCod(const TDestinosInsCod& d, const QString& sInterfaz);
// The grid's shape and header alone.
void PrepararRejillaInsCod(int nPestana, TCeldasGrid& c);
