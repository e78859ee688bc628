// The table import, the manager and the link dialog, offscreen: the three
// read routes, the name rules, the manager's rows and copy, the link, and a
// table saved with the study and opened again.
#include "io/EstadoIO.h"
#include "io/FREnlazTabVar.h"
#include "io/FRGesTaules.h"
#include "io/FRGesTaulesJerar.h"
#include "io/FRImpJerarquica.h"
#include "io/Jerarquias.h"
#include "io/FRImpTaules.h"
#include "io/RegistroTablas.h"
#include "io/TablasAuxiliares.h"

#include "../model/EntornoArchivo.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "checking/Referencias.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "model/RegistrosMenores.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TAdvGridImportDialog.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TConexionADO.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// VORLITH_TEST_DATA must be a string literal, because it is joined to "/office/" at compile time.
// Fixture("tablas.xls") gives the test data folder followed by /office/tablas.xls.
QString Fixture(const char* s) { return QStringLiteral(VORLITH_TEST_DATA "/office/") + QLatin1String(s); }

// Fixture that plays the user. SetUp installs a modal runner and a file picker that read the
// members below at the moment of the call, so a test steers a dialog by assigning sRuta,
// nImportarTexto, fnOpciones or fnModal before the click that needs them. Yes/no answers are
// queued the same way with mensajes.Responder.
class TablasDialogos : public EntornoArchivo {
protected:
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        ReiniciarEstadoIO();
        RegistrarDialogosTablas();
        EstablecerEjecutorModal([this](QDialog& dlg) {
            // The text options dialog is caught before fnModal, which therefore never sees it.
            // fnOpciones can only inspect or change that dialog; the result comes from
            // nImportarTexto.
            if (auto* d = qobject_cast<TAdvGridImportDialog*>(&dlg)) {
                if (fnOpciones) fnOpciones(*d);
                return nImportarTexto;
            }
            // Without fnModal a dialog counts as cancelled, so a test that opens one by accident
            // does not block waiting for input.
            return fnModal ? fnModal(dlg) : int(QDialog::Rejected);
        });
        EstablecerSelectorArchivos([this](const TPeticionArchivo& p) {
            // The request is kept even when the answer is a cancel, so a test can check the
            // filters and the folder without choosing a file.
            peticion = p;
            TRespuestaArchivo r;
            r.fCancelado = sRuta.isEmpty();
            r.sRuta = sRuta;
            return r;
        });
    }
    void TearDown() override
    {
        // The ADO opener may still name a database in this test's temporary folder, and the file
        // picker holds a pointer to this fixture. Both are cleared here, before either goes away,
        // or a later call would use something already destroyed.
        EstablecerAbridorADO({});
        EstablecerSelectorArchivos({});
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        ReiniciarEstadoIO();
        EntornoArchivo::TearDown();
    }
    // A copy of a fixture under another name in the temporary folder.
    QString Copia(const char* sFixture, const char* sNombre)
    {
        const QString s = dir.filePath(QLatin1String(sNombre));
        // QFile::copy refuses to overwrite an existing file, so an earlier copy under the same
        // name has to go first.
        QFile::remove(s);
        EXPECT_TRUE(QFile::copy(Fixture(sFixture), s));
        return s;
    }
    QString Escribe(const char* sNombre, const QByteArray& datos)
    {
        const QString s = dir.filePath(QLatin1String(sNombre));
        QFile f(s);
        // WriteOnly truncates, so a test can write the same name twice, as the loop over "mal.csv"
        // does. The file is flushed and closed when f leaves scope, before a dialog reads it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return s;
    }
    // The import dialog on a workbook, connected.
    std::unique_ptr<TFormImpTaules> Conectado(const QString& sFich, int nDriver = TFormImpTaules::nDriverExcel)
    {
        // Follows the user's order: driver, file, connect. sRuta must be set before btnNomDBClick,
        // since the picker reads it during that click. The dialog is returned even when connecting
        // failed, so the caller checks lbTaules or the messages. No sheet of a workbook is chosen
        // yet.
        auto d = std::make_unique<TFormImpTaules>(nullptr, false);
        d->cmbDriver->setCurrentIndex(nDriver);
        sRuta = sFich;
        d->btnNomDBClick();
        d->btnConectarClick();
        return d;
    }
    static void Elegir(TFormImpTaules& d, const QString& sHoja)
    {
        // ASSERT_FALSE returns only from this helper, so after a failure here the calling test
        // goes on with the earlier sheet. Making the item current is what loads the sheet.
        const auto l = d.lbTaules->findItems(sHoja, Qt::MatchExactly);
        ASSERT_FALSE(l.isEmpty()) << sHoja.toStdString();
        d.lbTaules->setCurrentItem(l.first());
    }
    static QStringList Fila(const TAdvStringGrid& g, int r)
    {
        // Column 0 is included. It holds the row number, so expected header rows begin with "" and
        // record rows with a number.
        QStringList sl;
        for (int c = 0; c < g.ColCount(); ++c) sl << g.Cells(c, r);
        return sl;
    }
    // An empty text when nothing was shown turns a missing message into a failed comparison
    // instead of a crash on last().
    QString UltimoMensaje() const { return mensajes.mensajes.isEmpty() ? QString() : mensajes.mensajes.last().sTexto; }
    void Captura(QWidget& w, const char* sNombre)
    {
        // Pictures are taken only when VORLITH_CAPTURAS names a folder. The events are processed
        // before the grab so that the layout is finished, and the window is hidden again
        // afterwards.
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
            w.show();
            QApplication::processEvents();
            w.grab().save(sDir + QLatin1Char('/') + QLatin1String(sNombre) + QStringLiteral(".png"));
            w.hide();
        }
    }
    // A SQLite file standing for a workbook that the ADO route reads.
    QString LibroSQLite()
    {
        const QString sBase = dir.filePath("libro.db");
        {
            // The inner block makes q and db end before removeDatabase is called; Qt keeps a
            // connection in use, and warns, while copies of it or queries on it are alive. The
            // connection has its own name so the default one is not touched.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep_dialogo");
            db.setDatabaseName(sBase);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            // The tables cover the listing rules. Names ending in "$" stand for sheets, while
            // "provincias$xlnm#_FilterDatabase" and "Database$" must not be listed. In
            // co]mi""llas$ the doubled quote is SQL for a single one, so the name holds both a
            // bracket and a quote and tests the quoting.
            for (const char* s : {R"(CREATE TABLE "provincias$" (codigo TEXT, nombre TEXT))",
                                  R"(INSERT INTO "provincias$" VALUES ('08', 'Barcelona'), ('17', 'Girona'), ('25', 'Lleida'))",
                                  R"(CREATE TABLE "provincias$xlnm#_FilterDatabase" (a TEXT))",
                                  R"(CREATE TABLE "Database$" (a TEXT))", R"(CREATE TABLE "vacia$" (a TEXT))",
                                  R"(CREATE TABLE "co]mi""llas$" (a TEXT))", R"(INSERT INTO "co]mi""llas$" VALUES ('suya'))"})
                EXPECT_TRUE(q.exec(QString::fromUtf8(s))) << s;
            db.close();
        }
        QSqlDatabase::removeDatabase("prep_dialogo");
        // The requested connection text is ignored and the SQLite file is given instead. sBase is
        // captured by value because the opener is called long after this method has returned.
        EstablecerAbridorADO([sBase](const QString&, TOrigenSQL& o) {
            o.sDriver = "QSQLITE";
            o.sBase = sBase;
            return true;
        });
        // Only the .xlsx name matters. The content is no workbook, so sheets can appear in the
        // list only through the ADO opener.
        return Escribe("origen.xlsx", "no se lee: el abridor da la base");
    }

    // Each test has its own fixture object and thus its own folder, which is deleted with its
    // content when the fixture is destroyed.
    QTemporaryDir dir;
    // Path the file picker will answer with; empty means that the user cancelled.
    QString sRuta;
    TPeticionArchivo peticion;
    // Accepted by default, so text imports go through with the options the dialog starts with.
    int nImportarTexto = QDialog::Accepted;
    std::function<void(TAdvGridImportDialog&)> fnOpciones;
    std::function<int(QDialog&)> fnModal;
};

