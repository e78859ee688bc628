#include "legacy/LecturaXML.h"

#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "common/Imagenes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"

#include <QLocale>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

QString MensajeCarga(const QString& sRuta, const QString& sTexto, bool fPresente)
{
    if (!fPresente) return Tr("Falta el elemento ") + u'"' + sRuta + u'"';
    return Tr("Valor no válido en ") + u'"' + sRuta + QStringLiteral("\": \"") + sTexto + u'"';
}

std::string_view Paso(std::string_view& sResto)
{
    const size_t k = sResto.find('/');
    const std::string_view s = sResto.substr(0, k);
    sResto = k == std::string_view::npos ? std::string_view() : sResto.substr(k + 1);
    return s;
}

// The first step of sRuta over an index's children: f(child, rest, last
// step) for each match in order, until f returns true.
template <class F>
void PasoIndice(const TIndiceHijosXML& ix, std::string_view sRuta, F&& f)
{
    std::string_view sSig = sRuta;
    const std::string_view sPaso = Paso(sSig);
    const bool fUltimo = sRuta.find('/') == std::string_view::npos;
    ix.Recorre(sPaso, [&](const pugi::xml_node& h) { return f(h, sSig, fUltimo); });
}

bool CoincidePaso(const pugi::xml_node& n, std::string_view sPaso)
{
    if (sPaso == "*") return n.type() == pugi::node_element;
    // Text nodes have no name; the first letter rejects most other elements.
    const char* s = n.name();
    if (sPaso.empty() || s[0] != sPaso[0]) return false;
    return std::strncmp(s, sPaso.data(), sPaso.size()) == 0 && s[sPaso.size()] == 0 &&
           n.type() == pugi::node_element;
}

// Every element the remaining steps name below n, in document order.
void Busca(const pugi::xml_node& n, std::string_view sResto, std::vector<pugi::xml_node>& out)
{
    std::string_view sSig = sResto;
    const std::string_view sPaso = Paso(sSig);
    const bool fUltimo = sResto.find('/') == std::string_view::npos;
    char sNombre[64];
    if (sPaso != "*" && !sPaso.empty() && sPaso.size() < sizeof sNombre) {
        // pugixml's own search by name: the children of that name in order.
        sPaso.copy(sNombre, sPaso.size());
        sNombre[sPaso.size()] = 0;
        for (pugi::xml_node c = n.child(sNombre); c; c = c.next_sibling(sNombre)) {
            if (c.type() != pugi::node_element) continue;
            if (fUltimo) out.push_back(c);
            else Busca(c, sSig, out);
        }
        return;
    }
    for (const pugi::xml_node& c : n.children()) {
        if (!CoincidePaso(c, sPaso)) continue;
        if (fUltimo) out.push_back(c);
        else Busca(c, sSig, out);
    }
}

std::vector<pugi::xml_node> Resuelve(const pugi::xml_node& base, std::string_view sRuta)
{
    std::vector<pugi::xml_node> out;
    pugi::xml_node desde = base;
    if (sRuta.starts_with('/')) {
        desde = base.root();
        sRuta.remove_prefix(1);
    }
    if (sRuta.empty() || !desde) return out;
    if (const TIndiceHijosXML* ix = TIndiceHijosXML::De(desde)) {
        PasoIndice(*ix, sRuta, [&](const pugi::xml_node& h, std::string_view sSig, bool fUltimo) {
            if (fUltimo) out.push_back(h);
            else Busca(h, sSig, out);
            return false;
        });
        return out;
    }
    Busca(desde, sRuta, out);
    return out;
}

QString ClaveEstilo(const QString& sFamilia, int nTam, TColor nColor, bool fNegrita, bool fCursiva)
{
    return sFamilia.toLower() + u'\x1f' + QString::number(nTam) + u'\x1f' + QString::number(nColor) + u'\x1f' +
           QLatin1Char(fNegrita ? '1' : '0') + QLatin1Char(fCursiva ? '1' : '0');
}

QString ClaveEstilo(const TEstilo& e) { return ClaveEstilo(e.Name, e.Size, e.Color, e.bNegrita, e.bCursiva); }

