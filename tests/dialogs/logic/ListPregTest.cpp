/*
 * Drives the question-group dialog through its button handlers and checks both what it shows and
 * what it leaves in the study. The fixture supplies twelve questions, and the groups come either
 * from the dialog itself or from NuevaListPreg before it opens. Warnings land in the recorder
 * "mensajes", which has to be empty before the step whose messages are counted. Groups are
 * numbered from 1 in the model and in the dialog, while the link held by a question counts from 0,
 * with -1 for no group.
 */
#include "dialogs/logic/FRListPreg.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "editing/ListasPreg.h"
#include "model/TImagen.h"
#include "model/TListasPreg.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "platform/TImageListBox.h"
#include "editing/RegistroVariables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Twelve questions Q0 .. Q11 on one page: design positions 0 to 11.
class GruposPreguntas : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        for (int i = 0; i < 12; ++i) NuevaPregunta(1, QStringLiteral("Q%1").arg(i));
        // Several tests expect exactly one message, so anything recorded during the setup has to
        // go.
        mensajes.mensajes.clear();
    }
    static QStringList Textos(const TImageListBox* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // Both ends are included: Rango(0, 2) gives Q0, Q1 and Q2.
    static QStringList Rango(int a, int b)
    {
        QStringList r;
        for (int i = a; i <= b; ++i) r << QStringLiteral("Q%1").arg(i);
        return r;
    }
    // Replaces the selection instead of adding to it. A name that the list does not offer is
    // passed over silently, so fewer items than asked may end up selected.
    static void Elige(TImageListBox* l, const QStringList& nombres)
    {
        l->clearSelection();
        for (int i = 0; i < l->count(); ++i)
            if (nombres.contains(l->item(i)->text())) l->item(i)->setSelected(true);
    }
    // A new group named sNombre over the questions a..b, saved.
    static void CreaGrupo(TFormListPreg& f, const QString& sNombre, int a, int b)
    {
        // Starting from the new-group state makes btnCrearClick add a group; with a saved group
        // shown, the same button updates that one.
        f.btnNuevoClick();
        Elige(f.ListBoxPreg, Rango(a, b));
        f.btnAnadirClick();
        f.EditNom->setText(sNombre);
        f.btnCrearClick();
    }
    // Each question's link names the group whose range holds it.
    ::testing::AssertionResult EnlacesCorrectos()
    {
        // Works out the expected link from the stored ranges alone. With A on 1 to 3, B on 6 to 8
        // and C on 9 to 10, Q7 must hold 1 and "B", while Q4 must hold -1 and an empty name.
        for (int p = 0; p < 12; ++p) {
            const TPregunta* q = DamePreguntaGlobal(p);
            int nEsperado = -1;
            for (int g = 1; g <= NumListPreg(); ++g)
                if (p >= DameListPreg(g)->nPregIni && p <= DameListPreg(g)->nPregFin) nEsperado = g - 1;
            const QString sNom = nEsperado >= 0 ? DameListPreg(nEsperado + 1)->sNombre : QString();
            if (q->nListPreg != nEsperado || q->sNomListPreg != sNom)
                return ::testing::AssertionFailure() << "Q" << p << " links " << q->nListPreg << " "
                                                     << q->sNomListPreg.toStdString();
        }
        return ::testing::AssertionSuccess();
    }
};

}   // namespace

