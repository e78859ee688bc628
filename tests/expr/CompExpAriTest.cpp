// The expression compiler: outcomes and message numbers, the emitted code and
// its forms, the stored form, the shared compiler and running compiled code.
#include "CompiladorPrueba.h"
#include "GeneradorProgramas.h"

#include <QBuffer>
#include <QtEndian>

#include <random>

#include <gtest/gtest.h>

namespace {

using CompExpAri = TPruebaCompilador;

TEST_F(CompExpAri, ResultadoYMensajes)
{
    // Each row gives the text, the message numbers in the order they are raised, whether the
    // compilation fails, and the resulting type. These are independent: ALEA fails with no
    // message, and P1==2 fails with 102 while the type stays tboolean. Two unknown names give 72
    // twice, so compilation goes on after the first error.
    const TCasoCompilacion casos[] = {
        // conditions that compile
        {"RESULT:=P1=1;", {}, false, tboolean},
        {"RESULT:=P1=1 Y P2=2 O P3=3;", {}, false, tboolean},
        {"RESULT:=NO P1=1 Y B;", {}, false, tboolean},
        {"RESULT:=P1=(1;2;3);", {}, false, tboolean},
        {"RESULT:=P3==(1;2);", {}, false, tboolean},
        {"RESULT:=P1=1_5;", {}, false, tboolean},
        {"RESULT:=P5='abc';", {}, false, tboolean},
        {"RESULT:=\"p1\"=1;", {}, false, tboolean},   // a quoted field name is the field
        {"RESULT:=P1=&;", {}, false, tboolean},
        {"RESULT:=P1=1=2;", {}, false, tboolean},     // text after the statement is not read
        {"RESULT:=P1=(1;2", {}, false, tboolean},     // nor is a missing ")" at the very end reported
        {"RESULT:=TRUE;", {}, false, tboolean},
        // values
        {"RESULT:=N1+1;", {}, false, treal},
        {"RESULT:=7 DIV 2;", {}, false, tinteger},
        {"RESULT:=7/2;", {}, false, treal},
        {"P5:='x';", {}, false, tcadena},
        // assignment
        {"RESULT:=P5;", {73}, true, terror},
        {"P1:=1.5;", {73}, true, terror},
        {"B:=1;", {73}, true, terror},
        {"RESULT:=1_2;", {73}, true, terror},
        {"RESULT 5;", {67, 73}, true, terror},
        {"5;", {50}, true, tvacio},
        {"P3:=P1=1;", {108}, true, tvacio},
        {"ZZ:=1;", {72}, true, terror},
        // names
        {"RESULT:=ZZ=1;", {72}, true, terror},
        {"RESULT:=ZZ=1 Y YY=2;", {72, 72}, true, terror},
        {"RESULT:=ALEA=1;", {}, true, terror},        // no expression type: fails without a message
        // arithmetic
        {"RESULT:=P1+1;", {84}, true, terror},        // a single-code field is no number
        {"RESULT:=P6+1;", {84}, true, terror},        // nor is a date field
        {"RESULT:=7.5 DIV 2;", {86}, true, terror},
        {"RESULT:=P3*2;", {109}, true, terror},
        {"RESULT:=P5+'a';", {110}, true, terror},
        {"RESULT:=N1+;", {39, 112}, true, terror},        // the term after "+" is missing
        // comparisons
        {"RESULT:=P5=N1;", {83, 111}, true, terror},
        {"RESULT:=P5=1;", {111}, true, terror},
        {"RESULT:=P1=;", {38, 112}, true, terror},
        {"RESULT:=P1==2;", {102}, true, tboolean},
        {"RESULT:=P1>(1;2);", {102}, true, tboolean},
        {"RESULT:=(1;2)=(3;4);", {103}, true, terror},
        {"RESULT:=P1=5_1;", {104}, true, tboolean},
        {"RESULT:=P5=\"b\"_\"a\";", {104}, true, tboolean},
        {"RESULT:=1_5=2_6;", {105}, true, terror},
        {"RESULT:=P1>1_5;", {106}, true, terror},
        {"RESULT:=(P1=1;2);", {107}, true, tboolean},
        {"RESULT:=P1=(1;(2;3));", {101}, true, tboolean},
        {"RESULT:=P1=(1;P3==(2));", {101, 107}, true, tvacio},   // a list of one inside a list
        // conditions have no value, values no exits
        {"RESULT:=P1 Y P2=1;", {94}, true, terror},
        {"RESULT:=P2=1 O N1;", {95}, true, terror},
        {"RESULT:=(P1=1)+1;", {84}, true, terror},
        {"RESULT:=(P1=1)*(P2=1);", {85}, true, terror},
        {"RESULT:=(P1=1)=(P2=1);", {83}, true, terror},
    };
    // One compiler serves the whole table, so a case also checks that nothing from the previous
    // compilation, such as its errors or its type, leaks into the next.
    for (const TCasoCompilacion& c : casos) EsperaResultado(comp, c);
}

TEST_F(CompExpAri, ResumenConVerbosidad)
{
    Compila(comp, "RESULT:=ZZ=1;");
    // Counted from 1, position 11 in RESULT:=ZZ=1; is the = after ZZ. The position tells how far
    // the text had been read when the name was refused, not where the name starts.
    EXPECT_EQ(comp.sError, QString::fromUtf8("Posición 11:Identificador no definido.\r\rCompilacion con 1 errores.\r"
                                             "Errores semánticos"));
    Compila(comp, "RESULT:=P1=1;");
    EXPECT_EQ(comp.sError, QString::fromUtf8("\rBien sintácticamente\rBien semánticamente"));

    // Without verbosity the report of the last verbose compilation stays.
    comp.SetGenTexto(false);
    // The error is still counted and mal is still set, but no message text is collected. Callers
    // that work without verbosity must therefore look at mal or numerrores, since sError may
    // describe an earlier text.
    comp.NuevaExpresion("RESULT:=ZZ;");
    comp.OpeExpAri();
    EXPECT_TRUE(comp.mal);
    EXPECT_EQ(comp.numerrores, 1);
    EXPECT_TRUE(comp.slErrores.isEmpty());
    EXPECT_EQ(comp.sError, QString::fromUtf8("\rBien sintácticamente\rBien semánticamente"));
}

TEST_F(CompExpAri, SinTextoNuevoNoRecompila)
{
    Compila(comp, "RESULT:=P1=1;");
    // Writing to lineas directly does not mark the text as new, so OpeExpAri keeps the six
    // instructions of P1=1 and reports success. Only NuevaExpresion makes the next call compile.
    comp.lineas = "RESULT:=ZZ;";
    comp.OpeExpAri();
    EXPECT_FALSE(comp.mal);
    EXPECT_EQ(comp.CodComp().NumLinCodComp(), 6);
    comp.NuevaExpresion(comp.lineas);
    comp.OpeExpAri();
    EXPECT_TRUE(comp.mal);
}

TEST_F(CompExpAri, CodigoDeUnaCondicion)
{
    // Emitted: RIGUAL→5, GOTOS→3, RASIG 0, GOTOS→6, RASIG 1; the final pass
    // turns the jump to the next instruction into NADA and appends FIN.
    Compila(comp, "RESULT:=P1=1;");
    // Jump targets count instructions from 1. When P1 is 1 the comparison jumps to 5, which
    // assigns 1; otherwise control falls through to 3, assigns 0 and jumps over the other
    // assignment to FIN at 6. The useless jump is overwritten with NADA, not removed, so the
    // targets already set stay valid.
    EsperaCodigo(comp, {{RIGUAL, P1_, ArgEntero(1), ArgEtiqueta(5)},
                        {NADA, nulo_, nulo_, nulo_},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(6)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});
    // The result variable comes first, then the fields the text uses.
    EXPECT_EQ(comp.ListaVarUtil(), QStringList({"RESULT", "P1"}));
    // EstaVar takes the key of a variable: 20 is P1, which the text uses, and 21 is P2, which it
    // does not.
    EXPECT_TRUE(comp.EstaVar(20));
    EXPECT_FALSE(comp.EstaVar(21));

    // NO swaps the exits, so the jump to the false side stays a GOTOS.
    Compila(comp, "RESULT:=NO P1=1;");
    // A match now jumps to 3, the assignment of 0, while a mismatch reaches the GOTOS and goes to
    // 5, the assignment of 1. No instruction is spent on the negation itself.
    EsperaCodigo(comp, {{RIGUAL, P1_, ArgEntero(1), ArgEtiqueta(3)},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(5)},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(6)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});
}