TEST_F(TablasDialogos, ImportacionControlesYSalidas)
{
    TFormImpTaules d(nullptr, false);
    EXPECT_EQ(d.windowTitle(), "Incorporación de Tablas");
    EXPECT_EQ(d.cmbDriver->count(), 2);
    EXPECT_EQ(d.cmbDriver->itemText(1), "CSV / Texto tab.");
    EXPECT_EQ(d.cmbDriver->currentIndex(), -1);   // nothing remembered
    EXPECT_TRUE(d.chkNombres->isChecked());
    EXPECT_FALSE(d.btnImportar->isEnabled());
    EXPECT_TRUE(d.editNomDB->isReadOnly());
    EXPECT_TRUE(d.editColIni->isHidden());
    // -1 means that no sheet has been chosen.
    EXPECT_EQ(d.nIndexlbTaules, -1);
    d.cmbDriver->setCurrentIndex(TFormImpTaules::nDriverExcel);
    // sRuta is still empty, so the picker answers with a cancel. The request is recorded all the
    // same, and the dialog stays without a file for the connect click further down.
    d.btnNomDBClick();
    EXPECT_EQ(peticion.slFiltros.size(), 2);
    EXPECT_TRUE(peticion.slFiltros[1].contains("*.xlsx"));
    EXPECT_TRUE(peticion.sCarpeta.endsWith(DameEstudio()->sCodigo));
    d.btnConectarClick();   // no file: nothing
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // The helper returns the texts that do not fit their control; joining them puts the culprits
    // into the failure message.
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
}

TEST_F(TablasDialogos, XlsxPorLaRutaDelLibro)
{
    // No workbook driver answers here: the ADO open fails and the workbook route reads it.
    auto d = Conectado(Copia("tablas.xlsx", "Datos.XLSX"));
    // "UEXCELWORD" marks the workbook route. Tipoapertura stays empty when the grid reader or ADO
    // opens the file. The capital extension of the copy shows that its case does not matter.
    EXPECT_EQ(d->Tipoapertura, "UEXCELWORD");
    EXPECT_FALSE(d->FichExcel);   // quit again after listing
    EXPECT_FALSE(d->fConectats);
    EXPECT_EQ(d->slTaules, QStringList({"ventas", "cabecera", "ancha", "vacia"}));
    // A1:J10 is the range before a sheet is chosen. Choosing one replaces the end by what that
    // sheet uses, C and 5 for "ventas".
    EXPECT_EQ(QStringList({d->editColIni->text(), d->editFilIni->text(), d->editColFin->text(), d->editFilFin->text()}),
              QStringList({"A", "1", "J", "10"}));
    EXPECT_FALSE(d->editColIni->isHidden());
    Elegir(*d, "ventas");
    // The workbook was closed after listing and is opened again by the choice of a sheet. It then
    // stays open until the dialog is rejected.
    EXPECT_TRUE(d->FichExcel);
    // Hoja counts from 1, so the first name in slTaules is sheet 1.
    EXPECT_EQ(d->Hoja, 1);
    EXPECT_EQ(d->editColFin->text(), "C");
    EXPECT_EQ(d->editFilFin->text(), "5");
    // One header row and three records. Column 0 carries the sheet's row number, not the record's:
    // the first record is on sheet row 2 and the third on row 4.
    ASSERT_EQ(d->StrGrid->RowCount(), 4);
    EXPECT_EQ(Fila(*d->StrGrid, 0), QStringList({"", QString::fromUtf8("Código"), "Nombre", "Importe"}));
    EXPECT_EQ(Fila(*d->StrGrid, 3), QStringList({"4", "25", "Lleida", ""}));
    EXPECT_EQ(d->StrGrid->ColWidths(1), 80);
    EXPECT_EQ(d->StrGrid->ColWidths(0), 55);
    EXPECT_TRUE(d->btnImportar->isEnabled());
    Captura(*d, "importar_libro");

    // A range change reloads at once; the names then come from the column letters.
    d->chkNombres->setChecked(false);
    d->editFilFin->setText("4");
    // With the names box off, sheet row 1 becomes an ordinary record with number 1, and the header
    // shows the letters of the range.
    EXPECT_EQ(Fila(*d->StrGrid, 0), QStringList({"", "A", "B", "C"}));
    EXPECT_EQ(Fila(*d->StrGrid, 1), QStringList({"1", QString::fromUtf8("Código"), "Nombre", "Importe"}));
    d->btnImportarClick();
    TTablaXML* t = DameTablaXMLNom("ventas");
    ASSERT_TRUE(t);
    // Field names are stored in lower case, so the letters A, B, C become a, b, c.
    EXPECT_EQ(t->slCampos, QStringList({"a", "b", "c"}));
    EXPECT_EQ(UltimoMensaje(), "La tabla ventas ha sido importada correctamente");
    EXPECT_TRUE(Est().fModificado);

    // Every change of a range field reloads: an empty start column is refused at once.
    d->editColIni->setText("");
    // Setting the text fires the change handler, so the message appears without any click. The
    // same handler runs for the "a" typed next.
    EXPECT_EQ(mensajes.mensajes.last().sCaption, "Rango");
    EXPECT_EQ(UltimoMensaje(), "Error en la columna de inicio");
    d->editColIni->setText("a");
    EXPECT_EQ(d->editColIni->text(), "A");   // typed letters become capitals

    // A header-only sheet and an empty one hold no records.
    for (const char* s : {"cabecera", "vacia"}) {
        // The names box was turned off above, so a sheet with a single line is refused even when
        // that line would not be used for names.
        Elegir(*d, s);
        EXPECT_EQ(UltimoMensaje(), "La hoja seleccionada no contiene registros válidos") << s;
        EXPECT_EQ(mensajes.mensajes.last().sCaption, "Importar tabla");
        EXPECT_TRUE(d->StrGrid->isHidden());
    }
    // 30 used columns keep the end column entered before.
    d->editColFin->setText("D");
    Elegir(*d, "ancha");
    EXPECT_EQ(d->editColFin->text(), "D");
    EXPECT_EQ(d->editFilFin->text(), "3");
    d->reject();
    // Rejecting the dialog also releases the workbook that the last choice left open.
    EXPECT_FALSE(d->FichExcel);
    EXPECT_TRUE(gIO.TDB.sNomDB.isEmpty());   // a workbook read only by this route is not remembered
}

