// The widget blocks of a legacy answer field on the page pass and on the
// macro road: every settings row present, missing and not a number, the
// fallbacks and guards, the partly read blocks and the player files.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "common/FormatoRegional.h"
#include "legacy/CargaXML.h"
#include "legacy/TablaXML.h"
#include "legacy/WidgetsXML.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"
#include "model/GlobalesArchivo.h"
#include "common/Log.h"
#include "editing/Componentes.h"
#include "editing/IdiomaDefecto.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"

#include <QDirIterator>
#include <climits>
#include <functional>

namespace {

// The roads are bits, so a row can name one, both or neither: kAmbos is kPag | kMac, that is 1 | 2
// = 3. FilasEnOrden masks fLee and fFalla with the bit of the road it is on, and a plain 0 in
// fFalla says that the absence of the row ends the block on neither road.
constexpr unsigned kPag = 1, kMac = 2, kAmbos = 3;

// A field element that both roads read whole; sWidgets after its default values.
QByteArray Campo(int n, const char* sNombre, const QByteArray& sWidgets, int nMetodo = 1)
{
    // The number n must be the index the field will get in the registry, so callers take it from
    // NumVariables() just before the read. The name and the blocks go in as they come, without
    // escaping, which lets a test write broken or odd XML on purpose. The elements before sWidgets
    // are complete, so a load that raises does so because of the widget blocks.
    return "<variable n=\"" + QByteArray::number(n) + "\"><generador>1</generador><nomvar>" + sNombre +
           "</nomvar><tipovar>1</tipovar><valintro></valintro><valoresperm></valoresperm><tamcampgra>1</tamcampgra>"
           "<long1>1</long1><long2>0</long2><tamanyo>0</tamanyo><maxim></maxim><minim></minim><metodo>" +
           QByteArray::number(nMetodo) +
           "</metodo><submetodo>0</submetodo><orden>0</orden><vari>0</vari><preg>0</preg><cuotas>-1</cuotas>"
           "<flujo>-1</flujo><necesaria>1</necesaria><multesp>0</multesp><grabar>1</grabar><oculta>0</oculta>"
           "<habil>1</habil><mostrarcod>1</mostrarcod><centrarimg>0</centrarimg><numerar>0</numerar>"
           "<varsemiabierta></varsemiabierta><codsemiabierta></codsemiabierta><varabiertas></varabiertas>"
           "<posx>1</posx><posy>2</posy><longx>3</longx><longy>4</longy><fontname>Arial</fontname>"
           "<fontsize>9</fontsize><fontcolor>0</fontcolor><bold>0</bold><italic>0</italic><underline>0</underline>"
           "<strikeout>0</strikeout><cuadro>-1</cuadro>" +
           sWidgets + "</variable>";
}

// Per-language items "<t i=lang><traduccion>text</traduccion></t>".
QByteArray T(int nIdioma, const QByteArray& s)
{
    // The text is not escaped here: a caller that wants markup inside a text has to write it as
    // "&lt;img ...&gt;", otherwise it would become a child element of the translation. Several
    // items are joined with +, and the same language may be given twice to test which text stays.
    return "<t i=\"" + QByteArray::number(nIdioma) + "\"><traduccion>" + s + "</traduccion></t>";
}

// The three overloads turn an integer, a text or a real into the same type, so that rows of
// different field types fit in one table and are compared as text. Overload resolution picks by
// the type of the member named in the row.
QString Como(int n) { return QString::number(n); }
QString Como(const QString& s) { return s; }
// QString::number writes a real in its shortest form with up to six significant digits and a
// point, whatever the regional separator. A row for a real field must therefore be written the
// same way: "10.25" compares equal, "10.250" would not.
QString Como(double d) { return QString::number(d); }

// A settings row as the file writes it: element under the block (its macro
// name when another), value, the value a font gets on the page pass, the
// roads that read it and the roads where its absence ends the block.
template <class O>
struct Fila {
    // Element name on the page pass. It also names the row in the failure messages, on both roads.
    const char* sPag;
    // Element name on the macro road. It differs from sPag in the rows made with FILA2 alone; FILA
    // and FUENTE give both the same name.
    const char* sMac;
    const char* sValor;
    // Null for a row that is no font. When set, it is the value expected on the page pass, while
    // the macro road is expected to keep sValor as written.
    const char* sFuente;
    // Reads the row's member from a widget as text. It is applied to the widget just loaded and to
    // a freshly built one, which gives the constructor's value to compare with.
    std::function<QString(const O&)> valor;
    unsigned fLee = kAmbos;
    // Roads on which leaving the row out stops the reading of the block. A row that is off on some
    // road has a fallback there or is simply passed over, and FilasEnOrden skips it on that road;
    // tests further down check several of those fallbacks one by one.
    unsigned fFalla = kAmbos;
};
// The trailing arguments are fLee and then fFalla, in that order. With none given, ##__VA_ARGS__
// drops the comma before it and both keep their defaults, so a plain row is read on both roads and
// its absence ends the block on both. To change fFalla alone, kAmbos still has to be written first
// for fLee.
#define FILA(O, e, v, campo, ...) Fila<O>{e, e, v, nullptr, [](const O& o) { return Como(o.campo); }, ##__VA_ARGS__}
#define FILA2(O, e, m, v, campo, ...) Fila<O>{e, m, v, nullptr, [](const O& o) { return Como(o.campo); }, ##__VA_ARGS__}
// Takes the value written in the file and then the family expected on the page pass. It has no
// place for road flags, so a font row is always read, and always ends the block when missing, on
// both roads.
#define FUENTE(O, e, v, f, campo) Fila<O>{e, e, v, f, [](const O& o) { return Como(o.campo); }}

// The family list that the page pass is expected to give for a font written as "Verdana". The
// macro road keeps the bare name.
const char* const sVerdana = "Verdana, Geneva, sans-serif";

// Writes the rows of a table as one block, in table order. With nQuita at -1 the block is
// complete; otherwise that row is left out or gets sEn as its value. sExtra goes after the last
// row, which is where the lists of brands, texts and products belong.
template <class O>
QByteArray Bloque(const char* sBloque, const std::vector<Fila<O>>& filas, bool fMac, int nQuita = -1,
                  const QByteArray& sEn = QByteArray(), const QByteArray& sExtra = QByteArray())
{
    QByteArray s = QByteArray("<") + sBloque + ">";
    for (int i = 0; i < int(filas.size()); ++i) {
        // A null sEn means "leave the row out", while an empty but non-null one means "write the
        // element with no text". QByteArray() and {} are null and QByteArray("") is not, so the
        // two cases must not be merged by testing isEmpty().
        if (i == nQuita && sEn.isNull()) continue;
        // The same table serves both roads, so the element name is chosen here. Tables whose two
        // names are equal can be written with fMac false for either road, and several tests do so.
        const char* e = fMac ? filas[size_t(i)].sMac : filas[size_t(i)].sPag;
        s += QByteArray("<") + e + ">" + (i == nQuita ? sEn : QByteArray(filas[size_t(i)].sValor)) + "</" + e + ">";
    }
    return s + sExtra + "</" + sBloque + ">";
}

// Fixture for the widget blocks. Lee puts the given blocks in a complete field, parses it and
// reads it on the road asked for; what it returns is the field in the registry, so a reference to
// it can still be used after further fields are read in the same test.
class WidgetsLegado : public EntornoLegado {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the study is touched through Est(). The code is set
        // before the folder is made, because the shelves write their player files under the
        // study's folder and the tests look for them there.
        EntornoLegado::SetUp();
        Est().sCodigo = QStringLiteral("PRU");
        QDir().mkpath(Carpeta());
    }
    // The field read on the road; a load error leaves it registered (Ultima).
    TVariableQue& Lee(TCaminoXML k, const QByteArray& sWidgets, const char* sNombre = "P1", int nMetodo = 1)
    {
        TErrorXML err;
        // Each document is kept until the test ends: a pugi node is only a handle into its
        // document, and would dangle if the document died when this method returned or raised.
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        // The next free index. It goes into the element as its number and, on the macro road, is
        // used to find the field again once it has been registered.
        const int n = NumVariables();
        EXPECT_TRUE(CargaDocumentoXMLBytes(Campo(n, sNombre, sWidgets, nMetodo), *docs.back(), err))
            << err.sMotivo.toStdString();
        const pugi::xml_node e = docs.back()->document_element();
        // The page pass creates and registers the field by itself and returns its index. The load
        // state is handed over with the study and otherwise empty values, which is enough to read
        // one element.
        if (k == TCaminoXML::Pagina) {
            TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
            return *DameVariable(CargaVariablePaginaXML(c, e));
        }
        // The macro road fills a field that already exists, so an empty one is registered first
        // under a placeholder name. Its index is the n taken above, since nothing is registered in
        // between.
        RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("%papap"), tvNoDef));
        CargarVariableXML(*DameVariable(n), e, false, false);
        return *DameVariable(n);
    }
    // The field registered last. After a read that raised, this is the way to reach what was
    // loaded before the error, as Lee returned nothing; it has to be called before another field
    // is read.
    TVariableQue& Ultima() { return *DameVariable(NumVariables() - 1); }
    // Whether the read raised; the field either way.
    TVariableQue& LeeAunqueFalle(TCaminoXML k, const QByteArray& s, bool& fFallo)
    {
        // Turns the load error into a flag, so one check can cover roads that raise and roads that
        // go on. Other kinds of exception are not caught and make the test fail, which is what a
        // wrong error type should do.
        fFallo = false;
        try {
            return Lee(k, s);
        } catch (const ECargaXML&) {
            fFallo = true;
            return Ultima();
        }
    }

    // Each row missing, then not a number: the rows before it are read, it
    // and the later ones keep the constructor's value, the load goes on only
    // where the block ends at its own failure. The help texts, read last,
    // tell whether the reading went on.
    template <class O>
    void FilasEnOrden(const char* sBloque, const std::vector<Fila<O>>& filas, O* (*objeto)(TVariableQue&),
                      bool fTolerantePag, const QByteArray& sExtra = QByteArray())
    {
        // A freshly built widget supplies the constructor's values, so the tables need not repeat
        // them. It is the expected state of each row that the reading did not reach.
        const O def;
        for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
            const bool fMac = k == TCaminoXML::Macro;
            const unsigned nCamino = fMac ? kMac : kPag;
            // The text expected for row i once it has been read: the font family on the page pass,
            // otherwise the value as written. A row that the road does not read is expected to
            // keep the constructor's value.
            const auto esperado = [&](size_t i) -> QString {
                const Fila<O>& f = filas[i];
                if (!(f.fLee & nCamino)) return f.valor(def);
                return QString::fromUtf8(!fMac && f.sFuente ? f.sFuente : f.sValor);
            };
            // Complete.
            const TVariableQue& v = Lee(k, Bloque(sBloque, filas, fMac, -1, {}, sExtra));
            // The accessor takes a non-const field, hence the cast; nothing is changed through it.
            // ASSERT returns from this helper alone: the test that called it goes on with its next
            // block.
            ASSERT_NE(objeto(const_cast<TVariableQue&>(v)), nullptr) << sBloque;
            for (size_t i = 0; i < filas.size(); ++i)
                EXPECT_EQ(filas[i].valor(*objeto(const_cast<TVariableQue&>(v))).toStdString(), esperado(i).toStdString())
                    << sBloque << " " << filas[i].sPag << (fMac ? " macro" : " página");
            for (int q = 0; q < int(filas.size()); ++q) {
                const Fila<O>& fq = filas[size_t(q)];
                // Rows with a fallback on this road are passed over, because the check below
                // expects the reading to stop at row q. Without this line fVshelfScroll, for one,
                // would be expected to end the shelf on the page, where its absence does not.
                if (!(fq.fFalla & nCamino) || !(fq.fLee & nCamino)) continue;
                // A number field: its constructor value is one.
                bool fNumero = false;
                // The constructor's value tells the type: "12" converts and marks a number, while
                // "" or "false" does not. Text rows skip the "x" case, since for them "x" would be
                // a good value and the block would be read to its end.
                fq.valor(def).toDouble(&fNumero);
                // The null value leaves the row out and "x" leaves it in with something that is no
                // number. Both are expected to stop the reading at the same place and to leave the
                // same fields behind.
                for (const QByteArray& sEn : {QByteArray(), QByteArray("x")}) {
                    if (!sEn.isNull() && !fNumero) continue;
                    bool fFallo = false;
                    TVariableQue& w = LeeAunqueFalle(
                        k, Bloque(sBloque, filas, fMac, q, sEn, sExtra) + "<ayuda>" + T(1, "h") + "</ayuda>",
                        fFallo);
                    const std::string sCaso = std::string(sBloque) + " sin " + fq.sPag + (sEn.isNull() ? "" : " (x)") +
                                              (fMac ? " macro" : " página");
                    // The macro road raises for each such row. The page pass raises only for the
                    // blocks with no handler of their own, which the caller marks with
                    // fTolerantePag false.
                    EXPECT_EQ(fFallo, fMac || !fTolerantePag) << sCaso;
                    // The help texts follow the block in the element. One text read means that the
                    // load went on past the broken block, none that the error ended the whole
                    // field.
                    EXPECT_EQ(w.ilAyuda.Count(), fFallo ? 0 : 1) << sCaso;
                    const O* o = objeto(w);
                    ASSERT_NE(o, nullptr) << sCaso;
                    // Rows before q hold what the file says; q and the later ones hold the
                    // constructor's values, although the file has good values for the later ones.
                    // With q = 3 in the ruler, the first three rows are read and everything from
                    // fVdecimals on stays as built. This is why the tables must follow the reading
                    // order.
                    for (size_t i = 0; i < filas.size(); ++i)
                        EXPECT_EQ(filas[i].valor(*o).toStdString(),
                                  (int(i) < q ? esperado(i) : filas[i].valor(def)).toStdString())
                            << sCaso << ": " << filas[i].sPag;
                }
            }
        }
    }

    // Owner of the parsed documents, one for each read. It only grows during a test and is freed
    // with the fixture.
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

// Gives the widget of the type asked for, or null when the field has none. FilasEnOrden takes one
// of these as a function pointer, so a new block needs its own specialisation.
template <class O>
O* Widget(TVariableQue& v);
template <>
TPropsRegla* Widget(TVariableQue& v) { return v.nRegla.get(); }
// Both kinds of shelf live in the same pointer nSuper, so the type has to be checked at run time.
// When the field holds the other kind, this gives null rather than a wrong object; the test with
// both shelves on one field relies on that.
template <>
TPropsSuper* Widget(TVariableQue& v) { return dynamic_cast<TPropsSuper*>(v.nSuper.get()); }
template <>
TPropsSuperA* Widget(TVariableQue& v) { return dynamic_cast<TPropsSuperA*>(v.nSuper.get()); }
template <>
TPropsPodium* Widget(TVariableQue& v) { return v.nPodium.get(); }
template <>
TPropsReglaCaras* Widget(TVariableQue& v) { return v.nReglaCaras.get(); }
template <>
TPropsRank* Widget(TVariableQue& v) { return v.nRank.get(); }
template <>
TPropsSlider* Widget(TVariableQue& v) { return v.nSlider.get(); }

