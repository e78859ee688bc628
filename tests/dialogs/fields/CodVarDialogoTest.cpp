// The answer-code editor: grid, check, commit with links, groups and sizes,
// and its commands.
#include "dialogs/fields/FRCodVar.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Has to stay outside the unnamed namespace: googletest finds PrintTo through the argument's type,
// and QString lives in the global namespace. Failed comparisons then print readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Fixture for TformCodVar, the grid editor of a field's codes. Row 0 of the grid holds the
// captions, column 0 the row numbers, and the last row is the empty new row, so two codes give a
// RowCount of 4. Columns 1, 2, 3 and 6 hold label, value, condition and group. Comprobar checks
// the grid and Aplicar writes it to the field; the tests call them directly, mostly without
// showing the dialog.
class CodVarDialogo : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        // Language 1 is the default and the one being edited; 2 and 3 are there so that the grid
        // gets extra language columns.
        for (int n : {1, 2, 3}) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            i->fdefecto = n == 1;
            Est().ListIdiomas.Add(std::move(i));
        }
        gEdicion.nIdiomaEdicion = 1;
        NuevaPregunta(1, QStringLiteral("Q1"));
    }
    void TearDown() override
    {
        // Openers and links set by the tests capture their local variables by reference, so they
        // must not outlive the test.
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Values are given from 1 in list order, so {"a1", "a2"} become the codes 1 and 2.
    int Campo(const char* s, TTipoVar t, QStringList codigos = {})
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        for (int i = 0; i < codigos.size(); ++i) NuevoCodigo(n, codigos[i], QString::number(i + 1));
        return n;
    }
    TVariableQue& V(int n) { return *DameVariable(n); }
    // The first number in the dialog's list is the field to edit. A failed load is reported with
    // EXPECT because googletest's ASSERT macros only work in functions returning void.
    std::unique_ptr<TformCodVar> Abrir(int n, QList<int> ilGen = {})
    {
        auto f = std::make_unique<TformCodVar>(nullptr, QList<int>{n} + ilGen);
        EXPECT_TRUE(f->Cargar());
        return f;
    }
    // Fills code row r (appending rows as the grid does).
    static void Fila(TformCodVar& f, int r, QStringList celdas)
    {
        while (f.gridcod->RowCount() < r + 2) f.gridcod->SetRowCount(f.gridcod->RowCount() + 1);
        // A number in column 0 is what a code row has and the new row lacks. Filling row 3 of a
        // fresh grid leaves five rows: captions, rows 1 to 3 and the new row.
        f.gridcod->SetCells(0, r, QString::number(r));
        // celdas starts at column 1; columns past the end of the list keep what they had.
        for (int c = 0; c < celdas.size(); ++c) f.gridcod->SetCells(c + 1, r, celdas[c]);
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    static QStringList Valores(const TVariableQue& v)
    {
        QStringList l;
        for (const auto& c : *v.Codigos) l << c->DefCod;
        return l;
    }
    // Keeps the stored order, so comparisons check the order of the groups too.
    static QList<int> Grupos(const TVariableQue& v)
    {
        QList<int> l;
        for (const auto& g : v.GrupCod) l << g->idgrupo;
        return l;
    }
};

}   // namespace

TEST_F(CodVarDialogo, CargaColumnasYAjuste)
{
    // Both types run the same checks; they differ in the exclusion column, which is visible for
    // tvMul and hidden for tvCatNom.
    for (TTipoVar t : {tvMul, tvCatNom}) {
        SCOPED_TRACE(int(t));
        const int n = Campo(t == tvMul ? "MUL" : "CAT", t, {U("Uno"), U("Dos")});
        // The list counts from 0 and the grid from 1, so this second code is expected in row 2.
        TCodigoQue& c = *V(n).Codigos->GetItems(1);
        c.GuardaCodigo(3, U("Two"));
        c.sCondicion = U("EDAD>1 Y EDAD<5");
        c.nFijo = 2;
        c.nExcluyente = 1;
        c.nOculto = 1;
        c.Imagen = U("dos.png");
        auto f = Abrir(n);
        EXPECT_EQ(f->windowTitle(), U("Códigos de campos de respuesta"));
        // nIdiomas is the index of the last column, not a number of languages: languages 2 and 3
        // take columns 14 and 15. Loops over the columns therefore include it.
        EXPECT_EQ(f->nIdiomas, 15);
        EXPECT_EQ(f->gridcod->RowCount(), 4);
        EXPECT_EQ(f->gridcod->Cells(0, 3), QString());
        EXPECT_EQ(f->gridcod->Cells(14, 0), U("2"));
        EXPECT_EQ(f->gridcod->Cells(15, 0), U("3"));
        EXPECT_EQ(f->gridcod->Cells(15, 2), U("Two"));
        EXPECT_EQ(f->gridcod->Cells(TformCodVar::cFijo, 2), U("Fijo por arriba"));
        EXPECT_EQ(f->gridcod->Cells(TformCodVar::cExcl, 2), U("Sí"));
        EXPECT_EQ(f->gridcod->Cells(TformCodVar::cOculto, 2), U("1"));
        EXPECT_EQ(f->gridcod->Cells(TformCodVar::cImagen, 2), U("dos.png"));
        for (int k = TformCodVar::cImagen; k <= f->nIdiomas; ++k) EXPECT_TRUE(f->gridcod->isColumnHidden(k));
        EXPECT_EQ(f->gridcod->isColumnHidden(TformCodVar::cExcl), t != tvMul);
        // -1 means that no choice was made. Entry 0, "[No enlazada]", is a choice of its own, the
        // one that unlinks a field, so the two must not be mixed up.
        EXPECT_EQ(f->cbVarEnlazada->currentIndex(), -1);
        EXPECT_EQ(f->cbVarEnlazada->itemText(0), U("[No enlazada]"));
        f->show();
        // Lets the layout settle before the texts are measured against their controls.
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(f.get()), QStringList());
        // Pictures are saved only when the environment variable names a directory, one for each
        // type.
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            f->grab().save(sDir + QStringLiteral("/codvar_%1.png").arg(int(t)));
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f.get()).isEmpty());
    }
    // Loading reports failure for an empty list as well as for a number without a field.
    EXPECT_FALSE(TformCodVar(nullptr, {}).Cargar());
    EXPECT_FALSE(TformCodVar(nullptr, {999}).Cargar());
}

