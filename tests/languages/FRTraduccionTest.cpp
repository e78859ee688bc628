// The translation dialog: its show and target languages, the translation box
// with its keys, filters, going to a line or a page, the assignment of default
// texts, the sizes, and "&Aceptar".
#include "AjusteTextos.h"
#include "EstudioTraduccion.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common/Globales.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/FRBarPro.h"
#include "common_ui/RegistroDialogos.h"
#include "languages/FRTraduccion.h"
#include "languages/FilasTraduccion.h"
#include "languages/RegistroLenguas.h"
#include "persistence/AperturaEstudio.h"
#include "platform/TAdvStringGrid.h"
#include "remote/EstadoRemoto.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Adds to the base fixture the resets that the dialog tests need, and three helpers to open the
// dialog, find a row by key and type into the box.
class FormTraduccion : public trad::TEntorno {
protected:
    void TearDown() override
    {
        // These globals are reset even when a test stops early on a failed ASSERT, so a service
        // key or a registered dialog does not reach the next test. The base part, which drops the
        // study, goes last.
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        ReiniciarEstadoRemoto();
        TEntorno::TearDown();
    }
    static std::unique_ptr<TFormTraduccion> Abrir() { return trad::AbrirTraduccion(); }
    // Looks for an exact key from row nDesde down and returns the first match, or -1 if there is
    // none. Row 0 is the heading, so the search starts at 1. Keys repeat, and a later nDesde
    // reaches a later occurrence.
    static int FilaDe(const TFormTraduccion& d, const QString& sClave, int nDesde = 1)
    {
        for (int r = nDesde; r < d.gridInfo->RowCount(); ++r)
            if (d.gridInfo->Cells(nCampoClave, r) == sClave) return r;
        return -1;
    }
    // Selecting everything first makes the typed text replace what the box holds. The text stays
    // in the box: the grid cell gets it only when the dialog commits, for example on opening
    // another cell or applying a filter.
    static void Teclear(TFormTraduccion& d, const QString& s)
    {
        d.Edit->setFocus();
        d.Edit->selectAll();
        QTest::keyClicks(d.Edit, s);
    }
};

TVariableQue* Var(const char* s) { return DameVariable(BuscaVariable(QLatin1String(s))); }

// The texts the progress window's label shows while it is open.
class EspiaBarra : public QObject {
public:
    QStringList slEtiquetas;
    // A filter on the application sees the events of every object, so the label can be read while
    // the dialog's own call is still running and the test has no control.
    EspiaBarra() { qApp->installEventFilter(this); }
    ~EspiaBarra() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        // Instancia() gives null while no progress window is open. Each label is kept once, in the
        // order first seen.
        if (const TFormBarPro* f = TFormBarPro::Instancia())
            if (!slEtiquetas.contains(f->labelEsperar->text())) slEtiquetas << f->labelEsperar->text();
        // False lets every event go on to its receiver; the spy only looks.
        return false;
    }
};

}   // namespace

