// The item-table editor's rows, codes and styles grids: their editing over
// the shared grid engine, the buttons beside them, and the subtable clipboard.
#include "dialogs/itemtables/FRCuadro.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "dialogs/itemtables/RejillasCuadro.h"
#include "dialogs/itemtables/TiposTabla.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The language hook is optional, so it is tested before the call; without it the application's own
// interface language is used.
QString Interfaz()
{
    return gEnlacesApp.IdiomaInterfaz ? gEnlacesApp.IdiomaInterfaz() : IdiomaInterfazApp();
}

// A sub-dialog by class name; one nobody registered takes the pending road.
int Subdialogo(const QString& sClase, const QString& sCaption, QWidget* padre, QVariantMap& p)
{
    // An unregistered class gives Rejected with p untouched. Callers that read a result from p
    // afterwards then find just what they put in, so their own default value applies.
    if (!DialogoRegistrado(sClase)) {
        if (gEnlacesApp.ComandoPendiente) gEnlacesApp.ComandoPendiente(sCaption);
        return QDialog::Rejected;
    }
    return AbrirDialogo(sClase, padre, p);
}

// A small button laid at the right end of a grid's text box.
QPushButton* BotonLateral(const QString& sTexto, const char* sNombre, const QString& sHint, QWidget* padre)
{
    // The button takes no focus, so a click leaves the keyboard in the open text box. The click
    // handlers depend on that box still being the open editor. It starts hidden and is handed to
    // the grid engine as the companion of certain columns.
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    b->setToolTip(sHint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(24);
    b->hide();
    return b;
}

// A text set by the program is never cut to the box's typing limit.
void PonTexto(QLineEdit* e, const QString& s)
{
    // The limit is raised before setText, because QLineEdit truncates to maxLength at that moment.
    // With a limit of 255 and a text of 300 characters, the limit becomes 300 and the whole text
    // goes in.
    if (e->maxLength() < s.size()) e->setMaxLength(int(s.size()));
    e->setText(s);
    e->setCursorPosition(int(s.size()));
}

// With no study open there is nothing to flag and the call does nothing.
void MarcaModificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// The language numbers in the header cells of columns nPrimera .. nUltima.
QList<int> IdiomasDeCabecera(const TAdvStringGrid* g, int nPrimera, int nUltima)
{
    // When nUltima is below nPrimera the list is empty, which is the case of a grid without
    // further languages. A header that is not a number would enter as 0.
    QList<int> l;
    for (int c = nPrimera; c <= nUltima; ++c) l << g->Cells(c, 0).toInt();
    return l;
}

// Grid rows written from the trailing row on, one new trailing row after each.
void AnadeFilas(TAdvStringGrid* g, const std::vector<TFilaRejilla>& filas)
{
    // The last row of these grids is an empty one waiting for input. With a count of 4 the first
    // new row goes into row 3, the count becomes 5 and row 4 is cleared as the new trailing row.
    // Clearing before writing leaves blank the columns that a short row does not reach.
    g->BeginUpdate();
    for (const TFilaRejilla& f : filas) {
        const int r = g->RowCount() - 1;
        g->Celdas().LimpiarFila(r);
        for (int c = 0; c < f.size(); ++c) g->SetCells(c, r, f[c]);
        g->SetRowCount(r + 2);
        g->Celdas().LimpiarFila(r + 1);
    }
    g->EndUpdate();
}

}   // namespace

