/*
 * Tests the bulk editing of images at two levels: functions that load, check and apply a bare grid
 * of cells, and the dialog that puts the same steps behind its buttons. Data goes from the study
 * into rows with CargarImagenes, is changed cell by cell, is judged by ComprobarImagenes and goes
 * back with AplicarImagenes. A refused check leaves its lines in imagen.txt and shows one message.
 * The tests share three images that use one picture file, the first on page 1 and the other two on
 * page 2.
 */
#include "dialogs/bulk/FRCambiaImagen.h"

#include "AjusteTextos.h"
#include "EntornoTextos.h"
#include "DialogoHerramienta.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "editing/Paginas.h"
#include "model/RegistrosMenores.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CambiaImagen : public EntornoTextos {
protected:
    // The modified flag is cleared last, because building the study may set it; a test that later
    // finds it true then knows its own call did so.
    void SetUp() override
    {
        EntornoTextos::SetUp();
        ReiniciarAbridores();
        sDibujo = Dibujo("foto.png");
        Dibujo("otra.png");
        Imagen("IMG1", sDibujo);
        Imagen("IMG2", sDibujo, 2);
        Imagen("IMG3", sDibujo, 2);
        Est().fModificado = false;
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base fixture takes its state down. The openers are
        // dropped as well, since a test may have registered a lambda that refers to its own local
        // variables, and those are gone by now.
        dlg.reset();
        ReiniciarAbridores();
        EntornoTextos::TearDown();
    }
    // Returns true when there is nothing to report. On errors it returns false, having written the
    // report and shown a message.
    bool Comprobar() { return ComprobarImagenes(c, U("Herramientas sobre imágenes")); }
    // dlg holds one dialog at a time and is handed over again on a second call, so a test stops
    // using the earlier reference once it has opened another dialog.
    TFormCambiaImagen& Abrir() { return AbrirHerramienta(dlg); }
    // Adds an empty entry whose only use is to be counted: NumListasMedia shows later whether an
    // apply dropped it.
    void MediaLista()
    {
        Est().ListMedia.Add(new TListaMedia());
    }
    QString sDibujo;
    TCeldasGrid c;
    std::unique_ptr<TFormCambiaImagen> dlg;
};

TEST_F(CambiaImagen, CargaEnOrden)
{
    // Gives the first image of page 2 flags and a style of its own, so that row 2 can be told from
    // its neighbours.
    DameImagen(1, 2, 1)->Central = true;
    DameImagen(1, 2, 1)->AutoAjustar = false;
    DameImagen(1, 2, 1)->sClase = U("marco");
    CargarImagenes(c);
    // One header row and three images.
    ASSERT_EQ(c.RowCount(), 4);
    EXPECT_EQ(c.Cell(ciFichero, 0), U("NUEVO FICHERO"));
    QStringList fila;
    for (int k = 0; k <= ciNombreCargado; ++k) fila << c.Cell(k, 2);
    // Positions 11 to 14 lie past the eleven columns that the dialog shows. They hold 1, 2, 1, the
    // same numbers that fetch this image with DameImagen, and then the name as loaded, which a
    // change in ciNombre leaves alone.
    EXPECT_EQ(fila, (QStringList{"2", "IMG2", sDibujo, "30", "30", "0", "0", "No", "Sí", "No", "marco", "1", "2", "1",
                                 "IMG2"}));
    EXPECT_EQ(c.Cell(ciNombre, 3), U("IMG3"));
    EXPECT_EQ(c.Cell(ciIndice, 3), U("2"));
    // No image at all: one empty row, neither checked nor applied.
    ReiniciarEstadoEdicion();
    // Calls the base SetUp and not the fixture's own, which would create the three images again.
    EntornoTextos::SetUp();
    CargarImagenes(c);
    EXPECT_EQ(c.RowCount(), 2);
    c.SetCell(ciNombre, 1, U("mal nombre"));
    c.SetCell(ciFichero, 1, U("nada.png"));
    // On a row that stands for an image, both a name with a blank and a missing file are reported,
    // as the cases of the next test show. Here they pass because the row has no image behind it.
    EXPECT_TRUE(Comprobar());
    EXPECT_FALSE(AplicarImagenes(c));
}

