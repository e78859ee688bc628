#include "editing/EstudioLegado.h"

#include "common/EstilosTexto.h"
#include "common/Log.h"
#include "common/Progreso.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <pugixml.hpp>

namespace {

bool EstiloCoincide(const TEstilo& s, const pugi::xml_node& n, bool fAlineacion)
{
    const QString sFamilia = RetornaFamiliaFuente(QString::fromUtf8(n.child_value("fontname")));
    return sFamilia.toLower() == s.Name.toLower() && n.child("fontsize").text().as_int() == s.Size &&
           TColor(n.child("fontcolor").text().as_llong()) == s.Color &&
           (n.child("bold").text().as_int() == 1) == s.bNegrita &&
           (n.child("italic").text().as_int() == 1) == s.bCursiva &&
           (!fAlineacion || n.child("alineacion").text().as_int() == s.nAlineacion);
}

// The legacy form, exactly TABLE([TAB_AUX].name), as TABAUX(name); empty
// for any other text, which is left as it is.
QString ReferenciaTabAux(const QString& s)
{
    static const QString sIni = QStringLiteral("TABLE([TAB_AUX].");
    if (!s.startsWith(sIni) || !s.endsWith(QLatin1Char(')'))) return QString();
    const QString sNom = s.mid(sIni.size(), s.size() - sIni.size() - 1);
    if (sNom.isEmpty() || sNom.contains(QLatin1Char('(')) || sNom.contains(QLatin1Char(')'))) return QString();
    return QStringLiteral("TABAUX(") + sNom + QLatin1Char(')');
}

void CargaListaAuto(const json::object& doc, std::string_view sLista, TListaPropia<TTXTAuto>& l, int nIdioma)
{
    const json::array* a = JArray(doc, sLista);
    if (!a) return;
    for (const json::value& v : *a) {
        const json::object* o = v.if_object();
        if (!o) continue;
        const int nId = int(JLeeEntero(*o, "id"));
        TTXTAuto* t = nullptr;
        for (const auto& x : l)
            if (x->id == nId) {
                t = x.get();
                break;
            }
        if (!t) {
            auto nuevo = std::make_unique<TTXTAuto>();
            nuevo->id = nId;
            t = nuevo.get();
            l.Add(std::move(nuevo));
        }
        const json::array* txt = JArray(*o, "txt");
        const json::object* primera = txt && !txt->empty() ? txt->front().if_object() : nullptr;
        if (primera) t->GuardaTxtAuto(nIdioma, JLeeTexto(*primera, "trad"));
    }
}

}   // namespace

int BuscaEstiloXML(const pugi::xml_node& Nodo, bool fIgnorarAlineacion, int nSugerido)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return -1;
    if (const TEstilo* s = e->ListEstilos.Dame(nSugerido); s && EstiloCoincide(*s, Nodo, false)) return s->ID;
    for (const auto& s : e->ListEstilos)
        if (EstiloCoincide(*s, Nodo, !fIgnorarAlineacion)) return s->ID;
    return -1;
}

void CargaTextosAuto()
{
    TEstudioQue* e = DameEstudio();
    if (!e || e->ListIdiomas.IsEmpty()) return;
    json::object doc;
    try {
        doc = LeerArchivoTextosAuto(nTextosBase);
    } catch (const EErrorArchivo&) {
        return;
    }
    const int nPrimero = e->ListIdiomas[0]->nIdioma;
    for (int i = 0; i < e->ListIdiomas.Count(); ++i) {
        CargaListaAuto(doc, "textos", e->ilTextosAuto, nPrimero);
        CargaListaAuto(doc, "pagaa", e->ilPagAuto, nPrimero);
    }
}

void ConvierteReferenciasTabAux()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    ProgresoMostrar(Tr("Cambiando valores por defecto... "), NumVariables());
    for (int i = 0; i < NumVariables(); ++i) {
        for (const auto& vd : DameVariable(i)->ValDefs) {
            const QString s = ReferenciaTabAux(vd->RetornaValdef(nIdioma));
            if (!s.isEmpty()) vd->GuardaValdef(-1, s);
        }
        ProgresoInc();
    }
    ProgresoCerrar();
    ProgresoMostrar(Tr("Cambiando referencias en textos... "), e->ListPag.Count());
    for (int p = 0; p < e->ListPag.Count(); ++p) {
        const TPagina& pag = *e->ListPag[p];
        for (int q = 0; q < pag.ListPreg.Count(); ++q) {
            const TPregunta& preg = *pag.ListPreg[q];
            for (int t = 0; t < preg.ListText.Count(); ++t) {
                TTexto& tx = *preg.ListText[t];
                tx.nPag = p + 1;
                tx.nPreg = q + 1;
                tx.nTex = t + 1;
                for (const auto& r : tx.ilReferencias) {
                    const QString s = ReferenciaTabAux(r->RetornaRefer(nIdioma));
                    if (!s.isEmpty()) r->GuardaRefer(-1, s);
                }
            }
        }
        ProgresoInc();
    }
    ProgresoCerrar();
}
