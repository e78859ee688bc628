/*
 * Checks how quotas are saved to and loaded from the study's JSON document, in three sections: the
 * quotas, the completed ones and the hidden ones. Releer carries a document through its text form
 * into a fresh study with the same fields, sets the build of the file and then calls both loaders.
 * The build matters because hidden quotas are read from their section from 1626 on and worked out
 * from the quotas before that. Condiciones and Claves turn lists and objects into plain texts, so
 * that one comparison covers content and order.
 */
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "EntornoArchivo.h"
#include "editing/ReferenciasValDef.h"
#include "persistence/SeccionesEstudio.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class SeccionCuotas : public EntornoArchivo {
protected:
    static void Campos()
    {
        // ZONA's codes are 0 and 1.
        for (auto [s, n, d] : {std::tuple{"SEXO", 2, 1}, {"EDAD", 3, 1}, {"ZONA", 2, 0}}) {
            const int v = NuevaVariable(U(s), tvCatNom, true);
            // The code is the position plus the first code of the field: SEXO gets 1 and 2, EDAD 1
            // to 3, ZONA 0 and 1.
            for (int i = 0; i < n; ++i) NuevoCodigo(v, U("c"), QString::number(i + d));
        }
    }
    // The document read back into a fresh study, as written by build nBuild.
    void Releer(const json::object& doc, int nBuild)
    {
        json::value v;
        // Going through the bytes tests the text form too, not just the objects in memory. A
        // failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(JsonDeBytes(JsonATextoAscii(doc), v));
        // The old study and its registers go first, then the fields are created again, and only
        // then are quotas loaded, as their conditions name those fields. References into the
        // earlier study are no longer valid after this.
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(U("Nuevo"));
        Campos();
        gArchivo.nBuildFichero = nBuild;
        // The quotas are loaded before the completed and hidden ones, because for older builds the
        // hidden ones are worked out from them.
        CargarSeccionCuotas(Est(), v.get_object());
        CargarCuotasCompletasYOcultas(Est(), v.get_object());
    }
    static QStringList Condiciones(const TListaPropia<TCuotas>& l)
    {
        // One text per quota in list order, such as "SEXO=1#1" for condition and group.
        QStringList sl;
        for (const auto& c : l) sl << c->sCondicion + u'#' + QString::number(c->nGrp);
        return sl;
    }
    static QStringList Claves(const json::object& o)
    {
        QStringList sl;
        // Keys are listed in the order they were written, so the comparisons fix the order of the
        // sections and fields too. The length is passed along with the data because the key is a
        // view, not a zero-ended string.
        for (const auto& m : o) sl << QString::fromUtf8(m.key().data(), qsizetype(m.key().size()));
        return sl;
    }
};

TEST_F(SeccionCuotas, IdaYVueltaConSusFormasSql)
{
    Campos();
    // Ties ZONA to a field of an auxiliary table. It is what gives its quota the sql_tab_aux entry
    // "clientes.zona=0"; SEXO has no such tie and its quotas go without that key.
    NuevoValDef(BuscaVariable(U("ZONA")), U("TABAUX(clientes.zona)"), QString(), U("var"));
    // "viejo" stands in both SQL forms so that a writer copying the stored text would be caught.
    NuevaCuota(U("SEXO=1"), U("Hombre"), U("viejo"), U("viejo"), 1, 0, 0, 0, 0);
    NuevaCuota(U("SEXO=2"), U("Mujer"), QString(), QString(), 1, 0, 0, 0, 0);
    NuevaCuota(U("ZONA=0"), U("Norte"), QString(), QString(), 2, 1, 0, 0, 0);
    AgrupaCuotas();
    GeneraCuotasCompletas();
    // Added after grouping and after the completed quotas are generated, so it takes part in
    // neither, and its group 2 is given by hand.
    NuevaCuotaBorrada(U("ZONA=1"), 2);

    json::object doc;
    GuardarSeccionesCuotas(Est(), doc);
    EXPECT_EQ(Claves(doc), QStringList({"cuotascpl", "cuotas", "cuotasocultas"}));
    const json::array& cuotas = doc["cuotas"].as_array();
    ASSERT_EQ(cuotas.size(), 3u);
    const json::object& zona = cuotas[2].as_object();
    EXPECT_EQ(Claves(zona), QStringList({"id", "cond_cuota", "desc_cuota", "tp_cuota", "sys_cuota", "grp", "sql_cuota",
                                         "sql_tab_aux", "codcomp"}));
    // The id is the place in the list counted from 0, so the third quota has 2.
    EXPECT_EQ(JLeeEntero(zona, "id"), 2);
    EXPECT_EQ(JLeeTexto(zona, "sql_cuota"), U("ZONA='0'"));
    EXPECT_EQ(JLeeTexto(zona, "sql_tab_aux"), U("clientes.zona=0"));
    // The SQL forms are computed anew; fields without a table field write none.
    EXPECT_EQ(JLeeTexto(cuotas[0].as_object(), "sql_cuota"), U("SEXO=1"));
    EXPECT_FALSE(cuotas[0].as_object().contains("sql_tab_aux"));
    const json::array& cpl = doc["cuotascpl"].as_array();
    ASSERT_EQ(cpl.size(), 2u);
    EXPECT_EQ(Claves(cpl[1].as_object()), QStringList({"id", "cond_cuota", "grp", "codcomp"}));
    EXPECT_FALSE(JLeeTexto(cpl[1].as_object(), "codcomp").isEmpty());

    Releer(doc, 1626);
    EXPECT_EQ(Condiciones(Est().ListaCuotas), QStringList({"SEXO=1#1", "SEXO=2#1", "ZONA=0#2"}));
    EXPECT_EQ(Est().ListaCuotas[2]->sDescrip, U("Norte"));
    EXPECT_EQ(Est().ListaCuotas[2]->nTipo, 2);
    EXPECT_EQ(Est().ListaCuotas[2]->nSistema, 1);
    EXPECT_EQ(Est().ListaCuotas[2]->Sqltabaux, U("clientes.zona=0"));
    EXPECT_EQ(Est().ListaCuotas[0]->SqlCuota, U("SEXO=1"));
    // The counts are not in the document: after loading, both lists have one place per quota, and
    // those of ilCuota are zero.
    EXPECT_EQ(Est().ilCuota, (TIntegerList{0, 0, 0}));
    EXPECT_EQ(Est().ilCuotaReal.Count(), 3);
    EXPECT_EQ(Condiciones(Est().ListaCuotasBorradas), QStringList({"ZONA=1#2"}));
    // The completed list has one entry per group with the group's first condition, so SEXO=2 is
    // not in it.
    EXPECT_EQ(Condiciones(Est().ListaCuotasCompletas), QStringList({"SEXO=1#1", "ZONA=0#2"}));
}

