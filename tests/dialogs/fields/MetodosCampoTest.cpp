/*
 * Checks, with plain values and no window, how an answer field's drawing method is turned into a
 * caption and back. CaptionsMetodo gives the captions a field may use, from its type, whether it
 * has codes and whether they form a tree. SeleccionaMetodo reads a stored method and sub-method
 * into a caption and the visibility of the dependent controls, and DerivaMetodo goes the other
 * way, from the chosen caption, layout and extra text to the pair to store. The tables pin each
 * direction by itself, and the last test chains the two. No state passes between the tests.
 */
#include "dialogs/fields/MetodosCampo.h"

#include "model/Tipos.h"

#include <gtest/gtest.h>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The arguments are the type, whether there are codes, and whether the codes form a tree; a row
// that omits the last is not tree-coded.
TCampoMetodo C(int t, bool fCod, bool fArbol = false) { return TCampoMetodo{t, fCod, fArbol}; }

}   // namespace

// A tree decides first: tvCatNom with codes and tvMul without them get the same four captions.
// Otherwise a field without codes is left with text boxes, plus the slider for tvNumMet, and codes
// add the boxes and lists. tvMul has check boxes in place of radio buttons and no drop-down. Dates
// and times get no caption, codes or not.
TEST(MetodosCampo, CaptionsOfrecidosPorTipoCodigosYArbol)
{
    struct {
        TCampoMetodo c;
        QStringList captions;
        bool fTarjeta;
    } casos[] = {
        {C(tvCatNom, true, true), {"Botones de radio", "Botones", "Lista desplegable", "Lista"}, false},
        {C(tvMul, false, true), {"Botones de radio", "Botones", "Lista desplegable", "Lista"}, false},
        {C(tvCatNom, false), {"Cuadro de texto"}, false},
        {C(tvCatNom, true), {"Cuadro de texto", "Botones de radio", "Botones", "Lista desplegable", "Lista", "Slider"}, true},
        {C(tvMul, false), {"Cuadro de texto"}, false},
        {C(tvMul, true), {"Cuadro de texto", "Botones de check", "Botones", "Lista"}, true},
        {C(tvNumMet, false), {"Cuadro de texto", "Slider"}, false},
        {C(tvNumOrd, true), {"Cuadro de texto", "Botones de radio", "Botones", "Lista desplegable", "Lista", "Slider"}, true},
        {C(tvAlf, false), {"Cuadro de texto", "Cuadro de texto multilinea"}, false},
        {C(tvAlf, true),
         {"Cuadro de texto", "Cuadro de texto multilinea", "Botones de radio", "Botones", "Lista desplegable", "Lista"},
         true},
        {C(tvFec, true), {}, false},
        {C(tvHor, false), {}, false},
        {C(tvExpAri, false), {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("type %1 codes %2 tree %3").arg(c.c.nTipo).arg(c.c.fCodigos).arg(c.c.fArbol).toStdString());
        // Starts as the opposite of the expected value, so a call that left the output untouched
        // would fail.
        bool fTarjeta = !c.fTarjeta;
        EXPECT_EQ(CaptionsMetodo(c.c, &fTarjeta), c.captions);
        EXPECT_EQ(fTarjeta, c.fTarjeta);
    }
}

// A method number has no meaning without the field: 2 is "Lista desplegable" on a coded tvCatNom
// and "Lista" on a coded tvMul, and 4 is "Lista" on a tree but "Slider" on plain codes. Method 1
// also needs fBotones to part "Botones" from radio or check boxes.
TEST(MetodosCampo, ParGuardadoSeleccionaSuCaption)
{
    // For method 1 the sub-method is a sum: 1 for horizontal and 2 for extra text, so 3 is both
    // and 0 is vertical without text. For method 0 on tvAlf, 2 stands for multiline and 1 for
    // extra text, so 3 is a multiline box with text. The slider shows its options when stored as
    // 16, not as 4.
    struct {
        TCampoMetodo c;
        int nMet, nSub;
        bool fBotones;
        const char* sCaption;
        bool fExtra;
        int nLayout;
        bool fOpciones, fPlaceholder;
    } casos[] = {
        {C(tvCatNom, true, true), 1, 3, false, "Botones de radio", true, nLayoutHorizontal, false, false},
        {C(tvCatNom, true, true), 1, 0, true, "Botones", false, nLayoutVertical, false, false},
        {C(tvCatNom, true, true), 2, 0, false, "Lista desplegable", false, nLayoutNinguno, false, false},
        {C(tvCatNom, true, true), 4, 0, false, "Lista", false, nLayoutNinguno, false, false},
        {C(tvCatNom, true), 0, 1, false, "Cuadro de texto", true, nLayoutNinguno, false, true},
        {C(tvCatNom, true), 2, 0, false, "Lista desplegable", false, nLayoutNinguno, false, false},
        {C(tvCatNom, true), 3, 0, false, "Lista", false, nLayoutNinguno, false, false},
        {C(tvCatNom, true), 4, 0, false, "Slider", false, nLayoutNinguno, false, false},
        {C(tvCatNom, true), 16, 2, false, "Slider", true, nLayoutNinguno, true, false},
        {C(tvCatNom, false), 16, 0, false, "Cuadro de texto", false, nLayoutNinguno, false, false},
        {C(tvNumMet, false), 16, 2, false, "Slider", true, nLayoutNinguno, true, false},
        {C(tvNumOrd, false), 4, 0, false, "Slider", false, nLayoutNinguno, false, false},
        {C(tvMul, true), 2, 0, false, "Lista", false, nLayoutNinguno, false, false},
        {C(tvMul, true), 1, 2, false, "Botones de check", true, nLayoutVertical, false, false},
        {C(tvMul, true), 1, 1, true, "Botones", false, nLayoutHorizontal, false, false},
        {C(tvAlf, false), 0, 3, false, "Cuadro de texto multilinea", true, nLayoutNinguno, false, true},
        {C(tvAlf, false), 0, 1, false, "Cuadro de texto", true, nLayoutNinguno, false, true},
        {C(tvAlf, true), 1, 0, false, "Botones de radio", false, nLayoutVertical, false, false},
        {C(tvAlf, true), 3, 0, false, "Lista", false, nLayoutNinguno, false, false},
        // A stored method whose caption is not offered shows the first.
        {C(tvMul, false), 2, 0, false, "Cuadro de texto", false, nLayoutNinguno, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("type %1 pair %2/%3 %4").arg(c.c.nTipo).arg(c.nMet).arg(c.nSub).arg(Q(c.sCaption)).toStdString());
        const TSeleccionMetodo s = SeleccionaMetodo(c.c, c.nMet, c.nSub, c.fBotones, -1);
        EXPECT_EQ(s.sCaption, Q(c.sCaption));
        EXPECT_EQ(s.vis.fTextoExtra, c.fExtra);
        EXPECT_EQ(s.vis.nLayout, c.nLayout);
        // The layout control is visible exactly when there is a layout to show, so the table needs
        // no column for it.
        EXPECT_EQ(s.vis.fLayout, c.nLayout != nLayoutNinguno);
        EXPECT_EQ(s.vis.fOpciones, c.fOpciones);
        EXPECT_EQ(s.vis.fPlaceholder, c.fPlaceholder);
        EXPECT_TRUE(s.vis.fMetodo);
    }
}

TEST(MetodosCampo, ControlesDependientesDeLaSeleccion)
{
    // Receives the code-text position through the optional last argument, which other calls here
    // leave out.
    int nPos = -1;
    // Buttons: rows/columns by layout, code-text position from the field,
    // "No alternar colores" except on tree-coded fields.
    TSeleccionMetodo s = SeleccionaMetodo(C(tvMul, true), 1, 1, true, 2, &nPos);
    // Sub-method 1 is horizontal, and fColumnas is true for it; with a vertical layout fFilasCol
    // stays true and fColumnas turns false.
    EXPECT_TRUE(s.vis.fFilasCol);
    EXPECT_TRUE(s.vis.fColumnas);
    EXPECT_TRUE(s.vis.fPosTexto);
    // The position passed in comes back because boxes have a code text to place.
    EXPECT_EQ(nPos, 2);
    EXPECT_TRUE(s.vis.fNoAlternar);
    EXPECT_TRUE(s.vis.fOrdenSel);   // a multiple field drawn as boxes
    EXPECT_TRUE(s.vis.fVerTextoExtra);
    EXPECT_FALSE(SeleccionaMetodo(C(tvCatNom, true, true), 1, 0, false, -1).vis.fNoAlternar);
    // The selection order belongs to multiple fields drawn as boxes, tree-coded too.
    EXPECT_TRUE(SeleccionaMetodo(C(tvMul, true, true), 1, 0, true, -1).vis.fOrdenSel);
    // The same rule must hold when the caption has just been chosen, so DerivaMetodo is asked too.
    EXPECT_TRUE(DerivaMetodo(C(tvMul, true, true), QStringLiteral("Botones"), nLayoutVertical, false, 0, 0).vis.fOrdenSel);
    EXPECT_FALSE(SeleccionaMetodo(C(tvCatNom, true, true), 1, 0, true, -1).vis.fOrdenSel);
    // Drop-down: search shown; the text extra box only for 0, 1 and 16.
    s = SeleccionaMetodo(C(tvCatNom, true), 2, 0, false, 3, &nPos);
    EXPECT_TRUE(s.vis.fBusqueda);
    EXPECT_FALSE(s.vis.fVerTextoExtra);
    EXPECT_FALSE(s.vis.fPosTexto);
    // The field's position was 3, but a drop-down has no such setting, so the output is set to 0
    // rather than left at the earlier 2.
    EXPECT_EQ(nPos, 0);
    EXPECT_FALSE(s.vis.fFilasCol);
    EXPECT_TRUE(SeleccionaMetodo(C(tvNumMet, false), 16, 0, false, -1).vis.fVerTextoExtra);
    // Dates and times: no method, extra text and placeholder.
    s = SeleccionaMetodo(C(tvFec, false), 0, 1, false, -1);
    EXPECT_FALSE(s.vis.fMetodo);
    EXPECT_TRUE(s.vis.fVerTextoExtra);
    // Even without a caption the sub-method is read as for a text box: 1 means extra text.
    EXPECT_TRUE(s.vis.fTextoExtra);
    EXPECT_TRUE(s.vis.fPlaceholder);
    EXPECT_TRUE(s.sCaption.isEmpty());
}

// The two numbers before the result are the pair stored so far. With no caption, as for tvFec,
// that pair comes back unchanged: 0/1 stays 0/1. Boxes add up their sub-method, so "Botones"
// horizontal with extra text gives 1/3. Lists store 0 whatever fExtra says.
TEST(MetodosCampo, CaptionElegidoDaSuPar)
{
    // The slider is written as 16, with sub-method 2 when there is extra text. Without it, the
    // stored pair 0/1 becomes 16/1 on tvNumMet without codes and 16/0 on tvNumOrd with codes.
    // "Lista" on a tree is written as 3, although SeleccionaMetodo reads 4 as "Lista" too.
    struct {
        TCampoMetodo c;
        const char* sCaption;
        int nLayout;
        bool fExtra;
        int nMet0, nSub0;
        int nMet, nSub;
        bool fBotones;
    } casos[] = {
        {C(tvCatNom, true, true), "Botones", nLayoutHorizontal, true, 0, 0, 1, 3, true},
        {C(tvCatNom, true, true), "Botones de radio", nLayoutNinguno, false, 0, 0, 1, 0, false},
        {C(tvCatNom, true, true), "Lista", nLayoutNinguno, true, 1, 2, 3, 0, false},
        {C(tvCatNom, false), "Cuadro de texto", nLayoutNinguno, true, 16, 2, 0, 1, false},
        {C(tvNumMet, false), "Slider", nLayoutNinguno, false, 0, 1, 16, 1, false},
        {C(tvNumMet, false), "Slider", nLayoutNinguno, true, 0, 0, 16, 2, false},
        {C(tvNumOrd, true), "Slider", nLayoutNinguno, false, 0, 1, 16, 0, false},
        {C(tvCatNom, true), "Botones de radio", nLayoutVertical, true, 0, 0, 1, 2, false},
        {C(tvCatNom, true), "Lista desplegable", nLayoutNinguno, true, 0, 1, 2, 0, false},
        {C(tvMul, true), "Botones de check", nLayoutHorizontal, false, 0, 0, 1, 1, false},
        {C(tvMul, true), "Lista", nLayoutNinguno, false, 0, 0, 2, 0, false},
        {C(tvAlf, false), "Cuadro de texto multilinea", nLayoutNinguno, false, 0, 0, 0, 2, false},
        {C(tvAlf, false), "Cuadro de texto multilinea", nLayoutNinguno, true, 0, 0, 0, 3, false},
        {C(tvAlf, true), "Lista", nLayoutNinguno, false, 0, 0, 3, 0, false},
        {C(tvFec, false), "", nLayoutNinguno, true, 0, 1, 0, 1, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("type %1 %2").arg(c.c.nTipo).arg(Q(c.sCaption)).toStdString());
        const TDerivacionMetodo d = DerivaMetodo(c.c, Q(c.sCaption), c.nLayout, c.fExtra, c.nMet0, c.nSub0);
        EXPECT_EQ(d.nMetodo, c.nMet);
        EXPECT_EQ(d.nSubMetodo, c.nSub);
        EXPECT_EQ(d.fBotones, c.fBotones);
    }
    // Layout combo set to "Vertical" when unset, "Ver texto extra" hidden for lists.
    const TDerivacionMetodo d = DerivaMetodo(C(tvCatNom, true), Q("Botones"), nLayoutNinguno, false, 0, 0);
    EXPECT_EQ(d.nLayout, nLayoutVertical);
    // Vertical layout again: rows and columns are shown, but fColumnas is false.
    EXPECT_TRUE(d.vis.fLayout && d.vis.fNoAlternar && d.vis.fFilasCol && !d.vis.fColumnas);
    EXPECT_FALSE(DerivaMetodo(C(tvCatNom, true), Q("Lista"), nLayoutNinguno, false, 0, 0).vis.fVerTextoExtra);
    // The options appear because the slider is derived as method 16, the number for which
    // SeleccionaMetodo shows them.
    EXPECT_TRUE(DerivaMetodo(C(tvNumMet, true), Q("Slider"), nLayoutNinguno, false, 0, 0).vis.fOpciones);
    // The empty caption keeps the pair 0/0, a text box, hence the placeholder.
    EXPECT_TRUE(DerivaMetodo(C(tvFec, false), QString(), nLayoutNinguno, false, 0, 0).vis.fPlaceholder);
}

// Every caption offered, with every layout and extra text, stores a pair
// that selects the same caption, layout and extra text again.
TEST(MetodosCampo, IdaYVueltaDeCadaCaption)
{
    // Walks the types by number, so it covers those whose values lie from tvCatNom to tvAlf. A
    // type without captions adds no checks.
    for (int t = tvCatNom; t <= tvAlf; ++t)
        for (bool fCod : {false, true})
            for (bool fArbol : {false, true}) {
                const TCampoMetodo c = C(t, fCod, fArbol);
                for (const QString& s : CaptionsMetodo(c))
                    for (int nLayout : {nLayoutVertical, nLayoutHorizontal})
                        for (bool fExtra : {false, true}) {
                            SCOPED_TRACE(QStringLiteral("type %1 codes %2 tree %3 %4 layout %5 extra %6")
                                             .arg(t).arg(fCod).arg(fArbol).arg(s).arg(nLayout).arg(fExtra)
                                             .toStdString());
                            const TDerivacionMetodo d = DerivaMetodo(c, s, nLayout, fExtra, 0, 0);
                            // fBotones has to travel with the pair: on a coded tvCatNom, "Botones"
                            // and "Botones de radio", both vertical without extra text, give the
                            // same 1/0. For "Botones" on a tree, horizontal with extra text, 1/3
                            // and true come out, and must read back as that caption, layout and
                            // text.
                            const TSeleccionMetodo v = SeleccionaMetodo(c, d.nMetodo, d.nSubMetodo, d.fBotones, -1);
                            EXPECT_EQ(v.sCaption, s);
                            // A caption without a layout, such as "Lista", has no place in its
                            // pair for the one passed in, so there is nothing to compare.
                            if (d.vis.fLayout) {
                                EXPECT_EQ(v.vis.nLayout, nLayout);
                            }
                            // Lists store sub-method 0 even when fExtra is true, so the extra text
                            // survives only where its box is visible.
                            if (d.vis.fVerTextoExtra && v.vis.fVerTextoExtra) {
                                EXPECT_EQ(v.vis.fTextoExtra, fExtra);
                            }
                        }
            }
}
