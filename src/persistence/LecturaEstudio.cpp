#include "persistence/LecturaEstudio.h"
#include "persistence/LecturaDemanda.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <cstring>

namespace {

bool gfPorPartes = true;
bool gfDemanda = true;
bool gfUltimaPorPartes = false;

constexpr std::string_view aNoLeidas[] = {"flujo", "codcomp", "condiciones", "codvars", "varenlazadas", "varsrota"};

json::parse_options Opciones() { return OpcionesLecturaEstudio(); }

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The handler of the checking pass: builds nothing, keeps where each
// top-level key and each page's first key lie. Anything not of the usual
// form stops the pass (fRaro).
class TDivisor {
public:
    // The limits of the whole-document parser.
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    struct TMiembro {
        std::string_view sClave;   // in the text, between its quotes
        bool fPaginas = false;
    };

    const char* pIni = nullptr;
    const char* pFin = nullptr;
    std::vector<TMiembro> aMiembros;
    std::vector<const char*> aClavePagina;   // each page's first key, in the text
    bool fRaro = false;
    bool fHayPaginas = false;

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&)
    {
        ++nNivel;
        if (nNivel == 3 && fEnPaginas) {
            fPaginaPendiente = true;
            nVistas = 0;
        } else if (nNivel == 5 && fEnPaginas) {
            nVistas &= 1u;
        }
        return true;
    }
    bool on_object_end(std::size_t, json::error_code& ec)
    {
        if (nNivel == 3 && fPaginaPendiente) return raro(ec);   // an empty page
        --nNivel;
        return true;
    }
    bool on_array_begin(json::error_code& ec)
    {
        ++nNivel;
        if (nNivel == 1) return raro(ec);
        if (nNivel == 2 && !aMiembros.empty() && aMiembros.back().fPaginas) {
            if (fHayPaginas) return raro(ec);
            fHayPaginas = fEnPaginas = true;
        } else if (nNivel == 3 && fEnPaginas) {
            return raro(ec);
        }
        return true;
    }
    bool on_array_end(std::size_t, json::error_code&)
    {
        if (nNivel == 2) fEnPaginas = false;
        --nNivel;
        return true;
    }
    // A key given in parts holds an escape.
    bool on_key_part(json::string_view, std::size_t, json::error_code& ec) { return raro(ec); }
    bool on_key(json::string_view s, std::size_t, json::error_code& ec)
    {
        if (!enTexto(s)) return raro(ec);
        // The On-Demand reader takes the page's "pregs" and the question's
        // fields from the first of their keys; the document, from the last.
        if (fEnPaginas && (nNivel == 3 || nNivel == 5)) {
            const unsigned b = nNivel == 3 ? (s == "pregs" ? 1u : 0u) : s == "vars" ? 2u : s == "varsreal" ? 4u : 0u;
            if (nVistas & b) return raro(ec);
            nVistas |= b;
        }
        if (nNivel == 1) {
            if (!enTexto(s)) return raro(ec);
            aMiembros.push_back({std::string_view(s.data(), s.size()), s == "paginas"});
        } else if (nNivel == 3 && fPaginaPendiente) {
            if (!enTexto(s)) return raro(ec);
            aClavePagina.push_back(s.data());
            fPaginaPendiente = false;
        }
        return true;
    }
    bool on_string_part(json::string_view, std::size_t, json::error_code& ec) { return escalar(ec); }
    bool on_string(json::string_view, std::size_t, json::error_code& ec) { return escalar(ec); }
    bool on_number_part(json::string_view, json::error_code&) { return true; }
    bool on_int64(std::int64_t, json::string_view, json::error_code& ec) { return escalar(ec); }
    bool on_uint64(std::uint64_t, json::string_view, json::error_code& ec) { return escalar(ec); }
    bool on_double(double, json::string_view, json::error_code& ec) { return escalar(ec); }
    bool on_bool(bool, json::error_code& ec) { return escalar(ec); }
    bool on_null(json::error_code& ec) { return escalar(ec); }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

private:
    int nNivel = 0;
    bool fEnPaginas = false;
    bool fPaginaPendiente = false;
    unsigned nVistas = 0;   // keys met: "pregs" in the page, "vars" and "varsreal" in the question

    bool raro(json::error_code& ec)
    {
        fRaro = true;
        ec = json::error::syntax;
        return false;
    }
    // A root or a page that is not an object.
    bool escalar(json::error_code& ec)
    {
        if (nNivel == 0 || (nNivel == 2 && fEnPaginas)) return raro(ec);
        return true;
    }
    // A key given whole from the text, between its quotes (not unescaped
    // into the parser's own buffer).
    bool enTexto(json::string_view s) const
    {
        return s.data() > pIni && s.data() + s.size() < pFin && s.data()[-1] == '"' && s.data()[s.size()] == '"';
    }
};

// Back from p (exclusive) over blanks: the position of the last other byte.
const char* AtrasSinBlancos(const char* p, const char* pIni)
{
    do --p;
    while (p > pIni && EsBlanco(*p));
    return p;
}

}   // namespace

