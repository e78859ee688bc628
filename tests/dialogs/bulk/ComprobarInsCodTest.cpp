/*
 * Tests the checks that guard the grids of the variables tool, without opening its dialog. Cargar
 * fills the grids from the study, a test alters cells or rows, and Comprobar returns one list of
 * lines per report: pc constants choose the grid to change and ic constants the report to read.
 * Changes stay in the grids until the next Cargar, so the order of steps inside a test matters.
 * The last tests run ComprobarPestanasInsCod, which also writes the report files and shows the
 * warnings.
 */
#include "dialogs/bulk/ComprobarInsCod.h"

#include "EntornoInsCod.h"
#include "common/FormatoRegional.h"
#include "dialogs/bulk/RejillasInsCod.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Componentes.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

class ComprobarInsCod : public EntornoInsCod {
protected:
    // The lines of one report after one change.
    QStringList Lineas(int nInforme, const QString& sInterfaz = QStringLiteral("es"))
    {
        // Each call runs the whole check again and picks one list. The check also writes to the
        // grids, for example normalised codes and image sizes, so a call is more than a reading.
        return Comprobar(sInterfaz)[size_t(nInforme)];
    }
    // Reads the raw bytes as Latin-1, the encoding the reports are written in, and keeps the \r\n
    // because the file is not opened in text mode. A missing file gives an empty string, the same
    // as an empty one.
    QString Escrito(const char* sFichero)
    {
        QFile f(sCarpeta + QString::fromUtf8(sFichero));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(ComprobarInsCod, TodoCorrectoSinInformes)
{
    // Reports of an earlier run go too.
    for (const char* s : {"codigos.txt", "tarjetas.txt", "tamaño.txt"}) {
        QFile f(sCarpeta + U(s));
        // Opening for writing is enough to create an empty file; it is closed when f goes out of
        // scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Cargar();
    EXPECT_TRUE(ComprobarPestanasInsCod(r, cuotas, U("es"), U("Herramientas sobre variables"), &listados));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // The folder ends up empty: the three old reports were removed and no new one was written.
    EXPECT_TRUE(QDir(sCarpeta).entryList(QDir::Files).isEmpty());
    // The groups' helper grid: one pair per codes row.
    EXPECT_EQ(aux.RowCount(), C(pcCodigos).RowCount() - 1);
    EXPECT_EQ(aux.Cell(1, 1), U("P1"));
    EXPECT_EQ(aux.Cell(2, 1), U("0"));
}

// Adds one row to the codes grid for each case, spoils or varies a single cell of it and compares
// the lines. The added row is correct to begin with, so a line can come only from that cell.
TEST_F(ComprobarInsCod, ReglasDeCodigos)
{
    Campo("C", tvCatNom);
    Campo("M", tvMul);
    // The limits depend on the type of the field: C takes 12345678 but refuses nine digits, while
    // M takes 123456789. A decimal sign that does not match the format is refused and not dropped,
    // so 1.5 under a comma is an error and not 15.
    struct Caso {
        char cDecimal;
        const char* sVar;
        // Column 3 is the code, 4 its condition, 5 "Fijo", 8 the group and 9 the image file.
        int nCol;
        const char* sValor;
        const char* sLinea;      // empty: no line
        const char* sNormal;     // the "Definición" after the pass (null: not looked at)
    } casos[] = {
        {',', "C", 3, "007", "", "7"},
        {',', "C", 3, "12345678", "", "12345678"},
        {',', "C", 3, "123456789", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "C", 3, "-1", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "C", 3, "1,5", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "M", 3, "123456789", "", "123456789"},
        {',', "M", 3, "-2", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "N", 3, "1,50", "", "1,5"},
        {',', "N", 3, "1.5", "Definición de código incorrecta en la línea 5", nullptr},
        {'.', "N", 3, "1.50", "", "1.5"},
        {'.', "N", 3, "1,5", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "N", 3, "x", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "P3", 3, "abc", "", "\"abc\""},
        {',', "P3", 3, "\"abc", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "FECHA", 3, "31/12/2020", "", "31/12/2020"},
        {',', "FECHA", 3, "31/13/2020", "Definición de código incorrecta en la línea 5", nullptr},
        {',', "NOEXISTE", 3, "1", "Variable erronea en línea 5", nullptr},
        {',', "C", 4, "P1=1 Y P2=1", "", nullptr},
        {',', "C", 4, "ZZZ=1", "La condición no es correcta en la línea 5", nullptr},
        {',', "C", 4, "P1 +", "La condición no es correcta en la línea 5", nullptr},
        {',', "C", 4, "##MACRO##", "", nullptr},
        // "Fijo" is not checked: a text the drop-down does not offer applies as "No".
        {',', "C", 5, "Raro", "", nullptr},
        {',', "C", 8, "x", "Definición de grupos incorrecta en C", nullptr},
        {',', "C", 9, "noexiste.png", "5: El fichero no contine una imagen válida,", nullptr},
    };
    for (const Caso& c : casos) {
        // Set before the load, so that loading, typing and checking work with the same decimal
        // sign.
        TFormatoTemporal formato{QChar::fromLatin1(c.cDecimal)};
        Cargar();
        const int f = Anadir(pcCodigos, {U(c.sVar), U("Texto"), U("1"), QString(), TextoNo(), TextoNo(), TextoNo(),
                                         U("0"), QString(), TextoNo()});
        // The expected lines carry the number 5, so the case makes no sense if the row lands
        // elsewhere.
        ASSERT_EQ(f, 5);
        C(pcCodigos).SetCell(c.nCol, f, U(c.sValor));
        const QStringList l = Lineas(icCodigos);
        const QStringList esperado = *c.sLinea ? QStringList{U(c.sLinea)} : QStringList{};
        EXPECT_EQ(l, esperado) << c.sVar << " " << c.nCol << " " << c.sValor << " " << c.cDecimal;
        // Read after the pass because the check itself rewrites the cell: 007 becomes 7, 1,50
        // becomes 1,5 and a bare abc gets its quotes.
        if (c.sNormal) {
            EXPECT_EQ(C(pcCodigos).Cell(3, f), U(c.sNormal)) << c.sValor;
        }
    }
}

TEST_F(ComprobarInsCod, CondicionConOperadoresDeLaInterfaz)
{
    Cargar(U("en"));
    Pon(pcCodigos, "P2", 4, U("P1=1 AND P2=1"));
    EXPECT_TRUE(Lineas(icCodigos, U("en")).isEmpty());
    // The cell keeps the typed words.
    EXPECT_EQ(C(pcCodigos).Cell(4, 3), U("P1=1 AND P2=1"));
    // An unknown field is still found among the English operators, so the condition is really read
    // and not waved through.
    Pon(pcCodigos, "P2", 4, U("P1=1 AND XX=1"));
    EXPECT_EQ(Lineas(icCodigos, U("en")), QStringList{U("La condición no es correcta en la línea 3")});
}

TEST_F(ComprobarInsCod, ImagenesDeCodigos)
{
    // Width and height differ, so that swapping them would show in the size cells.
    QImage img(31, 17, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(sCarpeta + U("Foto.PNG")));
    Cargar();
    // A bare name is found in the study folder without letter case; a folder
    // given with '\' is read with '/'.
    C(pcCodigos).SetCell(9, 1, U("foto.png"));
    QDir().mkpath(sCarpeta + U("sub"));
    ASSERT_TRUE(img.save(sCarpeta + U("sub/b.png")));
    C(pcCodigos).SetCell(9, 2, U("SUB\\b.png"));
    // A missing file after a good one: no size carried over.
    C(pcCodigos).SetCell(9, 3, U("nada.png"));
    QFile basura(sCarpeta + U("basura.png"));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write("no es una imagen");
    // Closed before the check so that the bytes are on disk and the file is not just empty.
    basura.close();
    C(pcCodigos).SetCell(9, 4, U("basura.png"));
    // A missing file and a file that is no image get the same line.
    EXPECT_EQ(Lineas(icCodigos), (QStringList{U("3: El fichero no contine una imagen válida,"),
                                              U("4: El fichero no contine una imagen válida,")}));
    EXPECT_EQ(C(pcCodigos).Cell(ccTamX, 1), U("31"));
    EXPECT_EQ(C(pcCodigos).Cell(ccTamY, 1), U("17"));
    EXPECT_EQ(C(pcCodigos).Cell(ccTamX, 2), U("31"));
    // Zero, and not the 31 by 17 of the row above.
    EXPECT_EQ(C(pcCodigos).Cell(ccTamX, 3), U("0"));
    EXPECT_EQ(C(pcCodigos).Cell(ccTamY, 3), U("0"));
    // No study folder: a relative name names no file.
    gEdicion.sDirEstudio.clear();
    // Rows 1 and 2 now fail together with rows 3 and 4, which makes four lines.
    EXPECT_EQ(Lineas(icCodigos).size(), 4);
}

// What counts for a field with quotas is its set of code values. Order and labels may change; a
// value changed, removed or added is refused, with one line for the whole field however many of
// its codes differ.
TEST_F(ComprobarInsCod, GuardaDeCuotas)
{
    // Zero is enough to make P1 a field with quotas, as the lines expected below show.
    V("P1")->nCuotas = 0;
    const QString sLinea = U("La variable P1 es de cuotas y ha sufrido modificaciones en sus códigos. Elimine las "
                             "cuotas antes de realizar los cambios en la variable.");
    Cargar();
    // Reordered and relabelled: passes, the codes are recorded as typed.
    C(pcCodigos).MoverFila(2, 1);
    // After the move, row 1 holds the code 2. The record further down therefore starts with the
    // label "Otro" and the value 2, in the order of the grid.
    C(pcCodigos).SetCell(2, 1, U("Otro"));
    EXPECT_TRUE(Lineas(icCodigos).isEmpty());
    ASSERT_EQ(cuotas.slVarcuotas, QStringList{U("P1")});
    ASSERT_EQ(cuotas.ilcuotas.size(), 1u);
    ASSERT_EQ(cuotas.ilcuotas[0].size(), 2u);
    EXPECT_EQ(cuotas.ilcuotas[0][0].Desant, U("Otro"));
    EXPECT_EQ(cuotas.ilcuotas[0][0].Valor, U("2"));
    // Two values changed: one line for the field.
    C(pcCodigos).SetCell(3, 1, U("7"));
    // Both codes of P1 now differ, yet a single line is expected.
    C(pcCodigos).SetCell(3, 2, U("8"));
    EXPECT_EQ(Lineas(icCodigos), QStringList{sLinea});
    // Every row gone: the listed quota field is still guarded.
    Cargar();
    Quitar(pcCodigos, "P1");
    // P1 has two rows of codes, hence the second call.
    Quitar(pcCodigos, "P1");
    EXPECT_EQ(Lineas(icCodigos), QStringList{sLinea});
    // A code added.
    Cargar();
    Anadir(pcCodigos, {U("P1"), U("Nuevo"), U("3")});
    EXPECT_EQ(Lineas(icCodigos), QStringList{sLinea});
}

// Checks how the groups given to codes fit the groups defined for the same field. A field may use
// groups without defining them, but its numbers must start at 1 without gaps, and it can't mix
// grouped and ungrouped codes.
TEST_F(ComprobarInsCod, GruposDeCodigos)
{
    Campo("G", tvCatNom);
    Codigos("G", 4);
    Campo("H", tvCatNom);
    Codigos("H", 2);
    const QString sG = U("Definición de grupos incorrecta en G");
    struct Caso {
        const char* sNombre;
        std::vector<const char*> grupos;        // the "Grupo" cells of G's four codes
        std::vector<const char*> definidos;     // G's rows in "Grupos de códigos"
        // Counts how often the same sentence appears, since separate rules can report the same
        // field. Groups 1 and 3 give one line for the gap when no group is defined, and two when 1
        // and 3 are defined as well.
        int nLineas;
    } casos[] = {
        {"1 1 2 3 with 1 2 3", {"1", "1", "2", "3"}, {"1", "2", "3"}, 0},
        {"0 and 2", {"0", "2", "2", "2"}, {}, 1},
        {"1 and 3, no groups", {"1", "3", "3", "1"}, {}, 1},
        {"1 and 3 with 1 3", {"1", "3", "3", "1"}, {"1", "3"}, 2},
        {"all in 1 with 1", {"1", "1", "1", "1"}, {"1"}, 1},
        {"1 2 without groups", {"1", "2", "2", "1"}, {}, 0},
        {"smallest not 1", {"2", "3", "3", "2"}, {}, 1},
        {"more groups than used", {"1", "1", "2", "2"}, {"1", "2", "3"}, 1},
        {"group repeated", {"1", "1", "2", "2"}, {"1", "1"}, 2},
        {"group not a number", {"1", "1", "2", "2"}, {"1", "x"}, 2},
        {"group 0 defined", {"1", "1", "2", "2"}, {"0", "1"}, 1},
        {"empty cell counts as 0", {"", "", "", ""}, {}, 0},
    };
    for (const Caso& c : casos) {
        Cargar();
        // Fila gives the first row of G, and its four codes follow one another from there.
        for (int i = 0; i < 4; ++i) C(pcCodigos).SetCell(8, Fila(pcCodigos, "G") + i, U(c.grupos[size_t(i)]));
        for (const char* d : c.definidos) Anadir(pcGrupos, {U("G"), U(d), U("T"), QString(), TextoNo(), U("Normal")});
        // H, in one group without a definition, stays correct.
        for (int i = 0; i < 2; ++i) C(pcCodigos).SetCell(8, Fila(pcCodigos, "H") + i, U("1"));
        const QStringList l = Lineas(icCodigos);
        // Builds a list with nLineas copies of the sentence; zero copies give the empty list of a
        // correct field.
        EXPECT_EQ(l, QStringList(QList<QString>(c.nLineas, sG))) << c.sNombre;
    }
    // "Fijo" and "Orden" of the groups grid are not checked.
    Cargar();
    Anadir(pcGrupos, {U("G"), U("1"), U("T"), QString(), U("Mal"), U("Peor")});
    for (int i = 0; i < 4; ++i) C(pcCodigos).SetCell(8, Fila(pcCodigos, "G") + i, U(i < 2 ? "1" : "2"));
    Anadir(pcGrupos, {U("G"), U("2"), U("T"), QString(), TextoNo(), U("Normal")});
    EXPECT_TRUE(Lineas(icCodigos).isEmpty());
}

TEST_F(ComprobarInsCod, ReglasDeNombres)
{
    NuevaImagen(1, 1, QString());
    DameImagen(1, 1, 1)->sNombre = U("LOGO");
    // The name was written straight into the image, so the index of names is marked as out of date
    // by hand. Otherwise LOGO might not be found as taken.
    InvalidaIndiceVariables();
    Tabla(1, "TABLA");
    struct Caso {
        // The renames of a case are made together before the check, so names are compared as they
        // will end up: P1 and P2 can swap. Three fields called NUEVO give two lines, one for each
        // repeat after the first. Both long names have 21 characters, all of an allowed kind, and
        // are still refused as names.
        std::vector<std::pair<const char*, const char*>> renombres;   // field, new name
        QStringList lineas;
    } casos[] = {
        {{{"P1", "ABCDEFGHIJKLMNOPQRSTU"}},
         {U("Línea 1 :El nombre no es correcto.Sólo permite letras, números y subrayados")}},
        {{{"P1", "SELECT"}}, {U("Línea 1 :El nombre de la variable está reservado y no es posible su utilización")}},
        {{{"P1", "GET_MASTER_PUBLIC_KEY"}},
         {U("Línea 1 :El nombre no es correcto.Sólo permite letras, números y subrayados"),
          U("Línea 1 :El nombre de la variable está reservado y no es posible su utilización")}},
        {{{"P1", "P2"}, {"P2", "P1"}}, {}},
        {{{"P1", "NUEVO"}, {"P2", "NUEVO"}}, {U("Nombre de variable repetido: NUEVO")}},
        {{{"P1", "NUEVO"}, {"P2", "NUEVO"}, {"P3", "NUEVO"}},
         {U("Nombre de variable repetido: NUEVO"), U("Nombre de variable repetido: NUEVO")}},
        {{{"P1", "P2"}}, {U("Nombre de variable repetido: P2")}},
        {{{"P1", "p2"}}, {U("Nombre de variable repetido: p2")}},
        {{{"P2", "LOGO"}}, {U("Línea 2 :LOGO:  Ya existe")}},
        {{{"P1", "TABLA"}}, {U("La variable TABLA ya existe como nombre de tabla de items")}},
        // A system field has no row: its name is taken.
        {{{"P3", "ENTREVISTADOR"}}, {U("Línea 3 :ENTREVISTADOR:  Ya existe")}},
    };
    for (const Caso& c : casos) {
        Cargar();
        // The row is found by the field's present name and the new one goes in column 2, so the
        // second half of a swap still finds P2.
        for (const auto& [sVar, sNuevo] : c.renombres) Pon(pcNombres, sVar, 2, U(sNuevo));
        EXPECT_EQ(Lineas(icNombres), c.lineas) << c.renombres[0].second;
    }
}

TEST_F(ComprobarInsCod, OcultasYHabiles)
{
    // Both grids follow the same rules and differ just in the report that receives the lines.
    for (int p : {pcOcultas, pcHabiles}) {
        const int nInforme = p == pcOcultas ? icOcultas : icHabiles;
        Cargar();
        // A row without a condition is correct.
        Anadir(p, {U("P1"), QString()});
        EXPECT_TRUE(Lineas(nInforme).isEmpty());
        Anadir(p, {U("NOEXISTE"), QString()});
        Anadir(p, {U("P2"), U("P1=")});
        // The condition is good, so the only complaint about this fourth row is that P1 already
        // has row 1. That line names the field and not the row.
        Anadir(p, {U("P1"), U("P2=1")});
        EXPECT_EQ(Lineas(nInforme), (QStringList{U("Variable erronea en línea 2"),
                                                 U("La condición no es correcta en la línea 3"),
                                                 U("Nombre de variable repetido: P1")}));
    }
    // Operators of the interface language.
    Cargar(U("en"));
    Anadir(pcHabiles, {U("P1"), U("P2=1 AND P3=\"a\"")});
    EXPECT_TRUE(Lineas(icHabiles, U("en")).isEmpty());
}

TEST_F(ComprobarInsCod, ValoresPermitidos)
{
    Campo("H", tvHor);
    // Covers the permitted values and the "Intro" cell. As the end of an interval, 9999999999
    // passes and 10000000000 does not, while 1000000000 alone is refused. An interval may lack its
    // end, as in 1_. The word time suits an hour field but not a date.
    struct Caso {
        char cDecimal;
        const char* sVar;
        const char* sValores;
        const char* sIntro;
        int nLineas;
    } casos[] = {
        {',', "P1", "1_5", "", 0},
        {',', "P1", "1000000000", "", 1},
        {',', "P1", "1_9999999999", "", 0},
        {',', "P1", "1_10000000000", "", 1},
        {',', "P1", "1_", "", 0},
        {',', "P1", "xx", "", 1},
        {',', "N", "0,5_2,5", "", 0},
        {'.', "N", "0.5_2.5", "", 0},
        {',', "P1", "1_5", "3", 0},
        {',', "P1", "", "abc", 1},
        {',', "H", "", "time", 0},
        {',', "FECHA", "", "time", 1},
        {',', "FECHA", "", "Date", 0},
        {',', "FECHA", "", "01/02/2020", 0},
    };
    for (const Caso& c : casos) {
        TFormatoTemporal formato{QChar::fromLatin1(c.cDecimal)};
        Cargar();
        // Both cells are written in each case, even with an empty text, so nothing loaded from the
        // study can affect the count.
        Pon(pcPermitidos, c.sVar, 2, U(c.sValores));
        Pon(pcPermitidos, c.sVar, 3, U(c.sIntro));
        EXPECT_EQ(Lineas(icPermitidos).size(), c.nLineas) << c.sVar << " " << c.sValores << " " << c.sIntro;
    }
    Cargar();
    Pon(pcPermitidos, "P1", 3, U("abc"));
    EXPECT_EQ(Lineas(icPermitidos), QStringList{U("Línea 1 :Valor de Intro incorrecto")});
    // An auxiliary table's field passes unread; a missing field shows its
    // notice and is read as intervals.
    auto t = std::make_unique<TTablaXML>();
    // Stored in lower case and asked for as Provincias.CODIGO, so table and field are matched
    // without regard to case.
    t->sNombre = U("provincias");
    t->slCampos = QStringList{U("codigo")};
    Est().ListTablasXML.Add(std::move(t));
    Cargar();
    Pon(pcPermitidos, "P1", 2, U("Provincias.CODIGO"));
    EXPECT_TRUE(Lineas(icPermitidos).isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    Pon(pcPermitidos, "P1", 2, U("provincias.nombre"));
    // Here the table exists but the field does not. The text is then tried as an interval, which
    // fails too, so there is both a message on screen and a line in the report.
    EXPECT_EQ(Lineas(icPermitidos), QStringList{U("Error en valores permitidos en la línea 1")});
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("No encontrado ")));
}

// Goes through the rules of five grids with one table. The pairs of cases mark the limits: a width
// of 10 passes and 9 fails, a height of 100 passes and 101 fails, and sizes run from 1 to 65000.
TEST_F(ComprobarInsCod, PosicionesMetodosEstilosTarjetasTamanos)
{
    struct Caso {
        char cDecimal;
        int p;
        const char* sVar;
        int nCol;
        const char* sValor;
        int nInforme;
        const char* sLinea;
    } casos[] = {
        {',', pcPosicion, "P1", 2, "12", icPosicion, ""},
        {',', pcPosicion, "P1", 2, "12,5", icPosicion, "Línea 1 : Valor decimal no permitido "},
        {'.', pcPosicion, "P1", 3, "1.5", icPosicion, "Línea 1 : Valor decimal no permitido "},
        {',', pcPosicion, "P1", 4, "", icPosicion, "Error en la posición de la variable en la línea 1."},
        {',', pcMetodos, "P1", cmTipo, "Nada", icMetodos, "Error en el tipo de variable en la línea 1"},
        {',', pcMetodos, "P2", cmMetodo, "Lista desplegable", icMetodos, "Error en el método de visualización en la línea 2"},
        {',', pcMetodos, "FECHA", cmMetodo, "Lista", icMetodos, "Error en el método de visualización en la línea 5"},
        {',', pcMetodos, "P1", cmExtra, "Quizá", icMetodos, "Error en el método de visualización en la línea 1"},
        {',', pcEstilos, "P1", 2, "", icEstilos, "Nombre de estilo incorrecto en la línea 1."},
        {',', pcTarjetas, "P1", 3, "9", icTarjetas, "Valor de ancho incorrecto en la línea 1."},
        {',', pcTarjetas, "P1", 3, "10", icTarjetas, ""},
        {',', pcTarjetas, "P1", 4, "100", icTarjetas, ""},
        {',', pcTarjetas, "P1", 4, "101", icTarjetas, "Valor de alto incorrecto en la línea 1."},
        {',', pcTamano, "P3", 2, "0", icTamano, "Valor de tamaño incorrecto en la línea 1."},
        {',', pcTamano, "P3", 2, "1", icTamano, ""},
        {',', pcTamano, "P3", 2, "65000", icTamano, ""},
        {',', pcTamano, "P3", 2, "65001", icTamano, "Valor de tamaño incorrecto en la línea 1."},
        {',', pcTamano, "P3", 2, "x", icTamano, "Valor de tamaño incorrecto en la línea 1."},
    };
    for (const Caso& c : casos) {
        TFormatoTemporal formato{QChar::fromLatin1(c.cDecimal)};
        Cargar();
        // A card is checked only when it is shown, so it is switched on and given two good sizes
        // first. The tested cell is written afterwards, or the 80 would overwrite it.
        if (c.p == pcTarjetas) {
            Pon(pcTarjetas, c.sVar, 2, TextoSi());
            for (int k : {3, 4}) Pon(pcTarjetas, c.sVar, k, U("80"));
        }
        Pon(c.p, c.sVar, c.nCol, U(c.sValor));
        const QStringList esperado = *c.sLinea ? QStringList{U(c.sLinea)} : QStringList{};
        EXPECT_EQ(Lineas(c.nInforme), esperado) << c.sVar << " " << c.nCol << " " << c.sValor;
    }
    // A card not shown is not checked.
    Cargar();
    Pon(pcTarjetas, "P1", 3, U("5"));
    EXPECT_TRUE(Lineas(icTarjetas).isEmpty());
}

// A slider on N needs one continuous range of permitted values: 0_10 is accepted, but no range is
// refused, and so is 0_5;7_9, although 5 lies inside its first part. P1 needs no range, and an
// empty initial value is correct.
TEST_F(ComprobarInsCod, Slider)
{
    struct Caso {
        const char* sVar;
        const char* sPerm;
        const char* sValor;
        const char* sLinea;
    } casos[] = {
        {"N", "0_10", "5", ""},
        {"N", "0_10", "", ""},
        {"N", "0_10", "11", "Línea 4 :El rango de la variable es incorrecto para el metodo seleccionado"},
        {"N", "0_5;7_9", "5", "Línea 4 :El rango de la variable es incorrecto para el metodo seleccionado"},
        {"N", "", "5", "Línea 4 :El rango de la variable es incorrecto para el metodo seleccionado"},
        {"P1", "", "5", ""},
        {"P1", "", "x", "Línea 1 :Valor inicial fuera de rango o incorrecto en método "},
    };
    for (const Caso& c : casos) {
        Cargar();
        Pon(pcMetodos, c.sVar, cmMetodo, U("Slider"));
        Pon(pcMetodos, c.sVar, cmValor, U(c.sValor));
        // The range is typed in another grid and never applied to the study, so the check of
        // methods must read that grid as it stands now.
        Pon(pcPermitidos, c.sVar, 2, U(c.sPerm));
        const QStringList esperado = *c.sLinea ? QStringList{U(c.sLinea)} : QStringList{};
        EXPECT_EQ(Lineas(icMetodos), esperado) << c.sVar << " " << c.sPerm << " " << c.sValor;
    }
}

TEST_F(ComprobarInsCod, ImagenesYEnlaces)
{
    struct Caso {
        int nCol;
        const char* sValor;
        const char* sLinea;
    } casos[] = {
        {2, "19", "El tamaño de la imagen no es válido. Línea 1"},
        {2, "-20", "El tamaño de la imagen no es válido. Línea 1"},
        {2, "20", ""},
        {2, "0", ""},
        {3, "Tal vez", "Entrada incorrecta en la columna \"Centrar\" de la línea 1"},
        {4, "", "Entrada incorrecta en la columna \"Mostrar texto\" de la línea 1"},
    };
    for (const Caso& c : casos) {
        Cargar();
        // A valid size comes first, because the rows that test columns 3 and 4 need a correct one.
        // When column 2 is the one under test, the next line replaces it.
        Pon(pcImagenes, "P1", 2, U("30"));
        Pon(pcImagenes, "P1", c.nCol, U(c.sValor));
        const QStringList esperado = *c.sLinea ? QStringList{U(c.sLinea)} : QStringList{};
        EXPECT_EQ(Lineas(icImagenes), esperado) << c.nCol << " " << c.sValor;
    }
    // Alignment: checked only with text shown and a size.
    for (const char* sTam : {"30", "0"}) {
        Cargar();
        Pon(pcImagenes, "P1", 2, U(sTam));
        Pon(pcImagenes, "P1", 4, TextoSi());
        Pon(pcImagenes, "P1", 5, U("Centro"));
        // "Centro" is refused with a size of 30; with a size of 0 the column is not looked at.
        EXPECT_EQ(Lineas(icImagenes).size(), QString::fromLatin1(sTam) == U("0") ? 0 : 1);
    }
    Cargar();
    Pon(pcEnlaces, "P3", 2, U("NOEXISTE"));
    Pon(pcEnlaces, "N", 2, U("FECHA"));
    // A blank counts as no link, so this row adds no line.
    Pon(pcEnlaces, "FECHA", 2, U(" "));
    // The two refusals differ: NOEXISTE is no field at all, while FECHA exists but has no codes to
    // lend.
    EXPECT_EQ(Lineas(icEnlaces), (QStringList{U("Enlace en codigos incorrecto, variable origen no existe:P3"),
                                              U("Enlace en codigos incorrecto, variable origen no codificada:N")}));
    // Links in a circle, or to the field itself, are refused; a plain link passes.
    Cargar();
    Pon(pcEnlaces, "P1", 2, U("P2"));
    // Written in lower case, and still recognised as P1.
    Pon(pcEnlaces, "P2", 2, U("p1"));
    // N is not part of the circle. It is refused because its source, P2, is itself linked to
    // another field.
    Pon(pcEnlaces, "N", 2, U("P2"));
    EXPECT_EQ(Lineas(icEnlaces), (QStringList{U("Enlace en codigos incorrecto, variable origen enlazada:P1"),
                                              U("Enlace en codigos incorrecto, variable origen enlazada:P2"),
                                              U("Enlace en codigos incorrecto, variable origen enlazada:N")}));
    Cargar();
    Pon(pcEnlaces, "P1", 2, U("P1"));
    // This link passes because P2 has none of its own now, so P1 alone is reported.
    Pon(pcEnlaces, "N", 2, U("P2"));
    EXPECT_EQ(Lineas(icEnlaces), QStringList{U("Enlace en codigos incorrecto, variable origen enlazada:P1")});
}

TEST_F(ComprobarInsCod, InformesYAvisos)
{
    Cargar();
    // "Tarjetas" alone failing.
    QFile viejo(sCarpeta + U("codigos.txt"));
    // An empty report from an earlier run; it must be gone afterwards even though the codes are
    // correct this time.
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.close();
    Pon(pcTarjetas, "P1", 2, TextoSi());
    Pon(pcTarjetas, "P1", 3, U("5"));
    Pon(pcTarjetas, "P1", 4, U("80"));
    EXPECT_FALSE(ComprobarPestanasInsCod(r, cuotas, U("es"), U("Herramientas sobre variables"), &listados));
    EXPECT_EQ(QDir(sCarpeta).entryList(QDir::Files), QStringList{U("tarjetas.txt")});
    QFile f(sCarpeta + U("tarjetas.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared as bytes to fix the encoding: \xED is the single byte of í in Latin-1, where UTF-8
    // would need two.
    EXPECT_EQ(f.readAll(), QByteArray("Valor de ancho incorrecto en la l\xEDnea 1.\r\n"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Existen errores en las tarjetas. Generado fichero tarjetas.txt en la carpeta del estudio"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Herramientas sobre variables"));

    // Several tabs: the warnings in their own order, not the checks'.
    mensajes.mensajes.clear();
    // There is no new Cargar, so the card that is too narrow is still in the grid and gives the
    // fifth warning.
    Pon(pcNombres, "P1", 2, U("SELECT"));
    Pon(pcCodigos, "P1", 3, U("x"));
    Pon(pcImagenes, "P1", 2, U("3"));
    Pon(pcPosicion, "P1", 2, U(""));
    EXPECT_FALSE(ComprobarPestanasInsCod(r, cuotas, U("es"), U("T"), &listados));
    QStringList avisos;
    for (const TMensaje& m : mensajes.mensajes) avisos << m.sTexto.left(40);
    EXPECT_EQ(avisos, (QStringList{AvisoInformeInsCod(icCodigos).left(40), AvisoInformeInsCod(icNombres).left(40),
                                   AvisoInformeInsCod(icPosicion).left(40), AvisoInformeInsCod(icImagenes).left(40),
                                   AvisoInformeInsCod(icTarjetas).left(40)}));
    // The report on images is written as codigosimg.txt; the list is sorted by name and so does
    // not follow the order of the warnings.
    EXPECT_EQ(QDir(sCarpeta).entryList(QDir::Files, QDir::Name),
              (QStringList{U("codigos.txt"), U("codigosimg.txt"), U("nombres.txt"), U("posicion.txt"), U("tarjetas.txt")}));
    EXPECT_EQ(Escrito("codigos.txt"), U("Definición de código incorrecta en la línea 1\r\n"));
}

TEST_F(ComprobarInsCod, CarpetaQueFalta)
{
    Cargar();
    // One wrong size, so that there is a report to write.
    Pon(pcTamano, "P3", 2, U("0"));
    // Tries both ways of lacking a folder: no path at all, and a path to a folder that does not
    // exist.
    for (const QString& sCarpetaEstudio : QStringList{QString(), carpeta.Ruta() + U("estudios/OTRO/")}) {
        mensajes.mensajes.clear();
        gEdicion.sDirEstudio = sCarpetaEstudio;
        EXPECT_FALSE(ComprobarPestanasInsCod(r, cuotas, U("es"), U("Herramientas sobre variables"), &listados));
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("tamaño.txt")));
        // The missing folder must not be created just to hold the report.
        EXPECT_FALSE(QFileInfo::exists(carpeta.Ruta() + U("estudios/OTRO")));
    }
    // Nothing to report needs no folder.
    Cargar();
    // Drops the message from the last pass of the loop, which would make the final line fail.
    mensajes.mensajes.clear();
    EXPECT_TRUE(ComprobarPestanasInsCod(r, cuotas, U("es"), U("T"), &listados));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST(LectoresInsCod, NumerosDelFormatoRegional)
{
    for (char c : {',', '.'}) {
        TFormatoTemporal formato{QChar::fromLatin1(c)};
        const QString sDec = QString(QChar::fromLatin1(c));
        double d = 0;
        EXPECT_TRUE(LeeRealInsCod(U("2") + sDec + U("5"), d));
        EXPECT_EQ(d, 2.5);
        // The other sign is refused and not taken as a thousands separator, so 2.5 under a comma
        // does not become 25.
        EXPECT_FALSE(LeeRealInsCod(U("2") + QString(QChar::fromLatin1(c == ',' ? '.' : ',')) + U("5"), d));
        // Qt's own number parsing accepts inf, so the reader has to turn it down itself.
        EXPECT_FALSE(LeeRealInsCod(U("inf"), d));
        EXPECT_FALSE(LeeRealInsCod(QString(), d));
    }
    EXPECT_EQ(EnteroInsCod(U("12"), -1), 12);
    // The second argument is what comes back when the text is not a whole number that fits in an
    // int. 99999999999 has digits only, but it is beyond 32 bits and gives -1 as well.
    EXPECT_EQ(EnteroInsCod(U("1,5"), -1), -1);
    EXPECT_EQ(EnteroInsCod(U("99999999999"), -1), -1);
}

}   // namespace
