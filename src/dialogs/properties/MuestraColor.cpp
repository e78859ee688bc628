/*
 * Fills a framed box with a colour through the Window role of its palette, starting from black; a
 * mouse press is accepted even when no callback has been set.
 */
#include "dialogs/properties/MuestraColor.h"

#include <QMouseEvent>

TMuestraColor::TMuestraColor(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setMinimumSize(40, 20);
    setAutoFillBackground(true);
    SetColor(0);
}

void TMuestraColor::SetColor(TColor c)
{
    cColor = c;
    QPalette pal = palette();
    // The Windows value keeps red in its low byte.
    pal.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    setPalette(pal);
}

void TMuestraColor::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (alPulsar) alPulsar();
}
