// Texts that once crashed, hung or silently changed the compiler: each
// compiles to a clear message in bounded time and stack.
#include "CompiladorPrueba.h"
#include "expr/FormasCodigo.h"

#include <QBuffer>
#include <QFile>
#include <boost/json.hpp>


namespace {

class EntradaHostil : public TPruebaCompilador {};

const int nGuionesPrueba = qEnvironmentVariableIntValue("GUIONES") ? qEnvironmentVariableIntValue("GUIONES") : 1000000;

TEST_F(EntradaHostil, CuotaSinParentesisEsErrorSinReentrar)
{
    entorno.cuotas = {{"P1=1", {}}};
    for (const char* s : {"RESULT:=CUOTA{3", "RESULT:=P1=1 Y CUOTA{", "RESULT:=CUOTATEORICA{", "RESULT:=CUOTA 3",
                          "RESULT:=CUOTA{(P1=1)"}) {
        SCOPED_TRACE(s);
        Compila(comp, QString::fromUtf8(s));
        EXPECT_TRUE(comp.mal);
        EXPECT_FALSE(comp.slErrores.isEmpty());
    }
    Compila(comp, QStringLiteral("RESULT:=CUOTA(P1=1)"));
    EXPECT_FALSE(comp.mal) << comp.slErrores.toStdString();
}

TEST_F(EntradaHostil, AnidamientoProfundoDaUnMensaje)
{
    const QString sLimite = MensajeAnidamientoExcesivo();
    for (int n : {3000, 10000, 100000}) {
        SCOPED_TRACE(n);
        Compila(comp, QStringLiteral("RESULT:=") + QString(n, u'(') + u'1' + QString(n, u')') + u';');
        EXPECT_TRUE(comp.mal);
        EXPECT_TRUE(comp.slErrores.contains(sLimite));
    }
    // Runs of symbols around a call recurse through the calls as well.
    QString s = QStringLiteral("RESULT:=");
    for (int k = 0; k < 2000; ++k) s += QString::fromUtf8(k % 2 ? "LN(" : "\u00b7\u2019");
    Compila(comp, s);
    EXPECT_TRUE(comp.mal);
    // A real condition stays far below the bound.
    Compila(comp, QStringLiteral("RESULT:=") + QString(200, u'(') + QStringLiteral("P1=1") + QString(200, u')') + u';');
    EXPECT_FALSE(comp.mal) << comp.slErrores.toStdString();
}

TEST_F(EntradaHostil, ConstanteFueraDeWindows1252NoCompila)
{
    Compila(comp, QString::fromUtf8("RESULT:=P5='\u0141';"));
    EXPECT_TRUE(comp.mal);
    EXPECT_TRUE(comp.slErrores.contains(QString::fromUtf8("\u0141"))) << comp.slErrores.toStdString();
    // Characters of the code page still compile and survive the stored form.
    Compila(comp, QString::fromUtf8("RESULT:=P5='\u00d1\u20ac';"));
    ASSERT_FALSE(comp.mal) << comp.slErrores.toStdString();
    EXPECT_TRUE(comp.Guardar().contains("\xD1\x80"));
    // A text longer than the stored form holds is refused, not cut (found by fuzzing).
    Compila(comp, QStringLiteral("RESULT:=P5='") + QString(255, u'a') + QStringLiteral("';"));
    EXPECT_FALSE(comp.mal) << comp.slErrores.toStdString();
    Compila(comp, QStringLiteral("RESULT:=P5='") + QString(256, u'a') + QStringLiteral("';"));
    EXPECT_TRUE(comp.mal);
    EXPECT_TRUE(comp.slErrores.contains(QStringLiteral("255"))) << comp.slErrores.toStdString();
}

// A text with control characters keeps them in every stored form: the JSON
// code escapes them as JSON requires, the binary code holds them to the end.
TEST_F(EntradaHostil, ConstanteConControlesSeGuardaIgual)
{
    const QString casos[] = {
        QStringLiteral("ab") + QChar(0),
        QStringLiteral("a") + QChar(1) + QChar(6) + QStringLiteral("b") + QChar(0),
        QStringLiteral("a\tb\r\n\b\f") + QChar(0x1F) + QChar(0x7F),
        QStringLiteral("a\\b") + QChar(0),
    };
    for (const QString& sTexto : casos) {
        SCOPED_TRACE(sTexto.toStdString());
        for (const char* sForma : {"RESULT:=P5='%1';", "RESULT:=P5='%1' Y P1=1;", "RESULT:=P5='%1' O P5='x' O P1=2;"}) {
            SCOPED_TRACE(sForma);
            Compila(comp, QString::fromLatin1(sForma).arg(sTexto));
            ASSERT_FALSE(comp.mal) << comp.slErrores.toStdString();
            QString sJson = comp.MostrarJSON();
            if (!sJson.startsWith(u'{') && !sJson.startsWith(u'(')) {
                ASSERT_TRUE(DesempaquetaTexto(QString(sJson), sJson));
            }
            // The compact forms are JSON values between parentheses.
            if (sJson.startsWith(u'(')) sJson = u'[' + sJson.mid(1, sJson.size() - 2) + u']';
            boost::system::error_code ec;
            const boost::json::value v = boost::json::parse(sJson.toStdString(), ec);
            ASSERT_FALSE(ec) << sJson.toStdString();
            const boost::json::string& leido =
                v.is_array() ? v.as_array().back().as_string() : v.at("cad").at("0").as_string();
            EXPECT_EQ(QString::fromUtf8(leido.data(), qsizetype(leido.size())), sTexto);
            const QByteArray b = comp.Guardar();
            QBuffer buf;
            buf.setData(b);
            buf.open(QIODevice::ReadOnly);
            TCompExpAri otro;
            ASSERT_TRUE(otro.Abrir(buf));
            EXPECT_EQ(otro.Guardar(), b);
        }
    }
}

// Backslashes are doubled in the stored text, so they count twice towards
// the length it may have.
TEST_F(EntradaHostil, BarrasQueNoCabenEnElTextoGuardadoNoCompilan)
{
    const std::pair<QString, bool> casos[] = {
        {QString(127, u'\\'), true},
        {QString(128, u'\\'), false},
        {QString(120, u'\\') + QString(20, u'a'), false},
        {QStringLiteral("a\\b").repeated(63), true},
        {QStringLiteral("a\\b").repeated(64), false},
    };
    for (const auto& [sTexto, fCompila] : casos) {
        SCOPED_TRACE(sTexto.size());
        Compila(comp, QStringLiteral("RESULT:=P5='") + sTexto + QStringLiteral("';"));
        EXPECT_EQ(comp.mal, !fCompila) << comp.slErrores.toStdString();
        if (!fCompila) {
            EXPECT_TRUE(comp.slErrores.contains(QStringLiteral("255"))) << comp.slErrores.toStdString();
        }
    }
}

TEST_F(EntradaHostil, GuionesEnTiempoLineal)
{
    for (int n : {1000, nGuionesPrueba}) {
        Compila(comp, QStringLiteral("RESULT:=P1=") + QString(n, u'-') + u';');
        EXPECT_TRUE(comp.mal);
        Compila(comp, QStringLiteral("RESULT:=") + QString(n, u'-') + u'1' + u';');
    }
}

}   // namespace

namespace {

// Inputs found by the fuzz targets: whatever compiles reads back from its
// stored form as the same code.
TEST_F(EntradaHostil, HallazgosDelFuzzingSeGuardanIgual)
{
    for (const char* sFichero : {"condicion-texto-largo", "condicion-texto-controles"}) {
        SCOPED_TRACE(sFichero);
        QFile f(QStringLiteral(VORLITH_TEST_DATA "/fuzz/") + QLatin1String(sFichero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Compila(comp, QStringLiteral("RESULT:=") + QString::fromUtf8(f.readAll()) + u';');
        if (comp.mal) continue;
        const QString sJson = comp.MostrarJSON();
        QBuffer buf;
        buf.setData(comp.Guardar());
        buf.open(QIODevice::ReadOnly);
        TCompExpAri otro;
        ASSERT_TRUE(otro.Abrir(buf));
        EXPECT_EQ(otro.MostrarJSON(), sJson);
    }
}

}   // namespace
