/*
 * Checks flows, entities, modules and item tables. Row fields point to their item table through
 * nCuadro and block questions through nTitems; both hold the table's own number, which follows its
 * place in the list. Sorting or deleting tables therefore has to renumber fields and questions
 * too, and the tests follow these links in both directions. Name lookups are tested on a fixed set
 * of tables whose names combine table and sub-table with an underscore.
 */
#include "editing/FlujosModulos.h"

#include "EntornoEdicion.h"
#include "editing/RegistroVariables.h"

namespace {

class Flujos : public EntornoEdicion {};

// Tables T (sub-tables A, B), MI_TABLA (X), S (one sub-table U, and a
// Ranking sub-table R in S2).
class NombresTablas : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base set-up has to create the study before any table. The order of the calls below
        // fixes the indices the tests use: T 0, MI_TABLA 1, S 2, S2 3.
        EntornoEdicion::SetUp();
        Tabla(QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("B")});
        Tabla(QStringLiteral("MI_TABLA"), {QStringLiteral("X")});
        Tabla(QStringLiteral("S"), {QStringLiteral("U")});
        Tabla(QStringLiteral("S2"), {QStringLiteral("N"), QStringLiteral("R")})->ilSubtablas[1]->Tipotabla = nTablaRanking;
    }
    static TTablaitems* Tabla(const QString& sNombre, const QStringList& slSubs)
    {
        TTablaitems* t = NuevaTablaItems();
        t->sNomTabla = sNombre;
        for (const QString& s : slSubs) {
            // The list takes ownership, so the new sub-table is reached again through Last().
            t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            t->ilSubtablas.Last()->sNombre = s;
        }
        return t;
    }
};

// A block question on page 1 holding table t with rows row fields named by
// the row rule.
TPregunta* PreguntaBloque(TTablaitems* t, int nFilas, const QString& sPregunta)
{
    NuevaPregunta(1, sPregunta);
    // The new question is the last one on the page, so the count is also its position.
    const int nPreg = NumPreguntas(1);
    TPregunta* q = DamePregunta(1, nPreg);
    q->Bloque = 1;
    // Number and not pointer: this link goes stale if the table is renumbered without updating the
    // question.
    q->nTitems = t->nTablaitems;
    for (int j = 1; j <= nFilas; ++j) {
        NuevoTextoTI(t, QStringLiteral("fila"), QString(), QString(), 1, 0, false, 0, false);
        // Each row needs a text in the table and a field in the question. Without a sub-table in
        // the name, table DOS with two rows gives DOS_1 and DOS_2.
        const int n = NuevaVariable(t->sNomTabla + u'_' + QString::number(j), tvCatNom, true);
        DameVariable(n)->nCuadro = t->nTablaitems;
        AnyadeVariablePreg(1, nPreg, n);
    }
    return q;
}

}   // namespace

TEST_F(Flujos, FlowsModulesAndEntities)
{
    EXPECT_EQ(NumFlujos(), 0);
    TFlujo* f = NuevoFlujo();
    ASSERT_TRUE(f);
    // Written in small letters on purpose: the flow is later found through the index of ESTADO.
    NuevoFlujo()->slVarPri << QStringLiteral("estado");
    EXPECT_EQ(NumFlujos(), 2);
    EXPECT_EQ(DameFlujo(0), f);
    EXPECT_EQ(DameFlujo(-1), nullptr);
    EXPECT_EQ(DameFlujo(NumFlujos()), nullptr);
    EXPECT_EQ(DameFlujoVariable(BuscaVariable(QStringLiteral("ESTADO"))), DameFlujo(1));
    EXPECT_EQ(DameFlujoVariable(BuscaVariable(QStringLiteral("IDIOMA"))), nullptr);
    // With two flows, index 2 is already outside and nothing happens; index 0 then removes one.
    BorraFlujo(2);
    BorraFlujo(0);
    EXPECT_EQ(NumFlujos(), 1);

    TEntidad* e1 = NuevaEntidad(Est().ListEntidades);
    TEntidad* e2 = NuevaEntidad(Est().ListEntidades);
    // With equal names the later entity is returned, and letter case counts.
    e1->nombre = e2->nombre = QStringLiteral("HOGAR");
    EXPECT_EQ(DameEntidadNom(QStringLiteral("HOGAR"), Est().ListEntidades), e2);
    EXPECT_EQ(DameEntidadNom(QStringLiteral("hogar"), Est().ListEntidades), nullptr);
    // The count itself is one past the last index, so both entities stay.
    BorraEntidad(NumEntidades(Est().ListEntidades), Est().ListEntidades);
    EXPECT_EQ(NumEntidades(Est().ListEntidades), 2);

    TModulos* m1 = NuevoModulo(e1->ListModulos);
    NuevoModulo(e1->ListModulos)->nombre = QStringLiteral("M2");
    m1->nombre = QStringLiteral("M1");
    EXPECT_EQ(DameModuloNom(QStringLiteral("M1"), e1->ListModulos), m1);
    BorraModulo(0, e1->ListModulos);
    EXPECT_EQ(NumModulos(e1->ListModulos), 1);
    EXPECT_EQ(DameModuloNom(QStringLiteral("M1"), e1->ListModulos), nullptr);
}

