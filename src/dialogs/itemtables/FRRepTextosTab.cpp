#include "dialogs/itemtables/FRRepTextosTab.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "model/TTablaItems.h"
#include "platform/TAdvStringGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TAdvStringGrid* Rejilla(QGroupBox* caja, const char* sNombre, int nAncho1)
{
    auto* g = new TAdvStringGrid(caja);
    g->setObjectName(QLatin1String(sNombre));
    g->SetColCount(2);
    g->SetRowCount(2);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetColWidths(0, 49);
    g->SetColWidths(1, nAncho1);
    g->SetSeleccionFilas(true);
    auto* l = new QVBoxLayout(caja);
    l->addWidget(g);
    return g;
}

}   // namespace

TFormRepTextosTab::TFormRepTextosTab(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormRepTextosTab"));
    setWindowTitle(Tr("Repetir textos"));
    PonerFondoDialogo(this);
    resize(500, 520);
    auto* raiz = new QVBoxLayout(this);
    GroupTablas = new QGroupBox(Tr("Tablas"), this);
    GroupTablas->setObjectName(QStringLiteral("GroupTablas"));
    gridTablas = Rejilla(GroupTablas, "gridTablas", 390);
    raiz->addWidget(GroupTablas, 1);
    GroupTextos = new QGroupBox(Tr("Textos"), this);
    GroupTextos->setObjectName(QStringLiteral("GroupTextos"));
    gridTextos = Rejilla(GroupTextos, "gridTextos", 393);
    raiz->addWidget(GroupTextos, 1);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda));
    connect(btnAyuda, &QPushButton::clicked, this, &TFormRepTextosTab::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormRepTextosTab::reject);
    connect(gridTablas, &TAdvStringGrid::CeldaCambiada, this, &TFormRepTextosTab::gridTablasSelectCell);
    connect(gridTablas, &TAdvStringGrid::DobleClic, this, &TFormRepTextosTab::gridTablasDblClick);
    FormShow();
}

void TFormRepTextosTab::FormShow()
{
    const int n = NumTablasItems();
    gridTablas->BeginUpdate();
    gridTablas->SetRowCount(std::max(2, n + 1));
    gridTablas->SetCells(1, 0, Tr("Nombre"));
    for (int i = 0; i < n; ++i) {
        const TTablaitems* t = DameTablaItems(i);
        gridTablas->SetCells(0, i + 1, QString::asprintf("%d", i + 1));
        gridTablas->SetCells(1, i + 1, t ? t->sNomTabla : QString());
    }
    gridTablas->EndUpdate();
    gridTextos->SetCells(1, 0, Tr("Texto:"));
    nFilaActual = -1;
    fIni = true;
    nVarAct = -1;
    gridTablas->SetCelda(1, 1);
    gridTablasSelectCell(1, 1);
}

void TFormRepTextosTab::gridTablasSelectCell(int, int nRow)
{
    if (nRow == nFilaActual && !fIni) return;
    fIni = false;
    nFilaActual = nRow;
    // The row's position picks the table, so that of two alike either can be chosen.
    const int i = nRow - 1;
    const TTablaitems* t = i >= 0 && i < NumTablasItems() ? DameTablaItems(i) : nullptr;
    nVarAct = t ? i : -1;
    const int nFilas = t ? t->CuentaTextos() : 0;
    gridTextos->BeginUpdate();
    gridTextos->SetRowCount(std::max(2, nFilas + 1));
    gridTextos->SetCells(0, 1, QString());
    gridTextos->SetCells(1, 1, QString());
    gridTextos->SetCells(1, 0, Tr("Texto:"));
    for (int r = 0; r < nFilas; ++r) {
        gridTextos->SetCells(0, r + 1, QString::number(r + 1));
        gridTextos->SetCells(1, r + 1, t->ilTextos[r]->RetornaTextoTI(gEdicion.nIdiomaEdicion));
    }
    gridTextos->EndUpdate();
}

void TFormRepTextosTab::gridTablasDblClick() { accept(); }

void TFormRepTextosTab::btnAyudaClick() { MostrarAyuda(10224); }

void TFormRepTextosTab::reject()
{
    nVarAct = -1;
    QDialog::reject();
}
