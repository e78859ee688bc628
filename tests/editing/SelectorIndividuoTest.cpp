// The household-member selector generator: the fields, filters, codes, jump,
// default values and texts for three members, with and without a third
// attribute, and a name clash that leaves the study unchanged.
#include "EntornoEdicion.h"
#include "editing/Codigos.h"
#include "editing/SelectorIndividuo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

// Gives each test a source question with three fields of two codes each, and settings for three
// members. The third attribute stays unset here, so a test that wants it fills sOtra itself.
class Selector : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, U("Q1"));
        for (const char* s : {"SEXO", "EDAD", "ESTUDIOS"}) {
            const int n = NuevaVariable(U(s), tvCatNom, true);
            AnyadeVariablePreg(1, 1, n);
            NuevoCodigo(n, U("Uno"), U("1"));
            NuevoCodigo(n, U("Dos"), U("2"));
        }
        sel.sSexo = U("SEXO");
        sel.sEdad = U("EDAD");
        sel.nindividuos = 3;
        // Two age bands that meet without a gap: code 1 for 0 to 17 and code 2 for 18 to 120. The
        // code list takes ownership of each entry.
        for (auto [d, a, b] : {std::tuple{"1", 0, 17}, std::tuple{"2", 18, 120}}) {
            auto c = std::make_unique<TCodSelIndividuos>();
            c->DefCod = U(d);
            c->min = a;
            c->max = b;
            sel.ilCodigos.Add(std::move(c));
        }
        // The text is stored under the language being edited. Its single @1 shows where the
        // markers of the generated references are to go.
        sel.GuardaTextoPreg2(gEdicion.nIdiomaEdicion, U("Elegido: @1 y nada más"));
    }
    // Looks the field up by name at each call, since the generator adds variables and positions
    // may differ afterwards.
    TVariableQue* V(const QString& s) { return DameVariable(BuscaVariable(s)); }
    TSelIndividuos sel;
};

TEST_F(Selector, TresMiembrosSinTercerAtributo)
{
    QString sTexto;
    ASSERT_TRUE(GeneraSelectorIndividuo(sel, nullptr, true, true, false, true, false, true, sTexto));
    // Without given pages the generator adds two of its own to the one from SetUp.
    ASSERT_EQ(NumPaginas(), 3);
    // The first new page stands before the page of SEXO.
    TPregunta* q1 = DamePregunta(1, 1);
    TPregunta* q2 = DamePregunta(2, 1);
    ASSERT_TRUE(q1 && q2);
    EXPECT_EQ(q1->Bloque, 2);
    EXPECT_EQ(q2->Bloque, 3);
    // One field for the number of members, then sex, age and age code for each of three: 1 + 3 * 3
    // = 10.
    ASSERT_EQ(q1->ListVar.Count(), 10);
    EXPECT_EQ(q1->ListVar[0]->sNomVar, U("SIND_INDIVIDUOS"));
    EXPECT_EQ(q1->ListVar[0]->sValores, U("1_3"));
    EXPECT_EQ(q1->ListVar[1]->sNomVar, U("SIND_SEXO_1"));
    EXPECT_EQ(q1->ListVar[2]->sNomVar, U("SIND_EDAD_1"));
    EXPECT_EQ(q1->ListVar[3]->sNomVar, U("SIND_CODEDAD_1"));
    EXPECT_EQ(V(U("SIND_SEXO_1"))->Filtros.Count(), 0);
    // Member 1 always exists and has no filter. For the others the condition compares the
    // household size with the member's number: in a household of one, SIND_INDIVIDUOS<2 holds and
    // leads past member 2 to the selection.
    for (int k : {2, 3}) {
        TVariableQue* v = V(U("SIND_SEXO_") + QString::number(k));
        ASSERT_EQ(v->Filtros.Count(), 1);
        EXPECT_EQ(v->Filtros[0]->sNomVar, U("SIND_SELECCIONADO2"));
        EXPECT_EQ(v->Filtros[0]->sCondicion, U("SIND_INDIVIDUOS<") + QString::number(k));
        EXPECT_EQ(v->sVarEnlaceCod, U("SEXO"));
    }
    TVariableQue* cod = V(U("SIND_CODEDAD_2"));
    // One default value per age band, then a last one that clears the field. An age of 18 meets
    // the second condition, as both bounds are included.
    ASSERT_EQ(cod->ValDefs.Count(), 3);
    EXPECT_EQ(cod->ValDefs[0]->RetornaValdef(1), U("EXP(1)"));
    EXPECT_EQ(cod->ValDefs[1]->sCondicion, U("SIND_EDAD_2>=18 Y SIND_EDAD_2<=120"));
    EXPECT_EQ(cod->ValDefs[2]->RetornaValdef(1), U("LIMPIAR()"));
    EXPECT_TRUE(cod->fOculta);
    TVariableQue* s2 = V(U("SIND_SELECCIONADO2"));
    // Three members and the refusal code 99, which comes last and has a jump of its own. The code
    // of member 3 depends on there being three people to choose from.
    ASSERT_EQ(NumCodigos(s2->nNumVar), 4);
    EXPECT_EQ((*s2->Codigos)[3]->DefCod, U("99"));
    EXPECT_EQ((*s2->Codigos)[2]->sCondicion, U("SIND_SELECCIONABLES=3"));
    ASSERT_EQ(s2->Saltos.Count(), 1);
    EXPECT_EQ(s2->Saltos[0]->sNomVar, U("@RECHAZAR@"));
    EXPECT_EQ(s2->Saltos[0]->sCondicion, U("SIND_SELECCIONADO2=99"));
    ASSERT_EQ(s2->ValDefs.Count(), 1);
    // The source fields get one default value per member. EDAD takes the age code and not the age
    // itself, while ESTUDIOS gets none because it was not chosen as third attribute.
    EXPECT_EQ(V(U("SEXO"))->ValDefs.Count(), 3);
    EXPECT_EQ(V(U("SEXO"))->ValDefs[2]->RetornaValdef(1), U("VAR(SIND_SEXO_3)"));
    EXPECT_EQ(V(U("EDAD"))->ValDefs[0]->RetornaValdef(1), U("VAR(SIND_CODEDAD_1)"));
    EXPECT_EQ(V(U("ESTUDIOS"))->ValDefs.Count(), 0);
    ASSERT_EQ(q2->ListText.Count(), 2);
    EXPECT_EQ(q2->ListText[0]->ilReferencias[0]->Referencia, U("COD(SIND_SELECCIONADO1)"));
    // Two attributes for each of three members give six references, ordered by member: index 1 is
    // the age of member 1, and index 5 belongs to member 3. The returned text holds as many
    // markers, put where @1 stood.
    ASSERT_EQ(q2->ListText[1]->ilReferencias.Count(), 6);
    EXPECT_EQ(q2->ListText[1]->ilReferencias[1]->Referencia, U("VAR(SIND_EDAD_1)"));
    EXPECT_EQ(q2->ListText[1]->ilReferencias[5]->Condicion, U("SIND_SELECCIONADO2=3"));
    EXPECT_EQ(sTexto, U("Elegido: @1 @2 @3 @4 @5 @6 y nada más"));
    EXPECT_EQ(q2->ListVar.Last()->sNomVar, U("SIND_DUMMY"));
}

