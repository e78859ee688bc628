// The study-wide flow tools: loading, editing commands, the row check with
// its report files, and the write-back, over plain cell stores and offscreen.
#include "dialogs/logic/FRSalFilCon.h"
#include "dialogs/logic/FlujoEstudio.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/FRErrores.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/RegistroLogica.h"
#include "editing/Controles.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "model/TSonido.h"
#include "model/TImagen.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A study with one page holding four fields, a sound, an image and a reference table, plus five
// plain cell stores in place of the grids. The logic object l works on those stores, so most tests
// need no window.
class FlujoEstudioTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        // The study is left with exactly languages 1 and 2. Editing is set to 1 below, so the
        // texts of language 2 are the ones that travel in hidden grid columns.
        Est().ListIdiomas.Clear();
        for (int n : {1, 2}) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            Est().ListIdiomas.Add(std::move(i));
        }
        gEdicion.nIdiomaEdicion = 1;
        // The page must exist before Campo, which adds each field to question 1 by default.
        NuevaPregunta(1, U("Q1"));
        P1 = Campo("P1", tvCatNom);
        P2 = Campo("P2", tvCatNom);
        ALF = Campo("ALF", tvAlf);
        ARI = Campo("ARI", tvExpAri);
        NuevoSonido(1, 1, U("s.mp3"));
        // The media get the names SON and IMG because the grids name the owner of a row by text,
        // whether it is a field or a medium.
        DameSonidoRegistro(0)->sNombre = U("SON");
        NuevaImagen(1, 1, U("i.png"));
        DameImagenRegistro(0)->sNombre = U("IMG");
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = U("provincias");
        t->slCampos = QStringList{U("id"), U("Nombre"), U("zona")};
        Est().ListTablasXML.Add(std::move(t));
        // The dialog takes the folder for its report files from here, so in the tests it writes to
        // the temporary folder.
        gEdicion.sDirEstudio = carpeta.Ruta();
    }
    void TearDown() override
    {
        // The logic object is released before the base fixture takes the study down.
        l.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // With fEnPagina false the field exists in the registry but on no page, which is what
    // separates the grids that walk the pages from those that walk the registry.
    int Campo(const char* s, TTipoVar t, bool fEnPagina = true)
    {
        const int n = NuevaVariable(U(s), t, true);
        if (fEnPagina) AnyadeVariablePreg(1, 1, n);
        return n;
    }
    TFlujoEstudio& L()
    {
        // Built on first use and without loading anything, so a test can fill the study first. It
        // receives pointers to the cells of c and keeps working on them.
        if (!l) l = std::make_unique<TFlujoEstudio>(
                    std::array<TCeldasGrid*, nGridsFlujo>{&c[0], &c[1], &c[2], &c[3], &c[4]}, U("es"));
        return *l;
    }
    TFlujoEstudio& Cargada()
    {
        // Fills the cells from the model again, which drops whatever the test had typed into them.
        // The tests rely on this to start each case from a fresh grid.
        L().Cargar();
        return *l;
    }
    // The visible data cells of a grid's rows 1 .. last (the trailing row included).
    QList<QStringList> Filas(int g, int nDesde = 1)
    {
        QList<QStringList> f;
        for (int r = 1; r < c[g].RowCount(); ++r) {
            QStringList fila;
            // The range ends at the last visible column, so hidden cells such as the incidence or
            // the language texts are checked one by one where they matter. Starting at 0 adds the
            // row label.
            for (int k = nDesde; k <= L().UltimaVisible(g); ++k) fila << c[g].Cell(k, r);
            f << fila;
        }
        return f;
    }
    // A row written into the trailing row, which becomes a numbered entry.
    void Fila(int g, const QStringList& celdas)
    {
        TCeldasGrid& cg = c[g];
        const int r = cg.RowCount() - 1;
        // Column 0 is the label, so celdas[0] goes into column 1.
        for (int k = 0; k < celdas.size(); ++k) cg.SetCell(k + 1, r, celdas[k]);
        // This step numbers the row and adds a new trailing one. Two calls on an empty grid thus
        // fill rows 1 and 2; cells set without it stay an unlabelled trailing row.
        ConvertirEnEntrada(cg, L().Param(g));
    }
    QByteArray Leer(const char* s)
    {
        QFile f(QDir(carpeta.Ruta()).filePath(U(s)));
        // The marker tells a file that does not exist from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    bool Existe(const char* s) { return QFile::exists(QDir(carpeta.Ruta()).filePath(U(s))); }

    int P1 = -1, P2 = -1, ALF = -1, ARI = -1;
    // Declared before l so that it is destroyed after it: members go in reverse order and l holds
    // pointers to these cells.
    std::array<TCeldasGrid, nGridsFlujo> c;
    std::unique_ptr<TFlujoEstudio> l;
};

const char* sCorreoOk() { return "#EMAIL#=a@b.es#ASUNTO#=x#CUERPO#=y"; }

QStringList Q(std::initializer_list<const char*> sl)
{
    QStringList r;
    for (const char* s : sl) r << QString::fromUtf8(s);
    return r;
}

}   // namespace

