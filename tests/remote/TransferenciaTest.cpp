// Log-in, download and upload against the fake platform on loopback: the
// level and rights table, the kept log-in, the packages, the media scan, the
// dialogs' three downloads and three uploads.
#include "AjusteTextos.h"
#include "PlataformaFalsa.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"
#include "platform/ArchivoZip.h"
#include "platform/ClienteHttp.h"
#include "platform/Secretos.h"
#include "platform/TAdvStringGrid.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRDescargar.h"
#include "remote/FRLogin.h"
#include "remote/FRSelFicDescarga.h"
#include "remote/FRSubirFic.h"
#include "remote/TransferenciaEstudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

QByteArray Q(const char* s) { return QByteArray(s); }

// The entries of a zip file with their contents.
QMap<QString, QByteArray> LeerZip(const QString& sZip)
{
    // A package that cannot be opened gives an empty map, so a test comparing names fails with a
    // clear difference instead of crashing. If a name is repeated, the later entry replaces the
    // earlier one.
    QMap<QString, QByteArray> m;
    int nErr = 0;
    zip_t* z = zip_open(QFile::encodeName(sZip).constData(), ZIP_RDONLY, &nErr);
    if (!z) return m;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The size in st is the unpacked one, so a single read fills the buffer.
        QByteArray b(qsizetype(st.size), 0);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, b.data(), st.size);
        zip_fclose(f);
        m[QString::fromUtf8(st.name)] = b;
    }
    // Closes the archive without writing, which is all that reading needs.
    zip_discard(z);
    return m;
}

