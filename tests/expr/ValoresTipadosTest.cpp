#include "expr/ValoresTipados.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using L = TLectorValores;

// In the texts of the tables "D" stands for the decimal separator in force and
// "O" for the other one, so each table runs under "," and under ".".
QString ConSeparador(const char* sPatron, QChar cDec)
{
    QString s = QString::fromUtf8(sPatron);
    const QChar cOtro = cDec == u',' ? u'.' : u',';
    s.replace(u'D', cDec);
    s.replace(u'O', cOtro);
    return s;
}

const QChar aSeparadores[] = {u',', u'.'};

TDateTime F(int a, int m, int d)
{
    TDateTime dt = 0;
    EXPECT_TRUE(CodificaFechaValida(a, m, d, dt));
    return dt;
}

TDateTime H(int h, int m, int s = 0)
{
    TDateTime dt = 0;
    EXPECT_TRUE(CodificaHoraValida(h, m, s, dt));
    return dt;
}

}   // namespace

TEST(ValoresTipados, OpenBoundsAreTheFirstAndLastDatesAndTimes)
{
    EXPECT_EQ(F(1, 1, 1), dtFechaMinima);
    EXPECT_EQ(F(3000, 12, 31), dtFechaMaxima);
    EXPECT_EQ(dtHoraMinima, 0.0);
    EXPECT_GT(dtHoraMaxima, H(23, 59, 59));
    EXPECT_LT(dtHoraMaxima, 1.0);
}

TEST(ValoresTipados, NumerosUnderBothDecimalSeparators)
{
    struct Caso {
        const char* sTexto;
        bool fOk;
        double dValor;
        int nPosFin;   // position after the call (1 when refused)
    };
    const Caso casos[] = {
        {"12", true, 12, 3},
        {"007", true, 7, 4},
        {"-0D5", true, -0.5, 5},
        {"3D14x", true, 3.14, 5},
        {"0D1", true, 0.1, 4},
        {"1O5", true, 1, 2},     // the other separator is not a decimal mark
        {"3D", false, 0, 1},     // a separator needs a digit after it
        {"3Dx", false, 0, 1},
        {"D5", false, 0, 1},
        {"-", false, 0, 1},
        {"--5", false, 0, 1},
        {"", false, 0, 1},
        {"x1", false, 0, 1},
    };
    for (QChar cDec : aSeparadores) {
        TFormatoTemporal formato(cDec);
        for (const Caso& c : casos) {
            const QString s = ConSeparador(c.sTexto, cDec);
            SCOPED_TRACE(s.toStdString());
            int nPos = 1;
            double d = 99;
            ASSERT_EQ(L::NumReal(s, nPos, d), c.fOk);
            EXPECT_EQ(nPos, c.nPosFin);
            EXPECT_EQ(d, c.fOk ? c.dValor : 99);
        }
    }
    TFormatoTemporal coma(u',');
    int nPos = 1;
    double d = 0;
    EXPECT_TRUE(L::NumEntero(QStringLiteral("-42,5"), nPos, d));
    EXPECT_EQ(d, -42);
    EXPECT_EQ(nPos, 4);
    nPos = 1;
    EXPECT_TRUE(L::NumNatural(QStringLiteral("12345678901234567890"), nPos, d));   // no digit limit
    EXPECT_DOUBLE_EQ(d, 12345678901234567890.0);
    nPos = 1;
    EXPECT_FALSE(L::NumNatural(QStringLiteral("-1"), nPos, d));
    EXPECT_FALSE(L::Digito(QStringLiteral("a"), nPos, d));
    EXPECT_EQ(d, -1);
}

TEST(ValoresTipados, ReadingStartsAtThePositionGiven)
{
    TFormatoTemporal coma(u',');
    int nPos = 4;
    double d = 0;
    EXPECT_TRUE(L::NumReal(QStringLiteral("ab;2,5;"), nPos, d));
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(nPos, 7);
    for (int nFuera : {0, -3, 9, 100}) {
        int n = nFuera;
        EXPECT_FALSE(L::NumReal(QStringLiteral("ab;2,5;"), n, d)) << nFuera;
        EXPECT_FALSE(L::Car(QStringLiteral("ab"), n, QChar()));
        EXPECT_EQ(n, nFuera);
    }
}

