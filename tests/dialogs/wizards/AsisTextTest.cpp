// The text assistant: the text, style and kind it gives the new component,
// the anchor of a link that keeps the interview open, and the dialog that
// takes the component out again unless Aceptar.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/AsistenteTexto.h"
#include "dialogs/wizards/FRAsisText.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTexto.h"
#include "persistence/AperturaEstudio.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test starts from a new study with one page and one question, so page 1, question 1 is a
// valid place for the new text. Page and question -1 stand for the header and -2 for the footer; a
// test that needs one creates it first with NuevoEncabezadoPie.
class AsisText : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        NuevaPregunta(1, QStringLiteral("P1"));
        // Cleared last, after the page and the question exist, so that a later check of
        // fModificado sees what the assistant did and not this preparation.
        DameEstudio()->fModificado = false;
    }
    void TearDown() override
    {
        // A test may register an opener whose lambda captures its locals by reference, as
        // FocoEstilosYPegado does. It must not outlive the test.
        ReiniciarAbridores();
        ReiniciarEstadoEdicion();
    }
    // Adds a style to the study, which takes ownership. One number serves both coordinates and one
    // both sizes: Estilo("Titulo", 7, 3, 90) gives ID 7 at 3, 3 with 90 by 90.
    static void Estilo(const char* sNombre, int nID, int nPos, int nLong)
    {
        auto e = std::make_unique<TEstilo>();
        e->Nombre = QString::fromUtf8(sNombre);
        e->ID = nID;
        e->PosX = e->PosY = nPos;
        e->LongX = e->LongY = nLong;
        DameEstudio()->ListEstilos.Add(std::move(e));
    }
    static TTexto* Texto(int nPag = 1, int nPre = 1, int n = 1) { return DameTexto(nPag, nPre, n); }

    TRegistroMensajes men{nResAceptar};
};

// The line break in TextoMemo's result, so the memo texts built with it look like what the dialog
// hands over.
const QString sCRLF = QStringLiteral("\r\n");

}   // namespace

// TipoEnlace turns the check box and the two combo indexes into the kind of text. Index -1 means
// nothing is chosen. Kind 6 carries its destination in the text's own field; kind 1 is used both
// for text without a link and for a link written into the text as an anchor (fAncla).
TEST(AsisTextTipos, TablaDeEnlaces)
{
    const struct {
        bool fEnlace;
        int nDestino, nAccion;
        int nTipo;
        bool fDestino;
        int nDestinoTexto;
        bool fAncla;
    } casos[] = {
        {false, -1, -1, 1, false, -1, false},
        {false, 1, 1, 1, false, -1, false},   // the panel's choices count only with "Enlace"
        {true, 0, -1, 6, true, 0, false},
        {true, 1, 0, 6, true, 1, false},
        {true, 1, 1, 1, false, -1, true},
    };
    for (const auto& c : casos) {
        const TTipoEnlace k = TipoEnlace(c.fEnlace, c.nDestino, c.nAccion);
        const std::string s = std::to_string(c.fEnlace) + "/" + std::to_string(c.nDestino) + "/" + std::to_string(c.nAccion);
        EXPECT_EQ(k.nTipo, c.nTipo) << s;
        EXPECT_EQ(k.fDestino, c.fDestino) << s;
        // nDestino is compared just where the kind has a destination; the -1 in the other rows is
        // filler, not an expected value.
        if (c.fDestino) {
            EXPECT_EQ(k.nDestino, c.nDestinoTexto) << s;
        }
        EXPECT_EQ(k.fAncla, c.fAncla) << s;
    }
}

