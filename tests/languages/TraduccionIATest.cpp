// The AI translation against a fake service on loopback (TLS, test CA):
// bodies and headers, batches and their files, the write-back into the grid,
// the replies that go wrong, and both commands of the dialog.
#include "EstudioTraduccion.h"
#include "PlataformaFalsa.h"
#include "ServicioFalso.h"
#include "TestSupport.h"

#include "common/Config.h"
#include "common/Globales.h"
#include "common_ui/EnlacesApp.h"
#include "languages/FRTraduccion.h"
#include "languages/TraduccionIA.h"
#include "platform/CeldasGrid.h"
#include "platform/ClienteHttp.h"
#include "platform/TAdvStringGrid.h"
#include "remote/EstadoRemoto.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A body that fails to parse is reported without stopping the test, and anything that is not an
// object comes back as an empty one. A later at() on a missing key then throws, so the test still
// fails instead of comparing nothing.
json::object Objeto(const QByteArray& b)
{
    json::value v;
    EXPECT_TRUE(JsonDeBytes(b, v)) << b.constData();
    return v.is_object() ? v.get_object() : json::object();
}

// Translates each text as "T:" + text, unless a batch is told otherwise.
TServicioFalso::TRespuesta Eco(const TServicioFalso::TPeticion& p)
{
    const json::object o = Objeto(p.cuerpo);
    json::object r;
    // The shape of the body picks the reply, not the path it was posted to. {"texts":["t1","t2"]}
    // gives {"results":[{"translated_text":"T:t1"},{"translated_text":"T:t2"}]}, while a body with
    // "text" gives one "translated_text" at the top level.
    if (const json::array* a = JArray(o, "texts")) {
        json::array res;
        for (const json::value& t : *a) res.push_back(json::object{{"translated_text", "T:" + std::string(t.as_string())}});
        r["results"] = std::move(res);
    } else {
        r["translated_text"] = "T:" + std::string(JLeeTexto(o, "text").toUtf8().constData());
    }
    return {200, JsonATextoAscii(json::value(r)), 0};
}

