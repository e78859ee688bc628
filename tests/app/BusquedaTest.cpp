// Search across the study's texts and names: the plain search functions and
// the command with its dialogs.
#include "DialogosFalsos.h"
#include "EntornoApp.h"

#include "app/BusquedaEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "common_ui/RegistroDialogos.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"
#include "editing/RegistroVariables.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Already in capitals; the helper Buscar below upper-cases what it gets anyway, so tests can pass
// their text in either case.
const QString S = QStringLiteral("CLAVE");

// Page and question numbers count from 1. With nPag 0 the field is created in the study but put on
// no question, which is how the tests build a field that exists and can't be shown.
TVariableQue* Campo(int nPag, int nPreg, const char* sNom, TTipoVar t = tvCatNom)
{
    // NuevaVariable gives back the field's index, not the field; AnyadeVariablePreg and
    // DameVariable both take that index.
    const int n = NuevaVariable(QString::fromLatin1(sNom), t, true);
    if (nPag > 0) AnyadeVariablePreg(nPag, nPreg, n);
    return DameVariable(n);
}

TTXTRefer* Ref(TListaPropia<TTXTRefer>& l, const QString& s)
{
    auto* r = new TTXTRefer();
    r->Referencia = s;
    l.Add(r);
    return r;
}

// Two pages, each with one question; a second question on page 2 holds an item table T.
void Estudio()
{
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(2, QStringLiteral("P2"));
    NuevaPregunta(2, QStringLiteral("P3"));
}

// Call it after Estudio, since it hangs the table on the second question of page 2. That question
// must already exist: ListPreg counts from 0, so ListPreg[1] is P3.
TTablaitems* Tabla(int nSubtablas)
{
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = QStringLiteral("T");
    for (int i = 0; i < nSubtablas; ++i) {
        auto* s = new TSubTablaitems();
        // Names count from 1, so Tabla(2) gives S1 and S2. The searches know them as table_sub:
        // T_S1 and T_S2.
        s->sNombre = QStringLiteral("S%1").arg(i + 1);
        t->ilSubtablas.Add(s);
    }
    TPregunta* q = DamePagina(2)->ListPreg[1];
    q->Bloque = 1;
    // The table's number ties three things together: the table itself, the question that shows it
    // and, through nCuadro, the field T_1. The tests later expect the question or the field as the
    // element shown, depending on the road taken.
    q->nTitems = t->nTablaitems;
    Campo(2, 2, "T_1", tvMul)->nCuadro = t->nTablaitems;
    return t;
}

// Every text search outside the command goes through here. OrdenarTodo runs first because the
// tests add fields and tables after the study was built. The text is handed over in capitals, and
// the final 1 is the language searched: a text stored under language 2 is not found.
TResultadoBusqueda Buscar(const QString& s = S)
{
    OrdenarTodo();
    return BuscarTextoEstudio(*DameEstudio(), AnsiUpperCase(s), 1);
}
}   // namespace

TEST(Busqueda, MayusculasConAcentos)
{
    // One character to one: "ß" has no single capital and stays.
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("ñandú écija straße")), QStringLiteral("ÑANDÚ ÉCIJA STRAßE"));
    // The caption loses its markup before it is measured, so the 7 characters of the two tags
    // don't count towards the limit.
    EXPECT_EQ(CaptionResultado(QStringLiteral("<b>hola</b>")), QStringLiteral("hola"));
    // 200 letters inside tags: the caption keeps the first 105 and adds " ...".
    const QString s200 = QStringLiteral("<p>") + QString(200, QLatin1Char('a')) + QStringLiteral("</p>");
    EXPECT_EQ(CaptionResultado(s200), QString(105, QLatin1Char('a')) + QStringLiteral(" ..."));
    // The limit itself: exactly 105 characters stay whole, with no dots.
    EXPECT_EQ(CaptionResultado(QString(105, QLatin1Char('b'))), QString(105, QLatin1Char('b')));
}

