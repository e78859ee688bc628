// Pages and questions of a legacy study, their text boxes and media, the
// linking pass, the tree, groups, group lists and flows.
#include "EntornoLegado.h"
#include "PaginasXML.h"
#include "common/Config.h"
#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "common/Progreso.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "legacy/CargaXML.h"
#include "legacy/MediosXML.h"
#include "legacy/PaginasXML.h"
#include "legacy/TextosXML.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TPagina.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/XMLReproductor.h"

#include <QImage>

using namespace krx;

namespace {

// Holds the last list of notices a load reported. It lives at file level because the handler set
// in SetUp captures nothing.
QStringList gAvisos;

// Gives each test the legacy environment, a notice handler, known styles and two ways in:
// LeePaginas loads a whole study, while Nodo yields one element for calling a loader directly.
class PaginasXML : public EntornoLegado {
protected:
    void SetUp() override
    {
        // The base environment comes first, and the notices are cleared before the handler is set,
        // so no list of an earlier test is seen.
        EntornoLegado::SetUp();
        gAvisos.clear();
        // The handler assigns and does not append: if it were called twice in one load, only the
        // second list would remain.
        EstablecerMostrarAvisosCarga([](const QStringList& sl) { gAvisos = sl; });
    }
    void TearDown() override
    {
        // The handler goes before the environment is taken down, so nothing done there can write
        // to gAvisos.
        EstablecerMostrarAvisosCarga(nullptr);
        EntornoLegado::TearDown();
    }
    // Styles of known fonts: ID i, size 10 * i, Arial, black.
    void Estilos(int n)
    {
        // Clearing first makes the IDs match the places in the list: ID 1 has size 10, ID 2 size
        // 20. The tests work out em sizes and expected style numbers from this.
        Est().ListEstilos.Clear();
        for (int i = 1; i <= n; ++i) {
            auto s = std::make_unique<TEstilo>();
            s->ID = i;
            s->Nombre = QStringLiteral("Estilo_") + QString::number(i);
            // The family is stored as RetornaFamiliaFuente gives it, not as the bare literal, so
            // it can differ from "Arial".
            s->Name = RetornaFamiliaFuente(QStringLiteral("Arial"));
            s->Size = 10 * i;
            Est().ListEstilos.Add(std::move(s));
        }
    }
    // Wraps the pages in their section and puts sResto after it, for the study-wide sections. It
    // also checks on each call that a failed load left a message, so tests of failures need only
    // look at the text.
    bool LeePaginas(const QByteArray& sPaginas, const QByteArray& sResto = QByteArray())
    {
        const bool f = Lee(Krx(E("paginas", sPaginas) + sResto));
        EXPECT_TRUE(f || !Est().sErrorCarga.isEmpty());
        return f;
    }
    // Dereferences without a check, so the load must have been asserted first. Both numbers are
    // places counted from 1: P(2, 2) is the second question of the second page.
    TPregunta& P(int nPag, int nPreg) { return *DamePregunta(nPag, nPreg); }
    // An element of its own document, kept for the test.
    pugi::xml_node Nodo(const QByteArray& s)
    {
        // A pugi node is only a handle into its document, so the document is kept in docs until
        // the fixture dies. Held by pointer, it does not move when the vector grows.
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        TErrorXML err;
        EXPECT_TRUE(CargaDocumentoXMLBytes(s, *docs.back(), err)) << err.sMotivo.toStdString();
        return docs.back()->document_element();
    }
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

// Loads one study that mixes plain values, values out of range and "0" elements, then checks
// pages, generator numbers, questions and the global counters.
TEST_F(PaginasXML, PaginasYPreguntas)
{
    // The pages write posy as 10.5, so the point must be the decimal separator while they load.
    const TFormatoTemporal f(u'.');
    const QByteArray sPaginas =
        Pagina(1, Pregunta(1, 1, {}, "<color>16777216</color><anterior>2</anterior><nbloque>abc</nbloque>") +
                      Pregunta(2, 2, {}, "<color>77</color><anterior>1</anterior><nbloque>3</nbloque>")) +
        Pagina(2, Pregunta(1, 3), "<gnpag>10</gnpag><fmacro/><idmacro>4</idmacro><ejemacro>5</ejemacro>") +
        // A "0" page: its questions go to the page before; a "0" question makes none.
        Pagina("0", QByteArray(), Pregunta(2, 4) + "<pregunta n=\"0\"/>") + Pagina(3, {}, "<gnpag>4</gnpag>") +
        Pagina(4, {});
    ASSERT_TRUE(LeePaginas(sPaginas)) << Est().sErrorCarga.toStdString();
    // Five page elements give four pages, because the "0" one makes none.
    ASSERT_EQ(Est().ListPag.Count(), 4);
    struct Caso {
        int nGenera, nIdMacro, nEjeMacro, nPreguntas;
        bool fMacro;
    };
    // Generator numbers: page 1 takes 1, page 2 brings 10, page 3 brings 4, and page 4 brings none
    // and gets 11, one above the highest so far. Page 2 has two questions, its own and the one
    // from the "0" page.
    const Caso aCasos[] = {{1, -1, -1, 2, false}, {10, 4, 5, 2, true}, {4, -1, -1, 0, false}, {11, -1, -1, 0, false}};
    for (int i = 0; i < 4; ++i) {
        const TPagina& p = *Est().ListPag[i];
        EXPECT_EQ(p.sNombre, QStringLiteral("Pag") + QString::number(i + 1)) << i;
        EXPECT_EQ(p.nGeneraPag, aCasos[i].nGenera) << i;
        EXPECT_EQ(p.nIdMacro, aCasos[i].nIdMacro) << i;
        EXPECT_EQ(p.nEjeMacro, aCasos[i].nEjeMacro) << i;
        EXPECT_EQ(p.fMacro, aCasos[i].fMacro) << i;
        EXPECT_EQ(p.ListPreg.Count(), aCasos[i].nPreguntas) << i;
        EXPECT_EQ(p.nPagina, 0);
    }
    // The next free number follows the highest one used, 11, and the lower 4 of page 3 has not
    // pulled it back.
    EXPECT_EQ(gModelo.nSigGenPag, 12);
    const TPregunta& a = P(1, 1);
    EXPECT_EQ(a.nPregunta, 1);
    EXPECT_EQ(a.nPreg, 1);
    EXPECT_EQ(a.sNomPre, QStringLiteral("Q1"));
    EXPECT_EQ(a.sNombre, QStringLiteral("Q1"));
    // 10.5 is rounded up to 11.
    EXPECT_EQ(a.PosY, 11);
    EXPECT_EQ(a.LongX, 300);
    // 16777216 is one more than the highest 24-bit colour. It becomes 255, and the flag records
    // that this happened.
    EXPECT_EQ(a.color, 255);
    EXPECT_TRUE(gLegado.fColoresFueraRango);
    // anterior is true for 1 only among the values tried: 2 gives false. A block that is not a
    // number gives 0.
    EXPECT_FALSE(a.fAnterior);
    EXPECT_EQ(a.Bloque, 0);
    EXPECT_EQ(P(1, 2).color, 77);
    EXPECT_TRUE(P(1, 2).fAnterior);
    EXPECT_EQ(P(1, 2).Bloque, 3);
    EXPECT_EQ(P(2, 1).color, Est().ColorPreInac);   // an empty colour
    // nPregunta holds the global number, here 4, while the place in the page is 2.
    EXPECT_EQ(P(2, 2).nPregunta, 4);
    // Every question element counts, "0" ones too; page 2 is counted twice.
    EXPECT_EQ(Est().nPre, 5);
    // Page 1 adds two and page 2 adds one. The "0" page then adds page 2 again with both its
    // questions, hence five.
    EXPECT_EQ(Est().nMaxPre, 2 + 1 + 2);
}

// Each case breaks one piece and names a part of the expected message, so that a load failing for
// another reason does not pass. The later steps test limits that depend on state set before the
// load.
TEST_F(PaginasXML, ErroresDePaginasYPreguntas)
{
    const TFormatoTemporal f(u'.');
    struct Caso {
        const char* sCaso;
        QByteArray sPaginas;
        const char* sMensaje;
    };
    // A comma in a question's posy is an error, unlike in a text box's position, where it switches
    // the separator. For the last case, 2147483646 leaves just 2147483647 as the next number, and
    // a second page taking it would leave none after it.
    const Caso aCasos[] = {
        {"sin nombre", Pagina("1", {}, {}), "paginas/pagina/nombre"},
        {"sin atributo", "<pagina><nombre>x</nombre></pagina>", "paginas/pagina/@0"},
        {"página 0 primero", Pagina("0", {}, Pregunta(1, 1)), "antes de cualquier página"},
        {"gnpag no numérico", Pagina(1, {}, "<gnpag>x</gnpag>"), "gnpag"},
        {"posy con coma", Pagina(1, Pregunta(1, 1, {}, "<color></color>").replace("10.5", "10,5")), "posy"},
        {"sin color", Pagina(1, Pregunta(1, 1, {}, "")), "pregunta/color"},
        {"tabla sin pregunta", Pagina(1, "<pregunta n=\"0\"><tabitems><t/></tabitems></pregunta>"), "tabitems"},
        {"tabla de ítems rota", Pagina(1, Pregunta(1, 1, "<tabitems><t/></tabitems>")), "tabitems/t/nomvar"},
        // The generator counter has no number after the highest integer.
        {"gnpag máximo", Pagina(1, {}, "<gnpag>2147483647</gnpag>"), "no queda número de página libre"},
        {"página nueva tras el máximo", Pagina(1, {}, "<gnpag>2147483646</gnpag>") + Pagina(2, {}),
         "paginas/pagina/gnpag: no queda"},
    };
    for (const Caso& c : aCasos) {
        EXPECT_FALSE(LeePaginas(c.sPaginas)) << c.sCaso;
        // The messages hold accented letters, so the literals have to be decoded as UTF-8 before
        // the search.
        EXPECT_TRUE(Est().sErrorCarga.contains(QString::fromUtf8(c.sMensaje))) << c.sCaso << ": "
                                                                               << Est().sErrorCarga.toStdString();
    }
    // The study's panel count would pass the highest integer.
    Est().nMaxPre = INT_MAX - 1;
    // The count starts at 2147483646, so adding two questions would overflow. The load has to
    // refuse before it adds.
    EXPECT_FALSE(LeePaginas(Pagina(1, Pregunta(1, 1) + Pregunta(2, 2))));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("paginas/pagina/preguntas"))) << Est().sErrorCarga.toStdString();
    // The load does not start this count again by itself, so without the reset the next loads
    // would fail for the same reason.
    Est().nMaxPre = 0;
    // More questions than a page may hold.
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"cuestionario":{"maxpreguntaspagina":"2"}})");
    // Two questions are exactly the limit and still load.
    EXPECT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1) + Pregunta(2, 2))));
    // The third question comes from a "0" page and so counts towards page 1, which then holds
    // three.
    EXPECT_FALSE(LeePaginas(Pagina(1, Pregunta(1, 1) + Pregunta(2, 2)) + Pagina("0", {}, Pregunta(3, 3))));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("más de las 2"))) << Est().sErrorCarga.toStdString();
}

