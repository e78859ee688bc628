#pragma once
// An embedded browser view: console messages of every frame as a signal,
// scripts in the main frame or in a frame found by its id, no context menu.
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

class QWebEngineProfile;
class QWebEngineView;

// The page of a TNavegador: hands every console message on.
class TPaginaNavegador : public QWebEnginePage {
    Q_OBJECT
public:
    explicit TPaginaNavegador(QWebEngineProfile* perfil, QObject* parent = nullptr);

Q_SIGNALS:
    void MensajeConsola(const QString& sTexto);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString& sMensaje, int nLinea,
                                  const QString& sOrigen) override;
};

class TNavegador : public QWidget {
    Q_OBJECT
public:
    // Without a profile the default one is used.
    explicit TNavegador(QWidget* parent = nullptr, QWebEngineProfile* perfil = nullptr);
    // The page goes before the view.
    ~TNavegador() override;

    void Cargar(const QUrl& url);
    // Runs the script in the main frame; returns at once, scripts run in the
    // order sent.
    void EjecutaJS(const QString& sFun);
    // Runs the script inside the frame with that id (document.getElementById).
    void EjecutaJSMarco(const QString& sMarco, const QString& sFun);
    // The main-frame script that runs sFun in frame sMarco; sFun is JSON-quoted.
    static QString ScriptMarco(const QString& sMarco, const QString& sFun);

    void Parar();
    void Recargar();
    void Blanco();   // about:blank
    QUrl Direccion() const;

    // Shows this browser's developer tools in the view of another browser.
    void MostrarDevTools(TNavegador* destino);

    TPaginaNavegador* Pagina() const { return pagina; }
    QWebEngineView* Vista() const { return vista; }

Q_SIGNALS:
    void MensajeConsola(const QString& sTexto);
    void CargaTerminada(bool fCorrecto);
    // Every script handed to the page, as sent (main-frame form).
    void ScriptEnviado(const QString& sScript);

private:
    QWebEngineView* vista = nullptr;
    TPaginaNavegador* pagina = nullptr;
};

// A JavaScript string literal of the text (double-quoted, JSON escapes).
QString ComillasJS(const QString& sTexto);
