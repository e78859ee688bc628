// The quota designer: its working copy (generation, commit, deleting,
// restoring, clipboard texts, export) and the dialog, offscreen.
#include "dialogs/logic/quotas/DisenoCuotas.h"
#include "dialogs/logic/quotas/FRBorraCuotas.h"
#include "dialogs/logic/quotas/FRDefCuotas.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "dialogs/logic/RegistroLogica.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/ReferenciasValDef.h"
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "platform/TAdvStringGrid.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <pugixml.hpp>
#include <zip.h>

// gtest looks for PrintTo by argument-dependent lookup, which searches the namespace of QString.
// That is why it stands at global scope, before the anonymous namespace opens: inside it, gtest
// would not find it and a failed comparison would not print readable text. It is inline because
// another test source defines the same function.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test gets a new fixture object, so d starts as an empty working copy every time. Tests that
// need a second blank copy build their own TDisenoCuotas instead of clearing this one.
class DisenoCuotasTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        // The caption travels into the messages raised by d: GeneracionCombinadaYUnitaria reads it
        // back from the refusal of a repeated selection.
        d.sCaption = U("Establecer cuotas");
    }
    // This runs when the locals of the test body are already gone. Several tests install a pointer
    // to a local progress spy or a selector lambda that captures locals by reference, so both
    // hooks are dropped here before anything else can call them.
    void TearDown() override
    {
        EstablecerSelectorArchivos({});
        EstablecerIndicadorProgreso(nullptr);
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // Adds a variable with codes 1 to nCodigos, whose texts are the name in lower case plus the
    // number: Campo("SEXO", 2) has "sexo 1" with value 1 and "sexo 2" with value 2. With 0 the
    // loop does not run and the variable has no codes. The result is the index that DameVariable
    // takes.
    int Campo(const char* s, int nCodigos, TTipoVar t = tvCatNom)
    {
        const int n = NuevaVariable(U(s), t, true);
        for (int i = 1; i <= nCodigos; ++i) NuevoCodigo(n, QStringLiteral("%1 %2").arg(U(s).toLower()).arg(i), QString::number(i));
        return n;
    }
    // Gives the conditions in list order, so that one comparison checks the content, the number
    // and the order of the rows together.
    QStringList Conds(const std::vector<std::unique_ptr<TRegCuota>>& l) const
    {
        QStringList sl;
        for (const auto& r : l) sl << r->sCond;
        return sl;
    }
    TDisenoCuotas d;
};

// Keeps every title shown and whether the window is still open. fAbierto is true between Mostrar
// and Cerrar, so a false value at the end of an operation, together with a recorded title, proves
// that the window was opened and closed again, also on a cancelled or failed path.
class TProgresoEspia : public TIndicadorProgreso {
public:
    void Mostrar(const QString& s, int) override { slTitulos << s, fAbierto = true; }
    void Inc() override {}
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override { fAbierto = false; }
    QStringList slTitulos;
    bool fAbierto = false;
};

// The entry of a zip archive as text.
QByteArray LeerZip(const QString& sRuta, const char* sEntrada)
{
    // An archive that cannot be opened, or one without the entry, gives an empty array. The
    // callers then get no rows and fail in their size check instead of crashing.
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(sRuta).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray datos;
    zip_stat_t st;
    // The uncompressed size has to be known first: the buffer is given that size before zip_fread
    // fills it with unpacked bytes.
    if (zip_stat(z, sEntrada, 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, sEntrada, 0)) {
            datos.resize(qsizetype(st.size));
            zip_fread(f, datos.data(), st.size);
            zip_fclose(f);
        }
    zip_close(z);
    return datos;
}

// The workbook's first sheet as rows of cell texts (numbers as "n:<value>").
QList<QStringList> LeerHoja(const QString& sRuta)
{
    pugi::xml_document ss, hoja;
    // An xlsx workbook keeps its texts in a shared table and its cells in the sheet, so both
    // entries are needed to rebuild the rows.
    const QByteArray bss = LeerZip(sRuta, "xl/sharedStrings.xml"), bh = LeerZip(sRuta, "xl/worksheets/sheet1.xml");
    ss.load_buffer(bss.constData(), size_t(bss.size()));
    hoja.load_buffer(bh.constData(), size_t(bh.size()));
    QStringList compartidas;
    // The position in this list is the index the cells refer to, so an entry must be added for
    // each si even when its text is empty. Only a direct t child is read; a text split into
    // formatted runs would come out empty.
    for (pugi::xml_node si : ss.child("sst").children("si")) compartidas << QString::fromUtf8(si.child("t").text().get());
    QList<QStringList> filas;
    for (pugi::xml_node row : hoja.child("worksheet").child("sheetData").children("row")) {
        QStringList fila;
        // Cells are taken in the order written, without looking at their reference. A cell left
        // out of the sheet would therefore shift those after it one place to the left.
        for (pugi::xml_node c : row.children("c")) {
            const QString v = QString::fromUtf8(c.child("v").text().get());
            // A cell of type "s" holds an index: the value 0 means the first shared text. Any
            // other cell is a number and gets the prefix, so 0 becomes "n:0" and cannot be
            // mistaken for the text "0". An index past the end gives an empty string.
            fila << (QString::fromUtf8(c.attribute("t").value()) == U("s") ? compartidas.value(v.toInt()) : U("n:") + v);
        }
        filas << fila;
    }
    return filas;
}

}   // namespace

