/*
 * Drives the flow design dialog as a user would and checks what it leaves in the study: jumps,
 * flow numbers on the fields and the list of flows. Nuevo picks the primary field, Pon moves
 * fields into the column of a code, and btnCrearClick checks the design and generates the jumps,
 * in that order. Saltos and Columna then read the result back from the field registry and from the
 * grid. Fields, jumps and flows are global state shared with the dialog, so tests that loop over
 * cases must clear them before each round.
 */
#include "dialogs/logic/FRDisFlujo.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/GlobalesArchivo.h"
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace {

// A jump copied into plain values, so that lists can be compared and kept after the registry
// changes. fSistema separates the jumps a flow generates from those added by the user, and
// fCompilado tells whether compiled code exists, not what it contains.
struct TSalto {
    QString sDestino, sCondicion;
    bool fSistema;
    bool fCompilado;
    bool operator==(const TSalto& o) const = default;
};

// Lets a failed comparison print readable jumps, for example "A [LAST(P)=1] 11", where the two
// digits are fSistema and fCompilado.
std::ostream& operator<<(std::ostream& os, const TSalto& s)
{
    return os << s.sDestino.toStdString() << " [" << s.sCondicion.toStdString() << "] " << s.fSistema << s.fCompilado;
}

// P (multiple, codes 1, 2, 3 with 3 exclusive), then A, B, C and D, each in
// its own question of page 1.
class DisenoFlujo : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEstadoArchivo();
        nP = Campo("P", tvMul);
        for (int i = 1; i <= 3; ++i) NuevoCodigo(nP, QStringLiteral("Código %1").arg(i), QString::number(i), QString(), 0, i == 3);
        for (const char* s : {"A", "B", "C", "D"}) Campo(s, tvNumMet);
        // Drops whatever the preparation reported, so tests can count messages from zero.
        mensajes.mensajes.clear();
    }
    void TearDown() override
    {
        // Removes the dialog openers that a test may have registered, before the base class takes
        // its environment down.
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
        ReiniciarEstadoArchivo();
    }
    int Campo(const char* s, TTipoVar t)
    {
        const int n = NuevaVariable(U(s), t, true);
        NuevaPregunta(1, U("Q") + U(s));
        // NumPreguntas is read after NuevaPregunta, so it gives the number of the question just
        // added. Calls to Campo also fix the registry order, on which the chains of a flow depend.
        AnyadeVariablePreg(1, NumPreguntas(1), n);
        return n;
    }
    // Searches by name at every call, so it still works after IdaYVuelta has replaced the whole
    // registry.
    static int N(const char* s) { return BuscaVariable(U(s)); }
    static QList<TSalto> Saltos(const char* s)
    {
        QList<TSalto> r;
        const TVariableQue* v = DameVariable(N(s));
        for (const auto& j : v->Saltos)
            r.push_back({j->sNomVar, j->sCondicion, j->fSistema, !j->sCodComp.isEmpty() || !j->mst.isEmpty()});
        return r;
    }
    // Reads from row 1, since row 0 holds the code's heading. Blank cells are cut from the end
    // alone, so a gap between two fields would still show up in the comparison.
    static QStringList Columna(const TFormDisFlujo& f, int c)
    {
        QStringList r;
        for (int i = 1; i < f.GridCodigos->RowCount(); ++i) r << f.GridCodigos->Cells(c, i);
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }
    // Starts a new flow on the primary field sPri.
    static void Nuevo(TFormDisFlujo& f, const char* sPri)
    {
        f.btnNuevoClick();
        // A name that is not offered gives index -1 and leaves the combo without a selection, so
        // the click that follows takes no field.
        f.comboVarPrim->setCurrentIndex(f.comboVarPrim->findText(U(sPri)));
        f.btnVarAbaClick();
    }
    // Moves the fields named into column c.
    static void Pon(TFormDisFlujo& f, int c, const QStringList& nombres)
    {
        // The selected cell decides which column receives the fields, so it must be set before
        // btnSelVarClick.
        f.GridCodigos->SetCelda(c, 1);
        // Without this, fields still selected from an earlier step would move along with the ones
        // named.
        f.ImageListVar->clearSelection();
        for (int i = 0; i < f.ImageListVar->count(); ++i)
            if (nombres.contains(f.ImageListVar->item(i)->text())) f.ImageListVar->item(i)->setSelected(true);
        f.btnSelVarClick();
    }
    // The flow of the Part's example: A-B for code 1, C for code 2.
    static void CreaEjemplo(TFormDisFlujo& f)
    {
        Nuevo(f, "P");
        Pon(f, 0, {U("A"), U("B")});
        Pon(f, 1, {U("C")});
        f.btnCrearClick();
    }
    int nP = -1;
};

