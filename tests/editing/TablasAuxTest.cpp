/*
 * Checks how XML tables, hierarchy tables and hierarchy trees are found and deleted in the
 * fixture's study, and what deleting a tree does to the fields that name it.
 */
#include "EntornoEdicion.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "model/TVariableQue.h"

using TablasAuxTest = EntornoEdicion;

// Finding and deleting follow different rules: a lookup ignores case, but a deletion needs the
// exact spelling. The lower-case call therefore leaves PROVINCIAS in place.
TEST_F(TablasAuxTest, TablasPorNombreSinMayusculasAsciiYBorradoExacto)
{
    NuevaTablaXML()->sNombre = QStringLiteral("PROVINCIAS");
    NuevaTablaJerarquia()->sNombre = QStringLiteral("Zonas");
    EXPECT_NE(DameTablaXMLNom(QStringLiteral("provincias")), nullptr);
    EXPECT_EQ(DameTablaXMLNom(QStringLiteral("provinciaS2")), nullptr);
    EXPECT_NE(DameTablaJerarquiaNom(QStringLiteral("ZONAS")), nullptr);
    EXPECT_EQ(NumTablasJerarquia(), 1);
    BorraTablaXML(QStringLiteral("provincias"));
    EXPECT_NE(DameTablaXMLNom(QStringLiteral("PROVINCIAS")), nullptr);
    BorraTablaXML(QStringLiteral("PROVINCIAS"));
    EXPECT_EQ(DameTablaXMLNom(QStringLiteral("PROVINCIAS")), nullptr);
}

// Trees are looked up with case and deleted by index, counted from 0. Deleting GEO empties the
// name in P1, while P2 keeps OTRO.
TEST_F(TablasAuxTest, BorrarArbolLimpiaSoloLasVariablesQueLoNombran)
{
    TArbolJerar* a = NuevoArbolJerar();
    a->sNomArbol = QStringLiteral("GEO");
    NuevoArbolJerar()->sNomArbol = QStringLiteral("OTRO");
    TVariableQue* p1 = DameVariable(NuevaVariable(QStringLiteral("P1"), tvCatNom, true));
    TVariableQue* p2 = DameVariable(NuevaVariable(QStringLiteral("P2"), tvCatNom, true));
    p1->sArbol = QStringLiteral("GEO");
    p2->sArbol = QStringLiteral("OTRO");
    DameVariable(0)->sArbol = QStringLiteral("GEO");   // system fields are left alone
    EXPECT_EQ(DameArbolJerarNom(QStringLiteral("geo")), nullptr);
    // The count is one past the last index, so it gives null.
    EXPECT_EQ(DameArbolJerar(NumArbolesJerar()), nullptr);
    BorraArbolJerar(5);   // outside the list: nothing
    BorraArbolJerar(0);
    EXPECT_EQ(NumArbolesJerar(), 1);
    EXPECT_TRUE(p1->sArbol.isEmpty());
    EXPECT_EQ(p2->sArbol, QStringLiteral("OTRO"));
    EXPECT_EQ(DameVariable(0)->sArbol, QStringLiteral("GEO"));
}