TEST_F(DisenoCuotasTest, VariablesElegibles)
{
    EXPECT_TRUE(TDisenoCuotas::VariablesElegibles().isEmpty());   // only the system fields
    NuevoCodigo(0, U("x"), U("1"));                                // a system field with codes is never offered
    // Apart from A and BLANCO, each variable fails for one reason: SIN has no codes, MUL is of
    // another type, TAB has an nCuadro and ENL takes its codes through another variable. Since the
    // rest is equal, a wrong result points to the rule that broke.
    const int a = Campo("A", 2), sin = Campo("SIN", 0), mul = Campo("MUL", 2, tvMul), tab = Campo("TAB", 2),
              enl = Campo("ENL", 2), blanco = Campo("BLANCO", 2);
    (void)sin;
    (void)mul;
    // Zero counts as a value here and not as "none": it is enough to leave TAB out.
    DameVariable(tab)->nCuadro = 0;
    DameVariable(enl)->sVarEnlaceCod = U("A");
    // A link name made only of blanks counts as no link, so BLANCO stays in the list.
    DameVariable(blanco)->sVarEnlaceCod = U("  ");
    EXPECT_EQ(TDisenoCuotas::VariablesElegibles(), (QList<int>{a, blanco}));
}

TEST_F(DisenoCuotasTest, GeneracionCombinadaYUnitaria)
{
    Campo("SEXO", 2);
    Campo("EDAD", 3);
    // After the names come the combined flag, the type, the system value and whether to ask before
    // a large generation. Two codes by three give 6 rows, with the last variable changing fastest,
    // so row 5 is SEXO=2 with EDAD=3.
    EXPECT_EQ(d.GenerarCuotas({U("SEXO"), U("EDAD")}, true, 1, 0, true), 6);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(Conds(d.ListaRegCuotas),
              (QStringList{U("SEXO=1 Y EDAD=1"), U("SEXO=1 Y EDAD=2"), U("SEXO=1 Y EDAD=3"), U("SEXO=2 Y EDAD=1"),
                           U("SEXO=2 Y EDAD=2"), U("SEXO=2 Y EDAD=3")}));
    const TRegCuota& r = *d.ListaRegCuotas[5];
    EXPECT_EQ(r.sDesc, U("SEXO=\"sexo 2\" Y EDAD=\"edad 3\""));
    // The SQL form has the same terms as the condition, joined by AND instead of Y.
    EXPECT_EQ(r.sSQLCuota, U("SEXO=2 AND EDAD=3"));
    // Neither field has a TABAUX( default value, so there is no table field to write and the
    // auxiliary form stays empty.
    EXPECT_EQ(r.sSQLTabAux, QString()) << r.sSQLTabAux.toStdString();
    EXPECT_EQ(r.nTipo, 1);
    EXPECT_EQ(d.Combinaciones(), QStringList{U("SEXO,EDAD")});

    // The same selection again is refused.
    EXPECT_EQ(d.GenerarCuotas({U("SEXO"), U("EDAD")}, true, 1, 0, true), -1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Las variables seleccionadas ya se encuentran dentro de las cuotas"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Establecer cuotas"));

    // "Combinadas" with one field: unitary rows, system chosen.
    EXPECT_EQ(d.GenerarCuotas({U("EDAD")}, true, 2, 1, true), 3);
    // New rows go after those already there; mid(6) skips the six combined ones. EDAD alone is
    // another combination than SEXO,EDAD, so it is not refused as repeated.
    EXPECT_EQ(Conds(d.ListaRegCuotas).mid(6), (QStringList{U("EDAD=1"), U("EDAD=2"), U("EDAD=3")}));
    EXPECT_EQ(d.ListaRegCuotas[6]->sDesc, U("EDAD=\"edad 1\""));
    // The suffix comes from the system value 1 given to the second generation. Regenerar later
    // reads it back from the pasted text.
    EXPECT_EQ(d.Combinaciones(), (QStringList{U("SEXO,EDAD"), U("EDAD (Sistema)")}));
}

