#pragma once
// Shared enumerations and records of the study model: answer types, page
// component kinds and the font record.
#include "common/EstilosTexto.h"

#include <QString>
#include <array>

// The 15 answer types, in their stored order.
enum TTipoVar : unsigned char {
    tvNoDef,
    tvCatNom,
    tvMul,
    tvNumMet,
    tvNumOrd,
    tvAlf,
    tvFec,
    tvHor,
    tvExpAri,
    tvAlea,
    tvVir,
    tvFecHor,
    tvImagen,
    tvSonido,
    tvBoolean
};
inline constexpr int nNumTiposVar = 15;

// Kinds of page component; the display order holds only the first five.
enum TTipoComp : unsigned char { TcVariable, Tctexto, TcImagen, TcSonido, TcVideo, TcPregunta, TcTabItem };

// Font style bits.
enum : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFuente {
    QString Name;
    int Size = 0;
    TColor Color = 0;
    int Style = 0;   // fsBold | fsItalic | fsUnderline | fsStrikeOut
    bool operator==(const TFuente&) const = default;
};

// Per answer type values (MetodoDef and the like).
using TPorTipoVar = std::array<int, nNumTiposVar>;