// Every text source, alone in the study, gives its caption and kind.
TEST(Busqueda, CadaFuenteDeTexto)
{
    const QString x = QStringLiteral("la clave aquí");
    using F = std::function<void()>;
    // Puts a field V1 on the first question of page 1 and returns it, so a case can fill one text
    // of it in a single expression. The default value and placeholder cases ask for tvAlf.
    auto campo = [](TTipoVar t = tvCatNom) { return Campo(1, 1, "V1", t); };
    // One row per text source. poner stores the text in that single place and the other two
    // members say what the one result must look like. Field sources show "V1 - " before the text,
    // table sources "T - ", question texts no prefix, and the study's own texts a fixed label. The
    // last row stores two matching pages and still expects one result.
    const struct {
        const char* sNombre;
        F poner;
        const char *sCaption, *sTipo;
    } casos[] = {
        {"texto", [&] { NuevoTexto(1, 1, x); }, "la clave aquí", "TXT"},
        {"referencia de texto", [&] { NuevoTexto(1, 1, QStringLiteral("otro")); Ref(DameTexto(1, 1, 1)->ilReferencias, x); }, "la clave aquí", "TXT"},
        {"texto extra", [&] { GuardaTxt(campo()->ilTexExt, 1, x); }, "V1 - la clave aquí", "V"},
        {"texto de campo", [&] { auto* t = new TTXTDeVar(); GuardaTxt(t->ilTextos, 1, x); campo()->ilTextDeVar.Add(t); }, "V1 - la clave aquí", "V"},
        {"salto", [&] { auto* s = new TSaltoQue(); s->sDescrip = x; campo()->Saltos.Add(s); }, "V1 - la clave aquí", "V"},
        {"filtro", [&] { auto* s = new TFiltroQue(); s->sDescrip = x; campo()->Filtros.Add(s); }, "V1 - la clave aquí", "V"},
        {"control", [&] { auto* c = new TControlQue(); c->GuardaControl(1, x); campo()->Controles.Add(c); }, "V1 - la clave aquí", "V"},
        {"ref. códigos", [&] { Ref(campo()->ilRefCod, x); }, "V1 - la clave aquí", "V"},
        {"ref. texto de campo", [&] { Ref(campo()->ilRefTexDeVar, x); }, "V1 - la clave aquí", "V"},
        {"ref. controles", [&] { Ref(campo()->ilRefControles, x); }, "V1 - la clave aquí", "V"},
        {"valor por defecto", [&] { auto* d = new TValDefQue(); d->sValDef = x; campo(tvAlf)->ValDefs.Add(d); }, "V1 - la clave aquí", "V"},
        {"placeholder", [&] { GuardaTxt(campo(tvAlf)->ilplaceholder, 1, x); }, "V1 - la clave aquí", "V"},
        {"tabla: pregunta", [&] { GuardaTxt(Tabla(1)->ilTextoPreg, 1, x); }, "T - la clave aquí", "T"},
        {"tabla: pie", [&] { GuardaTxt(Tabla(1)->ilTextoPie, 1, x); }, "T - la clave aquí", "T"},
        {"tabla: ref. tip", [&] { Ref(Tabla(1)->ilReferTip, x); }, "T - la clave aquí", "T"},
        {"tabla: ref. título", [&] { Ref(Tabla(1)->ilReferTit, x); }, "T - la clave aquí", "T"},
        {"tabla: ref. pie", [&] { Ref(Tabla(1)->ilReferPie, x); }, "T - la clave aquí", "T"},
        {"tabla: ref. controles", [&] { Ref(Tabla(1)->ilRefControles, x); }, "T - la clave aquí", "T"},
        {"subtabla: descripción", [&] { GuardaTxt(Tabla(2)->ilSubtablas[1]->ilDescrip, 1, x); }, "T - la clave aquí", "T"},
        {"subtabla: texto 2", [&] { GuardaTxt(Tabla(2)->ilSubtablas[0]->ilTexto2, 1, x); }, "T - la clave aquí", "T"},
        {"subtabla: placeholder", [&] { GuardaTxt(Tabla(1)->ilSubtablas[0]->ilplaceholder, 1, x); }, "T - la clave aquí", "T"},
        {"subtabla: control", [&] { GuardaTxt(Tabla(1)->ilSubtablas[0]->ilTextoControl, 1, x); }, "T - la clave aquí", "T"},
        {"subtabla: extra", [&] { GuardaTxt(Tabla(1)->ilSubtablas[0]->ilTexExt, 1, x); }, "T - la clave aquí", "T"},
        {"tabla: extra", [&] { GuardaTxt(Tabla(1)->ilTexExt, 1, x); }, "T - la clave aquí", "T"},
        {"protocolo", [&] { DameEstudio()->GuardaProtocolo(1, x); }, "Protocolo", "PROT"},
        {"instrucciones", [&] { DameEstudio()->GuardaInstrucciones(1, x); }, "Instrucciones", "INST"},
        {"páginas autoadministradas", [&] { for (int i = 0; i < 2; ++i) { auto* a = new TTXTAuto(); GuardaTxt(a->ilTxt, 1, x); DameEstudio()->ilPagAuto.Add(a); } }, "Páginas autoadministradas", "PAG"},
    };
    for (const auto& c : casos) {
        // A new environment per case, destroyed at the end of the round. Otherwise the text of an
        // earlier row would still be in the study and the count of 1 would prove nothing.
        TEntornoApp ent;
        ent.CrearPrinc();
        Estudio();
        // Must follow Estudio: the functions in the table write to questions of pages 1 and 2.
        c.poner();
        const TResultadoBusqueda r = Buscar(QStringLiteral("clave"));
        SCOPED_TRACE(c.sNombre);
        // ASSERT, not EXPECT: with no result the index 0 of the next two checks would be out of
        // range.
        ASSERT_EQ(r.Count(), 1);
        EXPECT_EQ(r.slCaptions[0], QString::fromUtf8(c.sCaption));
        EXPECT_EQ(r.slTipos[0], QLatin1String(c.sTipo));
    }
    // A sub-table description counts only with two sub-tables or more; a
    // table question's own texts are not searched; other languages neither.
    TEntornoApp ent;
    ent.CrearPrinc();
    Estudio();
    // With a single sub-table its description stays out of the search. The case "subtabla:
    // descripción" above uses Tabla(2) and does find it.
    TTablaitems* t = Tabla(1);
    GuardaTxt(t->ilSubtablas[0]->ilDescrip, 1, x);
    // Question 2 of page 2 is the one Tabla turned into a table question, so this plain text
    // belongs to a question whose own texts are skipped.
    NuevoTexto(2, 2, x);
    // Same place as the case "tabla: pie", but under language 2, while the search runs in language
    // 1.
    GuardaTxt(t->ilTextoPie, 2, x);
    // One check covers the three exclusions: a hit from any of them would raise the count above 0.
    EXPECT_EQ(Buscar().Count(), 0);
}

