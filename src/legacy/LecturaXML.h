#pragma once
// The reading terms and conversions of the legacy reader: plain, positional,
// guarded, tolerant and defaulted reads, node lists, and the conversions of
// texts (integers, flags, reals, colours, media paths, styles).
#include "legacy/DocumentoXML.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

class TEstilo;
class TEstudioQue;

// A load error: the path read and, when it was there, the text that did not convert.
class ECargaXML : public std::runtime_error {
public:
    ECargaXML(const QString& sRuta, const QString& sTexto, bool fPresente);
    explicit ECargaXML(const QString& sMensaje);
    QString Mensaje() const { return sMensaje; }
    QString sRuta, sTexto;

private:
    QString sMensaje;
};

// The first element the path names, in document order: an absolute path
// ("/sulvane/…") from the document, else from base; each step matches every
// child of that name ("*": any element). Null when none.
pugi::xml_node NodoXML(const pugi::xml_node& base, std::string_view sRuta);
// While it lives, a path below n takes its first step through a table of
// n's child elements by name made once (a field element's many reads): the
// same matches in document order.
class TIndiceHijosXML {
public:
    explicit TIndiceHijosXML(const pugi::xml_node& n);
    ~TIndiceHijosXML();
    TIndiceHijosXML(const TIndiceHijosXML&) = delete;
    TIndiceHijosXML& operator=(const TIndiceHijosXML&) = delete;
    // The index of base among the living ones; null when none.
    static const TIndiceHijosXML* De(const pugi::xml_node& base);
    // f(child) for the children one step names ("*": any), in document
    // order, until f returns true.
    template <class F>
    void Recorre(std::string_view sPaso, F&& f) const
    {
        if (sPaso == "*") {
            for (size_t i = 0; i < nHijos; ++i)
                if (f(pugi::xml_node(p[i].h))) return;
            return;
        }
        for (int i = Busca(sPaso); i >= 0; i = p[i].nSig)
            if (f(pugi::xml_node(p[i].h))) return;
    }
    // The first child of that name.
    pugi::xml_node Primero(std::string_view sNombre) const;

private:
    struct THijo {
        const char* s;
        unsigned nLong, nFirma;
        pugi::xml_node_struct* h;
        int nSig;   // the next child of that name; -1 when none
        int nUlt;   // in the first of a name: the last of that name
    };
    int Busca(std::string_view sNombre) const;   // the first of that name; -1 when none

    static constexpr size_t nFijos = 64;
    pugi::xml_node n;
    THijo* p;   // in document order
    size_t nHijos = 0;
    unsigned* pRanuras;   // open addressing: 1 + the first of each name, 0 free
    size_t nMascara;
    TIndiceHijosXML* anterior;
    std::vector<THijo> vHijos;          // beyond nFijos children
    std::vector<unsigned> vRanuras;
    THijo aHijos[nFijos];
    unsigned aRanuras[2 * nFijos];
};
// While it lives on this thread, NodoXML answers the single steps sNombres
// below base with nodos (each the first child element of that name, or null:
// none), found before; a few names only.
class THijosConocidosXML {
public:
    static constexpr size_t nMax = 8;
    THijosConocidosXML(const pugi::xml_node& base, const char* const* sNombres, const pugi::xml_node* nodos,
                       size_t nNodos);
    ~THijosConocidosXML();
    THijosConocidosXML(const THijosConocidosXML&) = delete;
    THijosConocidosXML& operator=(const THijosConocidosXML&) = delete;
    // The node of that step below base; false when it is none of these.
    static bool Busca(const pugi::xml_node& base, std::string_view sPaso, pugi::xml_node& r);

private:
    pugi::xml_node_struct* base;
    const char* const* sNombres;
    pugi::xml_node aNodos[nMax];
    size_t nNodos;
    THijosConocidosXML* anterior;
};
// The usual integer text (ASCII blanks, an optional sign and digits, 32
// bits) read without a QString, as the integer conversion reads it; false
// for anything else, which that conversion then reads or refuses.
bool EnteroDirecto(std::string_view s, int& nValor);
// The same of a NUL-terminated text, in one pass; nValor is set only on success.
bool EnteroDirecto(const char* s, int& nValor);
// The same of an element of one text node.
bool EnteroDirecto(const pugi::xml_node& e, int& nValor);
// An embedded file's MIME Base64 text decoded: line breaks and blanks are
// skipped; none on any other character outside the alphabet or, with
// fGruposEnteros, on a text that is not whole groups of four.
std::optional<QByteArray> Base64MimeXML(const QString& sTexto, bool fGruposEnteros = false);
// Node list: every element the path names, in document order.
std::vector<pugi::xml_node> NodosXML(const pugi::xml_node& base, std::string_view sRuta);
// The path as an error names it.
QString RutaXML(const pugi::xml_node& base, std::string_view sRuta);

