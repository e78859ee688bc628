/*
 * Fills new item tables and subtables with the current study's defaults, keeps their per-language
 * texts and checks the orders given for rows and codes. Both constructors copy the settings once,
 * so later changes in the study do not reach objects already built; without a study the declared
 * defaults stand. The table's text methods take a 0-based subtable position and work on that
 * subtable, normalising the HTML of some texts first. Both order checks share the same helpers and
 * return an empty string for success.
 */
#include "model/TTablaItems.h"

#include "common/Misc.h"

#include "model/Compilacion.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QString NormalizarHtml(const QString& s) { return NormalizarTamanosFuenteHtml(s, nullptr, false); }

// Buttons texts: a blank text removes the language's entry when it has one.
void GuardaTextoBotonesLista(TListaTxt<TTXTTIPreg>& l, int nIdioma, const QString& sTexto)
{
    // The removal is attempted only for a blank text, and its result decides whether the store
    // below still runs.
    if (sTexto.trimmed().isEmpty() && BorraTxtIdioma(l, nIdioma)) return;
    GuardaTxt(l, nIdioma, sTexto);
}


int EnteroOMenosUno(const QString& s)
{
    // Qt's reading stops at a NUL: "3<NUL>x" would read as 3.
    if (s.contains(QChar::Null)) return -1;
    // Overflow and non-numeric text also give -1, which is below the lowest position, so the range
    // check rejects them.
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : -1;
}

// Positions from 1 to nMax, distinct when asked (an unreadable one reads as
// -1); an empty list is wrong.
bool PosicionesCorrectas(QList<int> l, int nMax, bool fDistintas)
{
    if (l.isEmpty()) return false;
    // Once sorted, the two ends bound every value and duplicates become neighbours. With nMax 3,
    // the list 3, 1 passes although 2 is absent, 1, 4 fails on its last value, and 2, 2 fails only
    // when distinct values are asked for.
    std::sort(l.begin(), l.end());
    if (l.first() < 1 || l.last() > nMax) return false;
    if (fDistintas)
        for (int i = 1; i < l.size(); ++i)
            if (l[i] == l[i - 1]) return false;
    return true;
}

}   // namespace

TSubTablaitems::TSubTablaitems()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    static const TTipoVar aTipos[] = {tvCatNom, tvMul, tvNumMet, tvNumOrd};
    // ntiponormal indexes the array, so 1 gives tvMul; outside 0 to 3 the type stays tvNoDef.
    if (e->ntiponormal >= 0 && e->ntiponormal < 4) Tipo = aTipos[e->ntiponormal];
    if (e->nmetodonormal == 1) fBotones = true;
    // Combo and slider are not preset for tvMul, so Tipo must be settled first; the buttons preset
    // above applies to any type.
    if (Tipo != tvMul) {
        if (e->nmetodonormal == 2) nMosCombo = 1;
        if (e->nmetodonormal == 3) nMosSlider = 1;
    }
    sValIntro = e->valintronormal;
    fImprescindible = e->fImprescindibleTabla;
    nEstiloCol = e->EstiloSTICol;
}

void TSubTablaitems::GuardaTextoBotones(int nIdioma, const QString& sTexto)
{
    GuardaTextoBotonesLista(ilTextoBotones, nIdioma, sTexto);
}

QString TSubTablaitems::Dimetipotabla() const
{
    switch (Tipotabla) {
    case nTablaNormal: return Tr("Normal");
    case nTablaValoracion: return Tr("Valoración");
    case nTablaReparto: return Tr("Reparto");
    case nTablaRanking: return Tr("Ranking");
    case nTablaTexto: return Tr("Texto");
    default: return QString();
    }
}

QString TSubTablaitems::OrdenCorrecto(const QString& sCadena, int nTxt) const
{
    QList<int> l;
    // An order may leave codes out: with nTxt 5, "3;1" is accepted, while "3;3" and "6" are not.
    for (const QString& s : DivideDelimitado(sCadena, u';', false)) l << EnteroOMenosUno(s);
    return PosicionesCorrectas(l, nTxt, true) ? QString() : MensajeOrdenIncorrecto();
}

void TSubTablaitems::NuevoCodigoSubTIQue(const QString& sNom, const QString& sDef, const QString& sCon, int nFij,
                                         int nExcluyente, int nOculta)
{
    auto c = std::make_unique<TTXTTICod>();
    c->GuardaCodigoTI(gEdicion.nIdiomaEdicion, sNom);
    c->DefCod = sDef;
    c->sCondicion = sCon;
    c->sCodComp.clear();
    // An empty condition is not compiled. A successful compilation marks the study as modified,
    // but the code is appended below in either case.
    if (!sCon.isEmpty() && CompilaCondicionDirecta(*c))
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    c->nFijo = nFij;
    c->nExcluyente = nExcluyente;
    c->nOculta = nOculta;
    Codigos.Add(std::move(c));
}

