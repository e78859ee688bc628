/*
 * Checks the auxiliary tables kept in tablas.json, then the hierarchies, trees, uses of
 * expressions, GPS variables and automatic texts stored as sections of the study document. Each
 * round trip fills the current study, writes it, replaces it through NuevoEstudioVacio and reads
 * the result back. The uses come from the global lists in gListas, which have to be created before
 * they are filled and are reset in TearDown. The last test looks for the "tablashuella" stamp in
 * the raw text of a study file.
 */
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "editing/TablasAux.h"
#include "persistence/SeccionesEstudio.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QFile>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class SeccionTablas : public EntornoArchivo {
protected:
    void TearDown() override
    {
        // The lists are global, so without this the uses filled in by one test would reach the
        // next.
        ReiniciarListasColeccion();
        EntornoArchivo::TearDown();
    }
    // Drops the study and the registries before creating a new one, so that what a test finds
    // afterwards was loaded. The tests call Est() again after it.
    void NuevoEstudioVacio()
    {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(U("Nuevo"));
    }
    // NuevaTablaXML enters the table in the current study, so callers have nothing to add or free.
    static TTablaXML* Tabla(const QString& sNombre, const QString& sXML)
    {
        TTablaXML* t = NuevaTablaXML();
        t->sNombre = sNombre;
        t->XML = sXML;
        return t;
    }
    // Goes through ASCII text and back, so the loaders get values as parsed from a file and not
    // those the writer built.
    static json::object Doc(const json::object& o)
    {
        json::value v;
        EXPECT_TRUE(JsonDeBytes(JsonATextoAscii(o), v));
        return v.get_object();
    }
};

TEST_F(SeccionTablas, TablasJsonIdaYVuelta)
{
    Tabla(U("Población"), U(R"J({"campos": [{"cod": 5}, {"nom": 20}], "filas": [["1", "Móstoles"]]})J"));
    Tabla(U("zonas"), U(R"J({"campos": [{"z": 1}]})J"));
    QString sError;
    ASSERT_TRUE(GuardarTablasAux(Est(), Carpeta(), sError)) << sError.toStdString();
    const QByteArray bytes = carpeta.Leer(U("estudios/PRU/tablas.json"));
    // Any line break or accented byte falls outside 32 to 127. Accented letters are therefore
    // written as escapes.
    for (char c : bytes) ASSERT_TRUE(static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 128) << "not one pure-ASCII line";
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    NuevoEstudioVacio();
    ASSERT_TRUE(CargarTablasAux(Est(), Carpeta(), sError)) << sError.toStdString();
    ASSERT_EQ(Est().ListTablasXML.Count(), 2);
    const TTablaXML& t = *Est().ListTablasXML[0];
    EXPECT_EQ(t.sNombre, U("Población"));
    // The names are the keys of the "campos" objects. Their values 5 and 20 do not reach slLongs.
    EXPECT_EQ(t.slCampos, QStringList({"cod", "nom"}));
    EXPECT_TRUE(t.slLongs.isEmpty());
    // The text is kept compact, without the spaces of the original, and with the escape as six
    // plain characters. Parsing it gives the accented letter back, as checked below.
    EXPECT_EQ(t.XML, U(R"J({"campos":[{"cod":5},{"nom":20}],"filas":[["1","M\u00f3stoles"]]})J"));
    json::value v;
    ASSERT_TRUE(JsonDeTexto(t.XML, v));
    EXPECT_EQ(AQString(v.at("filas").at(0).at(1).as_string()), U("Móstoles"));
}

TEST_F(SeccionTablas, SinTablasBorraElFicheroYLosFallosDeCarga)
{
    carpeta.Escribir(U("estudios/PRU/tablas.json"), "{}");
    QString sError;
    EXPECT_TRUE(GuardarTablasAux(Est(), Carpeta(), sError));
    EXPECT_FALSE(QFile::exists(Carpeta() + U("tablas.json")));
    // A missing file loads nothing.
    EXPECT_TRUE(CargarTablasAux(Est(), Carpeta(), sError));

    // JSON that is cut off, a table without "campos", and an array where an object of tables is
    // expected. Each has to fail with a message.
    for (const char* sMal : {"{\"t\": ", "{\"t\": {\"filas\": []}}", "[1]"}) {
        carpeta.Escribir(U("estudios/PRU/tablas.json"), sMal);
        sError.clear();
        EXPECT_FALSE(CargarTablasAux(Est(), Carpeta(), sError)) << sMal;
        EXPECT_FALSE(sError.isEmpty()) << sMal;
    }

    // A table whose text is no JSON is not written, and the old file stays.
    carpeta.Escribir(U("estudios/PRU/tablas.json"), "{}");
    // Saving is refused and the message names the table.
    Tabla(U("rota"), U("{campos"));
    EXPECT_FALSE(GuardarTablasAux(Est(), Carpeta(), sError));
    EXPECT_TRUE(sError.contains(U("rota")));
    EXPECT_EQ(carpeta.Leer(U("estudios/PRU/tablas.json")), QByteArray("{}"));
}

