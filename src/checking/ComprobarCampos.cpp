// The whole-study check of one answer field: name, place, links of open
// fields, quota mark, jump and filter targets, table references and controls,
// and its conditions, codes, references and default values.
#include "checking/FormatoMensaje.h"
#include "checking/Referencias.h"
#include "checking/SeccionesComprobar.h"
#include "checking/ValidaExpresion.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/ReferenciasTexto.h"
#include "editing/SaltosFiltros.h"
#include "editing/TablasAux.h"
#include "expr/RutinasEjecucion.h"
#include "model/Compilacion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <boost/json.hpp>

namespace {

QString N(int n) { return QString::number(n); }

// Validates the expression and reports every line after the context.
void Valida(TComprobacion& c, QString& sExp, TVariableQue* v, const QString& sTipo, const QString& sContexto,
            const QString& sSufijo = QString())
{
    QStringList sl;
    ValidaExpresion(sExp, v, sTipo, sl);
    for (const QString& s : sl) c.slErr << sContexto + QStringLiteral(": ") + s + sSufijo;
}

}   // namespace

// Counts the references whose number exceeds the definitions available: numbers 1, 3 and 4 against
// 2 definitions give 2. A number that comes twice in the list counts twice.
int ReferenciasSinDefinir(const QString& sTexto, int nDefiniciones)
{
    const TIntegerList il = DameReferenciasTexto(sTexto);
    int n = 0;
    for (int x : il)
        if (x > nDefiniciones) ++n;
    return n;
}

// Names are looked up folded in the indexes of Prepara, so it answers for the registry as it was
// then.
bool EsElemento(const TComprobacion& c, const QString& sNombre)
{
    const QString s = Plegado(sNombre);
    return c.hNumVariables.contains(s) || c.hVideos.contains(s) || c.hSonidos.contains(s) || c.hImagenes.contains(s);
}

