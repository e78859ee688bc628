// Every answer field of the fixture studies, of generated studies and of
// hand-made nodes read On-Demand and from the document: the same registry,
// warnings, error lines and failures.
#include "CamposAmbosCaminos.h"
#include "EntornoGenerado.h"
#include "../../bench/EstudioGenerado.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"

#include <QDir>

namespace {

class VariableDemanda : public EntornoGenerado {
protected:
    // A fresh study of one page with its registries and system fields.
    static void Reinicia()
    {
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        NuevoEstudio(QStringLiteral("Prueba"));
        AnyadePagina(QStringLiteral("Pantalla 1"));
        CreaRegistros();
        CreaVariablesSistema();
    }
    static std::string Difieren(const std::vector<std::string>& nodos, bool fComprobar)
    {
        return DifiereCamposAmbosCaminos(nodos, fComprobar, Reinicia).toStdString();
    }
};

TEST_F(VariableDemanda, CamposDeFixturesYEstudiosGeneradosIguales)
{
    QStringList slFich;
    for (const QString& sDir : {QStringLiteral(VORLITH_TEST_DATA "/krm/"), QStringLiteral(VORLITH_TEST_DATA "/../../fuzz/corpus/estudio/")})
        for (const QString& s : QDir(sDir).entryList({QStringLiteral("*.krm")}, QDir::Files)) slFich << sDir + s;
    ASSERT_GE(slFich.size(), 3);
    std::vector<std::pair<std::string, QByteArray>> estudios;
    for (const QString& s : slFich) estudios.emplace_back(s.toStdString(), Leer(s));
    estudios.emplace_back("generado 300", Genera(300));
    {
        QTemporaryDir dir;
        PreparaEstudio(120, dir);
        ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
        estudios.emplace_back("preparado 120", Leer(Krm()));
    }
    size_t nCampos = 0;
    for (const auto& [sCaso, texto] : estudios) {
        const std::vector<std::string> nodos = NodosCamposEstudio(texto);
        nCampos += nodos.size();
        for (bool fComprobar : {true, false}) EXPECT_EQ(Difieren(nodos, fComprobar), "") << sCaso << " " << fComprobar;
    }
    EXPECT_GT(nCampos, 420u);
}

// Hand-made nodes: each row read alone, both with and without the check.
TEST_F(VariableDemanda, NodosRarosIguales)
{
    const std::string sLatin = TextoUtf8DeBytes("{\"nom\":\"A\xd1O\",\"intro\":\"\xe9\xff\",\"txtext\":[{\"id\":1,\"trad\":\"\xf1\"}]}").toStdString();
    const std::vector<std::string> aNodos = {
        R"N({})N",
        R"N({"nom":"SOLO"})N",
        // null everywhere
        R"N({"nom":null,"tip":null,"tam":null,"ln1":null,"ln2":null,"met":null,"habil":null,"oculta":null,
            "oculta_cnd":null,"habil_cnd":null,"cods":null,"saltos":null,"gen":null,"textosvar":null,"recal":null})N",
        // numbers as text and booleans
        R"N({"nom":"T","tip":"2","tam":" 5 ","ln1":"3","met":"1","sbmet":true,"gen":"7","cuadro":"-1","nece":"1",
            "recal":"0","trj":"1","trjx":"10","trjy":false})N",
        // out of range, several in one node: the warnings in reading order
        R"N({"nom":"R","tam":2147483648,"ln1":-2147483649,"gen":99999999999,"cuotas":1e20,"vari":"99999999999",
            "pag":1.5,"preg":-0,"tip":18446744073709551616,"ord":1e400})N",
        // wrong types
        R"N({"nom":7,"tip":"x","tam":[1],"cods":{"a":1},"saltos":"no","textosvar":[1],"pholder":{},"ayuda":[1,null,"x"],
            "poscod":[{"ncd":1}],"numdiv":-2,"x":{"a":[]},"font":3})N",
        // a key given twice: its last value where it first stood
        R"N({"nom":"D","nom":"E","tam":1,"tam":"x","gen":1,"gen":2147483648,"cods":[{"def":"1"}],"cods":[],
            "tip":1,"oculta_cnd":"D=1","oculta_cnd":"D=2"})N",
        // escapes in texts and in keys
        R"N({"nom":"\u0046\u00e9","intro":"a\"b\\c\n\/\t","n\u006fm":"G","valp":"\ud83d\ude00","ns":"\u0000x"})N",
        sLatin,
        // blocks with faulty conditions and references, checked or not
        R"N({"nom":"B","tip":1,"tam":1,"oculta_cnd":"((","habil":0,"habil_cnd":"B==","saltos":[{"nomvar":"NOEXISTE","cnd":"X=="},
            {"nomvar":"$","cnd":"B=1","inc":"3"}],"filtros":[{"nomvar":"B","cnd":"B<>"}],"controles":[{"cnd":"B=9",
            "des":[{"id":1,"trad":"No"}],"acc":"x"}],"valdefs":[{"xpr":"EXP(1+"}],"refcod":[{"cnd":"B=1","xpr":"VAR(ZZ)"}],
            "cods":[{"def":"1","img":"../fuera.png"},{"def":"2","exc":1,"fijo":"1","grupo":99999999999}],
            "ordcod":[{"ord":"2,1","cnd":"B="}],"reftabs":[{"tabla":"NOHAY","cndsql":"a = "}]})N",
        // display, widget and slider-scale keys, read from their own object
        R"N({"nom":"W","tip":1,"x":1,"y":"2","lx":2147483648,"font":"Arial","fnsz":10,"fncol":"255","fnb":1,"fni":"1",
            "estilo":3,"clase":"c","slider":{"basico":1},"carrusel":"a","mosetisup":1,"etisup":"s","escalasup":1,
            "slidvalini":"5","slidmosval":1,"flash":[{"prop":"p","valor":[{"id":1,"trad":"v"}]}],"html5":{"tipo":"t"},
            "x":"3","super":{"a":99999999999}})N",
        // text-field keys and the code display keys
        R"N({"nom":"AL","tip":0,"grabimg":1,"tamximg":"9999999999","subirfic":1,"tamyimg":null,"extenfic":"pdf",
            "limitemb":"3","may":2,"moscod":1,"moscodpos":2,"zoom":1,"tamimg":7,"tamtextcod":3,"varabiertas":"abc",
            "integrada":1,"met":1,"textosvar":{"txtvar":[{"pos":"4","ancho":1e10,"texto":[{"id":1,"trad":"t"}]}],
            "porderecha":2,"porinferior":"x"}})N",
    };
    for (size_t i = 0; i < aNodos.size(); ++i)
        for (bool fComprobar : {true, false})
            EXPECT_EQ(Difieren({aNodos[i]}, fComprobar), "") << i << " " << fComprobar << "\n" << aNodos[i];
    // The rows read one after the other into one registry.
    EXPECT_EQ(Difieren(aNodos, true), "");
}

