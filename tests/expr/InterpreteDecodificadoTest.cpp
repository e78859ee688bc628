// The decoded steps of the interpreter against its general handlers, on
// random programs of the compiler run against random records: the same
// result (bit for bit), the same values handed back, the same errors.
#include "CompiladorPrueba.h"
#include "GeneradorProgramas.h"
#include "expr/RutinasEjecucion.h"
#include "expr/TEjeCodComp.h"

#include <QBuffer>
#include <cstring>
#include <random>
#include <utility>

namespace {

// Answers drawn per record: numbers (some missing or special), codes, texts.
class TFuenteAzar : public TFuenteDatos {
public:
    QHash<int, double> numeros;
    QHash<int, double> especiales;
    QHash<int, QString> textos;
    QHash<int, TIntegerList> codigos;
    QStringList guardados;

    void Sortea(std::mt19937& rnd)
    {
        numeros.clear();
        especiales.clear();
        textos.clear();
        codigos.clear();
        guardados.clear();
        static const double aNumeros[] = {0, 1, 2, 3, -1, 0.5, 7.25, 1e9, -3.5, 100, dValorPerdido};
        static const double aEspeciales[] = {dEspMas, dEspAmpersand, dEspGuion, dEspVacio};
        for (int v = 20; v <= 29; ++v) {
            if (rnd() % 8 == 0) especiales[v] = aEspeciales[rnd() % 4];
            else numeros[v] = aNumeros[rnd() % std::size(aNumeros)];
            TIntegerList il;
            for (int k = int(rnd() % 4); k > 0; --k) il.Add(int(rnd() % 6));
            codigos[v] = il;
            textos[v] = QStringList{"", "abc", "b", "12", "x y"}[qsizetype(rnd() % 5)];
        }
    }
    bool EsDatoMas(int, int v) override { return especiales.value(v) == dEspMas; }
    bool EsDatoAmpersand(int, int v) override { return especiales.value(v) == dEspAmpersand; }
    bool EsDatoGuion(int, int v) override { return especiales.value(v) == dEspGuion; }
    bool EsDatoVacio(int, int v) override { return especiales.value(v) == dEspVacio; }
    double DameDatoNumero(int, int v) override { return numeros.value(v, dValorPerdido); }
    QString DameDatoTexto(int, int v) override { return textos.value(v); }
    TIntegerList DameDatoCodigos(int, int v) override { return codigos.value(v); }
    QString DameDatoAnterior(int) override { return QString(); }
    int DameNumMenciones(int v) override { return v % 3; }
    int DameNumCaracteres(int v) override { return v % 5; }
    bool DameDatoActivo(int) override { return true; }
    void GuardaDatoTexto(int, int v, const QString& s) override { guardados << QString("T %1 [%2]").arg(v).arg(s); }
    void GuardaDatoEntero(int, int v, int n) override { guardados << QString("E %1 %2").arg(v).arg(n); }
    void GuardaDatoReal(int, int v, double d) override
    {
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof d);
        guardados << QString("R %1 %2").arg(v).arg(bits, 16, 16);
    }
    void GuardaDatoActivo(int, bool f) override { guardados << QString("A %1").arg(f); }
};

