// Study-wide rename of a field: the two text rules as tables, and one study
// that names P1 in every kind of holder, compared with its state after
// renaming P1 to P9.
#include "../editing/EntornoEdicion.h"
#include "checking/RenombraVariable.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

// sAntes is edited in place and must end up as sDespues; fResultado is what the function returns.
struct CasoTexto {
    const char* sAntes;
    bool fResultado;
    const char* sDespues;
};

// A name counts when both its neighbours are delimiters or the ends of the text. Spaces,
// parentheses, quotes and operators delimit; comma, dot and square brackets do not, so F(P1,2) and
// [P1] stay as they are.
TEST(ReemplazaNombre, SoloNombresEntreDelimitadores)
{
    const CasoTexto casos[] = {
        {"P1=1 Y P10=2 O (P1)", true, "P9=1 Y P10=2 O (P9)"},
        {"XP1=1", false, "XP1=1"},
        {"F(P1,2)", false, "F(P1,2)"},
        {"P1 >3", true, "P9 >3"},
        {"P1", true, "P9"},
        {"3<P1", true, "3<P9"},
        {"P1.X=1 Y [P1]=2", false, "P1.X=1 Y [P1]=2"},
        {"\"A P1 B\"", true, "\"A P9 B\""},   // quoted texts are not special
        {"P1+P1*P1", true, "P9+P9*P9"},
        {"", false, ""},
    };
    for (const CasoTexto& c : casos) {
        QString s = U(c.sAntes);
        EXPECT_EQ(ReemplazaNombre(s, U("P1"), U("P9")), c.fResultado) << c.sAntes;
        EXPECT_EQ(s, U(c.sDespues)) << c.sAntes;
    }
}

// Needs a study, unlike the plain text test above, because ReemplazaNombreFunciones also updates
// the study's trees.
class ReemplazaFunciones : public EntornoEdicion {};

// Each function has its own rule for which arguments name a field: MAXFREC and TREE change just
// the second, ACUMVAL(P1;P2;P1) the first and the third. True does not prove that the text
// changed, as EXTRAE.HORA(P1) and DUPLICADOS(P1;P2) show. In CONCATENAR the argument with a space
// before VAR is left alone, and so are quoted texts.
TEST_F(ReemplazaFunciones, TablaDeFunciones)
{
    const CasoTexto casos[] = {
        {"VAR(P1)", true, "VAR(P9)"},
        {"VAR(P10)", false, "VAR(P10)"},
        {"COD(P1)", true, "COD(P9)"},
        {"DIASEMANA()", false, "DIASEMANA()"},
        {"ORDMUL(P1)", true, "ORDMUL(P9)"},
        {"ACUMVAL(P1;P2;P1)", true, "ACUMVAL(P9;P2;P9)"},
        {"MAXFREC(P1;P1;P2)", true, "MAXFREC(P1;P9;P2)"},
        {"TREE(P1;P1;P1)", true, "TREE(P1;P9;P1)"},
        {"REC_COMBINACION(P1;2)", true, "REC_COMBINACION(P9;2)"},
        {"COPY(P1;1;2)", true, "COPY(P9;1;2)"},
        {"EXTRAE.FECHA(P1;P1)", true, "EXTRAE.FECHA(P1;P9)"},
        {"EXTRAE.HORA(P1)", true, "EXTRAE.HORA(P1)"},
        {"DIMECUOTA(P1=1;P2=P1)", true, "DIMECUOTA(P9=1;P2=P9)"},
        {"CUOTA(p1=1;P2=3)", true, "CUOTA(P9=1;P2=3)"},
        {"CUOTA(P2=1 Y P1=3)", true, "CUOTA(P2=1 Y P9=3)"},
        {"EXP(P1+P10)", true, "EXP(P9+P10)"},
        {"CONCATENAR(\"a P1 b\";VAR(P1); VAR(P1);COD(P1))", true,
         "CONCATENAR(\"a P1 b\";VAR(P9); VAR(P1);COD(P9))"},
        {"POS(P1;\"P1 x\")", true, "POS(P9;\"P1 x\")"},
        {"DUPLICADOS(P1;P2;ESTADO=(1;2))", true, "DUPLICADOS(P9;P2;ESTADO=(1;2))"},
        {"DUPLICADOS(P1;P2)", true, "DUPLICADOS(P1;P2)"},
        {"CUENTA(P1=1;P10=2)", true, "CUENTA(P9=1;P10=2)"},
        {"SUMA(P1)", false, "SUMA(P1)"},
    };
    for (const CasoTexto& c : casos) {
        QString s = U(c.sAntes);
        EXPECT_EQ(ReemplazaNombreFunciones(s, U("P1"), U("P9")), c.fResultado) << c.sAntes;
        EXPECT_EQ(s, U(c.sDespues)) << c.sAntes;
    }
}

