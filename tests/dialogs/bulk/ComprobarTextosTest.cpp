/*
 * Exercises the bulk text tool end to end on in-memory grids: load the texts into five grids, edit
 * cells as a user would, check them, apply them, then inspect the stored texts. The check returns
 * false on findings, writes them to one report file per kind (references, hidden texts, positions)
 * and shows messages; applying comes after a successful check. Grid cells are addressed column
 * first, then row, with row 0 as the header. The grids are shared by all helpers of a test, so a
 * reload replaces what earlier steps left in them.
 */
#include "dialogs/bulk/ComprobarTextos.h"

#include "EntornoTextos.h"
#include "checking/ValidaExpresion.h"
#include "editing/Paginas.h"
#include "platform/OperacionesGrid.h"

namespace {

class TextosTool : public EntornoTextos {
protected:
    // Fills the grids from the current texts. The interface language decides which words the
    // conditions are shown with, so a test should pass the same one to Comprobar and Aplicar.
    void Cargar(const char* sInterfaz = "es") { nIdiomas = CargarTextos(R(), U(sInterfaz)); }
    // Bundles pointers to the fixture's own grids, so each call works on the cells the test has
    // just edited and what the tool writes back is visible afterwards.
    TRejillasTextos R() { return {&cambio, &refer, &fuentes, &pos, &ocultas}; }
    bool Comprobar(const char* sInterfaz = "es") { return ComprobarTextos(R(), U(sInterfaz), U("Herramientas sobre textos")); }
    void Aplicar(const char* sInterfaz = "es") { AplicarTextos(R(), U(sInterfaz)); }
    // Finds the reference row for a text and its mark, for instance "Texto 1" with "@2". The
    // search skips the header row and gives -1 when no row matches, which is not a usable row
    // index.
    int FilaRef(const char* sNombre, const char* sArroba)
    {
        for (int f = 1; f < refer.RowCount(); ++f)
            if (refer.Cell(2, f) == U(sNombre) && refer.Cell(1, f) == U(sArroba)) return f;
        return -1;
    }
    // A reference typed into the trailing row, as the commit makes it an entry.
    void NuevaReferencia(const char* sTexto, const char* sExp, const char* sCond = "")
    {
        // The last row is the empty trailing one; its index is taken before the commit, because a
        // successful entry adds a new trailing row below it.
        const int f = refer.RowCount() - 1;
        refer.SetCell(2, f, U(sTexto));
        refer.SetCell(4, f, U(sCond));
        refer.SetCell(3, f, U(sExp));
        // Runs once text, condition and expression are in place, with the expression's column as
        // the one just edited.
        ProbarEntrada(refer, ParamRejillaTextos(ptRefer), 3);
    }
    // Collects the message texts in the order shown, so a failed assertion can print what the tool
    // complained about.
    QStringList Avisos() const
    {
        QStringList l;
        for (const auto& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    TCeldasGrid cambio, refer, fuentes, pos, ocultas;
    int nIdiomas = 0;
};

TEST_F(TextosTool, SinTextosCreaYBorraLosTresFicheros)
{
    // Each temporary QFile creates an empty file and closes it at the end of the statement, so the
    // check finds three existing reports and must remove them when there is nothing to report.
    for (const char* s : {"refertxt.txt", "ocultartxt.txt", "posiciontxt.txt"})
        QFile(sCarpeta + U(s)).open(QIODevice::WriteOnly);   // stale reports of an earlier run
    Cargar();
    // Without texts, the new-text and reference grids still keep one empty row under the header,
    // while the other three hold the header alone.
    EXPECT_EQ(cambio.RowCount(), 2);
    EXPECT_EQ(refer.RowCount(), 2);
    EXPECT_EQ(fuentes.RowCount(), 1);
    EXPECT_EQ(pos.RowCount(), 1);
    EXPECT_EQ(ocultas.RowCount(), 1);
    EXPECT_EQ(cambio.Cell(2, 0), U("NUEVO TEXTO"));
    EXPECT_EQ(refer.Cell(3, 0), U("Referencia"));
    EXPECT_TRUE(Comprobar());
    for (const char* s : {"refertxt.txt", "ocultartxt.txt", "posiciontxt.txt"}) EXPECT_FALSE(Existe(s)) << s;
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    Aplicar();   // the empty rows name no text
}

// Loads two texts under different parents to pin row order, address columns, language columns and
// the translation of conditions.
TEST_F(TextosTool, CargaEnOrdenConDireccionesEIdiomas)
{
    Idiomas({2, 3});
    TTexto* a = Texto("Texto 1", "<b>Uno</b> @1 @2");
    a->sClase = U("rojo");
    a->PosX = 10;
    Referencia(a, "VAR(P1)", "P1=1 Y P2=2");
    auto h = std::make_unique<TExpComp>();
    h->sCondicion = U("NO P1=1");
    a->Oculta = std::move(h);
    TTexto* b = Texto("Texto 2", "Dos", 2);
    // This reference belongs to a text without any @ mark, and must still get its own row in the
    // grid.
    auto r = std::make_unique<TTXTRefer>();
    for (int i : {1, 2, 3}) r->GuardaRefer(i, U("TEXTO(\"t%1\")").arg(i));
    b->ilReferencias.Add(std::move(r));
    Cargar("en");
    // With extra languages 2 and 3 the load returns 6, which is also the index of the last
    // language column here.
    EXPECT_EQ(nIdiomas, 6);
    EXPECT_EQ(refer.Cell(5, 0), U("2"));
    EXPECT_EQ(refer.Cell(6, 0), U("3"));
    ASSERT_EQ(cambio.RowCount(), 3);
    EXPECT_EQ(cambio.Cell(1, 1), U("<b>Uno</b> @1 @2"));
    EXPECT_EQ(cambio.Cell(2, 1), QString());
    // Columns 3 to 5 hold the address of the text. "Texto 2" was created under 2, so its address
    // is 1, 2, 1: the last number starts again at 1 in the new group.
    EXPECT_EQ((QStringList{cambio.Cell(3, 2), cambio.Cell(4, 2), cambio.Cell(5, 2)}), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(fuentes.Cell(2, 1), U("rojo"));
    EXPECT_EQ(fuentes.Cell(8, 2), U("1"));
    EXPECT_EQ(pos.Cell(2, 1), U("10"));
    EXPECT_EQ(pos.Cell(5, 1), U("20"));
    // Conditions shown with the interface's operators.
    EXPECT_EQ(ocultas.Cell(2, 1), U("NOT P1=1"));
    EXPECT_EQ(refer.Cell(4, 1), U("P1=1 AND P2=2"));
    // @1 with its reference, @2 a mark without one, then Texto 2, one trailing row.
    ASSERT_EQ(refer.RowCount(), 5);
    EXPECT_EQ((QStringList{refer.Cell(0, 2), refer.Cell(1, 2), refer.Cell(2, 2), refer.Cell(3, 2)}),
              (QStringList{"2", "@2", "Texto 1", ""}));
    // The expression of language 1 sits in column 3 and the condition in column 4, so languages 2
    // and 3 land in columns 5 and 6.
    EXPECT_EQ(refer.Cell(3, 3), U("TEXTO(\"t1\")"));
    EXPECT_EQ(refer.Cell(5, 3), U("TEXTO(\"t2\")"));
    EXPECT_EQ(refer.Cell(6, 3), U("TEXTO(\"t3\")"));
    EXPECT_EQ(refer.Cell(0, 4), QString());
    EXPECT_EQ(refer.Cell(2, 4), QString());
}

// An empty new text means "leave as is", whereas blanks count as a text and replace the old one.
// Line breaks typed in the cell are stored as <br>.
TEST_F(TextosTool, NuevoTextoVacioOBlancos)
{
    Idiomas({2});
    TTexto* t = Texto("Texto 1", "Original");
    t->GuardaTexto(2, U("Other"));
    Texto("Texto 2", "Segundo");
    Texto("Texto 3", "Tercero");
    Cargar();
    cambio.SetCell(2, 2, U("  "));
    cambio.SetCell(2, 3, U("Nuevo\r\nde dos líneas"));
    ASSERT_TRUE(Comprobar());
    Aplicar();
    EXPECT_EQ(DameTexto(1, 1, 1)->RetornaTexto(1), U("Original"));
    // Leaving the cell empty must not disturb the other languages of the text either.
    EXPECT_EQ(DameTexto(1, 1, 1)->RetornaTexto(2), U("Other"));
    EXPECT_EQ(DameTexto(1, 1, 2)->RetornaTexto(1), U("  "));
    EXPECT_EQ(DameTexto(1, 1, 3)->RetornaTexto(1), U("Nuevo<br>de dos líneas"));
    EXPECT_TRUE(Est().fModificado);
}

// Covers marks without a reference in front of one that has it. The gap is put to the user as a
// question if nothing else is wrong; refusing, or an error in another tab, turns it into a
// reported reference error.
TEST_F(TextosTool, MarcasSinReferenciaYHuecos)
{
    Campo("P1", tvCatNom);
    struct {
        const char* sCaso;
        const char* sRef1;   // the reference typed for @1
        const char* sRef2;   // for @2
        int nRespuesta;      // to the gap question
        const char* sPos;    // x of the text: a bad one is an error in another tab
        bool fResultado;
        int nPreguntas;
        QStringList avisos;
        bool fFichero;
        // After accepting the gap a single reference remains: the one typed for @2 becomes the
        // first of the list, and so the one for @1.
        QStringList refs;    // after the apply
    } casos[] = {
        {"ambas", "VAR(P1)", "VAR(P1)", nResSi, "5", true, 0, {}, false, {"VAR(P1)", "VAR(P1)"}},
        {"hueco sí", "", "VAR(P1)", nResSi, "5", true, 1, {}, false, {"VAR(P1)"}},
        {"hueco no", "", "VAR(P1)", nResNo, "5", false, 1, {"Existen errores en las referencias"}, true, {}},
        {"hueco y error", "", "VAR(P1)", nResSi, "x", false, 0,
         {"Existen errores en las posiciones", "Existen errores en las referencias"}, true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCaso);
        // Every case starts from a fresh editing state, so fields and texts have to be declared
        // again inside the loop.
        ReiniciarEstadoEdicion();
        EntornoTextos::SetUp();
        Campo("P1", tvCatNom);
        Texto("Texto 1", "Uno @1 y @2");
        Cargar();
        ASSERT_EQ(refer.RowCount(), 4);
        refer.SetCell(3, FilaRef("Texto 1", "@1"), U(c.sRef1));
        refer.SetCell(3, FilaRef("Texto 1", "@2"), U(c.sRef2));
        pos.SetCell(2, 1, U(c.sPos));
        mensajes.mensajes.clear();
        // An answer is queued only where the question is expected.
        if (c.nPreguntas > 0) mensajes.Responder(c.nRespuesta);
        EXPECT_EQ(Comprobar(), c.fResultado);
        int nPreguntas = 0;
        QStringList avisos;
        for (const auto& m : mensajes.mensajes) {
            if (m.sCaption == U("Referencias en Texto")) {
                ++nPreguntas;
                EXPECT_EQ(m.sTexto, U("Hay referencias que no se guardarán en la @ donde se encuentran al haber huecos "
                                      "anteriores.\n\r¿Desea continuar?"));
            } else {
                // Cuts the message to the length of the expected prefix at the same position. A
                // surplus message has no expected entry and is cut to an empty string, which still
                // makes the lists differ in size.
                avisos << m.sTexto.left(QString(c.avisos.value(avisos.size())).size());
            }
        }
        EXPECT_EQ(nPreguntas, c.nPreguntas);
        EXPECT_EQ(avisos, c.avisos);
        EXPECT_EQ(Existe("refertxt.txt"), c.fFichero);
        if (c.fFichero) {
            // The line reported is that of the reference after the gap, row 2, not that of the
            // empty mark in row 1.
            EXPECT_EQ(Lineas("refertxt.txt"), QStringList{U("Línea 2 :Las líneas anteriores a ese texto no tienen referencias.")});
        }
        if (!c.fResultado) continue;
        Aplicar();
        QStringList refs;
        for (const auto& r : DameTexto(1, 1, 1)->ilReferencias) refs << r->RetornaRefer(1);
        EXPECT_EQ(refs, c.refs);
    }
}

// Literal TEXTO expressions are kept per language, but a VAR expression is shared: the one of
// language 1 is stored for language 2 as well.
TEST_F(TextosTool, ReferenciaPorIdiomaOUnaExpresion)
{
    Idiomas({2});
    Campo("P1", tvCatNom);
    Texto("Texto 1", "Uno @1 @2");
    Cargar();
    const int f1 = FilaRef("Texto 1", "@1"), f2 = FilaRef("Texto 1", "@2");
    refer.SetCell(3, f1, U("TEXTO(\"hola\")"));
    refer.SetCell(5, f1, U("TEXTO(\"hello\")"));
    refer.SetCell(3, f2, U("VAR(P1)"));
    // This differs from language 1 and names a field the test does not declare, yet the check
    // passes and the value is not stored.
    refer.SetCell(5, f2, U("VAR(OTRA)"));
    ASSERT_TRUE(Comprobar());
    Aplicar();
    const auto& refs = DameTexto(1, 1, 1)->ilReferencias;
    ASSERT_EQ(refs.Count(), 2);
    EXPECT_EQ(refs[0]->RetornaRefer(1), U("TEXTO(\"hola\")"));
    EXPECT_EQ(refs[0]->RetornaRefer(2), U("TEXTO(\"hello\")"));
    EXPECT_EQ(refs[1]->RetornaRefer(1), U("VAR(P1)"));
    EXPECT_EQ(refs[1]->RetornaRefer(2), U("VAR(P1)"));
    EXPECT_TRUE(refs[0]->Referencia.isEmpty());
}

// Conditions typed with English operators are stored with the Spanish ones, while the grid goes on
// showing English: "p1=1 AND p2=2" is stored as "P1=1 Y P2=2" and shown as "P1=1 AND P2=2".
TEST_F(TextosTool, CondicionesConLasPalabrasDeLaInterfaz)
{
    Campo("P1", tvCatNom);
    Campo("P2", tvCatNom);
    Texto("Texto 1", "Uno @1");
    Cargar("en");
    const int f = FilaRef("Texto 1", "@1");
    refer.SetCell(3, f, U("VAR(P1)"));
    refer.SetCell(4, f, U("p1=1 AND p2=2"));
    ocultas.SetCell(2, 1, U("p1=1 OR NOT p2=2"));
    ASSERT_TRUE(Comprobar("en")) << Avisos().join(U("|")).toStdString();
    Aplicar("en");
    const TTexto* t = DameTexto(1, 1, 1);
    EXPECT_EQ(t->ilReferencias[0]->Condicion, U("P1=1 Y P2=2"));
    EXPECT_EQ(refer.Cell(4, f), U("P1=1 AND P2=2"));   // written back upper-cased
    // The hide condition is stored in Spanish and compiled.
    ASSERT_TRUE(t->Oculta);
    EXPECT_EQ(t->Oculta->sCondicion, U("P1=1 O NO P2=2"));
    EXPECT_FALSE(t->Oculta->sCodComp.isEmpty());
    EXPECT_FALSE(t->Oculta->mst.isEmpty());
    // Shown again with the interface's words.
    Cargar("en");
    EXPECT_EQ(ocultas.Cell(2, 1), U("P1=1 OR NOT P2=2"));
    EXPECT_EQ(refer.Cell(4, 1), U("P1=1 AND P2=2"));
}

// Puts errors in two grids at once to show that the check does not stop at the first: each kind
// gets its own report and its own message, hidden texts before references.
TEST_F(TextosTool, ErroresDeReferenciasYOcultas)
{
    Campo("P1", tvCatNom);
    Texto("Texto 1", "Uno @1");
    Cargar();
    refer.SetCell(4, 1, U("P1=="));
    // The leading blank is part of the name and appears unchanged in the report, inside the
    // quotes.
    NuevaReferencia(" Texto 9", "VAR(P1)");
    // A macro as condition is accepted without evaluation, so this row adds no line to the report.
    NuevaReferencia("Texto 1", "VAR(P1)", "__MACRO__");
    ocultas.SetCell(2, 1, U("P1 Y"));
    EXPECT_FALSE(Comprobar());
    EXPECT_EQ(Lineas("refertxt.txt"), (QStringList{U("Línea 1 :La condición de referencia no es correcta"),
                                                   U("El texto \" Texto 9\", no existe en la línea 2.")}));
    EXPECT_EQ(Lineas("ocultartxt.txt"), QStringList{U("La condición no es correcta en la línea 1")});
    EXPECT_FALSE(Existe("posiciontxt.txt"));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Existen errores en los textos ocultos. Generado fichero ocultartxt.txt "
                                             "en la carpeta del estudio"));
    EXPECT_EQ(mensajes.mensajes[1].sTexto,
              U("Existen errores en las referencias de los textos por lo que no se han asignado.Generado fichero "
                "\"refertxt.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."));
    EXPECT_EQ(mensajes.mensajes[1].sCaption, U("Herramientas sobre textos"));
    // Nothing applied.
    EXPECT_EQ(DameTexto(1, 1, 1)->ilReferencias.Count(), 0);
    EXPECT_FALSE(DameTexto(1, 1, 1)->Oculta);
}

// A hide condition made of a macro is stored literally and left without compiled code, as its
// compiled form stays empty; reloading shows the same text.
TEST_F(TextosTool, CondicionMacroNoSeEvalua)
{
    Texto("Texto 1", "Uno");
    Cargar();
    ocultas.SetCell(2, 1, U("##OCULTA##"));
    ASSERT_TRUE(Comprobar());
    Aplicar();
    ASSERT_TRUE(DameTexto(1, 1, 1)->Oculta);
    EXPECT_EQ(DameTexto(1, 1, 1)->Oculta->sCondicion, U("##OCULTA##"));
    EXPECT_TRUE(DameTexto(1, 1, 1)->Oculta->sCodComp.isEmpty());
    Cargar();
    EXPECT_EQ(ocultas.Cell(2, 1), U("##OCULTA##"));
}

// A valid expression is written back to its cell in normalized form even if other rows or grids
// make the whole check fail.
TEST_F(TextosTool, ExpresionValidadaEscritaAunqueFalle)
{
    Campo("P1", tvCatNom);
    Texto("Texto 1", "Uno @1 @2");
    Cargar();
    refer.SetCell(3, 1, U("var(p1)"));
    refer.SetCell(3, 2, U("VAR(NOEXISTE"));
    // The negative position goes to the report of positions, so it must not add to the single line
    // expected for references.
    pos.SetCell(2, 1, U("-5"));
    EXPECT_FALSE(Comprobar());
    // The expected cell text comes from running the validator on the same input, which rewrites
    // its argument; the test therefore does not depend on the exact normalized form.
    QString sVal = U("var(p1)");
    QStringList errores;
    ValidaExpresion(sVal, nullptr, QString(), errores);
    ASSERT_TRUE(errores.isEmpty());
    EXPECT_EQ(refer.Cell(3, 1), sVal);
    const QStringList l = Lineas("refertxt.txt");
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].startsWith(U("Línea 2 :"))) << l[0].toStdString();
}