// Runs once the grids and their designed buttons exist, since it reads their parents and connects
// them. The order inside matters: the engine comes first, then the drop-down lists, then the grids
// whose columns refer to those lists by name.
void TFormCuadro::PreparaRejillas()
{
    edicion = new TEdicionGrid(this);
    BtnHtmlTxt = BotonLateral(QStringLiteral("..."), "BtnHtmlTxt", Tr("Editor html"), Gridtextos->parentWidget());
    BtnHtmlCod = BotonLateral(QStringLiteral("..."), "BtnHtmlCod", Tr("Editor html"), gridCod->parentWidget());
    BtnEstiloGrid = BotonLateral(QStringLiteral("..."), "BtnEstiloGrid", Tr("Seleccionar estilos"), GridEstilos->parentWidget());
    for (QPushButton* b : {BtnCalcTxt, BtnCalcCod, BtnImagenCod}) b->setFocusPolicy(Qt::NoFocus);

    QWidget* pEstilos = GridEstilos->parentWidget();
    BtnCopiarEst = new QPushButton(Tr("Copiar"), pEstilos);
    BtnCopiarEst->setObjectName(QStringLiteral("BtnCopiarEst"));
    BtnPegarEst = new QPushButton(Tr("Pegar"), pEstilos);
    BtnPegarEst->setObjectName(QStringLiteral("BtnPegarEst"));
    // The two buttons get a row of their own below the grid, pushed left by the stretch. This is
    // possible just when the page has a box layout, hence the cast.
    if (auto* v = qobject_cast<QBoxLayout*>(pEstilos->layout())) {
        auto* h = new QHBoxLayout;
        h->addWidget(BtnCopiarEst);
        h->addWidget(BtnPegarEst);
        h->addStretch(1);
        v->addLayout(h);
    }

    // The list names must match those in ParamRejillaTextos and ParamRejillaCodigos letter for
    // letter, as the name is the sole link between a column and its list.
    const QStringList slSiNo = {Tr("No"), Tr("Sí")};
    edicion->AnadirLista(QStringLiteral("ComboFijoTxt"), TextosFijoFilas(), Gridtextos->parentWidget());
    edicion->AnadirLista(QStringLiteral("ComboVariableTxt"), slSiNo, Gridtextos->parentWidget());
    edicion->AnadirLista(QStringLiteral("ComboFijoCod"), TextosFijoCodigos(), gridCod->parentWidget());
    edicion->AnadirLista(QStringLiteral("ComboOcultaCod"), slSiNo, gridCod->parentWidget());
    edicion->AnadirLista(QStringLiteral("ComboExcluyenteCod"), slSiNo, gridCod->parentWidget());

    TParamGrid pt = ParamRejillaTextos();
    // One button serves two columns, the text (1) and the right-hand text (6). BtnHtmlTxtClick
    // needs no column test because it works on whatever the open box holds.
    pt.editores[1].pCompanero = BtnHtmlTxt;
    pt.editores[6].pCompanero = BtnHtmlTxt;
    pt.fnAlAbrir = [this](int c, int) {
        if (c == 2) BtnCalcTxt->setEnabled(true);
        return true;
    };
    // The commit that completes the trailing row turns it into an entry, and the count is passed
    // with that row added. With one row present and the second being completed, ReevaluaMaxdiff
    // receives 2, the one count for which its box can show.
    pt.fnAlGuardar = [this](int c, int) {
        if (SeraEntrada(Gridtextos->Celdas(), *edicion->Param(Gridtextos), c)) ReevaluaMaxdiff(NumFilasTextos() + 1);
    };
    edicion->AnadirGrid(Gridtextos, pt);

    TParamGrid pc = ParamRejillaCodigos();
    pc.editores[1].pCompanero = BtnHtmlCod;
    // Opening the value cell of a still blank trailing row proposes a code. Just the rows with a
    // number in column 0 are consulted: values 1, 2 and 7 propose 8, and a grid without rows
    // proposes 1. A value already typed there is kept.
    pc.fnAlAbrir = [this](int c, int r) {
        if (c == 2 && r == gridCod->RowCount() - 1 && gridCod->Cells(0, r).isEmpty() && gridCod->Cells(2, r).isEmpty()) {
            QStringList sl;
            for (int k = 1; k < gridCod->RowCount(); ++k)
                if (!gridCod->Cells(0, k).isEmpty()) sl << gridCod->Cells(2, k);
            gridCod->SetCells(2, r, DameSiguienteCodigo(sl));
        }
        // The calculator belongs to the condition column (4) and the image picker to the image
        // column (3). Their click handlers test the same columns again.
        BtnCalcCod->setEnabled(c == 4);
        BtnImagenCod->setEnabled(c == 3);
        return true;
    };
    // Once the cell is committed neither button has a box to write to, so both are disabled until
    // a suitable column opens.
    pc.fnAlGuardar = [this](int, int) {
        BtnCalcCod->setEnabled(false);
        BtnImagenCod->setEnabled(false);
    };
    // A hidden "Excluyente" column is passed over in the direction of the move.
    pc.fnReabre = [this](int c) {
        if (c != 7 || !gridCod->isColumnHidden(7)) return true;
        TCeldaGrid sig;
        // The direction is deduced from the column left behind. Arriving from column 1 counts as a
        // move backwards, so the search goes on to the left; from any other column, such as 6, it
        // goes on to the right.
        const bool fDerecha = nColPreviaCod != 1;
        if (SigCeldaGrid(gridCod->Celdas(), 1, {7, gridCod->Row()}, fDerecha ? 1 : -1, 0, sig, nUltimaColCodigos))
            gridCod->SetCelda(sig.nCol, sig.nFila);
        return true;
    };
    edicion->AnadirGrid(gridCod, pc);
    // The old column must be saved before it is overwritten, because fnReabre above reads it to
    // learn where the move came from.
    connect(gridCod, &TAdvStringGrid::CeldaCambiada, this, [this](int c, int) {
        nColPreviaCod = nColActualCod;
        nColActualCod = c;
    });

    TParamGrid pe = ParamRejillaEstilos();
    pe.editores[2].pCompanero = BtnEstiloGrid;
    edicion->AnadirGrid(GridEstilos, pe);

    // Column 0 holds the row numbers as plain text, so a dragged row carries its old number along
    // until the rows are numbered again.
    for (TAdvStringGrid* g : {Gridtextos, gridCod}) {
        g->SetMoverFilas(true);
        connect(g, &TAdvStringGrid::FilaMovida, this, [this, g] { RenumeraFilas(g); });
    }
    // The columns past the last editable one hold the other languages and the row's internal data.
    // They travel with the row but are not shown.
    for (int c = nUltimaColTextos + 1; c < Gridtextos->ColCount(); ++c) Gridtextos->setColumnHidden(c, true);
    // The six columns fit the tab without scrolling the number column away.
    Gridtextos->SetColWidths(0, 30);
    gridCod->SetColWidths(0, 30);

    // The engine's own shortcuts are switched off in the parameters of the three grids. Their copy
    // and paste requests come here instead, so keyboard and buttons share one path and a paste
    // also marks the study as modified.
    connect(Gridtextos, &TAdvStringGrid::CopiarPedido, this, &TFormCuadro::BtnCopiarTxtClick);
    connect(Gridtextos, &TAdvStringGrid::PegarPedido, this, &TFormCuadro::BtnPegarTxtClick);
    connect(gridCod, &TAdvStringGrid::CopiarPedido, this, &TFormCuadro::BtnCopiarCodClick);
    connect(gridCod, &TAdvStringGrid::PegarPedido, this, &TFormCuadro::BtnPegarCodClick);
    connect(GridEstilos, &TAdvStringGrid::CopiarPedido, this, &TFormCuadro::BtnCopiarEstClick);
    connect(GridEstilos, &TAdvStringGrid::PegarPedido, this, &TFormCuadro::BtnPegarEstClick);
    connect(BtnEliminarTxt, &QPushButton::clicked, this, &TFormCuadro::BtnEliminarTxtClick);
    connect(BtnCopiarTxt, &QPushButton::clicked, this, &TFormCuadro::BtnCopiarTxtClick);
    connect(BtnPegarTxt, &QPushButton::clicked, this, &TFormCuadro::BtnPegarTxtClick);
    connect(BtnEliminarCod, &QPushButton::clicked, this, &TFormCuadro::BtnEliminarCodClick);
    connect(BtnCopiarCod, &QPushButton::clicked, this, &TFormCuadro::BtnCopiarCodClick);
    connect(BtnPegarCod, &QPushButton::clicked, this, &TFormCuadro::BtnPegarCodClick);
    connect(BtnCopiarEst, &QPushButton::clicked, this, &TFormCuadro::BtnCopiarEstClick);
    connect(BtnPegarEst, &QPushButton::clicked, this, &TFormCuadro::BtnPegarEstClick);
    connect(BtnCalcTxt, &QPushButton::clicked, this, &TFormCuadro::BtnCalcTxtClick);
    connect(BtnCalcCod, &QPushButton::clicked, this, &TFormCuadro::BtnCalcCodClick);
    connect(BtnImagenCod, &QPushButton::clicked, this, &TFormCuadro::BtnImagenCodClick);
    connect(BtnHtmlTxt, &QPushButton::clicked, this, &TFormCuadro::BtnHtmlTxtClick);
    connect(BtnHtmlCod, &QPushButton::clicked, this, &TFormCuadro::BtnHtmlCodClick);
    connect(BtnEstiloGrid, &QPushButton::clicked, this, &TFormCuadro::BtnEstiloGridClick);
    connect(BtnRepetirTxt, &QPushButton::clicked, this, &TFormCuadro::BtnRepetirTxtClick);
    connect(BtnRepetirCod, &QPushButton::clicked, this, &TFormCuadro::BtnRepetirCodClick);
    connect(BntCopiarSub, &QPushButton::clicked, this, &TFormCuadro::BntCopiarSubClick);
    connect(BtnPegarSub, &QPushButton::clicked, this, &TFormCuadro::BtnPegarSubClick);
}

