// The component grid over a range of pages and its range dialog.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common/Progreso.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRDefComp2.h"
#include "dialogs/wizards/FRIntervaloPag.h"
#include "dialogs/wizards/FilasComponentes.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records the progress windows opened and closed.
struct TProgresoContado : TIndicadorProgreso {
    // Counts windows opened minus windows closed, so zero after a call means that whatever was
    // opened was also closed. It does not show that a window was opened at all.
    int nAbiertos = 0;
    void Mostrar(const QString&, int nMax) override
    {
        // A maximum of zero is allowed, so work with nothing to step through may still open a
        // window.
        EXPECT_GE(nMax, 0);
        ++nAbiertos;
    }
    void Inc() override {}
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override { --nAbiertos; }
};

// Five pages, each with one question holding field F<page> and a text.
class DefComp2 : public ::testing::Test {
protected:
    // Page p gets question 1 with field Fp and one text, so the name of a field tells its page.
    // The pages are numbered from 1 in the order they are added, and the question must exist
    // before a field or text can be placed in it.
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
        for (int p = 1; p <= 5; ++p) {
            AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
            NuevaPregunta(p, QStringLiteral("Q%1").arg(p));
            AnyadeVariablePreg(p, 1, NuevaVariable(QStringLiteral("F%1").arg(p), tvCatNom, true));
            NuevoTexto(p, 1, QStringLiteral("T%1").arg(p));
        }
        // Set last, so nothing opened while the study is built enters the count.
        EstablecerIndicadorProgreso(&progreso);
    }
    void TearDown() override
    {
        // The indicator is a member of the fixture, so the global pointer has to be cleared before
        // the fixture is destroyed.
        EstablecerIndicadorProgreso(nullptr);
        ReiniciarAbridores();
        ReiniciarEstadoEdicion();
    }
    // Returns the first row, from the top, whose kind is a field and whose name matches exactly,
    // or -1. Case counts here, unlike in the repeated name check, so "NUEVO" and "nuevo" find
    // different rows. Row 0 holds the titles and is skipped.
    static int FilaVar(const TFilasComp& f, const QString& s)
    {
        for (int r = 1; r < f.C().RowCount(); ++r)
            if (f.C().Cell(2, r) == TipoVariable() && f.C().Cell(3, r) == s) return r;
        return -1;
    }

    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men{nResAceptar};
    TProgresoContado progreso;
};

}   // namespace

// An empty result means the range is accepted. A number too big for an int is reported like a
// missing one, while 0 is a readable number and gets the message about the lower limit. An
// inverted range such as 4 to 2 is no error here; the row loader simply lists nothing for it.
TEST_F(DefComp2, ComprobacionDelIntervalo)
{
    struct Caso {
        const char *sIni, *sFin;
        const char* sMensaje;   // nullptr: accepted
    } casos[] = {
        {"", "3", "Introduzca un valor de inicio correcto"},
        {"99999999999", "3", "Introduzca un valor de inicio correcto"},
        {"2", "", "Introduzca un valor final correcto"},
        {"0", "3", "La página inicial no puede ser inferior a 1"},
        {"1", "6", "La página final no puede ser superior a 5"},
        {"2", "3", nullptr},
        {"4", "2", nullptr},
    };
    for (const Caso& c : casos) {
        // Neither output starts at a value that an accepted case could give, so a start page left
        // unwritten shows up below.
        int a = -7, b = -7;
        const QString s = CompruebaIntervaloPaginas(QString::fromLatin1(c.sIni), QString::fromLatin1(c.sFin), 5, a, b);
        EXPECT_EQ(s, c.sMensaje ? QString::fromUtf8(c.sMensaje) : QString()) << c.sIni << " " << c.sFin;
        // For 4 to 2 the start must come back as 4, which rules out swapping the two ends.
        if (!c.sMensaje) EXPECT_EQ(a, QString::fromLatin1(c.sIni).toInt());
    }
}

