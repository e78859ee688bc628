// The grid's cell store and the shared editing functions over it, without a view.
#include "platform/CeldasGrid.h"
#include "platform/OperacionesGrid.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Filas = std::vector<QStringList>;

// A store of nCols visible columns holding the given rows (cells beyond nCols are hidden).
TCeldasGrid Celdas(const Filas& filas, int nCols, int nFijas = 1)
{
    // The row count comes from the outer list, so {""} or {} still makes a row; cells that a short
    // row does not list are never written and read back as empty.
    TCeldasGrid g(nCols, int(filas.size()));
    g.SetFixedCols(nFijas);
    // Columns at or beyond nCols are written too. The store keeps them as hidden cells, which is
    // how the tests plant a value like "ha" and follow its row around.
    for (int r = 0; r < int(filas.size()); ++r)
        for (int c = 0; c < filas[size_t(r)].size(); ++c) g.SetCell(c, r, filas[size_t(r)][c]);
    return g;
}

// Every row as its cells up to nCols (hidden ones included when nCols is larger).
Filas Volcar(const TCeldasGrid& g, int nCols)
{
    Filas f;
    for (int r = 0; r < g.RowCount(); ++r) {
        QStringList l;
        // Reading through Cell gives every row exactly nCols entries, whatever was written. An
        // expected row must therefore spell out each empty cell, because two QStringList of
        // different lengths are never equal.
        for (int c = 0; c < nCols; ++c) l << g.Cell(c, r);
        f.push_back(l);
    }
    return f;
}

TParamGrid Lista()
{
    // Each call returns a fresh value, so a test may change its settings without touching another
    // test's.
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = 1;
    return p;
}

// The sort test passes 1 instead of the default, and two paste cases set p.F to 1 themselves.
TParamGrid Elementos(int F = 2)
{
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = F;
    return p;
}

// A null QString compares equal to "", so a row given as {"", "A"} matches an expected {H, "A"}.
const QString H;   // an empty cell

}   // namespace

TEST(CeldasGrid, CellsOutsideReadEmptyAndHiddenColumnsAreKept)
{
    TCeldasGrid g(3, 2);
    // Column 7 lies past the three visible ones and is still stored.
    g.SetCell(7, 1, QStringLiteral("oculta"));
    // A negative column, a negative row and a row past the end are all dropped; none of these
    // writes makes the grid grow.
    g.SetCell(-1, 1, QStringLiteral("x"));
    g.SetCell(1, -1, QStringLiteral("x"));
    g.SetCell(1, 5, QStringLiteral("x"));   // beyond RowCount: ignored
    EXPECT_EQ(g.Cell(7, 1), QStringLiteral("oculta"));
    EXPECT_EQ(g.Cell(-1, 1), H);
    EXPECT_EQ(g.Cell(1, -1), H);
    EXPECT_EQ(g.Cell(1, 5), H);
    // This read comes before the column count is checked: reading far out must not widen the
    // store, so the count below stays at 8, the highest written column 7 plus one.
    EXPECT_EQ(g.Cell(100000, 0), H);
    EXPECT_EQ(g.ColumnasUsadas(), 8);
    g.SetColCount(1);   // fewer visible columns keep the cells
    g.SetColCount(3);
    EXPECT_EQ(g.Cell(7, 1), QStringLiteral("oculta"));
    // Unlike hidden columns, a row that is cut off loses its cells, the hidden one in column 7
    // included.
    g.SetRowCount(1);
    g.SetRowCount(2);   // a row cut off comes back empty
    EXPECT_EQ(g.Cell(7, 1), H);
    // A negative row count is taken as zero.
    g.SetRowCount(-3);
    EXPECT_EQ(g.RowCount(), 0);
}

