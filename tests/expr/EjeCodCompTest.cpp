// The interpreter: each handler class and opcode family with defined, missing
// and special values, the loading of registers and the handing back of the
// result, the design-time data source and the step limit.
#include "expr/RutinasEjecucion.h"
#include "expr/TEjeCodComp.h"
#include "TestSupport.h"

#include <QHash>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// A record with answers, and a log of what the interpreter hands back.
class TFuentePrueba : public TFuenteDatos {
public:
    // The answers are keyed by variable and the record number is ignored, so a test sets one value
    // per variable.
    QHash<int, double> numeros;
    QHash<int, QString> textos;
    QHash<int, TIntegerList> codigos;
    QHash<int, double> especiales;   // nVar -> the special value it holds
    QStringList guardados;

    // A variable with no entry yields 0.0 here, which the tests rely on being equal to none of the
    // special marks.
    bool EsDatoMas(int, int v) override { return especiales.value(v) == dEspMas; }
    bool EsDatoAmpersand(int, int v) override { return especiales.value(v) == dEspAmpersand; }
    bool EsDatoGuion(int, int v) override { return especiales.value(v) == dEspGuion; }
    bool EsDatoVacio(int, int v) override { return especiales.value(v) == dEspVacio; }
    // A variable without a number answers with the missing value, not 0, so a forgotten entry
    // cannot pass for a real zero.
    double DameDatoNumero(int, int v) override { return numeros.value(v, dValorPerdido); }
    QString DameDatoTexto(int, int v) override { return textos.value(v); }
    TIntegerList DameDatoCodigos(int, int v) override { return codigos.value(v); }
    // Each call is logged as a letter for its kind, the record, the variable and the value. The
    // brackets make an empty text visible and let Texto cut the value out.
    void GuardaDatoTexto(int r, int v, const QString& s) override { guardados << QString("T %1 %2 [%3]").arg(r).arg(v).arg(s); }
    void GuardaDatoEntero(int r, int v, int n) override { guardados << QString("E %1 %2 %3").arg(r).arg(v).arg(n); }
    void GuardaDatoReal(int r, int v, double d) override { guardados << QString("R %1 %2 %3").arg(r).arg(v).arg(d); }
    void GuardaDatoActivo(int r, bool f) override { guardados << QString("A %1 %2").arg(r).arg(f); }
};

// Variables of the programs below, after the result register.
constexpr int N = 1, M = 2, M2 = 3, S = 4, E = 5;
// These are shorthand arguments for the variable registers. A register is addressed by the key
// given to VarUtil, not by the order of declaration.
const Tr vN = ArgPosicion(N, nivVariable), vM = ArgPosicion(M, nivVariable), vM2 = ArgPosicion(M2, nivVariable);
const Tr vS = ArgPosicion(S, nivVariable), vE = ArgPosicion(E, nivVariable);

