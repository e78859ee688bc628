// The item tables of a legacy question element on the inline and macro roads.
#include "EntornoLegado.h"
#include "common/Log.h"
#include "common/Misc.h"
#include "editing/FlujosModulos.h"
#include "legacy/CargaXML.h"
#include "legacy/TablasItemsXML.h"
#include "model/GlobalesArchivo.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

namespace {

// Pastes the text in unescaped, so markup inside it becomes part of the XML. The quotes of
// src="..." are harmless as element content.
QByteArray Tr1(const QByteArray& sTexto, int nIdioma = 1)
{
    return "<x i=\"" + QByteArray::number(nIdioma) + "\"><traduccion>" + sTexto + "</traduccion></x>";
}

// Every font entry of the fixtures reuses this one block, so the tests can check that equal fonts
// end up in a single style.
const QByteArray sFuente =
    "<bold>1</bold><italic>0</italic><underline>1</underline><strikeout>0</strikeout><fontname>Verdana</fontname>"
    "<fontsize>11</fontsize><fontcolor>255</fontcolor>";

// Rows: the second without "fijo", the third without "condicion" but with a
// right-hand text in two languages.
const QByteArray sFilas =
    "<textosti>"
    "<f><fijo>1</fijo><condicion></condicion><texto>" + Tr1("src=\"estudios/PRU/a.png\" uno") + Tr1("one", 2) +
    "</texto></f>"
    "<f><condicion></condicion><texto>" + Tr1("dos") + "</texto></f>"
    "<f><fijo>2</fijo><texto>" + Tr1("tres") + Tr1("three", 2) + "</texto><textoderecha>" + Tr1("dcha") +
    Tr1("right", 2) + "</textoderecha></f>"
    "</textosti>";

// Extra elements go first, and each code gets a name in both languages and a size of 4 by 5. With
// no file name the fichero element is still there but empty, which gives an empty image entry.
QByteArray Codigo(const QByteArray& sExtra, const QByteArray& sFichero = QByteArray(), const QByteArray& sTexto = "cod")
{
    return "<c>" + sExtra + "<nomcod>" + Tr1(sTexto) + Tr1("code", 2) + "</nomcod><imatamx>4</imatamx>"
           "<imatamy>5</imatamy><fichero>" + sFichero + "</fichero></c>";
}

// Single-block form: name, type and codes of the only block lie directly in the table element,
// with no subtablas list. The three codes differ on purpose: one with its own value 7, one without
// condicion, one fixed and exclusive with an image. Since sExtra goes in last, a case can add
// elements such as reparto.
QByteArray TablaUnBloque(const QByteArray& sNombre, int nTipoTabla, const QByteArray& sExtra = QByteArray())
{
    // The first reference leaves its parenthesis open in language 1 and is well formed in language
    // 2, so one entry covers both outcomes of the reference check.
    return "<t><texto>" + Tr1("Pregunta src=\"estudios/PRU/p.png\"") + "</texto>"
           "<ref_tip><r><condicion>c</condicion><referencia>" + Tr1("VAR(P1") + Tr1("TEXTO(\"x\")", 2) +
           "</referencia></r></ref_tip>" + sFilas +
           "<nomvar>" + sNombre + "</nomvar><tipovar>1</tipovar><necesaria>1</necesaria><color>16777216</color>"
           "<porcentaje>40</porcentaje><tipotabla>" + QByteArray::number(nTipoTabla) + "</tipotabla>"
           "<codigosti>" + Codigo("<valor>7</valor><condicion></condicion>") + Codigo("") +
           Codigo("<fijo>1</fijo><excluyente>1</excluyente><condicion></condicion>", "logo.png") + "</codigosti>"
           "<fuentes><f k=\"tip\">" + sFuente + "</f><f k=\"pie\">" + sFuente + "</f><f k=\"TIP\">" + sFuente +
           "</f><f k=\"tit\">" + sFuente + "</f></fuentes>" + sExtra + "</t>";
}

// Gives each test a study with code PRU and a second language, plus a question to hang tables on.
// Tests register row fields first where the inline road needs them, then read with Lee and look at
// the result through Tabla.
class TablasItems : public EntornoLegado {
protected:
    void SetUp() override
    {
        EntornoLegado::SetUp();
        // Matches the folder in the src="estudios/PRU/..." texts of the fixtures, which the inline
        // road is expected to cut down to the bare file name.
        Est().sCodigo = QStringLiteral("PRU");
        PonCarpetaEstudio(Carpeta());
        QDir().mkpath(Carpeta());
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = 2;
        Est().ListIdiomas.Add(std::move(i));
        q = std::make_unique<TPregunta>(QStringLiteral("q"), 1);
    }
    // Reads "tabitems" of a question element holding the tables.
    QStringList Lee(const QByteArray& sTablas, TViaXML via)
    {
        // Each document stays in docs after the call, because pugi nodes are only handles into
        // their document and some tests go on using the elements later.
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        TErrorXML err;
        // EXPECT and not ASSERT, since the fatal form returns without a value and does not compile
        // in a function that returns a list.
        EXPECT_TRUE(CargaDocumentoXMLBytes("<q><tabitems>" + sTablas + "</tabitems></q>", *docs.back(), err))
            << err.sMotivo.toStdString();
        return LeerTablasItemsXML(docs.back()->document_element(), q.get(), via);
    }
    // A registered row field with a filter, a jump and controls.
    TVariableQue& Campo(const QString& sNombre)
    {
        // The registry takes over the variable, and the reference comes from looking up its
        // handle. Callers add filters, jumps and controls with Logica and Control.
        TVariableQue& v = *DameVariable(RegistraVariable(std::make_unique<TVariableQue>(sNombre, tvNumMet)));
        // The value range ends in the last character of the name, P5_1 giving "1-1" and P5_3
        // "1-3", so a range copied into a table tells which field it came from.
        v.sValores = QStringLiteral("1-") + sNombre.right(1);
        return v;
    }
    // The message is stored for language 1 as given and for language 2 with "-en" added, so a copy
    // that loses a language shows up.
    static void Control(TVariableQue& v, const QString& sCondicion, bool fSistema, const QString& sMensaje)
    {
        v.Controles.Add(std::make_unique<TControlQue>());
        TControlQue& c = *v.Controles.Last();
        c.sCondicion = sCondicion;
        c.Accion = 1;
        c.fSistema = fSistema;
        c.GuardaControl(1, sMensaje);
        c.GuardaControl(2, sMensaje + QStringLiteral("-en"));
    }
    // The tag goes into the target names and the description, so a filter or jump found in a table
    // reveals the field it was copied from.
    static void Logica(TVariableQue& v, const char* sQue)
    {
        auto f = std::make_unique<TFiltroQue>();
        f->sNomVar = QStringLiteral("DEST_") + QLatin1String(sQue);
        f->sCondicion = QStringLiteral("1=1");
        f->sDescrip = QStringLiteral("filtro ") + QLatin1String(sQue);
        v.Filtros.Add(std::move(f));
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = QStringLiteral("SALTO_") + QLatin1String(sQue);
        s->sCondicion = QStringLiteral("1=1");
        v.Saltos.Add(std::move(s));
    }
    // Position in the study's list, counted from 0. Several reads in one test add to the same
    // list, so the index follows the order of all tables read.
    TTablaitems& Tabla(int i) { return *Est().ListTablasItems[i]; }
    std::unique_ptr<TPregunta> q;
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

// Reads the same single-block table twice, so that numbering and style sharing can be checked as
// well as the content of one table.
TEST_F(TablasItems, UnBloqueEnLaPagina)
{
    // With three rows the fields are P5_1 to P5_3. The middle one carries logic too, so a count of
    // one filter and one jump later shows that the fields are not added together.
    for (const char* s : {"P5_1", "P5_2"}) Logica(Campo(QLatin1String(s)), "primero");
    TVariableQue& l = Campo(QStringLiteral("P5_3"));
    Logica(l, "ultimo");
    // The three controls would set 90, nothing and 100 in that order. The result of 100 shows that
    // a later match replaces an earlier one and that one without "<>" does not clear it.
    Control(l, QStringLiteral("XSUMA(P5_1;P5_2;P5_3) <> 90"), true, QStringLiteral("m1"));
    Control(l, QStringLiteral("XSUMA(P5_1;P5_2)"), false, QStringLiteral("m2"));   // no "<>": sets nothing
    Control(l, QStringLiteral("XSUMA(P5_1;P5_2;P5_3) <> 100"), false, QStringLiteral("m3"));
    // Taken before reading, so the style checks below hold whatever number of styles the
    // environment starts with.
    const int nEstilos = Est().ListEstilos.Count();
    // The inline road returns no field names and keeps the table name, so both tables may be
    // called P5 although the fields P5_1 to P5_3 exist.
    EXPECT_TRUE(Lee(TablaUnBloque("P5", 2) + TablaUnBloque("P5", 2), TViaXML::Pagina).isEmpty());

    ASSERT_EQ(Est().ListTablasItems.Count(), 2);
    // Table numbers start at 1 while list positions start at 0.
    EXPECT_EQ(Tabla(0).nTablaitems, 1);
    EXPECT_EQ(Tabla(1).nTablaitems, 2);
    EXPECT_EQ(q->nTitems, 2);
    EXPECT_EQ(q->Bloque, 1);
    const TTablaitems& t = Tabla(0);
    EXPECT_EQ(t.PreLongY, 100);
    EXPECT_FALSE(t.fBorde);
    EXPECT_EQ(t.RetornaTextoPreg(1), QStringLiteral("Pregunta src=\"p.png\""));
    ASSERT_EQ(t.ilReferTip.Count(), 1);
    EXPECT_EQ(t.ilReferTip[0]->Condicion, QStringLiteral("c"));
    // The text that fails the check is not rejected but wrapped: "TEXTO(" + "VAR(P1" + ")" gives
    // this result. Language 2 passes and stays as written.
    EXPECT_EQ(t.ilReferTip[0]->RetornaRefer(1), QStringLiteral("TEXTO(VAR(P1)"));   // fails the check
    EXPECT_EQ(t.ilReferTip[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"x\")"));

    // Rows: the right-hand flag of the third row holds for all; the row
    // without condition is added without its right-hand text.
    ASSERT_EQ(t.CuentaTextos(), 3);
    EXPECT_EQ(t.ilTextos[0]->RetornaTextoTI(1), QStringLiteral("src=\"a.png\" uno"));
    EXPECT_EQ(t.ilTextos[0]->RetornaTextoTI(2), QStringLiteral("one"));
    EXPECT_EQ(t.ilTextos[0]->nFijo, 1);
    EXPECT_EQ(t.ilTextos[1]->nFijo, 0);
    // The row has no right-hand element, yet it gets one entry with empty text, because one row
    // with a right-hand text is enough to give all rows that column.
    EXPECT_EQ(t.ilTextos[1]->ilTxtTextosDcha.Count(), 1);
    EXPECT_EQ(t.ilTextos[1]->RetornaDerechaTI(1), QString());
    EXPECT_EQ(t.ilTextos[2]->nFijo, 2);
    EXPECT_EQ(t.ilTextos[2]->RetornaTextoTI(2), QStringLiteral("three"));
    // Only the first language loses its right-hand text "dcha" when condicion is missing; the text
    // of language 2 is still stored, as the next check shows.
    EXPECT_EQ(t.ilTextos[2]->RetornaDerechaTI(1), QString());
    EXPECT_EQ(t.ilTextos[2]->RetornaDerechaTI(2), QStringLiteral("right"));
    EXPECT_FALSE(t.ilTextos[2]->fVariable);

    // Settings, codes and the special codes of a distribution.
    EXPECT_EQ(t.sNomTabla, QStringLiteral("P5"));
    EXPECT_EQ(t.Color, 16777216);   // stored unchanged
    EXPECT_EQ(t.Porcent, 40);
    ASSERT_EQ(t.ilSubtablas.Count(), 1);
    const TSubTablaitems& s = *t.ilSubtablas[0];
    EXPECT_EQ(s.Tipo, TTipoVar(1));
    EXPECT_TRUE(s.fImprescindible);
    // The fixture has no espacio, ns or nc element, so this value and the two codes below are
    // filled in by the reader. For table type 0 sNS stays empty, as ValoresDerivados checks.
    EXPECT_EQ(s.nespacio, 100);
    EXPECT_EQ(s.sNS, QStringLiteral("9999"));
    EXPECT_EQ(s.sNC, QStringLiteral("9998"));
    // The caption follows the table type, here 2, and is stored under the editing language. Type 1
    // gives "Valoración", type 3 "Ranking" and type 0 none.
    EXPECT_EQ(s.RetornaTexto2(gEdicion.nIdiomaEdicion), QStringLiteral("Reparto"));
    ASSERT_EQ(s.Codigos.Count(), 3);
    const QStringList slValores{s.Codigos[0]->DefCod, s.Codigos[1]->DefCod, s.Codigos[2]->DefCod};
    // The first code brings its own value 7. The others have none and take their position counted
    // from 1, hence 2 and 3.
    EXPECT_EQ(slValores, QStringList({"7", "2", "3"}));
    EXPECT_EQ(s.Codigos[1]->RetornaCodigoTI(2), QStringLiteral("code"));   // second attempt, further language
    EXPECT_EQ(s.Codigos[2]->nFijo, 1);
    EXPECT_EQ(s.Codigos[2]->nExcluyente, 1);
    // The list runs parallel to the codes: a code without a file keeps an empty entry, so the same
    // index serves both lists.
    EXPECT_EQ(s.Imagenes, QStringList({QString(), QString(), Carpeta() + QStringLiteral("logo.png")}));
    EXPECT_EQ(s.tamx[2], 4);
    EXPECT_EQ(s.tamy[0], 5);

    // Logic from the row fields: filters of the first, jumps and controls of the last.
    ASSERT_EQ(t.Filtros.Count(), 1);
    EXPECT_EQ(t.Filtros[0]->sNomVar, QStringLiteral("DEST_primero"));
    EXPECT_EQ(t.Filtros[0]->sDescrip, QStringLiteral("filtro primero"));
    ASSERT_EQ(t.Saltos.Count(), 1);
    EXPECT_EQ(t.Saltos[0]->sNomVar, QStringLiteral("SALTO_ultimo"));
    ASSERT_EQ(t.Controles.Count(), 3);   // a system control too on this road
    EXPECT_EQ(t.Controles[2]->RetornaControl(1), QStringLiteral("m3"));
    EXPECT_EQ(t.Controles[2]->RetornaControl(2), QStringLiteral("m3-en"));
    // The text after "<>" is kept as it stands, with its leading space, so comparing with "100"
    // would fail.
    EXPECT_EQ(s.sReparto, QStringLiteral(" 100"));   // the later XSUMA control

    // Fonts: "tip" and "tit" share one new numbered style; "pie" and "TIP" are skipped.
    EXPECT_EQ(Est().ListEstilos.Count(), nEstilos + 1);
    const TEstilo& e = *Est().ListEstilos.Last();
    EXPECT_EQ(e.ID, nEstilos + 1);
    EXPECT_EQ(e.Nombre, QStringLiteral("Estilo ") + QString::number(nEstilos + 1));
    // The inline road passes the font name through this function, while the macro road keeps it as
    // read.
    EXPECT_EQ(e.Name, RetornaFamiliaFuente(QStringLiteral("Verdana")));
    EXPECT_TRUE(e.bNegrita && e.bsub && !e.bCursiva);
    EXPECT_EQ(t.nEstiloPre, e.ID);
    EXPECT_EQ(t.nEstiloText, e.ID);
    // The second table finds the style made for the first one and adds none, which is why the
    // count above grew by only one for two tables.
    EXPECT_EQ(Tabla(1).nEstiloPre, e.ID);
}

// Covers the form with a subtablas list, where each block brings its own settings and the table
// its own jumps, filters and controls. No row field is registered, so the read must succeed
// without looking one up.
TEST_F(TablasItems, FormaDeListaEnLaPagina)
{
    // The second heading has no language attribute and fails on purpose. The control text, codes
    // and references after it show that reading goes on. Block b is made from this text by
    // replacement, with another name, type 3 and no range.
    const QByteArray sBloque =
        "<b><nomvar>a</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><tipotabla>1</tipotabla>"
        "<ordencods>2</ordencods><ns>98</ns><nc>99</nc><valintro>&amp;</valintro><espacio>30</espacio>"
        "<rango>1-5</rango><texto_subtabla>" + Tr1("cab") + "<x><traduccion>sin idioma</traduccion></x>"
        "</texto_subtabla><texto_control>" + Tr1("ctl") + "</texto_control>"
        "<codigosti>" + Codigo("<condicion></condicion>", "", "src=\"estudios/PRU/c.png\"") +
        "</codigosti><ref_tic><r><condicion></condicion><referencia>" + Tr1("VAR(P1)") + "</referencia></r></ref_tic>"
        "</b>";
    const QByteArray sTabla =
        "<t>" + sFilas + "<nomtabla>t7</nomtabla><color>3</color><porcentaje>50</porcentaje>"
        "<porcentajederecha>x</porcentajederecha><orden>1</orden>"
        "<saltos><s><nomvarsal></nomvarsal><sistema>1</sistema><condicion>A=1</condicion><descripcion>d</descripcion>"
        "</s></saltos><filtros><s><nomvarsal>P2</nomvarsal><sistema>0</sistema><condicion>B</condicion>"
        "<descripcion></descripcion></s></filtros>"
        "<controles><c><accion>2</accion><sistema>1</sistema><condicion>RANKING(1_3))</condicion><mensaje>" +
        Tr1("m") + "</mensaje></c></controles>"
        "<subtablas>" + sBloque + QByteArray(sBloque).replace("<nomvar>a</nomvar>", "<nomvar>b</nomvar>")
                                      .replace("<tipotabla>1</tipotabla>", "<tipotabla>3</tipotabla>")
                                      .replace("<rango>1-5</rango>", "") +
        "</subtablas></t>";
    Lee(sTabla, TViaXML::Pagina);
    const TTablaitems& t = Tabla(0);
    EXPECT_EQ(t.sNomTabla, QStringLiteral("t7"));
    EXPECT_EQ(t.PorcentDerecha, TTablaitems().PorcentDerecha);   // tolerant: the constructor's
    EXPECT_EQ(t.nOrden, 1);
    ASSERT_EQ(t.Saltos.Count(), 1);
    // An empty target name in the file is turned into this marker.
    EXPECT_EQ(t.Saltos[0]->sNomVar, QStringLiteral("@FINALIZAR@"));
    EXPECT_TRUE(t.Saltos[0]->fSistema);
    EXPECT_EQ(t.Filtros[0]->sCondicion, QStringLiteral("B"));
    ASSERT_EQ(t.Controles.Count(), 1);
    // The file says sistema 1 here. The jump above does take its flag from the file, so only the
    // control ignores it.
    EXPECT_FALSE(t.Controles[0]->fSistema);   // not read for a table
    EXPECT_EQ(t.Controles[0]->Accion, 2);
    ASSERT_EQ(t.ilSubtablas.Count(), 2);
    const TSubTablaitems& a = *t.ilSubtablas[0];
    EXPECT_EQ(a.sNS, QStringLiteral("98"));
    EXPECT_EQ(a.sNC, QStringLiteral("99"));
    EXPECT_EQ(a.nespacio, 30);
    EXPECT_EQ(a.nOrdenCods, 2);
    EXPECT_EQ(a.sRango, QStringLiteral("1-5"));
    EXPECT_EQ(a.RetornaDescrip(1), QStringLiteral("cab"));   // the failing second heading stops only its step
    EXPECT_EQ(a.ilDescrip.Count(), 1);
    EXPECT_EQ(a.RetornaTextoControl(1), QStringLiteral("ctl"));
    EXPECT_EQ(a.RetornaTexto2(gEdicion.nIdiomaEdicion), QStringLiteral("Valoración"));
    EXPECT_EQ(a.Codigos[0]->RetornaCodigoTI(1), QStringLiteral("src=\"c.png\""));
    EXPECT_EQ(a.ilReferTic.Count(), 1);
    const TSubTablaitems& b = *t.ilSubtablas[1];
    EXPECT_EQ(b.sNombre, QStringLiteral("b"));
    EXPECT_EQ(b.RetornaTexto2(gEdicion.nIdiomaEdicion), QStringLiteral("Ranking"));
    EXPECT_TRUE(b.sMaximo.isEmpty());   // the list form takes nothing from the controls inline
    // Nothing was registered by the test or by the read. The single-block form would throw in this
    // state, because its rows need their fields.
    EXPECT_EQ(NumVariables(), 0);
}

// Follows the macro road in its two steps: the read gives the table its name and returns the names
// of the row fields, and once those fields exist CopiarLogicaCamposTabla brings over their logic.
TEST_F(TablasItems, CaminoDeMacro)
{
    // Two rows in block A need P7_A_1 and P7_A_2. One taken name is enough to reject P7 for the
    // whole table.
    Campo(QStringLiteral("P7_A_2"));   // taken: the table becomes P7_1
    const QByteArray sImg = "<condicion></condicion><fichimg>" + QByteArray("img").toBase64() + "</fichimg>";
    // The four file names try a plain image, a path out of the study folder and two study files,
    // one with its extension in capitals.
    const QByteArray sBloque =
        "<b><nomvar>a</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><tipotabla>3</tipotabla>"
        "<ordencods>0</ordencods><ns>98</ns><nc>99</nc><valintro></valintro><espacio>30</espacio>"
        "<codigosti>" + Codigo(sImg, "c.png") + Codigo(sImg, "../fuera.png") + Codigo(sImg, "PRU.krx") +
        Codigo(sImg, "pru.KRM") + "</codigosti></b>";
    QByteArray sFilasMacro =
        "<textosti><f><condicion></condicion><texto>" + Tr1("src=\"estudios/PRU/a.png\"") + "</texto></f>"
        "<f><condicion></condicion><texto>" + Tr1("dos") + "</texto><textoderecha><x i=\"1\"><traduccion>d"
        "</traduccion><varab>1</varab></x></textoderecha></f></textosti>";
    // Block b has its code list renamed to x, so only block a has codes and image files to write.
    // The empty jump lacks every element a jump needs, which does no harm as long as the table's
    // own logic is skipped.
    const QByteArray sTabla =
        "<t>" + sFilasMacro + "<ref_tit><r><condicion></condicion><referencia>" + Tr1("VAR(P1") +
        "</referencia></r></ref_tit><nomtabla>p7</nomtabla><color>3</color><porcentaje>50</porcentaje>"
        "<orden>1</orden><saltos><s></s></saltos><subtablas>" + sBloque +
        QByteArray(sBloque).replace("<nomvar>a</nomvar>", "<nomvar>b</nomvar>").replace("<codigosti>", "<x>")
            .replace("</codigosti>", "</x>") +
        "</subtablas><fuentes><f k=\"tiv\">" + sFuente + "</f></fuentes></t>";
    const QStringList sl = Lee(sTabla, TViaXML::Macro);
    TTablaitems& t = Tabla(0);
    EXPECT_EQ(t.sNomTabla, QStringLiteral("P7_1"));
    // Block by block, then row by row, with the table and block names turned to capitals: p7 and a
    // become P7_1_A_1.
    EXPECT_EQ(sl, QStringList({"P7_1_A_1", "P7_1_A_2", "P7_1_B_1", "P7_1_B_2"}));
    EXPECT_EQ(t.ilSubtablas[1]->sNombre, QStringLiteral("B"));
    EXPECT_EQ(t.PreLongY, TTablaitems().PreLongY);   // the constructor's boxes
    // The folder stays in the text on this road, while the inline road removes it.
    EXPECT_EQ(t.ilTextos[0]->RetornaTextoTI(1), QStringLiteral("src=\"estudios/PRU/a.png\""));
    EXPECT_TRUE(t.ilTextos[1]->fVariable);
    EXPECT_TRUE(t.Saltos.IsEmpty());   // the table's own logic is not read
    ASSERT_EQ(t.ilReferTit[0]->ilRefer.Count(), 1);
    // References are kept per language and unchecked here, so the open parenthesis survives
    // without the TEXTO wrapping of the inline road.
    EXPECT_EQ(t.ilReferTit[0]->ilRefer[0]->Referencia, QStringLiteral("VAR(P1"));
    EXPECT_TRUE(t.ilReferTit[0]->Referencia.isEmpty());
    EXPECT_EQ(Est().ListEstilos.Last()->Name, QStringLiteral("Verdana"));   // as read
    // Code images: a plain name is written inside the study folder; another
    // folder or a study file keeps only its name.
    const TSubTablaitems& a = *t.ilSubtablas[0];
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("c.png")), QByteArray("img"));
    // The relative name would have landed one level up, in the folder that holds the studies.
    EXPECT_FALSE(QFile::exists(gComun.sCarpetaEstudios + QStringLiteral("fuera.png")));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("PRU.krx")));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("pru.KRM")));
    // The entry is a plain join of folder and name, so the ".." stays in it even though no file
    // was written.
    EXPECT_EQ(a.Imagenes[1], Carpeta() + QStringLiteral("../fuera.png"));

    // After the question's fields: system controls are skipped, each block's
    // ranking maximum comes from the controls.
    for (const char* s : {"P7_1_A_1", "P7_1_A_2"}) Campo(QLatin1String(s));
    // P7_1_B_1 is left out on purpose: the copy needs the first field of the table and the last
    // field of each block, but not this one.
    TVariableQue& l = Campo(QStringLiteral("P7_1_B_2"));
    // Were this control not skipped, it would add a second control to the table, and the count
    // below would fail.
    Control(l, QStringLiteral("RANKING(P7_1;P7_2) <> 2"), true, QStringLiteral("sis"));
    Control(l, QStringLiteral("RANKING(1_3))"), false, QStringLiteral("r"));
    // Goes from the question element to tabitems and on to the first table, the element that
    // Tabla(0) was read from.
    CopiarLogicaCamposTabla(t, docs.back()->document_element().first_child().first_child(), TViaXML::Macro);
    ASSERT_EQ(t.Controles.Count(), 1);
    EXPECT_EQ(t.Controles[0]->RetornaControl(2), QStringLiteral("r-en"));
    // The control hangs on the last field of block B, yet block A gets its maximum too: the
    // controls are copied to the table first and serve every block of type 3.
    EXPECT_EQ(t.ilSubtablas[0]->sMaximo, QStringLiteral("3"));
    EXPECT_EQ(t.ilSubtablas[1]->sMaximo, QStringLiteral("3"));
}

