// The editor state without a window: subtable copy, name lists, generators.
#include "dialogs/itemtables/EstadoCuadro.h"

#include "EntornoCuadro.h"
#include "editing/RegistroVariables.h"

namespace {

class EstadoCuadroT : public EntornoCuadro {};

// A Normal subtable with two codes, a reference, an order and texts in 1 and 2.
std::unique_ptr<TSubTablaitems> Origen(int nTipo)
{
    auto s = std::make_unique<TSubTablaitems>();
    s->sNombre = QStringLiteral("A");
    s->Tipotabla = nTipo;
    s->sCondicion = QStringLiteral("P1 = 1 Y P2 = 2");
    s->nespacio = 40;
    s->sReparto = QStringLiteral("100");
    // Every value depends on i, so a copy that mixed up the two codes would show: the second has
    // DefCod 2, nFijo 1 and height 21.
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_unique<TTXTTICod>();
        c->GuardaCodigoTI(1, QStringLiteral("uno %1").arg(i));
        c->GuardaCodigoTI(2, QStringLiteral("one %1").arg(i));
        c->DefCod = QString::number(i + 1);
        c->nFijo = i;
        c->sCondicion = QStringLiteral("A = 1 Y E = 2");
        s->Codigos.Add(std::move(c));
        s->Imagenes << QStringLiteral("i%1.png").arg(i);
        s->tamx.Add(10 + i);
        s->tamy.Add(20 + i);
    }
    auto r = std::make_unique<TTXTRefer>();
    r->Condicion = QStringLiteral("A = 1 Y E = 2");
    r->Referencia = QStringLiteral("VAR(P1)");
    s->ilReferTic.Add(std::move(r));
    auto o = std::make_unique<TOrdenCodQue>();
    o->sOrden = QStringLiteral("2;1");
    o->sCondicion = QStringLiteral("P1 = 1");
    s->OrdenCods.Add(std::move(o));
    s->GuardaTexExt(2, QStringLiteral("extra"));
    s->GuardaTexto2(1, QStringLiteral("cabecera"));
    s->GuardaTextoControl(2, QStringLiteral("control"));
    s->Guardacabecera(1, QStringLiteral("desc"));
    s->GuardaTextoBotones(1, QStringLiteral("bot"));
    s->ilTextoBotones.Add(std::make_unique<TTXTTIPreg>());   // a blank entry
    s->ilTextoBotones.Last()->nIdioma = 2;
    // Spaces rather than an empty string, so that a plain isEmpty test would not count it as
    // blank.
    s->ilTextoBotones.Last()->sTexto = QStringLiteral("   ");
    return s;
}

}   // namespace

TEST_F(EstadoCuadroT, CopiaSubtablaNormalYReparto)
{
    Idiomas({2});
    // "E" is a field name in the stored conditions but also the Portuguese word for "and", so a
    // copy that translated them for this interface language could alter the text.
    sInterfaz = QStringLiteral("pt");
    auto o = Origen(nTablaNormal);
    auto c = CopiaSubtabla(*o);
    EXPECT_EQ(c->sNombre, U("A"));
    EXPECT_EQ(c->nespacio, 40);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(c->Codigos.Count(), 2);
    EXPECT_EQ(c->Codigos[1]->RetornaCodigoTI(2), U("one 1"));
    EXPECT_EQ(c->Codigos[1]->DefCod, U("2"));
    EXPECT_EQ(c->Codigos[1]->nFijo, 1);
    // Stored conditions are copied as stored, whatever the interface language.
    EXPECT_EQ(c->Codigos[0]->sCondicion, U("A = 1 Y E = 2"));
    ASSERT_EQ(c->ilReferTic.Count(), 1);
    EXPECT_EQ(c->ilReferTic[0]->Condicion, U("A = 1 Y E = 2"));
    EXPECT_EQ(c->ilReferTic[0]->Referencia, U("VAR(P1)"));
    ASSERT_EQ(c->OrdenCods.Count(), 1);
    EXPECT_EQ(c->OrdenCods[0]->sOrden, U("2;1"));
    EXPECT_EQ(c->RetornaTexExt(2), U("extra"));
    EXPECT_EQ(c->RetornaTexto2(1), U("cabecera"));
    EXPECT_EQ(c->RetornaTextoControl(2), U("control"));
    EXPECT_EQ(c->RetornaDescrip(1), U("desc"));
    ASSERT_EQ(c->ilTextoBotones.Count(), 1);   // the blank one is not copied
    EXPECT_EQ(c->Imagenes, o->Imagenes);
    EXPECT_EQ(c->tamy[1], 21);
    EXPECT_FALSE(c->HayPHolder());

    // A Reparto copy carries no code references and no code orders.
    auto r = CopiaSubtabla(*Origen(nTablaReparto));
    // The source was a temporary and is already destroyed, so the copy must own everything read
    // here.
    EXPECT_EQ(r->ilReferTic.Count(), 0);
    EXPECT_EQ(r->OrdenCods.Count(), 0);
    EXPECT_EQ(r->sReparto, U("100"));
}

