// "Crear tabla": the check sequence, the new table and its placement with
// the answer fields, their values, lengths and labels, the row filter and
// the code groups.
#include "EntornoCrear.h"

#include "editing/Codigos.h"
#include "model/TPagina.h"
#include "editing/RegistroVariables.h"

#include <functional>

namespace {

using Crear = EntornoCrear;

// One refused input: prepara spoils a freshly built fixture, and the check must then answer with
// sMensaje. A null sMensaje stands for the bad-name message, which the test below keeps in a
// QString.
struct TCasoCrear {
    const char* sCaso;
    std::function<void(Crear&)> prepara;
    const char* sMensaje;
    bool fCaption;   // titled with the dialog's caption, else "Cuadro de items"
};

// Each case starts from input that would pass, breaks one thing and expects the matching message
// and title, with nothing added to the study.
TEST_F(Crear, CadaComprobacionFallaSolaConSuMensaje)
{
    const QString sNombreMal = U("El nombre no es correcto.") + QLatin1Char('\r') + U("Sólo permite letras, números y subrayados");
    const std::vector<TCasoCrear> casos = {
        {"rejilla vacía", [](Crear& x) { x.Filas({}); }, "La rejilla de textos se encuentra vacia.", false},
        {"grupos 1 y 3",
         [](Crear& x) {
             // Groups 1, 3, 3 leave out 2, and the gap is what gets refused. The filter test
             // further down uses 1, 1, 2, which is accepted.
             x.d.filas[0].sGrupo = U("1");
             x.d.filas[1].sGrupo = U("3");
             x.d.filas[2].sGrupo = U("3");
         },
         "Definición de grupos incorrecta.", true},
        {"sin tipo", [](Crear& x) { x.d.gen.sTipoCampo.clear(); }, "Seleccione el tipo de variable.", false},
        {"valor de intro", [](Crear& x) { x.d.gen.sValIntro = U("x"); }, "Valor de Intro incorrecto", false},
        {"tabla repetida", [](Crear&) { NuevaTablaItems()->sNomTabla = U("P5"); },
         "El nombre de la tabla de items seleccionado ya existe en otra tabla de items", false},
        {"nombre de variable", [](Crear&) { NuevaVariable(U("P5"), tvCatNom, true); }, "P5:  Ya existe", false},
        {"palabra reservada", [](Crear& x) { x.d.sNombre = U("SELECT"); },
         "El nombre de la variable está reservado y no es posible su utilización", false},
        {"sin encabezado", [](Crear& x) { x.d.sMemoPreg.clear(); }, "Inserte un texto para la pregunta.", false},
        {"filas 81", [](Crear& x) { x.d.nPorFilas = 81; }, "El tamaño especificado es demasiado grande.", true},
        {"filas 0", [](Crear& x) { x.d.nPorFilas = 0; }, "El tamaño especificado es demasiado pequeño.", true},
        {"campo de código existente",
         [](Crear& x) {
             // Marking the second row as variable asks for an extra field, P5_2_COD, beside P5_2.
             // The variable registered under that name clashes with it although the table name P5
             // is free.
             x.d.filas[1].sVariable = U("Sí");
             NuevaVariable(U("P5_2_COD"), tvAlf, true);
         },
         "P5_2_COD:  Ya existe", false},
        {"campo de código largo",
         [](Crear& x) {
             // Sixteen letters still fit with "_2" (18 characters) but not with "_2_COD" (22), so
             // here the code field breaks the name rule. The test with eighteen letters shows that
             // 20 characters are accepted and 21 refused.
             x.d.sNombre = U("ABCDEFGHIJKLMNOP");
             x.d.filas[1].sVariable = U("Sí");
         },
         nullptr, false},
        {"subtablas sin mayúsculas", [](Crear& x) { x.Subtablas({"marca_1", "MARCA_1"}); },
         "Los nombres de algunas subtablas son coincidentes", false},
        {"fila vacía en medio, T_A_2 existe",
         [](Crear& x) {
             // The emptied row takes no number, so the third row becomes number 2 and its field in
             // subtable A is P5_A_2, the name registered here. Were the gap counted, the fields
             // would be P5_A_1 and P5_A_3 and nothing would clash.
             x.Subtablas({"A", "B"});
             x.d.filas[1].sTexto.clear();
             NuevaVariable(U("P5_A_2"), tvCatNom, true);
         },
         "P5_A_2:  Ya existe", false},
    };
    for (const TCasoCrear& k : casos) {
        SCOPED_TRACE(k.sCaso);
        // The framework runs SetUp once per test, not once per loop turn, so the fixture is
        // rebuilt by hand. Without this the edits of earlier cases would pile up, and a leftover
        // table or variable named P5 would answer for later ones.
        TearDown();
        SetUp();
        k.prepara(*this);
        // Counted after prepara, because some cases add a table or a variable of their own. What
        // is compared below is then the effect of the check alone.
        const int nTablas = NumTablasItems();
        const int nVariables = NumVariables();
        const TResultadoCuadro r = CompruebaCrear(d, e, c);
        EXPECT_FALSE(r.fOk);
        EXPECT_EQ(r.aviso.sMensaje, k.sMensaje ? U(k.sMensaje) : sNombreMal);
        EXPECT_EQ(r.aviso.sTitulo, k.fCaption ? c.sCaption : U("Cuadro de items"));
        // A refused check must leave the study as it was: no table begun and no field registered.
        EXPECT_EQ(NumTablasItems(), nTablas);
        EXPECT_EQ(NumVariables(), nVariables);
    }
}

TEST_F(Crear, LaSumaDeFilasYFilasDchaNoSeComprueba)
{
    // 80 is the highest value accepted, as 81 is refused in the cases above. With 11 more on the
    // right the sum is 91, and the check still passes.
    d.nPorFilas = 80;
    d.nPorDcha = 11;
    EXPECT_TRUE(CompruebaCrear(d, e, c).fOk);
}

TEST_F(Crear, DieciochoLetrasYDiezFilasFallanEnLaSegundaPasada)
{
    // The row number counts towards the length: 18 letters and "_9" make 20 characters, which
    // pass, while "_10" makes 21. Nine rows are therefore accepted with the same name that ten
    // rows refuse.
    d.sNombre = U("ABCDEFGHIJKLMNOPQR");
    Filas({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    const TResultadoCuadro r = CompruebaCrear(d, e, c);
    EXPECT_FALSE(r.fOk);
    EXPECT_EQ(r.aviso.sMensaje, U("El nombre no es correcto.\rSólo permite letras, números y subrayados"));
    Filas({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_TRUE(CompruebaCrear(d, e, c).fOk);
}

TEST_F(Crear, SubtablaNormalDeUnCodigoNombraLaSubtablaYVuelveALaElegida)
{
    Subtablas({"A", "B"});
    // Leaves subtable B with fewer than the two codes a Normal subtable needs, while A keeps its
    // own. The message has to name B, not the subtable chosen in the grid.
    e.Copia(1)->Codigos.Delete(1);
    e.nSubTablaAux = 1;
    // Grid rows count from 1 and copies from 0, so row 1 is copy 0. The result must return to that
    // copy even though the auxiliary index was left at 1 and the failure lies in copy 1.
    d.nFilaSubtabla = 1;
    const TResultadoCuadro r = CompruebaCrear(d, e, c);
    EXPECT_FALSE(r.fOk);
    EXPECT_EQ(r.aviso.sMensaje, U("La rejilla de códigos requiere un mínimo de dos códigos para la subtabla B."));
    EXPECT_EQ(r.nCopiaActual, 0);
}

TEST_F(Crear, SliderConValorInicialFueraDelRango)
{
    Subtablas({"A", "V"});
    TSubTablaitems* v = e.Copia(1);
    v->Tipotabla = nTablaValoracion;
    v->Tipo = tvNumMet;
    // A Valoración subtable takes its values from sRango, so the codes go, and the images with
    // them because the two lists run in parallel.
    v->Codigos.Clear();
    v->Imagenes.clear();
    v->sRango = U("1_10");
    v->nMosSlider = 1;
    // One above the top of 1_10. The value 5 further down lies inside the range, and the same
    // input then passes, so the initial value alone caused the refusal.
    v->sSlidValIni = U("11");
    TResultadoCuadro r = CompruebaCrear(d, e, c);
    EXPECT_EQ(r.aviso.sMensaje, U("El valor inicial introducido no es correcto"));
    EXPECT_EQ(r.aviso.sTitulo, c.sCaption);
    v->sSlidValIni = U("5");
    EXPECT_TRUE(CompruebaCrear(d, e, c).fOk);
}

TEST_F(Crear, FalloAlGuardarLosCodigosTerminaLaOrden)
{
    int nLlamadas = 0;
    // Stands in for storing the codes grid and reports failure. The counter proves that the
    // command tries it once and does not repeat it.
    d.GuardaCodigos = [&] {
        ++nLlamadas;
        return false;
    };
    const TResultadoCuadro r = CompruebaCrear(d, e, c);
    EXPECT_EQ(nLlamadas, 1);
    EXPECT_FALSE(r.fOk);
    // The result is not OK and yet carries no message of its own: a caller must test fOk and not
    // rely on there being a text to show.
    EXPECT_FALSE(r.aviso.Falla());
}

TEST_F(Crear, CondicionEnInglesSeGuardaEnEspanol)
{
    sInterfaz = U("en");
    NuevaVariable(U("Q1"), tvCatNom, true);
    NuevaVariable(U("Q2"), tvCatNom, true);
    // Typed with lower-case names and the English operator, as a user of the English interface
    // would.
    d.filas[0].sCondicion = U("q1=1 and q2=2");
    TTablaitems* t = Crea();
    ASSERT_TRUE(t);
    // Two forms come out of one condition: the grid row keeps the interface's AND, while the model
    // stores the Spanish Y. In both, the names take the case under which the variables were
    // registered.
    EXPECT_EQ(d.filas[0].sCondicion, U("Q1=1 AND Q2=2"));
    EXPECT_EQ(t->ilTextos[0]->sCondicion, U("Q1=1 Y Q2=2"));
}

TEST_F(Crear, FilaSoloConTextoDerechaSeDescartaYDerechasSoloSiHay)
{
    // A row with nothing but a right text, put between "uno" and "dos". Four rows go in and three
    // come out, so "dos" moves up to index 1.
    d.filas.insert(d.filas.begin() + 1, TFilaCuadro{});
    d.filas[1].sDerecha = U("sola");
    // One subtable would refuse the empty row; several take it.
    Subtablas({"A", "B"});
    TTablaitems* t = Crea();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ilTextos.Count(), 3);
    EXPECT_EQ(t->ilTextos[1]->RetornaTextoTI(1), U("dos"));
    // The first row has no right text, yet it gets an entry for one, because some row of the grid
    // has a right text, even the discarded one. The second half shows that without such a row no
    // entry is made.
    EXPECT_TRUE(t->ilTextos[0]->ilTxtTextosDcha.Count() == 1);

    TearDown();
    SetUp();
    TTablaitems* u = Crea();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->ilTextos[0]->ilTxtTextosDcha.Count(), 0);
}

TEST_F(Crear, P5ConFilaDosVariable)
{
    d.filas[1].sVariable = U("Sí");
    TTablaitems* t = Crea();
    ASSERT_TRUE(t);
    // The code field stands directly before the field of its own row, so the order is not simply
    // by number.
    EXPECT_EQ(CamposPregunta(*t), (QStringList{U("P5_1"), U("P5_2_COD"), U("P5_2"), U("P5_3")}));
    EXPECT_EQ(sUltima, U("P5_3"));
    TVariableQue* v1 = Campo("P5_1");
    ASSERT_TRUE(v1);
    EXPECT_EQ(v1->Codigos->Count(), 3);
    for (const char* s : {"P5_2", "P5_3"}) {
        TVariableQue* v = Campo(s);
        // Compares the pointers: rows 2 and 3 use the code list of P5_1 itself, not a copy of it.
        // A change made through one field shows in the others.
        EXPECT_EQ(v->Codigos, v1->Codigos) << s;
        EXPECT_EQ(v->sVarEnlaceCod, U("P5_1"));
        EXPECT_EQ(v->nCuadro, t->nTablaitems);
    }
    TVariableQue* cod = Campo("P5_2_COD");
    EXPECT_EQ(cod->Tipo, tvAlf);
    EXPECT_FALSE(cod->fNecesarea);
    EXPECT_TRUE(cod->sValIntro.isEmpty());
    EXPECT_EQ(cod->nCuadro, t->nTablaitems);
    // The label of the code field is the row's text followed by " ...", which sets it apart from
    // the label of P5_2.
    EXPECT_EQ(cod->RetornaTexExt(1), U("dos ..."));
    for (int r = 1; r <= 3; ++r) {
        TVariableQue* v = Campo(qPrintable(QStringLiteral("P5_%1").arg(r)));
        // Each row is 5 high with a gap of 1, which gives 6, 12 and 18. Across, 25 and 75 add up
        // to the full 100.
        EXPECT_EQ(v->PosY, 6 * r);
        EXPECT_EQ(v->PosX, 25);
        EXPECT_EQ(v->LongX, 75);
        EXPECT_EQ(v->LongY, 5);
        EXPECT_EQ(v->Metodo, 1);
        EXPECT_EQ(v->SubMetodo, 1);
        EXPECT_EQ(v->nTamCamGra, v1->nTamCamGra);
    }
    const TPregunta* q = DamePreguntaTablaItems(t);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Bloque, 1);
    EXPECT_EQ(q->nTitems, t->nTablaitems);
    // No row has a condition, so no row filter is created.
    EXPECT_EQ(t->Filtros.Count(), 0);
}

TEST_F(Crear, TablaTConSubtablasAyB)
{
    d.sNombre = U("T");
    Subtablas({"A", "B"});
    TTablaitems* t = Crea();
    ASSERT_TRUE(t);
    EXPECT_EQ(CamposPregunta(*t), (QStringList{U("T_A_1"), U("T_A_2"), U("T_A_3"), U("T_B_1"), U("T_B_2"), U("T_B_3")}));
    // Codes are linked within a subtable: the fields of B point to T_B_1, not to the first field
    // of the table.
    EXPECT_EQ(Campo("T_B_2")->sVarEnlaceCod, U("T_B_1"));
}

TEST_F(Crear, LasCuatroElecciones)
{
    // 1: an empty designer page gets a new question at 0,0, 100 x 100.
    d.nPagina = 1;
    TTablaitems* t = Crea();
    ASSERT_TRUE(t);
    TPregunta* q = DamePreguntaTablaItems(t);
    EXPECT_EQ(q->nPag, 1);
    EXPECT_EQ(q->sNombre, U("Pregunta 1"));
    EXPECT_EQ(std::tuple(q->PosX, q->PosY, q->LongX, q->LongY), std::tuple(0, 0, 100, 100));

    // 2: a page whose only question is empty gives that question, in place.
    TearDown();
    SetUp();
    NuevaPregunta(1, U("Vacía"));
    // A mark to recognise the question by: a newly made one would stand at 0, so 7 afterwards
    // proves that the existing one was used.
    DamePregunta(1, 1)->PosX = 7;
    d.nPagina = 1;
    t = Crea();
    q = DamePreguntaTablaItems(t);
    EXPECT_EQ(q->sNombre, U("Vacía"));
    EXPECT_EQ(q->PosX, 7);
    EXPECT_EQ(NumPreguntas(1), 1);

    // 3: a page with content: the last page, when empty, takes a new question.
    TearDown();
    SetUp();
    NuevaPregunta(1, U("Llena"));
    // The variable makes the question on page 1 count as content, so the table has to go
    // elsewhere.
    AnyadeVariablePreg(1, 1, NuevaVariable(U("X"), tvCatNom, true));
    AnyadePagina(U("Pantalla 2"));
    d.nPagina = 1;
    t = Crea();
    q = DamePreguntaTablaItems(t);
    EXPECT_EQ(q->nPag, 2);
    EXPECT_EQ(Campo("P5_1")->nPag, 2);

    // 4: no designer page (and a page number out of range): a new page.
    for (int nPagina : {-1, 9}) {
        TearDown();
        SetUp();
        d.nPagina = nPagina;
        t = Crea();
        q = DamePreguntaTablaItems(t);
        // Page 1 is as empty as in the first case, but without a valid designer page it is not
        // taken.
        EXPECT_EQ(NumPaginas(), 2);
        EXPECT_EQ(q->nPag, 2);
        EXPECT_EQ(DamePagina(2)->sNombre, U("Pantalla 2"));
    }
}

TEST_F(Crear, MiembrosDeLosCampos)
{
    // Code order: Normal 0, Rotatorio 2, Aleatorio 3.
    for (auto [nOrden, nEsperado] : {std::pair{0, 0}, {1, 2}, {2, 3}}) {
        TearDown();
        SetUp();
        d.gen.nOrdenCods = nOrden;
        ASSERT_TRUE(Crea());
        // Read from the second row, to show that the order also reaches fields that only link to
        // the codes of the first.
        EXPECT_EQ(Campo("P5_2")->Orden, nEsperado);
    }
    // Slider and drop-down methods of a Normal subtable.
    for (auto [sMetodo, nMetodo] : {std::pair{"Slider", 0}, {"Lista desplegable", 2}}) {
        TearDown();
        SetUp();
        Subtablas({"A", "B"});
        // Exactly one of the two flags is on in each turn, and off is written as -1. Subtable A is
        // left alone and must keep method 1.
        e.Copia(1)->nMosSlider = std::string(sMetodo) == "Slider" ? 1 : -1;
        e.Copia(1)->nMosCombo = std::string(sMetodo) == "Slider" ? -1 : 1;
        ASSERT_TRUE(Crea());
        EXPECT_EQ(Campo("P5_B_1")->Metodo, nMetodo) << sMetodo;
        EXPECT_EQ(Campo("P5_A_1")->Metodo, 1);
    }
    // Ranking: never mandatory; Reparto: NS and NC on the last row only.
    TearDown();
    SetUp();
    Subtablas({"R", "K"});
    for (TSubTablaitems* s : {e.Copia(0), e.Copia(1)}) {
        s->Codigos.Clear();
        s->Imagenes.clear();
        s->Tipo = s->sNombre == U("R") ? tvNumMet : tvNumOrd;
        s->Tipotabla = s->sNombre == U("R") ? nTablaReparto : nTablaRanking;
        // Set on both subtables, so that the Ranking field coming out as not mandatory is a rule
        // of its type and not a missing flag.
        s->fImprescindible = true;
        s->sNS = U("98");
        s->sNC = U("99");
    }
    e.Copia(0)->sReparto = U("100");
    e.Copia(1)->sMaximo = U("3");
    ASSERT_TRUE(Crea());
    EXPECT_TRUE(Campo("P5_R_1")->fNecesarea);
    EXPECT_FALSE(Campo("P5_K_1")->fNecesarea);
    EXPECT_TRUE(Campo("P5_R_2")->sNS.isEmpty());
    EXPECT_EQ(Campo("P5_R_3")->sNS, U("98"));
    EXPECT_EQ(Campo("P5_K_3")->sNC, U("99"));
    // The value list of row 1 already allows 98 and 99, although sNS is still empty there: only
    // the separate NS and NC members wait for the last row.
    EXPECT_EQ(Campo("P5_R_1")->sValores, U("0_100;98;99"));
    EXPECT_EQ(Campo("P5_K_1")->sValores, U("0_3;98;99"));
}

TEST_F(Crear, ValoresYLongitudes)
{
    const int nPuntos = NuevaVariable(U("PUNTOS"), tvNumMet, true);
    // Width 7 with 6 and 1 serves as a mark. When a subtable names PUNTOS in place of a number,
    // the field must take these three values over from that variable.
    DameVariable(nPuntos)->nTamCamGra = 7;
    DameVariable(nPuntos)->nLon1 = 6;
    DameVariable(nPuntos)->nLon2 = 1;
    struct TCaso {
        int nTipo;
        const char *sValor, *sNS, *sNC, *sValores;
        int nTam;   // -1: whatever the computation gives
    };
    // Reparto and Ranking values start at 0, and a Reparto keeps its separators when NS and NC are
    // blank ("0_100;;"), while Valoración leaves them out ("1_10"). The value -9999 gives no list
    // and a width of 5, its number of characters.
    const TCaso casos[] = {
        {nTablaReparto, "100", "98", "99", "0_100;98;99", -1},
        {nTablaReparto, "100", "", "", "0_100;;", -1},
        {nTablaReparto, "-9999", "", "", "", 5},
        {nTablaReparto, "PUNTOS", "", "", "", 7},
        {nTablaValoracion, "1_10", "", "", "1_10", -1},
        {nTablaValoracion, "1_10", "98", "", "1_10;98", -1},
        {nTablaRanking, "5", "8", "9", "0_5;8;9", -1},
        {nTablaRanking, "PUNTOS", "", "", "", 7},
        {nTablaTexto, "", "", "", "", 300},
    };
    for (const TCaso& k : casos) {
        SCOPED_TRACE(std::string(k.sValor) + " " + std::to_string(k.nTipo));
        TSubTablaitems s;
        s.Tipotabla = k.nTipo;
        s.sNS = U(k.sNS);
        s.sNC = U(k.sNC);
        s.nTamAlfa = 300;
        (k.nTipo == nTablaReparto ? s.sReparto : k.nTipo == nTablaRanking ? s.sMaximo : s.sRango) = U(k.sValor);
        TVariableQue v(U("V"), k.nTipo == nTablaTexto ? tvAlf : tvNumMet);
        ValoresCampo(v, s, nullptr);
        EXPECT_EQ(v.sValores, U(k.sValores));
        if (k.nTam >= 0) {
            EXPECT_EQ(v.nTamCamGra, k.nTam);
        }
        // Width 7 occurs just in the two PUNTOS cases, so it also picks out those whose two
        // partial lengths must have been copied.
        if (k.nTam == 7) {
            EXPECT_EQ(std::pair(v.nLon1, v.nLon2), std::pair(6, 1));
        }
    }
}

TEST_F(Crear, Etiquetas)
{
    // The left and right texts are cut to 254 characters, but the heading of 600 is not. The whole
    // makes 600 + 3 + 254 + 3 + 254 = 1114, and the final cut to 1024 then takes 90 characters off
    // the right text.
    const QString sX(1500, QLatin1Char('x')), sY(1500, QLatin1Char('y')), sZ(600, QLatin1Char('z'));
    struct TCaso {
        TPartesEtiqueta p;
        QString sEsperada;
    };
    const TCaso casos[] = {
        {{U("<b>Muy bien</b>"), U("Muy bien"), {}, {}, {}}, U("Muy bien")},
        {{U("Izq"), U("<i>Der</i>"), {}, {}, {}}, U("Izq | Der")},
        {{U("Fila"), {}, U("<b>Grupo</b>"), {}, {}}, U("Grupo: Fila")},
        {{U("Fila"), {}, {}, U("Sub"), U("Tabla")}, U("Tabla | Sub | Fila")},
        {{sX, sY, {}, sZ, {}}, QString(sZ + " | " + sX.left(254) + " | " + sY.left(254)).left(1024)},
    };
    for (const TCaso& k : casos) EXPECT_EQ(EtiquetaCampo(k.p, true), k.sEsperada);
    // With false as second argument the tags stay in the label.
    EXPECT_EQ(EtiquetaCampo({U("<b>A</b>"), {}, {}, {}, {}}, false), U("<b>A</b>"));
}

TEST_F(Crear, EtiquetasEnOtroIdiomaYTextoExtra)
{
    Idiomas({2});
    d.sTexExt = U("Extra");
    // Without its tags this equals the left text, so "uno" appears once in the label, not twice.
    d.filas[0].sDerecha = U("<b>uno</b>");
    ASSERT_TRUE(Crea());
    TVariableQue* v = Campo("P5_1");
    EXPECT_EQ(v->RetornaTexExt(1), U("Extra | uno"));
    // The label is written for language 1 alone, and reading language 2 gives an empty text
    // instead of falling back to it.
    EXPECT_EQ(v->RetornaTexExt(2), QString());
    EXPECT_EQ(Campo("P5_2")->RetornaTexExt(1), U("Extra | dos"));
}

TEST_F(Crear, FiltroDeFilasYGruposDeCodigos)
{
    NuevaVariable(U("A"), tvCatNom, true);
    NuevaVariable(U("B"), tvCatNom, true);
    d.filas[0].sCondicion = U("A=1");
    d.filas[1].sCondicion = U("B=2");
    // Once trimmed this repeats the first condition, so the filter joins two conditions, not
    // three. It is true when none of the rows' conditions holds.
    d.filas[2].sCondicion = U(" A=1 ");
    d.filas[0].sGrupo = U("1");
    d.filas[1].sGrupo = U("1");
    d.filas[2].sGrupo = U("2");
    TTablaitems* t = Crea();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->Filtros.Count(), 1);
    EXPECT_EQ(t->Filtros[0]->sCondicion, U("NO ((A=1) O (B=2))"));
    EXPECT_EQ(t->Filtros[0]->sDescrip, U("Filtro por condiciones en filas"));
    EXPECT_TRUE(t->Filtros[0]->fSistema);
    EXPECT_EQ(t->Filtros[0]->sNomVar, U("?"));
    ASSERT_EQ(t->GrupCod.Count(), 2);
    EXPECT_EQ(t->GrupCod[1]->idgrupo, 2);
    // One row without a condition is enough for there to be no filter.
    EXPECT_EQ(CondicionFiltroFilas({U("a"), U("")}), QString());
}

TEST_F(Crear, ElArbolYLaSincronizacionPorLosEnlaces)
{
    QStringList sl;
    gEnlacesApp.CrearArbol = [&](bool a, bool b) { sl << QStringLiteral("arbol %1 %2").arg(a).arg(b); };
    gEnlacesApp.LabSincronizarClick = [&] { sl << QStringLiteral("sincronizar"); };
    ASSERT_TRUE(Crea());
    // One list records both calls, so it checks their order as well: the tree is rebuilt first and
    // the synchronisation follows, once each.
    EXPECT_EQ(sl, (QStringList{U("arbol 1 1"), U("sincronizar")}));
}

}   // namespace
