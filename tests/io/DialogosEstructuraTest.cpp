// The structure import dialog and the JSON export options, offscreen.
#include "io/FRHerraCSV.h"
#include "io/FROpcGuardaJson.h"
#include "io/RegistroEstructura.h"

#include "../model/EntornoModelo.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Progreso.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TAdvGridImportDialog.h"
#include "model/TVariableQue.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Replaces the file chooser, the load warnings and the modal executor with lambdas, so a test
// plays the user by setting sRuta, nImportar and fnOpciones before each click. The lambdas read
// these fields when they are called, so a change counts from the next click on.
class DialogosEstructura : public EntornoModelo {
protected:
    void SetUp() override
    {
        EntornoModelo::SetUp();
        EstablecerMostrarAvisosCarga([](const QStringList&) {});
        EstablecerSelectorArchivos([this](const TPeticionArchivo&) {
            TRespuestaArchivo r;
            // An empty path stands for Cancel, which is also the state a new test starts in.
            r.fCancelado = sRuta.isEmpty();
            r.sRuta = sRuta;
            return r;
        });
        EstablecerEjecutorModal([this](QDialog& dlg) {
            // The options dialog is never executed: fnOpciones makes the user's edits on it and
            // nImportar is returned as its result. Any other dialog that arrives here is answered
            // with Rejected.
            auto* d = qobject_cast<TAdvGridImportDialog*>(&dlg);
            if (!d) return int(QDialog::Rejected);
            if (fnOpciones) fnOpciones(*d);
            return nImportar;
        });
    }
    void TearDown() override
    {
        // The chooser's lambda captures this fixture, so it has to be taken out before the fixture
        // is destroyed.
        EstablecerSelectorArchivos({});
        EstablecerMostrarAvisosCarga(nullptr);
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        EntornoModelo::TearDown();
    }
    // Writes the bytes unchanged, with no line-end translation, and returns the full path. The
    // data is flushed when f is destroyed on return, so the caller can load the file at once.
    QString Escribe(const char* sNombre, const QByteArray& datos)
    {
        const QString s = dir.filePath(QLatin1String(sNombre));
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return s;
    }
    void Captura(QWidget& w, const char* sNombre)
    {
        // Without the variable the window is not even shown, so a test that needs a laid-out
        // dialog must call show() itself.
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
            w.show();
            QApplication::processEvents();
            w.grab().save(sDir + QLatin1Char('/') + QLatin1String(sNombre) + QStringLiteral(".png"));
        }
    }
    QTemporaryDir dir;
    QString sRuta;
    int nImportar = QDialog::Accepted;
    std::function<void(TAdvGridImportDialog&)> fnOpciones;
};

}   // namespace

