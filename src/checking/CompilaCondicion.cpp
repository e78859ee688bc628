// Compile-and-store of the study's conditions and reference expressions with
// the shared compiler of the current study.
#include "common/Misc.h"
#include "model/Compilacion.h"

#include "expr/CodigoOptimizado.h"
#include "expr/CompiladorCompartido.h"
#include "expr/MemoCompilacion.h"
#include "checking/Dependencias.h"
#include "model/EstudioActual.h"
#include "expr/TCompExpAri.h"
#include "model/TEstudioQue.h"
#include "expr/TEvaluador.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"
#include "common/TextoExpresion.h"

namespace {

// The text holds "EXECNUM", "EXECTXT" or "EXECMUL".
bool LlamaExec(const QString& s)
{
    static const QLatin1String sExec("EXEC");
    for (qsizetype p = s.indexOf(sExec); p >= 0; p = s.indexOf(sExec, p + 1)) {
        const QStringView r = QStringView(s).mid(p + 4, 3);
        if (r == QLatin1String("NUM") || r == QLatin1String("TXT") || r == QLatin1String("MUL")) return true;
    }
    return false;
}

bool EsEntero(const QString& s)
{
    bool fOk = false;
    s.toLongLong(&fOk);
    return fOk;
}

}   // namespace

// The result is true only when there is nothing to compile or the code was stored: with fGuardar
// false even a good condition gives false, and a failure shows just as a new line in slErrores.
bool CompilaCondicion(TExpComp* pExp, const QString& sContexto, bool fGuardar, const QByteArray* pRef)
{
    if (!pExp || pExp->sCondicion.isEmpty()) return true;
    // A macro identifier is left untouched: no error line, and its earlier code stays.
    if (EsIdentificadorMacro(pExp->sCondicion)) return false;
    const TCompilado& r = CompilaExpresion(pExp->sCondicion, fGuardar && !pRef);
    // Cleared before the failure test, so neither a failed condition nor a check-only call leaves
    // old code behind; mst keeps its value in both cases.
    pExp->sCodComp.clear();
    if (r.fMal) {
        if (TEstudioQue* e = DameEstudio()) e->slErrores << sContexto + QStringLiteral(": ") + pExp->sCondicion;
        return false;
    }
    if (!fGuardar) return false;
    if (pRef) {
        pExp->sCodComp = CompiladoOptimizado(pExp->sCondicion, *pRef);
        // With mst empty, EvaluaCondicionCodigo evaluates the condition from its text.
        pExp->mst = QByteArray();
    } else {
        pExp->sCodComp = r.sCodigo;
        pExp->mst = r.mst;
    }
    if (LlamaExec(pExp->sCondicion)) AnalizaDependencias(pExp->sCondicion, QString());
    return true;
}

// Unlike CompilaCondicion it tests neither for empty text nor for macros and adds no error line;
// fallo decides what survives a failure: everything, mst alone, or nothing.
bool CompilaCondicionDirecta(TExpComp& exp, TFalloDirecta fallo)
{
    const TCompilado& r = CompilaExpresion(exp.sCondicion, true);
    if (r.fMal) {
        if (fallo != TFalloDirecta::ConservaTodo) exp.sCodComp.clear();
        if (fallo == TFalloDirecta::Vacia) exp.mst.clear();
        return false;
    }
    exp.sCodComp = r.sCodigo;
    exp.mst = r.mst;
    return true;
}

namespace {

// Wrappers nested deeper than this are not followed: nothing is compiled.
constexpr int nMaxNivelReferencia = 64;

// Unwraps one layer per call until EXP(...) is reached, and compiles what it holds.
// "VALOR(EXP(X))" gives "EXP(X)" by mid(6, 6) and then "X" by mid(4, 1). An empty optional means
// there is no mst to store, though sCodigo may still hold code when pRef is given.
std::optional<QByteArray> ExpReferencia(const QString& sTexto, const QByteArray* pRef, QString& sCodigo, int nNivel)
{
    sCodigo.clear();
    std::optional<QByteArray> res;
    if (nNivel > nMaxNivelReferencia) return res;
    QString s = sTexto;
    // An assignment or removal compiles its value: what follows the first ";".
    auto valor = [&](int nDesde) -> bool {
        // nDesde is 1-based: "ASIGNAR.VALOR(" has 14 characters, so 15 is the first one inside,
        // and the closing bracket is dropped.
        QString sDentro = s.mid(nDesde - 1, s.size() - nDesde);
        const qsizetype p = sDentro.indexOf(u';');
        if (p < 0) return false;
        sDentro[p] = u'|';
        const QStringList sl = DivideDelimitado(sDentro, u'|', true);
        res = ExpReferencia(sl.value(1), pRef, sCodigo, nNivel + 1);
        s.clear();
        return true;
    };
    // These two come before the plain VALOR( test, which their text would match as well; valor
    // empties s so that the later tests fail.
    if (s.contains(QLatin1String("ASIGNAR.VALOR(")) && !valor(15)) return std::nullopt;
    if (s.contains(QLatin1String("ELIMINAR.VALOR(")) && !valor(16)) return std::nullopt;
    if (s.contains(QLatin1String("VALOR("))) {
        const QString sDentro = s.mid(6, s.size() - 7);
        if (EsEntero(sDentro)) return res;
        res = ExpReferencia(sDentro, pRef, sCodigo, nNivel + 1);
        s.clear();
    }
    if (!s.contains(QLatin1String("EXP("))) return res;
    const QString sExpresion = s.mid(4, s.size() - 5);
    const TCompilado& r = CompilaExpresion(sExpresion, !pRef);
    if (r.fMal) return res;
    if (pRef) {
        sCodigo = CompiladoOptimizado(sExpresion, *pRef);
        return std::nullopt;
    }
    sCodigo = r.sCodigo;
    return r.mst;
}

}   // namespace

std::optional<QByteArray> CompilaExpReferencia(const QString& sTexto, const QByteArray* pRef, QString& sCodigo)
{
    return ExpReferencia(sTexto, pRef, sCodigo, 0);
}

// nCod is 0-based. An unknown field or code gives false, an empty condition true, and an
// evaluation that fails counts as false.
bool EvaluaCondicionCodigo(int nVar, int nCod)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v || !v->Codigos || nCod < 0 || nCod >= v->Codigos->Count()) return false;
    const TCodigoQue* c = v->Codigos->GetItems(nCod);
    if (c->sCondicion.isEmpty()) return true;
    bool fUno = false;
    const bool fOk = c->mst.isEmpty() ? EvaluaCondicion(c->sCondicion, fUno) : EvaluaCondicionCompilada(c->mst, fUno);
    return fOk && fUno;
}
