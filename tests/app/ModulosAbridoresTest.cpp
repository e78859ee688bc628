// The places that open the entity, final-action and incidence dialogs open
// the real ones, the modules editor on the entity of where it was opened.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRPrinc.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "dialogs/modules/FRGesModulos.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Holds a study with the entities UNA and DOS and records which dialogs open. The modal runner
// captures this object, so slAbiertos is filled in place and the destructor resets the openers
// before the members go.
struct TModulosPrinc {
    TEntornoApp ent;
    TRespuestas r;
    TFormPrinc* princ = ent.CrearPrinc();
    QStringList slAbiertos;   // class name and, for the modules editor, the entity shown

    // Two entities of one module each over the fields of question Q1.
    TModulosPrinc()
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        NuevaPregunta(1, QStringLiteral("Q1"));
        // A1 and A2 go to one entity each, and Z9 stays outside both.
        for (const char* s : {"A1", "A2", "Z9"}) AnyadeVariablePreg(1, 1, NuevaVariable(QLatin1String(s), tvCatNom, true));
        Entidad("UNA", "BU", "A1");
        Entidad("DOS", "BD", "A2");
        RegistrarDialogosModulos();
        EstablecerEjecutorModal([this](QDialog& d) {
            QString s = d.metaObject()->className();
            // Opening the right class is not enough for the modules editor: the entity on show is
            // added, as in "TFormGesModulos DOS", so a wrong start entity fails the comparison.
            if (auto* f = qobject_cast<TFormGesModulos*>(&d)) s += u' ' + f->ListBoxEntidades->currentItem()->text();
            slAbiertos << s;
            return int(QDialog::Rejected);
        });
        // Comes after the entities are saved, so that their nodes and fields are in the tree and
        // the list.
        princ->CrearArbol(true, true);
    }
    ~TModulosPrinc() { ReiniciarAbridores(); }
    // Saves an entity with one module through the same call the editor side uses. It returns void
    // because ASSERT_NE needs that, and a failure there leaves this function but not the
    // constructor that called it.
    static void Entidad(const char* sNombre, const char* sVari, const char* sCampo)
    {
        TEntidadEditada ed;
        ed.sNombre = QLatin1String(sNombre);
        auto m = std::make_unique<TModulos>();
        m->nombre = QStringLiteral("M");
        m->sVari = QLatin1String(sVari);
        // First and last field are the same, so the module covers a single field.
        m->VarIni = m->VarFin = QLatin1String(sCampo);
        m->sClaseTexto = m->sClaseVar = QStringLiteral("c");
        m->sCod->GuardaCodigo(gEdicion.nIdiomaEdicion, QStringLiteral("Ir"));
        ed.ListaMod.Add(std::move(m));
        ASSERT_NE(GuardarEntidad(ed, gEdicion.nIdiomaEdicion, IdiomaPrincipal()), nullptr);
    }
    // The hub question of an entity.
    static const TPregunta* Centro(const QString& sEntidad)
    {
        // The tests never create BU or BD themselves: the names are given as sVari, and saving the
        // entity makes the variables. A name other than DOS leads to BU.
        TVariableQue* v = DameVariable(BuscaVariable(sEntidad == QLatin1String("DOS") ? QStringLiteral("BD") : QStringLiteral("BU")));
        return v ? DamePregunta(v->nPag, v->nPreg) : nullptr;
    }
};

}   // namespace

TEST(ModulosAbridores, TablaDeLanzamiento)
{
    TModulosPrinc a;
    // Opened from the launch table there is no entity to start from, and the editor shows UNA, the
    // first one saved.
    a.princ->BtnModulosItemClick();
    a.princ->btnAccFinItemClick();
    EXPECT_EQ(a.slAbiertos, QStringList({QStringLiteral("TFormGesModulos UNA"), QStringLiteral("TFormAccFinales")}));
    // No incidence of an offered kind: the warning, and nothing opens.
    a.princ->BtnInciItemClick();
    EXPECT_EQ(a.slAbiertos.size(), 2);
    ASSERT_FALSE(a.r.men.isEmpty());
    EXPECT_EQ(a.r.men.last().sTexto, QStringLiteral("El estudio no tiene incidencias creadas"));
    // With one incidence of kind 0 the same button now opens its dialog, which shows that the
    // refusal came from the empty list.
    auto i = std::make_unique<TIncidencia>();
    i->Tipo = 0;
    i->nInci = 1;
    DameEstudio()->ListInci.Add(std::move(i));
    a.princ->BtnInciItemClick();
    ASSERT_EQ(a.slAbiertos.size(), 3);
    EXPECT_EQ(a.slAbiertos[2], QStringLiteral("TFormAsigIncidencias"));
}

