#pragma once
// Answer-field nodes read by the document reader and by the On-Demand
// reader, each road from the same fresh state: the registries, the integer
// warnings, the error lines and the failures compared.
#include "ComparaModelo.h"
#include "common/JsonUtil.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "persistence/NodosPagina.h"
#include "persistence/VariableDemanda.h"

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

// The text of every field node of a study file, in the order the load reads
// them: "varsreal" or else "vars" of each question of each page. A file in
// Latin-1 is read as the load reads it, each byte one character.
inline std::vector<std::string> NodosCamposEstudio(QByteArray texto)
{
    if (!simdjson::validate_utf8(texto.constData(), size_t(texto.size()))) texto = TextoUtf8DeBytes(texto);
    std::vector<std::string> r;
    TLectorObjetos lector;
    demanda::object& o = lector.Lee(std::string_view(texto.constData(), size_t(texto.size())));
    demanda::value paginas;
    if (!DMiembro(o, "paginas", paginas)) return r;
    for (auto pag : paginas.get_array()) {
        demanda::object p = pag.get_object();
        demanda::value pregs;
        if (!DMiembro(p, "pregs", pregs)) continue;
        for (auto preg : pregs.get_array()) {
            demanda::object q = preg.get_object();
            for (const char* k : {"varsreal", "vars"}) {
                demanda::value vars;
                if (!DMiembro(q, k, vars)) continue;
                for (auto var : vars.get_array()) {
                    demanda::object c = var.get_object();
                    r.emplace_back(std::string_view(c.raw_json()));
                }
                break;
            }
        }
    }
    return r;
}

struct TLecturaCampos {
    QStringList slAvisos;     // each field's integer warnings after its number
    QStringList slFallos;     // a node that failed, with its message
    QStringList slErrores, slWarnings;
};

// Each node through one road into the current registry.
inline TLecturaCampos LeeCamposPorUnCamino(const std::vector<std::string>& nodos, bool fComprobar, bool fDemanda)
{
    TLecturaCampos r;
    TEstudioQue* e = DameEstudio();
    const qsizetype nErr = e ? e->slErrores.size() : 0, nWarn = e ? e->slWarnings.size() : 0;
    TomaAvisosEnteros();
    TLectorObjetos lector;
    for (size_t i = 0; i < nodos.size(); ++i) {
        const int nAntes = NumVariables();
        TVariableQue* p = nullptr;
        try {
            if (fDemanda) {
                // Inside an object, as a field stands inside its question.
                demanda::object& o = lector.Lee("{\"vars\":[" + nodos[i] + "]}");
                demanda::value a, v;
                if (!DMiembro(o, "vars", a)) throw std::runtime_error("vars");
                for (auto x : a.get_array()) {
                    if (x.get(v)) throw std::runtime_error("vars[0]");
                    p = CargaVariableDemanda(v, fComprobar);
                    if (!p) throw std::runtime_error("no es un objeto");
                    break;
                }
            } else {
                json::error_code ec;
                const json::value doc = json::parse(nodos[i], ec, json::storage_ptr(), OpcionesLecturaEstudio());
                if (ec || !doc.is_object()) throw std::runtime_error("no es un objeto");
                p = CargaVariableRegistrada(doc.get_object(), fComprobar);
            }
        } catch (const std::exception& x) {
            r.slFallos << QString::number(i);
        }
        const QStringList sl = TomaAvisosEnteros();
        if (!sl.isEmpty()) r.slAvisos << QString::number(i) + u':' << sl;
        if (p && (NumVariables() != nAntes + 1 || DameVariable(nAntes) != p || p->nNumVar != nAntes))
            r.slFallos << QString::number(i) + QStringLiteral(" fuera del registro");
    }
    if (e) {
        r.slErrores = e->slErrores.mid(nErr);
        r.slWarnings = e->slWarnings.mid(nWarn);
    }
    return r;
}

// What Difiere leaves out but the reader sets.
inline QString DifiereResto(const TVariableQue& a, const TVariableQue& b)
{
    if (a.sNombre != b.sNombre) return QStringLiteral("sNombre");
    if (a.ngrupo != b.ngrupo) return QStringLiteral("ngrupo");
    if (a.nEstilo != b.nEstilo) return QStringLiteral("nEstilo");
    if (a.Fuente.Name != b.Fuente.Name || a.Fuente.Size != b.Fuente.Size || a.Fuente.Color != b.Fuente.Color
        || a.Fuente.Style != b.Fuente.Style)
        return QStringLiteral("Fuente");
    return QString();
}

// Both roads, each after reinicia; empty when they agree, else what differs.
inline QString DifiereCamposAmbosCaminos(const std::vector<std::string>& nodos, bool fComprobar,
                                        const std::function<void()>& reinicia)
{
    reinicia();
    const TLecturaCampos a = LeeCamposPorUnCamino(nodos, fComprobar, false);
    TModeloApartado aparte;
    reinicia();
    const TLecturaCampos b = LeeCamposPorUnCamino(nodos, fComprobar, true);
    const auto lista = [](const QStringList& x, const QStringList& y) -> QString {
        return QStringLiteral("\n  documento: ") + x.join(u'|') + QStringLiteral("\n  demanda:   ") + y.join(u'|');
    };
    if (a.slFallos != b.slFallos) return u"fallos" + lista(a.slFallos, b.slFallos);
    if (a.slAvisos != b.slAvisos) return u"avisos" + lista(a.slAvisos, b.slAvisos);
    if (a.slErrores != b.slErrores) return u"errores" + lista(a.slErrores, b.slErrores);
    if (a.slWarnings != b.slWarnings) return u"warnings" + lista(a.slWarnings, b.slWarnings);
    const TListaPropia<TVariableQue>& va = aparte.Variables;
    const TListaPropia<TVariableQue>& vb = gEdicion.Variables;
    if (QString d = DifiereRegistro(va, vb); !d.isEmpty()) return d;
    for (int i = 0; i < va.Count(); ++i)
        if (QString d = DifiereResto(*va[i], *vb[i]); !d.isEmpty())
            return u"Variables[" + QString::number(i) + QStringLiteral("].") + d;
    return QString();
}