// A field far larger than the others (its storage is given back after it),
// then small ones again.
TEST_F(VariableDemanda, CampoMuyGrandeEntreCamposPequenos)
{
    std::string sGrande = "{\"nom\":\"G\",\"tip\":1,\"tam\":5,\"cods\":[";
    for (int i = 1; i <= 20000; ++i) {
        const std::string n = std::to_string(i);
        sGrande += (i > 1 ? ",{\"def\":\"" : "{\"def\":\"") + n + "\",\"noms\":[{\"id\":1,\"trad\":\"C\\u00f3d " + n + "\"}]}";
    }
    sGrande += "]}";
    const std::string sPequeno = R"N({"nom":"P","tip":1,"cods":[{"def":"1"}],"gen":"3"})N";
    EXPECT_EQ(Difieren({sPequeno, sGrande, sPequeno, sPequeno}, true), "");
}

// Not an object: skipped, as the document road skips it. A text found
// broken: a load error, never a field half appended to the registry.
TEST_F(VariableDemanda, NodoQueNoEsObjetoSeSaltaYRotoFalla)
{
    Reinicia();
    const int nAntes = NumVariables();
    for (const char* s : {"[1]", "\"x\"", "7", "null"}) {
        TLectorObjetos lector;
        demanda::object& o = lector.Lee(std::string("{\"v\":") + s + "}");
        demanda::value v;
        ASSERT_TRUE(DMiembro(o, "v", v));
        EXPECT_EQ(CargaVariableDemanda(v, true), nullptr) << s;
        EXPECT_EQ(NumVariables(), nAntes) << s;
    }
    TLectorObjetos lector;
    demanda::object& o = lector.Lee(R"N({"v":{"nom":"X","cods":[1,}})N");
    demanda::value v;
    ASSERT_TRUE(DMiembro(o, "v", v));
    EXPECT_THROW(CargaVariableDemanda(v, true), EErrorDemanda);
    EXPECT_EQ(NumVariables(), nAntes);
}

}   // namespace
