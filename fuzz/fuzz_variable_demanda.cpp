// One answer field's node read On-Demand and read from the parsed document:
// the same registry, warnings, error lines and failures.
#include "EntornoFuzz.h"
#include "../tests/model/CamposAmbosCaminos.h"

#include <QByteArray>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    std::string texto(reinterpret_cast<const char*>(datos), n);
    json::error_code ec;
    const json::value doc = json::parse(texto, ec, json::storage_ptr(), OpcionesLecturaEstudio());
    if (ec || !doc.is_object()) {
        // A text the document reader refuses: the other road may refuse it
        // too, but never crashes.
        ReiniciarFuzz();
        try {
            LeeCamposPorUnCamino({texto}, true, true);
        } catch (const std::exception&) {
        }
        return 0;
    }
    for (bool fComprobar : {true, false}) {
        const QString d = DifiereCamposAmbosCaminos({texto}, fComprobar, ReiniciarFuzz);
        if (!d.isEmpty()) {
            std::fprintf(stderr, "%s\n", d.toUtf8().constData());
            __builtin_trap();
        }
    }
    return 0;
}
