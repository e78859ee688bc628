#include "legacy/ArchivosCompaneros.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Mensajes.h"
#include "common/Paralelo.h"
#include "common/TextoJsonAscii.h"
#include "common/Traduccion.h"
#include "legacy/DocumentoXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

std::string_view Nombre(const pugi::xml_node& n) { return n.name(); }

bool EsTexto(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

bool SoloTexto(const pugi::xml_node& n)
{
    if (n.first_attribute()) return false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return false;
    return true;
}

// The element's own text (its text children); white space alone is none.
std::string TextoPropio(const pugi::xml_node& n)
{
    std::string s;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (EsTexto(c)) s += c.value();
    return s.find_first_not_of(" \t\r\n") == std::string::npos ? std::string() : s;
}

bool TieneTextoPropio(const pugi::xml_node& n)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (EsTexto(c) && std::string_view(c.value()).find_first_not_of(" \t\r\n") != std::string_view::npos)
            return true;
    return false;
}

// The text of a text-only element, in buffer when it is not one text node.
std::string_view Texto(const pugi::xml_node& n, std::string& buffer)
{
    const pugi::xml_node c = n.first_child();
    if (c && !c.next_sibling() && EsTexto(c)) return c.value();
    buffer = TextoXMLUtf8(n);
    return buffer;
}

// What a companion table's element becomes: the table ("campos" written from
// its fields), one of its records (a second "id" value is its key), or any other.
enum class TPapelXML : unsigned char { Otro, Tabla, Registro };

// One value of a member: an attribute, a child element, or the element's own
// text. fHoja: written as a string, whose bytes are pTexto when it is not null.
struct TValorXML {
    pugi::xml_attribute a;
    pugi::xml_node n;
    bool fTexto = false;
    TPapelXML papel = TPapelXML::Otro;   // of a child element written as an object
    bool fHoja = false;
    const char* pTexto = nullptr;
};

TValorXML ValorAtributo(const pugi::xml_attribute& a) { return {a, {}, false, TPapelXML::Otro, true, a.value()}; }

// A child element as a value: whether it is text-only told from its first
// children where that settles it.
TValorXML ValorElemento(const pugi::xml_node& c)
{
    TValorXML v{{}, c, false, TPapelXML::Otro, false, nullptr};
    if (c.first_attribute()) return v;
    const pugi::xml_node f = c.first_child();
    if (!f) {
        v.fHoja = true;
        v.pTexto = "";
        return v;
    }
    if (!f.next_sibling()) {
        const pugi::xml_node_type t = f.type();
        v.fHoja = t != pugi::node_element;
        if (t == pugi::node_pcdata || t == pugi::node_cdata) v.pTexto = f.value();
        else if (v.fHoja) v.pTexto = "";
        return v;
    }
    v.fHoja = SoloTexto(c);
    return v;
}

struct TMiembroXML {
    std::string_view k;
    std::vector<TValorXML> valores;
};

// Valores: the values of one member of the element, one at a time, as
// children of the role in v.papel.
enum class TPiezaXML : unsigned char { Abre, Cierra, AbreLista, CierraLista, Clave, Valor, Clave2, Campos, Valores };
struct TPiezaJson {
    TPiezaXML p;
    bool fComa;           // a comma before it
    std::string_view k;   // of a key
    TValorXML v;
    std::uint32_t iMiembro = 0, j = 0;   // of Valores: the member, the next value
};

// The writer's text parsed, however deep.
json::value JsonDeTexto(const QByteArray& s, const json::storage_ptr& sp = {})
{
    json::parse_options op;
    op.max_depth = std::numeric_limits<std::size_t>::max();
    return json::parse(std::string_view(s.constData(), size_t(s.size())), sp, op);
}

// Bytes that a JSON string keeps as they are.
constexpr auto kSinEscape = [] {
    std::array<bool, 256> t{};
    for (int c = 32; c < 128; ++c) t[size_t(c)] = c != '"' && c != '\\' && c != '/';
    return t;
}();

