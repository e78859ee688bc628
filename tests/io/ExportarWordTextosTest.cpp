// The plain texts of the Word export: button markers and "&nbsp;" out of a
// text, and the words naming a jump's target.
#include "../editing/EntornoEdicion.h"

#include "editing/RegistroVariables.h"
#include "io/ExportarCuestionarioWord.h"

namespace {
using ExportarWordTextos = EntornoEdicion;
}

TEST(HtmlATexto, MarcasDeBotonYEspacios)
{
    const struct {
        const char *sTexto, *sPlano;
    } casos[] = {
        {"sin nada", "sin nada"},
        {"a&nbsp;b&NBSP;c", "abc"},
        // The caption keeps its blanks; the text around stays as it was.
        {"Pulse #BTN|Mi botón largo|x|P5# para seguir", "Pulse Mi botón largo = P5 para seguir"},
        {"#BOTON|Ir|y|FIN#.", "Ir = FIN."},
        // The separator after the marker is any one character.
        {"#BTN;A|b|C#", "A = C"},
        // Fewer than three fields: the marker vanishes entirely.
        {"antes #BTN|solo|dos# después", "antes  después"},
        // Unterminated: the marker and its separator go, the rest stays.
        {"x #BTN|a|b|c", "x a|b|c"},
        {"#BTN|a|b|c##BOTON|d|e|f#", "a = cd = f"},
        // Blanks are restored in the caption only.
        {"#BTN|a b|x|P 1#", "a b = P~1"},
    };
    for (const auto& c : casos) EXPECT_EQ(HtmlATexto(U(c.sTexto)), U(c.sPlano)) << c.sTexto;
}

TEST_F(ExportarWordTextos, DestinoDeUnSalto)
{
    const int n = NuevaVariable(U("P1"), tvCatNom, true);
    DameVariable(n)->GuardaTexExt(1, U("Edad"));
    NuevaVariable(U("P2"), tvCatNom, true);
    const struct {
        const char *sDestino, *sTexto;
    } casos[] = {
        {"", "fin cuestionario."},          {"?", "la siguiente."},
        {"$", "fin batería."},              {"@FINALIZAR@", "fin cuestionario."},
        {"@RECHAZAR@", "fin cuestionario."}, {"@RECHAZARCALIDAD@", "fin cuestionario."},
        {"P1", "[P1] - Edad"},              {"P2", "[P2]"},
        {"NOEXISTE", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(DescribirDestinoSalto(U(c.sDestino)), U(c.sTexto)) << c.sDestino;
}
