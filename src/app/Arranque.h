#pragma once
// The program's start-up: browser switches, settings file and folders,
// splash, the forms that live for the whole run, the four local pages.
#include <QString>
#include <QStringList>
#include <functional>

// The switch exp after "-" or "/", in any letter case.
bool TieneSwitchExp(const QStringList& slArgs);
// The first port from 9055 up that the probe reports free.
int ElegirPuertoDepuracion(const std::function<bool(int)>& fOcupado);

// What the browser engine is started with.
struct TEntornoNavegador {
    QByteArray sFlags;              // QTWEBENGINE_CHROMIUM_FLAGS
    QByteArray sDepuracionRemota;   // QTWEBENGINE_REMOTE_DEBUGGING; empty: closed
};
// Locale "es", the experimental switch, flags already in the environment kept;
// the remote-debugging port only in debug mode (probed only then).
TEntornoNavegador EntornoNavegador(bool fExperimental, bool fDepuracion, const QByteArray& sFlagsPrevios,
                                   const std::function<bool(int)>& fOcupado);

// The debug switches: depurar.generador is read only when depurar.activado is "1".
struct TInterruptoresDepuracion {
    bool fDepuracion = false;
    bool fVerGenerador = false;
};
TInterruptoresDepuracion LeerInterruptoresDepuracion(const std::function<QString(const QString&)>& leer);

// The four start-up pages on the server's port, in load order: CSS editor,
// page designer, HTML editor, simulator.
QStringList DireccionesInicio(int nPuerto);

struct TOpcionesInicio {
    QString sCarpetaPrograma;   // empty: the executable's folder
    bool fDialogos = true;      // messages through the shared dialogs (tests keep their recorder)
};

// Registers the openers of the dialog families and the pending road; the
// families of the study's dialogs (fields, logic, item tables, properties…)
// only with fFamiliasEstudio.
void RegistrarFamiliasDialogos(bool fFamiliasEstudio = true);

// Runs the start-up up to the message loop; false when the program must end
// at once. main calls it, then the message loop.
bool IniciarPrograma(const QStringList& slArgs, const TOpcionesInicio& opciones = {});
// Frees the forms, the developer-tools windows and the browser profile, in
// that order (a regular end without the closing road, as in tests).
void LiberarPrograma();
// Fills the hook record of the dialog folders with the main window's operations.
void LlenarEnlacesApp();
