// Replies of the AI translation service: each batch of a run over a grid of
// 150 texts gets the bytes as its reply; the write-back stays inside the
// grid and a bad reply only warns.
#include "EntornoFuzz.h"
#include "languages/TraduccionIA.h"
#include "platform/CeldasGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    static const bool fIniciado = [] {
        gComun.sCarpetaPrograma = RutaFuzz();
        return true;
    }();
    (void)fIniciado;
    const QString sRespuesta = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    TCeldasGrid g(13, 151);
    for (int r = 1; r < 151; ++r) g.SetCell(3, r, QStringLiteral("t"));
    std::vector<int> filas;
    for (int r = 1; r < 151; ++r) filas.push_back(r);
    TTraduccionTodos t;
    t.Llamar = [&sRespuesta](const QByteArray&) { return sRespuesta; };
    const int nAplicados =
        TraducirLotes(PeticionTraduccion("es", "en", "1", "2"), RecogerTextosIA(g, filas, false), RutaFuzz(), g, t);
    if (nAplicados > 150 || g.RowCount() != 151) __builtin_trap();
    return 0;
}
