#pragma once
// The shared editing of the dialogs' grids as data and plain functions over the
// cells: one TParamGrid per grid states its kind, editors, entry rows,
// clipboard and delete variants; the functions below do the moves, copy,
// paste and delete that the editing context (EdicionGrid.h) runs on it.
#include "platform/CeldasGrid.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QWidget;

struct TCeldaGrid {
    int nCol = 0;
    int nFila = 0;
    bool operator==(const TCeldaGrid&) const = default;
};

// A selection: columns Left .. Right, rows Top .. Bottom, all inclusive.
struct TRectGrid {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRectGrid&) const = default;
};

// List grid: entries the user adds, one empty trailing row below them. Element
// grid: one row per model element, no trailing row.
enum class TTipoGrid { Lista, Elementos };

enum class TEditorGrid {
    Ninguno,   // the column opens nothing
    Texto,     // the grid's one-line text box
    Lista,     // a named drop-down pick list
    Memo       // the grid's multi-line box
};

struct TEditorColumna {
    TEditorGrid tipo = TEditorGrid::Ninguno;
    int nMaxLong = 0;                 // text box: maximum length, 0 for none, -1 the one last set
    QString sLista;                   // drop-down: the name given to TEdicionGrid::AnadirLista
    bool fSoloDigitos = false;        // text box: only 0-9 can be typed
    bool fSoloLectura = false;        // text box or memo: the text cannot be typed over
    bool fVaciaConserva = false;      // drop-down: on an empty cell it keeps the item it showed last
    QWidget* pCompanero = nullptr;    // a control laid at the editor's right end, hidden with it

    static TEditorColumna Texto(int nMax = 0, QWidget* pCompanero = nullptr)
    {
        TEditorColumna e;
        e.tipo = TEditorGrid::Texto;
        e.nMaxLong = nMax;
        e.pCompanero = pCompanero;
        return e;
    }
    static TEditorColumna Lista(const QString& sNombre)
    {
        TEditorColumna e;
        e.tipo = TEditorGrid::Lista;
        e.sLista = sNombre;
        return e;
    }
    static TEditorColumna Memo(QWidget* pCompanero = nullptr)
    {
        TEditorColumna e;
        e.tipo = TEditorGrid::Memo;
        e.pCompanero = pCompanero;
        return e;
    }
};

// Where the current cell goes after a paste.
enum class TTrasPegar {
    Sigue,        // the paste position (the default)
    FilaInicial,  // column F of the row where the paste began
    ColumnaF      // column F of the row the paste reached
};

// What a line end does to the paste position.
enum class TFilasPegado {
    Abajo,     // the next row: a list grid grows at its trailing row, an element grid stays on its last row
    Para,      // element grid: as Abajo, but a line end on the last row stops the paste
    AlFinal,   // every further line fills a row appended at the end of the grid
    AlFinalConCampo   // as AlFinal, but the last row is numbered and followed by a new one only once a field comes
};

enum class TBorradoGrid { Nada, QuitarFilas, VaciarColumnas };

struct TParamCopia {
    std::vector<int> columnas;     // the copied columns; empty: every visible column from 1
    std::vector<int> conBlanco;    // columns whose empty cells are copied as one blank
    std::vector<int> blancoDetras; // columns whose text is always followed by one blank
    bool fRectangulo = false;      // instead: the selected rectangle, every empty cell as one blank
    bool fTabFinal = false;        // a TAB before every CR LF
};

struct TParamPegado {
    int nColInicio = -1;           // first column written; -1: F
    int nColPrimera = -1;          // first column of the first line only; -1: nColInicio
    bool fCortar = false;          // a field cut to 40 characters in column 1, 4096 elsewhere
    bool fRecortar = false;        // leading and trailing blanks removed
    bool fTabEstricto = false;     // every TAB ends one field: two TABs leave an empty field
    bool fLFEnCampo = false;       // a LF inside a field belongs to it (stored as CR LF)
    bool fBlancoVacio = false;     // a field of one blank is written empty
    int nUltimaCol = -1;           // the column that ends a line; -1: the last visible one
    TTrasPegar tras = TTrasPegar::Sigue;
    TFilasPegado filas = TFilasPegado::Abajo;
};

struct TParamBorrado {
    TBorradoGrid forma = TBorradoGrid::Nada;
    QString sConfirmacion;         // QuitarFilas: the yes/no question, empty for none
    QString sTitulo;               // the question's title; empty: the dialog's caption
    std::vector<int> columnas;     // VaciarColumnas: the columns emptied (hidden ones may be listed)
};

