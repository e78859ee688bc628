// The checks of a table: codes grid, general controls, subtable panel.
#include "dialogs/itemtables/ValidaCuadro.h"

#include "EntornoCuadro.h"
#include "model/TExpComp.h"
#include "editing/RegistroVariables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Supplies a valid starting point for each kind of input, which a test then spoils in one place.
// Both validators take their data by reference and may rewrite it, so a test that needs the
// original values asks Normal() or Sub() again.
class ValidaCuadroT : public EntornoCuadro {
protected:
    void SetUp() override
    {
        EntornoCuadro::SetUp();
        // The conditions in these tests name P1, so it has to be registered before they can
        // compile.
        NuevaVariable(U("P1"), tvCatNom, true);
        c.sCaption = U("Tablas de ítems");
        c.sCarpetaEstudio = dir.path();
        // The name on disk is in mixed case while the grid test asks for "foto.png", so a match
        // shows that the lookup in the study folder ignores case. The file stays empty, since its
        // existence is what counts.
        QFile f(dir.filePath(U("Foto.PNG")));
        f.open(QIODevice::WriteOnly);
    }
    // A Normal Categoría table with two codes and one row, valid as it stands.
    TDatosTabla Normal() const
    {
        // nTipoTabla keeps its default, which the checks treat as Normal. Tests of other table
        // types set it themselves.
        TDatosTabla d;
        d.sMetodo = U("Botones de radio");
        d.nTipoCampo = tvCatNom;
        // A row holds line number, text, definition, image and condition, in that order. The third
        // has just its line number, like the empty last row text below, and both must pass as
        // blank trailing rows.
        d.codigos = {{U("1"), U("Sí"), U("1"), {}, {}}, {U("2"), U("No"), U("2"), {}, {}}, {U("3"), {}, {}, {}, {}}};
        d.slTextosFilas = {U("fila"), QString()};
        return d;
    }
    TDatosSubtabla Sub(int nTipo) const
    {
        TDatosSubtabla d;
        d.sNombre = U("A");
        d.slNombresCopias = {U("A")};
        d.nTipoTabla = nTipo;
        // Gives the table type a field type it offers: ordinal for Ranking, alphanumeric for
        // Texto, category for Normal and metric for the remaining two.
        d.nTipoCampo = nTipo == nTablaRanking ? tvNumOrd : nTipo == nTablaTexto ? tvAlf : nTipo == nTablaNormal ? tvCatNom : tvNumMet;
        // Relies on the types that have a method being numbered no higher than nTablaValoracion.
        // The others start with an empty method.
        d.sMetodo = nTipo <= nTablaValoracion ? U("Botones de radio") : QString();
        return d;
    }
    QTemporaryDir dir;
    TContextoCuadro c;
    // Must stay equal to the c.sCaption set in SetUp, because notice titles are compared against
    // it.
    const QString sCaption = U("Tablas de ítems");
    const QString sCuadro = U("Cuadro de items");
};

// Evaluates the call once, which matters because validators rewrite their argument. With an empty
// message the title must be empty too, whatever sTit says, so passing cases can name either title.
// As a macro it reports failures at the line of the test that used it.
#define ESPERA(a, sMen, sTit)                                  \
    do {                                                       \
        const TAvisoCuadro x = (a);                            \
        EXPECT_EQ(x.sMensaje, sMen);                           \
        EXPECT_EQ(x.sTitulo, (x.sMensaje.isEmpty() ? QString() : QString(sTit))); \
    } while (0)

}   // namespace