// The platform, the folder and the message record belong to the fixture, while the code under test
// reaches them through globals. Tests change a reply, press a button through its handler, then
// look at the requests, the files and the messages.
class Transferencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global states are reset first, because the lines below fill some of their fields and
        // a later reset would lose them.
        ReiniciarEstadoRemoto();
        ReiniciarEnlacesApp();
        carpeta.Escribir(QStringLiteral("vorlith.json"), "{}");
        gRemoto.HayConexion = [] { return true; };
        sClaveAnterior = FicheroClaveSecretos();
        FicheroClaveSecretos() = carpeta.Ruta() + QStringLiteral("usuario/clave");
        // With the system keychain off, the key lives in the file named on the line before, inside
        // the temporary folder.
        LlaveroSistemaSecretos() = false;
        gComun.sCarpetaEstudios = carpeta.Ruta() + QStringLiteral("estudios");
        QDir().mkpath(gComun.sCarpetaEstudios);
        p.Responde(QStringLiteral("conecta"), "\"conectado\"");
        p.Responde(QStringLiteral("comprobarWebService"), "\"4.1;2500\"");
        // Level 7 is the default because it can download and upload without a rights reply. Tests
        // for level 6 add comprobarConfUsu themselves.
        p.Responde(QStringLiteral("comprobarUsuario"), R"({"id_nivel":7,"id_usuario":"11"})");
        p.Responde(QStringLiteral("obtenerEstudiosUsuario"), Estudios());
        p.Responde(QStringLiteral("insertarAccionSis"), "\"1\"");
        p.Responde(QStringLiteral("eliminarFichero"), "\"1\"");
        // Records the path instead of opening the study, so a test can tell that opening was asked
        // for, and how often. The function holds the fixture's address, so TearDown has to remove
        // it.
        gEnlacesApp.AbrirArchivoDescargado = [this](const QString& s) {
            slAbiertos << s;
            return true;
        };
        // fGuardaBien is read when the save is asked for, not here, so a test can set it to false
        // later.
        gEnlacesApp.GuardarEstudio = [this] { return fGuardaBien; };
        Conexiones({{"Central", p.Url()}});
        // Set by hand for tests that call the log-in directly, without the connection check that
        // asks the server for its version.
        gRemoto.sBuildServidor = QStringLiteral("2500");
    }
    void TearDown() override
    {
        // The hooks installed by SetUp, Ventana and the tests point into the fixture. They are
        // reset here, while it still exists.
        ReiniciarAbridores();
        ReiniciarEstadoRemoto();
        ReiniciarEnlacesApp();
        FicheroClaveSecretos() = sClaveAnterior;
    }
    // E1 has id 5 and version 4 on the server, one below the version 5 that the upload tests give
    // the open study. OTRO is there as a study whose code does not match.
    static QByteArray Estudios()
    {
        return R"([{"id_estudio":"5","cod_estudio":"E1","nom_estudio":"Uno","version":"4"},)"
               R"({"id_estudio":"6","cod_estudio":"OTRO","nom_estudio":"Otro","version":"1"}])";
    }
    // Puts the same list in two places: the member that dialogs receive through CargarConex, and
    // the settings file where a remembered log-in is written. An empty port also leaves the proxy
    // address empty, which means no proxy.
    void Conexiones(const QList<QPair<QString, QString>>& l, const QString& sProxyPuerto = QString())
    {
        json::array a;
        for (const auto& [n, u] : l)
            a.push_back(json::object{{"nom", AJson(n)}, {"url", AJson(u)}, {"proxy_ip", sProxyPuerto.isEmpty() ? "" : "127.0.0.1"},
                                     {"proxy_port", AJson(sProxyPuerto)}});
        conexiones = a;
        ModificarConfig([&](json::object& doc) { doc["conexiones"] = a; });
    }
    // The login window answered by the test: the boxes, Recuérdame, OK.
    void Ventana(const QString& sLogin, const QString& sPass, bool fRecuerda = false)
    {
        // Takes the place of the modal loop for two dialogs and rejects others. The log-in and
        // password are copied into the function, but slElegir is read through the fixture, so
        // tests can change the chosen files after this call.
        EstablecerEjecutorModal([this, sLogin, sPass, fRecuerda](QDialog& d) {
            if (auto* l = qobject_cast<TFormLogin*>(&d)) {
                ++nVentanas;
                // Noted before the box is overwritten; otherwise it would show the test's own text
                // and not what the dialog offered.
                sLoginMostrado = l->elogin->text();
                l->elogin->setText(sLogin);
                l->epassword->setText(sPass);
                l->chRecuerdame->setChecked(fRecuerda);
                l->btnAceptarClick();
                // The button runs the real log-in against the fake platform, so the result is
                // Accepted only if that log-in let the window close.
                return l->result();
            }
            if (auto* s = qobject_cast<TFormSelFicDescarga*>(&d)) {
                // Row 0 is the heading. Column 0 holds the tick and column 1 the file name, and
                // unlisted files are unticked explicitly.
                for (int r = 1; r < s->gridarch->RowCount(); ++r)
                    s->gridarch->SetCasilla(0, r, slElegir.contains(s->gridarch->Cells(1, r)));
                return s->btnAceptarClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
    }
    QList<TPlataformaFalsa::TPeticion> De(const char* sMetodo) const
    {
        QList<TPlataformaFalsa::TPeticion> l;
        // Matches the end of the path with its slash, so a method whose name merely ends the same
        // way is not counted. The order of arrival is kept, so last() is the latest request.
        for (const auto& r : p.Peticiones())
            if (r.ruta.endsWith(QByteArray(QByteArray("/") + QByteArray(sMetodo)))) l << r;
        return l;
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    void Elegir(TFormTransferencia& d, int nFila)
    {
        // The list has to be loaded before a row can be chosen. Row 0 is the "-- Seleccione una
        // conexion --" line, so the first connection is 1. Changing the index runs the dialog's
        // own handler, and with it the log-in.
        d.CargarConex(conexiones);
        d.cbConex->setCurrentIndex(nFila);
    }
    void ElegirEstudio(TFormTransferencia& d, const QString& sCodigo)
    {
        // Looks the study up by its code instead of a fixed row, so tests do not depend on the
        // order of the grid. An unknown code leaves the selection as it was.
        for (int r = 1; r < d.gridest->RowCount(); ++r)
            if (d.gridest->Cells(1, r) == sCodigo) d.gridest->selectRow(r);
    }

    TCarpetaProgramaTemporal carpeta;
    TRegistroMensajes mensajes{nResSi};
    TPlataformaFalsa p;
    json::value conexiones;
    QString sClaveAnterior, sLoginMostrado;
    QStringList slAbiertos, slElegir;
    int nVentanas = 0;
    bool fGuardaBien = true;
};

TEST_F(Transferencia, TablaDeNivelesYPermisos)
{
    // The message is null exactly in the rows where the log-in must succeed. The two rights are
    // compared only in those rows, so in a refused row their values carry no check.
    struct TCaso {
        const char* sCaso;
        const char* sLogin;      // reply of comprobarUsuario
        const char* sConf;       // reply of comprobarConfUsu
        const char* sEstudios;   // reply of obtenerEstudiosUsuario
        bool fSubida;
        bool fOk;
        const char* sMensaje;
        bool fInserta, fActualiza;
    };
    const char* const sNoNivel = "El nivel del usuario no puede realizar esta acción";
    const char* const sPermisos = "El usuario no tiene bastantes permisos para realizar esta acción";
    const char* const sNinguno = "El usuario introducido no está autorizado en ningun estudio";
    const char* const sDisenador = "El usuario de nivel diseñador sólo puede descargar ficheros";
    const char* const e = "[{\"cod_estudio\":\"E1\"}]";
    // The level decides first: none, 1, or 5 when uploading is refused, and 2 may only download.
    // Level 6 then depends on its rights, where "estudios":0 overrules a granted download or
    // insert. The reply "-1" means no studies: that stops a download, but not an upload by someone
    // who may insert, since a new study needs no existing one.
    const TCaso casos[] = {
        {"wrong password", "-1", "", e, false, false, "Login o password incorrectos", false, false},
        {"no level", R"({"id_usuario":"1"})", "", e, false, false, sNoNivel, false, false},
        {"level 1", R"({"id_nivel":1})", "", e, false, false, sNoNivel, false, false},
        {"level 5 up", R"({"id_nivel":"5"})", "", e, true, false, sNoNivel, false, false},
        {"designer down", R"({"id_nivel":2,"id_usuario":"3"})", "", e, false, true, nullptr, true, true},
        {"designer up", R"({"id_nivel":2})", "", e, true, false, sDisenador, false, false},
        {"6 estudios 0 down", R"({"id_nivel":6,"id_usuario":"3"})", R"({"estudios":0,"estdescargar":1})", e, false,
         false, sPermisos, false, false},
        {"6 estudios 0 up", R"({"id_nivel":6,"id_usuario":"3"})", R"({"estudios":0,"estinsertar":1})", e, true, false,
         sPermisos, false, false},
        {"6 down", R"({"id_nivel":6,"id_usuario":"3"})", R"({"estudios":1,"estdescargar":1})", e, false, true, nullptr,
         false, false},
        {"6 down refused", R"({"id_nivel":6,"id_usuario":"3"})", R"({"estudios":1,"estdescargar":0})", e, false, false,
         sPermisos, false, false},
        {"6 insert only, no studies", R"({"id_nivel":6,"id_usuario":"3"})",
         R"({"estudios":1,"estinsertar":1,"estactualizar":0})", "-1", true, true, nullptr, true, false},
        {"6 update only, no studies", R"({"id_nivel":6,"id_usuario":"3"})",
         R"({"estudios":1,"estinsertar":0,"estactualizar":1})", "-1", true, false, sNinguno, false, true},
        {"7 down, no studies", R"({"id_nivel":7,"id_usuario":"3"})", "", "-1", false, false, sNinguno, true, true},
        {"7 up, no studies", R"({"id_nivel":7,"id_usuario":"3"})", "", "-1", true, true, nullptr, true, true},
    };
    for (const TCaso& c : casos) {
        // All three replies are set for each row, because a reply stays in force until replaced
        // and one from the previous row would otherwise answer.
        p.Responde(QStringLiteral("comprobarUsuario"), c.sLogin);
        p.Responde(QStringLiteral("comprobarConfUsu"), c.sConf);
        p.Responde(QStringLiteral("obtenerEstudiosUsuario"), c.sEstudios);
        mensajes.mensajes.clear();
        // Made anew for each row, so rights granted in one row cannot leak into the next.
        TDatosLogin d;
        d.sUrl = p.Url();
        d.fSubida = c.fSubida;
        d.fDescarga = !c.fSubida;
        d.fCompruebaEstudios = true;
        EXPECT_EQ(ComprobarLogin(d, QStringLiteral("u"), QStringLiteral("p")), c.fOk) << c.sCaso;
        if (c.sMensaje) {
            ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sCaso;
            EXPECT_EQ(mensajes.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje)) << c.sCaso;
            EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Login")) << c.sCaso;
        } else {
            EXPECT_TRUE(mensajes.mensajes.isEmpty()) << c.sCaso;
            EXPECT_EQ(d.fInserta, c.fInserta) << c.sCaso;
            EXPECT_EQ(d.fActualiza, c.fActualiza) << c.sCaso;
        }
        if (c.fOk && QByteArray(c.sEstudios) == "-1") {
            // The "-1" must not be kept as if it were a study list: the log-in passes, but with a
            // null reply.
            EXPECT_TRUE(gRemoto.RespuestaWS.is_null()) << c.sCaso;
        }
    }
}

// The rights reply here carries no user id. The id from the log-in reply, 42, has to survive it
// and be the one sent with both later requests.
TEST_F(Transferencia, Nivel6SinIdEnPermisosListaLosEstudiosDelUsuarioDelLogin)
{
    p.Responde(QStringLiteral("comprobarUsuario"), R"({"id_nivel":6,"id_usuario":"42"})");
    p.Responde(QStringLiteral("comprobarConfUsu"), R"({"estudios":1,"estdescargar":1})");
    TDatosLogin d;
    d.sUrl = p.Url();
    d.fDescarga = d.fCompruebaEstudios = true;
    ASSERT_TRUE(ComprobarLogin(d, QStringLiteral("u"), QStringLiteral("p")));
    EXPECT_EQ(d.sIdUsu, QStringLiteral("42"));
    EXPECT_EQ(De("comprobarConfUsu").last().cuerpo, Q("[\"42\"]"));
    EXPECT_EQ(De("obtenerEstudiosUsuario").last().cuerpo, Q("[\"42\"]"));
}

TEST_F(Transferencia, RecuerdameGuardaLaClaveTecleadaProtegidaEnCadaEntradaDeLaUrl)
{
    // A and C share an address and B has another. The log-in is remembered by address, so A and C
    // must both receive it and B must stay empty.
    Conexiones({{"A", p.Url()}, {"B", QStringLiteral("http://127.0.0.1:1")}, {"C", p.Url()}});
    gRemoto.sBuildServidor = QStringLiteral("2431");   // an old server: the MD5 form goes out
    TFormLogin l;
    l.sUrl = p.Url();
    l.fDescarga = true;
    l.elogin->setText(QStringLiteral("ana"));
    l.epassword->setText(QStringLiteral("secreta"));
    l.chRecuerdame->setChecked(true);
    ASSERT_TRUE(l.Login());
    // Compared as exact bytes: four parameters, the last two empty, with a space after each comma.
    EXPECT_EQ(De("comprobarUsuario").last().cuerpo,
              "[\"ana\", \"" + MD5Hex(QStringLiteral("secreta")).toLatin1() + "\", \"\", \"\"]");
    // Searches the whole file, not only the password members, for the typed text.
    const QByteArray texto = carpeta.Leer(QStringLiteral("vorlith.json"));
    EXPECT_FALSE(texto.contains("secreta"));
    const json::array a = LeerDocumentoConfig().at("conexiones").as_array();
    for (int i : {0, 2}) {
        EXPECT_EQ(JLeeTexto(a[i].as_object(), "login"), QStringLiteral("ana"));
        const QString s = JLeeTexto(a[i].as_object(), "plogin");
        EXPECT_TRUE(EsValorProtegido(s));
        // What is kept is the typed password, although its MD5 form was sent. Storing the digest
        // would also pass the search for clear text, but it would fail here.
        EXPECT_EQ(DesprotegerValor(s, TFormaAntigua::Base64), QStringLiteral("secreta"));
    }
    EXPECT_TRUE(JLeeTexto(a[1].as_object(), "login").isEmpty());
    // Unchecked: what was remembered stays.
    l.elogin->setText(QStringLiteral("otro"));
    l.chRecuerdame->setChecked(false);
    // This log-in succeeds as "otro", yet the file still says "ana": an unticked box neither
    // replaces nor deletes what is stored.
    ASSERT_TRUE(l.Login());
    EXPECT_EQ(JLeeTexto(LeerDocumentoConfig().at("conexiones").as_array()[0].as_object(), "login"), QStringLiteral("ana"));
}

TEST_F(Transferencia, LoginMantenidoConReloj)
{
    // Both entries reach the same server and their addresses differ only by a final slash. Sorted
    // by name, Central is row 1 and Copia row 2.
    Conexiones({{"Central", p.Url()}, {"Copia", p.Url() + QStringLiteral("/")}});
    Ventana(QStringLiteral("ana"), QStringLiteral("x"));
    QList<bool> arranques, paradas;
    // Replaces the real timer with a note of each start and stop, so no time passes during the
    // test. Expiry is played below by calling OlvidarLogin directly.
    gRemoto.ArrancarTimerConex = [&](bool f) { arranques << f; };
    gRemoto.PararTimerConex = [&](bool f) { paradas << f; };
    {
        TFormDescargar d;
        Elegir(d, 1);
        EXPECT_EQ(nVentanas, 1);
        // The dialog itself is never shown, so isVisible would be false for its grid. isHidden
        // tells whether the grid was hidden on its own account.
        EXPECT_TRUE(d.gridest->isVisible() || !d.gridest->isHidden());
        EXPECT_EQ(d.gridest->Cells(1, 1), QStringLiteral("E1"));
        EXPECT_TRUE(d.btngim->isEnabled());
        EXPECT_TRUE(d.cbConex->isEnabled());
        d.reject();
    }
    EXPECT_EQ(arranques, QList<bool>{false});
    // Cancelling the dialog ends the download but not the log-in, which stays for the next dialog.
    EXPECT_TRUE(gRemoto.LoginDescarga.fRecordado);
    {
        // Within the time: the same connection without the window.
        TFormDescargar d;
        d.CargarConex(conexiones);
        // Called directly, since the dialog is not shown. It picks the kept connection and logs in
        // silently: the row changes to 1 while the window count stays at 1.
        d.FormShow();
        EXPECT_EQ(nVentanas, 1);
        EXPECT_EQ(d.cbConex->currentIndex(), 1);
        EXPECT_TRUE(d.btngim->isEnabled());
        EXPECT_FALSE(paradas.isEmpty());
        // Another connection asks again.
        d.cbConex->setCurrentIndex(2);
        // Row 2 counts as another connection even though it leads to the same server, so the kept
        // log-in does not cover it.
        EXPECT_EQ(nVentanas, 2);
        d.reject();
    }
    // The timer fired: the window again, with the remembered login.
    OlvidarLogin(gRemoto.LoginDescarga);
    ModificarConfig([&](json::object& doc) {
        doc["conexiones"].as_array()[0].as_object()["login"] = "recordado";
    });
    // CargarConex is given the fixture's member and not the file, so the edited document has to be
    // read back first.
    conexiones = LeerDocumentoConfig().at("conexiones");
    {
        TFormDescargar d;
        d.CargarConex(conexiones);
        d.FormShow();
        // With nothing kept, opening the dialog asks for nothing. Only choosing a connection
        // brings up the window, now filled with the stored log-in.
        EXPECT_EQ(nVentanas, 2);
        d.cbConex->setCurrentIndex(1);
        EXPECT_EQ(nVentanas, 3);
        EXPECT_EQ(sLoginMostrado, QStringLiteral("recordado"));
    }
    // A silent log-in that fails ends the kept log-in and shows the window.
    p.Responde(QStringLiteral("comprobarUsuario"), "-1");
    // From here the window is only counted and refused. The log-in kept by the third window is
    // still valid here, so FormShow tries it silently, gets "-1", forgets it and then opens the
    // window once, making four.
    EstablecerEjecutorModal([&](QDialog&) {
        ++nVentanas;
        return int(QDialog::Rejected);
    });
    TFormDescargar d;
    d.CargarConex(conexiones);
    d.FormShow();
    EXPECT_FALSE(gRemoto.LoginDescarga.fRecordado);
    EXPECT_EQ(nVentanas, 4);
    // After the refusal another connection can be chosen, but nothing can be downloaded.
    EXPECT_TRUE(d.cbConex->isEnabled());
    EXPECT_FALSE(d.btngim->isEnabled());
}

TEST_F(Transferencia, ConexionesOrdenadasProxyYErrores)
{
    // The two "Alfa" entries differ only in their address. A lookup by name alone would find the
    // first one for both rows.
    Conexiones({{"Zeta", p.Url()}, {"Alfa", QStringLiteral("http://127.0.0.1:1")}, {"Alfa", p.Url()}});
    TFormDescargar d;
    d.CargarConex(conexiones);
    ASSERT_EQ(d.cbConex->count(), 4);
    EXPECT_EQ(d.cbConex->itemText(0), QStringLiteral("-- Seleccione una conexion --"));
    EXPECT_EQ(d.cbConex->itemText(1), QStringLiteral("Alfa - http://127.0.0.1:1"));
    // The second "Alfa" reaches its own URL.
    d.cbConex->blockSignals(true);
    d.cbConex->setCurrentIndex(2);
    EXPECT_EQ(d.regs[d.DameIndex()][nConUrl], p.Url());
    d.cbConex->blockSignals(false);
    // Sorted as the system's lists sort, without regard to letter case.
    Conexiones({{"zeta", p.Url()}, {"Beta", p.Url()}, {"alfa", p.Url()}});
    TFormDescargar o;
    o.CargarConex(conexiones);
    ASSERT_EQ(o.cbConex->count(), 4);
    EXPECT_EQ(o.cbConex->itemText(1), QStringLiteral("alfa - ") + p.Url());
    EXPECT_EQ(o.cbConex->itemText(2), QStringLiteral("Beta - ") + p.Url());
    EXPECT_EQ(o.cbConex->itemText(3), QStringLiteral("zeta - ") + p.Url());

    // A proxy port not given keeps the earlier one, user and password are the
    // connection's own; no proxy clears all; a port that is no number says so
    // and frees the list.
    gRemoto.Proxy = TProxyHttp{QStringLiteral("viejo"), 3128, QStringLiteral("u"), QStringLiteral("p")};
    // The braces leave the remaining columns empty, so only the proxy address is given: port 3128
    // stays from before, while the old user and password are dropped.
    TFilaConex c{};
    c[nConProxyIp] = QStringLiteral("10.0.0.1");
    AjustarConexionElegida(c);
    EXPECT_EQ(gRemoto.Proxy.sDireccion, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(gRemoto.Proxy.nPuerto, 3128);
    EXPECT_TRUE(gRemoto.Proxy.sUsuario.isEmpty());
    EXPECT_TRUE(gRemoto.Proxy.sPassword.isEmpty());
    c[nConProxyPort] = QStringLiteral("8080");
    AjustarConexionElegida(c);
    EXPECT_EQ(gRemoto.Proxy.nPuerto, 8080);
    AjustarConexionElegida(TFilaConex{});
    EXPECT_TRUE(gRemoto.Proxy.sDireccion.isEmpty());
    // The port -1 goes with an empty address and stands for no proxy.
    EXPECT_EQ(gRemoto.Proxy.nPuerto, -1);
    Conexiones({{"Central", p.Url()}}, QStringLiteral("80a"));
    Ventana(QStringLiteral("ana"), QStringLiteral("x"));
    TFormDescargar e;
    Elegir(e, 1);
    // The port "80a" is refused before the log-in window opens. The list must be enabled again, or
    // no other connection could be picked.
    EXPECT_EQ(nVentanas, 0);
    EXPECT_TRUE(e.cbConex->isEnabled());
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(QLatin1String("80a")));
    // No answer from the address: the connection warning.
    mensajes.mensajes.clear();
    p.Responde(QStringLiteral("conecta"), "\"no\"");
    Conexiones({{"Central", p.Url()}});
    TFormDescargar f;
    Elegir(f, 1);
    // A single message shows that the attempt ended at the warning and was not followed by a
    // second error.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Prueba de conexión"));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("No se puede conectar con la dirección\r") + p.Url()));
    EXPECT_TRUE(f.cbConex->isEnabled());
}

TEST_F(Transferencia, DameTamanoConLosDosSeparadores)
{
    // A size moves to the next unit only when it goes past 1024: 1024 stays "1024 bytes", while
    // 1536 / 1024 gives "1,5 KB". Two decimals are kept at most and zeros at the end are dropped:
    // 12345678 bytes over 5 GB add about 0.011, which gives "5,01 GB", and 3 GB shows no decimals.
    struct {
        qint64 n;
        const char* sComa;
    } casos[] = {{0, "0 bytes"},
                 {1024, "1024 bytes"},
                 {1536, "1,5 KB"},
                 {qint64(1) << 20, "1024 KB"},
                 {(qint64(1) << 20) + (qint64(1) << 19), "1,5 MB"},
                 {qint64(1) << 30, "1024 MB"},
                 {qint64(3) << 30, "3 GB"},
                 {(qint64(5) << 30) + 12345678, "5,01 GB"}};
    for (QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        TFormatoTemporal f(sep);
        for (const auto& c : casos) {
            QString s = QString::fromLatin1(c.sComa);
            // The table is written with commas. Changing them to the separator in force lets one
            // table serve both passes.
            s.replace(u',', sep);
            EXPECT_EQ(DameTamano(c.n), s) << c.n;
        }
    }
}

TEST_F(Transferencia, ReferenciasYFicherosDelDirectorioCompleto)
{
    const QByteArray sLinea = QByteArrayLiteral(
        "{\"T\":\"<IMG SRC='ESTUDIOS/E1/FOTO.PNG'>\";\"S\":\"SONIDO(AUDIO/MUSICA.MP3)\";\"V\":\"VIDEO(PELI.MP4)\";"
        "\"I\":\"IMAGEN(LOGO.PNG)#\";\"O\":\"GRITO.OGG\";\"W\":\"VIDEO(CLIP.WEBM)\"}");
    // Names come out without their folders and grouped by kind, images, then sounds, then videos,
    // not in the order of the text. Each video also brings its twin in the other format, so
    // PELI.MP4 adds PELI.WEBM and CLIP.WEBM adds CLIP.MP4.
    const QStringList sl = ReferenciasMedios(sLinea);
    EXPECT_EQ(sl, (QStringList{"FOTO.PNG", "LOGO.PNG", "MUSICA.MP3", "GRITO.OGG", "PELI.MP4", "PELI.WEBM", "CLIP.WEBM",
                               "CLIP.MP4"}));

    const QString sDir = carpeta.Ruta() + QStringLiteral("e1");
    QDir().mkpath(sDir + QStringLiteral("/sub"));
    // The files are in small letters and most references in capitals, so the match must ignore
    // case. The style sheet and proofs.json are taken without being named; otra.png, notas.txt and
    // the sheet in the subfolder are left out.
    for (const char* s : {"E1.KRM", "foto.png", "musica.mp3", "peli.mp4", "peli.webm", "proofs.json", "TABLAS.JSON",
                          "estilo.css", "otra.png", "notas.txt", "sub/dentro.css"})
        carpeta.Escribir(QStringLiteral("e1/") + QLatin1String(s), "x");
    QStringList nombres = sl;
    // The media scan does not give these two names, so they are added to the list by hand.
    nombres << QStringLiteral("E1.KRM") << QStringLiteral("TABLAS.JSON");
    QStringList elegidos;
    for (const QString& s : FicherosDirectorioCompleto(sDir, nombres)) elegidos << QFileInfo(s).fileName();
    // Sorted so that the order in which the folder is read does not matter. Capitals come first in
    // this sort.
    elegidos.sort();
    EXPECT_EQ(elegidos, (QStringList{"E1.KRM", "TABLAS.JSON", "estilo.css", "foto.png", "musica.mp3", "peli.mp4",
                                     "peli.webm", "proofs.json"}));
}

TEST_F(Transferencia, PaqueteHostilSeRechazaEnteroYUnoSanoSeColocaEnLaCarpetaDelCodigo)
{
    const QString sTemp = CarpetaTemp();
    carpeta.Escribir(QStringLiteral("a.krm"), "krm");
    const QString sFic = carpeta.Archivo(QStringLiteral("a.krm"));
    // Each name would land outside the study's own folder: by going up, by another folder, by an
    // absolute path, or by having no folder at all. "E1/sub/../../x" begins inside E1 but resolves
    // to x beside it.
    for (const char* sNombre : {"E1/../../fuera.txt", "OTRO/E1.KRM", "/abs/E1.KRM", "suelto.KRM", "E1/sub/../../x"}) {
        const QString sZip = sTemp + QStringLiteral("/h.zip");
        // The good study file comes first in the package. Its absence afterwards shows that all
        // names are checked before the first file is written.
        ASSERT_TRUE(EscribirZip(sZip, {{QStringLiteral("E1/E1.KRM"), sFic}, {QLatin1String(sNombre), sFic}})) << sNombre;
        QString sRazon;
        EXPECT_FALSE(DescomprimirPaqueteEstudio(sZip, gComun.sCarpetaEstudios, QStringLiteral("E1"), sRazon)) << sNombre;
        EXPECT_FALSE(sRazon.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(gComun.sCarpetaEstudios + QStringLiteral("/E1/E1.KRM"))) << sNombre;
    }
    const QString sZip = sTemp + QStringLiteral("/b.zip");
    // The folder in the package is "e1" and the code is "E1". The files must go to the folder
    // written as the code, which matters where the file system tells capitals apart.
    ASSERT_TRUE(EscribirZip(sZip, {{QStringLiteral("e1/E1.KRM"), sFic}, {QStringLiteral("e1/img/f.png"), sFic}}));
    QString sRazon;
    ASSERT_TRUE(DescomprimirPaqueteEstudio(sZip, gComun.sCarpetaEstudios, QStringLiteral("E1"), sRazon))
        << sRazon.toStdString();
    EXPECT_TRUE(QFileInfo::exists(gComun.sCarpetaEstudios + QStringLiteral("/E1/E1.KRM")));
    EXPECT_TRUE(QFileInfo::exists(gComun.sCarpetaEstudios + QStringLiteral("/E1/img/f.png")));

    // Names that differ only in the code's case are one entry: the last one
    // is unpacked, and the package whole.
    QFile otro(sTemp + QStringLiteral("/otro"));
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.write("otro");
    otro.close();
    // Emptied first, or files from the previous package could satisfy the checks below.
    QDir(gComun.sCarpetaEstudios + QStringLiteral("/E1")).removeRecursively();
    const QString sRepetidas = sTemp + QStringLiteral("/r.zip");
    // The first and third names become E1/EM/E1 once the folder is written as the code, so the
    // third wins. "e1/E1" is a file named like its own folder, and the bare "e1/" must not make
    // the package fail.
    ASSERT_TRUE(EscribirZip(sRepetidas, {{QStringLiteral("E1/EM/E1"), sFic},
                                         {QStringLiteral("e1/E1"), sFic},
                                         {QStringLiteral("e1/EM/E1"), otro.fileName()},
                                         {QStringLiteral("e1/"), sFic}}));
    ASSERT_TRUE(DescomprimirPaqueteEstudio(sRepetidas, gComun.sCarpetaEstudios, QStringLiteral("E1"), sRazon))
        << sRazon.toStdString();
    QFile em(gComun.sCarpetaEstudios + QStringLiteral("/E1/EM/E1"));
    ASSERT_TRUE(em.open(QIODevice::ReadOnly));
    EXPECT_EQ(em.readAll(), QByteArray("otro"));
    EXPECT_TRUE(QFileInfo::exists(gComun.sCarpetaEstudios + QStringLiteral("/E1/E1")));
}

class Descarga : public Transferencia {
protected:
    void SetUp() override
    {
        // The base runs first, since the lines below need its platform, its settings and its
        // studies folder.
        Transferencia::SetUp();
        Ventana(QStringLiteral("ana"), QStringLiteral("x"));
        carpeta.Escribir(QStringLiteral("k.krm"), "{\"estudio\":1}");
        const QString sZip = carpeta.Ruta() + QStringLiteral("E1_krm.zip");
        EscribirZip(sZip, {{QStringLiteral("E1/E1.KRM"), carpeta.Archivo(QStringLiteral("k.krm"))}});
        QFile f(sZip);
        f.open(QIODevice::ReadOnly);
        // The platform serves these bytes under this study and name, and both replies below give
        // that same name, so the short and the full download can share one package.
        p.Fichero(QStringLiteral("E1"), QStringLiteral("E1_krm.zip"), f.readAll());
        p.Responde(QStringLiteral("obtenerKRMZip"), "\"E1_krm.zip\"");
        p.Responde(QStringLiteral("obtenerEstudioZip"), "\"E1_krm.zip\"");
        NuevoEstudio(QStringLiteral("Actual"));
        // An unmodified study brings up no question about saving. The test for a failed save turns
        // this on again.
        DameEstudio()->fModificado = false;
    }
    void TearDown() override
    {
        // The study is released before the base resets the links and the remote state.
        LiberaEstudio();
        Transferencia::TearDown();
    }
    // The package is fetched to the temp folder and then unpacked to the path given by KRM.
    // Looking at both tells how far a download got.
    QString Temp() const { return gComun.sCarpetaPrograma + QStringLiteral("temp/E1_krm.zip"); }
    QString KRM() const { return gComun.sCarpetaEstudios + QStringLiteral("/E1/E1.KRM"); }
};

TEST_F(Descarga, SoloKRMDeExtremoAExtremo)
{
    TFormDescargar d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btngimClick();
    // One action is recorded, with the study's id and code followed by the user id from the log-in
    // reply, 11.
    EXPECT_EQ(De("insertarAccionSis").size(), 1);
    EXPECT_EQ(De("insertarAccionSis")[0].cuerpo, Q("[\"5\",\"E1\",\"11\",\"38\"]"));
    EXPECT_EQ(De("eliminarFichero")[0].cuerpo, Q("[\"E1\",\"E1_krm.zip\"]"));
    EXPECT_TRUE(QFileInfo::exists(KRM()));
    // Once the study is in place the package is removed from the server and from the temp folder.
    EXPECT_FALSE(QFileInfo::exists(Temp()));
    EXPECT_EQ(slAbiertos, QStringList{QDir(gComun.sCarpetaEstudios).filePath(QStringLiteral("E1/E1.KRM"))});
    EXPECT_EQ(d.result(), int(QDialog::Accepted));

    // Again: "No" to the overwrite keeps the package here and on the server.
    mensajes.Responder(nResNo);
    TFormDescargar e;
    Elegir(e, 1);
    ElegirEstudio(e, QStringLiteral("E1"));
    e.btngimClick();
    EXPECT_TRUE(Textos().last().startsWith(QStringLiteral("El fichero ya existe: \r")));
    EXPECT_TRUE(QFileInfo::exists(Temp()));
    // Still the one deletion from the first download, so the refused one sent none.
    EXPECT_EQ(De("eliminarFichero").size(), 1);
    EXPECT_EQ(slAbiertos.size(), 1);
}

TEST_F(Descarga, CompletoConNoBorraElPaqueteDeAmbos)
{
    // The folder exists beforehand so that the full download has something to ask about. Unlike
    // the download of the study file alone, a "No" here removes the package from both places.
    QDir().mkpath(gComun.sCarpetaEstudios + QStringLiteral("/E1"));
    mensajes.Responder(nResNo);
    TFormDescargar d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btncompletClick();
    EXPECT_FALSE(QFileInfo::exists(Temp()));
    EXPECT_EQ(De("eliminarFichero").size(), 1);
    EXPECT_TRUE(slAbiertos.isEmpty());
    // Yes: placed, removed, opened.
    d.btncompletClick();
    EXPECT_TRUE(QFileInfo::exists(KRM()));
    EXPECT_EQ(De("eliminarFichero").size(), 2);
    EXPECT_EQ(slAbiertos.size(), 1);
}

TEST_F(Descarga, GuardarQueNoEscribeDetieneLaDescarga)
{
    DameEstudio()->fModificado = true;
    // The save reports that it did not write. The download has to stop there, because opening the
    // new study would lose the changes.
    fGuardaBien = false;
    TFormDescargar d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btngimClick();
    EXPECT_TRUE(Textos().contains(QStringLiteral("El estudio actual ha sido modificado.\r¿Desea guardarlo?")));
    // The package had already been fetched when the question came. It stays here and on the
    // server, and nothing is unpacked.
    EXPECT_TRUE(QFileInfo::exists(Temp()));
    EXPECT_FALSE(QFileInfo::exists(KRM()));
    EXPECT_TRUE(De("eliminarFichero").isEmpty());
    EXPECT_TRUE(slAbiertos.isEmpty());
}

TEST_F(Descarga, PaqueteHostilAvisaYNoAbreNada)
{
    const QString sZip = carpeta.Ruta() + QStringLiteral("malo.zip");
    EscribirZip(sZip, {{QStringLiteral("E1/E1.KRM"), carpeta.Archivo(QStringLiteral("k.krm"))},
                       {QStringLiteral("E1/../../fuera.txt"), carpeta.Archivo(QStringLiteral("k.krm"))}});
    QFile f(sZip);
    f.open(QIODevice::ReadOnly);
    // Replaces the good package registered by SetUp under the same name, so the server's replies
    // need no change.
    p.Fichero(QStringLiteral("E1"), QStringLiteral("E1_krm.zip"), f.readAll());
    TFormDescargar d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btngimClick();
    EXPECT_TRUE(Textos().last().contains(QLatin1String("E1_krm.zip")));
    // A refused package is not deleted on either side, and the good study file that it also holds
    // is not placed.
    EXPECT_TRUE(QFileInfo::exists(Temp()));
    EXPECT_FALSE(QFileInfo::exists(KRM()));
    EXPECT_FALSE(QFileInfo::exists(carpeta.Ruta() + QStringLiteral("fuera.txt")));
    EXPECT_TRUE(De("eliminarFichero").isEmpty());
    EXPECT_TRUE(slAbiertos.isEmpty());
}

TEST_F(Descarga, SeleccionDeFicheros)
{
    // Three outcomes in one list: a.png is served, falta.css is listed but has no file on the
    // platform, and "../x.js" is a name that leads out of the folder.
    p.Responde(QStringLiteral("obtenerArchivosEst"),
               R"([{"nomfic":"a.png","tamfic":2048},{"nomfic":"falta.css","tamfic":10},{"nomfic":"../x.js","tamfic":1}])");
    p.Fichero(QStringLiteral("E1"), QStringLiteral("a.png"), "png");
    // An older temp copy of a file whose fetch fails must not reach the study.
    carpeta.Escribir(QStringLiteral("temp/falta.css"), "viejo");
    QDir().mkpath(gComun.sCarpetaEstudios + QStringLiteral("/E1"));
    QFile g(gComun.sCarpetaEstudios + QStringLiteral("/E1/falta.css"));
    g.open(QIODevice::WriteOnly);
    g.write("actual");
    g.close();
    slElegir = QStringList{"a.png", "falta.css", "../x.js"};
    TFormDescargar d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btnselficClick();
    QFile a(gComun.sCarpetaEstudios + QStringLiteral("/E1/a.png"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), Q("png"));
    // The fetch failed, so the study keeps its own copy with "actual" and does not receive the
    // stale "viejo" from the temp folder.
    g.open(QIODevice::ReadOnly);
    EXPECT_EQ(g.readAll(), Q("actual"));
    EXPECT_TRUE(Textos().contains(QStringLiteral("Nombre de fichero no válido: ../x.js")));
    // One failed file and one refused name do not stop the rest, and the closing message still
    // comes last.
    EXPECT_EQ(Textos().last(), QStringLiteral("Proceso completado"));
    // Fetching single files is not recorded as an action, does not open the study and leaves the
    // dialog open for more.
    EXPECT_TRUE(De("insertarAccionSis").isEmpty());
    EXPECT_TRUE(slAbiertos.isEmpty());
    EXPECT_NE(d.result(), int(QDialog::Accepted));
}

TEST_F(Transferencia, ElegidorDeFicheros)
{
    json::value v;
    // Sizes may arrive as text or as a number. 3000000000 does not fit in 32 signed bits; divided
    // by 1024 three times it gives 2.79.
    ASSERT_TRUE(JsonDeTexto(QStringLiteral(R"([{"nomfic":"a.krm","tamfic":"3000000000"},{"nomfic":"b.png","tamfic":10}])"), v));
    TFormatoTemporal f(QLatin1Char(','));
    TFormSelFicDescarga s(v);
    EXPECT_EQ(s.gridarch->Cells(2, 1), QStringLiteral("2,79 GB"));
    EXPECT_FALSE(s.btndesel->isEnabled());
    EXPECT_FALSE(s.btnAceptarClick());
    EXPECT_EQ(Textos().last(), QStringLiteral("Debe seleccionar un fichero a descargar"));
    s.gridarch->SetCasilla(0, 2, true);
    // Runs the handler that follows a tick and updates the buttons.
    s.gridarchCheckBoxChange();
    EXPECT_TRUE(s.btndesel->isEnabled());
    s.btnSeltotClick();
    ASSERT_TRUE(s.btnAceptarClick());
    // The chosen names come in the order of the grid, not in the order they were ticked: row 2 was
    // ticked first.
    EXPECT_EQ(s.slFicheros, (QStringList{"a.krm", "b.png"}));
    s.btndeselClick();
    EXPECT_FALSE(s.btndesel->isEnabled());
    EXPECT_TRUE(TextosQueNoCaben(&s).isEmpty()) << TextosQueNoCaben(&s).join(u',').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&s).isEmpty()) << SalidasQueFallan(&s).join(u',').toStdString();
}