TEST_F(CompExpAri, CodigoDeListasYOperadores)
{
    // Any element matching goes to the true side.
    Compila(comp, "RESULT:=P1=(1;2;3);");
    // The three comparisons share target 7. A value of 2 fails the first, matches the second and
    // never reaches the third; a value of 4 falls through all of them to the assignment of 0.
    EsperaCodigo(comp, {{RIGUAL, P1_, ArgEntero(1), ArgEtiqueta(7)},
                        {RIGUAL, P1_, ArgEntero(2), ArgEtiqueta(7)},
                        {RIGUAL, P1_, ArgEntero(3), ArgEtiqueta(7)},
                        {NADA, nulo_, nulo_, nulo_},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(8)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});

    // Every element must hold, then the count: ELON with 2.
    Compila(comp, "RESULT:=P3==(1;2);");
    // Each match skips the GOTOS behind it and goes on to the next element, while a miss leaves
    // for 8, the assignment of 0. The count at 5 is needed because codes 1, 2 and 3 would pass
    // both comparisons; only a list of exactly two codes reaches 10.
    EsperaCodigo(comp, {{RIGUAL, P3_, ArgEntero(1), ArgEtiqueta(3)},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(8)},
                        {RIGUAL, P3_, ArgEntero(2), ArgEtiqueta(5)},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(8)},
                        {ELON, P3_, ArgReal(2), ArgEtiqueta(10)},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(8)},
                        {NADA, nulo_, nulo_, nulo_},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(11)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});

    // The sum writes straight into RESULT after the final pass.
    Compila(comp, "RESULT:=N1+1;");
    // NADA stands where the copy from the temporary register to RESULT was. The temporary is no
    // longer written, but it stays in the register list, as the size of 1 below shows.
    EsperaCodigo(comp, {{RSUM, N1_, ArgEntero(1), RESULT_}, {NADA, nulo_, nulo_, nulo_}, {FIN, nulo_, nulo_, nulo_}});
    EXPECT_EQ(comp.CodComp().RegistrosTemporales().size(), 1u);

    // Y: a true left side goes on to the right side; both false exits meet.
    Compila(comp, "RESULT:=P1=1 Y N1>2;");
    // A false left side leaves at once through the GOTOS to 5, so N1 is not compared at all. The
    // jump after the second comparison would lead to the next instruction and is therefore NADA.
    EsperaCodigo(comp, {{RIGUAL, P1_, ArgEntero(1), ArgEtiqueta(3)},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(5)},
                        {RMAY, N1_, ArgEntero(2), ArgEtiqueta(7)},
                        {NADA, nulo_, nulo_, nulo_},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(8)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});
}

