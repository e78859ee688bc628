// A study text examined for script blocks: the walk ends, finds a script
// exactly when the text holds "<script" and copies no more than the text.
#include "EntornoFuzz.h"
#include "dialogs/modules/RevisionScripts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    static const bool fIniciado = [] {
        ReiniciarFuzz();
        return true;
    }();
    (void)fIniciado;
    const QString sTexto = TextoDe(datos, n);
    QString sScripts;
    const bool fTiene = ScriptsDeTexto(sTexto, sScripts);
    if (fTiene != sTexto.contains(QStringLiteral("<script"))) __builtin_trap();
    // Each block comes out of the text: without the messages for the
    // unclosed ones, the blocks never outgrow it.
    QString sBloques = sScripts;
    sBloques.remove(QStringLiteral("Script con errores."));
    if ((!fTiene && !sScripts.isEmpty()) || sBloques.size() > sTexto.size()) __builtin_trap();
    return 0;
}
