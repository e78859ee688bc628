/*
 * Runs macros: the text of some template pages is filled in once for each row of values and pasted
 * as new pages. ObtenIdentif writes the template as JSON and collects its __NAME__ identifiers,
 * EjecutaMacro fills, checks and pastes the rows, and RestauraMacro brings the template back.
 * fEjecutada tells where the template lives: in the study while false, in the macro's own lists
 * once true. GuardarPagMacro is what moves it there, so it has to have run before ObtenIdentif is
 * used on an executed macro. New pages are appended first and moved into place by ColocaPaginas.
 */
#include "editing/EjecucionMacros.h"

#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Codigos.h"
#include "editing/Paginas.h"
#include "editing/ListasPreg.h"
#include "editing/ListasPregCalculo.h"
#include "editing/OrdenMacros.h"
#include "editing/LectoresJSON.h"
#include "editing/RenombraPegadas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <functional>
#include <set>

namespace {

int NumeroPagina(const TPagina* p)
{
    const TEstudioQue* e = DameEstudio();
    // A page that is not in the study gives IndexOf -1 and so 0, which callers treat as missing.
    return p && e ? e->ListPag.IndexOf(p) + 1 : 0;
}

// Page numbers of the template pages, in ilGenPag order (missing pages left out).
QList<int> PaginasPlantilla(const TMacroQue& m)
{
    // Callers use the first and last number as the limits of a page range, so the order of
    // ilGenPag matters.
    QList<int> l;
    for (int g : m.ilGenPag)
        if (const int n = NumeroPagina(DamePaginaGen(g)); n > 0) l << n;
    return l;
}

void AnotaGenerador(TMacroQue& m, const TVariableQue& v)
{
    // -1 means that the field has no generator. The number and the name go into two parallel lists
    // that ComprobarGeneradores reads by the same index, so both must grow together.
    if (v.nGenerador == -1) return;
    m.ilGeneradorVar.Add(v.nGenerador);
    m.slGeneradorVar << v.sNomVar;
}

// The pages appended after nAntes are marked and moved behind page nTras,
// one at a time from the end, so they keep their order.
template <typename F>
void ColocaPaginas(int nAntes, F marca, std::function<int()> tras)
{
    // Example: A, B and C are appended as pages 6 to 8 and go behind page 2. C moves first, then
    // B, then A, each time from the last position, which gives 2, A, B, C.
    const int nNuevas = NumPaginas() - nAntes;
    for (int n = nNuevas; n > 0; --n) {
        TPagina* p = DamePagina(NumPaginas());
        marca(*p);
        // tras is called for each move because a move can shift the number of the page it refers
        // to.
        MuevePagina(NumPaginas(), tras());
    }
    if (nNuevas > 0) RenombraPorDefecto();
}

// A field that leaves the registry with the template must not share a code
// list with one that stays: the borrower gets its own copy. A template field
// keeps the name of the field it borrowed from; a field that stays loses it.
void SeparaCodigosEnlazados(const std::set<const TVariableQue*>& plantilla)
{
    // Walks all fields that borrow a code list and looks for the owner, the field with codes of
    // its own that has the same Codigos.
    for (int i = 0; i < NumVariables(); ++i) {
        TVariableQue* w = DameVariable(i);
        if (!w->CodigosEnlazados()) continue;
        const TVariableQue* o = nullptr;
        for (int j = 0; j < NumVariables() && !o; ++j)
            if (const TVariableQue* x = DameVariable(j); !x->CodigosEnlazados() && x->Codigos == w->Codigos) o = x;
        const bool fDentro = plantilla.count(w) > 0;
        // With borrower and owner on the same side, they leave or stay together and the sharing
        // can remain.
        if (!o || fDentro == (plantilla.count(o) > 0)) continue;
        // Read before the copy and written back afterwards, so the result does not depend on what
        // the calls in between do to the link name.
        const QString sEnlace = w->sVarEnlaceCod;
        CopiaCodigos(w->sNomVar, o->sNomVar, true);
        // If the field is still marked as linked after the copy, it is given codes of its own
        // here.
        if (w->CodigosEnlazados()) w->NuevosCodigosPropios();
        w->sVarEnlaceCod = fDentro ? sEnlace : QString();
    }
}

}   // namespace

