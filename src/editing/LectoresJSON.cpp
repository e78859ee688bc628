/*
 * Turns JSON objects into pages, questions, item tables, fields, texts and media of the current
 * study. The page reader calls the question reader, which reads the item table, the fields, the
 * texts, the media and last the display order, as its entries are checked against the components
 * already made. Names in use give way to free ones, and the old and new names go back to the
 * caller in lists that grow across calls. Fields without the object their control needs are
 * skipped and noted in a shared list. The checks at the end let a caller test the shape of the
 * data beforehand.
 */
#include "editing/LectoresJSON.h"

#include "common/Traduccion.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Renumeracion.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/TamCampo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/XMLReproductor.h"

#include <utility>

namespace {

// Shared by all reads and kept until TomaCamposOmitidos takes it; a caller that wants just its own
// entries empties it first.
QStringList slOmitidos;

// A valid, unreserved name to start from: the name itself when it is one.
QString BaseValida(const QString& sNombre)
{
    if (EsNombreValido(sNombre) && !EsPalabraReservada(sNombre)) return sNombre;
    QString s;
    NormalizaNombre(sNombre, s);
    // Normalised text that does not begin with A to Z gets a V in front: 1A becomes V1A, and empty
    // text becomes V. This comes before the cut, so the V counts towards the 16 characters.
    if (s.isEmpty() || !(s[0] >= u'A' && s[0] <= u'Z')) s.prepend(u'V');
    s = s.left(16);
    while (s.endsWith(u'_')) s.chop(1);
    // The suffix comes after the cut, so a name can reach 18 characters here.
    if (EsPalabraReservada(s) || !EsNombreValido(s)) s += QStringLiteral("_V");
    return s;
}

// The name an element read from JSON takes in the study: its own when it is
// valid, unreserved and borne by no other element, else a free valid one.
QString NombreLibrePegado(const QString& sNombre, int nSaltar, const QString& sTipoPropio, bool& fCambiaNom)
{
    const QString sBase = BaseValida(sNombre);
    QString sTipo = sTipoPropio;
    // nSaltar is the registry index of the element itself when it is already registered, so that
    // it does not clash with its own name; it is -1 for an element not registered yet.
    if (sBase == sNombre && BuscaOtroElemento(sNombre, nSaltar, sTipo) < 0) return sNombre;
    QString sLibre;
    DameNombreLibre(sBase, sLibre);
    // Set on a change and not cleared otherwise, so one flag can gather the result of a whole
    // import.
    fCambiaNom = true;
    return sLibre;
}

bool Libre(const QString& s)
{
    QString sTipo;
    return BuscaElemento(s, sTipo) < 0;
}

// The entries of the display order that name a component the question lacks
// are dropped.
void PurgaArbol(TPregunta& q)
{
    // For the kinds with a count, nIndice must lie between 1 and that count: with two images, an
    // entry for image 3 is deleted. n stays -1 for other kinds, whose entries are left alone.
    // Going backwards keeps Delete from skipping an entry.
    for (int i = q.ListCompo.Count() - 1; i >= 0; --i) {
        const TComp* c = q.ListCompo[i];
        int n = -1;
        switch (c->Tipo) {
        // In a question with an item table, the field entries are not measured against ListVar.
        case TcVariable: n = q.nTitems == -1 ? q.ListVar.Count() : -1; break;
        case Tctexto: n = q.ListText.Count(); break;
        case TcImagen: n = q.ListImg.Count(); break;
        case TcSonido: n = q.ListSon.Count(); break;
        case TcVideo: n = q.ListVideo.Count(); break;
        default: break;
        }
        if (n >= 0 && (c->nIndice < 1 || c->nIndice > n)) q.ListCompo.Delete(i);
    }
}

const json::array* ArrayCampos(const json::object& Nodo)
{
    if (const json::array* a = JArray(Nodo, "vars")) return a;
    // A "vars" that is present but is no list yields null; "varsreal" is used just when "vars" is
    // absent.
    if (JTiene(Nodo, "vars")) return nullptr;
    return JArray(Nodo, "varsreal");
}

// A control method and the key of the JSON object that must come with it.
struct TWidgetRequerido {
    int nMet;
    const char* sClave;
};
constexpr TWidgetRequerido aWidgets[] = {{5, "regla"},  {6, "super"},   {7, "podium"}, {9, "supera"},
                                         {10, "rank"},  {15, "slider"}, {17, "html5"}};

const char* ClaveRequerida(int nMet)
{
    for (const TWidgetRequerido& w : aWidgets)
        if (w.nMet == nMet) return w.sClave;
    return nullptr;
}

void LeeFondo(TPregunta& q, const json::object& Nodo)
{
    q.color = TColor(JLeeEntero(Nodo, "color"));
    if (JTiene(Nodo, "fondo")) {
        // The extra part is created on demand, so a question with neither a background nor a class
        // gets none here. Keys that are absent leave the values it was created with.
        TPreguntaExtra& x = q.CreaExtra();
        x.sFondoImagen = JLeeTexto(Nodo, "fondo");
        if (JTiene(Nodo, "size")) x.nFondoSize = int(JLeeEntero(Nodo, "size"));
        if (JTiene(Nodo, "width")) x.nFondoWidth = int(JLeeEntero(Nodo, "width"));
        if (JTiene(Nodo, "height")) x.nFondoHeight = int(JLeeEntero(Nodo, "height"));
        if (JTiene(Nodo, "position")) x.nFondoPosition = int(JLeeEntero(Nodo, "position"));
        if (JTiene(Nodo, "repeat")) x.nFondoRepeat = int(JLeeEntero(Nodo, "repeat"));
    }
    if (JTiene(Nodo, "clase")) q.CreaExtra().sClaseFondo = JLeeTexto(Nodo, "clase");
}

// The field built from the node, not yet registered; null when skipped.
std::unique_ptr<TVariableQue> LeeCampo(const json::object& Nodo)
{
    const int nMet = int(JLeeEntero(Nodo, "met"));
    // A field whose control lacks its object is noted by name and left out, and the rest of the
    // question is still read. Methods that are not in the table need no object.
    if (const char* sClave = ClaveRequerida(nMet))
        if (!JObjeto(Nodo, sClave)) {
            slOmitidos.append(JLeeTexto(Nodo, "nom") + QStringLiteral(": falta el objeto '") + QLatin1String(sClave) +
                              QLatin1Char('\''));
            return nullptr;
        }
    auto v = NuevaVariableSinRegistro(QStringLiteral("%papap"), tvNoDef);
    v->Cargar(Nodo, false, false, false);
    v->sNomVar = MayusculasAscii(v->sNomVar);
    // From here on the field is cut loose from where it was read: quotas, entity, module and tree
    // links are reset, and jumps and filters marked fSistema are dropped while the others stay.
    v->nCuotas = -1;
    for (int i = v->Saltos.Count() - 1; i >= 0; --i)
        if (v->Saltos[i]->fSistema) v->Saltos.Delete(i);
    for (int i = v->Filtros.Count() - 1; i >= 0; --i)
        if (v->Filtros[i]->fSistema) v->Filtros.Delete(i);
    v->fVarID = false;
    v->nEnt = -1;
    v->sEntidad.clear();
    v->sModulo.clear();
    v->sArbol.clear();
    v->fMultEsp = false;
    return v;
}

// The hidden auxiliary fields of a widget: nNumerados numbered fields of the
// given sizes (N_1 … N_n), after N_POS when fPos.
void CamposAuxiliares(int a, int b, const TVariableQue& duenyo, int nNumerados, bool fPos, int nLon2, int nTam,
                      QString TVariableQue::*pRef)
{
    const QString sN = duenyo.sNomVar;
    const int nMet = duenyo.Metodo;
    // Registers one hidden field, puts it on the question and writes the owner's name into the
    // member chosen by pRef, such as sRegla or sRank. Null when no field results, which the
    // callers below pass over.
    auto coloca = [&](const QString& sNom, TTipoVar t) -> TVariableQue* {
        const int n = NuevaVariable(sNom, t, true);
        TVariableQue* v = DameVariable(n);
        if (!v) return nullptr;
        AnyadeVariablePreg(a, b, n);
        v->fOculta = true;
        v->Metodo = nMet;
        v->*pRef = sN;
        return v;
    };
    if (fPos) coloca(sN + QStringLiteral("_POS"), tvAlf);
    for (int i = 1; i <= nNumerados; ++i) {
        TVariableQue* v = coloca(sN + u'_' + QString::number(i), tvNumMet);
        if (!v) continue;
        v->nLon1 = 3;
        v->nLon2 = nLon2;
        v->nTamCamGra = nTam;
        // For an owner P5, the field P5_2 gets the default REC_COMBINACION(P5;2).
        NuevoValDef(v->nNumVar, QStringLiteral("REC_COMBINACION(") + sN + u';' + QString::number(i) + u')', QString(),
                    QStringLiteral("var"), nullptr, -1, v);
    }
}

// A widget with lines: named after its field, one numbered field per line,
// then its player file.
template <typename P, typename F>
void ConLineas(int a, int b, const TVariableQue& v, P* p, int nTam, QString TVariableQue::*pRef, F fEscribe)
{
    // p is null when the field lacks the object of its method or holds one of another type; then
    // nothing is created.
    if (!p) return;
    p->sNomVar = v.sNomVar;
    CamposAuxiliares(a, b, v, p->ilLineas.Count(), false, 0, nTam, pRef);
    // Comes last, when the widget already bears its final name.
    fEscribe(*p);
}

// Must run once the field has its final name, because the names of the auxiliary fields and the
// widget's own sNomVar are taken from it.
void WidgetsPegados(int a, int b, int nNum)
{
    TVariableQue* v = DameVariable(nNum);
    if (!v) return;
    const QString sN = v->sNomVar;
    switch (v->Metodo) {
    case 5:
        if (TPropsRegla* r = v->nRegla.get()) {
            r->sNomVar = sN;
            // With fVdecimals at 2, the numbered fields get nLon1 3, nLon2 2 and nTamCamGra 6.
            CamposAuxiliares(a, b, *v, NumMarcasRegla(*r), true, r->fVdecimals, r->fVdecimals + 4, &TVariableQue::sRegla);
            XMLMarcas(*r);
        }
        break;
    case 6:
        // nSuper serves methods 6 and 9 with different types. The cast yields null when the object
        // is not the one that goes with the method.
        ConLineas(a, b, *v, dynamic_cast<TPropsSuper*>(v->nSuper.get()), 3, &TVariableQue::sSuper,
                  [](const TPropsSuper& p) { XMLSuper(p); });
        break;
    case 7:
        ConLineas(a, b, *v, v->nPodium.get(), 3, &TVariableQue::sPodium, [](const TPropsPodium& p) { XMLPodium(p); });
        break;
    case 8:
        if (v->nReglaCaras) v->nReglaCaras->sNomVar = sN;
        break;
    case 9:
        ConLineas(a, b, *v, dynamic_cast<TPropsSuperA*>(v->nSuper.get()), 3, &TVariableQue::sSuper,
                  [](const TPropsSuperA& p) { XMLBaldas(p); });
        break;
    case 10:
        // This method writes no player file, hence the empty function.
        ConLineas(a, b, *v, v->nRank.get(), 4, &TVariableQue::sRank, [](const TPropsRank&) {});
        break;
    case 14:
        if (v->nFlash) v->nFlash->sNomVar = sN;
        break;
    case 15:
        ConLineas(a, b, *v, v->nSlider.get(), 4, &TVariableQue::sSlider, [](const TPropsSlider&) {});
        break;
    case 17:
        if (v->nHTML5) v->nHTML5->sNomVar = sN;
        break;
    default:
        break;
    }
}

// Zero-based position of the last entry in the display order, or -1 when the order is empty.
int EntradasCompo(const TPregunta& q) { return q.ListCompo.Count() - 1; }

// The name an item table takes and the derived names of its row fields.
QStringList DerivadosTabla(const TTablaitems& t, const QString& sT)
{
    // With one subtable and two rows, the second marked fVariable, table T gives T_1, T_2_COD,
    // T_2. With subtables A and B it gives T_A_1, T_2_COD, T_A_2, T_B_1, T_B_2. The order matters,
    // since CamposTabla hands the names to the fields by position. Without rows or without
    // subtables the list is empty.
    QStringList sl;
    const int nSub = t.ilSubtablas.Count();
    for (int s = 0; s < nSub; ++s)
        for (int i = 1; i <= t.ilTextos.Count(); ++i) {
            if (s == 0 && t.ilTextos[i - 1]->fVariable)
                sl.append(sT + u'_' + QString::number(i) + QStringLiteral("_COD"));
            if (nSub < 2) sl.append(sT + u'_' + QString::number(i));
            else sl.append(sT + u'_' + t.ilSubtablas[s]->sNombre + u'_' + QString::number(i));
        }
    return sl;
}

bool CandidatoTablaLibre(const QStringList& slDerivados)
{
    // One name that is taken, reserved or invalid rules out the whole candidate.
    for (const QString& s : slDerivados)
        if (!EsNombreValido(s) || EsPalabraReservada(s) || !Libre(s)) return false;
    return true;
}

QString NombrePegadoMedio(const QString& sNombre, int nRegistro, const char* sTipo, bool& fCambiaNom)
{
    return NombreLibrePegado(sNombre, nRegistro, QLatin1String(sTipo), fCambiaNom);
}

}   // namespace

