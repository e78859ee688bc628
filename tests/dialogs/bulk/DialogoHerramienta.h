#pragma once
// A bulk tool's dialog shown as its command shows it, and its cell editors
// opened as a double-click opens them.
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QTabWidget>
#include <memory>

template <class F>
F& AbrirHerramienta(std::unique_ptr<F>& dlg)
{
    dlg = std::make_unique<F>();
    dlg->FormShow();
    dlg->show();
    dlg->activateWindow();
    QApplication::processEvents();
    return *dlg;
}

// The editor opened on (c, r) of g, its tab made current; the open editor.
inline QWidget* EditarCelda(QTabWidget* tabs, TEdicionGrid* e, TAdvStringGrid* g, int c, int r)
{
    tabs->setCurrentWidget(g->parentWidget());
    g->setFocus();
    g->SetCelda(c, r);
    e->AbrirEditor(g);
    return e->EditorAbierto();
}
