/*
 * Turns the bytes of a legacy XML file into a pugixml document and gives the text of its nodes as
 * strings. CargaDocumentoXML first tries to parse a UTF-8 file in the very memory it was read
 * into; when that road declines, it rewinds and CargaDocumentoXMLBytes converts the bytes to
 * UTF-8, going by the byte-order mark first and the declared encoding second. Both roads check the
 * UTF-8 before parsing and end in TrasAnalizar. A failure fills TErrorXML and leaves the document
 * empty. The size limit comes from gLegado, which the rest of the legacy reader shares.
 */
#include "legacy/DocumentoXML.h"

#include "common/Codificacion.h"
#include "common/Traduccion.h"

#include <QFile>
#include <QStringDecoder>
#include <cstdint>
#include <cstring>
#include <memory>

TEstadoLegado gLegado;

// This also empties AspectoTextoEncabezado, which must be connected again before it can be called.
void ReiniciarEstadoLegado() { gLegado = TEstadoLegado(); }

namespace {

// Offset of the first byte that is not well-formed UTF-8; -1 when all are.
qsizetype PrimerByteNoUtf8(const char* p, qsizetype n)
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    qsizetype i = 0;
    while (i < n) {
        // ASCII thirty-two bytes at a time, then eight.
        while (n - i >= 32) {
            // A byte outside ASCII has its top bit set, so one mask over the joined words tests
            // the whole block. On a hit i stays at the start of the block, and the steps below
            // narrow down the place.
            std::uint64_t w[4];
            std::memcpy(w, s + i, 32);
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) break;
            i += 32;
        }
        while (n - i >= 8) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ull) break;
            i += 8;
        }
        // The block loops can end exactly at n: 40 ASCII bytes go as 32 and 8, and s[40] must not
        // be read.
        if (i >= n) break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the number of following bytes, its own payload bits and the smallest
        // code point that needs that length. For C3 B1, cp starts at 3 and becomes (3 << 6) | 0x31
        // = 0xF1, the letter ñ.
        int nSig = 0;
        unsigned int cp = 0, nMin = 0;
        if ((c & 0xE0) == 0xC0) nSig = 1, cp = c & 0x1F, nMin = 0x80;
        else if ((c & 0xF0) == 0xE0) nSig = 2, cp = c & 0x0F, nMin = 0x800;
        else if ((c & 0xF8) == 0xF0) nSig = 3, cp = c & 0x07, nMin = 0x10000;
        else return i;
        for (int k = 1; k <= nSig; ++k) {
            // A sequence cut short by the end of the buffer is bad as well; the offset returned is
            // that of its lead byte.
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Refuses overlong forms (C0 AF would give 0x2F, below 0x80), values past the end of
        // Unicode, and surrogate halves.
        if (cp < nMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += nSig + 1;
    }
    return -1;
}

// Line and position (in characters) of a byte offset of a UTF-8 buffer.
void LineaPosicion(QByteArrayView buf, qsizetype nOffset, TErrorXML& err)
{
    nOffset = std::clamp<qsizetype>(nOffset, 0, buf.size());
    int nLinea = 1, nPos = 1;
    for (qsizetype i = 0; i < nOffset; ++i) {
        const unsigned char c = static_cast<unsigned char>(buf[i]);
        if (c == '\n') {
            ++nLinea;
            nPos = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++nPos;
        }
    }
    err.nLinea = nLinea;
    err.nPosicion = nPos;
}

// The encoding named by the XML declaration, as written; empty when none.
QByteArray CodificacionDeclarada(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml")) return QByteArray();
    const qsizetype nFin = bytes.indexOf("?>");
    if (nFin < 0) return QByteArray();
    const QByteArray decl = bytes.left(nFin);
    const qsizetype k = decl.indexOf("encoding");
    if (k < 0) return QByteArray();
    // Skips the 8 letters of "encoding"; blanks are allowed on both sides of the equals sign.
    qsizetype i = k + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
    if (i >= decl.size() || decl[i] != '=') return QByteArray();
    ++i;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return QByteArray();
    // The value ends at the same kind of quote that opened it.
    const char cComilla = decl[i];
    const qsizetype j = decl.indexOf(cComilla, i + 1);
    if (j < 0) return QByteArray();
    return decl.mid(i + 1, j - i - 1).trimmed();
}

bool Falla(TErrorXML& err, const QString& sMotivo)
{
    err = TErrorXML();
    err.sMotivo = sMotivo;
    return false;
}

// A DOCTYPE that declares entities: its references would read outside text.
bool DeclaraEntidades(const pugi::xml_document& doc)
{
    // Only the top level is searched, since a DOCTYPE stands beside the root element and not
    // inside it.
    for (const pugi::xml_node& n : doc.children())
        if (n.type() == pugi::node_doctype && std::string_view(n.value()).find("ENTITY") != std::string_view::npos)
            return true;
    return false;
}