TEST_F(ValidaCuadroT, RejillaDeCodigos)
{
    struct {
        // This is a field type such as tvMul, not a table type as in the other case lists.
        int nTipo;
        TFilaCodigos f;
        // The definition is rewritten even when the row is then refused: "1,50" becomes "1,5" and
        // still fails for a metric field, while "3,0" becomes "3" and passes. Leading zeros go as
        // well, so "0012" turns into "12".
        const char* sDef;   // rewritten definition
        const char* sMen;   // "" passes
        // Selects the expected title. Of these failures, the condition error carries the table box
        // title and the code and image errors carry the caption.
        bool fCuadro;
    } casos[] = {
        {tvCatNom, {U("1"), U("a"), U("07"), {}, {}}, "7", "", false},
        {tvCatNom, {U("1"), U("a"), U("-3"), {}, {}}, "-3", "", false},
        {tvCatNom, {U("4"), U("a"), U("1,5"), {}, {}}, "1,5", "El código de la línea 4 no es correcto.", false},
        {tvNumMet, {U("2"), U("a"), U("1,50"), {}, {}}, "1,5", "El código de la línea 2 no es correcto.", false},
        {tvNumMet, {U("2"), U("a"), U("3,0"), {}, {}}, "3", "", false},
        {tvMul, {U("1"), U("a"), U("0012"), {}, {}}, "12", "", false},
        {tvCatNom, {U("1"), U("a"), U(""), {}, {}}, "", "El código de la línea 1 no es correcto.", false},
        {tvCatNom, {U("1"), {}, U("5"), U("foto.png"), {}}, "5", "", false},   // an image alone is a code
        {tvCatNom, {U("1"), {}, U("5"), U("nada.png"), {}}, "5", "Imagen nada.png no encontrada", false},
        {tvCatNom, {U("1"), {}, U("x"), {}, {}}, "x", "", false},   // neither text nor image: skipped
        {tvCatNom, {U("1"), {}, {}, {}, U("P1 = ")}, "", "La condición no es correcta P1 = ", true},
        {tvCatNom, {U("1"), U("a"), U("1"), {}, U("P1 = 1 Y P1 = 2")}, "1", "", false},
        {tvCatNom, {U("1"), U("a"), U("1"), {}, U("__X__")}, "1", "", false},
    };
    for (const auto& k : casos) {
        std::vector<TFilaCodigos> filas{k.f};
        ESPERA(ValidaRejillaCodigos(filas, k.nTipo, c), U(k.sMen), k.fCuadro ? sCuadro : sCaption);
        EXPECT_EQ(filas[0].sDef, U(k.sDef)) << k.sDef;
    }
    // An English condition under the English interface.
    c.sIdiomaInterfaz = U("en");
    // With the interface set to "en" the connective is AND, where the cases above used Y.
    std::vector<TFilaCodigos> filas{{U("1"), U("a"), U("1"), {}, U("P1 = 1 AND P1 = 2")}};
    ESPERA(ValidaRejillaCodigos(filas, tvCatNom, c), QString(), QString());
    // Images: a path with backslashes and a folder; a missing file in a folder.
    EXPECT_FALSE(RutaImagenCodigo(QDir::toNativeSeparators(dir.filePath(U("Foto.PNG"))).replace(u'/', u'\\'), QString()).isEmpty());
    EXPECT_TRUE(RutaImagenCodigo(dir.filePath(U("otra.png")), dir.path()).isEmpty());
    // A bare name is looked up in the folder given as second argument, so with no folder it finds
    // nothing even though Foto.PNG exists. A full path, as above, needs no folder.
    EXPECT_TRUE(RutaImagenCodigo(U("foto.png"), QString()).isEmpty());
}

TEST_F(ValidaCuadroT, TablaNormalYMaxdiff)
{
    // The same d goes through several checks, so it is rebuilt with Normal() whenever the next
    // case must not inherit an earlier error.
    TDatosTabla d = Normal();
    ESPERA(ValidaTabla(d, c), QString(), QString());
    d.codigos.resize(1);
    ESPERA(ValidaTabla(d, c), U("La rejilla de códigos requiere un mínimo de dos códigos."), sCuadro);
    // No codes at all has its own message, distinct from the one for too few.
    d.codigos.clear();
    ESPERA(ValidaTabla(d, c), U("La rejilla de códigos se encuentra vacia."), sCuadro);
    d = Normal();
    d.sMetodo.clear();
    ESPERA(ValidaTabla(d, c), U("Seleccione un método válido"), sCaption);
    d = Normal();
    // A negative definition passes the grid check for a category field but is refused here, so the
    // whole table is held to a stricter rule. Nine digits are refused too, while "07" passes and
    // is written back as "7".
    d.codigos[0].sDef = U("-3");
    ESPERA(ValidaTabla(d, c), U("Definición de código incorrecta"), sCuadro);
    d.codigos[0].sDef = U("123456789");
    ESPERA(ValidaTabla(d, c), U("Definición de código incorrecta"), sCuadro);
    d.codigos[0].sDef = U("07");
    ESPERA(ValidaTabla(d, c), QString(), QString());
    EXPECT_EQ(d.codigos[0].sDef, U("7"));
    d.codigos[2].sCondicion = U("(");   // a row without a code still has its condition checked
    ESPERA(ValidaTabla(d, c), U("La condición no es correcta ("), sCuadro);
    d = Normal();
    // A blank row between filled ones is an error. The blank at the end is not, as Normal() shows.
    d.slTextosFilas = {U("a"), QString(), U("c"), QString()};
    ESPERA(ValidaTabla(d, c), U("Error en el texto introducido"), sCuadro);
    d = Normal();
    // The table still has a single row at this point, yet the notice is about Transponer, so that
    // property is tested before the row count.
    d.fMaxdiff = true;
    ESPERA(ValidaTabla(d, c), U("Propiedad Transponer no activa"), sCuadro);
    d.fTransponer = true;
    // The blank last row is not counted: these are three rows and fail, and the two rows plus a
    // blank below pass.
    d.slTextosFilas = {U("a"), U("b"), U("c"), QString()};
    ESPERA(ValidaTabla(d, c), U("La definición de filas no permite utilizar la opcion Maxdiff (2 filas)"), sCuadro);
    d.slTextosFilas = {U("a"), U("b"), QString()};
    ESPERA(ValidaTabla(d, c), QString(), QString());
}

