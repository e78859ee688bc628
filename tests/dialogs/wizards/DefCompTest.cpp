// The component definition grid of a page, of the header and footer: the
// rows it lists, the check and write-back, the height recalculation, copy and
// paste, and the dialog around them.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRDefComp.h"
#include "dialogs/wizards/FilasComponentes.h"
#include "dialogs/wizards/RegistroAsistentes.h"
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
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Page 1: question 1 with EDAD, a text and an image; question 2 with NOMBRE
// and a text. Page 2: question 1 with OTRA. A header with two texts and an image.
class DefComp : public ::testing::Test {
protected:
    // The rows expected further down depend on this order of creation. On page 1 they are Q1,
    // EDAD, text, image, Q2, NOMBRE and text, in grid rows 1 to 7.
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        AnyadePagina(QStringLiteral("Pantalla 1"));
        AnyadePagina(QStringLiteral("Pantalla 2"));
        CreaRegistros();
        CreaVariablesSistema();
        NuevaPregunta(1, QStringLiteral("Q1"));
        Campo(1, 1, "EDAD");
        NuevoTexto(1, 1, QStringLiteral("Hola"));
        NuevaImagen(1, 1, QString());
        NuevaPregunta(1, QStringLiteral("Q2"));
        Campo(1, 2, "NOMBRE");
        NuevoTexto(1, 2, QStringLiteral("Adiós"));
        NuevaPregunta(2, QStringLiteral("Q3"));
        Campo(2, 1, "OTRA");
        // The header is addressed as question -1 of page 0 when its components are added, but as
        // page -1 when its grid is loaded and applied.
        NuevoEncabezadoPie(-1, QStringLiteral("Encabezado"), 60);
        NuevoTexto(0, -1, QStringLiteral("Cab 1"));
        NuevoTexto(0, -1, QStringLiteral("Cab 2"));
        NuevaImagen(0, -1, QString());
        // Gives the registered fields distinct numbers equal to their index, so a rename notice
        // can be matched to its field by number.
        for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
        // The height of 20 is the old height that the editor must remember before a recalculation.
        DamePregunta(1, 1)->LongY = 20;
        DamePregunta(1, 1)->PosY = 5;
    }
    void TearDown() override { ReiniciarEstadoEdicion(); }
    // Registers a new field and attaches it to question q of page p. Both must already exist.
    static void Campo(int p, int q, const char* s)
    {
        AnyadeVariablePreg(p, q, NuevaVariable(QString::fromLatin1(s), tvCatNom, true));
    }
    // The row of the grid whose kind and name are these; -1 when none.
    static int Fila(const TFilasComp& f, const QString& sTipo, const QString& sNombre)
    {
        // Row 0 holds the titles. The columns are taken from the layout of the grid, so the search
        // follows f.col instead of fixed numbers.
        for (int r = 1; r < f.C().RowCount(); ++r)
            if (f.C().Cell(f.col.nTipo, r) == sTipo && f.C().Cell(f.col.nNombre, r) == sNombre) return r;
        return -1;
    }
    // Gives the kinds from top to bottom without the title row, so one comparison checks both the
    // number of rows and their order.
    static QStringList Tipos(const TFilasComp& f)
    {
        QStringList sl;
        for (int r = 1; r < f.C().RowCount(); ++r) sl << f.C().Cell(f.col.nTipo, r);
        return sl;
    }

    TCarpetaProgramaTemporal prog;
    // Questions are answered with yes unless a test queues another reply.
    TRegistroMensajes men{nResSi};
    // Sets the comma as decimal sign. With it "12,5" is a decimal number that can be rounded,
    // while "3.5" is not a number.
    TFormatoTemporal formato{u','};
};

}   // namespace

