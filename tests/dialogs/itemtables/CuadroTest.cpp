// The item-table editor dialog: loading, new, delete, layouts, keys, fit.
#include "dialogs/itemtables/FRCuadro.h"

#include "AjusteTextos.h"
#include "EntornoCuadro.h"
#include "SalidaDialogo.h"
#include "common/Mensajes.h"
#include "dialogs/itemtables/CajaLimitada.h"
#include "dialogs/itemtables/RegistroCuadro.h"
#include "model/TPagina.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture for the dialog tests. Estudio builds the sample study, Abrir loads a dialog without
// showing it, and Elegir imitates a click on the list. The pointers t and m stay null in tests
// that do not call Estudio.
class Cuadro : public EntornoCuadro {
protected:
    // Languages 1, 2, 3 edited in 2; table T of one subtable "X" (two rows,
    // the second with its own code field) and table M of subtables A, B, C.
    void Estudio()
    {
        // Language 2 is the one being edited, so its texts belong in the visible columns and those
        // of 1 and 3 in the hidden ones. With the edited language in the middle, a mix-up of
        // column and language number would show.
        Idiomas({2, 3});
        gEdicion.nIdiomaEdicion = 2;
        t = Tabla(U("T"), {U("X")}, 2);
        for (int r = 0; r < 2; ++r) {
            TTXTTITextos* x = t->ilTextos[r];
            x->GuardaTextoTI(2, QStringLiteral("dos %1").arg(r + 1));
            x->GuardaTextoTI(3, QStringLiteral("tres %1").arg(r + 1));
            x->GuardaDerechaTI(1, QStringLiteral("dcha uno %1").arg(r + 1));
            x->GuardaDerechaTI(3, QStringLiteral("dcha tres %1").arg(r + 1));
        }
        t->ilTextos[0]->sCondicion = U("P_1 = 1 Y P_1 = 2");
        // Gives the second row a code field of its own, T_2_COD, which the load must find again.
        t->ilTextos[1]->fVariable = true;
        TSubTablaitems* s = t->ilSubtablas[0];
        s->Tipo = tvCatNom;
        s->fBotones = true;
        for (int i = 1; i <= 2; ++i) {
            auto c = std::make_unique<TTXTTICod>();
            c->GuardaCodigoTI(2, QStringLiteral("cod %1").arg(i));
            c->GuardaCodigoTI(3, QStringLiteral("code %1").arg(i));
            c->DefCod = QString::number(i);
            s->Codigos.Add(std::move(c));
            // One image entry per code, even when empty: the two lists are read by the same index.
            s->Imagenes << QString();
        }
        t->GuardaTextoPreg(2, U("uno<br>dos"));
        // Zero means that no width was stored; the load shows 25 for it.
        t->Porcent = 0;
        m = Tabla(U("M"), {U("A"), U("B"), U("C")}, 2);
        // Three times 30 leaves the total at 90%, which the load of table M checks.
        for (int i = 0; i < 3; ++i) m->ilSubtablas[i]->nespacio = 30;
        m->ilSubtablas[1]->Tipotabla = nTablaReparto;
        m->ilSubtablas[1]->sReparto = U("100");
        m->ilSubtablas[1]->Tipo = tvNumMet;
        m->Porcent = 40;
    }
    // Opens the dialog on table nCuadro, counted from 1, or on a new one. Both members must be set
    // before FormShow, which loads according to them. The window itself is not shown, so tests ask
    // isHidden or the form's own Visible: Qt's isVisible would be false for children of an unshown
    // window.
    std::unique_ptr<TFormCuadro> Abrir(int nCuadro = -1, bool fNuevo = false)
    {
        auto f = std::make_unique<TFormCuadro>(nullptr);
        f->nCuadro = nCuadro;
        f->fNuevo = fNuevo;
        f->FormShow();
        return f;
    }
    void Elegir(TFormCuadro& f, int i)
    {
        // Changing the row from code emits no click signal, so the handler that loads the table is
        // called by hand.
        f.ListBoxTablas->setCurrentRow(i);
        f.ListBoxTablasClick();
    }
    TTablaitems* t = nullptr;
    TTablaitems* m = nullptr;
};

// The list's texts in order, so that one comparison covers number, names and sequence.
QStringList Entradas(const QListWidget* l)
{
    QStringList sl;
    for (int i = 0; i < l->count(); ++i) sl << l->item(i)->text();
    return sl;
}

}   // namespace

