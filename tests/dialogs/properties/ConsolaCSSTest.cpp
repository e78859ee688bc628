// The CSS editor page's messages as the properties dialog reads them, and the
// results window of the CSS check.
#include "dialogs/properties/FRInfoCSS.h"
#include "dialogs/properties/FRPropsPelda.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/TAdvStringGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// One finding of the page's check.
json::object Hallazgo(const char* sTipo, json::value linea, json::value col, const char* sMensaje,
                      const char* sEvidencia = "x", const char* sNavegadores = "All")
{
    // Line and column are JSON values rather than integers, so a test can send 10 or "10".
    return json::object{{"type", sTipo},         {"line", linea},        {"col", col},
                        {"message", sMensaje},   {"evidence", sEvidencia}, {"rule", json::object{{"browsers", sNavegadores}}}};
}

// The argument of "estil.errores(": each sheet's findings as a JSON text.
QString Resultados(const json::array& principal, const json::array& rwd)
{
    // Member "0" is the main sheet and "1" the responsive one. Each value is a string that itself
    // holds JSON, so it has to be parsed twice. A sheet without findings has no member, and two
    // empty arrays give an empty object.
    json::object o;
    if (!principal.empty()) o["0"] = AJson(QString::fromUtf8(JsonATextoAscii(json::object{{"messages", principal}})));
    if (!rwd.empty()) o["1"] = AJson(QString::fromUtf8(JsonATextoAscii(json::object{{"messages", rwd}})));
    return QString::fromUtf8(JsonATextoAscii(o));
}

// A row of the results grid: columns 1 to 3 and the sort key.
QString Fila(const TFormInfoCSS& f, int r)
{
    return QStringList{f.grid->Cells(1, r), f.grid->Cells(2, r), f.grid->Cells(3, r), f.grid->Cells(6, r)}.join(u'|');
}

// Runs a properties dialog with both of its outlets captured: scripts meant for a page are stored
// as "name|script", and a results window is copied into the members below instead of waiting for a
// user. Tests feed console messages in and compare what was captured.
class ConsolaCSS : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        dlg = std::make_unique<TFormPropsPelda>();
        dlg->Sumidero = [this](const QString& m, const QString& s) { scripts << m + QLatin1Char('|') + s; };
        dlg->CargarDesdeEstudio();
        // Loading sends scripts of its own; dropping them leaves only those that a test's messages
        // cause.
        scripts.clear();
        // The results window is recorded, not shown.
        EstablecerEjecutorModal([this](QDialog& d) {
            if (auto* f = qobject_cast<TFormInfoCSS*>(&d)) {
                ++nVentanas;
                // Each window replaces the rows of the one before, while nVentanas keeps counting.
                // Row 0 is the header, so copying starts at 1.
                filas.clear();
                for (int r = 1; r < f->grid->RowCount(); ++r) filas << Fila(*f, r);
                descripciones.clear();
                for (int r = 1; r < f->grid->RowCount(); ++r) descripciones << f->grid->Cells(4, r);
                etiquetas = f->labelerr->text() + QLatin1Char('|') + f->labelavi->text();
                fOculta = f->grid->isColumnHidden(6);
            }
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The dialog goes first, while the study it was loaded from is still set up.
        dlg.reset();
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    std::unique_ptr<TFormPropsPelda> dlg;
    QStringList scripts, filas, descripciones;
    QString etiquetas;
    int nVentanas = 0;
    bool fOculta = false;
};

}   // namespace

