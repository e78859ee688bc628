/*
 * Builds a hierarchy document from a flat table's records and reads such documents back.
 * ConstruyeJerarquia merges records into a tree of TNodoJ and writes it as JSON, where each node
 * has "eti", "val" and, above the last level, a "nodo" list. The readers start from Raices and
 * walk down by recursion, taking a node without a "nodo" array as a leaf. They yield display
 * items, tab-separated text or the pairs of one level, and InsertaCod turns those pairs into
 * codes.
 */
#include "io/Jerarquias.h"

#include "common/JsonUtil.h"
#include "editing/Codigos.h"
#include "editing/TablasAux.h"
#include "editing/TamCampo.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"

#include <QHash>
#include <climits>
#include <memory>

namespace {

// A node while the tree is being built. indice stores positions in hijos, so children may be
// appended but not removed or reordered without rebuilding it.
struct TNodoJ {
    json::string eti, val;
    std::vector<std::pair<std::string, json::string>> extras;
    std::vector<std::unique_ptr<TNodoJ>> hijos;
    QHash<QString, size_t> indice;   // "eti\x1Fval" → position in hijos
    bool fLista = false;             // "nodo" written
};

QString Clave(const json::string& e, const json::string& v)
{
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    return AQString(e) + QChar(0x1F) + AQString(v);
}

json::string Valor(const json::object& reg, const std::string& sCampo)
{
    // A level may name just one of its fields; the unnamed one gives an empty text, as does a
    // field absent from the record.
    if (sCampo.empty()) return {};
    const json::value* v = reg.if_contains(sCampo);
    if (!v) return {};
    if (v->is_string()) return v->get_string();
    const QString s = JValorComoTexto(*v);
    // A non-string value whose text is "{}" counts as empty.
    return s == QLatin1String("{}") ? json::string() : AJson(s);
}

// The child of the pair in the node list, appended when it is not there yet.
TNodoJ& Hijo(TNodoJ& padre, json::string eti, json::string val, bool& fNuevo)
{
    // The key is made before eti and val are moved from.
    const QString k = Clave(eti, val);
    const auto it = padre.indice.constFind(k);
    fNuevo = it == padre.indice.constEnd();
    if (!fNuevo) return *padre.hijos[*it];
    auto n = std::make_unique<TNodoJ>();
    n->eti = std::move(eti);
    n->val = std::move(val);
    // The size before the append is the position the new child will take.
    padre.indice.insert(k, padre.hijos.size());
    padre.hijos.push_back(std::move(n));
    return *padre.hijos.back();
}

json::object ComoJson(const TNodoJ& n)
{
    json::object o;
    o.emplace("eti", n.eti);
    o.emplace("val", n.val);
    // The flag decides, not the number of children, so that last-level nodes carry no "nodo" and
    // are read back as leaves.
    if (n.fLista) {
        json::array a;
        a.reserve(n.hijos.size());
        for (const auto& h : n.hijos) a.push_back(ComoJson(*h));
        o.emplace("nodo", std::move(a));
    }
    for (const auto& [k, v] : n.extras) o.emplace(k, v);
    return o;
}

}   // namespace

