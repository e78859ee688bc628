// A stored reference as the reference builder reads it when it opens: any
// text gives an option and, for the forms with rules, values that keep them.
#include "EntornoFuzz.h"
#include "dialogs/fields/ReconocimientoRef.h"
#include "editing/Codigos.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    // The study is built on the first input only and shared by the later ones, so its variables
    // and table must stay unchanged between runs.
    static const bool fIni = [] {
        ReiniciarFuzz();
        NuevaVariable(QStringLiteral("M"), tvMul, true);
        NuevaVariable(QStringLiteral("C"), tvCatNom, true);
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = QStringLiteral("tabla");
        t->slCampos = QStringList{QStringLiteral("cod"), QStringLiteral("nombre")};
        DameEstudio()->ListTablasXML.Add(std::move(t));
        return true;
    }();
    (void)fIni;
    const QString sTexto = TextoDe(datos, n);
    const TReconocimientoRef r = ReconocerReferencia(sTexto);
    // A refused reference must carry no values and, unless it is a Tabla, must say why.
    if (!r.fValida && (!r.valores.isEmpty() || (r.opcion != TOpcionRef::Tabla && r.sMensaje.isEmpty()))) std::abort();
    if (r.opcion == TOpcionRef::ListVal && r.fValida) {
        // The values are a range and a count that must fit in it: 1, 5, 5 passes because 5 - 1 + 1
        // = 5, while 1, 5, 6 aborts.
        qint64 a = 0, b = 0, c = 0;
        if (r.valores.size() != 3 || !EnteroRef(r.valores[0], a) || !EnteroRef(r.valores[1], b) ||
            !EnteroRef(r.valores[2], c) || a >= b || b - a + 1 < c)
            std::abort();
    }
    if (r.opcion == TOpcionRef::EvalSel && r.fValida) {
        // value(0) yields an empty string on an empty list, so the size can be tested afterwards.
        // Of the two variables created, only M is tvMul.
        const TVariableQue* v = DameVariable(BuscaVariable(r.valores.value(0)));
        if (!v || v->Tipo != tvMul || r.valores.size() != 2) std::abort();
    }
    if (r.opcion == TOpcionRef::Otra && !sTexto.isEmpty() && sTexto.startsWith(QLatin1String("VAR("))) std::abort();
    return 0;
}