// Who is listed: item-table rows, widget fields and identification fields
// never; header components not; off-page and system fields only in the
// registry-walked grids.
TEST_F(FlujoEstudioTest, ReglaDeListadoYRecorridos)
{
    {
        TVariableQue v(U("X"), tvCatNom);
        EXPECT_FALSE(TFlujoEstudio::VariableExcluida(v));
        v.nCuadro = 0;
        EXPECT_TRUE(TFlujoEstudio::VariableExcluida(v));
    }
    // Each function sets one mark only, and the loop below applies it to a new variable, so no
    // mark can pass thanks to another.
    const std::function<void(TVariableQue&)> excl[] = {
        [](TVariableQue& v) { v.fVarID = true; },        [](TVariableQue& v) { v.nFotoPanel = 0; },
        [](TVariableQue& v) { v.nScroll = 2; },          [](TVariableQue& v) { v.nCarrusel = U("x"); },
        [](TVariableQue& v) { v.sSlider = U("x"); },     [](TVariableQue& v) { v.sRank = U("x"); },
        [](TVariableQue& v) { v.nFlash = std::make_unique<TPropsFlashCont>(); },
    };
    for (const auto& f : excl) {
        TVariableQue v(U("X"), tvCatNom);
        f(v);
        EXPECT_TRUE(TFlujoEstudio::VariableExcluida(v));
    }

    const int TAB = Campo("TAB", tvCatNom), IDV = Campo("IDV", tvCatNom), SUELTA = Campo("SUELTA", tvCatNom, false);
    DameVariable(TAB)->nCuadro = 3;
    DameVariable(IDV)->fVarID = true;
    NuevoEncabezadoPie(-1, U("ENC"), 40);
    // HDR belongs to the header numbered -1, not to a page, and SUELTA to neither. Both should
    // show only in the grids that walk the whole registry.
    const int HDR = NuevaVariable(U("HDR"), tvCatNom, true);
    AnyadeVariablePreg(-1, 1, HDR);
    // Every owner gets the same five kinds of entry, the system field 0 included. Which rows
    // appear then depends on the owner and the grid alone.
    for (int n : {P1, TAB, IDV, SUELTA, HDR, 0}) {
        NuevoSalto(n, U("P2"), U("P1=1"), U("d"), U("var"), -1, false);
        NuevoFiltro(n, U("?"), U("P1=1"), QString(), U("var"), -1);
        NuevoControl(n, U("P1=1"), nAccionAdvertir, U("m"), false);
        NuevoValDef(n, U("VAR(P2)"), QString(), U("var"));
        NuevaRefTab(n, U("id"), U("*"), U("provincias"), U("id"), QString(), QString());
    }
    NuevoSalto(0, U("@FINALIZAR@"), U("P1=2"), QString(), U("son"), 4, true);
    NuevoValDef(0, U("IMAGEN(a.png)"), QString(), U("img"));
    const QString sSis = DameVariable(0)->sNomVar;

    Cargada();
    // Jumps come from the page: P1 and the sound. TAB and IDV are excluded by their marks, SUELTA,
    // HDR and the system field by not being on the page. The last row is the empty trailing one.
    EXPECT_EQ(Filas(gfSaltos), (QList<QStringList>{Q({"P1", "P2", "P1=1", "d"}), Q({"SON", "@FINALIZAR@", "P1=2", ""}),
                                                   Q({"", "", "", ""})}));
    // Columns 5 and 6 are hidden and carry the system mark and the incidence, which have no
    // visible cell but must survive until the write-back.
    EXPECT_EQ(c[gfSaltos].Cell(5, 2), U("1"));
    EXPECT_EQ(c[gfSaltos].Cell(6, 2), U("4"));
    EXPECT_EQ(c[gfSaltos].Cell(0, 2), U("2"));
    EXPECT_EQ(c[gfSaltos].Cell(0, 3), QString());
    EXPECT_EQ(Filas(gfFiltros).size(), 2);
    // Registry order: the system field first, the off-page field listed.
    QStringList slCon, slRef, slVal;
    // The loop stops one row short to leave out the trailing row.
    for (int r = 1; r < c[gfControl].RowCount() - 1; ++r) slCon << c[gfControl].Cell(1, r);
    for (int r = 1; r < c[gfRef].RowCount() - 1; ++r) slRef << c[gfRef].Cell(1, r);
    for (int r = 1; r < c[gfValdef].RowCount() - 1; ++r) slVal << c[gfValdef].Cell(1, r);
    EXPECT_EQ(slCon, (QStringList{sSis, U("P1"), U("SUELTA"), U("HDR")}));
    EXPECT_EQ(slRef, slCon);
    // Default values are listed from the page like the jumps, so the entries of SUELTA, HDR and
    // the system field are missing, while the image is there.
    EXPECT_EQ(slVal, (QStringList{U("P1"), U("IMG")}));
    // The hidden language column of the controls grid, its header the language number.
    EXPECT_EQ(c[gfControl].Cell(5, 0), U("2"));
    // These are the first language columns of the controls and the default values: the tests below
    // write the text of language 2 into columns 5 and 4.
    EXPECT_EQ(L().nIdiomas, 5);
    EXPECT_EQ(L().nIdiomasV, 4);
    EXPECT_EQ(c[gfRef].Cell(2, 0), U("Tabla "));

    // OK rebuilds only the walked owners: the others keep their entries.
    ASSERT_TRUE(L().Comprobar().Correcta());
    // The write-back replaces the lists of the owners it walks. If it also cleared owners that are
    // not listed, their entries would be lost without the user ever having seen them.
    L().Escribir();
    EXPECT_EQ(DameVariable(TAB)->Saltos.Count(), 1);
    EXPECT_EQ(DameVariable(HDR)->Saltos.Count(), 1);
    EXPECT_EQ(DameVariable(SUELTA)->Saltos.Count(), 1);
    EXPECT_EQ(DameVariable(SUELTA)->Controles.Count(), 1);
    EXPECT_EQ(DameVariable(0)->ValDefs.Count(), 1);
    EXPECT_EQ(DameVariable(P1)->Saltos.Count(), 1);
    EXPECT_EQ(DameVariable(P1)->Controles.Count(), 1);
    // The hidden cells come back as the system mark and the incidence of the jump.
    EXPECT_TRUE(DameSonidoRegistro(0)->Saltos[0]->fSistema);
    EXPECT_EQ(DameSonidoRegistro(0)->Saltos[0]->nIncidencia, 4);
}

TEST_F(FlujoEstudioTest, EstudioSinEntradasMuestraSoloLaFilaFinal)
{
    Cargada();
    for (int g = 0; g < nGridsFlujo; ++g) {
        // The header and the trailing row, whose empty cells the check must not report.
        EXPECT_EQ(c[g].RowCount(), 2) << g;
        EXPECT_TRUE(L().Comprobar().Correcta());
    }
    QStringList slNo;
    EXPECT_TRUE(L().ValidarYGuardarLogica(carpeta.Ruta(), U("t"), slNo));
    EXPECT_FALSE(Existe("saltos.txt"));
}

