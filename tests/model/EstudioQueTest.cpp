/*
 * Checks what a study holds after its configuration is read from JSON, how its texts per language
 * are stored, removed and filled in, and how system colours become RGB. The configuration tests
 * hand a JSON text to Preparar and then read the study through Est(), so any file the
 * configuration refers to has to be in carpeta before that call. The text tests work on the study
 * their fixture has ready and take translations from a textos.json written at their start.
 * Expected values cover both a key that is there and one that is absent or unusable.
 */
#include "EntornoModelo.h"
#include "model/GlobalesArchivo.h"
#include "model/TextosAuto.h"
#include "model/TVariableQue.h"

#include <QFile>

namespace {

class EstudioConfig : public EntornoModelo {
protected:
    // Left empty so that the base SetUp does not run: each test calls Preparar itself, once its
    // own files and configuration are in place.
    void SetUp() override {}
};

// Mixes usable values with text where a number belongs, negative numbers, flags other than 1 and
// absent keys. The J delimiter is needed because "GPS(VALIDO)" contains a parenthesis followed by
// a quote, which would end a plain raw string.
const char* const sConfigCompleta = R"J({
  "cuestionario": {"longx": 800, "longy": 600, "colfontactiva": 5, "colpregactiva": 6, "colcampoactiva": 7,
                   "colpreginactiva": 8, "colfondo": 9, "nuevapag": 1, "colfondotrans": 2, "colcampotrans": 1,
                   "fontcode": "Arial", "colfontcode": 10, "tamfontcode": 11, "plantilla": "a.dot",
                   "fondo": "fondo.png", "fondosize": 3, "estilo": "RWD", "h": 1024, "v": 768,
                   "chkajustar": 0, "chkcentrar": 1, "opcvissiempre": 0, "ocultabarra": 1},
  "pregunta": {"porcentaje": "abc", "sep_componentes": "x", "autoalto": 0, "clasetextodo": "Otro"},
  "estilos": [{"nombre": "Primero", "name": "Verdana", "size": 10, "color": -5, "negrita": true},
              {"nombre": "Segundo", "grosorTop": 3}],
  "tablasitems": {"noscuro": 0, "nece": 0, "tipovaloracion": -1, "tiponormal": 2, "estilocol": "Col",
                  "estilopregunta": "Pre", "nscroll": 0, "porencab": 30},
  "campo": {"catmet": 3, "catsubmet": 4, "alfbotones": 1, "tamradio": 2, "nece": 1},
  "respuesta": {"tipcamp1": "7", "tipcamp3": "no", "camp2longy": 44},
  "camposid": [{"func": "GPS(VALIDO)", "nomvar": "GPSV", "activo": true}],
  "fichero_css": "propio.css", "fichero_cssrwd": "../fuera.css", "palabras_prohibidas": "feo"
})J";

}   // namespace

TEST_F(EstudioConfig, SinCuestionarioDaLosValoresFijosDeDiseno)
{
    Preparar(R"J({"estilos": []})J");
    const TEstudioQue& e = Est();
    EXPECT_EQ(e.longX, 700);
    EXPECT_EQ(e.LongY, 525);
    EXPECT_EQ(e.ColorPre, 0xC2D8BE);
    EXPECT_EQ(e.ColorCmp, 0xE1C7A2);
    EXPECT_EQ(e.ColorPreInac, 0xC0C0C0);
    EXPECT_EQ(e.ColorFondo, TColor(0xFF000001u));
    EXPECT_EQ(e.Fuente, (TFuente{QStringLiteral("Ms Sans Serif"), 8, 0, 0}));
    EXPECT_EQ(e.sVisEstilo, QStringLiteral("ESTANDAR"));
    EXPECT_EQ(e.nHor, 800);
    EXPECT_EQ(e.nVer, 400);
    EXPECT_TRUE(e.fAjustar);
    EXPECT_TRUE(e.fVisSelSiempre);
    EXPECT_EQ(e.nPorcent, 50);
    EXPECT_EQ(e.nSeparacion, 1);
    // Goes with the 1 expected under sConfigCompleta: 0 here means that the key "autoalto" is
    // absent.
    EXPECT_EQ(e.nAltoAuto, 0);
    EXPECT_TRUE(e.fImprescindibleCampo);
    EXPECT_TRUE(e.fImprescindibleTabla);
    // With an empty "estilos" list there is no first style whose name could be used.
    EXPECT_TRUE(e.ClaseTexto.isEmpty());
    EXPECT_TRUE(e.sPlantilla.isEmpty());
    EXPECT_EQ(e.nSelIndividuo, nullptr);
    EXPECT_EQ(e.idEncabezado, nullptr);
    // These counters belong to the global gModelo and not to the study, so they are checked apart
    // from it.
    EXPECT_EQ(gModelo.nMaxGenVar, -1);
    EXPECT_EQ(gModelo.nSigGenPag, 1);
}

