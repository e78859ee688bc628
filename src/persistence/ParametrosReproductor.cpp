/*
 * Turns the properties of a field's interactive widget into one text of key=value pairs joined by
 * "&", with one function for each kind of widget. Each function fills a local TParametros through
 * chained calls, so the order of the calls is the order of the pairs in the result. Colours,
 * integers, reals and logical values are first turned into text and then go through the same
 * append. Besides the properties, the result can depend on shared state: the editing language, the
 * current study's question colour and the regional decimal separator. Nothing is stored between
 * calls.
 */
#include "persistence/ParametrosReproductor.h"

#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// Pairs appended in order: the first without "&".
class TParametros {
public:
    // The separator depends on whether the text is still empty, so the first pair needs no special
    // call. An empty value still writes its key and "=", and returning the object itself is what
    // makes the chains possible.
    TParametros& Texto(const char* sClave, const QString& sValor)
    {
        if (!s.isEmpty()) s += QLatin1Char('&');
        s += QLatin1String(sClave);
        s += QLatin1Char('=');
        s += sValor;
        return *this;
    }
    TParametros& Entero(const char* sClave, int n) { return Texto(sClave, QString::number(n)); }
    TParametros& Color(const char* sClave, TColor c) { return Texto(sClave, ColoraHex(c)); }
    // The caller chooses the decimal separator, because not all widgets here are given the same
    // one.
    TParametros& Real(const char* sClave, double d, QChar cSep) { return Texto(sClave, FormatoGeneralReal(d, cSep)); }
    TParametros& Logico(const char* sClave, int n)
    {
        // Only 1 gives "true"; 0, -1 and 2 all give "false".
        return Texto(sClave, n == 1 ? QStringLiteral("true") : QStringLiteral("false"));
    }
    QString s;
};

// Without a current study the colour is 0, so the key that uses it is still written.
TColor ColorPregunta()
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ColorPre : 0;
}

QString SinComillas(QString s) { return s.remove(QLatin1Char('"')); }

}   // namespace

// The XML name joins the field name held in the properties and the editing language: "P1" in
// language 2 gives "P1_2.XML". The field itself is not consulted, so its parameter has no name.
QString FlashVarsRegla(const TVariableQue&, const TPropsRegla& r)
{
    TParametros p;
    p.Texto("path", QStringLiteral("/"))
        .Texto("xmlName", r.sNomVar + QLatin1Char('_') + QString::number(gEdicion.nIdiomaEdicion) + QStringLiteral(".XML"))
        .Texto("player", QStringLiteral("Explorer"))
        .Texto("order", r.fVorder)
        .Entero("decimals", r.fVdecimals)
        .Color("bgColor", ColorPregunta())
        .Color("brandBgColor", r.fVbrandBgColor)
        .Entero("brandTextSize", r.fVbrandTextSize)
        .Entero("brandMaxSize", r.fVbrandMaxSize)
        .Entero("brandAreaHeight", r.fVbrandAreaHeight)
        .Texto("rulerType", r.fVrulerType)
        .Entero("rulerHeight", r.fVrulerHeight)
        .Texto("rulerMinText", r.fVrulerMinText)
        .Texto("rulerMaxText", r.fVrulerMaxText)
        .Color("rulerColor", r.fVrulerColor)
        .Color("rulerLineColor", r.fVrulerLineColor)
        .Color("termoColor", r.fVtermoColor)
        .Texto("showRulerNumbers", r.fVshowRulerNumbers)
        .Texto("showValues", r.fVshowValues);
    return p.s;
}

QString FlashVarsReglaCaras(const TVariableQue& v, const TPropsReglaCaras& r)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    TParametros p;
    p.Texto("nomvar", v.sNomVar).Color("bgColor", ColorPregunta());
    // The three images are optional: their key appears only when a name is set, and the name gets
    // a leading "/".
    if (!r.fVrulerImage.isEmpty()) p.Texto("rulerImage", QLatin1Char('/') + r.fVrulerImage);
    if (!r.fVdialImage.isEmpty()) p.Texto("dialImage", QLatin1Char('/') + r.fVdialImage);
    if (!r.fVsmileyImages.isEmpty()) p.Texto("smileyImages", QLatin1Char('/') + r.fVsmileyImages);
    p.Texto("rulerType", r.fVrulerType)
        .Texto("rulerSections", r.fVrulerSections)
        .Texto("font", r.fVfont)
        .Entero("numDecimals", r.fVnumDecimals)
        .Color("rulerColor", r.fVrulerColor)
        .Color("outLineColor", r.fVoutLineColor)
        .Entero("rulerMargin", r.fVrulerMargin)
        .Entero("rulerHeight", r.fVrulerHeight)
        .Entero("smileyMinSize", r.fVsmileyMinSize)
        .Texto("smileyType", r.fVsmileyType);
    // For the two smiley colours 0 or less means not set and the key is left out; the other
    // colours are written whatever their value.
    if (r.fVsmileyColor > 0) p.Color("smileyColor", r.fVsmileyColor);
    if (r.fVsmileyColorOver > 0) p.Color("smileyColorOver", r.fVsmileyColorOver);
    // Here text 0 is the maximum and text 1 the minimum, while FlashVarsSlider takes its starting
    // text from 0 and its final one from 1.
    p.Texto("showCuts", r.fVshowCuts)
        .Entero("cutsNumber", r.fVcutsNumber)
        .Texto("showScale", r.fVshowScale)
        .Entero("minValue", r.fVminValue)
        .Entero("maxValue", r.fVmaxValue)
        .Texto("maxText", r.RetornaTexto(0, nIdioma))
        .Texto("minText", r.RetornaTexto(1, nIdioma))
        .Color("dialColor", r.fVdialColor);
    // The initial value is sent just when it differs from the minimum: with a minimum of 0, an
    // initial 0 adds no key and 2.5 adds gRetorno. The point is fixed as separator here, whatever
    // the regional settings.
    if (r.fVValorIni != double(r.fVminValue)) p.Real("gRetorno", r.fVValorIni, QLatin1Char('.'));
    return p.s;
}

