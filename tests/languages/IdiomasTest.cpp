// The study-languages dialogs: numbering, adding, modifying, deleting and the
// IDIOMA codes that follow the list.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "languages/FRIdioma.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "model/TTablaItems.h"
#include "editing/FlujosModulos.h"
#include "languages/FRIdiomas.h"
#include "languages/TablaISO.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "platform/TAdvStringGrid.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Fixture for textos.json. The ids pair it with the study: id 7 under "textos" and id 3 under
// "pagaa" are the same ids SetUp gives to its automatic texts, and each "des" is the name a test
// picks in CmbIdiomas.
const QByteArray aTextos = R"({"idiomas":[{"id":1,"des":"Espa\u00f1ol"},{"id":2,"des":"English"}],
  "textos":[{"id":7,"txt":[{"id":1,"trad":"Siguiente"},{"id":2,"trad":"Next"}]}],
  "pagaa":[{"id":3,"txt":[{"id":1,"trad":"Fin"},{"id":2,"trad":"End"}]}]})";

// Each test starts from a new study with one page, its system variables and a single language,
// number 1. The study is reached through global functions, so what the dialogs change is checked
// directly on it.
class Idiomas : public ::testing::Test {
protected:
    void SetUp() override
    {
        prog.Escribir(QStringLiteral("textos.json"), aTextos);
        NuevoEstudio(QStringLiteral("Prueba"));
        AnyadePagina(QStringLiteral("Pantalla 1"));
        CreaRegistros();
        CreaVariablesSistema();
        TEstudioQue* e = DameEstudio();
        // One text goes in each list, id 7 in ilTextosAuto and id 3 in ilPagAuto. Adding "English"
        // must then find "Next" for the first and "End" for the second; a different id here would
        // leave nothing to match.
        for (int id : {7, 3}) {
            auto t = std::make_unique<TTXTAuto>();
            t->id = id;
            t->GuardaTxtAuto(1, QStringLiteral("x"));
            (id == 7 ? e->ilTextosAuto : e->ilPagAuto).Add(std::move(t));
        }
    }
    // Runs before the members are destroyed, so the temporary folder and the message recorder
    // still exist while the global state is reset.
    void TearDown() override
    {
        ReiniciarEstadoEdicion();
        ReiniciarAbridores();
    }
    // Adds a language through the dialog; its number.
    int Anyadir(const QString& sDes, const QString& sAuto, const QString& sIso = QString())
    {
        // The dialog is never shown, so FormShow is called by hand. It has to come before the
        // choices below because it fills CmbIdiomas; findText on an unfilled combo gives -1 and
        // selects nothing.
        TFormIdioma d;
        d.FormShow();
        d.Edtdescripcion->setText(sDes);
        // Index 1 means active. Index 0 is the inactive choice, which a default language is
        // refused.
        d.Cmbactivo->setCurrentIndex(1);
        d.CmbIdiomas->setCurrentIndex(d.CmbIdiomas->findText(sAuto));
        if (!sIso.isEmpty()) d.CmbIso->setCurrentIndex(PosicionISO(sIso));
        d.botoAccClick();
        // A failed expectation does not stop the helper: if the dialog refused, the number
        // returned below would be that of the language already last in the list.
        EXPECT_EQ(d.result(), QDialog::Accepted);
        return DameEstudio()->ListIdiomas.Last()->nIdioma;
    }
    // The codes of IDIOMA in their order, each as value=text, for example "2=Inglés", so that one
    // comparison covers numbers, names and order.
    QStringList CodigosIdioma()
    {
        QStringList sl;
        const int n = BuscaVariable(QStringLiteral("IDIOMA"));
        for (int i = 0; i < NumCodigos(n); ++i) {
            QString t, v;
            DameTextoCodigo(n, i, t);
            DameValorCodigo(n, i, v);
            sl << v + QLatin1Char('=') + t;
        }
        return sl;
    }
    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men{nResAceptar};
};
}   // namespace

