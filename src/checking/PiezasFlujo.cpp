/*
 * Turns model objects into JSON pieces of the runtime flow, compiling their conditions and
 * expressions on the way. Jumps, filters, controls and text references hand a compiled condition
 * to the shared TCodigosFlujo and write the index it returns. Code references write the code text
 * itself, and linked codes do one or the other, depending on whether a TCodigosFlujo was passed.
 * Building some pieces also has side effects: texts go to AnalizaDependencias, and gModelo.fUsaGPS
 * may be raised. RenombraEnBotones stands apart: it works on its arguments alone.
 */
#include "checking/PiezasFlujo.h"

#include "checking/FormatoMensaje.h"
#include "checking/ListasColeccion.h"
#include "checking/ValidaExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

void MarcaUsoGPS(const QString& sTexto)
{
    // The flag is only raised here: once it is true the text is not examined, so a later text
    // without GPS cannot clear it.
    if (!gModelo.fUsaGPS) gModelo.fUsaGPS = UsaGPS(sTexto);
}

void AvisoFlujo(const QString& sTexto)
{
    if (TEstudioQue* e = DameEstudio()) e->slWarnings << QStringLiteral("[Aviso] -> ") + sTexto;
}

namespace {

bool EsUnoDe(const QString& s, std::initializer_list<const char*> l)
{
    for (const char* p : l)
        if (s == QLatin1String(p)) return true;
    return false;
}

// One body serves jumps and filters, which must therefore keep the same member names. The object
// reserves room for its five possible keys: nomvar, cnd, des, inc and codcomp.
template <typename S>
json::object SaltoFiltro(S& s, TCodigosFlujo& c)
{
    json::object o(5);
    const QString& sDestino = s.sNomVar;
    o["nomvar"] = AJson(sDestino);
    o["cnd"] = AJson(s.sCondicion);
    if (EsUnoDe(sDestino, {"@EMAIL@", "@CAMBIARIDIOMA@"})) {
        o["des"] = AJson(s.sDescrip);
        AnalizaDependencias(s.sDescrip, sDestino);
    }
    if (sDestino == QLatin1String("@URLEXTERNA@")) o["des"] = AJson(s.sDescrip);
    // -1 means that no incidence is set. Any other number is written only if ListInci holds it, so
    // the flow never names an incidence the study does not list.
    if (s.nIncidencia != -1)
        if (const TEstudioQue* e = DameEstudio())
            for (const auto& inc : e->ListInci)
                if (inc->nInci == s.nIncidencia) {
                    o["inc"] = s.nIncidencia;
                    break;
                }
    // s.sCodComp is read only after CompilaCondicion returns true; on failure the piece keeps cnd
    // and has no codcomp.
    if (CompilaCondicion(&s, QString(), true)) o["codcomp"] = c.DameIndiceCodComp(s.sCondicion, s.sCodComp);
    // Here the description counts only when it holds a "#". @URLEXTERNA@ already has des from the
    // test above, with or without "#", so for it this repeats the same value.
    if (EsUnoDe(sDestino, {"@APLAZAR@", "@APLAZARLISTA@", "@URLEXTERNA@", "@AUTOADMINISTRAR@"}) &&
        s.sDescrip.contains(u'#'))
        o["des"] = AJson(s.sDescrip);
    return o;
}

// The code text of the "EXP(" part; empty when none came out.
QString CodigoExpresion(const QString& sTexto)
{
    QString sCodigo;
    CompilaExpReferencia(sTexto, nullptr, sCodigo);
    return sCodigo;
}

}   // namespace

json::object JSONSaltoFiltro(TSaltoQue& s, TCodigosFlujo& c) { return SaltoFiltro(s, c); }
json::object JSONSaltoFiltro(TFiltroQue& f, TCodigosFlujo& c) { return SaltoFiltro(f, c); }

json::object JSONControl(TControlQue& ctl, TCodigosFlujo& c)
{
    json::object o(4);
    o["cnd"] = AJson(ctl.sCondicion);
    if (CompilaCondicion(&ctl, QString(), true)) o["codcomp"] = c.DameIndiceCodComp(ctl.sCondicion, ctl.sCodComp);
    o["acc"] = ctl.Accion;
    // The array is created before the loop, so a control whose messages are all empty still gets
    // an empty mens. The reference points inside o: adding a key to o while it is in use could
    // move the array.
    json::array& mens = o["mens"].emplace_array();
    for (const auto& m : ctl.ilTxtControl) {
        if (m->Mensaje.isEmpty()) continue;
        mens.push_back(Traduccion(m->nIdioma, m->Mensaje));
        if (ctl.Accion == nAccionEmail && HayListasDependencias()) AnalizaDependencias(m->Mensaje, ctl.Vari);
    }
    return o;
}

