// Four structure files from outside (fields, codes, filters, jumps), the
// input cut at the byte 0x1E: loaded into the grids and built into the study.
#include "EntornoFuzz.h"
#include "io/EncuestaJSON.h"
#include "io/EstructuraCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    const QList<QByteArray> partes = QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)).split('\x1e');
    TRejillasEstructura r;
    const int rejillas[] = {reCampos, reCodigos, reFiltros, reSaltos};
    for (int i = 0; i < 4 && i < partes.size(); ++i) {
        QString sError;
        if (!CargaTextoEnRejilla(r.Rejilla(rejillas[i]), partes[i], {}, sError) && sError.isEmpty())
            __builtin_trap();
    }
    r.fCargaFil = partes.size() > 2;
    r.fCargaSal = partes.size() > 3;
    QStringList errores;
    TOpcionesEstructura op;
    op.fEntrarEnPregunta = n % 2 == 0;
    ConstruyeEstructura(r, op, errores);
    return 0;
}
