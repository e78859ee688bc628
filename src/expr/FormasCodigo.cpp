/*
 * Converts compiled code to its stored and readable forms and loads the binary one back. Guardar
 * and MostrarBase64 share one little-endian block, which Abrir parses in the same order:
 * variables, temporaries, string pool, instructions. MostrarJSON tries two compact texts, then
 * builds the general JSON and packs it when the code is long enough. Packing goes from
 * Windows-1252 bytes through zlib to Base64 lines, with a cache per thread in front. A change to
 * the binary layout has to be made in both the writing and the reading helpers.
 */
#include "expr/FormasCodigo.h"

#include "common/Codificacion.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "expr/RutinasEjecucion.h"
#include "expr/TCodComp.h"

#include <QHash>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <zlib.h>

namespace {

// AWindows1252 without its per-character append for the usual text: every
// character Latin-1 outside 0x80..0x9F is its own byte; anything else goes
// the general way.
QByteArray EnWindows1252(const QString& sTexto)
{
    // The buffer can start uninitialised because each character fills exactly one byte, or the
    // whole buffer is dropped for the general conversion.
    QByteArray out(sTexto.size(), Qt::Uninitialized);
    char* p = out.data();
    for (const QChar c : sTexto) {
        const char16_t u = c.unicode();
        if (u > 0xFF || (u >= 0x80 && u < 0xA0)) return AWindows1252(sTexto);
        *p++ = char(u);
    }
    return out;
}

}   // namespace

