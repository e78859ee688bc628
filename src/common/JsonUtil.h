#pragma once
// JSON text in the program's own forms over boost::json, and typed readers
// that take a default (absent key, null, number given as text).
#include <QByteArray>
#include <QString>
#include <boost/json.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace json = boost::json;

// Pure-ASCII text: \b \t \n \f \r \" \\ \/, other controls and 128..255 as
// \u00xx, anything above 255 as \uxxxx (UTF-16 units, lower-case hex).
// One line, or indented by two blanks per level.
QByteArray JsonATextoAscii(const json::value& v, bool bIndentar = false);
// The same, without a copy into a json::value.
QByteArray JsonATextoAscii(const json::object& o, bool bIndentar = false);
QByteArray JsonATextoAscii(const json::array& a, bool bIndentar = false);
// One line, with the member sClave of o written from valor (which may live in
// another storage than o; o holds any value in its place). nReserva: the
// expected size, reserved at once.
QByteArray JsonATextoAscii(const json::object& o, std::string_view sClave, const json::value& valor,
                           qsizetype nReserva = 0);

class TObjetoTexto;

// The one-line text of an object whose members are written as they are made,
// so that each can be freed once written: the same bytes as JsonATextoAscii of
// the whole object. The first member is written last, into its place.
class TTextoJsonPorPartes {
public:
    // nReserva: the expected size.
    explicit TTextoJsonPorPartes(qsizetype nReserva = 0);
    ~TTextoJsonPorPartes();
    TTextoJsonPorPartes(const TTextoJsonPorPartes&) = delete;
    TTextoJsonPorPartes& operator=(const TTextoJsonPorPartes&) = delete;

    void Miembro(std::string_view k, const json::value& v);
    // Writes the members of o after its first (the member sClave from
    // sustituto, when given) and leaves o with its first member only.
    void Vuelca(json::object& o, std::string_view sClave = {}, const json::value* sustituto = nullptr);
    // An array member written element by element.
    void AbreLista(std::string_view k);
    void Elemento(json::value&& v);
    void CierraLista();
    // The whole text; o holds the first member (or nothing), and any members
    // after it not written yet.
    QByteArray Termina(const json::object& o);
    // An element of the open list, an object written straight into the text.
    TObjetoTexto ObjetoElemento();

    // The whole object is kept and written at the end (the reference road,
    // for tests); read when a text is begun.
    static bool fDocumentoEntero;
    // On the reference road (the whole object kept).
    bool Entero() const { return fEntero; }

    struct TSalida;

private:
    void Clave(std::string_view k);

    const bool fEntero;
    std::unique_ptr<TSalida> salida;
    std::unordered_set<std::string> escritas;
    bool fPrimerElemento = true;
    json::object entero;             // the members kept, on the reference road
    // The elements written, freed with the text: freed one by one while the
    // rest is made, their blocks would be reused at a cost that grows with
    // the heap.
    std::vector<json::value> escritos;
    json::array* lista = nullptr;
};

class TListaTexto;

// An object written straight into the text of a TTextoJsonPorPartes, one
// line, with the member order of json::object: a key given again keeps its
// place and takes the new value. Closed when it goes; a child object or list
// is closed before the next member of its parent is given.
class TObjetoTexto {
public:
    class TMiembro {
    public:
        void operator=(const json::value& v) { o.Pon(k, v); }

    private:
        friend class TObjetoTexto;
        TMiembro(TObjetoTexto& o, std::string_view k) : o(o), k(k) {}
        TObjetoTexto& o;
        std::string_view k;
    };
    TMiembro operator[](std::string_view k) { return TMiembro(*this, k); }
    void Pon(std::string_view k, const json::value& v);
    // The text written from its UTF-16 units: the bytes of Pon(k, AJson(s)).
    void Pon(std::string_view k, const QString& s);
    // A value given as its compact text (JsonATextoAscii): the bytes as they are.
    void PonJson(std::string_view k, const QByteArray& sJson);
    // A child under a key not given before.
    TListaTexto Lista(std::string_view k);
    TObjetoTexto Objeto(std::string_view k);

    TObjetoTexto(TObjetoTexto&& o) noexcept;
    TObjetoTexto& operator=(TObjetoTexto&&) = delete;
    ~TObjetoTexto();

private:
    friend class TListaTexto;
    friend class TTextoJsonPorPartes;
    TObjetoTexto(TTextoJsonPorPartes::TSalida* salida, size_t nPadre);
    template <class F> void PonCon(std::string_view k, F escribe);
    TTextoJsonPorPartes::TSalida* salida = nullptr;
    size_t nBase = 0;     // its members' first entry in the writer's stack
    size_t nPadre = 0;    // the entry of its member in the parent (+1; 0: none)
};

// An array written straight into the text, element by element.
class TListaTexto {
public:
    void Elemento(const json::value& v);
    void Elemento(const QString& s);
    TObjetoTexto Objeto();

