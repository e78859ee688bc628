/*
 * Spreads the inherited component grid over a range of pages. CargarComponentes fills filas from
 * nPagIni to nPagFin and btnAplicarClick writes all of them back, leaving the outcome in correcto.
 * The interval and refresh buttons both end in Recargar, the second only after a successful apply.
 */
#include "dialogs/wizards/FRDefComp2.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRIntervaloPag.h"
#include "editing/Paginas.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>

TFormDefComp2::TFormDefComp2(QWidget* parent) : TFormDefComp(parent, TColumnasComp::Cuestionario(), true)
{
    nPagFin = NumPaginas();
    btnInt = BotonDialogo(this, "btnInt", Tr("&Intervalo"));
    btnActualizar = BotonDialogo(this, "btnActualizar", Tr("Actualizar"));
    AnadeBotonesSinFoco(filaSuperior, {btnInt, btnActualizar});
    connect(btnInt, &QPushButton::clicked, this, &TFormDefComp2::btnIntClick);
    connect(btnActualizar, &QPushButton::clicked, this, &TFormDefComp2::btnActualizarClick);
}

void TFormDefComp2::FormShow()
{
    fMostrado = true;
    CargarComponentes();
}

void TFormDefComp2::CargarComponentes()
{
    CargaFilasRango(filas, nPagIni, nPagFin, Tipos());
    MostrarFilas(true);
}

void TFormDefComp2::btnAplicarClick()
{
    // correcto stays false until the rows are written and the grid is redrawn; btnActualizarClick
    // reads it straight afterwards.
    correcto = false;
    const bool fEscrito = AplicaFilas(filas, 0, true);
    gridinfo->Actualizar();
    correcto = fEscrito;
}

void TFormDefComp2::ACAyudaExecute() { MostrarAyuda(10030); }

void TFormDefComp2::btnIntClick()
{
    // The open editor is left before the range changes, because the reload replaces the rows it
    // belongs to.
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    TFormIntervaloPag f(this);
    if (EjecutarModal(&f) != QDialog::Accepted) return;
    nPagIni = f.nIni;
    nPagFin = f.nFin;
    Recargar();
}

void TFormDefComp2::btnActualizarClick()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    btnAplicarClick();
    // A refused apply keeps the edits in the grid.
    if (correcto) Recargar();
}