// The JSON text gathered here while its strings need no escape, handed to
// the text in blocks; any other string goes to the text's own escaping. Into
// a QString, the text goes through pieces of about nTrozo bytes, so that no
// copy of the whole text is made on the way.
class TSalidaEmpaquetada {
public:
    explicit TSalidaEmpaquetada(TTextoJsonAscii& out) : out(&out), buf(new char[nBloque]) {}
    explicit TSalidaEmpaquetada(QString& texto)
        : texto(&texto), trozo(std::make_unique<TTextoJsonAscii>(nTrozo + nBloque)), out(trozo.get()),
          buf(new char[nBloque])
    {
    }
    ~TSalidaEmpaquetada() { Termina(); }
    TSalidaEmpaquetada(const TSalidaEmpaquetada&) = delete;
    TSalidaEmpaquetada& operator=(const TSalidaEmpaquetada&) = delete;
    void Pon(char c)
    {
        if (n == nBloque) Vacia();
        buf[n++] = c;
    }
    void Pon(std::string_view s)
    {
        if (s.size() > nBloque - n) {
            Vacia();
            if (s.size() > nBloque) return Directo(s.size(), [&] { out->Pon(s); });
        }
        std::memcpy(buf.get() + n, s.data(), s.size());
        n += s.size();
    }
    void Cadena(std::string_view s)
    {
        if (s.size() + 2 > nBloque - n) {
            Vacia();
            if (s.size() + 2 > nBloque) return Escapada(s);
        }
        char* q = buf.get() + n;
        *q++ = '"';
        for (const char c : s) {
            if (!kSinEscape[static_cast<unsigned char>(c)]) {
                Vacia();
                return Escapada(s);
            }
            *q++ = c;
        }
        *q++ = '"';
        n = size_t(q - buf.get());
    }
    // A NUL-terminated string: copied while no byte needs an escape, without
    // measuring it first.
    void CadenaC(const char* s)
    {
        char* q = buf.get() + n;
        char* const fin = buf.get() + nBloque - 1;   // room for the closing quote
        if (q == fin + 1) {
            Vacia();
            q = buf.get();
        }
        *q++ = '"';
        const char* p = s;
        while (q < fin && kSinEscape[static_cast<unsigned char>(*p)]) *q++ = *p++;
        if (*p == 0 && q <= fin) {
            *q++ = '"';
            n = size_t(q - buf.get());
            return;
        }
        Cadena(s);   // longer than the block's room or with an escape: the measured road
    }
    void Vacia()
    {
        if (n == 0) return;
        const size_t nBloqueLleno = n;
        n = 0;
        Directo(nBloqueLleno, [&] { out->Pon(std::string_view(buf.get(), nBloqueLleno)); });
    }
    // Everything written handed on.
    void Termina()
    {
        Vacia();
        if (texto && nEnTrozo > 0) Pasa();
    }
    bool EnTexto() const { return texto != nullptr; }
    // Of the QString form: s appended after what was written.
    void Anexa(const QString& s)
    {
        Termina();
        texto->append(s);
    }

private:
    static constexpr size_t nBloque = 64 * 1024;
    static constexpr size_t nTrozo = 256 * 1024;
    // At most nMax bytes written straight to out by f.
    template <class F>
    void Directo(size_t nMax, F&& f)
    {
        f();
        nEnTrozo += nMax;
        if (texto && nEnTrozo >= nTrozo) Pasa();
    }
    void Escapada(std::string_view s)
    {
        Directo(6 * s.size() + 2, [&] { out->Cadena(s); });
    }
    // The piece of text appended to texto, a new one begun.
    void Pasa()
    {
        const QByteArray b = trozo->Termina();
        texto->append(QLatin1StringView(b.constData(), b.size()));
        trozo = std::make_unique<TTextoJsonAscii>(nTrozo + nBloque);
        out = trozo.get();
        nEnTrozo = 0;
    }
    QString* texto = nullptr;
    std::unique_ptr<TTextoJsonAscii> trozo;   // the piece being written, into texto
    TTextoJsonAscii* out;
    std::unique_ptr<char[]> buf;
    size_t n = 0;          // bytes in buf
    size_t nEnTrozo = 0;   // at most the bytes given to out since the last piece
};