// The XML name is taken from the field and carries no language, unlike the one in FlashVarsRegla.
// The language and the hidden brands are fixed texts, so they do not follow the editing state.
QString FlashVarsPodium(const TVariableQue& v, const TPropsPodium& r)
{
    TParametros p;
    p.Texto("path", QStringLiteral("/"))
        .Texto("xmlName", v.sNomVar + QStringLiteral(".xml"))
        .Texto("lang", QStringLiteral("es"))
        .Texto("interfaz", QStringLiteral("Explorer"))
        .Texto("order", r.fVorder)
        .Texto("showBrands", QStringLiteral("false"))
        .Color("brandBgColor", r.fVbrandBgColor)
        .Entero("brandTextSize", r.fVbrandTextSize)
        .Color("brandTextColor", r.fVbrandTextColor)
        .Entero("brandMaxSize", r.fVbrandMaxSize)
        .Texto("font", r.fVfont)
        .Color("bgColor", ColorPregunta())
        .Color("podiumColor", r.fVpodiumColor)
        .Color("podiumOutColor", r.fVpodiumOutColor)
        .Color("podiumOverColor", r.fVpodiumOverColor)
        .Texto("podiumFont", r.fVpodiumFont)
        .Entero("podiumNumberSize", r.fVpodiumNumberSize)
        .Color("podiumNumberColor", r.fVpodiumNumberColor)
        .Texto("type", r.fVtype)
        .Entero("podiumLevels", r.fVpodiumLevels)
        .Texto("podiumPosition", r.fVpodiumPosition)
        .Texto("podiumOrder", r.fVpodiumOrder)
        .Texto("showToolTip", r.fVshowToolTip)
        .Color("ToolTipColor", r.fVToolTipColor)
        .Color("ToolTipLineColor", r.fVToolTipLineColor);
    return p.s;
}

QString FlashVarsRank(const TVariableQue&, const TPropsRank& r)
{
    // Two parallel lists with one entry per line, joined by "#". Three lines whose nFijo is 0, 1
    // and 0 give showmarcas=1#1#1 and marcasfijas=0#1#0. Both must keep the same length and order,
    // and with no lines both keys stay with an empty value.
    QStringList slMostrar, slFijas;
    for (const auto& l : r.ilLineas) {
        slMostrar << QStringLiteral("1");
        slFijas << QString::number(l->nFijo);
    }
    TParametros p;
    p.Texto("showmarcas", slMostrar.join(QLatin1Char('#')))
        .Texto("marcasfijas", slFijas.join(QLatin1Char('#')))
        .Entero("movim", r.fVmovim)
        .Entero("minmarca", r.fVminmarca)
        .Texto("aleatorio", r.fValeatorio)
        .Entero("completo", r.fVcompleto)
        .Color("colorf", r.fVcolorf)
        .Color("colorb", r.fVcolorb)
        .Texto("font", SinComillas(r.fVfont))
        .Color("font_color", r.fVfont_color)
        .Entero("font_tam", r.fVfont_tam)
        .Entero("font_negrita", r.fVfont_negrita)
        .Entero("font_cursiva", r.fVfont_cursiva)
        .Entero("blimpiar", r.fVblimpiar)
        .Entero("mosquedan", r.fVmosquedan)
        .Entero("mosNS", r.fVbNS)
        .Entero("mosNC", r.fVbNC)
        .Entero("columnas", r.fVColumnas);
    return p.s;
}

QString FlashVarsSlider(const TVariableQue&, const TPropsSlider& r)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // The two ends of the scale are written with the regional decimal separator, so the same study
    // can give different texts under different regional settings.
    const QChar cSep = FormatoRegional().DecimalSeparator;
    TParametros p;
    p.Texto("tipo", QStringLiteral("basico"))
        .Entero("heightRect", r.fVheightRect)
        .Color("colorRect", r.fVcolorRect)
        .Color("colorLineRect", r.fVcolorLineRect)
        .Color("colorRelleno", r.fVcolorRelleno)
        .Texto("selector", r.fVselector)
        .Texto("mosetiq", r.fVmosetiq)
        .Real("vini", r.fVvini, cSep)
        .Real("vfin", r.fVvfin, cSep)
        .Texto("textini", r.RetornaTexto(0, nIdioma))
        .Texto("textfin", r.RetornaTexto(1, nIdioma))
        .Texto("textfont", SinComillas(r.fVtextfont))
        .Color("textfontColor", r.fVtextfontColor)
        .Entero("textfontSize", r.fVtextfontSize)
        .Logico("textfontBold", r.fVtextfontBold)
        .Logico("textfontItalic", r.fVtextfontItalic)
        .Texto("marks", r.fVmarks)
        .Color("secLineColor", r.fVsecLineColor)
        .Texto("tipopasos", r.fVtipopasos)
        .Entero("numDecimals", r.fVnumDecimals)
        .Texto("aleatorio", r.fValeatorio)
        .Texto("font", SinComillas(r.fVfont))
        .Color("fontColor", r.fVfontColor)
        .Entero("fontSize", r.fVfontSize)
        .Logico("fontBold", r.fVfontBold)
        .Logico("fontItalic", r.fVfontItalic)
        .Texto("vishint", r.fVvishint)
        .Texto("mosNS", r.fVbNS)
        .Texto("mosNC", r.fVbNC);
    return p.s;
}
