/*
 * Tests the rules behind the question groups tool and the flows tool by filling bare grids with
 * typed rows and looking at the study that results. Group rows go through a check that returns the
 * first error, then through a build that replaces the study's groups and lists and warns when it
 * refuses a row. Flow rows are checked into report lines first; the old flows are then undone and
 * the new ones built from the same grid and check result. The study and the captured messages are
 * shared state that each case must reset or read back.
 */
#include "dialogs/bulk/FlujosHerrGrupPreg.h"
#include "dialogs/bulk/GruposHerrGrupPreg.h"

#include "EntornoGrupos.h"
#include "editing/FlujosModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "model/TPregunta.h"

#include <QFile>

namespace {

using TFilas = std::vector<std::vector<const char*>>;

// The cells stand for name, first component, last component, method, number to do and number
// fixed. G12 covers Q1 and Q2, so 2 to do with 1 fixed is just within its limits. The list cases
// build on these two rows, so changing a name here breaks their references.
const TFilas gruposBuenos{{"G12", "MUL", "A", "Rotatorio", "2", "1"}, {"G34", "C", "X", "Aleatorio", "1", "0"}};
const TFilas listasBuenas{{"L", "G12", "G34", "Aleatorio", "1"}};

// Starts from the three groups and one list of the base study, and turns groups, lists and
// question links into values that can be compared whole.
class GruposHerr : public EntornoGrupos {
protected:
    QStringList NombresGrupos()
    {
        QStringList sl;
        for (int n = 1; n <= NumListPreg(); ++n) {
            const TListPreg* l = DameListPreg(n);
            // Group ends are zero-based question positions across all pages, so the starting G12
            // reads "G12:0-1 m1 2/1". Method 1 is Aleatorio and 0 is Rotatorio.
            sl << U("%1:%2-%3 m%4 %5/%6").arg(l->sNombre).arg(l->nPregIni).arg(l->nPregFin).arg(l->Metodo)
                      .arg(l->NumPreg).arg(l->NumFijas);
        }
        for (int n = 1; n <= NumGrupListPreg(); ++n) {
            const TGrupListPreg* g = DameGrupListPreg(n);
            // List ends are one-based group numbers, unlike the question positions above: the
            // starting list reads "L:1-2 m1 1".
            sl << U("%1:%2-%3 m%4 %5").arg(g->sNombre).arg(g->nGrupIni).arg(g->nGrupFin).arg(g->Metodo).arg(g->NumPreg);
        }
        return sl;
    }
    // The nListPreg of the questions in design order.
    std::vector<int> Enlaces()
    {
        // The links are zero-based group indexes, one less than the number DameListPreg takes. The
        // starting study gives 0, 0, 1, 1, 2, 2.
        std::vector<int> v;
        for (int p = 1; p <= NumPaginas(); ++p)
            for (const auto& q : DamePagina(p)->ListPreg) v.push_back(q->nListPreg);
        return v;
    }
    bool Crear(const TFilas& g, const TFilas& l = {})
    {
        // The old groups go first, so names and ranges can clash only within the rows given. A
        // refused build therefore does not leave the previous groups in place.
        BorrarGrupos();
        return CrearGrupos(Rejilla(nColumnasGrupo, g), Rejilla(nColumnasLista, l), U("Cap"));
    }
    // Hands over the captured messages and empties the store, so a second call returns only what
    // was raised in between.
    QStringList Avisos()
    {
        QStringList sl;
        for (const TMensaje& m : mensajes.mensajes) sl << m.sTexto;
        mensajes.mensajes.clear();
        return sl;
    }
};

TEST_F(GruposHerr, CargarLasRejillas)
{
    TCeldasGrid g, l;
    CargarGrupos(g, l);
    // Header, three groups and the empty trailing row.
    ASSERT_EQ(g.RowCount(), 5);
    const QStringList cab{U("Nombre"), U("Componente inicial"), U("Componente final"), U("Método de gestión"),
                          U("Nº a realizar"), U("Nº fijas")};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.Cell(c, 0), cab[c - 1]);
    const QStringList fila1{U("1"), U("G12"), U("MUL"), U("A"), U("Aleatorio"), U("2"), U("1")};
    // A question is shown by its first component: G12 ends on Q2, which holds A and B, and the
    // cell reads A.
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(g.Cell(c, 1), fila1[c]) << c;
    EXPECT_EQ(g.Cell(cgInicial, 2), U("C"));
    EXPECT_EQ(g.Cell(cgFinal, 2), U("X"));
    EXPECT_EQ(g.Cell(cgMetodo, 2), U("Rotatorio"));
    // Row 4 is the trailing row, left blank for a new group.
    EXPECT_EQ(g.Cell(1, 4), QString());
    ASSERT_EQ(l.RowCount(), 3);
    const QStringList lista{U("1"), U("L"), U("G12"), U("G34"), U("Aleatorio"), U("1")};
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(l.Cell(c, 1), lista[c]) << c;
    EXPECT_EQ(l.Cell(clInicial, 0), U("Grupo inicial"));
    // The rows load back unchanged.
    EXPECT_EQ(ErrorGrupos(g, l), QString());
}

