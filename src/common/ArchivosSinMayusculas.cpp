#include "common/ArchivosSinMayusculas.h"

#include <QDir>
#include <QFileInfo>

QString BuscarArchivoSinMayusculas(const QString& sCarpeta, const QString& sRelativa)
{
    QString sRel = sRelativa;
    sRel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList partes = sRel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList segmentos;
    for (const QString& s : partes) {
        if (s == QLatin1String(".")) continue;
        if (s == QLatin1String("..")) return QString();
        segmentos.append(s);
    }
    if (segmentos.isEmpty()) return QString();

    QString sBase = sCarpeta;
    if (!sBase.isEmpty() && !sBase.endsWith(QLatin1Char('/'))) sBase.append(QLatin1Char('/'));
    const QString sExacta = sBase + segmentos.join(QLatin1Char('/'));
    if (QFileInfo(sExacta).isFile()) return sExacta;

    QString sActual = sBase.isEmpty() ? QStringLiteral("./") : sBase;
    for (int i = 0; i < segmentos.size(); ++i) {
        const QString& seg = segmentos[i];
        const bool fUltimo = i == segmentos.size() - 1;
        QString sHallado;
        if (QFileInfo(sActual + seg).exists()) {
            sHallado = seg;
        } else {
            const QDir dir(sActual);
            const QStringList nombres =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& n : nombres) {
                if (n.compare(seg, Qt::CaseInsensitive) == 0) {
                    sHallado = n;
                    break;
                }
            }
        }
        if (sHallado.isEmpty()) return QString();
        sActual += sHallado;
        if (!fUltimo) sActual.append(QLatin1Char('/'));
    }
    if (!QFileInfo(sActual).isFile()) return QString();
    return sBase.isEmpty() ? sActual.mid(2) : sActual;
}