// Gives each test its own TLS service and points the global HTTP settings, configuration and
// remote state at it. Lotes runs the batch code without the dialog; the tests that open the dialog
// reach the same service through those globals.
class TraduccionIA : public trad::TEntorno {
protected:
    void SetUp() override
    {
        TEntorno::SetUp();
        // A fatal failure here skips the test body but still runs TearDown, which copes with a
        // service that was never created.
        ASSERT_TRUE(certs.Crear(dirCerts.path()));
        servicio = std::make_unique<TServicioFalso>(&certs);
        servicio->Maneja(Eco);
        AjustesHttp() = TAjustesHttp();
        // Must follow the reset on the line above, which would otherwise wipe it. Without this CA
        // the client rejects the service's certificate.
        AjustesHttp().sFicheroCA = certs.sCA;
        EscribirConfig(QStringLiteral("database"), QStringLiteral("urltraduccion"), servicio->Url());
        ReiniciarEstadoRemoto();
        // Filled in after the reset of the remote state. The tests compare the sent key and ids
        // with these same literals, so change them together.
        gRemoto.ConexSulvane.tradapi = QStringLiteral("clave-secreta");
        gRemoto.ConexSulvane.tradclientid = QStringLiteral("12");
        gRemoto.ConexSulvane.tradinstalid = QStringLiteral("34");
        carpeta = gComun.sCarpetaEstudios + QStringLiteral("/TRAD");
    }
    void TearDown() override
    {
        // The service goes first, while the certificates it points to still exist; the globals are
        // then put back so that nothing leaks into the next test, and the base class comes last.
        servicio.reset();
        AjustesHttp() = TAjustesHttp();
        ReiniciarEstadoRemoto();
        ReiniciarEnlacesApp();
        TEntorno::TearDown();
    }
    // A grid of n texts in column 3, rows from 1.
    static TCeldasGrid Rejilla(int n)
    {
        TCeldasGrid g;
        g.SetColCount(13);
        // Row 0 is the header, hence n + 1 rows; Rejilla(0) is a grid with no data rows. Column 4,
        // where the translations land, is left empty.
        g.SetRowCount(n + 1);
        for (int r = 1; r <= n; ++r) g.SetCell(3, r, QStringLiteral("t%1").arg(r));
        return g;
    }
    static std::vector<int> Filas(const TCeldasGrid& g)
    {
        std::vector<int> v;
        for (int r = 1; r < g.RowCount(); ++r) v.push_back(r);
        return v;
    }
    // Collects the texts of all data rows, sends them in batches and returns how many translations
    // were applied. Warnings go to avisos when the caller passes a list, and are dropped
    // otherwise.
    int Lotes(TCeldasGrid& g, bool fNoTraducidos, QStringList* avisos = nullptr)
    {
        // Each collected text carries its row number, which is how a reply finds its way back to
        // the right cell even when rows were left out.
        const auto textos = RecogerTextosIA(g, Filas(g), fNoTraducidos);
        TTraduccionTodos t;
        // The transport is handed in as a callback, so TraducirLotes gets its replies through the
        // real HTTP client and a failure surfaces as it would in the application.
        t.Llamar = [](const QByteArray& b) { return PostTraduccionIA(QStringLiteral("todas"), gRemoto.ConexSulvane.tradapi, b); };
        t.Aviso = [avisos](const QString& s) { if (avisos) *avisos << s; };
        return TraducirLotes(PeticionTraduccion("es", "en", "12", "34"), textos, carpeta, g, t);
    }
    QByteArray Fichero(const QString& s) const
    {
        QFile f(carpeta + u'/' + s);
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // Declaration order matters: members are destroyed in reverse, so the service, which holds a
    // pointer to certs, goes before certs, and certs before its directory.
    QTemporaryDir dirCerts;
    TCertificadosPrueba certs;
    std::unique_ptr<TServicioFalso> servicio;
    QString carpeta;
};

}   // namespace

TEST_F(TraduccionIA, CuerpoCabecerasYTiposDeLaPeticion)
{
    json::object o = PeticionTraduccion(QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("12"), QStringLiteral("34"));
    o["text"] = AJson(QString::fromUtf8("Año\r\n¿qué?"));
    const QByteArray cuerpo = TextoPeticionIA(o);
    EXPECT_FALSE(cuerpo.contains('\n'));
    EXPECT_TRUE(cuerpo.contains("A\\u00f1o\\r\\n\\u00bfqu\\u00e9?")) << cuerpo.constData();
    const QString r = PostTraduccionIA(QStringLiteral("una"), QStringLiteral("clave-secreta"), cuerpo);
    // The reply is the same text after the full round trip, so the escapes were undone on both
    // sides and the CRLF survived.
    EXPECT_EQ(Objeto(r.toUtf8()).at("translated_text").as_string(), "T:A\xc3\xb1o\r\n\xc2\xbfqu\xc3\xa9?");
    // The first argument only selects the path here; the body still holds a single "text", and its
    // reply is not looked at.
    PostTraduccionIA(QStringLiteral("todas"), QStringLiteral("clave-secreta"), cuerpo);
    const auto l = servicio->Peticiones();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].ruta, "/api/v1/translate");
    EXPECT_EQ(l[1].ruta, "/api/v1/translate/bulk");
    EXPECT_EQ(l[0].metodo, "POST");
    EXPECT_EQ(l[0].cuerpo, cuerpo);
    EXPECT_EQ(l[0].Cabecera("x-api-key"), "clave-secreta");
    EXPECT_EQ(l[0].Cabecera("Accept"), "application/json");
    EXPECT_EQ(l[0].Cabecera("Content-Type"), "application/json");
    // The key travels in x-api-key and in no Authorization header.
    EXPECT_TRUE(l[0].Cabecera("Authorization").isEmpty());
    const json::object b = Objeto(l[0].cuerpo);
    // This flag is the string "false", not a JSON boolean, whereas the ids go in as text and come
    // out as integers.
    EXPECT_TRUE(b.at("use_cache").is_string());
    EXPECT_EQ(b.at("use_cache").as_string(), "false");
    EXPECT_EQ(b.at("client_id").as_int64(), 12);
    EXPECT_EQ(b.at("installation_id").as_int64(), 34);
    EXPECT_EQ(b.at("study_id").as_int64(), 0);
    EXPECT_EQ(b.at("software").as_string(), "sulvane");
    EXPECT_EQ(b.at("source_language").as_string(), "es");
    EXPECT_EQ(b.at("target_language").as_string(), "en");
    // Ids that are no integers send nothing.
    EXPECT_THROW(PeticionTraduccion("es", "en", "x", "34"), EErrorConversionIA);
    // A service error raises; a certificate no CA vouches for too.
    servicio->Responde("POST", "/api/v1/translate", {500, "{}", 0});
    EXPECT_THROW(PostTraduccionIA(QStringLiteral("una"), QStringLiteral("k"), cuerpo), EErrorHttp);
    AjustesHttp().sFicheroCA.clear();
    // Uses the bulk path because the 500 above was set for the single one, so the exception has to
    // come from the certificate check.
    EXPECT_THROW(PostTraduccionIA(QStringLiteral("todas"), QStringLiteral("k"), cuerpo), EErrorHttp);
}

