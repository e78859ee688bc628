// The settings file and the legacy INI file of the program folder.
#include "EntornoFuzz.h"
#include "common/Config.h"
#include "common/Ini.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarEstadoComun();
    gComun.sCarpetaPrograma = RutaFuzz();
    // The first byte chooses the file; the rest is its content.
    if (n == 0) return 0;
    const bool fIni = datos[0] & 1;
    QFile::remove(RutaFuzz() + QStringLiteral("vorlith.json"));
    QFile::remove(RutaFuzz() + QStringLiteral("Vorlith.ini"));
    {
        QFile f(RutaFuzz() + (fIni ? QStringLiteral("Vorlith.ini") : QStringLiteral("vorlith.json")));
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(datos + 1), qint64(n - 1));
    }
    if (fIni) {
        LeerIni(QStringLiteral("database"), QStringLiteral("portserver"));
        IniSeccionExiste(QStringLiteral("idiomas"));
        CrearConfigDefecto();
    } else {
        LeerConfig(QStringLiteral("database"), QStringLiteral("portserver"));
        LeerConfigSiExiste(QStringLiteral("cuestionario"), QStringLiteral("estilo"));
        CargarConfigRutas();
        NormalizarEstilosConfig();
    }
    QFile::remove(RutaFuzz() + QStringLiteral("vorlith.json"));
    return 0;
}
