// The macro library: default names, the pages offered and taken, the checks,
// storing, deletion with renumbering, the grid definition, and the dialog.
#include "AjusteTextos.h"
#include "EstudioMacros.h"
#include "SalidaDialogo.h"

#include "dialogs/wizards/FRLibreriaMacros.h"
#include "dialogs/wizards/LibreriaMacros.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "editing/OrdenMacros.h"
#include "platform/TImageListBox.h"

#include <QApplication>
#include <QPushButton>

namespace {

// The yes given by default lets the dialog's delete question go through.
class LibreriaMacros : public EstudioMacros {
protected:
    TRegistroMensajes men{nResSi};
};

TEST_F(LibreriaMacros, NombrePorDefecto)
{
    // The proposal is the number of the last macro in the list plus one, not the highest: after
    // 005 and 002 it is 003. If that name is taken the count goes on, so after 003 and 002 it is
    // 004. Numbers are padded to three digits but may grow past them.
    struct {
        QStringList slMacros;
        const char* sNueva;
    } casos[] = {
        {{}, "Macro 001"},
        {{U("Macro 009")}, "Macro 010"},
        {{U("Macro 999")}, "Macro 1000"},
        {{U("Macro 005"), U("Macro 002")}, "Macro 003"},
        {{U("Macro 003"), U("Macro 002")}, "Macro 004"},   // the proposal is taken: the next free one
        {{U("Mi lista")}, ""},   // no number to read: no name
        {{U("Macro 001"), U("Macro x")}, ""},
    };
    for (const auto& k : casos) {
        // Starts each case from an empty list, so names from the case before cannot count as
        // taken.
        Est().ListaMacros.Clear();
        for (const QString& s : k.slMacros) Macro(s);
        EXPECT_EQ(DameNombreMacro(), U(k.sNueva)) << k.slMacros.join(u',').toStdString();
    }
}

TEST_F(LibreriaMacros, PantallasOfrecidasYRango)
{
    Paginas(8);
    Macro(U("A"), 5, 5);
    Macro(U("B"), 7, 8);
    // Page 1 is not offered, 5, 7 and 8 belong to macros and 3 is already in the given list, which
    // leaves 2, 4 and 6.
    EXPECT_EQ(PantallasOfrecidas(QString(), {U("Pantalla 3")}), (QList<int>{2, 4, 6}));
    // When B itself is edited its own pages 7 and 8 are offered again, while page 5 of A stays
    // out.
    EXPECT_EQ(PantallasOfrecidas(U("B"), {}), (QList<int>{2, 3, 4, 6, 7, 8}));
    QStringList sl;
    // Only the first and last picks count: 2 and 4 give 2, 3, 4.
    EXPECT_EQ(RangoPantallas({U("Pantalla 2"), U("Pantalla 4")}, sl), TRangoPantallas::Bien);
    EXPECT_EQ(sl, QStringList({U("Pantalla 2"), U("Pantalla 3"), U("Pantalla 4")}));
    // Pages in between are taken even when not offered; storing refuses them.
    EXPECT_EQ(RangoPantallas({U("Pantalla 4"), U("Pantalla 6")}, sl), TRangoPantallas::Bien);
    EXPECT_EQ(sl, QStringList({U("Pantalla 4"), U("Pantalla 5"), U("Pantalla 6")}));
    EXPECT_EQ(RangoPantallas({U("Pantalla 6"), U("Pantalla 8")}, sl), TRangoPantallas::Bien);
    EXPECT_EQ(RangoPantallas({}, sl), TRangoPantallas::Vacio);
}

TEST_F(LibreriaMacros, CompruebaPantallas)
{
    Paginas(8);
    Macro(U("A"), 7, 8);
    // An empty warning means the list is good. Order matters as well as content: 2, 4, 3, 5 covers
    // a full range but still fails, and so does the same page twice.
    struct {
        QStringList sl;
        const char* sAviso;
    } casos[] = {
        {{U("Pantalla 3"), U("Pantalla 4")}, ""},
        {{U("Pantalla 6"), U("Pantalla 7")}, "Hay pantallas en otras macros."},
        {{U("Pantalla 5"), U("Pantalla 6"), U("Pantalla 2"), U("Pantalla 3")}, "Las pantallas de la macro no son consecutivas."},
        {{U("Pantalla 4"), U("Pantalla 4")}, "Las pantallas de la macro no son consecutivas."},
        {{U("Pantalla 2"), U("Pantalla 4"), U("Pantalla 3"), U("Pantalla 5")}, "Las pantallas de la macro no son consecutivas."},
    };
    for (const auto& k : casos) {
        QString s;
        // Macro A has id 0, so with id 5 its pages 7 and 8 count as belonging to another macro.
        EXPECT_EQ(CompruebaPantallas(5, k.sl, s), !*k.sAviso) << k.sl.join(u',').toStdString();
        EXPECT_EQ(s, U(k.sAviso));
    }
}

TEST_F(LibreriaMacros, GuardarSueltaLasPaginasAnterioresTrasSuPaginaPrevia)
{
    Paginas(6);
    TMacroQue& m = Macro(U("A"), 3, 5);
    // Plain pages in the execution list: type 0 with a page's generator id. Pages 3 to 5 have no
    // entry of their own because they are in the macro.
    for (int g : {Gen(1), Gen(2), Gen(6)}) {
        auto x = std::make_unique<TEjeMacroQue>();
        x->nTipo = 0;
        x->nGenId = g;
        Est().ListaEjeMacros.Add(std::move(x));
    }
    // A separate object with the same id. The stored macro m has to be found by that id and
    // updated, which the checks on m below confirm.
    auto copia = std::make_unique<TMacroQue>();
    copia->sNomMacro = m.sNomMacro;
    copia->nId = m.nId;
    GuardaMacro(*copia, {U("Pantalla 4"), U("Pantalla 5")}, false);
    EXPECT_FALSE(DamePagina(3)->fMacro);
    EXPECT_EQ(DamePagina(3)->nIdMacro, -1);
    EXPECT_TRUE(DamePagina(4)->fMacro);
    EXPECT_EQ(m.ilGenPag, (TIntegerList{Gen(4), Gen(5)}));
    // The macro now starts at page 4, so the released page 3 becomes the page before it.
    EXPECT_EQ(m.nGenPagAnt, Gen(3));
    QList<int> orden;
    for (const auto& x : Est().ListaEjeMacros) orden << x->nGenId;
    // Page 3 goes back in right after page 2, which preceded the macro until now, and not at the
    // end of the list.
    EXPECT_EQ(orden, (QList<int>{Gen(1), Gen(2), Gen(3), Gen(6)}));
}

TEST_F(LibreriaMacros, BorrarRenumeraLasMacrosSiguientes)
{
    Paginas(8);
    Macro(U("A"), 2, 3);
    Macro(U("B"), 5, 5);
    Macro(U("C"), 7, 8);
    // Type 1 entries carry a macro id instead of a generator id, so they have to follow any
    // renumbering.
    for (int k : {0, 1, 2}) {
        auto x = std::make_unique<TEjeMacroQue>();
        x->nTipo = 1;
        x->nGenId = k;
        Est().ListaEjeMacros.Add(std::move(x));
    }
    BorraMacro(1);
    ASSERT_EQ(Est().ListaMacros.Count(), 2);
    // C moves from id 2 to id 1 so that ids keep matching list positions. Its pages and its
    // execution entry must change with it, or they would point to no macro.
    EXPECT_EQ(Est().ListaMacros[1]->nId, 1);
    EXPECT_EQ(DamePagina(7)->nIdMacro, 1);
    EXPECT_EQ(DamePagina(5)->nIdMacro, -1);
    // The executions of A and C, and the released page 5 as a plain page.
    QList<std::pair<int, int>> orden;
    for (const auto& x : Est().ListaEjeMacros) orden << std::pair{x->nTipo, x->nGenId};
    EXPECT_EQ(orden, (QList<std::pair<int, int>>{{1, 0}, {1, 1}, {0, Gen(5)}}));
    EXPECT_EQ(MacroPorId(5), nullptr);
    BorraMacro(0);
    // Index 0 again: after the first deletion the remaining macro has been renumbered to 0.
    BorraMacro(0);
    // With the last macro gone the execution list is emptied too, including the entries for plain
    // pages.
    EXPECT_TRUE(Est().ListaEjeMacros.IsEmpty());
}

TEST_F(LibreriaMacros, DefinirPorRejillaReemplazaTodo)
{
    Paginas(6);
    Macro(U("Vieja"), 2, 3);
    // Each row is a name, a first page and a last page. The old macro goes first, so pages 2 and 3
    // are released and the new ids start again at 0.
    DefineMacrosRejilla({{U("A"), U("Pantalla 4"), U("Pantalla 5")}, {U("B"), U("Pantalla 6"), U("Pantalla 6")}});
    ASSERT_EQ(Est().ListaMacros.Count(), 2);
    EXPECT_FALSE(DamePagina(2)->fMacro);
    EXPECT_EQ(DamePagina(5)->nIdMacro, 0);
    EXPECT_EQ(DamePagina(6)->nIdMacro, 1);
    EXPECT_EQ(Est().ListaMacros[1]->nId, 1);
}

TEST_F(LibreriaMacros, Dialogo)
{
    Paginas(6);
    TFormLibreriaMacros f(nullptr);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.lbmacros->count(), 0);
    EXPECT_FALSE(f.btnAnyadirPant->isEnabled());
    EXPECT_FALSE(f.btnBorrarPant->isEnabled());
    EXPECT_FALSE(f.btnBorrar->isEnabled());
    EXPECT_EQ(f.DameNombreMacro(), U("Macro 001"));
    f.BtnNuevaClick();
    // The second click adds nothing while the first new macro is still unsaved.
    f.BtnNuevaClick();
    ASSERT_EQ(f.lbmacros->count(), 1);
    EXPECT_EQ(f.lbmacros->item(0)->text(), U("Macro 001"));
    EXPECT_TRUE(f.btnAnyadirPant->isEnabled());

