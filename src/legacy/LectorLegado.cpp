#include "legacy/LectorLegado.h"

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "editing/PendienteCarga.h"
#include "legacy/ArchivosCompaneros.h"
#include "legacy/DocumentoXML.h"
#include "legacy/TextosXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool LeeEstudioLegado(TEstudioQue& e, const QString& sFichero) { return e.CargarXML(sFichero); }

bool EnCarpetaDeEstudio(const QString& sFichero)
{
    const QString sNombre = QFileInfo(sFichero).fileName();
    const qsizetype k = sNombre.indexOf(u'.');
    const QString sCodigo = k > 0 ? sNombre.left(k) : sNombre;
    const QString sEsperado =
        QDir::cleanPath(gComun.sCarpetaEstudios + u'/' + sCodigo + u'/' + sCodigo + QStringLiteral(".krx"));
    return QDir::cleanPath(QFileInfo(sFichero).absoluteFilePath()).toUpper() == sEsperado.toUpper();
}

}   // namespace

void InstalarLectorLegado()
{
    EstablecerLectorEstudioXML(LeeEstudioLegado);
    gLegado.AspectoTextoEncabezado = LeerAspectoEncabezadoXML;
}

TAperturaKRX AbrirKRX(const QString& sFichero)
{
    if (!EnCarpetaDeEstudio(sFichero)) {
        ProgresoCerrar();
        MostrarMensajeAviso(Tr("El fichero seleccionado no se encuentra en la carpeta correcta."),
                            Tr("Guardar estudio"));
        return TAperturaKRX::FueraDeCarpeta;
    }
    const QString sDirAnterior = gEdicion.sDirEstudio;
    LiberaEstudio();
    NuevoEstudio(Tr("Sin título"));
    LiberaRegistros();
    if (!CargaEstudioXML(sFichero)) {
        // What the failed load read is not kept: a fresh study and the
        // folder before take its place, with the failure's message.
        const QString sError = DameEstudio() ? DameEstudio()->sErrorCarga : QString();
        PonCarpetaEstudio(sDirAnterior);
        ReemplazaEstudioFallido(DameEstudio());
        if (TEstudioQue* nuevo = DameEstudio()) nuevo->sErrorCarga = sError;
        QString sMen = Tr("Ha habido un error al cargar el estudio");
        if (!sError.isEmpty()) sMen += u'\r' + sError;
        MostrarMensajeAviso(sMen, Tr("Cargar"));
        return TAperturaKRX::Fallida;
    }
    TEstudioQue* e = DameEstudio();
    if (QFileInfo::exists(RutaCompaneroXML(QStringLiteral("tablas.xml")))) e->CargarTablasXML();
    if (QFileInfo::exists(RutaCompaneroXML(QStringLiteral("proofs.xml")))) e->CargarProofsXML();
    return TAperturaKRX::Correcta;
}

void AvisaColoresFueraRango()
{
    if (!gLegado.fColoresFueraRango) return;
    MostrarMensajeAviso(Tr("Alguno de los colores utilizados se encuentra fuera de rango y ha sido sustituido por el "
                           "color rojo.") +
                            Tr(" Revise las propiedades del cuestionario y cada uno de los componentes."),
                        Tr("Error en colores"));
}