// Calls the template page loader directly, where questions bring no name or number and the rules
// for values differ from those of a whole study.
TEST_F(PaginasXML, PaginasDeMacro)
{
    // Question names come from this counter: starting at 7, the two questions become Panel 8 and
    // Panel 9, and the counter ends at 9.
    Est().nMaxPre = 7;
    TPagina p;
    p.nGeneraPag = 3;
    // The three lists are filled by the loader and belong to the caller: a takes the names as
    // read, b the final names, and c ends up equal to b in the test of the components.
    QStringList a, b, c;
    const QByteArray sPregunta = "<p><posy>4</posy><longx>5</longx><longy>6</longy><color>16777216</color>"
                                 "<bloque>1</bloque></p>";
    CargarPaginaXML(p, Nodo("<pagina><genpag>5</genpag><preguntas>" + sPregunta + sPregunta + "</preguntas></pagina>"),
                    a, b, c);
    // genpag in the element replaces the 3 set beforehand.
    EXPECT_EQ(p.nGeneraPag, 5);
    ASSERT_EQ(p.ListPreg.Count(), 2);
    EXPECT_EQ(p.ListPreg[0]->sNomPre, QStringLiteral("Panel 8"));
    EXPECT_EQ(p.ListPreg[1]->sNombre, QStringLiteral("Panel 9"));
    EXPECT_EQ(p.ListPreg[0]->color, 16777216);   // no range rule
    EXPECT_TRUE(p.ListPreg[0]->fBloque);
    EXPECT_FALSE(p.ListPreg[0]->fAnterior);
    EXPECT_EQ(p.ListPreg[0]->nPregunta, 0);
    EXPECT_EQ(Est().nMaxPre, 9);
    TPregunta q(QString(), 0);
    // The direct loaders report a bad element by throwing, not through a return value and
    // sErrorCarga as a whole load does.
    EXPECT_THROW(CargarComponentesPreguntaXML(q, Nodo("<p><posy>4.5</posy></p>"), a, b, c), ECargaXML);
}

