/*
 * Checks the lists of questions, their groups and the coding groups: creation, lookup, deletion,
 * and the saving and pasting of lists as JSON. Lists and groups are addressed by a position that
 * starts at 1, while a question stores the index of its list from 0 along with the list's name,
 * and both have to stay in step when lists are deleted or pasted. List limits are positions of
 * questions in design order, counted from 0 across pages. The fixture lays out a small study, and
 * each test links questions and fields to the lists it needs.
 */
#include "EntornoEdicion.h"
#include "editing/ListasPreg.h"
#include "editing/RegistroVariables.h"

namespace {

// Two pages of two questions each: design-order positions 0, 1 | 2, 3.
class ListasPreg : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        AnyadePagina(QStringLiteral("Pantalla 2"));
        // Position n is question n % 2 + 1 of page n / 2 + 1, so position 3 is the second question
        // of page 2.
        for (int p = 1; p <= 2; ++p)
            for (int i = 1; i <= 2; ++i) NuevaPregunta(p, QStringLiteral("P%1_%2").arg(p).arg(i));
    }
    // Question at a design-order position.
    TPregunta& Q(int n) { return *DamePregunta(n / 2 + 1, n % 2 + 1); }
    // nLista counts from 1, as DameListPreg does, but the question keeps the index from 0, hence
    // the subtraction. Index and name are set together, because both are read.
    void Enlaza(int nPos, int nLista)
    {
        Q(nPos).nListPreg = nLista - 1;
        Q(nPos).sNomListPreg = DameListPreg(nLista)->sNombre;
    }
    int Campo(int nPos, const char* sNombre)
    {
        const int n = NuevaVariable(QLatin1String(sNombre), tvCatNom, true);
        AnyadeVariablePreg(Q(nPos).nPag, Q(nPos).nPreg, n);
        return n;
    }
};

TEST_F(ListasPreg, NombreUnicoTomaElPrimerNumeroLibre)
{
    struct Caso {
        QStringList slExisten;
        const char* sEsperado;
    } casos[] = {
        {{}, "N"},
        {{"N"}, "N 1"},
        {{"N", "N 1"}, "N 2"},
        {{"N 1"}, "N"},
        {{"n"}, "N"},   // names compare exactly
    };
    for (const Caso& c : casos) {
        // Each case starts with no lists; names left from the one before would change the number
        // found.
        Est().ListPreg.Clear();
        for (const QString& s : c.slExisten) NuevaListPreg(s, 0, 0);
        QString s;
        NombreListPregUnico(QStringLiteral("N"), s);
        EXPECT_EQ(s, QLatin1String(c.sEsperado)) << c.slExisten.join(u',').toStdString();
    }
}

TEST_F(ListasPreg, AltaBusquedaYBorradoPorPosicion)
{
    NuevaListPreg(QStringLiteral("A"), 0, 1);
    EXPECT_TRUE(Est().fModificado);
    NuevaListPreg(QStringLiteral("B"), 2, 3);
    NuevaListPreg(QStringLiteral("A"), 3, 3);
    EXPECT_EQ(NumListPreg(), 3);
    // With a repeated name the first position wins: A is at 1 and at 3.
    EXPECT_EQ(BuscaListPreg(QStringLiteral("A")), 1);
    EXPECT_EQ(BuscaListPreg(QStringLiteral("b")), -1);
    EXPECT_EQ(DameListPreg(2)->nPregIni, 2);
    // Limits are inclusive: from 0 to 1 makes two questions.
    EXPECT_EQ(DameListPreg(1)->NumPreg, 2);
    EXPECT_EQ(DameListPreg(1)->NumFijas, 0);
    EXPECT_EQ(DameListPreg(0), nullptr);
    EXPECT_EQ(DameListPreg(4), nullptr);
    // Positions outside 1 to 3 do nothing, so the count stays.
    BorraListPreg(0);
    BorraListPreg(4);
    EXPECT_EQ(NumListPreg(), 3);

    NuevoGrupListPreg(QStringLiteral("G"), 1, 2);
    EXPECT_EQ(DameGrupListPregNom(QStringLiteral("G")), DameGrupListPreg(1));
    EXPECT_EQ(BuscaGrupListPreg(QStringLiteral("H")), -1);
    BorraGrupListPreg(2);
    EXPECT_EQ(NumGrupListPreg(), 1);
    BorraGrupListPreg(1);
    EXPECT_EQ(NumGrupListPreg(), 0);
}

