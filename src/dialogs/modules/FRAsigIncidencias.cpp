/*
 * Edits which incidence belongs to which variable and jump or filter, one assignment per grid row.
 * FormShow loads everything into datos, and the three drop-downs then depend on each other from
 * left to right: the incidence decides which variables are offered, and the variable decides which
 * jumps and filters are. A hidden column links each row to its incidence's position in datos. On
 * OK, Comprobar checks the rows and btnAceptarClick writes them before the dialog closes.
 */
#include "dialogs/modules/FRAsigIncidencias.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/RejillaDialogo.h"
#include "model/EstudioActual.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QPushButton>

namespace {
// Holds the position of the row's incidence in datos.slItems. TipoFila uses the same number as an
// index into slTipoinci, so the two lists must stay in step.
constexpr int nColOculta = 4;
}

TFormAsigIncidencias::TFormAsigIncidencias(QWidget* parent)
    : TDialogoRejilla(parent, QStringLiteral("FormAsigIncidencias"), Tr("Asignar incidencias"), QStringLiteral("GridInci"),
                      false, false)
{
    btnBorrar->setToolTip(Tr("Eliminar incidencias asignadas"));
    btnCopiar->setToolTip(Tr("Copiar"));
    // The names registered here are the link to the column editors below; calling AnadirLista
    // again with the same name changes the items offered.
    ComboInci = edicion->AnadirLista(QStringLiteral("ComboInci"), {}, this);
    Combovariable = edicion->AnadirLista(QStringLiteral("Combovariable"), {}, this);
    ComboSalFil = edicion->AnadirLista(QStringLiteral("ComboSalFil"), {}, this);
    for (QComboBox* c : {ComboInci, Combovariable, ComboSalFil}) c->hide();
    TParamGrid p;
    p.editores[1] = TEditorColumna::Lista(QStringLiteral("ComboInci"));
    p.editores[2] = TEditorColumna::Lista(QStringLiteral("Combovariable"));
    p.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboSalFil"));
    p.columnasClave = {1, 2, 3};
    p.columnasQuePrueban = {3};
    p.nUltimaColMovil = 3;
    p.copia.columnas = {1, 2, 3};
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr("Se van a eliminar las incidencias") + QStringLiteral("\r\n") + Tr("¿Desea continuar?");
    // Returns whether the cell has anything to offer. Column 1 needs only a filled list, column 2
    // a known incidence, and column 3 a variable as well. The old text is kept before any of these
    // tests, for the comparison in fnAlGuardar.
    p.fnAlAbrir = [this](int c, int r) {
        sAntes = GridInci->Cells(c, r);
        if (c == 1) return ComboInci->count() > 0;
        const int nTipo = TipoFila(r);
        // A row with no offered incidence has nothing to offer.
        if (nTipo < 0) return false;
        if (c == 2) {
            edicion->AnadirLista(QStringLiteral("Combovariable"), nTipo == 1 ? slVarRech : slVarApla);
            return Combovariable->count() > 0;
        }
        if (c == 3) {
            if (GridInci->Cells(2, r).isEmpty()) return false;
            edicion->AnadirLista(QStringLiteral("ComboSalFil"), OpcionesSalFil(GridInci->Cells(2, r), nTipo == 1));
            return ComboSalFil->count() > 0;
        }
        return false;
    };
    // Picking an incidence refreshes the hidden position; a text not in the list gives -1, which
    // TipoFila treats as no incidence. A different variable clears the jump or filter, which was
    // chosen from the former variable's options, while picking the same variable again keeps it.
    p.fnAlGuardar = [this](int c, int r) {
        if (c == 1) GridInci->SetCells(nColOculta, r, QString::number(datos.slItems.indexOf(GridInci->Cells(1, r))));
        if (c == 2 && GridInci->Cells(2, r) != sAntes) GridInci->SetCells(3, r, QString());
    };
    PrepararGrid(5, p, -1);
    GridInci->setColumnHidden(nColOculta, true);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10179); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormAsigIncidencias::btnAceptarClick);
}

// The hidden text must be a number inside slTipoinci: with 4 types, "3" is looked up, while "4",
// "-1" or an empty cell gives -1.
int TFormAsigIncidencias::TipoFila(int r) const
{
    bool fOk = false;
    const int i = GridInci->Cells(nColOculta, r).toInt(&fOk);
    if (!fOk || i < 0 || i >= slTipoinci.size()) return -1;
    // The types are compared as translated text, so the list must carry the same
    // interface-language word that Tr returns.
    return slTipoinci[i] == Tr("Rechazo") ? 1 : 0;
}

void TFormAsigIncidencias::FormShow()
{
    GridInci->SetCells(1, 0, Tr("Incidencia"));
    GridInci->SetCells(2, 0, Tr("Variable"));
    GridInci->SetCells(3, 0, Tr("Salto - Filtro"));
    // Must come before the drop-down and the rows are filled. slTipoinci, slVarRech and slVarApla
    // are references into datos, so this assignment renews them too.
    datos = LlenarIncidencias(gEdicion.nIdiomaEdicion);
    edicion->AnadirLista(QStringLiteral("ComboInci"), datos.slItems);
    GridInci->BeginUpdate();
    GridInci->SetRowCount(int(datos.filas.size()) + 2);
    for (int i = 0; i < datos.filas.size(); ++i) {
        const TFilaIncidencia& f = datos.filas[i];
        GridInci->SetCells(0, i + 1, QString::number(i + 1));
        GridInci->SetCells(1, i + 1, f.sInci);
        GridInci->SetCells(2, i + 1, f.sVar);
        GridInci->SetCells(3, i + 1, f.sSalFil);
        GridInci->SetCells(nColOculta, i + 1, QString::number(f.nPosInci));
    }
    GridInci->EndUpdate();
    GridInci->SetCelda(1, 1);
}

// Entry i of the result is grid row i + 1, and the last row is included. Comprobar relies on this
// offset to find the failing row.
QList<TFilaIncidencia> TFormAsigIncidencias::Filas() const
{
    QList<TFilaIncidencia> filas;
    for (int r = 1; r < GridInci->RowCount(); ++r) {
        TFilaIncidencia f;
        f.sInci = GridInci->Cells(1, r);
        f.sVar = GridInci->Cells(2, r);
        f.sSalFil = GridInci->Cells(3, r);
        f.nPosInci = GridInci->Cells(nColOculta, r).toInt();
        filas << f;
    }
    return filas;
}

void TFormAsigIncidencias::SigCelda(int dx, int dy) { edicion->SigCelda(GridInci, dx, dy); }

bool TFormAsigIncidencias::Comprobar()
{
    GuardarEdit();
    const QList<TFilaIncidencia> filas = Filas();
    // A negative result means that all is well; otherwise it is the index of the failing row, so 2
    // selects grid row 3. An index past the end still fails the check but selects nothing.
    const int r = ComprobarAsignaciones(filas);
    if (r < 0) return true;
    MostrarMensajeAviso(Tr("Error en la definición."), windowTitle());
    if (r < filas.size()) GridInci->SetCelda(1, r + 1);
    return false;
}

void TFormAsigIncidencias::btnAceptarClick()
{
    if (!Comprobar()) return;
    EscribirAsignaciones(Filas(), datos.slVisitados);
    accept();
}
