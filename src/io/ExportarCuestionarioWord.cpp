#include "io/ExportarCuestionarioWord.h"

#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Every marker sMarca, with the one separator character after it, up to the
// next "#"; an unterminated one goes with its separator.
QString QuitarMarcasBoton(QString s, const QString& sMarca)
{
    for (qsizetype p; (p = s.indexOf(sMarca)) >= 0;) {
        const QString sAntes = s.left(p);
        const QString sResto = s.mid(p + sMarca.size() + 1);
        const qsizetype q = sResto.indexOf(u'#');
        if (q < 0) {
            s = sAntes + sResto;
            continue;
        }
        QString sContenido = sResto.left(q);
        sContenido.replace(u' ', u'~');
        const QStringList campos = sContenido.split(u'|');
        QString sCambio;
        if (campos.size() >= 3) sCambio = QString(campos[0]).replace(u'~', u' ') + QStringLiteral(" = ") + campos[2];
        s = sAntes + sCambio + sResto.mid(q + 1);
    }
    return s;
}

}   // namespace

QString HtmlATexto(const QString& sTexto)
{
    static const QRegularExpression reNbsp(QStringLiteral("&nbsp;"), QRegularExpression::CaseInsensitiveOption);
    QString s = sTexto;
    s.remove(reNbsp);
    s = QuitarMarcasBoton(s, QStringLiteral("#BTN"));
    return QuitarMarcasBoton(s, QStringLiteral("#BOTON"));
}

QString DescribirDestinoSalto(const QString& sDestino)
{
    if (sDestino.isEmpty() || sDestino == QLatin1String("@FINALIZAR@") || sDestino == QLatin1String("@RECHAZAR@") ||
        sDestino == QLatin1String("@RECHAZARCALIDAD@"))
        return Tr("fin cuestionario.");
    if (sDestino == QLatin1String("?")) return Tr("la siguiente.");
    if (sDestino == QLatin1String("$")) return Tr("fin batería.");
    const int n = BuscaVariable(sDestino);
    const TVariableQue* v = n >= 0 ? DameVariable(n) : nullptr;
    if (!v) return QString();
    const QString sExtra = v->RetornaTexExt(gEdicion.nIdiomaEdicion);
    const QString sNombre = u'[' + sDestino + u']';
    return sExtra.isEmpty() ? sNombre : sNombre + QStringLiteral(" - ") + sExtra;
}
