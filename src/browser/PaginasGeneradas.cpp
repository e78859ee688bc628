// The two pages the server builds itself, and the rewrites of the JSON that
// the program hands to the runtime's pages.
#include "browser/THiloWebServer.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

namespace {

// Built line by line, CR LF ended, pure ASCII.
class TLineas {
public:
    // Each << ends exactly one line. String literals that stand side by side with no << between
    // them are joined by the compiler first, so a long tag split over two source lines still goes
    // out as one. Returning *this lets a page be written as one chain.
    TLineas& operator<<(const char* sLinea)
    {
        texto.append(sLinea);
        texto.append("\r\n");
        return *this;
    }
    QByteArray texto;
};

}  // namespace

// Both frames fill the window, one over the other, and diserwd starts hidden because the last
// display in its style wins. Choosing a selVis button writes a text such as actvis(3) to the
// console. ActVis works the other way: it sets the caption and the checked button from a value,
// and as jQuery's prop raises no change event, it causes no new console text.
QByteArray THiloWebServer::CrearStreamDis()
{
    TLineas s;
    s << "<!DOCTYPE html>"
      << "<html>"
      << "<head>"
      << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
      << "<meta http-equiv=\"X-UA-Compatible\" content=\"chrome=1\">"
      << "<title>Tarvik</title>"
      << "<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">"
      << "<meta name=\"Author\" content=\"Zelm\">"
      << "<meta name=\"Description\" content=\"Brelox Sulvane, Zelm\">"
      << "<meta name=\"Keywords\" content=\"Brelox Sulvane, Zelm\">"
      << "<link rel=\"stylesheet\" href=\"files/optdise/bootstrap.min.css\">"
      << "<script src=\"scripts/jquery.min.js\"></script>"
      << "<script src=\"files/optdise/bootstrap.min.js\"></script>"
      << "<script src=\"files/optdise/dropdowns-enhancement.js\"></script>"
      << "<link rel=\"stylesheet\" href=\"files/optdise/dropdowns-enhancement.css\">"
      << "<style>.dropdown-menu{min-width:initial;}</style>"
      << "</head>"
      << "<body>"
      << "<iframe seamless id=\"disetarvik\" src=\"dise.html\" style=\"width: 100%;height: 100%;display: block;"
         "border: none;position:absolute;left: 0px;top: 0px;\"></iframe>"
      << "<iframe seamless id=\"diserwd\" src=\"diserwd.html\" style=\"width: 100%;height: 100%;display: block;"
         "border: none;position:absolute;left: 0px;top: 0px;display:none\"></iframe>"
      << "<footer id=\"pieOpc\" style=\"background-color: #E5E9ED;position: absolute;bottom: 0;height: 24px;"
         "width: 100%;left: 0;box-sizing: border-box;text-align:right;display:none\">"
      << "<div class=\"btn-group dropup\">"
      << "<button type=\"button\" class=\"btn  btn-xs btn-default dropdown-toggle\" data-toggle=\"dropdown\">"
         "Mobile <span class=\"caret\"></span></button>"
      << "<ul class=\"dropdown-menu dropdown-menu-right\">"
      << "<li><input type=\"radio\" id=\"selVis1\" name=\"selVis\" value=\"1\"><label for=\"selVis1\">Estandard</label></li>"
      << "<li><input type=\"radio\" id=\"selVis2\" name=\"selVis\" value=\"2\" checked><label for=\"selVis2\">Mobile</label></li>"
      << "<li><input type=\"radio\" id=\"selVis3\" name=\"selVis\" value=\"3\"><label for=\"selVis3\">RWD</label></li>"
      << "</ul>"
      << "</div>"
      << "<div class=\"btn-group dropup\">"
      << "<button type=\"button\" class=\"btn  btn-xs btn-default dropdown-toggle\" data-toggle=\"dropdown\">"
         "100% <span class=\"caret\"></span></button>"
      << "<ul class=\"dropdown-menu dropdown-menu-right\">"
      << "<li><input type=\"radio\" id=\"selzoom1\" name=\"selZoom\" value=\"1\"><label for=\"selzoom1\">50%</label></li>"
      << "<li><input type=\"radio\" id=\"selzoom2\" name=\"selZoom\" value=\"1\"><label for=\"selzoom2\">75%</label></li>"
      << "<li><input type=\"radio\" id=\"selzoom3\" name=\"selZoom\" value=\"2\" checked><label for=\"selzoom3\">100%</label></li>"
      << "<li><input type=\"radio\" id=\"selzoom4\" name=\"selZoom\" value=\"3\"><label for=\"selzoom4\">125%</label></li>"
      << "<li><input type=\"radio\" id=\"selzoom5\" name=\"selZoom\" value=\"4\"><label for=\"selzoom5\">150%</label></li>"
      << "</ul>"
      << "</div>"
      << "<button type=\"button\" class=\"btn  btn-xs btn-default dropdown-toggle\" onclick=\"girar();\">"
         "<img src=\"files/images/rotar2.png\" height=\"16\"></button>"
      << "</footer>"
      << "<script>"
      << "$('input[name=\"selVis\"]').on('change', function () {"
      << "  console.log('actvis(' + this.value + ')');"
      << "});"
      << "function ActVis(valor) {"
      << "  var boton = $('input[name=\"selVis\"][value=\"' + valor + '\"]');"
      << "  var texto = $('label[for=\"' + boton.attr('id') + '\"]').text();"
      << "  boton.closest('.btn-group').find('.dropdown-toggle').html(texto + ' <span class=\"caret\"></span>');"
      << "  boton.prop('checked', true);"
      << "}"
      << "function girar() {"
      << "  debugger;"
      << "}"
      << "</script>"
      << "</body>"
      << "</html>";
    return s.texto;
}

