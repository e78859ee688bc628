/*
 * Converts between the tagged e-mail text and its separate fields. Both directions rely on one tag
 * order: EMAIL, CC, CCO, ASUNTO, ADJUNTODIN, FORMATO, ADJUNTOEST, CUERPO. A new tag therefore
 * needs its place in both functions.
 */
#include "dialogs/logic/TextoCorreo.h"

namespace {

// 1-based position of the tag's first occurrence, 0 when absent.
int Pos(const QString& s, const char* sTag) { return int(s.indexOf(QLatin1String(sTag))) + 1; }

// The text from the 1-based nDesde up to (not including) nHasta.
QString Tramo(const QString& s, int nDesde, int nHasta)
{
    return nHasta > nDesde ? s.mid(nDesde - 1, nHasta - nDesde) : QString();
}

}   // namespace

bool LeerCorreo(const QString& s, TDatosCorreo& d)
{
    if (s.isEmpty() || !s.contains(QLatin1String("#EMAIL#")) || !s.contains(QLatin1String("#ASUNTO#")) ||
        !s.contains(QLatin1String("#CUERPO#")))
        return false;
    // Position 0 means absent. In "#EMAIL#=a#ASUNTO#=b#CUERPO#=c" the positions are 1, 10 and 20,
    // so the address runs from 9 up to 10 and gives "a".
    const int pEmail = Pos(s, "#EMAIL#"), pAsunto = Pos(s, "#ASUNTO#"), pCuerpo = Pos(s, "#CUERPO#");
    int pCC = Pos(s, "#CC#"), pCCO = Pos(s, "#CCO#"), pDin = Pos(s, "#ADJUNTODIN#"), pFormato = Pos(s, "#FORMATO#"),
        pEst = Pos(s, "#ADJUNTOEST#");
    TDatosCorreo r = d;
    r.sCCO = r.sCC = r.sEstaticos = r.sDinamicos = QString();
    // From the right: each value ends where the next present tag begins.
    if (pCCO) r.sCCO = Tramo(s, pCCO + 6, pAsunto);
    else pCCO = pAsunto;
    // The offset is the length of the tag with its "=". An absent tag takes the position of its
    // right neighbour, so the value before it still ends correctly.
    if (pCC) r.sCC = Tramo(s, pCC + 5, pCCO);
    else pCC = pCCO;
    if (pEst) r.sEstaticos = Tramo(s, pEst + 13, pCuerpo);
    else pEst = pCuerpo;
    if (pFormato) {
        const QString sFormato = Tramo(s, pFormato + 10, pEst);
        // Any other format word leaves nFormato as it came in d.
        if (sFormato == QLatin1String("docx")) r.nFormato = 0;
        else if (sFormato == QLatin1String("pdf")) r.nFormato = 1;
    } else {
        pFormato = pEst;
    }
    if (pDin) r.sDinamicos = Tramo(s, pDin + 13, pFormato);
    else pDin = pFormato;
    r.sPara = Tramo(s, pEmail + 8, pCC);
    r.sAsunto = Tramo(s, pAsunto + 9, pDin);
    // The body runs to the end of the text; the -1 turns the 1-based position into an index.
    r.sCuerpo = s.mid(pCuerpo + 9 - 1);
    d = r;
    return true;
}

QString ComponerCorreo(const TDatosCorreo& d)
{
    auto parte = [](const char* sTag, const QString& sValor) {
        // Blankness is judged on the trimmed value, but the value is written with its spaces.
        return sValor.trimmed().isEmpty() ? QString() : QLatin1String(sTag) + sValor;
    };
    const QString sDin = parte("#ADJUNTODIN#=", d.sDinamicos);
    // The format is written only together with dynamic attachments; a number other than 1 gives
    // "docx".
    const QString sFormato =
        sDin.isEmpty() ? QString() : QStringLiteral("#FORMATO#=") + (d.nFormato == 1 ? QStringLiteral("pdf") : QStringLiteral("docx"));
    return QStringLiteral("#EMAIL#=") + d.sPara + parte("#CC#=", d.sCC) + parte("#CCO#=", d.sCCO) +
           QStringLiteral("#ASUNTO#=") + d.sAsunto + sDin + sFormato + parte("#ADJUNTOEST#=", d.sEstaticos) +
           QStringLiteral("#CUERPO#=") + d.sCuerpo;
}