TEST_F(DisenoCuotasTest, PreguntaDeTamanoYFormasSQL)
{
    Campo("A", 5);
    Campo("B", 5);
    Campo("C", 5);
    // The answer is queued before the call that asks. Five codes in three variables make 5 x 5 x 5
    // = 125 conditions, which is enough for the question, while the 6 rows of the previous test
    // raised none.
    mensajes.Responder(nResNo);
    EXPECT_EQ(d.GenerarCuotas({U("A"), U("B"), U("C")}, true, 2, 0, true), -1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se van a crear 125 condiciones ¿Desea continuar?"));
    // A No has the same result as a refusal, -1, and must leave the list as it was.
    EXPECT_TRUE(d.ListaRegCuotas.empty());
    // Without the question (regeneration) all 125 come.
    EXPECT_EQ(d.GenerarCuotas({U("A"), U("B"), U("C")}, true, 2, 0, false), 125);

    // Quoted names, list values through the SQL builder, and the auxiliary form.
    TDisenoCuotas e;
    // ZONA is created without codes because its only code, added next, holds a list of values,
    // "1;2", which Campo cannot make.
    const int z = Campo("ZONA", 0);
    NuevoCodigo(z, U("Norte \"N\""), U("1;2"));
    const int s = Campo("SEXO", 1);
    DameVariable(s)->sNomVar = U("MI SEXO");
    // The name was changed directly in the variable, so the index by name still knows the old one.
    // It has to be invalidated before GenerarCuotas looks up "MI SEXO".
    InvalidaIndiceVariables();
    NuevoValDef(z, U("TABAUX(zona_t)"), QString(), U("var"));
    NuevoValDef(s, U("TABAUX(sexo_t)"), QString(), U("var"));
    EXPECT_EQ(e.GenerarCuotas({U("MI SEXO"), U("ZONA")}, true, 0, 0, true), 1);
    const TRegCuota& r = *e.ListaRegCuotas[0];
    // In the condition the name with a blank goes in quotes and the list value stays as typed,
    // with its semicolon. Only the SQL forms turn it into an "in" list.
    EXPECT_EQ(r.sCond, U("\"MI SEXO\"=1 Y ZONA=1;2"));
    EXPECT_EQ(r.sDesc, U("\"MI SEXO\"=\"sexo 1\" Y ZONA=\"Norte \"N\"\""));
    // A name with a blank is no SQL field: that form stays empty; the table fields serve.
    EXPECT_EQ(r.sSQLCuota, QString());
    // Each term uses the field named in its TABAUX( value in place of the variable's name. The two
    // blanks after AND are expected: a list term brings its own leading and trailing blank, and
    // the combined text loses only those at its ends.
    EXPECT_EQ(r.sSQLTabAux, U("sexo_t=1 AND  zona_t in (1,2)"));
    // A conditioned TABAUX( default value gives no table field: no auxiliary form.
    TDisenoCuotas f;
    // The earlier values must go first, because an unconditioned TABAUX( left in the list would
    // still supply the table field.
    DameVariable(z)->ValDefs.Clear();
    NuevoValDef(z, U("TABAUX(zona_t)"), U("SEXO=1"), U("var"));
    EXPECT_EQ(f.GenerarCuotas({U("ZONA")}, false, 0, 0, true), 1);
    EXPECT_EQ(f.ListaRegCuotas[0]->sSQLTabAux, QString());
    EXPECT_EQ(f.ListaRegCuotas[0]->sSQLCuota, U(" ZONA in (1,2) "));   // unitary forms are not trimmed
    // Besides its unconditioned TABAUX( value, another with a condition and another
    // field: the first unconditioned one serves, combined and unitary.
    NuevoValDef(z, U("TABAUX(zona_t)"), QString(), U("var"));
    NuevoValDef(z, U("TABAUX(otra_zona)"), U("SEXO=2"), U("var"));
    TDisenoCuotas g;
    EXPECT_EQ(g.GenerarCuotas({U("MI SEXO"), U("ZONA")}, true, 0, 0, true), 1);
    EXPECT_EQ(g.ListaRegCuotas[0]->sSQLTabAux, U("sexo_t=1 AND  zona_t in (1,2)"));
    TDisenoCuotas h;
    EXPECT_EQ(h.GenerarCuotas({U("ZONA")}, false, 0, 0, true), 1);
    EXPECT_EQ(h.ListaRegCuotas[0]->sSQLTabAux, U(" zona_t in (1,2) "));
}

TEST_F(DisenoCuotasTest, SexoPorZonaEnSQL)
{
    Campo("SEXO", 1);
    const int z = Campo("ZONA", 0);
    NuevoCodigo(z, U("n"), U("1;2"));
    NuevoValDef(z, U("TABAUX(zona_t)"), QString(), U("var"));
    NuevoValDef(BuscaVariable(U("SEXO")), U("TABAUX(sexo_t)"), QString(), U("var"));
    NuevoCodigo(z, U("s"), U("abc"));
    // One code by two gives two rows: row 0 carries the list value and row 1 the alphanumeric one.
    d.GenerarCuotas({U("SEXO"), U("ZONA")}, true, 0, 0, true);
    EXPECT_EQ(d.ListaRegCuotas[0]->sSQLCuota, U("SEXO=1 AND  ZONA in (1,2)"));
    EXPECT_EQ(d.ListaRegCuotas[0]->sSQLTabAux, U("sexo_t=1 AND  zona_t in (1,2)"));
    // An alphanumeric code is quoted, never written as typed.
    EXPECT_EQ(d.ListaRegCuotas[1]->sCond, U("SEXO=1 Y ZONA=abc"));
    // A single value adds no blanks of its own, so only one blank follows AND here, against two in
    // the list form of row 0.
    EXPECT_EQ(d.ListaRegCuotas[1]->sSQLCuota, U("SEXO=1 AND ZONA='abc'"));
    EXPECT_EQ(d.ListaRegCuotas[1]->sSQLTabAux, U("sexo_t=1 AND zona_t='abc'"));
}

TEST_F(DisenoCuotasTest, DescripcionDeCondicion)
{
    Campo("SEXO", 2);
    EXPECT_EQ(TDisenoCuotas::DameDescripCondicion(U("SEXO=2")), U("SEXO=\"sexo 2\""));
    // A term that cannot be described is kept as written. SEXO exists but has no code 9, and NADA
    // does not exist at all, so the whole condition comes back unchanged.
    EXPECT_EQ(TDisenoCuotas::DameDescripCondicion(U("SEXO=9 Y NADA=1")), U("SEXO=9 Y NADA=1"));
    EXPECT_EQ(TDisenoCuotas::DameDescripCondicion(QString()), QString());
}

// Commit: checked first, groups in order, field numbering, deleted rows numbered among themselves.
TEST_F(DisenoCuotasTest, AplicarCuotas)
{
    const int sexo = Campo("SEXO", 2), edad = Campo("EDAD", 3), otra = Campo("OTRA", 2);
    NuevaCuota(U("SEXO=1"), U("vieja"), QString(), QString(), 0, 0, 0, 0, 1);
    // The stored quota is read into the working copy as row 0. From here on changes touch only d
    // until AplicarCuotas succeeds.
    d.CargaRegCuotas();
    d.GenerarCuotas({U("SEXO"), U("EDAD")}, true, 2, 1, false);
    d.ListaRegCuotas.push_back(std::make_unique<TRegCuota>());
    d.ListaRegCuotas.back()->sCond = U("SEXO=");
    int nMala = -1;
    EXPECT_FALSE(d.AplicarCuotas(nMala));
    // The index counts from 0 over the whole list: one loaded row and six generated ones take 0 to
    // 6, so the broken row is 7.
    EXPECT_EQ(nMala, 7);
    EXPECT_EQ(mensajes.mensajes.back().sTexto, U("Existen valores incorrectos"));
    // The store still has its single old quota, which shows that the rows are checked before the
    // first one is written.
    EXPECT_EQ(NumCuotas(), 1);
    d.ListaRegCuotas.pop_back();

    // Rows of a later group between the first group's rows: committed group by group.
    auto r = std::make_unique<TRegCuota>();
    r->sCond = U("SEXO=2");
    // After the insertion the rows are SEXO=1, SEXO=1 Y EDAD=1, SEXO=2, SEXO=1 Y EDAD=2, SEXO=1 Y
    // EDAD=3 and then those with SEXO=2 Y EDAD. Position 4, deleted next, is thus SEXO=1 Y EDAD=3.
    d.ListaRegCuotas.insert(d.ListaRegCuotas.begin() + 2, std::move(r));
    d.EliminarCuotas(4, 4);   // one deleted row of SEXO,EDAD
    // The larger position was deleted first; the other way round, removing row 0 would have moved
    // the target from 4 to 3.
    d.EliminarCuotas(0, 0);   // SEXO=1 goes; SEXO=2 keeps its group
    ASSERT_EQ(Conds(d.ListaRegCuotasElim), (QStringList{U("SEXO=1 Y EDAD=3"), U("SEXO=1")}));
    TProgresoEspia p;
    EstablecerIndicadorProgreso(&p);
    EXPECT_TRUE(d.AplicarCuotas(nMala));
    EXPECT_EQ(p.slTitulos, QStringList{U("Creando cuotas")});
    EXPECT_FALSE(p.fAbierto);
    QStringList sl;
    for (int i = 0; i < NumCuotas(); ++i) sl << DameCondicionCuota(i) + u'#' + QString::number(Est().ListaCuotas[i]->nGrp);
    // With SEXO=1 gone, the first row left belongs to SEXO,EDAD, so that combination becomes group
    // 1 and SEXO group 2. SEXO=2 stood between rows of group 1 in the list but is written after
    // them.
    EXPECT_EQ(sl, (QStringList{U("SEXO=1 Y EDAD=1#1"), U("SEXO=1 Y EDAD=2#1"), U("SEXO=2 Y EDAD=1#1"), U("SEXO=2 Y EDAD=2#1"),
                               U("SEXO=2 Y EDAD=3#1"), U("SEXO=2#2")}));
    EXPECT_EQ(DameSistemaCuota(0), 1);
    // Fields used in quotas are numbered from 0 in the order they appear, SEXO then EDAD. OTRA is
    // in no condition and has -1, so 0 must not be read as "unused".
    EXPECT_EQ(DameVariable(sexo)->nCuotas, 0);
    EXPECT_EQ(DameVariable(edad)->nCuotas, 1);
    EXPECT_EQ(DameVariable(otra)->nCuotas, -1);
    QStringList slB;
    for (const auto& b : Est().ListaCuotasBorradas) slB << b->sCondicion + u'#' + QString::number(b->nGrp);
    // Deleted rows take the number of the live group with the same fields: SEXO=1 gets 2 because
    // SEXO=2 still holds that group.
    EXPECT_EQ(slB, (QStringList{U("SEXO=1 Y EDAD=3#1"), U("SEXO=1#2")}));
    EXPECT_TRUE(Est().fCuotas);
    EXPECT_TRUE(Est().fModificado);

    // Round trip: open -> commit gives the same store.
    const auto foto = [] {
        // Conditions, descriptions, types, system marks and group numbers go into one list,
        // together with the deleted rows, so any value lost or moved on the way shows in a single
        // comparison.
        QStringList s;
        for (int i = 0; i < NumCuotas(); ++i)
            s << DameCondicionCuota(i) << DameDescripCuota(i) << QString::number(DameTipoCuota(i))
              << QString::number(DameSistemaCuota(i)) << QString::number(DameEstudio()->ListaCuotas[i]->nGrp);
        for (const auto& b : DameEstudio()->ListaCuotasBorradas) s << b->sCondicion << QString::number(b->nGrp);
        return s;
    };
    const QStringList antes = foto();
    TDisenoCuotas otraVez;
    otraVez.CargaRegCuotas();
    EXPECT_TRUE(otraVez.AplicarCuotas(nMala));
    EXPECT_EQ(foto(), antes);

    // No rows: the store empties and fCuotas goes false.
    TDisenoCuotas vacio;
    // This copy never called CargaRegCuotas. Committing it replaces the store with its empty list,
    // so a caller that wants to keep the stored quotas must load them first.
    EXPECT_TRUE(vacio.AplicarCuotas(nMala));
    EXPECT_EQ(NumCuotas(), 0);
    EXPECT_FALSE(Est().fCuotas);
}

TEST_F(DisenoCuotasTest, EliminarYRevertirPorPosicion)
{
    Campo("SEXO", 2);
    Campo("EDAD", 3);
    d.GenerarCuotas({U("SEXO"), U("EDAD")}, true, 1, 0, false);
    // Both ends are included and count from 0: rows 1 and 2 of the six go, and four are left.
    d.EliminarCuotas(1, 2);
    EXPECT_EQ(d.ListaRegCuotas.size(), 4u);
    EXPECT_EQ(Conds(d.ListaRegCuotasElim), (QStringList{U("SEXO=1 Y EDAD=2"), U("SEXO=1 Y EDAD=3")}));
    // Restoring takes exactly the rows asked for (a selection past the end is clamped).
    d.ListaRegCuotasElim[1]->nTipo = 2;
    // Only two rows are in the deleted list, so 1 to 5 comes down to row 1. Its type was set to 2
    // just before, to show below that the restored row takes the type of its group.
    d.RevertirCuotas(1, 5);
    EXPECT_EQ(Conds(d.ListaRegCuotas).last(), U("SEXO=1 Y EDAD=3"));
    EXPECT_EQ(d.ListaRegCuotas.back()->nTipo, 1);   // the group's type, from its first row
    EXPECT_EQ(d.ListaRegCuotas.back()->sDesc, U("SEXO=\"sexo 1\" Y EDAD=\"edad 3\""));
    EXPECT_EQ(d.ListaRegCuotasElim.size(), 1u);
    // Two rows with the same condition part ways by position.
    auto dup = std::make_unique<TRegCuota>();
    dup->sCond = d.ListaRegCuotas[0]->sCond;
    // The different type is the only thing that tells the copy from the original row, which has
    // type 1 and the same condition.
    dup->nTipo = 2;
    d.ListaRegCuotas.push_back(std::move(dup));
    d.EliminarCuotas(int(d.ListaRegCuotas.size()) - 1, int(d.ListaRegCuotas.size()) - 1);
    EXPECT_EQ(d.ListaRegCuotas[0]->sCond, U("SEXO=1 Y EDAD=1"));
    EXPECT_EQ(d.ListaRegCuotasElim.back()->nTipo, 2);
    // A deleted row whose key has no group keeps its type on restore.
    auto suelta = std::make_unique<TRegCuota>();
    suelta->sCond = U("EDAD=1");
    suelta->nTipo = 0;
    d.ListaRegCuotasElim.push_back(std::move(suelta));
    // No live row has EDAD as its only field, so there is no group to take a type from and the row
    // comes back with its own 0.
    d.RevertirCuotas(int(d.ListaRegCuotasElim.size()) - 1, int(d.ListaRegCuotasElim.size()) - 1);
    EXPECT_EQ(d.ListaRegCuotas.back()->nTipo, 0);
    // Deleting every row of a group takes its deleted rows with it.
    d.EliminarCuotas(0, int(d.ListaRegCuotas.size()) - 1);
    // A deleted row is normally kept in ListaRegCuotasElim so it can be restored, but only while
    // its group has a live row. Here no group is left, so the rows just deleted go as well.
    EXPECT_TRUE(d.ListaRegCuotas.empty());
    EXPECT_TRUE(d.ListaRegCuotasElim.empty());
}

TEST_F(DisenoCuotasTest, BorradoConComodines)
{
    Campo("SEXO", 2);
    Campo("ESTUDIOS", 3);
    d.GenerarCuotas({U("SEXO"), U("ESTUDIOS")}, true, 1, 0, false);
    // The same fields in the other order count as another combination and are not refused, so the
    // list now has 12 rows.
    d.GenerarCuotas({U("ESTUDIOS"), U("SEXO")}, true, 1, 0, false);
    QList<TTerminoCuota> t;
    // These fail for different reasons: a negative value, a letter where a code is expected, a
    // variable that does not exist and a decimal value. LeerPatron gives the same message for all
    // of them.
    for (const char* s : {"SEXO=-1", "SEXO=A", "NADA=1", "SEXO=1.5"}) {
        mensajes.mensajes.clear();
        EXPECT_FALSE(TDisenoCuotas::LeerPatron(U(s), t, U("Borrado de cuotas"))) << s;
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Error en la condición de cuota"));
    }
    ASSERT_TRUE(TDisenoCuotas::LeerPatron(U("SEXO=2 Y ESTUDIOS=#"), t, U("x")));
    // The # accepts any code of its field, so the three codes of ESTUDIOS match while SEXO must be
    // 2. The order of the terms counts too: the rows that begin with ESTUDIOS are not touched,
    // which leaves 12 - 3 = 9.
    EXPECT_EQ(d.EliminarConComodines(t), 3);
    EXPECT_EQ(Conds(d.ListaRegCuotasElim),
              (QStringList{U("SEXO=2 Y ESTUDIOS=1"), U("SEXO=2 Y ESTUDIOS=2"), U("SEXO=2 Y ESTUDIOS=3")}));
    EXPECT_TRUE(Conds(d.ListaRegCuotas).contains(U("ESTUDIOS=1 Y SEXO=2")));
    EXPECT_EQ(d.ListaRegCuotas.size(), 9u);

    // The pattern dialog keeps the terms, or stays open on a bad one.
    TFormBorraCuotas f;
    f.EditFiltro->setText(U("SEXO=#"));
    // The handler is called directly, without running the dialog. A good pattern accepts it; a bad
    // one leaves result() at its initial value, which is not Accepted.
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.slCadena, QStringList{U("SEXO=#")});
    TFormBorraCuotas g;
    g.EditFiltro->setText(U("SEXO=-1"));
    g.btnAceptarClick();
    EXPECT_NE(g.result(), int(QDialog::Accepted));
    g.show();
    // Pending events are processed so that the layout has its real sizes before the texts are
    // measured.
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&g), QStringList());
    g.hide();
    EXPECT_TRUE(SalidasQueFallan(&g).isEmpty());
}

