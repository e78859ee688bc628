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
// Setting cuestionario.chkfilcod as 0 or 1; the options dialog writes it as true or false.
int LeerChkFilCod();
// The information "<caption>: todavía no está disponible." titled with the caption.
void ComandoPendiente(const QString& sCaption);

// The caption of the command the user chose (menu entry, tool button, popup
// entry), held while it runs so that a dialog it opens that is not built yet
// is named by it.
class TComandoEnCurso {
public:
    explicit TComandoEnCurso(const QString& sCaption);
    ~TComandoEnCurso();
    TComandoEnCurso(const TComandoEnCurso&) = delete;
    TComandoEnCurso& operator=(const TComandoEnCurso&) = delete;
    static QString Caption();   // empty while no command runs

private:
    QString sAnterior;
};
// The pending road of a dialog class nobody registered: the message names the
// command that opened it, else the launch table's caption of the class.
void DialogoPendiente(const QString& sClase);
// The launch table's caption of the entry that opens the class; empty for none.
QString CaptionLanzador(const QString& sClase);
