#pragma once
// An answer field's node read with simdjson On-Demand, as the study reader
// reads it from a parsed document.
#include "common/NodoDemanda.h"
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


