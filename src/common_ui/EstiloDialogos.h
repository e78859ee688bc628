#pragma once
// The look shared by the program's dialogs.
#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor colFondoDialogo(228, 233, 237);

inline void PonerFondoDialogo(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colFondoDialogo);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