// The address passes through two layers: it is escaped as a script literal first and as an HTML
// attribute second. A double quote becomes \" and then \&quot;. In the opposite order the quote
// would already be an entity and get no backslash. The link text keeps its outer blanks.
TEST(AsisTextTipos, AnclaDeVentanaNueva)
{
    // An ordinary address: the anchor as the grammar writes it.
    EXPECT_EQ(AnclaVentanaNueva(QStringLiteral("http://www.ejemplo.com/p?x=1"), QStringLiteral(" Pulse ")),
              QStringLiteral("<a href=\"#\" onclick=\"window.open('http://www.ejemplo.com/p?x=1','_blank'); "
                             "return false;\"> Pulse </a>"));
    // Quotes, backslashes, '<' and '&' stay inside the literal and the attribute.
    const struct {
        const char* sUrl;
        const char* sOnclick;
    } casos[] = {
        {"http://a/'); alert(1); ('", "window.open('http://a/\\'); alert(1); (\\'','_blank'); return false;"},
        {"http://a/\" onmouseover=\"x", "window.open('http://a/\\&quot; onmouseover=\\&quot;x','_blank'); return false;"},
        {"c:\\web\\", "window.open('c:\\\\web\\\\','_blank'); return false;"},
        {"http://a/<script>", "window.open('http://a/&lt;script&gt;','_blank'); return false;"},
        {"http://a/?x=1&y=2", "window.open('http://a/?x=1&amp;y=2','_blank'); return false;"},
    };
    // Each row holds just the onclick value; the fixed start and end of the anchor are added here.
    for (const auto& c : casos)
        EXPECT_EQ(AnclaVentanaNueva(QString::fromUtf8(c.sUrl), QStringLiteral("T")),
                  QStringLiteral("<a href=\"#\" onclick=\"") + QString::fromUtf8(c.sOnclick) + QStringLiteral("\">T</a>"))
            << c.sUrl;
}

TEST(AsisTextTipos, TextoDelMemoConCRLF)
{
    // A lone LF, a CRLF and a lone CR each give exactly one CRLF, so a break that is already right
    // is not doubled. A null text gives an empty one.
    EXPECT_EQ(TextoMemo(QStringLiteral("a\nb\r\nc\rd")), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(TextoMemo(QString()), QString());
}

// Header and footer texts are numbered by how many their place already holds: one in the header
// gives 2, none in the footer gives 1. Texts in a question take the study's counter nTex plus one.
TEST_F(AsisText, NombresDeLosTextosNuevos)
{
    NuevoEncabezadoPie(-1, QStringLiteral("Enc"), 25);
    NuevoEncabezadoPie(-2, QStringLiteral("Pie"), 25);
    NuevoTexto(-1, -1, QStringLiteral("x"));
    // Set by hand to a value unlike the number of texts in the question, which is none, so that
    // "Texto 7" can come from the counter alone.
    DameEstudio()->nTex = 6;
    EXPECT_EQ(NombreTextoNuevo(-1, -1), QStringLiteral("Texto Encabezado 2"));
    EXPECT_EQ(NombreTextoNuevo(-2, -2), QStringLiteral("Texto Pie 1"));
    EXPECT_EQ(NombreTextoNuevo(1, 1), QStringLiteral("Texto 7"));
    // The name was already asked for above and is still "Texto 7" here: asking uses up no number.
    TCreacionAsistente c;
    TTexto* t = CreaTextoAsistente(1, 1, c);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->sNombre, QStringLiteral("Texto 7"));
    EXPECT_EQ(t->RetornaTexto(gEdicion.nIdiomaEdicion), QString());
    TCreacionAsistente c2;
    // Question 9 does not exist on page 1, so no text is created and the caller gets null.
    EXPECT_EQ(CreaTextoAsistente(1, 9, c2), nullptr);
}

