// proofs.xml beside a legacy study: the proofs.json written from it.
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
        // The braces end the QFile's life, which flushes and closes proofs.xml before
        // CargarProofsXML runs; without them, bytes still in the buffer could be missing from the
        // disk when it is read.
        QFile f(sCarpeta + QStringLiteral("proofs.xml"));
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(datos), qint64(n));
    }
    DameEstudio()->CargarProofsXML();
    LiberaEstudio();
    LiberaRegistros();
    return 0;
}