// Runs one table of edits against the check. Each case starts from freshly loaded rows, so IMG1 to
// IMG5 sit in rows 1 to 5 and an error in one case can't leak into the next.
TEST_F(CambiaImagen, LineasDelInforme)
{
    Campo("EDAD", tvCatNom);
    Imagen("IMG4", sDibujo, 3);
    Imagen("IMG5", sDibujo, 3);
    struct {
        const char* sCaso;
        int nFila, nCol;
        // A '#' stands for the decimal sign in force, and ';' splits the text over neighbouring
        // cells from nCol on. With a comma, "1#5;abc" puts 1,5 in ciPosX and abc in the column
        // after it; the row then gets the line for the bad number and none for the decimal.
        const char* sValor;
        // The expected report; an empty list means that the row passes.
        QStringList lineas;
    } casos[] = {
        {"blanco en el nombre", 3, ciNombre, "MI FOTO",
         {"Línea 3 :El nombre no es correcto.Sólo permite letras, números y subrayados"}},
        {"reservada", 3, ciNombre, "SELECT",
         {"Línea 3 :El nombre de la variable está reservado y no es posible su utilización"}},
        {"nombre de variable", 3, ciNombre, "EDAD", {"Línea 3 :EDAD:  Ya existe"}},
        {"repetido", 3, ciNombre, "img1", {"Nombre de variable repetido: IMG1"}},
        {"decimal", 2, ciPosX, "10#5", {"Línea 2 Valor decimal no permitido "}},
        {"no es número", 2, ciLongY, "abc", {"Valor no válido en la línea 2."}},
        {"decimal y no número", 2, ciPosX, "1#5;abc", {"Valor no válido en la línea 2."}},
        {"fichero que falta", 4, ciFichero, "nofoto.png", {"Fichero no encontrado en la línea 4."}},
        {"fichero sin mayúsculas", 4, ciFichero, "FOTO.PNG", {}},
        {"barra invertida", 4, ciFichero, "sub\\otra.png", {}},
        // An existing file passes, whatever it holds.
        {"fichero ilegible", 4, ciFichero, "roto.png", {}},
        {"fila vaciada", 5, ciPosX, "", {}},
        {"vaciada con nombre malo", 5, ciNombre, "MAL NOMBRE",
         {"Línea 5 :El nombre no es correcto.Sólo permite letras, números y subrayados"}},
    };
    QDir().mkpath(sCarpeta + U("sub"));
    // The copy in the subfolder lets the case with a backslash find a file under sub.
    QFile::copy(sCarpeta + U("otra.png"), sCarpeta + U("sub/otra.png"));
    carpeta.Escribir(U("estudios/PRU/roto.png"), "no es un png");
    for (char cDec : {',', '.'}) {
        TFormatoTemporal formato{QChar::fromLatin1(cDec)};
        for (const auto& k : casos) {
            SCOPED_TRACE(std::string(k.sCaso) + " " + cDec);
            CargarImagenes(c);
            // Row 5 emptied with "Eliminar": no file, no numbers.
            BorrarGrid(c, ParamGridImagenes(), 5, 5);
            const QStringList partes = U(k.sValor).replace(u'#', QChar::fromLatin1(cDec)).split(u';');
            for (int i = 0; i < partes.size(); ++i) c.SetCell(k.nCol + i, k.nFila, partes[i]);
            // Messages pile up in the fixture, and the count of one below holds only if those of
            // the case before are gone.
            mensajes.mensajes.clear();
            // The lines are first asked for directly and then compared with what the whole check
            // writes to disk, so both ways must agree.
            EXPECT_EQ(LineasImagenes(c), k.lineas);
            EXPECT_EQ(Comprobar(), k.lineas.isEmpty());
            EXPECT_EQ(Lineas("imagen.txt"), k.lineas);
            // The case with the missing file comes right before one that passes, so the absence of
            // imagen.txt there shows that an old report does not outlive a good check.
            if (k.lineas.isEmpty()) {
                EXPECT_TRUE(mensajes.mensajes.isEmpty());
                EXPECT_FALSE(Existe("imagen.txt"));   // none left behind
            } else {
                ASSERT_EQ(mensajes.mensajes.size(), 1);
                EXPECT_EQ(mensajes.mensajes[0].sTexto,
                          U("Existen errores en las imágenes o en su posición por lo que no se han asignadoGenerado "
                            "fichero \"imagen.txt\" en la carpeta del estudio. Cancele el proceso y corrija los "
                            "errores."));
            }
        }
    }
}

TEST_F(CambiaImagen, InformeQueNoSePuedeCrear)
{
    CargarImagenes(c);
    // Gives the check something to write; the folder set next does not exist, so the report has
    // nowhere to go.
    c.SetCell(ciPosX, 1, U("x"));
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/OTRO/");
    EXPECT_FALSE(Comprobar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("imagen.txt")));
    // The failure must not create the folder as a side effect.
    EXPECT_FALSE(QDir(gEdicion.sDirEstudio).exists());
}

