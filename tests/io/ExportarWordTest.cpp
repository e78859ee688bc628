// The questionnaire's Word document: the body's paragraphs and styles, the
// optional parts, the tables inside questions and the mends, read back from
// the written document.
#include "../editing/EntornoEdicion.h"

#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "common_ui/EnlacesApp.h"
#include "io/ExportarCuestionarioWord.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "platform/PaqueteZip.h"
#include "platform/TMsWord.h"

#include <QFile>

// Exports small studies to Word, reads the written file back and compares its paragraphs, styles
// and tables with the expected ones. The fixture's helpers add fields, item tables and surrounding
// texts to page 1; Exportar writes the document and rereads it into doc, and Cuerpo turns that
// into lines that can be compared as a list. The raw XML serves for widths, heights and style ids.
// Warnings collect in mensajes, which SetUp empties. This printer makes a failed comparison show
// strings as readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ExportarWord : public EntornoEdicion {
protected:
    // Several tests call this and TearDown by hand to get a fresh study for each case. The
    // messages are cleared last because tests count the warnings and would also count any shown
    // during set-up.
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        Est().sNomEst = U("Mi estudio");
        Est().sCodigo = U("EST1");
        Est().fSepPag = true;
        Est().ListVersiones.Add(std::make_unique<TVersiones>());
        Est().ListVersiones.Last()->version = 3;
        mensajes.mensajes.clear();
    }
    QString Ruta() const { return carpeta.Archivo(QStringLiteral("salida.docx")); }

    // A question on page 1 and a field in it; its registry number.
    int Campo(const QString& sNombre, TTipoVar tipo, int nMetodo, int nSubMetodo, const QStringList& codigos = {})
    {
        NuevaPregunta(1, QStringLiteral("Q_") + sNombre);
        // The new question is the last one on the page, so NumPreguntas, asked after the question
        // is made, gives its number. Codes get values from 1 upwards: Hombre and Mujer become 1
        // and 2.
        const int nPreg = NumPreguntas(1);
        const int n = NuevaVariable(sNombre, tipo, true);
        AnyadeVariablePreg(1, nPreg, n);
        TVariableQue* v = DameVariable(n);
        v->Metodo = nMetodo;
        v->SubMetodo = nSubMetodo;
        for (int i = 0; i < codigos.size(); ++i) NuevoCodigo(n, codigos[i], QString::number(i + 1));
        return n;
    }
    TVariableQue& V(int n) { return *DameVariable(n); }
    // nPos names the place around the field: 1 is top centre, 3 left, 6 bottom centre and 7 bottom
    // right.
    static void TextoAlrededor(TVariableQue& v, int nPos, const QString& s)
    {
        v.ilTextDeVar.Add(std::make_unique<TTXTDeVar>());
        v.ilTextDeVar.Last()->nPos = nPos;
        v.ilTextDeVar.Last()->GuardaTxtDeVar(1, s);
    }
    // An item-table question on page 1 with the given rows.
    TTablaitems& TablaItems(const QString& sNombre, const QStringList& filas)
    {
        TTablaitems* t = NuevaTablaItems();
        t->sNomTabla = sNombre;
        NuevaPregunta(1, QStringLiteral("Q_") + sNombre);
        TPregunta* q = DamePregunta(1, NumPreguntas(1));
        // Bloque 1 with nTitems set to the table's number is what makes the question show an item
        // table instead of fields.
        q->Bloque = 1;
        q->nTitems = t->nTablaitems;
        for (const QString& f : filas) NuevoTextoTI(t, f, QString(), QString(), 1, 0, false, 0, false);
        return *t;
    }
    // The list holds the sub-table through a pointer, so the reference returned stays valid when
    // further sub-tables are added.
    static TSubTablaitems& Subtabla(TTablaitems& t, const QString& sNombre, TTipoVar tipo, int nTipotabla = nTablaNormal)
    {
        t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        TSubTablaitems& s = *t.ilSubtablas.Last();
        s.sNombre = sNombre;
        s.Tipo = tipo;
        s.Tipotabla = nTipotabla;
        return s;
    }

    // The export's result and the reading are kept apart, because an export can fail and still
    // leave a readable file. doc is emptied first, but the file isn't removed: after a failed
    // export, a file from an earlier one would be read again, so a test that expects no file has
    // to delete it beforehand.
    bool Exportar(const TPartesWord& partes = {})
    {
        const bool f = ExportarCuestionarioWord(Ruta(), partes);
        QString e;
        doc = TDocumentoLeido();
        leido = QFile::exists(Ruta()) && LeerDocumentoWord(Ruta(), doc, e);
        return f;
    }
    static TPartesWord Todas()
    {
        TPartesWord p;
        p.fill(true);
        return p;
    }
    // The braces start with all parts off, so a test names just the parts it wants.
    static TPartesWord Con(std::initializer_list<TParteWord> l)
    {
        TPartesWord p{};
        for (TParteWord x : l) p[x] = true;
        return p;
    }
    // The body as lines: "style|text" per paragraph, "#n" for table n.
    QStringList Cuerpo() const
    {
        QStringList l;
        for (const TParrafoLeido& p : doc.parrafos) {
            if (p.nTabla >= 0) l << u'#' + QString::number(p.nTabla);
            else l << p.sEstilo + u'|' + p.sTexto + (p.fSaltoPagina ? QStringLiteral("<pag>") : QString());
        }
        return l;
    }
    bool Tiene(const QString& s) const { return Cuerpo().contains(s); }
    // Gives the document part as raw bytes, for details such as widths and heights. It stays empty
    // when the package can't be read, so a search in it then finds nothing.
    QByteArray Xml() const
    {
        QFile f(Ruta());
        TPaqueteZipLectura z;
        QString e;
        QByteArray b;
        if (f.open(QIODevice::ReadOnly) && z.Abrir(f.readAll(), e)) z.Leer("word/document.xml", b, e);
        return b;
    }
    // Position of the first line that is s, from nDesde on; -1 when none.
    int Pos(const QString& s, int nDesde = 0) const { return int(Cuerpo().indexOf(s, nDesde)); }

    TDocumentoLeido doc;
    bool leido = false;
};

}   // namespace

