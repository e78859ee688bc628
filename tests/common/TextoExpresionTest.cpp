/*
 * Checks the text and expression helpers with tables of input and expected output: translation of
 * operators, rules for names and questionnaire codes, HTML clean-up, quoting of code texts, link
 * rewriting, copying of a study's external files and clipboard line breaks. Tests that need a
 * study create a TEstudioFalso, which fills the shared table behind ServiciosEdicion() and resets
 * it when it goes out of scope. Warnings are read from a TRegistroMensajes that must exist before
 * the call under test. File tests work inside a TCarpetaProgramaTemporal, so their paths are built
 * from its Ruta().
 */
#include "common/TextoExpresion.h"

#include "common/Globales.h"
#include "common/PendienteEdicion.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
// Decodes a literal as UTF-8, so the tables can hold plain const char* and a letter such as Ñ
// still counts as one character in length and letter checks.
QString u(const char* s) { return QString::fromUtf8(s); }

// A small study behind the editing services: variables P1 and SIND_X (0, 1),
// an image FOTO (0), an item table TABLA with subtable TABLA_SUB, the question
// group GRUPO and the group list LISTA; style 7 has size 10.
struct TEstudioFalso {
    // The position in this list is the variable's number. The services read the list when they are
    // called, not when they are installed.
    QStringList variables = {"P1", "SIND_X"};
    // Last text passed to GuardaTextoEdicion; it stays empty while nothing has been saved.
    QString sGuardado;
    TEstudioFalso()
    {
        // The services that capture this point into the object, so it must stay where it was
        // built, and the table must be reset before it dies. The destructor does that reset.
        TServiciosEdicion& s = ServiciosEdicion();
        // Upper-cases the name first, so "p1" gives 0; an unknown name gives -1.
        s.BuscaVariable = [this](const QString& n) { return int(variables.indexOf(n.toUpper())); };
        // On entry sTipo and nNum identify the element being named, which is left out of the
        // search. On a hit sTipo is overwritten with the kind found and its number is returned.
        // For "P1" with ("var", 0) the variable is itself and the result is -1; with ("img", 0) it
        // is "var" and 0.
        s.BuscaOtroElemento = [this](const QString& n, QString& sTipo, int nNum) {
            // Compares with the case as given, unlike BuscaVariable, so a lower-case name is found
            // only if the caller has already upper-cased it.
            const int i = int(variables.indexOf(n));
            // The comma expression sets sTipo before i is returned.
            if (i >= 0 && !(sTipo == u("var") && i == nNum)) return sTipo = u("var"), i;
            if (n == u("FOTO") && !(sTipo == u("img") && nNum == 0)) return sTipo = u("img"), 0;
            return -1;
        };
        s.BuscaTablaItems = [](const QString& n) { return n == u("TABLA") ? 0 : -1; };
        s.BuscaTablaItemsNomSub = [](const QString& n) { return n == u("TABLA_SUB") ? 0 : -1; };
        s.EsPalabraReservada = [](const QString& n) { return n == u("SELECT"); };
        // Returns false for a number out of range and leaves n untouched.
        s.DameNombreVariable = [this](int i, QString& n) {
            if (i < 0 || i >= variables.size()) return false;
            n = variables[i];
            return true;
        };
        s.NumListPreg = [] { return 1; };
        s.DameNombreListPreg = [](int) { return u("GRUPO"); };
        s.NumGrupListPreg = [] { return 1; };
        s.DameNombreGrupListPreg = [](int) { return u("LISTA"); };
        // Holds both tags and an entity, so the quoted result "Sí" needs the two of them resolved.
        s.DameTextoCodigo = [](int, int) { return u("<p>S&iacute;</p>"); };
        // A size other than 12 makes a conversion based on the component's style give different
        // numbers from one based on the default.
        s.DameTamanoEstiloTexto = [](const TTexto*) { return 10; };
        s.GuardaTextoEdicion = [this](TTexto*, const QString& t) { sGuardado = t; };
    }
    ~TEstudioFalso() { ReiniciarServiciosEdicion(); }
};
}

