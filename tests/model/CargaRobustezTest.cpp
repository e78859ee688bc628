// Broken study files: truncated, with bytes changed, or with values of the
// wrong kind anywhere in the document. Each load answers true or false, and a
// failed one leaves a fresh study and a message.
#include "editing/AlmacenCuotas.h"
#include "common/Config.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "MutacionJson.h"
#include "editing/TablasAux.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstilo.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QFile>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// A file that cannot be opened gives an empty array, just like an empty file; SetUp turns both
// into a failed assertion.
QByteArray Leer(const QString& sFich)
{
    QFile f(sFich);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using mutacion::Cambiado;
using mutacion::Truncado;

// The changed document is written back to text, so a case passes through the JSON reader as a real
// file would, while doc itself stays as it was.
QByteArray Mutado(const json::value& doc, std::mt19937& rnd) { return JsonATextoAscii(mutacion::Mutado(doc, rnd)); }

class CargaRobustez : public EntornoArchivo {
protected:
    // The saved bytes and their parsed forms stay in memory because Cargar overwrites both files
    // on disk, so the cases start from intact copies. A fatal failure here keeps the test body
    // from running.
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        Estudio();
        ASSERT_TRUE(Est().Guardar(Krm()));
        krm = Leer(Krm());
        tablas = Leer(Carpeta() + U("tablas.json"));
        ASSERT_FALSE(krm.isEmpty());
        ASSERT_FALSE(tablas.isEmpty());
        ASSERT_TRUE(JsonDeBytes(krm, docKrm));
        ASSERT_TRUE(JsonDeBytes(tablas, docTablas));
    }
    void TearDown() override
    {
        // Cargar resets these lists before a load, not after it, so what the last load left is
        // cleared here, ahead of the base class.
        ReiniciarListasColeccion();
        EntornoArchivo::TearDown();
    }

    // A small study with something in every section.
    void Estudio()
    {
        NuevaPregunta(1, U("Q1"));
        const int nSexo = NuevaVariable(U("SEXO"), tvCatNom, true);
        const int nEdad = NuevaVariable(U("EDAD"), tvNumMet, true);
        NuevaVariable(U("NOMBRE"), tvAlf, true);
        NuevoCodigo(nSexo, U("Hombre"), U("1"));
        NuevoCodigo(nSexo, U("Mujer"), U("2"), U("EDAD>17"));
        AnyadeVariablePreg(1, 1, nSexo);
        AnyadeVariablePreg(1, 1, nEdad);
        NuevoTexto(1, 1, U("Hola <b>año</b>"));
        NuevoSalto(nSexo, U("EDAD"), U("SEXO=1"), U("salto"), U("var"), -1, false);
        NuevoFiltro(nEdad, U("EDAD"), U("SEXO=2 Y EDAD>3"), U("filtro"), U("var"), -1);

        auto estilo = std::make_unique<TEstilo>();
        estilo->Nombre = U("titulo");
        estilo->Name = U("Arial");
        estilo->Size = 14;
        estilo->bNegrita = true;
        Est().ListEstilos.Add(std::move(estilo));

        auto en = std::make_unique<TIdiomas>();
        en->nIdioma = 5;
        en->sDescripcion = U("English");
        en->sISO = U("en");
        Est().ListIdiomas.Add(std::move(en));
        Est().GuardaProtocolo(1, U("prot"));

        NuevaCuota(U("SEXO=1"), U("Hombres"), QString(), QString(), 1, 0, 10, 0, 0);
        NuevaCuota(U("SEXO=2"), U("Mujeres"), QString(), QString(), 1, 0, 12, 0, 0);
        AgrupaCuotas();
        GeneraCuotasCompletas();

        TTablaXML* t = NuevaTablaXML();
        t->sNombre = U("Población");
        t->XML = U(R"J({"campos":[{"cod":5},{"nom":20}],"filas":[["1","Móstoles"],["2","Lugo"]]})J");

        // The two texts added match nTablaitems = 2, and the fields TAB_1 and TAB_2 created below
        // carry the table's name with the numbers 1 and 2.
        auto ti = std::make_unique<TTablaitems>();
        ti->sNomTabla = U("TAB");
        ti->nTablaitems = 2;
        for (int i = 0; i < 2; ++i) ti->ilTextos.Add(std::make_unique<TTXTTITextos>());
        Est().ListTablasItems.Add(std::move(ti));
        NuevaVariable(U("TAB_1"), tvCatNom, true);
        NuevaVariable(U("TAB_2"), tvCatNom, true);
    }

    // Loads the given study file and tablas.json (none when null).
    void Cargar(const QByteArray& texto, const QByteArray& textoTablas, const char* sTipo, int nCaso)
    {
        // Adds the label and number, such as "krm 37", to a failure inside this call, since the
        // assertion lines are the same for all the cases.
        SCOPED_TRACE(testing::Message() << sTipo << " " << nCaso);
        EscribirTexto(Krm(), texto);
        const QString sTablas = Carpeta() + U("tablas.json");
        // Removed first, so a case without tables does not read the file the previous case left.
        // The test is isNull, not isEmpty: a table text cut down to nothing still writes an empty
        // file.
        QFile::remove(sTablas);
        if (!textoTablas.isNull()) EscribirTexto(sTablas, textoTablas);
        mensajes.mensajes.clear();
        ReiniciarListasColeccion();
        if (Abrir(Krm())) {
            // A failed ASSERT leaves this helper only, not the loop that called it, so the
            // following cases still run. That also requires the helper to return void.
            ASSERT_NE(DameEstudio(), nullptr);
            EXPECT_FALSE(DameEstudio()->fCargando);
            return;
        }
        ASSERT_NE(DameEstudio(), nullptr);
        EXPECT_TRUE(DameEstudio()->sFichero.isEmpty());
        EXPECT_FALSE(DameEstudio()->fCargando);
        EXPECT_EQ(NumVariables(), 0);
        EXPECT_EQ(DameEstudio()->ListaCuotas.Count(), 0);
        EXPECT_EQ(DameEstudio()->ListTablasXML.Count(), 0);
        EXPECT_FALSE(mensajes.mensajes.isEmpty());
    }

    QByteArray krm, tablas;
    json::value docKrm, docTablas;
};

