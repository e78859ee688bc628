// The reading terms and conversions of the legacy reader.
#include "EntornoLegado.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "legacy/LecturaXML.h"
#include "legacy/TablaXML.h"
#include "model/TEstudioQue.h"

#include <QImage>
#include <functional>
#include <sstream>

namespace {

class LecturaXML : public EntornoLegado {
protected:
    pugi::xml_node Carga(const char* s)
    {
        TErrorXML err;
        EXPECT_TRUE(CargaDocumentoXMLBytes(QByteArray(s), doc, err)) << err.sMotivo.toStdString();
        return doc.document_element();
    }
    pugi::xml_document doc;
};

// Runs f; the message of the load error it raised, "" when none.
template <class F>
QString Error(F&& f)
{
    try {
        f();
    } catch (const ECargaXML& e) {
        return e.Mensaje();
    }
    return QString();
}

TEST_F(LecturaXML, EnteroYFlag)
{
    const auto r = Carga("<r><a>42</a><b>-7</b><c></c><d>x1</d><e>2147483648</e><f>-2147483648</f><g>+3</g>"
                         "<u>1</u><z>0</z><t>2</t><m>-1</m></r>");
    struct Caso {
        const char* sRuta;
        bool fError;
        int n;
    };
    const Caso casos[] = {{"a", false, 42},  {"b", false, -7},  {"c", true, 0},  {"d", true, 0},
                          {"e", true, 0},    {"f", false, INT_MIN}, {"g", false, 3}, {"falta", true, 0}};
    for (const Caso& c : casos) {
        int n = 0;
        const QString s = Error([&] { n = LeerEnteroXML(r, c.sRuta); });
        EXPECT_EQ(!s.isEmpty(), c.fError) << c.sRuta;
        if (!c.fError) {
            EXPECT_EQ(n, c.n) << c.sRuta;
        }
    }
    EXPECT_TRUE(LeerFlagXML(r, "u"));
    for (const char* s : {"z", "t", "m"}) EXPECT_FALSE(LeerFlagXML(r, s)) << s;
    EXPECT_FALSE(Error([&] { LeerFlagXML(r, "c"); }).isEmpty());
    // The error names the path and the text that did not convert.
    const QString s = Error([&] { LeerEnteroXML(r, "d"); });
    EXPECT_TRUE(s.contains(QStringLiteral("/r/d")) && s.contains(QStringLiteral("x1"))) << s.toStdString();
    EXPECT_TRUE(Error([&] { LeerEnteroXML(r, "falta"); }).contains(QStringLiteral("/r/falta")));
}

// The one-pass integer read of a NUL-terminated text agrees with the read of
// a text view: blanks, signs, limits, leftovers.
TEST_F(LecturaXML, EnteroDirectoDeTextoTerminado)
{
    const char* const textos[] = {"0", "42", " \t-7\r\n", "+3", "-0", "007", "2147483647", "-2147483648",
                                  "2147483648", "-2147483649", "99999999999999999999", "", " ", "+", "-", "+-1",
                                  "-+1", "++1", "--1", "1 2", "12x", "x12", "1.0", "+ 1", "\v9\f"};
    for (const char* s : textos) {
        int nVista = -99, nTexto = -99;
        const bool fVista = EnteroDirecto(std::string_view(s), nVista);
        EXPECT_EQ(EnteroDirecto(s, nTexto), fVista) << s;
        if (fVista) EXPECT_EQ(nTexto, nVista) << s;
        else EXPECT_EQ(nTexto, -99) << s;
    }
}

TEST_F(LecturaXML, RutasYTexto)
{
    const auto r = Carga("<r><p><q>1</q></p><p><q>2</q><s>x</s></p><t>a<![CDATA[<b>]]><i>c</i>d</t>"
                         "<l n=\"5\" m=\"z\"/></r>");
    // A step matches every child of its name; the first match in document order wins.
    EXPECT_EQ(LeerTextoXML(r, "p/s"), QStringLiteral("x"));
    EXPECT_EQ(LeerTextoXML(r, "p/q"), QStringLiteral("1"));
    EXPECT_EQ(NodosXML(r, "p/*").size(), 3u);
    EXPECT_EQ(LeerTextoXML(r, "/r/p/s"), QStringLiteral("x"));
    EXPECT_EQ(LeerTextoXML(r, "t"), QStringLiteral("a<b>cd"));
    EXPECT_EQ(LeerEnteroAtributoXML(r.child("l"), 0), 5);
    EXPECT_EQ(LeerAtributoXML(r.child("l"), 1), QStringLiteral("z"));
    EXPECT_FALSE(Error([&] { LeerAtributoXML(r.child("l"), 2); }).isEmpty());
    EXPECT_TRUE(ExisteXML(r, "p/s"));
    EXPECT_FALSE(ExisteXML(r, "p/w"));
}

// The child list of a field element finds what the plain walk finds: the
// first of a repeated name, in any reading order, lists and misses alike.
TEST_F(LecturaXML, ListaDeHijosComoElRecorrido)
{
    QByteArray s = "<v><a>1</a><b><c>x</c></b>t<a>2</a><b><c>y</c><d>z</d></b><e/>";
    for (int i = 0; i < 70; ++i) s += "<n" + QByteArray::number(i % 40) + ">" + QByteArray::number(i) + "</n" +
                                      QByteArray::number(i % 40) + ">";
    s += "</v>";
    const auto v = Carga(s.constData());
    const char* const rutas[] = {"e", "a", "b/d", "b/c", "a", "n39", "n0", "n5", "x", "b/*", "*", "", "/v/a", "b/", "n7"};
    auto lee = [&] {
        QStringList l;
        for (const char* r : rutas) {
            const pugi::xml_node n = NodoXML(v, r);
            l << (n ? TextoXML(n) : QStringLiteral("-")) + u'|' + QString::number(NodosXML(v, r).size());
        }
        return l;
    };
    const QStringList sin = lee();
    EXPECT_EQ(sin.mid(0, 4), QStringList({"|1", "1|2", "z|1", "x|2"}));
    // The table readers' child list, walked or through the living index.
    auto hijos = [&] {
        const THijosXML h(v);
        QStringList l;
        for (const char* r : rutas) l << (h(r) ? TextoXML(h(r)) : QStringLiteral("-"));
        return l;
    };
    const QStringList sinIndice = hijos();
    EXPECT_EQ(sinIndice.mid(0, 6), QStringList({"", "1", "-", "-", "1", "39"}));
    {
        const TIndiceHijosXML ix(v);
        EXPECT_EQ(hijos(), sinIndice);
        EXPECT_EQ(lee(), sin);
        const TIndiceHijosXML otro(v.child("b"));   // the latest one answers for its own element
        EXPECT_EQ(lee(), sin);
    }
    EXPECT_EQ(lee(), sin);
}

// Several children read in one walk give what the plain reads give, one by
// one: repeated and out-of-order names, prefixes, other node kinds, nested
// names, longer paths, and the first missing name's error.
TEST_F(LecturaXML, VariosHijosComoLasLecturasSueltas)
{
    const auto r = Carga("<r><b>2</b><!--a--><?a x?><ab>p</ab><a>1<![CDATA[<c>]]><x>y</x></a><b>3</b>"
                         "<s><z>n</z></s><c/></r>");
    struct Caso {
        std::vector<std::string_view> nombres;
    };
    const Caso casos[] = {{{"a", "b", "ab", "c"}},
                          {{"c", "b", "a"}},
                          {{"z"}},            // a grandchild is no child
                          {{"a", "q", "b"}},  // the error names q, a read before it
                          {{"b", "s/z", "*"}}};
    for (const Caso& c : casos) {
        std::vector<QString> una(c.nombres.size()), suelta(c.nombres.size());
        const QString sErrSuelta = Error([&] {
            for (size_t i = 0; i < c.nombres.size(); ++i) suelta[i] = LeerTextoXML(r, c.nombres[i]);
        });
        QString sErr;
        switch (c.nombres.size()) {
        case 1: sErr = Error([&] { LeerTextosHijosXML(r, {{c.nombres[0], &una[0]}}); }); break;
        case 3:
            sErr = Error([&] {
                LeerTextosHijosXML(r, {{c.nombres[0], &una[0]}, {c.nombres[1], &una[1]}, {c.nombres[2], &una[2]}});
            });
            break;
        default:
            sErr = Error([&] {
                LeerTextosHijosXML(r, {{c.nombres[0], &una[0]}, {c.nombres[1], &una[1]}, {c.nombres[2], &una[2]},
                                       {c.nombres[3], &una[3]}});
            });
        }
        EXPECT_EQ(sErr, sErrSuelta) << c.nombres[0];
        EXPECT_EQ(una, suelta) << c.nombres[0];
    }
    QString a, b;
    LeerTextosHijosXML(r, {{"a", &a}, {"b", &b}});
    EXPECT_EQ(a, QStringLiteral("1<c>y"));
    EXPECT_EQ(b, QStringLiteral("2"));
    EXPECT_TRUE(Error([&] { LeerTextosHijosXML(r, {{"q", &a}}); }).contains(QStringLiteral("/r/q")));
}

// A file read from disk (UTF-8 files are parsed where they are read) loads
// as its bytes do: the same document, or the same reason, line and position
// even where the parser had rewritten the text before the fault.
TEST_F(LecturaXML, ArchivoComoSusBytes)
{
    const QByteArray casos[] = {
        "<r a=\"x\r\ny\">t&amp;u\r\nv\rw<b/></r>",
        "<r a=\"1\n2\n3\">&lt;&gt;\r\n\r\rx\r\n<b>\n</c></r>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>&amp;&amp;\n\xc3\xb1\n<b></r>",
        "<r>\n\n\xc3\x28</r>",
        "\xEF\xBB\xBF<r>\n<</r>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xf1\n<</r>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<r>\n<b>",
        "<r>texto",
        "<r/><",
        "",
    };
    for (const QByteArray& b : casos) {
        const QString sArchivo = Escribe(b, QStringLiteral("doc.xml"));
        pugi::xml_document dArchivo, dBytes;
        TErrorXML eArchivo, eBytes;
        const bool fArchivo = CargaDocumentoXML(sArchivo, dArchivo, eArchivo);
        EXPECT_EQ(fArchivo, CargaDocumentoXMLBytes(b, dBytes, eBytes)) << b.constData();
        EXPECT_EQ(eArchivo.sMotivo, eBytes.sMotivo) << b.constData();
        EXPECT_EQ(eArchivo.nLinea, eBytes.nLinea) << b.constData();
        EXPECT_EQ(eArchivo.nPosicion, eBytes.nPosicion) << b.constData();
        std::ostringstream sA, sB;
        dArchivo.save(sA);
        dBytes.save(sB);
        EXPECT_EQ(sA.str(), sB.str());
        if (!fArchivo) {
            EXPECT_FALSE(dArchivo.document_element());
        }
    }
}

TEST_F(LecturaXML, RealesConAmbosSeparadores)
{
    const auto r = Carga("<r><a>12,6</a><b>3,5</b><c>40.2</c><d>abc</d><e>2.5</e><f>-2,5</f></r>");
    {
        const TFormatoTemporal f(u'.');
        EXPECT_EQ(LeerRealXML(r, "a"), 13);   // second attempt, the separator switches to ","
        EXPECT_EQ(FormatoRegional().DecimalSeparator, u',');
        EXPECT_EQ(LeerRealXML(r, "b"), 4);    // first attempt now
        EXPECT_EQ(LeerRealXML(r, "c"), 40);   // and back to "."
        EXPECT_EQ(FormatoRegional().DecimalSeparator, u'.');
        EXPECT_FALSE(Error([&] { LeerRealEnteroXML(r, "a"); }).isEmpty());   // no retry
        EXPECT_FALSE(Error([&] { LeerRealXML(r, "d"); }).isEmpty());
    }
    {
        const TFormatoTemporal f(u',');
        EXPECT_FALSE(Error([&] { LeerRealEnteroXML(r, "e"); }).isEmpty());   // "2.5" is no real under ","
        EXPECT_EQ(LeerRealXML(r, "e"), 3);
        EXPECT_EQ(LeerRealXML(r, "f"), -2);   // a negative value is only truncated
    }
}

TEST_F(LecturaXML, Colores)
{
    const auto r = Carga("<r><a>16777215</a><b>16777216</b><c>-16777201</c></r>");
    EXPECT_EQ(LeerColorXML(r, "a"), 0xFFFFFF);
    EXPECT_FALSE(gLegado.fColoresFueraRango);
    EXPECT_EQ(LeerColorXML(r, "c"), -16777201);
    EXPECT_FALSE(gLegado.fColoresFueraRango);
    EXPECT_EQ(LeerColorXML(r, "b"), 255);
    EXPECT_TRUE(gLegado.fColoresFueraRango);
}

TEST_F(LecturaXML, LecturasToleranteYConDefecto)
{
    const auto r = Carga("<r><a>x</a><b>7</b></r>");
    int n = 3;
    LecturaTolerante([&] { n = LeerEnteroXML(r, "a"); });
    EXPECT_EQ(n, 3);
    LecturaTolerante([&] { n = LeerEnteroXML(r, "b"); });
    EXPECT_EQ(n, 7);
    EXPECT_EQ(LeerConDefecto([&] { return LeerEnteroXML(r, "falta"); }, -1), -1);
    EXPECT_EQ(LeerConDefecto([&] { return LeerTextoXML(r, "b"); }, QString()), QStringLiteral("7"));
}

TEST_F(LecturaXML, AjustarRutasMedia)
{
    Est().sCodigo = QStringLiteral("ABC");
    struct Caso {
        const char* sEntrada;
        const char* sSalida;
    };
    const Caso casos[] = {
        {"<img src=\"estudios/ABC/foto.png\">", "<img src=\"foto.png\">"},
        {"<img src=\"ESTUDIOS/ABC/foto.png\">", "<img src=\"ESTUDIOS/ABC/foto.png\">"},
        {"<img src=\"estudios/ABC/a.png\"><img src=\"Estudios/abc/b.png\">", "<img src=\"a.png\"><img src=\"b.png\">"},
        {"<img src=\"estudios/abc/a.png\">", "<img src=\"estudios/abc/a.png\">"},
        {"sin imagen", "sin imagen"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AjustarRutasMedia(QString::fromUtf8(c.sEntrada)), QString::fromUtf8(c.sSalida)) << c.sEntrada;
}

TEST_F(LecturaXML, AjustarImagenPNG)
{
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta() + QStringLiteral("img"));
    for (const char* s : {"foto.jpg", "logo.png"})
        QFile::copy(RutaDatosPrueba(QStringLiteral("krx/") + QLatin1String(s)), Carpeta() + QLatin1String(s));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/foto.jpg")), Carpeta() + QStringLiteral("img/FOTO.JPG"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/foto.jpg")), carpeta.Ruta() + QStringLiteral("fuera.jpg"));
    EXPECT_EQ(AjustarImagenPNG(QStringLiteral("foto.jpg")), QStringLiteral("foto.png"));
    EXPECT_EQ(QImage(Carpeta() + QStringLiteral("foto.png")).size(), QSize(4, 3));
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("foto.jpg")));
    EXPECT_EQ(AjustarImagenPNG(QStringLiteral("logo.png")), QStringLiteral("logo.png"));
    EXPECT_EQ(AjustarImagenPNG(QStringLiteral("img\\FOTO.JPG")), QStringLiteral("img\\FOTO.png"));
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("img/FOTO.png")));
    // A missing picture, one outside the study folder: the name stays, no file is written.
    EXPECT_EQ(AjustarImagenPNG(QStringLiteral("nada.gif")), QStringLiteral("nada.gif"));
    EXPECT_EQ(AjustarImagenPNG(QStringLiteral("../../fuera.jpg")), QStringLiteral("../../fuera.jpg"));
    const QString sAbs = carpeta.Ruta() + QStringLiteral("fuera.jpg");
    EXPECT_EQ(AjustarImagenPNG(sAbs), sAbs);
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + QStringLiteral("fuera.png")));
}

