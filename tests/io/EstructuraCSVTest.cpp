// The structure build from the import grids.
#include "io/EstructuraCSV.h"

#include "../model/EntornoModelo.h"
#include "common/Progreso.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "io/ExportaEncuesta.h"
#include "model/RegistrosMenores.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QFile>

namespace {

using Filas = std::vector<std::vector<QString>>;

// A grid as a loaded file: a fixed row-number column and a header row.
TCeldasGrid Rejilla(const Filas& filas)
{
    // The width comes from the header row plus one column for the row numbers: three headers give
    // four columns. At least one row is needed, as at(0) throws on an empty list, and no row may
    // be longer than the first.
    TCeldasGrid g(int(filas.at(0).size()) + 1, int(filas.size()));
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    for (size_t r = 0; r < filas.size(); ++r)
        for (size_t c = 0; c < filas[r].size(); ++c) g.SetCell(int(c) + 1, int(r), filas[r][c]);
    NumeraFilas(g);
    return g;
}

// Last list handed to the warnings hook. It lives outside the fixture so that the hook needs no
// capture.
QStringList gAvisos;

// Builds a study from small literal grids. rj and errores last for the whole case, so a second
// build sees the grids left by the first unless they are replaced.
class EstructuraCSV : public EntornoModelo {
protected:
    void SetUp() override
    {
        EntornoModelo::SetUp();
        gAvisos.clear();
        // Takes the place of the warnings display, so the list can be compared with errores.
        // TearDown removes it so that it does not reach other suites.
        EstablecerMostrarAvisosCarga([](const QStringList& l) { gAvisos = l; });
    }
    void TearDown() override
    {
        EstablecerMostrarAvisosCarga(nullptr);
        EntornoModelo::TearDown();
    }
    // Replaces the fields grid, and the codes grid when one is given. Without codes the build asks
    // whether to go on, so a Yes is queued beforehand; a codes grid from an earlier call stays in
    // rj.
    bool Construye(const Filas& campos, const Filas& codigos = {}, TOpcionesEstructura op = {})
    {
        rj.strvar = Rejilla(campos);
        if (!codigos.empty()) rj.strCod = Rejilla(codigos);
        else mensajes.Responder(nResSi);
        return ConstruyeEstructura(rj, op, errores);
    }
    TVariableQue* Var(const char* s) { return DameVariable(BuscaVariable(QLatin1String(s))); }
    // Texts of the messages in the order they were shown, questions included.
    QStringList Mensajes() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l.append(m.sTexto);
        return l;
    }

    TRejillasEstructura rj;
    QStringList errores;
};

}   // namespace

TEST_F(EstructuraCSV, ComprobacionesPrevias)
{
    // A new study may already have pages, so the cases compare against a count taken before the
    // build.
    const int nPaginas = NumPaginas();
    EXPECT_FALSE(ConstruyeEstructura(rj, {}, errores));
    EXPECT_FALSE(Construye({{"TIPO", "TEXTO"}, {"C", "x"}}));
    EXPECT_FALSE(Construye({{"ID_PREGUNTA", "TEXTO"}, {"P1", "x"}}));
    EXPECT_FALSE(Construye({{"ID_PREGUNTA", "TIPO"}, {"P1", "C"}}, {{"ID_PREGUNTA", "TEXTO"}, {"P1", "x"}}));
    // The checks run in a fixed order: fields loaded, codes loaded or accepted as absent, then the
    // columns ID_PREGUNTA, TIPO and CODIGO. The second and third builds therefore leave the
    // question before their error, while the fourth has codes and is not asked.
    EXPECT_EQ(Mensajes(), QStringList({"No se han cargado campos/variables",
                                       QStringLiteral("No se han cargado códigos, ¿desea continuar?"),
                                       "Columna ID_PREGUNTA no existe. El proceso no puede continuar",
                                       QStringLiteral("No se han cargado códigos, ¿desea continuar?"),
                                       "Columna TIPO no existe. El proceso no puede continuar",
                                       QStringLiteral("Columna CODIGO no existe en códigos. El proceso no puede continuar")}));
    // No to the codes question stops too.
    rj.strvar = Rejilla({{"ID_PREGUNTA", "TIPO"}, {"P1", "C"}});
    // A grid of a single cell counts as no codes loaded, so the question is asked.
    rj.strCod = TCeldasGrid(1, 1);
    mensajes.Responder(7);
    EXPECT_FALSE(ConstruyeEstructura(rj, {}, errores));
    // A build stopped by these checks has created no page and no field.
    EXPECT_EQ(NumPaginas(), nPaginas);
    EXPECT_EQ(NumVariables(), 0);
}

