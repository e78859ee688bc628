/*
 * Tests that accepting the tabbed code dialog carries its grids into the study. A test prepares
 * fields, codes or quotas, calls Cargar to fill the grids, edits cells or rows, and calls Aceptar,
 * which runs the check before applying every tab. It then reads the study back by field name or by
 * registry number, which stays the same when names change. The study, grids and quota store are
 * shared through the fixture, so a second Cargar within a test starts from what the first Aceptar
 * left.
 */
#include "dialogs/bulk/AplicarInsCod.h"

#include "EntornoInsCod.h"
#include "dialogs/bulk/RejillasInsCod.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"

#include <QImage>

namespace {

class AplicarInsCod : public EntornoInsCod {
protected:
    // The check must pass; then every tab is applied.
    void Aceptar(const QString& sInterfaz = QStringLiteral("es"), bool fChkFilCod = false)
    {
        const TLineasInsCod l = Comprobar(sInterfaz);
        for (int i = 0; i < nInformesInsCod; ++i)
            ASSERT_TRUE(l[size_t(i)].isEmpty()) << FicheroInformeInsCod(i) << ": " << l[size_t(i)].join(U(" | ")).toStdString();
        TEntradaAplicarInsCod& e = h.entrada;
        // The language tells which operator words the typed conditions use.
        e.sInterfaz = sInterfaz;
        e.fChkFilCod = fChkFilCod;
        ::AplicarInsCod(e, cuotas);
        EXPECT_TRUE(cuotas.slVarcuotas.isEmpty());
    }
    QStringList Valores(const char* s)
    {
        QStringList sl;
        const TVariableQue* v = V(s);
        // A field without codes may have a null list, which gives an empty result here.
        for (int i = 0; v->Codigos && i < v->Codigos->Count(); ++i) sl << (*v->Codigos)[i]->DefCod;
        return sl;
    }
    // Sets only the condition's text. Its compiled form, sCodComp, is left as constructed.
    static std::unique_ptr<TExpComp> Holder(const char* s)
    {
        auto h = std::make_unique<TExpComp>();
        h->sCondicion = U(s);
        return h;
    }
    // SEMI (coded, two codes) with the open-text field OTRO on its first code.
    void Semiabierta(const char* sCond1 = "")
    {
        Campo("SEMI");
        NuevoCodigo(Num("SEMI"), U("Uno"), U("1"), U(sCond1));
        NuevoCodigo(Num("SEMI"), U("Dos"), U("2"));
        Campo("OTRO", tvAlf);
        // The link is recorded at both ends: the coded field and its first code name OTRO, and
        // OTRO names SEMI and the value of that code. Ungrouping has to clear all of them.
        V("SEMI")->sVarAbiertas = U("OTRO");
        (*V("SEMI")->Codigos)[0]->sVarAbierta = U("OTRO");
        (*V("SEMI")->Codigos)[0]->nFijo = 1;
        V("OTRO")->sVarSemiabierta = U("SEMI");
        V("OTRO")->nCodSemiabierta = U("1");
    }
};

TEST_F(AplicarInsCod, CodigosComoSusFilas)
{
    Cargar();
    // P1's first code deleted, P2's two codes swapped, a code added to P3.
    Quitar(pcCodigos, "P1");
    // Row 0 holds the headings. With P1's first code gone, row 1 is P1's remaining code and rows 2
    // and 3 are P2's, so this move swaps P2's two codes.
    C(pcCodigos).MoverFila(3, 2);
    Anadir(pcCodigos, {U("P3"), U("Texto"), U("abc"), U("p1=2"), U("Fijo por arriba"), TextoNo(), TextoSi(), U("0"),
                       QString(), TextoSi()});
    // A pasted "Fijo" the drop-down does not offer passes and applies as "No".
    C(pcCodigos).SetCell(5, Fila(pcCodigos, "P2"), U("Raro"));
    Aceptar();
    EXPECT_EQ((*V("P2")->Codigos)[0]->nFijo, 0);
    EXPECT_EQ(Valores("P1"), QStringList{U("2")});
    EXPECT_EQ(Valores("P2"), (QStringList{U("2"), U("1")}));
    // P3 holds text, so the typed abc is stored as a quoted value.
    ASSERT_EQ(Valores("P3"), QStringList{U("\"abc\"")});
    const TCodigoQue* c = (*V("P3")->Codigos)[0];
    // The field name typed in lower case is stored in upper case.
    EXPECT_EQ(c->sCondicion, U("P1=2"));
    EXPECT_FALSE(c->sCodComp.isEmpty());
    EXPECT_EQ(c->nFijo, 2);
    EXPECT_EQ(c->nOculto, 1);
    EXPECT_EQ(c->nOcultoNSNC, 1);
    EXPECT_EQ(c->nExcluyente, 0);   // only a multiple field's codes are exclusive
}

TEST_F(AplicarInsCod, CondicionEnOperadoresDeLaInterfaz)
{
    Cargar(U("en"));
    // The cell mixes outer blanks, lower-case names and English operators. The study must get the
    // trimmed form with Y, while the cell is rewritten with AND.
    Pon(pcCodigos, "P2", 4, U("  p1=1 and p3=\"a\" "));
    Aceptar(U("en"));
    const TCodigoQue* c = (*V("P2")->Codigos)[0];
    EXPECT_EQ(c->sCondicion, U("P1=1 Y P3=\"a\""));
    EXPECT_FALSE(c->sCodComp.isEmpty());
    EXPECT_EQ(C(pcCodigos).Cell(4, 3), U("P1=1 AND P3=\"a\""));
}

TEST_F(AplicarInsCod, FiltroDeCondicionesDeCodigos)
{
    Campo("G");
    Codigos("G", 3);
    const QString sDescrip = U("Filtro por condiciones en códigos");
    // Collects only system filters with this description, so filters of other origins cannot
    // disturb the comparison.
    auto filtros = [&] {
        QStringList sl;
        for (int i = 0; i < V("G")->Filtros.Count(); ++i) {
            const TFiltroQue* f = V("G")->Filtros[i];
            if (f->sDescrip == sDescrip && f->fSistema) sl << f->sNomVar + U(" ") + f->sCondicion;
        }
        return sl;
    };
    struct Caso {
        bool fChk;
        std::vector<const char*> conds;
        QStringList filtros;
    } casos[] = {
        {true, {"P1=1", "P1=2", "p1=1"}, {U("? NO ((P1=1) O (P1=2))")}},
        {true, {"P1=1", "", "P1=2"}, {}},
        {false, {"P1=1", "P1=2", "P1=1"}, {}},
    };
    // The cases run on the same study, so the second also proves that the filter left by the first
    // is removed.
    for (const Caso& c : casos) {
        Cargar();
        for (int i = 0; i < 3; ++i) C(pcCodigos).SetCell(4, Fila(pcCodigos, "G") + i, U(c.conds[size_t(i)]));
        Aceptar(U("es"), c.fChk);
        EXPECT_EQ(filtros(), c.filtros) << c.fChk;
    }
    // The filter is rebuilt, never doubled.
    Cargar();
    for (int i = 0; i < 3; ++i) C(pcCodigos).SetCell(4, Fila(pcCodigos, "G") + i, U("P1=1"));
    Aceptar(U("es"), true);
    Cargar();
    // The grids are reloaded and accepted without edits, and still there must be a single filter
    // with a single term.
    Aceptar(U("es"), true);
    EXPECT_EQ(filtros(), QStringList{U("? NO ((P1=1))")});
}

TEST_F(AplicarInsCod, EtiquetasEnLasCuotas)
{
    Campo("XP1");
    Codigos("XP1", 2);
    V("P1")->nCuotas = 0;
    V("XP1")->nCuotas = 0;
    // The name XP1 ends in P1, so a plain text search for P1="Código 1" would also hit inside
    // XP1's part. Only P1's label may change.
    NuevaCuota(U("P1=1 Y XP1=1"), U("XP1=\"Código 1\" Y P1=\"Código 1\""), QString(), QString(), 1, 0, 10, 0, 0);
    NuevaCuota(U("P1=2"), U("p1=\"Código 2\""), QString(), QString(), 1, 0, 10, 0, 0);
    Cargar();
    // P1's labels swapped; XP1 unchanged.
    C(pcCodigos).SetCell(2, 1, U("Código 2"));
    C(pcCodigos).SetCell(2, 2, U("<b>Código</b> 1"));
    Aceptar();
    EXPECT_EQ(DameDescripCuota(0), U("XP1=\"Código 1\" Y P1=\"Código 2\""));
    EXPECT_EQ(DameDescripCuota(1), U("P1=\"Código 1\""));
    // Unchanged labels leave the descriptions alone.
    Cargar();
    Aceptar();
    EXPECT_EQ(DameDescripCuota(1), U("P1=\"Código 1\""));
}

TEST_F(AplicarInsCod, ImagenesDeLasVariables)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(sCarpeta + U("a.png")));
    V("P1")->ntamanyo = 50;
    V("P2")->ntamanyo = 50;
    V("P2")->nTamMosText = 33;
    Cargar();
    // Only P1 gets a picture, which separates the two meanings of a size of 0: with images it
    // becomes 20, without them the old 50 stays.
    C(pcCodigos).SetCell(9, 1, U("a.png"));
    Pon(pcImagenes, "P1", 2, U("0"));
    Pon(pcImagenes, "P1", 4, TextoNo());
    Pon(pcImagenes, "P2", 2, U("0"));
    Pon(pcImagenes, "P2", 4, TextoSi());
    Pon(pcImagenes, "P2", 5, U("Izquierda"));
    Pon(pcImagenes, "P2", 6, QString());
    Aceptar();
    EXPECT_EQ(V("P1")->ntamanyo, 20);   // 0 with images
    EXPECT_EQ(V("P1")->nPosMostrarCod, -1);
    EXPECT_EQ(V("P1")->nTamMosText, 0);
    EXPECT_FALSE(V("P1")->fMostrarcod);
    // The width is taken from the 8 by 8 file itself.
    EXPECT_EQ((*V("P1")->Codigos)[0]->tamx, 8);
    EXPECT_EQ(V("P2")->ntamanyo, 50);   // no images: kept
    EXPECT_TRUE(V("P2")->fMostrarcod);
    EXPECT_EQ(V("P2")->nPosMostrarCod, 1);
    // A blank cell keeps the stored value.
    EXPECT_EQ(V("P2")->nTamMosText, 33);
}

