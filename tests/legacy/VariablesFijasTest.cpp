// The study-level answer fields of a legacy study.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/FormatoRegional.h"
#include "legacy/CargaXML.h"
#include "common/Log.h"
#include "model/GlobalesArchivo.h"
#include "model/TPropsWidget.h"

namespace {

// Checks how field elements of legacy study XML become TVariableQue records on different loading
// roads. Tests on this fixture load a whole document, mostly through AbrirKRX, and look at the
// registry afterwards. VariablesPagina hands one element, or a list of them, to the page loader,
// while VariableMacro registers an empty field first and lets CargarVariableXML fill it. The roads
// treat the same input differently (name case, group order, formula wrapping, style creation), so
// an expectation on one fixture does not carry over to another. They share the global study, the
// variable registry, the style list and the decimal separator.
class VariablesFijas : public EntornoLegado {};

// A field element; sCambios replaces parts of the complete one.

TEST_F(VariablesFijas, AtributosTextosYCodigos)
{
    // The positions in the field elements use a point ("12.6"), so the separator is set before the
    // load instead of relying on the machine's regional settings.
    const TFormatoTemporal f(u'.');
    // Two deliberately uneven codes: the first has no "excluyente" or "varabierta" at all, the
    // second has a non-numeric "excluyente", an empty condition and an empty name.
    const QByteArray sCodigos = "<textoextra><t i=\"1\"><traduccion>Extra</traduccion></t></textoextra>"
                                "<codigos><c><defcod>1</defcod><fijo>0</fijo><condicion>A=1</condicion>"
                                "<nomcod><t i=\"1\"><traduccion>Sí</traduccion></t></nomcod></c>"
                                "<c><defcod>2</defcod><fijo>1</fijo><excluyente>x</excluyente><varabierta>OTRA</varabierta>"
                                "<condicion></condicion><nomcod/></c></codigos><cuadro>4</cuadro>";
    // An assertion, not an expectation: the lines below dereference DameVariable by index, which
    // needs the three fields registered.
    ASSERT_TRUE(Lee(Krx("<variables>" + CampoXML(0, "Estudio", 5) + CampoXML(1, "entrevistador", 1) +
                        CampoXML(2, "FECHA", 6, sCodigos) + "</variables>")))
        << Est().sErrorCarga.toStdString();
    ASSERT_EQ(NumVariables(), 3);
    const TVariableQue& e = *DameVariable(0);
    EXPECT_EQ(e.sNomVar, QStringLiteral("Estudio"));   // kept as written
    EXPECT_EQ(e.nTamCamGra, 20);
    EXPECT_EQ(e.nLon1, 20);
    EXPECT_EQ(e.nGenerador, 3);
    EXPECT_EQ(e.sValIntro, QStringLiteral("&"));
    EXPECT_EQ(e.nMax, 0);   // empty: left alone
    EXPECT_EQ(e.nMin, 1);
    EXPECT_EQ(e.Metodo, 3);
    EXPECT_EQ(e.nPag, 0);   // "vari" 0
    EXPECT_TRUE(e.fNecesarea && e.fGrabar && !e.fMultEsp);
    EXPECT_FALSE(e.fOculta);
    EXPECT_TRUE(e.fHabil);
    EXPECT_EQ(e.nCuadro, -1);
    // 12.6 in the element, rounded to the nearest whole number.
    EXPECT_EQ(e.PosX, 13);
    EXPECT_EQ(e.Fuente.Color, 255);   // no style matched: the legacy font, red
    // On this road the colour is replaced and the flag raised; the page pass keeps the colour as
    // read and leaves the flag false.
    EXPECT_TRUE(gLegado.fColoresFueraRango);
    EXPECT_EQ(e.Fuente.Style & (fsBold | fsUnderline), fsBold | fsUnderline);
    const TVariableQue& n = *DameVariable(1);
    EXPECT_EQ(n.Tipo, tvNumMet);
    EXPECT_EQ(n.nTamCamGra, 5);
    const TVariableQue& d = *DameVariable(2);
    EXPECT_EQ(d.Tipo, tvFec);
    // The method depends on the type: the date field gets 0 with submethod 2, while the first
    // field, of type 5, gets 3.
    EXPECT_EQ(d.Metodo, 0);
    EXPECT_EQ(d.SubMetodo, 2);
    EXPECT_EQ(d.RetornaTexExt(1), QStringLiteral("Extra"));
    EXPECT_EQ(d.nCuadro, 4);
    ASSERT_EQ(d.Codigos->Count(), 2);
    EXPECT_EQ((*d.Codigos)[0]->RetornaCodigo(1), QStringLiteral("Sí"));
    EXPECT_EQ((*d.Codigos)[0]->sCondicion, QStringLiteral("A=1"));
    EXPECT_EQ((*d.Codigos)[1]->nFijo, 1);
    EXPECT_EQ((*d.Codigos)[1]->nExcluyente, 0);   // tolerant read
    EXPECT_EQ((*d.Codigos)[1]->sVarAbierta, QStringLiteral("OTRA"));
    // The registry index equals the number written in the element, here 2 for the third field.
    EXPECT_EQ(BuscaVariable(QStringLiteral("FECHA")), 2);
}

// Each case spoils one thing in an otherwise complete field. The load must fail as a whole, name
// the culprit in sErrorCarga and leave no field registered.
TEST_F(VariablesFijas, ErroresDeCarga)
{
    struct Caso {
        const char* sNombre;
        QByteArray sVariables;
        // Only a fragment of the expected error, so the rest of the wording can change without
        // breaking the test.
        const char* sMensaje;
    };
    // The number in the element must match its place: 1 on the first field fails because 0 is due.
    // In the last case "3,5" fails under the point separator; this road makes no second attempt
    // with a comma, unlike the page pass.
    const Caso casos[] = {
        {"tipo fuera de rango", CampoXML(0, "A", 15), "tipovar"},
        {"número que no es su posición", CampoXML(1, "A", 1), "posición"},
        {"falta maxim", CampoXML(0, "A", 1).replace("<maxim></maxim>", ""), "maxim"},
        {"posición no numérica", CampoXML(0, "A", 1).replace("<posy>3</posy>", "<posy>3,5</posy>"), "posy"},
    };
    for (const Caso& c : casos) {
        // Built anew for each case, so each load starts with the point whatever the one before
        // did.
        const TFormatoTemporal f(u'.');
        mensajes.mensajes.clear();
        EXPECT_EQ(AbrirKRX(Escribe(Krx("<variables>" + c.sVariables + "</variables>"))), TAperturaKRX::Fallida)
            << c.sNombre;
        EXPECT_TRUE(Est().sErrorCarga.contains(QString::fromUtf8(c.sMensaje)))
            << c.sNombre << ": " << Est().sErrorCarga.toStdString();
        EXPECT_EQ(NumVariables(), 0) << c.sNombre;
    }
}

// Round trip: the fields loaded from XML are saved, reopened into a separate model and compared
// with those still in gEdicion. The second field carries a code so that the nested list is
// compared too.
TEST_F(VariablesFijas, GuardadasYReabiertas)
{
    const QString sKrx = Escribe(Krx("<variables>" + CampoXML(0, "ESTUDIO", 5) + CampoXML(1, "P1", 1,
                                     "<codigos><c><defcod>1</defcod><fijo>0</fijo><condicion></condicion>"
                                     "<nomcod><t i=\"1\"><traduccion>Uno</traduccion></t></nomcod></c></codigos>") +
                                     "</variables>"));
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta) << Est().sErrorCarga.toStdString();
    const auto pLeido = GuardaYReabre();
    ASSERT_TRUE(pLeido);
    const TModeloApartado& leido = *pLeido;
    // DifiereRegistro returns a text, and an empty one means that both registries agree.
    EXPECT_EQ(DifiereRegistro(gEdicion.Variables, leido.Variables), QString());
}