// Follows the numbers through 1, 2, 3, a deletion and 4, to show that a number given once is not
// given again while the languages dialog is still open.
TEST_F(Idiomas, NumerosDeLosCodigosDeIdioma)
{
    EXPECT_EQ(Anyadir(QStringLiteral("Inglés"), QStringLiteral("English"), QStringLiteral("en")), 2);
    const TIdiomas* l = DameEstudio()->ListIdiomas.Last();
    EXPECT_EQ(l->sISO, QStringLiteral("en"));
    EXPECT_FALSE(l->fdefecto);
    EXPECT_EQ(DameEstudio()->ilTextosAuto[0]->RetornaTxtAuto(2), QStringLiteral("Next"));
    EXPECT_EQ(DameEstudio()->ilPagAuto[0]->RetornaTxtAuto(2), QStringLiteral("End"));
    // "Nuevo idioma" stands for no language of textos.json, so the language is added but its
    // automatic texts stay empty.
    EXPECT_EQ(Anyadir(QStringLiteral("Otro"), QStringLiteral("Nuevo idioma")), 3);
    EXPECT_EQ(DameEstudio()->ilTextosAuto[0]->RetornaTxtAuto(3), QString());
    // Delete the greatest, then add before closing: the deleted number plus one.
    TFormIdiomas g;
    // Column 0, row 3. Row 0 holds the headings, so the grid row equals the position in the list
    // counted from 1, and this is the third language.
    g.gridSaltoA->SetCelda(0, 3);
    g.EliminarIdioma1Click();
    EXPECT_EQ(DameEstudio()->ListIdiomas.Count(), 2);
    // The list now holds 1 and 2, so its count or its greatest number plus one would give 3. The
    // expected 4 shows that the deleted 3 still counts until FormClose brings the IDIOMA codes
    // into line with the list.
    EXPECT_EQ(Anyadir(QStringLiteral("Cuarto"), QStringLiteral("English")), 4);
    g.FormClose();
    EXPECT_EQ(CodigosIdioma(), (QStringList{QStringLiteral("1=Español (Castellano)"), QStringLiteral("2=Inglés"),
                                            QStringLiteral("4=Cuarto")}));
    // A value that is no number is skipped.
    NuevoCodigo(BuscaVariable(QStringLiteral("IDIOMA")), QStringLiteral("raro"), QStringLiteral("abc"));
    // The numeric codes are 1, 2 and 4, so the next number is 4 + 1.
    EXPECT_EQ(SiguienteNumeroIdioma(), 5);
}