TEST_F(EstructuraCSV, FilasRechazadas)
{
    // Rejected rows are reported by data row number and skipped, and the build still succeeds. The
    // Tipo header is found whatever its case, but its values are strict: "c" and " C" are refused.
    // The last identifier has 21 letters.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "Tipo", "TEXTO"},
                           {"P1", "C", "a"}, {"1P", "C", "a"}, {"", "C", "a"}, {"P2", "c", "a"}, {"P3", " C", "a"},
                           {"P4", " TC ", "a"}, {"P5", "CA", "a"}, {"P1", "N", "otra"}, {"ABCDEFGHIJKLMNOPQRSTU", "C", ""}},
                          {{"ID_PREGUNTA", "CODIGO", "TEXTO"}, {"P1", "1", "Si"}}));
    EXPECT_EQ(errores, QStringList({"Campos: Lin. 2 ID_PREGUNTA incorrecto", "Campos: Lin. 3 ID_PREGUNTA incorrecto",
                                    "Campos: Lin. 4 P2 TIPO incorrecto c", "Campos: Lin. 5 P3 TIPO incorrecto  C",
                                    "Campos: Lin. 7 P5 TIPO incorrecto CA", "Campos: Lin. 8 P1 ya existe",
                                    "Campos: Lin. 9 ID_PREGUNTA incorrecto"}));
    // The second P1 row, of type N, does not alter the field made by the first.
    EXPECT_EQ(Var("P1")->Tipo, tvCatNom);
    // Blanks around TC are accepted, unlike those before C. Index 0 is a valid table; -1 means not
    // found.
    EXPECT_EQ(BuscaTablaItems("P4"), 0);
    // The duplicate row's codes are not given to the first field.
    EXPECT_EQ(Var("P1")->Codigos->Count(), 0);
    EXPECT_EQ(gAvisos, errores);
}

TEST_F(EstructuraCSV, PaginasPanelesYTextos)
{
    const int nAntes = NumPaginas();
    // Five fields make three new pages: P4, which is hidden, and P5, which has no text, are both
    // on the last one. The INSTRUCCIONES header is accepted with a blank where the JSON grid has
    // an underscore.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "TEXTO es", "TEXTO en", "OCULTA", "INSTRUCCIONES ENTREVISTADOR",
                            "DEFINICION", "IMPRESCINDIBLE"},
                           {"P1", "C", " Uno ", "One", "", "Lea", "", "1"},
                           {"P2", "N", "Dos", "", "", "", "Edad", "si"},
                           {"P3", "A", "Tres", "", "", "", "", "Si"},
                           {"P4", "A", "Cuatro", "", "x", "", "", ""},
                           {"P5", "A", "", "", "", "", "", ""}},
                          {{"ID_PREGUNTA", "CODIGO", "TEXTO"}, {"P1", "1", "Si"}}));
    EXPECT_TRUE(errores.isEmpty());
    ASSERT_EQ(NumPaginas(), nAntes + 3);
    EXPECT_EQ(Var("P4")->nPag, nAntes + 3);
    EXPECT_EQ(Var("P5")->nPag, nAntes + 3);
    EXPECT_TRUE(Var("P4")->fOculta);
    // IMPRESCINDIBLE takes "1" and "Si" as yes; "si" in small letters does not count.
    EXPECT_TRUE(Var("P1")->fNecesarea);
    EXPECT_FALSE(Var("P2")->fNecesarea);
    EXPECT_TRUE(Var("P3")->fNecesarea);
    // The field's label is its name, a dot and the trimmed text. A filled DEFINICION takes the
    // place of the text, so P2 reads Edad and not Dos.
    EXPECT_EQ(Var("P1")->RetornaTexExt(1), "P1. Uno");
    EXPECT_EQ(Var("P1")->RetornaTexExt(2), "P1. One");
    EXPECT_EQ(Var("P2")->RetornaTexExt(1), "P2. Edad");
    // The question text and the interviewer's instruction of P1.
    const TPregunta* q = DamePregunta(Var("P1")->nPag, 1);
    ASSERT_EQ(q->ListText.Count(), 2);
    // The text shown on the page is trimmed as well but has no name in front.
    EXPECT_EQ(q->ListText[0]->RetornaTexto(1), "Uno");
    EXPECT_EQ(q->ListText[0]->RetornaTexto(2), "One");
    // The instruction is a second text with a hiding condition: it is hidden unless ENTREVISTADOR
    // is above 0.
    EXPECT_EQ(q->ListText[1]->Oculta->sCondicion, "NO ENTREVISTADOR>0");
    // Two text headers: language 1 renamed, language 2 added.
    ASSERT_GE(Est().ListIdiomas.Count(), 2);
    EXPECT_EQ(Est().ListIdiomas[0]->sDescripcion, "es");
    EXPECT_EQ(Est().ListIdiomas[1]->sDescripcion, "en");
    EXPECT_EQ(Est().ListIdiomas[1]->nIdioma, 2);
    EXPECT_EQ(Mensajes().last(), QStringLiteral("Importación finalizada"));
}

