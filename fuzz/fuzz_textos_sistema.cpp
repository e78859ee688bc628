// The application texts files read into the options dialog's texts and pages
// grids (as the system file and as the user file), written back and read
// again: the same cells; and the same bytes pasted as a texts column and as
// incidence rows: no row lost, the paste ending on the blank last row.
#include "EntornoFuzz.h"
#include "languages/TextosSistema.h"

namespace {
bool MismasCeldas(const TCeldasGrid& a, const TCeldasGrid& b)
{
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount()) return false;
    for (int r = 1; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            if (a.Cell(c, r) != b.Cell(c, r)) return false;
    return true;
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QByteArray b(reinterpret_cast<const char*>(datos), qsizetype(n));
    const QByteArray sistema = R"J({"idiomas": [{"id": 1, "des": "A"}], "textos": [{"id": 4, "txt": [{"id": 1, "trad": "x"}]}],
        "pagaa": [{"id": 9, "txt": [{"id": 1, "trad": "p"}]}]})J";
    for (const bool fUsuario : {false, true}) {
        TCeldasGrid t, p;
        const TTextosSistema ts = fUsuario ? CargaGridsTextos(&sistema, &b, t, p) : CargaGridsTextos(&b, nullptr, t, p);
        if (ts.fSistemaIlegible || ts.fUsuarioIlegible) continue;
        if (ts.ilIDIdioma.size() != t.RowCount() - 1 || ts.ilIDIdioma2.size() != p.RowCount() - 1) __builtin_trap();
        const QByteArray s2 = JsonATextoAscii(DocumentoTextos(t, p, ts), true);
        const QByteArray u2 = JsonATextoAscii(DocumentoTextosUsuario(t, p, ts), true);
        TCeldasGrid t2, p2;
        const TTextosSistema ts2 = CargaGridsTextos(&s2, &u2, t2, p2);
        if (ts2.ilIDIdioma != ts.ilIDIdioma || ts2.ilIDIdioma2 != ts.ilIDIdioma2 || !MismasCeldas(t, t2) || !MismasCeldas(p, p2))
            __builtin_trap();
    }
    const QString s = TextoDe(datos, n);
    TCeldasGrid g(4, 4);
    const int r = PegarColumnaTextos(g, 2, 1, s);
    if (r < 1 || r > 3 || g.RowCount() != 4) __builtin_trap();
    TCeldasGrid inci;
    CargaGridIncidencias({}, inci);
    const int ri = PegarFilasSistema(inci, 1, s, 7, true);
    if (ri != inci.RowCount() - 1) __builtin_trap();
    ComprobarIncidencias(inci);
    DocumentoIncidencias(inci);
    return 0;
}
