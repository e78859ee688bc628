// The execution design: the default and stored designs, numbering, drag,
// the checks, a run with its copies and messages, restore and clear, the
// value grids, and the dialog.
#include "AjusteTextos.h"
#include "EstudioMacros.h"
#include "SalidaDialogo.h"

#include "dialogs/wizards/DisenoMacros.h"
#include "dialogs/wizards/FREjeMacros.h"
#include "dialogs/wizards/FRCopEspPag2.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "platform/CeldasGrid.h"
#include "platform/TImageListBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using ejemacros::TInfoNodo;

namespace {

// Several tests call Estudio() for a common six-page study, while others lay out their own pages.
// For that reason the study is not built for every test in advance.
class EjeMacros : public EstudioMacros {
protected:
    // Pages 1 to 3 plain, 4 and 5 the template of Macro 001, 6 plain.
    TMacroQue& Estudio()
    {
        Pagina(U("P1"));
        Pagina(U("P2"));
        Pagina(U("P3"));
        // Three identifiers sit between double underscores in this template page: NUM in the field
        // name, marca and OTRO in the text. They are replaced by values when the macro is run.
        Pagina(U("C__NUM__"), U("Marca __marca__ y __OTRO__"));
        Pagina(U("D__NUM__"));
        Pagina(U("P6"));
        TMacroQue& m = Macro(U("Macro 001"), 4, 5);
        // Collects the identifiers from the template pages, so the pages must be complete before
        // this call.
        m.ObtenIdentif(false);
        return m;
    }
    // Gives the captions in design order, so one comparison checks which nodes there are and where
    // they stand.
    static QStringList Nodos(const TDisenoMacros& d)
    {
        QStringList sl;
        for (const auto& n : d) sl << n->sTexto;
        return sl;
    }
    // Adds one identifier with its list of values to an execution, which takes ownership of it.
    // The value at position i belongs to copy i, so lists of equal length describe whole copies.
    static void Valores(TInfoNodo& n, const char* sNom, const QStringList& sl)
    {
        auto v = std::make_unique<TIdentifMac>();
        v->sNom = U(sNom);
        v->slValores = sl;
        n.ilValIdenti.Add(std::move(v));
    }
    // Questions are answered with yes, which lets a run without values go ahead.
    TRegistroMensajes men{nResSi};
};

TEST_F(EjeMacros, DisenoPorDefectoGuardadoAlAbrir)
{
    Estudio();
    TDisenoMacros d;
    ConstruyeDiseno(d, false);
    // The two template pages give way to a single execution node, so six pages make five nodes.
    EXPECT_EQ(Nodos(d), QStringList({U("Pantalla 1"), U("Pantalla 2"), U("Pantalla 3"), U("Macro 001 - Ejecución 1"), U("Pantalla 6")}));
    // Building the design for the first time also stores it in the study.
    ASSERT_EQ(Est().ListaEjeMacros.Count(), 5);
    EXPECT_EQ(Est().ListaEjeMacros[3]->nTipo, 1);
    EXPECT_EQ(Est().ListaEjeMacros[3]->nGenEje, 1);

    // The stored order comes back; an entry whose page is gone leaves it.
    Est().ListaEjeMacros[1]->nGenId = 9999;
    TDisenoMacros d2;
    ConstruyeDiseno(d2, false);
    // The entry that matches no page is skipped and also removed from the stored list, which falls
    // to 4. The second page still exists but is not put back into the design.
    EXPECT_EQ(Nodos(d2), QStringList({U("Pantalla 1"), U("Pantalla 3"), U("Macro 001 - Ejecución 1"), U("Pantalla 6")}));
    EXPECT_EQ(Est().ListaEjeMacros.Count(), 4);
}

TEST_F(EjeMacros, MacrosSeguidasDanDosEjecucionesTrasLaMismaPagina)
{
    Paginas(5);
    Macro(U("A"), 2, 3);
    Macro(U("B"), 4, 4);
    TDisenoMacros d;
    DisenoPorDefecto(d);
    // Template pages do not count as places, so both macros belong after page 1. The later macro
    // ends up nearest to the page, which puts B before A.
    EXPECT_EQ(Nodos(d), QStringList({U("Pantalla 1"), U("B - Ejecución 1"), U("A - Ejecución 1"), U("Pantalla 5")}));
    // False means that two executions stand side by side with no page between them.
    EXPECT_FALSE(CompruebaContiguas(d));
}

TEST_F(EjeMacros, NumerosArrastreYVecinas)
{
    Estudio();
    TDisenoMacros d;
    DisenoPorDefecto(d);
    // The new execution goes right after the given node and takes the next number. The design
    // becomes page 1, execution 2, page 2, page 3, execution 1, page 6.
    EXPECT_EQ(AnadeEjecucion(d, 0, U("Macro 001")), 1);
    EXPECT_EQ(d[1]->nGenEje, 2);
    EXPECT_TRUE(QuitaEjecucion(d, 4));   // number 1
    EXPECT_FALSE(QuitaEjecucion(d, 0));  // a page stays
    // Only execution 2 is left, yet the new one is number 3: the number follows the highest in
    // use, not the count.
    EXPECT_EQ(d[AnadeEjecucion(d, 2, U("Macro 001"))]->nGenEje, 3);
    // Without a selected node nothing is added, and -1 reports it.
    EXPECT_EQ(AnadeEjecucion(d, -1, U("Macro 001")), -1);
    EXPECT_FALSE(PuedeArrastrar(d, 0));
    EXPECT_EQ(MueveEjecucion(d, 0, 3), -1);
    // Moves execution 2 from index 1 to the end and returns its new index. Execution 3 is then
    // alone between pages 2 and 3, so the neighbour check passes.
    EXPECT_EQ(MueveEjecucion(d, 1, d.Count() - 1), d.Count() - 1);
    EXPECT_EQ(d.Last()->nGenEje, 2);
    EXPECT_TRUE(CompruebaContiguas(d));
    // Index 2 is execution 3, so the added one becomes its direct neighbour and the check fails.
    AnadeEjecucion(d, 2, U("Macro 001"));
    EXPECT_FALSE(CompruebaContiguas(d));
    // The result is the scroll step for a pointer height within the view: -1 near the top, 1 near
    // the bottom. The third argument suppresses scrolling up and the fourth scrolling down.
    EXPECT_EQ(DesplazaArrastre(10, 200, false, false), -1);
    EXPECT_EQ(DesplazaArrastre(10, 200, true, false), 0);
    EXPECT_EQ(DesplazaArrastre(180, 200, false, false), 1);
    EXPECT_EQ(DesplazaArrastre(180, 200, false, true), 0);
}

TEST_F(EjeMacros, EjecutarRestaurarYLimpiar)
{
    Estudio();
    TDisenoMacros d;
    DisenoPorDefecto(d);
    TInfoNodo& n = *d[3];
    // Three values make three copies of the two template pages, hence 6 generated pages.
    Valores(n, "NUM", {U("1"), U("2"), U("3")});
    Valores(n, "marca", {U("Alfa"), U(" "), U("Be\"ta\\")});
    AnyadeVariablePreg(1, 1, NuevaVariable(U("C1"), tvCatNom, true));   // the first copy's field is taken
    const TResultadoEjecucion r = EjecutaDiseno(d);
    RefrescaDiseno();
    EXPECT_EQ(r.nTotal, 6);
    EXPECT_TRUE(Textos(men).contains(U("Páginas generadas: 6")));
    // The six copies take the place of the two template pages: 6 - 2 + 6 = 10.
    ASSERT_EQ(NumPaginas(), 10);
    // C1 already exists on page 1, so the first copy gets a suffix instead of a repeated name. The
    // other copies keep their plain names.
    EXPECT_EQ(Campo(4), U("C1_1"));
    EXPECT_EQ(Campo(5), U("D1"));
    EXPECT_EQ(Campo(6), U("C2"));
    EXPECT_EQ(Campo(9), U("D3"));
    EXPECT_EQ(Campo(10), U("P6"));
    // OTRO has no values, so its mark stays in the text as it was.
    EXPECT_EQ(Texto(4), U("Marca Alfa y __OTRO__"));
    // A value of one blank stands for an empty one: only the two blanks that surrounded the mark
    // are left.
    EXPECT_EQ(Texto(6), U("Marca  y __OTRO__"));
    // Quotes and backslashes in a value reach the text unchanged.
    EXPECT_EQ(Texto(8), U("Marca Be\"ta\\ y __OTRO__"));
    EXPECT_TRUE(HayMacroEjecutada());

    // Running again replaces the copies.
    EjecutaDiseno(d);
    // Adding to the earlier copies would give 16 pages.
    EXPECT_EQ(NumPaginas(), 10);

    RestauraMacros();
    RefrescaDiseno();
    // The copies are gone and the two template pages are back before the last page, marked again
    // as belonging to a macro.
    ASSERT_EQ(NumPaginas(), 6);
    EXPECT_EQ(Campo(4), U("C__NUM__"));
    EXPECT_TRUE(DamePagina(4)->fMacro);
    EXPECT_EQ(Campo(6), U("P6"));
    EXPECT_FALSE(HayMacroEjecutada());
}

// Of two macros only the first is run: restoring brings back its template
// right after its anchor page and leaves the other macro's pages alone.
TEST_F(EjeMacros, RestaurarUnaDeDosMacros)
{
    Pagina(U("P1"));
    Pagina(U("C__N__"));
    Pagina(U("P3"));
    Pagina(U("D__M__"));
    Pagina(U("P5"));
    Macro(U("Macro 001"), 2, 2).ObtenIdentif(false);
    Macro(U("Macro 002"), 4, 4).ObtenIdentif(false);
    TDisenoMacros d;
    DisenoPorDefecto(d);
    ASSERT_EQ(Nodos(d), QStringList({U("Pantalla 1"), U("Macro 001 - Ejecución 1"), U("Pantalla 3"), U("Macro 002 - Ejecución 1"),
                                     U("Pantalla 5")}));
    // Takes the second macro out of the design, so its pages are not touched by the run.
    ASSERT_TRUE(QuitaEjecucion(d, 3));
    Valores(*d[1], "N", {U("1"), U("2")});
    // A template of one page with two values gives two copies.
    EXPECT_EQ(EjecutaDiseno(d).nTotal, 2);
    RefrescaDiseno();
    EXPECT_TRUE(Est().ListaMacros[0]->fEjecutada);
    EXPECT_FALSE(Est().ListaMacros[1]->fEjecutada);

    RestauraMacros();
    RefrescaDiseno();
    QStringList slCampos;
    for (int p = 1; p <= NumPaginas(); ++p) slCampos << Campo(p);
    EXPECT_EQ(slCampos, QStringList({U("P1"), U("C__N__"), U("P3"), U("D__M__"), U("P5")}));
    EXPECT_TRUE(DamePagina(2)->fMacro);
    EXPECT_TRUE(DamePagina(4)->fMacro);
    // The page must still refer to its own macro, the second one, after the first has been
    // restored before it.
    EXPECT_EQ(DamePagina(4)->nIdMacro, 1);
    EXPECT_FALSE(HayMacroEjecutada());
}

TEST_F(EjeMacros, EjecucionSinPaginaPreviaSeSaltaConAviso)
{
    Estudio();
    TDisenoMacros d;
    DisenoPorDefecto(d);
    Valores(*d[3], "NUM", {U("1")});
    // Stores the design while it is still valid. The changes below are made only to the copy in
    // memory.
    GuardaDiseno(d);
    d.Delete(2);   // the place page of the execution is no longer in the design
    // After the deletion the execution is at index 2. It is taken out and handed over to the front
    // of the list, where no page precedes it.
    d.Insert(0, d.Extraer(2).release());
    const TResultadoEjecucion r = EjecutaDiseno(d);
    // The execution is skipped and named in the result, and the run does not stop with an error.
    EXPECT_EQ(r.nTotal, 0);
    EXPECT_EQ(r.slSinPagina, QStringList{U("Macro 001 - Ejecución 1")});
}

TEST_F(EjeMacros, RejillasDeValores)
{
    TMacroQue& m = Estudio();
    TDisenoMacros d;
    DisenoPorDefecto(d);
    Valores(*d[3], "NUM", {U("1"), U("2")});
    // The starting size does not matter, since filling the grid resizes it to the title row plus
    // one row per value.
    TCeldasGrid c(2, 2);
    ValoresAGrid(m, *d[3], c);
    EXPECT_EQ(c.Cell(1, 0), U("NUM"));
    EXPECT_EQ(c.Cell(2, 0), U("marca"));
    EXPECT_EQ(c.Cell(1, 2), U("2"));
    EXPECT_EQ(c.RowCount(), 3);   // one row per value, no spare row
    c.SetCell(2, 1, U("Alfa"));
    GridAValores(m, *d[3], c);
    // Writing back covers every identifier of the macro, so OTRO gets an entry although only NUM
    // and marca were filled in.
    ASSERT_EQ(d[3]->ilValIdenti.Count(), 3);
    // The cell left empty next to NUM's second value is stored as a single blank, which keeps the
    // lists equally long.
    EXPECT_EQ(d[3]->ilValIdenti[1]->slValores, QStringList({U("Alfa"), U(" ")}));

    // One grid for every execution: two executions after one page merge.
    AnadeEjecucion(d, 4, U("Macro 001"));
    // Emptied to get an execution without values, which still takes up one row of the common grid.
    d[5]->ilValIdenti.Clear();
    TCeldasGrid g(2, 2);
    QStringList slMac, slPan;
    QList<TNotaCelda> notas;
    DisenoAGrid(d, g, slMac, slPan, notas);
    // Rows 1 and 2 hold the two values of the first execution, so row 3 is the second one, placed
    // after page 6.
    EXPECT_EQ(g.Cell(2, 3), U("Pantalla 6"));
    EXPECT_EQ(g.Cell(3, 3), QString());   // no values: no copy number
    EXPECT_EQ(g.RowCount(), 4);           // the blocks' rows only
    EXPECT_EQ(notas.first().sTexto, U("NUM"));
    // Moves the second execution to the page the first one already follows.
    g.SetCell(2, 3, U("Pantalla 3"));
    GridADiseno(d, g);
    EXPECT_EQ(Nodos(d), QStringList({U("Pantalla 1"), U("Pantalla 2"), U("Pantalla 3"), U("Macro 001 - Ejecución 1"), U("Pantalla 6")}));
    // The merged execution keeps 1 and 2 and gains an empty value from the row that had none.
    EXPECT_EQ(d[3]->ilValIdenti[0]->slValores, QStringList({U("1"), U("2"), U("")}));
}

TEST_F(EjeMacros, Dialogo)
{
    Estudio();
    TFormEjeMacros f(nullptr);
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.ArbolEje->topLevelItemCount(), 5);
    // A click on the execution enables "Editar valores", one on a page not.
    const auto Clic = [&f](int i) {
        QTest::mouseClick(f.ArbolEje->viewport(), Qt::LeftButton, {},
                          f.ArbolEje->visualItemRect(f.ArbolEje->topLevelItem(i)).center());
    };
    Clic(3);
    EXPECT_TRUE(f.btnEditarVal->isEnabled());
    Clic(1);
    EXPECT_FALSE(f.btnEditarVal->isEnabled());
    // Selecting from code has to update the button just as the mouse click does.
    f.SeleccionaNodo(3);
    EXPECT_TRUE(f.btnEditarVal->isEnabled());
    f.SeleccionaNodo(0);
    // Node 0 is a page, and only executions may be dragged.
    f.NodoDrag = 0;
    EXPECT_FALSE(f.ArbolEjeDragOver(f.ArbolEje, 2));
    f.NodoDrag = 3;
    EXPECT_TRUE(f.ArbolEjeDragOver(f.ArbolEje, 4));
    // A drag that does not start in this tree is refused, even with a valid node.
    EXPECT_FALSE(f.ArbolEjeDragOver(nullptr, 4));
    f.ArbolEjeEndDrag(4);
    EXPECT_EQ(f.ArbolEje->topLevelItem(4)->text(0), U("Macro 001 - Ejecución 1"));
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/ejemacros.png"));
    // With nothing selected there is no place for a new execution, so the button answers with a
    // message.
    f.SeleccionaNodo(-1);
    f.btnAnadirClick();
    EXPECT_EQ(men.mensajes.last().sTexto, U("Selección de pantalla incorrecta"));

