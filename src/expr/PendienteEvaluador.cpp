/*
 * Compiles the condition as an assignment and accepts only an error-free boolean result.
 */
#include "PendienteEvaluador.h"

#include "CompiladorCompartido.h"
#include "TCompExpAri.h"

bool EsCondicionValida(const QString& sCond)
{
    // An odd quote count fails before compiling.
    if (sCond.count(QLatin1Char('"')) % 2 != 0) return false;
    TCompExpAri comp(CompiladorCompartido().Estudi, QStringLiteral("RESULT:=") + sCond + QLatin1Char(';'), false);
    comp.OpeExpAri();
    return !comp.mal && comp.tipoRes == tboolean;
}
