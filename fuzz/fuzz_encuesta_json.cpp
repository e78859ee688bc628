// A JSON survey document from outside (the AI service or a file): read into
// the structure import grids and built into the study, or refused with a
// reason; never a crash.
#include "EntornoFuzz.h"
#include "common/JsonUtil.h"
#include "io/EncuestaJSON.h"
#include "io/EstructuraCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    json::value doc;
    if (!JsonDeBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)), doc)) return 0;
    TRejillasEstructura r;
    QString sError;
    if (!loadJson(r, doc, &sError)) {
        if (sError.isEmpty()) __builtin_trap();
        return 0;
    }
    if (r.strvar.ColCount() < 15 || r.strCod.RowCount() < 1) __builtin_trap();
    QStringList errores;
    ConstruyeEstructura(r, {}, errores);
    return 0;
}
