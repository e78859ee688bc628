/*
 * Loads the question groups and the lists of groups into two grids, checks them and builds them in
 * the study. ErrorGrupos tests the rows one by one without changing the study. CrearGrupos tests
 * what depends on other rows, such as repeated names and overlaps, while it builds, so a failure
 * there leaves the rows already built in the study. TCopiaGrupos is the way back: Tomar before the
 * change, Restaurar after a failure. Question positions count from 0, while DameListPreg and
 * DameGrupListPreg count from 1.
 */
#include "dialogs/bulk/GruposHerrGrupPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/FlujosHerrGrupPreg.h"
#include "editing/FlujosModulos.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <algorithm>

namespace {

// The questions by design order.
std::vector<TPregunta*> Preguntas()
{
    // The pointers are borrowed from the pages, which keep owning the questions.
    std::vector<TPregunta*> v;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg) v.push_back(q.get());
    return v;
}

// Column 0 holds only the row's number and is not looked at. A half-filled row is neither empty
// nor full: ErrorGrupos examines it, CrearGrupos passes over it.
bool Vacias(const TCeldasGrid& c, int r, int nUltima)
{
    for (int k = 1; k <= nUltima; ++k)
        if (!c.Cell(k, r).isEmpty()) return false;
    return true;
}

bool Llenas(const TCeldasGrid& c, int r, int nUltima)
{
    for (int k = 1; k <= nUltima; ++k)
        if (c.Cell(k, r).isEmpty()) return false;
    return true;
}

// a1..b1 contains a2..b2, or one of its ends lies inside it.
bool Solapa(int a1, int b1, int a2, int b2)
{
    // Both ends belong to the range, so 1..5 and 5..9 overlap, while 3..4 and 5..9 do not.
    return (a1 <= a2 && b1 >= b2) || (a1 >= a2 && a1 <= b2) || (b1 >= a2 && b1 <= b2);
}