// Runs CreaTextoAsistente, AceptaAsisText and Deshaz for each case without the dialog. A refused
// case must leave the new text empty and without a class, so the checks have to come before
// anything is written.
TEST_F(AsisText, AceptarSobreElEstudio)
{
    Estilo("Titulo", 7, 3, 90);
    // The defaults from nTipo on describe a plain text: kind 1, no address and destination -1.
    struct Caso {
        const char* sNombre;
        TDatosAsisText d;
        bool fAcepta;
        QString sTexto;
        int nTipo = 1;
        QString sEnlace;
        int nDestino = -1;
    };
    // "clase1" matches no style of the study, where "Titulo" is the one present, so on acceptance
    // it ends up in sClase. The default -1 for nDestino and nAccion is a combo with nothing
    // chosen.
    auto datos = [](QString sMemo, bool fEnlace = false, QString sUrl = {}, int nDestino = -1, int nAccion = -1) {
        TDatosAsisText d;
        d.sMemo = sMemo;
        d.sEstilo = QStringLiteral("clase1");
        d.fEnlace = fEnlace;
        d.sUrl = sUrl;
        d.nDestino = nDestino;
        d.nAccion = nAccion;
        return d;
    };
    const QString sUrl = QStringLiteral("http://x.es");
    // Outer blanks and breaks are trimmed and inner breaks become <br>: "  uno", CRLF, "dos ",
    // CRLF gives "uno<br>dos". When the text goes inside an anchor its leading blank survives, as
    // in "> a<br>b</a>". An address without the link box ticked is ignored.
    const Caso casos[] = {
        {"memo vacio", datos({}), false, {}, 1, {}, -1},
        {"dos lineas", datos(QStringLiteral("  uno") + sCRLF + QStringLiteral("dos ") + sCRLF), true,
         QStringLiteral("uno<br>dos"), 1, {}, -1},
        {"enlace sin url", datos(QStringLiteral("a"), true, {}, 0), false, {}, 1, {}, -1},
        {"enlace sin destino", datos(QStringLiteral("a"), true, sUrl), false, {}, 1, {}, -1},
        {"nueva ventana sin accion", datos(QStringLiteral("a"), true, sUrl, 1), false, {}, 1, {}, -1},
        {"ventana actual", datos(QStringLiteral(" a "), true, sUrl, 0), true, QStringLiteral("a"), 6, sUrl, 0},
        {"nueva y cerrar", datos(QStringLiteral("a"), true, sUrl, 1, 0), true, QStringLiteral("a"), 6, sUrl, 1},
        {"nueva y dejar abierta", datos(QStringLiteral(" a") + sCRLF + QStringLiteral("b"), true, sUrl, 1, 1), true,
         QStringLiteral("<a href=\"#\" onclick=\"window.open('http://x.es','_blank'); return false;\"> a<br>b</a>"), 1, {}, -1},
        {"url sin enlace", datos(QStringLiteral("a"), false, sUrl, 0), true, QStringLiteral("a"), 1, {}, -1},
    };
    for (const Caso& c : casos) {
        TCreacionAsistente cr;
        TTexto* t = CreaTextoAsistente(1, 1, cr);
        ASSERT_TRUE(t);
        EXPECT_EQ(AceptaAsisText(1, 1, *t, c.d), c.fAcepta) << c.sNombre;
        EXPECT_EQ(t->RetornaTexto(gEdicion.nIdiomaEdicion), c.sTexto) << c.sNombre;
        if (c.fAcepta) {
            EXPECT_EQ(t->nTipo, c.nTipo) << c.sNombre;
            EXPECT_EQ(t->sEnlace, c.sEnlace) << c.sNombre;
            EXPECT_EQ(t->nDestino, c.nDestino) << c.sNombre;
            EXPECT_EQ(t->sClase, QStringLiteral("clase1")) << c.sNombre;
            // The width stays at 50, not the 90 of "Titulo", because a class name brings no
            // geometry with it.
            EXPECT_EQ(t->LongX, 50) << c.sNombre;
            EXPECT_TRUE(DameEstudio()->fModificado) << c.sNombre;
        } else {
            EXPECT_EQ(t->sClase, QString()) << c.sNombre;
        }
        // Takes the text out again so that the next case finds the question empty. From here on t
        // is no longer a text of the study.
        cr.Deshaz();
        EXPECT_EQ(NumTextos(1, 1), 0) << c.sNombre;
    }
}

