#pragma once
// The document wrapper: the operations the Word export calls, over a
// WordprocessingML package in memory (a new one or a template's) written
// with libzip and pugixml; no word processor is started. The document ends
// in an open paragraph: text is appended to it and each CR closes one.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The layer's program-wide values.
struct TGlobalesOffice {
    // Text columns of the section before the last InsSaltoSeccion.
    int nColumnasAnteriores = 1;
};
extern TGlobalesOffice gOffice;
void ReiniciarEstadoOffice();

struct TTablaWord;
class TCeldasGrid;
class TTablaitems;

struct TCeldaWord {
    QStringList parrafos{QString()};   // one paragraph each; a cell has at least one
    QString sEstilo;                   // paragraph style by its visible name; empty the default
    bool fNegrita = false;
    bool fCentrado = false;            // centred across and down
    double nAnchoPct = 0;              // percent of the table's width; 0 left to the layout
    int nAnchoPt = 0;                  // or a width in points
    int nUnirColumnas = 1;             // grid columns the cell spans
    enum TUnionVertical { Ninguna, Inicio, Continua } unionVertical = Ninguna;
    std::shared_ptr<TTablaWord> anidada;   // a table after the paragraphs
};

struct TFilaWord {
    std::vector<TCeldaWord> celdas;
    int nAltoPt = 0;          // at least this height; 0 the text's
    bool fNoPartir = false;   // kept on one page
    bool fCabecera = false;   // repeated on each page
};

struct TTablaWord {
    std::vector<TFilaWord> filas;
    int nAnchoPct = 100;   // of the text width; 0 fitted to the content
    bool fBordes = true;
    int NumColumnas() const;   // grid columns: the widest row, spans counted
};

class TMsWord {
public:
    TMsWord();
    ~TMsWord();
    TMsWord(const TMsWord&) = delete;
    TMsWord& operator=(const TMsWord&) = delete;

    bool Conectado = true;   // nothing to start
    QString sNomDoc;         // name of the document last opened or saved
    QString sError;          // the reason of the last failed operation

    void NuevoDoc();
    // An Open XML document or template (.docx, .dotx): its styles, settings,
    // header and body kept; anything else is refused naming the file.
    bool AbrirDoc(const QString& sNom);
    // ".doc" (letter case ignored) is written as ".docx", a name without
    // extension gets ".docx", another extension is kept. False with sError,
    // the target then as it was.
    bool GuardarDoc(const QString& sNom);
    bool Mostrar();
    void Ocultar() {}
    void Minimizar() {}
    void Cerrar();

    // False (and nothing changed) for a style the document lacks.
    bool InsTexto(const QString& sCad);
    bool InsTextStyle(const QString& sCad, const QString& sStyl);
    bool InsTitulo(const QString& sCad);
    bool InsSubTitulo(const QString& sCad);
    bool InsCabecera(const QString& sCad, const QString& sStyl);
    void InsSaltoSeccion(int col);
    void NuevaHoja();
    void InsSaltoColumn();
    bool InsImagen(const QString& sFich);
    // The paragraph style "Estilo referencias"; one the document has is kept.
    void CrearEstilo();

    bool TieneEstilo(const QString& sNombre) const;
    // A plain paragraph style by that name, where the document lacks it.
    void AnyadirEstiloParrafo(const QString& sNombre, int nTamPt = 0, bool fNegrita = false);
    // A table after the text written so far; the open paragraph follows it.
    bool InsTabla(const TTablaWord& t);
    int nPag() const { return nPagina; }

    // Tables from grids, each appended at the end of the document. A grid
    // wider than a table carries is cut into blocks that repeat its fixed
    // columns. False with sError (shown for the members that report) when a
    // style the table needs is missing.
    bool ExportarTabla(const TCeldasGrid& grid);
    bool ExportarTextosAux(const TCeldasGrid& grid, int nColumna, int nFila, const QString& sCadena,
                           const std::vector<int>& ilTamcol, bool fBorde);
    bool ExportarVarHorizontal(const TCeldasGrid& grid, int nColumna, int nFila, const QString& sCadena,
                               const std::vector<int>& ilTamcol, bool fBorde, const QStringList& aCodigos);
    bool ExportarTablaItems(const TCeldasGrid& grid, const TTablaitems& TablaItems, bool fDerecha);
    bool ExportarIncidencias(const TCeldasGrid& grid);
    bool ExportarObservaciones1(const TCeldasGrid& grid);
    bool ExportarObservaciones(const TCeldasGrid& grid);
    bool ExportarOtrasTablas(const TCeldasGrid& grid, const QString& sStyl);
    // Cell operations over a table being built (1-based row and column).
    static void InsertarTablaInterior(TTablaWord& Tabla, int nFila, int nColumna, const QStringList& aTextos);
    static bool SetTextToTable(TTablaWord& Table, int Row, int Column, const QString& text, const QString& sStyl);
    static bool SetWidthColumnTable(TTablaWord& Table, int Column, double ColumnWidth);
    static bool GetSizeTable(const TTablaWord& Table, double& RowsHeight, double& ColumnsWidth);
    bool GetSelectionTable() const { return false; }   // the open paragraph is never inside a table
    // The last table appended, for the final fit; then every registered one
    // made as wide as the text.
    void RegistrarTablaAutoFit();
    void AplicarAutoFitVentana();
    // Grid blocks as rows of cells: each block's rows, fixed cells first,
    // data cells padded to the block's width; CR in a cell as a blank.
    static std::vector<std::vector<TFilaWord>> BloquesDeGrid(const TCeldasGrid& grid, int nFijas, int W);

private:
    struct TDoc;
    std::unique_ptr<TDoc> d;
    int nPagina = 0;
    std::vector<int> FTablasAutoFit;   // 1-based numbers among the body's tables
    bool Informar(bool fBien, const char* sPrefijo = "");
    void UnaColumnaEnSeccion();
};

// A written document read back without a display: the body's paragraphs
// with their style names, its tables, its sections and the header.
struct TParrafoLeido {
    QString sEstilo;   // visible name
    QString sTexto;    // line breaks as "\n", tabs as "\t"
    int nTabla = -1;   // >= 0: the body's table of that index stands here instead
    bool fSaltoPagina = false, fSaltoColumna = false, fImagen = false;
};
struct TTablaLeida {
    std::vector<std::vector<QString>> celdas;   // paragraphs of a cell joined by "\n"
    std::vector<std::vector<int>> spans;
    int nAnidadas = 0;
    bool fBordes = false;
};
struct TDocumentoLeido {
    std::vector<TParrafoLeido> parrafos;
    std::vector<TTablaLeida> tablas;
    std::vector<int> columnasSecciones;   // text columns of each section, in order
    QString sCabecera;
    QStringList estilos;                  // paragraph styles' visible names
};
bool LeerDocumentoWord(const QString& sRuta, TDocumentoLeido& doc, QString& sError);
