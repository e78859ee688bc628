/*
 * Builds the XML documents of the ruler, the shelf, the podium and the simple shelf and writes
 * them into the current study's folder. The Documento functions produce the bytes; the XML
 * functions check the widget's sNomVar and pass the bytes to Escribe, which works out the path and
 * hands them to the batch writer. Ruler and shelf are put together as text by the AtributoDirecto
 * and CierraConTexto helpers, which have to give the same bytes as pugixml, while podium and
 * simple shelf go through a pugixml tree. Where building and writing are split, the path comes
 * from the study that is current when the file is written.
 */
#include "editing/XMLReproductor.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/EstilosTexto.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "expr/RutinasEjecucion.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <pugixml.hpp>

namespace {

// pugixml delivers its output in chunks, so write may run several times for one document and has
// to append.
struct TEscritorBytes : pugi::xml_writer {
    QByteArray s;
    void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), qsizetype(size)); }
};

QByteArray Texto(const pugi::xml_document& doc)
{
    TEscritorBytes w;
    // Without format_no_declaration pugixml would put an XML declaration in front of a document
    // that has none.
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.s;
}

// Attributes are added at the end, so the order of the calls is their order in the file.
void Atributo(pugi::xml_node n, const char* sNombre, const QString& sValor)
{
    n.append_attribute(sNombre).set_value(sValor.toUtf8().constData());
}

void TextoNodo(pugi::xml_node n, const QString& sValor)
{
    // Setting an empty text would add a text child; without one the element is written in its
    // short, self-closed form, as CierraConTexto does.
    if (!sValor.isEmpty()) n.text().set(sValor.toUtf8().constData());
}

void Escribe(const QString& sNombre, const QByteArray& sXML)
{
    const QString sRuta = RutaXMLReproductor(sNombre);
    if (sRuta.isEmpty()) {
        EscribirLog(QString(), QStringLiteral("XML ") + sNombre + QStringLiteral(": sin carpeta de estudios o código"));
        return;
    }
    // The player reads it again from the study; a killed program leaves the
    // old file or the new one, and no wait for the disk per file. Within a
    // load's batch the write runs beside the reader.
    EscribirArchivoEnLote(sXML, sRuta, [sRuta](const EErrorArchivo& e) {
        // The path is captured by value because inside a batch this runs after Escribe has
        // returned.
        EscribirLog(QString(), QStringLiteral("XML ") + sRuta + QStringLiteral(": ") + e.Mensaje());
    });
}

// The raw text pugixml writes for a value: in attributes '&', '<', '"' and
// every control character escaped, in element text '&', '<', '>' and the
// control characters but tab, CR and LF; the value ends at a NUL.
void Escapado(std::string& out, char c, bool fAtributo)
{
    // Where char is signed, the bytes of a UTF-8 sequence are negative; without this cast they
    // would count as below 32 and be escaped as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>' && !fAtributo) out += "&gt;";
    else if (c == '"' && fAtributo) out += "&quot;";
    else if (u < 32 && (fAtributo || (c != '\t' && c != '\r' && c != '\n'))) {
        // Two digits are enough below 32: a tab, 9, is written with the digits 09 and a line feed,
        // 10, with 10.
        const char e[] = {'&', '#', char('0' + u / 10), char('0' + u % 10), ';'};
        out.append(e, sizeof e);
    } else out += c;
}

void Escapado(std::string& out, const QString& sValor, bool fAtributo)
{
    // ASCII, the usual value, without its UTF-8 copy; at once when nothing
    // in it is escaped.
    bool fAscii = true, fTalCual = true;
    // One pass picks the route. A plain ASCII value is copied in bulk, ASCII with something to
    // escape goes character by character, and a value with a letter such as ñ is first turned into
    // UTF-8.
    for (const QChar q : sValor) {
        const char16_t c = q.unicode();
        fAscii = fAscii && c < 0x80;
        fTalCual = fTalCual && c >= 32 && c != '&' && c != '<' && c != (fAtributo ? '"' : '>');
    }
    // Narrowing to char loses nothing because every character is below 0x80, and no NUL gets here
    // because the pass asks for at least 32.
    if (fAscii && fTalCual) {
        const size_t k = out.size();
        out.resize(k + size_t(sValor.size()));
        char* p = out.data() + k;
        for (const QChar c : sValor) *p++ = char(c.unicode());
        return;
    }
    if (fAscii) {
        for (const QChar c : sValor) {
            if (c.unicode() == 0) return;
            Escapado(out, char(c.unicode()), fAtributo);
        }
        return;
    }
    // Every byte of a multi-byte UTF-8 sequence is 0x80 or more, so none is mistaken for a
    // character to escape and the sequence comes through whole.
    const QByteArray b = sValor.toUtf8();
    for (const char c : b) {
        if (c == 0) return;
        Escapado(out, c, fAtributo);
    }
}

