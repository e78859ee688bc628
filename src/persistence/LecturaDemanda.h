#pragma once
// Values of a study file's page read with simdjson On-Demand, each as the
// typed readers of common/JsonUtil read it from a parsed document (null, a
// number given as text, out-of-range integers and their warning), strings
// decoded once into QString.
#include "common/JsonUtil.h"

#include <simdjson.h>

#include <QString>
#include <functional>
#include <memory>
#include <string_view>

namespace demanda = simdjson::ondemand;

// A text copied into storage with the padding simdjson reads past its end;
// the storage is reused by the next text that fits.
class TTextoRelleno {
public:
    void Pon(std::string_view s);
    const char* Datos() const { return buf.get(); }
    size_t Tam() const { return nTam; }
    size_t Capacidad() const { return nCap; }

private:
    std::unique_ptr<char[]> buf;
    size_t nCap = 0, nTam = 0;
};

// Texts read one after another as objects, the storage and the parser
// reused; each object is valid until the next Lee.
class TLectorObjetos {
public:
    // EErrorDemanda when s is not an object.
    demanda::object& Lee(std::string_view s);

private:
    TTextoRelleno texto;
    demanda::parser parser;
    demanda::document doc;
    demanda::object o;
};

// The member k of o, looked for from the member after the last one read and
// then from the object's start (members read in the order they were written
// cost one step each). False when o has no such member. Keys compare as
// written in the text: a key written with an escape is not found.
bool DMiembro(demanda::object& o, std::string_view k, demanda::value& v);

// Large objects are read in one pass over their members (a look-up for an
// absent member would step over every child, the page's questions too).

// A member's value as JLeeTexto, JLeeEntero (key names the member in the
// warning), JLeeReal and JLeeBool read it once found.
QString DTexto(demanda::value& v, const QString& sDef = QString());
qint64 DEntero(demanda::value& v, std::string_view key, qint64 nDef = 0);
double DReal(demanda::value& v, double dDef = 0.0);
bool DBool(demanda::value& v, bool bDef = false);
// The value as a document value (its whole subtree), in sp's storage.
json::value DValor(demanda::value& v);
json::value DValor(demanda::value& v, json::storage_ptr sp);

class TPagina;

// A page's node in one pass over its members, as the study reader and
// TPagina::Cargar read it from the document (integer warnings in their
// order); "pregs" is handed to preguntas where it stands.
void CargarPaginaDemanda(demanda::object& n, TPagina& p, const std::function<void(demanda::value&)>& preguntas);

// A page's "pregs" as TPagina::Cargar reads them from the document: each
// question's own members, its fields where "vars" stands, then its blocks.
// The text has no key written with an escape, nor "vars" or "varsreal"
// twice in a question.
void CargarPreguntasDemanda(demanda::value& pregs, TPagina& p);

// The limits of the study file's document parser.
json::parse_options OpcionesLecturaEstudio();

// A value or member that the page's text does not hold as its earlier
// reading found it (a fault of the text).
class EErrorDemanda : public std::runtime_error {
public:
    explicit EErrorDemanda(simdjson::error_code e);
};

// A scalar's token without the blanks after it.
std::string_view DToken(demanda::value& v);
// An integer token of at most 18 digits written plainly (not "-0", which the
// document parser may read otherwise): the document parser reads it as n.
bool DEnteroLlano(std::string_view t, qint64& n);
// A string token's text between its quotes when it holds no escape. Escaped
// strings are decoded by our code, never in the On-Demand parser's string
// buffer: that holds each string of a text once, and a member may be read
// again.
bool DTextoLlano(std::string_view t, std::string_view& s);
// A value's text parsed by the document parser; EErrorDemanda when it fails.
json::value DParsea(std::string_view s, json::storage_ptr sp = {});

// The value of r; EErrorDemanda when it holds an error.
template <class T> T DToma(simdjson::simdjson_result<T>&& r)
{
    T x{};
    if (const simdjson::error_code e = std::move(r).get(x)) throw EErrorDemanda(e);
    return x;
}

// The kind of v's value.
inline demanda::json_type DTipo(demanda::value& v) { return DToma(v.type()); }
