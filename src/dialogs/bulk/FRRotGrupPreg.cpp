/*
 * Lets the user edit the rotations of the question groups and of the lists of groups as two grids
 * of cells, one per page. The constructor builds the pages, the grids and the buttons, and
 * FormShow then fills the grids from the study. Loading, checking and applying are done by
 * functions that work on the cell tables Rejillas hands them, so what is kept here is the order of
 * the steps. Accept leaves the cell editor, checks, and applies only when the check passes.
 */
#include "dialogs/bulk/FRRotGrupPreg.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "dialogs/bulk/BarraHerramientas.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormRotGrupPreg::TFormRotGrupPreg(QWidget* AOwner) : QDialog(AOwner)
{
    auto* lay = MarcoHerramienta(this, "FormRotGrupPreg", Tr("Rotación de grupos de preguntas y listas de grupos"),
                                 PageControl1);
    // Created before the grids, because NuevaRejilla registers each of them and its drop-down with
    // it.
    Edicion = new TEdicionGrid(this);
    TabGrupos = PestanaHerramienta(PageControl1, "TabGrupos", Tr("Rotaciones grupos"));
    TabListas = PestanaHerramienta(PageControl1, "TabListas", Tr("Rotaciones listas de grupos"));
    GridRotGrupos = NuevaRejilla(TabGrupos, false, "GridRotGrupos", "EditRot", "ComboGrupos", EditRot, ComboGrupos);
    GridRotListas = NuevaRejilla(TabListas, true, "GridRotListas", "EditRotList", "ComboListas", EditRotList, ComboListas);

    TBarraHerramientas b;
    lay->addLayout(BarraHerramientas(this, true, b));
    btnBorrar = b.btnBorrar;
    btnCopiar = b.btnCopiar;
    btnPegar = b.btnPegar;
    btnAyuda = b.btnAyuda;
    btnAceptar = b.btnAceptar;
    btnCancelar = b.btnCancelar;

    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormRotGrupPreg::PageControl1Change);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormRotGrupPreg::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormRotGrupPreg::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormRotGrupPreg::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormRotGrupPreg::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormRotGrupPreg::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormRotGrupPreg::btnCancelarClick);
    resize(820, 480);
}

TFormRotGrupPreg::~TFormRotGrupPreg() = default;

TAdvStringGrid* TFormRotGrupPreg::NuevaRejilla(QWidget* pagina, bool fListas, const char* sNombre, const char* sEdit,
                                               const char* sCombo, QLineEdit*& edit, QComboBox*& combo)
{
    TAdvStringGrid* grid = RejillaPagina(pagina, sNombre);
    PrepararRejillaRotacion(grid->Celdas(), fListas);
    grid->Actualizar();
    grid->SetColWidths(0, 40);
    const QString sLista = QString::fromLatin1(sCombo);
    // Registered empty and before the grid, whose parameters refer to the list by this name.
    // CargarGrupos gives it its items later under the same name, so the two spellings must agree.
    combo = Edicion->AnadirLista(sLista, {}, pagina);
    Edicion->AnadirGrid(grid, ParamRejillaRotacion(fListas, sLista), pagina);
    edit = Edicion->EditTexto(grid);
    edit->setObjectName(QString::fromLatin1(sEdit));
    return grid;
}

// Hands out the addresses of the grids' own cells, not copies, so what CargarRotaciones writes
// lands in the grids.
TRejillasRotacion TFormRotGrupPreg::Rejillas() { return {&GridRotGrupos->Celdas(), &GridRotListas->Celdas()}; }

void TFormRotGrupPreg::FormShow() { CargarGrupos(); }

void TFormRotGrupPreg::CargarGrupos()
{
    QStringList slGrupos, slListas;
    CargarRotaciones(Rejillas(), slGrupos, slListas, IdiomaInterfazApp());
    Edicion->AnadirLista(QStringLiteral("ComboGrupos"), slGrupos);
    Edicion->AnadirLista(QStringLiteral("ComboListas"), slListas);
    // The load wrote straight into the cells, so each grid has to be refreshed before the cursor
    // goes to its first data cell.
    for (TAdvStringGrid* g : {GridRotGrupos, GridRotListas}) {
        g->Actualizar();
        g->SetCelda(1, 1);
    }
}

TAdvStringGrid* TFormRotGrupPreg::GridActivo() const
{
    // Index 1 is TabListas because it is added second; any other index gives the groups grid.
    return PageControl1->currentIndex() == 1 ? GridRotListas : GridRotGrupos;
}

void TFormRotGrupPreg::PageControl1Change(int) { Edicion->SalirEditor(); }

void TFormRotGrupPreg::btnBorrarClick() { Edicion->Eliminar(GridActivo()); }

void TFormRotGrupPreg::btnCopiarClick() { Edicion->Copiar(GridActivo()); }

void TFormRotGrupPreg::btnPegarClick() { Edicion->Pegar(GridActivo()); }

void TFormRotGrupPreg::btnAyudaClick() { MostrarAyuda(10221); }

void TFormRotGrupPreg::btnAceptarClick()
{
    // Left first, so that no edit is still open while the cells are read.
    Edicion->SalirEditor();
    const QString sInterfaz = IdiomaInterfazApp();
    const TRejillasRotacion r = Rejillas();
    // A failed check keeps the dialog open and applies nothing.
    if (!CompruebaRotaciones(r, sInterfaz, windowTitle())) return;
    AplicarRotaciones(r, sInterfaz);
    accept();
}

void TFormRotGrupPreg::btnCancelarClick() { reject(); }

void TFormRotGrupPreg::reject()
{
    // Esc ends here as well as the Cancel button, so the editor is left on both ways out.
    Edicion->SalirEditor();
    QDialog::reject();
}