// Hands the list over and leaves an empty one behind, so the next read starts afresh.
QStringList TomaCamposOmitidos() { return std::exchange(slOmitidos, QStringList()); }

TTexto* NuevoTextoDesdeJSON(const json::object& Nodo, int a, int b)
{
    TEstudioQue* e = DameEstudio();
    if (!e || !DamePregunta(a, b)) return nullptr;
    const QString sNombre = Tr("Texto") + u' ' + QString::number(e->nTex + 1);
    NuevoTexto(a, b, sNombre);
    TTexto* t = DameTexto(a, b, NumTextos(a, b));
    if (!t) return nullptr;
    t->Borraidioma(gEdicion.nIdiomaEdicion);
    // Cargar may overwrite the numbers that tie the text to this page, question and study. They
    // are saved before the load and written back after it, together with the study's own text
    // counter.
    const int nTexEstudio = e->nTex, nTex = t->nTex, nPag = t->nPag, nPreg = t->nPreg;
    t->Cargar(Nodo);
    e->nTex = nTexEstudio;
    t->nTex = nTex;
    t->nPag = nPag;
    t->nPreg = nPreg;
    t->sNombre = sNombre;
    // Taken while the new text is the latest component, so the last entry of the order is its own.
    if (const TPregunta* q = DamePregunta(a, b)) t->nEle = EntradasCompo(*q);
    return t;
}

