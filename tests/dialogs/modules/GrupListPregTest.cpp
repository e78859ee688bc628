/*
 * These tests check how question lists are joined into a group, both through the plain rule
 * functions and through TFormGrupListPreg. A group is a run of consecutive lists held as a first
 * and last number, so the choice in the dialog, the free lists and the overlap checks all come
 * down to comparing ranges. The fixture gives ten adjoining lists, and each test picks rows, calls
 * the click handlers and then reads the study. The last test goes through the registered opener
 * instead of building the dialog itself.
 */
#include "dialogs/modules/FRGrupListPreg.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "ListasPrueba.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/LogicaGrupListPreg.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/ListasPreg.h"
#include "editing/RegistroVariables.h"
#include "model/TImagen.h"
#include "model/TListasPreg.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "platform/TImageListBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Twenty questions and ten question lists L1 .. L10 of two questions each,
// one after the other.
class GruposListas : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        for (int i = 0; i < 20; ++i) NuevaPregunta(1, QStringLiteral("Q%1").arg(i));
        // Lists count from 1 and questions from 0: L3 covers questions 4 and 5, and L10 ends at
        // 19, the last one.
        for (int i = 1; i <= 10; ++i) NuevaListPreg(QStringLiteral("L%1").arg(i), 2 * (i - 1), 2 * (i - 1) + 1);
        mensajes.mensajes.clear();
    }
    // Turns list numbers into the names shown in the boxes, so {2, 5} gives L2 and L5.
    static QStringList Listas(std::initializer_list<int> n)
    {
        QStringList r;
        for (int i : n) r << QStringLiteral("L%1").arg(i);
        return r;
    }
};

}   // namespace