    // "Definir por rejilla": every column, the empty identifier ones too, wide enough to type in.
    QList<int> anchos;
    // Reads the column widths while the grid dialog is open and then rejects it, so the design
    // stays unchanged.
    EstablecerEjecutorModal([&anchos](QDialog& d) {
        if (auto* g = qobject_cast<TFormCopEspPag2*>(&d))
            for (int c = 1; c < g->gridval->ColCount(); ++c) anchos << g->gridval->ColWidths(c);
        return int(QDialog::Rejected);
    });
    f.btneditarTotVal->click();
    ASSERT_GE(anchos.size(), 4);   // macro, page, copy and the identifiers
    for (int w : anchos) EXPECT_GE(w, 70);

    // A run with no values asks, then the dialog closes.
    f.btnEjecutarClick();
    EXPECT_TRUE(Textos(men).contains(U("Existen ejecucciones sin valores asignados\r¿Desea continuar?")));
    // The question was answered with yes, so the run goes on and the dialog closes as accepted.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty()) << TextosQueNoCaben(&f).join(u'\n').toStdString();
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty()) << SalidasQueFallan(&f).join(u'\n').toStdString();

    // Setting the mark by hand is enough to make the macro count as executed, without a real run.
    DameEstudio()->ListaMacros[0]->fEjecutada = true;
    TFormEjeMacros g(nullptr);
    g.show();
    g.btnLimpiarClick();
    EXPECT_EQ(men.mensajes.last().sTexto, U("Existen ejecucciones previas. Imposible continuar"));
}

