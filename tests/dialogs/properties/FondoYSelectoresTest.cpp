/*
 * Runs the background dialog and the two system pickers by calling their handlers directly, with
 * no user present. The dialog works on a question it reaches through a pointer: FormShow copies
 * the question into the controls and btnAceptarClick writes the controls back, so the checks read
 * the question after accepting. Messages land in the inherited recorder instead of on screen, and
 * the files go under the inherited folder, where the pickers and the image lookup find them.
 */
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/FRSelIncidencias.h"
#include "dialogs/properties/RegistroPropiedades.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "model/TPregunta.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
class Fondo : public EntornoEdicion {
protected:
    // The file selector and the modal executor are set through free functions, so they would
    // outlive the test. Both are put back before the base class takes its part down.
    void TearDown() override
    {
        EstablecerSelectorArchivos({});
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // The dialogs keep only a pointer to it. As a fixture member it outlives the dialogs declared
    // in the test bodies.
    TPregunta q{QStringLiteral("q"), 1};
};
}   // namespace

TEST_F(Fondo, MuestraYGuardaLaImagen)
{
    // The numbers are stored codes, not texts: the checks below expect size 2 to show as
    // "Personalizado", position 6 as "centro" and repeat 1 as "Repetir X".
    q.CreaExtra().sFondoImagen = QStringLiteral("f.png");
    q.CreaExtra().nFondoSize = 2;
    q.CreaExtra().nFondoWidth = 300;
    q.CreaExtra().nFondoHeight = 200;
    q.CreaExtra().nFondoPosition = 6;
    q.CreaExtra().nFondoRepeat = 1;
    TFormPropsFondo f;
    f.Preg = &q;
    f.FormShow();
    EXPECT_TRUE(f.rbImagen->isChecked());
    EXPECT_EQ(f.cbsize->currentText(), QStringLiteral("Personalizado"));
    EXPECT_EQ(f.cbposition->currentText(), QStringLiteral("centro"));
    EXPECT_EQ(f.cbrepeat->currentText(), QStringLiteral("Repetir X"));
    EXPECT_EQ(f.eWidth->text(), QStringLiteral("300"));
    EXPECT_TRUE(f.eWidth->isEnabled());
    // The question is zeroed while the dialog is open, so the 2, 300, 200, 6 and 1 checked after
    // accepting can only come from the controls.
    q.CreaExtra().nFondoSize = q.CreaExtra().nFondoWidth = q.CreaExtra().nFondoHeight = q.CreaExtra().nFondoPosition = q.CreaExtra().nFondoRepeat = 0;
    f.btnAceptarClick();
    EXPECT_EQ(QList<int>({q.CreaExtra().nFondoSize, q.CreaExtra().nFondoWidth, q.CreaExtra().nFondoHeight, q.CreaExtra().nFondoPosition, q.CreaExtra().nFondoRepeat}),
              QList<int>({2, 300, 200, 6, 1}));
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // "Original" keeps width and height.
    TFormPropsFondo g;
    g.Preg = &q;
    g.FormShow();
    // Index 0 is stored as -1, not as 0. The "x" typed as width does not stop the accept, and the
    // width stays at 300.
    g.cbsize->setCurrentIndex(0);
    g.eWidth->setText(QStringLiteral("x"));
    g.btnAceptarClick();
    EXPECT_EQ(q.CreaExtra().nFondoSize, -1);
    EXPECT_EQ(q.CreaExtra().nFondoWidth, 300);

    // To "Estilo": the image goes.
    TFormPropsFondo h;
    h.Preg = &q;
    h.FormShow();
    h.rbestilo->setChecked(true);
    h.btnAceptarClick();
    // A count of one also proves that the two earlier accepts were silent. The same dialog is then
    // accepted again once it has a style.
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("Debe seleccionar por lo menos un estilo a aplicar"));
    h.EditEstilo->setText(QStringLiteral("clase"));
    h.btnAceptarClick();
    EXPECT_TRUE(q.CreaExtra().sFondoImagen.isEmpty());
    // Leaving the image mode marks the five numbers with -1, so 0 does not mean "no background"
    // here.
    EXPECT_EQ(QList<int>({q.CreaExtra().nFondoSize, q.CreaExtra().nFondoWidth, q.CreaExtra().nFondoHeight, q.CreaExtra().nFondoPosition, q.CreaExtra().nFondoRepeat}),
              QList<int>({-1, -1, -1, -1, -1}));
    EXPECT_EQ(q.CreaExtra().sClaseFondo, QStringLiteral("clase"));
}

TEST_F(Fondo, ImagenVaciaYTamanoReal)
{
    TFormPropsFondo f;
    f.Preg = &q;
    f.FormShow();
    // Image mode is chosen with no file named, so accepting has to warn, leave the dialog
    // unaccepted and write nothing to the question.
    f.rbImagen->setChecked(true);
    f.btnAceptarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("El fichero no contine una imagen válida,"));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_TRUE(q.CreaExtra().sFondoImagen.isEmpty());

    // The program options keep their images in "templates".
    QDir().mkpath(carpeta.Ruta() + QStringLiteral("templates"));
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(carpeta.Ruta() + QStringLiteral("templates/Fondo.png")));
    f.OpcSistema = true;
    f.cbsize->setCurrentIndex(3);
    // The first name really leads to the image but carries a folder part, so no width may appear.
    // The second differs from Fondo.png only in letter case and must be found, giving 30.
    for (const char* s : {"../templates/Fondo.png", "fondo.PNG"}) {
        mensajes.Responder(nResSi);
        // Cleared on each pass, so a width left by the one before cannot pass for a result.
        f.eWidth->clear();
        f.EditFichImg->setText(QLatin1String(s));
        f.btntamrealClick();
        EXPECT_EQ(f.eWidth->text(), QString(s[0] == '.' ? "" : "30")) << s;
    }
    EXPECT_EQ(f.eheight->text(), QStringLiteral("20"));
}

