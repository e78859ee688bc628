/*
 * Routes study loading through one replaceable function pointer, which refuses files until a
 * reader is installed.
 */
#include "editing/PendienteCarga.h"

#include "model/TEstudioQue.h"

namespace {

bool RehusaEstudioXML(TEstudioQue& e, const QString& sNomFich)
{
    e.slErrores << QStringLiteral("[Error] -> No se puede leer todavía el fichero ") + sNomFich;
    return false;
}

TLectorEstudioXML& Lector()
{
    // Function-local, so it is set before its first use.
    static TLectorEstudioXML f = RehusaEstudioXML;
    return f;
}

}   // namespace

void EstablecerLectorEstudioXML(TLectorEstudioXML f) { Lector() = f ? f : RehusaEstudioXML; }

bool CargarEstudioXML(TEstudioQue& e, const QString& sNomFich) { return Lector()(e, sNomFich); }