TEST_F(TablasDialogos, XlsPorElLectorDeLaRejilla)
{
    const QString sFich = Copia("tablas.xls", "tablas.XLS");
    {
        // The block destroys this dialog before the next one is built, so the second can know the
        // file only through gIO.TDB.
        auto d = Conectado(sFich);
        // An empty Tipoapertura together with fConectats tells that the file was opened directly
        // and that the workbook route was not needed.
        EXPECT_TRUE(d->Tipoapertura.isEmpty());
        EXPECT_TRUE(d->fConectats);
        ASSERT_EQ(d->lbTaules->count(), 4);
        Elegir(*d, "ventas");
        EXPECT_EQ(d->editColFin->text(), "C");
        EXPECT_EQ(d->editFilFin->text(), "5");
        ASSERT_EQ(d->StrGrid->RowCount(), 4);
        EXPECT_EQ(Fila(*d->StrGrid, 1), QStringList({"2", "08", "Barcelona", "12"}));
        // The range's start row and column are read from the sheet.
        d->editColIni->setText("B");
        d->editFilIni->setText("2");
        // With the range starting at B2, sheet row 2 supplies the names and column A drops out.
        // The first record is then sheet row 3, which is why its number is "3".
        EXPECT_EQ(Fila(*d->StrGrid, 0), QStringList({"", "Barcelona", "12"}));
        EXPECT_EQ(Fila(*d->StrGrid, 1), QStringList({"3", "Girona", "7"}));
        // A column beyond IU switches only an .xlsx to the workbook route.
        d->editColFin->setText("IV");
        EXPECT_EQ(d->Tipoapertura, "UEXCELWORD");
        // IV is column 256. From B (2) to IV there are 255 columns, and the number column makes
        // 256.
        EXPECT_EQ(d->StrGrid->ColCount(), 256 - 1 + 1);
        EXPECT_FALSE(d->FichExcel);
        d->reject();
    }
    EXPECT_EQ(gIO.TDB.nModeCon, 0);
    EXPECT_EQ(gIO.TDB.sDriver, "Excel");
    EXPECT_EQ(gIO.TDB.sNomDB, sFich);
    // The next dialog opens the remembered workbook and lists its sheets.
    TFormImpTaules otro(nullptr, false);
    // Nobody clicks on this dialog: the constructor alone takes driver and path from gIO.TDB and
    // connects.
    EXPECT_EQ(otro.cmbDriver->currentText(), "Excel");
    EXPECT_EQ(otro.editNomDB->text(), sFich);
    EXPECT_EQ(otro.lbTaules->count(), 4);
}

TEST_F(TablasDialogos, XlsDanadoYLibroQueNingunaRutaAbre)
{
    auto d = Conectado(Copia("danado_freexl.xls", "danado.xls"));
    // A workbook that cannot be read leaves an empty sheet list and a message naming the file.
    EXPECT_EQ(d->lbTaules->count(), 0);
    EXPECT_TRUE(UltimoMensaje().contains("danado.xls"));
    // Messages pile up during a test, so the count is taken first. Exactly one more may follow: a
    // file that no route opens is reported once, not once per route.
    const int n = int(mensajes.mensajes.size());
    auto e = Conectado(Escribe("libro.xlsm", "nada"));
    EXPECT_EQ(int(mensajes.mensajes.size()), n + 1);
    EXPECT_TRUE(UltimoMensaje().contains("libro.xlsm"));
}