TEST_F(Fondo, RegistradoPorNombre)
{
    RegistrarDialogosPropiedades();
    EXPECT_TRUE(DialogoRegistrado(QStringLiteral("TFormPropsFondo")));
    EXPECT_TRUE(DialogoRegistrado(QStringLiteral("TFormPropsPelda")));
    // Stands in for running the dialog modally. Returning the dialog's own result lets the check
    // on AbrirDialogo see whether the accept went through.
    EstablecerEjecutorModal([](QDialog& d) {
        auto* f = qobject_cast<TFormPropsFondo*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->FormShow();
        f->btnAceptarClick();
        return d.result();
    });
    q.CreaExtra().sClaseFondo = QStringLiteral("c");
    // The question travels as a void pointer, which carries no type, so the receiver must cast it
    // back to exactly TPregunta*. The question must also live until the call returns.
    QVariantMap m{{QStringLiteral("Preg"), QVariant::fromValue(static_cast<void*>(&q))}, {QStringLiteral("SinEstilo"), true}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormPropsFondo"), nullptr, m), QDialog::Accepted);
    EXPECT_EQ(q.CreaExtra().sClaseFondo, QStringLiteral("c"));
}

TEST_F(Fondo, TextosCabenYSalidas)
{
    TFormPropsFondo f;
    f.Preg = &q;
    // Text fit is measured while the dialog is shown, since its widgets have their laid-out sizes
    // then. The exits are tried after hiding it.
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    for (bool fInci : {true, false}) {
        std::unique_ptr<TFormSelSistema> s;
        if (fInci)
            s = std::make_unique<TFormSelIncidencias>();
        else
            s = std::make_unique<TFormSelObservaciones>();
        s->show();
        EXPECT_EQ(TextosQueNoCaben(s.get()), QStringList());
        s->hide();
        EXPECT_EQ(SalidasQueFallan(s.get()), QStringList());
    }
}

TEST_F(Fondo, SelectoresDelSistema)
{
    // The records leave out different members, so the defaults show up beside explicit values.
    // Four records and the header row make the five rows expected below.
    carpeta.Escribir(QStringLiteral("inci.json"),
                     R"({"incidencias":[{"des":"uno","tip":3},{"des":"dos","tip":4,"cawi":true,"fue":true,"den":true},)"
                     R"({"des":"tres","tip":9},{"des":"cuatro","tip":0,"capi":false}]})");
    TFormSelIncidencias f;
    f.CargaIncidenciasSistema();
    TAdvStringGrid* g = f.GridInci();
    ASSERT_EQ(g->RowCount(), 5);
    // Cells takes the column first, then the row. This record gives only "des" and "tip", so the
    // last five columns are defaults: yes, yes, no, no, no.
    EXPECT_EQ(QStringList({g->Cells(0, 1), g->Cells(1, 1), g->Cells(2, 1), g->Cells(3, 1), g->Cells(4, 1), g->Cells(5, 1),
                           g->Cells(6, 1), g->Cells(7, 1)}),
              QStringList({"1", "uno", "Aplazada", U("Sí"), U("Sí"), "No", "No", "No"}));
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("Averiado"));
    EXPECT_EQ(g->Cells(5, 2), U("Sí"));
    // Type 9 has no text: the cell stays empty and the row is still listed.
    EXPECT_EQ(g->Cells(2, 3), QString());
    EXPECT_EQ(g->Cells(3, 4), QStringLiteral("No"));
    // Untouched: the current row counts as selected.
    ASSERT_EQ(f.FilasElegidas().size(), 1);
    EXPECT_EQ(f.FilasElegidas()[0][0], QStringLiteral("uno"));
    // Left, top, right, bottom: columns 1 to 7 of rows 2 to 4, hence three rows. In the lists
    // handed over the description comes first, without the number column.
    g->SetSelection({1, 2, 7, 4});
    const QList<QStringList> l = f.FilasElegidas();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0][0], QStringLiteral("dos"));
    EXPECT_EQ(l[2][0], QStringLiteral("cuatro"));

    carpeta.Escribir(QStringLiteral("observaciones.json"), R"({"observaciones":[]})");
    TFormSelObservaciones o;
    o.CargaObservacionesSistema();
    EXPECT_EQ(o.GridObs()->RowCount(), 1);
    EXPECT_TRUE(o.FilasElegidas().isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // A file that does not parse, or lacks its array, lists nothing and says nothing.
    for (const char* sMal : {"{\"observaciones\":[", "[1,2]", "{\"otra\":[{\"des\":\"x\"}]}"}) {
        carpeta.Escribir(QStringLiteral("observaciones.json"), sMal);
        o.CargaObservacionesSistema();
        EXPECT_EQ(o.GridObs()->RowCount(), 1) << sMal;
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // Without inci.json: nothing to hand over.
    QFile::remove(carpeta.Ruta() + QStringLiteral("inci.json"));
    // Loading again into the same dialog must drop the four rows of the first load, leaving only
    // the header.
    f.CargaIncidenciasSistema();
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_TRUE(f.FilasElegidas().isEmpty());
}
