// The test interview set-up dialog: the start list and the rows it keeps,
// the allowed values, the checks of "&Aceptar" in order, the record it
// stores, the cell editor and the search.
#include "AjusteTextos.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "SalidaDialogo.h"

#include "app/FRPrevioSimulador.h"
#include "browser/PruebasSimulacion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/TablasAux.h"
#include "editing/VariablesSistema.h"
#include "io/TablasAuxiliares.h"
#include "platform/CeldasGrid.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"
#include "persistence/AperturaEstudio.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Common ground of the tests: a study with code PRU, its registries and the system fields. ent is
// a member, so the application environment exists before the constructor body creates the study.
// The system fields are registered first, so a test's own fields follow them, and NumVariables()
// read beforehand gives the offset of their grid rows.
struct TEstudioPrevio {
    TEstudioPrevio()
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        DameEstudio()->sCodigo = QStringLiteral("PRU");
        CreaRegistros();
        CreaVariablesSistema();
    }
    // A registered field built by hand (any name, no checks).
    static TVariableQue* Campo(const char* sNombre, TTipoVar t, const char* sValores = "", int nTam = 10)
    {
        auto v = std::make_unique<TVariableQue>(QString::fromUtf8(sNombre), t);
        v->sValores = QString::fromUtf8(sValores);
        v->nTamCamGra = nTam;
        // Taken before the move: v is given up to the registry on the next line, and the callers
        // go on setting properties through this pointer.
        TVariableQue* p = v.get();
        RegistraVariable(std::move(v));
        return p;
    }
    static TTablaitems* Tabla(const char* sNombre)
    {
        TTablaitems* t = NuevaTablaItems();
        t->sNomTabla = QString::fromUtf8(sNombre);
        return t;
    }
    TEntornoApp ent;
    // The decimal cases are written with this comma, as in "0,5_2,5" with the value "1,5".
    TFormatoTemporal formato{QLatin1Char(',')};
};

QStringList Entradas(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}
}   // namespace

TEST(PrevioSimulador, ListaDeInicioYFilasQueQuedan)
{
    TEstudioPrevio t;
    // Read before A is registered. Row 0 is the heading and row 1 the first field, so A stands in
    // row nA + 1, and a start at A leaves nA + 1 rows, heading included.
    const int nA = NumVariables();
    TEstudioPrevio::Campo("A", tvCatNom);
    TEstudioPrevio::Campo("SEMI", tvAlf)->sVarSemiabierta = QStringLiteral("A");
    TEstudioPrevio::Campo("F1", tvCatNom)->nFlujo = 1;
    TEstudioPrevio::Campo("F2", tvCatNom)->nFlujo = 1;
    TEstudioPrevio::Campo("REGLA", tvCatNom)->Metodo = 5;
    TVariableQue* sup = TEstudioPrevio::Campo("SUPER", tvCatNom);
    sup->Metodo = 6;
    sup->nSuper = std::make_unique<TPropsWidget>();
    TEstudioPrevio::Campo("ABIERTA", tvCatNom)->sVarAbiertas = QStringLiteral("OTRA");
    TTablaitems* tab = TEstudioPrevio::Tabla("TAB");
    // Seven fields were added since nA, so this is nA + 7: a start at the table keeps everything
    // up to ABIERTA.
    const int nTab1 = NumVariables();
    TEstudioPrevio::Campo("TAB_1", tvCatNom)->nCuadro = tab->nTablaitems;
    TEstudioPrevio::Campo("TAB_2", tvCatNom)->nCuadro = tab->nTablaitems;
    TEstudioPrevio::Campo("GRUPO", tvCatNom)->ngrupo = 2;
    TTablaitems* son = TEstudioPrevio::Tabla("Sonido x");
    TTablaitems* sub = TEstudioPrevio::Tabla("SUB");
    auto* s = new TSubTablaitems;
    s->sNombre = QStringLiteral("S1");
    sub->ilSubtablas.Add(s);
    const int nSon = NumVariables();
    TEstudioPrevio::Campo("Sonido x_1", tvCatNom)->nCuadro = son->nTablaitems;
    const int nSub = NumVariables();
    TEstudioPrevio::Campo("SUB_S1_1", tvCatNom)->nCuadro = sub->nTablaitems;

    // Built after the fields: the start list is checked before FormShow, so the constructor has to
    // fill it.
    TFormPrevioSimulador d;
    // SEMI hangs on A, F2 is the second field of flow 1, REGLA has a Metodo but no nSuper, and
    // GRUPO belongs to a group: none of them is offered. The fields of a table are replaced by one
    // "Tabla" entry.
    EXPECT_EQ(Entradas(d.ComboVarIni), QStringList({"A", "F1", "SUPER", "ABIERTA", "Tabla TAB", "Tabla Sonido x",
                                                     "Tabla SUB"}));
    d.FormShow();
    EXPECT_EQ(d.gridVariables->RowCount(), NumVariables() + 1);
    EXPECT_EQ(d.gridVariables->Cells(2, 0), QStringLiteral("Valores"));
    EXPECT_EQ(d.gridVariables->Cells(1, 1), QString::fromLatin1(aNombresVariablesSistema[0]));

    // nFilas counts the heading and the rows before the start. ABIERTA has A, SEMI, F1, F2, REGLA
    // and SUPER ahead of it: nA + 6 fields plus the heading, nA + 7. F1 has just A and SEMI ahead,
    // so nA + 3.
    struct {
        const char* sEntrada;
        const char* sTipo;
        int nFilas;
    } const casos[] = {
        {"A", "V", nA + 1},   // the first of the list: the system fields only
        {"ABIERTA", "M", nA + 7},
        {"Tabla TAB", "T", nTab1 + 1},
        // A table named "Sonido …" stays a table.
        {"Tabla Sonido x", "T", nSon + 1},
        {"Tabla SUB", "T", nSub + 1},
        {"F1", "V", nA + 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sEntrada);
        d.SeleccionaInicio(QString::fromUtf8(c.sEntrada));
        d.ComboVarIniChange();
        EXPECT_EQ(d.etipo->text(), QString::fromLatin1(c.sTipo));
        EXPECT_EQ(d.gridVariables->RowCount(), c.nFilas);
    }
    // Rows come back with their names when a later start is chosen.
    EXPECT_EQ(d.gridVariables->Cells(1, nA + 1), QStringLiteral("A"));
}

