// A final action as typed or pasted into its grid: the syntax check never
// fails on any text, and a launch it accepts is enclosed by "LANZAR(" and ")".
#include "EntornoFuzz.h"

#include "dialogs/modules/AccionesFinales.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    NuevaVariable(QStringLiteral("A1"), tvCatNom, true);
    auto t = std::make_unique<TTablaXML>();
    t->sNombre = QStringLiteral("hogares");
    t->slCampos = QStringList{QStringLiteral("id"), QStringLiteral("estado")};
    DameEstudio()->ListTablasXML.Add(std::move(t));
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
    (void)ItemsDelimitados(s);
    if (AccionFinalValida(s) && s.startsWith(QLatin1String("LANZAR")) &&
        (!s.startsWith(QLatin1String("LANZAR(")) || !s.endsWith(u')')))
        std::abort();
    return 0;
}
