/*
 * Builds double-quoted JavaScript literals, walking the text by UTF-16 units and escaping those
 * that would end or break the literal.
 */
#include "common/LiteralJS.h"

QString EscapaLiteralJS(const QString& s)
{
    QString r;
    r.reserve(s.size() + 8);
    for (QChar ch : s) {
        const ushort u = ch.unicode();
        switch (u) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '"': r += QLatin1String("\\\""); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\t': r += QLatin1String("\\t"); break;
        default:
            if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029)
                r += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                r += ch;
        }
    }
    return r;
}

QString LiteralJS(const QString& s) { return QLatin1Char('"') + EscapaLiteralJS(s) + QLatin1Char('"'); }
