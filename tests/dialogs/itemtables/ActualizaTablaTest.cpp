// "Actualizar": the checks of the update, the plan of generator numbers and
// renames, and the table rebuilt in place with what refers to its fields.
#include "EntornoCrear.h"

#include "editing/AlmacenCuotas.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstudioQue.h"
#include "editing/RegistroVariables.h"

namespace {

// Works on the dialog state without its widgets: a test creates the table, loads it with Carga,
// changes the state as a user would and calls Actualiza. The load must come before the changes,
// since the update compares them with what was loaded.
class Actualizar : public EntornoCrear {
protected:
    // Creates the table of the record and numbers its fields' generators
    // 100, 101 … in question order.
    TTablaitems* CreaYNumera()
    {
        TTablaitems* t = Crea();
        // A failed creation is passed on as null, which the tests stop at before they touch the
        // table.
        if (!t) return nullptr;
        int n = 100;
        for (TVariableQue* v : DamePreguntaTablaItems(t)->ListVar) v->nGenerador = n++;
        return t;
    }
    // A field OTRA whose filter names sCondicion; its condition read back.
    void Referencia(const QString& sCondicion)
    {
        // The counter gives each referring field its own name, OTRA1, OTRA2 and so on, and
        // Referida takes that same number.
        const int n = NuevaVariable(QStringLiteral("OTRA%1").arg(++nOtras), tvCatNom, true);
        NuevoFiltro(n, QStringLiteral("?"), sCondicion, QString(), QStringLiteral("var"), -1);
    }
    QString Referida(int i) { return Campo(qPrintable(QStringLiteral("OTRA%1").arg(i)))->Filtros[0]->sCondicion; }
    int Generador(const char* s)
    {
        const TVariableQue* v = Campo(s);
        // -2 means that the field does not exist, which keeps it apart from the -1 of a field that
        // exists without a generator number.
        return v ? v->nGenerador : -2;
    }
    int nOtras = 0;
};

TEST_F(Actualizar, RenombrarP5AP6)
{
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Referencia(U("P5_2=1"));
    Carga(*t);
    d.sNombre = U("P6");
    ASSERT_TRUE(Actualiza(*t).fOk);
    // Three rows give three fields; each keeps its number while its name changes, so 100, 101 and
    // 102 stay in row order.
    EXPECT_EQ(CamposPregunta(*t), (QStringList{U("P6_1"), U("P6_2"), U("P6_3")}));
    EXPECT_EQ(std::vector({Generador("P6_1"), Generador("P6_2"), Generador("P6_3")}), std::vector({100, 101, 102}));
    EXPECT_EQ(Referida(1), U("P6_2=1"));
    EXPECT_EQ(t->sNomTabla, U("P6"));
    EXPECT_EQ(Campo("P5_1"), nullptr);
    EXPECT_EQ(sUltima, U("P6_3"));

    // A second update matches the rows against the names of the last load.
    d.sNombre = U("P7");
    // There is no Carga between the two updates, so the first one must have left the state knowing
    // the fields as P6_1 to P6_3. Otherwise P7_2 would lose generator 101.
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(Generador("P7_2"), 101);
    EXPECT_EQ(Referida(1), U("P7_2=1"));
}

TEST_F(Actualizar, RenombrarSubtablaAaB)
{
    d.sNombre = U("T");
    Subtablas({"A", "X"});
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Referencia(U("T_A_1=1"));
    Carga(*t);
    e.Copia(0)->sNombre = U("B");
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(Referida(1), U("T_B_1=1"));
    // With three rows per subtable, A held 100 to 102 and X 103 to 105. Renaming A moves its
    // numbers to B and leaves those of X where they were.
    EXPECT_EQ(Generador("T_B_1"), 100);
    EXPECT_EQ(Generador("T_X_1"), 103);
    for (const TRenombre& r : plan.renombres) EXPECT_NE(r.nPrimera, 10);
}

TEST_F(Actualizar, IntercambiarAyBPasaPorNombresTemporales)
{
    d.sNombre = U("T");
    Subtablas({"A", "B"});
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Referencia(U("T_A_1=1"));
    Referencia(U("T_B_1=2"));
    Carga(*t);
    e.Copia(0)->sNombre = U("B");
    e.Copia(1)->sNombre = U("A");
    ASSERT_TRUE(Actualiza(*t).fOk);
    // Renaming one after the other would merge the two: T_A_1 becomes T_B_1, and the next step
    // would turn both conditions into T_A_1. The values 1 and 2 tell the references apart, so each
    // one can be seen to have followed its own subtable.
    EXPECT_EQ(Referida(1), U("T_B_1=1"));
    EXPECT_EQ(Referida(2), U("T_A_1=2"));
    EXPECT_EQ(Generador("T_B_1"), 100);
    EXPECT_EQ(Generador("T_A_1"), 103);
}

TEST_F(Actualizar, SubtablaAnadidaYDeUnaAVarias)
{
    d.sNombre = U("T");
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Referencia(U("T_1=1"));
    Carga(*t);
    // A lone subtable adds nothing to the field names, so T_1 is the old name of what becomes
    // T_A_1 once there are several. Generator and reference must follow that change of pattern.
    e.Copia(0)->sNombre = U("A");
    TSubTablaitems* n = e.AnyadeCopia();
    n->sNombre = U("N");
    n->Tipo = tvCatNom;
    Codigo(*n, U("si"));
    Codigo(*n, U("no"));
    e.AnyadeEntradaListas();
    d.fMultiple = true;
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(CamposPregunta(*t), (QStringList{U("T_A_1"), U("T_A_2"), U("T_A_3"), U("T_N_1"), U("T_N_2"), U("T_N_3")}));
    EXPECT_EQ(Generador("T_A_1"), 100);
    // The added subtable has no earlier field to inherit from, so its fields start at -1.
    EXPECT_EQ(Generador("T_N_1"), -1);
    EXPECT_EQ(Referida(1), U("T_A_1=1"));
}

TEST_F(Actualizar, FilaMovidaConservaSuGenerador)
{
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Carga(*t);
    // Rotating the three rows from the third one turns uno, dos, tres into tres, uno, dos. The
    // fields are named by their new place, so P5_1 now carries the 102 that belonged to tres.
    std::rotate(d.filas.begin(), d.filas.begin() + 2, d.filas.begin() + 3);
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(t->ilTextos[0]->RetornaTextoTI(1), U("tres"));
    EXPECT_EQ(std::vector({Generador("P5_1"), Generador("P5_2"), Generador("P5_3")}), std::vector({102, 100, 101}));
}

TEST_F(Actualizar, FilaVaciadaEnMedioNoPierdeElUltimoGenerador)
{
    Subtablas({"A", "B"});
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Carga(*t);
    // An emptied row yields no field and the rows below move up. The numbers were 100 to 102 for A
    // and 103 to 105 for B; without the middle row, the second field of each subtable takes the
    // number of the old third one, 102 and 105.
    d.filas[1].sTexto.clear();
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(CamposPregunta(*t), (QStringList{U("P5_A_1"), U("P5_A_2"), U("P5_B_1"), U("P5_B_2")}));
    EXPECT_EQ(Generador("P5_A_2"), 102);
    EXPECT_EQ(Generador("P5_B_2"), 105);
}

TEST_F(Actualizar, AvisoDeValorPorDefectoUnaVezPorValor)
{
    d.sNombre = U("T");
    Subtablas({"A", "B"});
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    auto v = std::make_unique<TVarTabItems>();
    // The table has subtables A and B only, so T_C_1 names no field. Its two default values must
    // give one warning each, and warnings do not stop the update.
    v->sNombre = U("T_C_1");
    v->ValDefs.Add(std::make_unique<TValDefQue>());
    v->ValDefs.Add(std::make_unique<TValDefQue>());
    t->ListVarValdef.Add(std::move(v));
    Carga(*t);
    const TResultadoCuadro r = Actualiza(*t);
    EXPECT_TRUE(r.fOk);
    ASSERT_EQ(r.avisos.size(), 2);
    EXPECT_EQ(r.avisos[0].sMensaje, U("Valor por defecto 1 de T : Variable inexistente"));
    EXPECT_EQ(r.avisos[1].sTitulo, U("Cuadro de items"));
}

TEST_F(Actualizar, TamanosYPorcentajes)
{
    Subtablas({"A", "B"});
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Carga(*t);
    // 60 and 50 add up to 110, which only warns. The text percentages below do refuse the update:
    // 50 and 41 make 91 and fail, 50 and 40 make 90 and pass.
    e.Copia(0)->nespacio = 60;
    e.Copia(1)->nespacio = 50;
    TResultadoCuadro r = Actualiza(*t);
    EXPECT_TRUE(r.fOk);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_EQ(r.avisos[0].sMensaje, U("La suma de los tamaños de las subtablas es mayor al 100%"));
    d.nPorFilas = 50;
    d.nPorDcha = 41;
    r = Actualiza(*t);
    EXPECT_FALSE(r.fOk);
    EXPECT_EQ(r.aviso.sMensaje, U("El valor de los porcentajes de los textos es demasiado elevado."));
    EXPECT_EQ(r.aviso.sTitulo, c.sCaption);
    d.nPorDcha = 40;
    EXPECT_TRUE(Actualiza(*t).fOk);
}

TEST_F(Actualizar, PieVaciadoEnTodosLosIdiomasYOtrosTextos)
{
    Idiomas({2});
    d.sMemoPie = U("pie");
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    t->GuardaTextoPie(2, U("foot"));
    Carga(*t);
    d.filas[0].izquierdas = {{2, U("one")}};
    d.filas[0].derechas = {{2, U("right")}};
    d.sMemoPie.clear();
    ASSERT_TRUE(Actualiza(*t).fOk);
    // Only the memo was emptied, but the footer in language 2 has to go with it.
    EXPECT_EQ(t->ilTextoPie.Count(), 0);
    EXPECT_EQ(t->ilTextos[0]->RetornaTextoTI(2), U("one"));
    EXPECT_EQ(t->ilTextos[0]->RetornaDerechaTI(2), U("right"));
    // The field's extended text joins the left and right texts of the row with a bar.
    EXPECT_EQ(Campo("P5_1")->RetornaTexExt(2), U("one | right"));
}

TEST_F(Actualizar, CuotaConservadaYRenombrada)
{
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    for (const char* s : {"P5_1=1", "P5_3=2"}) {
        auto q = std::make_unique<TCuotas>();
        q->sCondicion = U(s);
        Est().ListaCuotas.Add(std::move(q));
    }
    // nCuotas is an index into ListaCuotas, so removing a quota must keep the indexes of the
    // remaining fields right.
    Campo("P5_1")->nCuotas = 0;
    Campo("P5_3")->nCuotas = 1;
    Carga(*t);
    d.sNombre = U("P6");
    // The row's generators are taken out while its key can still be read; after the erase,
    // filas[2] would no longer be that row. The row list, the row texts and the row count are then
    // shortened together.
    e.QuitaGeneradoresFila(TEstadoCuadro::ClaveDeCelda(d.filas[2].sClave), QString(), t);
    d.filas.erase(d.filas.begin() + 2);
    d.tabla.slTextosFilas.removeAt(2);
    --d.nFilasRejilla;
    ASSERT_TRUE(Actualiza(*t).fOk);
    // The quota on P5_3 goes with its row, and the one on P5_1 stays at index 0 under the new
    // name.
    ASSERT_EQ(Est().ListaCuotas.Count(), 1);
    EXPECT_EQ(Est().ListaCuotas[0]->sCondicion, U("P6_1=1"));
    EXPECT_EQ(Campo("P6_1")->nCuotas, 0);
}

TEST_F(Actualizar, FiltroYGruposSiguenALasFilas)
{
    NuevaVariable(U("A"), tvCatNom, true);
    // A condition shared by all the rows becomes a single filter on the table. Once one row lacks
    // it, that filter must disappear.
    for (TFilaCuadro* f : {&d.filas[0], &d.filas[1], &d.filas[2]}) f->sCondicion = U("A=1");
    d.filas[2].sGrupo = U("2");
    d.filas[0].sGrupo = d.filas[1].sGrupo = U("1");
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Filtros.Count(), 1);
    ASSERT_EQ(t->GrupCod.Count(), 2);
    t->GrupCod[0]->GuardaTitulo(1, U("<b>Marcas</b>"));
    Carga(*t);
    d.filas[1].sCondicion.clear();
    // The groups were 1, 1 and 2, which made two; with the last row moved, one is left. Its title
    // goes before the row text without its markup.
    d.filas[2].sGrupo = U("1");
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(t->Filtros.Count(), 0);
    EXPECT_EQ(t->GrupCod.Count(), 1);
    EXPECT_EQ(Campo("P5_2")->RetornaTexExt(1), U("Marcas: dos"));
}

