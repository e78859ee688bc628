// A workbook from outside (.xlsx, .xls or delimited text, told apart by
// content): read within bounded memory, or refused with a reason; a read
// workbook has sheets whose used range lies inside the sheet.
#include "EntornoFuzz.h"
#include "platform/LibroExcel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString sRuta = FicheroFuzz("libro.bin", datos, n);
    if (sRuta.isEmpty()) return 0;
    TLibroExcel libro;
    QString sError;
    const bool fLeido = LeerLibro(sRuta, libro, sError);
    if (!fLeido && (sError.isEmpty() || !libro.hojas.empty())) __builtin_trap();
    for (const auto& h : libro.hojas) {
        if (h->PrimeraFila() + h->FilasUsadas() != h->NumFilas() && h->FilasUsadas() != 0) __builtin_trap();
        (void)h->ValorUsado(1, 1);
        (void)h->CeldaA1(QStringLiteral("A1"));
    }
    return 0;
}
