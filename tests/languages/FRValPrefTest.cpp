// The system options dialog driven offscreen over a temporary program folder:
// opening, OK and its checks, the method controls, styles, the identifier
// grid, CSS files, and what a new study takes afterwards.
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "languages/DialogosIdiomas.h"
#include "languages/FRValPref.h"
#include "model/TEstudioQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives a settings dialog from vorlith.json to its controls and back again. The fixture writes
// this sample into a temporary folder, FormShow loads it, a test changes controls and calls
// btnAceptarClick, and the outcome is read from fGuardado, the collected messages and the file on
// disk. Child dialogs and the file picker are replaced by callbacks that exchange values through a
// parameter map or a reply, so no test waits for a user. The last link is TEstudioQue, built after
// OK to show which of the written values a new study picks up.
const char* const kConfig = R"J({
  "idiomas": {"actual": "2"},
  "depurar": {"activado": "0"},
  "archivos": {"archivo1": "/e/a.krm", "descrip1": "A"},
  "database": {"pathestudios": "/e", "url": "https://x.example", "portserver": 7051, "conexint": "1"},
  "cuestionario": {"longx": "800", "longy": "600", "resolucion": 3, "h": 1024, "v": 768, "estilo": "MOBILE",
    "autoguardado": 5, "chkfilcod": true},
  "pregunta": {"clasetexto": "Normal", "clasecampo": "Campo", "ordenar": "0"},
  "campo": {"catmet": "1", "catsubmet": "3", "catbotones": 1, "alfmet": "0", "alfsubmet": "2", "numordmet": "16"},
  "tablasitems": {"nscroll": 1, "nece": 1, "clasepregunta": "A", "clasepie": "B", "clasecol": "C", "clasefil": "D",
    "clasevar": "E", "clasesubcol": "F"},
  "estilos": [{"id": 1, "nombre": "Normal", "name": "Arial", "size": 12, "negrita": true, "sobre": true,
    "grosortop": 3, "mayus": 2}, {"id": 2, "nombre": "Campo", "name": "Verdana", "size": 10}],
  "camposid": [{"id": 1, "func": "COORDINADOR()", "nomvar": "IDCOORD", "activo": false}]
})J";

// GoogleTest builds a new fixture for each test, so folder, message log and dialog are not shared
// between tests. The members are constructed before SetUp runs, which means dlg exists before
// vorlith.json does; the settings get in only through FormShow.
class ValPref : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta.Escribir(QStringLiteral("vorlith.json"), kConfig);
        // Each companion file gets a recognisable placeholder, for example {"x": "inci.json"}, so
        // a test can tell a rewritten file from one left alone.
        for (const char* s : {"textos.json", "textosuser.json", "inci.json", "observaciones.json"})
            carpeta.Escribir(QLatin1String(s), QByteArray("{\"x\": \"") + s + "\"}");
        // Any dialog that reaches the modal executor is cancelled at once unless a test installs
        // its own executor. Without this an unexpected dialog could block the run.
        EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    }
    // Openers installed by a test capture its local variables by reference, so they must not
    // outlive that test.
    void TearDown() override { ReiniciarAbridores(); }

    // Reads back what is on disk, not what the dialog holds. If parsing fails, the expectation
    // records it and an empty object is returned, so later lookups fail as ordinary comparisons.
    json::object Escrito() const
    {
        json::value v;
        EXPECT_TRUE(JsonDeBytes(carpeta.Leer(QStringLiteral("vorlith.json")), v));
        return v.is_object() ? v.get_object() : json::object();
    }
    // A missing section and a missing key both give "<absent>", which keeps them apart from a
    // stored empty text. Numbers and strings are compared as text: portserver, stored as the
    // number 7051, and actual, stored as "2", go through the same check.
    static QString T(const json::object& d, const char* sec, const char* k)
    {
        const json::object* o = JObjeto(d, sec);
        const json::value* v = o ? o->if_contains(k) : nullptr;
        return v ? JValorComoTexto(*v) : QStringLiteral("<absent>");
    }
    // Loads the dialog without showing its window. It can be called again in the same test to
    // reload from the file, which several tests use to return to a known state.
    void Abrir() { dlg.FormShow(); }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }

    // Declared first so that it is built before the dialog and destroyed after it; the folder is
    // there for the dialog's whole life.
    TCarpetaProgramaTemporal carpeta;
    // Answers questions with nResSi by default and records each message. Responder(nResNo) serves
    // a single question: in the delete test the first question gets No and the next one gets the
    // default again.
    TRegistroMensajes mensajes{nResSi};
    TFormValPref dlg;
};

}   // namespace

