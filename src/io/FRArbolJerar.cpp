/*
 * Runs a dialog that creates, updates and deletes the study's hierarchical trees, each tying one
 * variable to each level of a chosen hierarchy and marking whether that level gets codes. Picking
 * a row loads a registered tree into the grid for updating, while a new tree lives only as an
 * extra last row in the list until it passes the checks and is registered. Creating and updating
 * both write the grid back through one routine, which also marks the variables as belonging to the
 * tree. The counter nSuspender silences the list and combo handlers while code refills those
 * widgets, and fInsercion tells whether the extra row is pending. The codes column is edited with
 * one combo laid over the current cell.
 */
#include "io/FRArbolJerar.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "editing/Codigos.h"
#include "editing/TablasAux.h"
#include "io/ControlNombrado.h"
#include "io/Jerarquias.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Column 0 holds the level number. MoverCelda wraps between these two columns, so they must stay
// adjacent and in this order.
constexpr int cVariable = 1, cCodigos = 2;
// Kept untranslated here; each use passes it through Tr, so the title follows the language in
// force at that moment.
const char* const sTituloArbol = "Cuadro de items";
}   // namespace

TFormArbolJerar::TFormArbolJerar(QWidget* padre, const std::vector<QPixmap>& imagenes) : QDialog(padre), imagenes(imagenes)
{
    setObjectName(QStringLiteral("FormArbolJerar"));
    setWindowTitle(Tr("Gestión de árboles"));
    gbArboles = Control(new QGroupBox(Tr("Árboles"), this), "gbArboles");
    ListBoxArbol = Control(new QListWidget(gbArboles), "ListBoxArbol");
    btnNuevo = Control(new QPushButton(Tr("Nuevo árbol"), this), "btnNuevo");
    btnBorrar = Control(new QPushButton(Tr("Borrar árbol"), this), "btnBorrar");
    labNombre = Control(new QLabel(Tr("Nombre árbol"), this), "labNombre");
    editNombre = Control(new QLineEdit(this), "editNombre");
    labJerarquia = Control(new QLabel(Tr("Jerarquía a utilizar"), this), "labJerarquia");
    cmbJerarquia = Control(new QComboBox(this), "cmbJerarquia");
    labVariables = Control(new QLabel(Tr("Variables"), this), "labVariables");
    lbVariables = Control(new QListWidget(this), "lbVariables");
    lbVariables->setMaximumWidth(180);
    btnSelVar = Control(new QPushButton(QStringLiteral(">"), this), "btnSelVar");
    gbNiveles = Control(new QGroupBox(Tr("Distribución de niveles"), this), "gbNiveles");
    GridNiveles = Control(new TAdvStringGrid(gbNiveles), "GridNiveles");
    GridNiveles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A child of the viewport, so that its geometry shares the coordinates of the cell it covers.
    cmbCodigos = Control(new QComboBox(GridNiveles->viewport()), "cmbCodigos");
    // The order matters: GridNivelesDblClick selects index 0 for "No" and 1 for "Sí".
    cmbCodigos->addItems({Tr("No"), Tr("Sí")});
    cmbCodigos->hide();
    // Without the filter the combo would keep the arrow keys for itself, and losing the focus
    // would not store its value.
    cmbCodigos->installEventFilter(this);
    btnCrear = Control(new QPushButton(Tr("&Crear árbol"), this), "btnCrear");
    btnActualizar = Control(new QPushButton(Tr("&Actualizar"), this), "btnActualizar");
    btnSalir = Control(new QPushButton(Tr("&Salir"), this), "btnSalir");
    btnAyuda = Control(new QPushButton(Tr("Ayuda"), this), "btnAyuda");
    // Push buttons in a dialog are auto-default, so Enter in the name field could otherwise press
    // one of these.
    for (QPushButton* b : {btnNuevo, btnBorrar, btnSelVar, btnCrear, btnActualizar, btnAyuda}) b->setAutoDefault(false);
    btnActualizar->hide();
    GridNiveles->SetColCount(3);
    GridNiveles->SetRowCount(2);
    GridNiveles->setMinimumWidth(300);

    auto* la = new QVBoxLayout(gbArboles);
    la->addWidget(ListBoxArbol);
    la->addWidget(btnNuevo);
    la->addWidget(btnBorrar);
    auto* ln = new QVBoxLayout(gbNiveles);
    ln->addWidget(GridNiveles);
    auto* g = new QGridLayout;
    g->addWidget(labNombre, 0, 0);
    g->addWidget(editNombre, 0, 1);
    g->addWidget(labJerarquia, 1, 0);
    g->addWidget(cmbJerarquia, 1, 1);
    auto* vars = new QHBoxLayout;
    auto* lv = new QVBoxLayout;
    lv->addWidget(labVariables);
    lv->addWidget(lbVariables, 1);
    vars->addLayout(lv);
    vars->addWidget(btnSelVar);
    vars->addWidget(gbNiveles, 1);
    auto* der = new QVBoxLayout;
    der->addLayout(g);
    der->addLayout(vars, 1);
    auto* centro = new QHBoxLayout;
    gbArboles->setMaximumWidth(220);
    centro->addWidget(gbArboles);
    centro->addLayout(der, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnAyuda);
    botones->addStretch();
    botones->addWidget(btnCrear);
    botones->addWidget(btnActualizar);
    botones->addWidget(btnSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(centro, 1);
    l->addLayout(botones);
    resize(780, 480);

    // textEdited fires only for the user's typing, so the setText below does not call this again.
    // setText sends the cursor to the end, hence the saved position.
    connect(editNombre, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (s != s.toUpper()) {
            const int n = editNombre->cursorPosition();
            editNombre->setText(s.toUpper());
            editNombre->setCursorPosition(n);
        }
    });
    connect(ListBoxArbol, &QListWidget::currentRowChanged, this, [this] {
        if (nSuspender == 0) ListBoxArbolClick();
    });
    connect(cmbJerarquia, &QComboBox::currentIndexChanged, this, [this] {
        if (nSuspender == 0) cmbJerarquiaChange();
    });
    connect(btnNuevo, &QPushButton::clicked, this, &TFormArbolJerar::btnNuevoClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormArbolJerar::btnBorrarClick);
    connect(btnSelVar, &QPushButton::clicked, this, &TFormArbolJerar::btnSelVarClick);
    connect(GridNiveles, &TAdvStringGrid::DobleClic, this, &TFormArbolJerar::GridNivelesDblClick);
    connect(btnCrear, &QPushButton::clicked, this, &TFormArbolJerar::btnCrearClick);
    connect(btnActualizar, &QPushButton::clicked, this, &TFormArbolJerar::btnActualizarClick);
    connect(btnSalir, &QPushButton::clicked, this, &TFormArbolJerar::btnSalirClick);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10227); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(10227); });
}

