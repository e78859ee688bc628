/*
 * Supplies the list's index error and its binary search.
 */
#include "common/TIntegerList.h"

#include <string>

EListError::EListError(int nIndex)
    : std::out_of_range("Índice de lista fuera de límites (" + std::to_string(nIndex) + ")")
{
}

void ErrorIndiceLista(int nIndex) { throw EListError(nIndex); }

int TIntegerList::Indice(int nEnt) const
{
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        // With {2, 5, 9} and 9, mid 1 holds 5, lo becomes 2 and this returns 2.
        if (lo == hi && v[size_t(lo)] == nEnt) return lo;
        const int mid = (lo + hi) / 2;
        if (v[size_t(mid)] == nEnt) return mid;
        if (v[size_t(mid)] < nEnt) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}