// A language can become the default only when no text that the default has is missing in it. The
// test goes from a missing page text to a missing header text, then to a complete language that
// takes the flag over.
TEST_F(Idiomas, ElPredeterminadoNecesitaTodosSusTextos)
{
    AnyadePagina(QStringLiteral("P2"));
    AnyadePagina(QStringLiteral("P3"));
    NuevaPregunta(3, QStringLiteral("Pregunta 1"));
    NuevoTexto(3, 1, QStringLiteral("Texto 1"));
    DameTexto(3, 1, 1)->GuardaTexto(1, QStringLiteral("Hola"));
    const int n = Anyadir(QStringLiteral("Inglés"), QStringLiteral("English"));
    TFormIdioma d;
    // The result is the page of the first missing text, here 3, or -1 for the header. When nothing
    // is missing it is -3, which is neither a page nor the header.
    EXPECT_EQ(d.Textosidiomadef(n), 3);
    EXPECT_EQ(d.Textosidiomadef(1), -3);
    struct Caso {
        const char* sNombre;
        int nDefecto, nActivo;
        const char* sMensaje;
    } casos[] = {
        {"falta en la pagina 3", 1, 1,
         "Página 3. El idioma seleccionado no tiene definidos todos sus textos y no puede ser el idioma por defecto."},
    };
    for (const Caso& c : casos) {
        TFormIdioma m;
        m.Edtdescripcion->setText(QStringLiteral("Inglés"));
        m.Cmbdefecto->setCurrentIndex(c.nDefecto);
        m.Cmbactivo->setCurrentIndex(c.nActivo);
        m.fEditando = true;
        // Takes the language's number, 2 here, not its position in ListIdiomas, which is 1.
        m.indexidioma = n;
        m.sIdiomaAuto = QStringLiteral("English");
        m.FormShow();
        // Drops earlier messages so that the count below covers this click alone.
        men.mensajes.clear();
        m.botoAccClick();
        EXPECT_NE(m.result(), QDialog::Accepted) << c.sNombre;
        ASSERT_EQ(men.mensajes.size(), 1) << c.sNombre;
        EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje)) << c.sNombre;
        EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Idiomas del cuestionario"));
    }
    // Header text missing.
    NuevoEncabezadoPie(-1, QStringLiteral("encabezado"), 15);
    NuevoTexto(-1, -1, QStringLiteral("Cab"));
    DameTexto(-1, -1, 1)->GuardaTexto(1, QStringLiteral("C"));
    // Page 3 still lacks its text too, so getting -1 shows that the header is looked at before the
    // pages.
    EXPECT_EQ(d.Textosidiomadef(n), -1);
    // With every text: default, and the former default gives up its flag.
    DameTexto(-1, -1, 1)->GuardaTexto(n, QStringLiteral("H"));
    DameTexto(3, 1, 1)->GuardaTexto(n, QStringLiteral("Hello"));
    TFormIdioma m;
    m.Edtdescripcion->setText(QStringLiteral("Inglés"));
    m.fEditando = true;
    m.indexidioma = n;
    m.sIdiomaAuto = QStringLiteral("English");
    m.FormShow();
    EXPECT_TRUE(m.Cmbdefecto->isEnabled());
    // Chosen after FormShow on purpose: FormShow disables this combo when it finds it already at
    // 1, as the last case of this test shows.
    m.Cmbdefecto->setCurrentIndex(1);
    m.Cmbactivo->setCurrentIndex(0);
    men.mensajes.clear();
    m.botoAccClick();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("El idioma por defecto no puede estar inactivo"));
    // The refused click left the dialog usable, so the same one is corrected and accepted.
    m.Cmbactivo->setCurrentIndex(1);
    // A text outside the ISO list does not block the change; the language is stored with an empty
    // code.
    m.CmbIso->setEditText(QStringLiteral("no existe"));
    m.botoAccClick();
    EXPECT_EQ(m.result(), QDialog::Accepted);
    // ListIdiomas counts from 0, so [1] is language 2. The flag has moved, leaving one default.
    EXPECT_TRUE(DameEstudio()->ListIdiomas[1]->fdefecto);
    EXPECT_FALSE(DameEstudio()->ListIdiomas[0]->fdefecto);
    EXPECT_EQ(DameEstudio()->ListIdiomas[1]->sISO, QString());
    // Modifying the default language: its combo is disabled.
    TFormIdioma k;
    k.Cmbdefecto->setCurrentIndex(1);
    k.fEditando = true;
    k.FormShow();
    EXPECT_FALSE(k.Cmbdefecto->isEnabled());
}

// Deleting has three outcomes here: language 1 is refused, "No" changes nothing, and "Sí" removes
// the language together with its page texts.
TEST_F(Idiomas, EliminarRechazosYTextosBorrados)
{
    const int n = Anyadir(QStringLiteral("Inglés"), QStringLiteral("English"));
    NuevaPregunta(1, QStringLiteral("Pregunta 1"));
    NuevoTexto(1, 1, QStringLiteral("Texto 1"));
    DameTexto(1, 1, 1)->GuardaTexto(n, QStringLiteral("Hello"));
    NuevoEncabezadoPie(-2, QStringLiteral("pie"), 15);
    NuevoTexto(-2, -2, QStringLiteral("Pie"));
    DameTexto(-2, -2, 1)->GuardaTexto(n, QStringLiteral("Foot"));
    TFormIdiomas g;
    EXPECT_EQ(g.gridSaltoA->RowCount(), 3);
    EXPECT_EQ(g.gridSaltoA->Cells(3, 1), QStringLiteral("Sí"));
    men.mensajes.clear();
    g.gridSaltoA->SetCelda(0, 1);
    g.EliminarIdioma1Click();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("No es posible eliminar el idioma 1. En su lugar desactivalo."));
    g.gridSaltoA->SetCelda(0, 2);
    // Sets the answer to the confirmation that the next click asks for. It must be set before the
    // click, because the question is answered inside it.
    men.Responder(nResNo);
    g.EliminarIdioma1Click();
    EXPECT_EQ(DameEstudio()->ListIdiomas.Count(), 2);
    men.Responder(nResSi);
    g.EliminarIdioma1Click();
    EXPECT_EQ(DameEstudio()->ListIdiomas.Count(), 1);
    EXPECT_EQ(DameTexto(1, 1, 1)->RetornaTexto(n), QString());
    // The footer and the self-administered texts keep the deleted language's entries.
    EXPECT_EQ(DameTexto(-2, -2, 1)->RetornaTexto(n), QStringLiteral("Foot"));
    EXPECT_EQ(DameEstudio()->ilTextosAuto[0]->RetornaTxtAuto(n), QStringLiteral("Next"));
    EXPECT_EQ(DameEstudio()->ilPagAuto[0]->RetornaTxtAuto(n), QStringLiteral("End"));
    // The grid follows the list without reopening the dialog: headings plus the one language left.
    EXPECT_EQ(g.gridSaltoA->RowCount(), 2);
}

