/*
 * Drives the field tools dialog, its grids, two-list tabs and buttons, against a small study built
 * in memory. Fields must be set up before Abrir, because the dialog takes its contents from the
 * model when it opens. Most edits take one path: open the editor on a cell, set a text or a list
 * entry, commit it to the grid. Edits wait in the grids and lists until Accept has checked them
 * and writes them to the model, while Cancel drops them. Message answers, the HTML editor, the
 * style picker and the modal loop are supplied by hooks, so that no test waits for a user.
 */
#include "dialogs/bulk/FRInsCod.h"

#include "AjusteTextos.h"
#include "EntornoHerramientas.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/TamCampo.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "dialogs/bulk/RejillasInsCod.h"
#include "model/TEstudioQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

class InsCod : public EntornoHerramientas {
protected:
    // The base comes first, since the fields are added to the study it prepares. P1 is a single
    // choice and P2 a multiple one, with two codes each; P3 is alphanumeric and FECHA a date.
    // Building them may mark the study as changed, so the flag is cleared last and a test can then
    // tell what the dialog itself marks.
    void SetUp() override
    {
        EntornoHerramientas::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        Campo("P1")->sClase = U("clasep1");
        Codigos("P1", 2);
        Campo("P2", tvMul);
        Codigos("P2", 2);
        Campo("P3", tvAlf);
        Campo("FECHA", tvFec);
        Est().fModificado = false;
    }
    void TearDown() override
    {
        // The dialog goes first, while the study it shows still exists. The hooks are reset after
        // it because they are global and hold references to local variables of the test that has
        // just ended.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoHerramientas::TearDown();
    }
    // FormShow is called directly, ahead of show(). The events are processed so that the window is
    // up before keys are sent or visibility is asked. A second call in the same test builds the
    // new dialog before the assignment destroys the former one, so references from an earlier call
    // must not be used afterwards.
    TFormInsCod& Abrir()
    {
        dlg = std::make_unique<TFormInsCod>();
        dlg->FormShow();
        dlg->show();
        dlg->activateWindow();
        QApplication::processEvents();
        return *dlg;
    }
    // Opens the editor on (c, r), as a double-click does.
    QWidget* Editar(TAdvStringGrid* g, int c, int r)
    {
        // The grid must sit directly on its tab page, as its parent is what gets selected. The
        // result is null when the cell opens no editor, and the editor may stand on another cell
        // than (c, r), because opening can move on; TiposYMetodos covers both cases.
        dlg->PageControl1->setCurrentWidget(g->parentWidget());
        g->SetCelda(c, r);
        dlg->Edicion->AbrirEditor(g);
        return dlg->Edicion->EditorAbierto();
    }
    // Writes with setText and commits, without key events. The study's modified flag therefore
    // stays as it was; a test of that flag has to type with QTest instead.
    void Escribir(TAdvStringGrid* g, int c, int r, const QString& s)
    {
        Editar(g, c, r);
        dlg->EditDe(g)->setText(s);
        dlg->Edicion->Guardar(g);
    }
    // The ASSERT macros return from the function they stand in, so it must be void, and a failure
    // ends this helper but not the calling test. A text missing from the list fails here, before
    // index -1 could empty the drop-down.
    void Elegir(TAdvStringGrid* g, int c, int r, const QString& s)
    {
        auto* combo = qobject_cast<QComboBox*>(Editar(g, c, r));
        ASSERT_TRUE(combo) << c << " " << r;
        const int i = combo->findText(s);
        ASSERT_GE(i, 0) << qPrintable(s);
        combo->setCurrentIndex(i);
        dlg->Edicion->Guardar(g);
    }
    // Row 0 holds the headings, so the search starts at 1. The first match counts: in the codes
    // grid, where a field has a row for each code, that is its first code. Without a match the
    // result is -1, which is no row to edit.
    int FilaDe(TAdvStringGrid* g, const char* s)
    {
        for (int r = 1; r < g->RowCount(); ++r)
            if (g->Cells(1, r) == U(s)) return r;
        return -1;
    }
    static QStringList Items(TImageListBox* l)
    {
        QStringList sl;
        for (int i = 0; i < l->count(); ++i) sl << l->item(i)->text();
        return sl;
    }
    // Replaces the earlier selection instead of adding to it. Each name must be in the list, since
    // value(0) gives a null pointer when nothing is found.
    static void Seleccionar(TImageListBox* l, std::initializer_list<const char*> nombres)
    {
        l->clearSelection();
        for (const char* s : nombres) l->findItems(U(s), Qt::MatchExactly).value(0)->setSelected(true);
    }
    // Every field takes a style, as the fields of a study with styles do.
    void ConEstilos()
    {
        // Styles already set are kept, so P1 stays with clasep1. The tests in which Accept has to
        // succeed call this before Abrir.
        for (int n = 13; n < NumVariables(); ++n)
            if (DameVariable(n)->sClase.isEmpty()) DameVariable(n)->sClase = U("estilo");
    }
    // Saves the study and returns the file's text without its guid values, so that two saves can
    // be compared even if those differ. Latin-1 turns every byte into one character, so no
    // difference between files is lost in decoding. It also creates the PRU folder, which tests
    // that point sDirEstudio there rely on for the reports.
    QString Guardado(const char* sNombre)
    {
        QDir().mkpath(carpeta.Ruta() + U("estudios/PRU"));
        const QString a = carpeta.Ruta() + U("estudios/PRU/") + U(sNombre);
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString());
    }
    std::unique_ptr<TFormInsCod> dlg;
};

