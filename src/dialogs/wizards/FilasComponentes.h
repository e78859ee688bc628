#pragma once
// The rows of the component definition grids, without a widget: one row per
// question and component of a page, of the header or footer, or of a range
// of pages; the check and write-back of the whole grid; the question-height
// recalculation and the paste that keeps the kind and page cells.
#include "platform/CeldasGrid.h"
#include "platform/OperacionesGrid.h"

#include <QString>
#include <algorithm>
#include <vector>

// Where each datum lies: the page grid has no page column, the range grid
// one more column on the left and a hidden page column.
struct TColumnasComp {
    int nPagina = -1;    // the shown page column; -1 none
    int nTipo = 1;
    int nNombre = 2;
    int nX = 3;          // X, Y, width and height follow one another
    int nTexto = 7;
    int nNum = 8;        // number within the kind; question number; item table number
    int nPagOculta = -1; // the hidden page column; -1 none
    int nPreg = 9;       // the question number of a component row
    static TColumnasComp Pagina() { return {}; }
    static TColumnasComp Cuestionario() { return {1, 2, 3, 4, 8, 9, 10, 11}; }
    int Visibles() const { return nTexto + 1; }
    int Columnas() const { return std::max({nNum, nPagOculta, nPreg}) + 1; }
};

// The kinds the check boxes let through.
struct TTiposListados {
    bool fPreguntas = true, fVariables = true, fTextos = true, fImagenes = true, fVideos = true, fSonidos = true;
};

// The grid's rows: the cells and, per row, the registry number of the
// element (gridvar; -1 for rows that have none).
struct TFilasComp {
    TFilasComp() = default;
    TFilasComp(const TFilasComp&) = delete;
    TFilasComp& operator=(const TFilasComp&) = delete;
    // The cells worked on: its own, or a grid's (SetCeldas).
    TCeldasGrid& C() { return *pCeldas; }
    const TCeldasGrid& C() const { return *pCeldas; }
    void SetCeldas(TCeldasGrid* p) { pCeldas = p ? p : &propias; }
    TCeldasGrid propias{10, 2};
    TCeldasGrid* pCeldas = &propias;
    std::vector<int> gridvar;
    TColumnasComp col;
    bool fEntidad = false;   // the page grid shows an entity question (name and text read-only)
};

// Row kinds as the grid shows them (translated).
QString TipoPregunta();
QString TipoVariable();
QString TipoTexto();
QString TipoImagen();
QString TipoSonido();
QString TipoVideo();
QString TipoTextoTabla();
QString TipoPieTabla();

// The titles of the grid's title row.
void TitulosComp(TFilasComp& f);
// The rows of page nPag (-1 header, -2 footer), from row 1; the title row stays.
void CargaFilasPagina(TFilasComp& f, int nPag, const TTiposListados& t);
// The rows of pages nIni to nFin (none when nIni > nFin), with the progress window.
void CargaFilasRango(TFilasComp& f, int nIni, int nFin, const TTiposListados& t);

// A number cell read as the grid's apply reads it: a finite real in the
// program's number format that fits a whole number; false otherwise.
bool LeeRealCelda(const QString& s, double& x);

// Checks every row (adjusting decimal and negative cells) and, when all
// pass, writes them into the study; true when written. nPag: the page of
// the page grid (-1 header, -2 footer); ignored by the range grid, whose rows
// carry their pages. fProgreso: the range grid's progress windows.
bool AplicaFilas(TFilasComp& f, int nPag, bool fProgreso);

// The question row r's height changed from nViejo to nNuevo: the rows under
// it up to the next question row get Y and height scaled by nViejo / nNuevo,
// rounded half up. Nothing when either height is 0 or below.
void RecalculaAltos(TFilasComp& f, int r, int nViejo, int nNuevo);

// The copy of the selected rows: kind (page) to text, an empty text as one blank.
TParamCopia ParamCopiaComp(const TColumnasComp& col);
// Pastes the clipboard text from row nFila: each line from the name column
// of its row, leading fields equal to the row's page and kind skipped, at most
// up to the text column; lines beyond the last row are dropped. Returns the
// cell that becomes current.
TCeldaGrid PegaFilasComp(TFilasComp& f, const QString& sTexto, int nFila);
