#include "app/FRDisPag.h"

#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "platform/TNavegador.h"

#include <QVBoxLayout>

TFormdisPag::TFormdisPag(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormdisPag"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    nav = new TNavegador(this, gApp.Perfil);
    nav->setObjectName(QStringLiteral("nav"));
    capa->addWidget(nav);
    connect(nav, &TNavegador::MensajeConsola, this, &TFormdisPag::navConsoleMessage);
}

TFormdisPag::~TFormdisPag() = default;

void TFormdisPag::SelFrame(int nFrame)
{
    FrameAct = nFrame == 1 ? QStringLiteral("diserwd") : QStringLiteral("disetarvik");
}

void TFormdisPag::EjecutaJS(const QString& sFun)
{
    if (FrameAct.isEmpty()) SelFrame(0);
    nav->EjecutaJSMarco(FrameAct, sFun);
}

void TFormdisPag::navConsoleMessage(const QString& sMensaje)
{
    if (gComun.fLogActivo) EscribirLog(QStringLiteral("dise_load.txt"), sMensaje);
    if (fReload) return;
    if (sMensaje.contains(QLatin1String("dise.cargado()"))) {
        if (gApp.FormLoadNav) gApp.FormLoadNav->ActCarga(QStringLiteral("Diseñador"));
        FCargado = true;
        if (gApp.FormSimula && gApp.FormSimula->FCargado && gApp.FormLoadNav && gApp.FormPrinc)
            gApp.FormPrinc->CerrarCargaInicial();
    }
}

void TFormdisPag::DestroyNav()
{
    try {
        THiloWebServer* servidor = ServidorWeb();
        PonerServidorWeb(nullptr);
        if (servidor) {
            servidor->Detener();
            delete servidor;
        }
    } catch (...) {
    }
}