TEST_F(InsCod, ControlesYSalidas)
{
    TFormInsCod& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas sobre variables"));
    ASSERT_EQ(f.PageControl1->count(), nPestanasInsCod);
    const char* aTabs[] = {"Inserción de códigos", "Grupos de códigos", "Imágenes", "Nombres variables", "Textos extra",
                           "Valores permitidos / Intro", "Posición de las variables", "Imprescindibles",
                           "Tipos y métodos", "Estilos", "Mostrar numeración", "Enlaces a códigos", "Desagrupar",
                           "Ocultas", "Hábiles", "Tarjetas", "Recalcular valores", "Desactivar foco", "Datos sensibles",
                           "Tamaño alfanuméricas"};
    // The pc constants are used as tab indexes throughout, so the order of the tabs is part of
    // what is checked, not just their titles.
    for (int i = 0; i < nPestanasInsCod; ++i) EXPECT_EQ(f.PageControl1->tabText(i), U(aTabs[i]));
    EXPECT_EQ(f.PageControl1->currentIndex(), pcCodigos);
    // The controls are looked up by object name, which has to match exactly: CancelarNoCambiaNada
    // finds its buttons this way.
    for (const char* s : {"gridCod", "GridGrupCod", "GridImg", "GridNombres", "GridExtra", "GridPerm", "GridPos",
                          "Gridmetodos", "gridfuentes", "gridenlacescod", "GridOcultas", "GridHabiles", "GridTarjetas",
                          "GridRecal", "GridTam", "GridAux", "ListVar", "ListVarSel", "btnAnadir", "btnEliminar",
                          "chTodas", "ImageListVarNum", "ImageListNumer", "btnselnumer", "btndeselnumer", "chTotNumer",
                          "ListVarSemi", "ListVarSemiSel", "btnAsigAgrupar", "btnelimAgrupar", "ListVarSinFoco",
                          "ListVarConfoco", "BtnActivarFoco", "BtnDesactivarFoco", "ListaVars", "ListaVarsIdent",
                          "BtnVarIdentificativa", "BtnVarNoIdentificativa", "btnAceptar", "btnCancelar", "edit",
                          "editenlace", "EditExtra", "EditGrup", "EditHabiles", "EditImg", "EditMetodos", "EditNombres",
                          "EditOcultas", "EditPerm", "Editpos", "EditTarjeta", "EditEstilo", "ComboAcc", "ComboAcc2",
                          "ComboTipo", "ComboOrden", "ComboCentrar", "ComboMostrar", "cbPosMostrar", "ComboTipoVar",
                          "ComboMetodo", "ComboSubmetodo", "cbDivTipo", "CmbAlternar", "ComboTarjeta", "ComboRecal"})
        EXPECT_TRUE(f.findChild<QObject*>(U(s))) << s;
    EXPECT_EQ(f.btnAceptar->text(), U("&Aceptar"));
    EXPECT_EQ(f.btnCancelar->text(), U("&Cancelar"));
    EXPECT_FALSE(f.GridAux->isVisibleTo(&f));
    EXPECT_EQ(f.Combo("ComboTipoVar")->count(), 7);
    // The panel is hidden on three two-list tabs only.
    for (int i = 0; i < nPestanasInsCod; ++i) {
        f.PageControl1->setCurrentIndex(i);
        // Five tabs have two lists in place of a grid, but the focus and sensitive data tabs keep
        // the panel. isVisibleTo asks about the panel's own state relative to the dialog, whether
        // or not the window is on screen.
        const bool fOculto = i == pcImprescindibles || i == pcNumeracion || i == pcDesagrupar;
        EXPECT_EQ(f.PanelBotones->isVisibleTo(&f), !fOculto) << i;
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList()) << i;
    }
    f.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(InsCod, EnterEscYFilaDeEntrada)
{
    TFormInsCod& f = Abrir();
    TAdvStringGrid* g = f.gridCod;
    // The last row is a blank one for new entries, with no number in column 0. Four codes give the
    // heading, rows 1 to 4 and the blank row 5. Once row 5 has its value it gets the number 5 and
    // a new blank row 6 follows, so RowCount goes from 6 to 7, which is nFinal + 2.
    const int nFinal = g->RowCount() - 1;
    EXPECT_EQ(g->Cells(0, nFinal), QString());
    g->setFocus();
    g->SetCelda(1, nFinal);
    QTest::keyClick(g, Qt::Key_Return);
    QLineEdit* e = f.EditDe(g);
    ASSERT_TRUE(e->isVisible());
    QTest::keyClicks(e, U("P3"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(g->Cells(1, nFinal), U("P3"));   // Esc keeps the text
    EXPECT_EQ(g->Col(), 1);
    EXPECT_TRUE(Est().fModificado);
    // Name and text make no entry; the value does.
    Escribir(g, 2, nFinal, U("Nuevo"));
    EXPECT_EQ(g->Cells(0, nFinal), QString());
    Escribir(g, 3, nFinal, U("7"));
    EXPECT_EQ(g->Cells(0, nFinal), QString::number(nFinal));
    EXPECT_EQ(g->RowCount(), nFinal + 2);
    // Code groups: only the "Orden" commit makes an entry.
    TAdvStringGrid* gg = f.GridGrupCod;
    // The study has no code groups, so row 1 is the blank row and RowCount starts at 2. Three
    // commits leave it there; the fourth, in column 6, turns the row into entry 1 and adds the
    // next blank one.
    Escribir(gg, 1, 1, U("P1"));
    Escribir(gg, 2, 1, U("1"));
    Escribir(gg, 3, 1, U("Grupo"));
    EXPECT_EQ(gg->RowCount(), 2);
    Elegir(gg, 6, 1, U("Rotatoria"));
    EXPECT_EQ(gg->RowCount(), 3);
    EXPECT_EQ(gg->Cells(0, 1), U("1"));
    // Hidden fields: the name alone.
    Escribir(f.GridOcultas, 1, 1, U("P2"));
    EXPECT_EQ(f.GridOcultas->RowCount(), 3);
}

TEST_F(InsCod, ModificadoSoloPorElUsuario)
{
    TFormInsCod& f = Abrir();
    // Opening a box on a cell with another text marks nothing.
    Editar(f.GridNombres, 2, FilaDe(f.GridNombres, "P2"));
    f.Edicion->SalirEditor();
    Elegir(f.GridImg, 5, 1, U("Abajo"));   // "Alineación" marks nothing either
    EXPECT_FALSE(Est().fModificado);
    const int r = FilaDe(f.Gridmetodos, "P1");
    Escribir(f.Gridmetodos, cmTipo, r, U("Categoría"));
    EXPECT_FALSE(Est().fModificado);   // set through the program, not typed
    Editar(f.GridNombres, 2, 1);
    // Key events make QLineEdit emit textEdited, which setText does not. This is the difference
    // between a user's change and one made by the program.
    QTest::keyClicks(f.EditDe(f.GridNombres), U("X"));
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(InsCod, EditoresPorColumna)
{
    const QString sTexto = U("T");
    struct {
        int nPestana, nCol;
        TEditorGrid tipo;
        int nMax;
        const char* sLista;
    } casos[] = {
        {pcCodigos, 1, TEditorGrid::Texto, 255, ""},     {pcCodigos, 2, TEditorGrid::Texto, 2048, ""},
        {pcCodigos, 3, TEditorGrid::Texto, 255, ""},     {pcCodigos, 4, TEditorGrid::Texto, 4096, ""},
        {pcCodigos, 5, TEditorGrid::Lista, 0, "ComboAcc"}, {pcCodigos, 6, TEditorGrid::Lista, 0, "ComboAcc2"},
        {pcCodigos, 7, TEditorGrid::Lista, 0, "ComboAcc2"}, {pcCodigos, 8, TEditorGrid::Texto, 255, ""},
        {pcCodigos, 9, TEditorGrid::Texto, 255, ""},     {pcCodigos, 10, TEditorGrid::Texto, 255, ""},
        {pcGrupos, 1, TEditorGrid::Texto, 255, ""},      {pcGrupos, 3, TEditorGrid::Texto, 255, ""},
        {pcGrupos, 4, TEditorGrid::Texto, 4096, ""},     {pcGrupos, 5, TEditorGrid::Lista, 0, "ComboTipo"},
        {pcGrupos, 6, TEditorGrid::Lista, 0, "ComboOrden"}, {pcImagenes, 2, TEditorGrid::Texto, 0, ""},
        {pcImagenes, 3, TEditorGrid::Lista, 0, "ComboCentrar"}, {pcImagenes, 4, TEditorGrid::Lista, 0, "ComboMostrar"},
        {pcImagenes, 5, TEditorGrid::Lista, 0, "cbPosMostrar"}, {pcImagenes, 6, TEditorGrid::Texto, 0, ""},
        {pcNombres, 1, TEditorGrid::Ninguno, 0, ""},     {pcNombres, 2, TEditorGrid::Texto, 0, ""},
        {pcExtra, 2, TEditorGrid::Texto, 1024, ""},      {pcPermitidos, 3, TEditorGrid::Texto, 0, ""},
        {pcPosicion, 5, TEditorGrid::Texto, 0, ""},      {pcMetodos, 2, TEditorGrid::Lista, 0, "ComboTipoVar"},
        {pcMetodos, 3, TEditorGrid::Lista, 0, "ComboMetodo"}, {pcMetodos, 4, TEditorGrid::Lista, 0, "ComboSubmetodo"},
        {pcMetodos, 5, TEditorGrid::Lista, 0, "cbDivTipo"}, {pcMetodos, 6, TEditorGrid::Texto, 0, ""},
        {pcMetodos, 7, TEditorGrid::Texto, 0, ""},       {pcEstilos, 2, TEditorGrid::Texto, 0, ""},
        {pcEstilos, 3, TEditorGrid::Lista, 0, "CmbAlternar"}, {pcEnlaces, 2, TEditorGrid::Texto, 0, ""},
        {pcOcultas, 1, TEditorGrid::Texto, 0, ""},       {pcHabiles, 2, TEditorGrid::Texto, 0, ""},
        {pcTarjetas, 2, TEditorGrid::Lista, 0, "ComboTarjeta"}, {pcTarjetas, 3, TEditorGrid::Texto, 3, ""},
        {pcTarjetas, 4, TEditorGrid::Texto, 3, ""},      {pcRecalcular, 2, TEditorGrid::Lista, 0, "ComboRecal"},
        {pcTamano, 2, TEditorGrid::Texto, 1024, ""},
    };
    // No dialog is needed here, since the parameters of a grid follow from its tab number alone.
    // The tab and column are printed with each check because a failure inside the loop would not
    // show which case it was.
    for (const auto& c : casos) {
        const TParamGrid p = ParamRejillaInsCod(c.nPestana);
        const auto it = p.editores.find(c.nCol);
        // A column missing from the map counts as a default TEditorColumna, which must read as no
        // editor, length 0 and no list name. Column 1 of the names tab is the case that expects
        // this.
        const TEditorColumna ed = it == p.editores.end() ? TEditorColumna{} : it->second;
        EXPECT_EQ(ed.tipo, c.tipo) << c.nPestana << " " << c.nCol;
        EXPECT_EQ(ed.nMaxLong, c.nMax) << c.nPestana << " " << c.nCol;
        EXPECT_EQ(ed.sLista, U(c.sLista)) << c.nPestana << " " << c.nCol;
    }
    EXPECT_EQ(ParamRejillaInsCod(pcCodigos).borrado.sConfirmacion, U("Se van a eliminar los códigos\n¿Desea continuar?"));
    EXPECT_EQ(ItemsListaInsCod(U("ComboAcc")), QStringList({U("No"), U("Fijo por abajo"), U("Fijo por arriba"), U("En su posición")}));
    EXPECT_EQ(ItemsListaInsCod(U("ComboRecal")), QStringList({U("No"), U("Sí")}));
    EXPECT_TRUE(ParamRejillaInsCod(pcMetodos).editores.at(cmDivTipo).fVaciaConserva);
}

TEST_F(InsCod, TiposYMetodos)
{
    TFormInsCod& f = Abrir();
    TAdvStringGrid* g = f.Gridmetodos;
    const int r1 = FilaDe(g, "P1"), r2 = FilaDe(g, "P2"), r3 = FilaDe(g, "P3");
    ASSERT_GT(r1, 0);
    // Moving on from an empty "Ver texto extra" lands on the next row's "Tipo".
    g->SetCells(cmExtra, r1, QString());
    // P1 is a single choice with an empty flag, so the flag's column has nothing to edit. The
    // editor asked for on r1 opens on the type of the following row instead, and the grid's
    // current cell moves with it.
    QWidget* w = Editar(g, cmExtra, r1);
    EXPECT_EQ(w, f.Combo("ComboTipoVar"));
    EXPECT_EQ(g->Row(), r1 + 1);
    EXPECT_EQ(g->Col(), cmTipo);
    f.Edicion->SalirEditor();
    // Multiple choice: "Lista" empties the flag, "Botones (Vert.)" fills it.
    g->SetCells(cmExtra, r2, U("Sí"));
    Elegir(g, cmMetodo, r2, U("Lista"));
    EXPECT_EQ(g->Cells(cmExtra, r2), QString());
    Elegir(g, cmMetodo, r2, U("Botones (Vert.)"));
    EXPECT_EQ(g->Cells(cmExtra, r2), U("No"));
    // Rows and columns only for the button methods.
    Elegir(g, cmDivTipo, r2, U("Definido"));
    EXPECT_EQ(g->Cells(cmDivTipo, r2), U("Definido"));
    // A single choice made a date: method and rows emptied, the flag kept.
    g->SetCells(cmExtra, r1, QString());
    // The method has to be chosen before the rows and columns, because their drop-down opens for
    // button methods and Elegir fails without one. Changing the type to a date then clears both
    // cells, while the flag, emptied at the start, ends as "No".
    Elegir(g, cmMetodo, r1, U("Botones de radio (Horiz.)"));
    Elegir(g, cmDivTipo, r1, U("Auto"));
    Elegir(g, cmTipo, r1, U("Fecha"));
    EXPECT_EQ(g->Cells(cmMetodo, r1), QString());
    EXPECT_EQ(g->Cells(cmDivTipo, r1), QString());
    EXPECT_EQ(g->Cells(cmExtra, r1), U("No"));
    // The method list follows the row's type: an alphanumeric without codes.
    Editar(g, cmMetodo, r3);
    EXPECT_EQ(f.Combo("ComboMetodo")->count(), 2);
    f.Edicion->SalirEditor();
    // A registry number naming nothing opens no method list.
    g->SetCells(cmRegistro, r3, U("99999"));
    EXPECT_EQ(Editar(g, cmMetodo, r3), nullptr);
    // Loading and editing write nothing into the model.
    EXPECT_EQ(V("P1")->Tipo, tvCatNom);
}

TEST_F(InsCod, VocabularioDeMetodosEnElDialogo)
{
    TFormInsCod& f = Abrir();
    TVariableQue* p1 = V("P1");
    p1->Metodo = 1;
    p1->SubMetodo = 3;
    // The texts of a field are gathered in slLista, the method first and then the flag. It is
    // emptied before each call so that the comparison sees one field's pair.
    f.slLista.clear();
    f.TraducirMetodos(*p1);
    EXPECT_EQ(f.slLista, (QStringList{U("Botones de radio (Horiz.)"), U("Sí")}));
    // A number field's text box of several lines is read, and set, as one line.
    TVariableQue* n = Campo("N", tvNumMet);
    n->SubMetodo = 2;
    f.slLista.clear();
    f.TraducirMetodos(*n);
    EXPECT_EQ(f.slLista, (QStringList{U("Cuadro de texto"), U("No")}));
    // The translation changes the field it reads: the stored 2 becomes 0. Opening the dialog can
    // therefore alter the model before anything is accepted.
    EXPECT_EQ(n->SubMetodo, 0);
    // The method list for a type, nothing selected.
    f.CargarMetodos(n, tvNumOrd);
    QComboBox* c = f.Combo("ComboMetodo");
    ASSERT_EQ(c->count(), 2);
    EXPECT_EQ(c->itemText(1), U("Slider"));
    EXPECT_EQ(c->currentIndex(), -1);
    f.CargarMetodos(p1, tvMul);
    EXPECT_EQ(c->count(), 6);
    EXPECT_EQ(c->currentIndex(), -1);
}

TEST_F(InsCod, CopiarPegarYBorrar)
{
    TFormInsCod& f = Abrir();
    // Methods: seven fields, a TAB before CR LF.
    TAdvStringGrid* g = f.Gridmetodos;
    f.PageControl1->setCurrentIndex(pcMetodos);
    g->SetSelection({1, 1, 7, 2});
    f.btnCopiarClick();
    const QStringList lineas = TMisc::LeerTextoPort().split(U("\r\n"));
    // Two copied rows give three parts, because the CR LF after the second leaves an empty one at
    // the end. Each row has seven TABs for its seven fields, the last field being followed by one
    // as well.
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[0].count(QLatin1Char('\t')), 7);
    EXPECT_TRUE(lineas[0].endsWith(QLatin1Char('\t')));
    EXPECT_EQ(lineas[2], QString());
    // Sizes: name, TAB, size; Ctrl+C in the grid.
    TAdvStringGrid* t = f.GridTam;
    f.PageControl1->setCurrentIndex(pcTamano);
    t->setFocus();
    t->SetCelda(2, 1);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    // The current cell is the size alone, yet the name is copied with it. Unlike the methods, this
    // line has no TAB before its end.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("P3\t%1\r\n").arg(V("P3")->nTamCamGra));
    // Names pasted from a middle row fill column 2 downward; Ctrl+V.
    TAdvStringGrid* n = f.GridNombres;
    f.PageControl1->setCurrentIndex(pcNombres);
    ASSERT_GE(n->RowCount(), 5);
    TMisc::EscribirTextoPort(U("A\r\nB\r\n"));
    n->setFocus();
    // The current cell is in the name column, but the paste goes to column 2. Row 3 takes A and
    // row 4 takes B, hence the need for five rows; the row above and the old names must stay
    // untouched.
    n->SetCelda(1, 3);
    QTest::keyClick(n, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(n->Cells(2, 3), U("A"));
    EXPECT_EQ(n->Cells(2, 4), U("B"));
    EXPECT_EQ(n->Cells(1, 3), U("P3"));
    EXPECT_EQ(n->Cells(2, 2), U("P2"));
    // Delete empties the values and keeps the hidden number.
    f.PageControl1->setCurrentIndex(pcMetodos);
    g->SetSelection({2, 1, 2, 1});
    f.btnBorrarClick();
    EXPECT_EQ(g->Cells(cmTipo, 1), QString());
    // The number must outlive the deletion, since without it the row could no longer be matched to
    // its field.
    EXPECT_EQ(g->Cells(cmRegistro, 1), QString::number(Num("P1")));
    // Codes: asked first; No keeps the rows.
    f.PageControl1->setCurrentIndex(pcCodigos);
    const int nFilas = f.gridCod->RowCount();
    // The answer is queued before the deletion, as the question is asked and answered inside that
    // call.
    mensajes.Responder(nResNo);
    f.gridCod->SetSelection({1, 1, 1, 1});
    f.btnBorrarClick();
    EXPECT_EQ(f.gridCod->RowCount(), nFilas);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Se van a eliminar los códigos\n¿Desea continuar?"));
    // The two-list tabs copy nothing.
    f.PageControl1->setCurrentIndex(pcImprescindibles);
    // A known text is put on the clipboard first, so that finding it unchanged afterwards proves
    // nothing was copied.
    TMisc::EscribirTextoPort(U("igual"));
    f.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("igual"));
}

TEST_F(InsCod, BotonHTMLYEstilo)
{
    QString sRecibido, sClase;
    int nLlamadas = 0;
    // The hook stands in for the HTML editor: it gets the text by reference, replaces it and
    // returns true to accept. It keeps what it was given so that the conversion and the class can
    // be checked.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        ++nLlamadas;
        sRecibido = s;
        sClase = c;
        s = U("<b>nuevo</b>");
        return true;
    };
    TFormInsCod& f = Abrir();
    TAdvStringGrid* g = f.gridCod;
    g->SetCells(2, 1, U("di \"hola\"\r\nadiós"));
    Editar(g, 2, 1);
    ASSERT_TRUE(f.btnHTML->isVisible());
    // The cell's rectangle is asked for in the coordinates of the button's parent, otherwise the
    // two right edges could not be compared.
    EXPECT_LE(f.btnHTML->geometry().right(), g->CellRectEn(f.btnHTML->parentWidget(), 2, 1).right());
    f.btnHTML->click();
    EXPECT_EQ(nLlamadas, 1);
    // Quotes arrive with a backslash before them and the CR LF as <br>. The class is the one of
    // the field named in the row, here P1.
    EXPECT_EQ(sRecibido, U("di \\\"hola\\\"<br>adiós"));
    EXPECT_EQ(sClase, U("clasep1"));
    EXPECT_TRUE(f.EditDe(g)->isVisible());   // the box stays open
    EXPECT_EQ(f.EditDe(g)->text(), U("<b>nuevo</b>"));
    // The new text is in the box alone; the grid keeps the old one until the commit below.
    EXPECT_EQ(g->Cells(2, 1), U("di \"hola\"\r\nadiós"));
    f.Edicion->Guardar(g);
    EXPECT_EQ(g->Cells(2, 1), U("<b>nuevo</b>"));
    EXPECT_FALSE(f.btnHTML->isVisible());
    // No field of that name: no class.
    Escribir(f.GridGrupCod, 1, 1, U("NADIE"));
    Editar(f.GridGrupCod, 3, 1);
    f.btnHTML->click();
    EXPECT_EQ(sClase, QString());
    f.Edicion->SalirEditor();

    // The style picker on the styles box.
    QString sSel;
    // The picker's map works both ways: it brings the box's current styles in under sEstilSel and
    // takes the chosen ones back under the same key. They replace the old text rather than being
    // added to it.
    EstablecerAbridor(U("TFormSelEstilos"), [&](QWidget*, QVariantMap& p) {
        sSel = p.value(U("sEstilSel")).toString();
        p.insert(U("sEstilSel"), U("rojo azul"));
        return int(QDialog::Accepted);
    });
    TAdvStringGrid* s = f.gridfuentes;
    s->SetCells(2, 1, U("verde"));
    Editar(s, 2, 1);
    ASSERT_TRUE(f.btnEstilo->isVisible());
    f.btnEstilo->click();
    EXPECT_EQ(sSel, U("verde"));
    EXPECT_EQ(f.EditDe(s)->text(), U("rojo azul"));
    f.Edicion->Guardar(s);
    EXPECT_EQ(s->Cells(2, 1), U("rojo azul"));
    EXPECT_FALSE(f.btnEstilo->isVisible());
}

TEST_F(InsCod, DosListas)
{
    Campo("P4");
    Campo("P5");
    // FECHA is left out on purpose: it stays necessary and is the sole entry on the selected side
    // when the dialog opens.
    for (const char* s : {"P1", "P2", "P3", "P4", "P5"}) V(s)->fNecesarea = false;
    V("P1")->fNumerar = true;
    V("P2")->fNumerar = true;
    // A value of 0 already makes P2 a quota field, which may not leave the numbered list. P1 keeps
    // the default and can be moved.
    V("P2")->nCuotas = 0;
    TFormInsCod& f = Abrir();
    EXPECT_EQ(Items(f.ListVarSel), QStringList({U("FECHA")}));
    Seleccionar(f.ListVar, {"P1", "P3", "P5"});
    f.btnAnadir->click();
    EXPECT_EQ(Items(f.ListVarSel), QStringList({U("FECHA"), U("P1"), U("P3"), U("P5")}));
    EXPECT_EQ(Items(f.ListVar), QStringList({U("P2"), U("P4")}));
    // Index 1 is P1, behind FECHA. The icon index is the field type less one and must survive the
    // move.
    EXPECT_EQ(f.ListVarSel->GetImageIndex(1), tvCatNom - 1);
    // A quota field stays selected, with one warning; the other moves.
    Seleccionar(f.ImageListNumer, {"P1", "P2"});
    f.btndeselnumer->click();
    EXPECT_EQ(Items(f.ImageListNumer), QStringList({U("P2")}));
    EXPECT_TRUE(Items(f.ImageListVarNum).endsWith(U("P1")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("P2")));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Herramientas sobre variables"));
    // "Seleccionar todas las variables" both ways.
    f.chTotNumer->setChecked(true);
    EXPECT_EQ(f.ImageListVarNum->selectedItems().size(), f.ImageListVarNum->count());
    f.chTotNumer->setChecked(false);
    EXPECT_TRUE(f.ImageListVarNum->selectedItems().isEmpty());
    f.chTodas->setChecked(true);
    EXPECT_EQ(f.ListVar->selectedItems().size(), 2);
}

TEST_F(InsCod, CancelarNoCambiaNada)
{
    V("P1")->Oculta = std::make_unique<TExpComp>();
    V("P1")->Oculta->sCondicion = U("P2=1");
    const QString sAntes = Guardado("a.krm");
    // A several-lines value the methods tab reads, and sets, as one line.
    V("P1")->SubMetodo = 2;
    TFormInsCod& f = Abrir();
    // Edits in every grid and a move in every two-list tab.
    for (int p = 0; p < nPestanasInsCod; ++p) {
        // The grid pointer is null on the two-list tabs, which go to the other branch. A grid with
        // nothing but its heading has no row 1 to edit and is skipped.
        if (TAdvStringGrid* g = f.grids[size_t(p)]) {
            if (g->RowCount() < 2) continue;
            const TParamGrid* par = f.Edicion->Param(g);
            for (const auto& [c, ed] : par->editores)
                if (ed.tipo == TEditorGrid::Texto) {
                    Escribir(g, c, 1, U("X"));
                    break;
                }
        } else {
            const auto [l1, l2] = f.Listas(p);
            for (TImageListBox* l : {l1, l2}) l->selectAll();
            f.findChild<QPushButton*>(p == pcImprescindibles ? U("btnAnadir")
                                      : p == pcNumeracion     ? U("btnselnumer")
                                      : p == pcDesagrupar     ? U("btnAsigAgrupar")
                                      : p == pcFoco           ? U("BtnActivarFoco")
                                                              : U("BtnVarIdentificativa"))
                ->click();
        }
    }
    Elegir(f.Gridmetodos, cmTipo, FilaDe(f.Gridmetodos, "P1"), U("Alfanumérica"));
    // A failing Accept first: nothing is applied, the dialog stays.
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/PRU/");
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mensajes.mensajes.isEmpty());
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(V("P1")->SubMetodo, 0);
    EXPECT_EQ(Guardado("b.krm"), sAntes);
}

