/*
 * Checks who owns what when parts of a study are freed: the study as a whole, one question, a
 * registry entry or an entity. PreguntaConTodo and LlenarEstudio build the object tree, and the
 * tests then free a part of it and count what the registries still hold. Images, sounds and videos
 * belong to their question and are listed in a registry by plain pointer, so they must leave it
 * when the question dies. Fields work the other way round: the registry owns them and a question's
 * ListVar merely points at them, so they outlive the study until LiberaRegistros runs.
 */
#include "EntornoModelo.h"
#include "model/TVariableQue.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"

// A study holding something in every kind of owned list; freeing it (run
// under the sanitizers) must release each object exactly once.
namespace {

// Each medium is registered by raw pointer and then moved into the question's list. Moving a
// unique_ptr keeps the object's address, so the registered pointer stays valid for as long as the
// question lives. The image name derives from the question's, "P1" giving "P1_IMG", so that a test
// can tell which image is left.
std::unique_ptr<TPregunta> PreguntaConTodo(const QString& sNombre)
{
    auto p = std::make_unique<TPregunta>(sNombre, 1);
    auto t = std::make_unique<TTexto>();
    t->GuardaTexto(1, QStringLiteral("texto"));
    t->Oculta = std::make_unique<TExpComp>();
    auto r = std::make_unique<TTXTRefer>();
    r->GuardaRefer(1, QStringLiteral("TEXTO(\"a\")"));
    t->ilReferencias.Add(std::move(r));
    p->ListText.Add(std::move(t));
    auto img = std::make_unique<TImagen>();
    img->sNombre = sNombre + QStringLiteral("_IMG");
    // Must come before the move below, after which img is null.
    RegistraImagen(img.get());
    p->ListImg.Add(std::move(img));
    auto son = std::make_unique<TSonido>();
    son->Saltos.Add(std::make_unique<TSaltoQue>());
    RegistraSonido(son.get());
    p->ListSon.Add(std::move(son));
    auto vid = std::make_unique<TVideo>();
    RegistraVideo(vid.get());
    p->ListVideo.Add(std::move(vid));
    p->ListCompo.Add(std::make_unique<TComp>());
    p->Oculta = std::make_unique<TExpComp>();
    return p;
}

// Calls PreguntaConTodo four times (P1, P2, header and footer), which gives the registries four
// images, four sounds and four videos. The two fields, V1 and V2, take registry positions 0 and 1
// when the registry starts empty.
void LlenarEstudio(TEstudioQue& e)
{
    auto pag = std::make_unique<TPagina>();
    pag->ListPreg.Add(PreguntaConTodo(QStringLiteral("P1")));
    pag->ListPreg.Add(PreguntaConTodo(QStringLiteral("P2")));
    e.ListPag.Add(std::move(pag));
    e.idEncabezado = PreguntaConTodo(QStringLiteral("ENC"));
    e.idPie = PreguntaConTodo(QStringLiteral("PIE"));

    // NuevaVariable returns the position in the registry, which is what DameVariable takes.
    const int nVar = NuevaVariable(QStringLiteral("V1"), tvCatNom, true);
    TVariableQue* v = DameVariable(nVar);
    // A plain pointer goes into ListVar. If the question freed it too, the field would be released
    // twice.
    e.ListPag[0]->ListPreg[0]->ListVar.Add(v);
    v->Codigos->Add(std::make_unique<TCodigoQue>());
    v->Oculta = std::make_unique<TExpComp>();
    v->nRegla = std::make_unique<TPropsRegla>();
    v->ilTextDeVar.Add(std::make_unique<TTXTDeVar>());
    // V2 now uses V1's code list instead of one of its own, so the teardown also meets a list with
    // two holders.
    DameVariable(NuevaVariable(QStringLiteral("V2"), tvCatNom, true))->EnlazaCodigos(*v);

    auto tabla = std::make_unique<TTablaitems>();
    auto sub = std::make_unique<TSubTablaitems>();
    sub->NuevoCodigoSubTIQue(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("V1=1"), 0, 0, 0);
    tabla->ilSubtablas.Add(std::move(sub));
    tabla->ilTextos.Add(std::make_unique<TTXTTITextos>());
    auto vdt = std::make_unique<TVarTabItems>();
    vdt->ValDefs.Add(std::make_unique<TValDefQue>());
    tabla->ListVarValdef.Add(std::move(vdt));
    tabla->ilReferTip.Add(std::make_unique<TTXTRefer>());
    e.ListTablasItems.Add(std::move(tabla));

    auto ent = std::make_unique<TEntidad>();
    ent->btnrech = std::make_unique<TCodigoQue>();
    ent->Condrech = std::make_unique<TExpComp>();
    ent->SalFin.Add(std::make_unique<TSaltoQue>());
    auto mod = std::make_unique<TModulos>();
    mod->GuardaTextoPreg(1, QStringLiteral("m"));
    mod->Controles.Add(std::make_unique<TControlQue>());
    ent->ListModulos.Add(std::move(mod));
    e.ListEntidades.Add(std::move(ent));

    auto macro = std::make_unique<TMacroQue>();
    macro->ListPag.Add(std::make_unique<TPagina>());
    e.ListaMacros.Add(std::move(macro));
    auto lp = std::make_unique<TListPreg>(QStringLiteral("L"));
    lp->ilRotacion.Add(std::make_unique<TRotListPreg>());
    e.ListPreg.Add(std::move(lp));
    e.ListaCuotas.Add(std::make_unique<TCuotas>());
    e.ListEstilos.Add(std::make_unique<TEstilo>());
    e.ListEstilosTemp.Add(std::make_unique<TEstilo>());
    e.ListInci.Add(std::make_unique<TIncidencia>());
    e.ListArbolJerar.Add(std::make_unique<TArbolJerar>());
    e.ilTextosAuto.Add(std::make_unique<TTXTAuto>());
    e.nSelIndividuo = std::make_unique<TSelIndividuos>();
    e.GuardaProtocolo(1, QStringLiteral("p"));
}

}   // namespace

