/*
 * Tests the codes of a field: how values, labels and conditions are stored, how code lists are
 * shared or copied between fields, and how code groups and open text fields hang on them. The
 * tests change the common state returned by Est() through the editing functions and then look at
 * the stored objects directly. CopiaCodigos is the centre of the file: its last argument chooses
 * between one list used by both fields and an independent copy. Compiled conditions and the
 * fModificado flag are checked along the way, since several calls change them only in some cases.
 */
#include "editing/Codigos.h"

#include "EntornoEdicion.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"

namespace {

class Codigos : public EntornoEdicion {
protected:
    // The base SetUp must run first, as the language and fields are added to the state it
    // prepares. The second language lets the copy tests see whether labels beyond the first
    // language survive.
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        auto idioma = std::make_unique<TIdiomas>();
        idioma->nIdioma = 2;
        idioma->sDescripcion = QStringLiteral("English");
        Est().ListIdiomas.Add(std::move(idioma));
        nP1 = NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
        nP2 = NuevaVariable(QStringLiteral("P2"), tvCatNom, true);
        nTxt = NuevaVariable(QStringLiteral("TXT"), tvAlf, true);
        // Cleared last, so a test that finds the flag set knows that its own calls did it.
        Est().fModificado = false;
    }
    // Dereferences without a check, so n must be a registered index. Tests on missing fields call
    // the editing functions with the number instead.
    TVariableQue& V(int n) { return *DameVariable(n); }
    TCodigoQue& C(int nVar, int i) { return *V(nVar).Codigos->GetItems(i); }
    // Three codes 1, 2, 3 labelled in both languages; the first has a condition.
    void TresCodigos(int nVar)
    {
        // Values run from 1 but positions from 0, so code "3" is C(nVar, 2). NuevoCodigo stores
        // its label as language 1, and the second label has to be added on the stored code.
        for (int i = 1; i <= 3; ++i) {
            NuevoCodigo(nVar, QStringLiteral("uno %1").arg(i), QString::number(i), i == 1 ? QStringLiteral("P2=1") : QString());
            C(nVar, i - 1).GuardaCodigo(2, QStringLiteral("one %1").arg(i));
        }
    }
    int nP1 = -1, nP2 = -1, nTxt = -1;
};

}   // namespace

TEST_F(Codigos, AlphanumericValuesAreQuotedOnce)
{
    // A value that already ends in a quote is kept, even b" with no opening one, and an empty
    // value becomes a single quote character. Fields that are not text keep the value bare, as the
    // 7 below shows.
    const struct {
        const char* sValor;
        const char* sEsperado;
    } aCasos[] = {{"1", "\"1\""}, {"\"a\"", "\"a\""}, {"", "\"\""}, {"b\"", "b\""}};
    for (const auto& c : aCasos) NuevoCodigo(nTxt, QString(), QString::fromUtf8(c.sValor));
    for (int i = 0; i < int(std::size(aCasos)); ++i) EXPECT_EQ(C(nTxt, i).DefCod, QString::fromUtf8(aCasos[i].sEsperado)) << i;
    NuevoCodigo(nP1, QString(), QStringLiteral("7"));
    EXPECT_EQ(C(nP1, 0).DefCod, QStringLiteral("7"));
}

TEST_F(Codigos, ConditionCompiledOnEntry)
{
    // An incomplete condition does not stop the code from being added. Its text is kept for the
    // user to correct, while both compiled parts stay empty and the modified flag is not raised.
    NuevoCodigo(nP1, QStringLiteral("Sí"), QStringLiteral("1"), QStringLiteral("P1 Y"));
    EXPECT_EQ(C(nP1, 0).sCondicion, QStringLiteral("P1 Y"));
    EXPECT_TRUE(C(nP1, 0).sCodComp.isEmpty());
    EXPECT_TRUE(C(nP1, 0).mst.isEmpty());
    EXPECT_FALSE(Est().fModificado);

    NuevoCodigo(nP1, QStringLiteral("No"), QStringLiteral("2"), QStringLiteral("P2=1"));
    EXPECT_FALSE(C(nP1, 1).sCodComp.isEmpty());
    EXPECT_FALSE(C(nP1, 1).mst.isEmpty());
    EXPECT_TRUE(Est().fModificado);

    // A number is no condition.
    NuevoCodigo(nP1, QString(), QStringLiteral("3"), QStringLiteral("P2+1"));
    EXPECT_TRUE(C(nP1, 2).sCodComp.isEmpty());
}