TEST_F(CodVarDialogo, ComprobacionDeFilas)
{
    Campo("EDAD", tvNumMet);
    const int nP = Campo("P", tvCatNom), nT = Campo("T", tvAlf);
    // Each case is one row typed into the grid and what the check makes of it. Numbers lose
    // leading zeros ("00012" becomes "12"), values of a tvAlf field get quotes unless they have
    // them, and conditions come back in capitals. A condition on the field itself is refused
    // ("p=1" on P) but passes in the case that also uses EXECNUM.
    struct {
        int nVar;
        const char *sValor, *sCondicion;
        bool fPasa;
        const char *sGuardado, *sCondGuardada;
    } casos[] = {
        {nP, "00012", "", true, "12", ""},
        {nP, "123456789", "", false, "", ""},
        {nP, "-1", "", false, "", ""},
        {nT, "abc", "", true, "\"abc\"", ""},
        {nT, "\"a\"", "", true, "\"a\"", ""},
        {nP, "1", "edad>1 y edad<3", true, "1", "EDAD>1 Y EDAD<3"},
        {nP, "1", "EDAD>", false, "", ""},
        {nP, "1", "p=1", false, "", ""},   // the field itself
        {nT, "x", "EDAD>1 O T=\"a\"", false, "", ""},
        {nP, "1", "P=1 Y EXECNUM['f']=1", true, "1", "P=1 Y EXECNUM['F']=1"},
        {nP, "1", "__macro__", true, "1", "__MACRO__"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sValor) + " " + c.sCondicion);
        // A fresh dialog for each case, so no cell of the case before is left in the grid.
        auto f = Abrir(c.nVar);
        Fila(*f, 1, {U("Uno"), U(c.sValor), U(c.sCondicion)});
        mensajes.mensajes.clear();
        EXPECT_EQ(f->Comprobar(), c.fPasa);
        if (c.fPasa) {
            // Comprobar does more than answer yes or no: it puts the normalised value and
            // condition back into the row, where Aplicar finds them.
            EXPECT_EQ(f->gridcod->Cells(2, 1), U(c.sGuardado));
            EXPECT_EQ(f->gridcod->Cells(3, 1), U(c.sCondGuardada));
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
        } else {
            EXPECT_EQ(Textos(), QStringList{U("Definición de código incorrecta")});
            if (!mensajes.mensajes.isEmpty()) {
                EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Códigos de campos de respuesta"));
            }
            // After a refusal the cursor is in the label column, although the wrong cell was the
            // value or the condition.
            EXPECT_EQ(f->gridcod->Col(), 1);
        }
    }
}

TEST_F(CodVarDialogo, EscrituraCondicionesYTamanos)
{
    Campo("EDAD", tvNumMet);
    const int n = Campo("P", tvCatNom);
    // First with a condition: the later ones relative to it.
    {
        auto f = Abrir(n);
        Fila(*f, 1, {U("Uno"), U("1"), U("EDAD>1"), U("Fijo por abajo"), U("No"), U("0"), U("a.png"), U(""), U("")});
        Fila(*f, 2, {U("Dos"), U("2"), U("EDAD>2"), U("Otro")});
        Fila(*f, 3, {U("Tres"), U("3"), U("EDAD>1")});
        f->gridcod->SetCells(15, 2, U("Two"));
        ASSERT_TRUE(f->Comprobar());
        ASSERT_TRUE(f->Aplicar());
        const auto& l = *V(n).Codigos;
        ASSERT_EQ(l.Count(), 3);
        // sCodComp holds the condition in coded form. The first is complete; "EDAD>2" is kept as
        // its difference from the first, and the third, which repeats "EDAD>1", as a mark of
        // equality. The later ones cannot be read without the first, so changing the first means
        // writing all of them again.
        EXPECT_FALSE(l[0]->sCodComp.startsWith(U("{\"dif\"")));
        EXPECT_TRUE(l[1]->sCodComp.startsWith(U("{\"dif\"")));
        EXPECT_EQ(l[2]->sCodComp, U("{\"igual\":1}"));
        EXPECT_EQ(l[0]->nFijo, 1);
        EXPECT_EQ(l[1]->nFijo, 0);   // a text outside the list
        EXPECT_EQ(l[0]->Imagen, U("a.png"));
        EXPECT_EQ(l[1]->RetornaCodigo(3), U("Two"));
        EXPECT_TRUE(V(n).GrupCod.IsEmpty());
        EXPECT_EQ(V(n).nLon2, 0);
        EXPECT_TRUE(Est().fModificado);
    }
    // First without a condition: every condition in full.
    {
        auto f = Abrir(n);
        // Only the first condition is removed. Rows 2 and 3 were loaded with their full texts,
        // since the short form exists in sCodComp alone, and so they can now be coded in full.
        f->gridcod->SetCells(3, 1, QString());
        ASSERT_TRUE(f->Comprobar());
        ASSERT_TRUE(f->Aplicar());
        const auto& l = *V(n).Codigos;
        EXPECT_TRUE(l[0]->sCodComp.isEmpty());
        EXPECT_FALSE(l[1]->sCodComp.isEmpty());
        EXPECT_FALSE(l[1]->sCodComp.startsWith(U("{\"")));
        EXPECT_FALSE(l[2]->sCodComp.startsWith(U("{\"")));
    }
    // No rows: no codes and no groups.
    NuevoGrupoCodigos(n, QString(), 1, 0, 0, QString());
    auto f = Abrir(n);
    // Two rows are the captions and the new row. Cutting the grid leaves the first code's texts in
    // row 1, so that row has to be emptied as well.
    f->gridcod->SetRowCount(2);
    f->gridcod->Celdas().LimpiarFila(1);
    ASSERT_TRUE(f->Comprobar());
    ASSERT_TRUE(f->Aplicar());
    EXPECT_EQ(V(n).Codigos->Count(), 0);
    EXPECT_TRUE(V(n).GrupCod.IsEmpty());
}

