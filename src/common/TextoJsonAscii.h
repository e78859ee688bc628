#pragma once
// A one-line JSON text put together by its caller, piece by piece.
#include "common/JsonUtil.h"

// Strings escaped as JsonATextoAscii writes them, other bytes as given.
class TTextoJsonAscii {
public:
    explicit TTextoJsonAscii(qsizetype nReserva = 0);
    ~TTextoJsonAscii();
    TTextoJsonAscii(const TTextoJsonAscii&) = delete;
    TTextoJsonAscii& operator=(const TTextoJsonAscii&) = delete;
    void Cadena(std::string_view utf8);
    void Pon(char c);
    void Pon(std::string_view s);
    QByteArray Termina();

private:
    std::unique_ptr<TTextoJsonPorPartes::TSalida> salida;
};

