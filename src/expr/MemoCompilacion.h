#pragma once
// Compile once: while a TSesionCompilacion lives (a check, a save, a flow),
// each expression text is compiled by the shared compiler once and its results
// are kept. They outlive the session while nothing a compile reads changes:
// the next session takes them over when the fingerprint of the study
// (HuellaCompilacion: field names, order and types, quotas, lookups, format)
// is the one they were made against, those that read the quotas while their
// stored forms are too (HuellaCuotasCompilacion), and every change to the field registry
// drops them (OlvidaCompilaciones). Without a session every call compiles
// afresh.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What one compile of "RESULT:=" + expression + ";" gives.
struct TCompilado {
    bool fMal = true;
    int nTipoRes = 0;          // TipoObj of the result
    QStringList slVarUtil;     // fields the code reads
    bool fConCodigo = false;   // sCodigo and mst are filled
    QString sCodigo;           // the code's JSON listing
    QByteArray mst;            // the stored form
    QHash<QByteArray, QString> hOptimizado;   // listing against a reference stored form (and the way)
    bool fLeeCuotas = false;   // the compile read the quotas (a CUOTA test)
};

class TSesionCompilacion {
public:
    // fConCodigo: every compile keeps its listing and stored form too (the
    // operation writes them); otherwise only what is asked for.
    explicit TSesionCompilacion(bool fConCodigo = true);
    ~TSesionCompilacion();
    TSesionCompilacion(const TSesionCompilacion&) = delete;
    TSesionCompilacion& operator=(const TSesionCompilacion&) = delete;

private:
    bool fPropia;   // the outermost session owns the kept results
};

// The compile of sExpresion (without the "RESULT:=" frame); with fCodigo the
// listing and the stored form are filled too. The reference stays valid until
// the next call.
const TCompilado& CompilaExpresion(const QString& sExpresion, bool fCodigo);
// The listing of sExpresion's code against the reference stored form ref, as
// MostrarJSONOptimizado gives it after a fresh compile (fTrasListado: after
// the compile's own listing was taken, which rewrites its pool).
QString CompiladoOptimizado(const QString& sExpresion, const QByteArray& ref, bool fTrasListado = false);

bool SesionCompilacionActiva();
// Drops the kept results (the field registry changed); within a session the
// ones made afterwards end with it.
void OlvidaCompilaciones();
// Tests: false makes sessions keep nothing, as before them.
void PermiteMemoCompilacion(bool fSi);
// Tests and benchmarks: the kept results, their count and rough size.
int NumCompilacionesGuardadas();
qsizetype BytesCompilacionesGuardadas();
QStringList ExpresionesGuardadas();
std::optional<TCompilado> CompilacionGuardada(const QString& sExpresion);
