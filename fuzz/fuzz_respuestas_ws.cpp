// Replies of the server platform's web service: every operation of the
// client reads the bytes as its reply; errors are raised, never a crash.
#include "EntornoFuzz.h"
#include "common/Mensajes.h"
#include "platform/ClienteHttp.h"
#include "remote/ConexRemotaDat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    static const bool fIniciado = [] {
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
        gComun.sCarpetaPrograma = RutaFuzz();
        return true;
    }();
    (void)fIniciado;
    ReiniciarEstadoRemoto();
    const QByteArray respuesta(reinterpret_cast<const char*>(datos), qsizetype(n));
    // Every request gets status 200 with the same bytes, so the reply's content is tested and not
    // the status. The lambda holds respuesta by reference, which is valid only during this call.
    gRemoto.Transporte = [&respuesta](const TPeticionHttp&) { return TRespuestaHttp{200, respuesta}; };
    const QString sUrl = QStringLiteral("http://127.0.0.1:1");
    const QString s = QStringLiteral("x");
    QString sSalida;
    // Each operation has its own try, so an error in one does not keep the next from running. Only
    // EErrorHttp is an accepted outcome; another exception type escapes and ends the run as a
    // crash.
    const auto prueba = [](const auto& f) {
        try {
            f();
        } catch (const EErrorHttp&) {
        }
    };
    prueba([&] { conecta(sUrl); });
    prueba([&] { comprobarWebService(sUrl, sSalida); });
    prueba([&] { comprobarUsuario(sUrl, s, s); });
    prueba([&] { comprobarConfUsu(sUrl, s); });
    prueba([&] { obtenerEstudiosUsuario(sUrl, s); });
    prueba([&] { obtenerKRMZip(sUrl, s, sSalida); });
    prueba([&] { obtenerArchivosEst(sUrl, s, sSalida); });
    prueba([&] { eliminarFichero(sUrl, s, s); });
    prueba([&] { existeEstudio(sUrl, s); });
    prueba([&] { existeDirectorioRemoto(sUrl, s); });
    prueba([&] { FormaPassword(s); });
    // Drops the lambda before the local bytes it refers to are destroyed.
    gRemoto.Transporte = nullptr;
    return 0;
}
