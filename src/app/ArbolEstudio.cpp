/*
 * Lists the study's pages, questions and components as flat records and carries out the drags made
 * on them. EntradasPagina gives the entries of one page, and NodosArbol looks its own nodes up
 * among them to fill nOrd while it writes node positions and question numbers back into the model.
 * PreguntaNodo and VariableNodo lead from a node record back to the model, and the drag rules, the
 * drop and the popup state start from them. Node records hold 1-based page and question numbers
 * and a 0-based component position, so they fit only the model they were built from. After a field
 * moves, the registry is sorted and then numbered before the next field is looked up.
 */
#include "app/ArbolEstudio.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "editing/Widgets.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TPropsWidget.h"
#include "model/TSelIndividuos.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QHash>

namespace {
// Label, icon and kind of a field entry of the component list; false when
// the field gives none.
bool EntradaVariable(const TVariableQue* v, QString& sTexto, int& nIcono, int& nTipo)
{
    const int m = v->Metodo;
    const int t = int(v->Tipo);
    const bool fWidget = (m >= 5 && m <= 10) || m == 15;
    if (!v->sEntidad.isEmpty() || (fWidget && v->fOculta)) return false;
    // Kind 6 stands for every entry made here except a table, which changes it to 9 further down.
    nTipo = 6;
    const QString s4 = QStringLiteral("    ");
    struct {
        int m;
        int t;
        const char* s;
        int i;
    } widgets[] = {{5, 5, "Regla ", 25},   {6, 5, "Supermercado ", 26}, {9, 5, "Supermercado ", 26},
                   {7, 5, "Podium ", 27},  {8, 3, "Regla Caras ", 27}, {10, 5, "Ranking ", 27},
                   {14, 5, "Flash ", 27},  {15, 5, "Slider ", 27}};
    // Method and type must both match. Method 5 with type 5 becomes "Regla ", while method 5 with
    // type 3 falls through and is treated by the rules below.
    for (const auto& w : widgets)
        if (m == w.m && t == w.t) {
            sTexto = s4 + QLatin1String(w.s) + v->sNomVar;
            nIcono = w.i;
            return true;
        }
    if (m == 17 && (t == 5 || t == 2 || t == 1)) {
        sTexto = s4 + v->sNomVar;
        nIcono = 34;
        return true;
    }
    // A table has one entry, made by its first field: "P3_1" gives "Tabla P3", while "P3_2" and
    // "P3_11" give none because they do not end in "_1".
    if (v->nCuadro != -1) {
        if (!v->sNomVar.endsWith(QLatin1String("_1"))) return false;
        sTexto = s4 + QStringLiteral("Tabla ") + v->sNomVar.left(v->sNomVar.size() - 2);
        nIcono = t - 1;
        nTipo = 9;
        return true;
    }
    sTexto = s4 + v->sNomVar;
    // A field of type 2 takes icon 1 when shown and icon 8 when either hidden flag is set.
    nIcono = (v->Oculta || v->fOculta) ? t + 6 : t - 1;
    return true;
}

template <class T>
T* Comp(const TListaPropia<T>& l, int n)
{
    // Component indexes count from 1 and the list from 0. EntradasPagina skips the component when
    // this gives null.
    return l.Dame(n - 1);
}

bool Oculto(const TVariableQue* v) { return v->Oculta || v->fOculta; }

// Label and icon of a widget field's tree node.
void NodoWidget(const TVariableQue* v, QString& s, int& nIcono)
{
    // Chooses by method alone, where EntradaVariable also asks for the type. NodosArbol calls it
    // only for methods EsMetodoWidget accepts, so the default case is method 17: the bare field
    // name with icon 34.
    switch (v->Metodo) {
    case 5: s = QStringLiteral("Regla "); nIcono = 25; break;
    case 6: case 9: s = QStringLiteral("Supermercado "); nIcono = 26; break;
    case 7: s = QStringLiteral("Podium "); nIcono = 27; break;
    case 8: s = QStringLiteral("Regla caras "); nIcono = 27; break;
    case 10: s = QStringLiteral("Ranking "); nIcono = 27; break;
    case 14: s = QStringLiteral("Flash "); nIcono = 25; break;
    case 15: s = QStringLiteral("Slider "); nIcono = 27; break;
    default: s.clear(); nIcono = 34; break;
    }
    s += v->sNomVar;
}

bool Pregunta(const QString& sTexto, const QString& sCaption)
{
    return MostrarMensajeSiNo(sTexto, sCaption) == nResSi;
}

// Moves each named field right behind the previous one, starting behind v.
void MoverNombres(TVariableQue* v, const QStringList& nombres)
{
    // ant is the field the next one goes behind. For v and the names A and B, A goes behind v and
    // then B behind A, so the order of the list is kept.
    TVariableQue* ant = v;
    int s = -1, t = -1;
    for (const QString& sNom : nombres) {
        // Looked up by name on every turn, since the sort at the end of the previous turn can
        // change registry positions.
        TVariableQue* f = DameVariable(BuscaVariable(sNom));
        // A name with no field is passed over and ant stays, so the next field found goes behind
        // the last one placed.
        if (!f || !ant) continue;
        const int ps = PosicionCompo(f);
        if (ps >= 0) s = ps;
        const int pt = PosicionCompo(ant);
        if (pt >= 0) t = pt;
        MueveVariable(f->nPag, f->nPreg, s, ant->nPag, ant->nPreg, t, false);
        // Sorting comes first because NumeraRegistro stores each field's position in the registry;
        // the other way round the numbers would describe the old order.
        OrdenaVariables();
        NumeraRegistro();
        ant = f;
    }
}

QStringList Numerados(const QString& sBase, int n)
{
    // "P3" with n = 3 gives P3_1, P3_2 and P3_3; n of 0 or less gives an empty list, and then
    // MoverNombres moves nothing.
    QStringList l;
    for (int i = 1; i <= n; ++i) l.append(sBase + QLatin1Char('_') + QString::number(i));
    return l;
}
}   // namespace

