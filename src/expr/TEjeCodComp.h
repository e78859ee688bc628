#pragma once
// TEjeCodComp: runs the quadruple code of its TCodComp once against a record
// of its data source and leaves the assigned value in Resultado. The editor's
// source (FuenteDatosDiseno) describes an empty record.
#include "expr/CallbacksDiseno.h"
#include "expr/TCodComp.h"

#include <QString>

// A run that takes more steps than this stops as an error; compiled code runs
// every instruction at most once, so only code with unpatched jumps gets there.
inline constexpr int nMaxPasosEjecucion = 1000000;

class TEjeCodComp : public TCodComp {
public:
    explicit TEjeCodComp(TEstudioQue* est = nullptr);

    // One run. Reg and nModo are accepted and not used (the record is always -1).
    // False when the code cannot be run to its end (a jump outside the code, or
    // more than nMaxPasosEjecucion steps): Resultado is then missing (-1e300),
    // nothing is handed back and ErrorEjecucion() says why.
    bool Ejecutar(int Reg = -1, int nModo = 0);
    const QString& ErrorEjecucion() const { return sError; }

    // Not owned; nullptr restores the editor's source.
    void PonFuenteDatos(TFuenteDatos* fuente) { pFuente = fuente ? fuente : &FuenteDatosDiseno(); }

    double Resultado = 0;
    // Every instruction through the general handlers, without the decoded
    // steps (the reference those are checked against).
    bool fSoloGeneral = false;

private:
    // An instruction decoded once: plain arithmetic and comparisons on numbers
    // read their operands through a, b (a register's value or the constant ka,
    // kb) and write through res (nullptr: nothing stored).
    struct TPaso {
        const double* a = nullptr;
        const double* b = nullptr;
        double* res = nullptr;
        double ka = 0, kb = 0;
        int nSalto = -1;
        Nemo cod = NADA;
        bool fDirecta = false;
        bool fEtiqueta = false;
    };
    enum TFinPaso { fpSigue, fpSalta, fpFin };
    void CodigoCompleto() override { Decodifica(); }
    void Decodifica();
    // The instruction at nCod through the general handlers; nCod moves past
    // it (past the values a statistics instruction carries) or to its target.
    TFinPaso PasoGeneral();

    bool EjecutaCodigo();
    bool EjecutaGeneral();
    void DevuelveResultado();
    bool EjecutaNumerica();
    bool EjecutaIntervalo();
    bool EjecutaMultiple();
    bool EjecutaMultipleIntervalo();
    bool EjecutaTexto();
    // False when the computation fails (the caller then stores the missing value).
    bool CalculaNumerica(double& d, bool& fSalta);
    bool EstadisticaLista(double& d);
    bool Salta();

    void LeeNumero(const Tr& a, double& d, double& dSup, bool& fInt, const TIntegerList*& il, bool& fMul,
                   uint8_t clase);
    void LeeTexto(const Tr& a, QString& s, QString& sSup, bool& fInt);
    void GuardaReal(double d);
    void GuardaTexto(const QString& s);
    void CargaRegistros();

    TFuenteDatos* pFuente;
    int nReg = -1;
    const Instruccion* Inst = nullptr;
    double dValor1 = 0, dValor11 = 0, dValor2 = 0, dValor21 = 0, dValor3 = 0;
    double dValorAnt = 0, dValorAnt2 = 0;
    const TIntegerList* ilValor1 = nullptr;
    const TIntegerList* ilValor2 = nullptr;
    QString sValor1, sValor11, sValor2, sValor21, sValor3;
    int nDesde = 0, nHasta = 0;   // SUBSTR positions
    int nSalto = 0;
    int nCod = 0;
    bool ffin = false, fInt1 = false, fInt2 = false, fMul1 = false, fMul2 = false, fBien = false;
    QString sError;
    std::vector<TPaso> aPasos;
    uint64_t nGenDecodificada = ~uint64_t(0);
};
