/*
 * Lets the user pair the fields of a flat table into levels and builds a hierarchy table from
 * those pairs. The caller sets sNomTabla and then calls CargarCampos, which fills the list both
 * grids draw from. Chosen fields go into GridCampos as label and value pairs or into GridOtros as
 * extra fields, and a grid gains a blank row once its last one is complete. btnJerarquizarClick
 * reads both grids, hands them to ConstruyeJerarquia with the table's XML and copies the result
 * into a new hierarchy table.
 */
#include "io/FRImpJerarquica.h"

#include "common/Mensajes.h"
#include "io/ControlNombrado.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "editing/TablasAux.h"
#include "io/Jerarquias.h"
#include "model/RegistrosMenores.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// True when row r has no empty cell from column c0 to column c1, both included. Cells takes the
// column first and the row second.
bool Lleno(const TAdvStringGrid* g, int r, int c0, int c1)
{
    for (int c = c0; c <= c1; ++c)
        if (g->Cells(c, r).isEmpty()) return false;
    return true;
}
}   // namespace

TFormImpJerarquica::TFormImpJerarquica(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormImpJerarquica"));
    setWindowTitle(Tr("Jerarquizar tabla"));
    gbCampos = Control(new QGroupBox(Tr("Campos"), this), "gbCampos");
    lbCampos = Control(new QListWidget(gbCampos), "lbCampos");
    lbCampos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridCampos = Control(new TAdvStringGrid(this), "GridCampos");
    gbOtros = Control(new QGroupBox(Tr("Campos a añadir en el último nodo"), this), "gbOtros");
    GridOtros = Control(new TAdvStringGrid(gbOtros), "GridOtros");
    for (TAdvStringGrid* g : {GridCampos, GridOtros}) g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnSelVar = Control(new QPushButton(QStringLiteral(">"), this), "btnSelVar");
    BtnSelVar2 = Control(new QPushButton(QStringLiteral(">"), this), "BtnSelVar2");
    btnLimpiarCampos = Control(new QPushButton(QStringLiteral("X"), this), "btnLimpiarCampos");
    btnLimpiarOtros = Control(new QPushButton(QStringLiteral("X"), this), "btnLimpiarOtros");
    for (QPushButton* b : {btnLimpiarCampos, btnLimpiarOtros}) b->setToolTip(Tr("Eliminar Tabla"));
    pbProgreso = Control(new QProgressBar(this), "pbProgreso");
    pbProgreso->hide();
    btnJerarquizar = Control(new QPushButton(Tr("&Jerarquizar"), this), "btnJerarquizar");
    btnSalir = Control(new QPushButton(Tr("&Salir"), this), "btnSalir");
    btnAyuda = Control(new QPushButton(Tr("Ayuda"), this), "btnAyuda");
    // QDialog buttons are auto-default, so Enter presses the one with the focus. Switching that
    // off here leaves btnJerarquizar as the button Enter triggers.
    for (QPushButton* b : {btnSelVar, BtnSelVar2, btnLimpiarCampos, btnLimpiarOtros, btnAyuda, btnSalir})
        b->setAutoDefault(false);

    // Row 0 holds the titles and column 0 the row number, so data starts at cell (1, 1).
    // LimpiarRejilla never touches row 0, which is why the titles are written just once.
    GridCampos->SetColCount(3);
    GridCampos->SetRowCount(2);
    GridCampos->SetCells(0, 0, Tr("Nivel"));
    GridCampos->SetCells(1, 0, Tr("Etiqueta"));
    GridCampos->SetCells(2, 0, Tr("Valor"));
    GridOtros->SetColCount(2);
    GridOtros->SetRowCount(2);
    GridOtros->SetCells(1, 0, Tr("Campo"));
    LimpiarRejilla(GridCampos);
    LimpiarRejilla(GridOtros);

    auto* lc = new QVBoxLayout(gbCampos);
    lc->addWidget(lbCampos);
    auto* bc = new QVBoxLayout;
    bc->addWidget(btnSelVar);
    bc->addWidget(btnLimpiarCampos);
    bc->addStretch();
    auto* bo = new QVBoxLayout;
    bo->addWidget(BtnSelVar2);
    bo->addWidget(btnLimpiarOtros);
    bo->addStretch();
    auto* lo = new QHBoxLayout(gbOtros);
    lo->addWidget(GridOtros);
    auto* g = new QGridLayout;
    g->addWidget(gbCampos, 0, 0, 2, 1);
    g->addLayout(bc, 0, 1);
    g->addWidget(GridCampos, 0, 2);
    g->addLayout(bo, 1, 1);
    g->addWidget(gbOtros, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnAyuda);
    botones->addStretch();
    botones->addWidget(btnJerarquizar);
    botones->addWidget(btnSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g, 1);
    l->addWidget(pbProgreso);
    l->addLayout(botones);
    resize(640, 460);

    connect(btnSelVar, &QPushButton::clicked, this, &TFormImpJerarquica::btnSelVarClick);
    connect(BtnSelVar2, &QPushButton::clicked, this, &TFormImpJerarquica::BtnSelVar2Click);
    connect(btnLimpiarCampos, &QPushButton::clicked, this, [this] { LimpiarRejilla(GridCampos); });
    connect(btnLimpiarOtros, &QPushButton::clicked, this, [this] { LimpiarRejilla(GridOtros); });
    connect(btnJerarquizar, &QPushButton::clicked, this, &TFormImpJerarquica::btnJerarquizarClick);
    connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10226); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(10226); });
}