TEST_F(EstructuraCSV, IdiomaQueYaExisteSeRenombra)
{
    // Languages are matched by number, not by name. Number 2 is already there, so the header TEXTO
    // en renames Ingles and the count stays the same.
    auto l = std::make_unique<TIdiomas>();
    l->nIdioma = 2;
    l->sDescripcion = "Ingles";
    Est().ListIdiomas.Add(std::move(l));
    const int n = Est().ListIdiomas.Count();
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "TEXTO es", "TEXTO en"}, {"P1", "A", "a", "b"}}));
    EXPECT_EQ(Est().ListIdiomas.Count(), n);
    EXPECT_EQ(Est().ListIdiomas[n - 1]->sDescripcion, "en");
}

TEST_F(EstructuraCSV, ControlesYOrden)
{
    // One CONTROLES text means different things by type: a range of values for N, a number of
    // mentions for M and a number of characters for A.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "CONTROLES", "ORDEN"},
                           {"N1", "N", "1_10", "R"}, {"M1", "M", "1_10", "A"}, {"A1", "A", "1_10", "1;3;2"},
                           {"A2", "A", "abc", "Z"}, {"A3", "A", "_7", ""}, {"M2", "M", "5", ""}}));
    EXPECT_FALSE(Est().ListIdiomas[0]->sDescripcion.isEmpty());   // no text column: the name stays
    EXPECT_EQ(Var("N1")->sValores, "1_10");
    // ORDEN turns R into 1 and A into 2. A list of codes also gives 2 and is kept in OrdenCods,
    // and an unknown letter such as Z gives 0.
    EXPECT_EQ(Var("N1")->Orden, 1);
    ASSERT_EQ(Var("M1")->Controles.Count(), 2);
    // Controls state the faulty case, so the range 1_10 becomes two conditions, below 1 and above
    // 10.
    EXPECT_EQ(Var("M1")->Controles[0]->sCondicion, "MENCIONES(M1)<1");
    EXPECT_EQ(Var("M1")->Controles[1]->sCondicion, "MENCIONES(M1)>10");
    EXPECT_EQ(Var("M1")->Controles[1]->Accion, 0);
    EXPECT_EQ(Var("M1")->Controles[0]->RetornaControl(1), QStringLiteral("Mínimo"));
    EXPECT_EQ(Var("M1")->Orden, 2);
    EXPECT_EQ(Var("A1")->Controles[0]->sCondicion, "CARACTERES(A1)<1");
    EXPECT_EQ(Var("A1")->Orden, 2);
    ASSERT_EQ(Var("A1")->OrdenCods.Count(), 1);
    EXPECT_EQ(Var("A1")->OrdenCods[0]->sOrden, "1;3;2");
    // "abc" holds no limit to read, and the field has a length of 1024.
    EXPECT_EQ(Var("A2")->nLon1, 1024);
    EXPECT_EQ(Var("A2")->Orden, 0);
    // With nothing before the underscore there is just an upper limit, which becomes the field's
    // length.
    EXPECT_EQ(Var("A3")->nLon1, 7);
    // A single number without an underscore is read as the maximum, so the first control is the
    // upper one.
    EXPECT_EQ(Var("M2")->Controles[0]->RetornaControl(1), QStringLiteral("Número máximo de respuestas superado"));
}