using R = TPropsRegla;
// Rows in the order the loader reads them; a row put in the wrong place makes FilasEnOrden fail.
// The last element is written "fVrulerMaxtext", with a small t, though the member is
// fVrulerMaxText. The two colours outside the usual range are expected back unchanged.
const std::vector<Fila<R>> aRegla = {
    FILA(R, "fVMinimo", "-5", fVMinimo),
    FILA(R, "fVMaximo", "10", fVMaximo),
    FILA(R, "fVshowValues", "true", fVshowValues),
    FILA(R, "fVdecimals", "2", fVdecimals),
    FILA(R, "fVorder", "asc", fVorder),
    FILA(R, "fVshowRulerNumbers", "no", fVshowRulerNumbers),
    FILA(R, "fVbrandBgColor", "16777216", fVbrandBgColor),   // unchanged, no flag
    FILA(R, "fVbrandTextSize", "11", fVbrandTextSize),
    FILA(R, "fVbrandMaxSize", "12", fVbrandMaxSize),
    FILA(R, "fVbrandAreaHeight", "13", fVbrandAreaHeight),
    FILA(R, "fVrulerType", "h", fVrulerType),
    FILA(R, "fVrulerColor", "-16777201", fVrulerColor),
    FILA(R, "fVrulerLineColor", "3", fVrulerLineColor),
    FILA(R, "fVtermoColor", "4", fVtermoColor),
    FILA(R, "fVrulerHeight", "14", fVrulerHeight),
    FILA(R, "fVrulerMinText", "Mín", fVrulerMinText),
    FILA(R, "fVrulerMaxtext", "Máx", fVrulerMaxText),
};

using S = TPropsSuper;
// Rows of the shelf. fVshelfScroll is the one row whose absence the page pass lets go by, while on
// the macro road it ends the block. The prices, labels, panel, products and references that may
// follow are written by Super, after these rows.
const std::vector<Fila<S>> aSuper = {
    FILA(S, "fVbgColor", "201", fVbgColor),
    FILA(S, "fVdecimals", "2", fVdecimals),
    FUENTE(S, "fVfont", "Verdana", sVerdana, fVfont),
    FILA(S, "fVtype", "tipo", fVtype),
    FILA(S, "fVshelfHeight", "202", fVshelfHeight),
    FILA(S, "fVshelfColor", "203", fVshelfColor),
    FILA(S, "fVshelfBgColor", "204", fVshelfBgColor),
    FILA(S, "fVorder", "orden", fVorder),
    FILA(S, "fVshowNames", "nombres", fVshowNames),
    FILA(S, "fVshowPrices", "precios", fVshowPrices),
    FILA(S, "fVpriceTextSize", "205", fVpriceTextSize),
    FILA(S, "fVpriceColor", "206", fVpriceColor),
    FILA(S, "fVpriceOutline", "207", fVpriceOutline),
    FILA(S, "fVpriceTextColor", "208", fVpriceTextColor),
    FILA(S, "fVshowOffer", "ofertas", fVshowOffer),
    FILA(S, "fVofferWidth", "209", fVofferWidth),
    FILA(S, "fVofferColor", "210", fVofferColor),
    FILA(S, "fVofferOutline", "211", fVofferOutline),
    FILA(S, "fVofferTextColor", "212", fVofferTextColor),
    FILA(S, "fVshelfScroll", "true", fVshelfScroll, kAmbos, kMac),
    FILA(S, "fVcartPosition", "arriba", fVcartPosition),
    FILA(S, "fVcartSize", "213", fVcartSize),
    FILA(S, "fVcartFixed", "fijo", fVcartFixed),
    FILA(S, "fVcartColor", "214", fVcartColor),
    FILA(S, "fVcartBgColor", "215", fVcartBgColor),
    FILA(S, "fVcartOutline", "216", fVcartOutline),
    FILA(S, "fVcartTextColor", "217", fVcartTextColor),
    FILA(S, "fVcartTextBgColor", "218", fVcartTextBgColor),
    FILA(S, "fVcartTextItemColor", "219", fVcartTextItemColor),
    FILA(S, "fVbuttonsColor", "220", fVbuttonsColor),
    FILA(S, "fVbuttonsOverColor", "221", fVbuttonsOverColor),
    FILA(S, "fVbuttonsOutline", "222", fVbuttonsOutline),
    FILA(S, "fVbuttonsTextColor", "223", fVbuttonsTextColor),
    FILA(S, "fVshowTotal", "total", fVshowTotal),
};

using P = TPropsPodium;
// The last three rows, at positions 20, 21 and 22, have fallbacks on the page and end the load on
// the macro road. The podium test names them by position, so a row added before them means
// changing the numbers there as well.
const std::vector<Fila<P>> aPodium = {
    FILA(P, "fVorder", "o", fVorder),
    FILA(P, "fVbrandBgColor", "31", fVbrandBgColor),
    FILA(P, "fVbrandTextSize", "32", fVbrandTextSize),
    FILA(P, "fVbrandTextColor", "33", fVbrandTextColor),
    FILA(P, "fVbrandMaxSize", "34", fVbrandMaxSize),
    FUENTE(P, "fVfont", "Geneva", "Tahoma, Geneva, sans-serif", fVfont),
    FILA(P, "fVbgColor", "35", fVbgColor),
    FILA(P, "fVpodiumColor", "36", fVpodiumColor),
    FILA(P, "fVpodiumOutColor", "37", fVpodiumOutColor),
    FILA(P, "fVpodiumOverColor", "38", fVpodiumOverColor),
    FILA(P, "fVtype", "ty", fVtype),
    FUENTE(P, "fVpodiumFont", "Comic Sans MS", "Arial, Helvetica, sans-serif", fVpodiumFont),
    FILA(P, "fVpodiumNumberSize", "39", fVpodiumNumberSize),
    FILA(P, "fVpodiumNumberColor", "40", fVpodiumNumberColor),
    FILA(P, "fVpodiumLevels", "3", fVpodiumLevels),
    FILA(P, "fVpodiumPosition", "pos", fVpodiumPosition),
    FILA(P, "fVpodiumOrder", "po", fVpodiumOrder),
    FILA(P, "fVshowToolTip", "true", fVshowToolTip),
    FILA(P, "fVToolTipColor", "41", fVToolTipColor),
    FILA(P, "fVToolTipLineColor", "42", fVToolTipLineColor),
    FILA(P, "fVtoolTipSize", "43", fVtoolTipSize, kAmbos, kMac),
    FILA(P, "fVMinimo", "1", fVMinimo, kAmbos, kMac),
    FILA(P, "fVMaximo", "5", fVMaximo, kAmbos, kMac),
};

using RC = TPropsReglaCaras;
// The macro road writes most names with a single capital, as "fVrulerimage" for "fVrulerImage";
// fVfont is the row that both roads share. The three image rows end the block on the page only.
// fVValorIni may be missing on both roads and must stay last, since another test drops it by
// cutting the end of the table and changes it as row 24.
const std::vector<Fila<RC>> aReglaCaras = {
    FUENTE(RC, "fVfont", "Verdana", sVerdana, fVfont),
    FILA2(RC, "fVrulerImage", "fVrulerimage", "r.png", fVrulerImage, kAmbos, kPag),
    FILA2(RC, "fVrulerType", "fVrulertype", "rt", fVrulerType),
    FILA2(RC, "fVrulerSections", "fVrulersections", "secc", fVrulerSections),
    FILA2(RC, "fVrulerMargin", "fVrulermargin", "21", fVrulerMargin),
    FILA2(RC, "fVrulerHeight", "fVrulerheight", "22", fVrulerHeight),
    FILA2(RC, "fVrulerColor", "fVrulercolor", "23", fVrulerColor),
    FILA2(RC, "fVoutLineColor", "fVoutlinecolor", "24", fVoutLineColor),
    FILA2(RC, "fVminValue", "fVminvalue", "3", fVminValue),
    FILA2(RC, "fVmaxValue", "fVmaxvalue", "9", fVmaxValue),
    FILA2(RC, "fVminText", "fVmintext", "poco", fVminText),
    FILA2(RC, "fVmaxText", "fVmaxtext", "mucho", fVmaxText),
    FILA2(RC, "fVshowScale", "fVshowscale", "escala", fVshowScale),
    FILA2(RC, "fVnumDecimals", "fVnumdecimals", "25", fVnumDecimals),
    FILA2(RC, "fVcutsNumber", "fVcutsnumber", "26", fVcutsNumber),
    FILA2(RC, "fVshowCuts", "fVshowcuts", "cortes", fVshowCuts),
    FILA2(RC, "fVsmileyImages", "fVsmileyimages", "caras", fVsmileyImages, kAmbos, kPag),
    FILA2(RC, "fVsmileyType", "fVsmileytype", "st", fVsmileyType),
    FILA2(RC, "fVsmileyColor", "fVsmileycolor", "27", fVsmileyColor),
    FILA2(RC, "fVsmileyColorOver", "fVsmileycolorover", "28", fVsmileyColorOver),
    FILA2(RC, "fVsmileyMinSize", "fVsmileyminsize", "29", fVsmileyMinSize),
    FILA2(RC, "fVsmileyImgExt", "fVsmileyimgext", "gif", fVsmileyImgExt),
    FILA2(RC, "fVdialColor", "fVdialcolor", "30", fVdialColor),
    FILA2(RC, "fVdialImage", "fVdialimage", "d.png", fVdialImage, kAmbos, kPag),
    FILA2(RC, "fVValorIni", "fVvalorini", "2.5", fVValorIni, kAmbos, 0),
};

using SA = TPropsSuperA;
// The element names are all lower case on both roads, while the members keep their capitals. The
// font is row 5 and fvorder row 6; the file test leaves out the latter by its number to break the
// block.
const std::vector<Fila<SA>> aSuperA = {
    FILA(SA, "fvbgcolor", "51", fVbgColor),
    FILA(SA, "fvshelfimage", "e.png", fVshelfImage),
    FILA(SA, "fvshelves", "3", fVshelves),
    FILA(SA, "fvbgimage", "f.png", fVbgImage),
    FILA(SA, "fvdecimals", "2", fVdecimals),
    FUENTE(SA, "fvfont", "Verdana", sVerdana, fVfont),
    FILA(SA, "fvorder", "ord", fVorder),
    FILA(SA, "fvproductsize", "big", fVproductSize),
    FILA(SA, "fvcartproductsize", "52", fVcartProductSize),
    FILA(SA, "fvpricecolor", "53", fVpriceColor),
    FILA(SA, "fvpriceoutline", "54", fVpriceOutline),
    FILA(SA, "fvpricetextcolor", "55", fVpriceTextColor),
    FILA(SA, "fvpricetextsize", "56", fVpriceTextSize),
    FILA(SA, "fvshowtooltip", "true", fVshowToolTip),
    FILA(SA, "fvtooltipsize", "57", fVtoolTipSize),
    FILA(SA, "fvtooltipcolor", "58", fVToolTipColor),
    FILA(SA, "fvtooltiplinecolor", "59", fVToolTipLineColor),
    FILA(SA, "fvcartcolor", "60", fVcartColor),
    FILA(SA, "fvsheetcolor", "61", fVsheetColor),
    FILA(SA, "fvsheettitlecolor", "62", fVsheetTitleColor),
    FILA(SA, "fvsheetpricecolor", "63", fVsheetPriceColor),
    FILA(SA, "fvmaxproducts", "64", fVmaxProducts),
};

using RK = TPropsRank;
// fVcompleto and fVcolumnas, rows 9 and 10, have a fallback on both roads; fVbNS and fVbNC, rows
// 14 and 15, on the page alone. The fallback test points at these rows and at the font, row 2, by
// number.
const std::vector<Fila<RK>> aRank = {
    FILA(RK, "fVcolorf", "71", fVcolorf),
    FILA(RK, "fVcolorb", "72", fVcolorb),
    FUENTE(RK, "fVfont", "Verdana", sVerdana, fVfont),
    FILA(RK, "fVfont_tam", "73", fVfont_tam),
    FILA(RK, "fVfont_negrita", "74", fVfont_negrita),
    FILA(RK, "fVfont_cursiva", "75", fVfont_cursiva),
    FILA(RK, "fVfont_color", "76", fVfont_color),
    FILA(RK, "fValeatorio", "si", fValeatorio),
    FILA(RK, "fVmovim", "77", fVmovim),
    FILA(RK, "fVcompleto", "2", fVcompleto, kAmbos, 0),
    FILA(RK, "fVcolumnas", "3", fVColumnas, kAmbos, 0),
    FILA(RK, "fVblimpiar", "78", fVblimpiar),
    FILA(RK, "fVminmarca", "79", fVminmarca),
    FILA(RK, "fVmosquedan", "80", fVmosquedan),
    FILA(RK, "fVbNS", "81", fVbNS, kAmbos, kMac),
    FILA(RK, "fVbNC", "82", fVbNC, kAmbos, kMac),
};

using SL = TPropsSlider;
// Rows 6 and 7 are reals, so the result depends on the decimal separator in force while the block
// is read. fVbNS, row 24, may be missing on both roads; fVbNC, row 25, is expected only when fVbNS
// is there, which the slider test checks by leaving each of them out.
const std::vector<Fila<SL>> aSlider = {
    FILA(SL, "fVheightRect", "91", fVheightRect),
    FILA(SL, "fVcolorRect", "92", fVcolorRect),
    FILA(SL, "fVcolorLineRect", "93", fVcolorLineRect),
    FILA(SL, "fVcolorRelleno", "94", fVcolorRelleno),
    FILA(SL, "fVselector", "sel", fVselector),
    FILA(SL, "fVmosetiq", "et", fVmosetiq),
    FILA(SL, "fVvini", "0.5", fVvini),
    FILA(SL, "fVvfin", "10.25", fVvfin),
    FILA(SL, "fVmarks", "mk", fVmarks),
    FILA(SL, "fVsecLineColor", "95", fVsecLineColor),
    FILA(SL, "fVtipopasos", "tp", fVtipopasos),
    FILA(SL, "fVnumDecimals", "96", fVnumDecimals),
    FILA(SL, "fValeatorio", "al", fValeatorio),
    FUENTE(SL, "fVfont", "Verdana", sVerdana, fVfont),
    FILA(SL, "fVfontColor", "97", fVfontColor),
    FILA(SL, "fVfontSize", "98", fVfontSize),
    FILA(SL, "fVfontBold", "99", fVfontBold),
    FILA(SL, "fVfontItalic", "100", fVfontItalic),
    FILA(SL, "fVvishint", "vh", fVvishint),
    FUENTE(SL, "fVtextfont", "Geneva", "Tahoma, Geneva, sans-serif", fVtextfont),
    FILA(SL, "fVtextfontColor", "101", fVtextfontColor),
    FILA(SL, "fVtextfontSize", "102", fVtextfontSize),
    FILA(SL, "fVtextfontBold", "103", fVtextfontBold),
    FILA(SL, "fVtextfontItalic", "104", fVtextfontItalic),
    FILA(SL, "fVbNS", "true", fVbNS, kAmbos, 0),
    FILA(SL, "fVbNC", "si", fVbNC),
};