TEST_F(DefComp, FilasDeLaPaginaYDelEncabezado)
{
    TFilasComp f;
    CargaFilasPagina(f, 1, {});
    // Rows come question by question, and within a question the fields precede the texts and the
    // texts precede the images.
    EXPECT_EQ(Tipos(f), (QStringList{TipoPregunta(), TipoVariable(), TipoTexto(), TipoImagen(), TipoPregunta(),
                                     TipoVariable(), TipoTexto()}));
    const int r = Fila(f, TipoVariable(), QStringLiteral("EDAD"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(f.C().Cell(8, r), QStringLiteral("1"));
    EXPECT_EQ(f.C().Cell(9, r), QStringLiteral("1"));
    // gridvar runs parallel to the rows and holds a registry index. A field row points into the
    // field registry and an image row into the image registry, so the index means nothing without
    // the kind of its row.
    EXPECT_EQ(f.gridvar[r], BuscaVariable(QStringLiteral("EDAD")));
    EXPECT_EQ(f.gridvar[Fila(f, TipoImagen(), DameImagen(1, 1, 1)->sNombre)], BuscaImagenRegistro(DameImagen(1, 1, 1)->sNombre));
    EXPECT_EQ(f.C().Cell(7, Fila(f, TipoTexto(), DameTexto(1, 2, 1)->sNombre)), QStringLiteral("Adiós"));
    EXPECT_EQ(f.C().Cell(8, 5), QStringLiteral("2"));   // the second question row holds its number

    // The default value lists every kind. With questions and fields switched off, the texts and
    // images keep their relative order.
    TTiposListados t;
    t.fVariables = false;
    t.fPreguntas = false;
    CargaFilasPagina(f, 1, t);
    EXPECT_EQ(Tipos(f), (QStringList{TipoTexto(), TipoImagen(), TipoTexto()}));

    // The header: its two texts and its image, without question numbers.
    CargaFilasPagina(f, -1, {});
    EXPECT_EQ(Tipos(f), (QStringList{TipoTexto(), TipoTexto(), TipoImagen()}));
    // The header has no question number, so the cell stays blank instead of holding a zero.
    EXPECT_EQ(f.C().Cell(9, 1), QString());
    EXPECT_EQ(f.C().Cell(7, 2), QStringLiteral("Cab 2"));
}

TEST_F(DefComp, NumerosConFormatoYCampoDeTabla)
{
    // Set before loading, because the grid takes its values when it is loaded.
    DameVariable(BuscaVariable(QStringLiteral("EDAD")))->PosX = 12;
    TFilasComp f;
    CargaFilasPagina(f, 1, {});
    EXPECT_EQ(f.C().Cell(3, Fila(f, TipoVariable(), QStringLiteral("EDAD"))), QStringLiteral("12"));
    // A row field of an item table and an identifier field are not listed.
    DameVariable(BuscaVariable(QStringLiteral("EDAD")))->nCuadro = 3;
    DameVariable(BuscaVariable(QStringLiteral("NOMBRE")))->fVarID = true;
    // Loaded again so that the two changed fields are judged anew. Both belong to page 1 and would
    // otherwise still have their rows.
    CargaFilasPagina(f, 1, {});
    EXPECT_EQ(Fila(f, TipoVariable(), QStringLiteral("EDAD")), -1);
    EXPECT_EQ(Fila(f, TipoVariable(), QStringLiteral("NOMBRE")), -1);
}

// A value that can be repaired is reported, corrected in its cell and written: 12,5 becomes 13,
// 12,4 becomes 12 and -3 becomes 0. A value that cannot be read as a number is reported, left in
// its cell, and stops the whole apply.
TEST_F(DefComp, CadaMensajeDeLaComprobacionConSuAjuste)
{
    struct Caso {
        const char* sCaso;
        // Columns 3 to 6 are X, Y, width and height.
        int nCol;              // the cell of EDAD's row changed
        const char* sValor;
        const char* sMensaje;  // nullptr: none
        bool fEscrito;
        const char* sCelda;    // the cell afterwards
    } casos[] = {
        {"doce y medio", 5, "12,5", "Línea 2 Valor decimal no permitido \r El valor se ajustará automáticamente.", true, "13"},
        {"doce coma cuatro", 5, "12,4", "Línea 2 Valor decimal no permitido \r El valor se ajustará automáticamente.", true, "12"},
        {"negativo", 3, "-3", "Línea 2 Valor negativo no permitido.\r El valor se ajustará automáticamente.", true, "0"},
        {"cero", 6, "0", nullptr, true, "0"},
        {"letra", 4, "1a", "Línea 2 hay un error", false, "1a"},
        {"vacío", 4, "", "Línea 2 hay un error", false, ""},
        {"exponente", 4, "1e999", "Línea 2 hay un error", false, "1e999"},
        {"infinito", 4, "inf", "Línea 2 hay un error", false, "inf"},
        {"nan", 4, "nan", "Línea 2 hay un error", false, "nan"},
        {"punto", 4, "3.5", "Línea 2 hay un error", false, "3.5"},
        {"enorme", 4, "99999999999", "Línea 2 hay un error", false, "99999999999"},
    };
    // Each case loads a fresh grid, so an edit from one case cannot reach the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sCaso);
        TFilasComp f;
        CargaFilasPagina(f, 1, {});
        const int r = Fila(f, TipoVariable(), QStringLiteral("EDAD"));
        // The expected messages say "Línea 2", so EDAD has to be in row 2 for them to fit.
        ASSERT_EQ(r, 2);
        f.C().SetCell(c.nCol, r, QString::fromUtf8(c.sValor));
        // The new name is a marker beside the tested number. It reaches the registry only if the
        // apply goes through, which shows that a bad number also holds back the valid edits of its
        // row.
        f.C().SetCell(2, r, QStringLiteral("EDAD2"));
        men.mensajes.clear();
        EXPECT_EQ(AplicaFilas(f, 1, false), c.fEscrito);
        if (c.sMensaje) {
            ASSERT_EQ(men.mensajes.size(), 1);
            EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje));
            EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Error"));
        } else {
            EXPECT_TRUE(men.mensajes.isEmpty());
        }
        EXPECT_EQ(f.C().Cell(c.nCol, r), QString::fromUtf8(c.sCelda));
        EXPECT_EQ(BuscaVariable(QStringLiteral("EDAD2")) >= 0, c.fEscrito);
        // After a successful apply the field is called EDAD2, and the next case looks for EDAD. A
        // refused apply never renamed it, so there is nothing to undo.
        if (c.fEscrito) RenombraVariableRegistro(BuscaVariable(QStringLiteral("EDAD2")), QStringLiteral("EDAD"));
    }
}

