/*
 * Holds the editing state in one global, gEdicion, and gives access to it: the open study, the
 * registry of variables, the registries of images, sounds and videos, and the study's styles,
 * codes and automatic texts. Variables are found by name through an index that must be told of
 * each addition, removal or rename. Media are searched one by one, unless a TSesionIndiceMedios is
 * alive and keeps indexes for them. Lookups by name give a position or -1, and the functions that
 * change a registry also bring its index up to date or invalidate it.
 */
#include "model/EstudioActual.h"

#include "common/Globales.h"
#include "common/Misc.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"

TEstadoEdicion gEdicion;

// The index keeps no list of its own to walk: it reads count, name and identity through these
// functions, which hold this. The object must therefore stay at its address while the index is
// used.
TEstadoEdicion::TEstadoEdicion()
    : IndiceVariables({[this] { return Variables.Count(); },
                       [this](int n) -> const QString& { return Variables[n]->sNomVar; },
                       [this](int n) -> const void* { return Variables[n]; }})
{
}
// The body runs before the members are destroyed, so the registries still exist while the study
// goes.
TEstadoEdicion::~TEstadoEdicion()
{
    // The study's questions take their media out of the registries.
    pEstudio.reset();
}

// The study goes first because its questions take their media out of the registries as they are
// freed; the registries are emptied after that.
void ReiniciarEstadoEdicion()
{
    LiberaEstudio();
    LiberaRegistros();
    gEdicion.nIdiomaEdicion = 1;
    gEdicion.sDirEstudio.clear();
    gEdicion.sDirEstudioAnt.clear();
    gEdicion.slNombresMediaRehusados.clear();
}

TEstudioQue* DameEstudio() { return gEdicion.pEstudio.get(); }

void LiberaEstudio() { gEdicion.pEstudio.reset(); }

// Creating means starting from empty registries, so anything still registered is freed here.
void CreaRegistros() { LiberaRegistros(); }

void LiberaRegistros()
{
    // One by one, so that a field that fails to free does not stop the rest.
    for (int i = 0; i < gEdicion.Variables.Count(); ++i) {
        try {
            gEdicion.Variables.Reemplazar(i, nullptr);
        } catch (...) {
        }
    }
    gEdicion.Variables.Clear();
    gEdicion.IndiceVariables.Invalida();
    gEdicion.OlvidaCompilaciones();
    gEdicion.Videos.Clear();
    gEdicion.Sonidos.Clear();
    gEdicion.Imagenes.Clear();
    // The index object itself stays, since a session may still be open; only its three indexes are
    // invalidated.
    InvalidaIndicesMedios();
}

int NumVariables() { return gEdicion.Variables.Count(); }

TVariableQue* DameVariable(int nNum) { return gEdicion.Variables.Dame(nNum); }

int BuscaVariable(const QString& sNombre) { return gEdicion.IndiceVariables.Busca(sNombre); }

// Takes ownership and returns the position, which the variable also keeps in nNumVar. The index is
// told after the variable is in the list, because it reads the name from there.
int RegistraVariable(std::unique_ptr<TVariableQue> v)
{
    TVariableQue* p = v.get();
    const int n = gEdicion.Variables.Add(std::move(v));
    p->nNumVar = n;
    gEdicion.IndiceVariables.Anyadido(n);
    gEdicion.OlvidaCompilaciones();   // a kept compile may have missed the new name
    return n;
}

// The variable is taken out but not destroyed: release gives up the ownership, so whoever holds
// the pointer must free it.
void QuitaVariableRegistro(int nNum)
{
    // This is the count before the removal. With 5 entries, taking out 4 only trims the index,
    // while taking out 2 changes the positions of those behind it and invalidates the index.
    const int n = gEdicion.Variables.Count();
    if (nNum >= 0 && nNum < n) static_cast<void>(gEdicion.Variables.Extraer(nNum).release());
    // The last entry out leaves the index in step with the others.
    if (nNum == n - 1) gEdicion.IndiceVariables.Recortado(nNum);
    else gEdicion.IndiceVariables.Invalida();
    gEdicion.OlvidaCompilaciones();
}

// To be called when a registered variable changes its name by a way that does not pass through the
// registry; kept compiles are forgotten too, as they may depend on the old name.
void InvalidaIndiceVariables()
{
    gEdicion.IndiceVariables.Invalida();
    gEdicion.OlvidaCompilaciones();
}

