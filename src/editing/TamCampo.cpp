/*
 * Works out how many characters the answer of a field takes, from its type, codes, valid values
 * and declared lengths. CalculaTamCamGra settles the fixed cases first and hands the rest to a
 * helper for numeric, multiple or coded fields. Its two length arguments go in as the declared
 * lengths and come out as the calculated ones. AjustaTamCamGra stores the result in the field,
 * while LongitudesIncorrectas only compares it with what the field has.
 */
#include "editing/TamCampo.h"

#include "model/EstudioActual.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "expr/RutinasEjecucion.h"
#include "model/TVariableQue.h"
#include "expr/ValoresTipados.h"
#include "editing/VariablesSistema.h"

#include <cmath>

namespace {

constexpr int nMaxAlfanumerica = 65000;
constexpr int nTamTextoDefecto = 1024;
constexpr int nMaxMultiple = 1024;
constexpr int nMaxIntervalos = 255;

QChar SepDecimal() { return FormatoRegional().DecimalSeparator; }

// Whole numbers below 1E15 are written as their digits: counted, not formatted.
int LongitudReal(double x)
{
    // The bound also keeps the conversion to qint64 in range. For -120 the count starts at 2 for
    // the sign and first digit, and two divisions by ten bring it to 4.
    if (x == std::trunc(x) && std::fabs(x) < 1e15) {
        int n = x < 0 ? 2 : 1;
        for (auto k = qint64(std::fabs(x)); k >= 10; k /= 10) ++n;
        return n;
    }
    return int(FormatoGeneralReal(x, SepDecimal()).size());
}

// A bound read as a real number; false when it does not read as one.
bool LeeReal(const QString& s, double& d)
{
    int nPos = 1;
    // Positions are 1-based, so a fully read text leaves nPos one past its size; "12x" is refused
    // this way.
    return TLectorValores::NumReal(s, nPos, d) && nPos == s.size() + 1;
}

// Rule of the valid values: integer length and decimals of the widest value;
// only the greater bound of a range is measured, and a sign adds one.
void LongitudValores(const QString& sValores, int& L, int& D)
{
    L = 0;
    D = 0;
    bool fSigno = false;
    // "-5_120" measures "120", 3 characters, and the sign of the other bound makes it 4. An empty
    // text gives a single empty item and so 0 and 0, which callers take as no length known.
    for (const QString& sItem : sValores.split(u';')) {
        QString sMedido = sItem;
        const int nRaya = sItem.indexOf(u'_');
        if (nRaya >= 0) {
            const QString sInf = sItem.left(nRaya), sSup = sItem.mid(nRaya + 1);
            if (sInf.contains(u'-') || sSup.contains(u'-')) fSigno = true;
            double dInf = 0, dSup = 0;
            const bool fInf = LeeReal(sInf, dInf), fSup = LeeReal(sSup, dSup);
            // An unreadable bound loses against a readable one.
            sMedido = (fInf && (!fSup || dInf > dSup)) ? sInf : sSup;
        } else if (sItem.contains(u'-'))
            fSigno = true;
        const int nSep = sMedido.indexOf(SepDecimal());
        if (nSep >= 0) {
            L = std::max(L, nSep);
            D = std::max(D, int(sMedido.size()) - nSep - 1);
        } else
            L = std::max(L, int(sMedido.size()));
    }
    if (fSigno) ++L;
}

// Decimals bring one character more for the separator: 5 and 2 give 8, while 5 and 0 give 5.
int TamNumerico(int nLon, int nDec) { return nDec < 1 ? nLon : nLon + nDec + 1; }

// Length 8 (and 2 decimals for a metric field) when nothing gave a length.
void LongitudPorDefecto(const TVariableQue& v, int& nLon, int& nDec)
{
    if (nLon == 0 && nDec == 0) {
        nLon = 8;
        if (v.Tipo == tvNumMet) nDec = 2;
    }
}

int TamNumericoSinCodigos(const TVariableQue& v, int& nLon, int& nDec)
{
    int L = 0, D = 0;
    LongitudValores(v.sValores, L, D);
    // Valid values win over the declared lengths; without them the incoming lengths stay.
    if (L != 0) {
        nLon = L;
        nDec = D;
    }
    // Decimals are dropped before the default is applied. A metric field with nothing declared
    // gets 8 and 2, which makes 11 characters.
    if (v.Tipo == tvNumOrd) nDec = 0;
    LongitudPorDefecto(v, nLon, nDec);
    nLon = std::max(nLon, int(v.sValIntro.size()));
    return TamNumerico(nLon, nDec);
}

int TamNumericoConCodigos(const TVariableQue& v, int& nLon, int& nDec)
{
    int nTam = 0;
    for (const auto& c : *v.Codigos) {
        int L = 0, D = 0;
        LongitudValores(c->DefCod, L, D);
        // The incoming lengths are the starting point, so a code that exceeds neither leaves them
        // alone. An empty code has L 0 and is ignored.
        if ((nLon < L || nDec < D) && L != 0) {
            nLon = L;
            nDec = D;
            LongitudPorDefecto(v, nLon, nDec);
        }
        nLon = std::max(nLon, int(v.sValIntro.size()));
        nTam = TamNumerico(nLon, nDec);
    }
    return nTam;
}

// Characters a multiple-choice answer takes for the intervals of one text.
double TamIntervalosMultiple(const QString& sTexto)
{
    QList<TIntervalo> aInt;
    int nPos = 1, nNum = nMaxIntervalos;
    TLectorValores::LisIntervalReales(sTexto, nPos, nNum, aInt);
    double T = 0;
    for (const TIntervalo& i : aInt) {
        // The single value 12 takes 2 + 1 = 3. An interval from 1 to 10 takes 9 * (2 + 1) = 27,
        // measuring its values by the upper bound. An undefined bound counts as 1. The sum is a
        // double, so a huge range does not overflow.
        if (i.dInf == i.dSup)
            T += EsValorDefinido(i.dInf) ? LongitudReal(i.dInf) + 1 : 1;
        else if (EsValorDefinido(i.dInf) && EsValorDefinido(i.dSup))
            T += std::trunc(i.dSup - i.dInf) * (LongitudReal(i.dSup) + 1);
        else
            T += 1;
    }
    return T;
}

int TamMultiple(const TVariableQue& v)
{
    double T = 0;
    if (v.Codigos->Count() > 0) {
        for (const auto& c : *v.Codigos) T += TamIntervalosMultiple(c->DefCod);
    } else {
        // The valid values one by one, a range as its integers; the walk stops
        // once the size is at its bound, so a huge range costs nothing.
        for (const QString& sItem : v.sValores.split(u';')) {
            if (T >= nMaxMultiple) break;
            const int nRaya = sItem.indexOf(u'_');
            bool fInf = false, fSup = false;
            const int a = nRaya >= 0 ? sItem.left(nRaya).trimmed().toInt(&fInf) : 0;
            const int b = nRaya >= 0 ? sItem.mid(nRaya + 1).trimmed().toInt(&fSup) : 0;
            // Items that are not a range of two integers are measured as intervals.
            if (nRaya < 0 || !fInf || !fSup) {
                T += TamIntervalosMultiple(sItem);
                continue;
            }
            // k is 64 bits wide so that it can pass an upper bound equal to the greatest int and
            // end the loop. Here the range 1 to 10 gives 9 * 2 + 3 = 21.
            for (qint64 k = a; k <= b && T < nMaxMultiple; ++k) T += TamIntervalosMultiple(QString::number(k));
        }
    }
    return int(std::min<double>(T, nMaxMultiple));
}

int TamCodigosCategoricos(const TVariableQue& v)
{
    int nTam = 1;
    for (const auto& c : *v.Codigos) {
        int nPos = 1, nNum = nMaxIntervalos;
        // Text codes are read as intervals of strings, the others as intervals of numbers. Both
        // bounds are measured, and the longest one found decides.
        if (v.Tipo == tvAlf) {
            QList<TIntervaloCad> aInt;
            TLectorValores::LisIntervalCadCar(c->DefCod, nPos, nNum, aInt);
            for (const TIntervaloCad& i : aInt) nTam = std::max({nTam, int(i.sInf.size()), int(i.sSup.size())});
        } else {
            QList<TIntervalo> aInt;
            TLectorValores::LisIntervalReales(c->DefCod, nPos, nNum, aInt);
            for (const TIntervalo& i : aInt)
                for (double d : {i.dInf, i.dSup})
                    if (EsValorDefinido(d)) nTam = std::max(nTam, LongitudReal(d));
        }
    }
    // The introduced value must fit too, so its length is a minimum.
    return std::max(nTam, int(v.sValIntro.size()));
}

}   // namespace