// Checks x, y, width and height as percentages. Position plus size may reach 100 but not pass it:
// 0 + 100 is accepted, 50 + 51 = 101 is reported.
TEST_F(TextosTool, Posiciones)
{
    struct {
        // A # stands for the decimal separator and is replaced per run. "30#0" passes because its
        // fraction is zero, and 90.5 + 10.5 = 101 exceeds the limit although the whole parts add
        // up to just 100.
        const char* v[4];
        // A row can yield several lines, decimals first, but a repeated finding appears once: y =
        // -3 with height 0 gives one "negative" line. A zero width or height counts as negative
        // too.
        QStringList lineas;   // after "Línea 1"
    } casos[] = {
        {{"0", "0", "100", "100"}, {}},
        {{"10", "20", "30", "40"}, {}},
        {{"50", "0", "51", "10"}, {" Los valores exceden del 100% en la línea "}},
        {{"-1", "0", "10", "10"}, {" Valor negativo no permitido."}},
        {{"0", "0", "0", "10"}, {" Valor negativo no permitido."}},
        {{"0", "-3", "10", "0"}, {" Valor negativo no permitido."}},
        {{"10#5", "0", "10", "10"}, {" Valor decimal no permitido "}},
        {{"abc", "0", "10", "10"}, {" hay un error"}},
        {{"0", "0", "", "10"}, {" hay un error"}},
        {{"-1#5", "0", "10", "10"}, {" Valor decimal no permitido ", " Valor negativo no permitido."}},
        {{"30#0", "0", "10", "10"}, {}},
        {{"90#5", "0", "10#5", "10"}, {" Valor decimal no permitido ", " Los valores exceden del 100% en la línea "}},
    };
    for (char cDec : {',', '.'}) {
        // Lives for the whole inner loop, so loading, checking, applying and reading back all use
        // the same separator.
        TFormatoTemporal formato{QChar::fromLatin1(cDec)};
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.v[0]) + " " + c.v[1] + " " + c.v[2] + " " + c.v[3] + " sep " + cDec);
            ReiniciarEstadoEdicion();
            EntornoTextos::SetUp();
            Texto("Texto 1", "Uno");
            Cargar();
            for (int i = 0; i < 4; ++i) pos.SetCell(2 + i, 1, U(c.v[i]).replace(u'#', QChar::fromLatin1(cDec)));
            QStringList esperadas;
            for (const QString& s : c.lineas) esperadas << U("Línea 1") + s;
            EXPECT_EQ(Comprobar(), esperadas.isEmpty());
            EXPECT_EQ(Lineas("posiciontxt.txt"), esperadas);
            if (!esperadas.isEmpty()) continue;
            Aplicar();
            const TTexto* t = DameTexto(1, 1, 1);
            int v[4];
            // Expected numbers are read from the grid, since the case's own strings may still
            // contain the # mark.
            for (int i = 0; i < 4; ++i) ASSERT_TRUE(LeeEnteroCelda(pos.Cell(2 + i, 1), v[i]));
            EXPECT_EQ((std::vector<int>{t->PosX, t->PosY, t->LongX, t->LongY}), (std::vector<int>{v[0], v[1], v[2], v[3]}));
        }
    }
}

