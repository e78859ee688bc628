// The incidence assignment: the grid filled from the jumps and filters, its
// editors, its check and the write-back.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "dialogs/modules/FRAsigIncidencias.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/Componentes.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QTest>

namespace {

// Leaves the model with three jumps that carry an incidence number, which become grid rows 1 to 3
// in the order A1, A2, VID1. One more jump and one filter hold -1: they get no row, yet they can
// still be chosen in the drop-downs. The tests below rely on these rows by number, so a jump added
// here with a number shifts them.
class AsigIncidencias : public EntornoModulos {
public:
    void SetUp() override
    {
        // Has to come first: the calls below look up A1, A2 and A3, which are not created in this
        // method.
        EntornoModulos::SetUp();
        Incidencia(1, 0, "Rechaza");
        Incidencia(2, 3, "Llamar luego");
        // An incidence of kind 4 is expected in neither drop-down list: slItems ends up with
        // incidences 1 and 2 only.
        Incidencia(3, 4, "Averiado");
        Salto(V("A1")->Saltos, "@RECHAZAR@", "A2=1", 1);
        // The value -1 stands for a jump without an incidence. It is the second entry offered for
        // A1, and EditoresDeLaFila assigns it.
        Salto(V("A1")->Saltos, "@RECHAZARCALIDAD@", "A2=2", -1);
        Salto(V("A2")->Saltos, "@APLAZAR@", "A1=1", 2);
        Salto(V("A3")->Filtros, "@APLAZAR@", "A1=3", -1);
        NuevoVideo(1, 1, U("v.mp4"));
        video = DameVideo(1, 1, 1);
        video->sNombre = U("VID1");
        InvalidaIndicesMedios();
        Salto(video->Saltos, "@RECHAZAR@", "A1=4", 1);
    }
    // Takes the element type from the list itself, so one helper serves jump lists and filter
    // lists alike. The l[0] stands inside decltype and is never evaluated, which is why this also
    // works on an empty list. The list becomes the owner of the new element.
    template <class L>
    static void Salto(L& l, const char* sDestino, const char* sCond, int nInci)
    {
        auto s = std::make_unique<typename std::remove_reference_t<decltype(*l[0])>>();
        s->sNomVar = U(sDestino);
        s->sCondicion = U(sCond);
        s->nIncidencia = nInci;
        l.Add(std::move(s));
    }
    // Returns columns 1 to 4 of a row: incidence, element, jump or filter, and the index of the
    // kind in slTipoinci. Column 0, the row number, is left out and tested apart.
    static QStringList Fila(const TFormAsigIncidencias& f, int r)
    {
        return {f.GridInci->Cells(1, r), f.GridInci->Cells(2, r), f.GridInci->Cells(3, r), f.GridInci->Cells(4, r)};
    }
    TVideo* video = nullptr;
};

}   // namespace

TEST_F(AsigIncidencias, RellenoDelGrid)
{
    TFormAsigIncidencias f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Asignar incidencias"));
    EXPECT_EQ(f.datos.slItems, QStringList({U("1 - Rechaza"), U("2 - Llamar luego")}));
    EXPECT_EQ(f.slTipoinci, QStringList({U("Rechazo"), U("Aplazada")}));
    EXPECT_EQ(f.slVarRech, QStringList({U("A1"), U("VID1")}));
    EXPECT_EQ(f.slVarApla, QStringList({U("A2"), U("A3")}));
    // Five rows are the header, the three assigned jumps and the empty entry row at the end.
    ASSERT_EQ(f.GridInci->RowCount(), 5);
    // The last column is 0 for "Rechazo" and 1 for "Aplazada", the positions of those texts in
    // slTipoinci, so row 2 with "2 - Llamar luego" shows 1.
    EXPECT_EQ(Fila(f, 1), QStringList({U("1 - Rechaza"), U("A1"), U("Salto: A2=1"), U("0")}));
    EXPECT_EQ(Fila(f, 2), QStringList({U("2 - Llamar luego"), U("A2"), U("Salto: A1=1"), U("1")}));
    EXPECT_EQ(Fila(f, 3), QStringList({U("1 - Rechaza"), U("VID1"), U("Salto: A1=4"), U("0")}));
    EXPECT_EQ(f.GridInci->Cells(0, 3), U("3"));
    EXPECT_TRUE(f.GridInci->Cells(0, 4).isEmpty());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
}