// A template question: fields renamed away from taken names, references
// between them rewritten, texts numbered within it, group, tree, gallery.
TEST_F(PaginasXML, ComponentesDePreguntaDeMacro)
{
    // All nine styles are Arial, so the Georgia texts below match none of them.
    Estilos(9);
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta());
    // These two names are taken before the question is read, which is what forces the renaming of
    // its own nota and p1.
    RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("NOTA"), tvNumMet));
    RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("P1"), tvNumMet));
    const int nEstudio = NumVariables();
    // Fills one empty element of a template field. It works by replacing the empty pair of tags,
    // so if CampoMacroXML did not write that element empty the text would stay as it was, with no
    // error.
    auto Con = [](const char* sNombre, const char* sElemento, const char* sValor) {
        const QByteArray e(sElemento);
        return CampoMacroXML(sNombre, "").replace(QByteArray("<" + e + "></" + e + ">"),
                                                  QByteArray("<" + e + ">" + sValor + "</" + e + ">"));
    };
    const QByteArray sTexto = "<t><nombre>M</nombre><posx>1</posx><posy>2</posy><longx>3</longx><longy>4</longy>"
                              "<alineacion>2</alineacion><enlace></enlace><destino>-1</destino>" +
                              Fuente("Georgia", 11, 5, 1) + "<texto>" + Trad(1, "a") + "</texto><referencias/></t>";
    // The first nota refers to p1, which is read only later, so references can be settled only
    // once all the fields have their names. The field in var_reales is there to be ignored, as
    // variables is not empty.
    const QByteArray sPregunta =
        "<p><posy>4</posy><longx>5</longx><longy>6</longy><color>1</color><bloque>0</bloque><variables>" +
        Con("nota", "varabiertas", "p1;zz") + CampoMacroXML("nota", "") + Con("p1", "varsemiabierta", "nota") +
        "</variables><var_reales>" + CampoMacroXML("otra", "") + "</var_reales><textos>" + sTexto + sTexto +
        "</textos><listpreg>G1</listpreg><arbol><e><id_compo>1</id_compo><tipo>V</tipo></e>"
        "<e><id_compo>2</id_compo><tipo>T</tipo></e><e><id_compo>3</id_compo><tipo>Q</tipo></e></arbol>"
        "<imggaleria>" + QByteArray("gif").toBase64() + "</imggaleria></p>";
    TPregunta q(QString(), 0);
    // Set before the load because the texts take their question number from it.
    q.nPreg = 2;
    QStringList a, b, c;
    CargarComponentesPreguntaXML(q, Nodo(sPregunta), a, b, c);
    // The read names are put in capitals and keep the duplicate: both fields called nota appear,
    // and each gets its own final name in the same place of b.
    EXPECT_EQ(a, QStringList({"NOTA", "NOTA", "P1"}));
    EXPECT_EQ(b, QStringList({"NOTA_1", "NOTA_2", "P1_1"}));
    EXPECT_EQ(c, b);
    ASSERT_EQ(q.ListVar.Count(), 3);
    EXPECT_EQ(q.ListVar[0]->sVarAbiertas, QStringLiteral("P1_1"));   // "ZZ" read under no name
    // Two fields were read as nota, and the reference goes to the first of them, NOTA_1.
    EXPECT_EQ(q.ListVar[2]->sVarSemiabierta, QStringLiteral("NOTA_1"));
    EXPECT_EQ(DameVariable(0)->sNomVar, QStringLiteral("NOTA"));   // the study's own, untouched
    // Three fields from variables and none from var_reales, or this would be one more.
    EXPECT_EQ(NumVariables(), nEstudio + 3);
    ASSERT_EQ(q.ListText.Count(), 2);
    EXPECT_EQ(q.ListText[0]->nTex, 1);
    EXPECT_EQ(q.ListText[1]->nTex, 2);
    EXPECT_EQ(q.ListText[1]->nPreg, 2);
    EXPECT_EQ(q.sNomListPreg, QStringLiteral("G1"));
    ASSERT_EQ(q.ListCompo.Count(), 3);
    EXPECT_EQ(q.ListCompo[1]->Tipo, Tctexto);
    // The element's type letter Q ends as a variable entry, the type the letter V stands for in
    // the tree.
    EXPECT_EQ(q.ListCompo[2]->Tipo, TcVariable);
    EXPECT_EQ(q.DameExtra().imggaleria, QByteArray("gif"));

    // "var_reales" when "variables" has none; a broken gallery image is ignored.
    TPregunta r(QString(), 0);
    QStringList d, e, f;
    // The text "@@" holds no Base64 characters. The picture stays empty and the question still
    // loads.
    CargarComponentesPreguntaXML(
        r, Nodo("<p><posy>4</posy><longx>5</longx><longy>6</longy><color>1</color><bloque>0</bloque><variables/>"
                "<var_reales>" + CampoMacroXML("x", "") + CampoMacroXML("y", "") + "</var_reales>"
                "<imggaleria>@@</imggaleria></p>"),
        d, e, f);
    EXPECT_EQ(e, QStringList({"X", "Y"}));
    EXPECT_TRUE(r.DameExtra().imggaleria.isEmpty());
    EXPECT_TRUE(r.sNomListPreg.isEmpty());

    // A widget method without its widget's properties cannot expand.
    TPregunta w(QString(), 0);
    // Method 6 needs supermarket lines, which this field does not bring, so the load stops instead
    // of leaving a widget half expanded.
    EXPECT_THROW(CargarComponentesPreguntaXML(
                     w, Nodo("<p><posy>4</posy><longx>5</longx><longy>6</longy><color>1</color><bloque>0</bloque>"
                             "<variables>" + CampoMacroXML("s", "").replace("<metodo>3</metodo>", "<metodo>6</metodo>") +
                             "</variables></p>"),
                     d, e, f),
                 ECargaXML);
}

