/*
 * These tests drive the coding-group rules and TFormGrupCodificacion over one small set of fields.
 * They go from which fields may join a group, through the checks on a name and member list, to
 * creating, updating and deleting groups. The dialog is worked by calling its click handlers
 * directly, and the results are then read from the study's registry. Warnings are collected in
 * mensajes, so a refused action shows up as a higher message count with an unchanged group count.
 */
#include "dialogs/modules/FRGrupCodificacion.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "ListasPrueba.h"
#include "SalidaDialogo.h"
#include "dialogs/modules/LogicaGrupCodificacion.h"
#include "editing/Codigos.h"
#include "editing/ListasPreg.h"
#include "editing/RegistroVariables.h"
#include "model/TExpComp.h"
#include "model/TListasPreg.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Fields P1 (two codes), P2 (one code), P3 and P4 (none), in that registry order.
class GruposCodificacion : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        for (const char* s : {"P1", "P2", "P3", "P4"}) NuevaVariable(U(s), tvCatNom, true);
        NuevoCodigo(N("P1"), U("Sí"), U("1"));
        NuevoCodigo(N("P1"), U("No"), U("2"));
        NuevoCodigo(N("P2"), U("Otro"), U("9"));
        // Starts the warning count at zero, because tests compare absolute sizes of this list.
        mensajes.mensajes.clear();
    }
    static int N(const char* s) { return BuscaVariable(U(s)); }
    // The pointer is dereferenced without a check in the tests, so the name must already be
    // registered.
    static TVariableQue* V(const char* s) { return DameVariable(N(s)); }
};

}   // namespace

TEST_F(GruposCodificacion, CamposQuePuedenEntrar)
{
    // Every field in this table must be left out. Where cambio is nullptr the name alone is the
    // reason; elsewhere one changed property is enough.
    struct {
        const char* sNombre;
        std::function<void(TVariableQue&)> cambio;
    } casos[] = {
        {"TI", [](TVariableQue& v) { v.nCuadro = 2; }},
        {"ENT", [](TVariableQue& v) { v.sEntidad = U("E"); }},
        {"M5", [](TVariableQue& v) { v.Metodo = 5; }},
        {"M10", [](TVariableQue& v) { v.Metodo = 10; }},
        {"M14", [](TVariableQue& v) { v.Metodo = 14; }},
        {"M15", [](TVariableQue& v) { v.Metodo = 15; }},
        {"M17", [](TVariableQue& v) { v.Metodo = 17; }},
        {"ABI", [](TVariableQue& v) { v.sVarAbiertas = U("X"); }},
        {"SEMI", [](TVariableQue& v) { v.sVarSemiabierta = U("X"); }},
        {"SIND_SELECCIONABLES", nullptr},
        {"SIND_SELECCIONADO1", nullptr},
        {"SIND_SELECCIONADO2", nullptr},
        {"SIND_DUMMY", nullptr},
        {"AGRUP", [](TVariableQue& v) { v.Cnjcod = U("AGRUP;P9"); }},
    };
    for (const auto& c : casos) {
        NuevaVariable(U(c.sNombre), tvCatNom, true);
        // An empty std::function throws when called, so the rows without a change are skipped
        // here.
        if (c.cambio) c.cambio(*V(c.sNombre));
    }
    // Methods 4 and 11 sit right beside the excluded 5 and 10, which shows that single values are
    // barred and not a range.
    NuevaVariable(U("M4"), tvCatNom, true);
    V("M4")->Metodo = 4;
    NuevaVariable(U("M11"), tvCatNom, true);
    V("M11")->Metodo = 11;
    QStringList nombres;
    for (int n : VariablesCodificables()) nombres << DameVariable(n)->sNomVar;
    EXPECT_EQ(nombres, (QStringList{U("P1"), U("P2"), U("P3"), U("P4"), U("M4"), U("M11")}));

    TVariableQue& p3 = *V("P3");
    // The icon index is the type minus one, and a hidden field uses the index seven places further
    // on.
    EXPECT_EQ(IconoTipoVariable(p3), int(tvCatNom) - 1);
    p3.fOculta = true;
    EXPECT_EQ(IconoTipoVariable(p3), int(tvCatNom) + 6);
    // A hide condition object counts as the main window counts it, whatever its text.
    p3.fOculta = false;
    p3.Oculta = std::make_unique<TExpComp>();
    EXPECT_EQ(IconoTipoVariable(p3), int(tvCatNom) + 6);
    p3.Oculta.reset();
    // P3 is given both as present member and as addition, yet comes out once, and P1 goes before
    // it by registry number.
    EXPECT_EQ(OrdenMiembros({N("P3")}, {N("P1"), N("P3")}), QList<int>({N("P1"), N("P3")}));
}

