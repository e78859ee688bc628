/*
 * Checks the parameter lists behind the HTML5 widgets: the default texts, the stored JSON form,
 * and the plans that turn a list into codes, destination fields or carousel fields. Text parsing,
 * JSON, marker and carousel cases work on literal lists and need no study. The drag and drop cases
 * use a fixture, because their plans look up existing fields and refuse names already taken. Plan
 * functions report through a result, an output plan and an error text, so the refusal cases
 * compare the exact message as well.
 */
#include "dialogs/fields/ParamsHTML5.h"

#include "../../editing/EntornoEdicion.h"
#include "ImprimeParams.h"
#include "editing/Codigos.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

// Read as UTF-8 because some default values hold accented letters, such as the maximum text of the
// image zones. The index goes straight into the table, so it must be one of the th constants and
// not the -1 of a failed lookup.
TListaParamsHTML5 Defectos(int t) { return ParamsDeLista(QString::fromUtf8(aTiposHTML5[t].sDefectos)); }

// Gives each drag and drop test a study with one question, Q1, into which Campo puts the fields
// the plan has to find.
class ParamsHTML5 : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, QStringLiteral("Q1"));
    }
    // Creates the field, attaches it to question 1 and gives it nCodigos codes with texts c1, c2
    // and so on and values 1, 2 and so on. The number returned is what DameVariable takes to reach
    // the field.
    int Campo(const char* s, TTipoVar t, int nCodigos = 0)
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        for (int i = 1; i <= nCodigos; ++i) NuevoCodigo(n, QStringLiteral("c%1").arg(i), QString::number(i));
        return n;
    }
    // Both rows are present even when a value is empty. That matters for the warnings: an absent
    // row is reported as a missing name, an empty one as an incorrect name.
    TListaParamsHTML5 DD(const QString& sOrigen, const QString& sDestinos)
    {
        return {{QStringLiteral("varorigen"), sOrigen}, {QStringLiteral("varsdestino"), sDestinos}};
    }
};

}   // namespace

