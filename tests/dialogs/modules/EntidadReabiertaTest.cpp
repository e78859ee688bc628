// An entity and its incidences as a user leaves them in the editors: the hub
// page they build, and what comes back after the study is saved and opened.
#include "EntornoModulos.h"

#include "dialogs/modules/FRAsigIncidencias.h"
#include "dialogs/modules/FRGesModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/TPregunta.h"
#include "persistence/AperturaEstudio.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace {

// Fixture that gives the study a file path and a real picture in the same folder, so that a test
// can save the study, replace it and load it back. The forms are driven by setting their widgets
// and calling their click handlers directly.
class EntidadReabierta : public EntornoModulos {
public:
    void SetUp() override
    {
        EntornoModulos::SetUp();
        sFich = carpeta.Archivo(U("entidad.krm"));
        QImage im(30, 20, QImage::Format_RGB32);
        im.fill(Qt::blue);
        im.save(carpeta.Archivo(U("Casa.png")));
        Est().sFichero = sFich;
    }
    // The study saved and opened again as the current one.
    void GuardarYReabrir()
    {
        // ASSERT_ macros need a function that returns void, and a failure leaves this helper only;
        // the calling test goes on.
        ASSERT_TRUE(Est().Guardar(sFich)) << (Est().slErrores + Est().slWarnings).join(u'\n').toStdString();
        // Another study, "Otro", takes the place of the saved one before the load, so later checks
        // read what came from the file. Pointers into the old study must be fetched again after
        // this call.
        LiberaEstudio();
        NuevoEstudio(U("Otro"));
        LiberaRegistros();
        ASSERT_TRUE(CargaEstudioKRM(sFich));
    }
    // A new module of the edited entity: button field, text, classes and range.
    static void NuevoModuloCon(TFormGesModulos& f, const char* sNombre, const char* sVari, const QStringList& slCampos)
    {
        // The name goes into slNombresGuion before the click that creates the module; the entity's
        // name is supplied the same way.
        f.slNombresGuion << U(sNombre);
        f.btnNuevaLPClick();
        f.EditVariable->setText(U(sVari));
        f.EdtCodigo->setText(U("Ir a ") + U(sNombre));
        f.EditEstilo->setText(U("t"));
        f.editestilovar->setText(U("v"));
        // Each item is set on or off, so no earlier selection survives. A name in slCampos that
        // the list lacks is passed over without an error.
        for (int i = 0; i < f.ImageListVar->count(); ++i)
            f.ImageListVar->item(i)->setSelected(slCampos.contains(f.ImageListVar->item(i)->text()));
        f.BtnPasarVariablesClick();
    }
    // Column c of the grid's entry row picked through its drop-down.
    static void Elegir(TFormAsigIncidencias& f, int c, QComboBox* combo, const QString& sTexto)
    {
        // The entry row is the last one: with a heading and one finished incidence there are three
        // rows, so the cell is taken from row 2.
        f.GridInci->SetCelda(c, f.GridInci->RowCount() - 1);
        f.edicion->AbrirEditor(f.GridInci);
        ASSERT_TRUE(combo->isVisible()) << c;
        const int i = combo->findText(sTexto);
        // findText gives -1 for a text the combo does not offer, and setCurrentIndex(-1) would
        // just clear the choice.
        ASSERT_GE(i, 0) << sTexto.toStdString();
        combo->setCurrentIndex(i);
        f.edicion->Guardar(f.GridInci);
    }

    QString sFich;
};

// Strict comparisons on both axes, so buttons that only touch do not overlap: with PosY 10 and
// LongY 20, a neighbour at PosY 30 is clear because 30 < 30 is false.
bool SeSolapan(const TVariableQue& a, const TVariableQue& b)
{
    return a.PosX < b.PosX + b.LongX && b.PosX < a.PosX + a.LongX && a.PosY < b.PosY + b.LongY && b.PosY < a.PosY + a.LongY;
}

}   // namespace