// Checks the menu's entries and their order, then deletes through the action itself, which proves
// that it is connected. The row is selected first because the deletion acts on the grid's current
// row.
TEST_F(Idiomas, MenuIdiomas)
{
    Anyadir(QStringLiteral("Inglés"), QStringLiteral("English"));
    TFormIdiomas g;
    ASSERT_NE(g.Idiomas1, nullptr);
    EXPECT_EQ(g.Idiomas1->title(), QStringLiteral("Idiomas"));
    QStringList textos;
    for (const QAction* a : g.Idiomas1->actions()) textos << a->text();
    ASSERT_EQ(textos, (QStringList{QStringLiteral("&Añadir"), QStringLiteral("Modificar"), QStringLiteral("Eliminar")}));
    g.gridSaltoA->SetCelda(0, 2);
    men.Responder(nResSi);
    g.Idiomas1->actions()[2]->trigger();
    EXPECT_EQ(DameEstudio()->ListIdiomas.Count(), 1);
}

TEST_F(Idiomas, SiembraValoresYReferenciasDelPredeterminado)
{
    NuevaPregunta(1, QStringLiteral("Pregunta 1"));
    NuevoTexto(1, 1, QStringLiteral("Texto 1"));
    // The entry is stored for language 1 alone, so the new language would have no reference unless
    // adding it copied the default's. Plain texts are not copied that way, which is why a new
    // language starts with texts missing.
    auto r = std::make_unique<TTXTRefer>();
    GuardaTxt(r->ilRefer, 1, QStringLiteral("ref uno"));
    DameTexto(1, 1, 1)->ilReferencias.Add(std::move(r));
    const int n = Anyadir(QStringLiteral("Inglés"), QStringLiteral("English"));
    EXPECT_EQ(DameTexto(1, 1, 1)->ilReferencias[0]->RetornaRefer(n), QStringLiteral("ref uno"));
}

