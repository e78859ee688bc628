// The fake server platform as a small program for hand trials: it answers
// the connection test (any login, password "prueba") on 127.0.0.1 until
// killed. Usage: plataforma_falsa [port]
#include "PlataformaFalsa.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TPlataformaFalsa p;
    p.Responde(QStringLiteral("conecta"), "\"conectado\"");
    p.Responde(QStringLiteral("comprobarWebService"), "\"4.1;2432\"");
    p.Responde(QStringLiteral("comprobarUsuario"),
               R"({"id_usuario":"1","id_nivel":1,"trad_api":"clave-trad","trad_client_id":"1","trad_instalation_id":"2",)"
               R"("pld_prompt_api":"clave-prueba","pld_prompt_client":"c","pld_prompt_install":"i",)"
               R"("pld_fic_api":"clave-fic","pld_fic_client":"c","pld_fic_install":"i"})");
    std::printf("%s\n", qPrintable(p.Url()));
    std::fflush(stdout);
    return app.exec();
}
