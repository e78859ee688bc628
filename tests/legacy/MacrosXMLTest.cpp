// The media lists, macros and macro executions of a legacy study, read in a
// whole load.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "common/Progreso.h"
#include "legacy/CargaXML.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <QThreadPool>
#include <algorithm>

namespace {

// Builds small legacy studies as XML text, loads them whole and checks the media lists, macros and
// macro executions left in the current study. The helpers below each return one element, which the
// tests join and pass to Krx for the outer study. Lee writes that text to disk and loads it into
// the current study, while AbrirKRX goes through the open command. Results are read back through
// Est(), the current study, so a test that loads more than once calls NuevoEstudio before each
// further load. The later tests also compare a macro saved and reopened, a load on several threads
// with one in place, and the order of the lines in the load log.
class MacrosXML : public EntornoLegado {};

// The file elements go in as they are, so the caller decides whether a file carries its own tipo.
// That lets a test leave it out on purpose.
QByteArray Lista(const char* sNombre, int nTipo, const QByteArray& sFicheros)
{
    return "<l><nombre>" + QByteArray(sNombre) + "</nombre><tipo>" + QByteArray::number(nTipo) +
           "</tipo><ficheros>" + sFicheros + "</ficheros></l>";
}

// The values are one text holding the whole list, and the reader splits it. Nothing is escaped
// here, so a value with & or < must come already escaped, while double quotes can stand as they
// are.
QByteArray Identificador(const char* sNombre, const char* sValores)
{
    return "<i><nombre>" + QByteArray(sNombre) + "</nombre><valores>" + QByteArray(sValores) + "</valores></i>";
}

// Takes the number elements ready-made because their spelling matters to the tests: NumPreg and
// numpreg are both accepted.
QByteArray Grupo(const QByteArray& sNumeros)
{
    return "<g><nombre>G</nombre>" + sNumeros + "</g>";
}

// A macro with every list present, even when its groups and pages are empty. The name follows the
// number, so Macro(7) is called M7. ElementosQueFaltan cuts exact pieces out of this text, so a
// change to a value here has to be repeated in its table, or nothing is cut and the load succeeds.
QByteArray Macro(int nId, const QByteArray& sGrupos = QByteArray(), const QByteArray& sPaginas = QByteArray())
{
    return "<m n=\"" + QByteArray::number(nId) + "\"><nombre>M" + QByteArray::number(nId) +
           "</nombre><genpagant>12</genpagant><ejecutada>1</ejecutada>"
           "<listaident><x><nombre>CIUDAD</nombre></x><x><nombre>ZONA</nombre></x></listaident>"
           "<listavalident>" + Identificador("CIUDAD", "Madrid$Centro;Norte~Sur;Este") +
           Identificador("ZONA", "") + "</listavalident>"
           "<listgenpag><x><genpag>30</genpag></x><x><genpag>31</genpag></x></listgenpag>"
           "<pagsmacro>" + sPaginas + "</pagsmacro><listpregmacro>" + sGrupos + "</listpregmacro>"
           "<listgenvar><x><genvar>40</genvar></x></listgenvar><listnomvar><x><nomvar>P9</nomvar></x></listnomvar></m>";
}

TEST_F(MacrosXML, ListasMultimediaPorTipo)
{
    QDir().mkpath(Carpeta());
    // The conversion to PNG needs a real picture on disk, since a missing one keeps its name.
    // a.png is not copied and needs no file, because its name is already a PNG one.
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/foto.jpg")), Carpeta() + QStringLiteral("b.jpg"));
    // Three lists cover the cases: kind 0 with a format for each file, kind 2 with files but no
    // format, and kind 1 with no files.
    const QByteArray sListas =
        "<listasmedia>" +
        Lista("imagenes", 0, "<f><tipo>1</tipo><fichero>a.png</fichero></f><f><tipo>2</tipo><fichero>b.jpg</fichero></f>") +
        Lista("videos", 2, "<f><fichero>c.mp4</fichero></f>") + Lista("vacia", 1, "") + "</listasmedia>";
    ASSERT_TRUE(Lee(Krx(sListas))) << Est().sErrorCarga.toStdString();
    ASSERT_EQ(Est().ListMedia.Count(), 3);
    const TListaMedia& i = *Est().ListMedia[0];
    EXPECT_EQ(i.sNombre, QStringLiteral("imagenes"));
    EXPECT_EQ(i.nTipo, 0);
    EXPECT_EQ(i.slFich, QStringList({"a.png", "b.png"}));   // the JPEG converted
    ASSERT_EQ(i.ilFormato.Count(), 2);
    // The format is the file's own tipo, kept at the same position as its name. It stays 2 for
    // b.jpg although the name now ends in .png.
    EXPECT_EQ(i.ilFormato[1], 2);
    EXPECT_TRUE(QFileInfo::exists(Carpeta() + QStringLiteral("b.png")));
    const TListaMedia& v = *Est().ListMedia[1];
    // A file of this list gets the study folder in front of its name, whereas the pictures of the
    // kind-0 list keep their bare names.
    EXPECT_EQ(v.slFich, QStringList({gEdicion.sDirEstudio + QStringLiteral("c.mp4")}));
    EXPECT_TRUE(v.ilFormato.IsEmpty());
    EXPECT_TRUE(Est().ListMedia[2]->slFich.isEmpty());

    // A file of a kind-0 list needs its format; a list its kind.
    for (const QByteArray& s : {Lista("x", 0, "<f><fichero>a.png</fichero></f>"), QByteArray("<l><nombre>x</nombre></l>")}) {
        // A failed load leaves what it had read in the current study, so the second case needs a
        // fresh one.
        NuevoEstudio(QStringLiteral("Sin título"));
        EXPECT_FALSE(Lee(Krx("<listasmedia>" + s + "</listasmedia>")));
        EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String("tipo"))) << Est().sErrorCarga.toStdString();
    }
}

