/*
 * Checks the state of a study right after start-up and the registries and name lookups built on
 * it. The fixture leaves 13 system variables at indices 0 to 12, so the first field a test
 * registers gets index 13, and many expected numbers follow from that. The tests then rename,
 * move, swap and remove entries and ask for names again, to show that lookups never answer from an
 * outdated index. The name index is also driven alone, over plain vectors.
 */
#include "EntornoEdicion.h"

#include "expr/CompiladorCompartido.h"
#include "editing/Nombres.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "model/IndiceNombres.h"
#include "persistence/AperturaEstudio.h"

using EstudioNuevo = EntornoEdicion;

TEST(Estudio, NoStudyBeforeTheFirstNuevoEstudio)
{
    // Runs without the fixture, so state left by an earlier test in the same process has to be
    // cleared here. The lookups must then answer 0 and -1 with no study at all.
    ReiniciarEstadoEdicion();
    EXPECT_EQ(DameEstudio(), nullptr);
    EXPECT_EQ(NumVariables(), 0);
    EXPECT_EQ(BuscaVariable(QStringLiteral("ESTADO")), -1);
}

TEST_F(EstudioNuevo, StartsWithOneLanguageThePageAndTheSystemVariables)
{
    EXPECT_EQ(Est().sNomEst, U("Sin título"));
    EXPECT_FALSE(Est().fModificado);
    ASSERT_EQ(Est().ListIdiomas.Count(), 1);
    const TIdiomas& l = *Est().ListIdiomas[0];
    EXPECT_EQ(l.nIdioma, 1);
    EXPECT_EQ(l.sDescripcion, U("Español (Castellano)"));
    EXPECT_TRUE(l.fdefecto);
    EXPECT_TRUE(l.factivo);
    ASSERT_EQ(NumPaginas(), 1);
    EXPECT_EQ(DamePagina(1)->sNombre, U("Pantalla 1"));

    // Listed in registry order: entry i is compared with the variable at index i, and other tests
    // rely on these places, such as 7 for DURACION and 11 for ESTADO.
    const struct {
        const char* sNombre;
        TTipoVar Tipo;
        int nTam;
        const char* sDescripcion;
    } esperadas[] = {
        {"ESTUDIO", tvAlf, 20, "Código del estudio"},
        {"ENTREVISTADOR", tvNumOrd, 5, "Código del entrevistador"},
        {"REGISTRO", tvNumMet, 9, "Número de registro"},
        {"FECHAINI", tvFec, 10, "Fecha de inicio de la entrevista"},
        {"HORAINI", tvHor, 8, "Hora de inicio de la entrevista"},
        {"FECHAFIN", tvFec, 10, "Fecha de fin de la entrevista"},
        {"HORAFIN", tvHor, 8, "Hora de fin de la entrevista"},
        {"DURACION", tvNumMet, 5, "Duración de la entrevista"},
        {"TELEFONO", tvAlf, 20, "Teléfono"},
        {"EMAIL", tvAlf, 150, "E-mail"},
        {"ID_CONTACTO", tvNumMet, 12, "Identificador único del contacto"},
        {"ESTADO", tvCatNom, 1, "Estado"},
        {"IDIOMA", tvCatNom, 1, "Idioma"},
    };
    // Stops the test on a wrong count, because the loop dereferences all 13 entries.
    ASSERT_EQ(NumVariables(), 13);
    for (int i = 0; i < 13; ++i) {
        const TVariableQue& v = *DameVariable(i);
        SCOPED_TRACE(esperadas[i].sNombre);
        EXPECT_EQ(v.sNomVar, QLatin1String(esperadas[i].sNombre));
        EXPECT_EQ(v.Tipo, esperadas[i].Tipo);
        EXPECT_EQ(v.nTamCamGra, esperadas[i].nTam);
        EXPECT_EQ(v.nLon1, esperadas[i].nTam);
        EXPECT_EQ(v.nLon2, 0);
        EXPECT_EQ(v.nNumVar, i);
        EXPECT_EQ(v.sValIntro, QStringLiteral("&"));
        EXPECT_EQ(v.RetornaTexExt(1), U(esperadas[i].sDescripcion));
    }
}

