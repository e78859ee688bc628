/*
 * Turns rows of the translation grid into JSON requests and writes the replies back into the same
 * rows. RecogerTextosIA pairs each text with its row number, TraducirLotes sends the pairs in
 * batches on top of the common body from PeticionTraduccion, and AplicarRespuestaLote matches
 * replies to rows by position. Rows must therefore not be moved between collecting and writing
 * back. TraducirLotes reaches the service only through the caller's Llamar, while PostTraduccionIA
 * makes the actual HTTP call.
 */
#include "languages/TraduccionIA.h"

#include "common/Config.h"
#include "common/Log.h"
#include "common/Traduccion.h"
#include "platform/CeldasGrid.h"
#include "platform/ClienteHttp.h"

#include <QDir>

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this unit.
const char* const sUrlTraduccionDefecto = "https://traduccion.vorlith.app";

QString UrlTraduccionIA()
{
    const QString s = LeerConfigSiExiste(QStringLiteral("database"), QStringLiteral("urltraduccion")).trimmed();
    return s.isEmpty() ? QString::fromLatin1(sUrlTraduccionDefecto) : s;
}

int SegundosTraduccionIA()
{
    bool fOk = false;
    const int n = LeerConfigSiExiste(QStringLiteral("database"), QStringLiteral("esperatraduccion")).toInt(&fOk);
    // A missing, non-numeric, zero or negative setting falls back to 120 seconds.
    return fOk && n > 0 ? n : 120;
}

namespace {
qint64 EnteroIA(const QString& s)
{
    bool fOk = false;
    // Surrounding blanks are accepted, but an empty id is not a number and raises; the message
    // quotes the text as it was given.
    const qint64 n = s.trimmed().toLongLong(&fOk);
    if (!fOk) throw EErrorConversionIA(Tr("'%1' no es un valor entero válido").arg(s));
    return n;
}
}   // namespace

json::object PeticionTraduccion(const QString& sISODef, const QString& sISOIdioma, const QString& sClientId,
                                const QString& sInstalId)
{
    json::object o;
    o["source_language"] = AJson(sISODef);
    o["target_language"] = AJson(sISOIdioma);
    o["software"] = "sulvane";
    o["client_id"] = EnteroIA(sClientId);
    o["installation_id"] = EnteroIA(sInstalId);
    o["study_id"] = 0;
    // Sent as the string "false", not as a JSON boolean.
    o["use_cache"] = "false";
    return o;
}

QByteArray TextoPeticionIA(const json::object& o) { return JsonATextoAscii(o, false); }

QString PostTraduccionIA(const QString& sTipo, const QString& sClave, const QByteArray& cuerpo)
{
    TPeticionHttp p;
    p.metodo = TPeticionHttp::Post;
    p.sUrl = UrlTraduccionIA() + (sTipo == QLatin1String("una") ? QStringLiteral("/api/v1/translate")
                                                                : QStringLiteral("/api/v1/translate/bulk"));
    p.cabeceras = {"Accept: application/json", "Content-Type: application/json", "x-api-key: " + sClave.toUtf8(),
                   "Expect:"};
    p.cuerpo = cuerpo;
    p.proxy = TProxyHttp();   // straight to the service
    p.nSegundosTotal = SegundosTraduccionIA();
    return QString::fromUtf8(EjecutarHttp(p).cuerpo);
}

std::vector<TTextoIA> RecogerTextosIA(const TCeldasGrid& g, const std::vector<int>& filas, bool fNoTraducidos)
{
    std::vector<TTextoIA> v;
    for (int r : filas) {
        if (fNoTraducidos && !g.Cell(4, r).trimmed().isEmpty()) continue;
        const QString& s = g.Cell(3, r);
        // Blankness is tested on the trimmed text, but the text is sent untrimmed.
        if (!s.trimmed().isEmpty()) v.push_back({s, r});
    }
    return v;
}

