// The page of an entity's modules: built twice it stays the same, the module
// height follows the separation, the outcome buttons jump where they should,
// and an entity that cannot be built leaves the study alone.
#include "EntornoEdicion.h"
#include "common/Config.h"
#include "editing/FlujosModulos.h"
#include "editing/InstanciaModulo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

// Four modules, M1 to M4, each with its button field BM1 to BM4 and one field of its own, A1 to
// A4. The tests build the entity's page from this and read the result back by field name.
class Modulos : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, U("Q1"));
        // Z9 belongs to no module: it is the field that follows the last one, which the tests need
        // as a way out of the entity.
        for (const char* s : {"A1", "A2", "A3", "A4", "Z9"}) AnyadeVariablePreg(1, 1, NuevaVariable(U(s), tvCatNom, true));
        Est().nSeparacion = 3;
        ent = NuevaEntidad(Est().ListEntidades);
        ent->nombre = U("ENT");
        for (int i = 1; i <= 4; ++i) {
            TModulos* m = NuevoModulo(ent->ListModulos);
            m->nombre = U("M") + QString::number(i);
            m->sVari = U("BM") + QString::number(i);
            // Each module starts and ends on the same field, so its first and last field coincide:
            // M3 covers just A3.
            m->VarIni = m->VarFin = U("A") + QString::number(i);
            // M2 stays without text so that the placing of a button with no text beside it is
            // covered too.
            if (i != 2) m->GuardaTextoPreg(1, U("Módulo ") + QString::number(i));
            m->sCod->GuardaCodigo(1, U("Ir"));
        }
        // The fourth button, postpone, gets no code here, and so no field ENTAPLAZ is expected.
        for (auto* c : {&ent->btnrech, &ent->btnir, &ent->btnfin}) {
            *c = std::make_unique<TCodigoQue>();
            (*c)->GuardaCodigo(1, U("Botón"));
        }
    }
    // Name, place and jumps of every field of the entity's question.
    QStringList Estado()
    {
        // One string per field, for example name, four coordinates and then each jump as
        // target/condition. The order of fields and jumps counts, so comparing two lists also
        // catches a reordering or a doubled jump.
        QStringList sl;
        for (int p = 1; p <= NumPaginas(); ++p)
            if (DamePagina(p)->sEntidad == U("ENT"))
                for (TVariableQue* v : DamePregunta(p, 1)->ListVar) {
                    QString s = v->sNomVar + QStringLiteral(" %1,%2,%3,%4").arg(v->PosX).arg(v->PosY).arg(v->LongX).arg(v->LongY);
                    for (const auto& j : v->Saltos) s += u' ' + j->sNomVar + u'/' + j->sCondicion;
                    sl << s;
                }
        return sl;
    }
    TEntidad* ent = nullptr;
};

TEST_F(Modulos, DosVecesDaLoMismo)
{
    // The first build gives the reference. The second must replace its page and fields rather than
    // add to them, so the state and the page count both have to match.
    ASSERT_TRUE(InstanciaModulo(*ent));
    const QStringList slPrimera = Estado();
    const int nPaginas = NumPaginas();
    ASSERT_EQ(slPrimera.size(), 7);   // four modules, three buttons: no postpone code
    ASSERT_TRUE(InstanciaModulo(*ent));
    EXPECT_EQ(Estado(), slPrimera);
    EXPECT_EQ(NumPaginas(), nPaginas);

    // Fields are looked up by name after the second build, so no pointer from the first one is
    // used.
    TVariableQue* bm1 = DameVariable(BuscaVariable(U("BM1")));
    ASSERT_NE(bm1, nullptr);
    // Four modules share a height of 70: 17.5 rounds to 18, and the separation of 3 leaves 15.
    EXPECT_EQ(bm1->LongY, 15);   // RedondearEntero(70 / 4) - 3
    ASSERT_EQ(bm1->Saltos.Count(), 1);
    EXPECT_EQ(bm1->Saltos[0]->sNomVar, U("A1"));
    EXPECT_TRUE(bm1->Saltos[0]->fSistema);
    TVariableQue* a1 = DameVariable(BuscaVariable(U("A1")));
    // A1 may hold other jumps, but the one back to its module button has to be the last.
    ASSERT_GE(a1->Saltos.Count(), 1);
    EXPECT_EQ(a1->Saltos.Last()->sNomVar, U("BM1"));
    EXPECT_EQ(BuscaVariable(U("ENTAPLAZ")), -1);
    TVariableQue* ir = DameVariable(BuscaVariable(U("ENTIR")));
    ASSERT_NE(ir, nullptr);
    EXPECT_EQ(ir->Saltos.Last()->sNomVar, U("Z9"));
    EXPECT_EQ(DameVariable(BuscaVariable(U("ENTFIN")))->Saltos.Last()->sNomVar, U("@FINALIZAR@"));
    EXPECT_EQ(DameVariable(BuscaVariable(U("ENTRECH")))->PosX, 5);
    // M2 has no text: its button goes below M1's, not over it.
    const TVariableQue* bm2 = DameVariable(BuscaVariable(U("BM2")));
    EXPECT_GE(bm2->PosY, bm1->PosY + bm1->LongY);
    EXPECT_LE(bm2->PosY + bm2->LongY, 100);
}

