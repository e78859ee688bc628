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

namespace {
QString sComandoEnCurso;
}

TComandoEnCurso::TComandoEnCurso(const QString& sCaption) : sAnterior(sComandoEnCurso)
{
    // "&" marks the accelerator of a menu or button caption.
    QString s = sCaption;
    s.replace(QLatin1String("&&"), QLatin1String("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1String("\x01"), QLatin1String("&"));
    sComandoEnCurso = s.trimmed();
}

TComandoEnCurso::~TComandoEnCurso() { sComandoEnCurso = sAnterior; }

QString TComandoEnCurso::Caption() { return sComandoEnCurso; }

void DialogoPendiente(const QString& sClase)
{
    QString s = TComandoEnCurso::Caption();
    if (s.isEmpty()) s = CaptionLanzador(sClase);
    if (s.isEmpty()) s = Tr("Esta función");
    ComandoPendiente(s);
}
