// Clipboard text pasted as a subtable of an item table: read into a new
// subtable; what it accepts has a known table and field type, and is written
// back as a clipboard document that reads again.
#include "EntornoFuzz.h"
#include "model/TTablaItems.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    TSubTablaitems s;
    if (!PegaSubtablaTexto(TextoDe(datos, n), s)) return 0;
    if (s.Tipotabla < nTablaNormal || s.Tipotabla > nTablaTexto || s.Tipo < tvCatNom || s.Tipo > tvHor) std::abort();
    TSubTablaitems otra;
    if (!PegaSubtablaTexto(TextoCopiaSubtabla(s), otra)) std::abort();
    return 0;
}
