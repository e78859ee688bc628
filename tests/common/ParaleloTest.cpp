#include "common/Paralelo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(Paralelo, CadaTrozoUnaVez)
{
    for (const int n : {0, 1, 3, 100}) {
        std::vector<std::atomic<int>> veces(static_cast<size_t>(n));
        EnParalelo(n, [&](int k) { veces[size_t(k)].fetch_add(1); });
        for (int k = 0; k < n; ++k) EXPECT_EQ(veces[size_t(k)].load(), 1) << n << ' ' << k;
    }
}

TEST(Paralelo, LaExcepcionDelPrimerTrozo)
{
    // Every piece runs on several threads; of two failures the first piece's is thrown.
    std::atomic<int> nHechos{0};
    try {
        EnParalelo(64, [&](int k) {
            nHechos.fetch_add(1);
            if (k == 40) throw std::runtime_error("40");
            if (k == 10) throw std::runtime_error("10");
        });
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "10");
    }
    if (HilosParalelo() > 1) {
        EXPECT_EQ(nHechos.load(), 64);
    }
}

}   // namespace
