/*
 * Compiles one assignment statement in a single pass by recursive descent, emitting code as it
 * reads. OpeExpAri loads the first token and calls InstSimple; control then goes down through
 * Logica, Relacion, Aritmetica and Factor, and brackets lead back to Logica. Each level returns a
 * TOperando: a value has its argument in a, a condition its pending jumps in lv (true) and lf
 * (false), patched once the target is known. A bracketed list travels apart, in the expression
 * list of CodigoComp, and fFinLisVar tells Relacion it is there.
 */
#include "expr/TCompExpAri.h"

#include "common/Codificacion.h"

#include "expr/CompiladorCompartido.h"
#include "expr/FormasCodigo.h"
#include "expr/RutinasEjecucion.h"
#include "common/Traduccion.h"

#include <QBuffer>

#include <utility>

namespace {

const QChar cCR(u'\r');

// Types that a value of an expression list may have.
bool EsElementoLista(TipoObj t)
{
    return t == tinteger || t == treal || t == tintervalo || t == tintervalocad || t == tcadena;
}

bool EsAgregado(TipoObj t) { return t == tintervalo || t == tintervalocad || t == tlistint; }

Nemo OpcodeRelacional(Simbolos op)
{
    switch (op) {
    case distinto: return RDIST;
    case mayor: return RMAY;
    case mayorig: return RMAYEQ;
    case menor: return RMEN;
    case menorig: return RMENEQ;
    default: return RIGUAL;
    }
}

// A field of the study (not RESULT or REG_ACT, not a temporary).
bool EsCampoRegistrado(const TArgumento& a) { return a.t == posicion && a.p.niv == nivVariable && a.p.pos >= 0; }

bool EsCampoFechaHora(TTipoVar tv) { return tv == tvFec || tv == tvHor || tv == tvExpAri || tv == tvFecHor; }

}   // namespace

// A type not listed gives terror, so a statement that uses such a variable fails.
TipoObj TipoObjDeTipoVar(int nTipo)
{
    switch (nTipo) {
    case tvCatNom: return tinteger;
    case tvMul:
    case tvVir: return tlistint;
    case tvNumMet:
    case tvNumOrd:
    case tvFec:
    case tvHor:
    case tvExpAri:
    case tvFecHor: return treal;
    case tvAlf: return tcadena;
    case tvBoolean: return tboolean;
    default: return terror;
    }
}

TCompExpAri::TCompExpAri(TEstudioQue* est, const QString& lin, bool fVer)
    : Estudi(est), lineas(lin), CodigoComp(std::make_unique<TCodigoCompilador>(est))
{
    SetGenTexto(fVer);
}

TCompExpAri::~TCompExpAri() = default;

// Does not mark the expression as modified, so code already compiled stays until NuevaExpresion or
// Abrir calls for a new compilation.
void TCompExpAri::CambiarEstudio(TEstudioQue* est)
{
    Estudi = est;
    CodigoComp->CambiarEstudio(est);
}

void TCompExpAri::NuevaExpresion(const QString& sCad)
{
    lineas = sCad;
    fModificado = true;
}

void TCompExpAri::SetGenTexto(bool Value)
{
    verbosidad = Value;
    CodigoComp->fGenText = Value;
}

void TCompExpAri::OpeExpAri()
{
    // The source is compiled once per change. The flags below are reset because an earlier run may
    // have stopped inside a list or too deep.
    if (!fModificado) return;
    fModificado = false;
    ++nCompilaciones;
    mal = false;
    existeerror = false;
    IniAlex(lineas);
    CodigoComp->IniciaComp();
    CodigoComp->CodigoL.clear();
    niv = 0;
    nProfundidad = 0;
    fDemasiadoProfundo = false;
    fLisVar = false;
    fFinLisVar = false;
    antsim = vaciosim;
    tipoRes = tvacio;

    // The parser works one token ahead: sim must hold the first token before InstSimple looks at
    // it.
    Obtsym();
    InstSimple();   // what follows the statement is not read

    if (verbosidad) {
        if (numerrores > 0) sError = slErrores + cCR + Tr("Compilacion con %1 errores.").arg(numerrores) + cCR;
        else sError = slErrores + cCR + Tr("Bien sintácticamente") + cCR;
    }
    // The code is finished even when syntax errors were counted, provided the types came out
    // right, so check mal before using it. After a semantic error sCod stays empty, because
    // CodigoL was cleared above and FinalComp is skipped.
    if (tipoRes != terror) {
        CodigoComp->FinalComp();
        if (verbosidad) sError += Tr("Bien semánticamente");
    } else if (verbosidad) {
        sError += Tr("Errores semánticos");
    }
    mal = numerrores > 0 || tipoRes == terror;
    sCod = CodigoComp->CodigoL;
}

