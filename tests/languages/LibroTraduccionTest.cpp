// The translation workbook: written by the export, read back by the import
// through its dialog, with the sheets, headings and failures it may have.
#include "AjusteTextos.h"
#include "EstudioTraduccion.h"
#include "SalidaDialogo.h"

#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "languages/FRImportarIdioma.h"
#include "languages/FRTraduccion.h"
#include "languages/FilasTraduccion.h"
#include "languages/LibroTraduccion.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// Drives the translation form's export and import with scripted answers in place of the user:
// Responder supplies the path for the file dialog, Elegir the sheet and heading for the import
// dialog, and men holds the messages shown. Both install handlers, so they must be called before
// the button click that needs them. Most tests then compare the form's grid with the workbook read
// back through LeerLibroTraduccion, or with the texts stored in DameEstudio(). Language numbers 2
// and 3 of the study are English and Deutsch, which are entries 0 and 1 of the form's language box
// and columns 4 and 5 of an exported sheet.
class LibroTraduccion : public trad::TEntorno {
protected:
    void TearDown() override
    {
        // The handlers installed by Responder and Elegir capture this fixture, so the hooks are
        // reset before it goes away.
        EstablecerSelectorArchivos({});
        ReiniciarAbridores();
        TEntorno::TearDown();
    }
    static std::unique_ptr<TFormTraduccion> Abrir() { return trad::AbrirTraduccion(); }
    // The file dialog answers with the path, and records what it was asked.
    void Responder(const QString& sRuta)
    {
        // The path is captured by value because the handler runs later, inside the click. An empty
        // path answers as Cancel.
        EstablecerSelectorArchivos([this, sRuta](const TPeticionArchivo& p) {
            peticiones << p;
            TRespuestaArchivo r;
            r.fCancelado = sRuta.isEmpty();
            r.sRuta = sRuta;
            return r;
        });
    }
    // The import dialog chooses sheet h and language heading s, or cancels.
    void Elegir(int h, const QString& s)
    {
        // Both early returns convert to int because a lambda without a declared return type needs
        // the same type in each return, and result() gives an int.
        EstablecerEjecutorModal([this, h, s](QDialog& dlg) {
            auto* f = qobject_cast<TFormImportarIdioma*>(&dlg);
            // Any other modal dialog is rejected and leaves no entry in vistos.
            if (!f) return int(QDialog::Rejected);
            // isVisibleTo tells whether the box would appear if its dialog were shown, so it works
            // here although the dialog is never opened on screen.
            vistos << f->ComboHoja->isVisibleTo(f);
            f->ComboHoja->setCurrentIndex(h);
            // The language list depends on the sheet, so the change handler must run before the
            // heading is looked up.
            f->ComboHojaChange();
            // MatchFixedString ignores case, so "english" finds "English". A heading that is not
            // in the list gives -1, which selects nothing.
            f->ComboIdioma->setCurrentIndex(f->ComboIdioma->findText(s, Qt::MatchFixedString));
            if (s.isEmpty()) return int(QDialog::Rejected);
            f->btnAceptarClick();
            return f->result();
        });
    }
    QString Ruta(const char* s) const { return gComun.sCarpetaEstudios + QStringLiteral("/TRAD/") + QLatin1String(s); }
    // Requests in the order made, so a test can check the title, folder and name proposed.
    QList<TPeticionArchivo> peticiones;
    // One entry per import dialog run through Elegir: whether its sheet box was to be seen.
    QList<bool> vistos;
};

// A workbook of several sheets, each a list of rows of cells.
void Libro(const QString& sRuta, const QList<std::pair<QString, QList<QStringList>>>& hojas)
{
    lxw_workbook* wb = workbook_new(sRuta.toUtf8().constData());
    for (const auto& [sNombre, filas] : hojas) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sNombre.toUtf8().constData());
        // The library counts rows and columns from 0, as the grid does, so row 0 holds the
        // headings.
        for (int r = 0; r < filas.size(); ++r)
            for (int c = 0; c < filas[r].size(); ++c)
                if (!filas[r][c].isEmpty()) worksheet_write_string(ws, r, c, filas[r][c].toUtf8().constData(), nullptr);
    }
    // Closing is what writes the file. The assertion needs a function returning void, and a
    // failure leaves only this helper, not the test that called it.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

}   // namespace

