/*
 * Lays editors over the current cell of a dialog's grids and turns their keys and focus changes
 * into commits, moves and closings. Signals of a grid lead to Abrir, which picks the editor for
 * the cell's column, fills it and records it in gAbierto and pAbierto; eventFilter then watches
 * that editor. A moving key commits through GuardarEn and goes on through SigCelda, while a loss
 * of focus ends in Salir, which may commit and then hides. The two share tecla and fSaliendo, so
 * that one text is not committed twice and the exit does not re-enter itself. Copy, paste and
 * delete leave the open editor before they touch the cells.
 */
#include "platform/EdicionGrid.h"

#include "common/Mensajes.h"
#include "common/Misc.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <limits>

// One grid's record. It is held by unique_ptr in grids, so its address stays put when the vector
// grows; gAbierto and the lambdas of AnadirGrid keep that bare address. The widgets are QPointers,
// which read null once their parent has deleted them.
struct TEdicionGrid::TGridEditado {
    QPointer<TAdvStringGrid> grid;
    TParamGrid p;
    QPointer<QWidget> padre;
    QPointer<QLineEdit> edit;
    QPointer<QPlainTextEdit> memo;
    QPointer<QValidator> digitos;   // the text box's digits-only rule, made once
    int nUltimoMax = 0;             // the text box's limit last set; 0 for none
};

namespace {

QString TextoEditor(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        QString s = m->toPlainText();
        // The box parts its lines with LF alone and the cells hold CR LF; Abrir does the reverse
        // when it fills the box.
        s.replace(u'\n', QLatin1String("\r\n"));
        return s;
    }
    return {};
}

// Where the caret stands: no selection and at the start or the end of the
// text. A drop-down list has no caret: both hold.
void Caret(QWidget* w, bool& fInicio, bool& fFin)
{
    fInicio = fFin = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const bool fSel = e->hasSelectedText();
        // A selection denies both ends, so Left and Right first act on the selection instead of
        // leaving the cell. In an empty box both ends hold at once.
        fInicio = !fSel && e->cursorPosition() == 0;
        fFin = !fSel && e->cursorPosition() == e->text().size();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QTextCursor tc = m->textCursor();
        fInicio = !tc.hasSelection() && tc.atStart();
        fFin = !tc.hasSelection() && tc.atEnd();
    }
}

}   // namespace

TEdicionGrid::TEdicionGrid(QWidget* dlg) : QObject(dlg), pDialogo(dlg) {}

TEdicionGrid::~TEdicionGrid()
{
    // fnMoverFila captures the address of a record that dies with grids, so a grid that lives
    // longer must lose it. The signal connections need no such step: Qt drops them with their
    // context object.
    for (const auto& g : grids)
        if (g->grid) g->grid->fnMoverFila = nullptr;
}

// The filter installed here is what brings the editor's keys to TeclaEditor and its loss of focus
// to Salir.
void TEdicionGrid::Preparar(QWidget* editor)
{
    editor->hide();
    editor->installEventFilter(this);
}

