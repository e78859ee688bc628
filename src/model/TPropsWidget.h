/*
 * Holds the settings of each answer widget as plain public fields, with default values that apply
 * until something writes them. Settings objects derive from TPropsWidget and cannot be copied,
 * while their lines and the player properties derive from TExpComp and so can carry a condition.
 * Texts that vary by language sit in TListaTxt lists, reached through GuardaTexto and RetornaTexto
 * with a language and, where a class has several lists, a selector. The link to the answer field
 * is its name alone.
 */
#pragma once
// Property objects of the interactive answer widgets a field refers to: the
// ruler with brands, the supermarket and the simple shelf, the podium, the
// smiley-face ruler, the ranking, the slider, the player container and the
// HTML5 widget, with their lines and per-language texts. Each object owns its
// lines, lists and holders; sNomVar names the field it belongs to.
#include "common/EstilosTexto.h"
#include "model/TExpComp.h"

// Common base of the property objects that are no condition holders.
class TPropsWidget {
public:
    // Must be spelled out: declaring the copy constructor below removes the implicit default one.
    TPropsWidget() = default;
    // With copying deleted and no move declared, derived objects can be neither copied nor moved;
    // pass them by pointer or reference.
    TPropsWidget(const TPropsWidget&) = delete;
    TPropsWidget& operator=(const TPropsWidget&) = delete;
    // Virtual, so that deleting through a TPropsWidget pointer also frees the lines and texts of
    // the derived class.
    virtual ~TPropsWidget() = default;
};

// A named player property with one value per language.
class TPropsFlash : public TExpComp {
public:
    // The name decides how the values are read and whether the property counts as a brand, and it
    // is compared with case: "Marcas0" is not "marcas0".
    QString sPropiedad;
    TListaTxt<TTXTFlash> ilValores;

    // The language is passed on for every property, even those for which RetornaProp ignores it.
    void GuardaProp(int nIdioma, const QString& sTexto) { GuardaTxt(ilValores, nIdioma, sTexto); }
    // The value of the language for the per-language properties ("texto_min",
    // "texto_max", "texto_check", "textos…"); the first value for any other.
    QString RetornaProp(int nIdioma) const;
};

// Unlike the other widgets with repeated elements, it has no line class: a brand is spread over
// several named properties that share a number. Removing a brand from the middle therefore means
// renumbering the later ones, or NumMarcasRegla stops at the gap.
class TPropsRegla : public TPropsWidget {
public:
    // Both limits start at 0, so the range has no width until they are set.
    int fVMinimo = 0;
    int fVMaximo = 0;
    QString fVshowValues;
    QString fVorder;
    int fVdecimals = 0;
    TColor fVbgColor = 0;
    TColor fVbrandBgColor = 0;
    int fVbrandTextSize = 0;
    int fVbrandMaxSize = 0;
    int fVbrandAreaHeight = 0;
    QString fVrulerType;
    QString fVshowRulerNumbers;
    TColor fVrulerColor = 0;
    TColor fVtermoColor = 0;
    TColor fVrulerLineColor = 0;
    int fVrulerHeight = 0;
    // Plain strings with no per-language list beside them in this class.
    QString fVrulerMinText;
    QString fVrulerMaxText;
    // Brand k: "marcas"+k, "imagenes"+k, "colores"+k, "textos"+k.
    TListaPropia<TPropsFlash> ilFlash;
    // Nothing here follows a rename of the field; whoever renames it must write the new name here
    // as well.
    QString sNomVar;
    // Spelled flashVars here but flashvars in the other widgets that have it, which matters to
    // code written once for several classes.
    QString flashVars, gretorno, showbrands;
};

// Number of brands: properties "marcas0", "marcas1" … counted in list order
// (marcas0, marcas1, marcas3 count 2).
int NumMarcasRegla(const TPropsRegla& r);

class TLineasSuper : public TExpComp {
public:
    // All positions start at 0, so lines that were not placed share the same one.
    int balda = 0, ordh = 0, ordv = 0, hor = 0, ver = 0;
    // Price and offer are text, so nothing here checks that they hold a number.
    QString precio, oferta, imagen, marca;
    TListaTxt<TTXTText> ilEtiPrec, ilEtiOfer;

    // nTipo 0 price caption, any other the offer caption.
    void GuardaTexto(int nTipo, int nIdioma, const QString& sTexto);
    // There is no invalid selector: 2 or -1 reads the offer caption, where
    // TPropsSuper::RetornaTexto would return an empty string for a number outside its range.
    QString RetornaTexto(int nTipo, int nIdioma) const;
};

// Has a single text list, so its accessors take a language and no selector.
class TLineasPanSuper : public TExpComp {
public:
    int ord = 0;
    QString img;
    TListaTxt<TTXTText> iltexto;
    int px = 0;

