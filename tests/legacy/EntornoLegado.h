#pragma once
// A studies folder in the temporary program folder, the legacy reader
// installed, and small legacy study files to open.
#include "EntornoModelo.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/GlobalesArchivo.h"

#include <QDir>
#include <QFile>

class EntornoLegado : public EntornoModelo {
protected:
    void SetUp() override
    {
        ReiniciarEstadoArchivo();
        ReiniciarEstadoLegado();
        EntornoModelo::SetUp();
        gComun.sCarpetaEstudios = carpeta.Ruta() + QStringLiteral("estudios/");
        InstalarLectorLegado();
    }
    void TearDown() override
    {
        EntornoModelo::TearDown();
        ReiniciarEstadoLegado();
        ReiniciarEstadoArchivo();
    }
    QString Carpeta(const QString& sCodigo = QStringLiteral("PRU")) const
    {
        return gComun.sCarpetaEstudios + sCodigo + u'/';
    }
    // Writes <studies>/<code>/<name>; its path.
    QString Escribe(const QByteArray& bytes, const QString& sNombre = QStringLiteral("PRU.krx"),
                    const QString& sCodigo = QStringLiteral("PRU")) const
    {
        QDir().mkpath(Carpeta(sCodigo));
        QFile f(Carpeta(sCodigo) + sNombre);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return f.fileName();
    }
    // The reader on the current (fresh) study, as the load runs it.
    bool Lee(const QByteArray& bytes)
    {
        const QString s = Escribe(bytes);
        return DameEstudio()->CargarXML(s);
    }
    // The texts of the messages shown so far.
    QStringList Textos() const
    {
        QStringList sl;
        for (const TMensaje& m : mensajes.mensajes) sl << m.sTexto;
        return sl;
    }
};

// A legacy study of the given elements inside "cuestionario"; estudio the
// inside of its "estudio" element (a complete one when empty).
inline QByteArray Krx(const QByteArray& sResto, const QByteArray& sEstudio = QByteArray(),
                      const QByteArray& sVersiones = "<versiones><version id=\"2\"><guid>{G}</guid></version></versiones>")
{
    const QByteArray sEst = sEstudio.isNull()
                                ? QByteArray("<nombre>Prueba</nombre><cuotas>0</cuotas><longx>700</longx>"
                                             "<longy>500</longy><finpanfij>-1</finpanfij><colorpre>1</colorpre>"
                                             "<colorcampo>2</colorcampo><colorfuente>3</colorfuente>"
                                             "<colorinact>4</colorinact><colorfondo>5</colorfondo>")
                                : sEstudio;
    return "<?xml version=\"1.0\"?><sulvane><cuestionario><estudio>" + sEst + "</estudio>" + sResto + sVersiones +
           "</cuestionario></sulvane>";
}