TEST_F(SeccionTablas, AvisoDesdeDosMegas)
{
    const QString sCabeza = U(R"J({"campos":[{"a":1}],"x":")J");
    const qsizetype nFijo = sCabeza.size() + 2;   // the closing quote and brace
    // The limit applies to the sum of the table texts, without their names. The fixed part of t2
    // is 25 + 2 = 27 characters, so the filler is 2097151 - 13 - 27 = 2097111 in the first case.
    // One more character brings the warning, but the save still succeeds.
    for (auto [nTotal, fAviso] : {std::pair{qsizetype(2097151), false}, {qsizetype(2097152), true}}) {
        Est().ListTablasXML.Clear();
        Tabla(U("t1"), U(R"J({"campos":[]})J"));   // 13 characters
        Tabla(U("t2"), sCabeza + QString(nTotal - 13 - nFijo, u'a') + U("\"}"));
        mensajes.mensajes.clear();
        QString sError;
        ASSERT_TRUE(GuardarTablasAux(Est(), Carpeta(), sError));
        ASSERT_EQ(mensajes.mensajes.size(), fAviso ? 1 : 0) << nTotal;
        if (fAviso) {
            EXPECT_EQ(mensajes.mensajes[0].sTexto,
                      U("El fichero tablas.json tiene un tamaño susperior a 2MB,\r máximo soportado por los dispositivos móviles"));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Guardar"));
        }
    }
}

TEST_F(SeccionTablas, JerarquiasYArbolesIdaYVuelta)
{
    TTablaJerarquia* j = NuevaTablaJerarquia();
    j->sNombre = U("geo");
    // Just the text is set here. The level count 3, given as the string "3", and sFinales are
    // taken from "datos" on reading.
    j->XML = U(R"J({"datos": {"niveles": "3", "finales": "municipio"}, "filas": []})J");
    TArbolJerar* a = NuevoArbolJerar();
    a->nArbol = 4;
    a->sNomArbol = U("arbol1");
    a->sJerar = U("geo");
    // Parallel to ilCods: PROV goes with 1 and MUN with 0, written as one pair per element of
    // "vars".
    a->slVariables = QStringList({"PROV", "MUN"});
    a->ilCods = TIntegerList{1, 0};
    json::object doc;
    GuardarJerarquias(Est(), doc);
    EXPECT_EQ(JsonATextoAscii(doc["arboles"]),
              QByteArray(R"J([{"arbol1":[{"narbol":4,"nomarbol":"arbol1","njerar":"geo","vars":[{"PROV":1},{"MUN":0}]}]}])J"));

    NuevoEstudioVacio();
    CargarJerarquias(Est(), Doc(doc));
    ASSERT_EQ(Est().ListTablasJerarquia.Count(), 1);
    const TTablaJerarquia& h = *Est().ListTablasJerarquia[0];
    EXPECT_EQ(h.sNombre, U("geo"));
    EXPECT_EQ(h.nNiveles, 3);
    EXPECT_EQ(h.sFinales, U("municipio"));
    EXPECT_EQ(h.XML, U(R"J({"datos":{"niveles":"3","finales":"municipio"},"filas":[]})J"));
    ASSERT_EQ(Est().ListArbolJerar.Count(), 1);
    const TArbolJerar& b = *Est().ListArbolJerar[0];
    EXPECT_EQ(b.nArbol, 4);
    EXPECT_EQ(b.sNomArbol, U("arbol1"));
    EXPECT_EQ(b.sJerar, U("geo"));
    EXPECT_EQ(b.slVariables, QStringList({"PROV", "MUN"}));
    EXPECT_EQ(b.ilCods, (TIntegerList{1, 0}));

    // A hierarchy without "datos", a level count that is not a number, and a "tabjerar" that is
    // not an array.
    for (const char* sMal : {R"J({"tabjerar": [{"geo": {"filas": []}}]})J",
                             R"J({"tabjerar": [{"geo": {"datos": {"niveles": "x"}}}]})J", R"J({"tabjerar": {}})J"})
        EXPECT_THROW(CargarJerarquias(Est(), Parse(sMal)), std::runtime_error) << sMal;
}