TEST_F(Actualizar, ComprobacionesPropias)
{
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    NuevaTablaItems()->sNomTabla = U("OTRA");
    Carga(*t);
    d.sNombre = U("OTRA");
    EXPECT_EQ(Actualiza(*t).aviso.sMensaje, U("El nombre de la tabla de items seleccionado ya existe en otra tabla de items"));
    d.sNombre = U("P5");
    for (const char* s : {"VAR(NADA)", "VAR(P5_1", "VAR()"}) {
        // The order code is replaced on each turn, so each faulty expression is tried alone: an
        // unknown field, a missing bracket and an empty name.
        t->OrdenCods.Clear();
        t->OrdenCods.Add(std::make_unique<TOrdenCodQue>());
        t->OrdenCods[0]->sOrden = U(s);
        const TResultadoCuadro r = Actualiza(*t);
        EXPECT_EQ(r.aviso.sMensaje, U("La expresión no es correcta")) << s;
        EXPECT_EQ(r.aviso.sTitulo, c.sCaption);
    }
    t->OrdenCods[0]->sOrden = U("VAR(P5_1)");
    EXPECT_TRUE(Actualiza(*t).fOk);
    // A failed acceptance of the subtable panel ends the update, nothing changed.
    d.fSubtabModificada = true;
    // With the panel marked as modified the update asks it to accept first. Its refusal must come
    // before any change, so the table and its fields keep the name P5.
    d.AceptaPanel = [] { return false; };
    d.sNombre = U("P9");
    EXPECT_FALSE(Actualiza(*t).fOk);
    EXPECT_EQ(t->sNomTabla, U("P5"));
    EXPECT_TRUE(Campo("P5_1"));
}