// Expected jumps are always marked as compiled, so a comparison against Saltos also fails when a
// condition was left uncompiled.
TSalto S(const char* sDestino, const char* sCondicion, bool fSistema = true)
{
    return {U(sDestino), U(sCondicion), fSistema, true};
}

}   // namespace

TEST_F(DisenoFlujo, CreacionGeneraLosSaltos)
{
    struct {
        const char* sCaso;
        bool fExcluyente2, fOcultaD;
        // Jumps expected out of P and out of the two chain ends, B and C. Codes 1 and 2 lead to
        // the start of their chain, and code 3, which has none, to D, the next visible field.
        // Chain ends return to P for the remaining codes, but if code 2 is exclusive, C goes on to
        // D. With D hidden there is nothing visible behind the flow, and code 3 leads to its last
        // field, C.
        QList<TSalto> p, b, c;
    } casos[] = {
        {"ejemplo", false, false,
         {S("A", "LAST(P)=1"), S("C", "LAST(P)=2"), S("D", "LAST(P)=3")}, {S("P", "TRUE")}, {S("P", "TRUE")}},
        {"código 2 excluyente", true, false,
         {S("A", "LAST(P)=1"), S("C", "LAST(P)=2"), S("D", "LAST(P)=3")}, {S("P", "TRUE")}, {S("D", "TRUE")}},
        {"nada visible detrás", false, true,
         {S("A", "LAST(P)=1"), S("C", "LAST(P)=2"), S("C", "LAST(P)=3")}, {S("P", "TRUE")}, {S("P", "TRUE")}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.sCaso);
        // The rounds share the registry, so jumps, flow numbers and flows left by the previous one
        // must go first. Otherwise the fields would still belong to a flow.
        for (const char* s : {"P", "A", "B", "C", "D"}) DameVariable(N(s))->Saltos.Clear();
        for (const char* s : {"P", "A", "B", "C"}) DameVariable(N(s))->nFlujo = -1;
        while (NumFlujos() > 0) BorraFlujo(0);
        (*DameVariable(nP)->Codigos)[1]->nExcluyente = k.fExcluyente2;
        DameVariable(N("D"))->fOculta = k.fOcultaD;

        // Built after the registry is prepared, because the constructor already fills the list of
        // primary fields.
        TFormDisFlujo f;
        CreaEjemplo(f);
        EXPECT_TRUE(mensajes.mensajes.isEmpty());
        EXPECT_EQ(Saltos("P"), k.p);
        // A is inside its chain and simply runs on to B, so it needs no jump.
        EXPECT_EQ(Saltos("A"), QList<TSalto>());
        EXPECT_EQ(Saltos("B"), k.b);
        EXPECT_EQ(Saltos("C"), k.c);
        ASSERT_EQ(NumFlujos(), 1);
        const TFlujo* fl = DameFlujo(0);
        // The flow of the previous round was deleted, so numbering starts at 1 again.
        EXPECT_EQ(fl->nFlujo, 1);
        EXPECT_EQ(fl->slVarPri, QStringList{U("P")});
        EXPECT_EQ(fl->ilCodigos.Count(), 2);
        // The list holds the code definitions 1 and 2, not the column positions 0 and 1. Code 3
        // has an empty column and so no entry.
        EXPECT_EQ(fl->ilCodigos[0], 1);
        EXPECT_EQ(fl->ilCodigos[1], 2);
        // The start and end lists run parallel to ilCodigos: code 1 goes from A to B, and code 2
        // starts and ends at C.
        EXPECT_EQ(fl->slVarInicio, QStringList({U("A"), U("C")}));
        EXPECT_EQ(fl->slVarFin, QStringList({U("B"), U("C")}));
        EXPECT_TRUE(DameVariable(nP)->fMultEsp);
        EXPECT_EQ(DameVariable(nP)->nFlujo, 1);
        for (const auto& [s, nCod] : {std::pair{"A", 1}, {"B", 1}, {"C", 2}}) {
            EXPECT_EQ(DameVariable(N(s))->nFlujo, 1) << s;
            EXPECT_EQ(DameVariable(N(s))->nDefCodFlujo, nCod) << s;
        }
        // D is the target of a jump but not a member of the flow.
        EXPECT_EQ(DameVariable(N("D"))->nFlujo, -1);
        // Back in the showing state, on the new flow.
        EXPECT_TRUE(f.Mostrando());
        // The form has not been shown, so isVisible would be false for every control. isVisibleTo
        // tells whether the button itself was hidden.
        EXPECT_FALSE(f.btnCrear->isVisibleTo(&f));
        EXPECT_FALSE(f.comboVarPrim->isEnabled());
        EXPECT_EQ(f.ListBoxFlujo->item(0)->text(), U("Flujo nº 1"));
        EXPECT_EQ(Columna(f, 0), QStringList({U("A"), U("B")}));
        EXPECT_EQ(Columna(f, 1), QStringList{U("C")});
        EXPECT_EQ(Columna(f, 2), QStringList());
    }
}

