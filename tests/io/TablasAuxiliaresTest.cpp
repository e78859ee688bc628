// The auxiliary tables without a display: column letters, the range check,
// the preview's labels, the table document and what the manager shows.
#include "io/TablasAuxiliares.h"

#include "common/JsonUtil.h"
#include "model/RegistrosMenores.h"
#include "platform/CeldasGrid.h"
#include "platform/TConexionADO.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A declared column number is zero-based while the letters count from one: "IV" is 9*26 + 22 =
// 256, so 255, and "CTB" is 3*676 + 20*26 + 2 = 2550, so 2549. Anything but plain A to Z letters,
// the empty text included, gives -1.
TEST(ColumnasTablas, LetrasEnAmbosSentidos)
{
    const struct {
        const char* s;
        int n;
    } casos[] = {{"A", 0}, {"Z", 25}, {"AA", 26}, {"IU", 254}, {"IV", 255}, {"iv", 255}, {"CTB", 2549},
                 {"", -1}, {"A1", -1}, {"1", -1}, {"Ñ", -1}, {"A B", -1}};
    for (const auto& c : casos) {
        EXPECT_EQ(ColumnaANumero(QString::fromUtf8(c.s)), c.n) << c.s;
        // The letter test must agree with the sign of the conversion, so a caller may use either
        // one to refuse a text.
        EXPECT_EQ(EsLetraColumna(QString::fromUtf8(c.s)), c.n >= 0) << c.s;
        if (c.n >= 0) {
            // The way back always yields capitals, which is why "iv" is compared with "IV".
            EXPECT_EQ(LetrasColumna(c.n), QString::fromUtf8(c.s).toUpper()) << c.s;
        }
    }
    // A long run of letters stays beyond every limit instead of wrapping round.
    EXPECT_EQ(ColumnaANumero(QString(40, u'Z')), nColumnaDesbordada);
    // The value lies far beyond 32 bits, so an accumulator of that size would wrap to an unrelated
    // number instead of staying at the overflow mark.
    EXPECT_EQ(ColumnaANumero(QStringLiteral("BAAAAAAAAAAAAA")), nColumnaDesbordada);
    // 701 is the last two-letter column (26*26 + 26 - 1), and 702 is the first that needs three
    // letters.
    EXPECT_EQ(LetrasColumna(701), "ZZ");
    EXPECT_EQ(LetrasColumna(702), "AAA");
}

TEST(ColumnasTablas, CadaAvisoDeRango)
{
    // An empty notice means the range is accepted. The start column is judged before the end one:
    // with "CTD" in both, the notice names the start. Row 64001 is refused as a start even though
    // the end, 200000, is lower than the 264001 accepted further down, so start and end rows have
    // separate bounds. Text that is not a number, such as "x", gets the same notice as a bad
    // range.
    const struct {
        const char *ci, *fi, *cf, *ff;
        bool fNombres;
        const char* sAviso;
    } casos[] = {
        {"A", "1", "J", "10", true, ""},
        {"", "1", "J", "10", true, "Error en la columna de inicio"},
        {"A1", "1", "J", "10", true, "Error en la columna de inicio"},
        {"CTD", "1", "CTD", "10", true, "Error en la columna de inicio"},   // CTC (2550) is the last
        {"CTC", "1", "CTC", "10", true, ""},
        {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "1", "J", "10", true, "Error en la columna de inicio"},
        {"A", "1", "", "10", true, "Error en la columna de fin"},
        {"A", "1", "ZZZZZZZZ", "10", true, "Error en la columna de fin"},
        {"C", "1", "B", "10", true, "Error en los rangos"},
        {"A", "5", "J", "5", true, "Error en los rangos"},   // the end row less the names' line
        {"A", "5", "J", "5", false, ""},
        {"A", "0", "J", "10", true, "Error en los rangos"},
        {"A", "64001", "J", "200000", true, "Error en los rangos"},
        {"A", "1", "J", "264002", true, "Error en los rangos"},
        {"A", "1", "J", "264001", true, ""},
        {"A", "x", "J", "10", true, "Error en los rangos"},
    };
    for (const auto& c : casos) {
        TRangoImportacion r;
        EXPECT_EQ(ComprobarRango(QString::fromLatin1(c.ci), QString::fromLatin1(c.fi), QString::fromLatin1(c.cf),
                                 QString::fromLatin1(c.ff), c.fNombres, r),
                  QString::fromUtf8(c.sAviso))
            << c.ci << " " << c.fi << " " << c.cf << " " << c.ff;
    }
}

