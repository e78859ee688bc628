// Text boxes of a legacy study on both roads.
#include "legacy/TextosXML.h"

#include "checking/ValidaExpresion.h"
#include "editing/Preguntas.h"
#include "legacy/MediosXML.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTexto.h"

#include <climits>
#include <cmath>

namespace {

// These two page numbers lead to DameEncabezadoPie instead of a numbered question, and are looked
// up without the page offset.
bool EsCabeceraPie(int nPag) { return nPag == -1 || nPag == -2; }

// "0.#" with a point: at most one decimal, rounded, no trailing zero.
QString TamRelativo(double d)
{
    // For example 14/12 = 1.1667 is rounded to 1.2, while 24/12 gives "2.0", which is cut to "2".
    QString s = QString::number(std::round(d * 10) / 10, 'f', 1);
    if (s.endsWith(QLatin1String(".0"))) s.chop(2);
    return s;
}

// A Windows colour (BBGGRR) as RRGGBB.
QString ColorHex(int nColor)
{
    // The padding is needed because the pairs are taken by position: "0000FF" turns into "FF0000",
    // whereas a bare "FF" would have nothing at positions 2 and 4.
    const QString s = QString::number(uint(ColorARGB(nColor)), 16).toUpper().rightJustified(6, u'0');
    return s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
}

bool EsTextoDeReferencia(const QString& s)
{
    return s.startsWith(QLatin1String("TEXTO(")) || s.startsWith(QLatin1String("CONCATENAR("));
}

// "ntipo" into nTipo and nEstilo (kind 6 is style 1); the ID of the study
// style the font matches, alignment compared, or -1.
int TipoYEstiloIgual(const pugi::xml_node& n, TTexto& t)
{
    // INT_MIN marks a number that could not be had, so that 0 and negative kinds still count as
    // given. In that case the kind is 1 and nEstilo keeps its earlier value.
    const int nTipo = LeerConDefectoXML(n, "ntipo", EnteroXML, INT_MIN);
    if (nTipo == INT_MIN) {
        t.nTipo = 1;
    } else {
        t.nTipo = nTipo;
        t.nEstilo = nTipo == 6 ? 1 : nTipo;
    }
    return BuscaEstiloFuenteXML(n, false, -1);
}

// The box, "alineacion" and the look: "html" 1 keeps the texts, a matching
// style is taken, else the wrapper is built (sizes relative to pEstilo, or
// in points without one); any failure in the look leaves no wrapper.
TEnvolturaHTML CajaYAspecto(const pugi::xml_node& n, TTexto& t, int nEstiloIgual, const TEstilo* pEstilo,
                            TTamEnvolturaHTML forma = TTamEnvolturaHTML::EmDelEstilo)
{
    LeerCajaXML(t, n, false);
    // Read before the wrapper is built, because the wrapper carries the alignment too.
    t.nalineacion = LeerConDefectoXML(n, "alineacion", EnteroXML, t.nalineacion);
    try {
        // A file without "html" is treated like one with 1: no style is taken and the texts get no
        // wrapper.
        if (ExisteXML(n, "html") && LeerEnteroXML(n, "html") != 1) {
            if (nEstiloIgual >= 0) t.nEstilo = nEstiloIgual;
            else return ConstruirEnvolturaHTML(n, t.nalineacion, pEstilo, forma);
        }
    } catch (const std::exception&) {
    }
    return TEnvolturaHTML();
}

}   // namespace