TEST_F(TablasDialogos, XlsxPorADO)
{
    const QString sFich = LibroSQLite();
    auto d = Conectado(sFich);
    EXPECT_TRUE(d->Tipoapertura.isEmpty());
    EXPECT_TRUE(d->fConectats);
    EXPECT_TRUE(d->StrGrid->isHidden());   // shown with the first sheet
    QStringList sl = d->slTaules;
    // Sorted because the order in which the database lists its tables is not part of the check.
    sl.sort();
    EXPECT_EQ(sl, QStringList({"co]mi\"llas$", "provincias$", "vacia$"}));
    // slTaules keeps the "$" of the sheet name, while the visible list shows the name without it.
    Elegir(*d, "provincias");
    EXPECT_EQ(d->ADOConnection.RecordCount(), 3);
    EXPECT_EQ(d->editColFin->text(), "B");
    EXPECT_EQ(d->editFilFin->text(), "5");
    ASSERT_EQ(d->StrGrid->RowCount(), 4);
    EXPECT_EQ(Fila(*d->StrGrid, 0), QStringList({"", "codigo", "nombre"}));
    EXPECT_EQ(Fila(*d->StrGrid, 3), QStringList({"4", "25", "Lleida"}));
    // click() acts as the user does and reloads the sheet. The names move into a row numbered 1
    // and the records shift down by one, yet Lleida keeps number 4, because the number follows the
    // sheet line and not the grid row.
    d->chkNombres->click();
    EXPECT_EQ(Fila(*d->StrGrid, 1), QStringList({"1", "codigo", "nombre"}));
    EXPECT_EQ(Fila(*d->StrGrid, 4), QStringList({"4", "25", "Lleida"}));
    d->chkNombres->click();
    Elegir(*d, "co]mi\"llas");   // its own records, the name quoted
    EXPECT_EQ(d->StrGrid->Cells(1, 1), "suya");
    Elegir(*d, "vacia");
    EXPECT_EQ(UltimoMensaje(), "La hoja seleccionada no contiene registros válidos");
    // IU keeps the ADO route, IV switches to the workbook route at the next choice.
    Elegir(*d, "provincias");
    // IU is column 9 * 26 + 21 = 255, the last one the ADO route accepts; IV is 256.
    d->editColFin->setText("IU");
    EXPECT_TRUE(d->Tipoapertura.isEmpty());
    d->editColFin->setText("IV");
    EXPECT_EQ(d->Tipoapertura, "UEXCELWORD");
    d->reject();
    // The file is remembered although the route changed at the end, because ADO did open it.
    EXPECT_EQ(gIO.TDB.sNomDB, sFich);
}

TEST_F(TablasDialogos, CsvPorElDialogoDeOpciones)
{
    const QString sFich = Escribe("clientes.2024.csv", "Nombre;Ciudad\nAna;Reus\nLuis;Vic\n");
    fnOpciones = [](TAdvGridImportDialog& o) { EXPECT_EQ(o.windowTitle(), "Opciones de importación"); };
    auto d = Conectado(sFich, TFormImpTaules::nDriverCSV);
    ASSERT_EQ(d->lbTaules->count(), 1);
    // The table name stops at the first dot, so "clientes.2024.csv" gives "clientes" and not
    // "clientes.2024".
    EXPECT_EQ(d->lbTaules->item(0)->text(), "clientes");
    EXPECT_TRUE(d->editColIni->isHidden());
    // A text file holds a single table, so it can be imported right after connecting, without
    // choosing it in the list.
    EXPECT_TRUE(d->btnImportar->isEnabled());
    EXPECT_EQ(Fila(*d->StrGrid, 0), QStringList({"", "Nombre", "Ciudad"}));
    EXPECT_EQ(Fila(*d->StrGrid, 2), QStringList({"2", "Luis", "Vic"}));
    Captura(*d, "importar_csv");
    d->btnImportarClick();
    const TTablaXML* t = DameTablaXMLNom("clientes");
    ASSERT_TRUE(t);
    // The number beside each field equals the length of its longest value: "Luis" gives 4 for
    // nombre and "Reus" gives 4 for ciudad.
    EXPECT_EQ(t->XML, R"({"campos":[{"nombre":"4"},{"ciudad":"4"}],"registro":[{"nombre":"Ana","ciudad":"Reus"},)"
                      R"({"nombre":"Luis","ciudad":"Vic"}]})");
    d->reject();
    EXPECT_TRUE(gIO.TDB.sNomDB.isEmpty());   // text files are not remembered

    // Cancelling the options abandons the import: nothing is listed and the import button stays
    // off.
    nImportarTexto = QDialog::Rejected;
    auto e = Conectado(sFich, TFormImpTaules::nDriverCSV);
    EXPECT_EQ(e->lbTaules->count(), 0);
    EXPECT_FALSE(e->btnImportar->isEnabled());
}