// Code images of a macro block are MIME Base64: the line breaks of a long
// text are skipped; a text that is no Base64 writes nothing.
TEST_F(TablasItems, ImagenesDeCodigoEnBase64Mime)
{
    QByteArray sBytes;
    // Includes a zero byte and values above 127, so a decoder that treats the content as text or
    // stops at zero would be noticed.
    for (int i = 0; i < 200; ++i) sBytes.append(char(i));
    QByteArray sMime = sBytes.toBase64();
    // Breaks after every 76 characters; the step is 78 because each inserted break adds two. 200
    // bytes give 268 characters, so breaks go in at 76, 154 and 232 and leave lines of 76, 76, 76
    // and 40.
    for (qsizetype k = 76; k < sMime.size(); k += 78) sMime.insert(k, "\r\n");
    // The table has no rows, so no field names are needed and only the codes matter.
    const QByteArray sTabla =
        "<t><nomtabla>t</nomtabla><color>0</color><porcentaje>1</porcentaje><orden>0</orden><subtablas><b>"
        "<nomvar>a</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><tipotabla>0</tipotabla>"
        "<ordencods>0</ordencods><ns></ns><nc></nc><valintro></valintro><espacio>1</espacio><codigosti>" +
        Codigo("<condicion></condicion><fichimg>\n" + sMime + "\n</fichimg>", "a.png") +
        Codigo("<condicion></condicion><fichimg>aW1n*</fichimg>", "b.png") + "</codigosti></b></subtablas></t>";
    Lee(sTabla, TViaXML::Macro);
    ASSERT_TRUE(QFile::exists(Carpeta() + QStringLiteral("a.png")));
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("a.png")), sBytes);
    // The first four characters alone would decode to "img". The trailing asterisk makes the whole
    // text invalid, and no partial file is left.
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("b.png")));
    // The code still refers to its image by name when nothing could be written.
    EXPECT_EQ(Tabla(0).ilSubtablas[0]->Imagenes[1], Carpeta() + QStringLiteral("b.png"));
}

