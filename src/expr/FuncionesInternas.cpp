// The built-in function calls of the expression language: their argument
// forms, accepted types, emitted code and result types, as one table.
#include "expr/TCompExpAri.h"

#include "expr/CompiladorCompartido.h"
#include "expr/TEvaluador.h"

#include <array>

namespace {

enum TFamilia : uint8_t {
    faLista,         // statistics over a list of values
    faValores,       // one or two values; a boolean result makes a test
    faNombre,        // one name
    faCondicional,   // a value and a condition text
    faCuota,         // a raw quota text
    faExec,          // a text constant in brackets
};

constexpr uint16_t Bit(TipoObj t) { return uint16_t(1u << t); }
constexpr uint16_t mNumeros = Bit(tinteger) | Bit(treal);
constexpr uint16_t mCadena = Bit(tcadena);
constexpr uint16_t mLista = Bit(tlistint);
// Every type that carries a value.
constexpr uint16_t mValores = Bit(tinteger) | Bit(treal) | Bit(tcadena) | Bit(tintervalo) | Bit(tlistint)
                              | Bit(tintervalocad);
// Values, or nothing read (its message is already out). Conditions and
// failed operands stay refused: they have no value to pass on.
constexpr uint16_t mTodos = mValores | Bit(tvacio);
constexpr int8_t nTipoArgumento = -1;   // the result has the argument's type

struct TFuncionDef {
    Simbolos sim;
    TFamilia fam;
    Nemo cod;
    TTipoVar tvTemp;     // type of the temporary that takes the result
    int8_t nResultado;   // TipoObj, or nTipoArgumento
    uint8_t nArgs;       // values of faValores
    uint16_t m1, m2;     // accepted types of the arguments
};

constexpr TFuncionDef Lista(Simbolos s, Nemo c) { return {s, faLista, c, tvNumMet, nTipoArgumento, 0, 0, 0}; }
constexpr TFuncionDef Uno(Simbolos s, Nemo c, uint16_t m, TTipoVar tv = tvNumMet, int8_t r = nTipoArgumento)
{
    return {s, faValores, c, tv, r, 1, m, 0};
}
// A second value never read may have no message (a text cut after the first).
constexpr TFuncionDef Dos(Simbolos s, Nemo c, uint16_t m1 = mTodos, uint16_t m2 = mValores, TTipoVar tv = tvNumMet,
                          int8_t r = treal)
{
    return {s, faValores, c, tv, r, 2, m1, m2};
}
constexpr TFuncionDef Nombre(Simbolos s, Nemo c, uint16_t m, int8_t r)
{
    return {s, faNombre, c, tvNumMet, r, 0, m, 0};
}
constexpr TFuncionDef Otra(Simbolos s, TFamilia f, Nemo c, TTipoVar tv, int8_t r) { return {s, f, c, tv, r, 0, 0, 0}; }

constexpr std::array<TFuncionDef, 71> aFunciones = {{
    Lista(maxsim, MAXIMO), Lista(minsim, MINIMO), Lista(mediasim, MEDIA), Lista(desvsim, DESVTIP),
    Lista(varisim, VARIANZA), Lista(maxransim, MAXRAN), Lista(minransim, MINRAN), Lista(sumasim, SUMA),
    Lista(xsumasim, XSUMA), Lista(xmediasim, XMEDIA), Lista(xdesvsim, XDESV), Lista(xvarisim, XVARI),
    Lista(maxindexsim, MAXIDX), Lista(minindexsim, MINIDX), Lista(rankingsim, RANKING), Lista(repetidossim, REPE),

    Uno(abssim, RABS, mTodos), Uno(roundsim, CONV, mTodos, tvCatNom, tinteger),
    Uno(expsim, EXPON, mNumeros), Uno(lnsim, LNEP, mNumeros), Uno(logsim, LOGARIT, mNumeros),
    Uno(randomsim, NUMALE, mNumeros), Uno(raizcsim, RAIZC, mNumeros), Uno(truncsim, TRUNCA, mNumeros),
    Uno(numerarsim, NUMERA, mNumeros), Uno(grupossim, GRUPOS, mTodos, tvNumMet, treal),
    Uno(tipcadsim, TIPCAD, mTodos, tvAlf, tcadena),
    Uno(inttostrsim, INT2STR, mTodos & ~mCadena, tvAlf, tcadena),
    Uno(flotostrsim, FLT2STR, mTodos & ~mCadena, tvAlf, tcadena),
    Uno(strtointsim, STR2INT, mCadena, tvNumMet, treal), Uno(strtoflosim, STR2FLT, mCadena, tvNumMet, treal),
    Uno(md5sim, VMD5, mCadena, tvNumMet, tcadena),

    Dos(powersim, RPOWER), Dos(redonsim, REDON), Dos(raiznsim, RAIZN), Dos(cambescsim, CAMBESC),
    Dos(anyosim, ANYOS), Dos(mesesim, MESES), Dos(diasim, DIAS), Dos(horasim, HORAS), Dos(minutosim, MINUT),
    Dos(segundosim, SEGUN), Dos(edadsim, CALEDAD),
    Dos(substrsim, SUBSTR, mCadena, Bit(tintervalo), tvAlf, tcadena),
    Dos(subcadsim, SUBCAD, mCadena, mCadena, tvNoDef, tboolean), Dos(regexpsim, REXP, mCadena, mCadena, tvNoDef, tboolean),
    Uno(nifsim, NIF, mCadena, tvNoDef, tboolean), Uno(niesim, NIE, mCadena, tvNoDef, tboolean),

    Nombre(acusim, ACUM, mTodos, nTipoArgumento), Nombre(valorzsim, VALORZ, mTodos, nTipoArgumento),
    Nombre(indefsim, INDEF, mTodos, nTipoArgumento), Nombre(menciosim, MENCIO, mLista | mCadena, tlistint),
    Nombre(lastsim, LAST, mLista, tlistint), Nombre(caracteressim, CARACT, mCadena, tinteger),
    Nombre(valmediasim, VMEDIA, Bit(treal), treal), Nombre(valsumasim, VSUMA, Bit(treal), treal),
    Nombre(valmaxsim, VMAX, Bit(treal), treal), Nombre(valminsim, VMIN, Bit(treal), treal),
    Nombre(valdesvsim, VDESV, Bit(treal), treal), Nombre(valvarisim, VVARI, Bit(treal), treal),

    Otra(condmediasim, faCondicional, CMEDIA, tvNumMet, treal), Otra(condsumasim, faCondicional, CSUMA, tvNumMet, treal),
    Otra(condmaxsim, faCondicional, CMAX, tvNumMet, treal), Otra(condminsim, faCondicional, CMIN, tvNumMet, treal),
    Otra(conddesvsim, faCondicional, CDESV, tvNumMet, treal), Otra(condvarisim, faCondicional, CVARI, tvNumMet, treal),

    Otra(cuotarealsim, faCuota, CUOTAR, tvNumMet, treal), Otra(cuotateoricasim, faCuota, CUOTAT, tvNumMet, treal),

    Otra(execnumsim, faExec, EXECNUM, tvNumMet, treal), Otra(exectxtsim, faExec, EXECTXT, tvAlf, tcadena),
    Otra(execmulsim, faExec, EXECMUL, tvMul, tlistint),
}};

const TFuncionDef* BuscaFuncion(Simbolos s)
{
    for (const TFuncionDef& f : aFunciones)
        if (f.sim == s) return &f;
    return nullptr;
}

bool Admite(uint16_t m, TipoObj t) { return (m & Bit(t)) != 0; }

TipoObj TipoResultado(const TFuncionDef& f, TipoObj tArgumento)
{
    return f.nResultado == nTipoArgumento ? tArgumento : TipoObj(f.nResultado);
}

}   // namespace