class Subida : public Transferencia {
protected:
    void SetUp() override
    {
        Transferencia::SetUp();
        Ventana(QStringLiteral("ana"), QStringLiteral("x"));
        NuevoEstudio(QStringLiteral("Actual"));
        TEstudioQue* e = DameEstudio();
        e->sCodigo = QStringLiteral("E1");
        auto* v = new TVersiones;
        // One above the version 4 that the server lists for E1, so the version check lets the
        // upload pass.
        v->version = 5;
        e->ListVersiones.Add(v);
        sDir = gComun.sCarpetaEstudios + QStringLiteral("/E1");
        QDir().mkpath(sDir);
        // The second line names F2.PNG, and f2.png exists on disk. The full upload below leaves it
        // out, because only the first line is searched for media.
        Escribir(QStringLiteral("E1.KRM"), "{\"T\":\"SONIDO(AUDIO/S.MP3)\",\"I\":\"IMAGEN(F.PNG)\"}\r\nsegunda F2.PNG");
        for (const char* s : {"f.png", "f2.png", "s.mp3", "proofs.json", "notas.txt"}) Escribir(QLatin1String(s), "x");
        p.Responde(QStringLiteral("existeEstudio"), R"({"cod_estudio":"-1"})");
        p.Responde(QStringLiteral("existeDirectorioRemoto"), R"({"existe":-1})");
        p.Responde(QStringLiteral("uploadKRM"), "\"Estudio subido\"");
        // Looks into each upload on its way and then sends it for real. The zip must be read
        // before the request runs, since the package may be deleted once the upload ends. Requests
        // without parts pass through untouched.
        gRemoto.Transporte = [this](const TPeticionHttp& r) {
            if (!r.partes.isEmpty()) {
                paquete = LeerZip(r.partes[0].sFichero);
                // Emptied so that a part missing from this upload cannot be answered by the one
                // before.
                partes.clear();
                for (const TParteHttp& t : r.partes) partes[QString::fromLatin1(t.nombre)] = t.texto;
            }
            return EjecutarHttp(r);
        };
    }
    void TearDown() override
    {
        LiberaEstudio();
        Transferencia::TearDown();
    }
    void Escribir(const QString& s, const QByteArray& b)
    {
        QFile f(sDir + u'/' + s);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
    QString sDir;
    // Both describe the last upload sent. They keep their contents when an upload is refused, so
    // tests also count the uploadKRM requests.
    QMap<QString, QByteArray> paquete, partes;
};

TEST_F(Subida, ComprobarSubidaEnOrden)
{
    // A new study is refused if the server already has its code. For an existing one the code is
    // compared first, with case, so "e1" is not "E1"; then the server's version must be lower than
    // the local 5, so 4 passes while 5 and 6 do not.
    struct {
        bool fExistente;
        const char* sCod;
        const char* sVersion;
        const char* sExiste;
        const char* sMensaje;
    } casos[] = {{false, "", "", R"({"cod_estudio":"E1"})", "El cuestionario seleccionado ya está dado de alta en el servidor"},
                 {false, "", "", R"({"cod_estudio":"-1"})", nullptr},
                 {true, "e1", "4", "", "El estudo seleccionado y el que intenta subir no son el mismo"},
                 {true, "E1", "5", "", "La versión actual del cuestionario es inferior o igual. Imposible continuar"},
                 {true, "E1", "6", "", "La versión actual del cuestionario es inferior o igual. Imposible continuar"},
                 {true, "E1", "4", "", nullptr}};
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        // Rows for an existing study leave this reply alone, because their result rests on the
        // code and version passed in.
        if (*c.sExiste) p.Responde(QStringLiteral("existeEstudio"), c.sExiste);
        EXPECT_EQ(ComprobarSubida(p.Url(), QStringLiteral("E1"), 5, c.fExistente, QLatin1String(c.sCod),
                                  QLatin1String(c.sVersion)),
                  c.sMensaje == nullptr)
            << c.sCod << c.sVersion;
        EXPECT_EQ(Textos(), c.sMensaje ? QStringList{QString::fromUtf8(c.sMensaje)} : QStringList());
    }
}