// The packed JSON text of elements, written straight from the document: each
// element's members (attributes, child elements, own text) are grouped by
// name in first-seen order. An element whose values are all strings is
// written at once; any other pushes its pieces on one stack instead of
// recursing.
class TEscritorEmpaquetado {
public:
    // nProf: the depth of the element written; an element below it deeper
    // than nProfMax stops the writer with Profundo() (the document is
    // refused), whether it is written or left out.
    template <class T>
    explicit TEscritorEmpaquetado(T& out, std::string_view sCampos = {}, bool fReglaId = false,
                                  size_t nProfMax = std::numeric_limits<size_t>::max(), size_t nProf = 1)
        : out(out), sCampos(sCampos), fReglaId(fReglaId), nProfMax(nProfMax), nProf(nProf)
    {
    }
    void Escribe(const TValorXML& v)
    {
        EscribeUno(v);
        out.Termina();
    }
    bool Profundo() const { return fProfundo; }

private:
    // Values of a member from this many on are written in pieces at once
    // (into the QString form only).
    static constexpr size_t nMinParalelo = 4096;
    static constexpr size_t nMinTrozo = 256;

    void EscribeUno(const TValorXML& v)
    {
        if (!v.n || v.fTexto || v.fHoja || SoloTexto(v.n)) {
            Cadena(v);
            return;
        }
        // Each open element keeps its members, which its pieces name; the
        // next element gathers into members set free before.
        struct TMarco {
            size_t ini, i, fin;
            std::vector<TMiembroXML> miembros;
        };
        std::vector<TMarco> pila;
        std::vector<std::vector<TMiembroXML>> libres;
        auto abre = [&](const TValorXML& x) {
            const size_t nProfX = nProf + pila.size();
            const bool fHojas = Reune(x.n, x.papel == TPapelXML::Tabla && out.EnTexto());
            if (nProfX > nProfMax || (fHijosElemento && nProfX >= nProfMax)) {
                fProfundo = true;
                return;
            }
            nProfElemento = nProfX;
            if (fHojas) {
                TDirecto d{*this};
                Recorre(x.papel, d);
                return;
            }
            const size_t i = piezas.size();
            TApila a{piezas};
            Recorre(x.papel, a);
            pila.push_back({i, i, piezas.size(), std::move(miembros)});
            miembros.clear();
            if (!libres.empty()) {
                miembros = std::move(libres.back());
                libres.pop_back();
            }
        };
        abre(v);
        while (!pila.empty() && !fProfundo) {
            TMarco& m = pila.back();
            nProfElemento = nProf + pila.size() - 1;
            if (m.i == m.fin) {
                piezas.resize(m.ini);
                libres.push_back(std::move(m.miembros));
                pila.pop_back();
                continue;
            }
            if (TPiezaJson& pv = piezas[m.i]; pv.p == TPiezaXML::Valores) {
                const std::vector<TValorXML>& valores = m.miembros[pv.iMiembro].valores;
                if (pv.j == 0 && valores.size() >= nMinParalelo && out.EnTexto()) {
                    ++m.i;
                    EscribeEnParalelo(valores, pv.v.papel);
                    continue;
                }
                const std::uint32_t j = pv.j++;
                if (pv.j == valores.size()) ++m.i;
                TValorXML x = valores[j];
                x.papel = pv.v.papel;
                if (j > 0) out.Pon(',');
                if (EsCadena(x)) Cadena(x);
                else abre(x);
                continue;
            }
            const TPiezaJson p = piezas[m.i++];
            if (p.fComa) out.Pon(',');
            switch (p.p) {
            case TPiezaXML::Abre: out.Pon('{'); break;
            case TPiezaXML::Cierra: out.Pon('}'); break;
            case TPiezaXML::AbreLista: out.Pon('['); break;
            case TPiezaXML::CierraLista: out.Pon(']'); break;
            case TPiezaXML::Campos: out.Pon(sCampos); break;
            case TPiezaXML::Clave: Clave(p.k); break;
            case TPiezaXML::Clave2: Clave2(p.v); break;
            case TPiezaXML::Valor:
                if (EsCadena(p.v)) Cadena(p.v);
                else abre(p.v);
                break;
            case TPiezaXML::Valores: break;
            }
        }
        if (fProfundo) {
            pila.clear();
            piezas.clear();
        }
    }
    // The values, comma-separated, in pieces written at once, each into a
    // text of its own, then appended in order.
    void EscribeEnParalelo(const std::vector<TValorXML>& valores, TPapelXML papel)
    {
        const size_t nProfValores = nProfElemento + 1;
        const size_t n = valores.size();
        const int nTrozos = int(std::min<size_t>(n / nMinTrozo, size_t(HilosParalelo()) * 4));
        std::vector<QString> textos(static_cast<size_t>(nTrozos));
        std::vector<char> profundos(static_cast<size_t>(nTrozos), 0);
        EnParalelo(nTrozos, [&](int k) {
            const size_t a = n * size_t(k) / size_t(nTrozos), b = n * size_t(k + 1) / size_t(nTrozos);
            // About the bytes of its elements: the text is seldom longer.
            const ptrdiff_t nIni = valores[a].n.offset_debug(), nFin = b < n ? valores[b].n.offset_debug() : -1;
            if (nIni >= 0 && nFin > nIni) textos[size_t(k)].reserve(qsizetype(nFin - nIni) + 16);
            TEscritorEmpaquetado w(textos[size_t(k)], sCampos, fReglaId, nProfMax, nProfValores);
            for (size_t j = a; j < b && !w.fProfundo; ++j) {
                if (j > 0) w.out.Pon(',');
                TValorXML x = valores[j];
                x.papel = papel;
                w.EscribeUno(x);
            }
            w.out.Termina();
            profundos[size_t(k)] = w.fProfundo;
        });
        for (size_t k = 0; k < textos.size(); ++k) {
            if (profundos[k]) fProfundo = true;
            if (!fProfundo) out.Anexa(textos[k]);
        }
    }
    static bool EsCadena(const TValorXML& v) { return !v.n || v.fTexto || v.fHoja; }
    void Clave(std::string_view k)
    {
        out.Cadena(k);
        out.Pon(':');
    }
    // A record's key: the second value; an object stands as its JSON text.
    void Clave2(const TValorXML& v)
    {
        if (EsCadena(v)) return Cadena(v);
        TTextoJsonAscii t;
        TEscritorEmpaquetado w(t, {}, false, nProfMax, nProfElemento + 1);
        w.Escribe({{}, v.n, false});
        if (w.fProfundo) {
            fProfundo = true;
            return;
        }
        out.Cadena(json::serialize(JsonDeTexto(t.Termina())));
    }
    void Cadena(const TValorXML& v)
    {
        if (v.pTexto) return out.CadenaC(v.pTexto);
        if (!v.n) return out.CadenaC(v.a.value());
        if (v.fTexto) return out.Cadena(TextoPropio(v.n));
        out.Cadena(Texto(v.n, buffer));
    }
    TMiembroXML& Miembro(std::string_view k) { return MiembroDe(miembros, nMiembros, indice, k); }
    // Names are short: compared in place, without a call.
    static bool Iguales(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // The member named k of a grouping (nMiembros in use), added when new.
    static TMiembroXML& MiembroDe(std::vector<TMiembroXML>& miembros, size_t& nMiembros,
                                  std::unordered_map<std::string_view, size_t>& indice, std::string_view k)
    {
        if (nMiembros <= 16) {
            for (size_t i = 0; i < nMiembros; ++i) {
                if (Iguales(miembros[i].k, k)) return miembros[i];
            }
        } else if (const auto it = indice.find(k); it != indice.end()) {
            return miembros[it->second];
        }
        if (nMiembros == miembros.size()) miembros.emplace_back();
        TMiembroXML& m = miembros[nMiembros];
        m.k = k;
        m.valores.clear();
        if (++nMiembros > 16) {
            if (indice.empty())
                for (size_t i = 0; i < nMiembros; ++i) indice.emplace(miembros[i].k, i);
            else indice.emplace(k, nMiembros - 1);
        }
        return m;
    }
    // The members of element n, in miembros; true when every value is a string.
    // fParalelo: an element that may have very many children, grouped in
    // pieces at once when it has.
    bool Reune(const pugi::xml_node& n, bool fParalelo = false)
    {
        nMiembros = 0;
        if (!indice.empty()) indice.clear();
        bool fHojas = true;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            Miembro(a.name()).valores.push_back(ValorAtributo(a));
        bool fTextoPropio = false;
        fHijosElemento = false;
        if (!fParalelo || !ReuneHijosEnParalelo(n, fHojas, fTextoPropio))
            ReuneHijos(n.first_child(), pugi::xml_node(), miembros, nMiembros, indice, fHojas, fTextoPropio,
                       fHijosElemento);
        if (fTextoPropio) Miembro(n.name()).valores.push_back({{}, n, true});
        return fHojas;
    }
    // The children from c up to fin grouped by name.
    static void ReuneHijos(pugi::xml_node c, const pugi::xml_node& fin, std::vector<TMiembroXML>& miembros,
                           size_t& nMiembros, std::unordered_map<std::string_view, size_t>& indice, bool& fHojas,
                           bool& fTextoPropio, bool& fElementos)
    {
        for (; c != fin; c = c.next_sibling()) {
            const pugi::xml_node_type t = c.type();
            if (t == pugi::node_element) {
                fElementos = true;
                const TValorXML v = ValorElemento(c);
                fHojas = fHojas && v.fHoja;
                MiembroDe(miembros, nMiembros, indice, c.name()).valores.push_back(v);
            } else if (!fTextoPropio && (t == pugi::node_pcdata || t == pugi::node_cdata)) {
                fTextoPropio = std::string_view(c.value()).find_first_not_of(" \t\r\n") != std::string_view::npos;
            }
        }
    }
    // The children of n grouped in pieces at once, each piece's groups then
    // joined in order; false when n has too few children for it.
    bool ReuneHijosEnParalelo(const pugi::xml_node& n, bool& fHojas, bool& fTextoPropio)
    {
        std::vector<pugi::xml_node> inicios;   // every nMinTrozo-th child
        size_t nHijos = 0;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling(), ++nHijos)
            if (nHijos % nMinTrozo == 0) inicios.push_back(c);
        if (nHijos < nMinParalelo) return false;
        const size_t nTrozos = std::min(inicios.size(), size_t(HilosParalelo()) * 4);
        struct TTrozo {
            std::vector<TMiembroXML> miembros;
            size_t nMiembros = 0;
            std::unordered_map<std::string_view, size_t> indice;
            bool fHojas = true, fTexto = false, fElementos = false;
        };
        std::vector<TTrozo> trozos(nTrozos);
        EnParalelo(int(nTrozos), [&](int k) {
            TTrozo& t = trozos[size_t(k)];
            const size_t a = inicios.size() * size_t(k) / nTrozos, b = inicios.size() * size_t(k + 1) / nTrozos;
            ReuneHijos(inicios[a], b < inicios.size() ? inicios[b] : pugi::xml_node(), t.miembros, t.nMiembros,
                       t.indice, t.fHojas, t.fTexto, t.fElementos);
        });
        for (TTrozo& t : trozos) {
            fHojas = fHojas && t.fHojas;
            fTextoPropio = fTextoPropio || t.fTexto;
            fHijosElemento = fHijosElemento || t.fElementos;
            for (size_t i = 0; i < t.nMiembros; ++i) {
                std::vector<TValorXML>& v = Miembro(t.miembros[i].k).valores;
                std::vector<TValorXML>& w = t.miembros[i].valores;
                if (v.empty()) v = std::move(w);
                else v.insert(v.end(), w.begin(), w.end());
            }
        }
        return true;
    }
    // A member's value that is left out, below the element being written:
    // its depth is checked all the same.
    void SinEscribir(const TValorXML& v)
    {
        if (!v.n || v.fTexto || v.fHoja || nProfMax == std::numeric_limits<size_t>::max()) return;
        const size_t nProfV = nProfElemento + 1;
        if (nProfV > nProfMax || MasProfundoXML(v.n, int(nProfMax - nProfV + 1))) fProfundo = true;
    }
    // The pieces of the element just gathered written as an object, given to
    // the sink in order.
    template <class S>
    void Recorre(TPapelXML papel, S& s)
    {
        s.Pieza(TPiezaXML::Abre, false);
        bool fCampos = false;
        for (size_t i = 0; i < nMiembros; ++i) {
            TMiembroXML& m = miembros[i];
            s.Pieza(TPiezaXML::Clave, i > 0, m.k);
            if (papel == TPapelXML::Tabla && m.k == "campos") {
                for (const TValorXML& v : m.valores) SinEscribir(v);
                s.Pieza(TPiezaXML::Campos, false);
                fCampos = true;
                continue;
            }
            if (papel == TPapelXML::Registro && m.k == "id" && m.valores.size() >= 2) {
                for (size_t j = 0; j < m.valores.size(); ++j)
                    if (j != 1) SinEscribir(m.valores[j]);
                s.Pieza(TPiezaXML::Clave2, false, {}, &m.valores[1]);
                continue;
            }
            const TPapelXML hijo = papel == TPapelXML::Tabla && fReglaId && m.k == "registro" ? TPapelXML::Registro
                                                                                              : TPapelXML::Otro;
            if (m.valores.size() > 1) s.Pieza(TPiezaXML::AbreLista, false);
            s.Valores(i, hijo);
            if (m.valores.size() > 1) s.Pieza(TPiezaXML::CierraLista, false);
        }
        if (papel == TPapelXML::Tabla && !fCampos) {
            s.Pieza(TPiezaXML::Clave, nMiembros > 0, "campos");
            s.Pieza(TPiezaXML::Campos, false);
        }
        s.Pieza(TPiezaXML::Cierra, false);
    }
    struct TApila {
        std::vector<TPiezaJson>& piezas;
        void Pieza(TPiezaXML p, bool fComa, std::string_view k = {}, const TValorXML* v = nullptr)
        {
            piezas.push_back({p, fComa, k, v ? *v : TValorXML()});
        }
        void Valores(size_t iMiembro, TPapelXML hijo)
        {
            TValorXML v;
            v.papel = hijo;
            piezas.push_back({TPiezaXML::Valores, false, {}, v, std::uint32_t(iMiembro), 0});
        }
    };
    // Every value a string: written as it comes.
    struct TDirecto {
        TEscritorEmpaquetado& e;
        void Pieza(TPiezaXML p, bool fComa, std::string_view k = {}, const TValorXML* v = nullptr)
        {
            if (fComa) e.out.Pon(',');
            switch (p) {
            case TPiezaXML::Abre: e.out.Pon('{'); break;
            case TPiezaXML::Cierra: e.out.Pon('}'); break;
            case TPiezaXML::AbreLista: e.out.Pon('['); break;
            case TPiezaXML::CierraLista: e.out.Pon(']'); break;
            case TPiezaXML::Campos: e.out.Pon(e.sCampos); break;
            case TPiezaXML::Clave: e.Clave(k); break;
            case TPiezaXML::Clave2: e.Clave2(*v); break;
            case TPiezaXML::Valor: e.Cadena(*v); break;
            case TPiezaXML::Valores: break;
            }
        }
        void Valores(size_t iMiembro, TPapelXML)
        {
            const std::vector<TValorXML>& valores = e.miembros[iMiembro].valores;
            for (size_t j = 0; j < valores.size(); ++j) {
                if (j > 0) e.out.Pon(',');
                e.Cadena(valores[j]);
            }
        }
    };

