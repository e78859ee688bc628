// The pages of a legacy study on both roads.
#include "legacy/PaginasXML.h"

#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "editing/Preguntas.h"
#include "legacy/MediosXML.h"
#include "legacy/TablasItemsXML.h"
#include "legacy/TextosXML.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"
#include "persistence/NodosPagina.h"

#include <climits>

namespace {

bool EsCero(const pugi::xml_node& n) { return LeerAtributoXML(n, 0) == u"0"; }

// The list's log line, when it has nodes.
std::vector<pugi::xml_node> ListaXML(const pugi::xml_node& n, const char* sRuta, const char* sLinea)
{
    std::vector<pugi::xml_node> v = NodosXML(n, sRuta);
    if (!v.empty()) LineaCargaLog(QString::fromUtf8(sLinea));
    return v;
}

// The component lists of a question element, in their order; the field,
// text and media readers point the question in hand at their own question.
void ComponentesPreguntaXML(TCargaXML& c, const pugi::xml_node& n)
{
    for (const pugi::xml_node& k : NodosXML(n, "variables/*")) CargaVariablePaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "textos/*", "    Carga de textos")) CargaTextoPaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "imagenes/*", "    Carga de imágenes")) CargaImagenPaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "sonidos/*", "    Carga de sonidos")) CargaSonidoPaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "videos/*", "    Carga de videos")) CargaVideoPaginaXML(c, k);
    if (ExisteXML(n, "tabitems/*") && !c.pPreguntaEnCurso)
        throw ECargaXML(RutaXML(n, "tabitems") + QStringLiteral(": una tabla de ítems sin pregunta"));
    LeerTablasItemsXML(n, c.pPreguntaEnCurso, TViaXML::Pagina);
}

void PreguntaXML(TCargaXML& c, TPagina& p, const pugi::xml_node& n, int j)
{
    LineaCargaLog(QStringLiteral("    Carga de pregunta ") + QString::number(j + 1));
    if (!EsCero(n)) {
        p.ListPreg.Add(std::make_unique<TPregunta>(QString(), 0));
        TPregunta& q = *p.ListPreg.Last();
        c.pPreguntaEnCurso = &q;
        q.nPregunta = LeerEnteroXML(n, "preg") + c.nBasePregs;
        q.nPag = p.nPagina;
        q.nPreg = LeerEnteroAtributoXML(n, 0);
        q.sNomPre = LeerTextoXML(n, "nombre");
        q.sNombre = LeerTextoXML(n, "nombre");
        q.PosX = 0;
        q.PosY = LeerRealEnteroXML(n, "posy");
        q.LongX = LeerRealEnteroXML(n, "longx");
        q.LongY = LeerRealEnteroXML(n, "longy");
        if (!LeerTextoXML(n, "color").isEmpty()) q.color = LeerEnteroXML(n, "color");
        q.color = ColorXML(q.color);
        q.fAnterior = LeerConDefectoXML(n, "anterior", FlagXML, q.fAnterior);
        q.Bloque = LeerConDefectoXML(n, "nbloque", EnteroXML, q.Bloque);
    }
    ComponentesPreguntaXML(c, n);
    ++c.e.nPre;
}