// Search, copy, paste and delete on the grids' cells.
TEST_F(FlujoEstudioTest, BuscarCopiarPegarEliminar)
{
    // The three rows are an ordinary jump, a system one and one without a target. The incidences 3
    // and 8 sit in a hidden column, to show that the search does not look there.
    NuevoSalto(P1, U("P2"), U("P1=1"), U("Saltos largos"), U("var"), 3, false);
    NuevoSalto(P1, U("@FINALIZAR@"), U("P1=2"), U(" "), U("var"), -1, true);
    NuevoSalto(P2, QString(), U("P2=1"), QString(), U("var"), 8, false);
    Cargada();
    TCeldasGrid& s = c[gfSaltos];

    // Search: upper case, no hidden cells or labels, forwards and backwards without wrap.
    TCeldaGrid a{1, 1};
    // A position is column, then row. Direction 0 starts the search afresh, and the match ignores
    // case and may be part of the cell: "SALTO" is found in "Saltos largos".
    EXPECT_TRUE(L().Buscar(gfSaltos, U("SALTO"), 0, a));
    EXPECT_EQ(a, (TCeldaGrid{4, 1}));
    EXPECT_FALSE(L().Buscar(gfSaltos, U("8"), 0, a));   // the incidence is hidden
    a = {1, 1};
    EXPECT_TRUE(L().Buscar(gfSaltos, U("P2"), 1, a));
    EXPECT_EQ(a, (TCeldaGrid{2, 1}));
    // Direction 1 goes on after the current cell, along the row and then down: from column 2 of
    // row 1 to column 1 of row 3, and next to its column 3, where "P2=1" contains the text. A
    // failed search leaves the position where it was.
    EXPECT_TRUE(L().Buscar(gfSaltos, U("P2"), 1, a));
    EXPECT_EQ(a, (TCeldaGrid{1, 3}));
    EXPECT_TRUE(L().Buscar(gfSaltos, U("P2"), 1, a));
    EXPECT_EQ(a, (TCeldaGrid{3, 3}));
    EXPECT_FALSE(L().Buscar(gfSaltos, U("P2"), 1, a));
    EXPECT_EQ(a, (TCeldaGrid{3, 3}));
    EXPECT_TRUE(L().Buscar(gfSaltos, U("P2"), -1, a));
    EXPECT_EQ(a, (TCeldaGrid{1, 3}));
    EXPECT_TRUE(L().Buscar(gfSaltos, U("P2"), -1, a));
    EXPECT_EQ(a, (TCeldaGrid{2, 1}));
    EXPECT_FALSE(L().Buscar(gfSaltos, U("P2"), -1, a));
    EXPECT_FALSE(L().Buscar(gfSaltos, QString(), 0, a));

    // Copy: blanks for the empty target and description; the one-blank cell unchanged.
    const QString sCopia = L().Copiar(gfSaltos, {1, 1, 1, 3});
    // The selection covers column 1 only, yet whole visible rows are copied. The blank that
    // replaces an empty target or description keeps the columns in place, because a paste skips
    // empty pieces between tabs.
    EXPECT_EQ(sCopia, U("P1\tP2\tP1=1\tSaltos largos\r\nP1\t@FINALIZAR@\tP1=2\t \r\nP2\t \tP2=1\t \r\n"));
    EXPECT_EQ(s.Cell(4, 2), U(" "));
    // The blanks go into the copied text only; the cell itself stays empty.
    EXPECT_EQ(s.Cell(2, 3), QString());

    // A paste that reaches a system row is refused whole.
    TCeldaGrid nueva;
    int nSis = 0;
    // Three lines from row 1 would cover row 2, which is a system jump. The rows are checked
    // before any cell is written, so row 1 and row 3 keep their texts too.
    EXPECT_FALSE(L().Pegar(gfSaltos, sCopia, 1, nueva, nSis));
    EXPECT_EQ(nSis, 1);
    EXPECT_EQ(s.Cell(1, 3), U("P2"));
    EXPECT_EQ(s.RowCount(), 5);

    // Copy -> paste into the trailing row keeps every field in its column and adds rows.
    const QString sFila3 = L().Copiar(gfSaltos, {1, 3, 4, 3});
    EXPECT_TRUE(L().Pegar(gfSaltos, sFila3 + sFila3, 4, nueva, nSis));
    // Row 4 was the trailing one. Two lines ended by CR fill rows 4 and 5 and leave row 6 as the
    // new trailing row: 7 with the header.
    EXPECT_EQ(s.RowCount(), 7);
    EXPECT_EQ(Filas(gfSaltos, 0)[3], Q({"4", "P2", " ", "P2=1", " "}));
    EXPECT_EQ(Filas(gfSaltos, 0)[4], Q({"5", "P2", " ", "P2=1", " "}));
    EXPECT_EQ(s.Cell(6, 4), QString());   // rows made by paste have no hidden cells
    // The position returned is the first cell of the new trailing row, ready for the next entry.
    EXPECT_EQ(nueva, (TCeldaGrid{1, 6}));

    // A, TAB, TAB, B: two cells; five values wrap to the next row; overwriting keeps hidden cells.
    EXPECT_TRUE(L().Pegar(gfSaltos, U("A\t\tB\r\n"), 1, nueva, nSis));
    // The empty piece between the two tabs is skipped, so B lands in the second column and the
    // last two cells are not touched.
    EXPECT_EQ(Filas(gfSaltos)[0], Q({"A", "B", "P1=1", "Saltos largos"}));
    EXPECT_EQ(s.Cell(6, 1), U("3"));
    // This grid has four visible columns, so the fifth value goes on in column 1 of the next row.
    EXPECT_TRUE(L().Pegar(gfSaltos, U("a\tb\tc\td\te"), 4, nueva, nSis));
    EXPECT_EQ(Filas(gfSaltos)[3], Q({"a", "b", "c", "d"}));
    EXPECT_EQ(Filas(gfSaltos)[4][0], U("e"));
    // A last line without CR in the trailing row gets no label and no new row.
    EXPECT_TRUE(L().Pegar(gfSaltos, U("z\tP1"), 6, nueva, nSis));
    // It is the CR that turns a pasted trailing row into an entry. Without it the texts are
    // written but the row has no number and no other one is added.
    EXPECT_EQ(s.RowCount(), 7);
    EXPECT_EQ(s.Cell(0, 6), QString());
    EXPECT_EQ(s.Cell(1, 6), U("z"));

    // Limits: 40 in the name columns, 4096 for the condition; default values trimmed.
    const QString sLargo(5000, u'x');
    EXPECT_TRUE(L().Pegar(gfSaltos, sLargo + U("\t") + sLargo + U("\t") + sLargo + U("\t") + sLargo + U("\r"), 1, nueva, nSis));
    EXPECT_EQ(s.Cell(1, 1).size(), 40);
    EXPECT_EQ(s.Cell(2, 1).size(), 40);
    EXPECT_EQ(s.Cell(3, 1).size(), 4096);
    // The description is not cut when pasted, unlike the other three columns.
    EXPECT_EQ(s.Cell(4, 1).size(), 5000);
    // The grid was empty, so row 1 is its trailing row and the final CR makes it entry 1. Names
    // and values are trimmed, and the lone blank in the third cell becomes empty.
    EXPECT_TRUE(L().Pegar(gfValdef, U("  P1 \t  VAR(P2)  \t \r\n"), 1, nueva, nSis));
    EXPECT_EQ(Filas(gfValdef)[0], Q({"P1", "VAR(P2)", ""}));
    EXPECT_EQ(c[gfValdef].Cell(0, 1), U("1"));
}