TEST_F(ExportarWord, SinOpcionesCabeceraPreguntasYCampos)
{
    NuevaPregunta(1, U("Q1"));
    NuevoTexto(1, 1, U("<p>¿Cuál es su <b>edad</b>?</p>"));
    AnyadeVariablePreg(1, 1, NuevaVariable(U("EDAD"), tvNumMet, true));
    const int s = Campo(U("SEXO"), tvCatNom, 1, 0, {U("Hombre"), U("Mujer")});
    // The filter, the jump, the order and the extra text must leave no trace below, since no
    // optional part is asked for.
    NuevoFiltro(s, U("EDAD"), U("EDAD>18"), U("adulto"), U("var"), 0);
    NuevoSalto(s, U("EDAD"), U("SEXO=1"), QString(), U("var"), 0, false);
    V(s).Orden = 1;
    V(s).GuardaTexExt(1, U("Sexo"));
    // A text box with codes gets a card pointer; a hidden computed field the note.
    Campo(U("CAJA"), tvCatNom, 0, 0, {U("Sí"), U("No")});
    V(Campo(U("OCULTA"), tvAlf, 0, 0)).fOculta = true;
    Campo(U("RARA"), tvNoDef, 0, 0);
    ASSERT_TRUE(Exportar());
    ASSERT_TRUE(leido);
    EXPECT_EQ(doc.sCabecera, U("Estudio: Mi estudio\nClave: EST1 - Versión 3"));
    // A field is its name line, the answer, and a closing paragraph holding one blank; each
    // question then ends with an empty Fin Bloque. Vertical codes are text, a tab and the value.
    // The last two lines close the page, the second with the page break that fSepPag asks for.
    EXPECT_EQ(Cuerpo(), (QStringList{
                            U("Pregunta|¿Cuál es su edad?"),
                            U("Nombre de Campo|[EDAD] (Numérica métrica)"),
                            U("|__________"),
                            U("Fin Campo| "),
                            U("Fin Bloque|"),
                            U("Nombre de Campo|[SEXO] (Categoría nominal)"),
                            U("Respuesta|Hombre\t1"),
                            U("Respuesta|Mujer\t2"),
                            U("Fin Campo| "),
                            U("Fin Bloque|"),
                            U("Nombre de Campo|[CAJA] (Categoría nominal)"),
                            U("|__________"),
                            U("Nombre de Campo|Tarjeta 1"),
                            U("Fin Campo| "),
                            U("Fin Bloque|"),
                            U("Nombre de Campo|[OCULTA] (Alfanumérica)"),
                            U("|__________"),
                            U("Nombre de Campo|Variable oculta y autocalculada"),
                            U("Fin Campo| "),
                            U("Fin Bloque|"),
                            U("Nombre de Campo|[RARA] ()"),
                            U("|__________"),
                            U("Fin Campo| "),
                            U("Fin Bloque|"),
                            U("|"),
                            U("|<pag>"),
                        }));
    // Codes listed downwards and answer lines are plain paragraphs, so nothing here needs a table.
    EXPECT_TRUE(doc.tablas.empty());
}

TEST_F(ExportarWord, TarjetasDeLasCajasDeTexto)
{
    Est().fSepPag = false;
    // Method 0 shows a text box, so the codes aren't listed in the question and go to a card
    // instead. The card number runs on from field to field, here 1 for CAJA and 2 for OTRA.
    Campo(U("CAJA"), tvCatNom, 0, 0, {U("<b>Sí</b>"), U("No")});
    Campo(U("OTRA"), tvCatNom, 0, 0, {U("A")});
    ASSERT_TRUE(Exportar(Con({pwTarjetas})));
    const int p1 = Pos(U("Nombre de Campo|Tarjeta 1"));
    const int p2 = Pos(U("Nombre de Campo|Tarjeta 2"));
    ASSERT_GE(p1, 0);
    ASSERT_GT(p2, p1);
    // Without page breaks the cards begin on a new page, and so does each
    // card after the first; each card's codes as stored.
    const int c1 = Pos(U("Pregunta|Tarjeta 1<pag>"));
    ASSERT_GT(c1, p2);
    EXPECT_EQ(Cuerpo().mid(c1, 5), (QStringList{U("Pregunta|Tarjeta 1<pag>"), U("|"), U("Respuesta|<b>Sí</b>\t1"),
                                               U("Respuesta|No\t2"), U("|")}));
    EXPECT_EQ(Cuerpo().mid(c1 + 5), (QStringList{U("Pregunta|Tarjeta 2<pag>"), U("|"), U("Respuesta|A\t1"), U("|")}));
}