TEST_F(InsCod, AceptarConErroresYCorregido)
{
    ConEstilos();
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/PRU/");
    QDir().mkpath(gEdicion.sDirEstudio);
    TFormInsCod& f = Abrir();
    // A typed definition that is no code value, left in the open editor.
    Editar(f.gridCod, 3, 1);
    // The text is not committed here: Accept has to close the open editor itself, and finding "x"
    // in the grid afterwards shows that it did.
    f.EditDe(f.gridCod)->setText(U("x"));
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.gridCod->Cells(3, 1), U("x"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Existen errores en códigos")));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Herramientas sobre variables"));
    EXPECT_TRUE(QFile::exists(gEdicion.sDirEstudio + U("codigos.txt")));
    // One bad code stops everything from being applied, so the model still has the value from
    // before.
    EXPECT_EQ((*V("P1")->Codigos)[0]->DefCod, U("1"));
    // The progress names the last codes row that passed, not the trailing row.
    ASSERT_EQ(f.gridCod->RowCount(), 6);
    EXPECT_EQ(f.lbSaltos->text(), U("Códigos: 4"));
    // The check goes on after an error: with row 1 bad, rows 2 to 4 still pass and the label says
    // 4. Spoiling row 4 as well leaves row 3 as the last good one, hence 3.
    f.gridCod->SetCells(3, 4, U("y"));
    mensajes.mensajes.clear();
    f.btnAceptarClick();
    EXPECT_EQ(f.lbSaltos->text(), U("Códigos: 3"));
    f.gridCod->SetCells(3, 4, U("2"));
    // Corrected: the normal form is shown and applied, the report goes.
    Escribir(f.gridCod, 3, 1, U("007"));
    Escribir(f.gridCod, 2, 1, U("Siete"));
    mensajes.mensajes.clear();
    QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(f.gridCod->Cells(3, 1), U("7"));
    EXPECT_EQ((*V("P1")->Codigos)[0]->DefCod, U("7"));
    EXPECT_FALSE(QFile::exists(gEdicion.sDirEstudio + U("codigos.txt")));
}