TEST_F(DisenoFlujo, ComprobacionRechaza)
{
    // A jump from A to "b" stays inside the chain and passes, the lower case notwithstanding,
    // while one to D leaves it. The filter "?" passes on A but not on B, which is the last field
    // of its chain.
    struct {
        const char* sCaso;
        std::function<void()> prepara;
        // Also the index into aAvisos, so the order of the warnings must match the results of
        // ComprobarFlujo.
        int nResultado;
    } casos[] = {
        {"en otro flujo", [] { DameVariable(N("B"))->nFlujo = 7; }, 1},
        {"salto fuera", [] { NuevoSalto(N("A"), U("d"), U("A=1"), QString(), U("var"), -1, false); }, 2},
        {"salto dentro", [] { NuevoSalto(N("A"), U("b"), U("A=1"), QString(), U("var"), -1, false); }, 0},
        {"filtro fuera", [] { NuevoFiltro(N("A"), U("D"), U("A=1"), QString(), U("var"), -1); }, 3},
        {"filtro ?", [] { NuevoFiltro(N("A"), U("?"), U("A=1"), QString(), U("var"), -1); }, 0},
        {"filtro en la última", [] { NuevoFiltro(N("B"), U("?"), U("B=1"), QString(), U("var"), -1); }, 3},
    };
    const char* aAvisos[] = {"", "Alguna de las variables seleccionadas pertenecen a otro flujo.",
                             "Existen saltos que rompen el funcionamiento del flujo.",
                             "Existen filtros que rompen el funcionamiento del flujo."};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.sCaso);
        for (const char* s : {"P", "A", "B", "C", "D"}) {
            DameVariable(N(s))->Saltos.Clear();
            DameVariable(N(s))->Filtros.Clear();
            DameVariable(N(s))->nFlujo = -1;
        }
        while (NumFlujos() > 0) BorraFlujo(0);
        k.prepara();
        TFormDisFlujo f;
        Nuevo(f, "P");
        Pon(f, 0, {U("A"), U("B")});
        Pon(f, 1, {U("C")});
        EXPECT_EQ(f.ComprobarFlujo(), k.nResultado);
        if (k.nResultado == 0) {
            // A passed check leaves in nUltVar the last field of all the chains, here C.
            EXPECT_EQ(f.nUltVar, N("C"));
            continue;
        }
        // The check has already been called directly, and btnCrearClick runs it again. Clearing
        // first makes sure the one message counted comes from the click.
        mensajes.mensajes.clear();
        f.btnCrearClick();
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].sTexto, U(aAvisos[k.nResultado]));
        EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Creación de flujo"));
        // A refusal must leave no trace in the study: no flow, no jumps and no mark on P. The
        // dialog returns to its showing state with an empty column.
        EXPECT_EQ(NumFlujos(), 0);
        EXPECT_TRUE(DameVariable(nP)->Saltos.IsEmpty());
        EXPECT_FALSE(DameVariable(nP)->fMultEsp);
        EXPECT_TRUE(f.Mostrando());
        EXPECT_EQ(Columna(f, 0), QStringList());
    }
}