TEST_F(TablasDialogos, NombresDeTabla)
{
    const QString sFich = Escribe("una_tabla_de_nombre_largo.csv", "a\n1\n");
    auto d = Conectado(sFich, TFormImpTaules::nDriverCSV);
    d->btnImportarClick();
    // sNomTabla keeps the whole file name; only the stored name is cut to 20 characters, so
    // "una_tabla_de_nombre_largo" loses "largo".
    EXPECT_EQ(d->sNomTabla, "una_tabla_de_nombre_largo");
    ASSERT_EQ(Est().ListTablasXML.Count(), 1);
    EXPECT_EQ(Est().ListTablasXML[0]->sNombre, "una_tabla_de_nombre_");

    // The first 20 characters already exist: No adds nothing.
    mensajes.Responder(nResNo);
    d->btnImportarClick();
    EXPECT_EQ(UltimoMensaje(), "Ya existe una tabla con ese mismo nombre\r¿Desea cambiarlo?");
    EXPECT_EQ(Est().ListTablasXML.Count(), 1);

    // Yes asks for a name until a free one is given.
    QStringList nombres{"UNA TABLA DE NOMBRE LARGO", "Otra Tabla"};
    // The first answer is turned into lower case with underscores and cut, which gives
    // "una_tabla_de_nombre_" again, so the question returns; "Otra Tabla" becomes the free
    // "otra_tabla". The opener holds nombres by reference, so refilling the list further down
    // feeds the same opener.
    EstablecerAbridor("InputBox", [&](QWidget*, QVariantMap& p) {
        EXPECT_EQ(p.value("sCaption").toString(), "Introduzca nuevo nombre");
        EXPECT_EQ(p.value("sPrompt").toString(), "NUEVO NOMBRE");
        p["sValor"] = nombres.takeFirst();
        return int(QDialog::Accepted);
    });
    // One yes for each clash: the original name and the first name typed.
    mensajes.Responder(nResSi);
    mensajes.Responder(nResSi);
    d->btnImportarClick();
    ASSERT_EQ(Est().ListTablasXML.Count(), 2);
    EXPECT_EQ(Est().ListTablasXML[1]->sNombre, "otra_tabla");

    // Closing the question without an answer counts as yes.
    nombres = QStringList{"tercera"};
    mensajes.Responder(0);
    d->btnImportarClick();
    ASSERT_EQ(Est().ListTablasXML.Count(), 3);
    EXPECT_EQ(Est().ListTablasXML[2]->sNombre, "tercera");

    // Hierarchy mode: "tmp_" before the name, no message, and the dialog closes.
    TFormImpTaules h(nullptr, true);
    // The picker reads sRuta at the click, so the new path is set between choosing the driver and
    // asking for the file. The same driver takes tab-separated text.
    h.cmbDriver->setCurrentIndex(TFormImpTaules::nDriverCSV);
    sRuta = Escribe("ventas.txt", "x\ty\n1\t2\n");
    h.btnNomDBClick();
    h.btnConectarClick();
    // open() shows the dialog without blocking. It has to be visible before the import, or the
    // later check that it closed would prove nothing.
    h.open();
    const int n = int(mensajes.mensajes.size());
    h.btnImportarClick();
    EXPECT_EQ(int(mensajes.mensajes.size()), n);
    EXPECT_TRUE(DameTablaXMLNom("tmp_ventas"));
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(h.result(), QDialog::Accepted);
}

TEST_F(TablasDialogos, CamposIncorrectosYTablaGrande)
{
    // The first header has a column without a name; the second pairs a name containing a blank
    // with "Año" in UTF-8. The records have as many values as columns, so only the names can cause
    // the refusal, and the list must still be empty after both rounds.
    for (const QByteArray& s : {QByteArray("a;\n1;2\n"), QByteArray("A o;A\xc3\xb1o\n1;2\n")}) {
        auto d = Conectado(Escribe("mal.csv", s), TFormImpTaules::nDriverCSV);
        d->btnImportarClick();
        EXPECT_EQ(UltimoMensaje(), "La tabla contiene campos de nombre incorrecto, cambie los nombres antes de continuar");
        EXPECT_EQ(Est().ListTablasXML.Count(), 0);
    }
    QByteArray grande("texto\n");
    const QByteArray linea = QByteArray(1000, 'x') + '\n';
    // 2100 lines of 1000 characters make 2,100,000, just above 2 MB even when counted as 2,097,152
    // bytes.
    for (int i = 0; i < 2100; ++i) grande += linea;
    auto d = Conectado(Escribe("grande.csv", grande), TFormImpTaules::nDriverCSV);
    d->btnImportarClick();
    EXPECT_EQ(UltimoMensaje(), "La tabla grande tiene un tamaño susperior a 2MB,\r máximo soportado por los dispositivos móviles");
    // The size message is only a warning: the table is stored all the same.
    EXPECT_EQ(Est().ListTablasXML.Count(), 1);
}

// NuevaTablaXML already places the table in the open study, so callers may ignore the returned
// pointer. The name is not checked for duplicates here.
TTablaXML* NuevaTabla(const char* sNombre, const char* sXML, QStringList slCampos)
{
    TTablaXML* t = NuevaTablaXML();
    t->sNombre = QString::fromUtf8(sNombre);
    t->XML = QString::fromUtf8(sXML);
    t->slCampos = std::move(slCampos);
    return t;
}

// Two awkward values: Girona's name is replaced by an empty object, and Lleida's holds a tab. In a
// raw string \t stays as two characters, so it is the JSON parser that turns it into a tab.
const char* const sProvincias = R"({"campos":[{"codigo":"2"},{"nombre":"9"}],"registro":[)"
                                R"({"codigo":"08","nombre":"Barcelona"},{"codigo":"17","nombre":{}},)"
                                R"({"codigo":"25","nombre":"Lle\tida"}]})";

TEST_F(TablasDialogos, GestorListaMuestraYCopia)
{
    NuevaTabla("municipios", R"({"campos":[{"m":"1"}],"registro":[]})", {"m"});
    NuevaTabla("provincias", sProvincias, {"codigo", "nombre"});
    TFormGesTaules g("provincias");
    EXPECT_EQ(g.windowTitle(), "Gestión de tablas auxiliares");
    ASSERT_EQ(g.lbTaules->count(), 2);
    // The name given to the constructor picks the starting row; rows count from 0, in the order in
    // which the tables were added.
    EXPECT_EQ(g.lbTaules->currentRow(), 1);
    EXPECT_EQ(g.gbDatos->title(), "provincias");
    EXPECT_EQ(Fila(*g.gridDatos, 0), QStringList({"", "codigo", "nombre"}));
    EXPECT_EQ(Fila(*g.gridDatos, 2), QStringList({"2", "17", ""}));   // "{}" empty
    EXPECT_EQ(g.gridDatos->ColWidths(0), 40);
    EXPECT_EQ(g.labCuenta->text(), "3 Registros.");
    EXPECT_TRUE(g.btnSalir->isDefault());
    g.btnCopiarClick();
    // Tabs separate the columns and CR LF ends each row. The number column is left out, and the
    // tab inside "Lle\tida" is dropped, as it would otherwise split the value into two columns.
    EXPECT_EQ(QApplication::clipboard()->text(), "codigo\tnombre\r\n08\tBarcelona\r\n17\t\r\n25\tLleida\r\n");
    Captura(g, "gestor_tablas");
    g.lbTaules->setCurrentRow(0);
    EXPECT_EQ(g.gridDatos->RowCount(), 1);   // only the header row
    EXPECT_EQ(g.labCuenta->text(), "0 Registros.");
    EXPECT_TRUE(TextosQueNoCaben(&g).isEmpty()) << TextosQueNoCaben(&g).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&g).isEmpty()) << SalidasQueFallan(&g).join(u'\n').toStdString();

    TFormGesTaules primero("");
    // With an empty name the manager starts on the first table.
    EXPECT_EQ(primero.lbTaules->currentRow(), 0);
}