TIndiceEstilosXML& IndiceEstilos(const TEstudioQue& e)
{
    TIndiceEstilosXML& ix = gLegado.IndiceEstilos;
    if (ix.pEstudio != &e || ix.nContados > e.ListEstilos.Count()) {
        ix = TIndiceEstilosXML();
        ix.pEstudio = &e;
    }
    for (; ix.nContados < e.ListEstilos.Count(); ++ix.nContados) {
        const TEstilo& s = *e.ListEstilos[ix.nContados];
        const QString sClave = ClaveEstilo(s);
        ix.Posiciones[sClave].append(ix.nContados);
        qsizetype k = -1;
        for (int i = 0; i < 3; ++i) {
            k = sClave.indexOf(u'\x1f', k + 1);
            ix.Prefijos.insert(sClave.left(k));
        }
        ix.Prefijos.insert(sClave.left(sClave.size() - 1));
        ix.nMaxID = std::max(ix.nMaxID, s.ID);
        if (!ix.PorID.contains(s.ID)) ix.PorID.insert(s.ID, ix.nContados);
    }
    return ix;
}

constexpr const char* aElementosFuente[] = {"fontname", "fontsize", "fontcolor", "bold", "italic"};

// The style key of n's legacy font, its elements read in order; empty when
// a prefix of it matches no style. The last one is kept with the texts read.
QString ClaveFuente(const pugi::xml_node& n, TIndiceEstilosXML& ix)
{
    auto& u = ix.Ultima;
    if (u.nContados == ix.nContados && u.fuentes.constData() == gComun.slFuentes.constData() &&
        u.fuentes.size() == gComun.slFuentes.size() && !u.textos.isEmpty()) {
        qsizetype i = 0;
        for (; i < u.textos.size(); ++i) {
            const pugi::xml_node e = NodoXML(n, aElementosFuente[i]);
            const char* s = e ? TextoPlanoXML(e) : nullptr;
            if (!s || u.textos[i] != s) break;
        }
        if (i == u.textos.size()) return u.sClave;
    }
    QList<QByteArray> textos;
    bool fPlanos = true;
    const auto anota = [&] {
        const pugi::xml_node e = NodoXML(n, aElementosFuente[textos.size()]);
        const char* s = e ? TextoPlanoXML(e) : nullptr;
        fPlanos = fPlanos && s;
        textos << QByteArray(s ? s : "");
    };
    const auto guarda = [&](const QString& sClave) {
        if (!fPlanos) return sClave;
        u.nContados = ix.nContados;
        u.fuentes = gComun.slFuentes;
        u.textos = textos;
        u.sClave = sClave;
        return sClave;
    };
    QString sClave = RetornaFamiliaFuente(LeerTextoXML(n, "fontname")).toLower();
    anota();
    if (!ix.Prefijos.contains(sClave)) return guarda(QString());
    sClave += QChar(u'\x1f') + QString::number(LeerEnteroXML(n, "fontsize"));
    anota();
    if (!ix.Prefijos.contains(sClave)) return guarda(QString());
    sClave += QChar(u'\x1f') + QString::number(TColor(LeerEnteroXML(n, "fontcolor")));
    anota();
    if (!ix.Prefijos.contains(sClave)) return guarda(QString());
    sClave += QChar(u'\x1f');
    sClave += QLatin1Char(LeerFlagXML(n, "bold") ? '1' : '0');
    anota();
    if (!ix.Prefijos.contains(sClave)) return guarda(QString());
    sClave += QLatin1Char(LeerFlagXML(n, "italic") ? '1' : '0');
    anota();
    return guarda(sClave);
}

// List position of the matching style; -1 when none. Each element is read
// only while some style matches the values compared before it.
int PosicionEstiloFuente(const pugi::xml_node& n, bool fIgnorarAlineacion, int nSugerido)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || e->ListEstilos.Count() == 0) return -1;
    TIndiceEstilosXML& ix = IndiceEstilos(*e);
    const QString sClave = ClaveFuente(n, ix);
    if (sClave.isEmpty()) return -1;
    if (const TEstilo* s = e->ListEstilos.Dame(nSugerido); s && ClaveEstilo(*s) == sClave) return nSugerido;
    const auto it = ix.Posiciones.constFind(sClave);
    if (it == ix.Posiciones.constEnd()) return -1;
    if (fIgnorarAlineacion) return it->front();
    const int nAlin = LeerEnteroXML(n, "alineacion");
    for (const int i : *it)
        if (e->ListEstilos[i]->nAlineacion == nAlin) return i;
    return -1;
}

}   // namespace