TEST_F(EstructuraCSV, CodigosAbiertosYTablas)
{
    // A table of type R needs the study's NS and NC values. With both cleared, row R1 is refused
    // with the first error below.
    Est().nsreparto.clear();
    Est().ncreparto.clear();
    // S1 and S2 share T1 in the TABLA column and become its sub-tables. Codes rows named S1 are
    // answer codes, those named T1 or U1 are table rows. The row for NADA, which matches no field,
    // is passed over without an error.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "TEXTO", "TABLA"},
                           {"P1", "C", "Uno", ""}, {"S1", "TC", "Valore", "T1"}, {"S2", "V", "Valore", "T1"},
                           {"U1", "T", "Otra", ""}, {"R1", "R", "Rep", ""}},
                          {{"ID_PREGUNTA", "TEXTO", "CODIGO", "SEMIABIERTA", "VALOR", "CONDICION"},
                           {"P1", "Si", "1", "", "", "A"}, {"P1", "Otro", "9", "x", "EDAD>1", "A"},
                           {"P1", "Mal", "", "", "", ""}, {"NADA", "z", "1", "", "", ""},
                           {"S1", "Mucho", "1", "", "", ""}, {"T1", "Fila 1", "", "", "", "X=1"},
                           {"T1", "Fila 2", "", "x", "", ""}, {"U1", "F", "", "", "", ""}}));
    // Fields are handled before codes, so the R1 error comes first although it belongs to the last
    // field. The line in the second error counts data rows of the codes grid.
    EXPECT_EQ(errores, QStringList({"No se han asignado valores para NS o NC en las tablas de tipo Reparto",
                                    QStringLiteral("Falta definición de código para la variable: P1 Línea: 3")}));
    TVariableQue* p1 = Var("P1");
    ASSERT_EQ(p1->Codigos->Count(), 2);
    // A semi-open code gets an open field of its own, named from the field, _COD and the code.
    // Field, code and open field refer to each other by name, so renaming one means updating the
    // others.
    EXPECT_EQ(p1->sVarAbiertas, "P1_COD9");
    EXPECT_TRUE(p1->fIntegrada);
    EXPECT_EQ((*p1->Codigos)[1]->sVarAbierta, "P1_COD9");
    EXPECT_EQ(Var("P1_COD9")->sVarSemiabierta, "P1");
    EXPECT_EQ(Var("P1_COD9")->nPag, p1->nPag);
    // The one filled VALOR cell, EDAD>1, becomes a default value of the field.
    EXPECT_EQ(p1->ValDefs.Count(), 1);
    // Both codes conditioned on A: one system filter.
    ASSERT_EQ(p1->Filtros.Count(), 1);
    // The field is skipped when none of its codes can be offered, hence the NO around the
    // conditions. A repeated condition is written once.
    EXPECT_EQ(p1->Filtros[0]->sCondicion, "NO ((A))");
    // The system mark tells a filter derived from codes from one given by the user; a later build
    // uses it to replace its own.
    EXPECT_TRUE(p1->Filtros[0]->fSistema);
    // T1 with two sub-tables on one page, U1 on another.
    const int nT1 = BuscaTablaItems("T1");
    ASSERT_GE(nT1, 0);
    TTablaitems* t1 = DameTablaItems(nT1);
    ASSERT_EQ(t1->ilSubtablas.Count(), 2);
    EXPECT_EQ(t1->ilSubtablas[1]->Tipotabla, nTablaValoracion);
    // S2 has no CONTROLES, so it takes this default range.
    EXPECT_EQ(t1->ilSubtablas[1]->sRango, "0_999999");
    EXPECT_EQ(t1->CuentaTextos(), 2);
    // Fields in a shared table are named by table, sub-table and row number. The open second row
    // adds a field ending in _COD.
    EXPECT_NE(Var("T1_S1_1"), nullptr);
    EXPECT_NE(Var("T1_S2_2"), nullptr);
    EXPECT_NE(Var("T1_S1_2_COD"), nullptr);
    // S1's answer code is given to the fields of its rows. S2 has none, so its fields end with
    // method 0.
    EXPECT_EQ(Var("T1_S1_1")->Codigos->Count(), 1);
    EXPECT_EQ(Var("T1_S1_1")->Metodo, 1);
    EXPECT_EQ(Var("T1_S2_1")->Metodo, 0);
    // Without a TABLA value the table stands alone: its fields have no sub-table part in their
    // names, and it has its own page.
    EXPECT_NE(Var("U1_1"), nullptr);
    EXPECT_NE(Var("U1_1")->nPag, Var("T1_S1_1")->nPag);
    EXPECT_EQ(BuscaTablaItems("R1"), -1);
}

