#pragma once
// Program-wide values of the import and export dialogs, with their reset
// (start-up, tests).
#include <QString>

// The last source of the table import dialog.
struct TOrigenTablas {
    int nModeCon = 0;
    QString sDriver;   // the driver item text
    QString sNomDB;    // the file
};

struct TEstadoIO {
    TOrigenTablas TDB;
};

extern TEstadoIO gIO;

void ReiniciarEstadoIO();