TEST(ModulosAbridores, ArbolYListaAbrenSuEntidad)
{
    TModulosPrinc a;
    const TPregunta* q = TModulosPrinc::Centro(QStringLiteral("DOS"));
    ASSERT_NE(q, nullptr);
    // Checks the set-up: the hub question must be in block 4, the one that sends the double click
    // to the modules editor.
    ASSERT_EQ(q->Bloque, 4);
    // Both nodes have the same text, "Entidad", so they cannot be told apart by name. The test
    // opens both and compares the sorted results, without relying on their order in the tree.
    const QList<QTreeWidgetItem*> l = a.princ->ArbolVis->findItems(QStringLiteral("Entidad"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(l.size(), 2);
    // Each entity node opens its own entity.
    for (QTreeWidgetItem* it : l) {
        a.princ->ArbolVis->setCurrentItem(it);
        // The loop goes on using the pointers in l, so the double click must not rebuild the tree
        // when the dialog is cancelled.
        a.princ->ArbolVisDblClick();
    }
    QStringList slArbol = a.slAbiertos;
    slArbol.sort();
    EXPECT_EQ(slArbol, QStringList({QStringLiteral("TFormGesModulos DOS"), QStringLiteral("TFormGesModulos UNA")}));
    // Starts a new record for the second way in, the field list, where the variable BD must lead
    // to DOS.
    a.slAbiertos.clear();
    a.princ->ListVar->clearSelection();
    a.princ->ListVar->item(BuscaVariable(QStringLiteral("BD")))->setSelected(true);
    a.princ->ListVarDblClick();
    EXPECT_EQ(a.slAbiertos, QStringList({QStringLiteral("TFormGesModulos DOS")}));
}

TEST(ModulosAbridores, PanelAbreLaEntidadDelComponente)
{
    TModulosPrinc a;
    const TPregunta* q = TModulosPrinc::Centro(QStringLiteral("DOS"));
    ASSERT_NE(q, nullptr);
    TFormPrinc* p = a.princ;
    // Stays in force to the end of the test. Filling the combo box and changing its index would
    // otherwise run the slots connected to it and could alter the lists set by hand here.
    QSignalBlocker bloqueo(p->CombListContr);
    p->CombListContr->clear();
    p->ilElem.Clear();
    p->ilTipo.Clear();
    p->CombListContr->addItems({QStringLiteral("pregunta"), QStringLiteral("entidad")});
    // ilElem and ilTipo run parallel to the rows of the combo box. Both rows point to the same
    // question and differ in type, 2 for the question and 11 for the entity.
    p->ilElem.Add(q);
    p->ilTipo.Add(2);
    p->ilElem.Add(q);
    p->ilTipo.Add(11);
    // Row 1 is the entity row, so the button reads type 11 and must open DOS, not the first
    // entity.
    p->CombListContr->setCurrentIndex(1);
    p->BtnPropsEntidadClick();
    EXPECT_EQ(a.slAbiertos, QStringList({QStringLiteral("TFormGesModulos DOS")}));
}

// The per-language texts of "Traducción" open the real dialogs.
TEST(ModulosAbridores, TextosPorIdiomaDeTraduccion)
{
    TModulosPrinc m;
    TEstudioQue* e = DameEstudio();
    // One incidence and one observation, so that the dialogs for their texts have something to
    // show.
    e->ListInci.Add(new TIncidencia());
    e->ListObs.Add(new TObservacion());
    // Positions 1 to 4 of the menu match the four expected classes in order. The action at
    // position 0 is not triggered.
    for (int n = 1; n <= 4; ++n) m.princ->PopupTraduccion->actions().at(n)->trigger();
    EXPECT_EQ(m.slAbiertos, QStringList({QStringLiteral("TFormTxtAutoadministradas"), QStringLiteral("TFormTxtPagAutoadministradas"),
                                         QStringLiteral("TFormTxtInci"), QStringLiteral("TFormTxtObs")}));
    EXPECT_TRUE(m.ent.men.mensajes.isEmpty());
}
