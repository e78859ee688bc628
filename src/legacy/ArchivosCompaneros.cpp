#include "legacy/ArchivosCompaneros.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "legacy/DocumentoXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QSaveFile>

namespace {

std::string_view Nombre(const pugi::xml_node& n) { return n.name(); }

// Appends under k; a second value under one name turns it into an array.
json::value& Anade(json::object& o, std::string_view k, json::value v)
{
    auto it = o.find(k);
    if (it == o.end()) return o.emplace(k, std::move(v)).first->value();
    json::value& actual = it->value();
    if (!actual.is_array()) {
        json::array a(o.storage());
        a.push_back(std::move(actual));
        actual = std::move(a);
    }
    json::array& a = actual.as_array();
    a.push_back(std::move(v));
    return a.back();
}

bool EsTexto(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

bool SoloTexto(const pugi::xml_node& n)
{
    if (n.first_attribute()) return false;
    for (const pugi::xml_node& c : n.children())
        if (c.type() == pugi::node_element) return false;
    return true;
}

// The element's own text (its text children); white space alone is none.
std::string TextoPropio(const pugi::xml_node& n)
{
    std::string s;
    for (const pugi::xml_node& c : n.children())
        if (EsTexto(c)) s += c.value();
    return s.find_first_not_of(" \t\r\n") == std::string::npos ? std::string() : s;
}

json::string Texto(const pugi::xml_node& n, const json::storage_ptr& sp = {})
{
    const pugi::xml_node c = n.first_child();
    if (c && !c.next_sibling() && EsTexto(c)) return json::string(c.value(), sp);
    return json::string(TextoXMLUtf8(n), sp);
}

// The element as an object of its attributes; its children come after.
json::object Abre(const pugi::xml_node& n, const json::storage_ptr& sp)
{
    json::object o(sp);
    for (const pugi::xml_attribute& a : n.attributes()) Anade(o, a.name(), json::string(a.value(), sp));
    return o;
}

json::value* Entrada(json::object& o, std::string_view k)
{
    auto it = o.find(k);
    return it == o.end() ? nullptr : &it->value();
}

// The record's key: the second of its "id" values; one value alone goes.
void AjustaId(json::object& r)
{
    json::value* id = Entrada(r, "id");
    if (!id || !id->is_array()) return;
    const json::array& a = id->as_array();
    if (a.size() >= 2) *id = a[1].is_string() ? json::value(a[1].as_string()) : json::value(json::serialize(a[1]));
    else r.erase("id");
}

struct TTablaLeida {
    QString sNombre;
    QStringList slCampos, slLongs;
    QString XML;
};

}   // namespace

json::value XMLaJsonEmpaquetado(const pugi::xml_node& raiz, const json::storage_ptr& sp)
{
    if (SoloTexto(raiz)) return Texto(raiz, sp);
    json::value resultado = Abre(raiz, sp);
    struct TMarco {
        pugi::xml_node n;
        pugi::xml_node hijo;
        json::object* o;
    };
    std::vector<TMarco> pila{{raiz, raiz.first_child(), &resultado.as_object()}};
    while (!pila.empty()) {
        TMarco& m = pila.back();
        while (m.hijo && m.hijo.type() != pugi::node_element) m.hijo = m.hijo.next_sibling();
        if (!m.hijo) {
            const std::string s = TextoPropio(m.n);
            if (!s.empty()) Anade(*m.o, Nombre(m.n), json::string(s, sp));
            pila.pop_back();
            continue;
        }
        const pugi::xml_node c = m.hijo;
        m.hijo = c.next_sibling();
        if (SoloTexto(c)) {
            Anade(*m.o, Nombre(c), Texto(c, sp));
            continue;
        }
        json::value& v = Anade(*m.o, Nombre(c), Abre(c, sp));
        pila.push_back({c, c.first_child(), &v.as_object()});
    }
    return resultado;
}

int ProfundidadXML(const pugi::xml_node& n)
{
    int nMax = 0;
    std::vector<std::pair<pugi::xml_node, int>> pila{{n, 1}};
    while (!pila.empty()) {
        const auto [x, d] = pila.back();
        pila.pop_back();
        nMax = std::max(nMax, d);
        for (const pugi::xml_node& c : x.children())
            if (c.type() == pugi::node_element) pila.emplace_back(c, d + 1);
    }
    return nMax;
}

void TEstudioQue::CargarTablasXML()
{
    const QString sArchivo = gEdicion.sDirEstudio + QStringLiteral("tablas.xml");
    pugi::xml_document doc;
    TErrorXML err;
    bool fOk = CargaDocumentoXML(sArchivo, doc, err, false);
    if (fOk && ProfundidadXML(doc.document_element()) > nProfundidadMaxTablas) {
        fOk = false;
        err = TErrorXML();
        err.sMotivo = Tr("El documento está anidado a demasiada profundidad");
    }
    if (!fOk) {
        MostrarMensajeAviso(Tr("No se han podido leer las tablas de ") + sArchivo + u'\r' + err.sMotivo + u'\r' +
                                Tr("Linea: ") + QString::number(err.nLinea),
                            Tr("Cargar"));
        return;
    }
    // First pass: the tables and their fields.
    std::vector<TTablaLeida> tablas;
    for (const pugi::xml_node& t : doc.document_element().children()) {
        if (t.type() != pugi::node_element || !t.first_child()) continue;
        TTablaLeida l;
        l.sNombre = NombreXML(t);
        if (t.first_child().type() == pugi::node_element && Nombre(t.first_child()) == "campos")
            for (const pugi::xml_node& f : t.first_child().children()) {
                if (f.type() != pugi::node_element) continue;
                l.slCampos << NombreXML(f);
                l.slLongs << (f.first_child() ? QString::fromUtf8(f.first_child().value()) : QString());
            }
        tablas.push_back(std::move(l));
    }
    // Second pass: each table's content in the JSON form.
    // One table's records are many small values, freed together.
    const json::storage_ptr sp = json::make_shared_resource<json::monotonic_resource>();
    json::value todo = XMLaJsonEmpaquetado(doc.document_element(), sp);
    if (!todo.is_object()) todo = json::object(sp);
    for (auto& miembro : todo.as_object()) {
        const QString sNom = AQString(std::string_view(miembro.key().data(), miembro.key().size()));
        TTablaLeida* pTabla = nullptr;
        for (TTablaLeida& l : tablas)
            if (!pTabla && l.sNombre.compare(sNom, Qt::CaseInsensitive) == 0) pTabla = &l;
        if (!pTabla || !miembro.value().is_object()) continue;
        json::object& o = miembro.value().as_object();
        json::array campos;
        for (int i = 0; i < pTabla->slCampos.size(); ++i)
            campos.push_back(json::object{{AJson(pTabla->slCampos[i]), AJson(pTabla->slLongs.value(i))}});
        if (json::value* v = Entrada(o, "campos")) *v = std::move(campos);
        else o.emplace("campos", std::move(campos));
        if (pTabla->slCampos.contains(QStringLiteral("id")))
            if (json::value* reg = Entrada(o, "registro")) {
                if (reg->is_array()) {
                    for (json::value& r : reg->as_array())
                        if (r.is_object()) AjustaId(r.as_object());
                } else if (reg->is_object()) {
                    AjustaId(reg->as_object());
                }
            }
        pTabla->XML = QString::fromLatin1(JsonATextoAscii(miembro.value()));
    }
    for (TTablaLeida& l : tablas) {
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = l.sNombre;
        t->slCampos = l.slCampos;
        t->slLongs = l.slLongs;
        t->XML = l.XML;
        ListTablasXML.Add(std::move(t));
    }
}

void TEstudioQue::CargarProofsXML()
{
    pugi::xml_document doc;
    TErrorXML err;
    if (!CargaDocumentoXML(gEdicion.sDirEstudio + QStringLiteral("proofs.xml"), doc, err, false)) return;
    json::array pruebas;
    for (const pugi::xml_node& p : doc.document_element().children()) {
        if (p.type() != pugi::node_element) continue;
        json::object o;
        o["id"] = json::string(p.attribute("id").value());
        for (const pugi::xml_node& c : p.children()) {
            if (c.type() != pugi::node_element) continue;
            if (Nombre(c) == "varinicio") {
                o["varinicio"] = Texto(c);
            } else if (Nombre(c) == "valores") {
                json::array valores;
                for (const pugi::xml_node& v : c.children()) {
                    if (v.type() != pugi::node_element) continue;
                    std::string s = TextoXMLUtf8(v);
                    if (!s.empty()) valores.push_back(json::object{{Nombre(v), json::string(std::move(s))}});
                }
                o["valores"] = std::move(valores);
            }
        }
        pruebas.push_back(std::move(o));
    }
    QSaveFile f(gEdicion.sDirEstudio + QStringLiteral("proofs.json"));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(JsonATextoAscii(pruebas));
    f.commit();
}
