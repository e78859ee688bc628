/*
 * Holds the editor's state apart from the model: CargaCopias clones each subtable of a table into
 * owned copies, which are then added, removed, moved or cut down to the first as objects of their
 * own. Name lists, one per grid row and found by an integer key, run parallel to the copies, entry
 * i belonging to copy i; BorraCopia and MueveCopia keep both in step, while after AnyadeCopia or
 * DejaPrimeraCopia the caller adjusts the lists itself. Field names are composed from table,
 * subtable and row number, and the generator lists are filled by looking those names up among the
 * variables.
 */
#include "dialogs/itemtables/EstadoCuadro.h"

#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <algorithm>

namespace {

template <typename H>
void CopiaEntradas(const TListaTxt<H>& origen, TListaTxt<H>& destino)
{
    for (const auto& e : origen) {
        auto n = std::make_unique<H>();
        n->nIdioma = e->nIdioma;
        n->Texto() = e->Texto();
        destino.Add(std::move(n));
    }
}

// Falls back to language 1 when there is no study or its language list is empty, so the copying
// loops run at least once.
QList<int> IdiomasEstudio()
{
    QList<int> l;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas) l.append(i->nIdioma);
    if (l.isEmpty()) l.append(1);
    return l;
}

}   // namespace

// Copies member by member, so a member added to TSubTablaitems and edited in the dialog must be
// added here too, or the copy keeps its constructor value. The generator lists are left out on
// purpose of the copy: GeneradoresCopias fills them from the fields that exist.
std::unique_ptr<TSubTablaitems> CopiaSubtabla(const TSubTablaitems& o)
{
    auto s = std::make_unique<TSubTablaitems>();
    s->sNombre = o.sNombre;
    s->id = o.id;
    s->Tipo = o.Tipo;
    s->Tipotabla = o.Tipotabla;
    s->fImprescindible = o.fImprescindible;
    s->fprohibidas = o.fprohibidas;
    s->nTamAlfa = o.nTamAlfa;
    s->fmultilinea = o.fmultilinea;
    s->nlineas = o.nlineas;
    s->fBotones = o.fBotones;
    s->sReparto = o.sReparto;
    s->nOrdenCods = o.nOrdenCods;
    s->sMaximo = o.sMaximo;
    s->sRango = o.sRango;
    s->nespacio = o.nespacio;
    s->sCondicion = o.sCondicion;
    s->sNS = o.sNS;
    s->sNC = o.sNC;
    s->nMosSlider = o.nMosSlider;
    s->nMosCombo = o.nMosCombo;
    s->fEstandar = o.fEstandar;
    s->sSlidValIni = o.sSlidValIni;
    s->nSlidMostrarVal = o.nSlidMostrarVal;
    s->sValIntro = o.sValIntro;
    s->nEstiloCol = o.nEstiloCol;
    s->sClaseCol = o.sClaseCol;

    const QList<int> idiomas = IdiomasEstudio();
    const bool fPHolder = o.HayPHolder();
    for (int n : idiomas) {
        s->GuardaTexExt(n, o.RetornaTexExt(n));
        if (fPHolder) s->GuardaPHolder(n, o.RetornaPHolder(n));
    }
    for (const auto& c : o.Codigos) {
        auto k = std::make_unique<TTXTTICod>();
        for (int n : idiomas) k->GuardaCodigoTI(n, c->RetornaCodigoTI(n));
        k->DefCod = c->DefCod;
        k->sCondicion = c->sCondicion;
        k->nFijo = c->nFijo;
        k->nExcluyente = c->nExcluyente;
        k->nOculta = c->nOculta;
        s->Codigos.Add(std::move(k));
    }
    if (o.Tipotabla == nTablaNormal) {
        for (const auto& r : o.ilReferTic) {
            auto n = std::make_unique<TTXTRefer>();
            n->Condicion = r->Condicion;   // stored with the Spanish operators already
            // A reference has its text per language in ilRefer or, when that list is empty, in the
            // single Referencia; just one of the two is copied.
            if (r->ilRefer.IsEmpty()) n->Referencia = r->Referencia;
            else CopiaEntradas(r->ilRefer, n->ilRefer);
            s->ilReferTic.Add(std::move(n));
        }
        for (const auto& r : o.OrdenCods) {
            auto n = std::make_unique<TOrdenCodQue>();
            n->sOrden = r->sOrden;
            n->sCondicion = r->sCondicion;
            s->OrdenCods.Add(std::move(n));
        }
    }
    CopiaEntradas(o.ilTexto2, s->ilTexto2);
    CopiaEntradas(o.ilTextoControl, s->ilTextoControl);
    CopiaEntradas(o.ilDescrip, s->ilDescrip);
    for (const auto& b : o.ilTextoBotones) {
        if (b->sTexto.trimmed().isEmpty()) continue;
        auto n = std::make_unique<TTXTTIPreg>();
        n->nIdioma = b->nIdioma;
        n->sTexto = b->sTexto;
        s->ilTextoBotones.Add(std::move(n));
    }
    s->Imagenes = o.Imagenes;
    s->tamx = o.tamx;
    s->tamy = o.tamy;
    return s;
}