namespace {

// A string comes without quotes and null as empty; anything else is serialised, so the number 5
// gives "5" and an empty object "{}", which DatosTabla treats as no data.
QString TextoJson(const boost::json::value& j)
{
    if (j.is_string()) return QString::fromUtf8(j.as_string().data(), qsizetype(j.as_string().size()));
    if (j.is_null()) return QString();
    return QString::fromStdString(boost::json::serialize(j));
}

// The exact key is tried first and wins over one that differs only in case. The pointer refers
// into o, so it lasts no longer than the row; null means the row lacks the field.
const boost::json::value* CampoFila(const boost::json::object& o, const QString& sCampo)
{
    const std::string s = sCampo.toStdString();
    if (auto it = o.find(s); it != o.end()) return &it->value();
    for (const auto& kv : o)
        if (QString::fromUtf8(kv.key().data(), qsizetype(kv.key().size())).compare(sCampo, Qt::CaseInsensitive) == 0)
            return &kv.value();
    return nullptr;
}

// The rows of a default value drawn from an auxiliary table must fit the field.
void DatosTabla(TComprobacion& c, const TVariableQue& v, const QString& sCtx)
{
    // Table and field names come from shared state left by the last validation, not from
    // parameters; that is why CondicionesCampo resets it and validates just before this call.
    const QString sTabla = DameTablaRef(), sCampo = DameCampoRef();
    const TTablaXML* t = DameTablaXMLNom(sTabla);
    // A table without data, or without records, has no row to look at.
    if (!t || sTabla.isEmpty() || t->XML.trimmed().isEmpty()) return;
    // Passing ec makes a syntax error a value to test, not an exception; it ends in the
    // unreadable-data line below, whereas a missing or null "registro" ends quietly.
    boost::system::error_code ec;
    const QByteArray b = t->XML.toUtf8();
    const boost::json::value doc = boost::json::parse(std::string_view(b.constData(), size_t(b.size())), ec);
    const boost::json::value* pReg = nullptr;
    if (!ec && doc.is_object()) {
        const auto it = doc.as_object().find("registro");
        if (it == doc.as_object().end() || it->value().is_null()) return;
        pReg = &it->value();
    }
    if (!pReg || !(pReg->is_array() || pReg->is_object())) {
        c.slErr << sCtx + QStringLiteral(": ") + FormatoMensaje(Tr("Los datos de la tabla %s no se pueden leer."), {sTabla});
        return;
    }
    // A table with a single record may hold a plain object, which is wrapped so that the loop sees
    // an array either way.
    boost::json::array filas;
    if (pReg->is_array()) filas = pReg->as_array();
    else filas.push_back(*pReg);
    const auto mayor = [&](const char* sPatron, int k) {
        c.slErr << sCtx + QStringLiteral(": ") + FormatoMensaje(Tr(sPatron), {N(k + 1), sTabla});
    };
    for (int k = 0; k < int(filas.size()); ++k) {
        if (!filas[size_t(k)].is_object()) continue;
        const boost::json::value* pv = CampoFila(filas[size_t(k)].as_object(), sCampo);
        const QString sV = pv ? TextoJson(*pv) : QString();
        if (sV.isEmpty() || sV == QLatin1String("{}")) continue;
        // Remembers the number of lines so that the end of the loop can tell whether this row
        // added one; the first bad row ends the check, which keeps a large table from filling the
        // list.
        const int nAntes = int(c.slErr.size());
        if (sV.size() > v.nTamCamGra) {
            mayor("El dato de la fila %s en la tabla %s es mayor que el tamaño de la variable.", k);
            return;
        }
        const QString sIncompatible =
            sCtx + QStringLiteral(": ") +
            FormatoMensaje(Tr("Datos del campo %s en la  tabla %s no compatibles con la variable."), {sCampo, sTabla}) +
            QStringLiteral(" Fila ") + N(k) + QStringLiteral(" Dato -") + sV + u'-';
        if (v.Tipo == tvCatNom) {
            bool fOk = false;
            const int n = sV.toInt(&fOk);
            if (!fOk || n == -9999) {
                c.slErr << sIncompatible;
                return;
            }
        } else if (v.Tipo == tvNumMet || v.Tipo == tvNumOrd) {
            double d = 0;
            if (!TextoAReal(sV, d) || d == -9999) {
                c.slErr << sIncompatible;
                return;
            }
            // Either separator may mark the decimals. With nLon1 2 and nLon2 2, "123,45" has an
            // integer part of 3 characters and is reported, while its "45" fits. A minus sign
            // counts as a character, and both parts can be reported for the same row.
            for (QChar cSep : {QChar(u'.'), QChar(u',')}) {
                if (!sV.contains(cSep)) continue;
                const QStringList sl = sV.split(cSep);
                if (sl[0].size() > v.nLon1)
                    mayor("El dato de la fila %s en la tabla %s tiene una parte entera que es mayor que el tamaño que permite la variable.", k);
                if (sl.size() > 1 && sl[1].size() > v.nLon2)
                    mayor("El dato de la fila %s en la tabla %s tiene una parte decimal que es mayor que el tamaño que permite la variable.", k);
            }
        }
        if (int(c.slErr.size()) > nAntes) return;
    }
}

// Whether any text of the holders in l, of any language, holds an "@".
template <typename L, typename M> bool ConArroba(const L& l, M miembro)
{
    for (const auto& x : l)
        for (const auto& h : (*x).*miembro)
            if (h->Texto().contains(u'@')) return true;
    return false;
}

// Whether a code, group title, auxiliary text or control message of the field
// holds an "@": without one no reference of theirs can be left undefined.
bool HayArrobas(const TVariableQue& v)
{
    return (v.Codigos && ConArroba(*v.Codigos, &TCodigoQue::ilTxtCods)) || ConArroba(v.GrupCod, &TGrupoCodigos::ilTxtTitulos) ||
           ConArroba(v.ilTextDeVar, &TTXTDeVar::ilTextos) || ConArroba(v.Controles, &TControlQue::ilTxtControl);
}

// Step 8 of the field checks: conditions, codes, "@" references, code orders,
// references, controls and default values (compile only).
void CondicionesCampo(TComprobacion& c, TVariableQue& v)
{
    const QString& sNom = v.sNomVar;
    if (v.Oculta)
        CompruebaCondicionCon(v.Oculta.get(), [&] { return FormatoMensaje(Tr("Condición para ocultar la variable %s"), {sNom}); });
    if (v.Habil)
        CompruebaCondicionCon(v.Habil.get(),
                              [&] { return FormatoMensaje(Tr("Condición para deshabilitar la variable %s"), {sNom}); });
    const int nCodigos = v.Codigos ? v.Codigos->Count() : 0;
    // Hidden fields, by condition or by flag, and those with a nCuadro other than -1 are exempt
    // from the warning.
    if (v.Metodo == 0 && nCodigos > 0 && !v.Oculta && !v.fOculta && v.nCuadro == -1)
        c.slWar << sNom + QStringLiteral(": La variable está codificada y tiene un método de visualización de tipo texto.");
    const int nIdioma = gEdicion.nIdiomaEdicion;
    QHash<QString, int> hUltimo;   // value to the latest code that has it
    for (int i = 0; i < nCodigos; ++i) {
        const TCodigoQue& ci = *(*v.Codigos)[i];
        CompruebaCopiaCondicionCon(ci.sCondicion,
                                   [&] { return FormatoMensaje(Tr("Código %s de variable %s"), {N(i + 1), sNom}); });
        // Each repeat is paired with the latest code of the same value, not the first: with values
        // 5, 6, 5, 5 the pairs are 1-3 and 3-4.
        if (auto it = hUltimo.find(ci.DefCod); it != hUltimo.end()) {
            const int k = it.value();
            const TCodigoQue& ck = *(*v.Codigos)[k];
            c.slWar << sNom + QStringLiteral(": ") + Tr("Código duplicado") + QStringLiteral("   ") +
                           ck.RetornaCodigo(nIdioma) + u' ' + ck.DefCod + QStringLiteral(" / ") +
                           ci.RetornaCodigo(nIdioma) + u' ' + ci.DefCod + QStringLiteral("  ") + N(k + 1) + u'-' +
                           N(i + 1);
        }
        hUltimo[ci.DefCod] = i;
    }
    if (v.nCuadro == -1 && HayArrobas(v)) {
        for (const auto& l : c.e.ListIdiomas) {
            const int ni = l->nIdioma;
            // Each language is tested alone, since an "@" may be extra in one translation only;
            // the language name is added when there are two or more.
            const QString sSufijo = c.e.ListIdiomas.Count() < 2 ? QString() : u':' + l->sDescripcion;
            QString sCod, sAux, sCon;
            for (int i = 0; i < nCodigos; ++i) sCod += u' ' + (*v.Codigos)[i]->RetornaCodigo(ni);
            // Group titles join the code texts because both draw on ilRefCod.
            for (const auto& g : v.GrupCod) sCod += g->RetornaTitulo(ni);
            for (const auto& t : v.ilTextDeVar) sAux += u' ' + t->RetornaTxtDeVar(ni);
            for (const auto& k : v.Controles) sCon += u' ' + k->RetornaControl(ni);
            const std::tuple<const QString&, int, const char*> aFamilias[] = {
                {sCod, v.ilRefCod.Count(), "Existen %s @ que no tienen su correspondiente referencia en los códigos o grupos de la variable %s"},
                {sAux, v.ilRefTexDeVar.Count(), "Existen %s @ que no tienen su correspondiente referencia en los textos auxiliares de la variable %s"},
                {sCon, v.ilRefControles.Count(), "Existen %s @ que no tienen su correspondiente referencia en los controles de la variable %s"}};
            for (const auto& [sTexto, nDef, sPatron] : aFamilias)
                if (const int s = ReferenciasSinDefinir(sTexto, nDef))
                    c.slErr << FormatoMensaje(Tr(sPatron), {N(s), sNom}) + sSufijo;
        }
    }
    for (int i = 0; i < v.GrupCod.Count(); ++i)
        if (!v.GrupCod[i]->sCondicion.isEmpty())
            CompruebaCondicionCon(v.GrupCod[i],
                                  [&] { return FormatoMensaje(Tr("Grupo %s de variable %s"), {N(i + 1), sNom}); });
    for (int i = 0; i < v.OrdenCods.Count(); ++i) {
        TOrdenCodQue& o = *v.OrdenCods[i];
        const auto sCtx = [&] { return FormatoMensaje(Tr("Orden de código %s en variable %s"), {N(i + 1), sNom}); };
        // An order may be a field name, VAR(name) or other text judged by OrdenCorrecto, whose
        // non-empty answer is the error text. "VAR(EDAD)" has 9 characters, so mid(4, 4) gives
        // "EDAD".
        if (BuscaVariable(o.sOrden) < 0) {
            if (!o.sOrden.startsWith(QLatin1String("VAR("))) {
                const QString r = v.OrdenCorrecto(o.sOrden);
                if (!r.isEmpty()) c.slErr << r + QStringLiteral(" - ") + Tr("Variable") + QStringLiteral(": ") + sNom;
            } else if (!EsIdentificadorMacro(o.sOrden) && BuscaVariable(o.sOrden.mid(4, o.sOrden.size() - 5)) < 0) {
                c.slErr << sCtx();
            }
        }
        if (!o.sCondicion.isEmpty()) CompruebaCondicionCon(&o, sCtx);
    }
    for (int i = 0; i < v.ilRefCod.Count(); ++i) {
        TTXTRefer& r = *v.ilRefCod[i];
        const QString sCtx = FormatoMensaje(Tr("Referencia en código %s de %s."), {N(i + 1), sNom});
        CompruebaCopiaCondicion(r.Condicion, sCtx);
        // Referencia is read only when there are no entries per language; otherwise each entry is
        // validated under the same context, which does not name the language.
        if (r.ilRefer.IsEmpty()) Valida(c, r.Referencia, nullptr, QString(), sCtx);
        else
            for (const auto& ri : r.ilRefer) Valida(c, ri->Referencia, nullptr, QString(), sCtx);
    }
    for (int i = 0; i < v.Controles.Count(); ++i)
        CompruebaCopiaCondicionCon(v.Controles[i]->sCondicion,
                                   [&] { return FormatoMensaje(Tr("Control %s de %s"), {N(i + 1), sNom}); });
    for (int i = 0; i < v.ValDefs.Count(); ++i) {
        TValDefQue& vd = *v.ValDefs[i];
        const QString sCtx = FormatoMensaje(Tr("Valor por defecto %s de %s "), {N(i + 1), sNom});
        // The default value is checked in place, not through a copy, so CompilaCondicion empties
        // its sCodComp.
        CompruebaCondicion(&vd, sCtx);
        if (vd.ilValDef.IsEmpty()) {
            // The table parsed by this validation, not an earlier one, is read.
            ReiniciarEstadoReferencias();
            Valida(c, vd.sValDef, &v, QStringLiteral("var"), sCtx);
            // Done after Valida, whose parse of TABLE(...) supplies the table and field names.
            // Default values per language do not get this row check.
            if (vd.sValDef.toUpper().startsWith(QLatin1String("TABLE("))) DatosTabla(c, v, sCtx);
        } else {
            for (const auto& h : vd.ilValDef) Valida(c, h->sValDef, &v, QStringLiteral("var"), sCtx);
        }
    }
}

// Step 9: the references of the auxiliary texts (also without compiling).
void ReferenciasTextosAuxiliares(TComprobacion& c, TVariableQue& v)
{
    for (int i = 0; i < v.ilRefTexDeVar.Count(); ++i) {
        TTXTRefer& r = *v.ilRefTexDeVar[i];
        const QString sCtx = FormatoMensaje(Tr("Referencia %s en texto auxiliar de variable %s."), {N(i + 1), v.sNomVar});
        if (!r.Condicion.isEmpty()) {
            TExpComp copia;
            copia.sCondicion = r.Condicion;
            // fGuardar is true although the result is thrown away: only then does CompilaCondicion
            // reach AnalizaDependencias for a condition with EXEC calls.
            CompilaCondicion(&copia, sCtx, true);
        }
        if (r.ilRefer.IsEmpty()) {
            Valida(c, r.Referencia, nullptr, QString(), sCtx);
        } else {
            for (const auto& ri : r.ilRefer) {
                if (ri->Referencia.isEmpty()) continue;
                // A copy is validated, so whatever the validation writes into its argument does
                // not reach the study.
                QString s = ri->Referencia;
                Valida(c, s, nullptr, QString(), sCtx);
            }
        }
    }
}

}   // namespace