// Builds three pages in which some hits hide others, then checks the full list in order. Besides
// the order it fixes where the search stops: inside a field, inside a question and inside a page.
TEST(Busqueda, OrdenPrimerAciertoYFinesDeBusqueda)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    Estudio();
    AnyadePagina(QStringLiteral("Pantalla 3"));
    NuevaPregunta(3, QStringLiteral("P4"));
    NuevaPregunta(3, QStringLiteral("P5"));
    NuevoTexto(1, 1, QStringLiteral("Primera Clave"));
    // Both its extra text and its placeholder match, yet the field gives one line, "V1 - extra
    // clave": the extra text is looked at first. Being no placeholder hit, it lets the search go
    // on to V2.
    TVariableQue* v = Campo(1, 1, "V1", tvAlf);
    GuardaTxt(v->ilTexExt, 1, QStringLiteral("extra clave"));
    GuardaTxt(v->ilplaceholder, 1, QStringLiteral("ph clave"));   // the first hit wins
    TVariableQue* w = Campo(1, 1, "V2", tvAlf);
    GuardaTxt(w->ilplaceholder, 1, QStringLiteral("ph clave"));   // ends the question's fields
    // Matches, but comes after V2 in the same question, whose placeholder hit has closed the field
    // list. It must be missing from the expected captions.
    GuardaTxt(Campo(1, 1, "V3")->ilTexExt, 1, QStringLiteral("no llega clave"));
    TTablaitems* t = Tabla(1);
    GuardaTxt(t->ilTexExt, 1, QStringLiteral("extra de tabla clave"));   // ends page 2
    // Shows that the stop on page 2 is local: page 3 is still searched.
    NuevoTexto(3, 1, QStringLiteral("clave en la tres"));
    // A hit in a default value does not end the question's fields, even with
    // a matching placeholder behind it.
    TVariableQue* d = Campo(3, 2, "D1", tvAlf);
    // The counterpart of V2: D1 has a matching placeholder too, but its default value is found
    // first, so D2 behind it is still reached.
    auto* vd = new TValDefQue();
    vd->sValDef = QStringLiteral("defecto clave");
    d->ValDefs.Add(vd);
    GuardaTxt(d->ilplaceholder, 1, QStringLiteral("ph clave"));
    GuardaTxt(Campo(3, 2, "D2")->ilTexExt, 1, QStringLiteral("sigue clave"));
    GuardaTxt(Campo(0, 0, "OCULTA")->ilTexExt, 1, QStringLiteral("clave"));   // on no page: never listed
    // Stored under the study and not on a page; its line comes after those of the three pages.
    DameEstudio()->GuardaProtocolo(1, QStringLiteral("clave"));
    const TResultadoBusqueda r = Buscar(QStringLiteral("Clave"));
    // Pages come in order and, within a question, its texts come before its fields. V3 and OCULTA
    // are absent. Captions keep the stored case: "Primera Clave" was found by a search in
    // capitals.
    EXPECT_EQ(r.slCaptions, QStringList({"Primera Clave", "V1 - extra clave", "V2 - ph clave", "T - extra de tabla clave",
                                         "clave en la tres", "D1 - defecto clave", "D2 - sigue clave",
                                         "Protocolo"}));
    EXPECT_EQ(r.slTipos, QStringList({"TXT", "V", "V", "T", "TXT", "V", "V", "PROT"}));
    // iconos runs parallel to the captions, one number per line. ASSERT protects the indexes up to
    // 7 below.
    ASSERT_EQ(r.iconos.size(), 8u);
    EXPECT_EQ(r.iconos[0], 14);
    // A field's icon is its type's number less one; texts have 14 and table texts 36.
    EXPECT_EQ(r.iconos[1], int(tvAlf) - 1);
    EXPECT_EQ(r.iconos[3], 36);
    // The protocol belongs to no page element and gets -1 in place of an icon.
    EXPECT_EQ(r.iconos[7], -1);
    // Result 4 is "clave en la tres", the first text of question 1 on page 3. Its nPag counts from
    // 1, while nTexto is 0 for a first text.
    EXPECT_EQ(r.elementos[4].nPag, 3);
    EXPECT_EQ(r.elementos[4].nTexto, 0);
    // "ñ" and "É" in either case.
    NuevoTexto(3, 2, QStringLiteral("Año ÉPOCA"));
    // The stored text and the searched one differ in case in opposite directions, so both must be
    // brought to capitals for this to match.
    EXPECT_EQ(Buscar(QStringLiteral("AÑO época")).slCaptions, QStringList({"Año ÉPOCA"}));
}

