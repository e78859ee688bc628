/*
 * Builds and edits Word documents in memory as a zip package of XML parts, and reads documents
 * back as plain paragraphs and tables. A TDoc keeps the parts as bytes and the ones being edited
 * as parsed trees; NuevoDoc or AbrirDoc puts one in place, and the inserting methods start a new
 * document when there is none. Insertions go to the open paragraph, the last one before the final
 * section properties, so the order of calls is the order in the text. GuardarDoc lays the trees
 * over a copy of the parts and writes the zip. LeerDocumentoWord needs no TMsWord and goes from
 * the zip straight to a TDocumentoLeido.
 */
#include "platform/TMsWord.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/AbrirDocumento.h"
#include "platform/PaqueteZip.h"

#include <QBuffer>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <pugixml.hpp>
#include <functional>
#include <map>

// Shared by the whole program: InsSaltoSeccion leaves in it the column count of the section it
// closes.
TGlobalesOffice gOffice;
void ReiniciarEstadoOffice() { gOffice = TGlobalesOffice(); }

// The grid width is that of the widest row, with a merged cell counted by its span and a span
// below 1 counted as one. Rows with spans {1, 3} and {1, 1} give 4; a table without rows gives 0.
int TTablaWord::NumColumnas() const
{
    int n = 0;
    for (const TFilaWord& f : filas) {
        int m = 0;
        for (const TCeldaWord& c : f.celdas) m += std::max(1, c.nUnirColumnas);
        n = std::max(n, m);
    }
    return n;
}

namespace {

constexpr const char* nsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* nsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* nsRels = "http://schemas.openxmlformats.org/package/2006/relationships";
// Relacion appends the kind of relationship to this, such as "styles" or "image".
constexpr const char* tipoRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// AbrirDoc takes a main part of either of these two types; what is saved is declared as the first.
constexpr const char* ctDocumento = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char* ctPlantilla = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
// In twentieths of a point, and tied to the page of sDocumentoNuevo: 11906 - 2 * 1134 = 9638. A
// change of its page size or margins has to be made here too.
constexpr int nAnchoTextoTwips = 9638;   // A4 less 2 cm margins

// The body starts with one empty paragraph, which is the first open one, and ends with the section
// properties, whose place is last in the body.
const char* sDocumentoNuevo =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body><w:p/>"
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/>"
    "<w:cols w:space=\"708\"/></w:sectPr></w:body></w:document>";

// w:rFonts is left bare here because NuevoDoc fills in the font names. AbrirDoc also falls back on
// these styles when a package has none it can load.
const char* sEstilosNuevos =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts/><w:lang w:val=\"es-ES\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TablaNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
    "<w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
    "</w:tblCellMar></w:tblPr></w:style></w:styles>";

// Without the compatibilityMode setting Word opens the document in its compatibility mode.
const char* sAjustesNuevos =
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:defaultTabStop w:val=\"708\"/><w:compat><w:compatSetting w:name=\"compatibilityMode\" "
    "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>";

// The part's bytes, written straight into the array (a large body is not
// copied through a stream and a string on its way).
QByteArray Serializar(const pugi::xml_document& x)
{
    struct TEscritor : pugi::xml_writer {
        QByteArray b;
        void write(const void* data, size_t size) override { b.append(static_cast<const char*>(data), qsizetype(size)); }
    } w;
    // Raw format: indentation would put blanks and line ends into the tree that are not part of
    // the document.
    x.save(w, "", pugi::format_raw, pugi::encoding_utf8);
    // The array is a member of a local object, so without std::move it would be copied on return.
    return std::move(w.b);
}

bool Cargar(pugi::xml_document& x, const QByteArray& b)
{
    // The extra flag keeps a text of blanks alone when it is its node's only child; with the
    // default flags a run that holds just a space would lose it. The buffer is copied by pugixml,
    // so b need not outlive the call.
    return bool(x.load_buffer(b.constData(), size_t(b.size()), pugi::parse_default | pugi::parse_ws_pcdata_single));
}

// The folder with its slash, so that a name can be appended as it is: "word/document.xml" gives
// "word/", and a part at the root gives an empty string.
std::string Carpeta(const std::string& sParte)
{
    const size_t n = sParte.rfind('/');
    return n == std::string::npos ? std::string() : sParte.substr(0, n + 1);
}

// A part's relationships lie in a _rels folder beside it: "word/document.xml" gives
// "word/_rels/document.xml.rels".
std::string RelsDe(const std::string& sParte)
{
    const size_t n = sParte.rfind('/');
    return Carpeta(sParte) + "_rels/" + sParte.substr(n == std::string::npos ? 0 : n + 1) + ".rels";
}

// Turns a relationship target into a part name. "/word/styles.xml" is absolute and loses its
// slash; "../media/a.png" seen from "word/x/" climbs one folder and gives "word/media/a.png".
// Climbing past the root stays at the root.
std::string Resolver(const std::string& sDir, std::string t)
{
    if (!t.empty() && t[0] == '/') return t.substr(1);
    std::string s = sDir;
    while (t.compare(0, 3, "../") == 0) {
        t = t.substr(3);
        if (!s.empty()) s.pop_back();
        const size_t n = s.rfind('/');
        s = n == std::string::npos ? std::string() : s.substr(0, n + 1);
    }
    return s + t;
}

// Finds the child or makes it. fPrimero is for children the schema wants in front, such as w:pPr
// in a paragraph; it does not move one that is already there.
pugi::xml_node Hijo(pugi::xml_node n, const char* s, bool fPrimero = false)
{
    pugi::xml_node h = n.child(s);
    if (!h) h = fPrimero ? n.prepend_child(s) : n.append_child(s);
    return h;
}

// Appends without looking for a child of that name, so it suits nodes just made; a second call
// with the same name would leave two.
void PonerVal(pugi::xml_node n, const char* s, const char* v)
{
    pugi::xml_node h = n.append_child(s);
    h.append_attribute("w:val") = v;
}

// The text of one paragraph as runs: TAB a tab, vertical tab a line break
// (as Word reads it); other control characters are left out.
void AnyadirRuns(pugi::xml_node p, const QString& s, int nTamMedios, bool fNegrita)
{
    auto nuevoRun = [&]() {
        pugi::xml_node r = p.append_child("w:r");
        // Without a size or bold of its own the run gets no properties and takes its look from the
        // paragraph style.
        if (nTamMedios > 0 || fNegrita) {
            pugi::xml_node rpr = r.append_child("w:rPr");
            if (fNegrita) rpr.append_child("w:b");
            if (nTamMedios > 0) {
                PonerVal(rpr, "w:sz", std::to_string(nTamMedios).c_str());
                PonerVal(rpr, "w:szCs", std::to_string(nTamMedios).c_str());
            }
        }
        return r;
    };
    pugi::xml_node r = nuevoRun();
    QString trozo;
    // Text gathers in trozo and is written out before a tab or a break is added, or else the order
    // within the run would change.
    auto volcar = [&]() {
        if (trozo.isEmpty()) return;
        pugi::xml_node t = r.append_child("w:t");
        // Without this attribute Word drops the blanks at both ends of the text.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(trozo.toUtf8().constData());
        trozo.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        const char16_t u = ch.unicode();
        if (u == u'\r' || u == u'\n') {
            // Within one paragraph (a table cell) a line end is a blank.
            if (u == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
            trozo += u' ';
        } else if (u == u'\t') {
            volcar();
            r.append_child("w:tab");
        } else if (u == 0x0B) {
            volcar();
            // XML 1.0 does not allow these characters, and one of them would make the part
            // unreadable. Tabs, line ends and the vertical tab have been dealt with above.
            r.append_child("w:br");
        } else if (u < 0x20 || u == 0xFFFE || u == 0xFFFF) {
            continue;
        } else {
            trozo += ch;
        }
    }
    volcar();
    // A run that got no text, or just its properties, is taken out again, so an empty string
    // leaves the paragraph without content; TieneContenido counts on that.
    if (!r.first_child() || (r.first_child().name() == std::string("w:rPr") && !r.first_child().next_sibling()))
        p.remove_child(r);
}

bool EsCr(QChar c) { return c == u'\r' || c == u'\n'; }

// The open paragraph of a container: its last block when that is a paragraph.
pugi::xml_node AbiertoDe(pugi::xml_node cont)
{
    pugi::xml_node ultimo = cont.last_child();
    // Steps back over trailing nodes that are not blocks, such as bookmark marks.
    while (ultimo && std::string(ultimo.name()) != "w:p" && std::string(ultimo.name()) != "w:tbl" &&
           std::string(ultimo.name()) != "w:sectPr")
        ultimo = ultimo.previous_sibling();
    // In the body a new paragraph has to go before the final section properties. A header has
    // none, and there it is simply appended.
    pugi::xml_node fin = ultimo && std::string(ultimo.name()) == "w:sectPr" ? ultimo : pugi::xml_node();
    pugi::xml_node antes = fin ? fin.previous_sibling() : ultimo;
    while (antes && std::string(antes.name()) != "w:p" && std::string(antes.name()) != "w:tbl") antes = antes.previous_sibling();
    // A paragraph that carries section properties closes its section: text added to it would land
    // in the section before. That case, like a table at the end, calls for a new paragraph.
    if (antes && std::string(antes.name()) == "w:p" && !antes.child("w:pPr").child("w:sectPr")) return antes;
    return fin ? cont.insert_child_before("w:p", fin) : cont.append_child("w:p");
}
// A new open paragraph after p, with p's paragraph properties (no section).
pugi::xml_node Siguiente(pugi::xml_node p)
{
    pugi::xml_node q = p.parent().insert_child_after("w:p", p);
    if (pugi::xml_node ppr = p.child("w:pPr")) {
        pugi::xml_node c = q.append_copy(ppr);
        // Left in the copy, the section properties would make the new paragraph end a section too.
        c.remove_child("w:sectPr");
    }
    return q;
}

}   // namespace

// The parts parsed into the trees below live twice. GuardarDoc writes the trees over the bytes, so
// a change made to the bytes of such a part in partes would be lost.
struct TMsWord::TDoc {
    TPartesZip partes;   // every part kept as bytes, but those below
    // Default names for a new document; AbrirDoc replaces them with those its relationships give.
    // An empty sCabecera means that no header is loaded.
    std::string sDocumento = "word/document.xml", sEstilos = "word/styles.xml", sCabecera;
    pugi::xml_document documento, estilos, relaciones, tipos, cabecera;
    // Serves relationship ids and picture ids alike, and goes up at every use.
    int nSiguienteId = 1;

