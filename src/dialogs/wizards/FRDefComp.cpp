/*
 * Shows the components of a page as grid rows, one per component, and writes the edits back to the
 * study. filas works directly on the grid's cells: loading, pasting and applying go through it,
 * and gridinfo->Actualizar() then brings the grid up to date. Ticking a kind box applies the
 * pending edits before reloading the list, and Aceptar applies them before closing; both read the
 * outcome from correcto. The same construction also serves the questionnaire-wide form, chosen by
 * fRango and a different column layout.
 */
#include "dialogs/wizards/FRDefComp.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TFormDefComp::TFormDefComp(QWidget* parent) : TFormDefComp(parent, TColumnasComp::Pagina(), false) {}

TFormDefComp::TFormDefComp(QWidget* parent, const TColumnasComp& col, bool fRango) : QDialog(parent)
{
    // The layout must be in place before Construir(), which takes column counts, widths and
    // editors from it.
    filas.col = col;
    Construir(fRango);
    // Every field's registry position as its number.
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
}

void TFormDefComp::Construir(bool fRango)
{
    setObjectName(fRango ? QStringLiteral("FormDefComp2") : QStringLiteral("FormDefComp"));
    setWindowTitle(fRango ? Tr("Definición de componentes cuestionario") : Tr("Definición de componentes"));
    PonerFondoDialogo(this);
    resize(900, 520);
    auto* raiz = new QVBoxLayout(this);

    filaSuperior = new QHBoxLayout;
    // Each box starts ticked, so the first load lists every kind.
    auto chk = [this](const char* sNombre, const QString& sTexto) {
        auto* c = new QCheckBox(sTexto, this);
        c->setObjectName(QString::fromLatin1(sNombre));
        c->setChecked(true);
        filaSuperior->addWidget(c);
        return c;
    };
    ChkPregunta = chk("ChkPregunta", fRango ? Tr("Preguntas") : Tr("Pregunta"));
    ChkVariables = chk("ChkVariables", Tr("Variables"));
    Chktextos = chk("Chktextos", Tr("Textos"));
    Chkimagenes = chk("Chkimagenes", Tr("Imágenes"));
    ChkVideos = chk("ChkVideos", fRango ? Tr("Vídeo") : Tr("Video"));
    ChkSonidos = chk("ChkSonidos", Tr("Sonidos"));
    filaSuperior->addStretch();
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"), Tr("Pegar"));
    btnvertodo = BotonDialogo(this, "btnvertodo", Tr("Autoajustar alto de fila"), Tr("Autoajustar alto de fila"));
    AnadeBotonesSinFoco(filaSuperior, {btnCopiar, btnPegar, btnvertodo});
    raiz->addLayout(filaSuperior);

    gridinfo = new TAdvStringGrid(this);
    gridinfo->setObjectName(fRango ? QStringLiteral("gridInfo") : QStringLiteral("gridinfo"));
    // Must come before TitulosComp() and any use of filas.C(), which reach the grid's cells
    // through this pointer.
    filas.SetCeldas(&gridinfo->Celdas());
    gridinfo->SetColCount(filas.col.Visibles());
    gridinfo->SetRowCount(2);
    // The columns left of the name are fixed; MostrarFilas() may fix the name as well.
    gridinfo->SetFixedCols(filas.col.nNombre);
    TitulosComp(filas);
    gridinfo->Actualizar();
    // New rows take the height of one line of text, so only rows of more
    // lines are fitted one by one.
    gridinfo->AutoSizeRow(1);
    nAltoLinea = gridinfo->RowHeights(1);
    gridinfo->verticalHeader()->setDefaultSectionSize(nAltoLinea);
    // Each column shows its whole title (the kind and page columns their
    // longest texts); the text column takes the rest.
    const QFontMetrics fm(gridinfo->font());
    for (int c = 0; c < filas.col.nTexto; ++c) {
        int w = fm.horizontalAdvance(filas.C().Cell(c, 0));
        if (c == filas.col.nTipo) w = std::max({w, fm.horizontalAdvance(TipoPregunta()), fm.horizontalAdvance(TipoTextoTabla())});
        if (c == filas.col.nPagina) w = std::max(w, fm.horizontalAdvance(Tr("Página ") + QStringLiteral("9999")));
        // The name column gets room for at least twelve wide letters, since its title is no guide
        // to the length of the names.
        if (c == filas.col.nNombre) w = std::max(w, fm.horizontalAdvance(QStringLiteral("M")) * 12);
        gridinfo->SetColWidths(c, w + 16);
    }
    gridinfo->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(gridinfo, 1);

    QPushButton* pAyuda = nullptr;
    QPushButton** ppAyuda = &pAyuda;
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, ppAyuda));
    btnAyuda = pAyuda;

    edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = filas.col.nNombre;
    p.fNumerar = false;
    p.fAtajos = false;   // Ctrl+C and Ctrl+V run this dialog's own copy and paste
    const int nMax = fRango ? 0 : 255;
    // Columns from the name up to the one before the text get a one-line editor; the text column
    // gets the memo, as its cells may hold several lines.
    for (int c = filas.col.nNombre; c < filas.col.nTexto; ++c) p.editores[c] = TEditorColumna::Texto(nMax);
    p.editores[filas.col.nTexto] = TEditorColumna::Memo();
    p.nUltimaColMovil = filas.col.nTexto;
    // AlAbrir only records a height for AlGuardar to compare with, so the answer is true for
    // whichever cell is opened.
    p.fnAlAbrir = [this](int c, int r) {
        AlAbrir(c, r);
        return true;
    };
    p.fnAlGuardar = [this](int c, int r) { AlGuardar(c, r); };
    p.copia = ParamCopiaComp(filas.col);
    edicion->AnadirGrid(gridinfo, p, this);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    omCopiar = PopupMenu2->addAction(Tr("Copiar"));
    omCopiar->setObjectName(QStringLiteral("omCopiar"));
    omCortar = PopupMenu2->addAction(Tr("Cortar"));
    omCortar->setObjectName(QStringLiteral("omCortar"));
    omPegar = PopupMenu2->addAction(Tr("Pegar"));
    omPegar->setObjectName(QStringLiteral("omPegar"));
    // Asked for only after AnadirGrid() has been given the memo column; the menu is attached only
    // if there is a memo.
    if (QPlainTextEdit* m = edicion->Memo(gridinfo)) {
        m->setObjectName(QStringLiteral("Memo"));
        m->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m, &QWidget::customContextMenuRequested, this, [this, m](const QPoint& pt) { PopupMenu2->popup(m->mapToGlobal(pt)); });
    }
    connect(omCopiar, &QAction::triggered, this, &TFormDefComp::omCopiarClick);
    connect(omCortar, &QAction::triggered, this, &TFormDefComp::omCortarClick);
    connect(omPegar, &QAction::triggered, this, &TFormDefComp::omPegarClick);

    // clicked comes from the user and not from setChecked(), so putting a box back in
    // ChkVariablesClick does not start another apply. On the questionnaire form the boxes are not
    // connected here.
    if (!fRango)
        for (QCheckBox* c : {ChkPregunta, ChkVariables, Chktextos, Chkimagenes, ChkVideos, ChkSonidos})
            connect(c, &QCheckBox::clicked, this, [this, c] { ChkVariablesClick(c); });
    // The grid's copy and paste keys run the same handlers as the buttons, so they too close an
    // open editor first.
    connect(gridinfo, &TAdvStringGrid::CopiarPedido, this, &TFormDefComp::btnCopiarClick);
    connect(gridinfo, &TAdvStringGrid::PegarPedido, this, &TFormDefComp::btnPegarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormDefComp::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormDefComp::btnPegarClick);
    connect(btnvertodo, &QPushButton::clicked, this, &TFormDefComp::btnvertodoClick);
    connect(btnAyuda, &QPushButton::clicked, this, [this] { ACAyudaExecute(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { ACAyudaExecute(); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormDefComp::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormDefComp::showEvent(QShowEvent* e)
{
    if (!fMostrado) FormShow();
    QDialog::showEvent(e);
}

void TFormDefComp::FormShow()
{
    // Loading happens on the first show, not in the constructor, so nPag has to be set between the
    // two.
    fMostrado = true;
    CargarComponentes();
    setWindowTitle(Tr("Información componentes página ") + QString::number(nPag));
}

TTiposListados TFormDefComp::Tipos() const
{
    TTiposListados t;
    t.fPreguntas = ChkPregunta->isChecked();
    t.fVariables = ChkVariables->isChecked();
    t.fTextos = Chktextos->isChecked();
    t.fImagenes = Chkimagenes->isChecked();
    t.fVideos = ChkVideos->isChecked();
    t.fSonidos = ChkSonidos->isChecked();
    return t;
}

void TFormDefComp::MostrarFilas(bool fVacioDeshabilita)
{
    TCeldasGrid& c = filas.C();
    // Read before the empty row is added, because afterwards the row count no longer tells an
    // empty list from one component.
    const bool fVacio = c.RowCount() <= 1;
    if (fVacio) c.SetRowCount(2);   // a title row over one empty row, as a grid keeps it
    // Also the first column that can be edited: if the name were column 3, an ordinary list would
    // fix 0 to 2 and start at 3, and an entity question would fix 0 to 3 and start at 4.
    const int nFijas = filas.fEntidad ? filas.col.nNombre + 1 : filas.col.nNombre;
    if (TParamGrid* p = edicion->Param(gridinfo)) {
        // An entity question's name and text are only shown.
        p->F = nFijas;
        p->editores[filas.col.nTexto].fSoloLectura = filas.fEntidad;
    }
    btnAceptar->setEnabled(!(fVacio && fVacioDeshabilita));
    gridinfo->Actualizar();
    gridinfo->SetFixedRows(1);
    gridinfo->SetFixedCols(nFijas);
    // Placed after the fixed rows and columns are set, so the cursor starts on the first editable
    // cell under the titles.
    gridinfo->SetCelda(nFijas, 1);
    gridinfo->setFocus();
    AjustarAltos();
}

void TFormDefComp::AjustarAltos()
{
    // The same heights as fitting every row, without resizing the rows of
    // one line that have that height already (a resize costs the whole column).
    const TCeldasGrid& c = filas.C();
    gridinfo->AutoSizeRow(0);
    for (int r = 1; r < c.RowCount(); ++r) {
        bool fVarias = false;
        // A row counts as several lines when one of its cells holds a carriage return, so text
        // stored with a bare line feed would be given the height of one line.
        for (int k = 0; k < c.ColCount() && !fVarias; ++k) fVarias = c.Cell(k, r).contains(u'\r');
        if (fVarias)
            gridinfo->AutoSizeRow(r);
        else if (gridinfo->RowHeights(r) != nAltoLinea)
            gridinfo->SetRowHeights(r, nAltoLinea);
    }
}

void TFormDefComp::CargarComponentes()
{
    CargaFilasPagina(filas, nPag, Tipos());
    // An empty list disables Aceptar, except for the page values -1 and -2, where it stays
    // enabled.
    MostrarFilas(nPag != -1 && nPag != -2);
}

void TFormDefComp::Recargar()
{
    // Override cursors stack in Qt, so each path out of here must reach the restore below; an
    // early return would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Cells are blanked before the row count drops to 2, so the row that is kept carries no text
    // from the old list into the new one.
    for (int r = 0; r < filas.C().RowCount(); ++r)
        for (int c = 0; c <= filas.col.nNum; ++c) filas.C().SetCell(c, r, QString());
    filas.C().SetRowCount(2);
    CargarComponentes();
    QApplication::restoreOverrideCursor();
}

void TFormDefComp::btnAplicarClick()
{
    // correcto is how the callers learn the result. It is false until AplicaFilas() reports that
    // the rows were written.
    correcto = false;
    const bool fEscrito = AplicaFilas(filas, nPag, false);
    gridinfo->Actualizar();
    correcto = fEscrito;
}

void TFormDefComp::btnAceptarClick()
{
    // Leaving the editor puts its text into the cell; without this the value being typed would
    // miss the apply.
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    btnAplicarClick();
    // When the rows are refused the dialog stays open with the edits in the grid.
    if (correcto) accept();
}

void TFormDefComp::ChkVariablesClick(QCheckBox* chk)
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    // Reloading replaces the grid's rows, so the edits have to be written first or they would be
    // lost.
    btnAplicarClick();
    if (!correcto) {
        // Refused: the box goes back and the grid keeps the edits.
        if (chk) {
            const QSignalBlocker b(chk);
            // By the time clicked arrives the box has already changed, so inverting it again
            // restores the earlier tick. The list on screen then still matches the boxes.
            chk->setChecked(!chk->isChecked());
        }
        return;
    }
    // Loads with the new ticks, which Tipos() reads from the boxes.
    Recargar();
}

void TFormDefComp::btnCopiarClick()
{
    // Closes the editor so that the copy includes the text just typed.
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    edicion->Copiar(gridinfo);
}

void TFormDefComp::btnPegarClick()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    const TCeldaGrid c = PegaFilasComp(filas, TMisc::LeerTextoPort(), gridinfo->Row());
    gridinfo->Actualizar();
    // The cursor is kept off the fixed columns: a paste ending in column 1 of a grid with 4 fixed
    // columns leaves it in column 4.
    gridinfo->SetCelda(std::max(c.nCol, gridinfo->FixedCols()), c.nFila);
}

void TFormDefComp::btnvertodoClick() { AjustarAltos(); }

void TFormDefComp::ACAyudaExecute() { MostrarAyuda(10029); }

void TFormDefComp::omCopiarClick()
{
    // Works on the selection inside the memo, unlike btnCopiarClick, which copies from the grid.
    if (QPlainTextEdit* m = edicion->Memo(gridinfo)) m->copy();
}

void TFormDefComp::omCortarClick()
{
    if (QPlainTextEdit* m = edicion->Memo(gridinfo)) m->cut();
}

void TFormDefComp::omPegarClick()
{
    // Runs before the paste because the memo takes the clipboard as it finds it.
    NormalizarSaltosPortapapeles();
    if (QPlainTextEdit* m = edicion->Memo(gridinfo)) m->paste();
}

void TFormDefComp::GuardarEdit() { edicion->Guardar(gridinfo); }

void TFormDefComp::SigCelda(int nIncCol, int nIncFil) { edicion->SigCelda(gridinfo, nIncCol, nIncFil); }

void TFormDefComp::AlAbrir(int c, int r)
{
    // Cleared first, so a height remembered from an earlier cell can't be compared with this one.
    fAltoAbierto = false;
    // Only the height cell of a question row, in a layout without a page column, goes on to be
    // remembered.
    if (filas.col.nPagina >= 0 || c != filas.col.nX + 3 || filas.C().Cell(filas.col.nTipo, r) != TipoPregunta()) return;
    bool fOK = false;
    const int n = filas.C().Cell(c, r).trimmed().toInt(&fOK);
    // A cell that is not a whole number leaves the flag off, and saving it then offers no
    // rescaling.
    if (!fOK) return;
    nAltopreg = n;
    fAltoAbierto = true;
}

void TFormDefComp::AlGuardar(int c, int r)
{
    const TColumnasComp& col = filas.col;
    const QString s = filas.C().Cell(c, r);
    if (c >= col.nX && c <= col.nX + 3) {
        double d = 0;
        // The message only warns: the wrong text stays in the cell and the rest of the save goes
        // on.
        if (!LeeRealCelda(s, d)) MostrarMensajeAviso(Tr("Valor incorrecto"), Tr("Valor real"));
    }
    if (fAltoAbierto && c == col.nX + 3 && filas.C().Cell(col.nTipo, r) == TipoPregunta()) {
        // Switched off before the question is shown, so one opening of the cell asks at most once.
        fAltoAbierto = false;
        bool fOK = false;
        const int n = s.trimmed().toInt(&fOK);
        // A height of 0 on either side scales nothing, so nothing is asked.
        if (fOK && n != nAltopreg && n > 0 && nAltopreg > 0 &&
            MostrarMensajeSiNo(Tr("¿Desea recalcular el tamaño del resto de componentes?"), Tr("Recalcular")) != nResNo) {
            // Gets both heights: changing 200 to 300 passes 200 as the old one and 300 as the new.
            // Any answer other than nResNo leads here.
            RecalculaAltos(filas, r, nAltopreg, n);
            gridinfo->Actualizar();
        }
    }
    // Runs after each save, since the new text may have more or fewer lines than before.
    gridinfo->AutoSizeRow(r);
}
