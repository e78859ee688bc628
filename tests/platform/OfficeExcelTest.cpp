// The workbook layer: sheet names, the grid export's rules, the writer read
// back, the .xls and text readers, damaged files, and LibreOffice reading
// what was written.
#include "EntornoOffice.h"

#include "platform/CeldasGrid.h"
#include "platform/ExportarExcel.h"
#include "platform/HojaXlsx.h"
#include "platform/PaqueteZip.h"
#include "platform/TMsExcel.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Builds a grid as wide as the longest row; shorter rows leave their last cells unset. The grid
// takes column before row, the reverse of THojaLibro::Valor, so swapped arguments still compile.
TCeldasGrid Rejilla(const std::vector<QStringList>& filas, int nFijasCol = 1, int nFijasFila = 1)
{
    int nCols = 0;
    for (const auto& f : filas) nCols = std::max(nCols, int(f.size()));
    TCeldasGrid g(nCols, int(filas.size()));
    g.SetFixedCols(nFijasCol);
    g.SetFixedRows(nFijasFila);
    for (int r = 0; r < int(filas.size()); ++r)
        for (int c = 0; c < filas[size_t(r)].size(); ++c) g.SetCell(c, r, filas[size_t(r)][c]);
    return g;
}

// Turns the sheet into texts, row by row, so that it can be compared in one go. The type of a cell
// is lost here: a number 7 and a text "7" look the same, which is why the tests that care about it
// look at tipo as well.
std::vector<QStringList> Volcar(const THojaLibro& h)
{
    std::vector<QStringList> v;
    for (int r = 0; r < h.NumFilas(); ++r) {
        QStringList l;
        for (int c = 0; c < h.NumColumnas(); ++c) l << h.Valor(r, c).ComoTexto();
        v.push_back(l);
    }
    return v;
}

class Excel : public EntornoOffice {
protected:
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A failed read is
    // reported with the reader's own message and the book is returned as it stands.
    TLibroExcel Leer(const QString& sRuta)
    {
        TLibroExcel l;
        QString e;
        EXPECT_TRUE(LeerLibro(sRuta, l, e)) << e.toStdString();
        return l;
    }
};

}   // namespace

TEST(LimpiarNombreHoja, PasosEnSuOrden)
{
    // The expected names depend on the order of the steps. In "a=b [c]" the signs count as blanks,
    // the doubled blank before c shrinks to one and the last one is trimmed, which gives "a_b_c".
    // In the six-word title the first 20 characters end in a blank, and as the trim is already
    // over it stays as a final "_".
    const struct {
        const char *sTitulo, *sHoja;
    } casos[] = {
        {"Resultados", "Resultados"},
        {"P1. Edad: años", "P1_Edad_años"},
        {"a=b [c]", "a_b_c"},
        // "Tab" goes after "." and ":", so "T.ab" and "Ta:b" lose it too.
        {"T.ab Ta:b Tabla", "la"},
        {"  recortado  ", "recortado"},
        // The cut comes after the trim and before blanks become "_".
        {"uno dos tres cuatro cinco seis", "uno_dos_tres_cuatro_"},
        {"doble  blanco", "doble_blanco"},
        // One replacing pass: three blanks leave "__".
        {"triple   blanco", "triple__blanco"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LimpiarNombreHoja(U(c.sTitulo)), U(c.sHoja)) << c.sTitulo;
        // Twenty characters is this function's own limit, well within the 31 that Excel allows a
        // sheet name.
        EXPECT_LE(LimpiarNombreHoja(U(c.sTitulo)).size(), 20);
    }
}

