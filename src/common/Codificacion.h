#pragma once
// Windows-1252 ("ANSI") text for files and bytes that peers and the survey
// runtime read: logs, compiled-code pools, report files.
#include <QByteArray>
#include <QString>

// Characters outside Windows-1252 become '?' (one per character).
QByteArray AWindows1252(const QString& sTexto);
// The five bytes the code page leaves undefined map to U+0081, U+008D,
// U+008F, U+0090 and U+009D, as Windows does, so they round-trip.
QString DeWindows1252(const QByteArray& bytes);
// The first character of sTexto that Windows-1252 cannot hold; 0 when none.
char32_t PrimerCaracterFueraWindows1252(const QString& sTexto);
