/*
 * Carries an edited item table back into the study in three stages. CompruebaActualizar checks the
 * edited data, stops at the first error and gathers warnings that do not stop it.
 * PlanActualizacion then compares the loaded table with the edited state and notes field names,
 * generators and renames; it must run while the table still has its old name and subtables.
 * AplicaActualizacion overwrites the table, rebuilds its fields and uses the plan to give them
 * back their generators, references and quotas.
 */
#include "dialogs/itemtables/ActualizaTabla.h"

// Before the interface texts: the compiler has a type of that name.
#include "expr/RutinasEjecucion.h"

#include "checking/PiezasFlujo.h"
#include "checking/RenombraVariable.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/itemtables/RejillasCuadro.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "model/RegistrosMenores.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <map>

namespace {

TAvisoCuadro Aviso(const QString& sMensaje, const QString& sTitulo)
{
    return {sMensaje, sTitulo};
}

// A failure carries along the warnings gathered so far. An empty aviso is allowed and means a stop
// without a message; nCopia is the index of the copy to go to, or -1.
TResultadoCuadro Falla(const TAvisoCuadro& a, const QList<TAvisoCuadro>& avisos, int nCopia = -1)
{
    TResultadoCuadro r;
    r.fOk = false;
    r.aviso = a;
    r.avisos = avisos;
    r.nCopiaActual = nCopia;
    return r;
}

qsizetype IndiceSinMayusculas(const QStringList& sl, const QString& s)
{
    // An empty name never matches, so a row without a loaded field is not paired with a blank
    // entry of the list.
    if (s.isEmpty()) return -1;
    for (qsizetype i = 0; i < sl.size(); ++i)
        if (MismoNombre(sl[i], s)) return i;
    return -1;
}

// An empty notice means that all the orders are correct.
TAvisoCuadro CompruebaOrdenes(const TListaPropia<TOrdenCodQue>& l, const TContextoCuadro& c)
{
    for (const auto& o : l)
        if (!OrdenVarCorrecto(o->sOrden)) return Aviso(Tr("La expresión no es correcta"), c.sCaption);
    return {};
}

}   // namespace

