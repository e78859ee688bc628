/*
 * Exercises the quota store and the functions that split a quota condition and turn it into SQL.
 * Most fixture tests register fields with codes, add quotas as text such as "SEXO=1 Y EDAD=1",
 * call AgrupaCuotas to number the groups, and only then ask for the completed quotas, the absent
 * combinations or the consistency messages. That order matters, because the later steps work from
 * the group list and the nGrp of each quota. The split and plain SQL conversions need no
 * registered fields and run as free tests on tables of cases.
 */
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "EntornoEdicion.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"

namespace {

class AlmacenCuotas : public EntornoEdicion {
protected:
    // Gives the field the code values "1" to nCodigos, so the number of codes is also the field's
    // factor in the combination counts below. The result is the field index that NuevoCodigo and
    // NuevoValDef take.
    int Campo(const char* sNombre, int nCodigos)
    {
        const int n = NuevaVariable(U(sNombre), tvCatNom, true);
        for (int i = 1; i <= nCodigos; ++i) NuevoCodigo(n, QStringLiteral("c%1").arg(i), QString::number(i));
        return n;
    }
    void Cuotas(std::initializer_list<const char*> l)
    {
        for (const char* s : l) NuevaCuota(U(s), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    }
    // Joins condition and group number, as "SEXO=1#1", so one list comparison checks content,
    // order and grouping together.
    QStringList Condiciones(const TListaPropia<TCuotas>& l)
    {
        QStringList sl;
        for (const auto& c : l) sl << c->sCondicion + u'#' + QString::number(c->nGrp);
        return sl;
    }
};

TEST_F(AlmacenCuotas, AgrupaPorCamposEnOrdenYCompletaUnaPorGrupo)
{
    Campo("SEXO", 2);
    Campo("EDAD", 3);
    // The group key is the list of field names in written order, and groups are numbered from 1 as
    // their key first appears. The fourth quota therefore goes back to group 1, while "EDAD=1 Y
    // SEXO=2" opens group 3 instead of joining "SEXO,EDAD".
    Cuotas({"SEXO=1", "SEXO=2", "SEXO=1 Y EDAD=1", "SEXO=2", "EDAD=1 Y SEXO=2"});
    AgrupaCuotas();
    ASSERT_EQ(Est().ListaGrpCuotas.Count(), 3);
    EXPECT_EQ(Est().ListaGrpCuotas[0]->Vars, U("SEXO"));
    EXPECT_EQ(Est().ListaGrpCuotas[1]->Vars, U("SEXO,EDAD"));
    EXPECT_EQ(Est().ListaGrpCuotas[2]->Vars, U("EDAD,SEXO"));
    EXPECT_EQ(Condiciones(Est().ListaCuotas),
              QStringList({"SEXO=1#1", "SEXO=2#1", "SEXO=1 Y EDAD=1#2", "SEXO=2#1", "EDAD=1 Y SEXO=2#3"}));

    // Five quotas in three groups give three entries, each the first quota of its group.
    GeneraCuotasCompletas();
    EXPECT_EQ(Condiciones(Est().ListaCuotasCompletas), QStringList({"SEXO=1#1", "SEXO=1 Y EDAD=1#2", "EDAD=1 Y SEXO=2#3"}));
    for (const auto& c : Est().ListaCuotasCompletas) {
        EXPECT_FALSE(c->sCodComp.isEmpty()) << c->sCondicion.toStdString();
        EXPECT_FALSE(c->mst.isEmpty());
    }

    // BorraCuotas keeps the groups until the next grouping.
    BorraCuotas();
    EXPECT_EQ(NumCuotas(), 0);
    EXPECT_EQ(Est().ListaGrpCuotas.Count(), 3);
    // The groups are still there but have no quota to start from, so the three entries generated
    // before must disappear as well.
    GeneraCuotasCompletas();
    EXPECT_EQ(Est().ListaCuotasCompletas.Count(), 0);
}

TEST_F(AlmacenCuotas, CompletadaSinCodigoCuandoNoCompila)
{
    // The field is not registered, so its condition cannot compile. The group still gets its
    // entry, and the empty sCodComp is what marks the failure.
    Cuotas({"NOEXISTE=1"});
    AgrupaCuotas();
    GeneraCuotasCompletas();
    ASSERT_EQ(Est().ListaCuotasCompletas.Count(), 1);
    EXPECT_TRUE(Est().ListaCuotasCompletas[0]->sCodComp.isEmpty());
}

TEST_F(AlmacenCuotas, CombinacionesQueFaltanEnOrdenDeCuentakilometros)
{
    Campo("SEXO", 2);
    Campo("EDAD", 3);
    Cuotas({"SEXO=1 Y EDAD=1", "SEXO=2 Y EDAD=3"});
    AgrupaCuotas();
    // Two SEXO codes by three EDAD codes make six combinations; two exist, so four are added. The
    // last field of the key turns fastest, like the lowest digit of a counter.
    CompletaCuotasBorradas();
    EXPECT_EQ(Condiciones(Est().ListaCuotasBorradas),
              QStringList({"SEXO=1 Y EDAD=2#1", "SEXO=1 Y EDAD=3#1", "SEXO=2 Y EDAD=1#1", "SEXO=2 Y EDAD=2#1"}));

    // With two groups of one key the first takes them.
    Est().ListaCuotasBorradas.Clear();
    auto g = std::make_unique<TGruposCuotas>();
    g->Grupo = 5;
    g->Vars = U("SEXO,EDAD");
    Est().ListaGrpCuotas.Add(std::move(g));
    CompletaCuotasBorradas();
    ASSERT_EQ(Est().ListaCuotasBorradas.Count(), 4);
    EXPECT_EQ(Est().ListaCuotasBorradas[0]->nGrp, 1);

    // A complete group adds nothing.
    Est().ListaCuotasBorradas.Clear();
    BorraCuotas();
    Cuotas({"SEXO=1", "SEXO=2"});
    // BorraCuotas left the old "SEXO,EDAD" groups behind, so regrouping is needed before the count
    // means anything for the new quotas.
    AgrupaCuotas();
    CompletaCuotasBorradas();
    EXPECT_EQ(Est().ListaCuotasBorradas.Count(), 0);
}

TEST_F(AlmacenCuotas, ComprobacionDeCodigosYCombinaciones)
{
    QStringList sl;
    CompruebaCuotas(sl);
    EXPECT_TRUE(sl.isEmpty());

    const int nSexo = Campo("SEXO", 2);
    Campo("EDAD", 3);
    Cuotas({"SEXO=1 Y EDAD=1", "SEXO=1 Y EDAD=2", "SEXO=1 Y EDAD=3", "SEXO=2 Y EDAD=1", "SEXO=2 Y EDAD=2"});
    // The check adds quotas and deleted quotas together: five plus this one match the 2 x 3
    // combinations, so nothing is reported.
    NuevaCuotaBorrada(U("SEXO=2 Y EDAD=3"), 1);
    AgrupaCuotas();
    CompruebaCuotas(sl);
    EXPECT_TRUE(sl.isEmpty()) << sl.join(u'\n').toStdString();

    // A third SEXO code raises the expected combinations to nine while the quotas still cover six.
    NuevoCodigo(nSexo, U("c3"), U("3"));
    CompruebaCuotas(sl);
    ASSERT_EQ(sl.size(), 1);
    EXPECT_TRUE(sl[0].startsWith(U("El número de combinaciones de cuotas de la variable SEXO,EDAD no se corresponde")));

    sl.clear();
    // The repeated EDAD=7 must give a single message. An unknown field, NADA, gets the same
    // wording as an unknown code.
    Cuotas({"EDAD=7", "EDAD=7", "NADA=1"});
    AgrupaCuotas();
    CompruebaCuotas(sl);
    EXPECT_EQ(sl.count(U("Variable de cuotas - EDAD=7 - El código de la variable no existe.")), 1);
    EXPECT_EQ(sl.count(U("Variable de cuotas - NADA=1 - El código de la variable no existe.")), 1);

    // A term is reported as written, also one without a name.
    sl.clear();
    BorraCuotas();
    Cuotas({"SEXO=1 Y =2"});
    AgrupaCuotas();
    CompruebaCuotas(sl);
    EXPECT_TRUE(sl.contains(U("Variable de cuotas - =2 - El código de la variable no existe."))) << sl.join(u'\n').toStdString();
}

TEST(TerminosCuota, SeparaPorYConNombresCitadosYPuntosEnElValor)
{
    // The separator Y is accepted in either case. A quoted name does not stay with its value: it
    // becomes a term with an empty name, and "=2" follows as another.
    const QList<TTerminoCuota> l = DivideTerminosCuota(U("SEXO=1 y \"MI VAR\"=2 Y PESO=1.5"));
    QStringList sl;
    for (const auto& t : l) sl << t.sNombre + u'|' + t.sValor;
    EXPECT_EQ(sl, QStringList({"SEXO|1", "|MI VAR", "|2", "PESO|1.5"}));
}

TEST(SqlCuotas, ConversionesDeTerminos)
{
    // Both converters start from the raw entry, and each leaves the other's notation alone. An
    // underscore counts only in the value, so P_1 is untouched, and a value with two of them is no
    // interval. In "18_ 24" the blank ends the range, leaving it open at the top.
    struct Caso {
        const char* sEntrada;
        const char* sIntervalos;
        const char* sListas;
    } casos[] = {
        {"EDAD=18_24", "(EDAD between 18 and 24)", "EDAD=18_24"},
        {"EDAD=65_", "EDAD>=65", "EDAD=65_"},
        {"EDAD=18_ 24", "EDAD>=18", "EDAD=18_ 24"},
        {"SEXO=1", "SEXO=1", "SEXO=1"},
        {"P_1=2", "P_1=2", "P_1=2"},
        {"ZONA=1;2;3", "ZONA=1;2;3", " ZONA in (1,2,3) "},
        {"A=1_5 and B=1;2", "(A between 1 and 5) and B=1;2", "A=1_5 and  B in (1,2) "},
        {"A=1_5_9", "A=1_5_9", "A=1_5_9"},
    };
    for (const Caso& c : casos) {
        QString s;
        ConvertirIntervalosCondicion(U(c.sEntrada), s);
        EXPECT_EQ(s, U(c.sIntervalos)) << c.sEntrada;
        ConvertirListasCondicion(U(c.sEntrada), s);
        EXPECT_EQ(s, U(c.sListas)) << c.sEntrada;
    }
}

TEST(SqlCuotas, CondicionCompletaSeguraYSinCorromperCeros)
{
    // A lone zero is quoted, also as an open bound, but not inside between; 05 and 10 stay bare.
    // Decimal commas become points. Values that are not numeric are quoted, with inner quotes and
    // backslashes doubled. One bad name or a term without "=" empties the whole result, even when
    // an earlier term is valid.
    struct Caso {
        const char* sCondicion;
        const char* sSql;
    } casos[] = {
        {"SEXO=1 Y EDAD=2_4", "SEXO=1 AND (EDAD between 2 and 4)"},
        {"ZONA=1;2;3", " ZONA in (1,2,3) "},
        {"P_1=1;2", " P_1 in (1,2) "},
        {"ZONA=0", "ZONA='0'"},
        {"ZONA=05 Y EDAD=0_ Y X=0_10", "ZONA=05 AND EDAD>='0' AND (X between 0 and 10)"},
        {"EDAD=_0 Y P=0,5_ Y Q=10_", "EDAD<='0' AND P>=0.5 AND Q>=10"},
        {"EDAD=_30", "EDAD<=30"},
        {"PESO=1,5", "PESO=1.5"},
        {"NOMBRE=\"O'Brien\"", "NOMBRE='O''Brien'"},
        {"C=1' OR '1'='1", "C='1'' OR ''1''=''1'"},
        {"C=a\\b", "C='a\\\\b'"},
        {"A=\"x\";\"y\"", " A in ('x','y') "},
        {"X=1_5;8", "X='1_5;8'"},
        {"A=1_5_9", "A='1_5_9'"},
        {"MAL NOMBRE=1", ""},
        {"A=1 Y B) OR (1=1", ""},
        {"SINIGUAL", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(SqlCondicionCuota(U(c.sCondicion)), U(c.sSql)) << c.sCondicion;
}

TEST_F(AlmacenCuotas, SqlSobreLaTablaAuxiliarDelCampo)
{
    const int nZona = Campo("ZONA", 3);
    const int nSexo = Campo("SEXO", 2);
    Campo("EDAD", 3);
    NuevoValDef(nZona, U("TABAUX(clientes.zona)"), QString(), U("var"));
    // The same table field under a condition does not count as a second one, so ZONA still
    // resolves below. Zero is written bare here, unlike in SqlCondicionCuota.
    NuevoValDef(nZona, U("TABAUX(clientes.zona)"), U("SEXO=1"), U("var"));
    NuevoValDef(nSexo, U("TABAUX(clientes.sexo)"), QString(), U("var"));
    EXPECT_EQ(SqlTabAuxCondicionCuota(U("ZONA=0 Y SEXO=1;2")), U("clientes.zona=0 AND  clientes.sexo in (1,2) "));
    // A field without a table field, or with two, leaves no form at all.
    EXPECT_EQ(SqlTabAuxCondicionCuota(U("ZONA=1 Y EDAD=1")), QString());
    NuevoValDef(nSexo, U("TABAUX(otra.sexo)"), QString(), U("var"));
    EXPECT_EQ(SqlTabAuxCondicionCuota(U("SEXO=1")), QString());
    // A table field that is no identifier is not written into SQL.
    NuevoValDef(Campo("Z2", 1), U("TABAUX(t.a;DROP)"), QString(), U("var"));
    EXPECT_EQ(SqlTabAuxCondicionCuota(U("Z2=1")), QString());
}

TEST_F(AlmacenCuotas, GettersFueraDeRango)
{
    NuevaCuota(U("SEXO=1"), U("Hombre"), U("SEXO=1"), U("t.s=1"), 2, 1, 0, 0, 4);
    EXPECT_EQ(NumCuotas(), 1);
    EXPECT_EQ(DameDescripCuota(0), U("Hombre"));
    EXPECT_EQ(DameSqlTabAuxCuota(0), U("t.s=1"));
    EXPECT_EQ(DameTipoCuota(0), 2);
    EXPECT_EQ(DameSistemaCuota(0), 1);
    // With one quota, index 1 is already outside: text getters return an empty string and numeric
    // ones -1.
    EXPECT_EQ(DameCondicionCuota(1), QString());
    EXPECT_EQ(DameTipoCuota(-1), -1);
    GuardaGrupoCuota(0, 7);
    EXPECT_EQ(Est().ListaCuotas[0]->nGrp, 7);
}

}   // namespace
