/*
 * Shows the study's hierarchical tables in a list, with the chosen one unfolded as a tree, and
 * offers to add, delete and copy them. CargarTablas rebuilds the list and MostrarTabla turns the
 * chosen table's XML into nested items and then into tree nodes. Adding takes two dialogs in a
 * row: one imports a flat table, the other builds a hierarchy from it, and the flat table is then
 * removed. As long as nSuspender is above 0, row changes don't redraw the tree.
 */
#include "io/FRGesTaulesJerar.h"

#include "common/Mensajes.h"
#include "io/ControlNombrado.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/TablasAux.h"
#include "io/Jerarquias.h"
#include "io/ListaTablas.h"
#include "io/TablasAuxiliares.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Adds the items below a node depth first and in their given order. An item with no children ends
// its branch, because the loop in the nested call has nothing to visit. Passing the parent to the
// constructor attaches the new node and makes the parent its owner, so no node is deleted by hand.
void AnyadirNodos(QTreeWidgetItem* padre, const std::vector<TItemJerarquia>& items)
{
    for (const TItemJerarquia& it : items) {
        auto* n = new QTreeWidgetItem(padre, QStringList{it.sTexto});
        AnyadirNodos(n, it.hijos);
    }
}
}   // namespace

TFormGesTaulesJerar::TFormGesTaulesJerar(const QString& sTaula, QWidget* padre) : QDialog(padre), sTaulaIni(sTaula)
{
    setObjectName(QStringLiteral("FormGesTaulesJerar"));
    setWindowTitle(Tr("Gestión de tablas jerárquicas"));
    gbTablas = Control(new QGroupBox(Tr("Tablas"), this), "gbTablas");
    lbTaules = Control(new QListWidget(gbTablas), "lbTaules");
    gbArbol = Control(new QGroupBox(this), "gbArbol");
    Arbol = Control(new QTreeWidget(gbArbol), "Arbol");
    Arbol->setHeaderHidden(true);
    pbProgreso = Control(new QProgressBar(gbArbol), "pbProgreso");
    pbProgreso->hide();
    btnAnyadir = Control(new QPushButton(Tr("Añadir Tabla"), this), "btnAnyadir");
    btnEliminar = Control(new QPushButton(Tr("Eliminar Tabla"), this), "btnEliminar");
    btnCopiar = Control(new QPushButton(Tr("Copiar"), this), "btnCopiar");
    btnAyuda = Control(new QPushButton(Tr("Ayuda"), this), "btnAyuda");
    btnSalir = Control(new QPushButton(Tr("&Salir"), this), "btnSalir");
    for (QPushButton* b : {btnAnyadir, btnEliminar, btnCopiar, btnAyuda}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(b->sizeHint().width());
    }
    btnSalir->setDefault(true);

    auto* lt = new QVBoxLayout(gbTablas);
    lt->addWidget(lbTaules);
    auto* izq = new QVBoxLayout;
    izq->addWidget(gbTablas, 1);
    for (QPushButton* b : {btnAnyadir, btnEliminar, btnCopiar}) izq->addWidget(b);
    auto* der = new QVBoxLayout(gbArbol);
    der->addWidget(Arbol, 1);
    der->addWidget(pbProgreso);
    auto* centro = new QHBoxLayout;
    centro->addLayout(izq);
    centro->addWidget(gbArbol, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnAyuda);
    botones->addStretch();
    botones->addWidget(btnSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(centro, 1);
    l->addLayout(botones);
    resize(720, 480);

    // The guard keeps the tree from being built while CargarTablas is still filling the list.
    // Without it the same hierarchy could be parsed and drawn twice.
    connect(lbTaules, &QListWidget::currentRowChanged, this, [this] {
        if (nSuspender == 0) MostrarTabla();
    });
    connect(btnAnyadir, &QPushButton::clicked, this, &TFormGesTaulesJerar::btnAnyadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormGesTaulesJerar::btnEliminarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormGesTaulesJerar::btnCopiarClick);
    connect(btnSalir, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10225); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(10225); });

    CargarTablas();
}

// The chosen row is matched against the study's current list each time. Null is a normal answer,
// for instance with no study, so the callers check it before use.
TTablaJerarquia* TFormGesTaulesJerar::TablaElegida() const
{
    const TEstudioQue* e = DameEstudio();
    return e ? TablaDeLista(e->ListTablasJerarquia, lbTaules) : nullptr;
}