TEST(CeldasGrid, RowOperationsCarryHiddenCells)
{
    // Two columns are visible; "ha", "hb" and "hc" in hidden column 4 tell which row ended up
    // where.
    TCeldasGrid g = Celdas({{"", "A"}, {"1", "a", "", "", "ha"}, {"2", "b", "", "", "hb"}, {"3", "c", "", "", "hc"}}, 2);
    // Row 1 goes to row 3 and the rows between close up, so the order a, b, c becomes b, c, a.
    g.MoverFila(1, 3);
    EXPECT_EQ(Volcar(g, 5)[3], (QStringList{"1", "a", H, H, "ha"}));
    EXPECT_EQ(Volcar(g, 5)[1], (QStringList{"2", "b", H, H, "hb"}));
    // The opposite move restores a, b, c, which the steps below start from.
    g.MoverFila(3, 1);
    EXPECT_EQ(g.Cell(4, 1), QStringLiteral("ha"));
    // Two empty rows go in before row 2: 4 rows become 6 and "hb" slides from row 2 to row 4.
    g.InsertarFilas(2, 2);
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Cell(4, 4), QStringLiteral("hb"));
    // Taking the same two rows out brings "hb" back to row 2 and leaves 4 rows.
    g.QuitarFilas(2, 2);
    EXPECT_EQ(g.Cell(4, 2), QStringLiteral("hb"));
    g.QuitarFilas(3, 50);   // clamped to what exists
    EXPECT_EQ(g.RowCount(), 3);
    // A source of -1, a target of 9 and an insertion at 9 all lie outside the 3 rows; none of them
    // may change the row count.
    g.MoverFila(-1, 2);
    g.MoverFila(1, 9);
    g.InsertarFilas(9, 1);
    EXPECT_EQ(g.RowCount(), 3);
    // Clearing a row empties its hidden cells as well as the visible ones.
    g.LimpiarFila(1);
    EXPECT_EQ(g.Cell(4, 1), H);
}

TEST(CeldasGrid, SortIsStableOverSeveralColumns)
{
    TCeldasGrid g = Celdas({{"", "M", "P", "N"},
                            {"1", "b", "x", "1", "h1"},
                            {"2", "a", "y", "2", "h2"},
                            {"3", "B", "x", "3", "h3"},
                            {"4", "a", "x", "4", "h4"},
                            {"5", "a", "y", "5", "h5"}},
                           4);
    // Column 1 decides first, and column 2 only between rows that are equal there: the three "a"
    // rows split into "x" (h4) and "y" (h2, h5).
    g.OrdenarFilas(1, 5, {1, 2});
    QStringList orden;
    for (int r = 1; r <= 5; ++r) orden << g.Cell(4, r);
    // "a x" first; equal keys keep their order (h2 before h5); "B" before "b" after the case-blind tie.
    EXPECT_EQ(orden, (QStringList{"h4", "h2", "h5", "h3", "h1"}));
    // A comparison passed in replaces the text order. This one returns b minus a, so the larger
    // number comes first and 5 leads.
    g.OrdenarFilas(1, 5, {3}, [](const QString& a, const QString& b) { return b.toInt() - a.toInt(); });
    EXPECT_EQ(g.Cell(4, 1), QStringLiteral("h5"));
    EXPECT_EQ(g.Cell(0, 0), H);   // the header row is outside the range
}

TEST(OperacionesGrid, SigCeldaWrapsAndClamps)
{
    // Columns 0..3 visible, rows 0..4 (4 the trailing row of a list grid).
    const TCeldasGrid g = Celdas({{}, {}, {}, {}, {}}, 4);
    // A case gives F, the starting column and row, the step in columns and rows, and the cell
    // expected. The second one starts at column 3, row 1, steps one to the right and must land on
    // column 1, row 2.
    struct Caso {
        int F, c, r, dc, dr, nc, nr;
    } casos[] = {
        {1, 1, 1, 1, 0, 2, 1},    // Enter inside the row
        {1, 3, 1, 1, 0, 1, 2},    // Enter in the last column: column F of the next row
        {1, 1, 2, -1, 0, 3, 1},   // Left in column F: last column of the row above
        {1, 1, 1, -1, 0, 3, 1},   // ... on row 1 stays on row 1
        {1, 2, 1, 0, -1, 2, 1},   // Up in row 1
        {1, 2, 4, 0, 1, 2, 4},    // Down in the last (trailing) row
        {1, 3, 4, 1, 0, 1, 4},    // Right in the last cell: column F of that row
        {2, 2, 3, -1, 0, 3, 2},   // F = 2: the name column is never reached
        {2, 3, 2, 1, 0, 2, 3},
        {2, 2, 1, -1, 0, 3, 1},
    };
    for (const Caso& k : casos) {
        TCeldaGrid n;
        // The returned cell only means something when the call succeeds, so a false result stops
        // the test here.
        ASSERT_TRUE(SigCeldaGrid(g, k.F, {k.c, k.r}, k.dc, k.dr, n));
        EXPECT_EQ(n, (TCeldaGrid{k.nc, k.nr})) << "F=" << k.F << " from " << k.c << "," << k.r << " by " << k.dc << "," << k.dr;
    }
    TCeldaGrid n;
    EXPECT_FALSE(SigCeldaGrid(g, 4, {1, 1}, 1, 0, n));                           // no editable column
    EXPECT_FALSE(SigCeldaGrid(Celdas({{}}, 4), 1, {1, 0}, 1, 0, n));           // no data row
}