TEST_F(ValPref, OpeningAndOkKeepTheValuesAndTheOtherFiles)
{
    Abrir();
    EXPECT_EQ(dlg.EditLongX->text(), QStringLiteral("800"));
    EXPECT_EQ(dlg.cbRes->currentIndex(), 3);
    // isHidden is used instead of isVisible because the window is not shown here. Qt reports every
    // child of an unshown window as not visible, while isHidden tells only whether the widget
    // itself was hidden.
    EXPECT_FALSE(dlg.PanelRes->isHidden());
    EXPECT_EQ(dlg.EdtHorizontal->text(), QStringLiteral("1024"));
    EXPECT_TRUE(dlg.btnMobile->isChecked());
    EXPECT_FALSE(dlg.btnestandard->isChecked());
    EXPECT_EQ(dlg.lblurl->text(), QStringLiteral("https://x.example"));
    // Grid cells are addressed column first, then row, and row 0 holds the titles. Cells(5, 1) is
    // therefore the summary of the first style, built from its "negrita" and "sobre" flags.
    EXPECT_EQ(dlg.gridEstilos->Cells(5, 1), QStringLiteral("Negrita;Línea superior"));
    // The sample lists one identifier, yet row 23 is filled: the load completes the list with
    // built-in entries that start out as "No".
    EXPECT_EQ(dlg.GridFijas->Cells(2, 23), QStringLiteral("IDIMEI"));
    EXPECT_EQ(dlg.GridFijas->Cells(3, 23), QStringLiteral("No"));

    // The system texts are rewritten only when a system column changed; the
    // user texts, incidences and observations on every OK.
    const QByteArray sTextos = carpeta.Leer(QStringLiteral("textos.json"));
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado) << Textos().join(u'|').toStdString();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.fOrdenarGuardado);
    EXPECT_EQ(carpeta.Leer(QStringLiteral("textos.json")), sTextos);
    // Compared byte for byte, including the CRLF line ends. The placeholder key "x" is gone, so
    // the file is written from the dialog's own data and not merged with the old content.
    EXPECT_EQ(carpeta.Leer(QStringLiteral("inci.json")), QByteArray("{\r\n  \"incidencias\": []\r\n}"));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("observaciones.json")), QByteArray("{\r\n  \"observaciones\": []\r\n}"));
    EXPECT_TRUE(carpeta.Leer(QStringLiteral("textosuser.json")).contains("\"idiomas\": []"));

    const json::object d = Escrito();
    EXPECT_EQ(T(d, "cuestionario", "longx"), QStringLiteral("800"));
    EXPECT_EQ(T(d, "cuestionario", "h"), QStringLiteral("1024"));
    EXPECT_EQ(T(d, "cuestionario", "estilo"), QStringLiteral("MOBILE"));
    // The sample has no "ajustar" key, so this value comes from the dialog's default. OK writes
    // such defaults out as well as the values it loaded.
    EXPECT_EQ(T(d, "cuestionario", "ajustar"), QStringLiteral("2"));
    EXPECT_EQ(T(d, "cuestionario", "autoguardado"), QStringLiteral("5"));
    EXPECT_EQ(T(d, "campo", "catmet"), QStringLiteral("1"));
    EXPECT_EQ(T(d, "campo", "catsubmet"), QStringLiteral("3"));
    EXPECT_EQ(T(d, "campo", "catbotones"), QStringLiteral("1"));
    EXPECT_EQ(T(d, "campo", "alfsubmet"), QStringLiteral("2"));
    EXPECT_EQ(T(d, "campo", "numordmet"), QStringLiteral("16"));
    EXPECT_EQ(T(d, "tablasitems", "nscroll"), QStringLiteral("1"));
    EXPECT_EQ(T(d, "idiomas", "actual"), QStringLiteral("2"));
    EXPECT_EQ(T(d, "archivos", "archivo1"), QStringLiteral("/e/a.krm"));
    EXPECT_EQ(T(d, "database", "conexint"), QStringLiteral("1"));
    EXPECT_EQ(T(d, "database", "portserver"), QStringLiteral("7051"));
    const json::array* est = JArray(d, "estilos");
    ASSERT_TRUE(est && est->size() == 2);
    EXPECT_EQ(JLeeEntero(est->at(0).as_object(), "grosortop"), 3);
    EXPECT_EQ(JLeeEntero(est->at(0).as_object(), "mayus"), 2);
    // One entry was read and 23 are written, since the completed grid is saved whole.
    EXPECT_EQ(JArray(d, "camposid")->size(), 23u);
}

TEST_F(ValPref, ControlChangesReachTheFile)
{
    Abrir();
    dlg.ChkScroll->setChecked(false);
    dlg.ChkNeceTabla->setChecked(false);
    // Only the loaded state of the other controls matters for the checks below; the values
    // asserted afterwards each come from a control changed here.
    dlg.RadioColor->setChecked(true);
    dlg.cbRes->setCurrentIndex(0);
    dlg.MemoPalabras->setPlainText(QStringLiteral("uno\ndi\"ce;algo"));
    dlg.Metodos[0].ComboMet->setCurrentIndex(1);   // "Botones de radio" after "Botones"
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    const json::object d = Escrito();
    // The two check boxes store "off" differently: nscroll disappears from the file, while nece
    // stays and becomes 0. Code that reads these keys has to treat a missing nscroll as unchecked.
    EXPECT_EQ(T(d, "tablasitems", "nscroll"), QStringLiteral("<absent>"));
    EXPECT_EQ(T(d, "tablasitems", "nece"), QStringLiteral("0"));
    // Index 3 was the custom size. Once another resolution is chosen, the old 1024 must not stay
    // behind in the file.
    EXPECT_EQ(T(d, "cuestionario", "h"), QStringLiteral("<absent>"));
    // "Botones" and "Botones de radio" share method number 1, and only catbotones separates them.
    // Moving from index 0 to index 1 therefore keeps catmet at 1 and removes the flag.
    EXPECT_EQ(T(d, "campo", "catbotones"), QStringLiteral("<absent>"));
    EXPECT_EQ(T(d, "campo", "catmet"), QStringLiteral("1"));
    // Words are joined with semicolons, so a word that contains one is put in double quotes, and a
    // double quote inside it becomes a single one. The lines uno and di"ce;algo turn into
    // uno;"di'ce;algo".
    EXPECT_EQ(JLeeTexto(d, "palabras_prohibidas"), QStringLiteral("uno;\"di'ce;algo\""));
    EXPECT_EQ(dlg.MemoPalabras->toPlainText(), QStringLiteral("uno\ndi'ce;algo"));
    // A final line break opens no empty word or file.
    Abrir();
    dlg.MemoPalabras->setPlainText(QStringLiteral("p1\np2\n"));
    // The script has to exist under templates before OK, because a local file named in this box
    // and not found there makes OK refuse.
    carpeta.Escribir(QStringLiteral("templates/a.js"), "x");
    dlg.MemoExternos->setPlainText(QStringLiteral("<script src='a.js'></script>\n"));
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    EXPECT_EQ(JLeeTexto(Escrito(), "palabras_prohibidas"), QStringLiteral("p1;p2"));
    EXPECT_EQ(JLeeTexto(Escrito(), "ficheros_externos"), QStringLiteral("<script src='a.js'></script>"));
}