int CalculaTamCamGra(int nNum, int& nLon1, int& nLon2, TVariableQue* v)
{
    if (!v) v = DameVariable(nNum);
    if (!v) return 0;
    // With nCuadro set, the stored lengths and size are returned untouched; LongitudesIncorrectas
    // resets nCuadro for a moment to get past this.
    if (v->nCuadro != -1) {
        nLon1 = v->nLon1;
        nLon2 = v->nLon2;
        return v->nTamCamGra;
    }
    const int nSlot = SlotVariableSistema(v->sNomVar);
    // System variables take their size from the table, except IDIOMA, which is sized by its type
    // like an ordinary field.
    if (nSlot >= 0 && v->sNomVar != QLatin1String("IDIOMA")) {
        nLon1 = aVariablesSistema[nSlot].nTam;
        nLon2 = 0;
        return nLon1;
    }
    const bool fCodigos = v->Codigos && v->Codigos->Count() > 0;
    switch (v->Tipo) {
    case tvFec:
        nLon1 = 10;
        nLon2 = 0;
        return 10;
    case tvHor:
        nLon1 = 8;
        nLon2 = 0;
        return 8;
    case tvNumMet:
    case tvNumOrd:
        return fCodigos ? TamNumericoConCodigos(*v, nLon1, nLon2) : TamNumericoSinCodigos(*v, nLon1, nLon2);
    case tvAlf:
        if (!fCodigos) {
            // A declared length of 0 becomes 1024, and 70000 is cut to 65000.
            nLon1 = nLon1 == 0 ? nTamTextoDefecto : std::min(nLon1, nMaxAlfanumerica);
            nLon2 = 0;
            return nLon1;
        }
        break;
    case tvNoDef:
    case tvCatNom:
    case tvMul:
    case tvExpAri:
        break;
    default:   // random, virtual, date-time, image, sound, boolean
        return 0;
    }
    int nTam = 1;
    if (v->Tipo == tvMul)
        nTam = TamMultiple(*v);
    else if (!fCodigos) {
        int L = 0, D = 0;
        // Without codes the widest valid value decides: "1_12" gives 2. The decimals in D are not
        // used.
        LongitudValores(v->sValores, L, D);
        nTam = L;
    } else
        nTam = TamCodigosCategoricos(*v);
    // Nothing measured: a multiple field takes its upper bound, the others 8. nLon2 is left as it
    // came in on this path.
    if (nTam == 0) nTam = v->Tipo == tvMul ? nMaxMultiple : 8;
    nLon1 = nTam;
    return nTam;
}

