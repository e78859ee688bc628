// A study file read by parts (its pages On-Demand, or each parsed into a
// document) and read as one whole document give the same model, the same
// save afterwards, and the same failure and message for a broken file.
#include "ComparaModelo.h"
#include "EntornoGenerado.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "persistence/LecturaEstudio.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

class LecturaPorPartes : public EntornoGenerado {
protected:
    void SetUp() override
    {
        EntornoGenerado::SetUp();
        EstablecerRespondedorMensajes([this](const TMensaje& m) {
            slMensajes << m.sTexto;
            return nResSi;
        });
    }
    void TearDown() override
    {
        EstablecerRespondedorMensajes({});
        PermiteLecturaPorPartes(true);
        PermiteLecturaDemanda(true);
        EntornoGenerado::TearDown();
    }

    struct TCarga {
        bool fCargado = false, fPorPartes = false;
        QStringList slMensajes, slAvisos;
        QByteArray guardado;   // the save after the load, its random stamps left out
    };
    // Loads texto by one road; a loaded study is saved back.
    TCarga Carga(const QByteArray& texto, bool fPorPartes, bool fDemanda = true)
    {
        PermiteLecturaPorPartes(fPorPartes);
        PermiteLecturaDemanda(fDemanda);
        EscribirTexto(Krm(), texto);
        slMensajes.clear();
        TCarga c;
        c.fCargado = Abrir(Krm());
        c.fPorPartes = UltimaCargaPorPartes();
        c.slMensajes = slMensajes;
        if (!c.fCargado) return c;
        c.slAvisos = DameEstudio()->slErrores + DameEstudio()->slWarnings;
        if (!DameEstudio()->Guardar(Krm())) return c;
        json::object doc = LeerDoc(Krm());
        doc["estudio"].as_object().erase("guid");
        if (json::array* v = doc.contains("versiones") ? doc["versiones"].if_array() : nullptr)
            for (json::value& x : *v)
                if (x.is_object()) x.get_object().erase("guid");
        c.guardado = JsonATextoAscii(doc);
        return c;
    }
    // The whole document and both roads by parts on texto: the same outcome;
    // a loaded model compared member by member. Returns whether the text was
    // read by parts.
    bool Compara(const QByteArray& texto, const std::string& sCaso)
    {
        const TCarga entero = Carga(texto, false);
        EXPECT_FALSE(entero.fPorPartes) << sCaso;
        bool fPorPartes = false;
        for (const bool fDemanda : {true, false}) {
            const std::string sRoad = sCaso + (fDemanda ? " (On-Demand)" : " (documento por página)");
            std::optional<TModeloApartado> aparte;
            if (entero.fCargado) {
                if (!fDemanda) Carga(texto, false);   // the first model was set aside
                aparte.emplace();
            }
            const TCarga partes = Carga(texto, true, fDemanda);
            EXPECT_EQ(partes.fCargado, entero.fCargado) << sRoad;
            EXPECT_EQ(partes.slMensajes, entero.slMensajes) << sRoad;
            EXPECT_EQ(partes.slAvisos, entero.slAvisos) << sRoad;
            EXPECT_TRUE(partes.guardado == entero.guardado) << sRoad << ": the save after the load differs";
            if (aparte && partes.fCargado) EXPECT_EQ(DifiereDelActual(*aparte), QString()) << sRoad;
            if (fDemanda) fPorPartes = partes.fPorPartes;
            else EXPECT_EQ(partes.fPorPartes, fPorPartes) << sRoad;
        }
        return fPorPartes;
    }
    static QByteArray Reemplaza(QByteArray s, const char* sDe, const char* sA)
    {
        const qsizetype n = s.indexOf(sDe);
        EXPECT_GE(n, 0) << sDe;
        if (n >= 0) s.replace(n, qsizetype(qstrlen(sDe)), sA);
        return s;
    }
    // Where the value of the top-level member sClave begins.
    static qsizetype Miembro(const QByteArray& s, const char* sClave)
    {
        const qsizetype n = s.indexOf(QByteArray("\"").append(sClave).append("\":"));
        EXPECT_GE(n, 0) << sClave;
        return n + qsizetype(qstrlen(sClave)) + 3;
    }
    QStringList slMensajes;
};

TEST_F(LecturaPorPartes, FixturesYEstudiosGeneradosIgualesPorAmbosCaminos)
{
    QStringList slFich;
    for (const QString& sDir : {QStringLiteral(VORLITH_TEST_DATA "/krm/"), QStringLiteral(VORLITH_TEST_DATA "/../../fuzz/corpus/estudio/")})
        for (const QString& s : QDir(sDir).entryList({QStringLiteral("*.krm")}, QDir::Files)) slFich << sDir + s;
    ASSERT_GE(slFich.size(), 3);
    for (const QString& s : slFich) EXPECT_TRUE(Compara(Leer(s), s.toStdString())) << s.toStdString();

    const QByteArray gen = Genera(1000);
    ASSERT_GT(gen.size(), 1000000);
    EXPECT_TRUE(Compara(gen, "generado 1000"));
    // Latin-1 bytes (each one character) in a page and in a section left out.
    QByteArray latin = gen;
    latin.insert(Miembro(latin, "paginas") + 10, "\xe9\xff");
    latin = Reemplaza(latin, "\"flujo\":[{\"", "\"flujo\":[{\"\xf1\x80");
    EXPECT_TRUE(Compara(latin, "latin-1"));
    // Blanks of every kind between the members and the pages.
    QByteArray blancos = gen;
    blancos.replace("},{\"", "} ,\r\n\t{ \"");
    blancos.replace("],\"", "]\n, \"");
    EXPECT_TRUE(Compara(" \n" + blancos + "\r\n", "blancos"));
}