TEST_F(GruposPreguntas, AbrirSinGruposYElRangoContiguo)
{
    // The second argument is the number of the group to show; -1 opens the dialog with none.
    TFormListPreg f(nullptr, -1);
    EXPECT_EQ(f.windowTitle(), U("Agrupar preguntas"));
    EXPECT_EQ(f.EditNom->text(), U("Lista Pregunta 1"));
    EXPECT_TRUE(f.RadioRotatorio->isChecked());
    // Both counters are bounded by the size of the group, which has no questions yet.
    EXPECT_EQ(f.SpinNumPreg->maximum(), 0);
    EXPECT_EQ(f.SpinNumFijas->maximum(), 0);
    EXPECT_EQ(f.btnCrear->text(), U("Crear grupo"));
    EXPECT_EQ(Textos(f.ListBoxPreg), Rango(0, 11));

    // Only the two ends are picked. A group is one unbroken range, so adding Q3 and Q7 takes Q4 to
    // Q6 along.
    Elige(f.ListBoxPreg, {U("Q3"), U("Q7")});
    f.btnAnadirClick();
    EXPECT_EQ(Textos(f.ListBoxGrp), Rango(3, 7));
    EXPECT_EQ(f.nIni, 3);
    EXPECT_EQ(f.nFin, 7);
    EXPECT_EQ(Textos(f.ListBoxPreg), Rango(0, 2) + Rango(8, 11));
    // The range 3 to 7 holds 7 - 3 + 1 = 5 questions, and the count to ask starts at all of them.
    EXPECT_EQ(f.SpinNumPreg->maximum(), 5);
    EXPECT_EQ(f.SpinNumPreg->value(), 5);
    EXPECT_EQ(f.SpinNumFijas->maximum(), 5);

    // Inside the range nothing changes; an end shortens it.
    Elige(f.ListBoxGrp, {U("Q5")});
    f.btnEliminarClick();
    EXPECT_EQ(Textos(f.ListBoxGrp), Rango(3, 7));
    Elige(f.ListBoxGrp, {U("Q3")});
    f.btnEliminarClick();
    EXPECT_EQ(Textos(f.ListBoxGrp), Rango(4, 7));
    EXPECT_EQ(f.nIni, 4);
    EXPECT_EQ(Textos(f.ListBoxPreg), Rango(0, 3) + Rango(8, 11));
    // Losing Q3 leaves four questions, and the count to ask drops from 5 with them.
    EXPECT_EQ(f.SpinNumPreg->value(), 4);

    // The fixed count follows the count to ask.
    f.SpinNumFijas->setValue(4);
    // The fixed count stands at 4 by now, so lowering the count to ask to 2 has to pull down its
    // value as well as its limit.
    f.SpinNumPreg->setValue(2);
    EXPECT_EQ(f.SpinNumFijas->maximum(), 2);
    EXPECT_EQ(f.SpinNumFijas->value(), 2);

    Elige(f.ListBoxGrp, Rango(4, 7));
    f.btnEliminarClick();
    EXPECT_TRUE(Textos(f.ListBoxGrp).isEmpty());
    // An emptied group has its start above its end, so no position can fall inside it.
    EXPECT_EQ(f.nIni, 10000);
    EXPECT_EQ(f.nFin, -1);
    EXPECT_EQ(Textos(f.ListBoxPreg), Rango(0, 11));
}

TEST_F(GruposPreguntas, ComprobacionesAlGuardar)
{
    // The names already in use are stored in capitals and tried below in other letter cases, which
    // shows that the comparison ignores case.
    NuevaVariable(U("EDAD"), tvNumMet, true);
    TVideo vid;
    vid.sNombre = U("PELI");
    TSonido son;
    son.sNombre = U("RUIDO");
    TImagen img;
    img.sNombre = U("FOTO");
    gEdicion.Videos.Add(&vid);
    gEdicion.Sonidos.Add(&son);
    gEdicion.Imagenes.Add(&img);
    // Takes Q8 to Q10, which leaves Q4 to Q7 free for the cases and Q8 as the question that
    // collides.
    NuevaListPreg(U("Otra"), 8, 10);
    const QString sNoValido = U("El nombre del grupo no es válido.");
    // One attempt to save per row; an empty sAviso marks the row that must succeed.
    struct {
        const char* sNombre;
        int a, b;   // -1: no question
        QString sAviso;
    } casos[] = {
        {"G", -1, -1, U("Hay que seleccionar al menos una pregunta")},
        {"", 4, 7, U("Hay que introducir un nombre")},
        {"12", 4, 7, sNoValido},
        {"-999", 4, 7, sNoValido},
        {"A;B", 4, 7, sNoValido},
        {"edad", 4, 7, sNoValido + U(" Ha sido utilizado en una variable")},
        {"peli", 4, 7, sNoValido + U(" Ha sido utilizado en un vídeo")},
        {"Ruido", 4, 7, sNoValido + U(" Ha sido utilizado en un sonido")},
        {"foto", 4, 7, sNoValido + U(" Ha sido utilizado en una imagen")},
        {"Otra", 4, 7, U("El nombre del grupo ya ha sido utilizado.")},
        {"G", 4, 8, U("Hay preguntas en otras listas")},
        {"G", 4, 7, QString()},
    };
    // The study is shared by all rows, only the dialog is new each time. The row that succeeds
    // comes last because it adds a group, and the refused ones expect to find just "Otra".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sNombre);
        TFormListPreg f(nullptr, -1);
        f.btnNuevoClick();
        if (c.a >= 0) {
            Elige(f.ListBoxPreg, Rango(c.a, c.b));
            f.btnAnadirClick();
            // For the rows ending at 7 this writes the value that is already there; only the row 4
            // to 8 really changes it, from 7 to 8.
            f.nFin = c.b;   // Q8 belongs to "Otra" and is never offered: widen the range by hand
        }
        f.EditNom->setText(U(c.sNombre));
        mensajes.mensajes.clear();
        f.btnCrearClick();
        if (c.sAviso.isEmpty()) {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
            ASSERT_EQ(NumListPreg(), 2);
            // The new group is number 1 although it was saved second, since its range 4 to 7 lies
            // before the 8 to 10 of "Otra".
            const TListPreg* g = DameListPreg(1);
            EXPECT_EQ(g->sNombre, U("G"));
            EXPECT_EQ(g->nPregIni, 4);
            EXPECT_EQ(g->nPregFin, 7);
            // The dialog stays on the group just saved, so the button now offers an update.
            EXPECT_EQ(f.btnCrear->text(), U("Actualizar"));
            EXPECT_EQ(f.EditNom->text(), U("G"));
        } else {
            // A single message means that the first failed check ends the save. The assertion also
            // guards the access to element 0 below.
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, c.sAviso);
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Agrupar preguntas"));
            EXPECT_EQ(NumListPreg(), 1);
        }
    }
}