// Returns both halves together at the end, so a failed read can't leave an opening part without
// its close. The font parts follow the order CSS asks for: slant and weight, then size, then
// family last, as in "font:italic bold 1.5em Arial;".
TEnvolturaHTML ConstruirEnvolturaHTML(const pugi::xml_node& n, int nAlineacion, const TEstilo* pEstilo,
                                      TTamEnvolturaHTML forma)
{
    QString s = QStringLiteral("<div style=\"");
    if (nAlineacion == 1) s += QLatin1String("text-align: center;");
    else if (nAlineacion == 2) s += QLatin1String("text-align: right;");
    s += QLatin1String(" color:#") + ColorHex(LeerEnteroXML(n, "fontcolor")) + u';';
    s += QLatin1String(" font:");
    if (LeerFlagXML(n, "italic")) s += QLatin1String("italic");
    if (LeerFlagXML(n, "bold")) s += QLatin1String(" bold");
    // Three cases: points copy the file's text, a style gives a ratio (18 on a style of 12 is
    // "1.5em"), and with neither no size is written.
    if (forma == TTamEnvolturaHTML::Puntos) {
        s += u' ' + LeerTextoXML(n, "fontsize") + QLatin1String("pt");
    } else if (pEstilo) {
        const int nTam = LeerEnteroXML(n, "fontsize");
        // Stops a division by zero; CajaYAspecto catches the error and goes on without a wrapper.
        if (pEstilo->Size == 0) throw ECargaXML(RutaXML(n, "fontsize") + QStringLiteral(": el estilo tiene tamaño 0"));
        s += u' ' + TamRelativo(double(nTam) / pEstilo->Size) + QLatin1String("em");
    }
    s += u' ' + LeerTextoXML(n, "fontname") + u';';
    const bool fSub = LeerFlagXML(n, "underline");
    const bool fTachado = LeerFlagXML(n, "strikeout");
    if (fSub || fTachado) {
        // Both lines share one declaration, because a second "text-decoration" would replace the
        // first in CSS.
        s += QLatin1String("text-decoration:");
        if (fSub) s += QLatin1String("underline");
        if (fSub && fTachado) s += u' ';
        if (fTachado) s += QLatin1String("line-through");
        s += u';';
    }
    s += QLatin1String("\">");
    return {s, QStringLiteral("</div>")};
}

TEnvolturaHTML LeerAspectoEncabezadoXML(const pugi::xml_node& n, TTexto& t)
{
    const int nEstiloIgual = TipoYEstiloIgual(n, t);
    return CajaYAspecto(n, t, nEstiloIgual, nullptr, TTamEnvolturaHTML::Puntos);
}

// The same wrapper goes round the text of every language, so it has to be ready before this call;
// an empty one leaves the texts bare. Each entry is filled before it is added, so a failed read
// leaves no half-made one.
void LeerTextosTextoXML(TTexto& t, const pugi::xml_node& n, const TEnvolturaHTML& env)
{
    for (const pugi::xml_node& k : NodosXML(n, "texto/*")) {
        auto h = std::make_unique<TTXTTexto>();
        h->sTexto = env.sAbre + AjustarRutasMedia(LeerTextoXML(k, "traduccion")) + env.sCierra;
        h->nIdioma = LeerEnteroAtributoXML(k, 0);
        t.ilTxtTextos.Add(std::move(h));
    }
}

// Two passes per reference: the first reads all translations to learn whether plain texts and
// expressions are mixed, which can't be known from one alone; the second checks and stores them.
void LeerReferenciasTextoXML(TCargaXML& c, TTexto& t, const pugi::xml_node& n)
{
    for (const pugi::xml_node& k : NodosXML(n, "referencias/*")) {
        t.ilReferencias.Add(std::make_unique<TTXTRefer>());
        TTXTRefer& r = *t.ilReferencias.Last();
        r.Condicion = LeerTextoXML(k, "condicion");
        const std::vector<pugi::xml_node> hijos = NodosXML(k, "referencia/*");
        QStringList slTrad;
        bool fTexto = false, fOtra = false;
        for (const pugi::xml_node& h : hijos) {
            slTrad << LeerTextoXML(h, "traduccion");
            (EsTextoDeReferencia(slTrad.back()) ? fTexto : fOtra) = true;
        }
        const bool fMixta = fTexto && fOtra;
        for (size_t i = 0; i < hijos.size(); ++i) {
            // In a mixed reference the first translation serves for every language: "TEXTO(a)" and
            // "P1" both end up as "TEXTO(a)", with one warning per translation. If the check
            // fails, the language's own text is the one wrapped.
            QString sExp = slTrad[fMixta ? 0 : qsizetype(i)];
            if (fMixta)
                c.slAvisos << t.sNombre + QStringLiteral(": Referencia ") + QString::number(t.ilReferencias.Count()) +
                                  QStringLiteral(" faltan traducciones.");
            QStringList slErrores;
            // Expressions naming TABLE or TAB_AUX are not checked and are stored as written.
            if (!sExp.contains(QLatin1String("TABLE")) && !sExp.contains(QLatin1String("TAB_AUX")))
                ValidaExpresion(sExp, nullptr, QString(), slErrores);
            const int nIdioma = LeerEnteroAtributoXML(hijos[i], 0);
            r.GuardaRefer(nIdioma, slErrores.isEmpty() ? sExp : QStringLiteral("TEXTO(") + slTrad[qsizetype(i)] + u')');
        }
    }
}