TEST_F(MacrosXML, MacrosYEjecuciones)
{
    // The first group uses only the lowercase names and the second the capitalised ones. The
    // second also has a numpreg of 9 as a decoy, which shows that the capitalised element wins
    // when both are there.
    const QByteArray sGrupos = Grupo("<numpreg>2</numpreg><numfijas>1</numfijas><metodo>3</metodo>") +
                               Grupo("<NumPreg>4</NumPreg><numpreg>9</numpreg><NumFijas>0</NumFijas>"
                                     "<Metodo>1</Metodo>");
    const QByteArray sPagina = "<p><nombre>Plantilla</nombre><gnpag>31</gnpag><preguntas/></p>";
    // The second execution has no listavalidenti at all, so the load passes only if that list is
    // optional. The first one tests the splitting with a quoted value and with a blank.
    const QByteArray sEjecuciones =
        "<ejemacros><e><tipo>1</tipo><genid>0</genid><geneje>5</geneje><listavalidenti>" +
        Identificador("CIUDAD", "\"x;y\";z") + Identificador("ZONA", "A B;C") + "</listavalidenti></e>"
        "<e><tipo>0</tipo><genid>12</genid><geneje>-1</geneje></e></ejemacros>";
    // Counted before the load, to compare afterwards and show that the macro's template page was
    // not added to the study's own pages.
    const int nPags = Est().ListPag.Count();
    ASSERT_TRUE(Lee(Krx("<macros>" + Macro(7, sGrupos, sPagina) + Macro(2) + "</macros>" + sEjecuciones)))
        << Est().sErrorCarga.toStdString();
    ASSERT_EQ(Est().ListaMacros.Count(), 2);
    const TMacroQue& m = *Est().ListaMacros[0];
    EXPECT_EQ(m.nId, 7);   // the file's number, not the position
    EXPECT_EQ(Est().ListaMacros[1]->nId, 2);
    EXPECT_EQ(m.sNomMacro, QStringLiteral("M7"));
    EXPECT_EQ(m.nGenPagAnt, 12);
    EXPECT_TRUE(m.fEjecutada);
    EXPECT_EQ(m.slIdenti, QStringList({"CIUDAD", "ZONA"}));
    ASSERT_EQ(m.ilValIdenti.Count(), 2);
    // In a macro's values ; separates, $ becomes a blank and ~ becomes a semicolon inside the
    // value. So Madrid$Centro;Norte~Sur;Este gives three values, the second being Norte;Sur.
    EXPECT_EQ(m.ilValIdenti[0]->slValores, QStringList({"Madrid Centro", "Norte;Sur", "Este"}));
    // An identifier with empty values still takes its place in the list, so positions in
    // ilValIdenti keep matching those in slIdenti.
    EXPECT_TRUE(m.ilValIdenti[1]->slValores.isEmpty());
    ASSERT_EQ(m.ilGenPag.Count(), 2);
    EXPECT_EQ(m.ilGenPag[1], 31);
    ASSERT_EQ(m.ListPag.Count(), 1);
    EXPECT_EQ(m.ListPag[0]->sNombre, QStringLiteral("Plantilla"));
    EXPECT_EQ(m.ListPag[0]->nGeneraPag, 31);
    EXPECT_TRUE(m.ListPag[0]->fMacro);
    EXPECT_EQ(m.ListPag[0]->nIdMacro, -1);
    EXPECT_EQ(Est().ListPag.Count(), nPags);   // template pages stay out of the study
    ASSERT_EQ(m.GrupoPreg.Count(), 2);
    EXPECT_EQ(m.GrupoPreg[0]->NumPreg, 2);
    EXPECT_EQ(m.GrupoPreg[0]->Metodo, 3);
    EXPECT_EQ(m.GrupoPreg[1]->NumPreg, 4);   // "NumPreg" before "numpreg"
    EXPECT_EQ(m.GrupoPreg[1]->NumFijas, 0);
    EXPECT_EQ(m.ilGeneradorVar.Count(), 1);
    EXPECT_EQ(m.slGeneradorVar, QStringList({"P9"}));
    ASSERT_EQ(Est().ListaEjeMacros.Count(), 2);
    const TEjeMacroQue& x = *Est().ListaEjeMacros[0];
    EXPECT_EQ(x.nTipo, 1);
    EXPECT_EQ(x.nGenEje, 5);
    // The XML has no element for this number, so -1 is what an execution holds after the load.
    EXPECT_EQ(x.nGenPagUlt, -1);
    ASSERT_EQ(x.ilValIdenti.Count(), 2);
    // Here double quotes protect the semicolon: "x;y";z gives x;y and z, not three values.
    EXPECT_EQ(x.ilValIdenti[0]->slValores, QStringList({"x;y", "z"}));
    // An unquoted blank separates just as the semicolon does, so A B;C gives three values. A
    // macro's own values avoid this by writing the blank as $.
    EXPECT_EQ(x.ilValIdenti[1]->slValores, QStringList({"A", "B", "C"}));
    EXPECT_EQ(Est().ListaEjeMacros[1]->nGenId, 12);
}

