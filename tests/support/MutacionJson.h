#pragma once
// Damaged copies of good input for the robustness tests: bytes cut or
// changed, and JSON documents with values of the wrong kind in random places.
#include <QByteArray>
#include <boost/json.hpp>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace mutacion {

namespace json = boost::json;

// Every value of the document, the root first.
inline void Valores(json::value& v, std::vector<json::value*>& out)
{
    out.push_back(&v);
    if (v.is_object())
        for (auto& m : v.get_object()) Valores(m.value(), out);
    else if (v.is_array())
        for (auto& e : v.get_array()) Valores(e, out);
}

// A value of any kind, extreme numbers among them.
inline json::value ValorRaro(std::mt19937& rnd)
{
    switch (rnd() % 14) {
    case 0: return nullptr;
    case 1: return true;
    case 2: return -1;
    case 3: return 0;
    case 4: return std::int64_t(1) << 40;
    case 5: return std::numeric_limits<std::int64_t>::min();
    case 6: return 1e300;
    case 7: return -2147483648.5;
    case 8: return "";
    case 9: return "x\u00ff";
    case 10: return json::array();
    case 11: return json::object();
    case 12: return json::array({json::array({1}), "a"});
    default: return json::object({{"id", -5}, {"nom", json::array()}});
    }
}

// One to three values below the root replaced by different ones.
inline json::value Mutado(const json::value& doc, std::mt19937& rnd)
{
    json::value v = doc;
    for (int n = 1 + int(rnd() % 3); n > 0; --n) {
        std::vector<json::value*> valores;
        Valores(v, valores);
        if (valores.size() < 2) break;
        json::value* p = valores[1 + rnd() % (valores.size() - 1)];
        json::value nuevo = ValorRaro(rnd);
        while (nuevo == *p) nuevo = ValorRaro(rnd);
        *p = std::move(nuevo);
    }
    return v;
}

inline QByteArray Truncado(const QByteArray& b, std::mt19937& rnd)
{
    return b.left(qsizetype(rnd() % std::max<qsizetype>(1, b.size())));
}

// One to four bytes set to random values.
inline QByteArray Cambiado(QByteArray b, std::mt19937& rnd)
{
    if (b.isEmpty()) return b;
    for (int n = 1 + int(rnd() % 4); n > 0; --n) b[qsizetype(rnd() % b.size())] = char(rnd() % 256);
    return b;
}

}   // namespace mutacion