TEST_F(EstudioNuevo, EstadoAndIdiomaCodes)
{
    const TVariableQue& estado = *DameVariable(11);
    // Values and positions part after 10: position 11 holds 97 and position 13 holds 99.
    const int aValores[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 97, 98, 99};
    ASSERT_EQ(estado.Codigos->Count(), 14);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(estado.Codigos->GetItems(i)->DefCod, QString::number(aValores[i]));
    EXPECT_EQ(estado.Codigos->GetItems(0)->RetornaCodigo(1), U("Entrevista en curso"));
    EXPECT_EQ(estado.Codigos->GetItems(13)->RetornaCodigo(1), U("Rechazada en simulación"));

    const TVariableQue& idioma = *DameVariable(12);
    ASSERT_EQ(idioma.Codigos->Count(), 1);
    EXPECT_EQ(idioma.Codigos->GetItems(0)->DefCod, QStringLiteral("1"));
    EXPECT_EQ(idioma.Codigos->GetItems(0)->RetornaCodigo(1), U("Español (Castellano)"));
}

TEST_F(EstudioNuevo, IdiomaGetsOneCodePerStudyLanguage)
{
    // Empties the registry but keeps the study, so the system variables can be created again at
    // the same indices and IDIOMA is back at 12.
    LiberaRegistros();
    for (int n : {3, 7}) {
        auto l = std::make_unique<TIdiomas>();
        l->nIdioma = n;
        l->sDescripcion = QStringLiteral("L%1").arg(n);
        // Joins the language the study already has, number 1. Codes carry the language number and
        // not its position, so position 2 holds 7.
        Est().ListIdiomas.Add(std::move(l));
    }
    CreaVariablesSistema();
    const TVariableQue& idioma = *DameVariable(12);
    ASSERT_EQ(idioma.Codigos->Count(), 3);
    EXPECT_EQ(idioma.Codigos->GetItems(1)->DefCod, QStringLiteral("3"));
    EXPECT_EQ(idioma.Codigos->GetItems(2)->DefCod, QStringLiteral("7"));
    EXPECT_EQ(idioma.Codigos->GetItems(2)->RetornaCodigo(1), QStringLiteral("L7"));
}

TEST_F(EstudioNuevo, FailedLoadKeepsTheFolderAndTheDecimalSeparator)
{
    // Both separators are tried, so a loader that switched to one of them and did not put the old
    // one back would fail in one of the rounds.
    for (QChar c : {QLatin1Char(','), QLatin1Char('.')}) {
        TFormatoTemporal formato(c);
        gEdicion.sDirEstudio = QStringLiteral("/estudios/anterior/");
        // Neither file is ever written to the temporary folder, so both loads fail, and the errors
        // end up in the study's list.
        EXPECT_FALSE(CargaEstudioKRM(carpeta.Archivo(QStringLiteral("E1/E1.krm"))));
        EXPECT_FALSE(CargaEstudioXML(carpeta.Archivo(QStringLiteral("E1/E1.krx"))));
        EXPECT_EQ(gEdicion.sDirEstudio, QStringLiteral("/estudios/anterior/"));
        EXPECT_EQ(FormatoRegional().DecimalSeparator, c);
    }
    EXPECT_FALSE(Est().slErrores.isEmpty());
}

TEST_F(EstudioNuevo, MediaRegistryRemovalFreesNothing)
{
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaImagen(1, 1, QString());
    NuevaImagen(1, 1, QString());
    ASSERT_EQ(NumImagenesRegistro(), 2);
    // With two images the registry indices are 0 and 1, so 2 is out of range and changes nothing.
    QuitaImagenRegistro(2);
    EXPECT_EQ(NumImagenesRegistro(), 2);
    // Kept to compare after the removal. The registry counts from 0 and the question from 1, so
    // registry entry 1 is the question's image 2.
    TImagen* pUltima = DameImagenRegistro(1);
    QuitaImagenRegistro(1);
    EXPECT_EQ(NumImagenesRegistro(), 1);
    EXPECT_EQ(DameImagen(1, 1, 2), pUltima);   // still owned by its question
    LiberaRegistros();
    EXPECT_EQ(NumVariables(), 0);
    EXPECT_EQ(NumImagenesRegistro(), 0);
    // A second call on empty registries must be harmless.
    LiberaRegistros();
}

