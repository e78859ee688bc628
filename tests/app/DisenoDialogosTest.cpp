// The designer's dialogs: the style font editor, the CSS text window, the
// style and CSS edits the page asks for, auto-positioning and the HTML
// editor's initialisation.
#include "AjusteTextos.h"
#include "DisenoPrueba.h"
#include "SalidaDialogo.h"

#include "app/FRAutoPosicionar.h"
#include "dialogs/properties/FRCSS.h"
#include "app/FREditorHTML.h"
#include "dialogs/properties/FRFuenteEstilo.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Config.h"
#include "editing/Componentes.h"
#include "model/TTexto.h"
#include "editing/Preguntas.h"
#include "model/TEstilo.h"
#include "model/TPagina.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {
// Drives the designer's dialogs without a user. A test builds an environment with TEntornoApp or
// TDiseno, fills the study behind DameEstudio(), then sets a dialog's controls and calls its
// handlers, or installs a modal executor that plays the user's part when the program opens the
// dialog. Results are read from the styles, the study's fModificado flag, the recorded messages
// and the scripts sent to the page. The executor is global and mostly captures locals, so the
// tests that install one put nullptr back. An answer to a question has to be queued before the
// click that asks it.
TEstilo* NuevoEstiloPrueba(const char* sNombre)
{
    auto e = std::make_unique<TEstilo>();
    e->Nombre = QString::fromLatin1(sNombre);
    e->Name = QStringLiteral("Georgia, Serif");
    e->Size = 12;
    e->PosX = 5;
    e->PosY = 6;
    // The dialog's border widths run from 1.
    e->nGrosorTop = e->nGrosorBottom = e->nGrosorRight = e->nGrosorLeft = 1;
    // The address is read before std::move leaves e empty. Callers get a plain pointer and must
    // not delete it, because the study's list has taken the ownership.
    TEstilo* p = e.get();
    DameEstudio()->ListEstilos.Add(std::move(e));
    return p;
}

// Shows the dialog and measures its texts once per tab; with a null tabs the loop still runs once,
// so a dialog without tabs is measured as a whole. Failures are expectations, not assertions, so
// one bad tab does not hide the others.
void FitCheckPorPestanas(QDialog& dlg, QTabWidget* tabs)
{
    dlg.show();
    for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
        if (tabs) tabs->setCurrentIndex(i);
        // Runs the event loop briefly so that the tab just selected is laid out before its texts
        // are measured.
        QTest::qWait(10);
        const QStringList fallos = TextosQueNoCaben(&dlg);
        EXPECT_TRUE(fallos.isEmpty()) << dlg.objectName().toStdString() << " " << i << "\n"
                                      << fallos.join(QLatin1Char('\n')).toStdString();
    }
    dlg.hide();
}
}   // namespace

