/*
 * Exercises the general helpers for dates, integer lists, texts, numbers, the clipboard and text
 * drawing, mostly from tables of input and expected result. Number and integer-list cases run once
 * with a comma and once with a point as the decimal mark, set by a TFormatoTemporal for each
 * round. The system separator test replaces a source shared by the process and resets it at the
 * end. Drawing is checked by painting into a QImage and looking for exact colours, so it needs a
 * running QGuiApplication, as the clipboard does.
 */
#include "common/Misc.h"

#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(Misc, FechaYHoraCorrectas)
{
    // The table covers the leap-year rule: 2000 is divisible by 400 and has a 29 February, 1900
    // only by 100 and has none. Day, month and year 0 are refused.
    struct { uint16_t d, m, a; bool ok; } fechas[] = {
        {29, 2, 2000, true}, {29, 2, 2024, true}, {28, 2, 2023, true}, {31, 12, 9999, true},
        {29, 2, 1900, false}, {29, 2, 2023, false}, {31, 4, 2023, false}, {1, 13, 2023, false},
        {0, 1, 2023, false}, {1, 0, 2023, false}, {1, 1, 0, false}, {32, 1, 2023, false},
    };
    for (const auto& f : fechas)
        EXPECT_EQ(TMisc::FechaCorrecta(f.d, f.m, f.a), f.ok) << f.d << "/" << f.m << "/" << f.a;
    EXPECT_TRUE(TMisc::HoraCorrecta(23, 59, 59));
    EXPECT_TRUE(TMisc::HoraCorrecta(0, 0, 0));
    // Each part is taken one past its end: hours stop at 23, minutes and seconds at 59, so neither
    // 24:00:00 nor a leap second is accepted.
    EXPECT_FALSE(TMisc::HoraCorrecta(24, 0, 0));
    EXPECT_FALSE(TMisc::HoraCorrecta(0, 60, 0));
    EXPECT_FALSE(TMisc::HoraCorrecta(0, 0, 60));
}

TEST(Misc, EsListaEnteros)
{
    // Semicolons and blanks separate, and an entry may carry a sign, quotes or a hexadecimal
    // prefix. An empty text is a valid list, but an empty entry is not, at the ends included.
    // Values must fit in 32 signed bits, so 2147483648 fails while -2147483648 passes.
    struct { const char* s; bool ok; } casos[] = {
        {"1;2;3", true}, {"", true}, {"1 2", true}, {"-5;+7;$1F;0x10", true}, {"\"12\";3", true},
        {"2147483647;-2147483648", true}, {"1;x", false}, {"1;", false}, {";1", false}, {"1;;2", false},
        {"2147483648", false}, {"1.5", false}, {"1,5", false}, {"1.000", false}, {"1,000", false}, {"$", false},
    };
    // Thousand and decimal marks of the regional format are no part of an integer.
    for (QChar cSep : {QLatin1Char(','), QLatin1Char('.')}) {
        TFormatoTemporal formato(cSep);
        for (const auto& c : casos) EXPECT_EQ(EsListaEnteros(QString::fromUtf8(c.s)), c.ok) << c.s << " sep " << cSep.toLatin1();
    }
}