namespace {

// A position out of range gives null, so the -1 of a failed search can be passed straight in.
template <typename T>
T* DameDe(const TListaRef<T>& l, int n)
{
    return n >= 0 && n < l.Count() ? l[n] : nullptr;
}

template <typename T>
void QuitaDe(TListaRef<T>& l, int n)
{
    if (n >= 0 && n < l.Count()) l.Delete(n);
}

// From the end: a question's media were registered last.
template <typename T>
int IndiceDe(const TListaRef<T>& l, const T* p)
{
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i] == p) return i;
    return -1;
}

// The first entry with the name wins when several share it.
template <typename T>
int BuscaNombreDe(const TListaRef<T>& l, const QString& sNombre)
{
    for (int i = 0; i < l.Count(); ++i)
        if (MismoNombre(l[i]->sNombre, sNombre)) return i;
    return -1;
}

// The functions keep a reference to the list, so it must outlive the index; the lists used here
// belong to the global gEdicion.
template <typename T>
TIndiceNombres IndiceDeLista(const TListaRef<T>& l)
{
    TIndiceNombres x({[&l] { return l.Count(); }, [&l](int n) -> const QString& { return l[n]->sNombre; },
                      [&l](int n) -> const void* { return l[n]; }});
    x.IndexaCola();
    return x;
}

struct TIndicesMedios {
    TIndiceNombres Imagenes = IndiceDeLista(gEdicion.Imagenes);
    TIndiceNombres Sonidos = IndiceDeLista(gEdicion.Sonidos);
    TIndiceNombres Videos = IndiceDeLista(gEdicion.Videos);
};
// Sessions may nest. The first builds the indexes (0 to 1), an inner one reuses them (1 to 2), and
// they are freed only when the count is back at 0.
int nSesionesMedios = 0;
std::unique_ptr<TIndicesMedios> pIndicesMedios;

// Through the index while a session lives; a hit whose name changed since
// it was indexed is looked up again in full.
template <typename T>
int BuscaMedio(const TListaRef<T>& l, TIndiceNombres TIndicesMedios::*pIndice, const QString& sNombre)
{
    if (!pIndicesMedios) return BuscaNombreDe(l, sNombre);
    TIndiceNombres& x = (*pIndicesMedios).*pIndice;
    const int n = x.Busca(sNombre);
    // Only a hit is checked against the current name. A miss is returned as it comes, so a medium
    // that gets a new name has to be reported with NombradoUltimoMedio or InvalidaIndicesMedios.
    if (n < 0 || MismoNombre(l[n]->sNombre, sNombre)) return n;
    x.Invalida();
    return x.Busca(sNombre);
}

}   // namespace

TSesionIndiceMedios::TSesionIndiceMedios()
{
    if (nSesionesMedios++ == 0) pIndicesMedios = std::make_unique<TIndicesMedios>();
}

TSesionIndiceMedios::~TSesionIndiceMedios()
{
    if (--nSesionesMedios == 0) pIndicesMedios.reset();
}

void InvalidaIndicesMedios()
{
    if (!pIndicesMedios) return;
    pIndicesMedios->Imagenes.Invalida();
    pIndicesMedios->Sonidos.Invalida();
    pIndicesMedios->Videos.Invalida();
}

// Covers just the last medium registered of its kind, 'I', 'S' or 'V'; an unknown letter
// invalidates the three indexes. Does nothing outside a session.
void NombradoUltimoMedio(char cTipo)
{
    if (!pIndicesMedios) return;
    if (cTipo == 'I') pIndicesMedios->Imagenes.RenombradoUltimo();
    else if (cTipo == 'S') pIndicesMedios->Sonidos.RenombradoUltimo();
    else if (cTipo == 'V') pIndicesMedios->Videos.RenombradoUltimo();
    else InvalidaIndicesMedios();
}

int BuscaImagenRegistro(const QString& sNombre) { return BuscaMedio(gEdicion.Imagenes, &TIndicesMedios::Imagenes, sNombre); }
int BuscaSonidoRegistro(const QString& sNombre) { return BuscaMedio(gEdicion.Sonidos, &TIndicesMedios::Sonidos, sNombre); }
int BuscaVideoRegistro(const QString& sNombre) { return BuscaMedio(gEdicion.Videos, &TIndicesMedios::Videos, sNombre); }

