#pragma once
// TIntegerList: a growable 0-based list of signed 32-bit integers that owns
// nothing. TListaRef<T> is the same list for references to model objects.
// TListaPropia<T> is an owning list of objects with the same operations.
// Each is one pointer until it first holds an element.
#include <QList>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

// A vector that is one null pointer while it has never held anything; its
// count, capacity and elements live together in one block.
template <typename E>
class TVectorCompacto {
public:
    TVectorCompacto() = default;
    TVectorCompacto(const TVectorCompacto& o) { Copia(o); }
    TVectorCompacto(TVectorCompacto&& o) noexcept : b(std::exchange(o.b, nullptr)) {}
    TVectorCompacto& operator=(const TVectorCompacto& o)
    {
        if (this != &o) {
            TVectorCompacto c(o);
            swap(c);
        }
        return *this;
    }
    TVectorCompacto& operator=(TVectorCompacto&& o) noexcept
    {
        TVectorCompacto c(std::move(o));
        swap(c);
        return *this;
    }
    ~TVectorCompacto() { Libera(); }

    size_t size() const { return b ? b->n : 0; }
    bool empty() const { return !b || b->n == 0; }
    E* begin() const { return b ? Datos(b) : nullptr; }
    E* end() const { return b ? Datos(b) + b->n : nullptr; }
    E& operator[](size_t i) const { return Datos(b)[i]; }
    void swap(TVectorCompacto& o) noexcept { std::swap(b, o.b); }

    void assign(std::initializer_list<E> l)
    {
        clear();
        Reserva(l.size());
        for (const E& e : l) push_back(e);
    }
    template <typename... A> void emplace_back(A&&... a)
    {
        if (size() == Capacidad()) Crece();
        ::new (static_cast<void*>(Datos(b) + b->n)) E(std::forward<A>(a)...);
        ++b->n;
    }
    void push_back(const E& e)
    {
        if (size() == Capacidad()) {
            E c(e);   // e may be one of ours
            emplace_back(std::move(c));
        } else {
            emplace_back(e);
        }
    }
    void push_back(E&& e) { emplace_back(std::move(e)); }
    // Puts e at place i (0 <= i <= size()), moving the later ones up.
    void insert(size_t i, E e)
    {
        emplace_back(std::move(e));
        std::rotate(begin() + i, end() - 1, end());
    }
    void erase(size_t i)
    {
        std::move(begin() + i + 1, end(), begin() + i);
        --b->n;
        std::destroy_at(Datos(b) + b->n);
    }
    // Keeps the block for the next elements, as a vector keeps its capacity.
    void clear()
    {
        if (!b) return;
        std::destroy(begin(), end());
        b->n = 0;
    }
    bool operator==(const TVectorCompacto& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    struct alignas(8) Cabecera {
        std::uint32_t n = 0, cap = 0;
    };
    static_assert(alignof(E) <= alignof(Cabecera));
    static E* Datos(Cabecera* c) { return std::launder(reinterpret_cast<E*>(reinterpret_cast<char*>(c) + sizeof(Cabecera))); }
    size_t Capacidad() const { return b ? b->cap : 0; }
    // The first block fills malloc's smallest chunk (24 usable bytes).
    static constexpr size_t nCapInicial = sizeof(E) < 16 ? 16 / sizeof(E) : 1;
    void Crece() { Reserva(Capacidad() ? Capacidad() * 2 : nCapInicial); }
    void Reserva(size_t nCap)
    {
        if (nCap <= Capacidad()) return;
        if (nCap > UINT32_MAX) throw std::length_error("TVectorCompacto");
        auto* nuevo = ::new (::operator new(sizeof(Cabecera) + nCap * sizeof(E))) Cabecera;
        nuevo->cap = std::uint32_t(nCap);
        if (b) {
            std::uninitialized_move(begin(), end(), Datos(nuevo));
            nuevo->n = b->n;
            Libera();
        }
        b = nuevo;
    }
    void Copia(const TVectorCompacto& o)
    {
        if (o.empty()) return;
        Reserva(o.size());
        for (const E& e : o) emplace_back(e);
    }
    void Libera()
    {
        if (!b) return;
        std::destroy(begin(), end());
        ::operator delete(b);
        b = nullptr;
    }
    Cabecera* b = nullptr;
};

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
        v.insert(size_t(nNumEnt), nEnt);
    }
    int IndexOf(const E& nEnt) const
    {
        auto it = std::find(v.begin(), v.end(), nEnt);
        return it == v.end() ? -1 : int(it - v.begin());
    }
    int Remove(const E& nEnt)
    {
        const int i = IndexOf(nEnt);
        if (i >= 0) v.erase(size_t(i));
        return i;
    }
    const E& First() const { return GetItems(0); }
    const E& Last() const { return GetItems(Count() - 1); }
    void Clear() { v.clear(); }
    void Delete(int nNumEnt) { check(nNumEnt); v.erase(size_t(nNumEnt)); }
    void Move(int nDesde, int nHasta)
    {
        if (nDesde == nHasta) return;
        check(nDesde);
        check(nHasta);
        E e = v[size_t(nDesde)];
        v.erase(size_t(nDesde));
        v.insert(size_t(nHasta), e);
    }
    void Exchange(int a, int b) { check(a); check(b); std::swap(v[size_t(a)], v[size_t(b)]); }
    const E* begin() const { return v.begin(); }
    const E* end() const { return v.end(); }
    bool operator==(const TListaBase& o) const { return v == o.v; }

protected:
    void check(int i) const { if (i < 0 || i >= Count()) ErrorIndiceLista(i); }
    TVectorCompacto<E> v;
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
    int Add(T* p) { v.push_back(std::unique_ptr<T>(p)); return Count() - 1; }
    int Add(std::unique_ptr<T> p) { v.push_back(std::move(p)); return Count() - 1; }
    void Insert(int i, T* p)
    {
        if (i < 0 || i > Count()) ErrorIndiceLista(i);
        v.insert(size_t(i), std::unique_ptr<T>(p));
    }
    int IndexOf(const T* p) const
    {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == p) return int(i);
        return -1;
    }
    T* First() const { return GetItems(0); }
    T* Last() const { return GetItems(Count() - 1); }
    void Delete(int i) { check(i); v.erase(size_t(i)); }
    // Takes the object out of the list without freeing it.
    std::unique_ptr<T> Extraer(int i)
    {
        check(i);
        std::unique_ptr<T> p = std::move(v[size_t(i)]);
        v.erase(size_t(i));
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
        v.erase(size_t(nDesde));
        v.insert(size_t(nHasta), std::move(p));
    }
    void Exchange(int a, int b) { check(a); check(b); std::swap(v[size_t(a)], v[size_t(b)]); }
    void Clear() { v.clear(); }
    const std::unique_ptr<T>* begin() const { return v.begin(); }
    const std::unique_ptr<T>* end() const { return v.end(); }

private:
    void check(int i) const { if (i < 0 || i >= Count()) ErrorIndiceLista(i); }
    TVectorCompacto<std::unique_ptr<T>> v;
};