// A group placed before the others moves to its place, and every question
// links to its own group afterwards.
TEST_F(GruposPreguntas, ReordenYEnlaces)
{
    TFormListPreg f(nullptr, -1);
    CreaGrupo(f, U("B"), 6, 8);
    CreaGrupo(f, U("C"), 9, 10);
    // Saved last but starting at 1, A becomes the first group and pushes B and C from 1 and 2 to 2
    // and 3. The links of their questions must rise by one too, though those ranges did not
    // change.
    CreaGrupo(f, U("A"), 1, 3);
    ASSERT_EQ(NumListPreg(), 3);
    EXPECT_EQ(DameListPreg(1)->sNombre, U("A"));
    EXPECT_EQ(DameListPreg(2)->sNombre, U("B"));
    EXPECT_EQ(DameListPreg(3)->sNombre, U("C"));
    EXPECT_TRUE(EnlacesCorrectos());
    EXPECT_EQ(Textos(f.ListBoxGrupos), QStringList({U("A"), U("B"), U("C")}));
    EXPECT_EQ(f.ListBoxGrupos->currentItem()->text(), U("A"));
    EXPECT_EQ(f.nGrupo, 1);
    // The three groups hold 3 + 3 + 2 questions, so four of the twelve are left to offer.
    EXPECT_EQ(Textos(f.ListBoxPreg), QStringList({U("Q0"), U("Q4"), U("Q5"), U("Q11")}));

    // Updating B: shrink it and change its counters.
    f.ListBoxGrupos->setCurrentRow(1);
    f.ListBoxGruposClick();
    EXPECT_EQ(Textos(f.ListBoxGrp), Rango(6, 8));
    Elige(f.ListBoxGrp, {U("Q8")});
    f.btnEliminarClick();
    // The question taken off the end is offered again before the group is saved.
    EXPECT_EQ(Textos(f.ListBoxPreg), QStringList({U("Q0"), U("Q4"), U("Q5"), U("Q8"), U("Q11")}));
    f.RadioAleatorio->setChecked(true);
    f.SpinNumFijas->setValue(1);
    f.btnCrearClick();
    const TListPreg* b = DameListPreg(2);
    EXPECT_EQ(b->nPregFin, 7);
    EXPECT_EQ(b->Metodo, 1);
    // Nobody set this count: it followed the range down from three questions to the two in 6 to 7.
    EXPECT_EQ(b->NumPreg, 2);
    EXPECT_EQ(b->NumFijas, 1);
    EXPECT_TRUE(EnlacesCorrectos());
    EXPECT_TRUE(f.fCambiado);
}

TEST_F(GruposPreguntas, MensajeDeRotacion)
{
    // Six questions, so a rotation order may name positions up to 6 at this point.
    NuevaListPreg(U("G"), 2, 7);
    for (const char* s : {"1;2;3;6", "1;2;3", "Mi rotación", "4"}) {
        auto r = std::make_unique<TRotListPreg>();
        r->sOrden = U(s);
        DameListPreg(1)->ilRotacion.Add(std::move(r));
    }
    TFormListPreg f(nullptr, 1);
    // Cuts the group from six questions to four. The 6 in "1;2;3;6" is then out of range, whereas
    // the order "4" still just fits, and the one that is not a list of numbers draws no message.
    Elige(f.ListBoxGrp, {U("Q6"), U("Q7")});
    f.btnEliminarClick();
    f.btnCrearClick();
    // From the last to the first; the rotations stay as they were.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Revise la rotación 1;2;3;6 ya que no es correcta."));
    // The mask drops the low four bits of the type, so only the part compared with nMsgInfo
    // counts.
    EXPECT_EQ(int(mensajes.mensajes[0].nTipo & 0xF0), nMsgInfo);
    EXPECT_EQ(DameListPreg(1)->nPregFin, 5);
    EXPECT_EQ(DameListPreg(1)->ilRotacion.Count(), 4);
}

