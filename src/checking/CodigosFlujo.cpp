/*
 * Finds or appends (text, code) pairs through a hash from folded text to positions, so slCond,
 * slCodComp and indice must grow together, entry by entry.
 */
#include "checking/CodigosFlujo.h"

#include "editing/Nombres.h"

int TCodigosFlujo::DameIndiceCodComp(const QString& sTexto, const QString& sCodigo, bool* pNuevo)
{
    QList<int>& posiciones = indice[MayusculasAscii(sTexto)];
    for (int i : posiciones)
        if (slCodComp[i] == sCodigo) {
            if (pNuevo) *pNuevo = false;
            return i;
        }
    slCond << sTexto;
    slCodComp << sCodigo;
    posiciones << int(slCond.size() - 1);
    if (pNuevo) *pNuevo = true;
    return int(slCond.size() - 1);
}
