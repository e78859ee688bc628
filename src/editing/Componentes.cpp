/*
 * Creates, finds, counts, deletes and moves the texts, images, sounds, videos and answer fields of
 * a question. A component lives in the list of its kind, and an entry in ListCompo points to it by
 * kind and 1-based index, so an operation that adds or removes one has to touch both lists. The
 * four owned kinds share the templates below, which reach list, own number and registry through
 * TClase. Answer fields are handled apart, because ListVar refers to fields that belong to the
 * registry, and their moves rebuild ListVar from the order of the entries. Images, sounds and
 * videos are registered after they are placed.
 */
#include "editing/Componentes.h"

#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/SaltosFiltros.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"

#include <QFileInfo>

namespace {

// Per-kind list and own number of the owned components.
template <typename T>
struct TClase;
// Texts have no registry to leave, so Desregistra is empty; it exists so that Borra can call it
// for whatever kind it is given.
template <>
struct TClase<TTexto> {
    static constexpr TTipoComp Tipo = Tctexto;
    static TListaPropia<TTexto>& Lista(TPregunta& q) { return q.ListText; }
    static int& Numero(TTexto& c) { return c.nTex; }
    static void Desregistra(TTexto*) {}
};
template <>
struct TClase<TImagen> {
    static constexpr TTipoComp Tipo = TcImagen;
    static TListaPropia<TImagen>& Lista(TPregunta& q) { return q.ListImg; }
    static int& Numero(TImagen& c) { return c.nImg; }
    static void Desregistra(TImagen* c) { QuitaImagenRegistro(IndiceRegistro(c)); }
};
template <>
struct TClase<TSonido> {
    static constexpr TTipoComp Tipo = TcSonido;
    static TListaPropia<TSonido>& Lista(TPregunta& q) { return q.ListSon; }
    static int& Numero(TSonido& c) { return c.nSon; }
    static void Desregistra(TSonido* c) { QuitaSonidoRegistro(IndiceRegistro(c)); }
};
template <>
struct TClase<TVideo> {
    static constexpr TTipoComp Tipo = TcVideo;
    static TListaPropia<TVideo>& Lista(TPregunta& q) { return q.ListVideo; }
    static int& Numero(TVideo& c) { return c.nVid; }
    static void Desregistra(TVideo* c) { QuitaVideoRegistro(IndiceRegistro(c)); }
};

// Sets the study's modified flag; without a study it does nothing.
void Modificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// Texts and images take the header and footer as question -1 and -2.
TPregunta* PreguntaConEncabezado(int nPag, int nPreg)
{
    return nPreg == -1 || nPreg == -2 ? DameEncabezadoPie(nPreg) : DamePregunta(nPag, nPreg);
}

int BuscaEntrada(const TPregunta& q, int nIndice, TTipoComp Tipo)
{
    if (nIndice == 0) nIndice = 1;
    for (int i = 0; i < q.ListCompo.Count(); ++i)
        if (q.ListCompo[i]->nIndice == nIndice && q.ListCompo[i]->Tipo == Tipo) return i;
    return -1;
}

void AnyadeEntrada(TPregunta& q, int nIndice, TTipoComp Tipo)
{
    auto c = std::make_unique<TComp>();
    c->nIndice = nIndice;
    c->Tipo = Tipo;
    q.ListCompo.Add(std::move(c));
}

// Takes ownership of the component and puts it last, both in its list and in the display order.
// The number is read before the Add, so with two texts present the new one gets number 3 and an
// entry with index 3. The returned pointer stays valid because the object itself does not move,
// and callers use it to register the component.
template <typename T>
T* Coloca(TPregunta& q, std::unique_ptr<T> c)
{
    T* p = c.get();
    TClase<T>::Numero(*p) = TClase<T>::Lista(q).Count() + 1;
    TClase<T>::Lista(q).Add(std::move(c));
    AnyadeEntrada(q, TClase<T>::Numero(*p), TClase<T>::Tipo);
    Modificado();
    return p;
}

template <typename T>
T* Dame(TPregunta* q, int nIndice)
{
    return q ? TClase<T>::Lista(*q).Dame(nIndice - 1) : nullptr;
}

template <typename T>
int Cuenta(TPregunta* q)
{
    return q ? TClase<T>::Lista(*q).Count() : 0;
}

template <typename T>
void Borra(TPregunta* q, int nIndice)
{
    if (!q || nIndice < 1 || nIndice > TClase<T>::Lista(*q).Count()) return;
    // The registry is told first, while the object still exists: its registry index is looked up
    // from the pointer, which is no longer usable after the Delete.
    TClase<T>::Desregistra(TClase<T>::Lista(*q)[nIndice - 1]);
    TClase<T>::Lista(*q).Delete(nIndice - 1);
    const int nEntrada = BuscaEntrada(*q, nIndice, TClase<T>::Tipo);
    if (nEntrada >= 0) q->ListCompo.Delete(nEntrada);
    Modificado();
}

// The k-th entry of the kind gets index k, the k-th object own number k.
template <typename T>
void Renumera(TPregunta& q)
{
    int k = 0;
    for (const auto& c : q.ListCompo)
        if (c->Tipo == TClase<T>::Tipo) c->nIndice = ++k;
    k = 0;
    for (const auto& c : TClase<T>::Lista(q)) TClase<T>::Numero(*c) = ++k;
}

// The entry at position s of the source is a component of kind T.
template <typename T>
bool EntradaDe(TPregunta& q, int s)
{
    if (s < 0 || s >= q.ListCompo.Count()) return false;
    const TComp& c = *q.ListCompo[s];
    return c.Tipo == TClase<T>::Tipo && c.nIndice >= 1 && c.nIndice <= TClase<T>::Lista(q).Count();
}

// Moves a text or medium from position s of one question behind position t of
// another (t -1: before every component).
template <typename T>
void Mueve(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t)
{
    constexpr bool fTexto = TClase<T>::Tipo == Tctexto;
    TPregunta* o = DamePregunta(nPagO, nPregO);
    TPregunta* d = DamePregunta(nPagD, nPregD);
    if (!o || !d || d->Bloque == 1 || t < -1) return;
    // A text move is refused when t lies beyond the destination's entries. For a medium t has no
    // upper limit here and is cut to the end where it is used.
    if (fTexto ? t > d->ListCompo.Count() : s > o->ListCompo.Count()) return;
    if (o == d) {
        // Within a question only the display order changes, whatever the kind at s.
        if (s < 0 || s >= o->ListCompo.Count()) return;
        t = std::min(t, o->ListCompo.Count() - 1);
        // Taking the entry out shifts the later ones up, so a move down needs no correction. With
        // A B C D, s = 0 and t = 2 gives B C A D, and s = 3 and t = 0 goes to position 1 and gives
        // A D B C.
        o->ListCompo.Move(s, t < s ? t + 1 : t);
        if (!fTexto) Modificado();
        return;
    }
    // Nothing has been taken out yet at this point, so a refused move leaves both questions as
    // they were.
    if (!EntradaDe<T>(*o, s)) return;
    std::unique_ptr<TComp> entrada = o->ListCompo.Extraer(s);
    // The entry's index finds the object, so this has to come before Renumera, which rewrites the
    // indexes of the source question.
    std::unique_ptr<T> c = TClase<T>::Lista(*o).Extraer(entrada->nIndice - 1);
    Renumera<T>(*o);
    // The component goes last in the destination's list whatever its display position; the number
    // and the entry's index are set to the same value to keep the two linked.
    TClase<T>::Numero(*c) = TClase<T>::Lista(*d).Count() + 1;
    entrada->nIndice = TClase<T>::Numero(*c);
    if constexpr (fTexto) {
        c->nPag = nPagD;
        // A destination given as question 0 is recorded in the text as question 1.
        c->nPreg = nPregD == 0 ? 1 : nPregD;
    }
    TClase<T>::Lista(*d).Add(std::move(c));
    // The entry goes behind t, or last if t is too large. With three entries t = -1 gives 0, t = 0
    // gives 1 and t = 3 gives 3.
    const int nPos = d->ListCompo.Count() == 0 ? 0 : std::min(t + 1, d->ListCompo.Count());
    d->ListCompo.Insert(nPos, entrada.release());
    Modificado();
}

// ListVar in the order of its entries; the k-th variable entry gets index k and
// its variable nVari k. A variable no entry points to leaves the list.
void RehaceListVar(TPregunta& q)
{
    // The copy is needed because the entries still hold indexes into the old order while ListVar
    // is refilled. With fields A, B, C and entries 3 and 1, ListVar becomes C, A, the entries
    // become 1 and 2, and B drops out. Entries with an index out of range are passed over.
    const TListaRef<TVariableQue> anterior = q.ListVar;
    q.ListVar.Clear();
    for (const auto& c : q.ListCompo) {
        if (c->Tipo != TcVariable || c->nIndice < 1 || c->nIndice > anterior.Count()) continue;
        TVariableQue* v = anterior[c->nIndice - 1];
        c->nIndice = q.ListVar.Add(v) + 1;
        v->nVari = c->nIndice;
    }
}

// Together with fSistema this description is how the filter is recognised later, so changing it
// would leave filters that already carry the old one in place.
const QString sPanelOculto = QStringLiteral("Panel oculto");

// The system filter of the hidden panel follows the field into its question.
void FiltroPanelOculto(TVariableQue& v, const TPregunta& q)
{
    // Runs backwards so that a deletion does not shift the filters still to be visited.
    for (int i = v.Filtros.Count() - 1; i >= 0; --i)
        if (v.Filtros[i]->sDescrip == sPanelOculto && v.Filtros[i]->fSistema) v.Filtros.Delete(i);
    // A question without a hidden panel needs no such filter, so removing the old one is all there
    // is to do.
    if (!q.Oculta) return;
    const int n = IndiceRegistro(&v);
    NuevoFiltro(n, QStringLiteral("?"), q.Oculta->sCondicion, sPanelOculto, QStringLiteral("var"), -1, &v);
    // The filter just added is the last one. It needs the system mark, since the loop above
    // ignores filters without it when the field moves again.
    PonSistemaFiltro(n, v.Filtros.Count() - 1, QStringLiteral("var"), true);
}

QString Numerado(const char* sBase, int n) { return Tr(sBase) + u' ' + QString::number(n); }

}   // namespace