using FC = TPropsFlashCont;
// Too few rows for the general check, which also relies on the help texts after the block; the
// container has its own test instead.
const std::vector<Fila<FC>> aFlashCont = {
    FILA(FC, "snomswf", "a.swf", sNomSwf),
    FILA(FC, "flashvars", "a=1", sFlashVars),
};

TEST_F(WidgetsLegado, FilasDeCadaBloqueEnSuOrden)
{
    // The slider and the faces ruler hold reals written with a point, such as "0.5" and "2.5". The
    // separator is set for the length of the test so that the result does not depend on the
    // machine's regional settings.
    const TFormatoTemporal f(u'.');
    // The last argument says whether the page pass goes on after the block fails. The podium and
    // the faces ruler are the two blocks here that end the load of the field on the page too.
    FilasEnOrden<R>("regla", aRegla, &Widget<R>, true);
    FilasEnOrden<S>("super", aSuper, &Widget<S>, true);
    FilasEnOrden<P>("podium", aPodium, &Widget<P>, false);
    FilasEnOrden<RC>("reglacaras", aReglaCaras, &Widget<RC>, false);
    FilasEnOrden<SA>("supera", aSuperA, &Widget<SA>, true);
    FilasEnOrden<RK>("rank", aRank, &Widget<RK>, true);
    FilasEnOrden<SL>("slider", aSlider, &Widget<SL>, true);
    // The ruler's table holds colours such as 16777216 and -16777201, and reading them must not
    // raise the mark for colours out of range. It is checked once, after all the blocks have been
    // read on both roads.
    EXPECT_FALSE(gLegado.fColoresFueraRango);
}

// The font family of the last text is kept only while the font list is the
// same: a list changed in place or replaced gives the new list's family.
TEST_F(WidgetsLegado, FamiliaDeFuenteSigueALaLista)
{
    // The font list is global, so the test keeps a copy and puts it back at the end. The checks
    // are EXPECT and not ASSERT, so a failed one does not skip the restoring line.
    const QStringList anterior = gComun.slFuentes;
    gComun.slFuentes = {QStringLiteral("Uno Sans"), QStringLiteral("Dos Serif")};
    // The name written is only part of the entry: "Serif" is found inside "Dos Serif", and "Uno
    // Sans", which comes first, is passed over.
    EXPECT_EQ(FamiliaFuenteXML(QStringLiteral("Serif")), QStringLiteral("Dos Serif"));
    // The entry is changed inside the same list object, whose length and address stay as they
    // were. Asking again for the same name must not give the answer kept from the call before.
    gComun.slFuentes[1] = QStringLiteral("Tres Serif");
    EXPECT_EQ(FamiliaFuenteXML(QStringLiteral("Serif")), QStringLiteral("Tres Serif"));
    gComun.slFuentes = QStringList{QStringLiteral("Cuatro Serif")};
    EXPECT_EQ(FamiliaFuenteXML(QStringLiteral("Serif")), QStringLiteral("Cuatro Serif"));
    // A name that no entry contains still gets a family; with one entry in the list, it is that
    // one.
    EXPECT_EQ(FamiliaFuenteXML(QStringLiteral("Nada")), QStringLiteral("Cuatro Serif"));
    gComun.slFuentes.clear();
    // With an empty list the result has to match what RetornaFamiliaFuente gives for the same
    // name.
    EXPECT_EQ(FamiliaFuenteXML(QStringLiteral("Serif")), RetornaFamiliaFuente(QStringLiteral("Serif")));
    gComun.slFuentes = anterior;
}

TEST_F(WidgetsLegado, FlashContenedor)
{
    // The container is the canary of the other blocks: only its own rows here.
    for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
        // Both names of each row are equal, so the page form of the block serves the two roads.
        const TVariableQue& v = Lee(k, Bloque("flashcont", aFlashCont, false));
        ASSERT_NE(v.nFlash, nullptr);
        EXPECT_EQ(v.nFlash->sNomSwf, QStringLiteral("a.swf"));
        EXPECT_EQ(v.nFlash->sFlashVars, QStringLiteral("a=1"));
        // This value is not in the block: the container takes the name of the field that holds it.
        EXPECT_EQ(v.nFlash->sNomVar, QStringLiteral("P1"));
        EXPECT_TRUE(v.nFlash->sFlashIniValue.isEmpty());
    }
    // Without "flashvars": on the page the object stays and the slider is read.
    const TVariableQue& v = Lee(TCaminoXML::Pagina, "<flashcont><snomswf>b.swf</snomswf></flashcont><slider/>");
    // The page keeps the file name read before the failure, and the empty slider element after the
    // block still creates its widget. The macro road raises for the same block.
    EXPECT_EQ(v.nFlash->sNomSwf, QStringLiteral("b.swf"));
    EXPECT_NE(v.nSlider, nullptr);
    EXPECT_THROW(Lee(TCaminoXML::Macro, "<flashcont><snomswf>b.swf</snomswf></flashcont>"), ECargaXML);
}

TEST_F(WidgetsLegado, SinBloques)
{
    for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
        // An empty help or Flash element adds no items, and the text of the carousel element
        // leaves nCarrusel empty on both roads. The field comes out as if none of the elements had
        // been written.
        const TVariableQue& v = Lee(k, "<carrusel>x</carrusel><ayuda/><flash/>");
        EXPECT_TRUE(!v.nRegla && !v.nSuper && !v.nPodium && !v.nReglaCaras && !v.nRank && !v.nFlash && !v.nSlider);
        EXPECT_TRUE(v.Flash.IsEmpty());
        EXPECT_TRUE(v.ilAyuda.IsEmpty());
        EXPECT_EQ(v.nFotoPanel, -1);
        EXPECT_EQ(v.nScroll, -1);
        EXPECT_TRUE(v.nCarrusel.isEmpty());
        // These two settings go by the presence of the element and not by its text:
        // "<scroll>0</scroll>" also gives 1. Without the element they keep -1, as checked just
        // above.
        const TVariableQue& w = Lee(k, "<fotopanel/><scroll>0</scroll>");
        EXPECT_EQ(w.nFotoPanel, 1);
        EXPECT_EQ(w.nScroll, 1);
    }
}

TEST_F(WidgetsLegado, PropiedadesFlashYMarcasDeLaRegla)
{
    // The study is left with one language, number 3, marked as the default. The texts below are in
    // languages 1 and 2, so a value found under 3 can only come from the default language and not
    // from the file.
    Est().ListIdiomas.Clear();
    auto idioma = std::make_unique<TIdiomas>();
    idioma->nIdioma = 3;
    idioma->fdefecto = true;
    Est().ListIdiomas.Add(std::move(idioma));
    // Language 1 is given twice with different texts. Two texts are expected, not three, and the
    // later one, "otro", replaces "uno". The second property has an empty value and is still
    // added.
    const QByteArray sFlash = "<flash><a><propiedad>texto_min</propiedad><valor>" + T(1, "uno") + T(2, "dos") +
                              T(1, "otro") + "</valor></a><zz><propiedad>color</propiedad><valor/></zz></flash>";
    QByteArray sMarcas = "<marcas>";
    for (int i = 0; i < 3; ++i) {
        // Each brand carries n="9", yet its properties are expected as marcas0, marcas1 and
        // marcas2: they are numbered by the position of the brand and not by that attribute.
        const QByteArray k = QByteArray::number(i);
        sMarcas += "<m n=\"9\" img=\"m" + k + ".png\" col=\"" + k + "\" val=\"V" + k + "\" cnd=\"P1=" + k + "\"><texto>" +
                   T(1, "&lt;img src=\"estudios/PRU/m" + k + ".png\"&gt;") + T(2, "t" + k) + "</texto></m>";
    }
    sMarcas += "</marcas>";
    for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
        const TVariableQue& v = Lee(k, sFlash + Bloque("regla", aRegla, false, -1, {}, sMarcas));
        ASSERT_EQ(v.Flash.Count(), 2);
        EXPECT_EQ(v.Flash[0]->sPropiedad, QStringLiteral("texto_min"));
        ASSERT_EQ(v.Flash[0]->ilValores.Count(), 2);
        EXPECT_EQ(RetornaTxt(v.Flash[0]->ilValores, 1), QStringLiteral("otro"));
        EXPECT_EQ(v.Flash[1]->sPropiedad, QStringLiteral("color"));
        const TPropsRegla& r = *v.nRegla;
        // Each brand gives four properties in a fixed order: marcas, imagenes, colores and textos.
        // Three brands make 12, and property j of brand i is at 4 * i + j; the checks below depend
        // on that layout.
        ASSERT_EQ(r.ilFlash.Count(), 12);
        QStringList sl;
        for (const auto& p : r.ilFlash) sl << p->sPropiedad;
        EXPECT_EQ(sl.join(u','), QStringLiteral("marcas0,imagenes0,colores0,textos0,marcas1,imagenes1,colores1,"
                                                "textos1,marcas2,imagenes2,colores2,textos2"));
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i);
            // The values that come from attributes have no language of their own and are stored
            // under the default one, here 3. The condition goes to the "marcas" property and
            // leaves the image's empty. The brand text keeps the languages it was written with.
            EXPECT_EQ(RetornaTxt(r.ilFlash[4 * i]->ilValores, 3), u'V' + n);   // the default language
            EXPECT_EQ(r.ilFlash[4 * i]->sCondicion, QStringLiteral("P1=") + n);
            EXPECT_EQ(RetornaTxt(r.ilFlash[4 * i + 1]->ilValores, 3), u'm' + n + QStringLiteral(".png"));
            EXPECT_EQ(RetornaTxt(r.ilFlash[4 * i + 2]->ilValores, 3), n);
            EXPECT_TRUE(r.ilFlash[4 * i + 1]->sCondicion.isEmpty());
            EXPECT_EQ(RetornaTxt(r.ilFlash[4 * i + 3]->ilValores, 2), u't' + n);
        }
        // The brand texts lose the study prefix on the macro road only.
        EXPECT_EQ(RetornaTxt(r.ilFlash[3]->ilValores, 1), k == TCaminoXML::Macro
                                                               ? QStringLiteral("<img src=\"m0.png\">")
                                                               : QStringLiteral("<img src=\"estudios/PRU/m0.png\">"));
        EXPECT_EQ(r.sNomVar, QStringLiteral("P1"));
    }
    // A brand with three attributes: the earlier brands and its value-less
    // "marcas" property; on the page the load goes on.
    const QByteArray sCorta = "<marcas><m n=\"0\" a=\"a.png\" b=\"1\" c=\"A\" d=\"\"/><m n=\"1\" a=\"b.png\" b=\"2\"/>"
                              "<m n=\"2\" a=\"c.png\" b=\"3\" c=\"C\" d=\"\"/></marcas>";
    const TVariableQue& v = Lee(TCaminoXML::Pagina, Bloque("regla", aRegla, false, -1, {}, sCorta) + "<fotopanel/>");
    // Four properties from the first brand and one from the second. That one is added and named
    // before its value is read, so it stays without values; the third brand is never reached.
    ASSERT_EQ(v.nRegla->ilFlash.Count(), 5);
    EXPECT_EQ(v.nRegla->ilFlash[4]->sPropiedad, QStringLiteral("marcas1"));
    EXPECT_TRUE(v.nRegla->ilFlash[4]->ilValores.IsEmpty());
    EXPECT_EQ(v.nFotoPanel, 1);
    EXPECT_THROW(Lee(TCaminoXML::Macro, Bloque("regla", aRegla, false, -1, {}, sCorta)), ECargaXML);
    EXPECT_EQ(Ultima().nRegla->ilFlash.Count(), 5);
    // Flash properties have no handler on the page: a missing "propiedad" ends the load.
    EXPECT_THROW(Lee(TCaminoXML::Pagina, "<flash><a><valor/></a></flash>"), ECargaXML);
    // The property is added to the field before its name is read, so the failed one remains in the
    // list.
    EXPECT_EQ(Ultima().Flash.Count(), 1);
}

TEST_F(WidgetsLegado, ReglaEnElCampoQueSeLeeAunqueSeRepitaElNombre)
{
    const TVariableQue& a = Lee(TCaminoXML::Pagina, "<regla><fVMinimo>1</fVMinimo></regla>", "DOBLE");
    // The mark is cleared between the two reads, so that the check at the end speaks of the second
    // one alone: reading a field whose name differs from an earlier one only in capitals leaves
    // the study modified.
    Est().fModificado = false;
    const TVariableQue& b = Lee(TCaminoXML::Pagina, "<regla><fVMinimo>2</fVMinimo></regla>", "doble");
    ASSERT_NE(a.nRegla, nullptr);
    ASSERT_NE(b.nRegla, nullptr);
    // Each ruler must stay with its own field. If the block looked its field up by name, the
    // second read would find the first field and change its minimum from 1 to 2.
    EXPECT_EQ(a.nRegla->fVMinimo, 1);
    EXPECT_EQ(b.nRegla->fVMinimo, 2);
    EXPECT_TRUE(Est().fModificado);
}

