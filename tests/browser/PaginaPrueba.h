#pragma once
// A web page for tests: records every console message and waits for them,
// for loads and for script results, each with a bounded event loop.
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <memory>

class QWebEngineProfile;

class TPaginaPrueba : public QWebEnginePage {
public:
    explicit TPaginaPrueba(QWebEngineProfile* perfil);

    // True when the load finished well within nMs.
    bool Cargar(const QUrl& url, int nMs = 20000);
    // True when a console message equal to sTexto arrived (or arrives within nMs).
    bool EsperarMensaje(const QString& sTexto, int nMs = 20000);
    // Lets the page run for nMs (to see that no further message comes).
    void Esperar(int nMs);
    int Contar(const QString& sTexto) const { return int(mensajes.count(sTexto)); }
    // The result of a script of the main frame; an invalid value on time-out.
    QVariant Evaluar(const QString& sScript, int nMs = 10000);

    QStringList mensajes;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString& sMensaje, int nLinea,
                                  const QString& sOrigen) override;
};

// An off-the-record profile with one test page; the page goes first.
class TEntornoWeb {
public:
    TEntornoWeb();
    ~TEntornoWeb();
    TPaginaPrueba& Pagina() { return *pagina; }

private:
    QWebEngineProfile* perfil = nullptr;
    TPaginaPrueba* pagina = nullptr;
};
