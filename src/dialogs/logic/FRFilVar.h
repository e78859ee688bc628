#pragma once
// The filters editor: the jumps editor's twin with "?" and the next element
// among its targets, no empty-target check and no entity kinds.
#include "dialogs/logic/FRSalVar.h"

class TformFilVar : public TformSalVar {
    Q_OBJECT
public:
    TformFilVar(QWidget* formPadre, const TPropietariosLogica& o) : TformSalVar(formPadre, o, true) {}
    static int Create(QWidget* formPadre, const TPropietariosLogica& o);
};