TEST_F(AplicarInsCod, DesagruparYEnlaces)
{
    Semiabierta();
    Cargar();
    listas[pcDesagrupar].destino.push_back({U("SEMI")});
    Pon(pcEnlaces, "P3", 2, U("P1"));
    Aceptar();
    EXPECT_TRUE(V("SEMI")->sVarAbiertas.isEmpty());
    EXPECT_TRUE(V("OTRO")->sVarSemiabierta.isEmpty());
    EXPECT_TRUE(V("OTRO")->nCodSemiabierta.isEmpty());
    EXPECT_TRUE((*V("SEMI")->Codigos)[0]->sVarAbierta.isEmpty());
    EXPECT_EQ((*V("SEMI")->Codigos)[0]->nFijo, 0);
    // Ungrouping removes the link, not the field.
    EXPECT_EQ(Num("OTRO") >= 0, true);
    EXPECT_TRUE(V("P3")->CodigosEnlazados());
    // Comparing pointers shows that a linked field shares the other's code list and does not hold
    // a copy.
    EXPECT_EQ(V("P3")->Codigos, V("P1")->Codigos);
    EXPECT_EQ(V("P3")->sVarEnlaceCod, U("P1"));
    // The link cleared: no codes.
    Cargar();
    Pon(pcEnlaces, "P3", 2, QString());
    Aceptar();
    EXPECT_FALSE(V("P3")->CodigosEnlazados());
    EXPECT_EQ(NumCodigos(Num("P3")), 0);
    EXPECT_TRUE(V("P3")->sVarEnlaceCod.isEmpty());
    // P3 pointed at P1's list, so dropping the link must not empty or destroy the codes of P1.
    EXPECT_EQ(NumCodigos(Num("P1")), 2);
}

