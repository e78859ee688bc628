/*
 * Writes JSON as pure ASCII text, parses it with Boost.JSON and takes typed values out of parsed
 * objects. Text is appended to a growing buffer, TSalida: whole values are walked recursively,
 * TTextoJsonPorPartes writes members as they come and sets the first one in front at the end, and
 * TObjetoTexto and TListaTexto write nested parts into the same buffer and close them in their
 * destructors. The readers bring their input to UTF-8 and end in parsear. Integers out of range
 * leave a warning in gComun, which TomaAvisosEnteros hands over and clears.
 */
#include "common/JsonUtil.h"
#include "common/TextoJsonAscii.h"

#include "common/Globales.h"
#include "common/Traduccion.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
const char* const hex = "0123456789abcdef";
}   // namespace

// The text being written: bytes go straight into the buffer, grown by doubling.
struct TTextoJsonPorPartes::TSalida {
    QByteArray buf;   // its size is the room; the text ends at p
    // Both pointers lie in buf's block, with p <= fin. Code that writes through the pointer given
    // by Hueco must move p itself afterwards.
    char* p = nullptr;
    char* fin = nullptr;

    explicit TSalida(qsizetype nReserva)
    {
        buf.resize(std::max<qsizetype>(nReserva, 256));
        p = buf.data();
        fin = p + buf.size();
    }
    qsizetype Tam() const { return p - buf.constData(); }
    // Room for n bytes more at p.
    char* Hueco(size_t n)
    {
        if (size_t(fin - p) < n) Crece(n);
        return p;
    }
    void Crece(size_t n)
    {
        // Resizing may move the block, so the length is taken first and p and fin are set anew
        // from it. Pointers got from an earlier Hueco are no longer valid after this.
        const qsizetype nTam = Tam();
        buf.resize(std::max(buf.size() * 2, nTam + qsizetype(n)));
        p = buf.data() + nTam;
        fin = buf.data() + buf.size();
    }
    void Pon(char c)
    {
        if (p == fin) Crece(1);
        *p++ = c;
    }
    // s must lie outside buf, since making room may move the block before the copy.
    void Pon(const char* s, size_t n)
    {
        std::memcpy(Hueco(n), s, n);
        p += n;
    }
    // For literals: N counts the closing zero, which is left out.
    template <size_t N> void Pon(const char (&s)[N]) { Pon(s, N - 1); }
    // Only p moves back; the room already taken stays.
    void Trunca(qsizetype n) { p = buf.data() + n; }
    // Bytes [nIni, nFin) become the n bytes at s.
    void Reemplaza(qsizetype nIni, qsizetype nFin, const char* s, qsizetype n)
    {
        const qsizetype nTam = Tam();
        const qsizetype nDelta = n - (nFin - nIni);
        // nDelta is the growth of the text: "true" replaced by "false" moves the tail one byte on.
        // Room is made before b is taken, because growing may move the block, and the tail needs
        // memmove because its old and new places can overlap.
        if (nDelta > 0) Hueco(size_t(nDelta));
        char* b = buf.data();
        std::memmove(b + nFin + nDelta, b + nFin, size_t(nTam - nFin));
        std::memcpy(b + nIni, s, size_t(n));
        p = b + nTam + nDelta;
    }
    // The members of the objects open in the text, outermost first: their
    // keys and where their values lie.
    struct TMiembroEscrito {
        std::string sClave;
        qsizetype nIni = 0, nFin = 0;
    };
    // Shared by the open TObjetoTexto of this buffer: each one's entries start at its nBase and
    // are dropped when it closes.
    std::vector<TMiembroEscrito> pila;

    QByteArray Termina()
    {
        const qsizetype n = Tam();
        // The buffer is given away here, so nothing more may be written after this call.
        p = fin = nullptr;
        // A small text is given in a block of its own size.
        if (n < 4096) return QByteArray(buf.constData(), n);
        buf.resize(n);
        return std::move(buf);
    }
};

