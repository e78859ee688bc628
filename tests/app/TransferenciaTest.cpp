// The server transfer commands, the log-in timers and the interface language.
#include "EntornoApp.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "remote/TConexSulvane.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvNavBar.h"
#include "remote/EstadoRemoto.h"
#include "persistence/AperturaEstudio.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>

namespace {
// The carriage return belongs to the expected text, because the tests compare the whole string and
// not just a part of it.
const QString sSinConexion = QStringLiteral("No existe ninguna conexión configurada\rImposible continuar");

// A study file already written and unchanged, with connections in the settings or not.
struct TTransferencia {
    // The member ent comes first, so its settings are edited before the constructor body creates
    // the window from it. The dialogs registered below capture this, so a copied or moved fixture
    // would leave them writing to the old object.
    TEntornoApp ent;
    TFormPrinc* p;
    // Class names of the opened dialogs, in order. An empty list shows that a command stopped
    // before reaching any of them.
    QStringList abiertos;
    // Overwritten at each opening, so it holds what the latest dialog received, or an empty string
    // when that dialog got no such parameter.
    QString sConexiones;
    // A null sTiempo leaves the time setting as the environment has it, whereas an empty string
    // would write the key with an empty value.
    explicit TTransferencia(bool fConexiones, const char* sTiempo = nullptr)
        : ent([&](boost::json::object& doc) {
              if (fConexiones)
                  doc["conexiones"] = boost::json::array{boost::json::object{{"nom", "Central"}, {"url", "https://x"}}};
              // The member "database" must already be an object: operator[] would insert a null
              // for a missing one, and as_object rejects that.
              if (sTiempo) doc["database"].as_object()["tiempoconex"] = sTiempo;
          })
    {
        // gRemoto is global and outlives each test, so log-ins left by an earlier one are dropped
        // before the window exists.
        ReiniciarEstadoRemoto();
        p = ent.CrearPrinc();
        NuevoEstudio(QStringLiteral("Prueba"));
        // With the flag clear the upload goes on without asking to save.
        // SubidaPideGuardarYSeDetieneSinFichero sets it again to get the question.
        DameEstudio()->fModificado = false;
        for (const char* s : {"TFormSubirFic", "TFormDescargar", "TformConfigConex", "TFormActivLogs"}) {
            const QString sClase = QString::fromLatin1(s);
            // sClase is captured by value because it ends with each turn of the loop, long before
            // the dialog is opened.
            RegistrarDialogo(sClase, [this, sClase](QWidget*, QVariantMap& par) {
                abiertos << sClase;
                sConexiones = par.value(QStringLiteral("conexiones")).toString();
                // The transfer dialogs remember a log-in and restart their timer on closing.
                if (sClase == QLatin1String("TFormSubirFic") || sClase == QLatin1String("TFormDescargar")) {
                    const bool fSubida = sClase == QLatin1String("TFormSubirFic");
                    TLoginRecordado& l = fSubida ? gRemoto.LoginSubida : gRemoto.LoginDescarga;
                    // Each value differs from the forgotten state that the timer test expects
                    // (false, -1 and empty strings), so a field that is not cleared shows up.
                    l = {true, 0, QStringLiteral("ana"), QStringLiteral("secreta")};
                    // The flag picks the timer: true starts TimerConex for uploads, false starts
                    // TimerConexDes for downloads.
                    gRemoto.ArrancarTimerConex(fSubida);
                }
                // Descargar() is expected to return true after this result.
                return int(QDialog::Accepted);
            });
        }
    }
    // The dialog registry is global and its functions point to this fixture, so they are removed
    // here, while the members they use still exist.
    ~TTransferencia()
    {
        for (const char* s : {"TFormSubirFic", "TFormDescargar", "TformConfigConex", "TFormActivLogs"})
            RegistrarDialogo(QString::fromLatin1(s), nullptr);
        ReiniciarEstadoRemoto();
    }
};
}   // namespace

