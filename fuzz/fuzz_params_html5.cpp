// The stored parameter list of an HTML5 widget (from a study file): read,
// and when it is read, written and read back to the same list.
#include "dialogs/fields/ParamsHTML5.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    TListaParamsHTML5 l;
    if (!LeeParamsHTML5(s, l)) {
        if (!l.isEmpty()) std::abort();
        return 0;
    }
    TListaParamsHTML5 r;
    if (!LeeParamsHTML5(EscribeParamsHTML5(l), r) || r != l) std::abort();
    return 0;
}
