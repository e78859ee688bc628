// A page's questions read On-Demand: the fields, the question's own members
// and its blocks straight from the page's text, by the document readers.
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "persistence/LecturaDemanda.h"
#include "persistence/VariableDemanda.h"
#include "persistence/NodosPagina.h"

#include <vector>

namespace {

void Log(const QString& s)
{
    if (gComun.fLogActivo) LogEstudio(s);
}

}   // namespace

void CargarPreguntasDemanda(demanda::value& pregs, TPagina& p)
{
    if (DTipo(pregs) != demanda::json_type::array) return;
    TEstudioQue* e = DameEstudio();
    const bool fCargando = e && e->fCargando;
    QString sNom;
    int nNumNombre = 0;
    QStringList slVarDes;
    size_t nSig = 0;
    for (auto elemento : DToma(pregs.get_array())) {
        demanda::value vq = DToma(std::move(elemento));
        const size_t i = nSig++;
        if (DTipo(vq) != demanda::json_type::object) continue;
        demanda::object o = DToma(vq.get_object());
        // One pass: every member but the fields, as the document holds it
        // (a repeated key answers its last value). The fields' storage is
        // another, so the members stay while they are read.
        thread_local TArbolDemanda arbol;
        struct TSuelta {
            TArbolDemanda& a;
            ~TSuelta() { a.SueltaSiGrande(); }
        } suelta{arbol};
        static constexpr std::string_view aCampos[] = {"vars", "varsreal"};
        uint32_t nVistos = 0;
        const TValorDemanda& resto = arbol.Lee(o, aCampos, nVistos);
        const bool fVars = nVistos & 1, fReal = nVistos & 2;
        TPregunta* q = NuevaPreguntaDePagina(p, int(JLeeEntero(resto, "preg")), i, sNom, nNumNombre);
        q->CargarCabecera(resto);
        demanda::value vars;
        if ((fReal || fVars) && DMiembro(o, fReal ? "varsreal" : "vars", vars)
            && DTipo(vars) == demanda::json_type::array) {
            const bool fComprobar = !fReal && fCargando && !(e && e->fConEntidades);
            size_t nVar = 0;
            for (auto x : DToma(vars.get_array())) {
                demanda::value vv = DToma(std::move(x));
                const size_t j = nVar++;
                if (DTipo(vv) != demanda::json_type::object) continue;
                Log(QStringLiteral("       Carga variable: ") + QString::number(j));
                TVariableQue* v = CargaVariableDemanda(vv, fComprobar);
                if (fReal) {
                    q->ListVar.Add(v);
                    slVarDes.append(v->sNomVar);
                }
            }
        }
        q->CargarBloques(resto, fReal, false);
        if (e) ++e->nPre;
    }
}