ECargaXML::ECargaXML(const QString& sRuta_, const QString& sTexto_, bool fPresente)
    : std::runtime_error(MensajeCarga(sRuta_, sTexto_, fPresente).toStdString()),
      sRuta(sRuta_),
      sTexto(sTexto_),
      sMensaje(MensajeCarga(sRuta_, sTexto_, fPresente))
{
}

ECargaXML::ECargaXML(const QString& s) : std::runtime_error(s.toStdString()), sMensaje(s) {}

namespace {

pugi::xml_node Primero(const pugi::xml_node& n, std::string_view sResto)
{
    std::string_view sSig = sResto;
    const std::string_view sPaso = Paso(sSig);
    const bool fUltimo = sResto.find('/') == std::string_view::npos;
    char sNombre[64];
    if (sPaso != "*" && !sPaso.empty() && sPaso.size() < sizeof sNombre) {
        // pugixml's own search by name: the children of that name in order.
        sPaso.copy(sNombre, sPaso.size());
        sNombre[sPaso.size()] = 0;
        for (pugi::xml_node c = n.child(sNombre); c; c = c.next_sibling(sNombre)) {
            if (c.type() != pugi::node_element) continue;
            if (fUltimo) return c;
            if (const pugi::xml_node r = Primero(c, sSig)) return r;
        }
        return pugi::xml_node();
    }
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (!CoincidePaso(c, sPaso)) continue;
        if (fUltimo) return c;
        if (const pugi::xml_node r = Primero(c, sSig)) return r;
    }
    return pugi::xml_node();
}

}   // namespace

namespace {
thread_local TIndiceHijosXML* gIndiceHijos = nullptr;

// Names that differ mostly differ here: length, first, middle and last letter.
unsigned FirmaNombre(const char* s, size_t n)
{
    if (n == 0) return 0;
    return unsigned(n & 0xFF) | unsigned(uchar(s[0])) << 8 | unsigned(uchar(s[n / 2])) << 16 |
           unsigned(uchar(s[n - 1])) << 24;
}

size_t RanuraFirma(unsigned nFirma) { return size_t((std::uint64_t(nFirma) * 0x9E3779B97F4A7C15ull) >> 32); }
}   // namespace

TIndiceHijosXML::TIndiceHijosXML(const pugi::xml_node& n_) : n(n_), p(aHijos), anterior(gIndiceHijos)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const char* s = c.name();
        const size_t k = std::strlen(s);
        const THijo h{s, unsigned(k), FirmaNombre(s, k), c.internal_object(), -1, -1};
        if (nHijos == nFijos) {
            vHijos.reserve(2 * nFijos);
            vHijos.assign(aHijos, aHijos + nFijos);
        }
        if (nHijos < nFijos) aHijos[nHijos] = h;
        else vHijos.push_back(h);
        ++nHijos;
    }
    if (!vHijos.empty()) p = vHijos.data();
    size_t nRanuras = 2 * nFijos;
    while (nRanuras < 2 * nHijos) nRanuras *= 2;
    if (nRanuras == 2 * nFijos) {
        std::memset(aRanuras, 0, sizeof aRanuras);
        pRanuras = aRanuras;
    } else {
        vRanuras.assign(nRanuras, 0);
        pRanuras = vRanuras.data();
    }
    nMascara = nRanuras - 1;
    // The first of each name takes a slot; the later ones hang from it in order.
    for (size_t i = 0; i < nHijos; ++i) {
        THijo& h = p[i];
        for (size_t r = RanuraFirma(h.nFirma) & nMascara;; r = (r + 1) & nMascara) {
            if (!pRanuras[r]) {
                pRanuras[r] = unsigned(i + 1);
                h.nUlt = int(i);
                break;
            }
            THijo& f = p[pRanuras[r] - 1];
            if (f.nFirma == h.nFirma && f.nLong == h.nLong && std::memcmp(f.s, h.s, h.nLong) == 0) {
                p[f.nUlt].nSig = int(i);
                f.nUlt = int(i);
                break;
            }
        }
    }
    gIndiceHijos = this;
}