QStringList EscaneaIdentificadores(const QString& sTexto)
{
    static const QString sMarca = QStringLiteral("__");
    QStringList sl;
    qsizetype p = sTexto.indexOf(sMarca);
    while (p >= 0) {
        // With more than two underscores in a row, the search starts at a later pair: "____A__" is
        // read as "__A__" and gives A, not an empty name.
        if (p + 2 < sTexto.size() && sTexto[p + 2] == QLatin1Char('_')) p += 2;
        const qsizetype q = sTexto.indexOf(sMarca, p + 2);
        if (q < 0) break;
        const QString sToken = sTexto.mid(p, q + 2 - p);
        // The limit includes the four underscores, so a name has at most 26 characters. Something
        // longer is taken as ordinary text between two marks, and its closing mark is tried again
        // as an opening one.
        if (sToken.size() > 30) {
            p = q;
            continue;
        }
        const QString sNom = QString(sToken).remove(QLatin1Char('_')).trimmed();
        // "nom" and "NOM" count as one identifier, in line with the case-insensitive replacement
        // in SustituyeFila.
        if (!sl.contains(sNom, Qt::CaseInsensitive)) sl << sNom;
        p = sTexto.indexOf(sMarca, q + 2);
    }
    return sl;
}

QString EscapaValorMacro(const QString& sValor)
{
    QString s;
    s.reserve(sValor.size());
    for (const QChar c : sValor) {
        switch (c.unicode()) {
        case '"': s += QLatin1String("\\\""); break;
        case '\\': s += QLatin1String("\\\\"); break;
        case '\b': s += QLatin1String("\\b"); break;
        case '\f': s += QLatin1String("\\f"); break;
        case '\n': s += QLatin1String("\\n"); break;
        case '\r': s += QLatin1String("\\r"); break;
        case '\t': s += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    return s;
}

QString SustituyeFila(const QString& sPlantilla, const QStringList& slIdenti, const TListaPropia<TIdentifMac>& il, int i)
{
    QString s = sPlantilla;
    for (const QString& sNom : slIdenti) {
        const TIdentifMac* r = DameIdentifMac(il, sNom);
        // An identifier without values stays in the text as it is.
        if (!r) continue;
        QString sValor = r->slValores.value(i);
        // A single space stands for an empty value. A row number beyond the list also gives an
        // empty string.
        if (sValor == QLatin1String(" ")) sValor.clear();
        s.replace(QStringLiteral("__") + r->sNom + QStringLiteral("__"), EscapaValorMacro(sValor), Qt::CaseInsensitive);
    }
    return s;
}

int PreparaFilasMacro(const QString& sPlantilla, const QStringList& slIdenti, const TListaPropia<TIdentifMac>& il,
                      QStringList& slFilas, QString& sError)
{
    slFilas.clear();
    // The first identifier sets the number of rows for all of them.
    const int nFilas = il.IsEmpty() ? 0 : int(il.First()->slValores.size());
    for (int i = 0; i < nFilas; ++i) {
        const QString s = SustituyeFila(sPlantilla, slIdenti, il, i);
        json::value v;
        if (!JsonDeTexto(s, v, &sError)) {
            slFilas.clear();
            // Returns the 0-based number of the first bad row and leaves no rows behind; -1 means
            // that all rows parsed.
            return i;
        }
        slFilas << s;
    }
    return -1;
}

void TMacroQue::GuardarListPreg(int nPagIni, int nPagFin)
{
    TMacroQue& m = *this;
    TEstudioQue* e = DameEstudio();
    // Start values outside the expected range, so that the first question found replaces both.
    int nMin = 65000, nMax = 0;
    bool fHay = false;
    for (int n = nPagIni; n <= nPagFin; ++n)
        if (const TPagina* p = DamePagina(n))
            for (const auto& q : p->ListPreg) {
                const int o = OrdenPregunta(q.get());
                // Questions without a place in the design order do not widen the range.
                if (o < 0) continue;
                fHay = true;
                nMin = qMin(nMin, o);
                nMax = qMax(nMax, o);
            }
    m.GrupoPreg.Clear();
    if (!fHay) return;
    for (int i = 0; i < e->ListPreg.Count();) {
        const TListPreg* l = e->ListPreg[i];
        // Only lists lying entirely within the range move to the macro: for questions 4 to 9 a
        // list 5-7 is taken and 8-11 stays. Extraer shortens the list, so i advances just when
        // nothing was taken.
        if (l->nPregIni >= nMin && l->nPregFin <= nMax)
            m.GrupoPreg.Add(e->ListPreg.Extraer(i));
        else
            ++i;
    }
}

void TMacroQue::GuardarPagMacro()
{
    TMacroQue& m = *this;
    TEstudioQue* e = DameEstudio();
    // Pages, questions and fields are all gathered before anything is removed, because the steps
    // below change the numbers and registries used to find them.
    const QList<int> paginas = PaginasPlantilla(m);
    const std::set<int> setPag(paginas.begin(), paginas.end());
    std::set<const TPregunta*> preguntas;
    for (int n : paginas)
        for (const auto& q : DamePagina(n)->ListPreg) preguntas.insert(q.get());

    // Going backwards keeps the remaining indexes valid, and inserting at 0 restores the original
    // order. release() passes ownership to the macro.
    for (int i = e->ListTablasItems.Count() - 1; i >= 0; --i)
        if (preguntas.count(DamePreguntaTablaItems(e->ListTablasItems[i])))
            m.ListTabItems.Insert(0, e->ListTablasItems.Extraer(i).release());
    std::set<const TVariableQue*> campos;
    for (int i = 0; i < NumVariables(); ++i)
        if (setPag.count(DameVariable(i)->nPag)) campos.insert(DameVariable(i));
    // Has to come before the fields leave the registry, because it finds borrowers and owners by
    // walking it.
    SeparaCodigosEnlazados(campos);
    for (int i = NumVariables() - 1; i >= 0; --i) {
        TVariableQue* v = DameVariable(i);
        if (!campos.count(v)) continue;
        QuitaVariableRegistro(i);
        m.ListVarGuardadas.Insert(0, v);
    }
    // Media leave the study's registries but stay in their questions, which go to the macro with
    // their pages.
    for (const TPregunta* q : preguntas) {
        for (const auto& x : q->ListImg) QuitaImagenRegistro(IndiceRegistro(x.get()));
        for (const auto& x : q->ListVideo) QuitaVideoRegistro(IndiceRegistro(x.get()));
        for (const auto& x : q->ListSon) QuitaSonidoRegistro(IndiceRegistro(x.get()));
    }
    // Needs the pages still in the study, since it reads them by number.
    if (!paginas.isEmpty()) m.GuardarListPreg(paginas.first(), paginas.last());
    for (int i = e->ListPag.Count() - 1; i >= 0; --i) {
        // Compares generation numbers, not page numbers, which change with each page taken out.
        if (m.ilGenPag.IndexOf(e->ListPag[i]->nGeneraPag) < 0) continue;
        e->ListPag[i]->nIdMacro = m.nId;
        m.ListPag.Insert(0, e->ListPag.Extraer(i).release());
    }
}

QString TMacroQue::ObtenIdentif(bool fRestaura)
{
    TMacroQue& m = *this;
    json::object doc;
    json::object copiado;
    json::array paginas;
    // After a run the template is in the macro's own lists; before it, the pages are still in the
    // study and are read from there.
    if (m.fEjecutada) {
        for (const auto& p : m.ListPag) {
            json::object o;
            p->Guardar(o, true);
            if (json::array* pregs = o.if_contains("pregs") ? o["pregs"].if_array() : nullptr)
                for (int i = 0; i < int(pregs->size()) && i < p->ListPreg.Count(); ++i)
                    if (json::object* q = (*pregs)[size_t(i)].if_object()) {
                        json::array arbol;
                        p->ListPreg[i]->GuardarArbol(arbol);
                        (*q)["arbol"] = std::move(arbol);
                    }
            // A restored template keeps its generation number, by which DamePaginaGen finds it
            // again; copies made by a run must not share it.
            if (!fRestaura) o.erase("gnpag");
            paginas.push_back(std::move(o));
        }
        copiado["paginas"] = std::move(paginas);
        // Must come before copiado is moved into doc, because it adds "listpreg" to it.
        m.ListaPregGuardarJSON(copiado, doc);
        doc["copiado"] = std::move(copiado);
    } else {
        const QList<int> l = PaginasPlantilla(m);
        for (int n : l) {
            json::object o;
            DamePagina(n)->Guardar(o, false);
            paginas.push_back(std::move(o));
        }
        copiado["paginas"] = std::move(paginas);
        doc["copiado"] = std::move(copiado);
        if (!l.isEmpty()) GuardaListPregJSON(l.first(), l.last(), doc);
    }
    const QString sTexto = QString::fromLatin1(JsonATextoAscii(doc));
    // Refreshes slIdenti as a side effect; EjecutaMacro relies on this call before it prepares the
    // rows.
    m.slIdenti = EscaneaIdentificadores(sTexto);
    return sTexto;
}

void TMacroQue::ListaPregGuardarJSON(json::object& Nodo, json::object&) const
{
    const TMacroQue& m = *this;
    // No key is written for an empty group, so the paste skips the question lists.
    if (m.GrupoPreg.IsEmpty()) return;
    json::array a;
    for (const auto& l : m.GrupoPreg)
        a.push_back(json::object{{"nom", AJson(l->sNombre)},
                                 {"pregini", l->nPregIni},
                                 {"pregfin", l->nPregFin},
                                 {"met", l->Metodo},
                                 {"numpreg", l->NumPreg},
                                 {"numfij", l->NumFijas}});
    Nodo["listpreg"] = std::move(a);
}

int TMacroQue::EjecutaMacro(int nPagIni, const TListaPropia<TIdentifMac>& ilValIdenti, int& nGenPagUlt, int nIdEjec)
{
    TMacroQue& m = *this;
    if (ilValIdenti.IsEmpty()) return 0;
    const QString sPlantilla = m.ObtenIdentif(false);
    const int nAntes = NumPaginas();
    const int nFilas = int(ilValIdenti.First()->slValores.size());
    // Every row is built and checked before the first paste.
    QStringList slFilas;
    QString sError;
    // One bad row cancels the run before the study is changed; the message counts rows from 1.
    if (const int nMala = PreparaFilasMacro(sPlantilla, m.slIdenti, ilValIdenti, slFilas, sError); nMala >= 0) {
        MostrarMensajeError(Tr("La macro %1 no puede ejecutarse: los valores de la fila %2 no dan un texto válido")
                                    .arg(m.sNomMacro)
                                    .arg(nMala + 1) +
                                QStringLiteral(" (") + sError + QLatin1Char(')'),
                            Tr("Macros"));
        return 0;
    }
    {
        // Lives for the paste loop alone: the block ends it before the pages are moved.
        const TOrdenDiferido orden;
        const QString sEtiqueta = ProgresoTextoMen();
        for (int i = 0; i < nFilas; ++i) {
            ProgresoMen(sEtiqueta + QStringLiteral(" - ") + QString::number(i) + QLatin1Char('/') +
                        QString::number(nFilas));
            m.PegarJson(slFilas[i]);
        }
    }
    // Read now, while the last generated page is still at the end; after ColocaPaginas another
    // page may be there.
    if (NumPaginas() > 0) nGenPagUlt = DamePagina(NumPaginas())->nGeneraPag;
    ColocaPaginas(
        nAntes,
        [&](TPagina& p) {
            // BorrarEjeMacro later recognises the generated pages by fMacro and nIdMacro.
            p.fMacro = true;
            p.nIdMacro = m.nId;
            p.nEjeMacro = nIdEjec;
        },
        [nPagIni] { return nPagIni; });
    m.fEjecutada = true;
    // Calculated, not counted: 3 rows with 2 template pages give 6.
    return nFilas * m.ilGenPag.Count();
}

bool TMacroQue::PegarJson(const QString& sJson)
{
    TMacroQue& m = *this;
    json::value doc;
    QString sError;
    if (!JsonDeTexto(sJson, doc, &sError) || !doc.is_object()) {
        MostrarMensajeError(Tr("El texto no es un documento JSON válido") + QStringLiteral(": ") + sError, Tr("Macros"));
        return false;
    }
    const json::object* copiado = JObjeto(doc.get_object(), "copiado");
    // A valid document without "copiado" counts as success with nothing to paste.
    if (!copiado) return true;
    QStringList slVarOri, slVar, slVarDes;
    bool fCambiaNom = false;
    const int nPrimera = NumPaginas() + 1;
    if (const json::array* a = JArray(*copiado, "paginas"))
        for (const json::value& p : *a) {
            if (!p.is_object()) continue;
            NuevaPaginaDesdeJSON(p.get_object(), fCambiaNom, slVarOri, slVar, slVarDes);
            // The new page is the last one. This must run before the renaming below, because
            // generators are matched by field name.
            m.ComprobarGeneradores(NumPaginas());
        }
    if (const json::array* l = JArray(*copiado, "listpreg")) CargaListPregJSON(nPrimera, NumPaginas(), *l);
    DameEstudio()->fModificado = true;
    // Recorded names are reason enough to rename, even if no reader reported a change.
    if (!slVarOri.isEmpty()) fCambiaNom = true;
    if (fCambiaNom) RenombraVariablesPegadas(slVarDes, slVarOri, slVar);
    return true;
}

void TMacroQue::ComprobarGeneradores(int nPag)
{
    const TMacroQue& m = *this;
    if (m.slGeneradorVar.isEmpty()) return;
    const TPagina* p = DamePagina(nPag);
    if (!p) return;
    for (const auto& q : p->ListPreg)
        for (TVariableQue* v : q->ListVar)
            for (int i = 0; i < m.slGeneradorVar.size() && i < m.ilGeneradorVar.Count(); ++i)
                if (m.slGeneradorVar[i].compare(v->sNomVar, Qt::CaseInsensitive) == 0) {
                    v->nGenerador = m.ilGeneradorVar[i];
                    break;
                }
}

void TMacroQue::RestauraMacro()
{
    TMacroQue& m = *this;
    // The template pages of a macro that has not run are in the study already.
    if (!m.fEjecutada) return;
    // Must be taken while fEjecutada is still true, so that the text comes from the stored pages.
    const QString sTexto = m.ObtenIdentif(true);
    const int nAntes = NumPaginas();
    {
        const TOrdenDiferido orden;
        m.PegarJson(sTexto);
    }
    // Kept as a pointer, because its page number is worked out anew for each move; -1 is passed
    // when the page no longer exists.
    const TPagina* ancla = DamePaginaGen(m.nGenPagAnt);
    ColocaPaginas(
        nAntes,
        [](TPagina& p) {
            p.fMacro = true;
            // -1 separates the template pages from those made by a run, which carry its nIdEjec.
            p.nEjeMacro = -1;
        },
        [ancla] { return ancla ? NumeroPagina(ancla) : -1; });
    // The pasted pages are copies: the stored objects are freed.
    m.LiberaGuardados();
    m.fEjecutada = false;
}

void TMacroQue::BorrarEjeMacro()
{
    TMacroQue& m = *this;
    // Backwards, because deleting a page shifts the numbers of those after it.
    for (int n = NumPaginas(); n >= 1; --n) {
        const TPagina* p = DamePagina(n);
        if (!p->fMacro || p->nIdMacro != m.nId) continue;
        // Must come before BorraPagina: it notes the generators and takes the fields out of the
        // registry while the page can still be reached.
        m.BorrarVarsdePag(n);
        BorraPagina(n);
    }
    RecalculaListPreg();
}

void TMacroQue::BorrarVarsdePag(int nPag)
{
    TMacroQue& m = *this;
    TPagina* p = DamePagina(nPag);
    if (!p) return;
    DesvinculaPaginaMacros(p->nGeneraPag);
    for (int i = p->ListPreg.Count() - 1; i >= 0; --i) {
        TPregunta* q = p->ListPreg[i];
        if (q->Bloque != 1 || !DameTablaItemsPreg(q)) continue;
        // Noted before the table is deleted, while its fields are still there to be read.
        for (TVariableQue* v : q->ListVar) AnotaGenerador(m, *v);
        BorraTablaItems(q, true);
        // Deleting a table can change the page and its questions, so the page is fetched again and
        // i is limited. If i was 4 and 2 questions remain, i becomes 2 and the loop goes on with
        // question 1.
        p = DamePagina(nPag);
        if (!p) return;
        i = qMin(i, p->ListPreg.Count());
    }
    bool fCampos = false;
    for (const auto& q : p->ListPreg) fCampos = fCampos || !q->ListVar.IsEmpty();
    if (!fCampos) return;
    for (const auto& q : p->ListPreg)
        for (int j = q->ListVar.Count() - 1; j >= 0; --j) {
            TVariableQue* v = q->ListVar[j];
            AnotaGenerador(m, *v);
            // The question's list lets go of the field first, then the registry deletes it; v is
            // still needed in between to find its index.
            q->ListVar.Delete(j);
            BorraVariableRegistro(IndiceRegistro(v));
        }
}
