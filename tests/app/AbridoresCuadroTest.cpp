// The four places that open the item-table editor, through a fake of its class.
#include "DialogosFalsos.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "dialogs/itemtables/CajaLimitada.h"
#include "dialogs/itemtables/FRCuadro.h"
#include "dialogs/itemtables/RegistroCuadro.h"
#include "editing/FlujosModulos.h"
#include "model/TTablaItems.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct TCuadroPrinc {
    TEntornoApp ent;
    TRespuestas r;
    TFormPrinc* princ = ent.CrearPrinc();

    // Page 1: question Q1 with field T_1 of table 2; page 2: DESTINO.
    TCuadroPrinc()
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        AnyadePagina(QStringLiteral("Pantalla 2"));
        NuevaPregunta(1, QStringLiteral("Q1"));
        NuevaPregunta(2, QStringLiteral("Q2"));
        Campo(1, QStringLiteral("T_1"))->nCuadro = 2;
        Campo(2, QStringLiteral("DESTINO"));
        princ->CrearArbol(true, true);
    }
    static TVariableQue* Campo(int p, const QString& s)
    {
        const int n = NuevaVariable(s, tvCatNom, true);
        AnyadeVariablePreg(p, 1, n);
        return DameVariable(n);
    }
};

}   // namespace

