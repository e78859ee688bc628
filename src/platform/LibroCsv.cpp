// Delimited text files read as a workbook of one sheet.
#include "platform/LibroExcel.h"

#include "common/Codificacion.h"

#include <QStringDecoder>

// A leading UTF-8 mark settles the encoding and is cut off. Otherwise one faulty sequence sends
// the whole text to Windows-1252, as a lone byte E9 does.
QString DecodificarTexto(const QByteArray& datos)
{
    if (datos.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(datos.mid(3));
    // Stateless, so a sequence cut short at the end counts as an error instead of waiting for more
    // data.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(datos);
    return utf8.hasError() ? DeWindows1252(datos) : s;
}

namespace {

// The separator that the first line (outside quotes) holds most of; TAB,
// then ";", then "," on a tie; "," when it holds none.
QChar Separador(const QString& s)
{
    int n[3] = {0, 0, 0};
    const QChar seps[3] = {u'\t', u';', u','};
    bool fComillas = false;
    for (QChar ch : s) {
        // A doubled quote flips the flag twice and needs no case of its own.
        if (ch == u'"') fComillas = !fComillas;
        else if (!fComillas && (ch == u'\r' || ch == u'\n')) break;
        else if (!fComillas)
            for (int i = 0; i < 3; ++i)
                if (ch == seps[i]) ++n[i];
    }
    int m = 0;
    for (int i = 1; i < 3; ++i)
        if (n[i] > n[m]) m = i;
    return n[m] ? seps[m] : QChar(u',');
}

}   // namespace

bool LeerLibroCsv(const QByteArray& datos, TLibroExcel& libro, QString& sError, QChar cSep)
{
    libro.hojas.clear();
    if (datos.contains('\0')) {
        sError = QStringLiteral("no es un fichero de texto ni un libro de Excel");
        return false;
    }
    const QString s = DecodificarTexto(datos);
    if (cSep.isNull()) cSep = Separador(s);
    THojaLibro& h = libro.NuevaHoja(QStringLiteral("Hoja1"));
    int r = 0, c = 0;
    QString campo;
    bool fComillas = false, fCampo = false;
    // Ends the field at r, c. An empty one is not stored and only the position moves on; false
    // means that Poner found no room.
    auto cerrar = [&]() {
        if (!campo.isEmpty() && !h.Poner(r, c, {TValorCelda::Texto, 0, campo})) return false;
        campo.clear();
        fCampo = false;
        return true;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (fComillas) {
            if (ch == u'"') {
                if (i + 1 < s.size() && s[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    fComillas = false;
                }
            } else {
                campo += ch;
            }
            continue;
        }
        bool fBien = true;
        // A quote opens a quoted part only at the start of a field; later it is an ordinary
        // character. Text after the closing quote joins the same field, so "a;b"c reads as a;bc.
        if (ch == u'"' && !fCampo) {
            fComillas = fCampo = true;
        } else if (ch == cSep) {
            fBien = cerrar();
            ++c;
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
            fBien = cerrar();
            ++r;
            c = 0;
        } else {
            campo += ch;
            fCampo = true;
        }
        if (!fBien) {
            sError = QStringLiteral("el fichero tiene demasiadas celdas");
            libro.hojas.clear();
            return false;
        }
    }
    // The last field may have no line break after it, so it is stored here.
    if (!cerrar()) {
        sError = QStringLiteral("el fichero tiene demasiadas celdas");
        libro.hojas.clear();
        return false;
    }
    return true;
}
