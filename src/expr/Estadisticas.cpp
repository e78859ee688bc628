/*
 * Implements block lists, the list of doubles built on them, and the statistics that read such a
 * list. Each element is a separate heap block, and doubles go in and out by copying their bytes.
 * Sum, mean and variance share one pass, acumular, which leaves missing values out and notes that
 * there were some; the deviation is derived from the variance.
 */
#include "expr/Estadisticas.h"

#include "expr/RutinasEjecucion.h"
#include "common/TIntegerList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

std::unique_ptr<std::byte[]> TGenericList::nuevoBloque(int nTam)
{
    if (nTam < 0) return nullptr;
    // At least one byte is asked for, so an empty block still has an address of its own for Remove
    // to find. The final parentheses zero the bytes, and nothrow turns a failed allocation into
    // null.
    return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[size_t(std::max(nTam, 1))]());
}

void* TGenericList::Add(int nTam) { return Insert(Count(), nTam); }

void* TGenericList::Insert(int nNumElem, int nTam)
{
    if (nNumElem < 0 || nNumElem > Count()) return nullptr;
    auto bloque = nuevoBloque(nTam);
    if (!bloque) return nullptr;
    // Taken before the move empties bloque. The address holds for the life of the element, since
    // the vector shifts its owners and not the blocks.
    void* p = bloque.get();
    v.insert(v.begin() + nNumElem, std::move(bloque));
    return p;
}

void TGenericList::Delete(int nNumElem)
{
    if (nNumElem < 0 || nNumElem >= Count()) ErrorIndiceLista(nNumElem);
    v.erase(v.begin() + nNumElem);
}

int TGenericList::Remove(const void* ptr)
{
    for (int k = 0; k < Count(); ++k)
        if (v[size_t(k)].get() == ptr) {
            Delete(k);
            return k;
        }
    // A pointer that is not in the list raises the index error; -1 is not returned.
    ErrorIndiceLista(-1);
}

void* TGenericList::Items(int nNumElem) const
{
    if (nNumElem < 0 || nNumElem >= Count()) ErrorIndiceLista(nNumElem);
    return v[size_t(nNumElem)].get();
}

TDoubleList::TDoubleList(std::initializer_list<double> l)
{
    for (double d : l) Add(d);
}

double TDoubleList::GetItems(int nNumEnt) const
{
    double d = 0;
    std::memcpy(&d, TGenericList::Items(nNumEnt), sizeof d);
    return d;
}

void TDoubleList::SetItems(int nNumEnt, double dEnt) { std::memcpy(TGenericList::Items(nNumEnt), &dEnt, sizeof dEnt); }

void TDoubleList::Add(double dEnt) { Insert(Count(), dEnt); }

void TDoubleList::Insert(int nNumEnt, double dEnt)
{
    void* p = TGenericList::Insert(nNumEnt, int(sizeof dEnt));
    // Null has two causes: a position outside 0..Count() raises the list error, anything else is
    // lack of memory.
    if (!p) {
        if (nNumEnt < 0 || nNumEnt > Count()) ErrorIndiceLista(nNumEnt);
        throw std::bad_alloc();
    }
    std::memcpy(p, &dEnt, sizeof dEnt);
}

int TDoubleList::IndexOf(double dEnt) const
{
    for (int k = 0; k < Count(); ++k)
        if (GetItems(k) == dEnt) return k;
    return -1;
}

void TDoubleList::Sort()
{
    std::vector<double> a;
    a.reserve(size_t(Count()));
    for (int k = 0; k < Count(); ++k) a.push_back(GetItems(k));
    std::stable_sort(a.begin(), a.end(), [](double x, double y) { return CompararDobles(x, y) < 0; });
    // The sorted values go back into the same blocks, so a block pointer obtained earlier now sees
    // another value.
    for (int k = 0; k < Count(); ++k) SetItems(k, a[size_t(k)]);
}

int CompararDobles(double a, double b) { return a == b ? 0 : a > b ? 1 : -1; }

namespace {

// The marker itself counts as missing, and so does a NaN, which compares false.
bool definido(double x) { return x > dValorPerdido; }

// Count, sum and sum of squares of the defined values; whether any is missing.
struct TAcumulado {
    int n = 0;
    double S = 0;
    double Q = 0;
    bool fFalta = false;
};

TAcumulado acumular(const TDoubleList& l)
{
    TAcumulado a;
    for (int k = 0; k < l.Count(); ++k) {
        const double x = l[k];
        if (!definido(x)) {
            a.fFalta = true;
            continue;
        }
        ++a.n;
        a.S += x;
        a.Q += x * x;
    }
    return a;
}

}   // namespace

