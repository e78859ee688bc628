// Protected values, the connection settings, the connection manager and the
// log switches, over a temporary program folder and a fake platform.
#include "PlataformaFalsa.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"
#include "common/Config.h"
#include "common/JsonUtil.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/ClienteHttp.h"
#include "platform/Secretos.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRActivLogs.h"
#include "remote/FRConfigConex.h"
#include "remote/FRConfigProxy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Test texts hold letters such as ñ, which take two bytes in the UTF-8 source. Decoding them as
// Latin-1 would give two wrong characters, and the comparisons would fail.
QString U(const char* s) { return QString::fromUtf8(s); }

// GoogleTest builds a new fixture for each test, so the folder and the recorded messages start
// fresh. The remote state, the HTTP settings and the key path are global and outlive a test, so
// SetUp and TearDown have to put them back.
class Conexiones : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old path must be saved before the next line redirects it. From then on, protected
        // values use a key inside the temporary folder, and TearDown restores the path.
        sClaveAnterior = FicheroClaveSecretos();
        FicheroClaveSecretos() = carpeta.Ruta() + QStringLiteral("usuario/clave");
        EXPECT_FALSE(LlaveroSistemaSecretos());   // no test touches the user's keychain
        ReiniciarEstadoRemoto();
        // The answer is fixed so that results do not depend on the machine's network.
        // PruebaDeConexion swaps in a false answer to reach the refusal.
        gRemoto.HayConexion = [] { return true; };
        AjustesHttp() = TAjustesHttp();
        Config("{}");
    }
    void TearDown() override
    {
        ReiniciarEstadoRemoto();
        ReiniciarAbridores();
        FicheroClaveSecretos() = sClaveAnterior;
    }
    void Config(const QByteArray& s) { carpeta.Escribir(QStringLiteral("vorlith.json"), s); }
    // Parses the file again on each call, so a check sees what reached the disk and not what a
    // dialog holds in memory. A text that does not parse marks the test as failed.
    json::object Doc()
    {
        json::value v;
        EXPECT_TRUE(JsonDeBytes(carpeta.Leer(QStringLiteral("vorlith.json")), v));
        return v.is_object() ? v.as_object() : json::object();
    }
    QString sClaveAnterior;
    TCarpetaProgramaTemporal carpeta;
    TRegistroMensajes mensajes{nResSi};
};

