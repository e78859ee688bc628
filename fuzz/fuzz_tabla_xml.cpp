// One legacy item-table element, read on the macro road (its row fields
// registered under the names found, their logic copied) and on the page road
// into two questions of a fresh study; when both read, the study is saved and
// loaded again.
#include "EntornoFuzz.h"
#include "editing/Preguntas.h"
#include "legacy/CargaXML.h"
#include "legacy/TablasItemsXML.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    ReiniciarEstadoLegado();
    const QString sKrm = KrmFuzz();
    PonCarpetaEstudio(RutaFuzz() + QStringLiteral("estudios/FUZ/"));
    QDir().mkpath(gEdicion.sDirEstudio);
    pugi::xml_document doc, pregunta;
    TErrorXML err;
    bool fLeido = CargaDocumentoXMLBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)), doc, err);
    if (fLeido) {
        pregunta.append_child("q").append_child("tabitems").append_copy(doc.document_element());
        AnyadePagina(QStringLiteral("P"));
        NuevaPregunta(NumPaginas(), QStringLiteral("Q1"));
        NuevaPregunta(NumPaginas(), QStringLiteral("Q2"));
        try {
            // The macro road first: its free names become the row fields,
            // which the page road then copies its logic from.
            const pugi::xml_node q = pregunta.document_element();
            for (const QString& sNombre : LeerTablasItemsXML(q, DamePregunta(NumPaginas(), 2), TViaXML::Macro))
                RegistraVariable(std::make_unique<TVariableQue>(sNombre, tvNumMet));
            CopiarLogicaCamposTabla(*DameEstudio()->ListTablasItems.Last(), q.first_child().first_child(),
                                    TViaXML::Macro);
            LeerTablasItemsXML(q, DamePregunta(NumPaginas(), 1), TViaXML::Pagina);
        } catch (const ECargaXML&) {
            fLeido = false;
        }
    }
    GuardaYRecargaFuzz(sKrm, fLeido);
    return 0;
}