class Interprete : public ::testing::Test {
protected:
    void SetUp() override
    {
        // M and M2 hold the same codes in opposite order to show where order matters. E has a
        // special mark and no number, so it stands for an answer that exists but cannot be used in
        // arithmetic.
        fuente.numeros[N] = 7.5;
        fuente.codigos[M] = {1, 2};
        fuente.codigos[M2] = {2, 1};
        fuente.textos[S] = "abc";
        fuente.especiales[E] = dEspVacio;
    }
    // A program assigning to a result register of the given key and type.
    void Prepara(TEjeCodComp& c, int nRes = -2, TTipoVar tipoRes = tvNumMet)
    {
        // A test sets the data source and declares its variables here, then emits instructions,
        // and only then calls Ejecuta. The result register is declared first, since the first
        // variable is the one whose value becomes Resultado.
        c.PonFuenteDatos(&fuente);
        c.IniciaComp();
        c.VarUtil("RESULT", nRes, tipoRes);
        c.VarUtil("N", N, tvNumMet);
        c.VarUtil("M", M, tvMul);
        c.VarUtil("M2", M2, tvMul);
        c.VarUtil("S", S, tvAlf);
        c.VarUtil("E", E, tvNumMet);
    }
    double Ejecuta(TEjeCodComp& c)
    {
        // FinalComp closes the program with FIN, so a jump to one past the last emitted
        // instruction is a valid way to end.
        c.FinalComp();
        EXPECT_TRUE(c.Ejecutar()) << c.ErrorEjecucion().toStdString();
        return c.Resultado;
    }
    double Calcula(Nemo op, const Tr& a1, const Tr& a2 = ArgNulo())
    {
        // A fresh interpreter runs a single instruction. Key -2 keeps the result inside the
        // interpreter, so nothing is handed back to the record.
        TEjeCodComp c;
        Prepara(c);
        c.Emite(op, a1, a2, ArgPosicion(-2, nivVariable));
        return Ejecuta(c);
    }
    // The text a program hands back for a text result (key 0).
    QString Texto(Nemo op, const Tr& a1, const Tr& a2 = ArgNulo())
    {
        TEjeCodComp c;
        Prepara(c, 0, tvAlf);
        c.Emite(op, a1, a2, ArgPosicion(0, nivVariable));
        // Clearing the log makes entry 0 the one this program writes. From "T -1 0 [abc]" the cut
        // at the first [ leaves "abc]", and dropping the last character leaves abc; a further [ in
        // the text would be kept.
        fuente.guardados.clear();
        Ejecuta(c);
        return fuente.guardados.value(0).section('[', 1).chopped(1);
    }
    TFuentePrueba fuente;
};