TEST_F(TraduccionIA, LotesDeCienConSusFicheros)
{
    struct Caso { int nTextos; std::vector<int> tamanos; };
    // The sizes sit around the limit of 100 per batch: 100 still fits in one, 101 spills a single
    // text into a second, and 250 makes 100 + 100 + 50. With 0 texts there is no request at all.
    for (const Caso& k : {Caso{0, {}}, Caso{1, {1}}, Caso{100, {100}}, Caso{101, {100, 1}}, Caso{250, {100, 100, 50}}}) {
        servicio->Olvidar();
        // The folder is emptied for each case because the files are checked for absence too: an
        // api1.json left by the 101 case would break a 100 case run after it.
        QDir(carpeta).removeRecursively();
        QDir().mkpath(carpeta);
        TCeldasGrid g = Rejilla(k.nTextos);
        EXPECT_EQ(Lotes(g, false), k.nTextos) << k.nTextos;
        const auto l = servicio->Peticiones();
        ASSERT_EQ(size_t(l.size()), k.tamanos.size()) << k.nTextos;
        for (size_t i = 0; i < k.tamanos.size(); ++i) {
            const json::object b = Objeto(l[int(i)].cuerpo);
            EXPECT_EQ(b.at("texts").as_array().size(), size_t(k.tamanos[i]));
            // Batches are consecutive: batch 2 of the 250 case starts at 100 * 2 + 1, that is
            // "t201".
            EXPECT_EQ(b.at("texts").as_array()[0].as_string(), "t" + std::to_string(100 * i + 1));
            // The request file holds the very bytes that were sent, and its number counts from 0.
            EXPECT_EQ(Fichero(QStringLiteral("api%1.json").arg(i)), l[int(i)].cuerpo);
            EXPECT_TRUE(Fichero(QStringLiteral("apiretorno%1.json").arg(i)).startsWith("{\"results\":[{"));
        }
        // No file past the last batch: api3.json for 250 texts, and api0.json when there are none.
        EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/api%1.json").arg(k.tamanos.size())));
        for (int r = 1; r <= k.nTextos; ++r) ASSERT_EQ(g.Cell(4, r), QStringLiteral("T:t%1").arg(r));
    }
}

