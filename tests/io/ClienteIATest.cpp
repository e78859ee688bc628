// The AI generation client against a fake service on loopback (TLS, test
// CA): addresses, both kinds' headers on the wire, the log with logging on
// and off, failures that give an empty reply, the no-data time-out of a POST,
// and the request threads with their end at program exit.
#include "EntornoIA.h"

#include <QFile>

namespace {

class ClienteIA : public TEntornoIA {
protected:
    void SetUp() override
    {
        TEntornoIA::SetUp();
        gRemoto.ConexSulvane.pld_prompt_api = QString(600, QLatin1Char('p'));
        gRemoto.ConexSulvane.pld_fic_api = QStringLiteral("token-fic");
    }
};

}   // namespace

TEST_F(ClienteIA, DireccionesYCabecerasDeAmbasClases)
{
    servicio->Responde("GET", "/api/v1/pelda/jobs/17", {200, "{\"survey\":{}}", 0});
    servicio->Responde("POST", "/api/v1/pelda/generate", {200, "ok", 0});
    const TCredencialesIA prompt = CredencialesIA(true), fic = CredencialesIA(false);
    EXPECT_EQ(prompt.sLogApi, prog.Archivo("pelda_ia_prompt.log"));
    EXPECT_EQ(LlamarAPIIA(prompt, "GET", "jobs/17"), QStringLiteral("{\"survey\":{}}"));
    QList<TParteHttp> partes{{"prompt", "hola", QString(), QByteArray(), "text/plain; charset=utf-8", "8bit"}};
    EXPECT_EQ(LlamarAPIIA(fic, "POST", "generate", &partes), QStringLiteral("ok"));
    EXPECT_EQ(LlamarAPIIA(fic, "POST", "generate"), QStringLiteral("ok"));   // no form: an empty body
    const auto l = servicio->Peticiones();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].metodo, "GET");
    EXPECT_EQ(l[0].Cabecera("Authorization"), "Bearer " + QByteArray(600, 'p'));
    EXPECT_EQ(l[0].Cabecera("X-OpenAI-Api-Key"), "prov-prompt");
    EXPECT_EQ(l[0].Cabecera("Accept"), "application/json");
    EXPECT_EQ(l[0].Cabecera("Content-Type"), "application/json");
    EXPECT_EQ(l[1].metodo, "POST");
    EXPECT_EQ(l[1].version, "HTTP/1.1");
    EXPECT_EQ(l[1].Cabecera("Authorization"), "Bearer token-fic");
    EXPECT_EQ(l[1].Cabecera("X-OpenAI-Api-Key"), "prov-fic");
    EXPECT_EQ(l[1].Cabecera("Connection"), "close");
    ASSERT_EQ(l[1].partes.size(), 1);
    EXPECT_EQ(l[1].partes[0].contenido, "hola");
    EXPECT_TRUE(l[2].cuerpo.isEmpty());
    EXPECT_EQ(l[2].Cabecera("Content-Length"), "0");
    // On the wire: the long token on one header line, each header once.
    const QByteArray c = Cable();
    EXPECT_TRUE(c.contains("GET /api/v1/pelda/jobs/17 HTTP/"));
    EXPECT_TRUE(c.contains(QByteArray(QByteArray("\r\nAuthorization: Bearer ") + QByteArray(600, 'p') + "\r\nX-OpenAI-Api-Key: prov-prompt\r\n")));
    EXPECT_TRUE(c.contains("POST /api/v1/pelda/generate HTTP/1.1\r\n"));
    EXPECT_EQ(l[0].Cuantas("Authorization"), 1);
    EXPECT_EQ(l[1].Cuantas("Connection"), 1);
    // Nothing trimmed: a trailing slash doubles.
    TCredencialesIA barra = prompt;
    barra.sUrl += u'/';
    LlamarAPIIA(barra, "GET", "jobs/17");
    EXPECT_EQ(servicio->Peticiones().last().ruta, "//api/v1/pelda/jobs/17");
}

