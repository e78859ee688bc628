// The main window's protocol and instructions texts, the server transfer
// commands with their log-in timers, the log switches and the interface
// language.
#include "app/FREditorHTML.h"
#include "app/FRPrinc.h"
#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "app/TraduccionInterfaz.h"
#include "common/Config.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvNavBar.h"
#include "remote/EstadoRemoto.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {
// Opens a dialog of another subsystem by class name; the pending message when
// nobody registered it.
int AbrirPorClase(const QString& sClase, const QString& sCaption, QWidget* padre, QVariantMap& par)
{
    // Checked before opening, so that an unregistered class gives a message. The caller then gets
    // Rejected, the same as when the user cancels.
    if (!DialogoRegistrado(sClase)) {
        ComandoPendiente(sCaption);
        return QDialog::Rejected;
    }
    return AbrirDialogo(sClase, padre, par);
}

// The settings array "conexiones" as compact JSON; false when there is none.
bool LeerConexiones(QString& sConexiones)
{
    // A settings file that cannot be read counts as having no connections: any exception becomes
    // false and sConexiones stays as it was.
    try {
        const json::object doc = LeerDocumentoConfig();
        const json::value* v = doc.if_contains("conexiones");
        // The array is not checked for content, so an empty one still returns true and is passed
        // on as "[]".
        if (!v || !v->is_array()) return false;
        sConexiones = QString::fromUtf8(json::serialize(*v));
        return true;
    } catch (...) {
        return false;
    }
}

void SinConexion()
{
    MostrarMensajeInfo(Tr("No existe ninguna conexión configurada") + QLatin1Char('\r') + Tr("Imposible continuar"),
                       Tr("Conexión a servidor"));
}

// Ties a language entry to its object name and handler. The code in the middle matches the one the
// handler passes on.
struct TIdiomaMenu {
    const char* sNombre;
    const char* sCodigo;
    void (TFormPrinc::*handler)();
};
// The order is a rule: ConectarComandosTransferencia pairs rows with the menu's actions by index,
// so the third action becomes omEn. Moving a row without moving its menu entry would switch to the
// wrong language.
const TIdiomaMenu idiomasMenu[] = {{"omEs", "es", &TFormPrinc::omEsClick}, {"omCa", "ca", &TFormPrinc::omCaClick},
                                   {"omEn", "en", &TFormPrinc::omEnClick}, {"omPt", "pt", &TFormPrinc::omPtClick},
                                   {"omBR", "br", &TFormPrinc::omBRClick}, {"omFr", "fr", &TFormPrinc::omFrClick}};
}   // namespace

void TFormPrinc::BtnProtocoloItemClick() { EditarTextoEstudio(true); }

void TFormPrinc::BtnInstruccionesItemClick() { EditarTextoEstudio(false); }

// Edits the protocol or the instructions of the current study, in the current editing language,
// through the HTML editor dialog.
void TFormPrinc::EditarTextoEstudio(bool fProtocolo)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // Kept as stored, before the replacements below, so that the final comparison is made against
    // the real text.
    const QString sAntes = fProtocolo ? e->RetornaProtocolo(nIdioma) : e->RetornaInstrucciones(nIdioma);
    QString s = sAntes;
    // The editor receives quotes with a backslash and line ends as tags: a"b becomes a\"b, and a
    // CR LF pair becomes <br>. A lone LF is left as it is.
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    QVariantMap par{{QStringLiteral("Texto"), s}, {QStringLiteral("Clase"), QString()},
                    {QStringLiteral("fCambiaImg"), true}};
    // par works in both directions: the new text is read back from the "Texto" entry. Any result
    // but Accepted leaves the study untouched.
    if (AbrirDialogo(QStringLiteral("TFormEditorHTML"), this, par) != QDialog::Accepted) return;
    const QString sNuevo = par.value(QStringLiteral("Texto")).toString();
    if (fProtocolo)
        e->GuardaProtocolo(nIdioma, sNuevo);
    else
        e->GuardaInstrucciones(nIdioma, sNuevo);
    // A changed text is saved like any other change.
    if (sNuevo != sAntes) e->fModificado = true;
}

