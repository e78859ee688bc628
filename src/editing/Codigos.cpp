/*
 * Creates, reads, changes and copies the codes of a field, together with their groups and
 * references, in the current study. Codes and groups carry conditions, which CompilaEnEntrada
 * turns into compiled form as they are stored. Fields can share one code list: the owner holds it
 * and others point to it, so CopiaCodigos has to decide between sharing and copying and must keep
 * the sharing fields attached when a list is replaced. Getters answer 0 or an empty text for a
 * field or code that does not exist.
 */
#include "editing/Codigos.h"

#include "expr/CodigoOptimizado.h"
#include "editing/Componentes.h"
#include "expr/CompiladorCompartido.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "expr/TAnaLex.h"
#include "expr/TCompExpAri.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/TextoExpresion.h"

namespace {

// A field passed directly wins over the index, so CopiaCodigos can hand over its destination with
// index -1.
TVariableQue* Variable(int nVar, TVariableQue* v) { return v ? v : DameVariable(nVar); }

TCodigoQue* Codigo(int nVar, int nCod)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->Codigos->Dame(nCod) : nullptr;
}

void MarcaModificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// The 0 for a missing code looks the same as a stored 0; a caller that must tell them apart has to
// check the index first.
template <typename F>
int CampoCodigo(int nVar, int nCod, F campo)
{
    const TCodigoQue* c = Codigo(nVar, nCod);
    return c ? campo(*c) : 0;
}

template <typename F>
void TextoCodigo(int nVar, int nCod, QString& s, F campo)
{
    const TCodigoQue* c = Codigo(nVar, nCod);
    s = c ? campo(*c) : QString();
}

// Study languages other than the editing language.
template <typename F>
void ParaOtrosIdiomas(F f)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) f(i->nIdioma);
}

// Sets the title in the editing language alone; CopiaCodigos adds the other languages afterwards
// through Last(). The group is compiled before the list takes it over.
void AnyadeGrupo(TListaPropia<TGrupoCodigos>& l, const QString& sCondicion, int nIdGrupo, int nFijo, int nOrden,
                 const QString& sTitulo)
{
    auto g = std::make_unique<TGrupoCodigos>();
    g->idgrupo = nIdGrupo;
    g->nFijo = nFijo;
    g->Orden = nOrden;
    g->sCondicion = sCondicion;
    g->GuardaTitulo(gEdicion.nIdiomaEdicion, sTitulo);
    CompilaEnEntrada(*g);
    l.Add(std::move(g));
}

bool ExisteGrupo(const TListaPropia<TGrupoCodigos>& l, int nIdGrupo)
{
    for (const auto& g : l)
        if (g->idgrupo == nIdGrupo) return true;
    return false;
}

void BorraDe(auto& l, int i)
{
    // An index outside the list is ignored and does not mark the study as modified.
    if (i < 0 || i >= l.Count()) return;
    l.Delete(i);
    MarcaModificado();
}

// Replaces d's code list through f; fields that shared d's own list follow
// d to its new list instead of keeping a pointer into the freed one.
template <typename F>
void CambiaListaCodigos(TVariableQue& d, F f)
{
    TListaRef<TVariableQue> seguidores;
    // The followers are gathered before f runs, because afterwards d points to its new list and
    // the comparison would no longer find them. A field that borrows its list owns nothing others
    // could depend on, so it has none.
    if (!d.CodigosEnlazados())
        for (int i = 0; i < NumVariables(); ++i) {
            TVariableQue* w = DameVariable(i);
            if (w != &d && w->Codigos == d.Codigos) seguidores.Add(w);
        }
    f();
    for (TVariableQue* w : seguidores) w->EnlazaCodigos(d);
}

QStringList VariablesAbiertas(const TVariableQue& v)
{
    // Splitting an empty text would give one empty name instead of no names.
    return v.sVarAbiertas.isEmpty() ? QStringList() : v.sVarAbiertas.split(u';');
}

}   // namespace