void TCompExpAri::Calcular(int nModo)
{
    if (nModo >= 0) CodigoComp->Ejecutar(0, nModo);
}

double TCompExpAri::GetResultado() const { return CodigoComp->Resultado; }
bool TCompExpAri::EstaVar(int nI) const { return CodigoComp->EstaVar(nI); }
const QStringList& TCompExpAri::ListaVarUtil() const { return CodigoComp->ListaVarUtil(); }
TEjeCodComp& TCompExpAri::CodComp() { return *CodigoComp; }
const TEjeCodComp& TCompExpAri::CodComp() const { return *CodigoComp; }
QString TCompExpAri::Mostrar() { return CodigoComp->MostrarJSON(); }
QString TCompExpAri::MostrarJSON() { return CodigoComp->MostrarJSON(); }
QString TCompExpAri::MostrarBase64() const { return CodigoComp->MostrarBase64(); }

void TCompExpAri::Guardar(QIODevice& st) const
{
    EscribeBloqueFuente(st, lineas);
    CodigoComp->Guardar(st);
}

QByteArray TCompExpAri::Guardar() const
{
    QByteArray datos;
    QBuffer buf(&datos);
    buf.open(QIODevice::WriteOnly);
    Guardar(buf);
    return datos;
}

// lineas is replaced as soon as the source is read, even if the code block then fails. fModificado
// makes the next OpeExpAri compile again in spite of the code just loaded. An empty source
// succeeds without reading a code block.
bool TCompExpAri::Abrir(QIODevice& st)
{
    QString sTexto;
    if (!LeeBloqueFuente(st, sTexto)) return false;
    lineas = sTexto;
    fModificado = true;
    return sTexto.isEmpty() || CodigoComp->Abrir(st);
}

// ---- Recovery and messages ----

void TCompExpAri::Acepta(Simbolos s, int n)
{
    // A match moves on to the next token and enables messages again. On a mismatch the token stays
    // where it is, and existeerror silences further mismatches so that one fault gives one
    // message.
    if (sim == s) {
        antsim = s;
        Obtsym();
        existeerror = false;
    } else if (!existeerror) {
        MarcaError(n);
        existeerror = true;
    }
}

// If sim cannot start the construct, reports n and skips tokens up to one in inicio, one in
// recovery set k, or the end. The test for dolar stops the loop, since Obtsym keeps returning it.
void TCompExpAri::CompruebaSimbolo(const TConjuntoSimbolos& inicio, int n, int k)
{
    if (!inicio.test(sim)) {
        if (!existeerror) MarcaError(n);
        const TConjuntoSimbolos& recuperacion = ConjuntoRecuperacion(k);
        while (!inicio.test(sim) && !recuperacion.test(sim) && sim != dolar) Obtsym();
    }
    // At the end of the text messages stay off; otherwise the levels above would report the same
    // missing token again on the way out.
    existeerror = sim == dolar;
}

bool TCompExpAri::CompruebaSimbolo(int nInicio, int n, int k)
{
    const TConjuntoSimbolos& inicio = ConjuntoRecuperacion(nInicio);
    CompruebaSimbolo(inicio, n, k);
    return inicio.test(sim);
}

// Also registers the variable in the code, which is how ListaVarUtil and EstaVar come to know it.
// On failure op is left as it was.
bool TCompExpAri::Resuelve(const QString& sNombre, TOperando& op)
{
    int nNumero = -1;
    int nTipo = tvNoDef;
    if (!BuscaIdentificadorCompilador(sNombre, nNumero, nTipo)) return false;
    op.a = ArgPosicion(nNumero, nivVariable);
    op.tv = TTipoVar(nTipo);
    op.tipo = TipoObjDeTipoVar(nTipo);
    CodigoComp->VarUtil(sNombre, nNumero, op.tv);
    return true;
}