TEST_F(Subida, LasTresSubidas)
{
    TFormSubirFic d;
    Elegir(d, 1);
    ASSERT_TRUE(d.btngim->isEnabled());
    EXPECT_FALSE(d.rbnuevo->isHidden());
    EXPECT_FALSE(d.laburl->isHidden());
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btngimClick();
    // The short upload carries the study file and nothing else. It goes out with E1's server id,
    // 5, marked as not new.
    EXPECT_EQ(paquete.keys(), QStringList{"E1.KRM"});
    EXPECT_EQ(partes.value(QStringLiteral("idest")), Q("5"));
    EXPECT_EQ(partes.value(QStringLiteral("codest")), Q("E1"));
    EXPECT_EQ(partes.value(QStringLiteral("esnuevo")), Q("0"));
    EXPECT_EQ(partes.value(QStringLiteral("eskrm")), Q("1"));
    EXPECT_EQ(Textos().last(), QStringLiteral("Estudio subido"));
    // This package keeps a fixed name and stays in the temp folder, unlike the time-stamped one
    // below.
    EXPECT_TRUE(QFileInfo::exists(gComun.sCarpetaPrograma + QStringLiteral("temp/E1.zip")));

    // The whole folder, as a new study, time-stamped and removed after.
    RelojPaquetes() = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
    d.rbnuevo->setChecked(true);
    d.btnCompletClick();
    QStringList claves = paquete.keys();
    // The named media and proofs.json go along with the study file; notas.txt does not. The keys
    // come sorted from the map, capitals first.
    EXPECT_EQ(claves, (QStringList{"E1.KRM", "f.png", "proofs.json", "s.mp3"}));
    EXPECT_EQ(partes.value(QStringLiteral("esnuevo")), Q("1"));
    // A new study has no id on the server yet, so 0 is sent although E1 was selected before.
    EXPECT_EQ(partes.value(QStringLiteral("idest")), Q("0"));
    EXPECT_FALSE(QFileInfo::exists(gComun.sCarpetaPrograma + QStringLiteral("temp/E1_20260304_050607.zip")));
    // Removes the fixed clock, which is global and would otherwise reach later tests.
    RelojPaquetes() = nullptr;

    // Chosen files for a new study without the study file: refused, nothing sent.
    const int nSubidas = De("uploadKRM").size();
    const int nListas = De("obtenerEstudiosUsuario").size();
    slElegir = QStringList{"f.png"};
    d.btnselficClick();
    EXPECT_EQ(Textos().last(), QStringLiteral("Debe seleccionar el fichero KRM para crear un nuevo estudio"));
    EXPECT_EQ(De("uploadKRM").size(), nSubidas);
    // The refusal ends the action: the study list is not asked again.
    EXPECT_EQ(De("obtenerEstudiosUsuario").size(), nListas);
    // To the existing study: sent without the version check.
    d.rbselest->setChecked(true);
    // The open study is E1, but files without the study file may go to another study, so no code
    // or version is compared.
    ElegirEstudio(d, QStringLiteral("OTRO"));
    d.btnselficClick();
    EXPECT_EQ(De("uploadKRM").size(), nSubidas + 1);
    EXPECT_EQ(paquete.keys(), QStringList{"f.png"});
    EXPECT_EQ(partes.value(QStringLiteral("codest")), Q("OTRO"));
    EXPECT_EQ(partes.value(QStringLiteral("eskrm")), Q("0"));
    // With the study file the check runs, and its refusal ends the action.
    const int nListas2 = De("obtenerEstudiosUsuario").size();
    ElegirEstudio(d, QStringLiteral("OTRO"));
    slElegir = QStringList{"E1.KRM"};
    d.btnselficClick();
    EXPECT_EQ(Textos().last(), QStringLiteral("El estudo seleccionado y el que intenta subir no son el mismo"));
    EXPECT_EQ(De("uploadKRM").size(), nSubidas + 1);
    EXPECT_EQ(De("obtenerEstudiosUsuario").size(), nListas2);
    // The first upload left a package with this name, so its absence shows that uploading chosen
    // files cleans up, even when the check refuses.
    EXPECT_FALSE(QFileInfo::exists(gComun.sCarpetaPrograma + QStringLiteral("temp/E1.zip")));
}