TEST_F(DialogosEstructura, ImportaCsvYConstruye)
{
    TFormHerraCSV d;
    EXPECT_FALSE(d.fDepuracion);
    EXPECT_FALSE(d.panjson->isVisible() && d.isVisible());
    EXPECT_FALSE(d.PageControl->isTabVisible(reAvisos));
    EXPECT_TRUE(d.chNoAjustar->isChecked());
    EXPECT_TRUE(d.rbEntrar->isChecked());
    // isHidden() reads the widget's own flag, while isVisible() would be false for every child
    // until the dialog is shown.
    EXPECT_TRUE(d.strvar->isHidden());
    // Cancel in the file chooser leaves the grid as it was.
    d.btncargavarClick();
    EXPECT_TRUE(d.strvar->isHidden());
    // Each row has a purpose: row 1 is correct, row 2 has a name that starts with a digit, row 3 a
    // type of 11 characters, row 4 a short unknown type, and row 5 a text wide enough to reach the
    // column width cap.
    sRuta = Escribe("campos.csv", "ID_PREGUNTA;Tipo;TEXTO\nP1;C;Uno\n1P;C;x\nP2;ABCDEFGHIJK;x\nP3;XX;x\n"
                                  "P4;N;Un texto muy largo que no cabe en ciento diez pixeles de ancho\n");
    d.show();
    d.btncargavarClick();
    QApplication::processEvents();
    EXPECT_FALSE(d.strvar->isHidden());
    EXPECT_EQ(d.edFichero[reCampos]->text(), sRuta);
    // Column 0 carries the row number, so the file's columns start at 1 and TEXTO is column 3.
    EXPECT_EQ(d.strvar->Cells(0, 2), "2");
    EXPECT_EQ(d.strvar->ColWidths(3), 110);
    const TCeldasGrid& g = d.strvar->Celdas();
    EXPECT_FALSE(TFormHerraCSV::FilaCamposIncorrecta(g, 1));
    EXPECT_TRUE(TFormHerraCSV::FilaCamposIncorrecta(g, 2));
    EXPECT_TRUE(TFormHerraCSV::FilaCamposIncorrecta(g, 3));
    EXPECT_FALSE(TFormHerraCSV::FilaCamposIncorrecta(g, 4));   // only the type's length counts
    // Arguments are column, then row: row 2 is marked, while row 1 gives an invalid colour,
    // meaning none of its own.
    EXPECT_EQ(d.strvar->fnColorFondo(1, 2), QColor(255, 128, 128));
    EXPECT_FALSE(d.strvar->fnColorFondo(1, 1).isValid());
    Captura(d, "herracsv_campos");
    // Cancel in the import options keeps the grid.
    sRuta = Escribe("codigos.csv", "ID_PREGUNTA;TEXTO;CODIGO\nP1;Si;1\nP1;No;2\n");
    // Here the file is chosen and only the options dialog is cancelled, so the codes grid must
    // stay hidden.
    nImportar = QDialog::Rejected;
    d.btncargacodClick();
    EXPECT_TRUE(d.strCod->isHidden());
    nImportar = QDialog::Accepted;
    // Fixed columns set by clicking the preview's headers, then delimited again.
    fnOpciones = [](TAdvGridImportDialog& o) {
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Opciones de importación"));
        EXPECT_EQ(o.chNombres->text(), QStringLiteral("Nombres de campos en primera línea"));
        o.rbFijo->setChecked(true);
        // Each call toggles a cut: 9 is set and removed again, which leaves 3 and 6. "P1 No 2"
        // then splits into "P1", "No" and "2".
        o.CambiaCorte(3);
        o.CambiaCorte(6);
        o.CambiaCorte(9);
        o.CambiaCorte(9);
        // The preview has one character per column and its cut marks in row 0; character 3 of "ID
        // TEXTO" is the "T".
        EXPECT_EQ(o.Vista->Cells(3, 0), "|");
        EXPECT_EQ(o.Vista->Cells(3, 1), "T");
    };
    sRuta = Escribe("fijo.txt", "ID TEXTO\nP1 Si 1\nP1 No 2\n");
    d.btncargacodClick();
    EXPECT_EQ(d.strCod->Cells(1, 0), "ID");
    EXPECT_EQ(d.strCod->Cells(2, 2), "No");
    EXPECT_EQ(d.strCod->Cells(3, 2), "2");
    fnOpciones = [](TAdvGridImportDialog& o) {
        o.rbPersonalizado->setChecked(true);
        o.edDelimitador->setText("|");
        // With no names line, "P1|Si|1" becomes row 1 and the header row stays empty.
        o.chNombres->setChecked(false);
    };
    sRuta = Escribe("barra.txt", "P1|Si|1\n");
    d.btncargacodClick();
    EXPECT_EQ(d.strCod->Cells(1, 0), "");
    EXPECT_EQ(d.strCod->Cells(2, 1), "Si");
    fnOpciones = {};
    // Loads the two codes of P1 again, with the options untouched, because the copy, delete and
    // build steps below count on rows 1 and 2.
    sRuta = Escribe("codigos.csv", "ID_PREGUNTA;TEXTO;CODIGO\nP1;Si;1\nP1;No;2\n");
    d.btncargacodClick();
    sRuta = Escribe("filtros.csv", "ID;DESTINO;CONDICION\nF1;;EDAD>1\n");
    d.btncargafiltrosClick();
    EXPECT_TRUE(d.rejillas.fCargaFil);
    EXPECT_FALSE(d.rejillas.fCargaSal);
    // Only the fields and codes grids get a fixed header row.
    EXPECT_EQ(d.strfiltros->FixedRows(), 0);
    EXPECT_EQ(d.strCod->FixedRows(), 1);
    EXPECT_EQ(d.strfiltros->Cells(0, 1), "1");
    // Copy does nothing on "Códigos" with the debug switch off.
    QApplication::clipboard()->setText("antes");
    d.PageControl->setCurrentIndex(reCodigos);
    // The selection is left, top, right, bottom: columns 1 to 3 of rows 1 and 2. The copied text
    // has CRLF between rows and none after the last.
    d.strCod->SetSelection({1, 1, 3, 2});
    d.btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "antes");
    d.fDepuracion = true;
    d.btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "P1\tSi\t1\r\nP1\tNo\t2");
    // The answer must be queued before the delete button asks for confirmation.
    mensajes.Responder(nResSi);
    d.strCod->SetSelection({1, 2, 3, 2});
    d.btnBorrarClick();
    // The count includes the header, so one code is left, the same one counted in P1 after the
    // build.
    EXPECT_EQ(d.strCod->RowCount(), 2);
    Captura(d, "herracsv_codigos");
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    ASSERT_GE(BuscaVariable("P1"), 0);
    EXPECT_EQ(DameVariable(BuscaVariable("P1"))->Codigos->Count(), 1);
    // P4 comes after the two marked rows, so a marked row does not stop the build.
    EXPECT_GE(BuscaVariable("P4"), 0);
}