// Follows the two readings of the style box, as a study style or as a CSS class, and the vertical
// placing that comes after.
TEST_F(AsisText, EstiloPosicionYMarcaDeInsercion)
{
    Estilo("Titulo", 7, 3, 10);
    TDatosAsisText d;
    d.sMemo = QStringLiteral("hola");
    // A study style: its ID and geometry, then placed under the component before it.
    NuevoTexto(1, 1, QStringLiteral("antes"));
    DameTexto(1, 1, 1)->PosY = 40;
    DameTexto(1, 1, 1)->LongY = 20;
    d.sEstilo = QStringLiteral("Titulo");
    TCreacionAsistente c1;
    TTexto* t = CreaTextoAsistente(1, 1, c1);
    ASSERT_TRUE(AceptaAsisText(1, 1, *t, d));
    EXPECT_EQ(t->nEstilo, 7);
    EXPECT_EQ(t->sClase, QString());
    EXPECT_EQ(t->LongX, 10);
    EXPECT_EQ(t->PosX, 3);
    // The component before ends at 40 + 20 = 60, and the study's separation is added to that. The
    // style's own vertical position, 3, is replaced, while its horizontal 3 stays.
    EXPECT_EQ(t->PosY, DameEstudio()->nSeparacion + 60);
    EXPECT_FALSE(t->fInsertado);
    // A name that is no style (letter case counts) is the CSS class; a header
    // text keeps 25, 25, 50, 50; the automatic height marks it inserted.
    NuevoEncabezadoPie(-1, QStringLiteral("Enc"), 25);
    NuevoTexto(-1, -1, QStringLiteral("antes"));
    // If header texts were also placed under the one before, this 40 would move the new text away
    // from 25.
    DameTexto(-1, -1, 1)->PosY = 40;
    DameEstudio()->nAltoAuto = 1;
    d.sEstilo = QStringLiteral("titulo");
    TCreacionAsistente c2;
    TTexto* h = CreaTextoAsistente(-1, -1, c2);
    ASSERT_TRUE(AceptaAsisText(-1, -1, *h, d));
    EXPECT_EQ(h->sClase, QStringLiteral("titulo"));
    EXPECT_EQ(h->PosX, 25);
    EXPECT_EQ(h->PosY, 25);
    EXPECT_EQ(h->LongX, 50);
    EXPECT_EQ(h->LongY, 50);
    EXPECT_TRUE(h->fInsertado);
}

