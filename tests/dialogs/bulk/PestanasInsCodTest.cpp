/*
 * Checks which tabs of the tool accept a field and what each tab holds once loaded. A test creates
 * fields by name, changes their members through the pointer it gets back, and then calls
 * CargarInsCod, which fills the grids and two-list tabs that TTodo connects. ElegibleInsCod makes
 * the choice per tab and field, and is also checked directly. Loading reads the fields as they are
 * at that moment, so the set-up has to come before the call, and in one case loading also changes
 * a field.
 */
#include "dialogs/bulk/PestanasInsCod.h"

#include "EntornoHerramientas.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "model/TEstudioQue.h"

#include <QDir>
#include <QFile>
#include <set>

namespace {

class PestanasInsCod : public EntornoHerramientas {
protected:
    // Every grid and list of the tool.
    struct TTodo {
        // Both arrays have a slot for each tab, but only one of the two is connected through d, as
        // EsPestanaDosListas decides. The entries of d point into this same object, so a copy of a
        // TTodo would still fill the arrays of the first one.
        std::array<TCeldasGrid, nPestanasInsCod> c;
        std::array<TDosListas, nPestanasInsCod> l;
        TDestinosInsCod d;
        TTodo()
        {
            for (int p = 0; p < nPestanasInsCod; ++p) {
                if (EsPestanaDosListas(p))
                    d.listas[size_t(p)] = &l[size_t(p)];
                else
                    d.grids[size_t(p)] = &c[size_t(p)];
            }
        }
    };
    // Collects all tabs that accept the field, so a mismatch shows the complete set at once
    // instead of a single tab.
    std::set<int> Pestanas(const char* sNombre)
    {
        std::set<int> s;
        for (int p = 0; p < nPestanasInsCod; ++p)
            if (ElegibleInsCod(p, Num(sNombre), *V(sNombre))) s.insert(p);
        return s;
    }
    static QStringList Nombres(const TItemsLista& l)
    {
        QStringList sl;
        for (const auto& it : l) sl << it.sNombre;
        return sl;
    }
};

TEST_F(PestanasInsCod, Elegibilidad)
{
    Tabla(5, "TABLA");
    Campo("PLANO");
    // The number ties the field to table 5 created above. Such a field keeps just the cards and
    // the sensitive data.
    Campo("TABLA_1")->nCuadro = 5;
    Campo("ENLAZADA")->sVarEnlaceCod = U("PLANO");
    // The two fields refer to each other by name, so ABIERTA can name SEMI before that field is
    // created.
    Campo("ABIERTA", tvAlf)->sVarSemiabierta = U("SEMI");
    Campo("SEMI")->sVarAbiertas = U("ABIERTA");
    Campo("IDENT")->fVarID = true;
    Campo("WIDGET")->sRegla = U("REGLA1");
    Campo("AVANZADO")->Metodo = 6;
    // Differs from AVANZADO only in the method number, and with 8 the field also gets
    // pcImprescindibles and pcTarjetas.
    Campo("AVANZADO8")->Metodo = 8;
    Campo("SLIDER")->Metodo = 16;
    // A value definition brings pcRecalcular to CONVALDEF, but not to a slider, whose expected set
    // stays equal to plano.
    V("SLIDER")->ValDefs.Add(new TValDefQue);
    Campo("OCULTA")->fOculta = true;
    // The condition inside is left unset: the mere presence of the object takes the field out of
    // pcEstilos, just as fOculta does.
    Campo("CONDOCULTA")->Oculta = std::make_unique<TExpComp>();
    Campo("SINPAG", tvCatNom, false);
    // Set up like CONVALDEF except for the name, yet expected without pcRecalcular.
    Campo("SIND_1")->ValDefs.Add(new TValDefQue);
    Campo("CONVALDEF")->ValDefs.Add(new TValDefQue);
    Campo("GRUPOS");
    NuevoGrupoCodigos(Num("GRUPOS"), QString(), 1, 0, 0, U("G"));
    Campo("ALFA", tvAlf);

    // The tabs of an ordinary field. Most rows below are written as a difference from this set, so
    // a change here shifts their expectations too.
    const std::set<int> plano{pcCodigos, pcImagenes, pcNombres,  pcExtra,  pcPermitidos, pcPosicion,
                              pcImprescindibles, pcMetodos, pcEstilos, pcNumeracion, pcEnlaces, pcOcultas,
                              pcHabiles, pcTarjetas, pcFoco, pcSensibles};
    // Takes the set by value, so plano itself stays unchanged from row to row.
    auto mas = [](std::set<int> s, std::initializer_list<int> mas, std::initializer_list<int> menos = {}) {
        for (int p : mas) s.insert(p);
        for (int p : menos) s.erase(p);
        return s;
    };
    struct {
        const char* sNombre;
        std::set<int> esperado;
    } casos[] = {
        {"PLANO", plano},
        {"TABLA_1", {pcTarjetas, pcSensibles}},
        {"ENLAZADA", mas(plano, {}, {pcCodigos})},
        {"ABIERTA", {pcImagenes, pcNombres, pcExtra, pcPosicion, pcImprescindibles, pcMetodos, pcEstilos, pcEnlaces,
                     pcTarjetas, pcSensibles, pcTamano}},
        {"SEMI", mas(plano, {pcDesagrupar}, {pcCodigos, pcPermitidos})},
        {"IDENT", {pcSensibles}},
        {"WIDGET", {pcCodigos, pcEstilos, pcEnlaces, pcSensibles}},
        {"AVANZADO", {pcCodigos, pcEstilos, pcSensibles}},
        {"AVANZADO8", {pcCodigos, pcImprescindibles, pcEstilos, pcTarjetas, pcSensibles}},
        {"SLIDER", plano},
        {"OCULTA", mas(plano, {}, {pcEstilos})},
        {"CONDOCULTA", mas(plano, {}, {pcEstilos})},
        {"SINPAG", mas(plano, {}, {pcImprescindibles, pcTarjetas})},
        {"SIND_1", plano},
        {"CONVALDEF", mas(plano, {pcRecalcular})},
        {"GRUPOS", mas(plano, {pcGrupos})},
        {"ALFA", mas(plano, {pcTamano})},
    };
    for (const auto& c : casos) EXPECT_EQ(Pestanas(c.sNombre), c.esperado) << c.sNombre;
    // The system fields: only the sensitive data.
    for (int n = 0; n < nNumVariablesSistema; ++n)
        for (int p = 0; p < nPestanasInsCod; ++p)
            EXPECT_EQ(ElegibleInsCod(p, n, *DameVariable(n)), p == pcSensibles) << n << " " << p;
}

TEST_F(PestanasInsCod, SoloVariablesSistema)
{
    TTodo t;
    const TResultadoCargaInsCod r = CargarInsCod(t.d, U("es"));
    // The result is the index of the last language column, not a number of languages. With no
    // further language it is 13; with languages 1, 2 and 3 it is 15, because 2 and 3 take columns
    // 14 and 15 and language 1 uses the main text column. The groups work the same way from 6.
    EXPECT_EQ(r.nIdiomas, 13);
    EXPECT_EQ(r.nIdiomasGrup, 6);
    for (int p : {pcCodigos, pcGrupos, pcOcultas, pcHabiles}) {
        EXPECT_EQ(t.c[p].RowCount(), 2) << p;   // the trailing row
        EXPECT_EQ(t.c[p].Cell(0, 1), QString()) << p;
        EXPECT_EQ(t.c[p].FixedCols(), 1) << p;
    }
    for (int p : {pcImagenes, pcNombres, pcExtra, pcEnlaces, pcTarjetas, pcTamano, pcEstilos}) {
        // Here the second row is only a blank one under the heading. Once pcTarjetas has data
        // there is no extra row: three entries give RowCount 4 in
        // TarjetasDeTablaYTamanoPorDefecto.
        EXPECT_EQ(t.c[p].RowCount(), 2) << p;
        EXPECT_EQ(t.c[p].FixedCols(), 2) << p;
    }
    for (int p : {pcPermitidos, pcPosicion, pcMetodos, pcRecalcular}) EXPECT_EQ(t.c[p].RowCount(), 1) << p;
    // The 13 system fields, the only ones present, are all offered as not sensitive.
    EXPECT_EQ(t.l[pcSensibles].origen.size(), 13u);
    for (int p : {pcImprescindibles, pcNumeracion, pcDesagrupar, pcFoco})
        EXPECT_TRUE(t.l[p].origen.empty() && t.l[p].destino.empty()) << p;
    EXPECT_EQ(t.c[pcCodigos].ColCount(), 11);
    EXPECT_EQ(t.c[pcCodigos].Cell(1, 0), U("Variable"));
    EXPECT_EQ(t.c[pcTarjetas].Cell(3, 0), U("Ancho %"));
    // The blank at the end belongs to the heading, and the comparison is exact.
    EXPECT_EQ(t.c[pcTamano].Cell(2, 0), U("Tamaño "));
}

TEST_F(PestanasInsCod, TresIdiomasEnUno)
{
    Idiomas({1, 2, 3});
    Campo("P1");
    const int n = Num("P1");
    NuevoCodigo(n, U("Uno"), U("1"));
    NuevoCodigo(n, U("Dos"), U("2"));
    V("P1")->Codigos->GetItems(0)->GuardaCodigo(2, U("One"));
    V("P1")->Codigos->GetItems(0)->GuardaCodigo(3, U("Un"));
    // The second code gets no text for language 2, yet "Deux" must still land in column 15: the
    // column follows the language, not the number of texts given.
    V("P1")->Codigos->GetItems(1)->GuardaCodigo(3, U("Deux"));
    NuevoGrupoCodigos(n, QString(), 1, 0, 0, U("Grupo"));
    V("P1")->GrupCod[0]->GuardaTitulo(2, U("Group"));
    V("P1")->GrupCod[0]->GuardaTitulo(3, U("Groupe"));

    TTodo t;
    const TResultadoCargaInsCod r = CargarInsCod(t.d, U("es"));
    EXPECT_EQ(r.nIdiomas, 15);
    EXPECT_EQ(r.nIdiomasGrup, 8);
    const TCeldasGrid& c = t.c[pcCodigos];
    // Still 11 although columns 14 and 15 hold text: the language cells lie beyond the counted
    // columns.
    EXPECT_EQ(c.ColCount(), 11);
    EXPECT_EQ(c.Cell(14, 0), U("2"));
    EXPECT_EQ(c.Cell(15, 0), U("3"));
    EXPECT_EQ(QStringList({c.Cell(0, 1), c.Cell(1, 1), c.Cell(2, 1), c.Cell(3, 1), c.Cell(14, 1), c.Cell(15, 1)}),
              QStringList({U("1"), U("P1"), U("Uno"), U("1"), U("One"), U("Un")}));
    EXPECT_EQ(c.Cell(2, 2), U("Dos"));
    EXPECT_EQ(c.Cell(15, 2), U("Deux"));
    EXPECT_EQ(QStringList({c.Cell(5, 1), c.Cell(6, 1), c.Cell(7, 1), c.Cell(8, 1), c.Cell(10, 1)}),
              QStringList({U("No"), U("No"), U("No"), U("0"), U("No")}));
    // Heading, two codes and the trailing row, whose number in column 0 stays empty.
    EXPECT_EQ(c.RowCount(), 4);
    EXPECT_EQ(c.Cell(0, 3), QString());
    const TCeldasGrid& g = t.c[pcGrupos];
    EXPECT_EQ(g.Cell(7, 0), U("2"));
    EXPECT_EQ(g.Cell(8, 0), U("3"));
    EXPECT_EQ(QStringList({g.Cell(1, 1), g.Cell(2, 1), g.Cell(3, 1), g.Cell(5, 1), g.Cell(6, 1), g.Cell(7, 1), g.Cell(8, 1)}),
              QStringList({U("P1"), U("1"), U("Grupo"), U("No"), U("Normal"), U("Group"), U("Groupe")}));
}

TEST_F(PestanasInsCod, CondicionesEnIngles)
{
    Campo("P1");
    Campo("P2");
    const int n = Num("P1");
    NuevoCodigo(n, U("Uno"), U("1"), U("P2=1 Y P2=2"));
    NuevoGrupoCodigos(n, U("P2=1 Y P2=2"), 1, 0, 0, U("G"));
    V("P1")->Oculta = std::make_unique<TExpComp>();
    V("P1")->Oculta->sCondicion = U("P2=1 Y P2=2");
    V("P2")->fHabil = false;
    TTodo t;
    // Loading in English turns the stored "Y" into "AND" for code and hidden conditions, while
    // group conditions are copied unchanged.
    CargarInsCod(t.d, U("en"));
    EXPECT_EQ(t.c[pcCodigos].Cell(4, 1), U("P2=1 AND P2=2"));
    EXPECT_EQ(t.c[pcGrupos].Cell(4, 1), U("P2=1 Y P2=2"));   // as stored
    EXPECT_EQ(t.c[pcOcultas].Cell(2, 1), U("P2=1 AND P2=2"));
    // A field always disabled has a row without condition.
    EXPECT_EQ(t.c[pcHabiles].Cell(1, 1), U("P2"));
    EXPECT_EQ(t.c[pcHabiles].Cell(2, 1), QString());
    // Heading, P2 and the trailing row. P1 is enabled and has no condition, so it gets no row.
    EXPECT_EQ(t.c[pcHabiles].RowCount(), 3);
}

TEST_F(PestanasInsCod, TarjetasDeTablaYTamanoPorDefecto)
{
    TTablaitems* tab = Tabla(7, "MARCAS");
    tab->fTarjeta = true;
    tab->nTarjetaX = 0;
    tab->nTarjetaY = 60;
    Campo("ANTES")->fTarjeta = true;
    V("ANTES")->nTarjetaY = 50;
    // The four fields must collapse into one row, which bears the name and card of the table, the
    // number of MARCAS_1 and a 1 in the last column.
    for (const char* s : {"MARCAS_1", "MARCAS_2", "MARCAS_3", "MARCAS_4"}) Campo(s)->nCuadro = 7;
    // The width is set but the card is off, so both size cells must be blank. The table's width of
    // 0, by contrast, is shown as "0" because its card is on.
    Campo("SINTARJETA")->nTarjetaX = 30;
    TTodo t;
    CargarInsCod(t.d, U("es"));
    const TCeldasGrid& c = t.c[pcTarjetas];
    // Stops here on a wrong count, before rows that may not exist are read.
    ASSERT_EQ(c.RowCount(), 4);
    auto fila = [&](int r) {
        QStringList sl;
        for (int col = 1; col <= ctEsTabla; ++col) sl << c.Cell(col, r);
        return sl;
    };
    EXPECT_EQ(fila(1), QStringList({U("ANTES"), U("Sí"), U("80"), U("50"), QString::number(Num("ANTES")), U("0")}));
    EXPECT_EQ(fila(2), QStringList({U("MARCAS"), U("Sí"), U("0"), U("60"), QString::number(Num("MARCAS_1")), U("1")}));
    EXPECT_EQ(fila(3), QStringList({U("SINTARJETA"), U("No"), QString(), QString(), QString::number(Num("SINTARJETA")), U("0")}));
    // The table's fields appear in no other tab but the sensitive data.
    for (int p = 0; p < nPestanasInsCod; ++p)
        if (p != pcTarjetas && p != pcSensibles) {
            EXPECT_FALSE(ElegibleInsCod(p, Num("MARCAS_2"), *V("MARCAS_2"))) << p;
        }
}

TEST_F(PestanasInsCod, MetodosSliderYCopiaNormalizada)
{
    TVariableQue* s = Campo("SLIDER", tvNumMet);
    s->Metodo = 16;
    s->SubMetodo = 2;
    s->sSlidValIni = U("5");
    s->ValDefs.Add(new TValDefQue);
    TVariableQue* m = Campo("METRICA", tvNumMet);
    // A SubMetodo of 2 would mean several lines, which a number cannot have. It is set so that the
    // load has something to correct.
    m->SubMetodo = 2;
    TVariableQue* b = Campo("BOTONES");
    // The codes are needed for the button method to count; without them the row would read "Cuadro
    // de texto".
    Codigos("BOTONES", 2);
    b->Metodo = 1;
    b->SubMetodo = 3;
    // A given number of divisions shows as "Definido" with the 4 beside it. AUTO leaves it unset
    // and shows "Auto" with a blank.
    b->nNumdiv = 4;
    TVariableQue* a = Campo("AUTO");
    Codigos("AUTO", 2);
    a->Metodo = 1;
    TTodo t;
    // Not a pure read: filling the methods tab writes the corrected SubMetodo back to the field,
    // so the checks on m and s must follow this call.
    CargarInsCod(t.d, U("es"));
    const TCeldasGrid& c = t.c[pcMetodos];
    auto fila = [&](int r) {
        QStringList sl;
        for (int col = 1; col <= 8; ++col) sl << c.Cell(col, r);
        return sl;
    };
    ASSERT_EQ(c.RowCount(), 5);
    EXPECT_EQ(fila(1), QStringList({U("SLIDER"), U("Numérica métrica"), U("Slider"), U("Sí"), QString(), QString(),
                                    U("5"), QString::number(Num("SLIDER"))}));
    EXPECT_EQ(fila(2), QStringList({U("METRICA"), U("Numérica métrica"), U("Cuadro de texto"), U("No"), QString(),
                                    QString(), QString(), QString::number(Num("METRICA"))}));
    EXPECT_EQ(fila(3), QStringList({U("BOTONES"), U("Categoría"), U("Botones de radio (Horiz.)"), U("Sí"), U("Definido"),
                                    U("4"), QString(), QString::number(Num("BOTONES"))}));
    // mid(2, 4) picks columns 3 to 6, since the list starts at column 1.
    EXPECT_EQ(fila(4).mid(2, 4), QStringList({U("Botones de radio (Vert.)"), U("No"), U("Auto"), QString()}));
    // A number cannot hold several lines: reading its row sets one line on the field.
    EXPECT_EQ(m->SubMetodo, 0);
    // The slider's extra text stays.
    EXPECT_EQ(s->SubMetodo, 2);
    // The slider is not recalculated.
    EXPECT_EQ(t.c[pcRecalcular].RowCount(), 1);
}

TEST_F(PestanasInsCod, ListasYRejillasDeElementos)
{
    Campo("NEC")->fNecesarea = true;
    Campo("NONEC")->fNecesarea = false;
    V("NONEC")->fNumerar = true;
    V("NONEC")->fFoco = true;
    V("NONEC")->fIdentificativa = true;
    // Naming an open field is enough to bring SEMI into pcDesagrupar. Its fNecesarea is not
    // touched here, and it is still expected among the required fields.
    Campo("SEMI")->sVarAbiertas = U("X");
    V("NEC")->sClase = U("rojo");
    // The flag is stored in the negative and shown in the positive, so true must appear as "No".
    V("NEC")->fNoOscurecer = true;
    V("NEC")->nPosMostrarCod = 2;
    V("NEC")->nTamMosText = -1;
    V("NEC")->ntamanyo = 40;
    V("NEC")->sValores = U("1-5");
    V("NEC")->sValIntro = U("9");
    V("NEC")->PosX = 3;
    V("NEC")->LongY = 8;
    TTodo t;
    CargarInsCod(t.d, U("es"));
    EXPECT_EQ(Nombres(t.l[pcImprescindibles].destino), QStringList({U("NEC"), U("SEMI")}));
    EXPECT_EQ(Nombres(t.l[pcImprescindibles].origen), QStringList({U("NONEC")}));
    EXPECT_EQ(Nombres(t.l[pcDesagrupar].origen), QStringList({U("SEMI")}));
    EXPECT_TRUE(t.l[pcDesagrupar].destino.empty());
    EXPECT_EQ(Nombres(t.l[pcNumeracion].destino), QStringList({U("NONEC")}));
    EXPECT_EQ(Nombres(t.l[pcFoco].destino), QStringList({U("NONEC")}));
    EXPECT_EQ(Nombres(t.l[pcSensibles].destino), QStringList({U("NONEC")}));
    // The 13 system fields plus NEC and SEMI; NONEC has moved to the other list.
    EXPECT_EQ(t.l[pcSensibles].origen.size(), 15u);
    // Icons are numbered from 0 and types from 1, hence the difference of one.
    EXPECT_EQ(t.l[pcImprescindibles].destino[0].nImagen, tvCatNom - 1);
    // NEC was created first, so it takes the first row under the heading in these grids.
    const int r = 1;
    EXPECT_EQ(t.c[pcEstilos].Cell(2, r), U("rojo"));
    EXPECT_EQ(t.c[pcEstilos].Cell(3, r), U("No"));
    EXPECT_EQ(t.c[pcEstilos].Cell(4, r), QString::number(Num("NEC")));
    EXPECT_EQ(QStringList({t.c[pcImagenes].Cell(2, r), t.c[pcImagenes].Cell(5, r), t.c[pcImagenes].Cell(6, r)}),
              QStringList({U("40"), U("Arriba"), QString()}));
    EXPECT_EQ(t.c[pcImagenes].Cell(5, 2), QString());   // -1: no position
    EXPECT_EQ(QStringList({t.c[pcPermitidos].Cell(2, r), t.c[pcPermitidos].Cell(3, r)}), QStringList({U("1-5"), U("9")}));
    EXPECT_EQ(QStringList({t.c[pcPosicion].Cell(2, r), t.c[pcPosicion].Cell(5, r), t.c[pcPosicion].Cell(6, r)}),
              QStringList({U("3"), U("8"), QString::number(Num("NEC"))}));
    EXPECT_EQ(t.c[pcNombres].Cell(2, r), U("NEC"));
    // Column 0 numbers the rows, and SEMI, the third field created, is row 3.
    EXPECT_EQ(t.c[pcNombres].Cell(0, 3), U("3"));
}

// Types 1 to 11 map to icons 0 to 10. Values on either side, negative ones included, must give -1
// and not an index outside the icons.
TEST(ImagenTipo, FueraDeRangoSinIcono)
{
    EXPECT_EQ(ImagenTipo(1), 0);
    EXPECT_EQ(ImagenTipo(11), 10);
    EXPECT_EQ(ImagenTipo(0), -1);
    EXPECT_EQ(ImagenTipo(12), -1);
    EXPECT_EQ(ImagenTipo(-3), -1);
}

}   // namespace