// Macro road: each block in turn takes its last row's field and then its
// derived values, so a missing field of a later block stops the reading
// after the earlier blocks got theirs.
TEST_F(TablasItems, DerivadosBloqueABloqueEnLaMacro)
{
    Campo(QStringLiteral("T_A_1"));
    // T_C_1 is the last field of the table, so its control is copied before the blocks are
    // visited. That is how block A can get 10 from a control on block C.
    Control(Campo(QStringLiteral("T_C_1")), QStringLiteral("XSUMA(T_A_1;T_C_1) <> 10"), false, QStringLiteral("m"));
    Est().ListTablasItems.Add(std::make_unique<TTablaitems>());
    TTablaitems& t = *Est().ListTablasItems.Last();
    t.nTablaitems = Est().ListTablasItems.Count();
    t.sNomTabla = QStringLiteral("T");
    for (const char* b : {"A", "B", "C"}) {
        t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        t.ilSubtablas.Last()->sNombre = QLatin1String(b);
    }
    // Only type 2 takes a share from an XSUMA control; the other two blocks keep their default
    // type.
    t.ilSubtablas[0]->Tipotabla = 2;
    NuevoTextoTI(&t, QStringLiteral("f"), QString(), QString(), 1, 0, false, 0, false);
    pugi::xml_document d;
    d.load_string("<t/>");
    // Block A finds T_A_1 and gets its share, then block B looks for T_B_1 and throws, so block C
    // is not reached.
    EXPECT_THROW(CopiarLogicaCamposTabla(t, d.document_element(), TViaXML::Macro), ECargaXML);   // no T_B_1
    EXPECT_EQ(t.ilSubtablas[0]->sReparto, QStringLiteral(" 10"));
}