TEST_F(TraduccionIA, QueFilasSeRecogen)
{
    TCeldasGrid g = Rejilla(4);
    g.SetCell(3, 2, QStringLiteral("  "));          // blanks only: never sent
    g.SetCell(4, 3, QStringLiteral("hecho"));       // translated
    g.SetCell(4, 4, QStringLiteral(" \t"));         // blanks: not translated
    g.SetCell(3, 4, QStringLiteral(" a<br>b "));    // sent untrimmed, as stored
    // With true only rows 1 and 4 remain: row 2 has nothing to translate and row 3 already has its
    // translation.
    auto t = RecogerTextosIA(g, {1, 2, 3, 4}, true);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].nFila, 1);
    EXPECT_EQ(t[1].nFila, 4);
    EXPECT_EQ(t[1].sTexto, QStringLiteral(" a<br>b "));
    // With false the existing translation no longer counts, so row 3 joins rows 1 and 4; the blank
    // row 2 stays out.
    EXPECT_EQ(RecogerTextosIA(g, {1, 2, 3, 4}, false).size(), 3u);
    // Shown-row order is kept.
    t = RecogerTextosIA(g, {4, 1}, false);
    EXPECT_EQ(t[0].nFila, 4);
}

TEST_F(TraduccionIA, RespuestasCortasLargasSinTextoYErrores)
{
    TCeldasGrid g = Rejilla(250);
    // Every target starts with a known text, so a cell that was left alone can be told from one
    // that was overwritten with nothing.
    for (int r = 1; r <= 250; ++r) g.SetCell(4, r, QStringLiteral("antes"));
    int nLote = 0;
    servicio->Maneja([&nLote](const TServicioFalso::TPeticion& p) -> TServicioFalso::TRespuesta {
        // Counts from 1 while the files count from 0, so the second request, the one that fails,
        // belongs to api1.json.
        ++nLote;
        if (nLote == 2) return {503, "{\"error\":1}", 0};
        if (nLote == 3) {
            // Two elements, the second without text, then more than the batch holds.
            json::array a{json::object{{"translated_text", "x"}}, json::object{{"otro", 1}}};
            for (int i = 0; i < 60; ++i) a.push_back(json::object{{"translated_text", "sobra"}});
            return {200, JsonATextoAscii(json::value(json::object{{"results", a}})), 0};
        }
        return Eco(p);
    });
    QStringList avisos;
    // Batch 1: 100; batch 2 fails; batch 3 (50 texts): 50 of its 62 elements.
    EXPECT_EQ(Lotes(g, false, &avisos), 150);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QString::fromUtf8("Se ha producido un error en la llamada a la API\r\n")));
    // The request is written to disk before the call, so it survives a failed one; the reply file
    // appears only when there is a usable reply.
    EXPECT_NE(Fichero("api1.json"), "<no existe>");
    EXPECT_EQ(Fichero("apiretorno1.json"), "<no existe>");
    EXPECT_EQ(g.Cell(4, 100), QStringLiteral("T:t100"));
    EXPECT_EQ(g.Cell(4, 101), QStringLiteral("antes"));
    EXPECT_EQ(g.Cell(4, 200), QStringLiteral("antes"));
    EXPECT_EQ(g.Cell(4, 201), QStringLiteral("x"));
    // An element without "translated_text" still uses up its row: it empties the cell and counts
    // as applied, which is how batch 3 reaches 50.
    EXPECT_EQ(g.Cell(4, 202), QString());
    // Batch 3 covers rows 201 to 250, so its 50th element lands here and the remaining 12 are
    // dropped without adding rows.
    EXPECT_EQ(g.Cell(4, 250), QStringLiteral("sobra"));
    EXPECT_EQ(g.RowCount(), 251);

    // Fewer elements than texts: the rest keep their cells. Not an object: a warning, no reply file.
    struct Caso { QByteArray respuesta; int nAplicados; bool fAviso; };
    // [1,2] is valid JSON but no object, so it warns like broken text does. {"nada":1} is an
    // object without results: it is filed as a reply, applies nothing and gives no warning.
    for (const Caso& k : {Caso{"{\"results\":[{\"translated_text\":\"y\"}]}", 1, false}, Caso{"[1,2]", 0, true},
                          Caso{"no json", 0, true}, Caso{"{\"nada\":1}", 0, false}}) {
        QDir(carpeta).removeRecursively();
        QDir().mkpath(carpeta);
        // Holds k by reference, which is enough because each pass installs its own handler before
        // sending anything.
        servicio->Maneja([&k](const TServicioFalso::TPeticion&) { return TServicioFalso::TRespuesta{200, k.respuesta, 0}; });
        TCeldasGrid h = Rejilla(3);
        avisos.clear();
        EXPECT_EQ(Lotes(h, false, &avisos), k.nAplicados) << k.respuesta.constData();
        EXPECT_EQ(avisos.size(), k.fAviso ? 1 : 0);
        EXPECT_EQ(QFile::exists(carpeta + "/apiretorno0.json"), !k.fAviso);
        EXPECT_TRUE(h.Cell(4, 3).isEmpty());
    }
}

