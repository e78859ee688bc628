// A study file read by parts (its pages On-Demand, or each parsed into a
// document) and read as one whole document: the same outcome, the same
// messages and warnings, the same model.
#include "EntornoFuzz.h"
#include "../tests/model/ComparaModelo.h"
#include "common/Mensajes.h"
#include "persistence/LecturaEstudio.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

// Loads the same bytes as one whole document, then twice by parts, with on-demand pages allowed
// and then not, and traps on a difference. Carga rewrites the file and starts a fresh study each
// time, leaving what it loaded as the current model. TSalida carries the outcome, messages and
// warnings to compare.
struct TSalida {
    bool fCargado = false;
    QStringList slMensajes, slAvisos;
};

TSalida Carga(const QString& sKrm, const QByteArray& texto, bool fPorPartes, bool fDemanda = true)
{
    {
        QFile f(sKrm);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
        f.write(texto);
    }
    TSalida s;
    EstablecerRespondedorMensajes([&](const TMensaje& m) {
        s.slMensajes << m.sTexto;
        return nResSi;
    });
    PermiteLecturaPorPartes(fPorPartes);
    PermiteLecturaDemanda(fDemanda);
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Nuevo"));
    s.fCargado = DameEstudio()->CargarKRM(sKrm);
    // A failed load leaves slAvisos empty, so failures are compared by outcome and messages alone.
    if (s.fCargado) s.slAvisos = DameEstudio()->slErrores + DameEstudio()->slWarnings;
    // The responder holds a reference to the local s, so it must be replaced before returning.
    EstablecerRespondedorMensajes({});
    PermiteLecturaPorPartes(true);
    PermiteLecturaDemanda(true);
    return s;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    const QString sKrm = KrmFuzz();
    const QByteArray texto(reinterpret_cast<const char*>(datos), qsizetype(n));
    const TSalida entero = Carga(sKrm, texto, false);
    for (const bool fDemanda : {true, false}) {
        std::optional<TModeloApartado> aparte;
        if (entero.fCargado) {
            // In the second round the current model is the one read by parts, so the whole reading
            // is repeated to give a reference to set aside.
            if (!fDemanda) Carga(sKrm, texto, false);   // the first model was set aside
            aparte.emplace();
        }
        const TSalida partes = Carga(sKrm, texto, true, fDemanda);
        if (partes.fCargado != entero.fCargado || partes.slMensajes != entero.slMensajes
            || partes.slAvisos != entero.slAvisos)
            __builtin_trap();
        if (aparte && !DifiereDelActual(*aparte).isEmpty()) __builtin_trap();
    }
    LiberaEstudio();
    LiberaRegistros();
    return 0;
}