namespace {

// One body for images, sounds and videos. The callers pass the functions that create, fetch and
// count their kind, and fIndice, which returns a reference to the number member so that it can be
// read before Cargar and put back after it.
template <typename T, typename Nuevo, typename Dame, typename Num, typename Indice>
T* NuevoMedioDesdeJSON(const json::object& Nodo, int a, int b, const char* sTipo, Nuevo fNuevo, Dame fDame,
                       Num fNum, Indice fIndice, bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar,
                       QStringList& slVarDes)
{
    const TPregunta* q = DamePregunta(a, b);
    if (!q) return nullptr;
    fNuevo(a, b, QString());
    T* m = fDame(a, b, fNum(a, b));
    if (!m) return nullptr;
    const int nIndice = fIndice(*m);
    m->Cargar(Nodo, false, false);
    fIndice(*m) = nIndice;
    m->nPreg = q->nPreg;
    m->nPag = q->nPag;
    m->nEle = EntradasCompo(*q);
    // One entry goes into each of the three lists, so that the old and the new name stay at the
    // same position.
    slVarOri.append(m->sNombre);
    // The element is registered by now, so its own index is passed to keep it from clashing with
    // itself.
    m->sNombre = NombrePegadoMedio(m->sNombre, IndiceRegistro(m), sTipo, fCambiaNom);
    slVarDes.append(m->sNombre);
    slVar.append(m->sNombre);
    return m;
}

}   // namespace

