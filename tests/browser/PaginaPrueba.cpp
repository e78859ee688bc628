/*
 * Lets a test drive a web page as if its calls were synchronous: loads, script results and console
 * lines arrive through callbacks while EsperarHasta waits for a condition or the time limit.
 * Console lines pile up in mensajes, which is never cleared here, so a message from an earlier
 * load still satisfies EsperarMensaje.
 */
#include "PaginaPrueba.h"

#include "ArranqueWeb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineProfile>
#include <unistd.h>

TPaginaPrueba::TPaginaPrueba(QWebEngineProfile* perfil) : QWebEnginePage(perfil) {}

bool TPaginaPrueba::Cargar(const QUrl& url, int nMs)
{
    bool fTerminado = false, fBien = false;
    const auto c = connect(this, &QWebEnginePage::loadFinished, [&](bool ok) {
        fTerminado = true;
        fBien = ok;
    });
    load(url);
    const bool fATiempo = EsperarHasta([&] { return fTerminado; }, nMs);
    // The handler writes to locals by reference, so it must be gone before they are.
    disconnect(c);
    return fATiempo && fBien;
}

bool TPaginaPrueba::EsperarMensaje(const QString& sTexto, int nMs)
{
    return EsperarHasta([&] { return mensajes.contains(sTexto); }, nMs);
}

void TPaginaPrueba::Esperar(int nMs)
{
    EsperarHasta([] { return false; }, nMs);
}

QVariant TPaginaPrueba::Evaluar(const QString& sScript, int nMs)
{
    // Shared with the callback, so a result that comes after the time-out still has somewhere to
    // be written.
    auto resultado = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    runJavaScript(sScript, [resultado](const QVariant& v) {
        resultado->first = true;
        resultado->second = v;
    });
    if (!EsperarHasta([&] { return resultado->first; }, nMs)) return QVariant();
    return resultado->second;
}

void TPaginaPrueba::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& sMensaje, int,
                                             const QString&)
{
    mensajes.append(sMensaje);
}

TEntornoWeb::TEntornoWeb() : perfil(new QWebEngineProfile()), pagina(new TPaginaPrueba(perfil)) {}

TEntornoWeb::~TEntornoWeb()
{
    delete pagina;
    delete perfil;
}
