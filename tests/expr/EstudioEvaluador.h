#pragma once
// Fixture of the evaluator, validator and optimised-code tests: a new study in
// a temporary program folder, its fields resolved by the compiler through the
// variable registry, and helpers that add fields and codes.
#include "expr/CompiladorCompartido.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "expr/TCompExpAri.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"
#include "TestSupport.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <gtest/gtest.h>

class TEstudioEvaluador : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("prueba"));
        gCompilador.BuscaIdentificador = BuscaIdentificador;
    }
    void TearDown() override
    {
        gCompilador.BuscaIdentificador = nullptr;
        ReiniciarEstadoCompilador();
        ReiniciarEstadoEdicion();
    }

    static int Campo(const QString& sNombre, TTipoVar tipo, int nLon1 = 5, int nLon2 = 0)
    {
        const int n = NuevaVariable(sNombre, tipo, true);
        DameVariable(n)->nLon1 = nLon1;
        DameVariable(n)->nLon2 = nLon2;
        return n;
    }
    // A code with its text in language 1 and its value definition as written.
    static void Codigo(int nVar, const QString& sTexto, const QString& sDefCod)
    {
        auto c = std::make_unique<TCodigoQue>();
        c->GuardaCodigo(1, sTexto);
        c->DefCod = sDefCod;
        DameVariable(nVar)->Codigos->Add(std::move(c));
    }

    // The stored form of sTexto compiled on its own.
    static QByteArray Almacenado(const QString& sTexto)
    {
        TCompExpAri c(DameEstudio(), sTexto);
        c.OpeExpAri();
        EXPECT_FALSE(c.mal) << sTexto.toStdString();
        return c.Guardar();
    }

    TCarpetaProgramaTemporal carpeta;
    TFormatoTemporal formato{QLatin1Char(',')};
};

// The same with P1, P2 (single code), N1, N2 (numbers) and T1 (text), in
// registry slots 0 to 4.
class TEstudioConCampos : public TEstudioEvaluador {
protected:
    void SetUp() override
    {
        TEstudioEvaluador::SetUp();
        for (const char* s : {"P1", "P2"}) Campo(s, tvCatNom);
        for (const char* s : {"N1", "N2"}) Campo(s, tvNumMet);
        Campo("T1", tvAlf);
    }
};