TEST_F(AplicarInsCod, EnlaceAUnaVariableRenombrada)
{
    // A third code makes P2's list differ from P1's two codes, so the values found in P3 tell
    // which of the two was linked.
    NuevoCodigo(Num("P2"), U("Tres"), U("3"));
    // The number is taken before the swap because the name P1 will belong to the other field
    // afterwards.
    const int n1 = Num("P1");
    Cargar();
    Pon(pcNombres, "P1", 2, U("P2"));
    Pon(pcNombres, "P2", 2, U("P1"));
    Pon(pcEnlaces, "P3", 2, U("P1"));   // the field shown as P1
    Aceptar();
    EXPECT_EQ(V("P2"), DameVariable(n1));
    // The link was chosen by the old name and is stored under the new one.
    EXPECT_EQ(V("P3")->sVarEnlaceCod, U("P2"));
    EXPECT_EQ(V("P3")->Codigos, DameVariable(n1)->Codigos);
    EXPECT_EQ(Valores("P3"), (QStringList{U("1"), U("2")}));
}

TEST_F(AplicarInsCod, Renombres)
{
    V("P3")->Oculta = Holder("P1=1 O P2=2");
    const int n1 = Num("P1"), n2 = Num("P2");
    Cargar();
    Pon(pcNombres, "P1", 2, U("P2"));
    Pon(pcNombres, "P2", 2, U("P1"));
    Pon(pcNombres, "N", 2, U("nuevo"));
    // P3's hiding row keeps the condition it was shown with.
    Pon(pcOcultas, "P3", 2, U("N=1 O P1=1"));
    Aceptar();
    EXPECT_EQ(DameVariable(n1)->sNomVar, U("P2"));
    EXPECT_EQ(DameVariable(n2)->sNomVar, U("P1"));
    EXPECT_EQ(Num("NUEVO") >= 0, true);
    EXPECT_EQ(V("P3")->Oculta->sCondicion, U("NUEVO=1 O P2=1"));
}

