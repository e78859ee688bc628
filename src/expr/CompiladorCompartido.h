#pragma once
// The one expression compiler bound to the current study, the name and quota
// lookups through which compilers reach the study, and the condition compile
// that the editors use.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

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

struct TEstadoCompilador {
    std::unique_ptr<TCompExpAri> pCompilador;   // the shared compiler
    // Plugged in by the editing layer (BuscaIdentificador of the current
    // study). Empty: only the pseudo-variables RESULT and REG_ACT resolve.
    TBuscaIdentificadorFn BuscaIdentificador;
    // The current study's ListaCuotas. Empty: the study has no quotas.
    TCuotasEstudioFn CuotasEstudio;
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
bool BuscaIdentificadorCompilador(const QString& sIdent, int& nNumero, int& nTipo);
QList<TCuotaCompilada> CuotasEstudioActual();

// Compiles "RESULT:=" + sCond + ";" with the shared compiler. True when it
// compiles without errors to a condition: sCodComp then holds the JSON code
// and mst the stored form. Otherwise both are emptied. With sError the
// compilation is verbose and sError receives its report.
bool CompilaCondicionTexto(const QString& sCond, QString& sCodComp, QByteArray& mst, QString* sError = nullptr);