// Guarded read: the element exists.
inline bool ExisteXML(const pugi::xml_node& base, std::string_view sRuta) { return bool(NodoXML(base, sRuta)); }
// Plain read of the text; a missing element is a load error.
QString LeerTextoXML(const pugi::xml_node& base, std::string_view sRuta);
// Plain reads of several children of n, each named by one step, in one walk
// over n's children: each target gets the text LeerTextoXML(n, name) reads,
// in the order given, and the first name missing raises its load error.
struct TLecturaHijoXML {
    std::string_view sNombre;
    QString* pDestino;
};
void LeerTextosHijosXML(const pugi::xml_node& n, std::initializer_list<TLecturaHijoXML> lecturas);
// Attribute by position k (0 the first, whatever its name).
QString LeerAtributoXML(const pugi::xml_node& n, int k);

// Conversions of a text read from sRuta; a failure raises ECargaXML.
// Integer: decimal, optional sign, 32 bits.
int EnteroXML(const QString& s, const QString& sRuta);
bool FlagXML(const QString& s, const QString& sRuta);   // the integer equals 1
// A real in the program-wide number format; false when it does not convert.
bool TextoARealXML(const QString& s, QChar cDecimal, double& d);
int RealEnteroXML(const QString& s, const QString& sRuta);   // real, then RedondearEntero

int LeerEnteroXML(const pugi::xml_node& base, std::string_view sRuta);
bool LeerFlagXML(const pugi::xml_node& base, std::string_view sRuta);
int LeerEnteroAtributoXML(const pugi::xml_node& n, int k);
int LeerRealEnteroXML(const pugi::xml_node& base, std::string_view sRuta);
// Real to integer; on a failure the program-wide decimal separator switches
// ("," to ".", any other to ",") and the text is converted again.
int LeerRealXML(const pugi::xml_node& base, std::string_view sRuta);
// An integer colour; above $FFFFFF it becomes red (255) and
// gLegado.fColoresFueraRango is raised.
TColor ColorXML(int n);
TColor LeerColorXML(const pugi::xml_node& base, std::string_view sRuta);

// Tolerant read: any failure of f is swallowed (the target keeps its value).
template <class F>
void LecturaTolerante(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
// Read with default: f's value, or the default on any failure.
template <class T, class F>
T LeerConDefecto(F&& f, const T& def)
{
    try {
        return f();
    } catch (const std::exception&) {
        return def;
    }
}

// src="estudios/<code>/ becomes src=" (any letter case) when the text holds
// it exactly.
QString AjustarRutasMedia(const QString& sTexto);

// Read with default of one element, without raising when it is missing:
// conv(text, path), or the default when the element is missing or conv fails.
template <class T, class F>
T LeerConDefectoXML(const pugi::xml_node& n, std::string_view sRuta, F&& conv, const T& def)
{
    const pugi::xml_node e = NodoXML(n, sRuta);
    if (!e) return def;
    try {
        return conv(TextoXML(e), QString());   // a failure's path is not reported
    } catch (const std::exception&) {
        return def;
    }
}
inline QString TextoConv(const QString& s, const QString&) { return s; }

// The per-language texts of one role: for each node, the plain read of its
// "traduccion" (through AjustarRutasMedia when fRutas) and then the language
// of its first attribute, given to guarda(language, text).
template <class G>
void LeerTraduccionesXML(const std::vector<pugi::xml_node>& nodos, G&& guarda, bool fRutas)
{
    for (const pugi::xml_node& n : nodos) {
        QString s = LeerTextoXML(n, "traduccion");
        if (fRutas) s = AjustarRutasMedia(s);
        guarda(LeerEnteroAtributoXML(n, 0), s);
    }
}

// A picture that is no PNG gets a PNG copy beside it in the study folder;
// the PNG's name, or the name unchanged when none was written. Names outside
// the study folder are left alone.
QString AjustarImagenPNG(const QString& sNombre);

// The study style of a legacy font: the match elements are plain reads,
// then the suggested 0-based position is tried (without the alignment), then
// the styles in order (with "alineacion" unless fIgnorarAlineacion). The
// style's ID; -1 when none. The search keeps an index over ListEstilos.
int BuscaEstiloFuenteXML(const pugi::xml_node& n, bool fIgnorarAlineacion, int nSugerido);

enum class TFormaEstilo { Numerada, Nombrada };
struct TEstiloXML {
    int nEstilo = -1;
    QString sClase;    // the style's Nombre
    bool fNuevo = false;
};
// BuscaEstiloFuenteXML, else a new style filled from the node (numbered
// "Estilo <n>" or named "Nuevo_Estilo_<ID>").
TEstiloXML EstiloDesdeFuenteXML(const pugi::xml_node& n, int nSugerido, bool fIgnorarAlineacion, TFormaEstilo forma);
// Forgets the style index (ListEstilos was rebuilt).
void OlvidaIndiceEstilosXML();

// A line of carga.log while logging is on.
void LineaCargaLog(const QString& sTexto);