TEST_F(GruposHerr, ComprobacionPrimerError)
{
    struct Caso {
        TFilas grupos, listas;
        const char* sError;
    };
    // Positions run MUL 0, A and B 1, C and D 2, X 3, E5 4, E6 5. So X to A runs backwards, and
    // MUL to D holds three questions, which makes 4 to do too many, while 3 fixed exceeds the 2 to
    // do. Component and method names match in any case, but a list must spell its group exactly:
    // "g12" is refused.
    const std::vector<Caso> casos{
        {{{"", "MUL", "A", "Rotatorio", "1", "0"}}, {}, "Línea  1 Hay que introducir un nombre"},
        {{{"G", "NADA", "A", "Rotatorio", "1", "0"}}, {}, "Línea  1 El nombre del componente es incorrecto"},
        {{{"G", "MUL", "", "Rotatorio", "1", "0"}}, {}, "Línea  1 El nombre del componente es incorrecto"},
        {{{"G", "MUL", "A", "Normal", "1", "0"}}, {}, "Línea  1 Definición incorrecta en el orden"},
        {{{"G", "mul", "a", "rotatorio", "1", "0"}}, {}, ""},
        {{{"G", "MUL", "A", "Rotatorio", "x", "0"}}, {}, "Línea  1 Error en el nº de preguntas a realizar"},
        {{{"G", "MUL", "A", "Rotatorio", "-666", "0"}}, {}, "Línea  1 Error en el nº de preguntas a realizar"},
        {{{"G", "MUL", "A", "Rotatorio", "1", "1.5"}}, {}, "Línea  1 Error en el nº de preguntas fijas"},
        {{{"G", "X", "A", "Rotatorio", "1", "0"}}, {}, "Línea  1 Error en la selección de preguntas del grupo."},
        {{{"G", "MUL", "D", "Rotatorio", "4", "0"}}, {},
         "Línea  1 El nº de preguntas a realizar supera al número de preguntas del grupo."},
        {{{"G", "MUL", "D", "Rotatorio", "2", "3"}}, {},
         "Línea  1 El nº de preguntas fijas no puede superar al nº de preguntas a realizar."},
        // Empty rows are passed over; the first failing row stops the check.
        {{{}, {"G", "MUL", "A", "Rotatorio", "1", "0"}, {"", "", "", "", "", "1"}}, {},
         "Línea  3 Hay que introducir un nombre"},
        {gruposBuenos, {{"", "G12", "G34", "Aleatorio", "1"}}, "Línea  1 Hay que introducir un nombre"},
        {gruposBuenos, {{"M", "g12", "G34", "Aleatorio", "1"}}, "Línea  1 El nombre de la pregunta es incorrecto"},
        {gruposBuenos, {{"M", "G12", "NUEVO", "Aleatorio", "1"}}, "Línea  1 El nombre de la pregunta es incorrecto"},
        {gruposBuenos, {{"M", "G34", "G34", "Aleatorio", "1"}}, "Línea  1 El grupo inicial coincide con el grupo final."},
        {gruposBuenos, {{"M", "G12", "G34", "", "1"}}, "Línea  1 Definición incorrecta en el orden"},
        {gruposBuenos, {{"M", "G12", "G34", "Aleatorio", "uno"}}, "Línea  1 Error en el nº de grupos a seleccionar"},
        {gruposBuenos, listasBuenas, ""},
    };
    // The rows are only checked here, not built, so the study stays the same from one case to the
    // next.
    for (const Caso& c : casos)
        EXPECT_EQ(ErrorGrupos(Rejilla(nColumnasGrupo, c.grupos), Rejilla(nColumnasLista, c.listas)), U(c.sError))
            << c.sError;
    // A component of the header has no position.
    NuevoEncabezadoPie(-1, U("CAB"), 10);
    // Page -1 is the header: the field exists and is placed, yet it has no position that a group
    // could start or end on.
    AnyadeVariablePreg(-1, 1, NuevaVariable(U("ENC"), tvCatNom, true));
    EXPECT_EQ(PosicionComponente(U("ENC")), -1);
    EXPECT_EQ(PosicionComponente(U("X")), 3);
}

