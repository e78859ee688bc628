// Texts that once crashed, hung or silently changed the compiler: each
// compiles to a clear message in bounded time and stack.
#include "CompiladorPrueba.h"
#include "expr/FormasCodigo.h"

#include <QBuffer>
#include <QFile>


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
    for (const char* sFichero : {"condicion-texto-largo"}) {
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
