/*
 * Turns termination signals into an orderly close on the event loop. The signal handler only
 * writes the signal number to a socket pair; a notifier reads it at the other end and queues
 * Terminar. Terminar first replaces the answers of messages and dialogs, then closes open modal
 * windows, runs the close step and finally the exit step. InstalarTerminacion has to run once the
 * application object exists, since the notifier belongs to it.
 */
#include "app/Terminacion.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to end 0 and the notifier reads from end 1; -1 means not installed yet.
int aSocket[2] = {-1, -1};
bool fTerminando = false;
std::function<bool()> fnCerrar;
std::function<void()> fnSalir;

void Manejador(int nSenal)
{
    // A signal can interrupt any code, so nothing but a write is done here, one of the few calls
    // allowed in a handler. Signal numbers such as 15 fit in the single byte.
    const unsigned char c = static_cast<unsigned char>(nSenal);
    [[maybe_unused]] const ssize_t n = ::write(aSocket[0], &c, 1);
}

// Questions answered Yes (a two-button box: its first button), the rest
// acknowledged; each one goes to standard error.
int RespuestaDesatendida(const TMensaje& m)
{
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(m.sCaption), qUtf8Printable(m.sTexto));
    switch (m.nTipo) {
    case nMsgSiNo:
    case nMsgSiNoCancelar:
    case nMsgBotones:
        return nResSi;
    default:
        return nResAceptar;
    }
}

// The modal windows open when the signal came are left as Cancel.
void CerrarModales()
{
    // The count is bounded so that windows which keep opening others cannot hold up the end
    // forever.
    for (int n = 0; n < 50; ++n) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        // A window that refused to close is hidden, so that the next turn reaches the one beneath
        // it.
        if (QApplication::activeModalWidget() == w) w->hide();
    }
}

bool CerrarPrograma()
{
    TFormPrinc* p = gApp.FormPrinc;
    if (!p) return true;
    return p->close();
}

}   // namespace

bool Terminando() { return fTerminando; }

void ReiniciarTerminacion() { fTerminando = false; }

void Terminar(int nSenal, const std::function<bool()>& cerrar, const std::function<void()>& salir)
{
    // The exit code follows the shell's custom, 128 plus the signal: 143 for SIGTERM (15). _Exit
    // runs no destructors or exit handlers, which could hang as well.
    if (fTerminando) std::_Exit(128 + nSenal);
    fTerminando = true;
    // Set before any window closes, because rejecting a dialog may itself ask a question.
    EstablecerRespondedorMensajes(RespuestaDesatendida);
    // A dialog asked for on the way out is not shown: it answers as its OK would.
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Accepted); });
    if (QCoreApplication::instance()) CerrarModales();
    const bool fCerrado = cerrar ? cerrar() : true;
    // A refused close is only reported; salir still runs below.
    if (!fCerrado) {
        const TEstudioQue* e = DameEstudio();
        std::fprintf(stderr, "%s\n",
                     qPrintable(e && e->fModificado ? QStringLiteral("El estudio no se ha podido guardar al terminar.")
                                                    : QStringLiteral("El programa termina sin cerrar su ventana.")));
    }
    if (salir) salir();
}

bool InstalarTerminacion(std::function<bool()> cerrar, std::function<void()> salir)
{
    // A later call replaces just these two steps, as the socket pair and the handlers are set up
    // once.
    fnCerrar = cerrar ? std::move(cerrar) : std::function<bool()>(CerrarPrograma);
    fnSalir = salir ? std::move(salir) : [] { QCoreApplication::exit(0); };
    if (aSocket[0] >= 0) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, aSocket) != 0) return false;
    auto* notificador = new QSocketNotifier(aSocket[1], QSocketNotifier::Read, qApp);
    QObject::connect(notificador, &QSocketNotifier::activated, qApp, [notificador] {
        notificador->setEnabled(false);
        unsigned char c = 0;
        // If the byte cannot be read, the wake-up still counts as a SIGTERM.
        if (::read(aSocket[1], &c, 1) != 1) c = SIGTERM;
        notificador->setEnabled(true);
        // Run from the main loop, not from inside a modal box's own loop.
        QMetaObject::invokeMethod(
            qApp, [c] { Terminar(c, fnCerrar, fnSalir); }, Qt::QueuedConnection);
    });
    struct sigaction sa {};
    sa.sa_handler = Manejador;
    sigemptyset(&sa.sa_mask);
    // Interrupted system calls resume by themselves where the system allows it, so other code sees
    // fewer EINTR failures.
    sa.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
    return true;
}