    TListaTexto(TListaTexto&& l) noexcept;
    TListaTexto& operator=(TListaTexto&&) = delete;
    ~TListaTexto();

private:
    friend class TObjetoTexto;
    TListaTexto(TTextoJsonPorPartes::TSalida* salida, size_t nPadre);
    void Separa();
    TTextoJsonPorPartes::TSalida* salida = nullptr;
    size_t nPadre = 0;
    bool fPrimero = true;
};

// The same node code for a tree and for a text written straight.
inline json::array& AbreLista(json::object& n, std::string_view k) { return n[k].emplace_array(); }
inline TListaTexto AbreLista(TObjetoTexto& n, std::string_view k) { return n.Lista(k); }
inline json::object& AbreObjeto(json::object& n, std::string_view k) { return n[k].emplace_object(); }
inline TObjetoTexto AbreObjeto(TObjetoTexto& n, std::string_view k) { return n.Objeto(k); }
inline json::object& NuevoObjeto(json::array& a) { return a.emplace_back(json::object()).as_object(); }
inline TObjetoTexto NuevoObjeto(TListaTexto& a) { return a.Objeto(); }
inline void NuevoElemento(json::array& a, json::value&& v) { a.push_back(std::move(v)); }
inline void NuevoElemento(TListaTexto& a, json::value&& v) { a.Elemento(v); }
// A text member or element, with no json::string made on the way to a text.
json::string AJson(const QString& s);
inline void PonTexto(json::object& n, std::string_view k, const QString& s) { n[k] = AJson(s); }
inline void PonTexto(TObjetoTexto& n, std::string_view k, const QString& s) { n.Pon(k, s); }
inline void NuevoTexto(json::array& a, const QString& s) { a.push_back(AJson(s)); }
// A value that may come with its compact text: the value into a tree, the
// text (when there is one) into a text written straight.
inline void PonValorTexto(json::object& n, std::string_view k, const json::value& v, const QByteArray*) { n[k] = v; }
inline void PonValorTexto(TObjetoTexto& n, std::string_view k, const json::value& v, const QByteArray* pTexto)
{
    if (pTexto)
        n.PonJson(k, *pTexto);
    else
        n.Pon(k, v);
}
inline void NuevoTexto(TListaTexto& a, const QString& s) { a.Elemento(s); }

// Parses bytes taken one byte per character. Returns false (and the reason)
// when the text is not valid JSON.
bool JsonDeBytes(const QByteArray& bytes, json::value& out, QString* sError = nullptr);
// A parsed document in storage of its own, sized from the text: the parse
// allocates from one arena and the whole document is freed at once.
class TDocumentoJson {
public:
    TDocumentoJson() = default;
    TDocumentoJson(const TDocumentoJson&) = delete;
    TDocumentoJson& operator=(const TDocumentoJson&) = delete;
    const json::value& Raiz() const;

private:
    friend bool JsonDeUtf8(std::string_view texto, TDocumentoJson& doc, QString* sError);
    std::shared_ptr<void> bloque;                        // the arena's first block; outlives almacen
    std::unique_ptr<json::monotonic_resource> almacen;   // outlives raiz
    std::optional<json::value> raiz;
};
// As above, into doc's own storage.
bool JsonDeBytes(const QByteArray& bytes, TDocumentoJson& doc, QString* sError = nullptr);
// The bytes as UTF-8 text, each byte one character: the same bytes when all
// are ASCII.
QByteArray TextoUtf8DeBytes(const QByteArray& bytes);
// Parses UTF-8 text into doc's own storage.
bool JsonDeUtf8(std::string_view texto, TDocumentoJson& doc, QString* sError = nullptr);
// Parses a text held as QString.
bool JsonDeTexto(const QString& sTexto, json::value& out, QString* sError = nullptr);

inline QString AQString(const json::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline QString AQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
json::string AJson(const QString& s);

// Any value as text: a string unchanged, a number in decimal digits, a boolean
// as "true"/"false", null as empty, an object or array as its JSON text.
QString JValorComoTexto(const json::value& v);

bool JTiene(const json::object& o, std::string_view key);
QString JLeeTexto(const json::object& o, std::string_view key, const QString& sDef = QString());
// Integer from a number, a numeric text or a boolean; sDef otherwise.
qint64 JLeeEntero(const json::object& o, std::string_view key, qint64 nDef = 0);
double JLeeReal(const json::object& o, std::string_view key, double dDef = 0.0);
// true for true, a non-zero number, "1" or "true".
bool JLeeBool(const json::object& o, std::string_view key, bool bDef = false);
const json::object* JObjeto(const json::object& o, std::string_view key);
const json::array* JArray(const json::object& o, std::string_view key);
// Number value of v as integer (number, numeric text or boolean), nDef otherwise.
// A number outside the 32-bit range or not finite reads as nDef and leaves a
// warning (naming the key, for JLeeEntero) for TomaAvisosEnteros.
qint64 JComoEntero(const json::value& v, qint64 nDef = 0);
// The warnings of the integers read as their default since the last call.
QStringList TomaAvisosEnteros();
