// An order of rows or codes as typed, pasted or read from a study file,
// through the position checks of item tables and subtables: the answer is
// empty or the one message, and an accepted order names only rows and
// groups that exist.
#include "EntornoFuzz.h"
#include "common/Misc.h"
#include "model/TTablaItems.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 2 || n > 4000) return 0;
    static const bool fIni = (ReiniciarFuzz(), true);
    (void)fIni;
    static TTablaitems t;
    static TSubTablaitems s;
    const int nTxt = datos[0] % 12, nGrp = datos[1] % 5;
    const QString sOrden = TextoDe(datos + 2, n - 2);
    const QString sMal = QStringLiteral("Definición incorrecta en el orden");
    const QString sFilas = t.OrdenCorrecto(sOrden, nTxt, nGrp), sCodigos = s.OrdenCorrecto(sOrden, nTxt);
    if ((!sFilas.isEmpty() && sFilas != sMal) || (!sCodigos.isEmpty() && sCodigos != sMal)) std::abort();
    if (sCodigos.isEmpty() || sFilas.isEmpty()) {
        for (QString e : DivideDelimitado(sOrden, u';', false)) {
            const bool fGrupo = e.contains(u'G');
            if (fGrupo) e.chop(1);
            bool ok = false;
            const int k = e.toInt(&ok);
            if (sCodigos.isEmpty() && (fGrupo || !ok || k < 1 || k > nTxt)) std::abort();
            if (sFilas.isEmpty() && ok && (k < 1 || k > (fGrupo ? nGrp : nTxt))) std::abort();
        }
    }
    return 0;
}
