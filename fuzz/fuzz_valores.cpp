// Typed answers and value lists as a user types them, through the value
// readers and the answer validators.
#include "EntornoFuzz.h"
#include "common/FormatoRegional.h"
#include "editing/Validadores.h"
#include "expr/ValoresTipados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    // An input of 4000 bytes still runs and one of 4001 returns here, before the static below can
    // be set up.
    if (n > 4000) return 0;
    // ReiniciarFuzz runs once per process, on the first input that passes the size check; later
    // inputs run on whatever state the earlier ones left.
    static const bool fIni = (ReiniciarFuzz(), true);
    (void)fIni;
    const QString s = TextoDe(datos, n);
    double d1 = 0, d2 = 0;
    TDateTime t1{}, t2{};
    QString s1, s2;
    QList<double> valores;
    QList<TIntervalo> intervalos;
    QList<TIntervaloCad> cadenas;
    TIntegerList il;
    int nPos = 1, nNum = 64;
    // The assignment inside the argument puts nPos back to 1 before each call, so a position moved
    // by the previous reader does not carry over.
    TLectorValores::IntervalEntero(s, nPos = 1, d1, d2);
    TLectorValores::IntervalReal(s, nPos = 1, d1, d2);
    TLectorValores::IntervalFecha(s, nPos = 1, t1, t2);
    TLectorValores::IntervalHora(s, nPos = 1, t1, t2);
    TLectorValores::IntervalCadCar(s, nPos = 1, s1, s2);
    TLectorValores::IntervalEnteroConLimites(s, nPos = 1, d1, d2, true);
    // nNum is set back to 64 in the same way, while valores and intervalos are not emptied here
    // between readers.
    TLectorValores::LisEnteros(s, nPos = 1, nNum = 64, valores);
    TLectorValores::LisReales(s, nPos = 1, nNum = 64, valores);
    TLectorValores::LisIntervalReales(s, nPos = 1, nNum = 64, intervalos);
    TLectorValores::LisIntervalFechas(s, nPos = 1, nNum = 64, intervalos);
    TLectorValores::LisIntervalHoras(s, nPos = 1, nNum = 64, intervalos);
    TLectorValores::LisIntervalCadCar(s, nPos = 1, nNum = 64, cadenas);
    TLectorValores::LisIntervalEnterosConLimites(s, nPos = 1, false, nNum = 64, intervalos);
    TLectorValores::LisEnterosLI(s, il);
    EsFechaValida(s, t1);
    EsHoraValida(s, t1);
    for (int nTipo = 0; nTipo <= 12; ++nTipo) ValidaRespuestaTipo(s, nTipo);
    EsRespuestaMultiple(s);
    EsRespuestaNumerica(s);
    DameValorReal(s);
    return 0;
}