TEST_F(DisenoCuotasTest, PortapapelesYRegeneracion)
{
    Campo("SEXO", 2);
    Campo("EDAD", 2);
    d.GenerarCuotas({U("SEXO"), U("EDAD")}, true, 0, 0, false);
    d.GenerarCuotas({U("EDAD")}, false, 2, 1, false);
    // Of the rows S=1 E=1, S=1 E=2, S=2 E=1, S=2 E=2 and the two of EDAD alone, the second goes,
    // which leaves five live rows and one deleted.
    d.EliminarCuotas(1, 1);
    // The first argument chooses the list: 0 gives condition and type, 1 the description and 2 the
    // deleted rows. The others are positions from 0, while the number written starts at 1, so row
    // 4 is copied as "5". An end past the list is cut to its size.
    EXPECT_EQ(d.CopiaFilas(0, 0, 1), U("1\tSEXO=1 Y EDAD=1\tOnline\r\n2\tSEXO=2 Y EDAD=1\tOnline\r\n"));
    EXPECT_EQ(d.CopiaFilas(1, 4, 4), U("5\tEDAD=\"edad 2\"\r\n"));
    EXPECT_EQ(d.CopiaFilas(2, 0, 9), U("1\tSEXO=1 Y EDAD=2\r\n"));
    EXPECT_EQ(TDisenoCuotas::CopiaLineas(d.Combinaciones()), U("SEXO,EDAD\rEDAD (Sistema)\r"));
    EXPECT_EQ(d.CopiaBorradas(), U("SEXO=1 Y EDAD=2\r"));
    // Control characters part the lines and a run of them gives no empty lines, but a piece of
    // blanks alone is trimmed and kept as an empty one. The literal is split before c because
    // \x03c would be read as a single hexadecimal escape.
    EXPECT_EQ(TDisenoCuotas::LineasPegadas(U("\r\n a \r\n\r\n\tb\x01\x02   \x03" "c")),
              (QStringList{U("a"), U("b"), U(""), U("c")}));

    // Into a second study: the same groups with that study's codes, system groups as system.
    const QStringList lineas = TDisenoCuotas::LineasPegadas(TDisenoCuotas::CopiaLineas(d.Combinaciones()));
    // The base fixture is taken down and set up by hand to get a second study. Only the text in
    // lineas crosses over, so it had to be copied out before this point.
    EntornoEdicion::TearDown();
    EntornoEdicion::SetUp();
    Campo("EDAD", 3);
    Campo("SEXO", 1);
    TDisenoCuotas otro;
    EXPECT_TRUE(otro.Regenerar(lineas, 1));
    // The pasted SEXO,EDAD comes out as EDAD,SEXO, the order in which this study created its
    // fields.
    EXPECT_EQ(otro.Combinaciones(), (QStringList{U("EDAD,SEXO"), U("EDAD (Sistema)")}));
    // Three codes of EDAD by one of SEXO give 3 rows, and EDAD alone another 3.
    EXPECT_EQ(otro.ListaRegCuotas.size(), 6u);
    EXPECT_EQ(otro.ListaRegCuotas.back()->nSistema, 1);
    // The type is the one passed to Regenerar. The text holds the system mark but no type, so the
    // 2 used in the first study is not carried over.
    EXPECT_EQ(otro.ListaRegCuotas.back()->nTipo, 1);
    // A name not offered: the warning, the rows gone, nothing generated.
    mensajes.mensajes.clear();
    // The valid EDAD line stands first to show that it is not generated either when a later line
    // names an unknown variable.
    EXPECT_FALSE(otro.Regenerar({U("EDAD"), U("PESO,EDAD")}, 1));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Variable no válida para crear cuotas:PESO"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Creación de cuotas"));
    EXPECT_TRUE(otro.ListaRegCuotas.empty());

    // "Procesar borrados": each pasted condition deletes its first row; unknown ones are dropped.
    otro.Regenerar({U("EDAD")}, 0);
    otro.ProcesarBorrados({U("EDAD=2"), U("EDAD=9"), U("")});
    EXPECT_EQ(Conds(otro.ListaRegCuotas), (QStringList{U("EDAD=1"), U("EDAD=3")}));
    EXPECT_EQ(Conds(otro.ListaRegCuotasElim), QStringList{U("EDAD=2")});
}