class InterpreteDecodificado : public TPruebaCompilador {
protected:
    // Runs the stored code with and without the decoded steps, on the same
    // record; `directo` is reused from program to program.
    void Compara(const QByteArray& codigo, std::mt19937& rnd)
    {
        QBuffer b1;
        b1.setData(codigo);
        b1.open(QIODevice::ReadOnly);
        TEjeCodComp general;
        general.fSoloGeneral = true;
        ASSERT_TRUE(general.Abrir(b1));
        QBuffer b2;
        b2.setData(codigo);
        b2.open(QIODevice::ReadOnly);
        ASSERT_TRUE(directo.Abrir(b2));
        ComparaRegistros(general, rnd);
    }
    // Both machines hold the same code.
    void ComparaRegistros(TEjeCodComp& general, std::mt19937& rnd, int nRegistros = 4)
    {
        for (int nRegistro = 0; nRegistro < nRegistros; ++nRegistro) {
            fuente.Sortea(rnd);
            general.PonFuenteDatos(&fuente);
            const bool okGeneral = general.Ejecutar();
            const QStringList slGeneral = std::exchange(fuente.guardados, {});
            directo.PonFuenteDatos(&fuente);
            ASSERT_EQ(directo.Ejecutar(), okGeneral);
            ASSERT_EQ(directo.ErrorEjecucion(), general.ErrorEjecucion());
            ASSERT_EQ(fuente.guardados, slGeneral);
            ASSERT_EQ(std::memcmp(&directo.Resultado, &general.Resultado, sizeof(double)), 0)
                << directo.Resultado << " " << general.Resultado;
            ComparaValores(directo.RegistrosVariables(), general.RegistrosVariables());
            ComparaValores(directo.RegistrosTemporales(), general.RegistrosTemporales());
        }
    }
    // Registers left as the general machine leaves them, also where a run stops.
    static void ComparaValores(const std::vector<TRegVar>& a, const std::vector<TRegVar>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(std::memcmp(&a[k].r, &b[k].r, sizeof(double)), 0) << k << ": " << a[k].r << " " << b[k].r;
            EXPECT_EQ(a[k].s, b[k].s);
            EXPECT_EQ(a[k].il, b[k].il);
        }
    }
    QByteArray Compilado(const QString& s)
    {
        comp.NuevaExpresion(s);
        comp.OpeExpAri();
        if (comp.mal) return {};
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        comp.CodComp().Guardar(b);
        return b.data();
    }

    TFuenteAzar fuente;
    TEjeCodComp directo;
};

