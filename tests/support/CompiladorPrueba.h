#pragma once
// Fixture of the compiler tests: a few answer fields resolved through the
// compiler's lookup, quotas, a record to run code against, and helpers that
// compile a text and read back its messages.
#include "expr/CompiladorCompartido.h"
#include "expr/TCompExpAri.h"
#include "TestSupport.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>
#include <random>
#include <vector>

struct TCampoPrueba {
    int nNumero;
    TTipoVar tipo;
};

// P1, P2 single-code; P3 multiple; N1..N3 numbers; P5 text; P6 date; ALEA
// random; B boolean.
inline QHash<QString, TCampoPrueba> CamposPrueba()
{
    return {{"P1", {20, tvCatNom}}, {"P2", {21, tvCatNom}}, {"P3", {22, tvMul}},   {"N1", {23, tvNumMet}},
            {"P5", {24, tvAlf}},    {"P6", {25, tvFec}},    {"ALEA", {26, tvAlea}}, {"B", {27, tvBoolean}},
            {"N2", {28, tvNumMet}}, {"N3", {29, tvNumMet}}};
}

// Plugs the fields and quotas into the compiler's lookups for its lifetime;
// numbers written with "." as the decimal separator unless told otherwise.
class TEntornoCompilador {
public:
    // aMas: fields besides those of CamposPrueba; cSep: the decimal separator.
    explicit TEntornoCompilador(const QHash<QString, TCampoPrueba>& aMas = {}, QChar cSep = QLatin1Char('.'))
        : formato(cSep)
    {
        QHash<QString, TCampoPrueba> campos = CamposPrueba();
        campos.insert(aMas);
        gCompilador.BuscaIdentificador = [campos](const QString& s, int& nNumero, int& nTipo) {
            const QString m = s.toUpper();
            if (m == "RESULT" || m == "REG_ACT") {
                nNumero = -2;
                nTipo = m == "RESULT" ? tvNumMet : tvBoolean;
                return true;
            }
            nNumero = -1;
            if (!campos.contains(m)) return false;
            nNumero = campos[m].nNumero;
            nTipo = campos[m].tipo;
            return true;
        };
        gCompilador.CuotasEstudio = [this] { return cuotas; };
    }
    ~TEntornoCompilador()
    {
        gCompilador.BuscaIdentificador = nullptr;
        gCompilador.CuotasEstudio = nullptr;
        ReiniciarEstadoCompilador();
    }
    QList<TCuotaCompilada> cuotas;

private:
    TFormatoTemporal formato;
};

// A compiler over the test fields.
class TPruebaCompilador : public ::testing::Test {
protected:
    TEntornoCompilador entorno;
    TCompExpAri comp;
};

// The message texts of the last compilation, in order (its lines "Posición
// N:text" without the position).
inline QStringList MensajesDe(const TCompExpAri& c)
{
    QStringList l;
    for (const QString& sLinea : c.slErrores.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
        l.append(sLinea.section(QLatin1Char(':'), 1));
    return l;
}

inline QStringList TextosMensajes(const QList<int>& numeros)
{
    QStringList l;
    for (int n : numeros) l.append(MensajeError(n));
    return l;
}

// Compiles sTexto with verbosity on.
inline void Compila(TCompExpAri& c, const QString& sTexto)
{
    c.SetGenTexto(true);
    c.NuevaExpresion(sTexto);
    c.OpeExpAri();
}

// A record of the test fields: numbers, codes and texts by registry number.
class TRegistroPrueba : public TFuenteDatos {
public:
    QHash<int, double> numeros;
    QHash<int, TIntegerList> codigos;
    QHash<int, QString> textos;

    bool EsDatoMas(int, int) override { return false; }
    bool EsDatoAmpersand(int, int) override { return false; }
    bool EsDatoGuion(int, int) override { return false; }
    bool EsDatoVacio(int, int nVar) override { return !numeros.contains(nVar) && !textos.contains(nVar) && !codigos.contains(nVar); }
    double DameDatoNumero(int, int nVar) override { return numeros.value(nVar, -1e300); }
    QString DameDatoTexto(int, int nVar) override { return textos.value(nVar); }
    TIntegerList DameDatoCodigos(int, int nVar) override { return codigos.value(nVar); }
    void GuardaDatoTexto(int, int, const QString&) override {}
    void GuardaDatoEntero(int, int, int) override {}
    void GuardaDatoReal(int, int, double) override {}
};

// A compilation's outcome: its messages in order of report, mal and the type.
struct TCasoCompilacion {
    const char* sTexto;
    QList<int> mensajes;
    bool fMal;
    TipoObj tipo;   // not checked when tvacio
};

inline void EsperaResultado(TCompExpAri& c, const TCasoCompilacion& caso)
{
    SCOPED_TRACE(caso.sTexto);
    Compila(c, QString::fromUtf8(caso.sTexto));
    EXPECT_EQ(MensajesDe(c).join(" | ").toStdString(), TextosMensajes(caso.mensajes).join(" | ").toStdString());
    EXPECT_EQ(c.numerrores, caso.mensajes.size());
    EXPECT_EQ(c.mal, caso.fMal);
    if (caso.tipo != tvacio) {
        EXPECT_EQ(c.tipoRes, caso.tipo);
    }
}

// One expected instruction; targets are 1-based instruction numbers.
struct TInsEsperada {
    Nemo cod;
    TArgumento a1, a2, res;
};

inline void EsperaCodigo(const TCompExpAri& c, const std::vector<TInsEsperada>& esperado)
{
    ASSERT_FALSE(c.mal) << c.sError.toStdString();
    const TCodComp& cod = c.CodComp();
    ASSERT_EQ(cod.NumLinCodComp(), int(esperado.size()));
    for (int k = 0; k < cod.NumLinCodComp(); ++k) {
        SCOPED_TRACE(k + 1);
        const Instruccion& i = cod.PtrCodigo()[k];
        EXPECT_EQ(Mnemonico(i.cod), Mnemonico(esperado[size_t(k)].cod));
        EXPECT_EQ(i.arg1, esperado[size_t(k)].a1);
        EXPECT_EQ(i.arg2, esperado[size_t(k)].a2);
        EXPECT_EQ(i.res, esperado[size_t(k)].res);
    }
}

// Operands of the test fields.
inline const TArgumento nulo_ = ArgNulo();
inline const TArgumento RESULT_ = ArgPosicion(-2, nivVariable);
inline const TArgumento T1_ = ArgPosicion(1, nivTemporal);
inline const TArgumento P1_ = ArgPosicion(20, nivVariable);
inline const TArgumento P3_ = ArgPosicion(22, nivVariable);
inline const TArgumento N1_ = ArgPosicion(23, nivVariable);
inline const TArgumento P5_ = ArgPosicion(24, nivVariable);
inline const TArgumento N2_ = ArgPosicion(28, nivVariable);
inline const TArgumento N3_ = ArgPosicion(29, nivVariable);

// A random text of up to 39 characters: printable ASCII and, half of the
// time, one of sEspeciales; with fResult it starts with "RESULT:=".
inline QString TextoAleatorio(std::mt19937& rnd, const QString& sEspeciales, bool fResult)
{
    QString s = fResult ? QStringLiteral("RESULT:=") : QString();
    for (int j = int(rnd() % 40); j > 0; --j) {
        if (rnd() % 2) s += sEspeciales[qsizetype(rnd() % sEspeciales.size())];
        else s += QChar(char16_t(32 + rnd() % 95));
    }
    return s;
}
