#pragma once
// A workbook in memory: sheets of cells stored as found (text, number,
// boolean, date), with the formats the exports give their columns and rows
// (bold, text format, right alignment, wrap), column widths and frozen
// panes; and the readers and writer of its files, one per format.
#include <QString>
#include <memory>
#include <vector>

class TCeldasGrid;

struct TValorCelda {
    enum TTipo : unsigned char { Vacia, Texto, Numero, Logico, Fecha };
    TTipo tipo = Vacia;
    double d = 0.0;   // number, boolean (0/1) or date serial (days since 1899-12-30)
    QString s;        // text
    bool operator==(const TValorCelda&) const = default;
    // The value as the callers read it: numbers in the program-wide format,
    // dates in its short form (with the time when there is one).
    QString ComoTexto() const;
};

struct TFormatoLinea {
    bool fNegrita = false;
    bool fTexto = false;     // number format "@"
    bool fDerecha = false;   // right-aligned
    bool fAjuste = false;    // wraps its text
};

class THojaLibro {
public:
    static constexpr int nMaxFilas = 1048576;
    static constexpr int nMaxColumnas = 16384;
    static constexpr size_t nMaxCeldas = size_t(8) << 20;   // cell slots a sheet may hold


    QString sNombre;
    std::vector<TFormatoLinea> formatoColumnas;   // by 0-based column
    std::vector<TFormatoLinea> formatoFilas;      // by 0-based row
    std::vector<double> anchos;                   // by 0-based column; < 0 the default width
    int nFilasFijas = 0, nColumnasFijas = 0;      // frozen panes above and left

    // 0-based row and column; false (nothing stored) outside the sheet's
    // limits or beyond the cells a sheet may hold.
    bool Poner(int r, int c, TValorCelda v);
    const TValorCelda& Valor(int r, int c) const;
    int NumFilas() const { return int(filas.size()); }   // one past the last row that holds a value
    size_t CeldasOcupadas() const { return nCeldas; }     // cell slots held, empty rows counted once
    int NumColumnas() const;                              // one past the last column that holds a value
    const std::vector<TValorCelda>& Fila(int r) const { return filas[size_t(r)]; }

    // The used range: the first row and column holding a value (0-based) and
    // the counts up to the last ones; all 0 for an empty sheet.
    int PrimeraFila() const;
    int PrimeraColumna() const;
    int FilasUsadas() const { return NumFilas() ? NumFilas() - PrimeraFila() : 0; }
    int ColumnasUsadas() const { return NumColumnas() ? NumColumnas() - PrimeraColumna() : 0; }
    // A value of the used range, 1-based within it, as text.
    QString ValorUsado(int nFila, int nCol) const;
    // A cell by its A1 position ("B3"); empty for a position that is none.
    QString CeldaA1(const QString& sPos) const;
    // The sheet from its row nDesdeFila and column nDesdeCol (0-based) into
    // the store at row nFila and column nCol; the store grows to hold it.
    void CopiarACeldas(TCeldasGrid& celdas, int nFila = 0, int nCol = 0, int nDesdeFila = 0, int nDesdeCol = 0) const;

    TFormatoLinea Formato(int r, int c) const;

private:
    std::vector<std::vector<TValorCelda>> filas;
    size_t nCeldas = 0;
};

struct TLibroExcel {
    static constexpr size_t nMaxCeldasLibro = THojaLibro::nMaxCeldas * 2;   // a reader's bound over all sheets
    std::vector<std::unique_ptr<THojaLibro>> hojas;
    THojaLibro& NuevaHoja(const QString& sNombre);
};

// "A1" → 0-based row and column; false for a text that is no cell position.
bool PosicionA1(const QString& sPos, int& r, int& c);

// Writers and readers; false with the reason, and then the target file is as
// it was (writers) or the workbook is left empty (readers).
bool EscribirLibroXlsx(const QString& sRuta, const TLibroExcel& libro, QString& sError);
bool LeerLibroXlsx(const QByteArray& datos, TLibroExcel& libro, QString& sError);
bool LeerLibroXls(const QString& sRuta, TLibroExcel& libro, QString& sError);
// Text files: UTF-8 with or without BOM, else Windows-1252; cSep 0 finds the
// separator (TAB, ";" or ",") from the first line.
bool LeerLibroCsv(const QByteArray& datos, TLibroExcel& libro, QString& sError, QChar cSep = QChar());
// A text file's bytes as text: UTF-8 with or without BOM, else Windows-1252.
QString DecodificarTexto(const QByteArray& datos);
// Any of the three, by content.
bool LeerLibro(const QString& sRuta, TLibroExcel& libro, QString& sError);

// A data cell's text as a number only when that number, written back in the
// program-wide format, gives the same text ("001" and "1.000" stay texts).
bool NumeroExacto(const QString& s, double& d);