TEST_F(LecturaXML, EstiloDesdeFuenteEnSusDosFormas)
{
    Est().ListEstilos.Clear();
    for (int i = 1; i <= 9; ++i) {
        auto s = std::make_unique<TEstilo>();
        s->ID = i;
        s->Name = RetornaFamiliaFuente(QStringLiteral("Tahoma"));
        s->Size = 20 + i;
        Est().ListEstilos.Add(std::move(s));
    }
    const auto r = Carga("<r><f><fontname>Verdana</fontname><fontsize>10</fontsize><fontcolor>5</fontcolor>"
                         "<bold>1</bold><italic>0</italic><underline>1</underline><strikeout>0</strikeout></f>"
                         "<g><fontname>Verdana</fontname><fontsize>10</fontsize><fontcolor>5</fontcolor>"
                         "<bold>1</bold><italic>0</italic><underline>0</underline><strikeout>1</strikeout></g>"
                         "<h><fontname>Tahoma</fontname><fontsize>23</fontsize><fontcolor>0</fontcolor>"
                         "<bold>0</bold><italic>0</italic></h><x><fontname>Arial</fontname></x></r>");
    const TEstiloXML a = EstiloDesdeFuenteXML(r.child("f"), -1, true, TFormaEstilo::Numerada);
    EXPECT_TRUE(a.fNuevo);
    EXPECT_EQ(a.nEstilo, 10);
    EXPECT_EQ(a.sClase, QStringLiteral("Estilo 10"));
    EXPECT_TRUE(Est().ListEstilos.Last()->bsub);
    // Underline and strike-out take no part in the match.
    const TEstiloXML b = EstiloDesdeFuenteXML(r.child("g"), -1, true, TFormaEstilo::Nombrada);
    EXPECT_FALSE(b.fNuevo);
    EXPECT_EQ(b.nEstilo, 10);
    EXPECT_EQ(EstiloDesdeFuenteXML(r.child("h"), 2, true, TFormaEstilo::Nombrada).nEstilo, 3);
    Est().ListEstilos[9]->ID = 12;
    OlvidaIndiceEstilosXML();
    // The alignment is read only when it takes part in the match.
    EXPECT_FALSE(Error([&] { EstiloDesdeFuenteXML(r.child("h"), -1, false, TFormaEstilo::Nombrada); }).isEmpty());
    EXPECT_EQ(EstiloDesdeFuenteXML(r.child("h"), 2, false, TFormaEstilo::Nombrada).nEstilo, 3);
    // A missing match element is a load error, not a 0.
    EXPECT_FALSE(Error([&] { EstiloDesdeFuenteXML(r.child("x"), -1, true, TFormaEstilo::Nombrada); }).isEmpty());
    const auto r2 = Carga("<f><fontname>Impact</fontname><fontsize>8</fontsize><fontcolor>1</fontcolor>"
                          "<bold>0</bold><italic>1</italic><underline>0</underline><strikeout>0</strikeout></f>");
    const TEstiloXML d = EstiloDesdeFuenteXML(r2, -1, true, TFormaEstilo::Nombrada);
    EXPECT_EQ(d.nEstilo, 13);
    EXPECT_EQ(d.sClase, QStringLiteral("Nuevo_Estilo_13"));
    EXPECT_EQ(EstiloDesdeFuenteXML(r2, -1, true, TFormaEstilo::Nombrada).nEstilo, 13);
}