// Matching is exact, capitals included. The early return is only a shortcut: a special target that
// began with another character would be refused before reaching the lists.
bool EsDestinoEspecial(const QString& s, bool fFiltro)
{
    // Every special target starts with one of these.
    if (s.isEmpty() || (s[0] != u'@' && s[0] != u'$' && s[0] != u'?')) return false;
    static const QStringList slSaltos = {"@FINALIZAR@", "@RECHAZAR@", "@RECHAZARCALIDAD@", "@APLAZAR@", "@MODTEL@",
                                         "@EMAIL@", "@RECHAZARLISTA@", "@APLAZARLISTA@", "@STOPRECORDING@",
                                         "@STARTRECORDING@", "@CAMBIARIDIOMA@", "@AUTOADMINISTRAR@", "@URLEXTERNA@"};
    // Filters accept "$" and "?", which jumps do not; jumps alone accept "@CAMBIARIDIOMA@".
    static const QStringList slFiltros = {"$", "?", "@FINALIZAR@", "@RECHAZAR@", "@RECHAZARCALIDAD@", "@RECHAZARLISTA@",
                                          "@APLAZAR@", "@MODTEL@", "@APLAZARLISTA@", "@EMAIL@", "@STOPRECORDING@",
                                          "@STARTRECORDING@", "@AUTOADMINISTRAR@", "@URLEXTERNA@"};
    return (fFiltro ? slFiltros : slSaltos).contains(s);
}