TEST_F(InsCod, AceptarSinCarpetaNoAplicaNada)
{
    ConEstilos();
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/NOEXISTE/");
    TFormInsCod& f = Abrir();
    // SELECT is not accepted as a field name, which gives a finding for nombres.txt. As the folder
    // does not exist, the report fails, and P1 must still be found under its old name.
    Escribir(f.GridNombres, 2, FilaDe(f.GridNombres, "P1"), U("SELECT"));
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("nombres.txt")));
    EXPECT_FALSE(QDir(gEdicion.sDirEstudio).exists());
    EXPECT_GE(Num("P1"), 0);
}

TEST_F(InsCod, AceptarLeeElFiltroDeCodigosDeLosAjustes)
{
    ConEstilos();
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/PRU/");
    for (int nAjuste : {1, 0}) {
        // The setting is captured by value and installed before the dialog opens. With 1, the
        // conditions on the two codes of P1 are joined into one filter, NO ((P2=1) O (P2=2)). The
        // pass with 0 runs on the same study and must end without the filter that the first pass
        // left.
        gEnlacesApp.ChkFilCod = [nAjuste] { return nAjuste; };
        TFormInsCod& f = Abrir();
        for (int r : {1, 2}) Escribir(f.gridCod, 4, r, U("P2=%1").arg(r));
        f.btnAceptar->click();
        ASSERT_EQ(f.result(), int(QDialog::Accepted));
        EXPECT_EQ(V("P1")->Filtros.Count(), nAjuste) << nAjuste;
        if (nAjuste) {
            EXPECT_EQ(V("P1")->Filtros[0]->sCondicion, U("NO ((P2=1) O (P2=2))"));
        }
    }
}