TEST_F(ClienteIA, FallosDanRespuestaVaciaYSeAnotanSinSecretos)
{
    const TCredencialesIA c = CredencialesIA(true);
    servicio->Responde("GET", "/api/v1/pelda/jobs?offset=0&limit=100", {401, "{\"error\":\"no\"}", 0});
    // Logging off: the failure turns it on, so only the error line is written.
    EXPECT_EQ(LlamarAPIIA(c, "GET", "jobs?offset=0&limit=100"), QString());
    EXPECT_TRUE(gComun.fLogActivo);
    QByteArray log = prog.Leer("pelda_ia_prompt.log");
    EXPECT_FALSE(log.contains("Llamada "));
    EXPECT_TRUE(log.contains("\tError llamada api: ")) << log.constData();
    // Logging on: both lines.
    EXPECT_EQ(LlamarAPIIA(c, "GET", "jobs?offset=0&limit=100"), QString());
    log = prog.Leer("pelda_ia_prompt.log");
    EXPECT_TRUE(log.contains(QByteArray(QByteArray("\tLlamada GET - ") + servicio->Url().toUtf8() + "/api/v1/pelda/jobs?offset=0&limit=100\r\n")));
    EXPECT_EQ(log.count("Error llamada api: "), 2);
    // Refused, untrusted certificate: empty too.
    TCredencialesIA cerrado = c;
    {
        TServicioFalso otro;
        cerrado.sUrl = otro.Url();
    }
    EXPECT_EQ(LlamarAPIIA(cerrado, "GET", "jobs"), QString());
    AjustesHttp().sFicheroCA.clear();
    EXPECT_EQ(LlamarAPIIA(c, "GET", "jobs"), QString());
    log = prog.Leer("pelda_ia_prompt.log");
    EXPECT_EQ(log.count("Error llamada api: "), 4);
    EXPECT_FALSE(log.contains("ppppp"));
    EXPECT_FALSE(log.contains("prov-prompt"));
}

TEST_F(ClienteIA, RespuestaUtf8YPostLentoConSuEsperaInyectada)
{
    const TCredencialesIA c = CredencialesIA(false);
    servicio->Responde("GET", "/api/v1/pelda/jobs/1", {200, "\"\xc2\xbfQu\xc3\xa9 tal? \xc3\xb1\"", 0});
    EXPECT_EQ(LlamarAPIIA(c, "GET", "jobs/1"), QString::fromUtf8("\"¿Qué tal? ñ\""));
    servicio->Responde("POST", "/api/v1/pelda/generate", {200, "tarde", 2500});
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(LlamarAPIIA(c, "POST", "generate", nullptr, nullptr, 1), QString());
    EXPECT_LT(t.elapsed(), 2400);
    EXPECT_TRUE(prog.Leer("pelda_ia_prompt.log").contains("Error llamada api: "));
    EXPECT_EQ(servicio->NumPeticiones(), 2);   // the job may still have been made
}

TEST_F(ClienteIA, HilosDePeticionVariosALaVezYFinDelPrograma)
{
    servicio->Responde("POST", "/api/v1/pelda/generate", {200, "ok", 300});
    for (int i = 0; i < 3; ++i) {
        TMarcoIA m;
        m.cred = CredencialesIA(true);
        m.sEndPoint = QStringLiteral("generate");
        m.partes = {{"prompt", QByteArray::number(i), QString(), QByteArray(), "text/plain; charset=utf-8", "8bit"}};
        LanzarPeticionIA(std::move(m));
    }
    EXPECT_TRUE(Esperar([] { return PeticionesIAEnCurso() == 0; }));
    ASSERT_EQ(servicio->NumPeticiones(), 3);
    QStringList prompts;
    for (const auto& p : servicio->Peticiones()) prompts << QString::fromUtf8(p.partes.value(0).contenido);
    prompts.sort();
    EXPECT_EQ(prompts, (QStringList{"0", "1", "2"}));
    // A document that cannot be opened sends nothing.
    TMarcoIA sinFichero;
    sinFichero.cred = CredencialesIA(false);
    sinFichero.sEndPoint = QStringLiteral("generate");
    sinFichero.sFichero = prog.Archivo("no-existe.pdf");
    LanzarPeticionIA(std::move(sinFichero));
    EXPECT_TRUE(Esperar([] { return PeticionesIAEnCurso() == 0; }));
    EXPECT_EQ(servicio->NumPeticiones(), 3);

    // At program end a request waiting for its reply is aborted and joined.
    servicio->Responde("POST", "/api/v1/pelda/jobs/9/corregir", {200, "", 4000});
    TMarcoIA lento;
    lento.cred = CredencialesIA(false);
    lento.sEndPoint = QStringLiteral("jobs/9/corregir");
    LanzarPeticionIA(std::move(lento));
    EXPECT_TRUE(Esperar([this] { return servicio->NumPeticiones() == 4; }));
    EXPECT_EQ(PeticionesIAEnCurso(), 1);
    QElapsedTimer t;
    t.start();
    TerminarPeticionesIA(5000);
    EXPECT_LT(t.elapsed(), 4000);
    EXPECT_EQ(PeticionesIAEnCurso(), 0);
    EXPECT_TRUE(servicio->Peticiones().last().cuerpo.isEmpty());
}
