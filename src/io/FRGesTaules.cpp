/*
 * Shows the study's auxiliary tables in a list, with the records of the chosen one in a grid, and
 * offers to add, delete, link and copy tables. CargarTablas rebuilds the list and the buttons'
 * state, then MostrarTabla fills the grid from whatever TablaElegida finds for the current row.
 * Adding and deleting end in CargarTablas, because both can change the list. The counter
 * nSuspender keeps row signals from redrawing the grid while the list is being rebuilt.
 */
#include "io/FRGesTaules.h"

#include "common/Mensajes.h"
#include "io/ControlNombrado.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/TablasAux.h"
#include "io/ListaTablas.h"
#include "io/TablasAuxiliares.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>


// The name in sTaula is kept as the table to preselect. It is stored before the body runs because
// CargarTablas, called at the end, already reads it.
TFormGesTaules::TFormGesTaules(const QString& sTaula, QWidget* padre) : QDialog(padre), sTaulaIni(sTaula)
{
    setObjectName(QStringLiteral("FormGesTaules"));
    setWindowTitle(Tr("Gestión de tablas auxiliares"));
    gbTablas = Control(new QGroupBox(Tr("Tablas"), this), "gbTablas");
    lbTaules = Control(new QListWidget(gbTablas), "lbTaules");
    gbDatos = Control(new QGroupBox(this), "gbDatos");
    gridDatos = Control(new TAdvStringGrid(gbDatos), "gridDatos");
    gridDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridDatos->SetSeleccionFilas(true);
    labCuenta = Control(new QLabel(gbDatos), "labCuenta");
    btnAnyadir = Control(new QPushButton(Tr("Añadir Tabla"), this), "btnAnyadir");
    btnEliminar = Control(new QPushButton(Tr("Eliminar Tabla"), this), "btnEliminar");
    btnEnlazar = Control(new QPushButton(Tr("Enlazar con variables"), this), "btnEnlazar");
    btnCopiar = Control(new QPushButton(Tr("Copiar"), this), "btnCopiar");
    btnAyuda = Control(new QPushButton(Tr("Ayuda"), this), "btnAyuda");
    btnSalir = Control(new QPushButton(Tr("&Salir"), this), "btnSalir");
    // With auto-default off on the other buttons, Enter goes to the exit button, which is made the
    // default below.
    for (QPushButton* b : {btnAnyadir, btnEliminar, btnEnlazar, btnCopiar, btnAyuda}) b->setAutoDefault(false);
    btnSalir->setDefault(true);

    auto* lt = new QVBoxLayout(gbTablas);
    lt->addWidget(lbTaules);
    auto* ld = new QVBoxLayout(gbDatos);
    ld->addWidget(gridDatos, 1);
    ld->addWidget(labCuenta);
    auto* acciones = new QVBoxLayout;
    for (QPushButton* b : {btnAnyadir, btnEliminar, btnEnlazar, btnCopiar}) {
        b->setMinimumWidth(b->sizeHint().width());
        acciones->addWidget(b);
    }
    acciones->addStretch();
    auto* izq = new QVBoxLayout;
    izq->addWidget(gbTablas, 1);
    izq->addLayout(acciones);
    auto* centro = new QHBoxLayout;
    centro->addLayout(izq);
    centro->addWidget(gbDatos, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnAyuda);
    botones->addStretch();
    botones->addWidget(btnSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(centro, 1);
    l->addLayout(botones);
    resize(820, 520);

    // Filling the list and setting its row also emit this signal. While nSuspender is above 0 the
    // handler does nothing, and CargarTablas calls MostrarTabla itself once the list is complete.
    connect(lbTaules, &QListWidget::currentRowChanged, this, [this] {
        if (nSuspender == 0) MostrarTabla();
    });
    connect(btnAnyadir, &QPushButton::clicked, this, &TFormGesTaules::btnAnyadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormGesTaules::btnEliminarClick);
    connect(btnEnlazar, &QPushButton::clicked, this, &TFormGesTaules::btnEnlazarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormGesTaules::btnCopiarClick);
    connect(btnSalir, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10069); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(10069); });

    // This has to come last, as it uses the list, the grid, the label and the buttons built above.
    CargarTablas();
}

// The table is looked up again on each call and no pointer is kept between calls, so a deletion
// can't leave this dialog holding an old one. The result may be null, for instance without a
// study, and the callers test for that.
TTablaXML* TFormGesTaules::TablaElegida() const
{
    const TEstudioQue* e = DameEstudio();
    return e ? TablaDeLista(e->ListTablasXML, lbTaules) : nullptr;
}