// Operators change only as whole words, whatever their case: "y" becomes AND, while the NO inside
// NOTA stays. The ## marks around a text are dropped even when both languages are the same.
// Catalan shares O and NO with Spanish, so only Y changes, to I. With the unknown target "de" the
// text comes back as it was.
TEST(TextoExpresion, TraducirOperadoresEntreIdiomas)
{
    // s is the text, de the source language, a the target language and r the expected result.
    struct { const char* s; const char* de; const char* a; const char* r; } casos[] = {
        {"P1=1 Y NO P2=2", "es", "en", "P1=1 AND NOT P2=2"},
        {"P1=1 y P2=2 o P3=3", "es", "en", "P1=1 AND P2=2 OR P3=3"},
        {"NOTA=1 Y P2=2", "es", "en", "NOTA=1 AND P2=2"},
        {"##NO P1=1##", "es", "en", "NOT P1=1"},
        {"##NO P1=1##", "es", "es", "NO P1=1"},
        {"(NO P1=1) O NO(P2=2)", "es", "ca", "(NO P1=1) O NO(P2=2)"},
        {"P1=1 Y P2=2 O NO P3=3", "es", "ca", "P1=1 I P2=2 O NO P3=3"},
        {"P1=1 Y P2=2 O NO P3=3", "es", "pt", "P1=1 E P2=2 OU NÃO P3=3"},
        {"P1=1 Y P2=2 O NO P3=3", "es", "br", "P1=1 E P2=2 OU NÃO P3=3"},
        {"P1=1 Y P2=2 O NO P3=3", "es", "fr", "P1=1 ET P2=2 OU NON P3=3"},
        {"P1=1 AND P2=2 OR NOT P3=3", "en", "es", "P1=1 Y P2=2 O NO P3=3"},
        {"P1=1 I P2=2 O NO P3=3", "ca", "es", "P1=1 Y P2=2 O NO P3=3"},
        {"P1=1 E P2=2 OU NÃO P3=3", "pt", "es", "P1=1 Y P2=2 O NO P3=3"},
        {"P1=1 E P2=2 OU NÃO P3=3", "br", "en", "P1=1 AND P2=2 OR NOT P3=3"},
        {"P1=1 ET P2=2 OU NON P3=3", "fr", "es", "P1=1 Y P2=2 O NO P3=3"},
        {"P1=1 Y NO P2=2", "es", "de", "P1=1 Y NO P2=2"},
        {"##P1=1 AND P2=2##", "xx", "es", "P1=1 AND P2=2"},
        // Names with a negation word beside an underscore stay whole.
        {"NO_SABE=1 Y NO P1=1", "es", "en", "NO_SABE=1 AND NOT P1=1"},
        {"NOT_X=1 AND NOT P1=1", "en", "es", "NOT_X=1 Y NO P1=1"},
        // Quoted literals are kept as written.
        {"P1=\"A Y NO B\" Y P2=\"C O D\"", "es", "en", "P1=\"A Y NO B\" AND P2=\"C O D\""},
        {"P1=\"CATS AND DOGS\" AND P2=1", "en", "es", "P1=\"CATS AND DOGS\" Y P2=1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TraducirOperadores(u(c.s), u(c.de), u(c.a)), u(c.r)) << c.s << " " << c.de << "->" << c.a;
}

// Goes from Spanish to each language and back, and expects the very same text. The condition
// gathers what could spoil the return: a leading NO, a NO joined to a parenthesis, the names NOTA
// and NO_SABE, and operator words inside quotes.
TEST(TextoExpresion, TraducirOperadoresIdaYVueltaConservaLaCondicion)
{
    const QString sCond = u("NO P1=1 Y (NOTA=2 O NO_SABE=1) Y NO(P3=\"NO Y O\")");
    for (const char* sIdioma : {"ca", "en", "pt", "br", "fr"}) {
        const QString sMostrada = TraducirOperadores(sCond, u("es"), u(sIdioma));
        EXPECT_EQ(TraducirOperadores(sMostrada, u(sIdioma), u("es")), sCond) << sIdioma;
    }
}

// Only text between a closed pair of quotes keeps its case. In a"b"c"d the third quote has no
// partner, so d is raised along with a and c. The ñ stays in lower case even outside quotes.
TEST(TextoExpresion, MayusculasFueraDeComillas)
{
    struct { const char* s; const char* r; } casos[] = {
        {"p1=\"si\" y p2=1", "P1=\"si\" Y P2=1"},
        {"p1=\"abc", "P1=\"ABC"},   // an unclosed quote: the rest is upper-cased
        {"p1=\"si y p2=1", "P1=\"SI Y P2=1"},
        {"a\"b\"c\"d", "A\"b\"C\"D"},
        {"año=ñ", "AñO=ñ"},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(MayusculasFueraDeComillas(u(c.s)), u(c.r)) << c.s;
}

TEST(TextoExpresion, EsIdentificadorMacroYCondicionUsaVariable)
{
    // The __ form needs two marks with something between them, anywhere in the name, so A__B__C
    // passes and ____ does not. The ## form needs the mark at the start and at the end, which a
    // bare ## meets with the same two characters.
    struct { const char* s; bool ok; } macros[] = {
        {"__X__", true}, {"____", false}, {"__", false}, {"A__B__C", true}, {"__X_", false},
        {"##A##", true}, {"##", true}, {"#A#", false}, {"P1", false}, {"##A", false},
    };
    for (const auto& m : macros) EXPECT_EQ(EsIdentificadorMacro(u(m.s)), m.ok) << m.s;

    // A use needs the whole name followed by an equals sign, with blanks allowed before it: "P1 =
    // 2" counts, while "P1>2" and "XP1=2" do not. An empty name is never used.
    struct { const char* n; const char* c; bool ok; } usos[] = {
        {"P1", "P10=1 Y P1=2", false}, {"P1", "(P1=2)", true}, {"P1", "P1>2", false}, {"P1", "P1=2", true},
        {"P1", "X Y P1 = 2", true}, {"P1", "XP1=2", false}, {"P1", "P2=1", false}, {"", "P1=1", false},
    };
    for (const auto& c : usos) EXPECT_EQ(CondicionUsaVariable(u(c.n), u(c.c)), c.ok) << c.n << " in " << c.c;
}

TEST(TextoExpresion, ComprobarVariablesReferidasAceptaMacrosYParaSinParentesis)
{
    // No variable is registered: only macro placeholders pass.
    EXPECT_TRUE(ComprobarVariablesReferidas(u("COD(__A__)=1 Y VAR(##B##)>2")));
    // P1 stands outside COD( ) and VAR( ), so it is not looked up and passes although no variable
    // exists.
    EXPECT_TRUE(ComprobarVariablesReferidas(u("P1=1")));
    // One unknown name is enough to refuse the condition, even after a valid placeholder.
    EXPECT_FALSE(ComprobarVariablesReferidas(u("COD(__A__)=1 Y VAR(P9)>2")));
    // A COD( without ")" ends the scan; the names read before it decide.
    EXPECT_TRUE(ComprobarVariablesReferidas(u("COD(__A__)=1 Y COD(P9")));
}

// With a study present, names that are not placeholders go through BuscaVariable. COD(p1) passes
// because that search ignores case, and P2 fails because it is not in the list.
TEST(TextoExpresion, ComprobarVariablesReferidasBuscaEnElRegistro)
{
    TEstudioFalso estudio;
    EXPECT_TRUE(ComprobarVariablesReferidas(u("COD(p1)=1 Y VAR(__M__)>2 Y COD(P1)=2")));
    EXPECT_FALSE(ComprobarVariablesReferidas(u("COD(P1)=1 Y VAR(P2)>2")));
}

// Each refused name must give exactly one warning, so the first rule that fails ends the check.
// The names in the messages are upper-cased. The SIND_ rows depend on the present name: number 0
// is P1 and may not become SIND_Y, number 1 already is SIND_X and may keep it, and number 9 names
// no variable and passes.
TEST(TextoExpresion, ComprobarNombreVariableAvisaEnOrden)
{
    TEstudioFalso estudio;
    // n and tipo are the number and kind of the element being named, so "p1" clashes as variable 5
    // but not as variable 0. A null men means the name is accepted without a message.
    struct { const char* s; int n; const char* tipo; const char* men; const char* cap; } casos[] = {
        {"p1", 5, "var", "P1:  Ya existe", "Nombre"},
        {"p1", 0, "var", nullptr, nullptr},
        {"foto", 3, "var", "FOTO: Existe una imagen, vídeo o sonido con el mismo nombre.", "Nombre"},
        {"P1", 0, "img", "P1: Existe una imagen, vídeo o sonido con el mismo nombre.", "Nombre"},
        {"tabla", 5, "var", "TABLA:  Ya existe una tabla con ese nombre", "Nombre"},
        {"Tabla_Sub", 5, "var", "TABLA_SUB:  Ya existe una tabla con ese nombre", "Nombre"},
        {"1ABC", 5, "var", "1ABC: El nombre no es correcto.\rSólo permite letras, números y subrayados", "Nombre"},
        {"select", 5, "var", "SELECT: El nombre de la variable está reservado y no es posible su utilización", "Nombre"},
        {"sind_y", 0, "var", "SIND_Y: El nombre de la variable está reservado y no es posible su utilización", "Nombre"},
        {"SIND_X", 1, "var", nullptr, nullptr},
        {"sind_y", 9, "var", nullptr, nullptr},
        {"grupo", 5, "var", "GRUPO: El nombre ya ha sido utilizado en un grupo de preguntas.", "GRUPO"},
        {"lista", 5, "var", "LISTA: El nombre ya ha sido utilizado en una lista de grupos de preguntas.", "Nombre"},
        {"edad", 5, "var", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        // A new record for each row, so the count below covers this call alone.
        TRegistroMensajes registro;
        EXPECT_EQ(ComprobarNombreVariable(u(c.s), c.n, u(c.tipo)), c.men == nullptr) << c.s;
        if (c.men) {
            // ASSERT, not EXPECT: with an empty list the reads of mensajes[0] below would be out
            // of range.
            ASSERT_EQ(registro.mensajes.size(), 1) << c.s;
            EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgAviso));
            EXPECT_EQ(registro.mensajes[0].sTexto, u(c.men));
            EXPECT_EQ(registro.mensajes[0].sCaption, u(c.cap));
        } else {
            EXPECT_TRUE(registro.mensajes.isEmpty()) << c.s;
        }
    }
}

// The limits are inclusive: 3 and 21 characters are refused, 20 are accepted. "ABCD 1" has a valid
// length, so it reaches the rule on blanks. Lower-case letters and Ñ are refused by the last rule,
// although its message speaks only of alphanumeric characters.
TEST(TextoExpresion, ComprobarCodigoCuestionario)
{
    struct { const char* s; const char* men; } casos[] = {
        {"ABC", "El código debe tener entre 4 y 20 caracteres"},
        {"ABCDEFGHIJKLMNOPQRSTU", "El código debe tener entre 4 y 20 caracteres"},
        {"ABCD 1", "El código no puede llevar espacios en blanco"},
        {"abcd", "El código sólo puede contener caracteres alfanuméricos y el subrayado"},
        {"AÑOS1", "El código sólo puede contener caracteres alfanuméricos y el subrayado"},
        {"EST_2024", nullptr},
        {"ABCDEFGHIJKLMNOPQRST", nullptr},
    };
    for (const auto& c : casos) {
        TRegistroMensajes registro;
        EXPECT_EQ(ComprobarCodigoCuestionario(u(c.s)), c.men == nullptr) << c.s;
        if (c.men) {
            ASSERT_EQ(registro.mensajes.size(), 1) << c.s;
            EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgAviso));
            EXPECT_EQ(registro.mensajes[0].sTexto, u(c.men));
            EXPECT_EQ(registro.mensajes[0].sCaption, u("Verificar código del cuestionario"));
        } else {
            EXPECT_TRUE(registro.mensajes.isEmpty()) << c.s;
        }
    }
}