// Broken files, and files of a form the reading by parts leaves to the whole
// document: both roads fail alike or load alike.
TEST_F(LecturaPorPartes, FicherosRarosORotosIgualesPorAmbosCaminos)
{
    const QByteArray base = Leer(QStringLiteral(VORLITH_TEST_DATA "/../../fuzz/corpus/estudio/tres_campos.krm"));
    ASSERT_TRUE(base.contains("\"flujo\":") && base.contains("\"paginas\":"));
    const qsizetype nFlujo = Miembro(base, "flujo"), nPaginas = Miembro(base, "paginas");
    QByteArray malFlujo = base, controlFlujo = base, malPagina = base;
    malFlujo.insert(nFlujo + 1, '#');
    controlFlujo = Reemplaza(base, "\"flujo\":[{\"", "\"flujo\":[{\"\x01");
    malPagina.insert(nPaginas + 1, "{\"a\":1 \"b\":2},");
    const struct {
        const char* sCaso;
        QByteArray texto;
        bool fPorPartes;
    } aCasos[] = {
        {"truncado en las páginas", base.left(nPaginas + 40), false},
        {"truncado en el flujo", base.left(nFlujo + 20), false},
        {"sin la llave final", base.left(base.lastIndexOf('}')), false},
        {"un byte malo en el flujo", malFlujo, false},
        {"un control en un texto del flujo", controlFlujo, false},
        {"una página mal escrita", malPagina, false},
        {"datos tras el final", base + "x", false},
        {"clave repetida", Reemplaza(base, "\"paginas\":", "\"config\":{},\"paginas\":"), false},
        {"flujo repetido", Reemplaza(base, "\"paginas\":", "\"flujo\":7,\"paginas\":"), false},
        {"clave con escape", Reemplaza(base, "\"paginas\":", "\"p\\u0061ginas\":"), false},
        {"página con escape", Reemplaza(base, "\"paginas\":[{\"", "\"paginas\":[{\"\\u0061\":1,\""), false},
        {"raíz lista", "[" + base + "]", false},
        {"raíz texto", "\"x\"", false},
        {"objeto vacío", "{}", false},
        {"páginas null", Reemplaza(base, "\"paginas\":[", "\"paginas\":null,\"p\":["), false},
        {"páginas objeto", Reemplaza(base, "\"paginas\":[", "\"paginas\":{},\"p\":["), false},
        {"páginas vacías", Reemplaza(base, "\"paginas\":[", "\"paginas\":[],\"p\":["), true},
        {"sin páginas", Reemplaza(base, "\"paginas\":[", "\"p\":["), true},
        {"página vacía", Reemplaza(base, "\"paginas\":[", "\"paginas\":[{},"), false},
        {"página lista", Reemplaza(base, "\"paginas\":[", "\"paginas\":[[],"), false},
        {"página número", Reemplaza(base, "\"paginas\":[", "\"paginas\":[1,"), false},
        {"una página de más", Reemplaza(base, "\"paginas\":[", "\"paginas\":[{\"nom\":\"x\"},"), true},
        {"flujo de otro tipo", Reemplaza(base, "\"flujo\":", "\"flujo\":\"x\",\"f2\":"), true},
        {"config de otro tipo", Reemplaza(base, "\"config\":", "\"config\":1,\"c2\":"), true},
        // Keys the On-Demand road would take otherwise than the document.
        {"clave con escape en una pregunta", Reemplaza(base, "\"vars\":[{", "\"v\\u0061rs\":[],\"vars\":[{"), false},
        {"pregs repetido", Reemplaza(base, "\"pregs\":[", "\"pregs\":[],\"pregs\":["), false},
        {"vars repetido", Reemplaza(base, "\"vars\":[{", "\"vars\":[],\"vars\":[{"), false},
        // Members out of the writer's order, their warnings in the reader's.
        {"miembros de la pregunta tras sus campos",
         Reemplaza(Reemplaza(base, "\"id\":13}],\"txts\":[", "\"id\":13}],\"tipo\":99999999999,\"clase\":\"c\",\"txts\":["),
                   "\"ln2\":0,\"intro\":\"&\"", "\"ln2\":99999999999,\"intro\":\"&\""),
         true},
        {"miembros de la página tras sus preguntas",
         Reemplaza(base, "}]}]}]}],\"versiones\":", "}]}]}],\"idmacro\":99999999999,\"gnpag\":\"7\",\"nom\":\"z\"}],\"versiones\":"),
         true},
        {"campos al principio de la pregunta",
         Reemplaza(base, "{\"preg\":1,\"x\":0,\"y\":0,\"lx\":100,\"ly\":50,\"color\":12632256,\"imggal\":\"\",\"vars\":[",
                   "{\"vars\":["),
         true},
        {"campos en varsreal tras vars", Reemplaza(base, "\"id\":13}],\"txts\":[", "\"id\":13}],\"varsreal\":[],\"txts\":["), true},
    };
    for (const auto& c : aCasos) EXPECT_EQ(Compara(c.texto, c.sCaso), c.fPorPartes) << c.sCaso;
}

}   // namespace