using Destruccion = EntornoModelo;

// The study goes first and the registries second, so the fields are still read after the questions
// that pointed at them have gone.
TEST_F(Destruccion, ElEstudioLiberaLoSuyoYLosCamposQuedanEnElRegistro)
{
    LlenarEstudio(Est());
    // P1 and P2 on the page plus the header and the footer, with one image and one sound each.
    EXPECT_EQ(NumImagenesRegistro(), 4);
    EXPECT_EQ(NumSonidosRegistro(), 4);
    LiberaEstudio();
    EXPECT_EQ(DameEstudio(), nullptr);
    EXPECT_EQ(NumImagenesRegistro(), 0);
    EXPECT_EQ(NumSonidosRegistro(), 0);
    EXPECT_EQ(NumVideosRegistro(), 0);
    ASSERT_EQ(NumVariables(), 2);   // the variable registry owns the fields
    // Compares pointers, not contents: both fields still hold the same list after the study has
    // been freed.
    EXPECT_EQ(DameVariable(1)->Codigos, DameVariable(0)->Codigos);
    LiberaRegistros();
    EXPECT_EQ(NumVariables(), 0);
}

// B is freed while A lives on, so the registry has to drop B's entries and no others.
TEST_F(Destruccion, UnaPreguntaSacaSusMediosDelRegistro)
{
    auto otra = PreguntaConTodo(QStringLiteral("A"));
    auto p = PreguntaConTodo(QStringLiteral("B"));
    ASSERT_EQ(NumImagenesRegistro(), 2);
    p.reset();
    ASSERT_EQ(NumImagenesRegistro(), 1);
    EXPECT_EQ(DameImagenRegistro(0)->sNombre, QStringLiteral("A_IMG"));
    // Starts with a value that is no type, so the check below shows that BuscaElemento wrote to
    // it.
    QString sTipo = QStringLiteral("?");
    // The image is called A_IMG and is found as "a_img": the search ignores case and returns the
    // position, here 0.
    EXPECT_EQ(BuscaElemento(QStringLiteral("a_img"), sTipo), 0);
    EXPECT_EQ(sTipo, QStringLiteral("img"));
    QuitaImagenRegistro(1);   // beyond the end: nothing
    EXPECT_EQ(NumImagenesRegistro(), 1);
}

// Removing an entry hands the field over to the caller instead of freeing it.
TEST_F(Destruccion, QuitarDelRegistroNoLiberaElCampo)
{
    NuevaVariable(QStringLiteral("X"), tvNumMet, true);
    // The test takes ownership here. Were the removal below to free the field as well, reading
    // sNomVar would touch freed memory and this pointer would delete it a second time.
    std::unique_ptr<TVariableQue> v(DameVariable(0));
    QuitaVariableRegistro(0);
    EXPECT_EQ(NumVariables(), 0);
    EXPECT_EQ(v->sNomVar, QStringLiteral("X"));
}

