/*
 * Checks how fields and typed conditions become rows of SQL filters over interviews, first through
 * the text helpers alone and then through the two dialogs, driven by their click handlers. The
 * fixture gives the study a few coded fields, and their code counts fix the row counts expected
 * below. Messages gather in mensajes, and Responder sets the answer to a question, so it has to be
 * called before the click that asks. The calculator runs through the executor that the helper
 * Calculadora installs, so that call must come before BtnCalcGeneralClick.
 */
#include "dialogs/modules/FRCrearFiltrosEntrevistas.h"
#include "dialogs/modules/FRFiltrosEntrevistas.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "ListasPrueba.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/LogicaFiltrosEntrev.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// P1 with the codes 1-3 ("uno" ...), P2 with 1-4 ("a" ...), "P 3" with two
// codes, a multiple field and a field without codes.
class FiltrosEntrevistas : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        Campo("P1", {"uno", "dos", "tres"});
        Campo("P2", {"a", "b", "c", "d"});
        Campo("P 3", {"x", "y"});
        Campo("MUL", {"m"}, tvMul);
        Campo("VACIA", {});
        // Cleared last, so that nothing recorded while the fields were made counts in the tests
        // that check the number of messages.
        mensajes.mensajes.clear();
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // Codes are numbered from 1 in the order of the texts: {"uno", "dos"} gives code 1 "uno" and
    // code 2 "dos". An empty list leaves a field without codes.
    static int Campo(const char* sNombre, std::initializer_list<const char*> textos, TTipoVar t = tvCatNom)
    {
        const int n = NuevaVariable(U(sNombre), t, true);
        int k = 0;
        for (const char* s : textos) NuevoCodigo(n, U(s), QString::number(++k));
        return n;
    }
    // Row 0 is the heading, so reading starts at 1. The blank entry row at the end is read too,
    // which is why the expected lists finish with an empty string.
    static QStringList Columna(const TAdvStringGrid* g, int c)
    {
        QStringList r;
        for (int f = 1; f < g->RowCount(); ++f) r << g->Cells(c, f);
        return r;
    }
    // The calculator answers with this text, pressing its OK once.
    void Calculadora(const QString& sTexto)
    {
        // The text is captured by value because the executor runs later, inside the click. When OK
        // refuses the text the dialog has no Accepted result and the executor answers Rejected, so
        // a refused condition ends the call instead of waiting for input.
        EstablecerEjecutorModal([sTexto](QDialog& d) {
            auto& c = dynamic_cast<TFormCrearFiltrosEntrevistas&>(d);
            c.EditFiltro->setText(sTexto);
            c.btnAceptarClick();
            return c.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
};

}   // namespace

TEST_F(FiltrosEntrevistas, SepararTokens)
{
    // A comparison such as "P2=3" stays one token while "12.5>=3" gives three. Quotes, backquotes
    // and brackets are stripped from their text, comments are kept whole, and the dot in "T.P1"
    // separates. A parenthesis right after "#" sticks to the placeholder, which decides how
    // "(P1=#)" expands in the next test.
    struct {
        const char* sTexto;
        QStringList tokens;
    } casos[] = {
        {"P1=# AND P2=3", {U("P1=#"), U("AND"), U("P2=3")}},
        {"\"a b\" 'c d' `e` [f g]h", {U("a b"), U("c d"), U("e"), U("f g"), U("h")}},
        {"12.5>=3 <>x", {U("12.5"), U(">="), U("3"), U("<>"), U("x")}},
        {"A /* x y */B // fin\r\nC", {U("A"), U("/* x y */"), U("B"), U("// fin"), U("C")}},
        {"T.P1\tP2", {U("T"), U("P1"), U("P2")}},
        {"(P1 IN (1,2))", {U("("), U("P1"), U("IN"), U("("), U("1"), U(","), U("2"), U("))")}},
        {"P1>=#)", {U("P1>=#)")}},
        {"   ", {}},
    };
    for (const auto& c : casos) {
        QStringList t;
        SepararTokens(U(c.sTexto), t);
        EXPECT_EQ(t, c.tokens) << c.sTexto;
    }
    // The list is added to, not replaced, so "antes" survives. The optional third list gets one
    // entry for each new token: a null QChar for the bare x and the quote character for 'y'.
    QStringList t{U("antes")};
    QList<QChar> q;
    SepararTokens(U("x 'y'"), t, &q);
    EXPECT_EQ(t, (QStringList{U("antes"), U("x"), U("y")}));
    EXPECT_EQ(q, (QList<QChar>{QChar(), u'\''}));
}

TEST_F(FiltrosEntrevistas, ExpandirCondicion)
{
    // Expanded conditions are rebuilt from their tokens with a blank before each, hence the
    // leading blank in " P1=1 AND P2=3". A text with no placeholder comes back untouched, and one
    // placeholder that cannot be resolved empties the whole list.
    struct {
        const char* sCondicion;
        QStringList esperado;
    } casos[] = {
        {"P1=# AND P2=3", {U(" P1=1 AND P2=3"), U(" P1=2 AND P2=3"), U(" P1=3 AND P2=3")}},
        {"P1=# AND P 3=#", {}},   // "3=#" names no field
        {"(P1=#)", {}},           // the parenthesis belongs to the placeholder
        {"VACIA=#", {}},
        {"P1=# OR", {U(" P1=1 OR"), U(" P1=2 OR"), U(" P1=3 OR")}},
        // An opening parenthesis keeps its partner; quotes stay around their text.
        {"(P1=# OR X = 'a b')", {U(" ( P1=1 OR X = 'a b' )"), U(" ( P1=2 OR X = 'a b' )"), U(" ( P1=3 OR X = 'a b' )")}},
        {"P2=1", {U("P2=1")}},
    };
    for (const auto& c : casos) {
        QStringList l{U(c.sCondicion)};
        ExpandirCondicion(l);
        EXPECT_EQ(l, c.esperado) << c.sCondicion;
        // The count has to agree with the real list in each case, including 0 for a placeholder
        // that cannot be expanded and 1 for a text left as it stands.
        EXPECT_EQ(CuentaExpansiones(U(c.sCondicion)), uint64_t(c.esperado.size())) << c.sCondicion;
    }
    QStringList l{U("P1=# AND P2=#")};
    ExpandirCondicion(l);
    // 3 codes of P1 by 4 of P2 make 12. The last placeholder varies fastest, so index 4 is the
    // first with P1=2 and index 11 holds the last code of both.
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0], U(" P1=1 AND P2=1"));
    EXPECT_EQ(l[1], U(" P1=1 AND P2=2"));
    EXPECT_EQ(l[4], U(" P1=2 AND P2=1"));
    EXPECT_EQ(l[11], U(" P1=3 AND P2=4"));
}