TEST_F(Cuadro, CargaUnaSubtablaEnTresIdiomas)
{
    Estudio();
    auto f = Abrir(1);
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"T", "M"}));
    EXPECT_EQ(f->ListBoxTablas->currentRow(), 0);
    EXPECT_TRUE(f->Cargada());
    EXPECT_EQ(f->windowTitle(), U("Tablas de ítems"));
    // The single subtable is nameless in the model after the load.
    EXPECT_EQ(t->ilSubtablas[0]->sNombre, QString());
    EXPECT_FALSE(f->ChkMultiple->isChecked());
    EXPECT_TRUE(f->Visible(f->GrpGenerales));
    EXPECT_FALSE(f->Visible(f->PanelSubtablas));
    EXPECT_EQ(f->PageControl->tabText(2), U("Códigos"));
    EXPECT_EQ(f->ComboOrdenCod->parentWidget(), f->GrpCodigos);
    // Rows: hidden columns 7, 8 (left texts of 1 and 3), 9, 10 (right texts), 11 names, 12 code field.
    TAdvStringGrid* g = f->Gridtextos;
    // Six visible columns follow column 0. The two other languages then take 7 and 8 for left
    // texts and 9 and 10 for right texts, so these counters give the last column of each block.
    // Two more for names and code field make 13 columns with column 0.
    EXPECT_EQ(f->nIdiomasTXT, 8);
    EXPECT_EQ(f->nTotalIdiomas, 10);
    EXPECT_EQ(g->ColCount(), 13);
    // The header, the two rows of the table and one blank row at the end for typing.
    EXPECT_EQ(g->RowCount(), 4);
    const QStringList cab = {g->Cells(7, 0), g->Cells(8, 0), g->Cells(9, 0), g->Cells(10, 0)};
    EXPECT_EQ(cab, QStringList({"1", "3", "1", "3"}));
    for (int c = 7; c <= 12; ++c) EXPECT_TRUE(g->isColumnHidden(c)) << c;
    EXPECT_FALSE(g->isColumnHidden(6));
    // Cells takes the column first and the row second: this is the text of row 1 in the language
    // being edited.
    EXPECT_EQ(g->Cells(1, 1), U("dos 1"));
    EXPECT_EQ(g->Cells(2, 1), U("P_1 = 1 Y P_1 = 2"));
    EXPECT_EQ(g->Cells(5, 2), U("Sí"));
    EXPECT_EQ(g->Cells(7, 1), U("fila 1"));
    EXPECT_EQ(g->Cells(8, 2), U("tres 2"));
    EXPECT_EQ(g->Cells(9, 1), U("dcha uno 1"));
    EXPECT_EQ(g->Cells(10, 2), U("dcha tres 2"));
    EXPECT_EQ(g->Cells(12, 1), QString());
    EXPECT_EQ(g->Cells(12, 2), U("T_2_COD"));
    // Column 11 does not hold the field names themselves but a key to a list kept in estado. That
    // list has one name per subtable, here just T_2.
    const int nClave = TEstadoCuadro::ClaveDeCelda(g->Cells(11, 2));
    ASSERT_NE(f->estado.Lista(nClave), nullptr);
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"T_2"}));
    EXPECT_EQ(f->estado.Copia(0)->slVarsGenera, QStringList({"T_1", "T_2"}));
    EXPECT_EQ(f->estado.Copia(0)->ilGeneradores[1], 102);
    // Codes: hidden columns 8 and 9 with the texts of 1 and 3.
    EXPECT_EQ(f->gridCod->ColCount(), 10);
    EXPECT_EQ(f->gridCod->Cells(8, 0), U("1"));
    EXPECT_EQ(f->gridCod->Cells(9, 0), U("3"));
    EXPECT_EQ(f->gridCod->Cells(1, 2), U("cod 2"));
    EXPECT_EQ(f->gridCod->Cells(9, 2), U("code 2"));
    EXPECT_TRUE(f->gridCod->isColumnHidden(8));
    EXPECT_EQ(f->CmbMetodo->currentText(), U("Botones"));
    // The stored line break is shown as a real one in the box; on the way to the HTML editor it
    // becomes <br> again.
    EXPECT_EQ(f->MemoPreg->toPlainText(), U("uno\ndos"));
    EXPECT_EQ(f->SpinPorFilas->value(), 25);   // Porcent 0
    // A loaded table can be updated but not created, so the two buttons swap places.
    EXPECT_TRUE(f->BtnAceptar->isHidden());
    EXPECT_FALSE(f->BtnActualizar->isHidden());
    EXPECT_FALSE(f->btnSaltos->isHidden());
    EXPECT_FALSE(f->GrpLogica->isHidden());
    EXPECT_EQ(f->btnSaltos->Tag(), 2);
    EXPECT_EQ(f->GridEstilos->Cells(1, 3), U("Columnas"));
}

TEST_F(Cuadro, CargaTresSubtablas)
{
    Estudio();
    auto f = Abrir(2);
    EXPECT_EQ(f->ListBoxTablas->currentRow(), 1);
    EXPECT_TRUE(f->ChkMultiple->isChecked());
    EXPECT_FALSE(f->Visible(f->GrpGenerales));
    EXPECT_TRUE(f->Visible(f->PanelSubtablas));
    EXPECT_EQ(f->PageControl->tabText(2), U("Subtablas"));
    // One combo serves both layouts: it sits in GrpCodigos with a single subtable and moves to
    // GrpOrden with several. Code that places or hides it must not take its parent for granted.
    EXPECT_EQ(f->ComboOrdenCod->parentWidget(), f->GrpOrden);
    EXPECT_EQ(f->GridSubtablas->RowCount(), 4);
    EXPECT_EQ(f->GridSubtablas->Cells(2, 2), U("Reparto"));
    EXPECT_EQ(f->GridSubtablas->Cells(4, 3), U("30%"));
    // The sum of the three widths of 30 set up in Estudio.
    EXPECT_EQ(f->LblTotal->text(), U("Total: 90%"));
    EXPECT_EQ(f->EdtNombre->text(), U("A"));
    EXPECT_TRUE(f->BtnAceptarSubtabla->isHidden());
    EXPECT_TRUE(f->AnadirSubtabla->isEnabled());
    EXPECT_EQ(f->SpinPorFilas->value(), 40);
    // The key column is worked out from nTotalIdiomas because it shifts with the number of
    // languages. The names in the list follow the order of the subtables, so position 1 belongs to
    // B.
    const int nClave = TEstadoCuadro::ClaveDeCelda(f->Gridtextos->Cells(f->nTotalIdiomas + 1, 1));
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"M_A_1", "M_B_1", "M_C_1"}));
    // Rows count from 1 here. Row 4 lies past the third subtable and gives an empty hint.
    EXPECT_EQ(f->HintFila(2), U("Nombre: B\r\nTipo: Reparto\r\nPuntos reparto: 100\r\nTipo variable: Numérica métrica\r\nCondición: "));
    EXPECT_EQ(f->HintFila(4), QString());
    // Back to the table of one subtable.
    Elegir(*f, 0);
    EXPECT_FALSE(f->ChkMultiple->isChecked());
    // The copies of M are dropped on the change of table; none of the three may stay behind the
    // single one of T.
    EXPECT_EQ(f->estado.NumCopias(), 1);
}

