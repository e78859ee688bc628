#include "app/GlobalesApp.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"

#include <QCoreApplication>
#include <QDialog>

TEstadoApp gApp;

void ReiniciarEstadoApp()
{
    if (gApp.Traductor) QCoreApplication::removeTranslator(gApp.Traductor.get());
    if (gApp.TraductorQt) QCoreApplication::removeTranslator(gApp.TraductorQt.get());
    gApp = TEstadoApp();
    ReiniciarAbridores();
}

void ComandoPendiente(const QString& sCaption)
{
    MostrarMensajeInfo(sCaption + Tr(": todavía no está disponible."), sCaption);
}