TEST_F(DisenoCuotasTest, Exportacion)
{
    Campo("SEXO", 3);
    d.GenerarCuotas({U("SEXO")}, false, 1, 0, false);
    QTemporaryDir dir;
    const QString sRuta = dir.filePath(U("cuotas.xlsx"));
    TProgresoEspia p;
    EstablecerIndicadorProgreso(&p);
    QList<TPeticionArchivo> peticiones;
    // The chosen name has no extension, while sRuta, read back later, has .xlsx: the export must
    // add it.
    QString sElegida = dir.filePath(U("cuotas"));
    // sElegida is captured by reference, so the test steers later saves by changing it: empty
    // means a cancelled dialog, anything else is the chosen path.
    EstablecerSelectorArchivos([&](const TPeticionArchivo& pe) {
        peticiones << pe;
        TRespuestaArchivo r;
        r.fCancelado = sElegida.isEmpty();
        r.sRuta = sElegida;
        return r;
    });
    EXPECT_TRUE(d.GuardarDiseno());
    ASSERT_EQ(peticiones.size(), 1);
    EXPECT_TRUE(peticiones[0].fGuardar);
    EXPECT_EQ(peticiones[0].slFiltros, QStringList{U("Ficheros Microsoft Excel (*.xlsx *.XLSX)")});
    EXPECT_EQ(mensajes.mensajes.back().sTexto, U("Fichero XLS creado"));
    EXPECT_FALSE(p.fAbierto);
    EXPECT_EQ(p.slTitulos, QStringList{U("Preparando datos para exportar")});
    const QList<QStringList> filas = LeerHoja(sRuta);
    // One header row and three quotas.
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0], (QStringList{U("Descripción"), U("Condición"), U("Valor real"), U("Valor Teórico"), U("Tipo")}));
    // The two values are numeric cells, seen by the "n:" prefix, and the type is written by name.
    // Row 2 of the sheet is the second quota, because row 0 is the header.
    EXPECT_EQ(filas[2], (QStringList{U("SEXO=\"sexo 2\""), U("SEXO=2"), U("n:0"), U("n:0"), U("Tarvik")}));

    // A refused replace keeps the old file; a cancelled save writes nothing.
    QFile::remove(sRuta);
    {
        // The inner block closes the file, and so writes its content out, before GuardarDiseno
        // looks at it.
        QFile f(sRuta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }
    mensajes.mensajes.clear();
    mensajes.Responder(nResNo);
    EXPECT_FALSE(d.GuardarDiseno());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("ya existe")));
    QFile f(sRuta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("viejo"));
    sElegida.clear();
    mensajes.mensajes.clear();
    EXPECT_FALSE(d.GuardarDiseno());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_FALSE(p.fAbierto);
    // An unwritable target: a warning naming it, no success message.
    sElegida = dir.filePath(U("no/hay/x.xlsx"));
    EXPECT_FALSE(d.GuardarDiseno());
    // The cancelled save left no message, so without clearing the list again this one can only
    // come from the failed write.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("x.xlsx")));
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
    // Hidden files are listed as well, so that a temporary file left behind by any of the saves
    // would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{U("cuotas.xlsx")});
}

