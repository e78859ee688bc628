// A user's road through the transfer commands against the fake platform:
// "Descargar" with a log-in remembered, the study opened, a change saved and
// the whole folder uploaded, then the download again without the window.
#include "EntornoApp.h"
#include "PlataformaFalsa.h"
#include "RespuestasPrueba.h"

#include "app/Arranque.h"
#include "app/FRPrinc.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/ArchivoZip.h"
#include "platform/TAdvStringGrid.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRDescargar.h"
#include "remote/FRLogin.h"
#include "remote/FRSubirFic.h"
#include "remote/RegistroRemoto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TransferenciaExtremo, DescargarModificarSubirYVolverSinLogin)
{
    // Created before the environment, whose configuration needs the address at which this fake
    // platform listens.
    TPlataformaFalsa p;
    TEntornoApp ent([&](boost::json::object& doc) {
        doc["conexiones"] = boost::json::array{boost::json::object{{"nom", "Central"}, {"url", AJson(p.Url())}}};
    });
    TRespuestas r;
    TFormPrinc* w = ent.CrearPrinc();
    LlenarEnlacesApp();
    RegistrarDialogosRemotos();
    // Replaces the connection check, so the result does not depend on the network of the machine.
    gRemoto.HayConexion = [] { return true; };

    // The server's copy of the study, as its package.
    const QString sKRM = EstudioGuardadoPrueba(QStringLiteral("SRV1"), QStringLiteral("Servidor"));
    // The package keeps the study file inside a folder named after its code. Its name must match
    // the one obtenerKRMZip answers below.
    const QString sZip = ent.prog.Ruta() + QStringLiteral("SRV1_krm.zip");
    ASSERT_TRUE(EscribirZip(sZip, {{QStringLiteral("SRV1/SRV1.KRM"), sKRM}}));
    QFile fz(sZip);
    ASSERT_TRUE(fz.open(QIODevice::ReadOnly));
    p.Fichero(QStringLiteral("SRV1"), QStringLiteral("SRV1_krm.zip"), fz.readAll());
    // Removes the local copy, so the study opened later has to come from the download.
    QDir(QFileInfo(sKRM).path()).removeRecursively();
    CrearEstudioInicial();
    DameEstudio()->fModificado = false;
    p.Responde(QStringLiteral("conecta"), "\"conectado\"");
    p.Responde(QStringLiteral("comprobarWebService"), "\"4.1;2500\"");
    p.Responde(QStringLiteral("comprobarUsuario"), R"({"id_nivel":7,"id_usuario":"11"})");
    p.Responde(QStringLiteral("obtenerEstudiosUsuario"),
               R"([{"id_estudio":"9","cod_estudio":"SRV1","nom_estudio":"Servidor","version":"0"}])");
    p.Responde(QStringLiteral("obtenerKRMZip"), "\"SRV1_krm.zip\"");
    p.Responde(QStringLiteral("insertarAccionSis"), "\"1\"");
    p.Responde(QStringLiteral("eliminarFichero"), "\"1\"");
    // These two answers say that neither the study nor its folder is on the server, which suits
    // the upload as a new study.
    p.Responde(QStringLiteral("existeEstudio"), R"({"cod_estudio":"-1"})");
    p.Responde(QStringLiteral("existeDirectorioRemoto"), R"({"existe":-1})");
    p.Responde(QStringLiteral("uploadKRM"), "\"Estudio subido\"");

    // Counts log-in windows, not transfer dialogs, to show when a remembered log-in is used.
    int nVentanas = 0;
    QString sLoginMostrado;
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* l = qobject_cast<TFormLogin*>(&d)) {
            ++nVentanas;
            // Read before the field is overwritten, so it keeps what the latest log-in window
            // offered by itself.
            sLoginMostrado = l->elogin->text();
            l->elogin->setText(QStringLiteral("ana"));
            l->epassword->setText(QStringLiteral("clave"));
            l->chRecuerdame->setChecked(true);
            l->btnAceptarClick();
            return l->result();
        }
        auto* t = qobject_cast<TFormTransferencia*>(&d);
        if (!t) return int(QDialog::Rejected);
        // The dialog is not really shown here, so the handler that prepares it on showing is
        // called by hand.
        t->FormShow();
        if (t->cbConex->currentIndex() != 1) t->cbConex->setCurrentIndex(1);
        t->gridest->selectRow(1);
        // Both transfer dialogs share the steps above through their base class; the casts choose
        // the button that belongs to each.
        if (auto* dd = qobject_cast<TFormDescargar*>(t)) dd->btngimClick();
        if (auto* s = qobject_cast<TFormSubirFic*>(t)) {
            s->rbnuevo->setChecked(true);
            s->btnCompletClick();
        }
        // A download that opened its study has closed the dialog; anything else closes it now.
        if (t->result() != QDialog::Accepted) t->reject();
        return t->result();
    });

    ASSERT_TRUE(w->Descargar());
    EXPECT_EQ(nVentanas, 1);
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("SRV1"));
    // The ticked "remember" box starts the download's own timer. While it runs, another download
    // needs no log-in.
    EXPECT_TRUE(w->TimerConexDes->isActive());
    EXPECT_FALSE(QFileInfo::exists(ent.prog.Ruta() + QStringLiteral("temp/SRV1_krm.zip")));

    // A change saved, then the whole folder as a new study.
    DameEstudio()->fModificado = true;
    ASSERT_TRUE(w->GuardarEstudioActual());
    // Empties the list, so the "Estudio subido" looked for below can come from the upload alone.
    r.men.clear();
    w->btnSubirFicItemClick();
    // The upload asks for a log-in of its own although the download's is still remembered: two
    // windows so far, and a separate timer, TimerConex.
    EXPECT_EQ(nVentanas, 2);
    bool fSubido = false;
    for (const TMensaje& m : r.men) fSubido = fSubido || m.sTexto == QStringLiteral("Estudio subido");
    EXPECT_TRUE(fSubido);
    int nSubidas = 0;
    // The comparison adds 1 for each request whose path ends in /uploadKRM, so the total shows
    // that the package was sent once and not repeated.
    for (const auto& q : p.Peticiones()) nSubidas += q.ruta.endsWith("/uploadKRM");
    EXPECT_EQ(nSubidas, 1);
    EXPECT_TRUE(w->TimerConex->isActive());

    // Within the minutes the download skips the window.
    w->Descargar();
    // Still two: the third transfer found the download's log-in remembered and opened no window.
    EXPECT_EQ(nVentanas, 2);
    EXPECT_TRUE(sLoginMostrado.isEmpty() || sLoginMostrado == QStringLiteral("ana"));
    // Openers, links and registered dialogs are shared by the whole test program, so they are put
    // back before the next test runs.
    ReiniciarAbridores();
    ReiniciarEnlacesApp();
    for (const char* s : {"TformConfigConex", "TFormConfigProxy", "TFormActivLogs", "TFormDescargar", "TFormSubirFic"})
        RegistrarDialogo(QString::fromLatin1(s), nullptr);
}