TEST_F(TraduccionIA, EstudioNuncaGuardadoNoEnviaNada)
{
    QDir(carpeta).removeRecursively();
    TCeldasGrid g = Rejilla(150);
    QStringList avisos;
    EXPECT_EQ(Lotes(g, false, &avisos), 0);
    // Without the study's folder the batches stop before their call. The 150 texts make two
    // batches, and each one warns on its own.
    EXPECT_EQ(avisos.size(), 2);
    EXPECT_EQ(servicio->NumPeticiones(), 0);
}

TEST_F(TraduccionIA, ElDialogoTraduceTodosONoTraducidosEnLaRejilla)
{
    auto d = trad::AbrirTraduccion();
    ASSERT_TRUE(d->BtnIATodo->isVisibleTo(d.get()));
    TAdvStringGrid& g = *d->gridInfo;
    int nTextos = 0;
    // Counts with the same rule the collection uses, blanks excluded, so the total can be compared
    // with the number in the final message.
    for (int r = 1; r < g.RowCount(); ++r) nTextos += g.Cells(3, r).trimmed().isEmpty() ? 0 : 1;
    ASSERT_GT(nTextos, 2);
    // Cancel sends nothing.
    men.Responder(nResCancelar);
    d->BtnIATodoClick();
    EXPECT_EQ(servicio->NumPeticiones(), 0);
    // "Todos".
    men.mensajes.clear();
    men.Responder(nResSi);
    d->BtnIATodoClick();
    // Two messages in order: the question, then the closing count. A failed batch would have added
    // a warning and broken this size.
    ASSERT_EQ(men.mensajes.size(), 2);
    EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8("¿Qué textos desea traducir?"));
    EXPECT_EQ(men.mensajes[0].sBoton1, QStringLiteral("Todos"));
    EXPECT_EQ(men.mensajes[0].sBoton2, QStringLiteral("No traducidos"));
    EXPECT_EQ(men.mensajes[1].sTexto, MensajeFinTraduccion(nTextos));
    EXPECT_EQ(men.mensajes[1].sTexto,
              QString::fromUtf8("Proceso de traducción terminado. \rSe han traducido %1 textos.").arg(nTextos));
    EXPECT_EQ(men.mensajes[1].sCaption, QString::fromUtf8("Traducción"));
    int r1 = 1;
    while (g.Cells(3, r1).trimmed().isEmpty()) ++r1;
    EXPECT_EQ(g.Cells(4, r1), QStringLiteral("T:") + g.Cells(3, r1));
    EXPECT_TRUE(QFile::exists(carpeta + "/api0.json"));
    // The study is untouched until the grid is stored.
    EXPECT_FALSE(DameEstudio()->fModificado);
    // "No traducidos" with everything translated: nothing sent, 0 textos.
    servicio->Olvidar();
    men.mensajes.clear();
    men.Responder(nResNo);
    d->BtnIATodoClick();
    EXPECT_EQ(servicio->NumPeticiones(), 0);
    // The closing message is shown even when there was nothing to send.
    EXPECT_EQ(men.mensajes.last().sTexto, MensajeFinTraduccion(0));
    // Stored through the grid's store on "&Aceptar".
    d->btnAceptarClick();
    // Only accepting the dialog marks the study as modified; the translation by itself changed
    // just the grid.
    EXPECT_TRUE(DameEstudio()->fModificado);
}

