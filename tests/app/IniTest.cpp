// The start screen: its rows of recent studies and what each choice does.
#include "AbridoresPrueba.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRDisPag.h"
#include "app/FRIni.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Config.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QDir>
#include <QLayout>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Writes n recent studies that exist, in the studies folder.
QStringList Recientes(TEntornoApp& ent, int n)
{
    QStringList rutas;
    // Codes count from 1, so n = 3 gives E1, E2 and E3, each in a folder of its own name:
    // estudios/E2/E2.krm for i = 2.
    for (int i = 1; i <= n; ++i) {
        QString sCod = QStringLiteral("E%1").arg(i);
        QString sRel = QStringLiteral("estudios/") + sCod + QLatin1Char('/') + sCod + QStringLiteral(".krm");
        // The content is only an empty JSON object. That is enough for tests that list the rows or
        // find a file missing; a test that opens the study copies a real one instead.
        ent.prog.Escribir(sRel, QByteArray("{}"));
        rutas.append(ent.prog.Archivo(sRel));
    }
    // The second list holds the descriptions. Left empty, a row shows the bare code, as "E1"; with
    // a description it would read "ABC - Mínimo".
    GuardarArchivosRecientes(rutas, QStringList());
    return rutas;
}

// What the start screen showed, copied before the script acts on it. filas holds the visible rows
// only, while ficheros and iconos have one entry for each of the nFilas rows, hidden ones
// included. Their indexes therefore agree only while no hidden row comes before a visible one.
struct TVistaIni {
    QStringList filas;
    QStringList ficheros;
    bool fAviso = false;
    QList<bool> iconos;
};
}   // namespace

// Fixture that drives the start screen without a real modal loop. The order of the members
// matters: p is made by ent, so ent must be declared first, and gtest builds a new set for each
// test.
class Ini : public testing::Test {
protected:
    // Shows the start screen; guion acts on it while it is "modal".
    int Mostrar(const std::function<void(TFormini&)>& guion)
    {
        int nVeces = 0;
        EstablecerEjecutorModal([&, guion](QDialog& d) {
            // A result of 0 or more means the helper has answered this dialog, so it is passed on
            // as the modal result. A negative one leaves the dialog to the lines below.
            if (int r = AceptarAsistenteEstudio(d); r >= 0) return r;
            auto* ini = qobject_cast<TFormini*>(&d);
            // Other dialogs are cancelled and not counted, so nVeces tells how often the start
            // screen itself came up.
            if (!ini) return int(QDialog::Rejected);
            ++nVeces;
            // Emptied first, because the lists are appended to and a second showing would
            // otherwise add its rows to those of the first.
            vista = {};
            for (int k = 0; k < TFormini::nFilas; ++k) {
                // isHidden looks at the widget's own state. isVisible would also need the window
                // to be on screen, which it need not be until the script shows it.
                if (!ini->labfic[k]->isHidden()) vista.filas.append(ini->labfic[k]->text());
                vista.ficheros.append(ini->sFic[k]);
                vista.iconos.append(!ini->img[k]->isHidden());
            }
            vista.fAviso = !ini->labnocarga->isHidden();
            // Read before the script runs, so this is the value the screen starts with, not the
            // result of the choice.
            nResultadoVisto = ini->nResultado;
            guion(*ini);
            return ini->result();
        });
        // The timer's handler is called directly instead of waiting for the timer. The screen is
        // shown and its result acted on within this call, so callers can check the effects as soon
        // as Mostrar returns.
        p->TiempoShowTimer();
        return nVeces;
    }
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TVistaIni vista;
    int nResultadoVisto = 0;
};