TEST_F(TextosTool, EliminarYPegarEnReferencias)
{
    Campo("P1", tvCatNom);
    Texto("Texto 1", "Uno @1 @2 @3");
    Texto("Texto 2", "Dos @1 @2");
    Cargar();
    ASSERT_EQ(refer.RowCount(), 7);
    const TParamGrid p = ParamRejillaTextos(ptRefer);
    // "Eliminar" on positions does nothing; on references it renumbers per text.
    const TCeldasGrid antes = pos;
    BorrarGrid(pos, ParamRejillaTextos(ptPosicion), 1, 1);
    EXPECT_EQ(pos.Cell(2, 1), antes.Cell(2, 1));
    // Removes @2 of "Texto 1". Its former @3 must become @2, while "Texto 2" keeps its own count.
    BorrarGrid(refer, p, 2, 2);
    RenumerarReferencias(refer);
    QStringList col1;
    // Joins mark and row number in one string: "@13" is mark @1 in row 3, the first reference of
    // "Texto 2". The trailing row has neither.
    for (int f = 1; f < refer.RowCount(); ++f) col1 << refer.Cell(1, f) + refer.Cell(0, f);
    EXPECT_EQ(col1, (QStringList{"@11", "@22", "@13", "@24", ""}));
    // Two lines pasted on the trailing row: two references and a new trailing row.
    const int nFinal = refer.RowCount() - 1;
    TParamGrid pp = p;
    // Pasted fields start at the text name column, so a line carries name, expression and
    // condition. The final line break must not produce an extra row.
    PegarGrid(refer, pp, U("Texto 2\t VAR(P1) \t\r\nTexto 2\tVAR(P1)\tP1=1\r\n"), nFinal);
    ASSERT_EQ(refer.RowCount(), nFinal + 3);
    EXPECT_EQ(refer.Cell(3, nFinal), U("VAR(P1)"));   // trimmed
    EXPECT_EQ(refer.Cell(4, nFinal + 1), U("P1=1"));
    EXPECT_EQ(refer.Cell(0, nFinal + 1), QString::number(nFinal + 1));
    EXPECT_EQ(refer.Cell(2, nFinal + 2), QString());
    // Typing text and expression into the trailing row makes it an entry too.
    NuevaReferencia("Texto 1", "VAR(P1)");
    EXPECT_EQ(refer.RowCount(), nFinal + 4);
    // A field longer than 4096 characters pasted in the positions grid keeps 4096.
    PegarGrid(pos, ParamRejillaTextos(ptPosicion), QString(4097, u'7'), 1);
    EXPECT_EQ(pos.Cell(2, 1).size(), 4096);
}