TEST_F(LibroTraduccion, ExportarYVolverAImportar)
{
    // The blanks at both ends show where trimming happens: the workbook loses them, the study
    // keeps them.
    DameEstudio()->GuardaProtocolo(2, QStringLiteral("  Protocol<br>two  "));
    DameEstudio()->ListObs[0]->GuardaTexto(3, QStringLiteral("Bemerkung"));
    auto d = Abrir();
    const QString sLibro = Ruta("Translate_TRAD.xlsx");
    Responder(sLibro);
    d->btnExportarClick();
    ASSERT_EQ(peticiones.size(), 1);
    EXPECT_EQ(peticiones[0].sTitulo, QStringLiteral("Guardar información"));
    EXPECT_EQ(peticiones[0].sNombre, QStringLiteral("Translate_TRAD"));
    EXPECT_EQ(peticiones[0].sCarpeta, gComun.sCarpetaEstudios + QStringLiteral("/TRAD"));
    EXPECT_TRUE(peticiones[0].fGuardar);
    // Checked with ASSERT because last() must not be called on an empty list.
    ASSERT_FALSE(men.mensajes.isEmpty());
    EXPECT_EQ(men.mensajes.last().sTexto, QStringLiteral("Fichero Translate_TRAD.xlsx creado"));
    EXPECT_EQ(men.mensajes.last().sCaption, QStringLiteral("Fichero traducciones"));

    QList<THojaTraduccion> hojas;
    QString sError;
    ASSERT_TRUE(LeerLibroTraduccion(sLibro, hojas, sError)) << sError.toStdString();
    ASSERT_EQ(hojas.size(), 1);
    const TCeldasGrid& h = hojas[0].celdas;
    // The heading row counts in both, so row r of the sheet is row r of the form's grid.
    EXPECT_EQ(h.RowCount(), d->gridInfo->RowCount());
    EXPECT_EQ(h.ColCount(), 6);
    const QStringList cab = {QStringLiteral("Línea"), QStringLiteral("Ubicación"), QStringLiteral("Tipo"),
                             QStringLiteral("Idioma por defecto: Español"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(h.Cell(c, 0), cab[c]);
    EXPECT_EQ(h.Cell(4, 1), QStringLiteral("Protocol<br>two"));   // trimmed
    // The first column carries the row's own number: row 7 reads "7".
    EXPECT_EQ(h.Cell(0, 7), QStringLiteral("7"));
    // The observation's text sits on the last row but one. It was stored for language 3, hence
    // column 5.
    EXPECT_EQ(h.Cell(5, d->gridInfo->RowCount() - 2), QStringLiteral("Bemerkung"));

    // Imported into the language shown, the column is as stored but trimmed.
    d->gridInfo->Celdas().SetCell(4, 3, QStringLiteral("edited"));
    Responder(sLibro);
    // Lower case on purpose: the heading in the sheet is "English".
    Elegir(0, QStringLiteral("english"));
    d->BtnImportarClick();
    // A workbook of one sheet hides the sheet box. The single entry also shows that the dialog ran
    // just once.
    EXPECT_EQ(vistos, QList<bool>{false});
    EXPECT_EQ(men.mensajes.last().sTexto, QStringLiteral("Importación finalizada"));
    EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("Protocol<br>two"));
    // The box shows a line feed where the grid keeps "<br>".
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("Protocol\ntwo"));
    // The change of language stored the column shown before.
    EXPECT_EQ(DameEstudio()->RetornaProtocolo(2), QStringLiteral("  Protocol<br>two  "));
    // Another language of the sheet: the language box follows; Aceptar stores
    // it. A name typed without extension opens the .xlsx.
    Responder(Ruta("Translate_TRAD"));
    Elegir(0, QStringLiteral("Deutsch"));
    d->BtnImportarClick();
    EXPECT_EQ(d->CmbIdiomas->currentIndex(), 1);
    EXPECT_EQ(d->gridInfo->Cells(4, d->gridInfo->RowCount() - 2), QStringLiteral("Bemerkung"));
    // The current row is still the protocol's, so Aceptar has to take this text from the box
    // before it stores the Deutsch column.
    d->Edit->setPlainText(QStringLiteral("Protokoll"));
    d->btnAceptarClick();
    EXPECT_EQ(DameEstudio()->RetornaProtocolo(3), QStringLiteral("Protokoll"));
}

