/*
 * Checks, case by case, how stored method fields turn into the texts that name them and back
 * again. TraducirMetodos goes from fields to texts, while MetodoDeTextos goes from type, method
 * text and extra text to fields. CargarMetodos gives the texts a type offers, and a position in
 * that list decides whether the extra text, "Sí" or "No", applies. Each test loops over its own
 * data, and IdaYVuelta chains the three functions so that both directions must agree.
 */
#include "dialogs/bulk/MetodosVariable.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// Keeps the order given, which matters because QStringList equality compares element by element.
// An empty literal still adds an entry, so L({"", "Sí"}) keeps "Sí" in second place.
QStringList L(std::initializer_list<const char*> l)
{
    QStringList sl;
    for (const char* s : l) sl << U(s);
    return sl;
}

TEST(MetodosVariable, Ida)
{
    // For buttons SubMetodo reads as two bits: 1 selects horizontal and 2 selects "Sí", so 3 gives
    // "Botones de radio (Horiz.)" with "Sí". In the text box rows it is 1 that means "Sí"; for
    // type 5 the 2 selects the multiline box, so 3 is multiline with "Sí".
    struct {
        int nTipo, Metodo, SubMetodo;
        // fBotones turns the radio or check buttons into plain "Botones". fCodigos or fArbol opens
        // the button and list choices, though for type 2 only fCodigos does.
        bool fBotones, fCodigos, fArbol;
        QStringList esperado;
    } casos[] = {
        // Types 1, 3, 4: text box, several lines read as one
        {1, 0, 0, false, false, false, L({"Cuadro de texto", "No"})},
        {1, 0, 1, false, false, false, L({"Cuadro de texto", "Sí"})},
        {3, 0, 2, false, false, false, L({"Cuadro de texto", "No"})},
        {4, 0, 3, false, true, false, L({"Cuadro de texto", "No"})},
        // buttons with codes or a tree
        {1, 1, 0, false, true, false, L({"Botones de radio (Vert.)", "No"})},
        {1, 1, 2, false, true, false, L({"Botones de radio (Vert.)", "Sí"})},
        {1, 1, 3, false, true, false, L({"Botones de radio (Horiz.)", "Sí"})},
        {3, 1, 1, false, false, true, L({"Botones de radio (Horiz.)", "No"})},
        {4, 1, 0, true, true, false, L({"Botones (Vert.)", "No"})},
        {1, 1, 3, true, true, false, L({"Botones (Horiz.)", "Sí"})},
        {1, 2, 0, false, true, false, L({"Lista desplegable"})},
        {1, 3, 0, false, false, true, L({"Lista"})},
        // without codes nothing but the default applies
        {1, 1, 0, false, false, false, L({"Cuadro de texto", "No"})},
        {1, 2, 0, false, false, false, L({"Cuadro de texto", "No"})},
        // the slider needs no codes
        {1, 16, 2, false, true, false, L({"Slider", "Sí"})},
        {3, 16, 0, false, false, false, L({"Slider", "No"})},
        // Type 2: codes only, a tree does not count
        {2, 0, 1, false, false, false, L({"Cuadro de texto", "Sí"})},
        {2, 0, 2, false, true, false, L({"Cuadro de texto", "No"})},
        {2, 1, 0, false, true, false, L({"Botones de check (Vert.)", "No"})},
        {2, 1, 3, false, true, false, L({"Botones de check (Horiz.)", "Sí"})},
        {2, 1, 2, true, true, false, L({"Botones (Vert.)", "Sí"})},
        {2, 1, 1, true, true, false, L({"Botones (Horiz.)", "No"})},
        {2, 2, 0, false, true, false, L({"Lista"})},
        {2, 1, 0, false, false, true, L({"Cuadro de texto", "No"})},
        {2, 1, 0, false, false, false, L({"Cuadro de texto", "No"})},
        {2, 16, 2, false, true, false, L({"Cuadro de texto", "No"})},
        // Type 5: several lines kept
        {5, 0, 0, false, false, false, L({"Cuadro de texto", "No"})},
        {5, 0, 1, false, false, false, L({"Cuadro de texto", "Sí"})},
        {5, 0, 2, false, false, false, L({"Cuadro de texto multilinea", "No"})},
        {5, 0, 3, false, false, false, L({"Cuadro de texto multilinea", "Sí"})},
        {5, 1, 1, false, false, true, L({"Botones de radio (Horiz.)", "No"})},
        {5, 1, 2, true, true, false, L({"Botones (Vert.)", "Sí"})},
        {5, 2, 0, false, true, false, L({"Lista desplegable"})},
        {5, 3, 0, false, true, false, L({"Lista"})},
        {5, 16, 2, false, true, false, L({"Cuadro de texto", "No"})},
        // Types 6 and 7: no method, the flag
        {6, 0, 1, false, false, false, L({"", "Sí"})},
        {7, 0, 0, false, false, false, L({"", "No"})},
        {6, 0, 3, false, false, false, L({"", "No"})},
        // Other types, the method without text, SubMetodo outside 0 to 3
        {8, 0, 0, false, false, false, L({"Cuadro de texto", "No"})},
        {1, 4, 0, false, true, false, L({"Cuadro de texto", "No"})},
        {1, 1, 7, false, true, false, L({"Cuadro de texto", "No"})},
        {5, 0, -1, false, false, false, L({"Cuadro de texto", "No"})},
    };
    for (const auto& c : casos) {
        // The initialisers follow the member order of TMetodoVar. Swapping two neighbouring
        // numbers or two neighbouring flags would still compile and quietly check another case.
        const TMetodoVar m{c.nTipo, c.Metodo, c.SubMetodo, c.fBotones, c.fCodigos, c.fArbol};
        EXPECT_EQ(TraducirMetodos(m), c.esperado)
            << "type " << c.nTipo << " method " << c.Metodo << " sub " << c.SubMetodo << " buttons " << c.fBotones;
    }
}