TEST(OperacionesGrid, EntryRowNeedsEveryKeyColumnAndATestingCommit)
{
    TParamGrid p = Lista();
    // Both columns must be filled before the row counts as an entry, but only a commit in column 2
    // sets off the check.
    p.columnasClave = {1, 2};
    p.columnasQuePrueban = {2};
    TCeldasGrid g = Celdas({{"", "A", "B"}, {"1", "x", "y"}, {""}}, 3);
    // Row 2 is the trailing row, the one where a new entry is typed.
    g.SetCell(1, 2, QStringLiteral("a"));
    EXPECT_FALSE(ProbarEntrada(g, p, 2));   // column 2 still empty
    g.SetCell(2, 2, QStringLiteral("b"));
    EXPECT_FALSE(ProbarEntrada(g, p, 1));   // column 1's commit does not test
    EXPECT_TRUE(ProbarEntrada(g, p, 2));
    // Accepting the entry numbers it "2" and appends a new empty trailing row, so 3 rows become 4.
    EXPECT_EQ(Volcar(g, 3), (Filas{{H, "A", "B"}, {"1", "x", "y"}, {"2", "a", "b"}, {H, H, H}}));

    TParamGrid sinNumero = Lista();   // an entry that gets no number
    sinNumero.fNumerar = false;
    // The entry goes into the trailing row made by the step above. This parameter set lists no key
    // columns, so column 2 may stay empty.
    g.SetCell(1, 3, QStringLiteral("z"));
    EXPECT_TRUE(ProbarEntrada(g, sinNumero, 1));
    EXPECT_EQ(g.Cell(0, 3), H);
    EXPECT_EQ(g.RowCount(), 5);
    // An element grid takes no entries through a trailing row, so the check refuses it whatever
    // its cells hold.
    EXPECT_FALSE(ProbarEntrada(g, Elementos(), 2));
}

namespace {

// One paste: the grid before, the text, and the grid and current cell expected after it. The name
// is printed when the case fails.
struct CasoPegado {
    const char* nombre;
    // Changes the base settings for this case alone; {} leaves the function empty and the base as
    // it is.
    std::function<void(TParamGrid&)> ajuste;
    // Rows may be wider than nCols; the extra cells are hidden and show whether the paste left
    // them alone.
    Filas antes;
    int nCols;
    int nFila;
    QString sTexto;
    Filas despues;
    // The cell that the paste returns as the new current one, column first and then row.
    TCeldaGrid posicion;
};

void Pegar(const CasoPegado& k, const TParamGrid& base)
{
    // The case works on a copy, so its changes do not reach the cases after it.
    TParamGrid p = base;
    // Calling an empty std::function throws, hence the test before the call.
    if (k.ajuste) k.ajuste(p);
    // The grid is built after the adjustment because the number of fixed columns of an element
    // grid follows p.F, which a case may have changed.
    TCeldasGrid g = Celdas(k.antes, k.nCols, p.tipo == TTipoGrid::Lista ? 1 : p.F);
    const TCeldaGrid pos = PegarGrid(g, p, k.sTexto, k.nFila);
    // The first expected row sets how many columns are compared, so a case checks hidden cells
    // simply by listing them. It also means that the expected grid can't be empty.
    EXPECT_EQ(Volcar(g, int(k.despues.front().size())), k.despues) << k.nombre;
    EXPECT_EQ(pos, k.posicion) << k.nombre;
}

}   // namespace