// A complete shelf with its price group, labels, fixed panel and products.
QByteArray Super(const QByteArray& sCambio = QByteArray(), const QByteArray& sPor = QByteArray())
{
    // The rows of the table come first, then the price group, the labels, the fixed panel, the
    // products and the references, in reading order. The references carry both attributes and
    // child elements, with different values, because each road reads a different pair.
    QByteArray s = "<fVshowtextPrices>1</fVshowtextPrices><fVtextpricesalign>left</fVtextpricesalign>"
                   "<fVtextpricespos>despues</fVtextpricespos><fVshowtextOffer>2</fVshowtextOffer>"
                   "<fVtextoffersalign>right</fVtextoffersalign><fVtextofferspos>antes2</fVtextofferspos>"
                   "<fVmaxProductsBuy>3</fVmaxProductsBuy><fVminProductsBuy>1</fVminProductsBuy>"
                   "<fVmaxPriceBuy>50</fVmaxPriceBuy><fVminPriceBuy>5</fVminPriceBuy>"
                   "<txtmaxProductsBuy>" + T(1, "maxp") + "</txtmaxProductsBuy><txtminProductsBuy>" + T(1, "minp") +
                   "</txtminProductsBuy><txtmaxPriceBuy>" + T(1, "maxe") + "</txtmaxPriceBuy><txtminPriceBuy>" +
                   T(1, "mine") + "</txtminPriceBuy><ilEtiCompra>" + T(1, "compra") + "</ilEtiCompra><ilEtiCarro>" +
                   T(1, "carro") + "</ilEtiCarro><ilEtiDevolver>" + T(1, "devolver") + "</ilEtiDevolver><ilEtiAnyadir>" +
                   T(1, "añadir") + "</ilEtiAnyadir><ilEtiMoneda>" + T(1, "€") + "</ilEtiMoneda>"
                   "<fVfixedpanel>true</fVfixedpanel><fVfixpanTrasparent>si</fVfixpanTrasparent>"
                   "<fVfixpanColor>1</fVfixpanColor><fVfixpanLineColor>2</fVfixpanLineColor>"
                   "<fVfixpanSombra>sombra</fVfixpanSombra><fVfixtxtfont>Verdana</fVfixtxtfont>"
                   "<fVfixtxtSize>14</fVfixtxtSize><linpan><l img=\"p0.png\" px=\"7\"><txt>" + T(1, "panel") +
                   "</txt></l><l img=\"p1.png\" px=\"8\"><txt/></l></linpan><fVSavePrices>true</fVSavePrices>"
                   "<marcas><p balda=\"1\" ordh=\"1\" ordv=\"1\" hor=\"0\" ver=\"0\" marca=\"Leche\" pre=\"1,5\" "
                   "ima=\"leche.png\" condicion=\"P1=1\" ofe=\"1\"><etipre>" + T(1, "pvp") + T(2, "price") +
                   "</etipre><etiofer>" + T(1, "oferta") + "</etiofer></p>"
                   "<p balda=\"2\" ordh=\"1\" ordv=\"2\" hor=\"3\" ver=\"4\" marca=\"Pan\" pre=\"2\" ima=\"pan.png\" "
                   "condicion=\"\" ofe=\"\"><etipre><t><traduccion>sin idioma</traduccion></t></etipre><etiofer>" +
                   T(1, "no") + "</etiofer></p></marcas>"
                   "<referencias><r condicion=\"P1=2\" referencia=\"TEXTO(x)\"><condicion>c</condicion>"
                   "<referencia>r</referencia></r></referencias>";
    QByteArray r = Bloque("super", aSuper, false, -1, {}, s);
    // The change is applied to the whole text and replaces each match, so sCambio has to be a
    // piece that occurs once: ofe="" is found in the second product only and ofe="1" in the first
    // only. Leaving sPor out removes the piece.
    return sCambio.isNull() ? r : r.replace(sCambio, sPor);
}

TEST_F(WidgetsLegado, SupermercadoCompletoYSuArchivo)
{
    // The references on the page carry no language, so their text is stored under the editing
    // language. It is set to 2 here, away from the language 1 of most texts, and checked further
    // down.
    gEdicion.nIdiomaEdicion = 2;
    const TVariableQue& v = Lee(TCaminoXML::Pagina, Super());
    const TPropsSuper& s = *Widget<S>(const_cast<TVariableQue&>(v));
    EXPECT_EQ(s.fVshowtextPrices, 1);
    EXPECT_EQ(s.fVtextpricesalign, QStringLiteral("left"));
    EXPECT_EQ(s.fVtextofferspos, QStringLiteral("antes2"));
    EXPECT_EQ(s.fVshowtextOffer, 2);
    EXPECT_EQ(s.fVminProductsBuy, QStringLiteral("1"));
    EXPECT_EQ(s.fVminPriceBuy, QStringLiteral("5"));
    // The index does not follow the file: 0 and 1 are the highest number of products and the
    // highest price, 2 and 3 the lowest of each. The file writes both product texts first and then
    // both price texts.
    EXPECT_EQ(s.RetornaTexto(0, 1), QStringLiteral("maxp"));
    EXPECT_EQ(s.RetornaTexto(1, 1), QStringLiteral("maxe"));
    EXPECT_EQ(s.RetornaTexto(2, 1), QStringLiteral("minp"));
    EXPECT_EQ(s.RetornaTexto(3, 1), QStringLiteral("mine"));
    const char* aFijos[] = {"compra", "carro", "devolver", "añadir", "€"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.RetornaTextoFijo(i, 1), QString::fromUtf8(aFijos[i]));
    EXPECT_EQ(s.fVfixedpanel, QStringLiteral("true"));
    EXPECT_EQ(s.fVfixpanTrasparent, QStringLiteral("si"));
    EXPECT_EQ(s.fVfixpanColor, 1);
    EXPECT_EQ(s.fVfixpanLineColor, 2);
    EXPECT_EQ(s.fVfixpanSombra, QStringLiteral("sombra"));
    // The panel's font goes through the same change of name into family as the font of the block.
    EXPECT_EQ(s.fVfixtxtfont, QString::fromUtf8(sVerdana));
    EXPECT_EQ(s.fVfixtxtSize, 14);
    ASSERT_EQ(s.ilLinPanSuper.Count(), 2);
    // The number of a panel line is its position, counted from 0; the file gives none.
    EXPECT_EQ(s.ilLinPanSuper[1]->ord, 1);
    EXPECT_EQ(s.ilLinPanSuper[1]->img, QStringLiteral("p1.png"));
    EXPECT_EQ(s.ilLinPanSuper[1]->px, 8);
    EXPECT_EQ(s.ilLinPanSuper[0]->RetornaTexto(1), QStringLiteral("panel"));
    EXPECT_EQ(s.fVSavePrices, QStringLiteral("true"));
    ASSERT_EQ(s.ilLineas.Count(), 2);
    const TLineasSuper& a = *s.ilLineas[0];
    EXPECT_EQ(a.marca, QStringLiteral("Leche"));
    // The price is kept as the text of the file, comma included, and is not turned into a number
    // at this stage.
    EXPECT_EQ(a.precio, QStringLiteral("1,5"));
    EXPECT_EQ(a.imagen, QStringLiteral("leche.png"));
    EXPECT_EQ(a.oferta, QStringLiteral("1"));
    EXPECT_EQ(a.sCondicion, QStringLiteral("P1=1"));
    EXPECT_EQ(a.RetornaTexto(0, 2), QStringLiteral("price"));
    EXPECT_EQ(a.RetornaTexto(1, 1), QStringLiteral("oferta"));
    // A caption without a language ends that product's captions only.
    const TLineasSuper& b = *s.ilLineas[1];
    EXPECT_EQ(b.ver, 4);
    // The price caption of the second product lacks its language, so the offer caption after it is
    // not read either, although it is well formed. The product itself and its position stay, and
    // the references after it are still read.
    EXPECT_TRUE(b.ilEtiPrec.IsEmpty() && b.ilEtiOfer.IsEmpty());
    ASSERT_EQ(v.ilRefCod.Count(), 1);
    // The page takes the condition and the text from the attributes, "P1=2" and "TEXTO(x)"; the
    // child elements "c" and "r" are passed over. The references go to the field, and the widget's
    // own list stays empty.
    EXPECT_EQ(v.ilRefCod[0]->Condicion, QStringLiteral("P1=2"));
    EXPECT_TRUE(v.ilRefCod[0]->Referencia.isEmpty());
    ASSERT_EQ(v.ilRefCod[0]->ilRefer.Count(), 1);
    EXPECT_EQ(v.ilRefCod[0]->ilRefer[0]->Referencia, QStringLiteral("TEXTO(x)"));
    EXPECT_EQ(v.ilRefCod[0]->ilRefer[0]->nIdioma, 2);
    EXPECT_TRUE(s.ilReferencias.IsEmpty());
    // The player file, parsed back: the products on their shelves.
    pugi::xml_document d;
    // The file is named after the field and written as soon as the block has been read whole.
    // Parsing it again checks that it is well formed and lets the test look at values without
    // fixing its layout.
    const QByteArray sXML = LeerArchivoBytes(Carpeta() + QStringLiteral("P1.XML"));
    ASSERT_TRUE(d.load_buffer(sXML.constData(), size_t(sXML.size())));
    const pugi::xml_node m = d.child("super").child("marcas");
    // The field counts shelves from 1 and the player file from 0, so balda="1" is written with
    // numero "0" and balda="2" with "1".
    EXPECT_STREQ(m.first_child().attribute("numero").value(), "0");
    EXPECT_STREQ(m.first_child().child("marca").text().get(), "Leche");
    EXPECT_STREQ(m.last_child().attribute("numero").value(), "1");
    EXPECT_STREQ(m.last_child().child("marca").attribute("ima").value(), "pan.png");
}

