#include "common/TIntegerList.h"

#include <gtest/gtest.h>

TEST(TIntegerList, IndiceBinarySearch)
{
    const TIntegerList vacia;
    EXPECT_EQ(vacia.Indice(3), -1);
    const TIntegerList l{-4, 1, 3, 8, 20};
    struct { int v, idx; } casos[] = {{-4, 0}, {1, 1}, {3, 2}, {8, 3}, {20, 4}, {-10, -1}, {2, -1}, {99, -1}};
    for (auto c : casos) EXPECT_EQ(l.Indice(c.v), c.idx) << c.v;
}

TEST(TIntegerList, RemoveDeletesFirstOccurrenceOnly)
{
    TIntegerList l{5, 7, 5};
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
        auto suelto = p.Extraer(0);
        EXPECT_EQ(p.Count(), 0);
        EXPECT_EQ(vivos, 2);
    }
    EXPECT_EQ(vivos, 1);
}