// Loads a sample study from disk instead of a generated one, so styles, extra texts and codes are
// read together from a real document.
TEST_F(VariablesFijas, EstudioDeEjemplo)
{
    const QString sKrx = Escribe(LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/variables.krx"))),
                                 QStringLiteral("ESTUDIO.krx"), QStringLiteral("ESTUDIO"));
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta) << Est().sErrorCarga.toStdString();
    ASSERT_EQ(NumVariables(), 2);
    EXPECT_EQ(DameVariable(0)->nEstilo, 1);   // the font of style Estilo_1
    const TVariableQue& s = *DameVariable(1);
    EXPECT_EQ(s.RetornaTexExt(1), QStringLiteral("Sexo"));
    ASSERT_EQ(s.Codigos->Count(), 2);
    EXPECT_EQ((*s.Codigos)[1]->RetornaCodigo(1), QStringLiteral("Mujer"));
}

}   // namespace

namespace {

// Reads single elements through the page loader. Its Lee hides the one the VariablesFijas tests
// call: it takes a bare field element instead of a whole document and returns an index for
// DameVariable instead of a success flag.
class VariablesPagina : public EntornoLegado {
protected:
    // The field element read on the page pass; its registry number.
    int Lee(const QByteArray& sElemento)
    {
        TErrorXML err;
        // The document goes into the fixture before parsing because pugixml nodes are only handles
        // into it and do not keep it alive.
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        // An expectation because the fatal ASSERT macros can only be used in functions returning
        // void. After a failed parse the reading still goes on, so later failures in the test may
        // only be consequences of this one.
        EXPECT_TRUE(CargaDocumentoXMLBytes(sElemento, *docs.back(), err)) << err.sMotivo.toStdString();
        // The study of this test (SetUp made it).
        TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 1, 0};
        return CargaVariablePaginaXML(c, docs.back()->document_element());
    }
    // Owned through pointers, so a growing vector never moves a document that nodes still point
    // into. They last until the fixture is destroyed.
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

TEST_F(VariablesPagina, AtributosDeLaPasadaDePagina)
{
    const TFormatoTemporal f(u'.');
    // Exactly six known styles with IDs 1 to 6, so a field whose font matches none of them must
    // get style 7.
    Est().ListEstilos.Clear();
    for (int i = 1; i <= 6; ++i) {
        auto s = std::make_unique<TEstilo>();
        s->ID = i;
        s->Name = QStringLiteral("x");
        Est().ListEstilos.Add(std::move(s));
    }
    QByteArray a = CampoXML(0, "estudio", 5, "<tamanyo>12</tamanyo><svarenlacecod>OTRO</svarenlacecod>");
    // The two positions need different separators. "12,5" fails with the point and is read with
    // the comma as 12.5, rounded up to 13; then "40.2" fails with the comma and switches back,
    // giving 40. QByteArray::replace does nothing when the searched text is absent, so these
    // strings must match what CampoXML writes exactly.
    a.replace("<posx>12.6</posx><posy>3</posy>", "<posx>12,5</posx><posy>40.2</posy>");
    // Page 3 in the element plus the page base 1 passed in TCargaXML gives nPag 4 below.
    a.replace("<vari>0</vari><preg>0</preg><pag>7</pag>", "<vari>2</vari><preg>1</preg><pag>3</pag>");
    const TVariableQue& v = *DameVariable(Lee(a));
    // The page pass upper-cases the name; the study-level load keeps "Estudio" as written.
    EXPECT_EQ(v.sNomVar, QStringLiteral("ESTUDIO"));
    EXPECT_EQ(v.nTamCamGra, 20);
    EXPECT_EQ(v.PosX, 13);   // second attempt, "," …
    EXPECT_EQ(v.PosY, 40);   // … and back to "."
    EXPECT_EQ(FormatoRegional().DecimalSeparator, u'.');
    EXPECT_EQ(v.nPag, 4);    // page base 1
    EXPECT_EQ(v.ntamanyo, 12);
    EXPECT_EQ(v.nPosMostrarCod, 0);
    EXPECT_TRUE(v.fMostrarcod);
    EXPECT_EQ(v.sVarEnlaceCod, QStringLiteral("OTRO"));
    // None of the six styles fits, so one is appended with the next ID, and the field's class name
    // is built from that number.
    EXPECT_EQ(v.nEstilo, 7);
    EXPECT_EQ(v.sClase, QStringLiteral("Nuevo_Estilo_7"));
    EXPECT_EQ(Est().ListEstilos.Last()->Color, 16777216);   // stored as read on a page
    EXPECT_FALSE(gLegado.fColoresFueraRango);
    // The same font but another underline finds that style.
    QByteArray b = CampoXML(1, "p2", 1, "<tamanyo>0</tamanyo>");
    // Only the underline differs from the first field. The count of 7 at the end shows that the
    // style search ignores it and adds no eighth style.
    b.replace("<underline>1</underline>", "<underline>0</underline>");
    const TVariableQue& w = *DameVariable(Lee(b));
    EXPECT_EQ(w.nEstilo, 7);
    EXPECT_EQ(w.nPosMostrarCod, -1);
    EXPECT_EQ(Est().ListEstilos.Count(), 7);
}

// Each field's line carries its upper-cased name and is written as soon as
// the name is read, before a later element fails; the macro road logs nothing.
TEST_F(VariablesPagina, LineaDeCadaCampo)
{
    // The log flag and path are global, so the flag is switched off again after the readings.
    gComun.fLogActivo = true;
    gArchivo.sLogEstudio = Carpeta() + QStringLiteral("carga.log");
    QDir().mkpath(Carpeta());
    Lee(CampoXML(0, "uno", 1));
    // "tipovar" cannot be read as a number, so the reading throws; the name stands before it and
    // has already been logged by then.
    EXPECT_THROW(Lee(QByteArray(CampoXML(1, "Dos", 1)).replace("<tipovar>1</tipovar>", "<tipovar>x</tipovar>")),
                 ECargaXML);
    pugi::xml_document d;
    TErrorXML err;
    ASSERT_TRUE(CargaDocumentoXMLBytes(CampoMacroXML("tres", ""), d, err));
    // The macro road fills a field that already exists, so a placeholder is registered first and
    // takes its real name from the element.
    const int n = RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("%papap"), tvNoDef));
    CargarVariableXML(*DameVariable(n), d.document_element(), false, false);
    // Closed before the file is read back below.
    CerrarLog();
    gComun.fLogActivo = false;
    QStringList sl;
    // Lines end in CR LF. Section 2 onwards drops the first two tab-separated columns and leaves
    // the message with its indentation.
    for (const QString& s : QString::fromLatin1(LeerArchivoBytes(gArchivo.sLogEstudio))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        sl << s.section(u'\t', 2);
    // Needed before first() and last(), which must not be called on an empty list.
    ASSERT_FALSE(sl.isEmpty());
    EXPECT_EQ(sl.first().toStdString(), "      Carga de variable UNO");
    // The exact list proves both halves: UNO and DOS once each, and no line for the macro field
    // "tres".
    EXPECT_EQ(sl.filter(QStringLiteral("Carga de variable")),
              QStringList({"      Carga de variable UNO", "      Carga de variable DOS"}));
    EXPECT_EQ(sl.last().toStdString(), "      Carga de variable DOS");
}