TEST_F(Codigos, ModificaCodigoLeavesNoStaleCode)
{
    NuevoCodigo(nP1, QStringLiteral("Sí"), QStringLiteral("1"), QStringLiteral("P2=1"));
    ASSERT_FALSE(C(nP1, 0).mst.isEmpty());

    // The compiled parts must be emptied when the new text does not compile. Otherwise the code
    // would show "P2==" and still evaluate the former P2=1.
    ModificaCodigo(nP1, 0, QStringLiteral("Si"), QStringLiteral("1"), QStringLiteral("P2=="));
    EXPECT_EQ(C(nP1, 0).sCondicion, QStringLiteral("P2=="));
    EXPECT_TRUE(C(nP1, 0).sCodComp.isEmpty());
    EXPECT_TRUE(C(nP1, 0).mst.isEmpty());

    ModificaCodigo(nP1, 0, QStringLiteral("Si"), QStringLiteral("1"), QStringLiteral("P2=2"));
    EXPECT_FALSE(C(nP1, 0).sCodComp.isEmpty());
    EXPECT_FALSE(C(nP1, 0).mst.isEmpty());
    QString s;
    DameTextoCodigo(nP1, 0, s);
    EXPECT_EQ(s, QStringLiteral("Si"));
}

TEST_F(Codigos, GettersAndLookups)
{
    // The distinct values 2, 10, 20 and 3 make a swap among those arguments visible in the
    // getters.
    NuevoCodigo(nP1, QStringLiteral("Uno"), QStringLiteral("1"), QString(), 2, 1, QStringLiteral("a.png"), 10, 20,
                QString(), 3, 1, nullptr, 1);
    EXPECT_EQ(DameFijoCodigo(nP1, 0), 2);
    EXPECT_EQ(DameExcluyenteCodigo(nP1, 0), 1);
    EXPECT_EQ(DameTamXCodigo(nP1, 0), 10);
    EXPECT_EQ(DameTamYCodigo(nP1, 0), 20);
    EXPECT_EQ(DameGrupoCodigo(nP1, 0), 3);
    EXPECT_EQ(DameOcultoCodigo(nP1, 0), 1);
    EXPECT_EQ(DameOcultoNSNCCodigo(nP1, 0), 1);
    // Filled beforehand, so the check proves that the getter wrote the string.
    QString s = QStringLiteral("x");
    DameImagenCodigo(nP1, 0, s);
    EXPECT_EQ(s, QStringLiteral("a.png"));

    EXPECT_EQ(BuscaCodigo(nP1, QStringLiteral("1")), 0);
    // Values are compared as text: "01" is not the code "1", though the numbers are equal.
    EXPECT_EQ(BuscaCodigo(nP1, QStringLiteral("01")), -1);
    // Missing field or index.
    s = QStringLiteral("x");
    // A missing position empties the output string instead of leaving the earlier text in it.
    // Numeric getters answer 0 and the search answers -1.
    DameValorCodigo(nP1, 5, s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(DameFijoCodigo(999, 0), 0);
    EXPECT_EQ(BuscaCodigo(999, QStringLiteral("1")), -1);
    BorraCodigo(nP1, 5);
    // Adding a code without a condition left the flag down, and so did deleting a position that
    // does not exist. Only the real deletion that follows raises it.
    EXPECT_FALSE(Est().fModificado);
    BorraCodigo(nP1, 0);
    EXPECT_EQ(NumCodigos(nP1), 0);
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(Codigos, OpenTextFieldLinkedInSameQuestion)
{
    NuevaPregunta(1, QStringLiteral("Q1"));
    const int nAbierta = NuevaVariable(QStringLiteral("P1_OTRO"), tvAlf, true);
    // Both fields are placed in the question before the code is added, because the link is made
    // while NuevoCodigo runs. It is written on both sides: the code names the text field, and the
    // text field records the owner and the code value "9".
    AnyadeVariablePreg(1, 1, nP1);
    AnyadeVariablePreg(1, 1, nAbierta);
    NuevoCodigo(nP1, QStringLiteral("Otro"), QStringLiteral("9"), QString(), 0, 0, QString(), 0, 0,
                QStringLiteral("P1_OTRO"));
    EXPECT_EQ(C(nP1, 0).sVarAbierta, QStringLiteral("P1_OTRO"));
    EXPECT_EQ(V(nAbierta).sVarSemiabierta, QStringLiteral("P1"));
    EXPECT_EQ(V(nAbierta).nCodSemiabierta, QStringLiteral("9"));

    // The name belongs to no field, so the code is added with no link.
    NuevoCodigo(nP1, QStringLiteral("Otro"), QStringLiteral("10"), QString(), 0, 0, QString(), 0, 0,
                QStringLiteral("NADIE"));
    EXPECT_TRUE(C(nP1, 1).sVarAbierta.isEmpty());
}

TEST_F(Codigos, SharedCodesAreOneList)
{
    TresCodigos(nP1);
    NuevoGrupoCodigos(nP1, QString(), 4, 0, 0, QStringLiteral("Grupo"));
    // With false, P2 takes P1's own list and notes the source in sVarEnlaceCod. Groups are reached
    // through the link too. A deletion through either field is therefore seen by both, which
    // leaves two codes on each side.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), false);
    EXPECT_EQ(V(nP2).Codigos, V(nP1).Codigos);
    EXPECT_EQ(V(nP2).sVarEnlaceCod, QStringLiteral("P1"));
    EXPECT_TRUE(ExisteGrupoCodigos(&V(nP2), 4));
    BorraCodigo(nP2, 0);
    EXPECT_EQ(NumCodigos(nP1), 2);
    EXPECT_EQ(NumCodigos(nP2), 2);

    // Sharing again the same source changes nothing.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), false);
    EXPECT_EQ(NumCodigos(nP1), 2);
}

TEST_F(Codigos, CopiedCodesAreIndependent)
{
    TresCodigos(nP1);
    NuevoGrupoCodigos(nP1, QStringLiteral("P2=1"), 4, 1, 2, QStringLiteral("Grupo"));
    V(nP1).GrupCod[0]->GuardaTitulo(2, QStringLiteral("Group"));
    // A conditional reference with text in two languages, put directly into the field's list,
    // which takes ownership. It shows that the copy also covers ilRefCod.
    auto r = std::make_unique<TTXTRefer>();
    r->Condicion = QStringLiteral("P2=1");
    r->GuardaRefer(1, QStringLiteral("TEXTO(\"a\")"));
    r->GuardaRefer(2, QStringLiteral("TEXTO(\"b\")"));
    V(nP1).ilRefCod.Add(std::move(r));

    // With true, everything is duplicated: labels in both languages, compiled conditions, groups
    // with their order, and references. Changes to P2 must then leave P1 alone.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), true);
    ASSERT_EQ(NumCodigos(nP2), 3);
    EXPECT_NE(V(nP2).Codigos, V(nP1).Codigos);
    EXPECT_EQ(C(nP2, 2).RetornaCodigo(1), QStringLiteral("uno 3"));
    EXPECT_EQ(C(nP2, 2).RetornaCodigo(2), QStringLiteral("one 3"));
    EXPECT_EQ(C(nP2, 0).sCondicion, QStringLiteral("P2=1"));
    EXPECT_FALSE(C(nP2, 0).sCodComp.isEmpty());
    ASSERT_EQ(NumGruposCodigos(nP2), 1);
    EXPECT_EQ(V(nP2).GrupCod[0]->RetornaTitulo(2), QStringLiteral("Group"));
    EXPECT_EQ(V(nP2).GrupCod[0]->Orden, 2);
    ASSERT_EQ(NumRefCodigos(nP2), 1);
    EXPECT_EQ(V(nP2).ilRefCod[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"b\")"));

    BorraCodigo(nP2, 0);
    EXPECT_EQ(NumCodigos(nP1), 3);
    // Copying over a previous copy replaces it.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), true);
    EXPECT_EQ(NumCodigos(nP2), 3);
    EXPECT_EQ(NumGruposCodigos(nP2), 1);
}

TEST_F(Codigos, CopiedValuesTakeTheFormOfTheDestination)
{
    // Copied codes are added as new ones: a text field quotes a plain value.
    TresCodigos(nP1);
    CopiaCodigos(QStringLiteral("TXT"), QStringLiteral("P1"), true);
    ASSERT_EQ(NumCodigos(nTxt), 3);
    EXPECT_EQ(C(nTxt, 0).DefCod, QStringLiteral("\"1\""));
    // Quotes are added for a text field but not taken off for a categorical one, so "3" arrives in
    // P2 with its quotes.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("TXT"), true);
    EXPECT_EQ(C(nP2, 2).DefCod, QStringLiteral("\"3\""));
}

TEST_F(Codigos, CopyIntoFieldSharingTheSourceDoesNotDuplicate)
{
    TresCodigos(nP1);
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), false);
    // The destination still uses the source's list here. Emptying it in place would destroy the
    // codes about to be copied, and appending would leave six, so P2 has to be detached first.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), true);
    EXPECT_EQ(NumCodigos(nP1), 3);
    EXPECT_EQ(NumCodigos(nP2), 3);
    EXPECT_NE(V(nP2).Codigos, V(nP1).Codigos);
}

