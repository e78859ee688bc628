/*
 * Edits one HTML text in a browser page: scripts carry styles, class and text to the page, and the
 * answer comes back as a console message. The caller fills Texto, Clase and fCambiaImg before the
 * window is shown, and FormShow sends them after the study's CSS. navConsoleMessage then either
 * rejects or takes the new text and clears fcancelar, which is how a caller tells an edit from a
 * cancel. RegistrarDialogosEditor runs that sequence on the one window held in gApp, so whatever
 * one use leaves in it is still there for the next.
 */
#include "app/FREditorHTML.h"

#include "app/FRDebug.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Log.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const QLatin1String sIniDise("##INI_DISE##"), sFinDise("##FIN_DISE##");
const QLatin1String sCmdCierra("editor.cierra()"), sCmdProcesa("editor.ProcesaObj(");

QString SaltosABlancos(QString s)
{
    // The pair goes first so that it yields one blank: "a\r\nb" becomes "a b", while replacing the
    // single characters first would give two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}
}   // namespace

TFormEditorHTML::TFormEditorHTML(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEditorHTML"));
    setWindowTitle(Tr("Editor HTML"));
    setMinimumSize(690, 366);
    resize(999, 662);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    nav = new TNavegador(this, gApp.Perfil);
    nav->setObjectName(QStringLiteral("nav"));
    capa->addWidget(nav);
    connect(nav, &TNavegador::MensajeConsola, this, &TFormEditorHTML::navConsoleMessage);
    depurnav = new QAction(this);
    depurnav->setObjectName(QStringLiteral("depurnav"));
    depurnav->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_F12)));
    depurnav->setShortcutContext(Qt::WindowShortcut);
    addAction(depurnav);
    connect(depurnav, &QAction::triggered, this, &TFormEditorHTML::depurnavExecute);
    // Escape is Cancel wherever the keyboard is, the page included.
    auto* salir = new QAction(this);
    salir->setObjectName(QStringLiteral("cancelar"));
    salir->setShortcut(QKeySequence(Qt::Key_Escape));
    salir->setShortcutContext(Qt::WindowShortcut);
    addAction(salir);
    connect(salir, &QAction::triggered, this, &QDialog::reject);
}

TFormEditorHTML::~TFormEditorHTML() = default;

// The trace goes as a script of its own before sJS, so it reaches the console even when sJS fails.
// Only the trace is escaped here; sJS runs as given, so callers escape what they embed in it.
void TFormEditorHTML::EjecutaJSTraza(const QString& sJS, const QString& sTraza)
{
    if (!sTraza.isEmpty())
        nav->EjecutaJS(QStringLiteral("console.log(\"") + EscapaLiteralJS(sTraza) + QStringLiteral("\")"));
    nav->EjecutaJS(sJS);
}

QString TFormEditorHTML::DameEstilosMenu()
{
    QStringList nombres;
    if (const TEstudioQue* e = DameEstudio()) {
        for (int i = 0; i < e->ListEstilos.Count(); ++i) nombres << e->ListEstilos[i]->Nombre;
        nombres << e->slClasses;
    }
    // Joined as a delimited list whose quote character is the blank.
    QStringList items;
    for (const QString& n : nombres) {
        const QString sNombre = EscapaLiteralJS(n);
        QString s = QStringLiteral("{title: \"") + sNombre + QStringLiteral("\",inline: \"span\",classes: \"") +
                    sNombre + QStringLiteral("\"}");
        // Since the blank is the quote character of the list, blanks inside an item are doubled
        // and the next line puts a single one at each end. JavaScript ignores the extra blanks
        // between tokens.
        s.replace(QLatin1Char(' '), QLatin1String("  "));
        items << QLatin1Char(' ') + s + QLatin1Char(' ');
    }
    return QStringLiteral("{title: \"Estilos\", items: [ ") + items.join(QLatin1Char(',')) + QStringLiteral("]}");
}

// Line breaks and tabs are dropped, not turned into blanks, so "a\nb" arrives as "ab". Quote marks
// travel as tokens that cannot end the string literal: class="x" becomes class=@@0@@x@@0@@. The
// general escape must come last, as it would otherwise add backslashes in front of the quote marks
// before they are replaced.
QString TFormEditorHTML::TextoParaPagina(const QString& sTexto)
{
    QString s = sTexto;
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\t'));
    s.replace(QLatin1Char('"'), QLatin1String("@@0@@"));
    s.replace(QLatin1Char('\''), QLatin1String("@@1@@"));
    // A backslash before a quote mark was an escape of the literal: the page got the mark alone.
    s.replace(QLatin1String("\\@@0@@"), QLatin1String("@@0@@"));
    s.replace(QLatin1String("\\@@1@@"), QLatin1String("@@1@@"));
    return EscapaLiteralJS(s);
}

QString TFormEditorHTML::CSSParaPagina(const QString& sCss) { return EscapaCSS(SaltosABlancos(sCss)); }

// The style list is assigned before CreaEditor() so that the new editor finds the current styles
// in place.
void TFormEditorHTML::InitEditor()
{
    EjecutaJSTraza(QStringLiteral("stylos_txt = ") + DameEstilosMenu(), QStringLiteral("asignar estilos para menu"));
    EjecutaJSTraza(QStringLiteral("CreaEditor()"), QStringLiteral("Re-crear editor"));
    fCambiaImg = false;
}

void TFormEditorHTML::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormEditorHTML::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Resize events can arrive before the window is on screen; these are skipped, and FormShow
    // sends the size itself.
    if (isVisible()) FormResize();
}

