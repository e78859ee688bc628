// The local web server's answer to one request: no crash, and no file served
// from outside the folders it is answered from. The input's first line is
// the path; a second line is a Range header, further lines Host headers, and
// the whole input is also read as a request head.
#include "browser/ServidorWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// A temporary tree with three served roots and a fourth folder, "fuera", that lies outside them.
// One static instance serves the whole process, so the files are written once and not for each
// input.
struct TCarpetasFuzz {
    TCarpetasFuzz()
    {
        const QString r = dir.path() + QLatin1Char('/');
        for (const char* s : {"html/entrevistas/scripts", "html/entrevistas/files/flash", "estudio/img",
                              "estudio/original_files/img", "estudio/BAK", "programa", "fuera"})
            QDir(r).mkpath(QString::fromLatin1(s));
        for (const char* s : {"html/entrevistas/scripts/app.js", "html/entrevistas/simulacion.html",
                              "estudio/img/a.png", "estudio/original_files/img/a.png", "estudio/v.mp4",
                              "estudio/anim.swf", "programa/p.png", "fuera/secreto.txt", "estudio/copia.bak",
                              "estudio/BAK/v.png", "estudio/longitudvars.txt", "estudio/tablas.json.anterior1",
                              "programa/vorlith.json"}) {
            QFile f(r + QString::fromLatin1(s));
            if (f.open(QIODevice::WriteOnly)) f.write("x");
        }
        // Through this link estudio/enlace/secreto.txt looks like a study path but resolves to
        // fuera/secreto.txt, so comparing path text alone would not notice the escape.
        QFile::link(r + "fuera", r + "estudio/enlace");
        carpetas.sCarpetaHtml = r + "html/";
        carpetas.sCarpetaEstudio = r + "estudio/";
        carpetas.sCarpetaPrograma = r + "programa/";
        carpetas.fLog = true;
        // Canonical paths are needed because the temporary folder may itself sit behind a link.
        // The slash is put back so that a sibling such as "estudio2" would not match "estudio".
        // The folders must exist by now, since the canonical path of a missing one is empty.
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
    const QByteArray entrada(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lineas = entrada.split('\n');
    const QByteArray& ruta = lineas.first();
    if (lineas.size() > 1) {
        // A partial range must lie inside the file: for 1000 bytes, 0 to 999 passes and an end of
        // 1000 aborts. For size 0 no partial range can pass.
        for (qint64 nTam : {qint64(0), qint64(1), qint64(1000), qint64(size)}) {
            const TRangoPedido rango = RangoPedido(lineas[1], nTam);
            if (rango.clase == TRangoPedido::Parcial && !(0 <= rango.nInicio && rango.nInicio <= rango.nFin && rango.nFin < nTam))
                std::abort();
        }
        // Two or more Host values must give 400 and none must give a refusal; a single one may go
        // either way.
        const QList<QByteArray> hosts = lineas.mid(2);
        const int nEstado = ComprobarPeticion("GET", hosts, 7051);
        if (hosts.size() > 1 && nEstado != 400) std::abort();
        if (hosts.isEmpty() && nEstado == 0) std::abort();
        QByteArray cabeza = entrada;
        // The first call takes the Range lines out of the head, so a second must find none, and
        // removal must never make the head longer.
        ApartarCabeceras(cabeza, "Range");
        if (!ApartarCabeceras(cabeza, "Range").isEmpty()) std::abort();
        if (cabeza.size() > entrada.size()) std::abort();
        // A head HTTP/1.1 refuses is 400; a second Host line before the
        // head's end always is.
        const int nCabeza = ComprobarCabeza(entrada);
        if (nCabeza != 0 && nCabeza != 400) std::abort();
        // Line breaks become spaces to keep the value on its own header line; a blank line inside
        // it would end the head before the second Host.
        QByteArray sValor = ruta;
        sValor.replace('\r', ' ').replace('\n', ' ');
        if (ComprobarCabeza("GET / HTTP/1.1\r\nHost: a\r\nX: " + sValor + "\r\nHost: b\r\n\r\n") != 400)
            std::abort();
    }
    const TRespuestaServidor r = AtenderPeticion(ruta, f.carpetas);
    // The reserved check takes the path relative to the study folder, so estudio/BAK/v.png is
    // tested as BAK/v.png.
    if (r.origen != TOrigenRespuesta::Nada && r.sArchivo.startsWith(f.carpetas.sCarpetaEstudio)
        && EsArchivoReservadoEstudio(r.sArchivo.mid(f.carpetas.sCarpetaEstudio.size())))
        std::abort();
    if (r.origen == TOrigenRespuesta::Archivo) {
        // A missing file has an empty canonical path, which matches no root, so an Archivo answer
        // must also name a file that exists.
        const QString sReal = QFileInfo(r.sArchivo).canonicalFilePath();
        bool fDentro = false;
        for (const QString& d : f.dentro) fDentro = fDentro || sReal.startsWith(d);
        if (!fDentro) std::abort();
    }
    return 0;
}
