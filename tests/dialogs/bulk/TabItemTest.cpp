/*
 * Exercises the item-table tool on its cell grids, one per pti constant, without a dialog.
 * CargarTab fills the grids from the study, a test edits them through G or NuevaFila, and Aceptar
 * checks them and, if nothing is wrong, writes the result to the model and rebuilds the row
 * fields. ListasRenombres turns the new names into lists of old and new fields, which LineasTablas
 * and LineasCodigos take as input, so it has to run after the names grid is edited and before
 * either of them.
 */
#include "dialogs/bulk/ComprobarTabItem.h"

#include "EntornoTabItem.h"
#include "editing/Controles.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/TExpComp.h"

#include <QDir>
#include <QImage>

namespace {

class TabItem : public EntornoTabItem {
protected:
    // T: single table of three rows; M: multi table of two rows with the
    // Normal subtables A and B and the Valoración subtable V.
    void DosTablas()
    {
        // T gets table index 0 and M index 1; the tests address them by these numbers.
        Tablero("T", 3);
        Tablero("M", 2, {{"A"}, {"B"}, {"V", nTablaValoracion}});
    }
    // Renames table M to N and its subtable B to C and accepts, with code rows that carry the new
    // names or the ones they were loaded with. The result has to be the same, so a code row must
    // find its subtable under either name.
    void RenombraConCodigos(bool fNuevos)
    {
        DosTablas();
        CargarTab();
        G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "M"), U("N"));
        G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "M", "B"), U("C"));
        // Stops before the trailing row, which holds no code. With fNuevos false the loop does not
        // run at all.
        for (int f = 1; fNuevos && f < G(ptiCodigos).RowCount() - 1; ++f) {
            if (G(ptiCodigos).Cell(1, f) == U("M")) G(ptiCodigos).SetCell(1, f, U("N"));
            if (G(ptiCodigos).Cell(2, f) == U("B")) G(ptiCodigos).SetCell(2, f, U("C"));
        }
        // Rows 1 and 2 are T's codes, 3 and 4 those of A, so row 5 is the first code of B.
        G(ptiCodigos).SetCell(3, 5, U("nuevo"));
        ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
        const TTablaitems* t = DameTablaItems(1);
        EXPECT_EQ(t->sNomTabla, U("N"));
        EXPECT_EQ(t->ilSubtablas[1]->sNombre, U("C"));
        // Still two codes: the rows were matched to the renamed subtable, neither lost nor added
        // twice.
        ASSERT_EQ(t->ilSubtablas[1]->Codigos.Count(), 2);
        EXPECT_EQ(t->ilSubtablas[1]->Codigos[0]->RetornaCodigoTI(1), U("nuevo"));
        // Field names are built as table, subtable and row. N_C_2 shows both renames, N_A_1 the
        // table's alone, and a negative result means that the old name is gone.
        EXPECT_GE(BuscaVariable(U("N_C_2")), 0);
        EXPECT_GE(BuscaVariable(U("N_A_1")), 0);
        EXPECT_LT(BuscaVariable(U("M_B_1")), 0);
    }
    // Returns a column from row 1 down, without the header but with the trailing row where the
    // grid has one.
    QStringList Columna(int p, int c)
    {
        QStringList l;
        for (int f = 1; f < G(p).RowCount(); ++f) l << G(p).Cell(c, f);
        return l;
    }
};