TEST_F(FlujoEstudioTest, EliminarFilas)
{
    for (int i = 1; i <= 5; ++i)
        NuevoFiltro(P1, U("?"), U("P1=%1").arg(i), i == 5 ? U("Filtro por condiciones en códigos") : U("f%1").arg(i),
                    U("var"), 10 + i);
    // The first and the last filter become system filters. The last one has the description of the
    // filters made by code conditions, which is the only kind that may be deleted.
    PonSistemaFiltro(P1, 0, U("var"), true);
    PonSistemaFiltro(P1, 4, U("var"), true);
    Est().ListIdiomas.Clear();
    Cargada();
    TCeldasGrid& f = c[gfFiltros];

    // A system filter refuses the delete, with the count; nothing is asked.
    EXPECT_FALSE(L().Eliminar(gfFiltros, 1, 2, U("T")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Entre los filtros seleccionados hay 1 filtros de sistema. Proceso cancelado."));
    EXPECT_EQ(f.RowCount(), 7);

    // No keeps the rows; Yes deletes rows 2-3, each remaining row with its hidden cells.
    mensajes.mensajes.clear();
    mensajes.Responder(nResNo);
    EXPECT_FALSE(L().Eliminar(gfFiltros, 2, 3, U("T")));
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se van a eliminar los filtros\r\n¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("T"));
    mensajes.Responder(nResSi);
    bool fGuardado = false;
    // The callback at the end is run when the deletion goes ahead.
    EXPECT_TRUE(L().Eliminar(gfFiltros, 2, 3, U("T"), [&] { fGuardado = true; }));
    EXPECT_TRUE(fGuardado);
    ASSERT_EQ(f.RowCount(), 5);
    // The seven values are columns 0 to 6, hidden ones included. The labels are numbered again as
    // 1 to 3, while the incidences 11, 14 and 15 show that each row moved up with its own hidden
    // cells.
    const char* esperadas[][7] = {{"1", "P1", "?", "P1=1", "f1", "1", "11"},
                                  {"2", "P1", "?", "P1=4", "f4", "0", "14"},
                                  {"3", "P1", "?", "P1=5", "Filtro por condiciones en códigos", "1", "15"}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 7; ++k) EXPECT_EQ(f.Cell(k, r + 1), U(esperadas[r][k])) << r << "," << k;
    // The code-conditions system filter may go; a selection reaching the trailing row keeps it.
    mensajes.Responder(nResSi);
    EXPECT_TRUE(L().Eliminar(gfFiltros, 3, 4, U("T")));
    // Row 3 is deleted and row 4, the trailing one, stays: the header, two filters and the
    // trailing row make 4.
    EXPECT_EQ(f.RowCount(), 4);
    EXPECT_EQ(f.Cell(1, 3), QString());
    mensajes.Responder(nResSi);
    // With only the trailing row selected there is nothing to delete, so the result is false even
    // after a Yes.
    EXPECT_FALSE(L().Eliminar(gfFiltros, 3, 3, U("T")));
    EXPECT_EQ(f.RowCount(), 4);
    // The jumps' warning, and the other grids' questions.
    NuevoSalto(P1, U("P2"), U("P1=1"), QString(), U("var"), -1, true);
    Cargada();
    mensajes.mensajes.clear();
    EXPECT_FALSE(L().Eliminar(gfSaltos, 1, 2, U("T")));
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Entre los saltos seleccionados hay 1 saltos de sistema. Proceso cancelado."));
    const char* preguntas[] = {"Se van a eliminar los controles", "Se van a eliminar los valores por defecto",
                               "Se van a eliminar las referencias"};
    for (int g : {gfControl, gfValdef, gfRef}) {
        mensajes.mensajes.clear();
        // No answer is queued and the result is ignored: only the text of the question matters
        // here.
        L().Eliminar(g, 1, 1, U("T"));
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        // The index works because gfControl, gfValdef and gfRef follow one another in that order,
        // the same as the texts of the array.
        EXPECT_EQ(mensajes.mensajes[0].sTexto, U(preguntas[g - gfControl]) + U("\r\n¿Desea continuar?"));
    }
}

// Every test of every grid with its exact line; row labels replace %s.
TEST_F(FlujoEstudioTest, ComprobacionLineaALinea)
{
    DameVariable(P2)->nCuadro = 1;   // an item-table row typed by hand
    const char* const sCorreo = sCorreoOk();
    // One case is a grid, a row and the single line expected for it, where %s stands for the row
    // label. A null line means the row must pass, as rows with an empty first cell do whatever the
    // others hold.
    struct Caso {
        int g;
        QStringList fila;
        const char* sLinea;   // nullptr: passes
    } casos[] = {
        {gfSaltos, Q({"", "", "x=", "d"}), nullptr},
        {gfSaltos, Q({"NADA", "P1", "P1=1"}), "Variable erronea en línea %s"},
        {gfSaltos, Q({"__M__", "P1", "P1=1"}), "Variable erronea en línea %s"},
        {gfSaltos, Q({"P2", "P1", "P1=1"}), "Variable perteneciente a tabla de items en línea %s"},
        {gfSaltos, Q({"P1", "NADA", "P1=1"}), "Variable de salto erronea en línea %s"},
        {gfSaltos, Q({"P1", "@finalizar@", "P1=1"}), "Variable de salto erronea en línea %s"},
        {gfSaltos, Q({"P1", "?", "P1=1"}), "Variable de salto erronea en línea %s"},
        {gfSaltos, Q({"SON", "@CAMBIARIDIOMA@", "P1=1"}), nullptr},
        {gfSaltos, Q({"P1", "__DEST__", "__C__"}), nullptr},
        {gfSaltos, Q({"P1", "IMG", ""}), "La condición de salto no es correcta en la línea %s"},
        {gfSaltos, Q({"P1", "@EMAIL@", "P1=1", "#EMAIL#=a#ASUNTO#=b"}),
         "Número de parámetros incorrecto en descripcion: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la línea %s"},
        {gfSaltos, Q({"P1", "@EMAIL@", "P1=1", "#EMAIL#=a#ASUNTO#=b#CUERPO#=VAR(NADA)"}),
         "Hay errores en las referencias a variable usadas en el mensaje."},
        {gfSaltos, Q({"P1", "@EMAIL@", "P1=1", sCorreo}), nullptr},
        {gfFiltros, Q({"P1", "@CAMBIARIDIOMA@", "P1=1"}), "Variable de filtro erronea en línea %s"},
        {gfFiltros, Q({"P1", "$", "P1=1"}), nullptr},
        {gfFiltros, Q({"P1", "?", "P1 Y"}), "La condición de salto no es correcta en la línea %s"},
        {gfControl, Q({"", "x", "y"}), nullptr},
        {gfControl, Q({"NADA", "P1=1", "Advertir"}), "Variable de control erronea en línea %s"},
        {gfControl, Q({"__M__", "P1=1", "Advertir"}), "Variable de control erronea en línea %s"},
        {gfControl, Q({"P2", "P1=1", "Advertir"}), "Variable perteneciente a tabla de items en línea %s"},
        {gfControl, Q({"P1", "", "Advertir"}), "Condición del control errónea en la línea %s"},
        {gfControl, Q({"P1", "__C__", "Avisar"}), "Error en la acción del control en la línea %s"},
        {gfControl, Q({"P1", "P1=1", ""}), "Error en la acción del control en la línea %s"},
        {gfControl, Q({"P1", "P1=1", "Envío de e-mail", "#EMAIL#=a"}),
         "Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la línea %s"},
        {gfControl, Q({"P1", "P1=1", "No admitir", "VAR(NADA)"}), nullptr},
        {gfValdef, Q({"", "x"}), nullptr},
        {gfValdef, Q({"NADA", "VAR(P2)"}), "Variable de Valor por defecto erronea en línea %s"},
        {gfValdef, Q({"__M__", "VAR(P2)"}), "Variable de Valor por defecto erronea en línea %s"},
        {gfValdef, Q({"P1", "VAR(P2)", "P1="}), "La condición no es correcta en la línea %s"},
        {gfValdef, Q({"P1", "VAR(P2)", ""}), nullptr},
        {gfValdef, Q({"P1", "1"}), "Línea %s :La expresión no es correcta"},
        {gfValdef, Q({"ARI", "P1+"}), "La expresión aritmética no es correcta en la línea %s"},
        {gfValdef, Q({"ARI", "2+3"}), nullptr},
        {gfValdef, Q({"IMG", "IMAGEN(c.jpg)"}), "Línea %s : Formato de imagen incorrecto."},
        {gfValdef, Q({"P1", "__V__"}), nullptr},
        {gfRef, Q({"", "x"}), nullptr},
        {gfRef, Q({"NADA", "provincias", "*", "id", "id"}), "Variable de Referencia erronea en línea %s"},
        {gfRef, Q({"P1", "provincias", "*", "id", "id", "P1=", ""}), "La condición no es correcta en la línea %s"},
        {gfRef, Q({"P1", "otra", "*", "id", "id"}), "Etiqueta de referencia a tabla incorrecto en la línea %s"},
        {gfRef, Q({"P1", "provincias", "*", "", "id"}), "Etiqueta de referencia a tabla incorrecto en la línea %s"},
        {gfRef, Q({"P1", "provincias", "*", "id", ""}), "Etiqueta de referencia a tabla incorrecto en la línea %s"},
        {gfRef, Q({"P1", "provincias", "*", "*", "*", "", "zona = 'x"}), nullptr},
        {gfRef, Q({"P1", "provincias", "id;nombre;zz", "id", "id"}),
         "Etiqueta de referencia a tabla incorrecto en la línea %s"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fila.join(U("|")).toStdString());
        // The study has no entries, so loading again empties the grids and no row of the previous
        // case remains.
        Cargada();
        const QStringList buenas[nGridsFlujo] = {Q({"P1", "P1", "P1=1"}), Q({"P1", "P1", "P1=1"}),
                                                 Q({"P1", "P1=1", "Advertir"}), Q({"P1", "VAR(P2)"}),
                                                 Q({"P1", "provincias", "*", "id", "id"})};
        // A correct row goes first so that the case is always row 2. A check that reported a
        // position or a fixed number instead of the right label would then fail.
        Fila(k.g, buenas[k.g]);
        Fila(k.g, k.fila);
        const TComprobacionFlujo res = L().Comprobar();
        for (int g = 0; g < nGridsFlujo; ++g)
            if (g != k.g) {
                // A wrong row in one grid must not put lines in the report of another.
                EXPECT_TRUE(res.lineas[g].isEmpty()) << g << res.lineas[g].join(U("/")).toStdString();
            }
        if (k.sLinea)
            EXPECT_EQ(res.lineas[k.g], QStringList{U(k.sLinea).replace(U("%s"), U("2"))});
        else
            EXPECT_TRUE(res.lineas[k.g].isEmpty()) << res.lineas[k.g].join(U("/")).toStdString();
    }
    // A row without label (typed into the trailing row) is reported with nothing in its place.
    Cargada();
    // Written straight into the trailing row, without the step that numbers it. The check still
    // visits that row when it has a first cell.
    c[gfFiltros].SetCell(1, 1, U("NADA"));
    EXPECT_EQ(L().Comprobar().lineas[gfFiltros], QStringList{U("Variable erronea en línea ")});
    // The value of a default value is trimmed and normalised in the grid.
    Cargada();
    Fila(gfValdef, Q({"P1", "  var(p2) "}));
    EXPECT_TRUE(L().Comprobar().Correcta());
    // The check is not read-only: it writes the cleaned value back into the cell, so later steps
    // work on this text and not on the one typed.
    EXPECT_EQ(c[gfValdef].Cell(2, 1), U("VAR(P2)"));
}

// The report files are byte for byte what the check found; passing grids leave none.
TEST_F(FlujoEstudioTest, FicherosDeInforme)
{
    // These two are reports from an earlier run. The filters now pass, so their file must
    // disappear; the controls fail, so theirs must be replaced and not extended.
    carpeta.Escribir(U("filtros.txt"), "viejo");
    carpeta.Escribir(U("control.txt"), "viejo");
    Cargada();
    Fila(gfSaltos, Q({"P1", "P1", "P1=1"}));
    Fila(gfSaltos, Q({"NADA", "P1", "P1=1"}));
    Fila(gfSaltos, Q({"P1", "NADA", "P1=1"}));
    Fila(gfControl, Q({"P1", "P1=1", "Avisar"}));
    QStringList slNo;
    EXPECT_FALSE(L().ValidarYGuardarLogica(carpeta.Ruta(), U("Herramientas sobre flujo"), slNo));
    EXPECT_TRUE(slNo.isEmpty());
    // The reports use one byte per character, so the accented i is the single byte ED, and each
    // line ends in CR LF. The correct first row gives no line but still counts in the numbering.
    EXPECT_EQ(Leer("saltos.txt"), QByteArray("Variable erronea en l\xEDnea 2\r\nVariable de salto erronea en l\xEDnea 3\r\n"));
    EXPECT_EQ(Leer("control.txt"), QByteArray("Error en la acci\xF3n del control en la l\xEDnea 1\r\n"));
    EXPECT_FALSE(Existe("filtros.txt"));
    EXPECT_FALSE(Existe("valdef.txt"));
    // One message for each grid with errors, in grid order, however many lines its report has.
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, TFlujoEstudio::MensajeInforme(gfSaltos));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Herramientas sobre flujo"));
    EXPECT_EQ(mensajes.mensajes[1].sTexto,
              U("Existen errores en controles,  por lo que no se han asociado los mismos. Generado fichero "
                "\"control.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."));
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
    // Nothing of the model changed.
    EXPECT_EQ(DameVariable(P1)->Saltos.Count(), 0);

    // All correct: no message, no file left.
    mensajes.mensajes.clear();
    // Reloading removes the wrong rows. The same call with correct ones then deletes the reports
    // written above.
    Cargada();
    Fila(gfSaltos, Q({"P1", "P1", "P1=1"}));
    EXPECT_TRUE(L().ValidarYGuardarLogica(carpeta.Ruta(), U("t"), slNo));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(QDir(carpeta.Ruta()).entryList({U("*.txt")}, QDir::Files).isEmpty());
}

