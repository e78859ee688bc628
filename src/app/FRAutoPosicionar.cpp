/*
 * Asks for the width, separation and position to give the components, then hands the chosen pages
 * as JSON to the designer page, whose script computes the new layout. Accepting checks the boxes
 * and the page range, shows the wait state and calls procesar, which sends the data, raises
 * fRecalc on FormdisPag and starts the timer. From then on fRecalc means that an answer is still
 * awaited: the timeout and the closing of the dialog both test it and lower it, so the wait state
 * is undone once. nDesdePag and nHastaPag have to be set before the user accepts.
 */
#include "app/FRAutoPosicionar.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "checking/ListasColeccion.h"
#include "checking/PiezasFlujo.h"
#include "common/Config.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TSelIndividuos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormAutoPosicionar::TFormAutoPosicionar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAutoPosicionar"));
    setWindowTitle(Tr("Auto-posicionar / Auto-ajustar componentes"));
    auto* capa = new QVBoxLayout(this);
    chkAlto = new QCheckBox(Tr("Auto-ajustar alto de los componentes"), this);
    chkAlto->setObjectName(QStringLiteral("chkAlto"));
    chkAlto->setChecked(true);
    capa->addWidget(chkAlto);
    auto* g = new QGridLayout();
    // Builds row n of the grid and returns its edit box for the caller to keep. The third column
    // stays empty when the unit is an empty string, as for the separation.
    auto fila = [&](int n, const char* sEtiqueta, const QString& sNombre, const QString& sValor, const char* sUnidad) {
        auto* e = new QLineEdit(sValor, this);
        e->setObjectName(sNombre);
        e->setMaximumWidth(60);
        g->addWidget(new QLabel(Tr(sEtiqueta), this), n, 0);
        g->addWidget(e, n, 1);
        if (*sUnidad) g->addWidget(new QLabel(Tr(sUnidad), this), n, 2);
        return e;
    };
    eancho = fila(0, "Longitud X:", QStringLiteral("eancho"), QStringLiteral("90"), "% (ancho)");
    // Starts empty because FormShow fills it from the study. With no study it stays empty, and
    // Opciones then refuses it as not a whole number.
    eseparacion = fila(1, "Separación vertical entre componentes ", QStringLiteral("eseparacion"), QString(), "");
    eposx = fila(2, "Posición X:", QStringLiteral("eposx"), QStringLiteral("5"), "% (izquierda)");
    eposy = fila(3, "Posición Y:", QStringLiteral("eposy"), QStringLiteral("5"), "% (primer componente de pregunta)");
    capa->addLayout(g);
    lnota = new QLabel(Tr("Nota: Asignar -1 en los valores que no quiera que sean modificados"), this);
    lnota->setObjectName(QStringLiteral("lnota"));
    capa->addWidget(lnota);
    pbarra = new QProgressBar(this);
    pbarra->setObjectName(QStringLiteral("pbarra"));
    // Equal bounds turn the bar into a busy indicator, since the page reports no progress.
    pbarra->setRange(0, 0);
    pbarra->setCursor(Qt::WaitCursor);
    pbarra->hide();
    capa->addWidget(pbarra);
    auto* botones = new QHBoxLayout();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addStretch(1);
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    capa->addLayout(botones);
    // Ties the dialog to its size hint, so it grows when the bar appears and shrinks when it is
    // hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormAutoPosicionar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    TimerEspera = new QTimer(this);
    TimerEspera->setObjectName(QStringLiteral("TimerEspera"));
    TimerEspera->setSingleShot(true);
    connect(TimerEspera, &QTimer::timeout, this, &TFormAutoPosicionar::TimerEsperaTimer);
    // Closed in any way, the dialog is no longer the one "dise.finrecalc(" closes.
    connect(this, &QDialog::finished, this, [this] {
        TimerEspera->stop();
        // Cancelled while the page computes: the cursor comes back now and a
        // late answer changes nothing.
        if (TFormPrinc* p = gApp.FormPrinc; p && p->FormdisPag->fRecalc && !pbarra->isHidden()) {
            // The bar shows that the pending computation is this dialog's own. isHidden is tested,
            // not isVisible, because the dialog is already hidden when finished arrives, and a
            // child of a hidden window is never visible.
            p->FormdisPag->fRecalc = false;
            pbarra->hide();
            if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        }
        // Cleared only while it still points here, so a dialog registered later keeps its place.
        if (TFormPrinc* p = gApp.FormPrinc; p && p->FormAutoPosicionar == this) p->FormAutoPosicionar = nullptr;
    });
}