TEST_F(ValPref, OkStopsAtTheFirstEmptyStyleAndWritesNothing)
{
    Abrir();
    const QByteArray antes = carpeta.Leer(QStringLiteral("vorlith.json"));
    struct TCaso {
        std::function<void()> vaciar;
        const char* sMensaje;
    };
    // Each case empties exactly one style. Row 2 of gridEstilTab is the footer and row 6 the
    // sub-table titles, with the style name in column 2.
    const TCaso casos[] = {
        {[&] { dlg.EditClaseCampo->clear(); }, "Estilo de los campos sin asignar."},
        {[&] { dlg.EditClaseTexto->clear(); }, "Estilo de los textos sin asignar."},
        {[&] { dlg.gridEstilTab->SetCells(2, 2, QString()); }, "Estilo del pie de tablas de items sin asignar."},
        {[&] { dlg.gridEstilTab->SetCells(2, 6, QString()); },
         "Estilo de los títulos de las subtablas de items sin asignar."},
    };
    for (const TCaso& c : casos) {
        // Reloading restores the style emptied by the previous case. This works because a refused
        // OK leaves the file as it was, so each case produces exactly one message of its own.
        Abrir();
        c.vaciar();
        mensajes.mensajes.clear();
        dlg.btnAceptarClick();
        EXPECT_FALSE(dlg.fGuardado);
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje));
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Opciones de sistema"));
    }
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), antes);
}

TEST_F(ValPref, TheImportStylesAreCheckedOnlyWhenShown)
{
    Abrir();
    dlg.btnAceptarClick();
    EXPECT_TRUE(dlg.fGuardado);
    TFormValPref otro;
    // Must be set before FormShow, which prepares the dialog according to it. The sample defines
    // no import styles, so those boxes start empty.
    otro.fGrupoImportacion = true;
    otro.FormShow();
    otro.btnAceptarClick();
    EXPECT_FALSE(otro.fGuardado);
    // EditClaseTexto was loaded with "Normal", so this message concerns the text style of the
    // import group, although it is worded like the ordinary one.
    EXPECT_EQ(Textos().last(), QStringLiteral("Estilo de los textos sin asignar."));
}

TEST_F(ValPref, ADamagedFileIsNeitherOverwrittenNorClosed)
{
    // The bracket is never closed, so the text cannot be parsed. The dialog still opens, showing
    // default values such as the width 700.
    carpeta.Escribir(QStringLiteral("vorlith.json"), "[1, 2");
    Abrir();
    EXPECT_EQ(dlg.EditLongX->text(), QStringLiteral("700"));
    EXPECT_EQ(dlg.GridFijas->Cells(2, 1), QStringLiteral("IDCOORD"));
    // Every ordinary style is filled in so that OK gets past the empty-style checks. Otherwise the
    // refusal would prove nothing about the damaged file.
    dlg.EditClaseCampo->setText(QStringLiteral("x"));
    dlg.EditClaseTexto->setText(QStringLiteral("x"));
    for (int r = 1; r <= 6; ++r) dlg.gridEstilTab->SetCells(2, r, QStringLiteral("x"));
    dlg.btnAceptarClick();
    EXPECT_FALSE(dlg.fGuardado);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), QByteArray("[1, 2"));
    EXPECT_FALSE(mensajes.mensajes.isEmpty());
}

TEST_F(ValPref, EmptyCustomSizeRefusesOk)
{
    Abrir();
    // The sample selects the custom resolution, so both size boxes count. An empty one is refused,
    // not saved as zero.
    dlg.EdtVertical->clear();
    dlg.btnAceptarClick();
    EXPECT_FALSE(dlg.fGuardado);
    EXPECT_EQ(Textos().last(), QStringLiteral("Tamaño incorrecto"));
}

