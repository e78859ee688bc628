// Page move and delete: the orders a move gives, its refusals, the refusals
// that protect a page from deletion, and what the deletion leaves.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "dialogs/wizards/FRElimPag.h"
#include "dialogs/wizards/FRMovPag.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/TMacros.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "platform/TImageListBox.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Pages A, B, C and D; nPreguntas questions each (page letter + number),
// with one field each (its name in capitals).
class Paginas : public ::testing::Test {
protected:
    // Leaves a new study with its registers and system fields but no pages. The tests that run a
    // table of cases also call it by hand, straight after ReiniciarEstadoEdicion, to start each
    // case afresh.
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
    }
    void TearDown() override { ReiniciarEstadoEdicion(); }
    // Takes one question count per page: {1, 2, 1} gives A with A1, B with B1 and B2, and C with
    // C1. Pages and questions are numbered from 1 while i runs from 0. The study must have no
    // pages yet, because DamePagina(i + 1) has to be the page just added.
    void Crear(const std::vector<int>& nPreguntas)
    {
        for (size_t i = 0; i < nPreguntas.size(); ++i) {
            const QString sPag(QChar(u'A' + int(i)));
            AnyadePagina(sPag);
            // Known numbers, 100 for A up to 103 for D, let a test tell which page it is looking
            // at even when two pages share a name.
            DamePagina(int(i) + 1)->nGeneraPag = 100 + int(i);
            for (int j = 1; j <= nPreguntas[i]; ++j) {
                NuevaPregunta(int(i) + 1, sPag + QString::number(j));
                AnyadeVariablePreg(int(i) + 1, j, NuevaVariable(sPag + QString::number(j), tvCatNom, true));
            }
        }
        // Anything reported while building is dropped, so the tests can count only the messages of
        // the call they check.
        men.mensajes.clear();
    }
    static QString Orden()
    {
        QString s;
        for (int p = 1; p <= NumPaginas(); ++p) s += DamePagina(p)->sNombre;
        return s;
    }
    // nIni and nFin are question positions counted from 0 across the pages, both ends included.
    // Lists are named L1, L2 and so on by order of creation. The study owns the list, so the
    // returned pointer is good only until that list is deleted.
    static TListPreg* Lista(int nIni, int nFin)
    {
        auto l = std::make_unique<TListPreg>(QStringLiteral("L%1").arg(DameEstudio()->ListPreg.Count() + 1));
        l->nPregIni = nIni;
        l->nPregFin = nFin;
        TListPreg* p = l.get();
        DameEstudio()->ListPreg.Add(std::move(l));
        return p;
    }
    // For names known to exist: BuscaVariable gives -1 for an unknown one, and the callers use the
    // result without testing it.
    static TVariableQue* Var(const char* s) { return DameVariable(BuscaVariable(QString::fromLatin1(s))); }
    QStringList Textos() const
    {
        QStringList sl;
        for (const TMensaje& m : men.mensajes) sl << m.sTexto;
        return sl;
    }

    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men{nResAceptar};
};

}   // namespace