// A report that cannot be written: its lines and the reason go to the
// errors window, every grid is still checked, and nothing is written back.
TEST_F(FlujoEstudioTest, InformeNoEscribible)
{
    const QString sNoHay = carpeta.Ruta() + U("no/existe/");
    for (const QString& sCarpeta : {sNoHay, QString()}) {
        mensajes.mensajes.clear();
        Cargada();
        Fila(gfSaltos, Q({"NADA", "P1", "P1=1"}));
        Fila(gfRef, Q({"NADA", "provincias", "*", "id", "id"}));
        QStringList slNo;
        EXPECT_FALSE(L().ValidarYGuardarLogica(sCarpeta, U("t"), slNo));
        // Two grids fail and each gives two entries: the line found by the check and the reason
        // why its file could not be written. That the references are there shows that the failure
        // on the jumps did not stop the rest.
        ASSERT_EQ(slNo.size(), 4);
        EXPECT_EQ(slNo[0], U("Variable erronea en línea 1"));
        EXPECT_TRUE(slNo[1].startsWith(U("No se ha podido escribir el fichero \"saltos.txt\": "))) << slNo[1].toStdString();
        // The fixed text takes 50 characters, so a longer string shows that the actual reason
        // follows it.
        EXPECT_GT(slNo[1].size(), 52);
        EXPECT_EQ(slNo[2], U("Variable de Referencia erronea en línea 1"));
        EXPECT_TRUE(mensajes.mensajes.isEmpty());
    }

    // The dialog shows them in the errors window and stays open, the model untouched.
    gEdicion.sDirEstudio = sNoHay;
    NuevoSalto(P1, U("P2"), U("P1=1"), QString(), U("var"), -1, false);
    QStringList slVentana;
    // In place of the modal loop, this collects the text of the errors window. The Accepted it
    // returns belongs to that window and must not close the flow dialog, as checked below.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* e = qobject_cast<TFormErrores*>(&d)) slVentana << e->Memo->toPlainText();
        return int(QDialog::Accepted);
    });
    TFormSalFilCon f;
    // The dialog is never shown here, so the loading of its grids is called by hand.
    f.FormShow();
    f.GridSaltos->SetCells(1, 1, U("NADA"));
    f.btnAceptarClick();
    EstablecerEjecutorModal({});
    ASSERT_EQ(slVentana.size(), 1);
    EXPECT_TRUE(slVentana[0].contains(U("Variable erronea en línea 1")));
    EXPECT_TRUE(slVentana[0].contains(U("saltos.txt")));
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    ASSERT_EQ(DameVariable(P1)->Saltos.Count(), 1);
    // The row on screen says NADA, but the model keeps its target: nothing is written back after a
    // failed check.
    EXPECT_EQ(DameVariable(P1)->Saltos[0]->sNomVar, U("P2"));
}