// The frame ids divSimular and divSimularwd are the ones that the simulation scripts look up, so
// they must change together. getElement is not defined in this page, so funciones.js has to load
// in the head before the inline script runs. Keys that reach the outer page move the focus to
// divSimular and are passed to its document's own onkeydown handler, if it has one.
QByteArray THiloWebServer::CrearStreamSim()
{
    // No document type: in quirks mode the frames' 100% height is the window's.
    TLineas s;
    s << "<html>"
      << "<head>"
      << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
      << "<meta http-equiv=\"X-UA-Compatible\" content=\"chrome=1\">"
      << "<script src=\"./scripts/funciones.js\"></script>"
      << "<style>"
      << ".divsim{color:#00000;text-decoration:none;padding:20px 20px;"
         "background-image:-webkit-gradient(linear, left top, left bottom, from(#7d828c), color-stop(0.5, #303749), "
         "color-stop(0.3, #121a2e), to(#121a2e));-webkit-border-radius:20px;"
         "-webkit-box-shadow:4px 4px 10px 1px rgba(00, 00, 00, 0.5);}"
      << ".botgirar{background-color:#FFF;border:1.5px solid #CCC;border-radius:5px;padding:3px;text-align:center;"
         "font-size:14px !important;font-weight:bold;color:#515151;cursor:pointer;"
         "box-shadow:1px 1px 2px rgba(0,0,0,0.7);position:fixed;float:left;right:5px;top:5px;width:34px;"
         "height:34px;display:none;}"
      << "</style>"
      << "</head>"
      << "<body style=\"margin:0;border:0\">"
      << "<div id=\"botgirar\" class=\"botgirar\" onclick=\"girar();\"><img src=\"./files/images/rotar.png\"></div>"
      << "<iframe seamless id=\"divSimular\" src=\"simular.html\" style=\"width:100%;height:100%;border:none\"></iframe>"
      << "<iframe seamless id=\"divSimularwd\" src=\"rwd.html\" style=\"width:100%;height:100%;display:none;"
         "border:none\"></iframe>"
      << "<script>"
      << "getElement('divSimular').focus();"
      << "document.onkeydown = function (e) {"
      << "  var marco = getElement('divSimular');"
      << "  marco.focus();"
      << "  var interior = marco.contentWindow ? marco.contentWindow.document : null;"
      << "  if (interior && interior.onkeydown) return interior.onkeydown(e);"
      << "};"
      << "</script>"
      << "</body>"
      << "</html>";
    return s.texto;
}

