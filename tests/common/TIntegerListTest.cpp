/*
 * Checks the integer list and the two pointer lists, one that only refers to its objects and one
 * that owns them. Ownership is followed with a counter that each test object raises when built and
 * lowers when destroyed. A long pseudo-random run applies each operation to a list and to a
 * std::vector and compares them after each step.
 */
#include "common/TIntegerList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TIntegerList, IndiceBinarySearch)
{
    const TIntegerList vacia;
    EXPECT_EQ(vacia.Indice(3), -1);
    // The values are in ascending order, as a binary search needs; the misses fall below, between
    // and above them.
    const TIntegerList l{-4, 1, 3, 8, 20};
    struct { int v, idx; } casos[] = {{-4, 0}, {1, 1}, {3, 2}, {8, 3}, {20, 4}, {-10, -1}, {2, -1}, {99, -1}};
    for (auto c : casos) EXPECT_EQ(l.Indice(c.v), c.idx) << c.v;
}

TEST(TIntegerList, RemoveDeletesFirstOccurrenceOnly)
{
    TIntegerList l{5, 7, 5};
    // Remove returns the index it emptied: the first 5 stood at 0, the other is at 1 once 7 has
    // moved up, and the third call finds none and gives -1.
    EXPECT_EQ(l.Remove(5), 0);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.First(), 7);
    EXPECT_EQ(l.Remove(5), 1);
    EXPECT_EQ(l.Remove(5), -1);
    EXPECT_EQ(l.Count(), 1);
}

TEST(TIntegerList, SortIsSignedAndRangeErrorsThrow)
{
    TIntegerList l{3, -1, 0, -7};
    l.Sort();
    EXPECT_EQ(l, (TIntegerList{-7, -1, 0, 3}));
    TIntegerList e;
    EXPECT_THROW(e.First(), EListError);
    EXPECT_THROW(e.Last(), EListError);
    // With four items the valid indices are 0 to 3, so 4 is the first one refused.
    EXPECT_THROW(l.GetItems(4), EListError);
    EXPECT_THROW(l.SetItems(-1, 0), EListError);
    l.Insert(4, 9);   // Count appends
    EXPECT_EQ(l.Last(), 9);
    l.Move(4, 0);
    EXPECT_EQ(l.First(), 9);
}

TEST(TListas, RefListOwnsNothingOwningListFrees)
{
    struct Obj {
        int* vivos;
        explicit Obj(int* v) : vivos(v) { ++*vivos; }
        ~Obj() { --*vivos; }
    };
    int vivos = 0;
    Obj a(&vivos);
    {
        TListaRef<Obj> r;
        // The object lives on the stack, so a list that freed it would destroy it twice.
        r.Add(&a);
    }
    EXPECT_EQ(vivos, 1);
    {
        TListaPropia<Obj> p;
        p.Add(new Obj(&vivos));
        p.Add(new Obj(&vivos));
        EXPECT_EQ(vivos, 3);
        p.Delete(0);
        EXPECT_EQ(vivos, 2);
        // Extraer hands the object over without destroying it, so the count stays at 2 until
        // suelto ends with the block.
        auto suelto = p.Extraer(0);
        EXPECT_EQ(p.Count(), 0);
        EXPECT_EQ(vivos, 2);
    }
    EXPECT_EQ(vivos, 1);
}

// Every operation against a std::vector, across the block's growth, with
// copies, moves and an element of the list added to itself while it is full.
TEST(TListas, ComoUnVectorAlCrecerCopiarYMover)
{
    // The list object has the size of one pointer, so its count cannot be a separate member beside
    // it.
    EXPECT_EQ(sizeof(TIntegerList), sizeof(void*));
    EXPECT_EQ(sizeof(TListaPropia<int>), sizeof(void*));
    TIntegerList l;
    std::vector<int> ref;
    EXPECT_EQ(l.begin(), l.end());
    unsigned semilla = 7;
    // The fixed seed gives the same steps in each run, so a failing paso can be repeated. The
    // lowest bits of such a generator repeat quickly and are shifted out.
    auto azar = [&](int n) { semilla = semilla * 1103515245u + 12345u; return int((semilla >> 8) % unsigned(n)); };
    for (int paso = 0; paso < 3000; ++paso) {
        const int n = l.Count();
        switch (azar(8)) {
        case 0: case 1: case 2:
            if (n > 0) {
                const int i = azar(n);
                ref.push_back(ref[size_t(i)]);
                // Add must take the value before it gives up the old block.
                l.Add(l.GetItems(i));   // a reference into the block it may outgrow
            } else {
                l.Add(paso);
                ref.push_back(paso);
            }
            break;
        case 3: { const int i = azar(n + 1); l.Insert(i, paso); ref.insert(ref.begin() + i, paso); break; }
        case 4: if (n > 0) { const int i = azar(n); l.Delete(i); ref.erase(ref.begin() + i); } break;
        // The target index applies after the item has been taken out: moving 0 to 2 in {10, 20,
        // 30} gives {20, 30, 10}.
        case 5: if (n > 1) { const int a = azar(n), b = azar(n); l.Move(a, b); const int e = ref[size_t(a)]; ref.erase(ref.begin() + a); ref.insert(ref.begin() + b, e); } break;
        case 6: { TIntegerList c(l); l = std::move(c); TIntegerList d; d = l; EXPECT_EQ(d, l); break; }
        // Clearing happens about once in 160 steps, which leaves the list time to grow in between.
        case 7: if (azar(20) == 0) { l.Clear(); ref.clear(); } break;
        }
        ASSERT_EQ(std::vector<int>(l.begin(), l.end()), ref) << paso;
    }
}

TEST(TListas, PropiaLiberaCadaObjetoAlInsertarMoverYReemplazar)
{
    struct Obj {
        int* vivos;
        int n;
        Obj(int* v, int k) : vivos(v), n(k) { ++*vivos; }
        ~Obj() { --*vivos; }
    };
    int vivos = 0;
    {
        TListaPropia<Obj> p;
        // Odd numbers go to the front and even ones to the end, giving 19, 17 ... 1, 0, 2 ... 18.
        for (int i = 0; i < 20; ++i) p.Insert(i % 2 ? 0 : p.Count(), new Obj(&vivos, i));
        EXPECT_EQ(vivos, 20);
        EXPECT_EQ(p.First()->n, 19);
        EXPECT_EQ(p.Last()->n, 18);
        p.Move(0, 19);
        EXPECT_EQ(p.Last()->n, 19);
        // The replaced object is returned alive, so 21 exist until viejo is reset.
        auto viejo = p.Reemplazar(3, std::make_unique<Obj>(&vivos, 99));
        EXPECT_EQ(vivos, 21);
        viejo.reset();
        EXPECT_EQ(p.IndexOf(p[3]), 3);
        // Dame answers an index out of range with null instead of throwing.
        EXPECT_EQ(p.Dame(20), nullptr);
        p.Clear();
        EXPECT_EQ(vivos, 0);
        p.Add(new Obj(&vivos, 1));
        TListaPropia<Obj> q(std::move(p));
        EXPECT_EQ(q.Count(), 1);
        // The moved-from list is empty, so the object is freed once, by q; a second release would
        // take the counter below zero.
        EXPECT_EQ(p.Count(), 0);
    }
    EXPECT_EQ(vivos, 0);
}