// Follows one secret through both directions: protected twice, opened again, then opened damaged
// and under another key. A text that cannot be opened gives an empty string, not an exception, so
// callers have a single case to handle.
TEST_F(Conexiones, ValoresProtegidosNuncaEnClaroYFormasAntiguas)
{
    const QString sSecreto = U("contraseña secreta");
    const QString p = ProtegerValor(sSecreto);
    EXPECT_TRUE(EsValorProtegido(p));
    EXPECT_FALSE(p.contains(sSecreto));
    // A value that only wrapped the Base64 of the secret would pass the check before this one,
    // since the secret itself would not appear in it.
    EXPECT_FALSE(p.contains(QString::fromLatin1(sSecreto.toUtf8().toBase64())));
    EXPECT_NE(ProtegerValor(sSecreto), p);   // a fresh nonce each time
    EXPECT_EQ(DesprotegerValor(p, TFormaAntigua::Base64), sSecreto);
    // Read only after values have been protected, so that the key file exists by then.
    const auto nPermisos = QFile::permissions(FicheroClaveSecretos());
    EXPECT_TRUE(nPermisos.testFlag(QFileDevice::ReadOwner));
    // In Qt's permission flags 0x0070 covers the group and 0x0007 everyone else, so the mask
    // leaves the owner's bits out of the comparison.
    EXPECT_EQ(int(nPermisos) & 0x0077, 0);   // nothing for the group or others
    // An empty text stays empty instead of becoming a protected nothing, so a stored field can
    // still be tested with isEmpty, as the emptied service is in the next test.
    EXPECT_TRUE(ProtegerValor(QString()).isEmpty());
    // Older forms: Base64 of Windows-1252 with CR LF breaks, or plain.
    EXPECT_EQ(DesprotegerValor(QStringLiteral("YfFv\r\n"), TFormaAntigua::Base64), U("año"));
    // The caller has to name the older form, because the text alone cannot tell: the letters of
    // "plano" are all Base64 letters too.
    EXPECT_EQ(DesprotegerValor(QStringLiteral("plano"), TFormaAntigua::Plano), QStringLiteral("plano"));
    EXPECT_TRUE(DesprotegerValor(QStringLiteral("no es base64!"), TFormaAntigua::Base64).isEmpty());
    // Damaged, or under another key: empty.
    QString dañado = p;
    // The replacement is sure to differ from what was there: an A becomes B, and anything else
    // becomes A. The third place from the end also keeps clear of Base64 padding, which is at most
    // two signs.
    dañado[dañado.size() - 3] = dañado[dañado.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_TRUE(DesprotegerValor(dañado, TFormaAntigua::Base64).isEmpty());
    // The prefix is right, but four Base64 letters hold three bytes at most, too few for a nonce
    // and an authentication tag.
    EXPECT_TRUE(DesprotegerValor(QStringLiteral("aesgcm:AAAA"), TFormaAntigua::Base64).isEmpty());
    // The new path takes effect at once, so the key belonging to p is no longer the one in use and
    // p cannot be opened.
    FicheroClaveSecretos() = carpeta.Ruta() + QStringLiteral("otro/clave");
    EXPECT_TRUE(DesprotegerValor(p, TFormaAntigua::Base64).isEmpty());
}

TEST_F(Conexiones, CargarConfigConexionYServiciosDeUnaPrueba)
{
    // Both texts hold the same kind of JSON, one protected and one in the older Base64 form, so a
    // single load has to read the two side by side. The first leaves out "apiprov" on purpose.
    const QString sTrad = ProtegerValor(QStringLiteral(R"({"api":"k1","clientid":"c1","instalid":"i1"})"));
    const QByteArray sAntiguo = QByteArray(R"({"api":"k2","apiprov":"p2","clientid":"c2","instalid":"i2"})").toBase64();
    const QByteArray doc = R"({"database":{"urlapi":"https://ia:1","trad":")" + sTrad.toLatin1() +
                           R"(","pld_prompt":")" + sAntiguo + R"(","pld_fic":"roto"},"conexiones":[{"nom":"a"}]})";
    Config(doc);
    TConexSulvane c;
    // Set beforehand to tell "left alone" from "emptied": a member missing from the stored JSON
    // must not erase what the structure already holds.
    c.tradapiprov = QStringLiteral("queda");
    CargarConfigConexion(c);
    EXPECT_EQ(c.urlia, QStringLiteral("https://ia:1"));
    EXPECT_EQ(c.tradapi, QStringLiteral("k1"));
    EXPECT_EQ(c.tradinstalid, QStringLiteral("i1"));
    EXPECT_EQ(c.tradapiprov, QStringLiteral("queda"));   // no apiprov member
    EXPECT_EQ(c.pld_prompt_api, QStringLiteral("k2"));
    EXPECT_EQ(c.pld_prompt_apiprov, QStringLiteral("p2"));
    // The text "roto" gives no usable JSON. That service stays empty, and the two good ones beside
    // it are still read.
    EXPECT_TRUE(c.pld_fic_api.isEmpty());
    // Without connections nothing is read.
    Config(R"({"database":{"trad":")" + sTrad.toLatin1() + R"("},"conexiones":[]})");
    // The same stored text that loaded before now gives nothing, so it is the connection list that
    // decides, not the service text.
    TConexSulvane vacio;
    CargarConfigConexion(vacio);
    EXPECT_TRUE(vacio.tradapi.isEmpty());

    // A user check's reply: "nil" empties a service and stores an empty text.
    Config(R"({"conexiones":[{"nom":"a"}]})");
    json::value r;
    ASSERT_TRUE(JsonDeTexto(QStringLiteral(R"({"trad_api":"T","trad_apiprov":"TP","trad_client_id":"TC",
        "trad_instalation_id":"TI","pld_prompt_api":"nil","pld_fic_api":"F","pld_fic_client":"FC"})"), r));
    // An old value is put in first, so that the check below proves "nil" empties the field instead
    // of skipping it.
    c.pld_prompt_api = QStringLiteral("viejo");
    // One call does two things: it fills the structure and writes the services to the settings
    // file. The reply's member names differ from the stored ones and among themselves:
    // "trad_client_id" and "pld_fic_client" both end up as a client id, stored as "clientid".
    EXPECT_TRUE(GuardarServiciosConexion(c, r));
    EXPECT_EQ(c.tradapi, QStringLiteral("T"));
    EXPECT_EQ(c.tradinstalid, QStringLiteral("TI"));
    EXPECT_TRUE(c.pld_prompt_api.isEmpty());
    EXPECT_EQ(c.pld_fic_clientid, QStringLiteral("FC"));
    const json::object d = Doc();
    const QString sGuardado = JLeeTexto(d.at("database").as_object(), "trad");
    EXPECT_TRUE(EsValorProtegido(sGuardado));
    EXPECT_FALSE(sGuardado.contains(QLatin1String("instalid")));   // no member in the clear
    // The whole text is compared, so the order of the members and the lack of spaces count as
    // well.
    EXPECT_EQ(DesprotegerValor(sGuardado, TFormaAntigua::Base64),
              QStringLiteral(R"({"api":"T","apiprov":"TP","clientid":"TC","instalid":"TI"})"));
    EXPECT_TRUE(JLeeTexto(d.at("database").as_object(), "pld_prompt").isEmpty());
    TConexSulvane leido;
    CargarConfigConexion(leido);
    EXPECT_EQ(leido.tradapiprov, QStringLiteral("TP"));

    // The first connection of a run (none at start-up): the check's services
    // get the AI address at once, from the settings or else the default.
    Config(R"({"database":{"urlapi":"http://ia:2"},"conexiones":[{"nom":"a"}]})");
    TConexSulvane primera;
    EXPECT_TRUE(GuardarServiciosConexion(primera, r));
    EXPECT_EQ(primera.urlia, QStringLiteral("http://ia:2"));
    Config(R"({"conexiones":[{"nom":"a"}]})");
    TConexSulvane sinClave;
    GuardarServiciosConexion(sinClave, r);
    EXPECT_FALSE(sinClave.urlia.isEmpty());
    TConexSulvane yaLeida;
    yaLeida.urlia = QStringLiteral("http://otra");
    GuardarServiciosConexion(yaLeida, r);
    EXPECT_EQ(yaLeida.urlia, QStringLiteral("http://otra"));
}

class ConfigConex : public Conexiones {
protected:
    // Three connections, in the file's order.
    void Tres()
    {
        // The entries cover three states of a stored password: protected, older Base64, and none,
        // with a plain proxy password. The names run b, c, a, so a sort shows, and so does a
        // mix-up between a row and its data.
        Config(R"({"conexiones":[
            {"nom":"b","url":"https://b","login":"lb","plogin":")" + ProtegerValor(QStringLiteral("pb")).toLatin1() + R"("},
            {"nom":"c","url":"https://c","login":"lc","plogin":"cGM="},
            {"nom":"a","url":"https://a","proxy_ip":"10.0.0.1","proxy_port":"8080","proxy_pass":"plano"}],
            "database":{"tiempoconex":"25"}})");
    }
    static QStringList Nombres(const json::object& d)
    {
        QStringList l;
        for (const json::value& e : d.at("conexiones").as_array()) l << JLeeTexto(e.as_object(), "nom");
        return l;
    }
};

