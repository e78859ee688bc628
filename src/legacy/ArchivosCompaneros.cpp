#include "legacy/ArchivosCompaneros.h"

#include "common/Mensajes.h"
#include "common/TextoJsonAscii.h"
#include "common/Traduccion.h"
#include "legacy/DocumentoXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QSaveFile>
#include <limits>
#include <unordered_map>

namespace {

std::string_view Nombre(const pugi::xml_node& n) { return n.name(); }

bool EsTexto(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

bool SoloTexto(const pugi::xml_node& n)
{
    if (n.first_attribute()) return false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return false;
    return true;
}

// The element's own text (its text children); white space alone is none.
std::string TextoPropio(const pugi::xml_node& n)
{
    std::string s;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (EsTexto(c)) s += c.value();
    return s.find_first_not_of(" \t\r\n") == std::string::npos ? std::string() : s;
}

bool TieneTextoPropio(const pugi::xml_node& n)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (EsTexto(c) && std::string_view(c.value()).find_first_not_of(" \t\r\n") != std::string_view::npos)
            return true;
    return false;
}

// The text of a text-only element, in buffer when it is not one text node.
std::string_view Texto(const pugi::xml_node& n, std::string& buffer)
{
    const pugi::xml_node c = n.first_child();
    if (c && !c.next_sibling() && EsTexto(c)) return c.value();
    buffer = TextoXMLUtf8(n);
    return buffer;
}

// What a companion table's element becomes: the table ("campos" written from
// its fields), one of its records (a second "id" value is its key), or any other.
enum class TPapelXML : unsigned char { Otro, Tabla, Registro };

// One value of a member: an attribute, a child element, or the element's own text.
struct TValorXML {
    pugi::xml_attribute a;
    pugi::xml_node n;
    bool fTexto = false;
    TPapelXML papel = TPapelXML::Otro;   // of a child element written as an object
};

struct TMiembroXML {
    std::string_view k;
    std::vector<TValorXML> valores;
};

enum class TPiezaXML : unsigned char { Abre, Cierra, AbreLista, CierraLista, Clave, Valor, Clave2, Campos };
struct TPiezaJson {
    TPiezaXML p;
    bool fComa;      // a comma before it
    const char* k;   // of a key
    TValorXML v;
};

// The packed JSON text of elements, written straight from the document: each
// element's members (attributes, child elements, own text) are grouped by
// name in first-seen order, and an element written as an object pushes its
// pieces on one stack instead of recursing.
class TEscritorEmpaquetado {
public:
    TEscritorEmpaquetado(TTextoJsonAscii& out, std::string_view sCampos = {}, bool fReglaId = false)
        : out(out), sCampos(sCampos), fReglaId(fReglaId)
    {
    }
    void Escribe(const TValorXML& v)
    {
        if (!v.n || v.fTexto || SoloTexto(v.n)) return Cadena(v);
        struct TMarco {
            size_t ini, i, fin;
        };
        std::vector<TMarco> pila;
        auto abre = [&](const TValorXML& x) {
            const size_t i = piezas.size();
            Piezas(x.n, x.papel);
            pila.push_back({i, i, piezas.size()});
        };
        abre(v);
        while (!pila.empty()) {
            TMarco& m = pila.back();
            if (m.i == m.fin) {
                piezas.resize(m.ini);
                pila.pop_back();
                continue;
            }
            const TPiezaJson p = piezas[m.i++];
            if (p.fComa) out.Pon(',');
            switch (p.p) {
            case TPiezaXML::Abre: out.Pon('{'); break;
            case TPiezaXML::Cierra: out.Pon('}'); break;
            case TPiezaXML::AbreLista: out.Pon('['); break;
            case TPiezaXML::CierraLista: out.Pon(']'); break;
            case TPiezaXML::Campos: out.Pon(sCampos); break;
            case TPiezaXML::Clave:
                out.Cadena(p.k);
                out.Pon(':');
                break;
            case TPiezaXML::Clave2:
                // A record's key: the second value; an object stands as its JSON text.
                if (!p.v.n || p.v.fTexto || SoloTexto(p.v.n)) Cadena(p.v);
                else out.Cadena(json::serialize(XMLaJsonEmpaquetado(p.v.n)));
                break;
            case TPiezaXML::Valor:
                if (!p.v.n || p.v.fTexto || SoloTexto(p.v.n)) Cadena(p.v);
                else abre(p.v);
                break;
            }
        }
    }

private:
    void Cadena(const TValorXML& v)
    {
        if (!v.n) return out.Cadena(v.a.value());
        if (v.fTexto) return out.Cadena(TextoPropio(v.n));
        out.Cadena(Texto(v.n, buffer));
    }
    TMiembroXML& Miembro(std::string_view k)
    {
        if (nMiembros <= 16) {
            for (size_t i = 0; i < nMiembros; ++i)
                if (miembros[i].k == k) return miembros[i];
        } else if (const auto it = indice.find(k); it != indice.end()) {
            return miembros[it->second];
        }
        if (nMiembros == miembros.size()) miembros.emplace_back();
        TMiembroXML& m = miembros[nMiembros];
        m.k = k;
        m.valores.clear();
        if (++nMiembros > 16) {
            if (indice.empty())
                for (size_t i = 0; i < nMiembros; ++i) indice.emplace(miembros[i].k, i);
            else indice.emplace(k, nMiembros - 1);
        }
        return m;
    }
    // The pieces of element n written as an object, appended to piezas.
    void Piezas(const pugi::xml_node& n, TPapelXML papel)
    {
        nMiembros = 0;
        indice.clear();
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            Miembro(a.name()).valores.push_back({a, {}, false});
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) Miembro(c.name()).valores.push_back({{}, c, false});
        if (TieneTextoPropio(n)) Miembro(n.name()).valores.push_back({{}, n, true});
        piezas.push_back({TPiezaXML::Abre, false, nullptr, {}});
        bool fCampos = false;
        for (size_t i = 0; i < nMiembros; ++i) {
            TMiembroXML& m = miembros[i];
            piezas.push_back({TPiezaXML::Clave, i > 0, m.k.data(), {}});
            if (papel == TPapelXML::Tabla && m.k == "campos") {
                piezas.push_back({TPiezaXML::Campos, false, nullptr, {}});
                fCampos = true;
                continue;
            }
            if (papel == TPapelXML::Registro && m.k == "id" && m.valores.size() >= 2) {
                piezas.push_back({TPiezaXML::Clave2, false, nullptr, m.valores[1]});
                continue;
            }
            const TPapelXML hijo = papel == TPapelXML::Tabla && fReglaId && m.k == "registro" ? TPapelXML::Registro
                                                                                              : TPapelXML::Otro;
            if (m.valores.size() > 1) piezas.push_back({TPiezaXML::AbreLista, false, nullptr, {}});
            for (size_t j = 0; j < m.valores.size(); ++j) {
                m.valores[j].papel = hijo;
                piezas.push_back({TPiezaXML::Valor, j > 0, nullptr, m.valores[j]});
            }
            if (m.valores.size() > 1) piezas.push_back({TPiezaXML::CierraLista, false, nullptr, {}});
        }
        if (papel == TPapelXML::Tabla && !fCampos) {
            piezas.push_back({TPiezaXML::Clave, nMiembros > 0, "campos", {}});
            piezas.push_back({TPiezaXML::Campos, false, nullptr, {}});
        }
        piezas.push_back({TPiezaXML::Cierra, false, nullptr, {}});
    }