    // The picker: pages 2 to 6, picking 3 and 5 adds 3, 4, 5.
    EstablecerEjecutorModal([](QDialog& d) {
        // This function runs in place of the modal loop, so it plays the user: it picks, accepts
        // and returns the dialog's result.
        auto* l = d.findChild<TImageListBox*>(QStringLiteral("ListBoxPant"));
        if (!l) return int(QDialog::Rejected);
        EXPECT_EQ(l->item(0)->text(), U("Pantalla 2"));
        EXPECT_EQ(l->count(), 5);
        // Item 0 is page 2, so items 1 and 3 are pages 3 and 5.
        l->item(1)->setSelected(true);
        l->item(3)->setSelected(true);
        d.open();
        d.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
        return d.result();
    });
    f.btnAnyadirPantClick();
    ASSERT_EQ(f.Pantallas(), QStringList({U("Pantalla 3"), U("Pantalla 4"), U("Pantalla 5")}));
    // Removing page 4 from the middle would leave a gap, so the list keeps its 3 pages. Removing
    // the last one is allowed.
    f.ListBoxPan->setCurrentRow(1);
    f.btnBorrarPantClick();
    EXPECT_EQ(f.ListBoxPan->count(), 3);
    f.ListBoxPan->setCurrentRow(2);
    f.btnBorrarPantClick();
    EXPECT_EQ(f.ListBoxPan->count(), 2);
    // Saves a picture of the dialog only when the variable names a folder; a normal run skips it.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/libreriamacros.png"));
    f.btnAceptarClick();
    // The macro reaches the study only now, on accept. Until then it lived in the dialog's list.
    ASSERT_EQ(Est().ListaMacros.Count(), 1);
    EXPECT_TRUE(DamePagina(3)->fMacro);
    EXPECT_FALSE(f.fNueva);