TEST_F(GruposCodificacion, Comprobaciones)
{
    NuevoGrupCodificacion(U("G"));
    // The last two rows hold the same pair in opposite order: only the first member needs codes,
    // so P1;P3 passes where P3;P1 is refused.
    struct {
        const char* sNombre;
        QStringList miembros;
        QString sMensaje;
    } casos[] = {
        {"", {U("P1"), U("P2")}, U("Hay que introducir un nombre")},
        {"A;B", {U("P1"), U("P2")}, U("El nombre no es válido")},
        {"42", {U("P1"), U("P2")}, U("El nombre no es válido")},
        {"G", {U("P1"), U("P2")}, U("El nombre del grupo ya ha sido utilizado.")},
        {"H", {U("P1")}, U("Hay que seleccionar al menos dos variables")},
        {"H", {U("P3"), U("P1")}, U("La primera variable del grupo necesita tener códigos.")},
        {"H", {U("P1"), U("P3")}, QString()},
    };
    // Group number -1 stands for a group not yet created, so an existing name always clashes.
    for (const auto& c : casos)
        EXPECT_EQ(CompruebaGrupCodificacion(U(c.sNombre), -1, c.miembros), c.sMensaje) << c.sNombre;
    // G is group 1 itself here, so keeping its own name is no duplicate.
    EXPECT_EQ(CompruebaGrupCodificacion(U("G"), 1, {U("P1"), U("P2")}), QString());
}

