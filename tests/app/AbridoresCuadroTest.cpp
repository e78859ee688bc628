// The four places that open the item-table editor, through a fake of its class.
#include "DialogosFalsos.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "editing/Componentes.h"
#include "editing/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <QComboBox>
#include <QListWidget>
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
