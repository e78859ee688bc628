/*
 * Edits the question groups, the lists of groups and the flows in three grids, and rebuilds them
 * from the cells on Accept. FormShow first takes a copy of the present state and then loads the
 * grids. Accept removes the old groups before the new ones and the flows have passed their checks,
 * so a failure can leave the work half done with the dialog open. fborrar records this, and
 * leaving by reject then puts the copy back.
 */
#include "dialogs/bulk/FRHerrGrupPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "dialogs/bulk/BarraHerramientas.h"
#include "editing/ListasPreg.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormHerrGrupPreg::TFormHerrGrupPreg(QWidget* AOwner) : QDialog(AOwner)
{
    auto* lay = MarcoHerramienta(this, "FormHerrGrupPreg", Tr("Herramientas sobre grupos de preguntas"), PageControl1);
    Edicion = new TEdicionGrid(this);
    auto pestana = [this](const char* sNombre, const char* sTitulo) {
        return PestanaHerramienta(PageControl1, sNombre, Tr(sTitulo));
    };
    TabGrupos = pestana("TabGrupos", "Grupos de preguntas");
    TabListas = pestana("TabListas", "Listas de grupos");
    TabFlujos = pestana("TabFlujos", "Flujos");
    GridGrupos = NuevaRejilla(TabGrupos, "GridGrupos", TRejillaGrupos::Grupos, "ComboOrden");
    GridListas = NuevaRejilla(TabListas, "GridListas", TRejillaGrupos::Listas, "ComboOrden2");
    GridFlujo = NuevaRejilla(TabFlujos, "GridFlujo", TRejillaGrupos::Flujos, nullptr);
    // The lists are registered inside NuevaRejilla, so they can be looked up only after the grids
    // are built.
    ComboOrden = Edicion->Lista(QStringLiteral("ComboOrden"));
    ComboOrden2 = Edicion->Lista(QStringLiteral("ComboOrden2"));

    TBarraHerramientas b;
    lay->addLayout(BarraHerramientas(this, true, b));
    btnBorrar = b.btnBorrar;
    btnCopiar = b.btnCopiar;
    btnPegar = b.btnPegar;
    BntAyuda = b.btnAyuda;
    BntAyuda->setObjectName(QStringLiteral("BntAyuda"));
    btnAceptar = b.btnAceptar;
    btnCancelar = b.btnCancelar;

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Edicion->SalirEditor(); });
    connect(btnBorrar, &QPushButton::clicked, this, &TFormHerrGrupPreg::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormHerrGrupPreg::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormHerrGrupPreg::btnPegarClick);
    connect(BntAyuda, &QPushButton::clicked, this, &TFormHerrGrupPreg::BntAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerrGrupPreg::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormHerrGrupPreg::btnCancelarClick);
    resize(860, 480);
}

TFormHerrGrupPreg::~TFormHerrGrupPreg() = default;

// Rows can be moved in the groups and lists grids but not in the flows grid. A null sCombo
// registers no drop-down list; otherwise the list is registered before the grid whose parameters
// name it, still without items, which FormShow supplies.
TAdvStringGrid* TFormHerrGrupPreg::NuevaRejilla(QWidget* pagina, const char* sNombre, TRejillaGrupos t,
                                                const char* sCombo)
{
    TAdvStringGrid* grid = RejillaPagina(pagina, sNombre);
    grid->SetMoverFilas(t != TRejillaGrupos::Flujos);
    const QString sLista = sCombo ? QString::fromLatin1(sCombo) : QString();
    if (sCombo) Edicion->AnadirLista(sLista, {}, pagina)->setObjectName(sLista);
    Edicion->AnadirGrid(grid, ParamRejillaGrupos(t, sLista), pagina);
    grid->fnMoverFila = [this, grid](TCeldasGrid& c, int nDesde, int nHasta) {
        return MoverFilaGrid(c, *Edicion->Param(grid), nDesde, nHasta);
    };
    return grid;
}