// Case is ignored for the ASCII letters only.
TEST_F(ReemplazaFunciones, CuotaIgnoraMayusculasAscii)
{
    // Looking for Pá, the p matches in either case but Á and á stay different, so pÁ is left and
    // pá is replaced.
    QString s = U("CUOTA(pÁ=1 Y Pá=2 O pá=3)");
    EXPECT_TRUE(ReemplazaNombreFunciones(s, U("Pá"), U("P9")));
    EXPECT_EQ(s, U("CUOTA(pÁ=1 Y P9=2 O P9=3)"));
}

TEST_F(ReemplazaFunciones, ArbolesSiguenAlNombre)
{
    auto a = std::make_unique<TArbolJerar>();
    a->slVariables = {U("P1"), U("P10")};
    Est().ListArbolJerar.Add(std::move(a));
    QString s = U("SUMA(1)");
    // The expression does not mention P1, yet the tree is updated: the list is handled on every
    // call, whatever the text. Entries are compared whole, so P10 stays.
    ReemplazaNombreFunciones(s, U("P1"), U("P9"));
    EXPECT_EQ(Est().ListArbolJerar[0]->slVariables, QStringList({U("P9"), U("P10")}));
}

TEST(UneDelimitado, CitaLoQueSeCortaria)
{
    // Items with a space, a quote or the separator are quoted, and inner quotes are doubled. The
    // empty last item adds nothing after its separator, hence the final semicolon.
    EXPECT_EQ(UneDelimitado({U("a"), U("b c"), U("d\"e"), U("f;g"), U("")}, u';', false),
              U("a;\"b c\";\"d\"\"e\";\"f;g\";"));
    // An underscore is part of a name here, so P1_3 is not taken for P1.
    EXPECT_EQ(ReemplazaNombreCompleto(U("P1 P10 P1_3 xP1 (P1)"), U("P1"), U("P9")), U("P9 P10 P1_3 xP1 (P9)"));
}

class RenombraEstudio : public EntornoEdicion {
protected:
    // Attaches the new field to question 1, so the tests call NuevaPregunta before the first
    // Campo.
    TVariableQue& Campo(const char* sNombre, TTipoVar T = tvCatNom)
    {
        const int n = NuevaVariable(U(sNombre), T, true);
        AnyadeVariablePreg(1, 1, n);
        return *DameVariable(n);
    }
    template <typename H>
    static H& Nuevo(TListaPropia<H>& l)
    {
        auto h = std::make_unique<H>();
        H& r = *h;
        l.Add(std::move(h));
        return r;
    }
    static TTXTRefer& Ref(TListaPropia<TTXTRefer>& l, const char* sCond, const char* sValor)
    {
        TTXTRefer& r = Nuevo(l);
        r.Condicion = U(sCond);
        r.Referencia = U(sValor);
        return r;
    }
};

