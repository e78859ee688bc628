/*
 * Feeds expressions to ValidaExpresion and compares the message lines it returns, and in the main
 * table also the text it leaves behind, since it rewrites its argument. The fixture registers one
 * field for each type the rules tell apart, and a lookup table, so every expression can be judged
 * against known names. Tables of cases cover the separate functions, quotas and trees have tests
 * that set up their own data, and further tests cut calls short or nest them very deeply. No lines
 * means that the expression was accepted.
 */
#include "../editing/EntornoEdicion.h"
#include "checking/Referencias.h"
#include "checking/ValidaExpresion.h"
#include "editing/AlmacenCuotas.h"
#include "editing/TablasAux.h"
#include "editing/RegistroVariables.h"

#include <ostream>
#include <random>

// GoogleTest finds PrintTo by looking in the namespace of the printed type. QString lives in the
// global one, so this must stay outside the unnamed namespace below; otherwise failure messages
// would not use it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ValidaExpresionTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // The first pair is spelled out so that the compiler can deduce the element type; the bare
        // braces after it convert to that type. Each field's name hints at its type, which makes
        // the cases readable: NUM is numeric, MUL multiple, FEC a date.
        for (auto [s, t] : {std::pair{"ALF", tvAlf}, {"MUL", tvMul}, {"NUM", tvNumMet}, {"COD", tvCatNom},
                            {"FEC", tvFec}, {"HOR", tvHor}})
            NuevaVariable(U(s), t, true);
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = U("provincias");
        t->slCampos = QStringList{"id", "nombre"};
        Est().ListTablasXML.Add(std::move(t));
    }
    void TearDown() override
    {
        // The reference checks keep state outside the fixture. It is reset before the study is
        // torn down, so that one test's results cannot leak into the next.
        ReiniciarEstadoReferencias();
        EntornoEdicion::TearDown();
    }
    // A null name stands for an expression without an owning field and is passed on as a null
    // pointer, not looked up.
    TVariableQue* V(const char* s) { return s ? DameVariable(BuscaVariable(U(s))) : nullptr; }
    // Takes the expression by reference because validation may rewrite it, and the caller may want
    // to compare the result. The list starts out empty on each call, so it holds the lines of that
    // call alone.
    QStringList Valida(QString& s, const char* sVar = nullptr, const char* sTipo = "")
    {
        QStringList sl;
        ValidaExpresion(s, V(sVar), U(sTipo), sl);
        return sl;
    }
};

const char* const kMal = "La expresión no es correcta";

// One row of a table test: the input, its context, and the exact lines expected, in order. An
// empty list means that the expression must be accepted.
struct Caso {
    const char* sExp;
    const char* sVar;   // owning field, or none
    const char* sTipo;
    QStringList slLineas;
    const char* sNormal;   // the expression afterwards; null: unchanged
};

