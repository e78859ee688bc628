// The colours of an expression while it is typed: the tokens' ranges, and the
// box that lays them over its text without editing it.
#include "EstudioAsistentes.h"
#include "common_ui/AsistenteExpresion.h"
#include "expr/ColoresExpresion.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using Colores = TEstudioAsistentes;

const QColor verde = colConstanteLogica, azul = colIdentificador, rojo = colNumero, negro = colSimbolo;

TEST_F(Colores, TramosDeCadaSimbolo)
{
    struct Caso {
        QChar cDecimal;
        const char* sTexto;
        QList<TTramoColor> tramos;
    };
    const Caso casos[] = {
        {u',', "P1=12 Y TRUE", {{0, 2, azul}, {2, 1, negro}, {3, 2, rojo}, {6, 1, negro}, {8, 4, verde}}},
        {u',', "FALSE O P2<>1", {{0, 5, verde}, {6, 1, negro}, {8, 2, azul}, {10, 2, negro}, {12, 1, rojo}}},
        // a string that names a field is blue; one that names none keeps its colour (no range)
        {u',', "P1=\"P1\" O P1=\"ZZ\"", {{0, 2, azul}, {2, 1, negro}, {3, 4, azul}, {8, 1, negro}, {10, 2, azul}, {12, 1, negro}}},
        {u',', "\"mi campo\"=1", {{0, 10, azul}, {10, 1, negro}, {11, 1, rojo}}},
        {u',', "N1>1,5", {{0, 2, azul}, {2, 1, negro}, {3, 3, rojo}}},
        {u'.', "N1>1.5", {{0, 2, azul}, {2, 1, negro}, {3, 3, rojo}}},
        {u',', "P1=1_5", {{0, 2, azul}, {2, 1, negro}, {3, 3, negro}}},
        {u',', "ABS(N1)", {{0, 3, negro}, {3, 1, negro}, {4, 2, azul}, {6, 1, negro}}},
        // an unterminated string runs to the end: nothing after it is a token
        {u',', "P1=\"P2 Y P2=1", {{0, 2, azul}, {2, 1, negro}}},
        {u',', "{nota}P1=1", {{6, 2, azul}, {8, 1, negro}, {9, 1, rojo}}},
        // a blank right after a comment is an illegal character and keeps the previous kind
        {u',', "{nota} P1", {{6, 1, negro}, {7, 2, azul}}},
        {u',', "P1=1 {sin cerrar", {{0, 2, azul}, {2, 1, negro}, {3, 1, rojo}}},
        // the end mark stops the pass
        {u',', "P1=1 $ P2", {{0, 2, azul}, {2, 1, negro}, {3, 1, rojo}}},
        {u',', "", {}},
    };
    for (const Caso& c : casos) {
        TFormatoTemporal f(c.cDecimal);
        EXPECT_EQ(ColoresExpresion(QString::fromUtf8(c.sTexto)), c.tramos) << c.sTexto;
    }
}

// Any text: every range inside it, in order, and the pass ends.
void ComprobarTramos(const QString& s)
{
    int nFin = 0;
    for (const TTramoColor& t : ColoresExpresion(s)) {
        EXPECT_GE(t.nIni, nFin);
        EXPECT_GT(t.nLong, 0);
        nFin = t.nIni + t.nLong;
    }
    EXPECT_LE(nFin, s.size());
}

TEST_F(Colores, TextosLargosYExtranos)
{
    const QString sGuiones(4096, u'-');
    const QList<TTramoColor> tramos = ColoresExpresion(sGuiones);
    int nCubiertos = 0;
    for (const TTramoColor& t : tramos) nCubiertos += t.nLong;
    EXPECT_EQ(nCubiertos, 4096);   // every "-" is a token
    ComprobarTramos(sGuiones);
    for (const QString& s : {QStringLiteral("P1=\U0001F600"), QStringLiteral("\"P1"), QStringLiteral("\"1/2/20 x"),
                             QStringLiteral("-"), QStringLiteral("P1=-"), QStringLiteral("!"), QStringLiteral("{"),
                             QStringLiteral("\"\"_\""), QString(QChar(0xD800))})
        ComprobarTramos(s);
}