TEST_F(FiltrosEntrevistas, CombinacionesYTextosCortos)
{
    const int p1 = BuscaVariable(U("P1")), p2 = BuscaVariable(U("P2"));
    EXPECT_EQ(CuentaCombinaciones({p1, p2}), 12u);
    // The count is a product, so one field without codes makes it 0.
    EXPECT_EQ(CuentaCombinaciones({p1, BuscaVariable(U("VACIA"))}), 0u);
    QList<int> lv, lc;
    GeneraCombinaciones({p1, p2}, lv, lc);
    // The lists are flat, with one entry per field in each combination: 12 x 2 = 24. lc holds code
    // positions from 0, so the final pair {2, 3} means the third code of P1 and the fourth of P2.
    ASSERT_EQ(lv.size(), 24);
    EXPECT_EQ(lc.mid(0, 6), (QList<int>{0, 0, 0, 1, 0, 2}));
    EXPECT_EQ(lc.mid(22, 2), (QList<int>{2, 3}));

    // A product beyond the type saturates instead of wrapping.
    const int nGrande = Campo("GRANDE", {});
    for (int i = 0; i < 256; ++i) NuevoCodigo(nGrande, U("c"), QString::number(i));
    // 256 codes in 9 fields give 2^72, beyond the 64 bits of the result. Plain multiplication
    // would wrap to 0 and look like a selection with no combinations.
    EXPECT_EQ(CuentaCombinaciones(QList<int>(9, nGrande)), std::numeric_limits<uint64_t>::max());

    const QString sLargo(300, u'x');
    // The blank sits at index 199, so the cut falls just after it and keeps 200 characters. A text
    // without a blank, or with one only at the start, is cut at 250 instead. Exactly 250
    // characters stay whole, and an empty text gives an empty result without quotes.
    QString sConBlanco = QString(199, u'a') + U(" ") + QString(100, u'b');
    QString sBlancoInicial = U(" ") + QString(299, u'c');
    const int n = Campo("LARGO", {});
    NuevoCodigo(n, sLargo, U("1"));
    NuevoCodigo(n, sConBlanco, U("2"));
    NuevoCodigo(n, sBlancoInicial, U("3"));
    NuevoCodigo(n, QString(), U("4"));
    NuevoCodigo(n, QString(250, u'z'), U("5"));
    EXPECT_EQ(DameTextoCodigoCorto(n, 0), U("\"") + sLargo.left(250) + U("...\""));
    EXPECT_EQ(DameTextoCodigoCorto(n, 1), U("\"") + sConBlanco.left(200) + U("...\""));
    EXPECT_EQ(DameTextoCodigoCorto(n, 2), U("\"") + sBlancoInicial.left(250) + U("...\""));
    EXPECT_EQ(DameTextoCodigoCorto(n, 3), QString());
    EXPECT_EQ(DameTextoCodigoCorto(n, 4), U("\"") + QString(250, u'z') + U("\""));
}

