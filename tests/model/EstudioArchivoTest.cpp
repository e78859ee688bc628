/*
 * Saves studies and opens them again, checking the exact bytes, the values that return, the
 * messages shown and the state left after a failure. Most tests work on PRU.krm in the temporary
 * study folder, through Guardar and Abrir. Opening replaces the current study and its fields, so
 * pointers taken earlier are dead and the tests fetch them again. A save also depends on the file
 * it replaces, because the earlier version entries can come from there; several tests therefore
 * rewrite that file between saves. Zoom and the highest field generator number live in the globals
 * gArchivo and gModelo, not in the study.
 */
#include "EntornoArchivo.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/GlobalesArchivo.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class EstudioArchivo : public EntornoArchivo {};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Leer(const QString& sFich)
{
    QFile f(sFich);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(EstudioArchivo, EscribeASCIIPuroEnUnaLineaYLoLeeIgual)
{
    Est().sNomEst = QStringLiteral("Año 1/2 \"ñ\"\t€");
    ASSERT_TRUE(Est().Guardar(Krm()));

    const QByteArray bytes = Leer(Krm());
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.front(), '{');   // no byte-order mark
    EXPECT_FALSE(bytes.contains('\n'));
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // as lower than 128.
    for (char c : bytes) ASSERT_LT(uchar(c), 128u);
    EXPECT_TRUE(bytes.contains(R"("nom":"A\u00f1o 1\/2 \"\u00f1\"\t\u20ac")"));
    EXPECT_TRUE(bytes.contains(R"("version_pelda":"4.1.2600.0")"));

    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Año 1/2 \"ñ\"\t€"));
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("PRU"));
    EXPECT_EQ(DameEstudio()->sFichero, Krm());
    EXPECT_FALSE(DameEstudio()->fModificado);
    EXPECT_EQ(gArchivo.nBuildFichero, 9000);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());   // no old-build migration message
}

// Sets header values away from their defaults, checks the written node and then what a load brings
// back.
TEST_F(EstudioArchivo, CabeceraConGuidYValoresQueVuelven)
{
    TEstudioQue& e = Est();
    e.ColorPre = 0x123456;
    // The file gets the real colour behind the system one, here 0xFFFFFF.
    e.ColorFondo = TColor(0xFF000005u);   // system colour: window
    e.fColorCmpTrans = true;
    e.nMaxObs = 7;
    e.nNuevaPag = 2;
    e.fRutas = true;
    e.sFondoImagen = QStringLiteral("fondo.png");
    e.nFondoSize = 2;
    // With -1 the key is left out of the file, as checked below.
    e.nFondoRepeat = -1;
    e.sClaseFondo = QStringLiteral("fon");
    gArchivo.nZoom = 3;
    gModelo.nMaxGenVar = 41;
    // The image exists only in templates, so finding it in the study folder later shows that the
    // save copied it.
    carpeta.Escribir(QStringLiteral("templates/fondo.png"), "png");
    ASSERT_TRUE(e.Guardar(Krm()));

    const json::object h = LeerDoc(Krm()).at("estudio").as_object();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(JLeeTexto(h, "guid"))
                    .hasMatch());
    EXPECT_EQ(JLeeEntero(h, "colorfondo"), 0xFFFFFF);
    EXPECT_EQ(JLeeEntero(h, "genvar"), 41);
    EXPECT_EQ(JLeeEntero(h, "gps"), 0);
    EXPECT_FALSE(h.contains("enviomail"));
    EXPECT_FALSE(h.contains("fondorepeat"));
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("fondo.png")));   // copied from templates

    // Cleared so that the 3 and the 41 found after the load can only have come from the file.
    gArchivo.nZoom = 0;
    gModelo.nMaxGenVar = 0;
    ASSERT_TRUE(Abrir(Krm()));
    const TEstudioQue& l = *DameEstudio();
    EXPECT_EQ(l.ColorPre, 0x123456);
    EXPECT_TRUE(l.fColorCmpTrans);
    EXPECT_EQ(l.nMaxObs, 7);
    EXPECT_EQ(l.nNuevaPag, 2);
    EXPECT_TRUE(l.fRutas);
    EXPECT_FALSE(l.fEnvioMails);
    EXPECT_EQ(l.sFondoImagen, QStringLiteral("fondo.png"));
    EXPECT_EQ(l.nFondoSize, 2);
    EXPECT_EQ(l.sClaseFondo, QStringLiteral("fon"));
    EXPECT_EQ(gArchivo.nZoom, 3);
    EXPECT_EQ(gModelo.nMaxGenVar, 41);
}

