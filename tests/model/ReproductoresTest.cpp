// Player parameter strings and player XML files, written out by hand.
#include "EntornoArchivo.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "persistence/ParametrosReproductor.h"
#include "model/TVariableQue.h"
#include "editing/XMLReproductor.h"

#include <QFile>

namespace {

// Common ground for the player tests: a study with code PRU inside the test's own folder, language
// 3 being edited, and the variable P5 that the parameter strings take their name from. Tests that
// need another language or no study code change the globals themselves after SetUp.
class ReproductoresTest : public EntornoArchivo {
protected:
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        // Colours are held with red in the low byte and written as RRGGBB, so 0x0000FF comes out
        // as 0xFF0000 in each bgColor below. White, black and pure green read the same both ways
        // and would not show a missing swap.
        Est().ColorPre = 0x0000FF;
        gEdicion.nIdiomaEdicion = 3;
        gComun.sCarpetaEstudios = carpeta.Ruta() + QStringLiteral("estudios");
        Est().sCodigo = QStringLiteral("PRU");
    }
    QByteArray Leer(const QString& sNombre) const
    {
        // A file that can't be opened gives a marker text, so a missing file is not mistaken for
        // an empty one and the failed comparison says which it was.
        QFile f(Carpeta() + sNombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
    }
    // Sets one property for one language. A name already in the list is updated where it stands
    // and a new one goes to the end, so the order of first calls is the order in which the brand
    // document meets the properties.
    static void Propiedad(TPropsRegla& r, const QString& sNom, const QString& sValor, int nIdioma = 1)
    {
        for (const auto& p : r.ilFlash)
            if (p->sPropiedad == sNom) {
                p->GuardaProp(nIdioma, sValor);
                return;
            }
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = sNom;
        p->GuardaProp(nIdioma, sValor);
        r.ilFlash.Add(std::move(p));
    }
    TVariableQue v{QStringLiteral("P5"), tvAlf};
};

TEST_F(ReproductoresTest, ReglaYCaras)
{
    TPropsRegla r;
    r.sNomVar = QStringLiteral("P5");
    r.fVorder = QStringLiteral("asc");
    r.fVdecimals = 1;
    r.fVbrandBgColor = 0xFFFFFF;
    r.fVbrandTextSize = 12;
    r.fVbrandMaxSize = 50;
    // A negative number is written with its sign, not cut to 0.
    r.fVbrandAreaHeight = -3;
    r.fVrulerType = QStringLiteral("t&x=1");
    r.fVrulerHeight = 20;
    r.fVrulerMinText = QStringLiteral("Mín");
    r.fVrulerLineColor = 0x00FF00;
    // Pure blue once written: 0xFF0000 has its set byte at the top and comes out as
    // termoColor=0x0000FF.
    r.fVtermoColor = 0xFF0000;
    r.fVshowRulerNumbers = QStringLiteral("true");
    r.fVshowValues = QStringLiteral("false");
    EXPECT_EQ(FlashVarsRegla(v, r),
              QStringLiteral("path=/&xmlName=P5_3.XML&player=Explorer&order=asc&decimals=1&bgColor=0xFF0000"
                             "&brandBgColor=0xFFFFFF&brandTextSize=12&brandMaxSize=50&brandAreaHeight=-3"
                             "&rulerType=t&x=1&rulerHeight=20&rulerMinText=Mín&rulerMaxText=&rulerColor=0x000000"
                             "&rulerLineColor=0x00FF00&termoColor=0x0000FF&showRulerNumbers=true&showValues=false"));
    // The suffix of xmlName follows the language being edited, so the same ruler now points to
    // P5_1.XML.
    gEdicion.nIdiomaEdicion = 1;
    EXPECT_TRUE(FlashVarsRegla(v, r).startsWith(QStringLiteral("path=/&xmlName=P5_1.XML&")));

    TPropsReglaCaras c;
    c.fVrulerType = QStringLiteral("a");
    c.fVrulerSections = QStringLiteral("5");
    c.fVfont = QStringLiteral("Arial");
    c.fVrulerMargin = 2;
    c.fVrulerHeight = 30;
    c.fVsmileyMinSize = 10;
    c.fVsmileyType = QStringLiteral("s");
    c.fVsmileyColorOver = 255;
    c.fVshowCuts = QStringLiteral("true");
    c.fVcutsNumber = 4;
    c.fVshowScale = QStringLiteral("false");
    c.fVmaxValue = 10;
    c.GuardaTexto(0, 1, QStringLiteral("Mucho"));
    // Stored for language 3 while language 1 is being edited since the change above: minText
    // therefore stays empty, whereas "Mucho", stored for language 1, fills maxText.
    c.GuardaTexto(1, 3, QStringLiteral("Poco"));
    const QString sSin =
        QStringLiteral("nomvar=P5&bgColor=0xFF0000&rulerType=a&rulerSections=5&font=Arial&numDecimals=0"
                       "&rulerColor=0x000000&outLineColor=0x000000&rulerMargin=2&rulerHeight=30&smileyMinSize=10"
                       "&smileyType=s&smileyColorOver=0xFF0000&showCuts=true&cutsNumber=4&showScale=false"
                       "&minValue=0&maxValue=10&maxText=Mucho&minText=&dialColor=0x000000");
    // No initial value has been set yet, so the string ends at dialColor with no gRetorno at all.
    EXPECT_EQ(FlashVarsReglaCaras(v, c), sSin);
    // The initial value is written with a point under either decimal separator: 2.5 gives
    // gRetorno=2.5 even when the format asks for a comma. The slider's vini, further down, does
    // follow the format.
    for (QChar cSep : {u',', u'.'}) {
        TFormatoTemporal f(cSep);
        c.fVValorIni = 2.5;
        EXPECT_EQ(FlashVarsReglaCaras(v, c), sSin + QStringLiteral("&gRetorno=2.5"));
    }
    c.fVrulerImage = QStringLiteral("r.png");
    c.fVsmileyImages = QStringLiteral("caras");
    // The image parameters appear only once they are set, each with a slash in front, between
    // bgColor and rulerType. Just the start is compared because the initial value from the loop is
    // still there and adds gRetorno at the end.
    EXPECT_TRUE(FlashVarsReglaCaras(v, c).startsWith(
        QStringLiteral("nomvar=P5&bgColor=0xFF0000&rulerImage=/r.png&smileyImages=/caras&rulerType=a")));
}

TEST_F(ReproductoresTest, PodiumRankingYSlider)
{
    TPropsPodium p;
    p.fVorder = QStringLiteral("desc");
    p.fVfont = QStringLiteral("Verdana");
    p.fVpodiumLevels = 3;
    p.fVToolTipColor = 0x0000FF;
    // Unlike the ruler, the podium names one file for all languages, P5.xml with no suffix, and
    // lang is es although language 3 is being edited.
    EXPECT_EQ(FlashVarsPodium(v, p),
              QStringLiteral("path=/&xmlName=P5.xml&lang=es&interfaz=Explorer&order=desc&showBrands=false"
                             "&brandBgColor=0x000000&brandTextSize=0&brandTextColor=0x000000&brandMaxSize=0"
                             "&font=Verdana&bgColor=0xFF0000&podiumColor=0x000000&podiumOutColor=0x000000"
                             "&podiumOverColor=0x000000&podiumFont=&podiumNumberSize=0&podiumNumberColor=0x000000"
                             "&type=&podiumLevels=3&podiumPosition=&podiumOrder=&showToolTip=&ToolTipColor=0xFF0000"
                             "&ToolTipLineColor=0x000000"));

    TPropsRank r;
    // The quotes around the font name are dropped on writing, giving font=Arial; the slider does
    // the same with its text font.
    r.fVfont = QStringLiteral("\"Arial\"");
    r.fVbNS = 1;
    // The tail shared by both expectations: adding lines changes only the two lists at the head of
    // the string.
    const QString sResto = QStringLiteral(
        "&movim=0&minmarca=0&aleatorio=&completo=0&colorf=0x000000&colorb=0x000000&font=Arial&font_color=0x000000"
        "&font_tam=0&font_negrita=0&font_cursiva=0&blimpiar=0&mosquedan=0&mosNS=1&mosNC=0&columnas=0");
    EXPECT_EQ(FlashVarsRank(v, r), QStringLiteral("showmarcas=&marcasfijas=") + sResto);
    // Each line adds one place to both lists, joined by # with none at the end. The fixed flags 0,
    // 1, 0 give marcasfijas=0#1#0, while showmarcas has a 1 for each line.
    for (int f : {0, 1, 0}) {
        auto l = std::make_unique<TLineasRank>();
        l->nFijo = f;
        r.ilLineas.Add(std::move(l));
    }
    EXPECT_EQ(FlashVarsRank(v, r), QStringLiteral("showmarcas=1#1#1&marcasfijas=0#1#0") + sResto);

    TPropsSlider s;
    // A type the writer does not know is written as basico.
    s.fVtipo = QStringLiteral("otro");
    s.fVvini = 0.5;
    s.fVvfin = 3;
    s.fVtextfont = QStringLiteral("\"Times\"");
    s.fVtextfontBold = 1;
    // Only the 1 given to fVtextfontBold comes out as true; this 2 is written as false, so the
    // test is not for any non-zero value.
    s.fVfontItalic = 2;
    // Language 3 is the one being edited here, so this text reaches textini.
    s.GuardaTexto(0, 3, QStringLiteral("máx"));
    // The start value follows the decimal separator in force: 0.5 is written 0,5 with a comma and
    // 0.5 with a point. The end value 3 is whole and has no decimals in either case.
    const struct {
        QChar cSep;
        const char* sVini;
    } casos[] = {{u',', "0,5"}, {u'.', "0.5"}};
    for (const auto& c : casos) {
        TFormatoTemporal f(c.cSep);
        EXPECT_EQ(FlashVarsSlider(v, s),
                  QStringLiteral("tipo=basico&heightRect=0&colorRect=0x000000&colorLineRect=0x000000"
                                 "&colorRelleno=0x000000&selector=&mosetiq=&vini=") +
                      QLatin1String(c.sVini) +
                      QStringLiteral("&vfin=3&textini=máx&textfin=&textfont=Times&textfontColor=0x000000"
                                     "&textfontSize=0&textfontBold=true&textfontItalic=false&marks="
                                     "&secLineColor=0x000000&tipopasos=&numDecimals=0&aleatorio=&font="
                                     "&fontColor=0x000000&fontSize=0&fontBold=false&fontItalic=false&vishint="
                                     "&mosNS=false&mosNC=false"));
    }
}

TEST_F(ReproductoresTest, FicherosDeMarcasPorIdioma)
{
    // XMLMarcas writes one file per language of the study. With language 3 added next to language
    // 1, one call must leave both P5_1.XML and P5_3.XML.
    auto i3 = std::make_unique<TIdiomas>();
    i3->nIdioma = 3;
    Est().ListIdiomas.Add(std::move(i3));
    TPropsRegla r;
    r.sNomVar = QStringLiteral("P5");
    Propiedad(r, QStringLiteral("marcas0"), QStringLiteral("Uno & <dos>"));
    Propiedad(r, QStringLiteral("imagenes0"), QStringLiteral("a.png"));
    // The colour property is a decimal number in a text: 255 is 0x0000FF with red in the low byte,
    // hence col="FF0000".
    Propiedad(r, QStringLiteral("colores0"), QStringLiteral("255"));
    Propiedad(r, QStringLiteral("textos0"), QStringLiteral("Texto \"1\""));
    Propiedad(r, QStringLiteral("textos0"), QStringLiteral("Text 3"), 3);
    Propiedad(r, QStringLiteral("marcas1"), QStringLiteral("Dos"));
    // An empty colour is accepted and gives col="", unlike a text that is no number, which stops
    // the whole document.
    Propiedad(r, QStringLiteral("colores1"), QString());
    Propiedad(r, QStringLiteral("textos1"), QStringLiteral("T"));
    XMLMarcas(r);
    EXPECT_EQ(Leer(QStringLiteral("P5_1.XML")),
              QByteArray("<marcas><marca ord=\"0\" ima=\"a.png\" col=\"FF0000\" tex=\"Texto &quot;1&quot;\">Uno &amp; "
                         "&lt;dos&gt;</marca><marca ord=\"1\" ima=\"a.png\" col=\"\" tex=\"T\">Dos</marca></marcas>"));
    // Names, images and colours stored for language 1 also serve the language 3 file, but the
    // texts do not: brand 0 has its own "Text 3", and brand 1, with a text in language 1 only,
    // gets tex="".
    EXPECT_EQ(Leer(QStringLiteral("P5_3.XML")),
              QByteArray("<marcas><marca ord=\"0\" ima=\"a.png\" col=\"FF0000\" tex=\"Text 3\">Uno &amp; "
                         "&lt;dos&gt;</marca><marca ord=\"1\" ima=\"a.png\" col=\"\" tex=\"\">Dos</marca></marcas>"));

    // textos0 before marcas0: brand 0 without a name, the later marcas0 ignored.
    TPropsRegla t;
    Propiedad(t, QStringLiteral("textos0"), QStringLiteral("x"));
    Propiedad(t, QStringLiteral("marcas0"), QStringLiteral("tarde"));
    QByteArray s;
    // The builder needs no widget name, as t has none; the name matters only to XMLMarcas, which
    // makes the file name from it. The result tells whether the document could be built, and the
    // bytes come back in s.
    ASSERT_TRUE(DocumentoXMLMarcas(t, 1, s));
    EXPECT_EQ(s, QByteArray("<marcas><marca ord=\"0\" ima=\"\" col=\"\" tex=\"x\"/></marcas>"));

    // A colour that is no number leaves every language without a file, the
    // earlier ones removed.
    Propiedad(r, QStringLiteral("colores0"), QStringLiteral("abc"));
    // Makes sure the file is there beforehand; otherwise the check after the next call would pass
    // without anything having been removed.
    ASSERT_TRUE(QFile::exists(Carpeta() + QStringLiteral("P5_1.XML")));
    XMLMarcas(r);
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("P5_1.XML")));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("P5_3.XML")));
    EXPECT_FALSE(DocumentoXMLMarcas(r, 1, s));
    // A widget not named as a field writes no file.
    r.sNomVar = QStringLiteral("../P5");
    // The colour is made valid again so that the name is the only reason left for not writing. The
    // check below looks one folder up, where "../P5" would lead.
    Propiedad(r, QStringLiteral("colores0"), QStringLiteral("1"));
    XMLMarcas(r);
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + QStringLiteral("estudios/P5_1.XML")));
}