    void GuardaTexto(int nIdioma, const QString& sTexto) { GuardaTxt(iltexto, nIdioma, sTexto); }
    QString RetornaTexto(int nIdioma) const { return RetornaTxt(iltexto, nIdioma); }
};

class TReferSuper : public TExpComp {
public:
    QString sReferencia;
};

// Owns three independent lists: the shelf lines, the references and the panel lines. Its texts
// form two selector families with separate numbering, so selector 0 means a different text in
// GuardaTexto and in GuardaTextoFijo.
class TPropsSuper : public TPropsWidget {
public:
    TListaPropia<TLineasSuper> ilLineas;
    TListaPropia<TReferSuper> ilReferencias;
    QString sNomVar;
    // Text here, while the ruler and the simple shelf keep the same setting as an int.
    QString fVdecimals;
    TColor fVbgColor = 0;
    QString fVfont;
    QString fVtype;
    int fVshelfHeight = 0;
    TColor fVshelfColor = 0, fVshelfBgColor = 0;
    QString fVshowTotal;
    QString fVcartPosition;
    QString fVcartFixed;
    int fVcartSize = 0;
    TColor fVcartColor = 0, fVcartBgColor = 0, fVcartOutline = 0, fVcartTextColor = 0, fVcartTextBgColor = 0,
           fVcartTextItemColor = 0;
    TColor fVbuttonsColor = 0, fVbuttonsOverColor = 0, fVbuttonsOutline = 0, fVbuttonsTextColor = 0;
    QString fVorder;
    QString fVshowNames;
    QString fVshowPrices;
    TColor fVpriceColor = 0, fVpriceOutline = 0, fVpriceTextColor = 0;
    int fVpriceTextSize = 0;
    int fVshowtextPrices = 0;
    QString fVtextprices;
    // Alignment and position start with usable words; most of the neighbouring strings start
    // empty.
    QString fVtextpricesalign = QStringLiteral("center");
    QString fVtextpricespos = QStringLiteral("antes");
    QString fVshowOffer;
    int fVofferWidth = 0;
    TColor fVofferColor = 0, fVofferOutline = 0, fVofferTextColor = 0;
    int fVshowtextOffer = 0;
    QString fVtextoffers;
    QString fVtextoffersalign = QStringLiteral("center");
    QString fVtextofferspos = QStringLiteral("antes");
    QString fVshelfScroll;
    // A flag kept as text. Compare it with "true" or "false": testing for an empty string would
    // take "false" as set.
    QString fVmaxProductsBuy = QStringLiteral("false");
    // These four lists are declared in a different order from their selector numbers; the table in
    // ListaTexto decides, not the position here.
    TListaTxt<TTXTText> iltxtmaxProductsBuy;
    QString fVminProductsBuy = QStringLiteral("false");
    TListaTxt<TTXTText> iltxtminProductsBuy;
    QString fVmaxPriceBuy = QStringLiteral("false");
    TListaTxt<TTXTText> iltxtmaxPriceBuy;
    QString fVminPriceBuy = QStringLiteral("false");
    TListaTxt<TTXTText> iltxtminPriceBuy;
    QString fVfixedpanel = QStringLiteral("false");
    QString fVfixpanTrasparent = QStringLiteral("false");
    // White, and mid grey on the next line. Each has three equal bytes (255 and 102), so the
    // colours come out the same whether red or blue is the low byte.
    TColor fVfixpanColor = 0xFFFFFF;
    TColor fVfixpanLineColor = 0x666666;
    QString fVfixpanSombra = QStringLiteral("false");
    QString fVfixpanimg;
    QString fVfixpantxt;
    QString fVfixtxtfont = QStringLiteral("Arial");
    int fVfixtxtSize = 12;
    TListaPropia<TLineasPanSuper> ilLinPanSuper;
    // Declared in selector order, 0 to 4.
    TListaTxt<TTXTText> ilEtiCompra, ilEtiCarro, ilEtiDevolver, ilEtiAnyadir, ilEtiMoneda;
    QString fVSavePrices = QStringLiteral("false");
    QString flashvars, gretorno, showproducts, prices, offers;

    // nTipo 0 maximum products, 1 maximum price, 2 minimum products, 3
    // minimum price; another selects nothing.
    void GuardaTexto(int nTipo, int nIdioma, const QString& sTexto);
    // An unknown selector reads as an empty string, and the matching write is dropped without
    // notice.
    QString RetornaTexto(int nTipo, int nIdioma) const;
    // nTipo 0 buy, 1 cart, 2 return, 3 add, 4 currency.
    void GuardaTextoFijo(int nTipo, int nIdioma, const QString& sTexto);
    QString RetornaTextoFijo(int nTipo, int nIdioma) const;

