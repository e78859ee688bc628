// One legacy text-box or media element (its name says which: texto, imagen,
// sonido, video), read on the page road into a question of a fresh study and
// on the macro road; when both read, the media are linked and the study is
// saved and loaded again.
#include "EntornoFuzz.h"
#include "legacy/MediosXML.h"
#include "legacy/PaginasXML.h"
#include "legacy/TextosXML.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"

namespace {

void LeeComponente(TCargaXML& c, TPregunta& q, const pugi::xml_node& n)
{
    const std::string_view s = n.name();
    if (s == "texto") {
        CargaTextoPaginaXML(c, n);
        q.ListText.Add(std::make_unique<TTexto>(&q));
        CargarTextoXML(*q.ListText.Last(), n);
    } else if (s == "imagen") {
        CargaImagenPaginaXML(c, n);
        q.ListImg.Add(std::make_unique<TImagen>(&q));
        CargarImagenXML(*q.ListImg.Last(), n, false, true);
    } else if (s == "sonido") {
        CargaSonidoPaginaXML(c, n);
        q.ListSon.Add(std::make_unique<TSonido>(&q));
        CargarSonidoXML(*q.ListSon.Last(), n, false, true);
    } else if (s == "video") {
        CargaVideoPaginaXML(c, n);
        q.ListVideo.Add(std::make_unique<TVideo>(&q));
        CargarVideoXML(*q.ListVideo.Last(), n, false, true);
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    ReiniciarEstadoLegado();
    const QString sKrm = KrmFuzz();
    const QString sCarpeta = RutaFuzz() + QStringLiteral("estudios/FUZ/");
    QDir().mkpath(sCarpeta);
    PonCarpetaEstudio(sCarpeta);
    pugi::xml_document doc;
    TErrorXML err;
    bool fLeido = CargaDocumentoXMLBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)), doc, err);
    if (fLeido) {
        TEstudioQue& e = *DameEstudio();
        auto l = std::make_unique<TListaMedia>();
        l->sNombre = QStringLiteral("L");
        l->slFich << QStringLiteral("a.mp4");
        e.ListMedia.Add(std::move(l));
        e.ListPag.Add(std::make_unique<TPagina>());
        e.ListPag.Last()->ListPreg.Add(std::make_unique<TPregunta>(QStringLiteral("P"), 1));
        TPregunta& q = *e.ListPag.Last()->ListPreg.Last();
        q.nPreg = 1;
        TCargaXML c{e, QString(), {}, {}, 0, NumVariables(), 0, 0};
        try {
            LeeComponente(c, q, doc.document_element());
            EnlazaVariablesMediosXML(c);
        } catch (const ECargaXML&) {
            fLeido = false;
        }
    }
    GuardaYRecargaFuzz(sKrm, fLeido);
    return 0;
}
