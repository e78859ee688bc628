// The optimised JSON form of recompiled code and the conversions between the
// current and the older notation.
#include "expr/CodigoOptimizado.h"
#include "EstudioEvaluador.h"
#include "expr/TCompExpAri.h"

#include <QBuffer>

namespace {

// The fixture extends the shared test study with two fields. P_1_A lets the old notation "P-1.A"
// be matched, and M1 is a multiple-answer field. The helpers compile the new text, store the old
// one, and return either the optimised form or the full form it must fall back to.
class CodigoOptimizado : public TEstudioConCampos {
protected:
    void SetUp() override
    {
        TEstudioConCampos::SetUp();
        Campo("P_1_A", tvCatNom);
        Campo("M1", tvMul);
    }
    // The optimised form of sNuevo against the stored form of sAntiguo.
    QString Optimizado(const QString& sNuevo, const QString& sAntiguo)
    {
        // Failed compilations are recorded with EXPECT, not ASSERT, because ASSERT returns without
        // a value and cannot be used in a function returning QString. The stored bytes are a local
        // whose address is lent for the duration of the call.
        TCompExpAri c(DameEstudio(), sNuevo);
        c.OpeExpAri();
        EXPECT_FALSE(c.mal) << sNuevo.toStdString();
        const QByteArray mst = Almacenado(sAntiguo);
        return MostrarJSONOptimizado(c, &mst);
    }
    QString Completo(const QString& sTexto)
    {
        // A separate compilation yields the reference text, so a fallback to the full form is
        // checked against Mostrar on code that has never been through the optimiser.
        TCompExpAri c(DameEstudio(), sTexto);
        c.OpeExpAri();
        return c.Mostrar();
    }
};

TEST_F(CodigoOptimizado, DiferenciasContraElCodigoAlmacenado)
{
    struct Caso {
        const char* sNuevo;
        const char* sAntiguo;
        const char* sEsperado;
    };
    // Expected strings are compared character by character, so the blank after the brace in some
    // entries matters. "l" counts instructions from 0: in P1=1 Y P2=3 the second comparison
    // follows a comparison and a GOTOS, so changing 3 to 4 reports "l":2. "p" is a field position,
    // hence 6 for M1, and "tr":"M" appears when the changed field is a multiple one. A changed
    // text is reported by its pool index "cad", not by instruction.
    const Caso casos[] = {
        {"RESULT:=P1=1 Y P2=3;", "RESULT:=P1=1 Y P2=3;", R"({"igual":1})"},
        {"RESULT:=P1=2 Y P2=3;", "RESULT:=P1=1 Y P2=3;", R"({"dif":[{ "l":0,"a2":{"i":2}}]})"},
        {"RESULT:=P2=1 Y P2=3;", "RESULT:=P1=1 Y P2=3;", R"({"dif":[{"l":0,"a1":{"p":1,"n":0}}]})"},
        {"RESULT:=P2=1 Y P2=4;", "RESULT:=P1=1 Y P2=3;",
         R"({"dif":[{"l":0,"a1":{"p":1,"n":0}},{ "l":2,"a2":{"i":4}}]})"},
        {"RESULT:=M1=1 Y P2=3;", "RESULT:=P1=1 Y P2=3;", R"({"dif":[{"l":0,"a1":{"p":6,"n":0},"tr":"M"}]})"},
        {"N2:=N2+1;", "N1:=N2+1;", R"({"dif":[{"l":0,"r":{"p":3,"n":0}}]})"},
        {"RESULT:=T1='ab' Y P2=3;", "RESULT:=T1='x' Y P2=3;", R"({"dif":[{"cad":0,"valor":"ab"}]})"},
        // double quotes inside single quotes compare and are written as single quotes
        {"RESULT:=T1='\"ab\"' Y P2=3;", "RESULT:=T1='ab' Y P2=3;", R"({"igual":1})"},
        {"RESULT:=T1='a\"b' Y P2=3;", "RESULT:=T1='x' Y P2=3;", R"({"dif":[{"cad":0,"valor":"a'b"}]})"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Optimizado(c.sNuevo, c.sAntiguo), QString::fromUtf8(c.sEsperado)) << c.sNuevo;
}

TEST_F(CodigoOptimizado, RealesConPuntoSeaCualSeaElSeparador)
{
    for (const char* sSep : {",", "."}) {
        TFormatoTemporal f{QLatin1Char(sSep[0])};
        // The # stands for the decimal separator of the current pass, so one template gives "2,5"
        // and "2.5" while the expected JSON keeps the point in both.
        const auto texto = [sSep](const char* s) { return QString::fromLatin1(s).replace('#', sSep); };
        EXPECT_EQ(Optimizado(texto("RESULT:=N1=2#5 Y P2=3;"), texto("RESULT:=N1=1#5 Y P2=3;")),
                  R"({"dif":[{ "l":0,"a2":{"r": 2.50000}}]})") << sSep;
        // Both bounds are written although only the upper one moved from 2 to 2.5. Interval bounds
        // carry two decimals, a single real five.
        EXPECT_EQ(Optimizado(texto("RESULT:=N1=1_2#5 Y P2=3;"), texto("RESULT:=N1=1_2 Y P2=3;")),
                  R"({"dif":[{ "l":0,"a2":{"r1":1.00,"r2":2.50}}]})") << sSep;
    }
}

TEST_F(CodigoOptimizado, FormasSimplesYEstructurasDistintasSeEscribenEnteras)
{
    struct Caso {
        const char* sNuevo;
        const char* sAntiguo;
    };
    // A difference list is possible only when both codes line up instruction by instruction with
    // the same jumps, argument kinds and pool size. In the last row the new pool holds two texts
    // and the old one a single text, so index 1 would have no counterpart.
    const Caso casos[] = {
        {"RESULT:=P1=2;", "RESULT:=P1=1;"},                        // a field against one constant
        {"RESULT:=P1=1;", "RESULT:=P1=1;"},                        // even when nothing changed
        {"P1:=2;", "P1:=1;"},                                      // a plain value
        {"RESULT:=P1=1 Y P2=3 Y P1=2;", "RESULT:=P1=1 Y P2=3;"},   // more instructions
        {"RESULT:=P1=1 O P2=3;", "RESULT:=P1=1 Y P2=3;"},          // other jumps and targets
        {"RESULT:=N1=1,5 Y P2=3;", "RESULT:=P1=1 Y P2=3;"},        // another argument kind
        {"RESULT:=T1='a' Y T1='b';", "RESULT:=T1='a' Y P2=3;"},    // another pool size
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Optimizado(c.sNuevo, c.sAntiguo), Completo(c.sNuevo)) << c.sNuevo;
}

TEST_F(CodigoOptimizado, SinFlujoOFlujoIlegibleDaLaFormaCompleta)
{
    TCompExpAri c(DameEstudio(), "RESULT:=P1=1 Y P2=3;");
    c.OpeExpAri();
    const QString sCompleto = Completo("RESULT:=P1=1 Y P2=3;");
    // The casts choose the overload, since a bare nullptr fits both the device and the byte array
    // pointer.
    EXPECT_EQ(MostrarJSONOptimizado(c, static_cast<QIODevice*>(nullptr)), sCompleto);
    EXPECT_EQ(MostrarJSONOptimizado(c, static_cast<const QByteArray*>(nullptr)), sCompleto);
    // Neither array can hold the four-byte text length that opens the stored form. The explicit
    // size 3 keeps the zero bytes, which would otherwise end the literal.
    for (const QByteArray& mst : {QByteArray(), QByteArray("\x05\x00\x00", 3)})
        EXPECT_EQ(MostrarJSONOptimizado(c, &mst), sCompleto);
}

// The same operations reached as the compiler's own.
TEST_F(CodigoOptimizado, OperacionesDelCompilador)
{
    TCompExpAri c(DameEstudio(), "RESULT:=P1=2 Y P2=3;");
    c.OpeExpAri();
    const QByteArray mst = Almacenado("RESULT:=P1=1 Y P2=3;");
    EXPECT_EQ(c.MostrarJSONOptimizado(&mst), R"({"dif":[{ "l":0,"a2":{"i":2}}]})");
    // QBuffer needs a pointer to a modifiable array, so it works on a copy of the const bytes, and
    // it must be open before it can be read.
    QByteArray copia = mst;
    QBuffer buf(&copia);
    buf.open(QIODevice::ReadOnly);
    EXPECT_EQ(c.MostrarJSONOptimizado(&buf), R"({"dif":[{ "l":0,"a2":{"i":2}}]})");
    EXPECT_EQ(c.MostrarJSONOptimizado(nullptr), Completo("RESULT:=P1=2 Y P2=3;"));
    EXPECT_EQ(c.ConvExp4a3("P1=1 Y P2=&"), R"("P1" = 1 Y "P2" = "&" )");
    EXPECT_EQ(c.ConvExp3a4(R"(["P1"=1])"), "( P1 =1)");
}

TEST_F(CodigoOptimizado, ElTextoNormalizadoQuedaEnLaTablaDelCompilador)
{
    TCompExpAri c(DameEstudio(), "RESULT:=T1='\"ab\"' Y P2=3;");
    c.OpeExpAri();
    const QByteArray mst = Almacenado("RESULT:=T1='x' Y P2=3;");
    // The returned text is ignored here. What counts is the side effect: comparing rewrites the
    // pool of the compiler passed in, so index 0 holds ab without its double quotes afterwards.
    MostrarJSONOptimizado(c, &mst);
    EXPECT_EQ(c.CodComp().ListaCadenas().value(0), "ab");
}

TEST_F(CodigoOptimizado, ElTextoEscritoSigueSiendoJson)
{
    const std::pair<const char*, const char*> textos[] = {{"a\\b", "a\\b"}, {"a\tb", "a\tb"}, {"a\"b", "a'b"}};
    for (const auto& [sTexto, sLeido] : textos) {
        const QString s =
            Optimizado(QStringLiteral("RESULT:=T1='%1' Y P2=3;").arg(sTexto), "RESULT:=T1='x' Y P2=3;");
        // Parsing throws on a raw tab or a lone backslash inside a string, which fails the test.
        // The value read back equals the source text except for the inner double quote, which
        // comes back as a single one.
        const boost::json::value v = boost::json::parse(s.toStdString());
        EXPECT_EQ(v.at("dif").at(0).at("valor").as_string(), sLeido) << s.toStdString();
    }
}

TEST_F(CodigoOptimizado, DeNotacionActualAAntigua)
{
    // Names and the & marker gain double quotes, names keep their case, and the result ends in a
    // blank.
    EXPECT_EQ(ConvExp4a3("P1=1 Y P2=&"), R"("P1" = 1 Y "P2" = "&" )");
    EXPECT_EQ(ConvExp4a3("(p1<>2) o T1='a b'"), R"(( "p1" <> 2 ) o "T1" = 'a b' )");
    EXPECT_EQ(ConvExp4a3(""), "");
}

TEST_F(CodigoOptimizado, DeNotacionAntiguaAActual)
{
    struct Caso {
        const char* sAntiguo;
        const char* sActual;
    };
    // Brackets and braces become parentheses, and a quoted name loses its quotes only if it is a
    // known field once - and . are turned into _. An unknown name such as ZZ keeps its quotes, yet
    // the marker after it is still unquoted.
    const Caso casos[] = {
        {R"(["P1"=1] Y {"P2"=2})", "( P1 =1) Y ( P2 =2)"},
        {R"("P1"="&")", "P1 = &"},
        {R"("P1"="-")", "P1 = -"},
        {R"("T1"="&")", R"(T1 ="&")"},                    // after a text field the marker is a text
        {R"("P-1.A"=2)", "P_1_A =2"},
        {R"("P1 X"=1)", R"("P1 X"=1)"},                   // a blank: no name
        {R"("ZZ"="&")", R"("ZZ"= &)"},                    // no such field
        {R"("&")", "&"},
        {R"(T1="[a]")", R"(T1="[a]")"},                   // brackets inside quotes stay
        {R"([P1="ab)", R"((P1="ab)"},                     // an open quote ends the walk
    };
    for (const Caso& c : casos) EXPECT_EQ(ConvExp3a4(c.sAntiguo), QString::fromUtf8(c.sActual)) << c.sAntiguo;
}

}   // namespace