    // The list of the selector; null outside the range.
    TListaTxt<TTXTText>* ListaTexto(int nTipo);
    TListaTxt<TTXTText>* ListaTextoFijo(int nTipo);
    // Reuses the non-const lookup so that one table serves both. The lookup changes nothing, and
    // the result becomes const again on return.
    const TListaTxt<TTXTText>* ListaTexto(int nTipo) const { return const_cast<TPropsSuper*>(this)->ListaTexto(nTipo); }
    const TListaTxt<TTXTText>* ListaTextoFijo(int nTipo) const
    {
        return const_cast<TPropsSuper*>(this)->ListaTextoFijo(nTipo);
    }
};

// Text and price are single strings, so this line does not vary by language, unlike TLineasSuper.
class TLineasSuperA : public TExpComp {
public:
    int ord = 0;
    QString img;
    QString texto;
    QString precio;
};

class TPropsSuperA : public TPropsWidget {
public:
    TListaPropia<TLineasSuperA> ilLineas;
    QString sNomVar;
    int fVdecimals = 0;
    TColor fVbgColor = 0;
    QString fVbgImage, fVshelfImage, fVshelves, fVfont, fVorder, fVproductSize;
    int fVcartProductSize = 0;
    TColor fVpriceColor = 0, fVpriceOutline = 0, fVpriceTextColor = 0;
    int fVpriceTextSize = 0;
    QString fVshowToolTip;
    // Starts at 125, as in the podium, while the other sizes of this class start at 0.
    int fVtoolTipSize = 125;
    TColor fVToolTipColor = 0, fVToolTipLineColor = 0, fVcartColor = 0, fVsheetColor = 0, fVsheetTitleColor = 0,
           fVsheetPriceColor = 0;
    int fVmaxProducts = 0;
    QString flashvars, gretorno;
};

// Keeps one text for all languages, as TLineasSuperA does, but has no price.
class TLineasPodium : public TExpComp {
public:
    int ord = 0;
    QString img;
    QString texto;
};

class TPropsPodium : public TPropsWidget {
public:
    TListaPropia<TLineasPodium> ilLineas;
    QString sNomVar;
    TColor fVbgColor = 0;
    QString fVfont, fVorder, fVshowBrands;
    TColor fVbrandBgColor = 0;
    int fVbrandTextSize = 0;
    TColor fVbrandTextColor = 0;
    int fVbrandMaxSize = 0;
    QString fVbrandBgTransp, fVtype, fVpodiumFont;
    int fVpodiumNumberSize = 0;
    TColor fVpodiumNumberColor = 0;
    int fVpodiumLevels = 0;
    QString fVpodiumOrder, fVpodiumPosition;
    TColor fVpodiumColor = 0, fVpodiumOutColor = 0, fVpodiumOverColor = 0;
    QString fVshowToolTip;
    TColor fVToolTipColor = 0, fVToolTipLineColor = 0;
    int fVtoolTipSize = 125;
    QString flashvars, gretorno;
    int fVMinimo = 0, fVMaximo = 0;
};

// Has no lines: its per-language content is the two end texts.
class TPropsReglaCaras : public TPropsWidget {
public:
    QString sNomVar;
    QString fVfont, fVrulerImage, fVrulerType, fVrulerSections;
    int fVrulerMargin = 0, fVrulerHeight = 0;
    TColor fVrulerColor = 0, fVoutLineColor = 0;
    int fVminValue = 0, fVmaxValue = 0;
    // These strings are separate from ilTextoMax and ilTextoMin. GuardaTexto writes the lists
    // alone and leaves them as they were.
    QString fVminText, fVmaxText, fVshowScale;
    int fVnumDecimals = 0, fVcutsNumber = 0;
    QString fVshowCuts, fVsmileyImages, fVsmileyType;
    TColor fVsmileyColor = 0, fVsmileyColorOver = 0;
    int fVsmileyMinSize = 0;
    QString fVsmileyImgExt;
    TColor fVdialColor = 0;
    QString fVdialImage;
    // A double between int limits, so it can hold a value such as 2.5.
    double fVValorIni = 0.0;
    TListaTxt<TTXTText> ilTextoMax, ilTextoMin;
    QString flashvars, gretorno;

    // nTipo 0 the maximum end, any other the minimum end.
    void GuardaTexto(int nTipo, int nIdioma, const QString& sTexto);
    QString RetornaTexto(int nTipo, int nIdioma) const;
};

// Derives from TExpComp, so each ranked item can have its own condition.
class TLineasRank : public TExpComp {
public:
    int ord = 0;
    int nFijo = 0;
    TListaTxt<TTXTText> ilTexto;

    void GuardaTexto(int nIdioma, const QString& sTexto) { GuardaTxt(ilTexto, nIdioma, sTexto); }
    QString RetornaTexto(int nIdioma) const { return RetornaTxt(ilTexto, nIdioma); }
};