// The first module keeps its initial settings and the second changes them, so a value that reached
// the wrong module on saving or loading would show.
TEST_F(EntidadReabierta, PaginaConTodosLosModulosYPropiedadesTrasReabrir)
{
    {
        // The block destroys this form before GuardarYReabrir replaces the study it worked on.
        TFormGesModulos f;
        f.FormShow();
        f.slNombresGuion << U("HOGAR");
        f.BtnNuevaEntidadClick();
        NuevoModuloCon(f, "MODULO UNO", "BM1", {U("A1"), U("A2")});
        EXPECT_EQ(f.SpinTam->value(), 50);
        EXPECT_EQ(f.etamtext->text(), U("100"));
        NuevoModuloCon(f, "MODULO DOS", "BM2", {U("A3"), U("A4")});
        f.EditImagen->setText(U("Casa.png"));
        f.SpinTam->setValue(120);
        f.ChkMostrar->setChecked(true);
        // setChecked emits toggled but not clicked, so the click handler is called by hand.
        f.ChkMostrarClick();
        f.cbPosMostrar->setCurrentIndex(1);
        f.etamtext->setText(U("80"));
        f.ChkCentrar->setChecked(true);
        const char* aTextos[] = {"Rechazar", "Aplazar", "Salir", "Finalizar"};
        const char* aClases[] = {"BotRech", "BotApla", "BotIr", "BotFin"};
        // "Salir de entidad" gets its style before any text.
        for (int i = 0; i < nBotones; ++i) {
            if (i != nBotIr) f.EditBoton[i]->setText(U(aTextos[i]));
            f.EditEstiloBoton[i]->setText(U(aClases[i]));
        }
        f.BtnActualizarClick();
        ASSERT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.mensajes[0].sTexto.toStdString();
    }
    // Both module buttons stand on the hub page, neither over the other.
    const TVariableQue* b1 = V("BM1");
    const TVariableQue* b2 = V("BM2");
    ASSERT_TRUE(b1 && b2);
    // Positions can be compared only when both buttons are on one page.
    EXPECT_EQ(b1->nPag, b2->nPag);
    EXPECT_FALSE(SeSolapan(*b1, *b2)) << b1->PosY << " " << b2->PosY;
    EXPECT_TRUE(b1->PosY + b1->LongY <= 100 && b2->PosY + b2->LongY <= 100);

    GuardarYReabrir();
    ASSERT_EQ(Est().ListEntidades.Count(), 1);
    const TEntidad& e = *Est().ListEntidades[0];
    EXPECT_EQ(e.sClaseRecha, U("BotRech"));
    EXPECT_EQ(e.sClaseApla, U("BotApla"));
    // This button had a style but no text, and the style must still be stored.
    EXPECT_EQ(e.sClaseir, U("BotIr"));
    EXPECT_EQ(e.sClaseFin, U("BotFin"));
    // Button fields are named from the entity plus a suffix: HOGAR gives HOGARRECH and HOGARFIN.
    EXPECT_EQ(V("HOGARRECH")->sClase, U("BotRech"));
    EXPECT_EQ(V("HOGARFIN")->sClase, U("BotFin"));
    EXPECT_EQ(V("BM2")->sClase, U("v"));
    EXPECT_EQ(V("BM2")->ntamanyo, 120);

    TFormGesModulos f;
    f.FormShow();
    ASSERT_EQ(f.ListaMod.Count(), 2);
    // FormShow alone must already show the first module, without a click in the list.
    EXPECT_EQ(f.EditnomModulo->text(), U("MODULO UNO"));
    EXPECT_EQ(f.SpinTam->value(), 50);
    EXPECT_EQ(f.etamtext->text(), U("100"));
    EXPECT_FALSE(f.ChkMostrar->isChecked());
    EXPECT_EQ(f.EditEstiloBoton[nBotRech]->text(), U("BotRech"));
    EXPECT_EQ(f.EditEstiloBoton[nBotFin]->text(), U("BotFin"));
    // setCurrentRow does not emit a click, so the handler that loads the second module is called
    // next.
    f.ListBoxModulos->setCurrentRow(1);
    f.ListBoxModulosClick();
    EXPECT_EQ(f.EditImagen->text(), U("Casa.png"));
    EXPECT_EQ(f.SpinTam->value(), 120);
    EXPECT_TRUE(f.ChkMostrar->isChecked());
    EXPECT_EQ(f.cbPosMostrar->currentIndex(), 1);
    EXPECT_EQ(f.etamtext->text(), U("80"));
    EXPECT_TRUE(f.ChkCentrar->isChecked());
    // The same settings read from the model, to tell a loading error from a display error.
    const TModulos& m = *Est().ListEntidades[0]->ListModulos[1];
    EXPECT_TRUE(m.fMostrarCod);
    EXPECT_TRUE(m.fCentrarCod);
    EXPECT_EQ(m.nPosMostrarCod, 1);
    EXPECT_EQ(m.nTamText, 80);
    // Stored again unchanged, the page keeps its buttons where they were.
    const int nY1 = V("BM1")->PosY, nY2 = V("BM2")->PosY;
    // The fields are looked up by name again after this store, since building the page may replace
    // the objects.
    f.BtnActualizarClick();
    EXPECT_EQ(V("BM1")->PosY, nY1);
    EXPECT_EQ(V("BM2")->PosY, nY2);
}