json::object JSONReferencia(TTXTRefer& r, TCodigosFlujo& c)
{
    json::object o;
    if (!r.Condicion.isEmpty()) {
        o["cnd"] = AJson(r.Condicion);
        // The temporary carries the condition to the compiler, so the compiled code lands in tmp
        // and the reference in the model is not written.
        TExpComp tmp;
        tmp.sCondicion = r.Condicion;
        if (CompilaCondicion(&tmp, QString(), true)) o["codcomp"] = c.DameIndiceCodComp(r.Condicion, tmp.sCodComp);
    }
    if (r.ilRefer.IsEmpty()) {
        o["xpr"] = AJson(r.Referencia);
        const QString sCodigo = CodigoExpresion(r.Referencia);
        if (!sCodigo.isEmpty()) o["xpr_codcomp"] = AJson(sCodigo);
        AnalizaDependencias(r.Referencia, QString());
        MarcaUsoGPS(r.Referencia);
        // ValidaExpresion receives the model's own string and may rewrite it, so it must come
        // after xpr, its code and the dependencies were taken from the text. The collected errors
        // are dropped.
        if (c.fGuardando) {
            QStringList slErr;
            ValidaExpresion(r.Referencia, nullptr, QString(), slErr);
        }
        return o;
    }
    json::array& refer = o["refer"].emplace_array();
    for (const auto& h : r.ilRefer) {
        if (h->Referencia.isEmpty()) continue;
        json::object e{{"id", h->nIdioma}, {"trad", AJson(h->Referencia)}};
        const QString sCodigo = CodigoExpresion(h->Referencia);
        if (!sCodigo.isEmpty()) e["codcomp"] = AJson(sCodigo);
        // With language versions the validator works on a copy, in both modes, and the model keeps
        // its text. Its result replaces the trad written above, while codcomp comes from the text
        // before validation.
        QString sNormal = h->Referencia;
        QStringList slErr;
        ValidaExpresion(sNormal, nullptr, QString(), slErr);
        e["trad"] = AJson(sNormal);
        refer.push_back(std::move(e));
    }
    return o;
}

json::array JSONRefCod(TVariableQue& v)
{
    LogEstudio(QStringLiteral("          Guarda refcod "));
    json::array a;
    int k = 0;
    for (const auto& r : v.ilRefCod) {
        // Counts from 1 and advances for references without a condition too, so the number in the
        // compiler's context message is the position in ilRefCod.
        ++k;
        json::object o;
        if (!r->Condicion.isEmpty()) {
            o["cnd"] = AJson(r->Condicion);
            TExpComp tmp;
            tmp.sCondicion = r->Condicion;
            const QString sContexto = FormatoMensaje(Tr("Referencia en código %s de %s."), {QString::number(k), v.sNomVar});
            if (CompilaCondicion(&tmp, sContexto, true)) o["codcomp"] = AJson(tmp.sCodComp);
        }
        if (r->ilRefer.IsEmpty()) {
            o["xpr"] = AJson(r->Referencia);
            const QString sCodigo = CodigoExpresion(r->Referencia);
            if (!sCodigo.isEmpty()) o["xpr_codcomp"] = AJson(sCodigo);
        } else {
            json::array& refer = o["refer"].emplace_array();
            for (const auto& h : r->ilRefer) {
                if (h->Referencia.isEmpty()) continue;
                json::object e{{"id", h->nIdioma}, {"trad", AJson(h->Referencia)}};
                const QString sCodigo = CodigoExpresion(h->Referencia);
                if (!sCodigo.isEmpty()) e["codcomp"] = AJson(sCodigo);
                refer.push_back(std::move(e));
            }
        }
        a.push_back(std::move(o));
    }
    return a;
}

namespace {

QString NombreSinCarpeta(const QString& sRuta)
{
    // lastIndexOf gives -1 when a separator is missing, so a bare name comes back whole through
    // mid(0). In "img/a.png" the separator is at 3 and mid(4) gives "a.png".
    const qsizetype p = std::max(sRuta.lastIndexOf(u'/'), sRuta.lastIndexOf(u'\\'));
    return sRuta.mid(p + 1);
}

json::object CodigoEnlazado(TCodigoQue& cod, TCodigosFlujo* pCodigos)
{
    json::object o;
    o["def"] = AJson(cod.DefCod);
    if (cod.nFijo > 0) o["fijo"] = cod.nFijo;
    if (cod.nExcluyente == 1) o["exc"] = 1;
    if (cod.nOculto == 1) o["oct"] = 1;
    if (cod.nOcultoNSNC == 1) o["octnsnc"] = 1;
    if (!cod.sCondicion.isEmpty() && CompilaCondicion(&cod, QString(), true)) {
        if (pCodigos) {
            bool fNuevo = false;
            const int n = pCodigos->DameIndiceCodComp(cod.sCondicion, cod.sCodComp, &fNuevo);
            // The condition text accompanies only an entry reported as new through fNuevo; a code
            // that reuses an entry carries just the index.
            if (fNuevo) o["cnd"] = AJson(cod.sCondicion);
            o["codcomp"] = n;
        } else {
            o["cnd"] = AJson(cod.sCondicion);
            o["codcomp"] = AJson(cod.sCodComp);
        }
    }
    if (cod.nGrupo != 0) o["grupo"] = cod.nGrupo;
    if (!cod.Imagen.isEmpty()) {
        o["img"] = AJson(NombreSinCarpeta(cod.Imagen));
        o["imgx"] = cod.tamx;
        o["imgy"] = cod.tamy;
    }
    if (!cod.sVarAbierta.isEmpty()) o["varab"] = AJson(cod.sVarAbierta);
    o["noms"] = JSONTraducciones(cod.ilTxtCods, false);
    return o;
}

}   // namespace

