#include "editing/FlujosModulos.h"

#include "common/Misc.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "expr/TAnaLex.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <QSet>

namespace {

template <typename T>
void Borra(TListaPropia<T>& l, int i)
{
    if (i >= 0 && i < l.Count()) l.Delete(i);
}

template <typename T>
T* UltimoNombre(const TListaPropia<T>& l, const QString& sNombre)
{
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i]->nombre == sNombre) return l[i];
    return nullptr;
}

// Every question of the pages, in design order.
template <typename F>
void ParaPreguntas(F f)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& p : e->ListPag)
            for (const auto& q : p->ListPreg) f(*q);
}

int BuscaSub(const QString& sNombre, bool fSoloNormal)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return -1;
    const int nGuion = sNombre.indexOf(u'_');
    const QString sTabla = nGuion < 0 ? sNombre : sNombre.left(nGuion);
    const QString sSub = nGuion < 0 ? QString() : sNombre.mid(nGuion + 1);
    int nRes = -1;
    for (int i = 0; i < e->ListTablasItems.Count(); ++i) {
        const TTablaitems& t = *e->ListTablasItems[i];
        if (t.sNomTabla != sTabla) continue;
        int nSubs = 0;
        bool fNombrada = false;
        for (const auto& s : t.ilSubtablas) {
            if (fSoloNormal && s->Tipotabla != nTablaNormal) continue;
            ++nSubs;
            if (s->sNombre == sSub) fNombrada = true;
        }
        if (sSub.isEmpty() && nSubs == 1) return i;
        if (fNombrada) nRes = i;
    }
    return nRes;
}

// Compiles the condition of a new item-table code or row.
void CompilaTI(TExpComp& exp, const QString& sCondicion)
{
    exp.sCondicion = sCondicion;
    CompilaEnEntrada(exp);
}

// Gives each table its position as number, and its row fields and holding
// question that number; holders are the block questions found beforehand.
void Renumera(TEstudioQue& e, const QList<QPair<TTablaitems*, TPregunta*>>& holders)
{
    for (int i = 0; i < e.ListTablasItems.Count(); ++i) e.ListTablasItems[i]->nTablaitems = i + 1;
    for (const auto& [t, q] : holders) {
        q->nTitems = t->nTablaitems;
        for (TVariableQue* v : q->ListVar) v->nCuadro = t->nTablaitems;
    }
}

// The block question holding each table, found by the current numbers (the
// first such question, as DamePreguntaTablaItems finds it).
QList<QPair<TTablaitems*, TPregunta*>> Holders(const TEstudioQue& e)
{
    QHash<int, TPregunta*> bloques;
    ParaPreguntas([&](TPregunta& q) {
        if (q.Bloque == 1 && !bloques.contains(q.nTitems)) bloques.insert(q.nTitems, &q);
    });
    QList<QPair<TTablaitems*, TPregunta*>> l;
    for (const auto& t : e.ListTablasItems)
        if (TPregunta* q = bloques.value(t->nTablaitems)) l.append({t.get(), q});
    return l;
}

}   // namespace

QString NombreBase(const TTablaitems& t, const TSubTablaitems& s)
{
    return t.ilSubtablas.Count() < 2 ? t.sNomTabla : t.sNomTabla + u'_' + s.sNombre;
}

int NumFlujos()
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListFlu.Count() : 0;
}

TFlujo* NuevoFlujo()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    e->ListFlu.Add(std::make_unique<TFlujo>());
    return e->ListFlu.Last();
}

TFlujo* DameFlujo(int i)
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListFlu.Dame(i) : nullptr;
}

TFlujo* DameFlujoVariable(int nVar)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& f : e->ListFlu)
            if (!f->slVarPri.isEmpty() && BuscaVariable(f->slVarPri.first()) == nVar && nVar >= 0) return f.get();
    return nullptr;
}

void BorraFlujo(int i)
{
    if (TEstudioQue* e = DameEstudio()) Borra(e->ListFlu, i);
}

int NumModulos(const TListaPropia<TModulos>& l) { return l.Count(); }
TModulos* NuevoModulo(TListaPropia<TModulos>& l) { return l[l.Add(std::make_unique<TModulos>())]; }
TModulos* DameModuloNom(const QString& sNombre, const TListaPropia<TModulos>& l) { return UltimoNombre(l, sNombre); }
// The module's last field, if it is still there, loses its jumps.
void BorraModulo(int i, TListaPropia<TModulos>& l)
{
    if (TModulos* m = l.Dame(i)) m->VaciaSaltosUltimaVariable();
    Borra(l, i);
}

