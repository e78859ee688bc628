// A study file: loaded; when it loads, saved and loaded again.
#include "EntornoFuzz.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>

// The input is written to disk and closed before CargarKRM reads it into a fresh study; its result
// tells GuardaYRecargaFuzz whether to save and reload before freeing everything.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    const QString sKrm = KrmFuzz();
    {
        QFile f(sKrm);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(datos), qint64(n));
    }
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Nuevo"));
    GuardaYRecargaFuzz(sKrm, DameEstudio()->CargarKRM(sKrm));
    return 0;
}
