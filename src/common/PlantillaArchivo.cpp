/*
 * Reads a JSON settings template and checks it before handing it on. LeerArchivoPlantilla loads
 * the bytes and LeerPlantilla parses them and tests the required members, stopping at the first
 * failure with its message. The small readers accept absent objects and members, so a lookup can
 * be chained without tests in between.
 */
#include "common/PlantillaArchivo.h"

#include "common/Traduccion.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Index 0 is a filler, so the types 1 to 5 index the table directly.
const char* const aPrefijosTipo[6] = {"", "cat", "mul", "nummet", "numord", "alf"};

// The required members: each must hold an integer before anything is applied.
struct TRequerido {
    const char* sGrupo;
    std::string sClave;
};
// Gives 16 members: 6 fixed ones and two for each of the 5 types, such as "catmet" and "catsubmet"
// for type 1.
std::vector<TRequerido> Requeridos()
{
    std::vector<TRequerido> r = {{"cuestionario", "colpregactiva"}, {"cuestionario", "colcampoactiva"},
                                 {"cuestionario", "colfondo"},      {"tablasitems", "colorinterlineado"},
                                 {"respuesta", "tipcamp1"},         {"respuesta", "tipcamp3"}};
    for (int t = 1; t <= 5; ++t) {
        r.push_back({"campo", std::string(aPrefijosTipo[t]) + "met"});
        r.push_back({"campo", std::string(aPrefijosTipo[t]) + "submet"});
    }
    return r;
}
}   // namespace

const json::value* MiembroPlantilla(const json::object* o, std::string_view k)
{
    if (!o) return nullptr;
    const auto it = o->find(k);
    return it == o->end() ? nullptr : &it->value();
}
QString TextoPlantilla(const json::object* o, std::string_view k)
{
    const json::value* v = MiembroPlantilla(o, k);
    return v ? JValorComoTexto(*v) : QString();
}
// On text that is not a number n is overwritten with 0, so use n only when the result is true. A
// JSON number with a fraction part is refused, but the text " 12 " gives 12.
bool EnteroPlantilla(const json::value* v, qint64& n)
{
    if (!v) return false;
    if (v->is_int64()) {
        n = v->get_int64();
        return true;
    }
    if (v->is_uint64() && v->get_uint64() <= uint64_t(INT32_MAX)) {
        n = qint64(v->get_uint64());
        return true;
    }
    if (v->is_string()) {
        bool fOk = false;
        n = AQString(v->get_string()).trimmed().toLongLong(&fOk);
        return fOk;
    }
    return false;
}
qint64 EnteroDePlantilla(const json::object* o, std::string_view k, qint64 nDef)
{
    qint64 n = nDef;
    // nDef is named again because a failed text conversion has already changed n.
    return EnteroPlantilla(MiembroPlantilla(o, k), n) ? n : nDef;
}
bool BoolPlantilla(const json::object* o, std::string_view k)
{
    const json::value* v = MiembroPlantilla(o, k);
    if (!v) return false;
    if (v->is_bool()) return v->get_bool();
    qint64 n = 0;
    // The text "2" counts as true, the texts "0" and "true" as false.
    return EnteroPlantilla(v, n) && n != 0;
}
bool LeerPlantilla(const QByteArray& texto, const QString& sNombre, json::value& doc, QString& sMensaje)
{
    if (!JsonDeBytes(texto, doc) || !doc.is_object()) {
        sMensaje = Tr("El fichero %1 no es una plantilla válida").arg(sNombre);
        return false;
    }
    const json::object* cfg = JObjeto(doc.get_object(), "configuracion");
    for (const TRequerido& q : Requeridos()) {
        const json::object* g = cfg ? JObjeto(*cfg, q.sGrupo) : nullptr;
        qint64 n = 0;
        // A missing group leaves g null and fails here like a missing member. The range test
        // matters because n has 64 bits: 3000000000 is an integer but is refused.
        if (!EnteroPlantilla(MiembroPlantilla(g, q.sClave), n) || n < INT32_MIN || n > INT32_MAX) {
            sMensaje = Tr("La plantilla %1 no tiene un valor entero en %2")
                           .arg(sNombre, QLatin1String(q.sGrupo) + QLatin1Char('.') + AQString(q.sClave));
            return false;
        }
    }
    if (cfg && MiembroPlantilla(cfg, "estilos") && !JArray(*cfg, "estilos")) {
        sMensaje = Tr("La plantilla %1 no tiene una lista válida en %2").arg(sNombre, QStringLiteral("estilos"));
        return false;
    }
    return true;
}

bool LeerArchivoPlantilla(const QString& fichero, json::value& doc, QString& sMensaje)
{
    const QString sNombre = QFileInfo(fichero).fileName();
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) {
        sMensaje = Tr("El fichero %1 no es una plantilla válida").arg(sNombre);
        return false;
    }
    return LeerPlantilla(f.readAll(), sNombre, doc, sMensaje);
}
