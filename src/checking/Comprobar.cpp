// The whole-study check: its frame (registry, system variables, the order of
// the sections, the study-wide lines, prefixes, dialog and result) and the
// design pass over pages, questions and their components.
#include "checking/Comprobar.h"

#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Progreso.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/AlmacenCuotas.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/Compilacion.h"
#include "expr/MemoCompilacion.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

// The key form of the name indexes: what Prepara stores and what a check looks up must both be
// folded, or names that differ only in case would not meet.
QString Plegado(const QString& s) { return MayusculasAscii(s); }

TComprobacion::TComprobacion(TEstudioQue& est, bool fGuard, bool fComp)
    : e(est), fGuardando(fGuard), fCompilar(fComp), slErr(est.slErrores), slWar(est.slWarnings)
{
}

// Builds the lookups the field checks read, so it must run before the first ComprobarCampo and
// again after names change. hNumVariables holds a count, not a position: 2 or more means a
// repeated name.
void TComprobacion::Prepara()
{
    hNumVariables.clear();
    for (int i = 0; i < NumVariables(); ++i) ++hNumVariables[Plegado(DameVariable(i)->sNomVar)];
    hNumMedios.clear();
    // A repeated media name keeps the index of its last holder, while hNumMedios, keyed by
    // pointer, has an entry for each object.
    const auto indexa = [this](QHash<QString, int>& h, int n, auto dame) {
        h.clear();
        for (int i = 0; i < n; ++i)
            if (auto* p = dame(i)) {
                h[Plegado(p->sNombre)] = i;
                hNumMedios.insert(p, i);
            }
    };
    indexa(hImagenes, NumImagenesRegistro(), DameImagenRegistro);
    indexa(hSonidos, NumSonidosRegistro(), DameSonidoRegistro);
    indexa(hVideos, NumVideosRegistro(), DameVideoRegistro);
    AgrupaCuotas();
    setCuotas.clear();
    // Vars is a comma-separated list: "SEXO,EDAD" adds two names. ComprobarCampo drops the quota
    // mark of a field that is not in this set.
    for (const auto& g : e.ListaGrpCuotas)
        for (const QString& s : g->Vars.split(u',')) setCuotas.insert(Plegado(s));
}

// Works on the study's own object, whose sCodComp is emptied unless the text is empty or a macro;
// errors go to slErrores.
void CompruebaCondicion(TExpComp* pExp, const QString& sContexto) { CompilaCondicion(pExp, sContexto, false); }

// Compiles a throwaway TExpComp, so the code already held by the owner of the text is kept.
void CompruebaCopiaCondicion(const QString& sCondicion, const QString& sContexto)
{
    if (sCondicion.isEmpty()) return;
    TExpComp copia;
    copia.sCondicion = sCondicion;
    CompilaCondicion(&copia, sContexto, false);
}

// Only answers; it adds no error line. Empty text and macros count as correct, as neither is
// compiled.
bool CopiaCondicionSinError(const QString& sCondicion)
{
    return sCondicion.isEmpty() || EsIdentificadorMacro(sCondicion) || !CompilaExpresion(sCondicion, false).fMal;
}

// On success it has the effect of CompruebaCondicion, emptying sCodComp; on false it has changed
// nothing and reported nothing, so the error line is left to the caller.
bool CondicionSinError(TExpComp* pExp)
{
    if (!pExp || pExp->sCondicion.isEmpty() || EsIdentificadorMacro(pExp->sCondicion)) return true;
    if (CompilaExpresion(pExp->sCondicion, false).fMal) return false;
    pExp->sCodComp.clear();
    return true;
}