// A boolean field read as a condition: false when it is 0.
TCompExpAri::TOperando TCompExpAri::SaltosDeCampo(const TOperando& campo)
{
    TOperando op = campo;
    // CreaLans points at the next instruction, so each list is created just before its jump. With
    // SI at 5, instruction 5 compares the field with 0 and belongs to lf; 6 is the plain jump in
    // lv.
    op.lf = CodigoComp->CreaLans(SI());
    Emite(RIGUAL, campo.a, ArgEntero(0), ArgNulo());
    op.lv = CodigoComp->CreaLans(SI());
    Emite(GOTOS, ArgNulo(), ArgNulo(), ArgNulo());
    return op;
}

void TCompExpAri::Emite(Nemo cod, const TArgumento& a1, const TArgumento& a2, const TArgumento& res) { CodigoComp->Emite(cod, a1, a2, res); }

int TCompExpAri::SI() const { return CodigoComp->SI; }

bool TCompExpAri::Operador(int nConjunto, int nMensaje, int nRecuperacion, Simbolos& op)
{
    if (!CompruebaSimbolo(nConjunto, nMensaje, nRecuperacion)) return false;
    op = sim;
    Acepta(sim, nMensaje);
    return true;
}

// ---- Statement ----

void TCompExpAri::InstSimple()
{
    tipoRes = tvacio;
    if (!CompruebaSimbolo(47, 50, 14)) return;
    TOperando destino;
    if (!Resuelve(ident, destino)) {
        MarcaError(72);
        // The right side is still compiled after an unknown destination, so its errors are
        // reported too.
        destino.tipo = terror;
    } else if (destino.tipo == tlistint) {
        MarcaError(108);
    }
    Acepta(sim, 50);
    const TOperando valor = RestoInstSimple();

    const TipoObj td = destino.tipo;
    const TipoObj tv = valor.tipo;
    TipoObj t = tv;
    // A side that already failed adds no message. Otherwise a real does not fit a whole-number
    // field, a boolean field takes a condition, text goes with text, and an interval cannot be
    // stored. A condition assigned to a numeric field passes and is stored as 0 or 1.
    if (td == terror || tv == terror) {
        t = terror;
    } else if ((td == tinteger && tv == treal) || (td == tboolean && tv != tboolean) || tv == tintervalo
               || tv == tvacio || ((td == tcadena) != (tv == tcadena))) {
        t = terror;
        MarcaError(73);
    }
    tipoRes = t;
    if (t == terror) return;

    if ((td == tinteger && tv == tinteger) || (td == treal && tv != tboolean) || td == tcadena) {
        Emite(RASIG, valor.a, ArgNulo(), destino.a);
        return;
    }
    // A condition stores 0 on its false exits and 1 on its true ones.
    CodigoComp->CompletaLans(valor.lf, ArgEtiqueta(SI()));
    Emite(RASIG, ArgEntero(0), ArgNulo(), destino.a);
    // With SI at 7 for the first store, 7 stores 0, this jump at 8 targets 8 + 2 = 10, and the
    // true exits arrive at 9, which stores 1. Without the jump a false result would be overwritten
    // with 1.
    Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(SI() + 2));
    CodigoComp->CompletaLans(valor.lv, ArgEtiqueta(SI()));
    Emite(RASIG, ArgEntero(1), ArgNulo(), destino.a);
}

TCompExpAri::TOperando TCompExpAri::RestoInstSimple()
{
    TOperando valor;
    CompruebaSimbolo(ConjuntoRecuperacion(48) | ConjuntoRecuperacion(15), 67, 15);
    if (sim == asignacion) {
        Acepta(asignacion, 53);
        valor = Logica(false);
    }
    return valor;
}

// ---- O, Y ----