// ' name="' put together before it is appended.
char* InicioAtributo(char* b, const char* sNombre, size_t nNombre)
{
    *b++ = ' ';
    // No terminator is written. The buffer must have nNombre + 3 bytes free: the blank, the equals
    // sign and the opening quote.
    std::memcpy(b, sNombre, nNombre);
    b += nNombre;
    *b++ = '=';
    *b++ = '"';
    return b;
}

void AtributoDirecto(std::string& out, const char* sNombre, const QString& sValor)
{
    char b[40];
    const size_t n = std::strlen(sNombre);
    // The 3 fixed characters leave 37 of the 40 bytes for the name; a longer one is appended piece
    // by piece with the same result.
    if (n > sizeof b - 3) {
        out.append(" ").append(sNombre).append("=\"");
    } else {
        out.append(b, InicioAtributo(b, sNombre, n));
    }
    Escapado(out, sValor, true);
    out += '"';
}

void AtributoDirecto(std::string& out, const char* sNombre, qint64 nValor)
{
    char b[64];
    const size_t n = std::strlen(sNombre);
    // The 25 bytes kept back cover the 3 characters before the number, the closing quote and the
    // 20 characters of the longest qint64, -9223372036854775808. Names of up to 39 bytes therefore
    // fit, and the result of to_chars needs no check for lack of room.
    if (n > sizeof b - 25) {
        out.append(" ").append(sNombre).append("=\"").append(std::to_string(nValor)).append("\"");
        return;
    }
    char* p = std::to_chars(InicioAtributo(b, sNombre, n), b + sizeof b, nValor).ptr;
    *p++ = '"';
    out.append(b, p);
}

// "<sNombre" and its attributes are written; the element ends with its text,
// or empty.
void CierraConTexto(std::string& out, const char* sNombre, const QString& sTexto)
{
    if (sTexto.isEmpty()) {
        out += "/>";
        return;
    }
    out += '>';
    Escapado(out, sTexto, false);
    out += "</";
    out += sNombre;
    out += '>';
}

// Logs as well as tests. The writing half of XMLSuper asks EsNombreValido directly, so that one
// bad name is not logged twice.
bool NombreValido(const QString& sNomVar)
{
    if (EsNombreValido(sNomVar)) return true;
    EscribirLog(QString(), QStringLiteral("XML: nombre no válido ") + sNomVar);
    return false;
}

// The offer as the player reads it: 0 when empty or holding "@".
bool Oferta(const QString& sOferta, QString& sValor)
{
    // Tested before the conversion, so a text holding "@" counts as 0 and does not make the
    // document fail.
    if (sOferta.isEmpty() || sOferta.contains(QLatin1Char('@'))) {
        sValor = QStringLiteral("0");
        return true;
    }
    double d = 0;
    if (!TextoAReal(sOferta, d)) return false;
    // The number is formatted again from its value, with a point as decimal mark, so the file does
    // not carry the spelling that was typed. On failure sValor is left as it was.
    sValor = FormatoGeneralReal(d, QLatin1Char('.'));
    return true;
}

// The columns are the key, the Spanish text and the Catalan text, in UTF-8. DocumentoXMLSuper
// writes them by position as tag, es and ct, so their order matters.
const char* const aTraduccion[][3] = {
    {"carro", "Carro de compras", "Carro de compres"},
    {"lista", "Lista de compras", "Llista de compres"},
    {"cerrar", "Cerrar", "Tancar"},
    {"precio", "Precio", "Preu"},
    {"oferta", "Oferta", "Oferta"},
    {"cantidad", "Cantidad", "Quantitat"},
    {"imagen", "Imagen", "Imatge"},
    {"producto", "Producto", "Producte"},
    {"devolver", "Devolver", "Retornar"},
    {"total", "Total compra", "Total compra"},
    {"sumar", "Añadir producto al carro de compra", "Afegir producte al carro de compres"},
};

}   // namespace

