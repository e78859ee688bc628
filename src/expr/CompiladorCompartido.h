#pragma once
// The one expression compiler bound to the current study, the name and quota
// lookups through which compilers reach the study, and the condition compile
// that the editors use.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TCompExpAri;
class TEstudioQue;

// A quota of the current study as the quota test of CUOTA reads it.
struct TCuotaCompilada {
    QString sCondicion;
    QByteArray mst;   // stored form of its compiled condition; may be empty
};

// Identifier resolution: registry number and answer type (TTipoVar ordinal);
// false, with the type untouched, when the name is no field.
using TBuscaIdentificadorFn = std::function<bool(const QString& sIdent, int& nNumero, int& nTipo)>;
using TCuotasEstudioFn = std::function<QList<TCuotaCompilada>()>;
// A number that changes whenever anything a compile reads of the study
// changes (field names, order and types, quota conditions; the stored forms
// of the quotas apart).
using THuellaEstudioFn = std::function<quint64()>;

// A plugged-in lookup; every assignment is counted, so that compiles kept
// across operations are not taken for another lookup's.
template <typename F>
class TEnlaceCompilador {
public:
    TEnlaceCompilador& operator=(F f)
    {
        fn = std::move(f);
        ++nCambios;
        return *this;
    }
    template <typename... A>
    auto operator()(A&&... a) const
    {
        return fn(std::forward<A>(a)...);
    }
    explicit operator bool() const { return bool(fn); }
    // Assignments to any lookup so far.
    static quint64 Cambios() { return nCambios; }

private:
    F fn;
    static inline quint64 nCambios = 0;
};

struct TEstadoCompilador {
    std::unique_ptr<TCompExpAri> pCompilador;   // the shared compiler
    // Plugged in by the editing layer (BuscaIdentificador of the current
    // study). Empty: only the pseudo-variables RESULT and REG_ACT resolve.
    TEnlaceCompilador<TBuscaIdentificadorFn> BuscaIdentificador;
    // The current study's ListaCuotas. Empty: the study has no quotas.
    TEnlaceCompilador<TCuotasEstudioFn> CuotasEstudio;
    // Plugged in with BuscaIdentificador. Empty: no compile is kept past the
    // operation that made it.
    TEnlaceCompilador<THuellaEstudioFn> HuellaEstudio;
    // The stored forms of the quotas, read only by compiles that test a
    // quota (CUOTA). Empty: none.
    TEnlaceCompilador<THuellaEstudioFn> HuellaCuotas;
    // Reads of the quotas through CuotasEstudioActual so far.
    quint64 nLecturasCuotas = 0;
};

extern TEstadoCompilador gCompilador;

// Frees the shared compiler; the plugged-in lookups stay.
void ReiniciarEstadoCompilador();

// Replaces the shared compiler by one bound to est, with an empty text and
// verbosity off (NuevoEstudio calls it).
void NuevoCompiladorCompartido(TEstudioQue* est);
// The shared compiler; one bound to no study until NuevoCompiladorCompartido.
TCompExpAri& CompiladorCompartido();

// What every compiler resolves names and quotas through.
// The fingerprint of what a compile reads: the plugged-in lookups, the study's
// own fingerprint, the shared compiler and the decimal separator; empty
// without a study fingerprint.
std::optional<quint64> HuellaCompilacion();
// The fingerprint of the quotas' stored forms, apart from HuellaCompilacion.
quint64 HuellaCuotasCompilacion();
bool BuscaIdentificadorCompilador(const QString& sIdent, int& nNumero, int& nTipo);
QList<TCuotaCompilada> CuotasEstudioActual();

// Compiles "RESULT:=" + sCond + ";" with the shared compiler. True when it
// compiles without errors to a condition: sCodComp then holds the JSON code
// and mst the stored form. Otherwise both are emptied. With sError the
// compilation is verbose and sError receives its report.
bool CompilaCondicionTexto(const QString& sCond, QString& sCodComp, QByteArray& mst, QString* sError = nullptr);