TIndiceHijosXML::~TIndiceHijosXML() { gIndiceHijos = anterior; }

const TIndiceHijosXML* TIndiceHijosXML::De(const pugi::xml_node& base)
{
    for (const TIndiceHijosXML* ix = gIndiceHijos; ix; ix = ix->anterior)
        if (ix->n == base) return ix;
    return nullptr;
}

int TIndiceHijosXML::Busca(std::string_view sNombre) const
{
    if (sNombre.empty()) return -1;
    const unsigned nFirma = FirmaNombre(sNombre.data(), sNombre.size());
    for (size_t r = RanuraFirma(nFirma) & nMascara;; r = (r + 1) & nMascara) {
        const unsigned k = pRanuras[r];
        if (!k) return -1;
        const THijo& f = p[k - 1];
        if (f.nFirma == nFirma && f.nLong == sNombre.size() && std::memcmp(f.s, sNombre.data(), f.nLong) == 0)
            return int(k - 1);
    }
}

pugi::xml_node TIndiceHijosXML::Primero(std::string_view sNombre) const
{
    const int i = Busca(sNombre);
    return i < 0 ? pugi::xml_node() : pugi::xml_node(p[i].h);
}

namespace {
thread_local THijosConocidosXML* gHijosConocidos = nullptr;
}   // namespace

THijosConocidosXML::THijosConocidosXML(const pugi::xml_node& b, const char* const* sNombres_,
                                       const pugi::xml_node* nodos, size_t n)
    : base(b.internal_object()), sNombres(sNombres_), nNodos(std::min(n, nMax)), anterior(gHijosConocidos)
{
    std::copy(nodos, nodos + nNodos, aNodos);
    gHijosConocidos = this;
}

THijosConocidosXML::~THijosConocidosXML() { gHijosConocidos = anterior; }

bool THijosConocidosXML::Busca(const pugi::xml_node& b, std::string_view sPaso, pugi::xml_node& r)
{
    for (const THijosConocidosXML* k = gHijosConocidos; k; k = k->anterior) {
        if (k->base != b.internal_object()) continue;
        for (size_t i = 0; i < k->nNodos; ++i)
            if (sPaso == k->sNombres[i]) {
                r = k->aNodos[i];
                return true;
            }
    }
    return false;
}

pugi::xml_node NodoXML(const pugi::xml_node& base, std::string_view sRuta)
{
    if (pugi::xml_node r; gHijosConocidos && THijosConocidosXML::Busca(base, sRuta, r)) return r;
    if (const TIndiceHijosXML* ix = TIndiceHijosXML::De(base); ix && !sRuta.empty() && !sRuta.starts_with('/')) {
        if (sRuta != "*" && sRuta.find('/') == std::string_view::npos) return ix->Primero(sRuta);
        pugi::xml_node r;
        PasoIndice(*ix, sRuta, [&](const pugi::xml_node& h, std::string_view sSig, bool fUltimo) {
            r = fUltimo ? h : Primero(h, sSig);
            return bool(r);
        });
        return r;
    }
    pugi::xml_node desde = base;
    if (sRuta.starts_with('/')) {
        desde = base.root();
        sRuta.remove_prefix(1);
    }
    if (sRuta.empty() || !desde) return pugi::xml_node();
    return Primero(desde, sRuta);
}

std::vector<pugi::xml_node> NodosXML(const pugi::xml_node& base, std::string_view sRuta)
{
    return Resuelve(base, sRuta);
}

QString RutaXML(const pugi::xml_node& base, std::string_view sRuta)
{
    const QString s = QString::fromUtf8(sRuta.data(), qsizetype(sRuta.size()));
    if (sRuta.starts_with('/') || !base || base.type() == pugi::node_document) return s;
    return QString::fromUtf8(base.path().c_str()) + u'/' + s;
}