// The subtable name counts only from two subtables on: "T1" with "A" gives "T1_A" when nSubtablas
// is 2, and plain "T1" when it is 1.
QString PrefijoCampos(const QString& sTabla, const QString& sSub, int nSubtablas)
{
    return nSubtablas > 1 ? sTabla + QLatin1Char('_') + sSub : sTabla;
}

QString NombreCampoFila(const QString& sTabla, const QString& sSub, int nSubtablas, int r)
{
    return PrefijoCampos(sTabla, sSub, nSubtablas) + QLatin1Char('_') + QString::number(r);
}

QString NombreCampoCodFila(const QString& sTabla, int r)
{
    return sTabla + QLatin1Char('_') + QString::number(r) + QStringLiteral("_COD");
}

TSubTablaitems* TEstadoCuadro::Copia(int i) const
{
    return i >= 0 && i < NumCopias() ? ilSubtablasAux[size_t(i)].get() : nullptr;
}

void TEstadoCuadro::LiberaCopias()
{
    ilSubtablasAux.clear();
    nSubTablaAux = -1;
}

void TEstadoCuadro::CargaCopias(TTablaitems& t)
{
    LiberaCopias();
    for (int i = 0; i < t.ilSubtablas.Count(); ++i) {
        TSubTablaitems* s = t.ilSubtablas[i];
        s->id = i + 1;
        ilSubtablasAux.push_back(CopiaSubtabla(*s));
    }
    if (!ilSubtablasAux.empty()) nSubTablaAux = 0;
}

TSubTablaitems* TEstadoCuadro::AnyadeCopia()
{
    ilSubtablasAux.push_back(std::make_unique<TSubTablaitems>());
    nSubTablaAux = NumCopias() - 1;
    return ilSubtablasAux.back().get();
}

// The current index is only clamped to the last copy: with three copies and index 2, removing copy
// 2 leaves 1, and removing the last one left gives -1. Removing an earlier copy keeps the number,
// which then means the following copy, so the caller chooses the current one afterwards.
bool TEstadoCuadro::BorraCopia(int i)
{
    if (!Copia(i)) return false;
    ilSubtablasAux.erase(ilSubtablasAux.begin() + i);
    QuitaEntradaListas(i);
    if (nSubTablaAux >= NumCopias()) nSubTablaAux = NumCopias() - 1;
    return true;
}

bool TEstadoCuadro::MueveCopia(int f, int t)
{
    if (!Copia(f) || !Copia(t)) return false;
    if (f == t) return true;
    // The current copy is remembered by address, which survives the move of its unique_ptr, and
    // its new index is searched for at the end. As the erase comes before the insert, t is the
    // final position: A B C D with f = 0 and t = 2 becomes B C A D.
    TSubTablaitems* actual = SubTablaAux();
    auto p = std::move(ilSubtablasAux[size_t(f)]);
    ilSubtablasAux.erase(ilSubtablasAux.begin() + f);
    ilSubtablasAux.insert(ilSubtablasAux.begin() + t, std::move(p));
    MueveEntradaListas(f, t);
    for (int i = 0; i < NumCopias(); ++i)
        if (Copia(i) == actual) nSubTablaAux = i;
    return true;
}

void TEstadoCuadro::DejaPrimeraCopia()
{
    if (NumCopias() > 1) ilSubtablasAux.resize(1);
    nSubTablaAux = NumCopias() > 0 ? 0 : -1;
}

