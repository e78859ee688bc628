/*
 * Covers the question dialog TFormHerrPreg and the functions beneath it, which turn the block
 * flag, the previous-button flag and the background of each question into lists and grid rows and
 * write them back. CargarHerrPreg fills two pairs of lists and one row per question;
 * AplicarHerrPreg takes the chosen lists and the rows and stores them by page and question number.
 * The first tests call these functions directly on a cell store, the later ones go through the
 * window with its double-click editors, clipboard and buttons. The study used has two pages with
 * three questions each, so row 4 is question 1 of page 2.
 */
#include "dialogs/bulk/FRHerrPreg.h"

#include "AjusteTextos.h"
#include "EntornoGrupos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "model/TPregunta.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// Reduces a list to its names, in order, so that a mismatch prints readable text.
QStringList Nombres(const TItemsPregunta& v)
{
    QStringList sl;
    for (const TItemPregunta& it : v) sl << it.sNombre;
    return sl;
}

// The fixture owns the dialog, and DobleClic needs Abrir to have run first.
class HerrPreg : public EntornoGrupos {
protected:
    void SetUp() override
    {
        EntornoGrupos::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
    }
    void TearDown() override
    {
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoGrupos::TearDown();
    }
    TPregunta* Q(int nPag, int nPreg) { return DamePregunta(nPag, nPreg); }
    // A question's background as "image|style|size w h pos rep".
    QString Fondo(int nPag, int nPreg)
    {
        // The two texts go in through a single arg call, then the numbers fill the remaining
        // places from the lowest up. An unset number appears as -1.
        const TPreguntaExtra& q = Q(nPag, nPreg)->DameExtra();
        return U("%1|%2|%3 %4 %5 %6 %7").arg(q.sFondoImagen, q.sClaseFondo).arg(q.nFondoSize).arg(q.nFondoWidth)
            .arg(q.nFondoHeight).arg(q.nFondoPosition).arg(q.nFondoRepeat);
    }
    // Writes the given texts from the type column to the right. Cells past the end of the list
    // keep what they had, including the hidden page and question numbers.
    static void Fila(TCeldasGrid& c, int r, const std::vector<const char*>& celdas)
    {
        int k = cfoTipo;
        for (const char* s : celdas) c.SetCell(k++, r, U(s));
    }
    TFormHerrPreg& Abrir()
    {
        dlg = std::make_unique<TFormHerrPreg>();
        dlg->FormShow();
        dlg->show();
        dlg->activateWindow();
        // Brings the background tab to the front before events are processed, so that the grid is
        // on screen when a test opens an editor in it.
        dlg->PageControl1->setCurrentWidget(dlg->TabFondo);
        QApplication::processEvents();
        return *dlg;
    }
    // Double-click on the cell: the editor it opens, and where.
    QWidget* DobleClic(int c, int r)
    {
        dlg->Edicion->SalirEditor();
        dlg->GridFondo->SetCelda(c, r);
        dlg->Edicion->AbrirEditor(dlg->GridFondo);
        return dlg->Edicion->EditorAbierto();
    }
    std::unique_ptr<TFormHerrPreg> dlg;
};