TEST_F(ExportarWord, LineaDelNombreConRotacionYTextoExtra)
{
    // nOrden 1 gives rotating codes and 2 random ones, but an entry in OrdenCods wins: nOrden 1
    // with a condition reads as conditioned order. Without pwRotVar the line says nothing of
    // order. The expected lines are separated by semicolons, so none may contain one.
    const struct {
        int nOrden;
        bool fCondicionado;
        int nMetodo, nSubMetodo;
        bool fRotVar, fTextExt;
        const char* sLineas;
    } casos[] = {
        {1, false, 1, 0, true, false, "Nombre de Campo|[P] (Múltiple) (Códigos rotatorios);Respuesta|Uno\t1"},
        {2, false, 1, 0, true, false, "Nombre de Campo|[P] (Múltiple) (Códigos aleatorios);Respuesta|Uno\t1"},
        {0, true, 1, 0, true, false, "Nombre de Campo|[P] (Múltiple) (Códigos con orden condicionado);Respuesta|Uno\t1"},
        {1, true, 1, 0, true, false, "Nombre de Campo|[P] (Múltiple) (Códigos con orden condicionado);Respuesta|Uno\t1"},
        {1, false, 1, 0, false, false, "Nombre de Campo|[P] (Múltiple);Respuesta|Uno\t1"},
        // The extra text in "Clave" only when asked for, the name line a
        // paragraph of its own before the codes ...
        {0, false, 1, 0, false, true, "Clave|Extra;Nombre de Campo|[P] (Múltiple);Respuesta|Uno\t1"},
        // ... and in "Pregunta" whatever the flags for these displays.
        {0, false, 0, 1, false, false, "Pregunta|Extra;Nombre de Campo|[P] (Múltiple);|__________"},
        {0, false, 1, 2, false, false, "Pregunta|Extra;Nombre de Campo|[P] (Múltiple);Respuesta|Uno\t1"},
    };
    for (const auto& c : casos) {
        // The framework has already run SetUp once. Each case starts with its own and ends with
        // TearDown, and the SetUp after the loop gives the framework's final TearDown something to
        // take down.
        SetUp();
        const int n = Campo(U("P"), tvMul, c.nMetodo, c.nSubMetodo, {U("Uno")});
        V(n).Orden = c.nOrden;
        if (c.fCondicionado) V(n).OrdenCods.Add(std::make_unique<TOrdenCodQue>());
        V(n).GuardaTexExt(1, U("Extra"));
        TPartesWord p{};
        p[pwRotVar] = c.fRotVar;
        p[pwTextExt] = c.fTextExt;
        ASSERT_TRUE(Exportar(p));
        const QStringList esperado = U(c.sLineas).split(u';');
        EXPECT_EQ(Cuerpo().mid(0, esperado.size()), esperado) << c.sLineas;
        TearDown();
    }
    SetUp();
}

TEST_F(ExportarWord, FiltrosSaltosYControles)
{
    const int a = Campo(U("A"), tvCatNom, 1, 0, {U("x")});
    const int b = Campo(U("B"), tvCatNom, 1, 0, {U("y")});
    V(b).GuardaTexExt(1, U("Segunda"));
    Campo(U("C"), tvCatNom, 1, 0, {U("z")});
    // A destination of ? means the next question, and a description made only of blanks counts as
    // none, so the condition itself is written. The second filter has a real description, which
    // replaces its condition.
    NuevoFiltro(a, U("?"), U("A=1"), U("   "), U("var"), 0);
    NuevoFiltro(a, U("B"), U("A=2"), U("si dos"), U("var"), 0);
    NuevoSalto(a, U("?"), U("A=1"), QString(), U("var"), 0, false);
    NuevoSalto(a, U("C"), U("A=2"), QString(), U("var"), 0, false);
    // A jump to an unknown field keeps its line but ends with no destination.
    NuevoSalto(a, U("NOEXISTE"), U("A=3"), QString(), U("var"), 0, false);
    NuevoSalto(a, U("B"), U("A=4"), QString(), U("var"), 0, false);
    NuevoControl(a, U("A=1"), 0, U("Mal"), false);
    NuevoControl(a, U("A=2"), 1, U("Ojo"), false);
    NuevoControl(a, U("A=3"), 2, U("Correo"), false);
    // Kinds 0, 1 and 2 have a wording; 7 has none and leaves the gap between the two full stops.
    NuevoControl(a, U("A=4"), 7, U("Otra"), false);
    ASSERT_TRUE(Exportar(Con({pwFiltros, pwSaltos, pwControles})));
    const QStringList l = Cuerpo();
    ASSERT_GE(l.size(), 6);
    // Filters and controls come before the field's name line and jumps after its codes, so the
    // name is at index 8: three lines of filters and five of controls precede it.
    EXPECT_EQ(l[0], U("Salto|Filtros:"));
    EXPECT_EQ(l[1], U("Salto|Si A=1 ir a la siguiente."));
    // The destination's extra text is added after its name when it has one, as B does and C does
    // not.
    EXPECT_EQ(l[2], U("Salto|Si si dos ir a [B] - Segunda"));
    EXPECT_EQ(l[3], U("Salto|Controles: "));
    EXPECT_EQ(l.mid(4, 4), (QStringList{U("Salto|Si A=1. No admitir. Mal"), U("Salto|Si A=2. Advertir. Ojo"),
                                        U("Salto|Si A=3. Envío de e-mail. Correo"), U("Salto|Si A=4. . Otra")}));
    EXPECT_EQ(l[8], U("Nombre de Campo|[A] (Categoría nominal)"));
    const int s = Pos(U("Salto|Saltos: "));
    ASSERT_GT(s, 8);
    EXPECT_EQ(l.mid(s + 1, 5), (QStringList{U("Salto|Si A=1 ir a la siguiente."), U("Salto|Si A=2 ir a [C]"),
                                            U("Salto|Si A=3 ir a "), U("Salto|Si A=4 ir a [B] - Segunda"),
                                            U("Fin Campo| ")}));
    // A field without any: no heading.
    EXPECT_EQ(Cuerpo().count(U("Salto|Filtros:")), 1);
}