TEST(PrevioSimulador, ValoresPermitidos)
{
    TEstudioPrevio t;
    TTablaXML* x = NuevaTablaXML();
    x->sNombre = QStringLiteral("prov");
    x->slCampos = QStringList({"cod", "nombre"});
    // Despite the member's name the content is JSON. One code is a string and the other a number,
    // and the cases below expect "28" and "8" to be found alike.
    x->XML = QStringLiteral(R"({"registro":[{"cod":"28","nombre":"Madrid"},{"cod":8,"nombre":"Barcelona"}]})");
    // In sValores "_" joins the ends of an interval and ";" separates alternatives, so "1_5;9"
    // takes 9 though it is beyond 5. In the value of a tvMul ";" separates answers, and each has
    // to pass: "1;3" fits "1_3", "1;4" fails because of the 4. Without sValores even 99 passes.
    // Blanks round a value do not count.
    const struct {
        TTipoVar tipo;
        const char *sValores, *sDato;
        bool fPermitido;
    } casos[] = {
        {tvCatNom, "", "99", true},
        {tvCatNom, "1_5", "3", true},
        {tvCatNom, "1_5", "7", false},
        {tvCatNom, "1_5", " 5 ", true},
        {tvCatNom, "1_5", "&", true},
        {tvCatNom, "1_5", "+", true},
        {tvCatNom, "1_5", "x", false},
        {tvCatNom, "1_5;9", "9", true},
        {tvMul, "1_3", "1;3", true},
        {tvMul, "1_3", "1;4", false},
        {tvMul, "1_3", "1;x", false},
        {tvNumMet, "0,5_2,5", "1,5", true},
        {tvNumMet, "0,5_2,5", "3", false},
        {tvAlf, "\"A\"_\"M\"", "C", true},
        {tvAlf, "\"A\"_\"M\"", "Z", false},
        {tvFec, "01/01/2020_31/12/2020", "15/06/2020", true},
        {tvFec, "01/01/2020_31/12/2020", "15/06/2021", false},
        {tvFec, "01/01/2020_31/12/2020", "99/99/2020", false},
        {tvHor, "08:00_14:00", "09:30", true},
        {tvHor, "08:00_14:00", "15:00", false},
        {tvExpAri, "1_5", "3", false},
        // Table mode: the value must be a record of the auxiliary table.
        {tvCatNom, "prov.cod", "28", true},
        {tvCatNom, "prov.cod", "8", true},
        {tvCatNom, "prov.cod", "29", false},
        {tvMul, "prov.cod", "28;8", true},
        {tvMul, "prov.cod", "28;9", false},
        {tvAlf, "prov.nombre", "Madrid", true},
        // A typed value never becomes part of a lookup text.
        {tvAlf, "prov.nombre", "x\" or \"1\"=\"1", false},
        {tvAlf, "prov.nombre", "Mad'rid", true},
    };
    TFormPrevioSimulador d;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sValores) + " / " + c.sDato);
        // Each pass registers one more field named V. The index is looked up from the pointer, so
        // the repeated name does not matter.
        TVariableQue* v = TEstudioPrevio::Campo("V", c.tipo, c.sValores);
        EXPECT_EQ(d.ValoresPerm(IndiceRegistro(v), QString::fromUtf8(c.sDato)), c.fPermitido);
    }
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    // A table that lacks the field reports it and reads the text as intervals.
    TVariableQue* v = TEstudioPrevio::Campo("W", tvCatNom, "prov.falta");
    EXPECT_FALSE(d.ValoresPerm(IndiceRegistro(v), QStringLiteral("28")));
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_TRUE(t.ent.men.mensajes[0].sTexto.contains(QStringLiteral("falta")));

    QString r;
    d.ValTablaXML(QStringLiteral("TAB_AUX_PROV"), QStringLiteral("cod"), {"cod"}, {"28"}, r);
    EXPECT_TRUE(r.isEmpty());
    // The table name is matched whatever its case, and both pairs, cod 28 and nombre Madrid, agree
    // with the first record.
    d.ValTablaXML(QStringLiteral("PROV"), QStringLiteral("cod"), {"cod", "nombre"}, {"28", "Madrid"}, r);
    EXPECT_FALSE(r.isEmpty());
    // 28 and Barcelona both exist but in different records, so no record meets both conditions. r
    // still holds the Madrid result from the call above, so the call must also empty it.
    d.ValTablaXML(QStringLiteral("prov"), QStringLiteral("cod"), {"cod", "nombre"}, {"28", "Barcelona"}, r);
    EXPECT_TRUE(r.isEmpty());
    d.ValTablaXML(QStringLiteral("prov"), QStringLiteral("id_contacto"), {"ID_Contacto"}, {"0"}, r);
    EXPECT_TRUE(r.isEmpty());
}