TEST_F(Subida, PostFallidoSoloMuestraSuError)
{
    TFormSubirFic d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    // Set after the log-in, so that only the upload itself meets the error 500.
    p.Responde(QStringLiteral("uploadKRM"), "fallo", 500);
    mensajes.mensajes.clear();
    d.btngimClick();
    // A single message: after the error neither a success text nor a second warning follows.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QLatin1String("Error encountered during POST: ")));
}

TEST_F(Subida, NoSePuedeAbrirElEstudioAvisa)
{
    // The full upload has to read the study file to find its media. Without it the dialog names
    // the file and sends nothing.
    QFile::remove(sDir + QStringLiteral("/E1.KRM"));
    TFormSubirFic d;
    Elegir(d, 1);
    ElegirEstudio(d, QStringLiteral("E1"));
    d.btnCompletClick();
    EXPECT_TRUE(Textos().last().contains(QLatin1String("E1.KRM")));
    EXPECT_TRUE(De("uploadKRM").isEmpty());
}

// The choice between a new and an existing study follows the rights and the list. An option that
// cannot be used is hidden, and without studies the existing one is hidden even if updating is
// allowed. When both remain, the existing one is ticked.
TEST_F(Subida, RadiosDelNivel6YAbrirWeb)
{
    struct {
        const char* sConf;
        const char* sEstudios;
        bool fNuevoVisible, fExistenteVisible, fNuevoMarcado;
    } casos[] = {{R"({"estudios":1,"estinsertar":1,"estactualizar":0})", Estudios().constData(), true, false, true},
                 {R"({"estudios":1,"estinsertar":0,"estactualizar":1})", Estudios().constData(), false, true, false},
                 {R"({"estudios":1,"estinsertar":1,"estactualizar":1})", "-1", true, false, true},
                 {R"({"estudios":1,"estinsertar":1,"estactualizar":1})", Estudios().constData(), true, true, false}};
    const QByteArray estudios = Estudios();
    p.Responde(QStringLiteral("comprobarUsuario"), R"({"id_nivel":6,"id_usuario":"3"})");
    for (const auto& c : casos) {
        p.Responde(QStringLiteral("comprobarConfUsu"), c.sConf);
        p.Responde(QStringLiteral("obtenerEstudiosUsuario"), QByteArray(c.sEstudios) == "-1" ? Q("-1") : estudios);
        // Forgets the log-in kept from the previous row, whose rights would otherwise decide what
        // this dialog shows.
        OlvidarLogin(gRemoto.LoginSubida);
        TFormSubirFic d;
        Elegir(d, 1);
        EXPECT_EQ(!d.rbnuevo->isHidden(), c.fNuevoVisible) << c.sConf;
        EXPECT_EQ(!d.rbselest->isHidden(), c.fExistenteVisible) << c.sConf;
        EXPECT_EQ(d.rbnuevo->isChecked(), c.fNuevoMarcado) << c.sConf;
        // The grid serves to pick an existing study, so it is off while a new one is ticked.
        EXPECT_EQ(d.gridest->isEnabled(), !c.fNuevoMarcado) << c.sConf;
    }
    TFormSubirFic d;
    QList<QUrl> abiertas;
    // Notes the address instead of starting a browser.
    d.AbrirUrl = [&](const QUrl& u) { abiertas << u; };
    Conexiones({{"Web", p.Url()}, {"Rara", QStringLiteral("javascript:alert(1)")}});
    d.CargarConex(conexiones);
    d.cbConex->blockSignals(true);
    // Sorted by name, Rara is row 1 and Web is row 2. Signals are blocked, so neither choice
    // starts a log-in.
    d.cbConex->setCurrentIndex(2);
    EXPECT_TRUE(d.laburlClick());
    d.cbConex->setCurrentIndex(1);
    // An address that is not a web page returns false, and the final list shows that it never
    // reached AbrirUrl.
    EXPECT_FALSE(d.laburlClick());
    EXPECT_EQ(abiertas, QList<QUrl>{QUrl(p.Url())});
}

