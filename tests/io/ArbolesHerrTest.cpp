// The tree tool: rows of the study's trees, delete, copy and paste, every
// check line and the check file's bytes, and the trees rebuilt from the rows.
#include "io/ArbolesHerr.h"
#include "io/FRArbolJerar.h"
#include "io/FrHerrArboles.h"
#include "io/Jerarquias.h"

#include "../model/EntornoArchivo.h"
#include "checking/Comprobar.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Globales.h"
#include "common/Misc.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "editing/TamCampo.h"
#include "editing/TablasAux.h"
#include "editing/VariablesSistema.h"
#include "model/RegistrosMenores.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class HerrArboles : public EntornoModelo {
protected:
    void SetUp() override
    {
        EntornoModelo::SetUp();
        CreaRegistros();
        CreaVariablesSistema();
        TTablaJerarquia* j = NuevaTablaJerarquia();
        j->sNombre = "municipios";
        const TJerarquiaConstruida c = ConstruyeJerarquia(
            R"({"registro":[{"p":"Barcelona","cp":"08","m":"Vic","cm":"1"},{"p":"Girona","cp":"17","m":"Olot","cm":"2"}]})",
            {{"p", "cp"}, {"m", "cm"}}, {});
        j->XML = c.sXML;
        j->nNiveles = c.nNiveles;
        nPro = NuevaVariable("PRO", tvCatNom, true);
        nMun = NuevaVariable("MUN", tvAlf, true);
        gComun.sCarpetaEstudios = carpeta.Ruta() + "estudios";
        Est().sCodigo = "PRU";
        QDir().mkpath(gComun.sCarpetaEstudios + "/PRU");
    }
    QString UltimoTexto() const { return mensajes.mensajes.isEmpty() ? QString() : mensajes.mensajes.last().sTexto; }
    int nPro = -1, nMun = -1;
};

TEST_F(HerrArboles, AplicarYFilasDeVuelta)
{
    DameVariable(nMun)->Metodo = 3;
    AplicarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"}, {"", "x", "y", "z"}});
    ASSERT_EQ(NumArbolesJerar(), 1);
    const TArbolJerar* a = DameArbolJerar(0);
    EXPECT_EQ(a->nArbol, 1);
    EXPECT_EQ(a->slVariables, QStringList({"PRO", "MUN"}));
    EXPECT_EQ(NumCodigos(nPro), 2);
    EXPECT_EQ(NumCodigos(nMun), 0);
    EXPECT_EQ(DameVariable(nMun)->sArbol, "A");
    const std::vector<TFilaArbol> filas = FilasArboles();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1].sCodigos, "No");
    // The rows as shown, applied again, give the same tree and its codes anew.
    AplicarArboles(filas);
    EXPECT_EQ(NumArbolesJerar(), 1);
    EXPECT_EQ(NumCodigos(nPro), 2);
    // A variable that loses its tree gets method 0; names differing in case make one tree.
    AplicarArboles({{"b", "municipios", "PRO", "Sí"}, {"B", "municipios", "PRO", "Sí"}});
    ASSERT_EQ(NumArbolesJerar(), 1);
    EXPECT_EQ(DameArbolJerar(0)->sNomArbol, "b");
    EXPECT_EQ(DameArbolJerar(0)->slVariables.size(), 2);
    EXPECT_EQ(DameVariable(nMun)->Metodo, 0);
    EXPECT_TRUE(DameVariable(nMun)->sArbol.isEmpty());
    QString s;
    DameTextoCodigo(nPro, 1, s);
    EXPECT_EQ(s, "Olot");   // level 2's codes after the tree's second row
}

