/*
 * Pins down the CSS text a TEstilo produces, how a study numbers, finds and copies its styles, and
 * what a style keeps on its way through a JSON node. The CSS tests need no study and work on loose
 * TEstilo objects. The RegistroEstilos tests run on a fresh study, because new IDs are worked out
 * from the styles already in its ListEstilos. The last test covers the whole style sheet, in which
 * a style's name becomes a class selector.
 */
#include "EntornoModelo.h"
#include "model/TEstilo.h"

#include <functional>

namespace {

// One row of the table: preparar changes a default style, and sCss is the complete text expected
// from it.
struct CasoCss {
    const char* sNombre;
    std::function<void(TEstilo&)> preparar;
    const char* sCss;
};

}   // namespace

// Compares whole strings, so the order, the leading space and even the double space after
// "text-decoration:" count. Colours keep red in the lowest byte: 0x0000FF comes out as #FF0000.
// Opacity is held in thousandths, 500 giving 0.5, and is written only along with a background.
TEST(EstiloCss, DeclaracionesEnSuOrden)
{
    // The uniform border takes its style and width from the top side: style 4 and width 2 give
    // "2pt double", while a style set on the right alone writes no border.
    const CasoCss casos[] = {
        {"solo fuente y tamano", [](TEstilo& e) { e.Name = QStringLiteral("Arial"); e.Size = 12; },
         " font-family: Arial; font-size: 12pt; color: #000000;"},
        {"subrayado y sobrerayado", [](TEstilo& e) { e.bsub = e.bsobre = true; },
         " color: #000000; text-decoration:  underline overline;"},
        {"negrita cursiva alineacion y mayusculas",
         [](TEstilo& e) { e.bNegrita = e.bCursiva = true; e.nAlineacion = 3; e.nMayus = 2; e.Color = 0x0000FF; },
         " color: #FF0000; font-weight: bold; font-style: italic; text-align: justify; text-transform: uppercase;"},
        {"fondo con opacidad", [](TEstilo& e) { e.bFondo = true; e.ColorFondo = 0x00FF00; e.Opacidad = 500; },
         " color: #000000; background-color: #00FF00; opacity: 0.5;"},
        {"opacidad sin fondo no se escribe", [](TEstilo& e) { e.Opacidad = 250; }, " color: #000000;"},
        {"bordes por lado: arriba, derecha, izquierda, abajo",
         [](TEstilo& e) {
             // Set as bottom, top, left but written as top, left, bottom, so the order comes from
             // EstiloaCSS. Styles 1, 2 and 3 come out as solid, dotted and dashed. The right side
             // has no style and writes nothing.
             e.nFondoBottom = 2; e.nGrosorBottom = 4;
             e.nFondoTop = 1; e.nGrosorTop = 1;
             e.nFondoLeft = 3; e.nGrosorLeft = 2; e.ColorLeft = 0xFF;
         },
         " color: #000000; border-top-style: solid; border-top-width: 1px; border-top-color: #000000;"
         " border-left-style: dashed; border-left-width: 2px; border-left-color: #FF0000;"
         " border-bottom-style: dotted; border-bottom-width: 4px; border-bottom-color: #000000;"},
        {"borde uniforme en puntos", [](TEstilo& e) { e.bBorde = true; e.nFondoTop = 4; e.nGrosorTop = 2; e.nFondoLeft = 1; },
         " color: #000000; border: 2pt double #000000;"},
        {"borde uniforme sin estilo arriba", [](TEstilo& e) { e.bBorde = true; e.nFondoRight = 1; }, " color: #000000;"},
        {"margenes y rellenos: arriba, abajo, derecha, izquierda",
         [](TEstilo& e) { e.MargLeft = 1; e.MargTop = 2; e.PadRight = 3; e.PadBottom = 4; },
         " color: #000000; margin-top: 2px; margin-left: 1px; padding-bottom: 4px; padding-right: 3px;"},
        {"interlineado al final sin punto y coma", [](TEstilo& e) { e.sInterlineado = QStringLiteral("1.5"); e.MargTop = 1; },
         " color: #000000; margin-top: 1px; line-height:1.5"},
    };
    for (const CasoCss& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // A new style for each row, so nothing set by one case reaches the next.
        TEstilo e;
        c.preparar(e);
        EXPECT_EQ(e.EstiloaCSS(), QString::fromLatin1(c.sCss));
    }
}

// CSS needs a point whatever the regional format says. 1250 gives 1.25, and 1000 gives 1 with no
// trailing zeros.
TEST(EstiloCss, LaOpacidadLlevaPuntoConCualquierSeparadorDecimal)
{
    const TFormatoTemporal coma(QLatin1Char(','));
    TEstilo e;
    e.bFondo = true;
    e.Opacidad = 1250;
    EXPECT_TRUE(e.EstiloaCSS().endsWith(QStringLiteral(" opacity: 1.25;")));
    e.Opacidad = 1000;
    EXPECT_TRUE(e.EstiloaCSS().endsWith(QStringLiteral(" opacity: 1;")));
}

using RegistroEstilos = EntornoModelo;

