/*
 * Fills new modules and entities with default style classes from the current study, and holds the
 * module operations that normalise question texts and empty the last field's jumps.
 */
#include "model/RegistrosMenores.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "common/TextoExpresion.h"

namespace {

// The study's class when set, else the name of its first style; nothing when
// the study has no styles.
bool ClaseDefecto(const QString& sClaseEstudio, QString& sClase)
{
    const TEstudioQue* e = DameEstudio();
    // A study without styles leaves sClase untouched, even when it names a class.
    if (!e || e->ListEstilos.IsEmpty()) return false;
    sClase = sClaseEstudio.isEmpty() ? e->ListEstilos.First()->Nombre : sClaseEstudio;
    return true;
}

}   // namespace

TModulos::TModulos()
{
    if (const TEstudioQue* e = DameEstudio()) {
        ClaseDefecto(e->ClaseTexto, sClaseTexto);
        ClaseDefecto(e->ClaseVar, sClaseVar);
    }
}

void TModulos::GuardaTextoPreg(int nIdioma, const QString& sTexto)
{
    GuardaTxt(ilTextoPreg, nIdioma, NormalizarTamanosFuenteHtml(sTexto, nullptr, false));
}

void TModulos::VaciaSaltosUltimaVariable()
{
    TVariableQue* v = DameVariable(BuscaVariable(VarFin));
    if (!v) return;
    // An nCuadro of -1 means the jumps are the field's own; otherwise its item table holds them.
    if (v->nCuadro == -1) {
        v->Saltos.Clear();
    } else if (TTablaitems* t = DameTablaItemsNum(v->nCuadro)) {
        t->Saltos.Clear();
    }
}

TEntidad::TEntidad()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    QString s;
    if (!ClaseDefecto(e->ClaseVar, s)) return;
    // ClaseDefecto is asked once, so the four buttons share one class.
    sClaseRecha = sClaseApla = sClaseir = sClaseFin = s;
}
