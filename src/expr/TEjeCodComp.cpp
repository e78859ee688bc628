/*
 * Runs compiled quadruples against a data source. A run fills the registers from the source,
 * executes instructions from index 0 until FIN and writes the first register back as the result;
 * an error on the way stores nothing and leaves a missing value. Simple numeric steps are decoded
 * into pointers and run inside the main loop, while the rest go through a general step that picks
 * a handler by the instruction's type. Handlers share the current instruction, its operands and
 * the jump target as members, so the general step sets instruction and target before calling one.
 * A handler returns true only when it has jumped.
 */
#include "expr/TEjeCodComp.h"

#include "expr/Estadisticas.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "expr/RutinasEjecucion.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Relies on Nemo listing the comparisons in one unbroken run from RIGUAL to RMAYEQ. An opcode
// inserted between them would count as a comparison and so skip the missing-value check and store
// no result.
bool esComparacion(Nemo cod) { return cod >= RIGUAL && cod <= RMAYEQ; }

// The code a special answer takes in a code list.
double codigoEspecial(double r)
{
    if (IgualReal(r, dEspVacio)) return -2;
    if (IgualReal(r, dEspAmpersand)) return -4;
    if (IgualReal(r, dEspMas)) return -3;
    if (IgualReal(r, dEspGuion)) return -5;
    return r;
}

bool algunCodigo(const TIntegerList& il, auto&& cumple)
{
    // An empty list matches nothing, so comparing one with a number makes RDIST jump and RIGUAL
    // fall through.
    for (int c : il)
        if (cumple(double(c))) return true;
    return false;
}

bool truncaEntero64(double x, double& d)
{
    // Written as a negated "less than" so that NaN is refused too. The bound lies just under 2^63,
    // beyond which the cast to long long would be undefined. The fraction is dropped towards zero:
    // -2.7 gives -2.
    if (!(std::fabs(x) < 9.2e18)) return false;
    d = double(static_cast<long long>(std::trunc(x)));
    return true;
}

}   // namespace

TEjeCodComp::TEjeCodComp(TEstudioQue* est) : TCodComp(est), pFuente(&FuenteDatosDiseno()) {}

bool TEjeCodComp::Ejecutar(int /*Reg*/, int /*nModo*/)
{
    sError.clear();
    nReg = -1;
    // ACUM, NUMERA and GRUPOS read these two, so a run started here computes them with no earlier
    // value: ACUM of 5 gives 0 + 5.
    dValorAnt = 0;
    dValorAnt2 = dValorPerdido;
    CargaRegistros();
    if (!EjecutaCodigo()) {
        Resultado = dValorPerdido;
        return false;
    }
    DevuelveResultado();
    return true;
}

void TEjeCodComp::CargaRegistros()
{
    for (TRegVar& reg : listaVarReg) {
        // An nVar of -1 stands for the record's active flag and 0 or more for a variable; a
        // register with a lower value takes nothing from the source.
        const int k = reg.nVar;
        if (k == -1) {
            if (pFuente->DameDatoActivo(nReg)) reg.r = 1;
        } else if (k >= 0) {
            // Lists go to il, text to s, and the rest to r. The special and empty answers are
            // tested before the number is read, because r must then hold their reserved constant.
            if (reg.tipo == tvMul || reg.tipo == tvVir) reg.il = pFuente->DameDatoCodigos(nReg, k);
            else if (reg.tipo == tvAlf) reg.s = pFuente->DameDatoTexto(nReg, k).left(nMaxLonTextoReg);
            else if (pFuente->EsDatoMas(nReg, k)) reg.r = dEspMas;
            else if (pFuente->EsDatoAmpersand(nReg, k)) reg.r = dEspAmpersand;
            else if (pFuente->EsDatoGuion(nReg, k)) reg.r = dEspGuion;
            else if (pFuente->EsDatoVacio(nReg, k)) reg.r = dEspVacio;
            else reg.r = pFuente->DameDatoNumero(nReg, k);
        }
    }
}