namespace {

// The size of a stored argument: the kind in byte 0, 32-bit members at 4 and 8, doubles at 8 and
// 16, so the last one ends at 24.
constexpr int nTamArg = 24;
constexpr int nLineaBase64 = 76;
// Kinds are stored as 0 to 7; leeArg refuses any other byte before it is cast to the enumeration.
constexpr int nTiposArg = 8;
constexpr int nTrozoLectura = 1 << 16;

// ---- binary helpers -------------------------------------------------------

void ponInt32(QByteArray& b, qsizetype nPos, int32_t v) { qToLittleEndian<qint32>(v, b.data() + nPos); }

void ponDouble(QByteArray& b, qsizetype nPos, double d)
{
    // The double travels as its 64 bits, so it comes back exactly, with no rounding through text.
    quint64 bits = 0;
    std::memcpy(&bits, &d, sizeof d);
    qToLittleEndian<quint64>(bits, b.data() + nPos);
}

int32_t leeInt32(const char* p) { return qFromLittleEndian<qint32>(p); }

double leeDouble(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void anadeInt32(QByteArray& b, int32_t v)
{
    const qsizetype n = b.size();
    b.resize(n + 4);
    ponInt32(b, n, v);
}

// Exactly n bytes, read in pieces so that a wrong count cannot allocate a huge buffer.
bool leeBytes(QIODevice& st, qint64 n, QByteArray& out)
{
    out.clear();
    if (n < 0) return false;
    while (out.size() < n) {
        const QByteArray trozo = st.read(std::min<qint64>(n - out.size(), nTrozoLectura));
        // A read may return less than was asked, and the loop goes on; an empty piece means the
        // end or an error, and out then holds just what had arrived.
        if (trozo.isEmpty()) return false;
        out += trozo;
    }
    return true;
}

bool leeInt32(QIODevice& st, int32_t& v)
{
    QByteArray b;
    if (!leeBytes(st, 4, b)) return false;
    v = leeInt32(b.constData());
    return true;
}

// Writes the members the argument's kind uses; the rest of its 24 bytes stay zero.
void escribeArg(QByteArray& b, qsizetype o, const Tr& a)
{
    // The offsets here and in leeArg must match kind by kind. An interval of strings sits at 4 and
    // 8, an interval of reals at 8 and 16.
    b[o] = char(a.t);
    switch (a.t) {
    case enteros:
    case cadenas: ponInt32(b, o + 4, a.i); break;
    case reales: ponDouble(b, o + 8, a.r); break;
    case interval:
        ponDouble(b, o + 8, a.r1);
        ponDouble(b, o + 16, a.r2);
        break;
    case posicion:
        ponInt32(b, o + 4, a.p.pos);
        ponInt32(b, o + 8, a.p.niv);
        break;
    case etiqueta: ponInt32(b, o + 4, a.e); break;
    case intervalcad:
        ponInt32(b, o + 4, a.i1);
        ponInt32(b, o + 8, a.i2);
        break;
    case nulo: break;
    }
}

bool leeArg(const char* p, Tr& a)
{
    // Read as unsigned, so a byte above 127 cannot turn negative and slip under the limit.
    const int t = uchar(p[0]);
    if (t >= nTiposArg) return false;
    // Starting from a fresh Tr leaves nothing of the argument's former contents in members that
    // this kind does not use.
    a = Tr{};
    a.t = TipoArg(t);
    switch (a.t) {
    case enteros:
    case cadenas: a.i = leeInt32(p + 4); break;
    case reales: a.r = leeDouble(p + 8); break;
    case interval:
        a.r1 = leeDouble(p + 8);
        a.r2 = leeDouble(p + 16);
        break;
    case posicion: a.p = {leeInt32(p + 4), leeInt32(p + 8)}; break;
    case etiqueta: a.e = leeInt32(p + 4); break;
    case intervalcad:
        a.i1 = leeInt32(p + 4);
        a.i2 = leeInt32(p + 8);
        break;
    case nulo: break;
    }
    return true;
}

void escribeRegistros(QByteArray& b, const std::vector<TRegVar>& lista)
{
    // The list is its count followed by 5 bytes per entry, four for the number and one for the
    // type. The position is not written, because the order gives it.
    anadeInt32(b, int32_t(lista.size()));
    for (const TRegVar& reg : lista) {
        anadeInt32(b, reg.nVar);
        b.append(char(reg.tipo));
    }
}

bool leeRegistros(QIODevice& st, std::vector<TRegVar>& lista)
{
    int32_t n = 0;
    if (!leeInt32(st, n) || n < 0) return false;
    lista.clear();
    for (int32_t k = 0; k < n; ++k) {
        QByteArray b;
        if (!leeBytes(st, 5, b)) return false;
        TRegVar reg;
        // Positions are 1-based and rebuilt from the order in the file.
        reg.nPos = k + 1;
        reg.nVar = leeInt32(b.constData());
        reg.tipo = TTipoVar(uchar(b[4]));
        lista.push_back(std::move(reg));
    }
    return true;
}

QByteArray bloqueCodigo(const std::vector<TRegVar>& vars, const std::vector<TRegVar>& temps,
                        const QStringList& pool, const std::vector<Instruccion>& codigo)
{
    QByteArray b;
    // The 16 bytes are the four 32-bit counts: variables, temporaries, pool entries and code
    // bytes. Two variables and one temporary add 15, and a pool entry of two characters adds 3.
    qsizetype nTam = 16 + 5 * qsizetype(vars.size() + temps.size()) + qsizetype(codigo.size()) * nTamInstruccion;
    for (const QString& s : pool) nTam += 1 + s.size();
    b.reserve(nTam);
    escribeRegistros(b, vars);
    escribeRegistros(b, temps);
    anadeInt32(b, int32_t(pool.size()));
    for (const QString& s : pool) {
        // The length goes into a single byte, so nMaxLonCadena must not exceed 255 or Abrir would
        // lose its place in the pool.
        const QByteArray bytes = EnWindows1252(s).left(nMaxLonCadena);
        b.append(char(bytes.size()));
        b.append(bytes);
    }
    // This count is in bytes, not in instructions; Abrir divides it by the record size.
    anadeInt32(b, int32_t(codigo.size() * nTamInstruccion));
    for (const Instruccion& ins : codigo) {
        const qsizetype o = b.size();
        // The record is zeroed first, so unused bytes are the same in every run and equal code
        // gives equal blocks.
        b.append(nTamInstruccion, '\0');
        b[o] = char(ins.cod);
        escribeArg(b, o + 8, ins.arg1);
        escribeArg(b, o + 8 + nTamArg, ins.arg2);
        escribeArg(b, o + 8 + 2 * nTamArg, ins.res);
        // Eight bytes of head and three arguments of 24 end at 80, where the class byte goes.
        b[o + 80] = char(ins.btipo);
    }
    return b;
}

// ---- listing ---------------------------------------------------------------

enum TLugarArg { laArg1, laArg2, laRes };

QString textoArgListado(const Tr& a, TLugarArg lugar)
{
    // Columns are 20 characters wide. An interval fills one as 9 + 2 + 9 and a position as 10 + 1
    // + 9. A kind that is not shown in a column gives an empty text there, while an absent
    // argument gives 20 blanks.
    const QChar cSep = FormatoRegional().DecimalSeparator;
    const bool fRes = lugar == laRes;
    switch (a.t) {
    case enteros: return QString::asprintf("%20d", a.i);
    case reales:
        // The three special reals are printed as short marks, and have to be tested before the
        // fixed format, which would spell out their full length.
        if (IgualReal(a.r, dEspVacio)) return QStringLiteral("-1E307").rightJustified(20);
        if (IgualReal(a.r, dEspGuion)) return QStringLiteral("-2E307").rightJustified(20);
        if (IgualReal(a.r, dEspAmpersand)) return QStringLiteral("-3E307").rightJustified(20);
        return FormatoFijo(a.r, 20, 5, cSep);
    case cadenas:
        if (fRes) return QString();
        // A pool number is bare in the first column and carries an S in the second: entry 3 reads
        // as 3 or as S3.
        if (lugar == laArg1) return QString::asprintf("%20d", a.i);
        return QString(QLatin1Char('S') + QString::number(a.i)).rightJustified(20);
    case interval:
        return fRes ? QString() : FormatoFijo(a.r1, 9, 2, cSep) + QStringLiteral(" -") + FormatoFijo(a.r2, 9, 2, cSep);
    case posicion: return QString::asprintf("%10d:%9d", a.p.pos, a.p.niv);
    case etiqueta: return fRes ? QString::asprintf("%20d", a.e) : QString();
    case intervalcad: return fRes ? QString() : QString::asprintf("%9d -%9d", a.i1, a.i2);
    case nulo: return QString(20, QLatin1Char(' '));
    }
    return QString();
}

// ---- JSON ------------------------------------------------------------------

QString numeroGeneral(double x) { return FormatoGeneralReal(x, QLatin1Char('.')); }

QString fijoJson(double x, int nAncho, int nDecimales)
{
    return FormatoFijo(x, nAncho, nDecimales, QLatin1Char('.')).trimmed();
}

// The instruction list of the general form is plain ASCII: built in bytes
// and widened once.
void anadeNumero(std::string& b, int32_t n)
{
    // The longest value, -2147483648, takes 11 characters. to_chars writes no terminator, so the
    // length comes from r.ptr.
    char t[16];
    const auto r = std::to_chars(t, t + sizeof t, n);
    b.append(t, size_t(r.ptr - t));
}

void anadeAscii(std::string& b, const QString& s)
{
    // Each character is cut to one byte, so the text passed in must be ASCII.
    for (QChar c : s) b.push_back(char(c.unicode()));
}

// fijoJson's text: the digits of printf's "%.*f" where it takes that form.
void anadeFijo(std::string& b, double x, int nAncho, int nDecimales)
{
    // Below 1e18 there are at most 18 integer digits; with sign, point and 5 decimals that is 25
    // characters, well within the buffer. Larger values, infinities and NaN take the general
    // formatter.
    if (std::isfinite(x) && std::fabs(x) < 1e18) {
        char t[48];
        const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, nDecimales);
        b.append(t, size_t(r.ptr - t));
    } else {
        anadeAscii(b, fijoJson(x, nAncho, nDecimales));
    }
}

void miembrosJson(std::string& b, const Tr& a)
{
    switch (a.t) {
    case enteros:
    case cadenas:
        b += "\"i\":";
        anadeNumero(b, a.i);
        return;
    case reales:
        // The special reals become the strings "", "-" and "&", so a reader of the JSON must
        // accept both a string and a number under r.
        if (IgualReal(a.r, dEspVacio)) b += "\"r\":\"\"";
        else if (IgualReal(a.r, dEspGuion)) b += "\"r\":\"-\"";
        else if (IgualReal(a.r, dEspAmpersand)) b += "\"r\":\"&\"";
        else {
            b += "\"r\": ";
            anadeFijo(b, a.r, 20, 5);
        }
        return;
    case interval:
        b += "\"r1\":";
        anadeFijo(b, a.r1, 9, 2);
        b += ",\"r2\":";
        anadeFijo(b, a.r2, 9, 2);
        return;
    case posicion:
        b += "\"p\":";
        anadeNumero(b, a.p.pos);
        b += ",\"n\":";
        anadeNumero(b, a.p.niv);
        return;
    case etiqueta:
        b += "\"e\":";
        anadeNumero(b, a.e);
        return;
    case intervalcad:
        b += "\"i1\":";
        anadeNumero(b, a.i1);
        b += ",\"i2\":";
        anadeNumero(b, a.i2);
        return;
    case nulo: return;
    }
}

void anadeBloqueJson(std::string& b, const char* sApertura, const Tr& a)
{
    // An absent argument writes nothing at all. Any other block ends in a comma, which MostrarJSON
    // either follows with the class or takes away.
    if (a.t == nulo) return;
    b += sApertura;
    b += "\"t\":";
    anadeNumero(b, int32_t(a.t));
    b += ',';
    miembrosJson(b, a);
    b += "},";
}

QString comillas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// A pool entry inside a JSON string: its control characters escaped as JSON
// requires; everything else as it stands.
QString textoJson(const QString& s)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20; };
    // Most of the work is avoided here: a text without control characters is returned as it is.
    if (std::none_of(s.cbegin(), s.cend(), control)) return s;
    QString r;
    r.reserve(s.size() + 16);
    for (QChar c : s) {
        if (!control(c)) {
            r += c;
            continue;
        }
        switch (c.unicode()) {
        case '\b': r += QLatin1String("\\b"); break;
        case '\t': r += QLatin1String("\\t"); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\f': r += QLatin1String("\\f"); break;
        case '\r': r += QLatin1String("\\r"); break;
        default: r += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        }
    }
    return r;
}

