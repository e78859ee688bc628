// The connection manager opened from the main window: a test whose user
// check brings the AI service keys shows the AI commands.
#include "EntornoApp.h"
#include "PlataformaFalsa.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/Secretos.h"
#include "platform/TAdvNavBar.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRConfigConex.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

// Follows AI service keys from a faked server reply to the visibility of menu commands. The
// settings get one connection pointing at the fake platform, and the real connection dialog is
// opened from the main window and driven by a function instead of a user. Its check stores the
// keys in the shared connection data, which the menu reflects when its section is entered again.
TEST(ConexionRemota, LaPruebaConUsuarioMuestraLasOrdenesDeIA)
{
    TEntornoApp ent;
    FicheroClaveSecretos() = ent.prog.Ruta() + QStringLiteral("usuario/clave");
    TFormPrinc* p = ent.CrearPrinc();
    // The real dialog, opened by class name as the program registers it.
    EstablecerAbridor(QStringLiteral("TformConfigConex"), [](QWidget* padre, QVariantMap&) {
        TformConfigConex dlg(padre);
        return EjecutarModal(dlg);
    });
    TPlataformaFalsa f;
    f.Responde(QStringLiteral("conecta"), "\"conectado\"");
    f.Responde(QStringLiteral("comprobarWebService"), "\"4.1;2432\"");
    f.Responde(QStringLiteral("comprobarUsuario"),
               R"({"id_usuario":"1","pld_prompt_api":"tok","pld_fic_api":"tok2","trad_api":"nil"})");
    ASSERT_TRUE(ModificarConfig([&f](json::object& doc) {
        doc["conexiones"] = json::array{json::object{{"nom", "x"}, {"url", AJson(f.Url())}}};
    }));
    gRemoto.HayConexion = [] { return true; };
    p->MenuPrinc->Pulsar(p->ItemMenu(QStringLiteral("SecHerramientas")));
    // Checked before any key arrives, so the later visibility is due to the connection test.
    EXPECT_FALSE(p->ItemMenu(QStringLiteral("omGenerarPrompt"))->Visible());

    bool fAbierto = false;
    // Replaces the modal loop: the dialog is filled in and its check run directly, then it closes
    // as rejected. Any other dialog is rejected untouched.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* c = qobject_cast<TformConfigConex*>(&d);
        if (!c) return int(QDialog::Rejected);
        fAbierto = true;
        // Row 0 is the connection x written to the settings above.
        c->listHist->setCurrentRow(0);
        c->elogin->setText(QStringLiteral("u"));
        c->eplogin->setText(QStringLiteral("p"));
        c->btnComprobarClick();
        return int(QDialog::Rejected);
    });
    p->btnConfigConexItemClick();
    EXPECT_TRUE(fAbierto);
    ASSERT_FALSE(ent.men.mensajes.isEmpty());
    EXPECT_EQ(ent.men.mensajes.last().sTexto, QStringLiteral("Prueba de conexión realizada con éxito"));
    EXPECT_EQ(gApp.ConexSulvane->pld_prompt_api, QStringLiteral("tok"));
    // Moving to another section and back makes the tools section be shown afresh.
    p->MenuPrinc->Pulsar(p->ItemMenu(QStringLiteral("SecArchivo")));
    p->MenuPrinc->Pulsar(p->ItemMenu(QStringLiteral("SecHerramientas")));
    EXPECT_TRUE(p->ItemMenu(QStringLiteral("omGenerarPrompt"))->Visible());
    EXPECT_TRUE(p->ItemMenu(QStringLiteral("omImportarDocumento"))->Visible());
    ReiniciarEstadoRemoto();
    ReiniciarAbridores();
}
