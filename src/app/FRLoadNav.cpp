/*
 * Shows a small panel with an endless bar while browsers load. Each ActCarga call raises the count
 * that Cargadas returns and writes it with the given text; the cross only hides the panel, so
 * counting goes on.
 */
#include "app/FRLoadNav.h"

#include "common/Traduccion.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormLoadNav::TFormLoadNav(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLoadNav"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(356, 112);
    setStyleSheet(QStringLiteral("TFormLoadNav{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 white,"
                                 "stop:1 #d8dee8);border:1px solid grey;border-radius:10px;}"));
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout();
    arriba->addStretch(1);
    piclose = new QToolButton(this);
    piclose->setObjectName(QStringLiteral("piclose"));
    piclose->setText(QStringLiteral("\u00d7"));
    piclose->setAutoRaise(true);
    piclose->setCursor(Qt::PointingHandCursor);
    arriba->addWidget(piclose);
    capa->addLayout(arriba);
    labelEsperar = new QLabel(Tr("Cargando navegadores..."), this);
    labelEsperar->setObjectName(QStringLiteral("labelEsperar"));
    labelEsperar->setAlignment(Qt::AlignCenter);
    labelEsperar->setCursor(Qt::WaitCursor);
    capa->addWidget(labelEsperar);
    gif = new QProgressBar(this);
    gif->setObjectName(QStringLiteral("gif"));
    gif->setRange(0, 0);   // an endless animation
    gif->setTextVisible(false);
    gif->setMaximumHeight(8);
    capa->addWidget(gif);
    cant = new QLabel(this);
    cant->setObjectName(QStringLiteral("cant"));
    cant->setAlignment(Qt::AlignCenter);
    cant->setFont(QFont(QStringLiteral("Verdana"), 7));
    // Hidden until the first ActCarga, since there is no count to show before it.
    cant->hide();
    capa->addWidget(cant);
    connect(piclose, &QToolButton::clicked, this, &TFormLoadNav::picloseClick);
    if (parent) move(parent->geometry().center() - rect().center());
}

void TFormLoadNav::ActCarga(const QString& sTipo)
{
    // The count is never reset or capped here, and the 2 is fixed text: the first call shows "1/2"
    // above sTipo.
    ++nCarga;
    cant->setText(QString::number(nCarga) + QStringLiteral("/2\n") + sTipo);
    cant->show();
    // Repaints at once even if the caller keeps the event loop busy. Other pending events are
    // delivered too, so callers must be ready for their handlers to run inside this call.
    QApplication::processEvents();
}

void TFormLoadNav::picloseClick() { hide(); }

// Raising changes the stacking order only; the newly active window keeps the keyboard.
void TFormLoadNav::changeEvent(QEvent* e)
{
    // Stays in front of the windows behind it.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) raise();
    QDialog::changeEvent(e);
}
