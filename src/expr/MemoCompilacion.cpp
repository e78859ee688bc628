#include "expr/MemoCompilacion.h"

#include "expr/CodigoOptimizado.h"
#include "expr/CompiladorCompartido.h"
#include "expr/TCompExpAri.h"
#include "model/EstudioActual.h"

#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace {

struct TMemo {
    QHash<QString, TCompilado> hCompilados;
    bool fConCodigo = true;
    // What the kept compiles were made against; empty: they end with the
    // session that made them.
    std::optional<quint64> nHuella;
    quint64 nHuellaCuotas = 0;   // the quotas' stored forms they were made against
    qsizetype nBytes = 0;        // rough size of the kept results
};

// Kept results larger than this are dropped at the end of their session.
constexpr qsizetype nMaxBytesMemo = qsizetype(512) * 1024 * 1024;

qsizetype Bytes(const TCompilado& r)
{
    qsizetype n = 64 + r.sCodigo.size() * 2 + r.mst.size();
    for (const QString& s : r.slVarUtil) n += 32 + s.size() * 2;
    for (auto it = r.hOptimizado.cbegin(); it != r.hOptimizado.cend(); ++it) n += 64 + it.key().size() + it->size() * 2;
    return n;
}

int nSesiones = 0;
std::unique_ptr<TMemo> pMemo;
qsizetype nTamUltimo = 0;   // entries of the last set dropped: the next one is sized for them
bool fPermitida = true;
TCompilado ultimo;   // the result of a call outside a session
// The last compile made here, while the shared compiler holds it: whether its
// listing was taken (the listing rewrites the pool) and no listing against a
// reference has rewritten it since.
QString sFresca;
const TCompExpAri* pFresco = nullptr;
quint64 nFresca = 0;
bool fFrescaListada = false;

TCompExpAri& Compila(const QString& sExpresion)
{
    TCompExpAri& comp = CompiladorCompartido();
    comp.NuevaExpresion(QStringLiteral("RESULT:=") + sExpresion + u';');
    comp.OpeExpAri();
    return comp;
}

// A fresh compile into r; the listing is taken before anything can change the
// compiler's code.
void Llena(TCompilado& r, const QString& sExpresion, bool fCodigo)
{
    const quint64 nLecturas = gCompilador.nLecturasCuotas;
    TCompExpAri& comp = Compila(sExpresion);
    r.fLeeCuotas = gCompilador.nLecturasCuotas != nLecturas;
    sFresca = sExpresion;
    pFresco = &comp;
    nFresca = comp.nCompilaciones;
    fFrescaListada = fCodigo;
    r.fMal = comp.mal;
    r.nTipoRes = int(comp.tipoRes);
    r.slVarUtil = comp.ListaVarUtil();
    r.fConCodigo = fCodigo;
    if (fCodigo) {
        r.sCodigo = comp.Mostrar();
        r.mst = comp.Guardar();
    } else {
        r.sCodigo.clear();
        r.mst.clear();
    }
}

// Drops the kept results; many are freed on a thread of their own (freeing
// the compiles of a large study is a noticeable part of opening another).
void Suelta(std::unique_ptr<TMemo> p)
{
    if (!p) return;
    if (!p->hCompilados.isEmpty()) nTamUltimo = p->hCompilados.size();
    if (p->hCompilados.size() < 4096) return;
    try {
        TMemo* q = p.get();
        std::thread t([q] { delete q; });
        static_cast<void>(p.release());
        t.detach();
    } catch (...) {
        // No thread: freed here.
    }
}

void Suelta() { Suelta(std::move(pMemo)); }

bool Memoriza() { return nSesiones > 0 && pMemo && !CompiladorCompartido().verbosidad; }

}   // namespace

TSesionCompilacion::TSesionCompilacion(bool fConCodigo) : fPropia(nSesiones++ == 0)
{
    if (!fPropia) return;
    if (!fPermitida) {
        pMemo.reset();
        return;
    }
    // The results kept by an earlier session serve while nothing a compile
    // reads has changed since.
    const std::optional<quint64> nHuella = HuellaCompilacion();
    const quint64 nHuellaCuotas = HuellaCuotasCompilacion();
    if (!pMemo || !nHuella || pMemo->nHuella != nHuella) {
        Suelta();
        pMemo = std::make_unique<TMemo>();
        gEdicion.OlvidaCompilaciones = OlvidaCompilaciones;   // a registry change drops it
        pMemo->nHuella = nHuella;
        pMemo->hCompilados.reserve(nTamUltimo);
    } else if (pMemo->nHuellaCuotas != nHuellaCuotas) {
        // Quotas compiled since (the check does): only the compiles that
        // tested a quota are stale.
        for (auto it = pMemo->hCompilados.begin(); it != pMemo->hCompilados.end();) {
            if (!it->fLeeCuotas) {
                ++it;
                continue;
            }
            pMemo->nBytes -= it.key().size() * 2 + Bytes(*it);
            it = pMemo->hCompilados.erase(it);
        }
    }
    pMemo->nHuellaCuotas = nHuellaCuotas;
    pMemo->fConCodigo = fConCodigo;
}

