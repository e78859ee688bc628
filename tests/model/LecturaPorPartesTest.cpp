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

// Loads the same text by different roads and compares what comes out. Compara drives each case: it
// calls Carga for the whole document and for each road by parts, then compares the results and the
// models. The road is chosen by switches outside the fixture, so they are set before each load and
// put back at the end.
class LecturaPorPartes : public EntornoGenerado {
protected:
    void SetUp() override
    {
        EntornoGenerado::SetUp();
        // Each question is answered yes, so a load never waits, and its text is kept for the
        // comparison. The lambda holds this, so it must be removed before the fixture goes away.
        EstablecerRespondedorMensajes([this](const TMensaje& m) {
            slMensajes << m.sTexto;
            return nResSi;
        });
    }
    void TearDown() override
    {
        EstablecerRespondedorMensajes({});
        // Both roads are allowed again, since a test that ran later in the same process would
        // otherwise inherit the last choice made by Carga.
        PermiteLecturaPorPartes(true);
        PermiteLecturaDemanda(true);
        EntornoGenerado::TearDown();
    }

    // The outcome of one load. After a failed load only the messages and the two flags carry
    // information; the warnings and the saved bytes stay empty, so two failures can be compared
    // like two successes.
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
        // Each load writes over the same file, and so does the save below; nothing of an earlier
        // case remains in it.
        EscribirTexto(Krm(), texto);
        slMensajes.clear();
        TCarga c;
        c.fCargado = Abrir(Krm());
        // Read straight after Abrir and before the early return, so that a failed load also tells
        // which road it took.
        c.fPorPartes = UltimaCargaPorPartes();
        c.slMensajes = slMensajes;
        if (!c.fCargado) return c;
        // Collected before Guardar, so that only the warnings of the load are compared.
        c.slAvisos = DameEstudio()->slErrores + DameEstudio()->slWarnings;
        if (!DameEstudio()->Guardar(Krm())) return c;
        json::object doc = LeerDoc(Krm());
        doc["estudio"].as_object().erase("guid");
        // Looks with contains first because operator[] on a Boost.JSON object adds a null member
        // for a missing key, which would change the text being compared. Only the stamp of each
        // version is removed; the rest of the entry still has to match.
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
        // The whole document is the reference for both roads, so it is loaded first and must not
        // report a reading by parts.
        const TCarga entero = Carga(texto, false);
        EXPECT_FALSE(entero.fPorPartes) << sCaso;
        bool fPorPartes = false;
        for (const bool fDemanda : {true, false}) {
            const std::string sRoad = sCaso + (fDemanda ? " (On-Demand)" : " (documento por página)");
            // Holds the reference model while the other road loads its own. It lives for one round
            // of the loop and is filled only if the reference loaded.
            std::optional<TModeloApartado> aparte;
            if (entero.fCargado) {
                // The second round needs the reference as the current model again before it can be
                // set aside; the result of this load is already known from entero.
                if (!fDemanda) Carga(texto, false);   // the first model was set aside
                aparte.emplace();
            }
            const TCarga partes = Carga(texto, true, fDemanda);
            EXPECT_EQ(partes.fCargado, entero.fCargado) << sRoad;
            EXPECT_EQ(partes.slMensajes, entero.slMensajes) << sRoad;
            EXPECT_EQ(partes.slAvisos, entero.slAvisos) << sRoad;
            // Compared inside EXPECT_TRUE so that a difference does not print two whole studies.
            EXPECT_TRUE(partes.guardado == entero.guardado) << sRoad << ": the save after the load differs";
            // An empty text means that no difference was found between the model set aside and the
            // one just loaded.
            if (aparte && partes.fCargado) EXPECT_EQ(DifiereDelActual(*aparte), QString()) << sRoad;
            // The On-Demand round comes first and sets the answer; the round with a document per
            // page must then agree with it.
            if (fDemanda) fPorPartes = partes.fPorPartes;
            else EXPECT_EQ(partes.fPorPartes, fPorPartes) << sRoad;
        }
        return fPorPartes;
    }
    // Changes the first match only. If sDe is not there the test fails and the text comes back
    // unchanged, so a case cannot pass unnoticed without its edit.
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
        // Takes the first match anywhere in the text, so the key must not occur earlier at a
        // deeper level, nor have a blank before its colon. The 3 added below stands for two quotes
        // and the colon: for flujo the value begins 5 + 3 = 8 bytes after the match.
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
    // A wrong path would give an empty list, and the loop below would pass without having read a
    // file.
    ASSERT_GE(slFich.size(), 3);
    for (const QString& s : slFich) EXPECT_TRUE(Compara(Leer(s), s.toStdString())) << s.toStdString();

    const QByteArray gen = Genera(1000);
    // Makes sure the generator gave a study of real size, more than a million bytes, before it
    // serves as the base of three cases.
    ASSERT_GT(gen.size(), 1000000);
    EXPECT_TRUE(Compara(gen, "generado 1000"));
    // Latin-1 bytes (each one character) in a page and in a section left out.
    QByteArray latin = gen;
    // The position has to fall inside a quoted text of the first page, since these bytes outside
    // quotes would not be JSON.
    latin.insert(Miembro(latin, "paginas") + 10, "\xe9\xff");
    latin = Reemplaza(latin, "\"flujo\":[{\"", "\"flujo\":[{\"\xf1\x80");
    EXPECT_TRUE(Compara(latin, "latin-1"));
    // Blanks of every kind between the members and the pages.
    QByteArray blancos = gen;
    // Unlike Reemplaza, this changes every match, so the blanks appear throughout the file.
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
    // Both offsets belong to the unchanged base. Use them only on base or on a fresh copy, as an
    // earlier insertion would shift them.
    const qsizetype nFlujo = Miembro(base, "flujo"), nPaginas = Miembro(base, "paginas");
    QByteArray malFlujo = base, controlFlujo = base, malPagina = base;
    // One past the start of the value is just inside the opening bracket of the list.
    malFlujo.insert(nFlujo + 1, '#');
    controlFlujo = Reemplaza(base, "\"flujo\":[{\"", "\"flujo\":[{\"\x01");
    // The comma between a and b is left out on purpose; the one after the brace keeps the rest of
    // the list well formed.
    malPagina.insert(nPaginas + 1, "{\"a\":1 \"b\":2},");
    // A false flag says only that the text was not read by parts; the study may still load as a
    // whole document. Many cases rename a member to keep the JSON valid: "paginas":[ becomes
    // "paginas":null,"p":[ so the old list lives on under p. The value 99999999999 is beyond 32
    // bits and is there to raise warnings, whose order is compared too.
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
    // Compara checks that the outcomes are equal; this line also fixes which texts are read by
    // parts, so a silent return to the whole document shows up.
    for (const auto& c : aCasos) EXPECT_EQ(Compara(c.texto, c.sCaso), c.fPorPartes) << c.sCaso;
}

