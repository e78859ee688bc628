#pragma once
// An answer field's node read with simdjson On-Demand, as the study reader
// reads it from a parsed document.
#include "persistence/LecturaDemanda.h"

#include <cstdint>
#include <span>
#include <vector>

class TVariableQue;

// A new field read from its node in one pass and appended to the variable
// registry, exactly as CargaVariableRegistrada reads it from the document:
// the same field, integer warnings in the same order, the same error lines.
// Null, with nothing appended, when v is not an object (the document road
// skips such an entry); EErrorDemanda when its text is not valid JSON.
TVariableQue* CargaVariableDemanda(demanda::value& v, bool fComprobar);

// A node's values taken in one pass: a scalar keeps its token, an object
// its members and an array its elements, each read when asked for. The
// field readers read it as they read a json::object: a repeated key answers
// its last value, and keeps its first place in a document object made of it,
// as the document parser builds it.
struct TMiembroDemanda;
struct TValorDemanda {
    demanda::json_type tipo = demanda::json_type::null;
    std::string_view token;                  // a scalar's text
    const TMiembroDemanda* pHijos = nullptr; // members or elements
    uint32_t nPrimero = 0, nHijos = 0;

    bool is_object() const { return tipo == demanda::json_type::object; }
    bool is_array() const { return tipo == demanda::json_type::array; }
    const TValorDemanda& get_object() const { return *this; }
    const TMiembroDemanda* begin() const { return pHijos; }
    const TMiembroDemanda* end() const;
    size_t size() const { return nHijos; }
    bool empty() const { return nHijos == 0; }
    const TMiembroDemanda& operator[](size_t i) const;
    const TMiembroDemanda& front() const { return (*this)[0]; }
};
struct TMiembroDemanda : TValorDemanda {
    std::string_view clave;   // empty for an array's element
};
inline const TMiembroDemanda* TValorDemanda::end() const { return pHijos + nHijos; }
inline const TMiembroDemanda& TValorDemanda::operator[](size_t i) const { return pHijos[i]; }

// The values of one node, valid while the On-Demand document it was read
// from lives.
class TArbolDemanda {
public:
    const TValorDemanda& Lee(demanda::value& v);
    // An object's members but those with a key of sin, which are stepped
    // over unread; bit i of nVistos tells whether sin[i] was met.
    const TValorDemanda& Lee(demanda::object& o, std::span<const std::string_view> sin, uint32_t& nVistos);
    // The storage given back after an unusually large node.
    void SueltaSiGrande();

private:
    TValorDemanda Valor(demanda::value& v);
    TValorDemanda Miembros(demanda::object o, std::span<const std::string_view> sin, uint32_t& nVistos);
    const TValorDemanda& Raiz(const TValorDemanda& r);
    std::vector<TMiembroDemanda> hijos, pila;
    TValorDemanda raiz;
};

// As the document value the parser makes of it.
json::value AValor(const TValorDemanda& v);
// The members of o with a key of l, as a document object.
json::object ObjetoCon(const TValorDemanda& o, std::span<const std::string_view> l);

// The typed readers of common/JsonUtil over such a node.
bool JTiene(const TValorDemanda& o, std::string_view key);
QString JLeeTexto(const TValorDemanda& o, std::string_view key, const QString& sDef = QString());
qint64 JLeeEntero(const TValorDemanda& o, std::string_view key, qint64 nDef = 0);
const TValorDemanda* JObjeto(const TValorDemanda& o, std::string_view key);
const TValorDemanda* JArray(const TValorDemanda& o, std::string_view key);
// The text of a string member, escapes decoded, valid until the next call;
// false when key holds no string.
bool TextoMiembro(const TValorDemanda& o, std::string_view key, std::string_view& s);
