// The answer-code editor's window-free rules.
#include "dialogs/fields/FRCodVar.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

// The proposal is one more than the largest number in use. In {"1", "2", "5_7"} the closed range
// counts by its end, so 7 gives "8"; in "3;9" the part after the semicolon counts too, giving
// "10". Empty and non-numeric cells are passed over, and with no values the answer is "1".
// 2147483647 is the top of a 32-bit int, so nothing can follow it.
TEST(CodVar, SiguienteValor)
{
    struct {
        QStringList slValores;
        const char* sPropuesta;
    } casos[] = {
        {{}, "1"},
        {{"1", "2", "5_7"}, "8"},
        {{"3;9", "", "abc"}, "10"},
        {{"4", "10_"}, "11"},          // an open end is not counted
        {{"2147483646"}, "2147483647"},
        {{"2147483647"}, ""},          // no overflow, no proposal
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.slValores.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(TformCodVar::SiguienteValor(c.slValores), QString::fromUtf8(c.sPropuesta));
    }
}

// The cells pass through DameListaGrupos, which yields sorted, distinct numbers and turns text
// such as "x" into 0. ComprobarGrupos then wants either no groups or an unbroken run from 1: {"2",
// "1", "3", "2"} becomes 1, 2, 3 and passes, {"1", "2", "4"} lacks 3, and {"1", "0"} leaves a code
// without a group. All zeros is refused with a message when fAvisar is set.
TEST(CodVar, ComprobarGrupos)
{
    TRegistroMensajes mensajes;
    const QString sMal = QString::fromUtf8("Definición de grupos incorrecta.");
    const QString sSin = QString::fromUtf8("No se han definido grupos para los códigos.");
    struct {
        QStringList slCeldas;
        bool fAvisar, fPasa;
        QString sMensaje;
    } casos[] = {
        {{}, false, false, {}},
        {{"0", "x", ""}, false, true, {}},
        {{"0", "0"}, true, false, sSin},
        {{"1", "0"}, false, false, sMal},
        {{"2", "1", "3", "2"}, true, true, {}},
        {{"1", "2", "4"}, false, false, sMal},
        {{"2", "3"}, false, false, sMal},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.slCeldas.join(QLatin1Char(' ')).toStdString());
        // The recorder serves all rows, so a message left from an earlier one would break the
        // count below.
        mensajes.mensajes.clear();
        EXPECT_EQ(TformCodVar::ComprobarGrupos(TformCodVar::DameListaGrupos(c.slCeldas), c.fAvisar, QString()), c.fPasa);
        if (c.sMensaje.isEmpty()) {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
        } else {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, c.sMensaje);
        }
    }
    EXPECT_EQ(TformCodVar::DameListaGrupos({"3", "1", "x", "3"}), (QList<int>{0, 1, 3}));
}

// The value rules by type, under both decimal separators.
TEST(CodVar, ValorCodigo)
{
    struct {
        char cDecimal;
        TTipoVar Tipo;
        const char* sValor;
        bool fValido;
        const char* sGuardado;
    } casos[] = {
        {',', tvCatNom, "00012", true, "12"},
        {',', tvCatNom, "123456789", false, ""},
        {',', tvCatNom, "-1", false, ""},
        {',', tvCatNom, "1_3", false, ""},
        {',', tvMul, "123456789", true, "123456789"},
        {',', tvNumMet, "2,50", true, "2,5"},
        {',', tvNumMet, "2.5", false, ""},
        {'.', tvNumMet, "2.50", true, "2.5"},
        {'.', tvNumOrd, "2,5", false, ""},
        {',', tvAlf, "abc", true, "\"abc\""},
        {',', tvAlf, "\"a\"", true, "\"a\""},
        {',', tvAlf, "abc\"", false, ""},
        {',', tvFec, "31/12/2024", true, "31/12/2024"},
        {',', tvFec, "31/02/2024", false, ""},
        {',', tvHor, "10:30", true, "10:30"},
        {',', tvHor, "25:00", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.cDecimal) + " " + c.sValor);
        // The separator is not an argument of ValorCodigo, so this object has to stay alive until
        // the call returns.
        TFormatoTemporal formato{QLatin1Char(c.cDecimal)};
        QString sGuardado;
        EXPECT_EQ(TformCodVar::ValorCodigo(c.Tipo, QString::fromUtf8(c.sValor), sGuardado), c.fValido);
        // The stored text is compared only for accepted values; the empty string in a refused row
        // is a filler.
        if (c.fValido) {
            EXPECT_EQ(sGuardado, QString::fromUtf8(c.sGuardado));
        }
    }
}