bool esSimboloEspecial(const QString& s)
{
    return s == QLatin1String("|") || s == QLatin1String("+") || s == QLatin1String("&") || s == QLatin1String("-");
}

// The value of a constant argument in the compact forms; empty when its kind has none there.
QString valorCompacto(const Tr& a, const QStringList& pool, bool fIntervalos)
{
    // A pool with fewer entries than expected gives an empty text instead of an index past its
    // end.
    auto entrada = [&pool](int k) { return k < pool.size() ? pool[k] : QString(); };
    switch (a.t) {
    // Entry 0 is read whatever a.i says, so the compact forms count on their constant being the
    // first in the pool.
    case cadenas: return comillas(textoJson(entrada(0)));
    case reales: return numeroGeneral(a.r);
    case enteros: return QString::number(a.i);
    case interval: return fIntervalos ? numeroGeneral(a.r1) + QLatin1Char(',') + numeroGeneral(a.r2) : QString();
    case intervalcad:
        return fIntervalos ? comillas(textoJson(entrada(0))) + QLatin1Char(',') + comillas(textoJson(entrada(1))) : QString();
    // An empty result tells MostrarJSON to leave the compact form and go on to the next one.
    default: return QString();
    }
}

}   // namespace

// ---- public helpers ----------------------------------------------------------