namespace {
// The study's folder as CarpetaCodigoEstudio finds it; within a write batch
// a folder found on disk is looked up once.
const QDir& CarpetaXMLReproductor(const QString& sCodigo)
{
    // One remembered folder per thread, so no lock is needed. The returned reference points into
    // it and changes its value at the thread's next lookup of another folder.
    thread_local struct {
        unsigned long long nLote = 0;
        QString sEstudios, sCodigo;
        QDir dir;
    } m;
    const unsigned long long nLote = TLoteEscrituras::Numero();
    // A batch number of 0 turns the memory off. Otherwise batch, studies folder and code must all
    // match, so a change of study within a batch is noticed.
    if (nLote && m.nLote == nLote && m.sEstudios == gComun.sCarpetaEstudios && m.sCodigo == sCodigo) return m.dir;
    // Cleared before dir changes, so the old key never vouches for the new folder. It stays 0 when
    // the folder does not exist, and the next call looks again in case it has been created since.
    m.nLote = 0;
    m.dir = QDir(CarpetaCodigoEstudio(gComun.sCarpetaEstudios, sCodigo));
    if (nLote && m.dir.exists()) {
        m.nLote = nLote;
        m.sEstudios = gComun.sCarpetaEstudios;
        m.sCodigo = sCodigo;
    }
    return m.dir;
}
}   // namespace

QString RutaXMLReproductor(const QString& sNombre)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || e->sCodigo.isEmpty() || gComun.sCarpetaEstudios.isEmpty()) return QString();
    return CarpetaXMLReproductor(e->sCodigo).filePath(sNombre + QStringLiteral(".XML"));
}

// The ruler's list is a flat run of properties: marcas0, imagenes0, colores0, textos0, marcas1 and
// so on. Name, image and colour are gathered for the current number k, and textos completes the
// brand, so it must come last in its group. Properties with another number are passed over; if
// textos1 is absent, k stays at 1 and brands 2 and up are not written.
bool DocumentoXMLMarcas(const TPropsRegla& r, int nIdioma, QByteArray& sXML)
{
    // Written straight, as pugixml's raw output of the same tree writes it.
    std::string x;
    x.reserve(16 + 32 * size_t(r.ilFlash.Count()));
    x += "<marcas";
    bool fMarca = false;
    // Not cleared between brands: a number without its own property of a kind takes the value of
    // the brand before.
    QString sNombre, sImagen, sColor;
    int k = -1;
    QString n, sMarcas, sImagenes, sColores, sTextos;
    // The four names are made once per brand, not for every property compared.
    const auto siguiente = [&] {
        ++k;
        n = QString::number(k);
        sMarcas = QLatin1String("marcas") + n;
        sImagenes = QLatin1String("imagenes") + n;
        sColores = QLatin1String("colores") + n;
        sTextos = QLatin1String("textos") + n;
    };
    siguiente();
    for (const auto& p : r.ilFlash) {
        if (p->sPropiedad == sMarcas) {
            sNombre = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == sImagenes) {
            sImagen = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == sColores) {
            const QString s = p->RetornaProp(nIdioma);
            if (s.isEmpty()) {
                sColor.clear();
            } else {
                bool ok = false;
                const int c = s.toInt(&ok);
                // A colour that is no integer fails the whole document and leaves sXML untouched.
                // An empty colour is accepted and gives an empty col.
                if (!ok) return false;
                sColor = ColoraHex(c).mid(2);
            }
        } else if (p->sPropiedad == sTextos) {
            // The opening tag is closed only when the first brand turns up, so that a ruler
            // without brands can still end as a self-closed element.
            if (!fMarca) x += '>';
            fMarca = true;
            x += "<marca";
            AtributoDirecto(x, "ord", n);
            AtributoDirecto(x, "ima", sImagen);
            AtributoDirecto(x, "col", sColor);
            AtributoDirecto(x, "tex", p->RetornaProp(nIdioma));
            CierraConTexto(x, "marca", sNombre);
            siguiente();
        }
    }
    x += fMarca ? "</marcas>" : "/>";
    sXML = QByteArray(x.data(), qsizetype(x.size()));
    return true;
}

