#pragma once
// TIntegerList: a growable 0-based list of signed 32-bit integers that owns
// nothing. TListaRef<T> is the same list for references to model objects.
// TListaPropia<T> is an owning list of objects with the same operations.
#include <QList>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

class EListError : public std::out_of_range {
public:
    explicit EListError(int nIndex);
};

[[noreturn]] void ErrorIndiceLista(int nIndex);

template <typename E>
class TListaBase {
public:
    int Count() const { return int(v.size()); }
    bool IsEmpty() const { return v.empty(); }
    const E& GetItems(int nNumEnt) const { check(nNumEnt); return v[size_t(nNumEnt)]; }
    void SetItems(int nNumEnt, const E& nEnt) { check(nNumEnt); v[size_t(nNumEnt)] = nEnt; }
    const E& operator[](int nNumEnt) const { return GetItems(nNumEnt); }
    int Add(const E& nEnt) { v.push_back(nEnt); return Count() - 1; }
    void Insert(int nNumEnt, const E& nEnt)
    {
        if (nNumEnt < 0 || nNumEnt > Count()) ErrorIndiceLista(nNumEnt);
        v.insert(v.begin() + nNumEnt, nEnt);
    }
    int IndexOf(const E& nEnt) const
    {
        auto it = std::find(v.begin(), v.end(), nEnt);
        return it == v.end() ? -1 : int(it - v.begin());
    }
    int Remove(const E& nEnt)
    {
        const int i = IndexOf(nEnt);
        if (i >= 0) v.erase(v.begin() + i);
        return i;
    }
    const E& First() const { return GetItems(0); }
    const E& Last() const { return GetItems(Count() - 1); }
    void Clear() { v.clear(); }
    void Delete(int nNumEnt) { check(nNumEnt); v.erase(v.begin() + nNumEnt); }
    void Move(int nDesde, int nHasta)
    {
        if (nDesde == nHasta) return;
        check(nDesde);
        check(nHasta);
        E e = v[size_t(nDesde)];
        v.erase(v.begin() + nDesde);
        v.insert(v.begin() + nHasta, e);
    }
    void Exchange(int a, int b) { check(a); check(b); std::swap(v[size_t(a)], v[size_t(b)]); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }
    bool operator==(const TListaBase& o) const { return v == o.v; }

protected:
    void check(int i) const { if (i < 0 || i >= Count()) ErrorIndiceLista(i); }
    std::vector<E> v;
};

class TIntegerList : public TListaBase<int> {
public:
    TIntegerList() = default;
    TIntegerList(std::initializer_list<int> l) { v.assign(l); }
    // Ascending by signed value.
    void Sort() { std::stable_sort(v.begin(), v.end()); }
    // Binary search in a list sorted ascending; -1 when absent.
    int Indice(int nEnt) const;
};

template <typename T>
class TListaRef : public TListaBase<T*> {};

// An owning list: it frees its objects when they are deleted or when it dies.
template <typename T>
class TListaPropia {
public:
    TListaPropia() = default;
    TListaPropia(const TListaPropia&) = delete;
    TListaPropia& operator=(const TListaPropia&) = delete;
    TListaPropia(TListaPropia&&) noexcept = default;
    TListaPropia& operator=(TListaPropia&&) noexcept = default;

    int Count() const { return int(v.size()); }
    bool IsEmpty() const { return v.empty(); }
    T* GetItems(int i) const { check(i); return v[size_t(i)].get(); }
    T* operator[](int i) const { return GetItems(i); }
    // Getter that answers nullptr outside the range.
    T* Dame(int i) const { return i >= 0 && i < Count() ? v[size_t(i)].get() : nullptr; }
    int Add(T* p) { v.emplace_back(p); return Count() - 1; }
    int Add(std::unique_ptr<T> p) { v.push_back(std::move(p)); return Count() - 1; }
    void Insert(int i, T* p)
    {
        if (i < 0 || i > Count()) ErrorIndiceLista(i);
        v.emplace(v.begin() + i, p);
    }
    int IndexOf(const T* p) const
    {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == p) return int(i);
        return -1;
    }
    T* First() const { return GetItems(0); }
    T* Last() const { return GetItems(Count() - 1); }
    void Delete(int i) { check(i); v.erase(v.begin() + i); }
    // Takes the object out of the list without freeing it.
    std::unique_ptr<T> Extraer(int i)
    {
        check(i);
        std::unique_ptr<T> p = std::move(v[size_t(i)]);
        v.erase(v.begin() + i);
        return p;
    }
    // Puts p in place i and returns the object it replaces.
    std::unique_ptr<T> Reemplazar(int i, std::unique_ptr<T> p)
    {
        check(i);
        std::swap(v[size_t(i)], p);
        return p;
    }
    void Move(int nDesde, int nHasta)
    {
        if (nDesde == nHasta) return;
        check(nDesde);
        check(nHasta);
        auto p = std::move(v[size_t(nDesde)]);
        v.erase(v.begin() + nDesde);
        v.insert(v.begin() + nHasta, std::move(p));
    }
    void Exchange(int a, int b) { check(a); check(b); std::swap(v[size_t(a)], v[size_t(b)]); }
    void Clear() { v.clear(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }

private:
    void check(int i) const { if (i < 0 || i >= Count()) ErrorIndiceLista(i); }
    std::vector<std::unique_ptr<T>> v;
};