// Uploads the current study after three checks in order: it is saved, it has no structure errors,
// and there are connections. The first that fails ends the command.
void TFormPrinc::btnSubirFicItemClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const QString sCaption = Tr("Subir fichero");
    // A name containing .KRX, in upper or lower case, calls for saving even when nothing was
    // modified.
    if (e->fModificado || e->sFichero.toUpper().contains(QLatin1String(".KRX"))) {
        if (MostrarMensajeSiNo(Tr("Es necesario guardar el cuestionario antes de subir") + QLatin1Char('\r') +
                                   Tr("¿Desea continuar?"),
                               sCaption) != nResSi)
            return;
        // Only a study written to its file goes on.
        if (!GuardarEstudioActual()) return;
        // The study is fetched again after saving instead of trusting the earlier pointer, and the
        // error list below is read from this one.
        e = DameEstudio();
        if (!e) return;
    }
    if (!e->slErrores.isEmpty()) {
        MostrarMensajeInfo(Tr("El estudio contiene errores de estructura. Imposible continuar"), sCaption);
        return;
    }
    LeerTiempoConex();
    QString sConexiones;
    if (!LeerConexiones(sConexiones)) {
        SinConexion();
        return;
    }
    QVariantMap par{{QStringLiteral("conexiones"), sConexiones}};
    AbrirPorClase(QStringLiteral("TFormSubirFic"), sCaption, this, par);
}

void TFormPrinc::btnDescargarItemClick() { Descargar(); }

// True means the download dialog was accepted. No connections, an unregistered dialog and a cancel
// all give false.
bool TFormPrinc::Descargar()
{
    LeerTiempoConex();
    QString sConexiones;
    if (!LeerConexiones(sConexiones)) {
        SinConexion();
        return false;
    }
    QVariantMap par{{QStringLiteral("conexiones"), sConexiones}};
    return AbrirPorClase(QStringLiteral("TFormDescargar"), Tr("Descargar cuestionario"), this, par) ==
           QDialog::Accepted;
}

bool TFormPrinc::DescargarCuestionario() { return Descargar(); }

void TFormPrinc::btnConfigConexItemClick()
{
    // No connections are required or passed here, so this dialog can be opened while none is
    // configured yet.
    QVariantMap par;
    AbrirPorClase(QStringLiteral("TformConfigConex"), Tr("Configuración de conexión remota a datos"), this, par);
}

void TFormPrinc::ConfigurarConexion() { btnConfigConexItemClick(); }

void TFormPrinc::ActivLogsExecute()
{
    QVariantMap par;
    AbrirPorClase(QStringLiteral("TFormActivLogs"), Tr("Configurar logs"), this, par);
}

// A QTimer repeats unless told otherwise, so it is stopped first and the upload log-in is
// forgotten once per start.
void TFormPrinc::TimerConexTimer()
{
    TimerConex->stop();
    OlvidarLogin(gRemoto.LoginSubida);
}

// The download log-in has its own timer, so one running out leaves the other log-in alone.
void TFormPrinc::TimerConexDesTimer()
{
    TimerConexDes->stop();
    OlvidarLogin(gRemoto.LoginDescarga);
}

void TFormPrinc::omEsClick() { CambiarIdiomaInterfaz(QStringLiteral("es")); }
void TFormPrinc::omCaClick() { CambiarIdiomaInterfaz(QStringLiteral("ca")); }
void TFormPrinc::omEnClick() { CambiarIdiomaInterfaz(QStringLiteral("en")); }
void TFormPrinc::omPtClick() { CambiarIdiomaInterfaz(QStringLiteral("pt")); }
void TFormPrinc::omBRClick() { CambiarIdiomaInterfaz(QStringLiteral("br")); }
void TFormPrinc::omFrClick() { CambiarIdiomaInterfaz(QStringLiteral("fr")); }

