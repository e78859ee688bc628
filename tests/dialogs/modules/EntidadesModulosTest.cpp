// The entity check and the store of an entity into the study, without a window.
#include "EntornoModulos.h"

#include "editing/FlujosModulos.h"
#include "model/TPregunta.h"

#include <functional>

namespace {

// Adds nothing to the base, but names the suite and gives the case table its parameter type. The
// tests count on the edited entity ENT of the base: M1 covers A1 to A2 with button BM1, M2 covers
// A3 to A4 with BM2.
class EntidadesModulos : public EntornoModulos {};

}   // namespace

// Each case makes one change to a valid entity and expects the exact message. An empty message
// means that the entity is accepted, as in "nada", which proves the starting point valid.
TEST_F(EntidadesModulos, ComprobacionCadaFalloConSuMensaje)
{
    struct TCaso {
        const char* sCaso;
        std::function<void(EntidadesModulos&)> fnCambio;
        const char* sMensaje;
    };
    // Index 0 is M1 and index 1 is M2. The cases capture this helper and cond by reference, so
    // both must be declared before the table and outlive it.
    const auto m = [](EntidadesModulos& t, int i) { return t.ed.ListaMod[i]; };
    // Fills in the text only, as for a condition just typed; the compiled sCodComp stays empty.
    const auto cond = [](const char* s) {
        auto c = std::make_unique<TExpComp>();
        c->sCondicion = U(s);
        return c;
    };
    // Ranges must follow one another. After M1 ends at A2, M2 is refused as A4 to A5 (A3 is left
    // out), as A2 to A4 (A2 is taken twice) and as A4 to A3 (reversed), all with the same message.
    // A range may not end inside a semi-open group either, as when A4 and A5 share the group S and
    // M2 stops at A4. A button with text needs a style. The "##COND##" macro passes where an
    // unfinished "A1 +" fails.
    const TCaso casos[] = {
        {"nada", [](EntidadesModulos&) {}, ""},
        {"clase variable", [&](EntidadesModulos& t) { m(t, 1)->sClaseVar.clear(); },
         "Falta introducir el estilo de la variable en el módulo M2"},
        {"clase texto", [&](EntidadesModulos& t) { m(t, 0)->sClaseTexto.clear(); },
         "Falta introducir el estilo del texto en el módulo M1"},
        {"botón usado", [&](EntidadesModulos& t) { m(t, 0)->sVari = U("A6"); }, "El nombre de la variable A6 ya ha sido utilizado"},
        {"botón no válido", [&](EntidadesModulos& t) { m(t, 0)->sVari = U("1B"); }, "1B: El nombre de la variable es incorrecto"},
        {"rango vacío", [&](EntidadesModulos& t) { m(t, 1)->VarIni.clear(); }, "Las variables inicial y final no están asignadas"},
        {"rango sin campo", [&](EntidadesModulos& t) { m(t, 1)->VarFin = U("NOHAY"); },
         "Las variables inicial y final no están asignadas"},
        {"última", [&](EntidadesModulos& t) { m(t, 1)->VarFin = U("Z9"); },
         "Z9: La variable final no puede ser la última variable del cuestionario."},
        {"abre semiabiertas", [&](EntidadesModulos& t) { t.V("A4")->sVarAbiertas = U("A5"); },
         "A4: La variable final es semiabierta y no ha seleccionado todas sus variables."},
        {"misma semiabierta",
         [&](EntidadesModulos& t) { t.V("A4")->sVarSemiabierta = t.V("A5")->sVarSemiabierta = U("S"); },
         "A4: La variable final es semiabierta y no ha seleccionado todas sus variables."},
        {"texto botón", [&](EntidadesModulos& t) { m(t, 0)->sCod->GuardaCodigo(1, QString()); },
         "El texto del botón no puede estar vacío en el módulo M1"},
        {"ocultar", [&](EntidadesModulos& t) { m(t, 1)->CondOcultar = cond("A1 +"); },
         "La condición de ocultación del módulo M2 no es correcta"},
        {"habilitar", [&](EntidadesModulos& t) { m(t, 0)->CondHabilitar = cond("(A1"); },
         "La condición de habilitación no es correcta"},
        {"hueco", [&](EntidadesModulos& t) { m(t, 1)->VarIni = U("A4"), m(t, 1)->VarFin = U("A5"); },
         "Las variables seleccionadas no son contiguas."},
        {"solape", [&](EntidadesModulos& t) { m(t, 1)->VarIni = U("A2"); }, "Las variables seleccionadas no son contiguas."},
        {"al revés", [&](EntidadesModulos& t) { m(t, 1)->VarIni = U("A4"), m(t, 1)->VarFin = U("A3"); },
         "Las variables seleccionadas no son contiguas."},
        {"botones repetidos", [&](EntidadesModulos& t) { m(t, 1)->sVari = U("BM1"); },
         "Los nombres asignados a los módulos han sido repetidos."},
        {"oculta rechazo", [](EntidadesModulos& t) { t.ed.botones[nBotRech].sOcultar = U("A1 +"); },
         "La condición de ocultación del rechazo no es correcta"},
        {"oculta aplazar", [](EntidadesModulos& t) { t.ed.botones[nBotApla].sOcultar = U("A1 +"); },
         "La condición de ocultación del aplazamiento no es correcta"},
        {"oculta salir", [](EntidadesModulos& t) { t.ed.botones[nBotIr].sOcultar = U("A1 +"); },
         "La condición de ocultación de la salida de la entidad no es correcta"},
        {"oculta fin", [](EntidadesModulos& t) { t.ed.botones[nBotFin].sOcultar = U("A1 +"); },
         "La condición de ocultación de la finalización no es correcta"},
        {"habilita rechazo", [](EntidadesModulos& t) { t.ed.botones[nBotRech].sHabilitar = U("A1 +"); },
         "La condición para habilitar el rechazo no es correcta"},
        {"habilita aplazar", [](EntidadesModulos& t) { t.ed.botones[nBotApla].sHabilitar = U("A1 +"); },
         "La condición para habilitar el aplazamiento no es correcta"},
        {"habilita salir", [](EntidadesModulos& t) { t.ed.botones[nBotIr].sHabilitar = U("A1 +"); },
         "La condición para habilitar la salida de la entidad no es correcta"},
        {"habilita fin", [](EntidadesModulos& t) { t.ed.botones[nBotFin].sHabilitar = U("A1 +"); },
         "La condición para habilitar la finalización no es correcta"},
        {"clase rechazo", [](EntidadesModulos& t) { t.ed.botones[nBotRech].sTexto = U("No"); },
         "Falta introducir el estilo del rechazo"},
        {"clase aplazar", [](EntidadesModulos& t) { t.ed.botones[nBotApla].sTexto = U("Luego"); },
         "Falta introducir el estilo del aplazamiento"},
        {"clase salir", [](EntidadesModulos& t) { t.ed.botones[nBotIr].sTexto = U("Salir"); },
         "Falta introducir el estilo de \"Salir de entidad\""},
        {"clase fin", [](EntidadesModulos& t) { t.ed.botones[nBotFin].sTexto = U("Fin"); },
         "Falta introducir el estilo de finalizar"},
        {"macro", [&](EntidadesModulos& t) { m(t, 0)->CondOcultar = cond("##COND##"); }, ""},
    };
    for (const TCaso& c : casos) {
        // All cases fail at the same EXPECT_EQ, so the trace is what names the one at fault.
        SCOPED_TRACE(c.sCaso);
        // Some cases alter fields of the study and not just ed, so everything is built anew.
        // TearDown comes first because the framework has already run SetUp once, and its own
        // TearDown closes the last round.
        TearDown();
        SetUp();
        c.fnCambio(*this);
        EXPECT_EQ(ComprobarEntidad(ed, 1), U(c.sMensaje));
    }
}