// Consecutive look-ups of legacy fonts answer as fresh ones: the same texts
// again, the alignment and suggested style read each time, a prefix that
// matched nothing, a missing element, a style counted since, another font
// list, a style changed in place.
TEST_F(LecturaXML, EstiloDeFuentesSeguidas)
{
    const QStringList anterior = gComun.slFuentes;
    gComun.slFuentes = {QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("Arial")};
    Est().ListEstilos.Clear();
    OlvidaIndiceEstilosXML();
    const auto estilo = [&](int nID, const char* sNombre, int nTam, bool fNegrita, int nAlin) {
        auto s = std::make_unique<TEstilo>();
        s->ID = nID;
        s->Name = QString::fromLatin1(sNombre);
        s->Size = nTam;
        s->bNegrita = fNegrita;
        s->nAlineacion = nAlin;
        Est().ListEstilos.Add(std::move(s));
    };
    estilo(1, "Tahoma", 10, false, 0);
    estilo(2, "Tahoma", 10, false, 1);
    estilo(3, "Verdana", 12, true, 0);
    const auto r = Carga("<r><t><fontname>Tahoma</fontname><fontsize>10</fontsize><fontcolor>0</fontcolor>"
                         "<bold>0</bold><italic>0</italic><alineacion>1</alineacion></t>"
                         "<t0><fontname>Tahoma</fontname><fontsize>10</fontsize><fontcolor>0</fontcolor>"
                         "<bold>0</bold><italic>0</italic><alineacion>0</alineacion></t0>"
                         "<tc><fontname>Ta<![CDATA[ho]]>ma</fontname><fontsize>10</fontsize><fontcolor>0</fontcolor>"
                         "<bold>0</bold><italic>0</italic></tc>"
                         "<v><fontname>Verdana</fontname><fontsize>12</fontsize><fontcolor>0</fontcolor>"
                         "<bold>1</bold><italic>0</italic></v>"
                         "<ts><fontname>Tahoma</fontname></ts>"
                         "<a><fontname>Arial</fontname><fontsize>10</fontsize><fontcolor>0</fontcolor>"
                         "<bold>0</bold><italic>0</italic></a><as><fontname>Arial</fontname></as></r>");
    constexpr int nError = -2;
    struct Paso {
        std::function<void()> antes;
        const char* sNodo;
        bool fIgnorar;
        int nSugerido;
        int nID;
    };
    const Paso pasos[] = {
        {{}, "t", true, -1, 1},
        {{}, "t", false, -1, 2},   // the same texts, the alignment compared
        {{}, "t0", false, -1, 1},
        {{}, "t", true, 1, 2},     // the suggested position
        {{}, "tc", true, -1, 1},   // a text in pieces
        {{}, "v", true, -1, 3},
        {{}, "ts", true, -1, nError},
        {{}, "a", true, -1, -1},
        {{}, "as", true, -1, -1},   // no style of the family: the size is not read
        {[&] { estilo(4, "Arial", 10, false, 0); }, "a", true, -1, 4},
        {{}, "as", true, -1, nError},
        {[&] { gComun.slFuentes = QStringList{QStringLiteral("Arial")}; }, "t", true, -1, 4},
        {[&] { gComun.slFuentes[0] = QStringLiteral("Verdana"); }, "t", true, -1, -1},
        {[&] { gComun.slFuentes = {QStringLiteral("Tahoma"), QStringLiteral("Verdana")}; }, "t", false, -1, 2},
        {[&] { Est().ListEstilos[1]->nAlineacion = 5; }, "t", false, -1, -1},
        {{}, "t", true, 1, 2},   // the suggested style, whatever its alignment
    };
    for (const Paso& p : pasos) {
        if (p.antes) p.antes();
        int nID = nError;
        const QString sErr = Error([&] { nID = BuscaEstiloFuenteXML(r.child(p.sNodo), p.fIgnorar, p.nSugerido); });
        EXPECT_EQ(nID, p.nID) << p.sNodo << " " << sErr.toStdString();
    }
    gComun.slFuentes = anterior;
}

}   // namespace