// Leaves sCodComp and mst both filled or both empty, so a failed compile keeps no stale code from
// an earlier condition. False also covers an empty condition and a skipped macro, so it does not
// by itself mean an error. The study is marked as modified on success.
bool CompilaEnEntrada(TExpComp& exp, const QByteArray* pRef, bool fSaltaMacro)
{
    exp.sCodComp.clear();
    if (exp.sCondicion.isEmpty() || (fSaltaMacro && EsIdentificadorMacro(exp.sCondicion))) {
        exp.mst.clear();
        return false;
    }
    QString sCodigo;
    QByteArray mst;
    if (!CompilaCondicionTexto(exp.sCondicion, sCodigo, mst)) {
        exp.mst.clear();
        return false;
    }
    // With a reference the code is written relative to that earlier compiled form; without one it
    // is the plain compiled text.
    exp.sCodComp = pRef ? MostrarJSONOptimizado(CompiladorCompartido(), pRef) : sCodigo;
    exp.mst = mst;
    MarcaModificado();
    return true;
}

// The pointer leads into primero and is good as long as that object lives and its mst is not
// replaced. Null means there is nothing compiled to refer to.
const QByteArray* CodigoReferencia(const TExpComp& primero)
{
    return !primero.sCondicion.isEmpty() && !primero.sCodComp.isEmpty() && !primero.mst.isEmpty() ? &primero.mst
                                                                                                   : nullptr;
}

void NuevoCodigo(int nVar, const QString& sTexto, const QString& sValor, const QString& sCondicion, int nFijo,
                 int nExcluyente, const QString& sImagen, int nTamX, int nTamY, const QString& sVarAbierta, int nGrupo,
                 int nOculto, const QByteArray* pRef, int nOcultoNSNC, TVariableQue* v)
{
    v = Variable(nVar, v);
    if (!v) return;
    auto c = std::make_unique<TCodigoQue>();
    c->GuardaCodigo(gEdicion.nIdiomaEdicion, sTexto);
    const bool fComillas = sValor.startsWith(u'"') || sValor.endsWith(u'"');
    // Values of tvAlf fields are stored in quotes: A1 becomes "A1". A quote at either end counts
    // as already quoted.
    c->DefCod = v->Tipo == tvAlf && !fComillas ? u'"' + sValor + u'"' : sValor;
    c->sCondicion = sCondicion;
    c->Imagen = sImagen;
    c->tamx = nTamX;
    c->tamy = nTamY;
    CompilaEnEntrada(*c, pRef);
    c->nFijo = nFijo;
    c->nExcluyente = nExcluyente;
    c->nGrupo = nGrupo;
    c->sVarAbierta = sVarAbierta;
    c->nOculto = nOculto;
    c->nOcultoNSNC = nOcultoNSNC;
    if (!sVarAbierta.isEmpty()) {
        TVariableQue* a = DameVariable(BuscaVariable(sVarAbierta));
        if (!a) {
            // A link to a field that does not exist is dropped rather than stored.
            c->sVarAbierta.clear();
        } else if (a->nPag == v->nPag && a->nPreg == v->nPreg) {
            // The link back is set when both fields sit in the same question of the same page;
            // otherwise the code keeps its link and the open field is left as it was.
            a->sVarSemiabierta = v->sNomVar;
            a->nCodSemiabierta = sValor;
        }
    }
    // The list may be shared, in which case the new code appears in all the fields that point to
    // it.
    v->Codigos->Add(std::move(c));
}

void DameTextoCodigo(int nVar, int nCod, QString& sTexto)
{
    sTexto.clear();
    const TVariableQue* v = DameVariable(nVar);
    const TCodigoQue* c = Codigo(nVar, nCod);
    if (!c) return;
    int nIdioma = gEdicion.nIdiomaEdicion;
    // The codes of the field IDIOMA are read in the study's default language instead of the
    // editing language. Without a default language the editing language stands.
    if (v->sNomVar == QLatin1String("IDIOMA"))
        if (const TEstudioQue* e = DameEstudio())
            for (const auto& i : e->ListIdiomas)
                if (i->fdefecto) {
                    nIdioma = i->nIdioma;
                    break;
                }
    sTexto = c->RetornaCodigo(nIdioma);
}