// The check must leave the text of accepted conditions as it was typed, both in a module and in a
// button.
TEST_F(EntidadesModulos, CondicionQuePasaSeConserva)
{
    auto c = std::make_unique<TExpComp>();
    c->sCondicion = U("A1=1 Y A2=2");
    // Ownership passes to the module and c is null from here on, so the condition is read back
    // through ed.
    ed.ListaMod[0]->CondOcultar = std::move(c);
    ed.botones[nBotFin].sOcultar = U("A3=2");
    EXPECT_EQ(ComprobarEntidad(ed, 1), QString());
    EXPECT_EQ(ed.ListaMod[0]->CondOcultar->sCondicion, U("A1=1 Y A2=2"));
    EXPECT_EQ(ed.botones[nBotFin].sOcultar, U("A3=2"));
}

// A button name that already exists in the study is a duplicate only if its field belongs to
// another entity.
TEST_F(EntidadesModulos, BotonDelModuloPropioEsValido)
{
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    // The stored button fields now belong to the entity and its modules.
    EXPECT_EQ(V("BM1")->sEntidad, U("ENT"));
    EXPECT_EQ(ComprobarEntidad(ed, 1), QString());
    // Nothing but the entity's name changes, and BM1, which still belongs to ENT, now counts as
    // taken.
    ed.sNombre = U("OTRA");
    EXPECT_EQ(ComprobarEntidad(ed, 1), U("El nombre de la variable BM1 ya ha sido utilizado"));
}