TEST_F(FormTraduccion, MuestraLosIdiomasLaCabeceraYElTextoPorDefecto)
{
    // Written before the dialog opens, because the grid is filled from the study at that moment.
    // The default text has "<BR>" in capitals and the translation "<br>": the box shows both as
    // line breaks, while the cell keeps the stored form.
    DameEstudio()->GuardaProtocolo(1, QStringLiteral("Uno<BR>dos"));
    DameEstudio()->GuardaProtocolo(2, QStringLiteral("One<br>two"));
    auto d = Abrir();
    // Every language but the default, the inactive one included.
    ASSERT_EQ(d->CmbIdiomas->count(), 2);
    EXPECT_EQ(d->CmbIdiomas->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(d->CmbIdiomas->itemText(1), QStringLiteral("Deutsch"));
    // Runs parallel to the combo: entry 0 is language 2 and entry 1 is language 3. The combo index
    // is therefore not a language number.
    EXPECT_EQ(d->ilIdiomasCombo, (QList<int>{2, 3}));
    EXPECT_EQ(d->slISOCombo, (QStringList{QStringLiteral("en"), QStringLiteral("de")}));
    EXPECT_EQ(d->sIdioxDef, QStringLiteral("Español"));
    EXPECT_EQ(d->sISODef, QStringLiteral("es"));
    EXPECT_EQ(d->ISOIdioma, QStringLiteral("en"));
    EXPECT_EQ(d->lblIdiomaDefecto->text(), QStringLiteral("Español"));
    EXPECT_EQ(d->lblIdiomaTraduccion->text(), QStringLiteral("English"));
    EXPECT_EQ(d->gridInfo->Cells(3, 0), QStringLiteral("Idioma por defecto: Español"));
    EXPECT_EQ(d->gridInfo->Cells(4, 0), QStringLiteral("Traducción a English"));
    EXPECT_EQ(d->gridInfo->Col(), 4);
    EXPECT_EQ(d->gridInfo->Row(), 1);
    EXPECT_EQ(d->editpordefecto->toPlainText(), QStringLiteral("Uno\ndos"));
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("One\ntwo"));
    EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("One<br>two"));
    EXPECT_TRUE(d->Edit->hasFocus());
    // The grid: raw text at the start, its fixed parts, bold headings and labels.
    EXPECT_FALSE(d->gridInfo->VerHtml());
    EXPECT_EQ(d->gridInfo->FixedCols(), 4);
    EXPECT_EQ(d->gridInfo->FixedRows(), 1);
    for (int c : {0, 1, 2}) EXPECT_TRUE(d->gridInfo->ColumnaNegrita(c));
    EXPECT_FALSE(d->gridInfo->ColumnaNegrita(3));
    EXPECT_EQ(d->cbira->currentText(), QStringLiteral("Ir a página"));
    EXPECT_EQ(d->cbmostrar->currentText(), QStringLiteral("Mostrar todos"));
    EXPECT_FALSE(DameEstudio()->fModificado);
}

// One case of the language selected at opening: whether the default language is moved to the end
// of the list, the language being edited, and the combo index expected.
struct TCasoPresel {
    bool fDefectoAlFinal;
    int nIdiomaEdicion;
    int nEsperado;
};

TEST_F(FormTraduccion, Preseleccion)
{
    const TCasoPresel aCasos[] = {
        {false, 1, 0}, {false, 2, 0}, {false, 3, 1},
        // The default language listed after the others: the entry just before it.
        {true, 1, 1}, {true, 2, 0},
    };
    for (const auto& k : aCasos) {
        // Each case needs a fresh study, since the previous one may have reordered its languages.
        trad::CreaEstudioTraduccion();
        auto& l = DameEstudio()->ListIdiomas;
        // Extraer hands over the removed entry and Add puts it at the end, so es, en, de becomes
        // en, de, es. The combo still lists en, de; editing language 1 then selects index 1,
        // Deutsch.
        if (k.fDefectoAlFinal) l.Add(l.Extraer(0));
        gEdicion.nIdiomaEdicion = k.nIdiomaEdicion;
        auto d = Abrir();
        EXPECT_EQ(d->CmbIdiomas->currentIndex(), k.nEsperado) << k.fDefectoAlFinal << " " << k.nIdiomaEdicion;
        EXPECT_EQ(d->gridInfo->Cells(4, 0), QStringLiteral("Traducción a ") + d->CmbIdiomas->itemText(k.nEsperado));
        // The dialog is closed before it goes out of scope and the next pass replaces the study it
        // was showing.
        d->reject();
    }
}

TEST_F(FormTraduccion, BotonesDeIASoloConClave)
{
    auto d = Abrir();
    // isVisibleTo asks whether the button would show within the dialog, so the answer does not
    // depend on the state of the dialog's own window.
    EXPECT_FALSE(d->BtnIATodo->isVisibleTo(d.get()));
    EXPECT_FALSE(d->BtnTradIA->isVisibleTo(d.get()));
    d->reject();
    // The service key of the connection record, as the requests send it.
    gRemoto.ConexSulvane.tradapi = QStringLiteral("k");
    // The buttons are checked on a new dialog each time, as the key is set between openings. The
    // assignment builds the new dialog before it destroys the old one, which is why the old one is
    // rejected first.
    d = Abrir();
    EXPECT_TRUE(d->BtnIATodo->isVisibleTo(d.get()));
    EXPECT_TRUE(d->BtnTradIA->isVisibleTo(d.get()));
    d->reject();
    gRemoto.ConexSulvane.tradapi.clear();
    d = Abrir();
    EXPECT_FALSE(d->BtnTradIA->isVisibleTo(d.get()));
}