// Each save adds an entry with the next version number and the header's guid. The first save
// writes entry 1; the second keeps it and adds 2.
TEST_F(EstudioArchivo, PrimerYSegundoGuardadoEnElMismoFichero)
{
    NuevaVariable(QStringLiteral("edad"), tvNumMet, true);
    DameVariable(0)->nGenerador = 3;
    DameVariable(0)->nLon1 = 5;
    ASSERT_TRUE(Est().Guardar(Krm()));
    const json::object d1 = LeerDoc(Krm());
    EXPECT_EQ(JLeeEntero(d1.at("estudio").as_object(), "version"), 1);
    const json::array& v1 = d1.at("versiones").as_array();
    ASSERT_EQ(v1.size(), 1u);
    EXPECT_EQ(JLeeEntero(v1[0].as_object(), "id"), 1);
    EXPECT_EQ(JLeeTexto(v1[0].as_object(), "guid"), JLeeTexto(d1.at("estudio").as_object(), "guid"));
    // Compared as text, which also fixes the order of the keys. The field was created as "edad"
    // and is stored in capitals.
    EXPECT_EQ(json::serialize(v1[0].at("vars")), R"([{"gen":3,"nom":"EDAD","tip":3,"ln1":5}])");
    // The study's own list grows along with the file.
    ASSERT_EQ(Est().ListVersiones.Count(), 1);
    EXPECT_EQ(Est().ListVersiones[0]->version, 1);

    ASSERT_TRUE(Est().Guardar(Krm()));
    const json::object d2 = LeerDoc(Krm());
    EXPECT_EQ(JLeeEntero(d2.at("estudio").as_object(), "version"), 2);
    const json::array& v2 = d2.at("versiones").as_array();
    ASSERT_EQ(v2.size(), 2u);
    EXPECT_EQ(v2[0], v1[0]);   // carried over from the file
    EXPECT_EQ(JLeeEntero(v2[1].as_object(), "id"), 2);

    // The reader keeps the newest entry only.
    ASSERT_TRUE(Abrir(Krm()));
    ASSERT_EQ(DameEstudio()->ListVersiones.Count(), 1);
    EXPECT_EQ(DameEstudio()->ListVersiones[0]->version, 2);
    EXPECT_EQ(DameEstudio()->ListVersiones[0]->guid, JLeeTexto(v2[1].as_object(), "guid"));
}