// The default design built on opening leaves its execution and its macro
// selected, so "Añadir ejecución" puts a neighbour right after it.
TEST_F(EjeMacros, AlAbrirQuedaElegidaLaEjecucionPorDefecto)
{
    Estudio();
    TFormEjeMacros f(nullptr);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.NodoSel(), 3);
    EXPECT_EQ(f.lbmacros->currentRow(), 0);
    EXPECT_TRUE(f.btnEditarVal->isEnabled());
    // This only tells the number the next execution would get. Nothing is added until the button
    // is pressed.
    EXPECT_EQ(f.SiguienteEjecucion(U("Macro 001")), 2);
    EXPECT_TRUE(f.CompruebaContiguas());
    f.btnAnadirClick();
    ASSERT_EQ(f.ArbolEje->topLevelItemCount(), 6);
    EXPECT_EQ(f.ArbolEje->topLevelItem(4)->text(0), U("Macro 001 - Ejecución 2"));
    // The selection moves to the added execution at index 4.
    EXPECT_EQ(f.NodoSel(), 4);
    EXPECT_FALSE(f.CompruebaContiguas());
    // False because neither execution has values yet.
    EXPECT_FALSE(f.CompruebaValores());
    EXPECT_EQ(f.BuscaNodoPantalla(U("Pantalla 3")), 2);
    EXPECT_EQ(f.BuscaNodoPantalla(U("Pantalla 9")), -1);
    f.btnEjecutarClick();
    EXPECT_EQ(men.mensajes.last().sTexto, U("Existe macros contiguas que impiden la ejecución de la macro"));
    EXPECT_EQ(men.mensajes.last().sCaption, U("Ejecutando macro"));
    // The refusal comes before any page is generated or removed.
    EXPECT_EQ(NumPaginas(), 6);

    // A stored design opens with nothing selected.
    TFormEjeMacros g(nullptr);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.NodoSel(), -1);
    EXPECT_FALSE(g.btnEditarVal->isEnabled());
}

