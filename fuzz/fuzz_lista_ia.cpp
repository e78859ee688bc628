// Replies of the Pelda IA job list: read as the list reads them; a bad reply
// is a failure or a conversion error, never a crash.
#include "EntornoFuzz.h"
#include "io/ClienteIA.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    json::value doc;
    std::vector<TTrabajoIA> trabajos;
    for (const bool fPrompt : {true, false}) {
        try {
            LeerTrabajosIA(s, fPrompt, doc, trabajos);
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
