#pragma once
// What a test program that shows web pages needs: the web engine's switches
// set before QApplication exists, and a wait that keeps the event loop going.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <unistd.h>

struct TArranqueWeb {
    TArranqueWeb()
    {
        if (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").isEmpty()) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
};
// One per program, made during static initialisation.
inline TArranqueWeb arranqueWeb;

// Runs the event loop until fListo() or nMs have passed.
template <class F>
bool EsperarHasta(F fListo, int nMs)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!fListo()) {
        if (reloj.elapsed() >= nMs) return false;
        QEventLoop bucle;
        QTimer::singleShot(10, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    return true;
}
