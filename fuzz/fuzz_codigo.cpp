// Stored compiled code as it arrives from a study file: the binary form and
// the packed JSON form are read, never trusted.
#include "EntornoFuzz.h"
#include "expr/FormasCodigo.h"
#include "expr/TCompExpAri.h"
#include "expr/TEjeCodComp.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    static const bool fIni = (ReiniciarFuzz(), true);
    (void)fIni;
    const QByteArray b(reinterpret_cast<const char*>(datos), qsizetype(n));
    QBuffer buf;
    buf.setData(b);
    buf.open(QIODevice::ReadOnly);
    TCompExpAri comp;
    if (comp.Abrir(buf)) {
        comp.CodComp().Ejecutar();
        comp.MostrarJSON();
        comp.Comparar(b);
    }
    QString sTexto;
    DesempaquetaTexto(QString::fromLatin1(b), sTexto);
    return 0;
}
