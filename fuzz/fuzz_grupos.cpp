// Text pasted into the grids of the question groups tool (first byte: which
// grid and where), over a small study of four questions, two groups, a list
// and a flow: the check of Accept, the rebuild of the groups and, when the
// flows pass, their rebuild. Every question must then name the group that
// holds it, and the flows loaded back must pass again.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/bulk/FlujosHerrGrupPreg.h"
#include "dialogs/bulk/GruposHerrGrupPreg.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    gEdicion.sDirEstudio = RutaFuzz();
    const char* campos[] = {"M", "A", "B", "C"};
    for (int q = 1; q <= 4; ++q) {
        NuevaPregunta(1, QStringLiteral("Q%1").arg(q));
        const int v = NuevaVariable(QLatin1String(campos[q - 1]), q == 1 ? tvMul : tvCatNom, true);
        AnyadeVariablePreg(1, q, v);
        if (q == 1)
            for (int k = 1; k <= 3; ++k) NuevoCodigo(v, QStringLiteral("C%1").arg(k), QString::number(k), QString(), 0, k == 3);
    }
    NuevaListPreg(QStringLiteral("G1"), 0, 1);
    NuevaListPreg(QStringLiteral("G2"), 2, 3);
    NuevoGrupListPreg(QStringLiteral("L"), 1, 2);
    TFlujo* f = NuevoFlujo();
    f->slVarPri << QStringLiteral("M");
    f->ilCodigos.Add(1);
    f->slVarInicio << QStringLiteral("A");
    f->slVarFin << QStringLiteral("B");

    TCeldasGrid g, l, fl;
    CargarGrupos(g, l);
    CargarFlujos(fl);
    const int nRejilla = datos[0] % 3;
    TCeldasGrid& c = nRejilla == 0 ? g : nRejilla == 1 ? l : fl;
    const TParamGrid p = ParamRejillaGrupos(TRejillaGrupos(nRejilla), QStringLiteral("ComboOrden"));
    PegarGrid(c, p, TextoDe(datos + 1, n - 1), 1 + (datos[0] >> 2) % 3);
    if (c.RowCount() > 2000) return 0;

    if (ErrorGrupos(g, l).isEmpty()) {
        BorrarGrupos();
        if (CrearGrupos(g, l, QStringLiteral("Fuzz"))) {
            for (int pg = 1; pg <= NumPaginas(); ++pg)
                for (const auto& q : DamePagina(pg)->ListPreg) {
                    const TListPreg* grupo = DameListPreg(q->nListPreg + 1);
                    const int o = OrdenPregunta(q.get());
                    if (q->nListPreg >= 0 && (!grupo || o < grupo->nPregIni || o > grupo->nPregFin)) std::abort();
                }
            TFlujosComprobados t;
            if (ComprobarFlujos(fl, QStringLiteral("Fuzz"), t)) {
                DeshacerFlujos();
                CrearFlujos(fl, t);
                TCeldasGrid fl2;
                CargarFlujos(fl2);
                if (!LineasFlujos(fl2, t).isEmpty()) std::abort();
            }
        }
    }
    EstablecerRespondedorMensajes({});
    return 0;
}