// "Guardar diseño de cuotas" fills the hidden export grid, also when the save is cancelled.
TEST_F(DisenoCuotasTest, RejillaOcultaDeExportacion)
{
    Campo("SEXO", 2);
    NuevaCuota(U("SEXO=1"), U("SEXO=\"sexo 1\""), QString(), QString(), 1, 0, 0, 0, 1);
    TFormDefCuotas f;
    f.show();
    QApplication::processEvents();
    auto* g = f.findChild<TAdvStringGrid*>(U("GridAux"));
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EstablecerSelectorArchivos([](const TPeticionArchivo&) {
        TRespuestaArchivo r;
        r.fCancelado = true;
        return r;
    });
    f.btnGuardarClick();
    ASSERT_EQ(g->ColCount(), 5);
    // The header, the one quota and an empty trailing row, which is checked below through Cells(1,
    // 2). Cells takes the column first and then the row.
    ASSERT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(3, 0), U("Valor Teórico"));
    EXPECT_EQ(g->Cells(0, 1), U("SEXO=\"sexo 1\""));
    EXPECT_EQ(g->Cells(4, 1), U("Tarvik"));
    EXPECT_EQ(g->Cells(1, 2), QString());
    f.hide();
}

// Without quotas each grid shows its header and one row numbered 1.
TEST_F(DisenoCuotasTest, DialogoSinCuotas)
{
    Campo("SEXO", 2);
    TFormDefCuotas f;
    f.show();
    QApplication::processEvents();
    for (const TAdvStringGrid* g : {f.gridCuotas, f.GridInfo, f.Gridborradas}) {
        EXPECT_EQ(g->RowCount(), 2) << g->objectName().toStdString();
        EXPECT_EQ(g->Cells(0, 1), U("1")) << g->objectName().toStdString();
    }
}