// The trailing row is left out, because an empty column 0 is what tells it from a real row. With a
// count of 5, rows 1 to 3 are numbered and row 4 stays blank.
void TFormCuadro::RenumeraFilas(TAdvStringGrid* g)
{
    for (int r = 1; r < g->RowCount() - 1; ++r) g->SetCells(0, r, QString::number(r));
}

// Lays out the hidden columns: two blocks with one column per other language, then two internal
// ones. With 2 other languages nIdiomasTXT is 8 and nTotalIdiomas is 10, so the blocks are columns
// 7-8 and 9-10, the internal ones 11 and 12, and the count is 13. BtnEliminarTxtClick finds a
// row's key through nTotalIdiomas + 1.
void TFormCuadro::ColumnasIdiomasTextos()
{
    const QList<int> otros = OtrosIdiomas();
    const int k = int(otros.size());
    nIdiomasTXT = 6 + k;
    nTotalIdiomas = nIdiomasTXT + k;
    Gridtextos->SetColCount(nTotalIdiomas + 3);
    for (int j = 0; j < k; ++j) {
        Gridtextos->SetCells(7 + j, 0, QString::number(otros[j]));
        Gridtextos->SetCells(nIdiomasTXT + 1 + j, 0, QString::number(otros[j]));
    }
    Gridtextos->SetCells(nTotalIdiomas + 1, 0, QString());
    Gridtextos->SetCells(nTotalIdiomas + 2, 0, QString());
    // Hiding is repeated here because the number of columns may have changed since
    // PreparaRejillas.
    for (int c = nUltimaColTextos + 1; c < Gridtextos->ColCount(); ++c) Gridtextos->setColumnHidden(c, true);
}

