/*
 * Builds the message box and installs it as the responder for the program's messages. For each
 * message the installed function creates a dialog, sets its caption and own button texts, and then
 * calls CargarOpc, which reads those texts and picks icon, buttons, results and size. The value
 * returned is the one passed to done by the button pressed, or by reject. Panels are placed by
 * hand in ColocarPaneles, not by layouts.
 */
#include "common_ui/FRMosMen.h"

#include "common_ui/EstiloDialogos.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// The four icons share one rectangle and start hidden. CargarOpc shows the one it needs and hides
// none, so each message takes a new dialog.
QLabel* NuevoIcono(QWidget* padre, const char* nombre, QStyle::StandardPixmap sp)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(28, 12, 50, 50);
    l->setPixmap(padre->style()->standardIcon(sp).pixmap(50, 50));
    l->hide();
    return l;
}

QPushButton* NuevoBoton(QWidget* padre, const char* nombre, int x)
{
    auto* b = new QPushButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(x, 0, 80, 25);
    // Enter then has no button to press but the one CargarOpc makes the default.
    b->setAutoDefault(false);
    return b;
}

QWidget* NuevoPanel(QWidget* padre, const char* nombre)
{
    auto* w = new QWidget(padre);
    w->setObjectName(QLatin1String(nombre));
    return w;
}

// Without an image the icon is set to a null one, which CargarOpc counts as no width when it sizes
// the button.
void PonBoton(QPushButton* b, const QString& sCaption, QStyle::StandardPixmap sp, bool fImagen = true)
{
    b->setText(sCaption);
    b->setIcon(fImagen ? b->style()->standardIcon(sp) : QIcon());
    b->show();
}

}

TFormMosMen::TFormMosMen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMosMen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PonerFondoDialogo(this);
    setFont(QFont(QStringLiteral("Tahoma")));

    Panel1 = NuevoPanel(this, "Panel1");
    Panel2 = NuevoPanel(this, "Panel2");
    Panel3 = NuevoPanel(this, "Panel3");

    lmen = new QLabel(Panel3);
    lmen->setObjectName(QStringLiteral("lmen"));
    QFont f(QStringLiteral("Arial Unicode MS"));
    f.setPixelSize(13);
    lmen->setFont(f);
    lmen->setTextFormat(Qt::PlainText);
    lmen->setWordWrap(true);
    lmen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lmen->setGeometry(5, 45, 0, 0);

    iconwarn = NuevoIcono(Panel2, "iconwarn", QStyle::SP_MessageBoxWarning);
    iconpreg = NuevoIcono(Panel2, "iconpreg", QStyle::SP_MessageBoxQuestion);
    iconerror = NuevoIcono(Panel2, "iconerror", QStyle::SP_MessageBoxCritical);
    iconinf = NuevoIcono(Panel2, "iconinf", QStyle::SP_MessageBoxInformation);

    panbot = NuevoPanel(Panel1, "panbot");
    btnCan2 = NuevoBoton(panbot, "btnCan2", 172);
    btnCan = NuevoBoton(panbot, "btnCan", 86);
    btnOk = NuevoBoton(panbot, "btnOk", 0);
    btnCan2->setText(Tr("&Cancelar"));
    btnCan->setText(Tr("&Cancelar"));
    btnOk->setText(Tr("&Aceptar"));
    btnCan2->hide();
    btnCan->hide();
    panbot->setGeometry(0, 8, nAnchoBoton, 25);
    // The result is read at the click, so CargarOpc can still change it after this connection.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(nResOk); });
    connect(btnCan, &QPushButton::clicked, this, [this] { done(nResCan); });
    connect(btnCan2, &QPushButton::clicked, this, [this] { done(nResCancelar); });

    resize(nAnchoPanel2 + 200, nAltoPanel3 + nAltoPanel1);
}

// Escape and the window's close button end here, so they give nResCancelar even for a yes/no
// question that shows no cancel button.
void TFormMosMen::reject() { done(nResCancelar); }

void TFormMosMen::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ColocarPaneles();
}

void TFormMosMen::ColocarPaneles()
{
    const int h = height() - nAltoPanel1;
    Panel1->setGeometry(0, h, width(), nAltoPanel1);
    Panel2->setGeometry(0, 0, nAnchoPanel2, h);
    Panel3->setGeometry(nAnchoPanel2, 0, qMax(width() - nAnchoPanel2, 0), h);
    // Centred on the whole dialog, icon panel included: a strip of 86 in a width of 400 starts at
    // 200 - 43 = 157.
    panbot->move(width() / 2 - panbot->width() / 2, panbot->y());
}