bool EsMetodo(const QString& s)
{
    for (const QString& m : ItemsMetodoGrupo())
        if (s.compare(m, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// "Rotatorio" 0, "Aleatorio" 1, without regard to case; -1 for any other text.
int Metodo(const QString& s)
{
    // Compared with the translated text, so what is accepted follows the interface language.
    if (s.compare(Tr("Rotatorio"), Qt::CaseInsensitive) == 0) return 0;
    if (s.compare(Tr("Aleatorio"), Qt::CaseInsensitive) == 0) return 1;
    return -1;
}

QString TextoMetodo(int n)
{
    if (n == 0) return Tr("Rotatorio");
    if (n == 1) return Tr("Aleatorio");
    // Any other stored number shows as a blank cell, which ErrorGrupos then refuses until a method
    // is chosen.
    return QString();
}

// A whole number; -666 counts as none.
bool Numero(const QString& s, int& n) { return EnteroCelda(s, n) && n != -666; }

// A question is shown by its first component, so a group typed with a later component of the same
// question reads back under the first one's name.
QString PrimerComponente(int nOrden)
{
    QString s;
    if (const TPregunta* q = DamePreguntaGlobal(nOrden)) DameNombrePrimerComponente(q, s);
    return s;
}

void Cabecera(TCeldasGrid& c, int nCols, const QStringList& titulos)
{
    // The new table drops the old contents and starts with the header and one blank row.
    c = TCeldasGrid(nCols, 2);
    c.SetFixedCols(1);
    c.SetFixedRows(1);
    for (int k = 0; k < titulos.size(); ++k) c.SetCell(k + 1, 0, titulos[k]);
}

// What groups and lists of groups hold alike.
template <typename T>
std::unique_ptr<T> CopiaComun(const T& l)
{
    // The rotations are not copied here; CopiaCompleta adds them.
    auto c = std::make_unique<T>(l.sNombre);
    c->Metodo = l.Metodo;
    c->NumPreg = l.NumPreg;
    c->sRotSeleccionada = l.sRotSeleccionada;
    c->sVar = l.sVar;
    c->sValor = l.sValor;
    return c;
}

std::unique_ptr<TListPreg> Copia(const TListPreg& l)
{
    auto c = CopiaComun(l);
    c->nPregIni = l.nPregIni;
    c->nPregFin = l.nPregFin;
    c->NumFijas = l.NumFijas;
    return c;
}

std::unique_ptr<TGrupListPreg> Copia(const TGrupListPreg& l)
{
    auto c = CopiaComun(l);
    c->nGrupIni = l.nGrupIni;
    c->nGrupFin = l.nGrupFin;
    return c;
}

void CopiaRotaciones(const TListaPropia<TRotListPreg>& de, TListaPropia<TRotListPreg>& a)
{
    for (const auto& r : de) {
        // Copied field by field into the new rotation's own sPorcent_Cond, so that the copy shares
        // nothing with the rotation it came from. The copies are added after whatever the target
        // already holds.
        auto c = std::make_unique<TRotListPreg>();
        c->sOrden = r->sOrden;
        c->sVari = r->sVari;
        c->sValor = r->sValor;
        const TExpComp& x = *r->sPorcent_Cond;
        c->sPorcent_Cond->sCodComp = x.sCodComp;
        c->sPorcent_Cond->sCondicion = x.sCondicion;
        c->sPorcent_Cond->sDescrip = x.sDescrip;
        c->sPorcent_Cond->mst = x.mst;
        c->sPorcent_Cond->nGrp = x.nGrp;
        a.Add(std::move(c));
    }
}

// The type of l picks the Copia overload, and the rotations follow. The result is independent of
// the study, which lets Tomar and Restaurar use the same function in both directions.
template <typename T>
std::unique_ptr<T> CopiaCompleta(const T& l)
{
    auto c = Copia(l);
    CopiaRotaciones(l.ilRotacion, c->ilRotacion);
    return c;
}

}   // namespace

// One description serves the three grids of the tool, which differ in their last column, the
// method drop-down and the question asked before deleting.
TParamGrid ParamRejillaGrupos(TRejillaGrupos t, const QString& sCombo)
{
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = 1;
    const int nUltima = t == TRejillaGrupos::Grupos   ? int(cgNumFijas)
                        : t == TRejillaGrupos::Listas ? int(clNumPreg)
                                                      : int(cfFin);
    for (int c = 1; c <= nUltima; ++c) {
        p.columnasClave.push_back(c);
        p.copia.columnas.push_back(c);
        // The method is the fourth column of both the groups and the lists, so cgMetodo serves for
        // the two. In the flows grid the fourth column is the last field of the block, a plain
        // text, hence the exclusion. The method column also stays out of columnasQuePrueban.
        if (t != TRejillaGrupos::Flujos && c == cgMetodo) {
            p.editores[c] = TEditorColumna::Lista(sCombo);
            continue;
        }
        p.editores[c] = TEditorColumna::Texto();
        p.columnasQuePrueban.push_back(c);
    }
    p.nSubidaLista = 2;
    p.fAtajos = false;
    p.pegado.fCortar = true;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    const char* sPregunta = t == TRejillaGrupos::Grupos   ? "Se van a eliminar los grupos de preguntas"
                            : t == TRejillaGrupos::Listas ? "Se van a eliminar las listas de grupos de preguntas"
                                                          : "Se van a eliminar los flujos";
    p.borrado.sConfirmacion = Tr(sPregunta) + QLatin1Char('\n') + Tr("¿Desea continuar?");
    return p;
}

// This is the order shown, not the numbers stored: "Aleatorio" comes first here but is stored as
// 1. Use Metodo to get the number, never the position in this list.
QStringList ItemsMetodoGrupo() { return {Tr("Aleatorio"), Tr("Rotatorio")}; }

void CargarGrupos(TCeldasGrid& grupos, TCeldasGrid& listas)
{
    Cabecera(grupos, nColumnasGrupo,
             {Tr("Nombre"), Tr("Componente inicial"), Tr("Componente final"), Tr("Método de gestión"),
              Tr("Nº a realizar"), Tr("Nº fijas")});
    for (int n = 1; n <= NumListPreg(); ++n) {
        const TListPreg* l = DameListPreg(n);
        // n is both the group's number and its row, and n + 2 rows leave a blank one at the end
        // for a new group.
        grupos.SetRowCount(n + 2);
        grupos.SetCell(0, n, QString::number(n));
        grupos.SetCell(cgNombre, n, l->sNombre);
        grupos.SetCell(cgInicial, n, PrimerComponente(l->nPregIni));
        grupos.SetCell(cgFinal, n, PrimerComponente(l->nPregFin));
        grupos.SetCell(cgMetodo, n, TextoMetodo(l->Metodo));
        grupos.SetCell(cgNumPreg, n, QString::number(l->NumPreg));
        grupos.SetCell(cgNumFijas, n, QString::number(l->NumFijas));
    }
    Cabecera(listas, nColumnasLista,
             {Tr("Nombre"), Tr("Grupo inicial"), Tr("Grupo final"), Tr("Método de gestión"), Tr("Nº a realizar")});
    for (int n = 1; n <= NumGrupListPreg(); ++n) {
        const TGrupListPreg* g = DameGrupListPreg(n);
        const TListPreg* a = DameListPreg(g->nGrupIni);
        const TListPreg* b = DameListPreg(g->nGrupFin);
        listas.SetRowCount(n + 2);
        listas.SetCell(0, n, QString::number(n));
        listas.SetCell(clNombre, n, g->sNombre);
        // A list whose first or last group is not found shows a blank name instead of failing.
        listas.SetCell(clInicial, n, a ? a->sNombre : QString());
        listas.SetCell(clFinal, n, b ? b->sNombre : QString());
        listas.SetCell(clMetodo, n, TextoMetodo(g->Metodo));
        listas.SetCell(clNumPreg, n, QString::number(g->NumPreg));
    }
}

// Goes from the name to its element, from there to page and question, and then to the question's
// place in design order. An unknown name gives -1. Components of the same question give the same
// position, so a group always starts and ends on whole questions.
int PosicionComponente(const QString& sNombre)
{
    QString sTipo;
    const int n = BuscaElemento(sNombre, sTipo);
    if (n < 0) return -1;
    int nPag = 0, nPreg = 0;
    if (sTipo == QLatin1String("var")) {
        const TVariableQue* v = DameVariable(n);
        nPag = v->nPag;
        nPreg = v->nPreg;
    } else if (sTipo == QLatin1String("vid")) {
        nPag = DameVideoRegistro(n)->nPag;
        nPreg = DameVideoRegistro(n)->nPreg;
    } else if (sTipo == QLatin1String("son")) {
        nPag = DameSonidoRegistro(n)->nPag;
        nPreg = DameSonidoRegistro(n)->nPreg;
    } else {
        // Any kind that is not a field, a video or a sound is looked up as an image.
        nPag = DameImagenRegistro(n)->nPag;
        nPreg = DameImagenRegistro(n)->nPreg;
    }
    // Header and footer questions have no design-order position.
    const TPregunta* q = nPag > 0 ? DamePregunta(nPag, nPreg) : nullptr;
    return q ? DameOrdenPregunta(q->nPregunta) : -1;
}

// Returns the first finding only, or an empty text when there is none. Empty rows are skipped in
// both grids, so blank rows between the data do no harm.
QString ErrorGrupos(const TCeldasGrid& grupos, const TCeldasGrid& listas)
{
    for (int r = 1; r < grupos.RowCount(); ++r) {
        if (Vacias(grupos, r, cgNumFijas)) continue;
        auto linea = [&](const char* s) { return MensajeLinea(grupos, r, s); };
        if (grupos.Cell(cgNombre, r).isEmpty()) return linea("Hay que introducir un nombre");
        const int a = PosicionComponente(grupos.Cell(cgInicial, r));
        if (a < 0) return linea("El nombre del componente es incorrecto");
        const int b = PosicionComponente(grupos.Cell(cgFinal, r));
        if (b < 0) return linea("El nombre del componente es incorrecto");
        if (!EsMetodo(grupos.Cell(cgMetodo, r))) return linea("Definición incorrecta en el orden");
        int nPreg = 0, nFijas = 0;
        if (!Numero(grupos.Cell(cgNumPreg, r), nPreg)) return linea("Error en el nº de preguntas a realizar");
        if (!Numero(grupos.Cell(cgNumFijas, r), nFijas)) return linea("Error en el nº de preguntas fijas");
        if (b < a) return linea("Error en la selección de preguntas del grupo.");
        // Both ends count: from position 2 to 6 there are 5 questions, so 5 to ask is accepted and
        // 6 is not. The fixed ones are then held to the number asked, not to the size of the
        // group.
        if (b - a + 1 < nPreg) return linea("El nº de preguntas a realizar supera al número de preguntas del grupo.");
        if (nFijas > nPreg) return linea("El nº de preguntas fijas no puede superar al nº de preguntas a realizar.");
    }
    for (int r = 1; r < listas.RowCount(); ++r) {
        if (Vacias(listas, r, clNumPreg)) continue;
        auto linea = [&](const char* s) { return MensajeLinea(listas, r, s); };
        if (listas.Cell(clNombre, r).isEmpty()) return linea("Hay que introducir un nombre");
        const int a = BuscaListPreg(listas.Cell(clInicial, r));
        if (a < 0) return linea("El nombre de la pregunta es incorrecto");
        const int b = BuscaListPreg(listas.Cell(clFinal, r));
        if (b < 0) return linea("El nombre de la pregunta es incorrecto");
        // A list must span at least two groups.
        if (a == b) return linea("El grupo inicial coincide con el grupo final.");
        if (!EsMetodo(listas.Cell(clMetodo, r))) return linea("Definición incorrecta en el orden");
        int n = 0;
        if (!Numero(listas.Cell(clNumPreg, r), n)) return linea("Error en el nº de grupos a seleccionar");
    }
    return QString();
}

void BorrarGrupos()
{
    // Lists go before groups because they refer to them by number. Each loop runs from the end, so
    // the numbers still to be deleted stay valid.
    for (int n = NumGrupListPreg(); n >= 1; --n) BorraGrupListPreg(n);
    for (int n = NumListPreg(); n >= 1; --n) BorraListPreg(n);
}

// Builds the groups first, puts them in question order, and then builds the lists on top. Returns
// false without a message when there is no study, and with a warning when a row clashes with an
// earlier one.
bool CrearGrupos(const TCeldasGrid& grupos, const TCeldasGrid& listas, const QString& sCaption)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    auto aviso = [&](const char* s) {
        MostrarMensajeAviso(Tr(s), sCaption);
        return false;
    };
    const std::vector<TPregunta*> pregs = Preguntas();
    // The comparisons below start after the groups already there, so a row is tested only against
    // those built in this call.
    const int nAntes = NumListPreg();
    for (int r = 1; r < grupos.RowCount(); ++r) {
        if (!Llenas(grupos, r, cgNumFijas)) continue;
        const int a = PosicionComponente(grupos.Cell(cgInicial, r));
        const int b = PosicionComponente(grupos.Cell(cgFinal, r));
        const QString sNombre = grupos.Cell(cgNombre, r);
        for (int k = nAntes + 1; k <= NumListPreg(); ++k)
            if (DameListPreg(k)->sNombre == sNombre) return aviso("El nombre del grupo ya ha sido utilizado.");
        for (int k = nAntes + 1; k <= NumListPreg(); ++k)
            if (Solapa(a, b, DameListPreg(k)->nPregIni, DameListPreg(k)->nPregFin))
                return aviso("Hay preguntas en otras listas");
        NuevaListPreg(sNombre, a, b);
        // Questions keep the group's index in e->ListPreg, which counts from 0: the third group is
        // number 3 for DameListPreg and 2 here.
        const int nIndice = NumListPreg() - 1;
        TListPreg* l = DameListPreg(NumListPreg());
        // A text that is no method gives -1, which is stored as 0, "Rotatorio".
        l->Metodo = std::max(Metodo(grupos.Cell(cgMetodo, r)), 0);
        EnteroCelda(grupos.Cell(cgNumPreg, r), l->NumPreg);
        EnteroCelda(grupos.Cell(cgNumFijas, r), l->NumFijas);
        // nPregunta counts from 1 and the positions from 0, so a group from 2 to 4 takes the
        // questions numbered 3, 4 and 5.
        for (TPregunta* q : pregs)
            if (q->nPregunta - 1 >= a && q->nPregunta - 1 <= b) {
                q->nListPreg = nIndice;
                q->sNomListPreg = sNombre;
            }
    }
    bool fOrdenado = true;
    for (int i = 1; i < e->ListPreg.Count(); ++i)
        if (e->ListPreg[i]->nPregIni < e->ListPreg[i - 1]->nPregIni) fOrdenado = false;
    if (!fOrdenado) {
        // The questions follow their groups to their new places.
        std::vector<TListPreg*> antes;
        antes.reserve(pregs.size());
        // Each question's group is remembered by pointer, since its index is about to change. The
        // pointers stay good because the groups are only moved out of the list and back, not
        // copied.
        for (const TPregunta* q : pregs) antes.push_back(e->ListPreg.Dame(q->nListPreg));
        std::vector<std::unique_ptr<TListPreg>> v;
        while (e->ListPreg.Count() > 0) v.push_back(e->ListPreg.Extraer(0));
        // Groups starting at 10, 2 and 6 end up as 2, 6 and 10, so a question that pointed to
        // index 0 points to 2 afterwards. A question without a group keeps its mark.
        std::stable_sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x->nPregIni < y->nPregIni; });
        for (auto& l : v) e->ListPreg.Add(std::move(l));
        for (size_t i = 0; i < pregs.size(); ++i)
            if (antes[i]) pregs[i]->nListPreg = e->ListPreg.IndexOf(antes[i]);
    }

    // Lists store group numbers, so they can only be built once the groups are in their final
    // order.
    const int nAntesListas = NumGrupListPreg();
    for (int r = 1; r < listas.RowCount(); ++r) {
        if (!Llenas(listas, r, clNumPreg)) continue;
        const QString sNombre = listas.Cell(clNombre, r);
        for (int k = nAntesListas + 1; k <= NumGrupListPreg(); ++k)
            if (DameGrupListPreg(k)->sNombre == sNombre) return aviso("El nombre del grupo ya ha sido utilizado.");
        const int a = BuscaListPreg(listas.Cell(clInicial, r));
        const int b = BuscaListPreg(listas.Cell(clFinal, r));
        if (a < 0 || b < 0) return aviso("El nombre de la pregunta es incorrecto");
        for (int k = nAntesListas + 1; k <= NumGrupListPreg(); ++k)
            if (Solapa(a, b, DameGrupListPreg(k)->nGrupIni, DameGrupListPreg(k)->nGrupFin))
                return aviso("Hay grupos que se solapan.");
        // Each group has to start right after the one before it: 0..3 and 4..8 may share a list,
        // 0..3 and 5..8 may not.
        for (int k = a; k < b; ++k)
            if (DameListPreg(k)->nPregFin + 1 != DameListPreg(k + 1)->nPregIni)
                return aviso("Los grupos seleccionados no son contiguos.");
        NuevoGrupListPreg(sNombre, a, b);
        TGrupListPreg* g = DameGrupListPreg(NumGrupListPreg());
        g->Metodo = std::max(Metodo(listas.Cell(clMetodo, r)), 0);
        EnteroCelda(listas.Cell(clNumPreg, r), g->NumPreg);
    }
    e->fModificado = true;
    return true;
}

