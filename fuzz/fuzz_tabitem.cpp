// Rows typed or pasted into one grid of the item-tables tool (tab-separated
// cells, CR LF rows) over a single and a multi table: the rename lists, the
// checks, and Accept when they pass. Field names must stay unique and every
// table must keep its subtables.
#include "EntornoFuzz.h"

#include "common/Mensajes.h"
#include "dialogs/bulk/ComprobarTabItem.h"
#include "dialogs/itemtables/EstadoCuadro.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QSet>
#include <cstdlib>

namespace {

// Adds to page 1 a question with a table of two rows, one subtable for each name in subs and one
// field for each pair of subtable and row.
void Tabla(const QString& sNombre, const QStringList& subs)
{
    NuevaPregunta(1, QStringLiteral("Q") + sNombre);
    const int nPreg = NumPreguntas(1);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = sNombre;
    TPregunta* q = DamePregunta(1, nPreg);
    q->Bloque = 1;
    q->nTitems = t->nTablaitems;
    for (int r = 1; r <= 2; ++r) NuevoTextoTI(t, QStringLiteral("f%1").arg(r), QString(), QString(), 1, 0, false, 0, false);
    for (const QString& s : subs) {
        auto* x = new TSubTablaitems();
        x->sNombre = s;
        x->NuevoCodigoSubTIQue(QStringLiteral("c"), QStringLiteral("1"), QString(), 0, 0, 0);
        // The subtable has one code, so the image, width and height lists get one entry each.
        x->Imagenes << QString();
        x->tamx.Add(0);
        x->tamy.Add(0);
        t->ilSubtablas.Add(x);
    }
    // The field name depends on the number of subtables as well as on the subtable and row. T gets
    // 1 x 2 = 2 fields and M gets 2 x 2 = 4, each tied to its table through nCuadro.
    for (const QString& s : subs)
        for (int r = 1; r <= 2; ++r) {
            const int v = NuevaVariable(NombreCampoFila(sNombre, s, int(subs.size()), r), tvCatNom, true);
            AnyadeVariablePreg(1, nPreg, v);
            DameVariable(v)->nCuadro = t->nTablaitems;
        }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    ReiniciarFuzz();
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    gEdicion.sDirEstudio = RutaFuzz();
    // An empty subtable name makes T the single table; M has two named ones.
    Tabla(QStringLiteral("T"), {QString()});
    Tabla(QStringLiteral("M"), {QStringLiteral("A"), QStringLiteral("B")});

    std::array<TCeldasGrid, nPestanasTabItem> g;
    TItemsLista sinFoco, conFoco;
    TRejillasTabItem r;
    // The focus tab is shown by two lists and not by a grid, so its pointer is not set here. That
    // is also why a first byte that picks it is turned to the names tab below.
    for (int p = 0; p < nPestanasTabItem; ++p)
        if (p != ptiFoco) r.grids[size_t(p)] = &g[size_t(p)];
    r.ListVarSinFoco = &sinFoco;
    r.ListVarConfoco = &conFoco;
    const QString sInterfaz = (datos[0] & 0x80) ? QStringLiteral("en") : QStringLiteral("es");
    CargarTablas(r, sInterfaz);

    // The rows go into the chosen grid from its first editable cell on.
    int nPestana = datos[0] % nPestanasTabItem;
    if (nPestana == ptiFoco) nPestana = ptiNombre;
    TCeldasGrid& c = g[size_t(nPestana)];
    const int F = ParamRejillaTabItem(nPestana).F;
    const QStringList filas = TextoDe(datos + 1, n - 1).split(QStringLiteral("\r\n"));
    // Row 0 is left alone, so the first pasted row lands in row 1. At most 40 rows are used and
    // columns stop below 20: if F were 2, cells after the 18th would be dropped.
    for (int i = 0; i < filas.size() && i < 40; ++i) {
        const int f = i + 1;
        if (f >= c.RowCount()) c.SetRowCount(f + 1);
        const QStringList cells = filas[i].split(QLatin1Char('\t'));
        for (int k = 0; k < cells.size() && F + k < 20; ++k) c.SetCell(F + k, f, cells[k]);
    }

    // The renames are read after the paste, and both checks and the apply share this one list, so
    // what is applied is what was checked. Nothing is applied unless both checks pass.
    const TRenombresTabItem ren = ListasRenombres(g[ptiNombre]);
    if (ComprobarTablas(r, ren, sInterfaz, QStringLiteral("Fuzz")) &&
        ComprobarCodigos(g[ptiCodigos], ren, QStringLiteral("Fuzz"))) {
        AplicarTablas(r, ren, sInterfaz);
        QSet<QString> nombres;
        for (int k = 0; k < NumVariables(); ++k) {
            // Names are compared in upper case, so "p1" and "P1" count as a duplicate.
            const QString s = DameVariable(k)->sNomVar.toUpper();
            if (nombres.contains(s)) std::abort();
            nombres.insert(s);
        }
        for (int i = 0; i < NumTablasItems(); ++i)
            if (DameTablaItems(i)->ilSubtablas.Count() == 0) std::abort();
    }
    // Takes the automatic answer away again, also when a check refused the rows.
    EstablecerRespondedorMensajes({});
    return 0;
}