bool TEjeCodComp::EjecutaCodigo()
{
    nCod = 0;
    ffin = false;
    if (fSoloGeneral) return EjecutaGeneral();
    // Decoded steps are kept between runs. They point at the registers, not at copies, so newly
    // loaded values are seen without decoding again; a change to the code or a move of the
    // registers has to come with a new nGeneracion.
    if (nGenDecodificada != nGeneracion) Decodifica();
    // Steps are counted when a forward run ends on a backward jump: nInicio is
    // where the run would have started had it skipped nothing, nLimite the
    // first instruction it may not reach (the end of the code, or the step
    // limit). A forward jump only moves nInicio; while the limit lies past the
    // end of the code it stays there, so nLimite is worked out again on a
    // forward jump only when the limit is near.
    int64_t nHechos = 0;
    int nInicio = 0;
    int nLimite = 0;
    const auto limite = [&] {
        nLimite = int(std::min<int64_t>(nCodigo, int64_t(nInicio) + nMaxPasosEjecucion - nHechos));
    };
    // Moves nInicio by the instructions skipped, so that n - nInicio remains the steps done in
    // this run. Starting at 0, a jump from 3 to 10 adds 10 - 3 - 1 = 6, and at 10 the count is 10
    // - 6 = 4, for steps 0 to 3.
    const auto adelante = [&](int nDesde, int nA) {
        nInicio += nA - nDesde - 1;
        if (nLimite < nCodigo) limite();
    };
    limite();
    // The decoded steps keep their operands in locals; the members the
    // general handlers read are brought up to date before each of those and
    // at the end.
    double x = dValor1, y = dValor2, d3 = dValor3;
    const auto vuelca = [&] {
        dValor1 = x;
        dValor2 = y;
        dValor3 = d3;
    };
    const TPaso* const pasos = aPasos.data();
    int n = nCod;
    for (;;) {
        // nLimite is the lower of the code's end and the step limit, so one test serves both and
        // the cause is told apart only on failure. A jump without a valid label arrives here as
        // -1.
        if (n < 0 || n >= nLimite) {
            vuelca();
            nCod = n;
            sError = TextoErrorEjecucion(n < 0 || n >= nCodigo ? eeSaltoFuera : eeLimitePasos);
            return false;
        }
        const int nAntes = n;
        const TPaso& p = pasos[n];
        if (p.fDirecta) {
            // Plain arithmetic and comparisons of numbers: the same values,
            // missing values and jumps as EjecutaNumerica. The comparisons
            // repeat those of CalculaNumerica on purpose (one switch here).
            x = *p.a;
            // Both operands are copied before the result is stored, since p.res may point at the
            // register just read, as when a register is increased in place.
            y = *p.b;
            bool fSalta = false;
            switch (p.cod) {
            case RIGUAL: fSalta = IgualReal(x, y); break;
            case RDIST: fSalta = !IgualReal(x, y); break;
            case RMEN: fSalta = x < y; break;
            case RMENEQ: fSalta = x <= y; break;
            case RMAY: fSalta = x > y; break;
            case RMAYEQ: fSalta = x >= y; break;
            default: {
                if (EsPerdido(x) || EsPerdido(y)) {
                    // d3 is left alone here, just as EjecutaNumerica returns before touching
                    // dValor3 when an operand is missing.
                    if (p.res) *p.res = dValorPerdido;
                    ++n;
                    continue;
                }
                double d = x;
                switch (p.cod) {
                case RSUM: d = x + y; break;
                case RDIF: d = x - y; break;
                case RMULT: d = x * y; break;
                case RDIVI: d = x / y; break;
                default: break;   // RASIG
                }
                d3 = d;
                if (p.res) *p.res = d;
                ++n;
                continue;
            }
            }
            if (!fSalta || !p.fEtiqueta) {
                ++n;
                continue;
            }
            n = p.nSalto;
        } else {
            vuelca();
            nCod = n;
            const TFinPaso fp = PasoGeneral();
            n = nCod;
            x = dValor1;
            y = dValor2;
            d3 = dValor3;
            if (fp == fpFin) return true;
            if (fp == fpSigue) {
                // A statistics instruction moves past its carriers without jumping. Treating that
                // as a forward skip keeps the carriers out of the step count, as in
                // EjecutaGeneral.
                if (n != nAntes + 1) adelante(nAntes, n);
                continue;
            }
        }
        if (n > nAntes) {
            adelante(nAntes, n);
            continue;
        }
        // A jump backwards or to itself closes the run. Continuing the example in adelante, a jump
        // from 12 to 2 adds 12 - 6 + 1 = 7 steps: 0 to 3 and 10 to 12. The next run then starts at
        // 2.
        nHechos += nAntes - nInicio + 1;
        nInicio = n;
        limite();
    }
}

