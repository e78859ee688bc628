/*
 * Checks the registry of fields: adding, renaming, moving and deleting them, and searching the
 * names shared with media. The study starts with 13 system fields, so a test's first own field has
 * position 13. Deletion is the delicate part, because questions, code links and quotas refer to
 * fields, some by name and some inside condition texts, and each must be refused, detached or
 * cleaned up. Positions shift after a deletion, so the tests look fields up again by name.
 */
#include "EntornoEdicion.h"

#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"

using Registro = EntornoEdicion;

namespace {

// A quota lives in three parallel lists. The numbers added here tell its original place, so a test
// can see that all three lose the same entries.
void AnyadeCuota(TEstudioQue& e, const char* sCondicion)
{
    auto c = std::make_unique<TCuotas>();
    c->sCondicion = QString::fromUtf8(sCondicion);
    e.ListaCuotas.Add(std::move(c));
    e.ilCuota.Add(e.ilCuota.Count());
    e.ilCuotaReal.Add(100 + e.ilCuotaReal.Count());
}

QStringList CondicionesCuotas(const TEstudioQue& e)
{
    QStringList sl;
    for (const auto& c : e.ListaCuotas) sl << c->sCondicion;
    return sl;
}

}   // namespace

TEST_F(Registro, NewFieldsAreUpperCasedSizedAndNumbered)
{
    const int n = NuevaVariable(QStringLiteral("edad"), tvNumMet, true);
    EXPECT_EQ(n, 13);
    const TVariableQue& v = *DameVariable(n);
    EXPECT_EQ(v.sNomVar, QStringLiteral("EDAD"));
    EXPECT_EQ(v.nNumVar, 13);
    EXPECT_EQ(v.nTamCamGra, 11);
    EXPECT_EQ(v.nLon1, 8);
    EXPECT_EQ(v.nLon2, 2);
    EXPECT_EQ(v.sValIntro, QStringLiteral("&"));
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(DameVariable(NuevaVariable(QStringLiteral("t"), tvAlf, true))->nTamCamGra, 1024);

    Est().fModificado = false;
    // The field gets the same upper-case name and sizing but belongs to the caller alone: a search
    // does not find it and the study does not count as modified.
    const auto s = NuevaVariableSinRegistro(QStringLiteral("libre"), tvCatNom);
    EXPECT_EQ(s->sNomVar, QStringLiteral("LIBRE"));
    EXPECT_EQ(s->nTamCamGra, 8);
    EXPECT_EQ(BuscaVariable(QStringLiteral("LIBRE")), -1);
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(Registro, PseudoVariableNamesAreRefused)
{
    for (const char* s : {"RESULT", "result", "Reg_Act"}) {
        EXPECT_EQ(NuevaVariable(QLatin1String(s), tvNumMet, true), -1) << s;
        EXPECT_FALSE(RenombraVariableRegistro(0, QLatin1String(s))) << s;
    }
    EXPECT_EQ(NumVariables(), 13);
    EXPECT_EQ(DameVariable(0)->sNomVar, QStringLiteral("ESTUDIO"));
    // Three names, each refused once when adding and once when renaming, make six messages.
    ASSERT_EQ(mensajes.mensajes.size(), 6);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("RESULT: El nombre de la variable es incorrecto"));
    int nNum = 0, nTipo = 0;
    EXPECT_TRUE(BuscaIdentificador(QStringLiteral("result"), nNum, nTipo));
    EXPECT_EQ(nNum, -2);
}

