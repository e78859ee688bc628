/*
 * Drives the whole-study check, ComprobarTodo, and compares its error and warning lists, and the
 * repairs it leaves in the model, with exact expectations. The fixture opens a study with one
 * question, builds fields, codes, jumps, languages and tables in it through small helpers, and
 * hooks a recorder in place of the dialog that shows the results. A test builds a model, runs the
 * check through Comprueba and then reads the study's lists, which the next run fills anew. Model,
 * log and callbacks are global state, so set-up and tear-down must stay paired. Many tests run the
 * check twice, with and without compiling, because some problems are looked for in one mode and
 * not in the other.
 */
#include "../editing/EntornoEdicion.h"
#include "checking/Comprobar.h"
#include "checking/Referencias.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Progreso.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"

#include <QFile>
#include <ostream>

// googletest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace beside QString. Inside the anonymous namespace below it would not be found, and failed
// comparisons would show strings as lists of characters.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Holds the lines of the last call to the dialog, while the counter beside it tells whether a run
// opened one at all. A list left from an earlier run can therefore not pass for a new one.
QStringList gDialogo;
int gVecesDialogo = 0;
void RegistraDialogo(const QStringList& sl)
{
    gDialogo = sl;
    ++gVecesDialogo;
}

class ComprobarTest : public EntornoEdicion {
protected:
    // The base set-up comes first, since the calls after it work on the study it prepares.
    // Question 1 of page 1 is created here, which is why Campo can default to page 1 and question
    // 1.
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        gDialogo.clear();
        gVecesDialogo = 0;
        EstablecerMostrarAvisosCarga(RegistraDialogo);
        NuevaPregunta(1, U("Q1"));
        Est().ListIdiomas[0]->sIdiomaAuto = U("Español");
    }
    // Undoes the global hooks before the base tears the study down. The log is switched off and
    // closed first because its file is read back from the test folder.
    void TearDown() override
    {
        EstablecerMostrarAvisosCarga(nullptr);
        ReiniciarEstadoReferencias();
        gComun.fLogActivo = false;
        CerrarLog();
        EntornoEdicion::TearDown();
    }
    // NuevaVariable gives the registry index, and the field is then appended to the question. Page
    // and question count from 1 and must exist already. The order of calls is the order of the
    // fields in the question, on which the tests about intercalated fields depend. The pointer
    // returned belongs to the registry.
    TVariableQue* Campo(const char* sNombre, TTipoVar t = tvCatNom, int nPag = 1, int nPreg = 1)
    {
        const int n = NuevaVariable(U(sNombre), t, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        return DameVariable(n);
    }
    // Appends without looking for repeats, so calling it twice with the same sDef builds a
    // duplicated code. The text is stored for language 1 alone, which leaves the code untranslated
    // in any second language.
    static void Codigo(TVariableQue* v, const char* sDef, const char* sTexto = "c")
    {
        auto c = std::make_unique<TCodigoQue>();
        c->DefCod = U(sDef);
        c->ilTxtCods.Add(std::make_unique<TTXTCodigos>(TTXTCodigos{U(sTexto), 1}));
        v->Codigos->Add(std::move(c));
    }
    // An empty sCond makes a jump without condition. The target is stored as given, so names that
    // do not exist can be tested.
    static void Salto(TVariableQue* v, const char* sDestino, const char* sCond = "")
    {
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U(sDestino);
        s->sCondicion = U(sCond);
        v->Saltos.Add(std::move(s));
    }
    static void Filtro(TVariableQue* v, const char* sDestino)
    {
        auto s = std::make_unique<TFiltroQue>();
        s->sNomVar = U(sDestino);
        v->Filtros.Add(std::move(s));
    }
    TIdiomas* Idioma(int n, const char* sDesc, bool fActivo = true)
    {
        auto l = std::make_unique<TIdiomas>();
        l->nIdioma = n;
        l->sDescripcion = U(sDesc);
        l->sIdiomaAuto = U(sDesc);
        l->factivo = fActivo;
        // The raw pointer is taken before the move, since l is null afterwards. The object itself
        // stays where it is, so p remains good while the list owns it.
        TIdiomas* p = l.get();
        Est().ListIdiomas.Add(std::move(l));
        return p;
    }
    // The XML field takes JSON text in these tests. Left empty, it stands for a table that has its
    // columns declared but no data.
    TTablaXML* Tabla(const char* sNombre, QStringList slCampos, const char* sXML = "")
    {
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = U(sNombre);
        t->slCampos = std::move(slCampos);
        t->XML = U(sXML);
        TTablaXML* p = t.get();
        Est().ListTablasXML.Add(std::move(t));
        return p;
    }
    // The defaults are a check outside saving and with compiling, the mode that looks at the most.
    bool Comprueba(bool fGuardando = false, bool fCompilar = true) { return ComprobarTodo(fGuardando, fCompilar); }
    // This is a reference to the live list, not a snapshot. A test that compares two runs has to
    // copy it first, or it would compare the list with itself.
    const QStringList& Errores() { return Est().slErrores; }
    const QStringList& Avisos() { return Est().slWarnings; }
    static QString E(const char* s) { return U("[Error] -> ") + U(s); }
    static QString A(const char* s) { return U("[Aviso] -> ") + U(s); }
};

// ----------------------------------------------------------------- driver

TEST_F(ComprobarTest, LimiteDeVariables)
{
    Campo("P1");
    // Counting starts at NumVariables() because the system variables and P1 are already
    // registered. The loop stops with exactly 15495 in the registry, the highest count that gives
    // no error.
    for (int i = NumVariables(); i < 15495; ++i) NuevaVariable(U("V") + QString::number(i), tvCatNom, true);
    const QString sLimite = E("El número de variables es superior a 15495. Esto supondrá problemas en la descarga de ficheros.");
    EXPECT_TRUE(Comprueba(false, false));
    EXPECT_FALSE(Errores().contains(sLimite));
    // One more makes 15496, the first count over the limit.
    NuevaVariable(U("ULTIMA"), tvCatNom, true);
    EXPECT_FALSE(Comprueba(false, false));
    EXPECT_EQ(Errores(), QStringList{sLimite});
}

