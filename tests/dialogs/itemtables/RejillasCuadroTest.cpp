// The grids' plain functions: next code, row groups, alphabetical
// definitions, the grids' parameters with the shared copy and paste, the rows
// that "Repetir" appends, and the subtable clipboard's naming and reader.
#include "dialogs/itemtables/RejillasCuadro.h"

#include "EntornoCuadro.h"
#include "editing/Codigos.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {
// No form is opened in these tests. The base class supplies the languages, fields, tables and
// captured messages that some of them need.
class RejillasCuadroT : public EntornoCuadro {};
}

// The next code is one above the highest number found in any definition, compared as numbers and
// not as text: after 1 to 10 comes 11. Both ends of a range and each item of a list count, so
// "5_20" gives 21 and "1;7" gives 8. Texts without a number add nothing, and an empty list starts
// at 1. The result may pass the 32-bit limit.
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
    // The groups come back sorted and without repeats. Blanks around a number are ignored and "x"
    // counts as 0.
    EXPECT_EQ(DameGruposFilas({U("2"), U("1"), U("x"), U("2"), U(" 3 ")}), QList<int>({0, 1, 2, 3}));
    const QString sCap = U("Tablas de ítems");
    const QString sMal = U("Definición de grupos incorrecta.");
    // Groups are valid when they run from 1 without gaps, or when every row is 0. Mixing 0 with
    // others fails, as in {0, 1}. With fAviso set, having no groups at all is refused too.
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
        // The return value and the message are checked apart, because an empty list with fAviso
        // fails without any text.
        EXPECT_EQ(a.sMensaje, c.sMen);
        if (a.Falla()) {
            EXPECT_EQ(a.sTitulo, sCap);
        }
    }
}

TEST_F(RejillasCuadroT, OrdenarAlfabeticamente)
{
    // The empty name gets no definition and uses up no number, so the name after it receives 3 and
    // not 4.
    EXPECT_EQ(DefinicionesAlfabeticas({U("C"), U("A"), QString(), U("B")}), QStringList({"1", "2", "", "3"}));
}