TEST_F(CambiaImagen, Aplicar)
{
    // Two entries, so that a count of 0 means the whole list was emptied and not just its first
    // item.
    MediaLista();
    MediaLista();
    // With the comma as decimal sign, the "40,0" typed further down counts as a whole number and
    // is stored as 40, whereas a value with a real fraction, such as 10,5, is refused by the
    // check.
    TFormatoTemporal formato{QChar::fromLatin1(',')};
    // Unchanged rows: nothing modified, yet the media lists go.
    CargarImagenes(c);
    ASSERT_TRUE(Comprobar());
    EXPECT_FALSE(AplicarImagenes(c));
    EXPECT_FALSE(Est().fModificado);
    EXPECT_EQ(NumListasMedia(), 0);
    MediaLista();
    MediaLista();
    // A move and flags: modified, media lists dropped.
    c.SetCell(ciPosX, 1, U("40,0"));
    c.SetCell(ciLongX, 1, U("12"));
    c.SetCell(ciAutoajustable, 1, TextoNo());
    c.SetCell(ciCentrada, 1, TextoSi());
    // A text that is neither yes nor no passes the check and is applied as no.
    c.SetCell(ciProporcional, 1, U("otra cosa"));
    c.SetCell(ciEstilo, 1, U("marco"));
    ASSERT_TRUE(Comprobar());
    EXPECT_TRUE(AplicarImagenes(c));
    const TImagen* im = DameImagen(1, 1, 1);
    EXPECT_EQ(im->PosX, 40);
    EXPECT_EQ(im->LongX, 12);
    EXPECT_FALSE(im->AutoAjustar);
    EXPECT_TRUE(im->Central);
    EXPECT_FALSE(im->Proporcional);
    EXPECT_EQ(im->sClase, U("marco"));
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(NumListasMedia(), 0);
    MediaLista();
    // A new file without a folder, and a renamed image: the media lists go.
    CargarImagenes(c);
    c.SetCell(ciFichero, 2, U("OTRA.png"));
    c.SetCell(ciNombre, 3, U("NUEVA"));
    c.SetCell(ciPosY, 3, U("7"));
    ASSERT_TRUE(Comprobar());
    EXPECT_TRUE(AplicarImagenes(c));
    // The file on disk is otra.png. The image keeps the name as typed, while the picture is found
    // in spite of the capitals, as its size of 4 by 3 shows.
    EXPECT_EQ(DameImagen(1, 2, 1)->sFichero, U("OTRA.png"));
    EXPECT_EQ(DameImagen(1, 2, 1)->Imagen.size(), QSize(4, 3));
    EXPECT_EQ(DameImagen(1, 2, 2)->sNombre, U("NUEVA"));
    EXPECT_EQ(NumListasMedia(), 0);
    // A row emptied with "Eliminar" keeps its image.
    CargarImagenes(c);
    BorrarGrid(c, ParamGridImagenes(), 1, 1);
    // A lone number in an emptied row must have no effect: the image stays at 40, the position
    // given by the first edit of this test.
    c.SetCell(ciPosX, 1, U("1"));
    ASSERT_TRUE(Comprobar());
    AplicarImagenes(c);
    EXPECT_EQ(DameImagen(1, 1, 1)->PosX, 40);
    EXPECT_EQ(DameImagen(1, 1, 1)->sFichero, sDibujo);
}

TEST_F(CambiaImagen, PegarParaEnLaUltimaFila)
{
    CargarImagenes(c);
    const TParamGrid p = ParamGridImagenes();
    // Pasting starts at row 2 and the grid ends at row 3. A and B find a row; C, D and the long
    // line have none, and they neither add rows nor overwrite B.
    PegarGrid(c, p, U("A\tf1\r\nB\tf2\r\nC\tf3\r\nD\tf4\r\n") + QString(50, u'x') + U("\r\n"), 2);
    EXPECT_EQ(c.Cell(ciNombre, 2), U("A"));
    EXPECT_EQ(c.Cell(ciNombre, 3), U("B"));   // the last row keeps the first line that reached it
    EXPECT_EQ(c.Cell(ciFichero, 3), U("f2"));
    EXPECT_EQ(c.RowCount(), 4);
    PegarGrid(c, p, QString(50, u'x'), 1);
    // Fifty characters go in and forty stay, so the name is cut to its limit on pasting.
    EXPECT_EQ(c.Cell(ciNombre, 1).size(), 40);
    // The range is one cell of column 0, yet the text has nine tabs and so ten fields: copying
    // takes the row's data columns whatever the width of the selection.
    EXPECT_EQ(CopiarGrid(c, p, {0, 1, 0, 1}).count(u'\t'), 9);
}