TEST_F(WidgetsLegado, SupermercadoPorPartes)
{
    // One change to the complete shelf and what has to be left of it. sCambio and sPor go straight
    // to Super.
    struct Caso {
        const char* sNombre;
        QByteArray sCambio, sPor;
        // The missing piece at which the block stops. The loop only asks whether it is null: a
        // null one also means that the player file is expected.
        const char* sFallo;   // nullptr: the block completes
        std::function<void(const TPropsSuper&, const TVariableQue&)> comprueba;
        bool fFallaMacro = true;   // the macro road reads other elements
    };
    const Caso casos[] = {
        {"sin textos de precio", "<fVshowtextPrices>1</fVshowtextPrices>", "", nullptr,
         [](const TPropsSuper& s, const TVariableQue& v) {
             // The first element of the price group is the key to all that follows it: without it
             // the group, the labels, the panel and the setting to save prices keep their
             // constructor's values, even though the file has them. The products and references
             // are read as usual.
             EXPECT_EQ(s.fVtextpricesalign, QStringLiteral("center"));
             EXPECT_EQ(s.fVtextofferspos, QStringLiteral("antes"));
             EXPECT_EQ(s.fVmaxProductsBuy, QStringLiteral("false"));
             EXPECT_EQ(s.fVfixedpanel, QStringLiteral("false"));
             EXPECT_EQ(s.fVSavePrices, QStringLiteral("false"));
             EXPECT_TRUE(s.ilEtiCompra.IsEmpty() && s.ilLinPanSuper.IsEmpty());
             EXPECT_EQ(s.ilLineas.Count(), 2);
             EXPECT_EQ(v.ilRefCod.Count(), 1);
         }},
        {"panel \"False\"", "<fVfixedpanel>true</fVfixedpanel>", "<fVfixedpanel>False</fVfixedpanel>", nullptr,
         [](const TPropsSuper& s, const TVariableQue&) {
             // The comparison with "false" heeds capitals: "False" does not switch the panel off,
             // so its font size 14 and the later setting are read.
             EXPECT_EQ(s.fVfixtxtSize, 14);
             EXPECT_EQ(s.fVSavePrices, QStringLiteral("true"));
         }},
        {"panel \"false\"", "<fVfixedpanel>true</fVfixedpanel>", "<fVfixedpanel>false</fVfixedpanel>", nullptr,
         [](const TPropsSuper& s, const TVariableQue&) {
             // With "false" the panel's details are skipped, and so is fVSavePrices after them,
             // which stays "false" although the file says "true". The products are still read.
             EXPECT_EQ(s.fVfixtxtSize, 12);
             EXPECT_EQ(s.fVfixtxtfont, QStringLiteral("Arial"));
             EXPECT_EQ(s.fVfixpanLineColor, 0x666666);
             EXPECT_EQ(s.fVSavePrices, QStringLiteral("false"));
             EXPECT_EQ(s.ilLineas.Count(), 2);
         }},
        {"sin guardar precios", "<fVSavePrices>true</fVSavePrices>", "", nullptr,
         [](const TPropsSuper& s, const TVariableQue&) { EXPECT_EQ(s.fVSavePrices, QStringLiteral("false")); }},
        {"grupo sin alineación", "<fVtextpricesalign>left</fVtextpricesalign>", "", nullptr,
         [](const TPropsSuper& s, const TVariableQue&) {
             // The group stops where the alignment is missing and keeps the value read before it.
             // Everything up to the labels is lost, but this failure stays inside the group and
             // does not end the block.
             EXPECT_EQ(s.fVshowtextPrices, 1);
             EXPECT_EQ(s.fVtextpricespos, QStringLiteral("antes"));
             EXPECT_TRUE(s.ilEtiCompra.IsEmpty());
             EXPECT_EQ(s.fVfixedpanel, QStringLiteral("true"));   // goes on with the panel
             EXPECT_EQ(s.ilLinPanSuper.Count(), 2);
         }},
        {"etiqueta sin traducción", "<ilEtiCarro><t i=\"1\"><traduccion>carro</traduccion>",
         "<ilEtiCarro><t i=\"1\"><trad>carro</trad>", nullptr,
         [](const TPropsSuper& s, const TVariableQue&) {
             // The same rule one step later: the four limit texts and the first label are in
             // place, the label without a translation stops the group, and the labels after it
             // stay empty.
             EXPECT_EQ(s.RetornaTexto(3, 1), QStringLiteral("mine"));
             EXPECT_EQ(s.RetornaTextoFijo(0, 1), QStringLiteral("compra"));
             EXPECT_TRUE(s.ilEtiDevolver.IsEmpty() && s.ilEtiMoneda.IsEmpty());
             EXPECT_EQ(s.fVfixedpanel, QStringLiteral("true"));
         }},
        {"sin fVfixedpanel", "<fVfixedpanel>true</fVfixedpanel>", "", "fVfixedpanel",
         [](const TPropsSuper& s, const TVariableQue&) {
             // Here the failure is outside the price group, so it ends the whole block: what came
             // before stays, and no product is read.
             EXPECT_EQ(s.RetornaTextoFijo(4, 1), QString::fromUtf8("€"));
             EXPECT_TRUE(s.ilLineas.IsEmpty());
         }},
        {"línea de panel sin img", "<l img=\"p1.png\" px=\"8\">", "<l px=\"8\">", "img",
         [](const TPropsSuper& s, const TVariableQue&) {
             // The line without its image is not added; the one before it stays. The block ends
             // there, before the price setting and the products.
             EXPECT_EQ(s.ilLinPanSuper.Count(), 1);
             EXPECT_EQ(s.fVSavePrices, QStringLiteral("false"));
             EXPECT_TRUE(s.ilLineas.IsEmpty());
         }},
        {"producto sin oferta", " ofe=\"\"", "", "ofe",
         [](const TPropsSuper& s, const TVariableQue& v) {
             // The second product lacks an attribute and is not added, while the first is kept.
             // The references come after the products and are never reached.
             EXPECT_EQ(s.ilLineas.Count(), 1);
             EXPECT_TRUE(v.ilRefCod.IsEmpty());
         }},
        {"referencia sin texto", " referencia=\"TEXTO(x)\"", "", "referencia",
         [](const TPropsSuper& s, const TVariableQue& v) {
             EXPECT_EQ(s.ilLineas.Count(), 2);
             ASSERT_EQ(v.ilRefCod.Count(), 1);   // appended before its values
             EXPECT_EQ(v.ilRefCod[0]->Condicion, QStringLiteral("P1=2"));
         },
         false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString sArchivo = QStringLiteral("C%1").arg(++n);
        // The name C1, C2 and so on is unique within the test. A file left under it would make the
        // check below pass or fail for the wrong reason, so it is removed before the read.
        QFile::remove(Carpeta() + sArchivo + QStringLiteral(".XML"));
        const TVariableQue& v = Lee(TCaminoXML::Pagina, Super(c.sCambio, c.sPor) + "<fotopanel/>",
                                    sArchivo.toUtf8().constData());
        const TPropsSuper* s = Widget<S>(const_cast<TVariableQue&>(v));
        ASSERT_NE(s, nullptr) << c.sNombre;
        c.comprueba(*s, v);
        EXPECT_EQ(v.nFotoPanel, 1) << c.sNombre;   // the load went on
        // The player file is written only when the block was read to its end. A failure inside the
        // price group does not count as one, so those cases have their file too.
        EXPECT_EQ(QFile::exists(Carpeta() + sArchivo + QStringLiteral(".XML")), !c.sFallo) << c.sNombre;
        // The macro road catches none of these.
        if (c.sFallo && c.fFallaMacro) {
            EXPECT_THROW(Lee(TCaminoXML::Macro, Super(c.sCambio, c.sPor)), ECargaXML) << c.sNombre;
        }
    }
}

// Products whose attributes come in another order, twice, in numbers past
// the usual, with blanks or letters beyond ASCII, and whose values repeat,
// change and come back: each product keeps its own values.
TEST_F(WidgetsLegado, ProductosConAtributosEnCualquierForma)
{
    struct Producto {
        QByteArray sAtributos;
        int balda, ordh;
        const char *marca, *pre, *ima, *condicion, *ofe;
    };
    // Ten more attributes that the loader does not know, added after the eleven it does. A product
    // with 21 attributes must read like the rest.
    QByteArray sExtra;
    for (int i = 0; i < 10; ++i) sExtra += " x" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    // The expected values show the rules: the order of the attributes does not matter; of a
    // repeated one the first counts, so marca="C" marca="Z" gives "C"; and an integer may have
    // blanks around it or a plus sign, so " 2 " and "+2" both give 2.
    const Producto productos[] = {
        {R"(balda="1" ordh="1" ordv="1" hor="0" ver="0" marca="A" pre="1" ima="x.png" condicion="" ofe="")", 1, 1, "A",
         "1", "x.png", "", ""},
        {R"(ofe="" condicion="" ima="x.png" pre="1" marca="B" ver="0" hor="0" ordv="1" ordh="2" balda="1")", 1, 2, "B",
         "1", "x.png", "", ""},
        {R"(balda="2" ordh="1" ordv="1" hor="0" ver="0" marca="C" marca="Z" pre="2" ima="y.png" condicion="P1=1" ofe="3" ima="w.png")",
         2, 1, "C", "2", "y.png", "P1=1", "3"},
        {R"(balda=" 2 " ordh="+2" ordv="1" hor="0" ver="0" marca="Café" pre="1" ima="x.png" condicion="" ofe="")", 2, 2,
         "Café", "1", "x.png", "", ""},
        {R"(balda="3" ordh="1" ordv="1" hor="0" ver="0" marca="D" pre="1" ima="x.png" condicion="" ofe="")" + sExtra, 3, 1,
         "D", "1", "x.png", "", ""},
    };
    QByteArray sMarcas = "<marcas>";
    // Each product's caption repeats its brand, so a caption that ended up on another product
    // would show in the check of RetornaTexto.
    for (const Producto& p : productos) sMarcas += "<p " + p.sAtributos + "><etipre>" + T(1, p.marca) + "</etipre></p>";
    const QByteArray sMala = R"(<p balda="3" ordh="1.5" ordv="1" hor="0" ver="0" marca="E" pre="1" ima="x.png" condicion="" ofe=""/>)";
    // The same five products are read twice, the second time followed by one whose ordh is "1.5".
    // The five must come out equal in both rounds; the difference is that the second round writes
    // no file.
    for (const bool fMala : {false, true}) {
        const char* sNombre = fMala ? "P2" : "P1";
        const TVariableQue& v = Lee(TCaminoXML::Pagina,
                                    Bloque("super", aSuper, false, -1, {}, sMarcas + (fMala ? sMala : "") + "</marcas>"),
                                    sNombre);
        const TPropsSuper& s = *Widget<S>(const_cast<TVariableQue&>(v));
        ASSERT_EQ(s.ilLineas.Count(), int(std::size(productos))) << fMala;
        for (int i = 0; i < s.ilLineas.Count(); ++i) {
            const Producto& p = productos[i];
            const TLineasSuper& l = *s.ilLineas[i];
            EXPECT_EQ(l.balda, p.balda) << i;
            EXPECT_EQ(l.ordh, p.ordh) << i;
            EXPECT_EQ(l.marca, QString::fromUtf8(p.marca)) << i;
            EXPECT_EQ(l.precio, QString::fromUtf8(p.pre)) << i;
            EXPECT_EQ(l.imagen, QString::fromUtf8(p.ima)) << i;
            EXPECT_EQ(l.sCondicion, QString::fromUtf8(p.condicion)) << i;
            EXPECT_EQ(l.oferta, QString::fromUtf8(p.ofe)) << i;
            EXPECT_EQ(l.RetornaTexto(0, 1), QString::fromUtf8(p.marca)) << i;
        }
        // A product whose position is no integer ends the block: no file.
        EXPECT_EQ(QFile::exists(Carpeta() + sNombre + QStringLiteral(".XML")), !fMala);
    }
    // Writing to one product's text leaves the others that shared it.
    TPropsSuper& s = *Widget<S>(Ultima());
    s.ilLineas[0]->imagen += QStringLiteral("!");
    EXPECT_EQ(s.ilLineas[1]->imagen, QStringLiteral("x.png"));
}

// Many brands: every property named after its brand, the values that
// repeat or change read for each one.
TEST_F(WidgetsLegado, MarcasDeLaReglaMasAllaDeLasHabituales)
{
    QByteArray sMarcas = "<marcas>";
    // The images change at each multiple of 3 and the colours every ten brands, so values repeat,
    // change and, for the images, come back. Brand 5 alone has a condition, which must not pass on
    // to brand 6.
    const int nMarcas = 70;
    for (int i = 0; i < nMarcas; ++i)
        sMarcas += "<m n=\"0\" img=\"" + QByteArray(i % 3 ? "a.png" : "b.png") + "\" col=\"" + QByteArray::number(i / 10) +
                   "\" val=\"V\" cnd=\"" + QByteArray(i == 5 ? "P1=1" : "") + "\"><texto>" + T(1, "t") + "</texto></m>";
    const TVariableQue& v = Lee(TCaminoXML::Pagina, Bloque("regla", aRegla, false, -1, {}, sMarcas + "</marcas>"));
    const TPropsRegla& r = *v.nRegla;
    // Four properties for each brand, 280 in all. NumMarcasRegla has to get back to 70 from the
    // list alone.
    ASSERT_EQ(r.ilFlash.Count(), 4 * nMarcas);
    EXPECT_EQ(NumMarcasRegla(r), nMarcas);
    const int nDef = IdiomaDefecto();
    for (int i = 0; i < nMarcas; ++i) {
        const QString n = QString::number(i);
        EXPECT_EQ(r.ilFlash[4 * i]->sPropiedad, QStringLiteral("marcas") + n);
        EXPECT_EQ(r.ilFlash[4 * i + 3]->sPropiedad, QStringLiteral("textos") + n);
        EXPECT_EQ(r.ilFlash[4 * i]->sCondicion, i == 5 ? QStringLiteral("P1=1") : QString()) << i;
        EXPECT_EQ(RetornaTxt(r.ilFlash[4 * i + 1]->ilValores, nDef), i % 3 ? QStringLiteral("a.png") : QStringLiteral("b.png"));
        EXPECT_EQ(RetornaTxt(r.ilFlash[4 * i + 2]->ilValores, nDef), QString::number(i / 10)) << i;
    }
}

TEST_F(WidgetsLegado, SupermercadoEnUnaPaginaDeMacro)
{
    const TVariableQue& v = Lee(TCaminoXML::Macro, Super(), "M1");
    const TPropsSuper& s = *Widget<S>(const_cast<TVariableQue&>(v));
    // The fonts stay as written here, both the block's and the panel's; the page pass would give
    // the family list.
    EXPECT_EQ(s.fVfont, QStringLiteral("Verdana"));
    EXPECT_EQ(s.fVfixtxtfont, QStringLiteral("Verdana"));
    // The lower limits and their texts are in the file, but this road does not read them, so they
    // keep the constructor's values. The same goes for the px of the panel lines, 7 in the file
    // and 0 here.
    EXPECT_EQ(s.fVminProductsBuy, QStringLiteral("false"));
    EXPECT_EQ(s.fVminPriceBuy, QStringLiteral("false"));
    EXPECT_TRUE(s.iltxtminProductsBuy.IsEmpty() && s.iltxtminPriceBuy.IsEmpty());
    EXPECT_EQ(s.ilLinPanSuper[0]->px, 0);
    EXPECT_EQ(s.ilLineas[0]->RetornaTexto(0, 1), QStringLiteral("pvp"));
    EXPECT_EQ(s.ilLineas[0]->RetornaTexto(0, 2), QStringLiteral("price"));
    EXPECT_TRUE(v.ilRefCod.IsEmpty());
    // The references come from the child elements on this road, "r" and "c", and go to the
    // widget's list and not to the field's.
    ASSERT_EQ(s.ilReferencias.Count(), 1);
    EXPECT_EQ(s.ilReferencias[0]->sReferencia, QStringLiteral("r"));
    EXPECT_EQ(s.ilReferencias[0]->sCondicion, QStringLiteral("c"));
    // The player file belongs to the page pass. A macro read leaves the study's folder as it was,
    // even for a complete shelf.
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("M1.XML")));
    // Plain read of the scroll setting on this road.
    EXPECT_THROW(Lee(TCaminoXML::Macro, Super("<fVshelfScroll>true</fVshelfScroll>", "")), ECargaXML);
}

// A podium of four elements, without the rows at the positions given
// (or with sEn in their place).
QByteArray Podium(std::initializer_list<int> quita = {}, const QByteArray& sEn = QByteArray())
{
    // Several rows can be left out at once, which Bloque does not allow; a null sEn drops them and
    // a non-null one replaces the value of each. Element names come from sPag and serve both
    // roads, since the podium's are equal.
    QByteArray s = "<podium>";
    for (int i = 0; i < int(aPodium.size()); ++i) {
        const bool fQuita = std::find(quita.begin(), quita.end(), i) != quita.end();
        if (fQuita && sEn.isNull()) continue;
        s += QByteArray("<") + aPodium[size_t(i)].sPag + ">" + (fQuita ? sEn : QByteArray(aPodium[size_t(i)].sValor)) +
             "</" + aPodium[size_t(i)].sPag + ">";
    }
    return s + "<marcas><m ord=\"1\" img=\"a.png\" texto=\"Oro\" condicion=\"P1=1\"/>"
               "<m ord=\"2\" img=\"b.png\" texto=\"Plata\" condicion=\"\"/>"
               "<m ord=\"3\" img=\"c.png\" texto=\"Bronce\" condicion=\"\"/>"
               "<m ord=\"4\" img=\"d.png\" texto=\"Cuarto\" condicion=\"\"/></marcas></podium>";
}

TEST_F(WidgetsLegado, PodiumConSusValoresDeRespaldo)
{
    // Rows 20 and 22 are left out together: the tooltip size falls back to 125 and the maximum to
    // 4, and the reading still reaches the four elements. A value that is no number gets the same
    // fallback as a missing one, as the two lines with "x" check: 0 for the minimum and 4 for the
    // maximum.
    const TPropsPodium& p = *Lee(TCaminoXML::Pagina, Podium({20, 22})).nPodium;
    EXPECT_EQ(p.fVtoolTipSize, 125);
    EXPECT_EQ(p.fVMaximo, 4);
    ASSERT_EQ(p.ilLineas.Count(), 4);
    EXPECT_EQ(p.ilLineas[0]->texto, QStringLiteral("Oro"));
    EXPECT_EQ(p.ilLineas[0]->sCondicion, QStringLiteral("P1=1"));
    EXPECT_EQ(p.ilLineas[3]->ord, 4);
    EXPECT_EQ(Lee(TCaminoXML::Pagina, Podium({21}, "x")).nPodium->fVMinimo, 0);
    EXPECT_EQ(Lee(TCaminoXML::Pagina, Podium({22}, "x")).nPodium->fVMaximo, 4);
    // Macro road: the three are plain reads before the elements.
    EXPECT_THROW(Lee(TCaminoXML::Macro, Podium({22})), ECargaXML);
    // The macro road stops at the maximum: the minimum, one row earlier, is already read as 1, and
    // the elements after it are not there yet.
    EXPECT_TRUE(Ultima().nPodium->ilLineas.IsEmpty());
    EXPECT_EQ(Ultima().nPodium->fVMinimo, 1);
    // A podium element without its text ends the load on both roads.
    QByteArray sRota = Podium({});
    // The second element loses its text. The first one stays and the broken one is not added; no
    // later element is read.
    sRota.replace(" texto=\"Plata\"", "");
    EXPECT_THROW(Lee(TCaminoXML::Pagina, sRota), ECargaXML);
    EXPECT_EQ(Ultima().nPodium->ilLineas.Count(), 1);
}

TEST_F(WidgetsLegado, CarasValorInicialYListas)
{
    const TFormatoTemporal f(u'.');
    const QByteArray sListas = "<txtmax>" + T(1, "arriba") + "</txtmax><txtmin>" + T(1, "abajo") + T(1, "abajo2") +
                               "</txtmin>";
    // The table without its last row, fVValorIni. The texts then follow directly after the row
    // before it.
    const std::vector<Fila<RC>> aSinValor(aReglaCaras.begin(), aReglaCaras.end() - 1);
    const TPropsReglaCaras& p = *Lee(TCaminoXML::Pagina, Bloque("reglacaras", aSinValor, false, -1, {}, sListas)).nReglaCaras;
    // Without an initial value the page gives 3.0, the number that the fVminValue row holds; the
    // macro road leaves 0.0.
    EXPECT_EQ(p.fVValorIni, 3.0);
    EXPECT_EQ(p.RetornaTexto(0, 1), QStringLiteral("arriba"));
    // The lower text is written twice for language 1 and the later one stays. The setting
    // fVminText is a separate value and is not touched by these lists.
    EXPECT_EQ(p.RetornaTexto(1, 1), QStringLiteral("abajo2"));
    EXPECT_EQ(p.fVminText, QStringLiteral("poco"));
    const TPropsReglaCaras& m = *Lee(TCaminoXML::Macro, Bloque("reglacaras", aSinValor, true, -1, {}, sListas)).nReglaCaras;
    EXPECT_EQ(m.fVValorIni, 0.0);
    EXPECT_TRUE(m.ilTextoMax.IsEmpty() && m.ilTextoMin.IsEmpty());
    // The names of one road do not match on the other.
    EXPECT_THROW(Lee(TCaminoXML::Pagina, Bloque("reglacaras", aReglaCaras, true)), ECargaXML);
    EXPECT_THROW(Lee(TCaminoXML::Macro, Bloque("reglacaras", aReglaCaras, false)), ECargaXML);
    // A present initial value that is not a real ends the load.
    EXPECT_THROW(Lee(TCaminoXML::Pagina, Bloque("reglacaras", aReglaCaras, false, 24, "2,5")), ECargaXML);
}

