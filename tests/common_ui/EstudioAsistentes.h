#pragma once
// Fixture of the expression dialog tests: a study with fields P1 (a number
// with codes 1, 2 and 3), P2, N1, a virtual field V1 and "MI CAMPO" (one
// code), in registry slots 0 to 4; messages recorded, the Spanish interface and "," as the
// decimal separator.
#include "common_ui/EstadoComunUI.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "expr/CompiladorCompartido.h"
#include "model/TVariableQue.h"
#include "TestSupport.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <gtest/gtest.h>

class TEstudioAsistentes : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("prueba"));
        nP1 = NuevaVariable(QStringLiteral("P1"), tvNumMet, true);
        NuevoCodigo(nP1, QStringLiteral("Uno"), QStringLiteral("1"));
        NuevoCodigo(nP1, QStringLiteral("Dos"), QStringLiteral("2"));
        NuevoCodigo(nP1, QStringLiteral("Tres"), QStringLiteral("3"));
        DameVariable(nP1)->GuardaTexExt(1, QStringLiteral("Edad del entrevistado"));
        nP2 = NuevaVariable(QStringLiteral("P2"), tvCatNom, true);
        nN1 = NuevaVariable(QStringLiteral("N1"), tvNumMet, true);
        nV1 = NuevaVariable(QStringLiteral("V1"), tvVir, true);
        nBlanco = NuevaVariable(QStringLiteral("MI CAMPO"), tvCatNom, true);
        NuevoCodigo(nBlanco, QStringLiteral("Sí"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEstadoComunUI();
        ReiniciarEstadoCompilador();
        ReiniciarEstadoEdicion();
    }
    // Writes the interface language into the settings file.
    void IdiomaInterfaz(const char* sIdioma)
    {
        carpeta.Escribir(QStringLiteral("vorlith.json"), QByteArray("{\"idiomas\":{\"idioma\":\"") + sIdioma + "\"}}");
    }

    TCarpetaProgramaTemporal carpeta;
    TFormatoTemporal formato{QLatin1Char(',')};
    TRegistroMensajes registro;
    int nP1 = -1, nP2 = -1, nN1 = -1, nV1 = -1, nBlanco = -1;
};
