// The save writes each section as it is made and frees it; keeping the whole
// document and writing it at once gives the same file, byte for byte.
#include "EntornoArchivo.h"
#include "../../bench/GeneraEstudioArchivo.h"
#include "common/JsonUtil.h"
#include "common/Log.h"
#include "persistence/AperturaEstudio.h"

#include <QFile>

namespace {

class GuardadoPorPartes : public EntornoArchivo {
protected:
    void TearDown() override
    {
        TTextoJsonPorPartes::fDocumentoEntero = false;
        CerrarLog();
        EntornoArchivo::TearDown();
    }
    static QByteArray Leer(const QString& sFich)
    {
        QFile f(sFich);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The study in base opened and saved on one road; the save's random
    // stamp (in the header and the new version entry) replaced.
    QByteArray Guarda(const QByteArray& base, bool fEntero)
    {
        EscribirTexto(Krm(), base);
        EXPECT_TRUE(Abrir(Krm()));
        TTextoJsonPorPartes::fDocumentoEntero = fEntero;
        EXPECT_TRUE(DameEstudio()->Guardar(Krm()));
        TTextoJsonPorPartes::fDocumentoEntero = false;
        QByteArray texto = Leer(Krm());
        const json::object doc = LeerDoc(Krm());
        const json::object* h = JObjeto(doc, "estudio");
        const QString sGuid = h ? JLeeTexto(*h, "guid") : QString();
        EXPECT_FALSE(sGuid.isEmpty());
        if (!sGuid.isEmpty()) texto.replace(sGuid.toLatin1(), "{GUID}");
        return texto;
    }
    void CompruebaCaminos(const QByteArray& base, const char* sCaso)
    {
        ASSERT_FALSE(base.isEmpty()) << sCaso;
        const QByteArray entero = Guarda(base, true);
        const QByteArray partes = Guarda(base, false);
        EXPECT_GT(partes.size(), 100) << sCaso;
        EXPECT_TRUE(partes == entero) << sCaso << ": the file written by parts differs";
        EXPECT_EQ(partes.size(), entero.size()) << sCaso;
    }
};

TEST_F(GuardadoPorPartes, IgualQueElDocumentoEntero)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    {
        QFile f(QStringLiteral(VORLITH_TEST_DATA "/krm/minimo.krm"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        CompruebaCaminos(f.readAll(), "minimo.krm");
    }
    for (int nCampos : {40, 1000}) {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Estudio generado"));
        generado::GeneraEstudio(*DameEstudio(), nCampos);
        // With errors carried in the study and version entries of earlier saves.
        DameEstudio()->slErrores << QStringLiteral("Aviso de prueba / ñ");
        ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
        ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
        CompruebaCaminos(Leer(Krm()), nCampos == 40 ? "40 campos" : "1000 campos");
    }
}

}   // namespace

namespace {

// The version entries of the file a save replaces are read without building
// the rest of its document; they are those of the document parse: the last
// root member "versiones", none from a text that is not a JSON object.
TEST_F(GuardadoPorPartes, VersionesDelFicheroAnteriorComoSuDocumento)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Estudio generado"));
    generado::GeneraEstudio(*DameEstudio(), 40);
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    const QByteArray base = Leer(Krm());
    const QByteArray aTextos[] = {
        base,
        base.left(base.size() - 1),
        "[1,2]",
        "{\"versiones\":[{\"id\":7}],\"a\":{\"versiones\":[1]},\"versiones\":[{\"id\":8,\"x\":\"a\\u00f1\"}]}",
        "{\"versiones\":{\"id\":3,\"guid\":\"g\"}}",
        "{\"b\":1,\"versiones\":5}",
        "{\"versiones\":\"x\",\"c\":[]}",
        "{\"versiones\":null}",
        "{\"versi\\u006fnes\":[{\"id\":9,\"vars\":[[],{},1.5,-3,true,null]}]}",
        "{\"a\":[{\"versiones\":[1]}]}",
        "{\"versiones\":[{\"nom\":\"\xf1\"}]}",
        "{\"versiones\":[1]} x",
        "{\"versiones\":[1],\"z\":" + QByteArray(1200, '[') + QByteArray(1200, ']') + "}",
        "",
    };
    int nCaso = 0;
    for (const QByteArray& anterior : aTextos) {
        // What the document parse of the earlier file gives.
        json::value doc;
        json::array esperadas;
        if (JsonDeBytes(anterior, doc) && doc.is_object()) {
            const json::value* v = doc.get_object().if_contains("versiones");
            if (v && v->is_array()) esperadas = v->get_array();
            else if (v && v->is_object()) esperadas.push_back(*v);
        }
        EscribirTexto(Krm(), anterior);
        gArchivo.versionesArchivo = TVersionesArchivo{};
        ASSERT_TRUE(DameEstudio()->Guardar(Krm())) << nCaso;
        const json::object guardado = LeerDoc(Krm());
        const json::array* a = JArray(guardado, "versiones");
        ASSERT_TRUE(a && !a->empty()) << nCaso;
        const json::array anteriores(a->begin(), a->end() - 1);
        EXPECT_EQ(anteriores, esperadas) << "case " << nCaso;
        ++nCaso;
    }
}

}   // namespace
