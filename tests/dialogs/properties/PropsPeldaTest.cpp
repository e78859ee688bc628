#include "dialogs/properties/FRPropsPelda.h"

#include "../../editing/EntornoEdicion.h"

TEST_F(EntornoEdicion, PropsPeldaSeCrea)
{
    TFormPropsPelda f;
    f.CargarDesdeEstudio();
}