// A position that switches the decimal separator holds for every later
// read of the question's fields, also for the widget blocks of a long list
// (read ahead on other threads).
TEST_F(VariablesPagina, SeparadorCambiadoEnUnaListaLarga)
{
    // The slider's initial value is written with a comma, so it reads as 1.5 only while the comma
    // is the active separator.
    const QByteArray sSlider = "<slider><fVheightRect>3</fVheightRect><fVcolorRect>1</fVcolorRect>"
                               "<fVcolorLineRect>1</fVcolorLineRect><fVcolorRelleno>1</fVcolorRelleno>"
                               "<fVselector>a</fVselector><fVmosetiq>b</fVmosetiq><fVvini>1,5</fVvini></slider>";
    // Repeated because the read-ahead on other threads depends on timing; a single round could
    // pass by luck.
    for (int nVez = 0; nVez < 5; ++nVez) {
        // Back to the point for each round, so the first field has to cause the switch again.
        const TFormatoTemporal f(u'.');
        // The registry keeps growing by 32 fields a round, and the element numbers must go on from
        // its current size.
        const int nBase = NumVariables();
        QByteArray s;
        // Only the first field has "12,5" and switches the separator to the comma. The others have
        // "12", which reads the same with either one and so never switches it back. All 32 sliders
        // must then see the comma.
        for (int i = 0; i < 32; ++i)
            s += QByteArray(CampoXML(nBase + i, "F", 1, sSlider))
                     .replace("<posx>12.6</posx>", i == 0 ? "<posx>12,5</posx>" : "<posx>12</posx>");
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        TErrorXML err;
        ASSERT_TRUE(CargaDocumentoXMLBytes("<variables>" + s + "</variables>", *docs.back(), err));
        TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
        CargaVariablesPaginaXML(c, NodosXML(docs.back()->document_element(), "*"));
        for (int i = 0; i < 32; ++i) {
            const TVariableQue& v = *DameVariable(nBase + i);
            // Stops here if a slider is missing, as the next line dereferences it.
            ASSERT_NE(v.nSlider, nullptr) << i;
            EXPECT_EQ(v.nSlider->fVvini, 1.5) << "vez " << nVez << ", campo " << i;
        }
    }
}