TEST_F(EntidadReabierta, IncidenciaDeSaltosQueRechazanOAplazanSeGuarda)
{
    Incidencia(1, 0, "Rechaza");
    Incidencia(2, 3, "Llamar luego");
    ed.botones[nBotRech] = {U("No quiere"), U("v"), QString(), QString()};
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    // A5 gets a postponing jump of its own, so the form has to offer fields beyond the entity's
    // buttons.
    NuevoSalto(BuscaVariable(U("A5")), U("@APLAZAR@"), U("A1=1"), QString(), U("var"), -1, false);
    {
        TFormAsigIncidencias f;
        f.FormShow();
        // Elegir checks isVisible on the combos, which is false for a child of a form that is not
        // shown.
        f.show();
        EXPECT_TRUE(f.slVarRech.contains(U("ENTRECH")));
        EXPECT_TRUE(f.slVarApla.contains(U("A5")));
        // Columns go from left to right, because the jumps offered in column 3 belong to the field
        // picked in column 2. A jump is labelled by its condition: the button's is TRUE, A5's is
        // A1=1.
        Elegir(f, 1, f.ComboInci, U("1 - Rechaza"));
        Elegir(f, 2, f.Combovariable, U("ENTRECH"));
        Elegir(f, 3, f.ComboSalFil, U("Salto: TRUE"));
        Elegir(f, 1, f.ComboInci, U("2 - Llamar luego"));
        Elegir(f, 2, f.Combovariable, U("A5"));
        Elegir(f, 3, f.ComboSalFil, U("Salto: A1=1"));
        EXPECT_EQ(f.GridInci->RowCount(), 4);
        f.btnAceptarClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(mensajes.mensajes.isEmpty());
    }
    // Checked before saving too, so a failure after reopening points to the file and not to the
    // form.
    EXPECT_EQ(V("ENTRECH")->Saltos.Last()->nIncidencia, 1);

    GuardarYReabrir();
    EXPECT_EQ(V("ENTRECH")->Saltos.Last()->nIncidencia, 1);
    EXPECT_EQ(V("A5")->Saltos[0]->nIncidencia, 2);
    {
        TFormAsigIncidencias f;
        f.FormShow();
        // A heading, two incidences and the empty entry row; the first incidence is therefore row
        // 1.
        ASSERT_EQ(f.GridInci->RowCount(), 4);
        EXPECT_EQ(f.GridInci->Cells(1, 1), U("1 - Rechaza"));
        EXPECT_EQ(f.GridInci->Cells(2, 1), U("ENTRECH"));
        EXPECT_EQ(f.GridInci->Cells(3, 1), U("Salto: TRUE"));
        EXPECT_EQ(f.GridInci->Cells(2, 2), U("A5"));
    }
    // The hub page built again keeps the button's incidence.
    TFormGesModulos g;
    g.FormShow();
    g.BtnActualizarClick();
    ASSERT_TRUE(V("ENTRECH"));
    EXPECT_EQ(V("ENTRECH")->Saltos.Last()->nIncidencia, 1);
}
