/*
 * Maps text to single bytes and back through one 32-entry table, so both directions and the check
 * for characters that do not fit agree with each other.
 */
#include "common/Codificacion.h"

namespace {
// Bytes 0x80..0x9F; the other bytes are their Latin-1 characters.
constexpr char16_t tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char aByte(char32_t c)
{
    // ASCII and 0xA0 to 0xFF keep their number; only the range between needs the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (tabla80[i] == c) return char(0x80 + i);
    return '?';
}
}

QByteArray AWindows1252(const QString& sTexto)
{
    QByteArray out;
    out.reserve(sTexto.size());
    for (char32_t c : sTexto.toUcs4()) out.append(aByte(c));
    return out;
}

char32_t PrimerCaracterFueraWindows1252(const QString& sTexto)
{
    // A real question mark also converts to '?', so only another character giving that byte counts
    // as not fitting.
    for (char32_t c : sTexto.toUcs4())
        if (aByte(c) == '?' && c != U'?') return c;
    return 0;
}

QString DeWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const uchar u = uchar(b);
        out.append(QChar(u >= 0x80 && u < 0xA0 ? tabla80[u - 0x80] : char16_t(u)));
    }
    return out;
}