bool SeccionNoLeidaAlCargar(std::string_view sClave)
{
    return std::find(std::begin(aNoLeidas), std::end(aNoLeidas), sClave) != std::end(aNoLeidas);
}

void PermiteLecturaPorPartes(bool f) { gfPorPartes = f; }
void PermiteLecturaDemanda(bool f) { gfDemanda = f; }
bool LecturaDemandaPermitida() { return gfDemanda; }
bool LecturaPorPartesPermitida() { return gfPorPartes; }
bool UltimaCargaPorPartes() { return gfUltimaPorPartes; }
void MarcaCargaPorPartes(bool f) { gfUltimaPorPartes = f; }

// The parser of the pages read On-Demand; a page too near the text's end
// for the padding the parser reads past it is read from a copy.
struct TLecturaEstudio::TDemanda {
    demanda::parser parser;
    demanda::document doc;
    demanda::object o;
    TTextoRelleno copia;
};

TLecturaEstudio::TLecturaEstudio() = default;
TLecturaEstudio::~TLecturaEstudio() { Liberar(); }

bool TLecturaEstudio::Preparar(const QByteArray& bytes)
{
    texto = TextoUtf8DeBytes(bytes);
    aPaginas.clear();
    const char* const pIni = texto.constData();
    const char* const pFin = pIni + texto.size();
    TDivisor d;
    {
        json::basic_parser<TDivisor> p(Opciones());
        p.handler().pIni = pIni;
        p.handler().pFin = pFin;
        json::error_code ec;
        const size_t n = p.write_some(false, pIni, size_t(texto.size()), ec);
        if (ec || n != size_t(texto.size()) || p.handler().fRaro) {
            texto = QByteArray();
            return false;
        }
        d = std::move(p.handler());
    }
    const auto falla = [&] {
        texto = QByteArray();
        aPaginas.clear();
        return false;
    };
    if (d.aMiembros.empty()) return falla();
    {
        std::vector<std::string_view> claves;
        for (const auto& m : d.aMiembros) claves.push_back(m.sClave);
        std::sort(claves.begin(), claves.end());
        if (std::adjacent_find(claves.begin(), claves.end()) != claves.end()) return falla();
    }
    const bool fConPaginas = std::any_of(d.aMiembros.begin(), d.aMiembros.end(), [](const auto& m) { return m.fPaginas; });
    if (fConPaginas != d.fHayPaginas) return falla();   // "paginas" not an array
    fPaginas = fConPaginas;

    // The valid text is '{' key ':' value (',' key ':' value)* '}' with
    // blanks between: each value runs from after its key's colon to before
    // the next key's comma (or the root's closing brace).
    const char* const pCierre = AtrasSinBlancos(pFin, pIni);
    if (*pCierre != '}') return falla();
    QByteArray sResto;   // the small sections, as one object's text
    sResto.reserve(4096);
    sResto.append('{');
    for (size_t i = 0; i < d.aMiembros.size(); ++i) {
        const TDivisor::TMiembro& m = d.aMiembros[i];
        const char* p = m.sClave.data() + m.sClave.size() + 1;
        while (p < pFin && EsBlanco(*p)) ++p;
        if (p == pFin || *p != ':') return falla();
        ++p;
        while (p < pFin && EsBlanco(*p)) ++p;
        const char* const pValor = p;
        const char* pUltimo;   // the value's last byte
        if (i + 1 < d.aMiembros.size()) {
            const char* q = AtrasSinBlancos(d.aMiembros[i + 1].sClave.data() - 1, pIni);
            if (*q != ',') return falla();
            pUltimo = AtrasSinBlancos(q, pIni);
        } else {
            pUltimo = AtrasSinBlancos(pCierre, pIni);
        }
        if (pUltimo < pValor) return falla();
        if (i > 0) sResto.append(',');
        sResto.append('"').append(m.sClave.data(), qsizetype(m.sClave.size())).append("\":", 2);
        if (m.fPaginas) {
            if (*pValor != '[' || *pUltimo != ']') return falla();
            const size_t nPag = d.aClavePagina.size();
            std::vector<const char*> aAbre(nPag);
            for (size_t k = 0; k < nPag; ++k) {
                aAbre[k] = AtrasSinBlancos(d.aClavePagina[k] - 1, pIni);
                if (*aAbre[k] != '{') return falla();
            }
            if (nPag > 0 && AtrasSinBlancos(aAbre[0], pIni) != pValor) return falla();
            for (size_t k = 0; k < nPag; ++k) {
                const char* pCierraPag;
                if (k + 1 < nPag) {
                    const char* const pComa = AtrasSinBlancos(aAbre[k + 1], pIni);
                    if (*pComa != ',') return falla();
                    pCierraPag = AtrasSinBlancos(pComa, pIni);
                } else {
                    pCierraPag = AtrasSinBlancos(pUltimo, pIni);
                }
                if (*pCierraPag != '}' || pCierraPag <= aAbre[k]) return falla();
                aPaginas.emplace_back(size_t(aAbre[k] - pIni), size_t(pCierraPag + 1 - pIni));
            }
            sResto.append("null", 4);
        } else if (SeccionNoLeidaAlCargar(m.sClave)) {
            sResto.append("null", 4);
        } else {
            sResto.append(pValor, qsizetype(pUltimo + 1 - pValor));
        }
    }
    sResto.append('}');
    if (!JsonDeUtf8(std::string_view(sResto.constData(), size_t(sResto.size())), documento)
        || !documento.Raiz().is_object())
        return falla();
    return true;
}