// Where earlier entries come from, by the version of the study's version_pelda.
TEST_F(EstudioArchivo, EntradasAnterioresSegunLaVersion)
{
    // Each case starts with version 7 as the study's latest entry and with both possible sources
    // in the folder, so the ids written show which source was used.
    struct Caso {
        const char* sVersion;
        std::vector<int> ids;   // ids of the written entries
    };
    // The krx holds entries 4 and 5 and the study file holds 7. Versions 3.4 and 3.6 add 8, the
    // one after the study's 7. With 3.5 no earlier entry is taken and the numbering starts again
    // at 1.
    const Caso casos[] = {
        {"3.4.1000.0", {4, 5, 8}},   // from the .krx beside the file
        {"3,4.1000.0", {4, 5, 8}},   // comma as decimal mark
        {"3.5.1000.0", {1}},         // from neither
        {"3.6.1000.0", {7, 8}},      // from the study file being replaced
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sVersion);
        // Here "versiones" is a single object and not a list; for 3.6 it must still become the
        // first item of the list written.
        EscribirTexto(Krm(), R"({"versiones":{"id":7,"guid":"{X}","vars":[]}})");
        // QFile::copy does not overwrite, so the copy of the previous case has to go first.
        QFile::remove(Carpeta() + QStringLiteral("PRU.krx"));
        ASSERT_TRUE(QFile::copy(RutaDatosPrueba(QStringLiteral("krm/versiones.krx")), Carpeta() + QStringLiteral("PRU.krx")));
        Est().ListVersiones.Clear();
        auto v = std::make_unique<TVersiones>();
        v->version = 7;
        Est().ListVersiones.Add(std::move(v));
        // Set again in each case because a successful save changes it to the current version.
        Est().version_pelda = QString::fromLatin1(c.sVersion);

        ASSERT_TRUE(Est().Guardar(Krm()));
        std::vector<int> ids;
        const json::object doc = LeerDoc(Krm());
        for (const json::value& e : doc.at("versiones").as_array()) ids.push_back(int(JLeeEntero(e.as_object(), "id")));
        EXPECT_EQ(ids, c.ids);
        // The entry the study keeps has the number of the last one written.
        EXPECT_EQ(Est().ListVersiones.Last()->version, c.ids.back());
        EXPECT_EQ(Est().version_pelda, QStringLiteral("4.1.2600.0"));
    }
    // The legacy entries are taken whole.
    Est().version_pelda = QStringLiteral("3.4.1000.0");
    // The krx of the last case is still in the folder, so its entries are used once more.
    ASSERT_TRUE(Est().Guardar(Krm()));
    const json::object primera = LeerDoc(Krm()).at("versiones").as_array()[0].as_object();
    EXPECT_EQ(JLeeTexto(primera, "guid"), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_EQ(json::serialize(primera.at("vars")),
              R"([{"gen":7,"nom":"EDAD","tip":3,"ln1":3},{"gen":8,"nom":"SEXO","tip":1,"ln1":1}])");
}

// The earlier entries of a save are those of the bytes it replaces, whether
// they were loaded or saved last, changed outside (same size) or another file.
TEST_F(EstudioArchivo, EntradasAnterioresDeLosBytesQueSeSustituyen)
{
    // The first save writes entry 1, the load keeps it, and the two saves that follow add 2 and 3.
    ASSERT_TRUE(Est().Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));   // after a load
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));   // after a save
    // Reads the ids back from the file itself, not from the study's list.
    auto ids = [&](const QString& sFich) {
        std::vector<qint64> l;
        const json::object d = LeerDoc(sFich);
        for (const json::value& e : d.at("versiones").as_array()) l.push_back(JLeeEntero(e.as_object(), "id"));
        return l;
    };
    EXPECT_EQ(ids(Krm()), (std::vector<qint64>{1, 2, 3}));

    QByteArray bytes = Leer(Krm());
    const qsizetype n = bytes.indexOf("\"id\":2");
    ASSERT_GE(n, 0);
    // The digit comes five characters after the opening quote of "id":2. With the size unchanged,
    // a check on length alone would miss the edit.
    bytes[n + 5] = '5';   // same size, other bytes
    EscribirTexto(Krm(), bytes);
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    // The edited 5 is carried over, while the new entry is 4: its number follows the study's own
    // last version, 3, and not the ids in the file.
    EXPECT_EQ(ids(Krm()), (std::vector<qint64>{1, 5, 3, 4}));

    const QString sOtro = Carpeta() + QStringLiteral("OTRO.krm");
    EscribirTexto(sOtro, R"({"versiones":[{"id":7,"guid":"{X}","vars":[]}]})");
    ASSERT_TRUE(DameEstudio()->Guardar(sOtro));
    // The 7 comes from the other file being replaced, and 5 is the study's next number after 4.
    EXPECT_EQ(ids(sOtro), (std::vector<qint64>{7, 5}));
}