// Fills the entry row, row 4, one column after another: each drop-down depends on what the column
// before it holds.
TEST_F(AsigIncidencias, EditoresDeLaFila)
{
    TFormAsigIncidencias f;
    f.FormShow();
    f.show();
    // Entry row: no incidence yet, so neither the element nor the jump opens.
    f.GridInci->SetCelda(2, 4);
    f.edicion->AbrirEditor(f.GridInci);
    EXPECT_EQ(f.edicion->EditorAbierto(), nullptr);
    f.GridInci->SetCelda(1, 4);
    f.edicion->AbrirEditor(f.GridInci);
    ASSERT_TRUE(f.ComboInci->isVisible());
    EXPECT_EQ(f.ComboInci->currentIndex(), 0);
    // Nothing was picked, so this commits the preselected first entry. Column 4 is filled in along
    // with the incidence, although no editor was opened on it.
    f.edicion->Guardar(f.GridInci);
    EXPECT_EQ(Fila(f, 4), QStringList({U("1 - Rechaza"), QString(), QString(), U("0")}));
    f.GridInci->SetCelda(2, 4);
    f.edicion->AbrirEditor(f.GridInci);
    ASSERT_TRUE(f.Combovariable->isVisible());
    EXPECT_EQ(f.Combovariable->count(), 2);   // A1 and VID1
    f.edicion->Guardar(f.GridInci);
    f.GridInci->SetCelda(3, 4);
    f.edicion->AbrirEditor(f.GridInci);
    ASSERT_TRUE(f.ComboSalFil->isVisible());
    // Both reject jumps of A1 are offered, the one already assigned in row 1 (A2=1) as well as the
    // one still at -1 (A2=2).
    ASSERT_EQ(f.ComboSalFil->count(), 2);
    EXPECT_EQ(f.ComboSalFil->itemText(1), U("Salto: A2=2"));
    f.ComboSalFil->setCurrentIndex(1);
    f.edicion->Guardar(f.GridInci);
    // A complete entry row is numbered and a new one follows.
    EXPECT_EQ(f.GridInci->Cells(0, 4), U("4"));
    EXPECT_EQ(f.GridInci->RowCount(), 6);
    // Another incidence keeps the element and the jump; another element drops the jump.
    f.GridInci->SetCelda(1, 4);
    f.edicion->AbrirEditor(f.GridInci);
    f.ComboInci->setCurrentIndex(0);
    f.edicion->Guardar(f.GridInci);
    EXPECT_EQ(f.GridInci->Cells(3, 4), U("Salto: A2=2"));
    f.GridInci->SetCelda(2, 4);
    f.edicion->AbrirEditor(f.GridInci);
    // Index 1 is VID1. The jump "A2=2" belongs to A1, so keeping it in the row would name a jump
    // that VID1 does not have.
    f.Combovariable->setCurrentIndex(1);
    f.edicion->Guardar(f.GridInci);
    EXPECT_EQ(f.GridInci->Cells(2, 4), U("VID1"));
    EXPECT_TRUE(f.GridInci->Cells(3, 4).isEmpty());
}