void EscribeBloqueFuente(QIODevice& st, const QString& sFuente)
{
    // The count is in UTF-16 units, not in bytes: "AB" is stored as a 4-byte 2 followed by 41 00
    // 42 00.
    QByteArray b(4 + 2 * sFuente.size(), Qt::Uninitialized);
    ponInt32(b, 0, int32_t(sFuente.size()));
    qToLittleEndian<quint16>(sFuente.utf16(), sFuente.size(), b.data() + 4);
    st.write(b);
}

bool LeeBloqueFuente(QIODevice& st, QString& sFuente)
{
    int32_t n = 0;
    QByteArray b;
    // The count is widened before it is doubled, so a large one cannot overflow, and a negative
    // one is refused by leeBytes. On failure sFuente keeps its text.
    if (!leeInt32(st, n) || !leeBytes(st, qint64(n) * 2, b)) return false;
    sFuente.resize(n);
    for (int32_t k = 0; k < n; ++k)
        sFuente[k] = QChar(char16_t(uchar(b[2 * k]) | (uchar(b[2 * k + 1]) << 8)));
    return true;
}

QString CodificaBase64Lineas(const QByteArray& datos)
{
    const QByteArray b64 = datos.toBase64();
    QString s;
    s.reserve(b64.size() + b64.size() / nLineaBase64 * 2 + 2);
    for (qsizetype k = 0; k < b64.size(); k += nLineaBase64) {
        const QByteArray linea = b64.mid(k, nLineaBase64);
        s += QLatin1String(linea);
        // A full line gets its break even when it is the last: 76 characters end in CR LF, while
        // 80 give a full line, a break and 4 characters with nothing after them.
        if (linea.size() == nLineaBase64) s += QStringLiteral("\r\n");
    }
    return s;
}

