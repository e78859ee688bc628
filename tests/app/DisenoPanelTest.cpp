// The main window's property panel, its dialogs of styles, CSS and
// auto-positioning, the navigation-bar drop-downs and the side views.
#include "AjusteTextos.h"
#include "AbridoresPrueba.h"
#include "DisenoPrueba.h"
#include "RespuestasPrueba.h"

#include "app/FRPrinc.h"
#include "app/FREditorHTML.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "model/TExpComp.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVideo.h"
#include "platform/TPngBitBtn.h"
#include "platform/TAdvNavBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

// Plays the user on the main window. A test builds a page, calls MostrarPag to list its
// components, and selects one in CombListContr by looking up its pointer in ilElem; it then works
// the tab shown in PageProps and reads the outcome from the model, the recorded scripts, the
// messages and fModificado. Components added later need another MostrarPag before they can be
// selected. The flag is cleared just before an action, since building the page may have set it.
// Dialogs are replaced by openers that exchange values through a parameter map and return OK or
// Cancel.
TEST(DisenoPanel, BarraDeNavegacionSinTextosApretados)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    p->show();
    // The texts are measured against real geometry, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    const QStringList fallosVentana = TextosQueNoCaben(p);
    EXPECT_TRUE(fallosVentana.isEmpty()) << fallosVentana.join(QLatin1Char('\n')).toStdString();
    // One section at a time, as the user opens them: the whole bar shows every row.
    for (const char* s : {"SecArchivo", "SecEdicion", "SecInsertar", "SecHerramientas", "SecIdioma", "SecAyuda"}) {
        p->MenuPrinc->Pulsar(p->ItemMenu(QString::fromLatin1(s)));
        QTest::qWait(20);
        const QStringList fallos = TextosQueNoCaben(p->NavMenuPrinc);
        EXPECT_TRUE(fallos.isEmpty()) << s << "\n" << fallos.join(QLatin1Char('\n')).toStdString();
    }
    // Every section open: more rows than the window is high. The rows keep
    // their height and the bar scrolls.
    for (int i = 0; i < p->MenuPrinc->Count(); ++i)
        if (p->MenuPrinc->Item(i)->Tipo == TTipoItemMenu::Seccion) p->MenuPrinc->Expandir(p->MenuPrinc->Item(i), true);
    // Gives the layout time to settle after all the sections have been opened.
    QTest::qWait(50);
    const QStringList fallos = TextosQueNoCaben(p->MenuPrinc);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
    // Proves that the case is the intended one: the rows really need more height than the window
    // has, so the scroll bar is required.
    EXPECT_GT(p->MenuPrinc->height(), p->height());
    EXPECT_TRUE(p->NavMenuPrinc->Desplazamiento()->verticalScrollBar()->isVisible());
    for (int i = 0; i < p->MenuPrinc->Count(); ++i) {
        const QWidget* fila = p->MenuPrinc->Item(i)->Control();
        // Rows that are not on display are skipped, as their height says nothing about the layout.
        if (fila->isVisible()) {
            EXPECT_GE(fila->height(), fila->sizeHint().height()) << fila->objectName().toStdString();
        }
    }
}

namespace {
// Counts the filters that hiding a question leaves on a field: system filters with the fixed
// description, "?" as their name and exactly this condition. A user's filter with the same
// description is not counted, because its fSistema is false.
int Filtros(const TVariableQue* v, const QString& sCond)
{
    int n = 0;
    for (int i = 0; i < v->Filtros.Count(); ++i) {
        const TFiltroQue* f = v->Filtros[i];
        if (f->sDescrip == QLatin1String("Panel oculto") && f->fSistema && f->sCondicion == sCond && f->sNomVar == u'?')
            ++n;
    }
    return n;
}

bool Habilitado(TFormPrinc* p, const char* s) { return p->ItemMenu(QString::fromLatin1(s))->Enabled(); }
}   // namespace

TEST(DisenoPanel, CondicionDeOcultarDeUnaPregunta)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TVariableQue* a = Campo(1, 1, "A");
    TVariableQue* b = Campo(1, 1, "B");
    // The open field that belongs to B. It is on the same question, but hiding the question must
    // give it no filter of its own.
    TVariableQue* abierta = Campo(1, 1, "B_ABI", tvAlf);
    abierta->sVarSemiabierta = QStringLiteral("B");
    // A filter of the user with the same description stays.
    NuevoFiltro(BuscaVariable(QStringLiteral("B")), QStringLiteral("?"), QStringLiteral("A=1"),
                QStringLiteral("Panel oculto"), QStringLiteral("var"), -1);
    TPregunta* q = DamePregunta(1, 1);
    const struct {
        // The steps run one after another on the same question: set a condition, set it again,
        // replace it, and remove it with blanks. The count stays at 1 through the first three, so
        // neither repeating nor replacing may pile up filters.
        const char* sCond;
        int nPorCampo;
    } pasos[] = {{"A=1", 1}, {"A=1", 1}, {"A=2", 1}, {"  ", 0}};
    for (const auto& p : pasos) {
        DameEstudio()->fModificado = false;
        GuardaOcultaPregunta(q, QString::fromLatin1(p.sCond));
        // Conditions are stored trimmed, so the two blanks count as an empty condition.
        const QString sCond = QString::fromLatin1(p.sCond).trimmed();
        // Oculta exists only while there is a condition; removing the condition removes the object
        // too.
        EXPECT_EQ(bool(q->Oculta), p.nPorCampo == 1) << p.sCond;
        if (q->Oculta) {
            EXPECT_EQ(q->Oculta->sCondicion, sCond);
            EXPECT_FALSE(q->Oculta->sCodComp.isEmpty());
        }
        EXPECT_EQ(Filtros(a, sCond), p.nPorCampo) << p.sCond;
        EXPECT_EQ(a->Filtros.Count(), p.nPorCampo);
        // One more than on A: the user's own filter, which outlives each step, the removal
        // included.
        EXPECT_EQ(b->Filtros.Count(), p.nPorCampo + 1);
        EXPECT_EQ(abierta->Filtros.Count(), 0);
        EXPECT_TRUE(DameEstudio()->fModificado);
    }
    EXPECT_FALSE(b->Filtros[0]->fSistema);
    // The button reaches the hide-condition dialog only for a question entry.
    t.p->MostrarPag(1);
    t.ent.men.mensajes.clear();
    // No entry of the list has been chosen yet, so the button must do nothing.
    t.p->BtnOcultarPregClick();
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    t.p->CombListContr->setCurrentIndex(0);
    // The button's Tag shows the state: 2 without a condition, and 1 once the dialog has stored
    // one.
    EXPECT_EQ(t.p->BtnOcultarPreg->Tag(), 2);
    QStringList captions;
    EstablecerAbridor(QStringLiteral("TFormOcultar"), [&](QWidget*, QVariantMap& par) {
        captions << par.value(QStringLiteral("sCaption")).toString() << par.value(QStringLiteral("sPrompt")).toString();
        // The opener answers like the dialog, by writing the condition into the shared map; the
        // caller reads it from there after OK.
        par[QStringLiteral("sCondicion")] = QStringLiteral("A=3");
        return int(QDialog::Accepted);
    });
    t.p->BtnOcultarPregClick();
    ReiniciarAbridores();
    EXPECT_EQ(captions, QStringList({"Ocultar panel", "Condición para ocultar el panel"}));
    EXPECT_EQ(Filtros(a, QStringLiteral("A=3")), 1);
    EXPECT_EQ(t.p->BtnOcultarPreg->Tag(), 1);
}

