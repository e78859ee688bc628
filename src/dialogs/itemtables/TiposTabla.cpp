/*
 * Answers the item-table editor's questions about subtable types from one constant table with a
 * row per type: what a type offers, what it shows and which study defaults it takes. PresetsTipo
 * reads the row, fetches the study values through the member pointers in it and turns stored
 * indexes into positions in the offered field types and methods. The order of those lists
 * therefore gives the stored indexes their meaning. Methods travel as translated names and are
 * stored as three flags, so names are compared through Tr and must be in the language in use.
 */
#include "dialogs/itemtables/TiposTabla.h"

#include "common/Traduccion.h"
#include "editing/Nombres.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"

namespace {

using E = TEstudioQue;

// One row per type: offered field types and their default, method default,
// presets, and what is shown.
const TReglaTipoTabla aReglas[] = {
    // type, name, field types, field default, method default, intro, NS, NC, heading, control,
    // method, codes, range, heading, control, NS/NC, placeholder, points, maximum, "Completo", field combo, multiline
    {nTablaNormal, "Normal", {tvCatNom, tvMul, tvNumMet, tvNumOrd}, &E::ntiponormal, &E::nmetodonormal,
     &E::valintronormal, nullptr, nullptr, -1, -1,
     true, true, false, false, false, false, false, false, false, false, true, false},
    {nTablaValoracion, "Valoración", {tvNumMet}, &E::ntipovaloracion, &E::nmetodovaloracion,
     &E::valintroval, &E::nsvaloracion, &E::ncvaloracion, 112, -1,
     true, false, true, true, false, true, true, false, false, false, false, false},
    {nTablaReparto, "Reparto", {tvNumMet}, nullptr, nullptr,
     &E::valintrorep, &E::nsreparto, &E::ncreparto, 113, 114,
     false, false, false, true, true, true, true, true, false, false, false, false},
    {nTablaRanking, "Ranking", {tvNumOrd}, nullptr, nullptr,
     &E::valintroran, &E::nsranking, &E::ncranking, -2, 115,
     false, false, false, true, true, true, false, false, true, true, false, false},
    {nTablaTexto, "Texto", {tvAlf, tvFec, tvHor}, &E::ntipotexto, nullptr,
     &E::valintrotexto, &E::nstexto, &E::nctexto, -3, -1,
     false, false, false, true, false, true, true, false, false, false, true, true},
};

// Gives an empty string when the study has no automatic text numbered n.
QString TextoAuto(const TEstudioQue& e, int n, int nIdioma)
{
    const TTXTAuto* t = e.ilTextosAuto.Dame(n);
    return t ? t->RetornaTxtAuto(nIdioma) : QString();
}

}   // namespace

// Radio buttons, check buttons and the text box set no flag, just like an unknown name.
// MetodoDeFlags tells them apart later by the subtable type and the field type.
TFlagsMetodo FlagsDeMetodo(const QString& sMetodo)
{
    TFlagsMetodo f;
    if (sMetodo == Tr(metodo_ti::sBotones)) f.fBotones = true;
    else if (sMetodo == Tr(metodo_ti::sLista)) f.nMosCombo = 1;
    else if (sMetodo == Tr(metodo_ti::sSlider)) f.nMosSlider = 1;
    return f;
}

QString MetodoDeFlags(int nTipotabla, TTipoVar Tipo, const TFlagsMetodo& f)
{
    // Slider and list are tested first and for every subtable type, so they win over fBotones;
    // with both set to 1 the slider is shown.
    if (f.nMosSlider == 1) return Tr(metodo_ti::sSlider);
    if (f.nMosCombo == 1) return Tr(metodo_ti::sLista);
    // fBotones counts for Normal alone. Without flags the field type decides: tvMul gives check
    // buttons, tvCatNom radio buttons, and a type such as tvAlf gives an empty name.
    if (nTipotabla == nTablaNormal) {
        if (f.fBotones) return Tr(metodo_ti::sBotones);
        if (Tipo == tvCatNom || Tipo == tvNumMet || Tipo == tvNumOrd) return Tr(metodo_ti::sRadio);
        if (Tipo == tvMul) return Tr(metodo_ti::sCheck);
        return QString();
    }
    if (nTipotabla == nTablaValoracion) return Tr(metodo_ti::sCuadroTexto);
    return QString();
}

// The type number is the index into aReglas, so the rows must stay in type order, and the bound 5
// must follow the number of rows.
const TReglaTipoTabla& ReglaTipoTabla(int nTipo)
{
    return nTipo >= 0 && nTipo < 5 ? aReglas[nTipo] : aReglas[0];
}

QStringList NombresTiposTabla()
{
    QStringList sl;
    for (const auto& r : aReglas) sl << Tr(r.sNombre);
    return sl;
}