TEST_F(TextosTool, InformeQueNoSePuedeCrear)
{
    Texto("Texto 1", "Uno");
    Cargar();
    pos.SetCell(2, 1, U("x"));
    // Points the study folder at a directory that does not exist, so the report cannot be written.
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/NOEXISTE/");
    EXPECT_FALSE(Comprobar());
    // The failure to create the report is the sole message, and the check still returns false. The
    // missing folder is not created on the way.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("posiciontxt.txt")));
    EXPECT_FALSE(QDir(gEdicion.sDirEstudio).exists());
    // Without findings no file is needed.
    mensajes.mensajes.clear();
    pos.SetCell(2, 1, U("5"));
    EXPECT_TRUE(Comprobar());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// Style cells are applied as they stand, including an empty one, which leaves the text without a
// class.
TEST_F(TextosTool, EstilosYFilasSinTexto)
{
    Texto("Texto 1", "Uno");
    Texto("Texto 2", "Dos");
    Cargar();
    fuentes.SetCell(2, 1, U("azul"));
    fuentes.SetCell(2, 2, QString());
    // A row whose address names no text is passed over.
    ocultas.SetCell(8, 2, U("9"));
    // The same incomplete condition is an error on a row with a valid address; here it must
    // neither fail the check nor reach "Texto 2".
    ocultas.SetCell(2, 2, U("P1 Y"));
    ASSERT_TRUE(Comprobar());
    Aplicar();
    EXPECT_EQ(DameTexto(1, 1, 1)->sClase, U("azul"));
    EXPECT_EQ(DameTexto(1, 1, 2)->sClase, QString());
    EXPECT_FALSE(DameTexto(1, 1, 2)->Oculta);
}

}   // namespace