    TSalidaEmpaquetada out;
    const std::string_view sCampos;   // the table's "campos" text
    const bool fReglaId;
    const size_t nProfMax, nProf;
    size_t nProfElemento = 0;   // of the element whose members are being written
    bool fHijosElemento = false;   // of the element just gathered
    bool fProfundo = false;
    std::vector<TPiezaJson> piezas;
    std::vector<TMiembroXML> miembros;   // of the element being split, nMiembros in use
    size_t nMiembros = 0;
    std::unordered_map<std::string_view, size_t> indice;   // by name, when there are many
    std::string buffer;
};

struct TTablaLeida {
    QString sNombre;
    QStringList slCampos, slLongs;
    QString XML;
};

}   // namespace

json::value XMLaJsonEmpaquetado(const pugi::xml_node& raiz, const json::storage_ptr& sp)
{
    TTextoJsonAscii out;
    TEscritorEmpaquetado(out).Escribe({{}, raiz, false});
    return JsonDeTexto(out.Termina(), sp);
}

bool MasProfundoXML(const pugi::xml_node& n, int nMax)
{
    if (nMax < 1) return true;
    // Each level takes at least four bytes ("<a/>"): an element whose bytes,
    // up to the node after it, are too few for the levels left is not walked.
    struct TNivel {
        pugi::xml_node x;   // the next child to look at
        int d;              // its depth
        ptrdiff_t nFin;     // where its parent's bytes end; -1 unknown
    };
    std::vector<TNivel> pila{{n.first_child(), 2, -1}};
    while (!pila.empty()) {
        TNivel& l = pila.back();
        const pugi::xml_node x = l.x;
        if (!x) {
            pila.pop_back();
            continue;
        }
        const int d = l.d;
        const pugi::xml_node sig = x.next_sibling();
        const ptrdiff_t nFin = sig ? sig.offset_debug() : l.nFin;
        l.x = sig;
        if (x.type() != pugi::node_element) continue;
        if (d > nMax) return true;
        const pugi::xml_node h = x.first_child();
        if (!h) continue;
        const ptrdiff_t nIni = x.offset_debug();
        const bool fAcotado = nIni >= 0 && nFin > nIni;
        if (fAcotado && (nFin - nIni) / 4 <= nMax - d) continue;
        pila.push_back({h, d + 1, fAcotado ? nFin : -1});
    }
    return false;
}