int TEstadoCuadro::NuevaLista(const QStringList& sl)
{
    const int n = nSigClave++;
    listas[n] = sl;
    return n;
}

const QStringList* TEstadoCuadro::Lista(int nClave) const
{
    auto it = listas.find(nClave);
    return it == listas.end() ? nullptr : &it->second;
}

int TEstadoCuadro::ClaveDeCelda(const QString& sCelda)
{
    bool ok = false;
    const int n = sCelda.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

QString TEstadoCuadro::NombreLista(int nClave, int i) const
{
    const QStringList* l = Lista(nClave);
    return l && i >= 0 && i < l->size() ? l->at(i) : QString();
}

void TEstadoCuadro::BorraLista(int nClave)
{
    listas.erase(nClave);
}

void TEstadoCuadro::VaciaListas()
{
    listas.clear();
}

void TEstadoCuadro::AnyadeEntradaListas()
{
    for (auto& [k, l] : listas) l.append(QStringLiteral("$"));
}

void TEstadoCuadro::QuitaEntradaListas(int i)
{
    for (auto& [k, l] : listas)
        if (i >= 0 && i < l.size()) l.removeAt(i);
}

// Lists may be shorter than the copies. One without entry f stays as it is, and the target is
// clamped to the list's last entry: with two entries, moving 0 to 3 puts it at 1.
void TEstadoCuadro::MueveEntradaListas(int f, int t)
{
    for (auto& [k, l] : listas) {
        if (f < 0 || f >= l.size() || t < 0) continue;
        l.move(f, std::min(t, int(l.size()) - 1));
    }
}

QStringList TEstadoCuadro::NombresFila(const QString& sTabla, int r) const
{
    QStringList sl;
    for (const auto& s : ilSubtablasAux) sl.append(NombreCampoFila(sTabla, s->sNombre, NumCopias(), r));
    return sl;
}

void TEstadoCuadro::GeneradoresCopias(const QString& sTabla, int nFilas)
{
    for (const auto& s : ilSubtablasAux) {
        s->ilGeneradores.Clear();
        s->slVarsGenera.clear();
        for (int r = 1; r <= nFilas; ++r) {
            const QString sNom = NombreCampoFila(sTabla, s->sNombre, NumCopias(), r);
            const TVariableQue* v = DameVariable(BuscaVariable(sNom));
            if (!v) continue;
            // Both lists grow together, so position i of slVarsGenera names the field whose
            // generator is at position i of ilGeneradores; QuitaGenerador relies on this pairing.
            s->ilGeneradores.Add(v->nGenerador);
            s->slVarsGenera.append(v->sNomVar);
        }
    }
}

void TEstadoCuadro::GeneradoresTabla(TTablaitems& t)
{
    t.ilGeneradores.Clear();
    t.slVarsGenera.clear();
    for (int r = 1; r <= t.ilTextos.Count(); ++r) {
        if (!t.ilTextos[r - 1]->fVariable) continue;
        const TVariableQue* v = DameVariable(BuscaVariable(NombreCampoCodFila(t.sNomTabla, r)));
        if (!v) continue;
        t.ilGeneradores.Add(v->nGenerador);
        t.slVarsGenera.append(v->sNomVar);
    }
}

namespace {

void QuitaGenerador(QStringList& slNombres, TIntegerList& ilGen, const QString& sNombre)
{
    const qsizetype i = slNombres.indexOf(sNombre);
    if (i < 0) return;
    slNombres.removeAt(i);
    if (i < ilGen.Count()) ilGen.Delete(int(i));
}

}   // namespace

void TEstadoCuadro::QuitaGeneradoresFila(int nClave, const QString& sCampoCod, TTablaitems* t)
{
    if (const QStringList* l = Lista(nClave))
        for (const auto& s : ilSubtablasAux)
            for (const QString& sNombre : *l)
                if (s->slVarsGenera.contains(sNombre)) {
                    QuitaGenerador(s->slVarsGenera, s->ilGeneradores, sNombre);
                    // Leaves just the loop over names; the next copy is still searched.
                    break;
                }
    if (t && !sCampoCod.isEmpty()) QuitaGenerador(t->slVarsGenera, t->ilGeneradores, sCampoCod);
}
