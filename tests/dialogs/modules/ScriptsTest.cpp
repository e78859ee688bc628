// The scripts review: the blocks of one text, the walk over the study's
// texts in the review's order, the grid and its copy.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "dialogs/modules/FRScripts.h"
#include "dialogs/modules/RevisionScripts.h"
#include "editing/FlujosModulos.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QPushButton>

namespace {

// These tests check how script blocks are cut out of a text, how they are gathered over a whole
// study, and how the dialog lists and copies them. The fixture helpers add questions and auxiliary
// texts to the study that EntornoModulos provides. The walk's rows are flattened into strings
// joined by bars, so one list comparison checks content and order together. Study data has to be
// in place before FormShow, which fills the grid.
class Scripts : public EntornoModulos {
public:
    static QString S(const char* s) { return U("<script>") + U(s) + U("</script>"); }
    // The new question is fetched back as the last one of page 1, so this relies on NuevaPregunta
    // appending. In the walk test nBloque selects the kind: 1 goes with an item table, 2 with the
    // selector, 4 with an entity.
    TPregunta* Pregunta(const char* sNom, int nBloque)
    {
        NuevaPregunta(1, U(sNom));
        TPregunta* q = DamePregunta(1, NumPreguntas(1));
        q->sNomPre = U(sNom);
        q->Bloque = nBloque;
        return q;
    }
    void TextoAux(const char* sVar, int nPos, const QString& s, int nIdioma = 1)
    {
        auto* t = new TTXTDeVar();
        t->nPos = nPos;
        t->GuardaTxtDeVar(nIdioma, s);
        V(sVar)->ilTextDeVar.Add(t);
    }
    // A row becomes location|component|name|script, so an empty name shows up as two bars in a
    // row, as in the selector's "Selector ind.||".
    static QStringList Filas(const std::vector<TFilaScript>& v)
    {
        QStringList sl;
        for (const TFilaScript& f : v) sl << QStringList{f.sUbicacion, f.sComponente, f.sNombre, f.sScript}.join(u'|');
        return sl;
    }
};

}   // namespace

TEST_F(Scripts, BloquesDeUnTexto)
{
    // fTiene is the expected return value. A damaged block also counts as having scripts, with the
    // error text standing in for the block. The upper-case tag yields nothing, so the search is
    // case-sensitive.
    const struct {
        const char *sTexto, *sScripts;
        bool fTiene;
    } casos[] = {
        {"sin nada", "", false},
        {"<SCRIPT>x</SCRIPT>", "", false},
        {"a<script>x</script>b", "<script>x</script>", true},
        {"<script>1</script> y <script src=\"a.js\"></script>fin", "<script>1</script><script src=\"a.js\"></script>", true},
        {"<script>sin cierre", "Script con errores.", true},
        {"</script> antes <script>x", "Script con errores.", true},
        // The first block ends before it begins; what remains holds no "<script".
        {"</script><script>x</script>", "Script con errores.", true},
        {"<script>a</script><script>b", "<script>a</script>Script con errores.", true},
    };
    for (const auto& c : casos) {
        // Starting from a non-empty string proves that the result replaces the old content, even
        // when no script is found.
        QString s = U("previo");
        EXPECT_EQ(ScriptsDeTexto(U(c.sTexto), s), c.fTiene) << c.sTexto;
        EXPECT_EQ(s, U(c.sScripts)) << c.sTexto;
    }
}

