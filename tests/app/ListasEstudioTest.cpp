// The study-wide list editors open from the launch table, the tree and the
// actions as the real dialogs, with no pending message.
#include "app/FRPrinc.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRFiltrosEntrevistas.h"
#include "dialogs/modules/FRGrupCodificacion.h"
#include "dialogs/modules/FRGrupListPreg.h"
#include "dialogs/modules/FrConValidacion.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/Componentes.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "persistence/AperturaEstudio.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include <QAction>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The class of every dialog the modal runner is handed, closed with Cancel.
struct TVistos {
    QStringList clases;
    std::function<void(QDialog&)> alMostrar;
    TVistos()
    {
        EstablecerEjecutorModal([this](QDialog& d) {
            clases << QString::fromLatin1(d.metaObject()->className());
            // Optional step that lets a test act on the dialog before it is closed. It is tested
            // first because calling an empty std::function throws.
            if (alMostrar) alMostrar(d);
            return int(QDialog::Rejected);
        });
    }
    // The runner is global and refers to this object, so it must not outlast it.
    ~TVistos() { ReiniciarAbridores(); }
};

// One page with four questions, a field on the first, and four question lists. For i = 1 the list
// L1 gets 0 and 0, and for i = 4 L4 gets 3 and 3, so the positions count from 0 although the names
// count from 1.
void EstudioConListas()
{
    NuevoEstudio(QStringLiteral("Prueba"));
    CreaRegistros();
    AnyadePagina(QStringLiteral("Pantalla 1"));
    for (int i = 0; i < 4; ++i) NuevaPregunta(1, QStringLiteral("Q%1").arg(i));
    DameEstudio()->nPre = 4;
    AnyadeVariablePreg(1, 1, NuevaVariable(QStringLiteral("P1"), tvCatNom, true));
    for (int i = 1; i <= 4; ++i) NuevaListPreg(QStringLiteral("L%1").arg(i), i - 1, i - 1);
}

}   // namespace

TEST(ListasEstudio, LosAbridoresMuestranLosDialogos)
{
    TEntornoApp ent;
    TRespuestas r;
    TFormPrinc* p = ent.CrearPrinc();
    // The real dialogs have to be registered before the handlers run, since the handlers reach
    // them through the registered openers.
    RegistrarDialogosModulos();
    EstudioConListas();
    TVistos vistos;
    // Two handlers share TFormConValidacion, the button's and the action's. The handlers are
    // called by name, and the result true shows that the name was known.
    const struct {
        const char* sManejador;
        const char* sClase;
    } casos[] = {
        {"OmListGrupClick", "TFormGrupListPreg"},
        {"BtnGruposcodiItemClick", "TFormGrupCodificacion"},
        {"CrearFiltrosEntrevistasExecute", "TFormFiltrosEntrevistas"},
        {"BtnValidarItemClick", "TFormConValidacion"},
        {"ValidacionExecute", "TFormConValidacion"},
    };
    for (const auto& c : casos) {
        // Cleared per case, so the comparison also fails if a handler opens a second dialog.
        vistos.clases.clear();
        EXPECT_TRUE(p->EjecutarManejador(QString::fromLatin1(c.sManejador))) << c.sManejador;
        EXPECT_EQ(vistos.clases, QStringList{QString::fromLatin1(c.sClase)}) << c.sManejador;
    }
    vistos.clases.clear();
    // The same two dialogs once more, now through the QAction objects, which checks that the
    // actions are connected to their handlers.
    p->Accion(QStringLiteral("CrearFiltrosEntrevistas"))->trigger();
    p->Accion(QStringLiteral("Validacion"))->trigger();
    EXPECT_EQ(vistos.clases, (QStringList{QStringLiteral("TFormFiltrosEntrevistas"), QStringLiteral("TFormConValidacion")}));
    EXPECT_TRUE(r.men.isEmpty()) << r.men.value(0).sTexto.toStdString();
}

TEST(ListasEstudio, DobleClicEnUnaListaDeGruposLaAbreYRehaceElArbol)
{
    TEntornoApp ent;
    TRespuestas r;
    TFormPrinc* p = ent.CrearPrinc();
    RegistrarDialogosModulos();
    EstudioConListas();
    NuevoGrupListPreg(QStringLiteral("GA"), 1, 2);
    // GB is the second group, and groups are numbered from 1, so the dialog must open on number 2.
    // Opening on the first by default would show up as 1.
    NuevoGrupListPreg(QStringLiteral("GB"), 3, 4);
    p->CrearArbol(true, false);
    TVistos vistos;
    int nVisto = 0;
    vistos.alMostrar = [&](QDialog& d) {
        // A cast to a reference throws if another dialog class was opened, so the test cannot go
        // on with the wrong one.
        auto& f = dynamic_cast<TFormGrupListPreg&>(d);
        nVisto = f.nGrupo;
        // The deletion happens inside the dialog, but the runner still returns Rejected. The tree
        // must therefore be rebuilt after Cancel as well.
        f.btnBorrarListClick();   // deletes the shown group
    };
    // These item pointers are for use before the double click. The rebuild replaces the nodes, so
    // the check at the end searches the tree again.
    const QList<QTreeWidgetItem*> l = p->ArbolVis->findItems(QStringLiteral("GB"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(l.size(), 1);
    p->ArbolVis->setCurrentItem(l[0]);
    p->ArbolVisDblClick();
    EXPECT_EQ(vistos.clases, QStringList{QStringLiteral("TFormGrupListPreg")});
    EXPECT_EQ(nVisto, 2);
    ASSERT_EQ(NumGrupListPreg(), 1);
    EXPECT_EQ(DameGrupListPreg(1)->sNombre, QStringLiteral("GA"));
    // The tree shows the change.
    EXPECT_TRUE(p->ArbolVis->findItems(QStringLiteral("GB"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    EXPECT_TRUE(r.men.isEmpty()) << r.men.value(0).sTexto.toStdString();
}