TEST(ValoresTipados, CaracteresYCadenas)
{
    int nPos = 1;
    EXPECT_TRUE(L::Cad(QStringLiteral("abc"), nPos, QString()));   // empty: nothing read
    EXPECT_EQ(nPos, 1);
    EXPECT_FALSE(L::Cad(QStringLiteral("abc"), nPos, QStringLiteral("abd")));
    EXPECT_TRUE(L::Cad(QStringLiteral("abc"), nPos, QStringLiteral("ab")));
    EXPECT_EQ(nPos, 3);

    struct Caso {
        const char* sTexto;
        bool fOk;
        const char* sValor;
        int nPosFin;
    };
    const Caso casos[] = {
        {"\"abc\"", true, "abc", 6},
        {"\"a b\";x", true, "a b", 6},
        {"\"ñ\"", true, "ñ", 4},
        {"\"\"", false, "", 1},   // a quoted string holds at least one character
        {"\"abc", false, "", 1},
        {"abc", false, "", 1},
        {"", false, "", 1},
    };
    for (const Caso& c : casos) {
        const QString s = QString::fromUtf8(c.sTexto);
        SCOPED_TRACE(c.sTexto);
        int n = 1;
        QString sRes = QStringLiteral("sin tocar");
        ASSERT_EQ(L::CadCar(s, n, sRes), c.fOk);
        EXPECT_EQ(n, c.nPosFin);
        EXPECT_EQ(sRes, c.fOk ? QString::fromUtf8(c.sValor) : QStringLiteral("sin tocar"));
    }

    for (const char* s : {"(", "[", "{"}) {
        int n = 1;
        EXPECT_TRUE(L::AbrirPar(QString::fromLatin1(s), n)) << s;
        EXPECT_FALSE(L::CerrarPar(QString::fromLatin1(s), n)) << s;
    }
    for (const char* s : {")", "]", "}"}) {
        int n = 1;
        EXPECT_TRUE(L::CerrarPar(QString::fromLatin1(s), n)) << s;
    }
}

