#pragma once
// The flows grid of the question groups tool, without any widget: its check
// into "flujos.txt", the undo of the study's flows and the build of the
// grid's flows with their system jumps.
#include "common/TIntegerList.h"
#include "platform/CeldasGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

// Columns: 0 the row's number, then these.
enum : int { cfVariable = 1, cfCodigo = 2, cfInicio = 3, cfFin = 4, nColumnasFlujo = 5 };

// What a passing check hands to the build.
struct TFlujosComprobados {
    TIntegerList ilvars;      // the multiple-answer field of each flow
    TIntegerList ilUltVars;   // the last field of each flow
    std::vector<int> codigos; // by row: the code read from column 2, -1 for none
};

// A line message: "Línea ", a blank, the row's number (column 0), a blank
// and the text.
QString MensajeLinea(const TCeldasGrid& c, int r, const char* sTexto);
// A cell read as a whole number.
bool EnteroCelda(const QString& s, int& n);

// Headers and one row per block of every flow, then the trailing row.
void CargarFlujos(TCeldasGrid& c);

// The findings of the check, in order (no file, no message); t filled.
QStringList LineasFlujos(const TCeldasGrid& c, TFlujosComprobados& t);
// The check: the findings go to "flujos.txt" in the study folder, or that
// file is removed when there are none. True when the flows may be built;
// otherwise the warning titled sCaption and false.
bool ComprobarFlujos(const TCeldasGrid& c, const QString& sCaption, TFlujosComprobados& t);
// Every flow removed, with every jump of its multiple-answer field and of
// every field marked with a flow.
void DeshacerFlujos();
// The flows of the grid and their system jumps; t is emptied.
void CrearFlujos(const TCeldasGrid& c, TFlujosComprobados& t);