TEST_F(ExportarWord, CondicionesDeCodigosEnVerticalYHorizontal)
{
    const int v = Campo(U("V"), tvCatNom, 1, 0);
    NuevoCodigo(v, U("Uno"), U("1"), U("EDAD>1"));
    NuevoCodigo(v, U("Dos"), U("2"));
    // Submethod 1 lays the codes out across the page, submethod 0 one under the other.
    const int h = Campo(U("H"), tvCatNom, 1, 1);
    NuevoCodigo(h, U("Uno"), U("1"), U("EDAD>1"));
    // Text and value are the same here, so the cell holds just 2 and a blank, where the first code
    // shows Uno→1.
    NuevoCodigo(h, U("2"), U("2"));
    ASSERT_TRUE(Exportar(Con({pwCondCod})));
    EXPECT_EQ(Cuerpo().mid(1, 3), (QStringList{U("Respuesta|Uno\t1"), U("RespuestaCond|EDAD>1"), U("Respuesta|Dos\t2")}));
    // Horizontal: one bordered row, the condition after a line break.
    ASSERT_EQ(doc.tablas.size(), 1u);
    EXPECT_EQ(doc.tablas[0].celdas, (std::vector<std::vector<QString>>{{U("Uno→1 \nEDAD>1"), U("2 ")}}));
    EXPECT_TRUE(doc.tablas[0].fBordes);
}

TEST_F(ExportarWord, FilaHorizontalDeMasDeQuinceCodigos)
{
    QStringList codigos;
    // Seventeen codes give a first row of fifteen, c1 to c15. The second row repeats c1 in its
    // first cell and goes on with c16, so index 1 of that row is the sixteenth code.
    for (int i = 1; i <= 17; ++i) codigos << QStringLiteral("c%1").arg(i);
    Campo(U("H"), tvCatNom, 1, 1, codigos);
    ASSERT_TRUE(Exportar());
    // One table: the second block's row follows in it, with no marker.
    ASSERT_EQ(doc.tablas.size(), 1u);
    ASSERT_EQ(doc.tablas[0].celdas.size(), 2u);
    EXPECT_EQ(doc.tablas[0].celdas[0][14], U("c15→15 "));
    EXPECT_EQ(doc.tablas[0].celdas[1][0], U("c1→1 "));
    EXPECT_EQ(doc.tablas[0].celdas[1][1], U("c16→16 "));
    for (const auto& f : doc.tablas[0].celdas)
        for (const QString& c : f) EXPECT_FALSE(c.contains(U("@@@")));
}

