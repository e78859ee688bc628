// tablas.xml and proofs.xml beside a legacy study, and the seam with the
// study file: open, save, reopen.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "common/JsonUtil.h"
#include "legacy/ArchivosCompaneros.h"
#include "model/TEstudioQue.h"

namespace {

// Checks how tablas.xml and proofs.xml become JSON, and that a legacy study survives being saved
// and opened again. Tests put the files in the study folder and call CargarTablasXML or
// CargarProofsXML, or let AbrirKRX do both. Tables end up in Est().ListTablasXML with their JSON
// text, while proofs go to proofs.json on disk. The loaders take no path, so SetUp must create the
// folder and make it the current one first.
class Companeros : public EntornoLegado {
protected:
    void SetUp() override
    {
        EntornoLegado::SetUp();
        QDir().mkpath(Carpeta());
        PonCarpetaEstudio(Carpeta());
    }
    // Lets tests compare parsed values, so spacing and the order of keys do not matter. Text that
    // does not parse marks the test as failed but still returns a value, so the caller goes on.
    json::value Json(const QString& s)
    {
        json::value v;
        EXPECT_TRUE(JsonDeTexto(s, v)) << s.toStdString();
        return v;
    }
    // The pointer belongs to the list and is valid only until the tables are cleared or loaded
    // again. It is null when no table has that name.
    const TTablaXML* Tabla(const char* s)
    {
        for (const auto& t : Est().ListTablasXML)
            if (t->sNombre == QLatin1String(s)) return t.get();
        return nullptr;
    }
};

TEST_F(Companeros, FormaEmpaquetada)
{
    pugi::xml_document doc;
    doc.load_string("<r a=\"1\"><b>x</b><b>y</b><c k=\"2\">t</c><a>3</a><d/><e><f>1</f></e></r>");
    // Attributes and children share one set of keys: attribute a and child a join into ["1","3"].
    // An element with both attributes and text keeps the text under its own name, as in c. An
    // empty element gives an empty string, and one with text alone becomes that string.
    const json::value v = XMLaJsonEmpaquetado(doc.document_element());
    EXPECT_EQ(json::serialize(v),
              R"({"a":["1","3"],"b":["x","y"],"c":{"k":"2","c":"t"},"d":"","e":{"f":"1"}})");
    doc.load_string("<r>solo</r>");
    EXPECT_EQ(json::serialize(XMLaJsonEmpaquetado(doc.document_element())), R"("solo")");
}

TEST_F(Companeros, Tablas)
{
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/tablas.xml")), Carpeta() + QStringLiteral("tablas.xml"));
    Est().CargarTablasXML();
    ASSERT_EQ(Est().ListTablasXML.Count(), 3);
    const TTablaXML* p = Tabla("PROVINCIAS");
    ASSERT_TRUE(p);
    // Names and lengths run in parallel: each child of campos gives its name to slCampos and its
    // text to slLongs, so NOMBRE and 40 share position 1.
    EXPECT_EQ(p->slCampos, QStringList({"id", "NOMBRE"}));
    EXPECT_EQ(p->slLongs, QStringList({"3", "40"}));
    EXPECT_EQ(Json(p->XML),
              Json(QString::fromUtf8(R"({"campos":[{"id":"3"},{"NOMBRE":"40"}],"registro":[)"
                                     R"({"id":"A7","NOMBRE":"Álava"},{"id":"B8","NOMBRE":"Burgos"}]})")));
    // No "campos": no fields, an empty array, the records unchanged.
    const TTablaXML* m = Tabla("MARCAS");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->slCampos.isEmpty());
    EXPECT_EQ(Json(m->XML), Json(QStringLiteral(R"({"registro":{"CODIGO":"1","DESC":"Una"},"campos":[]})")));
    // One record: the key rule holds there too.
    const TTablaXML* u = Tabla("UNICA");
    ASSERT_TRUE(u);
    EXPECT_EQ(Json(u->XML).at("registro").at("id"), json::value("Z9"));
}

