/*
 * Builds the script statements that load an image map into its page and decodes the page's answer
 * into a TMensajeMapa.
 */
#include "dialogs/fields/ZonasImagen.h"

#include "common/JsonUtil.h"
#include "common/LiteralJS.h"

QStringList SentenciasMapa(int nPuerto, const TZonasImagen& z)
{
    auto s = [](const char* sGlobal, const QString& v) -> QString {
        return QLatin1String(sGlobal) + QLatin1String(" = ") + LiteralJS(v) + QLatin1Char(';');
    };
    // The assignments come before cargarmapa(), so the page has its values when it loads. The port
    // is quoted like the texts.
    return {s("puerto", QString::number(nPuerto)), s("imagen", z.sImg), s("zonas", z.sZonas), s("tools", z.sTool),
            s("codigos", z.sCod),                  s("textos", z.sTxt), QStringLiteral("cargarmapa();")};
}

TMensajeMapa LeeMensajeMapa(const QString& sMensaje)
{
    TMensajeMapa m;
    m.fCancelar = sMensaje.contains(QLatin1String("mapa.cancelar()"));
    const QLatin1String sAceptar("mapa.aceptar(");
    const qsizetype i = sMensaje.indexOf(sAceptar);
    if (i < 0) return m;
    // From mapa.aceptar({"pos":"a"}) this leaves {"pos":"a"}), and sZonas becomes "a". The
    // conversion to UTF-8 is what the JSON parser expects.
    const QByteArray resto = sMensaje.mid(i + sAceptar.size()).trimmed().toUtf8();
    if (!resto.startsWith('{')) return m;
    // The object is read up to its end; whatever follows it (")") is left.
    json::parser p;
    boost::system::error_code ec;
    p.write_some(resto.constData(), size_t(resto.size()), ec);
    if (ec) return m;
    const json::value v = p.release();
    if (!v.is_object()) return m;
    const json::object& o = v.as_object();
    auto lee = [&](const char* k) {
        const json::value* x = o.if_contains(k);
        return x ? JValorComoTexto(*x) : QString();
    };
    m.fAceptar = true;
    m.z.sZonas = lee("pos");
    m.z.sTool = lee("tools");
    m.z.sCod = lee("cods");
    m.z.sTxt = lee("textos");
    return m;
}