void DameValorCodigo(int nVar, int nCod, QString& s)
{
    TextoCodigo(nVar, nCod, s, [](const TCodigoQue& c) { return c.DefCod; });
}
void DameCondicionCodigo(int nVar, int nCod, QString& s)
{
    TextoCodigo(nVar, nCod, s, [](const TCodigoQue& c) { return c.sCondicion; });
}
void DameImagenCodigo(int nVar, int nCod, QString& s)
{
    TextoCodigo(nVar, nCod, s, [](const TCodigoQue& c) { return c.Imagen; });
}
void DameVarAbiertaCodigo(int nVar, int nCod, QString& s)
{
    TextoCodigo(nVar, nCod, s, [](const TCodigoQue& c) { return c.sVarAbierta; });
}
int DameFijoCodigo(int nVar, int nCod)
{
    return CampoCodigo(nVar, nCod, [](const TCodigoQue& c) { return c.nFijo; });
}
int DameExcluyenteCodigo(int nVar, int nCod)
{
    return CampoCodigo(nVar, nCod, [](const TCodigoQue& c) { return c.nExcluyente; });
}
int DameOcultoCodigo(int nVar, int nCod)
{
    return CampoCodigo(nVar, nCod, [](const TCodigoQue& c) { return c.nOculto; });
}
int DameOcultoNSNCCodigo(int nVar, int nCod)
{
    return CampoCodigo(nVar, nCod, [](const TCodigoQue& c) { return c.nOcultoNSNC; });
}
int DameTamXCodigo(int nVar, int nCod)
{
    return CampoCodigo(nVar, nCod, [](const TCodigoQue& c) { return c.tamx; });
}
int DameTamYCodigo(int nVar, int nCod)
{
    return CampoCodigo(nVar, nCod, [](const TCodigoQue& c) { return c.tamy; });
}

void ModificaCodigo(int nVar, int nCod, const QString& sTexto, const QString& sValor, const QString& sCondicion)
{
    TCodigoQue* c = Codigo(nVar, nCod);
    if (!c) return;
    c->GuardaCodigo(gEdicion.nIdiomaEdicion, sTexto);
    // Stored as given: the quotes that NuevoCodigo adds for tvAlf fields are not added here.
    c->DefCod = sValor;
    // An unchanged condition keeps its compiled form and saves a compile.
    if (c->sCondicion == sCondicion) return;
    c->sCondicion = sCondicion;
    CompilaEnEntrada(*c);
}

void BorraCodigo(int nVar, int nCod)
{
    if (TVariableQue* v = DameVariable(nVar)) BorraDe(*v->Codigos, nCod);
}

// Compares the stored text exactly, quotes included, so 1 does not find "1". With duplicates the
// first one counts.
int BuscaCodigo(int nVar, const QString& sValor)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return -1;
    for (int i = 0; i < v->Codigos->Count(); ++i)
        if (v->Codigos->GetItems(i)->DefCod == sValor) return i;
    return -1;
}

// Builds separate language texts, so source and copy can be changed or freed independently.
std::unique_ptr<TTXTRefer> CopiaReferencia(const TTXTRefer& r)
{
    auto n = std::make_unique<TTXTRefer>();
    n->Condicion = r.Condicion;
    n->Referencia = r.Referencia;
    for (const auto& h : r.ilRefer) GuardaTxt(n->ilRefer, h->nIdioma, h->Referencia);
    return n;
}

