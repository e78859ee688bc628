/*
 * Starts the program and takes it down again. IniciarPrograma sets folders and dialog openers
 * first, then reads the configuration and prepares the browser engine's environment, and only
 * after that creates the profile, the windows and their pages. The windows are reached through
 * gApp, which the hooks given to the dialogs read at call time, so they can be registered before
 * any window exists. Small functions that take their inputs as arguments work out switches, ports,
 * flags and addresses. LiberarPrograma deletes the windows before the profile they use.
 */
#include "app/Arranque.h"

#include "app/FRDebug.h"
#include "app/FRDisPag.h"
#include "dialogs/properties/FRFuenteEstilo.h"
#include "app/FREditorHTML.h"
#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "app/FRSimula.h"
#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Config.h"
#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "common/Traduccion.h"
#include "common_ui/DialogosExpresiones.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/InstalarDialogos.h"
#include "legacy/LectorLegado.h"
#include "dialogs/fields/RegistroCampos.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "dialogs/logic/RegistroLogica.h"
#include "dialogs/itemtables/RegistroCuadro.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "languages/RegistroLenguas.h"
#include "io/ClienteIA.h"
#include "io/RegistroEstructura.h"
#include "io/RegistroIA.h"
#include "io/RegistroTablas.h"
#include "app/ArbolEstudio.h"
#include "model/TEstudioQue.h"
#include "dialogs/modules/RegistroModulos.h"
#include "dialogs/properties/RegistroPropiedades.h"
#include "app/FRAutoPosicionar.h"
#include "editing/Paginas.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"
#include "common_ui/RegistroDialogos.h"
#include "languages/DialogosIdiomas.h"
#include "languages/OpcionesSistema.h"   // TEstilo in a QVariant
#include "model/TEstilo.h"
#include "platform/ClienteHttp.h"
#include "platform/TNavegador.h"
#include "remote/EstadoRemoto.h"
#include "remote/RegistroRemoto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QUrl>
#include <QWebEngineProfile>