TEST_F(LibroTraduccion, HojasCabecerasYFilasDesplazadas)
{
    const QString sLibro = Ruta("tres.xlsx");
    // "Dos" has a blank heading in column F between Deutsch (4) and English (6). Its second data
    // row is missing, and its last data row is 3.
    Libro(sLibro, {{QStringLiteral("Uno"), {{"Línea", "Ubicación", "Tipo", "", "", "English"}}},
                   {QStringLiteral("Dos"), {{"Línea", "Ubicación", "Tipo", "Def", "Deutsch", "", "English"}, {"1", "", "", "", "", "", "P1"},
                                            {}, {"3", "", "", "", "", "", "P3"}}},
                   {QStringLiteral("Tres"), {{"Línea", "", "", "", "Klingon"}}}});
    auto d = Abrir();
    // Rows 1 to 3 are covered by the sheet "Dos" and rows 4 and 5 are not, so this text tells an
    // emptied cell from one left alone.
    for (int r = 1; r < 6; ++r) d->gridInfo->Celdas().SetCell(4, r, QStringLiteral("antes"));
    QStringList hojas, idiomas;
    EstablecerEjecutorModal([&](QDialog& dlg) {
        auto* f = qobject_cast<TFormImportarIdioma*>(&dlg);
        for (int i = 0; i < f->ComboHoja->count(); ++i) hojas << f->ComboHoja->itemText(i);
        EXPECT_TRUE(f->ComboHoja->isVisibleTo(f));
        EXPECT_EQ(f->ComboHoja->currentIndex(), 0);
        // No language is chosen beforehand, which is what makes the warning below reachable.
        EXPECT_EQ(f->ComboIdioma->currentIndex(), -1);
        f->ComboHoja->setCurrentIndex(1);
        f->ComboHojaChange();
        for (int i = 0; i < f->ComboIdioma->count(); ++i) idiomas << f->ComboIdioma->itemText(i);
        // Without a language the dialog warns and stays.
        f->btnAceptarClick();
        EXPECT_EQ(men.mensajes.last().sTexto, QStringLiteral("Seleccione un idioma"));
        EXPECT_EQ(men.mensajes.last().sCaption, QStringLiteral("Importar idioma"));
        // Entry 1 is English. Its column must come from the heading's own record, 6, and not from
        // its place in the list: counting on from Deutsch would give 5, the blank column.
        f->ComboIdioma->setCurrentIndex(1);
        f->btnAceptarClick();
        return f->result();
    });
    Responder(sLibro);
    d->BtnImportarClick();
    EXPECT_EQ(hojas, (QStringList{QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}));
    // Column D is never offered; a blank heading shifts nothing.
    EXPECT_EQ(idiomas, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
    EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("P1"));
    // The missing row empties the cell that held "antes", because it lies within the sheet's rows.
    EXPECT_EQ(d->gridInfo->Cells(4, 2), QString());
    EXPECT_EQ(d->gridInfo->Cells(4, 3), QStringLiteral("P3"));
    // Rows past the sheet's end keep their text: the change of language stored
    // the column's edits and filled them in again.
    EXPECT_EQ(d->gridInfo->Cells(4, 5), QStringLiteral("antes"));
    // A heading that is no language of the study: a warning, the grid unchanged.
    Responder(sLibro);
    // The dialog offers any heading after column D and accepts this one. The refusal comes
    // afterwards, from the form, when it looks for the language in the study.
    Elegir(2, QStringLiteral("Klingon"));
    d->BtnImportarClick();
    EXPECT_EQ(men.mensajes.last().sTexto, QStringLiteral("El idioma seleccionado no se encuentra en el cuestionario"));
    EXPECT_EQ(men.mensajes.last().sCaption, QStringLiteral("Importar traducciones"));
    EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("P1"));
}