// Chains must be consecutive fields in registry order; codes whole numbers.
TEST_F(DisenoFlujo, CadenasYCodigosRechazados)
{
    {
        TFormDisFlujo f;
        Nuevo(f, "P");
        // Leaves out B, which stands between A and C in the registry, so the chain is not
        // consecutive.
        Pon(f, 0, {U("A"), U("C")});
        f.btnCrearClick();
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Creación de flujo"));
        EXPECT_EQ(mensajes.mensajes[0].sTexto,
                  U("Las variables de cada código deben ser consecutivas y seguir el orden del cuestionario."));
        EXPECT_EQ(NumFlujos(), 0);
        EXPECT_EQ(DameVariable(N("A"))->nFlujo, -1);
        EXPECT_TRUE(DameVariable(nP)->Saltos.IsEmpty());
    }
    mensajes.mensajes.clear();
    const int nQ = Campo("Q", tvMul);
    NuevoCodigo(nQ, U("uno"), U("1"));
    NuevoCodigo(nQ, U("raro"), U("5_7"));
    Campo("R", tvMul);
    TFormDisFlujo f;
    // One code that is not a whole number rejects all of Q, although its code 1 is good, and R
    // fails for having no codes. In both cases no primary field remains, so Create does nothing
    // and adds no message to the two counted below.
    for (const char* s : {"Q", "R"}) {
        Nuevo(f, s);
        EXPECT_TRUE(f.ListaCod.isEmpty());
        EXPECT_EQ(f.nVarPri, -1);
        f.btnCrearClick();
        EXPECT_EQ(NumFlujos(), 0);
    }
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Q: El código 5_7 no es un número entero"));
    EXPECT_EQ(mensajes.mensajes[1].sTexto, U("R: No está codificada"));
    EXPECT_EQ(mensajes.mensajes[1].sCaption, U("Diseño de Flujo"));
}