// Fields given codes by the build take the stored size of their codes: the
// save's length check has nothing to report.
TEST_F(EstructuraCSV, CamposConCodigosTomanSuLongitud)
{
    // COD is accepted as the header of the code column, like CODIGO. The codes of SEXO are one
    // character long, which sets its length to 1.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "TEXTO"}, {"SEXO", "C", "Sexo"}, {"USO", "M", "Usadas"}},
                          {{"ID_PREGUNTA", "COD", "TEXTO"}, {"SEXO", "1", "Hombre"}, {"SEXO", "2", "Mujer"},
                           {"USO", "1", "Alfa"}, {"USO", "2", "Beta"}, {"USO", "3", "Gamma"}}));
    EXPECT_EQ(LongitudesIncorrectas(), QStringList());
    EXPECT_EQ(Var("SEXO")->nLon1, 1);
}

TEST_F(EstructuraCSV, SegundaPasadaSustituyeFiltrosDeSistema)
{
    const Filas campos = {{"ID_PREGUNTA", "TIPO", "TEXTO"}, {"P1", "C", "Uno"}, {"T1", "T", "Tabla"}};
    const Filas codigos = {{"ID_PREGUNTA", "TEXTO", "CODIGO", "CONDICION"}, {"P1", "a", "1", "A"},
                           {"P1", "b", "2", "A"}, {"P1", "c", "3", "B"}, {"T1", "f1", "", "X"}, {"T1", "f2", "", "Y"}};
    ASSERT_TRUE(Construye(campos, codigos));
    // The conditions A, A and B give two parts, in the order first met.
    EXPECT_EQ(Var("P1")->Filtros[0]->sCondicion, "NO ((A) O (B))");
    TTablaitems* t = DameTablaItems(BuscaTablaItems("T1"));
    // Row conditions make a filter on the table itself, in the same form as the one made from a
    // field's codes.
    ASSERT_EQ(t->Filtros.Count(), 1);
    EXPECT_EQ(t->Filtros[0]->sCondicion, "NO ((X) O (Y))");
    // Codes rows for P1 only: the second run adds codes but no second filter.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "TEXTO"}, {"Q1", "A", "x"}},
                          {{"ID_PREGUNTA", "TEXTO", "CODIGO", "CONDICION"}, {"P1", "d", "4", "C"}}));
    // P1 is not in the second fields grid, yet its codes row finds the field already in the study.
    // The filter is rebuilt from the old and new codes together, so C joins A and B in a single
    // filter.
    EXPECT_EQ(Var("P1")->Filtros.Count(), 1);
    EXPECT_EQ(Var("P1")->Filtros[0]->sCondicion, "NO ((A) O (B) O (C))");
    // A table with no new rows in this run keeps one filter, not a second copy.
    EXPECT_EQ(DameTablaItems(BuscaTablaItems("T1"))->Filtros.Count(), 1);
}

// Every field without codes ends with method 0, one the study had before too;
// a field with codes keeps its own.
TEST_F(EstructuraCSV, MetodoCeroEnTodoCampoSinCodigos)
{
    AnyadePagina("Pantalla 9");
    const int nViejo = NuevaVariable("VIEJO", tvNumMet, true);
    // Any method other than 0 would do: the point is that a build also resets fields that its
    // grids do not mention.
    DameVariable(nViejo)->Metodo = 16;
    const int nConCodigos = NuevaVariable("CONCOD", tvCatNom, true);
    NuevoCodigo(nConCodigos, "Si", "1");
    DameVariable(nConCodigos)->Metodo = 2;
    // The METODO given for P1 has no effect, because the field has no codes.
    ASSERT_TRUE(Construye({{"ID_PREGUNTA", "TIPO", "TEXTO", "METODO"}, {"P1", "N", "x", "S"}}));
    EXPECT_EQ(DameVariable(nViejo)->Metodo, 0);
    EXPECT_EQ(DameVariable(nConCodigos)->Metodo, 2);
    EXPECT_EQ(Var("P1")->Metodo, 0);
}