namespace {

// The study's default language: the active one marked as default, else the
// first one.
int IdiomaDefecto(const TEstudioQue& e)
{
    for (const auto& l : e.ListIdiomas)
        if (l->fdefecto && l->factivo) return l->nIdioma;
    // Without an active default the first language serves, active or not; -1 means the list is
    // empty.
    return e.ListIdiomas.IsEmpty() ? -1 : e.ListIdiomas[0]->nIdioma;
}

// Untranslated-text warnings of a page or of the header or footer.
void AvisosSinTraducir(TComprobacion& c, int nPag, const QString& sInicio)
{
    const int nDefecto = IdiomaDefecto(c.e);
    for (const auto& l : c.e.ListIdiomas) {
        if (l->nIdioma == nDefecto || !l->factivo) continue;
        QString sTextos;
        BuscarTextosSinTraducir(nPag, l->nIdioma, sTextos);
        if (sTextos.trimmed().isEmpty()) continue;
        // The pieces arrive as " a; b", so each becomes a warning of its own and keeps the space
        // that separates it from the language name.
        for (const QString& sPieza : sTextos.split(u';'))
            c.slWar << sInicio + QStringLiteral(" - Idioma: ") + l->sDescripcion + sPieza;
    }
}

// Numbers the media of one kind of a question and checks them.
template <typename T>
void Medios(TComprobacion& c, TListaPropia<T>& l, int p, int v, int T::*pNum, bool& fComponente,
            void (*comprueba)(TComprobacion&, T&))
{
    // f is the 1-based number kept in the object, written through pNum because each kind has its
    // own field for it. fComponente is only raised here, so one call does not undo another.
    for (int f = 1; f <= l.Count(); ++f) {
        T& m = *l[f - 1];
        fComponente = true;
        m.nPag = p;
        m.nPreg = v;
        m.*pNum = f;
        comprueba(c, m);
    }
}

void PasoDiseno(TComprobacion& c)
{
    TEstudioQue& e = c.e;
    // Restarts the study-wide count of texts; the nTex of each text is its place within the
    // question instead.
    e.nTex = 0;
    ProgresoMostrar(Tr("Comprobar coherencia"), NumPaginas());
    ProgresoMen(Tr("Comprobando diseño de cuestionario"));
    if (gModelo.fRevisarSelIndividuo)
        c.slErr << Tr("El estudio contiene un selector del individuo. Acceda a la ventana de gestión y acepte.");
    c.Prepara();
    const TSelIndividuos* sel = e.nSelIndividuo.get();
    // Runs on over the pages, while nPreg starts again at 1 on each: with two questions on page 1,
    // the first of page 2 gets nPreg 1 and nPregunta 3.
    int nPregunta = 1;
    for (int p = 1; p <= NumPaginas(); ++p) {
        TPagina* pg = DamePagina(p);
        pg->nPagina = p;
        const QString sP = QString::number(p);
        if (pg->ListPreg.IsEmpty())
            c.slErr << FormatoMensaje(Tr("ATENCIÓN: La página %s no contiene ninguna pregunta"), {sP});
        AvisosSinTraducir(c, p, QStringLiteral("Ausencia de texto en pagina:") + sP);
        for (int v = 1; v <= pg->ListPreg.Count(); ++v) {
            TPregunta& q = *pg->ListPreg[v - 1];
            bool fComponente = false;
            // Blocks 2 and 3 are noted whatever the question holds; other blocks enter ilSelector
            // below, through a field named by the individual selector.
            if (q.Bloque == 2 || q.Bloque == 3) c.ilSelector.Add(q.Bloque);
            q.nPag = p;
            q.nPreg = v;
            q.nPregunta = nPregunta++;
            for (int f = 1; f <= q.ListVar.Count(); ++f) {
                TVariableQue& var = *q.ListVar[f - 1];
                if (sel && (var.sNomVar == sel->sSexo || var.sNomVar == sel->sEdad || var.sNomVar == sel->sOtra))
                    c.ilSelector.Add(q.Bloque);
                fComponente = true;
                var.nPag = p;
                var.nPreg = v;
                var.nVari = f;
                ComprobarCampo(c, var, q, f);
            }
            for (int f = 1; f <= q.ListText.Count(); ++f) {
                TTexto& t = *q.ListText[f - 1];
                fComponente = true;
                t.nPag = p;
                t.nPreg = v;
                t.nTex = f;
                ++e.nTex;
                ComprobarTexto(c, t);
            }
            Medios(c, q.ListImg, p, v, &TImagen::nImg, fComponente, ComprobarImagen);
            Medios(c, q.ListSon, p, v, &TSonido::nSon, fComponente, ComprobarSonido);
            Medios(c, q.ListVideo, p, v, &TVideo::nVid, fComponente, ComprobarVideo);
            // Fields, texts, images, sounds and videos each raise the flag, so this is a question
            // with none of them.
            if (!fComponente)
                c.slErr << Tr("Página ") + u':' + sP + u' ' + q.sNomPre + u':' +
                               Tr("La pregunta no contine ningun elemento.");
        }
        ProgresoInc();
    }
    ProgresoCerrar();
}

void EncabezadoPie(TComprobacion& c)
{
    const std::pair<int, const char*> aLugares[] = {{-1, "Encabezado"}, {-2, "Pie"}};
    for (const auto& [nPag, sLugar] : aLugares)
        if (DameEncabezadoPie(nPag)) AvisosSinTraducir(c, nPag, QStringLiteral("Ausencia de texto en") + Tr(sLugar));
    for (const auto& [nPag, sLugar] : aLugares) ComprobarTextosEncabezadoPie(c, nPag, Tr(sLugar));
}

void VariablesSistema(TComprobacion& c)
{
    static const char* const aPresentes[nNumVariablesSistema] = {
        "ESTUDIO", "ENTREVISTADOR", "REGISTRO", "FECHAINI", "HORAINI", "FECHAFIN", "HORAFIN",
        "DURACION", "TELEFONO", "EMAIL", "ESTADO", "ID_CONTACTO", "IDIOMA"};
    for (const char* s : aPresentes)
        if (BuscaVariable(QLatin1String(s)) < 0) c.slErr << Tr("Debe existir la variable ") + QLatin1String(s);
    // Position i of the registry must hold system name i exactly. Two swapped neighbours give two
    // lines, one for each position; the second bound keeps a short registry from being read past
    // its end.
    for (int i = 0; i < nNumVariablesSistema && i < NumVariables(); ++i) {
        const QLatin1String sNombre(aNombresVariablesSistema[i]);
        if (DameVariable(i)->sNomVar != sNombre)
            c.slErr << sNombre + QStringLiteral(" : ") + Tr("no está ordenada correctamente");
    }
}

void IncidenciasRepetidas(TComprobacion& c)
{
    std::vector<int> v;
    for (const auto& i : c.e.ListInci) v.push_back(i->nInci);
    // Sorting brings equal numbers together, so comparing neighbours is enough: 4, 7, 4, 4 becomes
    // 4, 4, 4, 7 and gives two lines for 4.
    std::sort(v.begin(), v.end());
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] == v[i - 1]) c.slErr << FormatoMensaje(Tr("Incidencia %s repetida"), {QString::number(v[i])});
}

}   // namespace

