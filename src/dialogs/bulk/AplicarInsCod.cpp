/*
 * Writes the contents of a set of tabs, grids and two-sided lists, back into the fields of the
 * open study. TAplicacion::Ejecutar runs the steps in a fixed order: those that find a row's field
 * by name come before Renombres, and later ones use registry numbers from the cells or numbers
 * noted beforehand by ResolverNombres. Row 0 of a grid is the header, so rows are read from 1, and
 * a tab without a grid or list is skipped. Codes and groups are emptied and rebuilt from the rows,
 * with the old quota labels noted first. TInsCodSinVentana::Cargar fills the same input without a
 * window.
 */
#include "dialogs/bulk/AplicarInsCod.h"

#include "checking/RenombraVariable.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/MetodosVariable.h"
#include "dialogs/bulk/RejillasInsCod.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <map>

namespace {

const QString sEs = QStringLiteral("es");

// The characters that may form a field name; ReemplazaTerminosCuota uses it to tell a whole name
// from the tail of a longer one.
bool EsIdent(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The open-text fields attached to a semi-open one, held as a ';' list: P1A;P1B; gives two names,
// as empty pieces are dropped.
QStringList Abiertas(const TVariableQue& v) { return v.sVarAbiertas.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// One run over one input. It keeps references to the input and the quota helper, so both must
// outlive it, and it carries between steps what a later one can no longer read from the study: old
// quota labels, fields to ungroup and link sources.
class TAplicacion {
public:
    TAplicacion(const TEntradaAplicarInsCod& e, TCuotasInsCod& cuotas) : e(e), cuotas(cuotas) {}

    void Ejecutar()
    {
        const TEstudioQue* est = DameEstudio();
        if (!est) return;
        const int nId = est->CuentaVariablesID();
        // Number of fields after the system ones that the resets in Ocultas and Habiles jump over:
        // a count of 2 gives 3, a count of 0 gives 0.
        k = nId < 1 ? 0 : nId + 1;
        // Has to run while the cells still match the field names; after Renombres the same look-up
        // could miss or hit another field.
        ResolverNombres();
        // Notes the old quota labels and empties the lists, so it must come before Codigos and
        // Grupos, which append to them.
        PrepararCodigos();
        Codigos();
        DescripcionesCuotas();
        // Built from the code conditions that Codigos has just stored.
        FiltroCondiciones();
        Grupos();
        Imagenes();
        Lista(pcImprescindibles, [](TVariableQue& v, bool f) { v.fNecesarea = f; });
        // Combines code and group conditions, so Codigos and Grupos must be done.
        Ocultas();
        Habiles();
        Lista(pcNumeracion, [](TVariableQue& v, bool f) { v.fNumerar = f; });
        Lista(pcFoco, [](TVariableQue& v, bool f) { v.fFoco = f; });
        Lista(pcSensibles, [](TVariableQue& v, bool f) { v.fIdentificativa = f; });
        Renombres();
        Extra();
        TamanosAlf();
        Permitidos();
        Posiciones();
        Metodos();
        Estilos();
        // Before Enlaces, which gives an unlinked field its own codes only if its list of
        // open-text fields is empty.
        Desagrupar();
        Enlaces();
        Tarjetas();
        Recalcular();
        // Last, since the types and codes changed by the steps above decide the sizes.
        Tamanos();
        cuotas.Liberar();
    }

private:
    const TEntradaAplicarInsCod& e;
    TCuotasInsCod& cuotas;
    // The texts the cells show for each choice; answers such as yes and no are recognised by
    // comparing with them.
    const TTextosInsCod t;
    int k = 0;
    // Old and new label of the codes of fields with quotas: started by PrepararCodigos, completed
    // by Codigos, used up by DescripcionesCuotas.
    std::map<int, std::vector<TElemCuotInsCod>> elemCuotas;   // by registry number
    QList<int> desagrupar;                                    // registry numbers
    // A row missing here had a blank source cell, which Enlaces takes as no link.
    QHash<int, int> origenEnlace;                             // codes-links row -> source number

    TCeldasGrid* G(int p) const { return e.grids[size_t(p)]; }
    // Without listados every field counts as shown on its tab. A field that is not listed has no
    // row to restore it, so the clearing steps must leave it alone.
    bool Listado(int p, int n) const { return !e.listados || (*e.listados)[size_t(p)].contains(n); }
    static TVariableQue* V(int n) { return DameVariable(n); }
    static int Num(const QString& s) { return BuscaVariable(s); }
    // Finds the field by the registry number in a cell, which still holds after a rename; an
    // unreadable number is passed on as -1.
    TVariableQue* PorColumna(const TCeldasGrid* c, int nCol, int f) const
    {
        return V(EnteroInsCod(c->Cell(nCol, f), -1));
    }
    // Conditions are stored with the Spanish operators whatever the interface language, so text
    // from the cells passes through here first.
    static QString Cond(const QString& s, const QString& sInterfaz)
    {
        return TraducirOperadores(s, sInterfaz, sEs);
    }

    // The names the later steps look up after the renames, taken now.
    void ResolverNombres()
    {
        if (const TDosListas* l = e.listas[pcDesagrupar])
            for (const TItemDosListas& it : l->destino)
                if (const int n = Num(it.sNombre); n >= 0) desagrupar << n;
        if (TCeldasGrid* c = G(pcEnlaces))
            for (int f = 1; f < c->RowCount(); ++f) {
                const QString& s = c->Cell(2, f);
                // A single space counts as blank too. A name that resolves to no field is still
                // noted, so that Enlaces leaves the row alone instead of unlinking it.
                if (!s.isEmpty() && s != QLatin1String(" ")) origenEnlace.insert(f, Num(s));
            }
    }

    void PrepararCodigos()
    {
        const int nVars = NumVariables();
        for (int n = nNumVariablesSistema; n < nVars; ++n) {
            TVariableQue* v = V(n);
            // Only fields outside tables that own their codes are prepared; linked fields,
            // open-text fields and identifiers keep what they have.
            if (!v || v->nCuadro != -1 || !v->sVarEnlaceCod.isEmpty() || v->CodigosEnlazados() ||
                !v->sVarSemiabierta.isEmpty() || v->sNomVar == QLatin1String("IDEND") || v->fVarID)
                continue;
            // Taken before the clearing below, which would lose the old labels. The new label
            // stays empty until Codigos finds a row with the same value.
            if (v->nCuotas != -1) {
                auto& l = elemCuotas[n];
                const int nCods = NumCodigos(n);
                for (int i = 0; i < nCods; ++i) {
                    QString sValor;
                    DameValorCodigo(n, i, sValor);
                    l.push_back({RetornaTextoCodigoCitado(n, i), QString(), sValor});
                }
            }
            // A field with open-text fields attached keeps its codes, groups and card flag; only
            // its quota labels were noted.
            if (!v->sVarAbiertas.isEmpty()) continue;
            // The list is emptied in place: fields linked to this one share it.
            if (Listado(pcCodigos, n) && v->Codigos) v->Codigos->Clear();
            if (Listado(pcGrupos, n)) v->GrupCod.Clear();
            if (Listado(pcTarjetas, n)) v->fTarjeta = false;
        }
    }

    // Appends one code per row to the field named in column 1, so the row order becomes the code
    // order. Rows whose field is not found are skipped.
    void Codigos()
    {
        TCeldasGrid* c = G(pcCodigos);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            const int n = Num(c->Cell(1, f));
            TVariableQue* v = V(n);
            if (!v) continue;
            const int nFijo = std::max(0, FijoDeTextoInsCod(t, c->Cell(5, f)));
            // Only a tvMul field can get 1, and there any text other than t.no counts as yes.
            const int nExcl = v->Tipo == tvMul && c->Cell(6, f) != t.no ? 1 : 0;
            const int nOculto = c->Cell(7, f) == t.si ? 1 : 0;
            const int nNSNC = c->Cell(10, f) == t.si ? 1 : 0;
            // Text inside quotes keeps its case. The result goes back to the grid, so that the
            // cell shows what is stored, apart from the translated operators.
            const QString sCelda = MayusculasFueraDeComillas(c->Cell(4, f).trimmed());
            c->SetCell(4, f, sCelda);
            const QString sValor = c->Cell(3, f);
            NuevoCodigo(n, c->Cell(2, f), sValor, Cond(sCelda.trimmed(), e.sInterfaz), nFijo, nExcl, c->Cell(9, f),
                        EnteroInsCod(c->Cell(ccTamX, f), 0), EnteroInsCod(c->Cell(ccTamY, f), 0),
                        c->Cell(ccVarAbierta, f), EnteroInsCod(c->Cell(8, f), 0), nOculto, nullptr, nNSNC);
            // Fetched again after the insertion; the code just added is the last of the list.
            v = V(n);
            if (v && v->Codigos && v->Codigos->Count() > 0) {
                TCodigoQue* cod = v->Codigos->Last();
                // nIdiomas is the last language column, not a count, hence the <=. Row 0 holds the
                // language number of each column, and a header without one is skipped.
                for (int col = ccPrimerIdioma; col <= e.nIdiomas; ++col) {
                    const int nIdioma = EnteroInsCod(c->Cell(col, 0), -1);
                    if (nIdioma >= 0) cod->GuardaCodigo(nIdioma, c->Cell(col, f));
                }
            }
            auto it = elemCuotas.find(n);
            if (it == elemCuotas.end()) continue;
            auto& l = it->second;
            // Old and new codes are paired by value. The walk goes backwards because an entry is
            // erased once its label proves unchanged: old "Red", quotes included, against new Red
            // needs no replacement.
            for (int i = int(l.size()) - 1; i >= 0; --i) {
                if (l[size_t(i)].Valor != sValor) continue;
                l[size_t(i)].desnew = ExtraerTextoHtml(c->Cell(2, f));
                if (l[size_t(i)].Desant == QLatin1Char('"') + l[size_t(i)].desnew + QLatin1Char('"'))
                    l.erase(l.begin() + i);
            }
        }
    }

    // Rewrites the terms of the quota descriptions, for example P1="Red" into P1="Dark red". They
    // are searched under the field's current name, so this comes before Renombres.
    void DescripcionesCuotas()
    {
        TEstudioQue* est = DameEstudio();
        for (auto& [n, l] : elemCuotas) {
            const TVariableQue* v = V(n);
            if (!v || l.empty()) continue;
            QList<QPair<QString, QString>> etiquetas;
            for (const TElemCuotInsCod& x : l)
                etiquetas.append({x.Desant, QLatin1Char('"') + x.desnew + QLatin1Char('"')});
            for (int q = 0; q < est->ListaCuotas.Count(); ++q) {
                TCuotas* cu = est->ListaCuotas[q];
                cu->sDescrip = ReemplazaTerminosCuota(cu->sDescrip, v->sNomVar, etiquetas);
            }
        }
        elemCuotas.clear();
    }

    // Rebuilds the system filter that is true when no code condition holds: conditions A=1 and B=2
    // give NO ((A=1) O (B=2)). The old filter is removed even when fChkFilCod is off, so switching
    // the option off clears it.
    void FiltroCondiciones()
    {
        const QString sDescrip = QString::fromUtf8(kFiltroCondicionesCodigos);
        const int nVars = NumVariables();
        for (int n = 0; n < nVars; ++n) {
            TVariableQue* v = V(n);
            if (!v) continue;
            // Backwards, so that a deletion does not shift the filters still to be visited. Both
            // the description and fSistema must match, which spares a user's filter with the same
            // text.
            for (int i = v->Filtros.Count() - 1; i >= 0; --i)
                if (v->Filtros[i]->sDescrip == sDescrip && v->Filtros[i]->fSistema) v->Filtros.Delete(i);
            if (!e.fChkFilCod || !v->Codigos || v->Codigos->Count() == 0) continue;
            QStringList partes;
            bool fTodos = true;
            for (int i = 0; i < v->Codigos->Count() && fTodos; ++i) {
                const QString s = (*v->Codigos)[i]->sCondicion.trimmed();
                // A code without a condition is always available, so the filter could never be
                // true and is not created. Equal conditions are joined once, ignoring case.
                if (s.isEmpty()) fTodos = false;
                else if (!partes.contains(QLatin1Char('(') + s + QLatin1Char(')'), Qt::CaseInsensitive))
                    partes << QLatin1Char('(') + s + QLatin1Char(')');
            }
            if (!fTodos) continue;
            NuevoFiltro(n, QStringLiteral("?"), QStringLiteral("NO (") + partes.join(QStringLiteral(" O ")) + QLatin1Char(')'),
                        sDescrip, QStringLiteral("var"), -1);
            // The new filter is the last one; the system mark is what lets the next run find and
            // remove it.
            if (TVariableQue* w = V(n)) PonSistemaFiltro(n, w->Filtros.Count() - 1, QStringLiteral("var"), true);
        }
    }

    // Works like Codigos, one appended group per row. Codes point to a group by its position
    // counted from 1, so the row order has to be kept.
    void Grupos()
    {
        TCeldasGrid* c = G(pcGrupos);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            const int n = Num(c->Cell(1, f));
            if (n < 0) continue;
            const QString sCelda = MayusculasFueraDeComillas(c->Cell(4, f));
            c->SetCell(4, f, sCelda);
            NuevoGrupoCodigos(n, Cond(sCelda, e.sInterfaz), EnteroInsCod(c->Cell(2, f), 0), std::max(0, FijoDeTextoInsCod(t, c->Cell(5, f))),
                              std::max(0, OrdenDeTextoInsCod(t, c->Cell(6, f))), c->Cell(3, f));
            TVariableQue* v = V(n);
            if (!v || v->GrupCod.Count() == 0) continue;
            TGrupoCodigos* g = v->GrupCod.Last();
            // Title columns start at 7, and nIdiomasGrup is the last of them, included.
            for (int col = 7; col <= e.nIdiomasGrup; ++col) {
                const int nIdioma = EnteroInsCod(c->Cell(col, 0), -1);
                if (nIdioma >= 0) g->GuardaTitulo(nIdioma, c->Cell(col, f));
            }
        }
    }

    void Imagenes()
    {
        TCeldasGrid* c = G(pcImagenes);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            // An empty size leaves the whole row unapplied, not just the size.
            if (c->Cell(2, f).isEmpty()) continue;
            TVariableQue* v = V(Num(c->Cell(1, f)));
            if (!v) continue;
            bool fImagenes = false;
            for (int i = 0; v->Codigos && i < v->Codigos->Count() && !fImagenes; ++i)
                fImagenes = !(*v->Codigos)[i]->Imagen.isEmpty();
            if (fImagenes) {
                const int n = EnteroInsCod(c->Cell(2, f), 0);
                // Never below 20: 12 is stored as 20, 64 stays 64. A field with no picture in its
                // codes keeps its ntamanyo.
                v->ntamanyo = n > 19 ? n : 20;
            }
            v->fCentrarCod = c->Cell(3, f) != t.no;
            if (c->Cell(4, f) != t.no) {
                v->fMostrarcod = true;
                // The position is the 0-based place of the text in t.alineacion, and an empty cell
                // keeps the earlier one. Only position 1 carries a text width; the others store 0.
                if (!c->Cell(5, f).isEmpty()) v->nPosMostrarCod = int(t.alineacion.indexOf(c->Cell(5, f)));
                if (v->nPosMostrarCod == 1) {
                    if (!c->Cell(6, f).isEmpty()) v->nTamMosText = EnteroInsCod(c->Cell(6, f), v->nTamMosText);
                } else {
                    v->nTamMosText = 0;
                }
            } else {
                v->fMostrarcod = false;
                v->nPosMostrarCod = -1;
                v->nTamMosText = 0;
            }
        }
    }