// ---------------------------------------------------------------- commits and moves

void TFormCuadro::GuardarEditTextos()
{
    edicion->Guardar(Gridtextos);
}

void TFormCuadro::GuardarEditCod()
{
    edicion->Guardar(gridCod);
}

void TFormCuadro::GuardarEditEstilo()
{
    edicion->Guardar(GridEstilos);
}

void TFormCuadro::SigCeldaTextos(int nIncCol, int nIncFil)
{
    edicion->SigCelda(Gridtextos, nIncCol, nIncFil);
}

void TFormCuadro::SigCeldaCod(int nIncCol, int nIncFil)
{
    edicion->SigCelda(gridCod, nIncCol, nIncFil);
}

void TFormCuadro::SigCeldaEstilos(int nIncCol, int nIncFil)
{
    edicion->SigCelda(GridEstilos, nIncCol, nIncFil);
}

// The box can show with exactly two entries, a type other than tvMul and one of two methods. Only
// its visibility changes; its tick is left as it was.
void TFormCuadro::ReevaluaMaxdiff(int nEntradas)
{
    if (DameTipoVarNom(ComboTipo->currentText()) == tvMul || nEntradas != 2) {
        ChkMaxdiff->setVisible(false);
        return;
    }
    const QString m = CmbMetodo->currentText();
    // The combo shows translated captions, so the method names are translated before they are
    // compared.
    ChkMaxdiff->setVisible(m == Tr(metodo_ti::sRadio) || m == Tr(metodo_ti::sBotones));
}