TEST_F(AplicarInsCod, RenombrarUnaVariableDeCuotas)
{
    V("P1")->nCuotas = 0;
    NuevaCuota(U("P1=1"), U("P1=\"Código 1\""), QString(), QString(), 1, 0, 10, 0, 0);
    NuevaCuota(U("P1=2"), U("P1=\"Código 2\""), QString(), QString(), 1, 0, 10, 0, 0);
    // Groups the quotas by their fields, so the renaming has a group to update as well as the
    // conditions.
    AgrupaCuotas();
    Cargar();
    Pon(pcNombres, "P1", 2, U("Q1"));
    Aceptar();
    EXPECT_EQ(DameCondicionCuota(0), U("Q1=1"));
    ASSERT_EQ(DameEstudio()->ListaGrpCuotas.Count(), 1);
    EXPECT_EQ(DameEstudio()->ListaGrpCuotas[0]->Vars, U("Q1"));
}

TEST_F(AplicarInsCod, NombresPorElNumeroDeSuFila)
{
    // A row whose shown name is not its field's (found by the fuzzer): the
    // field's own name decides, so P1 and P2 swap and no two share a name.
    const int n1 = Num("P1"), n2 = Num("P2");
    Cargar();
    // This edit comes first, while the shown names still tell the rows apart. Afterwards rows 1
    // and 2 both show P1, with P2 and P1 as their new names.
    Pon(pcNombres, "P1", 2, U("P2"));
    C(pcNombres).SetCell(1, 2, U("P1"));
    C(pcNombres).SetCell(2, 2, U("P1"));
    Aceptar();
    EXPECT_EQ(DameVariable(n1)->sNomVar, U("P2"));
    EXPECT_EQ(DameVariable(n2)->sNomVar, U("P1"));
}

