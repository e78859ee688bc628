#include "dialogs/fields/FRCodVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/ValoresTipados.h"

#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <climits>
#include <cmath>

QString TformCodVar::SiguienteValor(const QStringList& slValores)
{
    double dMax = 0;
    for (const QString& s : slValores) {
        int nPos = 1;
        int nNum = 255;
        QList<TIntervalo> aInt;
        TLectorValores::LisIntervalEnteros(s, nPos, nNum, aInt);
        for (int i = 0; i < std::min<int>(nNum, int(aInt.size())); ++i)
            for (double d : {aInt[i].dInf, aInt[i].dSup})
                if (std::fabs(d) < dValorMaximo && d > dMax) dMax = d;
    }
    if (dMax >= double(INT_MAX)) return QString();
    return QString::number(qint64(dMax) + 1);
}

QList<int> TformCodVar::DameListaGrupos(const QStringList& slGrupos)
{
    QList<int> il;
    for (const QString& s : slGrupos) {
        bool fOk = false;
        int n = s.trimmed().toInt(&fOk);
        if (!fOk) n = 0;
        if (!il.contains(n)) il.append(n);
    }
    std::sort(il.begin(), il.end());
    return il;
}

bool TformCodVar::ComprobarGrupos(const QList<int>& ilGrupos, bool fAvisar, const QString& sCaption)
{
    if (ilGrupos.isEmpty()) return false;
    const QString sMal = Tr("Definición de grupos incorrecta.");
    if (ilGrupos.first() == 0) {
        if (ilGrupos.size() > 1) {
            MostrarMensajeAviso(sMal, sCaption);
            return false;
        }
        if (fAvisar) {
            MostrarMensajeAviso(Tr("No se han definido grupos para los códigos."), sCaption);
            return false;
        }
        return true;
    }
    // Sorted and distinct: 1, 2, 3 ... without a gap ends at its size.
    if (ilGrupos.first() != 1 || ilGrupos.last() != ilGrupos.size()) {
        MostrarMensajeAviso(sMal, sCaption);
        return false;
    }
    return true;
}

bool TformCodVar::ValorCodigo(TTipoVar Tipo, const QString& sValor, QString& sGuardado)
{
    const TFormatoRegional& f = FormatoRegional();
    sGuardado = sValor;
    switch (Tipo) {
    case tvCatNom:
    case tvMul: {
        if (Tipo == tvCatNom && sValor.size() > 8) return false;
        bool fOk = false;
        const qlonglong n = sValor.toLongLong(&fOk);
        if (!fOk || n < 0 || sValor.startsWith(QLatin1Char('+')) || n > INT_MAX) return false;
        sGuardado = QString::number(n);
        return true;
    }
    case tvNumMet:
    case tvNumOrd:
    case tvExpAri: {
        // Only the regional decimal separator is a decimal point.
        if (sValor.trimmed() != sValor || sValor.isEmpty()) return false;
        if (f.DecimalSeparator != QLatin1Char('.') && sValor.contains(QLatin1Char('.'))) return false;
        bool fOk = false;
        const double d = QString(sValor).replace(f.DecimalSeparator, QLatin1Char('.')).toDouble(&fOk);
        if (!fOk) return false;
        sGuardado = QString::number(d, 'g', 15).replace(QLatin1Char('.'), f.DecimalSeparator);
        return true;
    }
    case tvAlf: {
        const QChar q = QLatin1Char('"');
        if (!sValor.startsWith(q) && !sValor.endsWith(q)) sGuardado = q + sValor + q;
        // It must begin with a quoted string.
        return sGuardado.size() >= 2 && sGuardado.startsWith(q) && sGuardado.indexOf(q, 1) > 0;
    }
    case tvFec:
        return QDate::fromString(sValor, f.ShortDateFormat).isValid();
    case tvHor:
        return QTime::fromString(sValor, f.ShortTimeFormat).isValid() ||
               QTime::fromString(sValor, f.LongTimeFormat).isValid();
    default:
        return true;
    }
}
