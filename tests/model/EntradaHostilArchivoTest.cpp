// Study files that carry hostile values: each loads with a clear line and
// loses nothing else.
#include "EntornoArchivo.h"
#include "common/JsonUtil.h"

namespace {

class EntradaHostilArchivo : public EntornoArchivo {};

// Puts each number in place of 321 in the saved text and loads it. The check on slErrores matters
// as much as the one on the value: 4294967296 is 2 to the 32nd, and cutting it to 32 bits would
// also give 0, but without a warning.
TEST_F(EntradaHostilArchivo, EnteroFueraDeRangoTomaElDefectoConAviso)
{
    Est().LongY = 321;
    ASSERT_TRUE(Est().Guardar(Krm()));
    const QByteArray original = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    // Without this text in the file the replacement would change nothing and no bad value would be
    // tried.
    ASSERT_TRUE(original.contains("\"longy\":321"));
    for (const char* sValor : {"1e99", "-1e300", "1e999", "4294967296", "99999999999999999999999"}) {
        SCOPED_TRACE(sValor);
        QByteArray texto = original;
        texto.replace(QByteArray("\"longy\":321"), QByteArray(QByteArray("\"longy\":").append(sValor)));
        EscribirTexto(Krm(), texto);
        ASSERT_TRUE(Abrir(Krm()));
        EXPECT_EQ(DameEstudio()->LongY, 0);
        EXPECT_TRUE(DameEstudio()->slErrores.join(u'\n').contains(QStringLiteral("\"longy\"")))
            << DameEstudio()->slErrores.join(u'\n').toStdString();
    }
}

TEST_F(EntradaHostilArchivo, NulEnUnTextoNoDetieneLaCarga)
{
    Est().sNomEst = QStringLiteral("A");
    ASSERT_TRUE(Est().Guardar(Krm()));
    QByteArray texto = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    ASSERT_TRUE(texto.contains("\"nom\":\"A\""));
    // Writes the JSON escape for NUL into the file, not a raw zero byte.
    texto.replace("\"nom\":\"A\"", "\"nom\":\"A\\u0000;1 2\\u0000\"");
    EscribirTexto(Krm(), texto);
    ASSERT_TRUE(Abrir(Krm()));
    // A, NUL, semicolon, 1, space, 2, NUL: seven characters, so the text was not cut at the first
    // NUL.
    EXPECT_EQ(DameEstudio()->sNomEst.size(), 7);
}

}   // namespace