// Looks the tree up by index on each call instead of keeping a pointer, so nArbolJer must follow
// the list after trees are added or removed. Callers check the result for null.
TArbolJerar* TFormArbolJerar::ArbolJer() const { return DameArbolJerar(nArbolJer); }

// Reloads the whole list from the registry; it also runs after a creation or a deletion. Clearing
// fInsercion here drops any pending row, so the rows again match the registry indices one to one.
void TFormArbolJerar::FormShow()
{
    fInsercion = false;
    GridNiveles->SetCells(0, 0, Tr("Nivel"));
    GridNiveles->SetCells(cVariable, 0, Tr("Variable"));
    GridNiveles->SetCells(cCodigos, 0, Tr("Códigos"));
    ++nSuspender;
    ListBoxArbol->clear();
    for (int i = 0; i < NumArbolesJerar(); ++i) ListBoxArbol->addItem(DameArbolJerar(i)->sNomArbol);
    nArbolJer = NumArbolesJerar() - 1;
    --nSuspender;
    // Runs after the counter is back to its earlier value, with the list already filled, because
    // the pending row must go last.
    if (fNuevo) btnNuevoClick();
    fNuevo = false;
}

// Starts a pending tree: nothing is registered until btnCrearClick. With two trees in the list the
// new row is the third and is called "Árbol3", a provisional label that does not fill the name
// field.
void TFormArbolJerar::btnNuevoClick()
{
    fInsercion = true;
    btnNuevo->setEnabled(false);
    editNombre->clear();
    GridNiveles->BeginUpdate();
    for (int r = 1; r < GridNiveles->RowCount(); ++r) GridNiveles->Celdas().LimpiarFila(r);
    GridNiveles->EndUpdate();
    ++nSuspender;
    cmbJerarquia->clear();
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& j : e->ListTablasJerarquia) cmbJerarquia->addItem(j->sNombre);
    // Adding the first item to an empty combo selects it. Going back to -1 forces an explicit
    // choice, which ComprobarArbol tests and whose change signal sizes the grid.
    cmbJerarquia->setCurrentIndex(-1);
    CargarVariables();
    ListBoxArbol->addItem(Tr("Árbol") + QString::number(ListBoxArbol->count() + 1));
    ListBoxArbol->setCurrentRow(ListBoxArbol->count() - 1);
    --nSuspender;
    btnActualizar->hide();
    btnCrear->show();
}