// Gives sDestino the codes of sOrigen, either by pointing to the same list or by copying each
// code. Groups and references are copied in both cases.
void CopiaCodigos(const QString& sDestino, const QString& sOrigen, bool fCopia)
{
    TVariableQue* d = DameVariable(BuscaVariable(sDestino));
    TVariableQue* o = DameVariable(BuscaVariable(sOrigen));
    // Copying a field onto itself would clear the list before reading it.
    if (!d || !o || d == o) return;
    // A destination with open fields needs its own codes: the loop below writes those fields'
    // names into them, and through a shared list they would reach the source as well.
    const bool fCopiar = fCopia || !d->sVarAbiertas.isEmpty();

    // Clearing: a destination borrowing another field's list gets its own;
    // one that shares the source's list must not copy into it.
    bool fCopiarCodigos = fCopiar;
    if (!d->sVarEnlaceCod.isEmpty() && !MismoNombre(d->sVarEnlaceCod, o->sNomVar)) {
        CambiaListaCodigos(*d, [&] { d->NuevosCodigosPropios(); });
    } else if (d->Codigos == o->Codigos) {
        // Detaching comes first because copying into the shared list would append to the very list
        // being read, and its Count() would grow with each pass.
        if (fCopiar && d->CodigosEnlazados())
            d->NuevosCodigosPropios();
        else
            fCopiarCodigos = false;   // shared already, or the source borrows d's own list
    } else if (d->CodigosEnlazados()) {
        d->NuevosCodigosPropios();   // never clear a list another field owns
    } else {
        d->Codigos->Clear();
    }
    d->GrupCod.Clear();
    d->ilRefCod.Clear();

    if (!fCopiar) {
        // CambiaListaCodigos lets the fields that shared d's old list follow it to the source's
        // list.
        if (d->Codigos != o->Codigos) CambiaListaCodigos(*d, [&] { d->EnlazaCodigos(*o); });
    } else if (fCopiarCodigos) {
        const QStringList slAbiertas = VariablesAbiertas(*d);
        const QByteArray* pRef = nullptr;
        for (int i = 0; i < o->Codigos->Count(); ++i) {
            const TCodigoQue& c = *o->Codigos->GetItems(i);
            // A link to an open field survives the copy if d has that field among its own; the
            // source's open fields stay with the source.
            const QString sAbierta = slAbiertas.contains(c.sVarAbierta) ? c.sVarAbierta : QString();
            QString sTexto = c.RetornaCodigo(gEdicion.nIdiomaEdicion);
            if (o->sNomVar == QLatin1String("IDIOMA")) DameTextoCodigo(BuscaVariable(o->sNomVar), i, sTexto);
            NuevoCodigo(-1, sTexto, c.DefCod, c.sCondicion, c.nFijo, c.nExcluyente, c.Imagen, c.tamx, c.tamy, sAbierta,
                        c.nGrupo, c.nOculto, pRef, c.nOcultoNSNC, d);
            // The first code is compiled without a reference, and from the second on the source's
            // first code serves as one. The source list is not changed in this loop, so the
            // pointer stays good.
            if (i == 0) pRef = CodigoReferencia(c);
            TCodigoQue& n = *d->Codigos->Last();
            n.fichimg = c.fichimg;
            // NuevoCodigo stored the editing language; the others follow here, and empty texts are
            // skipped.
            ParaOtrosIdiomas([&](int l) {
                const QString s = c.RetornaCodigo(l);
                if (!s.isEmpty()) n.GuardaCodigo(l, s);
            });
            // Restores the link from the other side: an open field that names this code's value in
            // nCodSemiabierta is attached to the copied code. If several name it, the last one
            // stays.
            for (const QString& sNom : slAbiertas)
                if (const TVariableQue* a = DameVariable(BuscaVariable(sNom)))
                    if (!a->nCodSemiabierta.isEmpty() && a->nCodSemiabierta == n.DefCod) n.sVarAbierta = a->sNomVar;
        }
    }
    for (const auto& g : o->GrupCod) {
        AnyadeGrupo(d->GrupCod, g->sCondicion, g->idgrupo, g->nFijo, g->Orden, g->RetornaTitulo(gEdicion.nIdiomaEdicion));
        TGrupoCodigos& n = *d->GrupCod.Last();
        ParaOtrosIdiomas([&](int l) {
            const QString s = g->RetornaTitulo(l);
            if (!s.isEmpty()) n.GuardaTitulo(l, s);
        });
    }
    for (const auto& r : o->ilRefCod) d->ilRefCod.Add(CopiaReferencia(*r));
}

int NumGruposCodigos(int nVar)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->GrupCod.Count() : 0;
}

bool ExisteGrupoCodigos(const TVariableQue* v, int nIdGrupo) { return v && ExisteGrupo(v->GrupCod, nIdGrupo); }