TEST_F(CodVarDialogo, Grupos)
{
    Campo("EDAD", tvNumMet);
    const int n = Campo("P", tvCatNom, {U("a"), U("b"), U("c")});
    // Each case gives the groups stored before, the group cells of the three codes, whether the
    // check passes and the groups stored afterwards. Numbers must run from 1 without gaps, so 1 2
    // 4 fails, and either all codes have a group or none has, so 0 1 1 fails. With 1, 2 and 5
    // stored and 1 2 3 in the cells, 5 is dropped and 3 is added.
    struct {
        QList<int> ilAntes;
        QStringList slCeldas;
        bool fPasa;
        QList<int> ilDespues;
    } casos[] = {
        {{1, 2, 3, 4}, {"1", "2", "2"}, true, {1, 2}},
        {{1}, {"1", "2", "1"}, true, {1, 2}},          // a missing group is added
        {{1, 2, 5}, {"1", "2", "3"}, true, {1, 2, 3}},  // the group not in use goes, not the new one
        {{1, 2}, {"0", "0", "0"}, true, {}},
        {{}, {"1", "2", "4"}, false, {}},
        {{}, {"0", "1", "1"}, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.slCeldas.join(u' ').toStdString());
        // The cases share one field, so its groups are reset to the starting list each time.
        V(n).GrupCod.Clear();
        for (int g : c.ilAntes) NuevoGrupoCodigos(n, QString(), g, 0, 0, QString());
        auto f = Abrir(n);
        for (int r = 1; r <= 3; ++r) f->gridcod->SetCells(6, r, c.slCeldas[r - 1]);
        mensajes.mensajes.clear();
        ASSERT_EQ(f->Comprobar(), c.fPasa);
        if (!c.fPasa) {
            EXPECT_EQ(Textos(), QStringList{U("Definición de grupos incorrecta.")});
            // A refused case is never applied, so the codes keep the groups of the last accepted
            // one.
            continue;
        }
        ASSERT_TRUE(f->Aplicar());
        EXPECT_EQ(Grupos(V(n)), c.ilDespues);
    }
    // The button: no groups reported, else the group editor with the numbers in use.
    QVariantList ilRecibidos;
    // Replaces the group editor: the opener registered under that name gets the parameters in a
    // map and returns the dialog result.
    EstablecerAbridor(QStringLiteral("TFormGrupCod"), [&](QWidget*, QVariantMap& p) {
        ilRecibidos = p.value(QStringLiteral("ilGrupos")).toList();
        // The group editor writes the field's groups itself.
        V(p.value(QStringLiteral("nNumVar")).toInt()).GrupCod.Clear();
        return int(QDialog::Accepted);
    });
    V(n).GrupCod.Clear();
    NuevoGrupoCodigos(n, U("EDAD>1"), 1, 0, 0, U("Uno"));
    NuevoGrupoCodigos(n, QString(), 2, 0, 0, QString());
    auto f = Abrir(n);
    mensajes.mensajes.clear();
    // The last accepted case left group 0 in the three codes, so none is in use although the field
    // itself holds groups 1 and 2.
    f->btnGrupos->click();
    EXPECT_EQ(Textos(), QStringList{U("No se han definido grupos para los códigos.")});
    f->gridcod->SetCells(6, 1, U("2"));
    f->gridcod->SetCells(6, 2, U("1"));
    f->gridcod->SetCells(6, 3, U("1"));
    f->btnGrupos->click();
    // The cells read 2, 1, 1; the editor receives each number once and in ascending order.
    EXPECT_EQ(ilRecibidos, (QVariantList{1, 2}));
    // The group editor's change reaches the field at once, without Aplicar. That is why a cancel
    // of the code dialog has to put the groups back.
    EXPECT_TRUE(V(n).GrupCod.IsEmpty());
    // Cancel brings back the groups held at opening.
    EstablecerEjecutorModal([](QDialog& d) {
        // The runner is called in place of the modal loop and its return value becomes the result.
        // The cast holds because TformCodVar::Create is what runs here.
        static_cast<TformCodVar&>(d).btnGrupos->click();
        return int(QDialog::Rejected);
    });
    // Puts the codes in groups 1, 1 and 2 directly in the field. Without groups in use the button
    // would only show its message and the editor would never clear anything.
    for (int r = 1; r <= 3; ++r) V(n).Codigos->GetItems(r - 1)->nGrupo = r == 3 ? 2 : 1;
    NuevoGrupoCodigos(n, U("EDAD>1"), 1, 0, 0, U("Uno"));
    NuevoGrupoCodigos(n, QString(), 2, 0, 0, QString());
    QList<int> il{n};
    // Starts as true so that the false checked below must have been written by Create.
    bool fAcep = true;
    EXPECT_EQ(TformCodVar::Create(nullptr, il, fAcep), int(QDialog::Rejected));
    EXPECT_FALSE(fAcep);
    ASSERT_EQ(Grupos(V(n)), (QList<int>{1, 2}));
    // The groups come back whole, with condition, coded condition and title, not just their
    // numbers.
    EXPECT_EQ(V(n).GrupCod[0]->sCondicion, U("EDAD>1"));
    EXPECT_FALSE(V(n).GrupCod[0]->sCodComp.isEmpty());
    EXPECT_EQ(V(n).GrupCod[0]->RetornaTitulo(1), U("Uno"));
}