QString RutaCompaneroXML(const QString& sNombre)
{
    const QString s = BuscarEntradaSinMayusculas(gEdicion.sDirEstudio, sNombre);
    return gEdicion.sDirEstudio + (s.isEmpty() ? sNombre : s);
}

void TEstudioQue::CargarTablasXML()
{
    const QString sArchivo = RutaCompaneroXML(QStringLiteral("tablas.xml"));
    pugi::xml_document doc;
    TErrorXML err;
    const qint64 nTamArchivo = QFileInfo(sArchivo).size();
    auto falla = [&] {
        MostrarMensajeAviso(Tr("No se han podido leer las tablas de ") + sArchivo + u'\r' + err.sMotivo + u'\r' +
                                Tr("Linea: ") + QString::number(err.nLinea),
                            Tr("Cargar"));
    };
    if (!CargaDocumentoXML(sArchivo, doc, err, false)) return falla();
    // First pass: the tables and their fields.
    std::vector<TTablaLeida> tablas;
    for (const pugi::xml_node& t : doc.document_element().children()) {
        if (t.type() != pugi::node_element || !t.first_child()) continue;
        TTablaLeida l;
        l.sNombre = NombreXML(t);
        if (t.first_child().type() == pugi::node_element && Nombre(t.first_child()) == "campos")
            for (const pugi::xml_node& f : t.first_child().children()) {
                if (f.type() != pugi::node_element) continue;
                l.slCampos << NombreXML(f);
                l.slLongs << (f.first_child() ? QString::fromUtf8(f.first_child().value()) : QString());
            }
        tablas.push_back(std::move(l));
    }
    // Second pass: each table's content in the JSON form, written straight
    // from the document: a member of the root element that is one element
    // with attributes or children. The writer checks the depth of what it
    // walks, and stops where the document is too deep; the elements not
    // written are checked after.
    bool fProfundo = false;
    std::vector<pugi::xml_node_struct*> escritos;
    {
        const pugi::xml_node raiz = doc.document_element();
        std::vector<std::pair<std::string_view, pugi::xml_node>> miembros;   // null: not an object
        if (!SoloTexto(raiz)) {
            std::unordered_map<std::string_view, size_t> indice;
            auto anade = [&](std::string_view k, const pugi::xml_node& n) {
                const auto [it, fNuevo] = indice.emplace(k, miembros.size());
                if (fNuevo) miembros.emplace_back(k, n && !SoloTexto(n) ? n : pugi::xml_node());
                else miembros[it->second].second = pugi::xml_node();
            };
            for (pugi::xml_attribute a = raiz.first_attribute(); a; a = a.next_attribute()) anade(a.name(), {});
            for (pugi::xml_node c = raiz.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element) anade(c.name(), c);
            if (TieneTextoPropio(raiz)) anade(raiz.name(), {});
        }
        for (const auto& [k, n] : miembros) {
            const QString sNom = AQString(k);
            TTablaLeida* pTabla = nullptr;
            for (TTablaLeida& l : tablas)
                if (!pTabla && l.sNombre.compare(sNom, Qt::CaseInsensitive) == 0) pTabla = &l;
            if (!pTabla || !n) continue;
            TTextoJsonAscii campos;
            campos.Pon('[');
            for (int i = 0; i < pTabla->slCampos.size(); ++i) {
                if (i > 0) campos.Pon(',');
                campos.Pon('{');
                campos.Cadena(pTabla->slCampos[i].toStdString());
                campos.Pon(':');
                campos.Cadena(pTabla->slLongs.value(i).toStdString());
                campos.Pon('}');
            }
            campos.Pon(']');
            const QByteArray sCampos = campos.Termina();
            // Room for about the table's own bytes: its text is seldom longer.
            pugi::xml_node sig = n.next_sibling();
            while (sig && sig.type() != pugi::node_element) sig = sig.next_sibling();
            const ptrdiff_t nIni = n.offset_debug(), nFin = sig ? sig.offset_debug() : ptrdiff_t(nTamArchivo);
            QString sXML;
            sXML.reserve(nIni >= 0 && nFin > nIni ? qsizetype(nFin - nIni) : 256);
            TEscritorEmpaquetado w(sXML, std::string_view(sCampos.constData(), size_t(sCampos.size())),
                                   pTabla->slCampos.contains(QStringLiteral("id")), size_t(nProfundidadMaxTablas), 2);
            w.Escribe({{}, n, false, TPapelXML::Tabla});
            if (w.Profundo()) {
                fProfundo = true;
                break;
            }
            escritos.push_back(n.internal_object());
            sXML.squeeze();
            pTabla->XML = std::move(sXML);
        }
    }
    if (!fProfundo) {
        std::sort(escritos.begin(), escritos.end());
        for (const pugi::xml_node& c : doc.document_element().children())
            if (c.type() == pugi::node_element &&
                !std::binary_search(escritos.begin(), escritos.end(), c.internal_object()) &&
                MasProfundoXML(c, nProfundidadMaxTablas - 1)) {
                fProfundo = true;
                break;
            }
    }
    if (fProfundo) {
        err = TErrorXML();
        err.sMotivo = Tr("El documento está anidado a demasiada profundidad");
        return falla();
    }
    for (TTablaLeida& l : tablas) {
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = l.sNombre;
        t->slCampos = l.slCampos;
        t->slLongs = l.slLongs;
        t->XML = l.XML;
        ListTablasXML.Add(std::move(t));
    }
}

