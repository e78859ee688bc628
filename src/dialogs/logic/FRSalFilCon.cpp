/*
 * Shows the study's flow entries on tabs with one grid each, where they can be edited, copied,
 * pasted, deleted and searched. The rules live in logica, which works straight on the cell stores
 * of the grids, so the handlers that change cells call it and then Refrescar to bring the view up
 * to date. A grid is named by an index g from 0 to nGridsFlujo - 1. The data is loaded at the
 * first show, not in the constructor. OK closes the open editor, validates, and writes if that
 * succeeds.
 */
#include "dialogs/logic/FRSalFilCon.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/FRErrores.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "platform/EdicionGrid.h"
#include "platform/OperacionesGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sHint = QString())
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    // With autoDefault on, Enter in the search box could press one of these buttons.
    b->setAutoDefault(false);
    if (!sHint.isEmpty()) b->setToolTip(sHint);
    return b;
}

// Widths by grid index, then by column, starting at column 0. The rows follow the tab order, so a
// new tab needs its entry at the same place.
const std::vector<int> anchos[nGridsFlujo] = {{39, 135, 159, 293, 269},
                                              {39, 135, 159, 293, 269},
                                              {39, 135, 159, 123, 438},
                                              {39, 135, 324, 395},
                                              {39, 136, 107, 131, 119, 99, 126, 137}};

}   // namespace