TEST_F(SeccionCuotas, SeccionesSegunLasListas)
{
    json::object doc;
    GuardarSeccionesCuotas(Est(), doc);
    EXPECT_TRUE(doc.empty());

    // Hidden quotas are written only with the quotas; completed ones alone.
    NuevaCuotaBorrada(U("SEXO=1"), 1);
    auto c = std::make_unique<TCuotas>();
    c->sCondicion = U("SEXO=2");
    c->nGrp = 1;
    Est().ListaCuotasCompletas.Add(std::move(c));
    // The same doc is used again; the first call left it empty, so the keys found now come from
    // this call alone.
    GuardarSeccionesCuotas(Est(), doc);
    EXPECT_EQ(Claves(doc), QStringList({"cuotascpl"}));

    // The flow builder passes the array itself.
    json::array a;
    Est().GuardarcuotasBorradas(a);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(JLeeTexto(a[0].as_object(), "cond_cuota"), U("SEXO=1"));
}

TEST_F(SeccionCuotas, OcultasLeidasOCalculadasSegunLaBuild)
{
    const json::object conOcultas = Parse(R"J({"cuotas": [{"cond_cuota": "SEXO=1 Y EDAD=1", "grp": 1}],
                                                "cuotasocultas": [{"cond_cuota": "SEXO=2 Y EDAD=3", "grp": 1}]})J");
    // A copy that differs only in lacking the hidden section, so any difference in the count comes
    // from that section or from the build.
    json::object sinOcultas = conOcultas;
    sinOcultas.erase("cuotasocultas");
    struct Caso {
        const json::object* doc;
        int nBuild;
        int nOcultas;
    } casos[] = {{&sinOcultas, 1625, 5}, {&conOcultas, 1625, 5}, {&sinOcultas, 1626, 0}, {&conOcultas, 1626, 1}};
    for (const Caso& k : casos) {
        Releer(*k.doc, k.nBuild);
        EXPECT_EQ(Est().ListaCuotasBorradas.Count(), k.nOcultas) << k.nBuild;
    }
}

TEST_F(SeccionCuotas, SinGrupoSeReagrupaYOtroTipoFallaLaCarga)
{
    Campos();
    CargarSeccionCuotas(Est(), Parse(R"J({"cuotas": [{"cond_cuota": "SEXO=1", "grp": 9}, {"cond_cuota": "SEXO=2", "grp": 9}]})J"));
    EXPECT_EQ(Condiciones(Est().ListaCuotas), QStringList({"SEXO=1#9", "SEXO=2#9"}));
    CargarSeccionCuotas(Est(), Parse(R"J({"cuotas": [{"cond_cuota": "EDAD=1"}]})J"));
    EXPECT_EQ(Condiciones(Est().ListaCuotas), QStringList({"SEXO=1#1", "SEXO=2#1", "EDAD=1#2"}));
    EXPECT_EQ(Est().ListaCuotas[2]->nSistema, 0);

    EXPECT_THROW(CargarSeccionCuotas(Est(), Parse(R"J({"cuotas": {"a": 1}})J")), std::runtime_error);
}

}   // namespace