TEST_F(TablasDialogos, GestorEstudioVacioSoloLecturaYBorrado)
{
    {
        TFormGesTaules g("");
        EXPECT_EQ(g.lbTaules->count(), 0);
        // Without tables the buttons that need one are hidden, while adding stays possible.
        EXPECT_TRUE(g.btnEliminar->isHidden());
        EXPECT_TRUE(g.btnEnlazar->isHidden());
        EXPECT_TRUE(g.btnAnyadir->isEnabled());
        g.btnCopiarClick();
        g.btnEliminarClick();   // nothing chosen: nothing
        EXPECT_TRUE(mensajes.mensajes.isEmpty());
    }
    NuevaTabla("a", R"({"registro":[]})", {});
    NuevaTabla("b", R"({"registro":[]})", {});
    Est().fReadOnly = true;
    {
        TFormGesTaules g("b");
        // In a read-only study the buttons stay visible but disabled, unlike in an empty study,
        // where they are hidden.
        EXPECT_FALSE(g.btnAnyadir->isEnabled());
        EXPECT_FALSE(g.btnEliminar->isEnabled());
        EXPECT_FALSE(g.btnEliminar->isHidden());
    }
    Est().fReadOnly = false;
    TFormGesTaules g("b");
    // The answer is queued before the click, because the question is put and answered inside it.
    mensajes.Responder(nResNo);
    g.btnEliminarClick();
    EXPECT_EQ(UltimoMensaje(), "Desea eliminar la tabla b");
    EXPECT_EQ(mensajes.mensajes.last().sCaption, "Gestión de tablas");
    EXPECT_EQ(Est().ListTablasXML.Count(), 2);
    // Cleared so that the check after the deletion proves that deleting, and not some earlier
    // step, marks the study as changed.
    Est().fModificado = false;
    mensajes.Responder(nResSi);
    g.btnEliminarClick();
    ASSERT_EQ(Est().ListTablasXML.Count(), 1);
    EXPECT_EQ(Est().ListTablasXML[0]->sNombre, "a");
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(g.lbTaules->count(), 1);

    // "Añadir Tabla": the import in normal mode, then the list again.
    EstablecerAbridor("TFormImpTaules", [](QWidget*, QVariantMap& p) {
        EXPECT_FALSE(p.value("fTipoJerar").toBool());
        NuevaTabla("nueva", R"({"registro":[]})", {});
        return int(QDialog::Rejected);
    });
    g.btnAnyadirClick();
    EXPECT_EQ(g.lbTaules->count(), 2);
    QVariantMap enlace;
    EstablecerAbridor("TFormEnlazTabVar", [&](QWidget*, QVariantMap& p) {
        enlace = p;
        return int(QDialog::Rejected);
    });
    g.lbTaules->setCurrentRow(1);
    g.btnEnlazarClick();
    EXPECT_EQ(enlace.value("sTabla").toString(), "nueva");
    // nTabla is the row in the list, counted from 0: "a" is 0 and "nueva" is 1.
    EXPECT_EQ(enlace.value("nTabla").toInt(), 1);
}

TEST_F(TablasDialogos, EnlaceConVariables)
{
    NuevaTabla("provincias", sProvincias, {"codigo", "nombre"});
    AnyadePagina("P");
    // The new variables are placed in question 1 of page 1, so that question has to exist before
    // the dialog is accepted.
    NuevaPregunta(1, "Q");
    ASSERT_TRUE(DamePregunta(1, 1));
    NuevaVariable("PROV", tvAlf, true);
    // Takes the name that the field "nombre" would give, which forces the numbered suffix checked
    // below.
    NuevaVariable("NOMBRE", tvAlf, true);
    bool fLista = false;
    // fLista becomes true only for a call with the first argument false and the second true.
    gEnlacesApp.CrearArbol = [&](bool fArbol, bool f) { fLista = !fArbol && f; };
    TFormEnlazTabVar d(nullptr, 0, "provincias");
    EXPECT_EQ(d.Label1->text(), "Tabla provincias");
    EXPECT_EQ(d.lbCampos->count(), 2);
    ASSERT_EQ(d.cmbVarEnlace->count(), NumVariables());
    // The list follows the study's order from index 0. PROV and NOMBRE were created last, so PROV
    // is the last but one, whatever variables the study already had.
    EXPECT_EQ(d.cmbVarEnlace->itemText(NumVariables() - 2), "PROV");

    // Both moves: every field across and back leaves the second list empty.
    for (int i = 0; i < 2; ++i) d.lbCampos->item(i)->setSelected(true);
    d.btnPasarClick();
    EXPECT_EQ(d.lbCrear->count(), 2);
    for (int i = 0; i < 2; ++i) d.lbCrear->item(i)->setSelected(true);
    d.btnQuitarClick();
    EXPECT_EQ(d.lbCrear->count(), 0);
    EXPECT_EQ(d.lbCampos->count(), 2);

    // The link is checked before the fields to create, so the refusals come in this order: first
    // no link, then nothing to create.
    EXPECT_FALSE(d.btnAceptarClick());
    EXPECT_EQ(UltimoMensaje(), "Debe de introducir el campo y la variable de enlace");
    EXPECT_EQ(mensajes.mensajes.last().sCaption, "Enlace");
    d.cmbCampoEnlace->setCurrentText("codigo");
    d.cmbVarEnlace->setCurrentText("PROV");
    EXPECT_FALSE(d.btnAceptarClick());
    EXPECT_EQ(UltimoMensaje(), "No hay ninguna variable a crear");
    // Looked up by text, because moving the fields across and back may have changed their order.
    d.lbCampos->findItems("nombre", Qt::MatchExactly).first()->setSelected(true);
    d.btnPasarClick();
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    Captura(d, "enlazar_tabla");
    const int nAntes = NumVariables();
    EXPECT_TRUE(d.btnAceptarClick());
    ASSERT_EQ(NumVariables(), nAntes + 1);
    const int n = NumVariables() - 1;
    EXPECT_EQ(DameVariable(n)->sNomVar, "NOMBRE_1");
    EXPECT_EQ(DameVariable(n)->Tipo, tvAlf);
    // DameVariablePreg counts from 1, so the question's last variable has the index
    // NumVariablesPreg. DameVariable counts from 0.
    EXPECT_EQ(DameVariablePreg(1, 1, NumVariablesPreg(1, 1)), DameVariable(n));
    ASSERT_EQ(NumValDefs(n, "var"), 1);
    QString sValor, sCond;
    DameValDef(n, 0, "var", sValor);
    DameCondicionValDef(n, 0, "var", sCond);
    // Reads as: in table provincias, take the row whose codigo equals the value of PROV and return
    // its nombre.
    EXPECT_EQ(sValor, "TABLE(provincias[codigo=PROV].nombre)");
    EXPECT_TRUE(sCond.isEmpty());
    EXPECT_TRUE(fLista);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The value is a reference the study check accepts.
    EXPECT_TRUE(AnalizarReferencia(sValor));
    EXPECT_TRUE(ExisteCampoTablaXML("provincias", "nombre", false));

    TFormEnlazTabVar c(nullptr, 0, "provincias");
    EXPECT_TRUE(SalidasQueFallan(&c).isEmpty()) << SalidasQueFallan(&c).join(u'\n').toStdString();
}