// The parameters are copied into the record, and the lambdas read that copy at each call, so a
// change made through Param takes effect without adding the grid again. A second call for the same
// grid does nothing.
void TEdicionGrid::AnadirGrid(TAdvStringGrid* grid, const TParamGrid& p, QWidget* pPadre)
{
    if (!grid || Buscar(grid)) return;
    auto g = std::make_unique<TGridEditado>();
    g->grid = grid;
    g->p = p;
    g->padre = pPadre ? pPadre : grid->parentWidget();
    g->edit = new QLineEdit(g->padre);
    g->edit->setObjectName(grid->objectName() + QStringLiteral("_edit"));
    g->edit->setFrame(false);
    Preparar(g->edit);
    // Taken before the move, which leaves g empty; the record itself does not change place.
    TGridEditado* pg = g.get();
    grids.push_back(std::move(g));
    // Keys that reach the grid while its editor is open (typed before the
    // editor took the focus) go on to the editor, in order.
    grid->installEventFilter(this);

    grid->fnMoverFila = [pg](TCeldasGrid& celdas, int nDesde, int nHasta) {
        return MoverFilaGrid(celdas, pg->p, nDesde, nHasta);
    };
    connect(grid, &TAdvStringGrid::DobleClic, this, [this, grid] { AbrirEditor(grid); });
    connect(grid, &TAdvStringGrid::TeclaEnter, this, [this, pg] {
        if (pg->p.fEnterAbre) AbrirEditor(pg->grid);
    });
    connect(grid, &TAdvStringGrid::TeclaF2, this, [this, grid] { AbrirF2(grid); });
    connect(grid, &TAdvStringGrid::TextoTecleado, this, [this, grid](const QString& s) { AbrirTecleando(grid, s); });
    connect(grid, &TAdvStringGrid::CopiarPedido, this, [this, pg] {
        if (pg->p.fAtajos) Copiar(pg->grid);
    });
    connect(grid, &TAdvStringGrid::PegarPedido, this, [this, pg] {
        if (pg->p.fAtajos) Pegar(pg->grid);
    });
}

QComboBox* TEdicionGrid::AnadirLista(const QString& sNombre, const QStringList& items, QWidget* pPadre)
{
    // A new name gets a null entry, and a list destroyed with its parent reads null too: in both
    // cases a combo box is made. A living one keeps its parent and only changes its items.
    QPointer<QComboBox>& c = listas[sNombre];
    if (!c) {
        c = new QComboBox(pPadre ? pPadre : pDialogo.data());
        c->setObjectName(sNombre);
        c->setEditable(false);
        Preparar(c);
    }
    c->clear();
    c->addItems(items);
    return c;
}

// The address stays good for the life of this object, as records are never removed.
TParamGrid* TEdicionGrid::Param(TAdvStringGrid* grid)
{
    TGridEditado* g = Buscar(grid);
    return g ? &g->p : nullptr;
}

QLineEdit* TEdicionGrid::EditTexto(TAdvStringGrid* grid) const
{
    const TGridEditado* g = Buscar(grid);
    return g ? g->edit.data() : nullptr;
}

QPlainTextEdit* TEdicionGrid::Memo(TAdvStringGrid* grid)
{
    TGridEditado* g = Buscar(grid);
    if (!g) return nullptr;
    // Made at the first request, so a grid without a multi-line column never gets the box.
    if (!g->memo) {
        g->memo = new QPlainTextEdit(g->padre);
        g->memo->setObjectName(grid->objectName() + QStringLiteral("_memo"));
        g->memo->setFrameShape(QFrame::NoFrame);
        g->memo->setTabChangesFocus(true);
        Preparar(g->memo);
    }
    return g->memo;
}

QComboBox* TEdicionGrid::Lista(const QString& sNombre) const
{
    const auto it = listas.find(sNombre);
    return it == listas.end() ? nullptr : it->second.data();
}

// isVisible is also false when a parent is hidden, so an editor on a hidden page does not count as
// open.
QWidget* TEdicionGrid::EditorAbierto() const { return pAbierto && pAbierto->isVisible() ? pAbierto.data() : nullptr; }

TAdvStringGrid* TEdicionGrid::GridAbierto() const { return EditorAbierto() && gAbierto ? gAbierto->grid.data() : nullptr; }

TEdicionGrid::TGridEditado* TEdicionGrid::Buscar(const TAdvStringGrid* grid) const
{
    for (const auto& g : grids)
        if (g->grid == grid) return g.get();
    return nullptr;
}

// A drop-down can serve several grids, so the owner is not a property of the widget: gAbierto
// tells whom it works for now. Editors other than pAbierto have no owner, and eventFilter lets
// their events pass.
TEdicionGrid::TGridEditado* TEdicionGrid::DuenoDe(const QObject* editor) const
{
    return editor == pAbierto ? gAbierto : nullptr;
}