// A ring of slots: the page the reader walks and the next ones, parsed
// meanwhile (a few ahead, so that a slow page to parse is not waited for).
class TLecturaEstudio::TParsePaginas {
public:
    TParsePaginas(const QByteArray& texto, const std::vector<std::pair<size_t, size_t>>& aPaginas)
        : texto(texto), aPaginas(aPaginas), hilo([this] { Trabaja(); })
    {
    }
    ~TParsePaginas()
    {
        {
            std::lock_guard<std::mutex> l(m);
            fParar = true;
        }
        cv.notify_all();
        hilo.join();
    }
    const json::value& Pagina(size_t i)
    {
        std::unique_lock<std::mutex> l(m);
        if (i != nPedida) throw std::logic_error("páginas fuera de orden");
        ++nPedida;   // the page before is done with: its slot is free
        cv.notify_all();
        cv.wait(l, [&] { return nHechas > i; });
        TRanura& r = aRanuras[i % nRanuras];
        if (r.error) std::rethrow_exception(r.error);
        return *r.valor;
    }

private:
    struct TRanura {
        std::unique_ptr<unsigned char[]> buf;
        size_t nBuf = 0;
        std::optional<json::monotonic_resource> almacen;
        std::optional<json::value> valor;   // in almacen
        std::exception_ptr error;
    };
    const QByteArray& texto;
    const std::vector<std::pair<size_t, size_t>>& aPaginas;
    static constexpr size_t nRanuras = 4;
    TRanura aRanuras[nRanuras];
    std::mutex m;
    std::condition_variable cv;
    size_t nPedida = 0;   // pages asked for
    size_t nHechas = 0;   // pages parsed
    bool fParar = false;
    std::thread hilo;   // last: started once the rest is built

    void Trabaja()
    {
        json::parser parser(json::storage_ptr(), Opciones());
        for (size_t i = 0; i < aPaginas.size(); ++i) {
            {
                // Page i takes the slot of page i-nRanuras, free once the page
                // after that one is asked for.
                std::unique_lock<std::mutex> l(m);
                cv.wait(l, [&] { return fParar || i + 1 < nPedida + nRanuras; });
                if (fParar) return;
            }
            TRanura& r = aRanuras[i % nRanuras];
            try {
                Parsea(parser, r, aPaginas[i]);
            } catch (...) {
                r.error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> l(m);
                nHechas = i + 1;
            }
            cv.notify_all();
            if (r.error) return;
        }
    }
    void Parsea(json::parser& parser, TRanura& r, std::pair<size_t, size_t> pagina)
    {
        r.valor.reset();
        r.almacen.reset();
        const auto [nIni, nFin] = pagina;
        const size_t nTam = nFin - nIni;
        // The largest page so far sets the storage the slot reuses.
        const size_t nQuiere = nTam * 3 + 4096;
        if (nQuiere > r.nBuf) {
            r.buf.reset();
            r.nBuf = std::max(nQuiere, r.nBuf + r.nBuf / 2);
            r.buf = std::make_unique<unsigned char[]>(r.nBuf);
        }
        r.almacen.emplace(r.buf.get(), r.nBuf);
        parser.reset(json::storage_ptr(&*r.almacen));
        json::error_code ec;
        parser.write(texto.constData() + nIni, nTam, ec);
        // The pass over the whole text found it valid.
        if (ec) throw std::runtime_error("página ilegible");
        r.valor.emplace(parser.release());   // moved in, not copied: the storage stays the arena's
    }
};

const json::value& TLecturaEstudio::Pagina(size_t i)
{
    if (!paginas) paginas = std::make_unique<TParsePaginas>(texto, aPaginas);
    return paginas->Pagina(i);
}

demanda::object& TLecturaEstudio::PaginaDemanda(size_t i)
{
    if (!demanda) demanda = std::make_unique<TDemanda>();
    TDemanda& d = *demanda;
    const auto [nIni, nFin] = aPaginas.at(i);
    const size_t nTam = nFin - nIni, nDisp = size_t(texto.size()) - nIni;
    const char* p = texto.constData() + nIni;
    simdjson::error_code e;
    if (nDisp >= nTam + simdjson::SIMDJSON_PADDING) {
        e = d.parser.iterate(p, nTam, nDisp).get(d.doc);
    } else {
        d.copia.Pon(std::string_view(p, nTam));
        e = d.parser.iterate(d.copia.Datos(), d.copia.Tam(), d.copia.Capacidad()).get(d.doc);
    }
    if (!e) e = d.doc.get_object().get(d.o);
    if (e) throw EErrorDemanda(e);
    return d.o;
}

void TLecturaEstudio::Liberar()
{
    paginas.reset();
    demanda.reset();
    texto = QByteArray();
}