TEST_F(CodVarDialogo, ValorPropuesto)
{
    const int n = Campo("M", tvMul);
    auto f = Abrir(n);
    Fila(*f, 1, {U("a"), U("1")});
    Fila(*f, 2, {U("b"), U("2")});
    Fila(*f, 3, {U("c"), U("5_7")});
    f->show();
    // Arguments are column and row: the value cell of row 4, which is the new row after three
    // codes.
    f->AbrirEn(2, 4);
    ASSERT_TRUE(f->EditorTexto());
    // The proposal is one above the highest value, and a range counts by its upper end: 1, 2 and
    // 5_7 give 8.
    EXPECT_EQ(f->EditorTexto()->text(), U("8"));
    // A typed label on the new row with its value makes it a code row.
    f->GuardarEdit();
    f->AbrirEn(1, 4);
    f->EditorTexto()->setText(U("d"));
    // The proposed 8 was stored by the first GuardarEdit; with the label added the row is
    // complete, gets its number and a further new row follows.
    f->GuardarEdit();
    EXPECT_EQ(f->NumFilas(), 4);
    EXPECT_EQ(f->gridcod->Cells(0, 4), U("4"));
    // Not for an open field, nor for a row that is not the new one.
    const int nA = Campo("A", tvAlf);
    auto g = Abrir(nA);
    g->show();
    // Row 1 is the new row of an empty grid, so the empty editor here is due to the tvAlf type.
    g->AbrirEn(2, 1);
    EXPECT_EQ(g->EditorTexto()->text(), QString());
}

TEST_F(CodVarDialogo, EnlazarDesenlazarYTerceroQueComparte)
{
    const int nA = Campo("A", tvCatNom, {U("a1"), U("a2")});
    const int nB = Campo("B", tvMul, {U("b1")});
    const int nC = Campo("C", tvCatNom);
    Campo("N", tvNumMet, {U("n")});
    const int nOtra = Campo("L", tvCatNom);
    V(nOtra).EnlazaCodigos(V(nB));   // a linked field is no candidate
    // B starts with one group and its code in it, so that the groups can be seen travelling along
    // with the codes.
    NuevoGrupoCodigos(nB, QString(), 1, 0, 0, QString());
    V(nB).Codigos->GetItems(0)->nGrupo = 1;

    // C follows A.
    V(nC).EnlazaCodigos(V(nA));
    {
        auto f = Abrir(nA);
        QStringList sl;
        for (int i = 0; i < f->cbVarEnlazada->count(); ++i) sl << f->cbVarEnlazada->itemText(i);
        EXPECT_EQ(sl.first(), U("[No enlazada]"));
        EXPECT_TRUE(sl.contains(U("B")));
        // A is the field being edited, C and L are linked already, and N is numeric and so left
        // out although it has a code.
        for (const char* s : {"A", "C", "N", "L"}) EXPECT_FALSE(sl.contains(U(s))) << s;
        // Declined: nothing applied.
        f->cbVarEnlazada->setCurrentIndex(f->cbVarEnlazada->findText(U("B")));
        // The link is confirmed inside Aplicar, not in Comprobar, so the check passes and the
        // refusal shows up as a false from Aplicar.
        mensajes.Responder(nResNo);
        ASSERT_TRUE(f->Comprobar());
        EXPECT_FALSE(f->Aplicar());
        EXPECT_EQ(Textos(), QStringList{U("Ha seleccionado enlazar los codigos con la variable B.\r¿Desea continuar?")});
        EXPECT_EQ(V(nA).Codigos->Count(), 2);
        EXPECT_TRUE(V(nA).sVarEnlaceCod.isEmpty());
        // Accepted: A and its follower C share B's codes and groups.
        mensajes.Responder(nResSi);
        // The same dialog can be applied again after a No; the chosen link is still in the combo.
        ASSERT_TRUE(f->Aplicar());
    }
    EXPECT_EQ(V(nA).sVarEnlaceCod, U("B"));
    // These compare the lists themselves. C was linked to A, so when A moves to B's list C must be
    // moved too, or it would keep A's former one.
    EXPECT_EQ(V(nA).Codigos, V(nB).Codigos);
    EXPECT_EQ(V(nC).Codigos, V(nB).Codigos);
    EXPECT_EQ(Grupos(V(nA)), QList<int>{1});
    EXPECT_EQ(Grupos(V(nC)), QList<int>{1});

    // A linked field opens read-only on its link.
    {
        auto f = Abrir(nA);
        EXPECT_EQ(f->cbVarEnlazada->currentText(), U("B"));
        EXPECT_FALSE(f->gridcod->isEnabled());
        EXPECT_FALSE(f->btnEliminar->isEnabled());
        EXPECT_TRUE(f->btnOcultar->isEnabled());
        EXPECT_TRUE(f->btnOrdenarValores->isEnabled());
    }
    // Editing B: A and C show the new codes.
    {
        auto f = Abrir(nB);
        // The group "1" is needed: B's first code is in group 1, and a second code without a group
        // would make the check fail.
        Fila(*f, 2, {U("b2"), U("2"), U(""), U(""), U(""), U("1")});
        ASSERT_TRUE(f->Comprobar());
        ASSERT_TRUE(f->Aplicar());
    }
    // A was not touched; the new code is visible through it because it shares B's list.
    EXPECT_EQ(Valores(V(nA)), (QStringList{U("1"), U("2")}));
    EXPECT_EQ(V(nC).Codigos, V(nB).Codigos);

    // Unlinking without a copy: no codes; the follower C follows A.
    {
        auto f = Abrir(nA);
        f->cbVarEnlazada->setCurrentIndex(0);
        // The question here is whether to keep a copy of the codes. A No goes on without one and
        // Aplicar still succeeds, unlike the question on linking, where a No stops the commit.
        mensajes.Responder(nResNo);
        ASSERT_TRUE(f->Comprobar());
        ASSERT_TRUE(f->Aplicar());
    }
    EXPECT_TRUE(V(nA).sVarEnlaceCod.isEmpty());
    EXPECT_EQ(V(nA).Codigos->Count(), 0);
    EXPECT_EQ(V(nB).Codigos->Count(), 2);
    // C reached B's list only through A, so it moves along to A's own list, now empty.
    EXPECT_EQ(V(nC).Codigos, V(nA).Codigos);

    // Relinked, then unlinked with a copy: own codes equal to B's.
    {
        auto f = Abrir(nA);
        f->cbVarEnlazada->setCurrentIndex(f->cbVarEnlazada->findText(U("B")));
        mensajes.Responder(nResSi);
        ASSERT_TRUE(f->Aplicar());
    }
    {
        auto f = Abrir(nA);
        f->cbVarEnlazada->setCurrentIndex(0);
        // With a Yes the codes are copied before the link is dropped.
        mensajes.Responder(nResSi);
        ASSERT_TRUE(f->Aplicar());
        // The open dialog itself shows the copied rows, not the empty grid of an unlinked field.
        EXPECT_EQ(f->NumFilas(), 2);
    }
    // Equal values in a separate list: later changes to B no longer reach A.
    EXPECT_NE(V(nA).Codigos, V(nB).Codigos);
    EXPECT_EQ(Valores(V(nA)), Valores(V(nB)));
    EXPECT_EQ(Grupos(V(nA)), QList<int>{1});
    EXPECT_EQ(V(nC).Codigos, V(nA).Codigos);
    // B freed its codes by a rebuild: nobody points into its old list.
    {
        auto f = Abrir(nB);
        f->gridcod->SetRowCount(2);
        // Empties the row that is left, so that B is applied without codes.
        f->gridcod->Celdas().LimpiarFila(1);
        ASSERT_TRUE(f->Aplicar());
    }
    // L still follows B and must have been pointed to the list B uses now, while A keeps the two
    // codes it copied.
    EXPECT_EQ(V(nOtra).Codigos, V(nB).Codigos);
    EXPECT_EQ(Valores(V(nA)), (QStringList{U("1"), U("2")}));
}

