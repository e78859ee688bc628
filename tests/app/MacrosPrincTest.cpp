// The macro commands of the main window open the real library and execution
// dialogs, and a run's copies appear in the window's tree and field list.
#include "DisenoPrueba.h"
#include "FamiliasDialogos.h"

#include "common/Mensajes.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FREjeMacros.h"
#include "dialogs/wizards/FRLibreriaMacros.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TMacros.h"
#include "model/TPagina.h"

#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Pages 1 to 3; page 2 is the template of "Macro 001" with field C__N__;
// the program's dialogs and links as the start-up fills them.
struct TMacrosPrinc {
    TDiseno t;
    TFamiliasDialogos familias;
    // Page 1 comes with the design environment, so the loop adds pages 2 and 3 alone and puts one
    // question on all three. The macro is then put together by hand, and the window's tree and
    // list are filled last.
    TMacrosPrinc()
    {
        CreaVariablesSistema();
        for (int p = 1; p <= 3; ++p) {
            if (p > 1) AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
            NuevaPregunta(p, QStringLiteral("Q%1").arg(p));
        }
        Campo(1, 1, "F1");
        Campo(2, 1, "C__N__");
        Campo(3, 1, "F3");
        auto m = std::make_unique<TMacroQue>();
        m->sNomMacro = QStringLiteral("Macro 001");
        m->nId = 0;
        // The macro refers to pages by their nGeneraPag and not by page number, both for the page
        // before the template and for the template itself in ilGenPag.
        m->nGenPagAnt = DamePagina(1)->nGeneraPag;
        DamePagina(2)->fMacro = true;
        // Must equal the macro's nId, 0 here, as this ties the template page to its macro.
        DamePagina(2)->nIdMacro = 0;
        m->ilGenPag.Add(DamePagina(2)->nGeneraPag);
        // Called once ilGenPag holds the template page, whose field C__N__ contains the identifier
        // N.
        m->ObtenIdentif(false);
        DameEstudio()->ListaMacros.Add(std::move(m));
        t.p->CrearArbol(true, true);
        // Drops whatever the set-up left, so that Pendiente looks at the messages of the test
        // alone.
        t.ent.men.mensajes.clear();
    }
    ~TMacrosPrinc() { ReiniciarEnlacesApp(); }
    bool Pendiente() const
    {
        for (const TMensaje& m : t.ent.men.mensajes)
            if (m.sTexto.contains(QStringLiteral("todavía no está disponible"))) return true;
        return false;
    }
    // Compares the start of the text, so a node that carries more than the name is found too.
    bool EnArbol(const QString& s) const
    {
        return !t.p->ArbolVis->findItems(s, Qt::MatchStartsWith | Qt::MatchRecursive).isEmpty();
    }
};

}   // namespace

TEST(MacrosPrinc, LasDosEntradasAbrenSusDialogos)
{
    TMacrosPrinc e;
    QStringList slAbiertos;
    EstablecerEjecutorModal([&](QDialog& d) {
        slAbiertos << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    });
    e.t.p->PopupMacros->actions().at(0)->trigger();
    e.t.p->PopupMacros->actions().at(1)->trigger();
    EXPECT_EQ(slAbiertos, QStringList({QStringLiteral("TFormLibreriaMacros"), QStringLiteral("TFormEjeMacros")}));
    EXPECT_FALSE(e.Pendiente());
}

TEST(MacrosPrinc, UnaEjecucionMuestraSusCopiasEnLaVentana)
{
    TMacrosPrinc e;
    e.t.ent.men.Responder(nResSi);   // "¿Desea ejecutar la macro?"
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormEjeMacros*>(&d);
        // A dialog of another class, or a missing macro node below, ends in Cancel without a run,
        // and the checks on the fields then fail.
        if (!f) return int(QDialog::Rejected);
        f->show();
        const int n = BuscaNodoPantalla(f->Diseno, TextoEjecucion(QStringLiteral("Macro 001"), 1));
        if (n < 0) return int(QDialog::Rejected);
        // Two values for N ask for two copies: C__N__ becomes C1 with the value 1 and C2 with 2.
        // The move hands the object to the node, so v is empty afterwards.
        auto v = std::make_unique<TIdentifMac>();
        v->sNom = QStringLiteral("N");
        v->slValores = {QStringLiteral("1"), QStringLiteral("2")};
        f->Diseno[n]->ilValIdenti.Add(std::move(v));
        f->btnEjecutarClick();
        // Passes on the result that the run itself left in the dialog, so the main window goes on
        // as after a real modal session.
        return f->result();
    });
    e.t.p->PopupMacros->actions().at(1)->trigger();
    QStringList slCampos;
    // Three pages become four: the two copies take the place of the template page and F3 moves
    // from page 3 to page 4. The template's C__N__ must not be among them.
    for (int p = 1; p <= NumPaginas(); ++p) slCampos << DamePregunta(p, 1)->ListVar[0]->sNomVar;
    EXPECT_EQ(slCampos, QStringList({QStringLiteral("F1"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("F3")}));
    for (const char* s : {"C1", "C2"}) {
        EXPECT_GE(BuscaVariable(QString::fromLatin1(s)), 0) << s;
        EXPECT_FALSE(e.t.p->ListVar->findItems(QString::fromLatin1(s), Qt::MatchStartsWith).isEmpty()) << s;
    }
    EXPECT_TRUE(e.EnArbol(QStringLiteral("Pantalla 4")));
    EXPECT_FALSE(e.Pendiente());
}
