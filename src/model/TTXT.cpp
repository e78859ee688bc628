/*
 * Decides whether a reference holds one shared expression or one per language, and stores and
 * returns it accordingly.
 */
#include "model/TTXT.h"

bool EsValorDependienteIdioma(const QString& sTexto)
{
    return sTexto.startsWith(QLatin1String("TEXTO(")) || sTexto.startsWith(QLatin1String("CONCATENAR("));
}

QString TTXTRefer::RetornaRefer(int nIdioma) const
{
    return ilRefer.IsEmpty() ? Referencia : RetornaTxt(ilRefer, nIdioma);
}

void TTXTRefer::GuardaRefer(int nIdioma, const QString& sTexto)
{
    if (sTexto.isEmpty()) return;
    if (EsValorDependienteIdioma(sTexto)) {
        Referencia.clear();
        GuardaTxt(ilRefer, nIdioma, sTexto);
        Referencia.clear();
    } else {
        // A shared expression drops every per-language entry, since RetornaRefer prefers that list
        // whenever it is not empty.
        ilRefer.Clear();
        Referencia = sTexto;
    }
}