// P1 is placed in conditions, function calls, name lists, button texts and plain name fields, with
// P10 and P1_3 as near matches that must survive. Most conditions compare with a different number,
// so a failed check points to its holder. A new kind of holder needs both a value here and a check
// after the rename.
TEST_F(RenombraEstudio, CadaClaseDeLugar)
{
    NuevaPregunta(1, U("Q1"));
    TVariableQue& p1 = Campo("P1");
    TVariableQue& v = Campo("P2");
    TVariableQue& p10 = Campo("P10");
    static_cast<void>(p10);
    TCodigoQue& c = Nuevo(*v.Codigos);
    c.sCondicion = U("P1=1");
    c.sVarAbierta = U("P1");
    Ref(v.ilRefCod, "P1>0", "VAR(P1)");
    TOrdenCodQue& o1 = Nuevo(v.OrdenCods);
    o1.sCondicion = U("P1=2");
    o1.sOrden = U("VAR(P1)");
    Nuevo(v.OrdenCods).sOrden = U("P1");
    Nuevo(v.GrupCod).sCondicion = U("(P1=3)");
    TTXTDeVar& td = Nuevo(v.ilTextDeVar);
    // The name appears inside the button and again in the plain text, where it must not change.
    td.GuardaTxtDeVar(gEdicion.nIdiomaEdicion, U("#BTN|Pulse|P1# y P1"));
    Ref(v.ilRefTexDeVar, "P1=4", "COD(P1)");
    v.sVarSemiabierta = U("P1");
    // Two entries match when case is ignored, but only the first is renamed: the result is
    // P3;P9;P1.
    v.sVarAbiertas = U("P3;p1;P1");
    v.Oculta = std::make_unique<TExpComp>();
    v.Oculta->sCondicion = U("P1=5");
    v.Habil = std::make_unique<TExpComp>();
    v.Habil->sCondicion = U("P10=5");
    TSaltoQue& s = Nuevo(v.Saltos);
    s.sNomVar = U("P1");
    s.sCondicion = U("P3=1");
    TFiltroQue& f = Nuevo(v.Filtros);
    f.sNomVar = U("P1");
    f.sCondicion = U("P1=6");
    Nuevo(v.Controles).sCondicion = U("P1<>7");
    TRefTabQue& rt = Nuevo(v.RefTabs);
    rt.sCondicion = U("P1=8");
    // The names sit inside VAR calls, so this text checks that calls embedded in a longer
    // condition are found, and that VAR(P10) is left.
    rt.sCondicionSQL = U("X=VAR(P1) Y Y=VAR(P10)");
    TValDefQue& d = Nuevo(v.ValDefs);
    d.sCondicion = U("P1=9");
    d.sValDef = U("TABLE(T;K=P1];C)");
    TValDefQue& d2 = Nuevo(v.ValDefs);
    d2.sValDef = U("VAR(P1)");
    Ref(v.ilRefControles, "P1=10", "VAR(P1)");
    v.nHTML5 = std::make_unique<TPropsHTML5>();
    // Parameters are JSON text, and the name is replaced as a whole word wherever it stands, so
    // P10;P1_3 in the second object is not touched.
    v.nHTML5->sParams = U("[{\"varorigen\":\"P1\"},{\"x\":\"P10;P1_3\"}]");
    v.sVarEnlaceCod = U("P1");

    TTablaitems* t = NuevaTablaItems();
    auto sub = std::make_unique<TSubTablaitems>();
    sub->Tipotabla = nTablaReparto;
    // The share is usually a number such as 100, but here it names a field and has to follow the
    // rename.
    sub->sReparto = U("P1");
    sub->sCondicion = U("P1=11");
    t->ilSubtablas.Add(std::move(sub));
    TSaltoQue& st = Nuevo(t->Saltos);
    st.sNomVar = U("P1");
    TVarTabItems& vt = Nuevo(t->ListVarValdef);
    vt.sNombre = U("P1");
    Ref(t->ilReferTit, "P1=12", "VAR(P1)");

    NuevoTexto(1, 1, U("#BOTON|Ir|P1#"));
    TTexto* tx = DameTexto(1, 1, 1);
    NuevoTexto(1, 1, U("#BTN|Di \"sí\"|P2#"));   // every markup is rebuilt
    Ref(tx->ilReferencias, "P1=13", "VAR(P1)");
    TFlujo* fl = NuevoFlujo();
    fl->slVarPri = {U("P1")};
    fl->slVarInicio = {U("P1"), U("P2")};
    // The three lists of the module are separate, so P1 is put in each of them.
    fl->slVarFin = {U("P1")};
    TCuotas& cu = Nuevo(Est().ListaCuotas);
    cu.sCondicion = U("P1=1");
    // The description repeats the condition and must stay in step with it.
    cu.sDescrip = U("P1=1");
    Est().nSelIndividuo = std::make_unique<TSelIndividuos>();
    Est().nSelIndividuo->sEdad = U("P1");
    Nuevo(Est().ListAcciones).sCondicion = U("P1=14");
    TEntidad& ent = Nuevo(Est().ListEntidades);
    TModulos& m = Nuevo(ent.ListModulos);
    m.VarIni = U("P1");
    m.VarFin = U("P10");
    auto lp = std::make_unique<TListPreg>(U("L"));
    auto rot = std::make_unique<TRotListPreg>();
    rot->sOrden = U("P1");
    rot->sPorcent_Cond->sCondicion = U("P1=1");
    lp->ilRotacion.Add(std::move(rot));
    Est().ListPreg.Add(std::move(lp));
    auto g = std::make_unique<TListGrupoCodificacion>(U("G"));
    g->VarPrincipal = U("P2");
    g->slVariables = {U("P1"), U("P10")};
    Est().ListGrupCodificacion.Add(std::move(g));
    // The three members of the coding group carry the same list of names, and the copies must
    // still agree after the rename.
    for (TVariableQue* w : {&p1, &v, &p10}) w->Cnjcod = U("P2;P1;P10");

    // The caller renames the field first.
    p1.sNomVar = U("P9");
    // sNomVar was assigned directly, so the index by name is dropped before the rename looks up
    // fields.
    InvalidaIndiceVariables();
    RenombraVariable(U("P1"), U("P9"), 0);

    EXPECT_EQ(c.sCondicion, U("P9=1"));
    EXPECT_EQ(c.sVarAbierta, U("P9"));
    EXPECT_EQ(v.ilRefCod[0]->Condicion, U("P9>0"));
    EXPECT_EQ(v.ilRefCod[0]->Referencia, U("VAR(P9)"));
    EXPECT_EQ(o1.sCondicion, U("P9=2"));
    EXPECT_EQ(o1.sOrden, U("VAR(P9)"));
    EXPECT_EQ(v.OrdenCods[1]->sOrden, U("P9"));
    EXPECT_EQ(v.GrupCod[0]->sCondicion, U("(P9=3)"));
    // Only the button's variable follows the rename; the P1 after it is ordinary wording.
    EXPECT_EQ(td.RetornaTxtDeVar(gEdicion.nIdiomaEdicion), U("#BTN|Pulse|P9# y P1"));
    EXPECT_EQ(v.ilRefTexDeVar[0]->Referencia, U("COD(P9)"));
    EXPECT_EQ(v.sVarSemiabierta, U("P9"));
    EXPECT_EQ(v.sVarAbiertas, U("P3;P9;P1"));
    EXPECT_EQ(v.Oculta->sCondicion, U("P9=5"));
    EXPECT_EQ(v.Habil->sCondicion, U("P10=5"));
    EXPECT_EQ(s.sNomVar, U("P9"));
    // The jump's destination was P1 but its condition names P3, so the two are renamed
    // independently.
    EXPECT_EQ(s.sCondicion, U("P3=1"));
    EXPECT_EQ(f.sCondicion, U("P9=6"));
    EXPECT_EQ(v.Controles[0]->sCondicion, U("P9<>7"));
    EXPECT_EQ(rt.sCondicion, U("P9=8"));
    EXPECT_EQ(rt.sCondicionSQL, U("X=VAR(P9) Y Y=VAR(P10)"));
    EXPECT_EQ(d.sCondicion, U("P9=9"));
    EXPECT_EQ(d.sValDef, U("TABLE(T;K=P9];C)"));
    EXPECT_EQ(d2.sValDef, U("VAR(P9)"));
    EXPECT_EQ(v.ilRefControles[0]->Referencia, U("VAR(P9)"));
    EXPECT_EQ(v.nHTML5->sParams, U("[{\"varorigen\":\"P9\"},{\"x\":\"P10;P1_3\"}]"));
    EXPECT_EQ(v.sVarEnlaceCod, U("P9"));
    EXPECT_EQ(t->ilSubtablas[0]->sReparto, U("P9"));
    EXPECT_EQ(t->ilSubtablas[0]->sCondicion, U("P9=11"));
    EXPECT_EQ(st.sNomVar, U("P9"));
    EXPECT_EQ(vt.sNombre, U("P9"));
    EXPECT_EQ(t->ilReferTit[0]->Referencia, U("VAR(P9)"));
    EXPECT_EQ(tx->RetornaTexto(gEdicion.nIdiomaEdicion), U("#BOTON|Ir|P9#"));
    EXPECT_EQ(tx->ilReferencias[0]->Condicion, U("P9=13"));
    // This text names P2, not P1, and still changes: rebuilding the markup turns its double quotes
    // into single ones.
    EXPECT_EQ(DameTexto(1, 1, 2)->RetornaTexto(gEdicion.nIdiomaEdicion), U("#BTN|Di 'sí'|P2#"));
    EXPECT_EQ(fl->slVarPri, QStringList({U("P9")}));
    EXPECT_EQ(fl->slVarInicio, QStringList({U("P9"), U("P2")}));
    EXPECT_EQ(fl->slVarFin, QStringList({U("P9")}));
    EXPECT_EQ(cu.sCondicion, U("P9=1"));
    EXPECT_EQ(cu.sDescrip, U("P9=1"));
    EXPECT_EQ(Est().nSelIndividuo->sEdad, U("P9"));
    EXPECT_EQ(Est().ListAcciones[0]->sCondicion, U("P9=14"));
    EXPECT_EQ(m.VarIni, U("P9"));
    // The start of the range follows the rename while its end, P10, stays.
    EXPECT_EQ(m.VarFin, U("P10"));
    EXPECT_EQ(Est().ListPreg[0]->ilRotacion[0]->sOrden, U("P9"));
    EXPECT_EQ(Est().ListPreg[0]->ilRotacion[0]->sPorcent_Cond->sCondicion, U("P9=1"));
    EXPECT_EQ(Est().ListGrupCodificacion[0]->slVariables, QStringList({U("P9"), U("P10")}));
    for (TVariableQue* w : {&p1, &v, &p10}) EXPECT_EQ(w->Cnjcod, U("P2;P9;P10")) << w->sNomVar.toStdString();
}