TEST_F(ConfigConex, CargaMuestraYGuardaCadaConexionConSusDatos)
{
    Tres();
    TformConfigConex dlg;
    EXPECT_EQ(dlg.listHist->count(), 3);
    EXPECT_EQ(dlg.edautomatica->text(), QStringLiteral("25"));
    EXPECT_FALSE(dlg.grpDetalles->isEnabled());
    EXPECT_EQ(dlg.eplogin->echoMode(), QLineEdit::Password);
    // Row 2 is "a", the one entry with a proxy address, and that address is what ticks the box.
    dlg.listHist->setCurrentRow(2);
    EXPECT_TRUE(dlg.chProxy->isChecked());
    EXPECT_EQ(dlg.spassProxy, QStringLiteral("plano"));
    dlg.listHist->setCurrentRow(1);
    EXPECT_EQ(dlg.eplogin->text(), QStringLiteral("pc"));   // older Base64 form
    // Moving between rows fills the boxes from code. That must not count as an edit, or the dialog
    // would hold unsaved changes after a mere look.
    EXPECT_TRUE(dlg.fGuardado);
    // Deleting the second of three and saving keeps the others' own log-ins.
    dlg.listHist->setCurrentRow(1);
    mensajes.Responder(nResSi);
    dlg.btnBorrarClick();
    ASSERT_TRUE(dlg.btnGuardarClick());
    const json::object d = Doc();
    ASSERT_EQ(Nombres(d), QStringList({QStringLiteral("b"), QStringLiteral("a")}));
    // After the deletion "a" has moved from index 2 to 1. Its proxy password and the log-in of "b"
    // are read back to show that data moves with its own row.
    const json::array& a = d.at("conexiones").as_array();
    EXPECT_EQ(DesprotegerValor(JLeeTexto(a[0].as_object(), "plogin"), TFormaAntigua::Base64), QStringLiteral("pb"));
    const QString sProxy = JLeeTexto(a[1].as_object(), "proxy_pass");
    // The password was loaded in plain form, so saving also turns older forms into protected ones.
    EXPECT_TRUE(EsValorProtegido(sProxy));
    EXPECT_EQ(DesprotegerValor(sProxy, TFormaAntigua::Plano), QStringLiteral("plano"));
    // The entry was loaded with five members and goes out with eight: the ones it lacked are
    // written too.
    EXPECT_EQ(a[1].as_object().size(), 8u);
}

