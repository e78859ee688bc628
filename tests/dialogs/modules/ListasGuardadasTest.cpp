// What the four editors leave in the study survives a save and a reload.
#include "../../editing/EntornoEdicion.h"
#include "dialogs/modules/LogicaConValidacion.h"
#include "dialogs/modules/LogicaFiltrosEntrev.h"
#include "dialogs/modules/LogicaGrupCodificacion.h"
#include "editing/Codigos.h"
#include "editing/ListasPreg.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "model/TListasPreg.h"
#include "model/TVariableQue.h"

class ListasGuardadas : public EntornoEdicion {};

// Fills the study through the same functions the editors use, saves it, replaces it with another
// and reads the file back.
TEST_F(ListasGuardadas, SeGuardanYSeReabren)
{
    for (int i = 0; i < 4; ++i) NuevaPregunta(1, QStringLiteral("Q%1").arg(i));
    // Each list covers one question: L1 has question 0 and L4 has question 3.
    for (int i = 1; i <= 4; ++i) NuevaListPreg(QStringLiteral("L%1").arg(i), i - 1, i - 1);
    NuevoGrupListPreg(U("GL"), 2, 3);
    DameGrupListPreg(1)->Metodo = 1;
    DameGrupListPreg(1)->NumPreg = 2;
    const int p1 = NuevaVariable(U("P1"), tvCatNom, true);
    NuevaVariable(U("P2"), tvCatNom, true);
    NuevoCodigo(p1, U("Sí"), U("1"));
    NuevoCodigo(p1, U("No"), U("2"));
    TListGrupoCodificacion* g = nullptr;
    // P2 has no codes of its own and gets the two of P1, which is what the count after loading
    // relies on.
    GuardaGrupCodificacion(g, U("GC"), {U("P1"), U("P2")});
    TCeldasGrid filtros(3, 2);
    filtros.SetFixedRows(1);
    filtros.SetFixedCols(1);
    // One filter comes out per code of P1, so two in all.
    for (const TFiltroGenerado& f : FiltrosUnitarios({p1})) AnadirFiltro(filtros, f.first, f.second);
    GuardarFiltros(filtros);
    // Five columns by three rows; the last row stays empty and must not become a control.
    TCeldasGrid reglas(5, 3);
    reglas.SetFixedRows(1);
    reglas.SetFixedCols(1);
    reglas.SetCell(1, 1, U("P1 = 1 Y P2 = 2"));
    reglas.SetCell(2, 1, U("Duro"));
    reglas.SetCell(3, 1, U("Revise"));
    reglas.SetCell(4, 1, U("P1;P2"));
    // The fields are passed as P2, P1 but are stored as P1,P2.
    GuardaControlesValidacion(reglas, {U("P2"), U("P1")});

    const QString sFich = carpeta.Archivo(U("listas.krm"));
    ASSERT_TRUE(DameEstudio()->Guardar(sFich));
    // Replaces the study in memory, so whatever is found afterwards can only come from the file.
    NuevoEstudio(U("Otro"));
    ASSERT_TRUE(CargaEstudioKRM(sFich));
    // Asked for again after loading; g from before belongs to the replaced study.
    const TEstudioQue& e = *DameEstudio();
    ASSERT_EQ(e.GrupListPreg.Count(), 1);
    EXPECT_EQ(e.GrupListPreg[0]->nGrupIni, 2);
    EXPECT_EQ(e.GrupListPreg[0]->Metodo, 1);
    EXPECT_EQ(e.GrupListPreg[0]->NumPreg, 2);
    ASSERT_EQ(e.ListGrupCodificacion.Count(), 1);
    EXPECT_EQ(e.ListGrupCodificacion[0]->VarPrincipal, U("P1"));
    EXPECT_EQ(DameVariable(BuscaVariable(U("P2")))->Cnjcod, U("P1;P2"));
    EXPECT_EQ(NumCodigos(BuscaVariable(U("P2"))), 2);
    ASSERT_EQ(e.ListFiltrosEntrev.Count(), 2);
    EXPECT_EQ(e.ListFiltrosEntrev[1]->sCondicion, U("P1=2"));
    // The name is built from the label of the code, while the condition uses its value 2.
    EXPECT_EQ(e.ListFiltrosEntrev[1]->sNombre, U("P1=\"No\""));
    ASSERT_EQ(e.ListControlesValidacion.Count(), 1);
    // The word Duro in the grid is stored as type 0.
    EXPECT_EQ(e.ListControlesValidacion[0]->Tipo, 0);
    EXPECT_EQ(e.ListControlesValidacion[0]->sVariable, U("P1;P2"));
    EXPECT_EQ(e.SVariablesValidacion, U("P1,P2"));
}