TEST_F(Cuadro, NuevaTablaYEntradaProvisional)
{
    {
        auto f = Abrir();   // a study without tables
        // With no table to load the dialog starts a new one by itself. The provisional name is the
        // number of tables plus one, hence "Tabla 3" further down, where two exist.
        EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"Tabla 1"}));
        EXPECT_TRUE(f->fInsercion);
        EXPECT_FALSE(f->BtnAceptar->isHidden());
        EXPECT_TRUE(f->BtnActualizar->isHidden());
        // Deleting with only the provisional entry does nothing.
        f->btnBorrarListClick();
        EXPECT_EQ(f->ListBoxTablas->count(), 1);
        // No question is asked, since there is no stored table to delete.
        EXPECT_TRUE(mensajes.mensajes.isEmpty());
    }
    Estudio();
    // Defaults of the study, which a new table must take over: the class appears in the styles
    // grid and the 33 in SpinPorEncab.
    Est().ClaseTIPre = U("pre");
    Est().porencab = 33;
    auto f = Abrir(-1, true);
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"T", "M", "Tabla 3"}));
    EXPECT_EQ(f->ListBoxTablas->currentRow(), 2);
    EXPECT_FALSE(f->Cargada());
    // While a provisional entry stands in the list no second one can be started. The button comes
    // back once another table has been chosen.
    EXPECT_FALSE(f->btnNuevaLP->isEnabled());
    // These buttons work on a stored table, and there is none yet. The casts give the braced list
    // a single element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(f->btnSaltos), static_cast<QWidget*>(f->btnFiltros),
                       static_cast<QWidget*>(f->btnControles), static_cast<QWidget*>(f->btnValDef),
                       static_cast<QWidget*>(f->BtnRefTip), static_cast<QWidget*>(f->BtnOrdenTxt)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(f->GrpLogica->isHidden());   // no empty frame where the logic buttons stand
    EXPECT_EQ(f->BtnOrdenCod->Tag(), 2);
    EXPECT_EQ(f->EditNomVar->text(), QString());
    EXPECT_TRUE(f->CheckNece->isChecked());
    EXPECT_EQ(f->ComboTipoTabla->currentText(), U("Normal"));
    EXPECT_EQ(f->EdtValIntro->text(), U("&"));
    EXPECT_EQ(f->GridEstilos->Cells(2, 1), U("pre"));
    EXPECT_EQ(f->SpinPorEncab->value(), 33);
    EXPECT_EQ(f->SpinAnchoBorde->value(), 1);
    EXPECT_EQ(f->ComboTipoBorde->currentIndex(), -1);
    EXPECT_EQ(f->estado.NumCopias(), 1);
    // Just the header and the blank row for typing.
    EXPECT_EQ(f->Gridtextos->RowCount(), 2);
    EXPECT_FALSE(f->ChkMultiple->isChecked());
    // Clicking the provisional entry changes nothing; another entry drops it.
    f->ListBoxTablasClick();
    EXPECT_EQ(f->ListBoxTablas->count(), 3);
    Elegir(*f, 1);
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"T", "M"}));
    EXPECT_FALSE(f->fInsercion);
    // Leaving the provisional entry also ends insertion mode, so a new table can be started again.
    EXPECT_TRUE(f->btnNuevaLP->isEnabled());
    // "Borrar" on the provisional entry loads the previous one.
    f->btnNuevaLPClick();
    f->btnBorrarListClick();
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"T", "M"}));
    EXPECT_EQ(f->ListBoxTablas->currentRow(), 1);
    EXPECT_TRUE(f->Cargada());
    // A number outside the list selects the first entry.
    auto g = Abrir(9);
    EXPECT_EQ(g->ListBoxTablas->currentRow(), 0);
    EXPECT_TRUE(g->Cargada());
}

TEST_F(Cuadro, BorrarTablas)
{
    // Page 2 holds table T and another question; page 3 table M alone; page 4 another page.
    AnyadePagina(U("Pantalla 2"));
    AnyadePagina(U("Pantalla 3"));
    AnyadePagina(U("Pantalla 4"));
    // The last argument is the page the table goes to. The pages differ in what they hold, because
    // that decides whether a page survives the deletion of its table.
    TTablaitems* a = Tabla(U("T"), {QString()}, 2, 2);
    NuevaPregunta(2, U("OTRA"));
    Tabla(U("M"), {U("A"), U("B")}, 1, 3);
    Tabla(U("S"), {QString()}, 1, 4);
    Q_UNUSED(a);
    auto f = Abrir(1);
    // The designer's page is followed through the whole test. It stays 4 while page 2 survives,
    // becomes 3 when page 3 goes, and ends as -1 when its own page is removed.
    f->nPagina = 4;
    // The answer is queued beforehand, as the question is put and answered inside the click
    // handler. With No the table stays and the dialog does not count as modified.
    mensajes.Responder(nResNo);
    f->btnBorrarListClick();
    EXPECT_EQ(NumTablasItems(), 3);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Desea eliminar la tabla T"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Eliminar tabla de ítems"));
    EXPECT_FALSE(f->bModificaciones);

    // The page with another question stays.
    mensajes.Responder(nResSi);
    f->btnBorrarListClick();
    EXPECT_EQ(NumTablasItems(), 2);
    EXPECT_EQ(NumPaginas(), 4);
    EXPECT_EQ(NumPreguntas(2), 1);
    // The table's variables leave the study along with it.
    EXPECT_EQ(BuscaVariable(U("T_1")), -1);
    EXPECT_TRUE(f->bModificaciones);
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"M", "S"}));
    // The tables after the deleted one move down, so M changes from number 2 to 1. The number held
    // in its variables must change with it, or they would point to the wrong table.
    EXPECT_EQ(DameTablaItems(0)->nTablaitems, 1);
    EXPECT_EQ(DameVariable(BuscaVariable(U("M_A_1")))->nCuadro, 1);

    // A page left empty goes; the designer's page after it moves down.
    f->ListBoxTablas->setCurrentRow(0);
    mensajes.Responder(nResSi);
    f->btnBorrarListClick();
    EXPECT_EQ(NumPaginas(), 3);
    EXPECT_EQ(f->nPagina, 3);
    EXPECT_EQ(DamePagina(3)->sNombre, U("Pantalla 4"));

    // The designer's own page gone: -1.
    f->nPagina = 3;
    mensajes.Responder(nResSi);
    f->btnBorrarListClick();
    EXPECT_EQ(f->nPagina, -1);
    // No table left: composing a new one; closing answers OK.
    EXPECT_EQ(NumTablasItems(), 0);
    EXPECT_TRUE(f->fInsercion);
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"Tabla 1"}));
    // Unlike exec, open returns at once, so the test can go on and press Cancel. The deletions
    // cannot be taken back by then, and the caller learns of them through Accepted.
    f->open();
    f->btnCancelarClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(Cuadro, BorrarTablaSinPregunta)
{
    // Built by hand so that it has a subtable but no question on a page and no fields. Deleting it
    // has to cope with there being no question to remove.
    TTablaitems* a = NuevaTablaItems();
    a->sNomTabla = U("SUELTA");
    a->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    Tabla(U("M"), {QString()}, 1);
    const int nPaginas = NumPaginas();
    auto f = Abrir(1);
    mensajes.Responder(nResSi);
    f->btnBorrarListClick();
    EXPECT_EQ(NumTablasItems(), 1);
    // There was no question to take away, so the pages stay as they were. The remaining table is
    // still renumbered from 2 to 1, in its fields too.
    EXPECT_EQ(NumPaginas(), nPaginas);
    EXPECT_EQ(DameTablaItems(0)->nTablaitems, 1);
    EXPECT_EQ(DameVariable(BuscaVariable(U("M_1")))->nCuadro, 1);
    EXPECT_EQ(Entradas(f->ListBoxTablas), QStringList({"M"}));
}