bool EsMetodoWidget(int m) { return (m >= 5 && m <= 10) || m == 14 || m == 15 || m == 17; }

std::vector<TEntradaPagina> EntradasPagina(int nPag)
{
    std::vector<TEntradaPagina> r;
    TEstudioQue* e = DameEstudio();
    if (!e || nPag < 1) return r;
    auto anyade = [&](const QString& s, int nIcono, const void* elem, int nTipo, bool fCmp, TVisualComp* pInd) {
        r.push_back({s, nIcono, elem, nTipo, fCmp, pInd});
    };
    const int nPregs = NumPreguntas(nPag);
    for (int i = 1; i <= nPregs; ++i) {
        TPregunta* q = DamePregunta(nPag, i);
        if (!q) continue;
        // The question's entry precedes those of its components, and kind 2 is what NodosArbol
        // takes as the border between one question and the next.
        anyade(QLatin1Char(' ') + q->sNombre, 15, q, 2, true, q);
        if (q->Bloque == 2) {
            // A question of block 2 shows at most this one entry; its components are not listed
            // one by one.
            if (q->ListCompo.Count() > 0)
                anyade(Tr("Selector individuos"), 30, e->nSelIndividuo.get(), 10, false, nullptr);
            continue;
        }
        for (int c = 0; c < q->ListCompo.Count(); ++c) {
            const TComp* comp = q->ListCompo[c];
            TVisualComp* vc = nullptr;
            QString s;
            int nIcono = 0, nTipo = 0;
            switch (comp->Tipo) {
            case TcVariable: {
                // nIndice is 1-based, so 0 or a value above the list's count yields null and the
                // component gets no entry.
                TVariableQue* v = q->ListVar.Count() >= comp->nIndice && comp->nIndice > 0
                                      ? q->ListVar[comp->nIndice - 1]
                                      : nullptr;
                if (!v || !EntradaVariable(v, s, nIcono, nTipo)) continue;
                const bool fWidget = nIcono >= 25;   // widget icons: 25 to 27 and 34
                // Digit shortcuts reach tables and visible ordinary fields, not widgets or hidden
                // fields. A table entry keeps the field as elem but passes no pInd.
                anyade(s, nIcono, v, nTipo, nTipo == 9 || (!fWidget && !Oculto(v)), nTipo == 6 ? v : nullptr);
                continue;
            }
            case Tctexto: vc = Comp(q->ListText, comp->nIndice); nIcono = 16; nTipo = 3; break;
            case TcImagen: vc = Comp(q->ListImg, comp->nIndice); nIcono = 18; nTipo = 5; break;
            case TcSonido: vc = Comp(q->ListSon, comp->nIndice); nIcono = 17; nTipo = 7; break;
            case TcVideo: vc = Comp(q->ListVideo, comp->nIndice); nIcono = 19; nTipo = 8; break;
            default: continue;
            }
            if (!vc) continue;
            anyade(QStringLiteral("    ") + vc->sNombre, nIcono, vc, nTipo, true, vc);
        }
        // This entry has no model object, so NodosArbol finds it by its kind, 11, and not through
        // the element map.
        if (q->Bloque == 4) anyade(Tr("Entidad"), 35, nullptr, 11, false, nullptr);
    }
    return r;
}

