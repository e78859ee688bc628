#pragma once
// The shared way-out check of the dialog tests: a modal window shown with
// open() closes as Cancel on Escape (sent where the keyboard is) and on its
// close box.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QStringList>
#include <QTest>

// One line per way out that fails; empty when both close the dialog as Cancel.
// The dialog is left closed.
inline QStringList SalidasQueFallan(QDialog* dlg)
{
    QStringList fallos;
    auto comprobar = [&](const QString& sVia, const std::function<void()>& accion) {
        dlg->setResult(-1);
        dlg->open();
        QApplication::processEvents();
        accion();
        QApplication::processEvents();
        if (dlg->isVisible()) {
            fallos << sVia + QStringLiteral(": still open");
            dlg->reject();
        } else if (dlg->result() != QDialog::Rejected) {
            fallos << sVia + QStringLiteral(": closed with result %1").arg(dlg->result());
        }
    };
    comprobar(QStringLiteral("Escape"), [&] {
        QWidget* destino = dlg->focusWidget();
        if (!destino || !dlg->isAncestorOf(destino)) destino = dlg;
        QTest::keyClick(destino, Qt::Key_Escape);
        // A text box may take the first Escape to hand the keyboard back to
        // the dialog; the next one must close it.
        QApplication::processEvents();
        if (QWidget* otro = dlg->focusWidget(); dlg->isVisible() && otro && otro != destino && dlg->isAncestorOf(otro))
            QTest::keyClick(otro, Qt::Key_Escape);
    });
    comprobar(QStringLiteral("close box"), [&] { dlg->close(); });
    return fallos;
}