TEST_F(GruposHerr, CrearGruposYListas)
{
    // Rows typed in descending order are stored ascending, the questions
    // naming the group that holds them; a lower-case method is taken.
    // A row not filled in every column is left out.
    ASSERT_TRUE(Crear({{"B", "E5", "E6", "aleatorio", "1", "0"}, {"A", "MUL", "B", "Rotatorio", "2", "1"},
                       {"Z", "X", "X", "Rotatorio", "1", ""}, {"C", "C", "X", "Aleatorio", "1", "1"}},
                      {{"LL", "A", "B", "rotatorio", "1"}}))
        << Avisos().join(U("|")).toStdString();
    // Z lacks its fixed count; had it been built, it would have claimed Q4, which C also covers.
    // LL runs from A to B, which become groups 1 and 3 once sorted by position, hence 1-3 although
    // B was typed first.
    EXPECT_EQ(NombresGrupos(),
              QStringList({U("A:0-1 m0 2/1"), U("C:2-3 m1 1/1"), U("B:4-5 m1 1/0"), U("LL:1-3 m0 1")}));
    EXPECT_EQ(Enlaces(), std::vector<int>({0, 0, 1, 1, 2, 2}));
    // Index 1 on page 2 is Q5, the first question of group B; the name must agree with the numeric
    // link.
    EXPECT_EQ(DamePagina(2)->ListPreg[1]->sNomListPreg, U("B"));
    EXPECT_TRUE(Avisos().isEmpty());
}

TEST_F(GruposHerr, CrearGruposAvisa)
{
    struct Caso {
        TFilas grupos, listas;
        const char* sAviso;
    };
    // MUL to C ends on Q3 and D starts on Q3, so those groups share a question even though their
    // components differ; the next case encloses one group in another. In the contiguity case G12
    // ends at position 1 and G4 starts at 3, leaving Q3 outside any group between the ends of the
    // list.
    const std::vector<Caso> casos{
        {{{"G", "MUL", "A", "Rotatorio", "1", "0"}, {"G", "C", "X", "Rotatorio", "1", "0"}}, {},
         "El nombre del grupo ya ha sido utilizado."},
        {{{"G", "MUL", "C", "Rotatorio", "1", "0"}, {"H", "D", "X", "Rotatorio", "1", "0"}}, {},
         "Hay preguntas en otras listas"},
        {{{"G", "C", "X", "Rotatorio", "1", "0"}, {"H", "MUL", "E6", "Rotatorio", "1", "0"}}, {},
         "Hay preguntas en otras listas"},
        {gruposBuenos, {{"L", "G12", "G34", "Aleatorio", "1"}, {"L", "G12", "G34", "Aleatorio", "1"}},
         "El nombre del grupo ya ha sido utilizado."},
        {gruposBuenos, {{"L", "G12", "G34", "Aleatorio", "1"}, {"M", "G34", "G12", "Aleatorio", "1"}},
         "Hay grupos que se solapan."},
        {{{"G12", "MUL", "A", "Rotatorio", "1", "0"}, {"G4", "X", "X", "Rotatorio", "1", "0"},
          {"G56", "E5", "E6", "Rotatorio", "1", "0"}},
         {{"L", "G12", "G56", "Aleatorio", "1"}},
         "Los grupos seleccionados no son contiguos."},
        // A list over a group the first grid no longer holds.
        {{{"G12", "MUL", "A", "Rotatorio", "1", "0"}}, {{"L", "G12", "G34", "Aleatorio", "1"}},
         "El nombre de la pregunta es incorrecto"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Crear(c.grupos, c.listas)) << c.sAviso;
        // Exactly one warning is expected, as the build stops at the first refusal. Reading it
        // also clears it for the next case.
        EXPECT_EQ(Avisos(), QStringList{U(c.sAviso)});
        ASSERT_FALSE(mensajes.mensajes.size());
    }
    // Groups with gaps between them, and a list whose first group comes after its last.
    EXPECT_TRUE(Crear({{"G12", "MUL", "A", "Rotatorio", "1", "0"}, {"G56", "E5", "E6", "Rotatorio", "1", "0"}},
                      {{"L", "G56", "G12", "Aleatorio", "1"}}));
    // G56 is stored second and G12 first, so the list keeps its ends as typed, 2 then 1.
    EXPECT_EQ(NombresGrupos().last(), U("L:2-1 m1 1"));
}