// Here P1 is the group's main field and is absent from slVariables, so the rename must reach
// VarPrincipal itself and the Cnjcod copies of both fields.
TEST_F(RenombraEstudio, CampoPrincipalDelGrupoDeCodificacion)
{
    NuevaPregunta(1, U("Q1"));
    TVariableQue& p1 = Campo("P1");
    TVariableQue& p2 = Campo("P2");
    auto g = std::make_unique<TListGrupoCodificacion>(U("G"));
    g->VarPrincipal = U("P1");
    g->slVariables = {U("P2")};
    Est().ListGrupCodificacion.Add(std::move(g));
    p1.Cnjcod = p2.Cnjcod = U("P1;P2");
    p1.sNomVar = U("P9");
    InvalidaIndiceVariables();
    RenombraVariable(U("P1"), U("P9"), 0);
    EXPECT_EQ(Est().ListGrupCodificacion[0]->VarPrincipal, U("P9"));
    EXPECT_EQ(p1.Cnjcod, U("P9;P2"));
    EXPECT_EQ(p2.Cnjcod, U("P9;P2"));
}

// T_A_1 becomes T_B_1 and then T_C_1, so it ends with the same name as the original T_B_1. T_A_10
// starts with an old name but is a different one and stays.
TEST_F(RenombraEstudio, VariosEnUnaPasadaComoUnoTrasOtro)
{
    NuevaPregunta(1, U("Q1"));
    for (const char* s : {"T_A_1", "T_A_2", "T_B_1"}) Campo(s);
    TVariableQue& v = Campo("P1");
    TSaltoQue& s = Nuevo(v.Saltos);
    s.sNomVar = U("T_A_2");
    s.sCondicion = U("T_A_1=1 Y T_A_2=2 Y T_B_1=3 Y T_A_10=4");
    Ref(v.ilRefCod, "", "VAR(T_A_1)");
    // The list of open fields is matched ignoring case, so t_a_2 takes the new name.
    v.sVarAbiertas = U("X;t_a_2");
    TVariableQue& w = Campo("P2");
    w.sVarAbiertas = U("pÁ;pá");
    // The second rename takes what the first one wrote, as two calls would.
    RenombraVariables({{U("T_A_1"), U("T_B_1")}, {U("T_B_1"), U("T_C_1")}, {U("T_A_2"), U("T_B_2")}, {U("Pá"), U("PA")}}, 0);
    EXPECT_EQ(s.sCondicion, U("T_C_1=1 Y T_B_2=2 Y T_C_1=3 Y T_A_10=4"));
    EXPECT_EQ(s.sNomVar, U("T_B_2"));
    EXPECT_EQ(v.ilRefCod[0]->Referencia, U("VAR(T_C_1)"));
    EXPECT_EQ(v.sVarAbiertas, U("X;T_B_2"));
    EXPECT_EQ(w.sVarAbiertas, U("pÁ;PA"));   // ASCII letters only ignore case
}