TEST_F(ExportarWord, TablaDeItemsConDesplegablesFilasAbiertasYCondiciones)
{
    // The condition operators are written in the interface's language: with en, Y becomes AND and
    // O becomes OR. The function is global, so it is emptied after the export to keep the setting
    // from reaching later tests.
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    TTablaitems& t = TablaItems(U("TI"), {});
    NuevoTextoTI(&t, U("Fila <b>uno</b>"), U("Dcha"), U("P1=1 Y P2=2"), 1, 0, true, 0, false);
    // The last argument opens the row, which adds an answer line under its text.
    NuevoTextoTI(&t, U("Otra"), QString(), QString(), 1, 0, false, 0, true);
    t.GuardaTextoPreg(1, U("<p>Valore</p>"));
    t.GuardaTextoPie(1, U("Pie de tabla"));
    t.Porcent = 30;
    t.PorcentDerecha = 10;
    Subtabla(t, U("A"), tvCatNom).nOrdenCods = 1;
    NuevoCodigoTI(&t, 0, U("Sí"), U("1"), U("P1=1 O P2=1"), 1, 0, 0);
    NuevoCodigoTI(&t, 0, U("No"), U("2"), QString(), 1, 0, 0);
    // nMosCombo 1 makes a drop-down. Its codes go to a lettered card before the table and the
    // cells only point to it: B, with Rojo, gets card A; C, with no codes, gets card B with an
    // answer line.
    Subtabla(t, U("B"), tvMul).nMosCombo = 1;
    NuevoCodigoTI(&t, 1, U("Rojo"), U("7"), QString(), 1, 0, 0);
    Subtabla(t, U("C"), tvCatNom).nMosCombo = 1;
    Subtabla(t, U("D"), tvAlf, nTablaTexto).GuardaTexto2(1, U("Escriba"));
    for (int i = 0; i < 4; ++i) t.Guardacabecera(i, 1, QStringLiteral("Cab%1").arg(i));
    ASSERT_TRUE(Exportar(Con({pwRotCodTab, pwCondFilTab, pwCondCodTab})));
    gEnlacesApp.IdiomaInterfaz = {};
    const int n = Pos(U("Pregunta|Valore"));
    ASSERT_GE(n, 0);
    // The blanks inside the name line, double ones included, are part of what is compared. Only A
    // has nOrdenCods set, so only its bracket mentions the order.
    EXPECT_EQ(Cuerpo().mid(n, 9),
              (QStringList{U("Pregunta|Valore"),
                           U("Nombre de Campo|[TI,TABLA] (Subtabla A Categoría nominal - Códigos rotatorios) "
                             "(Subtabla B -  Múltiple )(Subtabla C -  Categoría nominal )(Subtabla D -  Alfanumérica )"),
                           U("Pregunta|Tarjeta A"), U("Respuesta|Rojo\t7"), U("Pregunta|Tarjeta B"), U("|__________"),
                           U("#0"), U("Pregunta|Pie de tabla"), U("Pregunta|")}));
    ASSERT_EQ(doc.tablas.size(), 1u);
    const TTablaLeida& tb = doc.tablas[0];
    // The sub-tables' headings over their own columns; the operators in English.
    EXPECT_EQ(tb.celdas[0], (std::vector<QString>{QString(), U("Cab0"), U("Cab1"), U("Cab2"), U("Cab3")}));
    // A has two codes, so its heading spans two columns. The heading row adds up to 1+2+1+1+1 = 6
    // of the seven columns, as it ends before the right-hand text.
    EXPECT_EQ(tb.spans[0], (std::vector<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(tb.celdas[1], (std::vector<QString>{QString(), U("Sí\nP1=1 OR P2=1"), U("No"), QString(), QString(),
                                                  U("Escriba"), QString()}));
    EXPECT_EQ(tb.celdas[2], (std::vector<QString>{U("Fila uno\nP1=1 AND P2=2"), U("1"), U("2"), U("Ver tarjeta A"),
                                                  U("Ver tarjeta B"), QString(), U("Dcha")}));
    EXPECT_EQ(tb.celdas[3][0], U("Otra\n__________"));
    // 30 % and 10 % for the texts, the rest shared: 12 % for each of five.
    const QByteArray x = Xml();
    // Word writes these percentages in fiftieths: 30 % is 1500 and 10 % is 500. The remaining 60 %
    // over five data columns is 12 % each, which is 600.
    EXPECT_TRUE(x.contains("<w:tcW w:w=\"1500\" w:type=\"pct\"/>"));
    EXPECT_TRUE(x.contains("<w:tcW w:w=\"500\" w:type=\"pct\"/>"));
    EXPECT_TRUE(x.contains("<w:tcW w:w=\"600\" w:type=\"pct\"/>"));
}

TEST_F(ExportarWord, LineaDeLaTablaDeItemsYSuLetraPorTabla)
{
    // With one sub-table, the row order or the code order is added to the name line in brackets of
    // its own; an entry in OrdenCods gives conditioned order. With two sub-tables, each bracket
    // holds name, type and order together.
    const struct {
        int nOrden;
        bool fCondFilas;
        int nOrdenCods;
        int nSubtablas;
        const char* sLinea;
    } casos[] = {
        {1, false, 0, 1, "[T,TABLA] (Múltiple) (Filas rotatorias) "},
        {2, false, 0, 1, "[T,TABLA] (Múltiple) (Filas aleatorias) "},
        {0, true, 0, 1, "[T,TABLA] (Múltiple) (Filas con orden condicionado) "},
        {0, false, 1, 1, "[T,TABLA] (Múltiple) (Códigos rotatorios) "},
        {0, false, 2, 1, "[T,TABLA] (Múltiple) (Códigos aleatorios) "},
        {0, false, 1, 2, "[T,TABLA] (Subtabla A Múltiple - Códigos rotatorios) (Subtabla B Múltiple - Códigos rotatorios) "},
    };
    for (const auto& c : casos) {
        SetUp();
        TTablaitems& t = TablaItems(U("T"), {U("f")});
        t.nOrden = c.nOrden;
        t.GuardaTexExt(1, U("ext"));
        if (c.fCondFilas) t.OrdenCods.Add(std::make_unique<TOrdenCodQue>());
        for (int k = 0; k < c.nSubtablas; ++k) Subtabla(t, k == 0 ? U("A") : U("B"), tvMul).nOrdenCods = c.nOrdenCods;
        ASSERT_TRUE(Exportar(Con({pwRotFilTab, pwRotCodTab})));
        EXPECT_TRUE(Tiene(U("Nombre de Campo|") + U(c.sLinea))) << c.sLinea << "\n" << Cuerpo().join(u'\n').toStdString();
        TearDown();
    }
    SetUp();
    // The extra text with its flag; the drop-down letters start again in each table.
    for (const char* sNombre : {"T1", "T2"}) {
        TTablaitems& t = TablaItems(U(sNombre), {U("f")});
        t.GuardaTexExt(1, U("ext"));
        Subtabla(t, U("A"), tvCatNom).nMosCombo = 1;
    }
    ASSERT_TRUE(Exportar(Con({pwTextExt})));
    EXPECT_TRUE(Tiene(U("Nombre de Campo|[T1,TABLA,ext] (Categoría nominal) ")));
    EXPECT_EQ(Cuerpo().count(U("Pregunta|Tarjeta A")), 2);
    ASSERT_EQ(doc.tablas.size(), 2u);
    EXPECT_EQ(doc.tablas[1].celdas[1][1], U("Ver tarjeta A"));
}

TEST_F(ExportarWord, TextosAlrededorDeUnCampo)
{
    // Only a left text: one row of two columns, 33 and 33 rescaled to 50 and 50.
    const int a = Campo(U("A"), tvCatNom, 1, 0, {U("Uno"), U("Dos")});
    TextoAlrededor(V(a), 3, U("Izquierda"));
    // Top centre and bottom right: the top text above the field, the grid keeps
    // the middle and bottom rows, centre and right columns.
    const int b = Campo(U("B"), tvCatNom, 0, 0, {U("x")});
    TextoAlrededor(V(b), 1, U("Arriba"));
    // The break tag comes back as a line break inside the cell.
    TextoAlrededor(V(b), 7, U("Abajo<br>dcha"));
    // Texts only at top and bottom centre: no table.
    const int c = Campo(U("C"), tvCatNom, 1, 0, {U("y")});
    TextoAlrededor(V(c), 1, U("Sobre"));
    TextoAlrededor(V(c), 6, U("Bajo"));
    ASSERT_TRUE(Exportar());
    ASSERT_EQ(doc.tablas.size(), 2u);
    // The vertical list goes whole into one cell, and its paragraphs are read back joined by line
    // breaks.
    EXPECT_EQ(doc.tablas[0].celdas, (std::vector<std::vector<QString>>{{U("Izquierda"), U("Uno\t1\nDos\t2")}}));
    EXPECT_FALSE(doc.tablas[0].fBordes);
    // The field sits at the top left of this grid and its text at the bottom right; the other two
    // corners stay empty.
    EXPECT_EQ(doc.tablas[1].celdas,
              (std::vector<std::vector<QString>>{{U("__________"), QString()}, {QString(), U("Abajo\ndcha")}}));
    const int n = Pos(U("Nombre de Campo|[B] (Categoría nominal)"));
    EXPECT_EQ(Cuerpo()[n - 1], U("Pregunta|Arriba"));
    EXPECT_EQ(Cuerpo()[n + 1], U("Nombre de Campo|Tarjeta 1"));
    EXPECT_EQ(Cuerpo()[n + 2], U("#1"));
    const int m = Pos(U("Nombre de Campo|[C] (Categoría nominal)"));
    EXPECT_EQ(Cuerpo().mid(m - 1, 4), (QStringList{U("Pregunta|Sobre"), U("Nombre de Campo|[C] (Categoría nominal)"),
                                                   U("Respuesta|y\t1"), U("Pregunta|Bajo")}));
}

TEST_F(ExportarWord, AnchosDeLosTextosAlrededor)
{
    // A negative width means not given. With all three missing each counts 33. When some are given
    // the missing one counts 0 and the rest are scaled to 100: 50 of 80 is 62.5, rounded to 63,
    // and 30 of 80 is 37.5, rounded to 38. In fiftieths of a percent that is 3150 and 1900.
    const struct {
        int izq, cent, der;
        const char* sAnchos;
    } casos[] = {
        {-1, -1, -1, "1650 1650 1650"},   // 33 each, not rescaled
        {-1, 50, 30, "0 3150 1900"},      // 0, 63, 38
        {0, 0, 0, "1650 1650 1650"},      // nothing to rescale: equal shares
        {20, 30, 50, "1000 1500 2500"},
    };
    for (const auto& c : casos) {
        SetUp();
        const int n = Campo(U("H"), tvCatNom, 1, 1, {U("Uno")});
        V(n).ncolTxtizq = c.izq;
        V(n).ncolTxtcent = c.cent;
        V(n).ncolTxtder = c.der;
        // Leaves out 1 and 6, the two centre texts, and still needs three rows and three columns.
        for (int p : {0, 2, 3, 4, 5, 7}) TextoAlrededor(V(n), p, QStringLiteral("t%1").arg(p));
        ASSERT_TRUE(Exportar());
        ASSERT_EQ(doc.tablas.size(), 1u);
        // The nested table is the row of horizontal codes inside the middle cell.
        EXPECT_EQ(doc.tablas[0].nAnidadas, 1);
        QStringList anchos;
        const QByteArray x = Xml();
        // Starting at the first table row skips whatever comes before it. The first three cell
        // widths are then those of the top row, read before the nested table in the row below can
        // come up. The 12 is the length of the searched text, so the value runs from there to the
        // next quote.
        const qsizetype i = x.indexOf("<w:tr");
        for (qsizetype j = i; anchos.size() < 3 && (j = x.indexOf("<w:tcW w:w=\"", j)) >= 0; ++j)
            anchos << QString::fromLatin1(x.mid(j + 12, x.indexOf('"', j + 12) - j - 12));
        EXPECT_EQ(anchos.join(u' '), U(c.sAnchos)) << c.izq << " " << c.cent << " " << c.der;
        TearDown();
    }
    SetUp();
    // A horizontal text box: the answer line and no nested row.
    const int n = Campo(U("H"), tvCatNom, 0, 1);
    TextoAlrededor(V(n), 3, U("izq"));
    ASSERT_TRUE(Exportar());
    ASSERT_EQ(doc.tablas.size(), 1u);
    EXPECT_EQ(doc.tablas[0].nAnidadas, 0);
    EXPECT_EQ(doc.tablas[0].celdas[0][1], U("__________ "));
}

TEST_F(ExportarWord, ValoresPorDefectoYReferencias)
{
    const int n = Campo(U("A"), tvCatNom, 1, 0, {U("Uno")});
    NuevoValDef(n, U("3"), U("B=1"), U("var"));
    V(n).ilRefCod.Add(std::make_unique<TTXTRefer>());
    V(n).ilRefCod.Last()->Referencia = U("VAR(B)");
    V(n).ilRefCod.Last()->Condicion = U("B>0");
    NuevoTexto(1, 1, U("Texto con ref"));
    DameTexto(1, 1, 1)->ilReferencias.Add(std::make_unique<TTXTRefer>());
    DameTexto(1, 1, 1)->ilReferencias.Last()->Referencia = U("R1");
    // An empty text writes nothing, its references neither.
    NuevoTexto(1, 1, QString());
    DameTexto(1, 1, 2)->ilReferencias.Add(std::make_unique<TTXTRefer>());
    TTablaitems& t = TablaItems(U("T"), {U("f")});
    // S1 has no references, and the table of references expected below has no heading for it.
    Subtabla(t, U("S1"), tvCatNom);
    Subtabla(t, U("S2"), tvCatNom).ilReferTic.Add(std::make_unique<TTXTRefer>());
    t.ilSubtablas[1]->ilReferTic.Last()->Referencia = U("RC");
    t.ilReferTit.Add(std::make_unique<TTXTRefer>());
    t.ilReferTit.Last()->Referencia = U("RF");
    t.ilReferTit.Last()->Condicion = U("c");
    // A table without references, to show that the title isn't written for it.
    TTablaitems& vacia = TablaItems(U("V"), {U("f")});
    Subtabla(vacia, U("S"), tvCatNom);
    ASSERT_TRUE(Exportar(Con({pwValDef, pwRefCodigos, pwRefTextos, pwRefTablasItems})));
    const QStringList l = Cuerpo();
    for (const char* s : {"Salto|Valores por defecto:", "Salto|Referencias en códigos:", "Salto|Referencias en texto:",
                          "Salto|Referencias tablas de items"})
        EXPECT_EQ(l.count(U(s)), 1) << s;
    // In order: default values, the field's code references, the text's references, table T, its
    // references and table V.
    ASSERT_EQ(doc.tablas.size(), 6u);   // two item tables among them
    using F = std::vector<std::vector<QString>>;
    EXPECT_EQ(doc.tablas[0].celdas, (F{{U("Referencia"), U("Condición")}, {U("3"), U("B=1")}}));
    EXPECT_EQ(doc.tablas[1].celdas, (F{{U("Referencia"), U("Condición")}, {U("VAR(B)"), U("B>0")}}));
    EXPECT_EQ(doc.tablas[2].celdas, (F{{U("Referencia"), U("Condición")}, {U("R1"), QString()}}));
    EXPECT_EQ(doc.tablas[4].celdas, (F{{U("Referencias en filas "), U("Condición")}, {U("RF"), U("c")},
                                       {U("Referencias códigos S2"), U("Condición")}, {U("RC"), QString()}}));
    // Title, table, empty paragraph; the default values in "Salto", references in their own style.
    const int v = Pos(U("Salto|Valores por defecto:"));
    EXPECT_EQ(l.mid(v, 3), (QStringList{U("Salto|Valores por defecto:"), U("#0"), U("|")}));
    const QByteArray x = Xml();
    // The style id is the style name without its blank.
    EXPECT_TRUE(x.contains("w:val=\"Estiloreferencias\""));
}

TEST_F(ExportarWord, IncidenciasYObservaciones)
{
    // fuera puts an incident in the list shown before the interview and dentro in the one during
    // it, but fCapi is needed as well. Telefónica would belong before the interview but lacks
    // fCapi, so the first list holds only Ausente.
    const auto inci = [&](int n, const char* s, bool fCapi, bool fFuera, bool fDentro) {
        Est().ListInci.Add(std::make_unique<TIncidencia>());
        TIncidencia& i = *Est().ListInci.Last();
        i.nInci = n;
        i.GuardaTexto(1, U(s));
        i.fCapi = fCapi;
        i.fuera = fFuera;
        i.dentro = fDentro;
    };
    inci(1, "Ausente", true, true, false);
    inci(2, "Telefónica", false, true, false);
    inci(3, "Abandona", true, false, true);
    Campo(U("A"), tvCatNom, 1, 0, {U("Uno")});
    // Before only: its block on a page of its own at the start.
    ASSERT_TRUE(Exportar(Con({pwInciInicio})));
    EXPECT_EQ(Cuerpo().mid(1, 2), (QStringList{U("Pregunta|INCIDENCIAS (Antes de iniciar la entrevista)"), U("|")}));
    ASSERT_EQ(doc.tablas.size(), 1u);
    EXPECT_EQ(doc.tablas[0].celdas, (std::vector<std::vector<QString>>{{U("1"), U("Ausente"), QString()}}));
    EXPECT_FALSE(Tiene(U("Pregunta|INCIDENCIAS (Durante la entrevista)")));
    EXPECT_FALSE(Tiene(U("Pregunta|OBSERVACIONES")));
    ASSERT_TRUE(Exportar(Con({pwInciFinal})));
    ASSERT_EQ(doc.tablas.size(), 1u);
    EXPECT_EQ(doc.tablas[0].celdas[0][1], U("Abandona"));
    EXPECT_GT(Pos(U("Pregunta|INCIDENCIAS (Durante la entrevista)")), Pos(U("Fin Campo| ")));
    // Observations without one of personal interviews: only the empty box.
    Est().ListObs.Add(std::make_unique<TObservacion>());
    Est().ListObs.Last()->GuardaTexto(1, U("Solo web"));
    Est().ListObs.Last()->fCawi = true;
    ASSERT_TRUE(Exportar(Con({pwObservaciones})));
    EXPECT_EQ(Cuerpo().count(U("Pregunta|OBSERVACIONES")), 1);
    ASSERT_EQ(doc.tablas.size(), 1u);
    EXPECT_EQ(doc.tablas[0].celdas, (std::vector<std::vector<QString>>{{U(" ")}}));
    // Row heights are in twentieths of a point, so 12000 keeps 600 points free for writing.
    EXPECT_TRUE(Xml().contains("<w:trHeight w:val=\"12000\""));
    Est().ListObs.Last()->fCapi = true;
    ASSERT_TRUE(Exportar(Con({pwObservaciones})));
    // Now the heading comes twice: over the list and over the empty box.
    EXPECT_EQ(Cuerpo().count(U("Pregunta|OBSERVACIONES")), 2);
    ASSERT_EQ(doc.tablas.size(), 2u);
    EXPECT_EQ(doc.tablas[0].celdas, (std::vector<std::vector<QString>>{{U("Solo web"), QString()}}));
}


TEST_F(ExportarWord, PlantillaDelEstudio)
{
    Campo(U("A"), tvCatNom, 1, 0, {U("Uno")});
    // A template of our own with one of the styles, looked up by its bare
    // name in the program folder in any letter case.
    {
        TMsWord w;
        w.NuevoDoc();
        // Twenty points is stored as 40 half-points in the styles part, which is how the check
        // below recognises the template's own style.
        w.AnyadirEstiloParrafo(U("Pregunta"), 20, false);
        // This paragraph is the template's own content and has to come first in the exported body.
        w.InsTextStyle(U("Portada\r"), U("Pregunta"));
        ASSERT_TRUE(w.GuardarDoc(carpeta.Archivo(U("Plantilla.dotx"))));
    }
    Est().sPlantilla = U("C:\\otra\\carpeta\\PLANTILLA.DOTX");
    ASSERT_TRUE(Exportar());
    EXPECT_EQ(Cuerpo().mid(0, 2), (QStringList{U("Pregunta|Portada"), U("Nombre de Campo|[A] (Categoría nominal)")}));
    // Every style the body needs is there; the template's own kept its look.
    for (const char* s : {"Estilosulvane", "Pregunta", "Clave", "Nombre de Campo", "Respuesta", "RespuestaCond", "Salto",
                          "Fin Campo", "Fin Bloque", "RespuestaTexto", "Fila", "Celda", "Cabecera", "Estilo referencias"})
        EXPECT_TRUE(doc.estilos.contains(U(s))) << s;
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TPaqueteZipLectura z;
    QString e;
    QByteArray estilos;
    ASSERT_TRUE(z.Abrir(f.readAll(), e) && z.Leer("word/styles.xml", estilos, e));
    EXPECT_TRUE(estilos.contains("<w:sz w:val=\"40\"/>"));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // A template the layer cannot read, or one not there: a warning naming it, nothing written.
    for (const char* sPlantilla : {"vieja.dot", "falta.dotx"}) {
        carpeta.Escribir(U("vieja.dot"), "\xD0\xCF\x11\xE0 not a package");
        // A file left by the export before would make the check for no file fail.
        QFile::remove(Ruta());
        mensajes.mensajes.clear();
        Est().sPlantilla = U(sPlantilla);
        EXPECT_FALSE(Exportar());
        EXPECT_FALSE(QFile::exists(Ruta()));
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U(sPlantilla))) << mensajes.mensajes[0].sTexto.toStdString();
    }
}