// Open -> OK gives back every list entry by entry.
TEST_F(FlujoEstudioTest, IdaYVueltaSinCambios)
{
    NuevoSalto(P1, U("P2"), U("P1=1 Y P2=2"), U("uno"), U("var"), 5, false);
    NuevoSalto(P1, U("@FINALIZAR@"), U("P1=3"), QString(), U("var"), -1, true);
    // Index 0 with the owner "son" is the first sound, not the system field; the last argument of
    // each of these calls chooses the list that the index belongs to, as "img" does for the image
    // below.
    NuevoSalto(0, U("P1"), U("P1=4"), U("son"), U("son"), 2, true);
    NuevoFiltro(P2, U("?"), U("NO (P1=1)"), U("Filtro por condiciones en códigos"), U("var"), -1);
    PonSistemaFiltro(P2, 0, U("var"), true);
    NuevoFiltro(0, U("$"), U("P1=2"), U("f"), U("son"), 3);
    // The controls are created in the order the write-back groups them: no admission, warning,
    // e-mail. In any other order they would come back regrouped and the comparison would fail
    // without a real loss.
    NuevoControl(P1, U("P1=1"), nAccionNoAdmitir, U("no"), false);
    NuevoControl(P1, U("P1=2"), nAccionAdvertir, U("adv"), false);
    // Texts of the second language are added because they pass through hidden columns, where a
    // loss would not be seen on screen.
    DameVariable(P1)->Controles.Last()->GuardaControl(2, U("warn"));
    NuevoControl(P1, U("P1=3"), nAccionEmail, U(sCorreoOk()), false);
    NuevoValDef(ALF, U("TEXTO(hola)"), U("P1=1"), U("var"));
    DameVariable(ALF)->ValDefs.Last()->GuardaValdef(2, U("TEXTO(hello)"));
    NuevoValDef(P1, U("VAR(P2)"), QString(), U("var"));
    NuevoValDef(0, U("IMAGEN(a.png)"), QString(), U("img"));
    NuevaRefTab(P1, U("Nombre"), U("id;zona"), U("provincias"), U("id"), U("P1=1"), U("zona = 'N'"));

    struct Foto {
        QStringList sl;
        bool operator==(const Foto&) const = default;
    };
    const auto foto = [&] {
        QStringList sl;
        // The three fields shared by all entry types. sCodComp is included so that a condition
        // with the same text but a different sCodComp is noticed.
        const auto exp = [&](const TExpComp& e) { sl << e.sCondicion << e.sCodComp << e.sDescrip; };
        for (TVariableQue* v : {DameVariable(P1), DameVariable(P2), DameVariable(ALF)}) {
            for (const auto& h : v->Saltos) exp(*h), sl << h->sNomVar << QString::number(h->fSistema) << QString::number(h->nIncidencia);
            for (const auto& h : v->Filtros) exp(*h), sl << h->sNomVar << QString::number(h->fSistema) << QString::number(h->nIncidencia);
            for (const auto& h : v->Controles) exp(*h), sl << QString::number(h->Accion) << h->RetornaControl(1) << h->RetornaControl(2);
            // The count of stored texts is kept next to the texts, so an entry that gained or lost
            // a language shows even when both lookups return the same value.
            for (const auto& h : v->ValDefs) exp(*h), sl << h->RetornaValdef(1) << h->RetornaValdef(2) << QString::number(h->ilValDef.Count());
            for (const auto& h : v->RefTabs) exp(*h), sl << h->sTabla << h->sCampoMostrar << h->sCamposAVisualizar << h->sOrden << h->sCondicionSQL;
        }
        const TSonido* s = DameSonidoRegistro(0);
        for (const auto& h : s->Saltos) exp(*h), sl << h->sNomVar << QString::number(h->fSistema) << QString::number(h->nIncidencia);
        for (const auto& h : s->Filtros) exp(*h), sl << h->sNomVar << QString::number(h->nIncidencia);
        for (const auto& h : DameImagenRegistro(0)->ValDefs) exp(*h), sl << h->RetornaValdef(1);
        return Foto{sl};
    };
    const Foto antes = foto();
    Cargada();
    QStringList slNo;
    // The result is kept instead of asserted at once. The loop below can then print the content of
    // a report before ASSERT_TRUE ends the test.
    const bool fOk = L().ValidarYGuardarLogica(carpeta.Ruta(), U("t"), slNo);
    for (const char* sF : {"saltos.txt", "filtros.txt", "control.txt", "valdef.txt", "referencias.txt"})
        EXPECT_FALSE(Existe(sF)) << sF << " " << QString::fromLatin1(Leer(sF)).toStdString();
    ASSERT_TRUE(fOk);
    L().Escribir();
    // The string lists are compared and not the two Foto objects, so that a failure prints the
    // entries that differ.
    EXPECT_EQ(foto().sl, antes.sl);
    EXPECT_TRUE(DameVariable(P2)->Filtros[0]->fSistema);
}