TEST_F(VariablesPagina, CodigosGruposOrdenesYReferencias)
{
    // Media paths are shortened by the study code: "estudios/PRU/a.png" in a code text becomes
    // "a.png" further down.
    Est().sCodigo = QStringLiteral("PRU");
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta());
    // The first code's picture must really exist, because the page pass converts the JPG into a
    // PNG beside it.
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/foto.jpg")), Carpeta() + QStringLiteral("logo.jpg"));
    // Three codes cover the picture block: a complete one, one whose width is not a number, and
    // one with sizes but no picture. After them come a group, an order and a reference in two
    // languages.
    const QByteArray sListas =
        "<codigos><c><defcod>1</defcod><fijo>0</fijo><grupo>2</grupo><condicion>X=1</condicion><imagen>logo.jpg</imagen>"
        "<imatamx>10</imatamx><imatamy>20</imatamy><nomcod><t i=\"1\"><traduccion>&lt;img src=\"estudios/PRU/a.png\"&gt;"
        "</traduccion></t></nomcod></c>"
        "<c><defcod>2</defcod><fijo>0</fijo><condicion></condicion><imagen>B.PNG</imagen><imatamx>x</imatamx>"
        "<imatamy>5</imatamy><varabierta>OTRA</varabierta><nomcod/></c>"
        "<c><defcod>3</defcod><fijo>0</fijo><condicion></condicion><imatamx>7</imatamx><imatamy>8</imatamy></c></codigos>"
        "<grupcod><g><id>1</id><condicion></condicion><fijo>0</fijo><orden>1</orden>"
        "<titulo><t i=\"1\"><traduccion>G</traduccion></t></titulo></g></grupcod>"
        "<orden_cod><o><ord>2;1</ord><condicion>X=2</condicion></o></orden_cod>"
        "<ref_cod><r><condicion>X=3</condicion><referencia><t i=\"1\"><traduccion>VAR(P1</traduccion></t>"
        "<t i=\"2\"><traduccion>TEXTO(\"a\")</traduccion></t></referencia></r></ref_cod>";
    const TVariableQue& v = *DameVariable(Lee(CampoXML(0, "A", 1, sListas)));
    ASSERT_EQ(v.Codigos->Count(), 3);
    const TCodigoQue& a = *(*v.Codigos)[0];
    EXPECT_EQ(a.nGrupo, 2);
    // The code now names the converted file, not the one in the XML.
    EXPECT_EQ(a.Imagen, QStringLiteral("logo.png"));
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("logo.png")));
    EXPECT_EQ(a.tamx, 10);
    EXPECT_EQ(a.RetornaCodigo(1), QStringLiteral("<img src=\"a.png\">"));
    const TCodigoQue& b = *(*v.Codigos)[1];
    // Already a PNG, so the name stays as it is, capitals included.
    EXPECT_EQ(b.Imagen, QStringLiteral("B.PNG"));
    EXPECT_EQ(b.tamy, 0);   // the image block stopped at "imatamx"
    // The bad width only ends the picture block; the elements after it are still read.
    EXPECT_EQ(b.sVarAbierta, QStringLiteral("OTRA"));
    EXPECT_EQ((*v.Codigos)[2]->tamx, 7);   // sizes without a picture
    ASSERT_EQ(v.GrupCod.Count(), 1);
    // The page pass adds one to the group order, 1 becoming 2; the macro road keeps 1.
    EXPECT_EQ(v.GrupCod[0]->Orden, 2);
    EXPECT_EQ(v.GrupCod[0]->RetornaTitulo(1), QStringLiteral("G"));
    ASSERT_EQ(v.OrdenCods.Count(), 1);
    EXPECT_EQ(v.OrdenCods[0]->sOrden, QStringLiteral("2;1"));
    ASSERT_EQ(v.ilRefCod.Count(), 1);
    EXPECT_EQ(v.ilRefCod[0]->Condicion, QStringLiteral("X=3"));
    // A reference that is not yet a text formula is wrapped in TEXTO( and ). The source "VAR(P1"
    // has no closing bracket of its own, so the single one here comes from the wrapping. The
    // second language already starts with TEXTO( and stays untouched.
    EXPECT_EQ(v.ilRefCod[0]->RetornaRefer(1), QStringLiteral("TEXTO(VAR(P1)"));
    EXPECT_EQ(v.ilRefCod[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"a\")"));
}