TEST_F(EntidadesModulos, GuardarNuevaYDeNuevoPorNombre)
{
    // The values are text, style and two conditions; the third one, A1=1, ends up in Condrech.
    ed.botones[nBotRech] = {U("Rechazar"), U("v"), U("A1=1"), QString()};
    ed.botones[nBotApla] = {U("Aplazar"), U("v"), QString(), QString()};
    TEntidad* e = GuardarEntidad(ed, 1, 1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Est().ListEntidades.Count(), 1);
    EXPECT_EQ(e->nombre, U("ENT"));
    ASSERT_EQ(e->ListModulos.Count(), 2);
    ASSERT_TRUE(e->btnrech && e->Condrech);
    // Only the text of the condition was given, so the store itself must have compiled it.
    EXPECT_FALSE(e->Condrech->sCodComp.isEmpty());
    EXPECT_TRUE(e->btnapla);
    // No text was entered for this button, so none is created.
    EXPECT_FALSE(e->btnir);
    ASSERT_NE(V("ENTRECH"), nullptr);
    // Every registry number matches its field again.
    for (int n = 0; n < NumVariables(); ++n) EXPECT_EQ(DameVariable(n)->nNumVar, n);

    // Again: M1 matched by name keeps its object, M2 is deleted and loses
    // the jumps of its final field, M3 is new; the drag order is kept.
    TModulos* m1 = e->ListModulos[0];
    // A4 closes M2's range, and storing must have given it a jump; otherwise the deletion below
    // would have none to remove.
    ASSERT_GT(V("A4")->Saltos.Count(), 0);
    // Deleting index 1 leaves M1, adding gives M1, M3, and Move(1, 0) turns that into M3, M1. M3
    // takes over the range A3 to A4 that M2 frees.
    ed.ListaMod.Delete(1);
    AnadirModulo(U("M3"), U("BM3"), U("A3"), U("A4"));
    ed.ListaMod.Move(1, 0);
    // Emptied in the default language: the button goes; in another it stays.
    ed.botones[nBotRech].sTexto.clear();
    ed.botones[nBotApla].sTexto.clear();
    e = GuardarEntidad(ed, 1, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Est().ListEntidades.Count(), 1);
    ASSERT_EQ(e->ListModulos.Count(), 2);
    EXPECT_EQ(e->ListModulos[0]->nombre, U("M3"));
    // Compares addresses: M1 must be the same object at its new place, not an equal copy.
    EXPECT_EQ(e->ListModulos[1], m1);
    EXPECT_FALSE(e->btnrech);
    // BuscaVariable gives -1 for an unknown name, so M2's button field went away with its module.
    EXPECT_EQ(BuscaVariable(U("BM2")), -1);
    // The hub page lists M3's button before M1's.
    EXPECT_LT(BuscaVariable(U("BM3")), BuscaVariable(U("BM1")));
    ed.botones[nBotApla].sTexto.clear();
    // Language 2 with 1 as the default: an empty text here must not bring back a button that the
    // previous store removed.
    GuardarEntidad(ed, 2, 1);
    EXPECT_FALSE(e->btnapla);   // already gone
}