// Not a pure check: the callbacks, TomaGenerales and the reset of fMultiple can change d and e,
// and those changes remain even if a later check fails.
TResultadoCuadro CompruebaActualizar(TDatosCuadro& d, TEstadoCuadro& e, TTablaitems& t, const TContextoCuadro& c)
{
    const QString sCuadro = TituloCuadroItems();
    QList<TAvisoCuadro> avisos;
    QStringList slGrupos;
    for (const TFilaCuadro& f : d.filas)
        if (f.EsEntrada()) slGrupos << f.sGrupo;
    TAvisoCuadro ag;
    if (!ValidaGrupos(DameGruposFilas(slGrupos), false, c.sCaption, ag)) return Falla(ag, avisos);
    // The callbacks are optional. When one is set and returns false, the update stops with an
    // empty notice.
    if (d.fSubtabModificada && d.AceptaPanel && !d.AceptaPanel()) return Falla({}, avisos);
    if (const TSubTablaitems* s = e.SubTablaAux(); s && s->Tipotabla == nTablaNormal && d.GuardaCodigos)
        if (!d.GuardaCodigos()) return Falla({}, avisos);
    // Has to precede the branches on fMultiple below: a table left with one copy is checked as a
    // simple one.
    if (e.NumCopias() == 1 && d.fMultiple) {
        d.fMultiple = false;
        if (d.DesmarcaMultiple) d.DesmarcaMultiple();
    }
    // The table being edited is recognised by address, so keeping its own name is no clash.
    for (int i = 0; i < NumTablasItems(); ++i)
        if (const TTablaitems* u = DameTablaItems(i); u != &t && u->sNomTabla == d.sNombre)
            return Falla(Aviso(Tr("El nombre de la tabla de items seleccionado ya existe en otra tabla de items"), sCuadro),
                         avisos);
    if (TAvisoCuadro a = CompruebaOrdenes(t.OrdenCods, c); a.Falla()) return Falla(a, avisos);
    if (!d.fMultiple)
        if (TAvisoCuadro a = TomaGenerales(d, e, c, true, avisos); a.Falla()) return Falla(a, avisos);
    // Collects the field names the table will have and warns of default values tied to a name
    // outside that list.
    if (d.fMultiple && t.ListVarValdef.Count() > 0) {
        QStringList slNombres;
        int r = 0;
        for (const TFilaCuadro& f : d.filas) {
            if (!f.TieneTexto()) continue;
            // Only rows with text take a number: for text, blank, text the two filled rows are 1
            // and 2. PlanActualizacion counts in the same way, and the field names depend on it.
            ++r;
            for (int i = 0; i < e.NumCopias(); ++i) {
                if (f.EsVariable()) slNombres << NombreCampoCodFila(d.sNombre, r);
                slNombres << NombreCampoFila(d.sNombre, e.Copia(i)->sNombre, e.NumCopias(), r);
            }
        }
        for (int i = 0; i < t.ListVarValdef.Count(); ++i) {
            const TVarTabItems* v = t.ListVarValdef[i];
            if (IndiceSinMayusculas(slNombres, v->sNombre) >= 0) continue;
            const QString s = Tr("Valor por defecto %1 de %2 ").arg(i + 1).arg(t.sNomTabla) + QStringLiteral(": ") +
                              Tr("Variable inexistente");
            // One warning for each default value, so a missing field with two of them is reported
            // twice.
            for (int k = 0; k < v->ValDefs.Count(); ++k) avisos.append(Aviso(s, sCuadro));
        }
    }
    if (d.sMemoPreg.isEmpty()) return Falla(Aviso(Tr("Inserte un texto para la pregunta."), sCuadro), avisos);
    if (d.fMultiple) {
        // The subtable row counts from 1 and the copies from 0: row 1 is copy 0.
        const int nCopiaSel = d.nFilaSubtabla - 1;
        int nSuma = 0;
        for (int i = 0; i < e.NumCopias(); ++i) {
            TSubTablaitems* s = e.Copia(i);
            if (TAvisoCuadro a = CompruebaOrdenes(s->OrdenCods, c); a.Falla()) return Falla(a, avisos, nCopiaSel);
            if (TAvisoCuadro a = CompruebaCopia(*s, c, true); a.Falla()) return Falla(a, avisos, nCopiaSel);
            nSuma += s->nespacio;
        }
        // Sizes of 60 and 50 add up to 110 and give a warning; exactly 100 gives none.
        if (nSuma > 100) avisos.append(Aviso(Tr("La suma de los tamaños de las subtablas es mayor al 100%"), sCuadro));
        if (NombresRepetidos(e))
            return Falla(Aviso(Tr("Los nombres de algunas subtablas son coincidentes"), sCuadro), avisos);
    }
    if (d.nFilasRejilla < 3) return Falla(Aviso(Tr("La rejilla de textos se encuentra vacia."), sCuadro), avisos);
    // While the table keeps its name, its loaded subtable names are passed on as names to skip.
    // After a change of name the list stays empty.
    QStringList slSaltar;
    if (d.sNombre == t.sNomTabla)
        for (const auto& s : t.ilSubtablas) slSaltar << s->sNombre;
    if (TAvisoCuadro a = CompruebaNombresFilas(d, e, t.nTablaitems, false, slSaltar); a.Falla()) return Falla(a, avisos);
    if (TAvisoCuadro a = CompruebaCondicionesFilas(d, c); a.Falla()) return Falla(a, avisos);
    if (TAvisoCuadro a = CompruebaPorcentajes(d, c, true); a.Falla()) return Falla(a, avisos);
    TResultadoCuadro res;
    res.avisos = avisos;
    return res;
}