TEST(DisenoPanel, SeleccionHabilitaYLlenaLasPestanas)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TVariableQue* regla = Campo(1, 1, "R", tvAlf);
    // The value of Metodo decides how a text field is presented: 5 leads to "Regla de posiciones"
    // and 17 to "HTML5", both on tab 7.
    regla->Metodo = 5;
    TVariableQue* h5 = Campo(1, 1, "H", tvAlf);
    h5->Metodo = 17;
    h5->sClase = QStringLiteral("c1");
    TVariableQue* n = Campo(1, 1, "N", tvNumMet);
    n->sClase = QStringLiteral("cn");
    // Two fields with the same nCuadro form a table. Selecting one of them opens the table's tab,
    // which shows "T", the part of the name before the underscore.
    for (const char* s : {"T_1", "T_2"}) Campo(1, 1, s)->nCuadro = 3;
    Campo(1, 1, "SIND_DUMMY");
    NuevoTexto(1, 1, QStringLiteral("uno"));
    TTexto* tx = DameTexto(1, 1, 1);
    tx->nTipo = 6;
    tx->sEnlace = QStringLiteral("http://x");
    tx->nDestino = 1;
    tx->sClase = QStringLiteral("est");
    tx->Oculta = std::make_unique<TExpComp>();
    tx->Oculta->sCondicion = QStringLiteral("N=1");
    // Set so that the question's tab has one box ticked and another, ChkBloque, left empty.
    DamePregunta(1, 1)->fAnterior = true;
    t.p->MostrarPag(1);
    DameEstudio()->fModificado = false;
    // The list's entries and ilElem run in parallel, so the position of a component's pointer is
    // its index in the combo box.
    auto indice = [&](const void* elem) { return t.p->ilElem.IndexOf(elem); };
    const struct {
        const void* elem;
        int nTab;
        const char* sFlash;
        // The menu entries that this selection must turn off; the others in the list checked below
        // must be on.
        std::initializer_list<const char*> apagados;
        bool fMultimedia, fWidgets;
    } casos[] = {
        {DamePregunta(1, 1), 0, nullptr, {}, true, true},
        {regla, 7, "Regla de posiciones", {}, true, true},
        {h5, 7, "HTML5", {}, true, true},
        {n, 2, nullptr, {}, true, true},
        {DameVariable(BuscaVariable(QStringLiteral("T_1"))), 8, nullptr, {"omCortar", "omPegar", "omCampo", "omTexto"},
         false, false},
        {DameVariable(BuscaVariable(QStringLiteral("SIND_DUMMY"))), 6, nullptr, {"omSuprimir", "omTexto", "omCampo"},
         true, true},
        {tx, 1, nullptr, {}, true, true},
    };
    for (const auto& c : casos) {
        // Turned on before each case, so an action found disabled afterwards was disabled by this
        // selection and not by the one before.
        for (QAction* a : t.p->PopupFlash->actions()) a->setEnabled(true);
        const int i = indice(c.elem);
        ASSERT_GE(i, 0);
        // Moving to -1 first makes the next line a real change; setting an index that is already
        // current would emit no signal.
        t.p->CombListContr->setCurrentIndex(-1);
        t.scripts.clear();
        t.p->CombListContr->setCurrentIndex(i);
        EXPECT_EQ(t.p->PageProps->currentIndex(), c.nTab) << i;
        // Every field, the individual selector's included, is selected in the page.
        if (c.nTab == 2 || c.nTab == 6 || c.nTab == 7) {
            // The cast holds because the entries of the table with tabs 2, 6 and 7 were built from
            // TVariableQue pointers.
            const QString sNom = static_cast<const TVariableQue*>(c.elem)->sNomVar;
            EXPECT_TRUE(t.Hay(QStringLiteral("fireEvent(getElement('DIV_VAR_%1'),'dblclick');").arg(sNom))) << i;
        }
        if (c.sFlash) {
            EXPECT_EQ(t.p->lflash->text(), QString::fromLatin1(c.sFlash));
        }
        for (const char* s : {"omTexto", "omCampo", "omCortar", "omSuprimir", "omPegar"}) {
            // The names are compared by content with qstrcmp, since equal literals need not share
            // an address.
            const bool fApagado = std::find_if(c.apagados.begin(), c.apagados.end(),
                                               [&](const char* x) { return qstrcmp(x, s) == 0; }) != c.apagados.end();
            EXPECT_EQ(Habilitado(t.p, s), !fApagado) << s << " " << i;
        }
        EXPECT_EQ(t.p->PopupMultimedia->actions().at(0)->isEnabled(), c.fMultimedia) << i;
        EXPECT_EQ(t.p->PopupFlash->actions().at(0)->isEnabled(), c.fWidgets) << i;
    }
    // Tabs filled from the model.
    t.p->CombListContr->setCurrentIndex(indice(h5));
    EXPECT_EQ(t.p->EditEstiloVar2->text(), QStringLiteral("c1"));
    t.p->CombListContr->setCurrentIndex(indice(n));
    EXPECT_EQ(t.p->EditEstiloVar->text(), QStringLiteral("cn"));
    EXPECT_FALSE(t.p->EditTipoVar->text().isEmpty());
    t.p->CombListContr->setCurrentIndex(indice(DameVariable(BuscaVariable(QStringLiteral("T_1")))));
    EXPECT_EQ(t.p->EdtNomTabla->text(), QStringLiteral("T"));
    // The text was given type 6, a target, a class and a condition above, and each appears in its
    // own control: the link box is visible, the target's index equals nDestino, and the hide
    // button has Tag 1.
    t.p->CombListContr->setCurrentIndex(indice(tx));
    EXPECT_EQ(t.p->EdtLink->text(), QStringLiteral("http://x"));
    EXPECT_FALSE(t.p->EdtLink->isHidden());
    EXPECT_EQ(t.p->CmbDestino->currentIndex(), 1);
    EXPECT_EQ(t.p->EditEstilo->text(), QStringLiteral("est"));
    EXPECT_EQ(t.p->BtnOcultar->Tag(), 1);
    EXPECT_EQ(t.p->EditTexto->toPlainText(), QStringLiteral("uno"));
    t.p->CombListContr->setCurrentIndex(0);
    EXPECT_TRUE(t.p->ChkAnterior->isChecked());
    EXPECT_FALSE(t.p->ChkBloque->isChecked());
    EXPECT_EQ(t.p->Label21->text(), QStringLiteral("Los campos que forman parte de esta pregunta podrán ser contestados "
                                                   "de forma conjunta sin necesidad de validar con INTRO cada uno de "
                                                   "ellos."));
    // Filling never marks the study.
    EXPECT_FALSE(DameEstudio()->fModificado);
    // The ruler's properties button does nothing; the HTML5 one reaches its dialog.
    t.p->CombListContr->setCurrentIndex(indice(regla));
    t.ent.men.mensajes.clear();
    t.p->btnPropsFlashClick();
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    int nAbierto = 0;
    EstablecerAbridor(QStringLiteral("TFormPropsVarHTML5"), [&](QWidget*, QVariantMap& par) {
        EXPECT_EQ(par.value(QStringLiteral("sVar")).toString(), QStringLiteral("H"));
        ++nAbierto;
        return int(QDialog::Rejected);
    });
    // Still on the ruler, so this click must not reach the opener. Only the next one, on the HTML5
    // field, may count, which is why a total of 1 proves both.
    t.p->btnPropsFlashClick();
    t.p->CombListContr->setCurrentIndex(indice(h5));
    t.p->btnPropsFlashClick();
    ReiniciarAbridores();
    EXPECT_EQ(nAbierto, 1);
}

