#include "dialogs/itemtables/RejillasCuadro.h"

// Before the interface texts: the compiler has a type of that name.
#include "expr/RutinasEjecucion.h"
#include "expr/ValoresTipados.h"

#include "common/Traduccion.h"

#include <algorithm>
#include <cmath>

QString DameSiguienteCodigo(const QStringList& slDefiniciones)
{
    double dMax = 0;
    for (const QString& s : slDefiniciones) {
        int nPos = 1;
        int nNum = 255;
        QList<TIntervalo> aInt;
        if (!TLectorValores::LisIntervalEnteros(s, nPos, nNum, aInt)) continue;
        for (int i = 0; i < std::min<int>(nNum, int(aInt.size())); ++i)
            for (double d : {aInt[i].dInf, aInt[i].dSup})
                if (EsValorDefinido(d) && d > dMax) dMax = d;
    }
    // Beyond 64 bits nothing sensible can be proposed.
    if (dMax >= 9.2e18) return QString();
    return QString::number(qint64(std::floor(dMax)) + 1);
}

QList<int> DameGruposFilas(const QStringList& slGrupos)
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

bool ValidaGrupos(const QList<int>& grupos, bool fAviso, const QString& sCaption, TAvisoCuadro& aviso)
{
    aviso = {};
    if (grupos.isEmpty()) return false;
    const QString sMal = Tr("Definición de grupos incorrecta.");
    if (grupos.size() == 1 && grupos[0] == 0) {
        if (!fAviso) return true;
        aviso = {Tr("No se han definido grupos para los códigos."), sCaption};
        return false;
    }
    if (grupos[0] != 1) {
        aviso = {sMal, sCaption};
        return false;
    }
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i] != grupos[i - 1] + 1) {
            aviso = {sMal, sCaption};
            return false;
        }
    return true;
}

QStringList DefinicionesAlfabeticas(const QStringList& slNombres)
{
    QStringList sl;
    int n = 0;
    for (const QString& s : slNombres) sl << (s.isEmpty() ? QString() : QString::number(++n));
    return sl;
}