TEST_F(Interprete, FamiliaNumericaConDefinidosPerdidosYEspeciales)
{
    TFormatoTemporal fmt(QLatin1Char(','));
    const double x = dValorPerdido;
    // Dates are day numbers, one per day: 31 January is 45322, 29 February is 29 more, and 1 March
    // follows at 45352.
    const double d2024_02_29 = 45351, d2024_01_31 = 45322, d2024_03_01 = 45352;
    // Date rows, traced: MESES from 31 January 2024 to 1 March 2025 is 14, a difference of
    // calendar months and not of full ones, and ANYOS likewise gives 1 for eleven months across a
    // new year. HORAS from 0.25 to 1.75 is 12 because whole days are dropped. SUMFECHA divides by
    // 365 or 30, so 730 days are 2 years and 60 days 2 months. CREAMES and CREAANO give the day
    // before the period starts: month 3 of 2024 yields 29 February, the year 2024 yields 31
    // December 2023.
    struct Caso { Nemo op; Tr a1, a2; double dEsperado; };
    // A missing or special operand makes the result missing, and this is decided before the
    // operation: 5/0 is infinity, but a special mark divided by 0 is missing. CONV and REDON treat
    // halves differently: -2.5 becomes -2 with CONV, as in rounding down x+0.5, and -3 with REDON.
    // RAIZN takes the degree first, so 3 and 27 give 3. CAMBESC reverses a scale from 1 to 5, so 2
    // becomes 5+1-2, which is 4.
    const Caso casos[] = {
        // arithmetic
        {RSUM, ArgReal(2), ArgEntero(3), 5},
        {RSUM, ArgReal(x), ArgEntero(3), x},
        {RSUM, ArgEntero(3), ArgReal(dEspVacio), x},
        {RSUM, vN, ArgEntero(1), 8.5},
        {RSUM, vE, ArgEntero(1), x},           // a variable holding the empty answer
        {RDIF, ArgEntero(2), ArgEntero(3), -1},
        {RMULT, ArgReal(1.5), ArgEntero(4), 6},
        {RDIVI, ArgEntero(1), ArgEntero(4), 0.25},
        {RDIVI, ArgEntero(5), ArgEntero(0), inf},
        {RDIVI, ArgReal(dEspMas), ArgEntero(0), x},
        {CONV, ArgReal(2.5), ArgNulo(), 3},
        {CONV, ArgReal(-2.5), ArgNulo(), -2},
        {CONV, ArgReal(1e20), ArgNulo(), x},   // does not fit: a failed computation
        {RSIG, ArgReal(2), ArgNulo(), -2},
        {RABS, ArgReal(-4), ArgNulo(), 4},
        {RMAX, ArgReal(2), ArgReal(7), 7},
        {RMIN, ArgReal(2), ArgReal(7), 2},
        {RMIN, ArgReal(2), ArgReal(dEspGuion), x},
        {RPOWER, ArgEntero(2), ArgEntero(10), 1024},
        {RASIG, ArgReal(3.25), ArgNulo(), 3.25},
        {RASIG, ArgReal(x), ArgNulo(), x},
        // functions
        {EXPON, ArgEntero(0), ArgNulo(), 1},
        {LNEP, ArgEntero(1), ArgNulo(), 0},
        {LOGARIT, ArgEntero(1000), ArgNulo(), 3},
        {RAIZC, ArgEntero(9), ArgNulo(), 3},
        {RAIZN, ArgEntero(3), ArgEntero(27), 3},
        {REDON, ArgReal(2.346), ArgEntero(2), 2.35},
        {REDON, ArgReal(-2.346), ArgEntero(0), -2},
        {REDON, ArgReal(2.5), ArgEntero(0), 3},      // halves away from zero
        {REDON, ArgReal(-2.5), ArgEntero(0), -3},
        {REDON, ArgReal(0.125), ArgEntero(2), 0.13},
        {REDON, ArgReal(inf), ArgEntero(2), x},      // INF does not read back as a number
        {TRUNCA, ArgReal(-2.7), ArgNulo(), -2},
        {CAMBESC, ArgEntero(2), ArgEntero(5), 4},
        {ACUM, ArgEntero(5), ArgNulo(), 5},
        {NUMERA, ArgEntero(1), ArgNulo(), 1},
        {NUMERA, ArgEntero(5), ArgNulo(), 1},
        {GRUPOS, ArgEntero(7), ArgNulo(), 1},
        {MENCIO, ArgEntero(M), ArgNulo(), 0},
        {CUOTAR, ArgCadena(0), ArgNulo(), -1},
        // dates and times (day numbers)
        {DIAS, ArgReal(d2024_01_31), ArgReal(d2024_03_01), 30},
        {MESES, ArgReal(d2024_01_31), ArgReal(d2024_03_01 + 365), 14},
        {ANYOS, ArgReal(d2024_03_01), ArgReal(d2024_01_31 + 366), 1},
        {HORAS, ArgReal(0.25), ArgReal(1.75), 12},
        {MINUT, ArgReal(10.5), ArgReal(10.0 + 13.5 / 24), 90},
        {SEGUN, ArgReal(0), ArgReal(61.0 / 86400), 61},
        {DIAS, ArgReal(1e10), ArgReal(0), x},
        {SUMFECHA, ArgEntero(730), ArgEntero(0), 2},
        {SUMFECHA, ArgEntero(60), ArgEntero(1), 2},
        {SUMFECHA, ArgEntero(5), ArgEntero(2), 5},
        {SUMHORA, ArgEntero(7200), ArgEntero(0), 2},
        {EXTFECHA, ArgReal(d2024_02_29), ArgEntero(0), 2024},
        {EXTFECHA, ArgReal(d2024_02_29), ArgEntero(1), 2},
        {EXTFECHA, ArgReal(d2024_02_29), ArgEntero(2), 29},
        {EXTFECHA, ArgReal(1e12), ArgEntero(0), x},
        {EXTHORA, ArgReal(0.75), ArgEntero(0), 18},
        {CREAMES, ArgEntero(2024), ArgEntero(3), d2024_02_29},
        {CREAMES, ArgEntero(2024), ArgEntero(13), x},
        {CREAANO, ArgEntero(2024), ArgNulo(), d2024_01_31 - 31},
        {CREAHORA, ArgEntero(3661), ArgNulo(), 3661.0 / 86400},
        {CREAHORA, ArgEntero(90000), ArgNulo(), x},
        {CREAFECHA, ArgReal(d2024_02_29), ArgNulo(), d2024_02_29},
    };
    for (const Caso& k : casos) {
        const double r = Calcula(k.op, k.a1, k.a2);
        // Infinity has to be compared exactly, because the difference of two infinities is not a
        // number and would fail any tolerance. For the other values the tolerance grows with the
        // expected value and never falls below 1e-9.
        if (std::isinf(k.dEsperado)) EXPECT_EQ(r, k.dEsperado) << Mnemonico(k.op).toStdString();
        else EXPECT_NEAR(r, k.dEsperado, 1e-9 * std::max(1.0, std::fabs(k.dEsperado))) << Mnemonico(k.op).toStdString();
    }
}