// A save that takes the entries kept from the load writes the bytes of one
// that parses the file again for them (each save draws its own guid).
TEST_F(EstudioArchivo, EntradasGuardadasComoReleidas)
{
    ASSERT_TRUE(Est().Guardar(Krm()));
    // A second save, so that the file has two earlier entries to carry over.
    ASSERT_TRUE(Est().Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    const QByteArray antes = Leer(Krm());
    TEstudioQue& e = *DameEstudio();
    const int nVersiones = e.ListVersiones.Count();
    // Saves and returns the bytes with the new guid replaced by a fixed text, since otherwise two
    // saves would never match.
    const auto guardado = [&] {
        EXPECT_TRUE(e.Guardar(Krm()));
        const QString sGuid = JLeeTexto(LeerDoc(Krm()).at("estudio").as_object(), "guid");
        return Leer(Krm()).replace(sGuid.toLatin1(), "{G}").toStdString();
    };
    const std::string conGuardadas = guardado();
    EscribirTexto(Krm(), antes);
    // Puts the second save where the first one began: the old bytes are back on disk, the entries
    // kept in memory are dropped so that the file must be parsed, and the loop below removes the
    // version the first save added.
    gArchivo.versionesArchivo = {};
    while (e.ListVersiones.Count() > nVersiones) e.ListVersiones.Delete(e.ListVersiones.Count() - 1);
    EXPECT_EQ(guardado(), conGuardadas);
    // Shows that the compared text does hold a new entry 3 after the two earlier ones.
    EXPECT_NE(conGuardadas.find(R"("id":3,"guid":"{G}")"), std::string::npos);
}

// Covers two flags that change how a save treats the history. While importing, no entry is added.
// With flimpversiones the earlier entries are dropped.
TEST_F(EstudioArchivo, ImportadoYVersionesLimpias)
{
    EscribirTexto(Krm(), R"({"versiones":[{"id":7,"guid":"{X}","vars":[]}]})");
    auto v = std::make_unique<TVersiones>();
    v->version = 9;
    v->guid = QStringLiteral("{G}");
    Est().ListVersiones.Add(std::move(v));

    Est().fImportando = true;
    ASSERT_TRUE(Est().Guardar(Krm()));
    json::object d = LeerDoc(Krm());
    // The file keeps its own entry 7, while the header takes number 9 and its guid from the last
    // entry in the study's list.
    EXPECT_EQ(json::serialize(d.at("versiones")), R"([{"id":7,"guid":"{X}","vars":[]}])");
    EXPECT_EQ(JLeeEntero(d.at("estudio").as_object(), "version"), 9);
    EXPECT_EQ(JLeeTexto(d.at("estudio").as_object(), "guid"), QStringLiteral("{G}"));
    EXPECT_EQ(Est().ListVersiones.Count(), 1);

    Est().fImportando = false;
    Est().flimpversiones = true;
    ASSERT_TRUE(Est().Guardar(Krm()));
    d = LeerDoc(Krm());
    EXPECT_EQ(d.at("versiones").as_array().size(), 1u);
    // The numbering starts again at 1, even though the list held version 9.
    EXPECT_EQ(JLeeEntero(d.at("estudio").as_object(), "version"), 1);
    // The save clears the flag itself, so the next one adds to the history again.
    EXPECT_FALSE(Est().flimpversiones);
}

// Pending warnings make the save ask first. Answering no must leave both the file and the version
// list as they were; answering yes writes the warnings into the file.
TEST_F(EstudioArchivo, ConfirmacionConAvisos)
{
    ASSERT_TRUE(Est().Guardar(Krm()));
    const QByteArray antes = Leer(Krm());
    const int nVersiones = Est().ListVersiones.Count();
    Est().slErrores << QStringLiteral("Salto 1 de P1: X=");

    // Given beforehand, because the question comes up inside Guardar.
    mensajes.Responder(nResNo);
    EXPECT_FALSE(Est().Guardar(Krm()));
    EXPECT_EQ(Leer(Krm()), antes);
    EXPECT_EQ(Est().ListVersiones.Count(), nVersiones);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgSiNo));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Guardar KRM"));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("Se han localizado los siguientes avisos")));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.endsWith(QStringLiteral("mismo.¿Desea guardar el cuestionario de todas formas?")));

    mensajes.Responder(nResSi);
    ASSERT_TRUE(Est().Guardar(Krm()));
    EXPECT_EQ(json::serialize(LeerDoc(Krm()).at("errores")), R"([{"des":"Salto 1 de P1: X="}])");
}