// Item tables and widget texts count for the default language; adding a
// language seeds the tables' default values from the default one.
TEST_F(Idiomas, TablasDeItemsYWidgets)
{
    AnyadePagina(QStringLiteral("P2"));
    NuevaPregunta(2, QStringLiteral("Tabla"));
    TPregunta* q = DamePregunta(2, 1);
    TTablaitems* t = NuevaTablaItems();
    q->Bloque = 1;
    q->nTitems = t->nTablaitems;
    t->GuardaTextoPreg(1, QStringLiteral("Valore"));
    auto sub = std::make_unique<TSubTablaitems>();
    auto c = std::make_unique<TTXTTICod>();
    c->GuardaCodigoTI(1, QStringLiteral("Bien"));
    // The raw pointer is taken before the move, which empties c. It lets the test fill in the
    // code's translation later without walking the table again.
    TTXTTICod* pCod = c.get();
    sub->Codigos.Add(std::move(c));
    t->ilSubtablas.Add(std::move(sub));
    auto f = std::make_unique<TTXTTITextos>();
    GuardaTxt(f->ilTxtTextos, 1, QStringLiteral("Marca A"));
    TTXTTITextos* pFila = f.get();
    t->ilTextos.Add(std::move(f));
    auto r = std::make_unique<TVarTabItems>();
    // One default value with content and one without: only the first has something to copy to the
    // new language.
    auto dLlena = std::make_unique<TValDefQue>(), dVacia = std::make_unique<TValDefQue>();
    dLlena->GuardaValdef(1, QStringLiteral("3"));
    TValDefQue *pLlena = dLlena.get(), *pVacia = dVacia.get();
    r->ValDefs.Add(std::move(dLlena));
    r->ValDefs.Add(std::move(dVacia));
    t->ListVarValdef.Add(std::move(r));

    // Page 1's question is made after page 2's table, so the results below depend on page order
    // and not on the order of creation.
    NuevaPregunta(1, QStringLiteral("Deslizador"));
    const int nVar = NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, nVar);
    TVariableQue* v = DameVariable(nVar);
    for (const char* sProp : {"color", "texto_min"}) {
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = QLatin1String(sProp);
        p->GuardaProp(1, QStringLiteral("x"));
        v->Flash.Add(std::move(p));
    }

    // Comes after the table is complete, since the default values are copied at the moment the
    // language is added.
    const int n = Anyadir(QStringLiteral("Inglés"), QStringLiteral("English"));
    EXPECT_EQ(pLlena->RetornaValdef(n), QStringLiteral("3"));
    EXPECT_EQ(pVacia->RetornaValdef(n), QString());

    // Each missing text in turn, in the walk's order; a language-free property never counts.
    TFormIdioma d;
    // Both properties lack the language, but "color" does not count; page 1 is reported for
    // "texto_min" alone. Once that is filled the result moves to 2, although "color" is still
    // untranslated.
    EXPECT_EQ(d.Textosidiomadef(n), 1);
    v->Flash[1]->GuardaProp(n, QStringLiteral("min"));
    EXPECT_EQ(d.Textosidiomadef(n), 2);
    t->GuardaTextoPreg(n, QStringLiteral("Rate"));
    // Still 2, now for the sub-table's code. The result names only the page, so each step fills
    // one text to show that the next one counts as well.
    EXPECT_EQ(d.Textosidiomadef(n), 2);
    pCod->GuardaCodigoTI(n, QStringLiteral("Good"));
    EXPECT_EQ(d.Textosidiomadef(n), 2);
    // Two spaces are the same as no text, so page 2 is still reported.
    GuardaTxt(pFila->ilTxtTextos, n, QStringLiteral("  "));
    EXPECT_EQ(d.Textosidiomadef(n), 2);
    GuardaTxt(pFila->ilTxtTextos, n, QStringLiteral("Brand A"));
    // Complete, although the second default value is still empty: the default language has none
    // there either.
    EXPECT_EQ(d.Textosidiomadef(n), -3);
}

// The file is removed after SetUp wrote it and before the dialog exists. FormShow reports the
// missing file once and still offers "Nuevo idioma", so languages can be added without it.
TEST_F(Idiomas, SinArchivoDeTextosSoloNuevoIdioma)
{
    QFile::remove(prog.Archivo(QStringLiteral("textos.json")));
    TFormIdioma d;
    d.FormShow();
    ASSERT_EQ(d.CmbIdiomas->count(), 1);
    EXPECT_EQ(d.CmbIdiomas->itemText(0), QStringLiteral("Nuevo idioma"));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_TRUE(men.mensajes[0].sTexto.contains(QStringLiteral("textos.json")));
}

TEST_F(Idiomas, AjusteYSalidas)
{
    Anyadir(QStringLiteral("English"), QStringLiteral("English"), QStringLiteral("en"));
    TFormIdiomas g;
    g.show();
    // The fit is measured on a window that is really on screen; if it is not exposed in time the
    // test stops here instead of measuring an unfinished layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    EXPECT_EQ(TextosQueNoCaben(&g), QStringList());
    // Saves a picture only when the environment variable names a folder; a normal run writes
    // nothing.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        g.grab().save(sDir + QStringLiteral("/idiomas.png"));
    g.hide();
    EXPECT_EQ(SalidasQueFallan(&g), QStringList());
    TFormIdioma d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(TextosQueNoCaben(&d), QStringList());
    d.hide();
    EXPECT_EQ(SalidasQueFallan(&d), QStringList());
}