void PaginaXML(TCargaXML& c, const pugi::xml_node& n, int nMaxPreguntas)
{
    if (EsCero(n)) {
        if (c.nPaginaEnCurso == 0)
            throw ECargaXML(RutaXML(n, "@0") + QStringLiteral(": una página \"0\" antes de cualquier página"));
    } else {
        c.e.ListPag.Add(std::make_unique<TPagina>());
        c.nPaginaEnCurso = c.e.ListPag.Count();
        TPagina& p = *c.e.ListPag.Last();
        p.sNombre = LeerTextoXML(n, "nombre");
        if (ExisteXML(n, "gnpag")) {
            p.nGeneraPag = LeerEnteroXML(n, "gnpag");
            if (p.nGeneraPag >= gModelo.nSigGenPag) gModelo.nSigGenPag = p.nGeneraPag + 1;
            LineaCargaLog(QStringLiteral("Página: ") + p.sNombre + u' ' + QString::number(p.nGeneraPag));
        } else {
            p.nGeneraPag = gModelo.nSigGenPag++;
        }
        p.fMacro = ExisteXML(n, "fmacro");
        if (ExisteXML(n, "idmacro")) p.nIdMacro = LeerEnteroXML(n, "idmacro");
        if (ExisteXML(n, "ejemacro")) p.nEjeMacro = LeerEnteroXML(n, "ejemacro");
    }
    TPagina& p = *c.e.ListPag[c.nPaginaEnCurso - 1];
    const std::vector<pugi::xml_node> preguntas = NodosXML(n, "preguntas/*");
    qsizetype nNuevas = p.ListPreg.Count();
    for (const pugi::xml_node& k : preguntas) {
        const pugi::xml_attribute a = k.first_attribute();
        if (!a || std::string_view(a.value()) != "0") ++nNuevas;
    }
    if (nNuevas > nMaxPreguntas) throw ECargaXML(MensajeMaxPreguntasPagina(c.nPaginaEnCurso, nNuevas));
    for (size_t j = 0; j < preguntas.size(); ++j) PreguntaXML(c, p, preguntas[j], int(j));
    c.e.nMaxPre += p.ListPreg.Count();
}

// The component lists a template question may hold; the macro-page
// reader reads them.
const char* const aComponentesMacro[] = {"tabitems/*", "variables/*", "var_reales/*", "textos/*", "imagenes/*",
                                         "sonidos/*",  "videos/*",    "listpreg",     "arbol/*",  "imggaleria"};

}   // namespace

void CargaPaginasXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> paginas = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/paginas/*");
    ProgresoActualizar(Tr("Cargando KRX"), int(paginas.size()));
    const int nMaxPreguntas = MaxPreguntasPagina();
    for (size_t i = 0; i < paginas.size(); ++i) {
        ProgresoInc();
        LineaCargaLog(QStringLiteral("  Carga de página ") + QString::number(i + 1));
        PaginaXML(c, paginas[i], nMaxPreguntas);
    }
}

void CargarPaginaXML(TPagina& pagina, const pugi::xml_node& n, QStringList& slLeidos, QStringList& slFinales,
                     QStringList& slRegistrados)
{
    if (ExisteXML(n, "genpag")) pagina.nGeneraPag = LeerEnteroXML(n, "genpag");
    TEstudioQue* e = DameEstudio();
    for (const pugi::xml_node& k : NodosXML(n, "preguntas/*")) {
        pagina.ListPreg.Add(std::make_unique<TPregunta>(QString(), 0));
        TPregunta& q = *pagina.ListPreg.Last();
        q.nPreg = NumPreguntas(pagina.nPagina);
        q.nPag = pagina.nPagina;
        CargarComponentesPreguntaXML(q, k, slLeidos, slFinales, slRegistrados);
        if (!e) continue;
        q.sNomPre = Tr("Panel ") + QString::number(e->nMaxPre + 1);
        q.sNombre = q.sNomPre;
        ++e->nMaxPre;
    }
}

void CargarComponentesPreguntaXML(TPregunta& q, const pugi::xml_node& n, QStringList&, QStringList&, QStringList&)
{
    q.PosX = 0;
    q.PosY = LeerEnteroXML(n, "posy");
    q.LongX = LeerEnteroXML(n, "longx");
    q.LongY = LeerEnteroXML(n, "longy");
    q.color = LeerEnteroXML(n, "color");
    q.fBloque = LeerFlagXML(n, "bloque");
    q.fAnterior = LeerConDefectoXML(n, "anterior", FlagXML, false);
    for (const char* s : aComponentesMacro)
        if (ExisteXML(n, s))
            throw ECargaXML(QStringLiteral("Carga de componentes de preguntas de macro: todavía no está disponible."));
}

void CargaArbolXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> entradas = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/arbol/*");
    if (entradas.empty()) return;
    const QHash<int, TPregunta*> preguntas = IndicePreguntas(c.e);
    for (const pugi::xml_node& n : entradas) {
        const int nPreg = LeerEnteroXML(n, "preg");
        TPregunta* q = preguntas.value(nPreg + c.nBasePregs);
        if (!q) throw ECargaXML(RutaXML(n, "preg") + QStringLiteral(": no hay pregunta ") + QString::number(nPreg));
        auto comp = std::make_unique<TComp>();
        comp->nIndice = LeerEnteroXML(n, "id_compo");
        const QString sTipo = LeerTextoXML(n, "tipo");
        comp->Tipo = sTipo == u"T"   ? Tctexto
                     : sTipo == u"I" ? TcImagen
                     : sTipo == u"S" ? TcSonido
                     : sTipo == u"X" ? TcVideo
                                     : TcVariable;
        q->ListCompo.Add(std::move(comp));
    }
}

void CargaGruposXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> grupos = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/grupos/*");
    if (grupos.empty()) return;
    const QHash<int, TPregunta*> preguntas = IndicePreguntas(c.e);
    for (const pugi::xml_node& n : grupos) {
        c.e.ListPreg.Add(std::make_unique<TListPreg>(QString()));
        const int nGrupo = c.e.ListPreg.Count() - 1;
        TListPreg& g = *c.e.ListPreg.Last();
        g.sNombre = LeerTextoXML(n, "nombre");
        g.nPregIni = LeerEnteroXML(n, "pregini");
        g.nPregFin = LeerEnteroXML(n, "pregfin");
        g.Metodo = LeerEnteroXML(n, "metodo");
        g.NumPreg = LeerEnteroXML(n, "numpreg");
        g.NumFijas = LeerConDefectoXML(n, "numfijas", EnteroXML, 0);
        // A range longer than the questions held names a missing one first.
        for (qint64 p = g.nPregIni; p <= g.nPregFin; ++p) {
            TPregunta* q = p + 1 <= INT_MAX ? preguntas.value(int(p + 1)) : nullptr;
            if (!q)
                throw ECargaXML(RutaXML(n, "pregini") + QStringLiteral(": el grupo ") + g.sNombre +
                                QStringLiteral(" nombra la posición ") + QString::number(p) +
                                QStringLiteral(", que no es de ninguna pregunta"));
            q->nListPreg = nGrupo;
            q->sNomListPreg = g.sNombre;
        }
    }
}

void CargaListasGruposXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/listasgrupos/*")) {
        c.e.GrupListPreg.Add(std::make_unique<TGrupListPreg>(QString()));
        TGrupListPreg& g = *c.e.GrupListPreg.Last();
        g.sNombre = LeerTextoXML(n, "nombre");
        g.nGrupIni = LeerEnteroXML(n, "grupini");
        g.nGrupFin = LeerEnteroXML(n, "grupfin");
        g.Metodo = LeerEnteroXML(n, "metodo");
        g.NumPreg = LeerEnteroXML(n, "numpreg");
    }
}

void CargaFlujosXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/flujos/*")) {
        c.e.ListFlu.Add(std::make_unique<TFlujo>());
        TFlujo& f = *c.e.ListFlu.Last();
        f.nFlujo = c.e.ListFlu.Count();
        f.slVarPri << LeerTextoXML(n, "nomvarpri");
        for (const pugi::xml_node& k : NodosXML(n, "varsec/*")) {
            const int nCod = LeerEnteroXML(k, "defcod");
            f.ilCodigos.Add(nCod);
            f.slVarInicio << LeerTextoXML(k, "nomvarini");
            f.slVarFin << LeerTextoXML(k, "nomvarfin");
            const int a = BuscaVariable(f.slVarInicio.back());
            if (a < 0)
                throw ECargaXML(RutaXML(k, "nomvarini") + QStringLiteral(": no existe el campo ") +
                                f.slVarInicio.back());
            const int b = BuscaVariable(f.slVarFin.back());
            for (int i = a; i <= b; ++i) DameVariable(i)->nDefCodFlujo = nCod;
        }
    }
}