// The folder does not exist, so the file cannot be opened for writing. The version must not be
// counted then, or the next good save would skip a number.
TEST_F(EstudioArchivo, UnFalloAlEscribirSeInformaYNoCuentaVersion)
{
    const QString sFich = carpeta.Ruta() + QStringLiteral("no/existe/PRU.krm");
    EXPECT_FALSE(Est().Guardar(sFich));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgError));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(sFich));
    EXPECT_EQ(Est().ListVersiones.Count(), 0);
    EXPECT_FALSE(QFile::exists(sFich));
}

TEST_F(EstudioArchivo, LogsEnLaCarpetaDelEstudio)
{
    // Replaces the empty settings of the fixture and switches the logs on.
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    // Old content, to show that a save starts its log afresh.
    EscribirTexto(Carpeta() + QStringLiteral("guarda.log"), "antiguo\r\n");
    // A button to a field gives the section of navigation targets.
    NuevoEncabezadoPie(-1, QStringLiteral("Cab"), 10);
    NuevoTexto(1, -1, QStringLiteral("#BTN|Ir|ESTADO#"));
    ASSERT_TRUE(Est().Guardar(Krm()));
    // Without this section the line "Guarda navegador a var" would have no reason to appear in the
    // log.
    ASSERT_TRUE(LeerDoc(Krm()).contains("varsnav"));
    ASSERT_TRUE(Abrir(Krm()));
    // Closes the log so that its last lines are in the file before it is read.
    CerrarLog();
    const QByteArray guarda = Leer(Carpeta() + QStringLiteral("guarda.log"));
    EXPECT_FALSE(guarda.contains("antiguo"));
    for (const char* s : {"Comienza el guardado", "Guarda config", "Guarda idiomas", "Guarda navegador a var",
                          "Guarda versiones", "Fin guardado"})
        EXPECT_TRUE(guarda.contains(s)) << s;
    const QByteArray carga = Leer(Carpeta() + QStringLiteral("carga.log"));
    for (const char* s : {"Comienza la lectura", "Carga opc estudio", "Carga config", "Carga observaciones", "fin cargar"})
        EXPECT_TRUE(carga.contains(s)) << s;
    EXPECT_TRUE(gComun.fLogActivo);
}

// Saving links fields to an item table by name: TAB_1 for a table without subtables, TAB_B_3 for
// item 3 of subtable B. The link shows in the field's nCuadro, which takes the table's
// nTablaitems.
TEST_F(EstudioArchivo, TablaDeItemsEnlazaSusCamposYMarcaBusqueda)
{
    auto t = std::make_unique<TTablaitems>();
    t->sNomTabla = QStringLiteral("TAB");
    t->nTablaitems = 4;
    // Three texts against an nTablaitems of 4: the linking goes by the number of texts, so TAB_4
    // below is left at -1.
    for (int i = 0; i < 3; ++i) t->ilTextos.Add(std::make_unique<TTXTTITextos>());
    Est().ListTablasItems.Add(std::move(t));
    for (const char* s : {"TAB_1", "TAB_2", "TAB_3", "TAB_4"}) NuevaVariable(QString::fromLatin1(s), tvCatNom, true);
    ASSERT_TRUE(Est().Guardar(Krm()));
    EXPECT_EQ(DameVariable(0)->nCuadro, 4);
    EXPECT_EQ(DameVariable(2)->nCuadro, 4);
    EXPECT_EQ(DameVariable(3)->nCuadro, -1);
    EXPECT_FALSE(LeerDoc(Krm()).at("estudio").as_object().contains("existcombobusquedarwd"));

    TTablaitems& tab = *Est().ListTablasItems[0];
    for (const char* s : {"A", "B"}) {
        auto sub = std::make_unique<TSubTablaitems>();
        sub->sNombre = QString::fromLatin1(s);
        sub->nMosCombo = 1;
        tab.ilSubtablas.Add(std::move(sub));
    }
    // One subtable has fEstandar set and the other does not, and together they give both search
    // keys in the header.
    tab.ilSubtablas[1]->fEstandar = true;
    NuevaVariable(QStringLiteral("TAB_B_3"), tvCatNom, true);
    ASSERT_TRUE(Est().Guardar(Krm()));
    // TAB_B_3 was created fifth, hence position 4.
    EXPECT_EQ(DameVariable(4)->nCuadro, 4);
    const json::object h = LeerDoc(Krm()).at("estudio").as_object();
    EXPECT_EQ(JLeeEntero(h, "existcombobusqueda"), 1);
    EXPECT_EQ(JLeeEntero(h, "existcombobusquedarwd"), 1);
}

