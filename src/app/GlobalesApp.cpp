/*
 * Holds the program-wide state gApp and the messages for functions that are not available yet,
 * which take their name from the command being run.
 */
#include "app/GlobalesApp.h"

#include "common/Config.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"

#include <QCoreApplication>
#include <QDialog>

TEstadoApp gApp;

int LeerChkFilCod()
{
    const QString s = LeerConfigSiExiste(QStringLiteral("cuestionario"), QStringLiteral("chkfilcod")).trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

void ReiniciarEstadoApp()
{
    // Taken out while they still exist, since the assignment to gApp destroys them.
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

// Saving the previous caption lets one command run inside another; the destructor puts it back.
TComandoEnCurso::TComandoEnCurso(const QString& sCaption) : sAnterior(sComandoEnCurso)
{
    // "&" marks the accelerator of a menu or button caption.
    QString s = sCaption;
    // "&Abrir && cerrar" becomes "Abrir & cerrar": the doubled sign is parked as a control
    // character while the single ones go.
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
