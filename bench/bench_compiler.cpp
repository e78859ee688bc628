// Compiling typical conditions: the compile alone, and the editors' path
// (compile, JSON text and stored form).
#include "expr/CompiladorCompartido.h"
#include "common/FormatoRegional.h"
#include "expr/FormasCodigo.h"
#include "expr/TCompExpAri.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int nCondiciones = 10000;

// 40 single-code fields C1.., 20 multiple M1.., 20 numbers N1.., 20 texts T1..
void RegistraCampos()
{
    // Static, so the lambda below can use it without a capture after this function returns. It is
    // filled on the first call only, and both benchmarks see the same numbers.
    static QHash<QString, std::pair<int, int>> campos;
    if (campos.isEmpty()) {
        // The numbers run on from group to group: C1 to C40 get 13 to 52, the M fields 53 to 72,
        // the N fields 73 to 92 and the T fields 93 to 112.
        int n = 13;
        for (int k = 1; k <= 40; ++k) campos.insert(QStringLiteral("C%1").arg(k), {n++, tvCatNom});
        for (int k = 1; k <= 20; ++k) campos.insert(QStringLiteral("M%1").arg(k), {n++, tvMul});
        for (int k = 1; k <= 20; ++k) campos.insert(QStringLiteral("N%1").arg(k), {n++, tvNumMet});
        for (int k = 1; k <= 20; ++k) campos.insert(QStringLiteral("T%1").arg(k), {n++, tvAlf});
    }
    gCompilador.BuscaIdentificador = [](const QString& s, int& nNumero, int& nTipo) {
        const QString m = s.toUpper();
        // RESULT is the target of the assignment that Condiciones() puts before each condition. It
        // is not in the table, so it is answered here with a number no field has.
        if (m == QLatin1String("RESULT")) {
            nNumero = -2;
            nTipo = tvNumMet;
            return true;
        }
        const auto it = campos.constFind(m);
        if (it == campos.constEnd()) return false;
        nNumero = it->first;
        nTipo = it->second;
        return true;
    };
}

QStringList Condiciones()
{
    const char* const aPlantillas[] = {
        "C%1=%2",
        "C%1=(%2;%3;4)",
        "C%1=%2 Y C%3<>1",
        "NO C%1=%2 O N%3>%2",
        "M%3==(%2;%1)",
        "M%3=%2 Y (C%1=1_5 O N%3>=%2.5)",
        "T%3='si' O T%3=|",
        "N%3+N%1*2>%2 Y C%1=&",
        "MEDIA(N%1;N%3;%2)>3",
        "SUBCADENA(T%3;'abc') Y NO C%2=1",
    };
    QStringList l;
    for (int k = 0; k < nCondiciones; ++k) {
        QString s = QString::fromLatin1(aPlantillas[k % 10]);
        // For k = 23 the template is "NO C%1=%2 O N%3>%2" and the values are 4, 6 and 3, which
        // gives "RESULT:=NO C4=6 O N3>6;". The values depend on k modulo 20, 9 and 200, so the
        // texts repeat after 1,800 conditions.
        s.replace(QLatin1String("%1"), QString::number(1 + k % 20));
        s.replace(QLatin1String("%2"), QString::number(1 + k % 9));
        s.replace(QLatin1String("%3"), QString::number(1 + (k / 10) % 20));
        l.append(QStringLiteral("RESULT:=") + s + QLatin1Char(';'));
    }
    return l;
}

void BM_CompilarCondiciones(benchmark::State& st)
{
    RegistraCampos();
    const QStringList l = Condiciones();
    TCompExpAri comp;
    for (auto _ : st) {
        for (const QString& s : l) {
            comp.NuevaExpresion(s);
            comp.OpeExpAri();
            // SkipWithError marks the run as failed but does not leave this inner loop.
            if (comp.mal) st.SkipWithError(("does not compile: " + s.toStdString()).c_str());
        }
    }
    // The library multiplies the count by the passes and divides by the time: 10,000 conditions in
    // 50 ms show as 200,000 per second.
    st.counters["condiciones/s"] = benchmark::Counter(double(l.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CompilarCondiciones)->Unit(benchmark::kMillisecond);

// Arg 1: the packed forms of texts packed before are reused (the 10,000
// conditions hold 1,800 distinct codes); Arg 0: every code is packed afresh.
void BM_CompilarYGuardar(benchmark::State& st)
{
    RegistraCampos();
    const QStringList l = Condiciones();
    QString sCod;
    QByteArray mst;
    for (auto _ : st) {
        for (const QString& s : l) {
            if (!st.range(0)) VaciaCacheEmpaquetado();
            // Takes off the 8 characters of "RESULT:=" and the final semicolon: "RESULT:=C1=1;"
            // has 13 characters, and the 4 of "C1=1" remain.
            const QString sCond = s.mid(8, s.size() - 9);
            if (!CompilaCondicionTexto(sCond, sCod, mst)) st.SkipWithError("a condition did not compile");
            benchmark::DoNotOptimize(mst.data());
        }
    }
    st.counters["condiciones/s"] = benchmark::Counter(double(l.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CompilarYGuardar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}   // namespace