TEST_F(HerrArboles, LineasDeLaComprobacion)
{
    EXPECT_TRUE(ComprobarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"}}).isEmpty());
    EXPECT_EQ(ComprobarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"},
                                {"a", "municipios", "MUN", "No"}}),
              QStringList({"A: Los niveles no son los correctos"}));
    EXPECT_EQ(ComprobarArboles({{"A", "municipios", "FALTA", "Sí"},
                                {"A", "municipios", "PRO", "Quizá"},
                                {"B", "otra", "PRO", "Sí"},
                                {"C", "nada", "NADA", "Sí"},
                                {"", "nada", "NADA", "x"},
                                {"D", "municipios", "PRO", "Sí"},
                                {"D", "MUNICIPIOS", "MUN", "No"}}),
              QStringList({"FALTA:Variable inexistente", "Fila 2Valor incorrecto en la columna \"Códigos\"",
                           "otra:Tabla jerárquica inexistente", "NADA:Variable inexistente",
                           "D: Estás asignando varias jerarquías diferentes al mismo árbol",
                           "D: Los niveles no son los correctos"}));
}

TEST_F(HerrArboles, BorrarCopiarYPegar)
{
    TCeldasGrid g;
    LlenarRejillaArboles(g, {{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"}, {"B", "m", "X", "No"}});
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_TRUE(g.Cell(0, 4).isEmpty());
    EXPECT_EQ(CopiaFilasArboles(g, 2, 3), "2\tA\tmunicipios\tMUN\tNo\r\n3\tB\tm\tX\tNo\r\n");
    BorrarFilasArboles(g, 1, 4);   // the closing row stays
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_TRUE(g.Cell(1, 1).isEmpty());
    // Pasted cells: runs of separators are one, CR ends the line, the grid grows at the end.
    PegarEnRejillaArboles(g, 1, "A\tmunicipios\tPRO\tS\xc3\xad\r\nA\t\tmunicipios\tMUN\tNo\r\n\r\n");
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(QStringList({g.Cell(0, 1), g.Cell(1, 1), g.Cell(4, 1)}), QStringList({"1", "A", QString::fromUtf8("Sí")}));
    EXPECT_EQ(QStringList({g.Cell(0, 2), g.Cell(2, 2), g.Cell(3, 2)}), QStringList({"2", "municipios", "MUN"}));
    EXPECT_TRUE(g.Cell(0, 3).isEmpty());
    // A copied block with its row numbers shifts them into "Árbol".
    PegarEnRejillaArboles(g, 1, "7\tA\tmunicipios\tPRO\tSí\r\n");
    EXPECT_EQ(QStringList({g.Cell(1, 1), g.Cell(4, 1)}), QStringList({"7", "PRO"}));
    EXPECT_EQ(g.Cell(1, 2), QString::fromUtf8("Sí"));
}

TEST_F(HerrArboles, DialogoYFicheroDeComprobacion)
{
    AplicarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"}});
    TFormHerrArboles d;
    EXPECT_EQ(d.windowTitle(), "Herramientas sobre árboles");
    EXPECT_EQ(d.GridArboles->Cells(1, 0), "Árbol");
    EXPECT_EQ(d.GridArboles->Cells(3, 2), "MUN");
    EXPECT_EQ(d.GridArboles->RowCount(), 4);
    const QString sFich = TFormHerrArboles::ArchivoComprobacion();
    d.GridArboles->SetCells(2, 2, QString::fromUtf8("jerarquía"));
    d.btnAceptarClick();
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.startsWith("Existen errores en los árboles"));
    QFile f(sFich);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("jerarqu\xed" "a:Tabla jer\xe1rquica inexistente\r\nA: Los niveles no son los correctos\r\n"));
    f.close();
    d.GridArboles->SetCells(2, 2, "municipios");
    EXPECT_TRUE(d.Comprueba());
    EXPECT_FALSE(QFile::exists(sFich));
    // No study folder: a warning names the file.
    Est().sCodigo = "SIN";
    EXPECT_FALSE(d.Comprueba());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains("arboles.txt"));
    Est().sCodigo = "PRU";

    mensajes.Responder(nResNo);
    d.GridArboles->SetSelection({1, 1, 4, 1});
    d.btnEliminarClick();
    EXPECT_EQ(mensajes.mensajes.last().sTexto, "Se van a borrar los árboles.¿Desea continuar?");
    EXPECT_EQ(d.GridArboles->RowCount(), 4);
    d.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), "1\tA\tmunicipios\tPRO\tSí\r\n");
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + "/herramientas_arboles.png");
    d.hide();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(NumCodigos(nPro), 2);
}

}   // namespace

