/*
 * Decides how a local web server answers a request, without touching sockets or sending bytes. The
 * head of a request is judged by ComprobarCabeza and ComprobarPeticion, which return 0 to accept
 * or an HTTP error status. AtenderPeticion then maps the path to a file or a generated page,
 * looking in the study folder or the runtime folder, and RangoPedido works out which bytes of a
 * file of known size are wanted. Every path taken from a request goes through Normalizar before it
 * is joined to a folder.
 */
#include "browser/ServidorWeb.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Imagenes.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

// One row of the type table. sExt keeps its dot and is in upper case, because it is compared as it
// stands with the result of ExtensionMayus.
struct TFilaMime {
    const char* sExt;
    const char* sTipo;
};

// Extensions compared in upper case; .JS and .CSS carry the charset.
constexpr TFilaMime aMime[] = {
    {".GIF", "image/gif"},
    {".PNG", "image/png"},
    {".MP3", "audio/mp3"},
    {".MP4", "video/mp4"},
    {".OGG", "audio/ogg"},
    {".OGV", "video/ogg"},
    {".WEBM", "video/webm"},
    {".SWF", "application/x-shockwave-flash"},
    {".SVG", "image/svg+xml"},
    {".JS", "application/x-javascript; charset=utf-8"},
    {".CSS", "text/css; charset=utf-8"},
    {".TTF", "font/opentype"},
    {".WOFF", "application/x-font-woff"},
    {".HTML", "text/html"},
    {".HTM", "text/html"},
    {".JSON", "application/json"},
    {".KRM", "application/json"},
    {".JPG", "image/jpeg"},
    {".JPEG", "image/jpeg"},
};

const QLatin1String sPaginaDis("/entrevistas/entrevista.html");
const QLatin1String sPaginaSim("/entrevistas/simulacion.html");

// The cut is made at the last dot of the whole path, not of the file name: "/a.b/c" gives ".B/C",
// which matches no row of aMime.
QString ExtensionMayus(const QString& sRuta)
{
    const qsizetype i = sRuta.lastIndexOf(QLatin1Char('.'));
    return i < 0 ? QString() : sRuta.mid(i).toUpper();
}

// An empty folder stays empty, since adding the slash would turn it into the root of the disk.
QString ConBarra(const QString& sCarpeta)
{
    if (sCarpeta.isEmpty() || sCarpeta.endsWith(QLatin1Char('/'))) return sCarpeta;
    return sCarpeta + QLatin1Char('/');
}

// Segments of a relative path with "." and ".." resolved; false when it
// climbs above its start or holds a NUL.
bool Normalizar(const QString& sRelativa, QStringList& segmentos)
{
    if (sRelativa.contains(QChar(0))) return false;
    QString s = sRelativa;
    // Done before splitting, so that "..\" counts as a climb just like "../".
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    segmentos.clear();
    // Skipping empty parts drops leading and doubled slashes, so "/a//b" becomes a, b and an
    // absolute path turns into a relative one.
    for (const QString& seg : s.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (seg == QLatin1String(".")) continue;
        if (seg == QLatin1String("..")) {
            // The check is made at each step, not on the final result: in "a/../../b" the first
            // ".." takes back a and the second finds nothing left, so the path is refused.
            if (segmentos.isEmpty()) return false;
            segmentos.removeLast();
            continue;
        }
        segmentos.append(seg);
    }
    return true;
}

// Only records the decision; the file is not opened here, so 200 is still provisional.
void Servir(TRespuestaServidor& r, const QString& sArchivo, TOrigenRespuesta origen)
{
    r.nEstado = 200;
    r.origen = origen;
    r.sArchivo = sArchivo;
}

// A file of the study folder that may be served: inside it and none of its
// backups or logs (judged on the path the file really has).
QString ArchivoEstudioServible(const QString& sEstudio, const QString& sRelativa)
{
    const QString sArchivo = ArchivoDentroDe(sEstudio, sRelativa);
    if (sArchivo.isEmpty()) return sArchivo;
    const QString sBaseReal = ConBarra(QFileInfo(sEstudio).canonicalFilePath());
    const QString sReal = QFileInfo(sArchivo).canonicalFilePath();
    // Both names are tested, relative to the study folder. A link foto.png leading to BAK/foto.png
    // is refused by its real path, and a link named copia.bak by the path that was asked for.
    return EsArchivoReservadoEstudio(sReal.mid(sBaseReal.size())) || EsArchivoReservadoEstudio(sArchivo.mid(ConBarra(sEstudio).size()))
               ? QString()
               : sArchivo;
}