bool TCompExpAri::TiposCompatibles(TipoObj a, TipoObj b)
{
    return a != terror && b != terror && !(a == tinteger && b == treal) && !(a == tboolean && b != tboolean);
}

TCompExpAri::TOperando TCompExpAri::Temporal(TTipoVar tipo, TipoObj tipoObj)
{
    TOperando op;
    op.a = ArgPosicion(CodigoComp->CreaVarTemp(desp, tipo), nivTemporal);
    op.tipo = tipoObj;
    return op;
}

TipoObj TCompExpAri::ListaArgumentos(std::vector<TOperando>& lista)
{
    TipoObj F = tvacio;
    if (!CompruebaSimbolo(49, 54, 16)) return F;
    Acepta(abrepar, 54);
    arg = 1;
    const TOperando x = Aritmetica(false);
    F = x.tipo;
    lista.push_back(x);
    while (sim == puntocoma) {
        ++arg;
        Acepta(puntocoma, 56);
        const TOperando e = Aritmetica(false);
        // A failed list stays failed.
        const bool fRechazado = F == terror || F == tboolean || e.tipo == tboolean
                                || (!TiposCompatibles(F, e.tipo) && F != treal && e.tipo != treal);
        if (fRechazado) {
            F = terror;
            continue;
        }
        lista.push_back(e);
        if (e.tipo == treal) F = treal;
    }
    TConjuntoSimbolos cierre;
    cierre.set(cierrapar);
    CompruebaSimbolo(cierre, 55, 16);
    Acepta(cierrapar, 55);
    return F;
}