int BuscaElemento(const QString& sNombre, QString& sTipo)
{
    // The order decides when a name is repeated: a variable and an image with the same name give
    // "var". On a miss sTipo keeps what it had.
    const std::pair<int (*)(const QString&), const char*> aBusquedas[] = {
        {BuscaVariable, "var"}, {BuscaVideoRegistro, "vid"}, {BuscaSonidoRegistro, "son"}, {BuscaImagenRegistro, "img"}};
    for (const auto& [buscar, sClase] : aBusquedas) {
        const int n = buscar(sNombre);
        if (n >= 0) {
            sTipo = QLatin1String(sClase);
            return n;
        }
    }
    return -1;
}

int NumImagenesRegistro() { return gEdicion.Imagenes.Count(); }
int NumSonidosRegistro() { return gEdicion.Sonidos.Count(); }
int NumVideosRegistro() { return gEdicion.Videos.Count(); }
TImagen* DameImagenRegistro(int nNum) { return DameDe(gEdicion.Imagenes, nNum); }
TSonido* DameSonidoRegistro(int nNum) { return DameDe(gEdicion.Sonidos, nNum); }
TVideo* DameVideoRegistro(int nNum) { return DameDe(gEdicion.Videos, nNum); }
int RegistraImagen(TImagen* p) { return gEdicion.Imagenes.Add(p); }
int RegistraSonido(TSonido* p) { return gEdicion.Sonidos.Add(p); }
int RegistraVideo(TVideo* p) { return gEdicion.Videos.Add(p); }
// Removing an entry changes the positions of those after it, so the indexes cannot be kept; a
// position out of range removes nothing.
void QuitaImagenRegistro(int nNum)
{
    QuitaDe(gEdicion.Imagenes, nNum);
    InvalidaIndicesMedios();
}
void QuitaSonidoRegistro(int nNum)
{
    QuitaDe(gEdicion.Sonidos, nNum);
    InvalidaIndicesMedios();
}
void QuitaVideoRegistro(int nNum)
{
    QuitaDe(gEdicion.Videos, nNum);
    InvalidaIndicesMedios();
}

int IndiceRegistro(const TVariableQue* p)
{
    for (int i = gEdicion.Variables.Count() - 1; i >= 0; --i)
        if (gEdicion.Variables[i] == p) return i;
    return -1;
}
int IndiceRegistro(const TImagen* p) { return IndiceDe(gEdicion.Imagenes, p); }
int IndiceRegistro(const TSonido* p) { return IndiceDe(gEdicion.Sonidos, p); }
int IndiceRegistro(const TVideo* p) { return IndiceDe(gEdicion.Videos, p); }

int NumCodigos(int nVar)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->Codigos->Count() : 0;
}

QString ConvierteOrdenIndices(int nVar, const QString& sOrden)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? ConvierteOrdenIndices(*v, sOrden) : QString();
}

// Changes an order written with 1-based groups and code names into 0-based positions. With codes
// 1, 2 and A, "2G;a" gives "1G;2": group 2 becomes 1, and "a" matches the third code without
// regard to case. One item that cannot be converted empties the whole result.
QString ConvierteOrdenIndices(const TVariableQue& v, const QString& sOrden)
{
    QStringList sl;
    for (const QString& sItem : sOrden.split(u';')) {
        if (sItem.contains(u'G')) {
            bool ok = false;
            const int n = sItem.left(sItem.size() - 1).toInt(&ok);
            if (!ok) return QString();
            sl << QString::number(n - 1) + u'G';
            continue;
        }
        int nCod = -1;
        for (int c = 0; c < v.Codigos->Count() && nCod < 0; ++c)
            if (v.Codigos->GetItems(c)->DefCod.compare(sItem, Qt::CaseInsensitive) == 0) nCod = c;
        if (nCod < 0) return QString();
        sl << QString::number(nCod);
    }
    return sl.join(u';');
}

int DameGrupoCodigo(int nVar, int nCod)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v || nCod < 0 || nCod >= v->Codigos->Count()) return 0;
    return v->Codigos->GetItems(nCod)->nGrupo;
}