TEST_F(DefComp, NombresRepetidosYRechazados)
{
    TFilasComp f;
    CargaFilasPagina(f, 1, {});
    // The two new names differ only in case and clash with each other, not with a field already
    // registered. The message quotes the upper one.
    f.C().SetCell(2, Fila(f, TipoVariable(), QStringLiteral("EDAD")), QStringLiteral("EDAD2"));
    f.C().SetCell(2, Fila(f, TipoVariable(), QStringLiteral("NOMBRE")), QStringLiteral("edad2"));
    EXPECT_FALSE(AplicaFilas(f, 1, false));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("EDAD2: El nombre introducido está repetido"));
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Error"));
    // The old name is still registered, so the check ran before any rename was written.
    EXPECT_EQ(BuscaVariable(QStringLiteral("NOMBRE")) >= 0, true);

    // The name of a field of another page: refused by the name check, nothing written.
    men.mensajes.clear();
    // Loading again discards the refused names, which would otherwise still be in the cells.
    CargaFilasPagina(f, 1, {});
    f.C().SetCell(3, 1, QStringLiteral("7"));
    f.C().SetCell(2, Fila(f, TipoVariable(), QStringLiteral("NOMBRE")), QStringLiteral("OTRA"));
    EXPECT_FALSE(AplicaFilas(f, 1, false));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Nombre"));
    EXPECT_NE(DamePregunta(1, 1)->LongY, 7);

    // A field renamed to an image's name is refused too.
    men.mensajes.clear();
    CargaFilasPagina(f, 1, {});
    // Fields and images share one set of names, so a name that no field uses can still be refused.
    f.C().SetCell(2, Fila(f, TipoVariable(), QStringLiteral("NOMBRE")), DameImagen(1, 1, 1)->sNombre);
    EXPECT_FALSE(AplicaFilas(f, 1, false));
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_TRUE(men.mensajes[0].sTexto.contains(QStringLiteral("Existe una imagen, vídeo o sonido con el mismo nombre.")));
}