// The write-back's rewrites: controls grouped by action, media keywords, languages.
TEST_F(FlujoEstudioTest, EscrituraReagrupaYNormaliza)
{
    Cargada();
    Fila(gfControl, Q({"P1", "p1=1", "Advertir", "a"}));
    Fila(gfControl, Q({"P1", "P1=2", "No admitir", "b"}));
    Fila(gfControl, Q({"P1", "P1=3", "Envío de e-mail", sCorreoOk()}));
    Fila(gfControl, Q({"P1", "P1=4", "No admitir", "d"}));
    // Column 5 is the hidden text in language 2. It is set after the row was written because Fila
    // fills only the cells it is given.
    c[gfControl].SetCell(5, 1, U("a2"));
    Fila(gfValdef, Q({"SON", "sonido(x.mp3)"}));
    Fila(gfValdef, Q({"ALF", "texto(uno)", "p1=1"}));
    c[gfValdef].SetCell(4, 2, U("TEXTO(one)"));
    Fila(gfValdef, Q({"P2", "VAR(P1)"}));
    // A VAR( value has no translation: this cell must not reach the model, and language 2 gives
    // back the same VAR(P1).
    c[gfValdef].SetCell(4, 3, U("ignorado"));
    // Names and operators are put in upper case, but the quoted "a" must keep its own, since it is
    // data. The SQL condition of the reference below is kept as typed for the same reason.
    Fila(gfFiltros, Q({"SON", "p1", "p1=1 y alf=\"a\"", "x"}));
    Fila(gfRef, Q({"P1", "provincias", "*", "id", "id", "p1=1", "zona = 'a'"}));
    const TComprobacionFlujo res = L().Comprobar();
    for (const QStringList& sl : res.lineas) EXPECT_TRUE(sl.isEmpty()) << sl.join(U("/")).toStdString();
    L().Escribir();
    const auto& ctl = DameVariable(P1)->Controles;
    ASSERT_EQ(ctl.Count(), 4);
    // The rows were typed as warning, no admission, e-mail, no admission. The write-back puts the
    // no-admission ones first, P1=2 and P1=4, then the warning and the e-mail; within an action
    // the typed order stays.
    EXPECT_EQ(ctl[0]->sCondicion, U("P1=2"));
    EXPECT_EQ(ctl[1]->sCondicion, U("P1=4"));
    EXPECT_EQ(ctl[2]->sCondicion, U("P1=1"));
    EXPECT_EQ(ctl[2]->RetornaControl(2), U("a2"));
    EXPECT_EQ(ctl[3]->Accion, nAccionEmail);
    EXPECT_FALSE(ctl[0]->fSistema);
    ASSERT_EQ(DameSonidoRegistro(0)->ValDefs.Count(), 1);
    // Only the keyword is put in upper case. The file name keeps its case, which matters on file
    // systems that tell the two apart.
    EXPECT_EQ(DameSonidoRegistro(0)->ValDefs[0]->RetornaValdef(1), U("SONIDO(x.mp3)"));
    EXPECT_EQ(c[gfValdef].Cell(2, 1), U("SONIDO(x.mp3)"));
    const TValDefQue* d = DameVariable(ALF)->ValDefs[0];
    EXPECT_EQ(d->RetornaValdef(1), U("TEXTO(uno)"));
    EXPECT_EQ(d->RetornaValdef(2), U("TEXTO(one)"));
    EXPECT_EQ(d->sCondicion, U("P1=1"));
    EXPECT_EQ(c[gfValdef].Cell(3, 2), U("P1=1"));
    EXPECT_EQ(DameVariable(P2)->ValDefs[0]->RetornaValdef(2), U("VAR(P1)"));
    const TFiltroQue* fi = DameSonidoRegistro(0)->Filtros[0];
    EXPECT_EQ(fi->sNomVar, U("P1"));
    EXPECT_EQ(fi->sCondicion, U("P1=1 Y ALF=\"a\""));
    // The row was typed, so its hidden incidence cell is empty, and that becomes -1 and not 0.
    EXPECT_EQ(fi->nIncidencia, -1);
    const TRefTabQue* rt = DameVariable(P1)->RefTabs[0];
    EXPECT_EQ(rt->sCondicion, U("P1=1"));
    EXPECT_EQ(rt->sCondicionSQL, U("zona = 'a'"));
}

TEST_F(FlujoEstudioTest, VideoEnMayusculas)
{
    NuevoVideo(1, 1, U("v.mp4"));
    DameVideoRegistro(0)->sNombre = U("VID");
    Cargada();
    Fila(gfValdef, Q({"VID", "video(clip.mp4)"}));
    // The streamed text, with its second call to Comprobar, is evaluated only when the assertion
    // fails.
    ASSERT_TRUE(L().Comprobar().Correcta()) << L().Comprobar().lineas[gfValdef].join(U("/")).toStdString();
    L().Escribir();
    EXPECT_EQ(DameVideoRegistro(0)->ValDefs[0]->RetornaValdef(1), U("VIDEO(clip.mp4)"));
}