TImagen* NuevaImagenDesdeJSON(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri,
                              QStringList& slVar, QStringList& slVarDes)
{
    return NuevoMedioDesdeJSON<TImagen>(Nodo, a, b, "img", NuevaImagen, DameImagen, NumImagenes,
                                        [](TImagen& m) -> int& { return m.nImg; }, fCambiaNom, slVarOri, slVar,
                                        slVarDes);
}

TSonido* NuevoSonidoDesdeJSON(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri,
                              QStringList& slVar, QStringList& slVarDes)
{
    return NuevoMedioDesdeJSON<TSonido>(Nodo, a, b, "son", NuevoSonido, DameSonido, NumSonidos,
                                        [](TSonido& m) -> int& { return m.nSon; }, fCambiaNom, slVarOri, slVar,
                                        slVarDes);
}

TVideo* NuevoVideoDesdeJSON(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri,
                            QStringList& slVar, QStringList& slVarDes)
{
    return NuevoMedioDesdeJSON<TVideo>(Nodo, a, b, "vid", NuevoVideo, DameVideo, NumVideos,
                                       [](TVideo& m) -> int& { return m.nVid; }, fCambiaNom, slVarOri, slVar,
                                       slVarDes);
}

TTablaitems* NuevaTablaItemsDesdeJSON(const json::object& Nodo, QStringList& slVarOri, QStringList& slVar)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    auto tp = std::make_unique<TTablaitems>();
    TTablaitems* t = tp.get();
    e->ListTablasItems.Add(std::move(tp));
    // Item tables are numbered from 1, so the number of the new last one equals the count.
    t->nTablaitems = e->ListTablasItems.Count();
    t->Cargar(Nodo);
    const QString sLeido = t->sNomTabla;
    // The names as read are noted before the table is renamed. The same rows yield as many new
    // names below, which keeps slVarOri and slVar parallel.
    slVarOri.append(DerivadosTabla(*t, sLeido));
    const QString sBase = BaseValida(sLeido);
    QString sNombre;
    if (DerivadosTabla(*t, sBase).isEmpty()) {
        // No row to name: the name itself must be free.
        for (int k = 0; sNombre.isEmpty(); ++k) {
            // The candidates are the base name, then base_1, base_2 and so on.
            const QString c = k == 0 ? sBase : sBase + u'_' + QString::number(k);
            if (Libre(c) && EsNombreValido(c)) sNombre = c;
            // Beyond 100000 tries the base name is taken, so that the loop ends.
            if (k > 100000) sNombre = sBase;
        }
    } else {
        for (int k = 0; sNombre.isEmpty(); ++k) {
            const QString c = k == 0 ? sBase : sBase + u'_' + QString::number(k);
            // All the row names must be free, not just the table's name. If T_2 is taken, T is
            // refused, and the next candidate T_1 is tried with the rows T_1_1 and T_1_2.
            if (CandidatoTablaLibre(DerivadosTabla(*t, c))) sNombre = c;
            if (k > 100000) sNombre = sBase;
        }
    }
    t->sNomTabla = sNombre;
    slVar.append(DerivadosTabla(*t, sNombre));
    return t;
}