// Runs the sections in a fixed order over one TComprobacion. Numbering comes first, then the
// session that shares compilations, then the design pass that fills the name indexes; prefixes and
// dialog wait until the sections have added their lines. With no current study it returns true.
bool ComprobarTodo(bool fGuardando, bool fCompilar)
{
    TEstudioQue* pEst = DameEstudio();
    if (!pEst) return true;
    TEstudioQue& e = *pEst;
    QElapsedTimer reloj;
    reloj.start();
    e.slErrores.clear();
    e.slWarnings.clear();
    TComprobacion c(e, fGuardando, fCompilar);

    ProgresoMostrar(Tr("Comprobar coherencia"), NumVariables());
    ProgresoMen(Tr("Comprobando lista de variables"));
    for (int i = 0; i < NumVariables(); ++i) {
        DameVariable(i)->nNumVar = i;
        ProgresoInc();
    }
    ProgresoCerrar();
    // Once numbered, each condition is compiled once for the whole check; a
    // check before a save keeps the code the save writes.
    const TSesionCompilacion sesion(fGuardando);
    if (NumVariables() > 15495)
        c.slErr << QStringLiteral("El número de variables es superior a 15495. Esto supondrá problemas en la descarga de ficheros.");
    VariablesSistema(c);

    PasoDiseno(c);
    ComprobarTablasItems(c);
    EncabezadoPie(c);
    ComprobarNombresCuotasAcciones(c);

    ProgresoMostrar(Tr("Comprobar coherencia"), e.ListPreg.Count() * NumVariables());
    ProgresoMen(Tr("Comprobando grupos de preguntas"));
    ComprobarListasPreguntas(c);
    ProgresoCerrar();

    ProgresoMostrar(Tr("Comprobar coherencia"), e.ListFlu.Count());
    ProgresoMen(Tr("Comprobando flujos especiales"));
    ComprobarFlujosEspeciales(c);
    ComprobarModulosEntidades(c);
    ProgresoCerrar();

    ProgresoMostrar(Tr("Comprobar coherencia") + u' ' + Tr(" Macros"), NumPaginas());
    ProgresoMen(Tr("Comprobando diseño de cuestionario"));
    ComprobarPaginasMacros(c);
    ProgresoCerrar();

    // Asked after ComprobarPaginasMacros and only in a save; the outcome is an error, so an
    // unexecuted macro makes the result false.
    if (fGuardando)
        for (const auto& m : e.ListaMacros)
            if (!m->fEjecutada) c.slErr << FormatoMensaje(Tr("%s no ha sido ejecutada"), {m->sNomMacro});
    IncidenciasRepetidas(c);
    CompruebaCuotas(e.slErrores);
    if (!e.sFichExtern.isEmpty() && e.sFichExtern.contains(QLatin1String("http:")))
        c.slWar << Tr("Referencia a ficheros externos en otros servidores (http)") + u' ' +
                       Tr("Este tipo de ficheros sólo será funcional en CAWI y CATI");

    EscribirLog(QStringLiteral("comprobartodo.txt"), QStringLiteral("Comprobartodo ") +
                                                         (fCompilar ? u'1' : u'0') + QStringLiteral(" :") +
                                                         QString::number(reloj.elapsed()));

    // Prefixes go on once at the end: the lists were emptied at the start, so no line gets one
    // twice, and a line added after this would have none.
    const QString sError = Tr("[Error] -> "), sAviso = Tr("[Aviso] -> ");
    for (QString& s : e.slErrores) s.prepend(sError);
    for (QString& s : e.slWarnings) s.prepend(sAviso);
    if (!fGuardando && (!e.slErrores.isEmpty() || !e.slWarnings.isEmpty()))
        MostrarAvisosCarga(e.slErrores + e.slWarnings);

    AsignaGrupoVariables();
    return e.slErrores.isEmpty();
}