// The dialog: editing through the grid engine, the layout and its ways out.
TEST_F(FlujoEstudioTest, Dialogo)
{
    NuevoSalto(P1, U("P2"), U("P1=1"), QString(), U("var"), -1, true);
    NuevoControl(P1, U("P1=1"), nAccionAdvertir, U("m"), false);
    TFormSalFilCon f;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), U("Herramientas sobre flujo"));
    EXPECT_EQ(f.PageControl1->count(), 5);
    EXPECT_EQ(f.PageControl1->tabText(3), U("Valores por defecto"));
    EXPECT_EQ(f.btnBorrar->toolTip(), U("Eliminar"));
    EXPECT_EQ(f.GridSaltos->RowCount(), 3);
    EXPECT_EQ(f.GridSaltos->ColWidths(3), 293);
    EXPECT_EQ(f.GridRef->ColWidths(7), 137);
    EXPECT_EQ(f.editSaltos->objectName(), U("editSaltos"));
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // A picture of the dialog as a user sees it, when asked for.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/salfilcon.png"));

    // A system row opens no editor; the trailing row's target makes it an entry.
    f.GridSaltos->setFocus();
    // SetCelda takes the column and then the row, so this is the condition of the system jump in
    // row 1.
    f.GridSaltos->SetCelda(3, 1);
    f.edicion->AbrirEditor(f.GridSaltos);
    EXPECT_EQ(f.edicion->EditorAbierto(), nullptr);
    f.GridSaltos->SetCelda(4, 2);
    f.edicion->AbrirEditor(f.GridSaltos);
    ASSERT_EQ(f.edicion->EditorAbierto(), f.editSaltos);
    EXPECT_EQ(f.editSaltos->maxLength(), 255);
    f.editSaltos->setText(U("solo descripción"));
    QTest::keyClick(f.editSaltos, Qt::Key_Escape);   // Esc keeps the text
    EXPECT_EQ(f.GridSaltos->Cells(4, 2), U("solo descripción"));
    // A description alone does not make an entry: the row stays the trailing one, without number,
    // until a target or a field name is given.
    EXPECT_EQ(f.GridSaltos->RowCount(), 3);
    f.GridSaltos->SetCelda(2, 2);
    f.edicion->AbrirEditor(f.GridSaltos);
    f.editSaltos->setText(U("@FINALIZAR@"));
    QTest::keyClick(f.editSaltos, Qt::Key_Return);
    // Leaving the target with Return turns the row into entry 2, adds a new trailing row and moves
    // on to the condition, column 3.
    EXPECT_EQ(f.GridSaltos->Cells(0, 2), U("2"));
    EXPECT_EQ(f.GridSaltos->RowCount(), 4);
    EXPECT_EQ(f.GridSaltos->Col(), 3);
    // The editor is closed before changing page, so that it does not stay open on a grid that is
    // no longer shown.
    f.edicion->SalirEditor();

    // The action drop-down offers "Advertir" first on an empty cell and leaves the trailing row alone.
    f.PageControl1->setCurrentIndex(gfControl);
    EXPECT_EQ(f.GridActivo(), int(gfControl));
    f.GridControl->SetCelda(3, 2);
    f.edicion->AbrirEditor(f.GridControl);
    ASSERT_EQ(f.edicion->EditorAbierto(), f.ComboAcc);
    EXPECT_EQ(f.ComboAcc->currentText(), U("Advertir"));
    EXPECT_EQ(f.ComboAcc->count(), 3);
    f.edicion->SalirEditor();
    // Opening the drop-down and leaving it is enough to write the first action, but the row does
    // not become an entry until a field name is typed in column 1, as done next.
    EXPECT_EQ(f.GridControl->Cells(3, 2), U("Advertir"));
    EXPECT_EQ(f.GridControl->RowCount(), 3);
    f.GridControl->SetCelda(1, 2);
    f.edicion->AbrirEditor(f.GridControl);
    f.editControl->setText(U("P2"));
    f.edicion->SalirEditor();
    EXPECT_EQ(f.GridControl->RowCount(), 4);

    // Search box: upper case, from the top of the active grid.
    f.eiravariable->setText(U("advert"));
    EXPECT_EQ(f.eiravariable->text(), U("ADVERT"));
    EXPECT_EQ(f.GridControl->Row(), 1);
    EXPECT_EQ(f.GridControl->Col(), 3);

    // A pasted copy onto the system row is refused with the jumps' warning.
    f.PageControl1->setCurrentIndex(gfSaltos);
    TMisc::EscribirTextoPort(U("P1\tP2\tP1=2\tx\r\n"));
    // Row 1 is the system jump, so the paste must be refused even though the clipboard holds a
    // single well-formed row.
    f.GridSaltos->SetCelda(2, 1);
    f.btnPegarClick();
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.back().sTexto, U("Entre los saltos seleccionados hay 1 saltos de sistema. Proceso cancelado."));
    EXPECT_EQ(f.GridSaltos->Cells(3, 1), U("P1=1"));
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
}

// The dialog's copy: blanks for the empty cells in the clipboard; a copied
// cell of one blank is left empty, in the columns that get blanks only.
TEST_F(FlujoEstudioTest, CopiarDejaVaciasLasCeldasDeUnBlanco)
{
    // The first row has blanks in the condition and the description, the second in the target.
    // That way the columns which get a blank on copying can be told from the condition, which does
    // not.
    NuevoSalto(P1, U("P2"), U(" "), U(" "), U("var"), -1, false);
    NuevoSalto(P2, U(" "), U("P2=1"), QString(), U("var"), -1, false);
    TFormSalFilCon f;
    f.show();
    QApplication::processEvents();
    // Left, top, right, bottom: only columns 1 and 2 are selected, but the clipboard receives the
    // four visible ones.
    f.GridSaltos->SetSelection({1, 1, 2, 2});
    f.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("P1\tP2\t \t \r\nP2\t \tP2=1\t \r\n"));
    // Unlike TFlujoEstudio::Copiar, which leaves a cell of one blank as it was, the button of the
    // dialog empties it in the target and description columns.
    EXPECT_EQ(f.GridSaltos->Cells(4, 1), QString());
    EXPECT_EQ(f.GridSaltos->Cells(2, 2), QString());
    EXPECT_EQ(f.GridSaltos->Cells(3, 1), U(" "));   // the condition gets no blank
}

TEST_F(FlujoEstudioTest, RegistradoPorNombreDeClase)
{
    RegistrarDialogosLogica();
    EXPECT_TRUE(DialogoRegistrado(U("TFormSalFilCon")));
    int nVistos = 0;
    EstablecerEjecutorModal([&](QDialog& d) {
        // The title shows that the class name led to the right dialog. The executor returns at
        // once, so nothing waits for a user.
        nVistos += d.windowTitle() == U("Herramientas sobre flujo");
        return int(QDialog::Rejected);
    });
    QVariantMap p;
    // The Rejected given by the executor has to come back unchanged as the result of AbrirDialogo.
    EXPECT_EQ(AbrirDialogo(U("TFormSalFilCon"), nullptr, p), int(QDialog::Rejected));
    EstablecerEjecutorModal({});
    EXPECT_EQ(nVistos, 1);
}