TTexto& CargaTextoPaginaXML(TCargaXML& c, const pugi::xml_node& n)
{
    const int nPagXML = LeerEnteroXML(n, "pag");
    // Ordinary pages are shifted by the pages already there: with nBasePags 10, page 3 of the file
    // is page 13 of the study.
    TPregunta* q = EsCabeceraPie(nPagXML) ? DameEncabezadoPie(nPagXML)
                                          : DamePregunta(nPagXML + c.nBasePags, LeerEnteroXML(n, "preg"));
    if (!q || (!EsCabeceraPie(nPagXML) && nPagXML + c.nBasePags <= 0))
        throw ECargaXML(RutaXML(n, "pag") + QStringLiteral(": no hay pregunta en la página ") +
                        QString::number(nPagXML) + QStringLiteral(", pregunta ") + TextoXML(NodoXML(n, "preg")));
    // Set once the question is known to exist, so a text with a wrong page does not change it.
    c.pPreguntaEnCurso = q;
    q->ListText.Add(std::make_unique<TTexto>(q));
    TTexto& t = *q->ListText.Last();
    t.nTex = LeerEnteroXML(n, "numtext");
    t.ID = t.nTex;
    t.nPreg = LeerEnteroXML(n, "preg");
    t.nPag = LeerEnteroXML(n, "pag") + c.nBasePags;
    // Must precede the call to CajaYAspecto below: it sets t.nEstilo, and the style found by that
    // number is the base for the relative sizes.
    const int nEstiloIgual = TipoYEstiloIgual(n, t);
    t.sNombre = LeerTextoXML(n, "nombre");
    const TEnvolturaHTML env = CajaYAspecto(n, t, nEstiloIgual, c.e.RetornaEstilo(t.nEstilo));
    t.sEnlace = LeerConDefectoXML(n, "enlace", TextoConv, t.sEnlace);
    if (!t.sEnlace.isEmpty()) t.nDestino = LeerConDefectoXML(n, "destino", EnteroXML, t.nDestino);
    ++c.e.nTex;
    LeerTextosTextoXML(t, n, env);
    LeerReferenciasTextoXML(c, t, n);
    // Reads "pag" again because t.nPag already includes the offset and may no longer be -1 or -2.
    // Header and footer texts also get an entry in the question's component list, tied by nTex.
    if (EsCabeceraPie(LeerEnteroXML(n, "pag"))) {
        auto comp = std::make_unique<TComp>();
        comp->nIndice = t.nTex;
        comp->Tipo = Tctexto;
        q->ListCompo.Add(std::move(comp));
    }
    return t;
}

// Fills a text box the caller has made. Unlike CargaTextoPaginaXML it builds no wrapper: the look
// comes from the numbered style found or made for the font.
void CargarTextoXML(TTexto& t, const pugi::xml_node& n)
{
    t.sNombre = LeerTextoXML(n, "nombre");
    LeerCajaXML(t, n, true);
    t.nalineacion = LeerEnteroXML(n, "alineacion");
    t.sEnlace = LeerTextoXML(n, "enlace");
    t.nDestino = LeerEnteroXML(n, "destino");
    t.nEstilo = EstiloDesdeFuenteXML(n, -1, true, TFormaEstilo::Numerada).nEstilo;
    t.nTipo = LeerConDefectoXML(n, "ntipo", EnteroXML, 1);
    for (const pugi::xml_node& k : NodosXML(n, "texto/*")) {
        auto h = std::make_unique<TTXTTexto>();
        // Line feeds become CR LF before the paths are adjusted; this expects text with single
        // line feeds, which is what pugixml's line-end normalising gives.
        h->sTexto = AjustarRutasMedia(LeerTextoXML(k, "traduccion").replace(u'\n', QStringLiteral("\r\n")));
        h->nIdioma = LeerEnteroAtributoXML(k, 0);
        t.ilTxtTextos.Add(std::move(h));
    }
    for (const pugi::xml_node& k : NodosXML(n, "referencias/*")) {
        t.ilReferencias.Add(std::make_unique<TTXTRefer>());
        TTXTRefer& r = *t.ilReferencias.Last();
        r.Condicion = LeerTextoXML(k, "condicion");
        for (const pugi::xml_node& h : NodosXML(k, "referencia/*")) {
            auto i = std::make_unique<TTXTReferIdiomas>();
            // Kept as read for each language, with neither the expression check nor the rule for
            // mixed translations used in LeerReferenciasTextoXML.
            i->Referencia = LeerTextoXML(h, "traduccion");
            i->nIdioma = LeerEnteroAtributoXML(h, 0);
            r.ilRefer.Add(std::move(i));
        }
    }
}