    TTextoJsonAscii& out;
    const std::string_view sCampos;   // the table's "campos" text
    const bool fReglaId;
    std::vector<TPiezaJson> piezas;
    std::vector<TMiembroXML> miembros;   // of the element being split, nMiembros in use
    size_t nMiembros = 0;
    std::unordered_map<std::string_view, size_t> indice;   // by name, when there are many
    std::string buffer;
};

struct TTablaLeida {
    QString sNombre;
    QStringList slCampos, slLongs;
    QString XML;
};

}   // namespace

json::value XMLaJsonEmpaquetado(const pugi::xml_node& raiz, const json::storage_ptr& sp)
{
    TTextoJsonAscii out;
    TEscritorEmpaquetado(out).Escribe({{}, raiz, false});
    json::parse_options op;
    op.max_depth = std::numeric_limits<std::size_t>::max();
    return json::parse(out.Termina().toStdString(), sp, op);
}

int ProfundidadXML(const pugi::xml_node& n)
{
    int nMax = 0;
    std::vector<std::pair<pugi::xml_node, int>> pila{{n, 1}};
    while (!pila.empty()) {
        const auto [x, d] = pila.back();
        pila.pop_back();
        nMax = std::max(nMax, d);
        for (pugi::xml_node c = x.first_child(); c; c = c.next_sibling())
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
    // Second pass: each table's content in the JSON form, written straight
    // from the document: a member of the root element that is one element
    // with attributes or children.
    const pugi::xml_node raiz = doc.document_element();
    std::vector<std::pair<std::string_view, pugi::xml_node>> miembros;   // null: not an object
    if (!SoloTexto(raiz)) {
        std::unordered_map<std::string_view, size_t> indice;
        auto anade = [&](std::string_view k, const pugi::xml_node& n) {
            const auto [it, fNuevo] = indice.emplace(k, miembros.size());
            if (fNuevo) miembros.emplace_back(k, n && !SoloTexto(n) ? n : pugi::xml_node());
            else miembros[it->second].second = pugi::xml_node();
        };
        for (pugi::xml_attribute a = raiz.first_attribute(); a; a = a.next_attribute()) anade(a.name(), {});
        for (pugi::xml_node c = raiz.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) anade(c.name(), c);
        if (TieneTextoPropio(raiz)) anade(raiz.name(), {});
    }
    for (const auto& [k, n] : miembros) {
        const QString sNom = AQString(k);
        TTablaLeida* pTabla = nullptr;
        for (TTablaLeida& l : tablas)
            if (!pTabla && l.sNombre.compare(sNom, Qt::CaseInsensitive) == 0) pTabla = &l;
        if (!pTabla || !n) continue;
        TTextoJsonAscii campos;
        campos.Pon('[');
        for (int i = 0; i < pTabla->slCampos.size(); ++i) {
            if (i > 0) campos.Pon(',');
            campos.Pon('{');
            campos.Cadena(pTabla->slCampos[i].toStdString());
            campos.Pon(':');
            campos.Cadena(pTabla->slLongs.value(i).toStdString());
            campos.Pon('}');
        }
        campos.Pon(']');
        const QByteArray sCampos = campos.Termina();
        TTextoJsonAscii out(n.last_child() ? 256 : 0);
        TEscritorEmpaquetado(out, std::string_view(sCampos.constData(), size_t(sCampos.size())),
                             pTabla->slCampos.contains(QStringLiteral("id")))
            .Escribe({{}, n, false, TPapelXML::Tabla});
        pTabla->XML = QString::fromLatin1(out.Termina());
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
                std::string b;
                o["varinicio"] = json::string(Texto(c, b));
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