void NuevoTexto(int nPag, int nPreg, const QString& sTexto)
{
    TEstudioQue* e = DameEstudio();
    TPregunta* q = PreguntaConEncabezado(nPag, nPreg);
    if (!q) return;
    auto t = std::make_unique<TTexto>(q);
    // A text takes its ID from the study's text counter, unlike images, sounds and videos, which
    // take theirs from e->ID; that counter is advanced here all the same.
    t->ID = ++e->nTex;
    ++e->ID;
    // The initial text doubles as the name, and this is the name DameTextoNom compares, exactly
    // and with case.
    t->sNombre = sTexto;
    t->PosX = 5;
    t->PosY = 5;
    t->LongX = 25;
    t->LongY = 20;
    t->nPag = nPag;
    t->nPreg = nPreg;
    t->Fuente = q->Fuente;
    t->GuardaTexto(gEdicion.nIdiomaEdicion, sTexto);
    Coloca(*q, std::move(t));
}

TTexto* DameTexto(int nPag, int nPreg, int nIndice) { return Dame<TTexto>(PreguntaConEncabezado(nPag, nPreg), nIndice); }

TTexto* DameTextoNom(const QString& sNombre)
{
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg)
            for (const auto& t : q->ListText)
                if (t->sNombre == sNombre) return t.get();
    return nullptr;
}

