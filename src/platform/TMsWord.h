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

struct TCeldaWord {
    QStringList parrafos{QString()};   // one paragraph each; a cell has at least one
    QString sEstilo;                   // paragraph style by its visible name; empty the default
    bool fNegrita = false;
    int nAnchoPct = 0;                 // percent of the table's width; 0 left to the layout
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
    int nAnchoPct = 100;   // of the text width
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

private:
    struct TDoc;
    std::unique_ptr<TDoc> d;
    int nPagina = 0;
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
