// tablas.xml beside a legacy study: the tables it adds to the study.
#include "EntornoFuzz.h"
#include "legacy/DocumentoXML.h"
#include "model/TEstudioQue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    ReiniciarEstadoLegado();
    const QString sCarpeta = RutaFuzz() + QStringLiteral("estudios/FUZ/");
    QDir().mkpath(sCarpeta);
    PonCarpetaEstudio(sCarpeta);
    {
        // The block closes the file, so all its bytes are on disk before CargarTablasXML runs.
        // That call is given no path, which is why the study folder is set beforehand.
        QFile f(sCarpeta + QStringLiteral("tablas.xml"));
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(datos), qint64(n));
    }
    DameEstudio()->CargarTablasXML();
    LiberaEstudio();
    LiberaRegistros();
    return 0;
}