TVariableQue* NuevaVariableDesdeJSON(const json::object& Nodo, int a, int b, TPregunta* q, bool& fCambiaNom,
                                     QStringList& slVarOri, QStringList& slVar, QStringList& slVarDes)
{
    std::unique_ptr<TVariableQue> vp = LeeCampo(Nodo);
    if (!vp) return nullptr;
    // With a question given, the field is registered under the name it was read with and nothing
    // more is done: no renaming, no widget fields, no entries in the lists.
    if (q) {
        TVariableQue* v = vp.get();
        RegistraVariable(std::move(vp));
        return v;
    }
    // Name as read, and below it the name given, at the same position of the lists. The field is
    // not registered yet, hence the -1 for the element to skip.
    slVarOri.append(vp->sNomVar);
    vp->sNomVar = NombreLibrePegado(vp->sNomVar, -1, QString(), fCambiaNom);
    slVarDes.append(vp->sNomVar);
    slVar.append(vp->sNomVar);
    const int n = RegistraVariable(std::move(vp));
    AnyadeVariablePreg(a, b, n);
    if (const TPregunta* p = DamePregunta(a, b)) DameVariable(n)->nEle = EntradasCompo(*p);
    TVariableQue* v = DameVariable(n);
    OrdenarTodo();
    // Ordering may change the registry indices, so the field is found again by its address.
    const int nFinal = IndiceRegistro(v);
    WidgetsPegados(a, b, nFinal);
    return DameVariable(nFinal);
}

namespace {

// The fields of a block question: each takes the next name the table gave.
void CamposTabla(const json::array& aCampos, TPregunta& q, const TTablaitems& t, int nPrimerNombre, bool fPonPosicion,
                 bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar, QStringList& slVarDes,
                 std::vector<TVariableQue*>& leidos)
{
    int j = 0;
    for (const json::value& nv : aCampos) {
        // k counts skipped nodes too, so a field that is left out leaves its row name unused and
        // the fields after it keep their own rows.
        const int k = j++;
        if (!nv.is_object()) continue;
        std::unique_ptr<TVariableQue> v = LeeCampo(nv.get_object());
        if (!v) continue;
        // nPrimerNombre is the length slVar had before the table added its names. With 4 entries
        // at that time, the third field, k = 2, takes slVar[6].
        const int nNombre = nPrimerNombre + k;
        if (nNombre < slVar.size() && Libre(slVar[nNombre])) {
            v->sNomVar = slVar[nNombre];
        } else {
            // More fields than rows: a free name of its own.
            slVarOri.append(v->sNomVar);
            v->sNomVar = NombreLibrePegado(v->sNomVar, -1, QString(), fCambiaNom);
            slVar.append(v->sNomVar);
        }
        v->nCuadro = t.nTablaitems;
        if (fPonPosicion) {
            v->nPag = q.nPag;
            v->nPreg = q.nPreg;
        }
        slVarDes.append(v->sNomVar);
        // The pointer is kept because registering hands over the ownership; the question's list
        // and leidos hold plain pointers to the registered field.
        TVariableQue* p = v.get();
        RegistraVariable(std::move(v));
        // Add returns a position from 0, while nVari counts from 1.
        p->nVari = q.ListVar.Add(p) + 1;
        leidos.push_back(p);
    }
}

template <typename F>
void PorCada(const json::object& Nodo, const char* sClave, F f)
{
    // A missing key, or one that is no list, means there is nothing to do; elements that are no
    // objects are passed over.
    if (const json::array* a = JArray(Nodo, sClave))
        for (const json::value& v : *a)
            if (v.is_object()) f(v.get_object());
}

void LeeMedios(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar,
               QStringList& slVarDes)
{
    PorCada(Nodo, "imgs", [&](const json::object& o) { NuevaImagenDesdeJSON(o, a, b, fCambiaNom, slVarOri, slVar, slVarDes); });
    PorCada(Nodo, "sons", [&](const json::object& o) { NuevoSonidoDesdeJSON(o, a, b, fCambiaNom, slVarOri, slVar, slVarDes); });
    PorCada(Nodo, "vids", [&](const json::object& o) { NuevoVideoDesdeJSON(o, a, b, fCambiaNom, slVarOri, slVar, slVarDes); });
}

void LeeArbol(const json::object& Nodo, TPregunta& q)
{
    const json::array* a = JArray(Nodo, "arbol");
    if (!a) return;
    // The order read replaces the entries gathered while the components were created. Without
    // "arbol" those entries stay as they are.
    q.ListCompo.Clear();
    q.CargarArbol(*a);
    // The order may name components that were left out while reading, so it is trimmed after
    // loading.
    PurgaArbol(q);
}

// Appends a question named "Panel " + nPre to page a; null when there is no
// such page.
TPregunta* PreguntaNueva(int a)
{
    TEstudioQue* e = DameEstudio();
    if (!DamePagina(a)) return nullptr;
    NuevaPregunta(a, QString());
    TPregunta* q = DamePregunta(a, NumPreguntas(a));
    if (!q) return nullptr;
    q->nPag = a;
    q->nPreg = NumPreguntas(a);
    q->sNomPre = QStringLiteral("Panel ") + QString::number(e->nPre);
    q->sNombre = q->sNomPre;
    q->PosX = 0;
    q->LongX = 100;
    return q;
}

}   // namespace

