// The messages of the CSS editor page: sheet edits, the default responsive
// sheet, the check's verdict and results, and the classes of the main sheet.
#include "browser/ParamsSimulacion.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/properties/FRInfoCSS.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

namespace {

// The text between "prefix + quote" and the final quote and parenthesis;
// false when the message does not have that form.
bool TextoEntreComillas(const QString& sMensaje, qsizetype nPrefijo, QString& sTexto)
{
    if (sMensaje.size() < nPrefijo + 3 || sMensaje[nPrefijo] != QLatin1Char('"') ||
        !sMensaje.endsWith(QLatin1String("\")")))
        return false;
    sTexto = sMensaje.mid(nPrefijo + 1, sMensaje.size() - nPrefijo - 3);
    return true;
}

// The call that hands a sheet to the page: line breaks as blanks, then the
// page's escapes.
QString ScriptHoja(const char* sFuncion, QString sCss)
{
    sCss.replace(QLatin1Char('\n'), QLatin1Char(' '));
    sCss.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QLatin1String(sFuncion) + QStringLiteral("(\"") + EscapaCSS(sCss) + QStringLiteral("\")");
}

}   // namespace

void TFormPropsPelda::editorcssConsoleMessage(const QString& sMensaje)
{
    // A command counts only at the start: a sheet's text inside a message
    // (a comment, a finding's evidence) never reads as one.
    static const QString sUpdCss = QStringLiteral("estil.updcss(");
    static const QString sUpdCssRwd = QStringLiteral("estil.updcssrwd(");
    static const QString sErrores = QStringLiteral("estil.errores(");
    static const QString sProcesaTemp = QStringLiteral("estil.procesaTemp(");
    QString sTexto;
    if (sMensaje.startsWith(sUpdCssRwd)) {
        if (TextoEntreComillas(sMensaje, sUpdCssRwd.size(), sTexto)) CSSRWD = sTexto;
    } else if (sMensaje.startsWith(sUpdCss)) {
        if (TextoEntreComillas(sMensaje, sUpdCss.size(), sTexto)) CSS = sTexto;
    } else if (sMensaje.startsWith(QLatin1String("estil.cargarwddef"))) {
        CSSRWD = LeerCSSRwd();
        EnviarCSS(ScriptHoja("cargacssrwd", CSSRWD));
        EnviarCSS(QStringLiteral("ocultadialogo();"));
    } else if (sMensaje.startsWith(QLatin1String("estil.correcto("))) {
        MostrarMensajeInfo(Tr("El código CSS es correcto"), Tr("Comprobar CSS"));
        fCSSComprobado = true;
    } else if (sMensaje.startsWith(sErrores)) {
        QString sJson = sMensaje.mid(sErrores.size());
        if (sJson.endsWith(QLatin1Char(')'))) sJson.chop(1);
        fCSSComprobado = MostrarInfoCSS(this, sJson);
    } else if (sMensaje.startsWith(sProcesaTemp)) {
        QString sLista = sMensaje.mid(sProcesaTemp.size());
        sLista.chop(2);
        if (TEstudioQue* e = DameEstudio()) e->CargaClasses(sLista);
        if (ReiniciarEditorHTML) ReiniciarEditorHTML();
    } else if (sMensaje.startsWith(QLatin1String("estil.escorrecto()"))) {
        fCSSComprobado = true;
    } else if (sMensaje.startsWith(QLatin1String("estil.esincorrecto()"))) {
        fCSSComprobado = false;
    }
}
