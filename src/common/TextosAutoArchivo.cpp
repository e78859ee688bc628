#include "common/TextosAutoArchivo.h"

#include "common/Globales.h"
#include "common/Log.h"
#include "common/Traduccion.h"

namespace {
const json::array& lista(const json::object& o, std::string_view sNombre)
{
    static const json::array vacia;
    const json::array* a = JArray(o, sNombre);
    return a ? *a : vacia;
}
}

QString RutaTextosAuto(int nFuente)
{
    return gComun.sCarpetaPrograma
           + (nFuente == nTextosUsuario ? QStringLiteral("textosuser.json") : QStringLiteral("textos.json"));
}

json::object LeerArchivoTextosAuto(int nFuente)
{
    const QString sRuta = RutaTextosAuto(nFuente);
    json::value v;
    if (!JsonDeBytes(LeerArchivoBytes(sRuta), v) || !v.is_object())
        throw EErrorArchivo(Tr("El archivo %1 no es un JSON válido").arg(sRuta), sRuta);
    return std::move(v.get_object());
}

std::optional<qint64> BuscarIdiomaTextos(const json::object& doc, const QString& sDes)
{
    for (const json::value& e : lista(doc, "idiomas")) {
        const json::object* o = e.if_object();
        if (o && JLeeTexto(*o, "des") == sDes) return JLeeEntero(*o, "id");
    }
    return std::nullopt;
}

void RecorrerTraduccionesIdioma(const json::object& doc, std::string_view sLista, qint64 nIdioma,
                                const std::function<void(qint64 nId, const QString& sTrad)>& f)
{
    for (const json::value& e : lista(doc, sLista)) {
        const json::object* texto = e.if_object();
        if (!texto) continue;
        for (const json::value& t : lista(*texto, "txt")) {
            const json::object* trad = t.if_object();
            if (trad && JLeeEntero(*trad, "id") == nIdioma) f(JLeeEntero(*texto, "id"), JLeeTexto(*trad, "trad"));
        }
    }
}

QString LeerTextoAutoIdioma(const QString& sDes, const QString& sTipo, bool fBase, qint64 nId)
{
    const json::object doc = LeerArchivoTextosAuto(fBase ? nTextosBase : nTextosUsuario);
    const std::optional<qint64> nIdioma = BuscarIdiomaTextos(doc, sDes);
    const bool fPag = sTipo == QLatin1String("pag");
    if (!nIdioma || (!fPag && sTipo != QLatin1String("txt"))) return QString();
    const std::string_view sLista = fPag ? "pagaa" : "textos";
    QString sRes;
    RecorrerTraduccionesIdioma(doc, sLista, *nIdioma, [&](qint64 n, const QString& sTrad) {
        if (n == nId) sRes = sTrad;
    });
    return sRes;
}

bool ExisteIdiomaTextos(const QString& sDes)
{
    return BuscarIdiomaTextos(LeerArchivoTextosAuto(nTextosBase), sDes).has_value();
}