// Every plain read of a macro or an execution is required; the objects
// appended before the failure stay.
TEST_F(MacrosXML, ElementosQueFaltan)
{
    struct Caso {
        const char* sQuita;
        const char* sEsperado;   // part of the error
    };
    // Each row cuts one piece from the macro and gives a word the error must contain. The number
    // is read as the first attribute, by position, so its error says @0 and not n. Cutting genpag
    // 30 leaves its x element empty, which shows that an entry without its child is an error and
    // is not skipped.
    const Caso aMacro[] = {
        {" n=\"7\"", "@0"},
        {"<nombre>M7</nombre>", "nombre"},
        {"<genpagant>12</genpagant>", "genpagant"},
        {"<ejecutada>1</ejecutada>", "ejecutada"},
        {"<genpag>30</genpag>", "genpag"},
        {"<genvar>40</genvar>", "genvar"},
        {"<nomvar>P9</nomvar>", "nomvar"},
        {"<valores>Madrid$Centro;Norte~Sur;Este</valores>", "valores"},
        {"<metodo>3</metodo>", "metodo"},
    };
    // The group has only lowercase names, so cutting metodo leaves neither spelling. The error
    // then names the lowercase one, as the search for the word is case-sensitive.
    const QByteArray sMacro = Macro(7, Grupo("<numpreg>2</numpreg><numfijas>1</numfijas><metodo>3</metodo>"));
    for (const Caso& k : aMacro) {
        SCOPED_TRACE(k.sQuita);
        NuevoEstudio(QStringLiteral("Sin título"));
        EXPECT_FALSE(Lee(Krx("<macros>" + QByteArray(sMacro).replace(k.sQuita, "") + "</macros>")));
        EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String(k.sEsperado))) << Est().sErrorCarga.toStdString();
        // This holds even for the row without the number, so the macro is in the list before its
        // number is read. Code that looks at the study after a failed load can meet a half-filled
        // macro.
        EXPECT_EQ(Est().ListaMacros.Count(), 1);
    }
    const QByteArray sEje = "<e><tipo>1</tipo><genid>0</genid><geneje>5</geneje></e>";
    for (const char* s : {"<tipo>1</tipo>", "<genid>0</genid>", "<geneje>5</geneje>"}) {
        SCOPED_TRACE(s);
        NuevoEstudio(QStringLiteral("Sin título"));
        EXPECT_FALSE(Lee(Krx("<ejemacros>" + QByteArray(sEje).replace(s, "") + "</ejemacros>")));
        // The same rule for executions: whichever of the three values is missing, the execution
        // has already been appended.
        EXPECT_EQ(Est().ListaEjeMacros.Count(), 1);
    }
}

// A template page's fields leave the registry by their entries, in registry
// order; a study field bearing a template field's name stays the study's.
TEST_F(MacrosXML, CamposDeLasPaginasDePlantilla)
{
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta());
    // The study's own NOTA_1 takes the name that the second template field would otherwise get.
    const QByteArray sEstudio = "<variables>" + CampoXML(0, "Estudio", 5) + CampoXML(1, "NOTA_1", 1) + "</variables>";
    // Both fields are called nota, so the second must be renamed while the page is read.
    const QByteArray sPagina = "<p><nombre>P</nombre><gnpag>3</gnpag><preguntas><q><posy>4</posy><longx>5</longx>"
                               "<longy>6</longy><color>1</color><bloque>0</bloque><variables>" +
                               CampoMacroXML("nota", "") + CampoMacroXML("nota", "") + "</variables></q></preguntas></p>";
    // This macro has none of the identifier, generator or group lists, so the load also shows that
    // they may be absent. Only the number, nombre, genpagant and ejecutada are given besides the
    // pages.
    const QByteArray sMacro = "<macros><m n=\"0\"><nombre>M</nombre><genpagant>0</genpagant><ejecutada>1</ejecutada>"
                              "<pagsmacro>" + sPagina + "</pagsmacro></m></macros>";
    ASSERT_TRUE(Lee(Krx(sEstudio + sMacro))) << Est().sErrorCarga.toStdString();
    const TMacroQue& m = *Est().ListaMacros[0];
    ASSERT_EQ(m.ListVarGuardadas.Count(), 2);
    EXPECT_EQ(m.ListVarGuardadas[0]->sNomVar, QStringLiteral("NOTA"));
    // Names are put in capitals and a repeated one gets a numbered ending. The first nota becomes
    // NOTA, the second would be NOTA_1, which the study holds, and so it ends as NOTA_2.
    EXPECT_EQ(m.ListVarGuardadas[1]->sNomVar, QStringLiteral("NOTA_2"));   // NOTA_1 is the study's
    // Only Estudio and NOTA_1 remain registered. Taking the template fields out by name pattern
    // instead of by entry could have removed NOTA_1 as well.
    ASSERT_EQ(NumVariables(), 2);
    EXPECT_EQ(DameVariable(1)->sNomVar, QStringLiteral("NOTA_1"));
    // Leaving the registry does not take the fields from their question, which still lists both.
    EXPECT_EQ(m.ListPag[0]->ListPreg[0]->ListVar.Count(), 2);
}