TEST(DisenoPanel, PropiedadesDelCampoDesdeElPanel)
{
    TDiseno t;
    TGuion g;
    NuevaPregunta(1, QStringLiteral("P1"));
    Campo(1, 1, "A");
    // The pair is linked in both directions: S names its open field in sVarAbiertas, and S_A names
    // S in sVarSemiabierta. The button must open the semi-open dialog from either of them.
    Campo(1, 1, "S")->sVarAbiertas = QStringLiteral("S_A");
    Campo(1, 1, "S_A", tvAlf)->sVarSemiabierta = QStringLiteral("S");
    t.p->MostrarPag(1);
    auto elegir = [&](const char* s) {
        t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(DameVariable(BuscaVariable(QString::fromLatin1(s)))));
    };
    // Returns the name only when exactly one row is selected; no selection and several both give
    // an empty string, which the Cancel case expects.
    auto elegidaEnLista = [&] {
        const QList<QListWidgetItem*> sel = t.p->ListVar->selectedItems();
        return sel.size() == 1 ? sel[0]->text() : QString();
    };
    // An ordinary field: its dialog shows it alone; Cancel stores nothing.
    QVariantMap visto;
    g.Abridor("TFormPropsVar", [&](QVariantMap& par) {
        visto = par;
        return int(QDialog::Rejected);
    });
    elegir("A");
    DameEstudio()->fModificado = false;
    t.p->btnPropVarClick();
    // The dialog is told not to move to other fields, and nVar gives it the selected field's
    // number.
    EXPECT_TRUE(visto.value(QStringLiteral("fNoCambiar")).toBool());
    EXPECT_EQ(visto.value(QStringLiteral("nVar")).toInt(), BuscaVariable(QStringLiteral("A")));
    EXPECT_FALSE(DameEstudio()->fModificado);
    // Semi-open field and its open field: OK puts the field in order and in the list.
    for (const char* s : {"S", "S_A"}) {
        int nResultado = QDialog::Rejected;
        // The opener captures nResultado by reference, so the loop below switches its answer from
        // Cancel to OK without registering it again.
        g.Abridor("TFormPropsSemiabierta", [&](QVariantMap&) { return nResultado; });
        for (int r : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            nResultado = r;
            t.p->CrearArbol(true, true);
            // Cleared before the field is chosen, so a selected row can only be the work of the
            // button.
            t.p->ListVar->clearSelection();
            elegir(s);
            DameEstudio()->fModificado = false;
            t.p->btnPropVarClick();
            EXPECT_EQ(DameEstudio()->fModificado, r == QDialog::Accepted) << s;
            EXPECT_EQ(elegidaEnLista(), r == QDialog::Accepted ? QString::fromLatin1(s) : QString()) << s;
        }
    }
    // A field turned semi-open by its dialog is stored as one.
    g.Abridor("TFormPropsVar", [&](QVariantMap& par) {
        // The opener makes the change in the model itself, as the dialog would, and reports it
        // through fCambiaASemi. The caller must then mark the study and select the field, as it
        // does for a semi-open one.
        DameVariable(BuscaVariable(QStringLiteral("A")))->sVarAbiertas = QStringLiteral(" ");
        par.insert(QStringLiteral("fCambiaASemi"), true);
        return int(QDialog::Accepted);
    });
    t.p->ListVar->clearSelection();
    elegir("A");
    DameEstudio()->fModificado = false;
    t.p->btnPropVarClick();
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_EQ(elegidaEnLista(), QStringLiteral("A"));
}

