// Clipboard text pasted into an automatic pages grid: one cell per CR LF
// line, never a CR LF inside a cell.
#include "common/PaginasAuto.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    const QStringList l = LineasPegadoPaginas(s);
    if (l.size() != s.count(QLatin1String("\r\n"))) std::abort();
    for (const QString& c : l)
        if (c.contains(QLatin1String("\r\n")) || c.contains(QLatin1Char('\n'))) std::abort();
    return 0;
}