TEST_F(TabItem, CargaTablasSimplesYMultiples)
{
    DosTablas();
    // Language 1 sits in the fixed columns. Language 3 gets a column of its own, headed by its
    // number: 5 in ptiValDef, 6 in ptiControl and 11 in ptiCodigos.
    Idiomas({1, 3});
    DameTablaItems(1)->ilSubtablas[0]->Codigos[1]->GuardaCodigoTI(3, U("code 2"));
    DameTablaItems(1)->fFoco = true;
    CargarTab();
    EXPECT_EQ(id.nIdiomas, 6);
    EXPECT_EQ(id.nIdiomasImp, 11);
    EXPECT_EQ(G(ptiValDef).Cell(5, 0), U("3"));
    EXPECT_EQ(G(ptiControl).Cell(6, 0), U("3"));
    EXPECT_EQ(G(ptiCodigos).Cell(11, 0), U("3"));
    // One table row per table, one row per subtable of a multi table.
    EXPECT_EQ(Columna(ptiNombre, 1), (QStringList{"T", "M", "M", "M", "M"}));
    EXPECT_EQ(Columna(ptiNombre, 2), (QStringList{"", "", "A", "B", "V"}));
    EXPECT_EQ(Columna(ptiNombre, 3), (QStringList{"Normal", "", "Normal", "Normal", "Valoración"}));
    // The subtable index is filled on subtable rows and blank on rows that stand for a whole
    // table.
    EXPECT_EQ(Columna(ptiNombre, 6), (QStringList{"", "", "0", "1", "2"}));
    // Columns 7 and 8 are read together. On a subtable row they hold table and subtable index; on
    // a table row 7 is blank and 8 holds the table index. B is 1 and 1, M itself blank and 1.
    EXPECT_EQ(Columna(ptiTexto, 7), (QStringList{"", "", "1", "1", "1"}));
    EXPECT_EQ(Columna(ptiTexto, 8), (QStringList{"0", "1", "0", "1", "2"}));
    // M has no row of its own here: T and the three subtables make four rows.
    EXPECT_EQ(Columna(ptiEsp, 2), (QStringList{"", "A", "B", "V"}));
    EXPECT_EQ(Columna(ptiEsp, 8), (QStringList{"", "0", "1", "2"}));
    EXPECT_EQ(Columna(ptiImpres, 6), (QStringList{"0", "0", "1", "2"}));
    DameTablaItems(1)->ilSubtablas[1]->fImprescindible = false;
    // The grids are copies of the model, so the changed flag shows only after loading again.
    CargarTab();
    EXPECT_EQ(Columna(ptiImpres, 4), (QStringList{"Sí", "Sí", "No", "Sí"}));
    EXPECT_EQ(Columna(ptiTamano, 2), (QStringList{"", "", "A", "B", "V"}));
    EXPECT_EQ(Columna(ptiTamano, 6), (QStringList{"", "", "0", "1", "2"}));
    // Codes of Normal subtables only, and the trailing row.
    EXPECT_EQ(Columna(ptiCodigos, 2), (QStringList{"", "", "A", "A", "B", "B", ""}));
    EXPECT_EQ(G(ptiCodigos).Cell(7, 1), U("No"));
    EXPECT_EQ(G(ptiCodigos).Cell(8, 1), U("No"));
    // Row 4 is the second code of A, the one given a text for language 3.
    EXPECT_EQ(G(ptiCodigos).Cell(11, 4), U("code 2"));
    // No jumps are stored, which leaves the header and the trailing row.
    EXPECT_EQ(G(ptiSaltos).RowCount(), 2);
    // The tables are split by fFoco into two lists: M was given the flag above and T was not.
    ASSERT_EQ(sinFoco.size(), 1u);
    EXPECT_EQ(sinFoco[0].sNombre, U("T"));
    ASSERT_EQ(conFoco.size(), 1u);
    EXPECT_EQ(conFoco[0].sNombre, U("M"));
}

TEST_F(TabItem, CargaLogicaConLasPalabrasDeLaInterfaz)
{
    TTablaitems* t = Tablero("T", 2);
    Idiomas({1, 2});
    NuevoSalto(TPropietario(t->nTablaitems), U("@FINALIZAR@"), U("T_1=1 Y T_2=2"), U("fin"), U("tab"), 4, false);
    NuevoFiltro(t->nTablaitems, U("$"), U("NO T_1=1"), U("f"), U("tab"), -1);
    // The flag comes out as 1 in column 7 of the filters.
    t->Filtros.Last()->fSistema = true;
    NuevoControl(t->nTablaitems, U("T_1=1"), 7, U("mal"), true);
    t->Controles.Last()->GuardaControl(2, U("bad"));
    CargarTab("en");
    // The study keeps the Spanish Y and NO. Loading with "en" shows them as AND and NOT, and the
    // field names stay as they are.
    EXPECT_EQ(G(ptiSaltos).Cell(3, 1), U("T_1=1 AND T_2=2"));
    EXPECT_EQ(G(ptiSaltos).Cell(5, 1), U("4"));
    EXPECT_EQ(G(ptiSaltos).Cell(6, 1), U("0"));
    EXPECT_EQ(G(ptiFiltros).Cell(3, 1), U("NOT T_1=1"));
    EXPECT_EQ(G(ptiFiltros).Cell(7, 1), U("1"));
    // An action outside 0 to 2 shows nothing.
    EXPECT_EQ(G(ptiControl).Cell(3, 1), QString());
    EXPECT_EQ(G(ptiControl).Cell(6, 1), U("bad"));
    // The control with the unknown action still gets its row, followed by the trailing one.
    EXPECT_EQ(G(ptiControl).RowCount(), 3);
}

TEST_F(TabItem, ListasDeRenombres)
{
    DosTablas();
    CargarTab();
    // The typed name is trimmed and put in capitals: " u " becomes U.
    G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "T"), U(" u "));
    G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "M", "B"), U("c"));
    ren = ListasRenombres(G(ptiNombre));
    // Both lists run in parallel and hold renamed fields alone: three rows of T and two of B. A
    // and V keep their names and do not appear.
    EXPECT_EQ(ren.viejos, (QStringList{"T_1", "T_2", "T_3", "M_B_1", "M_B_2"}));
    EXPECT_EQ(ren.nuevos, (QStringList{"U_1", "U_2", "U_3", "M_C_1", "M_C_2"}));
    EXPECT_EQ(ren.tablas, (QStringList{"U", "M"}));
    // The entries follow the order of the tables. T, a single table, has 0; M lists its Normal
    // subtables under their new names, so V is left out.
    EXPECT_EQ(ren.subtablas, (QStringList{"0", "A;C"}));
    EXPECT_EQ(ren.nRenombres, 2);
    // Nothing changes in the model before the apply.
    EXPECT_EQ(DameTablaItems(0)->sNomTabla, U("T"));
}