    // Sets a yes/no property from a two-sided list: false for the names on the source side, true
    // for those on the destination side. The source goes first, so a name on both sides ends up
    // true; fields on neither side are untouched.
    template <class F>
    void Lista(int p, F fn)
    {
        const TDosListas* l = e.listas[size_t(p)];
        if (!l) return;
        for (const TItemDosListas& it : l->origen)
            if (TVariableQue* v = V(Num(it.sNombre))) fn(*v, false);
        for (const TItemDosListas& it : l->destino)
            if (TVariableQue* v = V(Num(it.sNombre))) fn(*v, true);
    }

    // A new holder with the condition, compiled (a macro placeholder stays text).
    static std::unique_ptr<TExpComp> Holder(const QString& sCond)
    {
        auto h = std::make_unique<TExpComp>();
        h->sCondicion = sCond;
        CompilaEnEntrada(*h, nullptr, true);
        return h;
    }

    // The cell upper-cased outside quotes and written back; the condition to
    // store: trimmed, with the Spanish operators, upper-cased as well.
    QString CondicionCelda(TCeldasGrid* c, int f) const
    {
        const QString sCelda = MayusculasFueraDeComillas(c->Cell(2, f));
        c->SetCell(2, f, sCelda);
        return MayusculasFueraDeComillas(Cond(sCelda.trimmed(), e.sInterfaz));
    }

