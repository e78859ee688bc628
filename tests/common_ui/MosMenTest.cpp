/*
 * Checks the message dialog: which icon and buttons each message type shows, what each way out
 * answers, and how text and captions size the window. Each test sets any captions of its own, then
 * calls CargarOpc, which does the layout, so geometry can be read without showing the dialog. Only
 * the tests of results open it, since they need a click, a key or a close. Expected sizes are
 * computed from the label's real font and the screen width rather than fixed, so they hold on
 * different machines.
 */
#include "common_ui/FRMosMen.h"
#include "common/Mensajes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row of the table test: what a message type must show and answer. The two lists run in
// parallel, so entry i of each belongs to the i-th button.
struct CasoTipo {
    unsigned nTipo;
    const char* icono;
    QStringList botones;        // captions of the visible buttons, btnOk, btnCan, btnCan2
    QList<int> resultados;      // result of clicking each
    bool fPorDefecto;           // btnOk is the default button
    bool fImagenes;             // btnOk and btnCan carry a picture
};

QStringList Visibles(TFormMosMen& f)
{
    QStringList l;
    for (QPushButton* b : {f.btnOk, f.btnCan, f.btnCan2})
        if (!b->isHidden()) l << b->text();
    return l;
}

int HalfScreen()
{
    return QGuiApplication::primaryScreen()->geometry().width() / 2;
}

// Repeats the measurement expected of the dialog: text wrapped at half the screen width. The zero
// height does not clip, and a single word wider than the limit makes the rectangle wider instead
// of being broken.
QRect Medida(const TFormMosMen& f, const QString& s)
{
    return QFontMetrics(f.lmen->font()).boundingRect(QRect(0, 0, HalfScreen(), 0),
                                                     Qt::TextWordWrap | Qt::TextExpandTabs, s);
}

}

TEST(FormMosMen, CadaTipoMuestraSuIconoBotonesYResultados)
{
    const QList<CasoTipo> casos = {
        {nMsgInfo, "iconinf", {"&Aceptar"}, {1}, true, true},
        {nMsgAviso, "iconwarn", {"&Aceptar"}, {1}, true, true},
        {nMsgError, "iconerror", {"&Aceptar"}, {1}, true, true},
        {nMsgSiNo, "iconpreg", {"&Sí", "&No"}, {6, 7}, false, true},
        {nMsgSiNoCancelar, "iconpreg", {"&Sí", "&No", "&Cancelar"}, {6, 7, 2}, false, true},
        {nMsgBotones, "iconpreg", {"Guardar", "Descartar", "&Cancelar"}, {6, 7, 2}, false, false},
    };
    for (const CasoTipo& c : casos) {
        SCOPED_TRACE(c.nTipo);
        TFormMosMen f;
        // Own captions are set for every type, so the table also proves that types other than
        // nMsgBotones ignore them.
        f.sbot1 = "Guardar";
        f.sbot2 = "Descartar";
        f.CargarOpc(c.nTipo, "Mensaje");
        for (QLabel* icono : {f.iconinf, f.iconwarn, f.iconerror, f.iconpreg})
            EXPECT_EQ(!icono->isHidden(), icono->objectName() == c.icono) << icono->objectName().toStdString();
        EXPECT_EQ(Visibles(f), c.botones);
        EXPECT_EQ(f.btnOk->isDefault(), c.fPorDefecto);
        EXPECT_EQ(!f.btnOk->icon().isNull(), c.fImagenes);
        // Each visible button takes a slot of 86 pixels, so three of them make a panel of 258.
        EXPECT_EQ(f.panbot->width(), 86 * int(c.botones.size()));
        EXPECT_EQ(f.panbot->x(), f.width() / 2 - f.panbot->width() / 2);

        QList<QPushButton*> botones = {f.btnOk, f.btnCan, f.btnCan2};
        for (int i = 0; i < c.resultados.size(); ++i) {
            // A fresh dialog for each button keeps one click's result and closed state from
            // leaking into the next check.
            TFormMosMen g;
            g.sbot1 = f.sbot1;
            g.sbot2 = f.sbot2;
            g.CargarOpc(c.nTipo, "Mensaje");
            g.open();
            QList<QPushButton*> bg = {g.btnOk, g.btnCan, g.btnCan2};
            bg[i]->click();
            EXPECT_EQ(g.result(), c.resultados[i]) << botones[i]->objectName().toStdString();
            EXPECT_FALSE(g.isVisible());
        }
    }
}

TEST(FormMosMen, LongOwnCaptionsWidenTheirButtonsOnly)
{
    TFormMosMen f;
    f.sbot1 = "Todos";
    f.sbot2 = "No traducidos de ningún idioma";
    f.CargarOpc(nMsgBotones, "Mensaje");
    EXPECT_EQ(f.btnOk->width(), 80);
    const int nTexto = f.btnCan->fontMetrics().horizontalAdvance(f.sbot2);
    EXPECT_GT(f.btnCan->width(), nTexto);
    // QRect::right() is x + width - 1, so adding 7 leaves a gap of six pixels: a button at 0 with
    // width 80 has its right edge at 79 and the next starts at 86.
    EXPECT_EQ(f.btnCan->x(), f.btnOk->geometry().right() + 7);
    EXPECT_EQ(f.btnCan2->x(), f.btnCan->geometry().right() + 7);
    EXPECT_EQ(f.panbot->width(), f.btnCan2->geometry().right() + 7);
    EXPECT_GE(f.panbot->x(), 0);
    EXPECT_LE(f.panbot->geometry().right(), f.width());
}