// Offers only variables free to join a tree: those of the three excluded types, or already
// carrying a tree name, are left out.
void TFormArbolJerar::CargarVariables()
{
    lbVariables->clear();
    for (int i = 13; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v || v->Tipo == tvMul || v->Tipo == tvFec || v->Tipo == tvHor || !v->sArbol.isEmpty()) continue;
        auto* it = new QListWidgetItem(v->sNomVar, lbVariables);
        // Icons are indexed from the type less one, so type 3 takes imagenes[2]; a type outside
        // the vector is listed without an icon.
        const int n = int(v->Tipo) - 1;
        if (n >= 0 && n < int(imagenes.size())) it->setIcon(QIcon(imagenes[size_t(n)]));
    }
}

void TFormArbolJerar::cmbJerarquiaChange()
{
    const TTablaJerarquia* j = DameTablaJerarquiaNom(cmbJerarquia->currentText());
    // With no selection the text is empty, and the grid keeps its size unless the table found
    // bears exactly the text shown.
    if (!j || cmbJerarquia->currentText() != j->sNombre) return;
    GridNiveles->BeginUpdate();
    // One row per level plus the header: 3 levels give 4 rows, numbered 1 to 3. A negative level
    // count leaves just the header.
    GridNiveles->SetRowCount(std::max(j->nNiveles, 0) + 1);
    GridNiveles->SetFixedCols(1);
    for (int r = 1; r < GridNiveles->RowCount(); ++r) GridNiveles->SetCells(0, r, QString::number(r));
    GridNiveles->EndUpdate();
}

void TFormArbolJerar::ListBoxArbolClick()
{
    const int i = ListBoxArbol->currentRow();
    if (i < 0) return;
    const int nUltima = ListBoxArbol->count() - 1;
    // Choosing another row abandons the pending tree. takeItem hands over ownership, so the item
    // is deleted here, and the handlers are held off meanwhile to avoid re-entering this method.
    if (fInsercion && i != nUltima) {
        ++nSuspender;
        delete ListBoxArbol->takeItem(nUltima);
        ListBoxArbol->setCurrentRow(i);
        --nSuspender;
        fInsercion = false;
    } else if (fInsercion) {
        // The pending row has no tree behind it, so there is nothing to load.
        return;
    }
    btnNuevo->setEnabled(true);
    nArbolJer = i;
    const TArbolJerar* a = ArbolJer();
    if (!a) return;
    editNombre->setText(a->sNomArbol);
    ++nSuspender;
    cmbJerarquia->clear();
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& j : e->ListTablasJerarquia) cmbJerarquia->addItem(j->sNombre);
    // A hierarchy that no longer exists gives -1 and leaves the combo blank. The signal is
    // suspended, so the grid is sized by the direct call further down.
    cmbJerarquia->setCurrentIndex(cmbJerarquia->findText(a->sJerar));
    --nSuspender;
    GridNiveles->BeginUpdate();
    for (int r = 1; r < GridNiveles->RowCount(); ++r) GridNiveles->Celdas().LimpiarFila(r);
    GridNiveles->EndUpdate();
    // A tree whose hierarchy is gone shows its own levels.
    if (DameTablaJerarquiaNom(a->sJerar)) cmbJerarquiaChange();
    else {
        GridNiveles->SetRowCount(int(a->slVariables.size()) + 1);
        for (int r = 1; r < GridNiveles->RowCount(); ++r) GridNiveles->SetCells(0, r, QString::number(r));
    }
    // The grid must have its final size by now. A tree with 4 variables under a hierarchy of 3
    // levels shows the first 3, and a level without an entry in ilCods reads as "No".
    for (int k = 0; k < a->slVariables.size() && k + 1 < GridNiveles->RowCount(); ++k) {
        GridNiveles->SetCells(cVariable, k + 1, a->slVariables[k]);
        GridNiveles->SetCells(cCodigos, k + 1, k < a->ilCods.Count() && a->ilCods[k] == 1 ? Tr("Sí") : Tr("No"));
    }
    btnCrear->hide();
    btnActualizar->show();
}

