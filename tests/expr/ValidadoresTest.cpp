// Answer validators by field type and limits, code lookup by value and the
// code texts of a recorded answer.
#include "EstudioEvaluador.h"
#include "editing/Validadores.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

namespace {

class Validadores : public TEstudioEvaluador {};

struct TCasoRespuesta {
    TTipoVar tipo;
    int nLon1, nLon2;
    const char* sResp;
    bool fValida;
};

void CompruebaRespuestas(const std::vector<TCasoRespuesta>& casos)
{
    for (const TCasoRespuesta& c : casos) {
        ReiniciarEstadoEdicion();
        NuevoEstudio("prueba");
        const int n = NuevaVariable("V", c.tipo, true);
        DameVariable(n)->nLon1 = c.nLon1;
        DameVariable(n)->nLon2 = c.nLon2;
        EXPECT_EQ(ValidaRespuestaVar(c.sResp, n), c.fValida) << int(c.tipo) << " '" << c.sResp << "'";
    }
}

TEST_F(Validadores, RespuestaPorTipoDeCampo)
{
    CompruebaRespuestas({
        {tvCatNom, 5, 0, "3", true},
        {tvCatNom, 5, 0, "-3", false},
        {tvCatNom, 5, 0, "3,5", false},
        {tvCatNom, 5, 0, " 3", true},      // leading blanks are skipped
        {tvCatNom, 5, 0, "\t3", true},
        {tvCatNom, 5, 0, "3 ", false},     // trailing ones are not
        {tvCatNom, 5, 0, "x", false},
        {tvMul, 5, 0, "1;4;7", true},
        {tvMul, 5, 0, "1;4;", true},
        {tvMul, 5, 0, "1;-4", false},
        {tvMul, 5, 0, "1;;4", false},
        {tvMul, 5, 0, "1,5", false},
        {tvNumMet, 2, 1, "12,5", true},
        {tvNumMet, 2, 1, "123", false},    // three integer digits
        {tvNumMet, 2, 1, "1,25", false},   // two decimals
        {tvNumMet, 2, 1, "-4", true},
        {tvNumMet, 2, 1, "1,", false},
        {tvNumOrd, 2, 1, "-4", false},
        {tvNumOrd, 2, 1, "2,5", true},
        {tvExpAri, 3, 0, "999", true},
        {tvAlea, 3, 0, "1000", false},
        {tvAlf, 5, 0, "lo que sea ;\"", true},
        {tvFec, 5, 0, "1/2/49", true},
        {tvFec, 5, 0, "31/4/2020", false},
        {tvFec, 5, 0, "1/2/2020 ", false},
        {tvHor, 5, 0, "7:5", true},
        {tvHor, 5, 0, "24:00", false},
        {tvHor, 5, 0, "7:", false},
        {tvBoolean, 5, 0, "1", false},
        {tvImagen, 5, 0, "a", false},
        {tvVir, 5, 0, "1", false},
        {tvFecHor, 5, 0, "1/2/2020", false},
        {tvNoDef, 5, 0, "1", false},
    });
}

TEST_F(Validadores, LasMarcasEspecialesValenSiempre)
{
    for (TTipoVar t : {tvNoDef, tvCatNom, tvMul, tvNumMet, tvFec, tvHor, tvBoolean, tvImagen, tvSonido})
        for (const char* s : {"", "&", "-", "+"}) {
            const int n = NuevaVariable(QStringLiteral("V%1").arg(int(t)), t, true);
            EXPECT_TRUE(ValidaRespuestaVar(s, n)) << int(t) << " '" << s << "'";
            EXPECT_TRUE(ValidaRespuestaTipo(s, t)) << int(t) << " '" << s << "'";
        }
    EXPECT_FALSE(ValidaRespuestaVar("1", 99));   // no such field
    EXPECT_FALSE(ValidaRespuestaVar("1", -1));
}

TEST_F(Validadores, SeparadorDecimalDelSistema)
{
    const int n = Campo("N", tvNumMet, 3, 2);
    for (QChar cSep : {QLatin1Char(','), QLatin1Char('.')}) {
        TFormatoTemporal f(cSep);
        const QString sOtro = cSep == u',' ? "." : ",";
        EXPECT_TRUE(ValidaRespuestaVar(QStringLiteral("12") + cSep + "25", n)) << cSep.toLatin1();
        EXPECT_FALSE(ValidaRespuestaVar("12" + sOtro + "25", n)) << cSep.toLatin1();
        EXPECT_FALSE(ValidaRespuestaVar(QStringLiteral("1") + cSep + "255", n)) << cSep.toLatin1();
        EXPECT_TRUE(ValidaRespuestaTipo(QStringLiteral("1") + cSep + "255", tvNumMet)) << cSep.toLatin1();
        EXPECT_EQ(DameValorReal(QStringLiteral("2") + cSep + "5x"), 2.5);
    }
}

TEST_F(Validadores, RespuestaPorOrdinalDeTipo)
{
    struct Caso {
        int nTipo;
        const char* sResp;
        bool fValida;
    };
    const Caso casos[] = {
        {1, "3", true},   {1, "-3", false},     {4, "3", true},       {4, "2,5", false},
        {2, "1;2", true}, {2, "1;-2", false},   {3, "-2,5", true},    {3, "123456,789", true},
        {5, "abc", true}, {6, "29/2/2024", true}, {6, "29/2/2023", false}, {7, "23:59:59", true},
        {7, "12:60", false}, {0, "1", false},   {8, "1", false},      {14, "1", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValidaRespuestaTipo(c.sResp, c.nTipo), c.fValida) << c.nTipo << " " << c.sResp;
}

TEST_F(Validadores, LimiteDeValoresMultiples)
{
    QStringList sl;
    for (int k = 0; k < 1025; ++k) sl.append(QString::number(k));
    EXPECT_TRUE(EsRespuestaMultiple(sl.join(';')));
    sl.append("7");
    EXPECT_FALSE(EsRespuestaMultiple(sl.join(';')));
}

TEST_F(Validadores, ComillasYValorReal)
{
    EXPECT_TRUE(EsCadenaEntreComillas("\"ab\" y mas"));
    EXPECT_FALSE(EsCadenaEntreComillas("\"\""));
    EXPECT_FALSE(EsCadenaEntreComillas("ab"));
    EXPECT_EQ(DameValorReal("x1"), 0);
    EXPECT_EQ(DameValorReal("-3;4"), -3);
}

TEST_F(Validadores, BusquedaDeCodigosNumericos)
{
    const int n = Campo("P", tvCatNom);
    Codigo(n, "Uno a tres", "1_3");
    Codigo(n, "Dos", "2");
    Codigo(n, "Letra", "x;2");      // its first item is no value: never found
    Codigo(n, "Uno", "1;x;2");      // only the items before the bad one count
    Codigo(n, "Nueve o mas", "9_");
    Codigo(n, "Reales", "4,5_5,5");
    struct Caso {
        const char* sResp;
        int nDesde;
        int nCodigo;
    };
    const Caso casos[] = {
        {"2", 0, 0}, {"2", 1, 1}, {"2", 2, -1}, {"1", 1, 3}, {"100", 0, 4}, {"8", 0, -1},
        {"5", 0, 5}, {"5,6", 0, -1}, {"", 0, -1}, {"&", 0, -1}, {"-", 0, -1}, {"+", 0, -1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BuscaCodigoNumerico(n, c.nDesde, c.sResp), c.nCodigo) << c.sResp << " " << c.nDesde;
        EXPECT_EQ(BuscaCodigoValor(n, c.nDesde, c.sResp), c.nCodigo) << c.sResp << " " << c.nDesde;
    }
    QList<TIntervalo> a;
    int nNum = -1;
    DameIntervalosReales(n, 2, a, nNum);
    EXPECT_EQ(nNum, 0);
    DameIntervalosReales(n, 4, a, nNum);
    ASSERT_EQ(nNum, 1);
    EXPECT_EQ(a[0], (TIntervalo{9, 1e300}));
    DameIntervalosReales(n, 99, a, nNum);
    EXPECT_EQ(nNum, 0);
}

TEST_F(Validadores, BusquedaDeCodigosDeTextoFechaYHora)
{
    const int t = Campo("T", tvAlf, 1024);
    Codigo(t, "A a C", "\"A\"_\"C\"");
    Codigo(t, "Zeta", "\"Z\"");
    for (const char* s : {"A", "B", "BZ", "C"}) EXPECT_EQ(BuscaCodigoValor(t, 0, s), 0) << s;
    EXPECT_EQ(BuscaCodigoValor(t, 0, "C1"), -1);   // sorts after C
    EXPECT_EQ(BuscaCodigoValor(t, 0, "a"), -1);    // ordinal order: lower case after Z
    EXPECT_EQ(BuscaCodigoValor(t, 0, "Z"), 1);

    const int f = Campo("F", tvFec);
    Codigo(f, "Antes de 2000", "_31/12/1999");
    Codigo(f, "Año 2000", "1/1/2000_31/12/2000");
    EXPECT_EQ(BuscaCodigoValor(f, 0, "05/06/1980"), 0);
    EXPECT_EQ(BuscaCodigoValor(f, 0, "5/6/2000"), 1);
    EXPECT_EQ(BuscaCodigoValor(f, 0, "01/01/2001"), -1);
    EXPECT_EQ(BuscaCodigoValor(f, 0, "no es fecha"), -1);

    const int h = Campo("H", tvHor);
    Codigo(h, "Noche", "22:00_02:00");   // stored as read: holds no time
    Codigo(h, "Mañana", "8_12:30");
    EXPECT_EQ(BuscaCodigoValor(h, 0, "09:15"), 1);
    EXPECT_EQ(BuscaCodigoValor(h, 0, "12:30:00"), 1);
    EXPECT_EQ(BuscaCodigoValor(h, 0, "23:00"), -1);
    EXPECT_EQ(BuscaCodigoValor(h, 0, "25:00"), -1);

    for (TTipoVar tipo : {tvNoDef, tvVir, tvFecHor, tvImagen, tvBoolean}) {
        const int v = NuevaVariable(QStringLiteral("X%1").arg(int(tipo)), tipo, true);
        Codigo(v, "Uno", "1");
        EXPECT_EQ(BuscaCodigoValor(v, 0, "1"), -1) << int(tipo);
    }
}

TEST_F(Validadores, TextoDeUnaRespuestaRegistrada)
{
    const int p = Campo("P", tvCatNom);
    Codigo(p, "Uno a tres", "1_3");
    Codigo(p, "Do^s", "2");
    const int m = Campo("M", tvMul);
    Codigo(m, "Uno", "1");
    Codigo(m, "Dos", "2");
    Codigo(m, "Uno o dos", "1_2");
    const int s = Campo("S", tvCatNom);   // no codes
    struct Caso {
        int nVar;
        const char* sResp;
        bool fMantener;
        const char* sTexto;
    };
    const Caso casos[] = {
        {p, "2", false, "Uno a tres;Dos"},   // every code holding it, "^" removed
        {p, "1", false, "Uno a tres"},
        {p, "7", false, ""},
        {p, "7", true, "7"},
        {p, "&", true, ""},
        {p, "-", true, ""},
        {m, "1;2", false, "Uno;Uno o dos;Dos;Uno o dos"},
        {m, "2;;1", false, "Dos;Uno o dos"},   // stops at the first empty piece
        {s, "4", true, "4"},
        {s, "4", false, ""},
        {99, "4", true, "4"},
    };
    for (const Caso& c : casos) {
        QString sResul = "previo";
        DameTextoValorVar(c.nVar, c.sResp, sResul, c.fMantener);
        EXPECT_EQ(sResul, QString::fromUtf8(c.sTexto)) << c.nVar << " " << c.sResp;
    }
}

}   // namespace