TEST(DisenoPanel, TextoEnlaceYAlturaDelEncabezado)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoTexto(1, 1, QStringLiteral("uno"));
    NuevoTexto(1, 1, QStringLiteral("dos"));
    t.p->MostrarPag(1);
    TTexto* tx = DameTexto(1, 1, 1);
    t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(tx));
    EXPECT_TRUE(t.p->EdtLink->isHidden());   // not a link text
    // Editing the memo stores the text; only that text is redrawn, unless it holds #BOTON.
    const struct {
        const char* sTexto;
        bool fPagina;
    } ediciones[] = {{"hola", false}, {"un #BOTON", true}};
    for (const auto& e : ediciones) {
        DameEstudio()->fModificado = false;
        t.scripts.clear();
        // Changing the memo's text is enough to run the store; no handler is called here.
        t.p->EditTexto->setPlainText(QString::fromLatin1(e.sTexto));
        EXPECT_EQ(tx->RetornaTexto(1), QString::fromLatin1(e.sTexto));
        EXPECT_TRUE(DameEstudio()->fModificado);
        // The two kinds of redraw exclude each other: "hola" sends only actualizarTexto, and the
        // text with #BOTON has the whole page drawn again.
        EXPECT_EQ(t.Hay(QStringLiteral("mostrarNuevaPagina(1, 0, 0);")), e.fPagina) << e.sTexto;
        EXPECT_EQ(t.HayEmpieza(QStringLiteral("actualizarTexto(")), !e.fPagina) << e.sTexto;
    }
    // A text edited in the page shows in the memo without a second store.
    t.scripts.clear();
    t.d->ActTexto(QStringLiteral(R"({"pag":1,"preg":%1,"tex":%2,"trad":"nuevo"})")
                      .arg(DamePregunta(1, 1)->nPregunta)
                      .arg(tx->nTex));
    EXPECT_EQ(t.p->EditTexto->toPlainText(), QStringLiteral("nuevo"));
    // Filling the memo from the page must not pass for an edit by the user, or the text would be
    // sent back to the page it came from.
    EXPECT_FALSE(t.HayEmpieza(QStringLiteral("actualizarTexto(")));
    // Link and target mark the study.
    tx->nTipo = 6;
    // The entry is already selected, so the new type shows only after the selection handler runs
    // again; without it the link box would stay hidden.
    t.p->CombListContrChange();
    DameEstudio()->fModificado = false;
    QTest::keyClicks(t.p->EdtLink, QStringLiteral("u"));
    EXPECT_EQ(tx->sEnlace, QStringLiteral("u"));
    EXPECT_TRUE(DameEstudio()->fModificado);
    DameEstudio()->fModificado = false;
    t.p->CmbDestino->setCurrentIndex(1);
    // A change made with setCurrentIndex does not emit activated, so the handler is called by
    // hand.
    t.p->CmbDestinoChange();
    EXPECT_EQ(tx->nDestino, 1);
    EXPECT_TRUE(DameEstudio()->fModificado);

    // Header height: a non-integer is refused, a number stored and drawn.
    NuevoEncabezadoPie(-1, QStringLiteral("Cab"), 40);
    // Page -1 is the header. With it on display the first entry of the list is the header itself,
    // which has its height on tab 10.
    t.p->MostrarPag(-1);
    t.p->CombListContr->setCurrentIndex(0);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 10);
    EXPECT_EQ(t.p->EdtTamEncabezado->text(), QStringLiteral("40"));
    DameEstudio()->fModificado = false;
    t.ent.men.mensajes.clear();
    // An empty box is not a number: there must be one message, and the stored height stays at 40
    // with the study unmarked.
    t.p->EdtTamEncabezado->setText(QString());
    t.p->EdtTamEncabezadoChange();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("Tamaño incorrecto"));
    EXPECT_EQ(DameEstudio()->idEncabezado->LongY, 40);
    EXPECT_FALSE(DameEstudio()->fModificado);
    t.scripts.clear();
    t.p->EdtTamEncabezado->setText(QStringLiteral("55"));
    t.p->EdtTamEncabezadoChange();
    EXPECT_EQ(DameEstudio()->idEncabezado->LongY, 55);
    EXPECT_TRUE(DameEstudio()->fModificado);
    // Only the header is drawn again after the new height is stored.
    EXPECT_TRUE(t.Hay(QStringLiteral("mostrarEncabezado();")));
}

TEST(DisenoPanel, EditorHTMLDeUnTexto)
{
    TDiseno t;
    TFormEditorHTML ed;
    gApp.FormEditorHTML = &ed;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoTexto(1, 1, QStringLiteral("a"));
    TTexto* tx = DameTexto(1, 1, 1);
    // Mixes both kinds of line break and ends in a tab. The editor must receive "l1<br>l2<br>l3":
    // each break becomes one <br>, "\r\n" included, and the final tab is dropped.
    tx->GuardaTexto(1, QStringLiteral("l1\r\nl2\nl3\t"));
    tx->sClase = QStringLiteral("cls");
    t.p->MostrarPag(1);
    const int nEntrada = t.p->ilElem.IndexOf(tx);
    t.p->CombListContr->setCurrentIndex(nEntrada);
    // The cancelled pass comes first, so the second still starts from the original text and can
    // expect the same input.
    for (const bool fCancelar : {true, false}) {
        QString sRecibido, sClase;
        EstablecerEjecutorModal([&](QDialog&) {
            sRecibido = ed.Texto;
            sClase = ed.Clase;
            // Written in both passes, so that the cancelled one proves that an edited text is
            // discarded.
            ed.Texto = QStringLiteral("<p>nuevo</p>");
            // This flag carries the decision; the executor returns 1 in both passes.
            ed.fcancelar = fCancelar;
            return 1;
        });
        DameEstudio()->fModificado = false;
        t.p->BtnEditorhtmlClick();
        EXPECT_EQ(sRecibido, QStringLiteral("l1<br>l2<br>l3"));
        EXPECT_EQ(sClase, QStringLiteral("cls"));
        EXPECT_EQ(DameEstudio()->fModificado, !fCancelar);
        if (!fCancelar) {
            EXPECT_EQ(tx->RetornaTexto(1), QStringLiteral("<p>nuevo</p>"));
            // Storing the text refreshes the panel, and the same entry must still be selected
            // afterwards.
            EXPECT_EQ(t.p->CombListContr->currentIndex(), nEntrada);
        }
    }
    EstablecerEjecutorModal(nullptr);
    // ed is a local object, so the global pointer is cleared before ed goes out of scope.
    gApp.FormEditorHTML = nullptr;
}