// Stops at the first failure with its own message. It suits a tree not yet registered, since a
// registered one would collide with its own name.
bool TFormArbolJerar::ComprobarArbol()
{
    if (editNombre->text().isEmpty()) {
        MostrarMensajeAviso(Tr("Introduzca un nombre para el árbol."), Tr(sTituloArbol));
        return false;
    }
    // Trees and variables meet by name: a name in use would share them.
    for (int i = 0; i < NumArbolesJerar(); ++i)
        if (DameArbolJerar(i)->sNomArbol.compare(editNombre->text(), Qt::CaseInsensitive) == 0) {
            MostrarMensajeAviso(Tr("Ya existe un árbol con ese nombre."), Tr(sTituloArbol));
            return false;
        }
    if (cmbJerarquia->currentIndex() < 0) {
        MostrarMensajeAviso(Tr("Introduzca la jerarquía a utilizar."), Tr(sTituloArbol));
        return false;
    }
    for (int r = 1; r < GridNiveles->RowCount(); ++r)
        if (GridNiveles->Cells(cVariable, r).isEmpty()) {
            MostrarMensajeAviso(Tr("Introduzca variables en todos los niveles."), Tr(sTituloArbol));
            return false;
        }
    return true;
}

// Rebuilds both lists from the grid, where row r is level r and goes to position r - 1. Rows
// "A"/"Sí" and "B"/"No" give slVariables {A, B} and ilCods {1, 0}. The tree's name and hierarchy
// must be set beforehand, because they are copied to the variables and used to insert the codes.
void TFormArbolJerar::AsignarNiveles(TArbolJerar* a)
{
    a->slVariables.clear();
    a->ilCods.Clear();
    for (int r = 1; r < GridNiveles->RowCount(); ++r) {
        const QString sVar = GridNiveles->Cells(cVariable, r);
        a->slVariables << sVar;
        const int n = BuscaVariable(sVar);
        if (TVariableQue* v = DameVariable(n)) {
            // Old tree codes go before the new ones are inserted, also when the level is now "No".
            QuitaCodigosArbol(n);
            v->sArbol = a->sNomArbol;
        }
        // Cells hold translated text, so the comparison needs the same translation that filled
        // them.
        if (GridNiveles->Cells(cCodigos, r) == Tr("Sí")) {
            a->ilCods.Add(1);
            if (n >= 0) InsertaCod(n, r, a->sJerar);
        } else {
            // The zero is stored too, to keep ilCods in step with slVariables.
            a->ilCods.Add(0);
        }
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormArbolJerar::btnCrearClick()
{
    if (!ComprobarArbol()) return;
    TArbolJerar* a = NuevoArbolJerar();
    a->nArbol = NumArbolesJerar();
    a->sNomArbol = editNombre->text();
    a->sJerar = cmbJerarquia->currentText();
    AsignarNiveles(a);
    const QString sNombre = a->sNomArbol;
    FormShow();
    // FormShow rebuilt the list, so the new tree is found again by name. Selecting it fires
    // ListBoxArbolClick, which loads it and swaps the create button for the update one.
    const auto l = ListBoxArbol->findItems(sNombre, Qt::MatchExactly);
    if (!l.isEmpty()) ListBoxArbol->setCurrentItem(l.first());
    bModificaciones = true;
}

void TFormArbolJerar::btnActualizarClick()
{
    TArbolJerar* a = ArbolJer();
    if (!a || fInsercion) return;
    if (!DameTablaJerarquiaNom(a->sJerar)) {
        MostrarMensajeAviso(Tr("Tabla jerárquica inexistente"), Tr(sTituloArbol));
        return;
    }
    // Every variable of the tree is released first and remembered, so that those left out of the
    // new levels can be told apart afterwards. If the tree had variables 20 and 21 and the grid
    // now names 21 and 22, only 20 still has an empty sArbol at the end and gets Metodo 0.
    std::vector<int> recordadas;
    for (int i = 13; i < NumVariables(); ++i)
        if (TVariableQue* v = DameVariable(i); v && v->sArbol == a->sNomArbol) {
            QuitaCodigosArbol(i);
            v->sArbol.clear();
            recordadas.push_back(i);
        }
    AsignarNiveles(a);
    for (int n : recordadas)
        if (TVariableQue* v = DameVariable(n); v && v->sArbol.isEmpty()) v->Metodo = 0;
}

void TFormArbolJerar::btnBorrarClick()
{
    const int i = ListBoxArbol->currentRow();
    if (ListBoxArbol->count() == 0 || i < 0) return;
    if (fInsercion && i == ListBoxArbol->count() - 1) {
        // Moving up fires ListBoxArbolClick, which removes the pending row. With rows 0 to 3 and
        // row 3 pending, row 2 becomes current and row 3 goes. A pending row alone in the list
        // stays.
        if (i > 0) ListBoxArbol->setCurrentRow(i - 1);
        return;
    }
    if (MostrarMensajeSiNo(Tr("Desea eliminar la tabla %s").replace(QLatin1String("%s"), ListBoxArbol->item(i)->text()),
                           Tr("Eliminar tabla de ítems")) == nResNo)
        return;
    BorraArbolJerar(i);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    // With no tree left, FormShow opens a new pending one at once.
    if (NumArbolesJerar() == 0) fNuevo = true;
    nArbolJer = -1;
    FormShow();
    bModificaciones = true;
}

void TFormArbolJerar::btnSelVarClick()
{
    const QListWidgetItem* it = lbVariables->currentItem();
    // The name is written only when the grid's current cell is in the variable column; the cursor
    // then moves to the codes cell of the same row and its combo opens.
    if (!it || GridNiveles->Col() != cVariable) return;
    GridNiveles->SetCells(cVariable, GridNiveles->Row(), it->text());
    GridNiveles->SetCelda(cCodigos, GridNiveles->Row());
    GridNivelesDblClick();
}

void TFormArbolJerar::GridNivelesDblClick()
{
    if (GridNiveles->Col() != cCodigos || GridNiveles->Row() < 1) return;
    const QString s = GridNiveles->Cells(cCodigos, GridNiveles->Row());
    cmbCodigos->setCurrentIndex(s == Tr("Sí") ? 1 : 0);
    cmbCodigos->setGeometry(GridNiveles->CellRectEn(GridNiveles->viewport(), cCodigos, GridNiveles->Row()));
    // Zero marks an edit in progress; GuardarCombo sets 9999 once it has finished.
    tecla = 0;
    cmbCodigos->show();
    cmbCodigos->setFocus();
}

// Writes to the grid's current row, so it must run before the cursor moves.
void TFormArbolJerar::GuardarCombo()
{
    if (tecla != 9999 && !cmbCodigos->isHidden() && GridNiveles->Row() >= 1)
        GridNiveles->SetCells(cCodigos, GridNiveles->Row(), cmbCodigos->currentText());
    // Set before hiding, because hiding a focused combo can send FocusOut and bring control back
    // here; the mark stops a second write.
    tecla = 9999;
    cmbCodigos->hide();
}

// Passing the last column goes on to the next row: from codes in row 1, a step right lands on the
// variable in row 2. A step left from codes stays in its row.
void TFormArbolJerar::MoverCelda(int dx, int dy)
{
    int c = GridNiveles->Col() + dx, r = GridNiveles->Row() + dy;
    if (c > cCodigos) {
        c = cVariable;
        ++r;
    } else if (c < cVariable) {
        c = cCodigos;
        --r;
    }
    // The inner max keeps the upper bound at 1 or more when only the header exists, since
    // std::clamp needs its bounds in order.
    r = std::clamp(r, 1, std::max(GridNiveles->RowCount() - 1, 1));
    GridNiveles->SetCelda(c, r);
    // Opens the combo only if the move ended in the codes column; elsewhere it returns at once.
    GridNivelesDblClick();
}

// Up and Down change row here instead of changing the combo's choice, and keys not listed go on to
// the combo.
bool TFormArbolJerar::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmbCodigos && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        int dx = 0, dy = 0;
        switch (k) {
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Escape:
            GuardarCombo();
            GridNiveles->setFocus();
            return true;
        default: return false;
        }
        GuardarCombo();
        MoverCelda(dx, dy);
        return true;
    }
    // Opening the drop-down also takes the focus from the combo; while its list is visible the
    // edit is still going on and must not be closed.
    if (o == cmbCodigos && e->type() == QEvent::FocusOut && !cmbCodigos->view()->isVisible()) GuardarCombo();
    return QDialog::eventFilter(o, e);
}

// The dialog's result passes bModificaciones on to whoever opened it.
void TFormArbolJerar::btnSalirClick()
{
    if (bModificaciones) accept();
    else reject();
}