std::vector<TNodoArbol> NodosArbol()
{
    std::vector<TNodoArbol> r;
    TEstudioQue* e = DameEstudio();
    if (!e) return r;
    // Returns the position of the node just added. It stays valid as the node's absolute index
    // because nodes are only appended, never inserted or removed.
    auto nodo = [&](int nNivel, int nTipo, int nPag, int nPre, int nEle, int nOrd, const QString& s, int nIcono) {
        r.push_back({{nTipo, nPag, nPre, nEle, nOrd}, s, nIcono, nNivel});
        return int(r.size()) - 1;
    };
    int nPregunta = 1;
    for (int p = 1; p <= NumPaginas(); ++p) {
        TPagina* pg = DamePagina(p);
        // nEjeMacro is tested first: a page with a value other than -1 there gets icon 29 even
        // when fMacro is also set.
        const int nIconoPag = pg->nEjeMacro != -1 ? 29 : pg->fMacro ? 28 : 14;
        nodo(0, 1, p, 1, 0, 0, pg->sNombre, nIconoPag);
        const std::vector<TEntradaPagina> entradas = EntradasPagina(p);
        QHash<const void*, int> pos;
        // Runs backwards because insert replaces an existing key: for an object at entries 2 and
        // 5, 5 is stored first and then overwritten by 2, so the first entry wins.
        for (int i = int(entradas.size()) - 1; i >= 0; --i)
            if (entradas[size_t(i)].elem) pos.insert(entradas[size_t(i)].elem, i);
        // The first entry of that kind behind the question's own entry.
        auto siguiente = [&](int nDesde, int nTipo) {
            // Stops at the next kind 2 entry, so a match always belongs to the same question. With
            // no match the result is 0, the same default pos.value uses.
            for (int i = nDesde + 1; i < int(entradas.size()) && entradas[size_t(i)].nTipo != 2; ++i)
                if (entradas[size_t(i)].nTipo == nTipo) return i;
            return 0;
        };
        for (int j = 1; j <= NumPreguntas(p); ++j) {
            TPregunta* q = DamePregunta(p, j);
            if (!q) continue;
            const int nOrdPreg = pos.value(q, 0);
            nodo(1, 2, p, j, 0, nOrdPreg, q->sNomPre, 15);
            // The counter is not reset per page: after three questions on page 1, the first
            // question of page 2 gets 4.
            q->nPregunta = nPregunta++;
            if (q->Bloque == 2) {
                nodo(2, 6, p, j, 0, siguiente(nOrdPreg, 10), Tr("Selector del individuo"), 30);
                continue;
            }
            for (int c = 0; c < q->ListCompo.Count(); ++c) {
                const TComp* comp = q->ListCompo[c];
                switch (comp->Tipo) {
                case TcVariable: {
                    TVariableQue* v = DameVariablePreg(p, j, comp->nIndice);
                    // This break leaves only the switch. The field gets no node and the loop goes
                    // on with the next component.
                    if (!v || !v->sEntidad.isEmpty() || !v->nCarrusel.isEmpty()) break;
                    const int t = int(v->Tipo);
                    if (v->nCuadro != -1) {
                        // The node of the "_1" field stands for the whole table, and c is that
                        // field's own component position, which lets VariableNodo return it.
                        if (v->sNomVar.endsWith(QLatin1String("_1")))
                            nodo(2, 9, p, j, c, pos.value(v, 0),
                                 QStringLiteral("Tabla ") + v->sNomVar.left(v->sNomVar.size() - 2), t - 1);
                        break;
                    }
                    QString s;
                    int nIcono = 0;
                    if (EsMetodoWidget(v->Metodo)) {
                        // A widget with fOculta has no node at all, whereas a hidden ordinary
                        // field keeps its node and only changes icon.
                        if (v->fOculta) break;
                        NodoWidget(v, s, nIcono);
                    } else {
                        s = v->sNomVar;
                        nIcono = Oculto(v) ? t + 6 : t - 1;
                    }
                    // Two meanings of nEle meet here: the node record stores the component
                    // position c, and the model's field receives the node's index in the tree.
                    v->nEle = nodo(2, 6, p, j, c, pos.value(v, 0), s, nIcono);
                    break;
                }
                case Tctexto:
                    // The text must carry the same number the component refers to, otherwise it
                    // gets no node; this relies on nTex being renumbered after moves. Images,
                    // sounds and videos follow the same rule.
                    if (TTexto* x = DameTexto(p, j, comp->nIndice); x && x->nTex == comp->nIndice)
                        x->nEle = nodo(2, 3, p, j, c, pos.value(x, 0), x->sNombre, 16);
                    break;
                case TcImagen:
                    if (TImagen* x = DameImagen(p, j, comp->nIndice); x && x->nImg == comp->nIndice)
                        x->nEle = nodo(2, 5, p, j, c, pos.value(x, 0), x->sNombre, 18);
                    break;
                case TcSonido:
                    if (TSonido* x = DameSonido(p, j, comp->nIndice); x && x->nSon == comp->nIndice)
                        x->nEle = nodo(2, 7, p, j, c, pos.value(x, 0), x->sNombre, 17);
                    break;
                case TcVideo:
                    if (TVideo* x = DameVideo(p, j, comp->nIndice); x && x->nVid == comp->nIndice)
                        x->nEle = nodo(2, 8, p, j, c, pos.value(x, 0), x->sNombre, 19);
                    break;
                default: break;
                }
            }
            // nEle is one past the last component: with three components, at 0 to 2, the node gets
            // 3. Its type is 16 although the matching list entry has kind 11.
            if (q->Bloque == 4) nodo(2, 16, p, j, q->ListCompo.Count(), siguiente(nOrdPreg, 11), Tr("Entidad"), 35);
        }
    }
    if (NumListPreg() > 0) {
        // Headings carry page 0, which makes AceptaArrastreArbol reject them both as dragged node
        // and as target.
        nodo(0, -1, 0, 0, 0, 0, Tr("Lista de preguntas"), 21);
        // For list nodes nPag holds the 1-based number of the list, not a page.
        for (int i = 1; i <= NumListPreg(); ++i) nodo(1, 10, i, 0, 0, 0, DameListPreg(i)->sNombre, 22);
    }
    if (NumGrupListPreg() > 0) {
        nodo(0, -1, 0, 0, 0, 0, Tr("Listas de grupos"), 23);
        for (int i = 1; i <= NumGrupListPreg(); ++i) nodo(1, 11, i, 0, 0, 0, DameGrupListPreg(i)->sNombre, 24);
    }
    nodo(0, 13, 0, 0, 0, 0, Tr("Tablas"), 20);
    // Every table node carries the same record, with nPag 1, so only its label and its place in
    // the tree tell one table from another.
    for (int i = 0; i < e->ListTablasXML.Count(); ++i) nodo(1, 12, 1, 0, 0, 0, e->ListTablasXML[i]->sNombre, 20);
    nodo(0, 15, 0, 0, 0, 0, Tr("Jerarquía"), 20);
    for (int i = 0; i < e->ListTablasJerarquia.Count(); ++i)
        nodo(1, 14, 1, 0, 0, 0, e->ListTablasJerarquia[i]->sNombre, 20);
    return r;
}