TEST_F(FiltrosEntrevistas, GenerarDesdeVariables)
{
    TFormFiltrosEntrevistas f(nullptr);
    QStringList lista;
    for (int i = 0; i < f.ImageListVar->count(); ++i) lista << f.ImageListVar->item(i)->text();
    // MUL, a multiple field, and VACIA, which has no codes, are not offered.
    EXPECT_EQ(lista, (QStringList{U("P1"), U("P2"), U("P 3")}));
    EXPECT_EQ(f.grid->Cells(1, 0), U("Where de SQL"));
    EXPECT_EQ(f.grid->Cells(2, 0), U("Nombre de la condición"));
    EXPECT_EQ(f.grid->Cells(0, 1), U("1"));
    EXPECT_TRUE(f.RadioCombinadas->isChecked());
    EXPECT_TRUE(f.RadioO->isChecked());

    f.btnAnaVarClick();   // nothing selected
    // Two rows are the heading and the blank entry row, the least the grid holds.
    EXPECT_EQ(f.grid->RowCount(), 2);

    Elige(f.ImageListVar, {U("P1"), U("P2")});
    f.RadioY->setChecked(true);
    f.btnAnaVarClick();
    EXPECT_EQ(f.slVars, (QStringList{U("P1"), U("P2")}));
    // 12 combinations plus the heading and the entry row. Generated rows start where the entry row
    // was, and that row moves to the end, without a number.
    ASSERT_EQ(f.grid->RowCount(), 14);
    EXPECT_EQ(f.grid->Cells(1, 1), U("P1=1 AND P2=1"));
    // The condition joins with AND and code numbers, while the name uses the Spanish Y and the
    // code texts.
    EXPECT_EQ(f.grid->Cells(2, 1), U("P1=\"uno\" Y P2=\"a\""));
    EXPECT_EQ(f.grid->Cells(1, 12), U("P1=3 AND P2=4"));
    EXPECT_EQ(f.grid->Cells(0, 12), U("12"));
    EXPECT_EQ(f.grid->Cells(0, 13), QString());

    // "O", a name with a blank between double quotes.
    f.RadioO->setChecked(true);
    Elige(f.ImageListVar, {U("P1"), U("P 3")});
    f.btnAnaVarClick();
    EXPECT_EQ(f.grid->Cells(1, 13), U("P1=1 OR \"P 3\"=1"));
    EXPECT_EQ(f.grid->Cells(2, 13), U("P1=\"uno\" O \"P 3\"=\"x\""));

    // Unitarias: the first field's codes, then the second's.
    const int nAntes = f.grid->RowCount();
    f.RadioUnitarias->setChecked(true);
    Elige(f.ImageListVar, {U("P1"), U("P 3")});
    f.btnAnaVarClick();
    // 14 rows plus the 3 x 2 combinations above give nAntes = 20. Unitarias adds 3 + 2 rows, the
    // first at row 19, so the first code of P 3 lands at 19 + 3 = 22, that is nAntes + 2.
    EXPECT_EQ(f.grid->RowCount(), nAntes + 5);
    EXPECT_EQ(f.grid->Cells(1, nAntes - 1), U("P1=1"));
    EXPECT_EQ(f.grid->Cells(2, nAntes + 2), U("P 3=\"x\""));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(FiltrosEntrevistas, MasDeCienPreguntaAntes)
{
    std::vector<const char*> once(11, "c"), diez(10, "d");
    const int a = NuevaVariable(U("A11"), tvCatNom, true), b = NuevaVariable(U("B10"), tvCatNom, true);
    // 11 codes by 10 give 110 combinations, enough to make the dialog ask.
    for (int i = 0; i < 11; ++i) NuevoCodigo(a, U("c"), QString::number(i + 1));
    for (int i = 0; i < 10; ++i) NuevoCodigo(b, U("d"), QString::number(i + 1));
    TFormFiltrosEntrevistas f(nullptr);
    Elige(f.ImageListVar, {U("A11"), U("B10")});
    mensajes.Responder(nResNo);
    f.btnAnaVarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se van a crear 110 condiciones ¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Establecer filtros sobre entrevistas"));
    // The question comes before any row is made, so a "no" leaves the grid as it was.
    EXPECT_EQ(f.grid->RowCount(), 2);
    mensajes.Responder(nResSi);
    f.btnAnaVarClick();
    EXPECT_EQ(f.grid->RowCount(), 112);

    // The calculator's expansion adds its 110 rows without asking.
    Calculadora(U("A11=# AND B10=#"));
    // "No" is set so that a question, if one came up, would both be counted and keep the rows out.
    mensajes.Responder(nResNo);
    f.BtnCalcGeneralClick();
    EXPECT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(f.grid->RowCount(), 222);
    EXPECT_EQ(f.grid->Cells(1, 111), U(" A11=1 AND B10=1"));

    // A count no grid can hold is refused.
    Calculadora(U("A11=# AND B10=# AND A11=# AND B10=# AND A11=# AND B10=#"));
    // Six placeholders give (11 x 10)^3 = 1331000 rows. The only result is the message, and the
    // grid keeps its 222 rows.
    f.BtnCalcGeneralClick();
    ASSERT_EQ(mensajes.mensajes.size(), 3);
    EXPECT_EQ(mensajes.mensajes[2].sTexto, U("No se pueden crear 1331000 condiciones"));
    EXPECT_EQ(f.grid->RowCount(), 222);
}

TEST_F(FiltrosEntrevistas, Calculadora)
{
    // An empty text passes and the operators may be in lower case. Each comparison needs a known
    // field and a whole, non-negative code or "#", so a field alone is refused.
    struct {
        const char* sTexto;
        bool fValida;
    } casos[] = {
        {"P1=# AND P2=3", true}, {"NOT (P1=# or p2=2)", true}, {"P1=3", true}, {"", true},
        {"NOEXISTE=#", false}, {"P1=x", false}, {"P1=-1", false}, {"P1", false}, {"P1=1.5", false},
    };
    for (const auto& c : casos) {
        QStringList sl;
        EXPECT_EQ(CondicionCalculadoraValida(U(c.sTexto), sl), c.fValida) << c.sTexto;
    }
    QStringList sl;
    // The list receives the comparisons only; the AND between them is left out.
    CondicionCalculadoraValida(U("P1=# AND P2=3"), sl);
    EXPECT_EQ(sl, (QStringList{U("P1=#"), U("P2=3")}));

    TFormCrearFiltrosEntrevistas c(nullptr);
    EXPECT_EQ(c.windowTitle(), U("Crear filtros sobre entrevistas"));
    c.EditFiltro->setText(U("X=#"));
    // The dialog is opened first so that isVisible() can show that the refused condition did not
    // close it.
    c.open();
    c.btnAceptarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Error en la condición de cuota"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Crear filtros sobre entrevistas"));
    EXPECT_TRUE(c.isVisible());
    c.reject();
    c.show();
    EXPECT_EQ(TextosQueNoCaben(&c), QStringList());
    EXPECT_EQ(SalidasQueFallan(&c), QStringList());

    TFormFiltrosEntrevistas f(nullptr);
    Calculadora(U("P1=# AND P2=3"));
    f.BtnCalcGeneralClick();
    EXPECT_EQ(Columna(f.grid, 1), (QStringList{U(" P1=1 AND P2=3"), U(" P1=2 AND P2=3"), U(" P1=3 AND P2=3"), QString()}));
    // The calculator gives conditions without names, so the name column stays blank. Such rows
    // must be named before the filter dialog accepts them.
    EXPECT_EQ(Columna(f.grid, 2), QStringList(4, QString()));
    Calculadora(U("(P1=#)"));
    f.BtnCalcGeneralClick();
    // "(P1=#)" yields no condition, so the grid keeps its heading, 3 rows and entry row.
    EXPECT_EQ(f.grid->RowCount(), 5);
    // Without a placeholder the condition is added as it stands.
    Calculadora(U("P2=4"));
    f.BtnCalcGeneralClick();
    EXPECT_EQ(f.grid->Cells(1, 4), U("P2=4"));
    EXPECT_EQ(f.grid->RowCount(), 6);
}