TEST(MetodosVariable, Permitidos)
{
    // The order is part of what is checked, because MuestraTextoExtra takes a position in the
    // list. For type 1 with codes "Cuadro de texto" is 0, these six are 1 to 6 and "Slider" is 7.
    // Type 5 has the multiline box at 1, which moves these to 2 to 7.
    const QStringList radio = L({"Botones de radio (Vert.)", "Botones de radio (Horiz.)", "Botones (Vert.)",
                                 "Botones (Horiz.)", "Lista desplegable", "Lista"});
    // An empty list means that the type offers no method, even with codes. A tree alone opens the
    // full list for types 1 and 5, but leaves type 4 with the text box and the slider.
    struct {
        int nTipo;
        bool fCodigos, fArbol;
        QStringList esperado;
    } casos[] = {
        {1, true, false, L({"Cuadro de texto"}) + radio + L({"Slider"})},
        {1, false, true, L({"Cuadro de texto"}) + radio + L({"Slider"})},
        {1, false, false, L({"Cuadro de texto"})},
        {2, true, false,
         L({"Cuadro de texto", "Botones de check (Vert.)", "Botones de check (Horiz.)", "Botones (Vert.)",
            "Botones (Horiz.)", "Lista"})},
        {2, false, true, L({"Cuadro de texto"})},
        {3, true, false, L({"Cuadro de texto"}) + radio + L({"Slider"})},
        {4, false, false, L({"Cuadro de texto", "Slider"})},
        {4, false, true, L({"Cuadro de texto", "Slider"})},
        {5, false, true, L({"Cuadro de texto", "Cuadro de texto multilinea"}) + radio},
        {5, false, false, L({"Cuadro de texto", "Cuadro de texto multilinea"})},
        {6, true, false, {}},
        {7, true, false, {}},
        {0, true, false, {}},
        {8, true, false, {}},
    };
    for (const auto& c : casos) {
        TMetodoVar m;
        m.fCodigos = c.fCodigos;
        m.fArbol = c.fArbol;
        EXPECT_EQ(CargarMetodos(m, c.nTipo), c.esperado) << "type " << c.nTipo << " codes " << c.fCodigos;
    }
}