// Widgets of template fields: one hidden numeric field per element with its
// REC_COMBINACION default value, the ruler's position field, fresh ids, the
// player file even without elements.
TEST_F(PaginasXML, WidgetsDeCamposDePlantilla)
{
    // Goes through the widget methods one after another on the same question, so its field list
    // keeps growing and the name list is cleared before each expansion.
    Est().sCodigo = QStringLiteral("PRU");
    QDir().mkpath(Carpeta());
    // Registers a numeric field and returns the registered object itself, so what the test sets on
    // it is what the expansion reads.
    auto Campo = [](const char* sNombre, int nMetodo) -> TVariableQue& {
        TVariableQue& f = *DameVariable(NuevaVariable(QString::fromLatin1(sNombre), tvNumMet, true));
        f.Metodo = nMetodo;
        return f;
    };
    TPregunta q(QString(), 0);
    q.nPreg = 3;
    QStringList sl;
    // Marks count only in sequence: marcas0, marcas1, marcas3, marcas2 gives three.
    TVariableQue& r = Campo("NOTA", 5);
    r.nRegla = std::make_unique<TPropsRegla>();
    r.nRegla->fVdecimals = 2;
    // marcas3 comes before marcas2 on purpose: counting by name gives 0, 1, 2 and 3 as found or
    // not, whatever their places. Only three of the four are accepted, and "color" is no mark at
    // all.
    for (const char* s : {"marcas0", "color", "marcas1", "marcas3", "marcas2"}) {
        r.nRegla->ilFlash.Add(std::make_unique<TPropsFlash>());
        r.nRegla->ilFlash.Last()->sPropiedad = QString::fromLatin1(s);
    }
    q.ListVar.Add(&r);
    // Kept to check that the new fields get identifiers counted on from here.
    const int nId = Est().ID;
    ExpandirWidgetMacroXML(q, r, sl);
    EXPECT_EQ(r.nRegla->sNomVar, QStringLiteral("NOTA"));
    EXPECT_EQ(sl, QStringList({"NOTA_1", "NOTA_2", "NOTA_3"}));   // the position field bears no registered name
    // The ruler itself, its position field and three mark fields, in that order. NOTA_2 is
    // therefore at index 3.
    ASSERT_EQ(q.ListVar.Count(), 5);
    const TVariableQue& pos = *q.ListVar[1];
    EXPECT_EQ(pos.Tipo, tvAlf);
    EXPECT_TRUE(pos.fOculta);
    EXPECT_EQ(pos.sRegla, QStringLiteral("NOTA"));
    EXPECT_TRUE(pos.ValDefs.IsEmpty());
    // Sized as a new text field; the others as the widget says, with a new field's entry mask.
    EXPECT_EQ(pos.nTamCamGra, 1024);
    EXPECT_EQ(pos.nLon1, 1024);
    EXPECT_EQ(pos.sValIntro, QStringLiteral("&"));
    const TVariableQue& m2 = *q.ListVar[3];
    // Three places before the separator and the ruler's two decimals make a size of 6, with one
    // for the separator.
    EXPECT_EQ(m2.nLon1, 3);
    EXPECT_EQ(m2.nLon2, 2);
    EXPECT_EQ(m2.nTamCamGra, 6);
    // The field's place in the question's list, counted from 1: ruler, position field, NOTA_1,
    // NOTA_2.
    EXPECT_EQ(m2.nVari, 4);
    EXPECT_EQ(m2.nPreg, 3);
    EXPECT_EQ(m2.Metodo, 5);
    // The second mark has the second new identifier, so the position field, although listed before
    // it, took none of those two.
    EXPECT_EQ(m2.ID, nId + 2);
    EXPECT_EQ(m2.sValIntro, QStringLiteral("&"));
    QString sValor;
    DameValDef(BuscaVariable(QStringLiteral("NOTA_2")), 0, QStringLiteral("var"), sValor);
    // The default value names the widget and the number of the element, so NOTA_2 asks for part 2
    // of NOTA.
    EXPECT_EQ(sValor, QStringLiteral("REC_COMBINACION(NOTA;2)"));

    // A supermarket of four products; its file is written.
    TVariableQue& s = Campo("S", 6);
    auto sup = std::make_unique<TPropsSuper>();
    // Empty lines are enough here: the number of fields depends on how many lines there are, not
    // on what they hold.
    for (int i = 0; i < 4; ++i) sup->ilLineas.Add(std::make_unique<TLineasSuper>());
    s.nSuper = std::move(sup);
    q.ListVar.Add(&s);
    sl.clear();
    ExpandirWidgetMacroXML(q, s, sl);
    EXPECT_EQ(sl, QStringList({"S_1", "S_2", "S_3", "S_4"}));
    const TVariableQue& s4 = *DameVariable(BuscaVariable(QStringLiteral("S_4")));
    EXPECT_EQ(s4.nTamCamGra, 3);
    // Each product field points back to its widget by name.
    EXPECT_EQ(s4.sSuper, QStringLiteral("S"));
    EXPECT_TRUE(s4.fOculta);
    EXPECT_TRUE(QFileInfo::exists(RutaXMLReproductor(QStringLiteral("S")))) << RutaXMLReproductor(QStringLiteral("S")).toStdString();

    // Podium, ranking and slider: one field per line with its link, a fresh
    // identifier and its default value; only the podium writes a file.
    const TFormatoTemporal formato(u',');
    struct Caso {
        int nMetodo;
        // A pointer to the member that holds the link, as each kind of widget uses a different
        // one. The loop can then check all three with the same code.
        QString TVariableQue::*pEnlace;
        int nLon1, nLon2;   // -1: left to CalculaTamCamGra
        bool fArchivo;
    };
    const Caso aCasos[] = {{7, &TVariableQue::sPodium, 3, 0, true},
                           {10, &TVariableQue::sRank, 3, 0, false},
                           {15, &TVariableQue::sSlider, -1, -1, false}};
    // Each widget is named after its method, W7, W10 and W15, so the fields of one cannot clash
    // with those of another.
    for (const Caso& k : aCasos) {
        SCOPED_TRACE(k.nMetodo);
        const QString w = QStringLiteral("W") + QString::number(k.nMetodo);
        TVariableQue& v = Campo(w.toLatin1().constData(), k.nMetodo);
        // The three property classes keep the name in a member of their own, so the branch that
        // creates the object also remembers where its name is.
        QString* pNombre = nullptr;
        if (k.nMetodo == 7) {
            v.nPodium = std::make_unique<TPropsPodium>();
            for (int i = 0; i < 2; ++i) v.nPodium->ilLineas.Add(std::make_unique<TLineasPodium>());
            pNombre = &v.nPodium->sNomVar;
        } else if (k.nMetodo == 10) {
            v.nRank = std::make_unique<TPropsRank>();
            for (int i = 0; i < 2; ++i) v.nRank->ilLineas.Add(std::make_unique<TLineasRank>());
            pNombre = &v.nRank->sNomVar;
        } else {
            v.nSlider = std::make_unique<TPropsSlider>();
            v.nSlider->fVvfin = 7.5;
            v.nSlider->fVnumDecimals = 1;
            for (int i = 0; i < 2; ++i) v.nSlider->ilLineas.Add(std::make_unique<TLineasSlider>());
            pNombre = &v.nSlider->sNomVar;
        }
        q.ListVar.Add(&v);
        sl.clear();
        // Read again for each widget, because the one before has already moved the counter on.
        const int nAntes = Est().ID;
        ExpandirWidgetMacroXML(q, v, sl);
        EXPECT_EQ(*pNombre, w);
        EXPECT_EQ(sl, QStringList({w + QStringLiteral("_1"), w + QStringLiteral("_2")}));
        const TVariableQue& g = *DameVariable(BuscaVariable(w + QStringLiteral("_2")));
        EXPECT_EQ(g.*k.pEnlace, w);
        EXPECT_EQ(g.Metodo, k.nMetodo);
        EXPECT_EQ(g.Tipo, tvNumMet);
        EXPECT_TRUE(g.fOculta);
        EXPECT_EQ(g.ID, nAntes + 2);
        // Two lines use exactly two identifiers: the field _2 has the last one, and the counter
        // stops there.
        EXPECT_EQ(Est().ID, nAntes + 2);
        if (k.nLon1 >= 0) {
            EXPECT_EQ(g.nLon1, k.nLon1);
            EXPECT_EQ(g.nLon2, k.nLon2);
            EXPECT_EQ(g.nTamCamGra, 3);
        } else {
            // "7,5": three characters and the slider's decimals before the size.
            int nLon1 = 3, nLon2 = 1;
            // The expected size is worked out with the same function the editor offers, given the
            // lengths 3 and 1, and not written as a number.
            EXPECT_EQ(g.nTamCamGra, CalculaTamCamGra(BuscaVariable(g.sNomVar), nLon1, nLon2, nullptr));
        }
        DameValDef(BuscaVariable(g.sNomVar), 0, QStringLiteral("var"), sValor);
        EXPECT_EQ(sValor, QStringLiteral("REC_COMBINACION(") + w + QStringLiteral(";2)"));
        // The file must exist for the podium and must be absent for the other two, so writing one
        // too many fails as well.
        EXPECT_EQ(QFileInfo::exists(RutaXMLReproductor(w)), k.fArchivo);
    }

    // Face scale and Flash container name their object only; a widget
    // method without its object is a load error.
    TVariableQue& c = Campo("C", 8);
    c.nReglaCaras = std::make_unique<TPropsReglaCaras>();
    sl.clear();
    ExpandirWidgetMacroXML(q, c, sl);
    EXPECT_EQ(c.nReglaCaras->sNomVar, QStringLiteral("C"));
    // The name list was cleared just before, so this shows that the expansion of a face scale adds
    // no fields.
    EXPECT_TRUE(sl.isEmpty());
    // None of these fields gets a properties object, so each of the methods must throw. Method 8
    // is included although it would create no fields.
    for (int nMetodo : {5, 6, 7, 8, 10, 14, 15}) {
        TVariableQue& x = Campo("X", nMetodo);
        EXPECT_THROW(ExpandirWidgetMacroXML(q, x, sl), ECargaXML) << nMetodo;
    }
}

