// Table types, field types and methods as data; the method codec.
#include "dialogs/itemtables/TiposTabla.h"

#include "EntornoCuadro.h"

namespace {
class TiposTablaT : public EntornoCuadro {};
}

TEST_F(TiposTablaT, OfrecidosPorTipo)
{
    // Field types depend on the table type alone, methods on the table type and the field type
    // together. That is why Normal has two rows: Múltiple swaps radio buttons for check buttons
    // and loses the drop-down list and the slider. The lists are compared in order, and an empty
    // method list means the type offers none.
    struct {
        int nTipo;
        TTipoVar t;
        QStringList tipos, metodos;
    } casos[] = {
        {nTablaNormal, tvCatNom, {U("Categoría"), U("Múltiple"), U("Numérica métrica"), U("Numérica ordinal")},
         {U("Botones de radio"), U("Botones"), U("Lista desplegable"), U("Slider")}},
        {nTablaNormal, tvMul, {U("Categoría"), U("Múltiple"), U("Numérica métrica"), U("Numérica ordinal")},
         {U("Botones de check"), U("Botones")}},
        {nTablaValoracion, tvNumMet, {U("Numérica métrica")}, {U("Cuadro de texto"), U("Slider")}},
        {nTablaReparto, tvNumMet, {U("Numérica métrica")}, {}},
        {nTablaRanking, tvNumOrd, {U("Numérica ordinal")}, {}},
        {nTablaTexto, tvAlf, {U("Alfanumérica"), U("Fecha"), U("Hora")}, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NombresTiposCampo(c.nTipo), c.tipos) << c.nTipo;
        EXPECT_EQ(MetodosOfrecidos(c.nTipo, c.t), c.metodos) << c.nTipo;
    }
    EXPECT_EQ(NombresTiposTabla(), QStringList({"Normal", U("Valoración"), "Reparto", "Ranking", "Texto"}));
}