TCopiaGrupos::TCopiaGrupos() = default;
TCopiaGrupos::~TCopiaGrupos() = default;

void TCopiaGrupos::Tomar()
{
    // Emptied before the study is looked for, so without a study no old copy is left behind.
    grupos.clear();
    listas.clear();
    preguntas.clear();
    ngrupos.clear();
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& l : e->ListPreg) grupos.push_back(CopiaCompleta(*l));
    for (const auto& l : e->GrupListPreg) listas.push_back(CopiaCompleta(*l));
    // Marks are kept by design order and ngrupo by field number, with no names, so they fit only
    // while the questions and fields stay the same.
    for (const TPregunta* q : Preguntas()) preguntas.emplace_back(q->nListPreg, q->sNomListPreg);
    for (int n = 0; n < NumVariables(); ++n) ngrupos.push_back(DameVariable(n)->ngrupo);
    fModificado = e->fModificado;
}

// Needs a Tomar before it: with an empty copy it would delete the study's groups and put nothing
// back.
void TCopiaGrupos::Restaurar()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    BorrarGrupos();
    // Adds copies of the saved groups and keeps its own, so the same state can be restored more
    // than once.
    for (const auto& l : grupos) e->ListPreg.Add(CopiaCompleta(*l));
    for (const auto& l : listas) e->GrupListPreg.Add(CopiaCompleta(*l));
    const std::vector<TPregunta*> pregs = Preguntas();
    // With a different number of questions the positions would no longer pair up, so the marks are
    // then left alone. The fields below follow the same rule.
    if (pregs.size() == preguntas.size())
        for (size_t i = 0; i < pregs.size(); ++i) {
            pregs[i]->nListPreg = preguntas[i].first;
            pregs[i]->sNomListPreg = preguntas[i].second;
        }
    if (size_t(NumVariables()) == ngrupos.size())
        for (int n = 0; n < NumVariables(); ++n) DameVariable(n)->ngrupo = ngrupos[size_t(n)];
    // Set last, so the flag ends as it was at Tomar whatever the steps above did to it.
    e->fModificado = fModificado;
}