// ---------------------------------------------------------------- delete, copy, paste

void TFormCuadro::BtnEliminarTxtClick()
{
    // The editor is left first, since it may stand on a row that is about to go.
    edicion->SalirEditor();
    // The generator entries of the loaded rows go before the rows.
    TTablaitems* t = Cargada() ? Tablaitems() : nullptr;
    const TRectGrid sel = Gridtextos->Selection();
    // The selection is clamped to the data: the header row 0 is never touched, nor anything past
    // the last row.
    for (int r = std::max(1, sel.Top); r <= std::min(sel.Bottom, Gridtextos->RowCount() - 1); ++r) {
        if (r == Gridtextos->RowCount() - 1 && Gridtextos->Cells(0, r).isEmpty()) continue;   // the trailing row
        // The row's key sits in a hidden cell that disappears with the row, so it has to be read
        // before Eliminar. Just a key above 0 has a list to delete.
        const int nClave = TEstadoCuadro::ClaveDeCelda(Gridtextos->Cells(nTotalIdiomas + 1, r));
        // t is null unless a table is loaded, and the call is made either way.
        estado.QuitaGeneradoresFila(nClave, Gridtextos->Cells(nTotalIdiomas + 2, r), t);
        if (nClave > 0) estado.BorraLista(nClave);
    }
    edicion->Eliminar(Gridtextos);
    MarcaModificado();
}

void TFormCuadro::BtnCopiarTxtClick()
{
    edicion->Copiar(Gridtextos);
}

void TFormCuadro::BtnPegarTxtClick()
{
    // An empty clipboard returns at once, so that a paste without effect does not mark the study
    // as modified.
    if (TMisc::LeerTextoPort().isEmpty()) return;
    edicion->Pegar(Gridtextos);
    MarcaModificado();
}

void TFormCuadro::BtnEliminarCodClick()
{
    // Unlike the text rows, the code rows have no per-row state to release before they are
    // deleted.
    edicion->Eliminar(gridCod);
    MarcaModificado();
}

void TFormCuadro::BtnCopiarCodClick()
{
    edicion->Copiar(gridCod);
}

void TFormCuadro::BtnPegarCodClick()
{
    if (TMisc::LeerTextoPort().isEmpty()) return;
    edicion->Pegar(gridCod);
    MarcaModificado();
}

void TFormCuadro::BtnCopiarEstClick()
{
    edicion->Copiar(GridEstilos);
}

void TFormCuadro::BtnPegarEstClick()
{
    if (TMisc::LeerTextoPort().isEmpty()) return;
    edicion->Pegar(GridEstilos);
    MarcaModificado();
}

// ---------------------------------------------------------------- buttons of the open text boxes

void TFormCuadro::BtnCalcTxtClick()
{
    QLineEdit* e = edicion->EditTexto(Gridtextos);
    // The grid shares one text box among its text columns. The calculator works just while that
    // box is the editor in use, otherwise its answer would go into a box tied to no cell.
    if (!e || edicion->EditorAbierto() != e) return;
    // The text travels both ways under the same key. On Rejected the box keeps its text, and an
    // accepted one goes through PonTexto because it may exceed the typing limit.
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (Subdialogo(QStringLiteral("TformCalLog"), Tr("Calculadora"), this, p) == QDialog::Accepted)
        PonTexto(e, p.value(QStringLiteral("sTexEdi")).toString());
    // The dialog took the focus. It goes back to the box just when the box is still visible.
    if (e->isVisible()) e->setFocus();
}

