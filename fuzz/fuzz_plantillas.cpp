// A settings template (.jtpl) read for the questionnaire properties: any
// bytes are refused with a message or give a document whose styles merge
// into the list with distinct IDs and class names.
#include "common/PlantillaArchivo.h"
#include "model/EstiloPlantilla.h"

#include <QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(n));
    json::value doc;
    QString sMensaje;
    if (!LeerPlantilla(bytes, QStringLiteral("x.jtpl"), doc, sMensaje)) {
        if (sMensaje.isEmpty()) std::abort();
        return 0;
    }
    if (!doc.is_object()) std::abort();
    const json::object* cfg = JObjeto(doc.get_object(), "configuracion");
    if (!cfg) std::abort();   // the required members live there
    TListaPropia<TEstilo> l;
    for (int i = 1; i <= 2; ++i) {
        auto e = std::make_unique<TEstilo>();
        e->ID = i;
        e->Nombre = QStringLiteral("estilo%1").arg(i);
        l.Add(std::move(e));
    }
    if (const json::array* a = JArray(*cfg, "estilos")) FusionarEstilosPlantilla(l, *a);
    QSet<int> ids;
    for (const auto& e : l) {
        if (ids.contains(e->ID)) std::abort();
        ids.insert(e->ID);
        if (e->Nombre.contains(QLatin1Char(' ')) || e->Nombre.contains(QLatin1Char('.'))) std::abort();
        (void)JsonATextoAscii(EstiloPlantilla(*e, 1), true);
    }
    return 0;
}