TEST(DisenoPanel, DesplegablesDeLaBarra)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    t.p->show();
    const struct {
        const char* sItem;
        int nPreAct;
        int nPreguntas;   // questions left on page 1
        bool fAviso;
    } casos[] = {{"omCampo", 0, 2, true},   {"omMultimedia", 0, 2, true}, {"omCampo", 2, 2, false},
                 {"omCampo", 0, 1, false}, {"omMacros", 0, 2, false}};
    // The cases share one page and run in order. Inserting a field or a medium needs a target
    // question: with two questions and nPreAct at 0 there is a warning, while choosing question 2,
    // or having only one question left, avoids it. The macros menu gives no warning even with
    // nPreAct at 0.
    for (const auto& c : casos) {
        while (NumPreguntas(1) > c.nPreguntas) BorraPregunta(1, NumPreguntas(1));
        t.d->nPag = 1;
        t.d->nPreAct = c.nPreAct;
        TItemMenu* item = t.p->ItemMenu(QString::fromLatin1(c.sItem));
        // Puts the button in the state a click leaves it in, so the check below can tell that a
        // refused drop-down releases it.
        if (item->BotonDesplegable()) item->BotonDesplegable()->setChecked(true);
        t.ent.men.mensajes.clear();
        t.p->dropItemPrinc(item);
        EXPECT_EQ(t.ent.men.mensajes.size(), c.fAviso ? 1 : 0) << c.sItem;
        if (c.fAviso) {
            EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("Seleccione la pregunta sobre la que insertar"));
            EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Insertar texto"));
            EXPECT_FALSE(item->BotonDesplegable()->isChecked());
        }
        // An open menu would stay over the window during the next case.
        for (QMenu* m : {t.p->PopupCampo, t.p->PopupMultimedia, t.p->PopupMacros}) m->hide();
    }
}

TEST(DisenoPanel, UnClicEnElTextoDeUnDesplegableAbreSuMenu)
{
    TDiseno t;
    t.p->show();
    for (const char* s : {"omTraduccion", "omSeleccionIdioma", "omHerrGrupos", "omMacros"}) {
        TItemMenu* item = t.p->ItemMenu(QString::fromLatin1(s));
        ASSERT_TRUE(item) << s;
        t.ent.men.mensajes.clear();
        // Emits the bar's signal directly, which stands for a click on the item's text and not on
        // its arrow.
        Q_EMIT t.p->MenuPrinc->ItemClick(item);
        EXPECT_TRUE(t.ent.men.mensajes.isEmpty()) << s;
        const std::initializer_list<QMenu*> menus{t.p->PopupTraduccion, t.p->popIdiomas, t.p->PopupGruposHerr,
                                                 t.p->PopupMacros};
        EXPECT_TRUE(std::any_of(menus.begin(), menus.end(), [](QMenu* m) { return m->isVisible(); })) << s;
        // Closed again, or the menu of this item would make the check of the next one pass.
        for (QMenu* m : menus) m->hide();
    }
}

TEST(DisenoPanel, SincronizarVistasLaterales)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    AnyadePagina(QStringLiteral("P2"));
    NuevaPregunta(2, QStringLiteral("P2"));
    Campo(2, 1, "B");
    AnyadePagina(QStringLiteral("P3"));
    t.p->ListVar->clear();
    t.p->ArbolVis->clear();
    // Both views are filled by hand, which fixes the rows: B is row 1. Only B exists in the study,
    // on page 2, so it is the first field from page 1 and from page 2, and from page 3 there is
    // none.
    for (const char* s : {"A", "B", "C"}) t.p->ListVar->addItem(QString::fromLatin1(s));
    for (int n = 1; n <= 3; ++n) {
        auto* it = new QTreeWidgetItem(t.p->ArbolVis, {QStringLiteral("Pantalla %1").arg(n)});
        // The node carries its page number in this role, and the text is only what is shown.
        it->setData(0, TFormPrinc::nRolPagArbol, n);
    }
    // "Campos": the first field from the shown page on; nothing after the last one.
    t.p->ControlPag->setCurrentWidget(t.p->AdvCampos);
    const struct {
        int nPag;
        int nFila;
    } campos[] = {{1, 1}, {2, 1}, {3, -1}};
    for (const auto& c : campos) {
        t.p->ListVar->clearSelection();
        // Both the selection and the current row are cleared, so no row left from the previous
        // case can be taken for the result.
        t.p->ListVar->setCurrentRow(-1);
        t.d->nPag = c.nPag;
        t.p->LabSincronizarClick();
        const QList<QListWidgetItem*> sel = t.p->ListVar->selectedItems();
        EXPECT_EQ(sel.isEmpty() ? -1 : t.p->ListVar->row(sel.first()), c.nFila) << c.nPag;
    }
    // "Flujo": the node of the shown page.
    t.p->ControlPag->setCurrentWidget(t.p->advArbol);
    t.d->nPag = 3;
    t.p->LabSincronizarClick();
    // Stops the test before the pointer is used if no node was chosen.
    ASSERT_NE(t.p->ArbolVis->currentItem(), nullptr);
    EXPECT_EQ(t.p->ArbolVis->currentItem()->text(0), QStringLiteral("Pantalla 3"));
}

