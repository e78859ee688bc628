// The answer-code editor's window-free rules.
#include "dialogs/fields/FRCodVar.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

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