namespace {

// Jumps or filters: compile only their conditions; their targets must be
// special or name an element of the study.
template <typename T>
void Destinos(TComprobacion& c, TListaPropia<T>& l, const char* sPatron, bool fFiltro, const QString& sNom)
{
    // Targets are tested in either mode, but conditions only when compiling. A target that names a
    // field, image, sound or video passes; its position in the questionnaire is not looked at.
    for (int i = 0; i < l.Count(); ++i) {
        T& s = *l[i];
        const auto sCtx = [&] { return FormatoMensaje(Tr(sPatron), {N(i + 1), sNom}); };
        if (c.fCompilar) CompruebaCondicionCon(&s, sCtx);
        if (!EsDestinoEspecial(s.sNomVar, fFiltro) && !EsElemento(c, s.sNomVar))
            c.slErr << sCtx() + QStringLiteral(": ") + s.sNomVar;
    }
}

}   // namespace

// This overload and the next let other files reach the template, which is private to this one.
void CompruebaDestinos(TComprobacion& c, TListaPropia<TSaltoQue>& l, const char* sPatron, bool fFiltro,
                       const QString& sNom)
{
    Destinos(c, l, sPatron, fFiltro, sNom);
}

void CompruebaDestinos(TComprobacion& c, TListaPropia<TFiltroQue>& l, const char* sPatron, bool fFiltro,
                       const QString& sNom)
{
    Destinos(c, l, sPatron, fFiltro, sNom);
}

