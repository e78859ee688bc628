// Jumps, filters, controls, final actions, validation controls, table
// references and default values on every owner kind.
#include "editing/Controles.h"
#include "EntornoEdicion.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "editing/RegistroVariables.h"

namespace {

// Checks the editing functions for jumps, filters, controls, final actions, table references and
// default values against a small study. SetUp makes one owner of each kind, and Duenyo turns a
// kind text into that owner, so one loop can run the same calls over several kinds. Tests add
// items through the editing functions, then read them back through the getters or straight from
// the owner's lists. SinCodigo and ConCodigo tell whether a condition was compiled when it was
// entered.
class Logica : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // Nearly all conditions in the tests name this field, so its name P1 is tied to texts such
        // as P1=1.
        nVar = NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
        NuevaPregunta(1, QStringLiteral("Q1"));
        TPregunta* q = DamePregunta(1, 1);
        // The list takes ownership first, then the pointer it holds is registered. The number that
        // comes back is how the tests address the video; the sound and the image follow the same
        // order.
        q->ListVideo.Add(std::make_unique<TVideo>(q));
        nVid = RegistraVideo(q->ListVideo.Last());
        q->ListSon.Add(std::make_unique<TSonido>(q));
        nSon = RegistraSonido(q->ListSon.Last());
        q->ListImg.Add(std::make_unique<TImagen>(q));
        nImg = RegistraImagen(q->ListImg.Last());
        // Table number 3 has two entries, index 0 named T_1 and index 1 without a name. Duenyo
        // returns the same 3 for the kind tab.
        auto t = std::make_unique<TTablaitems>();
        t->nTablaitems = 3;
        auto e = std::make_unique<TVarTabItems>();
        e->sNombre = QStringLiteral("T_1");
        t->ListVarValdef.Add(std::move(e));
        t->ListVarValdef.Add(std::make_unique<TVarTabItems>());
        Est().ListTablasItems.Add(std::move(t));
        Est().ListEntidades.Add(std::make_unique<TEntidad>());
        // A plain pointer to the entity that the study's list owns; it is valid only while that
        // entity stays in the list.
        pEnt = Est().ListEntidades.Last();
        // Cleared last, so that a true flag later in a test comes from the calls of that test and
        // not from the set-up.
        Est().fModificado = false;
    }
    // The owner of each kind.
    TPropietario Duenyo(const QString& sTipo)
    {
        // Numbered owners convert from int to TPropietario, the entity from its pointer. The four
        // entity kinds have no line of their own: any text not listed here falls through to pEnt.
        if (sTipo == QLatin1String("var")) return nVar;
        if (sTipo == QLatin1String("tab")) return 3;
        if (sTipo == QLatin1String("vid")) return nVid;
        if (sTipo == QLatin1String("son")) return nSon;
        if (sTipo == QLatin1String("img")) return nImg;
        return pEnt;
    }
    int nVar = -1, nVid = -1, nSon = -1, nImg = -1;
    TEntidad* pEnt = nullptr;
};

// The last four kinds are four separate jump lists of one entity. The kind img is left out, as
// images are not exercised as jump owners here.
const char* const aClasesSalto[] = {"var", "tab", "vid", "son", "entirech", "entiapla", "entisalir", "entifin"};
const char* const aClasesFiltro[] = {"var", "tab", "vid", "son"};