TEST(DisenoPanel, PanelDePropiedadesSinTextosRecortados)
{
    TDiseno t;
    t.p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.p));
    // The splitter keeps the property panel at least its minimum height.
    t.p->splitdise->setSizes({10000, 0});
    // setSizes does not emit splitterMoved, so the handler that corrects the sizes is called by
    // hand.
    t.p->splitdiseMoved();
    // The sizes asked for, 10000 and 0, would leave the panel no height at all; it must get at
    // least its minimum back.
    EXPECT_GE(t.p->splitdise->sizes().at(1), t.p->PageProps->minimumSizeHint().height());
    for (int i = 0; i < t.p->PageProps->count(); ++i) {
        t.p->PageProps->setCurrentIndex(i);
        QTest::qWait(10);
        const QStringList fallos = TextosQueNoCaben(t.p->PageProps);
        EXPECT_TRUE(fallos.isEmpty()) << i << "\n" << fallos.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(DisenoPanel, CasillasDeImagenSonidoYVideo)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaImagen(1, 1, QStringLiteral("a.png"));
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    NuevoVideo(1, 1, QStringLiteral("v.mp4"));
    TPregunta* q = DamePregunta(1, 1);
    TImagen* img = q->ListImg[0];
    TSonido* son = q->ListSon[0];
    TVideo* vid = q->ListVideo[0];
    // The video has a jump but no filters, so its two buttons must differ: Tag 1 for the jumps and
    // 2 for the filters.
    vid->Saltos.Add(std::make_unique<TSaltoQue>());
    t.p->MostrarPag(1);
    auto selecciona = [&](const void* e) { t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(e)); };
    // Image boxes: the model and the image in the page.
    selecciona(img);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 3);
    EXPECT_EQ(t.p->CheckImgAjust->isChecked(), img->AutoAjustar);
    EXPECT_EQ(t.p->btnValDefImg->Tag(), 2);
    const struct {
        QCheckBox* c;
        // A pointer to member ties each box to its field of TImagen, so one loop can check all
        // four pairs.
        bool TImagen::*campo;
    } cajas[] = {{t.p->CheckImgAjust, &TImagen::AutoAjustar},
                 {t.p->CheckImgCenter, &TImagen::Central},
                 {t.p->CheckImgProporcional, &TImagen::Proporcional},
                 {t.p->ChkImgZoom, &TImagen::fZoom}};
    for (const auto& c : cajas) {
        t.scripts.clear();
        const bool fAntes = img->*c.campo;
        // click() toggles the box and emits clicked, as the mouse would. The earlier value is read
        // first, so the check holds whatever the field's default is.
        c.c->click();
        EXPECT_EQ(img->*c.campo, !fAntes) << c.c->objectName().toStdString();
        // The script addresses the question and the image by zero-based positions, here the first
        // of each.
        EXPECT_TRUE(t.HayEmpieza(QStringLiteral("objPagina.pregs[0].imgs[0].tamx=")));
    }
    // Sound boxes change the model only.
    selecciona(son);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 5);
    t.scripts.clear();
    t.p->CheckSonPlay->click();
    t.p->CheckAudioAutoavance->click();
    EXPECT_TRUE(son->fAutoPlay);
    EXPECT_TRUE(son->fAutoavance);
    EXPECT_TRUE(t.scripts.isEmpty());
    // A video without controls keeps playing by itself.
    selecciona(vid);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 4);
    EXPECT_EQ(t.p->btnSaltosVid->Tag(), 1);
    EXPECT_EQ(t.p->btnFiltrosVid->Tag(), 2);
    // Index 0 is the choice without controls, and nTipoVisual stores the same number.
    t.p->cbtipo->setCurrentIndex(0);
    t.p->cbtipoChange();
    EXPECT_EQ(vid->nTipoVisual, 0);
    t.p->CheckVidPlay->setChecked(true);
    t.p->CheckVidPlayClick();
    // This click would untick the box. Without controls the viewer could not start the video, so
    // the box and fAutoPlay must both stay on.
    t.p->CheckVidPlay->click();
    EXPECT_TRUE(t.p->CheckVidPlay->isChecked());
    EXPECT_TRUE(vid->fAutoPlay);
    t.ent.men.mensajes.clear();
    // Ticking HTML5 gives one notice; unticking it below must add none, so the count stays at 1.
    t.p->CheckVidHTML5->click();
    EXPECT_TRUE(vid->fHTML5);
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Aviso"));
    t.p->CheckVidHTML5->click();
    EXPECT_FALSE(vid->fHTML5);
    EXPECT_EQ(t.ent.men.mensajes.size(), 1);
}


