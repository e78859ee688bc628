/*
 * Checks the rules for names in a study: which are valid, reserved or taken, how free text becomes
 * a name, and how a free name is found. The first tests need no study, since the searches for a
 * free name take a predicate that says whether a name is in use, and TNombresUsados supplies it.
 * The NombresEstudio fixture then builds a small current study and repeats the searches through
 * the functions that look at its fields and media. Two ways of ignoring case meet here: element
 * names fold ASCII letters only, reserved words fold accented letters as well.
 */
#include "editing/Nombres.h"

#include "model/EstudioActual.h"
#include "model/TImagen.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Names used in a study, compared the way the registry compares them.
struct TNombresUsados {
    // Names are folded when stored and again when looked up, so "p1_1" in the list also blocks
    // "P1_1".
    explicit TNombresUsados(std::initializer_list<const char*> l)
    {
        for (const char* s : l) usados.insert(MayusculasAscii(QString::fromUtf8(s)));
    }
    // The function captures this and reads the live set, so the object must outlive it. A
    // temporary is enough in the tests below, because it lives until the end of the full
    // expression that makes the call.
    std::function<bool(const QString&)> Ocupado() const
    {
        return [this](const QString& s) { return usados.contains(MayusculasAscii(s)); };
    }
    QSet<QString> usados;
};

// The literals hold UTF-8. Read as Latin-1, an accented letter would become two characters and the
// comparisons would fail.
QString U(const char* s) { return QString::fromUtf8(s); }

}   // namespace

TEST(Nombres, OnlyAsciiLettersFold)
{
    EXPECT_TRUE(MismoNombre(U("edad"), U("EDAD")));
    EXPECT_TRUE(MismoNombre(U("p1_a"), U("P1_A")));
    // ñ and Ñ count as different letters here, so these are two names although a user may see one.
    EXPECT_FALSE(MismoNombre(U("AñO"), U("AÑO")));
    EXPECT_FALSE(MismoNombre(U("P1"), U("P10")));
    EXPECT_EQ(MayusculasAscii(U("año é z")), U("AñO é Z"));
}

TEST(Nombres, EsNombreValido)
{
    // A valid name starts with an ASCII letter, goes on with ASCII letters, digits or underscores,
    // and has 1 to 20 characters. The pseudo-variable names are refused in any letter case, but
    // only as whole words: RESULT1 is fine.
    const struct {
        const char* sNombre;
        bool fValido;
    } casos[] = {
        {"A", true},
        {"A_1", true},
        {"edad2", true},
        {"ABCDEFGHIJKLMNOPQRST", true},     // 20 characters
        {"ABCDEFGHIJKLMNOPQRSTU", false},   // 21
        {"", false},
        {"1A", false},
        {"_A", false},
        {"A-B", false},
        {"A B", false},
        {"AÑO", false},
        {"P1.", false},
        {"RESULT", false},   // the pseudo-variables resolve before any field
        {"result", false},
        {"Reg_Act", false},
        {"RESULT1", true},
        {"REG_ACTO", true},
    };
    for (const auto& c : casos) EXPECT_EQ(EsNombreValido(U(c.sNombre)), c.fValido) << c.sNombre;
}

TEST(Nombres, EsPalabraReservada)
{
    // A word matches as a whole, trailing space included. Some entries are joined words, such as
    // RETURNS:REUSE, and match only in that form: neither half is reserved by itself.
    const struct {
        const char* sNombre;
        bool fReservada;
    } casos[] = {
        {"suma", true},
        {"SUMA", true},
        {"Suma", true},
        {"Y", true},
        {"y", true},
        {"ABS", true},         // first of the list
        {"zerofill", true},    // last
        {"años", true},        // accented letters match their other case
        {"cuotateorica", true},
        {"RETURNS:REUSE", true},
        {"RETURNS", false},
        {"REUSE", false},
        {"RAIZ.C", true},
        {"RAIZ", false},
        {"SQL_BEFORE_GTIDSSQL_BIG_RESULT", true},
        {"SQL_BEFORE_GTIDS", false},
        {"SQL_BIG_RESULT", false},
        {"P1", false},
        {"", false},
        {"SUMA ", false},
    };
    for (const auto& c : casos) EXPECT_EQ(EsPalabraReservada(U(c.sNombre)), c.fReservada) << c.sNombre;
}