TEST_F(InsCod, AceptarSinCambiosDejaElEstudioIgual)
{
    ConEstilos();
    V("P1")->Oculta = std::make_unique<TExpComp>();
    V("P1")->Oculta->sCondicion = U("P2=1");
    CompilaEnEntrada(*V("P1")->Oculta);
    // The values set here differ from a new field's, so a tab that failed to write back what it
    // had loaded would show up in the comparison of the two files.
    V("P3")->fHabil = false;
    V("P2")->fTarjeta = true;
    V("P2")->nTarjetaX = 50;
    V("P2")->nTarjetaY = 60;
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        int a = v->nLon1, b = v->nLon2;
        // Sizes are brought to their calculated values before the first save, so a size worked out
        // again on Accept gives no difference. The lengths go in as copies and are stored
        // afterwards, since the calculation may change them.
        v->nTamCamGra = CalculaTamCamGra(n, a, b, v);
        v->nLon1 = a;
        v->nLon2 = b;
    }
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/PRU/");
    const QString sAntes = Guardado("a.krm");
    TFormInsCod& f = Abrir();
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(Guardado("b.krm"), sAntes);
}

TEST_F(InsCod, RegistradoYAceptar)
{
    ConEstilos();
    RegistrarDialogosHerramientas();
    ASSERT_TRUE(DialogoRegistrado(U("TFormInsCod")));
    QStringList pendientes;
    gEnlacesApp.ComandoPendiente = [&](const QString& s) { pendientes << s; };
    QString sTitulo;
    // Takes the place of the modal loop. It is handed the dialog already loaded, clicks Accept and
    // returns the result, which AbrirDialogo passes on. Were the dialog of another class, nothing
    // would be clicked and the result would not be Accepted.
    EstablecerEjecutorModal([&](QDialog& d) {
        sTitulo = d.windowTitle();
        if (auto* f = qobject_cast<TFormInsCod*>(&d)) {
            EXPECT_EQ(f->gridCod->Cells(1, 1), U("P1"));
            f->btnAceptar->click();
        }
        return d.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TFormInsCod")), int(QDialog::Accepted));
    EXPECT_EQ(sTitulo, U("Herramientas sobre variables"));
    // A registered dialog is opened directly, so its name must not end up among the pending
    // commands.
    EXPECT_TRUE(pendientes.isEmpty());
    // Any message is reported as a failure with its own text, which tells more than a wrong count
    // would.
    for (const TMensaje& m : mensajes.mensajes) ADD_FAILURE() << qPrintable(m.sTexto);
}

}   // namespace

namespace {

// The codes tab as a user sees it; VORLITH_CAPTURA names a PNG to write it to.
TEST_F(InsCod, CapturaCodigos)
{
    Idiomas({1, 2});
    // Adds a code with markup and a condition containing quotes, so that the picture shows more
    // than plain cells.
    NuevoCodigo(Num("P2"), U("<b>Negrita</b> y normal"), U("3"), U("P1=1 Y P3=\"a\""));
    TFormInsCod& f = Abrir();
    f.resize(1000, 520);
    // Lets the new size take effect in the layout before the window is grabbed.
    QApplication::processEvents();
    const QImage img = f.grab().toImage();
    EXPECT_FALSE(img.isNull());
    // Without the variable the path is empty and no file is written; the test then checks just
    // that the window can be drawn.
    const QString sRuta = qEnvironmentVariable("VORLITH_CAPTURA");
    if (!sRuta.isEmpty()) {
        EXPECT_TRUE(img.save(sRuta));
    }
}

}   // namespace
