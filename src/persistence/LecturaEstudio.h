#pragma once
// The study file read by parts. One pass of the parser checks the whole text
// (as the whole-document parse would) and finds the top-level members and
// the pages; the small sections are parsed into one document, the flow's
// sections (which a load does not read) stand there as null, and the pages
// are read On-Demand in place, one after another (or, on the reference road,
// parsed each into a document, the next one while the reader walks the one
// before).
#include "common/JsonUtil.h"
#include "persistence/LecturaDemanda.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TEstudioQue;

class TLecturaEstudio {
public:
    TLecturaEstudio();
    ~TLecturaEstudio();
    TLecturaEstudio(const TLecturaEstudio&) = delete;
    TLecturaEstudio& operator=(const TLecturaEstudio&) = delete;

    // false when the text is not valid or not of the usual form (root not an
    // object, a top-level key repeated or written with an escape, "paginas"
    // not an array of non-empty objects, a key anywhere written with an
    // escape, "pregs" twice in a page, "vars" or "varsreal" twice in a
    // question): then the whole-document road reads it.
    bool Preparar(const QByteArray& bytes);
    // The top-level object: every member in file order, the pages and the
    // flow's sections as null.
    const json::value& Raiz() const { return documento.Raiz(); }
    // Whether the file has "paginas" (an array, maybe empty).
    bool TienePaginas() const { return fPaginas; }
    size_t NumPaginas() const { return aPaginas.size(); }
    // Page i; valid until the next call or Liberar. Asked in order from 0,
    // the next page is parsed meanwhile.
    const json::value& Pagina(size_t i);
    // Page i read On-Demand over its bytes in the text; valid until the next
    // call or Liberar. EErrorDemanda when the parser refuses them.
    demanda::object& PaginaDemanda(size_t i);
    // Frees the text and the page storage.
    void Liberar();

private:
    QByteArray texto;   // UTF-8
    bool fPaginas = false;
    std::vector<std::pair<size_t, size_t>> aPaginas;   // [begin, end) in texto
    TDocumentoJson documento;
    class TParsePaginas;   // parses the next page on a thread of its own
    std::unique_ptr<TParsePaginas> paginas;
    struct TDemanda;
    std::unique_ptr<TDemanda> demanda;
};

// The top-level members that a load does not read.
bool SeccionNoLeidaAlCargar(std::string_view sClave);

// Whether a load may read the file by parts (on by default; off, every load
// takes the whole-document road).
void PermiteLecturaPorPartes(bool f);
bool LecturaPorPartesPermitida();
// Whether the pages read by parts are read On-Demand (on by default; off,
// each page is parsed into a document, the reference road).
void PermiteLecturaDemanda(bool f);
bool LecturaDemandaPermitida();
// Whether the last load of a study file was read by parts.
bool UltimaCargaPorPartes();
void MarcaCargaPorPartes(bool f);

class TPagina;
// A design page's node from the document: its own members, then its
// questions.
void CargarPaginaDocumento(const json::object& n, TPagina& p, QStringList& slVarOri, QStringList& slVar,
                           QStringList& slVarDes);

// The pages of a study file: nPaginas pages, pagina(i) gives page i (valid
// until the next call). Page 0 holds the fixed fields.
void CargarPaginas(TEstudioQue& e, size_t nPaginas, const std::function<const json::value&(size_t)>& pagina);
// The pages of the text that l prepared, On-Demand or by documents as
// LecturaDemandaPermitida says.
void CargarPaginasPorPartes(TEstudioQue& e, TLecturaEstudio& l);
