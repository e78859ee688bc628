#pragma once
// What an expression uses, read from its text without compiling: the fields
// whose codes it reads, auxiliary tables and fields, parameters and special
// statistics. The findings go to the collection lists of the running save or
// flow build (ListasColeccion.h); AnalizaDependencias itself is declared with
// the model's compile services (Compilacion.h).
#include "model/Compilacion.h"

#include <QString>
#include <QStringList>

// Adds to sl, once each, the fields whose codes the expression reads through
// "COD(" (also inside "CONCATENAR(", "ASIGNAR.VALOR(", "CODMUL(" and e-mail
// texts), and raises gListas.fUsaCuotas for the quota functions.
void AnalizaRefCodigos(const QString& sExpresion, QStringList& sl);