namespace {

// One deflate state per thread, reset for every text: building a level-9
// state per call cost more than the compression. Same output as compress2.
class TCompresor {
public:
    TCompresor() { fListo = deflateInit(&zs, Z_BEST_COMPRESSION) == Z_OK; }
    ~TCompresor()
    {
        // The state may be released only if deflateInit set it up.
        if (fListo) deflateEnd(&zs);
    }
    bool Comprime(const QByteArray& entrada, QByteArray& salida)
    {
        if (!fListo || deflateReset(&zs) != Z_OK) return false;
        // deflateBound gives room for the worst case, so a single call with Z_FINISH must reach
        // the end of the stream; any other result is a failure.
        salida.resize(qsizetype(deflateBound(&zs, uLong(entrada.size()))));
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.constData()));
        zs.avail_in = uInt(entrada.size());
        zs.next_out = reinterpret_cast<Bytef*>(salida.data());
        zs.avail_out = uInt(salida.size());
        if (deflate(&zs, Z_FINISH) != Z_STREAM_END) return false;
        // total_out starts from 0 for every text because deflateReset clears it.
        salida.resize(qsizetype(zs.total_out));
        return true;
    }

private:
    z_stream zs{};
    bool fListo = false;
};

// A packed text larger than this is not a condition's code.
constexpr qsizetype nMaxDesempaquetado = 64 * 1024 * 1024;