// NombreExportacionExcel takes off the extension and reports the type, 1 for ".xls" and 2 for the
// rest; NombreLibroXlsx then settles the name on disk. A title ending in ".xls" therefore ends as
// ".xlsx", while ".csv" and ".XLSX" go through both steps unchanged.
TEST(NombreExportacionExcel, LimpiezaCorteYTipo)
{
    const struct {
        const char *sTitulo, *sNombre;
        int nTipo;
        const char* sEscrito;
    } casos[] = {
        {"/d/libro.xls", "/d/libro", 1, "/d/libro.xlsx"},
        {"/d/libro.xlsx", "/d/libro", 2, "/d/libro.xlsx"},
        // Only the extensions as written lose their dot and letters.
        {"/d/libro.XLSX", "/d/libro.XLSX", 2, "/d/libro.XLSX"},
        {"/d/libro.XLS", "/d/libro.XLS", 2, "/d/libro.xlsx"},
        {"/d/libro", "/d/libro", 2, "/d/libro.xlsx"},
        {"/d/libro.csv", "/d/libro.csv", 2, "/d/libro.csv"},
        {"/d/a=b[1].xlsx", "/d/a b 1 ", 2, "/d/a b 1 .xlsx"},
        {"/d/Tab.Datos.xlsx", "/d/Datos", 2, "/d/Datos.xlsx"},
        // The folder is left as it is.
        {"/d/x=[Tab.]/n.xlsx", "/d/x=[Tab.]/n", 2, "/d/x=[Tab.]/n.xlsx"},
        {"", "", 2, ""},
    };
    for (const auto& c : casos) {
        // Starts at 0, which is neither type, so the check below shows that the function sets it
        // even for an empty title.
        int nTipo = 0;
        const QString s = NombreExportacionExcel(U(c.sTitulo), nTipo);
        EXPECT_EQ(s, U(c.sNombre)) << c.sTitulo;
        EXPECT_EQ(nTipo, c.nTipo) << c.sTitulo;
        if (!s.isEmpty()) {
            EXPECT_EQ(NombreLibroXlsx(s), U(c.sEscrito)) << c.sTitulo;
        }
    }
    // The 200-character cut keeps the extension.
    int nTipo = 0;
    const QString sLargo = QStringLiteral("/d/") + QString(300, u'n') + QStringLiteral(".xls");
    const QString s = NombreExportacionExcel(sLargo, nTipo);
    // The 200 characters count the file name with its extension but not the folder: 196 letters
    // plus the four of ".xls".
    EXPECT_EQ(s, QStringLiteral("/d/") + QString(196, u'n'));
    EXPECT_EQ(nTipo, 1);
}

// A text counts as a number only if the number, written in the regional format, gives the same
// text again. That is what keeps codes such as "001" from losing their zeros in a workbook, so the
// loop runs with both decimal signs.
TEST(NumeroExacto, SoloLoQueVuelveIgual)
{
    for (QChar cDec : {QChar(u','), QChar(u'.')}) {
        EstablecerFormatoRegional(FormatoRegionalConDecimal(cDec));
        const QString sDec(cDec);
        double d = 0;
        EXPECT_TRUE(NumeroExacto(QStringLiteral("12"), d));
        EXPECT_TRUE(NumeroExacto(QStringLiteral("-3") + sDec + QStringLiteral("25"), d));
        EXPECT_DOUBLE_EQ(d, -3.25);
        // With a decimal comma "1,000" is left out of the check and "1.000" has to be refused;
        // with a decimal point the two change places.
        for (const char* s : {"001", "1.000", "1,000", "=1+2", "1e5", "+4", "12 ", "", "1" "0000000000000000000000"})
            if (QString::fromUtf8(s) != QStringLiteral("1") + sDec + QStringLiteral("000")) {
                EXPECT_FALSE(NumeroExacto(U(s), d)) << s << " with " << cDec.toLatin1();
            }
    }
    // The regional format outlasts the test, so it is left at the decimal comma for whatever runs
    // next in the same process.
    EstablecerFormatoRegional(FormatoRegionalConDecimal(u','));
}