TPregunta* PreguntaNodo(const TInfoNodo& n) { return n.nPag > 0 ? DamePregunta(n.nPag, n.nPre) : nullptr; }

TVariableQue* VariableNodo(const TInfoNodo& n)
{
    if (n.nTipo != 6 && n.nTipo != 9) return nullptr;
    TPregunta* q = PreguntaNodo(n);
    // The position is checked against the present component list: with two components nEle 2 gives
    // null, as does a position that now holds something other than a field.
    if (!q || n.nEle < 0 || n.nEle >= q->ListCompo.Count() || q->ListCompo[n.nEle]->Tipo != TcVariable)
        return nullptr;
    return DameVariablePreg(n.nPag, n.nPre, q->ListCompo[n.nEle]->nIndice);
}

int PosicionCompo(const TVariableQue* v)
{
    // The search uses the numbers stored in the field itself, so they must be current; a field not
    // yet numbered, with page or nVari below 1, gives -1.
    if (!v || v->nPag < 1 || v->nVari < 1) return -1;
    return BuscaIndiceCompo(v->nPag, v->nPreg, v->nVari, TcVariable);
}

TDecisionArrastre AceptaArrastreArbol(const TInfoNodo* D, const TInfoNodo* T, bool fDesdeArbol)
{
    using D_ = TDecisionArrastre;
    if (!D || !T) return D_::SinDecision;
    if (T->nPag == 0 || D->nPag == 0) return D_::Rechazado;
    // Stays null for every target that is not a field node, tables included, and the rules that
    // depend on a target field are then skipped.
    TVariableQue* tv = T->nTipo == 6 ? VariableNodo(*T) : nullptr;
    if (D->nTipo == 6) {
        if (TVariableQue* v = VariableNodo(*D)) {
            if (v->sNomVar.startsWith(QLatin1String("SIND_"))) return D_::Rechazado;
            if (v->nHTML5 && v->nHTML5->sTipo == QLatin1String("dragdrop")) return D_::Rechazado;
            // An identification field is settled here without reaching the later rules. Only IDEND
            // can be accepted, and only on a field without fVarID in its own question.
            if (v->fVarID) {
                const bool f = v->sNomVar == QLatin1String("IDEND") && tv && !tv->fVarID && T->nPag == D->nPag &&
                               T->nPre == D->nPre;
                return f ? D_::Aceptado : D_::Rechazado;
            }
        }
        if (tv) {
            // A drop lands behind the target, so the next field in the registry matters: a spot
            // right before an identification field other than IDEND is refused. With no next field
            // there is no decision.
            TVariableQue* sig = DameVariable(IndiceRegistro(tv) + 1);
            if (!sig) return D_::SinDecision;
            if (sig->fVarID && sig->sNomVar != QLatin1String("IDEND")) return D_::Rechazado;
            if (tv->sNomVar == QLatin1String("IDEND")) return D_::Rechazado;
        }
    }
    TPregunta* tq = PreguntaNodo(*T);
    if (tv) {
        // The fields named in sVarAbiertas are kept right behind this one by MoverVarsAbiertas, so
        // nothing may be dropped in between.
        if (!tv->sVarAbiertas.isEmpty()) return D_::Rechazado;
        if (!tv->sVarSemiabierta.isEmpty() && tq) {
            const int k = tq->ListVar.IndexOf(tv);
            // Only the last field of a group sharing sVarSemiabierta passes. With A, B and C in
            // one group, A and B are refused because a later member follows, and C goes on to the
            // next rule. A target not found in the list, k = -1, skips the loop.
            for (int i = k + 1; k >= 0 && i < tq->ListVar.Count(); ++i)
                if (tq->ListVar[i]->sVarSemiabierta == tv->sVarSemiabierta) return D_::Rechazado;
        }
    }
    if (tq && (tq->Bloque == 2 || tq->Bloque == 3)) return D_::Rechazado;
    return fDesdeArbol ? D_::Aceptado : D_::Rechazado;
}