TEST_F(ExportarWord, ErrorEnElCuerpoGuardaLoHechoYAvisaDonde)
{
    Campo(U("A"), tvCatNom, 1, 0, {U("Uno")});
    // An item-table question without its table.
    NuevaPregunta(1, U("ROTA"));
    DamePregunta(1, 2)->Bloque = 1;
    // No table has this number, so the export stops at the second question. What was written
    // before is saved all the same: A is in the document, C isn't, and the single warning gives
    // page, question number and question name.
    DamePregunta(1, 2)->nTitems = 99;
    Campo(U("C"), tvCatNom, 1, 0, {U("Tres")});
    EXPECT_FALSE(Exportar());
    ASSERT_TRUE(leido);
    EXPECT_TRUE(Tiene(U("Nombre de Campo|[A] (Categoría nominal)")));
    EXPECT_FALSE(Tiene(U("Nombre de Campo|[C] (Categoría nominal)")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("pantalla 1, pregunta 2"))) << mensajes.mensajes[0].sTexto.toStdString();
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("ROTA")));

    // A field of a question the registry no longer holds.
    SetUp();
    Campo(U("A"), tvCatNom, 1, 0, {U("Uno")});
    // The name is changed in the field directly, not through a registry function, while the
    // question still holds the field. The warning quotes the new name.
    DameVariable(BuscaVariable(U("A")))->sNomVar = U("PERDIDA");
    EXPECT_FALSE(Exportar());
    ASSERT_TRUE(leido);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("PERDIDA")));
}