// The reference the decoded steps are checked against: every step counted.
bool TEjeCodComp::EjecutaGeneral()
{
    int nPasos = 0;
    for (;;) {
        if (nCod < 0 || nCod >= nCodigo) {
            sError = TextoErrorEjecucion(eeSaltoFuera);
            return false;
        }
        // The position is checked before the count, so leaving the code just as the steps run out
        // is reported as a jump outside. EjecutaCodigo chooses its message in the same order.
        if (++nPasos > nMaxPasosEjecucion) {
            sError = TextoErrorEjecucion(eeLimitePasos);
            return false;
        }
        if (PasoGeneral() == fpFin) return true;
    }
}

TEjeCodComp::TFinPaso TEjeCodComp::PasoGeneral()
{
    Inst = &Codigo[size_t(nCod)];
    // Carriers of a statistics instruction that failed before moving past them also come through
    // here, and each then counts as a step.
    if (Inst->cod == NADA) {
        ++nCod;
        return fpSigue;
    }
    if (Inst->cod == FIN) {
        ffin = true;
        return fpFin;
    }
    if (Inst->res.t == etiqueta) {
        // Set before any handler runs, because Salta takes its target from here. Label 5 gives
        // index 4; a label of 0 or less gives -1, which both loops refuse.
        nSalto = Inst->res.e > 0 ? Inst->res.e - 1 : -1;   // labels are 1-based
        if (Inst->cod == GOTOS) {
            nCod = nSalto;
            return fpSalta;
        }
    }
    bool fSalto = false;
    switch (Inst->btipo) {
    case ctNumerica: fSalto = EjecutaNumerica(); break;
    case ctIntervalo: fSalto = EjecutaIntervalo(); break;
    case ctMultiple: fSalto = EjecutaMultiple(); break;
    case ctMultipleIntervalo: fSalto = EjecutaMultipleIntervalo(); break;
    case ctTexto: fSalto = EjecutaTexto(); break;
    default: break;
    }
    if (fSalto) return fpSalta;
    ++nCod;
    return fpSigue;
}

// Plain arithmetic and comparisons of numbers, constants or registers, run
// from the decoded step with the same values, missing values and jumps as
// EjecutaNumerica.
void TEjeCodComp::Decodifica()
{
    // Sized once and not grown afterwards: steps with constant operands point into their own ka
    // and kb, and a reallocation would leave those pointers dangling.
    aPasos.assign(size_t(nCodigo), TPaso{});
    const auto operando = [this](const Tr& a, double& k) -> const double* {
        // Must agree with LeeNumero for the numeric class: an unknown register reads as -1, and
        // texts, intervals and null arguments read as 0.
        switch (a.t) {
        case enteros: k = a.i; break;
        case reales: k = a.r; break;
        case posicion:
            if (const TRegVar* reg = BuscaReg(a.p)) return &reg->r;
            k = -1;
            break;
        default: k = 0; break;
        }
        return &k;
    };
    for (size_t n = 0; n < aPasos.size(); ++n) {
        const Instruccion& ins = Codigo[n];
        TPaso& p = aPasos[n];
        p.cod = ins.cod;
        p.fEtiqueta = ins.res.t == etiqueta;
        p.nSalto = p.fEtiqueta && ins.res.e > 0 ? ins.res.e - 1 : -1;
        const bool fOperacion = ins.cod == RSUM || ins.cod == RDIF || ins.cod == RMULT || ins.cod == RDIVI
                                || ins.cod == RASIG || esComparacion(ins.cod);
        // A text as first operand stays with the general step, because EjecutaNumerica also loads
        // it into sValor1, which a direct step would not do.
        p.fDirecta = ins.btipo == ctNumerica && fOperacion && ins.arg1.t != cadenas;
        if (!p.fDirecta) continue;
        p.a = operando(ins.arg1, p.ka);
        p.b = operando(ins.arg2, p.kb);
        if (ins.res.t == posicion)
            if (TRegVar* reg = BuscaReg(ins.res.p)) p.res = &reg->r;
    }
    nGenDecodificada = nGeneracion;
}

