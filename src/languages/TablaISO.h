#pragma once
// The ISO 639-1 language codes (every code but "bh"), in alphabetical order,
// with their display entries: the code, " - " and the language's own names,
// further names after a tab and a blank.
#include <QStringList>

struct TEntradaISO {
    const char* sCodigo;
    const char* sNombre;   // UTF-8
};

const TEntradaISO* TablaISO();
int NumEntradasISO();

// Codes and display entries at the same positions.
QStringList CodigosISO();
QStringList EntradasISO();
// Position of the code in the table; -1 when empty or absent.
int PosicionISO(const QString& sCodigo);
