// Clipboard text pasted into a component grid, of a page and of a range,
// then the whole grid checked and written back: the kind and page cells
// never change, and no cell text makes the apply fail but by its messages.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/wizards/FilasComponentes.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TVariableQue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    AnyadePagina(QStringLiteral("Pantalla 2"));
    for (int p = 1; p <= 2; ++p) {
        NuevaPregunta(p, QStringLiteral("Q%1").arg(p));
        AnyadeVariablePreg(p, 1, NuevaVariable(QStringLiteral("V%1").arg(p), tvCatNom, true));
        NuevoTexto(p, 1, QStringLiteral("T"));
        NuevaImagen(p, 1, QString());
    }
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
    TFilasComp f;
    const bool fRango = datos[0] & 1;
    if (fRango) {
        f.col = TColumnasComp::Cuestionario();
        CargaFilasRango(f, 1, 2, {});
    } else {
        CargaFilasPagina(f, 1, {});
    }
    QStringList fijas;
    for (int r = 0; r < f.C().RowCount(); ++r)
        for (int c = 0; c < f.col.nNombre; ++c) fijas << f.C().Cell(c, r);
    const int nFilas = f.C().RowCount();
    PegaFilasComp(f, TextoDe(datos + 1, n - 1), 1 + (datos[0] >> 1) % 4);
    QStringList despues;
    for (int r = 0; r < f.C().RowCount(); ++r)
        for (int c = 0; c < f.col.nNombre; ++c) despues << f.C().Cell(c, r);
    if (f.C().RowCount() != nFilas || despues != fijas) std::abort();
    AplicaFilas(f, 1, fRango);
    EstablecerRespondedorMensajes({});
    return 0;
}