TEST_F(DialogosEstructura, DocumentoDesdeElRegistro)
{
    RegistrarDialogosEstructura();
    bool fMostrado = false;
    QString sTitulo;
    // Takes the place of the fixture's executor, which would reject this dialog. The result it
    // returns is what AbrirDialogo hands back.
    EstablecerEjecutorModal([&](QDialog& dlg) {
        fMostrado = true;
        sTitulo = dlg.windowTitle();
        // The cast is unchecked: the only dialog this test opens is the one registered as
        // TFormHerraCSV.
        auto* d = static_cast<TFormHerraCSV*>(&dlg);
        EXPECT_TRUE(d->gbLoadCampos->isHidden());
        EXPECT_TRUE(d->PageControl->isTabVisible(reAvisos));
        EXPECT_FALSE(d->PageControl->isTabVisible(reFiltros));
        Captura(dlg, "herracsv_avisos");
        d->btnAceptarClick();
        return dlg.result();
    });
    QVariantMap m{{"sCaption", QStringLiteral("Generar cuestionario mediante IA")}, {"fOcultarCargas", true},
                  {"sJson", R"({"questions":[{"id":"p1","type":"open","text":[{"text":"Uno"}]}],
                               "avisos":[{"pregunta":"P1","tipo":"x","mensaje":"Revisar"}]})"}};
    EXPECT_EQ(AbrirDialogo("TFormHerraCSV", nullptr, m), int(QDialog::Accepted));
    EXPECT_TRUE(fMostrado);
    EXPECT_EQ(sTitulo, "Generar cuestionario mediante IA");
    EXPECT_GE(BuscaVariable("P1"), 0);
    // A text that does not parse, or whose reading stops, warns and answers Cancel.
    fMostrado = false;
    // The first text is not JSON; the second is valid JSON whose options stop the reading. Each
    // must add exactly one message, and fMostrado staying false shows that the dialog never
    // reached the executor.
    for (const char* s : {"{no", R"({"questions":[{"id":"p","options":[{"value":"x"},{"value":"-1","open":true}]}]})"}) {
        QVariantMap m2{{"sJson", QString::fromLatin1(s)}};
        const int nAvisos = int(mensajes.mensajes.size());
        EXPECT_EQ(AbrirDialogo("TFormHerraCSV", nullptr, m2), int(QDialog::Rejected));
        EXPECT_EQ(int(mensajes.mensajes.size()), nAvisos + 1);
    }
    EXPECT_FALSE(fMostrado);
}

// A survey document's grids are fitted to their texts, without the cap of a
// loaded file.
TEST_F(DialogosEstructura, DocumentoAjustaColumnasSinTope)
{
    TFormHerraCSV d;
    json::value doc = json::parse(R"({"questions":[{"id":"p1","type":"single",
        "text":[{"text":"Un texto muy largo que no cabe en ciento diez pixeles de ancho"}],
        "options":[{"value":1,"text":[{"text":"Otro texto muy largo que tampoco cabe en ciento diez pixeles"}]}]}]})");
    ASSERT_TRUE(d.loadJson(doc));
    // The column is looked up by its heading, so the check does not depend on where the document's
    // reader places TEXTO.
    EXPECT_GT(d.strvar->ColWidths(BuscaColumna(d.strvar->Celdas(), {"TEXTO"})), 110);
    EXPECT_GT(d.strCod->ColWidths(BuscaColumna(d.strCod->Celdas(), {"TEXTO"})), 110);
    EXPECT_FALSE(d.strvar->isHidden());
}

TEST_F(DialogosEstructura, OpcionesDeGuardarJson)
{
    TFormOpcGuardaJson d;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Opciones");
    for (QCheckBox* c : {d.chinfo, d.chcontroles, d.chSaltos, d.chFiltros}) EXPECT_TRUE(c->isChecked());
    EXPECT_TRUE(d.rbTextoExtra->isChecked());
    EXPECT_EQ(d.btnAceptar->text(), "&Guardar");
    Captura(d, "opcguardajson");
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
    // sRuta is still empty here, so the chooser answers Cancel.
    d.btnAceptarClick();   // cancelled file dialog: closes anyway, nothing written
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    sRuta = dir.filePath("salida");
    d.chinfo->setChecked(false);
    d.btnAceptarClick();
    QFile f(sRuta + ".json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The study has no questions, so with chinfo off the other three switches, still on, add
    // nothing to the empty list.
    EXPECT_EQ(f.readAll(), QByteArray("{\"questions\":[]}"));
    EXPECT_EQ(mensajes.mensajes.last().sTexto, "Fichero guardado");
    EXPECT_EQ(mensajes.mensajes.last().sCaption, "Guardar json");
    // A name without extension gets ".json" also inside a folder with a dot.
    ASSERT_TRUE(QDir(dir.path()).mkdir("v1.2"));
    // The last dot of this path is in the folder, so a search over the whole path would take
    // "2/salida" for an extension and leave out ".json".
    sRuta = dir.filePath("v1.2/salida");
    d.btnAceptarClick();
    EXPECT_TRUE(QFile::exists(sRuta + ".json"));
    EXPECT_FALSE(QFile::exists(sRuta));
}