TEST_F(ValidaExpresionTest, TablaDeReglas)
{
    // Normalising and judging are separate: exp(p5='abc') is refused yet still becomes
    // EXP(P5='abc'), with the quoted part untouched, while the unknown foo(x) stays as typed.
    // Table and column names take their defined spelling, so PROVINCIAS[ID=NUM].NOMBRE turns into
    // provincias[id=NUM].nombre. Limits are checked as well: LISTAVAL(1;5;6) asks for six values
    // where 1 to 5 offers five. Some calls report several arguments at once, as MAXFREC(X;ALF)
    // does, with one line for each.
    const Caso casos[] = {
        {"var(num)", nullptr, "", {}, "VAR(NUM)"},
        {"exp(p5='abc')", nullptr, "", {"La expresión aritmética no es correcta"}, "EXP(P5='abc')"},
        {"texto(Hola Mundo)", "ALF", "", {}, "TEXTO(Hola Mundo)"},
        {"TEXTO(x)", "NUM", "", {"La variable seleccionada no es de tipo alfanumérica o múltiple."}, nullptr},
        {"foo(x)", nullptr, "", {kMal}, "foo(x)"},
        {"VAR(NUM", nullptr, "", {kMal}, nullptr},
        {"", nullptr, "", {kMal}, nullptr},
        {"VAR)", nullptr, "", {kMal}, nullptr},
        {")", nullptr, "", {kMal}, nullptr},
        {"CONTROL.DURACION)", nullptr, "", {kMal}, nullptr},
        {"VAR(NADA)", nullptr, "", {kMal}, nullptr},
        {"VAR(__X__)", nullptr, "", {}, nullptr},
        {"sonido(a.wav)", nullptr, "son", {" Formato de sonido incorrecto."}, "SONIDO(a.wav)"},
        {"sonido(b.OGG)", nullptr, "son", {}, "SONIDO(b.OGG)"},
        {"VAR(NUM)", nullptr, "son", {"La expresión no es correcta para el sonido"}, nullptr},
        {"VIDEO( c.webm )", nullptr, "vid", {}, nullptr},
        {"IMAGEN(c.jpg)", nullptr, "img", {" Formato de imagen incorrecto."}, nullptr},
        {"MAXFREC(X;ALF)", nullptr, "", {"El primer parámetro es incorrecto", "El tipo de variable es incorrecto \"ALF\""}, nullptr},
        {"MAXFREC(3)", nullptr, "", {"Número de parámetros incorrecto"}, nullptr},
        {"FRECABSOLUTA(1;MUL;COD)", nullptr, "", {"El tipo de variable es incorrecto \"MUL\""}, nullptr},
        {"DIVMUL(NOPE;1)", nullptr, "", {"NOPE:  No existe. "}, nullptr},
        {"DIVMUL(MUL;X)", nullptr, "", {kMal}, nullptr},
        {"PARAM(\"survey\")", nullptr, "", {"Parámetro incorrecto"}, nullptr},
        {"PARAM(survey)", nullptr, "", {"El parámetro tiene que ir encerrado entre comillas dobles"}, nullptr},
        {"PARAM()", nullptr, "", {"No es una referencia válida", "El parámetro tiene que ir encerrado entre comillas dobles"}, nullptr},
        {"CONCATENAR(\"Hola\";VAR(ALF);cod(COD))", nullptr, "", {}, nullptr},
        {"CONCATENAR(ALF)", nullptr, "", {kMal}, nullptr},
        {"CONCATENAR(\"a;b\")", nullptr, "", {kMal}, nullptr},
        {"DIASEMANA(\"01/02/2024\")", nullptr, "", {}, nullptr},
        {"DIASEMANA(\"01/2/2024\")", nullptr, "", {"La fecha introducida es incorrecta"}, nullptr},
        {"DIASEMANA(NUM)", nullptr, "", {"El tipo de variable es incorrecto \"NUM\""}, nullptr},
        {"LISTAVAL(1;5;6)", nullptr, "", {"El número de valores a seleccionar es demasiado grande."}, nullptr},
        {"LISTAVAL(5;5;1)", nullptr, "", {"El valor mínimo no puede ser igual o mayor que el valor máximo."}, nullptr},
        {"LISTAVAL(1;X;1)", nullptr, "", {"La lista no se encuentra correctamente definida."}, nullptr},
        {"EVAL_SEL(COD;2)", nullptr, "", {"La variable seleccionada no es de tipo múltiple."}, nullptr},
        {"VALOR(1;2;3)", "MUL", "", {}, nullptr},
        {"VALOR(1;2;3)", "NUM", "", {kMal}, nullptr},
        {"VALOR(7)", "NUM", "", {}, nullptr},
        {"GPS(ALTITUD)", nullptr, "", {}, nullptr},
        {"GPS(ALTURA)", nullptr, "", {"El parámetro utilizado no es correcto"}, nullptr},
        {"EXTRAE.FECHA(XX;FECHAACTUAL())", nullptr, "", {" Error en la sintaxis de la función"}, nullptr},
        {"EXTRAE.HORA(HH;ALF)", nullptr, "", {"El tipo de variable es incorrecto \"ALF\""}, nullptr},
        {"COPY(ALF;1)", nullptr, "", {"Número de parámetros incorrecto"}, nullptr},
        {"COPY(ALF;1;-999)", nullptr, "", {"La expresión aritmética no es correcta"}, nullptr},
        // "unless a placeholder" asks whether the whole expression is one.
        {"COPY(NADA;1;__N__)", nullptr, "", {"La expresión aritmética no es correcta"}, nullptr},
        {"COPY(##A##;1;2)", nullptr, "", {"##A##:  No existe. "}, nullptr},
        {"NUMBER2STRING(NADA;1;__N__)", nullptr, "", {kMal}, nullptr},
        {"EXTRAE.FECHA(__U__;NADA)", nullptr, "", {" Error en la sintaxis de la función"}, nullptr},
        {"ASIGNAR.VALOR(NADA;VAR(__X__))", nullptr, "", {}, nullptr},
        {"CUENTA(COD=(1,2);ESTADO=(1_3;5))", nullptr, "", {}, nullptr},
        {"CUENTA(COD=X;ESTADO=(1_A))", nullptr, "", {kMal, kMal}, nullptr},
        {"DUPLICADOS(ALF;NUM)", nullptr, "", {kMal}, nullptr},
        {"ASIGNAR.VALOR(NUM;VAR(NADA))", nullptr, "", {kMal}, nullptr},
        {"ASIGNAR.VALOR(NADA;VAR(NUM))", nullptr, "", {"NADA:  No existe. "}, nullptr},
        {"ELIMINAR.VALOR(NUM)", nullptr, "", {"Número de parámetros incorrecto"}, nullptr},
        {"USUARIO()", "NUM", "", {"Expresión no aplicable al tipo de variable"}, nullptr},
        {"TABLE(PROVINCIAS[ID=NUM].NOMBRE)", nullptr, "", {}, "TABLE(provincias[id=NUM].nombre)"},
        {"TABLE(otra[id=1].nombre)", nullptr, "", {"No es una referencia válida"}, nullptr},
        {"MAESTRO.VAR(SELECT)", nullptr, "", {"El nombre de la variable está reservado y no es posible su utilización"}, nullptr},
        {"FECHAACTUAL()", nullptr, "", {}, nullptr},
        {"ORDMUL(COD)", nullptr, "", {kMal}, nullptr},
        {"SELCUOTA(COD)", nullptr, "", {kMal}, nullptr},
        {"SQL(select ##VAR(NUM)## x ##VAR(NADA)## 'a')", "NUM", "", {kMal}, "SQL(SELECT ##VAR(NUM)## X ##VAR(NADA)## 'a')"},
        {"SQL(##VAR(NUM)", "NUM", "", {kMal}, nullptr},
        {"SQL(##VAR(NUM)##)", nullptr, "", {kMal}, nullptr},
    };
    for (const Caso& c : casos) {
        // A new copy for each row, as the call below may change it and the check after that
        // compares the changed text.
        QString s = U(c.sExp);
        EXPECT_EQ(Valida(s, c.sVar, c.sTipo), c.slLineas) << c.sExp;
        EXPECT_EQ(s, U(c.sNormal ? c.sNormal : c.sExp)) << c.sExp;
    }
}

