// Every road to the answer-field and semi-open assistants, through the real
// opener and the real dialog with a scripted close: OK inserts the fields,
// Cancelar, Escape and the close box leave the saved study byte for byte as
// it was, and no road ends in the pending message.
#include "AbridoresPrueba.h"
#include "DisenoPrueba.h"

#include "app/Arranque.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRAsisVar.h"
#include "dialogs/wizards/FRSemiabierta.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "editing/Codigos.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"
#include "platform/TAdvNavBar.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Escape travels as a key press to the focused widget, while Cerrar calls close() on the dialog,
// so the two take different routes through it.
enum class TCierre { Aceptar, Cancelar, Escape, Cerrar };

// One study and one scripted close per case. The constructor installs two global hooks that call
// back into this object, so the object must stay in place and clear them before it goes.
struct TAsistentesCampo {
    TDiseno t;
    TGuion g;
    QTemporaryDir dir;
    QStringList slPendientes;
    TCierre cierre = TCierre::Aceptar;
    int nAbiertos = 0;
    int nGuardados = 0;

    TAsistentesCampo()
    {
        RegistrarDialogosAsistentes();
        EstablecerDialogoPendiente([this](const QString& s) { slPendientes << s; });
        // The starting study has question Q1 on page 1 with one field, A; every later expectation
        // counts from there.
        NuevaPregunta(1, QStringLiteral("Q1"));
        Campo(1, 1, "A");
        // Page and question are set before the page is drawn, so that the road has question 1 of
        // page 1 to insert into.
        t.d->nPag = 1;
        t.d->nPreAct = 1;
        t.p->MostrarPag(1);
        EstablecerEjecutorModal([this](QDialog& d) { return Cerrar(d); });
    }
    ~TAsistentesCampo()
    {
        // Both hooks hold this pointer. They are cleared in the destructor's body, while t and the
        // other members still exist.
        EstablecerEjecutorModal({});
        EstablecerDialogoPendiente({});
    }
    // Takes the place of the modal loop: it shows the dialog, lets pending events run, acts as the
    // chosen close and returns the dialog's result to the opener.
    int Cerrar(QDialog& d)
    {
        ++nAbiertos;
        // open() returns at once, whereas exec() would block here and the script would never go
        // on.
        d.open();
        QApplication::processEvents();
        switch (cierre) {
        case TCierre::Aceptar:
            if (auto* a = qobject_cast<TFormAsisVar*>(&d)) {
                a->EditNomVar1->setText(QStringLiteral("NUEVA"));
                a->btnTerm->click();
            } else if (auto* s = qobject_cast<TFormSemiabierta*>(&d)) {
                // Code 9 is added to variable nNumVarAnt before the grid cell names it, so the
                // semi-open field refers to a code that exists.
                NuevoCodigo(s->nNumVarAnt, QStringLiteral("Otro"), QStringLiteral("9"));
                s->EditNomVar->setText(QStringLiteral("SEMI"));
                s->grid->SetCells(2, 1, QStringLiteral("9"));
                s->btnTerm->click();
            }
            break;
        case TCierre::Cancelar:
            if (auto* a = qobject_cast<TFormAsisVar*>(&d)) a->btnCancel->click();
            if (auto* s = qobject_cast<TFormSemiabierta*>(&d)) s->btnCancel->click();
            break;
        case TCierre::Escape: {
            // The key goes to the widget with the focus, as a user's would, so a control that
            // swallows Escape is noticed. Without a focus inside the dialog, the dialog itself
            // gets it.
            QWidget* w = d.focusWidget() && d.isAncestorOf(d.focusWidget()) ? d.focusWidget() : &d;
            QTest::keyClick(w, Qt::Key_Escape);
            break;
        }
        case TCierre::Cerrar:
            d.close();
            break;
        }
        QApplication::processEvents();
        if (d.isVisible()) d.done(QDialog::Accepted);   // a road that does not close fails below
        return d.result();
    }
    // Gives the study's saved bytes in a form that can be compared: a save before the road and one
    // after it must be equal.
    QByteArray Guardado()
    {
        // A file of its own each time, and the version the save records taken
        // back, so that two saves of one study read alike.
        const QString s = dir.path() + QStringLiteral("/e%1.json").arg(++nGuardados);
        TEstudioQue* e = DameEstudio();
        const int nVersiones = e->ListVersiones.Count();
        EXPECT_TRUE(e->Guardar(s));
        while (e->ListVersiones.Count() > nVersiones) e->ListVersiones.Delete(e->ListVersiones.Count() - 1);
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Each save draws a new guid.
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(QStringLiteral("\"guid\":\"[^\"]*\"")), QString()).toLatin1();
    }
    QStringList Pregunta() const
    {
        QStringList l;
        for (const TVariableQue* v : DamePregunta(1, 1)->ListVar) l << v->sNomVar;
        return l;
    }
};