TEST_F(VariablesPagina, SaltosFiltrosControlesReferenciasYValores)
{
    // Each list pairs a case that relies on defaults with one that spells its values out, so both
    // branches of each reader are met.
    const QByteArray sLogica =
        "<saltos><s><nomvarsal></nomvarsal><sistema>1</sistema><condicion>A=1</condicion><descripcion>d</descripcion></s>"
        "<s><nomvarsal>p5</nomvarsal><sistema>0</sistema><condicion></condicion><descripcion></descripcion></s></saltos>"
        "<filtros><f><nomvarsal>P9</nomvarsal><sistema>0</sistema><condicion>B=2</condicion><descripcion></descripcion>"
        "</f></filtros>"
        "<controles><c><accion>0</accion><sistema>1</sistema><condicion>A&gt;3</condicion>"
        "<mensaje><m i=\"1\"><traduccion>No</traduccion></m></mensaje></c>"
        "<c><accion>2</accion><condicion>A&gt;4</condicion><mensaje/></c></controles>"
        "<reftabs><r><defcodref>PROV.NOMBRE</defcodref><condicion></condicion><condicionsql>x</condicionsql></r>"
        "<r><campomostrar>C</campomostrar><camposavisualizar>C,D</camposavisualizar><tabla>T</tabla>"
        "<campoorden>D</campoorden><condicion>c</condicion><condicionsql></condicionsql></r></reftabs>"
        "<valdefs><v><condicion></condicion><referencia>"
        "<t i=\"1\"><traduccion>CUOTA(1)</traduccion></t></referencia></v>"
        "<v><condicion></condicion><referencia><t i=\"1\"><traduccion>TABLE([TAB_AUX].X)</traduccion></t></referencia></v>"
        "<v><condicion></condicion><referencia><t i=\"1\"><traduccion>VAR(P1</traduccion></t></referencia></v>"
        "<v><condicion></condicion><referencia><t i=\"1\"><traduccion>TEXTO(\"b\")</traduccion></t></referencia></v></valdefs>";
    const TVariableQue& v = *DameVariable(Lee(CampoXML(0, "A", 1, sLogica)));
    ASSERT_EQ(v.Saltos.Count(), 2);
    // A system jump without a target gets this reserved name; a named target is kept as written,
    // even in lower case.
    EXPECT_EQ(v.Saltos[0]->sNomVar, QStringLiteral("@FINALIZAR@"));
    EXPECT_TRUE(v.Saltos[0]->fSistema);
    EXPECT_EQ(v.Saltos[1]->sNomVar, QStringLiteral("p5"));
    ASSERT_EQ(v.Filtros.Count(), 1);
    EXPECT_EQ(v.Filtros[0]->sCondicion, QStringLiteral("B=2"));
    ASSERT_EQ(v.Controles.Count(), 2);
    EXPECT_EQ(v.Controles[0]->RetornaControl(1), QStringLiteral("No"));
    EXPECT_FALSE(v.Controles[1]->fSistema);   // default false
    ASSERT_EQ(v.RefTabs.Count(), 2);
    // The first entry has only "PROV.NOMBRE". It is split at the dot into table and field; the
    // visible fields default to "*" and the order to the shown field.
    EXPECT_EQ(v.RefTabs[0]->sTabla, QStringLiteral("PROV"));
    EXPECT_EQ(v.RefTabs[0]->sCampoMostrar, QStringLiteral("NOMBRE"));
    EXPECT_EQ(v.RefTabs[0]->sCamposAVisualizar, QStringLiteral("*"));
    EXPECT_EQ(v.RefTabs[0]->sOrden, QStringLiteral("NOMBRE"));
    EXPECT_EQ(v.RefTabs[1]->sCamposAVisualizar, QStringLiteral("C,D"));
    EXPECT_EQ(v.RefTabs[1]->sOrden, QStringLiteral("D"));
    ASSERT_EQ(v.ValDefs.Count(), 4);
    EXPECT_EQ(v.ValDefs[3]->RetornaValdef(1), QStringLiteral("TEXTO(\"b\")"));
    // The study has no quota 1: the check fails, the text as read is kept.
    EXPECT_EQ(v.ValDefs[0]->RetornaValdef(1), QStringLiteral("TEXTO(CUOTA(1))"));
    // A TABLE( formula is left unwrapped, unlike the CUOTA and VAR ones.
    EXPECT_EQ(v.ValDefs[1]->RetornaValdef(1), QStringLiteral("TABLE([TAB_AUX].X)"));
    EXPECT_EQ(v.ValDefs[2]->RetornaValdef(1), QStringLiteral("TEXTO(VAR(P1)"));
    // In a box, system controls are dropped.
    const TVariableQue& w = *DameVariable(Lee(CampoXML(1, "B", 1, sLogica + "<cuadro>2</cuadro>")));
    ASSERT_EQ(w.Controles.Count(), 1);
    EXPECT_EQ(w.Controles[0]->Accion, 2);
}