TEST_F(DisenoCuotasTest, Dialogo)
{
    Campo("SEXO", 2);
    Campo("EDAD", 3);
    NuevaCuota(U("SEXO=1"), U("d"), QString(), QString(), 2, 0, 0, 0, 1);
    NuevaCuotaBorrada(U("SEXO=2"), 1);
    // The dialog is built after the quotas because it takes its working copy from the store.
    TFormDefCuotas f;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), U("Establecer cuotas"));
    EXPECT_EQ(f.ItemSel(), 1);
    EXPECT_EQ(f.ItemTipo(), 2);
    EXPECT_EQ(f.ItemSistema(), 0);
    // The header, one quota and the trailing row. The later counts follow the same sum: n quotas
    // give n + 2 rows.
    EXPECT_EQ(f.gridCuotas->RowCount(), 3);
    EXPECT_EQ(f.gridCuotas->Cells(2, 1), U("General"));
    EXPECT_EQ(f.gridCuotas->Cells(3, 1), U("De campo"));
    EXPECT_EQ(f.Gridborradas->Cells(1, 1), U("SEXO=2"));
    EXPECT_EQ(f.Gridborradas->Cells(0, 2), QString());
    EXPECT_EQ(f.ImageListVar->count(), 2);
    EXPECT_EQ(f.ImageListSeleccionadas->count(), 1);
    // The working copy under the dialog's own names.
    ASSERT_EQ(f.ListaRegCuotas.size(), 1u);
    EXPECT_EQ(f.ListaRegCuotas[0]->sCond, U("SEXO=1"));
    ASSERT_EQ(f.ListaRegCuotasElim.size(), 1u);
    EXPECT_EQ(f.ListaGrpCuotas.size(), 1u);
    EXPECT_EQ(TFormDefCuotas::DameDescripCondicion(U("SEXO=2")), U("SEXO=\"sexo 2\""));
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // A picture of the dialog as a user sees it, when asked for.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/defcuotas.png"));

    // The toolbar follows the page.
    EXPECT_FALSE(f.btnRevertir->isVisible());
    // The pages are 0 for the quotas and 2 for the deleted rows. Restoring is offered only on the
    // latter, where deleting makes no sense.
    f.PageControl1->setCurrentIndex(2);
    EXPECT_TRUE(f.btnRevertir->isVisible());
    EXPECT_FALSE(f.btnEliminar->isVisible());
    EXPECT_FALSE(f.btnComodines->isVisible());
    f.PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(f.btnEliminar->isVisible());

    // The combination menu offers Copy with lines, Paste without; a paste shows "Regenerar cuotas".
    f.PrepararMenus();
    EXPECT_TRUE(f.mnCopiarComb->isVisible());
    EXPECT_FALSE(f.mnPegarComb->isVisible());
    f.ImageListSeleccionadas->clear();
    // The menu state is worked out when PrepararMenus runs, not when the list changes, so it is
    // called again after clearing.
    f.PrepararMenus();
    EXPECT_TRUE(f.mnPegarComb->isVisible());
    TMisc::EscribirTextoPort(U("EDAD\r"));
    f.PegarCombinaciones();
    EXPECT_TRUE(f.btnRegenerar->isVisible());
    f.btnRegenerarClick();
    EXPECT_FALSE(f.btnRegenerar->isVisible());
    // The pasted line replaces the old quotas: EDAD has three codes, which gives 3 + 2 = 5 rows.
    EXPECT_EQ(f.gridCuotas->RowCount(), 5);
    // The variable list shows the line's variables selected.
    EXPECT_FALSE(f.ImageListVar->item(0)->isSelected());
    EXPECT_TRUE(f.ImageListVar->item(1)->isSelected());
    // Pasted deleted conditions show "Procesar borrados", which deletes the matching rows.
    TMisc::EscribirTextoPort(U("EDAD=2\r"));
    f.PegarBorradas();
    EXPECT_TRUE(f.btnProcesar->isVisible());
    f.btnProcesarClick();
    EXPECT_FALSE(f.btnProcesar->isVisible());
    EXPECT_EQ(f.gridCuotas->RowCount(), 4);
    // The earlier SEXO=2 has gone from the deleted list because the regeneration left no SEXO
    // group.
    EXPECT_EQ(f.Gridborradas->Cells(1, 1), U("EDAD=2"));

    // Wildcard deletion through the pattern dialog, with its count.
    EstablecerEjecutorModal([](QDialog& dlg) {
        // The executor stands in for the modal loop, which would otherwise wait for a user. It
        // fills in the pattern dialog, accepts it and hands back its result, as a real run would.
        if (auto* b = qobject_cast<TFormBorraCuotas*>(&dlg)) {
            b->EditFiltro->setText(U("EDAD=#"));
            b->btnAceptarClick();
        }
        return dlg.result();
    });
    mensajes.mensajes.clear();
    f.btnComodinesClick();
    EstablecerEjecutorModal({});
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.back().sTexto, U("Eliminadas 2 cuotas"));
    // EDAD=1 and EDAD=3 were the last two, so only the header and the row numbered 1 remain.
    EXPECT_EQ(f.gridCuotas->RowCount(), 2);

    // Restore from the deleted page, a selection reaching the trailing row.
    TDisenoCuotas& d2 = f.Diseno();
    d2.GenerarCuotas({U("SEXO")}, false, 0, 0, false);
    // The rows were added straight to the working copy, which does not refresh the grid; without
    // this call the selection below would act on old rows.
    f.MuestraRegCuotas();
    // A selection is left, top, right, bottom, so this is row 1 across three columns. SEXO=1 is
    // deleted, and it stays restorable because SEXO=2 keeps the group alive.
    f.gridCuotas->SetSelection({1, 1, 3, 1});
    f.btnEliminarClick();
    const int nBorradas = int(d2.ListaRegCuotasElim.size());
    ASSERT_GE(nBorradas, 1);
    f.PageControl1->setCurrentIndex(2);
    // The range starts at the last deleted row and ends in the trailing one, which has no entry
    // behind it. Exactly one row must therefore be restored.
    f.Gridborradas->SetSelection({1, nBorradas, 1, f.Gridborradas->RowCount() - 1});
    f.btnRevertirClick();
    EXPECT_EQ(int(d2.ListaRegCuotasElim.size()), nBorradas - 1);
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
}

// A regeneration refused for a name not offered leaves the radio groups as
// the user set them and "Regenerar cuotas" shown.
TEST_F(DisenoCuotasTest, RegeneracionRechazadaConservaLasOpciones)
{
    Campo("SEXO", 2);
    TFormDefCuotas f;
    f.show();
    QApplication::processEvents();
    // Both radio groups are set by hand before the paste, so any change made by the refused
    // regeneration would show.
    f.SetItemSel(0);
    f.SetItemSistema(1);
    f.ImageListSeleccionadas->clear();
    TMisc::EscribirTextoPort(U("PESO\r"));
    f.PegarCombinaciones();
    f.btnRegenerarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Variable no válida para crear cuotas:PESO"));
    EXPECT_EQ(f.ItemSel(), 0);
    EXPECT_EQ(f.ItemSistema(), 1);
    EXPECT_TRUE(f.btnRegenerar->isVisible());
    f.hide();
}

TEST_F(DisenoCuotasTest, RegistradoPorNombreDeClase)
{
    // The registration is an explicit call: the dialog can be found by the text of its class name
    // only after it has run.
    RegistrarDialogosLogica();
    EXPECT_TRUE(DialogoRegistrado(U("TFormDefCuotas")));
}