TEST_F(Excel, SeleccionConSusCabecerasFijas)
{
    const TCeldasGrid g = Rejilla({{"", "A", "B", "C", "D"},
                                   {"001", " x\r\ny ", "1,5", "", "no"},
                                   {"002", "texto", "1.000", "001", "no"},
                                   {"003", "otro", "7", "=1+2", "no"}});
    // The selection reads left, top, right, bottom, counted from 0 with both ends included:
    // columns 2 to 3 and rows 2 to 3. With the fixed row and column added, the sheet has three
    // rows of three cells.
    const QString sRuta = ExportarSeleccionExcel(g, {2, 2, 3, 3}, Ruta(QStringLiteral("sel.xlsx")));
    ASSERT_EQ(sRuta, Ruta(QStringLiteral("sel.xlsx")));
    EXPECT_TRUE(mensajes.empty());
    TLibroExcel l = Leer(sRuta);
    ASSERT_EQ(l.hojas.size(), 1u);
    const THojaLibro& h = *l.hojas[0];
    // The fixed column and row come along; the data cells "1.000", "001" and
    // "=1+2" stay texts, "7" is a number.
    EXPECT_EQ(Volcar(h), (std::vector<QStringList>{{"", "B", "C"}, {"002", "1.000", "001"}, {"003", "7", "=1+2"}}));
    EXPECT_EQ(h.Valor(1, 0).tipo, TValorCelda::Texto);   // heading "002" keeps its zeros
    EXPECT_EQ(h.Valor(2, 1).tipo, TValorCelda::Numero);
    EXPECT_EQ(h.Valor(1, 2).tipo, TValorCelda::Texto);
    EXPECT_EQ(h.nFilasFijas, 1);
    EXPECT_EQ(h.nColumnasFijas, 1);
    EXPECT_EQ(progreso.pasos, (QStringList{U("Mostrar Exportando a Microsoft Excel 3"), U("Cerrar 3")}));

    // One column of several rows is exported; CR becomes LF, cells are trimmed.
    const QString s2 = ExportarSeleccionExcel(g, {1, 1, 1, 2}, Ruta(QStringLiteral("col")));
    // A name without an extension gets ".xlsx", and the path answered is the one really written.
    ASSERT_EQ(s2, Ruta(QStringLiteral("col.xlsx")));
    const TLibroExcel l2 = Leer(s2);
    // The pair "\r\n" is not joined into one break: the CR turns into a second line feed, so "
    // x\r\ny " comes out as "x\n\ny".
    EXPECT_EQ(Volcar(*l2.hojas[0]), (std::vector<QStringList>{{"", "A"}, {"001", "x\n\ny"}, {"002", "texto"}}));
    EXPECT_EQ(l2.hojas[0]->Valor(1, 1).s, U("x\n\ny"));
}

TEST_F(Excel, UnaCeldaSolaSeRechaza)
{
    const TCeldasGrid g = Rejilla({{"", "A"}, {"1", "x"}, {"2", "y"}});
    // Left equals right and top equals bottom, so this is a single cell. The refusal is an empty
    // path plus one message, and it comes before a file is created.
    EXPECT_EQ(ExportarSeleccionExcel(g, {1, 1, 1, 1}, Ruta(QStringLiteral("uno.xlsx"))), QString());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].sTexto, U("Ha de seleccionar un conjunto de celdas"));
    EXPECT_EQ(mensajes[0].sCaption, U("MS-Excel"));
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("uno.xlsx"))));
}