TEST_F(SeccionTablas, SeccionesDeUsosDesdeLasListas)
{
    json::object doc;
    // Before the lists exist both calls must cope and write nothing.
    GuardarUsosExpresiones(Est(), doc);
    GuardarVarsGPS(Est(), doc);
    EXPECT_TRUE(doc.empty());

    const int nP1 = NuevaVariable(U("P1"), tvAlf, true);
    DameVariable(nP1)->nTamCamGra = 30;
    // Both calls come first because the lines below dereference the lists they create.
    CreaListasDependencias();
    CreaListaVarsGPS();
    *gListas.slTablasEnlaz << U("clientes.cod") << U("zonas.z") << U("clientes.nom");
    *gListas.slTabAux << U("clientes.nom") << U("clientes.cod");
    *gListas.slTabAuxVars << U("P1") << U("NOESTA");
    *gListas.slParametros << U("idioma");
    *gListas.slParametrosVars << U("P1");
    *gListas.slDuplicados << U("a") << U("b") << U("c");
    *gListas.slValorAnt << U("P1");
    AnyadeVarGPS(U("P1"));
    // The same name in another case is not added again, so "varsgps" has one element.
    AnyadeVarGPS(U("p1"));
    GuardarUsosExpresiones(Est(), doc);
    GuardarVarsGPS(Est(), doc);

    // Linked fields are grouped by table in order of first appearance, so clientes.nom joins
    // clientes.cod although zonas.z stands between them. P1 is registered and brings its field
    // size 30, while the unknown NOESTA gives just its name. Each element of "duplicados" uses its
    // position as the key.
    EXPECT_EQ(JsonATextoAscii(doc),
              QByteArray(R"J({"tablasenlaz":[{"nomtabla":"clientes","campos":[{"nom":"cod"},{"nom":"nom"}]},)J"
                         R"J({"nomtabla":"zonas","campos":[{"nom":"z"}]}],)J"
                         R"J("tabaux":[{"campo":"clientes.nom","nomvar":"P1","tipovar":5,"tamcampgra":30},)J"
                         R"J({"campo":"clientes.cod","nomvar":"NOESTA"}],)J"
                         R"J("param":[{"campo":"idioma","nomvar":"P1","tamcampgra":30}],)J"
                         R"J("valorant":[{"nomvar":"P1"}],)J"
                         R"J("duplicados":[{"0":"a"},{"1":"b"},{"2":"c"}],)J"
                         R"J("varsgps":[{"nomvar":"P1"}]})J"));
}

