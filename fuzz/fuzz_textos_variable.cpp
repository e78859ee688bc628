// Clipboard text pasted into the grid of the fields' auxiliary texts: the OK
// check of the rows and, when it passes, their store; every stored text keeps
// a position of the eight, and the grid filled again lists each text once.
#include "EntornoFuzz.h"
#include "common_ui/ControlesDialogo.h"
#include "dialogs/modules/TextosVariable.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    NuevaPregunta(1, QStringLiteral("Q"));
    for (const char* s : {"P1", "P2", "P3"}) AnyadeVariablePreg(1, 1, NuevaVariable(QString::fromLatin1(s), tvCatNom, true));
    auto* t = new TTXTDeVar();
    t->nPos = 3;
    t->GuardaTxtDeVar(1, QStringLiteral("izq"));
    DameVariable(BuscaVariable(QStringLiteral("P1")))->ilTextDeVar.Add(t);
    TCeldasGrid celdas;
    std::vector<TTextoListado> listados = RellenarTextosVar(celdas, 1);
    const TParamGrid p = ParamTextosVar();
    const int nFila = n > 0 && (datos[0] & 1) ? 1 : celdas.RowCount() - 1;
    PegarGrid(celdas, p, FilasConCR(TextoDe(datos, n)), nFila);
    if (!CompruebaFilasTextos(celdas).isEmpty()) return 0;
    GuardarTextosVar(celdas, listados, 1);
    int nTextos = 0;
    for (int v = 13; v < NumVariables(); ++v)
        for (const auto& x : DameVariable(v)->ilTextDeVar) {
            if (x->nPos < 0 || x->nPos > 7) __builtin_trap();
            ++nTextos;
        }
    TCeldasGrid otra;
    if (int(RellenarTextosVar(otra, 1).size()) != nTextos || otra.RowCount() != nTextos + 2) __builtin_trap();
    return 0;
}
