/*
 * Creates, loads and replaces the current study in gEdicion.pEstudio. Both loaders fill the study
 * that is already current, so one must exist before they are called, and both go through
 * CargaConSeparador, which turns an exception into false. Replacing a failed study ends in
 * NuevoEstudio, so a current study exists again afterwards.
 */
#include "persistence/AperturaEstudio.h"

#include "checking/Comprobar.h"
#include "common/Config.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Traduccion.h"
#include "model/GlobalesArchivo.h"
#include "editing/EnlacesEdicion.h"
#include "editing/PendienteCarga.h"
#include "editing/RegistroVariables.h"
#include "expr/CallbacksDiseno.h"
#include "expr/CompiladorCompartido.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

void NuevoEstudio(const QString& sNombre)
{
    // Destroys the old study before the new one is constructed; the assignment alone would have
    // both alive at once.
    gEdicion.pEstudio.reset();
    gEdicion.pEstudio = std::make_unique<TEstudioQue>();
    gEdicion.pEstudio->sNomEst = sNombre;
    auto idioma = std::make_unique<TIdiomas>();
    idioma->nIdioma = 1;
    idioma->sDescripcion = QStringLiteral("Español (Castellano)");
    idioma->fdefecto = true;
    idioma->factivo = true;
    gEdicion.pEstudio->ListIdiomas.Add(std::move(idioma));
    NuevoCompiladorCompartido(gEdicion.pEstudio.get());
    EstadoCallbacks().ContadorGrabacion = 0;
    InstalarServiciosEdicion();
    EnlacesEdicion().ComprobarTodo = ComprobarTodo;
}

namespace {

bool CargaConSeparador(const QString& sRuta, const std::function<bool(TEstudioQue&, const QString&)>& fCargar)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    const TFormatoRegional formato = FormatoRegional();
    bool fOk = false;
    try {
        fOk = fCargar(*e, sRuta);
    } catch (...) {
        fOk = false;
    }
    // The format is read again so that only the decimal separator goes back; other regional
    // settings the reader changed stay as they are.
    TFormatoRegional restaurado = FormatoRegional();
    restaurado.DecimalSeparator = formato.DecimalSeparator;
    EstablecerFormatoRegional(restaurado);
    if (fOk) PonCarpetaEstudio(QFileInfo(sRuta).absolutePath() + u'/');
    return fOk;
}

}   // namespace

bool CargaEstudioKRM(const QString& sRuta)
{
    return CargaConSeparador(sRuta, [](TEstudioQue& e, const QString& s) { return e.CargarKRM(s); });
}

bool CargaEstudioXML(const QString& sRuta) { return CargaConSeparador(sRuta, CargarEstudioXML); }

void IniciaLogEstudio(const QString& sCarpeta, const QString& sNombre, const QString& sPrimeraLinea)
{
    // The two parts of the path are simply joined, so sCarpeta must end in a slash.
    PonLogActivo(LeerConfigSiExiste(QStringLiteral("depurar"), QStringLiteral("activalogs")) == u"1");
    gArchivo.sLogEstudio = sCarpeta + sNombre;
    if (!gComun.fLogActivo) return;
    if (QFile::exists(gArchivo.sLogEstudio)) {
        // Closed before removal, because Windows refuses to delete a file that is open.
        CerrarLog();
        QFile::remove(gArchivo.sLogEstudio);
    }
    LogEstudio(sPrimeraLinea);
}

void ReemplazaEstudioFallido(TEstudioQue* e)
{
    // Only the pointer is compared; after LiberaEstudio the caller must not use e again.
    if (DameEstudio() != e) return;
    LiberaEstudio();
    LiberaRegistros();
    gEdicion.nIdiomaEdicion = 1;
    NuevoEstudio(Tr("Sin título"));
}
