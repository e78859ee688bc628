#pragma once
// The auxiliary tables without a display: spreadsheet column letters, the
// import's range check and preview labels, the table document built from a
// cell store, the manager's rows and copy text, and the link's expression.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TCeldasGrid;
class TTablaXML;

// "^[A-Z]+$" without letter case.
bool EsLetraColumna(const QString& s);
// 0-based column number (A 0, Z 25, AA 26, IV 255); -1 for a text that is no
// column. A column beyond nColumnaDesbordada reads as nColumnaDesbordada.
int ColumnaANumero(const QString& s);
inline constexpr int nColumnaDesbordada = 1 << 30;
// The letters of a 0-based column number (0 "A", 26 "AA"); empty below 0.
QString LetrasColumna(int n);

inline constexpr int nMaxColumnaRango = 2550;

// The four range fields as the import reads them.
struct TRangoImportacion {
    int nColIni = -1, nColFin = -1;
    int nFilIni = 0, nFilFin = 0;   // nFilFin less one when the first line holds names
};
// Empty when the range is sound, else the warning to show (titled "Rango").
QString ComprobarRango(const QString& sColIni, const QString& sFilIni, const QString& sColFin, const QString& sFilFin,
                       bool fNombres, TRangoImportacion& r);

// The preview sized for the range: the number column and one per source
// column, (end row − start row + 1) rows; without names in the first line
// row 0 gets the source columns' letters; column 0 the sheet row numbers.
void DimensionarRejilla(TCeldasGrid& g, const TRangoImportacion& r, bool fNombres);

// The field names of the preview's header (row 0, columns 1 on), lower-cased
// and normalised. False when one is empty or two come out the same.
bool NombresCamposRejilla(const TCeldasGrid& g, QStringList& slCampos);
inline constexpr int nMaxNombreTabla = 20;

// The table document of the preview's data (rows 1 on, columns 1 on): every
// value a string, lengths in UTF-16 units, pure ASCII. fnFila runs once per
// data row written.
QString DocumentoTabla(const TCeldasGrid& g, const QStringList& slCampos, const std::function<void()>& fnFila = {});
// The information "tiene un tamaño susperior a 2MB" is due.
bool DocumentoGrande(const QString& sXML);

// What the manager shows of a table: the first nMaxFilasGestor records.
inline constexpr int nMaxFilasGestor = 1000;
struct TVistaTabla {
    QStringList slCampos;
    std::vector<QStringList> filas;   // at most nMaxFilasGestor
    int nRegistros = 0;
    bool fValido = true;              // the document could be read
};
TVistaTabla VistaTabla(const TTablaXML& t);
QString EtiquetaCuenta(int nRegistros);
// The table as tab-separated lines with CR LF, the field names first; TAB,
// CR and LF inside a value are removed, "{}" is an empty cell.
QString TextoCopiaTabla(const TTablaXML& t);

// TABLE(table[link field=link variable].field)
QString ExpresionEnlace(const QString& sTabla, const QString& sCampoEnlace, const QString& sVarEnlace,
                        const QString& sCampo);