TEST_F(Excel, FormatosDeLaHoja)
{
    TMsExcel x;
    x.NuevoDoc();
    const QString sLargo = QString(60, u'w');
    // Exports the whole grid into the current sheet, with no selection and no file yet, so the
    // formats can be read from memory before the save.
    ASSERT_TRUE(x.ExportarTabla(Rejilla({{"", "corto", "largo"}, {"010", "1", sLargo}, {"020", "", "a\nbb"}})));
    const THojaLibro& h = *x.Hoja;
    ASSERT_EQ(h.formatoColumnas.size(), 3u);
    EXPECT_TRUE(h.formatoColumnas[0].fNegrita && h.formatoColumnas[0].fTexto);
    EXPECT_FALSE(h.formatoColumnas[0].fDerecha);   // the first column is never right-aligned
    EXPECT_TRUE(h.formatoColumnas[1].fDerecha && h.formatoColumnas[2].fDerecha);
    EXPECT_FALSE(h.formatoColumnas[1].fNegrita);
    EXPECT_TRUE(h.formatoFilas[0].fNegrita && h.formatoFilas[0].fTexto);
    // The widest text of column 1 is "corto", five characters for a width of 6. The sixty
    // characters of column 2 stop at 50, and that column wraps its text instead.
    EXPECT_DOUBLE_EQ(h.anchos[1], 6.0);
    EXPECT_DOUBLE_EQ(h.anchos[2], 50.0);
    EXPECT_FALSE(h.formatoColumnas[1].fAjuste);
    EXPECT_TRUE(h.formatoColumnas[2].fAjuste);
    // Written and read back: widths and frozen panes are in the file.
    ASSERT_TRUE(x.GuardarDoc(Ruta(QStringLiteral("formatos")), 2));
    EXPECT_EQ(x.sNomDoc, U("formatos.xlsx"));
    const TLibroExcel l = Leer(Ruta(QStringLiteral("formatos.xlsx")));
    EXPECT_NEAR(l.hojas[0]->anchos[2], 50.0, 1.0);   // the file holds the width with its padding
    EXPECT_EQ(l.hojas[0]->nFilasFijas, 1);
    EXPECT_EQ(l.hojas[0]->nColumnasFijas, 1);
}

TEST_F(Excel, TituloVacioAbreElLibro)
{
    const TCeldasGrid g = Rejilla({{"", "A"}, {"1", "x"}, {"2", "y"}});
    const QString s = ExportarSeleccionExcel(g, {1, 1, 1, 2}, QString());
    // With no title the export picks the path itself and opens the finished book, so the path
    // opened has to be the one answered.
    ASSERT_EQ(abiertos, QStringList{s});
    EXPECT_TRUE(s.endsWith(U(".xlsx")));
    EXPECT_EQ(Volcar(*Leer(s).hojas[0]).size(), 3u);
    // The test did not choose this path, so it removes the file itself.
    QFile::remove(s);
}

TEST_F(Excel, FallosAvisanYNoEscriben)
{
    const TCeldasGrid g = Rejilla({{"", "A"}, {"1", "x"}, {"2", "y"}});
    // A folder that does not exist: a warning naming the file, no file answered.
    const QString sMal = Ruta(QStringLiteral("no/existe/libro.xlsx"));
    EXPECT_EQ(ExportarSeleccionExcel(g, {1, 1, 1, 2}, sMal), QString());
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].sTexto.contains(sMal)) << mensajes[0].sTexto.toStdString();

    // A text longer than a cell holds: refused naming its cell, nothing written.
    mensajes.clear();
    TCeldasGrid largo = Rejilla({{"", "A", "B"}, {"1", "x", "y"}, {"2", "y", "z"}});
    // One character more than the 32767 that an Excel cell holds.
    largo.SetCell(2, 2, QString(32768, u'a'));
    EXPECT_EQ(ExportarSeleccionExcel(largo, {1, 1, 2, 2}, Ruta(QStringLiteral("largo.xlsx"))), QString());
    ASSERT_EQ(mensajes.size(), 1u);
    // Grid column 2, row 2, counted from 0, is C3 on the sheet: the selection starts right after
    // the fixed row and column, so the cells keep their places.
    EXPECT_TRUE(mensajes[0].sTexto.contains(U("C3"))) << mensajes[0].sTexto.toStdString();
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("largo.xlsx"))));
    // Exactly 32767 fits.
    largo.SetCell(2, 2, QString(32767, u'a'));
    EXPECT_FALSE(ExportarSeleccionExcel(largo, {1, 1, 2, 2}, Ruta(QStringLiteral("largo.xlsx"))).isEmpty());

    // A failed save leaves the target as it was.
    QFile f(Ruta(QStringLiteral("previo.xlsx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antes");
    f.close();
    TMsExcel x;
    x.NuevoDoc();
    x.InsStr(1, 1, U("hoja"));
    x.Hoja->sNombre = QString();
    // Without write permission on the folder no new file can be made in it, while previo.xlsx
    // itself stays writable.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool fGuardado = x.GuardarDoc(Ruta(QStringLiteral("previo.xlsx")), 2);
    // Restored before the checks, since an ASSERT that fails leaves the test at once and the
    // folder could then not be emptied.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!fGuardado) {   // root writes anyway
        EXPECT_FALSE(x.sError.isEmpty());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("antes"));
    }
}

