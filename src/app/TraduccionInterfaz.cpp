/*
 * Translates a window again after a language change without keeping its source texts in the
 * widgets. Each successful translation records the shown text with its source in one shared table.
 * TraducirVentana goes back through that table from the shown text to the source and asks for the
 * current language's text.
 */
#include "app/TraduccionInterfaz.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace {
// Shown text -> source text, of every dictionary loaded during the run.
QHash<QString, QString>& Origenes()
{
    // Created at the first use and kept until the program ends, so texts of a dictionary since
    // replaced can still be traced back.
    static QHash<QString, QString> h;
    return h;
}
}   // namespace

QString TTraductorInterfaz::translate(const char* sContexto, const char* sOrigen, const char* sDesambig, int n) const
{
    const QString r = QTranslator::translate(sContexto, sOrigen, sDesambig, n);
    // An empty result means this dictionary has no entry and records nothing. If two sources share
    // one shown text, the later one replaces the earlier.
    if (!r.isEmpty()) Origenes().insert(r, QString::fromUtf8(sOrigen));
    return r;
}

QString TextoOrigenInterfaz(const QString& sMostrado) { return Origenes().value(sMostrado, sMostrado); }

QString TrTexto(const QString& sOrigen)
{
    // Held in a variable because constData points into it and must stay valid during the call.
    const QByteArray b = sOrigen.toUtf8();
    return QCoreApplication::translate("vorlith", b.constData());
}

void TraducirVentana(QWidget* w)
{
    // findChildren descends through all levels, so widgets nested in panels and tabs are reached
    // from the window alone.
    if (!w) return;
    auto otra = [](const QString& s) { return s.isEmpty() ? s : TrTexto(TextoOrigenInterfaz(s)); };
    w->setWindowTitle(otra(w->windowTitle()));
    for (QLabel* l : w->findChildren<QLabel*>()) l->setText(otra(l->text()));
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        b->setText(otra(b->text()));
        b->setToolTip(otra(b->toolTip()));
    }
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) g->setTitle(otra(g->title()));
    for (QTabWidget* t : w->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) t->setTabText(i, otra(t->tabText(i)));
    for (QMenu* m : w->findChildren<QMenu*>()) m->setTitle(otra(m->title()));
    for (QAction* a : w->findChildren<QAction*>()) {
        a->setText(otra(a->text()));
        a->setToolTip(otra(a->toolTip()));
    }
}