TEST_F(EstructuraCSV, ReferenciasDeFiltrosYSaltos)
{
    // The rows are chosen to catch careless replacing: F is the start of the other names, F3's
    // condition contains F1 inside F1X, and the last row has no target.
    const TCeldasGrid filtros = Rejilla({{"ID", "DESTINO", "CONDICION"}, {"F1", "P5", "P1=1"}, {"F2", "P6", "P2=1"},
                                         {"F3", "#RECHAZAR#", "F1X=1"}, {"F", "", "Z=1"}});
    const int n = NuevaVariable("P1", tvCatNom, true);
    const TDuenyoLogica d{n, "var"};
    // Fetched again on each use, since every CreaFiltros call here adds to the end of the list.
    auto ultimo = [&] { return DameVariable(n)->Filtros.Last(); };
    CreaFiltros(filtros, "F1 O F2", d, true);
    // Names of filters are replaced by their conditions and the words between them are kept. With
    // several names the target is that of the last one, here F2's P6.
    EXPECT_EQ(ultimo()->sCondicion, "NO (P1=1 O P2=1)");
    EXPECT_EQ(ultimo()->sNomVar, "P6");
    EXPECT_EQ(ultimo()->nIncidencia, -1);
    CreaFiltros(filtros, "F1 O F2", d, false);
    // With the last argument false the condition is stored without the NO.
    EXPECT_EQ(ultimo()->sCondicion, "P1=1 O P2=1");
    CreaFiltros(filtros, "(F1) O (F2)", d, true);
    EXPECT_EQ(ultimo()->sCondicion, "NO ((P1=1) O (P2=1))");
    const int nAntes = DameVariable(n)->Filtros.Count();
    // The ~ sign separates independent filters, so one text adds two.
    CreaFiltros(filtros, "F1~F2", d, false);
    EXPECT_EQ(DameVariable(n)->Filtros.Count(), nAntes + 2);
    // Each word where it stands, whole words only: F inside F1X stays.
    CreaFiltros(filtros, "F1X Y F Y F3", d, false);
    EXPECT_EQ(ultimo()->sCondicion, "F1X Y Z=1 Y F1X=1");
    // The #RECHAZAR# of the file is stored as the @RECHAZAR@ mark used by the rest of the import.
    EXPECT_EQ(ultimo()->sNomVar, "@RECHAZAR@");
    CreaFiltros(filtros, "F", d, false);
    // A filter without a target is still created, with "?" in its place.
    EXPECT_EQ(ultimo()->sNomVar, "?");

    const TCeldasGrid saltos = Rejilla({{"ID", "DESTINO", "CONDICION"}, {"S1", "P9", "P1=1"}, {"S2", "", "P1=2"}});
    // A jump without a target is dropped, unlike a filter.
    CreaSaltos(saltos, "S2", d);
    EXPECT_EQ(DameVariable(n)->Saltos.Count(), 0);
    CreaSaltos(saltos, "S1 O S2", d);   // the last word found has no target
    EXPECT_EQ(DameVariable(n)->Saltos.Count(), 0);
    CreaSaltos(saltos, "S2 O S1~X", d);
    ASSERT_EQ(DameVariable(n)->Saltos.Count(), 2);   // a part without a found word keeps the target before it
    // In the first part S1 is the last name found, so the target is P9. X is not in the grid: it
    // stays as a literal condition and the second jump inherits P9.
    EXPECT_EQ(DameVariable(n)->Saltos[0]->sCondicion, "P1=2 O P1=1");
    EXPECT_EQ(DameVariable(n)->Saltos[1]->sNomVar, "P9");
    EXPECT_EQ(DameVariable(n)->Saltos[1]->sCondicion, "X");
    // The @ signs are required; the case of the letters is not.
    EXPECT_TRUE(EsRechazar("@rechazar@"));
    EXPECT_FALSE(EsRechazar("RECHAZAR"));
}

