// The main window's commands over component grids and pages open their real
// dialogs, and what follows each dialog runs.
#include "DisenoPrueba.h"

#include "common/Globales.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRCopPag.h"
#include "dialogs/wizards/FRDefComp.h"
#include "dialogs/wizards/FRDefComp2.h"
#include "dialogs/wizards/FRElimPag.h"
#include "dialogs/wizards/FRMovPag.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TPagina.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// The fixture looks only at these names when it notes which classes have no opener yet. An opener
// registered by the family under a name absent from this list would stay registered after the
// test.
const QStringList clasesPaginas{"TFormDefComp", "TFormDefComp2", "TFormCopPag", "TFormMovPag", "TFormElimPag"};

// Pages 1 to 3, each with question Qn and field Fn; the real openers of the
// wizards' family, their registrations dropped again at the end.
struct TPaginasPrinc {
    // Declared first, so it is built before the constructor body adds pages to it, and it still
    // exists while the destructor body runs.
    TDiseno t;
    QStringList sinRegistro;
    TPaginasPrinc()
    {
        CreaVariablesSistema();
        for (int p = 1; p <= 3; ++p) {
            // The design starts with page 1, so just pages 2 and 3 are added. Three pages are what
            // the later counts start from.
            if (p > 1) AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
            NuevaPregunta(p, QStringLiteral("Q%1").arg(p));
            Campo(p, 1, QStringLiteral("F%1").arg(p).toLatin1().constData());
        }
        // Has to come before the registration below. Afterwards these classes would count as
        // registered, nothing would be noted, and the real openers would leak into other tests.
        for (const QString& c : clasesPaginas)
            if (!DialogoRegistrado(c)) sinRegistro << c;
        RegistrarDialogosAsistentes();
        t.p->CrearArbol(true, true);
        // Building the pages and the tree may leave messages; emptied here so that a test sees
        // just those of its own commands.
        t.ent.men.mensajes.clear();
    }
    ~TPaginasPrinc()
    {
        // An empty function takes the opener away again. Classes that already had one before the
        // fixture are not touched.
        for (const QString& c : sinRegistro) RegistrarDialogo(c, {});
        ReiniciarAbridores();
    }
    // True if a command fell back to the "not available yet" notice instead of opening a dialog.
    // It searches the messages still in the list, so clearing them also clears this answer.
    bool Pendiente() const
    {
        for (const TMensaje& m : t.ent.men.mensajes)
            if (m.sTexto.contains(QStringLiteral("todavía no está disponible"))) return true;
        return false;
    }
};

}   // namespace

TEST(PaginasPrinc, PaginaAbreSuRejillaYRefresca)
{
    TPaginasPrinc e;
    e.t.d->nPag = 2;
    int nPag = 0;
    // Stands in for the modal loop: it gets the dialog built by the real opener, fills it and
    // returns the result code the command then acts on. A dialog of another class is rejected,
    // which leaves nPag at 0.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormDefComp*>(&d);
        if (!f) return int(QDialog::Rejected);
        nPag = f->nPag;
        // Column 2 of row 1 is the name of the page's first question, as the check on sNomPre
        // shows.
        f->gridinfo->SetCells(2, 1, QStringLiteral("Nueva"));
        f->open();
        f->btnAceptarClick();
        return f->result();
    });
    e.t.scripts.clear();
    e.t.p->BtnDefCompPagItemClick();
    EXPECT_EQ(nPag, 2);
    EXPECT_EQ(DamePregunta(2, 1)->sNomPre, QStringLiteral("Nueva"));
    EXPECT_FALSE(e.t.scripts.isEmpty());   // the page was redrawn
    EXPECT_FALSE(e.Pendiente());

    // A page without questions is refused before any dialog.
    AnyadePagina(QStringLiteral("Pantalla 4"));
    e.t.d->nPag = 4;
    // Back to 0, so that a value left from the first half cannot hide a dialog that opens now.
    nPag = 0;
    e.t.p->BtnDefCompPagItemClick();
    EXPECT_EQ(nPag, 0);
    ASSERT_FALSE(e.t.ent.men.mensajes.isEmpty());
    EXPECT_EQ(e.t.ent.men.mensajes.back().sTexto, QStringLiteral("No tiene ningún componente la página"));
}

TEST(PaginasPrinc, CuestionarioAbreElIntervaloYRehaceElArbol)
{
    TPaginasPrinc e;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormDefComp2*>(&d);
        if (!f) return int(QDialog::Rejected);
        // Row 0 is skipped and the field is sought by its name, so the test does not depend on how
        // many rows come before F3.
        for (int r = 1; r < f->gridinfo->RowCount(); ++r)
            if (f->gridinfo->Cells(3, r) == QLatin1String("F3")) f->gridinfo->SetCells(3, r, QStringLiteral("G3"));
        f->open();
        f->btnAceptarClick();
        return f->result();
    });
    e.t.p->BtnDefCompCuestItemClick();
    EXPECT_GE(BuscaVariable(QStringLiteral("G3")), 0);
    EXPECT_FALSE(e.t.p->ListVar->findItems(QStringLiteral("G3"), Qt::MatchStartsWith).isEmpty());
    EXPECT_FALSE(e.Pendiente());
}

TEST(PaginasPrinc, MoverCopiarYEliminar)
{
    TPaginasPrinc e;
    // Move page 3 behind page 1.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormMovPag*>(&d);
        if (!f) return int(QDialog::Rejected);
        // List items count from 0 and pages from 1: item 2 is page 3, item 0 is page 1. Moving 3
        // behind 1 turns the order 1, 2, 3 into 1, 3, 2, so F3 is then found on page 2.
        f->ListBoxGrp->item(2)->setSelected(true);
        f->rbDetras->click();
        f->ListBoxPan->item(0)->setSelected(true);
        f->open();
        f->btnOk->click();
        return f->result();
    });
    e.t.p->MoverPagClick();
    EXPECT_EQ(DamePregunta(2, 1)->ListVar[0]->sNomVar, QStringLiteral("F3"));
    EXPECT_EQ(DamePagina(2)->sNombre, QStringLiteral("Pantalla 2"));   // automatic names again

    // Copy page 1 twice, with "Guardar JSon" ticked.
    e.t.p->chDepurGuarda->setChecked(true);
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormCopPag*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->ListBoxPan->item(0)->setSelected(true);
        f->btnAnadirClick();
        f->SpinCopias->setValue(2);
        f->open();
        f->btnAceptar->click();
        return f->result();
    });
    e.t.p->CopiarPantItemClick();
    // Three pages plus two copies of page 1.
    EXPECT_EQ(NumPaginas(), 5);
    EXPECT_TRUE(QFile::exists(gComun.sCarpetaPrograma + QStringLiteral("copiado.json")));

    // Delete the last page while the designer shows it.
    e.t.d->nPag = 5;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormElimPag*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->ListBoxPan->item(4)->setSelected(true);
        f->open();
        f->btnAceptar->click();
        return f->result();
    });
    e.t.p->BtnBorrarPaginasItemClick();
    EXPECT_EQ(NumPaginas(), 4);
    EXPECT_EQ(e.t.d->nPag, 4);
    EXPECT_FALSE(e.Pendiente());
}
