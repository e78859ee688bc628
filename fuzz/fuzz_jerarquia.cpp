// One hierarchy document from outside (the study file's "tabjerar" holds one
// per hierarchy): the manager's tree items and flat copy, and the codes of
// every level given to a field; the same text read as a flat table by the
// builder's pass; and the same text pasted into the tree tool's grid.
#include "EntornoFuzz.h"
#include "common/JsonUtil.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "io/ArbolesHerr.h"
#include "io/Jerarquias.h"
#include "platform/CeldasGrid.h"
#include "model/RegistrosMenores.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    const QString sXML = TextoDe(datos, n);
    TTablaJerarquia* j = NuevaTablaJerarquia();
    j->sNombre = QStringLiteral("jer");
    j->XML = sXML;
    json::value doc;
    if (JsonDeTexto(sXML, doc) && doc.is_object())
        if (const json::value* d = doc.get_object().if_contains("datos"); d && d->is_object())
            j->nNiveles = std::clamp(int(JLeeEntero(d->get_object(), "niveles")), 0, 8);
    std::vector<TItemJerarquia> raices;
    ArbolJerarquia(sXML, raices);
    const QString sCopia = TextoCopiaJerarquia(sXML, j->nNiveles);
    if (!sCopia.endsWith(QStringLiteral("\r\n"))) __builtin_trap();
    const int nVar = NuevaVariable(QStringLiteral("NIVEL"), tvAlf, true);
    for (int k = 1; k <= std::max(j->nNiveles, 3); ++k) {
        const int nAntes = NumCodigos(nVar);
        InsertaCod(nVar, k, QStringLiteral("JER"));
        if (NumCodigos(nVar) - nAntes != int(NodosNivel(sXML, k).size())) __builtin_trap();
    }
    const TJerarquiaConstruida c = ConstruyeJerarquia(sXML, {{"a", "b"}, {"c", "d"}, {"e", "f"}}, {"g", "h"});
    json::value construido;
    if (!JsonDeTexto(c.sXML, construido) || c.nNiveles < 0 || c.nNiveles > 3) __builtin_trap();
    TCeldasGrid g;
    LlenarRejillaArboles(g, {{QStringLiteral("A"), QStringLiteral("jer"), QStringLiteral("NIVEL"), QStringLiteral("S\u00ed")}});
    PegarEnRejillaArboles(g, int(n % 3), sXML);
    if (g.ColCount() != nColumnasArboles || g.RowCount() < 3) __builtin_trap();
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 1; c < nColumnasArboles; ++c)
            for (const QChar ch : g.Cell(c, r))
                if (ch.unicode() < 32) __builtin_trap();
    ComprobarArboles(FilasDeRejilla(g));
    return 0;
}