// Null, for Ninguno or for a list name that was not added, makes Abrir give up.
QWidget* TEdicionGrid::Editor(TGridEditado& g, const TEditorColumna& ed)
{
    switch (ed.tipo) {
    case TEditorGrid::Texto:
        return g.edit;
    case TEditorGrid::Memo:
        return Memo(g.grid);
    case TEditorGrid::Lista:
        return Lista(ed.sLista);
    case TEditorGrid::Ninguno:
        break;
    }
    return nullptr;
}

void TEdicionGrid::AbrirEditor(TAdvStringGrid* grid) { Abrir(grid, nullptr, true); }

void TEdicionGrid::AbrirF2(TAdvStringGrid* grid) { Abrir(grid, nullptr, false); }

void TEdicionGrid::AbrirTecleando(TAdvStringGrid* grid, const QString& sTexto) { Abrir(grid, &sTexto, false); }

// The three opening actions meet here: psTecleado is the typed text or null, fSeleccionar selects
// the cell's text in the text box. Every early return comes before gAbierto and pAbierto are set,
// so a refused opening records no new editor, though the one open before has been left.
void TEdicionGrid::Abrir(TAdvStringGrid* grid, const QString* psTecleado, bool fSeleccionar)
{
    TGridEditado* pg = Buscar(grid);
    if (!pg || !grid) return;
    TGridEditado& g = *pg;
    // At most one editor is shown: the one open is left first.
    if (EditorAbierto()) SalirEditor();
    const TCeldasGrid& celdas = grid->Celdas();
    TCeldaGrid celda{grid->Col(), grid->Row()};
    // With F at 1 the grid needs two columns, since ColCount 1 gives 0 < 1 and returns. It also
    // needs a second row and a current cell that is not fixed.
    if (celdas.ColCount() - 1 < g.p.F || celdas.RowCount() < 2 || grid->EsFija(celda.nCol, celda.nFila)) return;

    // Cells that move on pass the action to the next cell; a grid where every
    // cell moves on opens nothing.
    if (g.p.fnAvanza || g.p.fnPaso) {
        // Bounds the walk: 4 columns by 5 rows allow 20 moves and the 21st gives up. Without it,
        // two cells that pass the action to each other would loop for ever.
        const int nMax = celdas.ColCount() * celdas.RowCount();
        int n = 0;
        // fnPaso wins over fnAvanza and returns the step itself, so it can also lead backwards;
        // fnAvanza can only ask for one column forward.
        auto paso = [&g](TCeldaGrid c) {
            if (g.p.fnPaso) return g.p.fnPaso(c.nCol, c.nFila);
            return g.p.fnAvanza(c.nCol, c.nFila) ? 1 : 0;
        };
        for (int nPaso = paso(celda); nPaso != 0; nPaso = paso(celda)) {
            TCeldaGrid sig;
            if (++n > nMax || !SigCeldaGrid(celdas, g.p.F, celda, nPaso, 0, sig, g.p.nUltimaColMovil)) return;
            celda = sig;
        }
        // The grid's current cell moves only when the walk has found its stop; a failed walk
        // leaves it where it was.
        if (n > 0) grid->SetCelda(celda.nCol, celda.nFila);
    }
    const auto it = g.p.editores.find(celda.nCol);
    if (it == g.p.editores.end()) return;
    // A copy, which stays good whatever fnAlAbrir does to the grid's parameters.
    const TEditorColumna ed = it->second;
    QWidget* editor = Editor(g, ed);
    if (!editor) return;

    if (g.p.fnAlAbrir && !g.p.fnAlAbrir(celda.nCol, celda.nFila)) return;
    // A drop-down last used by another grid comes over to this one's parent, as the rectangle
    // below is asked for in that parent.
    if (editor->parentWidget() != g.padre) editor->setParent(g.padre);

    // Scrolling comes before the rectangle is taken, because it moves the cell. The model's index
    // takes the row first, unlike Cell.
    grid->scrollTo(grid->model()->index(celda.nFila, celda.nCol));
    const QRect rc = grid->CellRectEn(g.padre, celda.nCol, celda.nFila);
    const QString sCelda = celdas.Cell(celda.nCol, celda.nFila);
    int nAncho = rc.width() - 1;
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
        c->setGeometry(rc.left(), rc.top() - g.p.nSubidaLista, nAncho, c->sizeHint().height());
        // An empty cell shows the first item, or with fVaciaConserva the one the list already
        // stands on. A text that matches no item gives -1, nothing chosen. fnItemLista, when set,
        // overrules all of this.
        int i = ed.fVaciaConserva ? c->currentIndex() : 0;
        if (!sCelda.isEmpty()) {
            i = -1;
            for (int k = 0; k < c->count() && i < 0; ++k)
                if (c->itemText(k).compare(sCelda, g.p.fListaSinMayusculas ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) i = k;
        }
        if (g.p.fnItemLista) i = g.p.fnItemLista(celda.nCol, celda.nFila);
        c->setCurrentIndex(i);
    } else {
        if (ed.pCompanero) {
            // The companion stands at the cell's right end; the box ends one pixel before it.
            const int nBoton = ed.pCompanero->width();
            // For a cell at 100, 80 wide, with a companion of 20, x is 158 and the box gets 57
            // pixels. The lower bound of 1 keeps a very narrow cell from giving a zero or negative
            // width.
            const int x = rc.left() + rc.width() - nBoton - 2;
            if (ed.pCompanero->parentWidget() != g.padre) ed.pCompanero->setParent(g.padre);
            ed.pCompanero->setGeometry(x, rc.top(), nBoton, rc.height() - 1);
            nAncho = std::max(1, x - 1 - rc.left());
        }
        editor->setGeometry(rc.left(), rc.top(), nAncho, rc.height() - 1);
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            // The limit holds for typing; a longer text of the cell is never cut.
            if (ed.nMaxLong >= 0) g.nUltimoMax = ed.nMaxLong;
            const int nLimite = g.nUltimoMax;
            // With a limit of 10 and a cell of 14 characters nMax is 14. It must be set before
            // setText, which cuts a text to the limit in force.
            const int nMax = nLimite > 0 ? std::max<int>(nLimite, int(sCelda.size())) : std::numeric_limits<int>::max();
            e->setMaxLength(nMax);
            if (ed.fSoloDigitos && !g.digitos)
                g.digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e);
            // One text box serves the grid's text columns, so the rule has to be taken off again
            // for a column without it.
            e->setValidator(ed.fSoloDigitos ? g.digitos.data() : nullptr);
            e->setReadOnly(ed.fSoloLectura);
            e->setText(sCelda);
            if (fSeleccionar) e->selectAll();
            if (psTecleado && !ed.fSoloLectura) {
                // Inserted as typed, so that the length limit and the digits rule hold.
                e->clear();
                e->insert(*psTecleado);
            }
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) {
            QString s = sCelda;
            s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            m->setReadOnly(ed.fSoloLectura);
            m->setPlainText(psTecleado && !ed.fSoloLectura ? *psTecleado : s);
            m->moveCursor(QTextCursor::End);
        }
    }
    // Set before show and setFocus, whose events can arrive at once: eventFilter knows the editor
    // only through these two.
    gAbierto = &g;
    pAbierto = editor;
    pCompanero = qobject_cast<QComboBox*>(editor) ? nullptr : ed.pCompanero;
    editor->show();
    editor->raise();
    if (pCompanero) {
        pCompanero->show();
        pCompanero->raise();
    }
    editor->setFocus(Qt::OtherFocusReason);
    if (auto* c = qobject_cast<QComboBox*>(editor); c && psTecleado) {
        // The drop-down's own keyboard search picks the item the character starts.
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, *psTecleado);
        QCoreApplication::sendEvent(c, &k);
    }
}