TEST_F(ValPref, MethodControlsFollowTheirRules)
{
    Abrir();
    const TControlesMetodoPref& cat = dlg.Metodos[0];
    // Index 0 follows from catmet 1 together with catbotones 1, and "Horizontal" from catsubmet 3.
    // For the text type, alfmet 0 with alfsubmet 2 gives the multi-line box.
    EXPECT_EQ(cat.ComboMet->currentText(), QStringLiteral("Botones"));
    EXPECT_EQ(cat.ComboVis->currentText(), QStringLiteral("Horizontal"));
    EXPECT_TRUE(cat.ChkExtra->isChecked());
    EXPECT_EQ(dlg.Metodos[4].ComboMet->currentText(), QStringLiteral("Cuadro de texto multilinea"));
    EXPECT_FALSE(dlg.Metodos[4].ChkExtra->isChecked());
    EXPECT_EQ(dlg.Metodos[3].ComboMet->currentIndex(), -1);

    TControlesMetodoPref& num = dlg.Metodos[2];
    // Hiding the extra controls is decided for each variable type on its own: the slider hides
    // them in this row, and the row of cat keeps its layout box.
    num.ComboMet->setCurrentIndex(5);   // "Slider"
    EXPECT_TRUE(num.ChkExtra->isHidden());
    EXPECT_TRUE(num.ComboVis->isHidden());
    EXPECT_FALSE(cat.ComboVis->isHidden());

    TControlesMetodoPref& mul = dlg.Metodos[1];
    // Clearing the layout first shows that choosing buttons supplies a default, "Vertical", when
    // nothing is selected.
    mul.ComboVis->setCurrentIndex(-1);
    mul.ComboMet->setCurrentIndex(2);   // "Botones"
    EXPECT_FALSE(mul.ComboVis->isHidden());
    EXPECT_EQ(mul.ComboVis->currentText(), QStringLiteral("Vertical"));

    // The controls into a settings document's "campo", other keys kept.
    json::object doc{{"campo", json::object{{"nece", 1}, {"mulbotones", 1}}}};
    mul.ComboMet->setCurrentIndex(3);   // "Lista" of "Múltiple"
    num.ChkNoOscuro->setChecked(true);
    // Writes the method controls into any settings document, not just vorlith.json. It edits
    // "campo" in place, so the unrelated nece survives.
    dlg.GuardaMetodosCampo(doc);
    EXPECT_EQ(T(doc, "campo", "nece"), QStringLiteral("1"));
    // The position in the list is not the stored number: index 3, "Lista", is saved as method 2,
    // and the slider at index 5 is saved as 16. Reordering a list must not change these numbers.
    EXPECT_EQ(T(doc, "campo", "mulmet"), QStringLiteral("2"));
    // The document came in with mulbotones 1. It has to be removed, because a leftover flag would
    // contradict the list method now stored.
    EXPECT_EQ(T(doc, "campo", "mulbotones"), QStringLiteral("<absent>"));
    EXPECT_EQ(T(doc, "campo", "catbotones"), QStringLiteral("1"));
    EXPECT_EQ(T(doc, "campo", "nummetmet"), QStringLiteral("16"));
    EXPECT_EQ(T(doc, "campo", "nummetnoscuro"), QStringLiteral("1"));
}

TEST_F(ValPref, ItemTableTypesAndDisplayButtons)
{
    Abrir();
    // A new type refills the method list and leaves nothing selected, so a method of the previous
    // type is not carried over.
    dlg.ComboTipoTINormal->setCurrentIndex(1);
    ASSERT_EQ(dlg.ComboMetodoTINormal->count(), 2);
    EXPECT_EQ(dlg.ComboMetodoTINormal->itemText(0), QStringLiteral("Botones de check (Horiz.)"));
    EXPECT_EQ(dlg.ComboMetodoTINormal->currentIndex(), -1);
    dlg.ComboTipoTITexto->setCurrentIndex(1);   // date
    EXPECT_TRUE(dlg.PanelMulti->isHidden());
    dlg.ComboTipoTITexto->setCurrentIndex(0);
    EXPECT_FALSE(dlg.PanelMulti->isHidden());

    // A plain checkable button would switch itself off on the second click. Here it stays on, so
    // one of the three display modes remains chosen.
    dlg.btnRwd->click();
    dlg.btnRwd->click();
    EXPECT_TRUE(dlg.btnRwd->isChecked());
    EXPECT_FALSE(dlg.btnMobile->isChecked());
    EXPECT_FALSE(dlg.btnestandard->isChecked());
}

