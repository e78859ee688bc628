/*
 * Shows one help page in a text browser, with its address or an error text in the read-only line
 * below. The first show event builds the topic's address and hands it to Navegar, where clicked
 * links go as well. Local pages load at once; other addresses are fetched asynchronously and end
 * in PaginaRecibida, where urlActual tells whether the reply is still the wanted one.
 */
#include "common_ui/FRAyuda.h"

#include "common_ui/Ayuda.h"
#include "common/Traduccion.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

TFormAyuda::TFormAyuda(const QString& sRaiz_, QWidget* parent) : QDialog(parent), sRaiz(sRaiz_)
{
    setObjectName(QStringLiteral("FormAyuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowTitle(Tr("Ayuda"));
    resize(779, 547);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // The browser only reports clicks; the handler below resolves relative links against
    // urlActual.
    Browser->setOpenLinks(false);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    edit1 = new QLineEdit(Panel1);
    edit1->setObjectName(QStringLiteral("edit1"));
    edit1->setReadOnly(true);
    auto* lp = new QHBoxLayout(Panel1);
    lp->setContentsMargins(24, 6, 24, 6);
    lp->addWidget(edit1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Browser);
    l->addWidget(Panel1);

    connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { Navegar(urlActual.resolved(u)); });
}

QUrl TFormAyuda::DireccionTema() const
{
    const QUrl raiz(sRaiz);
    const QString sTema = QString::number(ncontext) + QStringLiteral(".html");
    if (raiz.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return QUrl(sRaiz + QStringLiteral("index.html?") + sTema);
    return QUrl::fromLocalFile(sRaiz + sTema);
}

void TFormAyuda::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // ncontext is read at the first show, so it must be set before that; showing the window again
    // keeps the page the user reached.
    if (fAbierta) return;
    fAbierta = true;
    Navegar(DireccionTema());
}

void TFormAyuda::ErrorPagina() { edit1->setText(Tr("Error en la página")); }

void TFormAyuda::Navegar(const QUrl& url)
{
    urlActual = url;
    if (url.isLocalFile()) {
        if (!QFileInfo(url.toLocalFile()).isFile()) {
            ErrorPagina();
            return;
        }
        Browser->setSource(url);
        edit1->setText(url.toString());
        return;
    }
    if (!red) red = new QNetworkAccessManager(this);
    QNetworkRequest peticion(url);
    peticion.setTransferTimeout(EsperaRedAyuda());
    QNetworkReply* r = red->get(peticion);
    connect(r, &QNetworkReply::finished, this, [this, r] { PaginaRecibida(r); });
}

void TFormAyuda::PaginaRecibida(QNetworkReply* r)
{
    r->deleteLater();
    // Both addresses are compared because a redirect can give the reply another address than the
    // one requested.
    if (r->url() != urlActual && r->request().url() != urlActual) return;   // a later page was asked for
    const QByteArray datos = r->readAll();
    // A failed reply that still brought a body, such as a site's own 404 page, is shown.
    if (r->error() != QNetworkReply::NoError && datos.isEmpty()) {
        ErrorPagina();
        return;
    }
    auto cod = QStringConverter::encodingForHtml(datos);
    // The charset declared in the HTML decides the decoding, with UTF-8 when none is found.
    QStringDecoder dec(cod.value_or(QStringConverter::Utf8));
    Browser->setHtml(dec(datos));
    edit1->setText(urlActual.toString());
}