TEST_F(FormTraduccion, SoloElIdiomaPorDefecto)
{
    // Removed from the end: taking out position 1 first would move Deutsch from 2 to 1, and the
    // second call would miss it.
    DameEstudio()->ListIdiomas.Extraer(2);
    DameEstudio()->ListIdiomas.Extraer(1);
    auto d = Abrir();
    EXPECT_EQ(d->CmbIdiomas->count(), 0);
    EXPECT_EQ(d->gridInfo->Cells(4, 0), QStringLiteral("Traducción"));
    for (int r = 1; r < d->gridInfo->RowCount(); ++r) EXPECT_TRUE(d->gridInfo->Cells(4, r).isEmpty());
    // Clicks and double clicks do nothing; the store writes nothing.
    Teclear(*d, QStringLiteral("x"));
    // With a target language, opening another cell would commit "x" to row 1. Here there is no
    // language to write to, so the cell stays empty and the box keeps its text.
    d->gridInfo->SetCelda(4, 5);
    d->gridInfoDblClick();
    EXPECT_TRUE(d->gridInfo->Cells(4, 1).isEmpty());
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("x"));
    d->btnAceptarClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(DameEstudio()->fModificado);
    EXPECT_TRUE(DameEstudio()->RetornaProtocolo(2).isEmpty());
}

TEST_F(FormTraduccion, CambioDeIdiomaGuardaElQueLaColumnaTiene)
{
    auto d = Abrir();
    Teclear(*d, QStringLiteral("Protocol"));
    // This moves the combo before the handler is called by hand below, the same state a user's
    // choice leaves: the combo already says Deutsch while the column still holds English.
    d->CmbIdiomas->setCurrentIndex(1);
    {
        // The store's progress label is the combo's text, already the new one.
        EspiaBarra espia;
        d->CmbIdiomasChange();
        EXPECT_TRUE(espia.slEtiquetas.contains(QStringLiteral("Deutsch"))) << espia.slEtiquetas.join(u'|').toStdString();
        EXPECT_FALSE(espia.slEtiquetas.contains(QStringLiteral("English")));
    }
    // The typed text must go to language 2, the one the column held, and not to language 3, which
    // the combo shows by then.
    EXPECT_EQ(DameEstudio()->RetornaProtocolo(2), QStringLiteral("Protocol"));
    EXPECT_TRUE(DameEstudio()->RetornaProtocolo(3).isEmpty());
    EXPECT_EQ(d->gridInfo->Cells(4, 0), QStringLiteral("Traducción a Deutsch"));
    EXPECT_EQ(d->nIdiomaCombo, 1);
    EXPECT_EQ(d->ISOIdioma, QStringLiteral("de"));
    EXPECT_TRUE(d->gridInfo->Cells(4, 1).isEmpty());
    // Back to the first: the text just stored; the box shows "<br>" as stored.
    DameEstudio()->GuardaProtocolo(2, QStringLiteral("a<br>b"));
    d->CmbIdiomas->setCurrentIndex(0);
    d->CmbIdiomasChange();
    EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("a<br>b"));
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("a<br>b"));
}

// Two target languages of one description, or the same language chosen
// again: the column is stored before it is filled again.
TEST_F(FormTraduccion, UnaDescripcionRepetidaNoPierdeLoEscrito)
{
    // Position 2 is language 3, so both combo entries now read "English" and only their numbers
    // tell them apart. A store that looked the language up by its description would mix the two.
    DameEstudio()->ListIdiomas[2]->sDescripcion = QStringLiteral("English");
    auto d = Abrir();
    const int nObs = FilaDe(*d, QStringLiteral("OBS"));
    d->gridInfo->SetCelda(4, nObs);
    Teclear(*d, QStringLiteral("Remark"));
    d->CmbIdiomas->setCurrentIndex(1);
    d->CmbIdiomasChange();
    EXPECT_EQ(DameEstudio()->ListObs[0]->RetornaTexto(2), QStringLiteral("Remark"));
    d->gridInfo->SetCelda(4, nObs);
    Teclear(*d, QStringLiteral("Bemerkung"));
    // The combo has not moved since the last change, yet the handler still has to store the column
    // first. Without that, "Bemerkung" would be lost when the column is read again.
    d->CmbIdiomasChange();
    EXPECT_EQ(DameEstudio()->ListObs[0]->RetornaTexto(3), QStringLiteral("Bemerkung"));
    EXPECT_EQ(d->gridInfo->Cells(4, nObs), QStringLiteral("Bemerkung"));
}