TEST_F(GruposListas, ElRunCubreDelPrimeroAlUltimo)
{
    TFormGrupListPreg f(nullptr, -1);
    EXPECT_EQ(f.windowTitle(), U("Agrupar grupos de preguntas"));
    EXPECT_EQ(f.EditNom->text(), U("Lista de grupos 1"));
    EXPECT_EQ(f.Btncrear->text(), U("Crear grupo"));
    // With no list chosen there is nothing to draw from, so the upper limit is 0.
    EXPECT_EQ(f.SpinNumPreg->maximum(), 0);
    EXPECT_EQ(Textos(f.ListBoxPreg), Listas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    Elige(f.ListBoxPreg, Listas({2, 5}));
    f.btnAnadirClick();
    // Picking L2 and L5 brings in L3 and L4 as well, because a run cannot have gaps.
    EXPECT_EQ(Textos(f.ListBoxGrp), Listas({2, 3, 4, 5}));
    EXPECT_EQ(Textos(f.ListBoxPreg), Listas({1, 6, 7, 8, 9, 10}));
    EXPECT_EQ(f.SpinNumPreg->maximum(), 4);
    // The number to ask follows the length of the run, here 5 - 2 + 1 = 4.
    EXPECT_EQ(f.SpinNumPreg->value(), 4);
    EXPECT_EQ(f.nIni, 2);
    EXPECT_EQ(f.nFin, 5);

    Elige(f.ListBoxGrp, Listas({3}));
    f.btnEliminarClick();
    // Taking out L3 from the middle would split the run, so nothing changes; L5 below is at an end
    // and can go.
    EXPECT_EQ(Textos(f.ListBoxGrp), Listas({2, 3, 4, 5}));
    Elige(f.ListBoxGrp, Listas({5}));
    f.btnEliminarClick();
    EXPECT_EQ(Textos(f.ListBoxGrp), Listas({2, 3, 4}));
    EXPECT_EQ(f.nFin, 4);
    EXPECT_EQ(Textos(f.ListBoxPreg), Listas({1, 5, 6, 7, 8, 9, 10}));

    Elige(f.ListBoxGrp, Listas({2, 3, 4}));
    f.btnEliminarClick();
    EXPECT_TRUE(Textos(f.ListBoxGrp).isEmpty());
    // An empty run has its start above its end, so no list number can fall inside it.
    EXPECT_EQ(f.nIni, 10000);
    EXPECT_EQ(f.nFin, -1);
    EXPECT_EQ(RunDeListas({}), QList<int>());
}

TEST_F(GruposListas, CadaComprobacionConSuMensaje)
{
    NuevaVariable(U("EDAD"), tvNumMet, true);
    TVideo vid;
    vid.sNombre = U("PELI");
    TSonido son;
    son.sNombre = U("RUIDO");
    TImagen img;
    img.sNombre = U("FOTO");
    // The lists receive addresses of local objects, which is why they are emptied again at the end
    // of the test.
    gEdicion.Videos.Add(&vid);
    gEdicion.Sonidos.Add(&son);
    gEdicion.Imagenes.Add(&img);
    NuevoGrupListPreg(U("G34"), 3, 4);
    NuevoGrupListPreg(U("G67"), 6, 7);
    // L9 ends at question 17 and L10 now starts at 19, which leaves question 18 between them.
    DameListPreg(10)->nPregIni = 19;   // a question between lists 9 and 10 belongs to neither

    const QString sInvalido = U("El nombre del grupo no es válido.");
    const QString sElemento = U("El nombre de la lista de grupos no es válido. ");
    const QString sSolapan = U("Hay grupos que se solapan.");
    // Each row breaks one rule or none. The name is compared without regard to case against
    // variables, so edad clashes with EDAD, but with regard to case against groups, so g67 passes
    // beside G67. The number -999 is accepted as a name while -5 is not.
    struct {
        QList<int> run;
        const char* sNombre;
        QString sMensaje;
    } casos[] = {
        {{2}, "X", U("Hay que seleccionar al menos dos grupos. ")},
        {{1, 2}, "", U("Hay que introducir un nombre")},
        {{1, 2}, "A;B", sInvalido},
        {{1, 2}, "123", sInvalido},
        {{1, 2}, "-5", sInvalido},
        {{1, 2}, "-999", QString()},
        {{1, 2}, "edad", sElemento + U("Ha sido utilizado en una variable")},
        {{1, 2}, "PELI", sElemento + U("Ha sido utilizado en un vídeo")},
        {{1, 2}, "RUIDO", sElemento + U("Ha sido utilizado en un sonido")},
        {{1, 2}, "FOTO", sElemento + U("Ha sido utilizado en una imagen")},
        {{1, 2}, "G67", U("El nombre del grupo ya ha sido utilizado.")},
        {{1, 2}, "g67", QString()},
        {{2, 3, 4, 5}, "N", sSolapan},   // G34 lies inside
        {{4, 5}, "N", sSolapan},         // holds its first list
        {{5, 6}, "N", sSolapan},         // holds its last list
        {{8, 9}, "N", QString()},
        {{9, 10}, "N", U("Los grupos seleccionados no son contiguos.")},
    };
    // Number -1 with a null group means a new one, so G34 and G67 both count as others.
    for (const auto& c : casos)
        EXPECT_EQ(CompruebaGrupListPreg(c.run, U(c.sNombre), -1, nullptr), c.sMensaje) << c.sNombre;
    // A group is checked against the others only.
    EXPECT_EQ(CompruebaGrupListPreg({3, 4, 5}, U("G34"), 1, DameGrupListPreg(1)), QString());
    // Leaving the group itself out of the check covers its own name and run only; the name of the
    // second group is still taken.
    EXPECT_EQ(CompruebaGrupListPreg({3, 4, 5}, U("G67"), 1, DameGrupListPreg(1)),
              U("El nombre del grupo ya ha sido utilizado."));
    // G34 holds lists 3 and 4 and G67 holds 6 and 7, which leaves these six.
    EXPECT_EQ(ListasLibres(), QList<int>({1, 2, 5, 8, 9, 10}));
    // Lists 3 and 4 come back because their group is the one being edited, and 9 goes because it
    // is already in the run.
    EXPECT_EQ(ListasLibres(DameGrupListPreg(1), {9}), QList<int>({1, 2, 3, 4, 5, 8, 10}));

    // Through the dialog: the warning carries its caption and nothing changes.
    TFormGrupListPreg f(nullptr, -1);
    f.btnNuevaLPClick();
    Elige(f.ListBoxPreg, Listas({9, 10}));
    f.btnAnadirClick();
    f.BtncrearClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Los grupos seleccionados no son contiguos."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Agrupar grupos de preguntas"));
    // The refused group was not added; only the two made at the start remain.
    EXPECT_EQ(NumGrupListPreg(), 2);
    // Must happen before vid, son and img go out of scope, or gEdicion would keep dangling
    // pointers.
    gEdicion.Videos.Clear();
    gEdicion.Sonidos.Clear();
    gEdicion.Imagenes.Clear();
}

