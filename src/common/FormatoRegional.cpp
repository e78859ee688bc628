/*
 * Holds one format for the whole program, read from the system locale on first use and replaceable
 * afterwards through EstablecerFormatoRegional.
 */
#include "common/FormatoRegional.h"

#include <QLocale>

namespace {
TFormatoRegional& actual()
{
    // Filled on the first call, whether that reads or sets the format; later changes of the system
    // locale are not picked up.
    static TFormatoRegional f = FormatoRegionalDelSistema();
    return f;
}
}

const TFormatoRegional& FormatoRegional() { return actual(); }

void EstablecerFormatoRegional(const TFormatoRegional& f) { actual() = f; }

TFormatoRegional FormatoRegionalDelSistema()
{
    const QLocale loc = QLocale::system();
    TFormatoRegional f;
    f.DecimalSeparator = loc.decimalPoint().isEmpty() ? QLatin1Char('.') : loc.decimalPoint().at(0);
    f.ThousandSeparator = loc.groupSeparator().isEmpty() ? QLatin1Char(',') : loc.groupSeparator().at(0);
    // Windows takes ';' as list separator wherever ',' is the decimal mark.
    f.ListSeparator = f.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    f.ShortDateFormat = loc.dateFormat(QLocale::ShortFormat);
    f.ShortTimeFormat = loc.timeFormat(QLocale::ShortFormat);
    f.LongTimeFormat = loc.timeFormat(QLocale::LongFormat);
    // The first character that is not a letter is the separator: "dd/MM/yyyy" gives '/'. With
    // letters only, the default of the struct stays.
    for (QChar c : f.ShortDateFormat)
        if (!c.isLetter()) { f.DateSeparator = c; break; }
    for (QChar c : f.ShortTimeFormat)
        if (!c.isLetter()) { f.TimeSeparator = c; break; }
    return f;
}

TFormatoRegional FormatoRegionalConDecimal(QChar cDecimal)
{
    TFormatoRegional f;
    f.DecimalSeparator = cDecimal;
    f.ThousandSeparator = cDecimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    f.ListSeparator = cDecimal == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    return f;
}
