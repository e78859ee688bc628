// Clipboard text pasted into a per-language text grid, with and without the
// special pages' quoted descriptions: the rows stay the study's items, the
// descriptions stay as they were, and no text cell takes a control character.
#include "EntornoFuzz.h"
#include "dialogs/modules/GridTextosIdioma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QString s = TextoDe(datos, n);
    for (const bool fDesc : {false, true}) {
        const TColumnasTextos col(fDesc);
        TCeldasGrid celdas(col.Destino() + 1, 4);
        celdas.SetFixedRows(1);
        if (fDesc)
            for (int r = 1; r < 4; ++r) celdas.SetCell(1, r, QStringLiteral("<b>P\"%1</b>\rt").arg(r));
        PegarTextos(celdas, fDesc, s, 1);
        if (celdas.RowCount() != 4) __builtin_trap();
        if (fDesc)
            for (int r = 1; r < 4; ++r)
                if (celdas.Cell(1, r) != QStringLiteral("<b>P\"%1</b>\rt").arg(r)) __builtin_trap();
        // A pasted value runs up to a control character and is trimmed.
        for (int r = 1; r < 4; ++r)
            for (int c = fDesc ? 2 : 1; c <= col.Destino(); ++c) {
                const QString& v = celdas.Cell(c, r);
                if (v != v.trimmed()) __builtin_trap();
                for (const QChar ch : v)
                    if (ch.unicode() < 32) __builtin_trap();
            }
    }
    return 0;
}