// Each type's list: count, order, first and last pair, and values with
// blanks, "#" and non-ASCII letters kept whole.
TEST(ParamsHTML5Defectos, ListasDeCadaTipo)
{
    struct {
        int t;
        int n;
        const char* sPrimero;
        const char* sUltimo;
        const char* sValorUltimo;
    } casos[] = {
        {thFotoPanel, 19, "marcas", "ncnsstyle",
         "font-weight: bold; font-size: 12px;padding: 8px 11px;color: #555;border: 1px solid #dedede;"
         "-webkit-border-radius:3px;-moz-border-radius: 3px;border-radius: 3px;"},
        {thZonasImagen, 15, "img", "scroll", "false"},
        {thVideoSlider, 13, "video", "estiloslider", ""},
        {thMarcadorTxt, 9, "texto", "codinicial", "1"},
        {thDragDrop, 13, "varorigen", "estilovisorden", "zelm-ordendrop"},
        {thCarrusel, 10, "preguntas", "varcontroltiempo", "false"},
        {thEstrellas, 3, "tamano", "noevalua", "false"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(aTiposHTML5[c.t].sTipo);
        const TListaParamsHTML5 l = Defectos(c.t);
        // A fatal check, since first() and last() below may not be called on an empty list.
        ASSERT_EQ(l.size(), c.n);
        EXPECT_EQ(l.first().sNombre, QLatin1String(c.sPrimero));
        EXPECT_EQ(l.last().sNombre, QLatin1String(c.sUltimo));
        EXPECT_EQ(l.last().sValor, QString::fromUtf8(c.sValorUltimo));
    }
    EXPECT_EQ(ValorParam(Defectos(thFotoPanel), QStringLiteral("tooltipstyle")),
              QStringLiteral("border:1px solid #ccc;background:#333;color:#fff;"));
    EXPECT_EQ(ValorParam(Defectos(thFotoPanel), QStringLiteral("nosabe")), QStringLiteral("No sabe"));
    // An empty default compares equal to a null QString. That the row exists is shown by the table
    // above, where marcas is the first pair.
    EXPECT_EQ(ValorParam(Defectos(thFotoPanel), QStringLiteral("marcas")), QString());
    // The "#" belongs to the value here; splitting on it is left to whoever uses the parameter.
    EXPECT_EQ(ValorParam(Defectos(thVideoSlider), QStringLiteral("txtcuentaatras")), QStringLiteral("3#2#1"));
    EXPECT_EQ(ValorParam(Defectos(thZonasImagen), QStringLiteral("txtnummax")), U("Selección máxima realizada"));
    EXPECT_EQ(ValorParam(Defectos(thZonasImagen), QStringLiteral("stylefonttela")),
              QStringLiteral("font-size:14px; font-family:Arial; color:#000000"));
    EXPECT_EQ(ValorParam(Defectos(thMarcadorTxt), QStringLiteral("color")), QStringLiteral("#4e9d2d"));
    // The keywords and new-field types of the table.
    EXPECT_EQ(IndiceTipoHTML5(QStringLiteral("carrusel")), thCarrusel);
    // An unknown keyword gives -1, so a caller has to test the result before indexing the table
    // with it.
    EXPECT_EQ(IndiceTipoHTML5(QString()), -1);
    EXPECT_EQ(aTiposHTML5[thEstrellas].tvNuevo, tvNumOrd);
    EXPECT_EQ(aTiposHTML5[thDragDrop].tvNuevo, tvAlf);
}

TEST(ParamsHTML5Defectos, TextoDePares)
{
    // Pairs are cut at "&" and then at the first "=", so d keeps "x=y". The value null becomes
    // empty, but only as a whole word: nulls stays. A name without "=", like c, is kept with an
    // empty value.
    const TListaParamsHTML5 l = ParamsDeLista(QStringLiteral("a=1&b=null&c&d=x=y&e=nulls"));
    const TListaParamsHTML5 esperado{{"a", "1"}, {"b", ""}, {"c", ""}, {"d", "x=y"}, {"e", "nulls"}};
    EXPECT_EQ(l, esperado);
    EXPECT_TRUE(ParamsDeLista(QString()).isEmpty());
}

// The stored form: an array of one-member objects with string values, in
// order; pure ASCII.
TEST(ParamsHTML5Json, EscribirYLeer)
{
    // The repeated "a" and the empty name are the reason for an array of one-member objects: a
    // single object could not hold two "a" members or promise their order. The quote, backslash
    // and ñ exercise the escaping, ñ becoming a six-character ASCII escape.
    const TListaParamsHTML5 l{{"b", "2"}, {"a", ""}, {"a", U("ñ \"x\"\\")}, {"", "sin nombre"}};
    const QString s = EscribeParamsHTML5(l);
    EXPECT_EQ(s, QStringLiteral("[{\"b\":\"2\"},{\"a\":\"\"},{\"a\":\"\\u00f1 \\\"x\\\"\\\\\"},{\"\":\"sin nombre\"}]"));
    TListaParamsHTML5 r;
    ASSERT_TRUE(LeeParamsHTML5(s, r));
    EXPECT_EQ(r, l);
    EXPECT_EQ(EscribeParamsHTML5({}), QStringLiteral("[]"));
}

TEST(ParamsHTML5Json, TextosQueNoSonUnaLista)
{
    for (const char* s : {"{}", "[1]", "[{\"a\":1}]", "[{\"a\":null}]", "[{\"a\":\"1\",\"b\":\"2\"}]", "[{}]",
                          "[[\"a\"]]", "no", "[{\"a\":\"x\"}", "\"[]\""}) {
        SCOPED_TRACE(s);
        // Starts with a row in it, so the test shows that a refused text also empties the output
        // list instead of leaving the earlier rows.
        TListaParamsHTML5 r{{"x", "y"}};
        EXPECT_FALSE(LeeParamsHTML5(QLatin1String(s), r));
        EXPECT_TRUE(r.isEmpty());
    }
    // Blank text counts as a valid empty list: the call succeeds, and rows already in the output
    // are still removed.
    for (const char* s : {"", "  ", "[]"}) {
        TListaParamsHTML5 r{{"x", "y"}};
        EXPECT_TRUE(LeeParamsHTML5(QLatin1String(s), r)) << s;
        EXPECT_TRUE(r.isEmpty());
    }
}

TEST(ParamsHTML5Json, VarsDestinoTrasPreguntas)
{
    TListaParamsHTML5 l{{"a", "1"}, {"preguntas", ""}, {"varsdestino", "viejo"}, {"respuestas", ""}};
    // The old value goes and a single varsdestino row is left, right behind preguntas; the rows
    // around it keep their order.
    PonVarsDestino(l, QStringLiteral("P1_1#P1_2"));
    const TListaParamsHTML5 esperado{{"a", "1"}, {"preguntas", ""}, {"varsdestino", "P1_1#P1_2"}, {"respuestas", ""}};
    EXPECT_EQ(l, esperado);
}

TEST(ParamsHTML5Marcador, Palabras)
{
    // Runs of blanks, line ends and br tags in either case separate words. Other tags vanish
    // without splitting, entities are decoded and quotes stay part of the word. Blank text gives
    // no words at all.
    struct {
        const char* sTexto;
        QStringList palabras;
    } casos[] = {
        {"uno dos  tres", {"uno", "dos", "tres"}},
        {"uno<br>dos<br />tres<BR/>cuatro", {"uno", "dos", "tres", "cuatro"}},
        {"<p>el <b>gato</b> &amp; negro</p>", {"el", "gato", "&", "negro"}},
        {"di \"hola\" ya", {"di", "\"hola\"", "ya"}},
        {"uno\r\ndos\rtres\ncuatro", {"uno", "dos", "tres", "cuatro"}},
        {"   ", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(PalabrasMarcador(QString::fromUtf8(c.sTexto)), c.palabras) << c.sTexto;
}

TEST(ParamsHTML5Marcador, Codigos)
{
    // The lambda gives the braced lists a parameter type to convert to, so each case can be
    // written in place.
    auto plan = [](TListaParamsHTML5 l, TPlanMarcador& p, QString& e) { return PlanMarcador(l, p, e); };
    TPlanMarcador p;
    QString e;
    // Five words, four codes.
    EXPECT_FALSE(plan({{"texto", "a b c d e"}, {"codigos", "1#2#3#4"}}, p, e));
    EXPECT_EQ(e, QStringLiteral("La definicion de codigos y palabras es incorrecta, no coinciden"));
    EXPECT_TRUE(plan({{"texto", "a b c d e"}, {"codigos", "1#2#3#4#5"}}, p, e));
    // No text: the codes stay as they are.
    EXPECT_TRUE(plan({{"texto", ""}, {"codigos", "1#2"}}, p, e));
    EXPECT_FALSE(p.fHay);
    // An initial code that is empty, negative or not a number starts the count at 0. With 5, "uno
    // dos" gives uno=5 and dos=6. The upper-case TEXTO below shows that parameter names are
    // matched regardless of case.
    struct {
        const char* sInicial;
        const char* sPrimero;
    } iniciales[] = {{"1", "1"}, {"5", "5"}, {"-3", "0"}, {"", "0"}, {"x", "0"}};
    for (const auto& c : iniciales) {
        ASSERT_TRUE(plan({{"TEXTO", "uno dos"}, {"codinicial", c.sInicial}}, p, e));
        ASSERT_EQ(p.codigos.size(), 2);
        EXPECT_EQ(p.codigos[0], (TCodigoPlan{"uno", c.sPrimero})) << c.sInicial;
        EXPECT_EQ(p.codigos[1].sValor.toInt(), p.codigos[0].sValor.toInt() + 1);
    }
    // Buttons add their codes after the words, with their own values instead of the running count.
    // A button whose text is "Ninguno" adds nothing, so boton1 leaves no trace and NS comes out
    // with 99.
    ASSERT_TRUE(plan({{"texto", "uno"}, {"codinicial", "1"}, {"boton1", "Ninguno"}, {"valboton1", "0"},
                      {"boton2", "NS"}, {"valboton2", "99"}},
                     p, e));
    const QList<TCodigoPlan> esperado{{"uno", "1"}, {"NS", "99"}};
    EXPECT_EQ(p.codigos, esperado);
}

TEST_F(ParamsHTML5, DragDropAvisos)
{
    Campo("ORIGEN", tvCatNom, 3);
    // Covers the refusals in turn: a missing row, a bad origin, then a bad destination. A list is
    // refused for one bad name in it: with D1#1X the message names 1X although D1 is acceptable.
    struct {
        TListaParamsHTML5 l;
        const char* sAviso;
    } casos[] = {
        {{{"varsdestino", "D1"}}, "Falta nombre de variable origen"},
        {{{"varorigen", "ORIGEN"}}, "Falta nombre de variable destino"},
        {DD("", "D1"), "Nombre de variable origen incorrecto."},
        {DD("NADA", "D1"), "Nombre de variable origen incorrecto: NADA"},
        {DD("ORIGEN", ""), "Nombre de variable destino incorrecto."},
        {DD("ORIGEN", "ORIGEN"), "ORIGEN:  Ya existe"},
        {DD("ORIGEN", "D1#1X"), "1X: El nombre no es correcto.\rSólo permite letras, números y subrayados"},
        {DD("ORIGEN", "D1#SELECT"), "SELECT: El nombre de la variable está reservado y no es posible su utilización"},
    };
    for (const auto& c : casos) {
        TPlanDragDrop p;
        QString e;
        EXPECT_FALSE(PlanDragDrop(c.l, {}, {}, p, e));
        EXPECT_EQ(e, U(c.sAviso));
    }
    TPlanDragDrop p;
    QString e;
    // Lower-case names are accepted and come out in capitals. Without a tipovarsdestino row the
    // auxiliary type is multiple; "categorica" turns it into single choice.
    ASSERT_TRUE(PlanDragDrop(DD("origen", "d1#d2"), {}, {}, p, e)) << e.toStdString();
    EXPECT_EQ(p.sOrigen, QStringLiteral("ORIGEN"));
    EXPECT_EQ(p.nuevos, (QStringList{"D1", "D2"}));
    EXPECT_EQ(p.tvAux, tvMul);
    TListaParamsHTML5 l = DD("ORIGEN", "D1");
    l.append(TParamHTML5{"tipovarsdestino", "categorica"});
    ASSERT_TRUE(PlanDragDrop(l, {}, {}, p, e));
    EXPECT_EQ(p.tvAux, tvCatNom);
}

// Stored destinations keep their place: the last renamed, one removed, one
// added; names the widget already owns are no conflict.
TEST_F(ParamsHTML5, DragDropPlanSobreLosGuardados)
{
    Campo("ORIGEN", tvCatNom, 2);
    Campo("D1", tvMul);
    Campo("D2", tvMul);
    const QStringList sVars{"D1", "D2"};
    TPlanDragDrop p;
    QString e;
    // Stored and new names are paired by position, so the second one, OTRO, is taken as the new
    // name of D2.
    ASSERT_TRUE(PlanDragDrop(DD("ORIGEN", "D1#OTRO"), sVars, sVars, p, e)) << e.toStdString();
    EXPECT_EQ(p.actualizar, (QList<QPair<QString, QString>>{{"D1", "D1"}, {"D2", "OTRO"}}));
    EXPECT_TRUE(p.nuevos.isEmpty());
    // With fewer names than stored fields the leftover D2 is paired with itself, so its entry
    // stays in the plan.
    ASSERT_TRUE(PlanDragDrop(DD("ORIGEN", "D1"), sVars, sVars, p, e));
    EXPECT_EQ(p.actualizar, (QList<QPair<QString, QString>>{{"D1", "D1"}, {"D2", "D2"}}));
    EXPECT_TRUE(p.nuevos.isEmpty());
    // Names beyond the stored ones become new fields; here the third, D3.
    ASSERT_TRUE(PlanDragDrop(DD("ORIGEN", "D1#D2#D3"), sVars, sVars, p, e));
    EXPECT_EQ(p.nuevos, QStringList{"D3"});
    // Renaming onto a field that is not the widget's own is refused.
    Campo("AJENO", tvAlf);
    EXPECT_FALSE(PlanDragDrop(DD("ORIGEN", "D1#AJENO"), sVars, sVars, p, e));
    EXPECT_EQ(e, QStringLiteral("AJENO:  Ya existe"));
}

TEST_F(ParamsHTML5, DragDropCompanerosDeUnaSemiabierta)
{
    const int s = Campo("ORIGEN", tvCatNom, 2);
    const int o = Campo("ORIGEN_O", tvAlf);
    // NOEXISTE has no field behind it and yields no companion. One real open field times two
    // destinations makes the two companions expected below.
    DameVariable(s)->sVarAbiertas = QStringLiteral("ORIGEN_O;NOEXISTE");
    DameVariable(o)->sVarSemiabierta = QStringLiteral("ORIGEN");
    // This code is the suffix of the companion names: D1 gives D1_2 and D2 gives D2_2.
    DameVariable(o)->nCodSemiabierta = QStringLiteral("2");
    TPlanDragDrop p;
    QString e;
    ASSERT_TRUE(PlanDragDrop(DD("ORIGEN", "D1#D2"), {}, {}, p, e));
    ASSERT_EQ(p.companeros.size(), 2);
    EXPECT_EQ(p.companeros[0].sNombre, QStringLiteral("D1_2"));
    EXPECT_EQ(p.companeros[1].sNombre, QStringLiteral("D2_2"));
    EXPECT_EQ(p.companeros[1].sAbierta, QStringLiteral("ORIGEN_O"));
    // A companion name already taken is refused before anything is written.
    Campo("D2_2", tvAlf);
    EXPECT_FALSE(PlanDragDrop(DD("ORIGEN", "D1#D2"), {}, {}, p, e));
    EXPECT_EQ(e, QStringLiteral("D2_2:  Ya existe"));
}

TEST(ParamsHTML5Carrusel, NombresYOrden)
{
    const TListaParamsHTML5 sin{{"preguntas", ""}};
    // The question name is put in capitals, and the codes keep the order given, not a sorted one.
    // The same names joined with "#" form the text for varsdestino.
    TPlanCarrusel p = PlanCarrusel(QStringLiteral("p1"), {"1", "2", "10"}, sin);
    EXPECT_EQ(p.slCampos, (QStringList{"P1_1", "P1_2", "P1_10"}));
    EXPECT_EQ(p.sVarsDestino, QStringLiteral("P1_1#P1_2#P1_10"));
    EXPECT_FALSE(p.fTiempo);
    // The row is enough, whatever its value.
    EXPECT_TRUE(PlanCarrusel(QStringLiteral("P1"), {"1"}, {{"varcontroltiempo", "false"}}).fTiempo);
    // These keywords are case-sensitive, unlike the parameter names: "Normal" is unknown and gives
    // -1.
    EXPECT_EQ(OrdenCarrusel(QStringLiteral("normal")), 0);
    EXPECT_EQ(OrdenCarrusel(QStringLiteral("rotatorio")), 1);
    EXPECT_EQ(OrdenCarrusel(QStringLiteral("aleatorio")), 2);
    EXPECT_EQ(OrdenCarrusel(QStringLiteral("Normal")), -1);
}