TSesionCompilacion::~TSesionCompilacion()
{
    --nSesiones;
    if (fPropia && pMemo && (!pMemo->nHuella || pMemo->nBytes > nMaxBytesMemo)) Suelta();
}

const TCompilado& CompilaExpresion(const QString& sExpresion, bool fCodigo)
{
    if (!Memoriza()) {
        ultimo.hOptimizado.clear();
        Llena(ultimo, sExpresion, fCodigo);
        return ultimo;
    }
    auto it = pMemo->hCompilados.find(sExpresion);
    if (it == pMemo->hCompilados.end()) {
        it = pMemo->hCompilados.insert(sExpresion, TCompilado());
        Llena(*it, sExpresion, fCodigo || pMemo->fConCodigo);
        pMemo->nBytes += sExpresion.size() * 2 + Bytes(*it);
    } else if (fCodigo && !it->fConCodigo) {
        pMemo->nBytes -= Bytes(*it);
        Llena(*it, sExpresion, true);
        pMemo->nBytes += Bytes(*it);
    }
    return *it;
}

QString CompiladoOptimizado(const QString& sExpresion, const QByteArray& ref, bool fTrasListado)
{
    const QByteArray sClave = ref + char(fTrasListado ? 1 : 0);
    if (Memoriza()) {
        auto it = pMemo->hCompilados.find(sExpresion);
        if (it != pMemo->hCompilados.end()) {
            auto o = it->hOptimizado.constFind(sClave);
            if (o != it->hOptimizado.constEnd()) return *o;
        }
    }
    // The listing against a reference rewrites the compiler's pool: always
    // from a compile of its own (the one just kept, while untouched).
    TCompExpAri& comp = CompiladorCompartido();
    const bool fFresca = pFresco == &comp && nFresca == comp.nCompilaciones && !comp.fModificado &&
                         sFresca == sExpresion && (fTrasListado || !fFrescaListada) &&
                         comp.lineas == QStringLiteral("RESULT:=") + sExpresion + u';';
    if (!fFresca) {
        Compila(sExpresion);
        fFrescaListada = false;
    }
    if (fTrasListado && !fFrescaListada) comp.Mostrar();
    sFresca.clear();
    const QString s = MostrarJSONOptimizado(comp, &ref);
    if (Memoriza()) {
        auto it = pMemo->hCompilados.find(sExpresion);
        if (it != pMemo->hCompilados.end()) {
            it->hOptimizado.insert(sClave, s);
            pMemo->nBytes += 64 + sClave.size() + s.size() * 2;
        }
    }
    return s;
}

bool SesionCompilacionActiva() { return nSesiones > 0 && pMemo != nullptr; }

void OlvidaCompilaciones()
{
    if (!pMemo) return;
    if (nSesiones == 0) {
        Suelta();
        return;
    }
    // What the session compiles from now on ends with it.
    const bool fConCodigo = pMemo->fConCodigo;
    Suelta(std::make_unique<TMemo>(std::exchange(*pMemo, TMemo())));
    pMemo->fConCodigo = fConCodigo;
}

void PermiteMemoCompilacion(bool fSi)
{
    fPermitida = fSi;
    if (!fSi && nSesiones == 0) Suelta();
}

qsizetype BytesCompilacionesGuardadas() { return pMemo ? pMemo->nBytes : 0; }
int NumCompilacionesGuardadas() { return pMemo ? int(pMemo->hCompilados.size()) : 0; }

QStringList ExpresionesGuardadas() { return pMemo ? pMemo->hCompilados.keys() : QStringList(); }

std::optional<TCompilado> CompilacionGuardada(const QString& sExpresion)
{
    if (!pMemo) return std::nullopt;
    const auto it = pMemo->hCompilados.constFind(sExpresion);
    if (it == pMemo->hCompilados.constEnd()) return std::nullopt;
    return *it;
}
