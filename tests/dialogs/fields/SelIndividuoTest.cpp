/*
 * Drives the form that sets up the random choice of one individual in a study, and checks what it
 * writes to the model. The fixture builds a page with three coded fields and a combined quota.
 * Abrir creates the form and must run before Elegir or Rellenar, which work on it. Accepting runs
 * the checks and, if they pass, stores the selector in the study and generates pages and fields
 * whose names start with "SIND_". The tests then compare the messages, the model, or the text of
 * saved files before and after.
 */
#include "dialogs/fields/FRSelIndividuo.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "checking/Comprobar.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/Renumeracion.h"
#include "editing/RegistroVariables.h"
#include "model/GlobalesModelo.h"
#include "model/TExpComp.h"
#include "model/TSelIndividuos.h"
#include "model/TTexto.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "persistence/AperturaEstudio.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Holds the study and the one open form. SEXO, EDAD and ESTUDIOS have two codes each, which is
// what makes the age grid two ranges long.
class SelIndividuo : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        for (int i : {1, 2}) {
            auto l = std::make_unique<TIdiomas>();
            l->nIdioma = i;
            l->factivo = true;
            Est().ListIdiomas.Add(std::move(l));
        }
        NuevaPregunta(1, U("Q1"));
        for (const char* s : {"SEXO", "EDAD", "ESTUDIOS"}) {
            const int n = NuevaVariable(U(s), tvCatNom, true);
            AnyadeVariablePreg(1, 1, n);
            NuevoCodigo(n, U("Uno"), U("1"));
            NuevoCodigo(n, U("Dos"), U("2"));
            // Zero lets the form offer the field in its list; with -1, as SinCuotasListaVacia
            // shows, the field is left out.
            DameVariable(n)->nCuotas = 0;
        }
        // One quota joining SEXO and EDAD, without which ComprobarDatos refuses the form.
        NuevaCuota(U("SEXO=1 Y EDAD=2"), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    }
    void TearDown() override
    {
        // The form is destroyed before the base tears down the environment it was working on.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Gives null for an unknown name, which the tests use to check that a generated field is gone.
    TVariableQue* V(const char* s) { return DameVariable(BuscaVariable(U(s))); }
    // Every call builds a new form from the current study and then destroys the earlier one, so a
    // reference returned by an earlier call must not be used afterwards.
    TFormSelIndividuo& Abrir()
    {
        dlg = std::make_unique<TFormSelIndividuo>();
        dlg->Mostrar();
        dlg->show();
        QApplication::processEvents();
        return *dlg;
    }
    // Selects the field by its exact name and presses the button that assigns it. A failed ASSERT
    // leaves this helper but not the calling test, which goes on with the field unassigned.
    void Elegir(QPushButton* b, const char* s)
    {
        const auto l = dlg->ListaVars->findItems(U(s), Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1) << s;
        dlg->ListaVars->setCurrentItem(l[0]);
        b->click();
    }
    // A form that passes every check, with n members.
    void Rellenar(int n, bool fOtra = false)
    {
        Elegir(dlg->btnSexo, "SEXO");
        Elegir(dlg->btnEdad, "EDAD");
        if (fOtra) Elegir(dlg->btnOtra, "ESTUDIOS");
        // Columns 2 and 3 are the lowest and highest age, and the rows follow the codes of EDAD: 0
        // to 17 for the first, 18 to 99 for the second.
        dlg->grid->SetCells(2, 1, U("0"));
        dlg->grid->SetCells(3, 1, U("17"));
        dlg->grid->SetCells(2, 2, U("18"));
        dlg->grid->SetCells(3, 2, U("99"));
        dlg->EdtIndividuos->setText(QString::number(n));
        dlg->EdtTxtSexo->setText(U("Sexo"));
        dlg->EdtTxtEdad->setText(U("Edad"));
        if (fOtra) dlg->EdtTxtOtra->setText(U("Estudios"));
        // The line break is deliberate: the stored text must hold "<br>" in its place.
        dlg->MemoPreg->setPlainText(U("¿Quién vive\naquí?"));
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Saves the study and returns the file's text for comparison. The guid entries are cut out, so
    // two saves can match whatever guids they carry.
    QString Guardado(const char* sNombre)
    {
        QDir().mkpath(carpeta.Ruta() + U("estudios/PRU"));
        const QString a = carpeta.Ruta() + U("estudios/PRU/") + U(sNombre).toLower();
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so comparing the strings compares the bytes.
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString());
    }
    std::unique_ptr<TFormSelIndividuo> dlg;
};

}   // namespace

