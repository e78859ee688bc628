#pragma once
// The data source of the expression language. The interpreter reads answers
// and hands results back only through these procedures; in the editor they
// describe an empty record (every answer missing, the record active) and store
// nothing. TFuenteDatos lets a data-backed source replace them per interpreter.
#include "common/TIntegerList.h"

#include <QString>

bool EsDatoMas(int nReg, int nVar);
bool EsDatoAmpersand(int nReg, int nVar);
bool EsDatoGuion(int nReg, int nVar);
bool EsDatoVacio(int nReg, int nVar);
double DameDatoNumero(int nReg, int nVar);
QString DameDatoTexto(int nReg, int nVar);
TIntegerList DameDatoCodigos(int nReg, int nVar);
// ";"-separated history of the variable's values, the last part an integer.
QString DameDatoAnterior(int nVar);
int DameNumMenciones(int nVar);
int DameNumCaracteres(int nVar);
void GuardaDatoTexto(int nReg, int nVar, const QString& sTexto);
void GuardaDatoEntero(int nReg, int nVar, int nValor);
void GuardaDatoReal(int nReg, int nVar, double dValor);
// Writes the study's ListaAct entry only while ContadorGrabacion > 0.
void GuardaDatoActivo(int nReg, bool fActivo);
// True when the ListaAct entry is 1, or when there is no such entry.
bool DameDatoActivo(int nReg);

// Unit state: the recording counter, 0 whenever a study is created.
struct TEstadoCallbacks {
    int ContadorGrabacion = 0;
};
TEstadoCallbacks& EstadoCallbacks();
void ReiniciarEstadoCallbacks();

// What the interpreter calls; by default the procedures above.
class TFuenteDatos {
public:
    virtual ~TFuenteDatos() = default;
    virtual bool EsDatoMas(int nReg, int nVar) { return ::EsDatoMas(nReg, nVar); }
    virtual bool EsDatoAmpersand(int nReg, int nVar) { return ::EsDatoAmpersand(nReg, nVar); }
    virtual bool EsDatoGuion(int nReg, int nVar) { return ::EsDatoGuion(nReg, nVar); }
    virtual bool EsDatoVacio(int nReg, int nVar) { return ::EsDatoVacio(nReg, nVar); }
    virtual double DameDatoNumero(int nReg, int nVar) { return ::DameDatoNumero(nReg, nVar); }
    virtual QString DameDatoTexto(int nReg, int nVar) { return ::DameDatoTexto(nReg, nVar); }
    virtual TIntegerList DameDatoCodigos(int nReg, int nVar) { return ::DameDatoCodigos(nReg, nVar); }
    virtual QString DameDatoAnterior(int nVar) { return ::DameDatoAnterior(nVar); }
    virtual int DameNumMenciones(int nVar) { return ::DameNumMenciones(nVar); }
    virtual int DameNumCaracteres(int nVar) { return ::DameNumCaracteres(nVar); }
    virtual void GuardaDatoTexto(int nReg, int nVar, const QString& s) { ::GuardaDatoTexto(nReg, nVar, s); }
    virtual void GuardaDatoEntero(int nReg, int nVar, int n) { ::GuardaDatoEntero(nReg, nVar, n); }
    virtual void GuardaDatoReal(int nReg, int nVar, double d) { ::GuardaDatoReal(nReg, nVar, d); }
    virtual void GuardaDatoActivo(int nReg, bool fActivo) { ::GuardaDatoActivo(nReg, fActivo); }
    virtual bool DameDatoActivo(int nReg) { return ::DameDatoActivo(nReg); }
};

// The editor's source, shared by every interpreter that is given none.
TFuenteDatos& FuenteDatosDiseno();
