#pragma once
// The translation grid's exchange with the clipboard and with a workbook,
// without any widget: the two copy texts, the paste reader, the export grid
// of every language, a sheet's language headings and the import of one of
// its columns into the translation column.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TCeldasGrid;

// "Copiar": per row (in the order given) its line, location, type, and the
// default text and translation escaped for a spreadsheet, tab-separated, CR LF.
QString TextoCopiar(const TCeldasGrid& filas, const std::vector<int>& ilFilas);
// "Copiar seleccion actual": per row the default text and the translation,
// a text with "<br>" as one quoted cell with line feeds.
QString TextoCopiarSeleccion(const TCeldasGrid& filas, const std::vector<int>& ilFilas);

// The values a paste writes, one per clipboard line: CR LF ends a line (text
// after the last one is not pasted), a line feed inside a cell is "<br>",
// the spreadsheet's quoting is undone, the copy's escapes are restored, and
// a line with a tab gives what follows its first tab.
QStringList ValoresPegado(const QString& sTexto);
// Writes the values into the translation column of the rows from position
// nDesde of ilFilas down; the last row takes each value left over in turn.
// The position of the last row written (nDesde when there is nothing to write).
int PegarValores(TCeldasGrid& filas, const std::vector<int>& ilFilas, int nDesde, const QStringList& slValores);

// The workbook's grid: columns 0 to 3 of every row of filas, then per target
// language (names and numbers in the order of the language box) its stored
// texts; fnPaso runs once per row and language.
void RejillaExportacion(const TCeldasGrid& filas, TCeldasGrid& destino, const QStringList& slNombres,
                        const QList<int>& ilIdiomas, const std::function<void()>& fnPaso = {});

// A language heading of a sheet: its text and its column (from 0, A1 at 0).
struct TCabeceraHoja {
    QString sTexto;
    int nColumna;
};
// The non-blank headings of the first row from column D on.
QList<TCabeceraHoja> CabecerasHoja(const TCeldasGrid& hoja);
// Row i of the sheet (from row 1) into the translation column of grid row i;
// the rows past the sheet's end keep their translation.
void ImportarColumna(const TCeldasGrid& hoja, int nColumna, TCeldasGrid& filas);
