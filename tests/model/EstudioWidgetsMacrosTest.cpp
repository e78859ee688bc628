// A study with a field of every widget kind and two macros, one that has run
// and one that has not, saves and opens back equal.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "WidgetsPrueba.h"
#include "checking/ListasColeccion.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"

#include <QFile>

namespace {

// Both Construir and the comparison in GuardarYAbrir go through this list, so a number added here
// is built, saved and compared as the field W followed by that number.
const int aMetodos[] = {4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17};

class EstudioWidgetsMacros : public EntornoEstudio {
protected:
    void SetUp() override
    {
        EntornoEstudio::SetUp();
        gEdicion.sDirEstudioAnt = Carpeta();
    }

    // Fills the current study in memory only; each test saves it afterwards.
    void Construir()
    {
        TEstudioQue& e = Est();
        auto idioma = std::make_unique<TIdiomas>();
        idioma->nIdioma = 2;
        idioma->sDescripcion = QStringLiteral("English");
        e.ListIdiomas.Add(std::move(idioma));
        CreaVariablesSistema();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        NuevaPregunta(1, QStringLiteral("Q1"));
        for (int m : aMetodos) {
            // The field has to be registered first, because the question takes it by the number
            // that RegistraVariable returns.
            const int n = RegistraVariable(CampoWidget(m, QStringLiteral("W%1").arg(m)));
            AnyadeVariablePreg(1, 1, n);
        }
        // A macro that has run keeps a page with a field; one that has not
        // names a page of the study.
        auto hecha = std::make_unique<TMacroQue>();
        hecha->sNomMacro = QStringLiteral("Hecha");
        hecha->fEjecutada = true;
        // The same number as nGeneraPag of the macro's own page below; the two have to stay equal
        // for the macro to name its page.
        hecha->ilGenPag.Add(50);
        // Read from the page instead of written as a number, so that it names a page the study
        // really has.
        hecha->nGenPagAnt = DamePagina(1)->nGeneraPag;
        hecha->ilGeneradorVar.Add(9);
        hecha->slGeneradorVar << QStringLiteral("X1");
        auto p = std::make_unique<TPagina>();
        p->sNombre = QStringLiteral("Pantalla __A__");
        p->nGeneraPag = 50;
        p->fMacro = true;
        auto q = std::make_unique<TPregunta>(QStringLiteral("Panel 1"), 1);
        auto v = CampoWidget(5, QStringLiteral("M1"));
        // The question gets a bare pointer and the macro becomes the owner on the next line. The
        // order matters: after the move v is null. M1 is never registered, so it belongs to the
        // macro alone.
        q->ListVar.Add(v.get());
        hecha->ListVarGuardadas.Add(std::move(v));
        p->ListPreg.Add(std::move(q));
        hecha->ListPag.Add(std::move(p));
        e.ListaMacros.Add(std::move(hecha));
        auto nueva = std::make_unique<TMacroQue>();
        nueva->sNomMacro = QStringLiteral("Nueva");
        nueva->slIdenti << QStringLiteral("B");
        nueva->ilGenPag.Add(DamePagina(1)->nGeneraPag);
        e.ListaMacros.Add(std::move(nueva));
        auto x = std::make_unique<TEjeMacroQue>();
        x->nTipo = 1;
        x->nGenId = 0;
        x->nGenEje = 1;
        auto i = std::make_unique<TIdentifMac>();
        i->sNom = QStringLiteral("A");
        // The first value contains a semicolon and must come back as one value: two entries, not
        // three.
        i->slValores = QStringList{QStringLiteral("uno; dos"), QStringLiteral("tres")};
        x->ilValIdenti.Add(std::move(i));
        e.ListaEjeMacros.Add(std::move(x));
        for (int n = 0; n < e.ListPag.Count(); ++n) e.ListPag[n]->nPagina = n + 1;
    }
};

TEST_F(EstudioWidgetsMacros, GuardarYAbrir)
{
    Construir();
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    // Looks at the file itself, so a macro section that was not written shows up here before the
    // study is opened again.
    const json::object doc = LeerDoc(Krm());
    EXPECT_TRUE(doc.contains("macros"));
    EXPECT_TRUE(doc.contains("ejemacros"));

    // Keeps the built model aside while Abrir loads another one, so it has to be declared after
    // the save and before the opening. From here on guardado is the study as built and
    // DameEstudio() the one read from the file.
    TModeloApartado guardado;
    ASSERT_TRUE(Abrir(Krm()));
    for (int m : aMetodos) {
        const QString sNom = QStringLiteral("W%1").arg(m);
        SCOPED_TRACE(sNom.toStdString());
        // The kept variables are searched by hand, since BuscaVariable looks in the current model.
        // A name that is not found leaves -1 and stops the test.
        int a = -1;
        for (int i = 0; i < guardado.Variables.Count(); ++i)
            if (guardado.Variables[i]->sNomVar == sNom) a = i;
        ASSERT_GE(a, 0);
        TVariableQue* w = DameVariable(BuscaVariable(sNom));
        ASSERT_TRUE(w);
        const TVariableQue& v = *guardado.Variables[a];
        // The players' container comes back with the player of the widget.
        if (m != 14 && w->nFlash) {
            // The built field must lack the container; it is then dropped from the reopened one so
            // that the rest can be compared. Method 14 is left out of this and is compared with
            // whatever container it has.
            EXPECT_FALSE(v.nFlash);
            w->nFlash.reset();
        }
        // An empty text means that no difference was found.
        EXPECT_EQ(DifiereWidgets(v, *w), QString());
    }
    ASSERT_EQ(DameEstudio()->ListaMacros.Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Difiere(*guardado.pEstudio->ListaMacros[i], *DameEstudio()->ListaMacros[i]), QString()) << i;
    EXPECT_EQ(Difiere(*guardado.pEstudio->ListaEjeMacros[0], *DameEstudio()->ListaEjeMacros[0]), QString());
    TMacroQue& hecha = *DameEstudio()->ListaMacros[0];
    // The field kept by the macro must not turn up among the study's variables when the file is
    // read.
    EXPECT_EQ(BuscaVariable(QStringLiteral("M1")), -1);
    ASSERT_EQ(hecha.ListVarGuardadas.Count(), 1);
    // The stored field reloads with its player container.
    ASSERT_TRUE(hecha.ListVarGuardadas[0]->nFlash);
    hecha.ListVarGuardadas[0]->nFlash.reset();
    EXPECT_EQ(DifiereWidgets(*guardado.pEstudio->ListaMacros[0]->ListVarGuardadas[0], *hecha.ListVarGuardadas[0]), QString());
}


// Every widget block and the macros' pages: written straight into the text,
// the file is the one the whole kept document gives.
TEST_F(EstudioWidgetsMacros, DirectoIgualQueElDocumentoEntero)
{
    Construir();
    ASSERT_TRUE(Est().Guardar(Krm()));
    QFile f(Krm());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray base = f.readAll();
    // The same QFile is opened again inside the loop, and open() fails on a file that is still
    // open.
    f.close();
    QByteArray aTextos[2];
    for (bool fEntero : {true, false}) {
        // Each round starts again from the same bytes and reopens them, so nothing left by the
        // first save can reach the second.
        EscribirTexto(Krm(), base);
        ASSERT_TRUE(Abrir(Krm()));
        TTextoJsonPorPartes::fDocumentoEntero = fEntero;
        const bool fOk = Est().Guardar(Krm());
        // The switch is static and would outlast this test, so it is put back before an assertion
        // can leave the function.
        TTextoJsonPorPartes::fDocumentoEntero = false;
        ASSERT_TRUE(fOk);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The flag is the index: 1 holds the text of the whole document and 0 the one written by
        // parts.
        aTextos[fEntero] = f.readAll();
        f.close();
        const json::object doc = LeerDoc(Krm());
        const json::object* h = JObjeto(doc, "estudio");
        ASSERT_TRUE(h);
        // The guid differs from one save to the next, so each place it appears gets the same fixed
        // text before comparing.
        aTextos[fEntero].replace(JLeeTexto(*h, "guid").toLatin1(), "{GUID}");
    }
    // Keeps two empty or cut-off texts from passing as equal.
    EXPECT_GT(aTextos[0].size(), 1000);
    EXPECT_TRUE(aTextos[0] == aTextos[1]);
}

}   // namespace