TEST_F(TabItem, LineasDeNombres)
{
    DosTablas();
    // X_1 exists before the rename, so giving T the name X would produce a field that is already
    // taken.
    Campo("X_1");
    CargarTab();
    // sPrimera is the first line expected; further lines are not compared. The name of 19 letters
    // uses permitted characters throughout and fails all the same, so length counts too. Typing A
    // for subtable A is treated as a rename onto a field that exists.
    struct Caso {
        const char* sFila;
        const char* sSub;
        const char* sNuevo;
        const char* sPrimera;
    } casos[] = {
        {"T", "", "X", "El nombre de las variables a cambiar ya existe:X_1"},
        {"T", "", "1T", "El nombre no es correcto.Sólo permite letras, números y subrayados:1T_1"},
        {"T", "", "ABCDEFGHIJKLMNOPQRS", "El nombre no es correcto.Sólo permite letras, números y subrayados:ABCDEFGHIJKLMNOPQRS_1"},
        {"M", "A", "A", "El nombre de las variables a cambiar ya existe:M_A_1"},
    };
    for (const Caso& c : casos) {
        // Loading again undoes the previous case's edit.
        CargarTab();
        G(ptiNombre).SetCell(4, FilaDe(ptiNombre, c.sFila, c.sSub), U(c.sNuevo));
        ren = ListasRenombres(G(ptiNombre));
        const TLineasTabItem l = LineasTablas(rj, ren, U("es"));
        // first() needs a list that is not empty, hence the ASSERT.
        ASSERT_FALSE(l[0].isEmpty()) << c.sNuevo;
        EXPECT_EQ(l[0].first(), U(c.sPrimera));
    }
    // Two subtables renamed alike: one line per pair of equal names.
    CargarTab();
    G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "M", "A"), U("Z"));
    G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "M", "B"), U("Z"));
    ren = ListasRenombres(G(ptiNombre));
    // A and B have two rows each, so the clash gives one line for M_Z_1 and one for M_Z_2.
    EXPECT_EQ(LineasTablas(rj, ren, U("es"))[0],
              (QStringList{"No pueden existir variables duplicadas:M_Z_1", "No pueden existir variables duplicadas:M_Z_2"}));
}

TEST_F(TabItem, LineasDeLogica)
{
    Tablero("T", 2);
    Tablero("OTRA", 1);
    Campo("FUERA", tvCatNom, false);
    CargarTab();
    // cells fill a new row from column 1 on. Jumps and filters share messages but differ in what
    // they accept as target: @CAMBIARIDIOMA@ passes for a jump and fails for a filter, while ?
    // does the opposite. An e-mail text needs its three markers, so one with two of them is
    // refused. A default value must go to a field of its own table, which neither FUERA nor OTRA_1
    // is for T.
    struct Caso {
        int p;
        QStringList cells;
        const char* sLinea;   // empty: the row passes
    } casos[] = {
        {ptiSaltos, {"T", "", "T_1=1", ""}, "Variable erronea en línea 1"},
        {ptiSaltos, {"NOTABLA", "T_1", "", ""}, "Nombre de tabla incorrecto en linea 1"},
        {ptiSaltos, {"T", "NADA", "", ""}, "Variable de salto erronea en línea 1"},
        {ptiSaltos, {"T", "@CAMBIARIDIOMA@", "T_1=1", ""}, ""},
        {ptiSaltos, {"T", "T_2", "", ""}, "La condición de salto no es correcta en la línea 1"},
        {ptiSaltos, {"T", "?", "T_1=1", ""}, "Variable de salto erronea en línea 1"},
        {ptiFiltros, {"T", "?", "t_1=1", ""}, ""},
        {ptiFiltros, {"T", "@CAMBIARIDIOMA@", "", ""}, "Variable de salto erronea en línea 1"},
        {ptiSaltos, {"T", "T_2", "T_1=", ""}, "La condición de salto no es correcta en la línea 1"},
        {ptiSaltos, {"T", "@EMAIL@", "T_1=1", "#EMAIL#=a#ASUNTO#=b"},
         "Número de parámetros incorrecto en descripcion: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la línea 1"},
        {ptiControl, {"T", "", "Advertir", ""}, "Condición del control errónea en la línea 1"},
        {ptiControl, {"T", "T_1=1", "", ""}, "Valor incorrecto en línea 1"},
        {ptiControl, {"T", "T_1=1", "Envío de e-mail", "#EMAIL#=a"},
         "Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la línea 1"},
        {ptiControl, {"T", "T_1=1", "No admitir", ""}, ""},
        {ptiValDef, {"T", "FUERA", "EXP(1+2)", ""}, "Variable erronea en línea 1"},
        {ptiValDef, {"T", "OTRA_1", "EXP(1+2)", ""}, "Variable erronea en línea 1"},
        {ptiValDef, {"T", "T_1", "EXP(1+2)", "T_1="}, "La condición no es correcta en la línea 1"},
        {ptiValDef, {"T", "T_1", "EXP(1+2)", ""}, ""},
        {ptiValDef, {"T", "T_1", "EXP(1+", ""}, "Línea 1 :La expresión no es correcta"},
    };
    // LineasTablas returns its lines grouped by report, and this table leads from a tab to its
    // group. The four tabs used in the cases get 1 to 4, with controls at 3 and default values at
    // 4. A tab added to the cases needs its own number here.
    const int aFichero[nPestanasTabItem] = {0, 0, 1, 2, 3, 0, 0, 4};
    for (const Caso& c : casos) {
        CargarTab();
        NuevaFila(c.p, c.cells);
        ren = ListasRenombres(G(ptiNombre));
        // The lines are joined with a bar, so a second, unexpected one makes the comparison fail.
        const QStringList l = LineasTablas(rj, ren, U("es"))[size_t(aFichero[c.p])];
        EXPECT_EQ(l.join(U("|")), U(c.sLinea)) << c.cells.join(U(",")).toStdString();
    }
}