// Starts each case from a form that passes and spoils one thing, so the single message expected
// can come from nothing else.
TEST_F(SelIndividuo, Comprobaciones)
{
    // A null sAviso marks the case that must pass without messages.
    struct {
        std::function<void(TFormSelIndividuo&)> preparar;
        const char* sAviso;
    } casos[] = {
        {[](TFormSelIndividuo& f) { f.EdtSexo->clear(); }, "No se ha seleccionado la variable SEXO"},
        {[](TFormSelIndividuo& f) { f.EdtEdad->clear(); }, "No se ha seleccionado la variable EDAD"},
        {[](TFormSelIndividuo& f) { f.grid->SetCells(3, 2, QString()); }, "Error en la definición de rangos de edades."},
        {[](TFormSelIndividuo& f) { f.EdtIndividuos->clear(); }, "No se ha seleccionado el nº de individuos a recoger."},
        {[](TFormSelIndividuo& f) { f.EdtTxtSexo->clear(); }, "No se ha introducido texto de cabecera para la variable SEXO"},
        {[](TFormSelIndividuo& f) { f.EdtTxtEdad->clear(); }, "No se ha introducido texto de cabecera para la variable EDAD"},
        {[](TFormSelIndividuo& f) { f.EdtOtra->setText(U("ESTUDIOS")); },
         "No se ha introducido texto de cabecera para la variable OTRA"},
        {[](TFormSelIndividuo& f) {
             // With a third field chosen and its heading given, the check gets as far as the
             // quotas. The fixture's quota joins two fields and not three, so it is refused,
             // though the message names SEXO and EDAD.
             f.EdtOtra->setText(U("ESTUDIOS"));
             f.EdtTxtOtra->setText(U("x"));
         },
         "No existe cuota combinada entre las variables SEXO y EDAD."},
        {[](TFormSelIndividuo& f) { f.ChkOculta->setChecked(true); },
         "Las opciones seleccionadas en \"Oculta\" y \"Asignar valor por defecto a la variable de selección\" no son "
         "compatibles"},
        {[](TFormSelIndividuo& f) { f.ChkHabil->setChecked(false); },
         "Las opciones seleccionadas en \"Habil\" y \"Asignar valor por defecto a la variable de selección\" no son "
         "compatibles"},
        {[](TFormSelIndividuo& f) {
             // Hidden and disabled, each refused on its own above, are accepted once ChkAsig is
             // on.
             f.ChkAsig->setChecked(true);
             f.ChkOculta->setChecked(true);
             f.ChkHabil->setChecked(false);
         },
         nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sAviso ? c.sAviso : "passes");
        mensajes.mensajes.clear();
        // A new form for each case, so that no change made by the previous one remains.
        Abrir();
        Rellenar(2);
        c.preparar(*dlg);
        EXPECT_EQ(dlg->ComprobarDatos(), c.sAviso == nullptr);
        EXPECT_EQ(Textos(), c.sAviso ? QStringList{U(c.sAviso)} : QStringList{});
        if (c.sAviso) EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Selección aleatoria del individuo"));
    }
    // Separate quotas are not a combined one; with a third field the quota joins the three.
    Est().ListaCuotas.Clear();
    // Both fields have a quota here, but no single quota holds the two.
    NuevaCuota(U("SEXO=1"), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    NuevaCuota(U("EDAD=2"), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    mensajes.mensajes.clear();
    Abrir();
    Rellenar(2);
    EXPECT_FALSE(dlg->ComprobarDatos());
    NuevaCuota(U("SEXO=1 Y EDAD=2 Y ESTUDIOS=1"), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    Abrir();
    // The flag also assigns ESTUDIOS and its heading, to match the three-field quota just added.
    Rellenar(2, true);
    EXPECT_TRUE(dlg->ComprobarDatos()) << Textos().join(u'|').toStdString();
}

// With no field offered, accepting stops at the first check and the study gets no selector.
TEST_F(SelIndividuo, SinCuotasListaVacia)
{
    for (const char* s : {"SEXO", "EDAD", "ESTUDIOS"}) V(s)->nCuotas = -1;
    TFormSelIndividuo& f = Abrir();
    EXPECT_EQ(f.ListaVars->count(), 0);
    f.btnAceptarClick();
    EXPECT_EQ(Textos(), QStringList{U("No se ha seleccionado la variable SEXO")});
    EXPECT_FALSE(Est().nSelIndividuo);
}

// Covers the age grid, whose rows come from the codes of the chosen age field, and what its cell
// editor does on saving and on leaving.
TEST_F(SelIndividuo, RejillaDeEdades)
{
    TFormSelIndividuo& f = Abrir();
    // isVisibleTo asks for the panel's own state relative to the form. The panel stays hidden
    // until an age field is assigned.
    EXPECT_FALSE(f.PanelDefinicion->isVisibleTo(&f));
    Elegir(f.btnEdad, "EDAD");
    EXPECT_TRUE(f.PanelDefinicion->isVisibleTo(&f));
    // A heading row and one row for each of the two codes. Column 1 holds the code's text and
    // column 4 its value.
    ASSERT_EQ(f.grid->RowCount(), 3);
    EXPECT_EQ(f.grid->Cells(1, 2), U("Dos"));
    EXPECT_EQ(f.grid->Cells(4, 2), U("2"));
    // 17 as the end of a range starts the next at 18; on the last row nothing is filled.
    f.grid->SetCelda(3, 1);
    // The value goes through the editor because saving from it is what fills the next row: 17 + 1
    // = 18. Rellenar writes the cells directly and sets both ends itself.
    f.edicion->AbrirEditor(f.grid);
    ASSERT_TRUE(f.edicion->EditTexto(f.grid));
    f.edicion->EditTexto(f.grid)->setText(U("17"));
    f.edicion->Guardar(f.grid);
    EXPECT_EQ(f.grid->Cells(3, 1), U("17"));
    EXPECT_EQ(f.grid->Cells(2, 2), U("18"));
    f.grid->SetCelda(3, 2);
    f.edicion->AbrirEditor(f.grid);
    f.edicion->EditTexto(f.grid)->setText(U("99"));
    f.edicion->Guardar(f.grid);
    // The last range has no row after it, and none is added.
    EXPECT_EQ(f.grid->RowCount(), 3);
    // Esc, like leaving the box, drops what was typed.
    f.grid->SetCelda(2, 1);
    f.edicion->AbrirEditor(f.grid);
    f.edicion->EditTexto(f.grid)->setText(U("5"));
    f.edicion->SalirEditor();
    EXPECT_TRUE(f.grid->Cells(2, 1).isEmpty());
}

// Creates a selector, regenerates it with the same and with another number of members, then checks
// that the study survives saving and loading.
TEST_F(SelIndividuo, AceptarEnEstudioNuevoYRegenerar)
{
    TFormSelIndividuo& f = Abrir();
    EXPECT_EQ(f.MemoSel0->toPlainText(), U("Seleccionado: @1"));
    EXPECT_TRUE(f.ChkHabil->isChecked());
    Rellenar(3);
    f.ChkAsig->setChecked(true);
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    ASSERT_TRUE(Est().nSelIndividuo);
    // This refers to the object the study holds now, so it is read before the form is accepted
    // again.
    const TSelIndividuos& sel = *Est().nSelIndividuo;
    EXPECT_EQ(sel.RetornaTextoPreg(1), U("¿Quién vive<br>aquí?"));
    EXPECT_EQ(sel.nindividuos, 3);
    ASSERT_EQ(sel.ilCodigos.Count(), 2);
    EXPECT_EQ(sel.ilCodigos[1]->min, 18);
    ASSERT_TRUE(V("SIND_SELECCIONADO2"));
    // One code more than the members: 4 for three people, and 5 below for four.
    EXPECT_EQ(V("SIND_SELECCIONADO2")->Codigos->Count(), 4);
    // Translations and generator numbers to carry over.
    V("SIND_SELECCIONADO2")->Codigos->GetItems(0)->GuardaCodigo(2, U("first"));
    V("SIND_DUMMY")->Codigos->GetItems(0)->GuardaCodigo(2, U("press enter"));
    V("SIND_DUMMY")->nGenerador = 77;
    Est().nSelIndividuo->GuardaTextoPreg(2, U("who lives here?"));
    // The page count shows later that regenerating replaces the generated pages and does not add a
    // second set.
    const int nPaginas = NumPaginas();
    // Same member count: translations kept.
    Abrir();
    // The new form is filled from the stored selector, with "<br>" shown as a line break again.
    EXPECT_EQ(dlg->EdtSexo->text(), U("SEXO"));
    EXPECT_EQ(dlg->grid->Cells(3, 2), U("99"));
    EXPECT_EQ(dlg->MemoPreg->toPlainText(), U("¿Quién vive\naquí?"));
    dlg->btnAceptarClick();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    EXPECT_EQ(NumPaginas(), nPaginas);
    EXPECT_EQ(V("SIND_SELECCIONADO2")->Codigos->GetItems(0)->RetornaCodigo(2), U("first"));
    // The translation was put on SIND_SELECCIONADO2 alone, yet it also appears here and in
    // SIND_SELECCIONABLES after regenerating.
    EXPECT_EQ(V("SIND_SELECCIONADO1")->Codigos->GetItems(0)->RetornaCodigo(2), U("first"));
    EXPECT_EQ(V("SIND_SELECCIONABLES")->Codigos->GetItems(0)->RetornaCodigo(2), U("first"));
    EXPECT_EQ(V("SIND_DUMMY")->Codigos->GetItems(0)->RetornaCodigo(2), U("press enter"));
    EXPECT_EQ(V("SIND_DUMMY")->nGenerador, 77);
    EXPECT_EQ(Est().nSelIndividuo->RetornaTextoPreg(2), U("who lives here?"));
    // Another member count: the generator's texts.
    Abrir();
    // From three members to four, so the old code list no longer fits and the translation is not
    // carried over.
    dlg->EdtIndividuos->setText(U("4"));
    dlg->btnAceptarClick();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    EXPECT_EQ(V("SIND_SELECCIONADO2")->Codigos->Count(), 5);
    EXPECT_NE(V("SIND_SELECCIONADO2")->Codigos->GetItems(0)->RetornaCodigo(2), U("first"));
    EXPECT_TRUE(V("SIND_SEXO_4"));
    // Saved, read back and saved again: the same check, and from the first read
    // on the same file (the reader gives the generated linked fields their
    // code-position default, so the first read adds that key).
    dlg.reset();
    RenombraPorDefecto();
    OrdenaVariables();
    // After sorting, the stored numbers are made equal to the positions.
    for (int n = 0; n < NumVariables(); ++n) DameVariable(n)->nNumVar = n;
    AgrupaCuotas();
    GeneraCuotasCompletas();
    ComprobarTodo(true, true);
    // A copy, because the study that owns the list is freed inside the lambda.
    const QStringList errores = Est().slErrores;
    // Saves as sDe, loads that file into a fresh study, checks that the errors are those found
    // before saving, and returns the text of a second save as sA.
    auto idaYVuelta = [&](const char* sDe, const char* sA) {
        Est().slErrores.clear();
        Est().slWarnings.clear();
        Guardado(sDe);
        // The study and the registers are emptied before loading, so the result rests on the file
        // and not on what was in memory.
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(U("Nuevo"));
        EXPECT_TRUE(DameEstudio()->CargarKRM(carpeta.Ruta() + U("estudios/PRU/") + U(sDe).toLower()));
        ComprobarTodo(true, true);
        EXPECT_EQ(Est().slErrores, errores);
        Est().slErrores.clear();
        Est().slWarnings.clear();
        return Guardado(sA);
    };
    // The result is dropped: this trip just brings the study to the form that the reader gives it.
    idaYVuelta("ida.KRM", "vuelta.KRM");
    const QString a = Guardado("vuelta2.KRM");
    const QString b = idaYVuelta("vuelta2.KRM", "vuelta3.KRM");
    // Finds the first differing character, so that a failure prints up to 400 characters around it
    // and not two whole files.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    EXPECT_EQ(i, a.size()) << a.mid(std::max<qsizetype>(0, i - 200), 400).toStdString() << "\n---\n"
                           << b.mid(std::max<qsizetype>(0, i - 200), 400).toStdString();
}

// A name clash must stop the generation before it changes anything, while the selector's own
// earlier fields must not count as a clash.
TEST_F(SelIndividuo, NombreRechazadoDejaElEstudio)
{
    Abrir();
    Rellenar(2);
    dlg->btnAceptarClick();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    // A field of the new structure's names taken outside the old structure.
    const int n = NuevaVariable(U("OTRO"), tvCatNom, true);
    AnyadeVariablePreg(NumPaginas(), 1, n);   // the generated pages come first
    DameVariable(n)->sNomVar = U("SIND_SEXO_3");
    // The name was written straight into the field, so the name index has to be rebuilt before a
    // search can find it.
    InvalidaIndiceVariables();
    ASSERT_TRUE(V("SIND_SEXO_3"));
    const QString sAntes = Guardado("a.KRM");
    mensajes.mensajes.clear();
    Abrir();
    // Going from two members to three needs a new SIND_SEXO_3, the name just taken.
    dlg->EdtIndividuos->setText(U("3"));
    dlg->btnAceptarClick();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.endsWith(U("SIND_SEXO_3")));
    // The refused attempt left the study as it was.
    EXPECT_EQ(Guardado("b.KRM"), sAntes);
    // Its own old fields do not block a regeneration.
    mensajes.mensajes.clear();
    // The same form, back at two members: SIND_SEXO_1 and SIND_SEXO_2 exist but belong to the
    // structure being replaced.
    dlg->EdtIndividuos->setText(U("2"));
    dlg->btnAceptarClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
}

// Cancelling must leave the study untouched, and removing the selector must undo all that
// accepting added.
TEST_F(SelIndividuo, EliminarYCancelar)
{
    Abrir();
    Rellenar(2);
    // Makes accepting add default values to SEXO, so there is something to remove from a field
    // that itself stays.
    dlg->ChkValDefSexo->setChecked(true);
    dlg->btnAceptarClick();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    const int nPaginas = NumPaginas();
    ASSERT_GT(nPaginas, 1);
    // Cancel after changing every box leaves the saved study byte-identical.
    const QString sAntes = Guardado("a.KRM");
    Abrir();
    Rellenar(5, true);
    dlg->ChkOculta->setChecked(true);
    dlg->EdtClasePre->setText(U("otra"));
    dlg->reject();
    EXPECT_EQ(Guardado("b.KRM"), sAntes);
    // "Eliminar": both questions, their fields, SEXO's default values and the emptied pages.
    ASSERT_GT(V("SEXO")->ValDefs.Count(), 0);
    // Queues the answer yes for the confirmation.
    mensajes.Responder(nResSi);
    Abrir();
    dlg->btnEliminarClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(Est().nSelIndividuo);
    EXPECT_FALSE(V("SIND_DUMMY"));
    EXPECT_FALSE(V("SIND_SEXO_1"));
    EXPECT_EQ(V("SEXO")->ValDefs.Count(), 0);
    // Back to the single page the fixture made.
    EXPECT_EQ(NumPaginas(), 1);
    // Without a selector "Eliminar" removes nothing and does not fail.
    mensajes.Responder(nResSi);
    Abrir();
    dlg->btnEliminarClick();
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_TRUE(V("SEXO"));
}

// Opens the form through the registry with a revision pending; accepting it clears the flag. The
// layout and the ways out are checked along the way.
TEST_F(SelIndividuo, PendienteSeBorraYAjuste)
{
    gModelo.fRevisarSelIndividuo = true;
    RegistrarDialogosCampos();
    // Runs where the modal loop would. A dialog of another class is rejected, which would fail the
    // result expected below.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormSelIndividuo*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(f).isEmpty()) << TextosQueNoCaben(f).join(u'\n').toStdString();
        // With the environment variable set to a folder, a picture of the form is saved there;
        // otherwise nothing is written.
        if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS"))
            f->grab().save(qEnvironmentVariable("VORLITH_CAPTURAS") + U("/selindividuo.png"));
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f).isEmpty()) << SalidasQueFallan(f).join(u'\n').toStdString();
        // open() shows the dialog and returns at once, so the steps below can work on it without a
        // nested event loop.
        f->open();
        dlg.reset();
        f->ListaVars->setCurrentRow(0);
        f->btnSexo->click();
        f->ListaVars->setCurrentRow(1);
        f->btnEdad->click();
        for (int r = 1; r <= 2; ++r) {
            // Gives the ranges 10 to 15 and 20 to 25.
            f->grid->SetCells(2, r, QString::number(r * 10));
            f->grid->SetCells(3, r, QString::number(r * 10 + 5));
        }
        f->EdtIndividuos->setText(U("2"));
        f->EdtTxtSexo->setText(U("S"));
        f->EdtTxtEdad->setText(U("E"));
        f->btnAceptarClick();
        return f->result();
    });
    QVariantMap p;
    EXPECT_EQ(AbrirDialogo(U("TFormSelIndividuo"), nullptr, p), QDialog::Accepted) << Textos().join(u'|').toStdString();
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo);
}