// Counterpart of the removal in the default language: storing an empty text for language 2 keeps
// both the button and its text in language 1.
TEST_F(EntidadesModulos, VacioEnOtroIdiomaConservaElBoton)
{
    ed.botones[nBotFin] = {U("Fin"), U("v"), QString(), QString()};
    TEntidad* e = GuardarEntidad(ed, 1, 1);
    ASSERT_TRUE(e && e->btnfin);
    ed.botones[nBotFin].sTexto.clear();
    e = GuardarEntidad(ed, 2, 1);
    ASSERT_TRUE(e && e->btnfin);
    EXPECT_EQ(e->btnfin->RetornaCodigo(1), U("Fin"));
}

// The entity OTRA is only named here and never stored, so it stands for a new entity being edited
// beside ENT.
TEST_F(EntidadesModulos, CamposOcupadosYDisponibles)
{
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    TEntidadEditada otra;
    otra.sNombre = U("OTRA");
    // The selected entity's ranges stay free for it; its buttons never.
    EXPECT_EQ(CamposOcupados({U("ENT"), U("OTRA")}, U("ENT")), QStringList({U("BM1"), U("BM2")}));
    // For another entity each module's range is taken too, and is listed before that module's
    // button.
    EXPECT_EQ(CamposOcupados({U("ENT"), U("OTRA")}, U("OTRA")),
              QStringList({U("A1"), U("A2"), U("BM1"), U("A3"), U("A4"), U("BM2")}));
    QStringList sl;
    // The result holds registry numbers, which are turned into names for the checks.
    for (int n : VariablesDisponibles(CamposOcupados({U("ENT")}, U("OTRA")), otra.ListaMod)) sl << DameVariable(n)->sNomVar;
    EXPECT_FALSE(sl.contains(U("A1")));
    EXPECT_TRUE(sl.contains(U("A5")));
    // Even with no occupied fields and no modules, numbers below 13 are not offered.
    for (int n : VariablesDisponibles({}, otra.ListaMod)) EXPECT_GE(n, 13);
    // A reversed range or an unknown end gives an empty list, not a partial one.
    EXPECT_TRUE(NombresRango(U("A2"), U("A1")).isEmpty());
    EXPECT_TRUE(NombresRango(U("A1"), U("NOHAY")).isEmpty());
}

// The copy takes the content of a module but not what was derived from it or what ties it to its
// past.
TEST_F(EntidadesModulos, CopiaDeModulo)
{
    TModulos& o = *ed.ListaMod[0];
    o.GuardaTextoPreg(1, U("Pregunta"));
    o.Imagen = U("img/Foto.PNG");
    auto c = std::make_unique<TExpComp>();
    c->sCondicion = U("A1=1");
    // Set to something not empty, so that the check on the copy can tell "left out" from "never
    // there". The old name below serves the same purpose.
    c->sCodComp = U("{}");
    o.CondOcultar = std::move(c);
    auto ctl = std::make_unique<TControlQue>();
    ctl->Vari = U("BM1");
    ctl->sCondicion = U("A1=2");
    ctl->GuardaControl(1, U("Mal"));
    o.Controles.Add(std::move(ctl));
    o.nombreant = U("VIEJO");
    TModulos d;
    CopiarModulo(o, d);
    EXPECT_EQ(d.nombre, U("M1"));
    EXPECT_EQ(d.RetornaTextoPreg(1), U("Pregunta"));
    EXPECT_EQ(d.sCod->RetornaCodigo(1), U("Ir a M1"));
    EXPECT_EQ(d.Imagen, U("img/Foto.PNG"));
    ASSERT_TRUE(d.CondOcultar);
    EXPECT_EQ(d.CondOcultar->sCondicion, U("A1=1"));
    // The copy carries the condition as text only; its compiled form stays behind.
    EXPECT_TRUE(d.CondOcultar->sCodComp.isEmpty());
    ASSERT_EQ(d.Controles.Count(), 1);
    EXPECT_EQ(d.Controles[0]->RetornaControl(1), U("Mal"));
    EXPECT_TRUE(d.nombreant.isEmpty());
    EXPECT_TRUE(d.slVariables.isEmpty());
}

