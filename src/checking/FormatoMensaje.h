#pragma once
// Fills the "%s" (or "%S") placeholders of a message pattern in order.
#include <QString>
#include <QStringList>

inline QString FormatoMensaje(QString sPatron, const QStringList& slValores)
{
    qsizetype nDesde = 0;
    for (const QString& v : slValores) {
        qsizetype p = sPatron.indexOf(QLatin1String("%s"), nDesde, Qt::CaseInsensitive);
        if (p < 0) break;
        sPatron.replace(p, 2, v);
        nDesde = p + v.size();
    }
    return sPatron;
}