TEST_F(Registro, FieldStillInAQuestionIsKept)
{
    NuevaPregunta(1, QStringLiteral("P"));
    const int n = NuevaVariable(QStringLiteral("A"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, n);
    // The field is still in a question and has no item table, so the deletion is refused: 13
    // system fields plus this one make 14.
    BorraVariableRegistro(n);
    EXPECT_EQ(NumVariables(), 14);
    EXPECT_EQ(DameVariablePreg(1, 1, 1), DameVariable(n));
}

TEST_F(Registro, ItemTableFieldLeavesItsQuestionBeforeItIsFreed)
{
    NuevaPregunta(1, QStringLiteral("P"));
    const int a = NuevaVariable(QStringLiteral("FILA1"), tvCatNom, true);
    const int b = NuevaVariable(QStringLiteral("FILA2"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, a);
    AnyadeVariablePreg(1, 1, b);
    // With nCuadro set, the field belongs to an item table and may be deleted while in use. It
    // must leave the question first, or ListVar would keep a pointer to a freed field.
    DameVariable(a)->nCuadro = 1;
    BorraVariableRegistro(a);
    EXPECT_EQ(BuscaVariable(QStringLiteral("FILA1")), -1);
    const TPregunta& q = *DamePregunta(1, 1);
    ASSERT_EQ(q.ListVar.Count(), 1);
    EXPECT_EQ(q.ListVar[0]->sNomVar, QStringLiteral("FILA2"));
    EXPECT_TRUE(OrdenCoherente(q));
}

TEST_F(Registro, LinkedFieldsKeepACopyOfTheCodes)
{
    const int x = NuevaVariable(QStringLiteral("X"), tvCatNom, true);
    const int y = NuevaVariable(QStringLiteral("Y"), tvCatNom, true);
    NuevoCodigo(x, QStringLiteral("Sí"), QStringLiteral("1"));
    NuevoCodigo(x, QStringLiteral("No"), QStringLiteral("2"));
    CopiaCodigos(QStringLiteral("Y"), QStringLiteral("X"), false);
    // The link is stored by name, not by position, so deleting X has to find and clear it.
    DameVariable(y)->sVarEnlaceCod = QStringLiteral("X");
    EXPECT_TRUE(TieneEnlacesCodigos(x));
    EXPECT_FALSE(TieneEnlacesCodigos(y));

    BorraVariableRegistro(x);
    // Y is looked up again because deleting X, which came before it, moved it down by one. Its own
    // copy of the codes must survive the source.
    const TVariableQue& w = *DameVariable(BuscaVariable(QStringLiteral("Y")));
    EXPECT_TRUE(w.sVarEnlaceCod.isEmpty());
    ASSERT_EQ(w.Codigos->Count(), 2);
    EXPECT_EQ(w.Codigos->GetItems(1)->DefCod, QStringLiteral("2"));
    EXPECT_EQ(w.Codigos->GetItems(0)->RetornaCodigo(1), U("Sí"));
}

TEST_F(Registro, DeletingAQuotaFieldRemovesItsQuotasAndThoseOfItsOnlyPartners)
{
    for (const char* s : {"A", "B", "C", "D"}) NuevaVariable(QLatin1String(s), tvCatNom, true);
    for (const char* s : {"A", "B", "D"}) DameVariable(BuscaVariable(QLatin1String(s)))->nCuotas = 0;
    AnyadeCuota(Est(), "A=1 Y B=1");
    AnyadeCuota(Est(), "C=1");
    AnyadeCuota(Est(), "A=2 Y B=2 Y D=1");
    AnyadeCuota(Est(), "D=2");   // D is also used without A: not a partner
    auto borrada = std::make_unique<TCuotas>();
    borrada->sCondicion = QStringLiteral("B=3");
    Est().ListaCuotasBorradas.Add(std::move(borrada));

    // Quotas 0 and 2 name A and go. B appears in live quotas only together with A, so it stops
    // being a quota field: its nCuotas returns to -1 and the deleted quota B=3 goes as well. D
    // also has a quota without A and stays. Entries 1 and 3 remain in all three lists.
    BorraVariableRegistro(BuscaVariable(QStringLiteral("A")));
    EXPECT_EQ(CondicionesCuotas(Est()), (QStringList{QStringLiteral("C=1"), QStringLiteral("D=2")}));
    EXPECT_EQ(Est().ilCuota, (TIntegerList{1, 3}));
    EXPECT_EQ(Est().ilCuotaReal, (TIntegerList{101, 103}));
    EXPECT_EQ(Est().ListaCuotasBorradas.Count(), 0);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("B")))->nCuotas, -1);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("D")))->nCuotas, 0);
}

TEST_F(Registro, MoveKeepsTheStoredNumber)
{
    for (int i = 0; i < 3; ++i) NuevaVariable(QStringLiteral("V%1").arg(i), tvCatNom, true);
    TVariableQue* p = DameVariable(10);
    Est().fModificado = false;
    // Only the position changes: the object stays at the same address and keeps 10 as its nNumVar.
    // Position and stored number may therefore differ after a move.
    MueveVariableRegistro(10, 3);
    EXPECT_EQ(DameVariable(3), p);
    EXPECT_EQ(p->nNumVar, 10);
    EXPECT_EQ(BuscaVariable(p->sNomVar), 3);
    EXPECT_TRUE(Est().fModificado);
    // A target outside the registry is ignored.
    MueveVariableRegistro(3, 99);
    EXPECT_EQ(DameVariable(3), p);
}

TEST_F(Registro, BuscaOtroElementoSkipsOneElement)
{
    NuevaPregunta(1, QStringLiteral("P"));
    const int n = NuevaVariable(QStringLiteral("LOGO"), tvCatNom, true);
    QString sTipo = QStringLiteral("var");
    // The number and sTipo together name the element to skip. The field itself is the only LOGO so
    // far, so nothing is found and sTipo stays as it was.
    EXPECT_EQ(BuscaOtroElemento(QStringLiteral("logo"), n, sTipo), -1);
    EXPECT_EQ(sTipo, QStringLiteral("var"));
    NuevoVideo(1, 1, QString());
    DameVideo(1, 1, 1)->sNombre = QStringLiteral("LOGO");
    NuevaImagen(1, 1, QString());
    DameImagen(1, 1, 1)->sNombre = QStringLiteral("LOGO");
    // With the field skipped, a video and an image share the name and the video is reported. sTipo
    // is overwritten with its kind, which the next call then uses to skip video 0.
    EXPECT_EQ(BuscaOtroElemento(QStringLiteral("logo"), n, sTipo), 0);
    EXPECT_EQ(sTipo, QStringLiteral("vid"));
    EXPECT_EQ(BuscaOtroElemento(QStringLiteral("logo"), 0, sTipo), n);   // skipping the video
    EXPECT_EQ(sTipo, QStringLiteral("var"));
    EXPECT_EQ(BuscaElemento(QStringLiteral("LOGO"), sTipo), n);
    EXPECT_EQ(sTipo, QStringLiteral("var"));
}
