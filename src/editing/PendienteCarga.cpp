#include "editing/PendienteCarga.h"

#include "model/TEstudioQue.h"

bool CargarEstudioXML(TEstudioQue& e, const QString& sNomFich)
{
    e.slErrores << QStringLiteral("[Error] -> No se puede leer todavía el fichero ") + sNomFich;
    return false;
}