namespace {

// A list grid of the given visible columns with its header row and trailing row.
TCeldasGrid Lista(int nColumnas)
{
    TCeldasGrid g(nColumnas, 2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    return g;
}

void Fila(TCeldasGrid& g, int r, const QStringList& celdas)
{
    // Cells beyond the given list are left as they were, so a short list describes just the start
    // of a row.
    for (int c = 0; c < celdas.size(); ++c) g.SetCell(c, r, celdas[c]);
}

QStringList Celdas(const TCeldasGrid& g, int r, int nDesde, int nHasta)
{
    QStringList sl;
    for (int c = nDesde; c <= nHasta; ++c) sl << g.Cell(c, r);
    return sl;
}

}   // namespace

// A trailing row becomes an entry only when the edited column is one that tests for it and the
// required cells are filled. "nombre" with "3" counts after column 2 but not after column 5, a
// drop-down.
TEST_F(RejillasCuadroT, FilaFinalSeHaceEntrada)
{
    // Rows: the text alone; codes: name and definition; drop-downs never test.
    struct {
        bool fCodigos;
        QStringList fila;
        int nCol;
        bool fEntrada;
    } casos[] = {
        {false, {"", "texto"}, 1, true},
        {false, {"", "", "1 = 1"}, 2, false},
        {false, {"", "texto", "", "Fijo por abajo"}, 3, false},
        {true, {"", "nombre"}, 1, false},
        {true, {"", "nombre", "3"}, 2, true},
        {true, {"", "nombre", "3"}, 5, false},
        {true, {"", "", "3"}, 2, false},
    };
    for (const auto& k : casos) {
        const TParamGrid p = k.fCodigos ? ParamRejillaCodigos() : ParamRejillaTextos();
        TCeldasGrid g = Lista(k.fCodigos ? 10 : 13);
        Fila(g, 1, k.fila);
        // SeraEntrada must be asked first: it only predicts, while ProbarEntrada numbers the row
        // and adds the new trailing one.
        EXPECT_EQ(SeraEntrada(g, p, k.nCol), k.fEntrada) << k.fila.join(u'|').toStdString();
        EXPECT_EQ(ProbarEntrada(g, p, k.nCol), k.fEntrada);
        EXPECT_EQ(g.RowCount(), k.fEntrada ? 3 : 2);
        EXPECT_EQ(g.Cell(0, 1), k.fEntrada ? U("1") : QString());
    }
}

TEST_F(RejillasCuadroT, CodigosCopiadosYPegados)
{
    const TParamGrid p = ParamRejillaCodigos();
    TCeldasGrid g = Lista(10);   // columns 8 and 9: other languages
    Fila(g, 1, {"1", "Sí", "1", "", "", "No", "No", "Sí", "Yes", "Oui"});
    g.SetRowCount(3);
    // The selection spans the whole row, yet the copy is limited to columns 1 to 7, without row
    // number or other languages. The empty image and condition go out as one blank each.
    const QString s = CopiarGrid(g, p, {0, 1, 9, 1});
    EXPECT_EQ(s, U("Sí\t1\t \t \tNo\tNo\tSí\r\n"));
    EXPECT_EQ(g.Cell(3, 1), QString());   // the blanks never stay in the cells
    // Pasted on the trailing row: a new entry with the same cells, no language cells.
    const TCeldaGrid c = PegarGrid(g, p, s, 2);
    EXPECT_EQ(Celdas(g, 2, 0, 9), QStringList({"2", "Sí", "1", "", "", "No", "No", "Sí", "", ""}));
    EXPECT_EQ(g.RowCount(), 4);
    // The cell returned is the first of the new trailing row, ready for the next entry.
    EXPECT_EQ(c, (TCeldaGrid{1, 3}));
    // A field with blanks around it is trimmed, a LF ends the field.
    PegarGrid(g, p, U("  A  \tuno\ndos\r\n"), 1);
    EXPECT_EQ(Celdas(g, 1, 1, 3), QStringList({"A", "uno", "dos"}));
}

TEST_F(RejillasCuadroT, FilasCopianSinOcultasYPeganConservandolas)
{
    const TParamGrid p = ParamRejillaTextos();
    TCeldasGrid g = Lista(13);   // 7 to 10 languages, 11 name-list key, 12 code field
    Fila(g, 1, {"1", "uno", "", "No", "0", "Sí", "dcha", "one", "un", "right", "droite", "5", "T_1_COD"});
    g.SetRowCount(3);
    // Selecting a single cell copies all the visible columns of its row, 1 to 6.
    const QString s = CopiarGrid(g, p, {1, 1, 1, 1});
    EXPECT_EQ(s, U("uno\t \tNo\t0\tSí\tdcha\r\n"));
    // The paste replaces columns 1 to 6 and leaves 7 to 12 alone, so the row keeps its
    // translations, its key and its code field.
    PegarGrid(g, p, U("otra\tP1 = 1\tFijo por arriba\t2\tNo\tizq\r\n"), 1);
    EXPECT_EQ(Celdas(g, 1, 0, 12), QStringList({"1", "otra", "P1 = 1", "Fijo por arriba", "2", "No", "izq", "one", "un",
                                                 "right", "droite", "5", "T_1_COD"}));
    EXPECT_EQ(g.RowCount(), 3);
}

TEST_F(RejillasCuadroT, EstilosPeganDesdeLaColumnaDelComponente)
{
    const TParamGrid p = ParamRejillaEstilos();
    const QStringList componentes = {"Encabezado", "Pie", "Columnas", "Filas", "Campos"};
    auto estilos = [&] {
        TCeldasGrid g(3, 6);
        // Two fixed columns, number and component, but the component still takes part in copy and
        // paste.
        g.SetFixedCols(2);
        for (int r = 1; r <= 5; ++r) Fila(g, r, {QString::number(r), componentes[r - 1], QStringLiteral("e%1").arg(r)});
        return g;
    };
    TCeldasGrid g = estilos();
    EXPECT_EQ(CopiarGrid(g, p, {2, 2, 2, 3}), U("Pie\te2\r\nColumnas\te3\r\n"));
    PegarGrid(g, p, U("Pie\t pie \r\nCols\tcol\r\n"), 2);
    EXPECT_EQ(Celdas(g, 2, 1, 2), QStringList({"Pie", "pie"}));
    EXPECT_EQ(Celdas(g, 3, 1, 2), QStringList({"Cols", "col"}));
    EXPECT_EQ(Celdas(g, 4, 1, 2), QStringList({"Filas", "e4"}));
    // Six lines from row 1: the sixth overwrites row 5 again; no row is added.
    g = estilos();
    // Lines "a" to "e" fill rows 1 to 5. With no trailing row to grow from, "f" stays on row 5 and
    // replaces "e".
    PegarGrid(g, p, U("a\t1\r\nb\t2\r\nc\t3\r\nd\t4\r\ne\t5\r\nf\t6\r\n"), 1);
    EXPECT_EQ(Celdas(g, 4, 1, 2), QStringList({"d", "4"}));
    EXPECT_EQ(Celdas(g, 5, 1, 2), QStringList({"f", "6"}));
    EXPECT_EQ(g.RowCount(), 6);
}

TEST_F(RejillasCuadroT, RepetirCodigosDeOtraVariable)
{
    Idiomas({2});
    const int n = NuevaVariable(U("P5"), tvMul, true);
    NuevoCodigo(n, U("uno"), U("1"), U("P1 = 1 Y P2 = 2"), 2, 1, U("uno.png"));
    NuevoCodigo(n, U("dos"), U("2"), QString(), 0, 0, QString(), 0, 0, QString(), 0, 1);
    DameVariable(n)->Codigos->GetItems(1)->GuardaCodigo(2, U("two"));
    // Numbering starts at the 3 passed in, so the rows are 3 and 4. The last argument says whether
    // the target is multiple.
    const auto filas = FilasRepetirCodigos(n, 3, {2}, true);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], QStringList({"3", "uno", "1", "uno.png", "P1 = 1 Y P2 = 2", "Fijo a la izquierda", "No", "Sí", ""}));
    EXPECT_EQ(filas[1], QStringList({"4", "dos", "2", "", "", "No", "Sí", "No", "two"}));
    // Not multiple: no "Excluyente"; a field without codes gives no rows.
    EXPECT_EQ(FilasRepetirCodigos(n, 1, {}, false)[0][7], QString());
    EXPECT_TRUE(FilasRepetirCodigos(NuevaVariable(U("P6"), tvCatNom, true), 1, {}, true).empty());
    EXPECT_TRUE(FilasRepetirCodigos(-1, 1, {}, true).empty());
}