// The save itself changes the field in memory: a field named REGISTRO with size 5 ends with 9 in
// both size members.
TEST_F(EstudioArchivo, RegistroDeTamano5PasaA9)
{
    NuevaVariable(QStringLiteral("REGISTRO"), tvNumMet, true);
    DameVariable(0)->nTamCamGra = 5;
    ASSERT_TRUE(Est().Guardar(Krm()));
    EXPECT_EQ(DameVariable(0)->nTamCamGra, 9);
    EXPECT_EQ(DameVariable(0)->nLon1, 9);
}

// A failed load shows the error naming the file and leaves a fresh study.
TEST_F(EstudioArchivo, CargasQueFallan)
{
    // A file that loads well; each case below spoils one thing in it.
    const QByteArray base = Leer(RutaDatosPrueba(QStringLiteral("krm/minimo.krm")));
    struct Caso {
        const char* sNombre;
        QByteArray texto;
        QByteArray tablas;   // tablas.json when not null
        const char* sNombrado;   // the file the message names
    };
    // Four copies to spoil one by one: no "config", no "idiomas" under that name, a version of two
    // parts, and languages given as an object instead of a list.
    QByteArray sinConfig = base, sinIdiomas = base, dosPartes = base, idiomasObjeto = base;
    sinConfig.replace("\"config\":{},", "");
    sinIdiomas.replace("\"idiomas\":", "\"otros\":");
    dosPartes.replace("4.1.2600.0", "4.1");
    // Two replacements are needed so that the text stays valid JSON: one opens the object in place
    // of the bracket, the other closes it.
    idiomasObjeto.replace("\"idiomas\":[", "\"idiomas\":{\"a\":").replace("}],\"versiones", "}},\"versiones");
    const Caso casos[] = {
        {"sin config", sinConfig, QByteArray(), "PRU.krm"},
        {"sin idiomas", sinIdiomas, QByteArray(), "PRU.krm"},
        {"idiomas no es lista", idiomasObjeto, QByteArray(), "PRU.krm"},
        {"version de dos partes", dosPartes, QByteArray(), "PRU.krm"},
        {"no es JSON", base.left(base.size() - 1), QByteArray(), "PRU.krm"},
        {"tablas.json mal", base, "{\"tablas\":[", "tablas.json"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        mensajes.mensajes.clear();
        EscribirTexto(Krm(), c.texto);
        // Otherwise the tables file of one case would still be there for the next.
        QFile::remove(Carpeta() + QStringLiteral("tablas.json"));
        // A null array means no file at all, which is not the same as an empty file.
        if (!c.tablas.isNull()) EscribirTexto(Carpeta() + QStringLiteral("tablas.json"), c.tablas);

        LiberaEstudio();
        NuevoEstudio(QStringLiteral("Nuevo"));
        // A field left from before, to show that a failed load empties the registry too.
        NuevaVariable(QStringLiteral("RESTO"), tvAlf, true);
        TEstudioQue* pAntes = DameEstudio();
        // The failed load puts another study in place of this one, so pAntes must not be used
        // after the call.
        EXPECT_FALSE(pAntes->CargarKRM(Krm()));

        ASSERT_EQ(mensajes.mensajes.size(), 1);
        const TMensaje& m = mensajes.mensajes[0];
        EXPECT_EQ(m.nTipo, unsigned(nMsgAviso));
        EXPECT_EQ(m.sCaption, QStringLiteral("Cargando KRM"));
        EXPECT_TRUE(m.sTexto.startsWith(QStringLiteral("Ha habido un error al cargar el estudio\r")));
        EXPECT_TRUE(m.sTexto.contains(QString::fromLatin1(c.sNombrado))) << m.sTexto.toStdString();
        ASSERT_NE(DameEstudio(), nullptr);
        // Neither the "Nuevo" given above nor a name from the file: this is a new study with the
        // default title.
        EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Sin título"));
        EXPECT_TRUE(DameEstudio()->sFichero.isEmpty());
        EXPECT_FALSE(DameEstudio()->fCargando);
        // RESTO has gone as well.
        EXPECT_EQ(NumVariables(), 0);
    }
}

TEST_F(EstudioArchivo, ElFicheroMinimoSeLeeYSuUltimaVersion)
{
    const QString sFich = Carpeta() + QStringLiteral("PRU.krm");
    ASSERT_TRUE(QFile::copy(RutaDatosPrueba(QStringLiteral("krm/minimo.krm")), sFich));
    ASSERT_TRUE(Abrir(sFich));
    const TEstudioQue& e = *DameEstudio();
    EXPECT_EQ(e.sNomEst, QStringLiteral("Mínimo"));
    EXPECT_EQ(e.version_pelda, QStringLiteral("4.1.2600.0"));
    EXPECT_EQ(gModelo.nMaxGenVar, 4);
    ASSERT_EQ(e.ListVersiones.Count(), 1);
    // The file holds entries 1 and 3; the last one is kept.
    EXPECT_EQ(e.ListVersiones[0]->version, 3);
    EXPECT_EQ(e.ListVersiones[0]->guid, QStringLiteral("{B}"));
    EXPECT_EQ(gArchivo.nZoom, 6);   // absent zoom
    ASSERT_EQ(e.ListIdiomas.Count(), 1);
}

// The entry a load keeps: the last of an array, or the one object, each by
// its "id"; an empty array keeps an empty entry.
TEST_F(EstudioArchivo, EntradaDeVersionLeidaSegunSuForma)
{
    const QByteArray base = Leer(RutaDatosPrueba(QStringLiteral("krm/minimo.krm")));
    const QByteArray sVersiones = R"("versiones":[{"id":1,"guid":"{A}","vars":[]},{"id":3,"guid":"{B}","vars":[]}])";
    // If the text were not in the file exactly so, the replacements below would do nothing and
    // each case would read the same list.
    ASSERT_TRUE(base.contains(sVersiones));
    struct Caso {
        const char* sNombre;
        const char* sVersiones;
        int nVersion;
        const char* sGuid;
    };
    // The object without "id" shows that its "version" key is not used instead: the number is 0,
    // not 4. The last row puts the original text back as a control.
    const Caso casos[] = {
        {"objeto", R"("versiones":{"id":4,"guid":"{C}","vars":[]})", 4, "{C}"},
        {"objeto sin id", R"("versiones":{"version":4,"guid":"{C}"})", 0, "{C}"},
        {"lista vacia", R"("versiones":[])", 0, ""},
        {"lista", sVersiones.constData(), 3, "{B}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        QByteArray texto = base;
        // The replacement changes texto in place and returns it, so the written text is the
        // changed one.
        EscribirTexto(Krm(), texto.replace(sVersiones, c.sVersiones));
        ASSERT_TRUE(Abrir(Krm()));
        const TEstudioQue& e = *DameEstudio();
        ASSERT_EQ(e.ListVersiones.Count(), 1);
        EXPECT_EQ(e.ListVersiones[0]->version, c.nVersion);
        EXPECT_EQ(e.ListVersiones[0]->guid, QString::fromLatin1(c.sGuid));
    }
}

// Builds up to 1527 have their style names updated and are told so.
TEST_F(EstudioArchivo, AvisoDeEstilosHastaLaBuild1527)
{
    const QByteArray base = Leer(RutaDatosPrueba(QStringLiteral("krm/minimo.krm")));
    // The two sides of the limit: 1527 still gets the message, 1528 does not.
    for (const auto& [sBuild, fAviso] : {std::pair{"1527", true}, std::pair{"1528", false}}) {
        SCOPED_TRACE(sBuild);
        mensajes.mensajes.clear();
        QByteArray texto = base;
        // Changes the build inside version_pelda, from 4.1.2600.0 to 4.1.1527.0 for example.
        EscribirTexto(Krm(), texto.replace("2600", sBuild));
        ASSERT_TRUE(Abrir(Krm()));
        ASSERT_EQ(mensajes.mensajes.size(), fAviso ? 1 : 0);
        if (fAviso) {
            EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("CSS: Los nombres de los estilos han sido actualizados"));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Actualizar"));
        }
        // The same value after both loads, whatever build the file named.
        EXPECT_EQ(gArchivo.nBuildFichero, 9000);
    }
}

// Saves and opens under each decimal separator, with a version number that itself has a comma. Any
// change of separator made on the way must be undone, or later number formatting would come out
// differently.
TEST_F(EstudioArchivo, ElSeparadorDecimalNoCambia)
{
    for (QChar c : {QLatin1Char('.'), QLatin1Char(',')}) {
        // Lasts for one turn of the loop, so the second separator starts from the original format.
        TFormatoTemporal formato(c);
        Est().version_pelda = QStringLiteral("3,6.1.0");
        ASSERT_TRUE(Est().Guardar(Krm()));
        ASSERT_TRUE(Abrir(Krm()));
        EXPECT_EQ(FormatoRegional().DecimalSeparator, c);
    }
}

}   // namespace

