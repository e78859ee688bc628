#pragma once
// The household-member selector of a study.
#include "model/TTXT.h"

#include <boost/json.hpp>

class TSelIndividuos {
public:
    QString sSexo, sEdad, sOtra;   // fields holding each member's sex, age and third property
    int nindividuos = 0;
    // The selector's node ("selind").
    void Guardar(boost::json::object& Nodo);
    void Cargar(const boost::json::object& Nodo);

    TListaTxt<TTXTText> ilTextoPreg, ilTextoPreg0, ilTextoPreg2, ilTextoSexo, ilTextoEdad, ilTextoOtra;
};
