/*
 * Exercises the style pages of the properties dialog together with the dialogs they open: font
 * editor, style picker, CSS view and bulk replacement. A fixture fills a study in memory, opens
 * the dialog on it without showing it, and the tests call its handlers or click its buttons. Child
 * dialogs do not wait for a user: an installed executor or a registered opener receives each one,
 * plays the user's part and returns the result. The checks then compare the dialog's own style
 * list, its grids and role boxes, the study, and the recorded messages and scripts. Dialog and
 * study hold separate style lists, so the order of filling the study, opening and writing back
 * matters throughout.
 */
#include "dialogs/properties/FRCSS.h"
#include "dialogs/properties/FRCambioEstilos.h"
#include "dialogs/properties/FRFuenteEstilo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/FRSelEstilos.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Each test starts with styles a, b and c, holding IDs 1 to 3, and one question. The dialog itself
// is not created until a test calls Abrir, so the test can still change the study beforehand and
// have the dialog load it.
class EstilosPelda : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so everything this fixture adds
        // lives inside the base environment.
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        Estilos({"a", "b", "c"});
        TEstudioQue& e = Est();
        // Giving these roles the same class lets one rename or deletion of "a" show up in several
        // role boxes at once. The roles not set here, such as ClaseRadio or ClaseTextodo, are
        // filled by the tests that need them.
        e.ClaseVar = e.ClaseTexto = e.ClaseTIPre = e.ClaseTIPie = e.ClaseTICol = e.ClaseTIFil = e.ClaseTIVar =
            e.ClaseSubTICol = QStringLiteral("a");
        e.ListIdiomas[0]->fdefecto = true;
        NuevaPregunta(1, QStringLiteral("Q1"));
        // Cleared after the study is filled, so that a true flag later on comes from what the test
        // did.
        e.fModificado = false;
    }
    void TearDown() override
    {
        // The dialog must go before the fixture's members do: scripts is declared after dlg and
        // would be destroyed first, while the dialog's Sumidero still writes to it.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // The study's styles, IDs 1, 2 ...
    void Estilos(std::initializer_list<const char*> nombres)
    {
        // Clearing first and numbering from 1 keeps position and ID in step: the style at index i
        // has ID i + 1. Tests rely on this, for example when they use ID 3 for "c". A dialog that
        // is already open does not follow; call this before Abrir.
        Est().ListEstilos.Clear();
        int n = 0;
        for (const char* s : nombres) {
            auto x = std::make_unique<TEstilo>();
            x->ID = ++n;
            x->Nombre = QLatin1String(s);
            x->Name = QStringLiteral("Arial, Helvetica, sans-serif");
            x->Size = 12;
            Est().ListEstilos.Add(std::move(x));
        }
    }
    // Loads a new dialog from the study as it is now. A second call destroys the previous dialog,
    // so references returned earlier must not be used again; the tests that call it in a loop take
    // a new reference each time.
    TFormPropsPelda& Abrir()
    {
        dlg = std::make_unique<TFormPropsPelda>();
        // Each script the dialog sends is recorded as "target|script", for example
        // "editorcss|cargacss(...)".
        dlg->Sumidero = [this](const QString& m, const QString& s) { scripts << m + QLatin1Char('|') + s; };
        dlg->CargarDesdeEstudio();
        // Whatever loading sent is dropped, so the list holds just the scripts caused by the
        // test's own actions.
        scripts.clear();
        return *dlg;
    }
    // Reads the dialog's working list, which can differ from the study's until EscribirEnEstudio
    // is called.
    QStringList Nombres() const
    {
        QStringList l;
        for (const auto& s : dlg->ilEstilo) l << s->Nombre;
        return l;
    }
    // Returns the messages recorded since the list was last cleared, in order. Comparing the
    // result with a one-element list therefore also proves that no second message appeared.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // The font dialog, filled by f and accepted through its own button.
    static void Fuente(std::function<void(TFormFuenteEstilo&)> f)
    {
        // The executor keeps its own copy of f and stays installed until another replaces it, so
        // each later font dialog in the same test is filled in the same way. A dialog of another
        // type is rejected, which makes an unexpected one act like Cancel.
        EstablecerEjecutorModal([f](QDialog& d) {
            auto* x = qobject_cast<TFormFuenteEstilo*>(&d);
            if (!x) return int(QDialog::Rejected);
            f(*x);
            x->btnAceptarClick();
            // btnAceptarClick validates before accepting. When a check fails the result is not
            // Accepted, and the caller sees a cancelled dialog where a user would still have it
            // open.
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    // Supplies the least that passes validation: a size above zero and whole numbers for both
    // positions. The name must contain neither a space nor a dot.
    static void LlenarNuevo(TFormFuenteEstilo& x, const QString& sNombre)
    {
        x.EditNombre->setText(sNombre);
        x.EditTamano->setText(QStringLiteral("12"));
        x.EdtPosXtext->setText(QStringLiteral("0"));
        x.EdtPosYtext->setText(QStringLiteral("0"));
    }
    std::unique_ptr<TFormPropsPelda> dlg;
    QStringList scripts;
};

}   // namespace

// Row 0 is the header, so the style at index 1 is read from row 2, and three styles give four
// rows. The second half covers the same handlers with nothing to act on.
TEST_F(EstilosPelda, GridDeEstilos)
{
    TEstilo& s = *Est().ListEstilos[1];
    // Three flags out of order with nothing between them filled in: the style column must join
    // just the set ones with semicolons, while style "a", with no flags, gives an empty cell.
    s.bNegrita = s.btachado = s.bsobre = true;
    s.Color = 0x0000FF;
    s.Size = 14;
    TFormPropsPelda& f = Abrir();
    TAdvStringGrid* g = f.gridEstilos;
    ASSERT_EQ(g->RowCount(), 4);
    ASSERT_EQ(g->ColCount(), 7);
    const char* const cab[7] = {"", "Nombre", "Fuente", "Tamaño ", "Color", "Estilo", "CSS"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(g->Cells(c, 0), U(cab[c]));
    EXPECT_EQ(g->Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("b"));
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("Arial, Helvetica, sans-serif"));
    EXPECT_EQ(g->Cells(3, 2), QStringLiteral("14"));
    // The colour cell holds a number as text, which the column type checked below turns into a
    // colour cell; hence the conversion before comparing.
    EXPECT_EQ(g->Cells(4, 2).toUInt(), 0x0000FF);
    EXPECT_EQ(g->Cells(5, 2), U("Negrita;Tachado;Línea superior"));
    EXPECT_EQ(g->Cells(5, 1), QString());
    EXPECT_EQ(g->TipoColumna(4), TTipoColumnaGrid::Color);
    // The next ID is the highest one in the list plus one: 1, 2, 3 give 4, and the emptied list
    // below gives 1.
    EXPECT_EQ(f.SiguienteIDEstilo(), 4);
    EXPECT_EQ(f.BuscarNombreEstilo(3), QStringLiteral("c"));
    EXPECT_EQ(f.BuscarNombreEstilo(9), QString());
    // Changing the list does not redraw the grid by itself; CargarEstilos has to follow, and then
    // only the header row is left.
    f.ilEstilo.Clear();
    EXPECT_EQ(f.SiguienteIDEstilo(), 1);
    // An empty list: modify, duplicate, delete and the CSS view do nothing.
    f.CargarEstilos();
    EXPECT_EQ(g->RowCount(), 1);
    int nDialogos = 0;
    // Accepts whatever opens and counts it, so a handler that failed to stop on the empty list
    // would show up both in the count and in the list.
    EstablecerEjecutorModal([&nDialogos](QDialog&) {
        ++nDialogos;
        return int(QDialog::Accepted);
    });
    f.ModifEstiloClick();
    f.toolduplicarClick();
    f.ToolButton3Click();
    f.gridEstilosClickCell(6, 1);
    EXPECT_EQ(nDialogos, 0);
    EXPECT_TRUE(f.ilEstilo.IsEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// New IDs must stay unique even when a style with a far higher ID enters the list, because
// variables refer to styles by ID.
TEST_F(EstilosPelda, NuevosIDsYDuplicados)
{
    TFormPropsPelda& f = Abrir();
    // Cancel adds nothing.
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    f.ToolButton1Click();
    EXPECT_EQ(f.ilEstilo.Count(), 3);
    Fuente([](TFormFuenteEstilo& x) { LlenarNuevo(x, QStringLiteral("nuevo")); });
    f.ToolButton1Click();
    ASSERT_EQ(f.ilEstilo.Count(), 4);
    EXPECT_EQ(f.ilEstilo[3]->ID, 4);
    EXPECT_EQ(f.ilEstilo[3]->Nombre, QStringLiteral("nuevo"));
    EXPECT_EQ(f.gridEstilos->RowCount(), 5);
    // A style taken from elsewhere (a template) with a high ID.
    auto t = std::make_unique<TEstilo>();
    t->ID = 40;
    t->Nombre = QStringLiteral("plantilla");
    f.ilEstilo.Add(std::move(t));
    f.CargarEstilos();
    // Handlers work on the grid's selected row; row 1 is style "a".
    f.gridEstilos->SetCelda(1, 1);
    f.toolduplicarClick();
    // The list now holds IDs 1, 2, 3, 4 and 40, so the copy gets 41. Counting the styles would
    // have given 6, and later numbers could then run into 40.
    EXPECT_EQ(f.ilEstilo[5]->ID, 41);
    EXPECT_EQ(f.ilEstilo[5]->Nombre, QStringLiteral("a_1"));
    // The executor installed by Fuente is still active, so this adds a second style called
    // "nuevo". The name repeats but the ID does not.
    f.ToolButton1Click();
    EXPECT_EQ(f.ilEstilo[6]->ID, 42);
    QList<int> ids;
    for (const auto& s : f.ilEstilo) ids << s->ID;
    for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(ids.count(ids[i]), 1) << ids[i];
}

// As a user adds one: a name and a size, the position tab left as it opens.
TEST_F(EstilosPelda, NuevoSinTocarLaPosicion)
{
    TFormPropsPelda& f = Abrir();
    // The position boxes are left alone on purpose. An empty position is refused by the
    // validation, so the font dialog has to open with whole numbers already in them, and these
    // must arrive as 0.
    Fuente([](TFormFuenteEstilo& x) {
        x.EditNombre->setText(QStringLiteral("marcas"));
        x.EditTamano->setText(QStringLiteral("14"));
    });
    f.ToolButton1Click();
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << (mensajes.mensajes.isEmpty() ? "" : mensajes.mensajes[0].sTexto.toStdString());
    ASSERT_EQ(f.ilEstilo.Count(), 4);
    EXPECT_EQ(f.ilEstilo[3]->Nombre, QStringLiteral("marcas"));
    EXPECT_EQ(f.ilEstilo[3]->PosX, 0);
    EXPECT_EQ(f.ilEstilo[3]->PosY, 0);
}

TEST_F(EstilosPelda, NombreDelDuplicado)
{
    // The copy takes the full original name plus "_n", with the lowest n that is free. With titulo
    // and titulo_1 taken, copying titulo gives titulo_2, while copying titulo_1 gives titulo_1_1:
    // an existing suffix is not counted up. In the last case titulo_1 is free although titulo_2
    // exists, so the gap is used.
    struct {
        std::initializer_list<const char*> estilos;
        int nFila;
        const char* sCopia;
    } casos[] = {
        {{"titulo", "titulo_1"}, 1, "titulo_2"},
        {{"titulo", "titulo_1"}, 2, "titulo_1_1"},
        {{"titulo", "Titulo_1"}, 1, "titulo_1"},   // exact comparison
        {{"titulo", "titulo_2"}, 1, "titulo_1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCopia);
        Estilos(c.estilos);
        // Italic is set on the style to be copied, so that the check below proves its attributes
        // are copied along with the name. It must be set before Abrir loads the study.
        Est().ListEstilos[c.nFila - 1]->bCursiva = true;
        TFormPropsPelda& f = Abrir();
        f.gridEstilos->SetCelda(1, c.nFila);
        f.toolduplicarClick();
        ASSERT_EQ(f.ilEstilo.Count(), 3);
        EXPECT_EQ(f.ilEstilo[2]->Nombre, QLatin1String(c.sCopia));
        EXPECT_TRUE(f.ilEstilo[2]->bCursiva);
        EXPECT_EQ(f.gridEstilos->Cells(1, 3), QLatin1String(c.sCopia));
    }
}

// Renaming a style in the list has to follow into the role boxes that name it. Roles hold class
// names separated by spaces, and whole names are compared: "a c" becomes "b c", while "ab c" and
// "A" stay as they are.
TEST_F(EstilosPelda, RenombrarPorLosRoles)
{
    Est().ClaseTICol = QStringLiteral("a c");
    Est().ClaseTIFil = QStringLiteral("ab c");
    Est().ClaseTIPie = QStringLiteral("A");   // names compare with letter case
    Est().ClaseRadio = QStringLiteral("a");
    Est().ClaseTextodo = QStringLiteral("a");
    // Both passes start from the same data: the rename stays in the dialog and is not written to
    // the study, so the next Abrir loads "a" again.
    for (bool fImportar : {false, true}) {
        SCOPED_TRACE(fImportar);
        TFormPropsPelda& f = Abrir();
        // The import roles are renamed only while their group is not hidden, which is what the
        // last check of the loop compares. The dialog itself is not shown, so this sets the
        // group's own state without putting it on screen.
        f.GroupEstilosImportar->setVisible(fImportar);
        f.gridEstilos->SetCelda(1, 1);
        QString sCaption;
        Fuente([&sCaption](TFormFuenteEstilo& x) {
            sCaption = x.windowTitle();
            EXPECT_EQ(x.EditNombre->text(), QStringLiteral("a"));
            x.EditNombre->setText(QStringLiteral("b"));
            x.einterlineado->setText(QStringLiteral("1.5"));
        });
        f.ModifEstiloClick();
        EXPECT_EQ(sCaption, QStringLiteral("Modificar estilo"));
        EXPECT_EQ(f.ilEstilo[0]->Nombre, QStringLiteral("b"));
        EXPECT_EQ(f.ilEstilo[0]->ID, 1);
        EXPECT_EQ(f.ilEstilo[0]->sInterlineado, QStringLiteral("1.5"));
        EXPECT_EQ(f.gridEstilos->Cells(1, 1), QStringLiteral("b"));
        EXPECT_EQ(f.gridEstilTab->Cells(2, 1), QStringLiteral("b"));
        EXPECT_EQ(f.gridEstilTab->Cells(2, 3), QStringLiteral("b c"));
        EXPECT_EQ(f.gridEstilTab->Cells(2, 4), QStringLiteral("ab c"));
        EXPECT_EQ(f.gridEstilTab->Cells(2, 2), QStringLiteral("A"));
        EXPECT_EQ(f.EditEstiloCampo->text(), QStringLiteral("b"));
        EXPECT_EQ(f.EditEstiloTexto->text(), QStringLiteral("b"));
        // The radio role keeps its old class on a rename, unlike the field and text roles above.
        EXPECT_EQ(f.editestiloradio->text(), QStringLiteral("a"));
        EXPECT_EQ(f.EditEstiloTextodo->text(), fImportar ? QStringLiteral("b") : QStringLiteral("a"));
    }
    // "normal" leaves the line height as it was.
    TFormPropsPelda& f = Abrir();
    // The font dialog opens with "normal" whatever the style holds, so accepting it untouched must
    // not overwrite 20px with that word.
    f.ilEstilo[0]->sInterlineado = QStringLiteral("20px");
    f.gridEstilos->SetCelda(1, 1);
    Fuente([](TFormFuenteEstilo& x) { EXPECT_EQ(x.einterlineado->text(), QStringLiteral("normal")); });
    f.ModifEstiloClick();
    EXPECT_EQ(f.ilEstilo[0]->sInterlineado, QStringLiteral("20px"));
    // Cancelled: nothing.
    f.RevisarEstilos(QStringLiteral("x"), QStringLiteral("x"));
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    f.ModifEstiloClick();
    EXPECT_EQ(f.ilEstilo[0]->Nombre, QStringLiteral("a"));
}

// Deletion asks first, then clears the class from some of the roles. Use by an answer field, found
// through the style ID, blocks it with a message instead.
TEST_F(EstilosPelda, EliminarEstilo)
{
    Est().ClaseTICol = QStringLiteral("a c");
    Est().ClaseTIFil = QStringLiteral("c");
    Est().ClaseVar = QStringLiteral("c a");
    Est().ClaseRadio = QStringLiteral("a");
    // A text uses the style's class, a system variable its ID: both allowed.
    NuevoTexto(1, 1, QStringLiteral("t"));
    DamePregunta(1, 1)->ListText[0]->sClase = QStringLiteral("a");
    DameVariable(0)->nEstilo = 1;
    TFormPropsPelda& f = Abrir();
    f.gridEstilos->SetCelda(1, 1);
    // The answer is set before the click, since the message box is answered within the handler.
    // With No, the question is recorded but the list keeps its three styles.
    mensajes.Responder(nResNo);
    f.ToolButton3Click();
    ASSERT_EQ(Textos(), QStringList{U("a ¿Eliminar estilo ?")});
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Eliminar estilo"));
    EXPECT_EQ(f.ilEstilo.Count(), 3);
    mensajes.Responder(nResSi);
    f.ToolButton3Click();
    EXPECT_EQ(Nombres(), QStringList({QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(f.gridEstilos->RowCount(), 3);
    EXPECT_EQ(f.gridEstilTab->Cells(2, 1), QString());
    // Just the name is cut out and the separator stays: "a c" turns into " c", and "c a" below
    // into "c " with a trailing space.
    EXPECT_EQ(f.gridEstilTab->Cells(2, 3), QStringLiteral(" c"));
    EXPECT_EQ(f.gridEstilTab->Cells(2, 4), QStringLiteral("c"));
    EXPECT_EQ(f.EditEstiloCampo->text(), QStringLiteral("c "));
    EXPECT_EQ(f.EditEstiloTexto->text(), QString());
    EXPECT_EQ(f.editestiloradio->text(), QStringLiteral("a"));

    // An answer field refers to style 3 (c) by ID.
    const int n = NuevaVariable(QStringLiteral("P1"), tvAlf, true);
    DameVariable(n)->nEstilo = 3;
    mensajes.mensajes.clear();
    // With "a" gone, "c" has moved to row 2 but still has ID 3. The refusal comes without a
    // confirmation: the in-use text is the one message recorded.
    f.gridEstilos->SetCelda(1, 2);
    f.ToolButton3Click();
    EXPECT_EQ(Textos(), QStringList{U("El estilo que desea eliminar está siendo usado en algún componente.")});
    EXPECT_EQ(mensajes.mensajes[0].sCaption, f.windowTitle());
    EXPECT_EQ(f.ilEstilo.Count(), 2);
}

TEST_F(EstilosPelda, ArrastreDeFilasLlegaAlEstudio)
{
    TFormPropsPelda& f = Abrir();
    // The mouse positions come from cell rectangles, so the grid needs a real layout: its page is
    // made current, the dialog sized and shown, and pending events processed before any rectangle
    // is read.
    f.Paginas->setCurrentWidget(f.TabEstilos);
    f.resize(1000, 700);
    f.show();
    QApplication::processEvents();
    TAdvStringGrid* g = f.gridEstilos;
    QWidget* v = g->viewport();
    // The hand over the CSS column only, and not while a row is dragged.
    f.gridEstilosMouseMove(g->CellRectEn(v, 6, 2).center().x(), g->CellRectEn(v, 6, 2).center().y());
    EXPECT_EQ(v->cursor().shape(), Qt::PointingHandCursor);
    f.gridEstilosMouseMove(g->CellRectEn(v, 1, 2).center().x(), g->CellRectEn(v, 1, 2).center().y());
    EXPECT_EQ(v->cursor().shape(), Qt::ArrowCursor);
    // Pressing on the first column of row 3 starts a row drag, and releasing on row 1 drops it
    // there: a, b, c becomes c, a, b.
    QTest::mousePress(v, Qt::LeftButton, {}, g->CellRectEn(v, 0, 3).center());
    EXPECT_TRUE(f.fArrastreEstilos);
    f.gridEstilosMouseMove(g->CellRectEn(v, 6, 2).center().x(), g->CellRectEn(v, 6, 2).center().y());
    EXPECT_EQ(v->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(v, Qt::LeftButton, {}, g->CellRectEn(v, 0, 1).center());
    EXPECT_FALSE(f.fArrastreEstilos);
    EXPECT_EQ(Nombres(), QStringList({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    // The first column shows the row's position and is renumbered after the drop. The style keeps
    // its own ID, so "c" reads 1 here while its ID in the study is still 3.
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("c"));
    f.hide();
    // The new order reaches the study through this call; the drag itself changed the dialog's
    // list.
    f.EscribirEnEstudio();
    QStringList estudio;
    for (const auto& s : Est().ListEstilos) estudio << s->Nombre;
    EXPECT_EQ(estudio, QStringList({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(Est().ListEstilos[0]->ID, 3);
    f.Paginas->setCurrentWidget(f.TabEstilos);
    f.show();
    EXPECT_EQ(TextosQueNoCaben(f.TabEstilos), QStringList());
    f.hide();
}

TEST_F(EstilosPelda, CSSDelEstilo)
{
    Est().ListEstilos[0]->bNegrita = true;
    TFormPropsPelda& f = Abrir();
    QString sTexto;
    // Both start as true, the opposite of what is expected, so the final checks cannot pass unless
    // the executor has read the real values.
    bool fEditable = true, fPanel = true;
    int nVeces = 0;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* x = qobject_cast<TFormCSS*>(&d);
        if (!x) return int(QDialog::Rejected);
        ++nVeces;
        sTexto = x->RichCSS->toPlainText();
        fEditable = !x->RichCSS->isReadOnly();
        fPanel = !x->panelbot->isHidden();
        // The text cursor sits at the start, so a long text is shown from its top.
        EXPECT_EQ(x->RichCSS->textCursor().position(), 0);
        return int(QDialog::Rejected);
    });
    // Neither another column nor the header row may open the view; just the CSS column of a style
    // row does.
    f.gridEstilosClickCell(5, 1);
    f.gridEstilosClickCell(6, 0);
    EXPECT_EQ(nVeces, 0);
    f.gridEstilosClickCell(6, 1);
    ASSERT_EQ(nVeces, 1);
    QStringList esperado;
    // The view shows one declaration per line. The expected text is rebuilt the same way: split at
    // semicolons, trim, drop blanks and put the semicolon back, so "x:1; y:2;" becomes "x:1;" and
    // "y:2;" on two lines.
    for (const QString& s : f.ilEstilo[0]->EstiloaCSS().split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) esperado << s.trimmed() + QLatin1Char(';');
    // With a single declaration the line breaks would not be tested at all.
    ASSERT_GT(esperado.size(), 1);
    EXPECT_EQ(sTexto, esperado.join(QLatin1Char('\n')));
    EXPECT_TRUE(sTexto.contains(QStringLiteral("font-weight")));
    EXPECT_FALSE(fEditable);
    EXPECT_FALSE(fPanel);
}

TEST_F(EstilosPelda, RolesPorElSelector)
{
    Est().CSS = QStringLiteral(".x{}");
    TFormPropsPelda& f = Abrir();
    // One way into the picker: how to open it, how to read the role it edits, and the value of
    // fEstoyEnEditor the picker must receive.
    struct TRol {
        const char* sNombre;
        std::function<void()> pulsar;
        std::function<QString()> valor;
        bool fEditor;
    };
    // The inner function keeps its own copy of the pointer, so it stays valid after this helper
    // returns.
    const auto edit = [](QLineEdit* e) { return [e] { return e->text(); }; };
    const QList<TRol> roles = {
        {"EditEstiloPelda", [&f] { f.btnEstiloPeldaClick(); }, edit(f.EditEstiloPelda), false},
        {"EditEstiloCampo", [&f] { f.btnEstilos->click(); }, edit(f.EditEstiloCampo), false},
        {"EditEstiloTexto", [&f] { f.BtnEstiloTexto->click(); }, edit(f.EditEstiloTexto), false},
        {"EditEstiloTextodo", [&f] { f.BtnEstiloTextodo->click(); }, edit(f.EditEstiloTextodo), false},
        {"EditEstiloTextodor", [&f] { f.BtnEstiloTextodor->click(); }, edit(f.EditEstiloTextodor), false},
        {"editestiloradio", [&f] { f.btnEstiloradio->click(); }, edit(f.editestiloradio), true},
        {"editestilocheck", [&f] { f.btnEstiloCheck->click(); }, edit(f.editestilocheck), true},
        {"editestiloboton", [&f] { f.btnestilobot->click(); }, edit(f.editestiloboton), true},
        {"editestiloslider", [&f] { f.btnestiloslider->click(); }, edit(f.editestiloslider), true},
        {"gridEstilTab",
         [&f] {
             // The double click acts on the selected cell, so the role's cell must be selected
             // first.
             f.gridEstilTab->SetCelda(2, 3);
             f.gridEstilTabDblClick();
         },
         [&f] { return f.gridEstilTab->Cells(2, 3); }, false},
    };
    for (const TRol& r : roles) {
        SCOPED_TRACE(r.sNombre);
        // The picker inserts a gallery class; the study's CSS has it already.
        const QString sGaleria = QStringLiteral(".gal-%1{color:red}").arg(QLatin1String(r.sNombre));
        QString sEntrada;
        // Starts as the opposite of the expected value; if the picker never ran, the comparison
        // below would fail.
        bool fEditor = !r.fEditor;
        EstablecerEjecutorModal([&](QDialog& d) {
            auto* x = qobject_cast<TFormSelEstilos*>(&d);
            if (!x) return int(QDialog::Rejected);
            sEntrada = x->sEstilSel;
            fEditor = x->fEstoyEnEditor;
            EXPECT_EQ(x->ilLisEstilos, &f.ilEstilo);
            Est().CSS += sGaleria;
            x->fActEditor = true;
            x->sCSSGaleria = sGaleria;
            // The picker's grid has no header row, so row 1 is the second style, "b".
            x->gridestilos->SetCasilla(0, 1, true);
            x->btnAceptarClick();
            return d.result();
        });
        const QString sAntes = r.valor();
        const QString sCSS = f.CSS;
        scripts.clear();
        r.pulsar();
        EXPECT_EQ(sEntrada, sAntes);
        EXPECT_EQ(fEditor, r.fEditor);
        // The ticked class goes after what the role held: "a" becomes "a b". Trimming covers the
        // roles that started empty, where the result is plain "b".
        EXPECT_EQ(r.valor(), QString(sAntes + QStringLiteral(" b")).trimmed());
        // The dialog keeps its own CSS text and must gain the gallery class exactly once. Each
        // role uses a class of its own name, because both texts keep growing through the loop.
        EXPECT_EQ(f.CSS, sCSS + sGaleria);
        ASSERT_EQ(scripts.size(), 1);
        EXPECT_EQ(scripts[0], QStringLiteral("editorcss|cargacss(\"") + Est().CSS + QStringLiteral("\")"));
    }
    // Cancelled: the role stays.
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    const QString s = f.EditEstiloCampo->text();
    f.btnEstilos->click();
    EXPECT_EQ(f.EditEstiloCampo->text(), s);
}

TEST_F(EstilosPelda, EliminarNoUsadosAlCambiar)
{
    // Styles: a, b, c, fondo (background role only), radio (radio role),
    // texto (a text of the study), suelto (nothing).
    Estilos({"a", "b", "c", "fondo", "radio", "texto", "suelto"});
    // Written in capitals on purpose: the search for unused styles ignores letter case, so "fondo"
    // counts as used, although renaming compares case exactly.
    Est().sClaseFondo = QStringLiteral("FONDO");
    Est().ClaseRadio = QStringLiteral("radio");
    NuevoTexto(1, 1, QStringLiteral("t"));
    NuevoTexto(1, 1, QStringLiteral("u"));
    TPregunta* q = DamePregunta(1, 1);
    q->ListText[0]->sClase = QStringLiteral("texto");
    q->ListText[1]->sClase = QStringLiteral("a c");
    TFormPropsPelda& f = Abrir();
    EstablecerEjecutorModal([](QDialog& d) {
        auto* x = qobject_cast<TFormCambioEstilos*>(&d);
        // The cast is needed because d.result() is an int and a lambda without a declared return
        // type must return one type throughout.
        if (!x) return int(QDialog::Rejected);
        // Header, one replacement and a blank row, which must do no harm. Column 1 holds the old
        // style and column 2 the new one.
        x->grid->SetRowCount(3);
        x->grid->SetCells(1, 1, QStringLiteral("a"));
        x->grid->SetCells(2, 1, QStringLiteral("b"));
        x->chkEliminar->setChecked(true);
        x->btnAceptarClick();
        return d.result();
    });
    Est().fModificado = false;
    // The replacement goes straight into the study's texts and roles as well as the dialog's
    // boxes, without waiting for EscribirEnEstudio. That is why Cancel at the end cannot take it
    // back.
    f.BtnCambioEstilosClick();
    EXPECT_EQ(q->ListText[1]->sClase, QStringLiteral("b c"));
    EXPECT_EQ(Est().ClaseTIPre, QStringLiteral("b"));
    EXPECT_EQ(f.gridEstilTab->Cells(2, 1), QStringLiteral("b"));
    EXPECT_EQ(f.EditEstiloCampo->text(), QStringLiteral("b"));
    EXPECT_TRUE(Est().fModificado);
    // "a" stays in the text role of the dialog, which the replacement leaves.
    EXPECT_EQ(Nombres(), QStringList({"a", "b", "c", "fondo", "radio", "texto"}));
    EXPECT_EQ(f.gridEstilos->RowCount(), 7);
    // The replacement stays after Cancel.
    f.reject();
    EXPECT_EQ(q->ListText[1]->sClase, QStringLiteral("b c"));
}

TEST_F(EstilosPelda, EstiloModificadoEnElSelector)
{
    TFormPropsPelda& f = Abrir();
    EstablecerEjecutorModal([](QDialog& d) {
        auto* x = qobject_cast<TFormSelEstilos*>(&d);
        if (!x) return int(QDialog::Rejected);
        (*x->ilLisEstilos)[1]->Size = 30;
        // The picker works on the dialog's own list through a pointer, so a change made there
        // remains even when the picker is cancelled. This flag makes the caller reload its grid in
        // that case too.
        x->fActualizar = true;
        return int(QDialog::Rejected);
    });
    f.btnEstilos->click();
    EXPECT_EQ(f.gridEstilos->Cells(3, 2), QStringLiteral("30"));
}

// The query looks for any of the given names in the role boxes and the role grid. It compares
// single class names without regard to case: "desl" is found in "x Desl", but "x Desl" as one name
// is not. An empty list finds nothing.
TEST_F(EstilosPelda, UsadaEnPropiedades)
{
    Est().ClaseTextodor = QStringLiteral("imp");
    Est().ClaseSlider = QStringLiteral("x Desl");
    TFormPropsPelda& f = Abrir();
    f.EditEstiloTextodor->setText(QStringLiteral("imp"));   // the import group stays hidden
    ASSERT_TRUE(f.GroupEstilosImportar->isHidden());
    // Set in the grid alone, so finding "sub" proves that the controls are read and not the study.
    f.gridEstilTab->SetCells(2, 6, QStringLiteral("sub"));
    struct {
        QStringList nombres;
        bool fUsada;
    } casos[] = {
        {{"IMP"}, true},
        {{"desl"}, true},
        {{"zz", "sub"}, true},
        {{"zz"}, false},
        {{"x Desl"}, false},
        {{}, false},
    };
    for (const auto& c : casos) EXPECT_EQ(f.ClaseUsadaenPropiedades(c.nombres), c.fUsada) << c.nombres.join(u',').toStdString();
}

TEST_F(EstilosPelda, CambioConEstilosDeLaLista)
{
    NuevoTexto(1, 1, QStringLiteral("t"));
    TPregunta* q = DamePregunta(1, 1);
    q->ListText[0]->sClase = QStringLiteral("a x");
    TFormPropsPelda& f = Abrir();
    auto n = std::make_unique<TEstilo>();
    // This style exists in the dialog's list but not in the study, and must still be usable in a
    // replacement.
    n->ID = f.SiguienteIDEstilo();
    n->Nombre = QStringLiteral("nuevo");
    f.ilEstilo.Add(std::move(n));
    // Rows a -> nuevo, nuevo -> b, then the second row dragged above the first.
    struct {
        bool fArrastre;
        // Rows are applied from top to bottom, each on the result of the one before. In the given
        // order "a x" becomes "nuevo x" and then "b x". With the rows swapped, nuevo to b finds
        // nothing first, and a to nuevo then leaves "nuevo x".
        const char* sTexto;
    } casos[] = {{false, "b x"}, {true, "nuevo x"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sTexto);
        // The replacement changes the study itself, so the text is put back before each case.
        q->ListText[0]->sClase = QStringLiteral("a x");
        EstablecerEjecutorModal([&c](QDialog& d) {
            auto* x = qobject_cast<TFormCambioEstilos*>(&d);
            if (!x) return int(QDialog::Rejected);
            x->grid->SetRowCount(4);
            x->grid->SetCells(1, 1, QStringLiteral("a"));
            x->grid->SetCells(2, 1, QStringLiteral("nuevo"));
            x->grid->SetCells(1, 2, QStringLiteral("nuevo"));
            x->grid->SetCells(2, 2, QStringLiteral("b"));
            if (c.fArrastre) x->grid->MoverFila(2, 1);
            x->btnAceptarClick();
            return d.result();
        });
        f.BtnCambioEstilosClick();
        EXPECT_EQ(q->ListText[0]->sClase, QLatin1String(c.sTexto));
    }
    // Unknown IDs without names change nothing.
    Est().fModificado = false;
    f.CambiaEstilos(-1, 2);
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(EstilosPelda, OrdenarArbol)
{
    NuevoTexto(1, 1, QStringLiteral("t1"));
    NuevoTexto(1, 1, QStringLiteral("t2"));
    TPregunta* q = DamePregunta(1, 1);
    // The first text is placed below the second, so ordering by position must swap them: the first
    // component's index goes from 1 to 2.
    q->ListText[0]->PosY = 100;
    q->ListText[1]->PosY = 10;
    TFormPropsPelda& f = Abrir();
    Est().fModificado = false;
    mensajes.Responder(nResNo);
    f.btnOrdenarArbol->click();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Este proceso modificará las posiciones de todos los componentes en el árbol.\r\n"
                "No se pueden volver atras los cambios\r\n¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, f.windowTitle());
    EXPECT_FALSE(f.fPintarArbol);
    EXPECT_EQ(q->ListCompo[0]->nIndice, 1);
    EXPECT_FALSE(Est().fModificado);
    mensajes.Responder(nResSi);
    f.btnOrdenarArbol->click();
    // Answering Yes sets both flags. The null override cursor checked below shows that no busy
    // cursor is left behind after the work.
    EXPECT_TRUE(f.fPintarArbol);
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(q->ListCompo[0]->nIndice, 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Shown again: cleared.
    Abrir();
    EXPECT_FALSE(dlg->fPintarArbol);
}

TEST_F(EstilosPelda, FuenteDesdeLaLista)
{
    TFormPropsPelda& f = Abrir();
    // Validation in order, each failure keeps the dialog open.
    struct {
        // Several rows carry more than one mistake to fix the order of the checks: "n m" also
        // lacks a size, yet the name is reported. A size of 0 counts as missing. An empty position
        // is an error, whereas an empty length is accepted and stored as 0.
        const char *sNombre, *sTamano, *sX, *sY, *sLX;
        bool fSinFuente;
        const char* sMensaje;
    } casos[] = {
        {"", "12", "0", "0", "", true, "Inserte el nombre del estilo"},
        {"n", "12", "0", "0", "", true, "Inserte la fuente a utilizar"},
        {"n m", "", "0", "0", "", false, "El nombre del estilo no puede contener un espacio en blanco"},
        {"n.m", "12", "0", "0", "", false, "El nombre del estilo no puede contener un espacio en blanco"},
        {"n", "", "", "0", "", false, "Inserte el tamaño de la fuente a utilizar"},
        {"n", "0", "0", "0", "", false, "Inserte el tamaño de la fuente a utilizar"},
        {"n", "12", "", "", "", false, "Posición X - El valor introducido no es entero"},
        {"n", "12", "1", "y", "", false, "Posición Y - El valor introducido no es entero"},
        {"n", "12", "1", "2", "1.5", false, "Longitud X - El valor introducido no es entero"},
        {"n", "12", "1", "2", "", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sMensaje ? c.sMensaje : "ok");
        mensajes.mensajes.clear();
        const int nAntes = f.ilEstilo.Count();
        Fuente([&c](TFormFuenteEstilo& x) {
            x.EditNombre->setText(QLatin1String(c.sNombre));
            x.EditTamano->setText(QLatin1String(c.sTamano));
            x.EdtPosXtext->setText(QLatin1String(c.sX));
            x.EdtPosYtext->setText(QLatin1String(c.sY));
            x.EdtLongXtext->setText(QLatin1String(c.sLX));
            if (c.fSinFuente) x.eFuente->setCurrentIndex(-1);
        });
        f.ToolButton1Click();
        if (c.sMensaje) {
            EXPECT_EQ(Textos(), QStringList{U(c.sMensaje)});
            // value(0) gives an empty message when none was recorded, so the check fails instead
            // of reading past the end.
            EXPECT_EQ(mensajes.mensajes.value(0).sCaption, QStringLiteral("Estilo"));
            EXPECT_EQ(f.ilEstilo.Count(), nAntes);
        } else {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
            ASSERT_EQ(f.ilEstilo.Count(), nAntes + 1);
            EXPECT_EQ(f.ilEstilo.Last()->LongX, 0);
            EXPECT_EQ(f.ilEstilo.Last()->PosY, 2);
            EXPECT_TRUE(f.ilEstilo.Last()->Name.startsWith(QStringLiteral("Arial")));
        }
    }

    // A swatch opens the program's colour chooser preset to its colour.
    int nPreset = -1;
    // The opener shares one map in both directions: it finds the current colour under nColor and
    // leaves the chosen one under the same key.
    EstablecerAbridor(QStringLiteral("TColorDialog"), [&nPreset](QWidget*, QVariantMap& m) {
        nPreset = m.value(QStringLiteral("nColor")).toInt();
        m[QStringLiteral("nColor")] = 0x0000FF;
        return int(QDialog::Accepted);
    });
    Fuente([&nPreset](TFormFuenteEstilo& x) {
        LlenarNuevo(x, QStringLiteral("conFondo"));
        x.ShapeFondo->click();
        EXPECT_EQ(nPreset, 0xFFFFFF);
        EXPECT_EQ(TFormFuenteEstilo::ColorMuestra(x.ShapeFondo), 0x0000FF);
        // The same-borders switch acts however it is set.
        x.Chkbordes->setChecked(true);
        EXPECT_FALSE(x.ComboBorde[1]->isEnabled());
        x.ComboBorde[0]->setCurrentIndex(2);
        // Turning the switch off frees the other three borders and hands them the top border's
        // settings, so the last one now also has index 2.
        x.Chkbordes->setChecked(false);
        EXPECT_TRUE(x.ComboBorde[1]->isEnabled());
        EXPECT_EQ(x.ComboBorde[3]->currentIndex(), 2);
    });
    f.ToolButton1Click();
    EXPECT_EQ(f.ilEstilo.Last()->ColorFondo, 0x0000FF);
    EXPECT_EQ(f.ilEstilo.Last()->nFondoLeft, 2);

    // A font outside the list opens with Arial; the size list follows the box.
    f.ilEstilo[0]->Name = QStringLiteral("Fuente Rara");
    // With this set the switch is on when the dialog opens, so the click further down turns it off
    // and triggers the copy.
    f.ilEstilo[0]->bBorde = true;
    f.gridEstilos->SetCelda(1, 1);
    Fuente([](TFormFuenteEstilo& x) {
        EXPECT_EQ(x.eFuente->currentIndex(), 0);
        EXPECT_TRUE(x.eFuente->currentText().startsWith(QStringLiteral("Arial")));
        x.EditTamano->clear();
        // Typing drops the letter, leaving 14. The list then selects 14, and for 15, which it does
        // not offer, it must clear its selection rather than keep the old one.
        QTest::keyClicks(x.EditTamano, QStringLiteral("1a4"));
        EXPECT_EQ(x.EditTamano->text(), QStringLiteral("14"));
        ASSERT_TRUE(x.ListBoxTamano->currentItem());
        EXPECT_EQ(x.ListBoxTamano->currentItem()->text(), QStringLiteral("14"));
        x.EditTamano->setText(QStringLiteral("15"));
        EXPECT_EQ(x.ListBoxTamano->currentItem(), nullptr);
        EXPECT_TRUE(x.ListBoxTamano->selectedItems().isEmpty());
        // Same borders off: the top row reaches the other three.
        x.ComboBorde[0]->setCurrentIndex(4);
        x.SpinBorde[0]->setValue(3);
        TFormFuenteEstilo::PonColorMuestra(x.ShapeBorde[0], 0x0000FF);
        x.Chkbordes->click();
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(x.ComboBorde[i]->currentIndex(), 4);
            EXPECT_EQ(x.SpinBorde[i]->value(), 3);
            EXPECT_EQ(TFormFuenteEstilo::ColorMuestra(x.ShapeBorde[i]), 0x0000FF);
        }
        // Changed after the copy, this border goes its own way: it is stored as nFondoRight 1,
        // while nFondoBottom keeps the copied 4.
        x.ComboBorde[2]->setCurrentIndex(1);
    });
    f.ModifEstiloClick();
    const TEstilo& s = *f.ilEstilo[0];
    // Accepting the dialog replaces the unlisted font with the Arial entry it opened on; the
    // former name is not kept.
    EXPECT_TRUE(s.Name.startsWith(QStringLiteral("Arial")));
    EXPECT_EQ(s.Size, 15);
    EXPECT_FALSE(s.bBorde);
    EXPECT_EQ(s.nFondoBottom, 4);
    EXPECT_EQ(s.nFondoRight, 1);
    EXPECT_EQ(s.nGrosorLeft, 3);
    EXPECT_EQ(s.ColorLeft, 0x0000FF);
}

TEST_F(EstilosPelda, SelectorSeleccion)
{
    // Classes already in the role keep their place and newly ticked ones follow in the order they
    // were ticked: "b" with c and then a gives "b c a", not the order of the grid. "otro" matches
    // no style, yet it is kept.
    struct {
        const char* sEntrada;
        QList<std::pair<const char*, bool>> marcas;
        const char* sSalida;
    } casos[] = {
        {"a b", {{"a", false}}, "b"},
        {"b", {{"c", true}, {"a", true}}, "b c a"},
        {"otro", {{"c", true}}, "otro c"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sSalida);
        TFormSelEstilos f;
        f.sEstilSel = QLatin1String(c.sEntrada);
        // FormShow fills the grid and ticks the rows named in sEstilSel, so the entry text must be
        // set first. No list is handed over here, and the rows come from the study's styles.
        f.FormShow();
        for (const auto& [s, fMarca] : c.marcas)
            for (int r = 0; r < f.gridestilos->RowCount(); ++r)
                if (f.gridestilos->Cells(1, r) == QLatin1String(s)) f.gridestilos->SetCasilla(0, r, fMarca);
        f.btnAceptarClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.sEstilSel, QLatin1String(c.sSalida));
    }
}

TEST_F(EstilosPelda, SelectorGaleriaEInterlineado)
{
    int nRefrescos = 0;
    // Counts the refreshes of the design CSS; choosing one gallery class must cause exactly one.
    gEnlacesApp.ActCSSDise = [&nRefrescos] { ++nRefrescos; };
    // As the gallery does: the ticked row of its class is appended to the picker.
    EstablecerAbridor(QStringLiteral("TFormGaleriaCSS"), [](QWidget* padre, QVariantMap& m) {
        if (auto* sel = qobject_cast<TFormSelEstilos*>(padre)) {
            TAdvStringGrid* g = sel->gridestilos;
            const int r = g->RowCount();
            g->SetRowCount(r + 1);
            g->SetCells(1, r, QStringLiteral("boton-azul"));
            // Writing "1" into the first column is enough to make the row count as ticked, as the
            // Casilla check below confirms.
            g->SetCells(0, r, QStringLiteral("1"));
        }
        m.insert(QStringLiteral("sClase"), QStringLiteral("boton-azul"));
        m.insert(QStringLiteral("sCSS"), QStringLiteral(".boton-azul{color:blue}"));
        return int(QDialog::Accepted);
    });
    TFormSelEstilos f;
    f.sEstilSel = QStringLiteral("b");
    f.FormShow();
    f.btnGaleriaClick();
    const int r = f.gridestilos->RowCount() - 1;
    EXPECT_EQ(f.gridestilos->Cells(1, r), QStringLiteral("boton-azul"));
    EXPECT_TRUE(f.gridestilos->Casilla(0, r));
    EXPECT_EQ(nRefrescos, 1);
    EXPECT_TRUE(f.fActEditor);
    EXPECT_EQ(f.sCSSGaleria, QStringLiteral(".boton-azul{color:blue}"));
    f.btnAceptarClick();
    EXPECT_EQ(f.sEstilSel, QStringLiteral("b boton-azul"));

    // Modify: the line height comes back unless it reads "normal" or nothing.
    for (const char* s : {"normal", "", "1.2"}) {
        SCOPED_TRACE(s);
        Est().ListEstilos[0]->sInterlineado = QStringLiteral("30px");
        // The picker reaches the font dialog through its registered name, so an opener stands in
        // for it and returns the line height alone.
        EstablecerAbridor(QStringLiteral("TFormFuenteEstilo"), [s](QWidget*, QVariantMap& m) {
            m.insert(QStringLiteral("sInterlineado"), QLatin1String(s));
            return int(QDialog::Accepted);
        });
        TFormSelEstilos g;
        g.FormShow();
        // Row 0 is the first style, because this grid has no header.
        g.gridestilos->SetCelda(1, 0);
        g.btnModifClick();
        EXPECT_TRUE(g.fActualizar);
        // "normal" and the empty text leave 30px in place, while 1.2 replaces it. The leading test
        // on *s is what catches the empty text.
        EXPECT_EQ(Est().ListEstilos[0]->sInterlineado, *s && QLatin1String(s) != QLatin1String("normal")
                                                           ? QLatin1String(s)
                                                           : QStringLiteral("30px"));
    }
}