TEST_F(CodVarDialogo, DisenoDeFlujo)
{
    const int n = Campo("P", tvCatNom, {U("a"), U("b")});
    const int nOtra = Campo("Q", tvCatNom, {U("a")});
    TFlujo* fl = NuevoFlujo();
    fl->nFlujo = 3;
    fl->slVarPri << U("P");
    // Both fields carry the flow's number, but only P is in its list slVarPri. Q's jump and number
    // must go all the same when the flow is removed.
    V(n).nFlujo = V(nOtra).nFlujo = 3;
    V(n).fMultEsp = true;
    NuevoSalto(n, U("Q"), U("P=1"), QString(), U("var"), -1, true);
    NuevoSalto(nOtra, U("P"), U("Q=1"), QString(), U("var"), -1, true);
    const QString sPregunta =
        U("Esta variable pertenece a un diseño de flujo, si acepta eliminará el diseño de flujo.¿Desea continuar?");
    auto f = Abrir(n);
    // No: the dialog stays open, nothing removed.
    mensajes.Responder(nResNo);
    EXPECT_FALSE(f->Comprobar());
    EXPECT_EQ(Textos(), QStringList{sPregunta});
    // A failing group check comes before the question: the flow stays.
    mensajes.mensajes.clear();
    f->gridcod->SetCells(6, 1, U("2"));
    // Group 2 without a group 1 is refused. No answer is queued, as the question must not be
    // reached.
    EXPECT_FALSE(f->Comprobar());
    EXPECT_EQ(Textos(), QStringList{U("Definición de grupos incorrecta.")});
    f->gridcod->SetCells(6, 1, U("0"));
    // Yes, then a declined link: still nothing removed.
    f->cbVarEnlazada->setCurrentIndex(f->cbVarEnlazada->findText(U("Q")));
    mensajes.Responder(nResSi);
    mensajes.Responder(nResNo);
    // The first answer is used here and the second in Aplicar. Comprobar only takes note of the
    // consent; the flow is removed in Aplicar once the link has been accepted, so the declined
    // link leaves the flow and its jump in place.
    ASSERT_TRUE(f->Comprobar());
    EXPECT_FALSE(f->Aplicar());
    EXPECT_EQ(NumFlujos(), 1);
    EXPECT_EQ(V(n).Saltos.Count(), 1);
    // Yes and the commit: the flow and its jumps go.
    f->cbVarEnlazada->setCurrentIndex(-1);
    mensajes.Responder(nResSi);
    ASSERT_TRUE(f->Comprobar());
    ASSERT_TRUE(f->Aplicar());
    EXPECT_EQ(NumFlujos(), 0);
    EXPECT_EQ(V(n).Saltos.Count(), 0);
    EXPECT_EQ(V(nOtra).Saltos.Count(), 0);
    // -1 stands for a field outside any flow, and both members get it.
    EXPECT_EQ(V(n).nFlujo, -1);
    EXPECT_EQ(V(nOtra).nFlujo, -1);
    EXPECT_FALSE(V(n).fMultEsp);
}