TEST_F(WidgetsLegado, SupermercadoAYSuArchivo)
{
    // The fourth product sits in an element with another name, "b", and is read like the others:
    // the name of the element does not matter. The prices mix comma, integer and point.
    const QByteArray sProductos = "<marcas><a ord=\"7\" texto=\"Uno\" ima=\"1.png\" preu=\"1,25\"/>"
                                  "<a ord=\"8\" texto=\"Dos\" ima=\"2.png\" preu=\"2\"/>"
                                  "<a ord=\"9\" texto=\"Tres\" ima=\"3.png\" preu=\"3\"/>"
                                  "<b ord=\"9\" texto=\"Cuatro\" ima=\"4.png\" preu=\"4.5\"/></marcas>";
    // Both shelves: the simple one replaces the other.
    const TVariableQue& v = Lee(TCaminoXML::Pagina, Super() + Bloque("supera", aSuperA, false, -1, {}, sProductos));
    const TPropsSuperA* s = Widget<SA>(const_cast<TVariableQue&>(v));
    // The first shelf was built and then replaced by this one in the same pointer, so the cast to
    // the simple kind must succeed. The player file is replaced too, as both kinds write under the
    // field's name.
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ilLineas.Count(), 4);
    EXPECT_EQ(s->ilLineas[0]->ord, 0);   // not read on the page
    EXPECT_EQ(s->ilLineas[0]->precio, QStringLiteral("1,25"));
    EXPECT_EQ(s->ilLineas[3]->img, QStringLiteral("4.png"));
    EXPECT_EQ(s->sNomVar, QStringLiteral("P1"));
    pugi::xml_document d;
    const QByteArray sXML = LeerArchivoBytes(Carpeta() + QStringLiteral("P1.XML"));
    ASSERT_TRUE(d.load_buffer(sXML.constData(), size_t(sXML.size())));
    const pugi::xml_node b0 = d.child("super").child("balda");
    EXPECT_STREQ(b0.attribute("numero").value(), "0");
    // The field keeps the price as "1,25", while the player file has it with a point. "Uno" opens
    // the first shelf of the file and "Cuatro", the fourth product, the second.
    EXPECT_STREQ(b0.child("toy").attribute("price").value(), "1.25");
    EXPECT_STREQ(b0.child("toy").text().get(), "Uno");
    EXPECT_STREQ(b0.next_sibling("balda").child("toy").text().get(), "Cuatro");
    EXPECT_EQ(Lee(TCaminoXML::Macro, Bloque("supera", aSuperA, false, -1, {}, sProductos), "M2").nSuper != nullptr, true);
    // The macro road does read the order from the file: the second product has 8 there, where the
    // page pass leaves 0.
    EXPECT_EQ(Widget<SA>(Ultima())->ilLineas[1]->ord, 8);
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("M2.XML")));
    // No products: a file with no shelf; a failed block: none.
    Lee(TCaminoXML::Pagina, Bloque("supera", aSuperA, false), "VACIO");
    // A block read whole but with no products still gives a file, with an empty root. This differs
    // from a block that failed, which gives no file at all.
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("VACIO.XML")), QByteArray("<super/>"));
    QByteArray sRoto = sProductos;
    sRoto.replace(" ima=\"2.png\"", "");
    // The second product has no image: the first stays, the load goes on, and the player gets no
    // file with half a shelf.
    const TPropsSuperA& r = *Widget<SA>(Lee(TCaminoXML::Pagina, Bloque("supera", aSuperA, false, -1, {}, sRoto), "ROTO"));
    EXPECT_EQ(r.ilLineas.Count(), 1);
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("ROTO.XML")));
    // Row 6 is fvorder. The block fails among its settings, before the products.
    Lee(TCaminoXML::Pagina, Bloque("supera", aSuperA, false, 6), "SINORDEN");
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("SINORDEN.XML")));
}

// Items whose texts repeat the item before, change and come back each keep
// their own; a condition with the bytes of a text before keeps its paths.
TEST_F(WidgetsLegado, TextosQueSeRepitenEntreElementos)
{
    const QByteArray sImg = "&lt;img src=\"estudios/PRU/a.png\"&gt;";
    QByteArray sNueve;
    // Eight languages with the same short text and a ninth with an image make the first item
    // longer than the later ones. Texts read for it must not show up in items that have fewer.
    for (int i = 1; i < 9; ++i) sNueve += T(i, "x");
    // The condition of the second item has the same bytes as the last text of the first. On the
    // page a text loses the "estudios/PRU/" prefix and a condition does not, so a result kept for
    // the text must not be used for the condition.
    const QByteArray sItems = "<marcas><a><condicion>c</condicion><fijo>0</fijo><textos>" + sNueve + T(9, sImg) +
                              "</textos></a><b><condicion>" + sImg + "</condicion><textos>" + T(1, "x") + T(2, "y") +
                              "</textos></b><c><condicion>c</condicion><textos>" + T(1, "x") + T(2, "x") +
                              "</textos></c></marcas>";
    const TPropsRank& r = *Lee(TCaminoXML::Pagina, Bloque("rank", aRank, false, -1, {}, sItems)).nRank;
    ASSERT_EQ(r.ilLineas.Count(), 3);
    EXPECT_EQ(r.ilLineas[0]->RetornaTexto(9), QStringLiteral("<img src=\"a.png\">"));
    EXPECT_EQ(r.ilLineas[1]->sCondicion, QStringLiteral("<img src=\"estudios/PRU/a.png\">"));
    EXPECT_EQ(r.ilLineas[1]->RetornaTexto(2), QStringLiteral("y"));
    EXPECT_EQ(r.ilLineas[2]->RetornaTexto(2), QStringLiteral("x"));
    EXPECT_EQ(r.ilLineas[2]->sCondicion, QStringLiteral("c"));

    QByteArray sSuper = Super();
    // The product is left open inside its price caption, so that each use can add its own texts
    // and close it.
    const QByteArray sProducto = "<p balda=\"1\" ordh=\"1\" ordv=\"1\" hor=\"0\" ver=\"0\" marca=\"M\" pre=\"1\" "
                                 "ima=\"i.png\" condicion=\"\" ofe=\"\"><etipre>";
    // Two products are put before the end of the list. They share the text of language 1 and
    // differ in language 2, "otro" and then "price", and the last repeats the captions of the
    // first product of Super.
    sSuper.replace("</marcas>", QByteArray(sProducto + T(1, "pvp") + T(2, "otro") + "</etipre><etiofer/></p>" + sProducto +
                                    T(1, "pvp") + T(2, "price") + "</etipre><etiofer/></p></marcas>"));
    const TPropsSuper& p = *Widget<S>(Lee(TCaminoXML::Pagina, sSuper, "REP"));
    ASSERT_EQ(p.ilLineas.Count(), 4);
    EXPECT_EQ(p.ilLineas[0]->RetornaTexto(0, 2), QStringLiteral("price"));
    EXPECT_EQ(p.ilLineas[2]->RetornaTexto(0, 2), QStringLiteral("otro"));
    EXPECT_EQ(p.ilLineas[3]->RetornaTexto(0, 2), QStringLiteral("price"));
    EXPECT_EQ(p.ilLineas[3]->RetornaTexto(0, 1), QStringLiteral("pvp"));
}

TEST_F(WidgetsLegado, RankingYSlider)
{
    const TFormatoTemporal f(u'.');
    // Three items: one complete, one whose fijo is no number and whose texts are empty, and one
    // with nothing but an empty condition. All three are added, so the condition is the one
    // element an item must have.
    const QByteArray sItems = "<marcas><x><condicion>P1=1</condicion><fijo>1</fijo><textos>" +
                              T(1, "&lt;img src=\"estudios/PRU/a.png\"&gt;") + "</textos></x>"
                              "<y><condicion></condicion><fijo>x</fijo><textos/></y><z><condicion/></z></marcas>";
    const QByteArray sListas = "<fVtextolimpiar>" + T(1, "limpiar") + "</fVtextolimpiar><fVtextoSi>" + T(1, "si") +
                               "</fVtextoSi><fVtextoNo>" + T(1, "no") + "</fVtextoNo><fVtextoAviso>" + T(1, "aviso") +
                               "</fVtextoAviso><fVtextoquedan>" + T(1, "quedan") + "</fVtextoquedan><fVtextoNS>" +
                               T(1, "ns") + "</fVtextoNS><fVtextoNC>" + T(1, "nc") + "</fVtextoNC>";
    for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
        const TPropsRank& r = *Lee(k, Bloque("rank", aRank, false, -1, {}, sListas + sItems)).nRank;
        const char* aTextos[] = {"limpiar", "si", "no", "aviso", "quedan", "ns", "nc"};
        // The index follows the order of the lists in the file: clear, yes, no, warning,
        // remaining, and the two for NS and NC.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(r.RetornaTexto(i, 1), QLatin1String(aTextos[i]));
        ASSERT_EQ(r.ilLineas.Count(), 3);
        EXPECT_EQ(r.ilLineas[2]->ord, 2);
        EXPECT_EQ(r.ilLineas[0]->nFijo, 1);
        // Neither "x" nor a missing element is an error for this value; "x" gives 0.
        EXPECT_EQ(r.ilLineas[1]->nFijo, 0);
        EXPECT_EQ(r.ilLineas[0]->sCondicion, QStringLiteral("P1=1"));
        // On the page the image path loses the study's prefix. The brand texts of the ruler do it
        // the other way round, on the macro road, so the two must not share one rule.
        EXPECT_EQ(r.ilLineas[0]->RetornaTexto(1), k == TCaminoXML::Pagina ? QStringLiteral("<img src=\"a.png\">")
                                                                          : QStringLiteral("<img src=\"estudios/PRU/a.png\">"));
    }
    // An item without its condition is not added; on the page the flags are read next.
    const TVariableQue& v = Lee(TCaminoXML::Pagina, Bloque("rank", aRank, false, -1, {}, "<marcas><x/></marcas>") + "<scroll/>");
    EXPECT_TRUE(v.nRank->ilLineas.IsEmpty());
    EXPECT_EQ(v.nScroll, 1);

    const QByteArray sMarcas = "<marcas><a><condicion>P1&gt;2</condicion><textos>" + T(1, "&lt;img src=\"estudios/PRU/b.png\"&gt;") +
                               T(2, "dos") + "</textos></a><b><condicion/></b></marcas>";
    const QByteArray sNSNC = "<textoMax>" + T(1, "max") + "</textoMax><textoMin>" + T(1, "min") + "</textoMin><fVtextoNS>" +
                             T(1, "ns") + "</fVtextoNS><fVtextoNC>" + T(1, "nc") + "</fVtextoNC>";
    for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
        const TPropsSlider& s = *Lee(k, Bloque("slider", aSlider, false, -1, {}, sNSNC + sMarcas)).nSlider;
        // No row or element gives this value; it is what the widget has when it is built.
        EXPECT_EQ(s.fVtipo, QStringLiteral("basico"));
        EXPECT_EQ(s.RetornaTexto(0, 1), QStringLiteral("max"));
        EXPECT_EQ(s.RetornaTexto(1, 1), QStringLiteral("min"));
        EXPECT_EQ(s.RetornaTexto(2, 1), QStringLiteral("ns"));
        EXPECT_EQ(s.RetornaTexto(3, 1), QStringLiteral("nc"));
        ASSERT_EQ(s.ilLineas.Count(), 2);
        EXPECT_EQ(s.ilLineas[1]->ord, 1);
        EXPECT_EQ(s.ilLineas[0]->sCondicion, QStringLiteral("P1>2"));
        EXPECT_EQ(s.ilLineas[0]->RetornaTexto(1), k == TCaminoXML::Pagina ? QStringLiteral("<img src=\"b.png\">")
                                                                          : QStringLiteral("<img src=\"estudios/PRU/b.png\">"));
        // Without "fVbNS" none of the four is read, "fVbNC" there or not.
        const TPropsSlider& t = *Lee(k, Bloque("slider", aSlider, false, 24, {}, sNSNC + sMarcas)).nSlider;
        // Row 24 is the gate to the four that follow. Both settings stay "false" and both lists
        // empty, although fVbNC and the texts are in the file, and the reading goes on with the
        // two marks.
        EXPECT_EQ(t.fVbNS, QStringLiteral("false"));
        EXPECT_EQ(t.fVbNC, QStringLiteral("false"));
        EXPECT_TRUE(t.ilTextoNS.IsEmpty() && t.ilTextoNC.IsEmpty());
        EXPECT_EQ(t.ilLineas.Count(), 2);
    }
    // With "fVbNS" but not "fVbNC": the NS texts, then the block ends.
    const TPropsSlider& u = *Lee(TCaminoXML::Pagina, Bloque("slider", aSlider, false, 25, {}, sNSNC + sMarcas)).nSlider;
    // Row 25 is missing while fVbNS is there. The NS texts have been read by then, and the marks
    // after the missing row are not.
    EXPECT_EQ(u.RetornaTexto(2, 1), QStringLiteral("ns"));
    EXPECT_EQ(u.fVbNC, QStringLiteral("false"));
    EXPECT_TRUE(u.ilLineas.IsEmpty());
    // Reals get one attempt in the separator in force.
    const TFormatoTemporal coma(u',');
    const TPropsSlider& c = *Lee(TCaminoXML::Pagina, Bloque("slider", aSlider, false, 6, "0,5", sNSNC + sMarcas)).nSlider;
    // With the comma in force "0,5" is read as 0.5, while the next row, still written "10.25", is
    // not a real. There is no second try with the point, so the block ends at fVvfin, which keeps
    // 0.0.
    EXPECT_EQ(c.fVvini, 0.5);
    EXPECT_EQ(c.fVvfin, 0.0);
    EXPECT_TRUE(c.fVmarks.isEmpty() && c.ilLineas.IsEmpty());
    // The load must leave the separator as it found it, also when a block stopped on a real it
    // could not read.
    EXPECT_EQ(FormatoRegional().DecimalSeparator, u',');
}