TEST_F(FormTraduccion, ElClicEscribeLaCajaEnLaCeldaAbierta)
{
    auto d = Abrir();
    Teclear(*d, QStringLiteral("uno"));
    // Return adds a line to the box and does not press a default button. The box then holds "uno",
    // a line break and "dos", which the cell receives as "uno<br>dos".
    QTest::keyClick(d->Edit, Qt::Key_Return);
    QTest::keyClicks(d->Edit, QStringLiteral("dos"));
    // Esc: the grid has the focus, the box keeps its text.
    QTest::keyClick(d->Edit, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->gridInfo->hasFocus());
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("uno\ndos"));
    // Opening row 6 commits the box to row 1, the cell being left. Row 6 must stay empty, which
    // shows that the write happens before the current row changes.
    d->gridInfo->SetCelda(4, 6);
    EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("uno<br>dos"));
    EXPECT_TRUE(d->gridInfo->Cells(4, 6).isEmpty());
    EXPECT_EQ(d->nFila, 6);
    EXPECT_EQ(d->editpordefecto->toPlainText(), d->gridInfo->Cells(3, 6));
    d->gridInfo->SetCelda(4, 1);
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("uno\ndos"));
    EXPECT_TRUE(d->Edit->hasFocus());
}

// Opening a cell in the box and leaving it writes back the same characters:
// no-break spaces stay, in the translation and in the copied default text.
TEST_F(FormTraduccion, LaCajaDevuelveElTextoTalCual)
{
    auto d = Abrir();
    // Qt's toPlainText() gives a no-break space back as an ordinary space, so a commit based on it
    // alone would change this text without the user touching it.
    const QString sNbsp = QStringLiteral("Nom\u00a0: <b>x</b><br>fin\u00a0!");
    d->gridInfo->SetCells(4, 6, sNbsp);
    d->gridInfo->SetCells(3, 7, sNbsp);
    d->gridInfo->SetCelda(4, 6);
    // Leaves row 6, which writes the box back to it, and opens row 7, whose default text is then
    // copied and committed in turn by opening row 1.
    d->gridInfo->SetCelda(4, 7);
    EXPECT_EQ(d->gridInfo->Cells(4, 6), sNbsp);
    d->btnCopiaTextoClick();
    d->gridInfo->SetCelda(4, 1);
    EXPECT_EQ(d->gridInfo->Cells(4, 7), sNbsp);
}

// One key with its modifiers and the rows it must lead to. A negative row counts from the end: -1
// is the last row and -2 the one before it.
struct TCasoTecla {
    const char* sNombre;
    Qt::Key nTecla;
    Qt::KeyboardModifiers mods;
    int aFilas[3];   // the current row after the key from the first, a middle and the last row
};