namespace {

// Inserts sTexto after every occurrence of sPatron (letters compared as cs
// says), in one pass.
void InsertarTras(QString& texto, QLatin1String sPatron, const QString& sTexto,
                  Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    // The first search comes before any allocation: a text without the pattern returns untouched.
    qsizetype i = texto.indexOf(sPatron, 0, cs);
    if (i < 0) return;
    QString r;
    // The extra eighth is only a guess at the growth; append enlarges the buffer when more is
    // needed.
    r.reserve(texto.size() + texto.size() / 8);
    qsizetype desde = 0;
    while (i >= 0) {
        // With the pattern "img":" in {"img":"a.png"}, i is 1 and fin is 8: the first eight
        // characters are copied as they stand, sTexto follows, and desde moves to 8. Copying from
        // the source keeps the letter case found there. The next search also runs on the source,
        // so inserted text is never searched and the loop must end.
        const qsizetype fin = i + sPatron.size();
        r.append(QStringView(texto).mid(desde, fin - desde));
        r.append(sTexto);
        desde = fin;
        i = texto.indexOf(sPatron, fin, cs);
    }
    // What follows the last match is still pending here.
    r.append(QStringView(texto).mid(desde));
    texto = std::move(r);
}

// Replaces every occurrence of sPatron (any letter case) by sNuevo.
void Reemplazar(QString& texto, const QString& sPatron, const QString& sNuevo)
{
    // Qt does not search the inserted text again, so sNuevo may itself contain sPatron.
    texto.replace(sPatron, sNuevo, Qt::CaseInsensitive);
}

bool EmpiezaPor(QStringView s, qsizetype i, QLatin1String sPrefijo)
{
    // An index at or past the end gives an empty view, which starts with none of the prefixes, so
    // callers need not check the length first.
    return s.mid(i).startsWith(sPrefijo, Qt::CaseInsensitive);
}

bool DireccionAbsoluta(QStringView s, qsizetype i)
{
    // The colon is part of each test, so a relative name such as httpdocs/a.png still counts as
    // relative. Letter case is ignored.
    return EmpiezaPor(s, i, QLatin1String("http:")) || EmpiezaPor(s, i, QLatin1String("https:"))
           || EmpiezaPor(s, i, QLatin1String("data:"));
}

// " src=": an escaped-quoted (or single-quoted) relative source gets the
// prefix; absolute and data addresses, and "\\", are left alone.
void AjustarFuentes(QString& texto, const QString& sPrefijo)
{
    // The leading space keeps attributes such as data-src= out. Unlike the other searches, this
    // one is case-sensitive.
    const QLatin1String sSrc(" src=");
    qsizetype i = texto.indexOf(sSrc);
    if (i < 0) return;
    QString r;
    r.reserve(texto.size() + texto.size() / 8);
    qsizetype desde = 0;
    const QStringView t(texto);
    while (i >= 0) {
        const qsizetype q = i + sSrc.size();   // just after '='
        // It stays at -1 for a source that must not change, and nothing is copied in that round.
        qsizetype tras = -1;                    // where the prefix goes
        // The literals are C++ escaped: they stand for two backslashes, backslash and double
        // quote, backslash and single quote, and a bare single quote. tras ends up just behind the
        // opening quote, so the step is 2 or 1. In a text that begins with src=\"a.png\" after one
        // space, q is 5 and tras is 7, where the a stands. Any other start, such as an unquoted
        // value, leaves tras at -1.
        if (EmpiezaPor(t, q, QLatin1String("\\\\"))) {
        } else if (EmpiezaPor(t, q, QLatin1String("\\\""))) {
            if (!DireccionAbsoluta(t, q + 2)) tras = q + 2;
        } else if (EmpiezaPor(t, q, QLatin1String("\\'"))) {
            if (!DireccionAbsoluta(t, q + 2)) tras = q + 2;
        } else if (EmpiezaPor(t, q, QLatin1String("'"))) {
            if (!DireccionAbsoluta(t, q + 1)) tras = q + 1;
        }
        if (tras >= 0) {
            // desde stops at tras, before the address itself, which is copied with the next piece
            // or with the tail.
            r.append(t.mid(desde, tras - desde));
            r.append(sPrefijo);
            desde = tras;
        }
        // The search moves on even when nothing was inserted. desde then stays behind, so the
        // skipped source is copied later in one piece.
        i = texto.indexOf(sSrc, i + sSrc.size());
    }
    r.append(t.mid(desde));
    texto = std::move(r);
}

// "estudios\/" + code + "\/" becomes the prefix; a prefix (and an escaped
// slash) that the earlier steps put right before it is not doubled.
void AjustarRutasEstudio(QString& texto, const QString& sPrefijo, const QString& sCodigo)
{
    // Without a code the pattern would be a bare estudios\/\/, which belongs to no study.
    if (sCodigo.isEmpty()) return;
    // The slashes are searched in their JSON-escaped form, backslash and slash, so each one takes
    // two characters.
    const QString sRuta = QStringLiteral("estudios\\/") + sCodigo + QStringLiteral("\\/");
    qsizetype i = texto.indexOf(sRuta, 0, Qt::CaseInsensitive);
    if (i < 0) return;
    QString r;
    r.reserve(texto.size());
    qsizetype desde = 0;
    const QStringView t(texto);
    while (i >= 0) {
        qsizetype inicio = i;
        // Both tests look back from the match, first for prefix plus escaped slash, then for the
        // prefix alone. The comparisons with desde keep inicio from reaching into text already
        // copied. With port 8080 the prefix has 22 characters: if it starts at 0 and the path of
        // code E1 follows at 22, inicio goes back to 0, one prefix is written, and desde becomes
        // 22 + 14 = 36.
        if (inicio - 2 >= desde && t.mid(inicio - 2, 2) == QLatin1String("\\/")
            && inicio - 2 - sPrefijo.size() >= desde && t.mid(inicio - 2 - sPrefijo.size(), sPrefijo.size()) == sPrefijo)
            inicio -= 2 + sPrefijo.size();
        else if (inicio - sPrefijo.size() >= desde && t.mid(inicio - sPrefijo.size(), sPrefijo.size()) == sPrefijo)
            inicio -= sPrefijo.size();
        r.append(t.mid(desde, inicio - desde));
        r.append(sPrefijo);
        desde = i + sRuta.size();
        i = texto.indexOf(sRuta, desde, Qt::CaseInsensitive);
    }
    r.append(t.mid(desde));
    texto = std::move(r);
}

}  // namespace