TEST_F(Selector, ConTercerAtributoYPaginasDadas)
{
    sel.sOtra = U("ESTUDIOS");
    // An @ without a digit is plain text, so there is no marker to replace, and the nine new ones
    // are appended at the end.
    sel.GuardaTextoPreg2(gEdicion.nIdiomaEdicion, U("Sin marcas @ aquí"));
    AnyadePagina(U("A"));
    AnyadePagina(U("B"));
    // Pages 2 and 3 are handed over, so the page count has to stay at 3 and the generated
    // questions are looked for there.
    TIntegerList paginas{2, 3};
    QString sTexto;
    ASSERT_TRUE(GeneraSelectorIndividuo(sel, &paginas, false, false, true, false, true, false, sTexto));
    EXPECT_EQ(NumPaginas(), 3);
    // The third attribute adds one field per member, 1 + 3 * 4 = 13, and brings the references to
    // 3 * 3 = 9.
    EXPECT_EQ(DamePregunta(2, 1)->ListVar.Count(), 13);
    EXPECT_EQ(V(U("SIND_ESTUDIOS_3"))->Metodo, 1);
    EXPECT_EQ(V(U("ESTUDIOS"))->ValDefs.Count(), 3);
    EXPECT_EQ(DamePregunta(3, 1)->ListText[1]->ilReferencias.Count(), 9);
    EXPECT_EQ(sTexto, U("Sin marcas @ aquí @1 @2 @3 @4 @5 @6 @7 @8 @9"));
    EXPECT_TRUE(V(U("SIND_SELECCIONADO2"))->fOculta);
    EXPECT_FALSE(V(U("SIND_SELECCIONADO2"))->fHabil);
}

TEST_F(Selector, NombreOcupadoNoCambiaNada)
{
    // Occupies the name of the last field the generator places on its second page. If names were
    // checked one by one while creating, pages and variables would be left over, and the counts
    // below would differ.
    NuevaVariable(U("SIND_DUMMY"), tvCatNom, true);
    const int nVar = NumVariables(), nPag = NumPaginas();
    QString sTexto;
    EXPECT_FALSE(GeneraSelectorIndividuo(sel, nullptr, true, true, true, true, false, true, sTexto));
    EXPECT_EQ(NumVariables(), nVar);
    EXPECT_EQ(NumPaginas(), nPag);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("SIND_DUMMY")));
}

TEST(TextoMarcas, SoloArrobaConCifra)
{
    // The whole word @12x gives way to the new markers, and the later @3 is dropped without a
    // replacement. Blanks are part of the expected result.
    EXPECT_EQ(TextoMarcasSelector(U("a @12x b @3"), 2), U("a @1 @2  b "));
    // Neither @ is followed by a digit, so both stay, and the marker is appended behind a blank.
    // An empty text gets that leading blank too.
    EXPECT_EQ(TextoMarcasSelector(U("a @ @"), 1), U("a @ @ @1"));
    EXPECT_EQ(TextoMarcasSelector(QString(), 2), U(" @1 @2"));
    // Markers one blank apart, as the generator writes them: each is found
    // again on the blank the cut before it kept, so a rerun gives the same.
    EXPECT_EQ(TextoMarcasSelector(U("Elegido: @1 @2 y"), 3), U("Elegido: @1 @2 @3 y"));
    EXPECT_EQ(TextoMarcasSelector(U("a @1 @2 @3 @4 b"), 4), U("a @1 @2 @3 @4 b"));
    // The blank before the old @2 stays when that marker is cut, hence the one at the end.
    EXPECT_EQ(TextoMarcasSelector(U("a @1 @2"), 2), U("a @1 @2 "));
}

}   // namespace