// Writes to the grid's current cell at this moment, so the current cell must not move while an
// editor holds text for it. It does nothing when no editor is shown or the one shown belongs to
// another grid.
void TEdicionGrid::GuardarEn(TGridEditado& g)
{
    QWidget* editor = pAbierto;
    if (!editor || !editor->isVisible() || gAbierto != &g || !g.grid) return;
    TAdvStringGrid* grid = g.grid;
    const int c = grid->Col(), r = grid->Row();
    grid->SetCells(c, r, TextoEditor(editor));
    if (g.p.fnAlGuardar) g.p.fnAlGuardar(c, r);
    // Marked before the focus moves: the loss of focus calls Salir, which commits only while tecla
    // is 0 and would otherwise store the text again. Salir puts the 0 back.
    tecla = 9999;
    DarFocoAlGrid(g);
    if (ProbarEntrada(grid->Celdas(), g.p, c)) grid->Actualizar();
}

void TEdicionGrid::Guardar(TAdvStringGrid* grid)
{
    if (TGridEditado* g = Buscar(grid)) GuardarEn(*g);
}

// When the focus does move, eventFilter has already run Salir by the time setFocus returns;
// EditorAbierto is then null and the direct call is skipped. During Salir itself fSaliendo holds
// it back.
void TEdicionGrid::DarFocoAlGrid(TGridEditado& g)
{
    if (g.grid) g.grid->setFocus(Qt::OtherFocusReason);
    // Without an active window no focus event comes: the exit runs here.
    if (!fSaliendo && EditorAbierto() && gAbierto == &g) Salir(g);
}