void AjustaTamCamGra(int nNum, TVariableQue* v)
{
    if (!v) v = DameVariable(nNum);
    if (!v) return;
    // Local copies carry the declared lengths in and the results out, so the field keeps its old
    // values while the calculation reads it.
    int nLon1 = v->nLon1, nLon2 = v->nLon2;
    v->nTamCamGra = CalculaTamCamGra(nNum, nLon1, nLon2, v);
    v->nLon1 = nLon1;
    v->nLon2 = nLon2;
}

QStringList LongitudesIncorrectas(bool fDuplicado)
{
    QStringList sl;
    for (int i = 0; i < NumVariables(); ++i) {
        TVariableQue* v = DameVariable(i);
        // Nominal fields are looked at only when fDuplicado is false; multiple and text fields in
        // both modes. Fields without codes are skipped next.
        if (!v || !((v->Tipo == tvCatNom && !fDuplicado) || v->Tipo == tvMul || v->Tipo == tvAlf)) continue;
        if (!v->Codigos || v->Codigos->Count() == 0) continue;
        const int nCuadro = v->nCuadro;
        // Clearing nCuadro forces a real calculation. It is restored right after the call, so the
        // field ends unchanged. With fDuplicado the mark stays, and a field that has it returns
        // its stored length and is not listed.
        if (!fDuplicado) v->nCuadro = -1;
        int nLon1 = v->nLon1, nLon2 = v->nLon2;
        CalculaTamCamGra(i, nLon1, nLon2, v);
        v->nCuadro = nCuadro;
        if (nLon1 != v->nLon1)
            sl << v->sNomVar + QStringLiteral(" Longitud real:") + QString::number(v->nLon1) +
                      QStringLiteral(" Longitud estimada:") + QString::number(nLon1);
    }
    return sl;
}