    // A new macro left unsaved goes with any click in the list.
    f.BtnNuevaClick();
    EXPECT_EQ(f.lbmacros->count(), 2);
    f.lbmacros->setCurrentRow(1);
    // Called by hand to stand for the click. The unsaved macro in row 1 is dropped, so the
    // selection falls back to row 0.
    f.lbmacrosChange();
    EXPECT_EQ(f.lbmacros->count(), 1);
    EXPECT_EQ(f.lbmacros->currentRow(), 0);

    // A run macro is read-only and lists its pages by generator id.
    Est().ListaMacros[0]->fEjecutada = true;
    const int g = Est().ListaMacros[0]->ilGenPag[0];
    f.lbmacrosChange();
    EXPECT_EQ(f.ListBoxPan->item(0)->text(), QStringLiteral("Pagina [%1]").arg(g));
    EXPECT_FALSE(f.btnAceptar->isVisibleTo(&f));
    EXPECT_FALSE(f.btnAnyadirPant->isEnabled());
    EXPECT_FALSE(f.btnBorrar->isEnabled());
    f.btnDefMacrosClick();
    EXPECT_EQ(men.mensajes.last().sTexto, U("Existen macros ejecutadas. Imposible continuar"));
    EXPECT_EQ(men.mensajes.last().sCaption, U(" Macros"));

    // The dialog has to read the macro again after the flag changes, or its delete button would
    // stay disabled.
    Est().ListaMacros[0]->fEjecutada = false;
    f.lbmacrosChange();
    f.btnBorrarClick();
    EXPECT_EQ(men.mensajes.last().sTexto, U("¿Borrar macro del cuestionario?"));
    EXPECT_TRUE(Est().ListaMacros.IsEmpty());
    EXPECT_FALSE(DamePagina(3)->fMacro);

    // A last name without a number: no new macro, an error instead.
    Macro(U("Macro x"));
    {
        // A second dialog in its own block, closed and destroyed before the checks on f that
        // follow.
        TFormLibreriaMacros g(nullptr);
        g.show();
        QApplication::processEvents();
        g.BtnNuevaClick();
        EXPECT_EQ(g.lbmacros->count(), 1);
        EXPECT_FALSE(g.fNueva);
        EXPECT_EQ(men.mensajes.last().nTipo, unsigned(nMsgError));
        EXPECT_EQ(Est().ListaMacros.Count(), 1);
    }

    EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty()) << TextosQueNoCaben(&f).join(u'\n').toStdString();
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty()) << SalidasQueFallan(&f).join(u'\n').toStdString();
}

TEST_F(LibreriaMacros, SeAbrePorSuNombre)
{
    // Links the dialog's name to its class, which AbrirDialogo needs to open it from text alone.
    RegistrarDialogosAsistentes();
    bool fVisto = false;
    EstablecerEjecutorModal([&](QDialog& d) {
        // Set inside the executor, so it stays false if the name opens no dialog, and also if it
        // opens one of another class.
        fVisto = qobject_cast<TFormLibreriaMacros*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    QVariantMap p;
    AbrirDialogo(QStringLiteral("TFormLibreriaMacros"), nullptr, p);
    EXPECT_TRUE(fVisto);
}

}   // namespace