// A table whose text is far larger than the writer's blocks: plain, escaped
// and accented values, values longer than a block, and records written as
// objects among records of strings.
TEST_F(Companeros, TablaGrande)
{
    const QByteArray sLargo(70000, 'x');
    auto valor = [&](int i) -> QByteArray {
        switch (i % 5) {
        case 0: return "v" + QByteArray::number(i);
        case 1: return "a/b\"c" + QByteArray::number(i);
        case 2: return "\xc3\x91" + QByteArray::number(i);
        // The long value comes at i = 3, 1003, 2003 and so on. Those at 3, 2003, 4003, 6003 and
        // 8003 also end in an accented letter, so both plain and non-ASCII text exceed a block.
        case 3: return i % 1000 == 3 ? sLargo + (i % 2000 == 3 ? "\xc3\xa9" : "") : QByteArray("&amp;");
        default: return QByteArray();
        }
    };
    QByteArray x = "<tablas><T><campos><id>3</id><N>9</N></campos>";
    json::array registros;
    // Enough records for the table to be written in pieces at once.
    for (int i = 0; i < 9000; ++i) {
        const QByteArray v = valor(i);
        x += "<registro id=\"" + QByteArray::number(i) + "\"><id>K" + QByteArray::number(i) + "</id><N>" + v + "</N>";
        // Each record has an id attribute and an id child. The general packing would join them in
        // an array; a table record keeps just the child's text, so record 12 expects "K12" and not
        // "12".
        json::object r{{"id", json::string("K" + std::to_string(i))}};
        // The XML carries the escaped form, but the JSON must hold the decoded character.
        const QByteArray sTexto = v == "&amp;" ? QByteArray("&") : v;
        // Every seventh record gets a nested element, which makes its value an object. The others
        // hold only strings, so both kinds alternate through the whole table.
        if (i % 7 == 0) {
            x += "<S a=\"" + QByteArray::number(i) + "\"><b>1</b><b>2</b></S>";
            r["N"] = json::string(sTexto.toStdString());
            r["S"] = json::object{{"a", json::string(std::to_string(i))}, {"b", json::array{"1", "2"}}};
        } else {
            r["N"] = json::string(sTexto.toStdString());
        }
        x += "</registro>\n";
        registros.push_back(std::move(r));
    }
    Escribe(x + "</T></tablas>", QStringLiteral("tablas.xml"));
    Est().CargarTablasXML();
    const TTablaXML* t = Tabla("T");
    ASSERT_TRUE(t);
    const json::value esperado{{"campos", json::array{json::object{{"id", "3"}}, json::object{{"N", "9"}}}},
                               {"registro", std::move(registros)}};
    EXPECT_EQ(Json(t->XML), esperado);
}

TEST_F(Companeros, TablasQueNoSeLeen)
{
    struct Caso {
        const char* sNombre;
        QByteArray bytes;
        const char* sMotivo;
    };
    // Every tag is closed, so the file is well formed and depth is the only reason to refuse it.
    QByteArray sProfundo = "<tablas><T>";
    for (int i = 0; i < 5000; ++i) sProfundo += "<a>";
    for (int i = 0; i < 5000; ++i) sProfundo += "</a>";
    sProfundo += "</T></tablas>";
    const Caso casos[] = {{"mal formado", "<tablas>\n<T><registro></T></tablas>", "Linea: 2"},
                          {"profundo", sProfundo, "profundidad"}};
    for (const Caso& c : casos) {
        mensajes.mensajes.clear();
        Escribe(c.bytes, QStringLiteral("tablas.xml"));
        Est().CargarTablasXML();
        EXPECT_TRUE(Est().ListTablasXML.IsEmpty()) << c.sNombre;
        // One message per file, and no table is kept, not even those read before the error.
        ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sNombre;
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(QStringLiteral("tablas.xml")));
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(QLatin1String(c.sMotivo)))
            << mensajes.mensajes[0].sTexto.toStdString();
    }
}

TEST_F(Companeros, ProfundidadLimiteEntreRegistros)
{
    // A chain of levels in as few bytes as they can take, where the table is
    // written and where it is left out: 256 levels in all are read, 257 are not.
    auto cadena = [](int nNiveles, bool fTexto) {
        // Builds nNiveles nested elements, the innermost either empty or with a text. The text
        // does not count as a level, so both forms have the same limit.
        QByteArray s;
        for (int i = 1; i < nNiveles; ++i) s += "<a>";
        s += fTexto ? "<a>x</a>" : "<a/>";
        for (int i = 1; i < nNiveles; ++i) s += "</a>";
        return s;
    };
    const QByteArray sTabla = "<tablas><T><campos><id>5</id></campos><registro><id>1</id></registro>";
    const QByteArray sFin = "<registro><id>2</id></registro></T></tablas>";
    // Where the chain goes, and the levels above it (tablas and T count as two).
    const struct {
        // Depth counts everywhere, also in content that never reaches the JSON, such as a third id
        // or a table name that appears twice. A check made only while writing would miss those
        // places.
        const char* sDonde;
        int nEncima;
        QByteArray antes, despues;
    } lugares[] = {
        {"registro", 3, sTabla + "<registro>", "</registro>" + sFin},
        {"tercer id, no escrito", 4, sTabla + "<registro><id>3</id><id>4</id><id>", "</id></registro>" + sFin},
        {"segundo id, la clave", 4, sTabla + "<registro><id>3</id><id>", "</id></registro>" + sFin},
        {"campos", 4, "<tablas><T><campos><id>5</id><x>", "</x></campos><registro><id>1</id></registro></T></tablas>"},
        {"fuera de las tablas escritas (un nombre dos veces)", 2, sTabla + "</T><U>", "</U><U/></tablas>"},
    };
    for (const auto& l : lugares)
        for (const auto& [nTotal, fTexto] : {std::pair{256, false}, {257, false}, {256, true}, {257, true}}) {
            const bool fLee = nTotal == 256;
            mensajes.mensajes.clear();
            // Without this, a table T left by the previous case could pass for one read now.
            Est().ListTablasXML.Clear();
            // nEncima levels already surround the chain, so inside a registro, with 3 above, a
            // total of 256 needs a chain of 253.
            Escribe(l.antes + cadena(nTotal - l.nEncima, fTexto) + l.despues, QStringLiteral("tablas.xml"));
            Est().CargarTablasXML();
            EXPECT_EQ(Tabla("T") != nullptr, fLee) << l.sDonde << nTotal << fTexto;
            EXPECT_EQ(mensajes.mensajes.size(), fLee ? 0u : 1u) << l.sDonde << nTotal << fTexto;
        }
}