TEST_F(EstudioConfig, ElArchivoDeUnaInstalacionNuevaNoDaUnaPaginaVacia)
{
    Preparar();   // no vorlith.json: the default one is written first
    EXPECT_TRUE(QFile::exists(carpeta.Archivo(QStringLiteral("vorlith.json"))));
    const TEstudioQue& e = Est();
    EXPECT_EQ(e.longX, 700);
    EXPECT_EQ(e.LongY, 525);
    // The same colours, font and sizes as in the test without "cuestionario": the file written by
    // default and the built-in values have to agree, so a change to one needs the same change in
    // the other.
    EXPECT_EQ(e.ColorPre, 0xC2D8BE);
    EXPECT_EQ(e.Fuente.Name, QStringLiteral("Ms Sans Serif"));
    EXPECT_EQ(e.Fuente.Size, 8);
    EXPECT_EQ(e.ColorFondo, TColor(0xFF000001u));
    EXPECT_EQ(e.nHor, 800);
    EXPECT_EQ(e.nVer, 400);
    EXPECT_EQ(e.sEstiloPan, QStringLiteral("CUSTOM"));
    EXPECT_TRUE(e.fAjustar);
    EXPECT_FALSE(e.fCentrar);
}

TEST_F(EstudioConfig, ClavesPresentesAusentesYComoUno)
{
    carpeta.Escribir(QStringLiteral("templates/propio.css"), ".p{color:red}");
    // This file does exist at the place "../fuera.css" points to from templates/, so an empty
    // CSSRWD cannot be put down to a missing file.
    carpeta.Escribir(QStringLiteral("fuera.css"), ".x{}");
    Preparar(sConfigCompleta);
    const TEstudioQue& e = Est();
    EXPECT_EQ(e.longX, 800);
    EXPECT_EQ(e.LongY, 600);
    EXPECT_EQ(e.ColorFont, 5);
    EXPECT_EQ(e.ColorPreInac, 8);
    EXPECT_EQ(e.ColorFondo, 9);
    EXPECT_EQ(e.nNuevaPag, 1);
    EXPECT_FALSE(e.fColorFondoTrans);   // colfondotrans 2 is not "=1"
    EXPECT_TRUE(e.fColorCmpTrans);
    // The members are name, size and colour in that order: 11 comes from "tamfontcode" and 10 from
    // "colfontcode".
    EXPECT_EQ(e.Fuente, (TFuente{QStringLiteral("Arial"), 11, 10, 0}));
    EXPECT_EQ(e.sPlantilla, QStringLiteral("a.dot"));
    EXPECT_EQ(e.sFondoImagen, QStringLiteral("fondo.png"));
    EXPECT_EQ(e.nFondoSize, 3);
    // The configuration gives a background size but no width, and -1 stands for the absent value.
    EXPECT_EQ(e.nFondoWidth, -1);
    EXPECT_EQ(e.sVisEstilo, QStringLiteral("RWD"));
    EXPECT_EQ(e.nHor, 1024);
    EXPECT_EQ(e.nVer, 768);
    EXPECT_FALSE(e.fAjustar);
    EXPECT_TRUE(e.fCentrar);
    EXPECT_FALSE(e.fVisSelSiempre);
    EXPECT_TRUE(e.fElimBarra);
    // "abc" and "x" are not numbers, so both fields keep the values they have without a
    // configuration, 50 and 1, and do not drop to 0.
    EXPECT_EQ(e.nPorcent, 50);
    EXPECT_EQ(e.nSeparacion, 1);
    EXPECT_EQ(e.nAltoAuto, 1);   // present, whatever its value
    ASSERT_EQ(e.ListEstilos.Count(), 2);
    // The styles carry no id in the JSON; they are numbered from 1 by their place in the list.
    EXPECT_EQ(e.ListEstilos[0]->ID, 1);
    EXPECT_EQ(e.ListEstilos[1]->ID, 2);
    // The style asks for colour -5; a negative colour is read as 0.
    EXPECT_EQ(e.ListEstilos[0]->Color, 0);
    EXPECT_TRUE(e.ListEstilos[0]->bNegrita);
    EXPECT_EQ(e.ListEstilos[1]->nGrosorTop, 3);
    // No "clasetexto" is given, so the name of the first style is taken. "clasetextodo" is given
    // and stays "Otro", although no style has that name.
    EXPECT_EQ(e.ClaseTexto, QStringLiteral("Primero"));
    EXPECT_EQ(e.ClaseTextodo, QStringLiteral("Otro"));
    EXPECT_TRUE(e.fNoOscurecerInterlin);
    EXPECT_FALSE(e.fImprescindibleTabla);
    // A negative type, here -1, becomes 0, while the 2 of "tiponormal" is kept.
    EXPECT_EQ(e.ntipovaloracion, 0);
    EXPECT_EQ(e.ntiponormal, 2);
    EXPECT_TRUE(e.nscroll);
    EXPECT_EQ(e.porencab, 30);
    // "porfilas" is absent and gives 20, beside a "porencab" that is read as 30.
    EXPECT_EQ(e.porfilas, 20);
    EXPECT_EQ(e.ClaseTICol, QStringLiteral("Col"));
    // One key fills two fields: "estilocol" also sets the subcolumn class, and "estilopregunta"
    // also sets the foot class.
    EXPECT_EQ(e.ClaseSubTICol, QStringLiteral("Col"));
    EXPECT_EQ(e.ClaseTIPre, QStringLiteral("Pre"));
    EXPECT_EQ(e.ClaseTIPie, QStringLiteral("Pre"));
    // The defaults are arrays indexed by variable type: "catmet" 3 and "catsubmet" 4 land at
    // tvCatNom, and tvFec, which has no key here, stays 0.
    EXPECT_EQ(e.MetodoDef[tvCatNom], 3);
    EXPECT_EQ(e.SubmetodoDef[tvCatNom], 4);
    EXPECT_EQ(e.BotonesDef[tvAlf], 1);
    EXPECT_EQ(e.MetodoDef[tvFec], 0);
    EXPECT_EQ(e.nTamRadCheck, 2);
    EXPECT_TRUE(e.fImprescindibleCampo);
    // A number written as text is accepted, so "7" gives 7; text that is no number, such as "no",
    // gives 0.
    EXPECT_EQ(e.nTipCamp1, 7);
    EXPECT_EQ(e.nTipCamp3, 0);
    EXPECT_EQ(e.Camp2LongY, 44);
    ASSERT_EQ(e.ilVarsID.Count(), 1);
    EXPECT_EQ(e.ilVarsID[0]->funcion, QStringLiteral("GPS(VALIDO)"));
    EXPECT_TRUE(e.ilVarsID[0]->factiva);
    // The field holds the content of the file, not the name given in the configuration.
    EXPECT_EQ(e.CSS, QStringLiteral(".p{color:red}"));
    EXPECT_TRUE(e.CSSRWD.isEmpty());   // a name outside templates/ is not followed
    EXPECT_EQ(e.sPalabrasProhibidas, QStringLiteral("feo"));
}