TEST(DisenoDialogos, FuenteEstiloCargaYControles)
{
    TEntornoApp ent;
    NuevoEstudio(QStringLiteral("Prueba"));
    TEstilo s;
    s.Nombre = QStringLiteral("Titulo");
    s.Name = QStringLiteral("Fuente Rara");   // not in the list: the Arial family
    s.Size = 14;
    s.bBorde = true;
    s.nFondoTop = 4;
    s.nGrosorTop = 3;
    s.nFondoLeft = 7;
    // Opacity is kept in thousandths: 500 is shown as "0.5" below and comes back as 500 from
    // GuardaEnEstilo.
    s.Opacidad = 500;
    s.sInterlineado = QStringLiteral("2");
    TFormFuenteEstilo dlg;
    // The style has to be assigned before CargarControles, which fills the controls from it. The
    // dialog only points to s, and s outlives it because it is declared first.
    dlg.Estilo = &s;
    dlg.CargarControles();
    EXPECT_EQ(dlg.eFuente->currentIndex(), 0);
    EXPECT_EQ(dlg.EditNombre->text(), QStringLiteral("Titulo"));
    EXPECT_EQ(dlg.ListBoxTamano->currentItem()->text(), QStringLiteral("14"));
    EXPECT_EQ(dlg.LblOpac->text(), QStringLiteral("0.5"));
    EXPECT_EQ(dlg.einterlineado->text(), QStringLiteral("normal"));
    // Same borders: the top row only, the others disabled and without swatch.
    EXPECT_EQ(dlg.ComboBorde[0]->currentIndex(), 4);
    // With bBorde set only the top row takes its values from the style: nFondoLeft was given 7,
    // and this row still shows 0.
    EXPECT_EQ(dlg.ComboBorde[3]->currentIndex(), 0);
    EXPECT_FALSE(dlg.ComboBorde[3]->isEnabled());
    EXPECT_TRUE(dlg.ShapeBorde[3]->isHidden());

    // Size box: digits only; the list follows the box.
    dlg.EditTamano->clear();
    // Typed key by key so that the box's input filter sees each character: the "a" is dropped and
    // "15" remains. setText would not imitate typing.
    QTest::keyClicks(dlg.EditTamano, QStringLiteral("1a5"));
    EXPECT_EQ(dlg.EditTamano->text(), QStringLiteral("15"));
    // The list has no row for 15, so the box leaves it without a current item; 14 has one and is
    // selected again below.
    EXPECT_EQ(dlg.ListBoxTamano->currentItem(), nullptr);
    dlg.EditTamano->setText(QStringLiteral("14"));
    ASSERT_NE(dlg.ListBoxTamano->currentItem(), nullptr);
    EXPECT_EQ(dlg.ListBoxTamano->currentItem()->text(), QStringLiteral("14"));

    // Unticking the same-borders box copies the top row to the other sides.
    dlg.ComboBorde[0]->setCurrentIndex(4);
    dlg.SpinBorde[0]->setValue(3);
    TFormFuenteEstilo::PonColorMuestra(dlg.ShapeBorde[0], 0x0000FF);
    dlg.Chkbordes->setChecked(false);
    // setChecked emits toggled but not clicked, so the click handler is called by hand.
    dlg.ChkbordesClick();
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(dlg.ComboBorde[i]->currentIndex(), 4);
        EXPECT_EQ(dlg.SpinBorde[i]->value(), 3);
        EXPECT_EQ(TFormFuenteEstilo::ColorMuestra(dlg.ShapeBorde[i]), 0x0000FF);
        EXPECT_TRUE(dlg.ComboBorde[i]->isEnabled());
    }
    // With the box ticked again the style gets the top values on all four sides.
    dlg.ComboBorde[2]->setCurrentIndex(1);
    // Row 2 was just set to 1 and must lose. ChkbordesClick is not called this time, so it is
    // GuardaEnEstilo that reads the tick and writes row 0's values, 4, 3 and 0x0000FF, to the four
    // sides.
    dlg.Chkbordes->setChecked(true);
    TEstilo r;
    dlg.GuardaEnEstilo(r);
    EXPECT_TRUE(r.bBorde);
    EXPECT_EQ(r.nFondoRight, 4);
    EXPECT_EQ(r.nGrosorLeft, 3);
    EXPECT_EQ(r.ColorBottom, 0x0000FF);
    EXPECT_EQ(r.Size, 14);
    EXPECT_EQ(r.Opacidad, 500);
    EXPECT_EQ(r.sInterlineado, QStringLiteral("normal"));   // the caller's, not written
    FitCheckPorPestanas(dlg, dlg.Paginas);
}