TEST_F(TiposTablaT, MostradosPorTipo)
{
    // method, codes, range, heading, control, NS/NC, placeholder, points, maximum, "Completo", field combo
    struct {
        int nTipo;
        // The flags follow the order named above, and the array read from the rule below must keep
        // it, because the two are compared by index. Valoración, for example, sets positions 0, 2,
        // 3, 5 and 6: method, range, heading, NS/NC and placeholder.
        bool f[11];
    } casos[] = {
        {nTablaNormal, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {nTablaValoracion, {1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0}},
        {nTablaReparto, {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}},
        {nTablaRanking, {0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0}},
        {nTablaTexto, {0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1}},
    };
    for (const auto& c : casos) {
        const TReglaTipoTabla& r = ReglaTipoTabla(c.nTipo);
        const bool f[] = {r.fMetodo, r.fCodigos, r.fRango, r.fCabecera, r.fTextoControl, r.fNoSabe,
                          r.fDescriptor, r.fPuntos, r.fMaximo, r.fCompleto, r.fTipoCampoVisible};
        for (int i = 0; i < 11; ++i) EXPECT_EQ(f[i], c.f[i]) << "type " << c.nTipo << " flag " << i;
    }
    // A type number with no rule of its own falls back to the Normal rule instead of failing.
    EXPECT_EQ(ReglaTipoTabla(9).nTipo, nTablaNormal);
}

TEST_F(TiposTablaT, PresetsDelEstudio)
{
    // A position in the field types offered for Normal, so 1 is Múltiple. The method preset then
    // counts within the methods of that field type.
    Est().ntiponormal = 1;
    Est().nmetodonormal = 1;
    Est().valintronormal = U("&");
    Est().nmetodovaloracion = 5;   // outside the list: none
    Est().nsreparto = U("998");
    Est().ncreparto = U("999");
    Est().ntipotexto = 2;
    Est().btextomulti = true;
    Est().nlineasmulti = 4;
    Est().ilTextosAuto.Clear();
    // Entry i carries the text "auto i", so an expected heading such as "auto 112" shows which
    // position was read. 116 entries are the fewest that reach position 115, which Ranking uses.
    for (int i = 0; i < 116; ++i) {
        Est().ilTextosAuto.Add(std::make_unique<TTXTAuto>());
        auto t = std::make_unique<TTXTTexto>();
        t->nIdioma = 1;
        t->sTexto = QStringLiteral("auto %1").arg(i);
        Est().ilTextosAuto.Last()->ilTxt.Add(std::move(t));
    }
    TPresetsTipo p = PresetsTipo(nTablaNormal, Est(), 1);
    EXPECT_EQ(p.nTipoCampo, 1);
    EXPECT_EQ(p.nMetodo, 1);   // "Botones" among the two of Múltiple
    EXPECT_EQ(p.sValIntro, U("&"));
    EXPECT_FALSE(p.fCabecera);
    p = PresetsTipo(nTablaValoracion, Est(), 1);
    EXPECT_EQ(p.nMetodo, -1);
    EXPECT_EQ(p.sCabecera, U("auto 112"));
    p = PresetsTipo(nTablaReparto, Est(), 1);
    EXPECT_EQ(p.sCabecera, U("auto 113"));
    EXPECT_EQ(p.sControl, U("auto 114"));
    EXPECT_EQ(p.sNS, U("998"));
    EXPECT_EQ(p.sNC, U("999"));
    p = PresetsTipo(nTablaRanking, Est(), 1);
    // Ranking's heading is a fixed word, while its control text comes from the automatic texts.
    EXPECT_EQ(p.sCabecera, U("Ranking"));
    EXPECT_EQ(p.sControl, U("auto 115"));
    p = PresetsTipo(nTablaTexto, Est(), 1);
    // Texto has a heading switched on but no preset text for it, whereas Normal has the heading
    // switched off.
    EXPECT_TRUE(p.fCabecera);
    EXPECT_EQ(p.sCabecera, QString());
    EXPECT_EQ(p.nTipoCampo, 2);
    EXPECT_TRUE(p.fMulti);
    EXPECT_EQ(p.nLineas, 4);
    // No automatic texts in language 2: empty headings.
    EXPECT_EQ(PresetsTipo(nTablaReparto, Est(), 2).sCabecera, QString());
}

TEST_F(TiposTablaT, CodecDeMetodos)
{
    struct {
        const char* sMetodo;
        // The bool marks buttons, the first number the drop-down list and the second the slider,
        // with -1 for off. Radio buttons, check buttons, the text box and no method share {false,
        // -1, -1}, so the way back needs the table type and the field type to tell them apart.
        TFlagsMetodo f;
    } ida[] = {
        {"Botones de radio", {false, -1, -1}}, {"Botones de check", {false, -1, -1}}, {"Botones", {true, -1, -1}},
        {"Lista desplegable", {false, 1, -1}}, {"Slider", {false, -1, 1}},        {"Cuadro de texto", {false, -1, -1}},
        {"", {false, -1, -1}},
    };
    for (const auto& c : ida) EXPECT_EQ(FlagsDeMetodo(U(c.sMetodo)), c.f) << c.sMetodo;
    // The slider wins over the list and the list over the buttons: {true, 1, 1} gives Slider and
    // {true, 1, -1} gives Lista desplegable. With nothing set, Múltiple falls back to check
    // buttons, the other Normal fields with methods to radio buttons, and Valoración to the text
    // box. A combination without methods gives an empty string.
    struct {
        int nTipo;
        TTipoVar t;
        TFlagsMetodo f;
        const char* sMetodo;
    } vuelta[] = {
        {nTablaNormal, tvCatNom, {false, -1, -1}, "Botones de radio"},
        {nTablaNormal, tvNumOrd, {false, -1, -1}, "Botones de radio"},
        {nTablaNormal, tvMul, {false, -1, -1}, "Botones de check"},
        {nTablaNormal, tvMul, {true, -1, -1}, "Botones"},
        {nTablaNormal, tvCatNom, {true, 1, -1}, "Lista desplegable"},
        {nTablaNormal, tvCatNom, {true, 1, 1}, "Slider"},
        {nTablaValoracion, tvNumMet, {false, -1, -1}, "Cuadro de texto"},
        {nTablaValoracion, tvNumMet, {false, -1, 1}, "Slider"},
        {nTablaReparto, tvNumMet, {false, 0, 0}, ""},
        {nTablaNormal, tvAlf, {false, -1, -1}, ""},
    };
    for (const auto& c : vuelta) EXPECT_EQ(MetodoDeFlags(c.nTipo, c.t, c.f), U(c.sMetodo)) << c.sMetodo;
    // Both ways for the methods of a Normal Categoría subtable.
    for (const QString& m : MetodosOfrecidos(nTablaNormal, tvCatNom))
        EXPECT_EQ(MetodoDeFlags(nTablaNormal, tvCatNom, FlagsDeMetodo(m)), m);
}

TEST_F(TiposTablaT, MaxdiffYColumnas)
{
    // Botones passes with 5, but radio buttons pass with 2 and fail with 3. Slider fails even with
    // 2.
    EXPECT_TRUE(MaxdiffVisible(U("Botones"), 5));
    EXPECT_TRUE(MaxdiffVisible(U("Botones de radio"), 2));
    EXPECT_FALSE(MaxdiffVisible(U("Botones de radio"), 3));
    EXPECT_FALSE(MaxdiffVisible(U("Slider"), 2));
    // Check buttons count as a button method here, although FlagsDeMetodo leaves their bool false.
    EXPECT_TRUE(EsMetodoBotones(U("Botones de check")));
    EXPECT_FALSE(EsMetodoBotones(U("Lista desplegable")));
    EXPECT_FALSE(EsMetodoBotones(U("Cuadro de texto")));
}

TEST_F(TiposTablaT, HintDeSubtabla)
{
    TSubTablaitems s;
    s.sNombre = U("A");
    s.Tipotabla = nTablaReparto;
    s.Tipo = tvNumMet;
    s.sReparto = U("100");
    s.sCondicion = U("P1 = 1");
    // Lines are joined by \r\n with none after the last, and the condition closes the hint.
    EXPECT_EQ(HintSubtabla(s), U("Nombre: A\r\nTipo: Reparto\r\nPuntos reparto: 100\r\nTipo variable: Numérica métrica\r\n"
                                 "Condición: P1 = 1"));
    s.Tipotabla = nTablaValoracion;
    s.sRango = U("1_10");
    // The line breaks on both sides require Rango to be a whole line with others before and after
    // it.
    EXPECT_TRUE(HintSubtabla(s).contains(U("\r\nRango: 1_10\r\n")));
}
