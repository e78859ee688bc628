// Rows typed or pasted into one grid of the variables tool (tab-separated
// cells, CR LF rows), over a small study: the check pass, and Accept when it
// passes. Field names must stay unique.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/bulk/AplicarInsCod.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TVariableQue.h"

#include <QSet>
#include <cstdlib>

// Builds one question with five fields, fills one grid of the tool from the input and runs the
// check on all of them. The first byte does two jobs: modulo 15 it picks the grid, and its top bit
// sets fChkFilCod, so 0x81 (129) picks index 9, pcEnlaces, with the option on. The study must
// stand before h.Cargar, and the quotas object goes through the check before AplicarInsCod gets
// it. A refused input ends quietly; an accepted one is applied and its field names compared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    gEdicion.sDirEstudio = RutaFuzz();
    NuevaPregunta(1, QStringLiteral("Q1"));
    const struct {
        const char* s;
        TTipoVar t;
    } campos[] = {{"P1", tvCatNom}, {"P2", tvMul}, {"P3", tvAlf}, {"N", tvNumMet}, {"F", tvFec}};
    for (const auto& c : campos) {
        const int v = NuevaVariable(QLatin1String(c.s), c.t, true);
        AnyadeVariablePreg(1, 1, v);
        DameVariable(v)->sClase = QStringLiteral("estilo");
        // Of the five fields only P1 and P2 get codes, 1 and 2; the others stay without any.
        if (c.t == tvCatNom || c.t == tvMul)
            for (int k = 1; k <= 2; ++k) NuevoCodigo(v, QStringLiteral("c%1").arg(k), QString::number(k));
    }
    DameVariable(BuscaVariable(QStringLiteral("P1")))->nCuotas = 0;

    TInsCodSinVentana h;
    h.Cargar(QStringLiteral("es"));

    // The rows go into the chosen grid from its first row on.
    static const int aGrids[] = {pcCodigos, pcGrupos, pcImagenes, pcNombres, pcExtra, pcPermitidos, pcPosicion,
                                 pcMetodos, pcEstilos, pcEnlaces, pcOcultas, pcHabiles, pcTarjetas, pcRecalcular,
                                 pcTamano};
    TCeldasGrid& g = h.celdas[size_t(aGrids[datos[0] % std::size(aGrids)])];
    const QStringList filas = TextoDe(datos + 1, n - 1).split(QStringLiteral("\r\n"));
    // At most 40 rows and 20 cells a row are taken, which bounds the work for one input; the rest
    // is dropped.
    for (int i = 0; i < filas.size() && i < 40; ++i) {
        const int f = i + 1;
        // Line i lands in row i + 1, leaving row 0 alone, and the grid grows only when that row
        // does not exist yet.
        if (f >= g.RowCount()) g.SetRowCount(f + 1);
        const QStringList cells = filas[i].split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size() && c < 20; ++c) g.SetCell(c + 1, f, cells[c]);
        g.SetCell(0, f, QString::number(f));
    }

    TCuotasInsCod cuotas;
    if (ComprobarPestanasInsCod(h.rejillas, cuotas, QStringLiteral("es"), QStringLiteral("Fuzz"), &h.listados)) {
        h.entrada.fChkFilCod = (datos[0] & 0x80) != 0;
        AplicarInsCod(h.entrada, cuotas);
        QSet<QString> nombres;
        for (int k = 0; k < NumVariables(); ++k) {
            // Names are compared in upper case, so "p1" beside "P1" counts as a duplicate.
            const QString s = DameVariable(k)->sNomVar.toUpper();
            if (nombres.contains(s)) std::abort();
            nombres.insert(s);
        }
    }
    EstablecerRespondedorMensajes({});
    return 0;
}