TEST_F(Transferencia, DialogosCabenYSalen)
{
    Ventana(QStringLiteral("ana"), QStringLiteral("x"));
    TFormLogin l;
    TFormDescargar d;
    TFormSubirFic s;
    Elegir(d, 1);
    Elegir(s, 1);
    for (QDialog* w : std::initializer_list<QDialog*>{&l, &d, &s}) {
        w->show();
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            w->grab().save(sDir + u'/' + w->objectName() + QStringLiteral(".png"));
        EXPECT_TRUE(TextosQueNoCaben(w).isEmpty()) << w->objectName().toStdString() << TextosQueNoCaben(w).join(u',').toStdString();
        EXPECT_TRUE(SalidasQueFallan(w).isEmpty()) << w->objectName().toStdString() << SalidasQueFallan(w).join(u',').toStdString();
    }
    EXPECT_EQ(l.epassword->echoMode(), QLineEdit::Password);
    // Without a frame the window has no close button of its own, so the picture tested at the end
    // has to serve as one.
    EXPECT_TRUE(l.windowFlags() & Qt::FramelessWindowHint);

    // Enter in either box is "&Aceptar" and goes no further; a refusal keeps the window.
    TFormLogin k;
    k.sUrl = p.Url();
    k.fDescarga = k.fCompruebaEstudios = true;
    // Shows the dialog without waiting for it, so the test can go on to send keys.
    k.open();
    p.Responde(QStringLiteral("comprobarUsuario"), "-1");
    k.elogin->setText(QStringLiteral("ana"));
    QTest::keyClick(k.elogin, Qt::Key_Return);
    EXPECT_TRUE(k.isVisible());
    EXPECT_EQ(Textos().last(), QStringLiteral("Login o password incorrectos"));
    EXPECT_EQ(k.elogin->text(), QStringLiteral("ana"));
    p.Responde(QStringLiteral("comprobarUsuario"), R"({"id_nivel":7,"id_usuario":"11"})");
    // The keypad's Enter is a different key code from the Return used before, and both must
    // accept. The log-in typed earlier is still in its box.
    QTest::keyClick(k.epassword, Qt::Key_Enter);
    EXPECT_FALSE(k.isVisible());
    EXPECT_EQ(k.result(), int(QDialog::Accepted));
    EXPECT_EQ(k.sIdUsu, QStringLiteral("11"));
    // The close picture is Cancel.
    k.open();
    k.picloseClick();
    EXPECT_EQ(k.result(), int(QDialog::Rejected));
}

}   // namespace