// The name search puts an "X" before each name and looks for the text in the result. Searching for
// "X" therefore returns one line for everything that has a name it looks at, which lets one call
// check kinds, order and icons.
TEST(Busqueda, NombreParcial)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    Estudio();
    Campo(1, 1, "EDAD", tvNumMet);
    NuevaImagen(1, 1, QStringLiteral("a.png"));
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    NuevoVideo(1, 1, QStringLiteral("v.mp4"));
    NuevoTexto(1, 1, QStringLiteral("texto"));
    Tabla(2);
    // The prefix gives the three media a known start: "X" plus the name begins "XMEDIO_", so the
    // later search for "XE" isn't met there. The list type is written out so that the three
    // results become pointers of one type.
    for (TVisualComp* m : std::initializer_list<TVisualComp*>{DameImagen(1, 1, 1), DameSonido(1, 1, 1), DameVideo(1, 1, 1)})
        m->sNombre = QStringLiteral("MEDIO_") + m->sNombre;
    const TResultadoBusqueda r = BuscarNombreParcial(*DameEstudio(), QStringLiteral("X"));
    QStringList tipos = r.slTipos;
    // Field, image, sound, video and table, in that order. The plain text on the question gives no
    // line, and the table gives one line although it has two sub-tables.
    EXPECT_EQ(tipos, QStringList({"V", "I", "S", "X", "T"}));
    // The table's line is named after its first sub-table: T plus S1.
    EXPECT_EQ(r.slCaptions.last(), QStringLiteral("T_S1"));
    // The table's line carries the icon of its field's type, tvMul less one, and not the 36 that a
    // text hit in a table gets.
    EXPECT_EQ(r.iconos, std::vector<int>({int(tvNumMet) - 1, 18, 17, 19, int(tvMul) - 1}));
    // "X" + name must hold the text: "XE" finds EDAD only.
    EXPECT_EQ(BuscarNombreParcial(*DameEstudio(), QStringLiteral("XE")).slCaptions, QStringList({"EDAD"}));
    // Returns the table's index or -1. Case doesn't matter, and both the bare name and table_sub
    // lead to the same table; T_S3 fails because Tabla(2) made no third sub-table.
    EXPECT_EQ(BuscaTablaNombre(*DameEstudio(), QStringLiteral("t")), 0);
    EXPECT_EQ(BuscaTablaNombre(*DameEstudio(), QStringLiteral("t_s2")), 0);
    EXPECT_EQ(BuscaTablaNombre(*DameEstudio(), QStringLiteral("T_S3")), -1);
}