namespace {

class ArbolesDialogo : public HerrArboles {};

TEST_F(ArbolesDialogo, NuevoArbolCrearActualizarYBorrar)
{
    NuevaVariable("MUL", tvMul, true);
    TFormArbolJerar d;
    d.fNuevo = true;
    d.FormShow();
    EXPECT_EQ(d.windowTitle(), "Gestión de árboles");
    EXPECT_TRUE(d.fInsercion);
    EXPECT_FALSE(d.btnNuevo->isEnabled());
    ASSERT_EQ(d.ListBoxArbol->count(), 1);
    EXPECT_EQ(d.ListBoxArbol->item(0)->text(), "Árbol1");
    EXPECT_EQ(d.lbVariables->count(), 2);   // no multiple-answer field, no system field
    d.btnCrearClick();
    EXPECT_EQ(UltimoTexto(), "Introduzca un nombre para el árbol.");
    d.editNombre->setText("ZONA");
    d.btnCrearClick();
    EXPECT_EQ(UltimoTexto(), "Introduzca la jerarquía a utilizar.");
    d.cmbJerarquia->setCurrentIndex(0);
    ASSERT_EQ(d.GridNiveles->RowCount(), 3);
    EXPECT_EQ(d.GridNiveles->Cells(0, 2), "2");
    d.btnCrearClick();
    EXPECT_EQ(UltimoTexto(), "Introduzca variables en todos los niveles.");
    EXPECT_EQ(mensajes.mensajes.last().sCaption, "Cuadro de items");
    // The variable button fills "Variable" and opens the drop-down on "Códigos".
    d.GridNiveles->SetCelda(1, 1);
    d.lbVariables->setCurrentRow(0);
    d.btnSelVarClick();
    EXPECT_EQ(d.GridNiveles->Cells(1, 1), "PRO");
    EXPECT_EQ(d.GridNiveles->Col(), 2);
    EXPECT_FALSE(d.cmbCodigos->isHidden());
    d.cmbCodigos->setCurrentIndex(1);
    d.GuardarCombo();
    EXPECT_EQ(d.GridNiveles->Cells(2, 1), "Sí");
    d.GridNiveles->SetCells(1, 2, "MUN");
    d.btnCrearClick();
    ASSERT_EQ(NumArbolesJerar(), 1);
    EXPECT_TRUE(d.bModificaciones);
    EXPECT_FALSE(d.fInsercion);
    EXPECT_EQ(DameArbolJerar(0)->slVariables, QStringList({"PRO", "MUN"}));
    EXPECT_EQ(NumCodigos(nPro), 2);
    EXPECT_EQ(DameVariable(nMun)->sArbol, "ZONA");
    EXPECT_FALSE(d.btnActualizar->isHidden());
    // A name in use is refused.
    d.btnNuevoClick();
    d.editNombre->setText("zona");
    d.btnCrearClick();
    EXPECT_EQ(NumArbolesJerar(), 1);
    // Choosing a stored tree drops the pending entry.
    d.ListBoxArbol->setCurrentRow(0);
    EXPECT_EQ(d.ListBoxArbol->count(), 1);
    EXPECT_FALSE(d.fInsercion);
    // "&Actualizar" with a replaced variable: the old one loses codes, tree and method.
    const int nOtra = NuevaVariable("OTRA", tvCatNom, true);
    DameVariable(nPro)->Metodo = 4;
    d.GridNiveles->SetCells(1, 1, "OTRA");
    d.btnActualizarClick();
    EXPECT_EQ(NumCodigos(nPro), 0);
    EXPECT_TRUE(DameVariable(nPro)->sArbol.isEmpty());
    EXPECT_EQ(DameVariable(nPro)->Metodo, 0);
    EXPECT_EQ(NumCodigos(nOtra), 2);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        d.GridNiveles->SetCelda(2, 1);
        d.GridNivelesDblClick();
        d.grab().save(sDir + "/arboles_desplegable.png");
        d.GuardarCombo();
    }
    d.hide();
    // Deleting the last tree starts a new one at once.
    mensajes.Responder(nResSi);
    d.btnBorrarClick();
    EXPECT_EQ(UltimoTexto(), "Desea eliminar la tabla ZONA");
    EXPECT_EQ(NumArbolesJerar(), 0);
    EXPECT_TRUE(d.fInsercion);
    EXPECT_EQ(d.ListBoxArbol->count(), 1);
    EXPECT_EQ(NumCodigos(nOtra), 2);   // the codes stay
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
}

