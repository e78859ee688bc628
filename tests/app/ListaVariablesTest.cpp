// The variable list: entries and generator lines, double-click handling,
// drag acceptance, drop messages and moves, synchronisation, popup enabling
// and the hint.
#include "DialogosFalsos.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "app/ListaVariables.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Shared fixture. Members are built in this order: princ is initialised by a call on ent, so ent
// must stay declared above it, and the constructor body then fills the study while the window
// already exists. The static helpers take names or 1-based page and question numbers and go
// through the global study and variable register.
struct TLista {
    TEntornoApp ent;
    TRespuestas r;
    TFormPrinc* princ = ent.CrearPrinc();

    // Leaves page 1 with questions Q1 and Q2, both empty of fields. The system variables are
    // created before the test fields, so a test must look its rows up by name and not count from
    // 0.
    TLista()
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        NuevaPregunta(1, QStringLiteral("Q1"));
        NuevaPregunta(1, QStringLiteral("Q2"));
    }
    // Registers a variable and hangs it on question q of page p. With p = 0 the second step is
    // skipped, which gives a field that is registered but belongs to no page, as SINPAG needs.
    // Callers set the special properties straight on the returned pointer and never delete it.
    static TVariableQue* Campo(int p, int q, const QString& s, TTipoVar t = tvCatNom)
    {
        const int n = NuevaVariable(s, t, true);
        if (p > 0) AnyadeVariablePreg(p, q, n);
        return DameVariable(n);
    }
    // Turns names into register indexes, kept in the order given. The tests use the same number as
    // register index and as row of ListVar.
    static TIntegerList Sel(std::initializer_list<const char*> nombres)
    {
        TIntegerList l;
        for (const char* s : nombres) l.Add(BuscaVariable(QLatin1String(s)));
        return l;
    }
    static int N(const char* s) { return BuscaVariable(QLatin1String(s)); }
    // Reads the question's components in order and keeps the variables, so it shows the result of
    // a move. For a component of type TcVariable, nIndice is the position in the question's own
    // variables, not the register index.
    static QString Nombres(int p, int q)
    {
        QStringList l;
        TPregunta* x = DamePregunta(p, q);
        for (int i = 0; i < x->ListCompo.Count(); ++i)
            if (x->ListCompo[i]->Tipo == TcVariable) l.append(DameVariablePreg(p, q, x->ListCompo[i]->nIndice)->sNomVar);
        // A question without variables gives an empty string, which compares equal to the
        // QString() the tests expect.
        return l.join(QLatin1Char(','));
    }
};
}   // namespace

TEST(ListaVar, EntradasIconosYGeneradores)
{
    TLista a;
    // A and C share generator 2 and B has 0, although B is created after A. That lets the sorted
    // generator lines differ from the order of creation.
    TLista::Campo(1, 1, QStringLiteral("A"))->nGenerador = 2;
    TVariableQue* b = TLista::Campo(1, 1, QStringLiteral("B"), tvAlf);
    b->fOculta = true;
    b->nGenerador = 0;
    TLista::Campo(1, 2, QStringLiteral("C"), tvNumMet)->nGenerador = 2;
    TFormPrinc* p = a.princ;
    // The second flag asks for the field list. The first one is false here, so the check does not
    // rest on the tree.
    p->CrearArbol(false, true);
    ASSERT_EQ(p->ListVar->count(), NumVariables());
    const int nA = TLista::N("A");
    EXPECT_EQ(p->ListVar->item(nA)->text(), QStringLiteral("A"));
    // Role UserRole + 5 carries the icon number: 0 for the tvCatNom field A, 11 for B, which is
    // tvAlf and hidden, and 2 for the tvNumMet field C.
    EXPECT_EQ(p->ListVar->item(nA)->data(Qt::UserRole + 5).toInt(), 0);
    EXPECT_EQ(p->ListVar->item(TLista::N("B"))->data(Qt::UserRole + 5).toInt(), 11);
    EXPECT_EQ(p->ListVar->item(TLista::N("C"))->data(Qt::UserRole + 5).toInt(), 2);
    EXPECT_EQ(p->ListVar->item(0)->text(), DameVariable(0)->sNomVar);

    // The flag is passed by hand because gApp.fVerGenerador is not set yet, which is also why the
    // row above still reads plain "A".
    const std::vector<TEntradaLista> l = EntradasLista(true);
    // After the tab come the generator and the page: A has nGenerador 2 and sits on page 1, hence
    // "2 - Pag 1".
    EXPECT_EQ(l[size_t(nA)].sTexto, QStringLiteral("A\t2 - Pag 1"));
    // Lines go by generator number, so B with 0 comes before A and C with 2. The system variables
    // are in the register too but give no line.
    EXPECT_EQ(LineasGenerador(), (QStringList{QStringLiteral("0   B"), QStringLiteral("2   A"), QStringLiteral("2   C")}));
    gApp.fVerGenerador = true;
    p->CrearArbol(false, false);
    EXPECT_EQ(p->ListGenerador->count(), 0);   // the list was not rebuilt
    p->CrearArbol(false, true);
    EXPECT_EQ(p->ListGenerador->count(), 3);
    EXPECT_EQ(p->ListVar->item(nA)->text(), QStringLiteral("A\t2 - Pag 1"));
}

