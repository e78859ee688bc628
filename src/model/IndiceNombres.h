#pragma once
// Index from a name, folded as registry lookups fold it (ASCII letters only),
// to the lowest registry number that bears it. Appends are indexed as they
// come, and so is a cut of the registry's last entries; any other change of
// the registry (removal, move, insertion, rename) marks the index stale and
// the next lookup rebuilds it. Entries appended
// behind the index's back are indexed at the next lookup; a registry whose
// last indexed entry changed, or whose entry at a hit is another object, is
// re-read; a rename is seen only when it is reported.
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class TIndiceNombres {
public:
    // What the index reads: the registry's count, the name of entry n and an
    // identity for entry n (its object).
    struct TFuente {
        std::function<int()> Cuenta;
        std::function<const QString&(int n)> Nombre;
        std::function<const void*(int n)> Objeto;
    };

    explicit TIndiceNombres(TFuente f) : fuente(std::move(f)) {}

    // Lowest registry number whose name equals sNombre (folded); -1 when none.
    int Busca(const QString& sNombre);
    // The registry got entry n at its end.
    void Anyadido(int n);
    // The registry's last entries were removed, leaving its first n.
    void Recortado(int n);
    // Entries were removed, moved, inserted or renamed.
    void Invalida() { fValido = false; }
    // Entries appended unreported are indexed at the next lookup instead of
    // re-reading the whole registry (for registries whose names change only
    // when reported).
    void IndexaCola() { fCola = true; }
    // The registry's last entry, when indexed, was renamed.
    void RenombradoUltimo();

private:
    void Reconstruye();
    bool AlDia() const;
    // Indexes the entries appended since the last lookup; false when the
    // indexed part itself changed.
    bool AlcanzaCola();

    // A folded name with its hash, kept so that growing the table neither
    // re-hashes the names nor reads them while probing.
    struct TClave {
        QString s;
        size_t h;
        explicit TClave(QString x) : s(std::move(x)), h(qHash(s, 0)) {}
        friend bool operator==(const TClave& a, const TClave& b) noexcept { return a.h == b.h && a.s == b.s; }
        friend size_t qHash(const TClave& k, size_t) noexcept { return k.h; }
    };
    struct TEntrada {
        int n;
        const void* pObjeto;
    };
    // An indexed entry: the key it was indexed by and its object.
    struct TIndexado {
        TClave k;
        const void* pObjeto;
    };
    // Indexes entry i, the next one, under its folded name unless a lower
    // entry has it.
    void Indexa(int i);

    TFuente fuente;
    QHash<TClave, TEntrada> hNombres;
    std::vector<TIndexado> indexados;   // by registry number
    bool fValido = false;
    bool fCola = false;
};