    // A listed field without a row ends up visible, a row with an empty condition hides it
    // outright, and a row with a condition stores it compiled in Oculta. Open-text fields are left
    // out of the reset and take their state from the row of their semi-open field.
    void Ocultas()
    {
        TCeldasGrid* c = G(pcOcultas);
        if (!c) return;
        const int nVars = NumVariables();
        for (int n = nNumVariablesSistema + k; n < nVars; ++n) {
            TVariableQue* v = V(n);
            if (!v || !v->sVarSemiabierta.isEmpty() || !Listado(pcOcultas, n)) continue;
            v->Oculta.reset();
            v->fOculta = false;
        }
        for (int f = 1; f < c->RowCount(); ++f) {
            const int n = Num(c->Cell(1, f));
            TVariableQue* v = V(n);
            if (!v || c->Cell(1, f).isEmpty()) continue;
            if (c->Cell(2, f).trimmed().isEmpty()) {
                v->fOculta = true;
                for (const QString& s : Abiertas(*v))
                    if (TVariableQue* o = V(Num(s))) o->fOculta = true;
                continue;
            }
            const QString sCond = CondicionCelda(c, f);
            v->Oculta = Holder(sCond);
            for (const QString& s : Abiertas(*v)) {
                TVariableQue* o = V(Num(s));
                if (!o) continue;
                o->fOculta = false;
                QString sO = sCond;
                // An open-text field is also hidden while the code that opens it is not available.
                // With code condition A=1, group condition B=2 and field condition C=3 the result
                // is (NO (A=1 Y B=2)) O (C=3).
                for (int i = 0; v->Codigos && i < v->Codigos->Count(); ++i) {
                    const TCodigoQue* cod = (*v->Codigos)[i];
                    if (cod->sVarAbierta.compare(o->sNomVar, Qt::CaseInsensitive) != 0) continue;
                    const QString X = cod->sCondicion;
                    QString Gc;
                    // nGrupo counts from 1, and 0 means no group.
                    if (cod->nGrupo > 0)
                        if (const TGrupoCodigos* g = v->GrupCod.Dame(cod->nGrupo - 1)) Gc = g->sCondicion;
                    // A code with neither condition is always available, so it adds nothing.
                    if (X.isEmpty() && Gc.isEmpty()) continue;
                    QString T = X;
                    if (!Gc.isEmpty() && Gc != X) T = X.isEmpty() ? Gc : X + QStringLiteral(" Y ") + Gc;
                    // Each further code wraps the text built so far in brackets, which keeps the
                    // grouping of NO, Y and O explicit.
                    sO = QStringLiteral("(NO (") + T + QStringLiteral(")) O (") + sO + QLatin1Char(')');
                }
                o->Oculta = Holder(sO);
            }
        }
    }

