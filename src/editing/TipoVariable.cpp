/*
 * Changes a field's type by building a second field of the new type, copying the old one onto it
 * part by part, and putting it in the old one's places before the old one is deleted.
 * CambiaTipoVariable drives the sequence. The Copia functions append to the target's lists, so
 * each is meant to run once on a fresh field. Texts go over in two steps: the editing language
 * (gEdicion.nIdiomaEdicion) through the creating call, the other languages afterwards on the entry
 * just added. All reading from the old field has to be finished before it leaves the registry.
 */
#include "editing/TipoVariable.h"

#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "editing/Renumeracion.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/TamCampo.h"

namespace {

// Calls f with the number of each study language. Without an open study f is not called, so only
// texts of the editing language are copied.
template <typename F>
void ParaIdiomas(F f)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas) f(i->nIdioma);
}

}   // namespace

// The type and sNomVar stay as w was created with them; sNombre is a separate value and does go
// over. Empty texts are skipped, so w keeps what it had there.
void CopiaPropiedadesVariable(const TVariableQue& v, TVariableQue& w)
{
    const int l = gEdicion.nIdiomaEdicion;
    if (!v.RetornaTexExt(l).isEmpty()) w.GuardaTexExt(l, v.RetornaTexExt(l));
    if (!v.RetornaPHolder(l).isEmpty()) w.GuardaPHolder(l, v.RetornaPHolder(l));
    // Sizes are copied as they stand, though they were worked out for v's type. CambiaTipoVariable
    // computes them again afterwards, except for tvAlf.
    w.nTamCamGra = v.nTamCamGra;
    w.nLon1 = v.nLon1;
    w.nLon2 = v.nLon2;
    w.sValIntro = v.sValIntro;
    w.sValores = v.sValores;
    w.Metodo = v.Metodo;
    w.SubMetodo = v.SubMetodo;
    w.Orden = v.Orden;
    w.Fuente = v.Fuente;
    w.PosX = v.PosX;
    w.PosY = v.PosY;
    w.LongX = v.LongX;
    w.LongY = v.LongY;
    w.ID = v.ID;
    w.sNombre = v.sNombre;
    w.nCuotas = v.nCuotas;
    w.fBaseDatos = v.fBaseDatos;
    w.nFlujo = v.nFlujo;
    w.fNecesarea = v.fNecesarea;
    w.fEstandar = v.fEstandar;
    w.fAutoRecod = v.fAutoRecod;
    w.nCodAutoRecod = v.nCodAutoRecod;
    w.fMultEsp = v.fMultEsp;
    w.nPag = v.nPag;
    w.nPreg = v.nPreg;
    w.nEle = v.nEle;
    w.nNumVar = v.nNumVar;
    w.nVari = v.nVari;
    w.nCuadro = v.nCuadro;   // it stays a row of its item table
    w.fGrabar = v.fGrabar;
    w.fGrabarimg = v.fGrabarimg;
    w.fGrabarvid = v.fGrabarvid;
    w.fEscritura = v.fEscritura;
    w.fSubirFicheros = v.fSubirFicheros;
    w.fQR = v.fQR;
    w.sExtenfich = v.sExtenfich;
    w.nLimiteMB = v.nLimiteMB;
    w.nGenerador = v.nGenerador;
    w.fIntegrada = v.fIntegrada;
    w.fHabil = v.fHabil;
    w.sClase = v.sClase;
    w.nNumdiv = v.nNumdiv;
    w.fNumerar = v.fNumerar;
    w.nOrdenNumerar = v.nOrdenNumerar;
    w.fBotones = v.fBotones;
    w.fprohibidas = v.fprohibidas;
    w.fNoOscurecer = v.fNoOscurecer;
    w.sVarSemiabierta = v.sVarSemiabierta;
    w.nCodSemiabierta = v.nCodSemiabierta;
    w.sVarAbiertas = v.sVarAbiertas;
    w.fOculta = v.fOculta;
    w.sArbol = v.sArbol;
    w.Cnjcod = v.Cnjcod;
    w.ntamanyo = v.ntamanyo;
    w.fMostrarcod = v.fMostrarcod;
    w.fMostrarzoom = v.fMostrarzoom;
    w.nPosMostrarCod = v.nPosMostrarCod;
    w.fCentrarCod = v.fCentrarCod;
    w.sVarEnlaceCod = v.sVarEnlaceCod;
    w.nEstilo = v.nEstilo;
    // Hide and enable conditions: the text only; it compiles again on save.
    auto copiaCondicion = [](const std::unique_ptr<TExpComp>& o, std::unique_ptr<TExpComp>& d) {
        // A condition that v lacks leaves w's own one in place rather than clearing it.
        if (!o) return;
        d = std::make_unique<TExpComp>();
        d->sCondicion = o->sCondicion;
    };
    copiaCondicion(v.Habil, w.Habil);
    copiaCondicion(v.Oculta, w.Oculta);
    for (const auto& a : v.ilAyuda) w.GuardaAyuda(a->nIdioma, a->mhtml);
}

