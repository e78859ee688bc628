// The widget blocks of an answer field's node: player properties, ruler,
// shelves, podium, smiley ruler, ranking, player container, slider, slider
// scale, HTML5 widget and carousel link.
#include "checking/Dependencias.h"
#include "checking/ListasColeccion.h"
#include "checking/ValidaExpresion.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "expr/RutinasEjecucion.h"
#include "model/BloquesVariable.h"
#include "model/Compilacion.h"
#include "model/ParametrosReproductor.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Fills a context template with a line number and a field name. The second search starts after the
// inserted number, so each marker is filled once: Ctx(sCtxPodium, 2, "P5") gives "Línea 2 de
// componente Podium de P5" when the template is untranslated. A template without markers comes
// back unchanged.
QString Ctx(const char* sPlantilla, int n, const QString& sNomVar)
{
    QString s = Tr(sPlantilla);
    const qsizetype p = s.indexOf(QLatin1String("%s"));
    if (p < 0) return s;
    const QString a = QString::number(n);
    s.replace(p, 2, a);
    const qsizetype q = s.indexOf(QLatin1String("%s"), p + a.size());
    if (q >= 0) s.replace(q, 2, sNomVar);
    return s;
}

// In these templates the first "%s" is the line number and the second the field name. Ctx fills
// them by position, so a translation has to keep that order. The macro only marks the text for
// translation; the lookup happens in Ctx.
const char* const sCtxRegla = QT_TRANSLATE_NOOP("vorlith", "Condicion regla linea %s de %s ");
const char* const sCtxPodium = QT_TRANSLATE_NOOP("vorlith", "Línea %s de componente Podium de %s");
const char* const sCtxRank = QT_TRANSLATE_NOOP("vorlith", "Línea %s de componente Ranking de %s");
const char* const sCtxSlider = QT_TRANSLATE_NOOP("vorlith", "Línea %s de componente Slider de %s");
const char* const sCtxSuper = QT_TRANSLATE_NOOP("vorlith", "Condición en línea %s de supermercado %s");
const char* const sCtxRefer = QT_TRANSLATE_NOOP("vorlith", "Referencia %s en supermercado de %s");
const char* const sCtxValidaRefer = QT_TRANSLATE_NOOP("vorlith", "Referencia en código %s de %s.");

// ---- writing helpers

void PonTexto(json::object& o, std::string_view k, const QString& s) { o[k] = AJson(s); }

// Per-language texts as {"id", "trad"} elements. Empty texts are dropped unless fConVacios is set,
// so a list whose texts are all empty still gives an array, but one with no elements.
template <typename H>
json::array Idiomas(const TListaTxt<H>& l, bool fConVacios = false)
{
    json::array a;
    for (const auto& h : l) {
        if (!fConVacios && h->Texto().isEmpty()) continue;
        a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->Texto())}});
    }
    return a;
}

// "cnd" (as given) and, unless writing a macro template, "codcomp" when the
// line's condition compiles.
void PonCondicion(json::object& o, TExpComp& l, const QString& sCnd, const QString& sContexto, bool fEsMacro)
{
    // The test looks at the line's own condition, while the text written is sCnd, which a caller
    // may have changed in letter case.
    if (l.sCondicion.isEmpty()) return;
    PonTexto(o, "cnd", sCnd);
    // CompilaCondicion works on the line itself, and its sCodComp is read only after success. A
    // node with "cnd" but no "codcomp" therefore comes from a macro template or from a condition
    // that did not compile.
    if (!fEsMacro && CompilaCondicion(&l, sContexto, true)) PonTexto(o, "codcomp", l.sCodComp);
}

// Uses the regional decimal separator, so the text written depends on the machine's settings;
// LeeReal accepts both separators for that reason.
QString Real(double d) { return FormatoGeneralReal(d, FormatoRegional().DecimalSeparator); }

json::object FlashCont(const char* sSwf, const QString& sVars)
{
    return json::object{{"snomswf", sSwf}, {"flashvars", AJson(sVars)}};
}

// Backslashes are turned into slashes first, so a Windows path is cut correctly on other platforms
// too: "C:\fotos\a.png" gives "a.png".
QString NombreArchivo(const QString& s) { return QFileInfo(QString(s).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName(); }

// ---- reading helpers

int Ent(const json::object& o, std::string_view k) { return int(JLeeEntero(o, k)); }
QString Txt(const json::object& o, std::string_view k) { return JLeeTexto(o, k); }

// Hands each {"id", "trad"} object under k to guarda. A missing key or one that is not an array
// makes no call, and elements that are not objects are skipped.
template <typename F>
void LeeIdiomas(const json::object& o, std::string_view k, F guarda)
{
    if (const json::array* a = JArray(o, k))
        for (const json::value& e : *a)
            if (e.is_object()) guarda(int(JLeeEntero(e.get_object(), "id")), JLeeTexto(e.get_object(), "trad"));
}

// Calls f with each object of the array and its 0-based number. The number grows only on objects,
// so [{}, 5, {}] gives 0 and 1 without a gap; readers use it as the line's order and, plus one, in
// error contexts.
template <typename F>
void PorLinea(const json::object& o, std::string_view k, F f)
{
    const json::array* a = JArray(o, k);
    if (!a) return;
    int n = 0;
    for (const json::value& e : *a)
        if (e.is_object()) f(e.get_object(), n++);
}

// The first study language flagged as default; 1 when no language is flagged or no study is open.
int IdiomaDefecto()
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->fdefecto) return i->nIdioma;
    return 1;
}

void AnyadeError(const QString& s)
{
    // With no study open there is no list to add to, and the message is dropped.
    if (TEstudioQue* e = DameEstudio()) e->slErrores << s;
}

// A real written under either decimal separator; otherwise the value is kept
// and the error list names the field.
void LeeReal(const json::object& o, std::string_view k, double& d, const TVariableQue& v)
{
    // A missing key is no error: d keeps the value it had.
    if (!JTiene(o, k)) return;
    const QString s = Txt(o, k);
    double x = 0;
    const QChar cSep = FormatoRegional().DecimalSeparator;
    const QChar cOtro = cSep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // The text is tried as written, then with the other separator swapped for the regional one.
    // Where the comma is regional, "2.5" is tried a second time as "2,5". Parsing goes into x, so
    // a failed attempt cannot disturb d.
    if (TextoAReal(s, x) || TextoAReal(QString(s).replace(cOtro, cSep), x)) {
        d = x;
        return;
    }
    AnyadeError(v.sNomVar + QStringLiteral(": ") + Tr("Número real incorrecto") + QStringLiteral(" \"") + s +
                QStringLiteral("\" (") + AQString(k) + QLatin1Char(')'));
}

// ---- blocks

json::array BloqueFlash(const TVariableQue& v)
{
    json::array a;
    // A property whose texts are all empty is still written, with an empty "valor" array, so its
    // name is not lost.
    for (const auto& p : v.Flash) a.push_back(json::object{{"prop", AJson(p->sPropiedad)}, {"valor", Idiomas(p->ilValores)}});
    return a;
}