TEST_F(EstudioConfig, PlantillaWordDeLaCarpetaDelPrograma)
{
    // Written before a.DOT, so taking the first file created would give the wrong one. The
    // expected result also shows that the case of the extension does not matter.
    carpeta.Escribir(QStringLiteral("b.dot"), "x");
    carpeta.Escribir(QStringLiteral("a.DOT"), "x");
    Preparar(R"J({"cuestionario": {}})J");
    EXPECT_EQ(Est().sPlantilla, QStringLiteral("a.DOT"));
    // Without "cuestionario" no template is looked for.
    Preparar("{}");
    // Both .dot files are still in the folder, so only the missing section can explain the empty
    // name.
    EXPECT_TRUE(Est().sPlantilla.isEmpty());
}

TEST_F(EstudioConfig, NuevoEstudioTieneElIdiomaUnoYNoEstaModificado)
{
    Preparar("{}");
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Prueba"));
    ASSERT_EQ(Est().ListIdiomas.Count(), 1);
    EXPECT_EQ(Est().ListIdiomas[0]->nIdioma, 1);
    EXPECT_EQ(Est().ListIdiomas[0]->sDescripcion, QStringLiteral("Español (Castellano)"));
    EXPECT_TRUE(Est().ListIdiomas[0]->fdefecto);
    // Adding the first language while the study is made must not leave it marked as changed.
    EXPECT_FALSE(Est().fModificado);
}

using EstudioTextos = EntornoModelo;

TEST_F(EstudioTextos, BorraidiomaQuitaSoloLaPrimeraEntradaDeCadaLista)
{
    TEstudioQue& e = Est();
    e.GuardaProtocolo(2, QStringLiteral("p2"));
    e.GuardaProtocolo(2, QStringLiteral("p2b"));   // replaces
    // Added straight to the list, past the replacing done by GuardaProtocolo, to get two entries
    // for language 2.
    e.ilProtocolo.Add(new TTXTProtocolo{QStringLiteral("p2 otra"), 2});
    e.GuardaInstrucciones(3, QStringLiteral("i3"));
    e.GuardaInstrucciones(2, QStringLiteral("i2"));
    // Three texts were stored but two entries remain, because "p2b" took the place of "p2".
    EXPECT_EQ(e.ilProtocolo.Count(), 2);
    EXPECT_EQ(e.RetornaProtocolo(2), QStringLiteral("p2b"));
    // Takes "p2b" from the protocols and "i2" from the instructions, where it is the second entry:
    // the language decides, not the position.
    e.Borraidioma(2);
    EXPECT_EQ(e.RetornaProtocolo(2), QStringLiteral("p2 otra"));
    EXPECT_TRUE(e.RetornaInstrucciones(2).isEmpty());
    EXPECT_EQ(e.RetornaInstrucciones(3), QStringLiteral("i3"));
    // A language without entries changes nothing, so "i3" is still there.
    e.Borraidioma(9);
    EXPECT_EQ(e.ilInstrucciones.Count(), 1);
}