void TEjeCodComp::DevuelveResultado()
{
    if (listaVarReg.empty()) {
        Resultado = dValorPerdido;
        return;
    }
    // The first register is the one that receives the statement's value, so its variable decides
    // where the result is stored.
    const TRegVar& R = listaVarReg.front();
    const int k = R.nVar;
    const double v = R.r;
    if (k >= 0) {
        int n = 0;
        if (R.tipo == tvAlf) pFuente->GuardaDatoTexto(nReg, k, R.s);
        else if (EsPerdido(v)) pFuente->GuardaDatoTexto(nReg, k, QString());
        else {
            // These two types are stored as whole numbers; a value that RedondeoEntero refuses is
            // stored as a real instead.
            if ((R.tipo == tvCatNom || R.tipo == tvBoolean) && RedondeoEntero(v, n)) pFuente->GuardaDatoEntero(nReg, k, n);
            else pFuente->GuardaDatoReal(nReg, k, v);
            // Not reached for text or missing results, so dValorAnt keeps the last number stored.
            dValorAnt = v;
        }
    } else if (k == -1) {
        pFuente->GuardaDatoActivo(nReg, v == 1);
    }
    Resultado = v;
}

// A comparison or test that holds jumps, when the instruction has a target.
bool TEjeCodComp::Salta()
{
    // A comparison that holds but has no label changes nothing; returning false lets PasoGeneral
    // advance to the next instruction.
    if (Inst->res.t != etiqueta) return false;
    nCod = nSalto;
    return true;
}

void TEjeCodComp::GuardaReal(double d)
{
    // A result that is not addressed to a register is dropped.
    if (Inst->res.t == posicion) PonValorReg(Inst->res.p, d);
}

void TEjeCodComp::GuardaTexto(const QString& s)
{
    if (Inst->res.t == posicion) PonTextoReg(Inst->res.p, s);
}

// Writes only the outputs that the argument's kind supplies and leaves the others as they were, so
// callers must clear the flags they test afterwards.
void TEjeCodComp::LeeNumero(const Tr& a, double& d, double& dSup, bool& fInt, const TIntegerList*& il, bool& fMul,
                            uint8_t clase)
{
    const bool fListas = clase == ctMultiple || clase == ctMultipleIntervalo;
    switch (a.t) {
    case enteros: d = a.i; break;
    case reales: d = clase == ctMultiple ? codigoEspecial(a.r) : a.r; break;
    case interval:
        if (clase == ctNumerica) d = 0;
        else if (clase != ctMultiple) {
            d = a.r1;
            dSup = a.r2;
            fInt = true;
        }
        break;
    case posicion: {
        const TRegVar* reg = BuscaReg(a.p);
        // il points at the register's own list, not at a copy, so it follows later changes to that
        // register. Other registers are read through r, even when the instruction is of a list
        // class.
        if (fListas && reg && a.p.niv == nivVariable && (reg->tipo == tvMul || reg->tipo == tvVir)) {
            il = &reg->il;
            fMul = true;
        } else {
            d = reg ? reg->r : -1;
        }
        break;
    }
    case cadenas:
    case intervalcad:
        if (clase == ctNumerica) d = 0;
        break;
    default: break;
    }
}