TEST_F(DefComp2, DialogoDelIntervalo)
{
    TFormIntervaloPag d;
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(d.EdPagIni->text().isEmpty());
    // The edit takes digits only: the letter and the minus sign are dropped, leaving "12".
    // Backspace is ignored as well, since deleting the last character would leave "1".
    QTest::keyClicks(d.EdPagIni, QStringLiteral("1a-2"));
    QTest::keyClick(d.EdPagIni, Qt::Key_Backspace);
    EXPECT_EQ(d.EdPagIni->text(), QStringLiteral("12"));
    // The start, 12, passes as a number although the study has five pages, so the one message is
    // about the empty end. The refusal leaves the dialog open for another try.
    d.btnAceptarClick();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("Introduzca un valor final correcto"));
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Intervalo de páginas"));
    EXPECT_TRUE(d.isVisible());
    // Setting the text replaces the 12 directly, without passing through the key filter.
    d.EdPagIni->setText(QStringLiteral("2"));
    QTest::keyClicks(d.EdPagFin, QStringLiteral("3"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.nFin, 3);
    // A second dialog is used for the exits because the first has already been accepted and
    // closed.
    TFormIntervaloPag e;
    EXPECT_TRUE(SalidasQueFallan(&e).isEmpty()) << SalidasQueFallan(&e).join(u'\n').toStdString();
}

TEST_F(DefComp2, FilasDelIntervalo)
{
    TFilasComp f;
    f.col = TColumnasComp::Cuestionario();
    CargaFilasRango(f, 2, 3, {});
    // The title row plus three rows (question, field, text) for pages 2 and 3: 1 + 2 * 3 = 7. Page
    // 3 therefore starts at row 4 and its field is in row 5.
    ASSERT_EQ(f.C().RowCount(), 7);
    EXPECT_EQ(f.C().Cell(1, 1), QStringLiteral("Página 2"));
    EXPECT_EQ(f.C().Cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(f.C().Cell(1, 4), QStringLiteral("Página 3"));
    EXPECT_EQ(f.C().Cell(3, 5), QStringLiteral("F3"));
    // Cells 10 and 11 match the page, 3, and the question within it, 1. Rows of several pages
    // share the grid, so the write-back needs both to find its target.
    EXPECT_EQ(f.C().Cell(10, 5), QStringLiteral("3"));
    EXPECT_EQ(f.C().Cell(11, 5), QStringLiteral("1"));
    EXPECT_EQ(progreso.nAbiertos, 0);
    // An entity question shows only its question row.
    DamePregunta(2, 1)->Bloque = 4;
    // Loading again replaces the earlier rows instead of adding to them: the titles and the
    // question row make 2.
    CargaFilasRango(f, 2, 2, {});
    EXPECT_EQ(f.C().RowCount(), 2);
    // A first page above the last lists nothing.
    CargaFilasRango(f, 4, 2, {});
    EXPECT_EQ(f.C().RowCount(), 1);
}

TEST_F(DefComp2, RepetidosEntrePaginasYProgresoCerrado)
{
    TFilasComp f;
    f.col = TColumnasComp::Cuestionario();
    CargaFilasRango(f, 1, 5, {});
    // The two names differ only in case and belong to different pages, yet they count as repeated.
    // The message quotes the spelling of the upper row.
    f.C().SetCell(3, FilaVar(f, QStringLiteral("F1")), QStringLiteral("NUEVO"));
    f.C().SetCell(3, FilaVar(f, QStringLiteral("F3")), QStringLiteral("nuevo"));
    EXPECT_FALSE(AplicaFilas(f, 0, true));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("NUEVO: El nombre introducido está repetido"));
    EXPECT_EQ(progreso.nAbiertos, 0);
    // Another field's name is refused first by the name check.
    men.mensajes.clear();
    // The refused apply left the grid as it was, so page 3's row is still found under "nuevo".
    f.C().SetCell(3, FilaVar(f, QStringLiteral("nuevo")), QStringLiteral("F5"));
    EXPECT_FALSE(AplicaFilas(f, 0, true));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Nombre"));
    EXPECT_EQ(progreso.nAbiertos, 0);
    // Accepted: the rows address their pages.
    men.mensajes.clear();
    // Two rows now read F5, the edited one of page 3 and the real one of page 5. The search goes
    // from the top, so it picks page 3's row, which is the one to change.
    f.C().SetCell(3, FilaVar(f, QStringLiteral("F5")), QStringLiteral("F3B"));
    // Column 5 is the Y position here, one further right than in the grid of a single page,
    // because column 1 holds the page.
    f.C().SetCell(5, FilaVar(f, QStringLiteral("F3B")), QStringLiteral("77"));
    f.C().SetCell(3, 1, QStringLiteral("Primera"));
    EXPECT_TRUE(AplicaFilas(f, 0, true));
    EXPECT_EQ(progreso.nAbiertos, 0);
    EXPECT_EQ(DameVariablePreg(3, 1, 1)->sNomVar, QStringLiteral("F3B"));
    EXPECT_EQ(DameVariablePreg(3, 1, 1)->PosY, 77);
    // This name was typed before the first refusal and is written only now, with the first apply
    // that passes.
    EXPECT_EQ(DameVariablePreg(1, 1, 1)->sNomVar, QStringLiteral("NUEVO"));
    EXPECT_EQ(DamePregunta(1, 1)->sNomPre, QStringLiteral("Primera"));
}

