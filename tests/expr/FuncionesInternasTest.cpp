// Built-in function calls: argument forms and types, result types, the code
// each family emits, and the quota test of CUOTA.
#include "CompiladorPrueba.h"

#include <gtest/gtest.h>

namespace {

using FuncionesInternas = TPruebaCompilador;

TEST_F(FuncionesInternas, TiposYErroresPorFamilia)
{
    const TCasoCompilacion casos[] = {
        // statistics over a list of values
        {"RESULT:=MEDIA(N1;N2;N3);", {}, false, treal},
        {"RESULT:=MAX(P1;'x');", {}, false, tinteger},    // a text fits a list of numbers
        {"RESULT:=MIN(P1;N1);", {}, false, treal},
        {"RESULT:=MAX('x';P1);", {}, true, terror},       // a list of texts is no statistic
        {"RESULT:=SUMA(P1;(P2=1));", {}, true, terror},
        {"RESULT:=SUMA(ALEA;N1);", {}, true, terror},     // a failed list stays failed
        {"RESULT:=MAX N1;", {54}, true, terror},
        // one value
        {"P1:=ROUND(2.5);", {}, false, tinteger},
        {"P5:=ABS('x');", {}, false, tcadena},
        {"RESULT:=ABS((P1=1));", {}, true, terror},
        {"RESULT:=ROUND(ALEA);", {}, true, terror},
        {"RESULT:=EXPON('x');", {}, true, terror},
        {"RESULT:=GRUPOS(P3);", {}, false, treal},
        {"RESULT:=CADENA(N1)='5';", {}, false, tboolean},
        {"P5:=CADENA((P1=1));", {}, true, terror},
        {"P5:=INSTOSTR(P1);", {}, false, tcadena},
        {"P5:=INSTOSTR('x');", {}, true, terror},
        {"RESULT:=STRTOINT(P5);", {}, false, treal},
        {"RESULT:=STRTOFLOAT(N1);", {}, true, terror},
        {"P5:=VALOR.MD5(P5);", {}, false, tcadena},
        {"RESULT:=ABS N1;", {40, 41}, true, treal},
        {"RESULT:=ABS(N1;", {41}, true, treal},
        {"RESULT:=ABS();", {38, 73}, true, terror},   // nothing read: the call keeps that type
        {"RESULT:=ROUND();", {38}, true, tinteger},
        // two values
        {"RESULT:=DIAS(P6;P6);", {}, false, treal},
        {"RESULT:=POWER(N1;2);", {}, false, treal},
        {"RESULT:=AÑOS((P1=1);P6);", {}, true, terror},
        {"RESULT:=AÑOS(P6;(P1=1));", {}, true, terror},
        {"RESULT:=DIAS(;P6);", {38}, true, treal},
        {"RESULT:=DIAS(P6", {}, true, terror},          // a second value never read is refused
        {"P5:=SUBSTR(P5;1_3);", {}, false, tcadena},
        {"P5:=SUBSTR(P5;2);", {}, true, terror},
        // tests that are conditions
        {"RESULT:=SUBCADENA(P5;'abc');", {}, false, tboolean},
        {"RESULT:=NO SUBCADENA(P5;'abc') Y P1=1;", {}, false, tboolean},
        {"RESULT:=NIF(P5) O NIE(P5);", {}, false, tboolean},
        {"RESULT:=REGEXP(P5;'^a');", {}, false, tboolean},
        {"RESULT:=SUBCADENA(P5;N1);", {}, true, terror},
        // one name
        {"RESULT:=ACUMULADO(P1);", {}, false, tinteger},
        {"RESULT:=ACUMULADO(P1;P2);", {}, true, terror},
        {"RESULT:=INDEFINIDA(B);", {}, true, terror},     // a condition has no value
        {"RESULT:=MENCIONES(P1);", {72}, true, terror},
        {"RESULT:=MENCIONES(ZZ);", {72, 72}, true, terror},   // the unknown name, then the refused type
        {"RESULT:=MENCIONES(P3)=2;", {}, false, tboolean},
        {"RESULT:=LAST(P1);", {}, true, terror},
        {"RESULT:=CARACTERES(P5);", {}, false, tinteger},
        {"RESULT:=VALOR.MEDIA(N1);", {}, false, treal},
        {"RESULT:=VALOR.MEDIA(P1);", {}, true, terror},
        {"RESULT:=VALOR.Z(ZZ);", {72}, true, terror},
        {"RESULT:=MENCIONES();", {18, 72}, true, terror},   // no name is not more than one
        {"RESULT:=ACUMULADO();", {18, 73}, true, terror},
        // conditional statistics
        {"RESULT:=COND.MEDIA(N1,'P2=1');", {}, false, treal},
        {"RESULT:=COND.SUMA(N1,'N2+1');", {}, true, terror},   // the text is no condition
        {"RESULT:=COND.MAX(5 ,'P2=1');", {}, true, terror},    // a constant is no field
        {"RESULT:=COND.MIN(P5,'P2=1');", {}, true, terror},
        {"RESULT:=COND.MEDIA(N1;'P2=1');", {40, 40}, true, terror},
        // designer functions
        {"RESULT:=EXECNUM['f'];", {}, false, treal},
        {"P5:=EXECTXT['f'];", {}, false, tcadena},
        {"RESULT:=EXECMUL['f']=1;", {}, false, tboolean},
        {"RESULT:=EXECNUM[1];", {}, true, terror},
        {"RESULT:=EXECNUM('f');", {40, 41}, true, treal},
    };
    for (const TCasoCompilacion& c : casos) EsperaResultado(comp, c);
}

TEST_F(FuncionesInternas, CodigoEmitido)
{
    // The count, then the arguments two by two.
    Compila(comp, "RESULT:=MEDIA(N1;N2;N3);");
    EsperaCodigo(comp, {{MEDIA, ArgReal(3), nulo_, T1_},
                        {NADA, N1_, N2_, nulo_},
                        {NADA, N3_, nulo_, nulo_},
                        {RASIG, T1_, nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});

    // ROUND keeps its result in a single-code temporary.
    Compila(comp, "RESULT:=ROUND(N1)=2;");
    EsperaCodigo(comp, {{CONV, N1_, nulo_, T1_},
                        {RIGUAL, T1_, ArgEntero(2), ArgEtiqueta(6)},
                        {NADA, nulo_, nulo_, nulo_},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(7)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});
    EXPECT_EQ(comp.CodComp().RegistrosTemporales().at(0).tipo, tvCatNom);

    // VALOR.MD5 gives a text but keeps it in a number temporary.
    Compila(comp, "P5:=VALOR.MD5(P5);");
    ASSERT_FALSE(comp.mal);
    EXPECT_EQ(comp.CodComp().RegistrosTemporales().at(0).tipo, tvNumMet);

    // A test jumps like a comparison.
    Compila(comp, "RESULT:=SUBCADENA(P5;'abc');");
    EsperaCodigo(comp, {{SUBCAD, P5_, ArgCadena(0), ArgEtiqueta(5)},
                        {NADA, nulo_, nulo_, nulo_},
                        {RASIG, ArgEntero(0), nulo_, RESULT_},
                        {GOTOS, nulo_, nulo_, ArgEtiqueta(6)},
                        {RASIG, ArgEntero(1), nulo_, RESULT_},
                        {FIN, nulo_, nulo_, nulo_}});

    // A value of one call writes straight into RESULT after the final pass.
    const struct { const char* sTexto; Nemo cod; TArgumento a1, a2; QStringList pool; } casos[] = {
        {"RESULT:=ACUMULADO(N1);", ACUM, N1_, nulo_, {}},
        {"RESULT:=DIAS(N1;N2);", DIAS, N1_, N2_, {}},
        {"RESULT:=COND.MEDIA(N1,'P2=1');", CMEDIA, N1_, ArgCadena(0), {"P2=1"}},
        {"RESULT:=EXECNUM['f'];", EXECNUM, ArgCadena(0), nulo_, {"f"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sTexto);
        Compila(comp, c.sTexto);
        EsperaCodigo(comp, {{c.cod, c.a1, c.a2, RESULT_}, {NADA, nulo_, nulo_, nulo_}, {FIN, nulo_, nulo_, nulo_}});
        EXPECT_EQ(comp.CodComp().ListaCadenas(), c.pool);
    }

    // EXECMUL's temporary holds codes.
    Compila(comp, "RESULT:=EXECMUL['f']=1;");
    EXPECT_EQ(comp.CodComp().RegistrosTemporales().at(0).tipo, tvMul);
    EXPECT_EQ(comp.CodComp().PtrCodigo()[1].btipo, ctMultiple);
}

TEST_F(FuncionesInternas, Cuotas)
{
    // Without quotas the text names none.
    Compila(comp, "RESULT:=CUOTA(P1=1);");
    EXPECT_EQ(MensajesDe(comp), TextosMensajes({72}));

    // The same condition text, taken raw and upper-cased.
    entorno.cuotas = {{"P1=1", {}}};
    Compila(comp, "RESULT:=CUOTA(p1=1)>5;");
    ASSERT_FALSE(comp.mal) << comp.sError.toStdString();
    EXPECT_EQ(comp.tipoRes, tboolean);
    EXPECT_EQ(comp.CodComp().PtrCodigo()[0].cod, CUOTAR);
    EXPECT_EQ(comp.CodComp().ListaCadenas(), QStringList({"P1=1"}));

    // Another text that compiles to the quota's stored code.
    TCompExpAri cuota;
    Compila(cuota, "RESULT:=P1 = (1);");
    ASSERT_FALSE(cuota.mal);
    entorno.cuotas = {{"P1 = (1)", cuota.Guardar()}};
    Compila(comp, "RESULT:=CUOTATEORICA(P1=1);");
    EXPECT_EQ(MensajesDe(comp), QStringList());
    EXPECT_EQ(comp.CodComp().PtrCodigo()[0].cod, CUOTAT);

    Compila(comp, "RESULT:=CUOTA(P1=2);");
    EXPECT_EQ(MensajesDe(comp), TextosMensajes({72}));
    EXPECT_TRUE(comp.slErrores.startsWith(QStringLiteral("Posición 19:")));   // reported at the ")"
    EXPECT_TRUE(comp.mal);

    // Without its ")" the call is no quota and the closing one is missing.
    Compila(comp, "RESULT:=CUOTA(P1=1");
    EXPECT_TRUE(comp.mal);
}

}   // namespace
