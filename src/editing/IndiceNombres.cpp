/*
 * Keeps a hash from upper-cased name to position and object over a list that can change without
 * notice. The count and the last object serve as a cheap freshness test, additions at the end are
 * taken in one by one, and a mismatch leads to a rebuild at the next lookup.
 */
#include "editing/IndiceNombres.h"

#include "editing/Nombres.h"

bool TIndiceNombres::AlDia() const
{
    if (!fValido) return false;
    const int n = fuente.Cuenta();
    return n == nIndexados && (n == 0 || fuente.Objeto(n - 1) == pUltimo);
}

void TIndiceNombres::Reconstruye()
{
    hNombres.clear();
    const int n = fuente.Cuenta();
    hNombres.reserve(n);
    // From the end, so that the lowest number of a name is the one kept.
    for (int i = n - 1; i >= 0; --i) hNombres[MayusculasAscii(fuente.Nombre(i))] = {i, fuente.Objeto(i)};
    nIndexados = n;
    pUltimo = n > 0 ? fuente.Objeto(n - 1) : nullptr;
    fValido = true;
}

void TIndiceNombres::Anyadido(int n)
{
    // In step means that n is the very next position and the former last object is still in its
    // place.
    const bool fEnPaso = fValido && n == nIndexados && fuente.Cuenta() == n + 1 &&
                         (n == 0 || fuente.Objeto(n - 1) == pUltimo);
    if (!fEnPaso) {
        fValido = false;
        return;
    }
    const QString sClave = MayusculasAscii(fuente.Nombre(n));
    // A repeated name keeps its lower number, as in the rebuild.
    if (!hNombres.contains(sClave)) hNombres.insert(sClave, {n, fuente.Objeto(n)});
    nIndexados = n + 1;
    pUltimo = fuente.Objeto(n);
}

int TIndiceNombres::Busca(const QString& sNombre)
{
    if (!AlDia()) Reconstruye();
    const QString sClave = MayusculasAscii(sNombre);
    auto it = hNombres.constFind(sClave);
    if (it == hNombres.constEnd()) return -1;
    // An equal count and last object do not prove an equal order, so the hit is compared with the
    // object now at that position.
    if (fuente.Objeto(it->n) == it->pObjeto) return it->n;
    // The registry was reordered behind the index's back.
    Reconstruye();
    it = hNombres.constFind(sClave);
    return it == hNombres.constEnd() ? -1 : it->n;
}