void TFormCuadro::BtnCalcCodClick()
{
    QLineEdit* e = edicion->EditTexto(gridCod);
    // The same box serves columns 1 to 4 here, so the column is tested too; without that, a
    // condition could land in the text, value or image of the code.
    if (!e || edicion->EditorAbierto() != e || gridCod->Col() != 4) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (Subdialogo(QStringLiteral("TformCalLog"), Tr("Calculadora"), this, p) == QDialog::Accepted)
        PonTexto(e, p.value(QStringLiteral("sTexEdi")).toString());
    if (e->isVisible()) e->setFocus();
}

void TFormCuadro::BtnImagenCodClick()
{
    QLineEdit* e = edicion->EditTexto(gridCod);
    // Column 3 is tested for the same reason as in BtnCalcCodClick: a file path must not end up in
    // another column.
    if (!e || edicion->EditorAbierto() != e || gridCod->Col() != 3) return;
    TPeticionArchivo p;
    p.slFiltros = {QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF Image (*.gif)"),
                   QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("JPEG Image File (*.jpeg)"),
                   QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG Image (*.png)"), QStringLiteral("Icons (*.ico)"),
                   QStringLiteral("Enhanced Metafiles (*.emf)"), QStringLiteral("Metafiles (*.wmf)")};
    p.nIndice = 1;
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (!r.fCancelado) PonTexto(e, r.sRuta);
    if (e->isVisible()) e->setFocus();
}

namespace {

// The box's text to the shared HTML editor with the CSS class; its answer
// replaces the text unless the editor was cancelled.
void EditarHtmlCaja(QLineEdit* e, const QString& sClase)
{
    QString s = e->text();
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The CR LF pairs go before the lone line feeds. In the other order the line feed of each pair
    // would be replaced by itself and a stray carriage return would stay in the text.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // The editor works on the copy s, so a cancelled edit or an absent hook leaves the box
    // unchanged.
    if (gEnlacesApp.EditarHTML && gEnlacesApp.EditarHTML(s, sClase)) PonTexto(e, s);
    if (e->isVisible()) e->setFocus();
}

}   // namespace

void TFormCuadro::BtnHtmlTxtClick()
{
    QLineEdit* e = edicion->EditTexto(Gridtextos);
    // The CSS class is read from the styles grid by position, row 4 here and row 3 in
    // BtnHtmlCodClick. Reordering that grid's rows would hand over the wrong class.
    if (e && edicion->EditorAbierto() == e) EditarHtmlCaja(e, GridEstilos->Cells(2, 4));
}

void TFormCuadro::BtnHtmlCodClick()
{
    QLineEdit* e = edicion->EditTexto(gridCod);
    if (e && edicion->EditorAbierto() == e) EditarHtmlCaja(e, GridEstilos->Cells(2, 3));
}

void TFormCuadro::BtnEstiloGridClick()
{
    QLineEdit* e = edicion->EditTexto(GridEstilos);
    if (!e || edicion->EditorAbierto() != e) return;
    QVariantMap m{{QStringLiteral("sEstilSel"), e->text()}};
    if (Subdialogo(QStringLiteral("TFormSelEstilos"), Tr("Seleccionar estilos"), this, m) == QDialog::Accepted)
        PonTexto(e, m.value(QStringLiteral("sEstilSel")).toString());
    if (e->isVisible()) e->setFocus();
}

// ---------------------------------------------------------------- repeat