// The derived values of a single-block table from its first row field and
// from the controls copied from its last.
TEST_F(TablasItems, ValoresDerivados)
{
    // Each case gives a table type, the control on the last field and the three values expected.
    // For type 1 the range is "1-1" from P5_1, not the "1-3" of P5_3, which shows that it comes
    // from the first field.
    struct Caso {
        int nTipo;
        const char* sControl;
        QByteArray sExtra;
        const char* sRango, *sReparto, *sMaximo;
    } casos[] = {
        {1, "1=1", "", "1-1", "", ""},
        {2, "XSUMA(A;B) <> 100", "<reparto>50</reparto>", "", "50", ""},   // the element wins
        {2, "XSUMA(A;B)", "", "", "", ""},
        {3, "RANKING(P7_1;P7_2) <> 2", "", "", "", " 2"},
        {3, "RANKING(1_3))", "", "", "", "3"},
        {3, "RANKING(P7_1)", "", "", "", ""},
        {0, "XSUMA(A;B) <> 100", "", "", "", ""},
    };
    for (const Caso& c : casos) {
        // The same field names are registered again in each round, so the registry is emptied
        // first.
        LiberaRegistros();
        Campo(QStringLiteral("P5_1"));
        Control(Campo(QStringLiteral("P5_3")), QLatin1String(c.sControl), false, QStringLiteral("m"));
        Lee(TablaUnBloque("P5", c.nTipo, c.sExtra), TViaXML::Pagina);
        const TSubTablaitems& s = *Est().ListTablasItems.Last()->ilSubtablas[0];
        EXPECT_EQ(s.sRango, QLatin1String(c.sRango)) << c.sControl;
        EXPECT_EQ(s.sReparto, QLatin1String(c.sReparto)) << c.sControl;
        EXPECT_EQ(s.sMaximo, QLatin1String(c.sMaximo)) << c.sControl;
        EXPECT_EQ(s.ilTexto2.IsEmpty(), c.nTipo == 0) << c.sControl;
        EXPECT_EQ(s.sNS.isEmpty(), c.nTipo == 0) << c.sControl;
    }
}