void TEstudioQue::CargarProofsXML()
{
    pugi::xml_document doc;
    TErrorXML err;
    if (!CargaDocumentoXML(RutaCompaneroXML(QStringLiteral("proofs.xml")), doc, err, false)) return;
    json::array pruebas;
    for (const pugi::xml_node& p : doc.document_element().children()) {
        if (p.type() != pugi::node_element) continue;
        json::object o;
        o["id"] = json::string(p.attribute("id").value());
        for (const pugi::xml_node& c : p.children()) {
            if (c.type() != pugi::node_element) continue;
            if (Nombre(c) == "varinicio") {
                std::string b;
                o["varinicio"] = json::string(Texto(c, b));
            } else if (Nombre(c) == "valores") {
                json::array valores;
                for (const pugi::xml_node& v : c.children()) {
                    if (v.type() != pugi::node_element) continue;
                    std::string s = TextoXMLUtf8(v);
                    if (!s.empty()) valores.push_back(json::object{{Nombre(v), json::string(std::move(s))}});
                }
                o["valores"] = std::move(valores);
            }
        }
        pruebas.push_back(std::move(o));
    }
    QSaveFile f(RutaCompaneroXML(QStringLiteral("proofs.json")));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(JsonATextoAscii(pruebas));
    f.commit();
}