// Without a component the base is 12pt, equal to 16px, and sizes in px or pt are written with one
// decimal: 18px is 1.125 times the base and gives 1.1em, 24px gives 1.5em. Size words and the
// numbers of font tags have em values of their own, so "large" keeps all of 1.125em.
TEST(TextoExpresion, NormalizarTamanosFuenteHtml)
{
    // The last two rows move style blocks behind the text, after a blank. The sizes inside a block
    // stay in px, and two equal blocks come out as one, whatever the case of their tags.
    struct { const char* s; const char* r; } casos[] = {
        {"<span style=\"font-size:16px;\">a</span>", "<span style=\"font-size:1em;\">a</span>"},
        {"<span style=\"font-size: 15px;\">a</span>", "<span style=\"font-size: 0.9em;\">a</span>"},
        {"<p style=\"width:10px;font-size:18px;\">", "<p style=\"width:10px;font-size:1.1em;\">"},
        {"<p style=\"font-size:12pt;\">", "<p style=\"font-size:1em;\">"},
        {"<font size=\"2\">a</font><font SIZE=\"7\">b</font>",
         "<font style=\"font-size:0.8em;\">a</font><font style=\"font-size:3em;\">b</font>"},
        {"font-size:x-large; font-size:xx-large; font-size:large; font-size:x-small; font-size:small; font-size:Medium;",
         "font-size:1.5em; font-size:2em; font-size:1.125em; font-size:0.625em; font-size:0.8em; font-size:1em;"},
        {"font-size=24px;", "font-size:1.5em;"},
        {"a\r\nb", "a<br>b"},
        // A size that is not whole leaves the whole text unconverted.
        {"<font size=\"2\">a</font><span style=\"font-size:12.5px;\">b</span>\r\nc",
         "<font size=\"2\">a</font><span style=\"font-size:12.5px;\">b</span><br>c"},
        {"<style>p{font-size:16px;}</style><p>x</p>", "<p>x</p> <style>p{font-size:16px;}</style>"},
        {"a<style>.x{}</style>b<STYLE>.x{}</STYLE>c", "abc <style>.x{}</style>"},
    };
    for (const auto& c : casos) EXPECT_EQ(NormalizarTamanosFuenteHtml(u(c.s), nullptr, false), u(c.r)) << c.s;
}