TEST_F(Codigos, FieldsSharingTheDestinationFollowIt)
{
    // P3 borrows P2's own list; P2 then takes P1's codes.
    TresCodigos(nP1);
    const int nP3 = NuevaVariable(QStringLiteral("P3"), tvCatNom, true);
    NuevoCodigo(nP2, QStringLiteral("x"), QStringLiteral("8"));
    CopiaCodigos(QStringLiteral("P3"), QStringLiteral("P2"), false);
    // P3 must move along with P2. If only P2 changed, P3 would keep the old list with its single
    // code "8" instead of P1's three.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), false);
    EXPECT_EQ(V(nP3).Codigos, V(nP1).Codigos);
    EXPECT_EQ(NumCodigos(nP3), 3);
}

TEST_F(Codigos, OpenTextDestinationGetsCopies)
{
    TresCodigos(nP1);
    const int nAbierta = NuevaVariable(QStringLiteral("P2_OTRO"), tvAlf, true);
    V(nAbierta).nCodSemiabierta = QStringLiteral("3");
    // A destination with open text fields gets copies even though sharing is asked for, since the
    // link to P2_OTRO is written on the code itself and would otherwise show up in P1.
    // nCodSemiabierta picks the code by value: "3" is position 2.
    V(nP2).sVarAbiertas = QStringLiteral("P2_OTRO");
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), false);
    EXPECT_NE(V(nP2).Codigos, V(nP1).Codigos);
    EXPECT_EQ(C(nP2, 2).sVarAbierta, QStringLiteral("P2_OTRO"));
    EXPECT_TRUE(C(nP2, 0).sVarAbierta.isEmpty());
}

