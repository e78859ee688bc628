#pragma once
// The five grids of the structure import as cell stores, and the reader of a
// JSON survey document into them.
#include "common/JsonUtil.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvGridImportDialog.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Tab order of the structure import: fields, codes, filters, jumps, warnings.
enum TRejillaEstructura : int { reCampos = 0, reCodigos, reFiltros, reSaltos, reAvisos, reNumRejillas };

struct TRejillasEstructura {
    TRejillasEstructura();
    TCeldasGrid strvar, strCod, strfiltros, strsaltos, stravisos;
    // Columns hidden because every data cell is blank.
    QSet<int> ocultasVar, ocultasCod;
    bool fJson = false;       // filled from a JSON survey document
    bool fCargaFil = false;   // a filters file was loaded
    bool fCargaSal = false;   // a jumps file was loaded
    bool fTabFiltros = true;  // the "Filtros" tab is shown
    bool fTabAvisos = false;  // the "Avisos" tab is shown

    TCeldasGrid& Rejilla(int n);
    // An empty grid of one cell, as a new dialog has.
    static void Vaciar(TCeldasGrid& g);
    static bool Vacia(const TCeldasGrid& g) { return g.ColCount() <= 1 && g.RowCount() <= 1; }
};

// The rightmost column (from 1) whose header, ASCII letters upper-cased,
// equals one of the names; -1 when none does.
int BuscaColumna(const TCeldasGrid& g, const QStringList& nombres);
// The first four columns whose header holds "TEXTO" (exact case), left to right.
QList<int> ColumnasTexto(const TCeldasGrid& g);
// Row numbers 1 .. RowCount - 1 in the fixed column.
void NumeraFilas(TCeldasGrid& g);
// The data columns whose cells are all blank after trimming.
QSet<int> ColumnasVacias(const TCeldasGrid& g);

// "open" A, "numeric" N, "date" F, "time" H, "single" C, "multiple" M,
// "matrix" TC, without regard to case; anything else empty.
QString ConvierteTipoJson(const QString& sTipo);
// A member as text: missing or null empty, a string its value, a number or
// boolean its JSON text.
QString DameValorJson(const json::object& o, std::string_view sMiembro);
// Text entry nIndice of the array member: its "text" member as text, empty
// for anything else.
QString DameTextoIdiomaJson(const json::object& o, std::string_view sMiembro, int nIndice);

// Reads the document into the grids, replacing what they held, and sets JSON
// mode. Questions "SCREENOUT" are removed from doc. False, with the reason in
// sError, when reading had to stop (the grids are then not to be used).
bool loadJson(TRejillasEstructura& r, json::value& doc, QString* sError = nullptr);

// A text file into the grid, replacing its content: an empty fixed column in
// front of the file's first column, row 0 the fixed header row and the rows
// numbered. False, with the reason and the grid as it was, when the text
// cannot be read.
bool CargaTextoEnRejilla(TCeldasGrid& g, const QByteArray& datos, const TOpcionesImportacionTexto& op,
                         QString& sError);
