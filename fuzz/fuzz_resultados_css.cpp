// The CSS editor page's check results ("estil.errores(" argument): any text
// gives findings in order whose descriptions carry no markup of their own.
#include "dialogs/properties/FRInfoCSS.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    const std::vector<THallazgoCSS> h = LeerResultadosCSS(s);
    for (size_t i = 0; i < h.size(); ++i) {
        if (h[i].nHoja != 0 && h[i].nHoja != 1) std::abort();
        if (i > 0 && (h[i - 1].nHoja > h[i].nHoja || (h[i - 1].nHoja == h[i].nHoja && !h[i - 1].fError && h[i].fError)))
            std::abort();
        QString d = h[i].sDescripcion;
        if (!d.endsWith(QLatin1String("</i>"))) std::abort();
        d.chop(4);
        d.replace(QLatin1String("<br><i>"), QString());
        if (d.contains(QLatin1Char('<')) || d.contains(QLatin1Char('>'))) std::abort();
    }
    return 0;
}