int NumEntidades(const TListaPropia<TEntidad>& l) { return l.Count(); }
TEntidad* NuevaEntidad(TListaPropia<TEntidad>& l) { return l[l.Add(std::make_unique<TEntidad>())]; }
TEntidad* DameEntidadNom(const QString& sNombre, const TListaPropia<TEntidad>& l) { return UltimoNombre(l, sNombre); }
// The entity's page (the first one naming it) goes with its fields; each
// module's last field, if it is still there, loses its jumps.
void BorraEntidad(int i, TListaPropia<TEntidad>& l)
{
    TEntidad* ent = l.Dame(i);
    if (!ent) return;
    int nPag = 0;
    for (int p = 1; p <= NumPaginas() && nPag == 0; ++p)
        if (DamePagina(p)->sEntidad == ent->nombre) nPag = p;
    if (nPag > 0) {
        VaciaPagina(nPag);
        BorraPagina(nPag);
    }
    for (const auto& m : ent->ListModulos) m->VaciaSaltosUltimaVariable();
    Borra(l, i);
}

int NumTablasItems()
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListTablasItems.Count() : 0;
}

TTablaitems* NuevaTablaItems()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    int nMax = 0;
    for (const auto& t : e->ListTablasItems) nMax = std::max(nMax, t->nTablaitems);
    auto t = std::make_unique<TTablaitems>();
    t->nTablaitems = nMax + 1;
    return e->ListTablasItems[e->ListTablasItems.Add(std::move(t))];
}

TTablaitems* DameTablaItems(int i)
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListTablasItems.Dame(i) : nullptr;
}

TSubTablaitems* DameSubTablaItems(int nTabla, int nSub)
{
    const TTablaitems* t = DameTablaItems(nTabla);
    return t ? t->ilSubtablas.Dame(nSub) : nullptr;
}

TTablaitems* DameTablaItemsPreg(const TPregunta* q)
{
    return q && q->nTitems != -1 ? DameTablaItemsNum(q->nTitems) : nullptr;
}

TPregunta* DamePreguntaTablaItems(const TTablaitems* t)
{
    TPregunta* r = nullptr;
    if (t)
        ParaPreguntas([&](TPregunta& q) {
            if (!r && q.Bloque == 1 && q.nTitems == t->nTablaitems) r = &q;
        });
    return r;
}

int BuscaTablaItems(const QString& sNombre)
{
    const TEstudioQue* e = DameEstudio();
    for (int i = e ? e->ListTablasItems.Count() - 1 : -1; i >= 0; --i)
        if (e->ListTablasItems[i]->sNomTabla == sNombre) return i;
    return -1;
}

int BuscaTablaItemsSub(const QString& sNombre) { return BuscaSub(sNombre, false); }
int BuscaTablaItemsSubNormal(const QString& sNombre) { return BuscaSub(sNombre, true); }

int BuscaTablaItemsNomSub(const QString& sNombre)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return -1;
    for (int i = 0; i < e->ListTablasItems.Count(); ++i) {
        const TTablaitems& t = *e->ListTablasItems[i];
        if (t.ilSubtablas.Count() < 2) continue;
        for (const auto& s : t.ilSubtablas)
            if (t.sNomTabla + u'_' + s->sNombre == sNombre) return i;
    }
    return -1;
}

void DameTablaSubTablaNom(const QString& sNombre, TTablaitems*& t, TSubTablaitems*& s)
{
    t = nullptr;
    s = nullptr;
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& c : e->ListTablasItems)
        if (c->sNomTabla == sNombre) {
            t = c.get();
            s = c->ilSubtablas.Dame(0);
            return;
        }
    for (int g = sNombre.indexOf(u'_'); g >= 0; g = sNombre.indexOf(u'_', g + 1)) {
        const QString sTabla = sNombre.left(g);
        const QString sSub = sNombre.mid(g + 1);
        for (const auto& c : e->ListTablasItems) {
            if (c->sNomTabla != sTabla) continue;
            t = c.get();
            for (const auto& st : c->ilSubtablas)
                if (st->sNombre == sSub) {
                    s = st.get();
                    return;
                }
            break;
        }
    }
}

int DameIndiceSubTablaVar(const TVariableQue* v, const TTablaitems* t)
{
    if (!v || !t || t->ilSubtablas.Count() == 1) return 0;
    const int nGuion = v->sNomVar.lastIndexOf(u'_');
    if (nGuion < 0) return 0;
    const QString sPrefijo = v->sNomVar.left(nGuion + 1);
    for (int i = 0; i < t->ilSubtablas.Count(); ++i)
        if (t->sNomTabla + u'_' + t->ilSubtablas[i]->sNombre + u'_' == sPrefijo) return i;
    return 0;
}

TSubTablaitems* DameSubTablaVar(const TVariableQue* v, const TTablaitems* t)
{
    if (!v || !t) return nullptr;
    if (t->ilSubtablas.Count() == 1) return t->ilSubtablas[0];
    const int nGuion = v->sNomVar.lastIndexOf(u'_');
    if (nGuion < 0) return nullptr;
    const int i = DameIndiceSubTablaVar(v, t);
    TSubTablaitems* s = t->ilSubtablas.Dame(i);
    return s && t->sNomTabla + u'_' + s->sNombre + u'_' == v->sNomVar.left(nGuion + 1) ? s : nullptr;
}

int BuscaVarTabItems(const TTablaitems* t, const QString& sNombre)
{
    if (!t) return -1;
    for (int i = 0; i < t->ListVarValdef.Count(); ++i)
        if (t->ListVarValdef[i]->sNombre == sNombre) return i;
    return -1;
}