TEST(Transferencia, TiempoDeConexion)
{
    // The result is an int of milliseconds. 35791 minutes give 2,147,460,000, just under this
    // limit of 2,147,483,647, while 35792 would give 2,147,520,000 and must stop at the limit.
    constexpr int nMax = std::numeric_limits<int>::max();
    // Rows hold the setting's text, whether the key exists, and the expected time. A missing key,
    // an empty text, a non-number, zero and a negative number all fall back to ten minutes;
    // surrounding spaces are ignored, so " 3 " gives 3 x 60000 = 180000.
    const struct {
        const char* s;
        bool fExiste;
        int nMs;
    } casos[] = {{"", false, 600000},  {"1", true, 60000},    {"10", true, 600000}, {" 3 ", true, 180000},
                 {"0", true, 600000},  {"-5", true, 600000},  {"x", true, 600000},  {"", true, 600000},
                 {"35791", true, 35791 * 60000}, {"35792", true, nMax}, {"99999999999", true, nMax}};
    for (const auto& c : casos)
        EXPECT_EQ(MilisegundosTiempoConex(QString::fromLatin1(c.s), c.fExiste), c.nMs) << c.s;
}

TEST(Transferencia, LoginOlvidadoAlVencerElTiempo)
{
    for (const char* sTiempo : {static_cast<const char*>(nullptr), "1"}) {
        // Built inside the loop so that each pass has its own settings, window and empty log-ins.
        TTransferencia t(true, sTiempo);
        const int nEspera = sTiempo ? 60000 : 600000;
        t.p->btnSubirFicItemClick();
        // The timer checks below mean nothing unless the dialog has run, since it is the dialog
        // that starts the timer.
        ASSERT_EQ(t.abiertos, QStringList{QStringLiteral("TFormSubirFic")});
        // The connections travel as compact JSON text, with the keys in the order of the settings.
        EXPECT_EQ(t.sConexiones, QStringLiteral(R"([{"nom":"Central","url":"https://x"}])"));
        EXPECT_TRUE(t.p->TimerConex->isActive());
        EXPECT_EQ(t.p->TimerConex->interval(), nEspera);
        EXPECT_TRUE(t.p->Descargar());
        EXPECT_EQ(t.p->TimerConexDes->interval(), nEspera);
        // The upload timer fires: only the upload log-in is forgotten.
        t.p->TimerConexTimer();
        // The handler was called directly, without waiting for the interval, so an inactive timer
        // shows that the handler itself stops it.
        EXPECT_FALSE(t.p->TimerConex->isActive());
        EXPECT_FALSE(gRemoto.LoginSubida.fRecordado);
        // The dialog stored connection 0, which is a usable index, so the cleared value has to be
        // -1.
        EXPECT_EQ(gRemoto.LoginSubida.nConexion, -1);
        EXPECT_TRUE(gRemoto.LoginSubida.sLogin.isEmpty());
        EXPECT_TRUE(gRemoto.LoginSubida.sPass.isEmpty());
        EXPECT_TRUE(gRemoto.LoginDescarga.fRecordado);
        t.p->TimerConexDesTimer();
        EXPECT_FALSE(t.p->TimerConexDes->isActive());
        EXPECT_FALSE(gRemoto.LoginDescarga.fRecordado);
        // A log-in expires silently: the user gets no message in either direction.
        EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    }
}

TEST(Transferencia, CierreOlvidaLosLogins)
{
    TTransferencia t(true);
    t.p->btnSubirFicItemClick();
    t.p->btnDescargarItemClick();
    // Both timers are still far from their ten minutes here, so only the closing can have cleared
    // the log-ins.
    t.p->FormClose();
    EXPECT_FALSE(gRemoto.LoginSubida.fRecordado);
    EXPECT_FALSE(gRemoto.LoginDescarga.fRecordado);
    EXPECT_TRUE(gRemoto.LoginDescarga.sPass.isEmpty());
}

TEST(Transferencia, SubidaPideGuardarYSeDetieneSinFichero)
{
    TTransferencia t(true);
    TEstudioQue* e = DameEstudio();
    // Modified: the question; "no" stops.
    e->fModificado = true;
    // The answer has to be in place before the click, because the question is asked and answered
    // within that same call.
    t.ent.men.Responder(nResNo);
    t.p->btnSubirFicItemClick();
    // A failed size check ends the test here, before element 0 of an empty list is read.
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
              QStringLiteral("Es necesario guardar el cuestionario antes de subir\r¿Desea continuar?"));
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Subir fichero"));
    EXPECT_TRUE(t.abiertos.isEmpty());
    // "Yes", but the save writes no file (the study has no code): nothing more happens.
    t.ent.men.mensajes.clear();
    t.ent.men.Responder(nResSi);
    t.p->btnSubirFicItemClick();
    EXPECT_TRUE(t.abiertos.isEmpty());
    // An unchanged study read from a legacy file still asks first.
    e = DameEstudio();
    // With the flag clear, only the .krx file name set below can bring up the question.
    e->fModificado = false;
    e->sFichero = QStringLiteral("C:/estudios/VIEJO.krx");
    t.ent.men.mensajes.clear();
    t.p->btnSubirFicItemClick();
    // The number of messages is left open, as the save attempt may add its own; only the first one
    // is checked.
    ASSERT_FALSE(t.ent.men.mensajes.isEmpty());
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Subir fichero"));
    EXPECT_TRUE(t.abiertos.isEmpty());
}

TEST(Transferencia, ErroresYSinConexiones)
{
    {
        // The inner block ends this fixture before the next one registers the same dialog names
        // and resets the same global state.
        TTransferencia t(true);
        // One entry in the list is enough to stop the upload, even with connections configured and
        // nothing to save.
        DameEstudio()->slErrores << QStringLiteral("P1: error");
        t.p->btnSubirFicItemClick();
        ASSERT_EQ(t.ent.men.mensajes.size(), 1);
        EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("El estudio contiene errores de estructura. Imposible continuar"));
        EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Subir fichero"));
        EXPECT_TRUE(t.abiertos.isEmpty());
    }
    TTransferencia t(false);
    t.p->btnSubirFicItemClick();
    EXPECT_FALSE(t.p->Descargar());
    // The start screen's download choice: the message, then the start screen again.
    EXPECT_FALSE(t.p->DescargarCuestionario());
    // Ctrl+S and Ctrl+D by their action handlers.
    t.p->SubirFicExecute();
    t.p->DescargaFicExecute();
    // One message for each of the five calls above: the upload click, Descargar(),
    // DescargarCuestionario() and the two action handlers.
    ASSERT_EQ(t.ent.men.mensajes.size(), 5);
    for (const TMensaje& m : t.ent.men.mensajes) {
        EXPECT_EQ(m.sTexto, sSinConexion);
        EXPECT_EQ(m.sCaption, QStringLiteral("Conexión a servidor"));
    }
    EXPECT_TRUE(t.abiertos.isEmpty());
    // The connection manager and the log switches open without connections.
    t.p->btnConfigConexItemClick();
    // Triggering the action, and not calling a handler, also checks that the two are connected.
    t.p->Accion(QStringLiteral("ActivLogs"))->trigger();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(t.abiertos, (QStringList{QStringLiteral("TformConfigConex"), QStringLiteral("TFormActivLogs")}));
}