// Each case runs the check and hands its result on to the move. Moved pages keep their order among
// themselves: pages 3 and 4 behind page 1 turn ABCD into ACDB.
TEST_F(Paginas, OrdenesDeUnMovimiento)
{
    struct Caso {
        const char* sCaso;
        QList<int> paginas;
        TDestinoPaginas destino;
        // Number of the page to go behind, counted from 1. It stays 0 for the first and last
        // destinations, which need no target.
        int nDetras;
        const char* sOrden;
    } casos[] = {
        {"C y D detrás de A", {3, 4}, TDestinoPaginas::Detras, 1, "ACDB"},
        {"B y D al final", {2, 4}, TDestinoPaginas::Ultimo, 0, "ACBD"},
        {"D primero", {4}, TDestinoPaginas::Primero, 0, "DABC"},
        {"A y C primero", {1, 3}, TDestinoPaginas::Primero, 0, "ACBD"},
        {"B y C primero", {2, 3}, TDestinoPaginas::Primero, 0, "BCAD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sCaso);
        // gtest calls SetUp once per test, not per case. Without this reset the second case would
        // still hold the reordered pages of the first, and Crear would add four more to them.
        ReiniciarEstadoEdicion();
        SetUp();
        Crear({1, 1, 1, 1});
        const int T = CompruebaMovimientoPaginas(c.paginas, c.destino, c.nDetras);
        // The check answers 0 when it refuses, so the test stops here before passing that on to
        // MuevePaginas as a position.
        ASSERT_GT(T, 0);
        MuevePaginas(c.paginas, c.destino, T);
        EXPECT_EQ(Orden(), QString::fromLatin1(c.sOrden));
    }
}

// The last page is renamed, so the names read A, B, C, A. Moving it behind page 2 must give A, B,
// A, C, and the generator 103 in third place proves that the page that moved is the former D and
// not the first A.
TEST_F(Paginas, NombresRepetidosSeSiguenPorSuGenerador)
{
    Crear({1, 1, 1, 1});
    DamePagina(4)->sNombre = QStringLiteral("A");
    const QList<int> sel{4};
    MuevePaginas(sel, TDestinoPaginas::Detras, CompruebaMovimientoPaginas(sel, TDestinoPaginas::Detras, 2));
    EXPECT_EQ(Orden(), QStringLiteral("ABAC"));
    EXPECT_EQ(DamePagina(3)->nGeneraPag, 103);
}

TEST_F(Paginas, RechazosDelMovimiento)
{
    // Page C has no questions, so the question positions are A1 0, B1 1 and D1 2.
    Crear({1, 1, 0, 1});
    // No target chosen.
    EXPECT_EQ(CompruebaMovimientoPaginas({2}, TDestinoPaginas::Detras, 0), 0);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Selección de pantalla incorrecta")});
    // Identifier fields on page 1, and on a moved first question.
    men.mensajes.clear();
    DamePregunta(1, 1)->fVarid = true;
    EXPECT_EQ(CompruebaMovimientoPaginas({4}, TDestinoPaginas::Primero, 0), 0);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral(
                            "No es posible mover al primer lugar. La primera pantalla contiene variables de tipo identificador.")});
    men.mensajes.clear();
    EXPECT_EQ(CompruebaMovimientoPaginas({1}, TDestinoPaginas::Ultimo, 0), 0);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral(
                            "No es posible mover la primera pantalla si contiene variables de tipo identificador.")});
    // With the flag off again, the refusals that follow can only come from the list.
    DamePregunta(1, 1)->fVarid = false;
    // A list over B's and D's questions (positions 1 and 2) is cut by moving B.
    men.mensajes.clear();
    Lista(1, 2);
    EXPECT_EQ(CompruebaMovimientoPaginas({2}, TDestinoPaginas::Ultimo, 0), 0);
    EXPECT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Mover página"));
    // The empty page C cuts no list, and behind it (after B's question) the list is cut.
    men.mensajes.clear();
    EXPECT_EQ(CompruebaMovimientoPaginas({3}, TDestinoPaginas::Detras, 1), 1);
    EXPECT_TRUE(men.mensajes.isEmpty());
    // A behind C would give the question order B1, A1, D1, which puts A1 in the middle of the list
    // over B1 and D1.
    EXPECT_EQ(CompruebaMovimientoPaginas({1}, TDestinoPaginas::Detras, 3), 0);
    // The check by itself moves nothing, even where it accepted.
    EXPECT_EQ(Orden(), QStringLiteral("ABCD"));
}

// Drives the move through the window. Rows count from 0 while pages count from 1, so row 2 is page
// C and row 0 of the target list is page A, which ends in ACBD.
TEST_F(Paginas, DialogoDeMover)
{
    Crear({1, 1, 1, 1});
    TFormMovPag d;
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.rbPrimer->isChecked());
    EXPECT_FALSE(d.ListBoxPan->isEnabled());
    EXPECT_EQ(d.ListBoxGrp->count(), 4);
    EXPECT_EQ(d.ListBoxGrp->GetImageIndex(0), 14);
    // The picture is written only when this environment variable names a folder; otherwise the
    // test leaves no file behind.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + QStringLiteral("/movpag.png"));
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    d.rbDetras->click();
    EXPECT_TRUE(d.ListBoxPan->isEnabled());
    d.ListBoxGrp->item(2)->setSelected(true);
    d.btnOk->click();   // no target: stays open
    EXPECT_TRUE(d.isVisible());
    d.ListBoxPan->item(0)->setSelected(true);
    d.btnOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Orden(), QStringLiteral("ACBD"));
    d.hide();
    // A new dialog is used for the ways out, because the first one has already been accepted and
    // has changed the order.
    TFormMovPag e;
    EXPECT_TRUE(SalidasQueFallan(&e).isEmpty()) << SalidasQueFallan(&e).join(u'\n').toStdString();
}