void CopiaCodigosVariable(const TVariableQue& v, TVariableQue& w)
{
    const int l = gEdicion.nIdiomaEdicion;
    // Only the step from multiple to another type loses the exclusive mark: tvMul to tvCatNom
    // writes 0, while tvCatNom to tvMul and tvMul to tvMul keep nExcluyente.
    const bool fExcluyente = w.Tipo == tvMul || v.Tipo != tvMul;
    const QByteArray* pRef = nullptr;
    for (int i = 0; i < v.Codigos->Count(); ++i) {
        const TCodigoQue& c = *v.Codigos->GetItems(i);
        NuevoCodigo(-1, c.RetornaCodigo(l), c.DefCod, c.sCondicion, c.nFijo, fExcluyente ? c.nExcluyente : 0, c.Imagen,
                    c.tamx, c.tamy, c.sVarAbierta, c.nGrupo, c.nOculto, pRef, c.nOcultoNSNC, &w);
        // The first code is created with a null reference, and each later one gets the reference
        // of v's first code. The pointer comes from v, not from w, so v must stay alive and
        // unchanged during the loop.
        if (i == 0) pRef = CodigoReferencia(c);
        // Counts on NuevoCodigo having appended to w's list: the image file and the other labels
        // go to whichever code is last.
        TCodigoQue& n = *w.Codigos->Last();
        n.fichimg = c.fichimg;
        ParaIdiomas([&](int k) {
            // The label in language l already went in through NuevoCodigo. Empty labels are left
            // out, so no blank entry is made for a language without a translation.
            if (k != l && !c.RetornaCodigo(k).isEmpty()) n.GuardaCodigo(k, c.RetornaCodigo(k));
        });
    }
}

void CopiaGruposYReferencias(const TVariableQue& v, TVariableQue& w)
{
    const int l = gEdicion.nIdiomaEdicion;
    for (const auto& g : v.GrupCod) {
        NuevoGrupoCodigos(-1, g->sCondicion, g->idgrupo, g->nFijo, g->Orden, g->RetornaTitulo(l), &w);
        TGrupoCodigos& n = *w.GrupCod.Last();
        ParaIdiomas([&](int k) {
            if (k != l && !g->RetornaTitulo(k).isEmpty()) n.GuardaTitulo(k, g->RetornaTitulo(k));
        });
    }
    // Each reference is copied with CopiaReferencia instead of being handed over, because v and
    // its lists are deleted after a type change.
    for (const auto& r : v.ilRefCod) w.ilRefCod.Add(CopiaReferencia(*r));
    for (const auto& r : v.ilRefTexDeVar) w.ilRefTexDeVar.Add(CopiaReferencia(*r));
    for (const auto& r : v.ilRefControles) w.ilRefControles.Add(CopiaReferencia(*r));
}

void CopiaTextosVariable(const TVariableQue& v, TVariableQue& w)
{
    for (const auto& t : v.ilTextDeVar) {
        auto n = std::make_unique<TTXTDeVar>();
        n->nPos = t->nPos;
        n->nAncho = t->nAncho;
        n->sClase = t->sClase;
        for (const auto& h : t->ilTextos)
            if (!h->sTexto.isEmpty()) n->GuardaTxtDeVar(h->nIdioma, h->sTexto);
        w.ilTextDeVar.Add(std::move(n));
    }
    // Without auxiliary texts the grid sizes mean nothing, so w keeps its own.
    if (v.ilTextDeVar.IsEmpty()) return;
    w.ncolTxtder = v.ncolTxtder;
    w.ncolTxtcent = v.ncolTxtcent;
    w.ncolTxtizq = v.ncolTxtizq;
    w.nfilTxtsup = v.nfilTxtsup;
    w.nfilTxtcent = v.nfilTxtcent;
    w.nfilTxtinf = v.nfilTxtinf;
}