// Each refused row breaks a single field and expects that field's message. The last row shows what
// is allowed: a negative position, and an empty length.
TEST(DisenoDialogos, FuenteEstiloValidacion)
{
    TEntornoApp ent;
    NuevoEstudio(QStringLiteral("Prueba"));
    const struct {
        const char* sNombre;
        const char* sTam;
        const char* sX;
        const char* sY;
        const char* sLongX;
        const char* sMensaje;   // empty: accepted
    } casos[] = {
        {"", "12", "1", "1", "", "Inserte el nombre del estilo"},
        {"a b", "12", "1", "1", "", "El nombre del estilo no puede contener un espacio en blanco"},
        {"a.b", "12", "1", "1", "", "El nombre del estilo no puede contener un espacio en blanco"},
        {"ab", "", "1", "1", "", "Inserte el tamaño de la fuente a utilizar"},
        {"ab", "0", "1", "1", "", "Inserte el tamaño de la fuente a utilizar"},
        {"ab", "12", "", "1", "", "Posición X - El valor introducido no es entero"},
        {"ab", "12", "1", "y", "", "Posición Y - El valor introducido no es entero"},
        {"ab", "12", "1", "1", "z", "Longitud X - El valor introducido no es entero"},
        {"ab", "12", "-3", "1", "", ""},
    };
    for (const auto& c : casos) {
        ent.men.mensajes.clear();
        // A new dialog for each row, so neither the result nor the texts of one case reach the
        // next. No style is assigned, so the controls load without one and the row then overwrites
        // them.
        TFormFuenteEstilo dlg;
        dlg.CargarControles();
        dlg.EditNombre->setText(QString::fromUtf8(c.sNombre));
        dlg.EditTamano->setText(QString::fromLatin1(c.sTam));
        dlg.EdtPosXtext->setText(QString::fromLatin1(c.sX));
        dlg.EdtPosYtext->setText(QString::fromLatin1(c.sY));
        dlg.EdtLongXtext->setText(QString::fromLatin1(c.sLongX));
        dlg.btnAceptarClick();
        // An empty message in the table means that the dialog must accept.
        const bool fAceptado = !*c.sMensaje;
        // A new QDialog has the result Rejected, so a refusal shows as a result that
        // btnAceptarClick has left untouched.
        EXPECT_EQ(dlg.result() == QDialog::Accepted, fAceptado) << c.sNombre;
        if (fAceptado) {
            EXPECT_TRUE(ent.men.mensajes.isEmpty());
            // The member nombre holds the chosen font family, not the style's name "ab"; the font
            // box was not touched, so it is the first of the list.
            EXPECT_EQ(dlg.nombre, FuentesWeb().first());
        } else {
            // Stops here unless there is exactly one message, which also keeps the index 0 below
            // valid.
            ASSERT_EQ(ent.men.mensajes.size(), 1) << c.sNombre;
            EXPECT_EQ(ent.men.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje));
            EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Estilo"));
        }
    }
}

