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
        QString s = k % 3 ? QStringLiteral("RESULT:=") : QString();
        for (int j = int(rnd() % 40); j > 0; --j) {
            if (rnd() % 2) s += sEspeciales[qsizetype(rnd() % sEspeciales.size())];
            else s += QChar(char16_t(32 + rnd() % 95));
        }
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
