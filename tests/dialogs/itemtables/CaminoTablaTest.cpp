// The whole road of a grid question through the editor: created on an empty
// page, saved, opened again, renamed by "Actualizar", saved; the study check
// finds nothing and the file holds what the user built.
#include "EntornoCuadro.h"

#include "checking/Comprobar.h"
#include "common/JsonUtil.h"
#include "dialogs/itemtables/FRCuadro.h"
#include "editing/Codigos.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

using Camino = EntornoCuadro;

void Fila(TAdvStringGrid* g, int r, const QStringList& celdas)
{
    // Grows the grid so that one row is left after r, and never shrinks it.
    if (g->RowCount() < r + 2) g->SetRowCount(r + 2);
    g->SetCells(0, r, QString::number(r));
    // Column 0 holds the row number, so the first text given goes to column 1.
    for (int c = 0; c < celdas.size(); ++c) g->SetCells(c + 1, r, celdas[c]);
}

json::value LeeJson(const QString& sRuta)
{
    QFile f(sRuta);
    // A file that cannot be opened gives a null value, in which Nodo finds nothing, so the test
    // stops at its own assertion.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return json::parse(f.readAll().toStdString());
}

// The first object of the document that holds key k.
const json::object* Nodo(const json::value& v, std::string_view k)
{
    // The search tests an object before going into its members, so the outermost holder of the key
    // wins. The pointer returned leads into v, which has to outlive it.
    if (v.is_object()) {
        if (v.get_object().contains(k)) return &v.get_object();
        for (const auto& kv : v.get_object())
            if (const json::object* o = Nodo(kv.value(), k)) return o;
    } else if (v.is_array()) {
        for (const json::value& e : v.get_array())
            if (const json::object* o = Nodo(e, k)) return o;
    }
    return nullptr;
}