TEST_F(CambiaImagen, Dialogo)
{
    RegistrarDialogosHerramientas();
    EXPECT_TRUE(DialogoRegistrado(U("TFormCambiaImagen")));
    TFormCambiaImagen& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas sobre imágenes"));
    EXPECT_EQ(f.PageControl1->tabText(0), U("Archivo y posición"));
    const int aAnchos[] = {36, 127, 117, 63, 68, 64, 64, 93, 86, 76, 64};
    // The given widths, or more where this font needs it for the header.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(f.GridPos->ColWidths(i), std::max(aAnchos[i], f.GridPos->AnchoMinimo(i))) << i;
    EXPECT_EQ(f.GridPos->ColCount(), 11);
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // The drop-down shows "Sí" on an empty cell.
    TAdvStringGrid* g = f.GridPos;
    g->SetCells(ciCentrada, 1, QString());
    g->SetCelda(ciCentrada, 1);
    f.Edicion->AbrirEditor(g);
    ASSERT_TRUE(f.ComboSiNo()->isVisible());
    EXPECT_EQ(f.ComboSiNo()->currentText(), U("Sí"));
    // Return commits what the box shows, so opening the box on a blank cell and pressing Return
    // turns the blank into "Sí".
    QTest::keyClick(f.ComboSiNo(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(ciCentrada, 1), U("Sí"));
    // The style button over "Estilo", through a fake picker.
    QString sRecibido;
    // The map carries values both ways: the dialog puts the current style under sEstilSel, and the
    // picker leaves its choice under the same key. The choice counts because the function returns
    // Accepted.
    EstablecerAbridor(U("TFormSelEstilos"), [&](QWidget*, QVariantMap& m) {
        sRecibido = m.value(U("sEstilSel")).toString();
        EXPECT_FALSE(m.contains(U("ilLisEstilos")));
        m.insert(U("sEstilSel"), U("marco sombra"));
        return int(QDialog::Accepted);
    });
    // Leaves the editor before the cell is written from code, so that no later commit can put old
    // text over "viejo".
    f.Edicion->SalirEditor();
    g->SetCells(ciEstilo, 1, U("viejo"));
    g->SetCelda(ciEstilo, 1);
    f.Edicion->AbrirEditor(g);
    ASSERT_TRUE(f.panestilo->isVisible());
    f.panestilo->click();
    EXPECT_EQ(sRecibido, U("viejo"));
    EXPECT_EQ(f.EditPos()->text(), U("marco sombra"));
    QTest::keyClick(f.EditPos(), Qt::Key_Escape);
    EXPECT_FALSE(f.panestilo->isVisible());
    // Escape closes the box but does not undo: the picked style has reached the cell.
    EXPECT_EQ(g->Cells(ciEstilo, 1), U("marco sombra"));
    // Copy, delete and paste through the buttons.
    g->SetSelection({1, 1, 10, 1});
    f.btnCopiar->click();
    const QString sCopia = QApplication::clipboard()->text();
    EXPECT_TRUE(sCopia.startsWith(U("IMG1\t") + sDibujo + U("\t30\t30")));
    f.btnBorrar->click();
    EXPECT_EQ(g->Cells(ciFichero, 1), QString());
    // Deleting clears the row's data but leaves the name, so the row can still be recognised and
    // filled again.
    EXPECT_EQ(g->Cells(ciNombre, 1), U("IMG1"));
    // The current cell is not the first column, yet the file comes back to its place: a pasted
    // line fills the row from the name on, wherever the cursor stands in it.
    g->SetCelda(ciLongX, 1);
    f.btnPegar->click();
    EXPECT_EQ(g->Cells(ciFichero, 1), sDibujo);
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(CambiaImagen, AceptarConErrorYCancelar)
{
    const QString antes = Guardado();
    TFormCambiaImagen& f = Abrir();
    // One bad cell in row 1 and one good rename in row 2. The rename must not reach the study
    // either, because applying is all or nothing.
    f.GridPos->SetCells(ciPosX, 1, U("1,5x"));
    f.GridPos->SetCells(ciNombre, 2, U("OTRO"));
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(Existe("imagen.txt"));
    EXPECT_EQ(DameImagen(1, 2, 1)->sNombre, U("IMG2"));
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Guardado(), antes);
    // Accept with a good grid applies and closes.
    TFormCambiaImagen& g = Abrir();
    g.GridPos->SetCells(ciPosY, 1, U("44"));
    g.btnAceptar->click();
    EXPECT_EQ(g.result(), int(QDialog::Accepted));
    EXPECT_EQ(DameImagen(1, 1, 1)->PosY, 44);
    // The report left by the refused accept has gone after the good one.
    EXPECT_FALSE(Existe("imagen.txt"));
}

}   // namespace