TFormSalFilCon::TFormSalFilCon(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSalFilCon"));
    setWindowTitle(Tr("Herramientas sobre flujo"));
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(934, 423);

    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // These names, the tab texts, the editor arrays below, anchos and the array in Grid share one
    // index, so a change of tab order has to be made in all of them.
    const char* const aNombres[] = {"GridSaltos", "GridFiltros", "GridControl", "GridValdef", "GridRef"};
    const char* const aPestanas[] = {"Saltos", "Filtros", "Controles", "Valores por defecto", "Referencias"};
    TAdvStringGrid* grids[nGridsFlujo];
    for (int g = 0; g < nGridsFlujo; ++g) {
        auto* pagina = new QWidget(PageControl1);
        auto* caja = new QVBoxLayout(pagina);
        caja->setContentsMargins(0, 0, 0, 0);
        grids[g] = new TAdvStringGrid(pagina);
        grids[g]->setObjectName(QLatin1String(aNombres[g]));
        caja->addWidget(grids[g]);
        PageControl1->addTab(pagina, Tr(aPestanas[g]));
    }
    GridSaltos = grids[0];
    GridFiltros = grids[1];
    GridControl = grids[2];
    GridValdef = grids[3];
    GridRef = grids[4];
    raiz->addWidget(PageControl1, 1);

    labelAyuda = new QLabel(
        Tr("ATENCIÓN: Los saltos, filtros y controles sobre las tablas de items no serán mostrados en esta ventana"), this);
    labelAyuda->setObjectName(QStringLiteral("labelAyuda"));
    labelAyuda->setWordWrap(true);
    raiz->addWidget(labelAyuda);

    auto* barra = new QHBoxLayout;
    btnBorrar = Boton(this, "btnBorrar", Tr("Eliminar"), Tr("Eliminar"));
    btnCopiar = Boton(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    btnPegar = Boton(this, "btnPegar", Tr("Pegar"), Tr("Pegar"));
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"), Tr("Ayuda"));
    for (QPushButton* b : {btnBorrar, btnCopiar, btnPegar, btnAyuda}) {
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    }
    lblBuscar = new QLabel(Tr("Buscar"), this);
    lblBuscar->setObjectName(QStringLiteral("lblBuscar"));
    barra->addWidget(lblBuscar);
    eiravariable = new QLineEdit(this);
    eiravariable->setObjectName(QStringLiteral("eiravariable"));
    barra->addWidget(eiravariable);
    btnArriba = Boton(this, "btnArriba", QString());
    btnArriba->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    btnAbajo = Boton(this, "btnAbajo", QString());
    btnAbajo->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    for (QPushButton* b : {btnArriba, btnAbajo}) {
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    }
    barra->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    barra->addWidget(btnAceptar);
    barra->addWidget(btnCancelar);
    raiz->addLayout(barra);

    std::array<TCeldasGrid*, nGridsFlujo> celdas{};
    // These point to the grids' own cells, not to copies, so the grids must exist before logica is
    // made.
    for (int g = 0; g < nGridsFlujo; ++g) celdas[g] = &grids[g]->Celdas();
    logica = std::make_unique<TFlujoEstudio>(celdas, IdiomaInterfazApp());

    edicion = new TEdicionGrid(this);
    ComboAcc = edicion->AnadirLista(QStringLiteral("ComboAcc"), TFlujoEstudio::Acciones(), this);
    ComboAcc->hide();
    const char* const aEditores[] = {"editSaltos", "EditFiltro", "editControl", "EditValDef", "EditRef"};
    // Holds the addresses of the members, so the loop can set each one to the text box of its
    // grid.
    QLineEdit** editores[] = {&editSaltos, &EditFiltro, &editControl, &EditValDef, &EditRef};
    for (int g = 0; g < nGridsFlujo; ++g) {
        TAdvStringGrid* grid = grids[g];
        TParamGrid p = logica->Param(g);
        // A 1 in column 5 marks a system entry, and answering false keeps the editor from opening
        // on that row. The hook has to be in p before AnadirGrid receives it.
        if (g == gfSaltos || g == gfFiltros)   // system entries are read-only here
            p.fnAlAbrir = [grid](int, int r) { return grid->Cells(5, r) != QLatin1String("1"); };
        edicion->AnadirGrid(grid, p, this);
        *editores[g] = edicion->EditTexto(grid);
        (*editores[g])->setObjectName(QLatin1String(aEditores[g]));
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SetColCount(logica->UltimaVisible(g) + 1);
        grid->SetRowCount(2);
        for (size_t c = 0; c < anchos[g].size(); ++c) grid->SetColWidths(int(c), anchos[g][c]);
        grid->SetMoverFilas(g == gfSaltos);
        connect(grid, &TAdvStringGrid::CopiarPedido, this, &TFormSalFilCon::btnCopiarClick);
        connect(grid, &TAdvStringGrid::PegarPedido, this, &TFormSalFilCon::btnPegarClick);
    }

    ACAyuda = new QAction(this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    ACAyuda->setShortcutContext(Qt::WindowShortcut);
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, &TFormSalFilCon::btnAyudaClick);

    // The open editor belongs to the tab being left, so it is closed before commands start to act
    // on the new one.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { edicion->SalirEditor(); });
    connect(btnBorrar, &QPushButton::clicked, this, &TFormSalFilCon::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormSalFilCon::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormSalFilCon::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormSalFilCon::btnAyudaClick);
    connect(btnAbajo, &QPushButton::clicked, this, &TFormSalFilCon::btnAbajoClick);
    connect(btnArriba, &QPushButton::clicked, this, &TFormSalFilCon::btnArribaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSalFilCon::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Every typed letter is upper case; each change searches from the top.
    connect(eiravariable, &QLineEdit::textChanged, this, [this](const QString& s) {
        const QString sMay = s.toUpper();
        if (sMay != s) {
            const int nPos = eiravariable->cursorPosition();
            eiravariable->setText(sMay);
            eiravariable->setCursorPosition(nPos);
            return;
        }
        btnirapaginaClick();
    });
}

// Members are destroyed before the QDialog part deletes its child widgets, so logica goes while
// the grids it points into still exist.
TFormSalFilCon::~TFormSalFilCon() = default;

// Gives null for an index outside the tabs. Callers here use the result without a test, so they
// must pass a valid index.
TAdvStringGrid* TFormSalFilCon::Grid(int g) const
{
    TAdvStringGrid* const a[] = {GridSaltos, GridFiltros, GridControl, GridValdef, GridRef};
    return g >= 0 && g < nGridsFlujo ? a[g] : nullptr;
}

// currentIndex is -1 when no page is current; the clamp turns that into grid 0.
int TFormSalFilCon::GridActivo() const { return std::clamp(PageControl1->currentIndex(), 0, nGridsFlujo - 1); }

void TFormSalFilCon::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TFormSalFilCon::Refrescar(int g)
{
    TAdvStringGrid* grid = Grid(g);
    grid->Actualizar();
    // Columns past the visible ones are hidden again at each refresh, since the column count can
    // differ from the one the constructor set.
    for (int c = logica->UltimaVisible(g) + 1; c < grid->ColCount(); ++c) grid->setColumnHidden(c, true);
}

void TFormSalFilCon::FormShow()
{
    // A show event comes each time the dialog is shown again; a second load would overwrite the
    // user's edits.
    if (fCargado) return;
    fCargado = true;
    // Cargar works on the grids together, so updates are held on all of them first, and each is
    // released before its refresh.
    for (int g = 0; g < nGridsFlujo; ++g) Grid(g)->BeginUpdate();
    logica->Cargar();
    for (int g = 0; g < nGridsFlujo; ++g) {
        TAdvStringGrid* grid = Grid(g);
        grid->EndUpdate();
        Refrescar(g);
        grid->SetCelda(1, 1);
    }
    PageControl1->setCurrentIndex(0);
}

bool TFormSalFilCon::ValidarYGuardarLogica()
{
    QStringList slNoEscritos;
    const bool fOk = logica->ValidarYGuardarLogica(gEdicion.sDirEstudio, windowTitle(), slNoEscritos);
    Refrescar(gfValdef);
    // The list is shown whenever it has lines, whatever the result; the caller goes by fOk alone.
    if (!slNoEscritos.isEmpty()) {
        TFormErrores f(this);
        f.AnyadirLineas(slNoEscritos);
        EjecutarModal(f);
    }
    return fOk;
}

void TFormSalFilCon::btnAceptarClick()
{
    // The open text has to be in its cell before validation and writing read the grids. A failed
    // validation leaves the dialog open and writes nothing through Escribir.
    edicion->SalirEditor();
    if (!ValidarYGuardarLogica()) return;
    logica->Escribir();
    Refrescar(gfValdef);
    Refrescar(gfRef);
    accept();
}

void TFormSalFilCon::btnCopiarClick()
{
    const int g = GridActivo();
    edicion->SalirEditor();
    const TRectGrid sel = Grid(g)->Selection();
    TMisc::EscribirTextoPort(logica->Copiar(g, sel));
    VaciarBlancosCopiados(logica->Celdas(g), logica->Param(g), sel);
    Refrescar(g);
}

void TFormSalFilCon::btnPegarClick()
{
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    const int g = GridActivo();
    TAdvStringGrid* grid = Grid(g);
    edicion->SalirEditor();
    const int nFila = std::max(1, grid->Row());
    // The paste starts from column 1 of the current row, whichever column was current.
    grid->SetCelda(1, nFila);
    TCeldaGrid nueva;
    int nSistema = 0;
    // On refusal nSistema holds the number of system entries found, and a 2 there replaces the %s
    // of the message. nueva is used on success alone, as the cell to go to.
    if (!logica->Pegar(g, sTexto, nFila, nueva, nSistema)) {
        const QString sMen = g == gfSaltos
                                 ? Tr("Entre los saltos seleccionados hay %s saltos de sistema. Proceso cancelado.")
                                 : Tr("Entre los filtros seleccionados hay %s filtros de sistema. Proceso cancelado.");
        MostrarMensajeAviso(QString(sMen).replace(QStringLiteral("%s"), QString::number(nSistema)), windowTitle());
        return;
    }
    Refrescar(g);
    grid->SetCelda(nueva.nCol, std::min(nueva.nFila, grid->RowCount() - 1));
}

void TFormSalFilCon::btnBorrarClick()
{
    const int g = GridActivo();
    TAdvStringGrid* grid = Grid(g);
    // Selection and column are read before the delete, since the rows may be gone afterwards. The
    // editor is closed through the callback, when logica calls it. If the top row was 3 and the
    // grid is left with RowCount 3, the cursor goes to row 2, the last one.
    const TRectGrid sel = grid->Selection();
    const int c = grid->Col();
    if (!logica->Eliminar(g, sel.Top, sel.Bottom, windowTitle(), [this] { edicion->SalirEditor(); })) return;
    Refrescar(g);
    grid->SetCelda(std::max(1, c), std::min(std::max(1, sel.Top), grid->RowCount() - 1));
}

void TFormSalFilCon::btnAyudaClick() { MostrarAyuda(10078); }

// nDir is 0 while typing in the box, 1 for the down button and -1 for the up button. actual
// carries the current cell in and the match out; without a match the cursor stays where it is.
void TFormSalFilCon::Buscar(int nDir)
{
    const QString sTexto = eiravariable->text();
    if (sTexto.isEmpty()) return;
    const int g = GridActivo();
    TAdvStringGrid* grid = Grid(g);
    TCeldaGrid actual{grid->Col(), grid->Row()};
    if (logica->Buscar(g, sTexto, nDir, actual)) grid->SetCelda(actual.nCol, actual.nFila);
}

void TFormSalFilCon::btnirapaginaClick() { Buscar(0); }
void TFormSalFilCon::btnAbajoClick() { Buscar(1); }
void TFormSalFilCon::btnArribaClick() { Buscar(-1); }