TEST_F(ValPref, StylesAreAddedModifiedAndDeletedThroughTheEditor)
{
    Abrir();
    QVariantMap recibido;
    // Stands in for the style editor. The parameters are copied before the result is stored, so
    // recibido holds only what the caller passed in.
    EstablecerAbridor(QStringLiteral("TFormFuenteEstilo"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        TEstilo e;
        e.Nombre = QStringLiteral("Nuevo");
        e.Name = QStringLiteral("Tahoma");
        e.bBorde = true;
        e.nFondoTop = 2;
        e.nGrosorTop = 4;
        e.nFondoLeft = 7;
        p[QStringLiteral("estilo")] = QVariant::fromValue(e);
        return int(QDialog::Accepted);
    });
    dlg.ToolButton1Click();
    // A new style is requested without an "estilo" entry, whereas modifying passes the current
    // style. That entry is how the editor is told which of the two it is doing.
    EXPECT_FALSE(recibido.contains(QStringLiteral("estilo")));
    ASSERT_EQ(dlg.ilEstilo.size(), 3u);
    EXPECT_EQ(dlg.gridEstilos->Cells(1, 3), QStringLiteral("Nuevo"));
    // With bBorde set, the top side is applied to the others: the left background 7 returned by
    // the editor is replaced by 2, and the right thickness becomes 4.
    EXPECT_EQ(dlg.ilEstilo[2].nFondoLeft, 2);
    EXPECT_EQ(dlg.ilEstilo[2].nGrosorRight, 4);

    dlg.gridEstilos->SetCelda(1, 1);
    // Set directly in the list because the style returned by the editor does not carry it.
    // Modifying replaces the other fields but has to keep this one.
    dlg.ilEstilo[0].sInterlineado = QStringLiteral("1.5");
    dlg.BtnModifEstiloClick();
    EXPECT_EQ(recibido.value(QStringLiteral("sCaption")).toString(), QStringLiteral("Modificar estilo"));
    EXPECT_EQ(recibido.value(QStringLiteral("estilo")).value<TEstilo>().Nombre, QStringLiteral("Normal"));
    EXPECT_EQ(dlg.ilEstilo[0].Nombre, QStringLiteral("Nuevo"));
    EXPECT_EQ(dlg.ilEstilo[0].sInterlineado, QStringLiteral("1.5"));

    mensajes.Responder(nResNo);
    dlg.BtnBorrarEstiloClick();
    EXPECT_EQ(dlg.ilEstilo.size(), 3u);
    EXPECT_EQ(mensajes.mensajes.last().sTexto, QStringLiteral("Nuevo ¿Eliminar estilo ?"));
    // Row 2 is "Campo", the style named by EditClaseCampo. The default answer deletes it, leaving
    // the title row and two styles.
    dlg.gridEstilos->SetCelda(1, 2);
    dlg.BtnBorrarEstiloClick();
    ASSERT_EQ(dlg.ilEstilo.size(), 2u);
    EXPECT_EQ(dlg.gridEstilos->RowCount(), 3);
    // A box naming the deleted style keeps the name.
    EXPECT_EQ(dlg.EditClaseCampo->text(), QStringLiteral("Campo"));
}

// The hidden legacy drop-downs (field, question, footer, columns, rows,
// sub-table titles) show the styles the old keys name.
TEST_F(ValPref, LegacyStyleKeysSelectTheirDropDowns)
{
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"J({"pregunta": {"pregnomfont": "Tahoma", "clasecampo": "x"},
      "tablasitems": {"clasepregunta": "A"}})J");
    Abrir();
    // The file has no "estilos" list, so the load creates nine styles itself.
    ASSERT_EQ(dlg.ilEstilo.size(), 9u);
    const QStringList esperados = {QStringLiteral("Texto de  las variables"), QStringLiteral("Pregunta tabla items"),
                                   QString(), QStringLiteral("Columnas tabla items"), QStringLiteral("Filas tabla items"),
                                   QString()};
    // An empty expected text stands for a drop-down with nothing selected, here the footer and the
    // sub-table titles.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(dlg.CombosAntiguos[i]->currentText(), esperados[int(i)]) << i;
    EXPECT_EQ(dlg.gridEstilTab->Cells(2, 4), QStringLiteral("Filas tabla items"));

    carpeta.Escribir(QStringLiteral("vorlith.json"), R"J({"pregunta": {"estilocampo": "Campo"},
      "tablasitems": {"estiloscol": "Normal", "estilopie": "otro"},
      "estilos": [{"nombre": "Normal"}, {"nombre": "Campo"}]})J");
    Abrir();
    EXPECT_EQ(dlg.CombosAntiguos[0]->currentText(), QStringLiteral("Campo"));
    // "otro" names no style in the list, so the drop-down stays unselected and does not fall back
    // to the first entry.
    EXPECT_EQ(dlg.CombosAntiguos[2]->currentIndex(), -1);
    EXPECT_EQ(dlg.CombosAntiguos[5]->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(dlg.EditClaseCampo->text(), QStringLiteral("Campo"));
    // Only estiloscol names "Normal" in this file, and that one old key fills rows 5 and 6 as well
    // as the last drop-down.
    EXPECT_EQ(dlg.gridEstilTab->Cells(2, 5), QStringLiteral("Normal"));
    EXPECT_EQ(dlg.gridEstilTab->Cells(2, 6), QStringLiteral("Normal"));
}