TipoObj TCompExpAri::ListaVariables(std::vector<TOperando>& lista)
{
    if (!CompruebaSimbolo(38, 18, 5)) return tvacio;
    auto nombre = [this] {
        TOperando v;
        v.tipo = terror;
        if (sim == identificador && !Resuelve(ident, v)) MarcaError(72);
        return v;
    };
    TOperando v = nombre();
    TipoObj t = v.tipo;
    for (;;) {
        lista.push_back(v);
        Acepta(identificador, 18);
        if (sim != puntocoma) break;
        Acepta(puntocoma, 18);
        v = nombre();
        if (!TiposCompatibles(v.tipo, t)) t = terror;
    }
    CompruebaSimbolo(ConjuntoRecuperacion(5), 19, 5);
    return t;
}

bool TCompExpAri::EsCuota(const QString& sTexto)
{
    // A quota text naming CUOTA( again is compared by text only, so no
    // compilation reenters itself on the same text.
    thread_local QStringList slEnCurso;
    if (slEnCurso.contains(sTexto)) return false;
    slEnCurso.append(sTexto);
    struct TSale {
        ~TSale() { slEnCurso.removeLast(); }
    } sale;
    TCompExpAri comp(Estudi, QStringLiteral("RESULT:=") + sTexto + QLatin1Char(';'), false);
    comp.OpeExpAri();
    for (const TCuotaCompilada& c : CuotasEstudioActual()) {
        if (c.sCondicion == sTexto) return true;
        if (!c.mst.isEmpty() && comp.Comparar(c.mst)) return true;
    }
    return false;
}

