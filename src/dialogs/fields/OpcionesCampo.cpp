/*
 * Checks what is typed in the option dialogs against fixed tables and number patterns, and hands
 * back an index, a yes or no, or a translated warning. The resolution captions double as data:
 * ResolucionesCaptura builds the list and IndiceResolucion reads the sizes back out of it through
 * LeeResolucion. The text of the extensions box goes through LineasExtensiones first and
 * CompruebaExtensiones after. No state is kept between calls.
 */
#include "dialogs/fields/OpcionesCampo.h"

#include "common/Traduccion.h"
#include "expr/ValoresTipados.h"

#include <QRegularExpression>

namespace {

const char* const aImg[] = {"480 x 320  0,1 Mpx",  "640 x 480  0,3 Mpx",   "1024 x 768  0,8 Mpx",
                            "1360 x 1024  1,3 Mpx", "1800 x 1360  2,3 Mpx", "2048 x 1800  3,1 Mpx",
                            "2824 x 1920  5 Mpx",   "3072 x 2048  6 Mpx",   "3736 x 2248  8 Mpx"};
const char* const aVid[] = {"320 x 180", "320 x 240", "480 x 270",  "480 x 360",  "640 x 360",  "640 x 480",
                            "960 x 540", "960 x 720", "1280 x 720", "1280 x 800", "1920 x 1080"};

const char* const aExtensiones[] = {".png", ".gif", ".jpg",  ".jpeg", ".bmp", ".mp3", ".ogg",
                                    ".wav", ".wma", ".mp4",  ".webm", ".mpeg", ".avi", ".wmv",
                                    ".pdf", ".xls", ".xlsx", ".odt", ".ods", ".doc", ".docx"};

// The pattern refuses blanks and a plus sign, and toInt then refuses digits beyond the int range,
// such as "3000000000".
bool EsEntero(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+$"));
    if (!re.match(s).hasMatch()) return false;
    bool f = false;
    s.toInt(&f);
    return f;
}

// The whole text read as one number in the regional format.
bool LeeNumero(const QString& s, double& d)
{
    // n counts from 1 and is moved past what was read, so size + 1 means that nothing is left
    // over.
    int n = 1;
    return !s.isEmpty() && TLectorValores::NumReal(s, n, d) && n == s.size() + 1;
}

}   // namespace

QStringList ResolucionesCaptura(bool fVideo)
{
    QStringList l;
    if (fVideo)
        for (const char* s : aVid) l << QString::fromUtf8(s);
    else
        for (const char* s : aImg) l << QString::fromUtf8(s);
    l << Tr("Personalizado");
    return l;
}

bool LeeResolucion(const QString& sCaption, int& nAncho, int& nAlto)
{
    // There is no anchor at the end, so the megapixel text is ignored; "Personalizado" does not
    // match and leaves both outputs untouched.
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9]+) x ([0-9]+)"));
    const QRegularExpressionMatch m = re.match(sCaption);
    if (!m.hasMatch()) return false;
    nAncho = m.captured(1).toInt();
    nAlto = m.captured(2).toInt();
    return true;
}

int IndiceResolucion(bool fVideo, int nAncho, int nAlto)
{
    const QStringList l = ResolucionesCaptura(fVideo);
    if (nAncho == 0 || nAlto == 0) return fVideo ? 1 : 0;
    // The last entry has no size and is left out. For images, 480 x 640 matches "640 x 480" and
    // gives 1.
    for (int i = 0; i + 1 < l.size(); ++i) {
        int x = 0, y = 0;
        if (LeeResolucion(l[i], x, y) && ((x == nAncho && y == nAlto) || (x == nAlto && y == nAncho))) return i;
    }
    return int(l.size()) - 1;
}

bool ExtensionPermitida(const QString& sExt)
{
    for (const char* s : aExtensiones)
        if (sExt.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList LineasExtensiones(const QString& sTexto)
{
    QString s = sTexto;
    // CR LF goes first; replacing CR alone before it would turn one line end into two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    if (s.isEmpty()) return {};
    if (s.endsWith(u'\n')) s.chop(1);
    return s.split(u'\n');
}

QString CompruebaExtensiones(const QStringList& lineas)
{
    if (lineas.join(QString()).trimmed().isEmpty()) return Tr("Debe escribir por lo menos una extensión a seleccionar");
    // A blank line among others is refused here, since an empty text is not in the table.
    for (const QString& s : lineas)
        if (!ExtensionPermitida(s)) return Tr("La extensión %s no está permitida").replace(QLatin1String("%s"), s);
    return {};
}

bool ValorInicialSliderValido(const QString& sValor, const QString& sValoresPermitidos)
{
    if (sValor.isEmpty()) return true;
    double d = 0;
    if (!LeeNumero(sValor, d)) return false;
    const qsizetype p = sValoresPermitidos.indexOf(u'_');
    // Without "_" there is no range, so any number passes; "0_100" admits 0 to 100, limits
    // included.
    if (p < 0) return true;
    double dMin = 0, dMax = 0;
    if (!LeeNumero(sValoresPermitidos.left(p), dMin) || !LeeNumero(sValoresPermitidos.mid(p + 1), dMax)) return false;
    return d >= dMin && d <= dMax;
}

TFallaPosicion CompruebaFilaPosicion(const QString& sCodigos, const QString& sFilasCol)
{
    // The count is tested first, so column 2 is reported even when the codes are wrong too.
    if (!EsEntero(sFilasCol)) return {2, Tr("El valor introducido no es un entero")};
    if (EsEntero(sCodigos)) return {};
    const qsizetype p = sCodigos.indexOf(u'_');
    if (p >= 0) {
        if (EsEntero(sCodigos.left(p)) && EsEntero(sCodigos.mid(p + 1))) return {};
        return {1, Tr("El rango especificado no es válido")};
    }
    return {1, Tr("El número de códigos debe ser un entero o un rango")};
}