TEST_F(TraduccionIA, AvisosDeCodigoISO)
{
    auto d = trad::AbrirTraduccion();
    struct Caso { const char* sDef; const char* sDest; int nAvisos; };
    for (const Caso& k : {Caso{"", "en", 1}, Caso{"es", "", 1}, Caso{"", "", 2}}) {
        d->sISODef = QString::fromLatin1(k.sDef);
        d->ISOIdioma = QString::fromLatin1(k.sDest);
        men.mensajes.clear();
        d->BtnIATodoClick();
        // The exact count also shows that the question about which texts to translate was never
        // asked. In the last case both codes are reported, base first, rather than stopping at the
        // first.
        ASSERT_EQ(men.mensajes.size(), k.nAvisos);
        for (const TMensaje& m : men.mensajes) {
            EXPECT_EQ(m.nTipo, unsigned(nMsgAviso));
            EXPECT_EQ(m.sCaption, QString::fromUtf8("Traducción"));
        }
        if (!*k.sDef) {
            EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8("El idioma base no tiene asignado su código ISO"));
        }
        if (!*k.sDest) {
            EXPECT_EQ(men.mensajes.last().sTexto, QString::fromUtf8("El idioma destino no tiene asignado su código ISO"));
        }
    }
    EXPECT_EQ(servicio->NumPeticiones(), 0);
}

TEST_F(TraduccionIA, UnTextoEnLaCaja)
{
    auto d = trad::AbrirTraduccion();
    d->editpordefecto->setPlainText(QString::fromUtf8("Línea 1\nLínea 2"));
    d->Edit->setPlainText(QStringLiteral("viejo"));
    d->BtnTradIAClick();
    ASSERT_EQ(servicio->NumPeticiones(), 1);
    const json::object b = Objeto(servicio->Peticiones()[0].cuerpo);
    // The box separates lines with \n, but the service receives \r\n.
    EXPECT_EQ(b.at("text").as_string(), "L\xc3\xadnea 1\r\nL\xc3\xadnea 2");
    EXPECT_FALSE(b.contains("texts"));
    // The reply comes back with \r\n and the box turns it into \n again, hence the replacement in
    // the expected text.
    EXPECT_EQ(d->Edit->toPlainText(), QString::fromUtf8("T:Línea 1\r\nLínea 2").replace("\r\n", "\n"));
    // Blank default text: nothing sent.
    d->editpordefecto->setPlainText(QStringLiteral("  \n "));
    d->BtnTradIAClick();
    EXPECT_EQ(servicio->NumPeticiones(), 1);
    // A service error or a reply that is no object keeps the box.
    d->editpordefecto->setPlainText(QStringLiteral("x"));
    for (const QByteArray& r : {QByteArray("[]"), QByteArray("")}) {
        // Captures the reply by value, so the handler does not depend on the loop variable.
        servicio->Maneja([r](const TServicioFalso::TPeticion&) { return TServicioFalso::TRespuesta{200, r, 0}; });
        d->Edit->setPlainText(QStringLiteral("se queda"));
        men.mensajes.clear();
        d->BtnTradIAClick();
        EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("se queda"));
        ASSERT_EQ(men.mensajes.size(), 1);
    }
    servicio->Maneja([](const TServicioFalso::TPeticion&) { return TServicioFalso::TRespuesta{401, "{}", 0}; });
    men.mensajes.clear();
    d->BtnTradIAClick();
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("se queda"));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].nTipo, unsigned(nMsgError));
    // The error shown to the user must not reveal the API key.
    EXPECT_FALSE(men.mensajes[0].sTexto.contains(QLatin1String("clave-secreta")));
}

