// A condition text: compiled, run, and its stored binary and JSON forms read
// back must give the same code.
#include "EntornoFuzz.h"
#include "expr/CompiladorCompartido.h"
#include "expr/FormasCodigo.h"
#include "expr/TCompExpAri.h"
#include "expr/TEjeCodComp.h"

#include <QBuffer>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > 20000) return 0;
    static const bool fIni = (ReiniciarFuzz(), true);
    (void)fIni;
    TCompExpAri comp;
    comp.SetGenTexto(true);
    comp.NuevaExpresion(QStringLiteral("RESULT:=") + TextoDe(datos, n) + QLatin1Char(';'));
    comp.OpeExpAri();
    if (comp.mal) return 0;
    comp.CodComp().Ejecutar();
    const QString sJson = comp.MostrarJSON();
    const QByteArray b = comp.Guardar();
    QBuffer buf;
    buf.setData(b);
    buf.open(QIODevice::ReadOnly);
    TCompExpAri otro;
    if (!otro.Abrir(buf)) abort();   // what was just stored must read back
    if (otro.MostrarJSON() != sJson) abort();
    QString sEmp, sDes;
    if (EmpaquetaTexto(sJson, sEmp) && (!DesempaquetaTexto(sEmp, sDes) || sDes != sJson)) abort();
    return 0;
}