TEST_F(Codigos, GroupsOfFieldsAndItemTables)
{
    // The group has identifier 7 but position 0. Lookups of existence go by identifier, while
    // reading and deleting go by position.
    NuevoGrupoCodigos(nP1, QStringLiteral("P2=1"), 7, 1, 2, QStringLiteral("G"));
    EXPECT_EQ(NumGruposCodigos(nP1), 1);
    EXPECT_EQ(DameIdGrupoCodigos(nP1, 0), 7);
    EXPECT_EQ(DameCondicionGrupoCodigos(nP1, 0), QStringLiteral("P2=1"));
    EXPECT_FALSE(V(nP1).GrupCod[0]->sCodComp.isEmpty());
    EXPECT_EQ(V(nP1).GrupCod[0]->RetornaTitulo(1), QStringLiteral("G"));
    BorraGrupoCodigos(nP1, 0);
    EXPECT_EQ(NumGruposCodigos(nP1), 0);

    auto t = std::make_unique<TTablaitems>();
    t->nTablaitems = 4;
    Est().ListTablasItems.Add(std::move(t));
    // No item table has number 3, and the count is 0 instead of a failure. Tables are found by
    // nTablaitems, so 4 is not a position.
    EXPECT_EQ(NumGruposCodigosTabla(3), 0);
    NuevoGrupoCodigosTabla(4, QString(), 2, 0, 0, QStringLiteral("G"));
    EXPECT_TRUE(ExisteGrupoCodigosTabla(4, 2));
    EXPECT_FALSE(ExisteGrupoCodigosTabla(4, 3));
    BorraGrupoCodigosTabla(4, 0);
    EXPECT_EQ(NumGruposCodigosTabla(4), 0);
}

