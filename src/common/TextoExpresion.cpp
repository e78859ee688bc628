/*
 * Helps with the text of conditions, names, labels and external files. Conditions are translated
 * and upper-cased only outside double quotes, through fueraDeComillas. Names and references are
 * checked against the callbacks of ServiciosEdicion, so the answers depend on what is installed
 * there. The HTML helpers turn font sizes into em units, extract plain text and rewrite links. The
 * last functions copy a study's web and document files into a folder without replacing those
 * already there.
 */
#include "common/Imagenes.h"
#include "common/TextoExpresion.h"

#include "common/Config.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/PendienteEdicion.h"
#include "common/Traduccion.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

struct TOperadores {
    const char* sIdioma;
    const char* sY;
    const char* sO;
    const char* sNo;
};

// The spaces around the "and" and "or" words belong to the match and keep letters inside names
// untouched. The negation has none, since it may open a condition, and reemplazarPalabra checks
// its neighbours instead. The escaped bytes are UTF-8 and need fromUtf8.
constexpr TOperadores tablaOperadores[] = {
    {"es", " Y ", " O ", "NO"},        {"ca", " I ", " O ", "NO"},         {"en", " AND ", " OR ", "NOT"},
    {"pt", " E ", " OU ", "N\xC3\x83O"}, {"br", " E ", " OU ", "N\xC3\x83O"}, {"fr", " ET ", " OU ", "NON"},
};

