// Quadruple code: the opcode table, handler classes, registers, the string
// pool, jump lists with back-patching and the peephole pass of FinalComp.
#include "expr/TCodComp.h"

#include <gtest/gtest.h>

namespace {

TEST(Opcodes, OrdinalesYMnemonicosFijos)
{
    struct Caso { Nemo cod; int nOrdinal; const char* sMnemo; };
    // Each row pins an opcode's number, so inserting one in the middle of the enumeration shows up
    // in the rows after it. The printed name can differ from the enumerator: RPOWER prints POWER
    // and INT2STR prints I2S.
    const Caso casos[] = {
        {RSUM, 0, "RSUM"}, {RPOWER, 10, "POWER"}, {GOTOS, 12, "GOTOS"}, {DESVTIP, 29, "DESV"},
        {VARIANZA, 30, "VARIAN"}, {LNEP, 32, "LN"}, {LOGARIT, 33, "LOG"}, {NUMALE, 34, "RANDOM"},
        {CAMBESC, 41, "CAMESC"}, {FIN, 52, "FIN"}, {NADA, 67, "NADA"}, {LAST, 88, "LAST"},
        {INT2STR, 89, "I2S"}, {STR2INT, 90, "S2I"}, {FLT2STR, 92, "F2S"}, {STR2FLT, 93, "S2F"},
        {CREAMES, 103, "CREAMES"}, {EXECMUL, 112, "EXECMUL"}, {NIE, 115, "NIE"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(int(c.cod), c.nOrdinal) << c.sMnemo;
        EXPECT_EQ(Mnemonico(c.cod), QString::fromLatin1(c.sMnemo));
    }
    // Exactly the opcodes the compiler never emits have no mnemonic.
    QList<int> sinMnemonico;
    for (int k = 0; k < nNumNemos; ++k)
        if (QString::fromLatin1(InfoNemo(k).sMnemo).isEmpty()) sinMnemonico.append(k);
    // The scan collects in ascending order, so this list has to be sorted before the two can be
    // compared.
    QList<int> esperados{RESTO, CALL, RET, EERROR};
    for (int k = RAV; k <= DECTOP; ++k) esperados.append(k);
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(sinMnemonico, esperados);
    // One past the last opcode still gives an entry with an empty mnemonic.
    EXPECT_STREQ(InfoNemo(nNumNemos).sMnemo, "");
}

// Class of one instruction emitted over variables 1 (number), 2 (multiple),
// 3 (text), 4 (virtual) and temporary 1 (multiple).
int ClaseDe(Nemo cod, const Tr& a1, const Tr& a2)
{
    TCodComp c;
    c.IniciaComp();
    c.VarUtil("NUM", 1, tvNumMet);
    c.VarUtil("MUL", 2, tvMul);
    c.VarUtil("TXT", 3, tvAlf);
    c.VarUtil("VIR", 4, tvVir);
    int spos = 0;
    c.CreaVarTemp(spos, tvMul);
    c.Emite(cod, a1, a2, ArgNulo());
    c.FinalComp();
    // The class is read after FinalComp and returned by value, as c is gone once the function
    // ends.
    return c.PtrCodigo()[0].btipo;
}

TEST(CodCompClase, ClaseSegunArgumentosYOpcode)
{
    const Tr num = ArgPosicion(1, nivVariable), mul = ArgPosicion(2, nivVariable), txt = ArgPosicion(3, nivVariable);
    const Tr vir = ArgPosicion(4, nivVariable), ausente = ArgPosicion(99, nivVariable);
    // Same number as num but another level: variable 1 holds a number, temporary 1 is multiple.
    const Tr tempMul = ArgPosicion(1, nivTemporal);
    struct Caso { Nemo cod; Tr a1, a2; int nClase; };
    // Order matters when kinds are mixed. A multiple variable with an interval is
    // ctMultipleIntervalo and with a text is ctTexto, but an interval in first place keeps
    // ctIntervalo even when a text follows.
    const Caso casos[] = {
        {RSUM, ArgEntero(1), ArgReal(2), ctNumerica},
        {RSIG, num, ArgNulo(), ctNumerica},
        {RASIG, ausente, ArgNulo(), ctNumerica},
        {RIGUAL, num, ArgIntervalo(1, 2), ctIntervalo},
        {RIGUAL, ArgIntervalo(1, 2), ArgNulo(), ctIntervalo},
        {RIGUAL, mul, ArgEntero(3), ctMultiple},
        {RIGUAL, ArgNulo(), vir, ctMultiple},
        {RIGUAL, tempMul, mul, ctMultiple},
        {RIGUAL, mul, ArgIntervalo(1, 2), ctMultipleIntervalo},
        {RIGUAL, mul, txt, ctTexto},
        {RIGUAL, txt, ArgCadena(0), ctTexto},
        {RIGUAL, num, ArgIntervaloCad(0, 1), ctTexto},
        {RIGUAL, ArgIntervalo(1, 2), txt, ctIntervalo},
        {GOTOS, ArgNulo(), ArgNulo(), ctNinguna},
        // The opcode overrides the operands.
        {ELON, num, ArgEntero(2), ctMultipleIntervalo},
        {MENCIO, ArgEntero(2), ArgNulo(), ctNumerica},
        {LAST, txt, ArgNulo(), ctNumerica},
        {SUBSTR, num, ArgIntervalo(1, 2), ctTexto},
        {INT2STR, num, ArgNulo(), ctTexto},
        {CUOTAR, ArgCadena(0), ArgNulo(), ctNumerica},
        {EXECMUL, txt, ArgNulo(), ctMultiple},
    };
    for (const Caso& k : casos) EXPECT_EQ(ClaseDe(k.cod, k.a1, k.a2), k.nClase) << Mnemonico(k.cod).toStdString();
}

TEST(CodCompRegistros, NombresDecidenUnicidadYTemporalesSeNumeran)
{
    TCodComp c;
    c.IniciaComp();
    c.VarUtil("Edad", 5, tvNumMet);
    c.VarUtil("EDAD", 7, tvAlf);          // same name: ignored
    c.VarUtil("otra", 5, tvCatNom);       // same number, other name: a second register
    EXPECT_EQ(c.ListaVarUtil(), (QStringList{"EDAD", "OTRA"}));
    ASSERT_EQ(c.RegistrosVariables().size(), 2u);
    // The first registration wins: EDAD keeps number 5 and its numeric type, and the repeated call
    // leaves no trace, so OTRA gets position 2 and number 7 is unknown.
    EXPECT_EQ(c.RegistrosVariables()[0].tipo, tvNumMet);
    EXPECT_EQ(c.RegistrosVariables()[1].nPos, 2);
    EXPECT_TRUE(c.EstaVar(5));
    EXPECT_FALSE(c.EstaVar(7));
    // Only a to z fold, as in every name lookup: these are two fields.
    c.VarUtil(QString::fromUtf8("año"), 8, tvNumMet);
    c.VarUtil(QString::fromUtf8("AÑO"), 9, tvNumMet);
    EXPECT_EQ(c.ListaVarUtil(), (QStringList{"EDAD", "OTRA", QString::fromUtf8("AñO"), QString::fromUtf8("AÑO")}));
    EXPECT_TRUE(c.EstaVar(9));

    int spos = 10;
    EXPECT_EQ(c.CreaVarTemp(spos, tvNumMet), 1);
    EXPECT_EQ(c.CreaVarTemp(spos, tvAlf), 2);
    // Temporaries are numbered from 1 whatever spos holds, while spos itself moves up one for
    // each: 10 becomes 12.
    EXPECT_EQ(spos, 12);
    EXPECT_EQ(c.RegistrosTemporales()[1].nVar, 2);

    c.IniciaComp();
    EXPECT_TRUE(c.ListaVarUtil().isEmpty());
    EXPECT_TRUE(c.RegistrosTemporales().empty());
    // IniciaComp empties both register lists and puts SI back at 1, so one object can compile
    // several times.
    EXPECT_EQ(c.SI, 1);
}

TEST(CodCompCadenas, BarrasInvertidasSeDuplicanUnaVez)
{
    struct Caso { QString sEntrada, sPool; };
    // In the source each backslash is escaped: the second row is one backslash stored as two, the
    // third is two stored as four.
    const Caso casos[] = {
        {"sin barra", "sin barra"},
        {"a\\b", "a\\\\b"},
        {"a\\\\b", "a\\\\\\\\b"},
        {"x\\\\y\\z", "x\\\\\\\\y\\z"},   // a pair and a lone one: only the pair doubles
    };
    TCodComp c;
    c.IniciaComp();
    for (const Caso& k : casos) {
        const int n = c.InsCadena(k.sEntrada);
        EXPECT_EQ(c.LeerCadena(n), k.sPool);
    }
    // The four rows took indexes 0 to 3, so the same text inserted again gets 4.
    EXPECT_EQ(c.InsCadena("sin barra"), 4);   // no duplicate check
    EXPECT_EQ(c.LeerCadena(-1), QString());
    EXPECT_EQ(c.LeerCadena(99), QString());
}

TEST(CodCompExpresiones, ListaDeValores)
{
    TCodComp c;
    c.InsVarExp(ArgEntero(4));
    c.InsVarExp(ArgReal(2.5));
    EXPECT_EQ(c.LonVarExp(), 2);
    Tr v = ArgEntero(-9);
    EXPECT_TRUE(c.VarExp(2, v));
    EXPECT_EQ(v, ArgReal(2.5));
    // The -9 is a marker: positions count from 1, and one outside the list must return false and
    // leave the caller's value alone.
    v = ArgEntero(-9);
    EXPECT_FALSE(c.VarExp(3, v));
    EXPECT_FALSE(c.VarExp(0, v));
    EXPECT_EQ(v, ArgEntero(-9));
    c.BorrarExp();
    EXPECT_EQ(c.LonVarExp(), 0);
}

TEST(CodCompSaltos, ListasSeCreanFusionanYCompletan)
{
    TCodComp c;
    c.IniciaComp();
    const int l1 = c.CreaLans(c.SI);   // before the first emission: designates instruction 1
    c.Emite(RIGUAL, ArgEntero(1), ArgEntero(1), ArgNulo());
    c.Emite(RASIG, ArgEntero(0), ArgNulo(), ArgPosicion(-2, 0));
    // SI is the number of the next instruction to be emitted, so with two already out this list
    // designates number 3, the GOTOS.
    const int l2 = c.CreaLans(c.SI);
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgNulo());
    c.CreaLans(c.SI);   // never completed
    c.Emite(RMEN, ArgEntero(1), ArgEntero(2), ArgNulo());

    // 0 stands for the empty list, and merging with it returns the other list.
    EXPECT_EQ(c.FusionaLans(0, 0), 0);
    EXPECT_EQ(c.FusionaLans(l2, 0), l2);
    EXPECT_EQ(c.FusionaLans(0, l2), l2);
    EXPECT_EQ(c.FusionaLans(l1, l1), 0);    // a one-entry list into itself: refused
    EXPECT_EQ(c.FusionaLans(l1, l2), l1);
    EXPECT_EQ(c.FusionaLans(l1, l1), l1);   // a longer one stays as it is
    // After the merge l1 holds instructions 1 and 3, so one call writes label 7 into both. The
    // next two calls name no list with entries, so label 9 must appear nowhere.
    c.CompletaLans(l1, ArgEtiqueta(7));
    c.CompletaLans(0, ArgEtiqueta(9));
    c.CompletaLans(42, ArgEtiqueta(9));     // not a list of this compilation
    c.FinalComp();

    const Instruccion* code = c.PtrCodigo();
    EXPECT_EQ(code[0].res, ArgEtiqueta(7));
    EXPECT_EQ(code[1].res, ArgPosicion(-2, 0));
    EXPECT_EQ(code[2].res, ArgEtiqueta(7));   // merged from l2
    EXPECT_EQ(code[3].res, ArgNulo());
}

TEST(CodCompFinal, ProgramaVacioTieneUnFin)
{
    TCodComp c;
    c.IniciaComp();
    c.FinalComp();
    // FinalComp adds the FIN, so even an empty program has an instruction for the run to stop at.
    ASSERT_EQ(c.NumLinCodComp(), 1);
    EXPECT_EQ(c.PtrCodigo()[0].cod, FIN);
    EXPECT_EQ(c.PtrCodigo()[0].btipo, ctNinguna);
    EXPECT_EQ(c.PtrCodigo()[0].arg1.t, nulo);
}

TEST(CodCompFinal, MirillaEscribeDirectoYAnulaSaltosAlSiguiente)
{
    TCodComp c;
    c.IniciaComp();
    c.VarUtil("C", 3, tvNumMet);
    c.VarUtil("A", 1, tvNumMet);
    c.VarUtil("B", 2, tvNumMet);
    int spos = 0;
    const int t = c.CreaVarTemp(spos, tvNumMet);
    c.Emite(RSUM, ArgPosicion(1, 0), ArgPosicion(2, 0), ArgPosicion(t, nivTemporal));   // 1
    c.Emite(RASIG, ArgPosicion(t, nivTemporal), ArgNulo(), ArgPosicion(3, 0));          // 2
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(4));                               // 3: to the next
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(6));                               // 4: two ahead
    c.Emite(RASIG, ArgPosicion(3, 0), ArgNulo(), ArgPosicion(1, 0));                    // 5: from a variable
    c.FinalComp();

    // Five emitted plus FIN. Instructions made useless turn into NADA and are not removed; labels
    // are instruction numbers, so the jump to 6 still reaches FIN.
    ASSERT_EQ(c.NumLinCodComp(), 6);
    const Instruccion* code = c.PtrCodigo();
    EXPECT_EQ(code[0].cod, RSUM);
    // The sum went to the temporary and from there to C; now it is written straight to C and the
    // copy in instruction 2 is blanked.
    EXPECT_EQ(code[0].res, ArgPosicion(3, 0));
    EXPECT_EQ(code[1].cod, NADA);
    EXPECT_EQ(code[1].arg1.t, nulo);
    EXPECT_EQ(code[1].res.t, nulo);
    EXPECT_EQ(code[2].cod, NADA);
    // Its target 6 skips instruction 5, so this jump has an effect and stays.
    EXPECT_EQ(code[3].cod, GOTOS);
    // Only a temporary is folded into the assignment that reads it.
    EXPECT_EQ(code[4].cod, RASIG);
    EXPECT_EQ(code[5].cod, FIN);
}

TEST(CodCompFinal, ListadoSoloConTextoActivado)
{
    TCodComp c;
    c.IniciaComp();
    c.FinalComp();
    EXPECT_TRUE(c.CodigoL.isEmpty());
    // Set before the second compilation starts; the same empty program then leaves in CodigoL
    // exactly what Mostrar returns.
    c.fGenText = true;
    c.IniciaComp();
    c.FinalComp();
    EXPECT_EQ(c.CodigoL, c.Mostrar());
    EXPECT_TRUE(c.CodigoL.contains("FIN"));
}

}   // namespace
