#pragma once
// A legacy study file of the given bytes opened into a fresh study; when it
// loads, saved as a study file and loaded again.
#include "EntornoFuzz.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/TEstudioQue.h"

inline void LeeKrxFuzz(const QByteArray& bytes)
{
    ReiniciarFuzz();
    ReiniciarEstadoLegado();
    InstalarLectorLegado();
    const QString sKrm = KrmFuzz();
    const QString sKrx = sKrm.left(sKrm.size() - 4) + QStringLiteral(".krx");
    {
        QFile f(sKrx);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(bytes);
    }
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Sin título"));
    GuardaYRecargaFuzz(sKrm, CargaEstudioXML(sKrx));
}