TEST_F(ValPref, PickersWriteOnlyOnOk)
{
    Abrir();
    int nRespuesta = QDialog::Rejected;
    QVariantMap recibido;
    // nRespuesta is captured by reference, so the same opener first cancels and later accepts. It
    // returns a style name both times, which shows that the caller looks at the result code before
    // using the name.
    EstablecerAbridor(QStringLiteral("TFormSelEstilos"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        p[QStringLiteral("sEstilSel")] = QStringLiteral("Campo");
        return nRespuesta;
    });
    dlg.BtnEstiloTexto->click();
    EXPECT_EQ(dlg.EditClaseTexto->text(), QStringLiteral("Normal"));
    EXPECT_EQ(recibido.value(QStringLiteral("sEstilSel")).toString(), QStringLiteral("Normal"));
    EXPECT_EQ(recibido.value(QStringLiteral("slEstilos")).toStringList(), QStringList({"Normal", "Campo"}));
    nRespuesta = QDialog::Accepted;
    dlg.BtnEstiloTexto->click();
    EXPECT_EQ(dlg.EditClaseTexto->text(), QStringLiteral("Campo"));
    dlg.gridEstilTab->SetCelda(2, 3);
    dlg.gridEstilTabDblClick();
    EXPECT_EQ(dlg.gridEstilTab->Cells(2, 3), QStringLiteral("Campo"));

    EstablecerAbridor(QStringLiteral("TColorDialog"), [](QWidget*, QVariantMap& p) {
        p[QStringLiteral("nColor")] = 0x00FF00;
        return int(QDialog::Accepted);
    });
    dlg.ShapePregActiva->click();
    EXPECT_EQ(TFormValPref::ColorMuestra(dlg.ShapePregActiva), 0x00FF00);
    // The background swatch answers any mouse button.
    QMouseEvent derecho(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                        Qt::NoModifier);
    // Delivered straight to the widget and handled before the call returns, so no visible window
    // is needed. click() could not be used, as it carries no mouse button.
    QCoreApplication::sendEvent(dlg.ColorFondo, &derecho);
    EXPECT_EQ(TFormValPref::ColorMuestra(dlg.ColorFondo), 0x00FF00);

    EstablecerAbridor(QStringLiteral("TFormPropsFondo"), [](QWidget*, QVariantMap& p) {
        EXPECT_TRUE(p.value(QStringLiteral("OpcSistema")).toBool());
        p[QStringLiteral("sFondoImagen")] = QStringLiteral("f.png");
        p[QStringLiteral("nFondoRepeat")] = 2;
        // The values are stored in the map although the dialog is cancelled; the caller has to
        // ignore them, and Preg stays empty.
        return int(QDialog::Rejected);
    });
    dlg.btnFondoClick();
    EXPECT_TRUE(dlg.Preg.sFondoImagen.isEmpty());
}

TEST_F(ValPref, IdentifierGridEditorsAndMoves)
{
    // Unlike most tests here, this one needs a shown and active window, because the cell editors
    // are driven with the keyboard.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // setCurrentWidget accepts only the page itself, which lies three parents above the grid.
    // Adding or removing a container around the grid means adjusting this chain.
    dlg.Paginas->setCurrentWidget(dlg.GridFijas->parentWidget()->parentWidget()->parentWidget());
    TAdvStringGrid* g = dlg.GridFijas;
    g->SetCelda(3, 2);
    dlg.EdicionFijas->AbrirEditor(g);
    auto* combo = qobject_cast<QComboBox*>(dlg.EdicionFijas->EditorAbierto());
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), QStringLiteral("No"));
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(g->Cells(3, 2), QStringLiteral("Sí"));
    EXPECT_EQ(g->Col(), 2);   // past "Insertar": "Campos Identificador" of the next row
    EXPECT_EQ(g->Row(), 3);
    auto* edit = qobject_cast<QLineEdit*>(dlg.EdicionFijas->EditorAbierto());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->maxLength(), 20);
    // Left leaves the cell from the start of the text, so the cursor is put there first. The move
    // goes back to the last editable column of the row above.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(g->Col(), 3);
    EXPECT_EQ(g->Row(), 2);
    // Closes the open editor before OK, so the grid holds its final values when it is read.
    dlg.EdicionFijas->SalirEditor();

    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    const json::object d = Escrito();
    const json::array* ids = JArray(d, "camposid");
    ASSERT_TRUE(ids && ids->size() == 23u);
    EXPECT_EQ(JLeeEntero(ids->at(1).as_object(), "id"), 2);
    // Row 2 of the grid is element 1 of the array, with id 2; this is the "Sí" chosen through the
    // combo.
    EXPECT_TRUE(JLeeBool(ids->at(1).as_object(), "activo"));
    EXPECT_EQ(JLeeTexto(ids->at(22).as_object(), "nomvar"), QStringLiteral("IDIMEI"));
}

TEST_F(ValPref, CssTemplatesAreCopiedIntoTemplates)
{
    Abrir();
    QTemporaryDir otra;
    const QString sOrigen = otra.filePath(QStringLiteral("mio.css"));
    QFile f(sOrigen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("body{}");
    f.close();

    dlg.eficCSS->setText(sOrigen);
    // A bare name without a folder is kept as it is. The file exists nowhere, and OK still accepts
    // it.
    dlg.eficCSSRWD->setText(QStringLiteral("suelto.css"));
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    EXPECT_EQ(dlg.eficCSS->text(), QStringLiteral("mio.css"));
    EXPECT_EQ(dlg.eficCSSRWD->text(), QStringLiteral("suelto.css"));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("templates/mio.css")), QByteArray("body{}"));
    EXPECT_EQ(JLeeTexto(Escrito(), "fichero_css"), QStringLiteral("mio.css"));

    // Already there and "No": nothing copied, the RWD box not examined.
    TFormValPref otro;
    otro.FormShow();
    // Different content makes an overwrite visible: after "No" the file must still read "viejo".
    carpeta.Escribir(QStringLiteral("templates/mio.css"), "viejo");
    otro.eficCSS->setText(sOrigen);
    // rwd.css was never created, so handling this box would end in a copy error. Its unchanged
    // full path shows that OK stopped at the first box.
    otro.eficCSSRWD->setText(otra.filePath(QStringLiteral("rwd.css")));
    mensajes.Responder(nResNo);
    otro.btnAceptarClick();
    EXPECT_FALSE(otro.fGuardado);
    EXPECT_EQ(carpeta.Leer(QStringLiteral("templates/mio.css")), QByteArray("viejo"));
    EXPECT_EQ(otro.eficCSSRWD->text(), otra.filePath(QStringLiteral("rwd.css")));

    // The templates folder itself, spelled another way: only the name is kept.
    otro.eficCSS->setText(carpeta.Ruta() + QStringLiteral("./templates/mio.css"));
    // The box still holds the path of the missing rwd.css, which would make this OK fail for a
    // reason unrelated to the path under test.
    otro.eficCSSRWD->clear();
    otro.btnAceptarClick();
    EXPECT_TRUE(otro.fGuardado);
    EXPECT_EQ(otro.eficCSS->text(), QStringLiteral("mio.css"));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("templates/mio.css")), QByteArray("viejo"));

    // A failed copy: said, refused, the old file kept.
    TFormValPref tercero;
    tercero.FormShow();
    tercero.eficCSS->setText(otra.filePath(QStringLiteral("no-existe.css")));
    tercero.btnAceptarClick();
    EXPECT_FALSE(tercero.fGuardado);
    EXPECT_EQ(mensajes.mensajes.last().sTexto,
              QStringLiteral("Se ha producido un error al copiar el fichero al directorio de la aplicación"));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, QStringLiteral("Error"));
}