TEST_F(ValidaCuadroT, TablaValoracionRepartoRankingTexto)
{
    struct {
        int nTipo;
        // Range limits belong to the range, so with 1_10 a "No contesta" of 10 is refused and an
        // initial value of 10 is accepted. In Reparto both special values must exceed the points:
        // with 100 points, 100 fails and 101 passes. When the points name a field there is nothing
        // to compare, but this check still asks for both values. A limit of -99999 is refused for
        // the slider alone, not for the text box.
        const char *sMetodo, *sRango, *sIni, *sNS, *sNC, *sPuntos, *sMaximo;
        const char* sMen;
    } casos[] = {
        {nTablaValoracion, "Cuadro de texto", "1_10", "", "99", "", "", "", ""},
        {nTablaValoracion, "Cuadro de texto", "1_10", "", "5", "", "", "",
         "El valor de \"No sabe\" no puede estar en el rango de la valoración"},
        {nTablaValoracion, "Cuadro de texto", "1_10", "", "", "10", "", "",
         "El valor de \"No contesta\" no puede estar en el rango de la valoración"},
        {nTablaValoracion, "Cuadro de texto", "1-10", "", "", "", "", "", "El rango especificado no es válido"},
        {nTablaValoracion, "Cuadro de texto", "a_10", "", "", "", "", "", "El rango especificado no es válido"},
        {nTablaValoracion, "Slider", "1_10", "11", "", "", "", "", "El valor inicial introducido no es correcto"},
        {nTablaValoracion, "Slider", "1_10", "10", "", "", "", "", ""},
        {nTablaValoracion, "Slider", "-99999_10", "", "", "", "", "", "El rango especificado no es válido"},
        {nTablaValoracion, "Cuadro de texto", "-99999_10", "", "", "", "", "", ""},
        {nTablaValoracion, "Cuadro de texto", "1_10", "", "x", "", "", "", "Valor erroneo para \"No sabe\""},
        {nTablaValoracion, "", "1_10", "", "", "", "", "", "Seleccione un método válido"},
        {nTablaReparto, "", "", "", "101", "102", "100", "", ""},
        {nTablaReparto, "", "", "", "99", "102", "100", "",
         "El valor de \"No sabe\" no puede ser igual o inferior a los puntos a repartir"},
        {nTablaReparto, "", "", "", "101", "100", "100", "",
         "El valor de \"No contesta\" no puede ser igual o inferior a los puntos a repartir"},
        {nTablaReparto, "", "", "", "", "102", "100", "", "Valor erroneo para \"No sabe\""},
        {nTablaReparto, "", "", "", "101", "102", "cien", "", "La cantidad a repartir no es válida"},
        {nTablaReparto, "", "", "", "1", "2", "P1", "", ""},   // a field as points: no comparison
        {nTablaReparto, "", "", "", "1", "", "P1", "", "Valor erroneo para \"No contesta\""},
        {nTablaRanking, "", "", "", "98", "99", "", "x", "El valor máximo no es válido"},
        {nTablaRanking, "", "", "", "98", "", "", "3", "Valor erroneo para \"No contesta\""},
        {nTablaRanking, "", "", "", "98", "99", "", "3", ""},
        {nTablaTexto, "", "", "", "", "", "", "", ""},
    };
    for (const auto& k : casos) {
        TDatosTabla d = Normal();
        d.nTipoTabla = k.nTipo;
        d.sMetodo = U(k.sMetodo);
        d.sRango = U(k.sRango);
        d.sValorIni = U(k.sIni);
        d.sNS = U(k.sNS);
        d.sNC = U(k.sNC);
        d.sPuntos = U(k.sPuntos);
        d.sMaximo = U(k.sMaximo);
        // An empty codes grid would fail a Normal table, so the passing rows also show that these
        // types do not require codes.
        d.codigos.clear();
        const TAvisoCuadro a = ValidaTabla(d, c);
        EXPECT_EQ(a.sMensaje, U(k.sMen)) << k.nTipo << " " << k.sRango << " " << k.sNS;
        if (a.Falla()) {
            EXPECT_EQ(a.sTitulo, sCaption);
        }
    }
    TDatosTabla d = Normal();
    d.nTipoTabla = nTablaTexto;
    // The size is checked when its control is visible. The Texto case above passed with the same
    // unset size because this flag was off.
    d.fTamanoVisible = true;
    ESPERA(ValidaTabla(d, c), U("Error en el tamaño del campo."), sCuadro);
    d.nTamano = 10;
    ESPERA(ValidaTabla(d, c), QString(), QString());
}