TEST_F(LibroTraduccion, FicherosQueNoSePuedenLeerNiEscribir)
{
    auto d = Abrir();
    d->gridInfo->Celdas().SetCell(4, 1, QStringLiteral("kept"));
    // Taken after opening the form, so only messages from the imports below would change the
    // count.
    const int nMensajes = int(men.mensajes.size());
    // Another extension ends the import without a message; Cancel does too.
    for (const char* s : {"otro.txt", ""}) {
        // The empty name becomes an empty path, which Responder answers as Cancel.
        Responder(s[0] ? Ruta(s) : QString());
        d->BtnImportarClick();
        EXPECT_EQ(men.mensajes.size(), nMensajes) << s;
    }
    // A damaged workbook and a .xls this build cannot read: a warning naming the file.
    QFile f(Ruta("roto.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // It begins with the signature of a zip entry, as an .xlsx does, but no archive follows. The
    // extension is accepted and the failure comes from reading the content.
    f.write("PK\x03\x04 not a workbook");
    f.close();
    for (const char* s : {"roto.xlsx", "viejo.xls"}) {
        Responder(Ruta(s));
        d->BtnImportarClick();
        EXPECT_TRUE(men.mensajes.last().sTexto.contains(Ruta(s))) << men.mensajes.last().sTexto.toStdString();
        // A failed read must leave even the unstored edit in place.
        EXPECT_EQ(d->gridInfo->Cells(4, 1), QStringLiteral("kept"));
    }
    // A folder that cannot be written: a warning naming the file, no "creado".
    const QString sRuta = gComun.sCarpetaEstudios + QStringLiteral("/no/existe/libro.xlsx");
    Responder(sRuta);
    d->btnExportarClick();
    EXPECT_TRUE(men.mensajes.last().sTexto.contains(sRuta));
    // Looks through all the messages of the test, so it has to come before the export below that
    // succeeds.
    for (const TMensaje& m : men.mensajes) EXPECT_FALSE(m.sTexto.contains(QStringLiteral("creado")));
    EXPECT_FALSE(QFile::exists(sRuta));
    // The proposed name without extension gets .xlsx.
    Responder(Ruta("sin_extension"));
    d->btnExportarClick();
    EXPECT_TRUE(QFile::exists(Ruta("sin_extension.xlsx")));
}

TEST_F(LibroTraduccion, DialogoDeUnaHojaYDeTres)
{
    {
        // The heading of column D is in the list but never offered.
        TFormImportarIdioma f;
        f.ComboHoja->addItem(QStringLiteral("Hoja1"));
        // One list for each entry of ComboHoja, in the same order, and each heading with its
        // column counted from 0. Column D is therefore 3.
        f.ilhojas = {{{QStringLiteral("Idioma por defecto: Español"), 3}, {QStringLiteral("English"), 4}, {QStringLiteral("Deutsch"), 6}}};
        f.ComboHoja->setCurrentIndex(0);
        f.ComboHojaChange();
        ASSERT_EQ(f.ComboIdioma->count(), 2);
        EXPECT_EQ(f.ComboIdioma->itemText(0), QStringLiteral("English"));
        EXPECT_EQ(f.ComboIdioma->currentIndex(), -1);
        f.ComboIdioma->setCurrentIndex(1);
        ASSERT_TRUE(f.Cabecera());
        // Entry 1 of the box is the third heading of the list, since the one of column D is
        // skipped. Without that shift the answer would be 4.
        EXPECT_EQ(f.Cabecera()->nColumna, 6);
    }
    TFormImportarIdioma una;
    una.UnaSolaHoja();
    EXPECT_FALSE(una.ComboHoja->isVisibleTo(&una));
    // With the sheet row hidden the language row moves up, from 51 to 35 for the label and from 48
    // to 30 for the box, as the dialog of several sheets shows below.
    EXPECT_EQ(una.lblIdioma->y(), 35);
    EXPECT_EQ(una.ComboIdioma->y(), 30);
    TFormImportarIdioma tres;
    EXPECT_EQ(tres.lblHoja->y(), 16);
    EXPECT_EQ(tres.ComboHoja->y(), 13);
    EXPECT_EQ(tres.lblIdioma->y(), 51);
    EXPECT_EQ(tres.ComboIdioma->y(), 48);
    EXPECT_TRUE(TextosQueNoCaben(&tres).isEmpty()) << TextosQueNoCaben(&tres).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&tres).isEmpty()) << SalidasQueFallan(&tres).join(u'\n').toStdString();
    // Pictures of both dialogs are saved only when the variable names a folder; an ordinary run
    // skips this.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        for (auto [dlg, s] : {std::pair{&una, "importar_una.png"}, std::pair{&tres, "importar_tres.png"}}) {
            // Adding items to an empty box makes the first one current, so ComboHojaChange fills
            // in the headings of "Hoja1".
            dlg->ComboHoja->addItems({QStringLiteral("Hoja1"), QStringLiteral("Hoja2"), QStringLiteral("Hoja3")});
            dlg->ilhojas = {{{QStringLiteral("English"), 4}}, {}, {}};
            dlg->ComboHojaChange();
            dlg->show();
            // Lets the pending layout and paint events run before the picture is taken.
            QApplication::processEvents();
            dlg->grab().save(sDir + u'/' + QLatin1String(s));
        }
    }
}