namespace {

// A field may share the codes of one that comes later in the file, even
// through another shared one: after the load each has that field's list.
TEST_F(EstudioArchivo, CodigosEnlazadosAUnCampoQueSeLeeDespues)
{
    // The new study already has a page 1, so this becomes page 2, which puts Z after X and Y in
    // the file.
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(1, QStringLiteral("Q1"));
    NuevaPregunta(2, QStringLiteral("Q2"));
    const int nX = NuevaVariable(QStringLiteral("X"), tvCatNom, true);
    const int nY = NuevaVariable(QStringLiteral("Y"), tvCatNom, true);
    const int nZ = NuevaVariable(QStringLiteral("Z"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, nX);
    AnyadeVariablePreg(1, 1, nY);
    AnyadeVariablePreg(2, 1, nZ);
    for (const char* c : {"1", "2", "3"}) NuevoCodigo(nZ, QString::fromLatin1(c), QString::fromLatin1(c));
    // Y is linked before X, so X, linked to Y next, also ends up with Z's list.
    DameVariable(nY)->EnlazaCodigos(*DameVariable(nZ));
    DameVariable(nX)->EnlazaCodigos(*DameVariable(nY));
    // Makes the file name Y as X's source, so the load must follow X to Y to Z, and Z is read
    // last.
    DameVariable(nX)->sVarEnlaceCod = QStringLiteral("Y");
    ASSERT_TRUE(Est().Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    // Looked up by name because the load built new fields; the earlier pointers and positions
    // belong to the old ones.
    TVariableQue* x = DameVariable(BuscaVariable(QStringLiteral("X")));
    TVariableQue* y = DameVariable(BuscaVariable(QStringLiteral("Y")));
    TVariableQue* z = DameVariable(BuscaVariable(QStringLiteral("Z")));
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(z->Codigos->Count(), 3);
    // Compares pointers: the fields must share one list, and three equal codes in separate lists
    // would fail.
    EXPECT_EQ(y->Codigos, z->Codigos);
    EXPECT_EQ(x->Codigos, z->Codigos);
    // X still names Y, its direct source, although the list it holds is Z's.
    EXPECT_EQ(x->sVarEnlaceCod, QStringLiteral("Y"));
    EXPECT_EQ(y->sVarEnlaceCod, QStringLiteral("Z"));
}

}   // namespace
