#pragma once
// TCodComp: the compiled form of one expression-language program (quadruples,
// string pool, registers of the variables and temporaries it uses) and the
// code buffer the compiler emits into, with its jump lists and back-patching.
// The stored forms live in FormasCodigo.cpp; the machine is TEjeCodComp.
#include "expr/Opcodes.h"
#include "model/Tipos.h"
#include "common/TIntegerList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QIODevice;
class TEstudioQue;

// Kind of an instruction argument; the ordinals are stored.
enum TipoArg : uint8_t { enteros, reales, cadenas, interval, posicion, etiqueta, intervalcad, nulo };

// Type of a compiled expression.
enum TipoObj { tinteger, treal, tboolean, tcadena, tintervalo, tlistint, tarray, tintervalocad, tvacio, terror };

// Handler classes (btipo).
inline constexpr uint8_t ctNumerica = 0;
inline constexpr uint8_t ctIntervalo = 1;
inline constexpr uint8_t ctMultiple = 2;
inline constexpr uint8_t ctMultipleIntervalo = 3;
inline constexpr uint8_t ctTexto = 4;
inline constexpr uint8_t ctNinguna = 255;
// "N", "I", "M", "K", "A" for classes 0 to 4; empty otherwise.
QString LetraClase(int btipo);

// Register level of a posicion argument.
inline constexpr int nivVariable = 0;
inline constexpr int nivTemporal = 1;

struct TipoPosMem {
    int32_t pos = 0;   // registry number of the variable, or number of the temporary
    int32_t niv = 0;   // nivVariable or nivTemporal
    bool operator==(const TipoPosMem&) const = default;
};

// One argument; t says which members count (the others stay zero).
struct Tr {
    TipoArg t = nulo;
    int32_t i = 0;            // enteros; cadenas: pool index
    int32_t e = 0;            // etiqueta: 1-based target instruction
    int32_t i1 = 0, i2 = 0;   // intervalcad: pool indexes of the bounds
    TipoPosMem p;             // posicion
    double r = 0;             // reales
    double r1 = 0, r2 = 0;    // interval
    bool operator==(const Tr&) const = default;
};

// Same type; usable where the translation function Tr() hides the struct's name.
using TArgumento = Tr;

Tr ArgEntero(int32_t i);
Tr ArgReal(double r);
Tr ArgCadena(int32_t nIndice);
Tr ArgIntervalo(double r1, double r2);
Tr ArgPosicion(int32_t pos, int32_t niv);
Tr ArgEtiqueta(int32_t e);
Tr ArgIntervaloCad(int32_t i1, int32_t i2);
inline Tr ArgNulo() { return Tr{}; }

// One quadruple.
struct Instruccion {
    Nemo cod = NADA;
    Tr arg1, arg2, res;
    uint8_t btipo = ctNinguna;
    bool operator==(const Instruccion&) const = default;
};

// A register of a study variable or of a temporary. A tvAlf register uses s,
// tvMul and tvVir use il, every other type r.
struct TRegVar {
    int nPos = 0;   // 1-based position in its list
    int nVar = 0;   // key by which instructions find it
    TTipoVar tipo = tvNoDef;
    QString s;
    TIntegerList il;
    double r = 0;
};

inline constexpr int nMaxLonTextoReg = 1024;

class TCodComp {
public:
    explicit TCodComp(TEstudioQue* est = nullptr);
    virtual ~TCodComp();
    TCodComp(const TCodComp&) = delete;
    TCodComp& operator=(const TCodComp&) = delete;

    void CambiarEstudio(TEstudioQue* est) { estudi = est; }
    TEstudioQue* Estudio() const { return estudi; }

    void IniciaComp();
    void FinalComp();
    void Emite(Nemo codop, const Tr& argu1, const Tr& argu2, const Tr& resul);

    void VarUtil(const QString& sNombre, int nVar, TTipoVar tipo);
    int CreaVarTemp(int& spos, TTipoVar tipo);
    bool EstaVar(int nI) const;

    void InsVarExp(const Tr& V);
    void BorrarExp();
    // Member nI (1-based) of the expression list; false, V untouched, outside 1..LonVarExp.
    bool VarExp(int nI, Tr& V) const;
    int LonVarExp() const;

    int CreaLans(int sins);
    int FusionaLans(int x, int y);
    void CompletaLans(int x, const Tr& arg);

    int InsCadena(const QString& sCad);
    // The pool entry a text becomes: its backslashes doubled.
    static QString CadenaDePool(const QString& sCad);
    QString LeerCadena(int nI) const;

    const QStringList& ListaCadenas() const { return slCadenas; }
    const Instruccion* PtrCodigo() const { return Codigo.data(); }
    int NumLinCodComp() const { return nCodigo; }
    const QStringList& ListaVarUtil() const { return Variables; }
    const std::vector<TRegVar>& RegistrosVariables() const { return listaVarReg; }
    const std::vector<TRegVar>& RegistrosTemporales() const { return listaVarTemp; }

    // Stored forms.
    void Guardar(QIODevice& st) const;
    // Reads a code block; false (and the object unchanged) when the stream is
    // short or holds an opcode or argument kind that does not exist.
    bool Abrir(QIODevice& st);
    QString Mostrar() const;
    QString MostrarJSON();
    QString MostrarBase64() const;

    int SI = 1;
    bool fGenText = false;
    QString CodigoL;

protected:
    TRegVar* BuscaReg(const TipoPosMem& p);
    const TRegVar* BuscaReg(const TipoPosMem& p) const;
    double ValorReg(const TipoPosMem& p) const;
    const TIntegerList& CodigosReg(const TipoPosMem& p) const;
    QString TextoReg(const TipoPosMem& p) const;
    TTipoVar TipoReg(const TipoPosMem& p) const;
    void PonValorReg(const TipoPosMem& p, double r);
    void PonCodigosReg(const TipoPosMem& p, const TIntegerList& il);
    void PonTextoReg(const TipoPosMem& p, const QString& s);
    QString DameCuotaR(const QString& sCuota) const;
    QString DameCuotaT(const QString& sCuota) const;

    // Called once the code is complete (FinalComp, a successful Abrir).
    virtual void CodigoCompleto() {}

    TEstudioQue* estudi = nullptr;
    // Changes whenever the code or the register lists are replaced or grow.
    uint64_t nGeneracion = 0;
    int nCodigo = 0;
    QStringList Variables;
    std::vector<Instruccion> Codigo;
    std::vector<TRegVar> listaVarReg;
    std::vector<TRegVar> listaVarTemp;
    QStringList slCadenas;

private:
    uint8_t ClaseInstruccion(Nemo codop, const Tr& a1, const Tr& a2) const;
    int EstadoArg(const Tr& a) const;
    void InsRegistro(std::vector<TRegVar>& lista, int nVar, TTipoVar tipo);
    void BorrarRegistros();
    void BorrarLans() { LListaLans.clear(); }
    void OptimizaCodigo();

    std::vector<int> listaTemp;            // numbers of the temporaries
    // Every temporary's key is its 1-based position (always so for compiled
    // code), so a lookup may go straight to it and still find the first match.
    bool fTempEnPosicion = true;
    std::vector<Instruccion> listaInst;    // the buffer while compiling
    int PtrSI = 0;                         // number of the last emitted instruction, 0 none
    std::vector<std::vector<int>> LListaLans;   // per jump list, its entries' PtrSI
    std::vector<Tr> listaExp;
};