// Checks the wrapper that keeps a legacy text's look when no style matches it. The strings are
// compared whole, so spaces count as well: an italic font gives "font:italic", the others "font:
// ".
TEST_F(PaginasXML, EnvolturaHTML)
{
    TEstilo e10, e0;
    // Only the size matters here. e0 keeps its size of 0, which could not divide anything.
    e10.Size = 10;
    struct Caso {
        const char* sCaso;
        QByteArray sFuente;
        int nAlineacion;
        const TEstilo* pEstilo;
        TTamEnvolturaHTML forma;
        const char* sAbre;
    };
    const auto Em = TTamEnvolturaHTML::EmDelEstilo;
    // The size is the font's over the style's: 12 over 10 is 1.2em and 10 over 10 is 1em. Without
    // a style no size is written, unless points are asked for. The lowest byte of the colour is
    // red, so 255 gives FF0000 and 16711680 gives 0000FF; the negative system colour gives black.
    const Caso aCasos[] = {
        {"el ejemplo", Fuente("Arial", 12, 255, 1, 0, 1), 1, &e10, Em,
         "<div style=\"text-align: center; color:#FF0000; font: bold 1.2em Arial;text-decoration:underline;\">"},
        {"sin estilo", Fuente("Arial", 12, 0), 0, nullptr, Em, "<div style=\" color:#000000; font: Arial;\">"},
        {"azul, cursiva, derecha", Fuente("Verdana", 15, 16711680, 0, 1, 1, 1), 2, &e10, Em,
         "<div style=\"text-align: right; color:#0000FF; font:italic 1.5em Verdana;"
         "text-decoration:underline line-through;\">"},
        {"redondeo", Fuente("A", 8, 65280), 0, &e10, Em, "<div style=\" color:#00FF00; font: 0.8em A;\">"},
        {"color del sistema", Fuente("A", 10, -16777208), 0, &e10, Em, "<div style=\" color:#000000; font: 1em A;\">"},
        {"puntos", Fuente("Arial", 12, 255, 1, 0, 1), 1, nullptr, TTamEnvolturaHTML::Puntos,
         "<div style=\"text-align: center; color:#FF0000; font: bold 12pt Arial;text-decoration:underline;\">"},
    };
    // Run with both separators because CSS accepts only a point: 1.2em must not become 1,2em where
    // the comma is in use.
    for (const char16_t cDecimal : {u'.', u','})
        for (const Caso& c : aCasos) {
            const TFormatoTemporal f(cDecimal);
            const TEnvolturaHTML w = ConstruirEnvolturaHTML(Nodo("<t>" + c.sFuente + "</t>"), c.nAlineacion,
                                                            c.pEstilo, c.forma);
            EXPECT_EQ(w.sAbre, QString::fromUtf8(c.sAbre)) << c.sCaso;
            EXPECT_EQ(w.sCierra, QStringLiteral("</div>"));
        }
    // A style of size 0 and a missing element build nothing.
    EXPECT_THROW(ConstruirEnvolturaHTML(Nodo("<t>" + Fuente("A", 10, 0) + "</t>"), 0, &e0, Em), ECargaXML);
    // Without a style no size is computed, so this error comes from the missing font elements and
    // not from a division.
    EXPECT_THROW(ConstruirEnvolturaHTML(Nodo("<t><fontcolor>0</fontcolor></t>"), 0, nullptr, Em), ECargaXML);
}

// Five boxes in one question, each taking another way through the choice of style. The style found
// by font, the kind in ntipo and the html mark decide together whether the text is kept, restyled
// or wrapped.
TEST_F(PaginasXML, TextosDeLasPreguntas)
{
    const TFormatoTemporal f(u'.');
    // Sizes 10 to 50, so Arial 20 matches style 2 while Arial 15 matches none, and kind 6 has no
    // style of its own.
    Estilos(5);
    const QByteArray sEs = Trad(1, "Hola");
    // Black Arial of size 20, left: the font of style 2.
    const QByteArray sTextos = Texto(1, 1, 1, E("ntipo", "3") + E("html", "1") + Fuente("Arial", 20, 0) + E("alineacion", "0"), sEs) +
                               Texto(1, 1, 2, E("ntipo", "3") + E("html", "0") + Fuente("Arial", 20, 0) + E("alineacion", "0"), sEs) +
                               Texto(1, 1, 3, E("ntipo", "6") + E("html", "0") + Fuente("Arial", 15, 255, 1) + E("alineacion", "1"), sEs) +
                               Texto(1, 1, 4, Fuente("Arial", 15, 255) + E("html", "x"), sEs,
                                     "<enlace>http://a</enlace><destino>2</destino>") +
                               Texto(1, 1, 5, E("ntipo", "4") + Fuente("Arial", 20, 0) + E("alineacion", "0"), sEs,
                                     "<enlace></enlace><destino>2</destino>");
    QByteArray sPaginas = Pagina(1, Pregunta(1, 1, E("textos", sTextos)));
    ASSERT_TRUE(LeePaginas(sPaginas)) << Est().sErrorCarga.toStdString();
    const TPregunta& q = P(1, 1);
    ASSERT_EQ(q.ListText.Count(), 5);
    struct Caso {
        int nTipo, nEstilo, nAlineacion;
        const char* sTexto;
    };
    // The third box is red, bold, centred and of size 15. Nothing matches and kind 6 is past the
    // five styles, so it falls to style 1, and 15 over its 10 gives 1.5em.
    const Caso aCasos[] = {
        {3, 3, 0, "Hola"},   // html 1: as read, its kind's style although the font matches
        {3, 2, 0, "Hola"},   // the matching style
        {6, 1, 1, "<div style=\"text-align: center; color:#FF0000; font: bold 1.5em Arial;\">Hola</div>"},
        {1, 0, 0, "Hola"},   // html not a number: nothing, and no kind
        {4, 4, 0, "Hola"},   // no html: the style found is not applied either
    };
    for (int i = 0; i < 5; ++i) {
        const TTexto& t = *q.ListText[i];
        EXPECT_EQ(t.nTex, i + 1);
        // The identifiers are given out in reading order and here equal the text numbers.
        EXPECT_EQ(t.ID, i + 1);
        EXPECT_EQ(t.nPag, 1);
        EXPECT_EQ(t.nPreg, 1);
        EXPECT_EQ(t.nTipo, aCasos[i].nTipo) << i;
        EXPECT_EQ(t.nEstilo, aCasos[i].nEstilo) << i;
        EXPECT_EQ(t.nalineacion, aCasos[i].nAlineacion) << i;
        ASSERT_EQ(t.ilTxtTextos.Count(), 1);
        EXPECT_EQ(t.ilTxtTextos[0]->sTexto, QString::fromUtf8(aCasos[i].sTexto)) << i;
    }
    EXPECT_EQ(q.ListText[3]->sEnlace, QStringLiteral("http://a"));
    EXPECT_EQ(q.ListText[3]->nDestino, 2);
    // The element says 2, but with an empty link the target is not kept.
    EXPECT_EQ(q.ListText[4]->nDestino, -1);
    EXPECT_EQ(q.ListText[0]->PosX, 1);
    EXPECT_EQ(Est().nTex, 5);
    // A text in a page question gets no order entry from this pass, unlike one in a header or
    // footer.
    EXPECT_TRUE(q.ListCompo.IsEmpty());

    // A missing element the style search needs, and a pag and preg pair of no question.
    sPaginas = Pagina(1, Pregunta(1, 1, E("textos", Texto(1, 1, 1, E("fontname", "Arial"), sEs))));
    EXPECT_FALSE(LeePaginas(sPaginas));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("fontsize"))) << Est().sErrorCarga.toStdString();
    // The box names question 2 of a page that has only one. Being written inside question 1 does
    // not help: the pair of numbers decides.
    sPaginas = Pagina(1, Pregunta(1, 1, E("textos", Texto(1, 2, 1, Fuente("Arial", 9, 0), sEs))));
    EXPECT_FALSE(LeePaginas(sPaginas));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("texto/pag"))) << Est().sErrorCarga.toStdString();
}