namespace {
// The language ids are the file's own: English is 2 here but 7 or 3 in the tests' studies, so the
// link is the language name. Text 11 and page 20 have no Spanish translation.
const char* const sTextosJson = R"J({
  "idiomas": [{"des": "Espa\u00f1ol", "id": 1}, {"des": "English", "id": 2}],
  "textos": [{"id": 10, "txt": [{"id": 1, "trad": "Siguiente"}, {"id": 2, "trad": "Next"}]},
             {"id": 11, "txt": [{"id": 2, "trad": "Back"}]}],
  "pagaa": [{"id": 20, "txt": [{"id": 2, "trad": "Page"}]}]
})J";
}

TEST_F(EstudioTextos, BuscarDiferenciasUsaElUltimoIdiomaYRespetaLosQueYaHay)
{
    carpeta.Escribir(QStringLiteral("textos.json"), sTextosJson);
    TEstudioQue& e = Est();
    auto ingles = std::make_unique<TIdiomas>();
    ingles->nIdioma = 7;
    ingles->sIdiomaAuto = QStringLiteral("English");
    ingles->fSistema = true;
    e.ListIdiomas.Add(std::move(ingles));
    auto existente = std::make_unique<TTXTAuto>();
    // The file has "Next" for this same id, so the text already in the study must win over it.
    existente->id = 10;
    existente->GuardaTxtAuto(7, QStringLiteral("Propio"));
    e.ilTextosAuto.Add(std::move(existente));
    gEdicion.nIdiomaEdicion = 99;   // not a study language: the last one is used

    e.BuscarDiferenciasTxtAuto();

    ASSERT_EQ(e.ilTextosAuto.Count(), 2);
    EXPECT_EQ(e.ilTextosAuto[0]->RetornaTxtAuto(7), QStringLiteral("Propio"));
    // Only text 11 is new. Its "Back" is filed under 7, the study's number for English, not under
    // the file's 2.
    EXPECT_EQ(e.ilTextosAuto[1]->id, 11);
    EXPECT_EQ(e.ilTextosAuto[1]->RetornaTxtAuto(7), QStringLiteral("Back"));
    ASSERT_EQ(e.ilPagAuto.Count(), 1);
    EXPECT_EQ(e.ilPagAuto[0]->RetornaTxtAuto(7), QStringLiteral("Page"));
}

TEST_F(EstudioTextos, CargarTextosAutoIdiomaCreaOSoloActualiza)
{
    carpeta.Escribir(QStringLiteral("textos.json"), sTextosJson);
    CargarTextosAutoIdioma(1, QStringLiteral("Español"), true, 0);
    // Creation is on, yet only text 10 arrives, since text 11 has nothing in Spanish.
    ASSERT_EQ(Est().ilTextosAuto.Count(), 1);
    EXPECT_EQ(Est().ilTextosAuto[0]->RetornaTxtAuto(1), QStringLiteral("Siguiente"));

    CargarTextosAutoIdioma(3, QStringLiteral("English"), false, 0);   // text 11 is not in the study: skipped
    ASSERT_EQ(Est().ilTextosAuto.Count(), 1);
    EXPECT_EQ(Est().ilTextosAuto[0]->RetornaTxtAuto(3), QStringLiteral("Next"));
    // Page 20 has an English text only, and the English call was the one with creation off.
    EXPECT_TRUE(Est().ilPagAuto.IsEmpty());
}

// The file stores colours as RGB: a system colour becomes the colour it
// stands for here, the page background the one the designer draws for it.
TEST(ColoresArchivo, ColoresDelSistemaComoRGB)
{
    // The colours are unsigned because values such as 0xFF000001 do not fit a positive int; the
    // cast in the loop turns that one into -16777215. A plain colour, 0x123456, passes unchanged,
    // and 0xFF0000FF gives black.
    const struct {
        quint32 nColor;
        int nRGB;
    } casos[] = {{0x123456u, 0x123456}, {0xFF000001u, 0xFFFFFF}, {0xFF000005u, 0xFFFFFF}, {0xFF0000FFu, 0}};
    for (const auto& c : casos) EXPECT_EQ(ColorARGB(int(c.nColor)), c.nRGB) << std::hex << c.nColor;
}