TEST_F(Interprete, ComparacionesDeCadaClase)
{
    const double x = dValorPerdido;
    struct Caso { Nemo op; Tr a1, a2; bool fCumple; };
    // Numbers 3 and 3.000009 differ by less than 1e-5 and are equal; 3.00002 is too far away. A
    // missing value is not excluded from comparing: it is below 3, so RMEN holds. A code list
    // equals a value or an interval if one of its codes does, but two lists must agree in order as
    // well. In texts, * needs at least one character, so ac does not match a*c, while abc does.
    const Caso casos[] = {
        // numeric: equality within 1e-5, missing values compare as numbers
        {RIGUAL, ArgReal(3), ArgReal(3.000009), true},
        {RIGUAL, ArgReal(3), ArgReal(3.00002), false},
        {RIGUAL, ArgReal(x), ArgEntero(3), false},
        {RMEN, ArgReal(x), ArgEntero(3), true},
        {RDIST, vN, ArgReal(7.5), false},
        {RMAYEQ, vN, ArgReal(7.5), true},
        {RMAY, vN, ArgReal(7.5), false},
        {RMENEQ, ArgReal(dEspVacio), ArgReal(x), true},
        {RIGUAL, vE, ArgReal(dEspVacio), true},
        // interval: bounds included, either side
        {RIGUAL, ArgIntervalo(1, 5), ArgEntero(5), true},
        {RIGUAL, vN, ArgIntervalo(1, 5), false},
        {RDIST, vN, ArgIntervalo(1, 5), true},
        {RIGUAL, ArgReal(x), ArgIntervalo(x, 5), true},
        // code lists: order counts; a list against a value; special marks as codes
        {RIGUAL, vM, vM2, false},
        {RIGUAL, vM, vM, true},
        {RIGUAL, vM, ArgEntero(2), true},
        {RIGUAL, ArgEntero(3), vM, false},
        {RDIST, vM, ArgEntero(3), true},
        {RIGUAL, vM, ArgReal(2.000001), true},
        // code list against an interval, and the count of codes
        {RIGUAL, vM, ArgIntervalo(2, 3), true},
        {RIGUAL, ArgIntervalo(3, 9), vM, false},
        {RDIST, vM, ArgIntervalo(3, 9), true},
        {ELON, vM, ArgEntero(2), true},
        {ELON, vM, ArgEntero(1), false},
        // texts: wildcards, text intervals, order, containment
        {RIGUAL, vS, ArgCadena(0), true},       // pool 0: a*c
        {RIGUAL, ArgCadena(1), ArgCadena(0), false},   // ac against a*c
        {RIGUAL, vS, ArgCadena(2), true},       // a?c
        {RIGUAL, ArgCadena(3), ArgIntervaloCad(4, 5), true},   // B within A..C
        {RDIST, ArgCadena(3), ArgIntervaloCad(4, 5), false},
        {RMEN, ArgCadena(4), ArgCadena(3), true},
        {RMEN, ArgCadena(6), ArgCadena(4), false},   // "a" < "A" is false: code units
        {SUBCAD, vS, ArgCadena(7), true},        // "bc" in "abc"
        {SUBCAD, vS, ArgCadena(8), false},       // "" never occurs
        {REXP, vS, ArgCadena(0), false},
    };
    // The position in this list is the pool index used by ArgCadena above, so inserting a text in
    // the middle would shift the cases that follow it.
    const QStringList pool{"a*c", "ac", "a?c", "B", "A", "C", "a", "bc", ""};
    for (const Caso& k : casos) {
        TEjeCodComp c;
        Prepara(c);
        for (const QString& s : pool) c.InsCadena(s);
        // The five-step program turns a jump into a number. If the comparison holds, it jumps to
        // instruction 4, which assigns 1; otherwise 2 assigns 0 and 3 jumps to FIN at 5, past the
        // other assignment.
        c.Emite(k.op, k.a1, k.a2, ArgEtiqueta(4));
        c.Emite(RASIG, ArgEntero(0), ArgNulo(), ArgPosicion(-2, 0));
        c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(5));
        c.Emite(RASIG, ArgEntero(1), ArgNulo(), ArgPosicion(-2, 0));
        // The class printed on failure is the one stored in the comparison. It tells which handler
        // ran, which the opcode alone does not, since RIGUAL exists for numbers, lists and texts.
        EXPECT_EQ(Ejecuta(c) == 1, k.fCumple) << Mnemonico(k.op).toStdString() << " clase "
                                               << int(c.PtrCodigo()[0].btipo);
    }
}