TEST_F(EstudioNuevo, NameLookupsKeepTheFirstMatchThroughRegistryChanges)
{
    // The two spellings get indices 13 and 14. Names match without ASCII case, so they compete and
    // the lower index wins.
    const int a = NuevaVariable(QStringLiteral("edad"), tvNumMet, true);
    const int b = RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("EDAD"), tvNumMet));
    EXPECT_EQ(BuscaVariable(QStringLiteral("Edad")), a);
    // Asked before the name exists, so that a remembered miss would show up after it is registered
    // at 15.
    EXPECT_EQ(BuscaVariable(U("AñO")), -1);
    RegistraVariable(std::make_unique<TVariableQue>(U("AñO"), tvNumMet));
    EXPECT_EQ(BuscaVariable(U("AÑO")), -1);   // only ASCII letters fold
    EXPECT_EQ(BuscaVariable(U("añO")), 15);

    // Moving 14 to the front shifts the entries before it up by one: ESTUDIO goes from 0 to 1.
    // Deleting entry 0 afterwards brings edad back to 13 and puts AñO at 14.
    MueveVariableRegistro(b, 0);   // the later EDAD now comes first
    EXPECT_EQ(BuscaVariable(QStringLiteral("EDAD")), 0);
    EXPECT_EQ(BuscaVariable(QStringLiteral("ESTUDIO")), 1);
    BorraVariableRegistro(0);
    EXPECT_EQ(BuscaVariable(QStringLiteral("EDAD")), a);

    // A rename made by hand is seen once it is reported; an exchange of
    // entries behind the registry's back is seen on the next hit.
    DameVariable(a)->sNomVar = QStringLiteral("PESO");
    InvalidaIndiceVariables();
    EXPECT_EQ(BuscaVariable(QStringLiteral("EDAD")), -1);
    EXPECT_EQ(BuscaVariable(QStringLiteral("PESO")), a);
    // A rename through the registry needs no separate call to invalidate the index.
    EXPECT_TRUE(RenombraVariableRegistro(a, QStringLiteral("talla")));
    EXPECT_EQ(BuscaVariable(QStringLiteral("TALLA")), a);
    EXPECT_EQ(BuscaVariable(QStringLiteral("PESO")), -1);
    gEdicion.Variables.Exchange(0, 1);
    EXPECT_EQ(BuscaVariable(QStringLiteral("ESTUDIO")), 1);
    gEdicion.Variables.Exchange(0, 1);

    // Taking an entry out of the registry does not free it, so the pointer is owned here first.
    // AñO then moves from 14 to 13, the value of a.
    const std::unique_ptr<TVariableQue> pQuitada(DameVariable(a));
    QuitaVariableRegistro(a);
    EXPECT_EQ(BuscaVariable(QStringLiteral("TALLA")), -1);
    EXPECT_EQ(BuscaVariable(U("AñO")), a);
}