TEST(OperacionesGrid, PasteIntoAListGrid)
{
    // A row gets its number when a line end or a wrap leaves it. "a\tb\r\nc\td\r\n" numbers rows 1
    // and 2 and ends on a new trailing row 3, while "a\t\tb" has no line end and its row stays
    // without a number. "a\nb\nc" fills both columns of row 1, so "c" wraps to row 2.
    const CasoPegado casos[] = {
        {"two lines on the trailing row make two entries", {}, {{"", "A", "B"}, {""}}, 3, 1,
         "a\tb\r\nc\td\r\n", {{H, "A", "B"}, {"1", "a", "b"}, {"2", "c", "d"}, {H, H, H}}, {1, 3}},
        {"a run of separators is one: a, TAB, TAB, b", {}, {{"", "A", "B", "C"}, {""}}, 4, 1,
         "a\t\tb", {{H, "A", "B", "C"}, {H, "a", "b", H}}, {3, 1}},
        {"lines cut by LF alone fill one row and wrap", {}, {{"", "A", "B"}, {""}}, 3, 1,
         "a\nb\nc", {{H, "A", "B"}, {"1", "a", "b"}, {H, "c", H}}, {2, 2}},
        {"an empty line skips one numbered row", {}, {{"", "A", "B"}, {""}}, 3, 1,
         "a\r\n\r\nb\r\n", {{H, "A", "B"}, {"1", "a", H}, {"2", H, H}, {"3", "b", H}, {H, H, H}}, {1, 4}},
        {"entries are overwritten downward from the current row", {},
         {{"", "A", "B"}, {"1", "x", "y"}, {"2", "z", "w"}, {""}}, 3, 1, "a\r\nb\r\n",
         {{H, "A", "B"}, {"1", "a", "y"}, {"2", "b", "w"}, {H, H, H}}, {1, 3}},
        {"the paste starts in column F whatever the current column, CR alone ends a line", {},
         {{"", "A", "B"}, {""}}, 3, 1, "a\rb", {{H, "A", "B"}, {"1", "a", H}, {H, "b", H}}, {2, 2}},
        {"control characters and NUL separate; lone surrogates stay in the field", {},
         {{"", "A", "B", "C"}, {""}}, 4, 1, QString("a") + QChar(0) + QChar(0x1f) + "b" + QChar(0xd800) + QChar(1) + "c",
         {{H, "A", "B", "C"}, {"1", "a", QString("b") + QChar(0xd800), "c"}, {H, H, H, H}}, {1, 2}},
        {"cut 40 in column 1, 4096 elsewhere, and trimmed",
         [](TParamGrid& p) {
             // Fields are cut to a length that depends on the column: the 50 characters for column
             // 1 shrink to 40 and the 5000 for column 2 to 4096.
             p.pegado.fCortar = true;
             // Blanks around a field are removed, here the two before the TAB. The next case sets
             // neither mark and keeps all 52 characters, blanks included.
             p.pegado.fRecortar = true;
         },
         {{"", "A", "B"}, {""}}, 3, 1, QString(50, u'n') + "  \t" + QString(5000, u'm') + "\r\n",
         {{H, "A", "B"}, {"1", QString(40, u'n'), QString(4096, u'm')}, {H, H, H}}, {1, 2}},
        {"without the cut marks a field stays whole", {}, {{"", "A", "B"}, {""}}, 3, 1, " " + QString(50, u'n') + " ",
         {{H, "A", "B"}, {H, " " + QString(50, u'n') + " ", H}}, {2, 1}},
        {"the current cell stays in column F of the first row", [](TParamGrid& p) { p.pegado.tras = TTrasPegar::FilaInicial; },
         {{"", "A", "B"}, {""}}, 3, 1, "a\tb\r\nc\r\n", {{H, "A", "B"}, {"1", "a", "b"}, {"2", "c", H}, {H, H, H}}, {1, 1}},
        {"every further line goes to a row appended at the end",
         [](TParamGrid& p) { p.pegado.filas = TFilasPegado::AlFinal; },
         {{"", "A"}, {"1", "x"}, {"2", "y"}, {""}}, 2, 1, "a\r\nb\r\n",
         {{H, "A"}, {"1", "a"}, {"2", "y"}, {"3", H}, {"4", "b"}, {H, H}}, {1, 5}},
        {"at the end once a field comes: each further line fills the last row",
         [](TParamGrid& p) { p.pegado.filas = TFilasPegado::AlFinalConCampo; },
         {{"", "A"}, {"1", "x"}, {"2", "y"}, {""}}, 2, 1, "a\r\nb\r\n",
         {{H, "A"}, {"1", "a"}, {"2", "y"}, {"3", "b"}, {H, H}}, {1, 4}},
        {"at the end once a field comes: a last line end numbers the row it filled; empty lines add no row",
         [](TParamGrid& p) { p.pegado.filas = TFilasPegado::AlFinalConCampo; },
         {{"", "A", "B"}, {"1", "x"}, {""}}, 3, 2, "a\r\n\r\n\r\nb",
         {{H, "A", "B"}, {"1", "x", H}, {"2", "a", H}, {H, "b", H}}, {2, 3}},
        {"at the end once a field comes: one line from a middle row leaves no empty numbered row",
         [](TParamGrid& p) { p.pegado.filas = TFilasPegado::AlFinalConCampo; },
         {{"", "A"}, {"1", "x"}, {"2", "y"}, {""}}, 2, 1, "a\r\n",
         {{H, "A"}, {"1", "a"}, {"2", "y"}, {H, H}}, {1, 3}},
        {"text that does not fit ends at the paste position; an empty text writes nothing", {},
         {{"", "A", "B"}, {""}}, 3, 1, "", {{H, "A", "B"}, {H, H, H}}, {1, 1}},
    };
    // The two append modes differ in when the row is added. From row 1 of two entries,
    // "a\r\nb\r\n" under AlFinal adds a row at each line end, so row 3 is numbered but empty and
    // "b" lands in row 4. Under AlFinalConCampo the row waits for a field and "b" lands in row 3.
    for (const CasoPegado& k : casos) Pegar(k, Lista());
}