// Accepts 1 to 3600 seconds: "90" gives 90000 ms, while "0", "4000", an empty text or a word falls
// back to 60000. The upper limit also keeps the product well inside an int.
int TFormAutoPosicionar::EsperaRecalc()
{
    bool fOk = false;
    const int nSeg = LeerConfigSiExiste(QStringLiteral("cuestionario"), QStringLiteral("esperarecalc")).trimmed().toInt(&fOk);
    return fOk && nSeg > 0 && nSeg <= 3600 ? nSeg * 1000 : 60000;
}

void TFormAutoPosicionar::TimerEsperaTimer()
{
    TFormPrinc* p = gApp.FormPrinc;
    // An answer already dealt with leaves the flag down, and a late tick then does nothing.
    if (!p || !p->FormdisPag->fRecalc) return;
    // The flag goes down before reject, so the finished handler finds no pending run and does not
    // pop a second override cursor.
    p->FormdisPag->fRecalc = false;
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    pbarra->hide();
    MostrarMensajeAviso(Tr("El diseñador no ha respondido. No se ha modificado ningún componente."), windowTitle());
    // The dialog may have been closed by the time the message returns, hence the test.
    if (isVisible()) reject();
}

void TFormAutoPosicionar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormAutoPosicionar::FormShow()
{
    // Runs at each show event, so a separation typed earlier is replaced by the study's current
    // value.
    if (TEstudioQue* e = DameEstudio()) eseparacion->setText(QString::number(e->nSeparacion));
}