TEST_F(DefComp2, CasillasSoloConActualizarEIntervalo)
{
    TFormDefComp2 d;
    EXPECT_EQ(d.nPagFin, 5);
    d.FormShow();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Definición de componentes cuestionario"));
    EXPECT_EQ(d.gridinfo->objectName(), QStringLiteral("gridInfo"));
    // Five pages of three rows and the title row: 1 + 5 * 3 = 16.
    EXPECT_EQ(d.gridinfo->RowCount(), 16);
    d.gridinfo->SetCells(3, 1, QStringLiteral("Cambiada"));
    // Clicking the box alone neither rebuilds the grid nor writes the pending name. Both wait for
    // the update button.
    d.ChkVariables->click();
    EXPECT_EQ(d.gridinfo->RowCount(), 16);
    EXPECT_EQ(DamePregunta(1, 1)->sNomPre, QStringLiteral("Q1"));
    d.btnActualizarClick();
    EXPECT_EQ(DamePregunta(1, 1)->sNomPre, QStringLiteral("Cambiada"));
    // The five field rows are gone: 16 - 5 = 11.
    EXPECT_EQ(d.gridinfo->RowCount(), 11);

    // Stands in for the modal loop: it fills in the range, presses accept and hands back the
    // result, so btnIntClick returns without a user. Any other dialog is rejected.
    EstablecerEjecutorModal([](QDialog& dlg) {
        auto* f = qobject_cast<TFormIntervaloPag*>(&dlg);
        if (!f) return int(QDialog::Rejected);
        f->EdPagIni->setText(QStringLiteral("4"));
        f->EdPagFin->setText(QStringLiteral("3"));
        // Shows the dialog without blocking, so the accept handler can be called on the next line.
        f->open();
        f->btnAceptarClick();
        return f->result();
    });
    d.btnIntClick();
    EXPECT_EQ(d.nPagIni, 4);
    EXPECT_EQ(d.gridinfo->RowCount(), 2);   // the title row over an empty one
    // The range 4 to 3 is accepted but has no components, so there is nothing to write back.
    EXPECT_FALSE(d.btnAceptar->isEnabled());
}

TEST_F(DefComp2, CopiarYPegarConLaPagina)
{
    TFilasComp f;
    f.col = TColumnasComp::Cuestionario();
    CargaFilasRango(f, 1, 2, {});
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 3;
    p.copia = ParamCopiaComp(f.col);
    // The rectangle spans columns 0 to 8 and rows 1 to 3, the question, field and text of page 1.
    // The copied text nevertheless begins with the page label of column 1, so column 0 is left
    // out.
    const QString s = CopiarGrid(f.C(), p, {0, 1, 8, 3});
    EXPECT_TRUE(s.startsWith(QStringLiteral("Página 1\t") + TipoPregunta() + QStringLiteral("\tQ1\t")));
    TFilasComp g;
    g.col = TColumnasComp::Cuestionario();
    CargaFilasRango(g, 1, 2, {});
    // Spoils the field row in the second grid, so that the comparison can succeed only if the
    // paste restores it.
    for (int c = 3; c <= 8; ++c) g.C().SetCell(c, 2, QStringLiteral("z"));
    PegaFilasComp(g, s, 1);
    // Compares up to column 11, past the copied columns, to catch a paste that disturbs the page
    // and question cells.
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 11; ++c) EXPECT_EQ(g.C().Cell(c, r), f.C().Cell(c, r)) << c << "," << r;
}

TEST_F(DefComp2, AjusteYSalidas)
{
    TFormDefComp2 d;
    d.show();
    QApplication::processEvents();
    // The picture is written only when the variable names a folder, so a normal run leaves no file
    // behind.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + QStringLiteral("/defcomp2.png"));
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    d.hide();
    TFormDefComp2 e;
    EXPECT_TRUE(SalidasQueFallan(&e).isEmpty()) << SalidasQueFallan(&e).join(u'\n').toStdString();
}
