#include "dialogs/fields/FRCodVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/ValoresTipados.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"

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