// The study's default method is an index into this list, so reordering it changes what stored
// defaults select. Index 1 is "Botones" in both Normal lists, while index 3 is the slider for
// tvCatNom and lies outside the list for tvMul.
QStringList MetodosOfrecidos(int nTipotabla, TTipoVar Tipo)
{
    using namespace metodo_ti;
    if (nTipotabla == nTablaNormal) {
        if (Tipo == tvMul) return {Tr(sCheck), Tr(sBotones)};
        return {Tr(sRadio), Tr(sBotones), Tr(sLista), Tr(sSlider)};
    }
    if (nTipotabla == nTablaValoracion) return {Tr(sCuadroTexto), Tr(sSlider)};
    return {};
}

QStringList NombresTiposCampo(int nTipotabla)
{
    QStringList sl;
    for (TTipoVar t : ReglaTipoTabla(nTipotabla).tiposCampo) {
        QString s;
        DameNombreTipoVar(int(t), s);
        sl << s;
    }
    return sl;
}

// An index out of range is not clamped: with 4 items, 3 stays 3 and 4 gives -1.
int IndiceDefecto(int nIndice, int nItems)
{
    return nIndice >= 0 && nIndice < nItems ? nIndice : -1;
}

TPresetsTipo PresetsTipo(int nTipotabla, const TEstudioQue& e, int nIdioma)
{
    const TReglaTipoTabla& r = ReglaTipoTabla(nTipotabla);
    TPresetsTipo p;
    const int nTipos = int(r.tiposCampo.size());
    // The field type is settled before the method, because the methods offered depend on it. A
    // rule without a default pointer takes item 0.
    p.nTipoCampo = r.nTipoDefecto ? IndiceDefecto(e.*r.nTipoDefecto, nTipos) : 0;
    if (r.nMetodoDefecto) {
        // With no valid field type tvNoDef is passed on, and for Normal that yields the list of
        // four methods, so a default method can still be found.
        const TTipoVar t = p.nTipoCampo >= 0 ? r.tiposCampo[size_t(p.nTipoCampo)] : tvNoDef;
        p.nMetodo = IndiceDefecto(e.*r.nMetodoDefecto, int(MetodosOfrecidos(nTipotabla, t).size()));
    }
    p.sValIntro = e.*r.sValIntro;
    // sNS alone is tested, yet sNC is followed too, so a row of aReglas must set both pointers or
    // neither.
    if (r.sNS) {
        p.fNS = true;
        p.sNS = e.*r.sNS;
        p.sNC = e.*r.sNC;
    }
    // -1 matches no branch and leaves fCabecera false, so the heading is kept; -3 sets the flag
    // with an empty text, which empties it.
    if (r.nTextoCabecera >= 0) {
        p.fCabecera = true;
        p.sCabecera = TextoAuto(e, r.nTextoCabecera, nIdioma);
    } else if (r.nTextoCabecera == -2) {
        p.fCabecera = true;
        p.sCabecera = QStringLiteral("Ranking");
    } else if (r.nTextoCabecera == -3) {
        p.fCabecera = true;
    }
    if (r.nTextoControl >= 0) {
        p.fControl = true;
        p.sControl = TextoAuto(e, r.nTextoControl, nIdioma);
    }
    if (r.fMultilinea) {
        p.fMultilinea = true;
        p.fMulti = e.btextomulti;
        p.nLineas = e.nlineasmulti;
    }
    return p;
}

bool EsMetodoBotones(const QString& sMetodo)
{
    return sMetodo == Tr(metodo_ti::sRadio) || sMetodo == Tr(metodo_ti::sBotones) || sMetodo == Tr(metodo_ti::sCheck);
}

// "Maxdiff" compares a pair of rows, so radio buttons need exactly two, while "Botones" shows it
// for any count.
bool MaxdiffVisible(const QString& sMetodo, int nFilas)
{
    return sMetodo == Tr(metodo_ti::sBotones) || (sMetodo == Tr(metodo_ti::sRadio) && nFilas == 2);
}

QString HintSubtabla(const TSubTablaitems& s)
{
    QStringList sl;
    // Labels go through Tr; values are shown as they are stored.
    auto linea = [&](const char* sEtiqueta, const QString& sValor) { sl << Tr(sEtiqueta) + QStringLiteral(": ") + sValor; };
    linea("Nombre", s.sNombre);
    linea("Tipo", s.Dimetipotabla());
    if (s.Tipotabla == nTablaReparto) linea("Puntos reparto", s.sReparto);
    if (s.Tipotabla == nTablaRanking) linea("Valor máximo", s.sMaximo);
    if (s.Tipotabla == nTablaValoracion) linea("Rango", s.sRango);
    QString sTipo;
    DameNombreTipoVar(int(s.Tipo), sTipo);
    linea("Tipo variable", sTipo);
    linea("Condición", s.sCondicion);
    return sl.join(QStringLiteral("\r\n"));
}