// Deleting takes away only the flow's own jumps; numbers stay unique.
TEST_F(DisenoFlujo, BorrarYNumeros)
{
    const int nP2 = Campo("P2", tvMul);
    NuevoCodigo(nP2, U("uno"), U("1"));
    Campo("E", tvNumMet);
    TFormDisFlujo f;
    CreaEjemplo(f);
    Nuevo(f, "P2");
    Pon(f, 0, {U("E")});
    f.btnCrearClick();
    ASSERT_EQ(NumFlujos(), 2);
    EXPECT_EQ(DameFlujo(1)->nFlujo, 2);
    NuevoSalto(nP, U("D"), U("P=9"), QString(), U("var"), -1, false);
    // Has the same condition as the return jump the flow gave B, but is a user's jump, so it must
    // survive the deletion.
    NuevoSalto(N("B"), U("A"), U("TRUE"), QString(), U("var"), -1, false);

    f.ListBoxFlujo->setCurrentRow(0);
    f.ListBoxFlujoClick();
    mensajes.mensajes.clear();
    // The answer is queued before the click because the question is asked during it. With No, both
    // flows must remain.
    mensajes.Responder(nResNo);
    f.btnBorrarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Desea eliminar el flujo: Flujo nº 1"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Eliminar flujo"));
    EXPECT_EQ(NumFlujos(), 2);

    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    ASSERT_EQ(NumFlujos(), 1);
    // The three jumps the flow generated are gone and the user's own one stays.
    EXPECT_EQ(Saltos("P"), QList<TSalto>{S("D", "P=9", false)});
    EXPECT_EQ(Saltos("B"), QList<TSalto>{S("A", "TRUE", false)});
    EXPECT_EQ(Saltos("C"), QList<TSalto>());
    EXPECT_FALSE(DameVariable(nP)->fMultEsp);
    for (const char* s : {"P", "A", "B", "C"}) EXPECT_EQ(DameVariable(N(s))->nFlujo, -1) << s;
    // The second flow is now the first in the list but keeps its number 2, so the numbers stored
    // in its fields remain right.
    EXPECT_EQ(DameVariable(N("E"))->nFlujo, 2);
    EXPECT_EQ(Saltos("E"), QList<TSalto>{S("P2", "TRUE")});

    // The user's jump from B now leaves the chain: take C alone.
    DameVariable(N("B"))->Saltos.Clear();
    Nuevo(f, "P");
    Pon(f, 0, {U("C")});
    f.btnCrearClick();
    ASSERT_EQ(NumFlujos(), 2);
    // The remaining flow has number 2, so the new one gets 3. Numbering by count would give 2
    // again and mix the fields of two flows.
    EXPECT_EQ(DameFlujo(1)->nFlujo, 3);
    EXPECT_EQ(DameVariable(N("C"))->nFlujo, 3);
}