void Generar(TRespuestaServidor& r, TOrigenRespuesta origen)
{
    r.nEstado = 200;
    r.origen = origen;
}

}  // namespace

// Accepts a full path or a bare extension such as ".PNG", since the extension of an extension is
// itself. An unknown or missing one gives the generic binary type.
QByteArray TipoContenidoRuta(const QString& sRuta)
{
    const QString sExt = ExtensionMayus(sRuta);
    for (const TFilaMime& f : aMime)
        if (sExt == QLatin1String(f.sExt)) return QByteArray(f.sTipo);
    return QByteArrayLiteral("application/octet-stream");
}

// Expects a path relative to the study folder with forward slashes. BAK counts only as a folder at
// any depth, so "x/bak/a.json" is reserved while a file called just "BAK" is not.
bool EsArchivoReservadoEstudio(const QString& sRelativa)
{
    const QStringList segmentos = sRelativa.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segmentos.isEmpty()) return false;
    for (qsizetype i = 0; i + 1 < segmentos.size(); ++i)
        if (segmentos[i].compare(QLatin1String("BAK"), Qt::CaseInsensitive) == 0) return true;
    const QString& sNombre = segmentos.last();
    for (const char* sFin : {".bak", ".log", ".anterior"})
        if (sNombre.endsWith(QLatin1String(sFin), Qt::CaseInsensitive)) return true;
    // A set-aside file numbered by the save that moved it (tablas.json.anterior1).
    static const QRegularExpression reApartado(QStringLiteral("\\.anterior[0-9]+$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (reApartado.match(sNombre).hasMatch()) return true;
    return sNombre.compare(QLatin1String("longitudvars.txt"), Qt::CaseInsensitive) == 0;
}

namespace {

// Decimal digits from i on; saturates at the largest qint64. False when
// there is no digit.
bool LeerNumero(const QByteArray& s, qsizetype& i, qint64& n)
{
    // The limit is tested before multiplying, so n * 10 + 9 cannot overflow. Once saturated, n
    // stays at the maximum while the remaining digits are still consumed, leaving i after the
    // number.
    const qsizetype nIni = i;
    n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        n = n > (std::numeric_limits<qint64>::max() - 9) / 10 ? std::numeric_limits<qint64>::max() : n * 10 + (s[i] - '0');
    return i > nIni;
}

}  // namespace

// Works out the bytes for one range, both ends inclusive. With nTam 1000, "bytes=500-" gives 500
// to 999, "bytes=0-5000" is cut to 0 to 999, "bytes=-200" gives 800 to 999 and "bytes=1000-" is
// Insatisfacible. Another unit, bad syntax, several ranges or an end before the start return r
// with its initial class.
TRangoPedido RangoPedido(const QByteArray& sRango, qint64 nTam)
{
    TRangoPedido r;
    const QByteArray s = sRango.trimmed();
    if (!s.toLower().startsWith("bytes=") || nTam < 0) return r;
    qsizetype i = 6;
    auto saltarEspacios = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    saltarEspacios();
    qint64 nPrimero = -1, nUltimo = -1;
    const bool fPrimero = LeerNumero(s, i, nPrimero);
    saltarEspacios();
    if (i >= s.size() || s[i] != '-') return r;
    ++i;
    saltarEspacios();
    const bool fUltimo = LeerNumero(s, i, nUltimo);
    saltarEspacios();
    if (i != s.size() || (!fPrimero && !fUltimo)) return r;   // several ranges or bad syntax
    if (fPrimero && fUltimo && nUltimo < nPrimero) return r;
    if (!fPrimero) {
        // Suffix: the last nUltimo bytes.
        if (nUltimo == 0 || nTam == 0) {
            r.clase = TRangoPedido::Insatisfacible;
            return r;
        }
        r.clase = TRangoPedido::Parcial;
        // A suffix longer than the file means the whole file, so the start does not go negative.
        r.nInicio = nUltimo >= nTam ? 0 : nTam - nUltimo;
        r.nFin = nTam - 1;
        return r;
    }
    if (nPrimero >= nTam) {
        r.clase = TRangoPedido::Insatisfacible;
        return r;
    }
    r.clase = TRangoPedido::Parcial;
    r.nInicio = nPrimero;
    r.nFin = fUltimo && nUltimo < nTam ? nUltimo : nTam - 1;
    return r;
}

// Takes every header called sNombre out of the head and returns their trimmed values in order.
// Without the blank line that closes the head, nothing is changed and the list is empty. The colon
// must follow the name directly.
QList<QByteArray> ApartarCabeceras(QByteArray& sCabeza, const QByteArray& sNombre)
{
    QList<QByteArray> valores;
    qsizetype nFinCabeza = sCabeza.indexOf("\r\n\r\n");
    if (nFinCabeza < 0) return valores;
    const QByteArray sBuscado = sNombre.toLower() + ':';
    // The request line is never a header line.
    qsizetype i = sCabeza.indexOf("\r\n");
    while (i >= 0 && i < nFinCabeza) {
        const qsizetype nIni = i + 2;
        qsizetype nFin = sCabeza.indexOf("\r\n", nIni);
        if (nFin < 0 || nFin > nFinCabeza) nFin = nFinCabeza;
        const QByteArray sLinea = sCabeza.mid(nIni, nFin - nIni);
        if (sLinea.size() >= sBuscado.size() && sLinea.left(sBuscado.size()).toLower() == sBuscado) {
            valores.append(sLinea.mid(sBuscado.size()).trimmed());
            // Removes the line break before the header and keeps the one after it, so i already
            // points at the break before the next line and must not advance. Taking "Host: a" out
            // of "GET / HTTP/1.1" removes 9 characters from position 14, and nFinCabeza drops from
            // 23 to 14, which ends the loop.
            sCabeza.remove(i, nFin - i);
            nFinCabeza -= nFin - i;
            continue;
        }
        i = nFin;
        if (i >= nFinCabeza) break;
    }
    return valores;
}

// Works on text only: the result need not exist, and links are not followed. An empty sRelativa
// gives the folder itself.
QString RutaDentroDe(const QString& sCarpeta, const QString& sRelativa)
{
    QStringList segmentos;
    if (sCarpeta.isEmpty() || !Normalizar(sRelativa, segmentos)) return QString();
    return ConBarra(sCarpeta) + segmentos.join(QLatin1Char('/'));
}

// Unlike RutaDentroDe, looks the file up on disk and checks where the found one lies. An empty
// relative path is refused, so the folder itself is not an answer.
QString ArchivoDentroDe(const QString& sCarpeta, const QString& sRelativa)
{
    QStringList segmentos;
    if (sCarpeta.isEmpty() || !Normalizar(sRelativa, segmentos) || segmentos.isEmpty()) return QString();
    const QString sBase = ConBarra(sCarpeta);
    const QString sArchivo = BuscarArchivoSinMayusculas(sBase, segmentos.join(QLatin1Char('/')));
    return EsArchivoDentroDe(sArchivo, sBase) ? sArchivo : QString();
}

// A path that is refused or not found returns r with the status it was built with; only Servir and
// Generar set 200.
TRespuestaServidor AtenderPeticion(const QByteArray& sRuta, const TCarpetasServidor& carpetas)
{
    TRespuestaServidor r;
    QString P = QString::fromUtf8(sRuta);
    if (P.contains(QChar(0))) return r;
    P.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString X = ExtensionMayus(P);

    bool fRuntime = P.contains(QLatin1String("entrevistas/")) || P.contains(QLatin1String("tarvik/"))
                    || P.contains(QLatin1String("sulvane/rwd/"));
    // Other Flash files are looked up by bare name in the study: "/entrevistas/x/juego.swf"
    // becomes "/juego.swf". audioplayer.swf passes through here too, and the next block sends it
    // back to the runtime, so the order matters.
    if (P.contains(QLatin1String(".swf")) && !P.contains(QLatin1String("videoPlayer.swf"))
        && !P.contains(QLatin1String("video-js.swf"))) {
        P = QLatin1Char('/') + P.mid(P.lastIndexOf(QLatin1Char('/')) + 1);
        fRuntime = false;
    }
    if (P.contains(QLatin1String("videoPlayer.swf"))) {
        P = QStringLiteral("/entrevistas/files/flash/videoPlayer.swf");
        fRuntime = true;
    } else if (P.contains(QLatin1String("audioplayer.swf"))) {
        P = QStringLiteral("/entrevistas/files/flash/audioplayer.swf");
        fRuntime = true;
    }
    r.sTipoContenido = TipoContenidoRuta(X);

    const QString sEstudio =
        carpetas.sCarpetaEstudio.isEmpty() ? carpetas.sCarpetaPrograma : carpetas.sCarpetaEstudio;
    // The program folder (standing for a missing study folder, or being it)
    // never serves the settings file.
    const bool fCarpetaPrograma =
        carpetas.sCarpetaEstudio.isEmpty()
        || (!carpetas.sCarpetaPrograma.isEmpty()
            && QFileInfo(sEstudio).canonicalFilePath() == QFileInfo(carpetas.sCarpetaPrograma).canonicalFilePath());
    // The settings file and the logs the program keeps beside itself.
    auto sinAjustes = [](const QString& s, const QString& sCarpeta) {
        const QString sReal = QFileInfo(s).canonicalFilePath();
        // Only files lying directly in the folder are judged, by their real path; the same name in
        // a subfolder is served.
        if (QFileInfo(sReal).absolutePath() != QFileInfo(sCarpeta).canonicalFilePath()) return s;
        const QString sNombre = QFileInfo(sReal).fileName();
        for (const char* sPropio : {"vorlith.json", "comprobartodo.txt", "dise_load.txt", "simul_load.txt"})
            if (sNombre.compare(QLatin1String(sPropio), Qt::CaseInsensitive) == 0) return QString();
        return s;
    };
    auto servible = [&](const QString& sRel) {
        const QString s = ArchivoEstudioServible(sEstudio, sRel);
        if (s.isEmpty() || !fCarpetaPrograma) return s;
        return sinAjustes(s, sEstudio);
    };
    const QString R = P.mid(1);
    auto registrar = [&](const QString& sLinea) {
        if (carpetas.fLog && !sLinea.isEmpty()) r.slDepuracion.append(sLinea);
    };

    if (!fRuntime) {
        if (X == QLatin1String(".MP4")) {
            // The presence of a video is not checked: an open that fails answers 500.
            // Whatever exists but is refused (a link leading out, a folder) is missing.
            QString sAbrir = servible(R);
            if (sAbrir.isEmpty()) {
                sAbrir = RutaDentroDe(sEstudio, R);
                // isSymLink is needed beside exists, which follows links and is false for one
                // whose target is gone.
                if (sAbrir.isEmpty() || QFileInfo(sAbrir).exists() || QFileInfo(sAbrir).isSymLink()
                    || EsArchivoReservadoEstudio(sAbrir.mid(ConBarra(sEstudio).size())))
                    return r;
            }
            Servir(r, sAbrir, TOrigenRespuesta::ArchivoCompartido);
            return r;
        }
        QString F;
        // A PNG in original_files takes precedence over one of the same relative path in the
        // study.
        if (X == QLatin1String(".PNG")) F = ArchivoDentroDe(ConBarra(sEstudio) + QStringLiteral("original_files/"), R);
        if (F.isEmpty()) F = servible(R);
        if (!F.isEmpty()) {
            Servir(r, F, TOrigenRespuesta::Archivo);
            registrar(F);
        }
        return r;
    }

    if (P == sPaginaDis) {
        Generar(r, TOrigenRespuesta::PaginaDis);
        return r;
    }
    const QString sHtml = carpetas.sCarpetaHtml.isEmpty() ? carpetas.sCarpetaPrograma : carpetas.sCarpetaHtml;
    // A runtime folder that is the program folder (".\") serves neither the
    // settings file nor the program's logs and backups.
    const bool fHtmlPrograma =
        !carpetas.sCarpetaPrograma.isEmpty()
        && QFileInfo(sHtml).canonicalFilePath() == QFileInfo(carpetas.sCarpetaPrograma).canonicalFilePath();
    auto archivoHtml = [&](const QString& sRel) {
        const QString s = fHtmlPrograma ? ArchivoEstudioServible(sHtml, sRel) : ArchivoDentroDe(sHtml, sRel);
        return s.isEmpty() || !fHtmlPrograma ? s : sinAjustes(s, sHtml);
    };
    // A simulator page on disk replaces the generated one, whereas the design page above is
    // generated without looking at the disk.
    if (P == sPaginaSim) {
        const QString H = archivoHtml(R);
        if (H.isEmpty()) Generar(r, TOrigenRespuesta::PaginaSim);
        else Servir(r, H, TOrigenRespuesta::Archivo);
        return r;
    }
    QString sRelH = R;
    // The runtime folder is searched for the full script: "x-min.js" looks for "x.js". The study
    // lookup below uses R, with the name as requested.
    sRelH.replace(QLatin1String("-min.js"), QLatin1String(".js"));
    const QString H = archivoHtml(sRelH);
    if (!H.isEmpty()) {
        Servir(r, H, TOrigenRespuesta::Archivo);
        registrar(H);
        return r;
    }
    const QString sRutaF = RutaDentroDe(sEstudio, R);
    // Logged before the lookup, so the debug list also shows study paths that turn out to be
    // missing.
    registrar(sRutaF);
    const QString F = sRutaF.isEmpty() ? QString() : servible(R);
    if (!F.isEmpty()) Servir(r, F, TOrigenRespuesta::Archivo);
    return r;
}

// The method is compared exactly, so "get" gives 405. The Host must name this machine and carry
// the port: with nPuerto 8080, "localhost:8080" passes, while "localhost" alone or no Host at all
// gives 403.
int ComprobarPeticion(const QByteArray& sMetodo, const QList<QByteArray>& aHosts, int nPuerto)
{
    if (sMetodo != "GET" && sMetodo != "HEAD") return 405;
    if (aHosts.size() > 1) return 400;
    const QByteArray sHostMin = aHosts.isEmpty() ? QByteArray() : aHosts.first().trimmed().toLower();
    const QByteArray sPuerto = ':' + QByteArray::number(nPuerto);
    for (const char* sNombre : {"localhost", "127.0.0.1", "[::1]"})
        if (sHostMin == QByteArray(sNombre) + sPuerto) return 0;
    return 403;
}

// Checks the form of the header lines up to the first blank one. A lone line feed ends a line as
// well, so a Host after one is also counted.
int ComprobarCabeza(const QByteArray& sCabeza)
{
    qsizetype i = sCabeza.indexOf('\n');   // past the request line
    int nHosts = 0;
    while (i >= 0 && i + 1 < sCabeza.size()) {
        const qsizetype nIni = i + 1;
        i = sCabeza.indexOf('\n', nIni);
        QByteArray sLinea = sCabeza.mid(nIni, (i < 0 ? sCabeza.size() : i) - nIni);
        if (sLinea.endsWith('\r')) sLinea.chop(1);
        if (sLinea.isEmpty()) break;
        // A line starting with a blank would continue the previous header's value; such folding is
        // refused.
        if (sLinea[0] == ' ' || sLinea[0] == '\t') return 400;
        const qsizetype nDos = sLinea.indexOf(':');
        // Covers both a line without a colon (-1) and one with an empty name (0).
        if (nDos <= 0) return 400;
        const QByteArray sNombre = sLinea.left(nDos);
        if (sNombre.contains(' ') || sNombre.contains('\t')) return 400;
        if (sNombre.compare("Host", Qt::CaseInsensitive) == 0 && ++nHosts > 1) return 400;
    }
    return 0;
}

// A status outside the list keeps the word "Error", so 206 would read "206 Error".
QByteArray CuerpoEstado(int nEstado)
{
    const char* sRazon = "Error";
    switch (nEstado) {
    case 200: sRazon = "OK"; break;
    case 400: sRazon = "Bad Request"; break;
    case 403: sRazon = "Forbidden"; break;
    case 404: sRazon = "Not Found"; break;
    case 405: sRazon = "Method Not Allowed"; break;
    case 408: sRazon = "Request Timeout"; break;
    case 416: sRazon = "Range Not Satisfiable"; break;
    case 500: sRazon = "Internal Server Error"; break;
    default: break;
    }
    return "<HTML><BODY><B>" + QByteArray::number(nEstado) + ' ' + sRazon + "</B></BODY></HTML>";
}