TEST_F(ArbolesDialogo, TeclasDelDesplegableYMovimientos)
{
    TFormArbolJerar d;
    d.fNuevo = true;
    d.FormShow();
    d.cmbJerarquia->setCurrentIndex(0);
    d.show();
    QApplication::processEvents();
    d.GridNiveles->SetCelda(2, 1);
    d.GridNivelesDblClick();
    EXPECT_EQ(d.cmbCodigos->currentText(), "No");   // an empty cell starts at "No"
    d.cmbCodigos->setCurrentIndex(1);
    QTest::keyClick(d.cmbCodigos, Qt::Key_Down);
    EXPECT_EQ(d.GridNiveles->Cells(2, 1), "Sí");
    EXPECT_EQ(d.GridNiveles->Row(), 2);
    EXPECT_FALSE(d.cmbCodigos->isHidden());   // reopened on the next "Códigos" cell
    QTest::keyClick(d.cmbCodigos, Qt::Key_Return);   // past the last column: column 1 of the next row
    EXPECT_EQ(d.GridNiveles->Cells(2, 2), "No");
    EXPECT_EQ(d.GridNiveles->Col(), 1);
    EXPECT_EQ(d.GridNiveles->Row(), 2);   // kept inside the last row
    d.MoverCelda(-1, 0);   // before column 1: the last column of the previous row
    EXPECT_EQ(d.GridNiveles->Col(), 2);
    EXPECT_EQ(d.GridNiveles->Row(), 1);
    QTest::keyClick(d.cmbCodigos, Qt::Key_Escape);
    EXPECT_TRUE(d.cmbCodigos->isHidden());
    d.hide();
}

}   // namespace

namespace {

class JerarquiaGuardada : public EntornoArchivo {
protected:
    // One page and question holding the fields named, all categorical, and
    // the two-level hierarchy "municipios".
    void Preparar(std::initializer_list<const char*> campos)
    {
        CreaRegistros();
        CreaVariablesSistema();
        AnyadePagina("P");
        NuevaPregunta(1, "Q");
        TTablaJerarquia* j = NuevaTablaJerarquia();
        j->sNombre = "municipios";
        const TJerarquiaConstruida c = ConstruyeJerarquia(
            R"({"registro":[{"p":"Barcelona","cp":"08","m":"Vic","cm":"1","h":"9"},{"p":"Girona","cp":"17","m":"Olot","cm":"2","h":"7"}]})",
            {{"p", "cp"}, {"m", "cm"}}, {"h"});
        j->XML = c.sXML;
        j->nNiveles = c.nNiveles;
        j->sFinales = c.sFinales;
        for (const char* s : campos) AnyadeVariablePreg(1, 1, NuevaVariable(s, tvCatNom, true));
    }
    // PRO and MUN bound with codes: the save's length check passes, and their
    // sizes are the codes' widths before and after the study is reopened.
    void LongitudesDeLosCodigos()
    {
        EXPECT_EQ(LongitudesIncorrectas().join(u'\n').toStdString(), "");
        ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
        ASSERT_TRUE(Abrir(Krm()));
        EXPECT_EQ(LongitudesIncorrectas().join(u'\n').toStdString(), "");
        for (auto [sNom, nLon] : {std::pair{"PRO", 2}, {"MUN", 1}}) {
            const TVariableQue* v = DameVariable(BuscaVariable(sNom));
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->nLon1, nLon) << sNom;
            EXPECT_EQ(v->nTamCamGra, nLon) << sNom;
        }
    }
};

