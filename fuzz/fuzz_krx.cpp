// A legacy study file: loaded into a fresh study; when it loads, saved as a
// study file and loaded again.
#include "EntornoLegadoFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    LeeKrxFuzz(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)));
    return 0;
}
