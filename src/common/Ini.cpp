/*
 * Parses INI text into an ordered list of sections with their key and value pairs, and answers
 * lookups by searching it from the start. Cargar picks the decoding and hands the text to
 * CargarTexto; either one replaces what was held before. The free functions find the legacy file
 * and parse it anew for one answer, so an edit of the file is seen at the next call.
 */
#include "common/Ini.h"

#include "common/Codificacion.h"
#include "common/Globales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool mismoNombre(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

TArchivoIni iniLegado()
{
    TArchivoIni ini;
    const QString sRuta = RutaIniLegado();
    if (!sRuta.isEmpty()) ini.Cargar(sRuta);
    return ini;
}
}

bool TArchivoIni::Cargar(const QString& sRuta)
{
    // Cleared before the file is opened, so a failed load leaves no sections of an earlier file.
    secciones.clear();
    QFile f(sRuta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        CargarTexto(QString::fromUtf8(bytes.mid(3)));
    else
        CargarTexto(DeWindows1252(bytes));
    return true;
}

void TArchivoIni::CargarTexto(const QString& sTexto)
{
    secciones.clear();
    TSeccion* actual = nullptr;
    for (const QString& sLinea : sTexto.split(QLatin1Char('\n'))) {
        const QString s = sLinea.trimmed();
        if (s.isEmpty() || s.startsWith(QLatin1Char(';'))) continue;
        if (s.startsWith(QLatin1Char('['))) {
            const qsizetype fin = s.indexOf(QLatin1Char(']'));
            // A heading without ']' takes the rest of the line as its name. Appending may move the
            // items of the list, so actual is set again right after.
            secciones.append({s.mid(1, fin < 0 ? -1 : fin - 1).trimmed(), {}});
            actual = &secciones.last();
            continue;
        }
        const qsizetype igual = s.indexOf(QLatin1Char('='));
        if (!actual || igual <= 0) continue;
        // Split at the first '=': "a=b=c" gives "b=c". Trimming comes before the quotes go, so
        // blanks inside them stay.
        QString sValor = s.mid(igual + 1).trimmed();
        if (sValor.size() >= 2 && (sValor.front() == QLatin1Char('"') || sValor.front() == QLatin1Char('\''))
            && sValor.back() == sValor.front())
            sValor = sValor.mid(1, sValor.size() - 2);
        actual->claves.append({s.left(igual).trimmed(), sValor});
    }
}

bool TArchivoIni::SeccionExiste(const QString& sSeccion) const
{
    for (const TSeccion& sec : secciones)
        if (mismoNombre(sec.sNombre, sSeccion)) return true;
    return false;
}

QString TArchivoIni::Leer(const QString& sSeccion, const QString& sClave) const
{
    // When a section name is repeated, a key missing from the first one is looked for in the later
    // ones.
    for (const TSeccion& sec : secciones) {
        if (!mismoNombre(sec.sNombre, sSeccion)) continue;
        for (const auto& [sNombre, sValor] : sec.claves)
            if (mismoNombre(sNombre, sClave)) return sValor;
    }
    return QString();
}

QString RutaIniLegado()
{
    if (gComun.sCarpetaPrograma.isEmpty()) return QString();
    const QString sNombre = QStringLiteral("Vorlith.ini");
    // Joined without a separator, so sCarpetaPrograma must end in one.
    if (QFileInfo::exists(gComun.sCarpetaPrograma + sNombre)) return gComun.sCarpetaPrograma + sNombre;
    for (const QString& s : QDir(gComun.sCarpetaPrograma).entryList(QDir::Files | QDir::Hidden))
        if (mismoNombre(s, sNombre)) return gComun.sCarpetaPrograma + s;
    return QString();
}

QString LeerIni(const QString& sSeccion, const QString& sClave) { return iniLegado().Leer(sSeccion, sClave); }

bool IniSeccionExiste(const QString& sSeccion) { return iniLegado().SeccionExiste(sSeccion); }