// A question's texts, media, item table, display order and background, in
// the writer's form and in odd ones: absent, null, of another type, out of
// order, repeated, escaped.
TEST_F(LecturaPorPartes, BloquesDeLaPreguntaIgualesPorAmbosCaminos)
{
    const QByteArray base = Leer(QStringLiteral(VORLITH_TEST_DATA "/../../fuzz/corpus/estudio/tres_campos.krm"));
    // The end of the field list and the start of the texts, as they stand in the base file. If
    // that file changes, this anchor must follow.
    const char* const sAntes = "\"id\":13}],\"txts\":[{\"pre\":1";
    // The blocks put before the question's texts.
    const auto Con = [&](const QByteArray& sBloques) {
        // Adds the commas on both sides, so sBloques must have none at its ends. The pointer from
        // constData() stays valid because the temporary array lives until Reemplaza has returned.
        return Reemplaza(base, sAntes, QByteArray("\"id\":13}],").append(sBloques).append(",\"txts\":[{\"pre\":1").constData());
    };
    // Mixes the forms a reader may meet: a number in quotes, a null, a number beyond 32 bits,
    // escaped slashes, and a bare 7 and 3 in lists of objects.
    const QByteArray img =
        R"({"fic":"fotos\/a\u00e9.png","tamx":"40","tamy":null,"numimg":3,"nom":"IMG1","x":99999999999,"y":2,"lx":3,)"
        R"("ly":4,"clase":"c\"1","auto":1,"trans":true,"prop":0,"cent":1,"tip":0,"zoom":1,"preg":1,"pag":1,)"
        R"("valdefs":[{"cnd":"P1=1","xpr":"2"},{"refer":[{"id":1,"trad":"a\nb"},7]},3],"fichimg":"QUJD\/w=="})";
    // Has a null among its jumps, a filter condition cut short and file content that is not
    // base64, all of which must end alike on both roads.
    const QByteArray son =
        R"({"fichero":"s.mp3","nombre":"end","descrip":"d","numson":1,"autoplay":1,"varasociada":"2","autoavance":1,)"
        R"("saltos":[{"nomvar":"P1","cnd":"P1=1","sis":1,"inc":4},{"des":"x"},null],"filtros":[{"cnd":"P1>"}],)"
        R"("fichson":"no es base64"})";
    // Here the file content is a number instead of a text.
    const QByteArray vid =
        R"({"fichero":"v.mp4","nombre":"VID1","numvid":1,"tipvisual":2,"html5":1,"controlavance":null,"fichvid":7})";
    // Goes down to subtables with codes and lists of their own. Lists end in bare numbers or hold
    // an empty object, and nom has an escape in its value: escapes are accepted there, while one
    // in a key sends the study to the whole document.
    const QByteArray tabla =
        R"({"nom":"T\u0031","padd":99999999999,"scroll":1,"plegado":1,"may":2,"borde":1,"bcolor":255,"txt":[{"id":1,)"
        R"("trad":"Cab<br>"}],"txtpie":[{"id":1,"trad":"pie"}],"pieposx":1,"trj":1,"trjx":2,"ref_tip":[{"cnd":"1",)"
        R"("xpr":"P1","refer":[{"id":1,"trad":"r"}]}],"txtti":[{"txt":[{"id":1,"trad":"fila 1"},{"id":2,"trad":"row"}],)"
        R"("cnd":"P1=1","fijo":2,"grupo":1,"varab":1,"txtder":[{"id":1,"trad":"d"}]},{"txt":[]},{},5],"grupcod":[{"id":1,)"
        R"("cnd":"c","fijo":1,"ord":1,"tit":[{"id":1,"trad":"g"}]}],"ftip":3,"clasetic":"k","saltos":[{"nomvar":"P1",)"
        R"("cnd":"P1=2"}],"controles":[{"cnd":"P1=3","acc":1,"sis":1,"mens":[{"id":1,"trad":"m"}]}],)"
        R"("refcontrolesvar":[{"cnd":"1","xpr":"x","refer":[{"id":1,"trad":"@P1"},{"id":2,"trad":"b"}]}],)"
        R"("varvaldef":[{"vari":"P1","valdefs":[{"cnd":"1","xpr":"3","refer":[{"id":1,"trad":"t"}]}]}],)"
        R"("ordcod":[{"ord":"1,2","cnd":"c"}],"ayuda":[{"id":1,"trad":"h"}],"subtablas":[{"nomvar":"S1","tipotabla":0,)"
        R"("tipovar":1,"necesaria":1,"ns":"NS","cnd":"","txt_subtab":[{"id":1,"trad":"s"}],"cods":[{"def":"1","fijo":3,)"
        R"("exc":1,"noms":[{"id":1,"trad":"c1"}],"img":"i.png","imgx":5},{"def":"2","cnd":"P1=1"}],"ref_tic":[{"cnd":"1",)"
        R"("xpr":"y"}],"mosslider":1,"std":1,"fstic":2,"ordcod":[{"ord":"2,1"}]},4]})";
    // The display order repeats the id 1 under different kinds and ends in an element that is not
    // an object.
    const QByteArray arbol = R"([{"id":1,"tip":"V"},{"id":1,"tip":"TI"},{"id":2,"tip":"I"},{"id":1,"tip":"Q"},1])";
    // All the blocks at once, followed by members of the question itself in odd types, such as a
    // size in quotes and a fractional repeat.
    const QByteArray todo = "\"oculta_cnd\":\"P1=1\",\"imgs\":[" + img + "],\"sons\":[" + son + ",2],\"vids\":[" + vid +
                            "],\"tabitems\":" + tabla + ",\"arbol\":" + arbol +
                            R"(,"fondo":"f\/o.png","size":"3","width":null,"position":2,"repeat":1.5,"clase":"q","listpreg":"L","tipo":3)";
    // The new members take the place of pre, pag and tex, so pre is now absent, pag is a quoted
    // number, tex is null and mod comes twice. The rest of the original text follows them.
    QByteArray textoRaro = Reemplaza(base, "{\"pre\":1,\"pag\":1,\"tex\":1,",
                                     R"({"mod":"a","tex":null,"pag":"2","alin":1.5,"link":"\u00e9","dest":null,"mod":"b",)"
                                     R"("oculta_cnd":"P1=","txts":{"id":1},"refers":[7,{"cnd":"c","refer":[{"id":1,"trad":"\t"}]}],)");
    // Repeated blocks are still read by parts here, unlike a repeated pregs or vars in the test
    // above. Only the two cases with an escaped key are expected to leave that road.
    const struct {
        const char* sCaso;
        QByteArray texto;
        bool fPorPartes;
    } aCasos[] = {
        {"medios, tabla, orden y fondo", Con(todo), true},
        {"los mismos tras los textos", Reemplaza(base, "\"refers\":[{\"id\":0,\"xpr\":\"COD(P0)\"}]}]",
                                                   QByteArray("\"refers\":[{\"id\":0,\"xpr\":\"COD(P0)\"}]}],").append(todo).constData()),
         true},
        {"orden antes de la tabla y de los campos",
         Reemplaza(base, "\"imggal\":\"\",\"vars\":[{\"nom\":\"P0\"",
                   QByteArray("\"arbol\":").append(arbol).append(",\"imggal\":\"\",\"vars\":[{\"nom\":\"P0\"").constData()),
         true},
        {"bloques repetidos", Con(todo + ",\"tabitems\":{\"nom\":\"T2\"},\"imgs\":[],\"fondo\":\"g\",\"arbol\":[{\"id\":3,\"tip\":\"T\"}]"), true},
        {"bloques de otro tipo",
         Con(R"("imgs":{},"sons":null,"vids":"x","tabitems":[],"arbol":{},"fondo":7,"size":[],"clase":{},"oculta_cnd":null)"), true},
        {"elementos de otro tipo", Con(R"("imgs":[1,null,[],"x"],"vids":[{}],"sons":[{"saltos":{},"valdefs":7}])"), true},
        {"tabla de miembros de otro tipo",
         Con(R"("tabitems":{"nom":7,"txt":{},"txtti":[{"txt":{}}],"subtablas":{},"controles":[{"mens":1}],"varvaldef":[{"valdefs":{}}]})"),
         true},
        {"texto de miembros raros", textoRaro, true},
        {"clave con escape en un texto", Reemplaza(base, "{\"pre\":1,\"pag\":1,", "{\"pre\":1,\"p\\u0061g\":1,"), false},
        {"clave con escape en una imagen", Con("\"imgs\":[{\"f\\u0069c\":\"a.png\"}]"), false},
    };
    for (const auto& c : aCasos) EXPECT_TRUE(Compara(c.texto, c.sCaso) == c.fPorPartes) << c.sCaso;
}

}   // namespace
