// Protected values of the settings file: any stored text reads as its value
// or as empty, in both older forms.
#include "EntornoFuzz.h"
#include "platform/Secretos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    static const bool fIniciado = [] {
        FicheroClaveSecretos() = RutaFuzz() + QStringLiteral("clave-secretos");
        LlaveroSistemaSecretos() = false;
        ProtegerValor(QStringLiteral("x"));   // the key exists
        return true;
    }();
    (void)fIniciado;
    const QString s = QString::fromLatin1(reinterpret_cast<const char*>(datos), qsizetype(n));
    DesprotegerValor(s, TFormaAntigua::Base64);
    DesprotegerValor(s, TFormaAntigua::Plano);
    DesprotegerValor(QStringLiteral("aesgcm:") + s, TFormaAntigua::Base64);
    return 0;
}
