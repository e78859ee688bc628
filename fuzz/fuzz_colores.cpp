// Any text typed into an expression box: the colouring pass ends, and every
// range lies inside the text, in order, without overlapping.
#include "EntornoFuzz.h"
#include "model/EstudioActual.h"
#include "expr/ColoresExpresion.h"
#include "model/Tipos.h"
#include "editing/RegistroVariables.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > 20000) return 0;
    static const bool fIni = [] {
        ReiniciarFuzz();
        NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
        NuevaVariable(QStringLiteral("MI CAMPO"), tvCatNom, true);
        return true;
    }();
    (void)fIni;
    const QString s = TextoDe(datos, n);
    int nFin = 0;
    for (const TTramoColor& t : ColoresExpresion(s)) {
        if (t.nIni < nFin || t.nLong <= 0 || t.nIni + t.nLong > s.size()) abort();
        nFin = t.nIni + t.nLong;
    }
    return 0;
}