// Null for a language without a row; TraducirOperadores then translates nothing.
const TOperadores* operadores(const QString& sIdioma)
{
    for (const TOperadores& o : tablaOperadores)
        if (sIdioma.compare(QLatin1String(o.sIdioma), Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

QString quitarMarcas(const QString& s)
{
    const QLatin1String sMarca("##");
    // "##A##" gives "A". The marks may overlap in "##" or "###", where the length would be
    // negative, so it is held at 0 and the result is empty.
    if (s.size() >= 2 && s.startsWith(sMarca) && s.endsWith(sMarca)) return s.mid(2, std::max<qsizetype>(0, s.size() - 4));
    return s;
}

// Applies f to every part of the text outside double quotes; quoted parts,
// quotes included, are kept, and an unclosed quote runs to the end.
QString fueraDeComillas(const QString& s, const std::function<QString(const QString&)>& f)
{
    QString r;
    qsizetype i = 0;
    while (i < s.size()) {
        qsizetype q = s.indexOf(QLatin1Char('"'), i);
        if (q < 0) q = s.size();
        // For A="x Y y" Y B=1 the function gets A= and then the part after the closing quote,
        // never the quoted text. It may also get an empty part, as when the text starts with a
        // quote.
        r += f(s.mid(i, q - i));
        if (q >= s.size()) break;
        const qsizetype c = s.indexOf(QLatin1Char('"'), q + 1);
        if (c < 0) {   // an unclosed quote quotes nothing: the rest is outside
            r += QLatin1Char('"') + f(s.mid(q + 1));
            break;
        }
        r += s.mid(q, c + 1 - q);
        i = c + 1;
    }
    return r;
}

bool esLetraAscii(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')); }
bool esDigitoAscii(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// A character that belongs to a name: a negation word next to it is part of the name.
bool esDeNombre(QChar c) { return esLetraAscii(c) || esDigitoAscii(c) || c == QLatin1Char('_'); }

// Changes only a to z, so the length stays the same and letters such as "ñ" are kept.
QString mayusculasAscii(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

QString reemplazarPalabra(const QString& s, const QString& sDe, const QString& sA)
{
    QString r = s;
    qsizetype p = r.indexOf(sDe);
    while (p >= 0) {
        const qsizetype f = p + sDe.size();
        // Both neighbours are tested: "NO" is replaced in "(NO P1)" but not in "NOTA" or "P_NO".
        const bool fPalabra = (p == 0 || !esDeNombre(r[p - 1])) && (f >= r.size() || !esDeNombre(r[f]));
        if (fPalabra) {
            r.replace(p, sDe.size(), sA);
            // The search goes on after the new word; otherwise "NO" would be found again inside
            // the "NOT" just written.
            p = r.indexOf(sDe, p + sA.size());
        } else {
            p = r.indexOf(sDe, p + 1);
        }
    }
    return r;
}

QString textoEm(double v)
{
    // Rounds to one decimal and drops a zero one: 0.75 gives "0.8" and 1.04 gives "1".
    QString s = QString::number(std::round(v * 10) / 10, 'f', 1);
    if (s.endsWith(QLatin1String(".0"))) s.chop(2);
    return s;
}

// Rewrites every "font-size:<n><unit>;" as em units (v = n * dFactor); false
// when a size is not a whole number.
bool convertirTamanos(QString& s, QLatin1String sUnidad, double dFactor)
{
    const QLatin1String sFont("font-size:");
    qsizetype p = s.indexOf(sUnidad);
    while (p >= 0) {
        // "font-size:" takes 10 of these 15 characters, which leaves 5 for spaces and digits. A
        // unit without it just before, as in a width, is left alone.
        const qsizetype nIni = std::max<qsizetype>(0, p - 15);
        const qsizetype nFont = s.mid(nIni, p - nIni).indexOf(sFont);
        if (nFont < 0) {
            p = s.indexOf(sUnidad, p + 1);
            continue;
        }
        qsizetype nNum = nIni + nFont + sFont.size();
        while (nNum < p && s[nNum] == QLatin1Char(' ')) ++nNum;
        const QString sNum = s.mid(nNum, p - nNum);
        // A size such as "1.5" ends the conversion with s perhaps half rewritten, so the caller
        // must discard s on false.
        if (sNum.isEmpty() || !std::all_of(sNum.begin(), sNum.end(), esDigitoAscii)) return false;
        const QString sNuevo = textoEm(sNum.toDouble() * dFactor) + QLatin1String("em");
        // Replaces the digits and the two letters of the unit but not the semicolon. With a factor
        // of 0.0625, "font-size:12px;" becomes "font-size:0.8em;".
        s.replace(nNum, p + 2 - nNum, sNuevo);
        p = s.indexOf(sUnidad, nNum + sNuevo.size());
    }
    return true;
}

// A full path without "..": absolute here or a drive-letter path of Windows.
bool esRutaCompleta(const QString& sRuta)
{
    static const QRegularExpression reUnidad(QStringLiteral("^[A-Za-z]:/"));
    if (!QFileInfo(sRuta).isAbsolute() && !reUnidad.match(sRuta).hasMatch()) return false;
    // Compares whole path parts, so a file named "a..b" is accepted while "/x/../y" is not.
    return !sRuta.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

}   // namespace

// A configuration that cannot be read counts as one without a language, and the answer is then
// "es".
QString IdiomaInterfazConfig()
{
    QString s;
    try {
        s = LeerConfigSiExiste(QStringLiteral("idiomas"), QStringLiteral("idioma"));
    } catch (...) {
    }
    return s.isEmpty() ? QStringLiteral("es") : s;
}

QString TraducirOperadores(const QString& sTexto, const QString& sOrigen, const QString& sDestino)
{
    // The outer "##" marks are removed on each way out, also when nothing is translated.
    if (sOrigen == sDestino) return quitarMarcas(sTexto);
    const TOperadores* o = operadores(sOrigen);
    const TOperadores* d = operadores(sDestino);
    if (!o || !d) return quitarMarcas(sTexto);
    const QString oY = QString::fromUtf8(o->sY), oO = QString::fromUtf8(o->sO), oNo = QString::fromUtf8(o->sNo);
    const QString dY = QString::fromUtf8(d->sY), dO = QString::fromUtf8(d->sO), dNo = QString::fromUtf8(d->sNo);
    // From "es" to "en", P1=1 Y NO P2="A Y B" becomes P1=1 AND NOT P2="A Y B". The "and" and "or"
    // words match in either case, the negation only as the table writes it.
    const QString r = fueraDeComillas(sTexto, [&](const QString& s) {
        QString t = s;
        t.replace(oY, dY, Qt::CaseInsensitive);
        t.replace(oO, dO, Qt::CaseInsensitive);
        return reemplazarPalabra(t, oNo, dNo);
    });
    return quitarMarcas(r);
}

QString MayusculasFueraDeComillas(const QString& sTexto) { return fueraDeComillas(sTexto, mayusculasAscii); }

bool EsIdentificadorMacro(const QString& sNombre)
{
    const QLatin1String sDoble("__"), sMarca("##");
    const qsizetype p = sNombre.indexOf(sDoble);
    // Starting at p + 3 asks for at least one character between the two pairs: "__A__" is a macro
    // name, "____" is not.
    if (p >= 0 && sNombre.indexOf(sDoble, p + 3) >= 0) return true;
    return sNombre.startsWith(sMarca) && sNombre.endsWith(sMarca);
}

bool CondicionUsaVariable(const QString& sNombre, const QString& sCondicion)
{
    if (sNombre.isEmpty()) return false;
    const qsizetype p = sCondicion.indexOf(sNombre);
    if (p < 0) return false;
    if (p > 0 && sCondicion[p - 1] != QLatin1Char(' ') && sCondicion[p - 1] != QLatin1Char('(')) return false;
    // The name is stretched to the next "=" or space and compared whole, so "P1" is not found in
    // "P10=1".
    qsizetype f = p;
    while (f < sCondicion.size() && sCondicion[f] != QLatin1Char('=') && sCondicion[f] != QLatin1Char(' ')) ++f;
    return sCondicion.mid(p, f - p) == sNombre;
}

bool ComprobarVariablesReferidas(const QString& sTexto)
{
    QStringList nombres;
    for (const QLatin1String sFuncion : {QLatin1String("COD("), QLatin1String("VAR(")}) {
        qsizetype p = sTexto.indexOf(sFuncion);
        while (p >= 0) {
            const qsizetype nIni = p + sFuncion.size();
            const qsizetype nFin = sTexto.indexOf(QLatin1Char(')'), nIni + 1);
            if (nFin < 0) break;
            const QString sNombre = sTexto.mid(nIni, nFin - nIni);
            // Names that differ only in case are kept once, which saves repeated lookups.
            if (!nombres.contains(sNombre, Qt::CaseInsensitive)) nombres.append(sNombre);
            p = sTexto.indexOf(sFuncion, nFin + 1);
        }
    }
    // Macro names are not looked up, and a text without references passes.
    for (const QString& s : nombres)
        if (!EsIdentificadorMacro(s) && ServiciosEdicion().BuscaVariable(s) == -1) return false;
    return true;
}

bool ComprobarCodigoCuestionario(const QString& sCodigo)
{
    const QString sCaption = Tr("Verificar código del cuestionario");
    // Shows the warning and returns false, so each failed rule can return its result directly and
    // only the first one is reported.
    auto aviso = [&](const QString& sMen) {
        MostrarMensajeAviso(sMen, sCaption);
        return false;
    };
    if (sCodigo.size() < 4 || sCodigo.size() > 20) return aviso(Tr("El código debe tener entre 4 y 20 caracteres"));
    if (sCodigo.contains(QLatin1Char(' '))) return aviso(Tr("El código no puede llevar espacios en blanco"));
    // Lower-case letters are refused too: "ENC_01" passes and "enc_01" does not.
    for (QChar c : sCodigo)
        if (!esDigitoAscii(c) && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && c != QLatin1Char('_'))
            return aviso(Tr("El código sólo puede contener caracteres alfanuméricos y el subrayado"));
    return true;
}

bool ComprobarNombreVariable(const QString& sNombre, int nNum, const QString& sTipo)
{
    const TServiciosEdicion& sv = ServiciosEdicion();
    // The rules below see the upper-cased name, while the caller's string is left as it was.
    const QString sNom = mayusculasAscii(sNombre);
    auto aviso = [&](const QString& sMen, const QString& sCaption) {
        MostrarMensajeAviso(sNom + QLatin1String(": ") + sMen, sCaption);
        return false;
    };
    const QString sCaption = Tr("Nombre");
    // Passed by reference: it goes in with the caller's type and is read back to choose between
    // the two messages.
    QString sTipoOtro = sTipo;
    const int nOtro = sv.BuscaOtroElemento(sNom, sTipoOtro, nNum);
    if (nOtro != -1) {
        if (nOtro != nNum && sTipoOtro == QLatin1String("var")) return aviso(Tr(" Ya existe"), sCaption);
        return aviso(Tr("Existe una imagen, vídeo o sonido con el mismo nombre."), sCaption);
    }
    if (sv.BuscaTablaItems(sNom) != -1 || sv.BuscaTablaItemsNomSub(sNom) != -1)
        return aviso(Tr(" Ya existe una tabla con ese nombre"), sCaption);
    if (!sv.EsNombreValido(sNom))
        return aviso(Tr("El nombre no es correcto.") + QLatin1Char('\r') + Tr("Sólo permite letras, números y subrayados"),
                     sCaption);
    const QString sReservado = Tr("El nombre de la variable está reservado y no es posible su utilización");
    if (sv.EsPalabraReservada(sNom)) return aviso(sReservado, sCaption);
    QString sActual;
    // The prefix is refused only when the variable already has a different name, so one that is
    // called "SIND_A" can keep it.
    if (sv.DameNombreVariable(nNum, sActual) && sActual != sNom && sNom.startsWith(QLatin1String("SIND_")))
        return aviso(sReservado, sCaption);
    for (int i = 1; i <= sv.NumListPreg(); ++i)
        if (sv.DameNombreListPreg(i) == sNom)
            return aviso(Tr("El nombre ya ha sido utilizado en un grupo de preguntas."), sNom);
    for (int i = 1; i <= sv.NumGrupListPreg(); ++i)
        if (sv.DameNombreGrupListPreg(i) == sNom)
            return aviso(Tr("El nombre ya ha sido utilizado en una lista de grupos de preguntas."), sCaption);
    return true;
}

void NormalizarSaltosPortapapeles()
{
    // Without a QGuiApplication there is no clipboard to ask for.
    if (!qGuiApp) return;
    QClipboard* cb = QGuiApplication::clipboard();
    const QMimeData* md = cb->mimeData();
    if (!md || !md->hasText()) return;
    const QString s = cb->text();
    QString r;
    r.reserve(s.size() + s.size() / 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Only a LF without a CR before it gets one, so running this twice changes nothing more:
        // "a", LF, "b", CR LF, "c" gains a single CR.
        if (s[i] == QLatin1Char('\n') && (i == 0 || s[i - 1] != QLatin1Char('\r'))) r += QLatin1Char('\r');
        r += s[i];
    }
    cb->clear();
    // The clipboard now holds plain text only; other formats it had, such as HTML, are gone.
    cb->setText(r);
}

// Ends the process without running destructors or atexit handlers, so whatever must last has to be
// written before the call.
void TerminarProceso() { std::_Exit(0); }

namespace {
// One pass that says no only where none of ';', '\r', "<style" and "size" in
// any case can be found: any other character than plain ASCII letters says yes.
bool PuedeTenerMarcasTamano(const QString& s)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        // Characters from 0x80 up answer yes because a search that ignores case can match some of
        // them with ASCII letters, as the long s with "s".
        if (c == u';' || c == u'\r' || c == u'<' || c >= 0x80) return true;
        // Setting bit 0x20 lowers an ASCII letter. The pair "si" is enough to say yes; a word like
        // "site" only costs the slower searches of the caller.
        if ((c | 0x20) == u's' && i + 1 < n && ((p[i + 1] | 0x20) == u'i' || p[i + 1] >= 0x80)) return true;
    }
    return false;
}
}   // namespace

QString NormalizarTamanosFuenteHtml(const QString& sTexto, TTexto* pTexto, bool fGuardar)
{
    // Every rewrite below needs one of these; most texts (plain labels) hold none.
    if (!PuedeTenerMarcasTamano(sTexto) || (!sTexto.contains(QLatin1Char(';')) && !sTexto.contains(QLatin1Char('\r'))
        && !sTexto.contains(QLatin1String("<style")) && !sTexto.contains(QLatin1String("size"), Qt::CaseInsensitive))) {
        // Unchanged text is stored as well, so fGuardar has the same effect on this early return.
        if (pTexto && fGuardar) ServiciosEdicion().GuardaTextoEdicion(pTexto, sTexto);
        return sTexto;
    }
    QString s = sTexto;
    QString sBloque;
    const qsizetype nStyle = s.indexOf(QLatin1String("<style"));
    const qsizetype nFinStyle = nStyle < 0 ? -1 : s.indexOf(QLatin1String("</style>"), nStyle);
    // The style block is taken out so that the sizes in it are not rewritten, and it is put back
    // at the end. The 8 is the length of "</style>".
    if (nFinStyle >= 0) {
        sBloque = s.mid(nStyle, nFinStyle + 8 - nStyle);
        s.remove(sBloque, Qt::CaseInsensitive);
    }
    int nBase = pTexto ? ServiciosEdicion().DameTamanoEstiloTexto(pTexto) : 0;
    // Without a known style size the em values are relative to 12 points.
    if (nBase <= 0) nBase = 12;

    // The order matters, as the pairs are applied in turn: "xx-large;" must come before "x-large;"
    // and that before "large;", or the shorter word would match inside the longer and leave
    // "xx-1.125em;". The "font-size=" pair has to run before convertirTamanos, which looks only
    // for "font-size:".
    static const char* const fijos[][2] = {
        {" size=\"1\"", " style=\"font-size:0.55em;\""}, {" size=\"2\"", " style=\"font-size:0.8em;\""},
        {" size=\"3\"", " style=\"font-size:1em;\""},    {" size=\"4\"", " style=\"font-size:1.1em;\""},
        {" size=\"5\"", " style=\"font-size:1.5em;\""},  {" size=\"6\"", " style=\"font-size:2em;\""},
        {" size=\"7\"", " style=\"font-size:3em;\""},    {"x-small;", "0.625em;"},
        {"small;", "0.8em;"},                            {"medium;", "1em;"},
        {"xx-large;", "2em;"},                           {"x-large;", "1.5em;"},
        {"large;", "1.125em;"},                          {"font-size=", "font-size:"},
    };
    for (const auto& f : fijos) s.replace(QLatin1String(f[0]), QLatin1String(f[1]), Qt::CaseInsensitive);

    // Pixels become points at 72/96 and are then divided by the base: with base 12, 16px gives 1em
    // and 18pt gives 1.5em.
    const bool fConvertido = convertirTamanos(s, QLatin1String("px;"), 72.0 / 96.0 / nBase) &&
                             convertirTamanos(s, QLatin1String("pt;"), 1.0 / nBase);
    // The conversion is all or nothing: one size that cannot be read brings back the whole input,
    // and the block must then not be added a second time.
    if (!fConvertido) s = sTexto;   // already holds its style block
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    if (fConvertido && !sBloque.isEmpty()) s += QLatin1Char(' ') + sBloque;
    if (pTexto && fGuardar) ServiciosEdicion().GuardaTextoEdicion(pTexto, s);
    return s;
}

QString ExtraerTextoHtml(const QString& sHtml)
{
    QString s = sHtml;
    s.remove(QLatin1String("&nbsp;"), Qt::CaseInsensitive);
    for (;;) {
        const qsizetype i = s.indexOf(QLatin1String("<script"), 0, Qt::CaseInsensitive);
        if (i < 0) break;
        const qsizetype j = s.indexOf(QLatin1String("</script>"), i, Qt::CaseInsensitive);
        // The error text is returned as if it were the extracted text, so callers get no separate
        // sign of failure.
        if (j < 0) return Tr("Script con errores.");
        s.remove(i, j + 9 - i);
    }
    // Text without a tag skips the HTML parser, so entities such as "&amp;" stay as written.
    if (!s.contains(QLatin1Char('<'))) return s;
    QTextDocument doc;
    doc.setHtml(s);
    QString r = doc.toPlainText();
    // QTextDocument separates lines with LF, while the callers here work with CR LF; one leading
    // line break is dropped afterwards.
    r.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (r.startsWith(QLatin1String("\r\n"))) r.remove(0, 2);
    return r;
}

QString CitarTextoCodigo(const QString& sEtiqueta)
{
    QString s = ExtraerTextoHtml(sEtiqueta);
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    if (s.size() > 250) {
        const QString sCorte = s.left(250);
        // Cuts after the last space within the 250 characters: with that space at index 240, 241
        // characters remain before the dots. A text without a space there is cut at 250.
        const qsizetype p = sCorte.lastIndexOf(QLatin1Char(' '));
        s = (p > 0 ? sCorte.left(p + 1) : sCorte) + QLatin1String("...");
    }
    // An empty label stays empty and does not become a pair of quotes.
    return s.isEmpty() ? s : QLatin1Char('"') + s + QLatin1Char('"');
}

QString RetornaTextoCodigoCitado(int nVar, int nCod) { return CitarTextoCodigo(ServiciosEdicion().DameTextoCodigo(nVar, nCod)); }

QString ConvertirEnlacesLightbox(const QString& sHtml)
{
    const QLatin1String sIni("<a href=\""), sFinDir("\">"), sFin("</a>");
    const QLatin1String sIniNuevo("<a href=\"#\" onclick=\"window.open('"), sMedio("','_blank'); return false;\">");
    QString s = sHtml;
    qsizetype nPos = 0;
    for (;;) {
        const qsizetype p = s.indexOf(sIni, nPos);
        if (p < 0 || (p + sIni.size() < s.size() && s[p + sIni.size()] == QLatin1Char('#'))) break;
        const qsizetype e = s.indexOf(sFin, p + sIni.size());
        if (e < 0) break;
        const qsizetype nFinEnlace = e + sFin.size();
        const qsizetype l = s.indexOf(QLatin1String("lightbox"), p);
        const qsizetype d = s.indexOf(sFinDir, p + sIni.size());
        if (l < 0 || l < nFinEnlace || d < 0 || d >= e) {
            nPos = nFinEnlace;
            continue;
        }
        // Backslashes are doubled before the apostrophes are escaped; in the other order the
        // backslash added for an apostrophe would be doubled too and the literal would end early.
        QString sDir = s.mid(p + sIni.size(), d - p - sIni.size());
        // The address becomes a quoted script literal.
        sDir.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        const qsizetype nTexto = d + sFinDir.size();
        const qsizetype c = s.indexOf(QLatin1String("</"), nTexto);
        const QString sTexto = s.mid(nTexto, c - nTexto);
        const QString sNuevo = sIniNuevo + sDir + sMedio + sTexto + sFin;
        s.replace(p, nFinEnlace - p, sNuevo);
        nPos = p + sNuevo.size() - 1;
    }
    return s;
}

QString LeerCSSRwd()
{
    QString sCarpeta = gComun.sCarpetaHtml;
    sCarpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFile f(QDir(sCarpeta).filePath(QStringLiteral("sulvane/rwd/css/rwd.css")));
    // A file that cannot be opened gives the same empty result as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString s = QString::fromUtf8(f.readAll());
    // Each line break or tab becomes one space, which leaves the style sheet on a single line.
    for (QChar c : {QLatin1Char('\n'), QLatin1Char('\r'), QLatin1Char('\t')}) s.replace(c, QLatin1Char(' '));
    return s;
}

namespace {

bool EsExtensionExterna(const QFileInfo& fi)
{
    static const QStringList extensiones = {"png", "ico", "css", "js", "ttf", "woff", "woff2", "eot", "pdf", "html", "htm", "otf"};
    // suffix() is what follows the last dot, so "LOGO.PNG" passes here and "logo.png.bak" does
    // not, unlike in NombreArchivoExterno.
    return extensiones.contains(fi.suffix().toLower());
}

// A study's list names its web and document files by a kind anywhere in the
// upper-cased name ("LOGO.PNG.BAK", "DATOS.JSON"), not only as extension.
bool NombreArchivoExterno(const QString& sNombre)
{
    static const char* const tipos[] = {"PNG", "ICO", "CSS", "JS", "TTF", "WOFF", "EOT", "PDF", "HTM", "OTF"};
    const QString s = sNombre.toUpper();
    return std::any_of(std::begin(tipos), std::end(tipos), [&s](const char* t) { return s.contains(QLatin1String(t)); });
}

// Copies sOrigen into the folder under its own name unless a file has it.
void CopiaExterno(const QString& sOrigen, const QDir& destino)
{
    const QString sNuevo = destino.filePath(QFileInfo(sOrigen).fileName());
    if (!QFileInfo::exists(sNuevo)) QFile::copy(sOrigen, sNuevo);   // a failed copy is ignored
}

QString ConBarrasNormales(QString s)
{
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

}   // namespace

void CopiarArchivosExternos(const QString& sLista, const QString& sCarpeta, const QStringList& slOrigenes)
{
    const QDir destino(ConBarrasNormales(sCarpeta));
    for (const QString& sEntrada : sLista.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        // Entries are separated by "*" and may carry a folder, which is dropped: "C:\img\logo.png"
        // is looked for as "logo.png" in the source folders.
        const QString sNombre = ConBarrasNormales(sEntrada).section(QLatin1Char('/'), -1);
        if (!EsNombreArchivoPlano(sNombre) || !NombreArchivoExterno(sNombre)) continue;
        for (const QString& sOrigen : slOrigenes) {
            const QDir origen(ConBarrasNormales(sOrigen));
            // The destination may itself be among the sources; copying from it would be copying a
            // file onto itself.
            if (origen == destino) continue;
            // The first folder that passes ends the search, so the order of slOrigenes sets the
            // priority.
            if (const QString s = origen.filePath(sNombre); EsArchivoDentroDe(s, origen.path())) {
                CopiaExterno(s, destino);
                break;
            }
        }
    }
}

void CopiarArchivosExternosElegidos(const QStringList& slRutas, const QString& sCarpeta)
{
    const QDir destino(ConBarrasNormales(sCarpeta));
    QStringList rechazados;
    for (const QString& sEntrada : slRutas) {
        const QString sRuta = ConBarrasNormales(sEntrada);
        // Rejected paths are gathered and shown in one warning after the loop, and the remaining
        // files are still copied.
        if (!esRutaCompleta(sRuta)) {
            rechazados.append(sRuta);
            continue;
        }
        // A full path with another extension is passed over without a warning.
        if (EsExtensionExterna(QFileInfo(sRuta))) CopiaExterno(sRuta, destino);
    }
    if (!rechazados.isEmpty())
        MostrarMensajeAviso(Tr("No se han copiado estos archivos externos porque su ruta no es completa o contiene \"..\":") +
                                QLatin1Char('\r') + rechazados.join(QLatin1Char('\r')),
                            Tr("Archivos externos"));
}