// Deleting a module empties the jumps of its last field, or of that field's
// item table; a module whose last field is gone changes nothing.
TEST_F(Flujos, DeletingAModuleEmptiesTheJumpsOfItsLastField)
{
    const int nFin = NuevaVariable(QStringLiteral("MFIN"), tvCatNom, true);
    DameVariable(nFin)->Saltos.Add(std::make_unique<TSaltoQue>());
    TTablaitems* t = NuevaTablaItems();
    t->Saltos.Add(std::make_unique<TSaltoQue>());
    const int nFila = NuevaVariable(QStringLiteral("TFILA"), tvCatNom, true);
    // This field belongs to an item table, so the table's jumps are emptied and the field's own
    // stay. MFIN has no table and loses its own.
    DameVariable(nFila)->nCuadro = t->nTablaitems;
    DameVariable(nFila)->Saltos.Add(std::make_unique<TSaltoQue>());

    TEntidad* ent = NuevaEntidad(Est().ListEntidades);
    for (const char* s : {"MFIN", "TFILA", "NOHAY"}) NuevoModulo(ent->ListModulos)->VarFin = QLatin1String(s);
    // Each deletion brings the next module to index 0, so the same call goes through MFIN, TFILA
    // and NOHAY in turn.
    BorraModulo(0, ent->ListModulos);
    EXPECT_TRUE(DameVariable(nFin)->Saltos.IsEmpty());
    EXPECT_EQ(t->Saltos.Count(), 1);
    BorraModulo(0, ent->ListModulos);
    EXPECT_TRUE(t->Saltos.IsEmpty());
    EXPECT_EQ(DameVariable(nFila)->Saltos.Count(), 1);
    BorraModulo(0, ent->ListModulos);
    BorraModulo(0, ent->ListModulos);   // outside the list: nothing
    EXPECT_EQ(NumModulos(ent->ListModulos), 0);
}

TEST_F(NombresTablas, TableAndSubTableNames)
{
    // A plain table name is enough only with one sub-table: S is found, T is not. The second
    // search leaves Ranking sub-tables out, so S2 counts as having just N and is found, while S2_R
    // is not. The third takes only names with a sub-table, in tables that have several. MI_TABLA,
    // with an underscore of its own, is not found by any of the three.
    const struct {
        const char* sNombre;
        int nSub, nNormal, nNomSub;
    } aCasos[] = {
        {"T_B", 0, 0, 0},        {"T", -1, -1, -1},      {"S", 2, 2, -1},     {"S_U", 2, 2, -1},
        {"MI_TABLA_X", -1, -1, -1}, {"MI_TABLA", -1, -1, -1}, {"S2", -1, 3, -1},  {"S2_R", 3, -1, 3},
        {"T_C", -1, -1, -1},
    };
    for (const auto& c : aCasos) {
        const QString s = QLatin1String(c.sNombre);
        EXPECT_EQ(BuscaTablaItemsSub(s), c.nSub) << c.sNombre;
        EXPECT_EQ(BuscaTablaItemsSubNormal(s), c.nNormal) << c.sNombre;
        EXPECT_EQ(BuscaTablaItemsNomSub(s), c.nNomSub) << c.sNombre;
    }
    EXPECT_EQ(BuscaTablaItems(QStringLiteral("S")), 2);
    EXPECT_EQ(BuscaTablaItems(QStringLiteral("s")), -1);

    TTablaitems* t = nullptr;
    TSubTablaitems* st = nullptr;
    // Unlike the three searches above, this one copes with the underscore in MI_TABLA.
    DameTablaSubTablaNom(QStringLiteral("MI_TABLA_X"), t, st);
    EXPECT_EQ(t, DameTablaItems(1));
    EXPECT_EQ(st, DameSubTablaItems(1, 0));
    // A table name alone gives its first sub-table, even when there are two.
    DameTablaSubTablaNom(QStringLiteral("T"), t, st);
    EXPECT_EQ(t, DameTablaItems(0));
    EXPECT_EQ(st, DameSubTablaItems(0, 0));
    // The results are independent: a known table with an unknown sub-table still gives the table.
    DameTablaSubTablaNom(QStringLiteral("T_Z"), t, st);
    EXPECT_EQ(t, DameTablaItems(0));
    EXPECT_EQ(st, nullptr);
    // Both pointers are written on each call, so the table found just before must not remain.
    DameTablaSubTablaNom(QStringLiteral("NADA"), t, st);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(DameSubTablaItems(0, 2), nullptr);
    EXPECT_EQ(DameSubTablaItems(9, 0), nullptr);
}