TEST_F(HerrPreg, CargarListasYFondos)
{
    Q(1, 2)->fBloque = true;
    Q(2, 1)->fAnterior = true;
    TPregunta* q = Q(1, 1);
    q->CreaExtra().sFondoImagen = U("fondo.png");
    q->CreaExtra().nFondoSize = 2;
    q->CreaExtra().nFondoWidth = 200;
    q->CreaExtra().nFondoPosition = 6;
    q->CreaExtra().nFondoRepeat = 0;
    // Question 3 gets both an image and a style. The style wins on loading: its row reads "Estilo"
    // with "Azul", and the image doesn't appear.
    Q(1, 3)->CreaExtra().sFondoImagen = U("otra.png");
    Q(1, 3)->CreaExtra().sClaseFondo = U("Azul");
    Q(2, 2)->CreaExtra().sFondoImagen = U("x.png");
    Q(2, 2)->CreaExtra().nFondoSize = 9;
    TListasHerrPreg l;
    TCeldasGrid c;
    CargarHerrPreg(l, c);
    EXPECT_EQ(Nombres(l.bloqueSel), QStringList{U("Q2")});
    EXPECT_EQ(Nombres(l.bloque), QStringList({U("Q1"), U("Q3"), U("Q4"), U("Q5"), U("Q6")}));
    EXPECT_EQ(Nombres(l.anteriorSel), QStringList{U("Q4")});
    // With one of the six questions chosen, five are left on the other side.
    EXPECT_EQ(l.anterior.size(), 5u);
    EXPECT_EQ(l.anteriorSel[0].nPag, 2);
    ASSERT_EQ(c.RowCount(), 7);
    // Eight columns count as visible, but the rows carry two more cells, the page and the
    // question, which the lambda below also reads.
    EXPECT_EQ(c.ColCount(), 8);
    const QStringList cab{U("Pregunta "), U("Tipo"), U("Imagen/Estilo"), U("Tamaño "), U("Ancho"), U("Alto"),
                          U("Posición"), U("Repetición")};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(c.Cell(k, 0), cab[k]);
    auto fila = [&](int r) {
        QStringList sl;
        for (int k = 1; k <= cfoPregunta; ++k) sl << c.Cell(k, r);
        return sl.join(U("|"));
    };
    EXPECT_EQ(c.Cell(0, 1), Q(1, 1)->sNomPre);
    // Size 2 reads "Personalizado", position 6 "centro" and repetition 0 "Repetir". The height was
    // never set, so its cell is empty while the width shows 200.
    EXPECT_EQ(fila(1), U("Imagen|fondo.png|Personalizado|200||centro|Repetir|1|1"));
    EXPECT_EQ(fila(2), U("Ninguno|||||||1|2"));
    EXPECT_EQ(fila(3), U("Estilo|Azul||||||1|3"));
    EXPECT_EQ(fila(4), U("Ninguno|||||||2|1"));
    // A stored number outside the drop-down shows nothing.
    EXPECT_EQ(fila(5), U("Imagen|x.png||||izquierda arriba|Desactivada|2|2"));
}

// An empty study still gives the heading and one blank row. That row has no page number, and
// applying it must get through without looking for a question; the last call has no expectation
// beyond returning.
TEST_F(HerrPreg, SinPreguntasUnaFilaVacia)
{
    for (int p = NumPaginas(); p >= 1; --p)
        while (NumPreguntas(p) > 0) BorraPregunta(p, 1);
    TListasHerrPreg l;
    TCeldasGrid c;
    CargarHerrPreg(l, c);
    EXPECT_EQ(c.RowCount(), 2);
    EXPECT_EQ(c.Cell(cfoPagina, 1), QString());
    AplicarHerrPreg({}, {}, c);
}