TEST_F(TablasDialogos, EnlaceSinPregunta1EnPagina1)
{
    NuevaTabla("provincias", sProvincias, {"codigo", "nombre"});
    AnyadePagina("P");
    ASSERT_FALSE(DamePregunta(1, 1));
    NuevaVariable("PROV", tvAlf, true);
    TFormEnlazTabVar d(nullptr, 0, "provincias");
    // Link and field are filled in correctly, so only the absence of question 1 can stop the
    // creation.
    d.cmbCampoEnlace->setCurrentIndex(0);
    d.cmbVarEnlace->setCurrentIndex(0);
    d.lbCampos->item(1)->setSelected(true);
    d.btnPasarClick();
    const int nAntes = NumVariables();
    d.btnAceptarClick();
    EXPECT_EQ(NumVariables(), nAntes);
    EXPECT_EQ(mensajes.mensajes.last().sCaption, "Variables");

    // Question 1 holds an item table: its fields would be neither drawn nor
    // saved with their default value.
    NuevaPregunta(1, "Q");
    // The same dialog still holds its choices after the first refusal, so the second click gets as
    // far as this check.
    DamePregunta(1, 1)->Bloque = 1;
    EXPECT_FALSE(d.btnAceptarClick());
    EXPECT_EQ(NumVariables(), nAntes);
    EXPECT_EQ(UltimoMensaje(), "La pregunta 1 de la página 1 contiene una tabla de items");
}

TEST_F(TablasDialogos, ImportadaGuardadaYReabierta)
{
    auto d = Conectado(Escribe("provincias.csv", "Codigo;Nombre\n08;Barcelona\n17;Girona\n"), TFormImpTaules::nDriverCSV);
    d->btnImportarClick();
    // The import dialog is destroyed before the study is saved and opened again.
    d.reset();
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    const json::object tablas = LeerDoc(Carpeta() + "tablas.json");
    ASSERT_TRUE(tablas.contains("provincias"));
    EXPECT_EQ(tablas.at("provincias").at("registro").as_array().size(), 2u);
    // Opening again replaces the study in memory, so the manager below shows what was written to
    // disk.
    ASSERT_TRUE(Abrir(Krm()));
    TFormGesTaules g("provincias");
    ASSERT_EQ(g.lbTaules->count(), 1);
    EXPECT_EQ(Fila(*g.gridDatos, 2), QStringList({"2", "17", "Girona"}));
    EXPECT_EQ(g.labCuenta->text(), "2 Registros.");
    EXPECT_TRUE(ExisteCampoTablaXML("provincias", "nombre", false));
}

TEST_F(TablasDialogos, RegistradosPorNombreDeClase)
{
    for (const char* s : {"TFormGesTaules", "TFormImpTaules", "TFormEnlazTabVar"}) EXPECT_TRUE(DialogoRegistrado(s)) << s;
    NuevaTabla("provincias", sProvincias, {"codigo", "nombre"});
    QString sElegida;
    // Runs in place of the dialog's own loop. The title is read here, while the dialog certainly
    // exists.
    fnModal = [&](QDialog& dlg) {
        if (auto* g = qobject_cast<TFormGesTaules*>(&dlg)) sElegida = g->gbDatos->title();
        return int(QDialog::Accepted);
    };
    QVariantMap p{{"sTabla", "provincias"}};
    EXPECT_EQ(AbrirDialogo("TFormGesTaules", nullptr, p), QDialog::Accepted);
    EXPECT_EQ(sElegida, "provincias");
}

// Vic, with code 1, appears under two provinces, so a level must be grouped within its parent and
// not by its own value alone.
const char* const sPlanaJ = R"({"campos":[],"registro":[)"
                            R"({"pro":"Barcelona","cp":"08","mun":"Vic","cm":"1","hab":"45000","alc":"A"},)"
                            R"({"pro":"Barcelona","cp":"08","mun":"Reus","cm":"2","hab":"100000","alc":"B"},)"
                            R"({"pro":"Girona","cp":"17","mun":"Vic","cm":"1","hab":"9","alc":"C"}]})";