TEST_F(DefComp, EscrituraDeCadaClaseDeFila)
{
    QList<std::pair<int, QString>> nombrados;
    // Records the rename notices as pairs of field number and new name. The function keeps a
    // reference to the local list, so it has to be removed again by the end of the test.
    gEnlacesApp.NombrarEnVistas = [&](int, int nVar, const QString& s) { nombrados.append({nVar, s}); };
    TFilasComp f;
    CargaFilasPagina(f, 1, {});
    // Question row: name, Y and height; X and width ignored.
    for (int c = 2; c <= 6; ++c) f.C().SetCell(c, 1, c == 2 ? QStringLiteral("Nueva") : QString::number(c * 10));
    // From here on a field, a text and an image are edited as well, and a single apply writes all
    // four kinds of row.
    const int rv = Fila(f, TipoVariable(), QStringLiteral("EDAD"));
    // Typed in lower case and stored as ANIOS. The image name "logo" becomes LOGO in the same way.
    f.C().SetCell(2, rv, QStringLiteral("anios"));
    for (int c = 3; c <= 6; ++c) f.C().SetCell(c, rv, QString::number(c));
    // Longer than the stored label may be: 2000 characters are cut to 1024, without refusing the
    // row.
    f.C().SetCell(7, rv, QString(2000, u'x'));
    const int rt = Fila(f, TipoTexto(), DameTexto(1, 1, 1)->sNombre);
    // The name of a text is not written back, so this edit must have no effect while the new text
    // and height of the same row are stored.
    f.C().SetCell(2, rt, QStringLiteral("ignorado"));
    f.C().SetCell(7, rt, QStringLiteral("Nuevo texto"));
    f.C().SetCell(6, rt, QStringLiteral("44"));
    const int ri = Fila(f, TipoImagen(), DameImagen(1, 1, 1)->sNombre);
    f.C().SetCell(2, ri, QStringLiteral("logo"));
    ASSERT_TRUE(AplicaFilas(f, 1, false));
    const TPregunta* q = DamePregunta(1, 1);
    // The question row was filled with ten times the column number. Y takes 40 from column 4 and
    // the height 60 from column 6, while 30 for X and 50 for the width are dropped, leaving 0 and
    // 100.
    EXPECT_EQ(q->sNomPre, QStringLiteral("Nueva"));
    EXPECT_EQ(q->PosX, 0);
    EXPECT_EQ(q->PosY, 40);
    EXPECT_EQ(q->LongX, 100);
    EXPECT_EQ(q->LongY, 60);
    const TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("ANIOS")));
    ASSERT_NE(v, nullptr);
    // The field was renamed in place, so the old name must no longer be found.
    EXPECT_EQ(BuscaVariable(QStringLiteral("EDAD")), -1);
    EXPECT_EQ(v->PosX, 3);
    EXPECT_EQ(v->LongY, 6);
    EXPECT_EQ(v->RetornaTexExt(1).size(), 1024);
    // The views have to hear the stored name in capitals, not the one typed.
    EXPECT_TRUE(nombrados.contains(std::pair<int, QString>(v->nNumVar, QStringLiteral("ANIOS"))));
    EXPECT_EQ(DameTexto(1, 1, 1)->RetornaTexto(1), QStringLiteral("Nuevo texto"));
    EXPECT_NE(DameTexto(1, 1, 1)->sNombre, QStringLiteral("ignorado"));
    EXPECT_EQ(DameTexto(1, 1, 1)->LongY, 44);
    EXPECT_EQ(DameImagen(1, 1, 1)->sNombre, QStringLiteral("LOGO"));
    EXPECT_TRUE(DameEstudio()->fModificado);
    ReiniciarEnlacesApp();
}