TEST_F(GruposCodificacion, CrearEnlazaLosMiembros)
{
    // P4 takes its codes from P2, and becomes the main field: it gets its own copy.
    CopiaCodigos(U("P4"), U("P2"), false);
    V("P4")->sVarEnlaceCod = U("P2");
    // The single code is the one of P2, since P4 was given none in SetUp.
    ASSERT_EQ(NumCodigos(N("P4")), 1);

    TFormGrupCodificacion f(nullptr);
    EXPECT_EQ(f.windowTitle(), U("Grupos de codificación"));
    EXPECT_EQ(f.nGrupo, -1);
    EXPECT_EQ(f.EditNom->text(), U("Grupo de codificación 1"));
    EXPECT_EQ(Textos(f.ListBoxVariables), (QStringList{U("P1"), U("P2"), U("P3"), U("P4")}));
    f.btnNuevaLPClick();
    // Added later, the lower registry number comes first.
    Elige(f.ListBoxVariables, {U("P1")});
    f.btnAnadirClick();
    Elige(f.ListBoxVariables, {U("P4")});
    f.btnAnadirClick();
    Elige(f.ListBoxVariables, {U("P3")});
    f.btnAnadirClick();
    // Added as P1, P4, P3 but listed as P1, P3, P4: the position follows the registry, and that
    // decides which field is the main one.
    EXPECT_EQ(f.Miembros(), (QStringList{U("P1"), U("P3"), U("P4")}));
    EXPECT_EQ(Textos(f.ListBoxVariables), QStringList{U("P2")});
    Elige(f.ListBoxseleccionadas, {U("P1")});
    f.btnEliminarClick();
    // A removed member goes to the end of the available list, so P1 now stands after P2.
    EXPECT_EQ(Textos(f.ListBoxVariables), (QStringList{U("P2"), U("P1")}));
    // The main field now has no codes.
    Elige(f.ListBoxVariables, {U("P1")});
    f.btnAnadirClick();
    Elige(f.ListBoxseleccionadas, {U("P1"), U("P3")});
    f.btnEliminarClick();
    f.BtncrearClick();
    EXPECT_EQ(mensajes.mensajes.size(), 1);   // P4 alone: two members needed
    Elige(f.ListBoxVariables, {U("P3")});
    f.btnAnadirClick();
    f.BtncrearClick();
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    // P3 is first and has no codes. That P4 has one does not help, because it is only the second
    // member.
    EXPECT_EQ(mensajes.mensajes[1].sTexto, U("La primera variable del grupo necesita tener códigos."));
    EXPECT_EQ(mensajes.mensajes[1].sCaption, U("Grupos de codificación"));
    EXPECT_EQ(NumGrupCodificacion(), 0);

    Elige(f.ListBoxseleccionadas, {U("P3")});
    f.btnEliminarClick();
    Elige(f.ListBoxVariables, {U("P2")});
    f.btnAnadirClick();
    // P2 moves ahead of P4 although it was added last, so the group gets a main field with codes.
    EXPECT_EQ(f.Miembros(), (QStringList{U("P2"), U("P4")}));
    f.BtncrearClick();
    // Still the two earlier warnings, so this attempt was accepted.
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    ASSERT_EQ(NumGrupCodificacion(), 1);
    const TListGrupoCodificacion* g = DameGrupCodificacion(1);
    EXPECT_EQ(g->VarPrincipal, U("P2"));
    // The main field is kept apart in VarPrincipal and is not repeated in slVariables, whereas the
    // Cnjcod key names it first and is the same on both fields.
    EXPECT_EQ(g->slVariables, QStringList{U("P4")});
    EXPECT_EQ(V("P2")->Cnjcod, U("P2;P4"));
    EXPECT_EQ(V("P4")->Cnjcod, U("P2;P4"));
    EXPECT_EQ(V("P4")->sVarEnlaceCod, U("P2"));
    EXPECT_TRUE(V("P2")->sVarEnlaceCod.isEmpty());
    EXPECT_EQ(V("P4")->Codigos, V("P2")->Codigos);
    EXPECT_EQ(f.Btncrear->text(), U("Actualizar"));
    EXPECT_EQ(Textos(f.ListBoxVariables), (QStringList{U("P1"), U("P3")}));
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(GruposCodificacion, ElPrincipalEnlazadoRecibeCopiaPropia)
{
    // P3 borrows the codes of P1 and is then made the main field of a group that P1 does not
    // belong to.
    CopiaCodigos(U("P3"), U("P1"), false);
    V("P3")->sVarEnlaceCod = U("P1");
    TListGrupoCodificacion* g = nullptr;
    // A null g asks for a new group, and the pointer comes back set; passing it again later
    // updates that same group.
    GuardaGrupCodificacion(g, U("G"), {U("P3"), U("P4")});
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(V("P3")->sVarEnlaceCod.isEmpty());
    // Both fields count two codes, yet Codigos differs: P3 no longer shares with P1, so the link
    // could be cleared without losing its codes.
    EXPECT_NE(V("P3")->Codigos, V("P1")->Codigos);
    EXPECT_EQ(NumCodigos(N("P3")), 2);
    EXPECT_EQ(NumCodigos(N("P1")), 2);
    EXPECT_EQ(V("P4")->Codigos, V("P3")->Codigos);

    // Dropping a member on update clears its key; it keeps the main field's codes.
    GuardaGrupCodificacion(g, U("G2"), {U("P3"), U("P2")});
    EXPECT_EQ(g->sNombre, U("G2"));
    EXPECT_TRUE(V("P4")->Cnjcod.isEmpty());
    EXPECT_EQ(V("P4")->sVarEnlaceCod, U("P3"));
    EXPECT_EQ(V("P2")->Cnjcod, U("P3;P2"));
    // P2 had its own code 9 before joining; as a member it takes over the codes of P3.
    EXPECT_EQ(V("P2")->Codigos, V("P3")->Codigos);
}

TEST_F(GruposCodificacion, BorrarYGruposDeMacros)
{
    TListGrupoCodificacion* g = nullptr;
    GuardaGrupCodificacion(g, U("Patron"), {U("P1"), U("P3")});
    // With nMacro 1 the group is not listed in the dialog, with 2 it is listed but locked, and
    // with 0 it can be edited.
    g->nMacro = 1;
    TListGrupoCodificacion* h = nullptr;
    GuardaGrupCodificacion(h, U("Creado"), {U("P2"), U("P4")});
    h->nMacro = 2;

    TFormGrupCodificacion f(nullptr);
    EXPECT_EQ(Textos(f.ListBoxGrupos), QStringList{U("Creado")});
    // Nothing is available, because the unlisted group holds P1 and P3 just as the listed one
    // holds P2 and P4.
    EXPECT_EQ(Textos(f.ListBoxVariables), QStringList());
    Pulsa(f.ListBoxGrupos, U("Creado"));
    f.ListBoxGruposClick();
    EXPECT_EQ(f.Miembros(), (QStringList{U("P2"), U("P4")}));
    EXPECT_FALSE(f.Btncrear->isEnabled());
    EXPECT_FALSE(f.btnBorrarList->isEnabled());
    EXPECT_FALSE(f.btnAnadir->isEnabled());
    EXPECT_FALSE(f.btnEliminar->isEnabled());
    // Calling the handler directly bypasses the disabled button, so the handler itself has to
    // refuse the deletion.
    f.btnBorrarListClick();
    EXPECT_EQ(NumGrupCodificacion(), 2);
    // The hidden group's name still counts.
    EXPECT_EQ(CompruebaGrupCodificacion(U("Patron"), -1, {U("P1"), U("P3")}),
              U("El nombre del grupo ya ha sido utilizado."));

    h->nMacro = 0;
    // The macro mark was changed outside the dialog, so the form is shown again before the group
    // is picked.
    f.FormShow();
    Pulsa(f.ListBoxGrupos, U("Creado"));
    f.ListBoxGruposClick();
    EXPECT_TRUE(f.btnBorrarList->isEnabled());
    f.btnBorrarListClick();
    EXPECT_EQ(NumGrupCodificacion(), 1);
    EXPECT_TRUE(V("P2")->Cnjcod.isEmpty());
    // Only the members of the deleted group return; P1 and P3 still belong to the unlisted one.
    EXPECT_EQ(Textos(f.ListBoxVariables), (QStringList{U("P2"), U("P4")}));

    f.btnNuevaLPClick();
    // The unlisted group counts for the proposed number too: one group is left, so the next is 2.
    EXPECT_EQ(f.EditNom->text(), U("Grupo de codificación 2"));
    // Takes the suggested size first, so that the check for clipped texts measures the form at
    // that size.
    f.resize(f.sizeHint());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}
