#include "expr/TablasCompilador.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int PalabrasRegistradas()
{
    int n = 0;
    for (const TCubetaPalabras& c : TablasCompilador().PalabrasClave) n += int(c.slTextos.size());
    return n;
}

// An interface dictionary of two words.
class TDiccionarioIngles : public QTranslator {
public:
    QString translate(const char*, const char* sTexto, const char*, int) const override
    {
        if (QByteArray(sTexto) == "Fecha") return QStringLiteral("Date");
        if (QByteArray(sTexto) == "Atención, existe un carácter ilegal") return QStringLiteral("Illegal character");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

}   // namespace

TEST(TablasCompilador, TokenKindsKeepTheirOrdinals)
{
    EXPECT_EQ(nNumSimbolos, 142);
    EXPECT_EQ(int(abrecor), 0);
    EXPECT_EQ(int(dolar), 15);
    EXPECT_EQ(int(identificador), 22);
    EXPECT_EQ(int(numero), 33);
    EXPECT_EQ(int(iigual), 60);
    EXPECT_EQ(int(cadena), 64);
    EXPECT_EQ(int(guionsim), 67);
    EXPECT_EQ(int(sumafechasim), 124);
    EXPECT_EQ(int(niesim), 141);
    EXPECT_STREQ(NombreSimbolo(cuotateoricasim), "cuotateoricasim");
}

TEST(TablasCompilador, KeywordTable)
{
    EXPECT_EQ(PalabrasRegistradas(), 105);
    struct Caso {
        int n;   // registration number, from 1
        const char* sTexto;
        Simbolos sim;
    };
    const Caso casos[] = {
        {1, "ABS", abssim},          {3, "AÑOS", anyosim},         {19, "CUOTATEORICA", cuotateoricasim},
        {25, "CALCULAR.EDAD", edadsim}, {41, "INSTOSTR", inttostrsim}, {58, "NO", opnosim},
        {63, "O", oposim},           {98, "VALOR.MD5", md5sim},    {105, "Y", opysim},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        EXPECT_STREQ(aPalabrasClave[c.n - 1].sTexto, c.sTexto);
        EXPECT_EQ(aPalabrasClave[c.n - 1].sim, c.sim);
    }
    const TCubetaPalabras* m = CubetaPalabras(u'M');
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->slTextos.mid(0, 4), QStringList({"MAXRANGO", "MAXINDEX", "MAX", "MEDIA"}));
    EXPECT_EQ(m->lSimbolos.mid(0, 3), QList<Simbolos>({maxransim, maxindexsim, maxsim}));
    const TCubetaPalabras* c = CubetaPalabras(u'C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->slTextos.last(), "CALCULAR.EDAD");
    EXPECT_EQ(CubetaPalabras(u'a'), nullptr);
}

TEST(TablasCompilador, RegisteringAgainLeavesOneCopy)
{
    AnyadePalabraClave("ZETA", identificador);
    AnyadePalabraClave("MAX", maxsim);
    EXPECT_EQ(PalabrasRegistradas(), 107);
    IniPalabrasClave();
    IniPalabrasClave();
    EXPECT_EQ(PalabrasRegistradas(), 105);
    EXPECT_TRUE(CubetaPalabras(u'Z')->slTextos.isEmpty());
}

TEST(TablasCompilador, MessageTexts)
{
    EXPECT_EQ(TablasCompilador().MensajesError.size(), 115);
    struct Caso {
        int n;
        const char* sTexto;
    };
    const Caso casos[] = {
        {1, "Atención, la longitud del identificador excesiva"},
        {2, "Atención, el número entero demasiado grande"},
        {3, "Atención, existe un carácter ilegal"},
        {8, "Hay texto después del código"},
        {41, "Cierre Paréntesis en al final de expresión esperado."},
        {49, "49"},
        {67, "Se esperaba \":=\", \"[\", \"(\", \"END\", \"ELSE\" o \";\""},
        {69, "69"},
        {84, "Los tipos en la expresion simple son diferente."},
        {102, "No se puede aplicar el operador !=, ==, <=, >=, >, <"},
        {112, "No puede operarse con valores vacíos"},
        {113, "113"},
        {115, "115"},
        {0, "0"},
        {116, "116"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(MensajeError(c.n), QString::fromUtf8(c.sTexto));
    }
}

TEST(TablasCompilador, RecoverySets)
{
    const auto& s = [](int n) -> const TConjuntoSimbolos& { return ConjuntoRecuperacion(n); };
    // FACTOR: 16 operand and marker kinds and the 71 built-in functions; EXPR adds "[", "+" and "-".
    EXPECT_EQ(s(58).count(), 87u);
    EXPECT_TRUE(s(58).test(cuotateoricasim) && s(58).test(arrobasim) && s(58).test(vaciocadsim));
    EXPECT_FALSE(s(58).test(mas));
    EXPECT_EQ(s(54), s(58) | s(63) | TConjuntoSimbolos().set(abrecor));
    EXPECT_EQ(s(29), s(54));
    EXPECT_EQ(s(30), s(58));
    EXPECT_EQ(s(32), s(63));
    EXPECT_EQ(s(63).count(), 2u);

    EXPECT_EQ(s(16).count(), 21u);
    EXPECT_EQ(s(26), s(16));
    EXPECT_EQ(s(24), s(16) & ~s(63));
    EXPECT_EQ(s(25), s(16) | s(64));
    EXPECT_FALSE(s(21).test(opysim));
    EXPECT_EQ(s(22), TConjuntoSimbolos(s(21)).set(opysim));
    EXPECT_EQ(s(15).count(), 4u);
    EXPECT_TRUE(s(62).test(iigual) && s(62).test(ddistinto) && !s(62).test(asignacion));
    EXPECT_FALSE(s(61).test(identificador));
    for (int n : {0, 19, 33, 60}) EXPECT_TRUE(s(n).none()) << n;
}

TEST(TablasCompilador, FunctionTemplates)
{
    const QStringList& sl = TablasCompilador().ListaPlantillas;
    ASSERT_EQ(sl.size(), 46);
    EXPECT_EQ(sl[0], "ABS(<Exp. Arit.>)");
    EXPECT_EQ(sl[1], "AÑOS(<Fecha>,<Fecha>)");
    EXPECT_EQ(sl[10], "EXECMUL[<Función diseñador>]");
    EXPECT_EQ(sl[31], "RAIZ.N(<Núm.>,<Exp. Arit.>)");
    EXPECT_EQ(sl[32], "REDONDEA(<Exp. Arit.>,<Núm. Dec.>)");
    EXPECT_EQ(sl[43], "RANKING(n;<Var.>,...,<Var.>)");
    EXPECT_EQ(sl[45], "VALOR.MD5(<Var.>)");
    // Every template opens with the keyword of a built-in function.
    for (const QString& s : sl) {
        const QString sPalabra = s.left(s.indexOf(QRegularExpression("[\\[(]")));
        const auto it = std::find_if(aPalabrasClave.begin(), aPalabrasClave.end(), [&](const TPalabraClaveDef& p) {
            return QString::fromUtf8(p.sTexto) == sPalabra;
        });
        ASSERT_NE(it, aPalabrasClave.end()) << s.toStdString();
        EXPECT_EQ(it->uso, upFuncion) << s.toStdString();
    }
    PlantillasFunciones();
    EXPECT_EQ(TablasCompilador().ListaPlantillas, sl);
}

TEST(TablasCompilador, PlaceholdersAndMessagesFollowTheInterfaceLanguageWhenBuilt)
{
    TDiccionarioIngles dic;
    ASSERT_TRUE(QCoreApplication::installTranslator(&dic));
    // Built before: still Spanish until rebuilt.
    EXPECT_EQ(TablasCompilador().ListaPlantillas[1], QString::fromUtf8("AÑOS(<Fecha>,<Fecha>)"));
    PlantillasFunciones();
    IniMensajes();
    const QString sPlantilla = TablasCompilador().ListaPlantillas[1];
    const QString sMensaje = MensajeError(3);
    QCoreApplication::removeTranslator(&dic);
    PlantillasFunciones();
    IniMensajes();
    EXPECT_EQ(sPlantilla, QString::fromUtf8("AÑOS(<Date>,<Date>)"));
    EXPECT_EQ(sMensaje, "Illegal character");
    EXPECT_EQ(TablasCompilador().ListaPlantillas[1], QString::fromUtf8("AÑOS(<Fecha>,<Fecha>)"));
    EXPECT_EQ(MensajeError(3), QString::fromUtf8("Atención, existe un carácter ilegal"));
}