TCompExpAri::TOperando TCompExpAri::FuncionInterna()
{
    TOperando res;
    res.tipo = terror;
    const TFuncionDef* f = BuscaFuncion(sim);
    Acepta(sim, 40);   // the keyword
    if (!f) return res;

    switch (f->fam) {
    case faLista: {
        std::vector<TOperando> l;
        const TipoObj t = ListaArgumentos(l);
        if (t != treal && t != tinteger && t != tlistint) return res;
        res = Temporal(f->tvTemp, t);
        Emite(f->cod, ArgReal(double(l.size())), ArgNulo(), res.a);
        for (size_t k = 0; k < l.size(); k += 2) Emite(NADA, l[k].a, k + 1 < l.size() ? l[k + 1].a : ArgNulo(), ArgNulo());
        return res;
    }
    case faValores: {
        Acepta(abrepar, 40);
        const TOperando a1 = Aritmetica(false);
        TOperando a2;
        if (f->nArgs == 2) {
            Acepta(puntocoma, 40);
            a2 = Aritmetica(false);
        }
        Acepta(cierrapar, 41);
        if (!Admite(f->m1, a1.tipo) || (f->nArgs == 2 && !Admite(f->m2, a2.tipo))) return res;
        if (f->nResultado == tboolean) {
            // A test: its exits become the factor's.
            res.tipo = tboolean;
            res.lv = CodigoComp->CreaLans(SI());
            Emite(f->cod, a1.a, a2.a, ArgNulo());
            res.lf = CodigoComp->CreaLans(SI());
            Emite(GOTOS, ArgNulo(), ArgNulo(), ArgNulo());
            return res;
        }
        res = Temporal(f->tvTemp, TipoResultado(*f, a1.tipo));
        Emite(f->cod, a1.a, a2.a, res.a);
        return res;
    }
    case faNombre: {
        Acepta(abrepar, 40);
        std::vector<TOperando> l;
        const TipoObj t = ListaVariables(l);
        Acepta(cierrapar, 40);
        if (l.size() > 1) return res;
        // MENCIONES names what it refuses, a name that did not resolve too.
        if (!Admite(f->m1, t)) {
            if (f->cod == MENCIO) MarcaError(72);
            return res;
        }
        res = Temporal(f->tvTemp, TipoResultado(*f, t));
        Emite(f->cod, l.empty() ? ArgNulo() : l[0].a, ArgNulo(), res.a);
        return res;
    }
    case faCondicional: {
        Acepta(abrepar, 40);
        const TOperando a1 = Factor();
        Acepta(coma, 40);
        const TOperando a2 = Factor();
        Acepta(cierrapar, 40);
        // The value is read over the whole data, so it must be a field or a temporary.
        if (!Admite(mNumeros, a1.tipo) || a1.a.t != posicion) return res;
        if (a2.tipo != tcadena || a2.a.t != cadenas) return res;
        if (!EsCondicionValida(CodigoComp->LeerCadena(a2.a.i))) return res;
        res = Temporal(f->tvTemp, treal);
        Emite(f->cod, a1.a, a2.a, res.a);
        return res;
    }
    case faCuota: {
        // The quota text is taken raw, up to the next ")".
        // "(" is taken without reading on, so the lexer never scans the quota text.
        if (sim != abrepar) {   // a quota call without "(" is a syntax error
            Acepta(abrepar, 40);
            return res;
        }
        const int nDesde = nPosSig;
        antsim = abrepar;
        existeerror = false;
        const int nCierre = int(sCad.indexOf(QLatin1Char(')'), nDesde));
        const QString sCuota = nCierre >= 0 ? sCad.mid(nDesde, nCierre - nDesde) : sCad.mid(nDesde);
        nCol = nCierre >= 0 ? nCierre + 1 : nLong + 1;   // the scan stops at the ")"
        if (!EsCuota(sCuota)) MarcaError(72);
        Obtsym();
        TOperando texto;
        if (nCierre >= 0) {
            texto.a = ArgCadena(InsTexto(sCuota));
            texto.tipo = tcadena;
        }
        Acepta(cierrapar, 41);
        if (texto.tipo != tcadena) return res;
        res = Temporal(f->tvTemp, treal);
        Emite(f->cod, texto.a, ArgNulo(), res.a);
        return res;
    }
    case faExec: {
        Acepta(abrecor, 40);
        const TOperando k = Constante();
        Acepta(cierracor, 41);
        if (k.tipo != tcadena) return res;
        res = Temporal(f->tvTemp, TipoObj(f->nResultado));
        Emite(f->cod, k.a, ArgNulo(), res.a);
        return res;
    }
    }
    return res;
}