bool TEjeCodComp::EjecutaNumerica()
{
    // A null argument leaves its output untouched, so without this reset a one-operand instruction
    // would see the second operand of an earlier step, and a missing value there would make its
    // result missing.
    dValor1 = 0;
    dValor2 = 0;
    LeeNumero(Inst->arg1, dValor1, dValor11, fInt1, ilValor1, fMul1, ctNumerica);
    LeeNumero(Inst->arg2, dValor2, dValor21, fInt2, ilValor2, fMul2, ctNumerica);
    if (Inst->arg1.t == cadenas) sValor1 = LeerCadena(Inst->arg1.i);
    const bool fComparacion = esComparacion(Inst->cod);
    // Comparisons go on even with a missing operand and compare its reserved value as a number;
    // other operations store a missing result at once.
    if (!fComparacion && (EsPerdido(dValor1) || EsPerdido(dValor2))) {
        GuardaReal(dValorPerdido);
        return false;
    }
    bool fSalto = false;
    // Starts from the previous result, which is what an operation that succeeds without setting d
    // stores again.
    double d = dValor3;
    bool ok = false;
    try {
        ok = CalculaNumerica(d, fSalto);
    } catch (const std::exception&) {
        ok = false;
    }
    // A refused conversion, an invalid date or an exception all end as a missing value, and the
    // run goes on.
    dValor3 = ok ? d : dValorPerdido;
    if (fSalto) return Salta();
    if (!fComparacion) GuardaReal(dValor3);
    return false;
}

