#include "common/Paralelo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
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

// Pieces begun ahead: each done once, by a thread (Toma true, its result
// there to read) or by the caller (Toma false, never by a thread); pieces the
// caller never asks for are done or left, and none runs after the object.
TEST(Paralelo, TrozosAnticipadosUnaVezPorAlguno)
{
    for (const int n : {0, 1, 50, 400}) {
        std::vector<std::atomic<int>> veces(static_cast<size_t>(n));
        std::vector<int> valores(static_cast<size_t>(n), 0);
        {
            TTrozosAnticipados t(n, [&](int k) {
                veces[size_t(k)].fetch_add(1);
                valores[size_t(k)] = k * 2;
                if (k % 7 == 3) throw std::runtime_error("ignorada");
            });
            for (int k = 0; k < n / 2; ++k) {
                if (t.Toma(k)) {
                    EXPECT_EQ(valores[size_t(k)], k * 2) << k;
                } else {
                    veces[size_t(k)].fetch_add(1);   // done by the caller
                }
            }
            EXPECT_FALSE(t.Toma(n));
        }
        for (int k = 0; k < n; ++k) EXPECT_LE(veces[size_t(k)].load(), 1) << n << ' ' << k;
        for (int k = 0; k < n / 2; ++k) EXPECT_EQ(veces[size_t(k)].load(), 1) << n << ' ' << k;
        int nAntes = 0;
        for (const auto& v : veces) nAntes += v.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int nDespues = 0;
        for (const auto& v : veces) nDespues += v.load();
        EXPECT_EQ(nDespues, nAntes) << n;
    }
}

}   // namespace