TEST_F(Modulos, ReferenciasCopiadasConOperadoresEnCastellano)
{
    // With English as the language, the conditions below are written with AND, OR and NOT, while
    // the copies in the built page must carry Y, O and NO.
    ASSERT_TRUE(EscribirConfig(U("idiomas"), U("idioma"), U("en")));
    auto referencia = [](TListaPropia<TTXTRefer>& l, const char* sCondicion) {
        auto r = std::make_unique<TTXTRefer>();
        r->Referencia = U("COD(A1)");
        r->Condicion = U(sCondicion);
        l.Add(std::move(r));
    };
    // Three sources with three destinations: ilReferPre goes to the module's text, ilReferCod to
    // the code of its button, and the entity's ilRefer to the code of the final button.
    referencia(ent->ListModulos[0]->ilReferPre, "A1=1 AND NOT A2=2");
    referencia(ent->ListModulos[0]->ilReferCod, "A1=1 OR A3=1");
    // The second AND is a quoted literal, not an operator, so it has to come through untouched.
    referencia(ent->ilRefer, "A4=1 AND \"AND\"=A4");
    ASSERT_TRUE(InstanciaModulo(*ent));

    const TVariableQue* bm1 = DameVariable(BuscaVariable(U("BM1")));
    ASSERT_EQ(bm1->ilRefCod.Count(), 1);
    EXPECT_EQ(bm1->ilRefCod[0]->Condicion, U("A1=1 O A3=1"));
    EXPECT_EQ(bm1->ilRefCod[0]->Referencia, U("COD(A1)"));
    const TTexto* t = nullptr;
    for (int p = 1; p <= NumPaginas(); ++p)
        if (DamePagina(p)->sEntidad == U("ENT"))
            for (const auto& x : DamePregunta(p, 1)->ListText)
                if (x->sModulo == U("M1")) t = x.get();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->ilReferencias.Count(), 1);
    EXPECT_EQ(t->ilReferencias[0]->Condicion, U("A1=1 Y NO A2=2"));
    const TVariableQue* fin = DameVariable(BuscaVariable(U("ENTFIN")));
    ASSERT_EQ(fin->ilRefCod.Count(), 1);
    EXPECT_EQ(fin->ilRefCod[0]->Condicion, U("A4=1 Y \"AND\"=A4"));
    // The entity keeps its own words.
    EXPECT_EQ(ent->ilRefer[0]->Condicion, U("A4=1 AND \"AND\"=A4"));
}

TEST_F(Modulos, UltimoCampoSigueAFinalizar)
{
    // Now the last module reaches Z9, the last field of the study. No field follows it, so the
    // button ends the interview instead of jumping.
    ent->ListModulos.Last()->VarFin = U("Z9");
    ASSERT_TRUE(InstanciaModulo(*ent));
    EXPECT_EQ(DameVariable(BuscaVariable(U("ENTIR")))->Saltos.Last()->sNomVar, U("@FINALIZAR@"));
}

TEST_F(Modulos, EntidadQueNoSePuedeConstruir)
{
    const int nVar = NumVariables(), nPag = NumPaginas();
    // First failure: a module whose last field does not exist. The second, below, is an entity
    // left with no modules.
    ent->ListModulos[1]->VarFin = U("NOHAY");
    EXPECT_FALSE(InstanciaModulo(*ent));
    while (!ent->ListModulos.IsEmpty()) BorraModulo(0, ent->ListModulos);
    EXPECT_FALSE(InstanciaModulo(*ent));
    EXPECT_EQ(NumVariables(), nVar);
    EXPECT_EQ(NumPaginas(), nPag);
    // One message for each of the two failed builds.
    EXPECT_EQ(mensajes.mensajes.size(), 2);
}

}   // namespace