void TFormHerrGrupPreg::FormShow()
{
    fborrar = false;
    // Must come before any Accept, since BorrarGrupos destroys what this copy has to give back.
    copia.Tomar();
    CargarGrupos();
    const QStringList items = ItemsMetodoGrupo();
    Edicion->AnadirLista(QStringLiteral("ComboOrden"), items);
    Edicion->AnadirLista(QStringLiteral("ComboOrden2"), items);
    CargarFlujos();
    for (TAdvStringGrid* g : {GridGrupos, GridListas, GridFlujo}) {
        g->Actualizar();
        g->SetColWidths(0, 40);
        g->SetCelda(1, 1);
    }
}

void TFormHerrGrupPreg::CargarGrupos()
{
    ::CargarGrupos(GridGrupos->Celdas(), GridListas->Celdas());
    // The cells as loaded, kept for Restaurar.
    GridGruposAux = GridGrupos->Celdas();
    GridListasAux = GridListas->Celdas();
}

void TFormHerrGrupPreg::CargarFlujos() { ::CargarFlujos(GridFlujo->Celdas()); }

bool TFormHerrGrupPreg::CrearGrupos() { return ::CrearGrupos(GridGrupos->Celdas(), GridListas->Celdas(), windowTitle()); }

// Fills trabajo, which CrearFlujos then uses, so the check must have passed before CrearFlujos
// runs.
bool TFormHerrGrupPreg::ComprobarFlujos() { return ::ComprobarFlujos(GridFlujo->Celdas(), windowTitle(), trabajo); }

void TFormHerrGrupPreg::CrearFlujos() { ::CrearFlujos(GridFlujo->Celdas(), trabajo); }

// The default covers the first tab and also -1, so the result is never null and callers need no
// test.
TAdvStringGrid* TFormHerrGrupPreg::GridActivo() const
{
    switch (PageControl1->currentIndex()) {
    case 1: return GridListas;
    case 2: return GridFlujo;
    default: return GridGrupos;
    }
}

// The order matters. ErrorGrupos and the question about rotations come first, while leaving still
// changes nothing. fborrar is set right after BorrarGrupos, so a failure in CrearGrupos or in the
// flow check can still be undone by Cancel. After such a failure the user may correct the cells
// and accept again, which repeats every step.
void TFormHerrGrupPreg::btnAceptarClick()
{
    Edicion->SalirEditor();
    const QString sCap = windowTitle();
    const QString sError = ErrorGrupos(GridGrupos->Celdas(), GridListas->Celdas());
    if (!sError.isEmpty()) return MostrarMensajeAviso(sError, sCap);
    if (HayRotaciones() &&
        MostrarMensajeSiNo(Tr("El cuestionario tiene rotaciones dirigidas que serán eliminadas.") +
                               QLatin1Char('\n') + Tr("¿Desea continuar?"),
                           sCap) == nResNo)
        return;
    BorrarGrupos();
    fborrar = true;
    if (!CrearGrupos()) return;
    if (!ComprobarFlujos()) {
        // Drops the results of the failed check so that the next Accept starts with none.
        trabajo = TFlujosComprobados();
        return;
    }
    DeshacerFlujos();
    CrearFlujos();
    accept();
}

void TFormHerrGrupPreg::btnCancelarClick() { reject(); }

// The editor is closed before Restaurar; an open box committed later would write its text over the
// restored cells. Without a BorrarGrupos there is nothing to undo.
void TFormHerrGrupPreg::reject()
{
    Edicion->SalirEditor();
    if (fborrar) Restaurar();
    QDialog::reject();
}

void TFormHerrGrupPreg::Restaurar()
{
    GridGrupos->Celdas() = GridGruposAux;
    GridListas->Celdas() = GridListasAux;
    GridGrupos->Actualizar();
    GridListas->Actualizar();
    // The copy keeps what the grids cannot: the directed rotations.
    copia.Restaurar();
    // Cleared so that a second reject does not restore again.
    fborrar = false;
}

void TFormHerrGrupPreg::btnCopiarClick() { Edicion->Copiar(GridActivo()); }

void TFormHerrGrupPreg::btnPegarClick() { Edicion->Pegar(GridActivo()); }

void TFormHerrGrupPreg::btnBorrarClick() { Edicion->Eliminar(GridActivo()); }

void TFormHerrGrupPreg::BntAyudaClick() { MostrarAyuda(10175); }