// Each template page's item tables stand in front of the earlier pages' in
// the macro; the study keeps its own; table fields take the table's names,
// and only those shown by a method below 5 join their question's fields;
// such a question reads its tree but no text boxes.
TEST_F(MacrosXML, TablasDeLasPaginasDePlantilla)
{
    // A question with a table of two rows and one field for each row, the second with method 6 so
    // that it stays out of the question's field list. Its text box is an empty t, which would fail
    // the load for lack of a nombre if it were read, so a successful load proves that the text
    // boxes were passed over.
    auto Pregunta = [](const char* sTabla) -> QByteArray {
        return "<q><posy>4</posy><longx>5</longx><longy>6</longy><color>1</color><bloque>0</bloque><tabitems><t>"
               "<textosti><f><texto><x i=\"1\"><traduccion>uno</traduccion></x></texto></f>"
               "<f><texto><x i=\"1\"><traduccion>dos</traduccion></x></texto></f></textosti><nomvar>" +
               QByteArray(sTabla) + "</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><color>3</color>"
               "<porcentaje>40</porcentaje><tipotabla>2</tipotabla><codigosti/></t></tabitems><variables>" +
               CampoMacroXML("fila", "") +
               CampoMacroXML("fila", "").replace("<metodo>3</metodo>", "<metodo>6</metodo>") +
               "</variables><textos><t/></textos><arbol><e><id_compo>1</id_compo><tipo>V</tipo></e></arbol></q>";
    };
    auto Pagina = [](const QByteArray& sPreguntas) -> QByteArray {
        return "<p><nombre>P</nombre><gnpag>3</gnpag><preguntas>" + sPreguntas + "</preguntas></p>";
    };
    // Page one holds T1, page two holds T2 and T3. Two questions on one page are needed to tell
    // putting a whole page in front from putting each table in front.
    ASSERT_TRUE(Lee(Krx("<macros><m n=\"0\"><nombre>M</nombre><genpagant>0</genpagant><ejecutada>1</ejecutada>"
                        "<pagsmacro>" + Pagina(Pregunta("T1")) + Pagina(Pregunta("T2") + Pregunta("T3")) +
                        "</pagsmacro></m></macros>")))
        << Est().sErrorCarga.toStdString();
    EXPECT_TRUE(Est().ListTablasItems.IsEmpty());
    const TMacroQue& m = *Est().ListaMacros[0];
    ASSERT_EQ(m.ListTabItems.Count(), 3);
    QStringList sl;
    for (const auto& t : m.ListTabItems) sl << t->sNomTabla;
    // The second page's tables go before T1 but keep their own order. Inserting them one at a time
    // at the front would give T3, T2, T1.
    EXPECT_EQ(sl, QStringList({"T2", "T3", "T1"}));
    // The fields likewise: the later page's in front.
    QStringList slCampos;
    for (const auto& v : m.ListVarGuardadas) slCampos << v->sNomVar;
    EXPECT_EQ(slCampos, QStringList({"T2_1", "T2_2", "T3_1", "T3_2", "T1_1", "T1_2"}));
    // Position 5 is T1_2, the field of the second row. Its XML says cuadro -1, so the 1 is set by
    // the load.
    EXPECT_EQ(m.ListVarGuardadas[5]->nCuadro, 1);
    EXPECT_EQ(m.ListVarGuardadas[5]->Metodo, 6);
    EXPECT_EQ(NumVariables(), 0);
    // The pages stay in file order, unlike the tables and fields, so page 0 is still the one with
    // T1.
    const TPregunta& q = *m.ListPag[0]->ListPreg[0];
    // T1_2 has method 6 and is missing here, though the macro keeps it among its saved fields.
    ASSERT_EQ(q.ListVar.Count(), 1);
    EXPECT_EQ(q.ListVar[0]->sNomVar, QStringLiteral("T1_1"));
    EXPECT_TRUE(q.ListText.IsEmpty());
    EXPECT_EQ(q.ListCompo.Count(), 1);
}