// A hierarchy and two trees, saved by the study file's writer and opened again.
TEST_F(JerarquiaGuardada, JerarquiaYArbolesReabiertos)
{
    Preparar({"PRO", "MUN", "PRO2", "MUN2"});
    AplicarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "Sí"},
                    {"B", "municipios", "PRO2", "No"}, {"B", "municipios", "MUN2", "Sí"}});
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    ASSERT_TRUE(Abrir(Krm()));
    ASSERT_EQ(Est().ListTablasJerarquia.Count(), 1);
    EXPECT_EQ(Est().ListTablasJerarquia[0]->nNiveles, 2);
    EXPECT_EQ(Est().ListTablasJerarquia[0]->sFinales, "h");
    const std::vector<TFilaArbol> filas = FilasArboles();
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_EQ(filas[2].sArbol, "B");
    EXPECT_EQ(filas[2].sCodigos, "No");
    EXPECT_EQ(NumCodigos(BuscaVariable("MUN2")), 2);
    EXPECT_EQ(DameVariable(BuscaVariable("PRO2"))->sArbol, "B");
    EXPECT_TRUE(ComprobarArboles(filas).isEmpty());
    // The trees add no error of the study check.
    ComprobarTodo(false, false);
    for (const QString& e : Est().slErrores)
        for (const char* s : {"PRO", "MUN", "municipios", "rbol", "erarq"}) EXPECT_FALSE(e.contains(s)) << e.toStdString();
}

// Fields given codes by "Crear árbol" take their codes' sizes.
TEST_F(JerarquiaGuardada, CrearArbolDaLongitudesDeSusCodigos)
{
    Preparar({"PRO", "MUN"});
    TFormArbolJerar d;
    d.fNuevo = true;
    d.FormShow();
    d.editNombre->setText("PROVMUN");
    d.cmbJerarquia->setCurrentIndex(0);
    for (int r : {1, 2}) {
        d.GridNiveles->SetCells(1, r, r == 1 ? "PRO" : "MUN");
        d.GridNiveles->SetCells(2, r, "Sí");
    }
    d.btnCrearClick();
    ASSERT_EQ(NumArbolesJerar(), 1);
    LongitudesDeLosCodigos();
}

// The tree tool's apply does the same, and a level set to "No" loses its
// codes and goes back to the size of a field without them.
TEST_F(JerarquiaGuardada, HerramientaDaLongitudesDeSusCodigos)
{
    Preparar({"PRO", "MUN"});
    AplicarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "Sí"}});
    LongitudesDeLosCodigos();
    AplicarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"}});
    const TVariableQue* v = DameVariable(BuscaVariable("MUN"));
    EXPECT_EQ(NumCodigos(BuscaVariable("MUN")), 0);
    EXPECT_EQ(v->nTamCamGra, 8);
    EXPECT_EQ(v->nLon1, 8);
}

}   // namespace

namespace {

// A tree whose hierarchy was deleted shows its own levels; updating it warns
// and changes nothing.
TEST_F(ArbolesDialogo, ArbolDeJerarquiaBorrada)
{
    AplicarArboles({{"A", "municipios", "PRO", "Sí"}, {"A", "municipios", "MUN", "No"}});
    Est().ListTablasJerarquia.Clear();
    TFormArbolJerar d;
    d.FormShow();
    d.ListBoxArbol->setCurrentRow(0);
    ASSERT_EQ(d.GridNiveles->RowCount(), 3);
    EXPECT_EQ(d.GridNiveles->Cells(1, 2), "MUN");
    d.GridNiveles->SetCells(1, 1, "MUN");
    d.btnActualizarClick();
    EXPECT_EQ(UltimoTexto(), "Tabla jerárquica inexistente");
    EXPECT_EQ(DameArbolJerar(0)->slVariables, QStringList({"PRO", "MUN"}));
    EXPECT_EQ(NumCodigos(nPro), 2);
}

}   // namespace