TResultadoSoltar SoltarEnArbol(const TInfoNodo& D, const TInfoNodo& T)
{
    TResultadoSoltar r;
    // Filled before any early return, so the caller has both pages even when nothing moves.
    r.nPagD = D.nPag;
    r.nPagT = T.nPag;
    r.fPagina = D.nTipo == 1;
    if (D.nTipo == T.nTipo && D.nPag == T.nPag && D.nPre == T.nPre && D.nEle == T.nEle) return r;
    if (T.nTipo < 1 || T.nTipo > 8) return r;
    // A page takes only pages and questions, so the component cases below never see a page as
    // target.
    if (T.nTipo == 1 && D.nTipo != 1 && D.nTipo != 2) return r;
    try {
        switch (D.nTipo) {
        case 1: {
            if (D.nPag == T.nPag) break;
            TPagina* pt = DamePagina(T.nPag);
            if (!pt ||
                !Pregunta(Tr("¿Desea mover la pantalla seleccionada a continuación de la pantalla %1?").arg(pt->sNombre),
                          Tr("Mover pantalla")))
                break;
            if (!PuedeMoverPagina(D.nPag, T.nPag)) break;
            // Set before the move runs. If a later call throws, the result still reports a move
            // and the views get refreshed.
            r.fMovido = true;
            MuevePagina(D.nPag, T.nPag);
            ComprobarTodo(false, false);
            RenumerarVar(false);
            break;
        }
        case 2: {
            if (D.nPag == T.nPag && D.nPre == T.nPre) break;
            QString s;
            if (T.nTipo == 1) {
                TPagina* pt = DamePagina(T.nPag);
                s = Tr("¿Desea mover la pregunta seleccionada a la pantalla %1?").arg(pt ? pt->sNombre : QString());
            } else {
                TPregunta* qt = PreguntaNodo(T);
                s = Tr("¿Desea mover la pregunta seleccionada detrás de la pregunta %1?")
                        .arg(qt ? qt->sNombre : QString());
            }
            if (!Pregunta(s, Tr("Mover pregunta"))) break;
            r.fMovido = true;
            // Dropped on a page, the question is sent with target position 0; dropped on any other
            // node, it goes with the number of that node's question.
            MuevePregunta(D.nPag, D.nPre, T.nPag, T.nTipo == 1 ? 0 : T.nPre);
            RenumerarVar(false);
            break;
        }
        case 3: case 5: case 7: case 8: {
            // A question node has no component position of its own, so -1 is passed; otherwise the
            // target's component position is used.
            const int t = T.nTipo == 2 ? -1 : T.nEle;
            r.fMovido = true;
            if (D.nTipo == 3) MueveTexto(D.nPag, D.nPre, D.nEle, T.nPag, T.nPre, t);
            else if (D.nTipo == 5) MueveImagen(D.nPag, D.nPre, D.nEle, T.nPag, T.nPre, t);
            else if (D.nTipo == 7) MueveSonido(D.nPag, D.nPre, D.nEle, T.nPag, T.nPre, t);
            else MueveVideo(D.nPag, D.nPre, D.nEle, T.nPag, T.nPre, t);
            break;
        }
        case 6: {
            TVariableQue* v = VariableNodo(D);
            if (!v) break;
            int nPag = D.nPag, nPre = D.nPre, nEle = D.nEle;
            // A field that belongs to a semi-open one is not moved alone: the field named in
            // sVarSemiabierta takes its place, and the fields it lists follow below. If that name
            // is not found, the dragged field itself moves.
            if (!v->sVarSemiabierta.isEmpty() && v->sVarAbiertas.isEmpty()) {
                if (TVariableQue* semi = DameVariable(BuscaVariable(v->sVarSemiabierta))) {
                    v = semi;
                    nPag = semi->nPag;
                    nPre = semi->nPreg;
                    nEle = PosicionCompo(semi);
                }
            }
            r.fMovido = true;
            MueveVariable(nPag, nPre, nEle, T.nPag, T.nPre, T.nTipo == 2 ? -1 : T.nEle, false);
            OrdenaVariables();
            NumeraRegistro();
            // The dependent fields go last, once their main field has its new place and number,
            // because MoverNombres reads that place as its starting point.
            if (v->nRegla) MoverVarsRegla(v);
            if (v->nSuper) MoverVarsSuper(v);
            if (v->nPodium) MoverVarsPodium(v);
            if (!v->sVarAbiertas.isEmpty()) MoverVarsAbiertas(v);
            break;
        }
        default: break;
        }
    } catch (...) {
        // The tree is rebuilt from whatever the model then holds.
    }
    return r;
}