namespace {

// Moves every control of the field to the end of L, the last first.
void MueveControles(TVariableQue& de, TVariableQue& a)
{
    while (!de.Controles.IsEmpty()) a.Controles.Add(de.Controles.Extraer(de.Controles.Count() - 1));
}

// The jumps of the coded field that the open field lacks (same target and
// condition) are copied to it.
void CopiaSaltos(TVariableQue& v, const TVariableQue& cod)
{
    // The description and incidence number play no part in the comparison, so a jump with the same
    // target and condition is kept as the open field has it, which also keeps a repeated check
    // from adding it again.
    const int nSaltos = cod.Saltos.Count();
    for (int i = 0; i < nSaltos; ++i) {
        const TSaltoQue& s = *cod.Saltos[i];
        bool fTiene = false;
        for (const auto& p : v.Saltos)
            if (p->sNomVar == s.sNomVar && p->sCondicion == s.sCondicion) fTiene = true;
        if (!fTiene)
            NuevoSalto(TPropietario(v.nNumVar), s.sNomVar, s.sCondicion, s.sDescrip, QStringLiteral("var"),
                       s.nIncidencia, false, &v);
    }
}

// The controls of the open fields go to the last one; controls are ordered by
// action: "No admitir", then "Advertir", then any other.
void ReparaControles(TVariableQue& v)
{
    // sVarAbiertas lists the open fields separated by ";". With "A1;A2;A3" the controls of v, A1
    // and A2 end up in A3, behind the ones it already has.
    const QStringList slAbiertas = v.sVarAbiertas.isEmpty() ? QStringList() : v.sVarAbiertas.split(u';');
    if (!slAbiertas.isEmpty()) {
        TVariableQue* pUltima = DameVariable(BuscaVariable(slAbiertas.last()));
        // The last field must not be v itself: MueveControles would add each control it extracts
        // back to the same list and never empty it. The a != pUltima test below guards the same
        // case.
        if (pUltima && pUltima != &v) {
            MueveControles(v, *pUltima);
            for (qsizetype i = 0; i + 1 < slAbiertas.size(); ++i)
                if (TVariableQue* a = DameVariable(BuscaVariable(slAbiertas[i])); a && a != pUltima)
                    MueveControles(*a, *pUltima);
        }
    }
    if (v.Controles.Count() > 1) {
        std::vector<std::unique_ptr<TControlQue>> vControles;
        while (!v.Controles.IsEmpty()) vControles.push_back(v.Controles.Extraer(0));
        // Three passes put the controls back, so within one action they keep their order: other,
        // Advertir, No admitir, Advertir becomes No admitir, Advertir, Advertir, other. A moved
        // pointer is null, which is why p is tested before its Accion is read.
        for (int nAccion : {int(nAccionNoAdmitir), int(nAccionAdvertir), -1})
            for (auto& p : vControles)
                if (p && (p->Accion == nAccion || (nAccion == -1 && p->Accion != nAccionNoAdmitir &&
                                                   p->Accion != nAccionAdvertir)))
                    v.Controles.Add(std::move(p));
    }
}

}   // namespace