// The study paths go last, because that step recognises the prefixes placed by the earlier ones.
// InsertarTras does not look at what follows a match, so a second run over the same text would put
// the prefix in twice: call this once for each text.
void AjustarRutasJSON(QString& texto, int nPuerto, const QString& sCodigo)
{
    // It ends in a slash, so the values it is put before must be relative to the server's root.
    const QString sPrefijo = QStringLiteral("http://localhost:") + QString::number(nPuerto) + QLatin1Char('/');
    // Each pattern includes the opening quote of the value, so the prefix becomes the start of the
    // string. It has no space after the colon and therefore matches compact JSON only.
    for (const char* sClave : {"\"fic\":\"", "\"img\":\"", "\"fichero\":\"", "\"fondo\":\"", "\"snomswf\":\""})
        InsertarTras(texto, QLatin1String(sClave), sPrefijo);
    // Here the prefix goes straight after the parenthesis, so the argument is expected without
    // quotes: IMAGEN(a.png) has its prefix before the a.
    for (const char* sFuncion : {"IMAGEN(", "VIDEO(", "SONIDO("})
        InsertarTras(texto, QLatin1String(sFuncion), sPrefijo);
    AjustarFuentes(texto, sPrefijo);
    // The plain and the escaped form cannot match at the same place, since the character after the
    // equals sign is a quote in one and a backslash in the other. No address gets two prefixes
    // from this pair.
    InsertarTras(texto, QLatin1String("href=\""), sPrefijo);
    InsertarTras(texto, QLatin1String("href=\\\""), sPrefijo);
    AjustarRutasEstudio(texto, sPrefijo, sCodigo);
}

void AjustarRutasJSON(QString& texto)
{
    // Without a running server the configured port is used, and without an open study the code is
    // empty, which skips the study path step.
    const THiloWebServer* servidor = ServidorWeb();
    const int nPuerto = servidor ? servidor->PuertoWeb() : OpcionesServidorConfig().nPuerto;
    const TEstudioQue* estudio = DameEstudio();
    AjustarRutasJSON(texto, nPuerto, estudio ? estudio->sCodigo : QString());
}

void DesactivarCondicionesJSON(QString& texto)
{
    // The values stay in the text under names that a lookup of the old ones will not find. The
    // quotes and the colon are part of the pattern, so "cnd": does not match inside "oculta_cnd":,
    // and a second run finds nothing left to rename.
    Reemplazar(texto, QStringLiteral("\"cnd\":"), QStringLiteral("\"cndi\":"));
    Reemplazar(texto, QStringLiteral("\"oculta_cnd\":"), QStringLiteral("\"oculta_cndi\":"));
    Reemplazar(texto, QStringLiteral("\"codcomp\":"), QStringLiteral("\"codcompi\":"));
}
