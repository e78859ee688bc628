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
}

int EjecutarModal(QDialog& dlg)
{
    if (gApp.EjecutarModal) return gApp.EjecutarModal(dlg);
    return dlg.exec();
}

void ComandoPendiente(const QString& sCaption)
{
    MostrarMensajeInfo(sCaption + Tr(": todavía no está disponible."), sCaption);
}