TEST_F(CompExpAri, ConstantesYMarcas)
{
    struct Caso { const char* sTexto; TArgumento a2; };
    // Against a numeric field each mark becomes its own huge negative number, far from ordinary
    // data and distinct from the other marks. An interval without an upper bound gets 1e300 as its
    // limit. Against a text field, texts are stored as pool indexes, so the two bounds of "a"_"c"
    // are entries 0 and 1.
    const Caso casos[] = {
        {"RESULT:=N1=2.5;", ArgReal(2.5)},
        {"RESULT:=N1=*;", ArgReal(-1.69e308)},
        {"RESULT:=N1=&;", ArgReal(-1.68e308)},
        {"RESULT:=N1=\"\";", ArgReal(-1.67e308)},
        {"RESULT:=N1=-;", ArgReal(-1.7e308)},
        {"RESULT:=N1=1_;", ArgIntervalo(1, 1e300)},
        {"RESULT:=P5=|;", ArgCadena(0)},
        {"RESULT:=P5=\"a\"_\"c\";", ArgIntervaloCad(0, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        Compila(comp, c.sTexto);
        // A failed compilation need not leave a first instruction, so the case stops here before
        // its second argument is read.
        ASSERT_FALSE(comp.mal) << comp.sError.toStdString();
        EXPECT_EQ(comp.CodComp().PtrCodigo()[0].arg2, c.a2);
    }
    Compila(comp, "RESULT:=P5=|;");
    // The mark | against a text field is an empty text in the pool, not a number.
    EXPECT_EQ(comp.CodComp().ListaCadenas(), QStringList({""}));
}

TEST_F(CompExpAri, FechaComparadaConTexto)
{
    // The lexer is run first to prove that the quoted text is read as a date. Its sFecha then
    // serves as the expected pool entry, so the test does not fix the way a date is written.
    TAnaLex lex;
    lex.IniAlex("\"1/2/2020\"");
    lex.Obtsym();
    ASSERT_TRUE(lex.fEsFecha);

    Compila(comp, "RESULT:=P5=\"1/2/2020\";");
    ASSERT_FALSE(comp.mal) << comp.sError.toStdString();
    EXPECT_EQ(comp.CodComp().PtrCodigo()[0].arg2, ArgCadena(0));
    EXPECT_EQ(comp.CodComp().ListaCadenas(), QStringList({lex.sFecha}));
}

TEST_F(CompExpAri, FormasJsonCompactas)
{
    // A single comparison or a single constant has a short form: a pair of field and value, a
    // leading ! for NO, or the value alone. Texts are quoted and numbers are not.
    const struct { const char* sTexto; const char* sJson; } casos[] = {
        {"RESULT:=P1=1;", "(\"P1\",1)"},
        {"RESULT:=NO P1=1;", "!(\"P1\",1)"},
        {"RESULT:=P5='si';", "(\"P5\",\"si\")"},
        {"RESULT:=5;", "(5)"},
    };
    for (const auto& c : casos) {
        Compila(comp, c.sTexto);
        EXPECT_EQ(comp.MostrarJSON(), QString::fromLatin1(c.sJson)) << c.sTexto;
    }
}

void AnadeInt32(QByteArray& b, int32_t v)
{
    char buf[4];
    // The bytes are written in little-endian order whatever the machine, as the stored form
    // expects.
    qToLittleEndian<qint32>(v, buf);
    b.append(buf, 4);
}

// A 24-byte argument: kind, then i (or p.pos) at 4 and p.niv at 8.
QByteArray Argumento(uint8_t t, int32_t i = 0, int32_t niv = 0)
{
    // The argument starts as all zeros, so the comparison also requires the stored form to hold
    // zeros in the padding and in the parts its kind does not use.
    QByteArray b(24, '\0');
    b[0] = char(t);
    qToLittleEndian<qint32>(i, b.data() + 4);
    qToLittleEndian<qint32>(niv, b.data() + 8);
    return b;
}

QByteArray Instruccion88(uint8_t cod, const QByteArray& a1, const QByteArray& a2, const QByteArray& res, uint8_t btipo)
{
    // The sizes add up to 8 for the opcode and its padding, 3 times 24 for the arguments, and 8
    // for the class byte and its padding: 88 in all.
    QByteArray b(8, '\0');
    b[0] = char(cod);
    b += a1 + a2 + res;
    b += char(btipo);
    b += QByteArray(7, '\0');
    return b;
}

TEST_F(CompExpAri, FormaBinariaYListadoDeUnaConstante)
{
    Compila(comp, "RESULT:=5;");
    ASSERT_FALSE(comp.mal);

    QByteArray esperado;
    // The length counts characters, not bytes: 10 characters take the 20 bytes that follow.
    AnadeInt32(esperado, 10);
    // Each character is written as two bytes, low byte first. The zero high byte is right only
    // because the text is plain ASCII.
    for (QChar ch : QStringLiteral("RESULT:=5;")) esperado += char(ch.unicode()), esperado += '\0';
    AnadeInt32(esperado, 1);   // RESULT: key -2, tvNumMet
    AnadeInt32(esperado, -2);
    esperado += char(tvNumMet);
    AnadeInt32(esperado, 0);   // no temporaries
    AnadeInt32(esperado, 0);   // empty pool
    // The code is preceded by its size in bytes, 176 for two instructions, whereas the earlier
    // counts are numbers of entries.
    AnadeInt32(esperado, 2 * 88);
    esperado += Instruccion88(RASIG, Argumento(enteros, 5), Argumento(nulo), Argumento(posicion, -2, 0), ctNumerica);
    esperado += Instruccion88(FIN, Argumento(nulo), Argumento(nulo), Argumento(nulo), ctNinguna);
    // Comparing as hex makes a failure readable, since most of the bytes are not printable.
    EXPECT_EQ(comp.Guardar().toHex(), esperado.toHex());

    const QString sEspacios20(20, QLatin1Char(' '));
    // A listing line has a number of width 4, a mnemonic of width 7 and three columns of width 20.
    // The result column holds the key in 10 places, a colon and the level in 9, followed by a
    // class letter. FIN has three blank columns and no letter, and every line ends in a carriage
    // return.
    EXPECT_EQ(comp.sCod, QStringLiteral("   1  RASIG") + QString(19, QLatin1Char(' ')) + "5" + sEspacios20
                             + "        -2:        0N\r" + "   2    FIN" + sEspacios20 + sEspacios20 + sEspacios20 + "\r");
}

TEST_F(CompExpAri, GuardarAbrirYComparar)
{
    Compila(comp, "RESULT:=P1=(1;2) Y P5='x';");
    ASSERT_FALSE(comp.mal);
    const QByteArray mst = comp.Guardar();

    TCompExpAri otro;
    QBuffer buf;
    buf.setData(mst);
    buf.open(QIODevice::ReadOnly);
    // The second compiler has compiled nothing, so everything it holds afterwards comes from the
    // stream. Saving it again must give the same bytes.
    ASSERT_TRUE(otro.Abrir(buf));
    EXPECT_EQ(otro.lineas, comp.lineas);
    EXPECT_EQ(otro.CodComp().NumLinCodComp(), comp.CodComp().NumLinCodComp());
    EXPECT_EQ(otro.Guardar(), mst);
    // Reading marks the text as modified, which is what makes the next OpeExpAri compile it and
    // not return at once.
    EXPECT_TRUE(otro.fModificado);
    otro.OpeExpAri();   // the read text is compiled afresh
    EXPECT_FALSE(otro.mal);
    EXPECT_EQ(otro.Guardar(), mst);

    // Each comparison below changes one thing: first a number held in an instruction, then a text
    // held only in the pool. Both must count as differences, so looking at the instructions alone
    // would not be enough.
    EXPECT_TRUE(comp.Comparar(mst));
    Compila(comp, "RESULT:=P1=(1;3) Y P5='x';");
    EXPECT_FALSE(comp.Comparar(mst));
    Compila(comp, "RESULT:=P1=(1;2) Y P5='y';");
    EXPECT_FALSE(comp.Comparar(mst));
    // A double-quoted text is the same constant once normalised.
    Compila(comp, "RESULT:=P1=(1;2) Y P5='\"x\"';");
    EXPECT_TRUE(comp.Comparar(mst));
    // Comparing leaves the normalised text behind in the pool, so this check has to come after
    // Comparar.
    EXPECT_EQ(comp.CodComp().ListaCadenas(), QStringList({"x"}));

    // An empty text stores no code and reads none back.
    TCompExpAri vacio;
    QBuffer b2;
    b2.setData(vacio.Guardar());
    b2.open(QIODevice::ReadOnly);
    // The same reader still holds the earlier expression, so this also shows that reading an empty
    // one replaces the old text.
    EXPECT_TRUE(otro.Abrir(b2));
    EXPECT_TRUE(otro.lineas.isEmpty());
    // A short stream is refused.
    QBuffer b3;
    // The text has 26 characters and needs 56 bytes with its length. Thirty bytes end after the
    // thirteenth character, inside the text itself.
    b3.setData(mst.left(30));
    b3.open(QIODevice::ReadOnly);
    EXPECT_FALSE(otro.Abrir(b3));
}

TEST_F(CompExpAri, CompiladorCompartido)
{
    int nEstudio = 0;
    // The address of a local integer gives a distinct pointer that is not null, enough to check
    // that the compiler and its code are both bound to the same study.
    TEstudioQue* est = reinterpret_cast<TEstudioQue*>(&nEstudio);   // only bound, never read
    NuevoCompiladorCompartido(est);
    EXPECT_EQ(CompiladorCompartido().Estudi, est);
    EXPECT_EQ(CompiladorCompartido().CodComp().Estudio(), est);
    EXPECT_FALSE(CompiladorCompartido().verbosidad);

    QString sCod, sError;
    QByteArray mst;
    ASSERT_TRUE(CompilaCondicionTexto("P1=1", sCod, mst));
    EXPECT_EQ(sCod, QStringLiteral("(\"P1\",1)"));
    TCompExpAri lector;
    QBuffer buf;
    buf.setData(mst);
    buf.open(QIODevice::ReadOnly);
    ASSERT_TRUE(lector.Abrir(buf));
    // The stored text shows that the caller passes only the condition; the assignment to RESULT
    // and the closing semicolon are added around it.
    EXPECT_EQ(lector.lineas, QStringLiteral("RESULT:=P1=1;"));

    // A value is no condition; a failure empties both outputs and reports.
    EXPECT_FALSE(CompilaCondicionTexto("N1+1", sCod, mst));
    EXPECT_TRUE(sCod.isEmpty());
    EXPECT_TRUE(mst.isEmpty());
    EXPECT_FALSE(CompilaCondicionTexto("P1=ZZ", sCod, mst, &sError));
    EXPECT_TRUE(sError.contains(MensajeError(72)));
    // Asking for the error text must leave the shared compiler as quiet as before, or later
    // callers would get different behaviour.
    EXPECT_FALSE(CompiladorCompartido().verbosidad);

    // Without a plugged-in lookup only the pseudo-variables resolve.
    gCompilador.BuscaIdentificador = nullptr;
    EXPECT_TRUE(CompilaCondicionTexto("REG_ACT", sCod, mst));
    EXPECT_TRUE(CompilaCondicionTexto("result=1", sCod, mst));
    EXPECT_FALSE(CompilaCondicionTexto("P1=1", sCod, mst));
}

TEST_F(CompExpAri, EjecucionDelCodigo)
{
    TRegistroPrueba reg;
    struct Caso {
        const char* sTexto;
        QHash<int, double> numeros;
        QHash<int, TIntegerList> codigos;
        QHash<int, QString> textos;
        double dEsperado;
    };
    // Keys 20, 21, 22, 23, 24 and 28 are P1, P2, P3, N1, P5 and N2. The codes 2, 1 satisfy
    // P3==(1;2) because order is ignored, while 1, 2, 3 fail on the count. With P1 at 1 and the
    // rest at 0, P1=1 Y P2=2 O N1=3 gives 0 and N1=3 alone gives 1, so Y binds tighter than O. For
    // N1=4 and N2=2, N1-N2/4 is 4-0.5.
    const Caso casos[] = {
        {"RESULT:=P1=1;", {{20, 1}}, {}, {}, 1},
        {"RESULT:=P1=1;", {{20, 2}}, {}, {}, 0},
        {"RESULT:=P1=(1;2;3);", {{20, 2}}, {}, {}, 1},
        {"RESULT:=P1=(1;2;3);", {{20, 4}}, {}, {}, 0},
        {"RESULT:=P1<>(1;2);", {{20, 4}}, {}, {}, 1},
        {"RESULT:=P3==(1;2);", {}, {{22, {2, 1}}}, {}, 1},
        {"RESULT:=P3==(1;2);", {}, {{22, {1, 2, 3}}}, {}, 0},
        {"RESULT:=NO P1=1 Y P2=2;", {{20, 3}, {21, 2}}, {}, {}, 1},
        {"RESULT:=NO P1=1 Y P2=2;", {{20, 1}, {21, 2}}, {}, {}, 0},
        {"RESULT:=P1=1 Y P2=2 O N1=3;", {{20, 0}, {21, 0}, {23, 3}}, {}, {}, 1},
        {"RESULT:=P1=1 Y P2=2 O N1=3;", {{20, 1}, {21, 0}, {23, 0}}, {}, {}, 0},
        {"RESULT:=P1=1_5;", {{20, 5}}, {}, {}, 1},
        {"RESULT:=P5='abc';", {}, {}, {{24, "abc"}}, 1},
        {"RESULT:=N1*2+1;", {{23, 4}}, {}, {}, 9},
        {"RESULT:=N1-N2/4;", {{23, 4}, {28, 2}}, {}, {}, 3.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        reg.numeros = c.numeros;
        reg.codigos = c.codigos;
        reg.textos = c.textos;
        Compila(comp, c.sTexto);
        ASSERT_FALSE(comp.mal) << comp.sError.toStdString();
        comp.CodComp().PonFuenteDatos(&reg);
        comp.Calcular(0);
        EXPECT_DOUBLE_EQ(comp.GetResultado(), c.dEsperado);
        // The record is local to the test while the compiler belongs to the fixture, so the
        // pointer is withdrawn before the record goes out of scope.
        comp.CodComp().PonFuenteDatos(nullptr);
    }
}

// Random token sequences: the compiler never crashes, and whatever compiles
// has every jump patched, ends in FIN and runs to its end.
TEST_F(CompExpAri, SecuenciasArbitrariasDeFichas)
{
    entorno.cuotas = {{"P1=1", {}}};
    // The fixed seed repeats the same sequences on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    int nCompilados = 0;
    for (int k = 0; k < 20000; ++k) {
        // Odd rounds start as an assignment to RESULT, which gives the random tokens a fair chance
        // to compile; even rounds test arbitrary beginnings.
        QString s = k % 2 ? QStringLiteral("RESULT:=") : QString();
        s += SecuenciaFichas(rng);
        comp.NuevaExpresion(s);
        comp.OpeExpAri();
        // Being rejected is a valid outcome for random text. Only sequences that compile go
        // through the checks on their code.
        if (comp.mal) continue;
        ++nCompilados;
        SCOPED_TRACE(s.toStdString());
        const TCodComp& cod = comp.CodComp();
        ASSERT_EQ(cod.PtrCodigo()[cod.NumLinCodComp() - 1].cod, FIN);
        for (int n = 0; n < cod.NumLinCodComp(); ++n) {
            const Instruccion& i = cod.PtrCodigo()[n];
            // These are the opcodes whose result is a jump target. The range from RIGUAL to ELON
            // relies on the order of the enumeration, so a new jumping opcode outside it has to be
            // added here by hand.
            const bool fSalto = i.cod == GOTOS || (i.cod >= RIGUAL && i.cod <= ELON) || i.cod == SUBCAD || i.cod == REXP
                                || i.cod == NIF || i.cod == NIE;
            if (fSalto) {
                ASSERT_EQ(i.res.t, etiqueta) << "instruction " << n + 1;
            }
        }
        // Execution returns false when a jump leaves the code or the step limit is reached, so
        // this catches wrong targets that the check on the argument kind cannot see.
        ASSERT_TRUE(comp.CodComp().Ejecutar(0, 0));
    }
    // Without this lower bound the test would also pass if no sequence compiled and the loop
    // checked nothing.
    EXPECT_GT(nCompilados, 100);   // the sequences do reach the code
}

}   // namespace