// After OK in the dialog a double click opened, the field is selected again
// (a carousel's widget field for the carousel); the modules dialog does not
// end the handling of the selection.
TEST(ListaVar, DobleClicVuelveASeleccionarTrasAceptar)
{
    TLista a;
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Q3"));
    // Block 4 together with sEntidad on its field MODV is what leads the double click to the
    // modules dialog.
    DamePregunta(2, 1)->Bloque = 4;
    TLista::Campo(1, 1, QStringLiteral("A"));
    TLista::Campo(1, 1, QStringLiteral("T_1"))->nCuadro = 1;
    // The semi-open field and its open field refer to each other by name, SEMI through
    // sVarAbiertas and SEMI_O through sVarSemiabierta. A double click on either must reach the
    // same dialog.
    TLista::Campo(1, 1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("SEMI_O");
    TLista::Campo(1, 1, QStringLiteral("SEMI_O"))->sVarSemiabierta = QStringLiteral("SEMI");
    TVariableQue* h = TLista::Campo(1, 1, QStringLiteral("H5"), tvAlf);
    h->Metodo = 17;
    h->nHTML5 = std::make_unique<TPropsHTML5>();
    // The link to the carousel's widget is the name of field H5, so the dialog edits H5 and the
    // selection expected after OK is H5, not CAR.
    TLista::Campo(1, 1, QStringLiteral("CAR"))->nCarrusel = QStringLiteral("H5");
    TLista::Campo(1, 1, QStringLiteral("NUEVASEMI"));
    TLista::Campo(2, 1, QStringLiteral("MODV"))->sEntidad = QStringLiteral("E");
    TLista::Campo(2, 1, QStringLiteral("B"));
    TFormPrinc* p = a.princ;
    p->CrearArbol(true, true);
    p->ControlPag->setCurrentWidget(p->advArbol);
    // Joins the texts of the selected rows. They equal the field names as long as the generator
    // column is off.
    auto seleccion = [p] {
        QStringList l;
        for (QListWidgetItem* it : p->ListVar->selectedItems()) l.append(it->text());
        return l.join(QLatin1Char(','));
    };
    // NUEVASEMI starts as an ordinary field, so it opens TFormPropsVar like A. It differs in that
    // the callback below turns it semi-open while that dialog is up.
    struct {
        const char* s;
        const char* sDialogo;
        const char* sSeleccion;   // after OK
        bool fModifica;
    } casos[] = {{"A", "TFormPropsVar", "A", false},
                 {"T_1", "TFormCuadro", "T_1", false},
                 {"SEMI", "TFormPropsSemiabierta", "SEMI", true},
                 {"SEMI_O", "TFormPropsSemiabierta", "SEMI_O", true},
                 {"CAR", "TFormPropsVarHTML5", "H5", false},
                 {"NUEVASEMI", "TFormPropsVar", "NUEVASEMI", true}};
    // The whole table runs first with Cancel and then with OK on the same study, so a pass must
    // leave the fields as it found them.
    for (int nRespuesta : {int(QDialog::Rejected), int(QDialog::Accepted)})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.s) + (nRespuesta == QDialog::Accepted ? " OK" : " Cancelar"));
            // A new object for each pass, so abiertos counts the dialogs of this double click
            // alone.
            TDialogosFalsos falsos({QString::fromLatin1(c.sDialogo)}, nRespuesta);
            // QByteArray compares the characters. Comparing the two const char* directly would
            // compare addresses.
            const bool fSemi = QByteArray(c.s) == "NUEVASEMI";
            // Runs while the fake dialog is open. Clearing the selection there proves that a row
            // found selected afterwards was selected by the handler after the dialog closed, and
            // was not simply left from before.
            falsos.alAbrir = [p, fSemi](const QString&, QVariantMap& m) {
                p->ListVar->clearSelection();
                if (!fSemi) return;
                // The field dialog turned it semi-open and went on with that dialog.
                m.insert(QStringLiteral("fCambiaASemi"), true);
                DameVariable(TLista::N("NUEVASEMI"))->sVarAbiertas = QStringLiteral(" ");
            };
            // Reset on each pass, otherwise a flag set by an earlier field would satisfy the check
            // below.
            DameEstudio()->fModificado = false;
            p->ListVar->clearSelection();
            p->ListVar->item(TLista::N(c.s))->setSelected(true);
            p->ListVarDblClick();
            ASSERT_EQ(falsos.abiertos.size(), 1);
            const bool fOk = nRespuesta == QDialog::Accepted;
            // After Cancel nothing may be selected again, except for NUEVASEMI: there the change
            // to semi-open counts as done whatever the dialog returned. So for Cancel, A expects
            // "" and NUEVASEMI expects "NUEVASEMI".
            EXPECT_EQ(seleccion(), fOk || fSemi ? QLatin1String(c.sSeleccion) : QLatin1String(""));
            if (c.fModifica && (fOk || fSemi)) {
                EXPECT_TRUE(DameEstudio()->fModificado);
            }
            // Undoes what the callback did, so that the OK pass starts again from an ordinary
            // field and opens TFormPropsVar.
            if (fSemi) DameVariable(TLista::N("NUEVASEMI"))->sVarAbiertas.clear();
        }
    // With two rows selected, the handler must go on to B after the modules dialog of MODV, so
    // both classes are expected, in list order.
    TDialogosFalsos falsos({QStringLiteral("TFormGesModulos"), QStringLiteral("TFormPropsVar")});
    p->ListVar->clearSelection();
    for (const char* s : {"MODV", "B"}) p->ListVar->item(TLista::N(s))->setSelected(true);
    p->ListVarDblClick();
    EXPECT_EQ(falsos.abiertos, (QStringList{QStringLiteral("TFormGesModulos"), QStringLiteral("TFormPropsVar")}));
}

