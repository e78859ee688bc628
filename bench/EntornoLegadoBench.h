#pragma once
// The legacy benchmarks' surroundings: a temporary program folder with an
// empty settings file and a studies folder, messages answered silently and
// the legacy reader installed; the heap kept between runs.
#include "MontonFijo.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "legacy/LectorLegado.h"
#include "model/EstudioActual.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>

// The parse options of the study load (white space kept, a DOCTYPE skipped):
// the pugixml references parse with them, as the reads they are set against.
constexpr unsigned nOpcionesEstudio = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata;

inline QTemporaryDir& CarpetaBenchLegado()
{
    static QTemporaryDir d;
    return d;
}

// <studies folder>/<code>/<name>.
inline QString RutaEstudioBench(const QString& sCodigo, const QString& sNombre = QString())
{
    return CarpetaBenchLegado().path() + QStringLiteral("/estudios/") + sCodigo + u'/' + sNombre;
}

// Once per program; the study folder of sCodigo made.
inline void PreparaBenchLegado(const QString& sCodigo)
{
    static const bool f = [] {
        gComun.sCarpetaPrograma = CarpetaBenchLegado().path() + u'/';
        gComun.sCarpetaEstudios = CarpetaBenchLegado().path() + QStringLiteral("/estudios/");
        QFile c(gComun.sCarpetaPrograma + QStringLiteral("vorlith.json"));
        (void)c.open(QIODevice::WriteOnly);
        c.write("{}");
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
        InstalarLectorLegado();
        return true;
    }();
    (void)f;
    QDir().mkpath(RutaEstudioBench(sCodigo));
}

// A fresh empty study in place of the last one, as the open command leaves it.
inline void EstudioNuevoBench()
{
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Sin título"));
}