TEST(ColumnasTablas, EtiquetasYNumerosDeFila)
{
    TRangoImportacion r;
    // The range is text until ComprobarRango fills r, and DimensionarRejilla works from r, so the
    // check has to succeed first.
    ASSERT_TRUE(ComprobarRango("B", "3", "D", "6", false, r).isEmpty());
    TCeldasGrid g(2, 2);
    DimensionarRejilla(g, r, false);
    // Column 0 holds the row numbers and row 0 the letters, so B to D needs 1 + 3 = 4 columns.
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(QStringList({g.Cell(1, 0), g.Cell(2, 0), g.Cell(3, 0)}), QStringList({"B", "C", "D"}));
    EXPECT_EQ(QStringList({g.Cell(0, 1), g.Cell(0, 3)}), QStringList({"3", "5"}));

    ASSERT_TRUE(ComprobarRango("B", "3", "D", "6", true, r).isEmpty());
    TCeldasGrid h(2, 2);
    h.SetCell(1, 0, "nombre");
    DimensionarRejilla(h, r, true);
    // Here sheet row 3 is the line of names and takes grid row 0, so the grid is one row shorter
    // and the numbering starts at 4.
    EXPECT_EQ(h.RowCount(), 3);
    EXPECT_EQ(h.Cell(1, 0), "nombre");   // the names stay
    EXPECT_EQ(QStringList({h.Cell(0, 1), h.Cell(0, 2)}), QStringList({"4", "5"}));

    // Past the two-letter columns the labels are still the sheet's letters.
    ASSERT_TRUE(ComprobarRango("ZY", "1", "AAB", "2", false, r).isEmpty());
    // The grid starts with no size given, so DimensionarRejilla has to set both dimensions itself.
    // ZY is 700, hence columns 1 to 4 read ZY, ZZ, AAA, AAB.
    TCeldasGrid w;
    DimensionarRejilla(w, r, false);
    EXPECT_EQ(w.Cell(1, 0), "ZY");
    EXPECT_EQ(w.Cell(3, 0), "AAA");
    EXPECT_EQ(w.Cell(4, 0), "AAB");
}

// Builds a grid laid out like the preview: names in row 0, data below, and column 0 left blank for
// the row labels. The width comes from the first row, so there must be at least one row and none
// may be longer than it.
TCeldasGrid Rejilla(const std::vector<QStringList>& filas)
{
    TCeldasGrid g(int(filas[0].size()) + 1, int(filas.size()));
    for (int r = 0; r < int(filas.size()); ++r)
        for (int c = 0; c < int(filas[size_t(r)].size()); ++c) g.SetCell(c + 1, r, filas[size_t(r)][c]);
    return g;
}

TEST(DocumentoTablas, NombresValoresYLongitudes)
{
    TCeldasGrid g = Rejilla({{QString::fromUtf8("Código Postal"), "'Nombre'", "vacia"},
                             {"08001", QString::fromUtf8("Barça \"FC\""), ""},
                             {"1", "ab", ""},
                             {"", QString::fromUtf8("€"), ""}});
    QStringList sl;
    ASSERT_TRUE(NombresCamposRejilla(g, sl));
    // Names are lowercased, single quotes are dropped, and a space or accented letter turns into
    // an underscore.
    EXPECT_EQ(sl, QStringList({"c_digo_postal", "nombre", "vacia"}));
    int nFilas = 0;
    const QString sDoc = DocumentoTabla(g, sl, [&] { ++nFilas; });
    // The callback runs once per data row; the line of names is not counted.
    EXPECT_EQ(nFilas, 3);
    // Each length is the longest value of its column, measured before escaping: Barça "FC" counts
    // 10, although its ç is written as six characters. A column with no text gets 0. The fields
    // sit in an array of one-key objects, which keeps the column order.
    EXPECT_EQ(sDoc,
              R"({"campos":[{"c_digo_postal":"5"},{"nombre":"10"},{"vacia":"0"}],"registro":[)"
              R"({"c_digo_postal":"08001","nombre":"Bar\u00e7a \"FC\"","vacia":""},)"
              R"({"c_digo_postal":"1","nombre":"ab","vacia":""},)"
              R"({"c_digo_postal":"","nombre":"\u20ac","vacia":""}]})");
    // A text outside the basic plane counts its two UTF-16 units.
    TCeldasGrid e = Rejilla({{"x"}, {QString::fromUtf8("😀")}});
    EXPECT_TRUE(DocumentoTabla(e, {"x"}).startsWith(R"({"campos":[{"x":"2"}])"));
    EXPECT_FALSE(DocumentoGrande(sDoc));
    // The limit is inclusive at 2 * 1024 * 1024 = 2097152 characters; one fewer still passes as
    // not large.
    EXPECT_FALSE(DocumentoGrande(QString(2097151, u'a')));
    EXPECT_TRUE(DocumentoGrande(QString(2097152, u'a')));
}