TEST_F(HerrPreg, AplicarPorTipo)
{
    struct Caso {
        std::vector<const char*> fila;
        const char* sFondo;
    };
    // Width and height survive with "Personalizado" alone: "Ajustado" turns 200 and 100 into -1.
    // Texts that are not numbers, or not exactly an item of the drop-down, also give -1, letter
    // case included, as with "personalizado" and "Centro". "Estilo" keeps the style and clears the
    // rest, "Ninguno" clears everything, and an unknown type such as "imagen" leaves the question
    // as it was.
    const std::vector<Caso> casos{
        {{"Imagen", "fondo.png", "Personalizado", "200", "100", "centro", "Repetir X"}, "fondo.png||2 200 100 6 1"},
        {{"Imagen", "fondo.png", "Ajustado", "200", "100", "derecha abajo", "Repetir Y"}, "fondo.png||0 -1 -1 4 2"},
        {{"Imagen", "f.png", "Personalizado", "ancho", "", "", "otra"}, "f.png||2 -1 -1 -1 -1"},
        {{"Imagen", "f.png", "personalizado", "1", "1", "Centro", "Repetir"}, "f.png||-1 -1 -1 -1 0"},
        {{"Estilo", "Azul", "Completo", "1", "1", "centro", "Repetir"}, "|Azul|-1 -1 -1 -1 -1"},
        {{"Ninguno", "x.png", "Completo", "1", "1", "centro", "Repetir"}, "||-1 -1 -1 -1 -1"},
        {{"imagen", "x.png", "Completo", "1", "1", "centro", "Repetir"}, "viejo.png|Rojo|1 5 6 2 1"},
    };
    for (const Caso& k : casos) {
        TPregunta* q = Q(1, 2);
        // The old values differ from both -1 and the new ones, so a field that was skipped can be
        // told from one that was cleared. They are set again for each case because the previous
        // one overwrote them.
        q->CreaExtra().sFondoImagen = U("viejo.png");
        q->CreaExtra().sClaseFondo = U("Rojo");
        q->CreaExtra().nFondoSize = 1;
        q->CreaExtra().nFondoWidth = 5;
        q->CreaExtra().nFondoHeight = 6;
        q->CreaExtra().nFondoPosition = 2;
        q->CreaExtra().nFondoRepeat = 1;
        TListasHerrPreg l;
        TCeldasGrid c;
        CargarHerrPreg(l, c);
        // Row 2 belongs to question 2 of page 1, the one prepared above.
        Fila(c, 2, k.fila);
        AplicarHerrPreg(l.bloqueSel, l.anteriorSel, c);
        EXPECT_EQ(Fondo(1, 2), U(k.sFondo)) << k.sFondo;
    }
    // A row switched from "Estilo" to "Imagen" loads back as "Imagen".
    TListasHerrPreg l;
    TCeldasGrid c;
    CargarHerrPreg(l, c);
    Fila(c, 1, {"Imagen", "fondo.png", "Personalizado", "200", "100", "centro", "Desactivada"});
    AplicarHerrPreg({}, {}, c);
    CargarHerrPreg(l, c);
    EXPECT_EQ(c.Cell(cfoTipo, 1), U("Imagen"));
    EXPECT_EQ(c.Cell(cfoAncho, 1), U("200"));
}

TEST_F(HerrPreg, MismoNombreSeAplicaPorDireccion)
{
    Q(1, 3)->sNombre = U("Q2");
    TListasHerrPreg l;
    TCeldasGrid c;
    CargarHerrPreg(l, c);
    // Both questions are now called "Q2". Item 1 of one list is question 2 and item 2 of the other
    // is question 3, so each flag must land on its own question; a search by name would mix them
    // up.
    AplicarHerrPreg({l.bloque[1]}, {l.anterior[2]}, c);
    EXPECT_TRUE(Q(1, 2)->fBloque);
    EXPECT_FALSE(Q(1, 3)->fBloque);
    EXPECT_FALSE(Q(1, 2)->fAnterior);
    EXPECT_TRUE(Q(1, 3)->fAnterior);
}

// PasoFondo tells a double-click where to go: 0 edits the cell, -1 goes back to the type of the
// same row, 1 moves on to the type of the next row. A "Ninguno" row has nothing to edit but its
// type, an "Estilo" row also has the style name in column 2, and an "Imagen" row opens every
// column.
TEST_F(HerrPreg, PasosDelDobleClic)
{
    TCeldasGrid c(8, 3);
    Fila(c, 1, {"Ninguno"});
    Fila(c, 2, {"Estilo"});
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(PasoFondo(c, k, 1), k >= 2 ? -1 : 0) << k;
        EXPECT_EQ(PasoFondo(c, k, 2), k >= 3 ? 1 : 0) << k;
    }
    c.SetCell(cfoTipo, 1, U("Imagen"));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(PasoFondo(c, k, 1), 0);
}