TEST_F(ListasPreg, BorrarUnaListaSoltaSusPreguntasYSusCampos)
{
    NuevaListPreg(QStringLiteral("A"), 0, 1);
    NuevaListPreg(QStringLiteral("B"), 2, 2);
    for (int i : {0, 1}) Enlaza(i, 1);
    Enlaza(2, 2);
    const int a = Campo(0, "VA"), b = Campo(2, "VB");
    // A field's ngrupo counts lists from 1, and 0 means none, unlike the question's nListPreg,
    // where none is -1.
    DameVariable(a)->ngrupo = 1;
    DameVariable(b)->ngrupo = 2;
    Est().fModificado = false;

    BorraListPreg(1);
    EXPECT_TRUE(Est().fModificado);
    ASSERT_EQ(NumListPreg(), 1);
    for (int i : {0, 1}) {
        EXPECT_EQ(Q(i).nListPreg, -1);
        EXPECT_TRUE(Q(i).sNomListPreg.isEmpty());
    }
    EXPECT_EQ(DameVariable(a)->ngrupo, 0);
    EXPECT_EQ(DameVariable(b)->ngrupo, 2);
    // The question of B still points at B, now the first list.
    EXPECT_EQ(Est().ListPreg[Q(2).nListPreg]->sNombre, QLatin1String("B"));
}

TEST_F(ListasPreg, HayRotacionesSoloConEntradas)
{
    EXPECT_FALSE(HayRotaciones());
    NuevaListPreg(QStringLiteral("A"), 0, 1);
    // A list and a group exist now, but without rotation entries they do not count.
    NuevoGrupListPreg(QStringLiteral("G"), 1, 1);
    EXPECT_FALSE(HayRotaciones());
    DameGrupListPreg(1)->ilRotacion.Add(std::make_unique<TRotListPreg>());
    EXPECT_TRUE(HayRotaciones());
    // Emptied so that the next check depends on the list's own rotation alone.
    DameGrupListPreg(1)->ilRotacion.Clear();
    DameListPreg(1)->ilRotacion.Add(std::make_unique<TRotListPreg>());
    EXPECT_TRUE(HayRotaciones());
}

TEST_F(ListasPreg, GuardarSoloLasListasEnterasDeLasPaginas)
{
    NuevaListPreg(QStringLiteral("A"), 0, 1);
    // B covers positions 1 and 2, the last question of page 1 and the first of page 2, so no
    // single page holds it whole.
    NuevaListPreg(QStringLiteral("B"), 1, 2);
    DameListPreg(1)->Metodo = 2;
    DameListPreg(1)->NumFijas = 1;

    json::object doc;
    GuardaListPregJSON(1, 1, doc);
    ASSERT_EQ(doc.size(), 1u);
    EXPECT_EQ(JsonATextoAscii(doc["listpreg"]),
              QByteArray(R"([{"nom":"A","pregini":0,"pregfin":1,"met":2,"numpreg":2,"numfij":1}])"));

    json::object doc2;
    GuardaListPregJSON(2, 2, doc2);   // B starts on page 1
    EXPECT_TRUE(doc2.empty());

    json::object doc3;
    // With both pages in the range B fits too, and both lists are saved.
    GuardaListPregJSON(1, 2, doc3);
    EXPECT_EQ(doc3["listpreg"].as_array().size(), 2u);
}