TEST(FormMosMen, CerrarSinBotonAnswers2)
{
    for (unsigned nTipo : {unsigned(nMsgSiNo), unsigned(nMsgSiNoCancelar), nMsgBotones}) {
        SCOPED_TRACE(nTipo);
        TFormMosMen porCierre;
        porCierre.CargarOpc(nTipo, "¿Seguro?");
        porCierre.open();
        porCierre.close();   // the window's close box
        // The plain QDialog answer to closing would be 0. Here it must be the cancel result, even
        // for nMsgSiNo, which has no cancel button.
        EXPECT_EQ(porCierre.result(), nResCancelar);

        TFormMosMen porEscape;
        porEscape.CargarOpc(nTipo, "¿Seguro?");
        porEscape.open();
        QTest::keyClick(&porEscape, Qt::Key_Escape);
        EXPECT_EQ(porEscape.result(), nResCancelar);
    }
}

TEST(FormMosMen, OneLineMessageKeepsDesignHeight)
{
    TFormMosMen f;
    // The ampersand must stay a literal character, counted in the measured width and not taken as
    // a shortcut mark.
    f.CargarOpc(nMsgAviso, "Fichero guardado & cerrado");
    const QRect m = Medida(f, "Fichero guardado & cerrado");
    EXPECT_EQ(f.height(), 66 + 41);
    EXPECT_EQ(f.TextRect.width(), m.width());
    // The 130 is made up of 105 to the left of the text panel, 5 before the label and 20 after the
    // text.
    EXPECT_EQ(f.width(), m.width() + 130);
    EXPECT_EQ(f.lmen->text(), "Fichero guardado & cerrado");
    EXPECT_EQ(f.lmen->textFormat(), Qt::PlainText);
    // The label is centred on 33, half of the 66-pixel panel: a text 16 high starts at 25.
    EXPECT_EQ(f.lmen->geometry(), QRect(5, 33 - m.height() / 2, m.width(), m.height()));
    EXPECT_EQ(f.Panel3->geometry(), QRect(105, 0, f.width() - 105, 66));
    EXPECT_EQ(f.Panel1->geometry(), QRect(0, 66, f.width(), 41));
}

// A short question whose buttons fit in W + 130 keeps that width; three
// buttons that would not fit widen it just enough to show them.
TEST(FormMosMen, ShortQuestionKeepsItsWidthUnlessTheButtonsNeedMore)
{
    TFormMosMen f;
    f.CargarOpc(nMsgSiNo, "¿Seguro?");
    const QRect m = Medida(f, "¿Seguro?");
    // The two assertions on the text width are preconditions on the font: the same text must leave
    // room for two buttons (172) but not for three (258), or the test would not reach both cases.
    ASSERT_GE(m.width() + 130, 2 * 86);
    EXPECT_EQ(f.width(), m.width() + 130);
    TFormMosMen g;
    g.CargarOpc(nMsgSiNoCancelar, "¿Seguro?");
    ASSERT_LT(m.width() + 130, 3 * 86);
    EXPECT_EQ(g.width(), 3 * 86);
    EXPECT_EQ(g.panbot->x(), 0);
}

TEST(FormMosMen, LongMessageMakesTheDialogTaller)
{
    QString s;
    for (int i = 0; i < 60; ++i) s += QStringLiteral("palabra%1 ").arg(i);
    TFormMosMen f;
    f.CargarOpc(nMsgInfo, s);
    const int H = f.TextRect.height();
    // The text must be higher than 56 to reach the growing case. There the height follows the
    // text: 100 pixels of text give a dialog of 166.
    ASSERT_GT(H, 56);
    EXPECT_LE(f.TextRect.width(), HalfScreen());
    EXPECT_EQ(f.height(), 66 + H);
    EXPECT_EQ(f.width(), f.TextRect.width() + 130);
    // The label lies wholly inside the text panel.
    EXPECT_GE(f.lmen->y(), 0);
    EXPECT_LE(f.lmen->geometry().bottom(), f.Panel3->height());
}

TEST(FormMosMen, WordWiderThanHalfTheScreenWidensTheDialog)
{
    // Without spaces there is no place to wrap, so the text stays on one line and only the width
    // grows.
    const QString s = QString(300, QLatin1Char('W'));
    TFormMosMen f;
    f.CargarOpc(nMsgError, s);
    EXPECT_GT(f.TextRect.width(), HalfScreen());
    EXPECT_EQ(f.width(), f.TextRect.width() + 130);
    EXPECT_EQ(f.height(), 66 + 41);
}