TPregunta* NuevaPreguntaDesdeJSON(const json::object& Nodo, int a, bool& fCambiaNom, QStringList& slVarOri,
                                  QStringList& slVar, QStringList& slVarDes)
{
    TPregunta* q = PreguntaNueva(a);
    if (!q) return nullptr;
    // The number is used for the calls below, and the pointer is fetched again at the end, after
    // all the components have been added.
    const int b = q->nPreg;
    q->LongY = int(JLeeEntero(Nodo, "ly"));
    LeeFondo(*q, Nodo);
    if (JTiene(Nodo, "bloque")) q->fBloque = JLeeEntero(Nodo, "bloque") == 1;
    if (JTiene(Nodo, "ant")) q->fAnterior = JLeeEntero(Nodo, "ant") == 1;
    if (JTiene(Nodo, "listpreg")) q->sNomListPreg = JLeeTexto(Nodo, "listpreg");
    if (JTiene(Nodo, "oculta_cnd")) {
        q->Oculta = std::make_unique<TExpComp>();
        // The condition is stored as text and is not compiled at this point.
        q->Oculta->sCondicion = JLeeTexto(Nodo, "oculta_cnd");
    }
    TTablaitems* t = nullptr;
    // Noted before the table adds its row names, so that CamposTabla can find the first of them.
    const int nPrimerNombre = int(slVar.size());
    if (const json::object* ti = JObjeto(Nodo, "tabitems")) {
        q->Bloque = 1;
        t = NuevaTablaItemsDesdeJSON(*ti, slVarOri, slVar);
        q->nTitems = t->nTablaitems;
    }
    json::array aCampos;
    // A copy, because the carousel case below may replace the whole list.
    if (const json::array* ac = ArrayCampos(Nodo)) aCampos = *ac;
    if (!aCampos.empty() && aCampos[0].is_object()) {
        const json::object& n0 = aCampos[0].get_object();
        const json::object* h = JObjeto(n0, "html5");
        // When the list begins with a carousel, its name is settled before any field is read,
        // because its sibling fields may carry that name inside their own names and texts. The
        // change is made in the JSON text of the whole list: if CAR1 gives way to CAR2, a sibling
        // CAR1_A becomes CAR2_A.
        if (h && JLeeTexto(*h, "tipo") == QLatin1String("carrusel")) {
            const QString sViejo = JLeeTexto(n0, "nom");
            QStringList slOtros;
            for (std::size_t i = 1; i < aCampos.size(); ++i)
                if (aCampos[i].is_object()) slOtros.append(JLeeTexto(aCampos[i].get_object(), "nom"));
            QString sNuevo;
            // The names of the sibling fields go along in the search for a free name.
            DameNombreLibreConDerivados(BaseValida(sViejo), slOtros.join(u','), sNuevo);
            // The test for an empty old name matters: QString::replace with an empty search text
            // would insert the new name around every character.
            if (!sViejo.isEmpty() && sNuevo != sViejo) {
                QString sTexto = QString::fromLatin1(JsonATextoAscii(aCampos));
                sTexto.replace(sViejo, sNuevo, Qt::CaseInsensitive);
                json::value nuevo;
                // If the changed text no longer parses as a list, the fields are read as they
                // came.
                if (JsonDeTexto(sTexto, nuevo) && nuevo.is_array()) aCampos = nuevo.get_array();
            }
        }
    }
    if (t) {
        std::vector<TVariableQue*> leidos;
        // Fields of a question with an item table take their names from the rows; the fields of
        // other questions below keep their own or get a free one.
        CamposTabla(aCampos, *q, *t, nPrimerNombre, true, fCambiaNom, slVarOri, slVar, slVarDes, leidos);
    } else {
        for (const json::value& nv : aCampos)
            if (nv.is_object()) NuevaVariableDesdeJSON(nv.get_object(), a, b, nullptr, fCambiaNom, slVarOri, slVar, slVarDes);
    }
    PorCada(Nodo, "txts", [&](const json::object& o) { NuevoTextoDesdeJSON(o, a, b); });
    LeeMedios(Nodo, a, b, fCambiaNom, slVarOri, slVar, slVarDes);
    q = DamePregunta(a, b);
    // The order is read last, as its entries are measured against the components that exist by
    // then.
    if (q) LeeArbol(Nodo, *q);
    return q;
}