// The same conversion with the style's size 10 as base: 20px is 15pt and gives 1.5em, 12pt gives
// 1.2em. The last argument decides whether the result is also saved.
TEST(TextoExpresion, NormalizarTamanosFuenteHtmlSobreElEstiloDelComponente)
{
    TEstudioFalso estudio;
    int nComponente = 0;
    // Serves only as a non-null handle; the services of TEstudioFalso ignore it.
    TTexto* pTexto = reinterpret_cast<TTexto*>(&nComponente);   // never dereferenced here
    const QString sEntrada = u("<span style=\"font-size:20px;\">a</span>\r\n<span style=\"font-size:12pt;\">b</span>");
    const QString sSalida = u("<span style=\"font-size:1.5em;\">a</span><br><span style=\"font-size:1.2em;\">b</span>");
    EXPECT_EQ(NormalizarTamanosFuenteHtml(sEntrada, pTexto, false), sSalida);
    EXPECT_TRUE(estudio.sGuardado.isEmpty());
    // With true the converted text, not the input, is what reaches GuardaTextoEdicion, and the
    // return value is the same as before.
    EXPECT_EQ(NormalizarTamanosFuenteHtml(sEntrada, pTexto, true), sSalida);
    EXPECT_EQ(estudio.sGuardado, sSalida);
    // Replaces the service for the rest of this test; the destructor of estudio resets it.
    ServiciosEdicion().DameTamanoEstiloTexto = [](const TTexto*) { return 0; };   // a style of size 0 counts as 12
    EXPECT_EQ(NormalizarTamanosFuenteHtml(u("font-size:16px;"), pTexto, false), u("font-size:1em;"));
}

