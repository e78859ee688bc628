/*
 * Parses "TABLE(" references and checks them against the auxiliary tables of the current study.
 * AnalizarReferencia fills the one shared state, which the accessors read, so each call replaces
 * what they return and a caller must take what it needs before parsing again. An unknown field or
 * first value is shown to the user; the other malformed texts fail silently.
 */
#include "checking/Referencias.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

namespace {

TEstadoReferencias gReferencias;

const TTablaXML* TablaMinusculas(const TEstudioQue& e, const QString& sTabla)
{
    // Only the searched name is folded, so a table is found only if its own sNombre is in lower
    // case.
    const QString s = sTabla.toLower();
    for (const auto& t : e.ListTablasXML)
        if (t->sNombre == s) return t.get();
    return nullptr;
}

// Text from nPos up to (not including) the first of the stop characters, or
// the end; nPos moves onto the stop character.
QString LeeHasta(const QString& s, qsizetype& nPos, QStringView sParadas)
{
    // Reaching the end without a stop character is no error here; the caller must compare nPos
    // with the size before it reads s[nPos].
    const qsizetype nIni = nPos;
    while (nPos < s.size() && !sParadas.contains(s[nPos])) ++nPos;
    return s.mid(nIni, nPos - nIni);
}

bool EsEntero(const QString& s)
{
    bool fOk = false;
    s.toInt(&fOk);
    return fOk;
}

}   // namespace

TEstadoReferencias& EstadoReferencias() { return gReferencias; }
void ReiniciarEstadoReferencias() { gReferencias = TEstadoReferencias(); }

bool ExisteTablaXML(const QString& sTabla)
{
    const TEstudioQue* e = DameEstudio();
    return e && TablaMinusculas(*e, sTabla);
}

bool ExisteCampoTablaXML(const QString& sTabla, const QString& sCampo, bool fAviso)
{
    if (sCampo == QLatin1String("*")) return true;
    const TEstudioQue* e = DameEstudio();
    if (!e || e->ListTablasXML.IsEmpty()) return false;
    if (const TTablaXML* t = TablaMinusculas(*e, sTabla))
        if (t->slCampos.contains(sCampo.toLower(), Qt::CaseInsensitive)) return true;
    if (fAviso)
        MostrarMensaje({0, Tr("No encontrado ") + u'\r' + Tr("Tabla: ") + sTabla + u'\r' + Tr("Campo: ") + sCampo, {}, {}, {}});
    return false;
}

bool AnalizarReferencia(QString& sRef)
{
    ReiniciarEstadoReferencias();
    TEstadoReferencias& r = gReferencias;
    if (!sRef.contains(QLatin1String("TABLE("))) return false;
    // Drops the 6 characters of "TABLE(" and the closing parenthesis: "TABLE(t[k=1].c)" leaves
    // "t[k=1].c".
    const QString sCuerpo = sRef.mid(6, sRef.size() - 7);
    qsizetype n = 0;
    const QString sTabla = LeeHasta(sCuerpo, n, u"[");
    if (!ExisteTablaXML(sTabla)) return false;
    r.sTabla = sTabla.toLower();
    // The -1 demands at least one more character after the bracket.
    if (n >= sCuerpo.size() - 1 || sCuerpo[n] != u'[') return false;
    ++n;
    QStringList slPares;
    const auto lePar = [&]() -> bool {
        const QString sClave = LeeHasta(sCuerpo, n, u"=");
        if (n < sCuerpo.size()) ++n;
        const QString sValor = LeeHasta(sCuerpo, n, u",]");
        if (!ExisteCampoTablaXML(r.sTabla, sClave, true)) return false;
        // The normal form takes the key in lower case, while slCampos keeps it as written; values
        // are never folded.
        slPares << sClave.toLower() + u'=' + sValor;
        r.slCampos << sClave;
        r.slValores << sValor;
        return true;
    };
    if (!lePar()) return false;
    const QString& sPrimero = r.slValores.first();
    // Only the first pair's value is checked: a field of the study, a macro, an integer, a quoted
    // text or nothing at all.
    const bool fValorBueno = BuscaVariable(sPrimero) >= 0 || EsIdentificadorMacro(sCuerpo) || EsEntero(sPrimero) ||
                             (sPrimero.size() >= 1 && sPrimero.startsWith(u'\'') && sPrimero.endsWith(u'\'')) ||
                             sPrimero.isEmpty();
    if (!fValorBueno) {
        MostrarMensaje({0, Tr("No encontrada en el estudio la variable %s").replace(QLatin1String("%s"), sPrimero), {}, {}, {}});
        return false;
    }
    while (n < sCuerpo.size() && sCuerpo[n] == u',') {
        ++n;
        if (!lePar()) return false;
    }
    if (n >= sCuerpo.size() - 1 || sCuerpo[n] != u']') return false;
    ++n;
    if (n >= sCuerpo.size() - 1 || sCuerpo[n] != u'.') return false;
    ++n;
    const QString sCampo = LeeHasta(sCuerpo, n, u"=");
    if (!ExisteCampoTablaXML(r.sTabla, sCampo, true)) return false;
    r.sCampo = sCampo.toLower();
    // sRef is written only here, after the last check, so a failed call leaves it as it was.
    // "TABLE(City[Code=Q1].Name)" becomes "TABLE(city[code=Q1].name)".
    sRef = QStringLiteral("TABLE(") + r.sTabla + u'[' + slPares.join(u',') + QStringLiteral("].") + r.sCampo + u')';
    return true;
}

QString DameTablaRef() { return gReferencias.sTabla; }
QString DameCampoRef() { return gReferencias.sCampo; }
const QStringList& DameCamposRef() { return gReferencias.slCampos; }
int NumCamposRef() { return int(gReferencias.slCampos.size()); }
// value() gives an empty string for an index out of range, so no bounds check is needed.
QString DameCampoClaveRef(int i) { return gReferencias.slCampos.value(i); }
QString DameValorClaveRef(int i) { return gReferencias.slValores.value(i); }