TEST_F(Cuadro, CambioDeTipoGuardaLosControles)
{
    Estudio();
    t->ilSubtablas[0]->Tipotabla = nTablaReparto;
    t->ilSubtablas[0]->sReparto = U("100");
    // A control to watch: it must still be there after the change of type and after Cancel.
    t->Controles.Add(std::make_unique<TControlQue>());
    auto f = Abrir(1);
    // The entries of the combo follow the type constants, so the index is the type itself.
    EXPECT_EQ(f->ComboTipoTabla->currentIndex(), nTablaReparto);
    EXPECT_EQ(f->EditPuntos->text(), U("100"));
    EXPECT_FALSE(f->estado.fTipoCambiado);
    // Choosing another type sets a flag and leaves the stored table alone, so Cancel has nothing
    // to restore.
    f->ElegirTipoTabla(nTablaRanking);
    EXPECT_EQ(t->Controles.Count(), 1);
    EXPECT_TRUE(f->estado.fTipoCambiado);
    EXPECT_EQ(f->CheckNece->text(), U("Completo"));
    // The boxes go with the type: Ranking asks for a maximum, Reparto for the points to share out.
    EXPECT_TRUE(f->Visible(f->EditMaximo));
    EXPECT_FALSE(f->Visible(f->EditPuntos));
    f->btnCancelarClick();
    EXPECT_EQ(t->Controles.Count(), 1);
    // A new table: no table's controls are touched either.
    auto g = Abrir(1, true);
    g->ElegirTipoTabla(nTablaTexto);
    // The flag concerns a loaded table. For a new one the change of type is not recorded.
    EXPECT_FALSE(g->estado.fTipoCambiado);
    EXPECT_EQ(t->Controles.Count(), 1);
}

TEST_F(Cuadro, TipoNormalYMetodos)
{
    Estudio();
    auto f = Abrir(1);
    // Any change of the type empties the codes grid, back to Normal too.
    EXPECT_EQ(f->gridCod->RowCount(), 4);
    // Going to another type and back is enough to lose the codes: the grid falls from four rows to
    // the header and one blank row.
    f->ElegirTipoTabla(nTablaValoracion);
    f->ElegirTipoTabla(nTablaNormal);
    EXPECT_EQ(f->gridCod->RowCount(), 2);
    EXPECT_EQ(f->gridCod->Cells(1, 1), QString());
    QStringList sl;
    for (int i = 0; i < f->CmbMetodo->count(); ++i) sl << f->CmbMetodo->itemText(i);
    EXPECT_EQ(sl, QStringList({"Botones de radio", "Botones", "Lista desplegable", "Slider"}));
    // Column 7 marks a code as exclusive. It is hidden for the first kind of variable and shown
    // for the second.
    EXPECT_TRUE(f->gridCod->isColumnHidden(7));
    f->ComboTipo->setCurrentIndex(1);
    f->ComboTipoChange();
    // The second kind of variable leaves two of the four methods, so code that reads the method by
    // its index depends on the list filled for that kind.
    EXPECT_EQ(f->CmbMetodo->count(), 2);
    EXPECT_FALSE(f->gridCod->isColumnHidden(7));
    EXPECT_FALSE(f->Visible(f->ChkMaxdiff));
    // Methods and the columns box.
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    f->CmbMetodo->setCurrentIndex(2);   // "Lista desplegable"
    f->CmbMetodoChange();
    EXPECT_TRUE(f->Visible(f->spinCol));
    EXPECT_FALSE(f->Visible(f->ChkTransponer));
    f->CmbMetodo->setCurrentIndex(1);   // "Botones"
    f->CmbMetodoChange();
    EXPECT_FALSE(f->Visible(f->spinCol));
    // Hiding the columns box also puts it back to 1, so a number chosen for the drop-down list
    // does not live on unseen under "Botones".
    EXPECT_EQ(f->spinCol->value(), 1);
    EXPECT_TRUE(f->Visible(f->ChkTransponer));
    EXPECT_TRUE(f->Visible(f->ChkMaxdiff));
    f->CmbMetodo->setCurrentIndex(3);   // "Slider"
    f->CmbMetodoChange();
    EXPECT_TRUE(f->Visible(f->PanelValor));
    EXPECT_FALSE(f->Visible(f->ChkStd));
    // Valoración offers its two methods; Reparto shows "Imprescindibles".
    f->ElegirTipoTabla(nTablaValoracion);
    EXPECT_EQ(f->CmbMetodo->itemText(0), U("Cuadro de texto"));
    EXPECT_TRUE(f->Visible(f->Rango));
    f->ElegirTipoTabla(nTablaReparto);
    EXPECT_EQ(f->CheckNece->text(), U("Imprescindibles"));
    EXPECT_FALSE(f->Visible(f->PanelMetodo));
    EXPECT_FALSE(f->BtnBotones->isHidden());
}

