// A Word document or template from outside: opened or refused naming the
// file; an opened one takes text, a section, a header and a table and is
// written whole, and the written document reads back.
#include "EntornoFuzz.h"
#include "platform/TMsWord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString sRuta = FicheroFuzz("plantilla.dotx", datos, n);
    if (sRuta.isEmpty()) return 0;
    TMsWord w;
    if (!w.AbrirDoc(sRuta)) {
        if (!w.sError.contains(sRuta)) __builtin_trap();
        return 0;
    }
    w.InsTextStyle(QStringLiteral("texto\rotro\x0b fin\r"), QString());
    w.InsSaltoSeccion(2);
    w.InsCabecera(QStringLiteral("cabecera"), QString());
    w.CrearEstilo();
    if (!w.InsTextStyle(QStringLiteral("ref\r"), QStringLiteral("Estilo referencias"))) __builtin_trap();
    TTablaWord t;
    t.filas.resize(1);
    t.filas[0].celdas.resize(2);
    if (!w.InsTabla(t)) __builtin_trap();
    const QString sSalida = RutaFuzz() + QStringLiteral("salida.docx");
    if (!w.GuardarDoc(sSalida)) return 0;
    TDocumentoLeido d;
    QString sError;
    if (!LeerDocumentoWord(sSalida, d, sError)) __builtin_trap();
    return 0;
}