TEST_F(ValidaExpresionTest, CuotasYGruposDeCuotas)
{
    // The quotas must be defined and grouped before any case runs. CUOTA(COD=1) is accepted
    // because a quota has exactly that condition, whereas COD=2 matches none and makes the whole
    // arithmetic expression fail.
    NuevaCuota(U("COD=1"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    NuevaCuota(U("COD=1 Y NUM=2"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    AgrupaCuotas();
    const Caso casos[] = {
        {"EXP(CUOTA(COD=1))", nullptr, "", {}, nullptr},
        {"EXP(CUOTA(COD=2)+1)", nullptr, "", {"La expresión aritmética no es correcta"}, nullptr},
        {"SELCUOTA(1)", "COD", "", {}, nullptr},
        {"SELCUOTA(NUM;1)", "COD", "", {"Parámetros incorrectos"}, nullptr},
        {"CUOTASABIERTAS(COD)", "NUM", "", {"La variable seleccionada no es de tipo múltiple."}, nullptr},
        {"DIMECUOTA(COD=1;NUM=ALF)", nullptr, "", {}, nullptr},
        {"DIMECUOTA(COD=-1)", nullptr, "", {kMal}, nullptr},
        {"CUOTASABIERTAS(COD;NUM)", "MUL", "", {}, nullptr},
        // Joined back as delimited text, a quoted item stays quoted.
        {"CUOTASABIERTAS(\"COD;NUM\")", "MUL", "", {"Parámetros incorrectos"}, nullptr},
    };
    // Just the message lines are compared here; these rows make no claim about the rewritten text.
    for (const Caso& c : casos) {
        QString s = U(c.sExp);
        EXPECT_EQ(Valida(s, c.sVar, c.sTipo), c.slLineas) << c.sExp;
    }
    // While the study is marked as loading, the expression that was refused in the table above
    // gives no lines.
    Est().fCargando = true;
    QString s = U("DIMECUOTA(COD=-1)");
    EXPECT_TRUE(Valida(s).isEmpty());
}

TEST_F(ValidaExpresionTest, Arboles)
{
    TArbolJerar* a = NuevoArbolJerar();
    a->sNomArbol = U("GEO");
    a->sJerar = U("jer");
    a->slVariables = QStringList{"COD", "NUM"};
    QString s = U("TREE(GEO;COD;NUM;final)");
    // The tree exists but the hierarchy table it names does not yet, and that gives a single line.
    // Adding the table is enough to make the same call pass.
    EXPECT_EQ(Valida(s), QStringList{U("La tabla de jerarquía jer del árbol GEO no existe")});
    TTablaJerarquia* t = NuevaTablaJerarquia();
    t->sNombre = U("jer");
    // Two levels mean that a TREE call must name two variables before its last argument, which has
    // to be one of the names in sFinales. FINAL matches final, so case is ignored.
    t->nNiveles = 2;
    t->sFinales = U("final;otro");
    s = U("TREE(GEO;COD;NUM;FINAL)");
    EXPECT_TRUE(Valida(s).isEmpty());
    // Three faults in one call, all reported: ALF is not a variable of the tree, one variable is
    // given for two levels, and nada is not among the final names. The checks go on after the
    // first failure.
    s = U("TREE(GEO;ALF;nada)");
    EXPECT_EQ(Valida(s), QStringList({U("Variable ALF no definida en el árbol GEO"), U("Número de parámetros erroneo"),
                                      U("El campo buscado no se encuentra en el árbol")}));
    s = U("TREE.VALUE(NADA;COD)");
    EXPECT_EQ(Valida(s), QStringList{U("El árbol NADA no se encuentra definido")});
    s = U("TREE.LABEL(GEO)");
    EXPECT_EQ(Valida(s), QStringList{U("Número de parámetros incorrecto")});
}

// Every prefix of every call, and random cuts of them, give lines but never
// read past the text.
TEST_F(ValidaExpresionTest, LlamadasTruncadasNoRompen)
{
    const char* const aLlamadas[] = {
        "VAR(NUM)", "CONTROL.DURACION(NUM)", "PCT.DURACION()", "MAESTRO.VAR(X)", "TABLE(provincias[id=1].nombre)",
        "VALOR.MD5(ALF)", "EXP(NUM+1)", "PARAM(\"x\")", "ACUMVAL(ALF;MUL)", "DIVMUL(MUL;1)", "MAXFREC(1;COD)",
        "REC_COMBINACION(COD;1)", "SEL_COMBINACION(COD;1;0)", "GPS(VALIDO)", "LISTAVAL(1;2;1)", "EVAL_SEL(MUL;1)",
        "TEXTO(x)", "DIMECUOTA(COD=1)", "VALORANTERIOR(NUM)", "PULSACIONES(1)", "CONCATENAR(\"a\";VAR(ALF))",
        "ORDMUL(MUL)", "DUPLICADOS(ALF;ESTADO=(1))", "CUENTA(COD=1;ESTADO=(1_2))", "EXTRAE.FECHA(AA;FEC)",
        "EXTRAE.HORA(HH;HOR)", "COPY(ALF;1;2)", "POS(\"a\";ALF)", "NUMBER2STRING(NUM;1;2)", "NUMBER2DATE(1)",
        "DATE2NUMBER(FEC)", "SEMANA.ANYO(FEC)", "CUOTASABIERTAS(MUL;1)", "SELCUOTA(COD;1)", "VALOR(1)",
        "SELECCIONAR(1)", "DIASEMANA(FEC)", "TREE(G;A;B)", "TREE.LABEL(G;A)", "ASIGNAR.VALOR(NUM;VAR(NUM))",
        "SQL(##VAR(NUM)##)", "IMAGEN(a.png)"};
    // A fixed seed makes a failing run repeatable. It decides just the owning field, MUL or none;
    // the cuts themselves are exhaustive.
    std::mt19937 rnd(17);
    for (const char* sLlamada : aLlamadas) {
        const QString sTodo = U(sLlamada);
        // Running up to and including the full length covers both the empty text and the complete
        // call. For VAR(NUM) and n = 4 the three cuts are VAR(, VAR() and NUM).
        for (qsizetype n = 0; n <= sTodo.size(); ++n) {
            for (const QString& sCorte : QStringList{sTodo.left(n), sTodo.left(n) + u')', sTodo.mid(n)}) {
                for (const char* sTipo : {"", "img", "son"}) {
                    // Validation may rewrite its argument, so it gets a copy; sCorte must stay
                    // intact for the check on its ending and for the other types.
                    QString s = sCorte;
                    QStringList sl;
                    ValidaExpresion(s, V(rnd() % 2 ? "MUL" : nullptr), U(sTipo), sl);
                    // Text that does not end in a closing bracket can never be a call, so the
                    // general message alone is expected. For the rest the lines depend on the cut,
                    // and returning at all is the test.
                    if (!sCorte.endsWith(u')')) {
                        EXPECT_EQ(sl, QStringList{U(kMal)}) << sCorte.toStdString();
                    }
                }
            }
        }
    }
}

TEST_F(ValidaExpresionTest, AnidamientoProfundoNoDesborda)
{
    // Twenty thousand nested calls would exhaust the stack if each level were followed by
    // recursion without a limit. The answer has to be the one general line. Ten levels, tried
    // next, must still be accepted, so any limit on depth has to lie above that.
    QString s = U("VALOR(").repeated(20000) + U("VAR(NUM)") + U(")").repeated(20000);
    EXPECT_EQ(Valida(s, "NUM"), QStringList{U(kMal)});
    QString t = U("VAR(NUM)");
    for (int i = 0; i < 10; ++i) t = U("VALOR(") + t + u')';
    EXPECT_TRUE(Valida(t, "NUM").isEmpty());
}

TEST_F(ValidaExpresionTest, ArgumentosDeCuotaYConcatenar)
{
    // No arguments at all is valid. Otherwise each item needs a known field, an equals sign and a
    // value that is a number or another field: NUM=ALF passes, COD=X does not. A space after the
    // separator is tolerated.
    EXPECT_TRUE(ValidaArgumentosCuota(U("")));
    EXPECT_TRUE(ValidaArgumentosCuota(U("COD=2; NUM=ALF")));
    EXPECT_FALSE(ValidaArgumentosCuota(U("COD")));
    EXPECT_FALSE(ValidaArgumentosCuota(U("NADA=1")));
    EXPECT_FALSE(ValidaArgumentosCuota(U("COD=X")));
    // An empty quoted text counts as an item, but nothing between two separators does not. An
    // unclosed quote or an unknown field also fails the whole call.
    EXPECT_TRUE(ValidaArgumentosConcatenar(U("CONCATENAR(\"\";VAR(ALF))")));
    EXPECT_FALSE(ValidaArgumentosConcatenar(U("CONCATENAR(\"a;VAR(ALF))")));
    EXPECT_FALSE(ValidaArgumentosConcatenar(U("CONCATENAR(VAR(ALF);;VAR(NUM))")));
    EXPECT_FALSE(ValidaArgumentosConcatenar(U("CONCATENAR(VAR(NADA))")));
}

}   // namespace