TEST_F(Excel, LibroEscritoLeidoDeNuevo)
{
    for (QChar cDec : {QChar(u','), QChar(u'.')}) {
        EstablecerFormatoRegional(FormatoRegionalConDecimal(cDec));
        TMsExcel x;
        x.NuevoDoc();
        x.InsTitulo(U("Primera hoja"));
        // A range not at A1: C4 to D5.
        x.InsStr(4, 3, U("texto _x0041_ \x01\x0b fin"));
        x.InsStr(4, 4, QStringLiteral("2") + cDec + QStringLiteral("5"));
        // Poner counts from 0 where InsStr counts from 1: (4, 2) is C5, right below the C4 written
        // by InsStr(4, 3).
        x.Hoja->Poner(4, 2, {TValorCelda::Logico, 1, {}});
        x.Hoja->Poner(4, 3, {TValorCelda::Fecha, 45352.5, {}});   // 2024-03-01 12:00
        x.NuevaHoja();
        x.InsStr(1, 1, U("segunda"));
        ASSERT_TRUE(x.GuardarDoc(Ruta(QStringLiteral("vuelta.xls")), 1)) << x.sError.toStdString();
        // Asked for ".xls" with type 1, the save still writes an .xlsx, and sNomDoc keeps its name
        // without the folder.
        EXPECT_EQ(x.sNomDoc, U("vuelta.xlsx"));

        TMsExcel y;
        ASSERT_TRUE(AbrirDocExcel(Ruta(QStringLiteral("vuelta.xlsx")), y)) << y.sError.toStdString();
        ASSERT_EQ(y.NumHojas(), 2);
        // NuevaHoja goes before the current sheet, as Excel's does.
        EXPECT_EQ(y.Sheets(1).sNombre, U("Hoja2"));
        EXPECT_EQ(y.Sheets(2).sNombre, U("Primera_hoja"));
        y.Activate(2);
        const THojaLibro& h = *y.Hoja;
        // PrimeraFila and PrimeraColumna count from 0, so 3 and 2 mean C4. ValorUsado counts from
        // 1 inside the used range: (1, 1) is C4 and (2, 2) is D5.
        EXPECT_EQ(h.PrimeraFila(), 3);
        EXPECT_EQ(h.PrimeraColumna(), 2);
        EXPECT_EQ(h.FilasUsadas(), 2);
        EXPECT_EQ(h.ColumnasUsadas(), 2);
        // XML cannot hold the characters 1 and 11, and the format writes such characters as
        // "_x0001_". A text that already looks like that, here "_x0041_", has to be escaped too,
        // or it would come back as "A".
        EXPECT_EQ(h.ValorUsado(1, 1), U("texto _x0041_ \x01\x0b fin"));
        EXPECT_EQ(h.ValorUsado(1, 2), QStringLiteral("2") + cDec + QStringLiteral("5"));
        EXPECT_EQ(h.ValorUsado(2, 1), U("VERDADERO"));
        EXPECT_EQ(h.ValorUsado(2, 2), U("01/03/2024 12:00:00"));
        EXPECT_EQ(h.CeldaA1(U("D4")), QStringLiteral("2") + cDec + QStringLiteral("5"));
        // Excel's columns end at XFD, so this address names no cell and the answer is empty.
        EXPECT_EQ(h.CeldaA1(U("ZZZZ1")), QString());
        TCeldasGrid c(1, 1);
        // The sheet's A1 lands on grid cell (1, 1), not the first used cell, so D4 is found at
        // column 4, row 4. The grid starts with a single cell and has to grow to take the copy.
        h.CopiarACeldas(c, 1, 1);
        EXPECT_EQ(c.Cell(4, 4), QStringLiteral("2") + cDec + QStringLiteral("5"));
        EXPECT_EQ(c.Cell(4, 5), U("01/03/2024 12:00:00"));
        EXPECT_EQ(y.Sheets(1).CeldaA1(U("A1")), U("segunda"));
    }
}