// A template question that fails, opened through the open command: a fresh
// study, none of the template's fields left registered.
TEST_F(MacrosXML, FalloEnUnaPreguntaDePlantilla)
{
    // The field is good and the empty t fails for lack of its nombre. This question has no table,
    // so its text boxes are read.
    const QByteArray sPagina = "<p><nombre>P</nombre><gnpag>3</gnpag><preguntas><q><posy>4</posy><longx>5</longx>"
                               "<longy>6</longy><color>1</color><bloque>0</bloque><variables>" +
                               CampoMacroXML("nota", "") + "</variables><textos><t/></textos></q></preguntas></p>";
    const QString sKrx = Escribe(Krx("<macros><m n=\"0\"><nombre>M</nombre><genpagant>0</genpagant>"
                                     "<ejecutada>1</ejecutada><pagsmacro>" + sPagina + "</pagsmacro></m></macros>"));
    EXPECT_EQ(AbrirKRX(sKrx), TAperturaKRX::Fallida);
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Sin título"));
    // With Lee a failed macro would stay in the list. The open command replaces the study, yet the
    // error text checked below is still there afterwards.
    EXPECT_TRUE(Est().ListaMacros.IsEmpty());
    EXPECT_LT(BuscaVariable(QStringLiteral("NOTA")), 0);
    EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String("nombre"))) << Est().sErrorCarga.toStdString();
}

// A macro with a template page of fields, a text and its tree, an
// execution and a media list, opened through the open command, saved by the
// study writer and reopened: the same model.
TEST_F(MacrosXML, GuardadoYReabierto)
{
    QDir().mkpath(Carpeta());
    const QByteArray sTexto = "<t><nombre>M</nombre><posx>1</posx><posy>2</posy><longx>3</longx><longy>4</longy>"
                              "<alineacion>2</alineacion><enlace></enlace><destino>-1</destino><bold>1</bold>"
                              "<italic>0</italic><underline>0</underline><strikeout>0</strikeout>"
                              "<fontname>Georgia</fontname><fontsize>11</fontsize><fontcolor>5</fontcolor><texto>"
                              "<x i=\"1\"><traduccion>Hola</traduccion></x></texto><referencias/></t>";
    const QByteArray sPagina = "<p><nombre>P</nombre><gnpag>3</gnpag><preguntas><q><posy>4</posy><longx>5</longx>"
                               "<longy>6</longy><color>1</color><bloque>0</bloque><variables>" +
                               CampoMacroXML("nota", "") + CampoMacroXML("otra", "") + "</variables><textos>" + sTexto +
                               "</textos><arbol><e><id_compo>1</id_compo><tipo>V</tipo></e>"
                               "<e><id_compo>1</id_compo><tipo>T</tipo></e></arbol></q></preguntas></p>";
    // One of each section goes into the file, so a section lost by the writer or the reader shows
    // up in one of the comparisons below.
    const QString sKrx = Escribe(Krx(
        "<listasmedia>" + Lista("videos", 2, "<f><fichero>c.mp4</fichero></f>") + "</listasmedia><macros>" +
        Macro(0, Grupo("<numpreg>1</numpreg><numfijas>0</numfijas><metodo>1</metodo>"), sPagina) +
        "</macros><ejemacros><e><tipo>1</tipo><genid>0</genid><geneje>5</geneje><listavalidenti>" +
        Identificador("CIUDAD", "A;B") + "</listavalidenti></e></ejemacros>"));
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta) << Est().sErrorCarga.toStdString();
    EXPECT_LT(BuscaVariable(QStringLiteral("NOTA")), 0);   // the template's fields are the macro's
    ASSERT_EQ(Est().ListaMacros[0]->ListVarGuardadas.Count(), 2);
    // GuardaYReabre gives back the model as it was before saving, and the reopened one becomes the
    // current study. In the comparisons below leido is therefore the original and Est() the copy
    // read from disk. It is null when saving or loading fails.
    const auto pLeido = GuardaYReabre();
    ASSERT_TRUE(pLeido);
    const TModeloApartado& leido = *pLeido;
    // The comparison returns a text describing the difference, empty when there is none. Comparing
    // it with "" makes a failure print what differs.
    EXPECT_EQ(DifiereDelActual(leido).toStdString(), "");
    EXPECT_EQ(DifiereSeccionesEstudio(*leido.pEstudio, Est()).toStdString(), "");
    ASSERT_EQ(Est().ListaMacros.Count(), 1);
    EXPECT_EQ(Difiere(*leido.pEstudio->ListaMacros[0], *Est().ListaMacros[0]).toStdString(), "");
    EXPECT_EQ(Est().ListaMacros[0]->ListVarGuardadas.Count(), 2);
    ASSERT_EQ(Est().ListaEjeMacros.Count(), 1);
    EXPECT_EQ(Difiere(*leido.pEstudio->ListaEjeMacros[0], *Est().ListaEjeMacros[0]).toStdString(), "");
    // The study file keeps no media lists: the media chosen from one carry
    // its files as their default values.
    EXPECT_EQ(leido.pEstudio->ListMedia.Count(), 1);
    EXPECT_TRUE(Est().ListMedia.IsEmpty());
    EXPECT_LT(BuscaVariable(QStringLiteral("NOTA")), 0);
}

