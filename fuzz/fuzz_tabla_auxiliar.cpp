// One auxiliary table document from outside (tablas.json holds one per
// table): the fields its "campos" name, the manager's rows, count label and
// copy text, and the link's expression of each field.
#include "EntornoFuzz.h"
#include "common/JsonUtil.h"
#include "io/TablasAuxiliares.h"
#include "model/RegistrosMenores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    TTablaXML t;
    t.sNombre = QStringLiteral("tabla");
    t.XML = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    json::value doc;
    if (JsonDeTexto(t.XML, doc) && doc.is_object())
        if (const json::array* campos = JArray(doc.get_object(), "campos"))
            for (const json::value& c : *campos)
                if (c.is_object() && !c.get_object().empty()) t.slCampos << AQString(std::string_view(c.get_object().begin()->key()));
    const TVistaTabla v = VistaTabla(t);
    if (int(v.filas.size()) > nMaxFilasGestor || int(v.filas.size()) > v.nRegistros) __builtin_trap();
    for (const QStringList& fila : v.filas)
        if (fila.size() != t.slCampos.size()) __builtin_trap();
    EtiquetaCuenta(v.nRegistros);
    const QString sCopia = TextoCopiaTabla(t);
    // Every line has as many columns as fields: no line break survives inside a value.
    for (const QString& sLinea : sCopia.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (sLinea.contains(u'\r') || sLinea.contains(u'\n') ||
            (!t.slCampos.isEmpty() && sLinea.count(u'\t') != t.slCampos.size() - 1))
            __builtin_trap();
    for (const QString& s : std::as_const(t.slCampos)) ExpresionEnlace(t.sNombre, t.slCampos.first(), QStringLiteral("V"), s);
    return 0;
}