TEST_F(Codigos, OpenTextFieldsDeleted)
{
    NuevaPregunta(1, QStringLiteral("Q1"));
    const int nA = NuevaVariable(QStringLiteral("P1_A"), tvAlf, true);
    AnyadeVariablePreg(1, 1, nA);
    V(nP1).sVarAbiertas = QStringLiteral("P1_A");
    EXPECT_TRUE(TieneVariablesAbiertas(&V(nP1)));
    EXPECT_FALSE(TieneVariablesAbiertas(nullptr));
    // Takes the name of the owner and deletes the fields that it lists. The list text itself is
    // left as it was, so P1 goes on naming a field that is no longer registered.
    BorraVariablesAbiertas(QStringLiteral("P1"));
    EXPECT_EQ(BuscaVariable(QStringLiteral("P1_A")), -1);
    EXPECT_EQ(V(nP1).sVarAbiertas, QStringLiteral("P1_A"));
}

TEST_F(Codigos, ReemplazaIdentificadorExp)
{
    // Only whole identifiers match, in either case: P10 and "P1X" stay, and so does {P1} in
    // braces. A quoted literal is replaced when it is exactly the name of a registered field.
    const struct {
        const char* sTexto;
        const char* sEsperado;
    } aCasos[] = {
        {"P1=1 Y (\"P1\")=2", "P7=1 Y (\"P7\")=2"},
        {"P10+1", "P10+1"},
        {"p1 > 2  {P1}", "P7 > 2  {P1}"},
        {"P2=\"P1X\" O P1=3", "P2=\"P1X\" O P7=3"},
        {"\"P1\"", "\"P7\""},
        {"SUBCADENA(P1,1,2)=\"a\"", "SUBCADENA(P7,1,2)=\"a\""},
    };
    for (const auto& c : aCasos) {
        QString s;
        ReemplazaIdentificadorExp(QString::fromUtf8(c.sTexto), QStringLiteral("P1"), QStringLiteral("P7"), s);
        EXPECT_EQ(s, QString::fromUtf8(c.sEsperado)) << c.sTexto;
    }
    // A literal that names no registered field stays.
    QString s;
    ReemplazaIdentificadorExp(QStringLiteral("NOEXISTE=\"NOEXISTE\""), QStringLiteral("NOEXISTE"), QStringLiteral("N2"), s);
    EXPECT_EQ(s, QStringLiteral("N2=\"NOEXISTE\""));
}