// The command: dialogs, choice and the element shown.
class BuscarComando : public testing::Test {
protected:
    void SetUp() override
    {
        // The window comes first and the study is filled afterwards, so a test that reads the
        // field list has to call CrearArbol itself.
        p = ent.CrearPrinc();
        Estudio();
    }
    // Runs the whole command as a user would. nTipo goes into the search dialog, 0 for names and 1
    // for texts; nElegido is the line picked if the results list opens. nRespuesta is one setting
    // for the fake dialogs, not one per dialog.
    void Buscar(const QString& sTexto, int nTipo, int nElegido = 0, int nRespuesta = QDialog::Accepted)
    {
        falsos.nRespuesta = nRespuesta;
        // Captures by value because falsos keeps the function after this call has returned;
        // references to the parameters would dangle.
        falsos.alAbrir = [=](const QString& c, QVariantMap& m) {
            if (c == QLatin1String("TFormDialogoBuscar")) {
                m.insert(QStringLiteral("Texto"), sTexto);
                m.insert(QStringLiteral("ComboTipo"), nTipo);
            } else if (c == QLatin1String("TFormBuscar")) {
                m.insert(QStringLiteral("ItemIndex"), nElegido);
            }
        };
        // trigger runs the connected code before it returns, so a test can check messages and page
        // on its next line.
        p->Accion(QStringLiteral("Buscar"))->trigger();
    }
    // The values the results list was opened with, or null if it never opened. abiertos and
    // recibidos share their index. It finds the first list since they were last cleared, so clear
    // both before checking a later one. The pointer leads into recibidos: read it before running
    // another search.
    const QVariantMap* Lista() const
    {
        for (int i = 0; i < falsos.abiertos.size(); ++i)
            if (falsos.abiertos[i] == QLatin1String("TFormBuscar")) return &falsos.recibidos[i];
        return nullptr;
    }
    // Position in the element combo. The tests compare it with the element's position in ilElem,
    // which has the same order.
    int Seleccion() const { return p->CombListContr->currentIndex(); }
    TEntornoApp ent;
    TFormPrinc* p = nullptr;
    // Declared after ent, so it is destroyed first, while the application environment still
    // exists. The HTML editor is not among the faked names; a test that needs it sets its own
    // opener.
    TDialogosFalsos falsos{{QStringLiteral("TFormDialogoBuscar"), QStringLiteral("TFormBuscar"),
                            QStringLiteral("TFormPropsPelda")}};
};