TCompExpAri::TOperando TCompExpAri::Logica(bool fY)
{
    // One body serves two levels: with fY false it joins with O and takes its operands from
    // Logica(true); with fY true it joins with Y and takes them from Relacion. Y therefore binds
    // tighter: A O B Y C is read as A O (B Y C).
    const int nRecuperacion = fY ? 22 : 21;
    const Simbolos simOp = fY ? opysim : oposim;
    TOperando izq;
    if (!CompruebaSimbolo(fY ? 55 : 54, 37, nRecuperacion)) return izq;
    izq = fY ? Relacion() : Logica(true);
    while (sim == simOp) {
        Acepta(simOp, 37);
        // Y goes on to the right side when the left holds, O when it fails.
        CodigoComp->CompletaLans(fY ? izq.lv : izq.lf, ArgEtiqueta(SI()));
        // The patch above has to come before this call, while SI() is still the first instruction
        // of the right side.
        TOperando der = fY ? Relacion() : Logica(true);
        if (izq.tipo == tboolean && der.tipo == tboolean) {
            // In A Y B either side can make the whole false, so the false exits are merged, while
            // the true exits left are those of B. O mirrors this.
            if (fY) der.lf = CodigoComp->FusionaLans(izq.lf, der.lf);
            else der.lv = CodigoComp->FusionaLans(izq.lv, der.lv);
            izq = der;
        } else {
            // Only conditions combine: a value has no exits to patch.
            const bool fYaFallido = izq.tipo == terror || der.tipo == terror || izq.tipo == tvacio || der.tipo == tvacio;
            if (!fYaFallido) MarcaError(fY ? 94 : 95);
            izq.tipo = terror;
        }
        CompruebaSimbolo(ConjuntoRecuperacion(nRecuperacion), 37, nRecuperacion);
    }
    return izq;
}

// ---- Comparison ----

TCompExpAri::TOperando TCompExpAri::Relacion()
{
    TOperando s1;
    if (!CompruebaSimbolo(56, 37, 23)) return s1;
    s1 = Aritmetica(false);
    // FactorParentesis sets fFinLisVar when it closes a list. It is saved and cleared here so
    // that, after the second operand, it speaks of the right side alone.
    const bool fListaIzq = fFinLisVar;
    fFinLisVar = false;

    CompruebaSimbolo(ConjuntoRecuperacion(62) | ConjuntoRecuperacion(23), 68, 23);
    Simbolos op = igual;
    if (!ConjuntoRecuperacion(62).test(sim) || !Operador(62, 44, 29, op)) return s1;
    TOperando s2 = Aritmetica(false);
    const bool fListaDer = fFinLisVar;

    // A date or time literal compared with a text is compared as its text.
    if (fEsFecha || fEsHora) {
        TOperando* lado = nullptr;
        if (s1.tipo == tcadena && s2.tipo == treal) lado = &s2;
        else if (s2.tipo == tcadena && s1.tipo == treal) lado = &s1;
        if (lado) {
            lado->a = ArgCadena(InsTexto(fEsFecha ? sFecha : sHora));
            lado->tipo = tcadena;
            lado->tv = tvNoDef;
        }
        // Cleared whether or not a side was converted, so that this literal does not affect a
        // later comparison.
        fEsFecha = fEsHora = false;
        sFecha.clear();
        sHora.clear();
    }

    TOperando res;
    res.tipo = tboolean;
    const TipoObj L = s1.tipo;
    const TipoObj R = s2.tipo;
    auto error = [&](int n) {
        res.tipo = terror;
        MarcaError(n);
    };
    // Different types pass when one side is a whole number, an interval or a list: tinteger with
    // treal is accepted, treal with tcadena is not. A whole number against a text passes here and
    // is refused with 111 below.
    if (L != R && L != tinteger && R != tinteger && !EsAgregado(L) && !EsAgregado(R)) error(83);
    // A condition has no value to compare (the rule names booleans against whole numbers).
    if (res.tipo != terror && (L == tboolean || R == tboolean) && L != tvacio && R != tvacio) error(83);
    if (R == tvacio) error(112);
    // Both lists went into the same expression list, where nothing separates them.
    if (fListaIzq && fListaDer) {
        CodigoComp->BorrarExp();
        error(103);
    }
    if (L == tintervalo && R == tintervalo) error(105);
    if (res.tipo != terror && (L == tintervalo || R == tintervalo) && op != igual && op != distinto) error(106);
    if (L != R && (L == tcadena || R == tcadena) && L != tintervalocad && R != tintervalocad) error(111);
    if (L == terror || R == terror) res.tipo = terror;

    if (res.tipo != tboolean) {
        // A failed comparison emits no code; its list is dropped so that the next one starts
        // empty.
        if (fListaIzq || fListaDer) CodigoComp->BorrarExp();
        fFinLisVar = false;
        return res;
    }
    if (fListaIzq || fListaDer) {
        // The list may stand on either side without turning the operator round, because
        // ComparaLista refuses the operators for which the order counts.
        ComparaLista(op, fListaIzq ? s2 : s1, res);
        return res;
    }
    if (op == iigual || op == ddistinto) {
        MarcaError(102);
    } else {
        // The comparison jumps when it holds; the GOTOS after it is reached when it does not. For
        // x > 3 from SI 1, instruction 1 is RMAY in lv and 2 is the GOTOS in lf.
        res.lv = CodigoComp->CreaLans(SI());
        Emite(OpcodeRelacional(op), s1.a, s2.a, ArgNulo());
    }
    res.lf = CodigoComp->CreaLans(SI());
    Emite(GOTOS, ArgNulo(), ArgNulo(), ArgNulo());
    return res;
}