// Checks the choice alone, without opening anything: CasoDobleClicLista gives a number for the
// variable, and 0 means that a double click does nothing.
TEST(ListaVar, CasoDelDobleClic)
{
    TLista a;
    // Block 2 on question Q2 is what gives SEL case 5. SIND_DUMMY sits on the ordinary Q1 and
    // reaches the same case through its name.
    DamePregunta(1, 2)->Bloque = 2;
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Q3"));
    DamePregunta(2, 1)->Bloque = 4;
    TLista::Campo(1, 1, QStringLiteral("A"));
    // A field without a page must still be handled as an ordinary one, case 1.
    TLista::Campo(0, 0, QStringLiteral("SINPAG"));
    TLista::Campo(1, 1, QStringLiteral("T_1"))->nCuadro = 1;
    TLista::Campo(1, 1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("SEMI_O");
    TLista::Campo(1, 1, QStringLiteral("SEMI_O"))->sVarSemiabierta = QStringLiteral("SEMI");
    TVariableQue* h = TLista::Campo(1, 1, QStringLiteral("H5"), tvAlf);
    h->Metodo = 17;
    h->nHTML5 = std::make_unique<TPropsHTML5>();
    TLista::Campo(1, 1, QStringLiteral("CAR"))->nCarrusel = QStringLiteral("H5");
    TLista::Campo(1, 2, QStringLiteral("SEL"));
    TLista::Campo(1, 1, QStringLiteral("SIND_DUMMY"));
    TLista::Campo(2, 1, QStringLiteral("MODV"))->sEntidad = QStringLiteral("E");
    TLista::Campo(1, 1, QStringLiteral("REGLA"), tvAlf)->Metodo = 5;
    // Same type and Metodo as H5 but no nHTML5 object, so it falls to case 0 and not 4. Metodo 17
    // alone is not enough.
    TLista::Campo(1, 1, QStringLiteral("H5SIN"), tvAlf)->Metodo = 17;
    struct {
        const char* s;
        int nCaso;
    } casos[] = {{"A", 1},   {"SINPAG", 1},     {"T_1", 2},    {"SEMI", 3},  {"SEMI_O", 3},  {"H5", 4},
                 {"CAR", 4}, {"SEL", 5},        {"SIND_DUMMY", 5}, {"MODV", 6}, {"REGLA", 0}, {"H5SIN", 0}};
    for (const auto& c : casos) EXPECT_EQ(CasoDobleClicLista(DameVariable(TLista::N(c.s))), c.nCaso) << c.s;
}

TEST(ListaVar, AceptacionDelArrastre)
{
    TLista a;
    for (const char* s : {"A", "B", "C"}) TLista::Campo(1, 1, QLatin1String(s));
    TLista::Campo(1, 1, QStringLiteral("SIND_X"));
    // Both IDEND and ID1 carry fVarID, and either is refused as the target of a drop.
    TLista::Campo(1, 1, QStringLiteral("IDEND"))->fVarID = true;
    TLista::Campo(1, 1, QStringLiteral("D"));
    TLista::Campo(1, 1, QStringLiteral("ID1"))->fVarID = true;
    TLista::Campo(1, 1, QStringLiteral("ID2"))->fVarID = true;
    TLista::Campo(1, 1, QStringLiteral("ID3"))->fVarID = true;
    TLista::Campo(1, 1, QStringLiteral("IDEND2"))->fVarID = true;
    // The pairs change one thing at a time. A and B onto C is accepted, but refused with fDesde
    // false. The same two onto B are refused because B is itself selected. A with SIND_X is
    // refused as a whole, as one bad field spoils the selection. D is accepted although it stands
    // behind IDEND.
    struct {
        const char* sDestino;
        std::initializer_list<const char*> sel;
        bool fDesde, fAcepta;
    } casos[] = {
        {"C", {"A", "B"}, true, true},     {"C", {"A", "B"}, false, false}, {"B", {"A", "B"}, true, false},
        {"SIND_X", {"A"}, true, false},    {"IDEND", {"A"}, true, false},   {"ID1", {"A"}, true, false},
        {"C", {"A", "SIND_X"}, true, false}, {"C", {"IDEND"}, true, false}, {"D", {"A"}, true, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AceptaArrastreLista(TLista::N(c.sDestino), TLista::Sel(c.sel), c.fDesde), c.fAcepta) << c.sDestino;
    // An index of -1 stands for no target row, and is refused even with a selection that is good
    // elsewhere.
    EXPECT_FALSE(AceptaArrastreLista(-1, TLista::Sel({"A"}), true));
}

TEST(ListaVar, MensajesDeLaSoltadaNoMuevenNada)
{
    TLista a;
    for (const char* s : {"A", "B", "X"}) TLista::Campo(1, 1, QLatin1String(s));
    TLista::Campo(1, 1, QStringLiteral("T_1"))->nCuadro = 1;
    // The open fields form one list separated by semicolons, and each of them points back to SEMI.
    // Both the parent and the open fields are tried below.
    TLista::Campo(1, 1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("SEMI_O1;SEMI_O2");
    TLista::Campo(1, 1, QStringLiteral("SEMI_O1"))->sVarSemiabierta = QStringLiteral("SEMI");
    TLista::Campo(1, 1, QStringLiteral("SEMI_O2"))->sVarSemiabierta = QStringLiteral("SEMI");
    // Flow 0 already counts as belonging to a flow, so a test for "not zero" would let this field
    // be moved.
    TLista::Campo(1, 1, QStringLiteral("FL"))->nFlujo = 0;
    TVariableQue* dd = TLista::Campo(1, 1, QStringLiteral("DD"));
    dd->nHTML5 = std::make_unique<TPropsHTML5>();
    // The object alone is not the criterion that the message names: the widget type "dragdrop" is
    // set so that the field is refused as DragDrop.
    dd->nHTML5->sTipo = QStringLiteral("dragdrop");
    TLista::Campo(1, 1, QStringLiteral("RK"), tvAlf)->Metodo = 10;
    // RK_1 names RK through sRank. RK then serves as a target that is not a fixed variable and yet
    // is refused, with the shorter message.
    TLista::Campo(1, 1, QStringLiteral("RK_1"))->sRank = QStringLiteral("RK");
    const QString sSemi = QString::fromUtf8(
        "No se pueden mover las variables. Alguna forma parte de una variable semiabierta.\nVariable: ");
    // The first four rows have a bad target and the rest a good target, X, with a bad selection.
    // In the row with A and ESTUDIO the message must name ESTUDIO, the field at fault, and not the
    // first one selected.
    struct {
        const char* sDestino;
        std::initializer_list<const char*> sel;
        unsigned nTipo;
        QString sTexto;
    } casos[] = {
        {"ESTUDIO", {"A"}, nMsgInfo, QStringLiteral("Variable de destino incorrecta. Seleccione una variable no fija.")},
        {"RK", {"A"}, nMsgInfo, QStringLiteral("Variable de destino incorrecta.")},
        {"SEMI", {"A"}, nMsgAviso, sSemi + QStringLiteral("SEMI")},
        {"SEMI_O1", {"A"}, nMsgAviso, sSemi + QStringLiteral("SEMI_O1")},
        {"X", {"A", "ESTUDIO"}, nMsgAviso,
         QStringLiteral("No se pueden mover las variables. Alguna forma parte de las variables fijas del "
                        "cuestionario.\nVariable: ESTUDIO")},
        {"X", {"T_1"}, nMsgAviso,
         QStringLiteral("No se pueden mover las variables. Alguna forma parte de una tabla de items.\nVariable: T_1")},
        {"X", {"SEMI_O2"}, nMsgAviso, sSemi + QStringLiteral("SEMI_O2")},
        {"X", {"FL"}, nMsgAviso,
         QStringLiteral("No se pueden mover las variables. Alguna forma parte de un flujo.\nVariable: FL")},
        {"X", {"DD"}, nMsgAviso,
         QStringLiteral("No se pueden mover las variables. Alguna forma parte de un HTML5 DragDrop\nVariable: DD")},
    };
    // Taken before the first refused drop and compared at the end, so one check covers all the
    // refusals, including the "no" to the question.
    const QString sAntes = TLista::Nombres(1, 1);
    for (const auto& c : casos) {
        a.r.men.clear();
        EXPECT_FALSE(SoltarEnLista(TLista::N(c.sDestino), TLista::Sel(c.sel), QStringLiteral("Cap")));
        // Exactly one message per drop: the first failing check ends the handling. It is an ASSERT
        // because the lines below index men[0].
        ASSERT_EQ(a.r.men.size(), 1) << c.sDestino;
        EXPECT_EQ(a.r.men[0].nTipo, c.nTipo) << c.sDestino;
        EXPECT_EQ(a.r.men[0].sTexto, c.sTexto) << c.sDestino;
        // The refusals carry the caption passed by the caller, whereas the question further down
        // has its own, "Mover".
        EXPECT_EQ(a.r.men[0].sCaption, QStringLiteral("Cap")) << c.sDestino;
    }
    // No selection: nothing after the target checks; "no" to the question moves nothing.
    a.r.men.clear();
    EXPECT_FALSE(SoltarEnLista(TLista::N("X"), TIntegerList(), QStringLiteral("Cap")));
    EXPECT_TRUE(a.r.men.isEmpty());
    // Queues the reply to the next question. With A and X both movable, the drop gets past the
    // checks and reaches it.
    a.r.cola = {nResNo};
    EXPECT_FALSE(SoltarEnLista(TLista::N("X"), TLista::Sel({"A"}), QStringLiteral("Cap")));
    ASSERT_EQ(a.r.men.size(), 1);
    EXPECT_EQ(a.r.men[0].sTexto,
              QString::fromUtf8("¿Desea mover la/s variable/s seleccionada/s detrás de la variable X?"));
    EXPECT_EQ(a.r.men[0].sCaption, QStringLiteral("Mover"));
    EXPECT_EQ(TLista::Nombres(1, 1), sAntes);
}

// The three fields come from two questions and are not adjacent. Q1 starts as A,B,C,X,Y and Q2 as
// Z. Taking out A and C leaves B,X,Y, and placing the three behind X in their order gives
// B,X,A,C,Z,Y.
TEST(ListaVar, TresSeleccionadosDetrasDelDestino)
{
    TLista a;
    for (const char* s : {"A", "B", "C", "X", "Y"}) TLista::Campo(1, 1, QLatin1String(s));
    TLista::Campo(1, 2, QStringLiteral("Z"));
    TFormPrinc* p = a.princ;
    p->CrearArbol(true, true);
    for (const char* s : {"A", "C", "Z"}) p->ListVar->item(TLista::N(s))->setSelected(true);
    // Stands in for the start of the drag by giving the row it began on. ListVarEndDrag takes the
    // fields to move from the selection, not from this row alone.
    p->LisVarDrag = TLista::N("A");
    p->ListVarEndDrag(TLista::N("X"));
    EXPECT_EQ(TLista::Nombres(1, 1), QStringLiteral("B,X,A,C,Z,Y"));
    // Z has changed question, so Q2 must not keep a component for it.
    EXPECT_EQ(TLista::Nombres(1, 2), QString());
    // Of the three moved rows just A, where the drag began, stays selected. Its text is checked
    // because the move may change row numbers.
    const TIntegerList sel = p->DameSeleccionListVar();
    ASSERT_EQ(sel.Count(), 1);
    EXPECT_EQ(p->ListVar->item(sel[0])->text(), QStringLiteral("A"));
    // Without a started drag nothing happens.
    p->LisVarDrag = -1;
    // The earlier messages are removed so that an empty list proves that not even the question was
    // asked.
    a.r.men.clear();
    p->ListVarEndDrag(TLista::N("B"));
    EXPECT_TRUE(a.r.men.isEmpty());
}

// The same click works in two ways according to the current tab: with the fields tab it selects a
// field of the page on show, and with the tree tab it goes to the node of that page.
TEST(ListaVar, Sincronizacion)
{
    TLista a;
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Q3"));
    NuevaPregunta(2, QStringLiteral("Q4"));
    AnyadePagina(QStringLiteral("Pantalla 3"));
    NuevaPregunta(3, QStringLiteral("Q5"));
    TLista::Campo(1, 1, QStringLiteral("A"));
    // B and C go on the second question of page 2 and the first one stays empty. The search for
    // the page's first field therefore has to pass over Q3.
    TLista::Campo(2, 2, QStringLiteral("B"));
    TLista::Campo(2, 2, QStringLiteral("C"));
    TFormPrinc* p = a.princ;
    p->CrearArbol(true, true);
    auto seleccion = [p] {
        QStringList l;
        for (QListWidgetItem* it : p->ListVar->selectedItems()) l.append(it->text());
        return l.join(QLatin1Char(','));
    };
    p->ControlPag->setCurrentWidget(p->AdvCampos);
    // Page 2 expects B alone and not C as well. Page 3 has a question without fields and comes
    // last, so the selection of B must be cleared, not kept.
    struct {
        int nPag;
        const char* sSel;
    } casos[] = {{1, "A"}, {2, "B"}, {3, ""}};
    for (const auto& c : casos) {
        // Setting the number is enough to say which page is on show, and no page has to be drawn.
        p->FormdisPag->nPag = c.nPag;
        p->LabSincronizarClick();
        EXPECT_EQ(seleccion(), QLatin1String(c.sSel)) << c.nPag;
    }
    p->ControlPag->setCurrentWidget(p->advArbol);
    p->FormdisPag->nPag = 3;
    p->LabSincronizarClick();
    ASSERT_NE(p->ArbolVis->currentItem(), nullptr);
    EXPECT_EQ(p->ArbolVis->currentItem()->text(0), QStringLiteral("Pantalla 3"));
    // An empty name clears the selection. Without this step the check for C could not tell a new
    // selection from an old one.
    p->SituarEnListVar(QString());
    EXPECT_EQ(seleccion(), QString());
    p->SituarEnListVar(QStringLiteral("C"));
    EXPECT_EQ(seleccion(), QStringLiteral("C"));
}

// EstadoPopupVar works out the menu state from register indexes, so no window list or menu has to
// be built.
TEST(ListaVar, EntradasDelMenuEmergente)
{
    TLista a;
    DamePregunta(1, 2)->Bloque = 3;
    TLista::Campo(1, 1, QStringLiteral("A"));
    TLista::Campo(1, 1, QStringLiteral("B"));
    TLista::Campo(0, 0, QStringLiteral("SINPAG"));
    TLista::Campo(1, 2, QStringLiteral("SEL"));
    TLista::Campo(1, 1, QStringLiteral("IDEND"))->fVarID = true;
    TLista::Campo(1, 1, QStringLiteral("ID1"))->fVarID = true;
    TLista::Campo(1, 1, QStringLiteral("T_1"))->nCuadro = 1;
    // No field called P exists, nor one called X for the line below. The filled property is enough
    // to rule out the editing entries.
    TLista::Campo(1, 1, QStringLiteral("P_1"))->sPodium = QStringLiteral("P");
    TLista::Campo(1, 1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("X");
    // Copiar/Cortar/Pegar/Borrar enabled, "Añadir campo" shown.
    struct {
        std::initializer_list<const char*> sel;
        bool fEdicion, fAnyadir;
    } casos[] = {
        {{"A", "B"}, true, true},  {{}, false, false},        {{"A", "SINPAG"}, false, false},
        {{"SEL"}, false, false},   {{"IDEND"}, false, true},  {{"ID1"}, false, false},
        {{"T_1", "SINPAG"}, false, true}, {{"P_1"}, false, true}, {{"SEMI"}, false, true},
    };
    for (const auto& c : casos) {
        const TEstadoPopupVar e = EstadoPopupVar(TLista::Sel(c.sel));
        EXPECT_EQ(e.fCopiar, c.fEdicion);
        EXPECT_EQ(e.fCortar, c.fEdicion);
        EXPECT_EQ(e.fPegar, c.fEdicion);
        EXPECT_EQ(e.fBorrar, c.fEdicion);
        // Search does not depend on the selection and stays on even with nothing selected.
        EXPECT_TRUE(e.fBuscar);
        EXPECT_EQ(e.fAnyadirVisible, c.fAnyadir) << c.sel.size();
    }
}

TEST(ListaVar, PistaEnTextoPlanoYSinCambioConGeneradores)
{
    TLista a;
    TVariableQue* v = TLista::Campo(1, 1, QStringLiteral("A"));
    // Has the three things the hint must deal with: tags, entities and a space at the end.
    // "<b>Hola</b> &amp; adi&oacute;s " must come out as "Hola & adiós".
    v->GuardaTexExt(gEdicion.nIdiomaEdicion, QStringLiteral("<b>Hola</b> &amp; adi&oacute;s "));
    TFormPrinc* p = a.princ;
    // The mouse handlers take positions, so the rows need real geometry. The window is sized and
    // shown, the fields tab is brought to the front and pending events are processed before
    // visualItemRect is asked.
    p->resize(1200, 800);
    p->show();
    p->ControlPag->setCurrentWidget(p->AdvCampos);
    p->CrearArbol(true, true);
    QCoreApplication::processEvents();
    const QPoint pos = p->ListVar->visualItemRect(p->ListVar->item(TLista::N("A"))).center();
    p->ListVarMouseMove(pos);
    EXPECT_EQ(p->sHint, QString::fromUtf8("Hola & adiós"));
    gApp.fVerGenerador = true;
    p->CrearArbol(true, true);
    // A marker value: if it survives the mouse move, the list left the hint alone and did not set
    // or clear it.
    p->sHint = QStringLiteral("antes");
    p->ListVarMouseMove(pos);
    EXPECT_EQ(p->sHint, QStringLiteral("antes"));
    // Over the tree's field node.
    p->ControlPag->setCurrentWidget(p->advArbol);
    QCoreApplication::processEvents();
    // Looked up again here because CrearArbol has rebuilt the tree. The generator column is still
    // on, so this part also shows that it does not stop the tree's hint.
    QTreeWidgetItem* n = p->ArbolVis->findItems(QStringLiteral("A"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    p->ArbolVisMouseMove(p->ArbolVis->visualItemRect(n).center());
    EXPECT_EQ(p->sHint, QString::fromUtf8("Hola & adiós"));
    // 2000 is below a window 800 high, so no node lies there and the old hint must be cleared.
    p->ArbolVisMouseMove(QPoint(2, 2000));
    EXPECT_EQ(p->sHint, QString());
}

// No fake dialogs are installed here. Each case is told apart by the caption of the first message
// that the double click leaves.
TEST(ListaVar, DobleClicAbreElDialogoDeCadaCaso)
{
    TLista a;
    DamePregunta(1, 2)->Bloque = 2;
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Q3"));
    DamePregunta(2, 1)->Bloque = 4;
    TLista::Campo(1, 1, QStringLiteral("A"));
    TLista::Campo(1, 1, QStringLiteral("T_1"))->nCuadro = 1;
    TLista::Campo(1, 1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("SEMI_O");
    TVariableQue* h = TLista::Campo(1, 1, QStringLiteral("H5"), tvAlf);
    h->Metodo = 17;
    h->nHTML5 = std::make_unique<TPropsHTML5>();
    TLista::Campo(1, 2, QStringLiteral("SEL"));
    TLista::Campo(2, 1, QStringLiteral("MODV"))->sEntidad = QStringLiteral("E");
    TLista::Campo(1, 1, QStringLiteral("REGLA"), tvAlf)->Metodo = 5;
    TFormPrinc* p = a.princ;
    p->CrearArbol(true, true);
    // REGLA, with Metodo 5, has an empty caption: it must produce no message at all, which is a
    // stronger check than a different caption.
    struct {
        const char* s;
        const char* sCaption;   // the first message; empty: none
    } casos[] = {{"A", "Propiedades del campo de respuesta"},
                 {"T_1", "Tablas de ítems"},
                 {"SEMI", "Propiedades variable semiabierta"},
                 {"H5", "Propiedades"},
                 {"SEL", "Selección aleatoria del individuo"},
                 {"MODV", "Gestión de módulos"},
                 {"REGLA", ""}};
    for (const auto& c : casos) {
        // The handler works on all the selected rows, so the row of the previous case must be
        // cleared or its dialog would come first.
        p->ListVar->clearSelection();
        p->ListVar->item(TLista::N(c.s))->setSelected(true);
        a.r.men.clear();
        p->ListVarDblClick();
        const QString s = QString::fromUtf8(c.sCaption);
        if (s.isEmpty()) {
            EXPECT_TRUE(a.r.men.isEmpty()) << c.s;
        } else {
            ASSERT_FALSE(a.r.men.isEmpty()) << c.s;
            EXPECT_EQ(a.r.men[0].sCaption, s) << c.s;
        }
    }
}