TEST_F(HerrPreg, DialogoListasYAceptar)
{
    Q(1, 2)->fBloque = true;
    TFormHerrPreg& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas para preguntas/paneles"));
    ASSERT_EQ(f.PageControl1->count(), 3);
    EXPECT_EQ(f.PageControl1->tabText(0), U("Bloque"));
    EXPECT_EQ(f.PageControl1->tabText(1), U("Boton anterior"));
    EXPECT_EQ(f.PageControl1->tabText(2), U("Fondo"));
    for (const char* s : {"ListPreg", "ListPregSel", "LisPregAnt", "LisPregAntSel", "GridFondo", "cbTipo", "cbsize",
                          "cbposition", "cbrepeat", "btnEstilo", "btnBorrar", "btnCopiar", "btnPegar", "btnAyuda",
                          "btnAceptar", "btnCancelar"})
        EXPECT_TRUE(f.findChild<QObject*>(U(s))) << s;
    EXPECT_EQ(f.ListPreg->GetImageIndex(0), 15);
    EXPECT_EQ(f.GridFondo->ColWidths(2), 127);
    // Q1 and Q3 go to the block side after Q2, in their order; Q2 comes back.
    f.ListPreg->item(0)->setSelected(true);
    f.ListPreg->item(1)->setSelected(true);
    f.btnAnadir->click();
    EXPECT_EQ(f.ListPregSel->count(), 3);
    EXPECT_EQ(f.ListPregSel->item(2)->text(), U("Q3"));
    EXPECT_EQ(f.ListPregSel->GetImageIndex(2), 15);
    // Item 0 is Q2, ahead of the two just added. Taking it out puts it at the end of the left
    // list, not back in its old place between Q1 and Q3.
    f.ListPregSel->item(0)->setSelected(true);
    f.btnQuitar->click();
    EXPECT_EQ(f.ListPreg->item(f.ListPreg->count() - 1)->text(), U("Q2"));
    // No question has the previous-button flag yet, so the list holds all six and item 5 is
    // question 3 of page 2.
    f.LisPregAnt->item(5)->setSelected(true);
    f.btnAnadirAnt->click();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(Q(1, 1)->fBloque);
    // Being absent from the chosen list clears the flag: Q2 had it before the dialog was opened.
    EXPECT_FALSE(Q(1, 2)->fBloque);
    EXPECT_TRUE(Q(1, 3)->fBloque);
    EXPECT_TRUE(Q(2, 3)->fAnterior);
    EXPECT_FALSE(Q(2, 2)->fAnterior);
}