TEST_F(EstadoCuadroT, ListasDeNombresParalelas)
{
    TEstadoCuadro e;
    for (int i = 0; i < 3; ++i) e.AnyadeCopia()->sNombre = QString(QChar(u'A' + i));
    // One list stands for one row, with an entry per copy at the same index: T_B_1 belongs to copy
    // 1.
    const int k1 = e.NuevaLista({U("T_A_1"), U("T_B_1"), U("T_C_1")});
    const int k2 = e.NuevaLista({U("T_A_2"), U("T_B_2")});   // shorter than the copies
    EXPECT_NE(k1, k2);
    // A key survives the trip through the text of a grid cell, and an empty cell gives 0, which is
    // no list's key.
    EXPECT_EQ(TEstadoCuadro::ClaveDeCelda(QString::number(k2)), k2);
    EXPECT_EQ(TEstadoCuadro::ClaveDeCelda(QString()), 0);

    // Subtable 3 dragged to position 1.
    ASSERT_TRUE(e.MueveCopia(2, 0));
    EXPECT_EQ(e.Copia(0)->sNombre, U("C"));
    // Moving index 2 to 0 turns A, B, C into C, A, B, and the list makes the same move to stay
    // aligned with the copies.
    EXPECT_EQ(*e.Lista(k1), QStringList({"T_C_1", "T_A_1", "T_B_1"}));
    EXPECT_EQ(*e.Lista(k2), QStringList({"T_A_2", "T_B_2"}));   // position 3 lies past its end
    // Deleting the second removes the second entry everywhere.
    ASSERT_TRUE(e.BorraCopia(1));
    // Entries go by position, not by name: index 1 is T_A_1 in the first list but T_B_2 in the
    // shorter one.
    EXPECT_EQ(*e.Lista(k1), QStringList({"T_C_1", "T_B_1"}));
    EXPECT_EQ(*e.Lista(k2), QStringList({"T_A_2"}));
    e.AnyadeEntradaListas();
    // A new entry has no field name yet and holds "$" as its mark.
    EXPECT_EQ(*e.Lista(k2), QStringList({"T_A_2", "$"}));
    // Outside the copies and past the lists: nothing.
    EXPECT_FALSE(e.BorraCopia(5));
    EXPECT_FALSE(e.BorraCopia(-1));
    EXPECT_FALSE(e.MueveCopia(0, 7));
    // An index past the end and an unknown key both give an empty name instead of failing.
    EXPECT_EQ(e.NombreLista(k2, 9), QString());
    EXPECT_EQ(e.NombreLista(999, 0), QString());
    EXPECT_EQ(e.NumCopias(), 2);
}