TJerarquiaConstruida ConstruyeJerarquia(const QString& sDocumentoTabla, const std::vector<TNivelCampos>& niveles,
                                        const QStringList& slFinales, const std::function<void(int, int)>& fnRegistro)
{
    struct TNivelClaves {
        std::string sEti, sVal;
    };
    // The levels that take part: level 1 as named, then each complete one.
    std::vector<TNivelClaves> claves;
    for (size_t i = 0; i < niveles.size(); ++i) {
        // Level 1 is accepted even if incomplete. The first incomplete level below it ends the
        // hierarchy, and complete ones further down are ignored.
        if (i > 0 && !niveles[i].Completo()) break;
        claves.push_back({niveles[i].sEtiqueta.toStdString(), niveles[i].sValor.toStdString()});
    }
    // The extra fields go on new nodes of the last level when the row after
    // it names neither field.
    const size_t nFin = claves.size();
    // Example: with two complete levels and a third row naming only its label, nFin is 2 and the
    // third row is not blank, so no extras are written. With the third row blank or absent, they
    // are. A single level never carries them.
    const bool fExtras = nFin >= 2 && (nFin >= niveles.size() || (niveles[nFin].sEtiqueta.isEmpty() && niveles[nFin].sValor.isEmpty()));
    std::vector<std::string> finales;
    QStringList slNombres;
    for (const QString& s : slFinales)
        if (!s.isEmpty()) {
            finales.push_back(s.toStdString());
            slNombres << s;
        }

    TJerarquiaConstruida r;
    TNodoJ raiz;
    json::value doc;
    const json::array* registros = nullptr;
    // registros points into doc, which therefore has to live until the records have been passed.
    if (JsonDeTexto(sDocumentoTabla, doc) && doc.is_object()) registros = JArray(doc.get_object(), "registro");
    static const json::object vacio;
    int nNum = 0;
    const int nTotal = registros ? int(std::min<size_t>(registros->size(), INT_MAX)) : 0;
    if (registros && !claves.empty())
        for (const json::value& v : *registros) {
            ++nNum;
            // An entry that is not an object is treated as a record without fields.
            const json::object& reg = v.is_object() ? v.get_object() : vacio;
            json::string eti = Valor(reg, claves[0].sEti), val = Valor(reg, claves[0].sVal);
            // A record with an empty level 1 pair adds nothing, yet it still reports progress so
            // that the count reaches the total. Empty pairs at lower levels do make nodes.
            if (eti.empty() && val.empty()) {
                if (fnRegistro) fnRegistro(nNum, nTotal);
                continue;
            }
            bool fNuevo = false;
            TNodoJ* n = &Hijo(raiz, std::move(eti), std::move(val), fNuevo);
            r.nNiveles = std::max(r.nNiveles, 1);
            for (size_t k = 1; k < claves.size(); ++k) {
                r.nNiveles = std::max(r.nNiveles, int(k) + 1);
                // Set before the child is looked up, so a node that has a level below it is
                // written with a "nodo" list.
                n->fLista = true;
                n = &Hijo(*n, Valor(reg, claves[k].sEti), Valor(reg, claves[k].sVal), fNuevo);
                // Extras are taken when the node is created. If two records share the whole path,
                // the first one's values stay and the second one's are ignored.
                if (fNuevo && k + 1 == nFin && fExtras)
                    for (const std::string& f : finales) n->extras.emplace_back(f, Valor(reg, f));
            }
            if (fnRegistro) fnRegistro(nNum, nTotal);
        }

    json::array reg;
    reg.reserve(raiz.hijos.size());
    for (const auto& h : raiz.hijos) reg.push_back(ComoJson(*h));
    json::object datos;
    // The level count is stored as text; it is "0" when no record was used.
    datos.emplace("niveles", std::to_string(r.nNiveles));
    r.sFinales = slNombres.join(u';');
    if (!slNombres.isEmpty()) datos.emplace("finales", AJson(r.sFinales));
    json::object d;
    d.emplace("registro", std::move(reg));
    d.emplace("datos", std::move(datos));
    r.sXML = QString::fromLatin1(JsonATextoAscii(d));
    return r;
}