    // Listed fields start with fHabil on and no condition. A row turns fHabil off in either case
    // and adds a compiled Habil only when its cell has a condition, which is how the two kinds can
    // be told apart.
    void Habiles()
    {
        TCeldasGrid* c = G(pcHabiles);
        if (!c) return;
        const int nVars = NumVariables();
        for (int n = nNumVariablesSistema + k; n < nVars; ++n) {
            TVariableQue* v = V(n);
            if (!v) continue;
            // An open-text field follows its semi-open field's row.
            const bool fListado = Listado(pcHabiles, n) ||
                                  (!v->sVarSemiabierta.isEmpty() && Listado(pcHabiles, Num(v->sVarSemiabierta)));
            if (!fListado) continue;
            v->Habil.reset();
            v->fHabil = true;
        }
        for (int f = 1; f < c->RowCount(); ++f) {
            TVariableQue* v = V(Num(c->Cell(1, f)));
            if (!v || c->Cell(1, f).isEmpty()) continue;
            const bool fCond = !c->Cell(2, f).trimmed().isEmpty();
            const QString sCond = fCond ? CondicionCelda(c, f) : QString();
            // The attached open-text fields get the same state, each with a separately compiled
            // holder.
            QList<TVariableQue*> destino{v};
            for (const QString& s : Abiertas(*v))
                if (TVariableQue* o = V(Num(s))) destino << o;
            for (TVariableQue* x : destino) {
                x->fHabil = false;
                if (fCond) x->Habil = Holder(sCond);
            }
        }
    }

