/*
 * Checks where question components are placed, how they are ordered, and which fields
 * drag-and-drop or carousel parameters delete. Each test starts from one empty question on page 1;
 * the helpers append fields and texts and hand back pointers, so positions and flags are set
 * directly before the call under test. Results are read through the display order or by name in
 * the registry.
 */
#include "EntornoEdicion.h"
#include "editing/DisposicionComponentes.h"
#include "editing/RegistroVariables.h"

namespace {

class Disposicion : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, QStringLiteral("P1"));
    }
    TPregunta& Q() { return *DamePregunta(1, 1); }
    TVariableQue* Campo(const QString& sNombre, int x = 0, int y = 0)
    {
        // NuevaVariable gives a registry index, not a pointer, so the new field is fetched back as
        // the last of the question's list.
        AnyadeVariablePreg(1, 1, NuevaVariable(sNombre, tvCatNom, true));
        TVariableQue* v = Q().ListVar[Q().ListVar.Count() - 1];
        v->PosX = x;
        v->PosY = y;
        return v;
    }
    TTexto* Texto(int x, int y, int alto = 5)
    {
        NuevoTexto(1, 1, QStringLiteral("t"));
        TTexto* t = Q().ListText.Last();
        t->PosX = x;
        t->PosY = y;
        t->LongY = alto;
        return t;
    }
    // Positions of the display order, as "(x,y)".
    QString Posiciones()
    {
        QStringList sl;
        for (const auto& c : Q().ListCompo) {
            // nIndice counts from 1 within its own kind. An entry that is not a field is read as a
            // text, so tests using this may add only those two kinds.
            const TVisualComp* v = c->Tipo == TcVariable ? static_cast<const TVisualComp*>(Q().ListVar[c->nIndice - 1])
                                                         : Q().ListText[c->nIndice - 1];
            sl << QStringLiteral("(%1,%2)").arg(v->PosX).arg(v->PosY);
        }
        return sl.join(u' ');
    }
    bool Existe(const char* s) { return BuscaVariable(QLatin1String(s)) >= 0; }
};

TEST_F(Disposicion, UnComponenteNuevoVaDebajoDelAnteriorSiCabe)
{
    TTexto* t = Texto(0, 50, 30);
    PosicionaComponenteNuevo(1, 1, t, 1);
    EXPECT_EQ(t->PosY, 50);   // the only component

    // The text before ends at 10 + 20 = 30, so the free place starts at 31. Height 68 gives 31 +
    // 68 = 99 and moves up; height 69 gives 100 and stays at 50.
    struct Caso {
        int nAlto, nY;
    } casos[] = {{30, 31}, {68, 31}, {69, 50}, {70, 50}};
    for (const Caso& c : casos) {
        Q().ListText.Clear();
        Q().ListCompo.Clear();
        Texto(0, 10, 20);
        TTexto* n = Texto(0, 50, c.nAlto);
        PosicionaComponenteNuevo(1, 1, n, 1);
        EXPECT_EQ(n->PosY, c.nY) << c.nAlto;
    }
    TTexto* n = Texto(0, 50, 10);
    PosicionaComponenteNuevo(1, 1, n, 5);   // no entry that far back
    EXPECT_EQ(n->PosY, 50);
}

TEST_F(Disposicion, OrdenarPorAlturaYLuegoPorIzquierda)
{
    Texto(50, 10);
    Texto(0, 40);
    Texto(10, 10);
    OrdenaComponentesPagina(1);
    EXPECT_EQ(Posiciones(), QLatin1String("(10,10) (50,10) (0,40)"));
}

TEST_F(Disposicion, OcultosTrasElAnteriorEIntegradosDentroDeSuPadre)
{
    Campo(QStringLiteral("V"), 10, 40);
    // A hidden field goes 5 to the right of the entry before it: V at x 10 puts H1 at 15 and H2 at
    // 20, both on y 40.
    for (const char* s : {"H1", "H2"}) Campo(QLatin1String(s), 70, 90)->fOculta = true;
    TVariableQue* padre = Campo(QStringLiteral("PADRE"), 20, 5);
    padre->fIntegrada = true;
    TVariableQue* semi = Campo(QStringLiteral("SEMI"), 60, 60);
    // The link to the parent is by name. SEMI lands at (20+1, 5+1) = (21,6) and so sorts ahead of
    // V.
    semi->sVarSemiabierta = QStringLiteral("PADRE");
    OrdenaComponentesPagina(1);
    EXPECT_EQ(Posiciones(), QLatin1String("(20,5) (21,6) (10,40) (15,40) (20,40)"));
}