// The packed forms of the texts packed last, by their text: an editor
// compiles the same conditions again and again, and level 9 is most of the
// cost of storing one. Two generations: when the newer one is full it becomes
// the older one, so a rollover keeps the forms used since the last one (a
// form found in the older generation moves back into the newer).
class TCacheEmpaquetado {
public:
    const QString* Busca(const QString& sTexto)
    {
        // The pointer returned leads into the newer table and holds until the next Guarda or
        // Vacia, so the caller copies the text at once.
        if (const auto it = nueva.constFind(sTexto); it != nueva.constEnd()) return &*it;
        const auto it = vieja.constFind(sTexto);
        if (it == vieja.constEnd()) return nullptr;
        // A copy is needed: Guarda may roll the generations over, which destroys the older table
        // that it points into.
        const QString sEmpaquetado = *it;
        Guarda(sTexto, sEmpaquetado);
        // The form is looked up again because its place in the newer table is known only after the
        // insertion.
        const auto n = nueva.constFind(sTexto);
        return n == nueva.constEnd() ? nullptr : &*n;
    }
    void Guarda(const QString& sTexto, const QString& sEmpaquetado)
    {
        const qsizetype n = sTexto.size() + sEmpaquetado.size();
        // A pair of more than 1,048,576 characters, a sixteenth of a generation, is not kept, so
        // one huge text cannot push out the rest.
        if (n > nMaxCaracteres / 16) return;
        if (nueva.size() >= nMaxEntradas || nCaracteres + n > nMaxCaracteres) {
            // The former older generation is dropped here. A form in it that was not asked for
            // since the last rollover is lost and will be packed anew.
            vieja = std::move(nueva);
            nueva = QHash<QString, QString>();
            nCaracteres = 0;
        }
        nueva.insert(sTexto, sEmpaquetado);
        nCaracteres += n;
    }
    void Vacia()
    {
        nueva.clear();
        vieja.clear();
        nCaracteres = 0;
    }

private:
    // Per generation: enough for every distinct code of a 50,000-field study.
    static constexpr qsizetype nMaxEntradas = 128 * 1024;
    static constexpr qsizetype nMaxCaracteres = 16 * 1024 * 1024;
    QHash<QString, QString> nueva, vieja;
    qsizetype nCaracteres = 0;
};

// One cache per thread, so no lock is needed and a pointer from Busca cannot be invalidated by
// another thread.
thread_local TCacheEmpaquetado cacheEmpaquetado;

}   // namespace

bool EmpaquetaTexto(const QString& sTexto, QString& sEmpaquetado)
{
    if (const QString* p = cacheEmpaquetado.Busca(sTexto)) {
        sEmpaquetado = *p;
        return true;
    }
    thread_local TCompresor compresor;
    QByteArray salida;
    // When compression fails nothing is cached and sEmpaquetado keeps its former value.
    if (!compresor.Comprime(EnWindows1252(sTexto), salida)) return false;
    sEmpaquetado = CodificaBase64Lineas(salida);
    cacheEmpaquetado.Guarda(sTexto, sEmpaquetado);
    return true;
}

// Empties the cache of the calling thread; those of other threads stay as they are.
void VaciaCacheEmpaquetado() { cacheEmpaquetado.Vacia(); }

bool DesempaquetaTexto(const QString& sEmpaquetado, QString& sTexto)
{
    // The line breaks of CodificaBase64Lineas must go first, since the strict decoding rejects any
    // character outside the Base64 alphabet.
    const auto dec = QByteArray::fromBase64Encoding(sEmpaquetado.toLatin1().replace("\r\n", ""),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!dec) return false;
    const QByteArray& comprimido = *dec;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(comprimido.constData()));
    zs.avail_in = uInt(comprimido.size());
    QByteArray salida;
    char trozo[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(trozo);
        zs.avail_out = sizeof trozo;
        rc = inflate(&zs, Z_NO_FLUSH);
        // The bytes produced in this round are the buffer's size less what inflate left free.
        salida.append(trozo, qsizetype(sizeof trozo - zs.avail_out));
        // Tested after each piece, so the text exceeds the limit by at most 16 KiB. The error code
        // ends the loop normally, which lets inflateEnd release the state.
        if (salida.size() > nMaxDesempaquetado) rc = Z_MEM_ERROR;   // never inflate without bound
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;
    }
    inflateEnd(&zs);
    // A stream cut short ends without Z_STREAM_END and is refused whole; sTexto is not touched.
    if (rc != Z_STREAM_END) return false;
    sTexto = DeWindows1252(salida);
    return true;
}

bool EsFormaEmpaquetada(const QString& sForma)
{
    // The Base64 alphabet has no brace, parenthesis or exclamation mark, so the start of the text
    // is enough to tell a packed form from the plain ones.
    return !(sForma.startsWith(QLatin1Char('{')) || sForma.startsWith(QLatin1Char('('))
             || sForma.startsWith(QStringLiteral("!(")));
}

// ---- TCodComp forms ------------------------------------------------------------

