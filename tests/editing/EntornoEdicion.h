#pragma once
// A temporary program folder and the start-up study: "Sin título" with page
// "Pantalla 1" and the 13 system variables, not modified. Everything is freed
// again at the end of the test.
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "common/PendienteEdicion.h"
#include "model/TEstudioQue.h"
#include "TestSupport.h"
#include "editing/VariablesSistema.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include "persistence/AperturaEstudio.h"

class EntornoEdicion : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta.Escribir(QStringLiteral("vorlith.json"), "{}");
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        NuevoEstudio(QStringLiteral("Sin título"));
        AnyadePagina(QStringLiteral("Pantalla 1"));
        CreaRegistros();
        CreaVariablesSistema();
        Est().fModificado = false;
    }
    void TearDown() override
    {
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        ReiniciarServiciosEdicion();
    }
    TEstudioQue& Est() { return *DameEstudio(); }

    TCarpetaProgramaTemporal carpeta;
    TRegistroMensajes mensajes;
};

inline QString U(const char* s) { return QString::fromUtf8(s); }

// A saved study file's text without its save-unique "guid" values; empty when unreadable.
inline QString TextoSinGuid(const QString& sFich)
{
    QFile f(sFich);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll()).replace(QRegularExpression(QStringLiteral("\"guid\":\"[^\"]*\"")), QString());
}

#include "model/TPregunta.h"
#include "model/TVariableQue.h"

// Every kind's k-th display-order entry has index k, and the k-th object of
// that kind has own number k.
inline ::testing::AssertionResult OrdenCoherente(const TPregunta& q)
{
    const auto fComprueba = [&q](TTipoComp Tipo, const auto& lista, auto fNumero) -> ::testing::AssertionResult {
        int k = 0;
        for (const auto& c : q.ListCompo)
            if (c->Tipo == Tipo && c->nIndice != ++k)
                return ::testing::AssertionFailure() << "kind " << int(Tipo) << " entry " << k << " has index " << c->nIndice;
        if (k != lista.Count()) return ::testing::AssertionFailure() << "kind " << int(Tipo) << ": " << k << " entries, " << lista.Count() << " objects";
        for (int i = 0; i < lista.Count(); ++i)
            if (fNumero(*lista[i]) != i + 1)
                return ::testing::AssertionFailure() << "kind " << int(Tipo) << " object " << i + 1 << " numbered " << fNumero(*lista[i]);
        return ::testing::AssertionSuccess();
    };
    for (auto r : {fComprueba(TcVariable, q.ListVar, [](const TVariableQue& v) { return v.nVari; }),
                   fComprueba(Tctexto, q.ListText, [](const TTexto& t) { return t.nTex; }),
                   fComprueba(TcImagen, q.ListImg, [](const TImagen& i) { return i.nImg; }),
                   fComprueba(TcSonido, q.ListSon, [](const TSonido& s) { return s.nSon; }),
                   fComprueba(TcVideo, q.ListVideo, [](const TVideo& v) { return v.nVid; })})
        if (!r) return r;
    return ::testing::AssertionSuccess();
}