TEST_F(ValidaCuadroT, AvisosDeValoresPorDefectoNoFallan)
{
    TTablaitems* t = Tabla(U("T"), {QString()}, 2);
    // BORRADA names no variable that this test creates, which leads to the "Variable inexistente"
    // notice.
    for (const char* s : {"T_1", "BORRADA"}) {
        t->ListVarValdef.Add(std::make_unique<TVarTabItems>());
        t->ListVarValdef.Last()->sNombre = U(s);
        for (int i = 0; i < 2; ++i) t->ListVarValdef.Last()->ValDefs.Add(std::make_unique<TValDefQue>());
    }
    TDatosTabla d = Normal();
    d.tablaCargada = t;
    // Notices about default values go into this list while the returned result stays empty, so
    // they inform without blocking the table.
    QList<TAvisoCuadro> avisos;
    ESPERA(ValidaTabla(d, c, &avisos), QString(), QString());
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[0].sMensaje, U("Valor por defecto 2 de T : Variable inexistente"));
    EXPECT_EQ(avisos[1].sTitulo, sCuadro);
}

TEST_F(ValidaCuadroT, PanelDeSubtabla)
{
    const QString sNombreMal = U("El nombre no es correcto.\rSólo permite letras, números y subrayados");
    struct {
        const char* sNombre;
        // Has three meanings: empty passes, nullptr expects the sNombreMal text, and other strings
        // are the expected message. The two long names put the limit at 19 characters, since the
        // one with 20 is refused.
        const char* sMen;
    } nombres[] = {{"1A", ""}, {"_x", ""}, {"A-B", nullptr}, {"", nullptr}, {"ABCDEFGHIJKLMNOPQRS", ""},
                   {"ABCDEFGHIJKLMNOPQRST", nullptr}, {"marca", "El nombre de la subtabla ya ha sido utilizado"}};
    for (const auto& k : nombres) {
        TDatosSubtabla d = Sub(nTablaNormal);
        d.sNombre = U(k.sNombre);
        d.slNombresCopias = {U("MARCA"), U("otra")};
        // Selects "otra", so "marca" is compared with the other copy MARCA and clashes despite the
        // different case.
        d.nCopia = 1;
        ESPERA(ValidaSubtabla(d, c), k.sMen ? U(k.sMen) : sNombreMal, sCuadro);
    }
    // The selected copy's own name does not count.
    TDatosSubtabla d = Sub(nTablaNormal);
    d.sNombre = U("marca");
    d.slNombresCopias = {U("MARCA")};
    ESPERA(ValidaSubtabla(d, c), QString(), QString());

    d = Sub(nTablaNormal);
    NuevaVariable(U("ALF"), tvAlf, true);
    // An accepted condition is written back with the registered field names and the connective in
    // capitals. The quoted text "a b" keeps its case.
    d.sCondicion = U("p1 = 1 y alf = \"a b\"");
    ESPERA(ValidaSubtabla(d, c), QString(), QString());
    EXPECT_EQ(d.sCondicion, U("P1 = 1 Y ALF = \"a b\""));
    d.sCondicion = U("P1 =");
    ESPERA(ValidaSubtabla(d, c), U("La condición no es correcta P1 ="), sCuadro);

    // TIME and DATE are taken in either case, but just for a field of the matching type: TIME is
    // refused for a category. The "&" also passes with type 0, which means no field type chosen.
    struct {
        int nTipoCampo;
        const char* sIntro;
        bool fOk;
    } intros[] = {{tvHor, "time", true}, {tvHor, "12:30", true}, {tvHor, "ayer", false}, {tvFec, "DATE", true},
                  {tvCatNom, "TIME", false}, {tvCatNom, "&", true}, {tvCatNom, "3", true}, {tvCatNom, "x", false},
                  {0, "&", true}, {0, "3", false}};
    for (const auto& k : intros) {
        TDatosSubtabla s = Sub(nTablaTexto);
        s.nTipoCampo = k.nTipoCampo;
        s.sValIntro = U(k.sIntro);
        const TAvisoCuadro a = ValidaSubtabla(s, c);
        // With type 0 and "&" the expected failure is the missing field type, while with "3" it is
        // the Intro value. The Intro value is therefore checked before the type, and swapping the
        // two would break the last row.
        const QString sEsperado = k.fOk ? (k.nTipoCampo == 0 ? U("Seleccione el tipo de variable.") : QString())
                                        : U("Valor de Intro incorrecto");
        EXPECT_EQ(a.sMensaje, sEsperado) << k.sIntro;
    }

    // Mostly the rules of ValidaTabla, with one difference: when the points of a Reparto name a
    // field such as P1, empty "No sabe" and "No contesta" values pass here. With numeric points
    // both are still required and must exceed them.
    struct {
        int nTipo;
        const char *sMetodo, *sRango, *sIni, *sNS, *sNC, *sPuntos, *sMaximo;
        const char* sMen;
    } casos[] = {
        {nTablaValoracion, "Slider", "1_10", "11", "", "", "", "", "El valor inicial introducido no es correcto"},
        {nTablaValoracion, "Cuadro de texto", "1_10", "", "5", "", "", "",
         "El valor de \"No sabe\" no puede estar en el rango de la valoración"},
        {nTablaValoracion, "Cuadro de texto", "1_10", "", "x", "", "", "", "Valor erroneo para \"No sabe\""},
        {nTablaValoracion, "", "1_10", "", "", "", "", "", "Seleccione un método válido"},
        {nTablaReparto, "", "", "", "", "", "100", "", "Valor erroneo para \"No sabe\""},
        {nTablaReparto, "", "", "", "100", "101", "100", "",
         "El valor de \"No sabe\" no puede ser igual o inferior a los puntos a repartir"},
        {nTablaReparto, "", "", "", "101", "", "100", "", "Valor erroneo para \"No contesta\""},
        {nTablaReparto, "", "", "", "", "", "P1", "", ""},
        {nTablaRanking, "", "", "", "1", "2", "", "x", "El valor máximo no es válido"},
        {nTablaRanking, "", "", "", "", "2", "", "3", "Valor erroneo para \"No sabe\""},
        {nTablaNormal, "Botones", "", "", "", "", "", "x", ""},   // never checked for its maximum
    };
    for (const auto& k : casos) {
        TDatosSubtabla s = Sub(k.nTipo);
        if (k.nTipo <= nTablaValoracion) s.sMetodo = U(k.sMetodo);
        s.sRango = U(k.sRango);
        s.sValorIni = U(k.sIni);
        s.sNS = U(k.sNS);
        s.sNC = U(k.sNC);
        s.sPuntos = U(k.sPuntos);
        s.sMaximo = U(k.sMaximo);
        const TAvisoCuadro a = ValidaSubtabla(s, c);
        EXPECT_EQ(a.sMensaje, U(k.sMen)) << k.nTipo << " " << k.sNS;
        if (a.Falla()) {
            EXPECT_EQ(a.sTitulo, sCaption);
        }
    }
    d = Sub(nTablaNormal);
    d.nTipoCampo = 0;
    ESPERA(ValidaSubtabla(d, c), U("Seleccione el tipo de variable."), sCuadro);
}
