// A page's questions read On-Demand: the fields straight from the page's
// text, the question's own members and its smaller blocks through their
// document readers.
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
        // (a repeated key keeps its first place and its last value).
        json::object resto;
        bool fVars = false, fReal = false;
        for (auto m : o) {
            demanda::field f = DToma(std::move(m));
            const std::string_view k = DToma(f.unescaped_key());
            if (k == "vars") fVars = true;
            else if (k == "varsreal") fReal = true;
            else resto[k] = DValor(f.value());
        }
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