TEST_F(AsigIncidencias, NumeroSinIncidenciaSeMuestraYSeConserva)
{
    // No incidence has the number 99. The row shows it with an empty name and kind -1, and with no
    // kind to go by the element drop-down stays shut. Accepting must still write 99 back, not drop
    // the assignment.
    V("A1")->Saltos[0]->nIncidencia = 99;
    TFormAsigIncidencias f;
    f.FormShow();
    f.show();
    EXPECT_EQ(Fila(f, 1), QStringList({U("99 - "), U("A1"), U("Salto: A2=1"), U("-1")}));
    f.GridInci->SetCelda(2, 1);
    f.edicion->AbrirEditor(f.GridInci);
    EXPECT_EQ(f.edicion->EditorAbierto(), nullptr);
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(V("A1")->Saltos[0]->nIncidencia, 99);
}

// ComprobarAsignaciones gives -1 when the rows are right and the index, from 0, of an incomplete
// row. For two rows naming the same jump it gives 3, which with three rows passed is not the index
// of any of them.
TEST_F(AsigIncidencias, ComprobacionYDuplicados)
{
    // Has the same condition as A1's first jump, so only the prefix "Salto: " or "Filtro: " keeps
    // the two rows from counting as a duplicate.
    Salto(V("A1")->Filtros, "@RECHAZAR@", "A2=1", -1);
    const auto fila = [](const char* i, const char* v, const char* s) { return TFilaIncidencia{U(i), U(v), U(s), 0}; };
    EXPECT_EQ(ComprobarAsignaciones({fila("1 - R", "A1", "Salto: A2=1"), fila("1 - R", "A1", "Filtro: A2=1"), {}}), -1);
    EXPECT_EQ(ComprobarAsignaciones({fila("1 - R", "A1", "Salto: A2=1"), fila("2 - L", "A1", "Salto: A2=1"), {}}), 3);
    EXPECT_EQ(ComprobarAsignaciones({fila("1 - R", "A1", ""), fila("1 - R", "A1", "Salto: A2=1"), {}}), 0);
    // The entry row is not checked: a drop-down left open there writes into it.
    EXPECT_EQ(ComprobarAsignaciones({fila("1 - R", "A1", "Salto: A2=1"), fila("1 - R", "", "")}), -1);
    TFormAsigIncidencias f;
    f.FormShow();
    // Row 2 loses its jump and becomes incomplete. The accept then reports it, moves the grid to
    // row 2 and writes nothing: A2's jump still holds 2 at the end.
    f.GridInci->SetCells(3, 2, QString());
    f.btnAceptarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Error en la definición."));
    EXPECT_EQ(f.GridInci->Row(), 2);
    EXPECT_EQ(V("A2")->Saltos[0]->nIncidencia, 2);
}