// Where two saved files part, with some text around; empty when equal.
std::string Diferencia(const QByteArray& a, const QByteArray& b)
{
    if (a == b) return {};
    // When one file is the start of the other, i stops at the shorter length, and that is where
    // they part.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The excerpt starts 60 bytes before the difference and is cut off at the start of the file: a
    // difference at byte 100 shows bytes 40 to 199, one at byte 20 starts at 0.
    return QByteArray(a.mid(std::max<qsizetype>(0, i - 60), 160) + "\n  <>  " + b.mid(std::max<qsizetype>(0, i - 60), 160)).toStdString();
}

// The four roads of each assistant, by name.
struct TCamino {
    const char* sCamino;
    bool fSemi;
    std::function<void(TFormPrinc*)> ir;
};

std::vector<TCamino> Caminos()
{
    // Builds the function for one popup entry. The popup is hidden by hand, because triggering an
    // action from code does not close a menu.
    auto popup = [](int nItem) {
        return [nItem](TFormPrinc* p) {
            p->dropItemPrinc(p->ItemMenu(QStringLiteral("omCampo")));
            p->PopupCampo->actions().at(nItem)->trigger();
            p->PopupCampo->hide();
        };
    };
    return {{"Insertar > Campo > Abierta/Cerrada", false, popup(0)},
            {"Ctrl+Shift+C", false, [](TFormPrinc* p) { p->Accion(QStringLiteral("InsVar"))->trigger(); }},
            {"Insertar > Campo > Semiabierta", true, popup(1)},
            {"Ctrl+Shift+S", true, [](TFormPrinc* p) { p->Accion(QStringLiteral("InsVarSemi"))->trigger(); }}};
}

}   // namespace

TEST(AsistentesCampo, CadaCaminoInsertaOLoDejaIgual)
{
    for (const TCamino& c : Caminos()) {
        for (TCierre cierre : {TCierre::Cancelar, TCierre::Escape, TCierre::Cerrar, TCierre::Aceptar}) {
            // Each of the 16 combinations gets a fresh study, so a field inserted by one cannot
            // reach the next.
            TAsistentesCampo a;
            ASSERT_EQ(a.t.p->PopupCampo->actions().size(), 2);
            EXPECT_EQ(a.t.p->PopupCampo->actions().at(c.fSemi ? 1 : 0)->text(),
                      c.fSemi ? QStringLiteral("Semiabierta") : QStringLiteral("Abierta/Cerrada"));
            // Building the study may have set the mark. It is cleared before the road, so that a
            // set mark afterwards comes from the road itself.
            DameEstudio()->fModificado = false;
            const QByteArray antes = a.Guardado();
            const int nVars = NumVariables();
            // The close is chosen before the road starts, since the hook reads it while the dialog
            // is open.
            a.cierre = cierre;
            c.ir(a.t.p);
            // Exactly one dialog: 0 would mean that the road led nowhere, 2 that it opened the
            // assistant twice.
            EXPECT_EQ(a.nAbiertos, 1) << c.sCamino;
            EXPECT_TRUE(a.slPendientes.isEmpty()) << c.sCamino << ": " << a.slPendientes.join(u',').toStdString();
            for (const TMensaje& m : a.t.ent.men.mensajes)
                EXPECT_FALSE(m.sTexto.contains(QStringLiteral("todavía no está disponible"))) << c.sCamino;
            if (cierre == TCierre::Aceptar) {
                // The semi-open assistant adds two fields, SEMI and P2_COD; the plain one adds
                // only NUEVA.
                const QStringList esperado = c.fSemi ? QStringList{QStringLiteral("A"), QStringLiteral("SEMI"),
                                                                   QStringLiteral("P2_COD")}
                                                     : QStringList{QStringLiteral("A"), QStringLiteral("NUEVA")};
                EXPECT_EQ(a.Pregunta(), esperado) << c.sCamino;
                // A was there before, hence the minus 1: the semi-open case expects 3 - 1 = 2 new
                // variables, the plain one 2 - 1 = 1.
                EXPECT_EQ(NumVariables(), nVars + esperado.size() - 1) << c.sCamino;
                EXPECT_TRUE(DameEstudio()->fModificado) << c.sCamino;
            } else {
                EXPECT_EQ(NumVariables(), nVars) << c.sCamino << " " << int(cierre);
                EXPECT_EQ(a.Pregunta(), QStringList{QStringLiteral("A")}) << c.sCamino;
                EXPECT_FALSE(DameEstudio()->fModificado) << c.sCamino << " " << int(cierre);
                // This comes last because it saves the study once more; the checks above look at
                // the state just as the road left it.
                EXPECT_EQ(Diferencia(a.Guardado(), antes), std::string()) << c.sCamino << " " << int(cierre);
            }
        }
    }
}