TEST_F(BuscarComando, UnSoloAciertoSeMuestraSinLista)
{
    TVariableQue* v = Campo(2, 1, "EDAD");
    // Another case than the search text, and the only match in the study, so the command can go
    // straight to it.
    GuardaTxt(v->ilTexExt, 1, QStringLiteral("Su edad"));
    p->CrearArbol(false, true);
    // Brings the field list to the front before the search, which must then move the list's
    // current row to the field found.
    p->ControlPag->setCurrentWidget(p->AdvCampos);
    p->ListVar->clearSelection();
    Buscar(QStringLiteral("su EDAD"), 1);
    // The side views follow the page shown.
    ASSERT_NE(p->ListVar->currentItem(), nullptr);
    EXPECT_EQ(p->ListVar->currentRow(), BuscaVariable(QStringLiteral("EDAD")));
    // The exact list of dialogs: a results window would appear here as a second name.
    EXPECT_EQ(falsos.abiertos, QStringList({"TFormDialogoBuscar"}));
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    // Being on page 2 isn't enough; the field itself must be the element chosen in the combo.
    EXPECT_EQ(Seleccion(), p->ilElem.IndexOf(v));
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
}

TEST_F(BuscarComando, VariosAciertosEnLaLista)
{
    Campo(1, 1, "EDAD", tvNumMet);
    NuevoTexto(1, 1, QStringLiteral("<p>") + QString(200, QLatin1Char('z')) + QStringLiteral("</p>"));
    TTablaitems* t = Tabla(1);
    GuardaTxt(t->ilTextoPreg, 1, QStringLiteral("zz"));
    GuardaTxt(DameVariable(BuscaVariable(QStringLiteral("EDAD")))->ilTexExt, 1, QStringLiteral("zz"));
    // Three hits, so the list opens; index 2 picks the third, the table.
    Buscar(QStringLiteral("z"), 1, 2);
    const QVariantMap* l = Lista();
    ASSERT_NE(l, nullptr);
    // Text searches open a wide list of 600; the search by name opens it at 311.
    EXPECT_EQ(l->value(QStringLiteral("Width")).toInt(), 600);
    EXPECT_EQ(l->value(QStringLiteral("Captions")).toStringList(),
              QStringList({QString(105, QLatin1Char('z')) + QStringLiteral(" ..."), "EDAD - zz", "T - zz"}));
    // The same numbers as in the plain function: 14 for the text, the field's type less one, 36
    // for the table.
    EXPECT_EQ(l->value(QStringLiteral("Iconos")).toList(), QVariantList({14, int(tvNumMet) - 1, 36}));
    // The table: its question's page and combo entry 1.
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    EXPECT_EQ(Seleccion(), 1);
    // Cancelled: nothing more.
    p->IrAPagina(1);
    // Page 1 was set just before, so a search that went on after the cancel would show up as page
    // 2.
    Buscar(QStringLiteral("z"), 1, 2, QDialog::Rejected);
    EXPECT_EQ(p->FormdisPag->nPag, 1);
}

TEST_F(BuscarComando, TextosDelEstudioVanASusComandos)
{
    Campo(1, 1, "EDAD");
    DameEstudio()->GuardaProtocolo(1, QStringLiteral("proto"));
    // The protocol opens in the HTML editor.
    QString sEditado;
    // The opener notes the text it was given and answers Rejected, so the protocol stays as it
    // was. It refers to a local variable, so it has to be taken away again before the test ends.
    EstablecerAbridor(QStringLiteral("TFormEditorHTML"), [&](QWidget*, QVariantMap& par) {
        sEditado = par.value(QStringLiteral("Texto")).toString();
        return int(QDialog::Rejected);
    });
    Buscar(QStringLiteral("proto"), 1);
    EstablecerAbridor(QStringLiteral("TFormEditorHTML"), nullptr);
    EXPECT_EQ(sEditado, QStringLiteral("proto"));
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
    auto* a = new TTXTAuto();
    GuardaTxt(a->ilTxt, 1, QStringLiteral("pagina auto"));
    DameEstudio()->ilPagAuto.Add(a);
    Buscar(QStringLiteral("pagina auto"), 1);
    // A hit in the self-administered pages leads to the study's properties window, the last dialog
    // opened.
    EXPECT_EQ(falsos.abiertos.last(), QStringLiteral("TFormPropsPelda"));
    Buscar(QStringLiteral("nadie"), 1);
    // With no hit there is no list, just a message under the command's own title.
    EXPECT_EQ(ent.men.mensajes.last().sTexto, QStringLiteral("Texto no encontrado"));
    EXPECT_EQ(ent.men.mensajes.last().sCaption, QStringLiteral("Buscar"));
}