TEST_F(Cuadro, RepartoNuevoPasaASubtablas)
{
    auto f = Abrir(-1, true);
    f->ElegirTipoTabla(nTablaReparto);
    // Typed in the general panel while the table still has one unnamed subtable. The change to
    // several must carry these values over to the first copy.
    f->EditPuntos->setText(U("100"));
    f->EdtNoSabe->setText(U("101"));
    f->EdtNoCont->setText(U("102"));
    // click toggles the box and also emits the clicked signal; setChecked would change the mark
    // without it.
    f->ChkMultiple->click();
    ASSERT_EQ(f->estado.NumCopias(), 1);
    const TSubTablaitems* s = f->estado.Copia(0);
    EXPECT_EQ(s->Tipotabla, nTablaReparto);
    EXPECT_EQ(s->sReparto, U("100"));
    EXPECT_EQ(s->sNS, U("101"));
    EXPECT_EQ(s->sNC, U("102"));
    EXPECT_EQ(s->nespacio, 50);
    EXPECT_EQ(f->GridSubtablas->RowCount(), 2);
    EXPECT_EQ(f->GridSubtablas->Cells(2, 1), U("Reparto"));
    // Nothing can be added, and the table cannot be created, while the first subtable still lacks
    // an accepted name.
    EXPECT_FALSE(f->AnadirSubtabla->isEnabled());
    EXPECT_FALSE(f->BtnAceptar->isEnabled());
    EXPECT_EQ(f->PageControl->currentWidget(), f->TabCodigos);
    // The name must be accepted before another subtable can be added.
    EXPECT_FALSE(f->BtnAceptarSubtablaClick());
    EXPECT_EQ(mensajes.mensajes.last().sCaption, U("Cuadro de items"));
    f->EdtNombre->setText(U("R"));
    EXPECT_TRUE(f->BtnAceptarSubtablaClick());
    EXPECT_EQ(f->estado.Copia(0)->sNombre, U("R"));
    EXPECT_TRUE(f->AnadirSubtabla->isEnabled());
    // Accepting the name stores the panel again, and the points must come through that unharmed.
    EXPECT_EQ(f->estado.Copia(0)->sReparto, U("100"));
}

TEST_F(Cuadro, SubtablasAnadirEliminarSeleccionar)
{
    Estudio();
    auto f = Abrir(2);
    // The key of the first row's list, kept for the whole test. Each change to the subtables must
    // change this list in the same way, since its positions stand for them.
    const int nClave = TEstadoCuadro::ClaveDeCelda(f->Gridtextos->Cells(f->nTotalIdiomas + 1, 1));
    // Unchecking with three subtables and answering No changes nothing.
    mensajes.Responder(nResNo);
    f->ChkMultiple->click();
    EXPECT_TRUE(f->ChkMultiple->isChecked());
    EXPECT_EQ(f->estado.NumCopias(), 3);
    EXPECT_TRUE(f->Visible(f->PanelSubtablas));
    // An added subtable left without edits disappears on another row.
    f->AnadirSubtablaClick();
    // The new subtable already counts as a copy before it has been accepted, so a row change has
    // to take it out again.
    EXPECT_EQ(f->estado.NumCopias(), 4);
    EXPECT_FALSE(f->BtnAceptarSubtabla->isHidden());
    EXPECT_TRUE(f->GridSubtablasSelectCell(2));
    EXPECT_EQ(f->estado.NumCopias(), 3);
    EXPECT_EQ(f->GridSubtablas->RowCount(), 4);
    EXPECT_EQ(f->EdtNombre->text(), U("B"));
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"M_A_1", "M_B_1", "M_C_1"}));
    // A name already used refuses the row change.
    f->EdtNombre->setText(U("c"));
    // Writing into the box from code does not count as typing, so the flag that marks the panel as
    // edited is set by hand. The name "c" is refused because C exists: names are compared without
    // regard to case.
    f->fSubtabModificada = true;
    EXPECT_FALSE(f->GridSubtablasSelectCell(1));
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("El nombre de la subtabla ya ha sido utilizado"));
    // After a refusal the panel still belongs to row 2, which lets the user correct the name in
    // place.
    EXPECT_EQ(f->nRowAnterior, 2);
    f->EdtNombre->setText(U("B2"));
    // B is a Reparto of 100 points, so 101 and 102 lie outside the values 0 to 100 that an answer
    // can take.
    f->EdtNoSabeSubTabla->setText(U("101"));
    f->EdtNoContSubtabla->setText(U("102"));
    EXPECT_TRUE(f->GridSubtablasSelectCell(1)) << mensajes.mensajes.last().sTexto.toStdString();
    EXPECT_EQ(f->estado.Copia(1)->sNombre, U("B2"));
    // An accepted new subtable: "$" in every row's list.
    f->AnadirSubtablaClick();
    f->EdtNombre->setText(U("D"));
    f->ComboTipoCampoSubtabla->setCurrentIndex(0);
    f->CmbMetodoSubtabla->setCurrentIndex(0);
    EXPECT_TRUE(f->BtnAceptarSubtablaClick());
    // "$" holds the place of a field that has no name yet, so the list stays as long as the number
    // of subtables.
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"M_A_1", "M_B_1", "M_C_1", "$"}));
    // Deleting the second of four.
    f->GridSubtablasSelectCell(2);
    f->EliminarSubTablaClick();
    // The second name goes together with the second copy, and the panel moves on to the subtable
    // that takes its row.
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"M_A_1", "M_C_1", "$"}));
    EXPECT_EQ(f->EdtNombre->text(), U("C"));
    EXPECT_EQ(f->GridSubtablas->RowCount(), 4);
    // The numbers in column 0 are written anew after a deletion: C and D are now rows 2 and 3.
    EXPECT_EQ(f->GridSubtablas->Cells(0, 3), U("3"));
    // Dragging row 3 to 1.
    f->GridSubtablasRowMoved(3, 1);
    // The copies and each row's list move together. If one moved without the other, existing
    // fields would end up under another subtable.
    EXPECT_EQ(f->estado.Copia(0)->sNombre, U("D"));
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"$", "M_A_1", "M_C_1"}));
    EXPECT_EQ(f->GridSubtablas->Cells(1, 1), U("D"));
    // Unchecking and answering Yes keeps the first.
    mensajes.Responder(nResSi);
    f->ChkMultiple->click();
    EXPECT_FALSE(f->ChkMultiple->isChecked());
    EXPECT_EQ(f->estado.NumCopias(), 1);
    // D came first after the drag, so D is what remains, with its placeholder.
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"$"}));
    EXPECT_TRUE(f->Visible(f->GrpGenerales));
    // Deleting the single subtable does nothing.
    f->EliminarSubTablaClick();
    EXPECT_EQ(f->estado.NumCopias(), 1);
}