unsigned int Opciones(bool fBlancos)
{
    // By default pugixml drops the DOCTYPE; parse_doctype keeps it as a node, without which
    // DeclaraEntidades would find nothing to refuse.
    return pugi::parse_default | pugi::parse_doctype | (fBlancos ? pugi::parse_ws_pcdata : 0u);
}

// False with the position of the first invalid byte.
bool Utf8Valido(QByteArrayView utf8, TErrorXML& err)
{
    const qsizetype nMalo = PrimerByteNoUtf8(utf8.data(), utf8.size());
    if (nMalo < 0) return true;
    // Falla clears err, so the line and position have to be filled in after it.
    Falla(err, Tr("El fichero contiene bytes no válidos para su codificación"));
    LineaPosicion(utf8, nMalo, err);
    return false;
}

// The checks after a parse; a failure's line and position from the bytes
// original() gives (the parser changes the bytes it parses in place).
template <class F>
bool TrasAnalizar(const pugi::xml_parse_result& r, pugi::xml_document& doc, TErrorXML& err, F&& original)
{
    if (!r) {
        Falla(err, QString::fromUtf8(r.description()));
        LineaPosicion(original(), qsizetype(r.offset), err);
        // A failed parse can leave the part read so far in the document; the reset removes it.
        doc.reset();
        return false;
    }
    if (DeclaraEntidades(doc)) {
        doc.reset();
        return Falla(err, Tr("El documento declara entidades, que no se admiten"));
    }
    if (!doc.document_element()) {
        doc.reset();
        return Falla(err, Tr("El documento no tiene elemento raíz"));
    }
    return true;
}

bool Analiza(QByteArrayView utf8, pugi::xml_document& doc, TErrorXML& err, bool fBlancos)
{
    if (!Utf8Valido(utf8, err)) return false;
    // The encoding is fixed because text converted from Latin-1 or UTF-16 still carries its old
    // declaration. load_buffer works on its own copy, so utf8 is unchanged when an error position
    // is needed.
    const pugi::xml_parse_result r =
        doc.load_buffer(utf8.data(), size_t(utf8.size()), Opciones(fBlancos), pugi::encoding_utf8);
    return TrasAnalizar(r, doc, err, [&] { return utf8; });
}

// Bytes that are read as UTF-8 as they are: no byte-order mark, and UTF-8
// or no encoding declared.
bool Utf8Directo(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return false;
    const QByteArray sCod = CodificacionDeclarada(bytes).toLower();
    return sCod.isEmpty() || sCod == "utf-8" || sCod == "utf8";
}

// A UTF-8 file read into memory the document takes over and parsed where it
// lies (no copy of the bytes). fHecho false when the file takes the common road.
bool AnalizaArchivoUtf8(QFile& f, qint64 nTam, pugi::xml_document& doc, TErrorXML& err, bool fBlancos, bool& fHecho)
{
    fHecho = false;
    if (nTam <= 0) return false;
    // With a closing zero, as the parser's own copy has it: the same parse, the same offsets.
    auto* p = static_cast<char*>(pugi::get_memory_allocation_function()(size_t(nTam) + 1));
    if (!p) return false;
    // The block must come from pugixml's own allocator, because the document later frees it with
    // the matching function. Until the parse, guarda frees it on each early return.
    std::unique_ptr<char, void (*)(char*)> guarda(p, [](char* q) { pugi::get_memory_deallocation_function()(q); });
    char c;
    // Exactly nTam bytes and then the end of the file are required; a file whose length no longer
    // matches takes the common road.
    if (f.read(p, nTam) != nTam || f.read(&c, 1) != 0) return false;
    p[nTam] = 0;
    // A view of the block without a copy, good only until the parse below changes the block.
    const QByteArray bytes = QByteArray::fromRawData(p, qsizetype(nTam));
    if (!Utf8Directo(bytes)) return false;
    // From here the result is final: the caller returns it, good or bad, and does not try the
    // other road.
    fHecho = true;
    err = TErrorXML();
    if (!Utf8Valido(bytes, err)) return false;
    // release() gives the block to the document, which frees it even when the parse fails. The
    // size includes the closing zero.
    const pugi::xml_parse_result r =
        doc.load_buffer_inplace_own(guarda.release(), size_t(nTam) + 1, Opciones(fBlancos), pugi::encoding_utf8);
    return TrasAnalizar(r, doc, err, [&] {
        // The parse has overwritten the block, so the position of an error is counted in a fresh
        // read of the file.
        QFile g(f.fileName());
        return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    });
}

}   // namespace