TEST(AbridoresCuadro, ListaYArbolAbrenLaTablaDelCampo)
{
    TCuadroPrinc a;
    TFormPrinc* p = a.princ;
    TDialogosFalsos falsos({QStringLiteral("TFormCuadro")}, QDialog::Accepted);
    falsos.alAbrir = [](const QString&, QVariantMap& m) { m.insert(QStringLiteral("sUltimaVar"), QStringLiteral("DESTINO")); };
    p->ListVar->clearSelection();
    p->ListVar->item(BuscaVariable(QStringLiteral("T_1")))->setSelected(true);
    p->ListVarDblClick();
    ASSERT_EQ(falsos.recibidos.size(), 1);
    EXPECT_EQ(falsos.recibidos[0].value(QStringLiteral("nCuadro")).toInt(), 2);
    EXPECT_EQ(p->FormdisPag->nPag, 2);   // the page of sUltimaVar

    p->CrearArbol(true, true);
    const QList<QTreeWidgetItem*> l =
        p->ArbolVis->findItems(QStringLiteral("Tabla T"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(l.size(), 1);
    p->ArbolVis->setCurrentItem(l[0]);
    p->ArbolVisDblClick();
    ASSERT_EQ(falsos.recibidos.size(), 2);
    EXPECT_EQ(falsos.recibidos[1].value(QStringLiteral("nCuadro")).toInt(), 2);
    EXPECT_TRUE(a.r.men.isEmpty());
}

TEST(AbridoresCuadro, NavegacionYPropiedades)
{
    TCuadroPrinc a;
    TFormPrinc* p = a.princ;
    TDialogosFalsos falsos({QStringLiteral("TFormCuadro")});
    p->BtnTabItemsItemClick();
    ASSERT_EQ(falsos.recibidos.size(), 1);
    EXPECT_TRUE(falsos.recibidos[0].value(QStringLiteral("fNuevo")).toBool());
    EXPECT_EQ(falsos.recibidos[0].value(QStringLiteral("nPagina")).toInt(), p->FormdisPag->nPag);
    p->CombListContr->addItem(QStringLiteral("tabla"));
    p->ilElem.Add(DameVariable(BuscaVariable(QStringLiteral("T_1"))));
    p->ilTipo.Add(9);
    p->CombListContr->setCurrentIndex(p->CombListContr->count() - 1);
    p->BtnPropTabItemsClick();
    ASSERT_EQ(falsos.recibidos.size(), 2);
    EXPECT_EQ(falsos.recibidos[1].value(QStringLiteral("nCuadro")).toInt(), 2);
}

// As a user would: the tree's table opens the real editor, which loads it,
// switches to several subtables, accepts the taken-over one, adds a second
// and goes back to one subtable; closing changed nothing in the study.
TEST(AbridoresCuadro, EditorRealDesdeElArbol)
{
    TCuadroPrinc a;
    TFormPrinc* p = a.princ;
    TTablaitems* u = NuevaTablaItems();   // table 1, without fields
    u->sNomTabla = QStringLiteral("U");
    u->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    TTablaitems* t = NuevaTablaItems();   // table 2: the field T_1
    t->sNomTabla = QStringLiteral("T");
    t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    t->ilSubtablas[0]->Tipo = tvCatNom;
    NuevoTextoTI(t, QStringLiteral("fila 1"), QString(), QString(), 1, 0, false, 0, false);
    DamePregunta(1, 1)->Bloque = 1;
    DamePregunta(1, 1)->nTitems = 2;
    p->CrearArbol(true, true);
    RegistrarDialogosCuadro();
    QStringList pasos;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormCuadro*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->FormShow();
        pasos << f->ListBoxTablas->currentItem()->text();
        f->ChkMultiple->click();
        f->EdtNombre->setText(QStringLiteral("A"));
        if (f->BtnAceptarSubtablaClick()) pasos << QStringLiteral("A");
        f->AnadirSubtablaClick();
        f->EdtNombre->setText(QStringLiteral("B"));
        f->ComboTipoCampoSubtabla->setCurrentIndex(0);
        f->CmbMetodoSubtabla->setCurrentIndex(0);
        if (f->BtnAceptarSubtablaClick()) pasos << QStringLiteral("B");
        pasos << QString::number(f->estado.NumCopias());
        f->ChkMultiple->click();
        pasos << QString::number(f->estado.NumCopias());
        f->btnCancelarClick();
        return f->result();
    });
    const QList<QTreeWidgetItem*> l =
        p->ArbolVis->findItems(QStringLiteral("Tabla T"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(l.size(), 1);
    p->ArbolVis->setCurrentItem(l[0]);
    p->ArbolVisDblClick();
    EXPECT_EQ(pasos, QStringList({"T", "A", "B", "2", "1"}));
    EXPECT_EQ(t->ilSubtablas.Count(), 1);
    EXPECT_EQ(t->ilSubtablas[0]->sNombre, QString());
    RegistrarDialogo(QStringLiteral("TFormCuadro"), {});
    ReiniciarAbridores();
}

// A table made with the real editor from the toolbar goes where there is room
// (pages 1 and 2 are taken, so a new page 3); once the editor closes the main
// window shows the page of its last field.
TEST(AbridoresCuadro, CrearTablaMuestraSuPagina)
{
    TCuadroPrinc a;
    TFormPrinc* p = a.princ;
    p->MostrarPag(1);
    p->FormdisPag->nPag = 1;
    RegistrarDialogosCuadro();
    QString sUltima;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormCuadro*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->FormShow();
        f->EditNomVar->setText(QStringLiteral("P5"));
        auto fila = [](TAdvStringGrid* g, int r, const QStringList& celdas) {
            if (g->RowCount() < r + 2) g->SetRowCount(r + 2);
            g->SetCells(0, r, QString::number(r));
            for (int c = 0; c < celdas.size(); ++c) g->SetCells(c + 1, r, celdas[c]);
        };
        fila(f->Gridtextos, 1, {QStringLiteral("Uno"), QString(), QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("No")});
        fila(f->Gridtextos, 2, {QStringLiteral("Dos"), QString(), QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("No")});
        fila(f->gridCod, 1, {QStringLiteral("Mucho"), QStringLiteral("1")});
        fila(f->gridCod, 2, {QStringLiteral("Poco"), QStringLiteral("2")});
        f->MemoPreg->setPlainText(QStringLiteral("Valore"));
        f->BtnAceptar->click();
        sUltima = f->sUltimaVar;
        f->btnCancelar->click();
        return f->result();
    });
    p->BtnTabItemsItemClick();
    EXPECT_TRUE(a.r.men.isEmpty()) << (a.r.men.isEmpty() ? "" : a.r.men[0].sTexto.toStdString());
    EXPECT_EQ(sUltima, QStringLiteral("P5_2"));
    const TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("P5_2")));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->nPag, 3);
    EXPECT_EQ(p->FormdisPag->nPag, 3);
    EXPECT_GE(p->CombListContr->findText(QStringLiteral("P5"), Qt::MatchContains), 0);   // its page's entries
    RegistrarDialogo(QStringLiteral("TFormCuadro"), {});
    ReiniciarAbridores();
}