TEST_F(Colores, LaCajaPintaSinEditar)
{
    TMemoExpresion m;
    m.setPlainText(QStringLiteral("P1=12 Y TRUE"));
    const QColor esperados[] = {azul, azul, negro, rojo, rojo, negro, negro, negro, verde, verde, verde, verde};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(m.ColorEn(i), esperados[i]) << i;
    // what is shown is laid over the text, which stays plain
    const QList<QTextLayout::FormatRange> rangos = m.document()->begin().layout()->formats();
    ASSERT_FALSE(rangos.isEmpty());
    EXPECT_EQ(rangos.first().start, 0);
    EXPECT_EQ(rangos.first().length, 2);
    EXPECT_EQ(rangos.first().format.foreground().color(), azul);
    EXPECT_FALSE(m.toHtml().contains(QStringLiteral("color:")));
    EXPECT_EQ(m.document()->availableUndoSteps(), 0);
    EXPECT_FALSE(m.document()->isModified());

    // an edit elsewhere recolours and keeps the cursor and the selection
    QTextCursor sel = m.textCursor();
    sel.setPosition(3);
    sel.setPosition(5, QTextCursor::KeepAnchor);
    m.setTextCursor(sel);
    QTextCursor otro(m.document());
    otro.movePosition(QTextCursor::End);
    otro.insertText(QStringLiteral(" O P2=1"));
    EXPECT_EQ(m.textCursor().anchor(), 3);
    EXPECT_EQ(m.textCursor().position(), 5);
    EXPECT_EQ(m.ColorEn(15), azul);
    EXPECT_EQ(m.ColorEn(18), rojo);
    EXPECT_EQ(m.document()->availableUndoSteps(), 1);   // the insertion only
}

TEST_F(Colores, LoEscritoEmpiezaNegro)
{
    TMemoExpresion m;
    m.setPlainText(QStringLiteral("\"P1\""));
    EXPECT_EQ(m.ColorEn(1), azul);
    QTextCursor c = m.textCursor();
    c.setPosition(3);
    m.setTextCursor(c);
    QTest::keyClick(&m, Qt::Key_X);
    ASSERT_EQ(m.toPlainText(), "\"P1x\"");
    EXPECT_EQ(m.ColorEn(1), azul);   // the string names no field now: it keeps its colours
    EXPECT_EQ(m.ColorEn(3), negro);
    EXPECT_EQ(m.document()->availableUndoSteps(), 1);
}

TEST_F(Colores, LaCajaNoPasaSuLimite)
{
    TMemoExpresion m;
    m.PonMaximo(10);
    m.setPlainText(QStringLiteral("123456789"));
    m.moveCursor(QTextCursor::End);
    QTest::keyClicks(&m, QStringLiteral("AB"));
    EXPECT_EQ(m.toPlainText(), "123456789A");
    QTest::keyClick(&m, Qt::Key_Return);
    EXPECT_EQ(m.toPlainText(), "123456789A");
    QTest::sendKeyEvent(QTest::Click, &m, Qt::Key_unknown, QStringLiteral("\U0001F600"), Qt::NoModifier);
    EXPECT_EQ(m.toPlainText(), "123456789A");

    // pasting: formatted text goes in as its plain text, and only when it fits
    QApplication::clipboard()->clear();
    m.setPlainText(QStringLiteral("P1="));
    m.moveCursor(QTextCursor::End);
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b style=\"color:red\">12</b>"));
    QApplication::clipboard()->setMimeData(mime);
    m.paste();
    EXPECT_EQ(m.toPlainText(), "P1=12");
    EXPECT_FALSE(m.toHtml().contains(QStringLiteral("font-weight:700")));
    EXPECT_FALSE(m.toHtml().contains(QStringLiteral("color:")));
    QApplication::clipboard()->setText(QStringLiteral("345678"));
    m.paste();
    EXPECT_EQ(m.toPlainText(), "P1=12");
    QApplication::clipboard()->setText(QStringLiteral("34567"));
    m.paste();
    EXPECT_EQ(m.toPlainText(), "P1=1234567");

    // a longer text handed in is shown whole: it may shrink, not grow
    m.setPlainText(QStringLiteral("123456789012"));
    m.moveCursor(QTextCursor::End);
    QTest::keyClick(&m, Qt::Key_A);
    EXPECT_EQ(m.toPlainText(), "123456789012");
    QTest::keyClick(&m, Qt::Key_Backspace);
    EXPECT_EQ(m.toPlainText(), "12345678901");
    m.selectAll();
    QTest::keyClick(&m, Qt::Key_A);   // replacing everything shrinks it
    EXPECT_EQ(m.toPlainText(), "a");
}

}   // namespace