TEST_F(TabItem, FilaFinalRellenaSeComprueba)
{
    Tablero("T", 2);
    // No control is stored, so row 1 is the trailing row.
    CargarTab();
    G(ptiControl).SetCell(1, 1, U("T"));   // never made an entry: no condition
    ren = ListasRenombres(G(ptiNombre));
    EXPECT_EQ(LineasTablas(rj, ren, U("es"))[3], (QStringList{"Condición del control errónea en la línea 1"}));
}

TEST_F(TabItem, TamanosEImprescindibles)
{
    DosTablas();
    CargarTab();
    // x is no number and -1 is below the range, while the 0 in row 3 passes.
    G(ptiTamano).SetCell(4, 1, U("x"));
    G(ptiTamano).SetCell(4, 2, U("-1"));
    G(ptiTamano).SetCell(4, 3, U("0"));
    // Lower case and without its accent, this is not taken for Sí.
    G(ptiImpres).SetCell(4, 2, U("si"));
    ren = ListasRenombres(G(ptiNombre));
    const TLineasTabItem l = LineasTablas(rj, ren, U("es"));
    EXPECT_EQ(l[5], (QStringList{"El tamaño no es correcto en la linea 1", "El tamaño no es correcto en la linea 2"}));
    EXPECT_EQ(l[6], (QStringList{"Valor incorrecto en línea 2"}));
}

TEST_F(TabItem, FicherosYAvisos)
{
    DosTablas();
    CargarTab();
    NuevaFila(ptiSaltos, {"T", "", "", ""});
    G(ptiTamano).SetCell(4, 1, U("x"));
    // A third error, in the codes. The first Aceptar does not mention it, because codes are
    // checked once the other tabs have passed.
    NuevaFila(ptiCodigos, {"NOTABLA", "", "c", "9", "", "", "", "No"});
    EXPECT_FALSE(Aceptar());
    EXPECT_EQ(Lineas("saltos_tabitem.txt"), (QStringList{"Variable erronea en línea 1"}));
    EXPECT_EQ(Lineas("tamano_tabitem.txt"), (QStringList{"El tamaño no es correcto en la linea 1"}));
    // A tab without errors leaves no file, so the files present name the tabs to correct.
    for (const char* s : {"nombres_tabitem.txt", "filtros_tabitem.txt", "control_tabitem.txt", "valdef_tabitem.txt",
                          "impres_tabitem.txt", "codigos_tabitem.txt"})
        EXPECT_FALSE(QFile::exists(sCarpeta + U(s))) << s;
    // One warning per faulty tab, in the order of the checks.
    ASSERT_EQ(Avisos().size(), 2);
    EXPECT_TRUE(Avisos()[0].startsWith(U("Existen errores en saltos,")));
    EXPECT_TRUE(Avisos()[1].startsWith(U("Existen errores en los tamaños,")));

    // With the tabs mended, the codes are checked.
    mensajes.mensajes.clear();
    G(ptiSaltos).SetCell(2, 1, U("@FINALIZAR@"));
    G(ptiSaltos).SetCell(3, 1, U("T_1=1"));
    G(ptiTamano).SetCell(4, 1, U("5"));
    EXPECT_FALSE(Aceptar());
    EXPECT_EQ(Lineas("codigos_tabitem.txt"), (QStringList{"La tabla no existe:NOTABLA"}));
    // The report of a tab that now passes is removed, so no old errors stay behind.
    EXPECT_FALSE(QFile::exists(sCarpeta + U("saltos_tabitem.txt")));
    // The corrected jump is not stored either: one remaining error holds back the whole apply.
    EXPECT_EQ(NumSaltos(TPropietario(0), U("tab")), 0);
}

