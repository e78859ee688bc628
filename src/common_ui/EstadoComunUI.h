#pragma once
// Program-wide values of the shared dialogs, gathered in one place.
#include <QPointer>
#include <QString>

class TFormBarPro;

struct TEstadoComunUI {
    QPointer<TFormBarPro> barPro;    // the open progress window
    QString sCarpetaAyuda;           // local help pages, set by EstablecerArchivoAyuda
};

extern TEstadoComunUI gComunUI;

// Closes the progress window and forgets the help location; tests call it between cases.
void ReiniciarEstadoComunUI();