TEST(MetodosVariable, Vuelta)
{
    // "Botones (Horiz.)" with "Sí" gives Metodo 1, SubMetodo 1 + 2 = 3 and fBotones true. The
    // number depends on the type as well as the text: "Lista" is 3 for type 1 but 2 for type 2.
    // The extra texts "" and "x" read as "No", and case counts in the method text, so "lista"
    // changes nothing.
    struct {
        int nTipo;
        const char* sMetodo;
        const char* sExtra;
        TMetodoEscrito esperado;
    } casos[] = {
        {1, "Cuadro de texto", "Sí", {true, 0, 1, false}},
        {3, "Cuadro de texto", "No", {true, 0, 0, false}},
        {4, "Botones de radio (Vert.)", "Sí", {true, 1, 2, false}},
        {1, "Botones de radio (Vert.)", "", {true, 1, 0, false}},
        {1, "Botones (Vert.)", "Sí", {true, 1, 2, true}},
        {3, "Botones (Vert.)", "No", {true, 1, 0, true}},
        {1, "Botones de radio (Horiz.)", "Sí", {true, 1, 3, false}},
        {4, "Botones de radio (Horiz.)", "No", {true, 1, 1, false}},
        {1, "Botones (Horiz.)", "Sí", {true, 1, 3, true}},
        {1, "Botones (Horiz.)", "x", {true, 1, 1, true}},
        {1, "Lista desplegable", "Sí", {true, 2, 0, false}},
        {1, "Lista", "Sí", {true, 3, 0, false}},
        {3, "Slider", "Sí", {true, 16, 2, false}},
        {4, "Slider", "No", {true, 16, 0, false}},
        {2, "Cuadro de texto", "Sí", {true, 0, 1, false}},
        {2, "Botones de check (Vert.)", "Sí", {true, 1, 2, false}},
        {2, "Botones (Vert.)", "No", {true, 1, 0, true}},
        {2, "Botones de check (Horiz.)", "No", {true, 1, 1, false}},
        {2, "Botones (Horiz.)", "Sí", {true, 1, 3, true}},
        {2, "Lista", "No", {true, 2, 0, false}},
        {5, "Cuadro de texto", "No", {true, 0, 0, false}},
        {5, "Cuadro de texto multilinea", "Sí", {true, 0, 3, false}},
        {5, "Cuadro de texto multilinea", "No", {true, 0, 2, false}},
        {5, "Botones de radio (Vert.)", "Sí", {true, 1, 2, false}},
        {5, "Botones (Vert.)", "Sí", {true, 1, 2, true}},
        {5, "Botones de radio (Horiz.)", "No", {true, 1, 1, false}},
        {5, "Botones (Horiz.)", "Sí", {true, 1, 3, true}},
        {5, "Lista desplegable", "No", {true, 2, 0, false}},
        {5, "Lista", "No", {true, 3, 0, false}},
        {6, "", "Sí", {true, 0, 1, false}},
        {7, "cualquiera", "No", {true, 0, 0, false}},
        // not listed for the type, or no method of its own: unchanged
        {2, "Lista desplegable", "Sí", {}},
        {2, "Slider", "Sí", {}},
        {1, "Botones de check (Vert.)", "Sí", {}},
        {5, "Slider", "Sí", {}},
        {1, "lista", "No", {}},
        {1, "Cuadro de Texto", "No", {}},
        {0, "Cuadro de texto", "Sí", {}},
        {8, "Cuadro de texto", "Sí", {}},
        {11, "Lista", "Sí", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MetodoDeTextos(c.nTipo, U(c.sMetodo), U(c.sExtra)), c.esperado) << c.nTipo << " " << c.sMetodo;
}

TEST(MetodosVariable, IdaYVuelta)
{
    // Every text the allowed list offers reads back as the fields that write it.
    for (int nTipo = 1; nTipo <= 5; ++nTipo)
        for (bool fCodigos : {false, true}) {
            TMetodoVar m{nTipo, 0, 0, false, fCodigos, false};
            for (const QString& s : CargarMetodos(m, nTipo))
                for (const char* x : {"Sí", "No"}) {
                    const TMetodoEscrito e = MetodoDeTextos(nTipo, s, U(x));
                    // Stops the test at the first text that is not recognised, since the fields of
                    // an unchanged result would mean nothing in the steps below.
                    ASSERT_TRUE(e.fCambia) << nTipo << " " << qPrintable(s);
                    // Must carry the same fCodigos as the list. Without codes TraducirMetodos
                    // falls back to "Cuadro de texto", and a button method would not read back as
                    // itself.
                    const TMetodoVar vuelta{nTipo, e.Metodo, e.SubMetodo, e.fBotones, fCodigos, false};
                    const QStringList sl = TraducirMetodos(vuelta);
                    // value(0) yields an empty string if the list is empty, where an index would
                    // be out of range.
                    EXPECT_EQ(sl.value(0), s) << nTipo;
                    // The list methods come back as a single entry, which leaves nothing to
                    // compare with x.
                    if (sl.size() == 2) {
                        EXPECT_EQ(sl[1], U(x)) << nTipo << " " << qPrintable(s);
                    }
                }
        }
}

TEST(MetodosVariable, TextoExtra)
{
    // nPos is a position in the list of CargarMetodos with codes. For type 1, positions 5 and 6
    // are the two lists, which take no extra text, and 7 is the slider, which does. With -1 type 1
    // shows none, while type 6 still does.
    struct {
        int nTipo, nPos;
        bool fMuestra;
    } casos[] = {
        {1, 0, true}, {1, 4, true},  {1, 5, false}, {1, 6, false}, {1, 7, true},  {1, -1, false},
        {3, 7, true}, {4, 1, true},  {4, 6, false}, {2, 0, true},  {2, 4, true},  {2, 5, false},
        {5, 5, true}, {5, 6, false}, {5, 7, false}, {6, -1, true}, {7, 3, true},  {0, 0, false},
        {8, 0, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MuestraTextoExtra(c.nTipo, c.nPos), c.fMuestra) << c.nTipo << " " << c.nPos;
        // Where the extra text applies, an empty one becomes "No" and "Sí" is kept. Where it does
        // not, both come out empty.
        EXPECT_EQ(ComprobarTextoExtra(c.nTipo, c.nPos, QString()), c.fMuestra ? U("No") : QString());
        EXPECT_EQ(ComprobarTextoExtra(c.nTipo, c.nPos, U("Sí")), c.fMuestra ? U("Sí") : QString());
    }
    // After a change of type the method is looked up in the new list.
    TMetodoVar conCodigos;
    // Without codes the lists for types 1 and 2 hold just "Cuadro de texto", and the lookups of
    // "Lista" and the buttons below would find nothing.
    conCodigos.fCodigos = true;
    const QStringList mul = CargarMetodos(conCodigos, 2);
    EXPECT_EQ(ComprobarTextoExtra2(2, mul, U("Lista"), U("Sí")), QString());
    EXPECT_EQ(ComprobarTextoExtra2(2, mul, U("Botones (Vert.)"), QString()), U("No"));
    // The check buttons belong to type 2 and are not in the list for type 1, so the "Sí" chosen
    // earlier is cleared.
    EXPECT_EQ(ComprobarTextoExtra2(1, CargarMetodos(conCodigos, 1), U("Botones de check (Vert.)"), U("Sí")), QString());
    // Type 6 has no methods, so neither the empty list nor the method text matters and the flag
    // survives.
    EXPECT_EQ(ComprobarTextoExtra2(6, {}, U("Lista"), QString()), U("No"));
    EXPECT_EQ(ComprobarTextoExtra2(6, {}, QString(), U("Sí")), U("Sí"));
}

}   // namespace