TEST_F(AsigIncidencias, BorrarYAceptarEscribeElModelo)
{
    // With the interface in English the grid shows conditions with AND, while the model keeps the
    // Spanish Y set in the next line.
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    V("A2")->Saltos[0]->sCondicion = U("A1=1 Y A3=1");
    // A field the walk never visits keeps its assignment.
    const int nT = NuevaVariable(U("T1"), tvCatNom, true);
    Salto(DameVariable(nT)->Saltos, "@RECHAZAR@", "A1=9", 1);
    TFormAsigIncidencias f;
    f.FormShow();
    f.show();
    EXPECT_EQ(f.GridInci->Cells(3, 2), U("Salto: A1=1 AND A3=1"));
    // Only the entry row selected: nothing goes.
    f.GridInci->SetCelda(1, 4);
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    EXPECT_EQ(f.GridInci->RowCount(), 5);
    // Row 3 is VID1. Once the row is deleted, accepting resets that jump from 1 to -1, so a
    // missing row means "no incidence" and not "unchanged".
    f.GridInci->SetCelda(1, 3);
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    EXPECT_EQ(f.GridInci->RowCount(), 4);
    f.GridInci->SetCells(1, 2, U("1 - Rechaza"));
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(video->Saltos[0]->nIncidencia, -1);
    EXPECT_EQ(V("A2")->Saltos[0]->nIncidencia, 1);
    EXPECT_EQ(V("A1")->Saltos[0]->nIncidencia, 1);
    EXPECT_EQ(V("T1")->Saltos[0]->nIncidencia, 1);
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(AsigIncidencias, FilaConEnterYAceptarConElDesplegableAbierto)
{
    TFormAsigIncidencias f;
    f.FormShow();
    f.show();
    f.GridInci->SetCelda(1, 4);
    QTest::keyClick(f.GridInci, Qt::Key_Return);
    ASSERT_EQ(f.edicion->EditorAbierto(), f.ComboInci);
    EXPECT_EQ(f.ComboInci->currentText(), U("1 - Rechaza"));
    // Enter commits the open drop-down and opens the one in the next column, so the row is filled
    // without touching the mouse.
    QTest::keyClick(f.ComboInci, Qt::Key_Return);
    ASSERT_EQ(f.edicion->EditorAbierto(), f.Combovariable);
    EXPECT_EQ(f.Combovariable->currentText(), U("A1"));
    QTest::keyClick(f.Combovariable, Qt::Key_Return);
    ASSERT_EQ(f.edicion->EditorAbierto(), f.ComboSalFil);
    f.ComboSalFil->setCurrentIndex(f.ComboSalFil->findText(U("Salto: A2=2")));
    QTest::keyClick(f.ComboSalFil, Qt::Key_Return);
    // The row is numbered and the next one's incidence drop-down is open.
    EXPECT_EQ(f.GridInci->Cells(0, 4), U("4"));
    ASSERT_EQ(f.edicion->EditorAbierto(), f.ComboInci);
    EXPECT_EQ(f.GridInci->Row(), 5);
    // Accepting happens with the drop-down still open on row 5, the entry row. Whatever it writes
    // there must not count as an incomplete row, hence no message.
    f.btnAceptarClick();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(V("A1")->Saltos[1]->nIncidencia, 1);
    EXPECT_EQ(V("A1")->Saltos[0]->nIncidencia, 1);
}

TEST_F(AsigIncidencias, BotonDeEntidadAsignaTambienSuLista)
{
    ed.botones[nBotRech] = {U("No"), U("v"), QString(), QString()};
    TEntidad* e = GuardarEntidad(ed, 1, 1);
    ASSERT_TRUE(e && V("ENTRECH"));
    Salto(V("ENTRECH")->Saltos, "@RECHAZAR@", "A1=7", -1);
    // The button's jump is held twice, in the variable ENTRECH and in the entity's own SalRech,
    // with equal destination and condition. One grid row has to number both copies.
    Salto(e->SalRech, "@RECHAZAR@", "A1=7", -1);
    TFormAsigIncidencias f;
    f.FormShow();
    const int r = f.GridInci->RowCount() - 1;
    ASSERT_TRUE(f.slVarRech.contains(U("ENTRECH")));
    f.GridInci->SetCells(1, r, U("1 - Rechaza"));
    f.GridInci->SetCells(2, r, U("ENTRECH"));
    f.GridInci->SetCells(3, r, U("Salto: A1=7"));
    // Moves the end of the grid past row r. Without it row r would still be the entry row, which
    // the check passes over.
    f.GridInci->SetRowCount(r + 2);
    f.btnAceptarClick();
    EXPECT_EQ(V("ENTRECH")->Saltos.Last()->nIncidencia, 1);
    EXPECT_EQ(e->SalRech.Last()->nIncidencia, 1);
}

TEST_F(AsigIncidencias, AbridorRegistrado)
{
    RegistrarDialogosModulos();
    int nFilas = 0;
    // The executor stands in for the modal loop: it gets the dialog, reads it while it is alive
    // and returns the result. Five rows show that the registered opener had already filled the
    // grid.
    EstablecerEjecutorModal([&](QDialog& d) {
        nFilas = static_cast<TFormAsigIncidencias&>(d).GridInci->RowCount();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(AbrirDialogo(U("TFormAsigIncidencias")), QDialog::Rejected);
    EXPECT_EQ(nFilas, 5);
}