TEST_F(DefComp, EncabezadoEscritoEnSusComponentes)
{
    TFilasComp f;
    // Rows 1 and 2 are the texts and row 3 is the image, while the component lists count from 0:
    // row 2 is ListText[1] and row 3 is ListImg[0].
    CargaFilasPagina(f, -1, {});
    f.C().SetCell(7, 1, QStringLiteral("Arriba"));
    f.C().SetCell(4, 2, QStringLiteral("9"));
    f.C().SetCell(5, 3, QStringLiteral("77"));
    // The same -1 used for loading has to be passed here, so that the rows go to the header and
    // not to a page.
    ASSERT_TRUE(AplicaFilas(f, -1, false));
    const TPregunta* h = DameEncabezadoPie(-1);
    EXPECT_EQ(h->ListText[0]->RetornaTexto(1), QStringLiteral("Arriba"));
    EXPECT_EQ(h->ListText[1]->PosY, 9);
    EXPECT_EQ(h->ListImg[0]->LongX, 77);
}

// Y and height are multiplied by the old question height over the new one. From 20 to 40, Y 15
// gives 7.5 and so 8, and height 25 gives 12.5 and so 13. From 40 to 20 they double to 30 and 50.
// A zero on either side leaves the cells alone, which also avoids dividing by zero.
TEST_F(DefComp, RecalculoDeAltos)
{
    struct Caso {
        int nViejo, nNuevo;
        const char *sY, *sAlto;   // of the text under the first question (Y 15, height 25)
    } casos[] = {
        {20, 40, "8", "13"},   // halves, rounded half up
        {40, 20, "30", "50"},
        {0, 40, "15", "25"},   // zero on either side: nothing
        {20, 0, "15", "25"},
    };
    for (const Caso& c : casos) {
        TFilasComp f;
        CargaFilasPagina(f, 1, {});
        const int rt = Fila(f, TipoTexto(), DameTexto(1, 1, 1)->sNombre);
        f.C().SetCell(4, rt, QStringLiteral("15"));
        f.C().SetCell(6, rt, QStringLiteral("25"));
        // The same Y is put into a text of the second question to find where the recalculation
        // stops.
        const int rOtra = Fila(f, TipoTexto(), DameTexto(1, 2, 1)->sNombre);
        f.C().SetCell(4, rOtra, QStringLiteral("15"));
        // Row 1 is the question whose height changes. The work covers the rows below it up to the
        // next question row.
        RecalculaAltos(f, 1, c.nViejo, c.nNuevo);
        EXPECT_EQ(f.C().Cell(4, rt), QString::fromLatin1(c.sY));
        EXPECT_EQ(f.C().Cell(6, rt), QString::fromLatin1(c.sAlto));
        EXPECT_EQ(f.C().Cell(4, rOtra), QStringLiteral("15"));   // under the next question row
    }
}

TEST_F(DefComp, CopiarYPegarIdaYVuelta)
{
    TFilasComp f;
    CargaFilasPagina(f, 1, {});
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    p.copia = ParamCopiaComp(f.col);
    // Columns 0 to 7 of rows 1 and 2, the first question and its field. Column 0 is not part of
    // the copied text, which begins with the kind.
    const QString sCopia = CopiarGrid(f.C(), p, {0, 1, 7, 2});
    EXPECT_TRUE(sCopia.startsWith(TipoPregunta() + u'\t' + QStringLiteral("Q1\t0\t")));
    EXPECT_TRUE(sCopia.contains(QStringLiteral("\t \r\n")));   // an empty text as one blank
    TFilasComp g;
    CargaFilasPagina(g, 1, {});
    for (int r = 1; r <= 2; ++r)
        for (int c = 2; c <= 7; ++c) g.C().SetCell(c, r, QStringLiteral("z"));
    const TCeldaGrid celda = PegaFilasComp(g, sCopia, 1);
    // Also proves that the single blank written for an empty text is turned back into an empty
    // cell, and that columns 8 and 9, which were not copied, are intact.
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 9; ++c) EXPECT_EQ(g.C().Cell(c, r), f.C().Cell(c, r)) << c << "," << r;
    EXPECT_EQ(celda, (TCeldaGrid{2, 3}));

    // Without kind fields, from the name column; lines past the last row are dropped.
    const int nUltima = g.C().RowCount() - 1;
    // Kept for comparison, because a paste that started at the kind column would overwrite it with
    // AA.
    const QString sKind = g.C().Cell(1, nUltima);
    PegaFilasComp(g, QStringLiteral("AA\t1\r\nBB\t2\r\nCC\t3\r\n"), nUltima);
    EXPECT_EQ(g.C().Cell(2, nUltima), QStringLiteral("AA"));
    EXPECT_EQ(g.C().Cell(3, nUltima), QStringLiteral("1"));
    EXPECT_EQ(g.C().Cell(1, nUltima), sKind);
    // The paste must not add rows for BB and CC, since a row stands for an existing component.
    EXPECT_EQ(g.C().RowCount(), nUltima + 1);
}