// A macro of many template fields is read ahead on other threads: the same
// macro, styles, registry and code pictures as when read in place, and a
// failing field fails the load with the same message.
TEST_F(MacrosXML, PlantillaLeidaEnOtrosHilosComoEnElPropio)
{
    // The embedded picture bytes are just the picture's name in base64, so the file written for
    // i22.png must contain the text i22.png. No real image is needed.
    auto Codigo = [](int n, const QByteArray& sAbierta, const QByteArray& sImagen) -> QByteArray {
        return "<c><defcod>" + QByteArray::number(n) + "</defcod><fijo>0</fijo><excluyente>0</excluyente>"
               "<condicion></condicion><imagen>" + sImagen + "</imagen><imatamx>0</imatamx><imatamy>0</imatamy>"
               "<varabierta>" + sAbierta + "</varabierta><nomcod><t i=\"1\"><traduccion>C" + QByteArray::number(n) +
               "</traduccion></t></nomcod>" + (sImagen.isEmpty() ? QByteArray() : "<fichimg>" + sImagen.toBase64() + "</fichimg>") + "</c>";
    };
    // sDe replaced by sA in the fourteenth field. Fields go in pairs of one
    // font, so that a field finds the style its neighbour found or made.
    auto Plantilla = [&](const QByteArray& sDe, const QByteArray& sA) {
        QByteArray sPreguntas;
        int k = 0;
        for (int q = 0; q < 3; ++q) {
            sPreguntas += "<q><posy>4</posy><longx>5</longx><longy>6</longy><color>1</color><bloque>0</bloque>"
                          "<variables>";
            for (int f = 0; f < 8; ++f, ++k) {
                // Fields 20 to 23 repeat the names c0 to c3, so the renaming of taken names is
                // tested on both roads.
                const QByteArray sNombre = "c" + QByteArray::number(k % 20);   // the last four taken
                // Every field that is not linked has two codes, the second with an open field when
                // k % 4 is 1. Fields 2, 7, 12, 17 and 22 get a third code with a picture.
                QByteArray sCodigos = "<codigos>" + Codigo(1, QByteArray(), QByteArray()) +
                                      Codigo(2, k % 4 == 1 ? "abierta" : "", QByteArray()) +
                                      (k % 5 == 2 ? Codigo(3, "", "i" + QByteArray::number(k) + ".png") : QByteArray()) +
                                      "</codigos>";
                // Every seventh field shares the first field's codes.
                if (k % 7 == 6) sCodigos = "<sVarEnlaceCod>C0</sVarEnlaceCod>";
                QByteArray c = CampoMacroXML(sNombre.constData(), sCodigos);
                // The size is 8, 9 or 10 and changes every two fields: k = 1 and 2 give 9, 3 and 4
                // give 10, 5 and 6 give 8. Field 13 gives 8 + 7 % 3 = 9, which the failing case
                // for fontsize relies on, since it looks for a 9 in that field.
                c.replace("<fontsize>9</fontsize>", QByteArray("<fontsize>" + QByteArray::number(8 + (k + 1) / 2 % 3) + "</fontsize>"));
                if (k == 13 && !sDe.isEmpty()) c.replace(sDe, sA);
                if (k == 17)   // a ruler, its brand files written
                    c.replace("<metodo>3</metodo>", "<metodo>5</metodo>")
                        .replace("</variable>", "<regla><fVMinimo>0</fVMinimo><fVMaximo>10</fVMaximo><fVshowValues>true</fVshowValues>"
                                                "<fVdecimals>0</fVdecimals><fVorder>asc</fVorder>"
                                                "<fVshowRulerNumbers>true</fVshowRulerNumbers>"
                                                "<fVbrandBgColor>1</fVbrandBgColor><fVbrandTextSize>11</fVbrandTextSize>"
                                                "<fVbrandMaxSize>60</fVbrandMaxSize><fVbrandAreaHeight>80</fVbrandAreaHeight>"
                                                "<fVrulerType>h</fVrulerType><fVrulerColor>255</fVrulerColor>"
                                                "<fVrulerLineColor>0</fVrulerLineColor><fVtermoColor>2</fVtermoColor>"
                                                "<fVrulerHeight>20</fVrulerHeight><fVrulerMinText>Nada</fVrulerMinText>"
                                                "<fVrulerMaxtext>Mucho</fVrulerMaxtext><marcas>"
                                                "<m n=\"0\" img=\"a.png\" col=\"255\" val=\"M0\" cnd=\"\"><texto>"
                                                "<t i=\"1\"><traduccion>Marca</traduccion></t></texto></m>"
                                                "</marcas></regla></variable>");
                sPreguntas += c;
            }
            sPreguntas += "</variables></q>";
        }
        return Krx("<idiomas><idioma id=\"1\"><descripcion>Castellano</descripcion><defecto>1</defecto>"
                   "<activo>1</activo></idioma></idiomas>"
                   "<macros><m n=\"0\"><nombre>M</nombre><genpagant>0</genpagant><ejecutada>1</ejecutada><pagsmacro>"
                   "<p><nombre>P</nombre><gnpag>3</gnpag><preguntas>" + sPreguntas +
                   "</preguntas></p></pagsmacro></m></macros>");
    };
    // Loads the study with the shared thread pool limited to nHilos, 1 standing for the read in
    // place. The folder is emptied first so that pictures and brand files of an earlier run cannot
    // pass for those of this one. The old limit is put back because the pool belongs to the whole
    // process.
    auto LeeConHilos = [&](const QByteArray& krx, int nHilos) {
        NuevoEstudio(QStringLiteral("Sin título"));
        QDir(Carpeta()).removeRecursively();
        QDir().mkpath(Carpeta());
        PonCarpetaEstudio(Carpeta());
        QThreadPool* p = QThreadPool::globalInstance();
        const int nAntes = p->maxThreadCount();
        p->setMaxThreadCount(nHilos);
        const bool f = Lee(krx);
        p->setMaxThreadCount(nAntes);
        return f;
    };
    // At least 4, so that a machine with one or two cores still runs the threaded road.
    const int nHilos = std::max(QThreadPool::globalInstance()->maxThreadCount(), 4);

    ASSERT_TRUE(LeeConHilos(Plantilla(QByteArray(), QByteArray()), 1)) << Est().sErrorCarga.toStdString();
    const int nEstilos = Est().ListEstilos.Count();
    const QString sMarcas = Carpeta() + QStringLiteral("C17_1.XML");
    // Read now, because the next load deletes the whole folder.
    const QByteArray sMarcasEnSitio = LeerArchivoBytes(sMarcas);
    EXPECT_TRUE(sMarcasEnSitio.contains("Marca")) << sMarcasEnSitio.toStdString();
    // Creating this object sets the current study aside, so it must come after the first load and
    // before the second. It then holds the model read in place.
    const TModeloApartado enSitio;
    ASSERT_TRUE(LeeConHilos(Plantilla(QByteArray(), QByteArray()), nHilos)) << Est().sErrorCarga.toStdString();
    EXPECT_EQ(DifiereDelActual(enSitio).toStdString(), "");
    ASSERT_EQ(Est().ListaMacros.Count(), 1);
    EXPECT_EQ(Difiere(*enSitio.pEstudio->ListaMacros[0], *Est().ListaMacros[0]).toStdString(), "");
    const TMacroQue& m = *Est().ListaMacros[0];
    // Three questions of eight fields make 24, and the ruler in field 17 adds two more.
    ASSERT_EQ(m.ListVarGuardadas.Count(), 26);   // the ruler's position and brand fields too
    EXPECT_EQ(Est().ListEstilos.Count(), nEstilos);
    // The bytes of the brand file must match too, since the model comparison does not look at
    // files on disk.
    EXPECT_EQ(LeerArchivoBytes(sMarcas), sMarcasEnSitio);
    QStringList slAbiertas, slEstilos;
    for (const auto& v : m.ListVarGuardadas) {
        slEstilos << QString::number(v->nEstilo);
        // The second code is taken only when there is one, as the ruler's extra fields need not
        // have two codes. The texts are gathered in the same way from both models, so that their
        // order is compared as well.
        if (v->Codigos->Count() > 1) slAbiertas << (*v->Codigos)[1]->sVarAbierta;
    }
    QStringList slEnSitio, slEstilosEnSitio;
    for (const auto& v : enSitio.pEstudio->ListaMacros[0]->ListVarGuardadas) {
        slEstilosEnSitio << QString::number(v->nEstilo);
        if (v->Codigos->Count() > 1) slEnSitio << (*v->Codigos)[1]->sVarAbierta;
    }
    EXPECT_EQ(slAbiertas, slEnSitio);
    EXPECT_EQ(slEstilos, slEstilosEnSitio);
    EXPECT_TRUE(slAbiertas.contains(QStringLiteral("abierta"))) << slAbiertas.join(u',').toStdString();
    // The linked fields share the first field's codes.
    EXPECT_EQ(m.ListVarGuardadas[6]->Codigos, m.ListVarGuardadas[0]->Codigos);
    // A code's picture is written beside the study from its embedded bytes.
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("i22.png")), QByteArray("i22.png"));

    // A field that fails half-way through the list.
    const std::pair<QByteArray, QByteArray> aFallos[] = {
        {"<tipovar>1</tipovar>", "<tipovar>x</tipovar>"},          // read on the other thread
        {"<fontsize>9</fontsize>", "<fontsize>x</fontsize>"},      // the style, read on this one
        {"<fontname>Tahoma</fontname>", ""},
    };
    for (const auto& [sDe, sA] : aFallos) {
        EXPECT_FALSE(LeeConHilos(Plantilla(sDe, sA), 1));
        // Copied before the second load, which starts a fresh study and sets an error of its own.
        const QString sError = Est().sErrorCarga;
        EXPECT_FALSE(sError.isEmpty());
        // The same message is required, so an error raised on another thread has to reach the
        // study just as one raised in place does.
        EXPECT_FALSE(LeeConHilos(Plantilla(sDe, sA), nHilos));
        EXPECT_EQ(Est().sErrorCarga.toStdString(), sError.toStdString());
    }
}