// Separates an empty list, which is accepted, from an entry lacking a required element, which ends
// the whole reading with ECargaXML.
TEST_F(VariablesPagina, ListasIncompletas)
{
    EXPECT_THROW(Lee(CampoXML(0, "A", 1, "<saltos><s><nomvarsal>X</nomvarsal></s></saltos>")), ECargaXML);
    // An empty ruler ends its own block only.
    EXPECT_NE(DameVariable(Lee(CampoXML(1, "B", 1, "<regla/>")))->nRegla, nullptr);
    EXPECT_NO_THROW(Lee(CampoXML(2, "C", 1, "<valdefs/>")));
    // A code without "condicion" ends the reading.
    EXPECT_THROW(Lee(CampoXML(3, "D", 1, "<codigos><c><defcod>1</defcod><fijo>0</fijo></c></codigos>")), ECargaXML);
}

}   // namespace

namespace {

// Reads single elements through CargarVariableXML, the road for macro pages, which does fewer
// checks and conversions than the page pass.
class VariableMacro : public EntornoLegado {
protected:
    // Returns the filled field itself. With fImagenes true, the embedded pictures are also written
    // to the study folder; with false they are only decoded into the code.
    TVariableQue& Lee(const QByteArray& sElemento, bool fImagenes)
    {
        TErrorXML err;
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(CargaDocumentoXMLBytes(sElemento, *docs.back(), err)) << err.sMotivo.toStdString();
        // The field is registered before it is read. Nothing here takes it out when the reading
        // throws, and tests reuse names, so it is fetched by its index and not by name.
        const int n = RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("%papap"), tvNoDef));
        CargarVariableXML(*DameVariable(n), docs.back()->document_element(), false, fImagenes);
        return *DameVariable(n);
    }
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

TEST_F(VariableMacro, CamposDeUnaPaginaDeMacro)
{
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta());
    Est().ListEstilos.Clear();
    for (int i = 1; i <= 5; ++i) {
        auto st = std::make_unique<TEstilo>();
        st->ID = i;
        Est().ListEstilos.Add(std::move(st));
    }
    // Takes the name first: the code's open variable "otra" clashes with it regardless of case and
    // ends up as "otra_1".
    RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("OTRA"), tvAlf));
    const QByteArray sImg = QByteArray("png").toBase64();
    // Two codes with the same picture data: one with a plain file name, the other with a name that
    // leads out of the study folder.
    const TVariableQue& a = Lee(CampoMacroXML("m1", "<codigos><c><defcod>1</defcod><fijo>0</fijo><excluyente>0</excluyente>"
                                            "<condicion></condicion><imagen>c1.jpg</imagen><imatamx>1</imatamx>"
                                            "<imatamy>2</imatamy><varabierta>otra</varabierta><nomcod/><fichimg>" +
                                            sImg + "</fichimg></c>"
                                            "<c><defcod>2</defcod><fijo>0</fijo><excluyente>0</excluyente>"
                                            "<condicion></condicion><imagen>../fuera.jpg</imagen><imatamx>1</imatamx>"
                                            "<imatamy>2</imatamy><varabierta></varabierta><nomcod/><fichimg>" +
                                            sImg + "</fichimg></c></codigos>"
                                            "<grupcod><g><id>1</id><condicion></condicion><fijo>0</fijo><orden>1</orden>"
                                            "<titulo/></g></grupcod>"),
                                true);
    EXPECT_EQ(a.sNomVar, QStringLiteral("M1"));
    EXPECT_EQ(a.nEstilo, 6);
    EXPECT_EQ(Est().ListEstilos.Last()->Nombre, QStringLiteral("Estilo 6"));
    EXPECT_EQ(a.PosX, 12);
    ASSERT_EQ(a.Codigos->Count(), 2);
    EXPECT_EQ((*a.Codigos)[0]->Imagen, QStringLiteral("c1.jpg"));   // no conversion
    EXPECT_EQ((*a.Codigos)[0]->sVarAbierta, QStringLiteral("otra_1"));
    EXPECT_EQ((*a.Codigos)[0]->fichimg, QByteArray("png"));
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("c1.jpg")), QByteArray("png"));
    // The picture is still decoded into the code; only the file outside the folder is not written.
    EXPECT_EQ((*a.Codigos)[1]->fichimg, QByteArray("png"));
    EXPECT_FALSE(QFile::exists(gComun.sCarpetaEstudios + QStringLiteral("fuera.jpg")));
    EXPECT_EQ(a.GrupCod[0]->Orden, 1);   // kept on the macro road
    // Without the image flag nothing is written; a field without codes shares its link's.
    QFile::remove(Carpeta() + QStringLiteral("c1.jpg"));
    const TVariableQue& b = Lee(CampoMacroXML("m2", "<sVarEnlaceCod>M1</sVarEnlaceCod>"), false);
    // Compares the pointers: m2 shares the very list of M1, not a copy, so a change through one
    // field shows in the other. It also relies on references to a registered field staying valid
    // while more are added.
    EXPECT_EQ(b.Codigos, a.Codigos);
    EXPECT_EQ(b.sVarEnlaceCod, QStringLiteral("M1"));
    const TVariableQue& c = Lee(CampoMacroXML("m3", "<codigos><c><defcod>1</defcod><fijo>0</fijo><excluyente>0</excluyente>"
                                            "<condicion></condicion><imagen>c1.jpg</imagen><imatamx>1</imatamx>"
                                            "<imatamy>2</imatamy><varabierta></varabierta><nomcod/><fichimg>" +
                                            sImg + "</fichimg></c></codigos>"
                                            "<ref_cod><r><condicion></condicion><referencia><t i=\"2\"><traduccion>VAR(P1"
                                            "</traduccion></t></referencia></r></ref_cod>"),
                                false);
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("c1.jpg")));
    ASSERT_EQ(c.ilRefCod.Count(), 1);
    ASSERT_EQ(c.ilRefCod[0]->ilRefer.Count(), 1);
    // The same unfinished formula is wrapped in TEXTO( ) by the page pass; here it stays as read.
    EXPECT_EQ(c.ilRefCod[0]->ilRefer[0]->Referencia, QStringLiteral("VAR(P1"));   // no check
    EXPECT_TRUE(c.ilRefCod[0]->Referencia.isEmpty());
    // Plain reads: "cuadro" missing is an error here.
    QByteArray sSin = CampoMacroXML("m4", "");
    sSin.replace("<cuadro>-1</cuadro>", "");
    EXPECT_THROW(Lee(sSin, false), ECargaXML);
}

