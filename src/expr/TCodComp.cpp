/*
 * Collects the quadruples of one program while a compiler emits them, then turns the buffer into
 * finished code. IniciaComp comes first and FinalComp last; between them Emite appends to
 * listaInst, VarUtil and CreaVarTemp fill the register lists and InsCadena fills the string pool.
 * Forward jumps go through jump lists, which CreaLans opens, FusionaLans joins and CompletaLans
 * patches while the code is still in listaInst. The register functions at the end find a variable
 * or temporary by its TipoPosMem and read or write its value.
 */
#include "expr/TCodComp.h"

#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "expr/RutinasEjecucion.h"

namespace {

// Handler state of one argument for the class rules.
constexpr int stNumero = 0;
constexpr int stIntervalo = 1;
constexpr int stLista = 2;
constexpr int stTexto = 4;
constexpr int stNada = -1;

}   // namespace

QString LetraClase(int btipo)
{
    static const char* const aLetras[] = {"N", "I", "M", "K", "A"};
    return btipo >= 0 && btipo <= ctTexto ? QString::fromLatin1(aLetras[btipo]) : QString();
}

// These builders leave the members of other kinds at zero. The defaulted comparison of Tr looks at
// every member, so a stray value in an unused one would make equal arguments differ.
Tr ArgEntero(int32_t i) { Tr a; a.t = enteros; a.i = i; return a; }
Tr ArgReal(double r) { Tr a; a.t = reales; a.r = r; return a; }
Tr ArgCadena(int32_t nIndice) { Tr a; a.t = cadenas; a.i = nIndice; return a; }
Tr ArgIntervalo(double r1, double r2) { Tr a; a.t = interval; a.r1 = r1; a.r2 = r2; return a; }
Tr ArgPosicion(int32_t pos, int32_t niv) { Tr a; a.t = posicion; a.p = {pos, niv}; return a; }
Tr ArgEtiqueta(int32_t e) { Tr a; a.t = etiqueta; a.e = e; return a; }
Tr ArgIntervaloCad(int32_t i1, int32_t i2) { Tr a; a.t = intervalcad; a.i1 = i1; a.i2 = i2; return a; }

TCodComp::TCodComp(TEstudioQue* est) : estudi(est) {}

TCodComp::~TCodComp() = default;

// Codigo is emptied too, so a compilation abandoned before FinalComp leaves no instructions
// behind. Emite keeps SI one ahead of PtrSI, which makes SI the number of the next instruction.
void TCodComp::IniciaComp()
{
    ++nGeneracion;
    PtrSI = 0;
    listaInst.clear();
    BorrarRegistros();
    listaExp.clear();
    BorrarLans();
    Variables.clear();
    Codigo.clear();
    nCodigo = 0;
    slCadenas.clear();
    SI = 1;
}

// The order matters: nCodigo bounds the loop of OptimizaCodigo, the text is made from the
// optimised code, and CodigoCompleto runs last, on the finished state.
void TCodComp::FinalComp()
{
    Instruccion fin;
    fin.cod = FIN;
    fin.btipo = ctNinguna;
    listaInst.push_back(fin);
    PtrSI = int(listaInst.size());
    ++SI;
    Codigo = std::move(listaInst);
    listaInst.clear();
    nCodigo = int(Codigo.size());
    OptimizaCodigo();
    ++nGeneracion;
    if (fGenText) CodigoL = Mostrar();
    CodigoCompleto();
}

void TCodComp::Emite(Nemo codop, const Tr& argu1, const Tr& argu2, const Tr& resul)
{
    Instruccion ins;
    ins.cod = codop;
    ins.arg1 = argu1;
    ins.arg2 = argu2;
    ins.res = resul;
    ins.btipo = ClaseInstruccion(codop, argu1, argu2);
    listaInst.push_back(ins);
    PtrSI = int(listaInst.size());
    ++SI;
}

int TCodComp::EstadoArg(const Tr& a) const
{
    switch (a.t) {
    case enteros:
    case reales: return stNumero;
    case cadenas:
    case intervalcad: return stTexto;
    case interval: return stIntervalo;
    case posicion: {
        const TRegVar* reg = BuscaReg(a.p);
        if (reg && (reg->tipo == tvMul || reg->tipo == tvVir)) return stLista;
        if (reg && reg->tipo == tvAlf) return stTexto;
        return stNumero;
    }
    default: return stNada;   // nulo, and labels (which only ever stand in res)
    }
}