TEST_F(Ini, TresRecientes)
{
    QStringList rutas = Recientes(ent, 3);
    p->CargarMenuRecientes();
    // Stays negative if the script never runs, which makes the lower bound below fail.
    int nHueco = -1;
    Mostrar([&nHueco](TFormini& ini) {
        // The positions are real only after the window is shown and its layout activated; measured
        // earlier, the gap would mean nothing.
        ini.show();
        ini.layout()->activate();
        // The study's name stands right beside its icon.
        nHueco = ini.labfic[0]->geometry().left() - ini.img[0]->geometry().left() - ini.img[0]->sizeHint().width();
        ini.picloseClick();
    });
    EXPECT_GE(nHueco, 0);
    EXPECT_LE(nHueco, 16) << "the name stands apart from its icon";
    EXPECT_EQ(nResultadoVisto, -5);
    EXPECT_EQ(vista.filas, QStringList({"E1", "E2", "E3"}));
    // ficheros also has entries for the unused rows, so only the first three are compared with the
    // paths.
    EXPECT_EQ(vista.ficheros.mid(0, 3), rutas);
    EXPECT_EQ(vista.iconos.count(true), 3);
    EXPECT_TRUE(vista.iconos[0] && vista.iconos[2] && !vista.iconos[3]);
    EXPECT_FALSE(vista.fAviso);
    // Closed without a choice: the closing road ends the program.
    EXPECT_EQ(ent.nTerminado, 1);
}

TEST_F(Ini, SinRecientesSoloElAviso)
{
    Mostrar([](TFormini& ini) { ini.picloseClick(); });
    EXPECT_TRUE(vista.filas.isEmpty());
    EXPECT_EQ(vista.iconos.count(true), 0);
    EXPECT_TRUE(vista.fAviso);
}

// Showing the window is what sets it up, however it is shown.
TEST_F(Ini, AlMostrarseSePrepara)
{
    TFormini ini(p);
    // Rows are numbered from 1 here but the widget arrays from 0: row 1 is img[0], and img[1]
    // stays hidden because no second row is set.
    ini.PonerFila(1, QStringLiteral("E1"), QStringLiteral("/x/E1.krm"));
    // A leftover result from an earlier use; show() must put it back to -5.
    ini.nResultado = 3;
    ini.show();
    EXPECT_EQ(ini.nResultado, -5);
    EXPECT_TRUE(ini.img[0]->isVisible());
    EXPECT_FALSE(ini.img[1]->isVisible());
    EXPECT_TRUE(ini.labnocarga->isHidden());
    ini.hide();
}

TEST_F(Ini, RecienteQueFaltaAvisaYSigueAbierta)
{
    QStringList rutas = Recientes(ent, 2);
    // Removed after it was saved in the settings, so the row is still listed and the missing file
    // is met on the click.
    QFile::remove(rutas[1]);
    p->CargarMenuRecientes();
    bool fAbierta = false;
    int nResultado = 0;
    Mostrar([&](TFormini& ini) {
        // open() shows the window without blocking, so isVisible can tell whether the click closed
        // it.
        ini.open();
        ini.labficClick(2);
        fAbierta = ini.isVisible();
        // Read before picloseClick, which leaves -5 too and would hide a result changed by the
        // failed opening.
        nResultado = ini.nResultado;
        ini.picloseClick();
    });
    EXPECT_TRUE(fAbierta);
    EXPECT_EQ(nResultado, -5);
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("El fichero a cargar no existe, compruebe la ruta de acceso"));
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Abrir Archivo"));
}

TEST_F(Ini, FilaDeUnHuecoAbreSuPropioFichero)
{
    // Settings entries 1 and 3 set, 2 empty: row 2 is the third study.
    ent.prog.Escribir(QStringLiteral("estudios/A/A.krm"), "{}");
    ent.prog.Escribir(QStringLiteral("estudios/C/C.krm"), "{}");
    GuardarArchivosRecientes({ent.prog.Archivo(QStringLiteral("estudios/A/A.krm")), QString(),
                              ent.prog.Archivo(QStringLiteral("estudios/C/C.krm"))},
                             {});
    p->CargarMenuRecientes();
    Mostrar([](TFormini& ini) { ini.picloseClick(); });
    EXPECT_EQ(vista.filas, QStringList({"A", "C"}));
    // The empty entry takes no row: entry 3 moves up to index 1, and its path moves with its name,
    // so a click on row 2 opens C and not the gap.
    EXPECT_EQ(vista.ficheros[1], ent.prog.Archivo(QStringLiteral("estudios/C/C.krm")));
}