TEST_F(CodVarDialogo, OrdenesPatronYBorrado)
{
    const int n = Campo("P", tvCatNom);
    auto f = Abrir(n);
    Fila(*f, 1, {U("Zeta"), U("7")});
    Fila(*f, 2, {U("Alfa"), U("3")});
    // A numbered row without a label, to see where sorting and numbering put it.
    Fila(*f, 3, {U(""), U("9")});
    // A hidden column and a language column are filled in different rows, so sorting by label
    // alone would show up as texts in the wrong row.
    f->gridcod->SetCells(TformCodVar::cAbierta, 1, U("OTRA"));
    f->gridcod->SetCells(15, 2, U("Alpha"));
    f->btnOrdenar->click();
    EXPECT_EQ(f->Columna(1), (QStringList{U(""), U("Alfa"), U("Zeta")}));
    EXPECT_EQ(f->gridcod->Cells(15, 2), U("Alpha"));
    EXPECT_EQ(f->gridcod->Cells(TformCodVar::cAbierta, 3), U("OTRA"));
    EXPECT_EQ(f->gridcod->Cells(0, 3), U("3"));
    // Only code rows are sorted and numbered; the new row stays last and without a number.
    EXPECT_EQ(f->gridcod->Cells(0, 4), QString());
    f->btnOrdenarValores->click();
    // This button does not sort: it replaces the values by a sequence from 1 in the present order.
    // The row without a label gets no value and uses up no number, so 9, 3, 7 become empty, 1, 2.
    EXPECT_EQ(f->Columna(2), (QStringList{U(""), U("1"), U("2")}));
    // The "#" pattern; a cancelled dialog changes nothing.
    QString sDevuelto = U("P=# O EDAD>#");
    int nRes = QDialog::Rejected;
    // sDevuelto and nRes are captured by reference, so changing nRes later is enough to turn the
    // cancel into an accept.
    EstablecerAbridor(QStringLiteral("TFormExprFiltro"), [&](QWidget*, QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("sLlamada")).toString(), U("FormCodVar"));
        EXPECT_TRUE(p.value(QStringLiteral("listboxVar")).toStringList().contains(U("P")));
        // The text is handed back even when the dialog is cancelled, so the caller has to look at
        // the result before using it.
        p.insert(QStringLiteral("EditFiltro"), sDevuelto);
        return nRes;
    });
    f->btnCalGeneral->click();
    EXPECT_EQ(f->Columna(3), (QStringList{U(""), U(""), U("")}));
    nRes = QDialog::Accepted;
    f->btnCalGeneral->click();
    // Every # in the pattern is replaced by the value of its row: value 2 gives "P=2 O EDAD>2",
    // and the row without a value gets the pattern with the marks simply removed.
    EXPECT_EQ(f->Columna(3), (QStringList{U("P= O EDAD>"), U("P=1 O EDAD>1"), U("P=2 O EDAD>2")}));
    f->btnBorrarCond->click();
    EXPECT_EQ(f->Columna(3), (QStringList{U(""), U(""), U("")}));
    // Delete: the rows below move up and are renumbered; the new row stays.
    f->gridcod->SetSelection({1, 1, 6, 1});
    // The selection is left, top, right, bottom, so this deletes row 1, the one without a label.
    f->btnEliminar->click();
    EXPECT_EQ(f->NumFilas(), 2);
    EXPECT_EQ(f->Columna(1), (QStringList{U("Alfa"), U("Zeta")}));
    EXPECT_EQ(f->gridcod->Cells(TformCodVar::cAbierta, 2), U("OTRA"));
    EXPECT_EQ(f->gridcod->Cells(0, 2), U("2"));
    f->gridcod->SetSelection({1, 1, 6, 3});
    // The selection reaches row 3, the new row, which is not deleted with the two codes above it.
    f->btnEliminar->click();
    EXPECT_EQ(f->NumFilas(), 0);
    EXPECT_EQ(f->gridcod->RowCount(), 2);
    // Rows dragged carry their hidden cells and are renumbered.
    Fila(*f, 1, {U("a"), U("1")});
    Fila(*f, 2, {U("b"), U("2")});
    f->gridcod->SetCells(15, 1, U("A"));
    // The target 3 is the new row, so the move stops at 2, and the return value is the row really
    // reached.
    EXPECT_EQ(f->gridcod->MoverFila(1, 3), 2);   // never below the new row
    EXPECT_EQ(f->Columna(1), (QStringList{U("b"), U("a")}));
    EXPECT_EQ(f->gridcod->Cells(15, 2), U("A"));
    EXPECT_EQ(f->gridcod->Cells(0, 2), U("2"));
}

