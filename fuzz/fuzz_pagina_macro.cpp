// One template page element of a legacy macro, inside an otherwise complete
// legacy study: read by the macros section (the macro road, then its
// clean-up of item tables and fields); when the study loads, saved as a
// study file and loaded again.
#include "EntornoLegadoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    LeeKrxFuzz("<?xml version=\"1.0\"?><sulvane><cuestionario><estudio><nombre>F</nombre><cuotas>0</cuotas>"
               "<longx>700</longx><longy>500</longy><finpanfij>-1</finpanfij><colorpre>1</colorpre>"
               "<colorcampo>2</colorcampo><colorfuente>3</colorfuente><colorinact>4</colorinact>"
               "<colorfondo>5</colorfondo></estudio><macros><m n=\"0\"><nombre>M</nombre><genpagant>0</genpagant>"
               "<ejecutada>1</ejecutada><pagsmacro>" +
               QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)) +
               "</pagsmacro></m></macros><versiones><version id=\"2\"><guid>{G}</guid></version></versiones>"
               "</cuestionario></sulvane>");
    return 0;
}