QString JSONVarEnlazadas(TCodigosFlujo* pCodigos)
{
    if (!gListas.slVarEnlazadas || gListas.slVarEnlazadas->isEmpty()) return QString();
    json::array a;
    // Iterates over a copy, so the loop would stay valid even if compiling a condition changed the
    // collected list.
    const QStringList slNombres = *gListas.slVarEnlazadas;
    for (const QString& sNombre : slNombres) {
        TVariableQue* v = DameVariable(BuscaVariable(sNombre));
        if (!v) continue;
        json::object o;
        o["nomvar"] = AJson(sNombre);
        const bool fCodigos = v->Codigos && !v->Codigos->IsEmpty();
        // A field linked to another one through sVarEnlaceCod leaves out its codes, unless it has
        // sVarAbiertas.
        if (fCodigos && (v->sVarEnlaceCod.isEmpty() || !v->sVarAbiertas.isEmpty())) {
            json::array& cods = o["cods"].emplace_array();
            for (const auto& cod : *v->Codigos) cods.push_back(CodigoEnlazado(*cod, pCodigos));
        }
        bool fImagenes = false;
        if (v->Codigos)
            for (const auto& cod : *v->Codigos) fImagenes = fImagenes || !cod->Imagen.isEmpty();
        if (fImagenes) {
            o["tamimg"] = v->ntamanyo;
            o["moscod"] = v->fMostrarcod ? 1 : 0;
            o["zoom"] = v->fMostrarzoom ? 1 : 0;
            // A negative value means unset for this key and the next one; 0 is a real value and is
            // written.
            if (v->nPosMostrarCod >= 0) o["moscodpos"] = v->nPosMostrarCod;
            if (v->nTamMosText >= 0) o["tamtextcod"] = v->nTamMosText;
            if (v->fCentrarCod) o["centimg"] = 1;
        }
        if (!v->ilRefCod.IsEmpty() && v->nCuadro == -1) o["refcod"] = JSONRefCod(*v);
        a.push_back(std::move(o));
    }
    // When none of the collected names resolves to a field, the result is the text of an empty
    // array, not an empty string.
    return QString::fromLatin1(JsonATextoAscii(a));
}

QString RenombraEnBotones(const QString& sViejo, const QString& sNuevo, const QString& sTexto)
{
    QString sRes;
    sRes.reserve(sTexto.size());
    qsizetype nDesde = 0;
    qsizetype i = 0;
    // nDesde marks the start of the text not yet copied to sRes. With Q1 renamed to P, "See
    // #BTN|Go|Q1# now" copies "See ", splits the markup into BTN, Go and Q1, writes "#BTN|Go|P#"
    // and leaves " now" for the final copy.
    while ((i = sTexto.indexOf(u'#', i)) >= 0) {
        const QStringView resto = QStringView(sTexto).mid(i + 1);
        if (!resto.startsWith(u"BTN") && !resto.startsWith(u"BOTON")) {
            ++i;
            continue;
        }
        const qsizetype nFin = sTexto.indexOf(u'#', i + 1);
        // An unclosed markup ends the search; the copy after the loop keeps it as it stands.
        if (nFin < 0) break;
        sRes += QStringView(sTexto).mid(nDesde, i - nDesde);
        QString sDentro = sTexto.mid(i + 1, nFin - i - 1);
        sDentro.replace(u'"', u'\'');
        QStringList sl = sDentro.split(u'|');
        // Markups with fewer than three fields are copied from sTexto, so their double quotes
        // survive; in the others they become single quotes even if no name matches.
        if (sl.size() >= 3) {
            if (sl[2] == sViejo) sl[2] = sNuevo;
            sRes += u'#' + sl.join(u'|') + u'#';
        } else {
            sRes += QStringView(sTexto).mid(i, nFin - i + 1);
        }
        nDesde = i = nFin + 1;
    }
    sRes += QStringView(sTexto).mid(nDesde);
    return sRes;
}
