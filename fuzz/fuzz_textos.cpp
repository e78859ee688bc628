// Rows typed or pasted into one grid of the texts tool or into the images
// tool's grid (tab-separated cells, CR LF rows), over two page texts with a
// reference and two images: the check, and the apply when it passes.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/bulk/ComprobarTextos.h"
#include "dialogs/bulk/FRCambiaImagen.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TImagen.h"
#include "model/TTexto.h"

#include <QImage>

namespace {

// Writes the text as a paste from column F, row 1: with F = 2, "a", tab, "b", CR LF, "c" fills
// (2,1), (3,1) and (2,2). Missing rows are added, up to 40 pasted ones, and columns stop below 16.
// An empty text still splits into one empty cell, so it blanks (F,1).
void Filas(TCeldasGrid& c, int F, const QString& sTexto)
{
    const QStringList filas = sTexto.split(QStringLiteral("\r\n"));
    for (int i = 0; i < filas.size() && i < 40; ++i) {
        const int f = i + 1;
        if (f >= c.RowCount()) c.SetRowCount(f + 1);
        const QStringList cells = filas[i].split(QLatin1Char('\t'));
        for (int k = 0; k < cells.size() && F + k < 16; ++k) c.SetCell(F + k, f, cells[k]);
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    gEdicion.sDirEstudio = RutaFuzz();
    NuevaPregunta(1, QStringLiteral("Q1"));
    AnyadeVariablePreg(1, 1, NuevaVariable(QStringLiteral("P1"), tvCatNom, true));
    // The text holds @1 and @2 but gets a single reference, to the existing field P1.
    NuevoTexto(1, 1, QStringLiteral("<b>Uno</b> @1 @2"));
    auto r = std::make_unique<TTXTRefer>();
    r->Referencia = QStringLiteral("VAR(P1)");
    DameTexto(1, 1, 1)->ilReferencias.Add(std::move(r));
    NuevoTexto(1, 1, QStringLiteral("Dos"));
    static const bool fFoto = QImage(3, 2, QImage::Format_RGB32).save(RutaFuzz() + QStringLiteral("foto.png"));
    (void)fFoto;
    NuevaImagen(1, 1, RutaFuzz() + QStringLiteral("foto.png"));
    NuevaImagen(1, 1, RutaFuzz() + QStringLiteral("foto.png"));
    // Both images come from the same file; the second is given a name of its own.
    DameImagen(1, 1, 2)->sNombre = QStringLiteral("IMG2");

    const QString sInterfaz = (datos[0] & 0x80) ? QStringLiteral("en") : QStringLiteral("es");
    const QString sEntrada = TextoDe(datos + 1, n - 1);
    // The extra remainder stands for the images grid, the others index the texts grids: with 5
    // tabs, byte 5 would pick the images and byte 6 tab 0.
    const int nGrid = datos[0] % (nPestanasTextos + 1);
    if (nGrid == nPestanasTextos) {
        TCeldasGrid c;
        CargarImagenes(c);
        Filas(c, ParamGridImagenes().F, sEntrada);
        if (ComprobarImagenes(c, QStringLiteral("Fuzz"))) AplicarImagenes(c);
    } else {
        TCeldasGrid g[nPestanasTextos];
        // t only points into g, so rows written to g[nGrid] are seen by the check and the apply.
        // Loading comes first, so that the pasted cells overwrite loaded ones and not the reverse.
        const TRejillasTextos t{&g[ptCambio], &g[ptRefer], &g[ptEstilos], &g[ptPosicion], &g[ptOcultas]};
        CargarTextos(t, sInterfaz);
        Filas(g[nGrid], ParamRejillaTextos(nGrid).F, sEntrada);
        if (ComprobarTextos(t, sInterfaz, QStringLiteral("Fuzz"))) AplicarTextos(t, sInterfaz);
    }
    EstablecerRespondedorMensajes({});
    return 0;
}
