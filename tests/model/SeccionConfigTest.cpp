/*
 * Checks that the study's settings survive the way out to the "config" node of the JSON document
 * and back in. Escrita saves the current study and hands over that node; Leida makes a new study
 * current and loads a node into it, so a setting can only arrive through the JSON or from the new
 * study's own values. Other tests load short nodes written by hand to fix what an absent key, an
 * old resolution code or an old style number turns into. The build in gArchivo.nBuildFichero
 * decides how resolution codes are read, so it has to be set before loading.
 */
#include "EntornoArchivo.h"

namespace {

class SeccionConfig : public EntornoArchivo {
protected:
    // The study's "config" node as written.
    json::object Escrita()
    {
        json::object doc;
        Est().GuardarConfig(doc);
        // Returned by value, as doc ends with this call. at() throws if the study wrote no
        // "config" node, which fails the test at once.
        return doc.at("config").as_object();
    }
    // Reads the node into a new current study.
    TEstudioQue& Leida(const json::object& cfg)
    {
        // The new study takes the place of the current one, so Est() and Escrita refer to it from
        // here on. Tests go on with the returned reference, not with one taken earlier.
        TEstudioQue& e = EstudioNuevo();
        e.CargarConfig(cfg);
        return e;
    }
};

TEST_F(SeccionConfig, IdaYVuelta)
{
    TEstudioQue& e = Est();
    e.sPlantilla = QStringLiteral("p.dot");
    e.sVisEstilo = QStringLiteral("RWD");
    e.sVisTransicion = QStringLiteral("fade");
    e.nVisResolucion = 3;
    e.nHor = 640;
    e.nVer = 360;
    e.fVisSelSiempre = false;
    e.sEstiloPan = QStringLiteral("PAN");
    e.nAjustar = 2;
    // The two flags are set against what a new study holds, fAjustar true and fCentrar false. A
    // key lost on the way would bring the old value back and be noticed.
    e.fAjustar = false;
    e.fCentrar = true;
    for (const char* s : {"Uno", "Dos"}) {
        auto st = std::make_unique<TEstilo>();
        st->Nombre = QString::fromLatin1(s);
        // Both styles get the same number on purpose: the IDs do not survive, since reading
        // numbers the styles 1, 2 by their place.
        st->ID = 40;
        e.ListEstilos.Add(std::move(st));
    }
    e.CSS = QStringLiteral(".a{}");
    e.sFichExtern = QStringLiteral("x.js");
    e.sPalabrasProhibidas = QStringLiteral("feo");
    e.fElimBarra = true;
    e.nPorcent = 35;
    e.ClaseVar = QStringLiteral("cv");
    e.ClaseTIVar = QStringLiteral("tv");
    e.ClaseSubTICol = QStringLiteral("sub");
    e.nSeparacion = 0;
    e.nAltoAuto = 12;
    e.ClaseSlider = QStringLiteral("sl");
    e.nTamRadCheck = 2;
    e.ColorInterlineado = 0x010203;
    e.fNoOscurecerInterlin = true;
    e.ntipovaloracion = 4;
    e.btextomulti = true;
    e.valintrorep = QStringLiteral("r");
    e.nctexto = QStringLiteral("t");
    e.nscroll = true;
    e.porfilasdcha = 33;
    e.separa = true;
    e.fImprescindibleTabla = false;
    e.fImprescindibleCampo = false;
    e.Camp2LongY = 19;
    e.nTipCamp3 = 5;
    // The default tables are indexed by variable type. Each of the four is tested at a different
    // type, so a mix-up between tables or between types would show.
    e.MetodoDef[tvMul] = 6;
    e.SubmetodoDef[tvNumOrd] = 2;
    e.NoOscureceDef[tvCatNom] = 1;
    e.BotonesDef[tvAlf] = 1;

    // Taken before Leida puts another study in place; after that, Escrita would write the new
    // study and not the one filled above.
    const json::object cfg = Escrita();
    EXPECT_EQ(JLeeEntero(cfg.at("respuesta").as_object(), "tipcamp2"), 4);
    // The flag must go out as a JSON true or false, not as 0 or 1.
    EXPECT_TRUE(cfg.at("cuestionario").as_object().at("chkcentrar").is_bool());
    EXPECT_FALSE(cfg.at("preg").as_object().contains("sep_componentes"));

    gArchivo.nBuildFichero = BuildDeVersion(VersionPrograma());   // as while this program's file is read
    const TEstudioQue& l = Leida(cfg);
    EXPECT_EQ(l.sPlantilla, QStringLiteral("p.dot"));
    EXPECT_EQ(l.sVisEstilo, QStringLiteral("RWD"));
    EXPECT_EQ(l.sVisTransicion, QStringLiteral("fade"));
    EXPECT_EQ(l.nVisResolucion, 3);
    EXPECT_EQ(l.nHor, 640);
    EXPECT_EQ(l.nVer, 360);
    EXPECT_FALSE(l.fVisSelSiempre);
    EXPECT_EQ(l.sEstiloPan, QStringLiteral("PAN"));
    EXPECT_EQ(l.nAjustar, 2);
    EXPECT_FALSE(l.fAjustar);
    EXPECT_TRUE(l.fCentrar);
    ASSERT_EQ(l.ListEstilos.Count(), 2);
    EXPECT_EQ(l.ListEstilos[0]->ID, 1);   // renumbered in file order
    EXPECT_EQ(l.ListEstilos[1]->ID, 2);
    EXPECT_EQ(l.ListEstilos[1]->Nombre, QStringLiteral("Dos"));
    EXPECT_EQ(l.CSS, QStringLiteral(".a{}"));
    EXPECT_EQ(l.sFichExtern, QStringLiteral("x.js"));
    EXPECT_EQ(l.sPalabrasProhibidas, QStringLiteral("feo"));
    EXPECT_TRUE(l.fElimBarra);
    EXPECT_EQ(l.nPorcent, 35);
    EXPECT_EQ(l.ClaseVar, QStringLiteral("cv"));
    EXPECT_EQ(l.ClaseTIVar, QStringLiteral("tv"));
    EXPECT_EQ(l.ClaseSubTICol, QStringLiteral("sub"));
    EXPECT_EQ(l.nSeparacion, 1);   // 0 is not written and reads as 1
    EXPECT_EQ(l.nAltoAuto, 12);
    EXPECT_EQ(l.ClaseSlider, QStringLiteral("sl"));
    EXPECT_EQ(l.nTamRadCheck, 2);
    EXPECT_EQ(l.ColorInterlineado, 0x010203);
    EXPECT_TRUE(l.fNoOscurecerInterlin);
    EXPECT_EQ(l.ntipovaloracion, 4);
    EXPECT_TRUE(l.btextomulti);
    EXPECT_EQ(l.valintrorep, QStringLiteral("r"));
    EXPECT_EQ(l.nctexto, QStringLiteral("t"));
    EXPECT_TRUE(l.nscroll);
    EXPECT_EQ(l.porfilasdcha, 33);
    EXPECT_TRUE(l.separa);
    EXPECT_FALSE(l.plegado);
    EXPECT_FALSE(l.fImprescindibleTabla);
    EXPECT_FALSE(l.fImprescindibleCampo);
    EXPECT_EQ(l.Camp2LongY, 19);
    EXPECT_EQ(l.nTipCamp3, 5);
    EXPECT_EQ(l.MetodoDef[tvMul], 6);
    EXPECT_EQ(l.SubmetodoDef[tvNumOrd], 2);
    EXPECT_EQ(l.NoOscureceDef[tvCatNom], 1);
    EXPECT_EQ(l.BotonesDef[tvAlf], 1);
}

// The resolution codes of builds before 1814 are custom sizes.
TEST_F(SeccionConfig, ResolucionSegunLaBuild)
{
    // The build and the piece of "cuestionario" go in; nCodigo, nHor and nVer are what the study
    // must hold afterwards.
    struct Caso {
        int nBuild;
        const char* sCuestionario;
        int nCodigo, nHor, nVer;
    };
    // In build 1813, code 2 becomes the custom code 3 with 800 by 1024, and code 7 becomes 3 with
    // the h and v of the file. From 1814 codes are taken as they are, but code 3 needs both sizes
    // above zero: with h 640 and no v it falls to 0, while the sizes stay as read, 640 and 0.
    const Caso casos[] = {
        {1813, R"("resolucion":2)", 3, 800, 1024},
        {1813, R"("resolucion":7,"h":300,"v":200)", 3, 300, 200},
        {1813, R"("resolucion":0)", 0, -1, -1},
        {1814, R"("resolucion":2,"h":5,"v":6)", 2, 800, 400},   // the new study's size stays
        {1814, R"("resolucion":3,"h":640,"v":480)", 3, 640, 480},
        {1814, R"("resolucion":3,"h":0,"v":480)", 0, 0, 480},
        {1814, R"("resolucion":3,"h":640)", 0, 640, 0},
    };
    for (const Caso& c : casos) {
        // Adds the row's JSON to any failure message, as the checks are the same for all rows.
        SCOPED_TRACE(c.sCuestionario);
        gArchivo.nBuildFichero = c.nBuild;
        // The piece is placed after another key of the same object, so each row must be a list of
        // members without braces.
        const std::string s = std::string(R"({"cuestionario":{"estilo":"E",)") + c.sCuestionario + "}}";
        const TEstudioQue& l = Leida(Parse(s.c_str()));
        EXPECT_EQ(l.nVisResolucion, c.nCodigo);
        EXPECT_EQ(l.nHor, c.nHor);
        EXPECT_EQ(l.nVer, c.nVer);
    }
}

TEST_F(SeccionConfig, ValoresDeUnaSeccionVacia)
{
    // The value is a pair of quotes with blanks around it, which counts as no external file and
    // reads as an empty text.
    TEstudioQue& l = Leida(Parse(R"({"externos":" \"\" "})"));
    EXPECT_EQ(l.sVisEstilo, QStringLiteral("ESTANDAR"));
    EXPECT_TRUE(l.sVisTransicion.isEmpty());
    EXPECT_EQ(l.nVisResolucion, 0);
    EXPECT_TRUE(l.fVisSelSiempre);
    EXPECT_TRUE(l.fAjustar);    // the new study's values stay
    EXPECT_FALSE(l.fCentrar);
    EXPECT_TRUE(l.fImprescindibleCampo);
    EXPECT_FALSE(l.fImprescindibleTabla);
    EXPECT_EQ(l.nSeparacion, 1);
    EXPECT_TRUE(l.sFichExtern.isEmpty());

    l.sFichExtern = QStringLiteral("\"\"");
    // The writing side follows the same rule: a bare pair of quotes is not written at all. Escrita
    // sees the change because l is the current study.
    EXPECT_FALSE(Escrita().contains("externos"));
}

TEST_F(SeccionConfig, NumerosDeEstiloAntiguosDanLasClases)
{
    // The old numbers are places in the list of styles counted from 1: estilocampo 2 is "Dos",
    // estilofil 3 is "Tres". A class given by name, like "propia", is taken as it is even though
    // no style has that name.
    const TEstudioQue& l = Leida(Parse(R"({
        "estilos":[{"nombre":"Uno"},{"nombre":"Dos"},{"nombre":"Tres"}],
        "preg":{"estilocampo":2},
        "tablasitems":{"estilopregunta":1,"estilofil":3,"clasecol":"propia","estiloscol":2,"estilopie":9}})"));
    EXPECT_EQ(l.ClaseVar, QStringLiteral("Dos"));
    EXPECT_EQ(l.ClaseTIPre, QStringLiteral("Uno"));
    EXPECT_EQ(l.ClaseTIFil, QStringLiteral("Tres"));
    EXPECT_EQ(l.ClaseTICol, QStringLiteral("propia"));
    EXPECT_EQ(l.ClaseSubTICol, QStringLiteral("Dos"));
    EXPECT_TRUE(l.ClaseTIPie.isEmpty());        // no style 9
    EXPECT_EQ(l.ClaseTIVar, QStringLiteral("Dos"));   // ClaseVar
}

}   // namespace