// A code's embedded picture on the macro road: MIME Base64 (line breaks and
// blanks skipped, whole groups of four) into the stream and over the file; a
// text that does not decode writes nothing and leaves the file as it was.
TEST_F(VariableMacro, ImagenIncrustadaDeUnCodigo)
{
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta());
    struct Caso {
        const char* sCaso;
        // sArchivo doubles as a marker: "antes", the content put there beforehand, means that
        // decoding must fail.
        QByteArray sFichImg, sArchivo;   // the file afterwards
    };
    // "cG5u" decodes to "pnn" and "YQ==" to "a", giving "pnna" across the line break. "cG5uYQ" has
    // six characters, so the whole text is rejected, including its valid first group.
    const Caso aCasos[] = {
        {"una línea", "cG5n", "png"},
        {"con saltos de línea", "cG5u\r\nYQ==\n", "pnna"},
        {"mal codificada", "%%%", "antes"},
        {"sin múltiplo de cuatro", "cG5uYQ", "antes"},
    };
    for (const Caso& c : aCasos) {
        SCOPED_TRACE(c.sCaso);
        // Rewritten for each case, so the result of one cannot pass for the next.
        EscribirArchivoBytes("antes", Carpeta() + QStringLiteral("c1.jpg"));
        const TVariableQue& v = Lee(CampoMacroXML("m", "<codigos><c><defcod>1</defcod><fijo>0</fijo><excluyente>0</excluyente>"
                                                  "<condicion></condicion><imagen>c1.jpg</imagen><imatamx>1</imatamx>"
                                                  "<imatamy>2</imatamy><varabierta></varabierta><nomcod/><fichimg>" +
                                                  c.sFichImg + "</fichimg></c></codigos>"),
                                    true);
        EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("c1.jpg")), c.sArchivo);
        ASSERT_EQ(v.Codigos->Count(), 1);
        // On failure the code's own data must be empty as well, not partly decoded.
        EXPECT_EQ((*v.Codigos)[0]->fichimg, c.sArchivo == "antes" ? QByteArray() : c.sArchivo);
    }
}