// Guards the other tests: if the intact study did not load without messages, their failures would
// say nothing about the damage. Estudio adds one language, yet two are expected, because the study
// has another besides it.
TEST_F(CargaRobustez, ElEstudioIntactoSeLee)
{
    EXPECT_TRUE(krm.contains("\"codcomp\":\"")) << "no stored code in the file";
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(DameEstudio()->ListEstilos.Count(), 1);
    EXPECT_EQ(DameEstudio()->ListaCuotas.Count(), 2);
    EXPECT_EQ(DameEstudio()->ListTablasXML.Count(), 1);
    EXPECT_EQ(DameEstudio()->ListIdiomas.Count(), 2);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// A file the JSON reader refuses: the load message gives the reader's fault
// in Spanish and its place.
TEST_F(CargaRobustez, ErrorDeLecturaEnEspanolConSuSitio)
{
    // Columns count from 1. In the first case column 8 is the t of "tru", where the bad literal
    // starts; in the second, column 1001 is the last opening bracket; in the third, column 10 is
    // the u of the first escape; in the fourth, the text has 9 characters and column 10 is the
    // place just after them.
    const struct {
        QByteArray texto;
        const char* sMotivo;
    } casos[] = {
        {"{\"cab\": {\n  \"v\": tru}}", "error de sintaxis en la línea 2, columna 8"},
        {QByteArray(1001, '[') + QByteArray(1001, ']'), "demasiados niveles de anidamiento en la línea 1, columna 1001"},
        {"{\"s\": \"x\\udc00\\u0041\"}", "primera mitad de un par sustituto no válida en la línea 1, columna 10"},
        {"{\"cab\": {", "el JSON está incompleto en la línea 1, columna 10"},
    };
    for (const auto& c : casos) {
        Cargar(c.texto, tablas, c.sMotivo, 0);
        // Checked before mensajes[0] is read; Cargar has already emptied the list, so the single
        // message belongs to this case.
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        const QString& s = mensajes.mensajes[0].sTexto;
        EXPECT_TRUE(s.startsWith(U("Ha habido un error al cargar el estudio\r") + Krm() + U(": ") + U(c.sMotivo))) << qPrintable(s);
    }
}

// The fixed seed starts the generator at the same point in every run, so a case number from the
// trace can be found again. One of the two files is damaged at a time and the other stays intact.
TEST_F(CargaRobustez, FicherosTruncados)
{
    std::mt19937 rnd(1234);
    for (int i = 0; i < 150; ++i) Cargar(Truncado(krm, rnd), tablas, "krm", i);
    for (int i = 0; i < 60; ++i) Cargar(krm, Truncado(tablas, rnd), "tablas", i);
}

TEST_F(CargaRobustez, BytesCambiados)
{
    std::mt19937 rnd(777);
    for (int i = 0; i < 200; ++i) Cargar(Cambiado(krm, rnd), tablas, "krm", i);
    for (int i = 0; i < 60; ++i) Cargar(krm, Cambiado(tablas, rnd), "tablas", i);
}

// These texts are still valid JSON, so they get past the parser and reach the code that reads the
// sections, which truncated files seldom do.
TEST_F(CargaRobustez, ValoresDeOtroTipo)
{
    std::mt19937 rnd(4321);
    for (int i = 0; i < 400; ++i) Cargar(Mutado(docKrm, rnd), tablas, "krm", i);
    for (int i = 0; i < 100; ++i) Cargar(krm, Mutado(docTablas, rnd), "tablas", i);
}

// The text node is read by the pages; its reader takes any node.
TEST_F(CargaRobustez, NodoDeTextoConValoresDeOtroTipo)
{
    TTexto t(nullptr);
    t.nPag = 1;
    t.nPreg = 1;
    t.sEnlace = U("http://x");
    t.GuardaTexto(1, U("Hola <font size=\"3\">año</font>"));
    t.GuardaTexto(5, U("Hello"));
    t.Oculta = std::make_unique<TExpComp>();
    t.Oculta->sCondicion = U("SEXO=1");
    auto ref = std::make_unique<TTXTRefer>();
    ref->Condicion = U("EDAD>3");
    ref->Referencia = U("EDAD");
    ref->GuardaRefer(1, U("mayor"));
    t.ilReferencias.Add(std::move(ref));
    json::object nodo;
    t.Guardar(nodo);
    Est().ListEstilosTemp.Add(std::make_unique<TEstilo>());

    const json::value doc = nodo;
    std::mt19937 rnd(99);
    for (int i = 0; i < 300; ++i) {
        json::value v;
        ASSERT_TRUE(JsonDeBytes(Mutado(doc, rnd), v));
        // A change can hit the root and turn the whole document into a number or a list; Cargar
        // takes an object, so those rounds are skipped. Nothing is asserted about the loaded text:
        // getting through the 300 rounds is the test.
        if (!v.is_object()) continue;
        TTexto l(nullptr);
        l.Cargar(v.get_object());
    }
}

// A new study takes its settings from vorlith.json, whatever that holds.
// Each question costs far more memory than its bytes in the file: a page with
// more than the setting allows is refused with a message, before any is built.
TEST_F(CargaRobustez, PaginaConDemasiadasPreguntas)
{
    ASSERT_TRUE(EscribirConfig(U("cuestionario"), U("maxpreguntaspagina"), U("2")));
    json::value doc = docKrm;
    json::array& paginas = doc.at("paginas").as_array();
    // Just the first page is kept, so the page added next has index 1, the number the message must
    // show.
    paginas.resize(1);
    paginas.push_back(json::object{{"id", 1}, {"nom", "P1"}, {"pregs", json::array{json::object(), json::object()}}});
    // Taken after the push_back above, which may move the pages in memory. It then stays valid for
    // adding the third question below.
    json::array& pregs = paginas[1].as_object()["pregs"].as_array();
    EscribirTexto(Krm(), JsonATextoAscii(doc));
    // Two questions with a limit of 2 must still load; the third takes the page one over it.
    ASSERT_TRUE(Abrir(Krm()));
    pregs.push_back(json::object());
    EscribirTexto(Krm(), JsonATextoAscii(doc));
    mensajes.mensajes.clear();
    EXPECT_FALSE(Abrir(Krm()));
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(
        U("La página 1 tiene 3 preguntas, más de las 2 que admite una página (cuestionario.maxpreguntaspagina).")))
        << mensajes.mensajes.last().sTexto.toStdString();
}

TEST_F(CargaRobustez, EstudioNuevoConAjustesDeOtroTipo)
{
    QFile::remove(carpeta.Archivo(U("vorlith.json")));
    ASSERT_TRUE(CrearConfigDefecto());
    json::value doc;
    ASSERT_TRUE(JsonDeBytes(carpeta.Leer(U("vorlith.json")), doc));
    std::mt19937 rnd(8);
    for (int i = 0; i < 200; ++i) {
        // The default document is mutated afresh in each round, so the damage does not pile up.
        carpeta.Escribir(U("vorlith.json"), Mutado(doc, rnd));
        LiberaEstudio();
        NuevoEstudio(U("Nuevo"));
        ASSERT_NE(DameEstudio(), nullptr) << i;
    }
}

}   // namespace