// Each case puts a single obstacle in the way of deleting page B, out of A1, B1, B2 and C1, so the
// message can only be that obstacle's. Cases without a message go on to the deletion itself.
TEST_F(Paginas, CadaRechazoDelBorradoSolo)
{
    struct Caso {
        const char* sCaso;
        std::function<void()> preparar;
        const char* sMensaje;   // nullptr: deleted
        const char* sCaption;
    } casos[] = {
        {"libre", [] {}, nullptr, nullptr},
        {"selector", [] { DamePregunta(2, 1)->Bloque = 2; },
         "B: La página contine un selector de individuos y no puede ser eliminada", "Eliminar página"},
        {"identificador", [] { DamePregunta(2, 2)->fVarid = true; },
         "La pregunta contiene variables de tipo identificador y no puede ser eliminada.", "Eliminar página"},
        {"ID_RUTA sin rutas", [] { Var("B1")->sNomVar = QStringLiteral("ID_RUTA"); InvalidaIndiceVariables(); }, nullptr, nullptr},
        {"ID_RUTA con rutas",
         [] {
             Var("B1")->sNomVar = QStringLiteral("ID_RUTA");
             // The name was changed directly in the field, so the index by name has to be renewed
             // before the field is looked up as ID_RUTA.
             InvalidaIndiceVariables();
             // This flag is the only difference from the case before: the same field can be
             // deleted while the study has no routes.
             DameEstudio()->fRutas = true;
         },
         "No es posible eliminar la variable ID_RUTA.", "Eliminar página"},
        {"flujo", [] { Var("B2")->nFlujo = 0; },
         "B: La página pertenece a un flujo especial y el flujo del cuestionario puede verse alterado.", "Eliminar página"},
        {"códigos enlazados", [] { Var("A1")->sVarEnlaceCod = QStringLiteral("B1"); },
         "No se puede eliminar: la variable B1 está enlazada en códigos de otra/s variable/s", "Eliminar pregunta"},
        {"grupo de codificación", [] { Var("B2")->Cnjcod = QStringLiteral("G"); },
         "La variable pertenece a un grupo de codificación.\n\rElimine el grupo antes de eliminar la variable", "Eliminar pregunta"},
        {"módulo",
         [] {
             // The module reaches the study through an entity, and names B2 only as its last
             // field. That alone is enough to hold the page back.
             auto en = std::make_unique<TEntidad>();
             auto m = std::make_unique<TModulos>();
             m->nombre = QStringLiteral("MOD");
             m->VarFin = QStringLiteral("B2");
             en->ListModulos.Add(std::move(m));
             DameEstudio()->ListEntidades.Add(std::move(en));
         },
         "La variable B2 pertenece al modulo MOD", "Eliminar variable"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sCaso);
        ReiniciarEstadoEdicion();
        SetUp();
        Crear({1, 2, 1});
        c.preparar();
        const bool fPuede = CompruebaBorradoPaginas({2});
        EXPECT_EQ(fPuede, c.sMensaje == nullptr);
        if (c.sMensaje) {
            ASSERT_EQ(men.mensajes.size(), 1);
            EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje));
            EXPECT_EQ(men.mensajes[0].sCaption, QString::fromUtf8(c.sCaption));
            continue;
        }
        // nPag goes in as 3, page C, and is changed by the call: with B gone the same page is
        // number 2. The returned list holds the names of pages that could not be deleted, so empty
        // means success.
        int nPag = 3;
        EXPECT_TRUE(BorraPaginas({2}, nPag).isEmpty());
        EXPECT_EQ(Orden(), QStringLiteral("AC"));
        EXPECT_EQ(nPag, 2);
        EXPECT_EQ(BuscaVariable(QStringLiteral("B2")), -1);
        EXPECT_GE(BuscaVariable(QStringLiteral("C1")), 0);
    }
}