void NuevoGrupoCodigos(int nVar, const QString& sCondicion, int nIdGrupo, int nFijo, int nOrden, const QString& sTitulo,
                       TVariableQue* v)
{
    if ((v = Variable(nVar, v))) AnyadeGrupo(v->GrupCod, sCondicion, nIdGrupo, nFijo, nOrden, sTitulo);
}

void BorraGrupoCodigos(int nVar, int nGrupo)
{
    if (TVariableQue* v = DameVariable(nVar)) BorraDe(v->GrupCod, nGrupo);
}

QString DameCondicionGrupoCodigos(int nVar, int nGrupo)
{
    const TVariableQue* v = DameVariable(nVar);
    const TGrupoCodigos* g = v ? v->GrupCod.Dame(nGrupo) : nullptr;
    return g ? g->sCondicion : QString();
}

int NumGruposCodigosTabla(int nTabla)
{
    const TTablaitems* t = DameTablaItemsNum(nTabla);
    return t ? t->GrupCod.Count() : 0;
}

bool ExisteGrupoCodigosTabla(int nTabla, int nIdGrupo)
{
    const TTablaitems* t = DameTablaItemsNum(nTabla);
    return t && ExisteGrupo(t->GrupCod, nIdGrupo);
}

void NuevoGrupoCodigosTabla(int nTabla, const QString& sCondicion, int nIdGrupo, int nFijo, int nOrden,
                            const QString& sTitulo)
{
    if (TTablaitems* t = DameTablaItemsNum(nTabla)) AnyadeGrupo(t->GrupCod, sCondicion, nIdGrupo, nFijo, nOrden, sTitulo);
}

void BorraGrupoCodigosTabla(int nTabla, int nGrupo)
{
    if (TTablaitems* t = DameTablaItemsNum(nTabla)) BorraDe(t->GrupCod, nGrupo);
}

void BorraRefCodigo(int nVar, int nRef)
{
    if (TVariableQue* v = DameVariable(nVar)) BorraDe(v->ilRefCod, nRef);
}

bool TieneVariablesAbiertas(const TVariableQue* v) { return v && !v->sVarAbiertas.isEmpty(); }

void BorraVariablesAbiertas(const QString& sNombre)
{
    const TVariableQue* v = DameVariable(BuscaVariable(sNombre));
    if (!v) return;
    // The names are split into a list of their own before the first deletion, so the loop no
    // longer depends on v while fields disappear.
    for (const QString& s : VariablesAbiertas(*v)) BorraVariable(s);
    MarcaModificado();
}

// Replaces whole tokens, not substrings: with sOld P1 and sNuevo Q7, p1=2 Y P10=3 becomes Q7=2 Y
// P10=3. sOld must come in capitals, since identifiers are capitalised before the comparison.
void ReemplazaIdentificadorExp(const QString& sTexto, const QString& sOld, const QString& sNuevo, QString& sResultado)
{
    sResultado = sTexto;
    // A cheap search first, so that texts without the name are not tokenised.
    if (sOld.isEmpty() || !MayusculasAscii(sTexto).contains(sOld)) return;
    TAnaLex lex;
    lex.IniAlex(sTexto);
    QString s;
    int nCopiado = 0;
    for (lex.Obtsym(); lex.sim != dolar; lex.Obtsym()) {
        QString sPor;
        // A quoted text is replaced too, but just when it matches exactly and names an existing
        // field; other texts with the same letters could be plain values.
        if (lex.sim == identificador && MayusculasAscii(lex.ident) == sOld)
            sPor = sNuevo;
        else if (lex.sim == cadena && lex.ident == sOld && BuscaVariable(lex.ident) >= 0)
            sPor = u'"' + sNuevo + u'"';
        else
            continue;
        // Copies the untouched stretch since the last replacement, up to the start of this token,
        // so blanks and spelling between tokens are kept.
        s += sTexto.mid(nCopiado, lex.nPosAnt - nCopiado) + sPor;
        nCopiado = lex.nPosSig;
    }
    // Adds what follows the last replacement; with none, nCopiado is still 0 and the text comes
    // back whole.
    sResultado = s + sTexto.mid(nCopiado);
}