TEST_F(TabItem, FicheroQueNoSePuedeCrear)
{
    Tablero("T", 2);
    CargarTab();
    NuevaFila(ptiSaltos, {"T", "", "", ""});
    // The folder goes after loading, so the check itself finds the error and only the writing
    // fails.
    QDir(sCarpeta).removeRecursively();
    EXPECT_FALSE(Aceptar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(Avisos()[0].startsWith(U("Error al crear los ficheros de comprobación")));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Herramientas tablas de items"));
    // The failed write must not create the folder again.
    EXPECT_FALSE(QDir(sCarpeta).exists());
}

// The code rows may carry the names after the renames or keep the ones the
// tool opened with.
TEST_F(TabItem, CodigosDeUnaTablaRenombrada) { RenombraConCodigos(true); }
TEST_F(TabItem, CodigosConLosNombresAnterioresAlRenombrar) { RenombraConCodigos(false); }

TEST_F(TabItem, FijoDesconocidoYSubtablaDesconocida)
{
    DosTablas();
    CargarTab();
    // Row 1 is a code of T, given a position that is not among the accepted words. Row 3 is A's
    // first code, now naming a subtable M does not have.
    G(ptiCodigos).SetCell(7, 1, U("Arriba"));
    G(ptiCodigos).SetCell(2, 3, U("Q"));
    ren = ListasRenombres(G(ptiNombre));
    EXPECT_EQ(LineasCodigos(G(ptiCodigos), ren),
              (QStringList{"Valor incorrecto en línea 1", "La subtabla no existe:Q"}));
}

TEST_F(TabItem, AplicarRenombraYReconstruye)
{
    TTablaitems* t = Tablero("T", 3);
    Tablero("M", 2, {{"A"}, {"B"}});
    NuevaPregunta(1, U("QX"));
    Campo("X");
    AnyadeVariablePreg(1, NumPreguntas(1), Num("X"));
    NuevoFiltro(t->nTablaitems, U("$"), U("X=1"), U("f"), U("tab"), -1);
    // This description marks the filter that stays with the table. The other one is copied to the
    // row fields, which is why each of them ends up with a single filter, X=1.
    NuevoFiltro(t->nTablaitems, U("$"), U("X=2"), U("Filtro por condiciones en filas"), U("tab"), -1);
    NuevoSalto(TPropietario(t->nTablaitems), U("X"), U("T_1=1"), U(""), U("tab"), -1, false);
    NuevoControl(t->nTablaitems, U("T_2=1"), nAccionNoAdmitir, U("no"), true);
    // Stored on the field itself and not on the table; after the rebuild the row fields have no
    // default values.
    NuevoValDef(Num("T_1"), U("1"), QString(), U("var"));
    CargarTab();
    G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "T"), U("U"));
    G(ptiNombre).SetCell(4, FilaDe(ptiNombre, "M", "A"), U("Z"));
    // The code rows follow the renames by hand: 1 and 2 belong to T, 3 and 4 to subtable A.
    G(ptiCodigos).SetCell(1, 1, U("U"));
    G(ptiCodigos).SetCell(1, 2, U("U"));
    G(ptiCodigos).SetCell(2, 3, U("Z"));
    G(ptiCodigos).SetCell(2, 4, U("Z"));
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    // The table is fetched again, because the apply rebuilds the study's objects.
    t = DameTablaItems(0);
    EXPECT_EQ(t->sNomTabla, U("U"));
    // The rename reaches the conditions too: T_1=1 has become U_1=1.
    EXPECT_EQ(t->Saltos[0]->sCondicion, U("U_1=1"));
    for (const char* s : {"U_1", "U_2", "U_3"}) {
        const TVariableQue* v = V(s);
        ASSERT_TRUE(v) << s;
        ASSERT_EQ(v->Filtros.Count(), 1) << s;
        EXPECT_EQ(v->Filtros[0]->sCondicion, U("X=1"));
        // Jumps and controls go to the last row field alone, so that they act once the whole table
        // has been answered; U_1 and U_2 have none.
        EXPECT_EQ(v->Saltos.Count(), std::string(s) == "U_3" ? 1 : 0) << s;
        EXPECT_EQ(v->Controles.Count(), std::string(s) == "U_3" ? 1 : 0) << s;
        EXPECT_EQ(v->ValDefs.Count(), 0);
    }
    EXPECT_EQ(V("U_3")->Controles[0]->sCondicion, U("U_2=1"));
    // The first row field holds the codes, the others link to it.
    EXPECT_EQ(V("U_1")->Codigos->Count(), 2);
    EXPECT_EQ(V("U_2")->sVarEnlaceCod, U("U_1"));
    // A linked field still reports two codes, those of the first row.
    EXPECT_EQ(V("U_3")->Codigos->Count(), 2);
    EXPECT_TRUE(V("M_Z_1") && V("M_Z_2") && V("M_B_1"));
    // The link stays inside the subtable: Z's second row points to Z's first, and B's to B's.
    EXPECT_EQ(V("M_Z_2")->sVarEnlaceCod, U("M_Z_1"));
    EXPECT_EQ(V("M_B_2")->sVarEnlaceCod, U("M_B_1"));
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(TabItem, ControlesAgrupadosYValoresPorIdioma)
{
    TTablaitems* t = Tablero("T", 2, {}, tvAlf);
    Idiomas({1, 2});
    CargarTab();
    // The warning is entered first and the refusal second, but they are stored the other way
    // round: controls are grouped by action, with nAccionNoAdmitir in front.
    NuevaFila(ptiControl, {"T", "T_1=\"a\"", "Advertir", "a"});
    NuevaFila(ptiControl, {"T", "T_1=\"b\"", "No admitir", "b"});
    // Column 6 is the control's text in language 2. It has to move with its row when the controls
    // are regrouped.
    G(ptiControl).SetCell(6, 2, U("bb"));
    NuevaFila(ptiValDef, {"T", "T_1", "TEXTO(\"x\")", ""});
    G(ptiValDef).SetCell(5, 1, U("TEXTO(\"y\")"));
    // A second value for T_1 joins the first: one entry in ListVarValdef with two values, not two
    // entries.
    NuevaFila(ptiValDef, {"T", "T_1", "EXP(2)", ""});
    NuevaFila(ptiFiltros, {"T", "$", "T_1=\"a\"", "Filtro por condiciones en filas"});
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    t = DameTablaItems(0);
    ASSERT_EQ(t->Controles.Count(), 2);
    EXPECT_EQ(t->Controles[0]->Accion, nAccionNoAdmitir);
    EXPECT_EQ(t->Controles[0]->RetornaControl(2), U("bb"));
    EXPECT_EQ(t->Controles[1]->Accion, nAccionAdvertir);
    ASSERT_EQ(t->ListVarValdef.Count(), 1);
    ASSERT_EQ(t->ListVarValdef[0]->ValDefs.Count(), 2);
    EXPECT_EQ(t->ListVarValdef[0]->ValDefs[0]->RetornaValdef(2), U("TEXTO(\"y\")"));
    ASSERT_EQ(t->Filtros.Count(), 1);
    // The flag was not typed; the filter gets it through its description.
    EXPECT_TRUE(t->Filtros[0]->fSistema);
    // The rows' filter "in rows" stays at table level.
    EXPECT_EQ(V("T_1")->Filtros.Count(), 0);
}