TEST_F(Camino, CrearGuardarAbrirActualizarGuardar)
{
    QTemporaryDir dir;
    const QString sRuta = dir.filePath(QStringLiteral("camino.krm"));
    {
        // The block ends the dialog's life before the study it works on is released further down.
        TFormCuadro f(nullptr);
        f.fNuevo = true;
        f.nPagina = 1;
        f.FormShow();
        f.EditNomVar->setText(U("P5"));
        Fila(f.Gridtextos, 1, {U("Uno"), QString(), U("No"), U("0"), U("No")});
        // The last cell, Sí, asks for a code field on the second row, the P5_2_COD that later
        // appears among the fields as P6_2_COD.
        Fila(f.Gridtextos, 2, {U("Dos"), QString(), U("No"), U("0"), U("Sí")});
        Fila(f.gridCod, 1, {U("Sí"), U("1")});
        Fila(f.gridCod, 2, {U("No"), U("2")});
        // The line break typed here is stored as a br tag, as the check on the header text shows.
        f.MemoPreg->setPlainText(U("¿Le gusta?\nDiga"));
        f.btnAceptarClick();
        // An accepted dialog must raise no message; the first one is printed if there is any.
        EXPECT_TRUE(mensajes.mensajes.isEmpty()) << (mensajes.mensajes.isEmpty() ? "" : mensajes.mensajes[0].sTexto.toStdString());
        EXPECT_TRUE(f.bModificaciones);
        EXPECT_EQ(f.sUltimaVar, U("P5_2"));
        EXPECT_TRUE(f.Cargada());
        EXPECT_EQ(f.ListBoxTablas->currentItem()->text(), U("P5"));
    }
    const TTablaitems* t = DameTablaItems(0);
    ASSERT_TRUE(t);
    const TPregunta* q = DamePreguntaTablaItems(t);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->nPag, 1);
    EXPECT_EQ(t->RetornaTextoPreg(1), U("¿Le gusta?<br />Diga"));
    // A field on another page whose filter names a row field.
    AnyadePagina(U("Pantalla 2"));
    NuevaPregunta(2, U("Otra"));
    const int nOtra = NuevaVariable(U("OTRA"), tvCatNom, true);
    AnyadeVariablePreg(2, 1, nOtra);
    NuevoCodigo(nOtra, U("Sí"), U("1"));
    DameVariable(nOtra)->Metodo = 1;
    DameVariable(nOtra)->SubMetodo = 1;
    Est().ListIdiomas[0]->sIdiomaAuto = U("es");
    NuevoFiltro(nOtra, U("?"), U("P5_2=1"), QString(), U("var"), -1);
    ASSERT_TRUE(Est().Guardar(sRuta)) << (Est().slErrores + Est().slWarnings).join(u'\n').toStdString();

    // The study and the registries are emptied so that all that follows comes from the file and
    // not from memory. The pointers t and q are not valid after this.
    LiberaEstudio();
    NuevoEstudio(U("Sin título"));
    LiberaRegistros();
    ASSERT_TRUE(CargaEstudioKRM(sRuta));
    {
        TFormCuadro f(nullptr);
        // The dialog is opened on the existing table this time, without fNuevo, so it has to load
        // it from the study just read.
        f.nCuadro = 1;
        f.FormShow();
        ASSERT_TRUE(f.Cargada());
        f.EditNomVar->setText(U("P6"));
        f.BtnActualizarClick();
        EXPECT_TRUE(mensajes.mensajes.isEmpty()) << (mensajes.mensajes.isEmpty() ? "" : mensajes.mensajes[0].sTexto.toStdString());
        EXPECT_EQ(f.ListBoxTablas->currentItem()->text(), U("Tabla P6"));
        EXPECT_EQ(f.sUltimaVar, U("P6_2"));
    }
    // The check runs on the renamed study before it is saved again, so a reference left with an
    // old name would show up among the errors.
    ComprobarTodo(true, true);
    EXPECT_TRUE(Est().slErrores.isEmpty()) << Est().slErrores.join(u'\n').toStdString();
    ASSERT_TRUE(Est().Guardar(sRuta)) << (Est().slErrores + Est().slWarnings).join(u'\n').toStdString();

    // The condition was written as P5_2=1, went through the file as text and still followed the
    // rename of the table.
    EXPECT_EQ(DameVariable(BuscaVariable(U("OTRA")))->Filtros[0]->sCondicion, U("P6_2=1"));
    // The table as the user built it: the header with its line break, the
    // two rows (the second with its code field), the one Normal subtable
    // with its two codes; the rest are the study's defaults.
    const json::value esperado = json::parse(R"J({"nom":"P6","preg":1,"pag":1,"color":0,"padd":2,
        "porcentaje":20,"porcender":20,"orden":0,"txt_x":0,"txt_y":0,"txt_lx":100,"txt_ly":20,"txtpie_ly":0,
        "txt":[{"id":1,"trad":"\u00bfLe gusta?<br />Diga"}],"pposx":0,"pposy":0,"plongx":100,"plongy":100,
        "txtti":[{"id":0,"txt":[{"id":1,"trad":"Uno"}]},{"id":1,"varab":1,"txt":[{"id":1,"trad":"Dos"}]}],
        "ftip":0,"clasetip":"","ftic":0,"clasetic":"","ftit":0,"clasetit":"","ftiv":0,"clasetiv":"",
        "subtablas":[{"id":1,"tipotabla":0,"tipovar":1,"necesaria":1,"ordencods":0,"valintro":"&","espacio":100,
            "fstic":0,"clasetic":"","txt_col":[{"id":1,"trad":""}],
            "cods":[{"def":"1","noms":[{"id":1,"trad":"S\u00ed"}]},{"def":"2","noms":[{"id":1,"trad":"No"}]}]}]})J");
    const json::value doc = LeeJson(sRuta);
    // The study has a single table, so the first object with this key is the one to compare.
    const json::object* tabla = Nodo(doc, "subtablas");
    ASSERT_TRUE(tabla);
    // The whole object is compared, so a key too many or too few fails as much as a wrong value
    // does.
    EXPECT_EQ(json::value(*tabla), esperado) << json::serialize(*tabla);
    QStringList slCampos;
    for (const TVariableQue* v : DamePreguntaTablaItems(DameTablaItems(0))->ListVar) slCampos << v->sNomVar;
    // Only the second row has a code field, and it stands right before the field of its row.
    EXPECT_EQ(slCampos, (QStringList{U("P6_1"), U("P6_2_COD"), U("P6_2")}));
}

}   // namespace
