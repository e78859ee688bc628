/*
 * Checks the text of a final action by its shape: a launch, an SQL statement or an assignment,
 * tried in that order. AccionFinalValida splits a launch's parameters with ItemsDelimitados and
 * looks each field up among the study's variables; an assignment's left side goes to
 * AnalizarReferencia. The right side of an assignment is not examined.
 */
#include "dialogs/modules/AccionesFinales.h"

#include "checking/Referencias.h"
#include "model/EstudioActual.h"

QStringList ItemsDelimitados(const QString& s)
{
    QStringList sl;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        while (i < n && (s[i] == u' ' || s[i] == u';' || s[i] < u' ')) {
            // Two separators in a row leave an empty item between them.
            if (s[i] == u';' && (i == 0 || s[i - 1] == u';')) sl << QString();
            ++i;
        }
        if (i >= n) break;
        QString item;
        if (s[i] == u'"') {
            ++i;
            while (i < n) {
                if (s[i] == u'"') {
                    if (i + 1 < n && s[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        }
        while (i < n && s[i] != u';' && s[i] != u' ' && s[i] >= u' ') item += s[i++];
        sl << item;
        // Consumes one separator here, so that a second one reaches the skipping loop and adds an
        // empty item: "a;;b" gives "a", "" and "b", while "a;" gives just "a".
        if (i < n && s[i] == u';') ++i;
    }
    return sl;
}

bool AccionFinalValida(const QString& sAccion)
{
    if (sAccion.startsWith(QLatin1String("LANZAR"))) {
        // The parameters go between "LANZAR(" and the closing ")".
        if (!sAccion.startsWith(QLatin1String("LANZAR(")) || !sAccion.endsWith(u')')) return false;
        // "LANZAR(" has 7 characters and ")" one more: "LANZAR(x;a|P1)", 14 long, leaves the 6
        // characters "x;a|P1".
        const QStringList items = ItemsDelimitados(sAccion.mid(7, sAccion.size() - 8));
        if (items.size() < 2 || items[0].isEmpty() || items[0].contains(u'|')) return false;
        for (int i = 1; i < items.size(); ++i) {
            const qsizetype p = items[i].indexOf(u'|');
            if (p <= 0 || BuscaVariable(items[i].mid(p + 1)) < 0) return false;
        }
        return true;
    }
    if (sAccion.startsWith(QLatin1String("SQL(\""))) {
        // The closing quote is another character than the opening one.
        return sAccion.size() >= 7 && sAccion.endsWith(QLatin1String("\")"));
    }
    const qsizetype p = sAccion.indexOf(QLatin1String(")="));
    if (p < 0) return false;
    // Keeps the closing parenthesis: "T(1)=5" leaves "T(1)".
    QString sRef = sAccion.left(p + 1);
    return AnalizarReferencia(sRef);
}