TPagina* NuevaPaginaDesdeJSON(const json::object& Nodo, bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar,
                              QStringList& slVarDes)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
    const int a = NumPaginas();
    TPagina* p = DamePagina(a);
    p->nPagina = a;
    if (JTiene(Nodo, "gnpag")) {
        p->nGeneraPag = int(JLeeEntero(Nodo, "gnpag"));
        // Keeps the next id above the one read, so that ids given later do not repeat it. With
        // nSigGenPag at 5, a gnpag of 9 raises it to 10, while a gnpag of 3 leaves it at 5.
        gModelo.nSigGenPag = std::max(gModelo.nSigGenPag, p->nGeneraPag + 1);
    }
    // The presence of the key is enough; its value is not read.
    if (JTiene(Nodo, "fmacro")) p->fMacro = true;
    if (JTiene(Nodo, "idmacro")) p->nIdMacro = int(JLeeEntero(Nodo, "idmacro"));
    // "L" gives 0 and other text gives 1; without the key the page keeps the value it was created
    // with.
    if (JTiene(Nodo, "orientacion")) p->nOrientacion = JLeeTexto(Nodo, "orientacion") == QLatin1String("L") ? 0 : 1;
    PorCada(Nodo, "pregs", [&](const json::object& o) {
        NuevaPreguntaDesdeJSON(o, a, fCambiaNom, slVarOri, slVar, slVarDes);
        ++e->nMaxPre;
    });
    p = DamePagina(a);
    // Done after "gnpag" has been read, so that the final id is registered. Macro pages stay out
    // of the order.
    if (p && !p->fMacro) RegistraPaginaEjeMacros(p->nGeneraPag);
    return p;
}