TEST_F(HerrPreg, DialogoEdicionDelFondo)
{
    Q(1, 2)->CreaExtra().sClaseFondo = U("Azul");
    Q(1, 3)->CreaExtra().sFondoImagen = U("f.png");
    Q(1, 3)->CreaExtra().nFondoRepeat = 2;
    TFormHerrPreg& f = Abrir();
    TAdvStringGrid* g = f.GridFondo;
    // Width of a "Ninguno" row: its type; of an "Estilo" row: the next row's type.
    EXPECT_EQ(DobleClic(cfoAncho, 1), f.cbTipo);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), cfoTipo);
    EXPECT_EQ(DobleClic(cfoAncho, 2), f.cbTipo);
    // The double-click was on row 2, but the editor is now on row 3.
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(DobleClic(cfoRepeticion, 3), f.cbrepeat);
    EXPECT_EQ(f.cbrepeat->currentText(), U("Repetir Y"));
    f.Edicion->SalirEditor();
    // Enter opens nothing in the grid.
    g->SetCelda(cfoTipo, 1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(f.Edicion->EditorAbierto(), nullptr);
    // The style button on an "Estilo" row.
    EstablecerAbridor(U("TFormSelEstilos"), [](QWidget*, QVariantMap& p) {
        EXPECT_EQ(p.value(U("sEstilSel")).toString(), U("Azul"));
        p[U("sEstilSel")] = U("Verde");
        return int(QDialog::Accepted);
    });
    // The style button appears together with the text editor on this cell, so the editor has to be
    // open before the click.
    ASSERT_TRUE(qobject_cast<QLineEdit*>(DobleClic(cfoImagen, 2)));
    EXPECT_TRUE(f.btnEstilo->isVisible());
    f.btnEstilo->click();
    EXPECT_EQ(g->Cells(cfoImagen, 2), U("Verde"));
    EXPECT_FALSE(f.btnEstilo->isVisible());
    // After a style is chosen the selection goes on to the next row.
    EXPECT_EQ(g->Row(), 3);
    f.Edicion->SalirEditor();
    // Copy gives six fields; paste keeps the repetition of the row it lands on.
    g->SetCelda(cfoTipo, 3);
    f.btnCopiarClick();
    // The empty width and height are copied as a single space each, and the repetition is not
    // copied at all.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Imagen\tf.png\tOriginal\t \t \tizquierda arriba\r\n"));
    // The spaces around "Imagen" are trimmed on pasting. The second line has two fields and goes
    // to row 6.
    TMisc::EscribirTextoPort(U(" Imagen \tg.png\tAjustado\t \t \tcentro\r\nEstilo\tRojo\r\n"));
    g->SetCelda(cfoTipo, 5);
    // Given a value beforehand, so that the paste leaving it alone can be seen.
    g->SetCells(cfoRepeticion, 5, U("Repetir"));
    f.btnPegarClick();
    EXPECT_EQ(g->Cells(cfoTipo, 5), U("Imagen"));
    EXPECT_EQ(g->Cells(cfoPosicion, 5), U("centro"));
    EXPECT_EQ(g->Cells(cfoRepeticion, 5), U("Repetir"));
    EXPECT_EQ(g->Cells(cfoTipo, 6), U("Estilo"));
    // Delete: No keeps the rows; Yes empties them.
    g->SetSelection({1, 5, 7, 6});
    mensajes.Responder(nResNo);
    f.btnBorrarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se va a eliminar la información seleccionada\r¿Desea continuar?"));
    EXPECT_EQ(g->Cells(cfoTipo, 6), U("Estilo"));
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    // Deleting resets the type to "Ninguno" instead of leaving it blank, and empties the other
    // cells.
    EXPECT_EQ(g->Cells(cfoTipo, 5), U("Ninguno"));
    EXPECT_EQ(g->Cells(cfoImagen, 6), QString());
    f.btnAyudaClick();
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(U("10176")));
    f.btnAceptar->click();
    // Row 2 stored the style picked with the button. Row 5 was pasted and then deleted, so
    // question 2 of page 2 ends with no background.
    EXPECT_EQ(Fondo(1, 2), U("|Verde|-1 -1 -1 -1 -1"));
    EXPECT_EQ(Fondo(2, 2), U("||-1 -1 -1 -1 -1"));
}

TEST_F(HerrPreg, CancelarDejaElEstudioIgual)
{
    Q(1, 2)->fBloque = true;
    Q(1, 3)->CreaExtra().sFondoImagen = U("f.png");
    const QString a = CarpetaEstudio() + U("a.krm"), b = CarpetaEstudio() + U("b.krm");
    // Reads a saved study without its guid values, which would otherwise make two saves differ.
    auto leer = [](const QString& s) {
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString());
    };
    ASSERT_TRUE(Est().Guardar(a));
    TFormHerrPreg& f = Abrir();
    // One change is pending in the lists and another in the grid, so Cancel has to drop both
    // kinds.
    f.ListPreg->item(0)->setSelected(true);
    f.btnAnadir->click();
    f.GridFondo->SetCells(cfoTipo, 1, U("Estilo"));
    f.btnCancelar->click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    ASSERT_TRUE(Est().Guardar(b));
    EXPECT_EQ(leer(b), leer(a));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(HerrPreg, Registrado)
{
    RegistrarDialogosHerramientas();
    // Runs in place of the modal loop, which would block the test, and its return value becomes
    // the result of AbrirDialogo.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormHerrPreg*>(&d)) {
            // The type and the style name are two cells of row 2, and both are needed: the type
            // decides that the text in the second is stored as a style and not as an image.
            f->GridFondo->SetCells(cfoTipo, 2, U("Estilo"));
            f->GridFondo->SetCells(cfoImagen, 2, U("Azul"));
            f->btnAceptar->click();
        }
        return d.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TFormHerrPreg")), int(QDialog::Accepted));
    EXPECT_EQ(Q(1, 2)->CreaExtra().sClaseFondo, U("Azul"));
}

}   // namespace