void TCodComp::Guardar(QIODevice& st) const
{
    st.write(bloqueCodigo(listaVarReg, listaVarTemp, slCadenas, Codigo));
}

bool TCodComp::Abrir(QIODevice& st)
{
    // Everything is read into locals and moved into the members at the end, so a block that fails
    // halfway leaves the present code as it was, though the stream has advanced.
    std::vector<TRegVar> vars, temps;
    if (!leeRegistros(st, vars) || !leeRegistros(st, temps)) return false;
    int32_t nStr = 0;
    if (!leeInt32(st, nStr) || nStr < 0) return false;
    QStringList pool;
    for (int32_t k = 0; k < nStr; ++k) {
        QByteArray lon, bytes;
        if (!leeBytes(st, 1, lon) || !leeBytes(st, uchar(lon[0]), bytes)) return false;
        pool.append(DeWindows1252(bytes));
    }
    int32_t nBytes = 0;
    QByteArray codigo;
    if (!leeInt32(st, nBytes) || !leeBytes(st, nBytes, codigo)) return false;
    // leeBytes has already refused a negative count, so the conversion to size_t cannot wrap.
    // Bytes beyond the last whole record are ignored.
    std::vector<Instruccion> instrucciones(size_t(nBytes / nTamInstruccion));
    for (size_t k = 0; k < instrucciones.size(); ++k) {
        const char* rec = codigo.constData() + k * nTamInstruccion;
        Instruccion& ins = instrucciones[k];
        // The operation byte is checked before it is cast to Nemo further down.
        if (!EsNemoValido(uchar(rec[0])) || !leeArg(rec + 8, ins.arg1) || !leeArg(rec + 8 + nTamArg, ins.arg2)
            || !leeArg(rec + 8 + 2 * nTamArg, ins.res))
            return false;
        ins.cod = Nemo(uchar(rec[0]));
        ins.btipo = uchar(rec[80]);
    }
    listaVarReg = std::move(vars);
    listaVarTemp = std::move(temps);
    listaTemp.clear();
    // Stays true only while temporary k carries the number k + 1: numbers 1, 2, 3 keep it, 1, 3
    // clear it.
    fTempEnPosicion = true;
    for (size_t k = 0; k < listaVarTemp.size(); ++k)
        if (listaVarTemp[k].nVar != int(k) + 1) fTempEnPosicion = false;
    slCadenas = pool;
    Codigo = std::move(instrucciones);
    // nCodigo must equal the size of Codigo, because the listing and the JSON index the vector up
    // to it.
    nCodigo = int(Codigo.size());
    ++nGeneracion;
    CodigoCompleto();
    return true;
}

QString TCodComp::Mostrar() const
{
    const QChar cr(QLatin1Char('\r'));
    QString s;
    for (int k = 0; k < slCadenas.size(); ++k)
        s += QLatin1Char('S') + QString::number(k) + QLatin1Char(':') + slCadenas[k] + cr;
    for (int n = 1; n <= nCodigo; ++n) {
        // Instructions are numbered from 1 in the listing and from 0 in the vector.
        const Instruccion& ins = Codigo[size_t(n - 1)];
        s += QString::asprintf("%4d ", n) + Mnemonico(ins.cod).rightJustified(6) + textoArgListado(ins.arg1, laArg1)
             + textoArgListado(ins.arg2, laArg2) + textoArgListado(ins.res, laRes) + LetraClase(ins.btipo) + cr;
    }
    return s;
}