// Accepts exactly four characters, a dash or slash followed by "exp" in any case: "-exp" and
// "/EXP" match, "--exp" and "-expo" do not.
bool TieneSwitchExp(const QStringList& slArgs)
{
    for (const QString& s : slArgs)
        if (s.size() == 4 && (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('/')) &&
            s.mid(1).compare(QLatin1String("exp"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Tries ports upwards from 9055: with 9055 and 9056 taken it gives 9057. The search stops at
// 65535, which is returned without being tested.
int ElegirPuertoDepuracion(const std::function<bool(int)>& fOcupado)
{
    int nPuerto = 9055;
    while (nPuerto < 65535 && fOcupado(nPuerto)) ++nPuerto;
    return nPuerto;
}

TEntornoNavegador EntornoNavegador(bool fExperimental, bool fDepuracion, const QByteArray& sFlagsPrevios,
                                   const std::function<bool(int)>& fOcupado)
{
    TEntornoNavegador e;
    QByteArrayList flags;
    // Flags already in the environment are kept and put first. With none there and no experimental
    // switch, the result is just "--lang=es".
    if (!sFlagsPrevios.trimmed().isEmpty()) flags.append(sFlagsPrevios.trimmed());
    flags.append("--lang=es");
    if (fExperimental) flags.append("--enable-experimental-web-platform-features");
    e.sFlags = flags.join(' ');
    // Ports are probed only in debug mode; otherwise the address stays empty, which the caller
    // takes as "no remote debugging". The loopback address keeps the port off the network.
    if (fDepuracion) e.sDepuracionRemota = "127.0.0.1:" + QByteArray::number(ElegirPuertoDepuracion(fOcupado));
    return e;
}

TInterruptoresDepuracion LeerInterruptoresDepuracion(const std::function<QString(const QString&)>& leer)
{
    TInterruptoresDepuracion d;
    d.fDepuracion = leer(QStringLiteral("activado")) == QLatin1String("1");
    // The generator switch counts only while debugging is on, so fVerGenerador never comes back
    // true without fDepuracion.
    if (d.fDepuracion) d.fVerGenerador = leer(QStringLiteral("generador")) == QLatin1String("1");
    return d;
}

QStringList DireccionesInicio(int nPuerto)
{
    QString sPuerto = QString::number(nPuerto);
    return {QStringLiteral("http://localhost:") + sPuerto + QStringLiteral("/entrevistas/estilos.html"),
            QStringLiteral("http://127.0.0.1:") + sPuerto + QStringLiteral("/entrevistas/dis.html"),
            QStringLiteral("http://localhost:") + sPuerto + QStringLiteral("/entrevistas/editor.html"),
            QStringLiteral("http://localhost:") + sPuerto + QStringLiteral("/entrevistas/simulacion.html")};
}

// What the dialog folders reach of the main window.
void LlenarEnlacesApp()
{
    // The lambdas look gApp up on each call and test the window pointers before using them. They
    // are stored while the windows do not exist yet and must not capture them.
    gEnlacesApp.ComandoPendiente = ComandoPendiente;
    gEnlacesApp.ChkFilCod = [] { return gApp.nChkFilCod; };
    gEnlacesApp.IdiomaInterfaz = [] { return gApp.sIdiomaInterfaz; };
    gEnlacesApp.Depuracion = [] { return gApp.fDepuracion; };
    // Runs the one shared editor window modally. sTexto changes only when the user accepts; false
    // means cancelled, or no editor yet.
    gEnlacesApp.EditarHTML = [](QString& sTexto, const QString& sClase) {
        TFormEditorHTML* ed = gApp.FormEditorHTML;
        if (!ed) return false;
        ed->Texto = sTexto;
        ed->Clase = sClase;
        EjecutarModal(*ed);
        if (ed->fcancelar) return false;
        sTexto = ed->Texto;
        return true;
    };
    gEnlacesApp.AbrirDevTools = AbrirDevTools;
    gEnlacesApp.ActCSSDise = [] {
        if (TFormPrinc* p = gApp.FormPrinc; p && p->FormdisPag) p->FormdisPag->ActCSSDise();
    };
    // Renames one row without rebuilding the list; nVar is both row and variable index. With the
    // generator shown, a field "P1" with generator 3 on page 2 reads "P1", a tab, then "3 - Pag
    // 2".
    gEnlacesApp.NombrarEnVistas = [](int, int nVar, const QString& sNombre) {
        TFormPrinc* p = gApp.FormPrinc;
        if (!p || nVar < 0 || nVar >= p->ListVar->count()) return;
        QString s = sNombre;
        if (gApp.fVerGenerador)
            if (const TVariableQue* v = DameVariable(nVar))
                s += QLatin1Char('\t') + QString::number(v->nGenerador) + QStringLiteral(" - Pag ") + QString::number(v->nPag);
        p->ListVar->item(nVar)->setText(s);
    };
    gEnlacesApp.CrearArbol = [](bool fArbol, bool fLista) {
        if (TFormPrinc* p = gApp.FormPrinc) p->CrearArbol(fArbol, fLista);
    };
    gEnlacesApp.LabSincronizarClick = [] {
        if (TFormPrinc* p = gApp.FormPrinc) p->LabSincronizarClick();
    };
    gEnlacesApp.MostrarPagina = [] {
        TFormPrinc* p = gApp.FormPrinc;
        if (!p || !p->FormdisPag) return;
        // Pages may have been removed meanwhile: page 7 of 5 becomes 5. The inner max keeps the
        // upper limit at 1 for a study without pages, since std::clamp requires it not to lie
        // below the lower one.
        const int n = std::clamp(p->FormdisPag->nPag, 1, std::max(1, NumPaginas()));
        p->FormdisPag->nPag = n;
        p->MostrarPag(n);
        p->FormdisPag->ActPag(n);
    };
    gEnlacesApp.AbrirArchivoDescargado = [](const QString& sNom) {
        TFormPrinc* p = gApp.FormPrinc;
        return p && p->AbrirArchivoDescargado(sNom);
    };
    gEnlacesApp.GuardarEstudio = [] {
        TFormPrinc* p = gApp.FormPrinc;
        return p && p->GuardarEstudioActual();
    };
    gEnlacesApp.IconoEnVistas = [](int) {
        if (TFormPrinc* p = gApp.FormPrinc) p->CrearArbol(true, true);
    };
    gEnlacesApp.RenumerarVar = [] { RenumerarVar(false); };
    gEnlacesApp.CargarListaIdiomas = [] {
        if (TFormPrinc* p = gApp.FormPrinc) p->CargarListaIdiomas();
    };
    gEnlacesApp.AutoPosicionar = [] {
        // The page answers the run later: the dialog lives until the next run
        // has taken its place.
        static std::unique_ptr<TFormAutoPosicionar> anterior;
        auto f = std::make_unique<TFormAutoPosicionar>(gApp.FormPrinc);
        f->chkAlto->setChecked(true);
        f->eancho->setText(QStringLiteral("90"));
        f->eseparacion->setText(QString::number(DameEstudio() ? DameEstudio()->nSeparacion : 1));
        f->eposx->setText(QStringLiteral("-1"));
        f->eposy->setText(QStringLiteral("-1"));
        f->procesar();
        // The assignment destroys the dialog of the previous run, and comes last so that the new
        // run has started by then.
        anterior = std::move(f);
    };
}

namespace {

// Openers of the app's own dialogs for the dialog families; the pending road.
void RegistrarDialogosApp()
{
    EstablecerDialogoPendiente(DialogoPendiente);
    // The style travels in and out through the map. After a cancel the map is left as it came; on
    // acceptance "estilo" is replaced and "sInterlineado" added.
    RegistrarDialogo(QStringLiteral("TFormFuenteEstilo"), [](QWidget* padre, QVariantMap& p) {
        TFormFuenteEstilo f(padre);
        TEstilo e;
        if (p.contains(QStringLiteral("estilo"))) {
            e = p.value(QStringLiteral("estilo")).value<TEstilo>();
            f.Estilo = &e;
        }
        if (p.contains(QStringLiteral("sCaption"))) f.setWindowTitle(p.value(QStringLiteral("sCaption")).toString());
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) {
            f.GuardaEnEstilo(e);
            p[QStringLiteral("estilo")] = QVariant::fromValue(e);
            p[QStringLiteral("sInterlineado")] = f.einterlineado->text();
        }
        return r;
    });
}

void CrearPerfil()
{
    // An existing profile is kept, so a repeated call does no harm.
    if (gApp.Perfil) return;
    // Cache and stored values in "cache" beside the program.
    auto* perfil = new QWebEngineProfile(QStringLiteral("vorlith"));
    QString sCache = gComun.sCarpetaPrograma + QStringLiteral("cache");
    perfil->setCachePath(sCache);
    perfil->setPersistentStoragePath(sCache);
    gApp.Perfil = perfil;
}
}   // namespace

// With false, the study dialog families and the hooks in gEnlacesApp are left out, and only the
// five registrations at the end are made.
void RegistrarFamiliasDialogos(bool fFamiliasEstudio)
{
    if (fFamiliasEstudio) {
        RegistrarDialogosCampos();
        RegistrarDialogosAsistentes();
        RegistrarDialogosGrupos();
        RegistrarDialogosLogica();
        RegistrarDialogosCuadro();
        RegistrarDialogosHerramientas();
        RegistrarDialogosLenguas();
        RegistrarDialogosEstructura();
        RegistrarDialogosIA();
        RegistrarDialogosTablas();
        RegistrarDialogosRemotos();
        // These are passed as functions because the windows and the connection are created later
        // in IniciarPrograma; each is evaluated when a dialog asks. The second one is true only
        // when both connection texts are filled in.
        RegistrarDialogosPropiedades({[] { return gApp.FormPropsPelda.data(); },
                                      [] { return gApp.ConexSulvane && !gApp.ConexSulvane->pld_prompt_api.isEmpty() &&
                                                  !gApp.ConexSulvane->pld_fic_api.isEmpty(); },
                                      [] { gApp.fEstudioNuevo = true; },
                                      [](QWidget* padre) {
                                          TFormAutoPosicionar dlg(padre);
                                          EjecutarModal(dlg);
                                      },
                                      AbrirDevTools});
        LlenarEnlacesApp();
        RegistrarDialogosEdicion();
    }
    RegistrarDialogosExpresiones();
    RegistrarDialogosModulos();
    RegistrarDialogosEditor();
    RegistrarDialogosApp();
    RegistrarDialogosIdiomas();
}

bool IniciarPrograma(const QStringList& slArgs, const TOpcionesInicio& opciones)
{
    // The first argument is the program's own path and is skipped.
    gApp.fExperimental = TieneSwitchExp(slArgs.mid(1));

    QString sCarpeta = opciones.sCarpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : opciones.sCarpetaPrograma;
    sCarpeta = QDir::fromNativeSeparators(sCarpeta);
    // Other paths are formed by plain concatenation, such as folder + "cache", so the closing
    // slash is required.
    if (!sCarpeta.endsWith(QLatin1Char('/'))) sCarpeta += QLatin1Char('/');
    gComun.sCarpetaPrograma = sCarpeta;
    if (opciones.fDialogos) InstalarDialogosComunes();
    InstalarLectorLegado();
    RegistrarFamiliasDialogos(opciones.fDialogos);
    CrearListaFuentes();

    // A first run writes the default configuration before anything is read from it.
    if (!ExisteConfig()) CrearConfigDefecto();
    NormalizarEstilosConfig();

    // The debug switch decides on the remote-debugging port, so it is read
    // before the browser engine starts.
    TInterruptoresDepuracion dep = LeerInterruptoresDepuracion(
        [](const QString& sClave) { return LeerConfigSiExiste(QStringLiteral("depurar"), sClave); });
    TEntornoNavegador entorno = EntornoNavegador(gApp.fExperimental, dep.fDepuracion,
                                                 qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                                                 [](int n) { return PuertoOcupado(quint16(n), "127.0.0.1"); });
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", entorno.sFlags);
    // A value inherited from the environment would open a debugging port although the switch is
    // off, so it is removed.
    if (entorno.sDepuracionRemota.isEmpty())
        qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    else
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", entorno.sDepuracionRemota);
    gApp.nPuertoDepuracion = entorno.sDepuracionRemota.isEmpty() ? 0 : entorno.sDepuracionRemota.split(':').last().toInt();

    auto splash = std::make_unique<TFormSplash>();
    splash->show();
    splash->repaint();
    // The event loop is not running yet, so pending events are handled by hand to get the splash
    // window on screen.
    QApplication::processEvents();

    QCoreApplication::setApplicationName(QStringLiteral("Diseño de cuestionarios - Zelm"));

    QString sEstudios = CargarConfigRutas();
    if (!sEstudios.trimmed().isEmpty()) QDir().mkpath(sEstudios);
    QDir().mkpath(gComun.sCarpetaPrograma + QStringLiteral("temp"));

    TFormatoRegional formato = FormatoRegional();
    // Dates and times keep "/" and ":" whatever the system's regional settings say; the rest of
    // the format is left as found.
    formato.DateSeparator = QLatin1Char('/');
    formato.TimeSeparator = QLatin1Char(':');
    EstablecerFormatoRegional(formato);

    gApp.fDepuracion = dep.fDepuracion;
    gApp.fVerGenerador = dep.fVerGenerador;
    PonLogActivo(gApp.fDepuracion);

    // The profile must exist before the windows, as FormPropsPelda receives it in its constructor.
    CrearPerfil();
    gApp.FormPrinc = new TFormPrinc();
    gApp.FormPropsPelda = new TFormPropsPelda(gApp.FormPrinc, gApp.Perfil, true);
    gApp.FormSimula = new TFormSimula(gApp.FormPrinc);
    gApp.FormEditorHTML = new TFormEditorHTML(gApp.FormPrinc);
    gApp.FormPropsPelda->ReiniciarEditorHTML = [] {
        if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
    };

    gRemoto.ConexSulvane = TConexSulvane();
    // Points into gRemoto instead of owning a copy, so the settings loaded next are seen through
    // both names.
    gApp.ConexSulvane = &gRemoto.ConexSulvane;
    CargarConfigConexion(*gApp.ConexSulvane);
    LeerAjustesHttp();
    LeerAjustesIA();

    // The running server's port is preferred, as the pages are loaded from it; the configured
    // number serves when there is no server object.
    int nPuerto = ServidorWeb() ? ServidorWeb()->PuertoWeb() : gComun.nPuertoServidor;
    QStringList dirs = DireccionesInicio(nPuerto);
    gApp.FormPropsPelda->editorcss->Cargar(QUrl(dirs[0]));
    gApp.FormPrinc->FormdisPag->nav->Cargar(QUrl(dirs[1]));
    gApp.FormEditorHTML->nav->Cargar(QUrl(dirs[2]));
    if (gApp.FormSimula && gApp.FormSimula->nav) gApp.FormSimula->nav->Cargar(QUrl(dirs[3]));

    splash->close();
    splash.reset();
    // Without a window manager "maximised" means nothing: take the screen.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) gApp.FormPrinc->setGeometry(pantalla->availableGeometry());
    gApp.FormPrinc->showMaximized();
    return true;
}

// Deletes what IniciarPrograma created. Windows that were never made are null, and deleting null
// does nothing.
void LiberarPrograma()
{
    // Views go before their profile.
    delete gApp.FormLoadNav.data();
    delete gApp.FormSimula.data();
    delete gApp.FormEditorHTML.data();
    delete gApp.FormPropsPelda.data();
    delete gApp.FormPrinc.data();
    LiberarDevTools();
    delete gApp.Perfil;
    // Reset so that CrearPerfil would build a new profile instead of returning early with a
    // deleted one.
    gApp.Perfil = nullptr;
}