TEST_F(GruposHerr, CopiaRestauraTodo)
{
    Est().fModificado = false;
    // A rotation is owned by its group and is lost when the group is deleted, so the copy has to
    // carry it too.
    auto r = std::make_unique<TRotListPreg>();
    r->sOrden = U("2;1");
    r->sPorcent_Cond->sCondicion = U("100");
    DameListPreg(2)->ilRotacion.Add(std::move(r));
    // A field's own group number is a separate piece of state from the question links.
    V("A")->ngrupo = 1;
    const QStringList antes = NombresGrupos();
    const std::vector<int> enlaces = Enlaces();
    TCopiaGrupos copia;
    copia.Tomar();
    // Z covers positions 3 to 5 and Y only 4, so the build fails after the old groups are already
    // gone. That is the state a restore has to recover from.
    EXPECT_FALSE(Crear({{"Z", "X", "E6", "Rotatorio", "1", "0"}, {"Y", "E5", "E5", "Rotatorio", "1", "0"}}));
    EXPECT_NE(NombresGrupos(), antes);
    copia.Restaurar();
    EXPECT_EQ(NombresGrupos(), antes);
    EXPECT_EQ(Enlaces(), enlaces);
    EXPECT_EQ(V("A")->ngrupo, 1);
    // The group is fetched again because the build deleted the one that received the rotation.
    ASSERT_EQ(DameListPreg(2)->ilRotacion.Count(), 1);
    EXPECT_EQ(DameListPreg(2)->ilRotacion[0]->sPorcent_Cond->sCondicion, U("100"));
    EXPECT_FALSE(Est().fModificado);
}

// Covers checking, reporting, building and loading flows, on the same study as the groups tests.
class FlujosHerr : public EntornoGrupos {
protected:
    QStringList Lineas(const TFilas& filas)
    {
        // A new result for each call keeps one case's rows from reaching the next.
        TFlujosComprobados t;
        return LineasFlujos(Rejilla(nColumnasFlujo, filas), t);
    }
};

TEST_F(FlujosHerr, Comprobacion)
{
    struct Caso {
        TFilas filas;
        QStringList lineas;
    };
    const QString sOrden = U("Los flujos no siguen un orden correcto");
    // Cells are multiple field, code, first field and last field. MUL has codes 1 to 3, so 4, x
    // and a blank are invalid, while "01" is read as the number 1. The order error comes once for
    // the whole grid: when another field splits the rows of MUL, or when a code repeats within
    // them.
    const std::vector<Caso> casos{
        {{}, {}},
        {{{"MUL", "1", "A", "B"}, {"MUL", "2", "C", "D"}}, {}},
        {{{"A", "1", "A", "B"}}, {U("Línea  1 Hay que introducir una variable múltiple.")}},
        {{{"NADA", "1", "A", "B"}}, {U("Línea  1 Hay que introducir una variable múltiple.")}},
        {{{"MUL", "1", "NADA", "B"}}, {U("Línea  1 Hay que introducir una variable de inicio válida.")}},
        {{{"MUL", "1", "A", ""}}, {U("Línea  1 Hay que introducir una variable de fin válida.")}},
        {{{"MUL", "1", "B", "A"}}, {U("Línea  1 El orden de las variables introducidas no es correcto.")}},
        // Each row reports once; the second pass waits for a clean first pass.
        {{{"MUL", "9", "B", "A"}, {"MUL", "x", "C", "D"}},
         {U("Línea  1 El orden de las variables introducidas no es correcto.")}},
        {{{"MUL", "1", "A", "B"}, {"M2", "1", "M2", "M2"}, {"MUL", "2", "C", "D"}}, {sOrden}},
        {{{"MUL", "1", "A", "B"}, {"MUL", "1", "C", "D"}}, {sOrden}},
        {{{"M2", "1", "M2", "M2"}, {"MUL", "3", "A", "B"}, {"MUL", "3", "C", "D"}}, {sOrden}},
        {{{"MUL", "4", "A", "B"}, {"MUL", "x", "C", "D"}, {"MUL", "", "C", "D"}},
         {U("Línea  1 El código introducido no es válido."), U("Línea  2 El código introducido no es válido."),
          U("Línea  3 El código introducido no es válido."), sOrden}},
        {{{"MUL", "01", "A", "B"}}, {}},
        {{{}, {"MUL", "1", "A", "B"}}, {}},
    };
    // M2 needs a place on a page and a code 1, so that its rows pass by themselves and only the
    // order error is left to report.
    const int m2 = NuevaVariable(U("M2"), tvMul, true);
    AnyadeVariablePreg(2, 2, m2);
    NuevoCodigo(m2, U("Uno"), U("1"));
    for (const Caso& c : casos) EXPECT_EQ(Lineas(c.filas), c.lineas) << c.lineas.join(U("|")).toStdString();
}

