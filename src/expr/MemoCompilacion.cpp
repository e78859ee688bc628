#include "expr/MemoCompilacion.h"

#include "expr/CodigoOptimizado.h"
#include "expr/CompiladorCompartido.h"
#include "expr/TCompExpAri.h"

#include <memory>

namespace {

struct TMemo {
    QHash<QString, TCompilado> hCompilados;
    bool fConCodigo = true;
};

int nSesiones = 0;
std::unique_ptr<TMemo> pMemo;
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
    TCompExpAri& comp = Compila(sExpresion);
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

bool Memoriza() { return pMemo && !CompiladorCompartido().verbosidad; }

}   // namespace

TSesionCompilacion::TSesionCompilacion(bool fConCodigo) : fPropia(nSesiones++ == 0)
{
    if (fPropia && fPermitida) {
        pMemo = std::make_unique<TMemo>();
        pMemo->fConCodigo = fConCodigo;
    }
}

TSesionCompilacion::~TSesionCompilacion()
{
    --nSesiones;
    if (fPropia) pMemo.reset();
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
    } else if (fCodigo && !it->fConCodigo) {
        Llena(*it, sExpresion, true);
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
        if (it != pMemo->hCompilados.end()) it->hOptimizado.insert(sClave, s);
    }
    return s;
}

bool SesionCompilacionActiva() { return pMemo != nullptr; }

void OlvidaCompilaciones()
{
    if (pMemo) pMemo->hCompilados.clear();
}

void PermiteMemoCompilacion(bool fSi) { fPermitida = fSi; }