TEST_F(Interprete, ResultadosDeTexto)
{
    TFormatoTemporal fmt(QLatin1Char(','));
    EXPECT_EQ(Texto(SUBSTR, vS, ArgIntervalo(2, 3)), "bc");
    // An interval whose end lies before its start gives an empty text, not an error.
    EXPECT_EQ(Texto(SUBSTR, vS, ArgIntervalo(3, 2)), "");
    EXPECT_EQ(Texto(INT2STR, ArgEntero(-42)), "-42");
    EXPECT_EQ(Texto(FLT2STR, ArgReal(2.5)), "2,5");
    EXPECT_EQ(Texto(FLT2STR, vN), "7,5");
    EXPECT_EQ(Texto(TIPCAD, vE), "");          // the empty answer as text
    EXPECT_EQ(Texto(RASIG, vS), "abc");
    // Nothing has been inserted in the pool of this program, so index 0 is already outside it.
    EXPECT_EQ(Texto(RASIG, ArgCadena(0), ArgNulo()), "");   // pool index out of range reads empty
    fuente.textos[S] = QString(1500, QLatin1Char('z'));
    // A text register holds at most nMaxLonTextoReg characters; the 1500 given here are cut to
    // that length.
    EXPECT_EQ(Texto(RASIG, vS).size(), nMaxLonTextoReg);

    TEjeCodComp c;
    Prepara(c);
    c.InsCadena("abcdef");
    // The interval is a first and a last position, both counted from 1 and included: 2 to 4 of
    // abcdef is bcd. Read as a start and a length it would have given bcde.
    c.Emite(SUBSTR, ArgCadena(0), ArgIntervalo(2, 4), ArgPosicion(S, 0));
    c.Emite(RASIG, ArgPosicion(S, 0), ArgNulo(), ArgPosicion(-2, 0));
    Ejecuta(c);
    // The program wrote to the register of S, so the register now holds the piece and no longer
    // the answer loaded from the record.
    EXPECT_EQ(c.RegistrosVariables()[S].s, "bcd");
}