TEST(Misc, TextosYListas)
{
    // Inserted text is not searched again: "&&" becomes "&&&&" and the replacing ends, and
    // "a____b" becomes "a__b" although that still holds the pattern. An empty pattern leaves the
    // text as it is.
    struct { const char* s; const char* de; const char* a; const char* r; } reemplazos[] = {
        {"a&b&c", "&", "&&", "a&&b&&c"}, {"&&", "&", "&&", "&&&&"}, {"a____b", "__", "_", "a__b"}, {"abc", "", "x", "abc"},
    };
    for (const auto& c : reemplazos) {
        QString s = QString::fromUtf8(c.s);
        ReemplazarTodo(s, QString::fromUtf8(c.de), QString::fromUtf8(c.a));
        EXPECT_EQ(s, QString::fromUtf8(c.r)) << c.s;
    }

    // The result is the offending character itself, or an empty text when there is none; ñ counts
    // as valid.
    EXPECT_EQ(BuscarCaracterNoValido(QStringLiteral("Estudio 2024")), QString());
    EXPECT_EQ(BuscarCaracterNoValido(QStringLiteral("Estudio!")), QStringLiteral("!"));
    EXPECT_EQ(BuscarCaracterNoValido(QString::fromUtf8("Año")), QString());
    EXPECT_EQ(BuscarCaracterNoValido(QString::fromUtf8("¡Hola")), QString::fromUtf8("¡"));
    EXPECT_EQ(BuscarCaracterNoValido(QStringLiteral("a~b")), QStringLiteral("~"));

    // A semicolon closes an entry, so the final one adds nothing: "a;;b;" gives three entries, ";"
    // a single empty one and an empty text none.
    EXPECT_EQ(DividirListaPuntoComa(QStringLiteral("a;;b;")), QStringList({"a", "", "b"}));
    EXPECT_EQ(DividirListaPuntoComa(QStringLiteral(";")), QStringList({""}));
    EXPECT_TRUE(DividirListaPuntoComa(QString()).isEmpty());
    // Two entries of 1500 characters show that long ones are not cut.
    const QString sLarga = QString(1500, QLatin1Char('x'));
    EXPECT_EQ(DividirListaPuntoComa(sLarga + QLatin1Char(';') + sLarga), QStringList({sLarga, sLarga}));

    // The enclosing quotes go, letters become lowercase, and blanks, hyphens and ñ turn into
    // underscores.
    EXPECT_EQ(NormalizarIdentificador(QStringLiteral("'Mi Tabla-2'")), QStringLiteral("mi_tabla_2"));
    EXPECT_EQ(NormalizarIdentificador(QString::fromUtf8("Año")), QStringLiteral("a_o"));

    QString s = QStringLiteral(" \t\r\nabc ");
    QuitarBlancosIniciales(s);
    EXPECT_EQ(s, QStringLiteral("abc "));
    // Positions count from 1 and 0 means not found. "bc" stands at 2 and 5, so a search from 3
    // gives 5 and one from 6 gives 0.
    EXPECT_EQ(PosDesde(QStringLiteral("abcabc"), QStringLiteral("bc"), 3), 5);
    EXPECT_EQ(PosDesde(QStringLiteral("abcabc"), QStringLiteral("bc"), 6), 0);
    EXPECT_EQ(RepetirTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(RepetirTexto(QStringLiteral("ab"), -1), QString());
    EXPECT_EQ(ContarDigitos(QStringLiteral("a1b22")), 3);
}

TEST(Misc, NumerosConAmbosSeparadores)
{
    for (QChar cSep : {QLatin1Char(','), QLatin1Char('.')}) {
        TFormatoTemporal formato(cSep);
        const QString sep(cSep);
        EXPECT_EQ(TMisc::LeerSepDec(), sep);
        // The first argument is the maximum of decimals, not a fixed count: trailing zeros
        // disappear, as in 3 and 0 below. There is no thousand mark, and infinity gives an empty
        // text.
        EXPECT_EQ(FormatearReal(2, 12.5), QStringLiteral("12") + sep + QStringLiteral("5"));
        EXPECT_EQ(FormatearReal(2, 3), QStringLiteral("3"));
        EXPECT_EQ(FormatearReal(2, 0.004), QStringLiteral("0"));
        EXPECT_EQ(FormatearReal(2, -1.256), QStringLiteral("-1") + sep + QStringLiteral("26"));
        EXPECT_EQ(FormatearReal(2, 1200), QStringLiteral("1200"));
        EXPECT_EQ(FormatearReal(2, qInf()), QString());

        // The # stands for the decimal mark of the round. Up to 15 significant digits are written:
        // 999999999999999 fits and stays plain, while 1e15 would need 16 and changes to exponent
        // form.
        struct { double x; const char* s; } generales[] = {
            {123.45, "123#45"}, {-0.0001, "-0#0001"}, {1e20, "1E20"}, {1.5e-7, "1#5E-7"}, {1e15, "1E15"},
            {999999999999999.0, "999999999999999"}, {1.0 / 3, "0#333333333333333"}, {qQNaN(), "NAN"}, {-qInf(), "-INF"},
        };
        for (const auto& g : generales)
            EXPECT_EQ(FormatoGeneralReal(g.x, cSep), QString::fromUtf8(g.s).replace(QLatin1Char('#'), cSep)) << g.s;

        // The sign is not counted and the zero before the mark is, so 0.5 has one integer digit.
        // 1e20 gives 4, the length of its text 1E20.
        struct { double x; int ent, dec; } digitos[] = {
            {123.45, 3, 2}, {0.5, 1, 1}, {-42, 2, 0}, {1e20, 4, 0}, {0.0001, 1, 4}, {1234567.125, 7, 3},
        };
        for (const auto& d : digitos) {
            EXPECT_EQ(TMisc::NumDigEnt(d.x), d.ent) << d.x;
            EXPECT_EQ(NumDigitosEnteros(d.x), d.ent) << d.x;
            EXPECT_EQ(NumDigitosDecimales(d.x), d.dec) << d.x;
        }
    }
    // The results agree with adding 0.5 and cutting toward zero: 2.5 becomes 3.0 and gives 3, -2.7
    // becomes -2.2 and gives -2.
    struct { double x; int r; } redondeos[] = {{2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.7, -2}, {0, 0}, {7, 7}};
    for (const auto& r : redondeos) EXPECT_EQ(RedondearEntero(r.x), r.r) << r.x;
}

TEST(Misc, SeparadorDecimalSistemaAvisaDelCambio)
{
    // The last separator seen outlives a call, so the test starts from a clean state; the first
    // reading then only sets the value to compare with and shows no message.
    ReiniciarEstadoMisc();
    QString sSistema = QStringLiteral(",");
    // The source captures sSistema by reference, so assigning to the variable below acts as a
    // change in the system settings.
    EstablecerFuenteSeparadorSistema([&] { return sSistema; });
    TRegistroMensajes registro;
    EXPECT_EQ(SeparadorDecimalSistema(), QStringLiteral(","));
    EXPECT_EQ(SeparadorDecimalSistema(), QStringLiteral(","));
    EXPECT_TRUE(registro.mensajes.isEmpty());
    sSistema = QStringLiteral(".");
    EXPECT_EQ(SeparadorDecimalSistema(), QStringLiteral("."));
    ASSERT_EQ(registro.mensajes.size(), 1);
    EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgInfo));
    EXPECT_EQ(registro.mensajes[0].sCaption, QStringLiteral("Adecuar"));
    EXPECT_EQ(registro.mensajes[0].sTexto, QString::fromUtf8("Se ha cambiado la configuración del sistema.\r"
                                                             "Debería adecuar los valores a la nueva información."));
    sSistema.clear();   // a missing value reads as ","
    EXPECT_EQ(SeparadorDecimalSistema(), QStringLiteral(","));
    // The source refers to a local variable and must be removed before the test returns.
    EstablecerFuenteSeparadorSistema({});
    ReiniciarEstadoMisc();
}