void TFormMosMen::CargarOpc(unsigned nTipo, const QString& sMen)
{
    Msg = sMen;
    int nFlags = Qt::TextWordWrap | Qt::TextExpandTabs;
    if (layoutDirection() == Qt::RightToLeft) nFlags |= Qt::TextForceRightToLeft;
    QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // Text wraps at half the screen's width, or at 400 pixels when there is no screen.
    const int nMitad = pantalla ? pantalla->geometry().width() / 2 : 400;
    // CR, LF and CR LF all break the line, as the messages are written.
    QString sVisible = Msg;
    // The pair goes first; otherwise each CR LF would end up as two line breaks.
    sVisible.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The rectangle has height 0 because only its width limits the text; the result is as tall as
    // the wrapped lines.
    const QRect r = QFontMetrics(lmen->font()).boundingRect(QRect(0, 0, nMitad, 0), nFlags, sVisible);
    TextRect = QRect(0, 0, r.width(), r.height());
    const int W = TextRect.width();
    const int H = TextRect.height();

    int nAlto = nAltoPanel3 + nAltoPanel1;
    // A text that leaves less than 10 pixels spare in the design height makes the dialog grow with
    // it.
    if (nAltoPanel3 - 10 < H) nAlto = nAltoPanel3 + H;

    lmen->setText(sVisible);
    lmen->setGeometry(5, 45, W, H);

    btnOk->setDefault(false);
    nResOk = nResAceptar;
    nResCan = nResCancelar;
    switch (nTipo) {
    case nMsgInfo:
    case nMsgAviso:
    case nMsgError:
        (nTipo == nMsgInfo ? iconinf : nTipo == nMsgAviso ? iconwarn : iconerror)->show();
        PonBoton(btnOk, Tr("&Aceptar"), QStyle::SP_DialogOkButton);
        // Only the one-button messages get a default button; questions leave Enter without a
        // preset answer.
        btnOk->setDefault(true);
        break;
    case nMsgSiNo:
    case nMsgSiNoCancelar:
    case nMsgBotones: {
        iconpreg->show();
        const bool fPropios = nTipo == nMsgBotones;
        // The caller's own captions go without icons, as the yes and no images need not suit them.
        PonBoton(btnOk, fPropios ? sbot1 : Tr("&Sí"), QStyle::SP_DialogYesButton, !fPropios);
        PonBoton(btnCan, fPropios ? sbot2 : QStringLiteral("&No"), QStyle::SP_DialogNoButton, !fPropios);
        if (nTipo != nMsgSiNo) PonBoton(btnCan2, Tr("&Cancelar"), QStyle::SP_DialogCancelButton);
        // The same two buttons now answer yes and no; the third keeps nResCancelar.
        nResOk = nResSi;
        nResCan = nResNo;
        break;
    }
    // Other kinds show no icon and keep the constructor's accept button, which gives nResAceptar.
    default:
        break;
    }

    // Vertical centring in the text panel; a label taller than the panel grows the dialog.
    const int nAltoTexto = nAlto - nAltoPanel1;
    int nTop = nAltoTexto / 2 - H / 2;
    if (nTop < 0) {
        nTop = 0;
        nAlto += 10;
    }
    lmen->move(lmen->x(), nTop);

    // Each button keeps its design width unless its caption needs more.
    int nBotones = 0;
    for (QPushButton* b : {btnOk, btnCan, btnCan2}) {
        if (b->isHidden()) continue;
        // The mnemonic mark takes no room, so it is not measured. A 100 pixel caption with a 16
        // pixel icon needs 100 + 18 + 8 = 126; if that exceeds the design width, the next button
        // starts at 132.
        const int nTexto = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) +
                           (b->icon().isNull() ? 0 : b->iconSize().width() + 2) + 8;
        const int nAncho = qMax(nAnchoBoton - 6, nTexto);
        b->setGeometry(nBotones, 0, nAncho, b->height());
        nBotones += nAncho + 6;
    }
    panbot->resize(nBotones, panbot->height());

    // W + 130, or as wide as the buttons when they would not fit in that.
    setFixedSize(qMax(lmen->x() + W + nAnchoPanel2 + 20, nBotones), nAlto);
    // Called directly because a dialog not yet shown gets its resize event later, and the button
    // strip can change width while the dialog's size stays the same.
    ColocarPaneles();
}

void InstalarDialogoMensajes()
{
    EstablecerRespondedorMensajes([](const TMensaje& m) {
        // exec runs its own event loop, in which the parent window may be destroyed and take the
        // dialog with it; the QPointer is then null and the delete does nothing.
        QPointer<TFormMosMen> dlg = new TFormMosMen(QApplication::activeWindow());
        dlg->setWindowTitle(m.sCaption);
        dlg->sbot1 = m.sBoton1;
        dlg->sbot2 = m.sBoton2;
        dlg->CargarOpc(m.nTipo, m.sTexto);
        if (m.nTipo == nMsgInfo) {
            dlg->raise();
            dlg->activateWindow();
        }
        const int nRes = dlg->exec();
        delete dlg.data();
        return nRes;
    });
}