void CopiaLogicaVariable(const TVariableQue& v, TVariableQue& w)
{
    const int l = gEdicion.nIdiomaEdicion;
    const QString sVar = QStringLiteral("var");
    for (const auto& s : v.Saltos)
        NuevoSalto(-1, s->sNomVar, s->sCondicion, s->sDescrip, sVar, s->nIncidencia, s->fSistema, &w);
    for (const auto& f : v.Filtros) {
        NuevoFiltro(-1, f->sNomVar, f->sCondicion, f->sDescrip, sVar, f->nIncidencia, &w);
        // NuevoFiltro has no parameter for the system mark, unlike NuevoSalto above, so it is set
        // on the filter just appended.
        if (f->fSistema) w.Filtros.Last()->fSistema = true;
    }
    for (const auto& c : v.Controles) {
        NuevoControl(-1, c->sCondicion, c->Accion, c->RetornaControl(l), false, nullptr, &w);
        TControlQue& n = *w.Controles.Last();
        for (const auto& m : c->ilTxtControl)
            if (m->nIdioma != l) n.GuardaControl(m->nIdioma, m->Mensaje);
    }
    for (const auto& r : v.RefTabs)
        NuevaRefTab(-1, r->sCampoMostrar, r->sCamposAVisualizar, r->sTabla, r->sOrden, r->sCondicion, r->sCondicionSQL,
                    &w);
    const QByteArray* pRef = nullptr;
    for (int i = 0; i < v.ValDefs.Count(); ++i) {
        const TValDefQue& d = *v.ValDefs[i];
        NuevoValDef(-1, d.RetornaValdef(l), d.sCondicion, sVar, pRef, -1, &w);
        // Same scheme as for the codes: the first default value has no reference, the later ones
        // take that of v's first.
        if (i == 0) pRef = CodigoReferencia(d);
        TValDefQue& n = *w.ValDefs.Last();
        for (const auto& h : d.ilValDef)
            if (h->nIdioma != l) n.GuardaValdef(h->nIdioma, h->sValDef);
    }
}

namespace {

// Every place of a question, header and footer included, that holds v.
void ReemplazaEnPreguntas(const TVariableQue* v, TVariableQue* w)
{
    // Questions hold plain pointers to fields, so any place left with v would dangle once v is
    // freed. The swap is made in position, which keeps the order of fields in the question, and
    // goes through the whole list without stopping at the first match.
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto reemplaza = [&](TPregunta* q) {
        if (!q) return;
        for (int i = 0; i < q->ListVar.Count(); ++i)
            if (q->ListVar[i] == v) q->ListVar.SetItems(i, w);
    };
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) reemplaza(q.get());
    reemplaza(e->idEncabezado.get());
    reemplaza(e->idPie.get());
}

}   // namespace

// A field that is not registered, or a new one that can't be fetched, ends the change before v or
// the questions are touched. From the deletion on, the caller's pointer is invalid too.
void CambiaTipoVariable(TVariableQue* v, TTipoVar t)
{
    const int n = IndiceRegistro(v);
    if (n < 0) return;
    // From here until the deletion the registry holds two fields created with the same name, so
    // the steps between work with the pointers v and w, not with the name.
    const int nw = NuevaVariable(v->sNomVar, t, true);
    TVariableQue* w = DameVariable(nw);
    if (!w) return;
    CopiaPropiedadesVariable(*v, *w);
    CopiaCodigosVariable(*v, *w);
    CopiaGruposYReferencias(*v, *w);
    CopiaTextosVariable(*v, *w);
    CopiaLogicaVariable(*v, *w);
    ReemplazaEnPreguntas(v, w);
    if (w->Tipo != tvAlf) {
        // The two lengths go in as v's values and come back computed for w's type and codes; w
        // must therefore have its codes by now. A text field keeps the copied sizes.
        int nLon1 = v->nLon1, nLon2 = v->nLon2;
        w->nTamCamGra = CalculaTamCamGra(-1, nLon1, nLon2, w);
        w->nLon1 = nLon1;
        w->nLon2 = nLon2;
    }
    // Fields that take their codes from v are found by its name, which is saved and compared while
    // v still exists. v and w are left out, as w carries a copy of v's own link.
    const QString sNombre = v->sNomVar;
    TListaRef<TVariableQue> enlazadas;
    for (int i = 0; i < NumVariables(); ++i) {
        TVariableQue* x = DameVariable(i);
        if (x != v && x != w && x->sVarEnlaceCod == sNombre) enlazadas.Add(x);
    }
    // Keeps the registry number. With v at 4 and w created at 20, w moves to 4, v is pushed to 5,
    // and 5 is deleted. Deleting first would shift the numbers that the move relies on.
    MueveVariableRegistro(nw, n);
    BorraVariableRegistro(n + 1);   // frees v
    v = nullptr;
    for (TVariableQue* x : enlazadas) {
        // A linked field without sVarAbiertas is joined to w's code list, unless it already uses
        // it; one with sVarAbiertas gets its codes through CopiaCodigos, which works by name and
        // so has to wait until v is gone.
        if (x->sVarAbiertas.isEmpty()) {
            if (x->Codigos != w->Codigos) x->EnlazaCodigos(*w);
        } else {
            CopiaCodigos(x->sNomVar, w->sNomVar, true);
        }
        x->sVarEnlaceCod = w->sNomVar;
    }
    // Comes last, when registry, questions and links all point to w.
    OrdenarTodo();
}
