#include "dialogs/fields/MetodosCampo.h"

#include "model/Tipos.h"

namespace {

// The field classes the tables tell apart, as bits so one row serves several.
enum : unsigned { kArbol = 1, kCat = 2, kMul = 4, kNum = 8, kAlf = 16, kFechaHora = 32, kOtro = 64 };
enum TRequisito { rCualquiera, rSinCodigos, rConCodigos };

unsigned Clase(const TCampoMetodo& c)
{
    if (c.fArbol) return kArbol;
    switch (c.nTipo) {
    case tvCatNom: return kCat;
    case tvMul: return kMul;
    case tvNumMet:
    case tvNumOrd: return kNum;
    case tvAlf: return kAlf;
    case tvFec:
    case tvHor: return kFechaHora;
    default: return kOtro;
    }
}

bool Cumple(TRequisito r, bool fCodigos)
{
    return r == rCualquiera || (r == rConCodigos) == fCodigos;
}

// Captions offered, in order.
struct TOfrecido {
    unsigned nClases;
    const char* sCaption;
    TRequisito req;
};
const TOfrecido aOfrecidos[] = {
    {kArbol, kMetRadio, rCualquiera},       {kArbol, kMetBotones, rCualquiera},
    {kArbol, kMetDesplegable, rCualquiera}, {kArbol, kMetLista, rCualquiera},
    {kCat | kNum | kMul | kAlf, kMetTexto, rCualquiera},
    {kAlf, kMetMultilinea, rCualquiera},
    {kCat | kNum | kAlf, kMetRadio, rConCodigos},
    {kMul, kMetCheck, rConCodigos},
    {kCat | kNum | kMul | kAlf, kMetBotones, rConCodigos},
    {kCat | kNum | kAlf, kMetDesplegable, rConCodigos},
    {kCat | kNum | kMul | kAlf, kMetLista, rConCodigos},
    {kCat, kMetSlider, rConCodigos},
    {kNum, kMetSlider, rCualquiera},
};

// Stored pair -> caption. sCaption nullptr: the second caption offered;
// kBotonesSegun: "Botones" with fBotones, else the class's own buttons.
const char kBotonesSegun[] = "";
enum TExtra { eNo, eSub1, eSub2, eSub3, eSub23 };
struct TFilaSeleccion {
    unsigned nClases;
    TRequisito req;
    int nMetodo;
    int nSubMin, nSubMax;
    const char* sCaption;
    TExtra extra;
    bool fLayout;
    bool fPlaceholder;
    bool fOpciones;
};
const TFilaSeleccion aSelecciones[] = {
    {kArbol, rCualquiera, 1, 0, 3, kBotonesSegun, eSub23, true, false, false},
    {kArbol, rCualquiera, 2, 0, 99, kMetDesplegable, eNo, false, false, false},
    {kArbol, rCualquiera, 3, 0, 99, kMetLista, eNo, false, false, false},
    {kArbol, rCualquiera, 4, 0, 99, kMetLista, eNo, false, false, false},
    {kCat | kNum, rCualquiera, 0, 0, 1, kMetTexto, eSub1, false, true, false},
    {kCat | kNum, rSinCodigos, 4, 0, 99, nullptr, eNo, false, false, false},
    {kCat | kNum, rSinCodigos, 16, 0, 99, nullptr, eSub2, false, false, true},
    {kCat | kNum, rConCodigos, 1, 0, 3, kBotonesSegun, eSub23, true, false, false},
    {kCat | kNum, rConCodigos, 2, 0, 99, kMetDesplegable, eNo, false, false, false},
    {kCat | kNum, rConCodigos, 3, 0, 99, kMetLista, eNo, false, false, false},
    {kCat | kNum, rConCodigos, 4, 0, 99, kMetSlider, eNo, false, false, false},
    {kCat | kNum, rConCodigos, 16, 0, 99, kMetSlider, eSub2, false, false, true},
    {kMul, rCualquiera, 0, 0, 1, kMetTexto, eSub1, false, true, false},
    {kMul, rConCodigos, 1, 0, 3, kBotonesSegun, eSub23, true, false, false},
    {kMul, rConCodigos, 2, 0, 99, kMetLista, eNo, false, false, false},
    {kAlf, rCualquiera, 0, 0, 1, kMetTexto, eSub1, false, true, false},
    {kAlf, rCualquiera, 0, 2, 3, kMetMultilinea, eSub3, false, true, false},
    {kAlf, rConCodigos, 1, 0, 3, kBotonesSegun, eSub23, true, false, false},
    {kAlf, rConCodigos, 2, 0, 99, kMetDesplegable, eNo, false, false, false},
    {kAlf, rConCodigos, 3, 0, 99, kMetLista, eNo, false, false, false},
};

bool ExtraMarcado(TExtra e, int nSub)
{
    switch (e) {
    case eSub1: return nSub == 1;
    case eSub2: return nSub == 2;
    case eSub3: return nSub == 3;
    case eSub23: return nSub == 2 || nSub == 3;
    default: return false;
    }
}

// Caption -> pair.
enum TSub { sPorLayout, sCero, sExtra01, sExtra23, sSliderMantiene, sSlider0 };
struct TFilaDerivacion {
    unsigned nClases;
    TRequisito req;
    const char* sCaption;   // kBotonesSegun: any of the three buttons captions
    int nMetodo;
    TSub sub;
    bool fLayout;        // layout combo and "No alternar colores"
    bool fOcultaExtra;   // "Ver texto extra" hidden
    bool fPlaceholder;
    bool fOpciones;
};
const TFilaDerivacion aDerivaciones[] = {
    {kArbol, rCualquiera, kBotonesSegun, 1, sPorLayout, true, false, false, false},
    {kArbol, rCualquiera, kMetDesplegable, 2, sCero, false, true, false, false},
    {kArbol, rCualquiera, kMetLista, 3, sCero, false, true, false, false},
    {kCat | kNum, rCualquiera, kMetTexto, 0, sExtra01, false, false, true, false},
    {kNum, rSinCodigos, kMetSlider, 16, sSliderMantiene, false, false, false, true},
    {kCat | kNum, rConCodigos, kBotonesSegun, 1, sPorLayout, true, false, false, false},
    {kCat | kNum, rConCodigos, kMetDesplegable, 2, sCero, false, true, false, false},
    {kCat | kNum, rConCodigos, kMetLista, 3, sCero, false, true, false, false},
    {kCat | kNum, rConCodigos, kMetSlider, 16, sSlider0, false, false, false, true},
    {kMul, rCualquiera, kMetTexto, 0, sExtra01, false, false, true, false},
    {kMul, rConCodigos, kBotonesSegun, 1, sPorLayout, true, false, false, false},
    {kMul, rConCodigos, kMetLista, 2, sCero, false, true, false, false},
    {kAlf, rCualquiera, kMetTexto, 0, sExtra01, false, false, true, false},
    {kAlf, rCualquiera, kMetMultilinea, 0, sExtra23, false, false, true, false},
    {kAlf, rConCodigos, kBotonesSegun, 1, sPorLayout, true, false, false, false},
    {kAlf, rConCodigos, kMetDesplegable, 2, sCero, false, true, false, false},
    {kAlf, rConCodigos, kMetLista, 3, sCero, false, true, false, false},
};

bool EsBotones(const QString& s)
{
    return s == QLatin1String(kMetRadio) || s == QLatin1String(kMetCheck) || s == QLatin1String(kMetBotones);
}

void VisibilidadComun(const TCampoMetodo& c, const QString& sCaption, bool fBotones, TVisibilidadMetodo& v)
{
    v.fPosTexto = EsBotones(sCaption);
    v.fBusqueda = sCaption == QLatin1String(kMetDesplegable);
    v.fOrdenSel = c.nTipo == tvMul && fBotones;
}

}   // namespace

