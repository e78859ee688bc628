/*
 * Shows the developer tools of an embedded browser in a separate window and keeps the main
 * window's shortcuts from firing while that window is active. AbrirDevTools creates it on the
 * first call and finds it again by its caption, so each browser needs its own; LiberarDevTools
 * destroys the windows at the end.
 */
#include "app/FRDebug.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "platform/TNavegador.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

TFormDebug::TFormDebug(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormDebug"));
    resize(800, 354);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    DevTools = new TNavegador(this, gApp.Perfil);
    DevTools->setObjectName(QStringLiteral("DevTools"));
    capa->addWidget(DevTools);
    // Centres the window on the main one by subtracting its own centre, (399, 176) for 800 by 354.
    if (gApp.FormPrinc) move(gApp.FormPrinc->geometry().center() - rect().center());
}

TFormDebug::~TFormDebug() = default;

void TFormDebug::CargarDevTool(TNavegador* crm)
{
    if (crm) crm->MostrarDevTools(DevTools);
}

bool TFormDebug::event(QEvent* e)
{
    // While the tools are active the main window's shortcuts stay quiet.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) && gApp.FormPrinc)
        gApp.FormPrinc->SuspenderHotkeys(e->type() == QEvent::WindowActivate);
    return QWidget::event(e);
}

void AbrirDevTools(TNavegador* nav, const QString& sCaption, bool& fDevToolLoaded)
{
    if (fDevToolLoaded) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<TFormDebug*>(w);
            if (d && d->windowTitle() == sCaption) {
                d->show();
                d->raise();
                return;
            }
        }
        return;
    }
    // Created without a parent, so no other widget destroys it; LiberarDevTools has to.
    auto* d = new TFormDebug();
    d->setWindowTitle(sCaption);
    d->CargarDevTool(nav);
    d->show();
    fDevToolLoaded = true;
}

void LiberarDevTools()
{
    // topLevelWidgets returns a list of its own, so deleting a window does not disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TFormDebug*>(w)) delete d;
}