int NumTextos(int nPag, int nPreg) { return Cuenta<TTexto>(PreguntaConEncabezado(nPag, nPreg)); }
void BorraTexto(int nPag, int nPreg, int nIndice) { Borra<TTexto>(PreguntaConEncabezado(nPag, nPreg), nIndice); }
void MueveTexto(int a, int b, int s, int c, int d, int t) { Mueve<TTexto>(a, b, s, c, d, t); }

void NuevaImagen(int nPag, int nPreg, const QString& sFichero)
{
    TEstudioQue* e = DameEstudio();
    TPregunta* q = PreguntaConEncabezado(nPag, nPreg);
    if (!q) return;
    auto im = std::make_unique<TImagen>(q);
    im->ID = e->ID++;
    // Header and footer are recognised by pointer, not by the arguments. Their images are numbered
    // by their own list, so a header with one image names the next one "Imagen encabezado 2"
    // before translation. Other images use the study's counter.
    if (q == DameEncabezadoPie(-1)) {
        im->sNombre = Numerado("Imagen encabezado", q->ListImg.Count() + 1);
        im->nPreg = -1;
    } else if (q == DameEncabezadoPie(-2)) {
        im->sNombre = Numerado("Imagen pie", q->ListImg.Count() + 1);
        im->nPreg = -2;
    } else {
        im->sNombre = Numerado("Imagen", e->nImg + 1);
        im->nPreg = q->nPreg;
    }
    // Counts header and footer images too, so the numbers in ordinary image names can have gaps.
    // Deleting an image does not lower it.
    ++e->nImg;
    im->nPag = q->nPag;
    im->PosX = 30;
    im->PosY = 30;
    im->sFichero = sFichero;
    if (!sFichero.isEmpty()) {
        im->Imagen.load(sFichero);
        const QString sExt = QFileInfo(sFichero).suffix().toUpper();
        // The type follows the extension whatever its case: logo.gif gives 2, foto.jpg gives 1 and
        // a .png gives 0. With no file name the type keeps its initial value.
        im->nTipo = sExt == QLatin1String("GIF") ? 2 : sExt == QLatin1String("JPG") ? 1 : 0;
    }
    RegistraImagen(Coloca(*q, std::move(im)));
}