// The roads of a search by name in turn: exact field, field on no page, table, partial name,
// medium and no match. Page 1 is set again before the table searches, so that arriving at page 2
// proves a move.
TEST_F(BuscarComando, PorNombre)
{
    TVariableQue* v = Campo(2, 1, "EDAD");
    Campo(0, 0, "OCULTA");
    Tabla(2);
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    DameSonido(1, 1, 1)->sNombre = QStringLiteral("MUSICA");
    // Exact, any case: shown at once.
    Buscar(QStringLiteral("edad"), 0);
    EXPECT_EQ(falsos.abiertos, QStringList({"TFormDialogoBuscar"}));
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    EXPECT_EQ(Seleccion(), p->ilElem.IndexOf(v));
    // On no page.
    Buscar(QStringLiteral("oculta"), 0);
    EXPECT_EQ(ent.men.mensajes.last().sTexto, QStringLiteral("Campo no visible"));
    // A table by its name and by table_sub: the question that holds it.
    p->IrAPagina(1);
    Buscar(QStringLiteral("t_s2"), 0);
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    // An exact table name selects the question that holds the table, not the field T_1.
    EXPECT_EQ(Seleccion(), p->ilElem.IndexOf(DamePagina(2)->ListPreg[1]));
    // Partial: the list (311 wide); a table entry shows its first field.
    p->IrAPagina(1);
    // The exact searches above have left entries behind; Lista must see what the next search
    // opens.
    falsos.abiertos.clear();
    falsos.recibidos.clear();
    Buscar(QStringLiteral("_s"), 0, 0);
    const QVariantMap* l = Lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->value(QStringLiteral("Width")).toInt(), 311);
    // "_s" is in both T_S1 and T_S2, but the table is listed once, under its first sub-table.
    EXPECT_EQ(l->value(QStringLiteral("Captions")).toStringList(), QStringList({"T_S1"}));
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    // Unlike the exact name, a table picked from the list of partial names selects its field T_1.
    EXPECT_EQ(Seleccion(), p->ilElem.IndexOf(DameVariable(BuscaVariable(QStringLiteral("T_1")))));
    // A partial medium: looked up again by its name.
    Buscar(QStringLiteral("musi"), 0, 0);
    EXPECT_EQ(p->FormdisPag->nPag, 1);
    EXPECT_EQ(Seleccion(), p->ilElem.IndexOf(DameSonido(1, 1, 1)));
    Buscar(QStringLiteral("zzz"), 0);
    EXPECT_EQ(ent.men.mensajes.last().sTexto, QStringLiteral("Campo no encontrado"));
    EXPECT_EQ(ent.men.mensajes.last().sCaption, QStringLiteral("Buscar"));
}

TEST_F(BuscarComando, EstudioDeUnaPaginaNoSeBusca)
{
    Campo(1, 1, "EDAD");
    // ListPag counts from 0, so this removes page 2 and leaves page 1 with the field. The name
    // would be found, yet the command ends before it opens even the search dialog.
    DameEstudio()->ListPag.Delete(1);
    Buscar(QStringLiteral("edad"), 0);
    EXPECT_TRUE(falsos.abiertos.isEmpty());
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
}

TEST_F(BuscarComando, BuscarDeLaListaDeCampos)
{
    TVariableQue* v = Campo(2, 1, "EDAD");
    Campo(0, 0, "OCULTA");
    p->CrearArbol(false, true);
    // Rows of the list match field indexes, so the row can be taken from BuscaVariable. CrearArbol
    // has to run after the fields are created for the rows to exist.
    p->ListVar->setCurrentRow(BuscaVariable(QStringLiteral("OCULTA")));
    // Takes the field from the current row and asks for nothing: a field on no page gives the same
    // message as the search by name.
    p->Buscar3Click();
    EXPECT_EQ(ent.men.mensajes.last().sTexto, QStringLiteral("Campo no visible"));
    p->ListVar->setCurrentRow(BuscaVariable(QStringLiteral("EDAD")));
    p->Buscar3Click();
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    EXPECT_EQ(Seleccion(), p->ilElem.IndexOf(v));
}