TEST_F(InterpreteDecodificado, ProgramasGenerados)
{
    std::mt19937 rnd(4242);
    TGenerador gen(rnd);
    int nCompilados = 0;
    for (int k = 0; k < 1500; ++k) {
        const QString s = gen.Programa();
        SCOPED_TRACE(s.toStdString());
        const QByteArray codigo = Compilado(s);
        if (codigo.isEmpty()) continue;
        ++nCompilados;
        Compara(codigo, rnd);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(nCompilados, 1000);
}

TEST_F(InterpreteDecodificado, TextosArbitrarios)
{
    const QString sEspeciales = QString::fromUtf8("\"'()[]{};:=<>!&|_.,-+*/@#?$%^~\\ \t\r\nñ\u0001");
    entorno.cuotas = {{"P1=1", {}}};
    std::mt19937 rnd(31337);
    for (int k = 0; k < 3000; ++k) {
        const QString s = TextoAleatorio(rnd, sEspeciales, k % 3 != 0);
        SCOPED_TRACE(s.toStdString());
        const QByteArray codigo = Compilado(s);
        if (codigo.isEmpty()) continue;
        Compara(codigo, rnd);
        if (HasFatalFailure()) return;
    }
}

// Code built by hand: registers that the instructions do not find, missing
// operands, jumps out of the code and a program rebuilt on the same object.
TEST_F(InterpreteDecodificado, CodigoAMano)
{
    std::mt19937 rnd(7);
    const auto programa = [](TEjeCodComp& c, int nVariante) {
        c.IniciaComp();
        c.VarUtil("RESULT", -2, tvNumMet);
        c.VarUtil("N1", 23, tvNumMet);
        int spos = 0;
        const Tr t1 = ArgPosicion(c.CreaVarTemp(spos, tvNumMet), nivTemporal);
        const Tr vN1 = ArgPosicion(23, nivVariable);
        const Tr vRes = ArgPosicion(-2, nivVariable);
        c.Emite(RSUM, vN1, ArgEntero(nVariante), t1);
        c.Emite(RMULT, t1, ArgPosicion(99, nivVariable), t1);   // no such register: reads -1
        c.Emite(RDIVI, t1, ArgReal(nVariante - 1.0), ArgPosicion(7, nivTemporal));
        c.Emite(RMAY, t1, ArgReal(0), ArgEtiqueta(nVariante == 3 ? 99 : c.SI + 2));
        c.Emite(RASIG, ArgIntervalo(1, 2), ArgNulo(), vRes);
        c.Emite(RDIF, t1, ArgCadena(c.InsCadena("x")), vRes);
        c.FinalComp();
    };
    TEjeCodComp general;
    general.fSoloGeneral = true;
    for (int nVariante = 0; nVariante < 4; ++nVariante) {
        SCOPED_TRACE(nVariante);
        programa(general, nVariante);
        programa(directo, nVariante);
        ComparaRegistros(general, rnd);
        if (HasFatalFailure()) return;
    }
}

// Loops that run into the step limit: direct steps, general ones, a
// statistics instruction that carries its values in the next two, a forward
// jump over a step inside the loop, and a back jump (GOTOS or a comparison). A run of exactly nMaxPasosEjecucion
// steps ends; one more step, or a loop that never ends, stops where the
// general machine stops, with the same registers.
TEST_F(InterpreteDecodificado, BuclesHastaElLimitePasos)
{
    std::mt19937 rnd(11);
    // Runs nPre + K * nCuerpo + 1 steps; nCuerpo steps per turn.
    const auto programa = [](TEjeCodComp& c, int nTipo, int nPre, double K) {
        c.IniciaComp();
        c.VarUtil("RESULT", -2, tvNumMet);
        int spos = 0;
        const Tr t1 = ArgPosicion(c.CreaVarTemp(spos, tvNumMet), nivTemporal);
        const Tr t2 = ArgPosicion(c.CreaVarTemp(spos, tvNumMet), nivTemporal);
        for (int k = 0; k < nPre; ++k) c.Emite(RSUM, t2, ArgEntero(1), t2);
        const int nBucle = c.SI;
        c.Emite(RSUM, t1, ArgEntero(1), t1);
        if (nTipo & 1) c.Emite(RMAX, t1, t2, t2);
        if (nTipo & 2) {
            c.Emite(SUMA, ArgEntero(3), ArgNulo(), t2);
            c.Emite(NADA, t1, t2, ArgNulo());
            c.Emite(NADA, ArgReal(0.5), ArgNulo(), ArgNulo());
        }
        if (nTipo & 8) {
            c.Emite(RMENEQ, ArgEntero(0), ArgEntero(1), ArgEtiqueta(c.SI + 2));
            c.Emite(RSUM, t2, ArgEntero(1), t2);   // never reached
        }
        c.Emite(RMAYEQ, t1, ArgReal(K), ArgEtiqueta(c.SI + 2));
        if (nTipo & 4) c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(nBucle));
        else c.Emite(RMENEQ, ArgEntero(0), ArgEntero(1), ArgEtiqueta(nBucle));
        c.Emite(RASIG, t1, ArgNulo(), ArgPosicion(-2, nivVariable));
        c.FinalComp();
    };
    TEjeCodComp general;
    general.fSoloGeneral = true;
    for (int nTipo = 0; nTipo < 16; ++nTipo) {
        const int nCuerpo = 3 + (nTipo & 1) + (nTipo & 2 ? 1 : 0) + (nTipo & 8 ? 1 : 0);
        for (int nExceso = 0; nExceso <= 2; ++nExceso) {
            SCOPED_TRACE(testing::Message() << nTipo << " " << nExceso);
            int nPre = nTipo % 3;
            double K = 1e12;   // never ends
            if (nExceso < 2) {
                const int nSinPre = nMaxPasosEjecucion + nExceso - 1;
                K = nSinPre / nCuerpo;
                nPre = nSinPre % nCuerpo;
            }
            programa(general, nTipo, nPre, K);
            programa(directo, nTipo, nPre, K);
            ComparaRegistros(general, rnd, 1);
            if (HasFatalFailure()) return;
            EXPECT_EQ(directo.ErrorEjecucion().isEmpty(), nExceso == 0) << directo.ErrorEjecucion().toStdString();
        }
    }
}

}   // namespace
