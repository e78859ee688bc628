// The evaluator: checks of conditions and expressions, runs on the empty
// design-time record, the reuse of compiled code and compiled streams.
#include "EstudioEvaluador.h"
#include "expr/CallbacksDiseno.h"
#include "expr/TCompExpAri.h"
#include "expr/TEvaluador.h"
#include "model/TEstudioQue.h"

#include <cmath>

namespace {

using Evaluador = TEstudioConCampos;

TEST_F(Evaluador, CondicionValidaYVariablesLeidas)
{
    QStringList sl{"PREVIA"};
    EXPECT_TRUE(EsCondicionValidaListVar("p1=1 Y N1>2", sl));
    EXPECT_EQ(sl, QStringList({"PREVIA", "RESULT", "P1", "N1"}));

    const char* refusadas[] = {
        "N1+1",            // a number, not a condition
        "ZZ=1",            // no such field
        "P1=",             // does not compile
        "T1='a\"b'",       // compiles, but an odd number of double quotes
    };
    for (const char* s : refusadas) {
        QStringList l{"PREVIA"};
        EXPECT_FALSE(EsCondicionValidaListVar(s, l)) << s;
        EXPECT_EQ(l, QStringList{"PREVIA"}) << s;
    }
    QStringList l;
    EXPECT_TRUE(EsCondicionValidaListVar("T1='a\"\"b'", l));
}

TEST_F(Evaluador, CondicionesSobreElRegistroVacio)
{
    struct Caso {
        const char* sCond;
        bool fValida;
        bool fValor;
    };
    const Caso casos[] = {
        {"1=1", true, true},
        {"1=2", true, false},
        {"P1=3", true, false},        // a missing answer is not 3
        {"N1<3", true, true},         // missing compares below every number
        {"N1<-1000000", true, true},
        {"N1>3", true, false},
        {"N1+1>0", true, false},      // arithmetic on a missing value stays missing
        {"1/0>1000", true, true},     // division by zero: infinity
        {"N1+1", false, false},       // not a condition
        {"P1=", false, false},
        {"", false, false},
    };
    for (const Caso& c : casos) {
        bool f = !c.fValor;
        EXPECT_EQ(EvaluaCondicion(c.sCond, f), c.fValida) << c.sCond;
        EXPECT_EQ(f, c.fValor) << c.sCond;
    }
}

TEST_F(Evaluador, ExpresionesSobreElRegistroVacio)
{
    struct Caso {
        const char* sProg;
        bool fValida;
        double dValor;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Caso casos[] = {
        {"RESULT:=7/2;", true, 3.5},
        {"RESULT:=5/0;", true, inf},
        {"RESULT:=N1+1;", true, -1e300},
        {"RESULT:=SUMA(N1;1;2);", true, -1e300},     // strict statistics: a missing value spoils them
        {"RESULT:=XSUMA(N1;1;2);", true, 3},         // lenient ones skip it
        {"RESULT:=XMEDIA(N1;1;2);", true, 1.5},
        {"RESULT:=MEDIA(N1;N2);", true, -1e300},
        {"RESULT:=XMEDIA(N1;N2);", true, -1e300},    // nothing defined to average
        {"RESULT:=P1=1;", false, 0},                 // a condition is no expression
        {"RESULT:=N1+;", false, -1e300},             // does not compile: the value stays missing
    };
    for (const Caso& c : casos) {
        double d = 12345;
        EXPECT_EQ(EvaluaExpAri(c.sProg, d), c.fValida) << c.sProg;
        EXPECT_EQ(d, c.dValor) << c.sProg;
    }
}

// The record's activation lives in the study's ListaAct; it is written only
// while the recording counter is above 0.
TEST_F(Evaluador, ActivacionDelRegistroEnListaAct)
{
    TIntegerList& l = DameEstudio()->ListaAct;
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(EstadoCallbacks().ContadorGrabacion, 0);
    for (int n : {1, 0, 2}) l.Add(n);
    const std::pair<int, bool> lecturas[] = {{0, true}, {1, false}, {2, false}, {3, true}, {-1, true}};
    for (auto [nReg, fActivo] : lecturas) EXPECT_EQ(DameDatoActivo(nReg), fActivo) << nReg;

    GuardaDatoActivo(1, true);
    EXPECT_EQ(l.GetItems(1), 0);
    EstadoCallbacks().ContadorGrabacion = 1;
    GuardaDatoActivo(1, true);
    GuardaDatoActivo(0, false);
    GuardaDatoActivo(7, false);   // no such entry
    EXPECT_EQ(l.GetItems(0), 0);
    EXPECT_EQ(l.GetItems(1), 1);
    EXPECT_EQ(l.Count(), 3);

    NuevoEstudio(QStringLiteral("otro"));
    EXPECT_EQ(EstadoCallbacks().ContadorGrabacion, 0);
    EXPECT_EQ(DameEstudio()->ListaAct.Count(), 0);
}

TEST_F(Evaluador, ElMismoTextoNoSeVuelveACompilar)
{
    int nBusquedas = 0;
    gCompilador.BuscaIdentificador = [&nBusquedas](const QString& s, int& nNumero, int& nTipo) {
        ++nBusquedas;
        return BuscaIdentificador(s, nNumero, nTipo);
    };
    TEvaluador ev;
    double d = 0;
    ASSERT_TRUE(ev.OpeExpAri("RESULT:=N1+1;", d, 2));
    const int nTrasPrimera = nBusquedas;
    EXPECT_GT(nTrasPrimera, 0);
    ASSERT_TRUE(ev.OpeExpAri("RESULT:=N1+1;", d, 2));
    EXPECT_EQ(nBusquedas, nTrasPrimera);
    EXPECT_TRUE(ev.correcta);

    ASSERT_TRUE(ev.OpeExpAri("RESULT:=N2+1;", d, 2));   // another text compiles
    EXPECT_GT(nBusquedas, nTrasPrimera);

    // A text that does not compile is compiled again at every call, and
    // leaves the value alone.
    d = 7;
    EXPECT_FALSE(ev.OpeExpAri("RESULT:=ZZ+1;", d, 2));
    const int nTrasFallo = nBusquedas;
    EXPECT_FALSE(ev.OpeExpAri("RESULT:=ZZ+1;", d, 2));
    EXPECT_GT(nBusquedas, nTrasFallo);
    EXPECT_EQ(d, 7);
    EXPECT_FALSE(ev.correcta);
}

TEST_F(Evaluador, CondicionLogicaDelEvaluador)
{
    TEvaluador ev;
    bool f = false;
    EXPECT_TRUE(ev.OpeExpLog("N1<3", f, 2));
    EXPECT_TRUE(f);
    EXPECT_TRUE(ev.OpeExpLog("N1>3", f, 2));
    EXPECT_FALSE(f);
    EXPECT_EQ(ev.TipoResult(), tboolean);
}

TEST_F(Evaluador, LasComprobacionesNoSeConfundenEntreSi)
{
    // One evaluator asked both questions about one text answers each of them.
    TEvaluador ev;
    const QString sNumero = "RESULT:=N1+1;";
    const QString sCondicion = "RESULT:=N1=1;";
    EXPECT_FALSE(ev.ExpLog(sNumero));
    EXPECT_TRUE(ev.ExpAri(sNumero));
    EXPECT_FALSE(ev.ExpLog(sNumero));
    EXPECT_TRUE(ev.ExpLog(sCondicion));
    EXPECT_FALSE(ev.ExpAri(sCondicion));
    EXPECT_EQ(ev.TipoResult(), tboolean);

    double d = 0;
    EXPECT_TRUE(ev.OpeExpAri(sCondicion, d, 2));   // runs, whatever its type
    EXPECT_FALSE(ev.ExpAri(sCondicion));
}

TEST_F(Evaluador, ListaDeVariablesTambienDesdeLaCache)
{
    TEvaluador ev;
    const QStringList* sl = nullptr;
    ASSERT_TRUE(ev.ExpLogListVar("RESULT:=P1=1 Y P2=2;", sl));
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ(*sl, QStringList({"RESULT", "P1", "P2"}));
    sl = nullptr;
    ASSERT_TRUE(ev.ExpLogListVar("RESULT:=P1=1 Y P2=2;", sl));
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ(*sl, QStringList({"RESULT", "P1", "P2"}));
    EXPECT_FALSE(ev.ExpLogListVar("RESULT:=P1+1;", sl));
    EXPECT_EQ(sl, nullptr);
}

TEST_F(Evaluador, CondicionCompilada)
{
    bool f = false;
    EXPECT_TRUE(EvaluaCondicionCompilada(Almacenado("RESULT:=N1<3;"), f));
    EXPECT_TRUE(f);
    EXPECT_TRUE(EvaluaCondicionCompilada(Almacenado("RESULT:=P1=3;"), f));
    EXPECT_FALSE(f);

    const QByteArray mst = Almacenado("RESULT:=N1<3;");
    const QByteArray malos[] = {
        QByteArray(),                 // empty
        QByteArray("\x00\x00\x00\x00", 4),   // no source, so no code
        mst.left(mst.size() / 2),     // cut short
        QByteArray("\xff\xff\xff\x7f", 4),
    };
    for (const QByteArray& m : malos) {
        f = true;
        EXPECT_FALSE(EvaluaCondicionCompilada(m, f)) << m.size();
        EXPECT_FALSE(f);
    }
}

TEST_F(Evaluador, CodigoCargadoYTextoCompartenLaCache)
{
    int nBusquedas = 0;
    gCompilador.BuscaIdentificador = [&nBusquedas](const QString& s, int& nNumero, int& nTipo) {
        ++nBusquedas;
        return BuscaIdentificador(s, nNumero, nTipo);
    };
    const QByteArray mst = Almacenado("RESULT:=N1+2;");
    nBusquedas = 0;
    TEvaluador ev;
    double d = 0;
    ASSERT_TRUE(ev.OpeExpAriCom(mst, d, 2));
    EXPECT_EQ(d, -1e300);
    ASSERT_TRUE(ev.OpeExpAri("RESULT:=N1+2;", d, 2));   // the loaded code serves the same text
    EXPECT_EQ(nBusquedas, 0);
    ASSERT_TRUE(ev.OpeExpAri("RESULT:=2+2;", d, 2));
    EXPECT_EQ(d, 4);
    ASSERT_TRUE(ev.OpeExpAriCom(mst, d, 2));            // a new load replaces the text
    EXPECT_EQ(d, -1e300);
}

}   // namespace
