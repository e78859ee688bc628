// The hierarchy builder's pass over a flat table: shared nodes, pairs under
// two parents, empty level fields, extra fields of the first record, the
// levels that take part.
#include "io/Jerarquias.h"

#include "../model/EntornoModelo.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "model/RegistrosMenores.h"

#include <gtest/gtest.h>

namespace {

// Six records chosen for their overlaps: rows 1 and 4 repeat Vic/1 under Barcelona with other
// extras, row 3 has the same Vic/1 under Girona, row 5 leaves both level-1 fields empty, and row 6
// lacks the level-2 fields altogether. The expected texts below depend on this order.
const char* const sPlana =
    R"({"campos":[],"registro":[)"
    R"({"pro":"Barcelona","cp":"08","mun":"Vic","cm":"1","hab":"45000","alc":"A"},)"
    R"({"pro":"Barcelona","cp":"08","mun":"Reus","cm":"2","hab":"100000","alc":"B"},)"
    R"({"pro":"Girona","cp":"17","mun":"Vic","cm":"1","hab":"9","alc":"C"},)"
    R"({"pro":"Barcelona","cp":"08","mun":"Vic","cm":"1","hab":"otro","alc":"D"},)"
    R"({"pro":"","cp":"","mun":"Nada","cm":"9"},)"
    R"({"pro":"Lleida","cp":"25"}]})";

TEST(Jerarquias, NivelesCompartidosYExtrasDelPrimero)
{
    std::vector<int> pasos;
    // The blank name between "hab" and "alc" is skipped, so the extra fields end up as "hab;alc"
    // with no empty entry.
    const TJerarquiaConstruida j = ConstruyeJerarquia(QString::fromUtf8(sPlana), {{"pro", "cp"}, {"mun", "cm"}},
                                                      {"hab", "", "alc"}, [&](int n, int nTotal) {
        EXPECT_EQ(nTotal, 6);
        pasos.push_back(n);
    });
    EXPECT_EQ(j.nNiveles, 2);
    EXPECT_EQ(j.sFinales, "hab;alc");
    // Progress is reported once per record, counting from 1, even for row 5, which adds no node.
    EXPECT_EQ(pasos, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Row 4 finds Barcelona/08 and Vic/1 already there, so its "otro" and "D" are dropped and row
    // 1's values stay. Row 5 adds nothing, not even "Nada". Row 6 still gets one level-2 node with
    // every value empty.
    EXPECT_EQ(j.sXML.toStdString(),
              R"({"registro":[)"
              R"({"eti":"Barcelona","val":"08","nodo":[{"eti":"Vic","val":"1","hab":"45000","alc":"A"},)"
              R"({"eti":"Reus","val":"2","hab":"100000","alc":"B"}]},)"
              R"({"eti":"Girona","val":"17","nodo":[{"eti":"Vic","val":"1","hab":"9","alc":"C"}]},)"
              R"({"eti":"Lleida","val":"25","nodo":[{"eti":"","val":"","hab":"","alc":""}]}],)"
              R"("datos":{"niveles":"2","finales":"hab;alc"}})");
}

// The level list is read from the front and ends at the first pair that cannot be used; the extra
// fields hang from level 2, so they need both levels.
TEST(Jerarquias, NivelesQueParticipan)
{
    const QString s = QString::fromUtf8(sPlana);
    // One level: no extra fields, "niveles" 1.
    TJerarquiaConstruida j = ConstruyeJerarquia(s, {{"pro", "cp"}}, {"hab"});
    EXPECT_EQ(j.nNiveles, 1);
    EXPECT_FALSE(j.sXML.contains("nodo"));
    EXPECT_FALSE(j.sXML.contains("hab\":\"4"));
    // A row after level 2 naming only a label ends the levels there, without extras.
    j = ConstruyeJerarquia(s, {{"pro", "cp"}, {"mun", "cm"}, {"alc", ""}}, {"hab"});
    EXPECT_EQ(j.nNiveles, 2);
    EXPECT_FALSE(j.sXML.contains("45000"));
    // No level-1 fields, or no record: empty "registro", "niveles" "0"; no extra field: no "finales".
    for (const auto& niveles : {std::vector<TNivelCampos>{}, std::vector<TNivelCampos>{{"", ""}, {"mun", "cm"}}}) {
        // In the second list a usable {"mun", "cm"} follows an empty first pair; it is not moved
        // up to level 1, and the result is the same as with no levels.
        j = ConstruyeJerarquia(s, niveles, {});
        EXPECT_EQ(j.sXML, R"({"registro":[],"datos":{"niveles":"0"}})");
        EXPECT_TRUE(j.sFinales.isEmpty());
    }
    EXPECT_EQ(ConstruyeJerarquia(R"({"registro":[]})", {{"a", "b"}}, {}).nNiveles, 0);
    // Text that is not JSON gives the same empty document as a table without levels; nothing is
    // thrown.
    EXPECT_EQ(ConstruyeJerarquia("roto", {{"a", "b"}}, {}).sXML, R"({"registro":[],"datos":{"niveles":"0"}})");
    // Pairs compare exactly, accents come out escaped.
    j = ConstruyeJerarquia(QString::fromUtf8(R"({"registro":[{"a":"Sí","b":"1"},{"a":"sí","b":"1"},{"a":"Sí","b":"1"}]})"),
                           {{"a", "b"}}, {});
    // Three records make two nodes: "Sí" and "sí" differ in case and stay apart, while the third
    // record repeats the first and is merged.
    EXPECT_EQ(j.sXML, R"({"registro":[{"eti":"S\u00ed","val":"1"},{"eti":"s\u00ed","val":"1"}],"datos":{"niveles":"1"}})");
}

}   // namespace

namespace {

TEST(Jerarquias, ArbolYCopiaDelGestor)
{
    const TJerarquiaConstruida j = ConstruyeJerarquia(QString::fromUtf8(sPlana), {{"pro", "cp"}, {"mun", "cm"}},
                                                      {"hab", "alc"});
    std::vector<TItemJerarquia> r;
    ASSERT_TRUE(ArbolJerarquia(j.sXML, r));
    ASSERT_EQ(r.size(), 3u);
    // A node reads value first, then label ("08 - Barcelona"); the extras below it read field name
    // first, then value ("hab - 100000").
    EXPECT_EQ(r[0].sTexto, "08 - Barcelona");
    ASSERT_EQ(r[0].hijos.size(), 2u);
    EXPECT_EQ(r[0].hijos[1].sTexto, "2 - Reus");
    ASSERT_EQ(r[0].hijos[1].hijos.size(), 2u);
    EXPECT_EQ(r[0].hijos[1].hijos[0].sTexto, "hab - 100000");
    EXPECT_EQ(r[0].hijos[1].hijos[1].sTexto, "alc - B");
    // One line per level-2 node, with its parent's columns repeated. Lleida's empty node still
    // gets a line, with its tabs kept so that the columns stay aligned.
    EXPECT_EQ(TextoCopiaJerarquia(j.sXML, j.nNiveles),
              "ID_nivel_1\tDatos_nivel_1\tID_nivel_2\tDatos_nivel_2\thab\talc\r\n"
              "08\tBarcelona\t1\tVic\t45000\tA\r\n"
              "08\tBarcelona\t2\tReus\t100000\tB\r\n"
              "17\tGirona\t1\tVic\t9\tC\r\n"
              "25\tLleida\t\t\t\t\r\n");
    // One level: its header alone; a level-1 node shows no members.
    const TJerarquiaConstruida u = ConstruyeJerarquia(QString::fromUtf8(sPlana), {{"pro", "cp"}}, {});
    EXPECT_EQ(TextoCopiaJerarquia(u.sXML, u.nNiveles), "ID_nivel_1\tDatos_nivel_1\r\n");
    ASSERT_TRUE(ArbolJerarquia(u.sXML, r));
    EXPECT_TRUE(r[0].hijos.empty());
    EXPECT_FALSE(ArbolJerarquia("roto", r));
    // The vector still held the previous tree, so a failed parse has to empty it as well as return
    // false.
    EXPECT_TRUE(r.empty());
}

}   // namespace

namespace {

class CodigosJerarquia : public EntornoModelo {};

TEST_F(CodigosJerarquia, UnCodigoPorNodoDelNivel)
{
    const TJerarquiaConstruida j = ConstruyeJerarquia(QString::fromUtf8(sPlana), {{"pro", "cp"}, {"mun", "cm"}}, {});
    TTablaJerarquia* t = NuevaTablaJerarquia();
    t->sNombre = "municipios";
    t->XML = j.sXML;
    // Nodes come in document order across all parents and are not merged: Vic/1 appears under
    // Barcelona and again under Girona, and Lleida's empty pair counts too.
    EXPECT_EQ(NodosNivel(j.sXML, 2),
              (std::vector<std::pair<QString, QString>>{{"Vic", "1"}, {"Reus", "2"}, {"Vic", "1"}, {"", ""}}));
    EXPECT_TRUE(NodosNivel(j.sXML, 3).empty());
    const int n = NuevaVariable("PRO", tvCatNom, true);
    // The table was named "municipios", so this finds it regardless of case. The second argument
    // is the level: level 1 gives three codes, level 2 gives four.
    InsertaCod(n, 1, "MUNICIPIOS");
    ASSERT_EQ(NumCodigos(n), 3);
    QString s;
    // Code positions start at 0, so position 2 is the third node, Lleida.
    DameTextoCodigo(n, 2, s);
    EXPECT_EQ(s, "Lleida");
    DameValorCodigo(n, 2, s);
    EXPECT_EQ(s, "25");
    const int a = NuevaVariable("MUN", tvAlf, true);
    InsertaCod(a, 2, "municipios");
    ASSERT_EQ(NumCodigos(a), 4);
    DameValorCodigo(a, 1, s);
    EXPECT_EQ(s, "\"2\"");   // alphanumeric values quoted
    InsertaCod(a, 2, "falta");
    // An unknown table name leaves the codes already in the variable as they were.
    EXPECT_EQ(NumCodigos(a), 4);
}

}   // namespace
