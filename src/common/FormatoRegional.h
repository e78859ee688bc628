#pragma once
// The program-wide number, list and date format that stands for the machine's
// regional settings. It starts from the system locale; tests set it explicitly.
// Nothing here touches the C or C++ global locale.
#include <QChar>
#include <QString>

struct TFormatoRegional {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar ListSeparator = QLatin1Char(';');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");   // Qt date format
    QString ShortTimeFormat = QStringLiteral("HH:mm");        // Qt time format
    QString LongTimeFormat = QStringLiteral("HH:mm:ss");
};

const TFormatoRegional& FormatoRegional();
void EstablecerFormatoRegional(const TFormatoRegional& f);
// The format taken from the system locale (what the program uses at start).
TFormatoRegional FormatoRegionalDelSistema();
// Spanish-style format with the given decimal separator ("," or "."); for tests.
TFormatoRegional FormatoRegionalConDecimal(QChar cDecimal);