TEST_F(Scripts, RecorridoEnElOrdenDeLaRevision)
{
    NuevoEncabezadoPie(-1, U("Enc"), 10);
    NuevoEncabezadoPie(-2, U("Pie"), 10);
    NuevoTexto(1, -1, U("e"));
    DameTexto(1, -1, 1)->GuardaTexto(1, S("h"));
    NuevoTexto(1, -2, U("p"));
    DameTexto(1, -2, 1)->GuardaTexto(1, S("f"));
    // Ordinary question Q1: aux texts of its fields (not of a table's row
    // field), texts whose number is their index.
    TPregunta* q1 = DamePregunta(1, 1);
    q1->sNomPre = U("Q1");
    // Only the block itself is expected in the row; the leading "ver " is dropped.
    TextoAux("A2", 4, U("ver ") + S("aux"));
    TextoAux("A2", 0, U("sin script"));
    TextoAux("A3", 0, S("tabla"));
    // This turns A3 into a table's row field, so its "tabla" script must be missing from the
    // expected rows.
    V("A3")->nCuadro = 0;
    NuevoTexto(1, 1, U("t1"));
    DameTexto(1, 1, 1)->GuardaTexto(1, S("t1"));
    NuevoTexto(1, 1, U("t2"));
    DameTexto(1, 1, 2)->GuardaTexto(1, S("t2"));
    // The second text now carries number 5 at index 2, and its script is therefore absent from the
    // expected list.
    DameTexto(1, 1, 2)->nTex = 5;
    // Item-table question.
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = U("T");
    Pregunta("TAB", 1)->nTitems = t->nTablaitems;
    t->GuardaTextoPreg(1, S("pre"));
    t->GuardaTextoPie(1, S("pie"));
    // One table row with a script on both sides yields two result rows under the same name, left
    // before right.
    auto* fila = new TTXTTITextos();
    fila->GuardaTextoTI(1, S("izq"));
    fila->GuardaDerechaTI(1, S("dcha"));
    t->ilTextos.Add(fila);
    // Selector question.
    Pregunta("SEL", 2);
    Est().nSelIndividuo = std::make_unique<TSelIndividuos>();
    Est().nSelIndividuo->GuardaTextoPreg(1, S("sel"));
    // Entity question: its first text, then its modules.
    Pregunta("HUB", 4);
    // HUB is the fourth question of page 1, after Q1, TAB and SEL. Its entity is reached through
    // the field's sEntidad, which must equal the entity's nombre.
    AnyadeVariablePreg(1, 4, NuevaVariable(U("BOTON"), tvCatNom, true));
    V("BOTON")->sEntidad = U("ENT");
    NuevoTexto(1, 4, U("hub"));
    DameTexto(1, 4, 1)->GuardaTexto(1, S("ent"));
    auto* ent = new TEntidad();
    ent->nombre = U("ENT");
    auto* m = new TModulos();
    m->nombre = U("M1");
    m->GuardaTextoPreg(1, S("mod"));
    ent->ListModulos.Add(m);
    Est().ListEntidades.Add(ent);

    const QString p = U("Página 1 ");
    EXPECT_EQ(Filas(FilasScripts(1)),
              QStringList({U("Encabezado|Texto|Encabezado|") + S("h"), U("Pie|Texto|Pie|") + S("f"),
                           p + U("Q1|Variable|Textos auxiliares de A2|") + S("aux"),
                           p + U("Q1|Texto|") + DameTexto(1, 1, 1)->sNombre + u'|' + S("t1"),
                           p + U("TAB|Tabla Items|T|") + S("pre"), p + U("TAB|Tabla Items|T Pie|") + S("pie"),
                           p + U("TAB|Tabla Items|Texto Tabla Ítems T|") + S("izq"),
                           p + U("TAB|Tabla Items|Texto Tabla Ítems T|") + S("dcha"),
                           p + U("SEL|Selector ind.||") + S("sel"), p + U("HUB|Entidad: ENT| Texto|") + S("ent"),
                           p + U("HUB|Entidad: ENT Mod:M1| Texto|") + S("mod")}));
}

TEST_F(Scripts, DialogoEnElIdiomaPorDefectoYSuCopia)
{
    TFormScripts vacio;
    vacio.FormShow();
    // Without scripts the grid still has two rows, the header and one blank row.
    EXPECT_EQ(vacio.Grid->RowCount(), 2);
    EXPECT_TRUE(vacio.Grid->Cells(0, 1).isEmpty());
    EXPECT_EQ(vacio.Grid->Cells(4, 0), U("Script"));

    auto* l2 = new TIdiomas();
    l2->nIdioma = 2;
    l2->fdefecto = true;
    Est().ListIdiomas[0]->fdefecto = false;
    Est().ListIdiomas.Add(l2);
    DamePregunta(1, 1)->sNomPre = U("Q1");
    // This script exists only in language 1. The default is now language 2, so just A2 and A4 are
    // listed.
    TextoAux("A1", 0, S("uno"), 1);
    TextoAux("A2", 0, U("<script>a\r\nb\tc\nd</script>"), 2);
    TextoAux("A4", 0, S("cuatro"), 2);
    TFormScripts f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Localización scripts"));
    ASSERT_EQ(f.Grid->RowCount(), 3);
    EXPECT_EQ(f.Grid->Cells(0, 1), U("1"));
    EXPECT_EQ(f.Grid->Cells(3, 1), U("Textos auxiliares de A2"));
    // The grid keeps the line breaks; the copy gives one line of four fields per row.
    EXPECT_EQ(f.Grid->Cells(4, 1), U("<script>a\r\nb\tc\nd</script>"));
    // The rectangle is left, top, right, bottom: columns 1 to 4 of rows 1 and 2, leaving out the
    // row number in column 0.
    f.Grid->SetSelection({1, 1, 4, 2});
    f.btnCopiarClick();
    // A CRLF pair, a tab and a lone line feed each turn into one space, so a script cannot split
    // its row or its field.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Página 1 Q1\tVariable\tTextos auxiliares de A2\t<script>a b c d</script>\r\n"
                                        "Página 1 Q1\tVariable\tTextos auxiliares de A4\t") +
                                          S("cuatro") + U("\r\n"));
    // isVisibleTo answers for the state the buttons would have with the dialog on screen, so it
    // works before show().
    for (QPushButton* b : {f.btnAceptar, f.btnBorrar, f.btnPegar}) EXPECT_FALSE(b->isVisibleTo(&f));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // Row 1 holds a script of three lines and row 2 a single line, so the first must be taller.
    EXPECT_GT(f.Grid->RowHeights(1), f.Grid->RowHeights(2));
}