TEST_F(AplicarInsCod, OcultasYHabiles)
{
    Semiabierta("P1=1");
    V("P2")->Oculta = Holder("P1=1");
    V("P3")->fHabil = false;
    V("P3")->Habil = Holder("P1=2");
    // A system field keeps its states.
    DameVariable(0)->fOculta = true;
    DameVariable(1)->fHabil = false;
    Cargar(U("en"));
    Quitar(pcOcultas, "P2");
    Quitar(pcHabiles, "P3");
    // A hidden row with no condition hides the field outright: the flag is set and no condition
    // object is kept.
    Anadir(pcOcultas, {U("P1"), QString()});
    Anadir(pcOcultas, {U("SEMI"), U("p2=1 and p3=\"x\"")});
    Anadir(pcHabiles, {U("SEMI"), U("P2=2")});
    Aceptar(U("en"));
    EXPECT_FALSE(V("P2")->Oculta);
    EXPECT_FALSE(V("P2")->fOculta);
    EXPECT_TRUE(V("P1")->fOculta);
    EXPECT_FALSE(V("P1")->Oculta);
    EXPECT_TRUE(V("P3")->fHabil);
    EXPECT_FALSE(V("P3")->Habil);
    // Stored with the Spanish operators; the cell keeps the typed words.
    ASSERT_TRUE(V("SEMI")->Oculta);
    EXPECT_EQ(V("SEMI")->Oculta->sCondicion, U("P2=1 Y P3=\"x\""));
    EXPECT_FALSE(V("SEMI")->Oculta->sCodComp.isEmpty());
    EXPECT_EQ(C(pcOcultas).Cell(2, Fila(pcOcultas, "SEMI")), U("P2=1 AND P3=\"x\""));
    ASSERT_TRUE(V("OTRO")->Oculta);
    // An open field follows both its code and its coded field. It is hidden when its code's
    // condition P1=1 fails, or when SEMI itself is hidden. With P1=2 the first part alone hides
    // it.
    EXPECT_EQ(V("OTRO")->Oculta->sCondicion, U("(NO (P1=1)) O (P2=1 Y P3=\"x\")"));
    EXPECT_FALSE(V("OTRO")->Oculta->sCodComp.isEmpty());
    EXPECT_FALSE(V("OTRO")->fHabil);
    ASSERT_TRUE(V("OTRO")->Habil);
    // The enabling condition is taken over from SEMI unchanged.
    EXPECT_EQ(V("OTRO")->Habil->sCondicion, U("P2=2"));
    EXPECT_TRUE(DameVariable(0)->fOculta);
    EXPECT_FALSE(DameVariable(1)->fHabil);
    // The semi-open field's enabled row gone: both end enabled.
    Cargar();
    Quitar(pcHabiles, "SEMI");
    Aceptar();
    EXPECT_TRUE(V("SEMI")->fHabil);
    EXPECT_TRUE(V("OTRO")->fHabil);
    EXPECT_FALSE(V("OTRO")->Habil);
}

TEST_F(AplicarInsCod, VariablesDeIdentificacionNoSeReinician)
{
    // One active identifier field: registry numbers 13 and 14 are left alone.
    auto id = std::make_unique<TVariablesID>();
    id->factiva = true;
    Est().ilVarsID.Add(std::move(id));
    V("P1")->Oculta = Holder("P2=1");
    V("P2")->fHabil = false;
    V("P3")->fHabil = false;
    Cargar();
    Quitar(pcOcultas, "P1");
    Quitar(pcHabiles, "P2");
    Quitar(pcHabiles, "P3");
    Aceptar();
    EXPECT_TRUE(V("P1")->Oculta);
    EXPECT_FALSE(V("P2")->fHabil);
    EXPECT_TRUE(V("P3")->fHabil);
}

// Runs the same steps on a study with system fields only. The flag has to be set before the base
// SetUp, which prepares the study.
class AplicarSoloSistema : public AplicarInsCod {
protected:
    void SetUp() override
    {
        fCampos = false;
        AplicarInsCod::SetUp();
    }
};

TEST_F(AplicarSoloSistema, AceptarLlegaAlFinal)
{
    Cargar();
    // The count includes the heading row, so 2 means one row of data.
    EXPECT_EQ(C(pcExtra).RowCount(), 2);     // the one empty row
    EXPECT_EQ(C(pcEnlaces).RowCount(), 2);
    Aceptar();
    EXPECT_EQ(NumVariables(), 13);
}

TEST_F(AplicarInsCod, CamposQueNingunaPestanaLista)
{
    // A field with an advanced widget method is listed by the codes tab but
    // neither by the code groups, the cards nor the hidden and enabled tabs:
    // Accept keeps what it has.
    TVariableQue* w = Campo("W");
    w->Metodo = 5;
    Codigos("W", 2);
    NuevoGrupoCodigos(Num("W"), QString(), 1, 0, 0, U("Grupo"));
    w = V("W");
    (*w->Codigos)[0]->nGrupo = 1;
    (*w->Codigos)[1]->nGrupo = 1;
    w->fTarjeta = true;
    w->Oculta = Holder("P1=1");
    w->fHabil = false;
    Cargar();
    Aceptar();
    // The group, the card flag, the hiding condition and the disabled state must all be found as
    // they were set before loading.
    w = V("W");
    EXPECT_EQ(w->GrupCod.Count(), 1);
    EXPECT_TRUE(w->fTarjeta);
    ASSERT_TRUE(w->Oculta);
    EXPECT_FALSE(w->fHabil);
    EXPECT_EQ(NumCodigos(Num("W")), 2);
}