// A text without tags keeps its entities as written, apart from &nbsp;, which is removed; once
// there is a tag the entities are decoded. Paragraph ends and br become one CR LF between lines,
// with none at the end. Scripts go with their contents, in any letter case. An unclosed script, or
// a closing tag before its opening one, replaces the whole result with the error text.
TEST(TextoExpresion, ExtraerTextoHtmlNoEjecutaNiConservaScripts)
{
    struct { const char* s; const char* r; } casos[] = {
        {"<p>Hola <b>mundo</b></p>", "Hola mundo"},
        {"a&nbsp;b", "ab"},
        {"sin etiquetas &amp;", "sin etiquetas &amp;"},
        {"<p>uno</p><p>dos</p>", "uno\r\ndos"},
        {"<p>uno<br>dos</p>", "uno\r\ndos"},
        {"<p>A<script>document.write('XSS')</script>B</p>", "AB"},
        {"<p>A<SCRIPT type=\"text/javascript\">alert(1)</SCRIPT>B<script>x()</script>C</p>", "ABC"},
        {"<p>A<script>alert(1)</p>", "Script con errores."},
        {"</script><script>", "Script con errores."},
        {"&lt;b&gt; &#241;", "&lt;b&gt; &#241;"},
        {"<i>&lt;b&gt; &#241;</i>", "<b> ñ"},
    };
    for (const auto& c : casos) EXPECT_EQ(ExtraerTextoHtml(u(c.s)), u(c.r)) << c.s;
}