// The constructor itself creates the text, before the dialog is shown or accepted. The dialog
// stays hidden throughout, which lets the test read its starting state and its controls one by
// one.
TEST_F(AsisText, DialogoAlCrearseYSusControles)
{
    Estilo("Primero", 1, 0, 0);
    TFormAsisText f(nullptr, 1, 1);
    ASSERT_TRUE(f.Text);
    EXPECT_EQ(NumTextos(1, 1), 1);
    EXPECT_EQ(f.Text, DameTexto(1, 1, 1));
    EXPECT_EQ(f.Text->sNombre, QStringLiteral("Texto 1"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Asistente de creación de textos"));
    EXPECT_EQ(f.EditEstilo->text(), QStringLiteral("Primero"));
    EXPECT_TRUE(f.EditEstilo->isReadOnly());
    EXPECT_FALSE(f.CheckEnlace->isChecked());
    // isVisibleTo asks whether the panel would show if the dialog did; isVisible would be false
    // here in any case, since the dialog is not on screen.
    EXPECT_FALSE(f.PanelEnlace->isVisibleTo(&f));
    EXPECT_EQ(f.CmbDestino->currentIndex(), -1);
    EXPECT_EQ(f.Combotipo->currentIndex(), -1);
    EXPECT_FALSE(f.Combotipo->isEnabled());
    EXPECT_EQ(f.TimerFocus->interval(), 10);
    // The timer must be idle until the dialog is shown; FocoEstilosYPegado checks that showing
    // starts it.
    EXPECT_FALSE(f.TimerFocus->isActive());
    EXPECT_EQ(f.height(), 217);
    f.CheckEnlace->setChecked(true);
    EXPECT_TRUE(f.PanelEnlace->isVisibleTo(&f));
    // Ticking the box shows the link panel and makes the dialog 103 taller, 217 to 320. Unticking
    // it must give back the same height.
    EXPECT_EQ(f.height(), 320);
    f.CheckEnlace->setChecked(false);
    EXPECT_EQ(f.height(), 217);
    // Destination: a new window enables the action, any other choice clears it.
    f.CmbDestino->setCurrentIndex(1);
    EXPECT_TRUE(f.Combotipo->isEnabled());
    // An action is chosen first so that going back to destination 0 has something to clear.
    f.Combotipo->setCurrentIndex(1);
    f.CmbDestino->setCurrentIndex(0);
    EXPECT_EQ(f.Combotipo->currentIndex(), -1);
    EXPECT_FALSE(f.Combotipo->isEnabled());
    // The study's text class comes before the first style.
    DameEstudio()->ClaseTexto = QStringLiteral("miclase");
    // The first dialog is still alive with its text in the question, hence "Texto 2" for this one.
    TFormAsisText g(nullptr, 1, 1);
    EXPECT_EQ(g.EditEstilo->text(), QStringLiteral("miclase"));
    EXPECT_EQ(g.Text->sNombre, QStringLiteral("Texto 2"));
}

// ClaseTexto is proposed just when the study has at least one style. With an empty list the box
// stays blank even though the class is set.
TEST_F(AsisText, SinEstilosNoSeProponeNinguno)
{
    DameEstudio()->ClaseTexto = QStringLiteral("miclase");
    TFormAsisText f(nullptr, 1, 1);
    EXPECT_EQ(f.EditEstilo->text(), QString());
}

TEST_F(AsisText, AceptarYCancelarEnElDialogo)
{
    const int nID = DameEstudio()->ID;
    {
        TFormAsisText f(nullptr, 1, 1);
        // open returns at once, unlike exec, so the test can press buttons and look at the dialog
        // in between.
        f.open();
        f.btnTerm->click();   // empty memo: stays open, nothing written
        EXPECT_TRUE(f.isVisible());
        f.CheckEnlace->setChecked(true);
        f.MemoText->setPlainText(QStringLiteral("uno\ndos"));
        f.EdtLink->setText(QStringLiteral("http://x.es"));
        f.CmbDestino->setCurrentIndex(1);
        f.btnTerm->click();   // new window, no action: stays open
        EXPECT_TRUE(f.isVisible());
        f.CmbDestino->setCurrentIndex(0);
        f.btnTerm->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.Text->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("uno<br>dos"));
        EXPECT_EQ(f.Text->nTipo, 6);
    }
    EXPECT_EQ(NumTextos(1, 1), 1);   // kept when the dialog goes
    // Both refusals above were silent: the dialog stays open but no message is recorded.
    EXPECT_TRUE(men.mensajes.isEmpty());
    // Cancelar, Escape and the close box each leave the study as it was.
    DameEstudio()->fModificado = false;
    const int nTex = DameEstudio()->nTex;
    // Kept as a pointer, so the check below proves that the surviving text is the same object and
    // not a rebuilt one with equal contents.
    const TTexto* pAntes = DameTexto(1, 1, 1);
    const std::pair<const char*, std::function<void(TFormAsisText&)>> salidas[] = {
        {"Cancelar", [](TFormAsisText& f) { f.btnCancel->click(); }},
        {"Escape", [](TFormAsisText& f) { QTest::keyClick(f.MemoText, Qt::Key_Escape); }},
        {"cierre", [](TFormAsisText& f) { f.close(); }},
    };
    for (const auto& [sVia, salir] : salidas) {
        TFormAsisText f(nullptr, 1, 1);
        f.open();
        QApplication::processEvents();
        EXPECT_EQ(NumTextos(1, 1), 2) << sVia;
        salir(f);
        EXPECT_FALSE(f.isVisible()) << sVia;
        EXPECT_EQ(f.result(), QDialog::Rejected) << sVia;
        // Counted while the dialog object still exists, so the text must go when the dialog is
        // left and not just in the destructor.
        EXPECT_EQ(NumTextos(1, 1), 1) << sVia;
        EXPECT_EQ(DameTexto(1, 1, 1), pAntes) << sVia;
        EXPECT_EQ(DameEstudio()->nTex, nTex) << sVia;
        // The accepted text took one ID. Each cancelled dialog has to give back the one it took,
        // or this would grow with every way out.
        EXPECT_EQ(DameEstudio()->ID, nID + 1) << sVia;
        EXPECT_FALSE(DameEstudio()->fModificado) << sVia;
    }
}

TEST_F(AsisText, FocoEstilosYPegado)
{
    TFormAsisText f(nullptr, 1, 1);
    f.MemoText->setPlainText(QStringLiteral("abc"));
    f.show();
    EXPECT_TRUE(f.TimerFocus->isActive());
    // Several times the timer's 10 ms interval. Its handler stops the timer and selects the whole
    // memo, so typing replaces what is there.
    QTest::qWait(60);
    EXPECT_FALSE(f.TimerFocus->isActive());
    EXPECT_EQ(f.MemoText->textCursor().selectedText(), QStringLiteral("abc"));
    // The style picker by its class name, handed the box's text.
    QString sDado;
    // Stands in for the style picker. sEstilSel travels both ways: it brings in the box's current
    // text and takes back the choice, which the assistant uses only on Accepted.
    EstablecerAbridor(QStringLiteral("TFormSelEstilos"), [&](QWidget*, QVariantMap& p) {
        sDado = p.value(QStringLiteral("sEstilSel")).toString();
        p[QStringLiteral("sEstilSel")] = QStringLiteral("Elegido");
        return int(QDialog::Accepted);
    });
    f.EditEstilo->setText(QStringLiteral("Antes"));
    f.btnEstilos->click();
    EXPECT_EQ(sDado, QStringLiteral("Antes"));
    EXPECT_EQ(f.EditEstilo->text(), QStringLiteral("Elegido"));
    EstablecerAbridor(QStringLiteral("TFormSelEstilos"), [](QWidget*, QVariantMap&) { return int(QDialog::Rejected); });
    f.btnEstilos->click();
    EXPECT_EQ(f.EditEstilo->text(), QStringLiteral("Elegido"));
    // Ctrl+V first normalises the clipboard's line breaks.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
    f.MemoText->clear();
    QTest::keyClick(f.MemoText, Qt::Key_V, Qt::ControlModifier);
    // The clipboard itself is rewritten, not just the pasted text, so the key has an effect
    // outside the dialog.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x\r\ny"));
    EXPECT_EQ(f.MemoText->Texto(), QStringLiteral("x\r\ny"));
    f.hide();
}

TEST_F(AsisText, TextosCabenYSalidasComoCancelar)
{
    TFormAsisText f(nullptr, 1, 1);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty()) << TextosQueNoCaben(&f).join(u'\n').toStdString();
    // Checked a second time because the panel brings in more controls and a new height.
    f.CheckEnlace->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty()) << TextosQueNoCaben(&f).join(u'\n').toStdString();
    // Saves a picture just when the variable names a folder. The sample values fill the controls
    // for it, and no check below depends on them.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        f.MemoText->setPlainText(QStringLiteral("Consulte las bases del sorteo"));
        f.EdtLink->setText(QStringLiteral("https://www.ejemplo.es/bases"));
        f.CmbDestino->setCurrentIndex(1);
        f.Combotipo->setCurrentIndex(1);
        QApplication::processEvents();
        f.grab().save(sDir + QStringLiteral("/asistente-texto.png"));
    }
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty()) << SalidasQueFallan(&f).join(u'\n').toStdString();
    // Hiding is not leaving; it is the ways out tried in SalidasQueFallan that remove the text.
    EXPECT_EQ(NumTextos(1, 1), 0);
}

