/*
 * Gives the bulk tools their yes/no words, writes or clears the report of a check in the study
 * folder, and moves selected items from one list to another.
 */
#include "dialogs/bulk/HerramientasComunes.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "dialogs/logic/FlujoEstudio.h"
#include "model/EstudioActual.h"

#include <QDir>
#include <QFileInfo>

QString TextoSi() { return Tr("Sí"); }
QString TextoNo() { return Tr("No"); }

bool InformeComprobacion(const QString& sFichero, const QStringList& lineas, const QString& sCaption)
{
    const QString sCarpeta = gEdicion.sDirEstudio;
    if (lineas.isEmpty()) {
        // A stale report of an earlier check goes; failing to remove it holds nothing back.
        if (!sCarpeta.isEmpty()) {
            QString sRazon;
            TFlujoEstudio::EscribirInforme(QDir(sCarpeta).filePath(sFichero), lineas, sRazon);
        }
        return true;
    }
    QString sRuta = sFichero;
    QString sRazon;
    bool fOk = false;
    if (sCarpeta.isEmpty()) {
        // sRuta is still the bare file name here, so the warning shows no folder.
        sRazon = Tr("el estudio no tiene carpeta; guárdelo primero");
    } else if (!QFileInfo(sCarpeta).isDir()) {
        sRuta = QDir(sCarpeta).filePath(sFichero);
        sRazon = Tr("la carpeta no existe");
    } else {
        sRuta = QDir(sCarpeta).filePath(sFichero);
        fOk = TFlujoEstudio::EscribirInforme(sRuta, lineas, sRazon);
    }
    if (!fOk)
        MostrarMensajeAviso(Tr("Error al crear los ficheros de comprobación") + QLatin1Char('\n') + sRuta +
                                QStringLiteral(": ") + sRazon,
                            sCaption);
    return fOk;
}

int MoverSeleccionados(TItemsLista& origen, TItemsLista& destino,
                       const std::function<bool(const TItemDosListas&)>& fnRechaza)
{
    int n = 0;
    // The items that stay are gathered apart and replace origen after the loop, which keeps their
    // order. The two lists must be different objects, because destino grows while origen is being
    // walked.
    TItemsLista quedan;
    quedan.reserve(origen.size());
    for (TItemDosListas& it : origen) {
        // The selection is tested first, so fnRechaza, which may show a warning, is asked about
        // selected items only. A refused item stays selected.
        if (!it.fSeleccionado || (fnRechaza && fnRechaza(it))) {
            quedan.push_back(std::move(it));
            continue;
        }
        it.fSeleccionado = false;
        destino.push_back(std::move(it));
        ++n;
    }
    origen = std::move(quedan);
    return n;
}