namespace {

// A field registered under sNombre and placed in question nPreg of page nPag.
TVariableQue* CampoEn(int nPag, int nPreg, const QString& sNombre)
{
    // Returns the pointer and not the position, because positions can shift when other fields are
    // removed.
    TVariableQue* v = DameVariable(NuevaVariable(sNombre, tvCatNom, true));
    // Page and question numbers count from 1, as in DamePregunta below.
    v->nPag = nPag;
    v->nPreg = nPreg;
    DamePregunta(nPag, nPreg)->ListVar.Add(v);
    return v;
}

}   // namespace

// Deleting an entity from the live study takes the first page naming it and
// that page's fields; a module ending on a field elsewhere empties its jumps.
TEST_F(Destruccion, BorrarUnaEntidadQuitaSuPrimeraPaginaYSusCampos)
{
    for (const char* s : {"P1", "P2", "P3", "P4"}) AnyadePagina(QString::fromLatin1(s));
    // The number of pages before these four. With one page already there it is 1, so P2 is page 3
    // (nEnt), P3 is page 4 (nOtraEnt) and P4 is page 5 (nFuera).
    const int nPagBase = NumPaginas() - 4;
    const int nEnt = nPagBase + 2, nOtraEnt = nPagBase + 3, nFuera = nPagBase + 4;
    DamePagina(nEnt)->sEntidad = QStringLiteral("HOGAR");
    DamePagina(nOtraEnt)->sEntidad = QStringLiteral("HOGAR");
    NuevaPregunta(nEnt, QStringLiteral("Q1"));
    NuevaPregunta(nEnt, QStringLiteral("Q2"));
    NuevaPregunta(nFuera, QStringLiteral("Q3"));
    // All three fields go into question 1 of the entity's page; Q2 stays without fields.
    for (const char* s : {"E1", "E2", "E3"}) CampoEn(nEnt, 1, QString::fromLatin1(s));
    TVariableQue* fin = CampoEn(nFuera, 1, QStringLiteral("FIN"));
    // Gives FIN a jump, so that finding the list empty later means the deletion cleared it.
    fin->Saltos.Add(std::make_unique<TSaltoQue>());
    const int nCamposAntes = NumVariables();

    TEntidad* ent = NuevaEntidad(Est().ListEntidades);
    ent->nombre = QStringLiteral("HOGAR");
    // FIN sits on a page that stays, so the field survives and loses its jumps.
    NuevoModulo(ent->ListModulos)->VarFin = QStringLiteral("FIN");
    NuevoModulo(ent->ListModulos)->VarFin = QStringLiteral("E3");   // on the entity's own page
    // No page names this entity. It moves to position 0 once the first one is gone, which is why
    // both deletions below pass 0.
    NuevaEntidad(Est().ListEntidades)->nombre = QStringLiteral("SIN_PAGINA");
    const int nPaginas = NumPaginas();

    // Takes page P2 with E1, E2 and E3, so one page and three fields fewer are expected.
    BorraEntidad(0, Est().ListEntidades);
    EXPECT_EQ(NumEntidades(Est().ListEntidades), 1);
    EXPECT_EQ(NumPaginas(), nPaginas - 1);
    EXPECT_EQ(NumVariables(), nCamposAntes - 3);
    for (const char* s : {"E1", "E2", "E3"}) EXPECT_EQ(BuscaVariable(QString::fromLatin1(s)), -1) << s;
    // The second page of the entity stays, one number lower.
    EXPECT_EQ(DamePagina(nOtraEnt - 1)->sEntidad, QStringLiteral("HOGAR"));
    // Looked up again by name because the removals may have moved its position; the pointer must
    // still be the same object.
    ASSERT_EQ(DameVariable(BuscaVariable(QStringLiteral("FIN"))), fin);
    EXPECT_TRUE(fin->Saltos.IsEmpty());
    // Fields on later pages are renumbered with their page: with the numbers above, 5 becomes 4.
    EXPECT_EQ(fin->nPag, nFuera - 1);

    // An entity that no page names frees only itself.
    BorraEntidad(0, Est().ListEntidades);
    EXPECT_EQ(NumEntidades(Est().ListEntidades), 0);
    EXPECT_EQ(NumPaginas(), nPaginas - 1);
}