TEST_F(DefComp, DialogoMarcasYAceptar)
{
    TFormDefComp d;
    // The page has to be set before the form is shown, because the title and the rows depend on
    // it.
    d.nPag = 1;
    d.FormShow();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Información componentes página 1"));
    // The title row and the seven components of page 1. Hiding images later removes one row and
    // leaves 7.
    EXPECT_EQ(d.gridinfo->RowCount(), 8);
    EXPECT_TRUE(d.btnAceptar->isEnabled());
    // Unticking "Imágenes" writes the pending edits before the grid is rebuilt.
    d.gridinfo->SetCells(2, 1, QStringLiteral("Renombrada"));
    d.Chkimagenes->click();
    EXPECT_EQ(DamePregunta(1, 1)->sNomPre, QStringLiteral("Renombrada"));
    EXPECT_EQ(d.gridinfo->RowCount(), 7);
    // A refused apply: the box goes back, the grid keeps the edit.
    d.gridinfo->SetCells(3, 2, QStringLiteral("x"));
    d.ChkVariables->click();
    EXPECT_TRUE(d.ChkVariables->isChecked());
    EXPECT_EQ(d.gridinfo->Cells(3, 2), QStringLiteral("x"));
    // Repairs the refused cell. Otherwise accepting would fail for the same reason and leave the
    // dialog open.
    d.gridinfo->SetCells(3, 2, QStringLiteral("5"));
    d.open();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("EDAD")))->PosX, 5);
}

TEST_F(DefComp, AltoDeLaPreguntaDesdeElEditor)
{
    TFormDefComp d;
    d.nPag = 1;
    d.show();
    QApplication::processEvents();
    const int rt = 3;   // the text under the first question
    d.gridinfo->SetCells(4, rt, QStringLiteral("10"));
    // Column 6 of row 1 is the height of the first question.
    d.gridinfo->SetCelda(6, 1);
    d.edicion->AbrirEditor(d.gridinfo);
    // The old height, 20, is noted when the editor opens. It is needed once the cell holds the new
    // one.
    EXPECT_EQ(d.nAltopreg, 20);
    auto* e = qobject_cast<QLineEdit*>(d.edicion->EditorAbierto());
    ASSERT_NE(e, nullptr);
    e->setText(QStringLiteral("40"));
    // Queues the yes to the question about recalculating the other components, which storing the
    // new height raises.
    men.Responder(nResSi);
    d.GuardarEdit();
    ASSERT_FALSE(men.mensajes.isEmpty());
    EXPECT_EQ(men.mensajes.back().sTexto, QStringLiteral("¿Desea recalcular el tamaño del resto de componentes?"));
    // The height went from 20 to 40, so Y 10 becomes 10 * 20 / 40 = 5.
    EXPECT_EQ(d.gridinfo->Cells(4, rt), QStringLiteral("5"));
    // A number cell that is no number is warned and kept.
    men.mensajes.clear();
    d.gridinfo->SetCelda(3, 2);
    d.edicion->AbrirEditor(d.gridinfo);
    qobject_cast<QLineEdit*>(d.edicion->EditorAbierto())->setText(QStringLiteral("abc"));
    d.GuardarEdit();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("Valor incorrecto"));
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Valor real"));
    // Leaving the editor only warns about the text and keeps it. The check made when the rows are
    // applied is the one that stops it.
    EXPECT_EQ(d.gridinfo->Cells(3, 2), QStringLiteral("abc"));
}

TEST_F(DefComp, AjusteYSalidas)
{
    TFormDefComp d;
    d.nPag = 1;
    d.show();
    // Lets the window finish its layout, since the text fit is measured on the real sizes of the
    // controls.
    QApplication::processEvents();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + QStringLiteral("/defcomp.png"));
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    d.hide();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
}