bool DocumentoXMLSuper(const TPropsSuper& s, QByteArray& sXML)
{
    // Written straight, as pugixml's raw output of the same tree writes it.
    static const std::string sTraduccion = [] {
        // The captions are constant, so they are built on the first call only. C++ makes other
        // threads wait while one runs this initialiser, which matters because documents may be
        // made on any thread.
        std::string t = "<translation>";
        for (const auto& i : aTraduccion) {
            t += "<item";
            for (int k = 0; k < 3; ++k) AtributoDirecto(t, k == 0 ? "tag" : k == 1 ? "es" : "ct", QString::fromUtf8(i[k]));
            t += "/>";
        }
        t += "</translation>";
        return t;
    }();
    std::string x;
    x.reserve(sTraduccion.size() + 160 * size_t(s.ilLineas.Count()) + 32);
    x += "<super>";
    x += sTraduccion;
    x += "<marcas";
    bool fBalda = false;
    int nBaldaAnt = 0, nPos = 0;
    for (const auto& l : s.ilLineas) {
        // A shelf starts wherever balda differs from the line before. Lines with balda 1, 1, 2
        // give shelves 0 and 1, with positions 0, 1 and then 0 again. Nothing is sorted, so 1, 2,
        // 1 would give three shelf elements. As nBaldaAnt starts at 0, leading lines with balda 0
        // open none.
        if (l->balda != nBaldaAnt) {
            x += fBalda ? "</balda>" : ">";   // the first shelf opens the list
            x += "<balda";
            AtributoDirecto(x, "numero", qint64(l->balda) - 1);
            x += '>';
            fBalda = true;
            nPos = 0;
            nBaldaAnt = l->balda;
        }
        QString sOferta;
        // Checked before the line may be skipped, so a bad offer fails the document even on a line
        // that is not written. The check in DocumentoAEscribirXMLSuper, made when there is no
        // destination, thus gives the same answer.
        if (!Oferta(l->oferta, sOferta)) return false;
        // Before the first shelf there is none to put the product on.
        if (!fBalda) continue;
        x += "<marca";
        AtributoDirecto(x, "numero", qint64(nPos));
        // Written one lower than stored, like balda. Widening to qint64 before the subtraction
        // keeps the smallest int from overflowing.
        AtributoDirecto(x, "ordH", qint64(l->ordh) - 1);
        AtributoDirecto(x, "ordV", qint64(l->ordv) - 1);
        AtributoDirecto(x, "hor", qint64(l->hor));
        AtributoDirecto(x, "ver", qint64(l->ver));
        AtributoDirecto(x, "ofe", sOferta);
        AtributoDirecto(x, "ima", l->imagen);
        CierraConTexto(x, "marca", l->marca);
        ++nPos;
    }
    x += fBalda ? "</balda></marcas>" : "/>";
    x += "</super>";
    sXML = QByteArray(x.data(), qsizetype(x.size()));
    return true;
}

QByteArray DocumentoXMLPodium(const TPropsPodium& p)
{
    pugi::xml_document doc;
    pugi::xml_node marcas = doc.append_child("marcas");
    for (const auto& l : p.ilLineas) {
        pugi::xml_node m = marcas.append_child("marca");
        // Unlike the shelf's orders, ord goes out as it is stored.
        Atributo(m, "ord", QString::number(l->ord));
        Atributo(m, "ima", l->img);
        Atributo(m, "tex", l->texto);
    }
    return Texto(doc);
}

QByteArray DocumentoXMLBaldas(const TPropsSuperA& s)
{
    pugi::xml_document doc;
    pugi::xml_node super = doc.append_child("super");
    pugi::xml_node balda;
    int nPos = 0;
    for (int i = 0; i < s.ilLineas.Count(); ++i) {
        if (i == 0 || i == 3 || i == 6) {
            balda = super.append_child("balda");
            Atributo(balda, "numero", QString::number(i / 3));
            nPos = 0;
        }
        const TLineasSuperA* l = s.ilLineas[i];
        pugi::xml_node t = balda.append_child("toy");
        Atributo(t, "numero", QString::number(nPos++));
        // 1,50 becomes 1.50; the price is not parsed as a number. The copy is needed because
        // replace works in place and the line is const.
        Atributo(t, "price", QString(l->precio).replace(QLatin1Char(','), QLatin1Char('.')));
        Atributo(t, "image", l->img);
        TextoNodo(t, l->texto);
    }
    return Texto(doc);
}