TEST_F(Interprete, TextoANumeroConElSeparadorDelSistema)
{
    struct Caso { QChar cSep; const char* sTexto; Nemo op; double dEsperado; };
    // The text must use the separator currently set: "2.5" is missing when it is a comma. Blanks
    // at the ends and exponents are accepted. STR2INT rounds 2.5 to 3 and gives the missing value
    // when the number does not fit, as 1e20 does not.
    const Caso casos[] = {
        {',', "2,5", STR2INT, 3}, {'.', "2.5", STR2INT, 3}, {',', "2.5", STR2FLT, dValorPerdido},
        {',', " 1,25 ", STR2FLT, 1.25}, {'.', "1e3", STR2FLT, 1000}, {',', "x", STR2INT, dValorPerdido},
        {',', "", STR2FLT, dValorPerdido}, {'.', "1e20", STR2INT, dValorPerdido},
    };
    for (const Caso& k : casos) {
        // The separator has to be in place before the program runs, since the conversion reads it
        // at that moment. The object lasts for one case.
        TFormatoTemporal fmt(k.cSep);
        TEjeCodComp c;
        Prepara(c);
        c.InsCadena(k.sTexto);
        c.Emite(k.op, ArgCadena(0), ArgNulo(), ArgPosicion(-2, 0));
        EXPECT_EQ(Ejecuta(c), k.dEsperado) << k.sTexto;
    }
}

TEST_F(Interprete, EstadisticasLeenLosValoresDeLasInstruccionesSiguientes)
{
    struct Caso { Nemo op; QList<Tr> valores; double dEsperado; };
    const double x = dValorPerdido;
    // Positions count from 1, and 0 means no values; on a tie MAXIDX keeps the first, so 3, 7, 7
    // gives 2. MINIDX skips a missing value but still counts its place. SUMA is missing as soon as
    // one value is, while XSUMA and XMEDIA leave such values out: 1 and 2 average 1.5 with E
    // ignored. VARIANZA divides by the number of values, so 2 and 4 around 3 give (1+1)/2, which
    // is 1.
    const Caso casos[] = {
        {MAXIDX, {ArgReal(3), ArgReal(7), ArgReal(7)}, 2},
        {MAXIDX, {}, 0},
        {MINIDX, {ArgEntero(4), ArgReal(x), ArgEntero(3)}, 3},
        {MAXIMO, {ArgEntero(2), vN, ArgEntero(5)}, 7.5},
        {SUMA, {ArgEntero(1), ArgReal(x), ArgEntero(2)}, x},
        {XSUMA, {ArgEntero(1), ArgReal(x), ArgEntero(2)}, 3},
        {XMEDIA, {ArgEntero(1), vE, ArgEntero(2)}, 1.5},
        {VARIANZA, {ArgEntero(2), ArgEntero(4)}, 1},
        {DESVTIP, {ArgEntero(2), ArgEntero(4)}, 1},
        {MINRAN, {ArgEntero(5), ArgEntero(5), ArgEntero(3)}, 2},
        {MAXRAN, {ArgEntero(5), ArgEntero(1), ArgEntero(3)}, 4},
        {REPE, {ArgEntero(1), ArgEntero(2), ArgEntero(1)}, 1},
        {RANKING, {ArgEntero(2), ArgEntero(1), ArgEntero(3)}, 3},
        {RANKING, {ArgEntero(0), ArgEntero(-1)}, x},
    };
    for (const Caso& k : casos) {
        TEjeCodComp c;
        Prepara(c);
        // The first argument is how many values follow, and each NADA behind the instruction
        // carries up to two of them. Three values take two carriers, the second with an empty
        // second argument.
        c.Emite(k.op, ArgReal(k.valores.size()), ArgNulo(), ArgPosicion(-2, 0));
        for (qsizetype v = 0; v < k.valores.size(); v += 2)
            c.Emite(NADA, k.valores[v], v + 1 < k.valores.size() ? k.valores[v + 1] : ArgNulo(), ArgNulo());
        // Adding 0 leaves the value unchanged, so a correct result shows that execution resumed
        // properly behind the carriers.
        c.Emite(RSUM, ArgPosicion(-2, 0), ArgEntero(0), ArgPosicion(-2, 0));   // runs after the carriers
        EXPECT_EQ(Ejecuta(c), k.dEsperado) << Mnemonico(k.op).toStdString();
    }
    // A count that runs past the code is a failed computation, not a crash.
    TEjeCodComp c;
    Prepara(c);
    // Forty values are announced and none follow. The result is missing, yet Ejecutar still
    // returns true, because a failed computation does not stop the program.
    c.Emite(SUMA, ArgReal(40), ArgNulo(), ArgPosicion(-2, 0));
    EXPECT_EQ(Ejecuta(c), x);
}