// Writes the ruler's settings, then rebuilds its brands from the flat property list ilFlash. There
// a brand is spread over four properties that share a number: "marcas0", "imagenes0", "colores0"
// and "textos0" make brand 0. LeeRegla does the reverse split.
json::object BloqueRegla(TVariableQue& v, TPropsRegla& r, bool fEsMacro)
{
    json::object o;
    o["fvminimo"] = r.fVMinimo;
    o["fvmaximo"] = r.fVMaximo;
    PonTexto(o, "fvshowvalues", r.fVshowValues);
    o["fvdecimals"] = r.fVdecimals;
    PonTexto(o, "fvorder", r.fVorder);
    PonTexto(o, "fvshowrulernumbers", r.fVshowRulerNumbers);
    o["fvbrandbgcolor"] = r.fVbrandBgColor;
    o["fvbrandtextsize"] = r.fVbrandTextSize;
    o["fvbrandmaxsize"] = r.fVbrandMaxSize;
    o["fvbrandareaheight"] = r.fVbrandAreaHeight;
    PonTexto(o, "fvrulertype", r.fVrulerType);
    o["fvrulercolor"] = r.fVrulerColor;
    o["fvrulerlinecolor"] = r.fVrulerLineColor;
    o["fvtermocolor"] = r.fVtermoColor;
    o["fvrulerheight"] = r.fVrulerHeight;
    PonTexto(o, "fvrulermintext", r.fVrulerMinText);
    PonTexto(o, "fvrulermaxtext", r.fVrulerMaxText);

    // Pending values carry over from one brand to the next.
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // These hold what has been gathered for the brand being built. They are not cleared after a
    // brand is written, so a brand without, say, an "imagenes" property gets the image of the
    // brand before it.
    QString sValor, sCnd, sCodComp, sImagen, sColor;
    bool fCompila = false;
    json::array marcas;
    int n = 0;
    for (const auto& p : r.ilFlash) {
        // Only names ending in the current number count. If "textos1" is missing, n stays at 1 and
        // the properties numbered 2 and up match nothing, so the output ends with brand 0.
        const QString sN = QString::number(n);
        if (p->sPropiedad == QLatin1String("marcas") + sN) {
            // Value, image and colour are single texts, taken in the language being edited; only
            // "textos" is written in all its languages.
            sValor = p->RetornaProp(nIdioma);
            sCnd = p->sCondicion;
            fCompila = !sCnd.isEmpty() && !fEsMacro && CompilaCondicion(p.get(), Ctx(sCtxRegla, n + 1, v.sNomVar), true);
            sCodComp = fCompila ? p->sCodComp : QString();
        } else if (p->sPropiedad == QLatin1String("imagenes") + sN) {
            sImagen = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("colores") + sN) {
            sColor = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("textos") + sN) {
            // The "textos" property closes the brand: it writes out the pending values and moves
            // on to the next number. It has to come after the other three in the list, or their
            // values would arrive too late for their own brand.
            json::object m;
            m["ord"] = n;
            // Only the bare file name goes into the node; the property keeps its full path.
            PonTexto(m, "img", NombreArchivo(sImagen));
            PonTexto(m, "col", sColor);
            PonTexto(m, "valor", sValor);
            if (!sCnd.isEmpty()) PonTexto(m, "cnd", sCnd);
            if (fCompila) PonTexto(m, "codcomp", sCodComp);
            m["texto"] = Idiomas(p->ilValores);
            marcas.push_back(std::move(m));
            ++n;
        }
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// Writes the podium's settings and its lines. The lines are not const because compiling a
// condition stores the result in the line.
json::object BloquePodium(TVariableQue& v, TPropsPodium& p, bool fEsMacro)
{
    json::object o;
    o["fvbgcolor"] = p.fVbgColor;
    PonTexto(o, "fvorder", p.fVorder);
    o["fvbrandbgcolor"] = p.fVbrandBgColor;
    o["fvbrandtextsize"] = p.fVbrandTextSize;
    o["fvbrandtextcolor"] = p.fVbrandTextColor;
    o["fvbrandmaxsize"] = p.fVbrandMaxSize;
    PonTexto(o, "fvfont", p.fVfont);
    o["fvpodiumcolor"] = p.fVpodiumColor;
    o["fvpodiumoutcolor"] = p.fVpodiumOutColor;
    o["fvpodiumovercolor"] = p.fVpodiumOverColor;
    PonTexto(o, "fvtype", p.fVtype);
    PonTexto(o, "fvpodiumfont", p.fVpodiumFont);
    o["fvpodiumnumbersize"] = p.fVpodiumNumberSize;
    o["fvpodiumnumbercolor"] = p.fVpodiumNumberColor;
    o["fvpodiumlevels"] = p.fVpodiumLevels;
    PonTexto(o, "fvpodiumposition", p.fVpodiumPosition);
    PonTexto(o, "fvpodiumorder", p.fVpodiumOrder);
    PonTexto(o, "fvshowtooltip", p.fVshowToolTip);
    o["fvtooltipcolor"] = p.fVToolTipColor;
    o["fvtooltiplinecolor"] = p.fVToolTipLineColor;
    o["fvtooltipsize"] = p.fVtoolTipSize;
    o["fvminimo"] = p.fVMinimo;
    o["fvmaximo"] = p.fVMaximo;
    json::array marcas;
    for (int i = 0; i < p.ilLineas.Count(); ++i) {
        TLineasPodium* l = p.ilLineas[i];
        json::object m;
        // "ord" is the order stored in the line, whereas the error context below uses the line's
        // place in the list, from 1.
        m["ord"] = l->ord;
        PonTexto(m, "img", l->img);
        PonTexto(m, "texto", l->texto);
        // The node gets the condition in capitals except inside quotes; the line keeps the text as
        // it was typed.
        PonCondicion(m, *l, MayusculasFueraDeComillas(l->sCondicion), Ctx(sCtxPodium, i + 1, v.sNomVar), fEsMacro);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// Writes the smiley ruler. It has no lines and so no conditions, which is why neither the field
// nor the macro flag is needed.
json::object BloqueReglaCaras(const TPropsReglaCaras& r)
{
    json::object o;
    PonTexto(o, "fvfont", r.fVfont);
    // The three image keys are written only when set; LeeReglaCaras tests for them before it
    // assigns, so a missing key leaves the default in place.
    if (!r.fVrulerImage.isEmpty()) PonTexto(o, "fvrulerimage", r.fVrulerImage);
    PonTexto(o, "fvrulertype", r.fVrulerType);
    PonTexto(o, "fvrulersections", r.fVrulerSections);
    o["fvrulermargin"] = r.fVrulerMargin;
    o["fvrulerheight"] = r.fVrulerHeight;
    o["fvrulercolor"] = r.fVrulerColor;
    o["fvoutlinecolor"] = r.fVoutLineColor;
    o["fvminvalue"] = r.fVminValue;
    o["fvmaxvalue"] = r.fVmaxValue;
    PonTexto(o, "fvmintext", r.fVminText);
    PonTexto(o, "fvmaxtext", r.fVmaxText);
    PonTexto(o, "fvshowscale", r.fVshowScale);
    o["fvnumdecimals"] = r.fVnumDecimals;
    o["fvcutsnumber"] = r.fVcutsNumber;
    PonTexto(o, "fvshowcuts", r.fVshowCuts);
    if (!r.fVsmileyImages.isEmpty()) PonTexto(o, "fvsmileyimages", r.fVsmileyImages);
    PonTexto(o, "fvsmileytype", r.fVsmileyType);
    o["fvsmileycolor"] = r.fVsmileyColor;
    o["fvsmileycolorover"] = r.fVsmileyColorOver;
    o["fvsmileyminsize"] = r.fVsmileyMinSize;
    PonTexto(o, "fvsmileyimgext", r.fVsmileyImgExt);
    o["fvdialcolor"] = r.fVdialColor;
    if (!r.fVdialImage.isEmpty()) PonTexto(o, "fvdialimage", r.fVdialImage);
    PonTexto(o, "fvvalorini", Real(r.fVValorIni));
    return o;
}

// Writes the ranking's settings, its per-language texts and its lines. Yes/no settings are stored
// as numbers here, while "fvaleatorio" is text; LeeRank reads each key with the matching helper,
// so a change of kind must be made on both sides.
json::object BloqueRank(TVariableQue& v, TPropsRank& r, bool fEsMacro)
{
    json::object o;
    o["fvcolorf"] = r.fVcolorf;
    o["fvcolorb"] = r.fVcolorb;
    PonTexto(o, "fvfont", r.fVfont);
    o["fvfont_tam"] = r.fVfont_tam;
    o["fvfont_negrita"] = r.fVfont_negrita;
    o["fvfont_cursiva"] = r.fVfont_cursiva;
    o["fvfont_color"] = r.fVfont_color;
    PonTexto(o, "fvaleatorio", r.fValeatorio);
    o["fvmovim"] = r.fVmovim;
    o["fvcompleto"] = r.fVcompleto;
    o["fvblimpiar"] = r.fVblimpiar;
    o["fvcolumnas"] = r.fVColumnas;
    o["fvtextolimpiar"] = Idiomas(r.ilTextoLimpiar);
    o["fvtextosi"] = Idiomas(r.ilTextoSi);
    // The one list written with its empty texts, so a language whose text was left blank on
    // purpose is still present after loading.
    o["fvtextono"] = Idiomas(r.ilTextoNo, true);
    o["fvtextoaviso"] = Idiomas(r.ilTextoAviso);
    o["fvminmarca"] = r.fVminmarca;
    o["fvmosquedan"] = r.fVmosquedan;
    o["fvtextoquedan"] = Idiomas(r.ilTextoQuedan);
    o["fvbns"] = r.fVbNS;
    o["fvtextons"] = Idiomas(r.ilTextoNS);
    o["fvbnc"] = r.fVbNC;
    o["fvtextonc"] = Idiomas(r.ilTextoNC);
    json::array marcas;
    for (int i = 0; i < r.ilLineas.Count(); ++i) {
        TLineasRank* l = r.ilLineas[i];
        json::object m;
        // LeeRank does not read "id" back; it numbers the lines by their place in the array.
        m["id"] = l->ord;
        PonCondicion(m, *l, l->sCondicion, Ctx(sCtxRank, i + 1, v.sNomVar), fEsMacro);
        // Written only for a fixed line, so the key's absence means not fixed.
        if (l->nFijo == 1) m["fijo"] = 1;
        m["textos"] = Idiomas(l->ilTexto);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// Writes the slider's settings, texts and lines. The type is the constant "basico" rather than the
// stored fVtipo, and LeeSlider sets the same constant without reading the key.
json::object BloqueSlider(TVariableQue& v, TPropsSlider& s, bool fEsMacro)
{
    json::object o;
    o["fvtipo"] = "basico";
    o["fvheightrect"] = s.fVheightRect;
    o["fvcolorrect"] = s.fVcolorRect;
    o["fvcolorlinerect"] = s.fVcolorLineRect;
    o["fvcolorrelleno"] = s.fVcolorRelleno;
    PonTexto(o, "fvselector", s.fVselector);
    PonTexto(o, "fvmosetiq", s.fVmosetiq);
    // The start and end values travel as text in the regional format and come back through
    // LeeReal.
    PonTexto(o, "fvvini", Real(s.fVvini));
    PonTexto(o, "fvvfin", Real(s.fVvfin));
    PonTexto(o, "fvmarks", s.fVmarks);
    o["fvseclinecolor"] = s.fVsecLineColor;
    PonTexto(o, "fvtipopasos", s.fVtipopasos);
    o["fvnumdecimals"] = s.fVnumDecimals;
    PonTexto(o, "fvaleatorio", s.fValeatorio);
    PonTexto(o, "fvfont", s.fVfont);
    o["fvfontcolor"] = s.fVfontColor;
    o["fvfontsize"] = s.fVfontSize;
    o["fvfontbold"] = s.fVfontBold;
    o["fvfontitalic"] = s.fVfontItalic;
    PonTexto(o, "fvvishint", s.fVvishint);
    PonTexto(o, "fvtextfont", s.fVtextfont);
    o["fvtextfontcolor"] = s.fVtextfontColor;
    o["fvtextfontsize"] = s.fVtextfontSize;
    o["fvtextfontbold"] = s.fVtextfontBold;
    o["fvtextfontitalic"] = s.fVtextfontItalic;
    o["textomax"] = Idiomas(s.ilTextoMax);
    o["textomin"] = Idiomas(s.ilTextoMin);
    PonTexto(o, "fvbns", s.fVbNS);
    o["fvtextons"] = Idiomas(s.ilTextoNS);
    PonTexto(o, "fvbnc", s.fVbNC);
    o["fvtextonc"] = Idiomas(s.ilTextoNC);
    json::array marcas;
    for (int i = 0; i < s.ilLineas.Count(); ++i) {
        TLineasSlider* l = s.ilLineas[i];
        json::object m;
        m["id"] = l->ord;
        // The condition is written as typed, as in the ranking; the podium and the shelves change
        // its letter case.
        PonCondicion(m, *l, l->sCondicion, Ctx(sCtxSlider, i + 1, v.sNomVar), fEsMacro);
        m["textos"] = Idiomas(l->ilTexto);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// Writes the scale keys straight into the field's node. In the two label settings -1 means not set
// and writes nothing. The label text goes out only with the value 0: a top setting of 0 with
// "Mucho" gives "mosetisup" 0 and "etisup" "Mucho", while a setting of 1 gives "mosetisup" alone.
// A scale flag needs its label setting to be present.
void EscalaSlider(const TVariableQue& v, json::object& Nodo)
{
    if (v.nSlidMosEtiSup != -1) Nodo["mosetisup"] = v.nSlidMosEtiSup;
    if (v.nSlidMosEtiSup == 0) PonTexto(Nodo, "etisup", v.sSlidEtiSup);
    if (v.nSlidMosEtiSup != -1 && v.nSlidMosEscalaSup == 1) Nodo["escalasup"] = 1;
    if (v.nSlidMosEtiInf != -1) Nodo["mosetiinf"] = v.nSlidMosEtiInf;
    if (v.nSlidMosEtiInf == 0) PonTexto(Nodo, "etiinf", v.sSlidEtiInf);
    if (v.nSlidMosEtiInf != -1 && v.nSlidMosEscalaInf == 1) Nodo["escalainf"] = 1;
    if (!v.sSlidValIni.isEmpty()) PonTexto(Nodo, "slidvalini", v.sSlidValIni);
    if (v.nSlidMostrarVal) Nodo["slidmosval"] = 1;
}

// Image step of a panel line: a file missing from the study folder is
// copied there (from the previous study folder for a bare name, or from an
// absolute path that is an image file); the line keeps the bare name.
void CopiaImagenPanel(TLineasPanSuper& l)
{
    // A name containing "@" is not treated as a file and stays as it is.
    if (l.img.isEmpty() || l.img.contains(QLatin1Char('@'))) return;
    const QString sCarpeta = gEdicion.sDirEstudio;
    const QString sNombre = NombreArchivo(l.img);
    // Without a study folder there is nowhere to copy to, so the line keeps its full path.
    if (sNombre.isEmpty() || sCarpeta.isEmpty()) return;
    const QString sDestino = QDir(sCarpeta).filePath(sNombre);
    // A file already in the folder is never overwritten, and in this case l.img is left unchanged
    // too.
    if (QFileInfo::exists(sDestino)) return;
    const QString sRuta = QString(l.img).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString sOrigen;
    // The second test recognises a drive letter such as "C:/a.png", which Qt does not count as
    // absolute outside Windows.
    if (QDir::isAbsolutePath(sRuta) || (sRuta.size() > 1 && sRuta[1] == QLatin1Char(':'))) {
        const QFileInfo fi(sRuta);
        // The source must be a regular file, not a link, whose contents Qt can read as an image.
        // Otherwise sOrigen stays empty and nothing is copied.
        if (fi.isFile() && !fi.isSymLink() && QImageReader(sRuta).canRead()) sOrigen = sRuta;
    } else if (!gEdicion.sDirEstudioAnt.isEmpty() && QDir(gEdicion.sDirEstudioAnt) != QDir(sCarpeta)) {
        // Only the file name is looked up in the previous folder, so a relative path such as
        // "img/a.png" is searched for as "a.png". When both folders are the same this step is
        // skipped, since the file is already known to be missing there.
        sOrigen = QDir(gEdicion.sDirEstudioAnt).filePath(sNombre);
    }
    if (!sOrigen.isEmpty() && QFileInfo(sOrigen).isFile()) QFile::copy(sOrigen, sDestino);
    // Shortened whether or not a source was found.
    l.img = sNombre;
}

// Writes the shelves block: settings, button and limit texts, the fixed panel, the products and
// the conditional references. Besides building the node it changes the field, because conditions
// are compiled in their lines and panel images may be copied and renamed.
json::object BloqueSuper(TVariableQue& v, TPropsSuper& s, bool fEsMacro)
{
    json::object o;
    o["fvbgcolor"] = s.fVbgColor;
    PonTexto(o, "fvdecimals", s.fVdecimals);
    PonTexto(o, "fvfont", s.fVfont);
    PonTexto(o, "fvtype", s.fVtype);
    o["fvshelfheight"] = s.fVshelfHeight;
    o["fvshelfcolor"] = s.fVshelfColor;
    o["fvshelfbgcolor"] = s.fVshelfBgColor;
    PonTexto(o, "fvorder", s.fVorder);
    PonTexto(o, "fvshownames", s.fVshowNames);
    PonTexto(o, "fvshowprices", s.fVshowPrices);
    o["fvpricetextsize"] = s.fVpriceTextSize;
    o["fvpricecolor"] = s.fVpriceColor;
    o["fvpriceoutline"] = s.fVpriceOutline;
    o["fvpricetextcolor"] = s.fVpriceTextColor;
    PonTexto(o, "fvshowoffer", s.fVshowOffer);
    o["fvofferwidth"] = s.fVofferWidth;
    o["fvoffercolor"] = s.fVofferColor;
    o["fvofferoutline"] = s.fVofferOutline;
    o["fvoffertextcolor"] = s.fVofferTextColor;
    PonTexto(o, "fvshelfscroll", s.fVshelfScroll);
    PonTexto(o, "fvcartposition", s.fVcartPosition);
    o["fvcartsize"] = s.fVcartSize;
    PonTexto(o, "fvcartfixed", s.fVcartFixed);
    o["fvcartcolor"] = s.fVcartColor;
    o["fvcartbgcolor"] = s.fVcartBgColor;
    o["fvcartoutline"] = s.fVcartOutline;
    o["fvcarttextcolor"] = s.fVcartTextColor;
    o["fvcarttextbgcolor"] = s.fVcartTextBgColor;
    o["fvcarttextitemcolor"] = s.fVcartTextItemColor;
    o["fvbuttonscolor"] = s.fVbuttonsColor;
    o["fvbuttonsovercolor"] = s.fVbuttonsOverColor;
    o["fvbuttonsoutline"] = s.fVbuttonsOutline;
    o["fvbuttonstextcolor"] = s.fVbuttonsTextColor;
    PonTexto(o, "fvshowtotal", s.fVshowTotal);
    o["fvshowtextprices"] = s.fVshowtextPrices;
    PonTexto(o, "fvtextpricesalign", s.fVtextpricesalign);
    PonTexto(o, "fvtextpricespos", s.fVtextpricespos);
    o["fvshowtextoffer"] = s.fVshowtextOffer;
    PonTexto(o, "fvtextoffersalign", s.fVtextoffersalign);
    PonTexto(o, "fvtextofferspos", s.fVtextofferspos);
    PonTexto(o, "fvmaxproductsbuy", s.fVmaxProductsBuy);
    PonTexto(o, "fvmaxpricebuy", s.fVmaxPriceBuy);
    o["txtmaxproductsbuy"] = Idiomas(s.iltxtmaxProductsBuy);
    o["txtmaxpricebuy"] = Idiomas(s.iltxtmaxPriceBuy);
    o["ileticompra"] = Idiomas(s.ilEtiCompra);
    o["ileticarro"] = Idiomas(s.ilEtiCarro);
    o["iletidevolver"] = Idiomas(s.ilEtiDevolver);
    o["iletianyadir"] = Idiomas(s.ilEtiAnyadir);
    o["iletimoneda"] = Idiomas(s.ilEtiMoneda);
    PonTexto(o, "fvfixedpanel", s.fVfixedpanel);
    // The comparison is with the text "false", so an empty setting also writes the panel keys.
    // LeeSuper makes the same test; the two must stay alike or the panel would be written and not
    // read.
    if (s.fVfixedpanel != QLatin1String("false")) {
        PonTexto(o, "fvfixpantrasparent", s.fVfixpanTrasparent);
        o["fvfixpancolor"] = s.fVfixpanColor;
        o["fvfixpanlinecolor"] = s.fVfixpanLineColor;
        PonTexto(o, "fvfixpansombra", s.fVfixpanSombra);
        PonTexto(o, "fvfixtxtfont", s.fVfixtxtfont);
        o["fvfixtxtsize"] = s.fVfixtxtSize;
        json::array linpan;
        for (const auto& l : s.ilLinPanSuper) {
            json::object m;
            m["ord"] = l->ord;
            // The node takes the image text before CopiaImagenPanel may shorten it, so a shortened
            // name first shows in the next node written.
            PonTexto(m, "img", l->img);
            CopiaImagenPanel(*l);
            // Unlike the other text lists here, "txt" is left out when the line has no entries at
            // all.
            if (!l->iltexto.IsEmpty()) m["txt"] = Idiomas(l->iltexto);
            linpan.push_back(std::move(m));
        }
        o["linpan"] = std::move(linpan);
        PonTexto(o, "fvsaveprices", s.fVSavePrices);
    }
    json::array marcas;
    for (int i = 0; i < s.ilLineas.Count(); ++i) {
        TLineasSuper* l = s.ilLineas[i];
        json::object m;
        // A product line is stored without an order number; its place in the array is kept by
        // writing and reading in list order.
        m["balda"] = l->balda;
        m["ordh"] = l->ordh;
        m["ordv"] = l->ordv;
        m["hor"] = l->hor;
        m["ver"] = l->ver;
        PonTexto(m, "marca", l->marca);
        PonTexto(m, "pre", l->precio);
        PonTexto(m, "ofe", l->oferta);
        PonTexto(m, "ima", l->imagen);
        PonCondicion(m, *l, MayusculasFueraDeComillas(l->sCondicion), Ctx(sCtxSuper, i + 1, v.sNomVar), fEsMacro);
        m["etipre"] = Idiomas(l->ilEtiPrec);
        m["etiofer"] = Idiomas(l->ilEtiOfer);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    // No "refer" key at all when there are no references; PorLinea treats the missing key as an
    // empty list.
    if (!s.ilReferencias.IsEmpty()) {
        json::array refer;
        for (int i = 0; i < s.ilReferencias.Count(); ++i) {
            TReferSuper* r = s.ilReferencias[i];
            json::object m;
            PonCondicion(m, *r, r->sCondicion, Ctx(sCtxRefer, i + 1, v.sNomVar), fEsMacro);
            PonTexto(m, "refer", r->sReferencia);
            QString sCodigo;
            // The reference is compiled for macro templates too, unlike the condition above it.
            // "ref_codcomp" is written only when the compile yields some code.
            CompilaExpReferencia(r->sReferencia, nullptr, sCodigo);
            if (!sCodigo.isEmpty()) PonTexto(m, "ref_codcomp", sCodigo);
            // While a code-variable list is being kept, the reference is also analysed against it.
            // This step adds nothing to the node, so it depends on the list having been set up
            // before the field is written.
            if (gListas.slCodVars) AnalizaRefCodigos(r->sReferencia, *gListas.slCodVars);
            refer.push_back(std::move(m));
        }
        o["refer"] = std::move(refer);
    }
    return o;
}

// Writes the other shelves variant, used by method 9. Its lines have no conditions, so there is
// nothing to compile and no macro flag to respect.
json::object BloqueSuperA(TPropsSuperA& s)
{
    json::object o;
    o["fvbgcolor"] = s.fVbgColor;
    PonTexto(o, "fvbgimage", s.fVbgImage);
    PonTexto(o, "fvshelfimage", s.fVshelfImage);
    PonTexto(o, "fvshelves", s.fVshelves);
    o["fvdecimals"] = s.fVdecimals;
    PonTexto(o, "fvfont", s.fVfont);
    PonTexto(o, "fvorder", s.fVorder);
    PonTexto(o, "fvproductsize", s.fVproductSize);
    o["fvcartproductsize"] = s.fVcartProductSize;
    o["fvpricecolor"] = s.fVpriceColor;
    o["fvpriceoutline"] = s.fVpriceOutline;
    o["fvpricetextcolor"] = s.fVpriceTextColor;
    o["fvpricetextsize"] = s.fVpriceTextSize;
    PonTexto(o, "fvshowtooltip", s.fVshowToolTip);
    o["fvtooltipsize"] = s.fVtoolTipSize;
    o["fvtooltipcolor"] = s.fVToolTipColor;
    o["fvtooltiplinecolor"] = s.fVToolTipLineColor;
    o["fvcartcolor"] = s.fVcartColor;
    o["fvsheetcolor"] = s.fVsheetColor;
    o["fvsheettitlecolor"] = s.fVsheetTitleColor;
    o["fvsheetpricecolor"] = s.fVsheetPriceColor;
    o["fvmaxproducts"] = s.fVmaxProducts;
    json::array marcas;
    for (const auto& l : s.ilLineas) {
        json::object m;
        m["ord"] = l->ord;
        PonTexto(m, "texto", l->texto);
        // The price key is "preu" here but "pre" in BloqueSuper; LeeSuperA and LeeSuper each
        // expect their own.
        PonTexto(m, "preu", l->precio);
        PonTexto(m, "ima", l->img);
        // A line whose image is not in the study folder is cut to the bare name, with no copy
        // made. As in the panel lines, the node already holds the earlier text.
        if (!l->img.isEmpty() && !gEdicion.sDirEstudio.isEmpty() &&
            !QFileInfo::exists(QDir(gEdicion.sDirEstudio).filePath(NombreArchivo(l->img))))
            l->img = NombreArchivo(l->img);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// ---- reading

void LeeRegla(TVariableQue& v, const json::object& o)
{
    // The ruler is built apart and handed to the field at the end, replacing any it had.
    auto r = std::make_unique<TPropsRegla>();
    // Propio compares this name with the field's when writing; without it the block would be left
    // out of the next node.
    r->sNomVar = v.sNomVar;
    r->fVMinimo = Ent(o, "fvminimo");
    r->fVMaximo = Ent(o, "fvmaximo");
    r->fVshowValues = Txt(o, "fvshowvalues");
    r->fVdecimals = Ent(o, "fvdecimals");
    r->fVorder = Txt(o, "fvorder");
    r->fVshowRulerNumbers = Txt(o, "fvshowrulernumbers");
    r->fVbrandBgColor = Ent(o, "fvbrandbgcolor");
    r->fVbrandTextSize = Ent(o, "fvbrandtextsize");
    r->fVbrandMaxSize = Ent(o, "fvbrandmaxsize");
    r->fVbrandAreaHeight = Ent(o, "fvbrandareaheight");
    r->fVrulerType = Txt(o, "fvrulertype");
    r->fVrulerColor = Ent(o, "fvrulercolor");
    r->fVrulerLineColor = Ent(o, "fvrulerlinecolor");
    r->fVtermoColor = Ent(o, "fvtermocolor");
    r->fVrulerHeight = Ent(o, "fvrulerheight");
    r->fVrulerMinText = Txt(o, "fvrulermintext");
    r->fVrulerMaxText = Txt(o, "fvrulermaxtext");
    // "valor", "img" and "col" carry no language in the node, so they are stored under the study's
    // default language. BloqueRegla reads them back in the language being edited.
    const int nDef = IdiomaDefecto();
    // Each brand becomes four numbered properties. Element 0 gives "marcas0", "imagenes0",
    // "colores0" and "textos0", with the condition attached to "marcas0". The number comes from
    // the element's place; the node's "ord" is not read.
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        const QString sK = QString::number(k);
        auto prop = [&](const char* sNom) {
            auto p = std::make_unique<TPropsFlash>();
            p->sPropiedad = QLatin1String(sNom) + sK;
            return p;
        };
        auto marca = prop("marcas");
        marca->GuardaProp(nDef, Txt(m, "valor"));
        marca->sCondicion = Txt(m, "cnd");
        // The ruler's conditions are compiled on every load, since this reader takes no
        // fComprobar; the podium, ranking, slider and shelves compile theirs only when asked to.
        if (!marca->sCondicion.isEmpty()) CompilaCondicion(marca.get(), Ctx(sCtxRegla, k + 1, v.sNomVar), false);
        auto imagen = prop("imagenes");
        imagen->GuardaProp(nDef, Txt(m, "img"));
        auto color = prop("colores");
        color->GuardaProp(nDef, Txt(m, "col"));
        auto textos = prop("textos");
        LeeIdiomas(m, "texto", [&](int id, const QString& s) { textos->GuardaProp(id, s); });
        // The order matters: BloqueRegla writes a brand when it meets "textos", so that property
        // goes in last.
        r->ilFlash.Add(std::move(marca));
        r->ilFlash.Add(std::move(imagen));
        r->ilFlash.Add(std::move(color));
        r->ilFlash.Add(std::move(textos));
    });
    v.nRegla = std::move(r);
}

// Reads what BloquePodium wrote into a new object that replaces the field's podium. Missing number
// and text keys are not told apart from present ones: each member is assigned whatever the JSON
// helpers return.
void LeePodium(TVariableQue& v, const json::object& o, bool fComprobar)
{
    auto p = std::make_unique<TPropsPodium>();
    p->sNomVar = v.sNomVar;
    p->fVbgColor = Ent(o, "fvbgcolor");
    p->fVorder = Txt(o, "fvorder");
    p->fVbrandBgColor = Ent(o, "fvbrandbgcolor");
    p->fVbrandTextSize = Ent(o, "fvbrandtextsize");
    p->fVbrandTextColor = Ent(o, "fvbrandtextcolor");
    p->fVbrandMaxSize = Ent(o, "fvbrandmaxsize");
    p->fVfont = Txt(o, "fvfont");
    p->fVpodiumColor = Ent(o, "fvpodiumcolor");
    p->fVpodiumOutColor = Ent(o, "fvpodiumoutcolor");
    p->fVpodiumOverColor = Ent(o, "fvpodiumovercolor");
    p->fVtype = Txt(o, "fvtype");
    p->fVpodiumFont = Txt(o, "fvpodiumfont");
    p->fVpodiumNumberSize = Ent(o, "fvpodiumnumbersize");
    p->fVpodiumNumberColor = Ent(o, "fvpodiumnumbercolor");
    p->fVpodiumLevels = Ent(o, "fvpodiumlevels");
    p->fVpodiumPosition = Txt(o, "fvpodiumposition");
    p->fVpodiumOrder = Txt(o, "fvpodiumorder");
    p->fVshowToolTip = Txt(o, "fvshowtooltip");
    p->fVToolTipColor = Ent(o, "fvtooltipcolor");
    p->fVToolTipLineColor = Ent(o, "fvtooltiplinecolor");
    p->fVtoolTipSize = Ent(o, "fvtooltipsize");
    p->fVMinimo = Ent(o, "fvminimo");
    p->fVMaximo = Ent(o, "fvmaximo");
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto l = std::make_unique<TLineasPodium>();
        // The podium keeps the order written in the node, unlike the ranking and the slider, which
        // renumber their lines.
        l->ord = Ent(m, "ord");
        l->img = Txt(m, "img");
        l->texto = Txt(m, "texto");
        l->sCondicion = Txt(m, "cnd");
        // The return value is not used: a line whose condition does not compile is still added, so
        // the text is not lost.
        if (fComprobar && !l->sCondicion.isEmpty()) CompilaCondicion(l.get(), Ctx(sCtxPodium, k + 1, v.sNomVar), false);
        p->ilLineas.Add(std::move(l));
    });
    v.nPodium = std::move(p);
}

// Reads the smiley ruler. Most members are overwritten even when their key is missing; the three
// images and the initial value keep their defaults in that case.
void LeeReglaCaras(TVariableQue& v, const json::object& o)
{
    auto r = std::make_unique<TPropsReglaCaras>();
    r->sNomVar = v.sNomVar;
    r->fVfont = Txt(o, "fvfont");
    if (JTiene(o, "fvrulerimage")) r->fVrulerImage = Txt(o, "fvrulerimage");
    r->fVrulerType = Txt(o, "fvrulertype");
    r->fVrulerSections = Txt(o, "fvrulersections");
    r->fVrulerMargin = Ent(o, "fvrulermargin");
    r->fVrulerHeight = Ent(o, "fvrulerheight");
    r->fVrulerColor = Ent(o, "fvrulercolor");
    r->fVoutLineColor = Ent(o, "fvoutlinecolor");
    r->fVminValue = Ent(o, "fvminvalue");
    r->fVmaxValue = Ent(o, "fvmaxvalue");
    r->fVminText = Txt(o, "fvmintext");
    r->fVmaxText = Txt(o, "fvmaxtext");
    r->fVshowScale = Txt(o, "fvshowscale");
    r->fVnumDecimals = Ent(o, "fvnumdecimals");
    r->fVcutsNumber = Ent(o, "fvcutsnumber");
    r->fVshowCuts = Txt(o, "fvshowcuts");
    if (JTiene(o, "fvsmileyimages")) r->fVsmileyImages = Txt(o, "fvsmileyimages");
    r->fVsmileyType = Txt(o, "fvsmileytype");
    r->fVsmileyColor = Ent(o, "fvsmileycolor");
    r->fVsmileyColorOver = Ent(o, "fvsmileycolorover");
    r->fVsmileyMinSize = Ent(o, "fvsmileyminsize");
    r->fVsmileyImgExt = Txt(o, "fvsmileyimgext");
    r->fVdialColor = Ent(o, "fvdialcolor");
    if (JTiene(o, "fvdialimage")) r->fVdialImage = Txt(o, "fvdialimage");
    // A number that cannot be read is reported in the study's error list under the field's name,
    // and loading goes on.
    LeeReal(o, "fvvalorini", r->fVValorIni, v);
    v.nReglaCaras = std::move(r);
}

// Reads the ranking written by BloqueRank into a new object that replaces the field's own.
void LeeRank(TVariableQue& v, const json::object& o, bool fComprobar)
{
    auto r = std::make_unique<TPropsRank>();
    r->sNomVar = v.sNomVar;
    r->fVcolorf = Ent(o, "fvcolorf");
    r->fVcolorb = Ent(o, "fvcolorb");
    r->fVfont = Txt(o, "fvfont");
    r->fVfont_tam = Ent(o, "fvfont_tam");
    r->fVfont_negrita = Ent(o, "fvfont_negrita");
    r->fVfont_cursiva = Ent(o, "fvfont_cursiva");
    r->fVfont_color = Ent(o, "fvfont_color");
    r->fValeatorio = Txt(o, "fvaleatorio");
    r->fVmovim = Ent(o, "fvmovim");
    r->fVcompleto = Ent(o, "fvcompleto");
    r->fVblimpiar = Ent(o, "fvblimpiar");
    r->fVColumnas = Ent(o, "fvcolumnas");
    r->fVminmarca = Ent(o, "fvminmarca");
    r->fVmosquedan = Ent(o, "fvmosquedan");
    r->fVbNS = Ent(o, "fvbns");
    r->fVbNC = Ent(o, "fvbnc");
    // The place in this array is the list number passed to GuardaTexto, so "fvtextono" is list 2.
    // The order must agree with the numbering in TPropsRank, and a new key also needs the loop
    // bound raised.
    const char* const aListas[] = {"fvtextolimpiar", "fvtextosi", "fvtextono", "fvtextoaviso",
                                   "fvtextoquedan", "fvtextons", "fvtextonc"};
    for (int t = 0; t < 7; ++t) LeeIdiomas(o, aListas[t], [&](int id, const QString& s) { r->GuardaTexto(t, id, s); });
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto l = std::make_unique<TLineasRank>();
        // Lines are renumbered from 0 by position, which closes any gaps left in the stored "id"
        // values.
        l->ord = k;
        l->sCondicion = Txt(m, "cnd");
        l->nFijo = Ent(m, "fijo");
        LeeIdiomas(m, "textos", [&](int id, const QString& s) { l->GuardaTexto(id, s); });
        if (fComprobar && !l->sCondicion.isEmpty()) CompilaCondicion(l.get(), Ctx(sCtxRank, k + 1, v.sNomVar), false);
        r->ilLineas.Add(std::move(l));
    });
    v.nRank = std::move(r);
}

// Reads the slider written by BloqueSlider; the per-language texts go through numbered lists as in
// LeeRank.
void LeeSlider(TVariableQue& v, const json::object& o, bool fComprobar)
{
    auto s = std::make_unique<TPropsSlider>();
    s->sNomVar = v.sNomVar;
    s->fVtipo = QStringLiteral("basico");
    s->fVheightRect = Ent(o, "fvheightrect");
    s->fVcolorRect = Ent(o, "fvcolorrect");
    s->fVcolorLineRect = Ent(o, "fvcolorlinerect");
    s->fVcolorRelleno = Ent(o, "fvcolorrelleno");
    s->fVselector = Txt(o, "fvselector");
    s->fVmosetiq = Txt(o, "fvmosetiq");
    // With a missing or unreadable value the slider keeps the default of TPropsSlider for that
    // end.
    LeeReal(o, "fvvini", s->fVvini, v);
    LeeReal(o, "fvvfin", s->fVvfin, v);
    s->fVmarks = Txt(o, "fvmarks");
    s->fVsecLineColor = Ent(o, "fvseclinecolor");
    s->fVtipopasos = Txt(o, "fvtipopasos");
    s->fVnumDecimals = Ent(o, "fvnumdecimals");
    s->fValeatorio = Txt(o, "fvaleatorio");
    s->fVfont = Txt(o, "fvfont");
    s->fVfontColor = Ent(o, "fvfontcolor");
    s->fVfontSize = Ent(o, "fvfontsize");
    s->fVfontBold = Ent(o, "fvfontbold");
    s->fVfontItalic = Ent(o, "fvfontitalic");
    s->fVvishint = Txt(o, "fvvishint");
    s->fVtextfont = Txt(o, "fvtextfont");
    s->fVtextfontColor = Ent(o, "fvtextfontcolor");
    s->fVtextfontSize = Ent(o, "fvtextfontsize");
    s->fVtextfontBold = Ent(o, "fvtextfontbold");
    s->fVtextfontItalic = Ent(o, "fvtextfontitalic");
    s->fVbNS = Txt(o, "fvbns");
    s->fVbNC = Txt(o, "fvbnc");
    // Again the place is the list number: "textomax" is 0 and "fvtextonc" is 3. These numbers
    // belong to TPropsSlider and differ from the ranking's, where "fvtextonc" is 6.
    const char* const aListas[] = {"textomax", "textomin", "fvtextons", "fvtextonc"};
    for (int t = 0; t < 4; ++t) LeeIdiomas(o, aListas[t], [&](int id, const QString& x) { s->GuardaTexto(t, id, x); });
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto l = std::make_unique<TLineasSlider>();
        l->ord = k;
        l->sCondicion = Txt(m, "cnd");
        LeeIdiomas(m, "textos", [&](int id, const QString& x) { l->GuardaTexto(id, x); });
        if (fComprobar && !l->sCondicion.isEmpty()) CompilaCondicion(l.get(), Ctx(sCtxSlider, k + 1, v.sNomVar), false);
        s->ilLineas.Add(std::move(l));
    });
    v.nSlider = std::move(s);
}

// Reads the shelves block for method 6. Lines and references are kept whether or not their checks
// succeed; fComprobar only decides if the checks are run.
void LeeSuper(TVariableQue& v, const json::object& o, bool fComprobar)
{
    auto s = std::make_unique<TPropsSuper>();
    s->sNomVar = v.sNomVar;
    s->fVbgColor = Ent(o, "fvbgcolor");
    s->fVdecimals = Txt(o, "fvdecimals");
    s->fVfont = Txt(o, "fvfont");
    s->fVtype = Txt(o, "fvtype");
    s->fVshelfHeight = Ent(o, "fvshelfheight");
    s->fVshelfColor = Ent(o, "fvshelfcolor");
    s->fVshelfBgColor = Ent(o, "fvshelfbgcolor");
    s->fVorder = Txt(o, "fvorder");
    s->fVshowNames = Txt(o, "fvshownames");
    s->fVshowPrices = Txt(o, "fvshowprices");
    s->fVpriceTextSize = Ent(o, "fvpricetextsize");
    s->fVpriceColor = Ent(o, "fvpricecolor");
    s->fVpriceOutline = Ent(o, "fvpriceoutline");
    s->fVpriceTextColor = Ent(o, "fvpricetextcolor");
    s->fVshowOffer = Txt(o, "fvshowoffer");
    s->fVofferWidth = Ent(o, "fvofferwidth");
    s->fVofferColor = Ent(o, "fvoffercolor");
    s->fVofferOutline = Ent(o, "fvofferoutline");
    s->fVofferTextColor = Ent(o, "fvoffertextcolor");
    s->fVshelfScroll = Txt(o, "fvshelfscroll");
    s->fVcartPosition = Txt(o, "fvcartposition");
    s->fVcartSize = Ent(o, "fvcartsize");
    s->fVcartFixed = Txt(o, "fvcartfixed");
    s->fVcartColor = Ent(o, "fvcartcolor");
    s->fVcartBgColor = Ent(o, "fvcartbgcolor");
    s->fVcartOutline = Ent(o, "fvcartoutline");
    s->fVcartTextColor = Ent(o, "fvcarttextcolor");
    s->fVcartTextBgColor = Ent(o, "fvcarttextbgcolor");
    s->fVcartTextItemColor = Ent(o, "fvcarttextitemcolor");
    s->fVbuttonsColor = Ent(o, "fvbuttonscolor");
    s->fVbuttonsOverColor = Ent(o, "fvbuttonsovercolor");
    s->fVbuttonsOutline = Ent(o, "fvbuttonsoutline");
    s->fVbuttonsTextColor = Ent(o, "fvbuttonstextcolor");
    s->fVshowTotal = Txt(o, "fvshowtotal");
    s->fVshowtextPrices = Ent(o, "fvshowtextprices");
    s->fVtextpricesalign = Txt(o, "fvtextpricesalign");
    s->fVtextpricespos = Txt(o, "fvtextpricespos");
    s->fVshowtextOffer = Ent(o, "fvshowtextoffer");
    s->fVtextoffersalign = Txt(o, "fvtextoffersalign");
    s->fVtextofferspos = Txt(o, "fvtextofferspos");
    s->fVmaxProductsBuy = Txt(o, "fvmaxproductsbuy");
    s->fVmaxPriceBuy = Txt(o, "fvmaxpricebuy");
    // The two limit texts are lists 0 and 1 of GuardaTexto, while the five labels below have a
    // numbering of their own in GuardaTextoFijo.
    LeeIdiomas(o, "txtmaxproductsbuy", [&](int id, const QString& x) { s->GuardaTexto(0, id, x); });
    LeeIdiomas(o, "txtmaxpricebuy", [&](int id, const QString& x) { s->GuardaTexto(1, id, x); });
    const char* const aFijos[] = {"ileticompra", "ileticarro", "iletidevolver", "iletianyadir", "iletimoneda"};
    for (int t = 0; t < 5; ++t) LeeIdiomas(o, aFijos[t], [&](int id, const QString& x) { s->GuardaTextoFijo(t, id, x); });
    s->fVfixedpanel = Txt(o, "fvfixedpanel");
    // Mirrors the test in BloqueSuper. When the panel is "false" its members keep their defaults
    // and any panel keys in the node are ignored.
    if (s->fVfixedpanel != QLatin1String("false")) {
        s->fVfixpanTrasparent = Txt(o, "fvfixpantrasparent");
        s->fVfixpanColor = Ent(o, "fvfixpancolor");
        s->fVfixpanLineColor = Ent(o, "fvfixpanlinecolor");
        s->fVfixpanSombra = Txt(o, "fvfixpansombra");
        s->fVfixtxtfont = Txt(o, "fvfixtxtfont");
        s->fVfixtxtSize = Ent(o, "fvfixtxtsize");
        PorLinea(o, "linpan", [&](const json::object& m, int k) {
            auto l = std::make_unique<TLineasPanSuper>();
            // Panel lines are numbered by position, so the node's "ord" has no effect on loading.
            l->ord = k;
            l->img = Txt(m, "img");
            LeeIdiomas(m, "txt", [&](int id, const QString& x) { l->GuardaTexto(id, x); });
            s->ilLinPanSuper.Add(std::move(l));
        });
        s->fVSavePrices = Txt(o, "fvsaveprices");
    }
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto l = std::make_unique<TLineasSuper>();
        l->balda = Ent(m, "balda");
        l->ordh = Ent(m, "ordh");
        l->ordv = Ent(m, "ordv");
        l->hor = Ent(m, "hor");
        l->ver = Ent(m, "ver");
        l->marca = Txt(m, "marca");
        l->precio = Txt(m, "pre");
        l->oferta = Txt(m, "ofe");
        l->imagen = Txt(m, "ima");
        if (JTiene(m, "cnd")) l->sCondicion = Txt(m, "cnd");
        // In a product line, text list 0 holds the price labels and list 1 the offer labels.
        LeeIdiomas(m, "etipre", [&](int id, const QString& x) { l->GuardaTexto(0, id, x); });
        LeeIdiomas(m, "etiofer", [&](int id, const QString& x) { l->GuardaTexto(1, id, x); });
        if (fComprobar && !l->sCondicion.isEmpty()) CompilaCondicion(l.get(), Ctx(sCtxSuper, k + 1, v.sNomVar), false);
        s->ilLineas.Add(std::move(l));
    });
    PorLinea(o, "refer", [&](const json::object& m, int k) {
        auto r = std::make_unique<TReferSuper>();
        r->sCondicion = Txt(m, "cnd");
        r->sReferencia = Txt(m, "refer");
        if (fComprobar) {
            if (!r->sCondicion.isEmpty()) CompilaCondicion(r.get(), Ctx(sCtxRefer, k + 1, v.sNomVar), false);
            QStringList sl;
            // The validator collects its messages in sl. Each one goes to the study's error list
            // behind the context of its reference, counted from 1, so a single reference can add
            // several entries.
            ValidaExpresion(r->sReferencia, &v, QString(), sl);
            for (const QString& e : sl) AnyadeError(Ctx(sCtxValidaRefer, k + 1, v.sNomVar) + QStringLiteral(": ") + e);
        }
        s->ilReferencias.Add(std::move(r));
    });
    // nSuper serves both shelves variants, so this also discards a TPropsSuperA the field may have
    // held.
    v.nSuper = std::move(s);
}

// Reads the method 9 variant. It needs no fComprobar because its lines hold no conditions.
void LeeSuperA(TVariableQue& v, const json::object& o)
{
    auto s = std::make_unique<TPropsSuperA>();
    s->sNomVar = v.sNomVar;
    s->fVbgColor = Ent(o, "fvbgcolor");
    s->fVbgImage = Txt(o, "fvbgimage");
    s->fVshelfImage = Txt(o, "fvshelfimage");
    s->fVshelves = Txt(o, "fvshelves");
    s->fVdecimals = Ent(o, "fvdecimals");
    s->fVfont = Txt(o, "fvfont");
    s->fVorder = Txt(o, "fvorder");
    s->fVproductSize = Txt(o, "fvproductsize");
    s->fVcartProductSize = Ent(o, "fvcartproductsize");
    s->fVpriceColor = Ent(o, "fvpricecolor");
    s->fVpriceOutline = Ent(o, "fvpriceoutline");
    s->fVpriceTextColor = Ent(o, "fvpricetextcolor");
    s->fVpriceTextSize = Ent(o, "fvpricetextsize");
    s->fVshowToolTip = Txt(o, "fvshowtooltip");
    s->fVtoolTipSize = Ent(o, "fvtooltipsize");
    s->fVToolTipColor = Ent(o, "fvtooltipcolor");
    s->fVToolTipLineColor = Ent(o, "fvtooltiplinecolor");
    s->fVcartColor = Ent(o, "fvcartcolor");
    s->fVsheetColor = Ent(o, "fvsheetcolor");
    s->fVsheetTitleColor = Ent(o, "fvsheettitlecolor");
    s->fVsheetPriceColor = Ent(o, "fvsheetpricecolor");
    s->fVmaxProducts = Ent(o, "fvmaxproducts");
    PorLinea(o, "marcas", [&](const json::object& m, int) {
        auto l = std::make_unique<TLineasSuperA>();
        // The stored order is used as it is; the position offered by PorLinea is ignored.
        l->ord = Ent(m, "ord");
        l->texto = Txt(m, "texto");
        l->precio = Txt(m, "preu");
        l->img = Txt(m, "ima");
        s->ilLineas.Add(std::move(l));
    });
    v.nSuper = std::move(s);
}

// Gives a field's widget properties only when they exist and carry the field's own name, otherwise
// null. Code that renames a field must rename its properties too, or their block silently drops
// out of the node. The pointer returned is borrowed; the field keeps ownership.
template <typename T>
T* Propio(const TVariableQue& v, const std::unique_ptr<T>& p)
{
    return p && p->sNomVar == v.sNomVar ? p.get() : nullptr;
}

}   // namespace