TEST(Nombres, EsVariableSistema)
{
    // Going through the list itself means that a name added to it is covered without a change
    // here.
    for (const char* s : aNombresVariablesSistema) EXPECT_TRUE(EsVariableSistema(U(s))) << s;
    EXPECT_TRUE(EsVariableSistema(U("id_contacto")));
    EXPECT_TRUE(EsVariableSistema(U("Idioma")));
    EXPECT_FALSE(EsVariableSistema(U("ESTUDIOS")));
    // RESULT is a pseudo-variable, not a system variable; the two groups are checked by different
    // functions.
    EXPECT_FALSE(EsVariableSistema(U("RESULT")));
    EXPECT_FALSE(EsVariableSistema(QString()));
}

TEST(Nombres, NormalizaNombre)
{
    // ASCII letters go to upper case, capital accented letters lose their accent, and other
    // characters become an underscore. "Año 1º" gives A_O_1o: the small ñ and the space turn into
    // underscores, while º becomes a lower-case o.
    const struct {
        const char* sTexto;
        const char* sNombre;
    } casos[] = {
        {"Año 1º", "A_O_1o"},
        {"edad-total", "EDAD_TOTAL"},
        {"ÀÁÇÈÉÌÍÑÒÓÙÚÜ", "AACEEIINOOUUU"},
        {"ªº", "ao"},
        {"áéñ", "___"},      // lower-case accented letters are not upper-cased
        {"ÄÖ€", "___"},
        {"1 abc_", "1_ABC_"},   // not checked further
        {"", ""},
    };
    for (const auto& c : casos) {
        // The old content shows that the result is replaced, not appended to, even when the text
        // is empty.
        QString s = QStringLiteral("previo");
        NormalizaNombre(U(c.sTexto), s);
        EXPECT_EQ(s, U(c.sNombre)) << c.sTexto;
    }
}

TEST(Nombres, NombreLibreNumbersTheBase)
{
    // The base itself is tried first and numbers follow from 1. With P1 and p1_1 in use the answer
    // is P1_2; with only P1_1 in use the base is still free.
    EXPECT_EQ(NombreLibre(U("P1"), TNombresUsados{}.Ocupado()), U("P1"));
    EXPECT_EQ(NombreLibre(U("P1"), TNombresUsados{"P1", "p1_1"}.Ocupado()), U("P1_2"));
    EXPECT_EQ(NombreLibre(U("P1"), TNombresUsados{"P1_1"}.Ocupado()), U("P1"));
}