TImagen* DameImagen(int nPag, int nPreg, int nIndice) { return Dame<TImagen>(PreguntaConEncabezado(nPag, nPreg), nIndice); }
int NumImagenes(int nPag, int nPreg) { return Cuenta<TImagen>(PreguntaConEncabezado(nPag, nPreg)); }
void BorraImagen(int nPag, int nPreg, int nIndice) { Borra<TImagen>(DamePregunta(nPag, nPreg), nIndice); }
void MueveImagen(int a, int b, int s, int c, int d, int t) { Mueve<TImagen>(a, b, s, c, d, t); }

namespace {

// A sound or video: named after the study's counter, 40 by 40 at (30, 30).
template <typename T>
T* NuevoMedio(int nPag, int nPreg, const QString& sFichero, const char* sBase, int& nContador)
{
    TEstudioQue* e = DameEstudio();
    TPregunta* q = DamePregunta(nPag, nPreg);
    if (!q) return nullptr;
    auto m = std::make_unique<T>(q);
    m->ID = e->ID++;
    // nContador is the study's own sound or video counter, passed by reference. It advances after
    // the question has been found, so a failed call uses up no number.
    m->sNombre = Numerado(sBase, ++nContador);
    m->PosX = 30;
    m->PosY = 30;
    m->LongX = 40;
    m->LongY = 40;
    m->nPag = q->nPag;
    m->nPreg = q->nPreg;
    m->sFichero = sFichero;
    return Coloca(*q, std::move(m));
}

}   // namespace

void NuevoSonido(int nPag, int nPreg, const QString& sFichero)
{
    // The study is tested here because its counter is passed on by reference and NuevoMedio uses
    // the study without a test of its own.
    if (TEstudioQue* e = DameEstudio())
        if (TSonido* s = NuevoMedio<TSonido>(nPag, nPreg, sFichero, "Sonido", e->nSon)) RegistraSonido(s);
}

