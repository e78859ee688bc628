// Arbitrary characters given to the compiler: it answers with code or with
// messages, never a crash; whatever compiles ends in FIN.
#include "CompiladorPrueba.h"
#include "expr/RutinasEjecucion.h"

#include <random>

namespace {

class CompiladorRobustez : public TPruebaCompilador {};

TEST_F(CompiladorRobustez, TextosArbitrarios)
{
    // Printable ASCII weighted towards the characters the lexer treats apart,
    // plus a few Latin-1 and control characters.
    const QString sEspeciales = QString::fromUtf8("\"'()[]{};:=<>!&|_.,-+*/@#?$%^~\\ \t\r\nñÑ€\u00ff\u0001");
    entorno.cuotas = {{"P1=1", {}}};
    std::mt19937 rnd(31337);
    for (int k = 0; k < 3000; ++k) {
        const QString s = TextoAleatorio(rnd, sEspeciales, k % 3 != 0);
        SCOPED_TRACE(s.toStdString());
        comp.NuevaExpresion(s);
        comp.OpeExpAri();
        if (comp.mal) continue;
        const TCodComp& cod = comp.CodComp();
        ASSERT_GT(cod.NumLinCodComp(), 0);
        EXPECT_EQ(cod.PtrCodigo()[cod.NumLinCodComp() - 1].cod, FIN);
    }
}

}   // namespace
