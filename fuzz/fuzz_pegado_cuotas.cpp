// Text pasted into the quota designer (combination lines, deleted
// conditions) or typed as a deletion pattern, over a small generated design.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/logic/quotas/DisenoCuotas.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"

#include <cstdlib>

// Generates a design from two fields of three codes each, changes it in one of three ways and
// applies the result. The first byte modulo 3 picks the way, so 5 gives the deletion pattern; the
// remaining bytes are the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    for (const char* s : {"SEXO", "EDAD"}) {
        const int v = NuevaVariable(QLatin1String(s), tvCatNom, true);
        for (int k = 1; k <= 3; ++k) NuevoCodigo(v, QStringLiteral("c%1").arg(k), QString::number(k));
    }
    TDisenoCuotas d;
    d.GenerarCuotas({QStringLiteral("SEXO"), QStringLiteral("EDAD")}, true, 2, 0, false);
    const QString sTexto = TextoDe(datos + 1, n - 1);
    // Split whatever the way chosen, so the trimming rule is checked on pattern texts too.
    const QStringList lineas = TDisenoCuotas::LineasPegadas(sTexto);
    for (const QString& l : lineas)
        if (l != l.trimmed()) std::abort();
    switch (datos[0] % 3) {
    case 0:
        d.Regenerar(lineas, 1);
        break;
    case 1:
        d.ProcesarBorrados(lineas);
        break;
    default: {
        QList<TTerminoCuota> t;
        // A pattern that cannot be read leaves the design as generated.
        if (TDisenoCuotas::LeerPatron(sTexto, t, QString())) d.EliminarConComodines(t);
        break;
    }
    }
    // Three codes by three make 9 combinations, the most the deleted list may hold; the main list
    // may reach 81.
    if (d.ListaRegCuotas.size() > 9 * 9 || d.ListaRegCuotasElim.size() > 9) std::abort();
    int nMala = -1;
    d.AplicarCuotas(nMala);
    EstablecerRespondedorMensajes({});
    return 0;
}