TEST_F(Excel, FechasYNumerosDeOtroLibro)
{
    // A workbook as another program writes it: inline strings, formula
    // results, the 1904 date system and a custom date format.
    const TPartesZip partes{
        {"[Content_Types].xml", "<Types/>"},
        {"_rels/.rels", "<Relationships><Relationship Id='r' Type='http://x/officeDocument' Target='xl/workbook.xml'/></Relationships>"},
        {"xl/workbook.xml", "<workbook><workbookPr date1904='1'/><sheets><sheet name='Datos' r:id='rId1'/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id='rId1' Target='worksheets/sheet1.xml'/><Relationship Id='rId2' Target='styles.xml'/></Relationships>"},
        {"xl/styles.xml",
         "<styleSheet><numFmts><numFmt numFmtId='164' formatCode='\"Día\" d-mmm-yy'/><numFmt numFmtId='165' formatCode='0.00'/></numFmts>"
         "<cellXfs><xf numFmtId='0'/><xf numFmtId='164'/><xf numFmtId='165'/></cellXfs></styleSheet>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r='2'><c r='B2' t='inlineStr'><is><t>en línea</t></is></c><c t='str'><f>A1</f><v>resultado</v></c>"
         "<c r='D2' s='1'><v>0</v></c><c r='E2' s='2'><v>3.5</v></c><c r='F2' t='b'><v>0</v></c></row></sheetData></worksheet>"},
    };
    ASSERT_TRUE([&] { QString e; return EscribirPaqueteZip(Ruta(QStringLiteral("otro.xlsx")), partes, e); }());
    const TLibroExcel l = Leer(Ruta(QStringLiteral("otro.xlsx")));
    const THojaLibro& h = *l.hojas[0];
    EXPECT_EQ(h.sNombre, U("Datos"));
    EXPECT_EQ(h.CeldaA1(U("B2")), U("en línea"));
    // This cell carries no r attribute and takes the column after B2. Its formula is passed over
    // and the stored result is read.
    EXPECT_EQ(h.CeldaA1(U("C2")), U("resultado"));
    // Style 1 is the second xf, which points to format 164; its d-mmm-yy makes the value a date.
    // Day 0 of the 1904 system is 1 January 1904.
    EXPECT_EQ(h.CeldaA1(U("D2")), U("01/01/1904"));
    // Style 2 leads to the format "0.00", which is no date. The text shows the number itself with
    // the regional decimal sign, not padded to two decimals.
    EXPECT_EQ(h.CeldaA1(U("E2")), U("3,5"));
    EXPECT_EQ(h.CeldaA1(U("F2")), U("FALSO"));
}

TEST_F(Excel, LibroXlsDeLibreOffice)
{
    TMsExcel x;
    ASSERT_TRUE(x.AbrirDoc(QStringLiteral(VORLITH_TEST_DATA "/office/pequeno.xls"))) << x.sError.toStdString();
    ASSERT_EQ(x.NumHojas(), 1);
    // The .xls reader has to give the same texts as the .xlsx one: a decimal comma, and a date
    // without a time when it falls on a whole day.
    EXPECT_EQ(Volcar(x.Sheets(1)),
              (std::vector<QStringList>{{"Nombre", "Valor", "Fecha"}, {"uno", "1,5", "01/03/2024"}, {"dos", "42", "31/12/2024"}}));
}