TSonido* DameSonido(int nPag, int nPreg, int nIndice) { return Dame<TSonido>(DamePregunta(nPag, nPreg), nIndice); }
int NumSonidos(int nPag, int nPreg) { return Cuenta<TSonido>(DamePregunta(nPag, nPreg)); }
void BorraSonido(int nPag, int nPreg, int nIndice) { Borra<TSonido>(DamePregunta(nPag, nPreg), nIndice); }
void MueveSonido(int a, int b, int s, int c, int d, int t) { Mueve<TSonido>(a, b, s, c, d, t); }

void NuevoVideo(int nPag, int nPreg, const QString& sFichero)
{
    if (TEstudioQue* e = DameEstudio())
        if (TVideo* v = NuevoMedio<TVideo>(nPag, nPreg, sFichero, "Vídeo", e->nVid)) RegistraVideo(v);
}

TVideo* DameVideo(int nPag, int nPreg, int nIndice) { return Dame<TVideo>(DamePregunta(nPag, nPreg), nIndice); }
int NumVideos(int nPag, int nPreg) { return Cuenta<TVideo>(DamePregunta(nPag, nPreg)); }
void BorraVideo(int nPag, int nPreg, int nIndice) { Borra<TVideo>(DamePregunta(nPag, nPreg), nIndice); }
void MueveVideo(int a, int b, int s, int c, int d, int t) { Mueve<TVideo>(a, b, s, c, d, t); }

void AnyadeVariablePreg(int nPag, int nPreg, int nNumVar)
{
    TEstudioQue* e = DameEstudio();
    TPregunta* q = DamePregunta(nPag, nPreg);
    TVariableQue* v = DameVariable(nNumVar);
    if (!q || !v) return;
    v->ID = ++e->ID;
    // ListVar stores a reference to the field, which stays in the registry. The position returned
    // by Add plus one is the field's number, and the new entry must carry the same one.
    v->nVari = q->ListVar.Add(v) + 1;
    v->nPag = nPag;
    v->nPreg = q->nPreg;
    AnyadeEntrada(*q, v->nVari, TcVariable);
    Modificado();
}

TVariableQue* DameVariablePreg(int nPag, int nPreg, int nIndice)
{
    const TPregunta* q = DamePregunta(nPag, nPreg);
    return q && nIndice >= 1 && nIndice <= q->ListVar.Count() ? q->ListVar[nIndice - 1] : nullptr;
}

int NumVariablesPreg(int nPag, int nPreg)
{
    const TPregunta* q = DamePregunta(nPag, nPreg);
    return q ? q->ListVar.Count() : 0;
}

void QuitaVariablePreg(int nPag, int nPreg, int nIndice)
{
    TPregunta* q = DamePregunta(nPag, nPreg);
    if (!q || nIndice < 1 || nIndice > q->ListVar.Count()) return;
    TVariableQue* v = q->ListVar[nIndice - 1];
    // Zeros in all three mean that the field is in no question; BorraVariable uses the page and
    // question to find where a field is placed.
    v->nVari = 0;
    v->nPreg = 0;
    v->nPag = 0;
    q->ListVar.Delete(nIndice - 1);
    const int nEntrada = BuscaEntrada(*q, nIndice, TcVariable);
    if (nEntrada >= 0) q->ListCompo.Delete(nEntrada);
    Modificado();
}