// One blocked page stops the whole selection: A and B stay too, with a single message. Once
// nothing blocks, deleting all the pages leaves a new empty one, so the study never ends up
// without pages here.
TEST_F(Paginas, UnaPaginaBloqueadaEntreVariasYTodasBorradas)
{
    Crear({1, 1, 1});
    DamePregunta(3, 1)->fVarid = true;
    TFormElimPag d;
    d.show();
    QApplication::processEvents();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + QStringLiteral("/elimpag.png"));
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    for (int i = 0; i < 3; ++i) d.ListBoxPan->item(i)->setSelected(true);
    d.btnAceptar->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(NumPaginas(), 3);
    EXPECT_EQ(men.mensajes.size(), 1);

    DamePregunta(3, 1)->fVarid = false;
    // The three rows are still selected from the first attempt, so the second click asks for the
    // same deletion.
    d.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(NumPaginas(), 1);
    EXPECT_EQ(DamePagina(1)->sNombre, QStringLiteral("Pantalla 1"));
    EXPECT_EQ(DamePagina(1)->ListPreg.Count(), 0);
    EXPECT_EQ(d.nPagDiseno, 1);
    d.hide();
    TFormElimPag e;
    EXPECT_TRUE(SalidasQueFallan(&e).isEmpty()) << SalidasQueFallan(&e).join(u'\n').toStdString();
}

// Removing positions 1 and 2 leaves A1 0, C1 1, C2 2 and D1 3. The list 1 to 3 keeps just C1 and
// becomes 1 to 1, the list 3 to 5 moves down by two to 1 to 3, and the one before B does not
// change.
TEST_F(Paginas, LimitesDeLasListas)
{
    // Questions by position: A1 0, B1 1, B2 2, C1 3, C2 4, D1 5.
    Crear({1, 2, 2, 1});
    TListPreg* tres = Lista(1, 3);     // B's two questions and one more
    TListPreg* despues = Lista(3, 5);  // starts after B
    TListPreg* antes = Lista(0, 0);    // before B
    int nPag = 1;
    BorraPaginas({2}, nPag);
    EXPECT_EQ(tres->nPregIni, 1);
    EXPECT_EQ(tres->nPregFin, 1);
    EXPECT_EQ(despues->nPregIni, 1);
    EXPECT_EQ(despues->nPregFin, 3);
    EXPECT_EQ(antes->nPregIni, 0);
    EXPECT_EQ(antes->nPregFin, 0);
}

// A list left with no questions is deleted, and the indexes that questions hold into ListPreg must
// follow. C1 pointed at index 1, L2, which becomes index 0 once L1 is gone.
TEST_F(Paginas, ListaDeLasPreguntasDeLaPaginaBorradaDesaparece)
{
    Crear({1, 2, 1});
    auto* e = DameEstudio();
    TListPreg* exacta = Lista(1, 2);   // exactly B's questions
    TListPreg* siguiente = Lista(3, 3);
    (void)exacta;
    (void)siguiente;
    DamePregunta(2, 1)->nListPreg = 0;
    DamePregunta(2, 2)->nListPreg = 0;
    DamePregunta(3, 1)->nListPreg = 1;
    int nPag = 1;
    BorraPaginas({2}, nPag);
    // Read through the study and not through the pointer to the first list, which no longer
    // exists.
    ASSERT_EQ(e->ListPreg.Count(), 1);
    EXPECT_EQ(e->ListPreg[0]->sNombre, QStringLiteral("L2"));
    EXPECT_EQ(e->ListPreg[0]->nPregIni, 1);
    EXPECT_EQ(e->ListPreg[0]->nPregFin, 1);
    // Page 2 is now the former C, so this is C1 with its index lowered from 1 to 0.
    EXPECT_EQ(DamePregunta(2, 1)->nListPreg, 0);
}

// BorraPaginas can delete part of what it is given: A, held by the macro, stays and is returned by
// name, while B goes. The macro refers to the page by its generator number, not by its position.
TEST_F(Paginas, PaginaQueLasMacrosNoSueltanSeQuedaConAviso)
{
    Crear({1, 1, 1});
    auto m = std::make_unique<TMacroQue>();
    m->nGenPagAnt = DamePagina(1)->nGeneraPag;   // anchored on page 1, with no page before it
    DameEstudio()->ListaMacros.Add(std::move(m));
    int nPag = 1;
    const QStringList sl = BorraPaginas({1, 2}, nPag);
    EXPECT_EQ(sl, QStringList{QStringLiteral("A")});
    EXPECT_EQ(Orden(), QStringLiteral("AC"));
    ASSERT_FALSE(men.mensajes.isEmpty());
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("Las macros no permiten eliminar estas páginas:\rA"));
}