bool TEjeCodComp::CalculaNumerica(double& d, bool& fSalta)
{
    const double x = dValor1;
    const double y = dValor2;
    int n = 0;
    int m = 0;
    TDateTime dt = 0;
    int a = 0, b = 0, c = 0;
    switch (Inst->cod) {
    case RSUM: d = x + y; break;
    case RDIF: d = x - y; break;
    case RMULT: d = x * y; break;
    case RDIVI: d = x / y; break;
    case CONV:
        if (!RedondeoEntero(x, n)) return false;
        d = n;
        break;
    case RSIG: d = -x; break;
    case RABS: d = std::fabs(x); break;
    case RMAX: d = x > y ? x : y; break;
    case RMIN: d = x < y ? x : y; break;
    case RPOWER: d = std::pow(x, y); break;
    case RASIG: d = x; break;
    case RIGUAL: fSalta = IgualReal(x, y); break;
    case RDIST: fSalta = !IgualReal(x, y); break;
    case RMEN: fSalta = x < y; break;
    case RMENEQ: fSalta = x <= y; break;
    case RMAY: fSalta = x > y; break;
    case RMAYEQ: fSalta = x >= y; break;
    case MENCIO: d = pFuente->DameNumMenciones(Inst->arg1.i); break;
    case CARACT: d = pFuente->DameNumCaracteres(Inst->arg1.i); break;
    case MEDIA: case MAXIMO: case MINIMO: case MINRAN: case MAXRAN: case DESVTIP: case VARIANZA:
    case SUMA: case XSUMA: case XMEDIA: case XDESV: case XVARI: case MAXIDX: case MINIDX: case REPE: case RANKING:
        return EstadisticaLista(d);
    case EXPON: d = std::exp(x); break;
    case LNEP: d = std::log(x); break;
    case LOGARIT: d = std::log10(x); break;
    case NUMALE:
        if (!RedondeoEntero(x, n)) return false;
        // The upper bound of bounded is excluded, so n = 3 draws from 0 to 3. The widening to 64
        // bits keeps n + 1 from overflowing at the largest int.
        d = n > 0 ? double(QRandomGenerator::global()->bounded(qint64(n) + 1)) : 0;
        break;
    case RAIZC: d = std::sqrt(x); break;
    // The first operand is the degree and the second the radicand: x = 3 and y = 8 give 2.
    case RAIZN: d = std::pow(y, 1 / x); break;
    case REDON:
        // An infinity or NaN is written as INF or NAN, which does not read back.
        if (!RedondeoEntero(y, n) || !std::isfinite(x)) return false;
        // Rounds by printing and reading back: 3.14159 with n = 2 prints as 3.14, padded to ten
        // characters and then trimmed. The clamp makes a negative n round to units.
        d = QString::asprintf("%10.*f", std::clamp(n, 0, 18), x).trimmed().toDouble();
        break;
    case TRUNCA: return truncaEntero64(x, d);
    case ACUM: d = dValorAnt + x; break;
    // Reverses a scale that runs from 1 to y: on 1 to 5, an answer of 2 becomes 5 + 1 - 2 = 4.
    case CAMBESC: d = y + 1 - x; break;
    // Counts up to x and begins again: with x = 3, a previous value of 2 gives 3, and a previous 3
    // gives 1 because 4 > 3.
    case NUMERA: d = dValorAnt + 1 > x ? 1 : dValorAnt + 1; break;
    case ANYOS: case MESES: case DIAS: d = DiferenciaFechas(Inst->cod, x, y); break;
    case HORAS: case MINUT: case SEGUN: d = DiferenciaHoras(Inst->cod, x, y); break;
    case GRUPOS:
        // An unchanged x keeps the current group number and a new one opens the next: with
        // dValorAnt 4 and dValorAnt2 7, x = 7 gives 4 and x = 8 gives 5.
        if (x == dValorAnt2) d = dValorAnt;
        else {
            d = dValorAnt + 1;
            dValorAnt2 = x;
        }
        break;
    case LAST: {
        const QString s = pFuente->DameDatoAnterior(Inst->arg1.i);
        if (s.isEmpty()) break;
        bool ok = false;
        // Takes the piece after the last semicolon, so "2;5;9" gives 9. Without a semicolon
        // lastIndexOf returns -1 and the whole text is read. An empty or non-numeric text leaves d
        // at the previous result.
        const int nUlt = s.mid(s.lastIndexOf(QLatin1Char(';')) + 1).trimmed().toInt(&ok);
        if (ok) d = nUlt;
        break;
    }
    case STR2INT:
        if (!RedondeoEntero(x, n)) return false;
        d = n;
        break;
    case STR2FLT: d = x; break;
    case SUMFECHA: d = y == 0 ? x / 365 : y == 1 ? x / 30 : x; break;
    case SUMHORA: d = y == 0 ? x / 3600 : y == 1 ? x / 60 : x; break;
    case EXTFECHA:
        if (!DecodificaFecha(x, a, b, c)) return false;
        d = y == 0 ? a : y == 1 ? b : c;
        break;
    case EXTHORA:
        if (!DecodificaHora(x, a, b, c)) return false;
        d = y == 0 ? a : y == 1 ? b : c;
        break;
    case CREAFECHA: d = x; break;
    case CREAHORA: {
        // The bound refuses NaN and keeps the hour within int range. x is a count of seconds: 3725
        // gives hour 1, then 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds.
        if (!(std::fabs(x) < 1e9) || !RedondeoEntero(x, n)) return false;
        const int nHora = int(std::trunc(x / 3600));
        const int nMin = int(std::trunc(x - nHora * 3600.0)) / 60;
        if (!CodificaHoraValida(nHora, nMin, n % 60, dt)) return false;
        d = dt;
        break;
    }
    case CREAANO:
        if (!RedondeoEntero(x, n) || !CodificaFechaValida(n, 1, 1, dt)) return false;
        d = dt - 1;
        break;
    case CREAMES:
        if (!RedondeoEntero(x, n) || !RedondeoEntero(y, m) || !CodificaFechaValida(n, m, 1, dt)) return false;
        d = dt - 1;
        break;
    case CUOTAR:
    case CUOTAT: {
        // sValor1 was loaded by EjecutaNumerica from the text argument. A reply that does not read
        // as a number makes the result missing.
        const QString s = Inst->cod == CUOTAR ? DameCuotaR(sValor1) : DameCuotaT(sValor1);
        return TextoAReal(s, d);
    }
    case REXP: d = 1; break;
    default: break;   // opcodes this interpreter does not compute keep the previous result
    }
    return true;
}

