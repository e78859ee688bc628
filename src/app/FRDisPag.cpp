/*
 * Hosts the browser where pages are designed, sends it scripts and runs copy, cut and paste for
 * the main window. Scripts pass through EnviarScript, which drops them until FCargado is set and
 * then runs them in the main document or in a design frame. SelFrame chooses which of the two
 * frames is visible, and EjecutaJS addresses that one. The clipboard methods start from the entry
 * selected in the main window's list and from nPag, and fEditandoTexto decides whether the editing
 * keys belong to the page or to the window.
 */
#include "app/FRDisPag.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "editing/DocumentoPortapapeles.h"
#include "editing/Renumeracion.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QCheckBox>
#include <QChildEvent>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSaveFile>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {
// Ctrl+C/V/X and Delete: the main window's clipboard and delete keys.
bool TeclaDeAccion(const QKeyEvent* k)
{
    // The keypad bit is removed so that the keypad's Delete counts as the ordinary one.
    // Shift+Delete or Ctrl+Shift+C still do not match.
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::NoModifier) return k->key() == Qt::Key_Delete;
    if (m != Qt::ControlModifier) return false;
    return k->key() == Qt::Key_C || k->key() == Qt::Key_V || k->key() == Qt::Key_X;
}
}   // namespace

TFormdisPag::TFormdisPag(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormdisPag"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    nav = new TNavegador(this, gApp.Perfil);
    nav->setObjectName(QStringLiteral("nav"));
    capa->addWidget(nav);
    connect(nav, &TNavegador::MensajeConsola, this, &TFormdisPag::navConsoleMessage);
    timedit = new QTimer(this);
    timedit->setObjectName(QStringLiteral("timedit"));
    // The timer repeats, so its handler stops it first and each start gives one run, made from the
    // event loop and not inside the code that started it. TimerProps works the same way.
    timedit->setInterval(1);
    connect(timedit, &QTimer::timeout, this, &TFormdisPag::timeditTimer);
    TimerProps = new QTimer(this);
    TimerProps->setObjectName(QStringLiteral("TimerProps"));
    TimerProps->setInterval(1);
    connect(TimerProps, &QTimer::timeout, this, &TFormdisPag::TimerPropsTimer);
    // The view and the widgets the engine adds inside it (its focus proxy).
    nav->Vista()->installEventFilter(this);
    // Covers the widgets that exist now; eventFilter adds itself to those that join the view
    // later.
    for (QWidget* w : nav->Vista()->findChildren<QWidget*>()) w->installEventFilter(this);
}

TFormdisPag::~TFormdisPag() = default;

