#pragma once
// Fixtures of the application tests: a temporary program folder with its
// settings file, a message recorder, and the end hook replaced.
#include "TestSupport.h"

#include <QString>
#include <QStringList>
#include <boost/json.hpp>
#include <functional>

class TFormPrinc;

// Settings of a test program folder: studies folder inside it, the repo's
// runtime web files, a port of its own.
boost::json::object ConfigPrueba(const QString& sCarpetaPrograma);
void EscribirConfigPrueba(const QString& sCarpetaPrograma, const boost::json::object& doc);
// A port for the local server that other test programs are unlikely to use.
int PuertoPrueba();

struct TEntornoApp {
    explicit TEntornoApp(const std::function<void(boost::json::object&)>& ajustar = {});
    ~TEntornoApp();

    // A main window on its own (not shown), made the program's.
    TFormPrinc* CrearPrinc();
    QStringList LineasLog(const QString& sNombre) const;

    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men;
    int nTerminado = 0;
    TFormPrinc* princ = nullptr;
};

// Runs the event loop until the condition holds or the time is over.
bool EsperarHasta(const std::function<bool()>& cond, int nMs);

class QWidget;
// The visible labels, buttons and check boxes of the window whose text does
// not fit their width (word-wrapped labels excepted).
QStringList TextosRecortados(QWidget* ventana);
// Shows the main window as the active one, without its loading overlay.
bool MostrarActiva(TFormPrinc* p);