TEST(OperacionesGrid, PasteVariants)
{
    const CasoPegado casos[] = {
        {"strict TAB keeps an empty field; LF belongs to the field; one blank reads as empty",
         [](TParamGrid& p) {
             // Column 1 holds data in this grid, so the paste has to start there and not in column
             // 2.
             p.F = 1;
             // Each TAB now counts by itself, so the one that opens the second line leaves column
             // 1 empty and "st2" goes to column 2. Otherwise a run of separators would count as
             // one.
             p.pegado.fTabEstricto = true;
             // A lone LF no longer separates fields: "uno\ndos" stays one field and is stored with
             // CR LF inside.
             p.pegado.fLFEnCampo = true;
             // The single blank after the first TAB empties the cell that held "e" instead of
             // writing a blank there.
             p.pegado.fBlancoVacio = true;
         },
         {{"Posición", "Texto", "Estilo", "es"}, {"Arriba", "t", "e", "h"}, {"Abajo", "u", "f", "h2"}}, 3, 1,
         "uno\ndos\t \r\n\tst2\r\n", {{"Posición", "Texto", "Estilo", "es"}, {"Arriba", "uno\r\ndos", H, "h"},
                                       {"Abajo", H, "st2", "h2"}}, {1, 2}},
        {"strict TAB: the last column ends the row and the next field goes on",
         [](TParamGrid& p) {
             // This leaves two columns to fill, so of the three fields on the line "c" has to go
             // on in the next row.
             p.F = 1;
             // The TAB after "b" only moves to the next field; no empty cell comes between "b" and
             // "c".
             p.pegado.fTabEstricto = true;
         },
         {{"", "A", "B"}, {"1"}, {"2"}}, 3, 1, "a\tb\tc\r\n", {{H, "A", "B"}, {"1", "a", "b"}, {"2", "c", H}}, {1, 2}},
        {"a column that ends the line before the last visible one",
         [](TParamGrid& p) { p.pegado.nUltimaCol = 3; },
         {{"", "N", "A", "B", "C"}, {"1", "n1"}, {"2", "n2"}}, 5, 1, "a\tb\tc",
         {{H, "N", "A", "B", "C"}, {"1", "n1", "a", "b", H}, {"2", "n2", "c", H, H}}, {3, 2}},
        {"more lines than rows overwrite the last row",
         {}, {{"", "N", "V"}, {"1", "n1"}, {"2", "n2"}}, 3, 1, "a\r\nb\r\nc\r\n",
         {{H, "N", "V"}, {"1", "n1", "a"}, {"2", "n2", "c"}}, {2, 2}},
        {"or the paste stops at the last row",
         [](TParamGrid& p) { p.pegado.filas = TFilasPegado::Para; },
         {{"", "N", "V"}, {"1", "n1"}, {"2", "n2"}}, 3, 1, "a\r\nb\r\nc\r\n",
         {{H, "N", "V"}, {"1", "n1", "a"}, {"2", "n2", "b"}}, {2, 2}},
        {"one column of names from row 2 never touches column 1; hidden cells keep their values",
         {}, {{"", "N", "V", "oculta"}, {"1", "n1", "", "h1"}, {"2", "n2", "", "h2"}, {"3", "n3", "", "h3"}}, 3, 2, "x\r\ny\r\n",
         {{H, "N", "V", "oculta"}, {"1", "n1", H, "h1"}, {"2", "n2", "x", "h2"}, {"3", "n3", "y", "h3"}}, {2, 3}},
        {"column F of each row reached", [](TParamGrid& p) { p.pegado.tras = TTrasPegar::ColumnaF; },
         {{"", "N", "V", "W"}, {"1", "n1"}, {"2", "n2"}}, 4, 1, "a\tb\r\n", {{H, "N", "V", "W"}, {"1", "n1", "a", "b"}, {"2", "n2", H, H}},
         {2, 2}},
    };
    // An element grid has no trailing row and these pastes never add one. With two data rows,
    // "a\r\nb\r\nc\r\n" puts "c" over "b" in row 2, or keeps "b" when the mode is Para. The names
    // in column 1 survive wherever F stays at 2.
    for (const CasoPegado& k : casos) Pegar(k, Elementos());
}

