// The main window's simulation commands: the options step, the run and the
// designer reset after it.
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

namespace {
// Width and height of a resolution entry; -1 x -1 is no fixed size.
QSize ResolucionSimul(int nRes, const TEstudioQue& e)
{
    switch (nRes) {
    case 1: return {1024, 768};
    case 2: return {360, 640};
    case 3: return {e.nHor, e.nVer};
    default: return {-1, -1};
    }
}

QString AjusteEscala(int nAjustar)
{
    switch (nAjustar) {
    case 1: return QStringLiteral("ASPECTO");
    case 2: return QStringLiteral("TAMQ");
    default: return QString();
    }
}
}   // namespace

bool TFormPrinc::CargarOpcSimulacion()
{
    TEstudioQue* e = DameEstudio();
    TFormSimula* sim = gApp.FormSimula;
    if (!e || !sim) return false;
    if (e->fVisSelSiempre || HayRotaciones()) {
        // The options dialog comes with its own code.
        ComandoPendiente(Tr("Opciones de simulación"));
        return false;
    }
    sim->sEstilo = e->sVisEstilo;
    sim->sTransiciones = e->sVisTransicion;
    const QSize r = ResolucionSimul(e->nVisResolucion, *e);
    sim->nResH = r.width();
    sim->nResV = r.height();
    sim->sAjusteEscala = AjusteEscala(e->nAjustar);
    sim->nCentrar = e->fCentrar ? 1 : 0;
    sim->nAjustar = e->nAjustar;
    sim->sEstiloConfig = e->sEstiloPan;
    return true;
}

void TFormPrinc::EjecutarSimulacion(const QString& sValores)
{
    TFormSimula* sim = gApp.FormSimula;
    if (!sim) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sim->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
    QApplication::restoreOverrideCursor();
    sim->sJSonSimul = sValores;
    sim->ParamsEstudio();
    if (TFormdisPag* d = FormdisPag) {
        d->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
        d->ParamsEstudio();
        MostrarModoVisualizacion();
        d->ActPag(d->nPag);
    }
}

void TFormPrinc::btnSimulClick()
{
    if (btnSimul && btnSimul->menu() && btnSimul->menu()->isVisible()) return;
    if (NumPaginas() < 1) {
        MostrarMensajeAviso(Tr("No existen pantallas definidas"), QGuiApplication::applicationDisplayName());
        return;
    }
    if (CargarOpcSimulacion()) EjecutarSimulacion(QString());
}