TEST_F(TraduccionIA, SoloLasFilasMostradasYLaCajaNoSePierde)
{
    auto d = trad::AbrirTraduccion();
    TAdvStringGrid& g = *d->gridInfo;
    std::vector<int> conTexto;
    for (int r = 1; r < g.RowCount(); ++r)
        if (!g.Cells(3, r).trimmed().isEmpty()) conTexto.push_back(r);
    ASSERT_GE(conTexto.size(), 3u);
    for (int r = 1; r < g.RowCount(); ++r) g.SetCells(4, r, QString());
    // Skipping the first row with text puts rA at 2 or beyond, so the shown row 1 and its real row
    // differ and the mapping is really tested.
    const int rA = conTexto[1], rB = conTexto[2];
    g.SetCells(4, rA, QStringLiteral("hecho"));
    g.SetCells(4, rB, QStringLiteral("hecho"));
    d->cbmostrar->setCurrentIndex(2);   // "Mostrar traducidos"
    d->cbmostrarChange();
    // The header counts as a shown row: 1 + the two translated ones.
    ASSERT_EQ(g.FilasMostradas(), 3);
    men.Responder(nResSi);
    d->BtnIATodoClick();
    ASSERT_EQ(servicio->NumPeticiones(), 1);
    // Kept in a named variable because t refers to an array inside it; a temporary would leave
    // that reference dangling.
    const json::object cuerpo = Objeto(servicio->Peticiones()[0].cuerpo);
    const json::array& t = cuerpo.at("texts").as_array();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(AQString(t[0].as_string()), g.Cells(3, g.FilaReal(1)));
    EXPECT_EQ(g.Cells(4, rA), QStringLiteral("T:") + g.Cells(3, rA));
    // The box shows the current cell's new text, so a later commit keeps it.
    EXPECT_EQ(d->TextoCaja(), g.Cells(4, g.Row()));
}

TEST_F(TraduccionIA, UnaPeticionQueNoLlegaATiempoFallaComoUnErrorDelServicio)
{
    EscribirConfig(QStringLiteral("database"), QStringLiteral("esperatraduccion"), QStringLiteral("1"));
    EXPECT_EQ(SegundosTraduccionIA(), 1);
    servicio->Maneja([](const TServicioFalso::TPeticion& p) {
        TServicioFalso::TRespuesta r = Eco(p);
        // The reply is otherwise correct, so its delay of 2.5 s against a wait of 1 s is the only
        // reason to fail.
        r.nRetrasoMs = 2500;
        return r;
    });
    TCeldasGrid g = Rejilla(101);
    QStringList avisos;
    EXPECT_EQ(Lotes(g, false, &avisos), 0);
    // 101 texts make two batches; the first running out of time does not keep the second from
    // being tried, so there are two warnings.
    EXPECT_EQ(avisos.size(), 2);
    EXPECT_EQ(Fichero("apiretorno0.json"), "<no existe>");
    EXPECT_TRUE(g.Cell(4, 1).isEmpty());
    // The address and the wait have their defaults.
    EscribirConfig(QStringLiteral("database"), QStringLiteral("urltraduccion"), QString());
    // A wait that is not a number falls back to the default of 120 seconds.
    EscribirConfig(QStringLiteral("database"), QStringLiteral("esperatraduccion"), QStringLiteral("x"));
    EXPECT_TRUE(UrlTraduccionIA().startsWith(QLatin1String("https://")));
    EXPECT_EQ(SegundosTraduccionIA(), 120);
}