TEST_F(ListasPreg, PegarUnaListaDeNombreUsadoLaRenombraYEnlazaLasPegadas)
{
    NuevaListPreg(QStringLiteral("N"), 0, 1);
    for (int i : {0, 1}) Enlaza(i, 1);
    // Page 2 as pasted: its questions carry the name of their source list.
    for (int i : {2, 3}) Q(i).sNomListPreg = QStringLiteral("N");
    Est().fModificado = false;
    json::value v;
    // The limits 7 and 9 belong to the source study. They must be worked out again from the pasted
    // questions that carry the name, here positions 2 and 3.
    ASSERT_TRUE(JsonDeTexto(QStringLiteral(R"([{"nom":"N","pregini":7,"pregfin":9,"met":1,"numpreg":2,"numfij":1}])"), v));

    CargaListPregJSON(2, 2, v.as_array());
    ASSERT_EQ(NumListPreg(), 2);
    const TListPreg& l = *DameListPreg(2);
    EXPECT_EQ(l.sNombre, QLatin1String("N 1"));
    EXPECT_EQ(l.nPregIni, 2);
    EXPECT_EQ(l.nPregFin, 3);
    EXPECT_EQ(l.Metodo, 1);
    EXPECT_EQ(l.NumPreg, 2);
    EXPECT_EQ(l.NumFijas, 1);
    for (int i : {2, 3}) {
        // Index 1 is the second list, the one just loaded.
        EXPECT_EQ(Q(i).nListPreg, 1);
        EXPECT_EQ(Q(i).sNomListPreg, QLatin1String("N 1"));
    }
    // Only questions in the pasted pages are linked again; those of page 1 use the same name and
    // keep their own list.
    EXPECT_EQ(Q(0).sNomListPreg, QLatin1String("N"));
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(ListasPreg, UnaSolaPreguntaPegadaFijaAmbosLimites)
{
    Q(3).sNomListPreg = QStringLiteral("S");
    json::value v;
    // Two lists of the same name compete for one question.
    ASSERT_TRUE(JsonDeTexto(QStringLiteral(R"([{"nom":"S"},{"nom":"S"}])"), v));
    CargaListPregJSON(2, 2, v.as_array());
    ASSERT_EQ(NumListPreg(), 2);
    EXPECT_EQ(DameListPreg(1)->nPregIni, 3);
    EXPECT_EQ(DameListPreg(1)->nPregFin, 3);
    // The question was taken by the first list; the second has none.
    EXPECT_EQ(Q(3).nListPreg, 0);
    EXPECT_EQ(DameListPreg(2)->sNombre, QLatin1String("S 1"));
    // A list that finds no questions is still created, with -1 as its limit.
    EXPECT_EQ(DameListPreg(2)->nPregIni, -1);
}

TEST_F(ListasPreg, BorrarUnGrupoDeCodificacionLimpiaSusCampos)
{
    const int a = Campo(0, "VA"), b = Campo(0, "VB"), c = Campo(1, "VC");
    // All three fields carry the group's name, but only VA and VB will be listed in the group
    // itself.
    for (int n : {a, b, c}) DameVariable(n)->Cnjcod = QStringLiteral("G");
    NuevoGrupCodificacion(QStringLiteral("G"));
    TListGrupoCodificacion& g = *DameGrupCodificacionNom(QStringLiteral("G"));
    EXPECT_EQ(g.nMacro, 0);
    g.VarPrincipal = QStringLiteral("VA");
    // NOEXISTE has no field behind it; the deletion must pass over it.
    g.slVariables = QStringList{QStringLiteral("VB"), QStringLiteral("NOEXISTE")};
    EXPECT_EQ(BuscaGrupCodificacion(QStringLiteral("G")), 1);
    EXPECT_EQ(NumGrupCodificacion(), 1);
    BorraGrupCodificacion(2);
    EXPECT_EQ(NumGrupCodificacion(), 1);

    BorraGrupCodificacion(1);
    EXPECT_EQ(NumGrupCodificacion(), 0);
    EXPECT_TRUE(DameVariable(a)->Cnjcod.isEmpty());
    EXPECT_TRUE(DameVariable(b)->Cnjcod.isEmpty());
    // Cleaning follows the group's main field and its list, not the name stored in each field, so
    // VC keeps G.
    EXPECT_EQ(DameVariable(c)->Cnjcod, QLatin1String("G"));
    EXPECT_EQ(DameGrupCodificacion(1), nullptr);
}

}   // namespace