TEST_F(Companeros, Pruebas)
{
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/proofs.xml")), Carpeta() + QStringLiteral("proofs.xml"));
    Est().CargarProofsXML();
    // A proof without values has no "valores" key at all, rather than an empty array, and one
    // without an id still gets an empty one.
    EXPECT_EQ(Json(QString::fromUtf8(LeerArchivoBytes(Carpeta() + QStringLiteral("proofs.json")))),
              Json(QStringLiteral(R"([{"id":"p1","varinicio":"P1","valores":[{"P1":"3"},{"P3":"hola"}]},)"
                                  R"({"id":"p2","varinicio":"P5"},{"id":""}])")));
    // A broken file leaves the old proofs.json alone.
    Escribe("<pruebas><p>", QStringLiteral("proofs.xml"));
    Escribe("[1]", QStringLiteral("proofs.json"));
    Est().CargarProofsXML();
    // Still the same bytes, so the old file must not be opened for writing before the XML has been
    // read successfully.
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("proofs.json")), QByteArray("[1]"));
}

TEST_F(Companeros, NombresEnOtraCaja)
{
    // A folder from Windows: the companions are found in any letter case, and
    // the proofs.json there is the one replaced.
    const QString sKrx = Escribe(Krx(""));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/tablas.xml")), Carpeta() + QStringLiteral("TABLAS.XML"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/proofs.xml")), Carpeta() + QStringLiteral("Proofs.xml"));
    Escribe("[1]", QStringLiteral("PROOFS.json"));
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta) << Textos().join(u'|').toStdString();
    EXPECT_EQ(Est().ListTablasXML.Count(), 3);
    // No second file in lower case may appear: the result belongs in PROOFS.json, whose [1] must
    // turn into the three proofs checked below.
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("proofs.json")));
    const json::value v = Json(QString::fromUtf8(LeerArchivoBytes(Carpeta() + QStringLiteral("PROOFS.json"))));
    ASSERT_TRUE(v.is_array());
    EXPECT_EQ(v.as_array().size(), 3u);
}

TEST_F(Companeros, AbiertoGuardadoYReabierto)
{
    const QString sCarpeta = Carpeta(QStringLiteral("ESTUDIO"));
    const QString sKrx = Escribe(LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/estudio.krx"))),
                                 QStringLiteral("ESTUDIO.krx"), QStringLiteral("ESTUDIO"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/tablas.xml")), sCarpeta + QStringLiteral("tablas.xml"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/proofs.xml")), sCarpeta + QStringLiteral("proofs.xml"));
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta);
    EXPECT_TRUE(QFile::exists(sCarpeta + QStringLiteral("proofs.json")));
    const QString sKrm = sCarpeta + QStringLiteral("ESTUDIO.krm");
    {
        // A study without pages: the save asks whether to go on.
        const TRegistroMensajes si(nResSi);
        // The recorder that answers yes lives only in this block, so its answer does not reach the
        // load further down.
        ASSERT_TRUE(Est().Guardar(sKrm));
    }
    // Sets the model just read apart, so it must come before NuevoEstudio. It then exists beside
    // the reopened study and the two can be compared.
    const TModeloApartado leido;
    NuevoEstudio(QStringLiteral("Sin título"));
    ASSERT_TRUE(DameEstudio()->CargarKRM(sKrm)) << Textos().join(u'|').toStdString();
    // An empty text means no difference; otherwise it tells where the two models part.
    EXPECT_EQ(DifiereDelActual(leido), QString());
    EXPECT_EQ(Est().sNomEst, leido.pEstudio->sNomEst);
    EXPECT_EQ(Est().ListIdiomas.Count(), 2);
    EXPECT_EQ(Est().ListaCuotas.Count(), 2);
    // The tables come back from tablas.json; a converted record by its key.
    ASSERT_EQ(Est().ListTablasXML.Count(), 3);
    const TTablaXML* p = Tabla("PROVINCIAS");
    ASSERT_TRUE(p);
    const json::value v = Json(p->XML);
    // Becomes true only if a record has the id B8 and its NOMBRE is Burgos, so a missing record
    // fails the test just as a wrong name does.
    bool fHallado = false;
    for (const json::value& r : v.at("registro").as_array())
        if (r.at("id") == json::value("B8")) fHallado = r.at("NOMBRE") == json::value("Burgos");
    EXPECT_TRUE(fHallado);
}

}   // namespace