// The old grid, title and count are blanked first, so that they don't outlast their table when
// there is nothing to select. A negative n stands for no row to show, which is also the value used
// without a study.
void TFormGesTaules::CargarTablas()
{
    // A counter instead of a flag lets suspensions nest. Each increment needs its decrement, so an
    // early return must not be put between the two.
    ++nSuspender;
    gridDatos->BeginUpdate();
    gridDatos->Celdas().Limpiar();
    gridDatos->SetColCount(2);
    gridDatos->SetRowCount(2);
    gridDatos->EndUpdate();
    gbDatos->setTitle(QString());
    labCuenta->clear();
    const TEstudioQue* e = DameEstudio();
    // A study opened read-only can still be browsed and copied from, but tables can be neither
    // added nor deleted.
    btnAnyadir->setEnabled(e && !e->fReadOnly);
    btnEliminar->setEnabled(e && !e->fReadOnly);
    const int n = e ? LlenarListaTablas(lbTaules, e->ListTablasXML, sTaulaIni, {btnEliminar, btnEnlazar}) : -1;
    if (n >= 0) lbTaules->setCurrentRow(n);
    --nSuspender;
    // The explicit call is needed because the signal from setCurrentRow was ignored above.
    if (n >= 0) MostrarTabla();
}

// The grid has one column and one row more than the data, for the record numbers and the field
// names. With 3 fields and 5 records it becomes 4 by 6: the first field's name goes to column 1,
// row 0, and the first record to row 1 with the number 1 in column 0.
void TFormGesTaules::MostrarTabla()
{
    const TTablaXML* t = TablaElegida();
    if (!t) return;
    gbDatos->setTitle(t->sNombre);
    const TVistaTabla v = VistaTabla(*t);
    TCeldasGrid& g = gridDatos->Celdas();
    // The return for a missing table comes before this line, so BeginUpdate is always matched by
    // the EndUpdate below.
    gridDatos->BeginUpdate();
    g.Limpiar();
    g.SetColCount(int(v.slCampos.size()) + 1);
    g.SetRowCount(int(v.filas.size()) + 1);
    for (int c = 0; c < v.slCampos.size(); ++c) g.SetCell(c + 1, 0, v.slCampos[c]);
    for (int r = 0; r < int(v.filas.size()); ++r) {
        g.SetCell(0, r + 1, QString::number(r + 1));
        const QStringList& fila = v.filas[size_t(r)];
        // The loop follows the record's own length, so a record shorter than the field list fills
        // only its first columns.
        for (int c = 0; c < fila.size(); ++c) g.SetCell(c + 1, r + 1, fila[c]);
    }
    gridDatos->EndUpdate();
    gridDatos->SetColWidths(0, 40);
    // The count comes from nRegistros and not from the number of rows in the view, as the two can
    // differ.
    labCuenta->setText(EtiquetaCuenta(v.nRegistros));
}

void TFormGesTaules::btnAnyadirClick()
{
    // The same import dialog serves the hierarchical tables, which pass true here.
    QVariantMap par{{QStringLiteral("fTipoJerar"), false}};
    AbrirDialogo(QStringLiteral("TFormImpTaules"), this, par);
    // The dialog's result isn't examined. The list is reloaded even after a cancel, which costs
    // only a redraw.
    CargarTablas();
}

void TFormGesTaules::btnEliminarClick()
{
    TEstudioQue* e = DameEstudio();
    // The reload happens only when the call reports a deletion, so otherwise the current row and
    // the grid stay as they are.
    if (e && EliminarTablaDeLista(e->ListTablasXML, lbTaules)) CargarTablas();
}

void TFormGesTaules::btnEnlazarClick()
{
    const TTablaXML* t = TablaElegida();
    if (!t) return;
    // The linking dialog gets both the row and the name of the table. Nothing is reloaded
    // afterwards, since linking creates variables and leaves the list of tables alone.
    QVariantMap par{{QStringLiteral("nTabla"), lbTaules->currentRow()}, {QStringLiteral("sTabla"), t->sNombre}};
    AbrirDialogo(QStringLiteral("TFormEnlazTabVar"), this, par);
}

void TFormGesTaules::btnCopiarClick()
{
    // The text is made from the table itself and not from the grid, so the rows selected on screen
    // play no part. Without a chosen table the clipboard keeps its content.
    if (const TTablaXML* t = TablaElegida()) QApplication::clipboard()->setText(TextoCopiaTabla(*t));
}