TEST_F(TabItem, ValoresEspecialesYTextosExtra)
{
    Tablero("M", 2, {{"A"}, {"V", nTablaValoracion}, {"R", nTablaRanking}});
    TTablaitems* t = DameTablaItems(0);
    t->ilSubtablas[1]->sRango = U("1_5");
    t->ilSubtablas[2]->sMaximo = U("3");
    // Both texts are longer than a field's extra text may take. The result keeps 254 of the 300
    // letters, and the prefix "EXT - " comes on top of them.
    t->ilTextos[0]->GuardaTextoTI(1, QString(300, u'a'));
    t->ilTextos[0]->GuardaDerechaTI(1, QString(300, u'a'));
    CargarTab();
    G(ptiEsp).SetCell(5, FilaDe(ptiEsp, "M", "V"), U("99"));
    G(ptiExtra).SetCell(4, FilaDe(ptiExtra, "M"), U("EXT"));
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    // The special value 99 is appended to the subtable's own range, 1_5.
    EXPECT_EQ(V("M_V_1")->sValores, U("1_5;99"));
    // A ranking field takes its range from sMaximo: 3 gives 0_3, and the empty special value
    // leaves the separators.
    EXPECT_EQ(V("M_R_2")->sValores, U("0_3;;"));
    EXPECT_EQ(V("M_A_1")->RetornaTexExt(1), U("EXT - ") + QString(254, u'a'));
}

TEST_F(TabItem, TablaSinColocarNoSeToca)
{
    Tablero("T", 2);
    // The table gets a subtable and a text but is tied to no question and has no row fields.
    TTablaitems* s = Tabla(1, "SUELTA");
    s->ilSubtablas.Add(new TSubTablaitems());
    NuevoTextoTI(s, U("x"), QString(), QString(), 1, 0, false, 0, false);
    CargarTab();
    NuevaFila(ptiValDef, {"SUELTA", "T_1", "EXP(1+2)", ""});
    ren = ListasRenombres(G(ptiNombre));
    // T_1 is a field of another table, so SUELTA cannot take a default value for it.
    EXPECT_EQ(LineasTablas(rj, ren, U("es"))[4], (QStringList{"Variable erronea en línea 1"}));
    G(ptiValDef).QuitarFilas(1, 1);
    // With that row gone the apply succeeds; a table without a place does not stop it.
    EXPECT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
}

TEST_F(TabItem, CampoDeCodigoRenombrado)
{
    Tablero("T", 2);
    // A companion field of the first row, on the same question. Its name starts with the row
    // field's name and has to follow the rename from T_1 to U_1.
    const int n = NuevaVariable(U("T_1_COD"), tvAlf, true);
    AnyadeVariablePreg(1, 1, n);
    CargarTab();
    G(ptiNombre).SetCell(4, 1, U("U"));
    for (int f = 1; f <= 2; ++f) G(ptiCodigos).SetCell(1, f, U("U"));
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    EXPECT_GE(BuscaVariable(U("U_1_COD")), 0);
    EXPECT_LT(BuscaVariable(U("T_1_COD")), 0);
}