TEST_F(ValPref, ExternalFilesMustLieInTemplates)
{
    Abrir();
    carpeta.Escribir(QStringLiteral("templates/a.js"), "x");
    // The first line names a file that exists under templates. The second is a web address and is
    // accepted without any file on disk.
    dlg.MemoExternos->setPlainText(QStringLiteral("<script src='a.js'></script>\n"
                                                  "<link href='https://cdn/x.css'>"));
    dlg.btnAceptarClick();
    EXPECT_TRUE(dlg.fGuardado);

    TFormValPref otro;
    otro.FormShow();
    otro.MemoExternos->setPlainText(QStringLiteral("<script src='b.js'></script>\n<link href='c.css'>"));
    mensajes.mensajes.clear();
    otro.btnAceptarClick();
    EXPECT_FALSE(otro.fGuardado);
    // Both missing files are reported in one message, in the order of the text, so the user is not
    // stopped once for each file.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Error"));
    const QString sFalta = QStringLiteral(" - El fichero no existe en el directorio templates de la aplicación. ");
    EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("b.js") + sFalta + QStringLiteral("\n\rc.css") + sFalta);
}

TEST_F(ValPref, ClearingACssBoxAsksFirst)
{
    Abrir();
    dlg.eficCSS->setText(QStringLiteral("a.css"));
    mensajes.Responder(nResNo);
    dlg.btnEliminaCSS->click();
    EXPECT_EQ(dlg.eficCSS->text(), QStringLiteral("a.css"));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, QStringLiteral("Eliminar"));
    // An empty reply stands for a cancelled file picker, which must leave the box as it was.
    EstablecerSelectorArchivos([](const TPeticionArchivo&) { return TRespuestaArchivo{}; });
    dlg.btnCargaCSS->click();
    EXPECT_EQ(dlg.eficCSS->text(), QStringLiteral("a.css"));
    EstablecerSelectorArchivos({});
    dlg.btnEliminaCSS->click();
    EXPECT_TRUE(dlg.eficCSS->text().isEmpty());
}

TEST_F(ValPref, TheLinkOpensOnlyWebAddresses)
{
    Abrir();
    // A local path, a script, an empty text and an address without a scheme are all refused; the
    // return value tells the caller that nothing was opened.
    for (const char* s : {"file:///etc/passwd", "javascript:alert(1)", "", "x.example"}) {
        dlg.lblurl->setText(QLatin1String(s));
        EXPECT_FALSE(dlg.lblurlClick()) << s;
    }
    dlg.btnEditarUrl->click();
    EXPECT_FALSE(dlg.Edturl->isHidden());
    EXPECT_EQ(dlg.btnEditarUrl->text(), QStringLiteral("Guardar"));
    dlg.Edturl->setText(QStringLiteral("https://otra"));
    // The label follows the edit box while it is being typed in, before "Guardar" is pressed. The
    // second click only closes the box.
    EXPECT_EQ(dlg.lblurl->text(), QStringLiteral("https://otra"));
    dlg.btnEditarUrl->click();
    EXPECT_TRUE(dlg.Edturl->isHidden());
}