// A fixed class of the opcode wins; otherwise the argument states decide, and the order of the
// tests counts. stNada is -1, so <= stNumero accepts a number or no argument. A number with an
// interval gives ctIntervalo, a list with a text ctTexto; an interval with a list fails every test
// and ends at ctMultipleIntervalo.
uint8_t TCodComp::ClaseInstruccion(Nemo codop, const Tr& a1, const Tr& a2) const
{
    const int nFija = InfoNemo(codop).nClaseFija;
    if (nFija >= 0) return uint8_t(nFija);
    const int s1 = EstadoArg(a1);
    const int s2 = EstadoArg(a2);
    if (s1 == stNada && s2 == stNada) return ctNinguna;
    if (s1 == stNumero && s2 <= stNumero) return ctNumerica;
    if ((s1 == stIntervalo || s2 == stIntervalo) && s1 != stLista && s2 != stLista) return ctIntervalo;
    if ((s1 == stLista || s1 <= stNumero) && (s2 == stLista || s2 <= stNumero)) return ctMultiple;
    if (s1 == stTexto || s2 == stTexto) return ctTexto;
    return ctMultipleIntervalo;
}

void TCodComp::InsRegistro(std::vector<TRegVar>& lista, int nVar, TTipoVar tipo)
{
    TRegVar reg;
    reg.nPos = int(lista.size()) + 1;
    reg.nVar = nVar;
    reg.tipo = tipo;
    lista.push_back(std::move(reg));
}

void TCodComp::BorrarRegistros()
{
    listaVarReg.clear();
    listaVarTemp.clear();
    listaTemp.clear();
    fTempEnPosicion = true;
}

void TCodComp::VarUtil(const QString& sNombre, int nVar, TTipoVar tipo)
{
    const QString sMay = MayusculasAscii(sNombre);
    if (Variables.contains(sMay)) return;
    Variables.append(sMay);
    InsRegistro(listaVarReg, nVar, tipo);
    ++nGeneracion;
}

int TCodComp::CreaVarTemp(int& spos, TTipoVar tipo)
{
    const int n = int(listaTemp.size()) + 1;
    listaTemp.push_back(n);
    // When the number is not the position the register is about to take, BuscaReg has to go back
    // to searching by key.
    if (n != int(listaVarTemp.size()) + 1) fTempEnPosicion = false;
    InsRegistro(listaVarTemp, n, tipo);
    ++nGeneracion;
    ++spos;
    return n;
}

bool TCodComp::EstaVar(int nI) const
{
    for (const TRegVar& reg : listaVarReg)
        if (reg.nVar == nI) return true;
    return false;
}

void TCodComp::InsVarExp(const Tr& V) { listaExp.push_back(V); }

void TCodComp::BorrarExp() { listaExp.clear(); }

bool TCodComp::VarExp(int nI, Tr& V) const
{
    if (nI < 1 || nI > LonVarExp()) return false;
    V = listaExp[size_t(nI - 1)];
    return true;
}

int TCodComp::LonVarExp() const { return int(listaExp.size()); }

// Call it just before emitting the jump. PtrSI is also the 0-based index the next instruction will
// get: after three instructions the entry is 3 and designates listaInst[3], instruction number 4.
// Lists are numbered from 1, leaving 0 for no list.
int TCodComp::CreaLans(int /*sins*/)
{
    LListaLans.push_back({PtrSI});
    return int(LListaLans.size());
}

// A number out of range counts as no list, and the other one is returned. Otherwise x receives the
// entries of y; go on with the returned number, since y keeps its old entries alone.
int TCodComp::FusionaLans(int x, int y)
{
    const int n = int(LListaLans.size());
    if (x < 1 || x > n) x = 0;
    if (y < 1 || y > n) y = 0;
    if (x == 0) return y;
    if (y == 0) return x;
    // Merging a list into itself is refused: a one-entry list gives no list,
    // a longer one stays as it is.
    if (x == y) return LListaLans[size_t(x - 1)].size() == 1 ? 0 : x;
    const std::vector<int> entradas = LListaLans[size_t(y - 1)];
    auto& destino = LListaLans[size_t(x - 1)];
    destino.insert(destino.end(), entradas.begin(), entradas.end());
    return x;
}

// List 0 does nothing. It must run before FinalComp, which moves the instructions out of
// listaInst.
void TCodComp::CompletaLans(int x, const Tr& arg)
{
    if (x < 1 || x > int(LListaLans.size())) return;
    for (int nLin : LListaLans[size_t(x - 1)]) {
        // The entry designates the instruction emitted right after nLin.
        const size_t k = size_t(nLin);
        if (k < listaInst.size()) listaInst[k].res = arg;
    }
}

QString TCodComp::CadenaDePool(const QString& sCad)
{
    const QString sBarra(QLatin1Char('\\'));
    QString s = sCad;
    if (s.contains(QStringLiteral("\\\\"))) s.replace(QStringLiteral("\\\\"), QStringLiteral("\\\\\\\\"));
    else if (s.contains(sBarra)) s.replace(sBarra, QStringLiteral("\\\\"));
    return s;
}