TEST_F(TabItem, SegundoAceptarSinCambiosIgual)
{
    DosTablas();
    CargarTab();
    ASSERT_TRUE(Aceptar());
    // The comparison starts after one apply, because the first may bring the study into its
    // regular form. From then on, loading and accepting must change nothing.
    const QString sPrimero = Guardado();
    CargarTab();
    ASSERT_TRUE(Aceptar());
    // Compared as a truth value, so a failure does not print two whole studies.
    EXPECT_TRUE(Guardado() == sPrimero);
}

TEST_F(TabItem, CodigosFijoExcluyenteEImagenes)
{
    Tablero("T", 2, {{"", nTablaNormal, 4}});
    QImage im(7, 5, QImage::Format_RGB32);
    im.fill(Qt::green);
    // Saved with capitals and named in lower case in the grid; its size, 7 by 5, must be found all
    // the same.
    im.save(sCarpeta + U("Foto.PNG"));
    // Has the name of an image but not the content, so its size is expected to be 0 by 0.
    QFile roto(sCarpeta + U("roto.png"));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("no es una imagen");
    roto.close();
    CargarTab();
    TCeldasGrid& c = G(ptiCodigos);
    struct Fila {
        const char *sFijo, *sExc, *sImagen;
    } filas[] = {{"", "x", "foto.png"}, {"Fijo a la izquierda", "No", ""}, {"En su posición", "", "roto.png"},
                 {"No", "Sí", "sub\\nada.png"}};
    for (int f = 1; f <= 4; ++f) {
        c.SetCell(7, f, U(filas[f - 1].sFijo));
        c.SetCell(8, f, U(filas[f - 1].sExc));
        c.SetCell(5, f, U(filas[f - 1].sImagen));
    }
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    const TSubTablaitems* s = DameSubTablaItems(0, 0);
    ASSERT_EQ(s->Codigos.Count(), 4);
    // The blank position and No give 0, the left 2 and the own place 3. For the exclusive mark
    // both x and Sí give 1, while No and a blank give 0.
    const int aFijo[] = {0, 2, 3, 0}, aExc[] = {1, 0, 0, 1}, aX[] = {7, 0, 0, 0}, aY[] = {5, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(s->Codigos[k]->nFijo, aFijo[k]) << k;
        EXPECT_EQ(s->Codigos[k]->nExcluyente, aExc[k]) << k;
        EXPECT_EQ(s->tamx[k], aX[k]) << k;
        EXPECT_EQ(s->tamy[k], aY[k]) << k;
    }
    // Names are kept as typed even when no image could be read, and a code without one keeps an
    // empty entry so that positions match the codes.
    EXPECT_EQ(s->Imagenes, (QStringList{"foto.png", "", "roto.png", "sub\\nada.png"}));
}

TEST_F(TabItem, TamanosImprescindiblesYTextosDeSubtablas)
{
    Tablero("T", 2);
    Tablero("M", 2, {{"A"}, {"B"}});
    DameTablaItems(1)->GuardaTexto2(0, 1, U("col A"));
    CargarTab();
    // The row of a multi table shows no column text, since that belongs to its subtables.
    EXPECT_EQ(G(ptiTexto).Cell(6, FilaDe(ptiTexto, "M")), QString());
    G(ptiTexto).SetCell(6, FilaDe(ptiTexto, "M", "A"), U("col A2"));
    // One column feeds two properties: on a table row the number goes to PorcentAncho, on a
    // subtable row to nespacio.
    G(ptiTamano).SetCell(4, FilaDe(ptiTamano, "T"), U("40"));
    G(ptiTamano).SetCell(4, FilaDe(ptiTamano, "M"), U("60"));
    G(ptiTamano).SetCell(4, FilaDe(ptiTamano, "M", "B"), U("25"));
    G(ptiImpres).SetCell(4, FilaDe(ptiImpres, "M", "B"), U("No"));
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    EXPECT_EQ(DameTablaItems(1)->RetornaTexto2(0, 1), U("col A2"));
    EXPECT_EQ(DameTablaItems(0)->PorcentAncho, 40);
    EXPECT_EQ(DameTablaItems(1)->PorcentAncho, 60);
    EXPECT_EQ(DameSubTablaItems(1, 1)->nespacio, 25);
    EXPECT_FALSE(DameSubTablaItems(1, 1)->fImprescindible);
}

