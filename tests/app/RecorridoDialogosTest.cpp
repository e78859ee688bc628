// Every registered dialog, opened through its real opener over a small study:
// Escape and the close box close it as Cancel, and no grid header is wider
// than its column at the dialog's default size.
#include "EntornoApp.h"
#include "FamiliasDialogos.h"
#include "SalidaDialogo.h"

#include "app/Arranque.h"
#include "app/FRAutoPosicionar.h"
#include "app/FREditorHTML.h"
#include "app/FRMosDatRegAct.h"
#include "app/FROpcSimul.h"
#include "app/FRPrevioSimulador.h"
#include "app/FRSimula.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Headers cut at the dialog's size: "grid, column: caption" per cut one.
QStringList CabecerasCortadas(QDialog& dlg)
{
    QStringList sl;
    for (TAdvStringGrid* g : dlg.findChildren<TAdvStringGrid*>()) {
        if (!g->isVisible() || g->FixedRows() < 1) continue;
        const QFontMetrics fm(g->horizontalHeader()->font());
        const int nMargen = 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int c = 0; c < g->ColCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            int nTexto = 0;
            for (const QString& s : g->Cells(c, 0).split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
                nTexto = std::max(nTexto, fm.horizontalAdvance(s));
            if (nTexto > 0 && nTexto + nMargen > g->ColWidths(c))
                sl << QStringLiteral("%1, %2: %3 (%4 of %5 px)").arg(g->objectName()).arg(c).arg(g->Cells(c, 0))
                          .arg(g->ColWidths(c)).arg(nTexto + nMargen);
        }
    }
    return sl;
}

}   // namespace

TEST(RecorridoDialogos, CadaDialogoSeCierraComoCancelarYNoCortaCabeceras)
{
    TEntornoApp ent;
    TFamiliasDialogos familias;
    const int nVar = EstudioDeUnCampo(QStringLiteral("RECORRIDO"));
    // What the openers of a field's dialogs read; the others ignore it.
    const QVariantMap parametros{{QStringLiteral("ilVar"), QVariantList{nVar}}, {QStringLiteral("nVar"), nVar},
                                 {QStringLiteral("nNumVar"), nVar}, {QStringLiteral("Vari"), nVar},
                                 {QStringLiteral("sTipo"), QStringLiteral("var")}};

    QStringList slFallos, slVistos;
    QString sClase;
    EstablecerEjecutorModal([&](QDialog& dlg) {
        if (dlg.isVisible()) return int(QDialog::Rejected);   // shown by its opener: checked there
        slVistos << sClase;
        dlg.show();
        QApplication::processEvents();
        for (const QString& s : CabecerasCortadas(dlg)) slFallos << sClase + QStringLiteral(": ") + s;
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            dlg.grab().save(sDir + u'/' + sClase + QStringLiteral(".png"));
        dlg.hide();
        for (const QString& s : SalidasQueFallan(&dlg)) slFallos << sClase + QStringLiteral(": ") + s;
        return int(QDialog::Rejected);
    });
    // Qt's own dialogs (colour, input) run their own exec(): Escape is sent to
    // them; one that stays open after it is a failure.
    int nEscapes = 0;
    QTimer guardia;
    guardia.setInterval(50);
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) w = QApplication::activePopupWidget();
        if (!w) return;
        if (++nEscapes > 3) {
            slFallos << sClase + QStringLiteral(": Escape leaves it open");
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
            return;
        }
        QWidget* destino = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(destino, Qt::Key_Escape);
    });
    guardia.start();
    for (const QString& c : DialogosRegistrados()) {
        nEscapes = 0;
        sClase = c;
        if (qEnvironmentVariableIsSet("RECORRIDO_TRAZA")) fprintf(stderr, "%s\n", qPrintable(c));
        for (int nVuelta = 0; nVuelta < 2 && !slVistos.contains(c); ++nVuelta) {
            QVariantMap p = nVuelta == 0 ? QVariantMap() : parametros;
            AbrirDialogo(c, nullptr, p);
        }
        // A window left open by its opener (a non-modal one) is closed here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    }
    EXPECT_GT(slVistos.size(), 40) << slVistos.join(u' ').toStdString();
    EXPECT_TRUE(slFallos.isEmpty()) << slFallos.join(u'\n').toStdString();
}

// The program's own windows, with the keyboard where a user leaves it: in
// their web view when they have one.
TEST(RecorridoDialogos, LasVentanasDelProgramaSeCierranConEscapeYSuCaja)
{
    TEntornoApp ent;
    NuevoEstudio(QStringLiteral("VENTANAS"));
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> ventanas = {
        {"TFormSimula", [] { return new TFormSimula(); }},
        {"TFormEditorHTML", [] { return new TFormEditorHTML(); }},
        {"TFormPrevioSimulador", [] { return new TFormPrevioSimulador(); }},
        {"TFormOpcSimul", [] { return new TFormOpcSimul(); }},
        {"TFormMosDatRegAct", [] { return new TFormMosDatRegAct(); }},
        {"TFormAutoPosicionar", [] { return new TFormAutoPosicionar(); }},
    };
    for (const auto& [sNombre, crear] : ventanas) {
        std::unique_ptr<QDialog> dlg(crear());
        // With the keyboard inside the page: the key reaches the page's own widget.
        if (auto* vista = dlg->findChild<QWebEngineView*>()) {
            dlg->open();
            QApplication::setActiveWindow(dlg.get());
            QTest::qWaitForWindowActive(dlg.get(), 1000);
            QWidget* destino = vista->focusProxy() ? vista->focusProxy() : vista;
            destino->setFocus();
            QTest::keyClick(destino, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(dlg->isVisible()) << sNombre << ": Escape in the page leaves it open";
            dlg->reject();
            destino->clearFocus();
        }
        const QStringList fallos = SalidasQueFallan(dlg.get());
        EXPECT_TRUE(fallos.isEmpty()) << sNombre << ": " << fallos.join(u'\n').toStdString();
    }
}
