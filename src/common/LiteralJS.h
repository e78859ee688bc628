#pragma once
// JavaScript string literals of texts handed to a page: whatever the text
// holds, the page reads it back exactly.
#include <QString>

// A JavaScript double-quoted literal body: backslashes, line breaks, other
// control characters, U+2028/2029 and double quotes escaped.
QString EscapaLiteralJS(const QString& s);
// s as a quoted literal that the page reads back exactly as stored.
QString LiteralJS(const QString& s);