TEST_F(ComprobarTest, VariablesDeSistema)
{
    Campo("P1");
    // Exchanging two neighbours puts both out of place, so one move gives two lines, one for each
    // displaced name.
    MueveVariableRegistro(10, 11);
    EXPECT_FALSE(Comprueba());
    EXPECT_EQ(Errores(), QStringList({E("ID_CONTACTO : no está ordenada correctamente"),
                                      E("ESTADO : no está ordenada correctamente")}));
    // A missing one: reported by name, and its slot holds another field.
    InvalidaIndiceVariables();
    DameVariable(0)->sNomVar = U("OTRA");
    // The name was written straight into the field, so the index by name has to be dropped again,
    // or the check could still find ESTUDIO through the old entry.
    InvalidaIndiceVariables();
    Comprueba();
    EXPECT_TRUE(Errores().contains(E("Debe existir la variable ESTUDIO")));
    EXPECT_TRUE(Errores().contains(E("ESTUDIO : no está ordenada correctamente")));
}

TEST_F(ComprobarTest, PocasVariablesNoDanLineasDeSlot)
{
    std::vector<std::unique_ptr<TVariableQue>> vQuitadas;
    // Each pointer goes into the vector before its slot is removed, so the field has an owner once
    // the registry lets go of it. Removing from the end keeps the first three system variables in
    // their places.
    while (NumVariables() > 3) {
        vQuitadas.emplace_back(DameVariable(NumVariables() - 1));
        QuitaVariableRegistro(NumVariables() - 1);
    }
    Comprueba();
    // With 3 variables left, the 10 absent names are reported, but no slot is called out of order,
    // as the slots to compare do not exist.
    EXPECT_EQ(Errores().filter(U("no está ordenada")).size(), 0);
    EXPECT_EQ(Errores().filter(U("Debe existir")).size(), 10);
}

TEST_F(ComprobarTest, IncidenciasMacrosYAvisos)
{
    Campo("P1");
    // Three occurrences of 3 give two lines: the first is accepted and each later one is reported.
    // The 5 between them shows that repeats need not be adjacent.
    for (int n : {3, 5, 3, 3}) {
        auto i = std::make_unique<TIncidencia>();
        i->nInci = n;
        Est().ListInci.Add(std::move(i));
    }
    auto m = std::make_unique<TMacroQue>();
    m->sNomMacro = U("MAC");
    Est().ListaMacros.Add(std::move(m));
    Comprueba(false);
    EXPECT_EQ(Errores(), QStringList({E("Incidencia 3 repetida"), E("Incidencia 3 repetida")}));
    EXPECT_EQ(gVecesDialogo, 1);
    // The pending macro is reported when saving; the run before, with the same macro in the study,
    // gave just the two repeated incidents.
    Comprueba(true);
    EXPECT_TRUE(Errores().contains(E("MAC no ha sido ejecutada")));
    EXPECT_EQ(gVecesDialogo, 1);   // never while saving

    // Emptied so that the next run has a warning and no errors. That shows that a warning alone
    // still returns true and still opens the dialog.
    Est().ListInci.Clear();
    Est().ListaMacros.Clear();
    Est().sFichExtern = U("http://x/a.js");
    EXPECT_TRUE(Comprueba(false));
    EXPECT_EQ(Avisos(), QStringList{A("Referencia a ficheros externos en otros servidores (http) Este tipo de ficheros sólo será funcional en CAWI y CATI")});
    EXPECT_EQ(gDialogo, Avisos());
    EXPECT_EQ(gVecesDialogo, 2);
}