double MaximoLista(const TDoubleList& l, int& nIdx)
{
    // Starting from the marker makes the strict comparison skip missing values; among equal maxima
    // the first index wins.
    double dMax = dValorPerdido;
    nIdx = -1;
    for (int k = 0; k < l.Count(); ++k)
        if (l[k] > dMax) {
            dMax = l[k];
            nIdx = k;
        }
    return dMax;
}

double MinimoLista(const TDoubleList& l, int& nIdx)
{
    double dMin = 1e300;
    bool fFalta = false;
    nIdx = -1;
    for (int k = 0; k < l.Count(); ++k) {
        const double x = l[k];
        if (x >= dMin || x <= -1e308) continue;
        if (x <= dValorPerdido) {
            fFalta = true;
            continue;
        }
        dMin = x;
        nIdx = k;
        fFalta = false;
    }
    return fFalta ? dValorPerdido : dMin;
}

double RangoLista(const TDoubleList& l)
{
    bool fHay = false;
    double dMax = 0, dMin = 0;
    for (int k = 0; k < l.Count(); ++k) {
        const double x = l[k];
        if (!definido(x)) continue;
        // The first defined value is taken whatever it is, so the initial zeros play no part: 3
        // and 7 give 4, not 7.
        if (!fHay || x > dMax) dMax = x;
        if (!fHay || x < dMin) dMin = x;
        fHay = true;
    }
    return fHay ? dMax - dMin : dValorPerdido;
}

double RangoMinLista(const TDoubleList& l)
{
    double M1 = dValorPerdido;
    for (int k = 0; k < l.Count(); ++k)
        if (definido(l[k]) && l[k] > M1) M1 = l[k];
    double M2 = dValorPerdido;
    for (int k = 0; k < l.Count(); ++k)
        if (definido(l[k]) && l[k] != M1 && l[k] > M2) M2 = l[k];
    // With no second distinct value the result is 0. For 9, 4, 7 the two largest are 9 and 7,
    // which gives 2.
    if (M2 == dValorPerdido) M2 = M1;
    return M1 - M2;
}

int RepetidosLista(const TDoubleList& l)
{
    for (int a = 0; a < l.Count(); ++a) {
        const double x = l[a];
        // Missing values are passed over, so two of them are not a repetition.
        if (!(x > -1e300 && x < 1e300)) continue;
        for (int b = a + 1; b < l.Count(); ++b)
            if (l[b] == x) return 1;
    }
    return 0;
}

std::optional<int> RankingLista(const TDoubleList& l)
{
    std::vector<long long> aRangos;
    for (int k = 0; k < l.Count(); ++k) {
        const double x = l[k];
        // Decimals are cut, so 2.9 counts as rank 2. The size is tested before the cast because
        // converting a double outside the integer's range is undefined.
        const long long n = std::isfinite(x) && std::fabs(x) < 9.2e18 ? static_cast<long long>(std::trunc(x)) : 0;
        if (n > 0) aRangos.push_back(n);
    }
    if (aRangos.empty()) return std::nullopt;
    std::sort(aRangos.begin(), aRangos.end());
    if (aRangos.front() != 1) return -1;
    // 3, 1, 2 sorts to 1, 2, 3 and gives 3; a tie (1, 1, 2) or a gap (1, 3) gives -1.
    for (size_t k = 1; k < aRangos.size(); ++k)
        if (aRangos[k] - aRangos[k - 1] != 1) return -1;
    return int(aRangos.size());
}

double SumaLista(const TDoubleList& l, bool fEstricto)
{
    const TAcumulado a = acumular(l);
    // An empty list sums to 0, where the mean and the variance are missing.
    return fEstricto && a.fFalta ? dValorPerdido : a.S;
}

double MediaLista(const TDoubleList& l, bool fEstricto)
{
    const TAcumulado a = acumular(l);
    if (a.n == 0 || (fEstricto && a.fFalta)) return dValorPerdido;
    return a.S / a.n;
}

double VarianzaLista(const TDoubleList& l, bool fEstricto)
{
    const TAcumulado a = acumular(l);
    if (a.n == 0 || (fEstricto && a.fFalta)) return dValorPerdido;
    const double m = a.S / a.n;
    // The mean square deviation, expanded so that one pass is enough, and divided by n. For 1 and
    // 3: S = 4, Q = 10, m = 2, so (10 + 8 - 16) / 2 = 1.
    return (a.Q + a.n * m * m - 2 * m * a.S) / a.n;
}

double DesviacionLista(const TDoubleList& l, bool fEstricto)
{
    const double v = VarianzaLista(l, fEstricto);
    // The missing marker is negative and must be returned before the root, which would make it a
    // NaN.
    return EsPerdido(v) ? v : std::sqrt(v);
}
