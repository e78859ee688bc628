#include "model/IndiceNombres.h"

#include "common/Misc.h"

bool TIndiceNombres::AlDia() const
{
    if (!fValido) return false;
    const int n = fuente.Cuenta();
    return size_t(n) == indexados.size() && (n == 0 || fuente.Objeto(n - 1) == indexados.back().pObjeto);
}

void TIndiceNombres::Reconstruye()
{
    // Room for as many names as before: a registry that shrank and grows back
    // again (a macro's template pages) is not re-hashed as it grows.
    const qsizetype nAntes = hNombres.size();
    hNombres.clear();
    indexados.clear();
    const int n = fuente.Cuenta();
    hNombres.reserve(std::max<qsizetype>(n, nAntes));
    indexados.reserve(size_t(n));
    for (int i = 0; i < n; ++i) indexados.push_back({TClave(MayusculasAscii(fuente.Nombre(i))), fuente.Objeto(i)});
    // From the end, so that the lowest number of a name is the one kept.
    for (int i = n - 1; i >= 0; --i) hNombres.insert(indexados[size_t(i)].k, {i, indexados[size_t(i)].pObjeto});
    fValido = true;
}

void TIndiceNombres::Anyadido(int n)
{
    const bool fEnPaso = fValido && size_t(n) == indexados.size() && fuente.Cuenta() == n + 1 &&
                         (n == 0 || fuente.Objeto(n - 1) == indexados.back().pObjeto);
    if (!fEnPaso) {
        fValido = false;
        return;
    }
    Indexa(n);
}

void TIndiceNombres::Recortado(int n)
{
    // In step when the entries left were indexed, the last of them unchanged.
    const bool fEnPaso = fValido && n >= 0 && size_t(n) <= indexados.size() && fuente.Cuenta() == n &&
                         (n == 0 || fuente.Objeto(n - 1) == indexados[size_t(n) - 1].pObjeto);
    if (!fEnPaso) {
        fValido = false;
        return;
    }
    for (size_t i = indexados.size(); i-- > size_t(n);) {
        // The key names entry i only when no lower entry bears it.
        auto it = hNombres.find(indexados[i].k);
        if (it != hNombres.end() && it->n == int(i)) hNombres.erase(it);
    }
    indexados.erase(indexados.begin() + n, indexados.end());
}

bool TIndiceNombres::AlcanzaCola()
{
    const int n = fuente.Cuenta();
    const int nIndexados = int(indexados.size());
    if (!fCola || !fValido || n <= nIndexados || (nIndexados > 0 && fuente.Objeto(nIndexados - 1) != indexados.back().pObjeto))
        return false;
    for (int i = nIndexados; i < n; ++i) Indexa(i);
    return true;
}

void TIndiceNombres::Indexa(int i)
{
    TClave k(MayusculasAscii(fuente.Nombre(i)));
    const void* p = fuente.Objeto(i);
    if (!hNombres.contains(k)) hNombres.emplace(k, TEntrada{i, p});
    indexados.push_back({std::move(k), p});
}

int TIndiceNombres::Busca(const QString& sNombre)
{
    if (!AlDia() && !AlcanzaCola()) Reconstruye();
    const TClave sClave(MayusculasAscii(sNombre));
    auto it = hNombres.constFind(sClave);
    if (it == hNombres.constEnd()) return -1;
    if (fuente.Objeto(it->n) == it->pObjeto) return it->n;
    // The registry was reordered behind the index's back.
    Reconstruye();
    it = hNombres.constFind(sClave);
    return it == hNombres.constEnd() ? -1 : it->n;
}

void TIndiceNombres::RenombradoUltimo()
{
    const int n = fuente.Cuenta();
    if (!fValido || n == 0 || size_t(n) != indexados.size() || fuente.Objeto(n - 1) != indexados.back().pObjeto) return;
    QString sClave = MayusculasAscii(fuente.Nombre(n - 1));
    TIndexado& u = indexados.back();
    if (sClave == u.k.s) return;
    // The key named the last entry only when no earlier one bears it.
    auto it = hNombres.find(u.k);
    if (it != hNombres.end() && it->n == n - 1) hNombres.erase(it);
    TClave k(std::move(sClave));
    if (!hNombres.contains(k)) hNombres.emplace(k, TEntrada{n - 1, u.pObjeto});
    u.k = std::move(k);
}
