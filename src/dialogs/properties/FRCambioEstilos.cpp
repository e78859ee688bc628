/*
 * Asks for pairs of styles, old and new, and hands them to the caller without changing a style
 * itself. The constructor fills two drop-down lists with the names from ListaEstilos and attaches
 * them to the grid's columns through TEdicionGrid. On accepting, the rows are checked first and
 * then copied to four parallel lists of IDs and names, which the caller reads together with
 * chkEliminar once the dialog has been accepted.
 */
#include "dialogs/properties/FRCambioEstilos.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormCambioEstilos::TFormCambioEstilos(QWidget* padre, const TListaPropia<TEstilo>* lista) : QDialog(padre), ListaEstilos(lista)
{
    setObjectName(QStringLiteral("FormCambioEstilos"));
    setWindowTitle(Tr("Cambio de estilos"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(Tr("Cambio de estilo"), this);
    g->setObjectName(QStringLiteral("GroupCambio"));
    auto* vg = new QVBoxLayout(g);
    grid = new TAdvStringGrid(g);
    grid->setObjectName(QStringLiteral("grid"));
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetCells(1, 0, Tr("Estilo anterior"));
    grid->SetCells(2, 0, Tr("Estilo nuevo"));
    grid->SetColWidths(0, 30);
    grid->SetColWidths(1, 180);
    grid->SetColWidths(2, 180);
    grid->setMinimumSize(420, 220);
    // The order of the rows matters, since the caller applies the pairs from top to bottom.
    grid->SetMoverFilas(true);
    vg->addWidget(grid);
    v->addWidget(g);
    chkEliminar = new QCheckBox(Tr("Eliminar los estilos no utilizados."), this);
    chkEliminar->setObjectName(QStringLiteral("chkEliminar"));
    v->addWidget(chkEliminar);
    auto* h = new QHBoxLayout();
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Keeps Enter, pressed while a cell is being edited, from triggering one of the buttons.
    for (QPushButton* b : {btnAyuda, btnAceptar, btnCancelar}) b->setAutoDefault(false);
    h->addWidget(btnAyuda);
    h->addStretch(1);
    h->addWidget(btnAceptar);
    h->addWidget(btnCancelar);
    v->addLayout(h);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10075); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCambioEstilos::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    QStringList nombres;
    // The list is borrowed and may be null, in which case the drop-down lists stay empty. The
    // names are copied here, so later changes to the styles do not show in an open dialog.
    if (ListaEstilos)
        for (const auto& s : *ListaEstilos) nombres << s->Nombre;
    edicion = new TEdicionGrid(this);
    edicion->AnadirLista(QStringLiteral("ComboEstiloAnt"), nombres, g);
    edicion->AnadirLista(QStringLiteral("ComboEstiloNue"), nombres, g);
    TParamGrid p;
    p.F = 1;
    p.editores[1] = TEditorColumna::Lista(QStringLiteral("ComboEstiloAnt"));
    p.editores[2] = TEditorColumna::Lista(QStringLiteral("ComboEstiloNue"));
    p.columnasClave = {1};
    p.columnasQuePrueban = {2};
    p.fAtajos = false;
    // The cell's name preselected; none for an empty cell.
    p.fnItemLista = [this](int c, int r) {
        const QString s = grid->Cells(c, r);
        QComboBox* l = edicion->Lista(c == 1 ? QStringLiteral("ComboEstiloAnt") : QStringLiteral("ComboEstiloNue"));
        // The match is on the whole name and case sensitive, so "Titulo" does not select "titulo";
        // -1 means no selection.
        return s.isEmpty() || !l ? -1 : l->findText(s, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    };
    edicion->AnadirGrid(grid, p, g);
    // Param(grid) is looked up at the time of the move, which relies on AnadirGrid having
    // registered the grid just above.
    grid->fnMoverFila = [this](TCeldasGrid& c, int nDesde, int nHasta) { return MoverFilaGrid(c, *edicion->Param(grid), nDesde, nHasta); };
}

void TFormCambioEstilos::btnAceptarClick()
{
    // Leaves the open cell editor first, because the checks below read the grid's cells and not
    // the drop-down lists.
    edicion->SalirEditor();
    // The first pass only checks, so a warning leaves the result lists as they were and the dialog
    // open. An empty row is skipped, A with A gets the first warning, and A with an empty cell
    // gets the second.
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString a = grid->Cells(1, r), n = grid->Cells(2, r);
        if (a.isEmpty() && n.isEmpty()) continue;
        if (a == n) {
            MostrarMensajeAviso(Tr("Se ha seleccionado el mismo estilo inicial y final."), windowTitle());
            return;
        }
        if (a.isEmpty() || n.isEmpty()) {
            MostrarMensajeAviso(Tr("Alguno de los estilos no se encuentra seleccionado"), windowTitle());
            return;
        }
    }
    // Emptied before filling, so that the lists hold the rows of this acceptance and nothing else.
    ilEstiloAnt.Clear();
    ilEstiloNue.Clear();
    slNombreAnt.clear();
    slNombreNue.clear();
    const TEstudioQue* e = DameEstudio();
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString a = grid->Cells(1, r), n = grid->Cells(2, r);
        // Testing the old style is enough here, as half-filled rows were rejected in the first
        // pass.
        if (a.isEmpty()) continue;
        // Without a study the ID is -1. The names are stored at the same index, so the caller can
        // fall back on them when an ID finds no style.
        ilEstiloAnt.Add(e ? e->BuscarEstilo(a) : -1);
        ilEstiloNue.Add(e ? e->BuscarEstilo(n) : -1);
        slNombreAnt << a;
        slNombreNue << n;
    }
    accept();
}
