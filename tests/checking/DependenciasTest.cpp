/*
 * Feeds expressions to AnalizaDependencias and checks which names end up in which of the global
 * lists in gListas. Those lists exist only between CreaListasDependencias and
 * LiberaListasDependencias; outside that span the analysis records nothing. Button destinations
 * have a list of their own, filled from text tags and later turned into a JSON section of
 * variables. The last test covers the splitting of delimited text.
 */
#include "common/Misc.h"
#include "../editing/EntornoEdicion.h"
#include "checking/Dependencias.h"
#include "editing/FlujosModulos.h"
#include "checking/ListasColeccion.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

class Dependencias : public EntornoEdicion {
protected:
    // gListas is global, so lists left open by one test would otherwise still be there in the
    // next.
    void TearDown() override
    {
        ReiniciarListasColeccion();
        EntornoEdicion::TearDown();
    }
    // Every non-empty list as "name=a,b", joined by "; ".
    static QString Volcado()
    {
        // Pointers to the owners are kept, not to the lists, because a list may not have been
        // created.
        const std::pair<const char*, const std::unique_ptr<QStringList>*> listas[] = {
            {"codvars", &gListas.slCodVars},       {"tabaux", &gListas.slTabAux},
            {"tabauxvars", &gListas.slTabAuxVars}, {"param", &gListas.slParametros},
            {"paramvars", &gListas.slParametrosVars}, {"tablasenlaz", &gListas.slTablasEnlaz},
            {"valorant", &gListas.slValorAnt},     {"evalsel", &gListas.slEvalSel},
            {"acumeti", &gListas.slAcumEti},       {"duplicados", &gListas.slDuplicados},
            {"imei", &gListas.slExisteImei}};
        QStringList sl;
        for (const auto& [s, p] : listas)
            if (*p && !(*p)->isEmpty()) sl << QString::fromUtf8(s) + u'=' + (*p)->join(u',');
        if (gListas.fUsaCuotas) sl << QStringLiteral("cuotas");
        return sl.join(QLatin1String("; "));
    }
};

TEST_F(Dependencias, FuncionesReconocidasPorSuTexto)
{
    // Some functions record their argument and others the owner: SELECCIONAR(P1;2) owned by P9
    // gives P9, whereas EVAL_SEL(P5; 3) gives P5. TABAUX, PARAM and SELECCIONAR record nothing
    // when the owner is empty. A plain expression yields just its first COD, but CONCATENAR and
    // #EMAIL# yield them all, dropping repeats regardless of case and keeping the first spelling.
    struct Caso {
        const char* sExpresion;
        const char* sDueno;
        const char* sVolcado;
    } casos[] = {
        {R"X(EXECNUM["VALORANTERIOR(P3)"])X", "", "valorant=P3"},
        {"MAXFREC(3;P1;P2)", "", "codvars=P1,P2"},
        {"MAXFRECVALOR(3;P1;P2)", "", "codvars=P1,P2"},
        {"MAXFRECPCT(3;P1)+FRECABSOLUTA(1;P9)", "", "codvars=P1"},
        {"CUENTA(P1=1;P2=2;ESTADO=(1,2))", "", "duplicados=P1;P2;ESTADO=(1,2)"},
        {"DUPLICADOS(P1;P2)", "", "duplicados=P1;P2"},
        {"COD(P1)+1", "", "codvars=P1)+"},
        {"#EMAIL#=COD(A) y COD(B) y COD(C)", "", "codvars=A,B,C"},
        {"X+COD(A)+COD(B)", "", "codvars=A"},
        {"CONCATENAR(COD(A);\"-\";COD(B))", "", "codvars=A,B"},
        {"CONCATENAR(COD(a);COD(A);COD(B))", "", "codvars=a,B"},
        {"ASIGNAR.VALOR(P1;COD(P2))", "", "codvars=P2"},
        {"CODMUL(P4;1)", "", "codvars=P4"},
        {"VALOR(COD(P7))", "", "codvars=P7"},
        {R"X(EXECTXT["COD(P8)"])X", "", "codvars=P8"},
        {"CODIGO+1", "", ""},
        {"TABAUX(clientes.\nnom)", "P1", "tabaux=clientes.nom; tabauxvars=P1"},
        {"TABAUX(clientes.nom)", "", ""},
        {"PARAM(\"idioma\")", "P1", "param=idioma; paramvars=P1"},
        {"PARAM(\"idioma\")", "", ""},
        {"SELECCIONAR(P1;2)", "P9", "evalsel=P9"},
        {"SELECCIONAR(P1;2)", "", ""},
        {"EVAL_SEL(P5; 3)", "", "evalsel=P5"},
        {"ACUMETI(A; B;C)", "", "acumeti=A,B,C"},
        {"ID_IMEI()=\"\"", "", "imei=existe"},
        {"DIMECUOTA(1)", "", "cuotas"},
        {"TABLE(clientes[cod=P1].nom)", "P1", ""},
    };
    for (const Caso& c : casos) {
        CreaListasDependencias();
        // The flag is a plain value beside the lists; left set by the DIMECUOTA case, it would
        // show up in the TABLE case after it.
        gListas.fUsaCuotas = false;
        AnalizaDependencias(U(c.sExpresion), U(c.sDueno));
        EXPECT_EQ(Volcado(), U(c.sVolcado)) << c.sExpresion;
    }
}