TEST_F(TablasDialogos, ConstructorDeJerarquias)
{
    NuevaTabla("tmp_municipios", sPlanaJ, {"pro", "cp", "mun", "cm", "hab", "alc"});
    TFormImpJerarquica d;
    // The name has to be set before CargarCampos, which lists the fields of that table.
    d.sNomTabla = "tmp_municipios";
    d.CargarCampos();
    EXPECT_EQ(d.windowTitle(), "Jerarquizar tabla");
    ASSERT_EQ(d.lbCampos->count(), 6);
    d.btnSelVarClick();   // no field focused: nothing
    EXPECT_TRUE(d.GridCampos->Cells(1, 1).isEmpty());
    // The clicks fill a row from left to right: pro and cp make level 1, mun and cm level 2. A
    // blank row is then added, giving four rows with the header.
    for (int i = 0; i < 4; ++i) {
        d.lbCampos->setCurrentRow(i);
        d.btnSelVarClick();
    }
    ASSERT_EQ(d.GridCampos->RowCount(), 4);
    EXPECT_EQ(Fila(*d.GridCampos, 1), QStringList({"1", "pro", "cp"}));
    EXPECT_EQ(Fila(*d.GridCampos, 2), QStringList({"2", "mun", "cm"}));
    EXPECT_EQ(Fila(*d.GridCampos, 3), QStringList({"", "", ""}));   // numbered by the next click
    // The loop leaves its last field selected; without clearing it, "cm" would be added along with
    // the two extra fields.
    d.lbCampos->clearSelection();
    d.lbCampos->item(4)->setSelected(true);
    d.lbCampos->item(5)->setSelected(true);
    d.BtnSelVar2Click();
    EXPECT_EQ(Fila(*d.GridOtros, 1), QStringList({"1", "hab"}));
    EXPECT_EQ(Fila(*d.GridOtros, 2), QStringList({"2", "alc"}));
    d.btnJerarquizarClick();
    ASSERT_EQ(Est().ListTablasJerarquia.Count(), 1);
    const TTablaJerarquia* j = Est().ListTablasJerarquia[0];
    // The "tmp_" prefix of the flat table is dropped from the name of the hierarchy.
    EXPECT_EQ(j->sNombre, "municipios");
    EXPECT_EQ(j->nNiveles, 2);
    EXPECT_EQ(j->sFinales, "hab;alc");
    EXPECT_TRUE(j->XML.contains(R"({"eti":"Reus","val":"2","hab":"100000","alc":"B"})"));
    EXPECT_EQ(UltimoMensaje(), "La tabla municipios ha sido importada correctamente");
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    Captura(d, "jerarquizar_tabla");
    d.LimpiarRejilla(d.GridCampos);
    // Clearing keeps the header and one blank row, ready for the next field.
    EXPECT_EQ(d.GridCampos->RowCount(), 2);
    EXPECT_EQ(Fila(*d.GridCampos, 1), QStringList({"", "", ""}));
    EXPECT_EQ(d.GridCampos->Cells(1, 0), "Etiqueta");
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
}

TEST_F(TablasDialogos, GestorDeJerarquias)
{
    const TJerarquiaConstruida c = ConstruyeJerarquia(sPlanaJ, {{"pro", "cp"}, {"mun", "cm"}}, {"hab"});
    TTablaJerarquia* j = NuevaTablaJerarquia();
    j->sNombre = "municipios";
    j->XML = c.sXML;
    j->nNiveles = c.nNiveles;
    TFormGesTaulesJerar g("municipios");
    EXPECT_EQ(g.windowTitle(), "Gestión de tablas jerárquicas");
    EXPECT_EQ(g.gbArbol->title(), "municipios");
    // Three flat records give two top nodes, because the two Barcelona rows share one. Nodes read
    // "code - label", and the extra fields hang below the last level.
    ASSERT_EQ(g.Arbol->topLevelItemCount(), 2);
    EXPECT_EQ(g.Arbol->topLevelItem(0)->text(0), "08 - Barcelona");
    EXPECT_EQ(g.Arbol->topLevelItem(0)->child(0)->child(0)->text(0), "hab - 45000");
    g.btnCopiarClick();
    // Each level takes two columns, code and label, and the extra fields follow.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("ID_nivel_1\tDatos_nivel_1\tID_nivel_2\tDatos_nivel_2\thab\r\n"));
    Captura(g, "gestor_jerarquias");
    EXPECT_TRUE(TextosQueNoCaben(&g).isEmpty()) << TextosQueNoCaben(&g).join(u'\n').toStdString();

    // "Añadir Tabla": the import in hierarchy mode, the builder on its table, which is then deleted.
    NuevaTabla("tmp_propia", R"({"registro":[]})", {});
    QStringList construidas;
    EstablecerAbridor("TFormImpJerarquica", [&](QWidget*, QVariantMap& p) {
        construidas << p.value("sNomTabla").toString();
        return int(QDialog::Rejected);
    });
    EstablecerAbridor("TFormImpTaules", [](QWidget*, QVariantMap& p) {
        EXPECT_TRUE(p.value("fTipoJerar").toBool());
        NuevaTabla("tmp_nueva", R"({"registro":[]})", {});
        p["sNomTabla"] = "tmp_nueva";
        p["fImportada"] = true;
        return int(QDialog::Rejected);
    });
    g.btnAnyadirClick();
    EXPECT_EQ(construidas, QStringList({"tmp_nueva"}));
    // The flat table is only temporary and is removed after the builder closes, even when the
    // builder was cancelled.
    EXPECT_FALSE(DameTablaXMLNom("tmp_nueva"));
    // A refused import leaves the user's own table of that name alone.
    EstablecerAbridor("TFormImpTaules", [](QWidget*, QVariantMap& p) {
        p["sNomTabla"] = "tmp_propia";
        p["fImportada"] = false;
        return int(QDialog::Rejected);
    });
    g.btnAnyadirClick();
    // Still one entry, so the builder was not opened for the refused import.
    EXPECT_EQ(construidas.size(), 1);
    EXPECT_TRUE(DameTablaXMLNom("tmp_propia"));

    mensajes.Responder(nResSi);
    g.btnEliminarClick();
    EXPECT_EQ(UltimoMensaje(), "Desea eliminar la tabla municipios");
    EXPECT_EQ(Est().ListTablasJerarquia.Count(), 0);
    // Deleting the last hierarchy hides the button, as nothing is left to delete.
    EXPECT_TRUE(g.btnEliminar->isHidden());
    g.btnCopiarClick();   // nothing chosen: nothing
    EXPECT_TRUE(SalidasQueFallan(&g).isEmpty()) << SalidasQueFallan(&g).join(u'\n').toStdString();
}

}   // namespace