// A cut of the registry's last entries drops only their names, without
// reading the rest again.
TEST(IndiceNombres, CutBackKeepsTheNamesBelowTheCut)
{
    std::vector<QString> nombres;
    std::vector<std::unique_ptr<int>> objetos;
    int nLeidos = 0;
    // The index sees the list through three callbacks: its size, the name at a place and the
    // object at a place. They capture the vectors by reference, so the vectors must be declared
    // first and outlive the index. The name callback counts its calls.
    TIndiceNombres x({[&] { return int(nombres.size()); },
                      [&](int n) -> const QString& { ++nLeidos; return nombres[size_t(n)]; },
                      [&](int n) -> const void* { return objetos[size_t(n)].get(); }});
    const auto Anyade = [&](const char* s) {
        nombres.push_back(QString::fromLatin1(s));
        objetos.push_back(std::make_unique<int>(0));
        // Reported after both vectors have grown, since the index reads the new name through the
        // callback.
        x.Anyadido(int(nombres.size()) - 1);
    };
    const auto Recorta = [&](size_t n) {
        nombres.resize(n);
        objetos.resize(n);
        x.Recortado(int(n));
    };
    const auto Busca = [&](const char* s) { return x.Busca(QString::fromLatin1(s)); };
    for (const char* s : {"edad", "peso", "EDAD", "talla", "Talla"}) Anyade(s);
    EXPECT_EQ(Busca("TALLA"), 3);
    // From here on two names are appended, TALLA and peso. The final count of 2 leaves no room for
    // rereading by the cuts or the searches.
    nLeidos = 0;
    Recorta(2);   // EDAD is left below the cut, TALLA only above it
    EXPECT_EQ(Busca("Edad"), 0);
    EXPECT_EQ(Busca("PESO"), 1);
    EXPECT_EQ(Busca("talla"), -1);
    Anyade("TALLA");
    EXPECT_EQ(Busca("talla"), 2);
    Recorta(0);
    for (const char* s : {"edad", "peso", "talla"}) EXPECT_EQ(Busca(s), -1) << s;
    Anyade("peso");
    EXPECT_EQ(Busca("PESO"), 0);
    EXPECT_EQ(nLeidos, 2);   // only the names appended since
}

TEST_F(EstudioNuevo, FreeNamesSeeFieldsAndMedia)
{
    NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
    NuevaVariable(QStringLiteral("P1_1"), tvCatNom, true);
    QString s;
    // P1 and P1_1 are taken whatever their letter case, so the next number is 2; the result keeps
    // the spelling that was asked for.
    DameNombreLibre(QStringLiteral("p1"), s);
    EXPECT_EQ(s, QStringLiteral("p1_2"));
    NuevaPregunta(1, QStringLiteral("Q"));
    NuevaImagen(1, 1, QString());
    DameImagen(1, 1, 1)->sNombre = QStringLiteral("LOGO");
    DameNombreLibre(QStringLiteral("logo"), s);
    EXPECT_EQ(s, QStringLiteral("logo_1"));
    DameNombreLibre(QStringLiteral("NUEVA"), s);
    EXPECT_EQ(s, QStringLiteral("NUEVA"));
}

TEST_F(EstudioNuevo, SharedServicesAndCompilerSeeTheStudy)
{
    const TServiciosEdicion& s = ServiciosEdicion();
    EXPECT_EQ(s.BuscaVariable(QStringLiteral("estado")), 11);
    EXPECT_EQ(s.DameTextoCodigo(11, 1), U("Finalizada"));
    // 14 is neither a position in ESTADO's list, which ends at 13, nor one of its code values, so
    // the text is empty.
    EXPECT_EQ(s.DameTextoCodigo(11, 14), QString());
    QString sNombre;
    EXPECT_TRUE(s.DameNombreVariable(12, sNombre));
    EXPECT_EQ(sNombre, QStringLiteral("IDIOMA"));
    EXPECT_FALSE(s.EsNombreValido(QStringLiteral("RESULT")));
    EXPECT_TRUE(s.EsPalabraReservada(QStringLiteral("suma")));
    int nNum = 0, nTipo = -5;
    EXPECT_TRUE(BuscaIdentificadorCompilador(QStringLiteral("duracion"), nNum, nTipo));
    EXPECT_EQ(nNum, 7);
    EXPECT_EQ(nTipo, int(tvNumMet));
    EXPECT_FALSE(BuscaIdentificadorCompilador(QStringLiteral("NOEXISTE"), nNum, nTipo));
    // A miss overwrites the 7 left by the hit before it.
    EXPECT_EQ(nNum, -1);
}
