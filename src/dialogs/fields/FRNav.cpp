#include "dialogs/fields/FRNav.h"

#include "browser/THiloWebServer.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QVBoxLayout>

TFormNav::TFormNav(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNav"));
    setWindowTitle(Tr("Navegador"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    nav = new TNavegador(this);
    nav->setObjectName(QStringLiteral("nav"));
    l->addWidget(nav);
    nav->Blanco();
    Depurar = new QAction(Tr("Depurar"), this);
    Depurar->setObjectName(QStringLiteral("Depurar"));
    Depurar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    Reload = new QAction(QStringLiteral("Reload"), this);
    Reload->setObjectName(QStringLiteral("Reload"));
    Reload->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    Zoom = new QAction(QStringLiteral("zoom+1"), this);
    Zoom->setObjectName(QStringLiteral("Zoom"));
    // Escape closes as Cancel also while the page has the keyboard.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &QDialog::reject);
    addActions({Depurar, Reload, Zoom, escape});
    connect(Depurar, &QAction::triggered, this, [this] { DepurarExecute(); });
    connect(nav, &TNavegador::CargaTerminada, this, [this](bool) { CargaTerminada(nav->Direccion()); });
    connect(nav, &TNavegador::MensajeConsola, this, [this](const QString& s) { MensajeConsola(s); });
    resize(1000, 700);
}

TFormNav::~TFormNav() = default;

QUrl TFormNav::DireccionMapa(int nPuerto)
{
    return QUrl(QStringLiteral("http://localhost:%1/entrevistas/click_img.html").arg(nPuerto));
}

void TFormNav::CargarMapa(int nPuerto)
{
    if (nPuerto <= 0 && ServidorWeb()) nPuerto = ServidorWeb()->PuertoWeb();
    nPuertoCargado = nPuerto;
    nav->Cargar(DireccionMapa(nPuerto));
}

void TFormNav::EjecutaJS(const QString& sFun) { nav->EjecutaJS(sFun); }

void TFormNav::CargaTerminada(const QUrl& url)
{
    if (url != DireccionMapa(nPuertoCargado)) return;
    for (const QString& s : SentenciasMapa(nPuertoCargado, {sImg, sZonas, sCod, sTool, sTxt})) EjecutaJS(s);
}

void TFormNav::MensajeConsola(const QString& sMensaje)
{
    const TMensajeMapa m = LeeMensajeMapa(sMensaje);
    if (m.fAceptar) {
        sZonas = m.z.sZonas;
        sTool = m.z.sTool;
        sCod = m.z.sCod;
        sTxt = m.z.sTxt;
        accept();
    } else if (m.fCancelar) {
        reject();
    }
}

void TFormNav::DepurarExecute() { AbrirDevToolsApp(nav, QStringLiteral("Mapa"), FDevToolLoaded); }