// The compiled code a holder kept: none, or both forms.
::testing::AssertionResult SinCodigo(const TExpComp& e)
{
    // A holder with only one of the two forms filled fails both this check and ConCodigo, so a
    // half-cleared state cannot pass either of them.
    if (e.sCodComp.isEmpty() && e.mst.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "code kept for " << e.sCondicion.toStdString();
}
::testing::AssertionResult ConCodigo(const TExpComp& e)
{
    if (!e.sCodComp.isEmpty() && !e.mst.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no code for " << e.sCondicion.toStdString();
}

}   // namespace

// Gives each kind two jumps, one with all its values and one with an empty condition and
// description, and reads them back by index.
TEST_F(Logica, JumpsOnEveryOwnerKind)
{
    for (const char* c : aClasesSalto) {
        const QString sTipo = QLatin1String(c);
        const TPropietario p = Duenyo(sTipo);
        NuevoSalto(p, QStringLiteral("DEST"), QStringLiteral("P1=1"), QString(QStringLiteral("desc ") + sTipo), sTipo, 4, true);
        NuevoSalto(p, QStringLiteral("DEST2"), QString(), QString(), sTipo, -1, false);
        // Two per pass also proves that the entity kinds do not share a list: a shared one would
        // already hold 4 on the second entity kind.
        ASSERT_EQ(NumSaltos(p, sTipo), 2) << c;
        QString s;
        DameDestinoSalto(p, 0, sTipo, s);
        EXPECT_EQ(s, QStringLiteral("DEST")) << c;
        DameCondicionSalto(p, 0, sTipo, s);
        EXPECT_EQ(s, QStringLiteral("P1=1")) << c;
        DameDescripSalto(p, 0, sTipo, s);
        EXPECT_EQ(s, QString(QStringLiteral("desc ") + sTipo)) << c;
        EXPECT_EQ(DameIncidenciaSalto(p, 0, sTipo), 4) << c;
        EXPECT_TRUE(DameSistemaSalto(p, 0, sTipo)) << c;
        // Index 9 is past the two jumps. The number getter answers -1, and the text getter must
        // empty s, which still holds the description read before.
        EXPECT_EQ(DameIncidenciaSalto(p, 9, sTipo), -1) << c;
        DameDestinoSalto(p, 9, sTipo, s);
        EXPECT_TRUE(s.isEmpty()) << c;
    }
    EXPECT_TRUE(ConCodigo(*DameVariable(nVar)->Saltos[0]));
    EXPECT_TRUE(ConCodigo(*pEnt->SalFin[0]));
    EXPECT_TRUE(Est().fModificado);
    // The lists are each owner's own.
    EXPECT_EQ(DameVideoRegistro(nVid)->Saltos.Count(), 2);
    EXPECT_EQ(pEnt->SalRech.Count(), 2);
    EXPECT_EQ(DameTablaItemsNum(3)->Saltos.Count(), 2);
}

// An unknown number, a null entity or a kind the function does not serve counts as an empty list.
TEST_F(Logica, MissingOwnersAndUnservedKinds)
{
    EXPECT_EQ(NumSaltos(99, QStringLiteral("vid")), 0);
    EXPECT_EQ(NumSaltos(TPropietario(nullptr), QStringLiteral("entifin")), 0);
    EXPECT_EQ(NumSaltos(nVar, QStringLiteral("img")), 0);
    EXPECT_EQ(NumFiltros(0, QStringLiteral("entirech")), 0);
    // A jump asked for the kind img must not end up among the image's default values.
    NuevoSalto(nImg, QStringLiteral("X"), QString(), QString(), QStringLiteral("img"), -1, false);
    EXPECT_EQ(DameImagenRegistro(nImg)->ValDefs.Count(), 0);

    NuevoFiltro(nVar, QStringLiteral("X"), QString(), QString(), QStringLiteral("var"), -1);
    // An unknown kind differs from a bad index: the text getter leaves the output as it was, and
    // the incidence is 0 instead of -1.
    QString s = QStringLiteral("sin tocar");
    DameDestinoFiltro(nVar, 0, QStringLiteral("otra"), s);
    EXPECT_EQ(s, QStringLiteral("sin tocar"));
    EXPECT_EQ(DameIncidenciaFiltro(nVar, 0, QStringLiteral("otra")), 0);
    EXPECT_EQ(DameIncidenciaSalto(nVar, 0, QStringLiteral("otra")), 0);
    DameDestinoFiltro(nVar, 0, QStringLiteral("var"), s);
    EXPECT_EQ(s, QStringLiteral("X"));
}

TEST_F(Logica, FiltersOnEveryOwnerKind)
{
    for (const char* c : aClasesFiltro) {
        const QString sTipo = QLatin1String(c);
        // The filter functions take a plain number, not a TPropietario, so the number is taken out
        // of the owner. This works because no entity kind is in aClasesFiltro.
        const int n = Duenyo(sTipo).nNum;
        NuevoFiltro(n, QStringLiteral("DEST"), QStringLiteral("P1=2"), QStringLiteral("d"), sTipo, 5);
        ASSERT_EQ(NumFiltros(n, sTipo), 1) << c;
        QString s;
        DameCondicionFiltro(n, 0, sTipo, s);
        EXPECT_EQ(s, QStringLiteral("P1=2")) << c;
        DameDescripFiltro(n, 0, sTipo, s);
        EXPECT_EQ(s, QStringLiteral("d")) << c;
        EXPECT_EQ(DameIncidenciaFiltro(n, 0, sTipo), 5) << c;
        PonIncidenciaFiltro(n, 0, sTipo, 8);
        EXPECT_EQ(DameIncidenciaFiltro(n, 0, sTipo), 8) << c;
        PonSistemaFiltro(n, 0, sTipo, true);
        // Setting the system flag takes effect for var and tab only. For vid and son the call is
        // made too, but the getter must still answer false.
        const bool fSistemaServido = sTipo == QLatin1String("var") || sTipo == QLatin1String("tab");
        EXPECT_EQ(DameSistemaFiltro(n, 0, sTipo), fSistemaServido) << c;
    }
    EXPECT_TRUE(ConCodigo(*DameSonidoRegistro(nSon)->Filtros[0]));
    // Reading the field itself shows that the setter left it alone, not that the getter hides it.
    EXPECT_FALSE(DameVideoRegistro(nVid)->Filtros[0]->fSistema);
}

// Each jump starts with incidence 1 and no system flag, then both setters are called for every
// kind; the checks show which kinds accept them.
TEST_F(Logica, SystemFlagAndIncidenceSetters)
{
    for (const char* c : aClasesSalto) {
        const QString sTipo = QLatin1String(c);
        NuevoSalto(Duenyo(sTipo), QStringLiteral("D"), QString(), QString(), sTipo, 1, false);
        PonSistemaSalto(Duenyo(sTipo), 0, sTipo, true);
        PonIncidenciaSalto(Duenyo(sTipo), 0, sTipo, 6);
    }
    EXPECT_TRUE(DameSistemaSalto(nVar, 0, QStringLiteral("var")));
    EXPECT_TRUE(DameSistemaSalto(3, 0, QStringLiteral("tab")));
    EXPECT_FALSE(DameSistemaSalto(nVid, 0, QStringLiteral("vid")));
    // With the flag written directly the getter reports it, so for videos it is the setter that
    // does nothing while the getter works.
    DameVideoRegistro(nVid)->Saltos[0]->fSistema = true;
    EXPECT_TRUE(DameSistemaSalto(nVid, 0, QStringLiteral("vid")));
    EXPECT_EQ(DameIncidenciaSalto(nSon, 0, QStringLiteral("son")), 6);
    // The son jump took the new incidence 6, while the entity's jump keeps the 1 it was created
    // with.
    EXPECT_EQ(DameIncidenciaSalto(pEnt, 0, QStringLiteral("entiapla")), 1);
    // Neither adding jumps without a condition nor these setters marks the study as modified. In
    // JumpsOnEveryOwnerKind, where the first jump of each kind has a condition, the flag ends up
    // true.
    EXPECT_FALSE(Est().fModificado);
}

// Enters five conditions in five kinds of holder, 25 checks in all. Only P1=1 may leave code; the
// incomplete, placeholder and empty ones leave none.
TEST_F(Logica, CompileOnEntryOutcomes)
{
    // Good condition, bad condition, macro placeholder.
    const struct {
        const char* sCondicion;
        bool fCodigo;
    } aCasos[] = {{"P1=1", true}, {"P1=", false}, {"__FILTRO__", false}, {"##COND##", false}, {"", false}};
    for (const auto& c : aCasos) {
        const QString sCond = QLatin1String(c.sCondicion);
        NuevoSalto(nVar, QStringLiteral("D"), sCond, QString(), QStringLiteral("var"), -1, false);
        NuevoFiltro(nVar, QStringLiteral("D"), sCond, QString(), QStringLiteral("var"), -1);
        NuevoControl(nVar, sCond, 0, QStringLiteral("m"), false);
        NuevoValDef(nVar, QStringLiteral("1"), sCond, QStringLiteral("var"));
        NuevaRefTab(nVar, QStringLiteral("C"), QStringLiteral("C;D"), QStringLiteral("TAB"), QString(), sCond, QString());
        const TVariableQue& v = *DameVariable(nVar);
        // The casts give all the pointers one type, which a braced list in a range loop needs.
        // Last() picks the item of this pass, since every pass appends to the same lists.
        for (const TExpComp* e : {static_cast<const TExpComp*>(v.Saltos.Last()), static_cast<const TExpComp*>(v.Filtros.Last()),
                                  static_cast<const TExpComp*>(v.Controles.Last()), static_cast<const TExpComp*>(v.ValDefs.Last()),
                                  static_cast<const TExpComp*>(v.RefTabs.Last())}) {
            // The text is kept as typed even when it gives no code, so a faulty condition is not
            // lost.
            EXPECT_EQ(e->sCondicion, sCond);
            EXPECT_TRUE(c.fCodigo ? ConCodigo(*e) : SinCodigo(*e));
        }
    }
}

// An index inside the list changes that item in place; an index past the end appends a new one.
TEST_F(Logica, ModifyInPlaceOrAppend)
{
    NuevoSalto(nVar, QStringLiteral("A"), QStringLiteral("P1=1"), QString(), QStringLiteral("var"), -1, true);
    NuevoSalto(nVar, QStringLiteral("B"), QString(), QString(), QStringLiteral("var"), -1, false);
    // With two jumps present, index 5 adds the third at index 2, not at 5, and the new jump has no
    // system flag.
    ModificaSalto(nVar, 5, QStringLiteral("C"), QStringLiteral("P1=3"), QStringLiteral("nuevo"), 2);
    ASSERT_EQ(NumSaltos(nVar, QStringLiteral("var")), 3);
    EXPECT_FALSE(DameSistemaSalto(nVar, 2, QStringLiteral("var")));

    // This reference is held across both changes below, so the checks on s also show that the same
    // object is edited and not replaced.
    const TSaltoQue& s = *DameVariable(nVar)->Saltos[0];
    ModificaSalto(nVar, 0, QStringLiteral("A2"), QStringLiteral("P1 Y Y"), QStringLiteral("x"), 7);
    EXPECT_EQ(s.sNomVar, QStringLiteral("A2"));
    EXPECT_EQ(s.nIncidencia, 7);
    // The change call has no system argument, so the flag given at creation survives it.
    EXPECT_TRUE(s.fSistema);
    // The jump had code from P1=1. A new condition that does not compile must drop it, or the old
    // code would stand beside a different text.
    EXPECT_TRUE(SinCodigo(s));
    ModificaSalto(nVar, 0, QStringLiteral("A2"), QStringLiteral("P1=4"), QStringLiteral("x"), 7);
    EXPECT_TRUE(ConCodigo(s));

    NuevoFiltro(nVar, QStringLiteral("F"), QStringLiteral("P1=1"), QString(), QStringLiteral("var"), -1);
    const TFiltroQue& f = *DameVariable(nVar)->Filtros[0];
    ModificaFiltro(nVar, 0, QStringLiteral("F"), QStringLiteral("P1=("), QString(), 1);
    EXPECT_TRUE(SinCodigo(f));
    // Index 1 equals the count, the smallest index that appends, so there are two filters
    // afterwards.
    ModificaFiltro(nVar, 1, QStringLiteral("G"), QString(), QString(), 1);
    EXPECT_EQ(NumFiltros(nVar, QStringLiteral("var")), 2);

    NuevoControl(nVar, QStringLiteral("P1=1"), 1, QStringLiteral("aviso"), false);
    const TControlQue& c = *DameVariable(nVar)->Controles[0];
    // The condition is incomplete, yet the action goes from 1 to 0 and the message is replaced: a
    // failed compilation does not stop the rest of the change.
    ModificaControl(nVar, 0, QStringLiteral("P1>"), 0, QStringLiteral("rechazo"));
    EXPECT_TRUE(SinCodigo(c));
    EXPECT_EQ(DameAccionControl(nVar, 0, false), 0);
    QString sMensaje;
    DameMensajeControl(nVar, 0, false, sMensaje);
    EXPECT_EQ(sMensaje, QStringLiteral("rechazo"));
}

// The bool argument chooses the owner: true takes the number as an item table, false as a field.
TEST_F(Logica, ControlsOfFieldsAndTables)
{
    EXPECT_EQ(NumControles(42, true), 0);
    NuevoControl(3, QStringLiteral("P1=1"), 2, QStringLiteral("correo"), true);
    EXPECT_EQ(NumControles(3, true), 1);
    EXPECT_EQ(DameAccionControl(3, 0, true), 2);
    // The control went to table 3, so the field's own list is still empty.
    EXPECT_EQ(NumControles(nVar, false), 0);

    NuevoControl(nVar, QStringLiteral("P1=2"), 1, QStringLiteral("uno"), false);
    // The field has one control, at index 0; index 1 is past the end and gives -1.
    EXPECT_EQ(DameAccionControl(nVar, 1, false), -1);
    EXPECT_FALSE(DameSistemaControl(nVar, 0));
    DameVariable(nVar)->Controles[0]->fSistema = true;
    EXPECT_TRUE(DameSistemaControl(nVar, 0));

    // Appended past the end, its message in the editing language.
    gEdicion.nIdiomaEdicion = 2;
    ModificaControl(nVar, 1, QStringLiteral("P1=3"), 0, QStringLiteral("two"));
    ASSERT_EQ(NumControles(nVar, false), 2);
    // The message is stored under language 2 alone. Language 1 stays empty, so a text typed in one
    // language is not copied to the other.
    EXPECT_EQ(DameVariable(nVar)->Controles[1]->RetornaControl(2), QStringLiteral("two"));
    EXPECT_TRUE(DameVariable(nVar)->Controles[1]->RetornaControl(1).isEmpty());
    QString s;
    DameCondicionControl(nVar, 1, false, s);
    EXPECT_EQ(s, QStringLiteral("P1=3"));
}

// Final actions and validation controls belong to the study, not to an owner, so no number or kind
// is passed when they are added.
TEST_F(Logica, FinalActionsAndValidationControls)
{
    NuevaAccionFinal(QStringLiteral("P1=1"), QStringLiteral("ENVIAR"));
    // The condition does not compile, but the action is still added with its text; only its code
    // is missing.
    NuevaAccionFinal(QStringLiteral("P1=="), QStringLiteral("OTRA"));
    QString s;
    DameAccionFinal(1, s);
    EXPECT_EQ(s, QStringLiteral("OTRA"));
    DameCondicionAccionFinal(0, s);
    EXPECT_EQ(s, QStringLiteral("P1=1"));
    DameAccionFinal(2, s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(ConCodigo(*Est().ListAcciones[0]));
    EXPECT_TRUE(SinCodigo(*Est().ListAcciones[1]));

    // Added without a reference, so this control holds ordinary code. Its mst is the reference for
    // the next two.
    Est().NuevoControlValidacion(QStringLiteral("P1>1 Y P1<5"), 2, QStringLiteral("mal"), QStringLiteral("P1"));
    // The list elements are pointers, so r still refers to the same control while the list grows.
    const TControlValidacionQue& r = *Est().ListControlesValidacion[0];
    ASSERT_TRUE(ConCodigo(r));
    Est().NuevoControlValidacion(QStringLiteral("P1>2 Y P1<5"), 2, QStringLiteral("mal"), QStringLiteral("P1"), &r.mst);
    const TControlValidacionQue& c = *Est().ListControlesValidacion[1];
    EXPECT_EQ(c.Tipo, 2);
    EXPECT_EQ(c.sVariable, QStringLiteral("P1"));
    // Code relative to the reference in sCodComp, the full code in mst.
    EXPECT_TRUE(c.sCodComp.startsWith(QLatin1String("{\"dif\":"))) << c.sCodComp.toStdString();
    EXPECT_FALSE(c.mst.isEmpty());
    EXPECT_NE(c.mst, r.mst);
    // The same condition as the reference leaves just the mark of equality in sCodComp, while mst
    // still holds the full code.
    Est().NuevoControlValidacion(QStringLiteral("P1>1 Y P1<5"), 2, QString(), QString(), &r.mst);
    EXPECT_EQ(Est().ListControlesValidacion[2]->sCodComp, QStringLiteral("{\"igual\":1}"));
    EXPECT_EQ(Est().ListControlesValidacion[2]->mst, r.mst);
}

// Every text handed over has its own getter. NOMBRE is passed twice, as the field and as the
// order, and P1=1 is separate from the SQL condition ID>3.
TEST_F(Logica, TableReferences)
{
    NuevaRefTab(nVar, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE;ID"), QStringLiteral("PROVINCIAS"),
                QStringLiteral("NOMBRE"), QStringLiteral("P1=1"), QStringLiteral("ID>3"));
    EXPECT_EQ(NumRefTabs(nVar), 1);
    EXPECT_EQ(NumRefTabs(99), 0);
    QString s;
    DameTablaRefTab(nVar, 0, s);
    EXPECT_EQ(s, QStringLiteral("PROVINCIAS"));
    DameCamposVisualizarRefTab(nVar, 0, s);
    EXPECT_EQ(s, QStringLiteral("NOMBRE;ID"));
    DameCondicionSQLRefTab(nVar, 0, s);
    EXPECT_EQ(s, QStringLiteral("ID>3"));
    DameOrdenRefTab(nVar, 0, s);
    EXPECT_EQ(s, QStringLiteral("NOMBRE"));
    // Only index 0 exists, so index 1 must empty s, which held NOMBRE.
    DameTablaRefTab(nVar, 1, s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(DameVariable(nVar)->RefTabs[0]->fSistema);
}

TEST_F(Logica, DefaultValuesOnEveryOwnerKind)
{
    // The kind tab is not in this loop because its default values belong to an entry of the table
    // and need the entry index as well.
    for (const char* c : {"var", "vid", "son", "img"}) {
        const QString sTipo = QLatin1String(c);
        const int n = Duenyo(sTipo).nNum;
        NuevoValDef(n, QStringLiteral("5"), QStringLiteral("P1=1"), sTipo);
        ASSERT_EQ(NumValDefs(n, sTipo), 1) << c;
        QString s;
        DameValDef(n, 0, sTipo, s);
        EXPECT_EQ(s, QStringLiteral("5")) << c;
        DameCondicionValDef(n, 0, sTipo, s);
        EXPECT_EQ(s, QStringLiteral("P1=1")) << c;
    }
    // An item table's entries each hold their own.
    NuevoValDef(3, QStringLiteral("1"), QString(), QStringLiteral("tab"), nullptr, 1);
    NuevoValDef(3, QStringLiteral("2"), QString(), QStringLiteral("tab"), nullptr, 1);
    // The table has entries 0 and 1 only. A value for entry 5 must not slip into either, as the
    // counts 0 and 2 below show.
    NuevoValDef(3, QStringLiteral("3"), QString(), QStringLiteral("tab"), nullptr, 5);
    EXPECT_EQ(NumValDefs(3, QStringLiteral("tab"), 0), 0);
    EXPECT_EQ(NumValDefs(3, QStringLiteral("tab"), 1), 2);
    QString s;
    // The first 1 is the value's position and the last 1 is the entry, so this reads the second
    // value of the second entry.
    DameValDef(3, 1, QStringLiteral("tab"), s, 1);
    EXPECT_EQ(s, QStringLiteral("2"));
    EXPECT_EQ(NumValDefs(nVar, QStringLiteral("otra")), 0);
}

// A TEXTO default value is kept per editing language, and its placeholder condition gives no code.
TEST_F(Logica, LanguageDependentDefaultValue)
{
    NuevoValDef(nVar, QStringLiteral("TEXTO(\"hola\")"), QStringLiteral("__COND__"), QStringLiteral("var"));
    EXPECT_TRUE(SinCodigo(*DameVariable(nVar)->ValDefs[0]));
    QString s;
    DameValDef(nVar, 0, QStringLiteral("var"), s);
    EXPECT_EQ(s, QStringLiteral("TEXTO(\"hola\")"));
    gEdicion.nIdiomaEdicion = 2;
    DameValDef(nVar, 0, QStringLiteral("var"), s);
    // Language 2 has no text yet. The getter answers empty and does not fall back on the text of
    // the first language.
    EXPECT_TRUE(s.isEmpty());
    // Stores a second text in the same default value; the getter then finds it because the editing
    // language is still 2.
    DameVariable(nVar)->ValDefs[0]->GuardaValdef(2, QStringLiteral("TEXTO(\"hello\")"));
    DameValDef(nVar, 0, QStringLiteral("var"), s);
    EXPECT_EQ(s, QStringLiteral("TEXTO(\"hello\")"));
}