// Each progress step written into the log as it happens, so the log shows
// where the steps fall among the sections' lines.
class PasoEnElRegistro : public TIndicadorProgreso {
public:
    void Mostrar(const QString&, int) override {}
    // The only step that leaves a trace. The other calls do nothing, so each (paso) in the log is
    // exactly one Inc.
    void Inc() override { LineaCargaLog(QStringLiteral("(paso)")); }
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override {}
};

// The media lists' line always, the macros' and executions' only with
// nodes, one progress step after the executions in every case; the macro
// road writes no lines of its own.
TEST_F(MacrosXML, LineasDelRegistroYPaso)
{
    // The page has a field with codes and jumps, so that if reading a template wrote lines for its
    // parts, they would appear between the macros' line and the step.
    const QByteArray sPagina = "<p><nombre>P</nombre><gnpag>3</gnpag><preguntas><q><posy>4</posy><longx>5</longx>"
                               "<longy>6</longy><color>1</color><bloque>0</bloque><variables>" +
                               CampoMacroXML("nota", "<codigos><c><defcod>1</defcod><fijo>0</fijo><excluyente>0</excluyente>"
                                                     "<condicion></condicion><imagen></imagen><imatamx>0</imatamx>"
                                                     "<imatamy>0</imatamy><varabierta></varabierta><nomcod><t i=\"1\"><traduccion>Uno</traduccion></t></nomcod></c>"
                                                     "</codigos><saltos><s><nomvarsal></nomvarsal><sistema>0</sistema>"
                                                     "<condicion>NOTA=1</condicion><descripcion>d</descripcion></s>"
                                                     "</saltos>") +
                               "</variables></q></preguntas></p>";
    const QByteArray sEje = "<ejemacros><e><tipo>0</tipo><genid>1</genid><geneje>1</geneje></e></ejemacros>";
    const QByteArray sListas = "<listasmedia>" + Lista("v", 2, "<f><fichero>c.mp4</fichero></f>") + "</listasmedia>";
    struct Caso {
        const char* sCaso;
        QByteArray sResto;
        QStringList slLineas;   // from the media lists' line to the pages'
    };
    // These texts must match the log letter for letter, including the spelling of the executions'
    // line.
    const QString sListasL = QStringLiteral("Carga de listas multimedia"), sMacros = QStringLiteral("Carga de macros"),
                  sEjes = QStringLiteral("Carga de ejecuccines de macros"), sPaso = QStringLiteral("(paso)"),
                  sPaginas = QString::fromUtf8("Carga de páginas");
    // Empty elements must give the same lines as missing ones. The fourth case separates macros
    // from executions: the page is read, but the empty ejemacros writes nothing and the step still
    // comes once.
    const Caso aCasos[] = {
        {"sin listas", "", {sListasL, sPaso, sPaginas}},
        {"listas vacías", "<listasmedia/><macros/><ejemacros/>", {sListasL, sPaso, sPaginas}},
        {"todo", sListas + "<macros>" + Macro(1) + "</macros>" + sEje, {sListasL, sMacros, sEjes, sPaso, sPaginas}},
        {"macro con página, sin ejecuciones", "<macros>" + Macro(1, QByteArray(), sPagina) + "</macros><ejemacros/>",
         {sListasL, sMacros, sPaso, sPaginas}},
        {"solo ejecuciones", sEje, {sListasL, sEjes, sPaso, sPaginas}},
    };
    // Switches the load log on through the settings file in the program folder. It has to be there
    // before the loads, or there would be no log to read.
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    PasoEnElRegistro paso;
    EstablecerIndicadorProgreso(&paso);
    for (const Caso& k : aCasos) {
        SCOPED_TRACE(k.sCaso);
        NuevoEstudio(QStringLiteral("Sin título"));
        ASSERT_TRUE(Lee(Krx(k.sResto))) << Est().sErrorCarga.toStdString();
        // Closed before reading, so that the file on disk is complete.
        CerrarLog();
        // Read as Latin-1 so that the accent in the pages' line compares equal to the expected
        // text.
        const QString sLog = QString::fromLatin1(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")));
        QStringList sl;
        // The first two tab-separated columns are dropped and only the message is kept, so what
        // stands in front of it plays no part in the comparison.
        for (const QString& l : sLog.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) sl << l.section(u'\t', 2);
        // The first occurrence is taken, so the log must hold only the latest load. Lines left
        // from an earlier case would be compared instead.
        const qsizetype a = sl.indexOf(sListasL), b = sl.indexOf(sPaginas);
        ASSERT_TRUE(a >= 0 && b > a) << sl.join(u'|').toStdString();
        // Both ends are included: for the first case the slice is the media lists' line, the step
        // and the pages' line, with nothing else between them.
        EXPECT_EQ(sl.mid(a, b - a + 1), k.slLineas) << sl.join(u'|').toStdString();
        // The line just before is checked too, so an extra line ahead of the media lists would
        // also be noticed.
        EXPECT_EQ(sl.at(a - 1), QStringLiteral("Carga de variables fijas"));
    }
    // The indicator is a local object of this test, so the global pointer must not outlive it.
    EstablecerIndicadorProgreso(nullptr);
}

}   // namespace
