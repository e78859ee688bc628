#pragma once
// A study folder inside the temporary program folder, and save and open as
// the program runs them (the open frees the study and reads into a new one).
#include "EntornoModelo.h"
#include "checking/ListasColeccion.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>

class EntornoArchivo : public EntornoModelo {
protected:
    void SetUp() override
    {
        ReiniciarEstadoArchivo();
        EntornoModelo::SetUp();
        QDir().mkpath(carpeta.Ruta() + QStringLiteral("estudios/PRU"));
    }
    void TearDown() override
    {
        EntornoModelo::TearDown();
        ReiniciarEstadoArchivo();
    }
    QString Krm() const { return carpeta.Ruta() + QStringLiteral("estudios/PRU/PRU.krm"); }
    QString Carpeta() const { return carpeta.Ruta() + QStringLiteral("estudios/PRU/"); }

    // Opens the file into a fresh study; the current study afterwards may be
    // another one after a failure.
    bool Abrir(const QString& sFich)
    {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Nuevo"));
        return DameEstudio()->CargarKRM(sFich);
    }
    // A new current study in place of the old one.
    TEstudioQue& EstudioNuevo()
    {
        LiberaEstudio();
        NuevoEstudio(QStringLiteral("Nuevo"));
        return *DameEstudio();
    }
    json::object LeerDoc(const QString& sFich) const
    {
        QFile f(sFich);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        json::value v;
        EXPECT_TRUE(JsonDeBytes(f.readAll(), v));
        return v.is_object() ? v.get_object() : json::object();
    }
    static json::object Parse(const char* s)
    {
        json::value v;
        EXPECT_TRUE(JsonDeTexto(QString::fromUtf8(s), v));
        return v.is_object() ? v.get_object() : json::object();
    }
    void EscribirTexto(const QString& sFich, const QByteArray& texto) const
    {
        QFile f(sFich);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
};

// The study folder is the current study's folder; the collection lists a save
// fills are emptied afterwards.
class EntornoEstudio : public EntornoArchivo {
protected:
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        gEdicion.sDirEstudio = Carpeta();
    }
    void TearDown() override
    {
        ReiniciarListasColeccion();
        EntornoArchivo::TearDown();
    }
};