// Changes nothing itself. Its lists use the new names, and the old ones are rebuilt from the
// table's loaded name and subtables.
TPlanActualizacion PlanActualizacion(const TDatosCuadro& d, const TEstadoCuadro& e, const TTablaitems& t)
{
    TPlanActualizacion p;
    p.sViejaTabla = t.sNomTabla;
    p.sNuevaTabla = d.sNombre;
    const int nCopias = e.NumCopias();
    const bool fUnaCargada = t.ilSubtablas.Count() == 1;
    for (int i = 0; i < nCopias; ++i) {
        // "$" marks a copy without a loaded subtable, which has no old names to rename. With table
        // P1, a single loaded subtable gives the prefix P1; with several, the one named A gives
        // P1_A, and row 2 then had the field P1_A_2.
        QString sPrefijo = QStringLiteral("$");
        const TSubTablaitems* c = e.Copia(i);
        for (const auto& s : t.ilSubtablas)
            if (c->id >= 0 && s->id == c->id) {
                sPrefijo = fUnaCargada ? p.sViejaTabla : p.sViejaTabla + QLatin1Char('_') + s->sNombre;
                break;
            }
        p.slViejosPrefijos << sPrefijo;
    }
    bool fRenombrado = false;
    int r = 0;
    for (const TFilaCuadro& f : d.filas) {
        if (!f.TieneTexto()) continue;
        ++r;
        const int nClave = TEstadoCuadro::ClaveDeCelda(f.sClave);
        for (int i = 0; i < nCopias; ++i) {
            const TSubTablaitems* c = e.Copia(i);
            // The code field belongs to the row and not to the copy, so it is planned once, with
            // the first copy.
            if (i == 0 && f.EsVariable()) {
                const QString sCod = NombreCampoCodFila(p.sNuevaTabla, r).toUpper();
                p.slCampos << sCod;
                const qsizetype k = IndiceSinMayusculas(t.slVarsGenera, f.sCampoCod);
                if (k >= 0) {
                    // The generator list runs parallel to the names but may be shorter, hence the
                    // bound.
                    if (k < t.ilGeneradores.Count()) p.generadores.push_back({sCod, t.ilGeneradores[int(k)]});
                    const QString sViejo = NombreCampoCodFila(p.sViejaTabla, r);
                    if (!MismoNombre(sViejo, sCod)) p.renombres.push_back({sViejo, sCod, 0});
                }
            }
            const QString sCampo = NombreCampoFila(p.sNuevaTabla, c->sNombre, nCopias, r).toUpper();
            p.slCampos << sCampo;
            // A list shorter than the copies has no loaded name here.
            const qsizetype k = IndiceSinMayusculas(c->slVarsGenera, e.NombreLista(nClave, i));
            if (k < 0) continue;
            // The generator is kept before the "$" test, so a copy without a loaded subtable also
            // keeps it when its row has a known name.
            if (k < c->ilGeneradores.Count()) p.generadores.push_back({sCampo, c->ilGeneradores[int(k)]});
            if (p.slViejosPrefijos[i] == QLatin1String("$")) continue;
            const QString sViejo = p.slViejosPrefijos[i] + QLatin1Char('_') + QString::number(r);
            if (!MismoNombre(sViejo, sCampo)) {
                p.renombres.push_back({sViejo, sCampo, 0});
                fRenombrado = true;
            }
        }
    }
    // Fallback for a renamed table in which no value field produced a rename; code fields do not
    // count. P1 to P2 with two rows adds P1_1 to P2_1 and P1_2 to P2_2, with 10 as nPrimera, so
    // EjecutaRenombres runs them separately from those with 0.
    if (p.sViejaTabla != p.sNuevaTabla && !fRenombrado)
        for (int n = 1; n <= r; ++n)
            p.renombres.push_back({p.sViejaTabla + QLatin1Char('_') + QString::number(n),
                                   p.sNuevaTabla + QLatin1Char('_') + QString::number(n), 10});
    return p;
}

// Applies the renames to the study. If a new name is also the old name of another rename, it goes
// through temporary names, so that two fields do not merge on the way.
void EjecutaRenombres(const std::vector<TRenombre>& renombres)
{
    std::vector<TRenombre> l;
    for (const TRenombre& x : renombres)
        if (!MismoNombre(x.sViejo, x.sNuevo)) l.push_back(x);
    bool fCadena = false;
    for (const TRenombre& a : l)
        for (const TRenombre& b : l)
            if (&a != &b && MismoNombre(a.sNuevo, b.sViejo)) fCadena = true;
    // One walk of the study for each run of renames with the same first field.
    auto ejecuta = [](const std::vector<TRenombre>& v) {
        // Only neighbours are joined, which keeps the order: nPrimera values 0, 0, 10 make two
        // calls, and 0, 10, 0 would make three.
        for (size_t i = 0; i < v.size();) {
            QList<QPair<QString, QString>> pares;
            size_t j = i;
            for (; j < v.size() && v[j].nPrimera == v[i].nPrimera; ++j) pares.append({v[j].sViejo, v[j].sNuevo});
            RenombraVariables(pares, v[i].nPrimera);
            i = j;
        }
    };
    if (!fCadena) {
        ejecuta(l);
        return;
    }
    // For T_1 to T_2 and T_2 to T_3, the first pass gives ZTMPREN_1 and ZTMPREN_2 and the second
    // T_2 and T_3. Done directly, what was T_1 could end up as T_3.
    std::vector<TRenombre> ida, vuelta;
    int n = 0;
    for (const TRenombre& x : l) {
        QString s;
        QString sTipo;
        // The search skips names in use in the study. The temporary names are not registered yet,
        // so it is the growing n that keeps them apart from one another.
        do s = QStringLiteral("ZTMPREN_") + QString::number(++n);
        while (BuscaElemento(s, sTipo) >= 0);
        ida.push_back({x.sViejo, s, x.nPrimera});
        vuelta.push_back({s, x.sNuevo, x.nPrimera});
    }
    ejecuta(ida);
    ejecuta(vuelta);
}