TEST_F(NombresTablas, SubTableOfARowField)
{
    const TTablaitems* t = DameTablaItems(0);
    const struct {
        const char* sVar;
        int nIndice;
        // T_B_3 is table T, sub-table B, row 3, hence index 1. A miss also gives index 0, so only
        // the null pointer from DameSubTablaVar tells it from a hit on the first sub-table.
        bool fEncontrada;
    } aCasos[] = {{"T_B_3", 1, true}, {"T_A_1", 0, true}, {"OTRA", 0, false}, {"T_C_1", 0, false}};
    for (const auto& c : aCasos) {
        const TVariableQue v(QLatin1String(c.sVar), tvCatNom);
        EXPECT_EQ(DameIndiceSubTablaVar(&v, t), c.nIndice) << c.sVar;
        EXPECT_EQ(DameSubTablaVar(&v, t), c.fEncontrada ? t->ilSubtablas[c.nIndice] : nullptr) << c.sVar;
    }
    const TVariableQue v(QStringLiteral("CUALQUIERA"), tvCatNom);
    // S has a single sub-table, which is returned without regard to the field's name.
    EXPECT_EQ(DameSubTablaVar(&v, DameTablaItems(2)), DameSubTablaItems(2, 0));
}

TEST_F(Flujos, OrderFollowsTheBlockQuestions)
{
    TTablaitems* t1 = NuevaTablaItems();
    TTablaitems* t2 = NuevaTablaItems();
    t1->sNomTabla = QStringLiteral("UNO");
    t2->sNomTabla = QStringLiteral("DOS");
    t1->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    t2->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    ASSERT_EQ(t2->nTablaitems, 2);
    // The questions are made in the opposite order to their tables, so sorting must swap the
    // tables: DOS goes from number 2 to 1 and UNO from 1 to 2, with the fields following.
    TPregunta* q1 = PreguntaBloque(t2, 2, QStringLiteral("Q1"));
    TPregunta* q2 = PreguntaBloque(t1, 1, QStringLiteral("Q2"));
    OrdenaTablasItems();
    EXPECT_EQ(DameTablaItems(0), t2);
    EXPECT_EQ(t2->nTablaitems, 1);
    EXPECT_EQ(t1->nTablaitems, 2);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("DOS_2")))->nCuadro, 1);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("UNO_1")))->nCuadro, 2);
    // The questions still find their tables.
    EXPECT_EQ(DameTablaItemsPreg(q1), t2);
    EXPECT_EQ(DameTablaItemsPreg(q2), t1);
    EXPECT_EQ(DamePreguntaTablaItems(t1), q2);
    EXPECT_EQ(DameTablaItemsPreg(DamePregunta(1, 9)), nullptr);
}

TEST_F(Flujos, DeletingAnItemTable)
{
    TTablaitems* t1 = NuevaTablaItems();
    TTablaitems* t2 = NuevaTablaItems();
    t1->sNomTabla = QStringLiteral("UNO");
    t2->sNomTabla = QStringLiteral("DOS");
    TPregunta* q1 = PreguntaBloque(t1, 2, QStringLiteral("Q1"));
    TPregunta* q2 = PreguntaBloque(t2, 2, QStringLiteral("Q2"));
    const int nVariables = NumVariables();

    // With false only the content goes: the two row fields leave the question, its display order
    // and the registry, while question and table stay.
    BorraTablaItems(q1, false);
    EXPECT_EQ(NumPreguntas(1), 2);
    EXPECT_EQ(NumTablasItems(), 2);
    EXPECT_EQ(q1->ListVar.Count(), 0);
    EXPECT_EQ(q1->ListCompo.Count(), 0);
    EXPECT_EQ(NumVariables(), nVariables - 2);
    EXPECT_EQ(BuscaVariable(QStringLiteral("UNO_1")), -1);

    BorraTablaItems(q1, true);   // q1 is freed
    EXPECT_EQ(NumPreguntas(1), 1);
    ASSERT_EQ(NumTablasItems(), 1);
    EXPECT_EQ(DameTablaItems(0), t2);
    // DOS moves up to number 1 once UNO is gone; its row fields and its question must follow or
    // they would point to no table.
    EXPECT_EQ(t2->nTablaitems, 1);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("DOS_2")))->nCuadro, 1);
    EXPECT_EQ(DameTablaItemsPreg(q2), t2);

    // An ordinary question holds no table.
    NuevaPregunta(1, QStringLiteral("Q3"));
    // Counted before V is added, so n + 1 at the end shows that V survived. Q3 is question 2 by
    // now, because Q1 was deleted.
    const int n = NumVariables();
    const int nV = NuevaVariable(QStringLiteral("V"), tvCatNom, true);
    AnyadeVariablePreg(1, 2, nV);
    BorraTablaItems(DamePregunta(1, 2), true);
    EXPECT_EQ(NumPreguntas(1), 2);
    EXPECT_EQ(NumVariables(), n + 1);
}

