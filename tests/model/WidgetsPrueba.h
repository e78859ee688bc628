/*
 * Produces a filled field for one value of Metodo, giving a round trip something to lose: texts in
 * two languages, conditions, colours, decimals and nested lines. CampoWidget creates the field,
 * then its switch fills the property object that belongs to the method and moves it into the
 * field, which owns it from then on. TextosPrueba and MarcaPrueba supply the repeated texts and
 * ruler brands. Many values carry their own index, so that two entries exchanged or written twice
 * differ from what was put in.
 */
#pragma once
// Answer fields of every widget kind for the widget round trips.
#include "model/TVariableQue.h"

// Works with a type that has GuardaTexto(kind, language, text). Kind 3 gets "uno 3" in language 1
// and "dos 3" in language 2, so a mix-up of kinds or languages changes the text.
template <typename T>
void TextosPrueba(T& obj, int nTipo)
{
    obj.GuardaTexto(nTipo, 1, QStringLiteral("uno %1").arg(nTipo));
    obj.GuardaTexto(nTipo, 2, QStringLiteral("dos %1").arg(nTipo));
}

// Brand k of a ruler: its four properties in order.
inline void MarcaPrueba(TPropsRegla& r, int k, const QString& sValor, const QString& sCnd)
{
    const QString n = QString::number(k);
    // The brand number is the tail of the property name: brand 1 gives marcas1, imagenes1,
    // colores1 and textos1. The object is returned instead of being added here, so the caller can
    // still set a condition or a second language before moving it into the list.
    auto add = [&](const QString& sProp, int nIdioma, const QString& s) {
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = sProp + n;
        p->GuardaProp(nIdioma, s);
        return p;
    };
    auto m = add(QStringLiteral("marcas"), 1, sValor);
    m->sCondicion = sCnd;
    r.ilFlash.Add(std::move(m));
    r.ilFlash.Add(add(QStringLiteral("imagenes"), 1, QStringLiteral("m%1.png").arg(k)));
    // One byte is filled per brand: 255 for brand 0, 65280 for brand 1, 16711680 for brand 2.
    // Brand numbers above 2 would leave the three colour bytes.
    r.ilFlash.Add(add(QStringLiteral("colores"), 1, QString::number(255 << (8 * k))));
    auto t = add(QStringLiteral("textos"), 1, QStringLiteral("Marca %1").arg(k));
    t->GuardaProp(2, QStringLiteral("Brand %1").arg(k));
    r.ilFlash.Add(std::move(t));
}