TEST(ValoresTipados, FechasAndTheWholeTextRule)
{
    struct Caso {
        const char* sTexto;
        bool fOk;
        int a, m, d;
    };
    const Caso casos[] = {
        {"1/2/49", true, 2049, 2, 1},
        {"1/2/50", true, 1950, 2, 1},
        {"1/2/99", true, 1999, 2, 1},
        {"1/1/0", true, 2000, 1, 1},
        {"01/02/100", true, 100, 2, 1},
        {"31/12/2023", true, 2023, 12, 31},
        {"29/2/2024", true, 2024, 2, 29},
        {"29/2/2000", true, 2000, 2, 29},
        {"29/2/1900", false, 0, 0, 0},
        {"31/4/2020", false, 0, 0, 0},
        {"0/1/2020", false, 0, 0, 0},
        {"1/13/2020", false, 0, 0, 0},
        {"1/0/2020", false, 0, 0, 0},
        {"65537/1/2020", false, 0, 0, 0},   // never wraps round to day 1
        {"1/1/10000", false, 0, 0, 0},
        {"1/2/49 ", false, 0, 0, 0},        // the whole text must be read
        {" 1/2/49", false, 0, 0, 0},
        {"1/2/", false, 0, 0, 0},
        {"1/2", false, 0, 0, 0},
        {"1-2-2020", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        TDateTime dt = -5;
        ASSERT_EQ(EsFechaValida(QString::fromLatin1(c.sTexto), dt), c.fOk);
        EXPECT_EQ(dt, c.fOk ? F(c.a, c.m, c.d) : -5);
    }
    // Fecha itself stops after the year.
    int nPos = 1;
    TDateTime dt = 0;
    EXPECT_TRUE(L::Fecha(QStringLiteral("1/2/2020_x"), nPos, dt));
    EXPECT_EQ(nPos, 9);
}

TEST(ValoresTipados, Horas)
{
    struct Caso {
        const char* sTexto;
        bool fOk;
        int h, m, s;
    };
    const Caso casos[] = {
        {"7", true, 7, 0, 0},
        {"7:5", true, 7, 5, 0},
        {"07:05:09", true, 7, 5, 9},
        {"0", true, 0, 0, 0},
        {"23:59:59", true, 23, 59, 59},
        {"24:00", false, 0, 0, 0},
        {"12:60", false, 0, 0, 0},
        {"12:00:60", false, 0, 0, 0},
        {"7:", false, 0, 0, 0},
        {"7:5:", false, 0, 0, 0},
        {"7:5 ", false, 0, 0, 0},
        {":5", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        TDateTime dt = -5;
        ASSERT_EQ(EsHoraValida(QString::fromLatin1(c.sTexto), dt), c.fOk);
        EXPECT_EQ(dt, c.fOk ? H(c.h, c.m, c.s) : -5);
    }
}

TEST(ValoresTipados, NumericIntervalsUnderBothDecimalSeparators)
{
    enum Lector { Entero, Real, EnteroLim, EnteroLimNeg, RealLim };
    struct Caso {
        Lector nLector;
        const char* sTexto;
        bool fOk;
        double dInf, dSup;
        int nPosFin;
    };
    const double Min = dValorMinimo;
    const double Max = dValorMaximo;
    const Caso casos[] = {
        {Entero, "5", true, 5, 5, 2},
        {Entero, "3_7", true, 3, 7, 4},
        {Entero, "3_3", true, 3, 3, 4},
        {Entero, "-5_-3", true, -5, -3, 6},
        {Entero, "5_", true, 5, Max, 3},
        {Entero, "5_x", true, 5, Max, 3},    // open, the position stays after "_"
        {Entero, "_7", true, Min, 7, 3},
        {Entero, "5_3", false, 0, 0, 1},
        {Entero, "_", false, 0, 0, 1},
        {Entero, "_x", false, 0, 0, 1},
        {Entero, "1D5", true, 1, 1, 2},
        {Real, "1D5_2D5", true, 1.5, 2.5, 8},
        {Real, "-2D5_", true, -2.5, Max, 6},
        {Real, "_0D5", true, Min, 0.5, 5},
        {Real, "2D5_1D5", false, 0, 0, 1},
        {Real, "1D_2", false, 0, 0, 1},
        {EnteroLim, "1_5", true, 1, 5, 4},
        {EnteroLim, "4", true, 4, 4, 2},
        {EnteroLim, "5_", false, 0, 0, 1},
        {EnteroLim, "_5", false, 0, 0, 1},
        {EnteroLim, "5_3", false, 0, 0, 1},
        {EnteroLim, "-1_5", false, 0, 0, 1},
        {EnteroLim, "-3", false, 0, 0, 1},
        {EnteroLimNeg, "-1_5", true, -1, 5, 5},
        {EnteroLimNeg, "-3", true, -3, -3, 3},
        {EnteroLimNeg, "5_", false, 0, 0, 1},
        {RealLim, "0D5_9D75", true, 0.5, 9.75, 9},
        {RealLim, "1D5_", false, 0, 0, 1},
        {RealLim, "_1D5", false, 0, 0, 1},
        {RealLim, "2_1", false, 0, 0, 1},
    };
    for (QChar cDec : aSeparadores) {
        TFormatoTemporal formato(cDec);
        for (const Caso& c : casos) {
            const QString s = ConSeparador(c.sTexto, cDec);
            SCOPED_TRACE(QString(QString::number(c.nLector) + u' ' + s).toStdString());
            int nPos = 1;
            double a = 99;
            double b = 99;
            bool fOk = false;
            switch (c.nLector) {
            case Entero: fOk = L::IntervalEntero(s, nPos, a, b); break;
            case Real: fOk = L::IntervalReal(s, nPos, a, b); break;
            case EnteroLim: fOk = L::IntervalEnteroConLimites(s, nPos, a, b, false); break;
            case EnteroLimNeg: fOk = L::IntervalEnteroConLimites(s, nPos, a, b, true); break;
            case RealLim: fOk = L::IntervalRealConLimites(s, nPos, a, b); break;
            }
            ASSERT_EQ(fOk, c.fOk);
            EXPECT_EQ(nPos, c.nPosFin);
            EXPECT_EQ(a, c.fOk ? c.dInf : 99);
            EXPECT_EQ(b, c.fOk ? c.dSup : 99);
        }
    }
}

TEST(ValoresTipados, DateTimeAndStringIntervals)
{
    const TDateTime d1 = F(2020, 1, 1);
    const TDateTime d2 = F(2020, 1, 2);
    struct CasoFH {
        bool fHora;
        const char* sTexto;
        bool fOk;
        double dInf, dSup;
    };
    const CasoFH casos[] = {
        {false, "1/1/2020_2/1/2020", true, d1, d2},
        {false, "1/1/2020_", true, d1, dtFechaMaxima},
        {false, "_2/1/2020", true, dtFechaMinima, d2},
        {false, "2/1/2020_1/1/2020", false, 0, 0},
        {false, "1/1/2020_31/2/2020", true, d1, dtFechaMaxima},   // a bad high bound leaves it open
        {false, "1/1/3001_", true, F(3001, 1, 1), dtFechaMaxima},  // open: no order rule
        {true, "22:00_02:00", true, H(22, 0), H(2, 0)},            // may run past midnight
        {true, "8_", true, H(8, 0), dtHoraMaxima},
        {true, "_8:30", true, dtHoraMinima, H(8, 30)},
        {true, "7:_8", false, 0, 0},
    };
    for (const CasoFH& c : casos) {
        SCOPED_TRACE(c.sTexto);
        int nPos = 1;
        double a = 99;
        double b = 99;
        const QString s = QString::fromLatin1(c.sTexto);
        ASSERT_EQ(c.fHora ? L::IntervalHora(s, nPos, a, b) : L::IntervalFecha(s, nPos, a, b), c.fOk);
        if (c.fOk) {
            EXPECT_EQ(a, c.dInf);
            EXPECT_EQ(b, c.dSup);
        }
    }

    struct CasoCad {
        const char* sTexto;
        bool fOk;
        QString sInf, sSup;
    };
    const CasoCad cadenas[] = {
        {"\"a\"", true, "a", "a"},
        {"\"a\"_\"b\"", true, "a", "b"},
        {"\"Z\"_\"a\"", true, "Z", "a"},       // ordinal order of the codes
        {"\"a\"_\"Z\"", false, {}, {}},
        {"\"abc\"_", true, "abc", CadenaMaxima()},
        {"\"\xff\xff\"_", true, QString(2, QChar(0xFF)), CadenaMaxima()},
        {"_\"abc\"", true, QString(), "abc"},
        {"_", false, {}, {}},
        {"\"\"_\"a\"", false, {}, {}},
    };
    for (const CasoCad& c : cadenas) {
        SCOPED_TRACE(c.sTexto);
        int nPos = 1;
        QString a = QStringLiteral("?");
        QString b = QStringLiteral("?");
        ASSERT_EQ(L::IntervalCadCar(QString::fromLatin1(c.sTexto), nPos, a, b), c.fOk);
        if (c.fOk) {
            EXPECT_EQ(a, c.sInf);
            EXPECT_EQ(b, c.sSup);
        }
    }
    EXPECT_EQ(CadenaMaxima(), QString(QChar(0xFF)));
}

TEST(ValoresTipados, ListsReadUpToCapacityAndStopAtTheFirstNonItem)
{
    for (QChar cDec : aSeparadores) {
        TFormatoTemporal formato(cDec);
        SCOPED_TRACE(QString(cDec).toStdString());
        QList<TIntervalo> aInt;

        int nPos = 1;
        int nNum = 255;
        ASSERT_TRUE(L::LisIntervalReales(ConSeparador("1D5;2_3;_0D5;7_", cDec), nPos, nNum, aInt));
        EXPECT_EQ(nNum, 4);
        EXPECT_EQ(aInt, (QList<TIntervalo>{{1.5, 1.5}, {2, 3}, {dValorMinimo, 0.5}, {7, dValorMaximo}}));
        EXPECT_EQ(nPos, 16);

        // The capacity ends the reading; a ";" after the last item read is consumed.
        nPos = 1;
        nNum = 2;
        ASSERT_TRUE(L::LisIntervalReales(QStringLiteral("1;2;3"), nPos, nNum, aInt));
        EXPECT_EQ(nNum, 2);
        EXPECT_EQ(aInt.size(), 2);
        EXPECT_EQ(nPos, 5);

        nPos = 1;
        nNum = 10;
        ASSERT_TRUE(L::LisIntervalReales(QStringLiteral("1;2;"), nPos, nNum, aInt));
        EXPECT_EQ(nNum, 2);
        EXPECT_EQ(nPos, 5);

        nPos = 1;
        nNum = 10;
        ASSERT_TRUE(L::LisIntervalReales(QStringLiteral("1;x"), nPos, nNum, aInt));
        EXPECT_EQ(nNum, 1);
        EXPECT_EQ(nPos, 3);

        for (const char* sNada : {"", "x", ";1"}) {
            nPos = 1;
            nNum = 10;
            EXPECT_FALSE(L::LisIntervalReales(QString::fromLatin1(sNada), nPos, nNum, aInt)) << sNada;
            EXPECT_EQ(nPos, 1);
            EXPECT_EQ(nNum, 0);
        }

        QList<double> aVal;
        nPos = 1;
        nNum = 10;
        ASSERT_TRUE(L::LisReales(ConSeparador("1D25;-3;4O5", cDec), nPos, nNum, aVal));
        EXPECT_EQ(aVal, (QList<double>{1.25, -3, 4}));
        EXPECT_EQ(nPos, 10);
        nPos = 1;
        nNum = 10;
        ASSERT_TRUE(L::LisEnteros(ConSeparador("1D25;-3", cDec), nPos, nNum, aVal));
        EXPECT_EQ(aVal, (QList<double>{1}));
        EXPECT_EQ(nPos, 2);
    }
}

TEST(ValoresTipados, EachListReaderUsesItsElementReader)
{
    TFormatoTemporal coma(u',');
    using FLista = bool (*)(const QString&, int&, int&, QList<TIntervalo>&);
    struct Caso {
        FLista fLista;
        const char* sTexto;
        QList<TIntervalo> aEsperado;
    };
    const Caso casos[] = {
        {L::LisIntervalEnteros, "1_3;5,5", {{1, 3}, {5, 5}}},
        {L::LisIntervalRealesConLimites, "1,5_3;4_", {{1.5, 3}}},
        {L::LisIntervalFechas, "1/1/20_;1/1/20", {{F(2020, 1, 1), dtFechaMaxima},
                                                  {F(2020, 1, 1), F(2020, 1, 1)}}},
        {L::LisIntervalHoras, "22_2;9", {{H(22, 0), H(2, 0)}, {H(9, 0), H(9, 0)}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        int nPos = 1;
        int nNum = 10;
        QList<TIntervalo> aInt;
        ASSERT_TRUE(c.fLista(QString::fromLatin1(c.sTexto), nPos, nNum, aInt));
        EXPECT_EQ(aInt, c.aEsperado);
    }

    int nPos = 1;
    int nNum = 10;
    QList<TIntervaloCad> aCad;
    ASSERT_TRUE(L::LisIntervalCadCar(QStringLiteral("\"a\";\"b\"_\"c\";_\"d\""), nPos, nNum, aCad));
    EXPECT_EQ(aCad, (QList<TIntervaloCad>{{"a", "a"}, {"b", "c"}, {QString(), "d"}}));
}

TEST(ValoresTipados, ClosedIntegerListMustReadEveryItem)
{
    struct Caso {
        const char* sTexto;
        bool fAdmitirNega;
        bool fOk;
        int nNum;
        int nPosFin;
    };
    const Caso casos[] = {
        {"1_5;7", false, true, 2, 6},
        {"1_5x", false, true, 1, 4},     // stops before the x
        {"1_5;x", false, false, 1, 1},   // one interval for two items
        {"1_5;7_", false, false, 1, 1},
        {"1_5;-2", false, false, 1, 1},
        {"1_5;-2", true, true, 2, 7},
        {"", false, false, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        int nPos = 1;
        int nNum = 255;
        QList<TIntervalo> aInt;
        ASSERT_EQ(L::LisIntervalEnterosConLimites(QString::fromLatin1(c.sTexto), nPos, c.fAdmitirNega, nNum, aInt),
                  c.fOk);
        EXPECT_EQ(nNum, c.nNum);
        EXPECT_EQ(nPos, c.nPosFin);
    }
}

TEST(ValoresTipados, LisEnterosLIKeepsFirstOccurrences)
{
    struct Caso {
        const char* sTexto;
        bool fOk;
        TIntegerList ilEsperada;
    };
    const Caso casos[] = {
        {"3;1;3", true, {3, 1}},
        {"", true, {}},
        {"-4;0;-4;7", true, {-4, 0, 7}},
        {"1;;2", false, {1}},    // an empty piece is not an integer
        {"1;2;", false, {1, 2}},
        {"1;x;2", false, {1}},
        {"1,5", false, {}},
        {"99999999999", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        TIntegerList il{42};   // replaced, not appended to
        EXPECT_EQ(L::LisEnterosLI(QString::fromLatin1(c.sTexto), il), c.fOk);
        EXPECT_EQ(il, c.ilEsperada);
    }
}
