#include "model/IndiceNombres.h"

#include "common/Misc.h"

bool TIndiceNombres::AlDia() const
{
    if (!fValido) return false;
    const int n = fuente.Cuenta();
    return n == nIndexados && (n == 0 || fuente.Objeto(n - 1) == pUltimo);
}

void TIndiceNombres::Reconstruye()
{
    // Room for as many names as before: a registry that shrank and grows back
    // again (a macro's template pages) is not re-hashed as it grows.
    const qsizetype nAntes = hNombres.size();
    hNombres.clear();
    const int n = fuente.Cuenta();
    hNombres.reserve(std::max<qsizetype>(n, nAntes));
    // From the end, so that the lowest number of a name is the one kept.
    for (int i = n - 1; i >= 0; --i) hNombres.insert(TClave(MayusculasAscii(fuente.Nombre(i))), {i, fuente.Objeto(i)});
    sClaveUltimo = n > 0 ? MayusculasAscii(fuente.Nombre(n - 1)) : QString();
    nIndexados = n;
    pUltimo = n > 0 ? fuente.Objeto(n - 1) : nullptr;
    fValido = true;
}

void TIndiceNombres::Anyadido(int n)
{
    const bool fEnPaso = fValido && n == nIndexados && fuente.Cuenta() == n + 1 &&
                         (n == 0 || fuente.Objeto(n - 1) == pUltimo);
    if (!fEnPaso) {
        fValido = false;
        return;
    }
    Indexa(n);
    nIndexados = n + 1;
    pUltimo = fuente.Objeto(n);
}

bool TIndiceNombres::AlcanzaCola()
{
    const int n = fuente.Cuenta();
    if (!fCola || !fValido || n <= nIndexados || (nIndexados > 0 && fuente.Objeto(nIndexados - 1) != pUltimo)) return false;
    for (int i = nIndexados; i < n; ++i) Indexa(i);
    nIndexados = n;
    pUltimo = fuente.Objeto(n - 1);
    return true;
}

void TIndiceNombres::Indexa(int i)
{
    TClave k(MayusculasAscii(fuente.Nombre(i)));
    sClaveUltimo = k.s;
    if (!hNombres.contains(k)) hNombres.emplace(std::move(k), TEntrada{i, fuente.Objeto(i)});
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
    if (!fValido || n == 0 || nIndexados != n || fuente.Objeto(n - 1) != pUltimo) return;
    const QString sClave = MayusculasAscii(fuente.Nombre(n - 1));
    if (sClave == sClaveUltimo) return;
    // The key named the last entry only when no earlier one bears it.
    auto it = hNombres.find(TClave(sClaveUltimo));
    if (it != hNombres.end() && it->n == n - 1) hNombres.erase(it);
    TClave k(sClave);
    if (!hNombres.contains(k)) hNombres.emplace(std::move(k), TEntrada{n - 1, pUltimo});
    sClaveUltimo = sClave;
}