// A field of that widget kind (Metodo), with lines, conditions, language
// lists and colours, its properties named after it.
inline std::unique_ptr<TVariableQue> CampoWidget(int nMetodo, const QString& sNomVar)
{
    auto v = std::make_unique<TVariableQue>(sNomVar, tvAlf);
    v->Metodo = nMetodo;
    // The name is read back from the field, so the property objects carry it in the form the
    // constructor stored.
    const QString sNom = v->sNomVar;
    // A method without a case here gives back a plain field with Metodo set and no widget
    // properties.
    switch (nMetodo) {
    case 4: {
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = QStringLiteral("texto_min");
        p->GuardaProp(1, QStringLiteral("mínimo"));
        p->GuardaProp(2, QStringLiteral("min"));
        v->Flash.Add(std::move(p));
        break;
    }
    case 5: {
        auto r = std::make_unique<TPropsRegla>();
        r->sNomVar = sNom;
        r->fVMinimo = -5;
        r->fVMaximo = 10;
        r->fVshowValues = QStringLiteral("true");
        r->fVdecimals = 2;
        r->fVbrandBgColor = 0x123456;
        // A negative colour, 0xFF00000F when seen as 32 bits; a reader that drops the sign or the
        // top byte would not give the same number back.
        r->fVrulerColor = -16777201;
        r->fVrulerMaxText = QStringLiteral("Máx");
        // One brand has a condition and the other an empty one, so both forms pass through the
        // same list.
        MarcaPrueba(*r, 0, QStringLiteral("A"), QStringLiteral("1=1"));
        MarcaPrueba(*r, 1, QStringLiteral("B"), QString());
        v->nRegla = std::move(r);
        break;
    }
    case 6: {
        auto s = std::make_unique<TPropsSuper>();
        s->sNomVar = sNom;
        s->fVbgColor = 0xABCDEF;
        s->fVshowtextPrices = 1;
        s->fVSavePrices = QStringLiteral("true");
        s->fVfixedpanel = QStringLiteral("true");
        s->fVfixpanColor = 0x010203;
        s->fVmaxProductsBuy = QStringLiteral("3");
        TextosPrueba(*s, 0);
        TextosPrueba(*s, 1);
        for (int t = 0; t < 5; ++t) {
            s->GuardaTextoFijo(t, 1, QStringLiteral("f%1").arg(t));
            s->GuardaTextoFijo(t, 2, QStringLiteral("g%1").arg(t));
        }
        for (int i = 0; i < 2; ++i) {
            auto l = std::make_unique<TLineasPanSuper>();
            l->ord = i;
            l->img = QStringLiteral("p@%1.png").arg(i);
            l->GuardaTexto(1, QStringLiteral("panel %1").arg(i));
            s->ilLinPanSuper.Add(std::move(l));
            auto m = std::make_unique<TLineasSuper>();
            m->balda = i + 1;
            m->ordh = 1;
            m->ordv = 2;
            m->precio = QStringLiteral("1,5");
            m->oferta = QStringLiteral("1");
            m->imagen = QStringLiteral("x.png");
            // The quotation marks inside the value have to be escaped and restored by whatever
            // text format carries it.
            m->marca = QStringLiteral("Marca \"%1\"").arg(i);
            m->sCondicion = i ? QStringLiteral("1=1") : QString();
            // Text 0 exists just in language 1 and text 1 just in language 2, which leaves the two
            // lists unequal.
            m->GuardaTexto(0, 1, QStringLiteral("precio"));
            m->GuardaTexto(1, 2, QStringLiteral("oferta"));
            s->ilLineas.Add(std::move(m));
        }
        auto r = std::make_unique<TReferSuper>();
        r->sReferencia = QStringLiteral("TEXTO(\"a\")");
        r->sCondicion = QStringLiteral("2=2");
        s->ilReferencias.Add(std::move(r));
        v->nSuper = std::move(s);
        break;
    }
    case 7: {
        auto p = std::make_unique<TPropsPodium>();
        p->sNomVar = sNom;
        p->fVfont = QStringLiteral("\"Arial Black\"");
        p->fVpodiumLevels = 3;
        p->fVToolTipColor = 255;
        auto l = std::make_unique<TLineasPodium>();
        l->ord = 3;
        l->img = QStringLiteral("a.png");
        l->texto = QStringLiteral("Gold");
        l->sCondicion = QStringLiteral("1=1");
        p->ilLineas.Add(std::move(l));
        v->nPodium = std::move(p);
        break;
    }
    case 8: {
        auto r = std::make_unique<TPropsReglaCaras>();
        r->sNomVar = sNom;
        r->fVfont = QStringLiteral("Verdana");
        r->fVsmileyImages = QStringLiteral("caras");
        r->fVminValue = 1;
        r->fVmaxValue = 7;
        r->fVValorIni = 2.5;
        r->fVsmileyColor = 0x00FF00;
        v->nReglaCaras = std::move(r);
        break;
    }
    // The object goes into nSuper, the same member that method 6 fills with another type. Metodo
    // therefore has to be looked at before the pointer is taken for one type or the other.
    case 9: {
        auto s = std::make_unique<TPropsSuperA>();
        s->sNomVar = sNom;
        s->fVbgImage = QStringLiteral("fondo.png");
        s->fVmaxProducts = 4;
        for (int i = 0; i < 2; ++i) {
            auto l = std::make_unique<TLineasSuperA>();
            // The order numbers run down, 7 and then 6, so they disagree with the positions in the
            // list and a reordering by ord would show.
            l->ord = 7 - i;
            l->img = QStringLiteral("p%1@.png").arg(i);
            l->texto = QStringLiteral("Producto %1").arg(i);
            l->precio = QStringLiteral("1,25");
            s->ilLineas.Add(std::move(l));
        }
        v->nSuper = std::move(s);
        break;
    }
    case 10: {
        auto r = std::make_unique<TPropsRank>();
        r->sNomVar = sNom;
        r->fVcolorf = 0xFF;
        r->fVbNS = 1;
        r->fVColumnas = 2;
        for (int t = 0; t < 7; ++t) TextosPrueba(*r, t);
        for (int i = 0; i < 3; ++i) {
            auto l = std::make_unique<TLineasRank>();
            l->ord = i;
            // Of the three lines, the middle one is fixed and the last has a condition, so neither
            // mark can slip to a neighbour unnoticed.
            l->nFijo = i == 1 ? 1 : 0;
            l->sCondicion = i == 2 ? QStringLiteral("1=1") : QString();
            l->GuardaTexto(1, QStringLiteral("e%1").arg(i));
            l->GuardaTexto(2, QStringLiteral("i%1").arg(i));
            r->ilLineas.Add(std::move(l));
        }
        v->nRank = std::move(r);
        break;
    }
    case 14: {
        auto f = std::make_unique<TPropsFlashCont>();
        f->sNomVar = sNom;
        f->sNomSwf = QStringLiteral("propio.swf");
        f->sFlashVars = QStringLiteral("a=1&b=2");
        v->nFlash = std::move(f);
        break;
    }
    case 15: {
        auto s = std::make_unique<TPropsSlider>();
        s->sNomVar = sNom;
        s->fVtipo = QStringLiteral("basico");
        s->fVvini = 0.5;
        s->fVvfin = 10.25;
        s->fVfontBold = 1;
        s->fVbNC = QStringLiteral("true");
        for (int t = 0; t < 4; ++t) TextosPrueba(*s, t);
        auto l = std::make_unique<TLineasSlider>();
        l->sCondicion = QStringLiteral("1=1");
        l->GuardaTexto(1, QStringLiteral("marca"));
        s->ilLineas.Add(std::move(l));
        v->nSlider = std::move(s);
        break;
    }
    // This kind has no property object: its values are members of the field itself, with numbers
    // 0, 1 and 2 so that an exchange between them is visible.
    case 16:
        v->nSlidMosEtiSup = 0;
        v->sSlidEtiSup = QStringLiteral("arriba");
        v->nSlidMosEscalaSup = 1;
        v->nSlidMosEtiInf = 2;
        v->sSlidValIni = QStringLiteral("3");
        v->nSlidMostrarVal = true;
        break;
    case 17: {
        auto h = std::make_unique<TPropsHTML5>();
        h->sNomVar = sNom;
        h->sTipo = QStringLiteral("estrellas");
        h->sParams = QStringLiteral("n=5");
        v->nHTML5 = std::move(h);
        v->nCarrusel = QStringLiteral("P9");
        break;
    }
    }
    return v;
}