TEST_F(Ini, CadaResultado)
{
    // One line per choice, by the nResultado it leaves. fVuelve is checked through the TiempoShow
    // timer, which runs again when the screen is to come back, and nTerminado through the count of
    // program endings.
    struct {
        int nResultado;
        const char* sMensaje;   // the caption of the message it shows; nullptr none
        bool fVuelve;           // the start screen comes back
        int nTerminado;
    } casos[] = {
        {0, nullptr, false, 0},
        {-2, nullptr, true, 0},   // the options dialog (scripted below)
        {-3, nullptr, true, 0},   // the connection manager (scripted below)
        {-4, "Conexión a servidor", true, 0},
        {-5, nullptr, false, 1},
    };
    int nOpciones = 0, nConexiones = 0;
    EstablecerAbridor(QStringLiteral("TFormValPref"), [&](QWidget*, QVariantMap&) {
        ++nOpciones;
        return int(QDialog::Rejected);
    });
    EstablecerAbridor(QStringLiteral("TformConfigConex"), [&](QWidget*, QVariantMap&) {
        ++nConexiones;
        return int(QDialog::Rejected);
    });
    for (const auto& c : casos) {
        // Messages, endings and the timer carry over between cases. Without this reset a case
        // could pass or fail on what the previous one left.
        ent.men.mensajes.clear();
        ent.nTerminado = 0;
        p->TiempoShow->stop();
        Mostrar([&](TFormini& ini) {
            if (c.nResultado == 0) ini.labNuevoClick();
            if (c.nResultado == -2) ini.labOpcionesClick();
            if (c.nResultado == -3) ini.labConfigurarClick();
            if (c.nResultado == -4) ini.labDescargarClick();
            if (c.nResultado == -5) ini.picloseClick();
            EXPECT_EQ(ini.nResultado, c.nResultado);
        });
        SCOPED_TRACE(c.nResultado);
        if (c.sMensaje) {
            ASSERT_EQ(ent.men.mensajes.size(), 1);
            EXPECT_EQ(ent.men.mensajes[0].sCaption, QString::fromUtf8(c.sMensaje));
        } else {
            EXPECT_TRUE(ent.men.mensajes.isEmpty());
        }
        EXPECT_EQ(p->TiempoShow->isActive(), c.fVuelve);
        EXPECT_EQ(ent.nTerminado, c.nTerminado);
    }
    EXPECT_EQ(p->TiempoShow->interval(), 100);
    EXPECT_EQ(nOpciones, 1);
    EXPECT_EQ(nConexiones, 1);
    EstablecerAbridor(QStringLiteral("TFormValPref"), {});
}

// After the options dialog the auto-save timer and the code-filter switch
// follow the settings file.
TEST_F(Ini, OpcionesReleeAutoguardadoYFiltro)
{
    // The fake dialog answers through the parameter map: it writes false there and accepts, and
    // gApp.fOrdenarVariables must then follow the map.
    EstablecerAbridor(QStringLiteral("TFormValPref"), [](QWidget*, QVariantMap& prm) {
        prm[QStringLiteral("fOrdenarVariables")] = false;
        return int(QDialog::Accepted);
    });
    gApp.fOrdenarVariables = true;
    // The setting is in minutes and the timer in milliseconds: 5 * 60 * 1000 = 300000, the
    // interval expected below.
    EscribirConfigValor(QStringLiteral("cuestionario"), QStringLiteral("autoguardado"), 5);
    EscribirConfigValor(QStringLiteral("cuestionario"), QStringLiteral("chkfilcod"), true);
    EXPECT_EQ(LeerChkFilCod(), 1);   // as the start-up reads it too
    p->OpcionesSistema();
    EXPECT_EQ(p->TimerAutoguardado->interval(), 300000);
    EXPECT_TRUE(p->TimerAutoguardado->isActive());
    EXPECT_EQ(gApp.nChkFilCod, 1);
    EXPECT_FALSE(gApp.fOrdenarVariables);

    // The keys are erased, not set to zero, to check the absent case: no auto-save value gives
    // interval 0 and a stopped timer, and no filter value gives 0.
    json::object doc = LeerDocumentoConfig();
    doc["cuestionario"].as_object().erase("autoguardado");
    doc["cuestionario"].as_object().erase("chkfilcod");
    EscribirDocumentoConfig(doc);
    p->OpcionesSistema();
    EXPECT_EQ(p->TimerAutoguardado->interval(), 0);
    EXPECT_FALSE(p->TimerAutoguardado->isActive());
    EXPECT_EQ(gApp.nChkFilCod, 0);
    EstablecerAbridor(QStringLiteral("TFormValPref"), {});
    gApp.fOrdenarVariables = true;
}