// The fuzz seeds: shared, inline and rich strings, cells without a reference,
// rows and columns named from A1.
TEST(LecturaLibro, SemillasDelFuzz)
{
    // The folder is found relative to the configuration file's path, which is fixed at build time,
    // so the working directory does not matter.
    const QString sDir = QFileInfo(QStringLiteral(VORLITH_CONFIG_INICIAL)).dir().filePath(QStringLiteral("../../fuzz/corpus/libro_traduccion/"));
    QList<THojaTraduccion> hojas;
    QString sError;
    ASSERT_TRUE(LeerLibroTraduccion(sDir + QStringLiteral("dos_hojas.xlsx"), hojas, sError)) << sError.toStdString();
    ASSERT_EQ(hojas.size(), 2);
    EXPECT_EQ(hojas[0].sNombre, QStringLiteral("Uno"));
    EXPECT_EQ(hojas[0].celdas.Cell(0, 0), QStringLiteral("Línea"));
    EXPECT_EQ(hojas[0].celdas.Cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(hojas[0].celdas.Cell(4, 1), QStringLiteral("Bye"));
    const TCeldasGrid& h = hojas[1].celdas;
    EXPECT_EQ(h.Cell(4, 0), QStringLiteral("Deutsch"));
    EXPECT_EQ(h.Cell(6, 0), QStringLiteral("English"));
    EXPECT_EQ(h.Cell(6, 3), QStringLiteral("Bye"));
    EXPECT_EQ(h.Cell(7, 3), QStringLiteral("x"));
    // The heading row and three more: row 3 is the last one with cells.
    EXPECT_EQ(h.RowCount(), 4);
    // Given as bytes, this is content to read and not a path. The list still holds the two sheets
    // read before, so finding it empty shows that a failed read clears it.
    EXPECT_FALSE(LeerLibroTraduccion(QByteArray("PK"), hojas, sError));
    EXPECT_FALSE(sError.isEmpty());
    EXPECT_TRUE(hojas.isEmpty());
}

TEST_F(LibroTraduccion, ExportarConOtroIdiomaALaVistaYAceptar)
{
    auto d = Abrir();
    d->CmbIdiomas->setCurrentIndex(1);
    // Called after the index is set so that the form shows the Deutsch column before the text is
    // typed.
    d->CmbIdiomasChange();
    d->Edit->setPlainText(QStringLiteral("Protokoll"));
    Responder(Ruta("libro.xlsx"));
    d->btnExportarClick();
    // The export covers every language but must leave the form on the one shown, or Aceptar would
    // store the typed text under another language.
    EXPECT_EQ(d->nIdiomaCombo, 1);
    // Unstored edits do not reach the workbook.
    QList<THojaTraduccion> hojas;
    QString sError;
    ASSERT_TRUE(LeerLibroTraduccion(Ruta("libro.xlsx"), hojas, sError));
    // Column 5 is Deutsch and row 1 the protocol, whose new text is still only in the box.
    EXPECT_EQ(hojas[0].celdas.Cell(5, 1), QString());
    d->btnAceptarClick();
    EXPECT_EQ(DameEstudio()->RetornaProtocolo(3), QStringLiteral("Protokoll"));
    // The text went to language 3 alone; English stays empty.
    EXPECT_TRUE(DameEstudio()->RetornaProtocolo(2).isEmpty());
}