// What a new study takes from the file written by OK.
TEST_F(ValPref, ANewStudyTakesWhatOkWrote)
{
    Abrir();
    dlg.EditLongX->setText(QStringLiteral("960"));
    dlg.Metodos[1].ComboMet->setCurrentIndex(3);   // "Lista" of "Múltiple"
    // Row 5 of the grid becomes element 4 of the study's identifier list, because the titles take
    // row 0.
    dlg.GridFijas->SetCells(2, 5, QStringLiteral("LAT"));
    dlg.GridFijas->SetCells(3, 5, QStringLiteral("Sí"));
    EstablecerAbridor(QStringLiteral("TFormFuenteEstilo"), [](QWidget*, QVariantMap& p) {
        TEstilo e;
        e.Nombre = QStringLiteral("Titulo");
        e.Size = 20;
        p[QStringLiteral("estilo")] = QVariant::fromValue(e);
        return int(QDialog::Accepted);
    });
    dlg.ToolButton1Click();
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);

    // Built only after OK, since it takes its defaults from the settings file at construction.
    TEstudioQue e;
    EXPECT_EQ(e.longX, 960);
    // Index 3 in the combo arrives as method number 2, the same translation the "campo" section
    // uses.
    EXPECT_EQ(e.MetodoDef[tvMul], 2);
    ASSERT_EQ(e.ListEstilos.Count(), 3);
    EXPECT_EQ(e.ListEstilos[2]->Size, 20);
    EXPECT_EQ(e.ListEstilos[0]->nGrosorTop, 3);
    ASSERT_EQ(e.ilVarsID.Count(), 23);
    EXPECT_TRUE(e.ilVarsID[4]->factiva);
    // The function belongs to the grid row and is unaffected by renaming the variable to LAT.
    EXPECT_EQ(e.ilVarsID[4]->funcion, QStringLiteral("GPS(LAT_GRADOSDEC)"));
    EXPECT_EQ(e.ilVarsID[4]->sVariable, QStringLiteral("LAT"));
}

TEST_F(ValPref, RegisteredOpenerAnswersTheFieldOrder)
{
    RegistrarDialogosIdiomas();
    // Replaces the modal loop: it plays the user, then hands back the dialog's result. FormShow is
    // called by hand because the window is not shown.
    EstablecerEjecutorModal([](QDialog& d_) {
        QDialog* d = &d_;
        // The cast is unchecked and holds only while TFormValPref is the dialog being run.
        auto* f = static_cast<TFormValPref*>(d);
        f->FormShow();
        f->ChkOrdenar->setChecked(true);
        f->btnAceptarClick();
        return f->result();
    });
    QVariantMap p;
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormValPref"), nullptr, p), int(QDialog::Accepted));
    // The ordering choice returns through the parameter map, as the caller of AbrirDialogo has no
    // access to the dialog object.
    EXPECT_TRUE(p.value(QStringLiteral("fOrdenarVariables")).toBool());
}

TEST_F(ValPref, EveryTabFitsAndEscapeCancels)
{
    // Set before showing so that the import group is laid out and measured too.
    dlg.fGrupoImportacion = true;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Optional: when this variable names a folder, each tab is saved there as a picture, the first
    // as opciones-01.png. Without it only the fit is checked.
    const QByteArray sCapturas = qgetenv("OPCIONES_CAPTURAS");
    for (int i = 0; i < dlg.Paginas->count(); ++i) {
        dlg.Paginas->setCurrentIndex(i);
        // Lets Qt finish the layout of the new tab; measuring earlier could use outdated sizes.
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(&dlg), QStringList()) << dlg.Paginas->tabText(i).toStdString();
        if (!sCapturas.isEmpty())
            dlg.grab().save(QString::fromLocal8Bit(sCapturas) + QStringLiteral("/opciones-%1.png").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    dlg.hide();
    const QByteArray antes = carpeta.Leer(QStringLiteral("vorlith.json"));
    EXPECT_EQ(SalidasQueFallan(&dlg), QStringList());
    // Leaving the dialog without OK must not touch the settings, so the bytes are compared with
    // those read before.
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), antes);
}

// The settings a new user starts with pass OK untouched, and a new study takes their size and styles.
TEST_F(ValPref, TheFirstRunSettingsPassOk)
{
    QFile f(QStringLiteral(VORLITH_CONFIG_INICIAL));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray semilla = f.readAll();
    // The marker is replaced by a folder inside the temporary one, so the test does not depend on
    // a path of the machine it runs on.
    semilla.replace("@ESTUDIOS@", carpeta.Archivo(QStringLiteral("estudios")).toUtf8());
    carpeta.Escribir(QStringLiteral("vorlith.json"), semilla);
    Abrir();
    EXPECT_EQ(dlg.EditLongX->text(), QStringLiteral("700"));
    EXPECT_EQ(dlg.EditLongY->text(), QStringLiteral("525"));
    dlg.btnAceptarClick();
    EXPECT_TRUE(dlg.fGuardado) << Textos().join(u'|').toStdString();

    TEstudioQue e;
    EXPECT_EQ(e.longX, 700);
    EXPECT_EQ(e.LongY, 525);
    EXPECT_EQ(e.ListEstilos.Count(), 3);
    EXPECT_EQ(e.ColorPre, TColor(0xC2D8BE));   // never a black question
    EXPECT_EQ(e.ColorCmp, TColor(0xE1C7A2));
    // New texts and fields take these sizes: none may be drawn empty.
    for (int i = 0; i < e.ListEstilos.Count(); ++i) {
        const TEstilo* s = e.ListEstilos[i];
        EXPECT_GT(s->LongX, 0) << s->Nombre.toStdString();
        EXPECT_GT(s->LongY, 0) << s->Nombre.toStdString();
    }
    EXPECT_GT(e.Camp1LongX, 0);
    EXPECT_GT(e.Camp1LongY, 0);
    EXPECT_GT(e.Camp2LongX, 0);
    EXPECT_GT(e.Camp2LongY, 0);
    // A coded field is shown as buttons, not as a text box.
    EXPECT_EQ(e.MetodoDef[tvCatNom], 1);
    EXPECT_EQ(e.MetodoDef[tvMul], 1);
}