TEST_F(ReproductoresTest, EstantesYPodium)
{
    TPropsSuper s;
    s.sNomVar = QStringLiteral("P6");
    const struct {
        int balda, ordh, ordv;
        // Shelf and orders count from 1 here and from 0 in the file: shelf 1 with orders 1 and 2
        // becomes balda 0 with ordH 0 and ordV 1. The offers cover a number with a comma, written
        // 2.5, and two that are written as 0, the empty one and "1@".
        const char* oferta;
    } productos[] = {{1, 1, 2, "2,5"}, {1, 2, 1, ""}, {2, 1, 1, "1@"}};
    for (const auto& p : productos) {
        auto l = std::make_unique<TLineasSuper>();
        l->balda = p.balda;
        l->ordh = p.ordh;
        l->ordv = p.ordv;
        l->oferta = QLatin1String(p.oferta);
        l->imagen = QStringLiteral("i.png");
        l->marca = QStringLiteral("M");
        s.ilLineas.Add(std::move(l));
    }
    // The offers are typed with a comma, so that separator must be in force while they are read.
    // It lasts to the end of the test and also covers the price 1,25 further down.
    TFormatoTemporal f(u',');
    XMLSuper(s);
    // The translation block is the same for any shelf widget and goes before the brands. The
    // literal is split after \xb1 because a hex escape takes as many hex digits as follow, and the
    // "ad" of "adir" would be read as part of it.
    const QByteArray sTrad =
        "<translation><item tag=\"carro\" es=\"Carro de compras\" ct=\"Carro de compres\"/>"
        "<item tag=\"lista\" es=\"Lista de compras\" ct=\"Llista de compres\"/><item tag=\"cerrar\" es=\"Cerrar\" ct=\"Tancar\"/>"
        "<item tag=\"precio\" es=\"Precio\" ct=\"Preu\"/><item tag=\"oferta\" es=\"Oferta\" ct=\"Oferta\"/>"
        "<item tag=\"cantidad\" es=\"Cantidad\" ct=\"Quantitat\"/><item tag=\"imagen\" es=\"Imagen\" ct=\"Imatge\"/>"
        "<item tag=\"producto\" es=\"Producto\" ct=\"Producte\"/><item tag=\"devolver\" es=\"Devolver\" ct=\"Retornar\"/>"
        "<item tag=\"total\" es=\"Total compra\" ct=\"Total compra\"/>"
        "<item tag=\"sumar\" es=\"A\xc3\xb1" "adir producto al carro de compra\" ct=\"Afegir producte al carro de compres\"/>"
        "</translation>";
    // Product numbers start again at 0 on each shelf, so the only product of the second shelf is
    // number 0 and not 2.
    EXPECT_EQ(Leer(QStringLiteral("P6.XML")),
              QByteArray("<super>") + sTrad +
                  "<marcas><balda numero=\"0\"><marca numero=\"0\" ordH=\"0\" ordV=\"1\" hor=\"0\" ver=\"0\" ofe=\"2.5\" "
                  "ima=\"i.png\">M</marca><marca numero=\"1\" ordH=\"1\" ordV=\"0\" hor=\"0\" ver=\"0\" ofe=\"0\" "
                  "ima=\"i.png\">M</marca></balda><balda numero=\"1\"><marca numero=\"0\" ordH=\"0\" ordV=\"0\" "
                  "hor=\"0\" ver=\"0\" ofe=\"0\" ima=\"i.png\">M</marca></balda></marcas></super>");
    // An offer that is no number keeps the previous file.
    s.ilLineas[1]->oferta = QStringLiteral("abc");
    const QByteArray anterior = Leer(QStringLiteral("P6.XML"));
    XMLSuper(s);
    // A failed shelf document leaves the file as it was, whereas XMLMarcas removes its files when
    // a colour fails.
    EXPECT_EQ(Leer(QStringLiteral("P6.XML")), anterior);

    TPropsSuperA a;
    a.sNomVar = QStringLiteral("P9");
    // Ten products go onto three shelves. The last one holds products 6 to 9, numbered 0 to 3
    // within the shelf, which is why the final toy is number 3 with text 9.
    for (int i = 0; i < 10; ++i) {
        auto l = std::make_unique<TLineasSuperA>();
        l->precio = QStringLiteral("1,25");
        l->texto = QString::number(i);
        a.ilLineas.Add(std::move(l));
    }
    const QByteArray b = DocumentoXMLBaldas(a);
    EXPECT_TRUE(b.startsWith("<super><balda numero=\"0\"><toy numero=\"0\" price=\"1.25\" image=\"\">0</toy>"));
    EXPECT_EQ(b.count("<balda"), 3);
    EXPECT_TRUE(b.endsWith("<toy numero=\"3\" price=\"1.25\" image=\"\">9</toy></balda></super>"));

    TPropsPodium p;
    p.sNomVar = QStringLiteral("P7");
    auto l = std::make_unique<TLineasPodium>();
    // The podium order is written as stored, without the step down by one that the shelf orders
    // get.
    l->ord = 3;
    l->img = QStringLiteral("a.png");
    l->texto = QStringLiteral("Gold");
    p.ilLineas.Add(std::move(l));
    XMLPodium(p);
    EXPECT_EQ(Leer(QStringLiteral("P7.XML")), QByteArray("<marcas><marca ord=\"3\" ima=\"a.png\" tex=\"Gold\"/></marcas>"));
    // Without a study code no file is written anywhere.
    Est().sCodigo.clear();
    p.sNomVar = QStringLiteral("P8");
    XMLPodium(p);
    // The places a path built from an empty code could lead to are checked: the studies folder
    // itself and the current folder.
    EXPECT_FALSE(QFile::exists(gComun.sCarpetaEstudios + QStringLiteral("/P8.XML")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("P8.XML")));
}