TEST_F(AplicarInsCod, MetodosYTipos)
{
    Cargar();
    Pon(pcMetodos, "N", cmTipo, U("Alfanumérica"));
    Pon(pcMetodos, "N", cmMetodo, U("Cuadro de texto"));
    Pon(pcMetodos, "N", cmExtra, TextoNo());
    Pon(pcMetodos, "P1", cmMetodo, U("Botones de radio (Vert.)"));
    Pon(pcMetodos, "P1", cmExtra, TextoNo());
    // "Definido" with a blank number counts as one division, while "Auto" is stored as -1.
    Pon(pcMetodos, "P1", cmDivTipo, U("Definido"));
    Pon(pcMetodos, "P1", cmNumero, QString());
    Pon(pcMetodos, "P2", cmMetodo, U("Botones de check (Horiz.)"));
    Pon(pcMetodos, "P2", cmExtra, TextoNo());
    Pon(pcMetodos, "P2", cmDivTipo, U("Auto"));
    Aceptar();
    EXPECT_EQ(V("N")->Tipo, tvAlf);
    // Turning the number into text gives it a new length of 1024 and no decimals part in nLon2.
    // Turning it into a metric number later gives 8.
    EXPECT_EQ(V("N")->nLon1, 1024);
    EXPECT_EQ(V("N")->nLon2, 0);
    EXPECT_EQ(V("P1")->nNumdiv, 1);
    EXPECT_EQ(V("P2")->nNumdiv, -1);
    // Set directly in the study, so the second round can show that changing to a drop-down list
    // with these cells blank leaves the 4 in place.
    V("P1")->nNumdiv = 4;
    Cargar();
    Pon(pcMetodos, "N", cmTipo, U("Numérica métrica"));
    Pon(pcMetodos, "P1", cmMetodo, U("Lista desplegable"));
    Pon(pcMetodos, "P1", cmExtra, QString());
    Aceptar();
    EXPECT_EQ(V("N")->Tipo, tvNumMet);
    EXPECT_EQ(V("N")->nLon1, 8);
    EXPECT_EQ(V("P1")->nNumdiv, 4);
}

TEST_F(AplicarInsCod, PermitidosTarjetasYTextos)
{
    Idiomas({2});
    V("P1")->GuardaTexExt(2, U("Other"));
    V("P1")->GuardaTexExt(1, U("Texto"));
    // An item table whose distribution subtable shares out N.
    TTablaitems* t = Tabla(1, "T");
    auto* s = new TSubTablaitems();
    s->Tipotabla = nTablaReparto;
    // Ties the table's row field T_1 to N: when N's allowed values change its sizes, T_1 must take
    // the same ones.
    s->sReparto = U("N");
    t->ilSubtablas.Add(s);
    t->ilTextos.Add(new TTXTTITextos());
    for (const char* sFila : {"T_1"}) {
        Campo(sFila, tvNumMet)->nCuadro = 1;
        // A starting width of its own, which must be replaced by N's.
        V(sFila)->nTamCamGra = 3;
    }
    V("P3")->fTarjeta = true;
    Cargar();
    Pon(pcPermitidos, "N", 2, U("0_100000"));
    Pon(pcTarjetas, "T", 2, TextoNo());
    Pon(pcExtra, "P1", 2, QString());
    Pon(pcTamano, "P3", 2, U("300"));
    // P3 is a card without a size of its own, so the grid offers 80, and accepting stores it for
    // both width and height.
    EXPECT_EQ(C(pcTarjetas).Cell(3, Fila(pcTarjetas, "P3")), U("80"));
    Aceptar();
    EXPECT_EQ(V("N")->sValores, U("0_100000"));
    EXPECT_EQ(V("T_1")->nTamCamGra, V("N")->nTamCamGra);
    EXPECT_EQ(V("T_1")->nLon1, V("N")->nLon1);
    // Taking the table off its card also sets its stored card width to 0.
    EXPECT_FALSE(t->fTarjeta);
    EXPECT_EQ(t->nTarjetaX, 0);
    EXPECT_EQ(V("P3")->nTarjetaX, 80);
    EXPECT_EQ(V("P3")->nTarjetaY, 80);
    // Clearing the cell removes the text of language 1 only. The one for language 2 stays.
    EXPECT_EQ(V("P1")->RetornaTexExt(1), QString());
    EXPECT_EQ(V("P1")->RetornaTexExt(2), U("Other"));
    EXPECT_EQ(V("P3")->nTamCamGra, 300);
}

}   // namespace
