// The fake server platform as a small program for hand trials: it answers
// the connection test (any login, password "prueba"), lists one study and,
// given a package, serves it for download and takes uploads, on 127.0.0.1
// until killed. Usage: plataforma_falsa [<code> <code>_krm.zip]
#include "PlataformaFalsa.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TPlataformaFalsa p;
    p.Responde(QStringLiteral("conecta"), "\"conectado\"");
    p.Responde(QStringLiteral("comprobarWebService"), "\"4.1;2432\"");
    p.Responde(QStringLiteral("comprobarUsuario"),
               R"({"id_usuario":"1","id_nivel":7,"trad_api":"clave-trad","trad_client_id":"1","trad_instalation_id":"2",)"
               R"("pld_prompt_api":"clave-prueba","pld_prompt_client":"c","pld_prompt_install":"i",)"
               R"("pld_fic_api":"clave-fic","pld_fic_client":"c","pld_fic_install":"i"})");
    p.Responde(QStringLiteral("insertarAccionSis"), "\"1\"");
    p.Responde(QStringLiteral("eliminarFichero"), "\"1\"");
    p.Responde(QStringLiteral("existeEstudio"), R"({"cod_estudio":"-1"})");
    p.Responde(QStringLiteral("existeDirectorioRemoto"), R"({"existe":-1})");
    p.Responde(QStringLiteral("uploadKRM"), "\"Estudio subido\"");
    p.Responde(QStringLiteral("obtenerEstudiosUsuario"), "[]");
    if (argc > 2) {
        const QString sCodigo = QString::fromLocal8Bit(argv[1]);
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no se puede leer %s\n", argv[2]);
            return 1;
        }
        const QString sZip = QFileInfo(f.fileName()).fileName();
        p.Fichero(sCodigo, sZip, f.readAll());
        const QByteArray nombre = "\"" + sZip.toUtf8() + "\"";
        p.Responde(QStringLiteral("obtenerKRMZip"), nombre);
        p.Responde(QStringLiteral("obtenerEstudioZip"), nombre);
        p.Responde(QStringLiteral("obtenerEstudiosUsuario"),
                   R"([{"id_estudio":"5","cod_estudio":")" + sCodigo.toUtf8() + R"(","nom_estudio":"Estudio del servidor","version":"4"}])");
    }
    std::printf("%s\n", qPrintable(p.Url()));
    std::fflush(stdout);
    return app.exec();
}
