// Text pasted into the rotations grids (first byte: which grid and row), over
// a small study of two groups and two lists: the check, and OK when it passes,
// then the grids loaded back from what OK stored must pass again.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/bulk/RotacionesGrupos.h"
#include "editing/Componentes.h"
#include "editing/ListasPreg.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TVariableQue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    gEdicion.sDirEstudio = RutaFuzz();
    NuevaPregunta(1, QStringLiteral("Q1"));
    for (const char* s : {"P1", "N"}) AnyadeVariablePreg(1, 1, NuevaVariable(QLatin1String(s), s[0] == 'N' ? tvNumMet : tvCatNom, true));
    NuevaListPreg(QStringLiteral("G4"), 1, 4);
    NuevaListPreg(QStringLiteral("G2"), 5, 6);
    NuevoGrupListPreg(QStringLiteral("L2"), 1, 2);
    NuevoGrupListPreg(QStringLiteral("L3"), 1, 3);

    const bool fListas = datos[0] & 1;
    const QString sInterfaz = datos[0] & 2 ? QStringLiteral("en") : QStringLiteral("es");
    TCeldasGrid g, l;
    QStringList slG, slL;
    CargarRotaciones({&g, &l}, slG, slL, sInterfaz);
    TCeldasGrid& c = fListas ? l : g;
    const TParamGrid p = ParamRejillaRotacion(fListas, QStringLiteral("Combo"));
    PegarGrid(c, p, TextoDe(datos + 1, n - 1), 1);
    if (c.RowCount() > 2000) return 0;

    if (CompruebaRotaciones({&g, &l}, sInterfaz, QStringLiteral("Fuzz"))) {
        AplicarRotaciones({&g, &l}, sInterfaz);
        TCeldasGrid g2, l2;
        CargarRotaciones({&g2, &l2}, slG, slL, sInterfaz);
        if (!LineasRotaciones({&g2, &l2}, sInterfaz).isEmpty()) std::abort();
    }
    EstablecerRespondedorMensajes({});
    return 0;
}