bool TFormdisPag::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::ChildAdded && o == nav->Vista()) {
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
    } else if (e->type() == QEvent::ShortcutOverride && !fEditandoTexto &&
               TeclaDeAccion(static_cast<QKeyEvent*>(e))) {
        // Not taken by the page: the window's shortcut runs its action.
        e->ignore();
        // Returning true keeps the event from the browser, which could otherwise claim the key,
        // and leaving it ignored lets Qt go on to the shortcut. While text is being edited this
        // branch is skipped and the page gets its keys.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TFormdisPag::EnviarScript(const QString& sMarco, const QString& sScript)
{
    // The design frames exist only once dis.html has loaded.
    if (!FCargado) return;
    // Sumidero, when set, receives the same frame and text as well; the script still runs in the
    // browser.
    if (Sumidero) Sumidero(sMarco, sScript);
    if (sMarco.isEmpty())
        nav->EjecutaJS(sScript);
    else
        nav->EjecutaJSMarco(sMarco, sScript);
}

// Type 0 selects "disetarvik" and any other value "diserwd". Choosing the current frame again
// sends nothing.
void TFormdisPag::SelFrame(int nTipo)
{
    const QString sAnterior = FrameAct;
    FrameAct = nTipo == 0 ? QStringLiteral("disetarvik") : QStringLiteral("diserwd");
    if (FrameAct == sAnterior) return;
    const bool fRwd = FrameAct == QLatin1String("diserwd");
    const QString sVisible = fRwd ? QStringLiteral("diserwd") : QStringLiteral("disetarvik");
    const QString sOculto = fRwd ? QStringLiteral("disetarvik") : QStringLiteral("diserwd");
    // Runs in the main document because the frames are elements of it. The frame shown gets
    // desactivarTeclado(true) and the hidden one false.
    EjecutaJSPrincipal(QStringLiteral("document.getElementById(\"%1\").style.display=\"block\";"
                                      "document.getElementById(\"%1\").contentWindow.desactivarTeclado(true);"
                                      "document.getElementById(\"%2\").style.display=\"none\";"
                                      "document.getElementById(\"%2\").contentWindow.desactivarTeclado(false);")
                           .arg(sVisible, sOculto));
}

void TFormdisPag::EjecutaJS(const QString& sFun)
{
    // The first script sent before any choice of frame selects type 0, so FrameAct is never empty
    // below; an empty name would reach the main document instead.
    if (FrameAct.isEmpty()) SelFrame(0);
    EnviarScript(FrameAct, sFun);
}

void TFormdisPag::EjecutaJSPrincipal(const QString& sFun) { EnviarScript(QString(), sFun); }

void TFormdisPag::SetItemNav(const QString& sParam, const QString& sValor)
{
    // The value is inserted without quotes, so it must already be a script expression: "a" and "5"
    // give setItem("a", 5); and a text needs quotes of its own.
    EjecutaJS(QStringLiteral("setItem(\"") + sParam + QStringLiteral("\", ") + sValor + QStringLiteral(");"));
}

void TFormdisPag::SetItemSessionNav(const QString& sParam, const QString& sValor)
{
    EjecutaJS(QStringLiteral("setItemSession(\"") + sParam + QStringLiteral("\", ") + sValor + QStringLiteral(");"));
}

void TFormdisPag::FireEvnt(const QString& sDiv, const QString& sEvnt)
{
    EjecutaJS(QStringLiteral("fireEvent(getElement('") + sDiv + QStringLiteral("'),'") + sEvnt +
              QStringLiteral("');"));
}

void TFormdisPag::HabilitarHotkeys(bool fActiva)
{
    TFormPrinc* p = gApp.FormPrinc;
    if (!p) return;
    const struct {
        const char* sAccion;
        QKeySequence tecla;
    } teclas[] = {{"Suprimir", QKeySequence(Qt::Key_Delete)},
                  {"Pegar", QKeySequence(Qt::CTRL | Qt::Key_V)},
                  {"Copiar", QKeySequence(Qt::CTRL | Qt::Key_C)},
                  {"Cortar", QKeySequence(Qt::CTRL | Qt::Key_X)}};
    // An empty key sequence removes the shortcut while the action stays usable from elsewhere.
    for (const auto& t : teclas)
        if (QAction* a = p->Accion(QString::fromLatin1(t.sAccion))) a->setShortcut(fActiva ? t.tecla : QKeySequence());
}

// Asks the page to end the text edit and runs the event loop until fEditandoTexto goes down or nMs
// pass. User input is processed during the wait, so other handlers can run before this returns.
// Nothing is returned on a timeout; the caller has to look at the flag.
void TFormdisPag::TerminarEdicionTexto(int nMs)
{
    if (!fEditandoTexto || !FCargado) return;
    EjecutaJS(QStringLiteral("terminarEdicionTexto();"));
    QDeadlineTimer fin(nMs);
    while (fEditandoTexto && !fin.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void TFormdisPag::timeditTimer()
{
    timedit->stop();
    if (TFormPrinc* p = gApp.FormPrinc) {
        p->BtnEditorhtmlClick();
        p->btnRefreshClick();
    }
}

void TFormdisPag::TimerPropsTimer()
{
    TimerProps->stop();
    TFormPrinc* p = gApp.FormPrinc;
    if (!p) return;
    // The main window holds the second key only during the call below and it is cleared
    // afterwards, so a later click does not see it.
    p->sSegundatecla = sSegundaTecla;
    if (sSegundaTecla == QLatin1String("-")) {
        p->BtnOcultarPregClick();
    } else {
        // "-" has been handled whatever the tab; any other key acts according to the open
        // properties tab.
        switch (p->PageProps->currentIndex()) {
        case 7: p->btnPropsFlashClick(); break;
        case 1: p->BtnOcultarClick(); break;
        default: p->btnPropVarClick(); break;
        }
    }
    p->sSegundatecla.clear();
}

// Takes down the shared web server and leaves nav alone, which goes with this widget as its child.
// The global pointer is cleared before the server stops, so nobody can fetch it while it is being
// destroyed.
void TFormdisPag::DestroyNav()
{
    try {
        THiloWebServer* servidor = ServidorWeb();
        PonerServidorWeb(nullptr);
        if (servidor) {
            servidor->Detener();
            delete servidor;
        }
    } catch (...) {
    }
}

namespace {
constexpr int nTipoEntradaTabla = 9;   // the combo entry of an item table
}

void TFormdisPag::Copiar()
{
    TFormPrinc* p = gApp.FormPrinc;
    if (!p) return;
    const int i = p->CombListContr->currentIndex();
    // Without a valid selection the copy uses type 1, which Cortar treats as the page, and no
    // element.
    int nTipo = 1;
    const void* elem = nullptr;
    if (i >= 0 && i < p->ilTipo.Count() && i < p->ilElem.Count()) {
        nTipo = p->ilTipo[i];
        elem = p->ilElem[i];
    }
    const QString sDoc = DocumentoCopia(nTipo, elem, nPag);
    // Nothing to copy leaves the clipboard as it was.
    if (sDoc.isEmpty()) return;
    QGuiApplication::clipboard()->setText(sDoc);
    // An item table travels only as its styles: the user is told why nothing can be pasted.
    if (nTipo == nTipoEntradaTabla)
        MostrarMensajeAviso(Tr("No se puede copiar una tabla de items.") + QLatin1Char('\r') +
                                Tr("Sus filas y códigos se copian con \"Copiar\" y \"Pegar\" del editor de tablas de items."),
                            Tr("Copiar"));
    // The clipboard is already filled here, so a failure to parse or write this debugging copy
    // does not affect the user's.
    if (p->chDepurGuarda && p->chDepurGuarda->isChecked()) {
        json::value v;
        if (!JsonDeTexto(sDoc, v)) return;
        QSaveFile f(gComun.sCarpetaPrograma + QStringLiteral("copiado.json"));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(JsonATextoAscii(v, true));
            f.commit();
        }
    }
}

// Returns false when the clipboard has no usable document, when nothing was pasted and also when a
// refusal stopped it partway. With fActualiza false the caller has to refresh the view itself.
bool TFormdisPag::Pegar(bool fActualiza)
{
    TFormPrinc* p = gApp.FormPrinc;
    if (!p) return false;
    const TResultadoPegado r = PegaDocumento(QGuiApplication::clipboard()->text(), nPag, nPreAct, windowTitle());
    if (!r.fDocumento || !r.fPegado) return false;
    nPreAct = r.nPreAct;
    if (r.fEstilos) {
        ParamsEstudio();
        p->CargarEstilos();
        if (p->CombListContr->currentIndex() >= 0) p->CombListContrChange();
    }
    // After a refusal what was pasted before it is shown as well.
    if (fActualiza) {
        RenombraPorDefecto();
        if (r.fComprobado) OrdenaVariables();
        ActPag(nPag);
        p->MostrarPag(nPag);
        p->CrearArbol(true, true);
        // Looked up after the page and the tree have been rebuilt, so the index belongs to the new
        // list. The match ignores case.
        const int n = r.sSeleccion.isEmpty() ? -1 : p->CombListContr->findText(r.sSeleccion, Qt::MatchFixedString);
        if (n >= 0) {
            p->CombListContr->setCurrentIndex(n);
            p->CombListContrChange();
        }
    }
    return !r.fRechazado;
}

void TFormdisPag::Cortar()
{
    TFormPrinc* p = gApp.FormPrinc;
    if (!p) return;
    const int i = p->CombListContr->currentIndex();
    // Unlike Copiar, cutting needs a selected entry, so an empty selection never deletes the page.
    if (i < 0 || i >= p->ilTipo.Count()) return;
    // Noted before copying, so what is deleted depends on the entry selected when the cut began.
    const bool fPagina = p->ilTipo[i] == 1;
    Copiar();
    if (fPagina)
        p->BorrarPag();
    else
        p->btnBorrarClick(1);
}