TEST_F(Excel, TextoDelimitado)
{
    // No separator is passed for these cases, so the reader finds it in the text. In "a\tb,c" tab
    // and comma appear once each and the tab wins, leaving "b,c" as one cell. Inside quotes a
    // separator or a line break belongs to the cell, and a doubled quote stands for one.
    const struct {
        // Kept as bytes because the encoding is part of the case. The literal with the byte order
        // mark is split so that the "a" after "\xBF" is not read as another hex digit.
        QByteArray datos;
        std::vector<QStringList> filas;
    } casos[] = {
        {"a;b;c\r\n1;\"x;y\";3\r\n", {{"a", "b", "c"}, {"1", "x;y", "3"}}},
        {"\xEF\xBB\xBF" "a,b\n\"di\"\"jo\",\"dos\nlíneas\"\n", {{"a", "b"}, {"di\"jo", "dos\nlíneas"}}},
        {"a\tb,c\nd\te\n", {{"a", "b,c"}, {"d", "e"}}},
        // Not UTF-8: Windows-1252.
        {"ni\xF1o;a\xF1o\n", {{"niño", "año"}}},
        {"solo\n", {{"solo"}}},
    };
    for (const auto& c : casos) {
        TLibroExcel l;
        QString e;
        ASSERT_TRUE(LeerLibroCsv(c.datos, l, e)) << c.datos.constData();
        EXPECT_EQ(Volcar(*l.hojas[0]), c.filas) << c.datos.constData();
    }
    // The separator given.
    TLibroExcel l;
    QString e;
    // A separator passed in replaces the search, so the semicolon stays ordinary text.
    ASSERT_TRUE(LeerLibroCsv("a;b,c\n", l, e, u','));
    EXPECT_EQ(Volcar(*l.hojas[0]), (std::vector<QStringList>{{"a;b", "c"}}));
}