TEST_F(EstadoCuadroT, GeneradoresDeUnaTablaCargada)
{
    // Creates T_A_1 to T_B_3, each with generator 100 * table number + row.
    TTablaitems* t = Tabla(U("T"), {U("A"), U("B")}, 3);
    t->ilTextos[1]->fVariable = true;
    const int n = NuevaVariable(U("T_2_COD"), tvAlf, true);
    DameVariable(n)->nGenerador = 77;
    t->ilTextos[2]->fVariable = true;   // its code field does not exist
    // A missing row field skips its generator entry.
    RenombraVariableRegistro(BuscaVariable(U("T_B_2")), U("OTRO"));
    TEstadoCuadro e;
    e.CargaCopias(*t);
    // Tabla assigns no ids; after the load the live subtable carries its one-based position.
    EXPECT_EQ(t->ilSubtablas[1]->id, 2);
    e.GeneradoresCopias(t->sNomTabla, 3);
    EXPECT_EQ(e.Copia(0)->slVarsGenera, QStringList({"T_A_1", "T_A_2", "T_A_3"}));
    // Table 1, row 3: 100 * 1 + 3 = 103.
    EXPECT_EQ(e.Copia(0)->ilGeneradores[2], 103);
    // T_B_2 was renamed, so its lookup finds nothing and row 2 leaves no gap in the list.
    EXPECT_EQ(e.Copia(1)->slVarsGenera, QStringList({"T_B_1", "T_B_3"}));
    TEstadoCuadro::GeneradoresTabla(*t);
    // Row 3 is also marked as variable, but without a T_3_COD field it adds no entry.
    EXPECT_EQ(t->slVarsGenera, QStringList({"T_2_COD"}));
    EXPECT_EQ(t->ilGeneradores[0], 77);
    // The names are built from table, copy and row without consulting the registry, so T_B_2
    // appears although that field is now called OTRO.
    EXPECT_EQ(e.NombresFila(U("T"), 2), QStringList({"T_A_2", "T_B_2"}));
}

// Deleting a row has to clear its entries in two places: the field generators in every copy, found
// through the row's key, and the code field generator in the table, found by name.
TEST_F(EstadoCuadroT, FilasBorradasQuitanSusGeneradores)
{
    TTablaitems* t = Tabla(U("T"), {U("A"), U("B")}, 3);
    t->ilTextos[0]->fVariable = true;
    DameVariable(NuevaVariable(U("T_1_COD"), tvAlf, true))->nGenerador = 55;
    TEstadoCuadro e;
    e.CargaCopias(*t);
    e.GeneradoresCopias(U("T"), 3);
    TEstadoCuadro::GeneradoresTabla(*t);
    // The keys are taken while all three rows exist, as a row's key is what later leads to its
    // field names.
    const int k1 = e.NuevaLista(e.NombresFila(U("T"), 1));
    const int k2 = e.NuevaLista(e.NombresFila(U("T"), 2));
    // The first two rows deleted.
    e.QuitaGeneradoresFila(k1, NombreCampoCodFila(U("T"), 1), t);
    // Row 2 is not variable, so it passes no code field name and only the copies change.
    e.QuitaGeneradoresFila(k2, QString(), t);
    EXPECT_EQ(e.Copia(0)->slVarsGenera, QStringList({"T_A_3"}));
    EXPECT_EQ(e.Copia(1)->slVarsGenera, QStringList({"T_B_3"}));
    ASSERT_EQ(e.Copia(1)->ilGeneradores.Count(), 1);
    // Names and generator numbers are removed as pairs: 101 and 102 are gone, and 103 moves to
    // index 0 beside T_B_3.
    EXPECT_EQ(e.Copia(1)->ilGeneradores[0], 103);
    // T_1_COD was the table's only entry, and it went with row 1.
    EXPECT_TRUE(t->slVarsGenera.isEmpty());
    EXPECT_EQ(t->ilGeneradores.Count(), 0);
    // A row added in the dialog (no key) removes nothing.
    e.QuitaGeneradoresFila(0, QString(), t);
    // Key 0 is what an empty key cell yields, so the entry of row 3 stays.
    EXPECT_EQ(e.Copia(0)->slVarsGenera.size(), 1);
}