TEST_F(Flujos, ItemTableCodesAndRowsCompileOnEntry)
{
    TTablaitems* t = NuevaTablaItems();
    t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
    // Cleared after P1 is created, so the flag shows only what the calls below do.
    Est().fModificado = false;

    NuevoCodigoTI(t, 0, QStringLiteral("Sí"), QStringLiteral("1"), QString(), 1, 1, 0);
    // The condition is incomplete: its text is kept, the compiled form stays empty and the study
    // does not count as modified.
    NuevoCodigoTI(t, 0, QStringLiteral("No"), QStringLiteral("2"), QStringLiteral("P1 ="), 1, 0, 1);
    EXPECT_FALSE(Est().fModificado);
    NuevoCodigoTI(t, 0, QStringLiteral("NS"), QStringLiteral("9"), QStringLiteral("P1=1"), 1, 0, 0);
    // There is no sub-table 3, so no code is added and the count stays at 3.
    NuevoCodigoTI(t, 3, QStringLiteral("?"), QStringLiteral("8"), QString(), 1, 0, 0);
    EXPECT_TRUE(Est().fModificado);
    const auto& c = t->ilSubtablas[0]->Codigos;
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c[0]->RetornaCodigoTI(1), QStringLiteral("Sí"));
    EXPECT_EQ(c[0]->nFijo, 1);
    EXPECT_EQ(c[1]->nExcluyente, 1);
    EXPECT_EQ(c[1]->sCondicion, QStringLiteral("P1 ="));
    EXPECT_TRUE(c[1]->sCodComp.isEmpty());
    EXPECT_FALSE(c[2]->sCodComp.isEmpty());

    NuevoTextoTI(t, QStringLiteral("izq"), QStringLiteral("dcha"), QStringLiteral("P1=2"), 1, 2, true, 1, true);
    // Gets the same right-hand text as the row before, but with 0 and false in the other arguments
    // it is not stored.
    NuevoTextoTI(t, QStringLiteral("izq"), QStringLiteral("dcha"), QString(), 1, 0, false, 0, false);
    ASSERT_EQ(t->CuentaTextos(), 2);
    EXPECT_EQ(t->ilTextos[0]->RetornaDerechaTI(1), QStringLiteral("dcha"));
    EXPECT_TRUE(t->ilTextos[1]->RetornaDerechaTI(1).isEmpty());
    EXPECT_FALSE(t->ilTextos[0]->sCodComp.isEmpty());
    EXPECT_TRUE(t->ilTextos[0]->fVariable);
    EXPECT_EQ(t->ilTextos[0]->nGrupo, 1);
}

TEST_F(Flujos, Lookups)
{
    NuevaVariable(QStringLiteral("P2"), tvCatNom, true);
    // P1 and p1 count once, with the first spelling. Names without quotes are listed even if
    // unregistered, as P1 is here; quoted text is listed only if it names a variable, so ZZ is
    // left out.
    const QStringList sl = DameVariablesExpresion(QStringLiteral("P1=1 Y p1<3 O \"P2\"=\"ZZ\" O P2=1"));
    EXPECT_EQ(sl, QStringList({QStringLiteral("P1"), QStringLiteral("P2")}));
    EXPECT_TRUE(DameVariablesExpresion(QString()).isEmpty());
    // Only ASCII letters fold: an accented capital and its small letter differ.
    NuevaVariable(U("ñU"), tvCatNom, true);
    EXPECT_EQ(DameVariablesExpresion(U("ÑU=1 O \"ñU\"=\"x\"")), QStringList({U("ÑU"), U("ñU")}));

    // P2 and ñU are registered but in no question, and the number is still 1; it becomes 2 once P2
    // is placed.
    EXPECT_EQ(SiguienteNumVariable(), 1);
    NuevaPregunta(1, QStringLiteral("Q1"));
    TPregunta* q = DamePregunta(1, 1);
    // A question without components leaves the string untouched.
    QString s = QStringLiteral("ninguno");
    DameNombrePrimerComponente(q, s);
    EXPECT_EQ(s, QStringLiteral("ninguno"));
    // The text comes first in the display order but is passed over: the name returned is the
    // field's.
    NuevoTexto(1, 1, QStringLiteral("hola"));
    AnyadeVariablePreg(1, 1, BuscaVariable(QStringLiteral("P2")));
    DameNombrePrimerComponente(q, s);
    EXPECT_EQ(s, QStringLiteral("P2"));
    EXPECT_EQ(SiguienteNumVariable(), 2);
}
