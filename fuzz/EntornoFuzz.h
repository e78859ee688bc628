#pragma once
// What every fuzz target needs once: a program folder of its own with an
// empty settings file, the Spanish texts, a fresh current study with its
// registries and system fields, and messages answered by their defaults.
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

inline QTemporaryDir& CarpetaFuzz()
{
    static QTemporaryDir dir;
    return dir;
}

inline QString RutaFuzz() { return CarpetaFuzz().path() + QLatin1Char('/'); }

// A clean state for one input: the program folder, then a fresh study.
inline void ReiniciarFuzz()
{
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    ReiniciarEstadoArchivo();
    ReiniciarEstadoComun();
    gComun.sCarpetaPrograma = RutaFuzz();
    static const bool fConfig = [] {
        QFile f(RutaFuzz() + QStringLiteral("vorlith.json"));
        return f.open(QIODevice::WriteOnly) && f.write("{}") == 2;
    }();
    (void)fConfig;
    NuevoEstudio(QStringLiteral("Fuzz"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
}

// The study file of an empty study folder, for one input.
inline QString KrmFuzz()
{
    const QString sCarpeta = RutaFuzz() + QStringLiteral("estudios/FUZ/");
    QDir(sCarpeta).removeRecursively();
    QDir().mkpath(sCarpeta);
    return sCarpeta + QStringLiteral("FUZ.krm");
}

// A study that read: saved into sKrm and, when saved, loaded again into a
// fresh study; then freed with its registries.
inline void GuardaYRecargaFuzz(const QString& sKrm, bool fLeido)
{
    if (fLeido) {
        DameEstudio()->slErrores.clear();
        DameEstudio()->slWarnings.clear();
        if (DameEstudio()->Guardar(sKrm)) {
            LiberaEstudio();
            LiberaRegistros();
            NuevoEstudio(QStringLiteral("Nuevo"));
            DameEstudio()->CargarKRM(sKrm);
        }
    }
    LiberaEstudio();
    LiberaRegistros();
}

inline QString TextoDe(const uint8_t* datos, size_t n)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n));
}

// The input as a file of the program folder, for readers that take a path;
// empty when it cannot be written. The state is set up on the first call.
inline QString FicheroFuzz(const char* sNombre, const uint8_t* datos, size_t n)
{
    static const bool fIniciado = [] {
        ReiniciarFuzz();
        return true;
    }();
    (void)fIniciado;
    const QString sRuta = RutaFuzz() + QString::fromUtf8(sNombre);
    QFile f(sRuta);
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(datos), qint64(n)) != qint64(n)) return QString();
    return sRuta;
}