// A box whose page is -1 belongs to the header even when it is written inside a page question. The
// same box carries a comma in its position to test the change of separator.
TEST_F(PaginasXML, PosicionesConComaYCabecera)
{
    const TFormatoTemporal f(u'.');
    // The header has to exist before the load, because the box is attached to it while the pages
    // are read.
    NuevoEncabezadoPie(-1, QStringLiteral("Cabecera"), 40);
    QByteArray sTexto = Texto(-1, 0, 7, Fuente("Arial", 9, 0), Trad(1, "x"));
    sTexto.replace("<posx>1</posx>", "<posx>12,5</posx>");
    ASSERT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1, E("textos", sTexto))))) << Est().sErrorCarga.toStdString();
    TPregunta& c = *DameEncabezadoPie(-1);
    ASSERT_EQ(c.ListText.Count(), 1);
    // 12,5 is read after the change of separator and rounds up to 13.
    EXPECT_EQ(c.ListText[0]->PosX, 13);
    EXPECT_EQ(c.ListText[0]->nPag, -1);
    ASSERT_EQ(c.ListCompo.Count(), 1);
    // The entry carries the text number 7, not its place in the list.
    EXPECT_EQ(c.ListCompo[0]->nIndice, 7);
    EXPECT_EQ(c.ListCompo[0]->Tipo, Tctexto);
    // The switched separator stays for the rest of the load.
    EXPECT_EQ(FormatoRegional().DecimalSeparator, u',');
}

TEST_F(PaginasXML, Referencias)
{
    const TFormatoTemporal f(u'.');
    // One reference: a condition and its translations, one per language.
    auto Ref = [](const QByteArray& sHijos) -> QByteArray {
        return "<r><condicion>C</condicion><referencia>" + sHijos + "</referencia></r>";
    };
    // In order: text mixed with a calculation, an auxiliary table expression, a broken expression,
    // a broken one followed by a text, and a reference without translations. The number in a
    // notice is this order counted from 1.
    const QByteArray sRefs = E("referencias", Ref(Trad(1, "TEXTO(\"a\")") + Trad(2, "TEXTO(\"b\")") + Trad(3, "1+2")) +
                                                  Ref(Trad(1, "TAB_AUX 1+")) + Ref(Trad(1, "1+")) +
                                                  Ref(Trad(1, "1+") + Trad(2, "TEXTO(\"b\")")) + Ref(""));
    ASSERT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1, E("textos", Texto(1, 1, 1, Fuente("Arial", 9, 0), Trad(1, "x"), sRefs))))))
        << Est().sErrorCarga.toStdString();
    const TTexto& t = *P(1, 1).ListText[0];
    ASSERT_EQ(t.ilReferencias.Count(), 5);
    const TTXTRefer& m = *t.ilReferencias[0];
    EXPECT_EQ(m.Condicion, QStringLiteral("C"));
    // Once the translations are mixed, the first one that passes serves all the languages.
    // Languages 2 and 3 give up "b" and 1+2 for it.
    for (int nIdioma : {1, 2, 3}) EXPECT_EQ(m.RetornaRefer(nIdioma), QStringLiteral("TEXTO(\"a\")")) << nIdioma;
    EXPECT_EQ(t.ilReferencias[1]->Referencia, QStringLiteral("TAB_AUX 1+"));   // unchecked
    // An expression that does not pass is kept as the content of TEXTO(), so nothing of it is
    // lost.
    EXPECT_EQ(t.ilReferencias[2]->RetornaRefer(1), QStringLiteral("TEXTO(1+)"));        // rejected
    // Mixed with a first one that fails: each language its own text.
    EXPECT_EQ(t.ilReferencias[3]->RetornaRefer(1), QStringLiteral("TEXTO(1+)"));
    EXPECT_EQ(t.ilReferencias[3]->RetornaRefer(2), QStringLiteral("TEXTO(TEXTO(\"b\"))"));
    EXPECT_TRUE(t.ilReferencias[4]->ilRefer.IsEmpty());
    QStringList slAvisos;
    for (int i = 0; i < 3; ++i) slAvisos << QStringLiteral("T1: Referencia 1 faltan traducciones.");
    for (int i = 0; i < 2; ++i) slAvisos << QStringLiteral("T1: Referencia 4 faltan traducciones.");
    // One notice per language, three for the first reference and two for the fourth. They must
    // come together in one call, since the handler keeps only the last list.
    EXPECT_EQ(gAvisos, slAvisos);
}

// Inline text boxes: the old study-folder prefix goes before the wrapper is
// put around each text; children of one language stay apart; a footer text
// gets its order entry.
TEST_F(PaginasXML, TextosConRutasYPie)
{
    const TFormatoTemporal f(u'.');
    // Sizes 10 and 20 for styles 1 and 2. Verdana matches neither, so both boxes are wrapped.
    Estilos(2);
    NuevoEncabezadoPie(-2, QStringLiteral("Pie"), 40);
    // Two translations of language 1, the first with the old folder prefix in both letter cases.
    // The prefix goes whatever its case, and SRC comes out as src.
    const QByteArray sT = Trad(1, "&lt;img src=\"estudios/PRU/x.png\"&gt; SRC=\"ESTUDIOS/pru/y.png\"") + Trad(1, "b");
    const QByteArray sTextos =
        Texto(1, 1, 1, E("ntipo", "1") + E("html", "0") + Fuente("Verdana", 12, 255, 1) + E("alineacion", "1"), sT) +
        Texto(-2, 5, 2, E("ntipo", "2") + E("html", "0") + Fuente("Verdana", 10, 0) + E("alineacion", "2"), sT);
    ASSERT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1, E("textos", sTextos))))) << Est().sErrorCarga.toStdString();
    const TTexto& t = *P(1, 1).ListText[0];
    ASSERT_EQ(t.ilTxtTextos.Count(), 2);
    const QString sDiv = QStringLiteral("<div style=\"text-align: center; color:#FF0000; font: bold 1.2em Verdana;\">");
    // Kind 1 takes style 1, so 12 over 10 is 1.2em. The quotes of the wrapper are added after the
    // paths are cleaned and are not touched by it.
    EXPECT_EQ(t.ilTxtTextos[0]->sTexto, sDiv + QStringLiteral("<img src=\"x.png\"> src=\"y.png\"</div>"));
    EXPECT_EQ(t.ilTxtTextos[1]->sTexto, sDiv + QStringLiteral("b</div>"));
    EXPECT_EQ(t.ilTxtTextos[1]->nIdioma, 1);
    const TPregunta& c = *DameEncabezadoPie(-2);
    ASSERT_EQ(c.ListText.Count(), 1);
    const TTexto& p = *c.ListText[0];
    // Kind 2 takes style 2, so 10 over 20 is 0.5em, and alignment 2 is right.
    EXPECT_EQ(p.ilTxtTextos[0]->sTexto,
              QStringLiteral("<div style=\"text-align: right; color:#000000; font: 0.5em Verdana;\"><img src=\"x.png\"> src=\"y.png\"</div>"));
    // The footer has no question 5. The number is kept as read and is not used to find an owner.
    EXPECT_EQ(p.nPreg, 5);
    ASSERT_EQ(c.ListCompo.Count(), 1);
    EXPECT_EQ(c.ListCompo[0]->nIndice, 2);
    EXPECT_TRUE(P(1, 1).ListCompo.IsEmpty());
    EXPECT_EQ(Est().nTex, 2);
}