TEST_F(Interprete, CargaDeRegistrosYEntregaDelResultado)
{
    struct Caso { int nRes; TTipoVar tipo; Tr valor; QString sGuardado; double dResultado; };
    // The type of the result variable decides the call: a category receives 2.5 as the integer 3,
    // while Resultado keeps 2.5. Missing and special values are handed back as an empty text. Key
    // -1 is the active state of the record, true for 1 and false for 2, and key -2 hands nothing
    // back. The record is -1 because Ejecutar is called without one.
    const Caso casos[] = {
        {9, tvNumMet, ArgReal(2.5), "R -1 9 2.5", 2.5},
        {9, tvCatNom, ArgReal(2.5), "E -1 9 3", 2.5},
        {9, tvBoolean, ArgReal(1), "E -1 9 1", 1},
        {9, tvNumMet, ArgPosicion(N + 100, 0), "R -1 9 -1", -1},   // an absent register reads -1
        {9, tvNumMet, ArgReal(dValorPerdido), "T -1 9 []", dValorPerdido},
        {9, tvNumMet, ArgReal(dEspMas), "T -1 9 []", dValorPerdido},
        {-1, tvNumMet, ArgEntero(1), "A -1 1", 1},
        {-1, tvNumMet, ArgEntero(2), "A -1 0", 2},
        {-2, tvNumMet, ArgEntero(2), "", 2},
    };
    for (const Caso& k : casos) {
        TEjeCodComp c;
        Prepara(c, k.nRes, k.tipo);
        c.Emite(RASIG, k.valor, ArgNulo(), ArgPosicion(k.nRes, 0));
        fuente.guardados.clear();
        EXPECT_EQ(Ejecuta(c), k.dResultado);
        // Joining the log also catches a program that hands its result back more than once.
        EXPECT_EQ(fuente.guardados.join('|'), k.sGuardado);
    }
    // Special answers load in the order "+", "&", "-", empty.
    const std::pair<double, double> especiales[] = {
        {dEspMas, dEspMas}, {dEspAmpersand, dEspAmpersand}, {dEspGuion, dEspGuion}, {dEspVacio, dEspVacio}};
    // Each mark is seen in two ways: an assignment turns it into the missing value, while the
    // register itself keeps the exact mark, so a comparison with that mark can still hold.
    for (const auto& [dEsp, dEsperado] : especiales) {
        fuente.especiales[E] = dEsp;
        EXPECT_EQ(Calcula(RASIG, vE), dValorPerdido);   // missing for arithmetic
        TEjeCodComp c;
        Prepara(c);
        // No instruction was emitted and the return value is not examined; the call is there for
        // the loading of the registers, which happens whatever the program contains.
        c.Ejecutar();
        EXPECT_EQ(c.RegistrosVariables()[E].r, dEsperado);
    }
}

TEST_F(Interprete, AcumuladoresEmpiezanEnCadaEjecucion)
{
    TEjeCodComp c;
    Prepara(c, 9, tvNumMet);
    c.Emite(GRUPOS, ArgEntero(4), ArgNulo(), ArgPosicion(9, 0));
    c.FinalComp();
    // The same compiled program runs three times on the same group. The result must be 1 each
    // time, so groups counted in one run may not carry over to the next.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(c.Ejecutar());
        EXPECT_EQ(c.Resultado, 1);
    }
}