TEST_F(Actualizar, CondicionDeCodigoEnMayusculasFueraDeComillas)
{
    NuevaVariable(U("Q1"), tvCatNom, true);
    NuevaVariable(U("Q2"), tvAlf, true);
    Subtablas({"A", "B"});
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    Carga(*t);
    // Field names are written back in capitals, while the text between quotes keeps its case
    // because it is a value to compare with.
    e.Copia(0)->Codigos[0]->sCondicion = U("q1=1 O q2=\"abc\"");
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(t->ilSubtablas[0]->Codigos[0]->sCondicion, U("Q1=1 O Q2=\"abc\""));
}

TEST_F(Actualizar, FlujoDelPrimerCampoEnLosCamposDeCodigoYControlesPorTipo)
{
    d.filas[1].sVariable = U("Sí");
    TTablaitems* t = CreaYNumera();
    ASSERT_TRUE(t);
    // Set on the first field alone after creation; the update must carry it to the code field of
    // the second row.
    Campo("P5_1")->nFlujo = 3;
    t->Controles.Add(std::make_unique<TControlQue>());
    Carga(*t);
    e.nTipoCargado = nTablaNormal;
    // The flag alone must not cost the controls: the type now chosen is still the one that was
    // loaded.
    e.fTipoCambiado = true;
    d.sNombre = U("P6");
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(Campo("P6_2_COD")->nFlujo, 3);
    // The code field comes before its row's own field in the question, so it was numbered 101,
    // between P5_1 and P5_2.
    EXPECT_EQ(Generador("P6_2_COD"), 101);
    EXPECT_EQ(t->Controles.Count(), 1);   // same type: the controls stay
    // The type is held by the subtable, the generator data and the table data, so all three are
    // changed together before the second update. This time the type does differ, and the controls
    // are removed.
    e.Copia(0)->Tipotabla = nTablaValoracion;
    d.gen.nTipoTabla = nTablaValoracion;
    d.gen.sTipoCampo = NombreTipo(tvNumMet);
    d.gen.sMetodo = U("Botones de radio");
    d.gen.sRango = U("1_5");
    d.tabla.nTipoTabla = nTablaValoracion;
    d.tabla.sRango = U("1_5");
    ASSERT_TRUE(Actualiza(*t).fOk);
    EXPECT_EQ(t->Controles.Count(), 0);
}

}   // namespace