TEST_F(EstructuraCSV, ReferenciasDesdeLaRejillaDeCampos)
{
    // The grids are filled but the fCarga flags are still off, so the first build leaves the
    // references in FILTRO and SALTO alone.
    rj.strfiltros = Rejilla({{"ID", "DESTINO", "CONDICION"}, {"F1", "", "EDAD>1"}});
    rj.strsaltos = Rejilla({{"ID", "DESTINO", "CONDICION"}, {"S1", "P2", "P1=1"}});
    const Filas campos = {{"ID_PREGUNTA", "TIPO", "TEXTO", "FILTRO", "SALTO"}, {"P1", "A", "x", "F1", "S1"}};
    ASSERT_TRUE(Construye(campos));
    EXPECT_EQ(Var("P1")->Filtros.Count(), 0);   // no filters file loaded
    rj.fCargaFil = rj.fCargaSal = true;
    rj.strvar = Rejilla({{"ID_PREGUNTA", "TIPO", "TEXTO", "FILTRO", "SALTO"}, {"P2", "A", "x", "F1", "S1"}});
    // This build does not go through Construye, so the Yes to the question about codes has to be
    // queued here.
    mensajes.Responder(nResSi);
    ASSERT_TRUE(ConstruyeEstructura(rj, {}, errores));
    ASSERT_EQ(Var("P2")->Filtros.Count(), 1);
    EXPECT_EQ(Var("P2")->Filtros[0]->sCondicion, "NO (EDAD>1)");
    EXPECT_EQ(Var("P2")->Saltos[0]->sNomVar, "P2");
}

TEST_F(EstructuraCSV, DocumentoJsonConSaltosYFiltros)
{
    json::value doc = json::parse(R"({"survey":{"languages":["es","en"]},"questions":[
        {"id":"p1","type":"single","text":[{"text":"Uno"},{"text":"One"}],
         "flow":[{"goto":"t1","condition":"p1=1"},{"goto":"screenout","condition":"p1=2"}],
         "options":[{"value":1,"text":[{"text":"Si"},{"text":"Yes"}]},{"value":2,"text":[{"text":"No"}]}]},
        {"id":"p2","type":"open","text":[{"text":"Dos"}],"filter":"p1=1"},
        {"id":"t1","type":"matrix","text":[{"text":"Tabla"}],"filter":"p1=2",
         "options":[{"value":1,"text":[{"text":"Bien"}]}],"rows":[{"text":[{"text":"F1"}]},{"text":[{"text":"F2"}]}]}]})");
    // The grids filled by loadJson go straight to the build. The case sets neither fCargaFil nor
    // fCargaSal, and the filters and jumps are applied all the same.
    ASSERT_TRUE(loadJson(rj, doc));
    ASSERT_TRUE(ConstruyeEstructura(rj, {}, errores));
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    TVariableQue* p1 = Var("P1");
    ASSERT_EQ(p1->Saltos.Count(), 2);
    // A table is not a field, so a jump to t1 goes to the field of its first row.
    EXPECT_EQ(p1->Saltos[0]->sNomVar, "T1_1");
    EXPECT_EQ(p1->Saltos[1]->sNomVar, "@RECHAZAR@");
    EXPECT_EQ(p1->Codigos->Count(), 2);
    EXPECT_EQ((*p1->Codigos)[0]->RetornaCodigo(2), "Yes");
    ASSERT_EQ(Var("P2")->Filtros.Count(), 1);
    // The NO was already added while reading the document; the build does not add another one.
    EXPECT_EQ(Var("P2")->Filtros[0]->sCondicion, "NO (P1=1)");
    EXPECT_EQ(Var("P2")->Filtros[0]->nIncidencia, 1);
    EXPECT_NE(Var("T1_2"), nullptr);
    // The matrix option becomes a code of the field of each row.
    EXPECT_EQ(Var("T1_2")->Codigos->Count(), 1);
}