TEST(DisenoPanel, MediosPorSusDialogosYCadaCambioMarcaElEstudio)
{
    TDiseno t;
    TGuion a;
    TRespuestas r;
    // Two folders: the study's own, and one outside it from which the files are picked, so each
    // file has to be brought into the study.
    QTemporaryDir carpeta, fuera;
    PonCarpetaEstudio(carpeta.path() + u'/');
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaImagen(1, 1, QStringLiteral("a.png"));
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    NuevoVideo(1, 1, QStringLiteral("v.mp4"));
    TPregunta* q = DamePregunta(1, 1);
    // The question takes 100 % of the width and 50 % of the height. With a study 700 wide and a
    // design height of 400 that is 700 by 200 pixels, the base for the image sizes below.
    q->LongX = 100;
    q->LongY = 50;
    DameEstudio()->longX = 700;
    t.p->nAltoDiseno = 400;
    TImagen* img = q->ListImg[0];
    TSonido* son = q->ListSon[0];
    TVideo* vid = q->ListVideo[0];
    t.p->MostrarPag(1);
    const int nPreg = q->nPregunta;
    auto selecciona = [&](const void* e) { t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(e)); };
    // Clears the flag, runs the action and expects the flag to be set, so each change is tested
    // apart from the ones before it; sQue names the action in a failure.
    auto marca = [&](const char* sQue, const std::function<void()>& f) {
        DameEstudio()->fModificado = false;
        f();
        EXPECT_TRUE(DameEstudio()->fModificado) << sQue;
    };
    // Image file: a JPEG arrives as a PNG and the picture is swapped in the page.
    QImage im(70, 50, QImage::Format_RGB32);
    im.fill(Qt::blue);
    const QString sJpeg = fuera.path() + QStringLiteral("/foto.jpg");
    ASSERT_TRUE(im.save(sJpeg, "JPEG"));
    a.Fichero(sJpeg);
    selecciona(img);
    t.scripts.clear();
    marca("imagen", [&] { t.p->BtnImagen2Click(); });
    // Fetched again from the question, so the checks do not depend on the image object surviving
    // the change of file.
    img = q->ListImg[0];
    EXPECT_EQ(img->sFichero, QStringLiteral("foto.png"));
    EXPECT_EQ(t.p->EdtFichImg->text(), QStringLiteral("foto.png"));
    EXPECT_TRUE(t.Hay(QStringLiteral("actimg=getElement('IMG_PREG_%1_1');").arg(nPreg)));
    EXPECT_TRUE(t.HayEmpieza(QStringLiteral("actimg.src='http://127.0.0.1:")));
    // Changing the file swaps the picture in place; the page is not drawn again.
    EXPECT_FALSE(t.HayEmpieza(QStringLiteral("mostrarNuevaPagina(")));
    // Natural size, with the unit in the script.
    t.scripts.clear();
    marca("tamaño", [&] { t.p->btnRestauraImgClick(); });
    // The picture is 70 by 50 pixels and the model stores percentages of the question: 70 of 700
    // is 10, and 50 of 200 is 25. The script for the page uses the pixels themselves.
    EXPECT_EQ(img->LongX, 10);
    EXPECT_EQ(img->LongY, 25);
    EXPECT_TRUE(t.Hay(QStringLiteral("var imag=getElement('DIV_IMG_PREG_%1_1'); imag.style.width=70px; imag.style.height=50px;")
                          .arg(nPreg)));
    // A question without a height keeps the sizes.
    q->LongY = 0;
    // 33 is a mark that the calculation would not give. With a height of 0 there is no base for a
    // percentage, so the handler must leave the sizes alone.
    img->LongX = 33;
    t.p->btnRestauraImgClick();
    EXPECT_EQ(img->LongX, 33);
    q->LongY = 50;
    // The name dialog and the class picker.
    int nTipoNombre = 0;
    a.Abridor("TFormPropsMultim", [&](QVariantMap& p) {
        nTipoNombre = p.value(QStringLiteral("nTipo")).toInt();
        return int(QDialog::Accepted);
    });
    t.p->BtnNomImgClick();
    EXPECT_EQ(nTipoNombre, 5);
    // The picker returns the chosen classes in sEstilSel as one string separated by a blank, and
    // it is stored unchanged.
    a.Abridor("TFormSelEstilos", [](QVariantMap& p) {
        p[QStringLiteral("sEstilSel")] = QStringLiteral("uno dos");
        return int(QDialog::Accepted);
    });
    selecciona(q->ListImg[0]);
    marca("clase", [&] { t.p->btnEstilosImgClick(); });
    EXPECT_EQ(q->ListImg[0]->sClase, QStringLiteral("uno dos"));
    // Check boxes of the media tabs mark the study.
    selecciona(q->ListImg[0]);
    marca("zoom", [&] { t.p->ChkImgZoom->click(); });
    selecciona(son);
    marca("autoplay", [&] { t.p->CheckSonPlay->click(); });
    // Play and stop.
    t.scripts.clear();
    t.p->btnsonPlayClick();
    t.p->BtnSonStopClick();
    EXPECT_TRUE(t.Hay(QStringLiteral("playpelda('AUDIO_PREG_%1_1');").arg(nPreg)));
    EXPECT_TRUE(t.Hay(QStringLiteral("stoppelda('AUDIO_PREG_%1_1');").arg(nPreg)));
    // Sound filters: the editor is opened on the sound; the button follows.
    a.Abridor("TformFilVar", [&](QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("sTipo")).toString(), QStringLiteral("son"));
        // The opener adds the filter to the sound itself, as the editor would. The button's Tag
        // must turn to 1 from the sound's list after the dialog closes.
        son->Filtros.Add(std::make_unique<TFiltroQue>());
        return int(QDialog::Accepted);
    });
    t.p->btnFiltrosSonClick();
    EXPECT_EQ(t.p->btnFiltrosSon->Tag(), 1);
    // "Sin controles" checks Autoplay, which then stays checked.
    selecciona(vid);
    // Starts with autoplay off and the controls shown, so it is the change to index 0 that has to
    // turn autoplay on and mark the study.
    vid->fAutoPlay = false;
    t.p->cbtipo->setCurrentIndex(1);
    t.p->cbtipoChange();
    marca("sin controles", [&] {
        t.p->cbtipo->setCurrentIndex(0);
        t.p->cbtipoChange();
    });
    EXPECT_TRUE(vid->fAutoPlay);
    EXPECT_TRUE(t.p->CheckVidPlay->isChecked());
    t.p->CheckVidPlay->click();
    EXPECT_TRUE(t.p->CheckVidPlay->isChecked());
    EXPECT_TRUE(vid->fAutoPlay);
    // The question's check boxes and background.
    selecciona(q);
    marca("bloque", [&] { t.p->ChkBloque->click(); });
    a.Abridor("TFormPropsFondo", [](QVariantMap&) { return int(QDialog::Accepted); });
    // The background button works on the current question of the page, so that number is set
    // first.
    t.d->nPreAct = 1;
    marca("fondo", [&] { t.p->btnFondoPregClick(); });
    // The text's hide condition.
    NuevoTexto(1, 1, QStringLiteral("t"));
    // Lists the new text, which would otherwise have no entry in ilElem to select.
    t.p->MostrarPag(1);
    selecciona(DameTexto(1, 1, 1));
    a.Abridor("TFormOcultar", [](QVariantMap& p) {
        p[QStringLiteral("sCondicion")] = QStringLiteral("1=1");
        return int(QDialog::Accepted);
    });
    marca("ocultar texto", [&] { t.p->BtnOcultarClick(); });
    EXPECT_EQ(t.p->BtnOcultar->Tag(), 1);
    // A quote in an image's file name stays inside the address of the swapped picture.
    const QString sComilla = fuera.path() + QStringLiteral("/d'or.png");
    ASSERT_TRUE(im.save(sComilla, "PNG"));
    a.Fichero(sComilla);
    selecciona(q->ListImg[0]);
    t.scripts.clear();
    t.p->BtnImagen2Click();
    // The stored name keeps the quote. Only the address is encoded, as %27, because a bare quote
    // would end the script's string at "d".
    EXPECT_EQ(q->ListImg[0]->sFichero, QStringLiteral("d'or.png"));
    const QStringList src = t.Textos().filter(QStringLiteral("actimg.src="));
    // Exactly one script may set the picture, which also makes the index 0 safe to use below.
    ASSERT_EQ(src.size(), 1);
    EXPECT_TRUE(src[0].startsWith(QStringLiteral("actimg.src='http://127.0.0.1:"))) << src[0].toStdString();
    EXPECT_TRUE(src[0].endsWith(QStringLiteral("/d%27or.png';"))) << src[0].toStdString();
}