void MueveVariable(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t, bool fAntes)
{
    TPregunta* o = DamePregunta(nPagO, nPregO);
    TPregunta* d = DamePregunta(nPagD, nPregD);
    if (!o || !d || d->Bloque == 1 || t > d->ListCompo.Count() || t < -1) return;
    if (s < 0 || s >= o->ListCompo.Count()) return;
    const int nIndice = o->ListCompo[s]->nIndice;
    const bool fVariable = o->ListCompo[s]->Tipo == TcVariable;
    // Tested before either question changes, since the index is used below to read ListVar.
    if (fVariable && (nIndice < 1 || nIndice > o->ListVar.Count())) return;
    if (o == d) {
        // Moving up, the entry lands behind t, or at t itself with fAntes: from s = 3 with t = 1
        // it goes to 2, or to 1 with fAntes. Moving down it takes position t in both cases.
        if (t < s && !fAntes) ++t;
        if (t == s) return;
        // Brings t = -1 and t equal to the entry count, both accepted above, into the valid range.
        t = std::clamp(t, 0, o->ListCompo.Count() - 1);
        o->ListCompo.Move(s, t);
        RehaceListVar(*o);
        Modificado();
        return;
    }
    // Within a question any kind of entry can be reordered here, but just fields pass to another
    // question.
    if (!fVariable) return;
    TVariableQue* v = o->ListVar[nIndice - 1];
    std::unique_ptr<TComp> entrada = o->ListCompo.Extraer(s);
    // The entry is already out, so the rebuild finds nothing pointing to the field, drops it from
    // the source's ListVar and closes the gap in the numbers.
    RehaceListVar(*o);
    v->nVari = d->ListVar.Add(v) + 1;
    v->nPag = nPagD;
    v->nPreg = nPregD;
    entrada->nIndice = v->nVari;
    d->ListCompo.Add(std::move(entrada));
    // The entry was added last and now goes behind t. With three entries before and t = 1 it moves
    // from position 3 to 2. The rebuild that follows then numbers the fields in display order.
    d->ListCompo.Move(d->ListCompo.Count() - 1, std::min(t + 1, d->ListCompo.Count() - 1));
    RehaceListVar(*d);
    FiltroPanelOculto(*v, *d);
    Modificado();
}

bool BorraVariable(const QString& sNombre)
{
    const int n = BuscaVariable(sNombre);
    TVariableQue* v = DameVariable(n);
    if (!v) return false;
    if (TPregunta* q = DamePregunta(v->nPag, v->nPreg)) {
        const int k = q->ListVar.IndexOf(v);
        if (k >= 0) {
            const int nEntrada = BuscaEntrada(*q, k + 1, TcVariable);
            if (nEntrada >= 0) q->ListCompo.Delete(nEntrada);
            q->ListVar.Delete(k);
            v->nVari = v->nPreg = v->nPag = 0;
            // The later fields of the question move up one.
            for (int j = k; j < q->ListVar.Count(); ++j) {
                // The field now at 0-based position j was at j + 1, so its entry still says j + 2.
                // Going upwards matters: after deleting the first of three, 2 becomes 1 before 3
                // becomes 2, so no two entries share an index when the search runs.
                const int e = BuscaEntrada(*q, j + 2, TcVariable);
                if (e >= 0) q->ListCompo[e]->nIndice = j + 1;
                q->ListVar[j]->nVari = j + 1;
            }
            Modificado();
        }
    }
    // Comes last because v is used up to here, and also runs for a field that is in no question.
    BorraVariableRegistro(n);
    return false;
}

int BuscaIndiceCompo(int nPag, int nPreg, int nIndice, TTipoComp Tipo)
{
    const TPregunta* q = PreguntaConEncabezado(nPag, nPreg);
    return q ? BuscaEntrada(*q, nIndice, Tipo) : -1;
}

TListaMedia* DameListaMedia(int nIndice)
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListMedia.Dame(nIndice - 1) : nullptr;
}

TListaMedia* DameListaMediaNom(const QString& sNombre)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& l : e->ListMedia)
            if (MismoNombre(l->sNombre, sNombre)) return l.get();
    return nullptr;
}

int NumListasMedia()
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListMedia.Count() : 0;
}

void BorraListaMedia(int nIndice)
{
    TEstudioQue* e = DameEstudio();
    if (e && nIndice >= 1 && nIndice <= e->ListMedia.Count()) e->ListMedia.Delete(nIndice - 1);
}