void TCompExpAri::ComparaLista(Simbolos op, const TOperando& unico, TOperando& res)
{
    fLisVar = false;
    fFinLisVar = false;
    const int n = CodigoComp->LonVarExp();
    auto falso = [&] {
        res.lf = CodigoComp->FusionaLans(res.lf, CodigoComp->CreaLans(SI()));
        Emite(GOTOS, ArgNulo(), ArgNulo(), ArgNulo());
    };
    TArgumento e;
    if (op == igual || op == distinto) {
        // One element that matches is enough.
        for (int k = 1; k <= n; ++k) {
            CodigoComp->VarExp(k, e);
            // For x = (1;2;3) from SI 1, instructions 1 to 3 are RIGUAL and share the true exit;
            // 4, the closing GOTOS, is reached when none matched.
            res.lv = CodigoComp->FusionaLans(res.lv, CodigoComp->CreaLans(SI()));
            Emite(op == igual ? RIGUAL : RDIST, unico.a, e, ArgNulo());
        }
    } else if (op == iigual || op == ddistinto) {
        // Every element must hold, and the operand must have exactly n answers.
        for (int k = 1; k <= n; ++k) {
            CodigoComp->VarExp(k, e);
            // When the element holds, the jump passes over the false exit: at SI 4 the target is
            // 6, and the GOTOS at 5 is reached on failure.
            Emite(op == iigual ? RIGUAL : RDIST, unico.a, e, ArgEtiqueta(SI() + 2));
            falso();
        }
        res.lv = CodigoComp->CreaLans(SI());
        // The loop tests the listed values one by one without counting the answers; ELON adds the
        // check against n.
        Emite(ELON, unico.a, ArgReal(n), ArgNulo());
        falso();
    } else {
        MarcaError(102);
    }
    falso();
    // One expression list serves the whole compilation; members left in it would be taken for part
    // of the next list.
    CodigoComp->BorrarExp();
}

// ---- Simple expression and term ----

TCompExpAri::TOperando TCompExpAri::Aritmetica(bool fTermino)
{
    // One body for two levels again: fTermino joins factors, otherwise terms are joined, so
    // products are grouped before sums. In a + b * c the code for b * c is emitted before RSUM.
    const int nRecuperacion = fTermino ? 25 : 24;
    TOperando A;
    if (!CompruebaSimbolo(fTermino ? 58 : 57, fTermino ? 39 : 38, nRecuperacion)) return A;
    Simbolos op = mas;
    if (!fTermino && (sim == mas || sim == menos)) Operador(65, 47, 32, op);   // a sign makes no code

    A = fTermino ? Factor() : Aritmetica(true);
    // P is the type of the result so far, L that of the operand read last. Once P is real it does
    // not go back to whole, and once it is terror it stays so.
    TipoObj P = A.tipo;
    TipoObj L = A.tipo;
    const int nOperadores = fTermino ? 64 : 63;
    while (ConjuntoRecuperacion(nOperadores).test(sim)) {
        Operador(nOperadores, fTermino ? 46 : 45, fTermino ? 31 : 30, op);
        const TOperando B = fTermino ? Factor() : Aritmetica(true);
        const TipoObj R = B.tipo;
        auto error = [&](int n) {
            P = terror;
            MarcaError(n);
        };
        // A whole-number variable is refused as an operand, while a constant or a temporary of the
        // same type passes.
        auto campoCodigo = [](const TOperando& o, TipoObj t) {
            return t == tinteger && o.a.t == posicion && o.a.p.niv == nivVariable;
        };
        auto campoFecha = [](const TOperando& o, TipoObj t) {
            return t == treal && EsCampoRegistrado(o.a) && EsCampoFechaHora(o.tv);
        };
        // Conditions have no value: any boolean side is refused.
        const bool fBooleano = L == tboolean || R == tboolean;
        if (L == terror || R == terror) error(84);
        if (campoCodigo(A, L) || campoCodigo(B, R)) error(84);
        if (campoFecha(A, L) || campoFecha(B, R)) error(84);
        if (fTermino && op == divsim && (L == treal || R == treal)) error(86);
        if (!fTermino && fBooleano) error(84);
        if (R == tvacio) error(112);
        if (L == tlistint || R == tlistint) error(109);
        if (L == tcadena || R == tcadena) error(110);
        if (fTermino && fBooleano) error(85);

        // divreal gives a real even for two whole numbers; divsim, which refuses reals, keeps
        // tinteger.
        if (P != terror && ((L == tinteger && R == treal) || (fTermino && op == divreal))) P = treal;
        if (P != terror && P != tboolean) {
            // Each operator gets its own temporary, which becomes the next left operand: a + b + c
            // gives T1 = a + b, then T2 = T1 + c. After an error the loop goes on reading and
            // checking but emits nothing.
            const TArgumento T = ArgPosicion(CodigoComp->CreaVarTemp(desp, tvNumMet), nivTemporal);
            if (op == divreal || op == divsim) Emite(RDIVI, A.a, B.a, T);
            else if (P == tinteger || P == treal) Emite(op == mas ? RSUM : op == menos ? RDIF : RMULT, A.a, B.a, T);
            A.a = T;
            A.tv = tvNoDef;
        }
        L = R;
    }
    A.tipo = P;
    CompruebaSimbolo(ConjuntoRecuperacion(nRecuperacion), 66, nRecuperacion);
    return A;
}