// Three cases: accepted with a new name, accepted without changes, and cancelled after typing a
// name. Only the first may rename the style and mark the study.
TEST(DisenoDialogos, MuestraCSSDeUnEstiloMarcaElEstudioSoloSiCambia)
{
    const struct {
        bool fAceptar;
        const char* sNombreNuevo;   // null: nothing changed in the dialog
        bool fModificado;
    } casos[] = {{true, "Nuevo", true}, {true, nullptr, false}, {false, "Nuevo", false}};
    for (const auto& c : casos) {
        TDiseno t;
        TEstilo* s = NuevoEstiloPrueba("Tit");
        // Cleared after the style is added, so that the flag tells only what MuestraCSS did.
        DameEstudio()->fModificado = false;
        QString sCaption;
        // MuestraCSS calls this instead of waiting for a user; the returned value stands for the
        // dialog's result.
        EstablecerEjecutorModal([&](QDialog& d) {
            auto& f = dynamic_cast<TFormFuenteEstilo&>(d);
            sCaption = f.windowTitle();
            // Loading puts the style's name in EditNombre, so it has to come before the new name
            // is typed.
            f.CargarControles();
            if (c.sNombreNuevo) f.EditNombre->setText(QString::fromLatin1(c.sNombreNuevo));
            if (c.fAceptar) f.btnAceptarClick();
            return f.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        t.d->MuestraCSS(QStringLiteral("Tit"));
        EXPECT_EQ(sCaption, QStringLiteral("Modificar estilo"));
        EXPECT_EQ(s->Nombre, QString::fromLatin1(c.fAceptar && c.sNombreNuevo ? c.sNombreNuevo : "Tit"));
        EXPECT_EQ(s->Name, QStringLiteral("Georgia, Serif"));
        EXPECT_EQ(DameEstudio()->fModificado, c.fModificado);
        // The lambda captures locals of this iteration by reference, so it must not stay installed
        // beyond it.
        EstablecerEjecutorModal(nullptr);
    }
}

TEST(DisenoDialogos, MuestraCSSDeUnaClase)
{
    const struct {
        const char* sTexto;   // null: cancelled
        const char* sCss;
        bool fModificado;
    } casos[] = {
        {"color:blue;", "p{x:y;}.a {color:blue;}.b{margin:0;}", true},
        {nullptr, "p{x:y;}.a{color:red;font-size:2px;}.b{margin:0;}", false},
    };
    for (const auto& c : casos) {
        TDiseno t;
        DameEstudio()->CSS = QStringLiteral("p{x:y;}.a{color:red;font-size:2px;}.b{margin:0;}");
        DameEstudio()->fModificado = false;
        QString sCaption, sCuerpo;
        bool fPanel = false, fEditable = false;
        EstablecerEjecutorModal([&](QDialog& d) {
            auto& f = dynamic_cast<TFormCSS&>(d);
            sCaption = f.windowTitle();
            sCuerpo = f.Texto();
            fPanel = !f.panelbot->isHidden();
            fEditable = !f.RichCSS->isReadOnly();
            // Caption, body and panel state have been recorded by now, so the cancelled case
            // checks them too.
            if (!c.sTexto) return int(QDialog::Rejected);
            f.RichCSS->setPlainText(QString::fromLatin1(c.sTexto));
            f.btnAceptarClick();
            return f.result();
        });
        t.d->MuestraCSS(QStringLiteral("a"));
        EXPECT_EQ(sCaption, QStringLiteral("CSS - .a"));
        // The body is offered with one declaration per line, each ended by a line break, although
        // the study holds it on a single line.
        EXPECT_EQ(sCuerpo, QStringLiteral("color:red;\nfont-size:2px;\n"));
        EXPECT_TRUE(fPanel);
        EXPECT_TRUE(fEditable);
        EXPECT_EQ(DameEstudio()->CSS, QString::fromLatin1(c.sCss));
        EXPECT_EQ(DameEstudio()->fModificado, c.fModificado);
        // Accepting prepares the page again.
        EXPECT_EQ(t.HayEmpieza(QStringLiteral("cargaCSS(\"csspelda\"")), c.sTexto != nullptr);
        EstablecerEjecutorModal(nullptr);
    }
    // A class whose body is empty opens nothing.
    TDiseno t;
    DameEstudio()->CSS = QStringLiteral(".v{}");
    bool fAbierto = false;
    // The comma expression records the call and returns 0, the value of Rejected.
    EstablecerEjecutorModal([&](QDialog&) { return fAbierto = true, 0; });
    t.d->MuestraCSS(QStringLiteral("v"));
    EXPECT_FALSE(fAbierto);
    EstablecerEjecutorModal(nullptr);
    TFormCSS visor;
    visor.RichCSS->setPlainText(QStringLiteral(".a{color:red;}"));
    FitCheckPorPestanas(visor, nullptr);
    // The same window is measured a second time, now that PrepararEditor has set it up with a
    // caption and a body.
    visor.PrepararEditor(QStringLiteral("CSS - .a"), QStringLiteral("x"));
    FitCheckPorPestanas(visor, nullptr);
}

TEST(DisenoDialogos, AutoPosicionarRangoPreguntaYDocumento)
{
    TDiseno t;
    // The environment starts with one page, so adding 2 to 12 makes twelve.
    for (int i = 2; i <= 12; ++i) AnyadePagina(QStringLiteral("P%1").arg(i));
    const struct {
        int nDesde, nHasta;
        int nPaginas;
        // The wording follows the number of pages: a range of one page asks about "la página", a
        // longer one about "el cuestionario". A range of -1 to -1 takes all twelve pages, and 4 to
        // 40 is cut at the last page, which leaves 12 - 4 + 1 = 9.
        const char* sAlcance;
    } casos[] = {{3, 3, 1, "de la página."}, {-1, -1, 12, "del cuestionario."}, {4, 40, 9, "del cuestionario."}};
    for (const auto& c : casos) {
        TFormAutoPosicionar dlg(t.p);
        dlg.nDesdePag = c.nDesde;
        dlg.nHastaPag = c.nHasta;
        // The dialog is not shown here, so its show handler is called by hand.
        dlg.FormShow();
        const boost::json::object doc = dlg.Documento();
        EXPECT_EQ(doc.at("paginas").as_array().size(), size_t(c.nPaginas));
        EXPECT_EQ(doc.at("flujos").as_array().size(), size_t(c.nPaginas));
        t.ent.men.mensajes.clear();
        // The No is queued first, because btnAceptarClick asks its question before it returns.
        t.ent.men.Responder(nResNo);
        dlg.btnAceptarClick();
        ASSERT_EQ(t.ent.men.mensajes.size(), 1);
        const QString sPregunta = t.ent.men.mensajes[0].sTexto;
        EXPECT_TRUE(sPregunta.startsWith(QStringLiteral("Este proceso modificará las posiciones de todos los "
                                                         "componentes ") +
                                         QString::fromUtf8(c.sAlcance)))
            << sPregunta.toStdString();
        EXPECT_TRUE(sPregunta.endsWith(QStringLiteral("\rNo se pueden volver atras los cambios\r¿Desea continuar?")));
        EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Auto-posicionar / Auto-ajustar componentes"));
        EXPECT_TRUE(dlg.pbarra->isHidden());   // declined: nothing runs
    }
    TFormAutoPosicionar dlg(t.p);
    dlg.FormShow();
    dlg.chkAlto->setChecked(false);
    dlg.eposx->setText(QStringLiteral("-1"));
    dlg.eposy->setText(QStringLiteral("-1"));
    const boost::json::object o = dlg.Documento().at("opciones").as_object();
    // Unticking chkAlto turns "alto" into 0, while the untouched width and separation keep 90 and
    // 1. A Boost.JSON object keeps its insertion order, so the comparison also fixes the order of
    // the keys.
    EXPECT_EQ(boost::json::serialize(o), R"({"alto":0,"ancho":90,"sep":1,"x":-1,"y":-1})");
    FitCheckPorPestanas(dlg, nullptr);
}

TEST(DisenoDialogos, AutoPosicionarEnviaYFinrecalcCierra)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TFormAutoPosicionar dlg(t.p);
    // Links the window to this dialog, the link that AutoajustarPantalla finds already made when
    // its dialog runs.
    t.p->FormAutoPosicionar = &dlg;
    dlg.nDesdePag = dlg.nHastaPag = 1;
    // open() returns at once, unlike exec(), so the test can go on working the dialog while it is
    // on screen.
    dlg.open();
    // An option that is not a whole number: a warning, nothing sent.
    dlg.eancho->setText(QStringLiteral("9x"));
    t.ent.men.Responder(nResSi);
    dlg.btnAceptarClick();
    EXPECT_FALSE(t.HayEmpieza(QStringLiteral("setItem(\"objpelda\"")));
    // Two messages: the confirmation comes first, and the options are checked only after the Yes.
    ASSERT_EQ(t.ent.men.mensajes.size(), 2);
    EXPECT_EQ(t.ent.men.mensajes[1].sTexto, QStringLiteral("Longitud X - El valor introducido no es entero"));
    dlg.eancho->setText(QStringLiteral("90"));
    t.ent.men.Responder(nResSi);
    dlg.btnAceptarClick();
    EXPECT_TRUE(t.d->fRecalc);
    EXPECT_FALSE(dlg.pbarra->isHidden());
    EXPECT_EQ(dlg.pbarra->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(t.p->vismobile->isChecked());
    const QStringList l = t.Textos(QStringLiteral("disetarvik"));
    // Guards the index l.size() - 2 used next.
    ASSERT_GE(l.size(), 2);
    // Order matters: the document is stored under "objpelda" first, and recalcPelda() follows as
    // the last script.
    EXPECT_TRUE(l[l.size() - 2].startsWith(QStringLiteral("setItem(\"objpelda\",{\"paginas\":[{")));
    EXPECT_EQ(l.last(), QStringLiteral("recalcPelda();"));
    // The page's answer closes the dialog with OK.
    t.d->navConsoleMessage(QStringLiteral("dise.finrecalc([])"));
    // The page answers through its console, with a message that names the call and carries an
    // array. An empty array is a valid answer: it ends the wait although there is nothing to move.
    EXPECT_FALSE(t.d->fRecalc);
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_FALSE(dlg.isVisible());
}

TEST(DisenoDialogos, AutoajustarPantalla)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    AnyadePagina(QStringLiteral("P2"));
    // The page on display sets the range, so both limits read inside the executor must be 2.
    t.d->nPag = 2;
    t.p->EstiloVisualizacion(2);   // RWD
    DameEstudio()->fModificado = false;
    DameEstudio()->LongY = 777;
    int nDesde = 0, nHasta = 0;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto& a = dynamic_cast<TFormAutoPosicionar&>(d);
        nDesde = a.nDesdePag;
        nHasta = a.nHastaPag;
        // The window must already point to the dialog while it runs, and must have let it go once
        // the click returns.
        EXPECT_EQ(t.p->FormAutoPosicionar, &a);
        a.procesar();   // switches to the mobile view
        return int(QDialog::Accepted);
    });
    // Cleared so that the scripts checked below can only come from the click.
    t.scripts.clear();
    t.p->BtnAutoajustarClick();
    EstablecerEjecutorModal(nullptr);
    EXPECT_EQ(nDesde, 2);
    EXPECT_EQ(nHasta, 2);
    // The remembered RWD style is applied again; the study is prepared, marked and shown.
    EXPECT_TRUE(t.p->visRWD->isChecked());
    EXPECT_EQ(DameEstudio()->sVisEstilo, QStringLiteral("RWD"));
    EXPECT_EQ(t.p->nAltoDiseno, 777);
    EXPECT_TRUE(t.Hay(QStringLiteral("setItem(\"ALTO\", 777);")));
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_TRUE(t.Hay(QStringLiteral("iniciadise();")));
    EXPECT_EQ(t.d->nPag, 2);
    EXPECT_FALSE(t.p->FormAutoPosicionar);
}