QStringList CaptionsMetodo(const TCampoMetodo& c, bool* fVerTarjeta)
{
    const unsigned k = Clase(c);
    QStringList l;
    for (const TOfrecido& o : aOfrecidos)
        if ((o.nClases & k) && Cumple(o.req, c.fCodigos)) l << QString::fromUtf8(o.sCaption);
    if (fVerTarjeta) *fVerTarjeta = c.fCodigos && (k & (kCat | kMul | kNum | kAlf));
    return l;
}

TSeleccionMetodo SeleccionaMetodo(const TCampoMetodo& c, int nMetodo, int nSubMetodo, bool fBotones,
                                  int nPosicionTextoCod, int* nPosTexto)
{
    TSeleccionMetodo r;
    TVisibilidadMetodo& v = r.vis;
    const QStringList l = CaptionsMetodo(c, &v.fVerTarjeta);
    const unsigned k = Clase(c);
    if (k == kFechaHora) {
        v.fMetodo = false;
        v.fVerTextoExtra = true;
        v.fTextoExtra = nSubMetodo == 1;
        v.fPlaceholder = true;
        return r;
    }
    for (const TFilaSeleccion& f : aSelecciones) {
        if (!(f.nClases & k) || !Cumple(f.req, c.fCodigos) || f.nMetodo != nMetodo) continue;
        if (nSubMetodo < f.nSubMin || nSubMetodo > f.nSubMax) continue;
        QString s;
        if (!f.sCaption) s = l.value(1);
        else if (f.sCaption == kBotonesSegun)
            s = QString::fromUtf8(fBotones ? kMetBotones : (k == kMul ? kMetCheck : kMetRadio));
        else s = QString::fromUtf8(f.sCaption);
        if (!l.contains(s)) continue;
        r.sCaption = s;
        v.fTextoExtra = ExtraMarcado(f.extra, nSubMetodo);
        v.fPlaceholder = f.fPlaceholder;
        v.fOpciones = f.fOpciones;
        if (f.fLayout) {
            v.fLayout = true;
            v.nLayout = (nSubMetodo == 1 || nSubMetodo == 3) ? nLayoutHorizontal : nLayoutVertical;
        }
        break;
    }
    const bool fTextoMul = k == kMul || k == kAlf;
    v.fVerTextoExtra = nMetodo == 0 || nMetodo == 1 || (!fTextoMul && nMetodo == 16);
    if (r.sCaption.isEmpty()) r.sCaption = l.value(0);
    v.fNoAlternar = k != kArbol && EsBotones(r.sCaption);
    v.fFilasCol = nMetodo == 1;
    v.fColumnas = nSubMetodo == 1 || nSubMetodo == 3;
    VisibilidadComun(c, r.sCaption, fBotones, v);
    if (nPosTexto) *nPosTexto = v.fPosTexto && nPosicionTextoCod > 0 ? nPosicionTextoCod : 0;
    return r;
}

