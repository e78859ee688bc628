// The local web server's answer to one request path: no crash, and no file
// served from outside the folders it is answered from.
#include "browser/ServidorWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

struct TCarpetasFuzz {
    TCarpetasFuzz()
    {
        const QString r = dir.path() + QLatin1Char('/');
        for (const char* s : {"html/entrevistas/scripts", "html/entrevistas/files/flash", "estudio/img",
                              "estudio/original_files/img", "programa", "fuera"})
            QDir(r).mkpath(QString::fromLatin1(s));
        for (const char* s : {"html/entrevistas/scripts/app.js", "html/entrevistas/simulacion.html",
                              "estudio/img/a.png", "estudio/original_files/img/a.png", "estudio/v.mp4",
                              "estudio/anim.swf", "programa/p.png", "fuera/secreto.txt"}) {
            QFile f(r + QString::fromLatin1(s));
            if (f.open(QIODevice::WriteOnly)) f.write("x");
        }
        QFile::link(r + "fuera", r + "estudio/enlace");
        carpetas.sCarpetaHtml = r + "html/";
        carpetas.sCarpetaEstudio = r + "estudio/";
        carpetas.sCarpetaPrograma = r + "programa/";
        carpetas.fLog = true;
        for (const QString* s : {&carpetas.sCarpetaHtml, &carpetas.sCarpetaEstudio, &carpetas.sCarpetaPrograma})
            dentro.append(QFileInfo(*s).canonicalFilePath() + QLatin1Char('/'));
    }
    QTemporaryDir dir;
    TCarpetasServidor carpetas;
    QStringList dentro;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TCarpetasFuzz f;
    const QByteArray ruta(reinterpret_cast<const char*>(data), qsizetype(size));
    const TRespuestaServidor r = AtenderPeticion(ruta, f.carpetas);
    if (r.origen == TOrigenRespuesta::Archivo) {
        const QString sReal = QFileInfo(r.sArchivo).canonicalFilePath();
        bool fDentro = false;
        for (const QString& d : f.dentro) fDentro = fDentro || sReal.startsWith(d);
        if (!fDentro) std::abort();
    }
    return 0;
}
