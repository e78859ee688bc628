/*
 * Builds page descriptions from a fixed table, quotes a description as a single field, and reads
 * quoted, tabbed rows back into texts. Descriptions separate their lines by CR. Inside a quoted
 * field a line break is a lone LF and a quote is doubled, which leaves CR LF free to end a row;
 * the row reader relies on that and turns the inner LF into an HTML break.
 */
#include "common/PaginasAuto.h"

#include "common/Traduccion.h"

namespace {
// The number in each name is that of the first page using the text: sTok16 appears first at page
// 16, sMod7 at page 7. The texts go to Tr exactly as written, so changing even a trailing blank
// changes what it is asked for.
const char* const sTok1 = "Se pueden utilizar los tokens: INICIAR, CUOTAS, ESTUDIO, BOTONIDIOMAS. ";
const char* const sTok2 = "Se pueden utilizar los tokens: ESTUDIO, INPUTEMAIL, INPUTNOMBRE, SEND, SENDTOTAL, PRINT, PRINTTOTAL, MOSTRARPRINT. ";
const char* const sTok6 = "Se pueden utilizar los tokens: ESTUDIO. ";
const char* const sTok10 = "Se pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR.";
const char* const sTok11 = "Se pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR, GUARDAR. ";
const char* const sTok16 = "Se pueden utilizar los tokens: MUESTRA. ";
const char* const sTok22 = "Se pueden utilizar los tokens: ESTUDIO, NUMCLAVE, ELINK, INPUTCONTINUAR, BOTONCONTINUAR, BOTONIDIOMAS.";
const char* const sTok23 = "Se pueden utilizar los tokens: ESTUDIO, LOGIN, PASSWORD, BOTONIDIOMAS.";
const char* const sTok25 = "Se pueden utilizar los tokens: ESTUDIO, EMAIL, CAPTCHA, CODIGO, BOTONSOLICITAR.";
const char* const sTok26 = "Se pueden utilizar el token: EMAIL.";
const char* const sMod1 = "Los módulos en los que se utiliza esta página son: Wostrel.";
const char* const sMod2 = "Los módulos en los que se utiliza esta página son: Fendrel, Wostrel, Tarvik.";
const char* const sMod7 = "Los módulos en los que se utiliza esta página son: Fendrel, Wostrel.";
const char* const sMod10 = "Los módulos en los que se utiliza esta página son: Fendrel, Tarvik.";
const char* const sMod13 = "Los módulos en los que se utiliza esta página son: Fendrel.";

// The title goes through Tr and its ending does not, which lets three pages share one title and
// differ by the number in sFin.
struct TDescripcion {
    const char* sTitulo;
    const char* sFin;   // what closes the title
    const char* sTokens;
    const char* sModulos;
};
// The position is the page number less one, so a row inserted in the middle renumbers those after
// it. Too many rows do not compile, but too few do, leaving null pointers at the end.
const TDescripcion aDescripciones[nPaginasAuto] = {
    {"Instrucciones iniciales.", "</b>", sTok1, sMod1},
    {"Cuota superada. ", "</b>", sTok2, sMod2},
    {"Agradecimiento. ", "</b>", sTok2, sMod2},
    {"Anulación de entrevista. ", "</b>", sTok2, sMod2},
    {"Aplazamiento de entrevista. ", "</b>", sTok2, sMod1},
    {"Ayuda general.", "</b>", sTok6, sMod2},
    {"Problema en identificador. ", "</b>", sTok6, sMod7},
    {"Concurrencia superada. ", "</b>", sTok6, sMod7},
    {"Estudio en mantenimiento. ", "</b>", sTok6, sMod7},
    {"Fin de entrevista.", "</b>", sTok10, sMod10},
    {"Fin de entrevista con contacto. ", "</b>", sTok11, sMod7},
    {"Fin de entrevista sin contacto. ", "</b>", sTok10, sMod7},
    {"Llámame con entrevistadores. ", "</b>", sTok6, sMod13},
    {"Llámame sin entrevistadores. ", "</b>", sTok6, sMod13},
    {"Llámame a fecha y hora determinada. ", "</b>", sTok6, sMod13},
    {"Muestra superada. ", "</b>", sTok16, sMod2},
    {"Rechazo automático.", "</b>", sTok10, sMod10},
    {"Rechazo automático con contacto. ", "</b>", sTok2, sMod1},
    {"Rechazo automático sin contacto. ", "</b>", sTok2, sMod1},
    {"Cuenta de acceso bloqueada. ", "</b>", sTok6, sMod1},
    {"Identificador no disponible. ", "</b>", sTok6, sMod1},
    {"Acceso a entrevista proporcionando identificador. ", "</b>", sTok22, sMod1},
    {"Acceso a la entrevista validando contra campos definidos en login y password en la tabla auxiliar", "</b>", sTok23, sMod1},
    {"Incompatibilidad navegador", "</b>", sTok6, sMod1},
    {"Desuscripción", " 1</b>", sTok25, sMod1},
    {"Desuscripción", " 2</b>", sTok26, sMod1},
    {"Desuscripción", " 3</b>", sTok26, sMod1},
};
}   // namespace

QString DescripcionPaginaAuto(int r)
{
    // Pages count from 1, so 26 reads row 25, the second "Desuscripción"; a number outside the
    // table gives an empty text.
    if (r < 1 || r > nPaginasAuto) return QString();
    const TDescripcion& d = aDescripciones[r - 1];
    return QStringLiteral("<b>") + Tr(d.sTitulo) + QLatin1String(d.sFin) + QLatin1Char('\r') + Tr(d.sTokens) +
           QLatin1Char('\r') + Tr(d.sModulos);
}

QString DescripcionCopiada(QString sDescripcion)
{
    sDescripcion.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The inner quotes are doubled before the outer pair is added, or the outer pair would be
    // doubled as well.
    sDescripcion.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + sDescripcion + QLatin1Char('"');
}

// Gives one text for each row ended by CR LF, empty rows included, so positions in the list match
// the rows.
QStringList LineasPegadoPaginas(const QString& sTexto)
{
    QStringList r;
    qsizetype nIni = 0;
    while (true) {
        const qsizetype nFin = sTexto.indexOf(QLatin1String("\r\n"), nIni);
        // Whatever follows the last CR LF is left out, so a text without any gives an empty list.
        if (nFin < 0) break;
        const QString sLinea = sTexto.mid(nIni, nFin - nIni);
        nIni = nFin + 2;
        QString s;
        for (qsizetype i = 0; i < sLinea.size(); ++i) {
            const QChar ch = sLinea[i];
            if (ch == QLatin1Char('\n')) {
                s += QLatin1String("<br>");
            } else if (ch == QLatin1Char('"')) {
                // A doubled quote stands for one and a single quote is only wrapping, so it is
                // dropped: "a ""b""" becomes a "b".
                if (i + 1 < sLinea.size() && sLinea[i + 1] == QLatin1Char('"')) {
                    s += QLatin1Char('"');
                    ++i;
                }
            } else {
                s += ch;
            }
        }
        // Line breaks may also arrive spelled out as chr(10), in either case.
        s.replace(QLatin1String("chr(10)"), QLatin1String("<br>"), Qt::CaseInsensitive);
        const qsizetype nTab = s.indexOf(QLatin1Char('\t'));
        // Only what follows the first tab is kept, so a leading column is discarded and later tabs
        // stay in the text.
        r << (nTab >= 0 ? s.mid(nTab + 1) : s);
    }
    return r;
}