// A text of a template reads its style differently: it is never wrapped, and a font no style has
// gets a new style.
TEST_F(PaginasXML, TextoDeMacro)
{
    Estilos(9);
    const QByteArray s = "<t><nombre>M</nombre><posx>1</posx><posy>2</posy><longx>3</longx><longy>4</longy>"
                         "<alineacion>2</alineacion><enlace>e</enlace><destino>3</destino>" +
                         Fuente("Georgia", 11, 5, 1) + "<texto>" + Trad(1, "a\nb") + Trad(1, "c&#13;\nd") +
                         "</texto><referencias><r><condicion>K</condicion><referencia>" + Trad(2, "1+") +
                         "</referencia></r></referencias></t>";
    TTexto a, b;
    CargarTextoXML(a, Nodo(s));
    // The same text with another alignment, to show that alignment plays no part in finding the
    // style again.
    CargarTextoXML(b, Nodo(QByteArray(s).replace("<alineacion>2", "<alineacion>0")));
    EXPECT_EQ(a.nEstilo, 10);
    EXPECT_EQ(b.nEstilo, 10);   // the style the first made; alignment ignored
    EXPECT_EQ(Est().ListEstilos.Count(), 10);
    // Styles made by the loader are named with a space, the ones from Estilos() with an
    // underscore, so the name shows where this one came from.
    EXPECT_EQ(Est().ListEstilos.Last()->Nombre, QStringLiteral("Estilo 10"));
    EXPECT_EQ(a.nTipo, 1);
    EXPECT_EQ(a.ID, -1);
    EXPECT_EQ(a.nDestino, 3);
    ASSERT_EQ(a.ilTxtTextos.Count(), 2);
    EXPECT_EQ(a.ilTxtTextos[0]->sTexto, QStringLiteral("a\r\nb"));
    // Each line feed gets a carriage return before it, even when one is already there: the
    // character reference gives the first and the conversion the second.
    EXPECT_EQ(a.ilTxtTextos[1]->sTexto, QStringLiteral("c\r\r\nd"));
    ASSERT_EQ(a.ilReferencias.Count(), 1);
    ASSERT_EQ(a.ilReferencias[0]->ilRefer.Count(), 1);
    // The broken expression stays as it was read. The study load would have put it inside TEXTO().
    EXPECT_EQ(a.ilReferencias[0]->ilRefer[0]->Referencia, QStringLiteral("1+"));
    // The study's text counter is left alone, and the identifier stays at -1.
    EXPECT_EQ(Est().nTex, 0);
    TTexto c;
    EXPECT_THROW(CargarTextoXML(c, Nodo("<t><nombre>M</nombre><posx>1.5</posx></t>")), ECargaXML);
}

}   // namespace

namespace {

// Compares the log of a load line by line, since its wording, indentation and order are all part
// of the format.
TEST_F(PaginasXML, LineasDelRegistro)
{
    const TFormatoTemporal f(u'.');
    // The setting has to be in place before the load, which is when the lines are written.
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    const QByteArray sPreg = Pregunta(1, 1, E("textos", Texto(1, 1, 1, Fuente("Arial", 9, 0), Trad(1, "x"))) +
                                                E("videos", Video(1, 1)));
    ASSERT_TRUE(LeePaginas(Pagina(1, sPreg, "<gnpag>7</gnpag>") + Pagina(2, Pregunta(1, 2)) +
                           Pagina("0", {}, "<pregunta n=\"0\"/>")))
        << Est().sErrorCarga.toStdString();
    // The log is closed before it is read, so that its last lines are in the file.
    CerrarLog();
    const QString sLog = QString::fromLatin1(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")));
    QStringList sl;
    // Drops the first two tab-separated columns and keeps the text, whose leading spaces show the
    // depth.
    for (const QString& s : sLog.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) sl << s.section(u'\t', 2);
    const qsizetype k = sl.indexOf(QString::fromUtf8("Carga de páginas"));
    // Without this stop a missing line would give -1, and the comparison below would start at the
    // wrong place.
    ASSERT_GE(k, 0);
    // Pages are numbered by their place in the file, so the "0" page is the third. Only the page
    // that brings a gnpag gets the line with its name and number, and the "0" question logs an
    // empty name.
    const QStringList slEsperadas = {QString::fromUtf8("Carga de páginas"),
                                     "  Carga de página 1",
                                     QString::fromUtf8("Página: Pag1 7"),
                                     "    Carga de pregunta 1",
                                     "    Carga de textos",
                                     "    Carga de videos",
                                     "  Carga de página 2",
                                     "    Carga de pregunta 1",
                                     "  Carga de página 3",
                                     "    Carga de pregunta 1",
                                     QString::fromUtf8("      Añade vars a preg "),
                                     "Carga de arbol"};
    EXPECT_EQ(sl.mid(k, slEsperadas.size()), slEsperadas);
}

// The study-wide sections after the pages log their lines when they hold nodes.
TEST_F(PaginasXML, LineasDeArbolGruposYFlujos)
{
    const TFormatoTemporal f(u'.');
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    // One node for each section, as a section without nodes would write no line. The group runs
    // from question 0 to 0 and the flow from field A to itself, so the single page below is
    // enough.
    const QByteArray sResto =
        E("arbol", "<e><preg>1</preg><id_compo>1</id_compo><tipo>V</tipo></e>") +
        E("grupos", "<g><nombre>G</nombre><pregini>0</pregini><pregfin>0</pregfin><metodo>0</metodo>"
                    "<numpreg>1</numpreg></g>") +
        E("listasgrupos", "<l><nombre>L</nombre><grupini>1</grupini><grupfin>1</grupfin><metodo>0</metodo>"
                          "<numpreg>1</numpreg></l>") +
        E("flujos", "<f><nomvarpri>A</nomvarpri><varsec><s><defcod>1</defcod><nomvarini>A</nomvarini>"
                    "<nomvarfin>A</nomvarfin></s></varsec></f>");
    ASSERT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1, Campos(Campo(0, "A", 1, 1)))), sResto))
        << Est().sErrorCarga.toStdString();
    CerrarLog();
    const QString sLog = QString::fromLatin1(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")));
    QStringList sl;
    for (const QString& s : sLog.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) sl << s.section(u'\t', 2);
    const qsizetype k = sl.indexOf(QStringLiteral("Carga de arbol"));
    ASSERT_GE(k, 0);
    // Takes everything to the end of the log, so an extra line after the versions would fail too.
    EXPECT_EQ(sl.mid(k), QStringList({"Carga de arbol", "Carga de grupos", "Carga de listas de grupos",
                                      "Carga de flujos", "Carga de versiones"}));
    // Shows that the flow was not only logged: its defcod reached the field. The group's name
    // likewise reached the question.
    EXPECT_EQ(DameVariable(0)->nDefCodFlujo, 1);
    EXPECT_EQ(DamePreguntaGlobal(0)->sNomListPreg, QStringLiteral("G"));
}