TEST_F(Cuadro, PanelGuardaSoloElIdiomaActual)
{
    Idiomas({2});
    gEdicion.nIdiomaEdicion = 2;
    TTablaitems* x = Tabla(U("M"), {U("A"), U("B")}, 1);
    TSubTablaitems* s = x->ilSubtablas[0];
    s->Tipotabla = nTablaValoracion;
    s->Tipo = tvNumMet;
    s->sRango = U("1_10");
    // Texts in language 1 only, while the dialog edits language 2. Storing the panel must add the
    // texts of 2 and leave these as they are.
    s->GuardaTexto2(1, U("cab uno"));
    s->Guardacabecera(1, U("desc uno"));
    x->ilSubtablas[1]->Tipo = tvCatNom;
    x->ilSubtablas[1]->GuardaTexto2(1, U("normal uno"));
    auto f = Abrir(1);
    // The box stays empty and does not offer the text of language 1, which would otherwise be
    // stored as if it were that of language 2.
    EXPECT_EQ(f->EdtDescripsub->text(), QString());   // only in another language
    EXPECT_EQ(f->Rangosubtabla->text(), U("1_10"));
    f->EdtDescripsub->setText(U("desc dos"));
    f->EditTxtSubtabla->setText(U("cab dos"));
    f->TextExtsubtabla->setText(U("extra dos"));
    f->fSubtabModificada = true;
    ASSERT_TRUE(f->GridSubtablasSelectCell(2));
    const TSubTablaitems* c = f->estado.Copia(0);
    EXPECT_EQ(c->RetornaDescrip(1), U("desc uno"));
    EXPECT_EQ(c->RetornaDescrip(2), U("desc dos"));
    EXPECT_EQ(c->RetornaTexto2(1), U("cab uno"));
    EXPECT_EQ(c->RetornaTexto2(2), U("cab dos"));
    EXPECT_EQ(c->RetornaTexExt(2), U("extra dos"));
    // Storing a Normal subtable removes its headings in every language.
    f->ComboTipoCampoSubtabla->setCurrentIndex(0);
    f->fSubtabModificada = true;
    ASSERT_TRUE(f->GridSubtablasSelectCell(1));
    // B had a heading in language 1 alone and is edited in 2, so a count of 0 shows that the other
    // languages were emptied as well.
    EXPECT_EQ(f->estado.Copia(1)->ilTexto2.Count(), 0);
}

TEST_F(Cuadro, LimitesDeLasCajasSoloAlTeclear)
{
    auto f = Abrir(-1, true);
    // Twelve characters in a box with a limit of 10. Qt's own maxLength would cut a text set from
    // code, and long stored names would lose their end on loading; this limit leaves them whole.
    f->EdtNombre->setText(U("MARCA_1234_1"));
    EXPECT_EQ(f->EdtNombre->text(), U("MARCA_1234_1"));
    f->EdtNoSabe->clear();
    // Nine digits are typed and the box stops at seven, so keystrokes are limited even though
    // setText is not.
    QTest::keyClicks(f->EdtNoSabe, U("123456789"));
    EXPECT_EQ(f->EdtNoSabe->text(), U("1234567"));
    EXPECT_EQ(f->EdtNombre->Limite(), 10);
    EXPECT_EQ(f->EdtCondicion->Limite(), 512);
    EXPECT_EQ(f->TextExtsubtabla->Limite(), 254);
    EXPECT_EQ(f->EdtPlaceholderSubtabla->Limite(), 255);
}

