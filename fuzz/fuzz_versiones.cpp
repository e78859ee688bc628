// The earlier study file a save replaces, read for its version entries only:
// the same value as the document parse gives.
#include "common/JsonUtil.h"
#include "persistence/VersionesArchivo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(n));
    std::optional<json::value> esperado;
    json::value doc;
    if (JsonDeBytes(bytes, doc) && doc.is_object()) {
        const json::value* v = doc.get_object().if_contains("versiones");
        esperado = v ? *v : json::value(nullptr);
    }
    if (VersionesDeTexto(bytes) != esperado) std::abort();
    return 0;
}