TEST(OperacionesGrid, PasteOfControlsAndGarbageEndsCleanly)
{
    TParamGrid p = Lista();
    TCeldasGrid g = Celdas({{"", "A", "B"}, {""}}, 3);
    QString s;
    // The text is the same on every run. Since 7919 is odd, the 3000 code units are all different;
    // they start with NUL, and i = 7 gives 0xD889, a surrogate without its partner.
    for (int i = 0; i < 3000; ++i) s += QChar(char16_t(i * 7919 % 0x10000));
    PegarGrid(g, p, s, 1);
    // The header and one trailing row are the least a list grid may have.
    EXPECT_GE(g.RowCount(), 2);
    // Whatever the text held, the last row must still be the empty entry row, as the other list
    // operations count on it.
    EXPECT_TRUE(EsFilaFinal(g, p, g.RowCount() - 1));
    // A paste on the header row or past the rows does nothing.
    const Filas antes = Volcar(g, 3);
    PegarGrid(g, p, QStringLiteral("x"), 0);
    PegarGrid(g, p, QStringLiteral("x"), 999);
    EXPECT_EQ(Volcar(g, 3), antes);
}

TEST(OperacionesGrid, CopyBuildsTheLinesFromTheValues)
{
    // Row 1 has empty cells, row 2 a cell of one blank, row 3 is the trailing row, and column 4 is
    // hidden.
    TCeldasGrid g = Celdas({{"", "Var", "Def", "Cond", "oculta"},
                            {"1", "V1", "", "", "h"},
                            {"2", "V2", " ", "C", "h"},
                            {""}},
                           4);
    const Filas antes = Volcar(g, 5);
    TParamGrid p = Lista();
    // Empty cells in these columns are written as one blank, so that a later paste does not
    // swallow them in a run of TABs.
    p.copia.conBlanco = {2, 3};
    // The selection is left, top, right, bottom. Only column 2 is selected, yet each line carries
    // all the visible data columns. The trailing row is copied too: its column 1 gives nothing and
    // the other two a blank each.
    EXPECT_EQ(CopiarGrid(g, p, {2, 1, 2, 3}), QStringLiteral("V1\t \t \r\nV2\t \tC\r\n\t \t \r\n"));
    EXPECT_EQ(Volcar(g, 5), antes);   // a cell of one blank stays as it was

    // Starting from default copy settings keeps the blank columns above out of this check.
    p.copia = {};
    p.copia.columnas = {1, 3, 4};   // the hidden column 4 is left out
    // A TAB also follows the last field, before the line end.
    p.copia.fTabFinal = true;
    EXPECT_EQ(CopiarGrid(g, p, {1, 2, 1, 2}), QStringLiteral("V2\tC\t\r\n"));

    p.copia = {};
    p.copia.fRectangulo = true;   // the rectangle, every empty cell as one blank
    // Here the selection limits the columns too: only 2 and 3 of rows 1 and 2 are written.
    EXPECT_EQ(CopiarGrid(g, p, {2, 1, 3, 2}), QStringLiteral(" \t \r\n \tC\r\n"));
    EXPECT_EQ(CopiarGrid(g, p, {2, -5, 3, 1}), QStringLiteral(" \t \r\n"));   // never the header row
}

