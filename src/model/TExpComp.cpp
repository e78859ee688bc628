/*
 * Keeps each default value in one of two forms, per-language texts or a single shared string, and
 * picks the form from the text being stored.
 */
#include "model/TExpComp.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"

QString NombreAccionControl(int nAccion)
{
    switch (nAccion) {
    case nAccionNoAdmitir: return Tr("No admitir");
    case nAccionAdvertir: return Tr("Advertir");
    case nAccionEmail: return Tr("Envío de e-mail");
    default: return QString();
    }
}

QString TValDefQue::RetornaValdef(int nIdioma) const
{
    return ilValDef.IsEmpty() ? sValDef : RetornaTxt(ilValDef, nIdioma);
}

void TValDefQue::GuardaValdef(int nIdioma, const QString& sTexto)
{
    if (EsValorDependienteIdioma(sTexto)) {
        GuardaTxt(ilValDef, nIdioma, sTexto);
        sValDef.clear();
    } else {
        // RetornaValdef reads the list whenever it has entries, so leftovers here would hide the
        // new shared value.
        ilValDef.Clear();
        sValDef = sTexto;
    }
}

void TCodigoQue::GuardaCodigo(int nIdioma, const QString& sTexto)
{
    GuardaTxt(ilTxtCods, nIdioma, NormalizarTamanosFuenteHtml(sTexto, nullptr, false));
}