QString LeerTextoXML(const pugi::xml_node& base, std::string_view sRuta)
{
    const pugi::xml_node n = NodoXML(base, sRuta);
    if (!n) throw ECargaXML(RutaXML(base, sRuta), QString(), false);
    return TextoXML(n);
}

void LeerTextosHijosXML(const pugi::xml_node& n, std::initializer_list<TLecturaHijoXML> lecturas)
{
    constexpr size_t nMax = 32;
    const size_t nLecturas = lecturas.size();
    // Paths of more than one step, "*" and reads through an index take the plain road.
    bool fSimples = nLecturas <= nMax && !TIndiceHijosXML::De(n);
    for (const TLecturaHijoXML& l : lecturas)
        fSimples = fSimples && !l.sNombre.empty() && l.sNombre != "*" && l.sNombre.find('/') == std::string_view::npos;
    if (!fSimples) {
        for (const TLecturaHijoXML& l : lecturas) *l.pDestino = LeerTextoXML(n, l.sNombre);
        return;
    }
    pugi::xml_node_struct* hallados[nMax];
    std::uint32_t nHallados = 0;   // a bit per name found
    const std::uint32_t nTodos = nLecturas == 32 ? ~0u : (1u << nLecturas) - 1;
    for (pugi::xml_node c = n.first_child(); c && nHallados != nTodos; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const char* sNombre = c.name();
        size_t i = 0;
        for (const TLecturaHijoXML& l : lecturas) {
            const std::uint32_t nBit = 1u << i;
            if (!(nHallados & nBit) && sNombre[0] == l.sNombre[0] &&
                std::strncmp(sNombre, l.sNombre.data(), l.sNombre.size()) == 0 && sNombre[l.sNombre.size()] == 0) {
                hallados[i] = c.internal_object();
                nHallados |= nBit;
            }
            ++i;
        }
    }
    size_t i = 0;
    for (const TLecturaHijoXML& l : lecturas) {
        if (!(nHallados & (1u << i))) throw ECargaXML(RutaXML(n, l.sNombre), QString(), false);
        *l.pDestino = TextoXML(pugi::xml_node(hallados[i++]));
    }
}

QString LeerAtributoXML(const pugi::xml_node& n, int k)
{
    pugi::xml_attribute a = n.first_attribute();
    for (int i = 0; a && i < k; ++i) a = a.next_attribute();
    if (!a) throw ECargaXML(RutaXML(n, "@" + std::to_string(k)), QString(), false);
    return QString::fromUtf8(a.value());
}

namespace {

// Decimal integer with an optional sign, 32 bits; false when it is none.
bool TextoAEntero(const QString& s, int& nValor)
{
    const QString t = s.trimmed();
    bool ok = !t.isEmpty();
    for (qsizetype i = 0; ok && i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        ok = (c >= u'0' && c <= u'9') || (i == 0 && (c == u'-' || c == u'+') && t.size() > 1);
    }
    const qlonglong n = ok ? t.toLongLong(&ok, 10) : 0;
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    nValor = int(n);
    return true;
}

bool TextoARealEntero(const QString& s, int& nValor)
{
    double d = 0;
    if (!TextoARealXML(s, FormatoRegional().DecimalSeparator, d) || std::fabs(d) >= 2147483647.0) return false;
    nValor = RedondearEntero(d);
    return true;
}

// The conversion of the text read from sRuta below base; the path is only
// worked out for the error.
int ConvierteXML(bool (*conv)(const QString&, int&), const QString& s, const pugi::xml_node& base,
                 std::string_view sRuta)
{
    int n = 0;
    if (!conv(s, n)) throw ECargaXML(RutaXML(base, sRuta), s, true);
    return n;
}

}   // namespace

int EnteroXML(const QString& s, const QString& sRuta)
{
    int n = 0;
    if (!TextoAEntero(s, n)) throw ECargaXML(sRuta, s, true);
    return n;
}

bool FlagXML(const QString& s, const QString& sRuta) { return EnteroXML(s, sRuta) == 1; }