// Writes the one widget block that belongs to the field's display method, so properties left over
// from another method do not reach the node. Methods 5, 7, 8, 10 and 15 also write "flashcont",
// with a fixed player file and variables worked out from the current properties.
void GuardarBloquesWidget(TVariableQue& v, json::object& Nodo, bool fEsMacro)
{
    switch (v.Metodo) {
    case 4:
        if (!v.Flash.IsEmpty()) Nodo["flash"] = BloqueFlash(v);
        break;
    case 5:
        if (TPropsRegla* r = Propio(v, v.nRegla)) {
            Nodo["regla"] = BloqueRegla(v, *r, fEsMacro);
            Nodo["flashcont"] = FlashCont("regla.swf", FlashVarsRegla(v, *r));
        }
        break;
    case 6:
        // nSuper is held as the base type, so the cast checks that it really is the method 6
        // variant. A null pointer or the other variant gives null, and nothing is written.
        if (auto* s = dynamic_cast<TPropsSuper*>(v.nSuper.get()); s && s->sNomVar == v.sNomVar)
            Nodo["super"] = BloqueSuper(v, *s, fEsMacro);
        break;
    case 7:
        if (TPropsPodium* p = Propio(v, v.nPodium)) {
            Nodo["podium"] = BloquePodium(v, *p, fEsMacro);
            Nodo["flashcont"] = FlashCont("podium.swf", FlashVarsPodium(v, *p));
        }
        break;
    case 8:
        if (TPropsReglaCaras* r = Propio(v, v.nReglaCaras)) {
            Nodo["reglacaras"] = BloqueReglaCaras(*r);
            Nodo["flashcont"] = FlashCont("regla_faces.swf", FlashVarsReglaCaras(v, *r));
        }
        break;
    case 9:
        // The same check for the other variant, which has a key of its own so that loading can
        // tell the two apart.
        if (auto* s = dynamic_cast<TPropsSuperA*>(v.nSuper.get()); s && s->sNomVar == v.sNomVar)
            Nodo["supera"] = BloqueSuperA(*s);
        break;
    case 10:
        if (TPropsRank* r = Propio(v, v.nRank)) {
            Nodo["rank"] = BloqueRank(v, *r, fEsMacro);
            Nodo["flashcont"] = FlashCont("rank.swf", FlashVarsRank(v, *r));
        }
        break;
    case 14:
        // Here the container itself is what the user stored: both texts are written as they are,
        // with nothing worked out and no check of the name.
        if (v.nFlash)
            Nodo["flashcont"] = json::object{{"snomswf", AJson(v.nFlash->sNomSwf)}, {"flashvars", AJson(v.nFlash->sFlashVars)}};
        break;
    case 15:
        if (TPropsSlider* s = Propio(v, v.nSlider)) {
            Nodo["slider"] = BloqueSlider(v, *s, fEsMacro);
            Nodo["flashcont"] = FlashCont("slider.swf", FlashVarsSlider(v, *s));
        }
        break;
    case 16:
        // The only method whose keys lie directly in the field's node instead of in a block of
        // their own.
        EscalaSlider(v, Nodo);
        break;
    case 17:
        if (v.nHTML5) Nodo["html5"] = json::object{{"tipo", AJson(v.nHTML5->sTipo)}, {"params", AJson(v.nHTML5->sParams)}};
        break;
    default:
        break;
    }
    // The carousel link does not depend on the display method.
    if (!v.nCarrusel.isEmpty()) PonTexto(Nodo, "carrusel", v.nCarrusel);
}