TEST_F(EntidadesModulos, ControlesIdaYVuelta)
{
    ed.botones[nBotRech].sTexto = U("No");
    ed.botones[nBotFin].sTexto = U("Fin");
    // Module buttons come first, then those entity buttons that have a text, so the postpone and
    // leave buttons are missing. The entity is not stored in this test, so the names come from ed
    // alone: ENT plus RECH or FIN.
    EXPECT_EQ(VariablesControles(ed), QStringList({U("BM1"), U("BM2"), U("ENTRECH"), U("ENTFIN")}));
    auto c = std::make_unique<TControlQue>();
    c->Vari = U("ENTRECH");
    c->sCondicion = U("A1=1 Y A2=1");
    c->Accion = 0;
    c->GuardaControl(1, U("uno"));
    c->GuardaControl(2, U("one"));
    // Controls of the entity's own buttons are kept in the entity's list, those of a module button
    // in that module.
    ed.ListControles.Add(std::move(c));
    auto d = std::make_unique<TControlQue>();
    // Vari is left unset here; the row below still shows BM2, taken from the module that holds the
    // control.
    d->sCondicion = U("A3=1");
    d->Accion = 2;
    ed.ListaMod[1]->Controles.Add(std::move(d));
    // A row holds field, condition, action and the text in language 1, then one column for each
    // further language, here just 2. Missing texts give empty cells.
    const QList<QStringList> filas = FilasControles(ed, 1, {2});
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0], QStringList({U("ENTRECH"), U("A1=1 Y A2=1"), U("No admitir"), U("uno"), U("one")}));
    EXPECT_EQ(filas[1], QStringList({U("BM2"), U("A3=1"), U("Envío de e-mail"), QString(), QString()}));
    QList<QStringList> nuevas = filas;
    // Three kinds of input beyond the rows just read: a new control for BM1, a row for OTRO, which
    // is no button of this entity, and an empty row. The last two must be dropped, although they
    // are shorter than a full row.
    nuevas << QStringList({U("BM1"), U("a1=\"x\""), U("Advertir"), U("m"), U("e")}) << QStringList({U("OTRO"), U("A1=1")})
           << QStringList();
    // The rows replace the controls instead of adding to them: ENTRECH was there before and is in
    // the rows again, yet the entity's list still has one entry.
    ControlesDeFilas(ed, nuevas, 1, {2});
    ASSERT_EQ(ed.ListControles.Count(), 1);
    EXPECT_EQ(ed.ListControles[0]->RetornaControl(2), U("one"));
    ASSERT_EQ(ed.ListaMod[0]->Controles.Count(), 1);
    // Field names are put in upper case but quoted text is not: a1="x" becomes A1="x".
    EXPECT_EQ(ed.ListaMod[0]->Controles[0]->sCondicion, U("A1=\"x\""));
    // Action names turn back into numbers: "Advertir" is 1, and "Envío de e-mail" comes back as 2
    // in M2.
    EXPECT_EQ(ed.ListaMod[0]->Controles[0]->Accion, 1);
    EXPECT_EQ(ed.ListaMod[1]->Controles[0]->Accion, 2);
}