TDerivacionMetodo DerivaMetodo(const TCampoMetodo& c, const QString& sCaption, int nLayout, bool fTextoExtra,
                               int nMetodo, int nSubMetodo)
{
    TDerivacionMetodo r;
    r.nMetodo = nMetodo;
    r.nSubMetodo = nSubMetodo;
    r.nLayout = nLayout;
    TVisibilidadMetodo& v = r.vis;
    CaptionsMetodo(c, &v.fVerTarjeta);
    v.fVerTextoExtra = true;
    const unsigned k = Clase(c);
    if (k == kFechaHora) {
        v.fMetodo = false;
        v.fPlaceholder = true;
        return r;
    }
    for (const TFilaDerivacion& f : aDerivaciones) {
        if (!(f.nClases & k) || !Cumple(f.req, c.fCodigos)) continue;
        const bool fCoincide = f.sCaption == kBotonesSegun ? EsBotones(sCaption) : sCaption == QLatin1String(f.sCaption);
        if (!fCoincide) continue;
        r.nMetodo = f.nMetodo;
        switch (f.sub) {
        case sPorLayout:
            if (r.nLayout == nLayoutNinguno) r.nLayout = nLayoutVertical;
            r.nSubMetodo = (r.nLayout == nLayoutHorizontal ? 1 : 0) + (fTextoExtra ? 2 : 0);
            break;
        case sCero: r.nSubMetodo = 0; break;
        case sExtra01: r.nSubMetodo = fTextoExtra ? 1 : 0; break;
        case sExtra23: r.nSubMetodo = fTextoExtra ? 3 : 2; break;
        case sSliderMantiene:
            if (fTextoExtra) r.nSubMetodo = 2;
            break;
        case sSlider0: r.nSubMetodo = fTextoExtra ? 2 : 0; break;
        }
        v.fLayout = v.fNoAlternar = f.fLayout;
        if (f.fOcultaExtra) v.fVerTextoExtra = false;
        v.fPlaceholder = f.fPlaceholder;
        v.fOpciones = f.fOpciones;
        r.fBotones = f.sCaption == kBotonesSegun && sCaption == QLatin1String(kMetBotones);
        break;
    }
    v.nLayout = r.nLayout;
    v.fFilasCol = EsBotones(sCaption);
    v.fColumnas = r.nLayout == nLayoutHorizontal;
    VisibilidadComun(c, sCaption, r.fBotones, v);
    return r;
}
