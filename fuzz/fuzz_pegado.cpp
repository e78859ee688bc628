// Clipboard and import JSON: pages pasted when their shape holds, the logic
// of what was pasted renamed, the same bytes pasted as a clipboard document
// on an ordinary page and on the header, and imported as a question file.
#include "EntornoFuzz.h"
#include "editing/DocumentoPortapapeles.h"
#include "editing/ImportaPreguntas.h"
#include "editing/LectoresJSON.h"
#include "editing/Preguntas.h"
#include "editing/RenombraPegadas.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    json::value doc;
    if (JsonDeBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)), doc) && doc.is_object())
        if (const json::object* c = JObjeto(doc.get_object(), "copiado"))
            if (const json::array* a = JArray(*c, "paginas")) {
                QStringList slVarOri, slVar, slVarDes;
                bool fCambiaNom = false;
                for (const json::value& p : *a)
                    if (ComprobarFormaPagina(p).isEmpty())
                        NuevaPaginaDesdeJSON(p.get_object(), fCambiaNom, slVarOri, slVar, slVarDes);
                RenombraVariablesPegadas(slVarDes, slVarOri, slVar);
            }
    {
        const QString sDoc = TextoDe(datos, n);
        NuevaPregunta(1, QStringLiteral("P"));
        PegaDocumento(sDoc, 1, 1, QString());
        NuevoEncabezadoPie(-1, QStringLiteral("E"), 25);
        PegaDocumento(sDoc, -1, -1, QString());
        TomaCamposOmitidos();
    }
    const QString sFichero = RutaFuzz() + QStringLiteral("importa.json");
    {
        QFile f(sFichero);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(datos), qint64(n));
    }
    ImportaPreguntasJSON(sFichero);
    TomaCamposOmitidos();
    LiberaEstudio();
    LiberaRegistros();
    return 0;
}