// The constructor can't do this, as sNomTabla is still empty at that point. A name with no table
// leaves the list empty.
void TFormImpJerarquica::CargarCampos()
{
    lbCampos->clear();
    if (const TTablaXML* t = DameTablaXMLNom(sNomTabla)) lbCampos->addItems(t->slCampos);
}

// Cutting the grid to two rows drops the later data rows but keeps the text of row 1, so the loop
// blanks that one. The current cell goes back to (1, 1), where the next chosen field will land.
void TFormImpJerarquica::LimpiarRejilla(TAdvStringGrid* g)
{
    g->SetRowCount(2);
    for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, 1, QString());
    g->SetCelda(1, 1);
}

// Writes the current field into the current cell and moves on, so repeated clicks fill label,
// value, next label. On an empty grid the first click fills (1, 1) and moves to (2, 1); the second
// fills (2, 1), adds row 2 and moves to (1, 2).
void TFormImpJerarquica::btnSelVarClick()
{
    const QListWidgetItem* it = lbCampos->currentItem();
    if (!it) return;
    TAdvStringGrid* g = GridCampos;
    const int nUltima = g->RowCount() - 1;
    g->SetCells(0, nUltima, QString::number(nUltima));
    // The current cell may be a title, a row number or none at all (-1); raising both indexes to 1
    // keeps those cells from being overwritten.
    const int c = std::max(g->Col(), 1), r = std::max(g->Row(), 1);
    g->SetCells(c, r, it->text());
    // Testing the last row as well as the edited one avoids a second blank row when an earlier,
    // complete row is being corrected.
    if (Lleno(g, r, 1, 2) && Lleno(g, nUltima, 1, 2)) g->SetRowCount(g->RowCount() + 1);
    if (c == 1) g->SetCelda(2, r);
    else if (r + 1 < g->RowCount()) g->SetCelda(1, r + 1);
}

// Adds the selected fields in list order, whatever order they were clicked in. With three selected
// and an empty grid they take rows 1 to 3 and a blank row 4 follows. Starting on a filled row
// overwrites it and then the rows below.
void TFormImpJerarquica::BtnSelVar2Click()
{
    TAdvStringGrid* g = GridOtros;
    for (int i = 0; i < lbCampos->count(); ++i) {
        if (!lbCampos->item(i)->isSelected()) continue;
        const int nUltima = g->RowCount() - 1;
        g->SetCells(0, nUltima, QString::number(nUltima));
        const int r = std::max(g->Row(), 1);
        g->SetCells(1, r, lbCampos->item(i)->text());
        if (Lleno(g, r, 1, 1) && Lleno(g, nUltima, 1, 1)) g->SetRowCount(g->RowCount() + 1);
        if (r + 1 < g->RowCount()) g->SetCelda(1, r + 1);
    }
}

void TFormImpJerarquica::btnJerarquizarClick()
{
    // Drops the four characters of the "tmp_" prefix that the import dialog adds in hierarchy
    // mode: "tmp_ZONAS" becomes "ZONAS".
    const QString sNombre = sNomTabla.mid(4);
    const TTablaXML* t = DameTablaXMLNom(sNomTabla);
    std::vector<TNivelCampos> niveles;
    // Rows are passed on as they stand, blank ones included.
    for (int r = 1; r < GridCampos->RowCount(); ++r) niveles.push_back({GridCampos->Cells(1, r), GridCampos->Cells(2, r)});
    QStringList slFinales;
    for (int r = 1; r < GridOtros->RowCount(); ++r) slFinales << GridOtros->Cells(1, r);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pbProgreso->setRange(1, 1);
    pbProgreso->setValue(1);
    pbProgreso->show();
    TTablaJerarquia* j = NuevaTablaJerarquia();
    const TJerarquiaConstruida c =
        ConstruyeJerarquia(t ? t->XML : QString(), niveles, slFinales, [this](int n, int nTotal) {
            // A maximum of 0 would turn the bar into Qt's busy indicator, so the total is kept at
            // 1 or more.
            pbProgreso->setMaximum(std::max(nTotal, 1));
            pbProgreso->setValue(n);
        });
    nNivel = c.nNiveles;
    j->sNombre = sNombre;
    j->XML = c.sXML;
    j->nNiveles = c.nNiveles;
    j->sFinales = c.sFinales;
    pbProgreso->hide();
    // Override cursors form a stack, so this must match the one set above; it comes before the
    // message so that the box shows the normal pointer.
    QApplication::restoreOverrideCursor();
    MostrarMensajeInfo(Tr("La tabla %s ha sido importada correctamente").replace(QLatin1String("%s"), sNombre),
                       Tr("Importar tabla"));
}