TEST_F(GruposListas, CrearActualizarYBorrar)
{
    TFormGrupListPreg f(nullptr, -1);
    f.btnNuevaLPClick();
    // The proposed name is already listed although the study holds no group yet; it becomes real
    // only on creating.
    EXPECT_EQ(Textos(f.ListBoxGrupos), QStringList{U("Lista de grupos 1")});
    Elige(f.ListBoxPreg, Listas({1, 3}));
    f.btnAnadirClick();
    f.RadioAleatorio->setChecked(true);
    // Two of the three lists in the run, so that NumPreg can be told apart from the run length.
    f.SpinNumPreg->setValue(2);
    f.BtncrearClick();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    ASSERT_EQ(NumGrupListPreg(), 1);
    const TGrupListPreg* g = DameGrupListPreg(1);
    EXPECT_EQ(g->sNombre, U("Lista de grupos 1"));
    EXPECT_EQ(g->nGrupIni, 1);
    EXPECT_EQ(g->nGrupFin, 3);
    EXPECT_EQ(g->Metodo, 1);
    EXPECT_EQ(g->NumPreg, 2);
    EXPECT_TRUE(Est().fModificado);
    EXPECT_TRUE(f.fCambiado);
    EXPECT_EQ(f.Btncrear->text(), U("Actualizar"));
    // After creating, the dialog stays on the new group, so the next press updates it instead of
    // adding another.
    EXPECT_EQ(f.gruposel, g);
    EXPECT_EQ(Textos(f.ListBoxGrp), Listas({1, 2, 3}));
    EXPECT_EQ(Textos(f.ListBoxPreg), Listas({4, 5, 6, 7, 8, 9, 10}));

    // A second group; after "Nueva lista de grupos" a click on the first drops the provisional name.
    f.btnNuevaLPClick();
    EXPECT_EQ(f.EditNom->text(), U("Lista de grupos 2"));
    EXPECT_EQ(Textos(f.ListBoxGrupos), (QStringList{U("Lista de grupos 1"), U("Lista de grupos 2")}));
    Pulsa(f.ListBoxGrupos, U("Lista de grupos 1"));
    f.ListBoxGruposClick();
    EXPECT_EQ(Textos(f.ListBoxGrupos), QStringList{U("Lista de grupos 1")});
    EXPECT_EQ(f.EditNom->text(), U("Lista de grupos 1"));
    EXPECT_TRUE(f.RadioAleatorio->isChecked());
    // The limit is worked out again from the stored run of lists 1 to 3.
    EXPECT_EQ(f.SpinNumPreg->maximum(), 3);

    f.btnNuevaLPClick();
    Elige(f.ListBoxPreg, Listas({5, 6}));
    f.btnAnadirClick();
    f.EditNom->setText(U("Segunda"));
    f.BtncrearClick();
    ASSERT_EQ(NumGrupListPreg(), 2);
    EXPECT_EQ(f.EditNom->text(), U("Segunda"));

    // The shown group's run is checked: adding a list to the first and then
    // showing the second updates the second.
    Pulsa(f.ListBoxGrupos, U("Lista de grupos 1"));
    f.ListBoxGruposClick();
    Elige(f.ListBoxPreg, Listas({4}));
    f.btnAnadirClick();
    // The longer run exists only in the dialog; it is never confirmed, and the stored group still
    // ends at 3 afterwards.
    EXPECT_EQ(f.nFin, 4);
    Pulsa(f.ListBoxGrupos, U("Segunda"));
    f.ListBoxGruposClick();
    f.RadioAleatorio->setChecked(true);
    f.BtncrearClick();
    // A run of 1 to 4 left over from the first group would overlap it and give a warning here, so
    // silence shows that the run 5 to 6 was used.
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.mensajes.value(0).sTexto.toStdString();
    EXPECT_EQ(DameGrupListPreg(2)->Metodo, 1);
    EXPECT_EQ(DameGrupListPreg(1)->nGrupFin, 3);

    // Delete, without asking; the first remaining group is shown.
    Pulsa(f.ListBoxGrupos, U("Lista de grupos 1"));
    f.btnBorrarListClick();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    ASSERT_EQ(NumGrupListPreg(), 1);
    // The remaining group moves up from number 2 to number 1, so group numbers must not be kept
    // across a deletion.
    EXPECT_EQ(DameGrupListPreg(1)->sNombre, U("Segunda"));
    EXPECT_EQ(f.EditNom->text(), U("Segunda"));
    // Only L5 and L6 stay taken; the lists of the deleted group are free again.
    EXPECT_EQ(Textos(f.ListBoxPreg), Listas({1, 2, 3, 4, 7, 8, 9, 10}));
    f.btnBorrarListClick();
    EXPECT_EQ(NumGrupListPreg(), 0);
    // With no group left the dialog goes back to its state for a new one, and the proposed number
    // starts again at 1.
    EXPECT_EQ(f.nGrupo, -1);
    EXPECT_EQ(f.EditNom->text(), U("Lista de grupos 1"));
}

