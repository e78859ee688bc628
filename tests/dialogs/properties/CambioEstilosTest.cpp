/*
 * Checks the dialog that pairs old styles with new ones, first on its own and then as opened from
 * the properties dialog. Before each test the fixture refills the study's style list with A, B and
 * C, IDs 1 to 3, so a list index is the ID minus one. One test works the grid through its cell
 * editors and the accept button; the other installs a modal executor that fills the grid in place
 * of a user, then reads the classes left in the study. Both go through the shared study that Est()
 * returns.
 */
#include "dialogs/properties/FRCambioEstilos.h"
#include "dialogs/properties/FRPropsPelda.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "model/TTexto.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
class CambioEstilos : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        Est().ListEstilos.Clear();
        int nID = 0;
        for (const char* s : {"A", "B", "C"}) {
            auto e = std::make_unique<TEstilo>();
            e->ID = ++nID;
            e->Nombre = QLatin1String(s);
            Est().ListEstilos.Add(std::move(e));
        }
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // Picks a style as a user would. The cell must be selected and its editor opened before the
    // list is set, and the choice saved before the editor is left. Column 1 uses the old-style
    // list, any other column the new-style one; nIndice 1 picks "B".
    void Elegir(TFormCambioEstilos& f, int c, int r, int nIndice)
    {
        f.grid->SetCelda(c, r);
        f.edicion->AbrirEditor(f.grid);
        QComboBox* l = f.edicion->Lista(c == 1 ? QStringLiteral("ComboEstiloAnt") : QStringLiteral("ComboEstiloNue"));
        l->setCurrentIndex(nIndice);
        f.edicion->Guardar(f.grid);
        f.edicion->SalirEditor();
    }
};
}   // namespace

TEST_F(CambioEstilos, FilasYComprobacion)
{
    TFormCambioEstilos f(nullptr, &Est().ListEstilos);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.grid->RowCount(), 2);
    // A list opened on an empty cell preselects nothing: leaving it keeps the cell empty.
    f.grid->SetCelda(1, 1);
    f.edicion->AbrirEditor(f.grid);
    EXPECT_EQ(f.edicion->Lista(QStringLiteral("ComboEstiloAnt"))->currentIndex(), -1);
    f.edicion->SalirEditor();
    EXPECT_EQ(f.grid->Cells(1, 1), QString());
    f.grid->SetCells(1, 1, QStringLiteral("B"));
    f.edicion->AbrirEditor(f.grid);
    EXPECT_EQ(f.edicion->Lista(QStringLiteral("ComboEstiloAnt"))->currentIndex(), 1);
    f.edicion->SalirEditor();
    f.grid->SetCells(1, 1, QString());
    Elegir(f, 1, 1, 0);
    // A half-filled row adds nothing; once column 2 is also chosen, the count goes from 2 to 3, a
    // fresh empty row.
    EXPECT_EQ(f.grid->RowCount(), 2);
    Elegir(f, 2, 1, 1);
    ASSERT_EQ(f.grid->RowCount(), 3);
    EXPECT_EQ(f.grid->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(f.grid->Cells(2, 1), QStringLiteral("B"));
    // Row 1 stays A to B, so the outcome depends on row 2 alone. A null sMensaje means the pairs
    // are accepted silently.
    struct {
        const char *a, *n;
        const char* sMensaje;
    } casos[] = {
        {"", "C", "Alguno de los estilos no se encuentra seleccionado"},
        {"C", "C", "Se ha seleccionado el mismo estilo inicial y final."},
        {"B", "C", nullptr},
    };
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        f.grid->SetCells(1, 2, QLatin1String(c.a));
        f.grid->SetCells(2, 2, QLatin1String(c.n));
        // Clears the previous case's result, which a refusal would otherwise leave standing.
        f.setResult(0);
        f.btnAceptarClick();
        EXPECT_EQ(f.result() == QDialog::Accepted, c.sMensaje == nullptr);
        EXPECT_EQ(mensajes.mensajes.size(), c.sMensaje ? 1 : 0);
        if (c.sMensaje && !mensajes.mensajes.isEmpty()) {
            EXPECT_EQ(mensajes.mensajes[0].sTexto, QLatin1String(c.sMensaje));
        }
    }
    // Only the accepted pairs are here, as IDs: old 1, 2 and new 2, 3. The two refused attempts
    // added nothing.
    EXPECT_EQ(f.ilEstiloAnt.Count(), 2);
    EXPECT_EQ(f.ilEstiloAnt[0], 1);
    EXPECT_EQ(f.ilEstiloNue[1], 3);
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(CambioEstilos, ReemplazoDesdeLasPropiedades)
{
    NuevaPregunta(1, QStringLiteral("Q"));
    NuevoTexto(1, 1, QStringLiteral("t1"));
    NuevoTexto(1, 1, QStringLiteral("t2"));
    TPregunta* q = DamePregunta(1, 1);
    q->ListText[0]->sClase = QStringLiteral("A x");
    q->ListText[1]->sClase = QStringLiteral("x");
    Est().ClaseVar = QStringLiteral("B");
    // Pairs apply one after another, each to the result of the one before. With A to B first, "A
    // x" becomes "B x" and then "C x"; with B to C first, that pair finds no B and the text ends
    // as "B x".
    struct {
        QList<std::pair<const char*, const char*>> pares;
        const char* sTexto;
    } casos[] = {
        {{{"A", "B"}, {"B", "C"}}, "C x"},
        {{{"B", "C"}, {"A", "B"}}, "B x"},
    };
    for (const auto& c : casos) {
        q->ListText[0]->sClase = QStringLiteral("A x");
        Est().ClaseVar = QStringLiteral("B");
        TFormPropsPelda p;
        p.CargarDesdeEstudio();
        // The lambda holds a reference to this pass's case, so it is installed again in every
        // pass.
        EstablecerEjecutorModal([&c](QDialog& d) {
            auto* f = qobject_cast<TFormCambioEstilos*>(&d);
            if (!f) return int(QDialog::Rejected);
            // Header, one row per pair and a trailing empty row: two pairs make 4.
            f->grid->SetRowCount(int(c.pares.size()) + 2);
            for (int i = 0; i < c.pares.size(); ++i) {
                f->grid->SetCells(1, i + 1, QLatin1String(c.pares[i].first));
                f->grid->SetCells(2, i + 1, QLatin1String(c.pares[i].second));
            }
            f->btnAceptarClick();
            return d.result();
        });
        // Cleared after loading, so that the flag read below can only come from the replacement.
        Est().fModificado = false;
        p.BtnCambioEstilosClick();
        EXPECT_EQ(q->ListText[0]->sClase, QLatin1String(c.sTexto));
        EXPECT_EQ(q->ListText[1]->sClase, QStringLiteral("x"));
        EXPECT_EQ(p.EditEstiloCampo->text(), Est().ClaseVar);
        EXPECT_TRUE(Est().fModificado);
    }
}