TEST_F(FlujosHerr, InformeYAviso)
{
    CarpetaEstudio();
    const QString sFichero = gEdicion.sDirEstudio + U("flujos.txt");
    TFlujosComprobados t;
    EXPECT_FALSE(ComprobarFlujos(Rejilla(nColumnasFlujo, {{"MUL", "7", "A", "B"}}), U("Cap"), t));
    QFile f(sFichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The report is Latin-1 with CRLF line ends. The literal is split after \xF3 because the d
    // that follows is a hexadecimal digit and would be taken into the escape.
    EXPECT_EQ(f.readAll(), QByteArray("L\xEDnea  1 El c\xF3" "digo introducido no es v\xE1lido.\r\n"));
    f.close();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Existen errores en flujos")));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Cap"));
    EXPECT_TRUE(ComprobarFlujos(Rejilla(nColumnasFlujo, {{"MUL", "1", "A", "B"}}), U("Cap"), t));
    // A passing check also removes the report left by the failed one.
    EXPECT_FALSE(QFile::exists(sFichero));
    // No study folder: the check fails with the shared warning.
    mensajes.mensajes.clear();
    // The folder does not exist, so the report cannot be written and the warning is about the
    // files instead of the flow errors.
    gEdicion.sDirEstudio = carpeta.Ruta() + U("no/existe/");
    EXPECT_FALSE(ComprobarFlujos(Rejilla(nColumnasFlujo, {{"MUL", "7", "A", "B"}}), U("Cap"), t));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
}