TEST(TextoExpresion, CitarTextoCodigo)
{
    {
        // The block ends the study before the calls below, which work on a given text and need no
        // services.
        TEstudioFalso estudio;
        EXPECT_EQ(RetornaTextoCodigoCitado(0, 0), u("\"Sí\""));
    }
    // A break between paragraphs becomes one blank, so the quoted text stays on one line.
    EXPECT_EQ(CitarTextoCodigo(u("<p>Muy</p><p>bien</p>")), u("\"Muy bien\""));
    // An empty text gives an empty result, not a pair of quotes.
    EXPECT_EQ(CitarTextoCodigo(QString()), QString());
    // With no blank to cut at, the text is cut at 250 characters and gets three dots inside the
    // quotes.
    const QString sSinBlancos(300, QLatin1Char('x'));
    EXPECT_EQ(CitarTextoCodigo(sSinBlancos), QLatin1Char('"') + sSinBlancos.left(250) + u("...\""));
    // 301 characters with the only blank at index 200: the cut falls after that blank, so 201
    // characters remain and no word is split.
    const QString sConBlancos = QString(200, QLatin1Char('a')) + u(" ") + QString(100, QLatin1Char('b'));
    EXPECT_EQ(CitarTextoCodigo(sConBlancos), QLatin1Char('"') + sConBlancos.left(201) + u("...\""));
    // A blank at index 0 is no use as a cutting point, since it would leave no text; the cut stays
    // at 250.
    const QString sBlancoInicial = u(" ") + sSinBlancos;
    EXPECT_EQ(CitarTextoCodigo(sBlancoInicial), QLatin1Char('"') + sBlancoInicial.left(250) + u("...\""));
}