// f is the 1-based place of v in q, and Prepara must have run. Besides reporting, it repairs: it
// clears an outdated quota mark, writes both directions of the open-field link, copies jumps and
// moves controls, so the fields named by v can change as well.
void ComprobarCampo(TComprobacion& c, TVariableQue& v, TPregunta& q, int f)
{
    const QString& sNom = v.sNomVar;
    const QString sPlegado = Plegado(sNom);
    const auto error = [&](const QString& s) { c.slErr << sNom + QStringLiteral(": ") + s; };

    // Only clears; a field that is in a quota group but lacks the mark is not given one.
    if (v.nCuotas != -1 && !c.setCuotas.contains(sPlegado)) v.nCuotas = -1;
    if (!EsNombreValido(sNom)) error(Tr("El nombre de la variable es incorrecto"));
    if (EsPalabraReservada(sNom)) error(Tr("El nombre de la variable está reservado y no es posible su utilización"));
    if (v.nTamCamGra == 0) error(Tr("Tamaño campo de grabación erroneo."));
    // The count includes the field itself, so a unique registered name gives 1.
    if (c.hNumVariables.value(sPlegado) >= 2) error(Tr("El nombre de la variable está duplicado"));

    if (!v.sVarAbiertas.isEmpty()) {
        QList<int> marcas;
        // f is 1-based, so index f is the field after this one. Marks 1, 0, 1, 0 lose the trailing
        // 0, and the 0 left in the middle is a field in between; 1, 1, 0 becomes 1, 1 and passes.
        for (int i = f; i < q.ListVar.Count(); ++i) marcas << (q.ListVar[i]->sVarSemiabierta == sNom ? 1 : 0);
        while (!marcas.isEmpty() && marcas.last() == 0) marcas.removeLast();
        if (marcas.contains(0))
            error(QStringLiteral("La variable es semiabierta y existen variables intercaladas entre la variable codificada y las variable/s abierta/s"));
    }
    if (c.hVideos.contains(sPlegado)) error(Tr("El nombre de la variable está duplicado en un vídeo"));
    if (c.hSonidos.contains(sPlegado)) error(Tr("El nombre de la variable está duplicado en un sonido"));
    if (c.hImagenes.contains(sPlegado)) error(Tr("El nombre de la variable está duplicado en una imagen"));

    const QStringList slAbiertas = v.sVarAbiertas.isEmpty() ? QStringList() : v.sVarAbiertas.split(u';');
    // Renews the link from each open field back to this one; names for which no field is found are
    // passed over without a message.
    for (const QString& s : slAbiertas) {
        TVariableQue* a = DameVariable(BuscaVariable(s));
        if (a) a->sVarSemiabierta = sNom;
    }

    if (c.fCompilar) CondicionesCampo(c, v);
    ReferenciasTextosAuxiliares(c, v);

    Destinos(c, v.Saltos, "Salto %s de %s", false, sNom);
    Destinos(c, v.Filtros, "Filtro %s de %s", true, sNom);
    for (int i = 0; i < v.RefTabs.Count(); ++i) {
        const QString sCtx = FormatoMensaje(Tr("Referencia %s de %s :"), {N(i + 1), sNom});
        if (c.fCompilar) CompruebaCondicion(v.RefTabs[i], sCtx);
        // The reference itself, as DameTablaRefTab and its siblings give it: a
        // field outside the registry has no number to ask them with.
        const TRefTabQue& r = *v.RefTabs[i];
        const QString& sTabla = r.sTabla;
        // Without the table its fields cannot be looked up, so the rest of the reference is
        // skipped.
        if (!ExisteTablaXML(sTabla)) {
            c.slErr << sCtx + Tr("La tabla especificada no es correcta");
            continue;
        }
        // The columns, the field to show and the order field are tested as one list: columns "A;B"
        // make four lookups with the other two.
        const QString &sCampos = r.sCamposAVisualizar, &sMostrar = r.sCampoMostrar, &sOrden = r.sOrden;
        QStringList slCampos = sCampos.split(u';');
        slCampos << sMostrar << sOrden;
        for (const QString& s : slCampos)
            if (!ExisteCampoTablaXML(sTabla, s, false)) c.slErr << sCtx + Tr("El campo especificado no pertenece a la tabla");
    }

    if (!v.sVarSemiabierta.isEmpty()) {
        TVariableQue* cod = DameVariable(BuscaVariable(v.sVarSemiabierta));
        if (!cod) {
            c.slErr << FormatoMensaje(Tr("El enlace de la variable semiabierta %s con la variable %s no existe"),
                                      {sNom, v.sVarSemiabierta});
        } else {
            // The first code of the coded field whose DefCod equals nCodSemiabierta is the one
            // tied to v; it receives the name of v as the reverse link.
            TCodigoQue* pc = nullptr;
            if (cod->Codigos)
                for (const auto& k : *cod->Codigos)
                    if (k->DefCod == v.nCodSemiabierta) {
                        pc = k.get();
                        break;
                    }
            if (!pc) {
                c.slErr << FormatoMensaje(Tr("Error en código de la variable %s"), {sNom});
            } else {
                pc->sVarAbierta = sNom;
            }
            // Does not depend on the code: the jumps are copied even when no matching code was
            // found.
            CopiaSaltos(v, *cod);
        }
    }

    // Last because it can take controls away from v: when compiling, CondicionesCampo has by then
    // checked them under this field's name.
    ReparaControles(v);
}