// nGrupo is a 0-based position in GrupCod, and the result is the idgrupo stored there; 0 stands
// for no variable or no such group.
int DameIdGrupoCodigos(int nVar, int nGrupo)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v || nGrupo < 0 || nGrupo >= v->GrupCod.Count()) return 0;
    return v->GrupCod[nGrupo]->idgrupo;
}

TTablaitems* DameTablaItemsNum(int n)
{
    // The last table with that number: searched from the end, where a table
    // being read stands.
    if (const TEstudioQue* e = DameEstudio())
        for (int i = e->ListTablasItems.Count() - 1; i >= 0; --i)
            if (e->ListTablasItems[i]->nTablaitems == n) return e->ListTablasItems[i];
    return nullptr;
}

// Returns the style's ID, not its position. Only name, size, color, bold, italic and alignment
// count, so styles that differ in underline or borders are taken as equal.
int BuscaEstiloIgual(const TEstilo* e)
{
    const TEstudioQue* est = DameEstudio();
    if (!e || !est) return -1;
    for (const auto& s : est->ListEstilos)
        if (MismoNombre(s->Name, e->Name) && s->Size == e->Size && s->Color == e->Color &&
            s->bNegrita == e->bNegrita && s->bCursiva == e->bCursiva && s->nAlineacion == e->nAlineacion)
            return s->ID;
    return -1;
}

int BuscaEstiloFuente(const TFuente& f)
{
    const TEstudioQue* est = DameEstudio();
    if (!est) return -1;
    // Style is compared with one value at a time: a bold font matches only a style with bNegrita
    // set and the other three flags off. The font name must be identical here, case included.
    for (const auto& s : est->ListEstilos)
        if (s->Name == f.Name && s->Size == f.Size && s->Color == f.Color && s->bNegrita == (f.Style == fsBold) &&
            s->bCursiva == (f.Style == fsItalic) && s->btachado == (f.Style == fsStrikeOut) &&
            s->bsub == (f.Style == fsUnderline))
            return s->ID;
    return -1;
}

// sNombre is left untouched when there is no study or no style with that ID, so the caller can put
// a default in it beforehand.
void DameNombreEstilo(int nID, QString& sNombre)
{
    if (const TEstudioQue* est = DameEstudio())
        if (const TEstilo* s = est->RetornaEstilo(nID)) sNombre = s->Nombre;
}

namespace {
TTXTAuto* BuscaAuto(const TListaPropia<TTXTAuto>& l, int id)
{
    for (const auto& t : l)
        if (t->id == id) return t.get();
    return nullptr;
}
}   // namespace

// Texts and pages live in separate lists, so an id is only meaningful together with the function
// that looks it up.
TTXTAuto* BuscaTextoAuto(int id)
{
    const TEstudioQue* e = DameEstudio();
    return e ? BuscaAuto(e->ilTextosAuto, id) : nullptr;
}

TTXTAuto* BuscaPagAuto(int id)
{
    const TEstudioQue* e = DameEstudio();
    return e ? BuscaAuto(e->ilPagAuto, id) : nullptr;
}

// Joins the lines of the first script block and leaves breaks outside it:
// "a\n<script>x\r\ny</script>\nb" keeps the breaks next to a and b, and the block becomes
// "<script>xy</script>". A text without breaks or without a closed block comes back unchanged.
QString QuitaSaltosLineaScript(const QString& sTexto)
{
    const int nIni = sTexto.indexOf(QLatin1String("<script"));
    if (nIni < 0 || (!sTexto.contains(u'\r') && !sTexto.contains(u'\n'))) return sTexto;
    const QString sFin = QStringLiteral("</script>");
    const int nFin = sTexto.indexOf(sFin, nIni);
    if (nFin < 0) return sTexto;
    const QString sParte = sTexto.mid(nIni, nFin + sFin.size() - nIni);
    QString sLimpia = sParte;
    sLimpia.remove(QLatin1String("\r\n")).remove(u'\r').remove(u'\n');
    QString s = sTexto;
    // The replacement goes by content, so further copies of the same block, in any case, are
    // changed too.
    return s.replace(sParte, sLimpia, Qt::CaseInsensitive);
}

// The folder is stored before the notice, so that whoever reacts to it reads the new one.
void PonCarpetaEstudio(const QString& sCarpeta)
{
    gEdicion.sDirEstudio = sCarpeta;
    AvisaEstadoCambiado();
}