TEST_F(CodVarDialogo, CopiarPegar)
{
    for (TTipoVar t : {tvCatNom, tvMul}) {
        SCOPED_TRACE(int(t));
        const int n = Campo(t == tvMul ? "M" : "C", t);
        auto f = Abrir(n);
        Fila(*f, 1, {U("Uno"), U("1"), U(""), U(""), U("No"), U("2")});
        Fila(*f, 2, {U("Dos"), U("2"), U("C=1"), U("Fijo por abajo"), U(""), U("")});
        f->gridcod->SetSelection({1, 1, 6, 2});
        f->btnCopiar->click();
        const QString sTexto = TMisc::LeerTextoPort();
        // Cells are separated by a TAB and rows end in CR LF. An empty cell between others is
        // written as a blank, because pasting takes two TABs for one separator and would shift the
        // cells after it; an empty last cell needs nothing. The hidden exclusion column is left
        // out for tvCatNom, so its rows have five cells instead of six.
        if (t == tvMul)
            EXPECT_EQ(sTexto, U("Uno\t1\t \t \tNo\t2\r\nDos\t2\tC=1\tFijo por abajo\t \t\r\n"));
        else
            EXPECT_EQ(sTexto, U("Uno\t1\t \t \t2\r\nDos\t2\tC=1\tFijo por abajo\t\r\n"));
        // Pasted onto the new row: the same rows again, hidden column untouched.
        f->gridcod->SetCelda(1, 3);
        f->btnPegar->click();
        ASSERT_EQ(f->NumFilas(), 4);
        for (int c = 1; c <= 6; ++c) {
            // Row 1 has "No" in this column, but it was neither copied nor pasted while hidden, so
            // the two rows differ here.
            if (c == TformCodVar::cExcl && t != tvMul) continue;
            // The blanks written for empty cells are read back as empty, otherwise the condition
            // of row 3 would not match.
            EXPECT_EQ(f->gridcod->Cells(c, 3), f->gridcod->Cells(c, 1)) << c;
            EXPECT_EQ(f->gridcod->Cells(c, 4), f->gridcod->Cells(c, 2)) << c;
        }
        EXPECT_EQ(f->gridcod->Cells(0, 4), U("4"));
        // LF lines from other programs; two TABs are one separator.
        TMisc::EscribirTextoPort(U("Tres\t3\n Cuatro \t\t4\n"));
        f->gridcod->SetCelda(1, 5);
        f->btnPegar->click();
        ASSERT_EQ(f->NumFilas(), 6);
        // Spaces around a pasted text are dropped.
        EXPECT_EQ(f->gridcod->Cells(1, 6), U("Cuatro"));
        EXPECT_EQ(f->gridcod->Cells(2, 6), U("4"));
        // Ctrl+V is the button's paste: the group goes to its column.
        TMisc::EscribirTextoPort(U("Cinco\t5\t \t \t") + (t == tvMul ? U("No\t3\r\n") : U("3\r\n")));
        f->gridcod->SetCelda(1, 7);
        // Cleared just before the key so that the true checked below must come from the paste.
        Est().fModificado = false;
        QTest::keyClick(f->gridcod, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(f->NumFilas(), 7);
        // For tvCatNom the text has five cells, and the fifth belongs to column 6, not to the
        // hidden column 5.
        EXPECT_EQ(f->gridcod->Cells(TformCodVar::cGrupo, 7), U("3"));
        EXPECT_EQ(f->gridcod->Cells(TformCodVar::cExcl, 7), t == tvMul ? U("No") : QString());
        EXPECT_TRUE(Est().fModificado);
    }
}

TEST_F(CodVarDialogo, RepetirImagenesOcultosYReferencias)
{
    Campo("EDAD", tvNumMet);
    const int nO = Campo("O", tvCatNom, {U("o1"), U("o2")});
    // The second code of O gets nearly every property set, so that each can be checked as copied
    // or left behind.
    TCodigoQue& c = *V(nO).Codigos->GetItems(1);
    c.sCondicion = U("EDAD>1 Y EDAD<2");
    c.nOculto = 1;
    c.nOcultoNSNC = 1;
    c.nGrupo = 2;
    c.sVarAbierta = U("X");
    c.GuardaCodigo(2, U("other"));
    V(nO).ntamanyo = 40;
    const int n = Campo("P", tvCatNom, {U("p1")});
    auto f = Abrir(n);
    EstablecerAbridor(QStringLiteral("TFormRepCod"), [&](QWidget*, QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("Tipo")).toInt(), int(tvCatNom));
        p.insert(QStringLiteral("nVar"), nO);
        return int(QDialog::Accepted);
    });
    f->btnRepetir->click();
    // The codes of O are added after the field's own: p1 stays in row 1, o1 and o2 become rows 2
    // and 3.
    ASSERT_EQ(f->NumFilas(), 3);
    EXPECT_EQ(f->gridcod->Cells(0, 3), U("3"));
    EXPECT_EQ(f->gridcod->Cells(3, 3), U("EDAD>1 Y EDAD<2"));   // as stored
    // Label texts, condition, size and the cOculto mark are taken over; the group, the open field
    // and the cOcultoNSNC mark start afresh.
    EXPECT_EQ(f->gridcod->Cells(6, 3), U("0"));
    EXPECT_EQ(f->gridcod->Cells(TformCodVar::cAbierta, 3), QString());
    EXPECT_EQ(f->gridcod->Cells(TformCodVar::cOculto, 3), U("1"));
    EXPECT_EQ(f->gridcod->Cells(TformCodVar::cOcultoNSNC, 3), U("0"));
    EXPECT_EQ(f->gridcod->Cells(14, 3), U("other"));
    // The size is only in the dialog for now; Aplicar stores it in the field, as checked at the
    // end.
    EXPECT_EQ(f->nTam, 40);

    // Two codes labelled alike are hidden one by one: rows travel by number.
    f->gridcod->SetCells(1, 2, U("p1"));
    EstablecerAbridor(QStringLiteral("TFormCodVarOcultar"), [&](QWidget*, QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("sCaption")).toString(), U("Ocultar códigos en tarjetas"));
        // One mark for each code row. The list handed back replaces them all, so row 3 loses its
        // mark while row 2 gets one.
        EXPECT_EQ(p.value(QStringLiteral("ilMarcas")).toList(), (QVariantList{0, 0, 1}));
        p.insert(QStringLiteral("ilMarcas"), QVariantList{0, 1, 0});
        return int(QDialog::Accepted);
    });
    f->btnOcultarTarjetas->click();
    EXPECT_EQ(f->Columna(TformCodVar::cOculto), (QStringList{U("0"), U("1"), U("0")}));

    EstablecerAbridor(QStringLiteral("TFormCodVarImg"), [&](QWidget*, QVariantMap& p) {
        // The repeated codes keep their values, so 1 appears twice and could not tell the rows
        // apart; the three lists handed back go by row position as well.
        EXPECT_EQ(p.value(QStringLiteral("slValores")).toStringList(), (QStringList{U("1"), U("1"), U("2")}));
        p.insert(QStringLiteral("slImagenes"), QStringList{U("a.png"), U(""), U("c.png")});
        p.insert(QStringLiteral("slTamX"), QStringList{U("10"), U("0"), U("30")});
        p.insert(QStringLiteral("fMostrarZoom"), true);
        return int(QDialog::Accepted);
    });
    f->btnImagenes->click();
    EXPECT_EQ(f->Columna(TformCodVar::cImagen), (QStringList{U("a.png"), U(""), U("c.png")}));
    EXPECT_TRUE(f->fMostrarZoom);

    // Pending dialogs give the pending message under their caption.
    QStringList slPendientes;
    gEnlacesApp.ComandoPendiente = [&](const QString& s) { slPendientes << s; };
    // Registering nullptr leaves the name without a dialog, which is the case ComandoPendiente is
    // there for.
    RegistrarDialogo(QStringLiteral("TFormRefs"), nullptr);
    f->btnReferencias->click();
    EXPECT_EQ(slPendientes, QStringList{U("Referencias")});
    // Rows 1 and 2 both have the value 1 since the repeat; row 2 gets one of its own before the
    // check.
    f->gridcod->SetCells(2, 2, U("5"));
    ASSERT_TRUE(f->Comprobar());
    ASSERT_TRUE(f->Aplicar());
    EXPECT_EQ(V(n).Codigos->GetItems(1)->nOculto, 1);
    EXPECT_EQ(V(n).Codigos->GetItems(2)->Imagen, U("c.png"));
    EXPECT_EQ(V(n).Codigos->GetItems(2)->tamx, 30);
    EXPECT_EQ(V(n).ntamanyo, 40);
    EXPECT_TRUE(V(n).fMostrarzoom);
}