// "&Editar valores" (and a double click) run btneditarTotValClick, the grid
// of one execution; "Definir por rejilla" runs btnEditarValClick.
TEST_F(EjeMacros, ManejadoresDeLasRejillas)
{
    Estudio();
    TFormEjeMacros f(nullptr);
    f.show();
    QApplication::processEvents();
    // The grid of a single execution needs one selected, and its button is disabled otherwise.
    f.SeleccionaNodo(3);
    QStringList slAbiertas;
    // Notes the class of the dialog that was about to open and rejects it, so the order of the
    // handlers can be compared as a list.
    EstablecerEjecutorModal([&slAbiertas](QDialog& d) {
        slAbiertas << d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    f.btnEditarVal->click();
    f.ArbolEjeDblClick();
    f.btneditarTotValClick();
    f.btneditarTotVal->click();
    f.btnEditarValClick();
    EXPECT_EQ(slAbiertas, QStringList({U("TFormCopEspPag"), U("TFormCopEspPag"), U("TFormCopEspPag"), U("TFormCopEspPag2"),
                                       U("TFormCopEspPag2")}));
}

TEST_F(EjeMacros, SeAbrePorSuNombre)
{
    Estudio();
    // Makes the dialogs known by name. It has to run before AbrirDialogo can find the class.
    RegistrarDialogosAsistentes();
    bool fVisto = false;
    EstablecerEjecutorModal([&](QDialog& d) {
        fVisto = qobject_cast<TFormEjeMacros*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    QVariantMap p;
    AbrirDialogo(QStringLiteral("TFormEjeMacros"), nullptr, p);
    // The flag is set only if the dialog created from the name really is of this class.
    EXPECT_TRUE(fVisto);
}

}   // namespace