TEST_F(ComprobarTest, PrefijosUnaVezYLineaDeTiempo)
{
    Campo("P1");
    AnyadePagina(U("P2"));
    gComun.fLogActivo = true;
    Comprueba();
    // A copy, because the next run refills the list. Equal results prove that the "[Error] -> "
    // prefix is put on once per run and does not pile up on old lines.
    const QStringList slPrimera = Errores();
    Comprueba(false, false);
    EXPECT_EQ(Errores(), slPrimera);
    ASSERT_EQ(slPrimera.size(), 1);
    EXPECT_EQ(slPrimera[0], E("ATENCIÓN: La página 2 no contiene ninguna pregunta"));
    // The file is closed before it is read, so that both lines have reached the disk.
    CerrarLog();
    const QStringList slLog = QString::fromLatin1(carpeta.Leer(U("comprobartodo.txt"))).split(U("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(slLog.size(), 2);
    // The first two tab-separated fields are skipped, and the text starts at the third. The digit
    // follows the compile flag: 1 for the first run, 0 for the second.
    EXPECT_TRUE(slLog[0].section(u'\t', 2).startsWith(U("Comprobartodo 1 :")));
    EXPECT_TRUE(slLog[1].section(u'\t', 2).startsWith(U("Comprobartodo 0 :")));
    bool fOk = false;
    // What follows " :" must read as a whole number. The value depends on the run, so it is not
    // compared.
    slLog[1].section(U(" :"), 1).toInt(&fOk);
    EXPECT_TRUE(fOk);
}

// The progress windows of the check, in order, with their maxima and the
// steps they advance.
class RegistroProgreso : public TIndicadorProgreso {
public:
    QStringList sl;
    void Mostrar(const QString& sTit, int nMax) override { sl << sTit + u'/' + QString::number(nMax); }
    // Joins consecutive steps into one entry: after "+1" a second call turns it into "+2". Any
    // other event in between starts a new "+1", so the list shows which window each step belongs
    // to.
    void Inc() override
    {
        if (!sl.isEmpty() && sl.last().startsWith(u'+')) sl.last() = u'+' + QString::number(sl.last().mid(1).toInt() + 1);
        else sl << U("+1");
    }
    void Dec() override { sl << U("-"); }
    void ActivarMen(const QString& s) override { sl << s; }
    void Men(const QString& s) override { sl << s; }
    void Actualizar(const QString& sTit, int nMax) override { sl << U("=") + sTit + u'/' + QString::number(nMax); }
    void Cerrar() override { sl << U("x"); }
};

// Fixes the order of the windows, their titles and maxima, and the steps taken. A new pass in the
// check, or a step moved to another place, changes this list.
TEST_F(ComprobarTest, VentanasDeProgreso)
{
    Campo("P1");
    NuevaPregunta(1, U("Q2"));
    Campo("P2", tvCatNom, 1, 2);
    AnyadePagina(U("P2"));
    NuevaPregunta(2, U("Q3"));
    Campo("P3", tvCatNom, 2, 1);
    auto l = std::make_unique<TListPreg>(U("L"));
    // The list limits count questions from 0, while DamePregunta counts from 1, so 0 to 1 covers
    // Q1 and Q2. The nListPreg set below is the index of the list in ListPreg.
    l->nPregIni = 0;
    l->nPregFin = 1;
    Est().ListPreg.Add(std::move(l));
    DamePregunta(1, 1)->nListPreg = DamePregunta(1, 2)->nListPreg = 0;
    RegistroProgreso r;
    // The global indicator points to a local object, so it is reset right after the run, before r
    // goes out of scope.
    EstablecerIndicadorProgreso(&r);
    Comprueba(false, false);
    EstablecerIndicadorProgreso(nullptr);
    const QString nV = QString::number(NumVariables());
    // The variables window steps once per variable and the design window once per page, two here.
    // The groups window has the number of variables as its maximum but advances once, for the
    // single list. With no special flows its window opens with 0 and closes without a step.
    EXPECT_EQ(r.sl, QStringList({U("Comprobar coherencia/") + nV, U("Comprobando lista de variables"), U("+") + nV, U("x"),
                                 U("Comprobar coherencia/2"), U("Comprobando diseño de cuestionario"), U("+2"), U("x"),
                                 U("Comprobar coherencia/") + nV, U("Comprobando grupos de preguntas"), U("+1"), U("x"),
                                 U("Comprobar coherencia/0"), U("Comprobando flujos especiales"), U("x"),
                                 U("Comprobar coherencia  Macros/2"), U("Comprobando diseño de cuestionario"), U("x")}));
}

TEST_F(ComprobarTest, GrupoDeVariablesDeLasListas)
{
    TVariableQue* a = Campo("A");
    NuevaPregunta(1, U("Q2"));
    TVariableQue* b = Campo("B", tvCatNom, 1, 2);
    NuevaPregunta(1, U("Q3"));
    TVariableQue* c = Campo("C", tvCatNom, 1, 3);
    // C lies outside the list, and its value of 7 must survive. A and B, on the two questions of
    // the list, both receive group 1.
    c->ngrupo = 7;
    auto l = std::make_unique<TListPreg>(U("L"));
    l->nPregIni = 0;
    l->nPregFin = 1;
    Est().ListPreg.Add(std::move(l));
    DamePregunta(1, 1)->nListPreg = DamePregunta(1, 2)->nListPreg = 0;
    Comprueba();
    EXPECT_EQ(a->ngrupo, 1);
    EXPECT_EQ(b->ngrupo, 1);
    EXPECT_EQ(c->ngrupo, 7);
}

// ------------------------------------------------------------ design pass

TEST_F(ComprobarTest, PaginasYPreguntasVacias)
{
    AnyadePagina(U("P2"));
    NuevaPregunta(1, U("Q2"));
    TVariableQue* h = Campo("OCULTA", tvAlf, 1, 2);
    // A hidden field still counts as an element, so Q2 gives no error although nothing in it is
    // visible. Q1, without any field, does.
    h->fOculta = true;
    Comprueba();
    EXPECT_EQ(Errores(), QStringList({E("Página :1 Q1:La pregunta no contine ningun elemento."),
                                      E("ATENCIÓN: La página 2 no contiene ninguna pregunta")}));
    // The check also renumbers the model: the second question carries 2 in both of its numbers,
    // and its single field becomes number 1 of question 2.
    TPregunta* q = DamePregunta(1, 2);
    EXPECT_EQ(q->nPreg, 2);
    EXPECT_EQ(q->nPregunta, 2);
    EXPECT_EQ(h->nVari, 1);
    EXPECT_EQ(h->nPreg, 2);
}

TEST_F(ComprobarTest, TextosSinTraducir)
{
    // Language 1 is the one whose texts need a translation. English is active and checked; the
    // inactive language must give no line.
    Est().ListIdiomas[0]->fdefecto = true;
    Idioma(2, "English");
    Idioma(3, "Français", false);
    AnyadePagina(U("P2"));
    NuevaPregunta(2, U("Q2"));
    Campo("X");
    TVariableQue* p1 = Campo("P1", tvCatNom, 2, 1);
    for (const char* d : {"1", "2", "3"}) Codigo(p1, d);
    // Codes 1 and 2 get their English text, so code 3 is the one reported.
    for (int i = 0; i < 2; ++i) (*p1->Codigos)[i]->GuardaCodigo(2, U("en"));
    // All four properties have text in language 1 alone, yet two lines are expected: the check
    // does not look at every property.
    for (const char* sProp : {"otra", "texto_min", "textos_fila", "texto"}) {
        auto f = std::make_unique<TPropsFlash>();
        f->sPropiedad = U(sProp);
        f->GuardaProp(1, U("es"));
        p1->Flash.Add(std::move(f));
    }
    Comprueba();
    EXPECT_EQ(Avisos().filter(U("pagina:2")),
              QStringList({A("Ausencia de texto en pagina:2 - Idioma: English Variable: P1 - Código 3"),
                           A("Ausencia de texto en pagina:2 - Idioma: English Flash 1"),
                           A("Ausencia de texto en pagina:2 - Idioma: English Flash 2")}));
    EXPECT_TRUE(Avisos().filter(U("Français")).isEmpty());
    QString s;
    // Asked about language 1, in which all the texts of the page were written, the search finds
    // nothing.
    BuscarTextosSinTraducir(2, 1, s);
    EXPECT_TRUE(s.isEmpty());
}

// The labels of a page in display order: a field's codes, controls (not
// trimmed), default values and help, a text and its references, and an
// item-table question's header, sub-table codes and rows only.
TEST_F(ComprobarTest, EtiquetasDeTextosSinTraducir)
{
    TVariableQue* p = Campo("P1");
    Codigo(p, "1");
    // The first control gets a single blank in language 2 and counts as translated. The second
    // gets nothing and is reported as Control 2.
    for (const char* sMen : {" ", ""}) {
        auto k = std::make_unique<TControlQue>();
        k->GuardaControl(1, U("m"));
        if (*sMen) k->GuardaControl(2, U(sMen));
        p->Controles.Add(std::move(k));
    }
    // A default value empty in both languages is not missing a translation. It still takes up a
    // position, so the next one is reported as number 2.
    p->ValDefs.Add(std::make_unique<TValDefQue>());
    auto d = std::make_unique<TValDefQue>();
    d->GuardaValdef(1, U("TEXTO(hola)"));
    p->ValDefs.Add(std::move(d));
    p->GuardaAyuda(1, U("ayuda"));
    NuevoTexto(1, 1, U("T"));
    TTexto* t = DameTexto(1, 1, 1);
    t->sNombre = U("T1");
    t->GuardaTexto(1, U("hola"));
    // Unlike a control, a text made of blanks counts as untranslated, so T1 appears in the result.
    t->GuardaTexto(2, U("  "));
    // Of the two references, the first has no content and is passed over, while the second has
    // content in language 1 alone and is reported.
    for (int i = 0; i < 2; ++i) t->ilReferencias.Add(std::make_unique<TTXTRefer>());
    t->ilReferencias[1]->GuardaRefer(1, U("TEXTO(a)"));
    QString s;
    BuscarTextosSinTraducir(1, 2, s);
    EXPECT_EQ(s, U(" Variable: P1 - Código 1; Variable: P1 - Control 2; Variable:P1 - Valor por defecto 2; Variable: P1 - Ayuda; T1; Referencia 2en texto T1"));
    // A text whose own number does not match its entry is not looked at.
    t->nTex = 5;
    BuscarTextosSinTraducir(1, 2, s);
    EXPECT_FALSE(s.contains(U("T1")));

    NuevaPregunta(1, U("QT"));
    TPregunta* q = DamePregunta(1, 2);
    auto ti = std::make_unique<TTablaitems>();
    ti->nTablaitems = 4;
    ti->GuardaTextoPreg(1, U("cabecera"));
    for (int n = 0; n < 2; ++n) {
        auto st = std::make_unique<TSubTablaitems>();
        for (int k = 0; k < 2; ++k) {
            auto cod = std::make_unique<TTXTTICod>();
            cod->GuardaCodigoTI(1, U("c"));
            // One of the four sub-table codes is translated, the first of the second sub-table.
            // The expected labels are therefore Codigo 1 and 2 for the first sub-table and Codigo
            // 2 for the second.
            if (n == 1 && k == 0) cod->GuardaCodigoTI(2, U("c"));
            st->Codigos.Add(std::move(cod));
        }
        ti->ilSubtablas.Add(std::move(st));
    }
    for (int k = 0; k < 2; ++k) {
        auto f = std::make_unique<TTXTTITextos>();
        // Row 1 has text in language 2 and passes. Row 2 has none in any language and is still
        // reported, unlike the empty default value above.
        if (k == 0) f->GuardaTextoTI(2, U("fila"));
        ti->ilTextos.Add(std::move(f));
    }
    Est().ListTablasItems.Add(std::move(ti));
    q->Bloque = 1;
    // The question finds its table by this number, which matches nTablaitems and is not a position
    // in the list.
    q->nTitems = 4;
    const int n = NuevaVariable(U("FILA"), tvCatNom, true);
    AnyadeVariablePreg(1, 2, n);
    // This code has no second language either, but in an item-table question it gives no label.
    // The expected ending has nothing between the help of P1 and the table header, and nothing
    // after the last row.
    Codigo(DameVariable(n), "1");
    BuscarTextosSinTraducir(1, 2, s);
    EXPECT_TRUE(s.endsWith(U(" - Ayuda; Texto pregunta tabla ; Codigo 1 de subtabla ; Codigo 2 de subtabla ; Codigo 2 de subtabla ; Texto fila 2")))
        << s.toStdString();
}

TEST_F(ComprobarTest, TextoDeEncabezadoSinTraducirYReferencias)
{
    Est().ListIdiomas[0]->fdefecto = true;
    Idioma(2, "English");
    Campo("X");
    // The number -1 selects the header in place of a page, here and in the calls below.
    NuevoEncabezadoPie(-1, U("Cabecera"), 20);
    NuevoTexto(1, -1, U("T"));
    TTexto* t = DameEncabezadoPie(-1)->ListText[0];
    t->sNombre = U("TX");
    t->GuardaTexto(1, U("hola"));
    // A leftover entry that the check has to clear, even in a run without compiling.
    t->slCodComp << U("viejo");
    auto r = std::make_unique<TTXTRefer>();
    r->Referencia = U("foo(x)");
    t->ilReferencias.Add(std::move(r));
    Comprueba(false, false);
    EXPECT_TRUE(Avisos().contains(A("Ausencia de texto enEncabezado - Idioma: English Texto TX")));
    EXPECT_TRUE(Errores().contains(E("(Encabezado) - Referencia 1 en texto TX: foo(x)")));
    EXPECT_TRUE(t->slCodComp.isEmpty());
}

// ----------------------------------------------------------------- fields

TEST_F(ComprobarTest, NombresYEnlacesDeAbiertas)
{
    Campo("P1");
    TVariableQue* q = Campo("Q1X");
    // Renamed after creation to get a pair that differs in case alone. Names are compared without
    // regard to case, and each field is reported with its own spelling.
    q->sNomVar = U("p1");
    InvalidaIndiceVariables();
    TVariableQue* c = Campo("C");
    c->sVarAbiertas = U("A;B");
    TVariableQue* a = Campo("A", tvAlf);
    // X falls between A and B, the two open fields of C, and that gives the error. X2 below
    // follows both open fields of C2 and is no problem.
    TVariableQue* x = Campo("X");
    TVariableQue* b = Campo("B", tvAlf);
    a->sVarSemiabierta = U("C");
    b->sVarSemiabierta = U("C");
    NuevaPregunta(1, U("Q2"));
    TVariableQue* c2 = Campo("C2", tvCatNom, 1, 2);
    c2->sVarAbiertas = U("A2;B2");
    Campo("A2", tvAlf, 1, 2)->sVarSemiabierta = U("C2");
    Campo("B2", tvAlf, 1, 2)->sVarSemiabierta = U("C2");
    Campo("X2", tvAlf, 1, 2);
    Comprueba(false, false);
    EXPECT_TRUE(Errores().contains(E("P1: El nombre de la variable está duplicado")));
    EXPECT_TRUE(Errores().contains(E("p1: El nombre de la variable está duplicado")));
    EXPECT_EQ(Errores().filter(U("semiabierta y existen")),
              QStringList{E("C: La variable es semiabierta y existen variables intercaladas entre la variable codificada y las variable/s abierta/s")});
    EXPECT_EQ(b->sVarSemiabierta, U("C"));
    (void)x;
}

// Links of open fields are set right without a line, also when they named
// another field.
TEST_F(ComprobarTest, EnlaceSobrescritoEnSilencio)
{
    TVariableQue* c = Campo("C");
    Codigo(c, "1");
    c->sVarAbiertas = U("A");
    TVariableQue* a = Campo("A", tvAlf);
    Campo("D");
    // The three links disagree: C lists A, A names D, and code 1 of C names D too. The list in C
    // wins and the other two are rewritten to match it.
    a->sVarSemiabierta = U("D");
    a->nCodSemiabierta = U("1");
    (*c->Codigos)[0]->sVarAbierta = U("D");
    EXPECT_TRUE(Comprueba(false, false));
    EXPECT_EQ(a->sVarSemiabierta, U("C"));
    EXPECT_EQ((*c->Codigos)[0]->sVarAbierta, U("A"));
    EXPECT_TRUE(Avisos().isEmpty()) << Avisos().join(u'\n').toStdString();
    EXPECT_EQ(gVecesDialogo, 0);
}

TEST_F(ComprobarTest, DestinosDeSaltosYFiltros)
{
    TVariableQue* p = Campo("P1");
    // Jumps and filters accept opposite special targets. "?" is wrong for a jump and right for a
    // filter; "@CAMBIARIDIOMA@" is right for a jump and wrong for a filter.
    Salto(p, "?");
    Salto(p, "@CAMBIARIDIOMA@");
    Salto(p, "P1", "P1=(");
    Filtro(p, "?");
    Filtro(p, "@CAMBIARIDIOMA@");
    Comprueba(false, false);
    EXPECT_EQ(Errores(), QStringList({E("Salto 1 de P1: ?"), E("Filtro 2 de P1: @CAMBIARIDIOMA@")}));
    // The broken condition of jump 3 shows up when compiling, while bad targets are reported in
    // either mode.
    Comprueba(false, true);
    EXPECT_TRUE(Errores().contains(E("Salto 3 de P1: P1=(")));
}

TEST_F(ComprobarTest, ReferenciasATablas)
{
    TVariableQue* p = Campo("P1");
    Tabla("t", {"id", "nombre"});
    // The first reference finds table t although it is written T, and is then rejected for a
    // field, its order being empty. The second names no existing table. The third, with a real
    // column as its order, passes.
    for (auto [sTabla, sOrden] : {std::pair{"T", ""}, {"no", "id"}, {"t", "nombre"}}) {
        auto r = std::make_unique<TRefTabQue>();
        r->sTabla = U(sTabla);
        r->sCamposAVisualizar = U("*");
        r->sCampoMostrar = U("id");
        r->sOrden = U(sOrden);
        p->RefTabs.Add(std::move(r));
    }
    Comprueba(false, false);
    EXPECT_EQ(Errores(), QStringList({E("Referencia 1 de P1 :El campo especificado no pertenece a la tabla"),
                                      E("Referencia 2 de P1 :La tabla especificada no es correcta")}));
}

TEST_F(ComprobarTest, AbiertaSinSuCodigoCopiaSaltosUnaVez)
{
    TVariableQue* c = Campo("C");
    Codigo(c, "1");
    Codigo(c, "2");
    Salto(c, "@FINALIZAR@", "C=1");
    TVariableQue* o = Campo("AB", tvAlf);
    o->sVarSemiabierta = U("C");
    // C has codes 1 and 2, so 9 matches none and is reported. The jumps of C are copied to AB all
    // the same.
    o->nCodSemiabierta = U("9");
    Comprueba(false, false);
    EXPECT_EQ(Errores(), QStringList{E("Error en código de la variable AB")});
    ASSERT_EQ(o->Saltos.Count(), 1);
    EXPECT_EQ(o->Saltos[0]->sNomVar, U("@FINALIZAR@"));
    EXPECT_FALSE(o->Saltos[0]->fSistema);
    Comprueba(false, true);
    // Further runs must recognise the copied jump; without that AB would gain one more on each
    // check.
    EXPECT_EQ(o->Saltos.Count(), 1);
    o->nCodSemiabierta = U("2");
    Comprueba(false, false);
    // Once the code exists, the link is completed from the other side: code 2 of C now names AB.
    EXPECT_EQ((*c->Codigos)[1]->sVarAbierta, U("AB"));
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(ComprobarTest, ControlesAlaUltimaAbiertaYOrden)
{
    TVariableQue* c = Campo("C");
    c->sVarAbiertas = U("A;B");
    TVariableQue* a = Campo("A", tvAlf);
    TVariableQue* b = Campo("B", tvAlf);
    a->sVarSemiabierta = b->sVarSemiabierta = U("C");
    const auto control = [](TVariableQue* v, int nAccion, const char* sId) {
        auto k = std::make_unique<TControlQue>();
        k->Accion = nAccion;
        k->sDescrip = U(sId);
        v->Controles.Add(std::move(k));
    };
    control(c, 1, "c1");
    control(c, 2, "c2");
    control(c, 1, "c3");
    control(c, 0, "c4");
    control(a, 1, "a1");
    const auto ids = [](TVariableQue* v) {
        QStringList sl;
        for (const auto& k : v->Controles) sl << k->sDescrip;
        return sl;
    };
    Comprueba(false, false);
    EXPECT_TRUE(ids(c).isEmpty());
    EXPECT_TRUE(ids(a).isEmpty());
    // All controls end in B, the last open field, sorted by action 0, 1, 1, 1, 2. Among those with
    // action 1 the ones from C come first, c3 before c1, and then a1 from A.
    EXPECT_EQ(ids(b), QStringList({"c4", "c3", "c1", "a1", "c2"}));
    Comprueba(false, false);
    // The second run finds nothing left to move and must keep ties in their order, so the result
    // stays the same.
    EXPECT_EQ(ids(b), QStringList({"c4", "c3", "c1", "a1", "c2"}));
    // Without a registered receiver nothing moves.
    c->sVarAbiertas = U("A;NADA");
    control(c, 1, "x1");
    control(c, 0, "x0");
    // NADA is not a field, so C keeps its controls, but they are still sorted: x0 with action 0
    // passes ahead of x1.
    Comprueba(false, false);
    EXPECT_EQ(ids(c), QStringList({"x0", "x1"}));
}

TEST_F(ComprobarTest, OrdenDeControlesPorAccion)
{
    TVariableQue* p = Campo("P1");
    for (int n : {1, 2, 1, 0}) {
        auto k = std::make_unique<TControlQue>();
        k->Accion = n;
        // The description records the position before sorting. In the expected list 1/0 comes
        // before 1/2, so controls with equal action keep their relative order.
        k->sDescrip = QString::number(p->Controles.Count());
        p->Controles.Add(std::move(k));
    }
    Comprueba(false, false);
    QStringList sl;
    for (const auto& k : p->Controles) sl << QString::number(k->Accion) + u'/' + k->sDescrip;
    EXPECT_EQ(sl, QStringList({"0/3", "1/0", "1/2", "2/1"}));
}

TEST_F(ComprobarTest, SelectorPorRevisar)
{
    Campo("P1");
    gModelo.fRevisarSelIndividuo = true;
    Comprueba(false, false);
    EXPECT_EQ(Errores(), QStringList{E("El estudio contiene un selector del individuo. Acceda a la ventana de gestión y acepte.")});
}

TEST_F(ComprobarTest, MarcaDeCuotaYMedios)
{
    TVariableQue* p = Campo("P1");
    TVariableQue* q = Campo("Q");
    Codigo(p, "1");
    Codigo(q, "1");
    NuevaCuota(U("P1=1"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    // Both marks are set to 0 after the quota is created, so what is read later is the work of the
    // check: P1, used in the quota, keeps 0 and Q, used in none, gets -1.
    p->nCuotas = 0;
    q->nCuotas = 0;
    NuevaImagen(1, 1, U("a.png"));
    // Fields and images share one set of names, compared without regard to case, so image q
    // clashes with field Q.
    DameImagen(1, 1, 1)->sNombre = U("q");
    Comprueba(false, false);
    EXPECT_EQ(p->nCuotas, 0);
    EXPECT_EQ(q->nCuotas, -1);
    EXPECT_TRUE(Errores().contains(E("Q: El nombre de la variable está duplicado en una imagen")));
}

// ------------------------------------------------------------- conditions

TEST_F(ComprobarTest, CodigosDuplicadosYReferenciasArroba)
{
    TVariableQue* p = Campo("P1");
    p->Metodo = 1;
    // Three codes with the same value give two warnings, for the neighbouring pairs 1-2 and 2-3.
    // The "@3" goes beyond the two references added below, which leaves one mark without its
    // reference.
    Codigo(p, "1", "a @3");
    Codigo(p, "1", "b");
    Codigo(p, "1", "c");
    for (int i = 0; i < 2; ++i) {
        p->ilRefCod.Add(std::make_unique<TTXTRefer>());
        p->ilRefCod[i]->Referencia = U("var(p1)");
    }
    auto o = std::make_unique<TOrdenCodQue>();
    o->sOrden = U("VAR(NADA)");
    p->OrdenCods.Add(std::move(o));
    Comprueba(false, false);
    EXPECT_TRUE(Avisos().isEmpty());
    EXPECT_TRUE(Errores().isEmpty());
    Comprueba(false, true);
    EXPECT_EQ(Avisos(), QStringList({A("P1: Código duplicado   a @3 1 / b 1  1-2"), A("P1: Código duplicado   b 1 / c 1  2-3")}));
    EXPECT_EQ(Errores(), QStringList({E("Existen 1 @ que no tienen su correspondiente referencia en los códigos o grupos de la variable P1"),
                                      E("Orden de código 1 en variable P1")}));
    // Compiling also rewrites the reference in the model: "var(p1)" became "VAR(P1)".
    EXPECT_EQ(p->ilRefCod[0]->Referencia, U("VAR(P1)"));
    Idioma(2, "English");
    (*p->Codigos)[1]->GuardaCodigo(2, U("@3"));
    (*p->Codigos)[2]->GuardaCodigo(2, U("@4 @5"));
    // With two languages, marks are counted per language and the line ends with the language's
    // description. English uses @3, @4 and @5 against two references, so it lacks three.
    Comprueba(false, true);
    EXPECT_EQ(Errores().filter(U("Existen")),
              QStringList({E("Existen 1 @ que no tienen su correspondiente referencia en los códigos o grupos de la variable P1:Español (Castellano)"),
                           E("Existen 3 @ que no tienen su correspondiente referencia en los códigos o grupos de la variable P1:English")}));
}

// An "@" in any one family of texts is found without any in the codes.
TEST_F(ComprobarTest, ReferenciasArrobaDeCadaFamilia)
{
    // Each text holds a lone "@2" and there are no references, yet the count is 1: marks without a
    // reference are counted, and the highest number does not matter.
    const std::pair<int, const char*> casos[] = {
        {0, "Existen 1 @ que no tienen su correspondiente referencia en los códigos o grupos de la variable P1"},
        {1, "Existen 1 @ que no tienen su correspondiente referencia en los textos auxiliares de la variable P1"},
        {2, "Existen 1 @ que no tienen su correspondiente referencia en los controles de la variable P1"}};
    for (const auto& [nFamilia, sError] : casos) {
        TVariableQue* p = Campo("P1");
        p->Metodo = 1;
        Codigo(p, "1", "sin referencias");
        if (nFamilia == 0) {
            auto g = std::make_unique<TGrupoCodigos>();
            g->GuardaTitulo(1, U("Grupo @2"));
            p->GrupCod.Add(std::move(g));
        } else if (nFamilia == 1) {
            auto t = std::make_unique<TTXTDeVar>();
            t->GuardaTxtDeVar(1, U("Ayuda @2"));
            p->ilTextDeVar.Add(std::move(t));
        } else {
            auto k = std::make_unique<TControlQue>();
            k->GuardaControl(1, U("Mensaje @2"));
            p->Controles.Add(std::move(k));
        }
        Comprueba(false, true);
        EXPECT_EQ(Errores().filter(U("Existen")), QStringList({E(sError)})) << nFamilia;
        // Gives each family a fresh study without the previous P1. The closing SetUp also matters
        // on the last turn, because googletest runs TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

TEST_F(ComprobarTest, DatosDeTablaDeValoresPorDefecto)
{
    Tabla("t", {"id", "v"},
          R"({"registro":[{"id":"1","v":""},{"id":"2","v":"123,5"},{"id":"3","v":"1.555"},{"id":"4","v":"99999"}]})");
    Tabla("mala", {"id", "v"}, "no es json");
    // No data yet, or no records: nothing to look at.
    Tabla("vacia", {"id", "v"});
    Tabla("sinfilas", {"id", "v"}, R"({"campos":[{"id":"0"},{"v":"0"}]})");
    TVariableQue* p = Campo("NUM", tvNumMet);
    // The numeric field allows two digits before the separator and two after it, and the tests
    // below break one limit at a time.
    p->nTamCamGra = 10;
    p->nLon1 = 2;
    p->nLon2 = 2;
    auto valdef = [](TVariableQue* v, const char* s) {
        auto d = std::make_unique<TValDefQue>();
        d->sValDef = U(s);
        v->ValDefs.Add(std::move(d));
    };
    valdef(p, "TABLE(t[id=1].v)");
    valdef(p, "TABLE(MALA[id=1].v)");
    valdef(p, "TABLE(vacia[id=1].v)");
    valdef(p, "TABLE(sinfilas[id=1].v)");
    TVariableQue* c = Campo("CORTA", tvCatNom);
    c->nTamCamGra = 4;
    valdef(c, "TABLE(t[id=1].v)");
    {
        // The decimal separator is set for this block. With a comma, "123,5" is a number whose
        // whole part has 3 digits against the 2 allowed. The empty value in row 1 is passed over,
        // and CORTA fails on the same row because 5 characters exceed its 4.
        TFormatoTemporal f(u',');
        Comprueba(false, true);
        EXPECT_EQ(Errores(),
                  QStringList({E("Valor por defecto 1 de NUM : El dato de la fila 2 en la tabla t tiene una parte entera que es mayor que el tamaño que permite la variable."),
                               E("Valor por defecto 2 de NUM : Los datos de la tabla mala no se pueden leer."),
                               E("Valor por defecto 1 de CORTA : El dato de la fila 2 en la tabla t es mayor que el tamaño de la variable.")}));
        // The table name in the default value is rewritten with the spelling of the table itself.
        EXPECT_EQ(p->ValDefs[1]->sValDef, U("TABLE(mala[id=1].v)"));
    }
    {
        // With a point as separator "123,5" is no longer a number, so the same data give a
        // different error.
        TFormatoTemporal f(u'.');
        Comprueba(false, true);
        EXPECT_EQ(Errores()[0], E("Valor por defecto 1 de NUM : Datos del campo v en la  tabla t no compatibles con la variable. Fila 1 Dato -123,5-"));
        // The whole part fits now, but "1.555" has 3 decimals against the 2 allowed.
        Est().ListTablasXML[0]->XML = U(R"({"registro":[{"id":"3","v":"1.555"}]})");
        Comprueba(false, true);
        EXPECT_EQ(Errores()[0], E("Valor por defecto 1 de NUM : El dato de la fila 1 en la tabla t tiene una parte decimal que es mayor que el tamaño que permite la variable."));
        // Both rows are too long for CORTA, but one line is expected: reading stops at the first
        // bad row.
        Est().ListTablasXML[0]->XML = U(R"({"registro":[{"id":"3","v":"12345"},{"id":"3","v":"123456"}]})");
        Comprueba(false, true);
        EXPECT_TRUE(Errores().contains(E("Valor por defecto 1 de CORTA : El dato de la fila 1 en la tabla t es mayor que el tamaño de la variable.")));
        EXPECT_EQ(Errores().filter(U("CORTA")).size(), 1);
    }
    // Without compiling no table data is read.
    Comprueba(false, false);
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(ComprobarTest, ReferenciasDeTextosAuxiliaresSiempre)
{
    TVariableQue* p = Campo("P1");
    auto r = std::make_unique<TTXTRefer>();
    // References of auxiliary texts are checked even without compiling, unlike those of the texts
    // of a page.
    r->Referencia = U("foo(x)");
    p->ilRefTexDeVar.Add(std::move(r));
    Comprueba(false, false);
    EXPECT_EQ(Errores(), QStringList{E("Referencia 1 en texto auxiliar de variable P1.: La expresión no es correcta")});
}

// ------------------------------------------------------------ texts, media

TEST_F(ComprobarTest, TextosYMedios)
{
    Campo("P1");
    NuevoSonido(1, 1, U("a.mp3"));
    NuevoSonido(1, 1, U("b.wav"));
    NuevaImagen(1, 1, U("x.png"));
    NuevaImagen(1, 1, U("y.png"));
    DameSonido(1, 1, 1)->sNombre = U("S1");
    DameSonido(1, 1, 2)->sNombre = U("S2");
    DameImagen(1, 1, 1)->sNombre = U("IMG");
    // Again a pair that differs in case alone; it gives one line, under the name of the first
    // image.
    DameImagen(1, 1, 2)->sNombre = U("img");
    NuevoTexto(1, 1, U("T"));
    TTexto* t = DameTexto(1, 1, 1);
    t->sNombre = U("T1");
    // One reference covers @1, so @2 is the single mark left over.
    t->GuardaTexto(1, U("Hola @1 y @2"));
    t->ilReferencias.Add(std::make_unique<TTXTRefer>());
    t->ilReferencias[0]->Referencia = U("VAR(P1)");
    Comprueba(false, true);
    EXPECT_EQ(Errores(), QStringList({E("Existen 1 @ que no tienen su correspondiente referencia en el texto T1"),
                                      E("IMG: El nombre de la imagen está duplicado"), E("S2 Formato de sonido incorrecto.")}));
    EXPECT_EQ(t->nTex, 1);
    EXPECT_EQ(Est().nTex, 1);
}

TEST_F(ComprobarTest, ReferenciaPorIdiomaYArrobasPorIdioma)
{
    Campo("P1");
    Idioma(2, "English");
    NuevoTexto(1, 1, U("T"));
    TTexto* t = DameTexto(1, 1, 1);
    t->sNombre = U("T1");
    t->GuardaTexto(1, U("@1"));
    t->GuardaTexto(2, U("@2"));
    auto r = std::make_unique<TTXTRefer>();
    r->ilRefer.Add(std::make_unique<TTXTReferIdiomas>(TTXTReferIdiomas{U("TEXTO(hola)"), 1}));
    // The version for language 2 lacks its closing bracket. The line names English, and the
    // correct version for language 1 gives none.
    r->ilRefer.Add(std::make_unique<TTXTReferIdiomas>(TTXTReferIdiomas{U("TEXTO(hola"), 2}));
    t->ilReferencias.Add(std::move(r));
    Comprueba(false, true);
    EXPECT_EQ(Errores(), QStringList({E("Referencia 1 en texto T1: La expresión no es correcta - English"),
                                      E("Existen 1 @ que no tienen su correspondiente referencia en el texto T1:English")}));
    // Without compiling the texts are not looked at.
    Comprueba(false, false);
    EXPECT_TRUE(Errores().isEmpty());
}

// ------------------------------------------------------------ two runs

TEST_F(ComprobarTest, DosPasadasDanLoMismo)
{
    Est().ListIdiomas[0]->fdefecto = true;
    Idioma(2, "English");
    TVariableQue* c = Campo("C");
    Codigo(c, "1");
    Codigo(c, "1");
    Salto(c, "NADA", "C=1");
    c->sVarAbiertas = U("AB");
    TVariableQue* o = Campo("AB", tvAlf);
    o->sVarSemiabierta = U("C");
    o->nCodSemiabierta = U("1");
    // The control starts in C and belongs in AB after the first run, so the snapshot has something
    // that moves.
    auto k = std::make_unique<TControlQue>();
    c->Controles.Add(std::move(k));
    AnyadePagina(U("P2"));
    // Turns the parts the check repairs into text: order, numbers, links, and how many jumps and
    // controls each field has. Comparing two snapshots shows any repair that is repeated.
    const auto foto = [&] {
        QStringList sl;
        for (int i = 0; i < NumVariables(); ++i) {
            const TVariableQue* v = DameVariable(i);
            QString s = v->sNomVar + u' ' + QString::number(v->nNumVar) + u' ' + v->sVarSemiabierta + u' ' +
                        QString::number(v->Saltos.Count()) + u' ' + QString::number(v->Controles.Count());
            // A field can lack a code list, so the pointer is tested first.
            if (v->Codigos)
                for (const auto& cd : *v->Codigos) s += u' ' + cd->sVarAbierta;
            sl << s;
        }
        return sl;
    };
    // The first run repairs; the second finds nothing more to repair and
    // reports what every later run reports.
    Comprueba(false, true);
    const QStringList slModelo = foto();
    Comprueba(false, true);
    // Messages are compared from the second run on, because the jump to NADA copied into AB gives
    // no line in the first.
    const QStringList slErr = Errores(), slAv = Avisos();
    EXPECT_FALSE(slErr.isEmpty());
    EXPECT_FALSE(slAv.isEmpty());
    EXPECT_EQ(foto(), slModelo);
    Comprueba(false, true);
    EXPECT_EQ(Errores(), slErr);
    EXPECT_EQ(Avisos(), slAv);
    EXPECT_EQ(foto(), slModelo);
}

// The open field's own jumps are checked before it takes those of its coded
// field, so a copied jump is first reported by the next run.
TEST_F(ComprobarTest, SaltosCopiadosSeRevisanEnLaSiguientePasada)
{
    TVariableQue* c = Campo("C");
    Codigo(c, "1");
    Salto(c, "NADA");
    c->sVarAbiertas = U("AB");
    TVariableQue* o = Campo("AB", tvAlf);
    o->sVarSemiabierta = U("C");
    o->nCodSemiabierta = U("1");
    Comprueba(false, false);
    EXPECT_EQ(Errores(), QStringList{E("Salto 1 de C: NADA")});
    ASSERT_EQ(o->Saltos.Count(), 1);
    EXPECT_EQ(o->Saltos[0]->sNomVar, U("NADA"));
    Comprueba(false, false);
    // The copy in AB now gives its own line, and the count below shows that the jump was not
    // copied a second time.
    EXPECT_EQ(Errores(), QStringList({E("Salto 1 de C: NADA"), E("Salto 1 de AB: NADA")}));
    EXPECT_EQ(o->Saltos.Count(), 1);
}

}   // namespace