// Equal texts are not shared: each call adds an entry and returns its 0-based index.
int TCodComp::InsCadena(const QString& sCad)
{
    slCadenas.append(CadenaDePool(sCad));
    return int(slCadenas.size()) - 1;
}

QString TCodComp::LeerCadena(int nI) const
{
    return nI >= 0 && nI < slCadenas.size() ? slCadenas[nI] : QString();
}

// Never removes an instruction, so numbers and jump targets stay valid.
void TCodComp::OptimizaCodigo()
{
    for (int i = 1; i < nCodigo; ++i) {
        Instruccion& ins = Codigo[size_t(i)];
        Instruccion& ant = Codigo[size_t(i - 1)];
        // A result computed into a temporary and copied by the very next RASIG goes straight to
        // its destination: RSUM b,c,T1 and RASIG T1,a become RSUM b,c,a and NADA. The temporary is
        // no longer written, so nothing later may read it.
        const bool fAsignaTemporal = ins.cod == RASIG && ins.arg1.t == posicion && ant.cod != NADA
                                     && ant.res.t == posicion && ant.res.p.niv == nivTemporal
                                     && ant.res.p == ins.arg1.p;
        if (fAsignaTemporal) ant.res = ins.res;
        // Index i holds instruction i + 1, so i + 2 is the one that follows anyway: at index 4, a
        // jump to 6 is dropped.
        if (fAsignaTemporal || (ins.cod == GOTOS && ins.res.t == etiqueta && ins.res.e == i + 2)) {
            ins.cod = NADA;
            ins.arg1 = ArgNulo();
            ins.res = ArgNulo();
        }
    }
}

TRegVar* TCodComp::BuscaReg(const TipoPosMem& p)
{
    return const_cast<TRegVar*>(std::as_const(*this).BuscaReg(p));
}

const TRegVar* TCodComp::BuscaReg(const TipoPosMem& p) const
{
    const std::vector<TRegVar>& lista = p.niv == nivVariable ? listaVarReg : listaVarTemp;
    // Number 3 is lista[2]. Variables carry registry numbers that need not match their place in
    // the list, so they are searched.
    if (p.niv != nivVariable && fTempEnPosicion)
        return p.pos >= 1 && size_t(p.pos) <= lista.size() ? &lista[size_t(p.pos) - 1] : nullptr;
    for (const TRegVar& reg : lista)
        if (reg.nVar == p.pos) return &reg;
    return nullptr;
}

double TCodComp::ValorReg(const TipoPosMem& p) const
{
    const TRegVar* reg = BuscaReg(p);
    return reg ? reg->r : -1;
}

const TIntegerList& TCodComp::CodigosReg(const TipoPosMem& p) const
{
    static const TIntegerList vacia;
    const TRegVar* reg = BuscaReg(p);
    return reg ? reg->il : vacia;
}

QString TCodComp::TextoReg(const TipoPosMem& p) const
{
    const TRegVar* reg = BuscaReg(p);
    if (!reg) return QString();
    if (reg->tipo == tvAlf) return reg->s;
    const double v = reg->r;
    // Reals above this bound are written as numbers; the rest are matched against the special
    // marks, and a value that matches none gives an empty text.
    if (v > -1.66e308) return FormatoGeneralReal(v, FormatoRegional().DecimalSeparator);
    if (IgualReal(v, dEspMas)) return QStringLiteral("+");
    if (IgualReal(v, dEspAmpersand)) return QStringLiteral("&");
    if (IgualReal(v, dEspGuion)) return QStringLiteral("-");
    return QString();
}

TTipoVar TCodComp::TipoReg(const TipoPosMem& p) const
{
    const TRegVar* reg = BuscaReg(p);
    return reg ? reg->tipo : tvNoDef;
}

void TCodComp::PonValorReg(const TipoPosMem& p, double r)
{
    if (TRegVar* reg = BuscaReg(p)) reg->r = r;
}

void TCodComp::PonCodigosReg(const TipoPosMem& p, const TIntegerList& il)
{
    if (TRegVar* reg = BuscaReg(p)) reg->il = il;
}

void TCodComp::PonTextoReg(const TipoPosMem& p, const QString& s)
{
    if (TRegVar* reg = BuscaReg(p)) reg->s = s.left(nMaxLonTextoReg);
}

// No quota store at design time.
QString TCodComp::DameCuotaR(const QString& /*sCuota*/) const { return QStringLiteral("-1"); }

QString TCodComp::DameCuotaT(const QString& /*sCuota*/) const { return QStringLiteral("-1"); }