TEST_F(FormTraduccion, TeclasDeLaCaja)
{
    constexpr int U = -1;   // the last row
    const Qt::KeyboardModifiers CS = Qt::ControlModifier | Qt::ShiftModifier;
    const TCasoTecla aCasos[] = {
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, {1, 49, U - 1}},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, {2, 51, U}},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, {1, 1, 1}},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {1, 1, 1}},
        {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, {U, U, U}},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, {U, U, U}},
        {"Shift+Ctrl+Home", Qt::Key_Home, CS, {1, 1, 1}},
        {"Shift+Ctrl+End", Qt::Key_End, CS, {U, U, U}},
    };
    auto d = Abrir();
    const int nUltima = d->gridInfo->RowCount() - 1;
    for (const auto& k : aCasos)
        for (int i = 0; i < 3; ++i) {
            // The starts are the first row, row 50 and the last row. The table expects row 51
            // after Alt+Down from 50, so the study must give more rows than that.
            const int nDesde = i == 0 ? 1 : i == 1 ? 50 : nUltima;
            d->gridInfo->SetCelda(4, nDesde);
            // The text names the key and the start row, so it differs in every pass and a text
            // left by an earlier case cannot satisfy the check.
            const QString s = QStringLiteral("%1 %2").arg(QLatin1String(k.sNombre)).arg(nDesde);
            Teclear(*d, s);
            QTest::keyClick(d->Edit, k.nTecla, k.mods);
            // Turns the negative rows into real ones. With a last row of 120, -1 gives 120 - 1 + 1
            // = 120 and -2 gives 119.
            const int nEsperada = k.aFilas[i] < 0 ? nUltima + k.aFilas[i] + 1 : k.aFilas[i];
            EXPECT_EQ(d->gridInfo->Cells(4, nDesde), s) << k.sNombre << " from " << nDesde;
            EXPECT_EQ(d->gridInfo->Row(), nEsperada) << k.sNombre << " from " << nDesde;
            EXPECT_EQ(d->gridInfo->Col(), 4) << k.sNombre;
            EXPECT_EQ(d->nFila, nEsperada) << k.sNombre;
            EXPECT_EQ(d->Edit->toPlainText(), TFormTraduccion::ConSaltos(d->gridInfo->Cells(4, nEsperada))) << k.sNombre;
            if (k.mods == CS) {
                const TRectGrid sel = d->gridInfo->Selection();
                // The selection must join the start row and the row reached, whichever is higher.
                // From row 50, Shift+Ctrl+Home gives rows 1 to 50, so both pairs are put in order
                // before they are compared.
                EXPECT_EQ(std::minmax(sel.Top, sel.Bottom), std::minmax(nDesde, nEsperada)) << k.sNombre << " from " << nDesde;
            }
        }
    // Alt+PgUp / Alt+PgDn: a page up and down, the box committed first.
    d->gridInfo->SetCelda(4, 50);
    Teclear(*d, QStringLiteral("pg"));
    QTest::keyClick(d->Edit, Qt::Key_PageDown, Qt::AltModifier);
    // The size of a page depends on how many rows fit, so the test asks only for more than the
    // single step Alt+Down would make.
    EXPECT_GT(d->gridInfo->Row(), 51);
    EXPECT_EQ(d->gridInfo->Cells(4, 50), QStringLiteral("pg"));
    const int nAbajo = d->gridInfo->Row();
    QTest::keyClick(d->Edit, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_LT(d->gridInfo->Row(), nAbajo);
    // Alt+Right copies the default text; other keys edit the box.
    d->gridInfo->SetCelda(4, 2);
    QTest::keyClick(d->Edit, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("Cabecera"));
    // Up without Alt or Ctrl, and Home with both Ctrl and Alt, are not grid keys: the modifiers
    // must match exactly, so the row stays at 2.
    QTest::keyClick(d->Edit, Qt::Key_Up);
    QTest::keyClick(d->Edit, Qt::Key_Home, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(d->gridInfo->Row(), 2);
}

TEST_F(FormTraduccion, Filtros)
{
    auto d = Abrir();
    const int nTotal = d->gridInfo->RowCount();
    int nTraducidas = 0;
    // Counts the rows translated from the start instead of fixing a number, so the test still
    // holds when the study's texts change.
    for (int r = 1; r < nTotal; ++r) nTraducidas += !d->gridInfo->Cells(4, r).trimmed().isEmpty();
    // The row typed into the open cell is committed before the filter.
    d->gridInfo->SetCelda(4, 3);
    Teclear(*d, QStringLiteral("ref"));
    d->cbmostrar->setCurrentIndex(1);
    d->cbmostrarChange();
    EXPECT_EQ(d->gridInfo->Cells(4, 3), QStringLiteral("ref"));
    // RowCount and FilasMostradas both include the heading. The extra 1 taken away is row 3, which
    // has just been translated: with 100 rows and 5 translated, 94 are shown.
    EXPECT_EQ(d->gridInfo->FilasMostradas(), nTotal - nTraducidas - 1);
    // FilaMostrada turns a real row into its shown position, and -1 means the filter hides it.
    EXPECT_EQ(d->gridInfo->FilaMostrada(3), -1);
    d->cbmostrar->setCurrentIndex(2);
    d->cbmostrarChange();
    // Now the translated rows show: those counted at the start, plus row 3, plus the heading.
    EXPECT_EQ(d->gridInfo->FilasMostradas(), nTraducidas + 2);
    // Alt+Down moves through the rows shown.
    d->gridInfo->SetCelda(4, d->gridInfo->FilaReal(1));
    QTest::keyClick(d->Edit, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(d->gridInfo->Row(), d->gridInfo->FilaReal(2));
    // The store sees every row, and the filter is on again after it.
    const int nObs = FilaDe(*d, QStringLiteral("OBS"));
    // The observation had no translation when the filter was applied, so its row is hidden. The
    // cell is written directly, without opening it, to check that the store reaches hidden rows
    // too.
    d->gridInfo->Celdas().SetCell(4, nObs, QStringLiteral("Remark"));
    d->AlmacenarTraduccion();
    EXPECT_EQ(DameEstudio()->ListObs[0]->RetornaTexto(2), QStringLiteral("Remark"));
    EXPECT_TRUE(d->gridInfo->FiltroActivo());
    d->cbmostrar->setCurrentIndex(0);
    d->cbmostrarChange();
    EXPECT_EQ(d->gridInfo->FilasMostradas(), nTotal);
}

TEST_F(FormTraduccion, IrALineaYAPagina)
{
    // The study has three pages of its own and the generated one, so this empty page is number 5.
    AnyadePagina(QStringLiteral("Vacía"));
    auto d = Abrir();
    const int nUltima = d->gridInfo->RowCount() - 1;
    d->cbira->setCurrentIndex(0);
    struct {
        const char* s;
        // The row expected after each entry. Zero, negative, empty, non-numeric and too large
        // values must leave the grid at row 7; "1" comes last because it is the one that moves
        // away from it.
        int nFila;
    } aLineas[] = {{"7", 7}, {"0", 7}, {"-3", 7}, {"", 7}, {"x", 7}, {"99999", 7}, {"1", 1}};
    d->gridInfo->SetCelda(4, 7);
    for (const auto& k : aLineas) {
        d->eirapagina->setText(QLatin1String(k.s));
        d->btnirapaginaClick();
        EXPECT_EQ(d->gridInfo->Row(), k.nFila) << k.s;
    }
    d->eirapagina->setText(QString::number(nUltima));
    // Return in the field must do the same as the button.
    QTest::keyClick(d->eirapagina, Qt::Key_Return);
    EXPECT_EQ(d->gridInfo->Row(), nUltima);
    // Pages: the first row of the page; a page without rows reopens the cell.
    d->cbira->setCurrentIndex(1);
    d->eirapagina->setText(QStringLiteral("3"));
    d->btnirapaginaClick();
    EXPECT_EQ(d->gridInfo->Cells(nCampoPagina, d->gridInfo->Row()), QStringLiteral("3"));
    // The row above belongs to page 2, which proves that the grid went to the first row of page 3
    // and not just to some row of it.
    EXPECT_EQ(d->gridInfo->Cells(nCampoPagina, d->gridInfo->Row() - 1), QStringLiteral("2"));
    const int nFila = d->gridInfo->Row();
    Teclear(*d, QStringLiteral("typed"));
    // Page 5 exists but has no rows, so the grid does not move. The typed text is still committed,
    // because the commit comes before the search for the page.
    d->eirapagina->setText(QStringLiteral("5"));
    d->btnirapaginaClick();
    EXPECT_EQ(d->gridInfo->Row(), nFila);
    EXPECT_EQ(d->gridInfo->Cells(4, nFila), QStringLiteral("typed"));
    // There is no page 6; the result is the same as for an empty page.
    d->eirapagina->setText(QStringLiteral("6"));
    d->btnirapaginaClick();
    EXPECT_EQ(d->gridInfo->Row(), nFila);
    // Lines count as shown while the filter hides rows.
    d->cbmostrar->setCurrentIndex(2);
    d->cbmostrarChange();
    d->cbira->setCurrentIndex(0);
    d->eirapagina->setText(QStringLiteral("2"));
    d->btnirapaginaClick();
    EXPECT_EQ(d->gridInfo->Row(), d->gridInfo->FilaReal(2));
}

TEST_F(FormTraduccion, AsignarSeleccionActual)
{
    auto d = Abrir();
    d->gridInfo->SetCelda(4, 5);
    // Column 4, rows 3 to 7. The open cell, row 5, lies inside the selection.
    d->gridInfo->SetSelection({4, 3, 4, 7});
    // Overrides the fixture's Yes, so the first click must ask its question and change nothing.
    men.Responder(nResNo);
    d->btnasigClick();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("¿Desea asignar los valores del idioma por defecto?"));
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Traducción de cuestionario"));
    for (int r = 3; r <= 7; ++r) EXPECT_TRUE(d->gridInfo->Cells(4, r).isEmpty()) << r;
    men.Responder(nResSi);
    d->btnasigClick();
    // Rows 1, 2 and 8 to 11 lie outside the selection and must stay empty. An empty cell equals
    // QString(), since Qt compares null and empty strings as equal.
    for (int r = 1; r < 12; ++r)
        EXPECT_EQ(d->gridInfo->Cells(4, r), r >= 3 && r <= 7 ? d->gridInfo->Cells(3, r) : QString()) << r;
    // The box must follow the new text of its cell; if it kept the old one, the next commit would
    // write that over the assigned text.
    EXPECT_EQ(d->Edit->toPlainText(), d->gridInfo->Cells(4, d->nFila));
}

TEST_F(FormTraduccion, TamanosYHtml)
{
    auto d = Abrir();
    EXPECT_EQ(d->size(), QSize(1016, 543));
    EXPECT_EQ(d->panelInferior->height(), 225);
    const int aAnchos[] = {54, 154, 127, 309, 298};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(d->gridInfo->ColWidths(c), aAnchos[c]) << c;
    EXPECT_EQ(d->font().family(), QStringLiteral("Arial Unicode MS"));
    // Half the client width less 16, halves to the even neighbour.
    for (auto [w, n] : {std::pair{1017, 492}, std::pair{1019, 494}, std::pair{1016, 492}}) {
        d->resize(w, 543);
        QApplication::processEvents();
        EXPECT_EQ(d->panelDefecto->width(), n) << w;
    }
    // Columns 3 and 4 share what the first three leave, less 50, halves up.
    for (int w : {1016, 1017}) {
        d->resize(w, 543);
        QApplication::processEvents();
        d->btnvertodoClick();
        // The integer division of nResto + 1 rounds halves up: 601 left gives 301 to each column,
        // and 600 gives 300.
        const int nResto = d->gridInfo->width() - 54 - 154 - 127 - 50;
        EXPECT_EQ(d->gridInfo->ColWidths(3), (nResto + 1) / 2) << w;
        EXPECT_EQ(d->gridInfo->ColWidths(4), (nResto + 1) / 2) << w;
    }
    const QIcon crudo = d->btnhtml->icon();
    d->btnhtmlClick();
    EXPECT_TRUE(d->gridInfo->VerHtml());
    d->btnhtmlClick();
    EXPECT_FALSE(d->gridInfo->VerHtml());
    // QIcon has no comparison of its own, so both icons are drawn at 20 pixels and the images
    // compared. Two clicks must bring back the first icon.
    EXPECT_EQ(d->btnhtml->icon().pixmap(20).toImage(), crudo.pixmap(20).toImage());
    EXPECT_TRUE(TextosQueNoCaben(d.get()).isEmpty()) << TextosQueNoCaben(d.get()).join(u'\n').toStdString();
}

TEST_F(FormTraduccion, SalidasYAyuda)
{
    auto d = Abrir();
    // Esc in the box hands the focus to the grid; there it closes as Cancel.
    QTest::keyClick(d->Edit, Qt::Key_Escape);
    ASSERT_TRUE(d->isVisible());
    QTest::keyClick(d->gridInfo, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // The same dialog object is opened again to check that closing the window also counts as a
    // rejection.
    d->open();
    QApplication::processEvents();
    d->close();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(DameEstudio()->fModificado);
}

TEST_F(FormTraduccion, AceptarGuardaYActualizaLasCopias)
{
    auto d = Abrir();
    const int nFila = FilaDe(*d, QStringLiteral("TEXTTI"));
    const int nObs = FilaDe(*d, QStringLiteral("OBS"));
    // The module's text is found by another column, nCampoClaveEnt, so FilaDe cannot be used. This
    // takes the first "TXT" row, the one of the first module.
    const int nTxtMod = [&] {
        for (int r = 1; r < d->gridInfo->RowCount(); ++r)
            if (d->gridInfo->Cells(nCampoClaveEnt, r) == QLatin1String("TXT")) return r;
        return -1;
    }();
    // Each SetCelda commits the text typed before it. "Remark" is still in the box after the last
    // one and is committed when the filter is applied.
    d->gridInfo->SetCelda(4, nFila);
    Teclear(*d, QStringLiteral("Row 1"));
    d->gridInfo->SetCelda(4, nTxtMod);
    Teclear(*d, QStringLiteral("Module text"));
    d->gridInfo->SetCelda(4, nObs);
    Teclear(*d, QStringLiteral("Remark"));
    // This filter hides the rows just translated, so accepting has to store hidden rows and also
    // remove the filter.
    d->cbmostrar->setCurrentIndex(1);
    d->cbmostrarChange();
    d->btnAceptarClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->gridInfo->FiltroActivo());
    EXPECT_EQ(DameEstudio()->ListObs[0]->RetornaTexto(2), QStringLiteral("Remark"));
    EXPECT_TRUE(DameEstudio()->fModificado);
    // Only the row has an English text; the table, the sub-table and the right-hand text have
    // none, so the field's English text is "Row 1" alone. The Spanish one below joins all four
    // parts.
    EXPECT_EQ(Var("P5_A_1")->RetornaTexExt(2), QStringLiteral("Row 1"));
    EXPECT_EQ(Var("P5_A_1")->RetornaTexExt(1), QStringLiteral("Extra tabla - Extra A - Fila 1 - Dcha 1"));
    // The module's field page has its text.
    TModulos* m = DameEstudio()->ListEntidades[0]->ListModulos[0];
    EXPECT_EQ(m->RetornaTextoPreg(2), QStringLiteral("Module text"));
    const TVariableQue* v = Var(m->sVari.toLatin1().constData());
    // Without this flag the test would pass when no text of the page belongs to the module, as the
    // loop would then check nothing.
    bool fVisto = false;
    for (int k = 1; k <= NumTextos(v->nPag, v->nPreg); ++k)
        if (DameTexto(v->nPag, v->nPreg, k)->sModulo == m->nombre) {
            EXPECT_EQ(DameTexto(v->nPag, v->nPreg, k)->RetornaTexto(2), QStringLiteral("Module text"));
            fVisto = true;
        }
    EXPECT_TRUE(fVisto);
}

TEST_F(FormTraduccion, CancelarNoGuardaLaColumna)
{
    auto d = Abrir();
    Teclear(*d, QStringLiteral("Protocol"));
    // A real click, so the button's connection is tested too. The typed text is still in the box
    // at this point and must not reach the study.
    d->btnCancelar->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(DameEstudio()->RetornaProtocolo(2).isEmpty());
}

TEST_F(FormTraduccion, SeAbrePorSuNombreDeClase)
{
    // Registration is done here by hand and undone in TearDown. The name looked up must match the
    // registered one letter by letter.
    RegistrarDialogosLenguas();
    EXPECT_TRUE(DialogoRegistrado(QStringLiteral("TFormTraduccion")));
}

TEST_F(FormTraduccion, LoAceptadoSeGuardaYSeVuelveALeer)
{
    auto d = Abrir();
    int nObs = FilaDe(*d, QStringLiteral("OBS"));
    // The key "T" is shared by many texts, so the search starts at the entity's row and takes the
    // first "T" from there on.
    int nTexto = FilaDe(*d, QStringLiteral("T"), FilaDe(*d, QStringLiteral("ENTIDAD")));
    d->gridInfo->SetCelda(4, nTexto);
    Teclear(*d, QStringLiteral("Hello"));
    QTest::keyClick(d->Edit, Qt::Key_Return);
    QTest::keyClicks(d->Edit, QStringLiteral("world"));
    d->gridInfo->SetCelda(4, nObs);
    Teclear(*d, QStringLiteral("Remark"));
    d->btnAceptarClick();
    const QString sRuta = gComun.sCarpetaEstudios + QStringLiteral("/TRAD/TRAD.krm");
    ASSERT_TRUE(DameEstudio()->Guardar(sRuta));
    // The study and its registers are freed before loading, so the texts read below can only come
    // from the saved file.
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Nuevo"));
    // If loading fails, the last message the program showed is printed as the reason.
    ASSERT_TRUE(CargaEstudioKRM(sRuta)) << (men.mensajes.isEmpty() ? std::string() : men.mensajes.last().sTexto.toStdString());
    d = Abrir();
    // Row numbers belong to the earlier dialog, so both rows are looked up again in the grid built
    // from the loaded study.
    nObs = FilaDe(*d, QStringLiteral("OBS"));
    nTexto = FilaDe(*d, QStringLiteral("T"), FilaDe(*d, QStringLiteral("ENTIDAD")));
    EXPECT_EQ(d->gridInfo->Cells(4, nObs), QStringLiteral("Remark"));
    EXPECT_EQ(d->gridInfo->Cells(4, nTexto), QStringLiteral("Hello<br>world"));
    d->gridInfo->SetCelda(4, nTexto);
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("Hello\nworld"));
    // Saves pictures of the dialog, with raw text and as HTML, only when the variable names a
    // folder; a normal run skips this and nothing here is checked.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        d->grab().save(sDir + QStringLiteral("/traduccion_crudo.png"));
        d->btnhtmlClick();
        d->btnvertodoClick();
        d->grab().save(sDir + QStringLiteral("/traduccion_html.png"));
    }
}