    // Renames the changed fields and then the references to them. Fields are reached by registry
    // number, and the list keeps each old name because sNomVar is overwritten before
    // RenombraVariables runs.
    void Renombres()
    {
        TCeldasGrid* c = G(pcNombres);
        if (!c) return;
        struct TRen {
            QString sViejo, sNuevo;
            int n;
        };
        std::vector<TRen> l;
        QSet<QString> viejos;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            const int n = EnteroInsCod(c->Cell(3, f), -1);
            const TVariableQue* v = V(n);
            // The field's own name is the old one; a new name that only
            // differs in letter case renames nothing.
            const QString sNuevo = MayusculasAscii(c->Cell(2, f));
            if (!v || v->sNomVar == sNuevo) continue;
            l.push_back({v->sNomVar, sNuevo, n});
            viejos.insert(v->sNomVar.toUpper());
        }
        if (l.empty()) return;
        bool fCruce = false;
        // True when a new name is also the old name of a renamed field, as in a swap or in the
        // chain A to B, B to C.
        for (const TRen& r : l) fCruce = fCruce || viejos.contains(r.sNuevo.toUpper());
        QList<QPair<QString, QString>> pares;
        auto nombra = [](int n, const QString& s) {
            if (TVariableQue* v = V(n)) v->sNomVar = s;
        };
        bool fCuotas = false;
        if (fCruce) {
            // Direct pairs would mix the names up: A to B and then B to A turns both into A. With
            // the detour the pairs are A to %NOM_0, B to %NOM_1, %NOM_0 to B and %NOM_1 to A, so
            // each reference ends at the right name.
            for (size_t i = 0; i < l.size(); ++i) {
                const QString sTemp = QStringLiteral("%NOM_") + QString::number(i);
                nombra(l[i].n, sTemp);
                pares.append({l[i].sViejo, sTemp});
            }
            for (size_t i = 0; i < l.size(); ++i)
                pares.append({QStringLiteral("%NOM_") + QString::number(i), l[i].sNuevo});
        } else {
            for (const TRen& r : l) pares.append({r.sViejo, r.sNuevo});
        }
        for (const TRen& r : l) {
            nombra(r.n, r.sNuevo);
            if (const TVariableQue* v = V(r.n); v && v->nCuotas >= 0) fCuotas = true;
        }
        // The names were written straight into the fields, so the variable index no longer matches
        // them and is invalidated before the walk.
        InvalidaIndiceVariables();
        // One walk of the study carries every rename in order.
        RenombraVariables(pares, 0);
        if (TEstudioQue* est = DameEstudio()) est->fModificado = true;
        // Quotas are regrouped and regenerated only when a renamed field takes part in one.
        if (fCuotas) {
            AgrupaCuotas();
            GeneraCuotasCompletas();
        }
    }

    void Extra()
    {
        TCeldasGrid* c = G(pcExtra);
        if (!c) return;
        // The text is stored under the language being edited.
        for (int f = 1; f < c->RowCount(); ++f)
            if (TVariableQue* v = PorColumna(c, 3, f)) v->GuardaTexExt(gEdicion.nIdiomaEdicion, c->Cell(2, f));
    }

    void TamanosAlf()
    {
        TCeldasGrid* c = G(pcTamano);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            // Both sizes get the same number; a cell without one falls back on the current nLon1.
            if (TVariableQue* v = PorColumna(c, 3, f)) v->nTamCamGra = v->nLon1 = EnteroInsCod(c->Cell(2, f), v->nLon1);
        }
    }

    // Stores the permitted values and adjusts the field's size. If the values changed, the sizes
    // are also passed on to the row fields of the distribution subtables that share out this
    // field.
    void Permitidos()
    {
        TCeldasGrid* c = G(pcPermitidos);
        if (!c) return;
        // Distribution subtables by the field they share out.
        QHash<QString, QList<QPair<const TTablaitems*, const TSubTablaitems*>>> repartos;
        if (const TEstudioQue* est = DameEstudio())
            for (int i = 0; i < est->ListTablasItems.Count(); ++i) {
                const TTablaitems* tb = est->ListTablasItems[i];
                for (int j = 0; j < tb->ilSubtablas.Count(); ++j) {
                    const TSubTablaitems* s = tb->ilSubtablas[j];
                    if (s->Tipotabla == nTablaReparto && !s->sReparto.isEmpty())
                        repartos[s->sReparto.toUpper()].append({tb, s});
                }
            }
        for (int f = 1; f < c->RowCount(); ++f) {
            const int n = EnteroInsCod(c->Cell(4, f), -1);
            TVariableQue* v = V(n);
            if (!v) continue;
            // Compared before the overwrite, since the old values are gone afterwards.
            const bool fCambio = v->sValores != c->Cell(2, f);
            v->sValores = c->Cell(2, f);
            v->sValIntro = c->Cell(3, f);
            // Must precede the copy to the row fields, which takes its sizes from this field.
            AjustaTamCamGra(n, v);
            if (!fCambio) continue;
            for (const auto& [tb, s] : repartos.value(v->sNomVar.toUpper())) {
                // Row fields are named table_row, or table_subtable_row when the table has two or
                // more subtables: T1_3 against T1_S_3.
                QString sBase = tb->sNomTabla + QLatin1Char('_');
                if (tb->ilSubtablas.Count() >= 2) sBase += s->sNombre + QLatin1Char('_');
                for (int r = 1; r <= tb->CuentaTextos(); ++r)
                    if (TVariableQue* fila = V(Num(sBase + QString::number(r)))) {
                        fila->nTamCamGra = v->nTamCamGra;
                        fila->nLon1 = v->nLon1;
                        fila->nLon2 = v->nLon2;
                    }
            }
        }
    }

    void Posiciones()
    {
        TCeldasGrid* c = G(pcPosicion);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f)
            if (TVariableQue* v = PorColumna(c, 6, f)) {
                int* campos[] = {&v->PosX, &v->PosY, &v->LongX, &v->LongY};
                // Columns 2 to 5 follow the order of campos. An unreadable cell leaves its value
                // alone, and decimals are cut: 12.7 becomes 12.
                for (int i = 0; i < 4; ++i) {
                    double d = 0;
                    if (LeeRealInsCod(c->Cell(2 + i, f), d)) *campos[i] = int(d);
                }
            }
    }

    void Metodos()
    {
        TCeldasGrid* c = G(pcMetodos);
        if (!c) return;
        const QString sDefinido = Tr("Definido"), sSlider = Tr("Slider");
        for (int f = 1; f < c->RowCount(); ++f) {
            TVariableQue* v = PorColumna(c, cmRegistro, f);
            if (!v) continue;
            // Kept because Tipo is overwritten below, while the sizes at the end depend on the
            // change of type.
            const int nViejo = int(v->Tipo);
            const int nTipo = DameTipoVarNom(c->Cell(cmTipo, f));
            // An undefined type leaves the whole row unapplied, method included.
            if (nTipo == tvNoDef) continue;
            v->Tipo = TTipoVar(nTipo);
            const QString& sMet = c->Cell(cmMetodo, f);
            if (EsMetodoConBotones(sMet))
                v->nNumdiv = c->Cell(cmDivTipo, f) == sDefinido ? EnteroInsCod(c->Cell(cmNumero, f), 1) : -1;
            // Cleared before the method is written, so that the earlier method's flag does not
            // linger if the new one does not set it.
            v->fBotones = false;
            EscribirMetodo(*v, nTipo, sMet, c->Cell(cmExtra, f));
            if (sMet == sSlider && !c->Cell(cmValor, f).isEmpty()) v->sSlidValIni = c->Cell(cmValor, f);
            // Sizes are reset only when crossing between text and number: a numeric type turned
            // into tvAlf gets 1024, and tvAlf turned numeric gets 8, with nLon2 at 2 for tvNumMet
            // and 0 for tvNumOrd. A change between the two numeric types keeps the sizes here.
            if (nTipo == tvAlf && (nViejo == tvNumMet || nViejo == tvNumOrd)) {
                v->nLon1 = 1024;
                v->nLon2 = 0;
                v->nTamCamGra = 1024;
            } else if ((nTipo == tvNumMet || nTipo == tvNumOrd) && nViejo == tvAlf) {
                v->nLon1 = 8;
                v->nLon2 = nTipo == tvNumMet ? 2 : 0;
            }
        }
    }

    void Estilos()
    {
        TCeldasGrid* c = G(pcEstilos);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f)
            if (TVariableQue* v = PorColumna(c, 4, f)) {
                v->sClase = c->Cell(2, f);
                // The cell states the opposite of the flag, so t.no turns it on.
                v->fNoOscurecer = c->Cell(3, f) == t.no;
            }
    }

    // Undoes the tie wherever it is held: the back reference in each open-text field, the open
    // field named in each code, and the list itself. The list is cleared last because the
    // open-text fields are found through it.
    void Desagrupar()
    {
        for (int n : desagrupar) {
            TVariableQue* v = V(n);
            if (!v || v->sVarAbiertas.isEmpty()) continue;
            for (const QString& s : Abiertas(*v))
                if (TVariableQue* o = V(Num(s))) {
                    o->sVarSemiabierta.clear();
                    o->nCodSemiabierta.clear();
                }
            for (int i = 0; v->Codigos && i < v->Codigos->Count(); ++i) {
                (*v->Codigos)[i]->sVarAbierta.clear();
                (*v->Codigos)[i]->nFijo = 0;
            }
            v->sVarAbiertas.clear();
        }
    }

    void Enlaces()
    {
        TCeldasGrid* c = G(pcEnlaces);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            const int n = EnteroInsCod(c->Cell(3, f), -1);
            TVariableQue* v = V(n);
            if (!v) continue;
            if (origenEnlace.contains(f)) {
                // The source is known by number, so a rename in this same run does not matter; its
                // present name is read from the field. A missing source, or the field itself,
                // leaves the row as it is.
                const int nOrigen = origenEnlace.value(f);
                const TVariableQue* o = V(nOrigen);
                if (!o || nOrigen == n) continue;
                const QString sOrigen = o->sNomVar;
                CopiaCodigos(v->sNomVar, sOrigen, false);
                // Both pointers are fetched again after the copy, before anything is written
                // through them.
                v = V(n);
                o = V(nOrigen);
                if (!v || !o) continue;
                v->sVarEnlaceCod = sOrigen;
                v->ntamanyo = o->ntamanyo;
                v->fMostrarcod = o->fMostrarcod;
                v->fCentrarCod = o->fCentrarCod;
            } else {
                // Linked codes are shared with the source, so without a list of its own a later
                // edit would reach both fields. A field that still has open-text fields keeps its
                // list.
                if (v->CodigosEnlazados() && v->sVarAbiertas.isEmpty()) v->NuevosCodigosPropios();
                v->sVarEnlaceCod.clear();
            }
        }
    }

    void Tarjetas()
    {
        TCeldasGrid* c = G(pcTarjetas);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            TVariableQue* v = PorColumna(c, 5, f);
            if (!v) continue;
            bool* pTarjeta = &v->fTarjeta;
            int *pX = &v->nTarjetaX, *pY = &v->nTarjetaY;
            // Such a row stands for a whole table: nCuadro of the field leads to it, and the card
            // settings are written to the table instead of the field.
            if (c->Cell(ctEsTabla, f) == QLatin1String("1")) {
                TTablaitems* tb = DameTablaItemsNum(v->nCuadro);
                if (!tb) continue;
                pTarjeta = &tb->fTarjeta;
                pX = &tb->nTarjetaX;
                pY = &tb->nTarjetaY;
            }
            // Without a card both measures are stored as 0, whatever the cells hold.
            const bool fSi = c->Cell(2, f) == t.si;
            *pTarjeta = fSi;
            *pX = fSi ? EnteroInsCod(c->Cell(3, f), 0) : 0;
            *pY = fSi ? EnteroInsCod(c->Cell(4, f), 0) : 0;
        }
    }

    void Recalcular()
    {
        TCeldasGrid* c = G(pcRecalcular);
        if (!c) return;
        // Any text other than t.si turns the flag off.
        for (int f = 1; f < c->RowCount(); ++f)
            if (TVariableQue* v = PorColumna(c, 3, f)) v->fRecalcular = c->Cell(2, f) == t.si;
    }

    // Covers all fields, not only the listed ones. A tvNumMet field outside tables that has codes
    // gets nLon2 at 0 first, so that AjustaTamCamGra sees the final value.
    static void Tamanos()
    {
        const int nVars = NumVariables();
        for (int n = 0; n < nVars; ++n) {
            TVariableQue* v = V(n);
            if (!v) continue;
            if (v->nCuadro == -1 && v->Tipo == tvNumMet && v->Codigos && v->Codigos->Count() > 0) v->nLon2 = 0;
            AjustaTamCamGra(n, v);
        }
    }
};

}   // namespace