TEST(DocumentoTablas, NombresVaciosODuplicados)
{
    QStringList sl;
    EXPECT_FALSE(NombresCamposRejilla(Rejilla({{"a", ""}, {"1", "2"}}), sl));
    // The name is judged after cleaning: two quotes leave nothing, so it counts as empty.
    EXPECT_FALSE(NombresCamposRejilla(Rejilla({{"a", "''"}, {"1", "2"}}), sl));
    // "Año" and "A o" both become "a_o": one field would keep one of the two values.
    EXPECT_FALSE(NombresCamposRejilla(Rejilla({{QString::fromUtf8("Año"), "A o"}, {"1", "2"}}), sl));
    // Duplicates are also sought after lowercasing, so names differing only in case collide.
    EXPECT_FALSE(NombresCamposRejilla(Rejilla({{"A", "a"}, {"1", "2"}}), sl));
    EXPECT_TRUE(NombresCamposRejilla(Rejilla({{"a", "b"}, {"1", "2"}}), sl));
}

// Makes a table whose XML member holds JSON text; slCampos gives the columns and their order.
TTablaXML Tabla(const char* sXML, QStringList slCampos)
{
    TTablaXML t;
    t.sNombre = "provincias";
    t.XML = QString::fromUtf8(sXML);
    t.slCampos = std::move(slCampos);
    return t;
}

TEST(GestorTablas, FilasCuentaYCopia)
{
    const TTablaXML t = Tabla(R"({"campos":[{"codigo":"2"},{"nombre":"6"}],"registro":[)"
                              R"({"codigo":"08","nombre":"Bar\tna"},{"nombre":"Gi\r\nrona","codigo":{}},)"
                              R"({"codigo":"{}"},5]})",
                              {"codigo", "nombre"});
    const TVistaTabla v = VistaTabla(t);
    EXPECT_TRUE(v.fValido);
    // The bare 5 is no object, yet it counts as a record and gets a blank row, so the count and
    // the rows stay in step.
    EXPECT_EQ(v.nRegistros, 4);
    ASSERT_EQ(v.filas.size(), 4u);
    EXPECT_EQ(v.filas[1], QStringList({"", "Gi\r\nrona"}));   // by name, not position; "{}" empty
    EXPECT_EQ(v.filas[2], QStringList({"", ""}));
    EXPECT_EQ(v.filas[3], QStringList({"", ""}));
    // The view keeps line breaks inside a value, but the copy removes tabs, CR and LF, since those
    // separate its cells and rows: "Bar\tna" becomes "Barna".
    EXPECT_EQ(TextoCopiaTabla(t), "codigo\tnombre\r\n08\tBarna\r\n\tGirona\r\n\t\r\n\t\r\n");
    EXPECT_EQ(EtiquetaCuenta(4), "4 Registros.");

    const TVistaTabla roto = VistaTabla(Tabla("{\"registro\":[", {"a"}));
    EXPECT_FALSE(roto.fValido);
    EXPECT_EQ(roto.nRegistros, 0);
    // Text that parses but is not an object still yields the header line, taken from slCampos
    // alone.
    EXPECT_EQ(TextoCopiaTabla(Tabla("[]", {"a", "b"})), "a\tb\r\n");
    // A field name read from a study file keeps its line too.
    EXPECT_EQ(TextoCopiaTabla(Tabla(R"({"registro":[{"no\r\nm":"x"}]})", {"no\r\nm", "b\tc"})), "nom\tbc\r\nx\t\r\n");
    EXPECT_EQ(VistaTabla(Tabla(R"({"campos":[],"registro":[]})", {})).nRegistros, 0);
}

TEST(GestorTablas, MilPrimerosRegistros)
{
    json::array reg;
    for (int i = 0; i < 1500; ++i) reg.push_back(json::object{{"n", std::to_string(i)}});
    TTablaXML t = Tabla("", {"n"});
    t.XML = QString::fromLatin1(JsonATextoAscii(json::object{{"campos", json::array{}}, {"registro", reg}}));
    const TVistaTabla v = VistaTabla(t);
    EXPECT_EQ(v.nRegistros, 1500);
    // Only the rows are capped at 1000; nRegistros keeps the full 1500, and the label needs both
    // facts.
    EXPECT_EQ(v.filas.size(), 1000u);
    EXPECT_EQ(v.filas.back().front(), "999");
    EXPECT_EQ(EtiquetaCuenta(v.nRegistros), "1500 Registros. Visualizados los 1000 primeros.");
    EXPECT_EQ(EtiquetaCuenta(1000), "1000 Registros.");
    // The copy is not capped: 1500 records plus the header make 1501 line ends.
    EXPECT_EQ(TextoCopiaTabla(t).count(QStringLiteral("\r\n")), 1501);
}

TEST(GestorTablas, ExpresionDelEnlace)
{
    // The third argument goes unquoted to the right of the equals sign, and the field to be
    // returned follows the bracket.
    EXPECT_EQ(ExpresionEnlace("provincias", "codigo", "PROV", "nombre"), "TABLE(provincias[codigo=PROV].nombre)");
}

