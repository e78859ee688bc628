/*
 * Times the index lookup in integer lists of 1,000 and 100,000 values, and the ASCII writing of a
 * JSON array of 10,000 objects built beforehand.
 */
#include "common/JsonUtil.h"
#include "common/TIntegerList.h"

#include <benchmark/benchmark.h>

static void BM_IndiceSortedList(benchmark::State& st)
{
    TIntegerList l;
    for (int i = 0; i < st.range(0); ++i) l.Add(i * 2);
    int k = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(l.Indice(k));
        // The list holds even numbers only, so steps of 7 alternate present and absent values: 0,
        // 7, 14, 21.
        k = (k + 7) % (2 * int(st.range(0)));
    }
}
BENCHMARK(BM_IndiceSortedList)->Arg(1000)->Arg(100000);

static void BM_JsonAsciiWriter(benchmark::State& st)
{
    json::array a;
    for (int i = 0; i < 10000; ++i) {
        json::object o;
        o["id"] = i;
        o["txt"] = AJson(QString::fromUtf8("Pregunta número %1 — ¿qué opina?").arg(i));
        a.push_back(std::move(o));
    }
    const json::value v(std::move(a));
    for (auto _ : st) benchmark::DoNotOptimize(JsonATextoAscii(v));
}
BENCHMARK(BM_JsonAsciiWriter);
