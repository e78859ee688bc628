/*
 * Keeps one process-wide registry, built on first use, with the openers by class name, the
 * fallback for unknown classes and the modal runner. AbrirDialogo tries the replacement, then the
 * registered opener, then the fallback. Openers and the runner are copied out before they are
 * called, so code running inside a dialog may change the registry.
 */
#include "common_ui/RegistroDialogos.h"

#include <QHash>

namespace {
struct TRegistro {
    QHash<QString, TAbridorDialogo> hRegistrados;
    QHash<QString, TAbridorDialogo> hSustitutos;
    std::function<void(const QString&)> pendiente;
    TEjecutorModal ejecutor;
};

TRegistro& Registro()
{
    static TRegistro r;
    return r;
}
}

void RegistrarDialogo(const QString& sClase, TAbridorDialogo abridor)
{
    // An empty opener unregisters the class; a second registration under the same name replaces
    // the first.
    if (abridor) Registro().hRegistrados.insert(sClase, std::move(abridor));
    else Registro().hRegistrados.remove(sClase);
}

bool DialogoRegistrado(const QString& sClase)
{
    return Registro().hRegistrados.contains(sClase) || Registro().hSustitutos.contains(sClase);
}

QStringList DialogosRegistrados()
{
    QStringList sl = Registro().hRegistrados.keys();
    sl.sort();
    return sl;
}

void EstablecerAbridor(const QString& sClase, TAbridorDialogo abridor)
{
    if (abridor) Registro().hSustitutos.insert(sClase, std::move(abridor));
    else Registro().hSustitutos.remove(sClase);
}

int AbrirDialogo(const QString& sClase, QWidget* padre, QVariantMap& parametros)
{
    TRegistro& r = Registro();
    // A copy: the opener may replace itself while it runs.
    TAbridorDialogo abridor = r.hSustitutos.value(sClase);
    // value() gives an empty function for a name it does not hold, which sends the search on to
    // the next table.
    if (!abridor) abridor = r.hRegistrados.value(sClase);
    if (abridor) return abridor(padre, parametros);
    if (r.pendiente) r.pendiente(sClase);
    return QDialog::Rejected;
}

int AbrirDialogo(const QString& sClase, QWidget* padre)
{
    // Whatever the opener writes back is lost with this local map.
    QVariantMap parametros;
    return AbrirDialogo(sClase, padre, parametros);
}

void EstablecerDialogoPendiente(std::function<void(const QString&)> pendiente)
{
    Registro().pendiente = std::move(pendiente);
}

void EstablecerEjecutorModal(TEjecutorModal ejecutor) { Registro().ejecutor = std::move(ejecutor); }

int EjecutarModal(QDialog& dlg)
{
    TEjecutorModal ejecutor = Registro().ejecutor;
    return ejecutor ? ejecutor(dlg) : dlg.exec();
}

void ReiniciarAbridores()
{
    TRegistro& r = Registro();
    r.hSustitutos.clear();
    r.pendiente = nullptr;
    r.ejecutor = nullptr;
}