void AsignaGrupoVariables()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    // One flat list of the questions of all pages, to match nPregIni and nPregFin, which are
    // 0-based positions in it. With 2 questions on page 1 and 3 on page 2, a range of 1 to 2 takes
    // the last of page 1 and the first of page 2.
    std::vector<TPregunta*> vPreguntas;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg) vPreguntas.push_back(q.get());
    for (int n = 1; n <= e->ListPreg.Count(); ++n) {
        const TListPreg& l = *e->ListPreg[n - 1];
        // The range is cut to the questions that exist. Where two lists overlap the later one
        // wins, and a field outside them all keeps its ngrupo.
        for (int i = std::max(l.nPregIni, 0); i <= l.nPregFin && i < int(vPreguntas.size()); ++i)
            for (TVariableQue* v : vPreguntas[size_t(i)]->ListVar) v->ngrupo = n;
    }
}

// Pieces are gathered with a leading ";" and the first one is cut at the end, which leaves " a; b"
// for the split in AvisosSinTraducir. A non-negative page is walked through its components, a
// negative one through the texts of the header or footer.
void BuscarTextosSinTraducir(int nPag, int nIdioma, QString& sTextos)
{
    sTextos.clear();
    const auto vacio = [](const QString& s) { return s.trimmed().isEmpty(); };
    const auto n = [](int k) { return QString::number(k); };
    if (nPag >= 0) {
        const TPagina* pg = DamePagina(nPag);
        if (!pg) return;
        for (const auto& pq : pg->ListPreg) {
            const TPregunta& q = *pq;
            // A question of block 1 takes its texts from an item table, so they are looked up
            // there and its components are not visited.
            if (q.Bloque == 1) {
                const TTablaitems* t = DameTablaItemsNum(q.nTitems);
                if (!t) continue;
                if (vacio(t->RetornaTextoPreg(nIdioma))) sTextos += QStringLiteral("; Texto pregunta tabla ");
                for (const auto& st : t->ilSubtablas)
                    for (int k = 1; k <= st->Codigos.Count(); ++k)
                        if (vacio(st->Codigos[k - 1]->RetornaCodigoTI(nIdioma)))
                            sTextos += QStringLiteral("; Codigo ") + n(k) + QStringLiteral(" de subtabla ");
                for (int k = 1; k <= t->ilTextos.Count(); ++k)
                    if (vacio(t->ilTextos[k - 1]->RetornaTextoTI(nIdioma)))
                        sTextos += QStringLiteral("; Texto fila ") + n(k);
                continue;
            }
            for (const auto& comp : q.ListCompo) {
                // nIndice is a 1-based position in ListVar or ListText according to Tipo; one
                // outside the list gives null and is passed over.
                if (comp->Tipo == TcVariable) {
                    const TVariableQue* v = q.ListVar.Count() >= comp->nIndice && comp->nIndice > 0
                                                ? q.ListVar[comp->nIndice - 1] : nullptr;
                    if (!v || v->nCuadro != -1) continue;
                    const QString sVar = QStringLiteral("; Variable: ") + v->sNomVar;
                    if (v->Codigos)
                        for (int k = 1; k <= v->Codigos->Count(); ++k)
                            if (vacio((*v->Codigos)[k - 1]->RetornaCodigo(nIdioma)))
                                sTextos += sVar + QStringLiteral(" - Código ") + n(k);
                    for (int k = 1; k <= v->Controles.Count(); ++k)
                        if (v->Controles[k - 1]->RetornaControl(nIdioma).isEmpty())
                            sTextos += sVar + QStringLiteral(" - Control ") + n(k);
                    for (int k = 1; k <= v->ValDefs.Count(); ++k) {
                        const TValDefQue& vd = *v->ValDefs[k - 1];
                        // Only a default value with entries per language can lack one; a single
                        // common value is not reported.
                        if (!vd.ilValDef.IsEmpty() && vacio(vd.RetornaValdef(nIdioma)))
                            sTextos += QStringLiteral("; Variable:") + v->sNomVar + QStringLiteral(" - Valor por defecto ") + n(k);
                    }
                    for (int k = 0; k < v->Flash.Count(); ++k) {
                        const TPropsFlash& pf = *v->Flash[k];
                        const QString& sProp = pf.sPropiedad;
                        // Only these names are treated as translatable; a new text property goes
                        // unreported until it is added here, unless it starts with "textos".
                        const bool fTexto = sProp == QLatin1String("texto_min") || sProp == QLatin1String("texto_max") ||
                                            sProp == QLatin1String("texto_check") || sProp.startsWith(QLatin1String("textos"));
                        if (fTexto && vacio(pf.RetornaProp(nIdioma))) sTextos += QStringLiteral("; Flash ") + n(k);
                    }
                    if (!v->ilAyuda.IsEmpty() && vacio(v->RetornaAyuda(nIdioma)))
                        sTextos += sVar + QStringLiteral(" - Ayuda");
                } else if (comp->Tipo == Tctexto) {
                    const TTexto* t = q.ListText.Count() >= comp->nIndice && comp->nIndice > 0
                                          ? q.ListText[comp->nIndice - 1] : nullptr;
                    if (!t || t->nTex != comp->nIndice) continue;
                    if (vacio(t->RetornaTexto(nIdioma))) sTextos += QStringLiteral("; ") + t->sNombre;
                    for (int k = 1; k <= t->ilReferencias.Count(); ++k) {
                        const TTXTRefer& r = *t->ilReferencias[k - 1];
                        if (!r.ilRefer.IsEmpty() && vacio(r.RetornaRefer(nIdioma)))
                            sTextos += QStringLiteral("; Referencia ") + n(k) + QStringLiteral("en texto ") + t->sNombre;
                    }
                }
            }
        }
    } else if (const TPregunta* q = DameEncabezadoPie(nPag)) {
        // Header and footer are read text by text, without ListCompo, and references without
        // entries per language are passed over.
        for (const auto& t : q->ListText) {
            if (vacio(t->RetornaTexto(nIdioma))) sTextos += QStringLiteral("; Texto ") + t->sNombre;
            for (const auto& r : t->ilReferencias)
                if (!r->ilRefer.IsEmpty() && vacio(r->RetornaRefer(nIdioma)))
                    sTextos += QStringLiteral("; Referencia en ") + t->sNombre;
        }
    }
    if (!sTextos.isEmpty()) sTextos.remove(0, 1);
}