namespace {
bool EsNodo(std::string_view k) { return k == "eti" || k == "val" || k == "nodo"; }

QString Texto(const json::object& o, std::string_view k)
{
    const json::value* v = o.if_contains(k);
    return v ? JValorComoTexto(*v) : QString();
}

QString Etiqueta(const json::object& o) { return Texto(o, "val") + QStringLiteral(" - ") + Texto(o, "eti"); }

const json::array* Hijos(const json::object& o)
{
    const json::value* v = o.if_contains("nodo");
    return v && v->is_array() ? &v->get_array() : nullptr;
}

void AnyadirNodos(const json::array& a, std::vector<TItemJerarquia>& items, int nNivel)
{
    for (const json::value& v : a) {
        if (!v.is_object()) continue;
        const json::object& o = v.get_object();
        TItemJerarquia it{Etiqueta(o), {}};
        if (const json::array* h = Hijos(o)) {
            AnyadirNodos(*h, it.hijos, nNivel + 1);
        } else if (nNivel >= 2) {
            for (const auto& m : o)
                if (!EsNodo(m.key()))
                    it.hijos.push_back({AQString(std::string_view(m.key())) + QStringLiteral(" - ") + JValorComoTexto(m.value()), {}});
        }
        items.push_back(std::move(it));
    }
}

// Goes down with the path so far in sPrefijo and writes a line at each leaf. Under val "1", eti
// "Norte", a leaf "11", "Lugo" gives 1, Norte, 11, Lugo separated by tabs.
void CopiarNodos(const json::array& a, const QString& sPrefijo, QString& s, QString& sNomCamposOtros, bool& fNombres)
{
    for (const json::value& v : a) {
        if (!v.is_object()) continue;
        const json::object& o = v.get_object();
        const QString p = sPrefijo + u'\t' + Texto(o, "val") + u'\t' + Texto(o, "eti");
        if (const json::array* h = Hijos(o)) {
            CopiarNodos(*h, p, s, sNomCamposOtros, fNombres);
            continue;
        }
        s += p;
        bool fOtros = false;
        for (const auto& m : o)
            if (!EsNodo(m.key())) {
                s += u'\t' + JValorComoTexto(m.value());
                if (!fNombres) sNomCamposOtros += u'\t' + AQString(std::string_view(m.key()));
                fOtros = true;
            }
        // Raised after the whole leaf is done, so that all its member names reach the header.
        // Later leaves add just their values, in their own member order.
        if (fOtros) fNombres = true;
        s += QStringLiteral("\r\n");
    }
}

// The caller supplies doc because the returned array lives inside it.
const json::array* Raices(const QString& sXML, json::value& doc)
{
    if (!JsonDeTexto(sXML, doc) || !doc.is_object()) return nullptr;
    return JArray(doc.get_object(), "registro");
}
}   // namespace

bool ArbolJerarquia(const QString& sXML, std::vector<TItemJerarquia>& raices)
{
    raices.clear();
    json::value doc;
    const json::array* a = Raices(sXML, doc);
    if (!a) return false;
    AnyadirNodos(*a, raices, 1);
    return true;
}

QString TextoCopiaJerarquia(const QString& sXML, int nNiveles)
{
    QString sLineas, sNomCamposOtros;
    bool fNombres = false;
    json::value doc;
    if (const json::array* a = Raices(sXML, doc))
        for (const json::value& v : *a) {
            if (!v.is_object()) continue;
            const json::object& o = v.get_object();
            if (const json::array* h = Hijos(o))
                CopiarNodos(*h, Texto(o, "val") + u'\t' + Texto(o, "eti"), sLineas, sNomCamposOtros, fNombres);
        }
    QStringList cab;
    for (int i = 1; i <= nNiveles; ++i)
        cab << QStringLiteral("ID_nivel_%1").arg(i) + u'\t' + QStringLiteral("Datos_nivel_%1").arg(i);
    // The lines are gathered first because the extra column names are known only after the walk.
    return cab.join(u'\t') + sNomCamposOtros + QStringLiteral("\r\n") + sLineas;
}

namespace {
void SiguienteNivel(int nNivel, int nNivelGuardar, const json::array& a, std::vector<std::pair<QString, QString>>& r)
{
    for (const json::value& v : a) {
        if (!v.is_object()) continue;
        const json::object& o = v.get_object();
        // Stops descending at the wanted level; branches that end above it add nothing.
        if (nNivel == nNivelGuardar) r.emplace_back(Texto(o, "eti"), Texto(o, "val"));
        else if (const json::array* h = Hijos(o)) SiguienteNivel(nNivel + 1, nNivelGuardar, *h, r);
    }
}
}   // namespace

std::vector<std::pair<QString, QString>> NodosNivel(const QString& sXML, int nNivel)
{
    std::vector<std::pair<QString, QString>> r;
    json::value doc;
    if (const json::array* a = Raices(sXML, doc); a && nNivel >= 1) SiguienteNivel(1, nNivel, *a, r);
    return r;
}

void InsertaCod(int nVari, int nNivel, const QString& sTablaJ)
{
    const TTablaJerarquia* j = DameTablaJerarquiaNom(sTablaJ);
    if (!j) return;
    for (const auto& [sEti, sVal] : NodosNivel(j->XML, nNivel)) NuevoCodigo(nVari, sEti, sVal);
    // Runs after the codes are in, as the size depends on them.
    AjustaTamCamGra(nVari, nullptr);
}

void QuitaCodigosArbol(int nVari)
{
    // Counting down keeps the positions still to be visited valid while codes are removed.
    for (int k = NumCodigos(nVari) - 1; k >= 0; --k) BorraCodigo(nVari, k);
    AjustaTamCamGra(nVari, nullptr);
}