// Many renames in one walk (names crossing through a temporary one) give each
// condition what the pairs give applied one after another.
TEST_F(RenombraEstudio, MuchosEnUnaPasadaComoUnoTrasOtro)
{
    NuevaPregunta(1, U("Q1"));
    TVariableQue& v = Campo("P1");
    const QString sCond = U("A=1 Y B=2 Y (C)>3 Y AB=4 Y XA=5 Y A.B=6 Y D+E*F=7 Y %NOM_1=8");
    // The first three pairs swap A and B through %NOM_1. D and E have no such step: D becomes E,
    // then both become D, so D+E*F ends as D+D*F2 once F is renamed. The order of the pairs must
    // therefore be kept.
    const QList<QPair<QString, QString>> l = {{U("A"), U("%NOM_1")}, {U("B"), U("A")}, {U("%NOM_1"), U("B")},
                                              {U("C"), U("CC")},     {U("D"), U("E")}, {U("E"), U("D")},
                                              {U("F"), U("F2")}};
    QString sEsperado = sCond;
    // The expected text is built by applying the pairs one at a time, which is the behaviour the
    // single walk has to reproduce.
    for (const auto& [sViejo, sNuevo] : l) ReemplazaNombre(sEsperado, sViejo, sNuevo);
    TSaltoQue& s = Nuevo(v.Saltos);
    s.sCondicion = sCond;
    RenombraVariables(l, 0);
    EXPECT_EQ(s.sCondicion, sEsperado);
    // The literal fixes the result independently of ReemplazaNombre, so an error shared by both
    // ways would still show. The %NOM_1 already in the text is caught by the third pair and
    // becomes B.
    EXPECT_EQ(s.sCondicion, U("B=1 Y A=2 Y (CC)>3 Y AB=4 Y XA=5 Y A.B=6 Y D+D*F2=7 Y B=8"));
}

}   // namespace