// "Editor html": quotes escaped for each memo, line breaks as "<br>" only for
// the question text; no class; the memo takes the text unless cancelled.
TEST_F(SelIndividuo, EditorHtmlDeLosTextos)
{
    QStringList recibidos, clases;
    bool fAcepta = true;
    // Takes the editor's place and records what it is given. The text is changed even when the
    // answer is to cancel, so the last check shows that the form ignores it then. TearDown removes
    // the hook before another test can call it with these dead locals.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        recibidos << s;
        clases << c;
        s = U("<b>x</b>");
        return fAcepta;
    };
    Abrir();
    dlg->MemoPreg->setPlainText(U("di \"sí\"\nya"));
    dlg->MemoSel->setPlainText(U("a \"b\"\nc"));
    dlg->btnHtmlPreg->click();
    dlg->btnHtmlSel->click();
    EXPECT_EQ(recibidos, (QStringList{U("di \\\"sí\\\"<br>ya"), U("a \\\"b\\\"\r\nc")}));
    EXPECT_EQ(clases, (QStringList{QString(), QString()}));
    EXPECT_EQ(dlg->MemoPreg->toPlainText(), U("<b>x</b>"));
    fAcepta = false;
    dlg->MemoSel0->setPlainText(U("queda"));
    dlg->btnHtmlSel0->click();
    EXPECT_EQ(dlg->MemoSel0->toPlainText(), U("queda"));
}