TEST_F(AsisText, PorSuNombreDeClase)
{
    RegistrarDialogosAsistentes();
    NuevoEncabezadoPie(-2, QStringLiteral("Pie"), 25);
    // Replaces the modal loop: it gets the dialog that AbrirDialogo built, fills it in and returns
    // its result. For another dialog, or one without a text, it returns Rejected, which makes the
    // check on AbrirDialogo fail.
    EstablecerEjecutorModal([](QDialog& d) {
        auto* f = qobject_cast<TFormAsisText*>(&d);
        if (!f || !f->Text) return int(QDialog::Rejected);
        EXPECT_EQ(f->Text->nTipo, 1);
        EXPECT_TRUE(f->TimerFocus->isActive());   // the opener ran the show handler
        f->MemoText->setPlainText(QStringLiteral("pie"));
        f->btnTerm->click();
        return f->result();
    });
    // The parameters replace the constructor arguments: page and question -2 put the text in the
    // footer.
    QVariantMap p{{QStringLiteral("nPag"), -2}, {QStringLiteral("nPreg"), -2}, {QStringLiteral("nTipo"), 1}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormAsisText"), nullptr, p), QDialog::Accepted);
    // The text is read from the study after AbrirDialogo has returned, so acceptance must have
    // left it there.
    ASSERT_EQ(NumTextos(-2, -2), 1);
    EXPECT_EQ(DameTexto(-2, -2, 1)->sNombre, QStringLiteral("Texto Pie 1"));
    EXPECT_EQ(DameTexto(-2, -2, 1)->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("pie"));
}