TEST_F(FlujosHerr, CrearConSaltosDeSistema)
{
    // A designer's jumps on flow fields go with the old flows.
    NuevoSalto(Num("A"), U("E6"), U("TRUE"), QString(), U("var"), -1, false);
    NuevoSalto(Num("MUL"), U("E6"), U("TRUE"), QString(), U("var"), -1, false);
    V("A")->nFlujo = 1;
    TFlujo* viejo = NuevoFlujo();
    viejo->slVarPri << U("MUL");
    // X is the first field after D, so it must be visible to serve as the exit of the flow.
    V("X")->fOculta = false;
    const TCeldasGrid c = Rejilla(nColumnasFlujo, {{"MUL", "01", "A", "B"}, {"MUL", "2", "C", "D"}});
    TFlujosComprobados t;
    // The check fills t, which the build takes along with the grid, so it has to run before
    // CrearFlujos.
    ASSERT_TRUE(LineasFlujos(c, t).isEmpty());
    DeshacerFlujos();
    EXPECT_EQ(NumFlujos(), 0);
    CrearFlujos(c, t);
    ASSERT_EQ(NumFlujos(), 1);
    const TFlujo* f = DameFlujo(0);
    // Flow numbers start at 1 while DameFlujo counts from 0; a field outside any flow holds -1.
    EXPECT_EQ(f->nFlujo, 1);
    EXPECT_EQ(f->slVarPri, QStringList{U("MUL")});
    EXPECT_EQ(f->ilCodigos.Count(), 2);
    EXPECT_EQ(f->ilCodigos[0], 1);
    EXPECT_EQ(f->slVarInicio, QStringList({U("A"), U("C")}));
    EXPECT_EQ(f->slVarFin, QStringList({U("B"), U("D")}));
    // Codes 1 and 2 jump to the start of their blocks; code 3 has no block and goes straight to
    // the exit. The designer's jump to E6 is gone.
    EXPECT_EQ(Saltos("MUL"), QStringList({U("LAST(MUL)=1>A*"), U("LAST(MUL)=2>C*"), U("LAST(MUL)=3>X*")}));
    EXPECT_EQ(Saltos("A"), QStringList());
    // The end of a block returns to MUL for the next code, but the last block, ending in D, leaves
    // for X.
    EXPECT_EQ(Saltos("B"), QStringList{U("TRUE>MUL*")});
    EXPECT_EQ(Saltos("D"), QStringList{U("TRUE>X*")});
    EXPECT_TRUE(V("MUL")->fMultEsp);
    EXPECT_EQ(V("MUL")->nFlujo, 1);
    for (const char* s : {"A", "B"}) EXPECT_EQ(V(s)->nDefCodFlujo, 1) << s;
    for (const char* s : {"C", "D"}) EXPECT_EQ(V(s)->nFlujo, 1) << s;
    EXPECT_EQ(V("D")->nDefCodFlujo, 2);
    EXPECT_EQ(V("X")->nFlujo, -1);
    // A hidden field is passed over for the exit.
    DeshacerFlujos();
    V("X")->fOculta = true;
    ASSERT_TRUE(LineasFlujos(c, t).isEmpty());
    CrearFlujos(c, t);
    // With X hidden, the exit moves on to E5, the next field in the design.
    EXPECT_EQ(Saltos("D"), QStringList{U("TRUE>E5*")});
    // An empty grid removes every flow and its jumps.
    DeshacerFlujos();
    CrearFlujos(Rejilla(nColumnasFlujo, {}), t);
    EXPECT_EQ(NumFlujos(), 0);
    for (const char* s : {"MUL", "B", "D"}) EXPECT_EQ(Saltos(s), QStringList()) << s;
    EXPECT_FALSE(V("MUL")->fMultEsp);
    EXPECT_EQ(V("A")->nFlujo, -1);
}

TEST_F(FlujosHerr, NombresEnOtraCajaFormanElMismoFlujo)
{
    // The check finds fields without regard to case; the build keeps the
    // blocks it passed instead of dropping them.
    const TCeldasGrid c = Rejilla(nColumnasFlujo, {{"mul", "1", "a", "b"}, {"MUL", "2", "C", "d"}});
    TFlujosComprobados t;
    ASSERT_TRUE(LineasFlujos(c, t).isEmpty());
    DeshacerFlujos();
    CrearFlujos(c, t);
    ASSERT_EQ(NumFlujos(), 1);
    // The flow stores the names as the study spells them, so the typed a and b become A and B.
    EXPECT_EQ(DameFlujo(0)->slVarInicio, QStringList({U("A"), U("C")}));
    EXPECT_EQ(DameFlujo(0)->slVarFin, QStringList({U("B"), U("D")}));
    EXPECT_EQ(Saltos("MUL"), QStringList({U("LAST(MUL)=1>A*"), U("LAST(MUL)=2>C*"), U("LAST(MUL)=3>X*")}));
    EXPECT_EQ(V("B")->nFlujo, 1);
}

TEST_F(FlujosHerr, CargarFlujos)
{
    TFlujo* f = NuevoFlujo();
    f->slVarPri << U("MUL");
    // The codes and the first and last fields are parallel lists: entry k of each makes one grid
    // row.
    f->ilCodigos.Add(1);
    f->ilCodigos.Add(3);
    f->slVarInicio << U("A") << U("C");
    f->slVarFin << U("B") << U("D");
    TCeldasGrid c;
    CargarFlujos(c);
    ASSERT_EQ(c.RowCount(), 4);
    EXPECT_EQ(c.Cell(cfVariable, 0), U("Variable múltiple"));
    // The second entry of each list gives code 3 with C and D; the leading 2 is the row number,
    // not a code.
    const QStringList fila{U("2"), U("MUL"), U("3"), U("C"), U("D")};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(c.Cell(k, 2), fila[k]);
    EXPECT_EQ(c.Cell(0, 3), QString());
}

}   // namespace