TEST_F(FiltrosEntrevistas, PegarBorrarMoverYAceptar)
{
    auto fo = std::make_unique<TFiltroEntrev>();
    fo->nId = 7;
    fo->sCondicion = U("P1=1");
    fo->sNombre = U("uno");
    Est().ListFiltrosEntrev.Add(std::move(fo));

    {
        TFormFiltrosEntrevistas f(nullptr);
        // A stored filter shows its own nId in the first column, here 7 and not its position 1.
        EXPECT_EQ(f.grid->Cells(0, 1), U("7"));
        EXPECT_EQ(f.grid->RowCount(), 3);
        f.grid->SetSelection({1, 1, 2, 2});   // the entry row is never deleted
        f.btnBorrarClick();
        EXPECT_EQ(f.grid->RowCount(), 2);
        // Accepting a grid with only the entry row is valid: it empties the study's list and marks
        // the study as modified.
        f.btnAceptarClick();
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
        EXPECT_EQ(Est().ListFiltrosEntrev.Count(), 0);
        EXPECT_TRUE(Est().fModificado);
    }

    TFormFiltrosEntrevistas f(nullptr);
    QApplication::clipboard()->setText(U("P1=1\tuno\r\nP1=2\t dos \r\n"));
    // The current cell is in the name column, yet the paste still fills condition and name from
    // the left. Blanks around " dos " are trimmed, and the final line break adds no row.
    f.grid->SetCelda(2, 1);
    f.btnPegarClick();
    EXPECT_EQ(Columna(f.grid, 1), (QStringList{U("P1=1"), U("P1=2"), QString()}));
    EXPECT_EQ(Columna(f.grid, 2), (QStringList{U("uno"), U("dos"), QString()}));
    EXPECT_EQ(Columna(f.grid, 0), (QStringList{U("1"), U("2"), QString()}));

    f.grid->SetSelection({1, 1, 2, 2});
    f.btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text(), U("P1=1\tuno\r\nP1=2\tdos\r\n"));

    AnadirFiltro(f.grid->Celdas(), U("P2=1"), U("a"));
    // Moving row 3 to row 1 returns the new row. The numbers follow position, so column 0 reads 1,
    // 2, 3 again while the other cells travel.
    EXPECT_EQ(MoverFiltro(f.grid->Celdas(), 3, 1), 1);
    EXPECT_EQ(Columna(f.grid, 0), (QStringList{U("1"), U("2"), U("3"), QString()}));

    // Every faulty row is reported; the study stays as it was.
    f.grid->SetCells(1, 2, QString());
    f.grid->SetCells(2, 3, QString());
    f.btnAceptarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Falta condición sql en fila 2"));
    EXPECT_EQ(mensajes.mensajes[1].sTexto, U("Nombre de condición en fila 3"));
    EXPECT_EQ(mensajes.mensajes[1].sCaption, U("Establecer filtros sobre entrevistas"));
    EXPECT_EQ(Est().ListFiltrosEntrev.Count(), 0);

    f.grid->SetCells(1, 2, U("P1=1"));
    f.grid->SetCells(2, 3, U("dos"));
    f.btnAceptarClick();
    ASSERT_EQ(Est().ListFiltrosEntrev.Count(), 3);
    EXPECT_EQ(Est().ListFiltrosEntrev[0]->sCondicion, U("P2=1"));
    // Accepting replaces the study's list in grid order and numbers the filters from 1, so the
    // moved row becomes filter 1.
    EXPECT_EQ(Est().ListFiltrosEntrev[0]->nId, 1);
    EXPECT_EQ(Est().ListFiltrosEntrev[2]->nId, 3);
    EXPECT_EQ(Est().ListFiltrosEntrev[2]->sNombre, U("dos"));

    TFormFiltrosEntrevistas g(nullptr);
    g.show();
    EXPECT_EQ(TextosQueNoCaben(&g), QStringList());
    EXPECT_EQ(SalidasQueFallan(&g), QStringList());
    EXPECT_EQ(Est().ListFiltrosEntrev.Count(), 3);
}

TEST_F(FiltrosEntrevistas, VentanaConFiltrosGenerados)
{
    TFormFiltrosEntrevistas f(nullptr);
    Elige(f.ImageListVar, {U("P1"), U("P2")});
    f.RadioY->setChecked(true);
    f.btnAnaVarClick();
    // The check is made with 12 generated rows at the window's preferred size.
    f.resize(f.sizeHint());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/filtrosentrevistas.png"));
}