// Gives the question a page of its own, which it fills from top to bottom. Unlike
// NuevaPreguntaDesdeJSON, it takes the place and class of fields and texts from the study's
// defaults and not from the node.
void NuevaPaginaDesdePreguntaJSON(const json::object& Nodo, bool& fCambiaNom, QStringList& slVarOri,
                                  QStringList& slVar, QStringList& slVarDes)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
    const int a = NumPaginas();
    DamePagina(a)->nPagina = a;
    TPregunta* q = PreguntaNueva(a);
    if (!q) return;
    const int b = q->nPreg;
    q->PosY = 0;
    q->LongY = 100;
    LeeFondo(*q, Nodo);
    TTablaitems* t = nullptr;
    // The length before the table's names are added, as in the question reader.
    const int nPrimerNombre = int(slVar.size());
    if (const json::object* ti = JObjeto(Nodo, "tabitems")) {
        q->Bloque = 1;
        t = NuevaTablaItemsDesdeJSON(*ti, slVarOri, slVar);
        q->nTitems = t->nTablaitems;
    }
    std::vector<TVariableQue*> leidos;
    if (const json::array* aCampos = ArrayCampos(Nodo)) {
        if (t) {
            CamposTabla(*aCampos, *q, *t, nPrimerNombre, false, fCambiaNom, slVarOri, slVar, slVarDes, leidos);
        } else {
            for (const json::value& nv : *aCampos)
                if (nv.is_object())
                    if (TVariableQue* v = NuevaVariableDesdeJSON(nv.get_object(), a, b, nullptr, fCambiaNom, slVarOri,
                                                                 slVar, slVarDes))
                        leidos.push_back(v);
        }
    }
    // Second pass over the fields that were really read. The auxiliary widget fields are not in
    // leidos, so they keep the sizes they were created with.
    for (TVariableQue* v : leidos) {
        const int T = int(v->Tipo);
        // Fields with codes and tvAlf fields take the study's default method for their type; the
        // others keep the method that was read.
        if ((v->Codigos && !v->Codigos->IsEmpty()) || v->Tipo == tvAlf) {
            v->Metodo = e->MetodoDef[size_t(T)];
            v->SubMetodo = e->SubmetodoDef[size_t(T)];
            v->fNoOscurecer = e->NoOscureceDef[size_t(T)] == 1;
        }
        // A field that names another in sVarSemiabierta takes the second set of default places, so
        // the pair does not share one setting.
        const bool fSemi = !v->sVarSemiabierta.isEmpty();
        v->PosX = fSemi ? e->Camp2PosX : e->Camp1PosX;
        v->PosY = fSemi ? e->Camp2PosY : e->Camp1PosY;
        v->LongX = fSemi ? e->Camp2LongX : e->Camp1LongX;
        v->LongY = fSemi ? e->Camp2LongY : e->Camp1LongY;
        v->sClase = e->ClaseVar;
        if (v->Tipo == tvAlf) {
            // Text fields get a fixed length of 1024, while the size of other types is worked out
            // from the field.
            v->nTamCamGra = 1024;
            v->nLon1 = 1024;
        } else {
            AjustaTamCamGra(-1, v);
        }
        v->sValIntro = QStringLiteral("&");
    }
    PorCada(Nodo, "txts", [&](const json::object& o) {
        if (TTexto* tx = NuevoTextoDesdeJSON(o, a, b)) {
            // The texts take the full width and the top 20 of the question, whatever place was
            // read.
            tx->PosX = 0;
            tx->PosY = 0;
            tx->LongX = 100;
            tx->LongY = 20;
            tx->sClase = e->ClaseTexto;
        }
    });
    LeeMedios(Nodo, a, b, fCambiaNom, slVarOri, slVar, slVarDes);
    if ((q = DamePregunta(a, b))) LeeArbol(Nodo, *q);
}

namespace {

// Gives a message for the first key whose value has the wrong kind, or an empty string when there
// is none. Absent keys pass, so this tests the shape and not the completeness.
QString ComprobarClaves(const json::object& o, std::initializer_list<const char*> slArrays,
                        std::initializer_list<const char*> slObjetos)
{
    for (const char* k : slArrays)
        if (const json::value* v = o.if_contains(k); v && !v->is_array())
            return QStringLiteral("'") + QLatin1String(k) + QStringLiteral("' no es una lista");
    for (const char* k : slObjetos)
        if (const json::value* v = o.if_contains(k); v && !v->is_object())
            return QStringLiteral("'") + QLatin1String(k) + QStringLiteral("' no es un objeto");
    return QString();
}

}   // namespace

QString ComprobarFormaPregunta(const json::value& Nodo)
{
    if (!Nodo.is_object()) return QStringLiteral("la pregunta no es un objeto");
    const json::object& o = Nodo.get_object();
    // Tested before the loop below, where JArray would silently pass over a key that is not a
    // list.
    QString s = ComprobarClaves(o, {"vars", "varsreal", "txts", "imgs", "sons", "vids", "arbol"}, {"tabitems"});
    if (!s.isEmpty()) return s;
    for (const char* k : {"vars", "varsreal", "txts", "imgs", "sons", "vids"})
        if (const json::array* a = JArray(o, k))
            for (const json::value& e : *a) {
                if (!e.is_object())
                    return QStringLiteral("un elemento de '") + QLatin1String(k) + QStringLiteral("' no es un objeto");
                // Tests the kind of these objects, not whether the one a control needs is there.
                // That is left to LeeCampo, which skips the field and does not reject the
                // question.
                s = ComprobarClaves(e.get_object(), {}, {"regla", "super", "podium", "supera", "rank", "slider", "html5"});
                if (!s.isEmpty()) return s;
            }
    return QString();
}

// Accepts a page without "pregs". The message for a faulty question is passed on as it is, and the
// search stops at the first one.
QString ComprobarFormaPagina(const json::value& Nodo)
{
    if (!Nodo.is_object()) return QStringLiteral("la página no es un objeto");
    const json::object& o = Nodo.get_object();
    QString s = ComprobarClaves(o, {"pregs"}, {});
    if (!s.isEmpty()) return s;
    if (const json::array* a = JArray(o, "pregs"))
        for (const json::value& q : *a)
            if (!(s = ComprobarFormaPregunta(q)).isEmpty()) return s;
    return QString();
}