// Reads the keys written by EscalaSlider, leaving the field's value wherever a key is missing.
// CargarBloquesWidget does not call it, so the field's loader has to.
void CargarEscalaSlider(TVariableQue& v, const json::object& Nodo)
{
    if (JTiene(Nodo, "mosetisup")) v.nSlidMosEtiSup = Ent(Nodo, "mosetisup");
    if (JTiene(Nodo, "etisup")) v.sSlidEtiSup = Txt(Nodo, "etisup");
    // The key's presence is enough, because the scale flags are written only with the value 1.
    if (JTiene(Nodo, "escalasup")) v.nSlidMosEscalaSup = 1;
    if (JTiene(Nodo, "mosetiinf")) v.nSlidMosEtiInf = Ent(Nodo, "mosetiinf");
    if (JTiene(Nodo, "etiinf")) v.sSlidEtiInf = Txt(Nodo, "etiinf");
    if (JTiene(Nodo, "escalainf")) v.nSlidMosEscalaInf = 1;
    if (JTiene(Nodo, "slidvalini")) v.sSlidValIni = Txt(Nodo, "slidvalini");
    if (JTiene(Nodo, "slidmosval")) v.nSlidMostrarVal = true;
}

// Loads every widget block the node holds, whatever the field's display method; the method matters
// only when writing. Each block found replaces the field's object of that kind, and a missing
// block leaves it untouched.
void CargarBloquesWidget(TVariableQue& v, const json::object& Nodo, bool fComprobar)
{
    // Properties are appended without clearing the list, so loading twice into the same field
    // would hold them twice.
    PorLinea(Nodo, "flash", [&](const json::object& m, int) {
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = Txt(m, "prop");
        LeeIdiomas(m, "valor", [&](int id, const QString& x) { p->GuardaProp(id, x); });
        v.Flash.Add(std::move(p));
    });
    if (const json::object* o = JObjeto(Nodo, "regla")) LeeRegla(v, *o);
    if (const json::object* o = JObjeto(Nodo, "super")) LeeSuper(v, *o, fComprobar);
    if (const json::object* o = JObjeto(Nodo, "podium")) LeePodium(v, *o, fComprobar);
    if (const json::object* o = JObjeto(Nodo, "reglacaras")) LeeReglaCaras(v, *o);
    // Shares nSuper with "super", so if a node had both keys this later one would remain.
    if (const json::object* o = JObjeto(Nodo, "supera")) LeeSuperA(v, *o);
    if (const json::object* o = JObjeto(Nodo, "rank")) LeeRank(v, *o, fComprobar);
    // Kept for any method, but written back only for method 14; the methods that work out their
    // player variables ignore what was loaded here.
    if (const json::object* o = JObjeto(Nodo, "flashcont")) {
        auto f = std::make_unique<TPropsFlashCont>();
        f->sNomVar = v.sNomVar;
        f->sNomSwf = Txt(*o, "snomswf");
        f->sFlashVars = Txt(*o, "flashvars");
        v.nFlash = std::move(f);
    }
    if (const json::object* o = JObjeto(Nodo, "slider")) LeeSlider(v, *o, fComprobar);
    if (const json::object* o = JObjeto(Nodo, "html5")) {
        auto h = std::make_unique<TPropsHTML5>();
        h->sNomVar = v.sNomVar;
        h->sTipo = Txt(*o, "tipo");
        h->sParams = Txt(*o, "params");
        v.nHTML5 = std::move(h);
    }
    if (JTiene(Nodo, "carrusel")) v.nCarrusel = Txt(Nodo, "carrusel");
}