TEST(Misc, LeerTextoPort)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("uno\r\ndos"));
    EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("uno\r\ndos"));
    // Lines ended by LF alone read as rows; beside CR LF, LF stays inside a cell.
    QGuiApplication::clipboard()->setText(QStringLiteral("uno\ndos\tdos b\n"));
    EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("uno\r\ndos\tdos b\r\n"));
    QGuiApplication::clipboard()->setText(QStringLiteral("uno\nsigue\r\ndos"));
    EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("uno\nsigue\r\ndos"));
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(TMisc::LeerTextoPort(), QString());
}

namespace {
// Columns of the image (inside the rows of rect) that hold a pixel of the colour.
QList<int> columnasConColor(const QImage& img, const QRect& rect, QRgb color)
{
    // Columns are scanned from left to right and each is added once, at its first hit, so first()
    // and last() are the edges of what was drawn. The mask leaves the alpha byte out of the
    // comparison.
    QList<int> l;
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if ((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                l.append(x);
                break;
            }
    return l;
}
}

TEST(Misc, TextoRectAlineaRellenaYMuestraAmpersand)
{
    QImage img(300, 40, QImage::Format_RGB32);
    const QRect rect(0, 0, 300, 40);
    auto pintar = [&](const QString& s, TTipoJusTex tjt, bool fDes, QRect r) {
        // Blue is used neither by the pen nor by the brush, so a pixel still blue was not painted.
        img.fill(Qt::blue);
        QPainter p(&img);
        QFont fuente(QStringLiteral("Sans"), 10);
        // Smoothed letters would have blended edge colours, and the search for an exact colour
        // would miss them.
        fuente.setStyleStrategy(QFont::NoAntialias);
        p.setFont(fuente);
        p.setPen(Qt::black);
        p.setBrush(QColor(Qt::yellow));
        TMisc::TextoRect(s, p, r, tjt, fDes);
    };
    pintar(QStringLiteral("Texto"), tjtDer, false, rect);
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, QColor(Qt::yellow).rgb() & 0xFFFFFF);   // cell filled with the brush
    QList<int> tinta = columnasConColor(img, rect, qRgb(0, 0, 0));
    ASSERT_FALSE(tinta.isEmpty());
    EXPECT_GT(tinta.first(), 200);   // right-aligned
    // The image ends at column 299, so at least two columns stay free at the right edge.
    EXPECT_LE(tinta.last(), 297);