TEST(TextoExpresion, ConvertirEnlacesLightbox)
{
    // Without the word "lightbox" in the text, ordinary links stay as they are.
    const char* sSinLightbox = "<a href=\"x.html\">X</a> y <a href=\"y.html\">Y</a>";
    EXPECT_EQ(ConvertirEnlacesLightbox(u(sSinLightbox)), u(sSinLightbox));
    // The link is rewritten when the next "lightbox" lies after it.
    EXPECT_EQ(ConvertirEnlacesLightbox(u("<a href=\"f.pdf\">Ver</a><div class=\"lightbox\"></div>")),
              u("<a href=\"#\" onclick=\"window.open('f.pdf','_blank'); return false;\">Ver</a>"
                "<div class=\"lightbox\"></div>"));
    // Here "lightbox" lies inside the link's own tag, so the link is left alone.
    const char* sDentro = "<a href=\"f.pdf\" class=\"lightbox\">Ver</a>";
    EXPECT_EQ(ConvertirEnlacesLightbox(u(sDentro)), u(sDentro));
    // The apostrophe gets a backslash because the address now sits inside a JavaScript string in
    // single quotes, which it would otherwise end.
    EXPECT_EQ(ConvertirEnlacesLightbox(u("<a href=\"a'b.pdf\">V</a>lightbox")),
              u("<a href=\"#\" onclick=\"window.open('a\\'b.pdf','_blank'); return false;\">V</a>lightbox"));
    // The link has no closing tag, so there is no complete link to rewrite.
    const char* sSinFin = "<a href=\"f.pdf\">Ver lightbox";
    EXPECT_EQ(ConvertirEnlacesLightbox(u(sSinFin)), u(sSinFin));
}

TEST(TextoExpresion, LeerCSSRwd)
{
    TCarpetaProgramaTemporal programa;
    // Ruta() already ends in a separator, so names are joined to it directly.
    gComun.sCarpetaHtml = programa.Ruta() + u("html");
    // The style sheet has not been written yet: a missing file gives an empty text and no error.
    EXPECT_EQ(LeerCSSRwd(), QString());
    programa.Escribir(u("html/sulvane/rwd/css/rwd.css"), "a {\r\n\tb: 1;\n}");
    // CR, LF and tab each become one blank and runs are not joined, so the three characters after
    // the brace leave three blanks.
    EXPECT_EQ(LeerCSSRwd(), u("a {   b: 1; }"));
}