TEST(PrevioSimulador, ComprobacionesEnOrdenYPruebaGuardada)
{
    TEstudioPrevio t;
    const int n = NumVariables();
    TEstudioPrevio::Campo("P1", tvCatNom, "1_5", 2);
    TEstudioPrevio::Campo("P2", tvCatNom, "", 2)->GuardaTexExt(gEdicion.nIdiomaEdicion, QStringLiteral("Edad"));
    TEstudioPrevio::Campo("P3", tvCatNom);
    TFormPrevioSimulador d;
    d.FormShow();
    TAdvStringGrid* g = d.gridVariables;
    // Each case mends what stopped the one before, so that the next check comes into play: three
    // digits exceed the width of 2, 7 is outside "1_5", x is not a number, and with 3 and 40 in
    // place just the start is missing.
    struct {
        const char *s1, *s2;
        const char *sTexto, *sTitulo;
    } const casos[] = {
        // The width is looked at before the allowed values.
        {"777", "", "El valor a introducir en P1 supera el campo de grabación.", "Error en tamaños de variable"},
        {"7", "", "El valor introducido no está permitido para la variable P1", "Valor no permitido"},
        {"3", "x", "La entrada de datos es incorrecta para la variable P2", "Configurar simulación"},
        {"3", "40", "Variable de inicio no seleccionada.", "Configurar simulación"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sTexto);
        t.ent.men.mensajes.clear();
        g->SetCells(2, n + 1, QString::fromUtf8(c.s1));
        g->SetCells(2, n + 2, QString::fromUtf8(c.s2));
        d.btnAceptarClick();
        ASSERT_EQ(t.ent.men.mensajes.size(), 1);
        EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QString::fromUtf8(c.sTexto));
        EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QString::fromUtf8(c.sTitulo));
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.sJson.isEmpty());
    }
    const QString sRuta = RutaPruebas(QStringLiteral("PRU"));
    EXPECT_FALSE(QFile::exists(sRuta));

    // Accepted: the record, stored under its description, the same id replaced at the end.
    QDir().mkpath(QFileInfo(sRuta).absolutePath());
    QFile f(sRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"([{"id":"\u00d1u"},{"id":"otra"}])");
    f.close();
    t.ent.men.mensajes.clear();
    d.SeleccionaInicio(QStringLiteral("P3"));
    d.ComboVarIniChange();
    // P1 still holds the 3 of the last case; just P2 changes, from 40 to 4. Both rows stand before
    // the start P3, so both values enter the record.
    g->SetCells(2, n + 2, QStringLiteral("4"));
    d.Edit1->setText(QStringLiteral("Ñu"));
    d.btnAceptarClick();
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The system fields, left blank, do not appear in valores. Ñ is written as an escape, so the
    // text is plain ASCII and toLatin1 loses nothing.
    const QByteArray sEsperado = R"({"id":"\u00d1u","tipo":"V","varinicio":"P3","valores":[{"P1":"3"},{"P2":"4"}]})";
    EXPECT_EQ(d.sJson.toLatin1(), sEsperado);
    EXPECT_EQ(LeerBytes(sRuta), QByteArray(R"([{"id":"otra"},)") + sEsperado + ']');

    // An empty description runs the test unstored; an unreadable file is kept.
    for (const char* sDescripcion : {"", "nueva"}) {
        SCOPED_TRACE(sDescripcion);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[{\"id\":");
        f.close();
        t.ent.men.mensajes.clear();
        // A new dialog, without the values typed earlier: with nothing filled in, the record has
        // no "valores" at all.
        TFormPrevioSimulador d2;
        d2.SeleccionaInicio(QStringLiteral("P1"));
        d2.ComboVarIniChange();
        d2.Edit1->setText(QString::fromLatin1(sDescripcion));
        d2.btnAceptarClick();
        EXPECT_EQ(d2.result(), QDialog::Accepted);
        EXPECT_EQ(d2.sJson, QStringLiteral(R"({"id":")") + QString::fromLatin1(sDescripcion) +
                                QStringLiteral(R"(","tipo":"V","varinicio":"P1"})"));
        EXPECT_EQ(LeerBytes(sRuta), QByteArray("[{\"id\":"));
        // The first char is 0 for "", so no message is expected there; "nueva" asks for storing,
        // and the unreadable file is reported once, though the dialog is still accepted.
        EXPECT_EQ(t.ent.men.mensajes.size(), *sDescripcion ? 1 : 0);
    }
}

