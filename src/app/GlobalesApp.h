#pragma once
// Program-wide values of the start-up and the main window, gathered in one place.
#include "common_ui/RegistroDialogos.h"   // EjecutarModal
#include "remote/TConexSulvane.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>

class QDialog;
class QWebEngineProfile;
class TFormPrinc;
class TFormSimula;
class TFormEditorHTML;
class TFormPropsPelda;
class TFormLoadNav;

struct TEstadoApp {
    bool fExperimental = false;
    bool fDepuracion = false;
    bool fVerGenerador = false;
    bool fOrdenarVariables = true;     // pregunta.ordenar
    int nChkFilCod = 0;                // cuestionario.chkfilcod
    bool fEstudioNuevo = false;        // created and not yet saved
    int nPuertoDepuracion = 0;         // 0: remote debugging closed
    QString sIdiomaInterfaz;
    QStringList slIdiomasInterfaz;
    std::unique_ptr<QTranslator> Traductor;   // translation of the interface language
    std::unique_ptr<QTranslator> TraductorQt; // Qt's own dialogs in that language
    TConexSulvane* ConexSulvane = nullptr;   // gRemoto.ConexSulvane once started

    // The forms that live for the whole run (owned by the start-up).
    QPointer<TFormPrinc> FormPrinc;
    QPointer<TFormSimula> FormSimula;
    QPointer<TFormEditorHTML> FormEditorHTML;
    QPointer<TFormPropsPelda> FormPropsPelda;
    // The loading overlay while it is open.
    QPointer<TFormLoadNav> FormLoadNav;
    // The browser profile of the program's views (null: the default one).
    QWebEngineProfile* Perfil = nullptr;

    // Ends the process; tests replace it to run the closing road.
    std::function<void()> Terminar;
};

extern TEstadoApp gApp;

void ReiniciarEstadoApp();
// The information "<caption>: todavía no está disponible." titled with the caption.
void ComandoPendiente(const QString& sCaption);