TEST_F(TabItem, NombreDeLaSubtablaUnicaSoloAlAplicar)
{
    Tablero("T", 2);
    // A single table's subtable needs no name. The leftover X must survive a refused Aceptar and
    // be cleared by one that succeeds.
    DameSubTablaItems(0, 0)->sNombre = U("X");
    CargarTab();
    G(ptiTamano).SetCell(4, 1, U("x"));
    EXPECT_FALSE(Aceptar());
    EXPECT_EQ(DameSubTablaItems(0, 0)->sNombre, U("X"));
    G(ptiTamano).SetCell(4, 1, U("10"));
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    EXPECT_EQ(DameSubTablaItems(0, 0)->sNombre, QString());
}

TEST_F(TabItem, RepartoYPaginaDeMacros)
{
    Tablero("R", 2, {{"P", nTablaReparto}, {"Q", nTablaNormal}});
    TVariableQue* w = Campo("PUNTOS", tvNumMet);
    // The format is set on the field that sReparto names. The distribution rows must take over 6,
    // 4 and 1.
    w->nTamCamGra = 6;
    w->nLon1 = 4;
    w->nLon2 = 1;
    DameSubTablaItems(0, 0)->sReparto = U("PUNTOS");
    // A value already stored on a row field of the distribution subtable has to survive the
    // rebuild.
    V("R_P_1")->sValores = U("guardado");
    // A second table on a macro page keeps its row fields as they are.
    AnyadePagina(U("Macro"));
    DamePagina(2)->fMacro = true;
    NuevaPregunta(2, U("QM"));
    TTablaitems* t = Tabla(1, "MAC");
    TPregunta* q = DamePregunta(2, 1);
    q->Bloque = 1;
    q->nTitems = 1;
    t->ilSubtablas.Add(new TSubTablaitems());
    NuevoTextoTI(t, U("x"), QString(), QString(), 1, 0, false, 0, false);
    const int n = NuevaVariable(U("MAC_1"), tvCatNom, true);
    AnyadeVariablePreg(2, 1, n);
    // The filter hangs on the field and not on the table. Rebuilt from its table, which has none,
    // the field would end up without filters.
    NuevoFiltro(n, U("$"), U("PUNTOS=1"), U(""), U("var"), -1);
    CargarTab();
    ASSERT_TRUE(Aceptar()) << Avisos().join(U("|")).toStdString();
    EXPECT_EQ(V("R_P_1")->sValores, U("guardado"));
    EXPECT_EQ(V("R_P_2")->nTamCamGra, 6);
    EXPECT_EQ(V("R_P_2")->nLon1, 4);
    EXPECT_EQ(V("R_P_2")->nLon2, 1);
    EXPECT_EQ(V("MAC_1")->Filtros.Count(), 1);
}

TEST_F(TabItem, CondicionesEnLaLenguaDeLaInterfaz)
{
    Tablero("T", 2);
    CargarTab("en");
    NuevaFila(ptiSaltos, {"T", "@FINALIZAR@", "t_1=1 AND t_2=2", ""});
    // The action keeps its Spanish word under the English interface; the words of the condition
    // are the ones translated.
    NuevaFila(ptiControl, {"T", "NOT T_1=1", "Advertir", "m"});
    ASSERT_TRUE(Aceptar("en")) << Avisos().join(U("|")).toStdString();
    // Shown as typed in capitals; stored with the Spanish words.
    EXPECT_EQ(G(ptiSaltos).Cell(3, 1), U("T_1=1 AND T_2=2"));
    const TTablaitems* t = DameTablaItems(0);
    EXPECT_EQ(t->Saltos[0]->sCondicion, U("T_1=1 Y T_2=2"));
    EXPECT_EQ(t->Controles[0]->sCondicion, U("NO T_1=1"));
}

TEST_F(TabItem, LimitesYBorradoConIdiomas)
{
    // Columns 3 and 4 of the codes set their limits; the others keep the last one (-1).
    const TParamGrid cod = ParamRejillaTabItem(ptiCodigos);
    const std::pair<int, int> aLimites[] = {{1, -1}, {2, -1}, {3, 255}, {4, 1024}, {5, -1}, {6, -1}};
    for (const auto& [c, n] : aLimites) EXPECT_EQ(cod.editores.at(c).nMaxLong, n) << c;
    const TParamGrid con = ParamRejillaTabItem(ptiControl);
    EXPECT_EQ(con.editores.at(1).nMaxLong, 200);
    EXPECT_EQ(con.editores.at(2).nMaxLong, 4096);
    // Removing a code row moves the other languages' texts with the rows below.
    Tablero("T", 2, {{"", nTablaNormal, 3}});
    Idiomas({1, 2});
    DameSubTablaItems(0, 0)->Codigos[2]->GuardaCodigoTI(2, U("third"));
    CargarTab();
    // Removes row 2 alone, the second of three codes, so the third moves up into its place.
    BorrarGrid(G(ptiCodigos), cod, 2, 2);
    EXPECT_EQ(G(ptiCodigos).Cell(3, 2), U("cod 3"));
    EXPECT_EQ(G(ptiCodigos).Cell(11, 2), U("third"));
    // The moved row is numbered anew, from 3 to 2.
    EXPECT_EQ(G(ptiCodigos).Cell(0, 2), U("2"));
}

}   // namespace