// Needs the plan made beforehand, because t loses its old name and subtables here. Returns what
// InsertaTabla returns.
QString AplicaActualizacion(TDatosCuadro& d, TEstadoCuadro& e, TTablaitems& t, const TPlanActualizacion& p)
{
    TPregunta* q = DamePreguntaTablaItems(&t);
    // Read before BorraTablaItems takes the fields away; -1 when there is no question or it has no
    // fields.
    const int nFlujo = q && q->ListVar.Count() > 0 ? q->ListVar[0]->nFlujo : -1;
    // Fields that the update builds again, under their name or a new one,
    // keep their quotas; the rest lose them with the field.
    std::map<QString, int> cuotas;
    if (q) {
        for (TVariableQue* v : q->ListVar) {
            if (v->nCuotas == -1) continue;
            QString sFinal = v->sNomVar;
            for (const TRenombre& x : p.renombres)
                if (MismoNombre(x.sViejo, v->sNomVar)) sFinal = x.sNuevo;
            if (IndiceSinMayusculas(p.slCampos, sFinal) < 0) continue;
            // Stored under the final name in capitals, and the field is set to -1 before the
            // deletion, so that the field being deleted no longer refers to its quotas.
            cuotas[sFinal.toUpper()] = v->nCuotas;
            v->nCuotas = -1;
        }
        BorraTablaItems(q, false);
    }
    t.sNomTabla = d.sNombre;
    t.nOrden = d.nOrden;
    t.nMayusculas = d.nMayusculas;
    // Switching the type and back again keeps the controls, since both conditions must hold.
    if (e.fTipoCambiado && e.NumCopias() > 0 && e.Copia(0)->Tipotabla != e.nTipoCargado) t.Controles.Clear();
    if (e.NumCopias() == 1) {
        e.Copia(0)->ilDescrip.Clear();
        e.Copia(0)->ilTexExt.Clear();
    }
    t.ilSubtablas.Clear();
    t.nPosicionTexto = 0;
    t.nColumnas = 1;
    t.nTransponerFilas = -1;
    t.nMaxdiff = -1;
    // The table gets copies of its own; the edited ones stay with e.
    for (const auto& s : e.ilSubtablasAux) t.ilSubtablas.Add(CopiaSubtabla(*s));
    auto html = [](QString s) {
        // The pair goes first; replacing \n alone would leave a stray \r before each break.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("<br />"));
        s.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
        return s;
    };
    t.GuardaTextoPreg(d.nIdioma, html(d.sMemoPreg));
    if (!d.sMemoPie.isEmpty()) t.GuardaTextoPie(d.nIdioma, html(d.sMemoPie));
    else t.ilTextoPie.Clear();
    t.GuardaTexExt(d.nIdioma, d.sTexExt);
    t.PorcentTxtPreg = d.nPorEncab;
    t.PorcentTxtPie = d.nPorPie;
    t.Porcent = d.nPorFilas;
    t.PorcentDerecha = d.nPorDcha;
    t.PorcentAncho = d.nAncho;
    t.ilTextos.Clear();
    GuardaFilas(t, d, true);
    QStringList slGrupos;
    for (const TFilaCuadro& f : d.filas)
        if (f.EsEntrada()) slGrupos << f.sGrupo;
    QList<int> grupos = DameGruposFilas(slGrupos);
    // Group 0 does not count as a stored group. With groups 0, 1 and 2 in the rows and four
    // stored, two remain, removed from the end; the list is never lengthened here.
    grupos.removeAll(0);
    while (t.GrupCod.Count() > grupos.size()) t.GrupCod.Delete(t.GrupCod.Count() - 1);

    // Builds the fields from the table, so the table must be complete by now. The generators and
    // quotas below are set on fields found by their new names.
    const QString sUltima = InsertaTabla(t, false, nFlujo, d);

    for (const TGeneradorCampo& g : p.generadores)
        if (TVariableQue* v = DameVariable(BuscaVariable(g.sCampo))) v->nGenerador = g.nGenerador;
    EjecutaRenombres(p.renombres);
    // Restored after the renames, under the final names saved above; a name that finds no field is
    // passed over.
    for (const auto& [sNombre, n] : cuotas)
        if (TVariableQue* v = DameVariable(BuscaVariable(sNombre))) v->nCuotas = n;

    auto botones = [&](const QString& s) {
        return s.contains(QLatin1String("#BTN|")) || s.contains(QLatin1String("#BOTON|"));
    };
    // The texts stored above still name the old table inside their buttons. Only the text of the
    // current language is rewritten, and only if it holds a button mark.
    if (const QString s = t.RetornaTextoPreg(d.nIdioma); botones(s))
        t.GuardaTextoPreg(d.nIdioma, RenombraEnBotones(p.sViejaTabla, p.sNuevaTabla, s));
    if (const QString s = t.RetornaTextoPie(d.nIdioma); botones(s))
        t.GuardaTextoPie(d.nIdioma, RenombraEnBotones(p.sViejaTabla, p.sNuevaTabla, s));
    return sUltima;
}