// The m values of a statistics instruction ride two by two in the NADA
// instructions after it.
bool TEjeCodComp::EstadisticaLista(double& d)
{
    int m = 0;
    if (!RedondeoEntero(dValor1, m) || m < 0) return false;
    // Rounds up so that an odd count keeps its last value: m = 5 needs (5 + 1) / 2 = 3 carriers.
    // The spare argument is skipped below when it is null.
    const int nLlevadas = (m + 1) / 2;
    // The last carrier must lie inside the code. Failing here leaves nCod in place, so the
    // carriers are then passed one by one as NADA.
    if (nCod + nLlevadas >= nCodigo) return false;
    TDoubleList lista;
    for (int k = 1; k <= nLlevadas; ++k) {
        const Instruccion& ins = Codigo[size_t(nCod + k)];
        for (const Tr* a : {&ins.arg1, &ins.arg2}) {
            if (a->t == enteros) lista.Add(a->i);
            else if (a->t == reales) lista.Add(a->r);
            else if (a->t == posicion) lista.Add(ValorReg(a->p));
        }
    }
    // Leaves nCod on the last carrier; PasoGeneral adds the final step to the instruction after
    // it.
    nCod += nLlevadas;
    int nIdx = -1;
    switch (Inst->cod) {
    case SUMA: d = SumaLista(lista, true); break;
    case XSUMA: d = SumaLista(lista, false); break;
    case MEDIA: d = MediaLista(lista, true); break;
    case XMEDIA: d = MediaLista(lista, false); break;
    case VARIANZA: d = VarianzaLista(lista, true); break;
    case XVARI: d = VarianzaLista(lista, false); break;
    case DESVTIP: d = DesviacionLista(lista, true); break;
    case XDESV: d = DesviacionLista(lista, false); break;
    case MAXIMO: d = MaximoLista(lista, nIdx); break;
    // The position is reported from 1, so an index left at -1 gives 0.
    case MAXIDX: MaximoLista(lista, nIdx); d = nIdx + 1; break;
    case MINIMO: d = MinimoLista(lista, nIdx); break;
    case MINIDX: MinimoLista(lista, nIdx); d = nIdx + 1; break;
    case MAXRAN: d = RangoLista(lista); break;
    case MINRAN: d = RangoMinLista(lista); break;
    case REPE: d = RepetidosLista(lista); break;
    case RANKING: {
        const auto n = RankingLista(lista);
        if (!n) return false;
        d = *n;
        break;
    }
    default: return false;
    }
    return true;
}

bool TEjeCodComp::EjecutaIntervalo()
{
    fInt1 = fInt2 = false;
    LeeNumero(Inst->arg1, dValor1, dValor11, fInt1, ilValor1, fMul1, ctIntervalo);
    LeeNumero(Inst->arg2, dValor2, dValor21, fInt2, ilValor2, fMul2, ctIntervalo);
    if (Inst->cod != RIGUAL && Inst->cod != RDIST) return false;
    // Either side may be the interval, and both ends belong to it: 18 to 25 contains 25.
    fBien = (fInt1 && dValor1 <= dValor2 && dValor2 <= dValor11) || (fInt2 && dValor2 <= dValor1 && dValor1 <= dValor21);
    // RIGUAL jumps when the test held and RDIST when it did not, and Salta is called only then.
    // With no interval on either side fBien is false, so RDIST jumps.
    return (Inst->cod == RIGUAL) == fBien && Salta();
}

bool TEjeCodComp::EjecutaMultiple()
{
    fMul1 = fMul2 = false;
    LeeNumero(Inst->arg1, dValor1, dValor11, fInt1, ilValor1, fMul1, ctMultiple);
    LeeNumero(Inst->arg2, dValor2, dValor21, fInt2, ilValor2, fMul2, ctMultiple);
    if (Inst->cod != RIGUAL && Inst->cod != RDIST) return false;
    // Two lists are compared as wholes, while a list against a number asks whether some code
    // equals it: 1 and 3 against 3 holds.
    if (fMul1 && fMul2) fBien = *ilValor1 == *ilValor2;
    else if (fMul1) fBien = algunCodigo(*ilValor1, [this](double c) { return IgualReal(c, dValor2); });
    else if (fMul2) fBien = algunCodigo(*ilValor2, [this](double c) { return IgualReal(c, dValor1); });
    else fBien = false;
    return (Inst->cod == RIGUAL) == fBien && Salta();
}