// Rewrites the numbers from the list order alone. ListCompo is not touched, so the indexes its
// entries hold must already agree with that order.
void RenumeraPagina(int nPag)
{
    TPagina* pg = DamePagina(nPag);
    if (!pg) return;
    for (int j = 1; j <= pg->ListPreg.Count(); ++j) {
        TPregunta* q = pg->ListPreg[j - 1];
        q->nPag = nPag;
        q->nPreg = j;
        // One loop serves the five lists through a pointer to the numbering member. Counting
        // restarts at 1 in each list: two texts and one image get nTex 1 and 2 and nImg 1.
        auto numera = [&](auto& lista, auto miembro) {
            for (int k = 1; k <= lista.Count(); ++k) {
                auto* x = lista[k - 1];
                x->nPag = nPag;
                x->nPreg = j;
                x->*miembro = k;
            }
        };
        numera(q->ListVar, &TVariableQue::nVari);
        numera(q->ListText, &TTexto::nTex);
        numera(q->ListImg, &TImagen::nImg);
        numera(q->ListSon, &TSonido::nSon);
        numera(q->ListVideo, &TVideo::nVid);
    }
}

void MoverVarsRegla(TVariableQue* v)
{
    TPropsRegla* r = v ? DameRegla(v->sNomVar) : nullptr;
    if (!r) return;
    // The "_POS" field leads: a rule named R with three marks has R_POS, R_1, R_2 and R_3 placed
    // behind it in that order.
    MoverNombres(v, QStringList{r->sNomVar + QStringLiteral("_POS")} + Numerados(r->sNomVar, NumMarcasRegla(*r)));
}