TEST_F(GruposListas, AbiertoEnUnGrupoYComoVentana)
{
    NuevoGrupListPreg(U("A"), 1, 2);
    NuevoGrupListPreg(U("B"), 4, 6);
    // Fewer than the three lists of the run, so the spin box must show the stored value and not
    // the run length.
    DameGrupListPreg(2)->NumPreg = 2;
    TFormGrupListPreg f(nullptr, 2);
    EXPECT_EQ(f.gruposel, DameGrupListPreg(2));
    EXPECT_EQ(f.ListBoxGrupos->currentItem()->text(), U("B"));
    EXPECT_EQ(Textos(f.ListBoxGrp), Listas({4, 5, 6}));
    EXPECT_EQ(f.SpinNumPreg->value(), 2);
    EXPECT_EQ(f.Btncrear->text(), U("Actualizar"));
    // Lists 1 and 2 belong to the other group and 4 to 6 to the shown one, so neither set is
    // offered.
    EXPECT_EQ(Textos(f.ListBoxPreg), Listas({3, 7, 8, 9, 10}));

    f.resize(f.sizeHint());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(GruposListas, ElAbridorRegistradoCuentaLosCambios)
{
    RegistrarDialogosModulos();
    ASSERT_TRUE(DialogoRegistrado(U("TFormGrupListPreg")));
    // Starts at a value other than -1, so the later check proves that the parameter reached the
    // dialog.
    int nVisto = 0;
    // Stands in for the modal loop: it runs inside AbrirDialogo and does the user's work on the
    // dialog.
    EstablecerEjecutorModal([&](QDialog& d) {
        // A cast to a reference throws std::bad_cast if the opener built another type, so the test
        // cannot go on with the wrong dialog.
        auto& f = dynamic_cast<TFormGrupListPreg&>(d);
        nVisto = f.nGrupo;
        Elige(f.ListBoxPreg, Listas({1, 2}));
        f.btnAnadirClick();
        f.BtncrearClick();
        return int(QDialog::Rejected);
    });
    QVariantMap p{{U("nGrp"), -1}};
    // The executor returns Rejected, yet the opener reports Accepted, because a group was created
    // before the dialog closed.
    EXPECT_EQ(AbrirDialogo(U("TFormGrupListPreg"), nullptr, p), int(QDialog::Accepted));
    EXPECT_EQ(nVisto, -1);
    EXPECT_EQ(NumGrupListPreg(), 1);
    ReiniciarAbridores();
}