// The ranking's fallbacks, each row missing or not a number, on each road
// (INT_MIN: the road raises); the font names that no entry holds as written.
TEST_F(WidgetsLegado, RespaldosDelRankingYFuentesSinEntrada)
{
    struct Caso {
        int nFila;
        QByteArray sEn;   // null: the row is left out
        int nPag, nMac;
    };
    // Marks a road that raises. It stands in the place of the expected number and cannot be
    // mistaken for one of the fallbacks, which are 0 and 1.
    constexpr int nFalla = INT_MIN;
    // Rows 9 and 10 fall back to 1 on both roads; rows 14 and 15 fall back to 0 on the page and
    // raise on the macro road. The "" of row 10 is a present element without text, which here
    // counts as no number, and "1.5" is no integer.
    const Caso casos[] = {
        {9, {}, 1, 1},   {9, "x", 1, 1},   {10, {}, 1, 1}, {10, "", 1, 1},
        {14, {}, 0, nFalla}, {14, "x", 0, nFalla}, {15, {}, 0, nFalla}, {15, "1.5", 0, nFalla},
    };
    for (const Caso& c : casos)
        for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
            const int nEsperado = k == TCaminoXML::Pagina ? c.nPag : c.nMac;
            const std::string sCaso = std::string(aRank[size_t(c.nFila)].sPag) + " [" + c.sEn.toStdString() + "] " +
                                      (k == TCaminoXML::Pagina ? "página" : "macro");
            bool fFallo = false;
            const TVariableQue& v = LeeAunqueFalle(k, Bloque("rank", aRank, false, c.nFila, c.sEn) + "<scroll/>", fFallo);
            EXPECT_EQ(fFallo, nEsperado == nFalla) << sCaso;
            // When the road raises there is no more to check: the rest of the block was not read.
            if (fFallo) continue;
            EXPECT_EQ(aRank[size_t(c.nFila)].valor(*v.nRank), QString::number(nEsperado)) << sCaso;
            // fVbNC is the last row, 82 in the table, so finding it there shows that the reading
            // went on after the fallback. In the cases where it is the row under test, the
            // fallback itself is expected.
            EXPECT_EQ(v.nRank->fVbNC, c.nFila == 15 ? nEsperado : 82) << sCaso;   // the rest is read
            EXPECT_EQ(v.nScroll, 1) << sCaso;
        }
    // "verdana" in lower case does not find the "Verdana" entry, so the match heeds capitals; it
    // gets the same family as an empty name. The macro road keeps either text as written.
    for (const char* sFuente : {"verdana", ""})
        for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro}) {
            const TPropsRank& r = *Lee(k, Bloque("rank", aRank, false, 2, sFuente)).nRank;
            EXPECT_EQ(r.fVfont, k == TCaminoXML::Pagina ? QStringLiteral("Arial, Helvetica, sans-serif")
                                                        : QString::fromUtf8(sFuente))
                << sFuente;
        }
}

TEST_F(WidgetsLegado, AyudaYLineasDelRegistro)
{
    // The log is global and off by default for the other tests, so it is switched on here and off
    // again at the end. The load lines go to the study's log, whose path is set to a file in the
    // test's folder.
    gComun.fLogActivo = true;
    gArchivo.sLogEstudio = Carpeta() + QStringLiteral("carga.log");
    const QByteArray sAyuda = "<ayuda>" + T(1, "&lt;img src=\"estudios/PRU/x.png\"&gt;") + T(2, "b") + T(2, "c") + "</ayuda>";
    // The ruler and the shelf come before the podium and do not raise when empty. The podium does,
    // so the log of this read has to stop at its line.
    const QByteArray sTodo = "<flash><a><propiedad>p</propiedad><valor/></a></flash><regla/><super/><podium/>";
    const TVariableQue& v = Lee(TCaminoXML::Pagina, sAyuda + "<rank/><flashcont/><slider/><supera/>");
    EXPECT_EQ(v.RetornaAyuda(1), QStringLiteral("<img src=\"x.png\">"));
    EXPECT_EQ(v.RetornaAyuda(2), QStringLiteral("c"));
    EXPECT_EQ(v.ilAyuda.Count(), 2);
    EXPECT_THROW(Lee(TCaminoXML::Pagina, sTodo), ECargaXML);   // the podium has no handler
    const TVariableQue& m = Lee(TCaminoXML::Macro, sAyuda);
    EXPECT_EQ(m.RetornaAyuda(1), QStringLiteral("<img src=\"estudios/PRU/x.png\">"));
    EXPECT_THROW(Lee(TCaminoXML::Pagina, "<ayuda><t><traduccion>x</traduccion></t></ayuda>"), ECargaXML);
    // The log has to be closed before it is read back, or its last lines might not be in the file
    // yet.
    CerrarLog();
    QStringList sl;
    // The message is what follows the second tab of a line; the fields before it are skipped. The
    // lines for the field itself and for the extra texts are left out, so that the list holds only
    // those of the blocks.
    for (const QString& s : QString::fromUtf8(LeerArchivoBytes(gArchivo.sLogEstudio)).split(QStringLiteral("\r\n")))
        if (s.section(u'\t', 2).startsWith(QLatin1String("      Carga de ")) &&
            !s.section(u'\t', 2).startsWith(QLatin1String("      Carga de variable ")) &&
            !s.section(u'\t', 2).startsWith(QLatin1String("      Carga de textos extra")))
            sl << s.section(u'\t', 2);
    // The blocks of one element log for every field, their element there or
    // not; the lists only when they hold items.
    const QStringList slBloques = {"      Carga de supermercado",   "      Carga de podium",
                                   "      Carga de regla caras",    "      Carga de supermercado a",
                                   "      Carga de ranking ",       "      Carga de contenedor flash ",
                                   "      Carga de slider "};
    // First read: the seven blocks and the help. Second: the Flash list, then the shelf and the
    // podium, where it raises. The macro read adds none of these lines. Last: the seven blocks
    // again and the help that fails. That makes 8 + 3 + 0 + 8 = 19 lines.
    const QStringList slEsperadas = slBloques + QStringList{"      Carga de ayuda", "      Carga de flash"} +
                                    slBloques.first(2) + slBloques + QStringList{"      Carga de ayuda"};
    EXPECT_EQ(sl, slEsperadas);
    gComun.fLogActivo = false;
}