TEST(Nombres, NombreLibreConDerivadosChecksEveryDerivedName)
{
    // The second text is a comma-separated list of names built on the base, and a candidate is
    // free only if it and all its derived names are. In the last case P1 fails because XP1 is in
    // use and P1_A fails because XP1_A is, so the result is P1_B. The base is thus replaced
    // wherever it stands in a derived name.
    const struct {
        TNombresUsados usados;
        const char* sDerivados;
        const char* sEsperado;
    } casos[] = {
        {TNombresUsados{}, "P1_OTRO", "P1"},
        {TNombresUsados{"P1"}, "", "P1_A"},
        // A derived name in use takes the candidate; the base is replaced ignoring case.
        {TNombresUsados{"P1_OTRO", "P1_A", "P1_B_otro"}, "p1_otro", "P1_C"},
        {TNombresUsados{"XP1", "XP1_A"}, "P1_T,XP1", "P1_B"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NombreLibreConDerivados(U("P1"), U(c.sDerivados), c.usados.Ocupado()), U(c.sEsperado))
            << c.sDerivados;

    // Past Z the letters go on as AA, AB, ..., so the name stays a valid name.
    TNombresUsados todos{"P1"};
    // These go straight into the set without the folding of the constructor, so they have to be in
    // upper case already.
    for (char c = 'A'; c <= 'Z'; ++c) todos.usados.insert(U("P1_") + QChar(c));
    const QString s = NombreLibreConDerivados(U("P1"), QString(), todos.Ocupado());
    EXPECT_EQ(s, U("P1_AA"));
    todos.usados.insert(s);
    EXPECT_EQ(NombreLibreConDerivados(U("P1"), QString(), todos.Ocupado()), U("P1_AB"));
}

TEST(Nombres, TypeDisplayNames)
{
    // Each pair is checked both ways, from number to name and back, so the two functions cannot
    // drift apart for these types.
    const struct {
        int nTipo;
        const char* sNombre;
    } casos[] = {
        {1, "Categoría"}, {2, "Múltiple"}, {3, "Numérica métrica"}, {4, "Numérica ordinal"},
        {5, "Alfanumérica"}, {6, "Fecha"}, {7, "Hora"}, {8, "Expresión aritmética"}, {11, "Fecha/hora"},
    };
    for (const auto& c : casos) {
        QString s;
        DameNombreTipoVar(c.nTipo, s);
        EXPECT_EQ(s, U(c.sNombre)) << c.nTipo;
        EXPECT_EQ(DameTipoVarNom(U(c.sNombre)), c.nTipo) << c.sNombre;
    }
    // For a number without a name the output is cleared, so a caller never keeps the text of an
    // earlier type.
    for (int nSin : {0, 9, 10, 12, 13, 14, 99, -1}) {
        QString s = QStringLiteral("previo");
        DameNombreTipoVar(nSin, s);
        EXPECT_TRUE(s.isEmpty()) << nSin;
    }
    EXPECT_EQ(DameTipoVarNom(U("fecha")), 0);   // exact comparison
    EXPECT_EQ(DameTipoVarNom(QString()), 0);
}

// A current study with a few fields and one image.
class NombresEstudio : public ::testing::Test {
protected:
    // This study has no system variables, so the fields are numbered from 0 in the order added:
    // EDAD is 2 and SEXO is 4, as the lookup test expects.
    void SetUp() override
    {
        ReiniciarEstadoEdicion();
        NuevoEstudio(QStringLiteral("prueba"));
        for (const char* s : {"P1", "p1_1", "EDAD", "P2_OTRO"}) NuevaVariable(U(s), tvNumMet, true);
        NuevaVariable(U("SEXO"), tvCatNom, true);
        imagen->sNombre = QStringLiteral("FOTO");
        // The registry gets a plain pointer; the fixture stays the owner of the image.
        RegistraImagen(imagen.get());
    }
    // Runs before the fixture's members are destroyed, so the editing state is reset while the
    // image still exists.
    void TearDown() override { ReiniciarEstadoEdicion(); }

    std::unique_ptr<TImagen> imagen = std::make_unique<TImagen>();
};

TEST_F(NombresEstudio, BuscaIdentificador)
{
    // A field gives its position and a pseudo-variable gives -2, with a type in both cases. On
    // failure the number becomes -1 but the type is left alone, which is why nTipo starts at the
    // otherwise unused 99.
    const struct {
        const char* sId;
        bool fOk;
        int nNumero;
        int nTipo;
    } casos[] = {
        {"RESULT", true, -2, tvNumMet},
        {"result", true, -2, tvNumMet},
        {"Reg_Act", true, -2, tvBoolean},
        {"edad", true, 2, tvNumMet},
        {"SEXO", true, 4, tvCatNom},
        {"FOTO", false, -1, 99},   // media are not resolved; the type stays
        {"NADA", false, -1, 99},
    };
    for (const auto& c : casos) {
        int nNumero = 77;
        int nTipo = 99;
        EXPECT_EQ(BuscaIdentificador(U(c.sId), nNumero, nTipo), c.fOk) << c.sId;
        EXPECT_EQ(nNumero, c.nNumero) << c.sId;
        EXPECT_EQ(nTipo, c.nTipo) << c.sId;
    }
}

TEST_F(NombresEstudio, FreeNamesAvoidEveryElementOfTheStudy)
{
    // P2 is free by itself, yet its derived name P2_OTRO belongs to a field, so only the second
    // search moves on to P2_A. The base keeps the letter case it was given: foto leads to foto_1.
    const struct {
        const char* sBase;
        const char* sDerivados;
        const char* sLibre;
        const char* sLibreConDerivados;
    } casos[] = {
        {"P1", "", "P1_2", "P1_A"},
        {"P2", "P2_OTRO", "P2", "P2_A"},
        {"foto", "", "foto_1", "foto_A"},   // an image holds the name
        {"P3", "P3_X", "P3", "P3"},
    };
    for (const auto& c : casos) {
        QString s;
        DameNombreLibre(U(c.sBase), s);
        EXPECT_EQ(s, U(c.sLibre)) << c.sBase;
        DameNombreLibreConDerivados(U(c.sBase), U(c.sDerivados), s);
        EXPECT_EQ(s, U(c.sLibreConDerivados)) << c.sBase;
    }
}
