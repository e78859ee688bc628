/*
 * Reads and rewrites a study's list of test interviews as one whole JSON array. Both saving paths
 * load the array first, change it in memory and replace the file, and they stop before writing
 * when the load fails, so unreadable content stays on disk. MensajePruebas turns the result code
 * they return into the user's warning.
 */
#include "browser/PruebasSimulacion.h"

#include "common/Config.h"
#include "common/Globales.h"
#include "common/Traduccion.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
// QSaveFile writes to a temporary file and renames it on commit, so a failure leaves the previous
// array in place. A failed write is remembered and makes commit return false, which is why its
// result is not tested here.
TResPruebas Escribe(const QString& sRuta, const json::array& a)
{
    QDir().mkpath(QFileInfo(sRuta).absolutePath());
    QSaveFile f(sRuta);
    if (!f.open(QIODevice::WriteOnly)) return TResPruebas::NoEscrito;
    f.write(JsonATextoAscii(a));
    return f.commit() ? TResPruebas::Ok : TResPruebas::NoEscrito;
}
}   // namespace

QString RutaPruebas(const QString& sCodigo)
{
    return QDir(CargarConfigRutas()).filePath(sCodigo + QStringLiteral("/proofs.json"));
}

TResPruebas LeePruebas(const QString& sRuta, json::array& a)
{
    a.clear();
    QFile f(sRuta);
    if (!f.exists()) return TResPruebas::Ok;
    if (!f.open(QIODevice::ReadOnly)) return TResPruebas::Ilegible;
    json::value v;
    if (!JsonDeBytes(f.readAll(), v) || !v.is_array()) return TResPruebas::Ilegible;
    a = std::move(v.get_array());
    return TResPruebas::Ok;
}

TResPruebas AnyadePrueba(const QString& sRuta, const QString& sDatos)
{
    json::value v;
    if (!JsonDeTexto(sDatos, v) || !v.is_object()) return TResPruebas::NoEsObjeto;
    json::array a;
    if (TResPruebas r = LeePruebas(sRuta, a); r != TResPruebas::Ok) return r;
    a.push_back(std::move(v));
    return Escribe(sRuta, a);
}

TResPruebas GuardaPrueba(const QString& sRuta, const json::object& prueba)
{
    json::array a;
    if (TResPruebas r = LeePruebas(sRuta, a); r != TResPruebas::Ok) return r;
    if (const json::value* id = prueba.if_contains("id")) {
        json::array quedan;
        for (json::value& x : a) {
            // Ids are compared as JSON values, so 7 and "7" differ. Elements that are not objects
            // or carry no id are kept.
            const json::value* xid = x.is_object() ? x.get_object().if_contains("id") : nullptr;
            if (!xid || *xid != *id) quedan.push_back(std::move(x));
        }
        a = std::move(quedan);
    }
    a.push_back(prueba);
    return Escribe(sRuta, a);
}

QString MensajePruebas(TResPruebas r, const QString& sRuta)
{
    const QString sFichero = QDir::toNativeSeparators(sRuta);
    switch (r) {
    case TResPruebas::Ok: return QString();
    case TResPruebas::Ilegible:
        return Tr("No se puede leer el fichero de pruebas; no se ha modificado:") + QStringLiteral("\r\n") + sFichero;
    case TResPruebas::NoEsObjeto:
        return Tr("Los datos de la simulación no son un objeto JSON; no se han guardado en:") +
               QStringLiteral("\r\n") + sFichero;
    case TResPruebas::NoEscrito:
        return Tr("No se ha podido escribir el fichero de pruebas:") + QStringLiteral("\r\n") + sFichero;
    }
    return QString();
}
