#pragma once
// The household-member selector of a study.
#include "model/TTXT.h"

class TSelIndividuos {
public:
    QString sSexo, sEdad, sOtra;   // fields holding each member's sex, age and third property
    int nindividuos = 0;
    TListaTxt<TTXTText> ilTextoPreg, ilTextoPreg0, ilTextoPreg2, ilTextoSexo, ilTextoEdad, ilTextoOtra;
};