bool TextoARealXML(const QString& s, QChar cDecimal, double& d)
{
    QString t = s.trimmed();
    if (t.isEmpty()) return false;
    if (cDecimal != u'.') {
        if (t.contains(u'.')) return false;
        t.replace(cDecimal, u'.');
    }
    for (const QChar c : t)
        if (!(c.unicode() < 128 && (c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')))
            return false;
    bool ok = false;
    d = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(d);
}

int RealEnteroXML(const QString& s, const QString& sRuta)
{
    int n = 0;
    if (!TextoARealEntero(s, n)) throw ECargaXML(sRuta, s, true);
    return n;
}

bool EnteroDirecto(std::string_view s, int& nValor)
{
    auto blanco = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-' || s.front() == '+') return false;
    }
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), nValor, 10);
    return ec == std::errc() && p == s.data() + s.size();
}

bool EnteroDirecto(const char* p, int& nValor)
{
    auto blanco = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (blanco(*p)) ++p;
    bool fNegativo = false;
    if (*p == '+') ++p;
    else if (*p == '-') {
        fNegativo = true;
        ++p;
    }
    if (*p < '0' || *p > '9') return false;
    std::int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if ((n = n * 10 + (*p - '0')) > std::int64_t(std::numeric_limits<int>::max()) + 1) return false;
    while (blanco(*p)) ++p;
    if (*p) return false;
    if (fNegativo) n = -n;
    if (n > std::numeric_limits<int>::max()) return false;
    nValor = int(n);
    return true;
}

bool EnteroDirecto(const pugi::xml_node& e, int& nValor)
{
    const pugi::xml_node c = e.first_child();
    return c && !c.next_sibling() && c.type() == pugi::node_pcdata && EnteroDirecto(c.value(), nValor);
}

// The path is made only for the error.
int LeerEnteroXML(const pugi::xml_node& base, std::string_view sRuta)
{
    const pugi::xml_node e = NodoXML(base, sRuta);
    if (int n = 0; e && EnteroDirecto(e, n)) return n;
    return ConvierteXML(TextoAEntero, LeerTextoXML(base, sRuta), base, sRuta);
}

bool LeerFlagXML(const pugi::xml_node& base, std::string_view sRuta) { return LeerEnteroXML(base, sRuta) == 1; }

int LeerEnteroAtributoXML(const pugi::xml_node& n, int k)
{
    pugi::xml_attribute a = n.first_attribute();
    for (int i = 0; a && i < k; ++i) a = a.next_attribute();
    if (int nValor = 0; a && EnteroDirecto(a.value(), nValor)) return nValor;
    const QString s = LeerAtributoXML(n, k);
    int nValor = 0;
    if (!TextoAEntero(s, nValor)) throw ECargaXML(RutaXML(n, "@" + std::to_string(k)), s, true);
    return nValor;
}

int LeerRealEnteroXML(const pugi::xml_node& base, std::string_view sRuta)
{
    return ConvierteXML(TextoARealEntero, LeerTextoXML(base, sRuta), base, sRuta);
}

std::optional<QByteArray> Base64MimeXML(const QString& sTexto, bool fGruposEnteros)
{
    QByteArray b = sTexto.toLatin1();
    b.removeIf([](char ch) { return ch == '\r' || ch == '\n' || ch == ' ' || ch == '\t'; });
    if (fGruposEnteros && b.size() % 4) return std::nullopt;
    auto r = QByteArray::fromBase64Encoding(b, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return std::nullopt;
    return std::move(*r);
}

int LeerRealXML(const pugi::xml_node& base, std::string_view sRuta)
{
    // A whole number converts alike under either separator.
    const pugi::xml_node e = NodoXML(base, sRuta);
    if (int n = 0; e && EnteroDirecto(e, n) && n != std::numeric_limits<int>::min() &&
                   n != std::numeric_limits<int>::max())
        return n;
    const QString s = LeerTextoXML(base, sRuta);
    double d = 0;
    if (!TextoARealXML(s, FormatoRegional().DecimalSeparator, d)) {
        TFormatoRegional f = FormatoRegional();
        f.DecimalSeparator = f.DecimalSeparator == u',' ? QLatin1Char('.') : QLatin1Char(',');
        EstablecerFormatoRegional(f);
        ++gLegado.nCambiosDecimal;   // on the reader's thread only
    }
    return ConvierteXML(TextoARealEntero, s, base, sRuta);
}

TColor ColorXML(int n)
{
    if (n > 0xFFFFFF) {
        // Fields read ahead raise it from other threads.
        std::atomic_ref<bool>(gLegado.fColoresFueraRango).store(true, std::memory_order_relaxed);
        return 255;
    }
    return n;
}

TColor LeerColorXML(const pugi::xml_node& base, std::string_view sRuta) { return ColorXML(LeerEnteroXML(base, sRuta)); }

QString AjustarRutasMedia(const QString& sTexto)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return sTexto;
    const QString sPrefijo = QStringLiteral("src=\"estudios/") + e->sCodigo + u'/';
    if (!sTexto.contains(sPrefijo, Qt::CaseSensitive)) return sTexto;
    QString s = sTexto;
    return s.replace(sPrefijo, QStringLiteral("src=\""), Qt::CaseInsensitive);
}

