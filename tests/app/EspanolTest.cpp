// Qt's own dialogs speak the interface language: the file chooser's labels,
// buttons, list headers, kinds and dates have no English word of a short list.
#include "EntornoApp.h"

#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "common_ui/SelectorArchivos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Every text the dialog shows: labels, buttons, tool tips, combo items, and
// the headers and cells of its lists.
QStringList TextosVisibles(QWidget* w)
{
    // findChildren walks the whole widget tree, so nested panels count too. Labels, buttons and
    // combos are read even while hidden.
    QStringList sl{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>()) sl << l->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) sl << b->text() << b->toolTip();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) sl << c->itemText(i);
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* m = v->model();
        // A hidden view is left out, so the column headers count only while the view that shows
        // them is on screen.
        if (!m || !v->isVisible()) continue;
        // A file system model holds the whole disk tree; the view's root index limits the reading
        // to the folder on show.
        const QModelIndex raiz = v->rootIndex();
        for (int c = 0; c < m->columnCount(raiz); ++c) sl << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < std::min(m->rowCount(raiz), 20); ++r)
            for (int c = 0; c < m->columnCount(raiz); ++c) sl << m->index(r, c, raiz).data().toString();
    }
    return sl;
}
}   // namespace

TEST(Espanol, ElSelectorDeArchivosHablaEspanol)
{
    TEntornoApp ent;
    gApp.sIdiomaInterfaz = QStringLiteral("es");
    CargarTraduccionInterfaz();
    const QString sCarpeta = ent.prog.Ruta() + QStringLiteral("elegir");
    // mkpath also creates the folder itself, which the file below needs. The subfolder gives the
    // list a row of the folder kind.
    QDir().mkpath(sCarpeta + QStringLiteral("/subcarpeta"));
    QFile f(sCarpeta + QStringLiteral("/ABCD.KRM"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{}");
    f.close();
    // The file's date as Qt writes it in December and in the other months.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Set on the reopened file, after the text is flushed, so that no later write replaces the
    // date.
    f.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(10, 0)), QFileDevice::FileModificationTime);
    f.close();

    QStringList slTextos;
    // The chooser blocks in its own event loop, so this work is queued first and runs inside that
    // loop.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        if (auto* vista = dlg->findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))) vista->click();
        // The folder is read in the background; the texts are taken once the file's row has
        // arrived.
        EsperarHasta([&] { return TextosVisibles(dlg).join(u' ').contains(QStringLiteral("ABCD.KRM")); }, 5000);
        slTextos = TextosVisibles(dlg);
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            dlg->grab().save(sDir + QStringLiteral("/selector.png"));
        // Ends the dialog's loop, which is why the request comes back as cancelled.
        dlg->reject();
    });
    TPeticionArchivo p;
    p.sTitulo = QStringLiteral("Abrir cuestionario");
    p.sCarpeta = sCarpeta;
    p.slFiltros = {QStringLiteral("Cuestionario tarvik(*.krm)")};
    EXPECT_TRUE(ElegirArchivo(p).fCancelado);
    const QString sTodo = slTextos.join(u'\n');
    // Proves that texts were collected; an empty list would pass every check for absent words.
    EXPECT_TRUE(sTodo.contains(QStringLiteral("ABCD.KRM"))) << sTodo.toStdString();
    // The word boundaries keep "Dec" from matching inside a longer word.
    for (const char* s : {"Folder", "Look in", "File name", "Files of type", "Cancel", "Open", "Date Modified", "Size",
                          "Detail View", "Back", "Dec", "File Folder"})
        EXPECT_FALSE(sTodo.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(s)))))
            << s << " in:\n" << sTodo.toStdString();
    // The default locale belongs to the whole process, so later tests get the C locale.
    QLocale::setDefault(QLocale::c());
}
