// A legacy study file: loaded into a fresh study; when it loads, saved as a
// study file and loaded again.
#include "EntornoFuzz.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/TEstudioQue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    ReiniciarEstadoLegado();
    InstalarLectorLegado();
    const QString sKrm = KrmFuzz();
    const QString sKrx = sKrm.left(sKrm.size() - 4) + QStringLiteral(".krx");
    {
        QFile f(sKrx);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(datos), qint64(n));
    }
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Sin título"));
    GuardaYRecargaFuzz(sKrm, CargaEstudioXML(sKrx));
    return 0;
}