TEST_F(Dependencias, SoloDuranteUnaColeccionYAcumulando)
{
    // Without lists the call neither records anything nor creates them.
    AnalizaDependencias(U("VALORANTERIOR(P1)"), U("P2"));
    EXPECT_FALSE(HayListasDependencias());

    CreaListasDependencias();
    // Repeats are kept here because tabaux and tabauxvars pair up by position: the second
    // clientes.nom belongs to P2.
    for (const char* s : {"P1", "P2"}) AnalizaDependencias(U("TABAUX(clientes.nom)"), U(s));
    for (const char* s : {"VALORANTERIOR(P1)", "VALORANTERIOR(p1)"}) AnalizaDependencias(U(s), QString());
    EXPECT_EQ(Volcado(), U("tabaux=clientes.nom,clientes.nom; tabauxvars=P1,P2; valorant=P1"));
    for (const char* s : {"COD(P7)", "COD(p7)"}) AnalizaDependencias(U(s), QString());
    *gListas.slCodVars = QStringList{U("P8"), U("P7")};
    // The contents were just replaced directly, so the index has to be rebuilt before analysing
    // more. COD(p8) then matches the P8 already present and only P9 is appended.
    IndexaCodVars();
    for (const char* s : {"COD(p8)", "COD(P9)"}) AnalizaDependencias(U(s), QString());
    EXPECT_EQ(gListas.slCodVars->join(u','), U("P8,P7,P9"));

    LiberaListasDependencias();
    EXPECT_FALSE(HayListasDependencias());
    EXPECT_FALSE(gListas.slVarEnlazadas);
}

TEST_F(Dependencias, DestinosDeBotonesYSuSeccion)
{
    RecogeDestinosBotones(U("#BTN|Ir|P5|x#"));   // no list: nothing happens
    CreaListaDestinosBotones();
    // Both BTN and BOTON are recognised and the third part is the destination, giving P5 and P2.
    // The lowercase tag is ignored, so P8 is not collected.
    RecogeDestinosBotones(U("Pulse #BTN|Siguiente|P5|x# o #BOTON|Volver|P2# ## #btn|no|P8#"));
    // The first tag has no destination, and P7 in the second is not collected either.
    RecogeDestinosBotones(U("#BTN|a# y #BTN|b|P7#"));
    // p5 equals the P5 already listed, as case does not count.
    RecogeDestinosBotones(U("#BTN|Otra|p5#"));
    EXPECT_EQ(*gListas.slDestinosBotones, QStringList({"P5", "P2"}));

    NuevaVariable(U("P5"), tvCatNom, true);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = U("T");
    // Three texts and one subtable of type tvMul give the table three variables, T_1 to T_3,
    // registered below.
    for (int i = 0; i < 3; ++i) t->ilTextos.Add(std::make_unique<TTXTTITextos>());
    auto s = std::make_unique<TSubTablaitems>();
    s->Tipo = tvMul;
    t->ilSubtablas.Add(std::move(s));
    for (const char* n : {"T_1", "T_2", "T_3"}) NuevaVariable(U(n), tvMul, true);
    *gListas.slDestinosBotones << U("T") << U("NADA");
    // A table name expands to the table itself followed by its variables, with the type of the
    // subtable. P2 and NADA match no variable or table and are left out.
    EXPECT_EQ(JsonATextoAscii(json::value(JSONVarsNav())),
              QByteArray(R"J([{"nom":"P5","tip":1},{"nom":"T","tip":2},{"nom":"T_1","tip":2},{"nom":"T_2","tip":2},{"nom":"T_3","tip":2}])J"));
}

// Strict mode cuts only at the delimiter and keeps spaces, so "b c" stays whole. Lax mode also
// cuts at spaces, and quotes protect a delimiter, with a doubled quote standing for one. In both,
// a trailing delimiter adds an empty last item, while the empty text gives no items in strict
// mode.
TEST(DivideDelimitado, EstrictoYLaxo)
{
    struct Caso {
        const char* sTexto;
        bool fEstricto;
        QStringList sl;
    } casos[] = {
        {"a;b c;;d;", true, {"a", "b c", "", "d", ""}},
        {" a ; b c;\"x;\"\"y\"\"\";", false, {"a", "b", "c", "x;\"y\"", ""}},
        {"", true, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(DivideDelimitado(QString::fromUtf8(c.sTexto), u';', c.fEstricto), c.sl) << c.sTexto;
}

}   // namespace
