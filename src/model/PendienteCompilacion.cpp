// Stand-ins until the expression compiler and the checking layer exist: no
// condition compiles, nothing is collected.
#include "Compilacion.h"

#include "EstudioActual.h"
#include "TExpComp.h"
#include "TVariableQue.h"
#include "TextoExpresion.h"

bool CompilaCondicion(TExpComp* pExp, const QString&, bool, const QByteArray*)
{
    // A null expression or an empty condition succeeds at once, leaving sCodComp as it was.
    if (!pExp || pExp->sCondicion.isEmpty()) return true;
    if (EsIdentificadorMacro(pExp->sCondicion)) return false;
    // A macro name has already returned with its code kept; other conditions lose theirs, so no
    // code of an earlier text stays beside the new one.
    pExp->sCodComp.clear();
    return false;
}

bool CompilaCondicionDirecta(TExpComp&) { return false; }

std::optional<QByteArray> CompilaExpReferencia(const QString&, const QByteArray*, QString& sCodigo)
{
    sCodigo.clear();
    return std::nullopt;
}

void AnalizaDependencias(const QString&, const QString&) {}
void RecogeDestinosBotones(const QString&) {}

bool UsaGPS(const QString& sTexto) { return sTexto.contains(QLatin1String("GPS(")); }

bool EvaluaCondicionCodigo(int nVar, int nCod)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v || !v->Codigos || nCod < 0 || nCod >= v->Codigos->Count()) return false;
    // A code without a condition holds; one with a condition is reported as not met.
    return v->Codigos->GetItems(nCod)->sCondicion.isEmpty();
}