TEST_F(RejillasCuadroT, RepetirFilasDeOtraTabla)
{
    Idiomas({2, 3});
    TTablaitems* t = Tabla(U("T"), {QString()}, 2);
    TTXTTITextos* x = t->ilTextos[1];
    x->sCondicion = U("NO P1 = 1");
    x->nFijo = 3;
    x->nGrupo = 2;
    x->fVariable = true;
    x->GuardaDerechaTI(2, U("right"));
    x->GuardaTextoTI(2, U("row 2"));
    x->GuardaTextoTI(3, U("ligne 2"));
    // First number 5, editing language 2, other languages 1 and 3, interface in English. The first
    // row has no text in language 2, so its cell is empty and "fila 1" appears only under language
    // 1.
    const auto filas = FilasRepetirTextos(*t, 5, 2, {1, 3}, U("en"));
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], QStringList({"5", "", "", "No", "0", "No", "", "fila 1", ""}));
    EXPECT_EQ(filas[1], QStringList({"6", "row 2", "NOT P1 = 1", "En su posición", "2", "Sí", "right", "fila 2", "ligne 2"}));
}

// A suffix is added even when the plain name is free. The first free number wins whatever the
// order of the list, and case matters: "marca_1" does not block "MARCA_1".
TEST_F(RejillasCuadroT, NombreDeSubtablaPegada)
{
    struct {
        QStringList nombres;
        const char* s;
    } casos[] = {
        {{}, "MARCA_1"},
        {{"MARCA"}, "MARCA_1"},
        {{"MARCA", "MARCA_1"}, "MARCA_2"},
        {{"marca_1"}, "MARCA_1"},
        {{"MARCA_2", "MARCA_1", "MARCA_3"}, "MARCA_4"},
    };
    for (const auto& c : casos) EXPECT_EQ(NombreSubtablaPegada(U("MARCA"), c.nombres), U(c.s)) << c.s;
}

TEST_F(RejillasCuadroT, PegadoDeSubtablaIgnoraLoQueNoEsUnaSubtabla)
{
    const QString sNodo = U(R"({"copiado":{"subtabla":[{"tipotabla":%1,"tipovar":%2,"nomvar":"X"}]}})");
    // Nesting this deep must be refused rather than followed level by level; the case with 900
    // levels under an unknown key is accepted.
    const QString sHondo = QString(200000, u'[') + QString(200000, u']');
    QString sGrande = U(R"({"copiado":{"subtabla":[{"tipotabla":0,"tipovar":1,"nomvar":")");
    sGrande += QString(10 * 1024 * 1024, u'a') + U("\"}]}}");
    // Accepted are table types 0 to 4 and field types 1 to 7, also when written as quoted numbers;
    // the cases just outside fail. A raw null character inside the text is refused, while its
    // escaped form is valid JSON.
    struct {
        QString s;
        bool fOk;
    } casos[] = {
        {sNodo.arg(0).arg(1), true},
        {sNodo.arg(4).arg(7), true},
        {sNodo.arg(5).arg(1), false},
        {sNodo.arg(-1).arg(1), false},
        {sNodo.arg(0).arg(0), false},
        {sNodo.arg(0).arg(8), false},
        {sNodo.arg(U("\"2\"")).arg(U("\"3\"")), true},
        {U(R"({"copiado":{"subtabla":[{"tipotabla":0}]}})"), false},   // no field type
        {U("no es json"), false},
        {U("{\"copiado\":{\"subtabla\":[{\"tipotabla\":0,\"tipovar\":1,\"nomvar\":\"a") + QChar(0) + U("b\"}]}}"), false},
        {U(R"({"copiado":{"subtabla":[{"tipotabla":0,"tipovar":1,"nomvar":"a\u0000b"}]}})"), true},
        {sHondo, false},
        {U(R"({"copiado":{"subtabla":[{"tipotabla":0,"tipovar":1,"x":)") + QString(900, u'[') + QString(900, u']') + U("}]}}"), true},
        {sGrande, true},
    };
    for (const auto& c : casos) {
        TSubTablaitems s;
        // The name serves as a marker: if a refused text changed the target before failing,
        // "antes" would be gone.
        s.sNombre = U("antes");
        // The text is cut to 80 characters because some inputs are megabytes long and would flood
        // the failure output.
        EXPECT_EQ(PegaSubtablaTexto(c.s, s), c.fOk) << c.s.left(80).toStdString();
        if (!c.fOk) {
            EXPECT_EQ(s.sNombre, U("antes"));
        }
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}