TEST(InterpreteDiseno, RegistroVacioEnElEditor)
{
    // The callbacks are global state, so they are reset first. With no data source set on the
    // interpreter, the design-time answers are used.
    ReiniciarEstadoCallbacks();
    // N numeric, T text, M multiple: all empty in the editor.
    const auto ejecuta = [](Nemo op, const Tr& a1, const Tr& a2, TTipoVar tipo) {
        TEjeCodComp c;
        c.IniciaComp();
        c.VarUtil("RESULT", -2, tvBoolean);
        c.VarUtil("X", 1, tipo);
        c.InsCadena("");
        // As in the comparison test, the jump to 4 yields 1 and falling through yields 0.
        c.Emite(op, a1, a2, ArgEtiqueta(4));
        c.Emite(RASIG, ArgEntero(0), ArgNulo(), ArgPosicion(-2, 0));
        c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(5));
        c.Emite(RASIG, ArgEntero(1), ArgNulo(), ArgPosicion(-2, 0));
        c.FinalComp();
        EXPECT_TRUE(c.Ejecutar());
        return c.Resultado;
    };
    const Tr x = ArgPosicion(1, 0);
    // An empty numeric variable is not equal to 3 but is below it, like a missing value. An empty
    // text equals the empty pool entry, and an empty multiple has a count of 0.
    EXPECT_EQ(ejecuta(RIGUAL, x, ArgEntero(3), tvNumMet), 0);
    EXPECT_EQ(ejecuta(RMEN, x, ArgEntero(3), tvNumMet), 1);
    EXPECT_EQ(ejecuta(RIGUAL, x, ArgCadena(0), tvAlf), 1);
    EXPECT_EQ(ejecuta(RIGUAL, x, ArgEntero(1), tvMul), 0);
    EXPECT_EQ(ejecuta(ELON, x, ArgEntero(0), tvMul), 1);

    EXPECT_TRUE(DameDatoActivo(-1));
    EXPECT_EQ(DameDatoAnterior(1), QString());
    GuardaDatoActivo(-1, false);   // the counter is 0: nothing to change

    // LAST gives no new value: the handler keeps its previous result.
    TEjeCodComp c;
    c.IniciaComp();
    c.VarUtil("RESULT", -2, tvNumMet);
    c.Emite(LAST, ArgEntero(1), ArgNulo(), ArgPosicion(-2, 0));
    c.FinalComp();
    EXPECT_TRUE(c.Ejecutar());
    EXPECT_EQ(c.Resultado, 0);
}

TEST(InterpreteLimites, SaltosSinCompletarTerminanComoError)
{
    TFuentePrueba fuente;
    struct Caso { int nDestino; const char* sTexto; };
    // The jump is the second instruction, so target 2 is the jump itself and only the step limit
    // ends it. Targets 0 and 99 lie outside the code, which starts at 1.
    const Caso casos[] = {
        {2, "límite de pasos"},   // a jump to itself never ends
        {0, "fuera"},             // left unpatched: outside the code
        {99, "fuera"},
    };
    for (const Caso& k : casos) {
        // Both ways of jumping are tried. RIGUAL compares 1 with 1, so it always takes its jump.
        for (Nemo op : {GOTOS, RIGUAL}) {
            TEjeCodComp c;
            c.PonFuenteDatos(&fuente);
            c.IniciaComp();
            c.VarUtil("R", 3, tvNumMet);
            // The result register holds 5 before the bad jump is reached. The checks below
            // therefore show that an aborted run discards a value already computed and hands
            // nothing back to the record.
            c.Emite(RASIG, ArgEntero(5), ArgNulo(), ArgPosicion(3, 0));
            c.Emite(op, ArgEntero(1), ArgEntero(1), ArgEtiqueta(k.nDestino));
            c.FinalComp();
            EXPECT_FALSE(c.Ejecutar());
            EXPECT_TRUE(c.ErrorEjecucion().contains(QString::fromUtf8(k.sTexto))) << c.ErrorEjecucion().toStdString();
            EXPECT_EQ(c.Resultado, dValorPerdido);
            EXPECT_TRUE(fuente.guardados.isEmpty());
        }
    }
    TEjeCodComp vacio;   // nothing compiled
    EXPECT_FALSE(vacio.Ejecutar());
}

}   // namespace
