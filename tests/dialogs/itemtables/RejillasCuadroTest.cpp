// The grids' plain functions: next code, row groups, alphabetical definitions.
#include "dialogs/itemtables/RejillasCuadro.h"

#include "EntornoCuadro.h"

namespace {
class RejillasCuadroT : public EntornoCuadro {};
}

TEST_F(RejillasCuadroT, SiguienteCodigo)
{
    struct {
        QStringList defs;
        const char* s;
    } casos[] = {
        {{}, "1"},
        {{U("1"), U("2"), U("3"), U("4"), U("5"), U("6"), U("7"), U("8"), U("9"), U("10")}, "11"},
        {{U("5_20")}, "21"},
        {{U("1"), U("2"), U("9_12")}, "13"},
        {{U("3_"), U("_8")}, "9"},   // open sides skipped
        {{U("2147483647")}, "2147483648"},
        {{U("abc"), U("")}, "1"},
        {{U("1;7")}, "8"},
    };
    for (const auto& c : casos) EXPECT_EQ(DameSiguienteCodigo(c.defs), U(c.s)) << c.s;
}

TEST_F(RejillasCuadroT, GruposDeFilas)
{
    EXPECT_EQ(DameGruposFilas({U("2"), U("1"), U("x"), U("2"), U(" 3 ")}), QList<int>({0, 1, 2, 3}));
    const QString sCap = U("Tablas de ítems");
    const QString sMal = U("Definición de grupos incorrecta.");
    struct {
        QStringList grupos;
        bool fAviso;
        bool fOk;
        QString sMen;
    } casos[] = {
        {{U("1"), U("1"), U("2"), U("3")}, false, true, {}},
        {{U("1"), U("3")}, false, false, sMal},
        {{U("0"), U("1")}, false, false, sMal},
        {{U("2"), U("3")}, false, false, sMal},
        {{U("-1"), U("0")}, false, false, sMal},
        {{U("0"), U("0")}, false, true, {}},
        {{U("0"), U("")}, true, false, U("No se han definido grupos para los códigos.")},
        {{}, true, false, {}},
    };
    for (const auto& c : casos) {
        TAvisoCuadro a;
        EXPECT_EQ(ValidaGrupos(DameGruposFilas(c.grupos), c.fAviso, sCap, a), c.fOk) << c.grupos.join(u',').toStdString();
        EXPECT_EQ(a.sMensaje, c.sMen);
        if (a.Falla()) {
            EXPECT_EQ(a.sTitulo, sCap);
        }
    }
}

TEST_F(RejillasCuadroT, OrdenarAlfabeticamente)
{
    EXPECT_EQ(DefinicionesAlfabeticas({U("C"), U("A"), QString(), U("B")}), QStringList({"1", "2", "", "3"}));
}