TEST(TextoExpresion, CopiarArchivosExternosPorTipoEnElNombreDesdeLasCarpetasDelEstudio)
{
    TCarpetaProgramaTemporal programa;
    // These files all hold "nuevo", so the contents show later whether a file in the destination
    // was copied or was there before.
    for (const char* s : {"o/estilo.CSS", "o/app.js", "o/datos.json", "o/fuente.woff2", "o/notas.txt", "o/doc.pdf",
                          "o/logo.png.bak", "o/pngfoto.txt", "ant/viejo.css"})
        programa.Escribir(u(s), "nuevo");
    programa.Escribir(u("d/doc.pdf"), "antiguo");
    // Older files list full paths: only the bare name counts. The type may
    // stand anywhere in the name, not only as its extension.
    const QString sLista = u("C:\\web\\estilo.CSS*app.js*datos.json*/x/fuente.woff2*notas.txt*doc.pdf*falta.png*viejo.css*"
                             "logo.png.bak*pngfoto.txt");
    TRegistroMensajes registro;
    // The destination ends in a backslash and the first folder has no final slash; both forms have
    // to work. viejo.css exists only in the second folder, so the search must go on past the
    // first.
    CopiarArchivosExternos(sLista, programa.Ruta() + u("d\\"), {programa.Ruta() + u("o"), programa.Ruta() + u("ant/")});
    // Sorted by name, so the comparison does not depend on the order in which the file system
    // lists the files.
    const QStringList copiados = QDir(programa.Ruta() + u("d")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(copiados, QStringList({"app.js", "datos.json", "doc.pdf", "estilo.CSS", "fuente.woff2", "logo.png.bak",
                                     "pngfoto.txt", "viejo.css"}));
    EXPECT_EQ(programa.Leer(u("d/doc.pdf")), QByteArray("antiguo"));   // never overwritten
    // A listed file that is not found is passed over without a warning.
    EXPECT_TRUE(registro.mensajes.isEmpty());
}

// secreto.css lies in the parent of both o and d. Its absolute, climbing and drive-prefixed forms
// are all in the list, together with a bare "..", and only bien.css, which is in o, may arrive.
TEST(TextoExpresion, CopiarArchivosExternosNuncaLeeFueraDeLasCarpetasDelEstudio)
{
    TCarpetaProgramaTemporal programa;
    programa.Escribir(u("secreto.css"), "x");
    programa.Escribir(u("o/bien.css"), "x");
    // Nothing is written into d beforehand here, so the folder has to be created.
    QDir().mkpath(programa.Ruta() + u("d"));
    // An absolute path or a climb in a study's list reads nothing outside.
    CopiarArchivosExternos(programa.Ruta() + u("secreto.css*../secreto.css*..*C:secreto.css*bien.css"),
                           programa.Ruta() + u("d/"), {programa.Ruta() + u("o/")});
    EXPECT_EQ(QDir(programa.Ruta() + u("d")).entryList(QDir::Files), QStringList({"bien.css"}));
}

// Both links have accepted names and lie in the study's folder, so only their targets tell them
// apart: one leads out of o and is left behind, the other stays inside and is copied.
TEST(TextoExpresion, CopiarArchivosExternosNoSigueEnlacesQueSalen)
{
    TCarpetaProgramaTemporal programa;
    programa.Escribir(u("secreto.txt"), "SECRETO");
    programa.Escribir(u("o/bien.css"), "BIEN");
    QDir().mkpath(programa.Ruta() + u("d"));
    QFile::link(programa.Ruta() + u("secreto.txt"), programa.Ruta() + u("o/enlace.css"));
    QFile::link(programa.Ruta() + u("o/bien.css"), programa.Ruta() + u("o/otro.css"));
    CopiarArchivosExternos(u("enlace.css*otro.css"), programa.Ruta() + u("d/"), {programa.Ruta() + u("o/")});
    EXPECT_EQ(QDir(programa.Ruta() + u("d")).entryList(QDir::Files), QStringList({"otro.css"}));
    // The copy holds the contents of the link's target.
    EXPECT_EQ(programa.Leer(u("d/otro.css")), QByteArray("BIEN"));
}

// This function takes whole paths instead of a list of names. One path is relative and another is
// absolute but holds "..", and both are refused; the valid one after them is still copied.
TEST(TextoExpresion, CopiarArchivosExternosElegidosRechazaRutasRelativasOConPuntos)
{
    TCarpetaProgramaTemporal programa;
    programa.Escribir(u("secreto.css"), "x");
    programa.Escribir(u("o/bien.css"), "x");
    QDir().mkpath(programa.Ruta() + u("d"));
    const QString sFuera = programa.Ruta() + u("o/../secreto.css");
    TRegistroMensajes registro;
    CopiarArchivosExternosElegidos({sFuera, u("../secreto.css"), programa.Ruta() + u("o/bien.css")}, programa.Ruta() + u("d/"));
    EXPECT_EQ(QDir(programa.Ruta() + u("d")).entryList(QDir::Files), QStringList({"bien.css"}));
    // Both refused paths share a single warning, each on its own line after a CR.
    ASSERT_EQ(registro.mensajes.size(), 1);
    EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(registro.mensajes[0].sTexto.contains(sFuera));
    EXPECT_TRUE(registro.mensajes[0].sTexto.contains(u("\r../secreto.css")));
}

// A lone LF becomes CR LF, an existing CR LF is not doubled and a lone CR stays. Two LF in a row
// give two full breaks, and a letter outside Latin-1 survives the round trip.
TEST(TextoExpresion, NormalizarSaltosPortapapeles)
{
    QClipboard* cb = QGuiApplication::clipboard();
    cb->setText(u("a\r\nb\nc\rd\n\nĎ"));
    NormalizarSaltosPortapapeles();
    EXPECT_EQ(cb->text(), u("a\r\nb\r\nc\rd\r\n\r\nĎ"));
    // With an empty clipboard the call leaves it empty.
    cb->clear();
    NormalizarSaltosPortapapeles();
    EXPECT_EQ(cb->text(), QString());
}
