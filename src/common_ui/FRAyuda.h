#pragma once
// The help window: shows the page of one help topic, from the online help
// site or from the local help folder.
#include <QDialog>
#include <QUrl>

class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

class TFormAyuda : public QDialog {
    Q_OBJECT
public:
    // sRaiz: the help site's root address or the local help folder, with a trailing '/'.
    explicit TFormAyuda(const QString& sRaiz, QWidget* parent = nullptr);

    // The page of topic ncontext: <site>index.html?<topic>.html, or <folder><topic>.html.
    QUrl DireccionTema() const;
    void Navegar(const QUrl& url);

    QTextBrowser* Browser;
    QWidget* Panel1;
    QLineEdit* edit1;
    int ncontext = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ErrorPagina();
    void PaginaRecibida(QNetworkReply* r);

    QString sRaiz;
    QUrl urlActual;
    QNetworkAccessManager* red = nullptr;
    bool fAbierta = false;
};