void MoverVarsSuper(TVariableQue* v)
{
    TPropsWidget* w = v ? DameSuper(v->sNomVar) : nullptr;
    // The count of lines sits in two different classes, so each is tried in turn. When w is null
    // both casts give null and nothing moves.
    if (auto* s = dynamic_cast<TPropsSuper*>(w)) MoverNombres(v, Numerados(s->sNomVar, s->ilLineas.Count()));
    else if (auto* a = dynamic_cast<TPropsSuperA*>(w)) MoverNombres(v, Numerados(a->sNomVar, a->ilLineas.Count()));
}

void MoverVarsPodium(TVariableQue* v)
{
    TPropsPodium* p = v ? DamePodium(v->sNomVar) : nullptr;
    if (p) MoverNombres(v, Numerados(p->sNomVar, p->ilLineas.Count()));
}

void MoverVarsAbiertas(TVariableQue* v)
{
    // Empty parts are dropped, so "A;;B;" moves A and then B.
    if (v) MoverNombres(v, v->sVarAbiertas.split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

void NumeraRegistro()
{
    // Registry numbers start at 0, unlike the page, question and component numbers.
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
}

void RenumerarVar(bool fArbol)
{
    if (gApp.fOrdenarVariables) {
        OrdenaVariables();
        if (fArbol && gApp.FormPrinc) gApp.FormPrinc->CrearArbol(true, true);
    }
    NumeraRegistro();
}

void EstadoPopupVis(const TInfoNodo& n, TEstadoPopupVis& e)
{
    auto todas = [&e] { e.fCopiar = e.fCortar = e.fPegar = e.fEliminar = e.fEditar = false; };
    // A field with fVarID turns all five entries off, whatever its question would allow.
    if (n.nTipo == 6) {
        if (const TVariableQue* v = VariableNodo(n); v && v->fVarID) {
            todas();
            return;
        }
    }
    // Only a text node can be edited, unless an identification question further down switches
    // everything off again.
    e.fEditar = n.nTipo == 3;
    if (n.nTipo == 1) {
        // The first question that matches a rule decides for the page. If question 1 has block 4
        // and question 2 has block 2, delete is turned off by the first and the second is never
        // looked at.
        for (int j = 1; j <= NumPreguntas(n.nPag); ++j) {
            const TPregunta* q = DamePregunta(n.nPag, j);
            if (!q) continue;
            if (q->Bloque == 2 || q->Bloque == 3) {
                // Paste and delete keep the state the caller passed in.
                e.fCopiar = e.fCortar = false;
                return;
            }
            if (q->Bloque == 4) {
                e.fCopiar = e.fCortar = e.fEliminar = false;
                return;
            }
            if (q->fVarid) {
                todas();
                return;
            }
        }
    } else if (n.nPag > 0 && n.nTipo != 12) {
        if (const TPregunta* q = PreguntaNodo(n)) {
            if (q->Bloque == 2 || q->Bloque == 3) {
                e.fCopiar = e.fCortar = e.fPegar = false;
                return;
            }
            if (q->fVarid) {
                todas();
                return;
            }
        }
    }
    // Types 1 to 6 get the four entries turned on explicitly. Any other type, such as a sound node
    // of type 7, loses copy and cut while paste and delete stay as they came.
    if (n.nTipo >= 1 && n.nTipo <= 6)
        e.fCopiar = e.fCortar = e.fPegar = e.fEliminar = true;
    else
        e.fCopiar = e.fCortar = false;
}