    pugi::xml_node Cuerpo() { return documento.child("w:document").child("w:body"); }
    // The properties of the last section are the body's last child. They are made when the
    // document lacks them, so callers get a node they can change.
    pugi::xml_node SeccionFinal()
    {
        pugi::xml_node b = Cuerpo();
        pugi::xml_node s = b.last_child();
        if (s && std::string(s.name()) == "w:sectPr") return s;
        return b.append_child("w:sectPr");
    }
    pugi::xml_node Abierto() { SeccionFinal(); return AbiertoDe(Cuerpo()); }
    pugi::xml_node Estilo(const QString& sNombre) const
    {
        const std::string s = sNombre.toUtf8().toStdString();
        for (pugi::xml_node st : estilos.child("w:styles").children("w:style")) {
            // Character and table styles may share a name with a paragraph style and cannot be put
            // on a paragraph, so they are passed over.
            if (std::string(st.attribute("w:type").as_string()) != "paragraph") continue;
            if (QString::fromUtf8(st.child("w:name").attribute("w:val").as_string()).compare(sNombre, Qt::CaseInsensitive) == 0)
                return st;
        }
        // Ids are tried after all the names, so a style whose visible name matches wins over
        // another whose id does. With neither, the result is a null node.
        for (pugi::xml_node st : estilos.child("w:styles").children("w:style"))
            if (std::string(st.attribute("w:type").as_string()) == "paragraph" &&
                QString::fromUtf8(st.attribute("w:styleId").as_string()).compare(sNombre, Qt::CaseInsensitive) == 0)
                return st;
        return {};
    }
    // Skips the ids a document already has: one that comes with rIdV1 and rIdV2 gets rIdV3 next.
    std::string NuevoId()
    {
        std::string s;
        do {
            s = "rIdV" + std::to_string(nSiguienteId++);
        } while (relaciones.child("Relationships").find_child_by_attribute("Relationship", "Id", s.c_str()));
        return s;
    }
    // The target is relative to the folder of the main part, so callers pass "styles.xml" for
    // "word/styles.xml". The tree must already have its Relationships root.
    std::string Relacion(const char* sTipo, const std::string& sDestino)
    {
        const std::string s = NuevoId();
        pugi::xml_node r = relaciones.child("Relationships").append_child("Relationship");
        r.append_attribute("Id") = s.c_str();
        r.append_attribute("Type") = (std::string(tipoRel) + sTipo).c_str();
        r.append_attribute("Target") = sDestino.c_str();
        return s;
    }
    // Declares the type of one part, changing the entry when there is one; that is how AbrirDoc
    // turns a template into a document.
    void TipoParte(const std::string& sParte, const char* sTipo)
    {
        pugi::xml_node t = tipos.child("Types");
        const std::string sNom = "/" + sParte;
        pugi::xml_node o = t.find_child_by_attribute("Override", "PartName", sNom.c_str());
        if (!o) {
            o = t.append_child("Override");
            o.append_attribute("PartName") = sNom.c_str();
            o.append_attribute("ContentType");
        }
        o.attribute("ContentType") = sTipo;
    }
    // A type for all parts with one extension. An existing entry is kept, compared without case,
    // since a package may not declare an extension twice.
    void TipoExtension(const char* sExt, const char* sTipo)
    {
        pugi::xml_node t = tipos.child("Types");
        for (pugi::xml_node d : t.children("Default"))
            if (QString::fromUtf8(d.attribute("Extension").as_string()).compare(QString::fromUtf8(sExt), Qt::CaseInsensitive) == 0)
                return;
        pugi::xml_node d = t.prepend_child("Default");
        d.append_attribute("Extension") = sExt;
        d.append_attribute("ContentType") = sTipo;
    }
    // The header of every section, made when the document has none.
    pugi::xml_node Cabecera()
    {
        // A header already loaded or made is used again, so repeated calls add to the same one.
        if (!sCabecera.empty()) return cabecera.child("w:hdr");
        sCabecera = "word/header_v1.xml";
        // An opened document may hold these names already: with header_v1.xml taken, header_v2.xml
        // is tried next.
        for (int n = 2; partes.count(sCabecera); ++n) sCabecera = "word/header_v" + std::to_string(n) + ".xml";
        // The tree can still hold what AbrirDoc loaded before it turned the header down.
        cabecera.reset();
        pugi::xml_node h = cabecera.append_child("w:hdr");
        h.append_attribute("xmlns:w") = nsW;
        h.append_attribute("xmlns:r") = nsR;
        // Gives AbiertoDe an open paragraph to write in.
        h.append_child("w:p");
        const std::string id = Relacion("header", sCabecera.substr(Carpeta(sDocumento).size()));
        TipoParte(sCabecera, "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
        // Makes one section use the new header. A reference without a type counts as default;
        // those for first or even pages stay.
        auto referir = [&](pugi::xml_node sect) {
            for (pugi::xml_node r = sect.child("w:headerReference"); r;) {
                // The next reference is taken before the removal, as a removed node no longer
                // leads to its siblings.
                pugi::xml_node sig = r.next_sibling("w:headerReference");
                if (std::string(r.attribute("w:type").as_string("default")) == "default") sect.remove_child(r);
                r = sig;
            }
            // The schema wants header references ahead of the other section properties.
            pugi::xml_node r = sect.prepend_child("w:headerReference");
            r.append_attribute("w:type") = "default";
            r.append_attribute("r:id") = id.c_str();
        };
        referir(SeccionFinal());
        // Sections before the last keep their properties in the paragraph that closes them, so
        // they are reached through the body's paragraphs.
        for (pugi::xpath_node x : Cuerpo().select_nodes("w:p/w:pPr/w:sectPr")) referir(x.node());
        return h;
    }
};

TMsWord::TMsWord() = default;
TMsWord::~TMsWord() = default;

// Replaces whatever document was held. The trees of relationships and types must be loaded before
// TipoParte and Relacion are called, since both append to their root nodes.
void TMsWord::NuevoDoc()
{
    d = std::make_unique<TDoc>();
    Cargar(d->documento, sDocumentoNuevo);
    Cargar(d->estilos, sEstilosNuevos);
    d->partes["word/settings.xml"] = sAjustesNuevos;
    Cargar(d->relaciones, QByteArray("<Relationships xmlns=\"") + nsRels + "\"/>");
    Cargar(d->tipos, "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    d->partes["_rels/.rels"] = QByteArray("<Relationships xmlns=\"") + nsRels +
                               "\"><Relationship Id=\"rId1\" Type=\"" + tipoRel +
                               "officeDocument\" Target=\"word/document.xml\"/></Relationships>";
    d->TipoParte(d->sDocumento, ctDocumento);
    d->TipoParte(d->sEstilos, "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    d->TipoParte("word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    d->Relacion("styles", "styles.xml");
    d->Relacion("settings", "settings.xml");
    // The study's font, two points larger, for the whole text.
    const TFuente f = DameEstudio() ? DameEstudio()->Fuente : TFuente();
    // The font goes into the document defaults, so paragraphs and styles that say nothing else
    // take it.
    pugi::xml_node rpr = d->estilos.child("w:styles").child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
    if (!f.Name.isEmpty()) {
        const QByteArray n = f.Name.toUtf8();
        pugi::xml_node fonts = rpr.child("w:rFonts");
        for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"}) fonts.append_attribute(a) = n.constData();
    }
    // Word counts sizes in half points: a font of 10 gives (10 + 2) * 2 = 24, which is 12 points.
    // A size of 0 or less counts as 10.
    const int nMedios = ((f.Size > 0 ? f.Size : 10) + 2) * 2;
    PonerVal(rpr, "w:sz", std::to_string(nMedios).c_str());
    PonerVal(rpr, "w:szCs", std::to_string(nMedios).c_str());
    nPagina = 1;
}

// Everything is gathered in a TDoc of its own that replaces the held one at the very end, so a
// refused file leaves the current document as it was, with the reason in sError.
bool TMsWord::AbrirDoc(const QString& sNom)
{
    auto rechazo = [&](const QString& sPor) {
        sError = QStringLiteral("No se puede abrir %1: %2").arg(sNom, sPor);
        return false;
    };
    QFile f(sNom);
    if (!f.open(QIODevice::ReadOnly)) return rechazo(f.errorString());
    // Checked before the whole file is read into memory.
    if (f.size() > TPaqueteZipLectura::nMaxParte) return rechazo(QStringLiteral("el fichero es demasiado grande"));
    TPaqueteZipLectura zip;
    QString e;
    if (!zip.Abrir(f.readAll(), e))
        return rechazo(QStringLiteral("no es un documento ni una plantilla de Word en formato Open XML"));
    auto nuevo = std::make_unique<TDoc>();
    qint64 nTotal = 0;
    for (const std::string& s : zip.Nombres()) {
        // Entries that end in a slash are folders and have no content.
        if (s.empty() || s.back() == '/') continue;
        QByteArray b;
        if (!zip.Leer(s, b, e)) return rechazo(e);
        // All parts together within the bound of one.
        if ((nTotal += b.size()) > TPaqueteZipLectura::nMaxParte) return rechazo(QStringLiteral("el documento es demasiado grande"));
        nuevo->partes[s] = b;
    }
    pugi::xml_document rels;
    // The count goes before each partes[...], because looking up an absent name with the brackets
    // would add an empty part.
    if (!nuevo->partes.count("_rels/.rels") || !Cargar(rels, nuevo->partes["_rels/.rels"]) ||
        !nuevo->partes.count("[Content_Types].xml") || !Cargar(nuevo->tipos, nuevo->partes["[Content_Types].xml"]))
        return rechazo(QStringLiteral("no es un documento ni una plantilla de Word en formato Open XML"));
    // The main part need not be word/document.xml; the package relationships name it. The type is
    // compared by its ending, so the address in front of it may vary.
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        if (QString::fromUtf8(r.attribute("Type").as_string()).endsWith(QLatin1String("/officeDocument")))
            nuevo->sDocumento = Resolver("", r.attribute("Target").as_string());
    const std::string sNombreParte = "/" + nuevo->sDocumento;
    // Read from an Override entry alone; a document with macros has a type of its own and is
    // refused below.
    const std::string ct = nuevo->tipos.child("Types").find_child_by_attribute("Override", "PartName", sNombreParte.c_str())
                               .attribute("ContentType").as_string();
    if ((ct != ctDocumento && ct != ctPlantilla) || !nuevo->partes.count(nuevo->sDocumento) ||
        !Cargar(nuevo->documento, nuevo->partes[nuevo->sDocumento]) || !nuevo->Cuerpo())
        return rechazo(QStringLiteral("no es un documento ni una plantilla de Word en formato Open XML"));
    const std::string sRels = RelsDe(nuevo->sDocumento);
    if (nuevo->partes.count(sRels)) Cargar(nuevo->relaciones, nuevo->partes[sRels]);
    // A document without relationships gets an empty root, or Relacion would have nothing to
    // append to.
    if (!nuevo->relaciones.child("Relationships"))
        Cargar(nuevo->relaciones, QByteArray("<Relationships xmlns=\"") + nsRels + "\"/>");
    // Styles and the default header of the last section.
    const std::string sDir = Carpeta(nuevo->sDocumento);
    // The section names its header by relationship id; the loop below turns that id into a part
    // name and finds the styles on the way.
    std::string idCab;
    for (pugi::xml_node r : nuevo->SeccionFinal().children("w:headerReference"))
        if (std::string(r.attribute("w:type").as_string("default")) == "default") idCab = r.attribute("r:id").as_string();
    for (pugi::xml_node r : nuevo->relaciones.child("Relationships").children("Relationship")) {
        const QString t = QString::fromUtf8(r.attribute("Type").as_string());
        if (t.endsWith(QLatin1String("/styles"))) nuevo->sEstilos = Resolver(sDir, r.attribute("Target").as_string());
        if (!idCab.empty() && idCab == r.attribute("Id").as_string()) nuevo->sCabecera = Resolver(sDir, r.attribute("Target").as_string());
    }
    // Style lookups need a tree, so a document whose styles are absent or do not load gets those
    // of a new one, declared and related like any part.
    if (!nuevo->partes.count(nuevo->sEstilos) || !Cargar(nuevo->estilos, nuevo->partes[nuevo->sEstilos])) {
        Cargar(nuevo->estilos, sEstilosNuevos);
        nuevo->TipoParte(nuevo->sEstilos, "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
        nuevo->Relacion("styles", nuevo->sEstilos.substr(sDir.size()));
    }
    // A header that does not load is forgotten, and Cabecera will then make a new one when it is
    // needed.
    if (!nuevo->sCabecera.empty() &&
        (!nuevo->partes.count(nuevo->sCabecera) || !Cargar(nuevo->cabecera, nuevo->partes[nuevo->sCabecera]) ||
         !nuevo->cabecera.child("w:hdr")))
        nuevo->sCabecera.clear();
    // Saved as a document, whatever it was opened as.
    nuevo->TipoParte(nuevo->sDocumento, ctDocumento);
    // From here on nothing can fail, and the new document takes the place of the old.
    d = std::move(nuevo);
    nPagina = 1;
    sNomDoc = sNom;
    return true;
}

bool TMsWord::GuardarDoc(const QString& sNom)
{
    if (!d) {
        sError = QStringLiteral("no hay documento");
        return false;
    }
    // The same naming rule as for workbooks: "informe" and "informe.doc" are both written as
    // "informe.docx".
    const QString sRuta = NombreOpenXml(sNom, QStringLiteral("doc"), QStringLiteral("docx"));
    // The trees are laid over a copy, so the held document is left alone and can be edited and
    // saved again.
    TPartesZip partes = d->partes;
    auto poner = [&](const std::string& s, const pugi::xml_document& x) {
        partes[s] = Serializar(x);
    };
    poner(d->sDocumento, d->documento);
    poner(d->sEstilos, d->estilos);
    poner(RelsDe(d->sDocumento), d->relaciones);
    poner("[Content_Types].xml", d->tipos);
    // With sCabecera empty there is no part name to write the tree under.
    if (!d->sCabecera.empty()) poner(d->sCabecera, d->cabecera);
    if (!EscribirPaqueteZip(sRuta, partes, sError)) return false;
    sNomDoc = QFileInfo(sRuta).fileName();
    return true;
}

bool TMsWord::Mostrar()
{
    const QString sRuta = NombreTemporalDocumento(QStringLiteral(".docx"));
    // GuardarDoc sets sNomDoc to the name of the temporary copy, so the document's own name is
    // kept and put back.
    const QString sAntes = sNomDoc;
    if (sRuta.isEmpty() || !GuardarDoc(sRuta)) return false;
    sNomDoc = sAntes;
    return AbrirConProgramaDelEscritorio(sRuta);
}

void TMsWord::Cerrar() { d.reset(); }

namespace {

// Text appended at the end of a container's open paragraph; each CR (or LF,
// or CR LF) closes one. The paragraphs the text touched, in order.
std::vector<pugi::xml_node> Anyadir(pugi::xml_node abierto, const QString& sCad, int nTamMedios)
{
    std::vector<pugi::xml_node> tocados;
    pugi::xml_node p = abierto;
    QString trozo;
    // The end of the string works as a last line end, hence the <=. "uno\rdos" fills two
    // paragraphs and leaves the second open; "uno\r" fills one and leaves an empty one open after
    // it.
    for (qsizetype i = 0; i <= sCad.size(); ++i) {
        if (i == sCad.size() || EsCr(sCad[i])) {
            AnyadirRuns(p, trozo, nTamMedios, false);
            if (i == sCad.size()) {
                // An empty rest touches nothing, so callers do not style the blank paragraph left
                // open at the end.
                if (!trozo.isEmpty()) tocados.push_back(p);
                break;
            }
            if (sCad[i] == u'\r' && i + 1 < sCad.size() && sCad[i + 1] == u'\n') ++i;
            tocados.push_back(p);
            // Callers set styles once all the text is in, so the new paragraph copies the
            // properties its predecessor had before this insertion.
            p = Siguiente(p);
            trozo.clear();
        } else {
            trozo += sCad[i];
        }
    }
    return tocados;
}

}   // namespace

namespace {

// Both nodes go in front, where the schema wants them: the properties first in the paragraph, the
// style first in the properties. A style already set is replaced.
void PonerEstilo(pugi::xml_node p, const char* sId)
{
    pugi::xml_node ppr = Hijo(p, "w:pPr", true);
    pugi::xml_node ps = Hijo(ppr, "w:pStyle", true);
    if (!ps.attribute("w:val")) ps.append_attribute("w:val");
    ps.attribute("w:val") = sId;
}

// A child put before the first of the names that follow it in the schema.
pugi::xml_node HijoOrdenado(pugi::xml_node n, const char* s, std::initializer_list<const char*> siguientes)
{
    // A child that exists is returned where it stands, and its value is left to the caller.
    if (pugi::xml_node h = n.child(s)) return h;
    // For w:cols in a section with w:pgSz, w:pgMar and w:docGrid, the first follower met is
    // w:docGrid, so the columns go in just before it.
    for (pugi::xml_node c : n.children())
        for (const char* sig : siguientes)
            if (std::string(c.name()) == sig) return n.insert_child_before(s, c);
    return n.append_child(s);
}

// A section's text columns, put where the schema wants them.
pugi::xml_node Columnas(pugi::xml_node sect)
{
    return HijoOrdenado(sect, "w:cols",
                        {"w:formProt", "w:vAlign", "w:noEndnote", "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter",
                         "w:docGrid", "w:printerSettings", "w:sectPrChange"});
}

// Changes the attribute when it is there, as a second one of the same name would make the XML
// malformed.
void PonerAtributo(pugi::xml_node n, const char* a, const char* v)
{
    if (!n.attribute(a)) n.append_attribute(a);
    n.attribute(a) = v;
}

// Anything besides the properties counts, a bookmark as much as a run.
bool TieneContenido(pugi::xml_node p)
{
    for (pugi::xml_node c : p.children())
        if (std::string(c.name()) != "w:pPr") return true;
    return false;
}

}   // namespace

bool TMsWord::TieneEstilo(const QString& sNombre) const { return d && d->Estilo(sNombre); }

// The style is looked up before any text goes in, so an unknown one leaves the text unchanged. An
// empty sCad does nothing and succeeds; an empty sStyl leaves the paragraphs with the properties
// they have.
bool TMsWord::InsTextStyle(const QString& sCad, const QString& sStyl)
{
    if (sCad.isEmpty()) return true;
    if (!d) NuevoDoc();
    pugi::xml_node st;
    if (!sStyl.isEmpty() && !(st = d->Estilo(sStyl))) {
        sError = QStringLiteral("El documento no tiene el estilo \"%1\"").arg(sStyl);
        return false;
    }
    const auto tocados = Anyadir(d->Abierto(), sCad, 0);
    // A style belongs to the whole paragraph: text that was already in the open one takes it too.
    if (st)
        for (pugi::xml_node p : tocados) PonerEstilo(p, st.attribute("w:styleId").as_string());
    return true;
}

bool TMsWord::InsTexto(const QString& sCad) { return InsTextStyle(sCad, QString()); }

// Formats the runs directly and needs no style in the document. The added CR closes the paragraph,
// so what comes next starts on its own line.
bool TMsWord::InsTitulo(const QString& sCad)
{
    if (sCad.isEmpty()) return true;
    if (!d) NuevoDoc();
    const int nTam = DameEstudio() && DameEstudio()->Fuente.Size > 0 ? DameEstudio()->Fuente.Size : 10;
    // In half points: a study font of 10 gives (10 + 6) * 2 = 32, a title of 16 points.
    Anyadir(d->Abierto(), sCad + u'\r', (nTam + 6) * 2);
    return true;
}

bool TMsWord::InsSubTitulo(const QString& sCad)
{
    if (sCad.isEmpty()) return true;
    if (!d) NuevoDoc();
    const int nTam = DameEstudio() && DameEstudio()->Fuente.Size > 0 ? DameEstudio()->Fuente.Size : 10;
    // In half points: a font of 10 gives (10 + 2) * 2 = 24, or 12 points, the size NuevoDoc gives
    // the running text.
    Anyadir(d->Abierto(), sCad + u'\r', (nTam + 2) * 2);
    return true;
}

// Appends to the header that Cabecera finds or makes. The style is checked first, so an unknown
// one adds no header to the document.
bool TMsWord::InsCabecera(const QString& sCad, const QString& sStyl)
{
    if (!d) NuevoDoc();
    pugi::xml_node st;
    if (!sStyl.isEmpty() && !(st = d->Estilo(sStyl))) {
        sError = QStringLiteral("El documento no tiene el estilo \"%1\"").arg(sStyl);
        return false;
    }
    const auto tocados = Anyadir(AbiertoDe(d->Cabecera()), sCad, 0);
    if (st)
        for (pugi::xml_node p : tocados) PonerEstilo(p, st.attribute("w:styleId").as_string());
    return true;
}

// A section's properties sit in its closing paragraph, and those of the last one at the end of the
// body. The final properties are therefore copied into the open paragraph, which closes the
// section, and then changed to describe the section that begins. With one column so far and col =
// 2, the paragraph keeps 1, the body's end gets 2 and nColumnasAnteriores is 1.
void TMsWord::InsSaltoSeccion(int col)
{
    if (!d) NuevoDoc();
    pugi::xml_node fin = d->SeccionFinal();
    gOffice.nColumnasAnteriores = std::max(1, fin.child("w:cols").attribute("w:num").as_int(1));
    pugi::xml_node p = d->Abierto();
    pugi::xml_node ppr = Hijo(p, "w:pPr", true);
    ppr.remove_child("w:sectPr");
    // Copied before the columns below are changed, so the closed section keeps its own. In the
    // schema a w:pPrChange comes after the section properties.
    if (pugi::xml_node cambio = ppr.child("w:pPrChange")) ppr.insert_copy_before(fin, cambio);
    else ppr.append_copy(fin);
    // The section that begins: continuous, with col text columns.
    pugi::xml_node cols = Columnas(fin);
    PonerAtributo(cols, "w:num", std::to_string(std::max(1, col)).c_str());
    // The gap between columns is set just when the section has none, so that of an opened template
    // is kept.
    if (!cols.attribute("w:space")) cols.append_attribute("w:space") = "708";
    pugi::xml_node tipo = HijoOrdenado(fin, "w:type",
                                       {"w:pgSz", "w:pgMar", "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType",
                                        "w:cols", "w:formProt", "w:vAlign", "w:noEndnote", "w:titlePg", "w:textDirection",
                                        "w:bidi", "w:rtlGutter", "w:docGrid", "w:printerSettings", "w:sectPrChange"});
    PonerAtributo(tipo, "w:val", "continuous");
    // The text that follows needs a paragraph after the closing one, and this one already belongs
    // to the new section.
    Siguiente(p);
}

// Acts on the last section as a whole, so text already put in it goes to one column too.
void TMsWord::UnaColumnaEnSeccion()
{
    if (!d) NuevoDoc();
    pugi::xml_node cols = Columnas(d->SeccionFinal());
    PonerAtributo(cols, "w:num", "1");
}

void TMsWord::NuevaHoja()
{
    if (!d) NuevoDoc();
    // The break goes into a paragraph of its own making, which stays open: the text inserted next
    // follows it at the top of the page.
    pugi::xml_node q = Siguiente(d->Abierto());
    q.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    // Counts the breaks put in here, not the pages that the text fills.
    ++nPagina;
}

void TMsWord::InsSaltoColumn()
{
    if (!d) NuevoDoc();
    // Goes into the open paragraph, so the text before and after the break shares one paragraph.
    d->Abierto().append_child("w:r").append_child("w:br").append_attribute("w:type") = "column";
}

// The picture is read, checked and converted before the document gets a part, a relationship or a
// run, so a refused file adds none of them.
bool TMsWord::InsImagen(const QString& sFich)
{
    if (!d) NuevoDoc();
    QFile f(sFich);
    // The bound is 64 MiB, tested before the content is read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > (qint64(64) << 20)) {
        sError = QStringLiteral("No se puede leer la imagen %1").arg(sFich);
        return false;
    }
    QByteArray datos = f.readAll();
    QBuffer buf(&datos);
    QImageReader lector(&buf);
    // The reader sees a buffer and no file name, so the format comes from the content and a wrong
    // extension does no harm. The size is taken before any decoding.
    const QByteArray formato = lector.format().toLower();
    const QSize tam = lector.size();
    QString sExt;
    const char* sTipo = nullptr;
    // These three formats go into the package with their bytes as they are, without decoding and
    // saving again; sTipo stays null for the others.
    if (formato == "png") sExt = QStringLiteral("png"), sTipo = "image/png";
    else if (formato == "jpeg" || formato == "jpg") sExt = QStringLiteral("jpeg"), sTipo = "image/jpeg";
    else if (formato == "gif") sExt = QStringLiteral("gif"), sTipo = "image/gif";
    if (!lector.canRead() || !tam.isValid() || tam.isEmpty()) {
        sError = QStringLiteral("%1 no es una imagen").arg(sFich);
        return false;
    }
    if (!sTipo) {
        // BMP and the rest go in as PNG.
        const QImage img = lector.read();
        QByteArray png;
        QBuffer b(&png);
        if (img.isNull() || !b.open(QIODevice::WriteOnly) || !img.save(&b, "PNG")) {
            sError = QStringLiteral("%1 no es una imagen").arg(sFich);
            return false;
        }
        datos = png;
        sExt = QStringLiteral("png");
        sTipo = "image/png";
    }
    // Looks for a free name, as an opened document may hold pictures from an earlier session:
    // after imagen_v1.png comes imagen_v2.png.
    int n = 1;
    std::string sParte;
    do {
        sParte = Carpeta(d->sDocumento) + "media/imagen_v" + std::to_string(n++) + "." + sExt.toStdString();
    } while (d->partes.count(sParte));
    d->partes[sParte] = datos;
    d->TipoExtension(sExt.toUtf8().constData(), sTipo);
    // The folder of the main part is cut off: "word/media/imagen_v1.png" is related as
    // "media/imagen_v1.png".
    const std::string id = d->Relacion("image", sParte.substr(Carpeta(d->sDocumento).size()));
    // 96 dots an inch; no wider than the text.
    qint64 cx = qint64(tam.width()) * 9525, cy = qint64(tam.height()) * 9525;
    // Drawings are measured in units of 914400 to the inch, so a dot is 914400 / 96 = 9525 and a
    // twentieth of a point is 635. The text is 9638 * 635 = 6120130 wide, about 642 dots.
    const qint64 nMax = qint64(nAnchoTextoTwips) * 635;
    if (cx > nMax) {
        // The height is worked out while cx still holds the old width. A picture of 1000 by 500
        // dots goes from 9525000 by 4762500 to 6120130 by 3060065.
        cy = cy * nMax / cx;
        cx = nMax;
    }
    // Drawn from the same counter as the relationship ids, so two pictures inserted here do not
    // share a number.
    const int nId = d->nSiguienteId++;
    // The fragment declares the prefixes it uses, because the root of an opened document may not
    // declare them.
    const std::string xml =
        "<w:drawing xmlns:w=\"" + std::string(nsW) +
        "\"><wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" distT=\"0\" "
        "distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
        "\"/><wp:docPr id=\"" + std::to_string(1000 + nId) + "\" name=\"Imagen " + std::to_string(nId) +
        "\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr><pic:cNvPr id=\"" +
        std::to_string(nId) + "\" name=\"imagen\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip xmlns:r=\"" + nsR +
        "\" r:embed=\"" + id + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
        "y=\"0\"/><a:ext cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
        "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
        "</wp:inline></w:drawing>";
    pugi::xml_document frag;
    frag.load_string(xml.c_str());
    pugi::xml_node dib = d->Abierto().append_child("w:r").append_copy(frag.first_child());
    // The document root already declares this prefix; the declaration was there for the fragment
    // alone.
    dib.remove_attribute("xmlns:w");
    return true;
}

void TMsWord::AnyadirEstiloParrafo(const QString& sNombre, int nTamPt, bool fNegrita)
{
    if (!d) NuevoDoc();
    // A style the document already has, by name or by id, is kept with its own format, so a
    // template can decide how it looks.
    if (d->Estilo(sNombre)) return;
    pugi::xml_node raiz = d->estilos.child("w:styles");
    QString sBase;
    // The id keeps just the ASCII letters and digits: "Título 1" gives "Ttulo1", and if that is
    // taken, "Ttulo12". A name with none of them gives "Estilo".
    for (QChar c : sNombre)
        if (c.isLetterOrNumber() && c.unicode() < 128) sBase += c;
    if (sBase.isEmpty()) sBase = QStringLiteral("Estilo");
    QString sId = sBase;
    for (int n = 2; raiz.find_child_by_attribute("w:style", "w:styleId", sId.toUtf8().constData()); ++n)
        sId = sBase + QString::number(n);
    // The id of the default paragraph style varies between documents, so it is found by its
    // w:default mark and not by name.
    std::string sNormal;
    for (pugi::xml_node st : raiz.children("w:style"))
        if (std::string(st.attribute("w:type").as_string()) == "paragraph" && st.attribute("w:default").as_bool())
            sNormal = st.attribute("w:styleId").as_string();
    pugi::xml_node st = raiz.append_child("w:style");
    st.append_attribute("w:type") = "paragraph";
    st.append_attribute("w:customStyle") = "1";
    st.append_attribute("w:styleId") = sId.toUtf8().constData();
    // The children go in the order of the schema: name, base, quick-style mark, run properties.
    PonerVal(st, "w:name", sNombre.toUtf8().constData());
    if (!sNormal.empty()) PonerVal(st, "w:basedOn", sNormal.c_str());
    st.append_child("w:qFormat");
    pugi::xml_node rpr = st.append_child("w:rPr");
    if (fNegrita) rpr.append_child("w:b");
    // Sizes are in half points, so 9 points are written as 18. With 0 or less the size is
    // inherited from the base style.
    if (nTamPt > 0) {
        PonerVal(rpr, "w:sz", std::to_string(nTamPt * 2).c_str());
        PonerVal(rpr, "w:szCs", std::to_string(nTamPt * 2).c_str());
    }
}

void TMsWord::CrearEstilo()
{
    if (!d) NuevoDoc();
    const QString sNombre = QStringLiteral("Estilo referencias");
    if (d->Estilo(sNombre)) return;
    AnyadirEstiloParrafo(sNombre);
    // Each effect is written as off instead of being left out, since a property left out would be
    // inherited from the base style.
    pugi::xml_node rpr = d->Estilo(sNombre).child("w:rPr");
    // 8 points, nothing of bold, italics, lines, effects; automatic colour; Spanish.
    for (const char* s : {"w:b", "w:i", "w:caps", "w:smallCaps", "w:strike", "w:dstrike", "w:outline", "w:shadow",
                          "w:emboss", "w:imprint", "w:vanish"})
        PonerVal(rpr, s, "0");
    PonerVal(rpr, "w:color", "auto");
    PonerVal(rpr, "w:w", "100");
    PonerVal(rpr, "w:kern", "0");
    PonerVal(rpr, "w:sz", "16");
    PonerVal(rpr, "w:szCs", "16");
    PonerVal(rpr, "w:u", "none");
    PonerVal(rpr, "w:effect", "none");
    PonerVal(rpr, "w:vertAlign", "baseline");
    PonerVal(rpr, "w:lang", "es-ES");
}

namespace {

// Goes down into nested tables, so that InsTabla can check every style name before it writes.
// Repeated names stay in the list and fall together in the caller's map.
bool EstilosDeTabla(const TTablaWord& t, std::vector<QString>& v)
{
    for (const TFilaWord& f : t.filas)
        for (const TCeldaWord& c : f.celdas) {
            if (!c.sEstilo.isEmpty()) v.push_back(c.sEstilo);
            if (c.anidada) EstilosDeTabla(*c.anidada, v);
        }
    return true;
}

}   // namespace

// All styles are resolved to ids first, so a table that names an unknown one leaves the text
// without half a table.
bool TMsWord::InsTabla(const TTablaWord& t)
{
    if (!d) NuevoDoc();
    std::vector<QString> nombres;
    EstilosDeTabla(t, nombres);
    std::map<QString, std::string> ids;
    for (const QString& s : nombres) {
        pugi::xml_node st = d->Estilo(s);
        if (!st) {
            sError = QStringLiteral("El documento no tiene el estilo \"%1\"").arg(s);
            return false;
        }
        ids[s] = st.attribute("w:styleId").as_string();
    }
    // A std::function, because the lambda has to call itself for tables inside cells. nAnchoTwips
    // is the room the table has.
    std::function<void(pugi::xml_node, const TTablaWord&, int)> escribir = [&](pugi::xml_node tbl, const TTablaWord& tw, int nAnchoTwips) {
        pugi::xml_node pr = tbl.append_child("w:tblPr");
        pugi::xml_node w = pr.append_child("w:tblW");
        // Percentages are written in fiftieths: 100 gives 5000 and 50 gives 2500. With 0 or less
        // the width is 0 and the type "auto".
        w.append_attribute("w:w") = std::to_string(std::clamp(tw.nAnchoPct, 0, 100) * 50).c_str();
        w.append_attribute("w:type") = tw.nAnchoPct > 0 ? "pct" : "auto";
        if (tw.fBordes) {
            pugi::xml_node b = pr.append_child("w:tblBorders");
            for (const char* s : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
                pugi::xml_node l = b.append_child(s);
                l.append_attribute("w:val") = "single";
                l.append_attribute("w:sz") = "4";
                l.append_attribute("w:space") = "0";
                l.append_attribute("w:color") = "auto";
            }
        }
        pr.append_child("w:tblLayout").append_attribute("w:type") = "autofit";
        const int nCols = std::max(1, tw.NumColumnas());
        // Here the same width is worked out as a length, with "auto" counted as the full room: at
        // 50 percent of 9638 it is 4819.
        const int nAncho = nAnchoTwips * (tw.nAnchoPct > 0 ? std::min(tw.nAnchoPct, 100) : 100) / 100;
        pugi::xml_node grid = tbl.append_child("w:tblGrid");
        // Even starting widths: 9638 over three columns gives 3212 each, the rest being dropped.
        // The layout is autofit, so Word may still move them.
        for (int i = 0; i < nCols; ++i) grid.append_child("w:gridCol").append_attribute("w:w") = std::to_string(nAncho / nCols).c_str();
        for (const TFilaWord& f : tw.filas) {
            pugi::xml_node tr = tbl.append_child("w:tr");
            if (f.fNoPartir || f.fCabecera || f.nAltoPt > 0) {
                pugi::xml_node trpr = tr.append_child("w:trPr");
                if (f.fNoPartir) trpr.append_child("w:cantSplit");
                if (f.nAltoPt > 0) {
                    pugi::xml_node h = trpr.append_child("w:trHeight");
                    // Twentieths of a point: 15 points give 300. "atLeast" lets the row grow with
                    // its text.
                    h.append_attribute("w:val") = std::to_string(f.nAltoPt * 20).c_str();
                    h.append_attribute("w:hRule") = "atLeast";
                }
                if (f.fCabecera) trpr.append_child("w:tblHeader");
            }
            // A row without cells still needs one.
            const std::vector<TCeldaWord> una(1);
            for (const TCeldaWord& c : f.celdas.empty() ? una : f.celdas) {
                pugi::xml_node tc = tr.append_child("w:tc");
                pugi::xml_node tcpr = tc.append_child("w:tcPr");
                pugi::xml_node tcw = tcpr.append_child("w:tcW");
                // A width in points wins over a percentage. The percentage is again in fiftieths,
                // so 12.5 gives 625, and without either the cell is "auto".
                if (c.nAnchoPt > 0) {
                    tcw.append_attribute("w:w") = std::to_string(c.nAnchoPt * 20).c_str();
                    tcw.append_attribute("w:type") = "dxa";
                } else {
                    tcw.append_attribute("w:w") = std::to_string(std::lround(std::clamp(c.nAnchoPct, 0.0, 100.0) * 50)).c_str();
                    tcw.append_attribute("w:type") = c.nAnchoPct > 0 ? "pct" : "auto";
                }
                if (c.nUnirColumnas > 1) PonerVal(tcpr, "w:gridSpan", std::to_string(c.nUnirColumnas).c_str());
                // The cell that starts a vertical merge says "restart", and those below it carry
                // the bare element. A continued cell is still written, or the row would fall short
                // of its columns.
                if (c.unionVertical == TCeldaWord::Inicio) PonerVal(tcpr, "w:vMerge", "restart");
                else if (c.unionVertical == TCeldaWord::Continua) tcpr.append_child("w:vMerge");
                if (c.fCentrado) PonerVal(tcpr, "w:vAlign", "center");
                // A cell must hold at least one paragraph, so one without text gets an empty one.
                const QStringList parrafos = c.parrafos.isEmpty() ? QStringList{QString()} : c.parrafos;
                for (const QString& s : parrafos) {
                    pugi::xml_node p = tc.append_child("w:p");
                    if (!c.sEstilo.isEmpty()) PonerEstilo(p, ids[c.sEstilo].c_str());
                    // fCentrado works both ways: w:vAlign above centres the cell from top to
                    // bottom, and this centres each paragraph from side to side.
                    if (c.fCentrado) PonerVal(Hijo(p, "w:pPr", true), "w:jc", "center");
                    AnyadirRuns(p, s, 0, c.fNegrita);
                }
                if (c.anidada) {
                    // The nested table gets an even share of this one's width as its room,
                    // whatever width the cell itself was given.
                    escribir(tc.append_child("w:tbl"), *c.anidada, nAncho / nCols);
                    tc.append_child("w:p");   // every cell ends with a paragraph
                }
            }
        }
    };
    pugi::xml_node p = d->Abierto();
    // Text already in the open paragraph must stay ahead of the table, so a new one is opened. The
    // table goes in before that empty paragraph, which stays open for what follows.
    if (TieneContenido(p)) p = Siguiente(p);
    escribir(p.parent().insert_child_before("w:tbl", p), t, nAnchoTextoTwips);
    return true;
}

namespace {

struct TLector {
    std::map<std::string, QString> nombres;   // style id → visible name
    TDocumentoLeido& doc;

    // Gathers the text of the runs and goes down into links, tracked insertions and smart tags.
    // Other children are passed over, so text marked as deleted is not read. A typed break sets a
    // flag on the paragraph; a plain one adds a line feed.
    static void Texto(pugi::xml_node p, TParrafoLeido& l)
    {
        for (pugi::xml_node r : p.children()) {
            const std::string n = r.name();
            if (n == "w:hyperlink" || n == "w:ins" || n == "w:smartTag") {
                Texto(r, l);
                continue;
            }
            if (n != "w:r") continue;
            for (pugi::xml_node c : r.children()) {
                const std::string m = c.name();
                if (m == "w:t") l.sTexto += QString::fromUtf8(c.child_value());
                else if (m == "w:tab") l.sTexto += u'\t';
                else if (m == "w:drawing") l.fImagen = true;
                else if (m == "w:br") {
                    const std::string t = c.attribute("w:type").as_string();
                    if (t == "page") l.fSaltoPagina = true;
                    else if (t == "column") l.fSaltoColumna = true;
                    else l.sTexto += u'\n';
                }
            }
        }
    }
    // Paragraphs refer to a style by id, and the result is its visible name; it is empty when
    // there is no style or the id is unknown.
    QString Estilo(pugi::xml_node p) const
    {
        const auto it = nombres.find(p.child("w:pPr").child("w:pStyle").attribute("w:val").as_string());
        return it == nombres.end() ? QString() : it->second;
    }
    // A section without w:cols or without a number has one column.
    static int Columnas(pugi::xml_node sect) { return std::max(1, sect.child("w:cols").attribute("w:num").as_int(1)); }
    // Returns the table's index in doc.tablas. Cell paragraphs are joined with line feeds, and
    // spans keeps in step with celdas, row by row and cell by cell. Nested tables are counted but
    // their text is not read.
    int Tabla(pugi::xml_node tbl)
    {
        const int n = int(doc.tablas.size());
        doc.tablas.emplace_back();
        TTablaLeida t;
        t.fBordes = bool(tbl.child("w:tblPr").child("w:tblBorders"));
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            std::vector<QString> fila;
            std::vector<int> spans;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                QStringList l;
                for (pugi::xml_node c : tc.children()) {
                    if (std::string(c.name()) == "w:p") {
                        TParrafoLeido pl;
                        Texto(c, pl);
                        l << pl.sTexto;
                    } else if (std::string(c.name()) == "w:tbl") {
                        ++t.nAnidadas;
                    }
                }
                fila.push_back(l.join(u'\n'));
                spans.push_back(std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1)));
            }
            t.celdas.push_back(fila);
            t.spans.push_back(spans);
        }
        doc.tablas[size_t(n)] = std::move(t);
        return n;
    }
};

}   // namespace