TEST_F(ConsolaCSS, EdicionesYVeredictos)
{
    // The rows run in order on one dialog, so each expects what the earlier ones left behind.
    // nMensajes is a running total, because the recorded messages are not cleared between rows.
    struct {
        const char* sMensaje;
        const char *sCSS, *sCSSRWD;   // expected afterwards
        // Edits leave this flag as it was; the verdicts change it. "escorrecto" sets it silently,
        // "correcto" sets it and shows a message, and "esincorrecto" clears it.
        bool fComprobado;
        int nMensajes;   // information messages shown
    } casos[] = {
        // Texts come as they are, quotes and line breaks included.
        {"estil.updcss(\".a{content:\"\\f101\"}\n.b{}\")", ".a{content:\"\\f101\"}\n.b{}", "", true, 0},
        {"estil.esincorrecto()", ".a{content:\"\\f101\"}\n.b{}", "", false, 0},
        {"estil.updcssrwd(\"@media (max-width:10px){.c{}}\")", ".a{content:\"\\f101\"}\n.b{}",
         "@media (max-width:10px){.c{}}", false, 0},
        {"estil.escorrecto()", ".a{content:\"\\f101\"}\n.b{}", "@media (max-width:10px){.c{}}", true, 0},
        {"estil.esincorrecto()", ".a{content:\"\\f101\"}\n.b{}", "@media (max-width:10px){.c{}}", false, 0},
        // A command counts only at the start of a message.
        {"x estil.correcto()", ".a{content:\"\\f101\"}\n.b{}", "@media (max-width:10px){.c{}}", false, 0},
        {"estil.updcss(\"/* estil.correcto( estil.escorrecto() */\")", "/* estil.correcto( estil.escorrecto() */",
         "@media (max-width:10px){.c{}}", false, 0},
        {"estil.updcssrwd(\"estil.errores({})\")", "/* estil.correcto( estil.escorrecto() */", "estil.errores({})", false, 0},
        // Malformed edits leave the sheets alone.
        {"estil.updcss(sin comillas)", "/* estil.correcto( estil.escorrecto() */", "estil.errores({})", false, 0},
        {"estil.updcss(\"", "/* estil.correcto( estil.escorrecto() */", "estil.errores({})", false, 0},
        {"estil.correcto()", "/* estil.correcto( estil.escorrecto() */", "estil.errores({})", true, 1},
        {"estil.updcss(\"\")", "", "estil.errores({})", true, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sMensaje);
        dlg->editorcssConsoleMessage(QString::fromUtf8(c.sMensaje));
        EXPECT_EQ(dlg->CSS, QString::fromUtf8(c.sCSS));
        EXPECT_EQ(dlg->CSSRWD, QString::fromUtf8(c.sCSSRWD));
        EXPECT_EQ(dlg->fCSSComprobado, c.fComprobado);
        EXPECT_EQ(mensajes.mensajes.size(), c.nMensajes);
    }
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("El código CSS es correcto"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Comprobar CSS"));
    // The text "estil.errores({})" arrived above only as the content of a sheet, so it must not
    // have opened a results window.
    EXPECT_EQ(nVentanas, 0);
    EXPECT_TRUE(scripts.isEmpty());
}

// The default responsive sheet reaches the dialog as it is and the page
// encoded, and the page's waiting dialog is hidden.
TEST_F(ConsolaCSS, RwdPorDefecto)
{
    carpeta.Escribir(QStringLiteral("html/sulvane/rwd/css/rwd.css"), ".r{a:\"b\"}\n.i:before{content:\"\\f101\"}");
    // The dialog looks for the sheet below this global folder when the message arrives, so both
    // the file and the path must be in place before it.
    gComun.sCarpetaHtml = carpeta.Archivo(QStringLiteral("html/"));
    dlg->editorcssConsoleMessage(QStringLiteral("estil.cargarwddef"));
    // The line break has become a blank, while quotes and backslashes are kept.
    EXPECT_EQ(dlg->CSSRWD, QStringLiteral(".r{a:\"b\"} .i:before{content:\"\\f101\"}"));
    // In the script a double quote travels as @@0@@ and a backslash followed by f as @@f@@, so
    // neither can break the quoted argument. The sheet is sent before the waiting dialog is
    // hidden.
    EXPECT_EQ(scripts, (QStringList{QStringLiteral("editorcss|cargacssrwd(\".r{a:@@0@@b@@0@@} .i:before{content:@@0@@@@f@@101@@0@@}\")"),
                                    QStringLiteral("editorcss|ocultadialogo();")}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(ConsolaCSS, ClasesDeLaHojaYEditorHTML)
{
    int nReinicios = 0;
    dlg->ReiniciarEditorHTML = [&] { ++nReinicios; };
    // An old class, present beforehand, shows that the list is replaced and not added to.
    Est().slClasses = {QStringLiteral("vieja")};
    dlg->editorcssConsoleMessage(QStringLiteral("estil.procesaTemp(.a;.b:hover;p .c;#d;.a;)"));
    // The pseudo-class is cut from ".b:hover", "p .c" gives only "p", "#d" gives nothing, and the
    // second ".a" is not repeated.
    EXPECT_EQ(Est().slClasses, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("p")}));
    EXPECT_EQ(nReinicios, 1);
    dlg->editorcssConsoleMessage(QStringLiteral("estil.procesaTemp(;)"));
    EXPECT_TRUE(Est().slClasses.isEmpty());
    dlg->editorcssConsoleMessage(QStringLiteral("estil.procesaTemp("));
    EXPECT_TRUE(Est().slClasses.isEmpty());
    // An empty list and a message without its closing parenthesis still restart the HTML editor,
    // one each after the first.
    EXPECT_EQ(nReinicios, 3);
}

// A warning of the main sheet and two errors of the responsive one: the main
// sheet first, errors before warnings, lines and columns as numbers.
TEST_F(ConsolaCSS, ResultadosOrdenadosYContados)
{
    dlg->fCSSComprobado = true;
    // Line "10" is text and 9 a number. Compared as text, 10 would come before 9; the expected
    // rows have 9 first.
    const QString sArg = Resultados(json::array{Hallazgo("warning", 3, 1, "aviso")},
                                    json::array{Hallazgo("error", "10", 2, "e10"), Hallazgo("error", 9, "12", "e9")});
    dlg->editorcssConsoleMessage(QStringLiteral("estil.errores(") + sArg + QLatin1Char(')'));
    EXPECT_EQ(nVentanas, 1);
    EXPECT_EQ(filas, (QStringList{"Estudio|3|1|1", "RWD|9|12|0", "RWD|10|2|0"}));
    EXPECT_EQ(etiquetas, QStringLiteral("Errores: 2|Avisos: 1"));
    EXPECT_TRUE(fOculta);
    EXPECT_FALSE(dlg->fCSSComprobado);

    // Within a sheet, errors come before warnings, then line and column decide. An "info" finding
    // is counted and sorted as a warning.
    struct {
        const char* sNombre;
        json::array principal, rwd;
        const char* sFilas;   // rows joined by ','
        const char* sEtiquetas;
        // True when there are no errors: warnings alone do not stop a sheet from counting as
        // checked.
        bool fComprobado;
    } casos[] = {
        {"warnings only", json::array{Hallazgo("warning", 2, 1, "w"), Hallazgo("info", 1, 5, "i")}, json::array{},
         "Estudio|1|5|1,Estudio|2|1|1", "Errores: 0|Avisos: 2", true},
        {"line 10 after 9, column 10 after 9",
         json::array{Hallazgo("error", 10, 1, "a"), Hallazgo("error", 9, 10, "b"), Hallazgo("error", 9, 9, "c"),
                     Hallazgo("warning", 1, 1, "d")},
         json::array{}, "Estudio|9|9|0,Estudio|9|10|0,Estudio|10|1|0,Estudio|1|1|1", "Errores: 3|Avisos: 1", false},
        {"an RWD warning after a main error", json::array{Hallazgo("error", 5, 5, "a")},
         json::array{Hallazgo("warning", 1, 1, "b")}, "Estudio|5|5|0,RWD|1|1|1", "Errores: 1|Avisos: 1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // Starts from the opposite value, so a flag left untouched fails the test.
        dlg->fCSSComprobado = !c.fComprobado;
        dlg->editorcssConsoleMessage(QStringLiteral("estil.errores(") + Resultados(c.principal, c.rwd) + QLatin1Char(')'));
        EXPECT_EQ(filas.join(u','), QLatin1String(c.sFilas));
        EXPECT_EQ(etiquetas, QLatin1String(c.sEtiquetas));
        EXPECT_EQ(dlg->fCSSComprobado, c.fComprobado);
    }
}

// Message and evidence are shown as text, never as markup.
TEST_F(ConsolaCSS, DescripcionEscapada)
{
    dlg->editorcssConsoleMessage(
        QStringLiteral("estil.errores(") +
        Resultados(json::array{Hallazgo("error", 1, 1, "Unexpected <img src=x onerror=y>", ".a{b:\"<i>&amp;\"}")}, {}) +
        QLatin1Char(')'));
    ASSERT_EQ(descripciones.size(), 1);
    // The line break and italics around the evidence are the dialog's own markup. An entity
    // already in the evidence is escaped once more, so it reads on screen exactly as it was
    // written.
    EXPECT_EQ(descripciones[0], QStringLiteral("Unexpected &lt;img src=x onerror=y&gt;<br><i>.a{b:&quot;&lt;i&gt;&amp;amp;&quot;}</i>"));
}

// Arguments that cannot be read show no finding and count as no error.
TEST_F(ConsolaCSS, ResultadosIlegibles)
{
    // The inputs fail at different depths: no closing parenthesis, no argument, text that is not
    // JSON, an array in place of the object, a sheet that is unreadable or lacks "messages", a
    // sheet given as an object instead of text, and findings that are not objects.
    for (const char* s : {"estil.errores(", "estil.errores()", "estil.errores(no json)", "estil.errores([1,2])",
                          "estil.errores({\"0\":\"no json\",\"1\":\"{\\\"otro\\\":[]}\"})",
                          "estil.errores({\"0\":{\"messages\":[]},\"1\":\"{\\\"messages\\\":[1,\\\"x\\\",null]}\"})"}) {
        SCOPED_TRACE(s);
        dlg->fCSSComprobado = false;
        dlg->editorcssConsoleMessage(QString::fromUtf8(s));
        // Either no row or a single blank one is accepted; "|||" is what Fila returns for four
        // empty cells.
        EXPECT_TRUE(filas.isEmpty() || filas == QStringList{"|||"}) << filas.join(u',').toStdString();
        EXPECT_EQ(etiquetas, QStringLiteral("Errores: 0|Avisos: 0"));
        // Zero errors counts as a passed check, so the flag goes from false to true even here.
        EXPECT_TRUE(dlg->fCSSComprobado);
    }
}

TEST_F(ConsolaCSS, VentanaDeResultados)
{
    // This window is used directly, without the properties dialog or the modal executor.
    TFormInfoCSS f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Comprobar CSS"));
    // No finding: the header row alone.
    f.Cargar(Resultados(json::array{}, json::array{}));
    EXPECT_EQ(f.grid->RowCount(), 1);
    EXPECT_EQ(f.labelerr->text(), QStringLiteral("Errores: 0"));
    EXPECT_EQ(f.btnAceptar->text(), QStringLiteral("&Aceptar"));
    f.Cargar(Resultados(json::array{Hallazgo("warning", 1, 2, "Don't use IDs in selectors.", "#a {}", "All")},
                        json::array{Hallazgo("error", 3, 4, "Expected RBRACE at line 3, col 4.", ".b { color: red", "All")}));
    EXPECT_EQ(f.grid->ColCount(), 7);
    // The header plus one finding from each sheet.
    EXPECT_EQ(f.grid->RowCount(), 3);
    const QStringList cabeceras{"", "Editor", U("Línea "), "Columna", U("Descripción"), "Navegador"};
    // Stops before column 6, the sort key, which has no place among the visible headings. Column 0
    // holds the icon and its heading is empty.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(f.grid->Cells(c, 0), cabeceras[c]) << c;
    EXPECT_EQ(f.grid->Cells(5, 1), QStringLiteral("All"));
    EXPECT_NE(f.grid->Cells(0, 1), f.grid->Cells(0, 2));   // the warning's icon is not the error's
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.setResult(0);
    // Unlike exec(), open() returns at once, so the button can be clicked from the next line.
    f.open();
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_FALSE(f.isVisible());
}

// The HTML toggle of the automatic-pages grid.
TEST_F(ConsolaCSS, HtmlDePaginasAutomaticas)
{
    EXPECT_TRUE(dlg->GridPagAA->VerHtml());
    // The image follows the state: 9 while HTML is shown, 10 while it is not.
    EXPECT_EQ(dlg->btnacthtml->property("ImageIndex").toInt(), 9);
    dlg->btnacthtml->click();
    EXPECT_FALSE(dlg->GridPagAA->VerHtml());
    EXPECT_EQ(dlg->btnacthtml->property("ImageIndex").toInt(), 10);
    // Calls the handler directly, where the step above went through the button's click; both flip
    // the same state.
    dlg->btnacthtmlClick();
    EXPECT_TRUE(dlg->GridPagAA->VerHtml());
    EXPECT_EQ(dlg->btnacthtml->property("ImageIndex").toInt(), 9);
}
