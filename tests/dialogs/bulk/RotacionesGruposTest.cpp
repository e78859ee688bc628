/*
 * Checks the rules behind the two rotation grids without opening a dialog. Rejilla builds a grid
 * of groups or of lists in memory, and LineasRotaciones turns the pair into report lines.
 * CompruebaRotaciones also keeps the report file and the warning in step with those lines, and
 * AplicarRotaciones replaces what the study holds. Checking and applying are separate calls, so a
 * caller checks first and applies on success. Both take the interface language, in which the
 * conditions are typed.
 */
#include "dialogs/bulk/RotacionesGrupos.h"

#include "EntornoRotaciones.h"
#include "common/FormatoRegional.h"
#include "model/TEstudioQue.h"

#include <QFile>
#include <QFileInfo>

namespace {

class Rotaciones : public EntornoRotaciones {
protected:
    // Builds both grids afresh and returns their lines, groups before lists. Leaving out the
    // second argument gives a lists grid without rotations, so a case about groups gets no lines
    // from there.
    QStringList Lineas(const std::vector<TFilaRot>& grupos, const std::vector<TFilaRot>& listas = {},
                       const char* sInterfaz = "es")
    {
        TCeldasGrid g = Rejilla(false, grupos), l = Rejilla(true, listas);
        return LineasRotaciones({&g, &l}, U(sInterfaz));
    }
};

// One table-driven case. The name is printed on failure and so states the rule being shown; empty
// lineas means that the rows pass.
struct CasoRot {
    const char* nombre;
    std::vector<TFilaRot> grupos;
    std::vector<TFilaRot> listas;
    std::vector<const char*> lineas;
};

// Compares the whole list, so a surplus line, a lacking one or a changed order fails as well.
void Comparar(const QStringList& real, const CasoRot& k)
{
    QStringList esperadas;
    for (const char* s : k.lineas) esperadas << U(s);
    EXPECT_EQ(real, esperadas) << k.nombre;
}

TEST_F(Rotaciones, OrdenesDeElementos)
{
    // G4 has four elements, so 5 is past its end, while in L3 a 4 already is. 1;2;3;4;1 has five
    // entries against four and gets two lines, one for the count and one for the value. For groups
    // these lines give the row number, for lists the list's name. The three L3 rows carry 100, 0
    // and 0, which total 100 and so keep the percentage line out of the expected result.
    const CasoRot casos[] = {
        {"a permutation", {{"G4", "2;1;4;3", "100", "P1", "1"}}, {}, {}},
        {"one element", {{"G4", "3", "100", "P1", "1"}}, {}, {}},
        {"repeated elements", {{"G4", "1;1", "100", "P1", "1"}}, {}, {}},
        {"blanks separate elements of a list", {{"G4", "1 2;3", "100", "P1", "1"}}, {}, {}},
        {"an element past the group", {{"G4", "1;5", "100", "P1", "1"}}, {},
         {"Número de elementos incorrecto en la rotación de la línea 1."}},
        {"too many elements: two lines", {{"G4", "1;2;3;4;1", "100", "P1", "1"}}, {},
         {"Número de elementos incorrecto en la rotación de la línea 1.", "Valor erroneo de rotación en línea 1"}},
        {"zero", {{"G4", "0;1", "100", "P1", "1"}}, {}, {"Valor erroneo de rotación en línea 1"}},
        {"an empty element", {{"G4", "1;;2", "100", "P1", "1"}}, {}, {"Valor erroneo de rotación en línea 1"}},
        {"a negative element passes", {{"G4", "-1;2", "100", "P1", "1"}}, {}, {}},
        {"one line per bad element, then the field is still checked", {{"G4", "0;x;1", "100", "", "1"}}, {},
         {"Valor erroneo de rotación en línea 1", "Valor erroneo de rotación en línea 1",
          "Es necesario introducir el nombre de una variable en el grupo G4"}},
        {"lists: the element lines name the list", {}, {{"L3", "1;4", "100", "P1", "1"}, {"L3", "0;1", "0", "P1", "1"},
          {"L3", "1;2;3;1", "0", "P1", "1"}},
         {"Número de elementos incorrecto en la rotación de la lísta L3.", "Valor erroneo de rotación en la lista L3",
          "Número de elementos incorrecto en la rotación de la lísta L3."}},
    };
    // The grids are rebuilt for each case, so nothing carries over from the one before.
    for (const CasoRot& k : casos) Comparar(Lineas(k.grupos, k.listas), k);
}

// Column 3 holds either a weight or a condition. What does not read as a number is compiled as a
// condition, so an empty cell or -999 is reported as a wrong condition. An empty cell is allowed
// when the rotation starts with VAR(. Weights of one group have to total 100: 50 and 40 give the
// percentage line. If the group's last row sets a condition, no total is asked for.
TEST_F(Rotaciones, PesosCondicionesYVariables)
{
    // Cases with four rows use 25 in each, so that the total is 100 and just the check under test
    // speaks. Naming another group as the rotation needs a full 100 in that very row: G2 with 10
    // is refused although 10 and 90 add up. In the VAR( case with five rows the last one is well
    // formed and gets no line, which shows that bad rows do not spoil the next.
    const CasoRot casos[] = {
        {"weights that do not total 100", {{"G4", "1;2", "50", "P1", "1"}, {"G4", "2;1", "40", "P1", "2"}}, {},
         {"El porcentaje del grupo G4 no suma 100. "}},
        {"conditions need no field, no value and no total", {{"G4", "1;2", "P1=1", "", ""}, {"G4", "2;1", "P1=2 Y NUM>3", "", ""}},
         {}, {}},
        {"a condition that does not compile ends the row", {{"G4", "1;2", "P1==", "", ""}, {"G4", "2;1", "100", "P1", "1"}}, {},
         {"Rotaciones de grupos. - La condición no es correcta en la línea 1"}},
        {"an empty percentage is a condition unless the rotation is VAR(", {{"G4", "1;2", "", "P1", "1"}}, {},
         {"Rotaciones de grupos. - La condición no es correcta en la línea 1",
          "El porcentaje del grupo G4 no suma 100. "}},
        {"-999 reads as no number", {{"G4", "1;2", "-999", "P1", "1"}}, {},
         {"Rotaciones de grupos. - La condición no es correcta en la línea 1", "El porcentaje del grupo G4 no suma 100. "}},
        {"VAR( of a field with an empty percentage", {{"G4", "VAR(P1)", "", "P1", "1"}}, {}, {}},
        {"VAR( still needs the field and the value", {{"G4", "VAR(P1)", "", "", ""}, {"G4", "VAR(NUM)", "", "P1", ""}}, {},
         {"Es necesario introducir el nombre de una variable en el grupo G4", "Es necesario asignar un valor al grupo G4."}},
        {"VAR( without the closing parenthesis, without a name, alone, of no field",
         {{"G4", "VAR(P1", "", "P1", "1"}, {"G4", "VAR()", "", "P1", "1"}, {"G4", "VAR(", "", "P1", "1"},
          {"G4", "VAR(NADA)", "", "P1", "1"}, {"G4", "VAR(P1)", "", "P1", "1"}},
         {},
         {"Valor erroneo de rotación en línea 1", "Valor erroneo de rotación en línea 2",
          "Valor erroneo de rotación en línea 3", "Valor erroneo de rotación en línea 4"}},
        {"VAR( closed by any one character", {{"G4", "VAR(P1]", "", "P1", "1"}}, {}, {}},
        {"a macro placeholder passes unchecked", {{"G4", "VAR(__CAMPO__)", "100", "P1", "1"}}, {}, {}},
        {"another group with a full percentage", {{"G4", "G2", "100", "P1", "1"}}, {}, {}},
        {"another group with a short percentage", {{"G4", "G2", "10", "P1", "1"}, {"G4", "1", "90", "P1", "1"}}, {},
         {"Valor erroneo de rotación en línea 1"}},
        {"a rotation naming no group", {{"G4", "NADA", "100", "P1", "1"}}, {}, {"Valor erroneo de rotación en línea 1"}},
        {"the field off page 1, of a wrong type, unknown",
         {{"G4", "1", "25", "PAG2", "1"}, {"G4", "1", "25", "ALF", "1"}, {"G4", "1", "25", "NADA", "1"},
          {"G4", "1", "25", "NUM", "1"}},
         {},
         {"La variable PAG2 no se encuentra en la primera página.", "La variable ALF es de un tipo no permitido.",
          "Línea 3 :El nombre de la variable es incorrecto"}},
        {"the value: a field passes, a word does not, a missing one is asked for",
         {{"G4", "1", "25", "P1", "NUM"}, {"G4", "1", "25", "P1", "x"}, {"G4", "1", "25", "P1", ""},
          {"G4", "1", "25", "P1", "-3"}},
         {}, {"El valor asignado al grupo G4 no es válido", "Es necesario asignar un valor al grupo G4."}},
        {"a pasted unknown group is named once", {{"NADA", "G2", "100", "P1", "1"}, {"NADA", "G2", "100", "P1", "1"}}, {},
         {"El grupo NADA no existe. "}},
        {"a condition after weights: the last setting wins, no total",
         {{"G4", "1", "30", "P1", "1"}, {"G4", "2", "P1=1", "", ""}}, {}, {}},
        {"rows without a name are neither checked nor reported", {{"", "x", "y", "z", "w"}}, {}, {}},
    };
    for (const CasoRot& k : casos) Comparar(Lineas(k.grupos, k.listas), k);
}

// A name and a rotation typed into the entry row leave it without a number:
// its report line names its position.
TEST_F(Rotaciones, LaFilaDeEntradaSinNumeroDaSuPosicion)
{
    TCeldasGrid g = Rejilla(false, {{"G4", "1;2", "100", "P1", "1"}}), l = Rejilla(true, {});
    // One rotation takes row 1, so the entry row is row 2, the number the expected line carries.
    const int r = g.RowCount() - 1;
    g.SetCell(1, r, U("G4"));
    // The percentage stays empty and the rotation is no VAR(, so the cell is compiled as a
    // condition and fails. Later lines are not compared.
    g.SetCell(2, r, U("X9"));
    const QStringList sl = LineasRotaciones({&g, &l}, U("es"));
    ASSERT_FALSE(sl.isEmpty());
    EXPECT_EQ(sl[0], U("Rotaciones de grupos. - La condición no es correcta en la línea 2"));
}

// The drop-down preselects a name when it opens on the entry row: a row
// holding only that pick is neither checked nor stored.
TEST_F(Rotaciones, LaFilaDeEntradaConSoloElNombreNoCuenta)
{
    TCeldasGrid g = Rejilla(false, {{"G4", "1;2", "100", "P1", "1"}}), l = Rejilla(true, {});
    // Were this row checked, its empty percentage would be reported as a wrong condition, as in
    // the test above.
    g.SetCell(1, g.RowCount() - 1, U("G4"));
    EXPECT_EQ(LineasRotaciones({&g, &l}, U("es")), QStringList());
}

TEST_F(Rotaciones, LineasDeLasListas)
{
    // The first case has fourteen rows and expects fifteen lines: one per row, in row order, and
    // then the total. The numbers typed for L3 add up to 150, from OTRA with 100 and L2 with 50,
    // while the 100 of NADA belongs to another name. Some lines give the row number and others the
    // list, so moving a row changes the expected text of those with a number.
    const CasoRot casos[] = {
        {"every line of the lists column",
         {},
         {{"NADA", "L2", "100", "P1", "1"},
          {"L3", "1", "P1==", "", ""},
          {"L3", "0", "0", "P1", "1"},
          {"L3", "1;2;3;1", "0", "P1", "1"},
          {"L3", "1;4", "0", "P1", "1"},
          {"L3", "VAR(NADA)", "", "P1", "1"},
          {"L3", "OTRA", "100", "P1", "1"},
          {"L3", "L2", "50", "P1", "1"},
          {"L3", "1", "0", "NADA", "1"},
          {"L3", "1", "0", "PAG2", "1"},
          {"L3", "1", "0", "ALF", "1"},
          {"L3", "1", "0", "", "1"},
          {"L3", "1", "0", "P1", "x"},
          {"L3", "1", "0", "P1", ""}},
         {"La lista de grupos NADA no existe.",
          "Rotaciones de listas de grupos. - La condición no es correcta en la línea 2",
          "Valor erroneo de rotación en la lista L3",
          "Número de elementos incorrecto en la rotación de la lísta L3.",
          "Número de elementos incorrecto en la rotación de la lísta L3.",
          "Valor erroneo de rotación en línea 6",
          "La lista de grupos OTRA no existe.",
          "Valor erroneo de rotación en la lista L3",
          "Línea 9 :El nombre de la variable es incorrecto",
          "La variable PAG2 no se encuentra en la primera página.",
          "La variable ALF es de un tipo no permitido.",
          "Es necesario introducir el nombre de una variable en la lista de grupos L3",
          "El valor asignado al grupo L3 no es válido",
          "Es necesario asignar un valor a la lista grupos L3.",
          "El porcentaje de la lista L3 no suma 100. "}},
        {"groups are reported before lists", {{"G2", "1", "100", "", "1"}}, {{"L2", "1", "100", "P1", ""}},
         {"Es necesario introducir el nombre de una variable en el grupo G2", "Es necesario asignar un valor a la lista grupos L2."}},
    };
    for (const CasoRot& k : casos) Comparar(Lineas(k.grupos, k.listas), k);
}

TEST_F(Rotaciones, TotalesConDecimalesEnLosDosFormatos)
{
    // Both separators are tried: 33.33 twice and 33.34 once make exactly 100, while 33.33 twice
    // makes 66.66 and is reported.
    for (char cDec : {',', '.'}) {
        // The format object lives for one pass of the loop, so each separator starts with its own.
        TFormatoTemporal formato{QChar::fromLatin1(cDec)};
        // Puts the current separator in place of #, so 33#33 becomes 33,33 or 33.33. The static
        // buffer is returned by copy, so the second call does not change the first result.
        auto num = [cDec](const char* s) {
            static std::string x;
            x = s;
            for (char& ch : x)
                if (ch == '#') ch = cDec;
            return x;
        };
        const std::string a = num("33#33"), b = num("33#34");
        EXPECT_EQ(Lineas({{"G4", "1", a.c_str(), "P1", "1"}, {"G4", "2", a.c_str(), "P1", "1"}, {"G4", "3", b.c_str(), "P1", "1"}}),
                  QStringList())
            << cDec;
        EXPECT_EQ(Lineas({{"G4", "1", a.c_str(), "P1", "1"}, {"G4", "2", a.c_str(), "P1", "1"}}),
                  QStringList{U("El porcentaje del grupo G4 no suma 100. ")})
            << cDec;
        // The other separator is no number: a condition that does not compile.
        const std::string otro = cDec == ',' ? "50.5" : "50,5";
        // value(0) gives an empty string when there are no lines, so the comparison fails instead
        // of reading past the end. The total line that may follow is not looked at.
        EXPECT_EQ(Lineas({{"G4", "1", otro.c_str(), "P1", "1"}}).value(0),
                  U("Rotaciones de grupos. - La condición no es correcta en la línea 1"))
            << cDec;
    }
}

TEST_F(Rotaciones, CondicionEnOtroIdioma)
{
    // Typed with the interface's operators, stored in Spanish, shown translated again.
    TCeldasGrid g = Rejilla(false, {{"G4", "1;2", "P1=1 AND NUM>2", "", ""}, {"G4", "2;1", " 50 ", "P1", "1"},
                                    {"G4", "3", "p1=1 AND num>2", "", ""}});
    TCeldasGrid l = Rejilla(true, {});
    EXPECT_EQ(LineasRotaciones({&g, &l}, U("en")), QStringList());
    // Applying turns AND into Y, so the study holds Spanish conditions whatever language the
    // interface uses. Blanks around a weight are dropped on the way: " 50 " is stored as 50.
    AplicarRotaciones({&g, &l}, U("en"));
    TListPreg* g4 = DameListPreg(1);
    ASSERT_EQ(g4->ilRotacion.Count(), 3);
    EXPECT_EQ(g4->ilRotacion[0]->sPorcent_Cond->sCondicion, U("P1=1 Y NUM>2"));
    EXPECT_EQ(g4->ilRotacion[1]->sPorcent_Cond->sCondicion, U("50"));
    // Not compiled here: the letters stay as typed.
    EXPECT_EQ(g4->ilRotacion[2]->sPorcent_Cond->sCondicion, U("p1=1 Y num>2"));
    QStringList slG, slL;
    // Fresh grids are loaded from the study, so the AND expected below comes from translating the
    // stored Y and not from the typed cell.
    TCeldasGrid g2, l2;
    CargarRotaciones({&g2, &l2}, slG, slL, U("en"));
    EXPECT_EQ(g2.Cell(crPorcentaje, 1), U("P1=1 AND NUM>2"));
    EXPECT_EQ(g2.Cell(crPorcentaje, 2), U("50"));
}

TEST_F(Rotaciones, CargarEnOrdenDelEstudio)
{
    // G2 gets its rotation before G4, yet G4's rows come first: the order is that of the groups in
    // the study. Within G4 the rotations keep the order in which they were added.
    Rotacion(DameListPreg(2)->ilRotacion, "2;1", "100", "P1", "1");
    Rotacion(DameListPreg(1)->ilRotacion, "1;2", "60", "P1", "1");
    Rotacion(DameListPreg(1)->ilRotacion, "VAR(P1)", "", "NUM", "P1");
    Rotacion(DameGrupListPreg(2)->ilRotacion, "2;1", "P1=1", "", "");
    TCeldasGrid g, l;
    QStringList slG, slL;
    CargarRotaciones({&g, &l}, slG, slL, U("es"));
    EXPECT_EQ(slG, (QStringList{U("G4"), U("G2")}));
    // The name lists feed the drop-downs, so they hold names without a rotation too: L3 has none
    // here and is still listed.
    EXPECT_EQ(slL, (QStringList{U("L3"), U("L2")}));
    // Header, three rotations and the entry row. The last expected line is that entry row, blank
    // even in its number column.
    ASSERT_EQ(g.RowCount(), 5);
    const char* esperado[][6] = {{"1", "G4", "1;2", "60", "P1", "1"}, {"2", "G4", "VAR(P1)", "", "NUM", "P1"},
                                 {"3", "G2", "2;1", "100", "P1", "1"}, {"", "", "", "", "", ""}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(g.Cell(c, r), U(esperado[r - 1][c])) << r << " " << c;
    EXPECT_EQ(g.Cell(crPorcentaje, 0), U("Porcentaje de entrevistas"));
    EXPECT_EQ(l.Cell(crNombre, 0), U("Lista de grupos de preguntas"));
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.Cell(crNombre, 1), U("L2"));
}

TEST_F(Rotaciones, AceptarReemplazaTodasYElInforme)
{
    const QString sCarpeta = CarpetaEstudio();
    const QString sInforme = sCarpeta + U("rotaciones.txt");
    Rotacion(DameListPreg(2)->ilRotacion, "2;1", "100", "P1", "1");
    Rotacion(DameGrupListPreg(1)->ilRotacion, "1", "100", "P1", "1");
    // The second row has values but no name; it is neither reported nor stored.
    TCeldasGrid g = Rejilla(false, {{"G4", "1;9", "100", "P1", "1"}, {"", "5", "5", "", ""}});
    TCeldasGrid l = Rejilla(true, {{"L2", "2;1", "100", "P1", "NUM"}});
    // A failure: the report is written, the warning shown, nothing applied.
    EXPECT_FALSE(CompruebaRotaciones({&g, &l}, U("es"), U("Título")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Existen errores en rotaciones, por lo que no se han asociado. Generado fichero \"rotaciones.txt\" "
                "en la carpeta del estudio. Cancele el proceso y corrija los errores."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Título"));
    QFile f(sInforme);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The report is written in Latin-1, one byte per accented letter, with CRLF line ends. Saving
    // it as UTF-8 would change these bytes.
    EXPECT_EQ(f.readAll(), QByteArray("N\xFAmero de elementos incorrecto en la rotaci\xF3n de la l\xEDnea 1.\r\n"));
    // Closed before the next check, which deletes the file; on Windows an open file can resist
    // deletion.
    f.close();
    EXPECT_EQ(DameListPreg(2)->ilRotacion.Count(), 1);
    // Corrected: the report goes and every rotation is replaced.
    g.SetCell(crRotacion, 1, U("1;4"));
    // The earlier warning is cleared, or the test for silence below would find it.
    mensajes.mensajes.clear();
    ASSERT_TRUE(CompruebaRotaciones({&g, &l}, U("es"), U("Título")));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_FALSE(QFile::exists(sInforme));
    AplicarRotaciones({&g, &l}, U("es"));
    ASSERT_EQ(DameListPreg(1)->ilRotacion.Count(), 1);
    EXPECT_EQ(DameListPreg(1)->ilRotacion[0]->sOrden, U("1;4"));
    EXPECT_EQ(DameListPreg(2)->ilRotacion.Count(), 0);     // G2 had one, the grid none
    EXPECT_EQ(DameGrupListPreg(1)->ilRotacion.Count(), 0);
    // L2's rotation comes from the grid, while L3, which had one, has no row there and loses it.
    ASSERT_EQ(DameGrupListPreg(2)->ilRotacion.Count(), 1);
    const TRotListPreg* r = DameGrupListPreg(2)->ilRotacion[0];
    // Joins the four stored values to compare them at once: 2;1, 100, P1 and NUM.
    EXPECT_EQ(r->sOrden + r->sPorcent_Cond->sCondicion + r->sVari + r->sValor, U("2;1100P1NUM"));
}

TEST_F(Rotaciones, SinFicheroNoPasa)
{
    // The findings do not depend on the file: a folder that is missing fails with the shared warning.
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/NOEXISTE/");
    TCeldasGrid g = Rejilla(false, {{"G4", "1;9", "100", "P1", "1"}}), l = Rejilla(true, {});
    // The check fails although the row's own line cannot be saved, so a caller does not go on to
    // apply. One message about the file takes the place of the usual warning.
    EXPECT_FALSE(CompruebaRotaciones({&g, &l}, U("es"), U("Título")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("rotaciones.txt")));
    // Nothing wrong needs no file.
    g.SetCell(crRotacion, 1, U("1"));
    mensajes.mensajes.clear();
    EXPECT_TRUE(CompruebaRotaciones({&g, &l}, U("es"), U("Título")));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(Rotaciones, CopiarYPegarUnaFilaSigueValida)
{
    // The same column settings have to serve both the copy and the paste for the round trip to
    // hold.
    TParamGrid p = ParamRejillaRotacion(false, U("ComboGrupos"));
    TCeldasGrid g = Rejilla(false, {{"G4", "VAR(P1)", "", "P1", "1"}, {"G2", "1", "100", "", "1"}});
    const QString s = CopiarGrid(g, p, {1, 1, 5, 2});
    EXPECT_EQ(s, U("G4\tVAR(P1)\t \tP1\t1\r\nG2\t1\t100\t \t1\r\n"));
    TCeldasGrid h = Rejilla(false, {});
    // Pasting at row 1 of an empty grid adds both lines and leaves an entry row after them:
    // header, two rows and entry row make four.
    PegarGrid(h, p, s, 1);
    ASSERT_EQ(h.RowCount(), 4);
    for (int r : {1, 2})
        for (int c = 0; c < 6; ++c) EXPECT_EQ(h.Cell(c, r), g.Cell(c, r)) << r << " " << c;
    EXPECT_EQ(Lineas({{"G4", "VAR(P1)", " ", "P1", "1"}}), QStringList());   // a lone blank typed
    TCeldasGrid l = Rejilla(true, {});
    // G2's missing variable travelled as a blank and is still reported as missing after the paste.
    EXPECT_EQ(LineasRotaciones({&h, &l}, U("es")),
              QStringList{U("Es necesario introducir el nombre de una variable en el grupo G2")});
}

}   // namespace