void TEdicionGrid::Salir(TGridEditado& g)
{
    if (fSaliendo || gAbierto != &g || !EditorAbierto()) return;
    // Raised before the commit, because GuardarEn gives the focus to the grid and that would call
    // Salir again.
    fSaliendo = true;
    if (tecla == 0 && g.p.fSalirGuarda) GuardarEn(g);
    QPointer<QWidget> editor = pAbierto;
    // The record is cleared before the editor is hidden, so a focus event raised by hiding finds
    // no owner in DuenoDe.
    pAbierto = nullptr;
    gAbierto = nullptr;
    if (pCompanero) pCompanero->hide();
    pCompanero = nullptr;
    if (editor) editor->hide();
    tecla = 0;
    fSaliendo = false;
}

void TEdicionGrid::SalirEditor()
{
    if (gAbierto && EditorAbierto()) Salir(*gAbierto);
}

// The opening starts from the new cell and may pass further on through fnPaso or fnAvanza. Without
// fnReabre each successful move asks for the editor; with it, only the columns it accepts do.
void TEdicionGrid::SigCelda(TAdvStringGrid* grid, int nIncCol, int nIncFil)
{
    TGridEditado* g = Buscar(grid);
    if (!g || !grid) return;
    TCeldaGrid nueva;
    if (!SigCeldaGrid(grid->Celdas(), g->p.F, {grid->Col(), grid->Row()}, nIncCol, nIncFil, nueva, g->p.nUltimaColMovil))
        return;
    grid->SetCelda(nueva.nCol, nueva.nFila);
    if (!g->p.fnReabre || g->p.fnReabre(nueva.nCol)) AbrirEditor(grid);
}

// True means that the key is used up, false leaves it to the widget. Right moves on only from the
// end of the text and Left only from its start. Up and Down leave the cell in every kind of
// editor, so they step neither through a drop-down's items nor through the lines of a multi-line
// box.
bool TEdicionGrid::TeclaEditor(TGridEditado& g, QWidget* editor, const QKeyEvent& k)
{
    const int nTecla = k.key();
    bool fInicio, fFin;
    Caret(editor, fInicio, fFin);
    int dc = 0, df = 0;
    switch (nTecla) {
    case Qt::Key_Escape:
        // Escape does not commit here: it takes the plain exit, where fSalirGuarda decides about
        // the text.
        DarFocoAlGrid(g);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* m = qobject_cast<QPlainTextEdit*>(editor);
            m && (k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            m->insertPlainText(QStringLiteral("\n"));   // a line break of the multi-line box
            return true;
        }
        dc = 1;
        break;
    case Qt::Key_Right:
        if (!fFin) return false;
        dc = 1;
        break;
    case Qt::Key_Left:
        if (!fInicio) return false;
        dc = -1;
        break;
    case Qt::Key_Up:
        df = -1;
        break;
    case Qt::Key_Down:
        df = 1;
        break;
    default:
        return false;
    }
    // GuardarEn runs callbacks; the QPointer reads null should one of them delete the grid. The
    // commit has to precede SigCelda, which changes the cell it writes to.
    QPointer<TAdvStringGrid> grid = g.grid;
    GuardarEn(g);
    if (grid) SigCelda(grid, dc, df);
    return true;
}