TEST_F(GruposPreguntas, GruposDeListasSeBorranConAviso)
{
    const QString sAviso = U("Para un correcto funcionamiento del cuestionario las listas de grupos de preguntas "
                             "serán eliminadas.");
    // Renaming a group and deleting it must both remove the lists of groups. The first pass leaves
    // the group "H" behind, hence the clearing at the start of each pass.
    for (bool fBorrar : {false, true}) {
        SCOPED_TRACE(fBorrar);
        while (NumListPreg() > 0) BorraListPreg(1);
        while (NumGrupListPreg() > 0) BorraGrupListPreg(1);
        NuevaListPreg(U("G"), 2, 4);
        for (int i = 0; i < 3; ++i) NuevoGrupListPreg(QStringLiteral("L%1").arg(i), 1, 1);
        TFormListPreg f(nullptr, 1);
        mensajes.mensajes.clear();
        if (fBorrar) {
            f.btnBorrarClick();
        } else {
            f.EditNom->setText(U("H"));
            f.btnCrearClick();
        }
        // Three lists are removed but the user is told once.
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].sTexto, sAviso);
        EXPECT_EQ(int(mensajes.mensajes[0].nTipo & 0xF0), nMsgInfo);
        EXPECT_EQ(NumGrupListPreg(), 0);
        EXPECT_EQ(NumListPreg(), fBorrar ? 0 : 1);
        if (!fBorrar) {
            EXPECT_EQ(DameListPreg(1)->sNombre, U("H"));
        }
    }
}

// The placeholder of a new group is named after the count of groups, even
// when a saved group has that name; deleting with it selected deletes nothing.
TEST_F(GruposPreguntas, MarcadorTrasBorrar)
{
    NuevaListPreg(U("Lista Pregunta 1"), 0, 1);
    NuevaListPreg(U("Lista Pregunta 2"), 2, 3);
    TFormListPreg f(nullptr, 1);
    // Deletes the first group, so the second one becomes number 1 and is shown in its place.
    f.btnBorrarClick();
    ASSERT_EQ(NumListPreg(), 1);
    EXPECT_EQ(f.ListBoxGrupos->currentItem()->text(), U("Lista Pregunta 2"));
    EXPECT_EQ(f.nGrupo, 1);
    f.btnNuevoClick();
    // One group is saved, so the placeholder gets number 1 + 1 = 2 and coincides with the name of
    // that group.
    EXPECT_EQ(f.EditNom->text(), U("Lista Pregunta 2"));
    EXPECT_EQ(Textos(f.ListBoxGrupos), QStringList({U("Lista Pregunta 2"), U("Lista Pregunta 2")}));
    f.btnBorrarClick();
    EXPECT_EQ(NumListPreg(), 1);
    // Saving under that name is refused.
    Elige(f.ListBoxPreg, {U("Q5")});
    // With a question in the new group, its name is the only thing left to object to.
    f.btnAnadirClick();
    mensajes.mensajes.clear();
    f.btnCrearClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("El nombre del grupo ya ha sido utilizado."));
    EXPECT_EQ(NumListPreg(), 1);
    // Showing a saved group takes the placeholder away.
    f.ListBoxGrupos->setCurrentRow(0);
    f.ListBoxGruposClick();
    EXPECT_EQ(Textos(f.ListBoxGrupos), QStringList({U("Lista Pregunta 2")}));
    EXPECT_EQ(f.btnCrear->text(), U("Actualizar"));
    f.btnBorrarClick();
    EXPECT_EQ(NumListPreg(), 0);
    // With the last group gone the dialog is back in the new-group state, and the placeholder
    // number is 0 + 1 again.
    EXPECT_EQ(f.nGrupo, -1);
    EXPECT_EQ(f.EditNom->text(), U("Lista Pregunta 1"));
    // Q2 belonged to the group just deleted, so its link must be released.
    EXPECT_EQ(DamePreguntaGlobal(2)->nListPreg, -1);
}

TEST_F(GruposPreguntas, DialogoYRegistro)
{
    NuevaListPreg(U("Un grupo de preguntas"), 0, 2);
    TFormListPreg f(nullptr, 1);
    f.resize(f.sizeHint());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // The new-group state changes the button caption and the name, so the fit is measured again.
    f.btnNuevoClick();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());

    // The opener answers OK once the study was changed, however it closed.
    RegistrarDialogosGrupos();
    // Takes the place of the modal loop: it deletes the group and then closes as if cancelled, so
    // an answer of OK can only come from the opener noticing the change.
    EstablecerEjecutorModal([](QDialog& d) {
        auto& g = static_cast<TFormListPreg&>(d);
        EXPECT_EQ(g.nGrupo, 1);
        g.btnBorrarClick();
        return int(QDialog::Rejected);
    });
    QVariantMap p{{U("nGrp"), 1}};
    EXPECT_EQ(AbrirDialogo(U("TFormListPreg"), nullptr, p), int(QDialog::Accepted));
    EXPECT_EQ(NumListPreg(), 0);
    // The openers are registered globally and would otherwise still be there for the next test.
    ReiniciarAbridores();
}