bool TEjeCodComp::EjecutaMultipleIntervalo()
{
    fMul1 = fMul2 = fInt1 = fInt2 = false;
    LeeNumero(Inst->arg1, dValor1, dValor11, fInt1, ilValor1, fMul1, ctMultipleIntervalo);
    LeeNumero(Inst->arg2, dValor2, dValor21, fInt2, ilValor2, fMul2, ctMultipleIntervalo);
    const auto dentro = [](double lo, double hi) { return [lo, hi](double c) { return lo <= c && c <= hi; }; };
    switch (Inst->cod) {
    case RIGUAL:
    case RDIST:
        // One code inside the interval is enough: 2 and 7 against 5 to 9 holds through 7. RDIST
        // therefore jumps only when no code falls inside.
        fBien = (fMul1 && fInt2 && algunCodigo(*ilValor1, dentro(dValor2, dValor21)))
                || (fMul2 && fInt1 && algunCodigo(*ilValor2, dentro(dValor1, dValor11)));
        return (Inst->cod == RIGUAL) == fBien && Salta();
    case ELON:
        // ELON compares how many codes the list has with the other operand; without a list it does
        // not hold.
        fBien = fMul1 ? ilValor1->Count() == dValor2 : fMul2 && ilValor2->Count() == dValor1;
        return fBien && Salta();
    default: return false;
    }
}

void TEjeCodComp::LeeTexto(const Tr& a, QString& s, QString& sSup, bool& fInt)
{
    switch (a.t) {
    case enteros: s = QString::number(a.i); break;
    case reales: s = FormatoGeneralReal(a.r, FormatoRegional().DecimalSeparator); break;
    case cadenas: s = LeerCadena(a.i); break;
    case interval:
        // A numeric interval here gives the character positions for SUBSTR, not a range of texts,
        // so fInt stays unset.
        if (!RedondeoEntero(a.r1, nDesde)) nDesde = 0;
        if (!RedondeoEntero(a.r2, nHasta)) nHasta = 0;
        break;
    case posicion: s = TextoReg(a.p); break;
    case intervalcad:
        s = LeerCadena(a.i1);
        sSup = LeerCadena(a.i2);
        fInt = true;
        break;
    default: break;
    }
}

bool TEjeCodComp::EjecutaTexto()
{
    fInt1 = fInt2 = false;
    LeeTexto(Inst->arg1, sValor1, sValor11, fInt1);
    LeeTexto(Inst->arg2, sValor2, sValor21, fInt2);
    const QString& s1 = sValor1;
    const QString& s2 = sValor2;
    double d = 0;
    int n = 0;
    switch (Inst->cod) {
    case RIGUAL:
    case RDIST:
        fBien = (fInt1 && s1 <= s2 && s2 <= sValor11) || (fInt2 && s2 <= s1 && s1 <= sValor21) || CoincideComodin(s1, s2);
        return (Inst->cod == RIGUAL) == fBien && Salta();
    // QString orders by character code, not by number or locale, so "10" comes before "9".
    case RMEN: return s1 < s2 && Salta();
    case RMENEQ: return s1 <= s2 && Salta();
    case RMAY: return s1 > s2 && Salta();
    case RMAYEQ: return s1 >= s2 && Salta();
    // An empty s2 is ruled out first because contains would find it in every text.
    case SUBCAD: return !s2.isEmpty() && s1.contains(s2) && Salta();
    case REXP: return false;
    case STR2INT:
    case STR2FLT:
        // These turn text into a number, so they store through GuardaReal and return before the
        // text result is written. Unreadable text gives a missing value.
        if (!TextoAReal(s1, d)) d = dValorPerdido;
        else if (Inst->cod == STR2INT) d = RedondeoEntero(d, n) ? n : dValorPerdido;
        GuardaReal(d);
        return false;
    case RASIG:
    case TIPCAD:
    case INT2STR:
    case FLT2STR: sValor3 = s1; break;
    case SUBSTR: {
        // Positions count from 1 and include both ends: 2 to 4 of "ABCDEF" has a count of 3 and
        // takes mid(1, 3), "BCD". Reversed positions must be caught here, since a count of -1
        // would make mid return the whole rest.
        const qsizetype nCuenta = qsizetype(nHasta) - nDesde + 1;
        sValor3 = nCuenta > 0 ? s1.mid(std::max(nDesde, 1) - 1, nCuenta) : QString();
        break;
    }
    default: break;
    }
    GuardaTexto(sValor3);
    return false;
}
