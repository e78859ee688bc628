#include "platform/TNavegador.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

TPaginaNavegador::TPaginaNavegador(QWebEngineProfile* perfil, QObject* parent)
    : QWebEnginePage(perfil ? perfil : QWebEngineProfile::defaultProfile(), parent)
{
}

void TPaginaNavegador::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& sMensaje, int,
                                                const QString&)
{
    Q_EMIT MensajeConsola(sMensaje);
}

TNavegador::TNavegador(QWidget* parent, QWebEngineProfile* perfil) : QWidget(parent)
{
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    vista = new QWebEngineView(this);
    vista->setContextMenuPolicy(Qt::NoContextMenu);
    pagina = new TPaginaNavegador(perfil, vista);
    vista->setPage(pagina);
    capa->addWidget(vista);
    connect(pagina, &TPaginaNavegador::MensajeConsola, this, &TNavegador::MensajeConsola);
    connect(pagina, &QWebEnginePage::loadFinished, this, &TNavegador::CargaTerminada);
}

TNavegador::~TNavegador()
{
    // A page must go before its view (and before its profile).
    vista->setPage(nullptr);
    delete pagina;
    pagina = nullptr;
}

void TNavegador::Cargar(const QUrl& url) { pagina->load(url); }

void TNavegador::EjecutaJS(const QString& sFun)
{
    Q_EMIT ScriptEnviado(sFun);
    pagina->runJavaScript(sFun);
}

void TNavegador::EjecutaJSMarco(const QString& sMarco, const QString& sFun) { EjecutaJS(ScriptMarco(sMarco, sFun)); }

QString ComillasJS(const QString& sTexto)
{
    QByteArray json = QJsonDocument(QJsonArray{sTexto}).toJson(QJsonDocument::Compact);
    // "[...]" less the brackets.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString TNavegador::ScriptMarco(const QString& sMarco, const QString& sFun)
{
    return QStringLiteral("(function(){var f=document.getElementById(") + ComillasJS(sMarco) +
           QStringLiteral(");if(f&&f.contentWindow)f.contentWindow.eval(") + ComillasJS(sFun) +
           QStringLiteral(");})();");
}

void TNavegador::Parar() { pagina->triggerAction(QWebEnginePage::Stop); }

void TNavegador::Recargar()
{
    // A page that never loaded has nothing to reload.
    if (!pagina->url().isEmpty()) pagina->triggerAction(QWebEnginePage::Reload);
}

void TNavegador::Blanco() { pagina->load(QUrl(QStringLiteral("about:blank"))); }

QUrl TNavegador::Direccion() const { return pagina->url(); }

void TNavegador::MostrarDevTools(TNavegador* destino)
{
    if (destino) pagina->setDevToolsPage(destino->Pagina());
}
