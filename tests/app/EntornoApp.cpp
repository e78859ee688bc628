/*
 * Gives application tests a program of their own: a temporary folder, a settings file and freshly
 * reset global state, along with helpers that wait on the event loop and inspect widgets. The
 * browser engine's settings are applied during static initialisation; each fixture then resets the
 * globals, writes its settings and loads them, in that order. Its destructor releases the program
 * and resets the globals again, because gApp and the editing state are shared by all tests in the
 * process.
 */
#include "EntornoApp.h"

#include "app/Arranque.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/JsonUtil.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "remote/EstadoRemoto.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <unistd.h>

// The browser engine's process settings, fixed before the application object.
namespace {
const bool entornoListo = [] {
    // Chromium refuses to start as root with its sandbox on. The flags on the next line are a
    // default only: a value already in the environment wins.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();
}   // namespace

// Yields 21000 to 40999 and stays constant within a process; process 45678 gets 26678.
int PuertoPrueba() { return 21000 + int(getpid() % 20000); }

boost::json::object ConfigPrueba(const QString& sCarpetaPrograma)
{
    boost::json::object db;
    // The name is appended directly, so the folder must end in a slash.
    db["pathestudios"] = AJson(sCarpetaPrograma + QStringLiteral("estudios"));
    db["pathhtml"] = AJson(QStringLiteral(VORLITH_RUNTIME_SRC "/"));
    db["portserver"] = PuertoPrueba();
    boost::json::object doc;
    doc["database"] = db;
    doc["idiomas"] = boost::json::object{{"idioma", "es"}};
    doc["depurar"] = boost::json::object{{"activado", "0"}};
    return doc;
}

void EscribirConfigPrueba(const QString& sCarpetaPrograma, const boost::json::object& doc)
{
    QFile f(sCarpetaPrograma + QStringLiteral("vorlith.json"));
    if (f.open(QIODevice::WriteOnly)) f.write(JsonATextoAscii(doc, true));
}

TEntornoApp::TEntornoApp(const std::function<void(boost::json::object&)>& ajustar) : men(nResCancelar)
{
    ReiniciarEstadoApp();
    ReiniciarEstadoEdicion();
    boost::json::object doc = ConfigPrueba(prog.Ruta());
    // The caller's changes go in before the file is written, so CargarConfigRutas reads them like
    // any other setting.
    if (ajustar) ajustar(doc);
    EscribirConfigPrueba(prog.Ruta(), doc);
    QDir().mkpath(prog.Ruta() + QStringLiteral("estudios"));
    CargarConfigRutas();
    gApp.Terminar = [this] { ++nTerminado; };
    ReiniciarEstadoRemoto();
    gApp.ConexSulvane = &gRemoto.ConexSulvane;
}

TEntornoApp::~TEntornoApp()
{
    LiberarPrograma();
    // Delivers queued events before the global state is reset.
    QCoreApplication::processEvents();
    ReiniciarEstadoApp();
    ReiniciarEstadoEdicion();
}

TFormPrinc* TEntornoApp::CrearPrinc()
{
    princ = new TFormPrinc();
    princ->nEsperaHilo = 0;
    princ->nEsperaFin = 0;
    gApp.FormPrinc = princ;
    return princ;
}

QStringList TEntornoApp::LineasLog(const QString& sNombre) const
{
    QStringList lineas;
    for (const QString& l : QString::fromLatin1(prog.Leer(sNombre)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        lineas.append(l.section(QLatin1Char('\t'), 2));
    return lineas;
}

bool EsperarHasta(const std::function<bool()>& cond, int nMs)
{
    QDeadlineTimer fin(nMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with no
    // time left, and it gets a last test after the final wait.
    while (!cond()) {
        if (fin.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

QStringList TextosRecortados(QWidget* ventana)
{
    QStringList recortados;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, so an unshown window can be
        // checked too.
        if (!w->isVisibleTo(ventana)) continue;
        QString sTexto;
        int nNecesario = 0;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty()) continue;
            sTexto = l->text();
            for (const QString& linea : sTexto.split(QLatin1Char('\n')))
                nNecesario = std::max(nNecesario, l->fontMetrics().horizontalAdvance(linea));
            if (nNecesario > l->contentsRect().width()) recortados.append(sTexto);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            // Allows one pixel: a hint of 81 fits a width of 80, 82 does not.
            if (b->sizeHint().width() > b->width() + 1) recortados.append(b->text());
        }
    }
    return recortados;
}

#include "app/FRLoadNav.h"

bool MostrarActiva(TFormPrinc* p)
{
    p->show();
    // The overlay appears some time after show, so it has to be awaited before it can be deleted;
    // if it never comes, the result is false.
    if (!EsperarHasta([] { return !gApp.FormLoadNav.isNull(); }, 3000)) return false;
    delete gApp.FormLoadNav.data();
    p->activateWindow();
    return QTest::qWaitForWindowActive(p);
}
