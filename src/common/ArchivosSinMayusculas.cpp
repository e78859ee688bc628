/*
 * Finds files and folders whose names may differ from the requested ones only in case. The search
 * for one entry prefers the exact name and then scans the folder. The other two functions build on
 * it, one for a study's folder and the other by resolving a relative path segment by segment.
 */
#include "common/ArchivosSinMayusculas.h"

#include <QDir>
#include <QFileInfo>

QString BuscarEntradaSinMayusculas(const QString& sCarpeta, const QString& sNombre)
{
    if (sNombre.isEmpty()) return QString();
    QString sBase = sCarpeta.isEmpty() ? QStringLiteral("./") : sCarpeta;
    if (!sBase.endsWith(QLatin1Char('/'))) sBase.append(QLatin1Char('/'));
    if (QFileInfo(sBase + sNombre).exists()) return sNombre;
    // Sorted by name, so the choice does not depend on the order of the file system when several
    // entries differ only in case.
    const QStringList nombres =
        QDir(sBase).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : nombres)
        if (n.compare(sNombre, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

QString CarpetaCodigoEstudio(const QString& sCarpetaEstudios, const QString& sCodigo)
{
    const QString sHallada = QDir(sCarpetaEstudios).exists() ? BuscarEntradaSinMayusculas(sCarpetaEstudios, sCodigo) : QString();
    // If nothing matches, the path is still built with the code as given.
    return QDir(sCarpetaEstudios).filePath(sHallada.isEmpty() ? sCodigo : sHallada);
}

QString BuscarArchivoSinMayusculas(const QString& sCarpeta, const QString& sRelativa)
{
    QString sRel = sRelativa;
    sRel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList partes = sRel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList segmentos;
    for (const QString& s : partes) {
        if (s == QLatin1String(".")) continue;
        // A ".." is refused so that the search cannot climb out of sCarpeta.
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
        const bool fUltimo = i == segmentos.size() - 1;
        const QString sHallado = BuscarEntradaSinMayusculas(sActual, segmentos[i]);
        if (sHallado.isEmpty()) return QString();
        sActual += sHallado;
        if (!fUltimo) sActual.append(QLatin1Char('/'));
    }
    if (!QFileInfo(sActual).isFile()) return QString();
    // Removes the "./" that was added for an empty folder.
    return sBase.isEmpty() ? sActual.mid(2) : sActual;
}