// Extra texts and code texts on the macro road: every block of the name
// (also after every other child of a code), every element inside it (other
// nodes skipped), in document order; the
// code texts with their media paths adjusted; a translation without its
// text ends the reading.
TEST_F(VariableMacro, TextosDeTodosLosBloques)
{
    Est().sCodigo = QStringLiteral("ABC");
    // Builds one complete code, with sTextos placed after its fixed children. The declared return
    // type forces a real QByteArray, as a concatenation may otherwise be an expression that refers
    // to temporaries.
    const auto codigo = [](const QByteArray& sDef, const QByteArray& sTextos) -> QByteArray {
        return "<c><defcod>" + sDef + "</defcod><fijo>0</fijo><excluyente>0</excluyente><condicion></condicion>"
               "<imagen></imagen><imatamx>0</imatamx><imatamy>0</imatamy><varabierta></varabierta>" + sTextos + "</c>";
    };
    // Repeats on purpose: two "textoextra" blocks, two "codigos" blocks, and two "nomcod" in one
    // code with other children between them. The second "fijo" (9) must lose to the first (0).
    const TVariableQue& v = Lee(
        CampoMacroXML("t", "<textoextra><t i=\"1\"><traduccion>uno</traduccion></t><!--x-->"
                           "<t i=\"2\"><traduccion>dos</traduccion></t></textoextra>"
                           "<textoextra><t i=\"3\"><traduccion>tres</traduccion></t></textoextra>"
                           "<codigos>" + codigo("1", "<nomcod><t i=\"1\"><traduccion>&lt;img src=\"estudios/ABC/a.png\"&gt;"
                                                     "</traduccion></t></nomcod><fijo>9</fijo><grupo>4</grupo>"
                                                     "<fichimg>cG5n</fichimg>"
                                                     "<nomcod><t i=\"2\"><traduccion>B</traduccion></t></nomcod>") +
                           "</codigos><codigos>" + codigo("2", "<nomcod/>") + "</codigos>"),
        false);
    EXPECT_EQ(RetornaTxt(v.ilTexExt, 1), QStringLiteral("uno"));
    EXPECT_EQ(RetornaTxt(v.ilTexExt, 2), QStringLiteral("dos"));
    EXPECT_EQ(RetornaTxt(v.ilTexExt, 3), QStringLiteral("tres"));
    ASSERT_EQ(v.Codigos->Count(), 2);
    const TCodigoQue& a = *(*v.Codigos)[0];
    EXPECT_EQ(a.nFijo, 0);   // the first of a name
    EXPECT_EQ(a.nGrupo, 4);
    // Decoded although the image flag is false; that flag only governs writing the file.
    EXPECT_EQ(a.fichimg, QByteArray("png"));
    EXPECT_EQ(a.RetornaCodigo(1), QStringLiteral("<img src=\"a.png\">"));
    EXPECT_EQ(a.RetornaCodigo(2), QStringLiteral("B"));
    EXPECT_EQ((*v.Codigos)[1]->DefCod, QStringLiteral("2"));
    // An empty "nomcod" is valid and gives no texts, whereas an entry inside it without
    // "traduccion" throws, as the next check shows.
    EXPECT_TRUE((*v.Codigos)[1]->ilTxtCods.IsEmpty());
    EXPECT_THROW(Lee(CampoMacroXML("u", "<codigos>" + codigo("1", "<nomcod><t i=\"1\"/></nomcod>") + "</codigos>"), false),
                 ECargaXML);
    EXPECT_THROW(Lee(CampoMacroXML("w", "<textoextra><t i=\"1\"/></textoextra>"), false), ECargaXML);
}

// The lists a template field seldom carries, each read when present and
// its entry's missing element an error.
TEST_F(VariableMacro, ListasDelCampo)
{
    struct Caso {
        const char* sCaso;
        QByteArray sLista, sSinUno;   // an entry; the same without one element
        // A plain function pointer; the lambdas in the table convert to it because they capture
        // nothing.
        int (*nCuenta)(const TVariableQue&);
    };
    const Caso aCasos[] = {
        {"orden_cod", "<orden_cod><o><condicion>A=1</condicion><ord>2,1</ord></o></orden_cod>",
         "<orden_cod><o><condicion>A=1</condicion></o></orden_cod>", [](const TVariableQue& v) { return v.OrdenCods.Count(); }},
        {"saltos", "<saltos><s><nomvarsal>X</nomvarsal><sistema>0</sistema><condicion></condicion><descripcion>d</descripcion></s></saltos>",
         "<saltos><s><nomvarsal>X</nomvarsal></s></saltos>", [](const TVariableQue& v) { return v.Saltos.Count(); }},
        {"filtros", "<filtros><f><nomvarsal></nomvarsal><sistema>1</sistema><condicion>B</condicion><descripcion></descripcion></f></filtros>",
         "<filtros><f><sistema>1</sistema></f></filtros>", [](const TVariableQue& v) { return v.Filtros.Count(); }},
        {"controles", "<controles><c><accion>0</accion><condicion>C</condicion><mensaje><t i=\"1\"><traduccion>m</traduccion></t></mensaje></c></controles>",
         "<controles><c><condicion>C</condicion></c></controles>", [](const TVariableQue& v) { return v.Controles.Count(); }},
        {"reftabs", "<reftabs><r><campomostrar>a</campomostrar><camposavisualizar>*</camposavisualizar><tabla>t</tabla>"
                    "<condicion></condicion><condicionsql>x</condicionsql></r></reftabs>",
         "<reftabs><r><campomostrar>a</campomostrar></r></reftabs>", [](const TVariableQue& v) { return v.RefTabs.Count(); }},
        {"valdefs", "<valdefs><d><condicion></condicion><referencia><t i=\"1\"><traduccion>3</traduccion></t></referencia></d></valdefs>",
         "<valdefs><d><referencia/></d></valdefs>", [](const TVariableQue& v) { return v.ValDefs.Count(); }},
    };
    for (const Caso& c : aCasos) {
        SCOPED_TRACE(c.sCaso);
        // The whole block is given twice, so a count of 2 shows that a second block of the same
        // name adds to the list instead of being ignored or replacing it.
        EXPECT_EQ(c.nCuenta(Lee(CampoMacroXML("l", c.sLista + c.sLista), false)), 2);
        // Without the block the list is empty, so the 2 above comes only from the XML.
        EXPECT_EQ(c.nCuenta(Lee(CampoMacroXML("l", ""), false)), 0);
        EXPECT_THROW(Lee(CampoMacroXML("l", c.sSinUno), false), ECargaXML);
    }
    // Picks "orden_cod" and "reftabs" by their place in the table, so these indices must follow if
    // cases are added or moved.
    const TVariableQue& v = Lee(CampoMacroXML("l", aCasos[0].sLista + aCasos[4].sLista), false);
    EXPECT_EQ(v.OrdenCods[0]->sOrden, QStringLiteral("2,1"));
    EXPECT_EQ(v.RefTabs[0]->sOrden, QStringLiteral("a"));   // the shown field when no order is given
}

}   // namespace