namespace {
using TSalida = TTextoJsonPorPartes::TSalida;

char* escapaUnidad(char* q, char16_t c)
{
    q[0] = '\\';
    q[1] = 'u';
    q[2] = hex[(c >> 12) & 15];
    q[3] = hex[(c >> 8) & 15];
    q[4] = hex[(c >> 4) & 15];
    q[5] = hex[c & 15];
    return q + 6;
}

// At most six bytes.
char* escapaCaracter(char* q, char16_t c)
{
    char e = 0;
    switch (c) {
    case '\b': e = 'b'; break;
    case '\t': e = 't'; break;
    case '\n': e = 'n'; break;
    case '\f': e = 'f'; break;
    case '\r': e = 'r'; break;
    case '"': e = '"'; break;
    case '\\': e = '\\'; break;
    case '/': e = '/'; break;
    default: break;
    }
    if (e) {
        q[0] = '\\';
        q[1] = e;
        return q + 2;
    }
    if (c < 32 || c > 127) return escapaUnidad(q, c);
    *q++ = char(c);
    return q;
}

// The UTF-16 way: what the text gives when it is not well-formed UTF-8.
void escribirCadenaUtf16(TSalida& out, std::string_view utf8)
{
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    char* q = out.Hueco(size_t(s.size()) * 6);
    for (QChar qc : s) q = escapaCaracter(q, qc.unicode());
    out.p = q;
}

// Has to agree with escapaCaracter and ochoSinEscape: a character accepted here is copied with no
// further look.
constexpr bool sinEscape(uchar c) { return c >= 32 && c < 128 && c != '"' && c != '\\' && c != '/'; }

// Eight bytes none of which needs an escape.
inline bool ochoSinEscape(std::uint64_t w)
{
    constexpr std::uint64_t k01 = 0x0101010101010101ull, k80 = 0x8080808080808080ull;
    // Subtracting 1 from a zero byte sets its bit 7, and ~x rules out bytes that had that bit
    // before. The XOR below turns each byte equal to the sought character into zero. A borrow can
    // only start at a byte that is itself a hit, so it may mark a neighbour too but never changes
    // whether the word has a hit.
    auto tieneCero = [](std::uint64_t x) { return (x - k01) & ~x & k80; };
    const std::uint64_t menor32 = (w - k01 * 32) & ~w & k80;   // with bit 7 clear, below 32
    return ((w & k80) | menor32 | tieneCero(w ^ (k01 * '"')) | tieneCero(w ^ (k01 * '\\')) |
            tieneCero(w ^ (k01 * '/'))) == 0;
}

// One well-formed UTF-8 sequence at p (not ASCII); 0 when there is none.
int leeSecuencia(const uchar* p, const uchar* fin, char32_t& cp)
{
    const uchar c = p[0];
    int n = 0;
    char32_t minimo = 0;
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so none of
    // them begins a sequence. minimo catches the overlong forms of three and four bytes: E0 80 80
    // decodes to 0, which is below 0x800.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; minimo = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; minimo = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; minimo = 0x10000; }
    else return 0;
    // A sequence cut short by the end of the text is refused before bytes past the end are read.
    if (fin - p < n) return 0;
    for (int k = 1; k < n; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Straight on the UTF-8 bytes; no input byte gives more than six.
void escribirCadena(TSalida& out, std::string_view utf8)
{
    const qsizetype nInicio = out.Tam();
    // Room for the worst case is taken once: six bytes for each input byte and two for the quotes.
    // The loops can then write through q without checks; the buffer's own p is set only at the
    // end.
    char* q = out.Hueco(utf8.size() * 6 + 2);
    *q++ = '"';
    const uchar* p = reinterpret_cast<const uchar*>(utf8.data());
    const uchar* const fin = p + utf8.size();
    while (p < fin) {
        // Whole words are copied while none of their bytes needs an escape. The byte loop after
        // this one takes the plain bytes before the one that stopped it, and the last few of the
        // text.
        while (fin - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (!ochoSinEscape(w)) break;
            std::memcpy(q, p, 8);
            p += 8;
            q += 8;
        }
        while (p < fin && sinEscape(*p)) *q++ = char(*p++);
        if (p == fin) break;
        if (*p < 128) {
            q = escapaCaracter(q, *p++);
            continue;
        }
        char32_t cp = 0;
        const int n = leeSecuencia(p, fin, cp);
        if (n == 0) {
            // Everything after the opening quote is dropped and the whole string is written again,
            // so that QString decides how the malformed bytes are replaced.
            out.Trunca(nInicio + 1);
            escribirCadenaUtf16(out, utf8);
            out.Pon('"');
            return;
        }
        p += n;
        if (cp > 0xFFFF) {
            q = escapaUnidad(q, char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            q = escapaUnidad(q, char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            q = escapaUnidad(q, char16_t(cp));
        }
    }
    *q++ = '"';
    out.p = q;
}

// From the UTF-16 units, as the UTF-8 text of AJson(s) is written: a unit
// above 127 is its own escape, a pair two. A lone surrogate (which the UTF-8
// form replaces) takes the UTF-8 way.
void escribirCadena(TSalida& out, const QString& s)
{
    const qsizetype nInicio = out.Tam();
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    char* q = out.Hueco(size_t(n) * 6 + 2);
    *q++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = p[i];
        if (c < 128) {
            if (sinEscape(uchar(c))) *q++ = char(c);
            else q = escapaCaracter(q, c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            // Lone means a low half with no high half before it, a high half at the very end, or a
            // high half followed by something else.
            if (c >= 0xDC00 || i + 1 == n || p[i + 1] < 0xDC00 || p[i + 1] > 0xDFFF) {
                out.Trunca(nInicio);
                const json::string u = AJson(s);
                escribirCadena(out, std::string_view(u.data(), u.size()));
                return;
            }
            // The high half is written here and the low half by the common line below, which is
            // why i moves on one unit.
            q = escapaUnidad(q, c);
            c = p[++i];
        }
        q = escapaUnidad(q, c);
    }
    *q++ = '"';
    out.p = q;
}

void escribirReal(TSalida& out, double d)
{
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(d)) { out.Pon("null"); return; }
    char* q = out.Hueco(64);
    // to_chars gives the shortest text that reads back as the same double, whatever the locale. A
    // whole number gets no decimal point: 1.0 is written as "1", and a reader then takes it as an
    // integer.
    out.p = std::to_chars(q, q + 64, d).ptr;
}

void escribirEntero(TSalida& out, auto n)
{
    // A 64-bit integer takes at most 20 characters, sign included.
    char* q = out.Hueco(24);
    if (n >= 0 && n < 10) {
        *q = char('0' + n);
        out.p = q + 1;
        return;
    }
    out.p = std::to_chars(q, q + 24, n).ptr;
}

// Breaks the line with CR LF and two blanks per level. Without indentation it does nothing, so the
// callers need not ask.
void nuevaLinea(TSalida& out, bool bIndentar, int nNivel)
{
    if (!bIndentar) return;
    char* q = out.Hueco(2 + size_t(nNivel) * 2);
    *q++ = '\r';
    *q++ = '\n';
    std::memset(q, ' ', size_t(nNivel) * 2);
    out.p = q + size_t(nNivel) * 2;
}

// Declared ahead because escribir and these two call each other for nested values.
void escribirObjeto(TSalida& out, const json::object& o, bool bIndentar, int nNivel, std::string_view sClave = {},
                    const json::value* sustituto = nullptr);
void escribirArray(TSalida& out, const json::array& a, bool bIndentar, int nNivel);

void escribir(TSalida& out, const json::value& v, bool bIndentar, int nNivel)
{
    switch (v.kind()) {
    case json::kind::null: out.Pon("null"); break;
    case json::kind::bool_:
        if (v.get_bool()) out.Pon("true");
        else out.Pon("false");
        break;
    case json::kind::int64: escribirEntero(out, v.get_int64()); break;
    case json::kind::uint64: escribirEntero(out, v.get_uint64()); break;
    case json::kind::double_: escribirReal(out, v.get_double()); break;
    case json::kind::string: escribirCadena(out, v.get_string()); break;
    case json::kind::array: escribirArray(out, v.get_array(), bIndentar, nNivel); break;
    case json::kind::object: escribirObjeto(out, v.get_object(), bIndentar, nNivel); break;
    }
}

void escribirArray(TSalida& out, const json::array& a, bool bIndentar, int nNivel)
{
    out.Pon('[');
    bool primero = true;
    for (const auto& e : a) {
        if (!primero) out.Pon(',');
        primero = false;
        nuevaLinea(out, bIndentar, nNivel + 1);
        escribir(out, e, bIndentar, nNivel + 1);
    }
    // An empty list stays "[]" when indented too.
    if (!a.empty()) nuevaLinea(out, bIndentar, nNivel);
    out.Pon(']');
}

// "key": (or "key":" when indented).
void escribirClave(TSalida& out, std::string_view k, bool bIndentar)
{
    escribirCadena(out, k);
    if (bIndentar) out.Pon(": ");
    else out.Pon(':');
}

// The member named sClave, when sustituto is given, is written from it.
void escribirObjeto(TSalida& out, const json::object& o, bool bIndentar, int nNivel, std::string_view sClave,
                    const json::value* sustituto)
{
    out.Pon('{');
    bool primero = true;
    for (const auto& kv : o) {
        if (!primero) out.Pon(',');
        primero = false;
        nuevaLinea(out, bIndentar, nNivel + 1);
        escribirClave(out, kv.key(), bIndentar);
        // The substitute applies to this object's own members only, as escribir does not pass it
        // down. It takes the place of the old value, so the order of members is kept; with no
        // member of that name it is not written at all.
        escribir(out, sustituto && kv.key() == sClave ? *sustituto : kv.value(), bIndentar, nNivel + 1);
    }
    if (!o.empty()) nuevaLinea(out, bIndentar, nNivel);
    out.Pon('}');
}

// The reader's fault in the interface's words.
QString MotivoError(const boost::system::error_code& ec)
{
    // The numbers of json::error mean something only within their own category; an error of
    // another one could match a wrong case below.
    if (ec.category() != json::make_error_code(json::error::syntax).category()) return Tr("error de lectura");
    switch (json::error(ec.value())) {
    case json::error::syntax: return Tr("error de sintaxis");
    case json::error::extra_data: return Tr("hay datos después del final");
    case json::error::incomplete: return Tr("el JSON está incompleto");
    case json::error::exponent_overflow: return Tr("exponente demasiado grande");
    case json::error::too_deep: return Tr("demasiados niveles de anidamiento");
    case json::error::illegal_leading_surrogate: return Tr("primera mitad de un par sustituto no válida");
    case json::error::illegal_trailing_surrogate: return Tr("segunda mitad de un par sustituto no válida");
    case json::error::expected_hex_digit: return Tr("se esperaba un dígito hexadecimal");
    case json::error::expected_utf16_escape: return Tr("se esperaba una secuencia \\u");
    case json::error::object_too_large: return Tr("objeto demasiado grande");
    case json::error::array_too_large: return Tr("lista demasiado grande");
    case json::error::key_too_large: return Tr("clave demasiado larga");
    case json::error::string_too_large: return Tr("texto demasiado largo");
    default: return Tr("error de lectura");
    }
}

// "reason en la línea L, columna C" of the fault at byte nPos of the UTF-8
// text; columns count characters.
QString TextoError(const boost::system::error_code& ec, std::string_view texto, size_t nPos)
{
    nPos = std::min(nPos, texto.size());
    int nLinea = 1, nColumna = 1;
    for (size_t i = 0; i < nPos; ++i) {
        const uchar c = uchar(texto[i]);
        if (c == '\n') {
            ++nLinea;
            nColumna = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++nColumna;
        }
    }
    return Tr("%1 en la línea %2, columna %3").arg(MotivoError(ec)).arg(nLinea).arg(nColumna);
}

// Where the readers end up. On failure out becomes null and *sError, when given, tells the reason
// and the place.
bool parsear(std::string_view texto, json::value& out, QString* sError, json::storage_ptr sp = {})
{
    boost::system::error_code ec;
    json::parse_options opt;
    opt.max_depth = 1000;
    // First working memory of the parser, on the stack. Declared before p, so that it outlives it.
    unsigned char temp[4096];
    json::parser p(json::storage_ptr(), opt, temp, sizeof temp);
    // Only the parsed value is built in sp; the parser's own working memory stays in the default
    // storage.
    p.reset(std::move(sp));
    // The text must be one complete document: an early end is reported as an error too. nLeidos
    // then tells how far the reading got.
    const size_t nLeidos = p.write(texto.data(), texto.size(), ec);
    if (ec) {
        if (sError) *sError = TextoError(ec, texto, nLeidos);
        out = nullptr;
        return false;
    }
    out = p.release();
    return true;
}

// Null only when the key is missing. A member that holds JSON null gives a pointer to it, and each
// caller decides what that means.
const json::value* buscar(const json::object& o, std::string_view key)
{
    auto it = o.find(key);
    return it == o.end() ? nullptr : &it->value();
}
}

QByteArray JsonATextoAscii(const json::value& v, bool bIndentar)
{
    TSalida out(0);
    escribir(out, v, bIndentar, 0);
    return out.Termina();
}

QByteArray JsonATextoAscii(const json::object& o, bool bIndentar)
{
    TSalida out(0);
    escribirObjeto(out, o, bIndentar, 0);
    return out.Termina();
}

QByteArray JsonATextoAscii(const json::array& a, bool bIndentar)
{
    TSalida out(0);
    escribirArray(out, a, bIndentar, 0);
    return out.Termina();
}

// Writes o as if its member sClave held valor, without copying or changing o. nReserva is the room
// taken at the start; a longer text still grows the buffer.
QByteArray JsonATextoAscii(const json::object& o, std::string_view sClave, const json::value& valor,
                           qsizetype nReserva)
{
    TSalida out(nReserva);
    escribirObjeto(out, o, false, 0, sClave, &valor);
    return out.Termina();
}

TTextoJsonAscii::TTextoJsonAscii(qsizetype nReserva) : salida(std::make_unique<TSalida>(nReserva)) {}

TTextoJsonAscii::~TTextoJsonAscii() = default;

void TTextoJsonAscii::Cadena(std::string_view utf8) { escribirCadena(*salida, utf8); }

void TTextoJsonAscii::Pon(char c) { salida->Pon(c); }

void TTextoJsonAscii::Pon(std::string_view s) { salida->Pon(s.data(), s.size()); }

QByteArray TTextoJsonAscii::Termina() { return salida->Termina(); }

namespace {
// Room before the text for its first member, which is written last.
constexpr qsizetype nHuecoPrimero = 16 * 1024;
}   // namespace

bool TTextoJsonPorPartes::fDocumentoEntero = false;

// The mode is copied from the shared flag at construction, so a later change of the flag does not
// touch a text already begun.
TTextoJsonPorPartes::TTextoJsonPorPartes(qsizetype nReserva)
    : fEntero(fDocumentoEntero), salida(std::make_unique<TSalida>(fEntero ? 0 : nHuecoPrimero + nReserva))
{
    // The text starts after the gap. Termina later lays the brace and the first member at the end
    // of the gap.
    salida->p += fEntero ? 0 : nHuecoPrimero;
}

TTextoJsonPorPartes::~TTextoJsonPorPartes() = default;

void TTextoJsonPorPartes::Clave(std::string_view k)
{
    // The buffer cannot be searched for members already written, so their keys are kept apart. A
    // repeated key stops the writing instead of giving a text with the member twice.
    if (!escritas.emplace(k).second) throw std::logic_error("member written twice: " + std::string(k));
    // The comma comes even before the first key written here, because Termina either puts another
    // member in front of it or turns it into '{'.
    salida->Pon(',');
    escribirClave(*salida, k, false);
}

void TTextoJsonPorPartes::Miembro(std::string_view k, const json::value& v)
{
    // In this mode nothing is written yet: members gather in entero and Termina serialises them
    // together. A repeated key is refused just as in the other mode.
    if (fEntero) {
        if (entero.contains(k)) throw std::logic_error("member written twice: " + std::string(k));
        entero[k] = v;
        return;
    }
    Clave(k);
    escribir(*salida, v, false, 0);
}

// Writes the members of o except the first and leaves o with that one alone, ready to be given to
// Termina. With o holding a, b and c, the members b and c go out and a stays. An object with one
// member or none is left as it is.
void TTextoJsonPorPartes::Vuelca(json::object& o, std::string_view sClave, const json::value* sustituto)
{
    if (o.size() <= 1) return;
    for (auto it = o.begin() + 1; it != o.end(); ++it) {
        const json::value& v = sustituto && it->key() == sClave ? *sustituto : it->value();
        if (fEntero) {
            if (entero.contains(it->key())) throw std::logic_error("member written twice: " + std::string(it->key()));
            // A value of o may be moved, since o is emptied below; the substitute belongs to the
            // caller and is copied. Comparing addresses tells which of the two v refers to.
            entero[it->key()] = &v == &it->value() ? std::move(it->value()) : v;
        } else {
            Miembro(it->key(), v);
        }
    }
    // Key and value live inside o, so both are taken out before clear destroys them.
    const std::string sPrimera(o.begin()->key());
    json::value primera = std::move(o.begin()->value());
    o.clear();
    o.emplace(sPrimera, std::move(primera));
}

void TTextoJsonPorPartes::AbreLista(std::string_view k)
{
    if (fEntero) {
        if (entero.contains(k)) throw std::logic_error("member written twice: " + std::string(k));
        // lista points into entero, and another member added before CierraLista could move the
        // table and leave the pointer dangling. In the other mode such a member would land inside
        // the open list. So only elements may come until the list is closed.
        lista = &entero[k].emplace_array();
        return;
    }
    Clave(k);
    salida->Pon('[');
    fPrimerElemento = true;
}

void TTextoJsonPorPartes::Elemento(json::value&& v)
{
    if (fEntero) {
        lista->push_back(std::move(v));
        return;
    }
    if (!fPrimerElemento) salida->Pon(',');
    fPrimerElemento = false;
    // Written before the move below, because a json::value that has been moved from is null. The
    // element then stays in escritos instead of ending here.
    escribir(*salida, v, false, 0);
    escritos.push_back(std::move(v));
}

void TTextoJsonPorPartes::CierraLista()
{
    if (fEntero) {
        lista = nullptr;
        return;
    }
    salida->Pon(']');
}

// Gives the finished text with the first member of o at its head, whatever was written earlier.
// This has to be the last call, as the buffer is handed over.
QByteArray TTextoJsonPorPartes::Termina(const json::object& o)
{
    // Members after the first not written yet follow the written ones.
    for (auto it = o.size() > 1 ? o.begin() + 1 : o.end(); it != o.end(); ++it) Miembro(it->key(), it->value());
    if (fEntero) {
        // Same order as in the other mode: the first member of o, then the rest as they were
        // gathered.
        json::object todo;
        if (!o.empty()) todo.emplace(o.begin()->key(), o.begin()->value());
        for (auto& kv : entero) todo[kv.key()] = std::move(kv.value());
        return JsonATextoAscii(todo);
    }
    if (o.empty()) {
        // No first member: the text begins at the first one written.
        salida->Pon('}');
        QByteArray t = salida->Termina();
        // One byte after the gap means only the closing brace, so no member was written. Otherwise
        // that first byte is the comma of the first written member and '{' takes its place:
        // ,"b":2} becomes {"b":2}.
        if (t.size() == nHuecoPrimero + 1) return QByteArrayLiteral("{}");
        t[nHuecoPrimero] = '{';
        return t.remove(0, nHuecoPrimero);
    }
    TSalida cabeza(1024);
    cabeza.Pon('{');
    escribirClave(cabeza, o.begin()->key(), false);
    escribir(cabeza, o.begin()->value(), false, 0);
    salida->Pon('}');
    const QByteArray sCabeza = cabeza.Termina();
    QByteArray t = salida->Termina();
    // A first member too long for the gap is joined by a copy instead.
    if (sCabeza.size() > nHuecoPrimero) return sCabeza + QByteArrayView(t).sliced(nHuecoPrimero);
    // The head is laid so that it ends where the text begins: {"a":1 has 6 bytes and goes to 16384
    // - 6 = 16378, right before the next comma or the closing brace. The unused bytes in front are
    // then removed.
    const qsizetype nIni = nHuecoPrimero - sCabeza.size();
    std::memcpy(t.data() + nIni, sCabeza.constData(), size_t(sCabeza.size()));
    return t.remove(0, nIni);
}

// Starts an object as the next element of the open list. Its '}' is written by its destructor, so
// it must be gone before the next element or CierraLista.
TObjetoTexto TTextoJsonPorPartes::ObjetoElemento()
{
    if (fEntero) throw std::logic_error("no text is written on the reference road");
    if (!fPrimerElemento) salida->Pon(',');
    fPrimerElemento = false;
    return TObjetoTexto(salida.get(), 0);
}

// nBase marks where this object's entries begin in the shared stack. nPadre is the number, counted
// from 1, of the member whose value this object is, or 0 for an element of a list.
TObjetoTexto::TObjetoTexto(TTextoJsonPorPartes::TSalida* s, size_t nPadre)
    : salida(s), nBase(s->pila.size()), nPadre(nPadre)
{
    salida->Pon('{');
}

// The source loses its buffer, so only one of the two destructors writes the '}'.
TObjetoTexto::TObjetoTexto(TObjetoTexto&& o) noexcept
    : salida(std::exchange(o.salida, nullptr)), nBase(o.nBase), nPadre(o.nPadre)
{
}

TObjetoTexto::~TObjetoTexto()
{
    if (!salida) return;
    // A text left by an exception is not used: nothing more is written.
    if (std::uncaught_exceptions() > 0) {
        salida->pila.resize(nBase);
        return;
    }
    salida->Pon('}');
    // The entry of the parent lies below nBase and survives this cut. Its end is known only now
    // that the brace is written, and the parent needs it to replace the value later.
    salida->pila.resize(nBase);
    if (nPadre) salida->pila[nPadre - 1].nFin = salida->Tam();
}

namespace {
// Writes ,"k": (no comma for the first member) and keeps its entry; the
// entry's number (+1).
size_t AbreMiembro(TSalida& out, size_t nBase, std::string_view k)
{
    // Only entries from nBase on belong to this object, so the same key in an outer object is no
    // clash.
    for (size_t i = nBase; i < out.pila.size(); ++i)
        if (out.pila[i].sClave == k) throw std::logic_error("child written under a key given before: " + std::string(k));
    if (out.pila.size() > nBase) out.Pon(',');
    escribirClave(out, k, false);
    // The value starts right after the colon. nFin is provisional: whoever writes the value sets
    // it once the value is complete.
    out.pila.push_back({std::string(k), out.Tam(), out.Tam()});
    return out.pila.size();
}
}   // namespace

template <class F> void TObjetoTexto::PonCon(std::string_view k, F escribe)
{
    auto& pila = salida->pila;
    for (size_t i = nBase; i < pila.size(); ++i) {
        if (pila[i].sClave != k) continue;
        // Given again: the new value in the old one's place.
        TSalida otro(64);
        // Written apart first, because its length must be known before the old bytes are replaced.
        escribe(otro);
        // In {"a":1,"b":2 the value of a lies at [5, 6) and that of b at [11, 12). Giving a again
        // as 100 makes nDelta 2: a becomes [5, 8) and b, like every later entry, moves on to [13,
        // 14).
        const qsizetype nDelta = otro.Tam() - (pila[i].nFin - pila[i].nIni);
        salida->Reemplaza(pila[i].nIni, pila[i].nFin, otro.buf.constData(), otro.Tam());
        pila[i].nFin += nDelta;
        for (size_t j = i + 1; j < pila.size(); ++j) {
            pila[j].nIni += nDelta;
            pila[j].nFin += nDelta;
        }
        return;
    }
    const size_t n = AbreMiembro(*salida, nBase, k);
    escribe(*salida);
    pila[n - 1].nFin = salida->Tam();
}

void TObjetoTexto::Pon(std::string_view k, const json::value& v)
{
    PonCon(k, [&v](TSalida& out) { escribir(out, v, false, 0); });
}

void TObjetoTexto::Pon(std::string_view k, const QString& s)
{
    PonCon(k, [&s](TSalida& out) { escribirCadena(out, s); });
}

// The bytes go in as they are, with no check, so sJson must already be one complete JSON value in
// ASCII.
void TObjetoTexto::PonJson(std::string_view k, const QByteArray& sJson)
{
    PonCon(k, [&sJson](TSalida& out) { out.Pon(sJson.constData(), size_t(sJson.size())); });
}

TListaTexto TObjetoTexto::Lista(std::string_view k) { return TListaTexto(salida, AbreMiembro(*salida, nBase, k)); }

// AbreMiembro runs before the constructor, so the new object's nBase already lies above the entry
// of its own member. The child must be destroyed before this object is written to again, or the
// new text would land inside it.
TObjetoTexto TObjetoTexto::Objeto(std::string_view k) { return TObjetoTexto(salida, AbreMiembro(*salida, nBase, k)); }

TListaTexto::TListaTexto(TTextoJsonPorPartes::TSalida* s, size_t nPadre) : salida(s), nPadre(nPadre)
{
    salida->Pon('[');
}

TListaTexto::TListaTexto(TListaTexto&& l) noexcept
    : salida(std::exchange(l.salida, nullptr)), nPadre(l.nPadre), fPrimero(l.fPrimero)
{
}

TListaTexto::~TListaTexto()
{
    // Nothing is closed for a list that was moved from or while an exception is passing.
    if (!salida || std::uncaught_exceptions() > 0) return;
    salida->Pon(']');
    if (nPadre) salida->pila[nPadre - 1].nFin = salida->Tam();
}

void TListaTexto::Separa()
{
    if (!fPrimero) salida->Pon(',');
    fPrimero = false;
}

void TListaTexto::Elemento(const json::value& v)
{
    Separa();
    escribir(*salida, v, false, 0);
}

void TListaTexto::Elemento(const QString& s)
{
    Separa();
    escribirCadena(*salida, s);
}

TObjetoTexto TListaTexto::Objeto()
{
    Separa();
    // 0, as an element has no member entry of its own; the end of the list's entry is set when the
    // list closes.
    return TObjetoTexto(salida, 0);
}

namespace {
// Eight bytes at a time, in blocks, so that the loop is vectorised.
bool EsAscii(const QByteArray& bytes)
{
    constexpr qsizetype nBloque = 4096;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    // The bits are gathered without a branch and tested once per block, so a byte above 127 ends
    // the search at the end of its own block of 4096.
    for (qsizetype k = 0; k < n; k += nBloque) {
        const qsizetype nFin = std::min(n, k + nBloque);
        std::uint64_t acc = 0;
        qsizetype i = k;
        for (; i + 8 <= nFin; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            acc |= w;
        }
        // The last bytes fall into the lowest byte of acc, which the mask covers too.
        for (; i < nFin; ++i) acc |= uchar(p[i]);
        if (acc & 0x8080808080808080ull) return false;
    }
    return true;
}

// One byte, one character: bytes above 127 are Latin-1 characters.
bool parsearBytes(const QByteArray& bytes, json::value& out, QString* sError, json::storage_ptr sp)
{
    if (EsAscii(bytes)) return parsear(std::string_view(bytes.constData(), size_t(bytes.size())), out, sError, sp);
    // Byte E9 becomes the two bytes C3 A9. Error columns count characters, so they still match the
    // bytes of the input.
    const QByteArray utf8 = QString::fromLatin1(bytes).toUtf8();
    return parsear(std::string_view(utf8.constData(), size_t(utf8.size())), out, sError, sp);
}
}   // namespace

namespace {
// A large arena in huge pages where the system gives them: one fault per
// 2 MB instead of one per 4 kB as the parse first touches it. Null where
// small or not to be had (the arena then takes its blocks from the heap).
std::shared_ptr<void> BloqueArena(size_t& n)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr size_t nPagina = size_t(2) << 20;
    // Below 8 MB the heap is used and n is left as it was.
    if (n < 4 * nPagina) return {};
    // Rounded up to whole pages and given back through n, since the caller takes the arena's size
    // from it: 9 MB becomes 10 MB.
    n = (n + nPagina - 1) & ~(nPagina - 1);
    // Mapped one page more, and trimmed to a page boundary.
    void* p = mmap(nullptr, n + nPagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return {};
    const auto nDir = reinterpret_cast<uintptr_t>(p);
    // A mapping that starts at 3 MB gives nIni = 4 MB: the first 1 MB is returned, and so is the 1
    // MB left over after nIni + n.
    const uintptr_t nIni = (nDir + nPagina - 1) & ~uintptr_t(nPagina - 1);
    if (nIni > nDir) munmap(p, nIni - nDir);
    if (nIni + n < nDir + n + nPagina) munmap(reinterpret_cast<void*>(nIni + n), nDir + nPagina - nIni);
    void* pIni = reinterpret_cast<void*>(nIni);
    // Only a hint: if the system does not follow it, the block works with ordinary pages, so the
    // result is not looked at.
    madvise(pIni, n, MADV_HUGEPAGE);
    // The deleter keeps the rounded size, which munmap needs to release the whole block.
    return std::shared_ptr<void>(pIni, [n](void* q) { munmap(q, n); });
#else
    static_cast<void>(n);
    return {};
#endif
}
}   // namespace

bool JsonDeBytes(const QByteArray& bytes, json::value& out, QString* sError)
{
    return parsearBytes(bytes, out, sError, {});
}

QByteArray TextoUtf8DeBytes(const QByteArray& bytes)
{
    // ASCII is already UTF-8, so those bytes are given back without a conversion.
    return EsAscii(bytes) ? bytes : QString::fromLatin1(bytes).toUtf8();
}

bool JsonDeBytes(const QByteArray& bytes, TDocumentoJson& doc, QString* sError)
{
    // May end with this call: the parser copies keys and strings into the storage of the document.
    const QByteArray utf8 = TextoUtf8DeBytes(bytes);
    return JsonDeUtf8(std::string_view(utf8.constData(), size_t(utf8.size())), doc, sError);
}

bool JsonDeUtf8(std::string_view texto, TDocumentoJson& doc, QString* sError)
{
    // The old value lives in the arena, and the arena may lie in bloque, so they go in that order;
    // bloque is released last, when it is assigned below.
    doc.raiz.reset();
    doc.almacen.reset();
    // About what the parsed form of a study takes; the arena grows past it.
    size_t nArena = texto.size() * 2 + 4096;
    // A text of 5 MB asks for 10 MB and 4096 bytes, which BloqueArena rounds up to 12 MB. A small
    // text gets no block and the arena takes its memory from the heap.
    doc.bloque = BloqueArena(nArena);
    doc.almacen = doc.bloque ? std::make_unique<json::monotonic_resource>(static_cast<unsigned char*>(doc.bloque.get()), nArena)
                             : std::make_unique<json::monotonic_resource>(nArena);
    // This pointer does not own the arena, so the parsed value is valid only while doc keeps its
    // arena and block.
    const json::storage_ptr sp(doc.almacen.get());
    // Built in the arena, so that the parsed value is moved in, not copied.
    doc.raiz.emplace(sp);
    return parsear(texto, *doc.raiz, sError, sp);
}

const json::value& TDocumentoJson::Raiz() const
{
    // Gives callers a null value to read when no document has been loaded, so the reference is
    // valid in that case too.
    static const json::value nulo;
    return raiz ? *raiz : nulo;
}

bool JsonDeTexto(const QString& sTexto, json::value& out, QString* sError)
{
    const QByteArray utf8 = sTexto.toUtf8();
    return parsear(std::string_view(utf8.constData(), size_t(utf8.size())), out, sError);
}

json::string AJson(const QString& s)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    char16_t o = 0;
    // The OR of all units stays below 0x80 only when each of them is ASCII. An empty text gives 0
    // and takes the short way.
    for (qsizetype i = 0; i < n; ++i) o |= p[i];
    if (o < 0x80) {
        // ASCII: one byte per unit, no copy through a QByteArray.
        json::string r;
        r.resize(size_t(n));
        char* q = r.data();
        for (qsizetype i = 0; i < n; ++i) q[i] = char(p[i]);
        return r;
    }
    const QByteArray b = s.toUtf8();
    return json::string(b.constData(), size_t(b.size()));
}

QString JValorComoTexto(const json::value& v)
{
    switch (v.kind()) {
    case json::kind::null: return QString();
    case json::kind::bool_: return v.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case json::kind::string: return AQString(v.get_string());
    case json::kind::int64: return QString::number(v.get_int64());
    case json::kind::uint64: return QString::number(v.get_uint64());
    // Doubles, lists and objects are given as their JSON text. It is pure ASCII, so reading it as
    // Latin-1 loses nothing.
    default: return QString::fromLatin1(JsonATextoAscii(v));
    }
}

namespace {

enum class TLecturaEntero { Bien, NoEntero, FueraDeRango };

TLecturaEntero LeeEntero(const json::value& v, qint64& n)
{
    // Accepts the 32-bit range although n has 64 bits. Fractions are cut towards zero: 2.9 gives 2
    // and -2.9 gives -2.
    auto enRango = [&](long double d) {
        if (!(d >= INT32_MIN && d <= INT32_MAX)) return TLecturaEntero::FueraDeRango;   // NaN too
        n = qint64(d);
        return TLecturaEntero::Bien;
    };
    switch (v.kind()) {
    case json::kind::int64: return enRango(v.get_int64());
    case json::kind::uint64: return enRango(v.get_uint64());
    case json::kind::double_: return enRango(v.get_double());
    case json::kind::bool_: n = v.get_bool() ? 1 : 0; return TLecturaEntero::Bien;
    case json::kind::string: {
        bool ok = false;
        const QString s = AQString(v.get_string()).trimmed();
        // The text "3000000000" fits in 64 bits and is then refused by enRango, being above
        // 2147483647.
        const qint64 k = s.toLongLong(&ok);
        if (ok) return enRango(k);
        // Digits too many for 64 bits are out of range, other texts just not numbers.
        s.toDouble(&ok);
        return ok ? TLecturaEntero::FueraDeRango : TLecturaEntero::NoEntero;
    }
    default: return TLecturaEntero::NoEntero;
    }
}

qint64 EnteroOAviso(const json::value& v, qint64 nDef, std::string_view key)
{
    // LeeEntero sets n only when it succeeds, so a value that is no number, such as null or "abc",
    // gives nDef without a warning. Only values out of range are reported.
    qint64 n = nDef;
    if (LeeEntero(v, n) == TLecturaEntero::FueraDeRango) {
        const QString sValor = QString::fromStdString(json::serialize(v));
        gComun.slAvisosEnteros.append(
            key.empty() ? Tr("El número %1 no es un entero válido; se toma el valor por defecto").arg(sValor)
                        : Tr("El valor %1 de \"%2\" no es un entero válido; se toma el valor por defecto")
                              .arg(sValor, QString::fromUtf8(key.data(), qsizetype(key.size()))));
        return nDef;
    }
    return n;
}

}   // namespace

qint64 JComoEntero(const json::value& v, qint64 nDef) { return EnteroOAviso(v, nDef, {}); }

// Empties the shared list as it hands it over, so each warning is given once.
QStringList TomaAvisosEnteros() { return std::exchange(gComun.slAvisosEnteros, {}); }

bool JTiene(const json::object& o, std::string_view key) { return o.contains(key); }

QString JLeeTexto(const json::object& o, std::string_view key, const QString& sDef)
{
    const json::value* v = buscar(o, key);
    // JSON null counts as missing here, while an empty string is a value and is returned.
    if (!v || v->is_null()) return sDef;
    return JValorComoTexto(*v);
}

qint64 JLeeEntero(const json::object& o, std::string_view key, qint64 nDef)
{
    const json::value* v = buscar(o, key);
    return v ? EnteroOAviso(*v, nDef, key) : nDef;
}

double JLeeReal(const json::object& o, std::string_view key, double dDef)
{
    const json::value* v = buscar(o, key);
    if (!v) return dDef;
    switch (v->kind()) {
    case json::kind::double_: return v->get_double();
    case json::kind::int64: return double(v->get_int64());
    case json::kind::uint64: return double(v->get_uint64());
    case json::kind::bool_: return v->get_bool() ? 1.0 : 0.0;
    case json::kind::string: {
        bool ok = false;
        const double d = AQString(v->get_string()).trimmed().toDouble(&ok);
        return ok ? d : dDef;
    }
    default: return dDef;
    }
}

bool JLeeBool(const json::object& o, std::string_view key, bool bDef)
{
    const json::value* v = buscar(o, key);
    if (!v || v->is_null()) return bDef;
    if (v->is_bool()) return v->get_bool();
    if (v->is_string()) {
        const QString s = AQString(v->get_string()).trimmed();
        // Any other text is false, not bDef: "no" and "" give false even when the default is true.
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    // Numbers go through the integer reading, so 0.5 is cut to 0 and gives false. Lists and
    // objects give false as well.
    return JComoEntero(*v, 0) != 0;
}

const json::object* JObjeto(const json::object& o, std::string_view key)
{
    const json::value* v = buscar(o, key);
    // Points into o, so it is valid only while o lives and is not changed. A member of another
    // type is treated as missing.
    return v && v->is_object() ? &v->get_object() : nullptr;
}

const json::array* JArray(const json::object& o, std::string_view key)
{
    const json::value* v = buscar(o, key);
    return v && v->is_array() ? &v->get_array() : nullptr;
}