TEST(Transferencia, DialogosPendientesDicenQueNoEstan)
{
    TTransferencia t(true);
    // A null function takes away the dialog that the fixture has just registered, so the command
    // finds none to open.
    RegistrarDialogo(QStringLiteral("TFormSubirFic"), nullptr);
    t.p->Accion(QStringLiteral("SubirFic"))->trigger();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("Subir fichero: todavía no está disponible."));
}

TEST(Transferencia, IdiomaDeLaInterfaz)
{
    TTransferencia t(true);
    QMenu* m = t.p->popIdiomas;
    const QStringList nombres{QStringLiteral("omEs"), QStringLiteral("omCa"), QStringLiteral("omEn"),
                              QStringLiteral("omPt"), QStringLiteral("omBR"), QStringLiteral("omFr")};
    // The entries are used by position from here on, so their order must match both nombres and
    // codigos.
    for (int i = 0; i < nombres.size(); ++i) EXPECT_EQ(m->actions().at(i)->objectName(), nombres[i]);
    EXPECT_EQ(gApp.sIdiomaInterfaz, QStringLiteral("es"));
    // The language already loaded: information only.
    m->actions().at(0)->trigger();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("La aplicación ya está cargada en el idioma seleccionado"));
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, t.p->windowTitle());
    // Each entry stores its code and makes it the interface language, with or
    // without a dictionary beside the program (without one the window stays in
    // Spanish); choosing it again only informs.
    const QStringList codigos{QStringLiteral("es"), QStringLiteral("ca"), QStringLiteral("en"),
                              QStringLiteral("pt"), QStringLiteral("br"), QStringLiteral("fr")};
    // Spanish is already loaded, so it goes last: by then it is a real change, and it leaves the
    // window in Spanish for the two checks after the loop.
    for (int i : {1, 2, 3, 4, 5, 0}) {
        t.ent.men.mensajes.clear();
        m->actions().at(i)->trigger();
        EXPECT_TRUE(t.ent.men.mensajes.isEmpty()) << i;
        EXPECT_EQ(gApp.sIdiomaInterfaz, codigos[i]);
        // The choice is written to the settings at once, not when the program closes.
        EXPECT_EQ(LeerConfig(QStringLiteral("idiomas"), QStringLiteral("idioma")), codigos[i]);
        m->actions().at(i)->trigger();
        ASSERT_EQ(t.ent.men.mensajes.size(), 1) << i;
        EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
                  QStringLiteral("La aplicación ya está cargada en el idioma seleccionado"));
    }
    EXPECT_EQ(t.p->windowTitle(), QStringLiteral("Brelox Pelda"));
    EXPECT_EQ(t.p->ItemMenu(QStringLiteral("omProtocolo"))->sCaption, QStringLiteral("Protocolo"));
}