void TFormCuadro::BtnRepetirCodClick()
{
    // The editor is closed first because the new rows are written from the trailing row on, which
    // may be the one being edited.
    edicion->SalirEditor();
    // The type the grid shows; the working copy's own where none is chosen.
    int nTipo = TipoCampoCodigos();
    if (nTipo <= tvNoDef)
        if (const TSubTablaitems* s = estado.SubTablaAux()) nTipo = s->Tipo;
    if (nTipo <= tvNoDef) {
        MostrarMensajeAviso(Tr("Seleccione el tipo de variable."), TituloCuadroItems());
        return;
    }
    QVariantMap p{{QStringLiteral("Tipo"), nTipo}};
    Subdialogo(QStringLiteral("TFormRepCod"), Tr("Repetir códigos"), this, p);
    // The outcome is read from the map and not from the return code. nVarAct wins over nVar, and
    // with neither present, as after an unregistered dialog, the -1 ends the method.
    const int nVar = p.value(QStringLiteral("nVarAct"), p.value(QStringLiteral("nVar"), -1)).toInt();
    if (nVar < 0) return;
    const QList<int> otros = IdiomasDeCabecera(gridCod, 8, nIdiomasCOD);
    // The trailing row's index is also the number its first new entry must show, since row 1 is
    // number 1. The "Excluyente" cell is filled just for tvMul.
    AnadeFilas(gridCod, FilasRepetirCodigos(nVar, gridCod->RowCount() - 1, otros, nTipo == tvMul));
}

void TFormCuadro::BtnRepetirTxtClick()
{
    edicion->SalirEditor();
    QVariantMap p;
    Subdialogo(QStringLiteral("TFormRepTextosTab"), Tr("Repetir textos"), this, p);
    // This is a 0-based index, as the TFormRepTextosTab opener returns it, and not the 1-based
    // table number. That opener stores -1 when nothing was chosen, and t then stays null.
    const int n = p.value(QStringLiteral("nVarAct"), p.value(QStringLiteral("nVar"), -1)).toInt();
    const TTablaitems* t = n >= 0 ? DameTablaItems(n) : nullptr;
    if (!t) return;
    // Just the first language block, from column 7 to nIdiomasTXT, is filled. The second block and
    // the internal columns stay blank, so a repeated row carries no key of the table it came from.
    const QList<int> otros = IdiomasDeCabecera(Gridtextos, 7, nIdiomasTXT);
    AnadeFilas(Gridtextos, FilasRepetirTextos(*t, Gridtextos->RowCount() - 1, gEdicion.nIdiomaEdicion, otros, Interfaz()));
}

// ---------------------------------------------------------------- subtable clipboard

void TFormCuadro::BntCopiarSubClick()
{
    // Row 0 is the header, so row r shows copy r - 1. The range test must come before the
    // dereference below, and copying also makes the chosen row the current working copy.
    const int r = GridSubtablas->Row();
    if (r < 1 || r > estado.NumCopias()) return;
    estado.nSubTablaAux = r - 1;
    TMisc::EscribirTextoPort(TextoCopiaSubtabla(*estado.SubTablaAux()));
}

void TFormCuadro::BtnPegarSubClick()
{
    // The clipboard is parsed into a separate object. If it cannot be read, the object is dropped
    // and the list stays as it was.
    auto s = std::make_unique<TSubTablaitems>();
    if (!PegaSubtablaTexto(TMisc::LeerTextoPort(), *s)) return;
    QStringList slNombres;
    for (const auto& c : estado.ilSubtablasAux) slNombres << c->sNombre;
    // The name is made unique against the copies already held, before the new one joins them.
    s->sNombre = NombreSubtablaPegada(s->sNombre, slNombres);
    estado.ilSubtablasAux.push_back(std::move(s));
    // s is empty after the move, so from here on the pasted subtable is reached through its index,
    // the last one.
    estado.nSubTablaAux = estado.NumCopias() - 1;
    estado.AnyadeEntradaListas();
    CargaRejillaSubtablas();
    // The pasted row is selected without the row-change logic.
    const int nFila = estado.NumCopias();
    // The flag must surround SetCelda alone: it keeps the row-change logic from running while the
    // panel still shows the previous subtable.
    fCargandoRejilla = true;
    GridSubtablas->SetCelda(1, nFila);
    fCargandoRejilla = false;
    // Set by hand because the skipped logic did not do it; otherwise the next row change would
    // start from the wrong row.
    nRowAnterior = nFila;
    TSubTablaitems* p = estado.SubTablaAux();
    CargaPanelSubtabla(p);
    CargaCodigosSubtabla(p);
    // Cleared after the panel and codes are loaded. The pasted subtable is already in the list, so
    // there is nothing left to accept.
    fSubtabModificada = false;
    BtnAceptarSubtabla->setVisible(false);
}