TEST(DisenoPanel, CajaDeClaseDelCampo)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TVariableQue* v = Campo(1, 1, "A");
    t.p->show();
    // Focus and key events need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.p));
    t.p->MostrarPag(1);
    t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(v));
    EXPECT_EQ(t.p->PageProps->currentIndex(), 2);
    // Enter stores once; leaving the box afterwards stores nothing more.
    t.p->EditEstiloVar->setFocus();
    QTest::keyClicks(t.p->EditEstiloVar, QStringLiteral("roja"));
    DameEstudio()->fModificado = false;
    QTest::keyClick(t.p->EditEstiloVar, Qt::Key_Return);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("A")))->sClase, QStringLiteral("roja"));
    EXPECT_TRUE(DameEstudio()->fModificado);
    DameEstudio()->fModificado = false;
    // The box still holds the stored value, so leaving it must not store again or mark the study.
    t.p->EditEstiloVarExit();
    EXPECT_FALSE(DameEstudio()->fModificado);
    // Ctrl+C and Delete act on the box's text, not on the component.
    v = DameVariable(BuscaVariable(QStringLiteral("A")));
    // Selects the field as it now stands in the model, fetched again after the store.
    t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(v));
    // Makes the field the selected component too, so Ctrl+C and Delete would have something else
    // to act on if the box did not take them.
    t.d->SelVC = v;
    // A known text in the clipboard, so that a copy which does nothing is noticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    t.p->EditEstiloVar->setFocus();
    t.p->EditEstiloVar->selectAll();
    QTest::keyClick(t.p->EditEstiloVar, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("roja"));
    QTest::keyClick(t.p->EditEstiloVar, Qt::Key_Delete);
    EXPECT_TRUE(t.p->EditEstiloVar->text().isEmpty());
    // The field itself must still exist: the key deleted only the text in the box.
    EXPECT_TRUE(DameVariable(BuscaVariable(QStringLiteral("A"))));
    // Leaving the changed box stores it.
    t.p->CombListContr->setFocus();
    QApplication::processEvents();
    // Called directly as well, so the result does not depend on the focus event alone.
    t.p->EditEstiloVarExit();
    EXPECT_TRUE(DameVariable(BuscaVariable(QStringLiteral("A")))->sClase.isEmpty());
}

TEST(DisenoPanel, ColorYBorradoDelEncabezadoYDelPie)
{
    TDiseno t;
    TGuion a;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoEncabezadoPie(-1, QStringLiteral("Encabezado"), 25);
    NuevoEncabezadoPie(-2, QStringLiteral("Pie"), 30);
    // The page to come back to: when the footer is deleted, editing ends and nPag must be 1 again.
    t.d->nPag = 1;
    t.p->BtnPieItemClick();
    // The delete and colour buttons serve both header and footer; this flag makes them act on the
    // footer.
    ASSERT_TRUE(t.p->fEditaPie);
    a.Abridor("TColorDialog", [](QVariantMap& p) {
        p[QStringLiteral("nColor")] = 0x0000FF;
        return int(QDialog::Accepted);
    });
    DameEstudio()->fModificado = false;
    t.p->shColorEncPie->click();
    EXPECT_EQ(DameEstudio()->idPie->color, TColor(0x0000FF));
    EXPECT_TRUE(DameEstudio()->fModificado);
    // No keeps the footer.
    r.cola = {nResNo};
    // The answer is taken from the queue filled just before; with No the footer stays and the
    // question is the only message.
    t.p->btnElimEncPieClick();
    EXPECT_TRUE(DameEstudio()->idPie);
    ASSERT_EQ(r.men.size(), 1);
    EXPECT_EQ(r.men[0].sTexto, QStringLiteral("¿Esta seguro que quiere eliminar el pie?"));
    EXPECT_EQ(r.men[0].sCaption, QStringLiteral("Eliminar"));
    // Yes deletes it, marks the study and ends the editing.
    DameEstudio()->fModificado = false;
    r.cola = {nResSi};
    t.p->btnElimEncPieClick();
    EXPECT_FALSE(DameEstudio()->idPie);
    // Deleting the footer must leave the header in place; it is needed for the last part of the
    // test.
    EXPECT_TRUE(DameEstudio()->idEncabezado);
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_FALSE(t.p->fEditaPie);
    EXPECT_EQ(t.d->nPag, 1);
    // The header likewise.
    t.p->BtnEncabezadoItemClick();
    r.cola = {nResSi};
    t.p->btnElimEncPieClick();
    EXPECT_FALSE(DameEstudio()->idEncabezado);
    // The messages pile up in r.men through the test, so the latest one is read and not the first.
    EXPECT_EQ(r.men.last().sTexto, QStringLiteral("¿Esta seguro que quiere eliminar el encabezado?"));
}