class TPropsRank : public TPropsWidget {
public:
    TListaPropia<TLineasRank> ilLineas;
    QString sNomVar;
    TColor fVcolorf = 0, fVcolorb = 0;
    QString fVfont;
    int fVfont_tam = 0, fVfont_negrita = 0, fVfont_cursiva = 0;
    TColor fVfont_color = 0;
    QString fValeatorio;
    QString fVmarcas, fVshowmarcas, fVmarcasfijas;
    int fVmovim = 0, fVcompleto = 0, fVblimpiar = 0;
    // Separate from the per-language lists further down; GuardaTexto does not update these
    // strings.
    QString fVtextolimpiar, fVtextoSi, fVtextoNo, fVtextoAviso;
    int fVminmarca = 0, fVmosquedan = 0;
    QString fVtextoquedan;
    int fVbNS = 0;
    QString fVtextoNS;
    int fVbNC = 0;
    QString fVtextoNC;
    int fVColumnas = 0;
    QString flashvars, gretorno;
    // Declared in selector order, 0 to 6.
    TListaTxt<TTXTText> ilTextoLimpiar, ilTextoSi, ilTextoNo, ilTextoAviso, ilTextoQuedan, ilTextoNS, ilTextoNC;

    // nTipo 0 clear, 1 yes, 2 no, 3 warning, 4 remaining, 5 NS, 6 NC.
    void GuardaTexto(int nTipo, int nIdioma, const QString& sTexto);
    QString RetornaTexto(int nTipo, int nIdioma) const;
    TListaTxt<TTXTText>* ListaTexto(int nTipo);
    const TListaTxt<TTXTText>* ListaTexto(int nTipo) const { return const_cast<TPropsRank*>(this)->ListaTexto(nTipo); }
};

class TLineasSlider : public TExpComp {
public:
    int ord = 0;
    TListaTxt<TTXTText> ilTexto;

    void GuardaTexto(int nIdioma, const QString& sTexto) { GuardaTxt(ilTexto, nIdioma, sTexto); }
    QString RetornaTexto(int nIdioma) const { return RetornaTxt(ilTexto, nIdioma); }
};

class TPropsSlider : public TPropsWidget {
public:
    TListaPropia<TLineasSlider> ilLineas;
    QString sNomVar;
    QString fVtipo;
    int fVheightRect = 0;
    TColor fVcolorRect = 0, fVcolorLineRect = 0, fVcolorRelleno = 0;
    QString fVselector, fVmosetiq;
    // Doubles, so a scale can run from 0.5 to 1.5; both start at 0.
    double fVvini = 0.0, fVvfin = 0.0;
    QString fVmarks;
    TColor fVsecLineColor = 0;
    QString fVtipopasos;
    int fVnumDecimals = 0;
    QString fValeatorio;
    QString fVfont;
    TColor fVfontColor = 0;
    int fVfontSize = 0;
    QString fVfontalign;
    int fVfontBold = 0, fVfontItalic = 0;
    QString fVvishint;
    // Declared in selector order, 0 to 3; the maximum end comes before the minimum.
    TListaTxt<TTXTText> ilTextoMax, ilTextoMin, ilTextoNS, ilTextoNC;
    QString fVtextfont;
    TColor fVtextfontColor = 0;
    int fVtextfontSize = 0;
    QString fVtextfontalign;
    int fVtextfontBold = 0, fVtextfontItalic = 0;
    QString fVtextos, fVshowtextos;
    // Text flags here, but ints in TPropsRank: code shared by both widgets must test "false" in
    // one and 0 in the other.
    QString fVbNS = QStringLiteral("false");
    QString fVtextoNS;
    QString fVbNC = QStringLiteral("false");
    QString fVtextoNC;
    QString flashvars, gretorno;

    // nTipo 0 maximum end, 1 minimum end, 2 NS, 3 NC.
    void GuardaTexto(int nTipo, int nIdioma, const QString& sTexto);
    QString RetornaTexto(int nTipo, int nIdioma) const;
    TListaTxt<TTXTText>* ListaTexto(int nTipo);
    const TListaTxt<TTXTText>* ListaTexto(int nTipo) const { return const_cast<TPropsSlider*>(this)->ListaTexto(nTipo); }
};

// Just four strings, with no lines, languages or selectors.
class TPropsFlashCont : public TPropsWidget {
public:
    QString sNomVar;
    QString sNomSwf;
    QString sFlashIniValue;
    QString sFlashVars;
};

// The parameters are one string, kept as a whole and not split here.
class TPropsHTML5 : public TPropsWidget {
public:
    QString sNomVar;
    QString sTipo;
    QString sParams;
};