TEST_F(ConfigConex, OrdenadaNuevasEnSuSitioYCancelarNoEscribe)
{
    Tres();
    const QByteArray antes = carpeta.Leer(QStringLiteral("vorlith.json"));
    {
        // The inner block destroys the dialog before the file is compared, so a write made while
        // closing would show up as well.
        TformConfigConex dlg;
        mensajes.Responder(nResSi);
        dlg.btnSortClick();
        EXPECT_EQ(dlg.listHist->item(0)->text(), QStringLiteral("a"));
        dlg.listHist->setCurrentRow(0);
        EXPECT_EQ(dlg.eurl->text(), QStringLiteral("https://a"));
        // "&Nuevo" keeps the log-in boxes; the new one goes by name.
        dlg.listHist->setCurrentRow(1);
        dlg.btnNuevoClick();
        EXPECT_EQ(dlg.elogin->text(), QStringLiteral("lb"));
        EXPECT_EQ(dlg.eplogin->text(), QStringLiteral("pb"));
        EXPECT_TRUE(dlg.enombre->text().isEmpty());
        dlg.enombre->setText(QStringLiteral("bb"));
        dlg.eurl->setText(QStringLiteral("https://bb"));
        dlg.elogin->setText(QStringLiteral("lbb"));
        dlg.GuardarConexion();
        // Sorted, the rows are a, b, c. "bb" goes between b and c, at index 2, and regs must take
        // the new row at the same index, with the log-in in column 6.
        EXPECT_EQ(dlg.listHist->item(2)->text(), QStringLiteral("bb"));
        EXPECT_EQ(dlg.regs[2][6], QStringLiteral("lbb"));
        dlg.reject();
    }
    // Sorting and GuardarConexion change only the dialog's memory. The comparison is byte by byte,
    // so even a rewrite with equal content but other spacing would fail.
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), antes);
}