// Changes the interface language while the program runs. Choosing the current one shows a message
// and writes nothing.
void TFormPrinc::CambiarIdiomaInterfaz(const QString& sCodigo)
{
    if (sCodigo == gApp.sIdiomaInterfaz) {
        MostrarMensajeInfo(Tr("La aplicación ya está cargada en el idioma seleccionado"), windowTitle());
        return;
    }
    // The choice is stored even without its dictionary: the interface then stays in Spanish.
    try {
        // A failed write is ignored: the new language still applies in this session, though it has
        // not been stored.
        EscribirConfig(QStringLiteral("idiomas"), QStringLiteral("idioma"), sCodigo);
    } catch (...) {
    }
    // The loader takes no argument, so the code is set before it runs, and the window is
    // translated last, once the dictionary has been loaded.
    gApp.sIdiomaInterfaz = sCodigo;
    CargarTraduccionInterfaz();
    TraducirVentanaPrinc();
}

void TFormPrinc::TraducirVentanaPrinc()
{
    TraducirVentana(this);
    for (int i = 0; i < MenuPrinc->Count(); ++i) {
        TItemMenu* item = MenuPrinc->Item(i);
        // The caption may already be translated, so it is first turned back into its source text.
        // Going from Catalan to English would otherwise look up a Catalan caption.
        item->sCaption = TrTexto(TextoOrigenInterfaz(item->sCaption));
    }
}

void TFormPrinc::ConectarComandosTransferencia()
{
    auto conectar = [this](QAction* a, auto handler) {
        if (!a) return;
        // Earlier connections of this action to the window are removed first; without this, a
        // second call would run the handler twice per click.
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, handler);
    };
    conectar(Accion(QStringLiteral("SubirFic")), &TFormPrinc::btnSubirFicItemClick);
    conectar(Accion(QStringLiteral("DescargaFic")), &TFormPrinc::btnDescargarItemClick);
    conectar(Accion(QStringLiteral("ActivLogs")), &TFormPrinc::ActivLogsExecute);
    const QList<QAction*> entradas = popIdiomas->actions();
    // Stops at the shorter of the table and the menu, so extra menu entries keep their name and
    // connections.
    for (int i = 0; i < int(std::size(idiomasMenu)) && i < entradas.size(); ++i) {
        entradas[i]->setObjectName(QString::fromLatin1(idiomasMenu[i].sNombre));
        conectar(entradas[i], idiomasMenu[i].handler);
    }
    // The upload and download dialogs restart the timers with the keep-alive time.
    gRemoto.ArrancarTimerConex = [](bool fSubida) {
        // Starting a running QTimer begins its interval again, so each call postpones the moment
        // when the log-in is forgotten. The window is looked up at each call, and without one
        // nothing happens.
        if (TFormPrinc* p = gApp.FormPrinc) (fSubida ? p->TimerConex : p->TimerConexDes)->start(gRemoto.nTiempoConex);
    };
    // Stops the countdown without forgetting the log-in, unlike the timer handlers.
    gRemoto.PararTimerConex = [](bool fSubida) {
        if (TFormPrinc* p = gApp.FormPrinc) (fSubida ? p->TimerConex : p->TimerConexDes)->stop();
    };
}

// Runs the handler for a menu item name, compared exactly. True means the name belongs to this
// group, even if the user then cancels; false tells the caller that nothing ran.
bool TFormPrinc::EjecutarItemTransferencia(const QString& sNombre)
{
    const struct {
        const char* sNombre;
        void (TFormPrinc::*handler)();
    } filas[] = {{"omProtocolo", &TFormPrinc::BtnProtocoloItemClick},
                 {"omInstrucciones", &TFormPrinc::BtnInstruccionesItemClick},
                 {"omSubirFicheros", &TFormPrinc::btnSubirFicItemClick},
                 {"omDescargar", &TFormPrinc::btnDescargarItemClick},
                 {"omConfiguracion", &TFormPrinc::btnConfigConexItemClick}};
    for (const auto& f : filas)
        if (sNombre == QLatin1String(f.sNombre)) {
            (this->*f.handler)();
            return true;
        }
    return false;
}