// The ADO layer over a real SQLite file, opened by an injected opener.
class ConexionADOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The inner block destroys db and q before removeDatabase; Qt warns and leaves queries
        // unusable if a connection is removed while still in use.
        sBase = dir.filePath("libro.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
            db.setDatabaseName(sBase);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // The doubled quote is SQL escaping, so the real name is Raro]" [x$. "Raro$" holds a
            // different value, so a name cut down to it would read 'otro' and be noticed.
            for (const char* s : {R"(CREATE TABLE "Hoja1$" (codigo TEXT, nombre TEXT))",
                                  R"(INSERT INTO "Hoja1$" VALUES ('08', 'Barcelona'), ('17', 'Girona'))",
                                  R"(CREATE TABLE "Raro]"" [x$" (a TEXT))", R"(INSERT INTO "Raro]"" [x$" VALUES ('propio'))",
                                  R"(CREATE TABLE "Raro$" (a TEXT))", R"(INSERT INTO "Raro$" VALUES ('otro'))",
                                  R"(CREATE TABLE "Vacia$" (a TEXT))"})
                ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s;
            db.close();
        }
        QSqlDatabase::removeDatabase("prep");
        // The opener captures this and outlives SetUp. It checks the source taken from the
        // connection string, then points the connection at the SQLite file instead.
        EstablecerAbridorADO([this](const QString& sCadena, TOrigenSQL& o) {
            EXPECT_EQ(FuenteDeCadena(sCadena), sFuente);
            o.sDriver = "QSQLITE";
            o.sBase = sBase;
            return true;
        });
    }
    // Withdraws the opener before the fixture it points to is destroyed; otherwise a later Abrir
    // could call into a dead object.
    void TearDown() override { EstablecerAbridorADO({}); }
    QTemporaryDir dir;
    // sFuente has to match the Data Source in the string a test passes to Abrir.
    QString sBase, sFuente = "x.xlsx";
};

TEST_F(ConexionADOTest, TablasRegistrosYNombresConComillas)
{
    TConexionADO ado;
    ASSERT_TRUE(ado.Abrir(R"(Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.xlsx;Extended Properties="Excel 12.0 Xml;HDR=YES;IMEX=1")"));
    QStringList sl = ado.NombresTablas();
    // Sorted so that the comparison does not depend on the order in which the driver lists tables.
    sl.sort();
    EXPECT_EQ(sl, QStringList({"Hoja1$", "Raro$", "Raro]\" [x$", "Vacia$"}));
    ASSERT_TRUE(ado.AbrirTabla("Hoja1$"));
    EXPECT_EQ(ado.RecordCount(), 2);
    EXPECT_EQ(ado.Campos(), QStringList({"codigo", "nombre"}));
    QStringList valores;
    for (ado.First(); !ado.Eof(); ado.Next()) valores << ado.Valor(0) + ado.Valor(1);
    // The loop leaves the cursor past the end, so it must be rewound before Valor can read the
    // first record.
    ado.First();
    EXPECT_EQ(ado.Valor(1), "Barcelona");
    EXPECT_EQ(valores, QStringList({"08Barcelona", "17Girona"}));
    ASSERT_TRUE(ado.AbrirTabla("Raro]\" [x$"));
    // Read without calling First: opening a table already places the cursor on its first record.
    EXPECT_EQ(ado.Valor(0), "propio");
    ASSERT_TRUE(ado.AbrirTabla("Vacia$"));
    EXPECT_EQ(ado.RecordCount(), 0);
    EXPECT_TRUE(ado.Eof());
    EXPECT_FALSE(ado.AbrirTabla("Falta$"));
    // A failed open also leaves the previous table, "Vacia$", closed.
    EXPECT_FALSE(ado.TablaAbierta());
}

TEST(ConexionADO, SinControladorDeLibroNoAbre)
{
    TOrigenSQL o;
    ASSERT_TRUE(OrigenODBCLibro("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/tmp/a b.xlsx;Extended Properties=\"x\"", o));
    EXPECT_EQ(o.sDriver, "QODBC");
    // The path goes inside braces in the DBQ entry, here with its space intact.
    EXPECT_TRUE(o.sBase.contains("DBQ={/tmp/a b.xlsx}"));
    // Without a Data Source there is no file to name, so the conversion is refused.
    EXPECT_FALSE(OrigenODBCLibro("Provider=x", o));
    TConexionADO ado;
    // This test is outside the fixture, so no opener is injected. After the failed open, asking
    // for table names is still allowed and gives an empty list.
    EXPECT_FALSE(ado.Abrir("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/nada/falta.xlsx"));
    EXPECT_FALSE(ado.Conectada());
    EXPECT_TRUE(ado.NombresTablas().isEmpty());
}

}   // namespace