TEST_F(ConfigConex, PruebaDeConexion)
{
    TPlataformaFalsa p;
    p.Responde(QStringLiteral("conecta"), "\"conectado\"");
    p.Responde(QStringLiteral("comprobarWebService"), "\"4;2431\"");
    p.Responde(QStringLiteral("comprobarUsuario"), R"({"id_usuario":"1","trad_api":"K","pld_prompt_api":"P"})");
    Config(R"({"conexiones":[{"nom":"x"}]})");
    TformConfigConex dlg;
    dlg.listHist->setCurrentRow(0);
    // The URL gets https:// and loses one trailing slash; http:// stays.
    dlg.eurl->setText(p.Url() + u'/');
    // With no log-in the test ends after the address and the version, which is why two requests
    // are expected below.
    dlg.elogin->clear();
    EXPECT_TRUE(dlg.ProbarConexion());
    EXPECT_EQ(dlg.eurl->text(), p.Url());
    EXPECT_FALSE(dlg.fGuardado);
    const auto nSinUsuario = p.Peticiones().size();
    EXPECT_EQ(nSinUsuario, 2);   // conecta and its version, no user check
    dlg.eurl->setText(QStringLiteral("127.0.0.1:1"));
    EXPECT_THROW(dlg.ProbarConexion(), EErrorHttp);   // https://127.0.0.1:1: no route
    // The corrected address is put in the box before the request goes out, so it stays there even
    // though the call throws.
    EXPECT_EQ(dlg.eurl->text(), QStringLiteral("https://127.0.0.1:1"));

    // With a log-in: the MD5 form at build 2431, then the services stored.
    dlg.eurl->setText(p.Url());
    dlg.elogin->setText(QStringLiteral("u"));
    dlg.eplogin->setText(QStringLiteral("clave"));
    EXPECT_TRUE(dlg.ProbarConexion());
    EXPECT_TRUE(p.Peticiones().last().cuerpo.contains(MD5Hex(QStringLiteral("clave")).toLatin1()));
    EXPECT_EQ(gRemoto.ConexSulvane.tradapi, QStringLiteral("K"));
    EXPECT_TRUE(EsValorProtegido(JLeeTexto(Doc().at("database").as_object(), "trad")));
    // The test writes no connection list.
    EXPECT_TRUE(JLeeTexto(Doc().at("conexiones").as_array()[0].as_object(), "url").isEmpty());

    p.Responde(QStringLiteral("comprobarUsuario"), "-1");
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg.ProbarConexion());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("Login o password incorrectos"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Prueba de conexión"));

    // Proxy checks, in order; a port not given keeps the earlier one, the
    // earlier credentials never stay.
    gRemoto.Proxy = TProxyHttp{QStringLiteral("viejo"), 1, QStringLiteral("u"), QStringLiteral("p")};
    dlg.chProxy->setChecked(true);
    dlg.sdirIPProxy.clear();
    // Cleared once here and not between the next three refusals, so their messages sit at indexes
    // 0, 1 and 2.
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg.ProbarConexion());
    EXPECT_EQ(mensajes.mensajes.value(0).sTexto, QStringLiteral("Introduzca una ip para la configuración del proxy"));
    dlg.sdirIPProxy = QStringLiteral("127.0.0.1");
    dlg.spuertoProxy = QStringLiteral("x");
    EXPECT_FALSE(dlg.ProbarConexion());
    EXPECT_EQ(mensajes.mensajes.value(1).sTexto, QStringLiteral("Introduza un puerto correcto para la configuración del proxy"));
    dlg.spuertoProxy.clear();
    // The proxy is set before the connection is asked about. A false answer therefore stops the
    // test before a request is made and still leaves gRemoto.Proxy filled in for the checks below,
    // with port 1 kept from the earlier proxy.
    gRemoto.HayConexion = [] { return false; };
    EXPECT_FALSE(dlg.ProbarConexion());
    EXPECT_EQ(mensajes.mensajes.value(2).sTexto, QStringLiteral("El equipo no dispone de conexión a internet"));
    EXPECT_EQ(gRemoto.Proxy.sDireccion, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(gRemoto.Proxy.nPuerto, 1);
    EXPECT_TRUE(gRemoto.Proxy.sUsuario.isEmpty());
    EXPECT_TRUE(gRemoto.Proxy.sPassword.isEmpty());
    dlg.spuertoProxy = QStringLiteral("8080");
    // The connection still answers false, so the result is not looked at; only the proxy left
    // behind matters.
    dlg.ProbarConexion();
    EXPECT_EQ(gRemoto.Proxy.nPuerto, 8080);
    dlg.chProxy->setChecked(false);
    dlg.ProbarConexion();
    EXPECT_TRUE(gRemoto.Proxy.sDireccion.isEmpty());
    EXPECT_EQ(gRemoto.Proxy.nPuerto, -1);
}