namespace {
void EscribeMarcas(const TPropsRegla& r, int nIdioma, bool fOk, const QByteArray& sXML)
{
    // A ruler named P1 goes to P1_2.XML for language 2.
    const QString sNombre = r.sNomVar + QLatin1Char('_') + QString::number(nIdioma);
    if (fOk) return Escribe(sNombre, sXML);
    // The language is left without a file: an older one would show brands
    // the ruler no longer has.
    const QString sRuta = RutaXMLReproductor(sNombre);
    if (!sRuta.isEmpty() && QFile::exists(sRuta)) QFile::remove(sRuta);
    EscribirLog(QString(), QStringLiteral("XML ") + sRuta + QStringLiteral(": color no válido"));
}
}   // namespace

void XMLMarcas(const TPropsRegla& r)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || !NombreValido(r.sNomVar)) return;
    // The languages are independent: one that cannot be built does not stop the others.
    for (const auto& idioma : e->ListIdiomas) {
        QByteArray sXML;
        const bool fOk = DocumentoXMLMarcas(r, idioma->nIdioma, sXML);
        EscribeMarcas(r, idioma->nIdioma, fOk, sXML);
    }
}

// Does not look at the ruler's name; that check is left to the XMLMarcas that writes. Without a
// study the result is empty.
std::vector<TDocumentoMarcas> DocumentosXMLMarcas(const TPropsRegla& r)
{
    std::vector<TDocumentoMarcas> v;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& idioma : e->ListIdiomas) {
            TDocumentoMarcas& d = v.emplace_back();
            d.nIdioma = idioma->nIdioma;
            d.fOk = DocumentoXMLMarcas(r, d.nIdioma, d.sXML);
        }
    return v;
}

void XMLMarcas(const TPropsRegla& r, const std::vector<TDocumentoMarcas>& documentos)
{
    if (!DameEstudio() || !NombreValido(r.sNomVar)) return;
    // The language comes from the number stored in each document, not from its place in the
    // study's list.
    for (const TDocumentoMarcas& d : documentos) EscribeMarcas(r, d.nIdioma, d.fOk, d.sXML);
}

namespace {
// Whether the shelf's file has a place to go (else only its offers are checked).
bool ConDestinoXMLSuper()
{
    const TEstudioQue* e = DameEstudio();
    return e && !e->sCodigo.isEmpty() && !gComun.sCarpetaEstudios.isEmpty();
}
}   // namespace

TDocumentoSuper DocumentoAEscribirXMLSuper(const TPropsSuper& s)
{
    TDocumentoSuper d;
    // The default result, with both flags false, goes back. The name has been logged by then, and
    // the writing half returns early for it.
    if (!NombreValido(s.sNomVar)) return d;
    if (!ConDestinoXMLSuper()) {
        // Nowhere to write it: only whether it could be built is told.
        QString sOferta;
        // Stops at the first offer that does not convert; a shelf without lines passes. The
        // converted text in sOferta is not used.
        d.fOk = std::all_of(s.ilLineas.begin(), s.ilLineas.end(),
                            [&](const auto& l) { return Oferta(l->oferta, sOferta); });
        return d;
    }
    d.fDocumento = true;
    d.fOk = DocumentoXMLSuper(s, d.sXML);
    return d;
}

void XMLSuper(const TPropsSuper& s) { XMLSuper(s, DocumentoAEscribirXMLSuper(s)); }

void XMLSuper(const TPropsSuper& s, const TDocumentoSuper& d)
{
    if (!EsNombreValido(s.sNomVar)) return;   // told when its document was made
    if (!d.fDocumento) {
        if (d.fOk) Escribe(s.sNomVar, QByteArray());
        else EscribirLog(QString(), QStringLiteral("XML : oferta no válida"));
        return;
    }
    // A shelf that could not be built keeps its earlier file, whereas EscribeMarcas removes the
    // ruler's.
    if (d.fOk)
        Escribe(s.sNomVar, d.sXML);
    else
        EscribirLog(QString(), QStringLiteral("XML ") + RutaXMLReproductor(s.sNomVar) + QStringLiteral(": oferta no válida"));
}

void XMLPodium(const TPropsPodium& p)
{
    if (NombreValido(p.sNomVar)) Escribe(p.sNomVar, DocumentoXMLPodium(p));
}

void XMLBaldas(const TPropsSuperA& s)
{
    if (NombreValido(s.sNomVar)) Escribe(s.sNomVar, DocumentoXMLBaldas(s));
}

void XMLBaldas(const TPropsSuperA& s, const QByteArray& sXML)
{
    // Checked here because DocumentoXMLBaldas builds its document without looking at the name.
    if (NombreValido(s.sNomVar)) Escribe(s.sNomVar, sXML);
}
