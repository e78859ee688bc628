/*
 * Chooses the interface language, installs its translations and draws the splash as a rounded
 * panel. The language code is read from the settings into gApp, which also owns the translators,
 * since Qt keeps just a pointer to an installed one. CargarIdiomaInterfaz has to run before
 * CargarTraduccionInterfaz, which relies on the code and on the list of languages; the splash
 * calls them in that order before it sets the version text.
 */
#include "app/FRSplash.h"

#include "app/GlobalesApp.h"
#include "app/TraduccionInterfaz.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Traduccion.h"
#include "model/VersionPrograma.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>

void CargarIdiomaInterfaz()
{
    gApp.sIdiomaInterfaz = LeerConfigSiExiste(QStringLiteral("idiomas"), QStringLiteral("idioma"));
    if (gApp.sIdiomaInterfaz.isEmpty()) {
        gApp.sIdiomaInterfaz = QStringLiteral("es");
        // Settings that cannot be written must not stop the start: es is already in memory, and
        // the next start tries again.
        try {
            EscribirConfig(QStringLiteral("idiomas"), QStringLiteral("idioma"), gApp.sIdiomaInterfaz);
        } catch (...) {
        }
    }
    gApp.slIdiomasInterfaz = {QStringLiteral("es"), QStringLiteral("ca"), QStringLiteral("en"), QStringLiteral("pt"),
                              QStringLiteral("br"), QStringLiteral("fr"), QStringLiteral("it")};
}

// Qt's catalogue of the interface language, so its own dialogs (the file
// chooser, the standard buttons) speak it too.
static void CargarTraduccionQt()
{
    if (gApp.TraductorQt) {
        QCoreApplication::removeTranslator(gApp.TraductorQt.get());
        gApp.TraductorQt.reset();
    }
    // QLocale takes br for Breton, so the code is turned into pt_BR before Qt sees it.
    const QString sIdioma = gApp.sIdiomaInterfaz == QLatin1String("br") ? QStringLiteral("pt_BR") : gApp.sIdiomaInterfaz;
    // Dates and month names of Qt's widgets in the same language.
    if (!sIdioma.isEmpty()) QLocale::setDefault(QLocale(sIdioma));
    // Qt's own texts are English, so en needs no catalogue; its locale has already been set by
    // then.
    if (sIdioma.isEmpty() || sIdioma == QLatin1String("en")) return;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qt_") + sIdioma, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(t.get());
    gApp.TraductorQt = std::move(t);
}

QString ArchivoTraduccionInterfaz(const QString& sCodigo)
{
    return gComun.sCarpetaPrograma + QStringLiteral("vorlith_") + sCodigo + QStringLiteral(".qm");
}

bool CargarTraduccionInterfaz()
{
    CargarTraduccionQt();
    if (gApp.Traductor) {
        // Removed before it is destroyed, so that changing language does not leave the old texts
        // installed.
        QCoreApplication::removeTranslator(gApp.Traductor.get());
        gApp.Traductor.reset();
    }
    // The texts in the code are Spanish, so es loads nothing and returns false, as does a code
    // outside the list. Qt's own catalogue has been dealt with before either way.
    if (gApp.sIdiomaInterfaz == QLatin1String("es") || !gApp.slIdiomasInterfaz.contains(gApp.sIdiomaInterfaz))
        return false;
    QString sArchivo = ArchivoTraduccionInterfaz(gApp.sIdiomaInterfaz);
    if (!QFileInfo::exists(sArchivo)) return false;
    auto t = std::make_unique<TTraductorInterfaz>();
    if (!t->load(sArchivo)) return false;
    QCoreApplication::installTranslator(t.get());
    gApp.Traductor = std::move(t);
    return true;
}

TFormSplash::TFormSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormSplash"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(552, 273);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(24, 20, 24, 16);
    auto* titulo = new QLabel(QStringLiteral("Brelox Pelda"), this);
    QFont f = titulo->font();
    f.setPointSize(22);
    f.setBold(true);
    titulo->setFont(f);
    capa->addWidget(titulo);
    Labelver = new QLabel(QStringLiteral("Version 4.0.0.0"), this);
    Labelver->setObjectName(QStringLiteral("Labelver"));
    capa->addWidget(Labelver);
    lexperimental = new QLabel(Tr("Experimental"), this);
    lexperimental->setObjectName(QStringLiteral("lexperimental"));
    QFont fb = lexperimental->font();
    fb.setBold(true);
    lexperimental->setFont(fb);
    lexperimental->setStyleSheet(QStringLiteral("background:#c8f0c8;padding:2px;"));
    lexperimental->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    lexperimental->hide();
    capa->addWidget(lexperimental);
    capa->addStretch(1);
    lAviso = new QLabel(Tr("Este programa está protegido por las leyes de propiedad intelectual."), this);
    lAviso->setObjectName(QStringLiteral("lAviso"));
    lAviso->setWordWrap(true);
    capa->addWidget(lAviso);
    tiempo = new QTimer(this);
    tiempo->setInterval(200);
    // Relies on the fixed size set above: on a 1920 by 1080 screen at the origin the centres are
    // (959, 539) and (275, 136), so the window goes to (684, 403).
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    FormCreate();
}

void TFormSplash::FormCreate()
{
    CargarIdiomaInterfaz();
    CargarTraduccionInterfaz();
    QString sVersion = VersionPrograma();
    if (!sVersion.isEmpty()) Labelver->setText(Tr("Versión ") + sVersion);
    lexperimental->setVisible(gApp.fExperimental);
}

void TFormSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath camino;
    // The half-pixel inset keeps the one-pixel outline whole: centred on the edge itself, half of
    // it would fall outside the widget and be cut off.
    camino.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    p.fillPath(camino, QColor(245, 248, 252));
    p.setPen(QColor(150, 160, 175));
    p.drawPath(camino);
}