bool CargaDocumentoXMLBytes(const QByteArray& bytes, pugi::xml_document& doc, TErrorXML& err, bool fBlancos)
{
    doc.reset();
    err = TErrorXML();
    if (bytes.size() > gLegado.nTamMaxXML) return Falla(err, Tr("El fichero es demasiado grande"));
    // A byte-order mark outranks the declaration. The three bytes are cut off first, so error
    // positions count from the text after the mark.
    if (bytes.startsWith("\xEF\xBB\xBF")) return Analiza(QByteArrayView(bytes).sliced(3), doc, err, fBlancos);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString s = dec(bytes.mid(2));
        if (dec.hasError()) return Falla(err, Tr("El fichero contiene bytes no válidos para su codificación"));
        return Analiza(s.toUtf8(), doc, err, fBlancos);
    }
    const QByteArray sDeclarada = CodificacionDeclarada(bytes);
    const QByteArray sCod = sDeclarada.toLower();
    if (sCod.isEmpty() || sCod == "utf-8" || sCod == "utf8") return Analiza(bytes, doc, err, fBlancos);
    if (sCod == "iso-8859-1" || sCod == "iso8859-1" || sCod == "latin1" || sCod == "latin-1")
        return Analiza(QString::fromLatin1(bytes).toUtf8(), doc, err, fBlancos);
    if (sCod == "windows-1252" || sCod == "cp1252") return Analiza(DeWindows1252(bytes).toUtf8(), doc, err, fBlancos);
    return Falla(err, Tr("Codificación no admitida: ") + QString::fromLatin1(sDeclarada));
}

bool CargaDocumentoXML(const QString& sArchivo, pugi::xml_document& doc, TErrorXML& err, bool fBlancos)
{
    doc.reset();
    QFile f(sArchivo);
    if (!f.open(QIODevice::ReadOnly)) return Falla(err, Tr("No se puede abrir el fichero ") + sArchivo);
    const qint64 nTam = f.size();
    if (nTam > gLegado.nTamMaxXML) return Falla(err, Tr("El fichero es demasiado grande"));
    bool fHecho = false;
    const bool fOk = AnalizaArchivoUtf8(f, nTam, doc, err, fBlancos, fHecho);
    if (fHecho) return fOk;
    // The attempt above may have read the whole file; without going back to the start, readAll
    // would give only what is left.
    if (f.pos() != 0 && !f.seek(0)) return Falla(err, Tr("No se puede abrir el fichero ") + sArchivo);
    return CargaDocumentoXMLBytes(f.readAll(), doc, err, fBlancos);
}

std::string TextoXMLUtf8(const pugi::xml_node& n)
{
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return n.value();
    std::string s;
    // Marks where the walk ends. Climbing stops at this node, so the text of its own siblings is
    // not added. For <a>x<b>y</b>z</a> the result is "xyz". The walk uses no recursion, so deep
    // nesting costs no stack.
    const pugi::xml_node fin = n;
    pugi::xml_node c = n.first_child();
    while (c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) s += c.value();
        if (c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c && c != fin && !c.next_sibling()) c = c.parent();
        if (!c || c == fin) break;
        c = c.next_sibling();
    }
    return s;
}

QString TextoUtf8XML(const char* p)
{
    // ASCII (the usual legacy text) takes the cheaper Latin-1 conversion,
    // which gives the same characters.
    const size_t n = std::strlen(p);
    // Gathers the bits of all bytes; a single byte outside ASCII leaves a top bit set and selects
    // the UTF-8 conversion.
    std::uint64_t nAlto = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        nAlto |= w;
    }
    // The tail bytes land in the lowest byte of nAlto, which the mask below tests too. p must not
    // be null, since strlen reads it.
    for (; i < n; ++i) nAlto |= static_cast<unsigned char>(p[i]);
    return nAlto & 0x8080808080808080ull ? QString::fromUtf8(p, qsizetype(n)) : QString::fromLatin1(p, qsizetype(n));
}

// The pointer belongs to the document and lasts no longer than the node's text. On a null result
// the caller needs TextoXML, which joins several nodes.
const char* TextoPlanoXML(const pugi::xml_node& e)
{
    const pugi::xml_node c = e.first_child();
    if (!c) return "";
    if (c.next_sibling() || (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata)) return nullptr;
    return c.value();
}

QString TextoXML(const pugi::xml_node& n)
{
    // The usual element: one text node, or none.
    const pugi::xml_node c = n.first_child();
    // Gives an empty string that is not a null QString. A text node has no children either; the
    // type test sends it on to TextoXMLUtf8, which returns its own value.
    if (!c && n.type() == pugi::node_element) return QString::fromUtf8("", 0);
    if (c && !c.next_sibling() && (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata))
        return TextoUtf8XML(c.value());
    const std::string s = TextoXMLUtf8(n);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