TEST_F(Cuadro, TeclasAyudaYCrearActualizar)
{
    Estudio();
    TFormCuadro f(nullptr);
    f.nCuadro = 1;
    f.show();
    QApplication::setActiveWindow(&f);
    // Key events reach the dialog's shortcuts only in an active window, so the test stops here if
    // the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(f.Cargada());
    // Both keys update a loaded table (its first check fails here) and
    // create a new one.
    auto textos = [this] {
        // Hands over the messages so far and clears them, so each comparison covers just the keys
        // pressed since the last one.
        QStringList sl;
        for (const auto& m : mensajes.mensajes) sl << m.sTexto;
        mensajes.mensajes.clear();
        return sl;
    };
    mensajes.mensajes.clear();
    // A group 5 without the groups before it fails the first check. The message shows that the
    // update was started, and the table stays unchanged.
    f.Gridtextos->SetCells(4, 1, QStringLiteral("5"));
    QTest::keyClick(&f, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(&f, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(textos(), QStringList({U("Definición de grupos incorrecta."), U("Definición de grupos incorrecta.")}));
    f.btnNuevaLPClick();
    QTest::keyClick(&f, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(&f, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(textos(), QStringList({U("La rejilla de textos se encuentra vacia."), U("La rejilla de textos se encuentra vacia.")}));
    // Neither key fell through to the list of pending functions.
    EXPECT_TRUE(pendientes.isEmpty());
    QTest::keyClick(&f, Qt::Key_F1);
    // F1 is answered here with a single message that carries the help topic of this dialog.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("10148")));
    // Buttons whose dialogs are not registered take the pending road.
    pendientes.clear();
    Elegir(f, 0);
    f.btnSaltos->click();
    f.BtnRefTip->click();
    f.BtnOrdenTxt->click();
    EXPECT_EQ(pendientes, QStringList({U("Gestión de saltos"), U("Gestión de referencias"), U("Asignar orden filas tabla de items")}));
    EXPECT_EQ(f.btnSaltos->Tag(), 2);
    f.close();
}

TEST_F(Cuadro, TextosCabenYSalidas)
{
    Estudio();
    for (int nCuadro : {1, 2}) {
        auto f = Abrir(nCuadro);
        // The measuring needs real sizes, and Qt lays out the widgets when the window is shown.
        f->show();
        for (int nTipo = 0; nTipo < 5; ++nTipo) {
            // Table 1 has a single subtable and uses the general panel, table 2 the subtable
            // panel. Each has its own boxes per type, so both go through the five types.
            if (nCuadro == 1) f->ElegirTipoTabla(nTipo);
            else f->ElegirTipoSubtabla(nTipo);
            for (int p = 0; p < f->PageControl->count(); ++p) {
                f->PageControl->setCurrentIndex(p);
                // Lets the pending layout and paint events run after the change of tab; otherwise
                // the texts would be measured against old sizes.
                QApplication::processEvents();
                EXPECT_EQ(TextosQueNoCaben(f.get()), QStringList()) << nCuadro << " type " << nTipo << " tab " << p;
                // With the environment variable set, a picture of each combination is saved in the
                // folder it names. The folder must exist, as saving does not create it.
                if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS"))
                    f->grab().save(qEnvironmentVariable("VORLITH_CAPTURAS") +
                                   QStringLiteral("/cuadro_%1_%2_%3.png").arg(nCuadro).arg(nTipo).arg(p));
            }
        }
        f->hide();
        EXPECT_EQ(SalidasQueFallan(f.get()), QStringList());
    }
}

TEST_F(Cuadro, GuardaCodigosConImagenesYOtrosIdiomas)
{
    Idiomas({2});
    QTemporaryDir dir;
    // A real image of 7 by 5, whose size must reach tamx and tamy. The grid names it "logo.PNG",
    // so the file has to be found in spite of the different case.
    QImage(7, 5, QImage::Format_RGB32).save(dir.filePath(U("Logo.png")));
    PonCarpetaEstudio(dir.path() + u'/');
    TTablaitems* x = Tabla(U("M"), {U("A"), U("B")}, 1);
    x->ilSubtablas[0]->Tipo = tvCatNom;
    x->ilSubtablas[1]->Tipo = tvCatNom;
    auto f = Abrir(1);
    TAdvStringGrid* g = f->gridCod;
    ASSERT_EQ(g->ColCount(), 9);
    g->SetRowCount(5);
    // Column 2 is the code, 5 the fixed position, 6 hidden, 7 exclusive and 8 the text in the
    // other language. The second row has just its number and must be skipped.
    const QStringList filas[] = {{U("1"), U("Sí"), U("07"), U("logo.PNG"), U("P_1 = 1"), U("Fijo a la izquierda"), U("No"), U("Sí"), U("Yes")},
                                 {U("2"), {}, {}, {}, {}, {}, {}, {}, {}},
                                 {U("3"), U("No"), U("2"), {}, {}, {}, U("Sí"), {}, U("No")}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c) g->SetCells(c, r + 1, filas[r].value(c));
    // The condition of the first row names P_1, so the variable is created before the codes are
    // stored.
    NuevaVariable(U("P_1"), tvCatNom, true);
    ASSERT_TRUE(f->GuardaCodigosSubtabla());
    const TSubTablaitems* s = f->estado.SubTablaAux();
    ASSERT_EQ(s->Codigos.Count(), 2);
    EXPECT_EQ(s->Codigos[0]->DefCod, U("7"));
    // The code loses its leading zero, "07" to "7", and the clean form is written back to the grid
    // so that both agree.
    EXPECT_EQ(g->Cells(2, 1), U("7"));
    EXPECT_EQ(s->Codigos[0]->nFijo, 2);
    EXPECT_EQ(s->Codigos[0]->nExcluyente, 1);
    EXPECT_EQ(s->Codigos[0]->RetornaCodigoTI(1), U("Sí"));
    EXPECT_EQ(s->Codigos[0]->RetornaCodigoTI(2), U("Yes"));
    EXPECT_EQ(s->Codigos[1]->nOculta, 1);
    EXPECT_EQ(s->Codigos[1]->RetornaCodigoTI(2), U("No"));
    // The images follow the stored codes, not the grid rows: entry 1 belongs to the code of row 3.
    // The name stays as typed.
    EXPECT_EQ(s->Imagenes, QStringList({"logo.PNG", ""}));
    EXPECT_EQ(s->tamx[0], 7);
    EXPECT_EQ(s->tamy[0], 5);
    EXPECT_EQ(s->tamx[1], 0);
    // A failed check keeps the copy's codes.
    g->SetCells(2, 3, U("1,5"));
    EXPECT_FALSE(f->GuardaCodigosSubtabla());
    // The line in the message is the grid row, counting the blank row 2, although this is the
    // second stored code.
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("El código de la línea 3 no es correcto."));
    // The copy still has both codes and the old value 2, so the check is complete before the copy
    // is replaced.
    EXPECT_EQ(f->estado.SubTablaAux()->Codigos.Count(), 2);
    EXPECT_EQ(f->estado.SubTablaAux()->Codigos[1]->DefCod, U("2"));
}

TEST_F(Cuadro, ColoresBordeYAyudaDeLaTabla)
{
    Estudio();
    auto f = Abrir(1);
    // Replaces the colour dialog: it puts a colour into the shared parameters and answers OK,
    // which the button must pick up.
    EstablecerAbridor(QStringLiteral("TColorDialog"), [](QWidget*, QVariantMap& p) {
        p[QStringLiteral("nColor")] = 0x0000FF;
        return int(QDialog::Accepted);
    });
    f->Shape1->click();
    EXPECT_EQ(f->Shape1->property("nColor").toInt(), 0x0000FF);
    f->ComboTipoBorde->setCurrentIndex(-1);
    f->ChkBorde->click();
    // Ticking the border without a chosen style selects "solid", so a border never goes without a
    // style here.
    EXPECT_EQ(f->ComboTipoBorde->currentText(), U("solid"));
    // The table's help: the editor's text stored in the editing language; empty removes every language.
    QString sRecibido;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString&) {
        sRecibido = s;
        s = U("<p>ayuda</p>");
        return true;
    };
    t->GuardaAyuda(1, U("di \"hola\"\r\nya"));
    t->GuardaAyuda(2, U("di \"hola\"\r\nya"));
    f->BtnAyudaTablaClick();
    // The text goes to the editor with its quotes escaped by a backslash and its line break as
    // <br>.
    EXPECT_EQ(sRecibido, U("di \\\"hola\\\"<br>ya"));
    EXPECT_EQ(t->RetornaAyuda(2), U("<p>ayuda</p>"));
    // The button's tag follows the content: 1 with a help text stored, 2 when there is none.
    EXPECT_EQ(f->BtnAyudaTabla->Tag(), 1);
    gEnlacesApp.EditarHTML = [](QString& s, const QString&) {
        s.clear();
        return true;
    };
    f->BtnAyudaTablaClick();
    EXPECT_EQ(t->ilAyuda.Count(), 0);
    EXPECT_EQ(f->BtnAyudaTabla->Tag(), 2);
    // Header HTML: quotes escaped, line breaks as <br>, class of "Encabezado".
    f->GridEstilos->SetCells(2, 1, U("cab"));
    f->MemoPreg->setPlainText(U("a \"b\"\nc"));
    QString sClase;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        // False means that the editor was cancelled. The text it received was a converted copy, so
        // the box must keep its plain quotes and line break.
        return false;
    };
    f->BtnEditorhtmlClick();
    EXPECT_EQ(sRecibido, U("a \\\"b\\\"<br>c"));
    EXPECT_EQ(sClase, U("cab"));
    EXPECT_EQ(f->MemoPreg->toPlainText(), U("a \"b\"\nc"));   // cancelled
}

TEST_F(Cuadro, RegistroPorNombreDeClase)
{
    Estudio();
    RegistrarDialogosCuadro();
    ASSERT_TRUE(DialogoRegistrado(QStringLiteral("TFormCuadro")));
    int nCargada = -1;
    // Takes the place of the modal loop. It gets the dialog with its parameters already set, loads
    // it by hand and returns the answer, so nothing waits for a user.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormCuadro*>(&d);
        f->FormShow();
        nCargada = f->ListBoxTablas->currentRow();
        f->sUltimaVar = U("M_A_1");
        return int(QDialog::Rejected);
    });
    QVariantMap p{{QStringLiteral("nCuadro"), 2}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormCuadro"), nullptr, p), int(QDialog::Rejected));
    // Table 2 stands in list row 1, which proves that nCuadro reached the dialog before it loaded.
    EXPECT_EQ(nCargada, 1);
    // The result travels back through the same map, and it does so even though the dialog answered
    // Rejected.
    EXPECT_EQ(p.value(QStringLiteral("sUltimaVar")).toString(), U("M_A_1"));
    // The registry outlives the test, so an empty entry replaces the real one for the tests that
    // run later.
    RegistrarDialogo(QStringLiteral("TFormCuadro"), {});
}

