#pragma once
// Lists of the statistics built-ins: TGenericList owns fixed-size heap blocks
// (the compiler keeps argument values in it), TDoubleList holds one double per
// block. The statistics routines read a TDoubleList under the missing-value
// rules (at or below -1e300 is missing).
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class TGenericList {
public:
    TGenericList() = default;
    TGenericList(const TGenericList&) = delete;
    TGenericList& operator=(const TGenericList&) = delete;
    virtual ~TGenericList() = default;

    // A new zeroed block of nTam bytes, appended (inserted at nNumElem);
    // nullptr when it cannot be allocated or placed.
    void* Add(int nTam);
    void* Insert(int nNumElem, int nTam);
    // These raise the list index error (EListError) for an index outside the list.
    void Delete(int nNumElem);
    int Remove(const void* ptr);
    void* Items(int nNumElem) const;
    void Clear() { v.clear(); }
    int Count() const { return int(v.size()); }

private:
    static std::unique_ptr<std::byte[]> nuevoBloque(int nTam);
    std::vector<std::unique_ptr<std::byte[]>> v;
};

class TDoubleList : public TGenericList {
public:
    TDoubleList() = default;
    TDoubleList(std::initializer_list<double> l);

    double GetItems(int nNumEnt) const;
    void SetItems(int nNumEnt, double dEnt);
    // The value, where the base list gives the block.
    double Items(int nNumEnt) const { return GetItems(nNumEnt); }
    double operator[](int nNumEnt) const { return GetItems(nNumEnt); }
    void Add(double dEnt);
    void Insert(int nNumEnt, double dEnt);
    double First() const { return GetItems(0); }
    double Last() const { return GetItems(Count() - 1); }
    int IndexOf(double dEnt) const;
    void Sort();
};

int CompararDobles(double a, double b);

// nIdx: 0-based index of the value taken, -1 when none.
double MaximoLista(const TDoubleList& l, int& nIdx);
double MinimoLista(const TDoubleList& l, int& nIdx);
double RangoLista(const TDoubleList& l);
double RangoMinLista(const TDoubleList& l);
int RepetidosLista(const TDoubleList& l);
// The number of ranks, -1 when they are not 1, 2, 3 ...; nothing when no value is above 0.
std::optional<int> RankingLista(const TDoubleList& l);
// With fEstricto any missing value makes the result missing.
double SumaLista(const TDoubleList& l, bool fEstricto);
double MediaLista(const TDoubleList& l, bool fEstricto);
double VarianzaLista(const TDoubleList& l, bool fEstricto);
double DesviacionLista(const TDoubleList& l, bool fEstricto);