QString AjustarImagenPNG(const QString& sNombre)
{
    const qsizetype k = sNombre.lastIndexOf(u'.');
    if (k >= 0 && sNombre.mid(k).toUpper() == QLatin1String(".PNG")) return sNombre;
    // Only pictures of the study folder get a copy.
    QString sRuta = sNombre;
    sRuta.replace(u'\\', u'/');
    if (sRuta.isEmpty() || sRuta.startsWith(u'/') || SaleDeCarpeta(sRuta)) return sNombre;
    if (!ConvertirImagenAPNG(gEdicion.sDirEstudio, sNombre)) return sNombre;
    const qsizetype nBarra = std::max(sNombre.lastIndexOf(u'/'), sNombre.lastIndexOf(u'\\'));
    return (k > nBarra ? sNombre.left(k) : sNombre) + QStringLiteral(".png");
}

int BuscaEstiloFuenteXML(const pugi::xml_node& n, bool fIgnorarAlineacion, int nSugerido)
{
    const int i = PosicionEstiloFuente(n, fIgnorarAlineacion, nSugerido);
    return i < 0 ? -1 : DameEstudio()->ListEstilos[i]->ID;
}

TEstiloXML EstiloDesdeFuenteXML(const pugi::xml_node& n, int nSugerido, bool fIgnorarAlineacion, TFormaEstilo forma)
{
    TEstiloXML r;
    const int nPos = PosicionEstiloFuente(n, fIgnorarAlineacion, nSugerido);
    TEstudioQue* e = DameEstudio();
    if (!e) return r;
    if (nPos >= 0) {
        r.nEstilo = e->ListEstilos[nPos]->ID;
        // The class of the first style of that ID, as RetornaEstilo finds it.
        r.sClase = e->ListEstilos[IndiceEstilos(*e).PorID.value(r.nEstilo, nPos)]->Nombre;
        return r;
    }
    auto s = std::make_unique<TEstilo>();
    s->Name = RetornaFamiliaFuente(LeerTextoXML(n, "fontname"));
    s->Size = LeerEnteroXML(n, "fontsize");
    s->Color = LeerEnteroXML(n, "fontcolor");
    s->bNegrita = LeerFlagXML(n, "bold");
    s->bCursiva = LeerFlagXML(n, "italic");
    s->bsub = LeerFlagXML(n, "underline");
    s->btachado = LeerFlagXML(n, "strikeout");
    if (forma == TFormaEstilo::Nombrada) {
        s->ID = IndiceEstilos(*e).nMaxID + 1;   // SiguienteIDEstilo through the index
        s->Nombre = Tr("Nuevo_Estilo_%s").replace(QStringLiteral("%s"), QString::number(s->ID));
        e->ListEstilos.Add(std::move(s));
    } else {
        TEstilo* p = s.get();
        e->ListEstilos.Add(std::move(s));
        p->ID = e->ListEstilos.Count();
        p->Nombre = QStringLiteral("Estilo ") + QString::number(p->ID);
    }
    r.nEstilo = e->ListEstilos.Last()->ID;
    r.sClase = e->ListEstilos.Last()->Nombre;
    r.fNuevo = true;
    return r;
}

void OlvidaIndiceEstilosXML() { gLegado.IndiceEstilos = TIndiceEstilosXML(); }

void LineaCargaLog(const QString& sTexto) { LogEstudio(sTexto); }