TEST_F(ExportarWord, CabeceraSinVersionesYNombreDoc)
{
    // With no version the header drops the version part together with its dash.
    Est().ListVersiones.Clear();
    // The export is called directly because Exportar always writes to the same path. A name ending
    // in .doc is turned into .docx, and nothing is written under the name asked for.
    ASSERT_TRUE(ExportarCuestionarioWord(carpeta.Archivo(U("antiguo.doc")), TPartesWord{}));
    QString e;
    ASSERT_TRUE(LeerDocumentoWord(carpeta.Archivo(U("antiguo.docx")), doc, e)) << e.toStdString();
    EXPECT_EQ(doc.sCabecera, U("Estudio: Mi estudio\nClave: EST1"));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(U("antiguo.doc"))));
}

TEST_F(ExportarWord, TablaDeItemsMasAnchaQueUnBloque)
{
    TTablaitems& t = TablaItems(U("ANCHA"), {U("f1"), U("f2")});
    Subtabla(t, U("S"), tvCatNom);
    // Thirty codes need two tables: c1 to c24 in the first, c25 to c30 in the second. With the row
    // label, a row of the first has 25 cells, and c30 is at index 6 of the second.
    for (int i = 1; i <= 30; ++i) NuevoCodigoTI(&t, 0, QStringLiteral("c%1").arg(i), QString::number(i), QString(), 1, 0, 0);
    ASSERT_TRUE(Exportar());
    // 24 data columns a block, the row labels repeated in each.
    ASSERT_EQ(doc.tablas.size(), 2u);
    EXPECT_EQ(doc.tablas[0].celdas[0].size(), 25u);
    EXPECT_EQ(doc.tablas[0].celdas[1][0], U("f1"));
    EXPECT_EQ(doc.tablas[0].celdas[0][24], U("c24"));
    EXPECT_EQ(doc.tablas[1].celdas[2][0], U("f2"));
    EXPECT_EQ(doc.tablas[1].celdas[0][1], U("c25"));
    EXPECT_EQ(doc.tablas[1].celdas[0][6], U("c30"));
    EXPECT_EQ(Cuerpo().count(U("#0")) + Cuerpo().count(U("#1")), 2);
}

TEST_F(ExportarWord, UnDocumentoQueNoSePuedeEscribir)
{
    // The folders in this path don't exist and the export doesn't create them; it returns false,
    // with one warning that gives the full path.
    const QString sRuta = carpeta.Archivo(U("no/existe/salida.docx"));
    EXPECT_FALSE(ExportarCuestionarioWord(sRuta, TPartesWord{}));
    EXPECT_FALSE(QFile::exists(sRuta));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(sRuta));
}