    pintar(QStringLiteral("Texto"), tjtCen, false, rect);
    tinta = columnasConColor(img, rect, qRgb(0, 0, 0));
    ASSERT_FALSE(tinta.isEmpty());
    EXPECT_NEAR((tinta.first() + tinta.last()) / 2, 150, 4);

    // Wider than the cell: falls back to the left edge.
    const QString sLargo = RepetirTexto(QStringLiteral("W"), 40);
    const QRect estrecha(0, 0, 60, 40);
    pintar(sLargo, tjtDer, false, estrecha);
    tinta = columnasConColor(img, estrecha, qRgb(0, 0, 0));
    ASSERT_FALSE(tinta.isEmpty());
    // Right alignment was asked for, yet the ink has to begin at the left edge, so the start of
    // the text remains visible.
    EXPECT_LE(tinta.first(), 4);
    EXPECT_EQ(img.pixel(100, 20) & 0xFFFFFF, QColor(Qt::blue).rgb() & 0xFFFFFF);   // nothing drawn outside the cell

    // A lone ampersand is shown, not taken as a mnemonic mark.
    pintar(QStringLiteral("&"), tjtIzq, false, rect);
    EXPECT_FALSE(columnasConColor(img, rect, qRgb(0, 0, 0)).isEmpty());

    // Disabled look: grey text over a white shadow.
    pintar(QStringLiteral("Texto"), tjtIzq, true, rect);
    EXPECT_FALSE(columnasConColor(img, rect, qRgb(128, 128, 128)).isEmpty());
    EXPECT_FALSE(columnasConColor(img, rect, qRgb(255, 255, 255)).isEmpty());
    // No black pixel may remain: the disabled look replaces the colour of the pen.
    EXPECT_TRUE(columnasConColor(img, rect, qRgb(0, 0, 0)).isEmpty());
}

TEST(Misc, AnchoTextoTomaLaLineaMasAncha)
{
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    // Widths depend on the font at hand, so they are only compared with each other.
    const int nCorta = TMisc::AnchoTexto(QStringLiteral("ab"), p);
    const int nLarga = TMisc::AnchoTexto(QStringLiteral("abcdef"), p);
    EXPECT_GT(nLarga, nCorta);
    // A CR separates lines, and the middle one decides the width, not the sum or the last line.
    EXPECT_EQ(TMisc::AnchoTexto(QStringLiteral("ab\rabcdef\rabc"), p), nLarga);
}