TEST_F(Ini, NuevoDejaUnEstudioSinTitulo)
{
    // A name that the new study must replace, so that the check cannot pass on the initial state.
    DameEstudio()->sNomEst = QStringLiteral("otro");
    Mostrar([](TFormini& ini) { ini.labNuevoClick(); });
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Sin título"));
    EXPECT_TRUE(gApp.fEstudioNuevo);
    EXPECT_FALSE(p->FormdisPag->isHidden());
}

TEST_F(Ini, RecienteElegidoPasaASerElEstudio)
{
    // QFile::copy does not create folders, so the study's folder has to exist first. A real study
    // is needed here because the choice loads it.
    QDir().mkpath(ent.prog.Archivo(QStringLiteral("estudios/ABC")));
    QString sRuta = ent.prog.Archivo(QStringLiteral("estudios/ABC/ABC.krm"));
    ASSERT_TRUE(QFile::copy(RutaDatosPrueba(QStringLiteral("krm/minimo.krm")), sRuta));
    GuardarArchivosRecientes({sRuta}, {QStringLiteral("Mínimo")});
    p->CargarMenuRecientes();
    Mostrar([](TFormini& ini) { ini.labficClick(1); });
    EXPECT_EQ(nResultadoVisto, -5);
    EXPECT_EQ(vista.filas, QStringList({"ABC - Mínimo"}));
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Mínimo"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Brelox Pelda (ABC.krm  -  Mínimo)"));
    EXPECT_EQ(ent.nTerminado, 0);
}

// A legacy study chosen in the open dialog is converted and the start screen
// closes on it, as it does for a study file.
TEST_F(Ini, AbrirUnEstudioLegadoCierraConElConvertido)
{
    InstalarLectorLegado();
    const QString sKrx = ent.prog.Archivo(QStringLiteral("estudios/ESTUDIO/ESTUDIO.krx"));
    QDir().mkpath(QFileInfo(sKrx).path());
    ASSERT_TRUE(QFile::copy(RutaDatosPrueba(QStringLiteral("krx/estudio.krx")), sKrx));
    TGuion guion;
    guion.Fichero(sKrx);
    TRespuestas r;   // saved despite the flow warnings
    int nResultado = 0;
    bool fAbierta = true;
    const int nVeces = Mostrar([&](TFormini& ini) {
        ini.open();
        ini.labAbrirClick();
        nResultado = ini.nResultado;
        fAbierta = ini.isVisible();
        // Closes the window only if the choice left it open, so that it is not left showing when
        // the checks below are going to fail.
        if (fAbierta) ini.picloseClick();
    });
    EXPECT_EQ(nVeces, 1);
    EXPECT_EQ(nResultado, 99);
    EXPECT_FALSE(fAbierta);
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Encuesta de ejemplo año"));
    // The study now belongs to a .KRM file, not to the .krx that was chosen; the case of the
    // extension does not matter.
    EXPECT_TRUE(DameEstudio()->sFichero.endsWith(QStringLiteral(".KRM"), Qt::CaseInsensitive));
    EXPECT_EQ(ent.nTerminado, 0);
    ReiniciarEstadoLegado();
}