void TFormAutoPosicionar::btnAceptarClick()
{
    // Both bounds at -1 are equal too, but stand for the whole questionnaire, so the single-page
    // wording needs the second test.
    const QString sAlcance = nDesdePag == nHastaPag && nDesdePag != -1
                                 ? Tr("Este proceso modificará las posiciones de todos los componentes de la página.")
                                 : Tr("Este proceso modificará las posiciones de todos los componentes del cuestionario.");
    const QString sPregunta = sAlcance + QLatin1Char('\r') + Tr("No se pueden volver atras los cambios") +
                              QLatin1Char('\r') + Tr("¿Desea continuar?");
    if (MostrarMensajeSiNo(sPregunta, windowTitle()) != nResSi) return;
    // This object only serves the check, so the warning can name the offending box; procesar reads
    // the boxes again for the document.
    json::object o;
    QString sFallo;
    if (!Opciones(o, sFallo)) {
        MostrarMensajeAviso(sFallo + Tr(" - El valor introducido no es entero"), windowTitle());
        return;
    }
    // Checked before the wait cursor is set, so the message appears with the normal one.
    if (!RangoConAviso()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pbarra->show();
    // On success the cursor and the bar stay on after this method returns, until the run ends.
    // They are undone here only when nothing was started.
    if (!procesar()) {
        QGuiApplication::restoreOverrideCursor();
        pbarra->hide();
    }
}

// With 10 pages, -1 and -1 give 1 to 10, 4 and 20 give 4 to 10, and 12 and -1 give 12 to 10, which
// returns false. With no pages the result is 1 to 0, also false. Both outputs are written in
// either case.
bool TFormAutoPosicionar::Rango(int& nDesde, int& nHasta) const
{
    const int nPaginas = NumPaginas();
    nDesde = nDesdePag < 1 ? 1 : nDesdePag;
    nHasta = nHastaPag == -1 || nHastaPag > nPaginas ? nPaginas : nHastaPag;
    return nDesde <= nHasta;
}

bool TFormAutoPosicionar::Opciones(json::object& o, QString& sFallo) const
{
    // Each row joins the key in the document, the box it is read from and the caption used if it
    // fails.
    const struct {
        const char* k;
        const QLineEdit* e;
        const char* s;
    } campos[] = {{"ancho", eancho, "Longitud X"},
                  {"sep", eseparacion, "Separación vertical entre componentes"},
                  {"x", eposx, "Posición X"},
                  {"y", eposy, "Posición Y"}};
    o.clear();
    o["alto"] = chkAlto->isChecked() ? 1 : 0;
    for (const auto& c : campos) {
        bool fOk = false;
        // Surrounding blanks are accepted, but an empty box or "12.5" fails. -1 passes like any
        // other integer and travels unchanged. After a failure the object holds just the keys read
        // before it.
        const int n = c.e->text().trimmed().toInt(&fOk);
        if (!fOk) {
            sFallo = Tr(c.s);
            return false;
        }
        o[c.k] = n;
    }
    return true;
}

bool TFormAutoPosicionar::RangoConAviso() const
{
    int nDesde = 0, nHasta = 0;
    if (Rango(nDesde, nHasta)) return true;
    MostrarMensajeInfo(Tr("La primera página es posterior a la última. No se ha modificado ningún componente."),
                       windowTitle());
    return false;
}

json::object TFormAutoPosicionar::Documento() const
{
    json::object doc;
    json::array paginas, flujos;
    int nDesde = 0, nHasta = 0;
    // The result can be ignored: a reversed range leaves the loop without a turn and both arrays
    // empty.
    Rango(nDesde, nHasta);
    // The writers log nothing while the pages are written.
    const QString sLog = gArchivo.sLogEstudio;
    gArchivo.sLogEstudio.clear();
    for (int n = nDesde; n <= nHasta; ++n) {
        TPagina* p = DamePagina(n);
        // A missing page is skipped in both arrays, so paginas[i] and flujos[i] keep describing
        // the same page.
        if (!p) continue;
        json::object op;
        p->Guardar(op, false);
        paginas.push_back(std::move(op));
        json::array arbol;
        p->GuardarArbolFlujo(arbol);
        flujos.push_back(std::move(arbol));
    }
    gArchivo.sLogEstudio = sLog;
    doc["paginas"] = std::move(paginas);
    doc["flujos"] = std::move(flujos);
    json::object opciones;
    QString sFallo;
    Opciones(opciones, sFallo);
    doc["opciones"] = std::move(opciones);
    return doc;
}

bool TFormAutoPosicionar::procesar()
{
    TEstudioQue* e = DameEstudio();
    TFormPrinc* p = gApp.FormPrinc;
    json::object o;
    QString sFallo;
    // All the refusals come before the linked-variable list is created, so no early return leaves
    // it behind.
    if (!e || !p || !Opciones(o, sFallo) || !RangoConAviso()) return false;
    CreaListaVarEnlazadas();
    const json::object doc = Documento();
    const QString sVarEnlaz = JSONVarEnlazadas(nullptr);
    TFormdisPag* d = p->FormdisPag;
    // An empty text would leave the call without its second argument and break the script, so it
    // is not sent.
    if (!sVarEnlaz.isEmpty()) d->EjecutaJS(QStringLiteral("setItemSession('VARENLAZADAS',") + sVarEnlaz + QStringLiteral(");"));
    if (e->nSelIndividuo) {
        json::object sel;
        e->nSelIndividuo->Guardar(sel);
        d->EjecutaJS(QStringLiteral("setItemSession('SELIND',") + QString::fromLatin1(JsonATextoAscii(sel)) +
                     QStringLiteral(");"));
    }
    LiberaListaVarEnlazadas();
    p->EstiloVisualizacion(1);
    // Raised before the computation is requested, so the answer cannot arrive ahead of the flag.
    d->fRecalc = true;
    d->EjecutaJS(QStringLiteral("setItem(\"objpelda\",") + QString::fromLatin1(JsonATextoAscii(doc)) +
                 QStringLiteral(");"));
    // Sent after setItem, so the document is in place when the computation starts.
    d->EjecutaJS(QStringLiteral("recalcPelda();"));
    p->FormAutoPosicionar = this;
    TimerEspera->start(EsperaRecalc());
    // True means that the request was sent, not that the page has finished.
    return true;
}
