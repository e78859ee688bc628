// One legacy answer-field element, read on the page pass and on the macro
// road into a fresh study; when both read, the study is saved and loaded again.
#include "EntornoFuzz.h"
#include "legacy/CargaXML.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    ReiniciarEstadoLegado();
    const QString sKrm = KrmFuzz();
    PonCarpetaEstudio(RutaFuzz() + QStringLiteral("estudios/FUZ/"));
    pugi::xml_document doc;
    TErrorXML err;
    bool fLeido = CargaDocumentoXMLBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(n)), doc, err);
    if (fLeido) {
        TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, NumVariables(), 0, 0};
        try {
            CargaVariablePaginaXML(c, doc.document_element());
            const int nMacro = RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("%papap"), tvNoDef));
            CargarVariableXML(*DameVariable(nMacro), doc.document_element(), false, false);
        } catch (const ECargaXML&) {
            fLeido = false;
        }
    }
    GuardaYRecargaFuzz(sKrm, fLeido);
    return 0;
}
