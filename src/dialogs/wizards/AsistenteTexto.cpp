/*
 * Gives the text assistant its two moments of work on the study: adding an empty text, and filling
 * it once the choices are accepted. CreaTextoAsistente adds the component and hands it to the
 * creation record, so that it can be taken out again. AceptaAsisText later checks the choices,
 * turns the link part into a TTipoEnlace, stores the text, and then sets style, position and kind.
 * Texts are written in the language held by gEdicion.nIdiomaEdicion.
 */
#include "dialogs/wizards/AsistenteTexto.h"

#include "common/LiteralJS.h"
#include "dialogs/wizards/CreacionAsistente.h"
#include "editing/Componentes.h"
#include "editing/DisposicionComponentes.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"

// Header and footer texts are numbered by how many stand there, other texts by the study's nTex
// counter: nTex 4 gives "Texto 5", whatever the page holds.
QString NombreTextoNuevo(int nPag, int /*nPre*/)
{
    if (nPag == -1) return QStringLiteral("Texto Encabezado ") + QString::number(NumTextos(-1, -1) + 1);
    if (nPag == -2) return QStringLiteral("Texto Pie ") + QString::number(NumTextos(-2, -2) + 1);
    const TEstudioQue* e = DameEstudio();
    return QStringLiteral("Texto ") + QString::number((e ? e->nTex : 0) + 1);
}

TTexto* CreaTextoAsistente(int nPag, int nPre, TCreacionAsistente& c)
{
    if (!DameEstudio()) return nullptr;
    // NuevoTexto's outcome is read from the count: unless it grew, nothing was added. The new text
    // is taken to be the last, at 1-based position n.
    const int nAntes = NumTextos(nPag, nPre);
    NuevoTexto(nPag, nPre, NombreTextoNuevo(nPag, nPre));
    const int n = NumTextos(nPag, nPre);
    if (n <= nAntes) return nullptr;
    TTexto* t = DameTexto(nPag, nPre, n);
    c.Texto(nPag, nPre, t);
    if (t) t->GuardaTexto(gEdicion.nIdiomaEdicion, QString());
    return t;
}

QString TextoMemo(const QString& sPlano)
{
    QString r;
    r.reserve(sPlano.size() + 8);
    for (qsizetype i = 0; i < sPlano.size(); ++i) {
        const QChar ch = sPlano[i];
        // A CR LF pair passes through both tests unchanged, so it is not doubled; a lone LF or a
        // lone CR becomes the pair.
        if (ch == u'\n' && (i == 0 || sPlano[i - 1] != u'\r'))
            r += QLatin1String("\r\n");
        else if (ch == u'\r' && (i + 1 >= sPlano.size() || sPlano[i + 1] != u'\n'))
            r += QLatin1String("\r\n");
        else
            r += ch;
    }
    return r;
}

void GuardaTextoConSaltos(TTexto& t, const QString& s)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    t.GuardaTexto(nIdioma, s);
    QString sLeido = t.RetornaTexto(nIdioma);
    sLeido.replace(QLatin1String("\r\n"), QLatin1String("<br>"), Qt::CaseInsensitive);
    t.GuardaTexto(nIdioma, sLeido);
}

void AplicaEstiloTexto(TTexto& t, const QString& sEstilo, int nPos, int nLong)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& est : e->ListEstilos)
            if (est->Nombre == sEstilo) {
                t.nEstilo = est->ID;
                t.PosX = est->PosX;
                t.PosY = est->PosY;
                t.LongX = est->LongX;
                t.LongY = est->LongY;
                return;
            }
    // Reached when no style has exactly this name, or there is no study; nEstilo then keeps its
    // value.
    t.sClase = sEstilo;
    t.PosX = t.PosY = nPos;
    t.LongX = t.LongY = nLong;
}

TTipoEnlace TipoEnlace(bool fEnlace, int nDestino, int nAccion)
{
    TTipoEnlace r;
    if (!fEnlace) return r;
    // This link lives inside the text itself, so the component stays of type 1 and gets no
    // sEnlace.
    if (nDestino == nDestinoNueva && nAccion == nAccionDejar) {
        r.fAncla = true;
        return r;
    }
    r.nTipo = 6;
    r.fDestino = true;
    r.nDestino = nDestino == nDestinoNueva ? 1 : 0;
    return r;
}

QString AnclaVentanaNueva(const QString& sUrl, const QString& sTexto)
{
    // A single-quoted literal: EscapaLiteralJS leaves the single quote alone.
    const QString sLiteral = QLatin1Char('\'') + EscapaLiteralJS(sUrl).replace(u'\'', QLatin1String("\\'")) + u'\'';
    // HTML escaping comes last because the browser undoes it first, before it runs the JavaScript.
    // The "return false" stops the "#" from being followed.
    const QString sOnclick = QStringLiteral("window.open(") + sLiteral + QStringLiteral(",'_blank'); return false;");
    return QStringLiteral("<a href=\"#\" onclick=\"") + sOnclick.toHtmlEscaped() + QStringLiteral("\">") + sTexto +
           QStringLiteral("</a>");
}

bool AceptableAsisText(const TDatosAsisText& d)
{
    if (d.sMemo.isEmpty()) return false;
    if (!d.fEnlace) return true;
    if (d.sUrl.isEmpty() || d.nDestino < 0) return false;
    // The action counts for a new window alone: destination 0 with action -1 passes.
    return d.nDestino != nDestinoNueva || d.nAccion >= 0;
}

bool AceptaAsisText(int nPag, int nPre, TTexto& t, const TDatosAsisText& d)
{
    if (!AceptableAsisText(d)) return false;
    const TTipoEnlace k = TipoEnlace(d.fEnlace, d.nDestino, d.nAccion);
    GuardaTextoConSaltos(t, k.fAncla ? AnclaVentanaNueva(d.sUrl, d.sMemo) : d.sMemo.trimmed());
    AplicaEstiloTexto(t, d.sEstilo, 25, 50);
    // Header and footer texts have a negative nPag and keep the geometry just set.
    if (nPag > 0) PosicionaComponenteNuevo(nPag, nPre, &t, 1);
    t.nTipo = k.nTipo;
    if (k.fDestino) {
        t.sEnlace = d.sUrl;
        t.nDestino = k.nDestino;
    }
    TEstudioQue* e = DameEstudio();
    if (e && e->nAltoAuto == 1) t.fInsertado = true;
    if (e) e->fModificado = true;
    return true;
}