// The temporary lives until the end of this statement, within the lifetime of both references it
// holds.
void AplicarInsCod(const TEntradaAplicarInsCod& e, TCuotasInsCod& cuotas) { TAplicacion(e, cuotas).Ejecutar(); }

// Builds the input of AplicarInsCod without widgets. entrada and rejillas hold pointers into this
// object's own members, so it must stay at the same address while entrada is in use; pointers
// copied to another object would still lead here.
void TInsCodSinVentana::Cargar(const QString& sInterfaz)
{
    TDestinosInsCod d;
    for (int p = 0; p < nPestanasInsCod; ++p) {
        // A new grid, so that no rows of an earlier load remain.
        celdas[size_t(p)] = TCeldasGrid();
        if (EsPestanaDosListas(p)) {
            d.listas[size_t(p)] = &listas[size_t(p)];
            entrada.listas[size_t(p)] = &listas[size_t(p)];
        } else {
            d.grids[size_t(p)] = &celdas[size_t(p)];
            rejillas.grids[size_t(p)] = &celdas[size_t(p)];
        }
    }
    rejillas.aux = &aux;
    entrada.grids = rejillas.grids;
    // Called once each tab has its destination, as it fills the tabs through d.
    const TResultadoCargaInsCod res = CargarInsCod(d, sInterfaz);
    entrada.sInterfaz = sInterfaz;
    entrada.nIdiomas = res.nIdiomas;
    entrada.nIdiomasGrup = res.nIdiomasGrup;
    listados = ListadosInsCod();
    entrada.listados = &listados;
}