TEST_F(Excel, FicherosDanados)
{
    QFile ok(Ruta(QStringLiteral("bueno.xlsx")));
    {
        // The inner block ends the writer's life before its file is read for the damaged copies.
        TMsExcel x;
        x.NuevoDoc();
        x.InsStr(1, 1, U("a"));
        ASSERT_TRUE(x.GuardarDoc(Ruta(QStringLiteral("bueno")), 2));
    }
    ASSERT_TRUE(ok.open(QIODevice::ReadOnly));
    const QByteArray bueno = ok.readAll();
    // Half a zip lacks the directory kept at its end. The binary case gives its length because it
    // starts with a zero byte, where a plain C string would end. The last case is a sound zip
    // without a workbook, whose bytes are read out before its temporary folder goes.
    const struct {
        const char* sNombre;
        QByteArray datos;
    } casos[] = {
        {"cortado.xlsx", bueno.left(bueno.size() / 2)},
        {"binario.xlsx", QByteArray("\x00\x01\x02\x03", 4)},
        {"ole.xls", QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\0')},
        {"zip_sin_libro.xlsx", [] {
             QTemporaryDir d;
             QString e;
             EscribirPaqueteZip(d.filePath(QStringLiteral("z.zip")), {{"a.txt", "hola"}}, e);
             QFile f(d.filePath(QStringLiteral("z.zip")));
             f.open(QIODevice::ReadOnly);
             return f.readAll();
         }()},
    };
    for (const auto& c : casos) {
        QFile f(Ruta(U(c.sNombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.datos);
        f.close();
        TMsExcel x;
        EXPECT_FALSE(AbrirDocExcel(Ruta(U(c.sNombre)), x)) << c.sNombre;
        EXPECT_FALSE(x.sError.isEmpty()) << c.sNombre;
        // A refused file leaves no half-read sheets behind.
        EXPECT_EQ(x.NumHojas(), 0) << c.sNombre;
    }
    TMsExcel x;
    EXPECT_FALSE(AbrirDocExcel(Ruta(QStringLiteral("no_existe.xlsx")), x));
    // A sheet part inflating beyond the bound, behind a small file.
    {
        // The part is more than 16 bytes over the limit once inflated, but blanks pack to almost
        // nothing, so the file stays below 2 MiB. Only a limit on the inflated size can catch it.
        const QByteArray xml = "<worksheet><sheetData>" + QByteArray(int(TPaqueteZipLectura::nMaxParte) + 16, ' ');
        const TPartesZip partes{{"xl/workbook.xml", "<workbook><sheets><sheet name='a' r:id='r1'/></sheets></workbook>"},
                                {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id='r1' Target='s.xml'/></Relationships>"},
                                {"xl/s.xml", xml}};
        QString e;
        ASSERT_TRUE(EscribirPaqueteZip(Ruta(QStringLiteral("bomba.xlsx")), partes, e));
        EXPECT_LT(QFileInfo(Ruta(QStringLiteral("bomba.xlsx"))).size(), 2 << 20);
        TMsExcel b;
        EXPECT_FALSE(AbrirDocExcel(Ruta(QStringLiteral("bomba.xlsx")), b));
        // The part is also unclosed XML, so the wording shows that it was refused for its size and
        // not by the parser.
        EXPECT_TRUE(b.sError.contains(U("demasiado grande"))) << b.sError.toStdString();
    }
    // A file on which the .xls library reads outside its buffers: refused, the program unharmed.
    TMsExcel y;
    EXPECT_FALSE(AbrirDocExcel(QStringLiteral(VORLITH_TEST_DATA "/office/danado_freexl.xls"), y));
    EXPECT_FALSE(y.sError.isEmpty());
}

TEST_F(Excel, HojaDeCuotasPorElMismoEscritor)
{
    TCeldasGrid g(3, 2);
    g.SetCell(0, 0, U("Cuota"));
    g.SetCell(1, 0, U("10"));
    g.SetCell(2, 0, U("20"));
    g.SetCell(1, 1, U("5.5"));
    TOpcionesHojaXlsx o;
    o.sHoja = U("Cuotas");
    // Only column 1 is declared numeric: "10" and "5.5" become numbers, while "20" in column 2
    // stays a text.
    o.columnasNumero = {1};
    int nPasos = 0;
    o.fnPaso = [&] { ++nPasos; };
    QString e;
    ASSERT_TRUE(EscribirHojaXlsx(Ruta(QStringLiteral("cuotas.xlsx")), g, o, e));
    // One step for each cell of the 3 by 2 grid, the two unset ones included.
    EXPECT_EQ(nPasos, 6);
    const TLibroExcel l = Leer(Ruta(QStringLiteral("cuotas.xlsx")));
    EXPECT_EQ(l.hojas[0]->sNombre, U("Cuotas"));
    EXPECT_EQ(l.hojas[0]->Valor(0, 1).tipo, TValorCelda::Numero);
    EXPECT_EQ(l.hojas[0]->Valor(0, 2).tipo, TValorCelda::Texto);
    EXPECT_DOUBLE_EQ(l.hojas[0]->Valor(1, 1).d, 5.5);
}

TEST_F(Excel, LibreOfficeLeeLoEscrito)
{
    const TCeldasGrid g = Rejilla({{"", "A", "B"}, {"001", "x y", "1,5"}, {"002", "z", "3"}});
    const QString s = ExportarSeleccionExcel(g, {1, 1, 2, 2}, Ruta(QStringLiteral("lo.xlsx")));
    ASSERT_FALSE(s.isEmpty());
    const QByteArray csv = ConvertirConLibreOffice(s, QStringLiteral("csv"), QStringLiteral(".csv"));
    // An independent reader confirms the types: "1,5" was stored as a number and comes out as 1.5,
    // while "001" keeps its zeros as a text. The leading comma is the empty corner cell.
    EXPECT_EQ(QString::fromUtf8(csv).replace(U("\r\n"), U("\n")), U(",A,B\n001,x y,1.5\n002,z,3\n"));
}