struct TParamGrid {
    TTipoGrid tipo = TTipoGrid::Lista;
    int F = 1;                                  // first editable column
    std::map<int, TEditorColumna> editores;     // by column; a column not listed opens nothing
    // List grids: columns that must all be filled in the trailing row to make
    // it an entry (default: F), and the columns whose commit tests it (empty: all).
    std::vector<int> columnasClave;
    std::vector<int> columnasQuePrueban;
    bool fNumerar = true;                       // an entry gets its number in column 0
    int nSubidaLista = 0;                       // a drop-down is laid this many pixels above the cell
    bool fListaSinMayusculas = false;           // a drop-down finds the cell's item ignoring case
    bool fSalirGuarda = true;                   // leaving an editor (Esc included) writes its text
    bool fEnterAbre = true;                     // Enter typed in the grid opens the editor
    bool fAtajos = true;                        // Ctrl+C and Ctrl+V in the grid copy and paste
    int nUltimaColMovil = -1;                   // last column the moves reach; -1: the grid's last
    // Hooks for what a grid's own Part adds; each may be left empty.
    std::function<bool(int c, int r)> fnAvanza;     // opening here moves on by (+1, 0) instead
    std::function<int(int c, int r)> fnPaso;        // opening here moves by (step, 0) instead; 0 opens
    std::function<bool(int c, int r)> fnAlAbrir;    // before an editor opens (fill a list...); false opens nothing
    std::function<bool(int c)> fnReabre;            // after a move, whether the editor opens in column c
    std::function<void(int c, int r)> fnAlGuardar;  // after a commit wrote the cell
    std::function<int(int c, int r)> fnItemLista;   // a drop-down's item on opening (-1: none); empty: the cell's text found
    TParamCopia copia;
    TParamPegado pegado;
    TParamBorrado borrado;
};

// The trailing row of a list grid: its last row, whose number cell is empty
// where entries are numbered.
bool EsFilaFinal(const TCeldasGrid& celdas, const TParamGrid& p, int r);
// Makes the trailing row an entry: its number in column 0, one empty row appended.
void ConvertirEnEntrada(TCeldasGrid& celdas, const TParamGrid& p);
// After a commit in column c: the trailing row becomes an entry when it is
// a list grid, c is one of the testing columns and every key column is filled.
bool ProbarEntrada(TCeldasGrid& celdas, const TParamGrid& p, int c);

// The cell reached from (c, r) by the given steps, wrapping at the row ends and
// clamped to the data rows; false when the grid has no editable cell.
// nUltima: the last column a move reaches (-1: the grid's last; hidden columns lie beyond it).
bool SigCeldaGrid(const TCeldasGrid& celdas, int F, TCeldaGrid actual, int nIncCol, int nIncFil, TCeldaGrid& nueva,
                  int nUltima = -1);

// The clipboard text of the selected rows (whole rows, or the rectangle), each
// line ended by CR LF. The cells are only read.
QString CopiarGrid(const TCeldasGrid& celdas, const TParamGrid& p, const TRectGrid& sel);
// After a copy: the one-blank cells of the selected rows in the columns copied
// with a blank are emptied again (also a blank that was there before); true
// when a cell changed.
bool VaciarBlancosCopiados(TCeldasGrid& celdas, const TParamGrid& p, const TRectGrid& sel);
// Writes the clipboard text from column F of row nFila; returns the new current cell.
TCeldaGrid PegarGrid(TCeldasGrid& celdas, const TParamGrid& p, const QString& sTexto, int nFila);
// Delete over the selected rows as the grid's delete form says (no question asked here).
void BorrarGrid(TCeldasGrid& celdas, const TParamGrid& p, int nTop, int nBottom);
// Rows nTop .. nBottom of a list grid removed (never the trailing row), the rest renumbered.
void QuitarFilasGrid(TCeldasGrid& celdas, const TParamGrid& p, int nTop, int nBottom);
// Stable sort of the data rows by the given columns, the trailing row of a list grid staying last.
void OrdenarGrid(TCeldasGrid& celdas, const TParamGrid& p, const std::vector<int>& columnas, TComparadorCeldas cmp = {});
// The row dragged from nDesde to nHasta, kept among the data rows and above a
// trailing row; returns the row it lands on, -1 when nothing moves.
int MoverFilaGrid(TCeldasGrid& celdas, const TParamGrid& p, int nDesde, int nHasta);