TEST_F(EstructuraCSV, ExportadoYReconstruido)
{
    Est().ListIdiomas[0]->sISO = "es";
    auto en = std::make_unique<TIdiomas>();
    en->nIdioma = 2;
    en->sISO = "en";
    Est().ListIdiomas.Add(std::move(en));
    // One question of each type that makes a field, so that the round trip covers the whole type
    // table.
    json::value doc = json::parse(R"({"survey":{"languages":["es","en"]},"questions":[
        {"id":"c1","type":"single","text":[{"text":"C"},{"text":"Ce"}],
         "options":[{"value":1,"text":[{"text":"Si"},{"text":"Yes"}]},{"value":2,"text":[{"text":"No"}]}]},
        {"id":"m1","type":"multiple","text":[{"text":"M"}],"options":[{"value":1,"text":[{"text":"a"}]}]},
        {"id":"n1","type":"numeric","text":[{"text":"N"}]},{"id":"a1","type":"open","text":[{"text":"A"}]},
        {"id":"f1","type":"date","text":[{"text":"F"}]},{"id":"h1","type":"time","text":[{"text":"H"}]},
        {"id":"t1","type":"matrix","text":[{"text":"T"}],"options":[{"value":1,"text":[{"text":"Bien"}]}],
         "rows":[{"text":[{"text":"F1"}]},{"text":[{"text":"F2"}]}]}]})");
    ASSERT_TRUE(loadJson(rj, doc));
    ASSERT_TRUE(ConstruyeEstructura(rj, {}, errores));
    TOpcionesExportaJson op;
    op.fInfo = true;
    json::object exportado;
    ASSERT_TRUE(DocumentoEncuesta(op, exportado));

    // Everything from the first build is cleared before the second, so the fields found below can
    // come only from the exported document.
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio("Otro");
    // A copy is read because loadJson changes the document it is given.
    json::value leido = exportado;
    TRejillasEstructura rj2;
    ASSERT_TRUE(loadJson(rj2, leido));
    QStringList errores2;
    ASSERT_TRUE(ConstruyeEstructura(rj2, {}, errores2));
    EXPECT_TRUE(errores2.isEmpty()) << errores2.join('\n').toStdString();
    const std::pair<const char*, TTipoVar> tipos[] = {{"C1", tvCatNom}, {"M1", tvMul}, {"N1", tvNumMet},
                                                      {"A1", tvAlf}, {"F1", tvFec}, {"H1", tvHor}, {"T1_1", tvCatNom}};
    for (const auto& [s, t] : tipos) {
        // An ASSERT, since the next line would otherwise follow a null pointer.
        ASSERT_NE(Var(s), nullptr) << s;
        EXPECT_EQ(Var(s)->Tipo, t) << s;
    }
    EXPECT_EQ(Var("C1")->Codigos->Count(), 2);
    // The second language survives the trip out and back.
    EXPECT_EQ((*Var("C1")->Codigos)[0]->RetornaCodigo(2), "Yes");
    EXPECT_EQ(DameTablaItems(BuscaTablaItems("T1"))->CuentaTextos(), 2);
    EXPECT_EQ(Var("T1_2")->Codigos->Count(), 1);
}

TEST_F(EstructuraCSV, CuatroFicherosCsv)
{
    // The four CSV texts are kept in one file with byte 0x1e between them. VORLITH_TEST_DATA must
    // be a string literal, as it is joined to the path by the preprocessor's rules for adjacent
    // literals.
    QFile f(QStringLiteral(VORLITH_TEST_DATA "/../../fuzz/corpus/estructura_csv/cuatro_ficheros.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> partes = f.readAll().split('\x1e');
    ASSERT_EQ(partes.size(), 4);
    // The order must match that of the parts in the file: fields, codes, filters, jumps.
    const int rejillas[] = {reCampos, reCodigos, reFiltros, reSaltos};
    for (int i = 0; i < 4; ++i) {
        QString sError;
        ASSERT_TRUE(CargaTextoEnRejilla(rj.Rejilla(rejillas[i]), partes[i], {}, sError));
    }
    // Loading puts a fixed column of row numbers in front, so the first column of the file ends in
    // column 1.
    EXPECT_EQ(rj.strvar.Cell(0, 1), "1");
    EXPECT_EQ(rj.strvar.Cell(1, 0), "ID_PREGUNTA");
    EXPECT_EQ(rj.strvar.FixedCols(), 1);
    // The texts were loaded directly into the grids, so the flags that make the build follow
    // filter and jump references are set by hand.
    rj.fCargaFil = rj.fCargaSal = true;
    ASSERT_TRUE(ConstruyeEstructura(rj, {}, errores));
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    EXPECT_EQ(Var("P1")->Filtros[0]->sCondicion, "NO (EDAD>1)");
    // Parentheses written around a reference are kept around its condition.
    EXPECT_EQ(Var("P2")->Filtros[0]->sCondicion, "NO (EDAD>1 O (P1=1))");
    EXPECT_EQ(Var("P2")->Filtros[0]->sNomVar, "@RECHAZAR@");
    EXPECT_EQ(Var("P1")->Saltos[0]->sNomVar, "P2");
    EXPECT_EQ(Var("P1_COD2")->sVarSemiabierta, "P1");
    EXPECT_EQ(DameVariable(BuscaVariable("P1"))->Codigos->Count(), 2);
    EXPECT_NE(Var("T1_S2_1"), nullptr);
}
