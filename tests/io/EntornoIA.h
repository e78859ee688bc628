/*
 * Gives each test its own local server and resets the process-wide HTTP, IA and remote settings
 * around it. Requests leave through those settings, and the recorder appends their bytes to a
 * buffer that the test reads as a copy under the same lock.
 */
#pragma once
// A fake Pelda IA service on loopback (TLS, test CA) with the connection
// record pointing at it, the wire recorder on, and a bounded wait for the
// request threads; everything put back after each case.
#include "PlataformaFalsa.h"
#include "ServicioFalso.h"
#include "TestSupport.h"

#include "common/Globales.h"
#include "common/Log.h"
#include "io/ClienteIA.h"
#include "remote/EstadoRemoto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TEntornoIA : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(certs.Crear(dirCerts.path()));
        servicio = std::make_unique<TServicioFalso>(&certs);
        AjustesHttp() = TAjustesHttp();
        AjustesHttp().sFicheroCA = certs.sCA;
        // The recorder captures this fixture and can run on a request thread, so the append takes
        // the lock and TearDown must drop the hook.
        AjustesHttp().GrabadorCable = [this](const QByteArray& b) {
            QMutexLocker l(&cerrojo);
            cable += b;
        };
        AjustesIA() = TAjustesIA();
        ReiniciarEstadoRemoto();
        gRemoto.ConexSulvane.urlia = servicio->Url();
        gRemoto.ConexSulvane.pld_prompt_api = QStringLiteral("tok-prompt");
        gRemoto.ConexSulvane.pld_prompt_apiprov = QStringLiteral("prov-prompt");
        gRemoto.ConexSulvane.pld_fic_api = QStringLiteral("tok-fic");
        gRemoto.ConexSulvane.pld_fic_apiprov = QStringLiteral("prov-fic");
    }
    void TearDown() override
    {
        // Request threads end first: they may still use the server, the settings and the recorder
        // that writes into this object.
        TerminarPeticionesIA();
        servicio.reset();
        AjustesHttp() = TAjustesHttp();
        AjustesIA() = TAjustesIA();
        ReiniciarEstadoRemoto();
        CerrarLog();
        gComun.fLogActivo = false;
    }
    QByteArray Cable()
    {
        QMutexLocker l(&cerrojo);
        return cable;
    }
    // Runs the event loop between checks so that queued results can arrive. The condition is
    // evaluated once more at the end, so it must bear repeated calls.
    static bool Esperar(const std::function<bool()>& f, int nMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!f() && t.elapsed() < nMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return f();
    }
    TCarpetaProgramaTemporal prog;
    QTemporaryDir dirCerts;
    TCertificadosPrueba certs;
    std::unique_ptr<TServicioFalso> servicio;
    QMutex cerrojo;
    QByteArray cable;
};