TTablaitems::TTablaitems()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto caja = [&](const QString& sClase, int& x, int& y, int& lx, int& ly) {
        // An unknown class returns before any assignment, leaving the box at its declared 0, 0,
        // 100, 100.
        const int i = e->BuscarIndexEstilo(sClase);
        if (i < 0) return;
        const TEstilo* st = e->ListEstilos[i];
        x = st->PosX;
        y = st->PosY;
        lx = st->LongX;
        ly = st->LongY;
    };
    caja(e->ClaseTIPre, PrePosX, PrePosY, PreLongX, PreLongY);
    caja(e->ClaseTIPie, PiePosX, PiePosY, PieLongX, PieLongY);
    PorcentTxtPreg = e->porencab;
    PorcentTxtPie = e->porpie;
    Porcent = e->porfilas;
    PorcentDerecha = e->porfilasdcha;
    PorcentAncho = e->ancho;
    Color = e->ColorInterlineado;
    nInterlin = e->nInterlineado;
    fNoOscurecer = e->fNoOscurecerInterlin;
    nEstiloPre = e->EstiloTIpre;
    nEstiloCod = e->EstiloTICol;
    nEstiloText = e->EstiloTIFil;
    nEstiloVars = e->EstiloVar;
    nEstiloPie = e->EstiloTIPie;
    sClasePre = e->ClaseTIPre;
    sClaseCod = e->ClaseTICol;
    sClaseText = e->ClaseTIFil;
    sClaseVars = e->ClaseTIVar;
    sClasesubti = e->ClaseSubTICol;
    sClasePie = e->ClaseTIPie;
    fScroll = e->nscroll;
    nMayusculas = e->may;
    fPlegado = e->plegado;
    fHoriz = e->horiz;
    fSeparar = e->separa;
    fRadBtn = e->rad;
}

void TTablaitems::GuardaTextoPreg(int nIdioma, const QString& sTexto)
{
    static const QRegularExpression reBr(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    // Normalising comes first, because it can turn line ends into br tags that the replacement
    // below must also rewrite.
    QString s = NormalizarHtml(sTexto);
    s.replace(reBr, QStringLiteral("<br />"));
    GuardaTxt(ilTextoPreg, nIdioma, s);
}

void TTablaitems::GuardaTexto2(int nSubtabla, int nIdioma, const QString& sTexto)
{
    ilSubtablas[nSubtabla]->GuardaTexto2(nIdioma, NormalizarHtml(sTexto));
}

QString TTablaitems::RetornaTexto2(int nSubtabla, int nIdioma) const
{
    return ilSubtablas[nSubtabla]->RetornaTexto2(nIdioma);
}

void TTablaitems::Guardacabecera(int nSubtabla, int nIdioma, const QString& sTexto)
{
    ilSubtablas[nSubtabla]->Guardacabecera(nIdioma, sTexto);
}

QString TTablaitems::RetornaCabecera(int nSubtabla, int nIdioma) const
{
    return ilSubtablas[nSubtabla]->RetornaDescrip(nIdioma);
}

void TTablaitems::GuardaTextoBotones(int nSubtabla, int nIdioma, const QString& sTexto)
{
    TSubTablaitems* s = ilSubtablas[nSubtabla];
    // The blank test sees the normalised text here, whereas the subtable's own GuardaTextoBotones
    // stores its text without normalising.
    GuardaTextoBotonesLista(s->ilTextoBotones, nIdioma, NormalizarHtml(sTexto));
}

QString TTablaitems::RetornaTextoBotones(int nSubtabla, int nIdioma) const
{
    return ilSubtablas[nSubtabla]->RetornaTextoBotones(nIdioma);
}

void TTablaitems::GuardaTextoControl(int nSubtabla, int nIdioma, const QString& sTexto)
{
    ilSubtablas[nSubtabla]->GuardaTextoControl(nIdioma, sTexto);
}

int TTablaitems::CuentaCodigosVisiblesTI(int nSubtabla) const
{
    // The first row field as the item-table editor names it.
    QString sCampo = sNomTabla;
    // With table T and a second subtable S, position 1 gives T_S_1; a table with a single subtable
    // gives T_1, whatever nSubtabla is.
    if (ilSubtablas.Count() >= 2) sCampo += u'_' + ilSubtablas[nSubtabla]->sNombre;
    sCampo += QStringLiteral("_1");
    const int nVar = BuscaVariable(sCampo);
    if (nVar < 0) return 0;
    int n = 0;
    for (int c = 0; c < NumCodigos(nVar); ++c)
        if (EvaluaCondicionCodigo(nVar, c)) ++n;
    return n;
}

bool TTablaitems::HayTextoDerecha(int Fila) const
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return false;
    const TTXTTITextos* fila = ilTextos[Fila];
    // Only the study's languages are tried, so a right-hand text held in another language does not
    // count.
    for (const auto& idioma : e->ListIdiomas)
        if (!fila->RetornaDerechaTI(idioma->nIdioma).isEmpty()) return true;
    return false;
}

void TTablaitems::Borraidioma(int nIdioma)
{
    BorraTxtIdioma(ilTextoPreg, nIdioma);
    for (const auto& s : ilSubtablas)
        for (const auto& c : s->Codigos) BorraTxtIdioma(c->ilTxtCods, nIdioma);
    for (const auto& f : ilTextos) BorraTxtIdioma(f->ilTxtTextos, nIdioma);
}

QString TTablaitems::OrdenCorrecto(const QString& sCadena, int nTxt, int nGrp) const
{
    QList<int> filas, grupos;
    for (const QString& s : DivideDelimitado(sCadena, u';', false)) {
        // A G marks a group, and the last character is dropped before reading: "2G" gives group 2,
        // while "G2" reads as -1 and makes the order wrong.
        if (s.contains(u'G'))
            grupos << EnteroOMenosUno(s.left(s.size() - 1));
        else
            filas << EnteroOMenosUno(s);
    }
    // At least one row is required, while groups are optional. A group may be repeated but a row
    // may not: with nTxt 3 and nGrp 2, "1;2G;3;2G" is right and "2G" alone is wrong.
    const bool fBien = PosicionesCorrectas(filas, nTxt, true) && (grupos.isEmpty() || PosicionesCorrectas(grupos, nGrp, false));
    return fBien ? QString() : MensajeOrdenIncorrecto();
}
