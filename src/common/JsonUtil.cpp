#include "common/JsonUtil.h"

#include "common/Globales.h"
#include "common/Traduccion.h"

#include <utility>

#include <charconv>
#include <cmath>

namespace {
const char* const hex = "0123456789abcdef";

void escribirCadena(QByteArray& out, std::string_view utf8)
{
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    out.append('"');
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        switch (c) {
        case '\b': out.append("\\b"); continue;
        case '\t': out.append("\\t"); continue;
        case '\n': out.append("\\n"); continue;
        case '\f': out.append("\\f"); continue;
        case '\r': out.append("\\r"); continue;
        case '"': out.append("\\\""); continue;
        case '\\': out.append("\\\\"); continue;
        case '/': out.append("\\/"); continue;
        default: break;
        }
        if (c < 32 || c > 127) {
            out.append("\\u");
            out.append(hex[(c >> 12) & 15]).append(hex[(c >> 8) & 15]).append(hex[(c >> 4) & 15]).append(hex[c & 15]);
        } else {
            out.append(char(c));
        }
    }
    out.append('"');
}

void escribirReal(QByteArray& out, double d)
{
    if (!std::isfinite(d)) { out.append("null"); return; }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, int(r.ptr - buf));
}

void nuevaLinea(QByteArray& out, bool bIndentar, int nNivel)
{
    if (!bIndentar) return;
    out.append("\r\n");
    out.append(QByteArray(nNivel * 2, ' '));
}

void escribir(QByteArray& out, const json::value& v, bool bIndentar, int nNivel)
{
    switch (v.kind()) {
    case json::kind::null: out.append("null"); break;
    case json::kind::bool_: out.append(v.get_bool() ? "true" : "false"); break;
    case json::kind::int64: out.append(QByteArray::number(qlonglong(v.get_int64()))); break;
    case json::kind::uint64: out.append(QByteArray::number(qulonglong(v.get_uint64()))); break;
    case json::kind::double_: escribirReal(out, v.get_double()); break;
    case json::kind::string: escribirCadena(out, v.get_string()); break;
    case json::kind::array: {
        const auto& a = v.get_array();
        out.append('[');
        bool primero = true;
        for (const auto& e : a) {
            if (!primero) out.append(',');
            primero = false;
            nuevaLinea(out, bIndentar, nNivel + 1);
            escribir(out, e, bIndentar, nNivel + 1);
        }
        if (!a.empty()) nuevaLinea(out, bIndentar, nNivel);
        out.append(']');
        break;
    }
    case json::kind::object: {
        const auto& o = v.get_object();
        out.append('{');
        bool primero = true;
        for (const auto& kv : o) {
            if (!primero) out.append(',');
            primero = false;
            nuevaLinea(out, bIndentar, nNivel + 1);
            escribirCadena(out, kv.key());
            out.append(bIndentar ? ": " : ":");
            escribir(out, kv.value(), bIndentar, nNivel + 1);
        }
        if (!o.empty()) nuevaLinea(out, bIndentar, nNivel);
        out.append('}');
        break;
    }
    }
}

bool parsear(std::string_view texto, json::value& out, QString* sError)
{
    boost::system::error_code ec;
    json::parse_options opt;
    opt.max_depth = 1000;
    out = json::parse(texto, ec, {}, opt);
    if (ec) {
        if (sError) *sError = QString::fromStdString(ec.message());
        out = nullptr;
        return false;
    }
    return true;
}

const json::value* buscar(const json::object& o, std::string_view key)
{
    auto it = o.find(key);
    return it == o.end() ? nullptr : &it->value();
}
}

QByteArray JsonATextoAscii(const json::value& v, bool bIndentar)
{
    QByteArray out;
    escribir(out, v, bIndentar, 0);
    return out;
}

bool JsonDeBytes(const QByteArray& bytes, json::value& out, QString* sError)
{
    // One byte, one character: bytes above 127 are Latin-1 characters.
    bool ascii = true;
    for (char c : bytes)
        if (uchar(c) > 127) { ascii = false; break; }
    if (ascii) return parsear(std::string_view(bytes.constData(), size_t(bytes.size())), out, sError);
    const QByteArray utf8 = QString::fromLatin1(bytes).toUtf8();
    return parsear(std::string_view(utf8.constData(), size_t(utf8.size())), out, sError);
}

bool JsonDeTexto(const QString& sTexto, json::value& out, QString* sError)
{
    const QByteArray utf8 = sTexto.toUtf8();
    return parsear(std::string_view(utf8.constData(), size_t(utf8.size())), out, sError);
}

QString JValorComoTexto(const json::value& v)
{
    switch (v.kind()) {
    case json::kind::null: return QString();
    case json::kind::bool_: return v.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case json::kind::string: return AQString(v.get_string());
    case json::kind::int64: return QString::number(v.get_int64());
    case json::kind::uint64: return QString::number(v.get_uint64());
    default: return QString::fromLatin1(JsonATextoAscii(v));
    }
}

namespace {

enum class TLecturaEntero { Bien, NoEntero, FueraDeRango };

TLecturaEntero LeeEntero(const json::value& v, qint64& n)
{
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

QStringList TomaAvisosEnteros() { return std::exchange(gComun.slAvisosEnteros, {}); }

bool JTiene(const json::object& o, std::string_view key) { return o.contains(key); }

QString JLeeTexto(const json::object& o, std::string_view key, const QString& sDef)
{
    const json::value* v = buscar(o, key);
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
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return JComoEntero(*v, 0) != 0;
}

const json::object* JObjeto(const json::object& o, std::string_view key)
{
    const json::value* v = buscar(o, key);
    return v && v->is_object() ? &v->get_object() : nullptr;
}

const json::array* JArray(const json::object& o, std::string_view key)
{
    const json::value* v = buscar(o, key);
    return v && v->is_array() ? &v->get_array() : nullptr;
}
