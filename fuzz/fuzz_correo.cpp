// The e-mail action text of a study's jump, filter or control: read, composed
// again and read back. The composed text always reads; without a tag-like
// character in the values it composes to itself.
#include "dialogs/logic/TextoCorreo.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString sTexto = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    TDatosCorreo d;
    if (!LeerCorreo(sTexto, d)) return 0;
    const QString sCompuesto = ComponerCorreo(d);
    TDatosCorreo d2;
    if (!LeerCorreo(sCompuesto, d2)) std::abort();
    bool fLimpio = true;
    for (const QString* s : {&d.sPara, &d.sCC, &d.sCCO, &d.sAsunto, &d.sDinamicos, &d.sEstaticos, &d.sCuerpo})
        if (s->contains(QLatin1Char('#'))) fLimpio = false;
    if (fLimpio && ComponerCorreo(d2) != sCompuesto) std::abort();
    return 0;
}