// The older row and code lists, and the reads with default of the single-block form.
TEST_F(TablasItems, NombresAntiguosYLecturasConDefecto)
{
    for (const char* s : {"P5_1", "P5_3"}) Campo(QLatin1String(s));
    QByteArray t = TablaUnBloque("P5", 0, "<porcentajederecha>7</porcentajederecha><orden>x</orden>");
    // The search text ends in ">" but has no "<", so one replacement changes both the opening and
    // the closing tag. Removing tipotabla leaves the type to its default.
    t.replace("textosti>", "textos>").replace("codigosti>", "codigos>").replace("<tipotabla>0</tipotabla>", "");
    Lee(t, TViaXML::Pagina);
    const TTablaitems& a = Tabla(0);
    EXPECT_EQ(a.CuentaTextos(), 3);
    EXPECT_EQ(a.ilSubtablas[0]->Codigos.Count(), 3);
    EXPECT_EQ(a.PorcentDerecha, 7);
    EXPECT_EQ(a.nOrden, 0);   // not a number: the default
    EXPECT_EQ(a.ilSubtablas[0]->Tipotabla, 0);
    EXPECT_EQ(a.ilSubtablas[0]->nOrdenCods, 0);
}

// The only block has no name, so the field names are just table and row: P9 with two rows needs
// P9_1 and P9_2. If P9_2 is taken, the next candidate is P9_1, with fields P9_1_1 and P9_1_2.
TEST_F(TablasItems, NombresBase)
{
    struct Caso {
        const char* sTabla;
        int nFilas;
        const char* sOcupado;
        const char* sEsperado;   // null: a load error
    } casos[] = {
        {"P9", 2, nullptr, "P9"},
        {"P9", 2, "P9_2", "P9_1"},
        {"SELECT", 0, nullptr, "SELECT"},   // no rows, no names
        {"P123456789012345678", 1, nullptr, nullptr},   // too long for every candidate
        {"", 1, nullptr, nullptr},
        {"P-9", 1, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        LiberaRegistros();
        if (c.sOcupado) Campo(QLatin1String(c.sOcupado));
        TTablaitems t;
        t.sNomTabla = QLatin1String(c.sTabla);
        t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        for (int i = 0; i < c.nFilas; ++i) NuevoTextoTI(&t, QStringLiteral("f"), QString(), QString(), 1, 0, false, 0, false);
        if (!c.sEsperado) {
            EXPECT_THROW(BuscarNombreBaseTabla(t), ECargaXML) << c.sTabla;
            continue;
        }
        BuscarNombreBaseTabla(t);
        EXPECT_EQ(t.sNomTabla, QLatin1String(c.sEsperado)) << c.sTabla;
    }
}

// The names a free candidate gives: each block's rows in order, past nine rows too.
TEST_F(TablasItems, NombresDeLosCamposDeFila)
{
    // The clash is on a two-digit row of the second block, so the search must look at all rows of
    // all blocks before it accepts P9.
    Campo(QStringLiteral("P9_B_10"));
    TTablaitems t;
    t.sNomTabla = QStringLiteral("P9");
    for (const char* b : {"A", "B"}) {
        t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        t.ilSubtablas.Last()->sNombre = QLatin1String(b);
    }
    for (int i = 0; i < 11; ++i) NuevoTextoTI(&t, QStringLiteral("f"), QString(), QString(), 1, 0, false, 0, false);
    const QStringList sl = BuscarNombreBaseTabla(t);
    EXPECT_EQ(t.sNomTabla, QStringLiteral("P9_1"));
    // Two blocks of eleven rows. A name sits at block times 11 plus row minus 1, both blocks
    // counted from 0, so block B starts at 11 and ends at 21.
    ASSERT_EQ(sl.size(), 22);
    EXPECT_EQ(sl[0], QStringLiteral("P9_1_A_1"));
    EXPECT_EQ(sl[9], QStringLiteral("P9_1_A_10"));
    EXPECT_EQ(sl[10], QStringLiteral("P9_1_A_11"));
    EXPECT_EQ(sl[11], QStringLiteral("P9_1_B_1"));
    EXPECT_EQ(sl[21], QStringLiteral("P9_1_B_11"));
}

// The right-hand share of the list form: read when there, the constructor's without it.
TEST_F(TablasItems, PorcentajeDerechaDeLaFormaDeLista)
{
    const QByteArray sBloque =
        "<subtablas><b><nomvar>a</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><tipotabla>0</tipotabla>"
        "<ordencods>0</ordencods><ns></ns><nc></nc><valintro></valintro><espacio>1</espacio></b></subtablas>";
    // Each round adds one table: the first has the element and the second does not, which fixes
    // the order of the two checks below.
    for (const QByteArray& sPorcent : {QByteArray("<porcentajederecha>7</porcentajederecha>"), QByteArray()})
        Lee("<t><nomtabla>t</nomtabla><color>0</color><porcentaje>1</porcentaje>" + sPorcent + "<orden>0</orden>" +
                sBloque + "</t>",
            TViaXML::Pagina);
    EXPECT_EQ(Tabla(0).PorcentDerecha, 7);
    EXPECT_EQ(Tabla(1).PorcentDerecha, TTablaitems().PorcentDerecha);
}

// Each case breaks one element of a table that otherwise loads, so the error can be put down to
// that element alone.
TEST_F(TablasItems, ErroresYSinFilas)
{
    // A table without rows copies nothing and loads.
    QByteArray sSinFilas = TablaUnBloque("P8", 1);
    // No field of P8 is registered either, so this loads only because a table without rows looks
    // none up.
    sSinFilas.replace(sFilas, "");
    EXPECT_NO_THROW(Lee(sSinFilas, TViaXML::Pagina));
    EXPECT_TRUE(Tabla(0).Filtros.IsEmpty());

    // An empty sDe marks the case that leaves the XML whole and instead goes without the row
    // fields. In the others every occurrence of sDe is replaced by sA.
    struct Caso {
        const char* sNombre;
        QByteArray sDe, sA;
    } casos[] = {
        {"sin campos de fila", "", ""},
        {"nomvar", "<nomvar>P5</nomvar>", ""},
        {"tipovar", "<tipovar>1</tipovar>", "<tipovar>x</tipovar>"},
        {"segundo idioma", Tr1("one", 2), "<x i=\"2\"/>"},
        {"imatamx", "<imatamx>4</imatamx>", ""},
        {"idioma de la fila", "<texto>" + Tr1("dos") + "</texto>", "<texto><x><traduccion>dos</traduccion></x></texto>"},
        {"fuente", "<fontsize>11</fontsize>", "<fontsize>once</fontsize>"},
    };
    for (const Caso& c : casos) {
        LiberaRegistros();
        if (c.sDe.size()) for (const char* s : {"P5_1", "P5_3"}) Campo(QLatin1String(s));
        QByteArray s = TablaUnBloque("P5", 0);
        if (c.sDe.size()) s.replace(c.sDe, c.sA);
        const int n = Est().ListTablasItems.Count();
        EXPECT_THROW(Lee(s, TViaXML::Pagina), ECargaXML) << c.sNombre;
        // A failed read leaves its half-filled table in the study's list, so the count grows by
        // one even when an error is thrown.
        EXPECT_EQ(Est().ListTablasItems.Count(), n + 1) << c.sNombre;   // appended before it is read
    }
    // A missing question is refused with the same error type as bad XML.
    EXPECT_THROW(LeerTablasItemsXML(docs.back()->document_element(), nullptr, TViaXML::Pagina), ECargaXML);
    const int n = Est().ListTablasItems.Count();
    EXPECT_NO_THROW(Lee("", TViaXML::Pagina));
    EXPECT_EQ(Est().ListTablasItems.Count(), n);
}

}   // namespace

namespace {

// The inline road logs its list once, before the first table; an empty list
// and the macro road log nothing.
TEST_F(TablasItems, LineaDelRegistro)
{
    // The flag is global, so it is switched off again below to keep other tests from logging.
    gComun.fLogActivo = true;
    gArchivo.sLogEstudio = Carpeta() + QStringLiteral("carga.log");
    const QByteArray sTabla = "<t><nomvar>T</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><color>0</color>"
                              "<porcentaje>1</porcentaje></t>";
    // Two tables in one list must give a single line, then the empty list and the macro read must
    // add none.
    Lee(sTabla + sTabla, TViaXML::Pagina);
    Lee("", TViaXML::Pagina);
    Lee(sTabla, TViaXML::Macro);
    // The log is closed before its file is read back, so that what was logged can be found there.
    CerrarLog();
    gComun.fLogActivo = false;
    QStringList sl;
    for (const QString& s : QString::fromUtf8(LeerArchivoBytes(gArchivo.sLogEstudio)).split(QStringLiteral("\r\n")))
        if (!s.isEmpty()) sl << s.section(u'\t', 2);
    EXPECT_EQ(sl, QStringList{"    Carga de tablas de items"});
}

}   // namespace
