// The hierarchy builder's pass over a flat table: shared nodes, pairs under
// two parents, empty level fields, extra fields of the first record, the
// levels that take part.
#include "io/Jerarquias.h"

#include <gtest/gtest.h>

namespace {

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
    const TJerarquiaConstruida j = ConstruyeJerarquia(QString::fromUtf8(sPlana), {{"pro", "cp"}, {"mun", "cm"}},
                                                      {"hab", "", "alc"}, [&](int n) { pasos.push_back(n); });
    EXPECT_EQ(j.nNiveles, 2);
    EXPECT_EQ(j.sFinales, "hab;alc");
    EXPECT_EQ(pasos, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(j.sXML.toStdString(),
              R"({"registro":[)"
              R"({"eti":"Barcelona","val":"08","nodo":[{"eti":"Vic","val":"1","hab":"45000","alc":"A"},)"
              R"({"eti":"Reus","val":"2","hab":"100000","alc":"B"}]},)"
              R"({"eti":"Girona","val":"17","nodo":[{"eti":"Vic","val":"1","hab":"9","alc":"C"}]},)"
              R"({"eti":"Lleida","val":"25","nodo":[{"eti":"","val":"","hab":"","alc":""}]}],)"
              R"("datos":{"niveles":"2","finales":"hab;alc"}})");
}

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
        j = ConstruyeJerarquia(s, niveles, {});
        EXPECT_EQ(j.sXML, R"({"registro":[],"datos":{"niveles":"0"}})");
        EXPECT_TRUE(j.sFinales.isEmpty());
    }
    EXPECT_EQ(ConstruyeJerarquia(R"({"registro":[]})", {{"a", "b"}}, {}).nNiveles, 0);
    EXPECT_EQ(ConstruyeJerarquia("roto", {{"a", "b"}}, {}).sXML, R"({"registro":[],"datos":{"niveles":"0"}})");
    // Pairs compare exactly, accents come out escaped.
    j = ConstruyeJerarquia(QString::fromUtf8(R"({"registro":[{"a":"Sí","b":"1"},{"a":"sí","b":"1"},{"a":"Sí","b":"1"}]})"),
                           {{"a", "b"}}, {});
    EXPECT_EQ(j.sXML, R"({"registro":[{"eti":"S\u00ed","val":"1"},{"eti":"s\u00ed","val":"1"}],"datos":{"niveles":"1"}})");
}

}   // namespace
