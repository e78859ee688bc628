#pragma once
// An On-Demand node's values as the model's templated readers take them, in
// place of a document object (read by persistence/VariableDemanda).
#include "common/JsonUtil.h"

#include <simdjson.h>

#include <QString>
#include <cstdint>
#include <string_view>

// A node's values taken in one pass: a scalar keeps its token, an object
// its members and an array its elements, each read when asked for. The
// field readers read it as they read a json::object: a repeated key answers
// its last value, and keeps its first place in a document object made of it,
// as the document parser builds it.
struct TMiembroDemanda;
struct TValorDemanda {
    simdjson::ondemand::json_type tipo = simdjson::ondemand::json_type::null;
    std::string_view token;                  // a scalar's text
    const TMiembroDemanda* pHijos = nullptr; // members or elements
    uint32_t nPrimero = 0, nHijos = 0;

    bool is_object() const { return tipo == simdjson::ondemand::json_type::object; }
    bool is_array() const { return tipo == simdjson::ondemand::json_type::array; }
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

// The typed readers of common/JsonUtil over such a node.
bool JTiene(const TValorDemanda& o, std::string_view key);
QString JLeeTexto(const TValorDemanda& o, std::string_view key, const QString& sDef = QString());
qint64 JLeeEntero(const TValorDemanda& o, std::string_view key, qint64 nDef = 0);
const TValorDemanda* JObjeto(const TValorDemanda& o, std::string_view key);
const TValorDemanda* JArray(const TValorDemanda& o, std::string_view key);
// The text of a string member, escapes decoded, valid until the next call;
// false when key holds no string.
bool TextoMiembro(const TValorDemanda& o, std::string_view key, std::string_view& s);