void TFormEditorHTML::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Qt sends ActivationChange on gaining and on losing activation; the test keeps only the gain,
    // so the page does not take the focus as the user leaves.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFormEditorHTML::FormShow()
{
    // Set on each show, so any way out other than a complete ProcesaObj message counts as a
    // cancel.
    fcancelar = true;
    nav->EjecutaJS(QStringLiteral("iniciarEdicion();"));
    FormResize();
    // The study's CSS is sent with blanks for its line breaks; the study keeps it as it is.
    const TEstudioQue* e = DameEstudio();
    // cargaCSS is called even when there is no CSS, with an empty string, because the page lives
    // on between shows and may still hold the sheet of an earlier study.
    if (e && !e->CSS.isEmpty())
        EjecutaJSTraza(QStringLiteral("cargaCSS(\"csspelda\",\"") + CSSParaPagina(e->CSS) + QStringLiteral("\")"),
                       QStringLiteral("cargar csspelda"));
    else
        nav->EjecutaJS(QStringLiteral("cargaCSS(\"csspelda\",\"\");"));
    EjecutaJSTraza(QStringLiteral("cargaCSS(\"cssestilos\",\"") + CSSParaPagina(e ? e->EstilosaCSS() : QString()) +
                       QStringLiteral("\");"),
                   QStringLiteral("cargar cssestilos"));
    EjecutaJSTraza(QStringLiteral("asignaCSS(\"") + EscapaLiteralJS(Clase) + QStringLiteral("\");"),
                   QStringLiteral("asignar clase"));
    const QString sTexto = TextoParaPagina(Texto);
    // The image flag and the style sheets are sent before cargaTexto, so they are already set when
    // the text is loaded.
    nav->EjecutaJS(fCambiaImg ? QStringLiteral("cambiaImgBase=true;") : QStringLiteral("cambiaImgBase=false;"));
    nav->EjecutaJS(QStringLiteral("console.log(\"cargar texto ") + sTexto + QStringLiteral("\")"));
    nav->EjecutaJS(QStringLiteral("cargaTexto(\"") + sTexto + QStringLiteral("\");"));
    FormResize();
}

void TFormEditorHTML::FormResize()
{
    // The window's outer size, frame included.
    const QRect r = frameGeometry();
    // The margins leave room for what surrounds the editing area: a window of 1000 by 700 gives an
    // editor of 980 by 505. The script after this one copies the height of the editing pane to the
    // source pane, so it has to follow the resize.
    nav->EjecutaJS(QStringLiteral("tinymce.activeEditor.theme.resizeTo(%1,%2);").arg(r.width() - 20).arg(r.height() - 195));
    nav->EjecutaJS(QStringLiteral("$(\"#divsrc\").css(\"height\",$(\"#divedit\").css(\"height\"));"));
}

void TFormEditorHTML::FormActivate()
{
    nav->setFocus();
    nav->EjecutaJS(QStringLiteral("ponfoco();"));
}

void TFormEditorHTML::navConsoleMessage(const QString& sMensaje)
{
    if (sMensaje.startsWith(sCmdCierra)) {
        reject();
        return;
    }
    // The console also carries this window's own traces, so a message that starts with neither
    // command is ignored.
    if (!sMensaje.startsWith(sCmdProcesa)) return;
    // The end mark is looked for only after the start mark, and b is -1 when either is absent, so
    // one test covers both cases.
    const qsizetype a = sMensaje.indexOf(sIniDise, sCmdProcesa.size());
    const qsizetype b = a < 0 ? -1 : sMensaje.indexOf(sFinDise, a + sIniDise.size());
    if (b < 0) {
        // A cut message would blank the text: the window stays open and the text is kept.
        const QString sLinea = QStringLiteral("Error editor - ") + sMensaje.left(200);
        EscribirLog(QStringLiteral("editor_load.txt"), sLinea);
        if (TFormPrinc* p = gApp.FormPrinc) p->memdepur->appendPlainText(sLinea);
        return;
    }
    // The start mark is 12 characters long. With the mark at 19 and the end mark at 40, the text
    // starts at 31 and takes 40 - 19 - 12 = 9 characters.
    QString s = sMensaje.mid(a + sIniDise.size(), b - a - sIniDise.size());
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Texto = s;
    fcancelar = false;
    accept();
}

void TFormEditorHTML::depurnavExecute() { AbrirDevTools(nav, Tr("Editor"), FDevToolLoaded); }

void RegistrarDialogosEditor()
{
    RegistrarDialogo(QStringLiteral("TFormEditorHTML"), [](QWidget*, QVariantMap& par) {
        TFormEditorHTML* ed = gApp.FormEditorHTML;
        // The window is not created here: without it the call is rejected and the parameters stay
        // as they came.
        if (!ed) return int(QDialog::Rejected);
        ed->Texto = par.value(QStringLiteral("Texto")).toString();
        ed->Clase = par.value(QStringLiteral("Clase")).toString();
        ed->fCambiaImg = par.value(QStringLiteral("fCambiaImg")).toBool();
        ed->fcancelar = true;
        EjecutarModal(*ed);
        // Cleared after use because the window is shared, so the image mode does not leak into the
        // next edit.
        ed->fCambiaImg = false;
        par[QStringLiteral("fcancelar")] = ed->fcancelar;
        // On a cancel the caller's own text is left in the parameters, and only "fcancelar" is
        // written.
        if (!ed->fcancelar) par[QStringLiteral("Texto")] = ed->Texto;
        return ed->fcancelar ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
}