TEST(Transferencia, CargarConfigConexion)
{
    // The settings keep each group of keys as a JSON object encoded in Base64.
    const QString sTrad = QString::fromLatin1(
        QByteArray(R"({"api":"k1","apiprov":"p1","clientid":"c1","instalid":"i1"})").toBase64());
    // This group has no "apiprov", so its field must stay empty and not take the value of the
    // group above.
    const QString sPrompt = QString::fromLatin1(QByteArray(R"({"api":"k2","clientid":"c2","instalid":"i2"})").toBase64());
    for (const bool fConexiones : {false, true}) {
        TEntornoApp ent([&](boost::json::object& doc) {
            boost::json::object& db = doc["database"].as_object();
            db["trad"] = AJson(sTrad);
            db["pld_prompt"] = AJson(sPrompt);
            // Text that does not decode must leave its own fields empty without stopping the other
            // two groups from loading.
            db["pld_fic"] = "no es base64 !";
            if (fConexiones) doc["conexiones"] = boost::json::array{boost::json::object{{"nom", "Central"}}};
        });
        TConexSulvane c;
        CargarConfigConexion(c);
        // Without connections nothing is loaded, even though the keys are present, and no default
        // address is added to the settings.
        if (!fConexiones) {
            EXPECT_TRUE(c.tradapi.isEmpty());
            EXPECT_TRUE(c.pld_prompt_api.isEmpty());
            EXPECT_FALSE(ExisteClaveConfig(QStringLiteral("database"), QStringLiteral("urlapi")));
            continue;
        }
        EXPECT_EQ(QStringList({c.tradapi, c.tradapiprov, c.tradclientid, c.tradinstalid}),
                  QStringList({QStringLiteral("k1"), QStringLiteral("p1"), QStringLiteral("c1"), QStringLiteral("i1")}));
        EXPECT_EQ(c.pld_prompt_api, QStringLiteral("k2"));
        EXPECT_TRUE(c.pld_prompt_apiprov.isEmpty());
        EXPECT_TRUE(c.pld_fic_api.isEmpty());
        // The default address is written and takes effect at the next start.
        EXPECT_TRUE(c.urlia.isEmpty());
        EXPECT_FALSE(LeerConfig(QStringLiteral("database"), QStringLiteral("urlapi")).isEmpty());
        TConexSulvane d;
        // The second load plays the part of the next start: the address written by the first one
        // is now found and used.
        CargarConfigConexion(d);
        EXPECT_EQ(d.urlia, LeerConfig(QStringLiteral("database"), QStringLiteral("urlapi")));
    }
}