TEST(DisenoDialogos, InitEditorMenuDeEstilos)
{
    TEntornoApp ent;
    NuevoEstudio(QStringLiteral("Prueba"));
    EXPECT_EQ(TFormEditorHTML::DameEstilosMenu(), QStringLiteral("{title: \"Estilos\", items: [ ]}"));
    NuevoEstiloPrueba("Tit");
    DameEstudio()->slClasses << QStringLiteral("x");
    // The study's styles come first and the names in slClasses after them, in the same form.
    EXPECT_EQ(TFormEditorHTML::DameEstilosMenu(),
              QStringLiteral("{title: \"Estilos\", items: [  {title:  \"Tit\",inline:  \"span\",classes:  \"Tit\"} , "
                             "{title:  \"x\",inline:  \"span\",classes:  \"x\"} ]}"));
    TFormEditorHTML ed;
    QStringList enviados;
    QObject::connect(ed.nav, &TNavegador::ScriptEnviado, [&](const QString& s) { enviados << s; });
    // With this flag set InitEditor builds the editor again and then clears the flag. The menu's
    // styles are sent before CreaEditor(), and comparing the whole list fixes that order.
    ed.fCambiaImg = true;
    ed.InitEditor();
    EXPECT_EQ(enviados, (QStringList{QStringLiteral("console.log(\"asignar estilos para menu\")"),
                                     QStringLiteral("stylos_txt = ") + TFormEditorHTML::DameEstilosMenu(),
                                     QStringLiteral("console.log(\"Re-crear editor\")"), QStringLiteral("CreaEditor()")}));
    EXPECT_FALSE(ed.fCambiaImg);
}

