/*
 * Checks the reading of the program's automatic texts from two JSON files, textos.json as the base
 * and textosuser.json as the user's. The fixture writes both into a temporary program folder,
 * where the functions under test find them by name. A language description is first turned into an
 * id, and that id then picks the translation inside a text entry.
 */
#include "common/Log.h"
#include "TestSupport.h"
#include "common/TextosAutoArchivo.h"

#include <gtest/gtest.h>

namespace {
// Google Test builds a new fixture for each test, so a test can delete or overwrite the files
// without affecting the next one.
class TextosAuto : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.Escribir("textos.json", R"({
          "idiomas": [{"des": "Espa\u00f1ol", "id": 1}, {"des": "English", "id": 2}, {"des": "English", "id": 9}],
          "textos": [
            {"id": 10, "txt": [{"id": 1, "trad": "Siguiente"}, {"id": 2, "trad": "Next"}, {"id": 0, "trad": "cero"}]},
            {"id": 11, "txt": [{"id": 2, "trad": "Back"}, {"id": 2, "trad": "Previous"}]},
            {"id": 12}
          ],
          "pagaa": [{"id": 10, "txt": [{"id": 1, "trad": "P\u00e1gina"}]}]
        })");
        // Ids belong to their own file: 1 is Euskara here and Español in the base.
        dir.Escribir("textosuser.json", R"({
          "idiomas": [{"des": "Euskara", "id": 1}],
          "textos": [{"id": 10, "txt": [{"id": 1, "trad": "Hurrengoa"}]}]
        })");
    }
    TCarpetaProgramaTemporal dir;
};
}

// "txt" reads the member textos and "pag" reads pagaa; id 10 is in both, so the type decides
// between Siguiente and Página. Whatever is not found gives an empty text, not an error.
TEST_F(TextosAuto, ReadsOneTranslation)
{
    struct Caso { const char* sDes; const char* sTipo; bool fBase; int nId; const char* sEsperado; };
    const Caso casos[] = {
        {"Español", "txt", true, 10, "Siguiente"},
        {"English", "txt", true, 10, "Next"},      // first language with that description
        {"English", "txt", true, 11, "Previous"},  // last match wins
        {"Español", "pag", true, 10, "Página"},
        {"Español", "txt", true, 12, ""},          // no translations
        {"Español", "txt", true, 99, ""},
        {"Nadie", "txt", true, 10, ""},            // unknown language, even with id 0 present
        {"Español", "otro", true, 10, ""},
        {"Euskara", "txt", false, 10, "Hurrengoa"},
        {"Euskara", "pag", false, 10, ""},          // no pagaa member
        {"Euskara", "txt", true, 10, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeerTextoAutoIdioma(QString::fromUtf8(c.sDes), c.sTipo, c.fBase, c.nId), QString::fromUtf8(c.sEsperado))
            << c.sDes << " " << c.sTipo << " " << c.nId;
}

// The description is compared exactly, so a lower-case initial is enough to miss it.
TEST_F(TextosAuto, LanguageExistsOnlyInTheBaseFile)
{
    EXPECT_TRUE(ExisteIdiomaTextos(QString::fromUtf8("Español")));
    EXPECT_FALSE(ExisteIdiomaTextos("Euskara"));
    EXPECT_FALSE(ExisteIdiomaTextos("español"));
}

TEST_F(TextosAuto, VisitsEveryTranslationOfALanguageInOrder)
{
    const json::object doc = LeerArchivoTextosAuto(nTextosBase);
    QStringList visto;
    // Takes the language id itself, not a description. Both translations of text 11 are visited,
    // although a single lookup keeps the last, and text 12 is skipped.
    RecorrerTraduccionesIdioma(doc, "textos", 2, [&](qint64 n, const QString& s) { visto << QString::number(n) + "=" + s; });
    EXPECT_EQ(visto, QStringList({"10=Next", "11=Back", "11=Previous"}));
}

// A missing file and a cut JSON text both raise EErrorArchivo. Valid JSON without the expected
// members counts as having no languages.
TEST_F(TextosAuto, MissingOrBrokenFileRaises)
{
    QFile::remove(dir.Archivo("textosuser.json"));
    EXPECT_THROW(LeerTextoAutoIdioma("Euskara", "txt", false, 10), EErrorArchivo);
    dir.Escribir("textos.json", "{\"idiomas\": [");
    EXPECT_THROW(ExisteIdiomaTextos("x"), EErrorArchivo);
    dir.Escribir("textos.json", "{}");
    EXPECT_FALSE(ExisteIdiomaTextos("x"));
}