bool LeerDocumentoWord(const QString& sRuta, TDocumentoLeido& doc, QString& sError)
{
    // Emptied at once, so a failed read leaves nothing from an earlier one.
    doc = TDocumentoLeido();
    QFile f(sRuta);
    if (!f.open(QIODevice::ReadOnly)) {
        sError = f.errorString();
        return false;
    }
    TPaqueteZipLectura zip;
    if (!zip.Abrir(f.readAll(), sError)) return false;
    QByteArray b;
    pugi::xml_document rels, x, estilos, relsDoc;
    std::string sDoc = "word/document.xml";
    // When the package relationships cannot be read, the usual name set above is tried.
    if (zip.Leer("_rels/.rels", b, sError) && Cargar(rels, b))
        for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
            if (QString::fromUtf8(r.attribute("Type").as_string()).endsWith(QLatin1String("/officeDocument")))
                sDoc = Resolver("", r.attribute("Target").as_string());
    if (!zip.Leer(sDoc, b, sError)) return false;
    if (!Cargar(x, b) || !x.child("w:document").child("w:body")) {
        sError = QStringLiteral("el documento no es XML válido");
        return false;
    }
    TLector l{{}, doc};
    std::map<std::string, std::string> destinos;
    // Maps each relationship id to a part name; the styles and the header are found through it. A
    // document without relationships is still read, just without these.
    if (zip.Leer(RelsDe(sDoc), b, sError) && Cargar(relsDoc, b))
        for (pugi::xml_node r : relsDoc.child("Relationships").children("Relationship"))
            destinos[r.attribute("Id").as_string()] = Resolver(Carpeta(sDoc), r.attribute("Target").as_string());
    for (const auto& [id, t] : destinos) {
        (void)id;
        // The styles are known by the ending of their part name, ten characters long. All names go
        // into the map, and just those of paragraph styles into doc.estilos.
        if (t.size() >= 10 && t.compare(t.size() - 10, 10, "styles.xml") == 0 && zip.Leer(t, b, sError) && Cargar(estilos, b))
            for (pugi::xml_node st : estilos.child("w:styles").children("w:style")) {
                const QString n = QString::fromUtf8(st.child("w:name").attribute("w:val").as_string());
                l.nombres[st.attribute("w:styleId").as_string()] = n;
                if (std::string(st.attribute("w:type").as_string()) == "paragraph") doc.estilos << n;
            }
    }
    const pugi::xml_node cuerpo = x.child("w:document").child("w:body");
    for (pugi::xml_node c : cuerpo.children()) {
        const std::string n = c.name();
        if (n == "w:p") {
            TParrafoLeido p;
            p.sEstilo = l.Estilo(c);
            TLector::Texto(c, p);
            doc.parrafos.push_back(p);
            if (pugi::xml_node s = c.child("w:pPr").child("w:sectPr")) doc.columnasSecciones.push_back(TLector::Columnas(s));
        } else if (n == "w:tbl") {
            // A table takes a place among the paragraphs, with its index in nTabla, so the order
            // of text and tables is kept.
            TParrafoLeido p;
            p.nTabla = l.Tabla(c);
            doc.parrafos.push_back(p);
        } else if (n == "w:sectPr") {
            // The final section comes last in the body, so the list runs in the order of the
            // document: one column and then two give {1, 2}.
            doc.columnasSecciones.push_back(TLector::Columnas(c));
            // Only the default header of this last section is read, its paragraphs joined with
            // line feeds.
            for (pugi::xml_node r : c.children("w:headerReference"))
                if (std::string(r.attribute("w:type").as_string("default")) == "default") {
                    pugi::xml_document h;
                    const auto it = destinos.find(r.attribute("r:id").as_string());
                    if (it != destinos.end() && zip.Leer(it->second, b, sError) && Cargar(h, b)) {
                        QStringList ls;
                        for (pugi::xml_node p : h.child("w:hdr").children("w:p")) {
                            TParrafoLeido pl;
                            TLector::Texto(p, pl);
                            ls << pl.sTexto;
                        }
                        doc.sCabecera = ls.join(u'\n');
                    }
                }
        }
    }
    // The optional parts may have left a message here although the document itself was read.
    sError.clear();
    return true;
}

// Remembers the last table by its number in the body, counted from 1, so it is to be called right
// after InsTabla. Nested tables are not counted.
void TMsWord::RegistrarTablaAutoFit()
{
    if (d) FTablasAutoFit.push_back(int(d->Cuerpo().select_nodes("w:tbl").size()));
}

void TMsWord::AplicarAutoFitVentana()
{
    if (d) {
        const pugi::xpath_node_set tablas = d->Cuerpo().select_nodes("w:tbl");
        // Tables are added at the end, so the numbers noted earlier still point to the same ones.
        // A 0, noted when there was no table yet, is passed over.
        for (int n : FTablasAutoFit)
            if (n >= 1 && size_t(n) <= tablas.size()) {
                pugi::xml_node w = tablas[size_t(n - 1)].node().child("w:tblPr").child("w:tblW");
                // 5000 fiftieths of a percent, the full width.
                PonerAtributo(w, "w:w", "5000");
                PonerAtributo(w, "w:type", "pct");
            }
    }
    // Emptied even without a document, so that old numbers are not applied to the next one.
    FTablasAutoFit.clear();
}
