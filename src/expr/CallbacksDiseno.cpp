/*
 * Answers the interpreter's data calls with fixed replies and drops what it writes. Only the
 * active flag is real state: it lives in the current study's ListaAct, and the recording counter
 * decides whether it may be written. The counter and the default source are local statics, created
 * on first use and shared by all callers.
 */
#include "expr/CallbacksDiseno.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "expr/RutinasEjecucion.h"

bool EsDatoMas(int, int) { return false; }
bool EsDatoAmpersand(int, int) { return false; }
bool EsDatoGuion(int, int) { return false; }
bool EsDatoVacio(int, int) { return false; }
// Not 0, which would pass for a real answer.
double DameDatoNumero(int, int) { return dValorPerdido; }
QString DameDatoTexto(int, int) { return QString(); }
TIntegerList DameDatoCodigos(int, int) { return TIntegerList(); }
QString DameDatoAnterior(int) { return QString(); }
int DameNumMenciones(int) { return 0; }
int DameNumCaracteres(int) { return 0; }
void GuardaDatoTexto(int, int, const QString&) {}
void GuardaDatoEntero(int, int, int) {}
void GuardaDatoReal(int, int, double) {}

namespace {
TIntegerList* DameListaActEstudio()
{
    TEstudioQue* est = DameEstudio();
    return est ? &est->ListaAct : nullptr;
}
}

void GuardaDatoActivo(int nReg, bool fActivo)
{
    if (EstadoCallbacks().ContadorGrabacion <= 0) return;
    TIntegerList* lista = DameListaActEstudio();
    // A record outside the list is ignored; the list is not grown here.
    if (lista && nReg >= 0 && nReg < lista->Count()) lista->SetItems(nReg, fActivo ? 1 : 0);
}

bool DameDatoActivo(int nReg)
{
    const TIntegerList* lista = DameListaActEstudio();
    if (!lista || nReg < 0 || nReg >= lista->Count()) return true;
    return lista->GetItems(nReg) == 1;
}

TEstadoCallbacks& EstadoCallbacks()
{
    static TEstadoCallbacks estado;
    return estado;
}

// Assigns over the one object, so references got earlier stay valid and see the reset counter.
void ReiniciarEstadoCallbacks() { EstadoCallbacks() = TEstadoCallbacks(); }

TFuenteDatos& FuenteDatosDiseno()
{
    static TFuenteDatos fuente;
    return fuente;
}