TEST(OperacionesGrid, CopyThenPasteKeepsEveryFieldInItsColumn)
{
    TParamGrid p = Lista();
    // The first row then copies as blank, TAB, "A=1", TAB, blank. Without the blanks the paste
    // would skip the leading TAB and put "A=1" in column 1.
    p.copia.conBlanco = {1, 3};
    // Trimming turns those blanks back into empty cells, so this setting and the one above work as
    // a pair.
    p.pegado.fRecortar = true;
    TCeldasGrid g = Celdas({{"", "Destino", "Cond", "Desc"}, {"1", "", "A=1", ""}, {"2", "V2", "B=2", "texto"}, {""}}, 4);
    const QString s = CopiarGrid(g, p, {1, 1, 3, 2});
    TCeldasGrid h = Celdas({{"", "Destino", "Cond", "Desc"}, {""}}, 4);
    PegarGrid(h, p, s, 1);
    // The pasted grid matches down to the row numbers and the trailing row, which the paste made
    // itself.
    EXPECT_EQ(Volcar(h, 4), Volcar(g, 4));
}

TEST(OperacionesGrid, DeleteRemovesRowsButNeverTheTrailingOne)
{
    const Filas base = {{"", "A", "B"}, {"1", "a", "", "ha"}, {"2", "b", "", "hb"}, {"3", "c", "", "hc"}, {"4", "d", "", "hd"}, {""}};
    // The range includes both ends and may touch the header or the trailing row.
    struct Caso {
        int nTop, nBottom;
        Filas despues;
    } casos[] = {
        {2, 3, {{H, "A", "B", H}, {"1", "a", H, "ha"}, {"2", "d", H, "hd"}, {H, H, H, H}}},
        {3, 5, {{H, "A", "B", H}, {"1", "a", H, "ha"}, {"2", "b", H, "hb"}, {H, H, H, H}}},
        {5, 5, {{H, "A", "B", H}, {"1", "a", H, "ha"}, {"2", "b", H, "hb"}, {"3", "c", H, "hc"}, {"4", "d", H, "hd"}, {H, H, H, H}}},
        {0, 1, {{H, "A", "B", H}, {"1", "b", H, "hb"}, {"2", "c", H, "hc"}, {"3", "d", H, "hd"}, {H, H, H, H}}},
        {1, 5, {{H, "A", "B", H}, {H, H, H, H}}},
    };
    for (const Caso& k : casos) {
        TCeldasGrid g = Celdas(base, 3);
        // Both protected rows are left out of the range: 0..1 removes only row 1, and 3..5 removes
        // rows 3 and 4. The rows that stay are numbered again, so after 2..3 the row of "d"
        // becomes "2".
        QuitarFilasGrid(g, Lista(), k.nTop, k.nBottom);
        EXPECT_EQ(Volcar(g, 4), k.despues) << k.nTop << ".." << k.nBottom;
    }
    // Only the trailing row selected: nothing goes, the rows are numbered again.
    TCeldasGrid g = Celdas({{"", "A"}, {"7", "a"}, {"9", "b"}, {""}}, 2);
    QuitarFilasGrid(g, Lista(), 3, 3);
    EXPECT_EQ(Volcar(g, 2), (Filas{{H, "A"}, {"1", "a"}, {"2", "b"}, {H, H}}));
}