// A legacy study opened from a folder named in other letters writes its
// player files into that folder.
TEST_F(PaginasXML, ArchivoDeReproductorEnLaCarpetaDelEstudio)
{
    // The folder is made in small letters while the study code below is in capitals, and the path
    // must use the name on disk.
    QDir().mkpath(gComun.sCarpetaEstudios + QStringLiteral("widgets"));
    Est().sCodigo = QStringLiteral("WIDGETS");
    EXPECT_EQ(RutaXMLReproductor(QStringLiteral("R")), gComun.sCarpetaEstudios + QStringLiteral("widgets/R.XML"));
}

}   // namespace

namespace {

// References between the fields of one template page after each of its
// questions: parts named by a read name take that field's final name, the
// others are dropped when one part matches; a table's fields were read under
// no name.
TEST_F(PaginasXML, ReferenciasEntreCamposDePlantilla)
{
    PonCarpetaEstudio(Carpeta());
    QDir().mkpath(Carpeta());
    auto Con = [](const char* sNombre, const char* sElemento, const char* sValor) {
        const QByteArray e(sElemento);
        return CampoMacroXML(sNombre, "").replace(QByteArray("<" + e + "></" + e + ">"),
                                                  QByteArray("<" + e + ">" + sValor + "</" + e + ">"));
    };
    // Hides the helper of the same name in krx: questions of a template carry no number or name.
    auto Pregunta = [](const QByteArray& sCampos, const QByteArray& sTabla = QByteArray()) -> QByteArray {
        return "<p><posy>4</posy><longx>5</longx><longy>6</longy><color>1</color><bloque>0</bloque>" + sTabla +
               "<variables>" + sCampos + "</variables></p>";
    };
    const QByteArray sTabla =
        "<tabitems><t><textosti><f><texto><x i=\"1\"><traduccion>uno</traduccion></x></texto></f></textosti>"
        "<nomvar>T</nomvar><tipovar>1</tipovar><necesaria>0</necesaria><color>3</color><porcentaje>40</porcentaje>"
        "<tipotabla>2</tipotabla><codigosti/></t></tabitems>";
    // The table's fields are registered under no read name, so the question after it has to match
    // names without being thrown out of step by them.
    const QByteArray sFila = Pregunta(Con("fila", "varabiertas", "a"), sTabla);
    const QByteArray sCuadroUno = QByteArray(CampoMacroXML("a", "")).replace("<cuadro>-1</cuadro>", "<cuadro>1</cuadro>");
    // P1 is taken: the page's p1 becomes P1_1, and its p1_1 P1_1_1.
    const std::vector<QByteArray> sRenombres = {
        Pregunta(Con("a", "varabiertas", "p1;zz") + Con("b", "varsemiabierta", "p1") + CampoMacroXML("p1", "")),
        Pregunta(CampoMacroXML("p1_1", "")), Pregunta(CampoMacroXML("c", ""))};
    struct Caso {
        const char* sCaso;
        std::vector<QByteArray> preguntas;   // of one template page
        const char* sCampo;                  // final name of the field looked at
        const char* sAbiertas;
        const char* sSemiabierta;
    };
    // In the third case p1 is dropped after the first question because b matched, so reading p1
    // later does not bring it back. In the second nothing matched at first, so the reference was
    // kept whole and is settled by the next question.
    const Caso aCasos[] = {
        {"P2 no leído", {Pregunta(Con("p1", "varabiertas", "p1;p2"))}, "P1_1", "P1_1", ""},
        {"leído en la pregunta siguiente", {Pregunta(Con("a", "varsemiabierta", "p1")), Pregunta(CampoMacroXML("p1", ""))},
         "A", "", "P1_1"},
        {"reescrito otra vez", {Pregunta(Con("a", "varabiertas", "b;p1") + CampoMacroXML("b", "")),
                                Pregunta(CampoMacroXML("p1", ""))}, "A", "B", ""},
        {"tras una tabla", {sFila, Pregunta(CampoMacroXML("a", "") + Con("b", "varabiertas", "zz;a"))}, "B", "A", ""},
        {"cuadro del archivo", {sFila, Pregunta(sCuadroUno + Con("b", "varsemiabierta", "a") +
                                                Con("c", "varabiertas", "a;b").replace("<varsemiabierta></varsemiabierta>",
                                                                      "<varsemiabierta>a</varsemiabierta>"))},
         "C", "A;B", "A"},
        {"renombrado otra vez", sRenombres, "A", "P1_1_1", ""},
        {"renombrado otra vez, semiabierta", sRenombres, "B", "", "P1_1_1"},
        {"sin separar por ~ ni $", {Pregunta(CampoMacroXML("x$y", "") + Con("b", "varabiertas", "x$y;zz"))}, "B", "X$Y", ""},
    };
    // Each case with the page's rewrite kept from question to question, and
    // with the whole page looked at again after each.
    for (const Caso& k : aCasos)
        for (const bool fGuardada : {true, false}) {
            SCOPED_TRACE(std::string(k.sCaso) + (fGuardada ? "" : ", sin guardar"));
            // Names left from the run before would be taken and change the suffixes, so fields and
            // tables start empty and only P1 is registered again.
            LiberaRegistros();
            Est().ListTablasItems.Clear();
            RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("P1"), tvNumMet));
            std::vector<std::unique_ptr<TPregunta>> preguntas;
            // Shared by all the questions of the page, because a later question has to see the
            // names read by the earlier ones.
            QStringList a, b, c;
            // One object for each run: it belongs to a single template page and must not pass to
            // the next.
            TReferenciasMacroXML r;
            for (const QByteArray& s : k.preguntas) {
                preguntas.push_back(std::make_unique<TPregunta>(QString(), 0));
                CargarComponentesPreguntaXML(*preguntas.back(), Nodo(s), a, b, c, fGuardada ? &r : nullptr);
            }
            const TVariableQue* v = DameVariable(BuscaVariable(QString::fromLatin1(k.sCampo)));
            // On failure it prints the final names that were given, which shows how the field was
            // renamed instead.
            ASSERT_TRUE(v) << b.join(u'|').toStdString();
            EXPECT_EQ(v->sVarAbiertas, QString::fromLatin1(k.sAbiertas));
            EXPECT_EQ(v->sVarSemiabierta, QString::fromLatin1(k.sSemiabierta));
        }
}

}   // namespace