TEST_F(SeccionTablas, TextosAutoadministrados)
{
    // Language 2 gets an empty text on purpose: it is written as an empty "trad" and not dropped.
    auto texto = [](TListaPropia<TTXTAuto>& l, int id, const char* s) {
        auto t = std::make_unique<TTXTAuto>();
        t->id = id;
        t->GuardaTxtAuto(1, U(s));
        t->GuardaTxtAuto(2, QString());
        l.Add(std::move(t));
    };
    texto(Est().ilTextosAuto, 5, "Ok");
    texto(Est().ilPagAuto, 2, "Página");
    json::object doc;
    GuardarTextosAutoEstudio(Est(), doc);
    EXPECT_EQ(JsonATextoAscii(doc["txtaa"]), QByteArray(R"J([{"id":5,"txt":[{"id":1,"trad":"Ok"},{"id":2,"trad":""}]}])J"));
    ASSERT_TRUE(doc.contains("pagaa"));

    // A repeated id is read once, from its first element.
    doc["txtaa"].as_array().push_back(json::object{{"id", 5}, {"txt", json::array{json::object{{"id", 1}, {"trad", "Otro"}}}}});
    // The old form has no id for the text itself; it follows from the position, so the first
    // element becomes text 1.
    doc["textos"] = json::array{json::array{json::object{{"trad", "Aceptar"}, {"id", 1}}}};
    // The build number of the file decides what is read. From 1326 on "txtaa" and "pagaa" are used
    // too, giving texts 1 and 5 and one page; with 1325 just the old "textos" are read.
    struct Caso {
        int nBuild;
        QStringList slTextos;
        int nPaginas;
    } casos[] = {{1326, {"1:Aceptar", "5:Ok"}, 1}, {1325, {"1:Aceptar"}, 0}};
    for (const Caso& k : casos) {
        NuevoEstudioVacio();
        // Cleared so that the name checked below must have been set by the load.
        Est().ListIdiomas[0]->sIdiomaAuto.clear();
        gArchivo.nBuildFichero = k.nBuild;
        CargarTextosAutoEstudio(Est(), Doc(doc));
        QStringList sl;
        for (const auto& t : Est().ilTextosAuto) sl << QString::number(t->id) + u':' + t->RetornaTxtAuto(1);
        EXPECT_EQ(sl, k.slTextos) << k.nBuild;
        EXPECT_EQ(Est().ilPagAuto.Count(), k.nPaginas);
        EXPECT_EQ(Est().ListIdiomas[0]->sIdiomaAuto, U("Español")) << k.nBuild;
    }

    // The first text names the language of the automatic texts.
    doc.erase("textos");
    // Without "textos" the first text is "Ok" and the name becomes English. With "Aceptar" first
    // it was Español.
    NuevoEstudioVacio();
    Est().ListIdiomas[0]->sIdiomaAuto.clear();
    gArchivo.nBuildFichero = 1326;
    CargarTextosAutoEstudio(Est(), Doc(doc));
    EXPECT_EQ(Est().ListIdiomas[0]->sIdiomaAuto, U("English"));
}

}   // namespace

namespace {

// The stamp read from a study file's text, wherever the pieces it is read
// in cut it.
TEST_F(SeccionTablas, HuellaEnElTextoDelEstudio)
{
    // Sized so that byte 1048576 falls inside the key. The 6 opening bytes, 1048556 spaces and 2
    // separators put the key at 1048564, and its 14 bytes run past the mark. The six extra digits
    // of the next case move the cut further forward in the key. In the last case the value starts
    // at 1048568 and is cut after 8 of its 16 characters.
    const QByteArray sRelleno(1048576 - 20, ' ');
    // An empty stamp counts as present, a number does not, and the same key escaped inside another
    // text is passed over.
    struct {
        const char* sCaso;
        QByteArray texto;
        bool fHay;
        const char* sHuella;
    } aCasos[] = {
        {"cabecera", R"({"estudio":{"nom":"A","tablashuella":"0a1b"},"x":1})", true, "0a1b"},
        {"espacios", "{\"estudio\":{\"tablashuella\" :\r\n \"\"}}", true, ""},
        {"dentro de un texto", R"({"t":"\"tablashuella\":\"mal\"","estudio":{"tablashuella":"bien"}})", true, "bien"},
        {"no es texto", R"({"estudio":{"tablashuella":5}})", false, ""},
        {"sin huella", R"({"estudio":{"nom":"A"}})", false, ""},
        {"cortada entre trozos", "{\"r\":\"" + sRelleno + "\",\"tablashuella\":\"cd34\"}", true, "cd34"},
        {"clave cortada", "{\"r\":\"" + sRelleno + "123456\",\"tablashuella\":\"ef56\"}", true, "ef56"},
        {"valor cortado", "{\"r\":\"" + QByteArray(1048576 - 32, ' ') + "\",\"tablashuella\":\"0123456789abcdef\"}", true,
         "0123456789abcdef"},
    };
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sCaso);
        EscribirTexto(Krm(), c.texto);
        // A previous value shows that a stamp found empty really overwrites it.
        QString sHuella = U("previa");
        EXPECT_EQ(HuellaTablasEnEstudio(Krm(), sHuella), c.fHay);
        if (c.fHay) {
            EXPECT_EQ(sHuella, U(c.sHuella));
        }
    }
    QString sNada;
    // A file that does not exist is reported like one without a stamp.
    EXPECT_FALSE(HuellaTablasEnEstudio(Carpeta() + U("falta.krm"), sNada));
}

}   // namespace