TEST(PrevioSimulador, EditorDeCeldaYMovimientos)
{
    TEstudioPrevio t;
    const int n = NumVariables();
    TEstudioPrevio::Campo("P1", tvCatNom);
    TEstudioPrevio::Campo("P2", tvCatNom);
    TFormPrevioSimulador d;
    d.gridVariables->SetFixedCols(2);
    d.show();
    // The editor's isVisible() can be true only while its window is shown, so the dialog must be
    // up before a cell is opened.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    TAdvStringGrid* g = d.gridVariables;
    g->SetCelda(2, n + 1);
    d.gridVariablesDblClick();
    ASSERT_TRUE(d.Edit->isVisible());
    d.Edit->setText(QStringLiteral("1"));
    QTest::keyClick(d.Edit, Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, n + 1), QStringLiteral("1"));
    // Past the last column: the value column of the next row.
    EXPECT_EQ(g->Row(), n + 2);
    EXPECT_EQ(g->Col(), 2);
    ASSERT_TRUE(d.Edit->isVisible());
    d.Edit->setText(QStringLiteral("2"));
    // With the cursor at the start of the text, Left leaves the cell instead of moving inside it.
    d.Edit->setCursorPosition(0);
    QTest::keyClick(d.Edit, Qt::Key_Left);
    EXPECT_EQ(g->Cells(2, n + 2), QStringLiteral("2"));
    // Towards the fixed columns: the value column of the row above.
    EXPECT_EQ(g->Row(), n + 1);
    EXPECT_EQ(g->Col(), 2);
    QTest::keyClick(d.Edit, Qt::Key_Down);
    EXPECT_EQ(g->Row(), n + 2);
    QTest::keyClick(d.Edit, Qt::Key_Down);   // the last row stays
    EXPECT_EQ(g->Row(), n + 2);
    // Esc leaves the editor and keeps what was typed.
    d.Edit->setText(QStringLiteral("5"));
    QTest::keyClick(d.Edit, Qt::Key_Escape);
    EXPECT_FALSE(d.Edit->isVisible());
    EXPECT_EQ(g->Cells(2, n + 2), QStringLiteral("5"));
    EXPECT_EQ(d.tecla, 0);
    d.hide();
}