// The next ID is the highest one plus 1: an empty list gives 1, and 1, 7, -3, 2 give 8.
// BuscarEstilo returns the ID and is case sensitive, whereas BuscarIndexEstilo returns the
// position, so E2, added fourth, is at 3.
TEST_F(RegistroEstilos, SiguienteIDYBusquedas)
{
    TEstudioQue& e = Est();
    EXPECT_EQ(e.SiguienteIDEstilo(), 1);
    for (int nID : {1, 7, -3, 2}) {
        auto st = std::make_unique<TEstilo>();
        st->ID = nID;
        st->Nombre = QStringLiteral("E%1").arg(nID);
        e.ListEstilos.Add(std::move(st));
    }
    EXPECT_EQ(e.SiguienteIDEstilo(), 8);
    EXPECT_EQ(e.BuscarEstilo(QStringLiteral("E7")), 7);
    EXPECT_EQ(e.BuscarEstilo(QStringLiteral("e7")), -1);
    EXPECT_EQ(e.BuscarIndexEstilo(QStringLiteral("E2")), 3);
    EXPECT_EQ(e.RetornaEstilo(7)->Nombre, QStringLiteral("E7"));
    EXPECT_EQ(e.RetornaEstilo(5), nullptr);
}

// The copy gets the study's next ID, not the 3 of its source, and a name built from that ID.
TEST_F(RegistroEstilos, ReplicarNoCopiaMayusculasNiInterlineado)
{
    TEstilo temp;
    temp.ID = 3;
    temp.Nombre = QStringLiteral("Pegado");
    temp.Name = QStringLiteral("Verdana");
    temp.nMayus = 2;
    temp.sInterlineado = QStringLiteral("2");
    temp.MargTop = 5;
    const int nID = Est().ReplicarEstilo(temp);
    EXPECT_EQ(nID, 1);
    const TEstilo* e = Est().RetornaEstilo(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Nombre, QStringLiteral("Estilo_copiado_1"));
    EXPECT_EQ(e->Name, QStringLiteral("Verdana"));
    EXPECT_EQ(e->MargTop, 5);
    // Both fields hold the defaults of a new style and not the values set in temp.
    EXPECT_EQ(e->nMayus, 0);
    EXPECT_EQ(e->sInterlineado, QStringLiteral("normal"));
    EXPECT_FALSE(e->EstiloaCSS().contains(QStringLiteral("text-transform")));
}

TEST_F(RegistroEstilos, NodoDelArchivoIdaYVuelta)
{
    TEstilo e;
    e.ID = 4;
    e.Nombre = QStringLiteral("Titulo");
    e.Color = -7;
    e.bNegrita = true;
    e.bsobre = true;
    e.Opacidad = 300;
    e.nGrosorTop = 3;
    json::object o;
    e.Guardar(o);
    // Guardar changes the style it writes: the negative colour becomes 0 in the object as well as
    // in the node.
    EXPECT_EQ(e.Color, 0);
    EXPECT_EQ(o.at("fncol").as_int64(), 0);
    EXPECT_EQ(o.at("fnb").as_int64(), 1);
    // The line spacing was left at its default, and then the key is not written.
    EXPECT_FALSE(o.contains("interlin"));
    EXPECT_EQ(o.at("grosortop").as_int64(), 3);

    // Loading turns this into a usable class name: the space goes, the point becomes an
    // underscore, and the leading digit gets an underscore in front, giving "_1Mi_estilo".
    o["nombre"] = "1 Mi.estilo";
    Est().ListEstilos.Add(std::make_unique<TEstilo>());   // ID 0: the next is 1
    TEstilo leido;
    // The ID is given anew from the current study's list, so the result is 1 although the saved
    // style had 4.
    leido.Cargar(o);
    EXPECT_EQ(leido.ID, 1);
    EXPECT_EQ(leido.Nombre, QStringLiteral("_1Mi_estilo"));
    EXPECT_TRUE(leido.bNegrita);
    EXPECT_TRUE(leido.bsobre);
    EXPECT_EQ(leido.Opacidad, 300);
    EXPECT_EQ(leido.nGrosorTop, 3);
    EXPECT_EQ(leido.sInterlineado, QStringLiteral("normal"));

    // A flag of 2 does not count as set, and the missing opacity reads as 0.
    json::object dos{{"fnb", 2}, {"interlin", "1.2"}};
    TEstilo otro;
    otro.Cargar(dos);
    EXPECT_FALSE(otro.bNegrita);
    EXPECT_EQ(otro.Opacidad, 0);
    EXPECT_EQ(otro.sInterlineado, QStringLiteral("1.2"));
}

TEST_F(RegistroEstilos, HojaDeEstilosDelEstudio)
{
    auto st = std::make_unique<TEstilo>();
    st->Nombre = QStringLiteral("T");
    // The double quotes come out as single quotes in the style sheet.
    st->Name = QStringLiteral("\"Open Sans\"");
    Est().ListEstilos.Add(std::move(st));
    Est().nTamRadCheck = 3;
    const QString s = Est().EstilosaCSS();
    EXPECT_TRUE(s.startsWith(QStringLiteral(" .T { font-family: 'Open Sans'; color: #000000;} ")));
    EXPECT_TRUE(s.contains(QStringLiteral("input[type='radio']{width: 26px")));
    EXPECT_TRUE(s.endsWith(QStringLiteral("cursor:pointer;font-size:25px} ")));
}