// Follows one dialog through three runs: no answer, an answer in time, and a cancel during the
// calculation. PosX tells whether an answer was applied: 7 means ignored, 50 means taken from
// sResultado.
TEST(DisenoDialogos, AutoPosicionarSinRespuestaYRespuestaTardia)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoTexto(1, 1, QStringLiteral("a"));
    TTexto* tx = DameTexto(1, 1, 1);
    tx->PosX = 7;
    // The page and the text are named by nGeneraPag and nTex, as the model holds them, so the
    // answer matches this text when it is accepted.
    const QString sResultado = QStringLiteral("[{\"gnpag\":%1,\"pregs\":[{\"txts\":[{\"tex\":%2,\"x\":50,\"y\":50,"
                                              "\"lx\":10,\"ly\":10}]}]}]")
                                   .arg(DamePagina(1)->nGeneraPag)
                                   .arg(tx->nTex);
    auto dlg = std::make_unique<TFormAutoPosicionar>(t.p);
    dlg->nDesdePag = dlg->nHastaPag = 1;
    dlg->open();
    t.ent.men.Responder(nResSi);
    dlg->btnAceptarClick();
    ASSERT_TRUE(t.d->fRecalc);
    // This test did not assign the pointer: by now the dialog has registered itself with the
    // window.
    EXPECT_EQ(t.p->FormAutoPosicionar, dlg.get());
    EXPECT_TRUE(dlg->TimerEspera->isActive());
    EXPECT_EQ(dlg->TimerEspera->interval(), 60000);
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    // The wait runs out: a warning, the cursor back, Cancel.
    t.ent.men.mensajes.clear();
    // The timer's handler is called directly, which spares the test the 60 seconds.
    dlg->TimerEsperaTimer();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
              QStringLiteral("El diseñador no ha respondido. No se ha modificado ningún componente."));
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, dlg->windowTitle());
    EXPECT_FALSE(t.d->fRecalc);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
    EXPECT_FALSE(t.p->FormAutoPosicionar);
    // The answer comes late: nothing changes.
    DameEstudio()->fModificado = false;
    // fRecalc is off and the window no longer points to the dialog, so the answer belongs to no
    // running calculation and must be dropped.
    t.d->navConsoleMessage(QStringLiteral("dise.finrecalc(") + sResultado + QLatin1Char(')'));
    EXPECT_EQ(tx->PosX, 7);
    EXPECT_FALSE(DameEstudio()->fModificado);
    // In time, the same answer lays the page out and closes the dialog with OK.
    dlg->open();
    t.ent.men.Responder(nResSi);
    // The same dialog object is used again after its rejection, so a run must leave no state that
    // blocks the next.
    dlg->btnAceptarClick();
    t.d->navConsoleMessage(QStringLiteral("dise.finrecalc(") + sResultado + QLatin1Char(')'));
    EXPECT_EQ(tx->PosX, 50);
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_FALSE(dlg->TimerEspera->isActive());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // Cancelled while the page computes: the cursor comes back, a late answer changes nothing.
    tx->PosX = 7;
    dlg->open();
    t.ent.men.Responder(nResSi);
    dlg->btnAceptarClick();
    ASSERT_TRUE(t.d->fRecalc);
    // A real click on the button, so the connection between the button and the clean-up is tested
    // as well.
    dlg->btnCancelar->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(t.d->fRecalc);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    t.d->navConsoleMessage(QStringLiteral("dise.finrecalc(") + sResultado + QLatin1Char(')'));
    EXPECT_EQ(tx->PosX, 7);
    // The wait is a setting.
    EscribirConfig(QStringLiteral("cuestionario"), QStringLiteral("esperarecalc"), QStringLiteral("5"));
    // The setting is in seconds and the result in milliseconds: "5" gives 5000. Zero is not taken
    // as "no wait" but falls back to the default of 60000.
    EXPECT_EQ(TFormAutoPosicionar::EsperaRecalc(), 5000);
    EscribirConfig(QStringLiteral("cuestionario"), QStringLiteral("esperarecalc"), QStringLiteral("0"));
    EXPECT_EQ(TFormAutoPosicionar::EsperaRecalc(), 60000);
}