// Without a study code the shelf has nowhere to go: the log tells whether its
// document could be built, by either road to the writer.
TEST_F(ReproductoresTest, EstanteSinCarpetaSoloSeComprueba)
{
    Est().sCodigo.clear();
    TFormatoTemporal f(u',');
    // With no file to look at, the log is the only trace of what the writer decided, so it must be
    // on before the first call.
    gComun.fLogActivo = true;
    TPropsSuper s;
    s.sNomVar = QStringLiteral("P6");
    s.ilLineas.Add(std::make_unique<TLineasSuper>());
    s.ilLineas[0]->oferta = QStringLiteral("2,5");
    XMLSuper(s);
    // The other road: the document is built first, as an argument, and then handed to the writer.
    // It must leave the same message as the one-argument call above.
    XMLSuper(s, DocumentoAEscribirXMLSuper(s));
    s.ilLineas[0]->oferta = QStringLiteral("abc");
    XMLSuper(s);
    XMLSuper(s, DocumentoAEscribirXMLSuper(s));
    s.sNomVar = QStringLiteral("1P");   // no field name: told once
    // The offer is still "abc", yet only the name is reported: a bad name ends the matter before
    // the offer is told.
    XMLSuper(s, DocumentoAEscribirXMLSuper(s));
    XMLSuper(s);
    // Closed before the file is read, so that all the lines are in it.
    CerrarLog();
    gComun.fLogActivo = false;
    QStringList sl;
    // Log lines are fields split by tabs; the first two are dropped and the message is compared.
    // The file is Latin-1, which is why the expected accents are given by code, 0xE1 for á and
    // 0xF3 for ó.
    for (const QByteArray& l : carpeta.Leer(QStringLiteral("guarda.log")).split('\n'))
        if (!l.trimmed().isEmpty()) sl << QString::fromLatin1(l.trimmed()).section(u'\t', 2);
    const QString sNombre = QStringLiteral("XML: nombre no v") + QChar(0xE1) + QStringLiteral("lido 1P");
    const QString sSin = QStringLiteral("XML P6: sin carpeta de estudios o c") + QChar(0xF3) + QStringLiteral("digo");
    EXPECT_EQ(sl, (QStringList{sSin, sSin, QStringLiteral("XML : oferta no v") + QChar(0xE1) + QStringLiteral("lida"),
                               QStringLiteral("XML : oferta no v") + QChar(0xE1) + QStringLiteral("lida"),
                               sNombre, sNombre}));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("P6.XML")));
}

}   // namespace