void OrdenaTablasItems()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (int p = 0; p < e->ListPag.Count(); ++p) e->ListPag[p]->nPagina = p + 1;
    const auto holders = Holders(*e);
    TIntegerList ilNumeros;
    ParaPreguntas([&](TPregunta& q) {
        if (q.Bloque == 1) ilNumeros.Add(q.nTitems);
    });
    int k = 0;
    for (int n : ilNumeros) {
        for (int j = k; j < e->ListTablasItems.Count(); ++j)
            if (e->ListTablasItems[j]->nTablaitems == n) {
                e->ListTablasItems.Move(j, k++);
                break;
            }
    }
    Renumera(*e, holders);
    for (const auto& t : e->ListTablasItems)
        for (const auto& s : t->ilSubtablas) {
            const QString sBase = NombreBase(*t, *s);
            for (int j = 1; j <= t->CuentaTextos(); ++j)
                if (TVariableQue* v = DameVariable(BuscaVariable(sBase + u'_' + QString::number(j))))
                    v->nCuadro = t->nTablaitems;
        }
}

void BorraTablaItems(TPregunta* q, bool fConPregunta)
{
    TTablaitems* t = DameTablaItemsPreg(q);
    TEstudioQue* e = DameEstudio();
    if (!t || !e) return;
    q->ListCompo.Clear();
    for (int i = q->ListVar.Count() - 1; i >= 0; --i) {
        TVariableQue* v = q->ListVar[i];
        q->ListVar.Delete(i);
        const int n = IndiceRegistro(v);
        if (n >= 0) BorraVariableRegistro(n);
    }
    if (!fConPregunta) return;
    auto holders = Holders(*e);
    holders.removeIf([&](const auto& h) { return h.first == t || h.second == q; });
    BorraPregunta(q->nPag, q->nPreg);   // frees q
    Borra(e->ListTablasItems, e->ListTablasItems.IndexOf(t));
    Renumera(*e, holders);
}

void NuevoCodigoTI(TTablaitems* t, int s, const QString& sTexto, const QString& sValor, const QString& sCondicion,
                   int nIdioma, int nFijo, int nExcluyente)
{
    TSubTablaitems* st = t ? t->ilSubtablas.Dame(s) : nullptr;
    if (!st) return;
    auto c = std::make_unique<TTXTTICod>();
    c->GuardaCodigoTI(nIdioma, sTexto);
    c->DefCod = sValor;
    CompilaTI(*c, sCondicion);
    c->nFijo = nFijo;
    c->nExcluyente = nExcluyente;
    st->Codigos.Add(std::move(c));
}

void NuevoTextoTI(TTablaitems* t, const QString& sIzquierda, const QString& sDerecha, const QString& sCondicion,
                  int nIdioma, int nFijo, bool fConDerecha, int nGrupo, bool fVariable)
{
    if (!t) return;
    auto r = std::make_unique<TTXTTITextos>();
    r->GuardaTextoTI(nIdioma, sIzquierda);
    if (fConDerecha) r->GuardaDerechaTI(nIdioma, sDerecha);
    r->nFijo = nFijo;
    r->nGrupo = nGrupo;
    r->fVariable = fVariable;
    CompilaTI(*r, sCondicion);
    t->ilTextos.Add(std::move(r));
}

QStringList DameVariablesExpresion(const QString& sTexto)
{
    QStringList sl;
    QSet<QString> vistos;
    auto anyade = [&](const QString& s) {
        const QString sClave = MayusculasAscii(s);
        if (vistos.contains(sClave)) return;
        vistos.insert(sClave);
        sl << s;
    };
    TAnaLex lex;
    lex.IniAlex(sTexto);
    for (lex.Obtsym(); lex.sim != dolar; lex.Obtsym()) {
        if (lex.sim == identificador)
            anyade(lex.ident);
        else if (lex.sim == cadena && BuscaVariable(lex.ident) >= 0)
            anyade(lex.ident);
    }
    return sl;
}

int SiguienteNumVariable()
{
    int n = 1;
    ParaPreguntas([&](TPregunta& q) { n += q.ListVar.Count(); });
    return n;
}

void DameNombrePrimerComponente(const TPregunta* q, QString& sNombre)
{
    if (!q) return;
    for (const auto& c : q->ListCompo) {
        const int i = c->nIndice - 1;
        switch (c->Tipo) {
        case TcVariable:
            if (i >= 0 && i < q->ListVar.Count()) return void(sNombre = q->ListVar[i]->sNomVar);
            break;
        case TcImagen:
            if (const TImagen* m = q->ListImg.Dame(i)) return void(sNombre = m->sNombre);
            break;
        case TcSonido:
            if (const TSonido* m = q->ListSon.Dame(i)) return void(sNombre = m->sNombre);
            break;
        case TcVideo:
            if (const TVideo* m = q->ListVideo.Dame(i)) return void(sNombre = m->sNombre);
            break;
        default:
            break;
        }
    }
}