QString TCodComp::MostrarJSON()
{
    const auto ins = [this](int k) -> const Instruccion& { return Codigo[size_t(k)]; };

    // Compact equality test: "(" or "!(" + "VAR", value[, value] + ")".
    if (nCodigo == 6 && ins(0).cod == RIGUAL && (ins(1).cod == NADA || ins(1).cod == GOTOS) && ins(2).cod == RASIG
        && ins(3).cod == GOTOS && ins(4).cod == RASIG && ins(5).cod == FIN && ins(0).arg1.t == posicion
        && Variables.size() >= 2) {
        // With Variables[1] equal to P1 and the integer 3 the result is ("P1",3), or !("P1",3)
        // when the second instruction is GOTOS instead of NADA.
        const Tr& a2 = ins(0).arg2;
        // An empty string or one of the four special symbols has no compact form and falls through
        // to the general one.
        const bool fCadenaValida = a2.t != cadenas || (!LeerCadena(0).isEmpty() && !esSimboloEspecial(LeerCadena(0)));
        const QString sValor = valorCompacto(a2, slCadenas, true);
        if (fCadenaValida && !sValor.isEmpty())
            return (ins(1).cod == NADA ? QStringLiteral("(") : QStringLiteral("!(")) + comillas(Variables[1])
                   + QLatin1Char(',') + sValor + QLatin1Char(')');
    }
    // Compact constant: "(" + value + ")".
    if (nCodigo == 2 && ins(0).cod == RASIG && ins(0).res.t == posicion && ins(1).cod == FIN) {
        // Intervals are switched off here, so a constant of that kind goes to the general form.
        const QString sValor = valorCompacto(ins(0).arg1, slCadenas, false);
        if (!sValor.isEmpty()) return QLatin1Char('(') + sValor + QLatin1Char(')');
    }

    // General form; the pool is rewritten in place first.
    for (QString& e : slCadenas) {
        // The enclosing quotes are removed before the inner ones become apostrophes; the other way
        // round there would be none left to remove. So "a"b" ends as a'b, and a second call
        // changes nothing more. The compact forms return earlier and leave the pool alone.
        if (e.size() >= 2 && e.startsWith(QLatin1Char('"')) && e.endsWith(QLatin1Char('"'))) e = e.mid(1, e.size() - 2);
        e.replace(QLatin1Char('"'), QLatin1Char('\''));
    }
    QString s = QStringLiteral("{");
    if (!slCadenas.isEmpty()) {
        s += QStringLiteral(" \"cad\" : {");
        for (int k = 0; k < slCadenas.size(); ++k)
            s += QLatin1Char('"') + QString::number(k) + QStringLiteral("\" : \"") + textoJson(slCadenas[k]) + QStringLiteral("\",");
        // Takes away the comma after the last entry, which JSON does not allow.
        s.chop(1);
        s += QStringLiteral("},");
    }
    std::string b;
    b.reserve(size_t(nCodigo) * 120 + 16);
    b += " \"inst\" : [ {";
    for (int n = 1; n <= nCodigo; ++n) {
        const Instruccion& i = ins(n - 1);
        b += '"';
        anadeNumero(b, n);
        b += "\":{\"c\" : \"";
        b += InfoNemo(i.cod).sMnemo;
        b += "\",";
        anadeBloqueJson(b, "\"a1\":{", i.arg1);
        anadeBloqueJson(b, "\"a2\":{", i.arg2);
        anadeBloqueJson(b, "\"r\":{", i.res);
        // Each member so far has left a comma behind it. The class uses it as its separator;
        // without a class the comma is removed, also when it is the one after the operation's
        // name.
        if (i.btipo <= ctTexto) {
            b += "\"tr\":\"";
            anadeAscii(b, LetraClase(i.btipo));
            b += '"';
        } else {
            b.pop_back();
        }
        b += n < nCodigo ? "}," : "}";
    }
    b += "} ]}";
    s.append(QLatin1StringView(b.data(), qsizetype(b.size())));

    QString sEmpaquetado;
    // Five instructions or more are packed. If packing fails the plain JSON is returned, so a
    // reader has to ask EsFormaEmpaquetada which of the two it holds.
    if (nCodigo > 4 && EmpaquetaTexto(s, sEmpaquetado)) return sEmpaquetado;
    return s;
}

QString TCodComp::MostrarBase64() const
{
    // The same bytes that Guardar writes, so decoding the lines gives a block that Abrir can read.
    return CodificaBase64Lineas(bloqueCodigo(listaVarReg, listaVarTemp, slCadenas, Codigo));
}
