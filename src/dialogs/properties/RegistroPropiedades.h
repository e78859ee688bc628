#pragma once
// The openers of the questionnaire-properties family, registered by class
// name: TFormPropsPelda (the one instance the program made, loaded from the
// current study on every opening) and TFormPropsFondo.
#include <functional>

class QWidget;
class QString;
class TFormPropsPelda;
class TNavegador;

// What the main window hands to the family; every member may stay empty.
struct TEnlacesPropiedades {
    std::function<TFormPropsPelda*()> Instancia;     // null or empty: a dialog made for the opening
    std::function<bool()> ClavesIA;                  // both AI service keys are set
    std::function<void()> MarcarEstudioNuevo;        // the study code changed
    std::function<void(QWidget* padre)> AutoPosicionar;   // the auto-positioning dialog, modal
    // The developer tools of a browser in a window with that caption.
    std::function<void(TNavegador* nav, const QString& sCaption, bool& fCargado)> DevTools;
};

void RegistrarDialogosPropiedades(const TEnlacesPropiedades& enlaces = {});