TEST(DisenoDialogos, AutoPosicionarLimitesDelRango)
{
    TDiseno t;
    AnyadePagina(QStringLiteral("P2"));
    AnyadePagina(QStringLiteral("P3"));
    TFormAutoPosicionar dlg(t.p);
    int nDesde = 0, nHasta = 0;
    dlg.nDesdePag = 0;
    dlg.nHastaPag = 2;
    // A first page of 0 is raised to 1, so 0 to 2 covers pages 1 and 2. Rango writes the limits
    // through its arguments and returns whether they form a range.
    EXPECT_TRUE(dlg.Rango(nDesde, nHasta));
    EXPECT_EQ(nDesde, 1);
    EXPECT_EQ(nHasta, 2);
    EXPECT_EQ(dlg.Documento().at("paginas").as_array().size(), 2u);
    // First above last: information, nothing sent.
    dlg.nDesdePag = 3;
    dlg.nHastaPag = 2;
    EXPECT_FALSE(dlg.Rango(nDesde, nHasta));
    dlg.open();
    t.scripts.clear();
    t.ent.men.Responder(nResSi);
    dlg.btnAceptarClick();
    // The confirmation and then the notice: the range is checked after the user has said Yes.
    ASSERT_EQ(t.ent.men.mensajes.size(), 2);
    EXPECT_EQ(t.ent.men.mensajes[1].sTexto,
              QStringLiteral("La primera página es posterior a la última. No se ha modificado ningún componente."));
    EXPECT_FALSE(t.HayEmpieza(QStringLiteral("setItem(\"objpelda\"")));
    EXPECT_FALSE(t.d->fRecalc);
    EXPECT_TRUE(dlg.pbarra->isHidden());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // The refusal leaves the dialog open, with no wait cursor and no progress bar, so the user can
    // still leave it.
    EXPECT_TRUE(dlg.isVisible());
    dlg.reject();
    const QStringList salidas = SalidasQueFallan(&dlg);
    EXPECT_TRUE(salidas.isEmpty()) << salidas.join(QLatin1Char('\n')).toStdString();
}
