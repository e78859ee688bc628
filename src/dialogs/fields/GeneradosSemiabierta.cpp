#include "dialogs/fields/GeneradosSemiabierta.h"

QString FiltroAbierta(const QString& C, const QString& k) { return QStringLiteral("NO ") + C + QStringLiteral("=(") + k + u')'; }

QString ControlAbierta(const QString& C, const QString& k, const QString& O, const QString& V, bool fNumerica)
{
    if (fNumerica) return C + u'=' + k + QStringLiteral(" Y NO ") + O + QStringLiteral("=(") + V + u')';
    return C + u'=' + k + QStringLiteral(" Y CARACTERES(") + O + QStringLiteral(")<") + V;
}

QString OcultaConCodigo(const QString& sPrevia, const QString& X)
{
    if (sPrevia.isEmpty()) return QStringLiteral("NO (") + X + u')';
    return QStringLiteral("(NO (") + X + QStringLiteral(")) O (") + sPrevia + u')';
}

bool EsControlGenerado(const QString& sCondicion, const QString& C, const QString& k, const QString& O,
                       bool fNumerica, QString* V)
{
    const QString sCabeza = fNumerica ? C + u'=' + k + QStringLiteral(" Y NO ") + O + QStringLiteral("=(")
                                      : C + u'=' + k + QStringLiteral(" Y CARACTERES(") + O + QStringLiteral(")<");
    if (!sCondicion.startsWith(sCabeza, Qt::CaseInsensitive)) return false;
    QString sResto = sCondicion.mid(sCabeza.size());
    if (fNumerica) {
        if (!sResto.endsWith(u')') || sResto.size() < 2) return false;
        sResto.chop(1);
    } else {
        bool fOk = false;
        sResto.trimmed().toInt(&fOk);
        if (!fOk) return false;
    }
    if (V) *V = sResto;
    return true;
}