TEST(PrevioSimulador, Busqueda)
{
    TEstudioPrevio t;
    CreaRegistros();
    const int n = NumVariables();
    TEstudioPrevio::Campo("EDAD", tvCatNom)->GuardaTexExt(gEdicion.nIdiomaEdicion, QStringLiteral("Su edad"));
    TEstudioPrevio::Campo("SEXO", tvCatNom);
    TEstudioPrevio::Campo("EDADPADRE", tvCatNom);
    TFormPrevioSimulador d;
    // Row n + 2 is SEXO. Its value is searched for later with "DAT", which none of the three names
    // contains.
    d.gridVariables->SetCells(2, n + 2, QStringLiteral("dato"));
    QTest::keyClicks(d.eiravariable, QStringLiteral("edad"));
    EXPECT_EQ(d.eiravariable->text(), QStringLiteral("EDAD"));
    EXPECT_EQ(d.gridVariables->Row(), n + 1);
    d.btnAbajoClick();
    // SEXO is passed over: the search goes on from the current row to the next one containing
    // EDAD, which is EDADPADRE.
    EXPECT_EQ(d.gridVariables->Row(), n + 3);
    d.btnAbajoClick();   // no match below: the row stays
    EXPECT_EQ(d.gridVariables->Row(), n + 3);
    d.btnArribaClick();
    EXPECT_EQ(d.gridVariables->Row(), n + 1);
    d.eiravariable->setText(QStringLiteral("DAT"));
    d.eiravariableChange();
    EXPECT_EQ(d.gridVariables->Row(), n + 2);
    // Text set from code, in lower case: the box turns it upper and searches.
    d.eiravariable->setText(QStringLiteral("edadp"));
    EXPECT_EQ(d.eiravariable->text(), QStringLiteral("EDADP"));
    EXPECT_EQ(d.gridVariables->Row(), n + 3);
}

TEST(PrevioSimulador, TextosYSalidas)
{
    TEstudioPrevio t;
    TFormPrevioSimulador d;
    d.show();
    // Lets the pending events run, so that the layout is settled before the texts are measured.
    QTest::qWait(10);
    const QStringList fallos = TextosQueNoCaben(&d);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + QStringLiteral("/previosimulador.png"));
    d.hide();
    const QStringList salidas = SalidasQueFallan(&d);
    EXPECT_TRUE(salidas.isEmpty()) << salidas.join(QLatin1Char('\n')).toStdString();
}

// A table imported from a sheet's cells is found by the simulator's lookup.
TEST(PrevioSimulador, TablaImportadaEncuentraSuRegistro)
{
    TEstudioPrevio t;
    TCeldasGrid g(3, 3);
    g.SetCell(1, 0, QStringLiteral("Codigo"));
    g.SetCell(2, 0, QString::fromUtf8("Nombre Común"));
    g.SetCell(1, 1, QStringLiteral("08"));
    g.SetCell(2, 1, QStringLiteral("Barcelona"));
    g.SetCell(1, 2, QStringLiteral("17"));
    g.SetCell(2, 2, QString::fromUtf8("Girona €"));
    TTablaXML* x = NuevaTablaXML();
    x->sNombre = QStringLiteral("provincias");
    // Turns the headings into field names: "Nombre Común" is looked up below as nombre_com_n, the
    // space and the ú each replaced by an underscore. It must come before DocumentoTabla, which
    // takes these names.
    ASSERT_TRUE(NombresCamposRejilla(g, x->slCampos));
    x->XML = DocumentoTabla(g, x->slCampos);
    TFormPrevioSimulador d;
    QString r;
    d.ValTablaXML(QStringLiteral("PROVINCIAS"), QStringLiteral("nombre_com_n"), {"codigo"}, {"17"}, r);
    // The backslash is doubled: the result carries the euro sign as the six characters of a JSON
    // escape, not as the sign itself.
    EXPECT_TRUE(r.contains(QStringLiteral("Girona \\u20ac"))) << r.toStdString();
    // No row has code 25, and the call has to empty r, which still holds the Girona result.
    d.ValTablaXML(QStringLiteral("provincias"), QStringLiteral("nombre_com_n"), {"codigo"}, {"25"}, r);
    EXPECT_TRUE(r.isEmpty());
}