bool TEdicionGrid::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        if (gAbierto && o == gAbierto->grid && EditorAbierto()) {
            // The copy is sent to the editor and so passes this filter a second time, now with the
            // editor as target, where TeclaEditor sees it.
            const std::unique_ptr<QEvent> copia(e->clone());
            QCoreApplication::sendEvent(pAbierto, copia.get());
            e->accept();
            return true;
        }
    }
    TGridEditado* g = DuenoDe(o);
    if (!g) return QObject::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (TeclaEditor(*g, static_cast<QWidget*>(o), *k)) {
            e->accept();
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(e)->reason();
        // A drop-down's own list (while it is shown the keyboard moves into it
        // more than once) and a change of window are no exit.
        const auto* c = qobject_cast<QComboBox*>(o);
        const bool fListaAbierta = c && c->view() && c->view()->isVisible();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason && !fListaAbierta) Salir(*g);
    }
    // After Salir too, the focus event goes on to the widget, which has its own focus state to
    // drop.
    return QObject::eventFilter(o, e);
}

void TEdicionGrid::Copiar(TAdvStringGrid* grid)
{
    TGridEditado* g = Buscar(grid);
    if (!g || !grid) return;
    // With fSalirGuarda this puts the text being edited into the cells, so that the copy includes
    // it.
    SalirEditor();
    const TRectGrid sel = grid->Selection();
    TMisc::EscribirTextoPort(CopiarGrid(grid->Celdas(), g->p, sel));
    if (VaciarBlancosCopiados(grid->Celdas(), g->p, sel)) grid->Actualizar();
}

void TEdicionGrid::Pegar(TAdvStringGrid* grid)
{
    TGridEditado* g = Buscar(grid);
    if (!g || !grid) return;
    const QString sTexto = TMisc::LeerTextoPort();
    // With no text to paste, the open editor is left alone.
    if (sTexto.isEmpty()) return;
    SalirEditor();
    const int nFila = grid->Row();
    grid->SetCelda(grid->Col(), nFila);
    grid->BeginUpdate();
    const TCeldaGrid nueva = PegarGrid(grid->Celdas(), g->p, sTexto, nFila);
    grid->EndUpdate();
    grid->SetCelda(nueva.nCol, nueva.nFila);
}

void TEdicionGrid::Eliminar(TAdvStringGrid* grid)
{
    TGridEditado* g = Buscar(grid);
    if (!g || !grid || g->p.borrado.forma == TBorradoGrid::Nada) return;
    // Only the removal of rows asks, and only when a question is set. A refusal returns before
    // SalirEditor and BorrarGrid run.
    if (g->p.borrado.forma == TBorradoGrid::QuitarFilas && !g->p.borrado.sConfirmacion.isEmpty()) {
        const QString sTitulo = !g->p.borrado.sTitulo.isEmpty() ? g->p.borrado.sTitulo
                                : pDialogo                        ? pDialogo->window()->windowTitle()
                                                                  : QString();
        if (MostrarMensajeSiNo(g->p.borrado.sConfirmacion, sTitulo) != nResSi) return;
    }
    SalirEditor();
    const TRectGrid sel = grid->Selection();
    const int c = grid->Col();
    BorrarGrid(grid->Celdas(), g->p, sel.Top, sel.Bottom);
    grid->Actualizar();
    // If the selection began at row 3 and 3 rows remain, the current cell goes to row 2, the last
    // one.
    grid->SetCelda(c, std::min(sel.Top, grid->RowCount() - 1));
}