TEST_F(DisenoFlujo, SinCamposMultiples)
{
    // P is the one multiple field of the fixture, so this leaves nothing to offer. All the buttons
    // must then do nothing, without even a message.
    DameVariable(nP)->Tipo = tvNumMet;
    TFormDisFlujo f;
    EXPECT_EQ(f.comboVarPrim->count(), 0);
    f.btnNuevoClick();
    EXPECT_EQ(f.comboVarPrim->count(), 0);
    f.btnVarAbaClick();
    f.btnCrearClick();
    EXPECT_EQ(NumFlujos(), 0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// Semi-open fields with open-text fields are no primary fields; fields in a
// flow are offered no more for a new one.
TEST_F(DisenoFlujo, ListaDePrimarias)
{
    const int nS = Campo("S", tvMul);
    DameVariable(nS)->sVarSemiabierta = U("S");
    DameVariable(nS)->sVarAbiertas = U("S_O");
    const int nT = Campo("T", tvMul);
    // T is semi-open but names no open-text field, so unlike S it is offered when the dialog
    // opens.
    DameVariable(nT)->sVarSemiabierta = U("T");
    TFormDisFlujo f;
    QStringList l;
    for (int i = 0; i < f.comboVarPrim->count(); ++i) l << f.comboVarPrim->itemText(i);
    EXPECT_EQ(l, QStringList({U("P"), U("T")}));
    CreaEjemplo(f);
    f.btnNuevoClick();
    l.clear();
    for (int i = 0; i < f.comboVarPrim->count(); ++i) l << f.comboVarPrim->itemText(i);
    EXPECT_EQ(l, QStringList({U("S"), U("T")}));
    // Nothing is chosen beforehand, so the user has to pick the primary field.
    EXPECT_EQ(f.comboVarPrim->currentIndex(), -1);
}

TEST_F(DisenoFlujo, IdaYVuelta)
{
    {
        // The inner block destroys the form before the study and registries it works on are
        // released.
        TFormDisFlujo f;
        CreaEjemplo(f);
    }
    // The open study compiles its conditions later: compare without the code.
    auto SinCodigo = [](QList<TSalto> l) {
        // Works on its own copy, since the list is passed by value.
        for (TSalto& s : l) s.fCompilado = false;
        return l;
    };
    const QList<TSalto> p = SinCodigo(Saltos("P")), b = SinCodigo(Saltos("B")), c = SinCodigo(Saltos("C"));
    QDir().mkpath(carpeta.Ruta() + U("estudios/PRU"));
    const QString sFich = carpeta.Ruta() + U("estudios/PRU/PRU.krm");
    ASSERT_TRUE(Est().Guardar(sFich));
    // Study and registries are emptied before loading, so whatever is compared afterwards comes
    // from the file.
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(U("Nuevo"));
    ASSERT_TRUE(DameEstudio()->CargarKRM(sFich));
    EXPECT_EQ(SinCodigo(Saltos("P")), p);
    EXPECT_EQ(SinCodigo(Saltos("B")), b);
    EXPECT_EQ(SinCodigo(Saltos("C")), c);
    // Guards against a comparison that passes because both lists are empty.
    ASSERT_EQ(p.size(), 3);
    TFormDisFlujo f;
    ASSERT_EQ(f.ListBoxFlujo->count(), 1);
    EXPECT_EQ(f.comboVarPrim->currentText(), U("P"));
    EXPECT_EQ(Columna(f, 0), QStringList({U("A"), U("B")}));
    EXPECT_EQ(Columna(f, 1), QStringList{U("C")});
    // Code 3 has no chain in the flow, yet its column is there, because the columns come from the
    // codes of P.
    EXPECT_EQ(f.GridCodigos->Cells(2, 0), U("Código 3"));
    EXPECT_EQ(DameVariable(N("B"))->nDefCodFlujo, 1);
}

TEST_F(DisenoFlujo, DialogoEnSusDosEstados)
{
    TFormDisFlujo f;
    EXPECT_EQ(f.windowTitle(), U("Diseño de Flujo"));
    EXPECT_EQ(f.GridCodigos->FixedCols(), 0);
    EXPECT_EQ(f.GridCodigos->ColWidths(0), 90);
    EXPECT_EQ(f.GridCodigos->ColWidths(4), 67);
    f.resize(f.sizeHint());
    // The form must be shown for the isVisible checks below to mean anything. The texts are
    // measured at the size hint, once in each state, because the two states show different
    // controls.
    f.show();
    EXPECT_TRUE(f.Mostrando());
    EXPECT_FALSE(f.btnCrear->isVisible());
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    Nuevo(f, "P");
    EXPECT_FALSE(f.Mostrando());
    EXPECT_TRUE(f.btnCrear->isVisible());
    EXPECT_TRUE(f.btnSelVar->isEnabled());
    EXPECT_EQ(f.GridCodigos->ColCount(), 3);
    EXPECT_EQ(f.GridCodigos->Cells(0, 0), U("Código 1"));
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());

    RegistrarDialogosGrupos();
    bool fAbierto = false;
    // Replaces the modal run: the dialog is identified by its object name and closed as rejected,
    // so the test does not wait for a user. The lambda refers to local variables and must not be
    // called after the test ends.
    EstablecerEjecutorModal([&](QDialog& d) {
        fAbierto = d.objectName() == U("FormDisFlujo");
        return int(QDialog::Rejected);
    });
    AbrirDialogo(U("TFormDisFlujo"));
    EXPECT_TRUE(fAbierto);
}

TEST_F(DisenoFlujo, NuevoSinPrimariaNoCrea)
{
    TFormDisFlujo f;
    CreaEjemplo(f);
    ASSERT_EQ(NumFlujos(), 1);
    const QList<TSalto> antes = Saltos("P");
    // The shown flow's primary field is not the new flow's.
    f.btnNuevoClick();
    f.btnCrearClick();
    EXPECT_EQ(NumFlujos(), 1);
    EXPECT_EQ(Saltos("P"), antes);
}