TEST_F(ConfigConex, GuardarEnUnFicheroDanadoNoCierraNiPierde)
{
    Tres();
    TformConfigConex dlg;
    // The file is broken after the dialog has loaded it. Saving has to refuse instead of replacing
    // a document it cannot read, and the three rows stay in the dialog for another try.
    Config("{ roto");
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg.btnGuardarClick());
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), "{ roto");
    EXPECT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(dlg.listHist->count(), 3);
}

TEST_F(ConfigConex, ProxyDialogoYSalidas)
{
    Tres();
    TformConfigConex dlg;
    dlg.listHist->setCurrentRow(2);
    // Stands in for the modal loop: the function changes a box and accepts, as a user would. The
    // cast holds only because btnopcProxyClick opens this one type of dialog.
    EstablecerEjecutorModal([](QDialog& d) {
        auto& p = static_cast<TFormConfigProxy&>(d);
        EXPECT_EQ(p.epuerto->text(), QStringLiteral("8080"));
        EXPECT_EQ(p.epass->echoMode(), QLineEdit::Password);
        p.eusu->setText(QStringLiteral("nuevo"));
        return int(QDialog::Accepted);
    });
    dlg.btnopcProxyClick();
    EXPECT_EQ(dlg.susuProxy, QStringLiteral("nuevo"));
    EXPECT_FALSE(dlg.fGuardado);
    // The function above treats its dialog as a proxy dialog, so it is removed before other
    // dialogs are exercised.
    ReiniciarAbridores();
    TFormConfigProxy proxy;
    TFormActivLogs logs;
    for (QDialog* d : {static_cast<QDialog*>(&dlg), static_cast<QDialog*>(&proxy), static_cast<QDialog*>(&logs)}) {
        // Shown first so that the layout has given the controls their real sizes when the texts
        // are measured.
        d->show();
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            d->grab().save(sDir + u'/' + d->objectName() + QStringLiteral(".png"));
        EXPECT_TRUE(TextosQueNoCaben(d).isEmpty()) << TextosQueNoCaben(d).join(u'\n').toStdString();
        EXPECT_TRUE(SalidasQueFallan(d).isEmpty()) << d->objectName().toStdString();
    }
}

TEST_F(Conexiones, InterruptoresDeLogs)
{
    // Each row gives a document, the two list positions it must show and the texts that must be
    // saved. The number 2 counts as on and is saved as "1"; an empty text or a missing section
    // counts as off.
    struct {
        const char* sDoc;
        int nLogs, nDepur;
        const char *sLogs, *sDepur;
    } casos[] = {
        {R"({"depurar":{"activalogs":2,"activado":"0"}})", 1, 0, "1", "0"},
        {R"({"otro":1})", 0, 0, "0", "0"},
        {R"({"depurar":{"activalogs":"","activado":"1"}})", 0, 1, "0", "1"},
    };
    for (const auto& c : casos) {
        Config(c.sDoc);
        TFormActivLogs dlg;
        EXPECT_EQ(dlg.cblogs->currentIndex(), c.nLogs) << c.sDoc;
        EXPECT_EQ(dlg.cbdepur->currentIndex(), c.nDepur) << c.sDoc;
        // Accepting without a change still normalises the section: it is created for {"otro":1},
        // and both members come out as texts even when one was read as a number.
        EXPECT_TRUE(dlg.btnAceptarClick());
        const json::object d = Doc();
        const json::object& dep = d.at("depurar").as_object();
        EXPECT_EQ(JLeeTexto(dep, "activalogs"), QLatin1String(c.sLogs)) << c.sDoc;
        EXPECT_EQ(JLeeTexto(dep, "activado"), QLatin1String(c.sDepur)) << c.sDoc;
        EXPECT_EQ(dep.at("activado").kind(), json::kind::string);
    }
    Config("{ roto");
    // The dialog can be built over an unreadable file; it is accepting that fails, with the file
    // left as it was.
    TFormActivLogs dlg;
    EXPECT_FALSE(dlg.btnAceptarClick());
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), "{ roto");
}

}   // namespace