TEST_F(Cuadro, OrdenarCodigosYGruposDeFilas)
{
    Estudio();
    auto f = Abrir(1);
    TAdvStringGrid* g = f->gridCod;
    g->SetRowCount(5);
    // Unsorted names with a gap, and the same code 9 in all four rows, so the numbers that come
    // out can only stem from the command.
    const char* nombres[] = {"C", "A", "", "B"};
    for (int r = 1; r <= 4; ++r) {
        g->SetCells(1, r, U(nombres[r - 1]));
        g->SetCells(2, r, U("9"));
    }
    f->BtnOrdenarCodClick();
    const QStringList defs = {g->Cells(2, 1), g->Cells(2, 2), g->Cells(2, 3), g->Cells(2, 4)};
    // The codes are numbered from top to bottom. The blank row loses its 9 and uses up no number,
    // so the last row gets 3 and not 4.
    EXPECT_EQ(defs, QStringList({"1", "2", "", "3"}));
    EXPECT_EQ(g->Cells(1, 1), U("C"));   // the rows stay where they are
    // Ungrouped rows: the warning, and no dialog.
    f->BtnGruposCodClick();
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("No se han definido grupos para los códigos."));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, U("Tablas de ítems"));
    // The code-groups dialog is not registered yet, so a request for it would have been listed
    // here.
    EXPECT_TRUE(pendientes.isEmpty());
    // Groups 1 and 2: the code-groups dialog of this table.
    f->Gridtextos->SetCells(4, 1, U("1"));
    f->Gridtextos->SetCells(4, 2, U("2"));
    QVariantMap recibido;
    // Keeps the parameters the dialog would be opened with: the table number, no variable (-1) and
    // the list of groups found in the rows.
    EstablecerAbridor(QStringLiteral("TFormGrupCod"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        return int(QDialog::Accepted);
    });
    f->BtnGruposCodClick();
    EXPECT_EQ(recibido.value(QStringLiteral("nCuadro")).toInt(), 1);
    EXPECT_EQ(recibido.value(QStringLiteral("nVar")).toInt(), -1);
    EXPECT_EQ(recibido.value(QStringLiteral("ilGrupos")).toList(), QVariantList({1, 2}));
}

TEST_F(Cuadro, CrearYActualizarGuardanLaCeldaEnEdicion)
{
    auto f = std::make_unique<TFormCuadro>(nullptr);
    f->fNuevo = true;
    f->nPagina = 1;
    f->show();
    f->EditNomVar->setText(U("P9"));
    TAdvStringGrid* g = f->Gridtextos;
    // The header, two rows to fill and the blank one at the end, as the dialog itself lays them
    // out.
    g->SetRowCount(4);
    for (int r = 1; r <= 2; ++r) {
        g->SetCells(0, r, QString::number(r));
        g->SetCells(1, r, r == 1 ? U("Uno") : U("Dos"));
        g->SetCells(3, r, U("No"));
        g->SetCells(4, r, U("0"));
        g->SetCells(5, r, U("No"));
    }
    f->gridCod->SetRowCount(4);
    for (int r = 1; r <= 2; ++r) {
        f->gridCod->SetCells(0, r, QString::number(r));
        f->gridCod->SetCells(1, r, r == 1 ? U("Sí") : U("No"));
        f->gridCod->SetCells(2, r, QString::number(r));
    }
    f->MemoPreg->setPlainText(U("Pregunta"));
    // Alt+C while the editor of row 2 still holds the typed text.
    f->PageControl->setCurrentWidget(f->TabFilas);
    g->SetCelda(1, 2);
    // "Tres" now stands in the open editor, while the cell still holds "Dos". Creating must close
    // the editor first; otherwise the table would be stored with the old text.
    f->edicion->AbrirTecleando(g, U("Tres"));
    f->ActionCrearExecute();
    ASSERT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.mensajes[0].sTexto.toStdString();
    ASSERT_EQ(NumTablasItems(), 1);
    TTablaitems* n = DameTablaItems(0);
    ASSERT_EQ(n->ilTextos.Count(), 2);
    // The text from the editor arrived and not the "Dos" of the cell.
    EXPECT_EQ(n->ilTextos[1]->RetornaTextoTI(1), U("Tres"));
    // Alt+A on the loaded table, the editor of row 1 open.
    ASSERT_TRUE(f->Cargada());
    f->PageControl->setCurrentWidget(f->TabFilas);
    f->Gridtextos->SetCelda(1, 1);
    // The same for the update: "Cero" is typed over "Uno" and must be taken from the open editor
    // before the rows are read.
    f->edicion->AbrirTecleando(f->Gridtextos, U("Cero"));
    f->ActionActualizarExecute();
    ASSERT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.mensajes[0].sTexto.toStdString();
    EXPECT_EQ(DameTablaItems(0)->ilTextos[0]->RetornaTextoTI(1), U("Cero"));
}