TEST_F(Disposicion, PrimerCampoOcultoAlOrigenYBloque3SinOrdenar)
{
    Campo(QStringLiteral("H"), 30, 30)->fOculta = true;
    Texto(0, 10);
    OrdenaComponentesPagina(1);
    EXPECT_EQ(Posiciones(), QLatin1String("(0,0) (0,10)"));

    // By height this text would come second; in block 3 it must stay last, where it was added.
    Texto(0, 5);
    Q().Bloque = 3;
    OrdenaComponentesPagina(1);
    EXPECT_EQ(Posiciones(), QLatin1String("(0,0) (0,10) (0,5)"));
}

TEST_F(Disposicion, QuitarSaltosDeLineaDelBloqueDeScript)
{
    // Breaks go only inside a script block. An upper-case block on its own is kept, but one that
    // equals an earlier lower-case block apart from letter case comes out like it, tags included.
    struct Caso {
        const char* sEntrada;
        const char* sSalida;
    } casos[] = {
        {"dos\nlineas", "dos\nlineas"},
        {"<script>a()</script>", "<script>a()</script>"},
        {"x\r\n<script>\r\na();\rb();\n</script>\ny", "x\r\n<script>a();b();</script>\ny"},
        {"<script>\na\n</script> y <script>\na\n</script>", "<script>a</script> y <script>a</script>"},
        {"<script>\na\n</script> y <SCRIPT>\na\n</SCRIPT>", "<script>a</script> y <script>a</script>"},
        {"<SCRIPT>\na\n</SCRIPT>", "<SCRIPT>\na\n</SCRIPT>"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(QuitaSaltosLineaScript(QLatin1String(c.sEntrada)), QLatin1String(c.sSalida)) << c.sEntrada;
}

TEST_F(Disposicion, ArrastrarYSoltarBorraDestinosYSusAbiertas)
{
    TVariableQue* o = Campo(QStringLiteral("ORIG"));
    // The codes of these open fields, 3 and 7, are the suffixes deleted with each destination: A
    // takes A_3 and A_7 along.
    o->sVarAbiertas = QStringLiteral("ORIG_A;ORIG_B");
    Campo(QStringLiteral("ORIG_A"))->nCodSemiabierta = QStringLiteral("3");
    Campo(QStringLiteral("ORIG_B"))->nCodSemiabierta = QStringLiteral("7");
    for (const char* s : {"A", "A_3", "A_7", "B", "B_3", "B_7", "C"}) Campo(QLatin1String(s));
    // Origin and destinations come in separate array elements. NOHAY names no field and must not
    // stop the rest.
    BorraVariablesDragDrop(QStringLiteral(R"([{"varorigen":"ORIG"},{"varsdestino":"A#B#NOHAY"}])"));
    for (const char* s : {"A", "A_3", "A_7", "B", "B_3", "B_7"}) EXPECT_FALSE(Existe(s)) << s;
    for (const char* s : {"ORIG", "ORIG_A", "ORIG_B", "C"}) EXPECT_TRUE(Existe(s)) << s;
}

TEST_F(Disposicion, CarruselBorraSusDestinos)
{
    for (const char* s : {"A", "B", "C"}) Campo(QLatin1String(s));
    BorraVariablesCarrusel(QStringLiteral(R"([{"varsdestino":"A#C"}])"));
    EXPECT_FALSE(Existe("A"));
    EXPECT_TRUE(Existe("B"));
    EXPECT_FALSE(Existe("C"));
}

TEST_F(Disposicion, ParametrosQueNoSirvenNoBorranNada)
{
    Campo(QStringLiteral("A"));
    // Covers empty text, broken JSON, a bare object, elements that are not objects, an unknown
    // origin, and destinations that are a number or empty.
    for (const char* s : {"", "no es json", "{\"varsdestino\":\"A\"}", "[1,\"A\",null]", "[{\"varorigen\":\"NOHAY\"}]",
                          "[{\"varsdestino\":7}]", "[{\"varsdestino\":\"\"}]"}) {
        BorraVariablesDragDrop(QLatin1String(s));
        BorraVariablesCarrusel(QLatin1String(s));
        EXPECT_TRUE(Existe("A")) << s;
    }
}

}   // namespace