TEST_F(CodVarDialogo, GeneradoresYRegistro)
{
    const int n = Campo("P", tvCatNom, {U("a"), U("b")});
    const int nG1 = Campo("G1", tvCatNom), nG2 = Campo("G2", tvCatNom);
    // The fields after the first in ilVar belong to the codes in order: G1 to row 1 and G2 to row
    // 2. A generator of -1 is shown as an empty cell.
    V(nG1).nGenerador = 7;
    V(nG2).nGenerador = -1;
    RegistrarDialogosCampos();
    // Shows that the runner was called at all; otherwise the checks inside it would be skipped
    // unnoticed.
    bool fComprobado = false;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto& f = static_cast<TformCodVar&>(d);
        EXPECT_EQ(f.Columna(TformCodVar::cGenerador), (QStringList{U("7"), U("")}));
        Fila(f, 3, {U("c"), U("3")});
        f.gridcod->SetCells(TformCodVar::cGenerador, 3, U("9"));
        f.btnAceptar->click();
        fComprobado = true;
        // The click on accept sets the result, so returning it passes on what the dialog itself
        // decided.
        return f.result();
    });
    QVariantMap p{{QStringLiteral("ilVar"), QVariantList{n, nG1, nG2}}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TformCodVar"), nullptr, p), int(QDialog::Accepted));
    EXPECT_TRUE(fComprobado);
    EXPECT_TRUE(p.value(QStringLiteral("fAcep")).toBool());
    // The same key serves both ways: field numbers go in, and one generator for each code comes
    // out, without an entry for the edited field. The empty cell returns as -1, and the code added
    // in row 3 brings its 9.
    EXPECT_EQ(p.value(QStringLiteral("ilVar")).toList(), (QVariantList{7, -1, 9}));
    EXPECT_EQ(V(n).Codigos->Count(), 3);
    // Cancelled: not accepted, nothing changed.
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    QVariantMap q{{QStringLiteral("ilVar"), QVariantList{n}}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TformCodVar"), nullptr, q), int(QDialog::Rejected));
    // Without an accept nothing may claim success, so the caller can rely on fAcep as well as on
    // the result.
    EXPECT_FALSE(q.value(QStringLiteral("fAcep")).toBool());
    RegistrarDialogo(QStringLiteral("TformCodVar"), nullptr);
}

TEST_F(CodVarDialogo, EditorHtmlYCalculadora)
{
    const int n = Campo("P", tvCatNom, {U("a")});
    DameVariable(n)->sClase = U("claseP");
    auto f = Abrir(n);
    f->show();
    QString sRecibido, sClase;
    // 3007 characters with its tags, far more than a label needs.
    const QString sLarga = U("<b>") + QString(3000, u'x') + U("</b>");
    // The HTML editor changes the text through the reference and reports with true that it was
    // accepted.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        s = sLarga;
        return true;
    };
    f->AbrirEn(1, 1);
    EXPECT_FALSE(f->btnCalculadora->isEnabled());
    f->EditorTexto()->setText(U("di \"hola\"\r\nadiós\nfin"));
    f->btnHTML->click();
    // Before the text is handed over, quotes get a backslash and both kinds of line end, CR LF and
    // LF alone, become <br>.
    EXPECT_EQ(sRecibido, U("di \\\"hola\\\"<br>adiós<br>fin"));
    EXPECT_EQ(sClase, U("claseP"));
    EXPECT_EQ(f->EditorTexto()->text(), sLarga);   // never cut to the typing limit
    f->GuardarEdit();
    // Saving the cell must not shorten the text either.
    EXPECT_EQ(f->gridcod->Cells(1, 1), sLarga);
    // The assistant serves the condition cell only.
    f->AbrirEn(3, 1);
    // Column 3 is the condition; in the label cell opened before, the button was disabled.
    EXPECT_TRUE(f->btnCalculadora->isEnabled());
    EstablecerAbridor(QStringLiteral("TformCalLog"), [](QWidget*, QVariantMap& p) {
        p.insert(QStringLiteral("sTexEdi"), U("P=1"));
        return int(QDialog::Accepted);
    });
    f->btnCalculadora->click();
    EXPECT_EQ(f->EditorTexto()->text(), U("P=1"));
    f->GuardarEdit();
    // With the cell editor closed there is no text to receive a result, so the button goes off
    // again.
    EXPECT_FALSE(f->btnCalculadora->isEnabled());
}