void TFormGesTaulesJerar::CargarTablas()
{
    // The counter has to be back at its old value before the method ends, or later clicks in the
    // list would show nothing.
    ++nSuspender;
    Arbol->clear();
    gbArbol->setTitle(QString());
    const TEstudioQue* e = DameEstudio();
    btnAnyadir->setEnabled(e && !e->fReadOnly);
    btnEliminar->setEnabled(e && !e->fReadOnly);
    const int n = e ? LlenarListaTablas(lbTaules, e->ListTablasJerarquia, sTaulaIni, {btnEliminar}) : -1;
    if (n >= 0) lbTaules->setCurrentRow(n);
    --nSuspender;
    // setCurrentRow ran while signals were being ignored, so the first tree has to be drawn by
    // this call.
    if (n >= 0) MostrarTabla();
}

void TFormGesTaulesJerar::MostrarTabla()
{
    const TTablaJerarquia* t = TablaElegida();
    if (!t) return;
    // The tree stays hidden while its nodes are added, which spares the repaints, and is shown
    // again once it is complete.
    Arbol->hide();
    Arbol->clear();
    gbArbol->setTitle(t->sNombre);
    // Qt stacks override cursors, so each one set needs a restore. The check for a missing table
    // comes earlier for that reason, and a new return below would have to restore the cursor
    // first.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<TItemJerarquia> raices;
    ArbolJerarquia(t->XML, raices);
    // Progress is counted in root items, not in all nodes. With 4 roots the range is 1 to 4 and
    // the bar is full once the fourth branch is built. The max keeps the upper bound at 1 when
    // there are no roots.
    pbProgreso->setRange(1, std::max(int(raices.size()), 1));
    pbProgreso->show();
    int i = 0;
    for (const TItemJerarquia& r : raices) {
        // Roots take the tree widget as parent, while deeper nodes take another node. That is why
        // this level has its own loop and only the children go through AnyadirNodos.
        auto* n = new QTreeWidgetItem(Arbol, QStringList{r.sTexto});
        AnyadirNodos(n, r.hijos);
        pbProgreso->setValue(++i);
    }
    pbProgreso->hide();
    Arbol->show();
    QApplication::restoreOverrideCursor();
}

// The parameter map works both ways: it carries fTipoJerar into the import dialog, and sNomTabla
// and fImportada are read from it afterwards.
void TFormGesTaulesJerar::btnAnyadirClick()
{
    QVariantMap par{{QStringLiteral("fTipoJerar"), true}};
    AbrirDialogo(QStringLiteral("TFormImpTaules"), this, par);
    // The name is cut to the maximum length before use, and the same cut name then serves for the
    // lookup, the second dialog and the deletion.
    const QString sTabla = par.value(QStringLiteral("sNomTabla")).toString().left(nMaxNombreTabla);
    // Only the table the import added is built from and deleted: a user's own
    // table of that name stays.
    if (!par.value(QStringLiteral("fImportada")).toBool() || !DameTablaXMLNom(sTabla)) return;
    QVariantMap jer{{QStringLiteral("sNomTabla"), sTabla}};
    AbrirDialogo(QStringLiteral("TFormImpJerarquica"), this, jer);
    // The flat table is only an intermediate step, so it goes whether or not the second dialog
    // built a hierarchy. The deletion must wait until that dialog has ended, because the dialog is
    // given the table by name.
    BorraTablaXML(sTabla);
    CargarTablas();
}

void TFormGesTaulesJerar::btnEliminarClick()
{
    TEstudioQue* e = DameEstudio();
    // Without a reported deletion nothing is reloaded, so the tree on screen stays.
    if (e && EliminarTablaDeLista(e->ListTablasJerarquia, lbTaules)) CargarTablas();
}

void TFormGesTaulesJerar::btnCopiarClick()
{
    // The table is checked before the cursor changes, so the early return leaves no wait cursor
    // behind.
    const TTablaJerarquia* t = TablaElegida();
    if (!t) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::clipboard()->setText(TextoCopiaJerarquia(t->XML, t->nNiveles));
    QApplication::restoreOverrideCursor();
}
