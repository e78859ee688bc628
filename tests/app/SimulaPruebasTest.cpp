// Stored test interviews from the main window: the test list of the
// simulate button, replaying a test through its set-up dialog, a new test
// from the chosen component, and the recorded-data viewer.
#include "AjusteTextos.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "SalidaDialogo.h"

#include "app/FRMosDatRegAct.h"
#include "app/FRPrevioSimulador.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/PruebasSimulacion.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Drives stored test interviews from the main window to the simulator, and the viewer of recorded
// data. Escribe puts a JSON array in the test file, opening the menu lists its entries, and
// choosing one passes through the set-up dialog, whose record ends in sJSonSimul and in the
// scripts sent to the page. The modal executor stands in for the user and counts dialogs and runs.
// Menu actions are taken by position: 0 is the new simulation, 1 the separator, and stored tests
// start at 2, so the file must be written before the menu is opened.
struct TPruebasPrinc {
    TPruebasPrinc()
    {
        p = ent.CrearPrinc();
        NuevoEstudio(QStringLiteral("Prueba"));
        DameEstudio()->sCodigo = QStringLiteral("PRU");
        // Keeps the options dialog out of the way: the executor below would reject it and the run
        // would stop there.
        DameEstudio()->fVisSelSiempre = false;
        AnyadePagina(QStringLiteral("Pantalla 1"));
        CreaRegistros();
        CreaVariablesSistema();
        sim = new TFormSimula();
        gApp.FormSimula = sim;
        sim->Sumidero = [this](const QString& sMarco, const QString& s) { scripts.append(sMarco + QLatin1Char(':') + s); };
        EstablecerEjecutorModal([this](QDialog& d) {
            if (&d == sim) {
                ++nSimulaciones;
                return int(QDialog::Accepted);
            }
            if (auto* ps = qobject_cast<TFormPrevioSimulador*>(&d)) {
                ++nPrevios;
                // The callback plays the user on the open dialog. The dialog's own result then
                // decides, so an accept that the dialog refuses still counts as a rejection, and
                // so does having no callback.
                if (alPrevio) alPrevio(*ps);
                return ps->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
        sRuta = RutaPruebas(QStringLiteral("PRU"));
        // QFile creates files but not folders, so the folder must exist before Escribe.
        QDir().mkpath(QFileInfo(sRuta).absolutePath());
    }
    ~TPruebasPrinc()
    {
        EstablecerEjecutorModal({});
        // The global pointer is cleared before the window it points to is deleted.
        gApp.FormSimula = nullptr;
        delete sim;
    }
    void Escribe(const char* s)
    {
        // WriteOnly truncates, so each call replaces the whole file. A failed ASSERT leaves this
        // helper but not the test that called it.
        QFile f(sRuta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s);
    }
    // Returns the variable's index in the registry, the number DameVariable takes; in the grids
    // variable i sits in row i + 1, under the heading.
    static int Campo(const char* sNombre, TTipoVar t)
    {
        auto v = std::make_unique<TVariableQue>(QString::fromUtf8(sNombre), t);
        return RegistraVariable(std::move(v));
    }
    QStringList Entradas() const
    {
        QStringList l;
        for (QAction* a : p->PopupPruebas->actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return l;
    }

    TEntornoApp ent;
    TFormPrinc* p;
    TFormSimula* sim;
    QString sRuta;
    QStringList scripts;
    int nSimulaciones = 0, nPrevios = 0;
    // Stays set until replaced, so later dialogs of the same test run it again.
    std::function<void(TFormPrevioSimulador&)> alPrevio;
};
}   // namespace

TEST(SimulaPruebas, ListaDelMenu)
{
    TPruebasPrinc t;
    // With no test file yet, the menu has just its two fixed entries.
    t.p->PopupPruebasPopup();
    EXPECT_EQ(t.Entradas(), QStringList({"Nueva simulación", "-"}));
    t.Escribe(R"([{"id":"uno"},{"id":"R&D"},{"id":"tres"}])");
    t.p->PopupPruebasPopup();
    // Opened twice in a row: the second time must rebuild the list, not add to it.
    t.p->PopupPruebasPopup();
    // A single & in a Qt menu text marks the shortcut letter, so "R&D" has to be doubled to show
    // as written.
    EXPECT_EQ(t.Entradas(), QStringList({"Nueva simulación", "-", "uno", "R&&D", "tres"}));
    // The test's name comes back as it is stored.
    QString sId;
    t.alPrevio = [&](TFormPrevioSimulador& d) {
        sId = d.Edit1->text();
        d.reject();
    };
    t.p->AbrirPrueba(t.p->PopupPruebas->actions().at(3));
    EXPECT_EQ(sId, QStringLiteral("R&D"));
    // A file that cannot be parsed also drops the entries listed before.
    t.Escribe("no es json");
    t.p->PopupPruebasPopup();
    EXPECT_EQ(t.Entradas(), QStringList({"Nueva simulación", "-"}));
}

TEST(SimulaPruebas, AbrirLaTerceraPrueba)
{
    TPruebasPrinc t;
    const int n1 = TPruebasPrinc::Campo("P1", tvCatNom);
    DameVariable(TPruebasPrinc::Campo("P2", tvNumMet))->nLon2 = 2;
    TPruebasPrinc::Campo("ALF", tvAlf);
    TTablaitems* tab = NuevaTablaItems();
    tab->sNomTabla = QStringLiteral("TAB");
    // Ties TAB_1 to the table, which is what lets the start be shown as "Tabla TAB" and not as a
    // field.
    DameVariable(TPruebasPrinc::Campo("TAB_1", tvCatNom))->nCuadro = tab->nTablaitems;
    TPruebasPrinc::Campo("FIN", tvCatNom);
    t.Escribe(R"([{"id":"a"},{"id":"b","tipo":"V","varinicio":"FIN"},)"
              R"({"id":"c","tipo":"T","varinicio":"TAB","valores":[{"p1":"2"},{"p2":2.5,"alf":"x"},)"
              R"({"NOEXISTE":"1"},{"ALF":[1]}]}])");
    // The third test mixes hard cases: names in lower case, a number, a name that is not
    // registered and an array as value. The last two must leave no trace: ALF keeps its earlier
    // "x".
    t.p->PopupPruebasPopup();
    QString sInicio, sTipo, sId;
    QStringList valores;
    t.alPrevio = [&](TFormPrevioSimulador& d) {
        sInicio = d.ComboVarIni->currentText();
        sTipo = d.etipo->text();
        sId = d.Edit1->text();
        EXPECT_EQ(d.gridVariables->FixedCols(), 2);
        // Starts at P1's row, past the system variables. Three values come out for P1, P2 and ALF,
        // so the grid ends before the start table: neither TAB_1 nor FIN has a row.
        for (int r = n1 + 1; r < d.gridVariables->RowCount(); ++r) valores << d.gridVariables->Cells(2, r);
        d.btnAceptarClick();
    };
    // Fixes the decimal comma before the dialog formats its values, so 2.5 reads "2,5" on any
    // machine.
    TFormatoTemporal formato(QLatin1Char(','));
    // Position 4 is the third test: two fixed entries, then "a", "b" and "c".
    t.p->AbrirPrueba(t.p->PopupPruebas->actions().at(4));
    EXPECT_EQ(t.nPrevios, 1);
    EXPECT_EQ(sId, QStringLiteral("c"));
    EXPECT_EQ(sInicio, QStringLiteral("Tabla TAB"));
    EXPECT_EQ(sTipo, QStringLiteral("T"));
    // Names in lower case find their rows; numbers in the general format.
    EXPECT_EQ(valores, QStringList({"2", "2,5", "x"}));
    ASSERT_EQ(t.nSimulaciones, 1);
    // The record is built from the dialog and not copied from the file: names are in upper case,
    // the number 2.5 is now the text "2,5" and the unusable values are gone.
    EXPECT_EQ(t.sim->sJSonSimul,
              QStringLiteral(R"({"id":"c","tipo":"T","varinicio":"TAB","valores":[{"P1":"2"},{"P2":"2,5"},{"ALF":"x"}]})"));
    EXPECT_TRUE(t.scripts.contains(QStringLiteral("divSimular:cargarOpcSimul(") + t.sim->sJSonSimul +
                                   QStringLiteral(");")));
    EXPECT_TRUE(t.scripts.contains(QStringLiteral("divSimular:iniciarEntrevista(true);")));

    // A test without "tipo" chooses no start: the dialog stays open, no run.
    t.alPrevio = [&](TFormPrevioSimulador& d) {
        sInicio = d.ComboVarIni->currentText();
        d.btnAceptarClick();
    };
    t.ent.men.mensajes.clear();
    t.p->AbrirPrueba(t.p->PopupPruebas->actions().at(2));
    EXPECT_TRUE(sInicio.isEmpty());
    // Still 1 from the run above: the refused accept started nothing.
    EXPECT_EQ(t.nSimulaciones, 1);
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("Variable de inicio no seleccionada."));
}

TEST(SimulaPruebas, PruebaQueYaNoEstaOQueNoEsUnObjeto)
{
    TPruebasPrinc t;
    t.Escribe(R"([{"id":"a"},{"id":"b"}])");
    t.p->PopupPruebasPopup();
    // The menu is not opened again below, so this entry for "b" stays while the file changes under
    // it.
    QAction* segunda = t.p->PopupPruebas->actions().at(3);
    t.Escribe(R"([1])");
    // The file now has one element, so the second test is no longer there; the next call finds the
    // first one, but it is a number and not an object. Each gives one message and no dialog.
    t.p->AbrirPrueba(segunda);
    t.p->AbrirPrueba(t.p->PopupPruebas->actions().at(2));
    EXPECT_EQ(t.nPrevios, 0);
    EXPECT_EQ(t.nSimulaciones, 0);
    ASSERT_EQ(t.ent.men.mensajes.size(), 2);
    EXPECT_TRUE(t.ent.men.mensajes[0].sTexto.contains(QDir::toNativeSeparators(t.sRuta)));
    // Broken JSON at the moment of opening adds a third message.
    t.Escribe("[");
    t.p->AbrirPrueba(segunda);
    EXPECT_EQ(t.ent.men.mensajes.size(), 3);
    EXPECT_EQ(t.nPrevios, 0);
}

TEST(SimulaPruebas, NuevaPruebaDesdeElComponenteElegido)
{
    TPruebasPrinc t;
    const int n = TPruebasPrinc::Campo("P1", tvCatNom);
    TTablaitems* tab = NuevaTablaItems();
    tab->sNomTabla = QStringLiteral("TAB");
    const int nt = TPruebasPrinc::Campo("TAB_1", tvCatNom);
    // Same kind of field as P1, but belonging to a table: the dialog must offer the table as the
    // start.
    DameVariable(nt)->nCuadro = tab->nTablaitems;
    struct {
        const void* elem;
        int nTipo;
        const char* sInicio;
    } const casos[] = {{DameVariable(n), 6, "P1"}, {DameVariable(nt), 9, "Tabla TAB"}, {nullptr, 3, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sInicio);
        {
            // The combo, ilElem and ilTipo run in parallel by index. Signals stay blocked until
            // the brace closes, so no handler sees the combo filled while the other two lists are
            // still empty.
            const QSignalBlocker b(t.p->CombListContr);
            t.p->CombListContr->clear();
            t.p->ilElem.Clear();
            t.p->ilTipo.Clear();
            t.p->CombListContr->addItem(QStringLiteral("x"));
            t.p->ilElem.Add(c.elem);
            t.p->ilTipo.Add(c.nTipo);
            t.p->CombListContr->setCurrentIndex(0);
        }
        // The last case expects an empty start; the "?" tells that apart from a dialog that never
        // opened.
        QString sInicio = QStringLiteral("?");
        t.alPrevio = [&](TFormPrevioSimulador& d) {
            sInicio = d.ComboVarIni->currentText();
            d.reject();
        };
        t.p->Nuevaprueba1Click();
        EXPECT_EQ(sInicio, QString::fromUtf8(c.sInicio));
    }
    EXPECT_EQ(t.nSimulaciones, 0);
    // Accepted: the run gets the dialog's record.
    t.alPrevio = [&](TFormPrevioSimulador& d) {
        d.SeleccionaInicio(QStringLiteral("P1"));
        d.ComboVarIniChange();
        d.btnAceptarClick();
    };
    // Goes through the menu action itself, not the slot, and without opening the menu first. The
    // combo still holds the case without a start, so P1 comes from the callback.
    t.p->PopupPruebas->actions().at(0)->trigger();
    ASSERT_EQ(t.nSimulaciones, 1);
    // No value was entered, so the record has no "valores" at all.
    EXPECT_EQ(t.sim->sJSonSimul, QStringLiteral(R"({"id":"","tipo":"V","varinicio":"P1"})"));
    // Running a new simulation does not store it as a test.
    EXPECT_FALSE(QFile::exists(t.sRuta));
}

TEST(MosDatRegAct, CodigosTextosYBusqueda)
{
    TPruebasPrinc t;
    // One system field with a short extra text; the widths below count on it.
    CreaRegistros();
    DameVariable(TPruebasPrinc::Campo("REG_X", tvCatNom))->GuardaTexExt(gEdicion.nIdiomaEdicion, QStringLiteral("Reg"));
    // Counted before P1 is added, so it equals P1's index p.
    const int nSis = NumVariables();
    const int p = TPruebasPrinc::Campo("P1", tvCatNom);
    NuevoCodigo(p, QStringLiteral("Sí"), QStringLiteral("1"));
    NuevoCodigo(p, QStringLiteral("No"), QStringLiteral("2"));
    const int q = TPruebasPrinc::Campo("NOMBRE", tvAlf);
    DameVariable(q)->GuardaTexExt(gEdicion.nIdiomaEdicion, QStringLiteral("¿Cómo se llama?"));
    TPruebasPrinc::Campo("P3", tvCatNom);
    TFormMosDatRegAct d;
    json::value v;
    // Values are matched to variables by position: nSis nulls fill the places of the earlier
    // variables, P1's object lands at index p and NOMBRE's at p + 1.
    ASSERT_TRUE(JsonDeTexto(QStringLiteral(R"({"valores":[)") + QStringLiteral("null,").repeated(nSis) +
                                QStringLiteral(R"({"P1":"1"},{"NOMBRE":"Ana"}]})"),
                            v));
    d.JsonDoc = v.get_object()["valores"].get_array();
    d.FormShow();
    TAdvStringGrid* g = d.GridDatos;
    ASSERT_EQ(g->RowCount(), NumVariables() + 1);
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Texto extra"));
    // P1 has no extra text, so the first column falls back on its name.
    EXPECT_EQ(g->Cells(0, p + 1), QStringLiteral("P1"));
    EXPECT_EQ(g->Cells(1, p + 1), QStringLiteral("P1"));
    // The stored "1" is shown as the text of that code; btnCodClick, further down, switches
    // between text and code.
    EXPECT_EQ(g->Cells(2, p + 1), QStringLiteral("Sí"));
    EXPECT_EQ(g->Cells(0, q + 1), QStringLiteral("¿Cómo se llama?"));
    EXPECT_EQ(g->Cells(2, q + 1), QStringLiteral("Ana"));
    // The array is shorter than the registry: no value.
    EXPECT_TRUE(g->Cells(2, q + 2).isEmpty());
    // Headings, extra texts and names bold; values plain.
    EXPECT_TRUE(g->horizontalHeader()->font().bold());
    EXPECT_TRUE(g->ColumnaNegrita(0));
    EXPECT_TRUE(g->ColumnaNegrita(1));
    EXPECT_FALSE(g->ColumnaNegrita(2));
    // The longest extra text has 15 characters: counted as 16.
    EXPECT_EQ(g->ColWidths(0), 8 * 16 + 8);
    d.btnCodClick();
    EXPECT_EQ(g->Cells(2, p + 1), QStringLiteral("1"));
    d.btnCodClick();
    EXPECT_EQ(g->Cells(2, p + 1), QStringLiteral("Sí"));
    // "&" is not one of P1's codes, so there is no text to put in its place and it is shown as
    // stored. FormShow has to run again to read the changed array.
    d.JsonDoc[size_t(p)] = json::object{{"P1", "&"}};
    d.FormShow();
    EXPECT_EQ(g->Cells(2, p + 1), QStringLiteral("&"));

    QTest::keyClicks(d.eiravariable, QStringLiteral("p"));
    EXPECT_EQ(d.eiravariable->text(), QStringLiteral("P"));
    const int nPrimera = g->Row();
    EXPECT_GE(nPrimera, 1);
    // Text set from code, in lower case: the box turns it upper and searches.
    d.eiravariable->setText(QStringLiteral("ana"));
    // "ANA" matches NOMBRE through its value "Ana": the search covers the value column and ignores
    // case.
    EXPECT_EQ(d.eiravariable->text(), QStringLiteral("ANA"));
    EXPECT_EQ(g->Row(), q + 1);
    // Setting the same text again emits no textChanged in Qt, so the handler is called by hand;
    // repeating the search must stay on the row already found.
    d.eiravariable->setText(QStringLiteral("ANA"));
    d.eiravariableChange();
    EXPECT_EQ(g->Row(), q + 1);
    d.eiravariable->setText(QStringLiteral("P"));
    d.btnAbajoClick();
    // The rows are P1 at p + 1, NOMBRE at q + 1 and P3 at q + 2. Going up from P3 skips NOMBRE,
    // which has no P in its cells, and stops at P1.
    EXPECT_EQ(g->Row(), q + 2);
    d.btnArribaClick();
    EXPECT_EQ(g->Row(), p + 1);
}

TEST(MosDatRegAct, AnchoDelTextoExtraYDialogo)
{
    TPruebasPrinc t;
    CreaRegistros();
    const int p = TPruebasPrinc::Campo("P1", tvCatNom);
    DameVariable(p)->GuardaTexExt(gEdicion.nIdiomaEdicion, QString(20, QLatin1Char('x')));
    TFormMosDatRegAct d;
    d.FormShow();
    // 20 characters give 8 * 20 + 8 = 168 px.
    EXPECT_EQ(d.GridDatos->ColWidths(0), 8 * 20 + 8);
    DameVariable(p)->GuardaTexExt(gEdicion.nIdiomaEdicion, QString(26, QLatin1Char('x')));
    TFormMosDatRegAct d2;
    // Read before FormShow, as the width a new window starts with; a text of 26 characters must
    // leave it unchanged.
    const int nAntes = d2.GridDatos->ColWidths(0);
    d2.FormShow();
    EXPECT_EQ(d2.GridDatos->ColWidths(0), nAntes);
    d2.show();
    // Lets the events of the showing run, so the texts are measured on a laid-out window.
    QTest::qWait(10);
    const QStringList fallos = TextosQueNoCaben(&d2);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d2.grab().save(sDir + QStringLiteral("/mosdatregact.png"));
    d2.hide();
    const QStringList salidas = SalidasQueFallan(&d2);
    EXPECT_TRUE(salidas.isEmpty()) << salidas.join(QLatin1Char('\n')).toStdString();
}

TEST(MosDatRegAct, VisualizarDatosDesdeElSimulador)
{
    TPruebasPrinc t;
    const int p = TPruebasPrinc::Campo("P1", tvCatNom);
    QString sValor;
    bool fNavOculto = false;
    // Replaces the fixture's executor, since the viewer is inspected while it counts as open; the
    // fixture's destructor takes this one out too.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* m = qobject_cast<TFormMosDatRegAct*>(&d)) {
            // The dialog is never really shown here, so its grid has to be filled by hand.
            m->FormShow();
            sValor = m->GridDatos->Cells(2, p + 1);
            // isHidden and not isVisible: the simulator window itself is never shown, so isVisible
            // would be false in both states.
            fNavOculto = t.sim->nav->isHidden();
        }
        return int(QDialog::Accepted);
    });
    QString sDatos = QStringLiteral(R"({"valores":[)");
    // One empty object per earlier variable brings P1's value to index p.
    for (int i = 0; i < p; ++i) sDatos += QStringLiteral("{},");
    sDatos += QStringLiteral(R"({"P1":7}]})");
    t.sim->navConsoleMessage(QStringLiteral("simul.visualizarDatos(") + sDatos + QLatin1Char(')'));
    // The number 7 has no code in P1 and is shown as plain text.
    EXPECT_EQ(sValor, QStringLiteral("7"));
    EXPECT_TRUE(fNavOculto);
    EXPECT_FALSE(t.sim->nav->isHidden());
    t.sim->VisualizarDatos(QStringLiteral("[1]"));
    // The array is refused with one message; the valid data before it gave none.
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
}
