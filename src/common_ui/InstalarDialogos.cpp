/*
 * Connects the hooks of the shared services to the real windows: progress calls pass through a
 * stateless adapter to the static functions of TFormBarPro, and load warnings open a TFormErrores
 * that runs through EjecutarModal.
 */
#include "common_ui/InstalarDialogos.h"

#include "common_ui/FRBarPro.h"
#include "common_ui/FRErrores.h"
#include "common_ui/FRMosMen.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Progreso.h"

#include <QApplication>

namespace {
class TProgresoVentana final : public TIndicadorProgreso {
public:
    void Mostrar(const QString& sTit, int nMax) override
    {
        TFormBarPro::Mostrar(QApplication::activeWindow(), sTit, nMax);
    }
    void Inc() override { TFormBarPro::Inc(); }
    void Dec() override { TFormBarPro::Dec(); }
    void ActivarMen(const QString& sMen) override { TFormBarPro::ActivarMen(sMen); }
    void Men(const QString& sMen) override { TFormBarPro::Men(sMen); }
    void Actualizar(const QString& sTit, int nMax) override { TFormBarPro::Actualizar(sTit, nMax); }
    void Cerrar() override { TFormBarPro::Cerrar(); }
};

void mostrarAvisosCarga(const QStringList& slLineas)
{
    TFormErrores dlg(QApplication::activeWindow());
    dlg.AnyadirLineas(slLineas);
    EjecutarModal(dlg);   // through the program's executor: the way out answers it too
}
}

void InstalarDialogosComunes()
{
    // Static because the hook receives its address: a local would be destroyed when this function
    // returns, while progress calls arrive later.
    static TProgresoVentana progreso;
    InstalarDialogoMensajes();
    EstablecerIndicadorProgreso(&progreso);
    EstablecerMostrarAvisosCarga(&mostrarAvisosCarga);
}