// Replaces VAR=label terms in one pass from left to right, ignoring case. Replaced text is not
// read again, so labels that trade places come out right: with "Red" to "Blue" and "Blue" to
// "Red", P1="Red" O P1="Blue" becomes P1="Blue" O P1="Red".
QString ReemplazaTerminosCuota(const QString& sDescrip, const QString& sVar,
                               const QList<QPair<QString, QString>>& etiquetas)
{
    QList<QPair<QString, QString>> pares;
    for (const auto& [sAnt, sNueva] : etiquetas) {
        const QString sOld = sVar + QLatin1Char('=') + sAnt;
        const QString sNew = sVar + QLatin1Char('=') + sNueva;
        // Pairs that change nothing or do not occur are dropped; with none left the description is
        // returned unchanged.
        if (sOld != sNew && sDescrip.contains(sOld, Qt::CaseInsensitive)) pares.append({sOld, sNew});
    }
    if (pares.isEmpty()) return sDescrip;
    QString r;
    r.reserve(sDescrip.size());
    qsizetype i = 0;
    while (i < sDescrip.size()) {
        bool fHecho = false;
        // The preceding character must not belong to a name: P1= is not replaced inside XP1=.
        if (i == 0 || !EsIdent(sDescrip[i - 1]))
            for (const auto& [sOld, sNew] : pares)
                if (QStringView(sDescrip).mid(i).startsWith(sOld, Qt::CaseInsensitive)) {
                    r += sNew;
                    // Jumps over the whole old term, which holds at least the '=', so the loop
                    // always advances.
                    i += sOld.size();
                    fHecho = true;
                    break;
                }
        if (!fHecho) r += sDescrip[i++];
    }
    return r;
}