TEST_F(WidgetsLegado, NombreQueNoEsDeCampoNoEscribeArchivos)
{
    // The name of the field would become the name of the player file. With a name that is also a
    // path the block is read as usual, but nothing is written.
    const TVariableQue& v = Lee(TCaminoXML::Pagina, Super() + "<fotopanel/>", "../FUERA");
    EXPECT_NE(v.nSuper, nullptr);
    EXPECT_EQ(v.nFotoPanel, 1);
    Lee(TCaminoXML::Pagina, Bloque("supera", aSuperA, false), "../../OTRO");
    QStringList sl;
    // The whole temporary folder is searched, with its subfolders, because a file built from such
    // a name would land outside the folder of the study.
    for (QDirIterator it(carpeta.Ruta(), {QStringLiteral("*.XML")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        sl << it.next();
    EXPECT_EQ(sl, QStringList());
}

TEST_F(WidgetsLegado, GuardadosYReabiertos)
{
    const TFormatoTemporal f(u'.');
    const QByteArray sMarcas = "<marcas><m n=\"0\" img=\"a.png\" col=\"255\" val=\"A\" cnd=\"\"><texto>" + T(1, "a") +
                               "</texto></m></marcas>";
    const QByteArray sProductosA = "<marcas><a texto=\"Uno\" ima=\"1.png\" preu=\"1,25\"/></marcas>";
    const QByteArray sItems = "<textoMax>" + T(1, "max") + "</textoMax><marcas><x><condicion></condicion><fijo>1</fijo><textos>" +
                              T(1, "uno") + "</textos></x></marcas>";
    // Each pair is the method of the field and its blocks. The method matters when saving: the
    // writer keeps a widget for the method that shows it, so the last pair, a ruler under method
    // 1, must be lost. Code below counts on that pair being last.
    const std::pair<int, QByteArray> aCampos[] = {
        {4, "<flash><a><propiedad>texto_min</propiedad><valor>" + T(1, "mín") + "</valor></a></flash>"},
        {5, Bloque("regla", aRegla, false, -1, {}, sMarcas)},
        {6, Super()},
        {7, Podium()},
        {8, Bloque("reglacaras", aReglaCaras, false)},
        {9, Bloque("supera", aSuperA, false, -1, {}, sProductosA)},
        {10, Bloque("rank", aRank, false, -1, {}, sItems)},
        {14, Bloque("flashcont", aFlashCont, false)},
        {15, Bloque("slider", aSlider, false, -1, {}, sItems)},
        {1, Bloque("regla", aRegla, false)},   // a method that shows no ruler
    };
    AnyadePagina(QStringLiteral("Pantalla 1"));
    NuevaPregunta(1, QStringLiteral("Q1"));
    int i = 0;
    for (const auto& [nMetodo, sXML] : aCampos) {
        // The fields are named W0, W1 and so on, and each is tied to question 1 of page 1 right
        // after its read, through the index it has just been given.
        Lee(TCaminoXML::Pagina, sXML, QByteArray("W" + QByteArray::number(i++)).constData(), nMetodo);
        AnyadeVariablePreg(1, 1, NumVariables() - 1);
    }
    const QString sKrm = Carpeta() + QStringLiteral("PRU.krm");
    {
        // The message replies are in force for the length of the save only, which is why it has
        // its own scope.
        const TRegistroMensajes si(nResSi);
        ASSERT_TRUE(Est().Guardar(sKrm));
    }
    // Sets aside the model as it was read, so that a new study can be opened in its place and the
    // saved file loaded into it. Both versions then exist side by side and are compared field by
    // field.
    const TModeloApartado leido;
    NuevoEstudio(QStringLiteral("Sin título"));
    ASSERT_TRUE(DameEstudio()->CargarKRM(sKrm));
    ASSERT_EQ(NumVariables(), leido.Variables.Count());
    // The last field is left out here because its ruler is meant to differ; it is checked on its
    // own after the loop.
    for (int k = 0; k + 1 < NumVariables(); ++k) {
        // The writer adds its player container to the Flash widgets.
        TVariableQue& w = *DameVariable(k);
        // Method 14 is the container itself and is compared as it is. For the others the container
        // found after reopening was not in the field that was read, as the inner check confirms,
        // so it is removed before the comparison.
        if (aCampos[k].first != 14 && w.nFlash) {
            EXPECT_FALSE(leido.Variables[k]->nFlash);
            w.nFlash.reset();
        }
        // DifiereWidgets gives an empty text for equal widgets. Comparing it with "" puts the
        // difference in the test's message.
        EXPECT_EQ(DifiereWidgets(*leido.Variables[k], *DameVariable(k)).toStdString(), "") << "método " << aCampos[k].first;
    }
    // The writer keeps a widget only for the method that shows it.
    EXPECT_EQ(DameVariable(NumVariables() - 1)->nRegla, nullptr);
}

}   // namespace

namespace {

// The attribute rows whose way of reading differs by road: each element
// changed or left out, read on the page pass, the study-level pass and the
// macro road.
class AtributosPorCamino : public EntornoLegado {
protected:
    // The field as the road leaves it; null when the read raised.
    const TVariableQue* Lee(TCaminoXML k, const QByteArray& sElemento)
    {
        // The element comes with n="0" and is renumbered to the next free index. The study-level
        // pass looks for its fields from the root, so for it the element is wrapped in the
        // elements of a whole study; the other two roads get the field element itself.
        TErrorXML err;
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        const int n = NumVariables();
        QByteArray s = sElemento;
        s.replace("<variable n=\"0\">", QByteArray("<variable n=\"" + QByteArray::number(n) + "\">"));
        if (k == TCaminoXML::Fija) s = "<sulvane><cuestionario><variables>" + s + "</variables></cuestionario></sulvane>";
        EXPECT_TRUE(CargaDocumentoXMLBytes(s, *docs.back(), err)) << err.sMotivo.toStdString();
        try {
            // The root goes in the load state, where CargaVariablesFijasXML finds it. The page
            // pass is handed its element directly, and the macro road does not use the state at
            // all.
            TCargaXML c{*DameEstudio(), QString(), docs.back()->document_element(), {}, 0, 0, 0, 0};
            if (k == TCaminoXML::Pagina) {
                CargaVariablePaginaXML(c, docs.back()->document_element());
            } else if (k == TCaminoXML::Fija) {
                CargaVariablesFijasXML(c);
            } else {
                RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("%papap"), tvNoDef));
                CargarVariableXML(*DameVariable(n), docs.back()->document_element(), false, false);
            }
        } catch (const ECargaXML&) {
            // A read that raised gives null, even though the field may be in the registry by then.
            // The caller compares that with a null expected value.
            return nullptr;
        }
        return DameVariable(n);
    }
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

TEST_F(AtributosPorCamino, CadaCaminoASuManera)
{
    struct Caso {
        const char* sNombre;
        QByteArray sCambio, sPor;
        std::function<QString(const TVariableQue&)> valor;
        // The members stand in the order page, study level, macro, and each row of the table must
        // follow it. The loop below puts them in another order.
        const char *sPag, *sFij, *sMac;   // nullptr: the road raises
    };
    const auto b = [](bool f) { return QString::fromLatin1(f ? "1" : "0"); };
    // Each row replaces one piece of a good field and gives the value expected on each road. For
    // example, posx "1.6" rounds to 2 on the page and at study level and raises on the macro road,
    // while "1,6" is read on the page alone, because the point is in force.
    const Caso casos[] = {
        {"nomvar", "<nomvar>W1</nomvar>", "<nomvar>w1</nomvar>", [](const TVariableQue& v) { return v.sNomVar; },
         "W1", "w1", "W1"},
        {"sin habil", "<habil>1</habil>", "", [&](const TVariableQue& v) { return b(v.fHabil); }, "1", "1", nullptr},
        {"habil x", "<habil>1</habil>", "<habil>x</habil>", [&](const TVariableQue& v) { return b(v.fHabil); }, "1", "1",
         nullptr},
        {"sin mostrarcod", "<mostrarcod>1</mostrarcod>", "",
         [&](const TVariableQue& v) { return b(v.fMostrarcod); }, "1", "0", nullptr},
        {"sin cuadro", "<cuadro>-1</cuadro>", "", [](const TVariableQue& v) { return Como(v.nCuadro); }, "-1", "-1",
         nullptr},
        {"tamanyo 12", "<tamanyo>0</tamanyo>", "<tamanyo>12</tamanyo>",
         [](const TVariableQue& v) -> QString { return Como(v.ntamanyo) + u'/' + Como(v.nPosMostrarCod); }, "12/0", "0/-1",
         "12/-1"},
        {"tamanyo -3", "<tamanyo>0</tamanyo>", "<tamanyo>-3</tamanyo>",
         [](const TVariableQue& v) { return Como(v.ntamanyo); }, "0", "0", "-3"},
        {"sin oculta", "<oculta>0</oculta>", "", [&](const TVariableQue& v) { return b(v.fOculta); }, "0", "0", nullptr},
        {"recal 0", "<oculta>0</oculta>", "<oculta>0</oculta><recal>0</recal>",
         [&](const TVariableQue& v) { return b(v.fRecalcular); }, "0", "1", "1"},
        {"ns", "<oculta>0</oculta>", "<oculta>0</oculta><ns>98</ns>", [](const TVariableQue& v) { return v.sNS; }, "98",
         "", "98"},
        {"sregla", "<oculta>0</oculta>", "<oculta>0</oculta><sregla>R</sregla>",
         [](const TVariableQue& v) { return v.sRegla; }, "R", "", ""},
        {"posx 1,6", "<posx>1</posx>", "<posx>1,6</posx>", [](const TVariableQue& v) { return Como(v.PosX); }, "2",
         nullptr, nullptr},
        {"posx 1.6", "<posx>1</posx>", "<posx>1.6</posx>", [](const TVariableQue& v) { return Como(v.PosX); }, "2", "2",
         nullptr},
        {"vari 2", "<vari>0</vari><preg>0</preg>", "<vari>2</vari><preg>1</preg><pag>3</pag>",
         [](const TVariableQue& v) { return Como(v.nPag); }, "3", "3", "0"},
        {"sin varabiertas", "<varabiertas></varabiertas>", "",
         [](const TVariableQue& v) { return v.sVarAbiertas; }, "", "", nullptr},
        {"fecha", "<tipovar>1</tipovar>", "<tipovar>6</tipovar>", [](const TVariableQue& v) { return Como(v.Metodo); },
         "0", "0", "1"},
        {"svarenlacecod", "<oculta>0</oculta>", "<oculta>0</oculta><svarenlacecod>X</svarenlacecod>",
         [](const TVariableQue& v) { return v.sVarEnlaceCod; }, "X", "", "X"},
    };
    for (const Caso& c : casos) {
        // The array is indexed with the number of the road, so it follows the order of the
        // enumeration and not that of Caso: page, macro, study level. If the enumeration changes,
        // this line has to change with it.
        const char* aEsperado[] = {c.sPag, c.sMac, c.sFij};
        for (const TCaminoXML k : {TCaminoXML::Pagina, TCaminoXML::Macro, TCaminoXML::Fija}) {
            const TFormatoTemporal f(u'.');
            // Each road of each case starts on a new study. Otherwise the name W1 would already be
            // taken by the field of the read before, and the results would depend on the order of
            // the cases.
            LiberaEstudio();
            LiberaRegistros();
            NuevoEstudio(QStringLiteral("Sin título"));
            const TVariableQue* v = Lee(k, Campo(0, "W1", {}).replace(c.sCambio, c.sPor));
            const char* e = aEsperado[int(k)];
            const std::string sCaso = std::string(c.sNombre) + " camino " + std::to_string(int(k));
            // An ASSERT, because both pointers are used below: past this line a field that exists
            // has an expected text.
            ASSERT_EQ(v != nullptr, e != nullptr) << sCaso;
            if (v) {
                EXPECT_EQ(c.valor(*v).toStdString(), e) << sCaso;
            }
        }
    }
}

// Within a write batch the shelves' files are those written without one;
// the failures are logged when the batch waits, in the order the files were
// asked for; a batch ended by an error has still written every file whole.
TEST_F(WidgetsLegado, LoteDeEscriturasComoSinLote)
{
    const QByteArray sProductos = "<marcas><a ord=\"1\" texto=\"Uno\" ima=\"1.png\" preu=\"1,25\"/></marcas>";
    // Reads the same nine fields under the given code. Fields 2 and 5 have the simple shelf and
    // the other six of the first eight the full one; the ninth has both. Each code has its own
    // folder, so the two runs can be compared file by file.
    const auto lee = [&](const QString& sCodigo) {
        Est().sCodigo = sCodigo;
        QDir().mkpath(Carpeta(sCodigo));
        for (int i = 0; i < 8; ++i)
            Lee(TCaminoXML::Pagina, i % 3 == 2 ? Bloque("supera", aSuperA, false, -1, {}, sProductos) : Super(),
                QByteArray("S" + QByteArray::number(i)).constData());
        // Both shelves of one field: one file, the last asked for.
        Lee(TCaminoXML::Pagina, Super() + Bloque("supera", aSuperA, false, -1, {}, sProductos), "AMBOS");
    };
    const auto archivos = [&](const QString& s) { return QDir(Carpeta(s)).entryList(QDir::Files); };
    lee(QStringLiteral("SIN"));
    {
        // The batch lives in its own scope: its end waits for the files, and none may be read
        // before that.
        TLoteEscrituras lote;
        lee(QStringLiteral("LOTE"));
    }
    ASSERT_EQ(archivos(QStringLiteral("SIN")).size(), 9);
    ASSERT_EQ(archivos(QStringLiteral("LOTE")), archivos(QStringLiteral("SIN")));
    for (const QString& s : archivos(QStringLiteral("SIN")))
        EXPECT_EQ(LeerArchivoBytes(Carpeta(QStringLiteral("LOTE")) + s), LeerArchivoBytes(Carpeta(QStringLiteral("SIN")) + s))
            << s.toStdString();
    // S2 holds the simple shelf alone. The field with both asks twice for the same file, and the
    // later request has to win also when the writes run in a batch.
    EXPECT_EQ(LeerArchivoBytes(Carpeta(QStringLiteral("LOTE")) + QStringLiteral("AMBOS.XML")),
              LeerArchivoBytes(Carpeta(QStringLiteral("LOTE")) + QStringLiteral("S2.XML")));

    // Targets that cannot be replaced (folders of their names).
    Est().sCodigo = QStringLiteral("PRU");
    // A folder with the name of the target makes the write fail without touching permissions. F2
    // is asked for before F1, so that the order in the log cannot be mistaken for an alphabetical
    // one.
    for (const char* s : {"F2", "F1"}) ASSERT_TRUE(QDir().mkpath(Carpeta() + s + QStringLiteral(".XML")));
    gComun.fLogActivo = true;
    {
        TLoteEscrituras lote;
        for (const char* s : {"F2", "OK", "F1"}) Lee(TCaminoXML::Pagina, Super(), s);
    }
    CerrarLog();
    gComun.fLogActivo = false;
    QStringList sl;
    // Failed writes go to the program's own log and not to the study's. The lines of interest
    // start with "XML " after the second tab.
    for (const QString& s : QString::fromUtf8(LeerArchivoBytes(gComun.sCarpetaPrograma + QStringLiteral("guarda.log")))
                                .split(QStringLiteral("\r\n")))
        if (s.section(u'\t', 2).startsWith(QLatin1String("XML "))) sl << s.section(u'\t', 2);
    ASSERT_EQ(sl.size(), 2);
    EXPECT_TRUE(sl[0].startsWith(QStringLiteral("XML ") + Carpeta() + QStringLiteral("F2.XML: "))) << sl[0].toStdString();
    EXPECT_TRUE(sl[1].startsWith(QStringLiteral("XML ") + Carpeta() + QStringLiteral("F1.XML: "))) << sl[1].toStdString();
    EXPECT_TRUE(sl[0].contains(QStringLiteral("No se puede escribir el archivo")));
    // The failures of its neighbours do not affect the file between them: it has the same content
    // as one written without a batch, since the same shelf gives the same file under another field
    // name.
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("OK.XML")),
              LeerArchivoBytes(Carpeta(QStringLiteral("SIN")) + QStringLiteral("S0.XML")));

    try {
        // The exception leaves the block after the write was asked for. The batch is destroyed on
        // the way out and has to wait for its file then too, so that E1.XML is complete by the
        // time the handler has run.
        TLoteEscrituras lote;
        Lee(TCaminoXML::Pagina, Super(), "E1");
        throw ECargaXML(QStringLiteral("fin"));
    } catch (const ECargaXML&) {
    }
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("E1.XML")),
              LeerArchivoBytes(Carpeta(QStringLiteral("SIN")) + QStringLiteral("S0.XML")));
    // No temporary file may remain in the folder, neither from the writes that failed nor from the
    // batch that was cut short.
    EXPECT_TRUE(QDir(Carpeta()).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

// A question's many fields, their widget blocks read ahead at once, give the
// fields, player files and failure of a read one at a time: shelves of both
// kinds (one a partly read one with no file, two on one field), ruler,
// ranking, slider, Flash properties, help and flags; then a field whose
// Flash properties fail ends the list at it.
TEST_F(WidgetsLegado, LeidosDeAntemanoComoUnoAUno)
{
    const QByteArray sProductosA = "<marcas><a ord=\"1\" texto=\"Uno\" ima=\"1.png\" preu=\"1,25\"/></marcas>";
    const QByteArray sMarcas = "<marcas><m n=\"0\" img=\"a.png\" col=\"255\" val=\"A\" cnd=\"\"><texto>" + T(1, "a") +
                               "</texto></m></marcas>";
    const QByteArray sItems = "<textoMax>" + T(1, "max") + "</textoMax><marcas><x><condicion></condicion><fijo>1</fijo><textos>" +
                              T(1, "uno") + "</textos></x></marcas>";
    // Eight kinds of field, used in turn. The first three write a player file; the seventh is a
    // shelf that stops at its panel and writes none, and the last has no blocks at all.
    const QByteArray aBloques[] = {
        Super(),
        Bloque("supera", aSuperA, false, -1, {}, sProductosA),
        Super() + Bloque("supera", aSuperA, false, -1, {}, sProductosA),
        Bloque("regla", aRegla, false, -1, {}, sMarcas) + Bloque("rank", aRank, false, -1, {}, sItems),
        Bloque("slider", aSlider, false, -1, {}, sItems) + "<fotopanel/><scroll/>",
        "<flash><a><propiedad>texto_min</propiedad><valor>" + T(1, "mín") + "</valor></a></flash><ayuda>" +
            T(1, "ayuda") + "</ayuda>",
        Super("<fVfixedpanel>true</fVfixedpanel>", ""),
        QByteArray(),
    };
    // Forty fields are five rounds of the eight kinds. The failing field, 33, falls inside the
    // fifth round, after 32, whose shelf does write its file.
    constexpr int nCampos = 40, nFalla = 33;
    // The list's elements, numbered from the registry's end; each read on
    // its own, or the list at once.
    const auto lee = [&](const QString& sCodigo, bool fLista, bool fConFallo) {
        Est().sCodigo = sCodigo;
        QDir().mkpath(Carpeta(sCodigo));
        QByteArray s = "<variables>";
        for (int i = 0; i < nCampos; ++i) {
            // A Flash property without its name ends the load on the page, as no handler catches
            // it there.
            const QByteArray w = fConFallo && i == nFalla ? QByteArray("<flash><a/></flash>") : aBloques[i % std::size(aBloques)];
            // The numbers go on from the present end of the registry. They are worked out before
            // the first field is read, while NumVariables() is still the base, so adding i gives
            // each field its future index.
            s += Campo(NumVariables() + i, QByteArray("C" + QByteArray::number(i)).constData(), w);
        }
        pugi::xml_document d;
        TErrorXML err;
        EXPECT_TRUE(CargaDocumentoXMLBytes(s + "</variables>", d, err)) << err.sMotivo.toStdString();
        // The list call takes its nodes in a vector. They point into d, which lives until this
        // function ends and so outlasts the batch.
        std::vector<pugi::xml_node> nodos;
        for (const pugi::xml_node& n : d.document_element().children()) nodos.push_back(n);
        const int nBase = NumVariables();
        TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
        bool fFallo = false;
        try {
            TLoteEscrituras lote;
            if (fLista) CargaVariablesPaginaXML(c, nodos);
            else
                for (const pugi::xml_node& n : nodos) CargaVariablePaginaXML(c, n);
        } catch (const ECargaXML&) {
            fFallo = true;
        }
        EXPECT_EQ(fFallo, fConFallo);
        return nBase;
    };
    for (const bool fConFallo : {false, true}) {
        const QString sUno = fConFallo ? QStringLiteral("UNOF") : QStringLiteral("UNO");
        const QString sLista = fConFallo ? QStringLiteral("LISTAF") : QStringLiteral("LISTA");
        const int nUno = lee(sUno, false, fConFallo);
        const int nLista = lee(sLista, true, fConFallo);
        // The field that fails is registered before it raises, so it counts: 33 good ones and
        // itself, 34 in all. The fields after it must not appear, even if their blocks had been
        // read ahead.
        const int nLeidos = fConFallo ? nFalla + 1 : nCampos;
        // The second run starts where the first ended, so the difference of the bases is the
        // number of fields that the first one registered.
        ASSERT_EQ(nLista - nUno, nLeidos);
        ASSERT_EQ(NumVariables() - nLista, nLeidos);
        for (int k = 0; k < nLeidos; ++k) {
            const TVariableQue& a = *DameVariable(nUno + k);
            const TVariableQue& b = *DameVariable(nLista + k);
            // The failing field is compared as well: what it holds after the error has to be the
            // same in both ways of reading.
            EXPECT_EQ(DifiereWidgets(a, b).toStdString(), "") << k;
            EXPECT_EQ(a.ilRefCod.Count(), b.ilRefCod.Count()) << k;
            EXPECT_EQ(a.nFotoPanel, b.nFotoPanel) << k;
            EXPECT_EQ(a.RetornaAyuda(1), b.RetornaAyuda(1)) << k;
        }
        const QStringList sl = QDir(Carpeta(sUno)).entryList(QDir::Files);
        // Five whole rounds give 5 * 3 = 15 files. With the failure at 33, four rounds give 12 and
        // field 32 one more, 13; the files of later fields must not be there.
        EXPECT_EQ(sl.size(), fConFallo ? 13 : 15);   // 3 of each 8 fields
        EXPECT_EQ(QDir(Carpeta(sLista)).entryList(QDir::Files), sl);
        for (const QString& f : sl)
            EXPECT_EQ(LeerArchivoBytes(Carpeta(sLista) + f), LeerArchivoBytes(Carpeta(sUno) + f)) << f.toStdString();
    }
}

// Without a study code a shelf is written nowhere; the log tells whether its
// file could have been built.
TEST_F(WidgetsLegado, SupermercadoSinCodigoSoloSeRegistra)
{
    // Without a code there is no folder to write to. The shelf is still built, so that an error in
    // its data is told apart from the missing folder.
    Est().sCodigo.clear();
    gComun.fLogActivo = true;
    // The first shelf has an offer that is no number, the second is the good one. The change
    // touches only the first product, the one with ofe="1".
    Lee(TCaminoXML::Pagina, Super(" ofe=\"1\"", " ofe=\"uno\""), "MALA");
    Lee(TCaminoXML::Pagina, Super(), "BUENA");
    CerrarLog();   // written in Windows-1252
    gComun.fLogActivo = false;
    QStringList sl;
    // Read as Latin-1, which agrees with Windows-1252 for the accented letters of these messages;
    // as UTF-8 they would be lost.
    for (const QString& s : QString::fromLatin1(LeerArchivoBytes(gComun.sCarpetaPrograma + QStringLiteral("guarda.log")))
                                .split(QStringLiteral("\r\n")))
        if (s.section(u'\t', 2).startsWith(QLatin1String("XML"))) sl << s.section(u'\t', 2);
    // The bad offer is reported as such, without the field's name, and the missing folder is not
    // mentioned for it. The good shelf gets as far as the write and is logged with its name and
    // the lack of a folder or code.
    EXPECT_EQ(sl, QStringList({"XML : oferta no válida", "XML BUENA: sin carpeta de estudios o código"}));
}

}   // namespace
