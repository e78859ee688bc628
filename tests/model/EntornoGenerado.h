#pragma once
// EntornoArchivo's study folder, with generated studies saved to Krm().
#include "EntornoArchivo.h"
#include "../../bench/GeneraEstudioArchivo.h"
#include "persistence/AperturaEstudio.h"

#include <QFile>

class EntornoGenerado : public EntornoArchivo {
protected:
    static QByteArray Leer(const QString& sFich)
    {
        QFile f(sFich);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A generated study of nCampos fields, current and saved to Krm(); the
    // saved bytes.
    QByteArray Genera(int nCampos)
    {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Estudio generado"));
        generado::GeneraEstudio(*DameEstudio(), nCampos);
        EXPECT_TRUE(DameEstudio()->Guardar(Krm()));
        return Leer(Krm());
    }
};