// Rounds up in integer arithmetic: 250 texts give (250 + 99) / 100 = 3 batches.
int NumeroLotesIA(int nTextos) { return nTextos <= 0 ? 0 : (nTextos + nTextosLoteIA - 1) / nTextosLoteIA; }

int AplicarRespuestaLote(const json::object& respuesta, TCeldasGrid& g, const std::vector<TTextoIA>& textos, int nDesde,
                         int nHasta)
{
    const json::array* a = JArray(respuesta, "results");
    if (!a) return 0;
    int n = 0;
    // Stops at the shorter of reply and batch. For texts 200 to 249 at most 50 elements are used,
    // and a shorter reply leaves the remaining rows as they were.
    for (size_t i = 0; i < a->size() && nDesde + int(i) <= nHasta; ++i) {
        const json::value& v = (*a)[i];
        const QString s = v.is_object() ? JLeeTexto(v.get_object(), "translated_text") : QString();
        g.SetCell(4, textos[size_t(nDesde) + i].nFila, s);
        ++n;
    }
    return n;
}

QString AvisoLlamadaAPI(const QString& sError)
{
    return Tr("Se ha producido un error en la llamada a la API") + QStringLiteral("\r\n") + sError;
}

QString MensajeFinTraduccion(int n)
{
    return Tr("Proceso de traducción terminado. ") + QLatin1Char('\r') + Tr("Se han traducido ") + QString::number(n) +
           Tr(" textos.");
}

int TraducirLotes(const json::object& base, const std::vector<TTextoIA>& textos, const QString& sCarpeta, TCeldasGrid& g,
                  const TTraduccionTodos& t)
{
    // One copy serves all batches; only its "texts" member is replaced each time.
    json::object peticion = base;
    const QDir dir(sCarpeta);
    int nAplicados = 0;
    const int nLotes = NumeroLotesIA(int(textos.size()));
    for (int k = 0; k < nLotes; ++k) {
        const int nDesde = k * nTextosLoteIA;
        // The last batch may be short: with 250 texts, k = 2 covers 200 to min(299, 249) = 249.
        const int nHasta = std::min(nDesde + nTextosLoteIA - 1, int(textos.size()) - 1);
        json::array a;
        a.reserve(size_t(nHasta - nDesde + 1));
        for (int i = nDesde; i <= nHasta; ++i) a.emplace_back(AJson(textos[size_t(i)].sTexto));
        peticion["texts"] = std::move(a);
        // The try sits inside the loop, so a failure ends only its own batch.
        try {
            EscribirArchivoBytes(TextoPeticionIA(peticion), dir.filePath(QStringLiteral("api%1.json").arg(k)));
            const QString sRespuesta = t.Llamar(TextoPeticionIA(peticion));
            if (t.Paso) t.Paso();
            // An empty reply skips the batch with no warning and no reply file, though Paso has
            // already counted it.
            if (sRespuesta.isEmpty()) continue;
            json::value v;
            QString sError;
            if (!JsonDeTexto(sRespuesta, v, &sError) || !v.is_object())
                throw std::runtime_error(Tr("La respuesta no es un objeto JSON").toStdString());
            // The reply is stored before it is applied, so if this write fails the batch's rows
            // stay unchanged.
            EscribirArchivoBytes(JsonATextoAscii(v, false), dir.filePath(QStringLiteral("apiretorno%1.json").arg(k)));
            nAplicados += AplicarRespuestaLote(v.get_object(), g, textos, nDesde, nHasta);
        } catch (const EErrorHttp& e) {
            if (t.Aviso) t.Aviso(AvisoLlamadaAPI(e.Mensaje()));
        } catch (const EErrorArchivo& e) {
            if (t.Aviso) t.Aviso(AvisoLlamadaAPI(e.Mensaje()));
        } catch (const std::exception& e) {
            if (t.Aviso) t.Aviso(AvisoLlamadaAPI(QString::fromUtf8(e.what())));
        }
    }
    return nAplicados;
}
