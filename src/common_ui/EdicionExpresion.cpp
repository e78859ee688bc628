/*
 * Works out the edits of the expression dialogs as plain values, with no widget involved. The
 * TextoXxx functions shape what a key or list row inserts, and InsertaEnTexto and BorraEnTexto
 * turn it into a TEdicionTexto holding the replaced range, the new text and the cursor. An empty
 * optional means that nothing is to change.
 */
#include "common_ui/EdicionExpresion.h"

#include <algorithm>

namespace {

constexpr int nMaxValorCodigo = 1000;

// Replacing [2, 4) of "abcdef" by "X" gives "abXef" with the cursor at 3. An empty sPuesto makes
// it a deletion, the cursor staying at nIni.
TEdicionTexto Reemplaza(const QString& sTexto, int nIni, int nFin, const QString& sPuesto)
{
    TEdicionTexto e;
    e.nIni = nIni;
    e.nFin = nFin;
    e.sPuesto = sPuesto;
    e.sTexto = sTexto.left(nIni) + sPuesto + sTexto.mid(nFin);
    e.nCursor = nIni + int(sPuesto.size());
    return e;
}

// The selection as an ordered range inside the text.
std::pair<int, int> Rango(const QString& sTexto, int nAncla, int nPosicion)
{
    const int nLong = int(sTexto.size());
    const int a = std::clamp(nAncla, 0, nLong), p = std::clamp(nPosicion, 0, nLong);
    return {std::min(a, p), std::max(a, p)};
}

bool TieneBlanco(const QString& s) { return s.contains(QLatin1Char(' ')); }

}   // namespace

std::optional<TEdicionTexto> InsertaEnTexto(const QString& sTexto, int nAncla, int nPosicion, const QString& sInsertar,
                                            int nLongRegla, int nMax)
{
    // The selection is not deducted here: with nMax 10, a text of 8 and a rule length of 3 are
    // refused even if 5 characters are selected.
    if (sInsertar.isEmpty() || sTexto.size() + nLongRegla > nMax) return std::nullopt;
    const auto [nIni, nFin] = Rango(sTexto, nAncla, nPosicion);
    TEdicionTexto e = Reemplaza(sTexto, nIni, nFin, sInsertar);
    if (e.sTexto.size() > nMax) return std::nullopt;   // a quoted name is two longer than the rule counts
    return e;
}

std::optional<TEdicionTexto> InsertaEnTexto(const QString& sTexto, int nAncla, int nPosicion, const QString& sInsertar,
                                            int nMax)
{
    return InsertaEnTexto(sTexto, nAncla, nPosicion, sInsertar, int(sInsertar.size()), nMax);
}

std::optional<TEdicionTexto> BorraEnTexto(const QString& sTexto, int nAncla, int nPosicion)
{
    auto [nIni, nFin] = Rango(sTexto, nAncla, nPosicion);
    if (nIni == nFin) {
        if (nIni == 0) return std::nullopt;
        // With the cursor at 3 and nothing selected, the range becomes [2, 3).
        nIni = nFin - 1;
        // A character outside the basic plane goes as a whole.
        if (nIni > 0 && sTexto.at(nIni).isLowSurrogate() && sTexto.at(nIni - 1).isHighSurrogate()) --nIni;
    }
    return Reemplaza(sTexto, nIni, nFin, QString());
}

QString TextoTecla(const QString& sCaption, bool fMayusculas) { return fMayusculas ? sCaption.toUpper() : sCaption; }

QString TextoCampo(const QString& sNombre)
{
    return TieneBlanco(sNombre) ? QLatin1Char('"') + sNombre + QLatin1Char('"') : sNombre;
}

// "F(x;y)" gives "F(", ready for the arguments; a template without a parenthesis goes in whole.
QString TextoFuncion(const QString& sPlantilla)
{
    const qsizetype p = sPlantilla.indexOf(QLatin1Char('('));
    return p < 0 ? sPlantilla : sPlantilla.left(p + 1);
}

QString TextoValorCodigo(const QString& sValor) { return sValor.left(nMaxValorCodigo); }

// The field "Mi edad" with values 1 and 2 gives "Mi edad"=(1;2), quotes included.
QString TextoCodigos(const QString& sNombre, const QStringList& slValores)
{
    return TextoCampo(sNombre) + QStringLiteral("=(") + slValores.join(QLatin1Char(';')) + QLatin1Char(')');
}

QString FilaCodigo(const QString& sTexto, const QString& sValor) { return sTexto + QLatin1Char('\t') + sValor; }