TEST(OperacionesGrid, DeleteEmptiesTheListedColumnsOfAnElementGrid)
{
    TParamGrid p = Elementos();
    // The rows stay in place and only the cells of the listed columns are emptied.
    p.borrado.forma = TBorradoGrid::VaciarColumnas;
    p.borrado.columnas = {1, 2, 3};   // column 1 is fixed: never emptied
    TCeldasGrid g = Celdas({{"", "N", "A", "B", "reg"}, {"1", "n1", "a", "b", "7"}, {"2", "n2", "c", "d", "8"}}, 4, 2);
    // The range starts on the header, which keeps its titles; column 4 is not listed and keeps
    // "7".
    BorrarGrid(g, p, 0, 1);
    EXPECT_EQ(Volcar(g, 5), (Filas{{H, "N", "A", "B", "reg"}, {"1", "n1", H, H, "7"}, {"2", "n2", "c", "d", "8"}}));
    // With this form the delete command leaves the grid as it is.
    p.borrado.forma = TBorradoGrid::Nada;
    BorrarGrid(g, p, 2, 2);
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("c"));
}

TEST(OperacionesGrid, SortAndDragKeepTheHeaderAndTheTrailingRow)
{
    const Filas base = {{"", "A"}, {"1", "c", "hc"}, {"2", "a", "ha"}, {"3", "b", "hb"}, {""}};
    TCeldasGrid g = Celdas(base, 2);
    // The numbers in column 0 travel with their rows, so they read 2, 3, 1 afterwards; sorting
    // does not number again as deleting does.
    OrdenarGrid(g, Lista(), {1});
    EXPECT_EQ(Volcar(g, 3), (Filas{{H, "A", H}, {"2", "a", "ha"}, {"3", "b", "hb"}, {"1", "c", "hc"}, {H, H, H}}));

    g = Celdas(base, 2);
    // The result is the row where the moved one ended up, which may differ from the target asked
    // for.
    EXPECT_EQ(MoverFilaGrid(g, Lista(), 1, 4), 3);   // dropped on the trailing row: stays above it
    EXPECT_EQ(Volcar(g, 3), (Filas{{H, "A", H}, {"2", "a", "ha"}, {"3", "b", "hb"}, {"1", "c", "hc"}, {H, H, H}}));
    // A result of -1 says that nothing was moved.
    EXPECT_EQ(MoverFilaGrid(g, Lista(), 4, 1), -1);   // the trailing row never moves
    EXPECT_EQ(MoverFilaGrid(g, Lista(), 0, 2), -1);   // nor the header
    // After the first drop the order is a, b, c, so row 2 is "b"; target 0 becomes 1 and its
    // hidden "hb" comes along.
    EXPECT_EQ(MoverFilaGrid(g, Lista(), 2, 0), 1);    // up to row 1 at most
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("hb"));

    // There is no trailing row here, so the last row must take part in the sort; left out, "a"
    // would stay below "b".
    TCeldasGrid e = Celdas({{"", "N"}, {"1", "b"}, {"2", "a"}}, 2);
    OrdenarGrid(e, Elementos(1), {1});   // an element grid sorts every data row
    EXPECT_EQ(e.Cell(1, 1), QStringLiteral("a"));
    EXPECT_EQ(e.Cell(1, 2), QStringLiteral("b"));
}