// ---- Factors ----

QString MensajeAnidamientoExcesivo()
{
    return Tr("La expresión tiene más de %1 niveles de anidamiento").arg(nMaxAnidamiento);
}

// The text enters the pool even after a message, so the caller has an index to work with. Length
// is measured on the stored form: a\b has three characters but counts as four.
int TCompExpAri::InsTexto(const QString& sTexto)
{
    if (const char32_t c = PrimerCaracterFueraWindows1252(sTexto)) {
        const QString sCar = QString::fromUcs4(&c, 1);
        MenErrorTexto(Tr("El carácter '%1' (U+%2) no se puede guardar en la condición compilada")
                          .arg(sCar, QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
        tipoRes = terror;
    } else if (AWindows1252(TCodComp::CadenaDePool(sTexto)).size() > nMaxLonCadena) {
        // The stored form (backslashes doubled) would cut it: the code read
        // back would differ.
        MenErrorTexto(Tr("El texto tiene más de %1 caracteres y no se puede guardar en la condición compilada")
                          .arg(nMaxLonCadena));
        tipoRes = terror;
    }
    return CodigoComp->InsCadena(sTexto);
}

TCompExpAri::TOperando TCompExpAri::Factor()
{
    // Every way down the grammar passes here: bound it, and end the text so
    // the levels above unwind at once.
    if (nProfundidad >= nMaxAnidamiento || fDemasiadoProfundo) {
        if (!fDemasiadoProfundo) MenErrorTexto(MensajeAnidamientoExcesivo());
        // Stays set for the rest of the compilation, so the message appears once and later factors
        // fail at once.
        fDemasiadoProfundo = true;
        tipoRes = terror;
        nCol = nLong + 1;
        sim = dolar;
        TOperando op;
        op.tipo = terror;
        return op;
    }
    ++nProfundidad;
    // The destructor gives the level back on every return below.
    struct TSale {
        int& n;
        ~TSale() { --n; }
    } sale{nProfundidad};
    if (!CompruebaSimbolo(59, 40, 26)) return TOperando();
    switch (sim) {
    case abrepar: return FactorParentesis();
    case identificador:
    case cadena: return FactorNombre();
    case opnosim: {
        Acepta(opnosim, 40);
        // Negation needs no instruction: the exits change places. The operand is a whole Relacion,
        // so negating x > 3 needs no brackets, and the jump of its RMAY becomes the false exit.
        TOperando op = Relacion();
        std::swap(op.lf, op.lv);
        return op;
    }
    case arrobasim: Acepta(arrobasim, 40); return Factor();
    default: break;
    }
    if (ConjuntoRecuperacion(61).test(sim)) return Constante();
    return FuncionInterna();
}

TCompExpAri::TOperando TCompExpAri::FactorParentesis()
{
    // Taken before Acepta changes antsim: the operator in front of the bracket decides whether a
    // single value counts as a list.
    const Simbolos previo = antsim;
    Acepta(abrepar, 40);
    TOperando x = Logica(false);
    if (sim == puntocoma) {
        // fLisVar is set while a list is being read, which is how a list inside another is
        // noticed.
        if (fLisVar) MarcaError(101);
        fLisVar = true;
        if (!EsElementoLista(x.tipo)) MarcaError(107);
        CodigoComp->InsVarExp(x.a);
        while (sim == puntocoma) {
            Acepta(puntocoma, 100);
            const TOperando e = Relacion();
            if (!EsElementoLista(e.tipo)) MarcaError(107);
            x.lf = CodigoComp->FusionaLans(x.lf, e.lf);
            x.lv = CodigoComp->FusionaLans(x.lv, e.lv);
            CodigoComp->InsVarExp(e.a);
        }
        fFinLisVar = true;
        fLisVar = false;
        CompruebaSimbolo(ConjuntoRecuperacion(26), 66, 26);
    } else if (previo == iigual || previo == ddistinto) {
        // After == and != one value in brackets is a list of one.
        if (fLisVar) MarcaError(101);
        if (!EsElementoLista(x.tipo)) MarcaError(107);
        // x == (3) thus goes through ComparaLista with n = 1, and ELON checks for exactly one
        // answer.
        CodigoComp->InsVarExp(x.a);
        fFinLisVar = true;
    }
    Acepta(cierrapar, 41);
    return x;
}

TCompExpAri::TOperando TCompExpAri::FactorNombre()
{
    TOperando op;
    const QString sNombre = ident;
    const bool fTexto = sim == cadena;
    // A string literal is looked up as a name first, so quoted text that matches a variable means
    // that variable; it becomes a constant when the lookup fails.
    if (Resuelve(sNombre, op)) {
        Acepta(sim, 40);
        return op.tipo == tboolean ? SaltosDeCampo(op) : op;
    }
    if (fTexto) {
        op.a = ArgCadena(InsTexto(sNombre));
        op.tipo = tcadena;
    } else {
        MarcaError(72);
        op.tipo = terror;
    }
    Acepta(sim, 40);
    return op;
}

TCompExpAri::TOperando TCompExpAri::Constante()
{
    TOperando op;
    if (!CompruebaSimbolo(61, 17, 28)) return op;
    op.tipo = treal;
    switch (sim) {
    case numero:
        if (tiponum == integersim) {
            int n = 0;
            RedondeoEntero(num, n);
            op.a = ArgEntero(n);
            op.tipo = tinteger;
        } else {
            op.a = ArgReal(num);
        }
        break;
    case intervalo:
        op.a = ArgIntervalo(num, num1);
        op.tipo = tintervalo;
        if (num1 < num) MarcaError(104);
        break;
    case intervalocad: {
        // Kept in a statement of its own because C++ does not fix the order in which the arguments
        // of a call are evaluated.
        const int nInf = InsTexto(ident);   // the lower bound enters the pool first
        op.a = ArgIntervaloCad(nInf, InsTexto(ident1));
        op.tipo = tintervalocad;
        // The order is by character code, with case: Z to a is accepted, a to Z gives 104.
        if (QString::compare(ident1, ident, Qt::CaseSensitive) < 0) MarcaError(104);
        break;
    }
    case cadena:
    case vaciocadsim:
        op.a = ArgCadena(InsTexto(sim == cadena ? ident : QString()));
        op.tipo = tcadena;
        break;
    case multi:
    // The special marks are reserved reals of type treal, so they follow the same type rules as a
    // real number; multi and noconsim share one value.
    case noconsim: op.a = ArgReal(dEspMas); break;
    case ampersand: op.a = ArgReal(dEspAmpersand); break;
    case vaciosim: op.a = ArgReal(dEspVacio); break;
    case guionsim: op.a = ArgReal(dEspGuion); break;
    case verdadero:
    case falso:
        // A constant condition has a single exit: verdadero puts its jump in lv, falso in lf.
        op.tipo = tboolean;
        (sim == verdadero ? op.lv : op.lf) = CodigoComp->CreaLans(SI());
        Emite(GOTOS, ArgNulo(), ArgNulo(), ArgNulo());
        break;
    default: break;
    }
    // The token is passed last, because reading the next one overwrites sim, ident and num, which
    // the cases above use.
    Acepta(sim, 17);
    return op;
}
