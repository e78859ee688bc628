#pragma once
// A temporary program folder with a given settings file and a fresh current
// study; everything is freed again at the end of the test.
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "TestSupport.h"
#include "persistence/AperturaEstudio.h"

#include <gtest/gtest.h>

class EntornoModelo : public ::testing::Test {
protected:
    // Without a settings text the program folder has no vorlith.json.
    void Preparar(const QByteArray& sConfig = QByteArray())
    {
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        if (!sConfig.isNull()) carpeta.Escribir(QStringLiteral("vorlith.json"), sConfig);
        NuevoEstudio(QStringLiteral("Prueba"));
    }
    void SetUp() override { Preparar("{}"); }
    void TearDown() override
    {
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
    }
    TEstudioQue& Est() { return *DameEstudio(); }

    TCarpetaProgramaTemporal carpeta;
    TRegistroMensajes mensajes;
};
