// vorlith.json with sections, keys and styles of the wrong kind: the readers
// answer empty or default and the writers rebuild what they need.
#include "common/Config.h"
#include "common/Globales.h"
#include "MutacionJson.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigRobustez, SeccionesYClavesDeOtroTipo)
{
    // The temporary program folder must exist before the default settings are created, since the
    // test reads and replaces vorlith.json there.
    TCarpetaProgramaTemporal dir;
    TRegistroMensajes mensajes;
    ASSERT_TRUE(CrearConfigDefecto());
    json::value doc;
    ASSERT_TRUE(JsonDeBytes(dir.Leer("vorlith.json"), doc));
    ASSERT_TRUE(doc.is_object());

    std::mt19937 rnd(17);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        // Each round starts again from the untouched defaults, so damage does not add up and a
        // failing round depends on its own mutation.
        const json::value v = mutacion::Mutado(doc, rnd);
        dir.Escribir("vorlith.json", JsonATextoAscii(v));
        for (const auto& s : v.get_object()) {
            const QString sSeccion = AQString(std::string_view(s.key()));
            EXPECT_TRUE(ExisteClaveConfig(sSeccion, "x") == false);
            if (!s.value().is_object()) {
                EXPECT_EQ(LeerConfig(sSeccion, "pathestudios"), QString());
                continue;
            }
            // The values are not checked; the point is that reading a key of any kind returns
            // normally.
            for (const auto& k : s.value().get_object()) LeerConfig(sSeccion, AQString(std::string_view(k.key())));
        }
        CargarConfigRutas();
        if (const json::array* estilos = JArray(v.get_object(), "estilos"))
            for (const json::value& e : *estilos)
                if (e.is_object()) LeerGrosorTopEstiloConfig(e.get_object());
        // One writer per round, in turn, so each faces a freshly damaged file and not one that
        // another writer has already repaired.
        switch (i % 3) {
        case 0: NormalizarEstilosConfig(); break;
        case 1: EXPECT_TRUE(GuardarArchivosRecientes({"a.krm"}, {"A"})); break;
        default: EXPECT_TRUE(EscribirConfig("database", "portserver", "81")); break;
        }
        // Whatever the writers left is a JSON object again.
        json::value despues;
        ASSERT_TRUE(JsonDeBytes(dir.Leer("vorlith.json"), despues));
        EXPECT_TRUE(despues.is_object());
    }
}

// A settings file that is no JSON object reads empty and is kept as it is.
TEST(ConfigRobustez, FicheroDanadoSeLeeVacioYNoSeSobrescribe)
{
    TCarpetaProgramaTemporal dir;
    TRegistroMensajes mensajes;
    ASSERT_TRUE(CrearConfigDefecto());
    const QByteArray bueno = dir.Leer("vorlith.json");
    std::mt19937 rnd(3);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        // Odd rounds cut the file short, even rounds alter its contents.
        const QByteArray malo = i % 2 ? mutacion::Truncado(bueno, rnd) : mutacion::Cambiado(bueno, rnd);
        dir.Escribir("vorlith.json", malo);
        json::value v;
        // A damaged file can still happen to be a JSON object. The writers may then change it, so
        // the strict checks below apply to the other rounds.
        const bool fObjeto = JsonDeBytes(malo, v) && v.is_object();
        LeerConfigSiExiste("database", "pathestudios");
        CargarConfigRutas();
        NormalizarEstilosConfig();
        GuardarArchivosRecientes();
        if (!fObjeto) {
            EXPECT_EQ(LeerConfig("database", "portserver"), QString());
            // Compared byte by byte after both writers have run: a file they cannot parse must not
            // be replaced with defaults, which would lose the user's settings.
            EXPECT_EQ(dir.Leer("vorlith.json"), malo);
        }
    }
}

}   // namespace
