// The main window's deletions: the current page, the selected component and
// the selected fields of the field list, each refused when something that
// depends on the object would break.
#include "app/FRPrinc.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/RechazosBorrado.h"
#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/DisposicionComponentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "editing/Widgets.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"
#include "platform/TNavegador.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QWebEngineView>
#include <vector>

namespace {

// The module of the entity modules that starts or ends at the field; empty when none.
QString ModuloDe(const TVariableQue* v)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return QString();
    // The first match in entity and module order wins. Only a module's first and last field are
    // compared, so a field lying between them is not reported.
    for (int i = 0; i < e->ListEntidades.Count(); ++i) {
        const TEntidad* ent = e->ListEntidades[i];
        for (int m = 0; m < ent->ListModulos.Count(); ++m) {
            const TModulos* mod = ent->ListModulos[m];
            // The empty string already means that no module was found, so a module without a name
            // is returned as one blank, which RechazaBorrado trims before showing it.
            if (v->sNomVar == mod->VarIni || v->sNomVar == mod->VarFin) return mod->nombre.isEmpty() ? QStringLiteral(" ") : mod->nombre;
        }
    }
    return QString();
}

// The checks in their order over the question's fields, last to first.
bool RechazaCampos(const TPregunta* q, std::initializer_list<TCheck> checks, TDonde d)
{
    // One field goes through the whole list of checks before the next field is looked at. The
    // first refusal ends the search and has already shown its message, so the user sees one at
    // most.
    for (int i = q->ListVar.Count() - 1; i >= 0; --i)
        for (TCheck c : checks)
            if (RechazaBorrado(c, d, q->ListVar[i])) return true;
    return false;
}

// Goes by the question's own flag, not by its fields. It shows the message itself, so the caller
// only has to return.
bool RechazaIdentificadores(const TPregunta* q)
{
    if (!q->fVarid) return false;
    MostrarMensajeAviso(Tr("La pregunta contiene variables de tipo identificador y no puede ser eliminada."),
                        Tr("Eliminar pregunta"));
    return true;
}

// Takes every field out of the question and the registry, last to first.
void BorraCamposPregunta(TPregunta* q)
{
    // Goes backwards so that a removal does not shift the positions still to come.
    for (int i = q->ListVar.Count() - 1; i >= 0; --i) {
        // The registry index is taken while the field is still in the question; after the next
        // line ListVar[i] no longer leads to it.
        const int n = IndiceRegistro(q->ListVar[i]);
        QuitaVariablePreg(q->nPag, q->nPreg, i + 1);
        BorraVariableRegistro(n);
    }
}

// The field made always hidden, taken out of its question (the later fields
// and their entries renumbered) and deleted from the registry.
void BorraCampo(TVariableQue* v)
{
    v->fOculta = true;
    // Deletes by name, and v must not be used afterwards.
    BorraVariable(v->sNomVar);
}

// The questions of the study in design order.
std::vector<TPregunta*> PreguntasEnOrden()
{
    // Pages are numbered from 1 and the questions in their list from 0.
    std::vector<TPregunta*> l;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int i = 0; i < DamePagina(p)->ListPreg.Count(); ++i) l.push_back(DamePagina(p)->ListPreg[i]);
    return l;
}

// The fields of q go to the question before it (after its own fields, in
// reverse order) or, for the first question, to the front of the next one.
void MueveCamposVecina(TPregunta* q, TPregunta* d, bool fAnterior)
{
    // With fields A, B, C in q and X in d, the question before ends up with X, C, B, A and the one
    // after with A, B, C, X, because the loop runs backwards and either appends or inserts at the
    // front.
    for (int i = q->ListVar.Count() - 1; i >= 0; --i) {
        TVariableQue* v = q->ListVar[i];
        auto* c = new TComp();
        c->Tipo = TcVariable;
        if (fAnterior) {
            d->ListVar.Add(v);
            // Read after the Add, so the count is the new field's position counted from 1.
            c->nIndice = d->ListVar.Count();
            d->ListCompo.Add(c);
        } else {
            // The entries and fields already in d move up by one before the new one goes in, which
            // leaves number 1 free for it. The new entry is not in the list yet and so is not
            // raised with them.
            for (int k = 0; k < d->ListCompo.Count(); ++k)
                if (d->ListCompo[k]->Tipo == TcVariable) ++d->ListCompo[k]->nIndice;
            for (TVariableQue* w : d->ListVar) ++w->nVari;
            d->ListVar.Insert(0, v);
            c->nIndice = 1;
            d->ListCompo.Insert(0, c);
        }
        // The field keeps its own copy of where it lies, which has to follow the move.
        v->nPag = d->nPag;
        v->nPreg = d->nPreg;
        v->nVari = c->nIndice;
    }
    // The fields now belong to d. The list and the field entries of q are emptied so that deleting
    // the question afterwards finds no fields in it.
    q->ListVar.Clear();
    for (int k = q->ListCompo.Count() - 1; k >= 0; --k)
        if (q->ListCompo[k]->Tipo == TcVariable) q->ListCompo.Delete(k);
}

// Renumbers a question's components of one kind after one was removed.
template <class T>
void RenumeraTrasBorrar(TListaPropia<T>& l, TListComp& compo, TTipoComp tipo, int nBorrado, int T::*numero)
{
    // With three texts and the second one removed, the third becomes number 2 and its entry goes
    // from 3 to 2. Entries are compared with the number the removed one had, so its own entry must
    // be gone before this runs.
    for (int k = 0; k < l.Count(); ++k) l[k]->*numero = k + 1;
    for (int k = 0; k < compo.Count(); ++k)
        if (compo[k]->Tipo == tipo && compo[k]->nIndice > nBorrado) --compo[k]->nIndice;
}

// A text or medium taken out of its question; the question's others of
// that kind numbered 1..n again. False when it lies in no question.
template <class M>
bool BorraMedio(M* m, TListaPropia<M> TPregunta::*lista, TTipoComp tipo, int M::*numero, void (*fBorra)(int, int, int))
{
    TPregunta* q = PreguntaDeComponente(m);
    if (!q) return false;
    // Taken before the deletion, since m cannot be read after it and the renumbering needs the old
    // number.
    const int n = m->*numero;
    // The position comes from the list itself, not from the component's number.
    fBorra(m->nPag, m->nPreg, (q->*lista).IndexOf(m) + 1);
    RenumeraTrasBorrar(q->*lista, q->ListCompo, tipo, n, numero);
    return true;
}

}   // namespace

// Makes one check on one field. False means that nothing stands in the way; true means that the
// deletion is refused and the user has been told. The place d changes only the wording of the
// message, never the outcome. The field must not be null.
bool RechazaBorrado(TCheck c, TDonde d, const TVariableQue* v)
{
    const TEstudioQue* e = DameEstudio();
    QString sTexto, sCaption;
    switch (c) {
    case TCheck::Ruta:
        // ID_RUTA is protected only while the study uses routes; otherwise it can be deleted like
        // another field.
        if (!e || !e->fRutas || v->sNomVar != QLatin1String("ID_RUTA")) return false;
        sTexto = Tr("No es posible eliminar la variable ID_RUTA.");
        sCaption = Tr("Eliminar variable");
        break;
    case TCheck::Identificador:
        if (!v->fVarID) return false;
        sTexto = Tr("La variable es de tipo identificador y no se puede eliminar");
        sCaption = Tr("Eliminar variable");
        break;
    case TCheck::Flujo:
        // A negative number means that the field is in no special flow; 0 is already a flow.
        if (v->nFlujo < 0) return false;
        if (d == TDonde::Pagina) {
            sTexto = Tr("La página pertenece a un flujo especial y el flujo del cuestionario puede verse alterado.");
            sCaption = Tr("Eliminar página");
        } else if (d == TDonde::Pregunta) {
            sTexto = Tr("La pregunta pertenece a un flujo especial y el flujo del cuestionario puede verse alterado.");
            sCaption = Tr("Eliminar pregunta");
        } else {
            sTexto = Tr("La variable pertenece a un flujo especial y el flujo del cuestionario puede verse alterado.");
            sCaption = Tr("Eliminar");
        }
        break;
    case TCheck::Enlaces:
        if (!TieneEnlacesCodigos(BuscaVariable(v->sNomVar))) return false;
        sTexto = Tr("No se puede eliminar: la variable %s está enlazada en códigos de otra/s variable/s")
                     .replace(QLatin1String("%s"), v->sNomVar);
        sCaption = d == TDonde::Lista ? Tr("Eliminar variable") : Tr("Eliminar pregunta");
        break;
    case TCheck::GrupoCodif:
        if (v->Cnjcod.isEmpty()) return false;
        sTexto = Tr("La variable pertenece a un grupo de codificación.") + QStringLiteral("\n\r") +
                 Tr("Elimine el grupo antes de eliminar la variable");
        sCaption = Tr("Eliminar pregunta");
        break;
    case TCheck::Modulo: {
        const QString sMod = ModuloDe(v);
        if (sMod.isEmpty()) return false;
        sTexto = Tr("La variable %s pertenece al modulo %s");
        // The marks are filled one at a time, the first found with the field and the next with the
        // module. Replacing them all at once would put the field's name in both.
        sTexto.replace(sTexto.indexOf(QLatin1String("%s")), 2, v->sNomVar);
        sTexto.replace(sTexto.indexOf(QLatin1String("%s")), 2, sMod.trimmed());
        sCaption = Tr("Eliminar variable");
        break;
    }
    }
    MostrarMensajeAviso(sTexto, sCaption);
    return true;
}

// Deletes the page being shown. It first asks, then makes the checks that can refuse, and only
// then deletes, so a refusal leaves the page complete.
void TFormPrinc::BorrarPag()
{
    TEstudioQue* e = DameEstudio();
    // A study keeps at least one page.
    if (!e || NumPaginas() <= 1) return;
    const int nPag = FormdisPag->nPag;
    TPagina* pag = DamePagina(nPag);
    if (!pag) return;
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar la página actual?"), Tr("Eliminar página")) != nResSi) return;
    // Every question is examined before anything is deleted.
    std::vector<TPregunta*> tablas;
    for (int i = pag->ListPreg.Count() - 1; i >= 0; --i) {
        TPregunta* q = pag->ListPreg[i];
        if (RechazaIdentificadores(q)) return;
        // Item tables are set aside without the field checks below, because BorraTablaItems
        // deletes them as a whole.
        if (q->Bloque == 1) {
            tablas.push_back(q);
            continue;
        }
        if (RechazaCampos(q, {TCheck::Ruta, TCheck::Flujo, TCheck::Enlaces, TCheck::GrupoCodif, TCheck::Modulo},
                          TDonde::Pagina))
            return;
    }
    // The last step that can still refuse, so it stands before the first deletion.
    if (!DesvinculaPaginaMacros(pag->nGeneraPag)) return;
    for (TPregunta* q : tablas) BorraTablaItems(q, true);
    // Fetched again after the tables are gone; the loops below work on the questions that remain.
    pag = DamePagina(nPag);
    for (int i = pag->ListPreg.Count() - 1; i >= 0; --i) BorraCamposPregunta(pag->ListPreg[i]);
    // The question lists lose the page's questions as BorraPregunta would.
    for (int i = pag->ListPreg.Count() - 1; i >= 0; --i) QuitaDeListasPreg(OrdenPregunta(pag->ListPreg[i]));
    BorraPagina(nPag);
    // Deleting page 5 of 5 leaves nPag at 5 with four pages, so it steps back to 4. In the middle
    // of the study the number stays and shows the page that followed.
    if (FormdisPag->nPag > NumPaginas()) --FormdisPag->nPag;
    ComprobarTodo(false, false);
    MostrarPag(FormdisPag->nPag);
    CrearArbol(true, true);
    FormdisPag->ActPag(FormdisPag->nPag);
}

// Deletes the component chosen in the list of controls. Type and object come from two lists that
// run parallel to the combo box. Each refusal returns before anything is refreshed, and all the
// deletions end in the same rebuilding at the bottom.
void TFormPrinc::btnBorrarClick(int)
{
    TEstudioQue* e = DameEstudio();
    const int i = CombListContr->currentIndex();
    // The lists are emptied after a deletion, so the index is tested against both and not just
    // against the combo box.
    if (!e || i < 0 || i >= ilTipo.Count() || i >= ilElem.Count()) return;
    const int nTipo = ilTipo[i];
    void* elem = const_cast<void*>(ilElem[i]);
    if (nTipo == 10 || !elem) return;
    if (nTipo == 2) {
        // Questions with Bloque 2 or 3 are not deleted from here.
        const int b = static_cast<TPregunta*>(elem)->Bloque;
        if (b == 2 || b == 3) return;
    }
    if (nTipo != 2 && nTipo != 3 && nTipo != 5 && nTipo != 6 && nTipo != 7 && nTipo != 8 && nTipo != 9) return;
    if (MostrarMensajeSiNo(Tr("¿Está seguro que desea eliminar el componente?"), Tr("Eliminar")) != nResSi) return;
    // Remembered because nPag may be lowered further down.
    const int nPagComp = FormdisPag->nPag;
    // Set when fields are deleted, which calls for checking the whole study again.
    bool fCampos = false;
    switch (nTipo) {
    case 9: {
        // For this type the element is a field, and the table to delete is the question that holds
        // it.
        auto* v = static_cast<TVariableQue*>(elem);
        if (TPregunta* q = DamePregunta(v->nPag, v->nPreg)) BorraTablaItems(q, true);
        FormdisPag->nPreAct = 0;
        break;
    }
    case 2: {
        auto* q = static_cast<TPregunta*>(elem);
        if (RechazaIdentificadores(q)) return;
        if (q->Bloque == 1) {
            BorraTablaItems(q, true);
            NumeraRegistro();
            FormdisPag->nPreAct = 0;
            break;
        }
        if (RechazaCampos(q, {TCheck::Ruta, TCheck::Flujo, TCheck::Modulo}, TDonde::Pregunta)) return;
        if (q->ListVar.Count() > 0) {
            // Answering no does not cancel: the question is still deleted, but its fields move to
            // a neighbouring question.
            if (MostrarMensajeSiNo(Tr("¿Desea eliminar los campos de respuesta asociados?"), Tr("Eliminar pregunta")) ==
                nResSi) {
                BorraCamposPregunta(q);
                fCampos = true;
            } else {
                if (RechazaCampos(q, {TCheck::Flujo, TCheck::Enlaces}, TDonde::Pregunta)) return;
                // The neighbour is sought across the whole study, so it can lie on another page.
                // The question before is preferred; the first question gives its fields to the
                // next one, and a single question has nowhere to put them, so nothing is deleted.
                const std::vector<TPregunta*> todas = PreguntasEnOrden();
                const auto it = std::find(todas.begin(), todas.end(), q);
                const size_t k = size_t(it - todas.begin());
                if (k > 0) {
                    MueveCamposVecina(q, todas[k - 1], true);
                } else if (k + 1 < todas.size()) {
                    MueveCamposVecina(q, todas[k + 1], false);
                } else {
                    MostrarMensajeAviso(Tr("No hay otra pregunta a la que mover los campos"), Tr("Eliminar pregunta"));
                    return;
                }
            }
        }
        // Comes last, when the question's fields have been deleted or moved away.
        BorraPregunta(q->nPag, q->nPreg);
        FormdisPag->nPreAct = 0;
        break;
    }
    case 3:
        // BorraMedio gives false when the text lies in no question; then nothing has been deleted
        // and no refresh is needed.
        if (!BorraMedio(static_cast<TTexto*>(elem), &TPregunta::ListText, Tctexto, &TTexto::nTex, BorraTexto)) return;
        break;
    case 5:
        if (!BorraMedio(static_cast<TImagen*>(elem), &TPregunta::ListImg, TcImagen, &TImagen::nImg, BorraImagen)) return;
        break;
    case 7:
        if (!BorraMedio(static_cast<TSonido*>(elem), &TPregunta::ListSon, TcSonido, &TSonido::nSon, BorraSonido)) return;
        break;
    case 8:
        if (!BorraMedio(static_cast<TVideo*>(elem), &TPregunta::ListVideo, TcVideo, &TVideo::nVid, BorraVideo)) return;
        break;
    case 6: {
        auto* v = static_cast<TVariableQue*>(elem);
        for (TCheck c : {TCheck::Ruta, TCheck::Identificador, TCheck::Modulo, TCheck::Flujo, TCheck::Enlaces,
                         TCheck::GrupoCodif})
            if (RechazaBorrado(c, TDonde::Campo, v)) return;
        // Kept as a copy, because the steps below can delete the field; each of them finds it
        // again by name instead of trusting the pointer.
        QString sNombre = v->sNomVar;
        // For an alphanumeric field, Metodo picks the routine that removes what was built around
        // it, before the field itself goes.
        if (v->Tipo == tvAlf) {
            switch (v->Metodo) {
            case 5: BorraRegla(sNombre); break;
            case 6: BorraSuper(sNombre); break;
            case 7: BorraPodium(sNombre); break;
            case 9: BorraSuperA(sNombre); break;
            case 10: BorraRank(sNombre); break;
            case 15: BorraSlider(sNombre); break;
            default: break;
            }
        }
        // The routine above may have taken the field with it; then only the refresh is left to do.
        v = DameVariable(BuscaVariable(sNombre));
        if (!v) break;
        // Any member of a semi-open group deletes the whole group.
        if (!v->sVarSemiabierta.isEmpty() && v->sVarAbiertas.isEmpty())
            if (TVariableQue* s = DameVariable(BuscaVariable(v->sVarSemiabierta))) v = s;
        // From here on the name is that of the group's main field, if there was one to switch to.
        sNombre = v->sNomVar;
        if (!v->sVarAbiertas.trimmed().isEmpty()) BorraVariablesAbiertas(sNombre);
        v = DameVariable(BuscaVariable(sNombre));
        if (!v) break;
        if (v->nHTML5 && !v->nHTML5->sParams.isEmpty()) {
            // Copied before the calls, which delete fields and must not depend on the one being
            // deleted.
            const QString sParams = v->nHTML5->sParams;
            if (v->nHTML5->sTipo == QLatin1String("dragdrop")) {
                BorraVariablesDragDrop(sParams);
            } else if (v->nHTML5->sTipo == QLatin1String("carrusel")) {
                BorraVariablesCarrusel(sParams);
                // A carousel has one more field, named after the main one: P1 has P1_RES.
                BorraVariable(sNombre + QStringLiteral("_RES"));
            }
        }
        // Looked up once more, as the group deletions above may have removed it already.
        if ((v = DameVariable(BuscaVariable(sNombre)))) BorraCampo(v);
        fCampos = true;
        break;
    }
    default: return;
    }
    // The entries of the list point at freed objects until it is rebuilt.
    ilElem.Clear();
    ilTipo.Clear();
    if (fCampos) ComprobarTodo(false, false);
    // It may point at the component just deleted.
    FormdisPag->SelVC = nullptr;
    // The deletion may have left fewer pages than before.
    if (FormdisPag->nPag > NumPaginas()) FormdisPag->nPag = NumPaginas();
    MostrarPag(FormdisPag->nPag);
    FormdisPag->ActPag(FormdisPag->nPag);
    CrearArbol(true, true);
    SeleccionaNodoPagina(nPagComp);
    OrdenaVariables();
}

// Deletes the fields selected in the field list, with fewer checks than btnBorrarClick makes for a
// field.
void TFormPrinc::Borrarvariable1Click()
{
    if (!DameEstudio()) return;
    const TIntegerList sel = DameSeleccionListVar();
    QString sRecordado;
    // From the last to the first: with 2 and 5 selected, deleting 5 leaves 2 valid. This counts on
    // the selection being in ascending order.
    for (int k = sel.Count() - 1; k >= 0; --k) {
        TVariableQue* v = DameVariable(sel[k]);
        if (!v) continue;
        bool fRechazado = false;
        for (TCheck c : {TCheck::Ruta, TCheck::Enlaces, TCheck::Modulo})
            if (RechazaBorrado(c, TDonde::Lista, v)) {
                fRechazado = true;
                break;
            }
        // A refusal ends the whole command; fields deleted before it stay deleted.
        if (fRechazado) break;
        // The field just above is remembered by name, since the indexes may change when the list
        // is built again. For the first row there is none and the name stays empty.
        const TVariableQue* antes = DameVariable(sel[k] - 1);
        sRecordado = antes ? antes->sNomVar : QString();
        BorraCampo(v);
    }
    ComprobarTodo(false, false);
    CrearArbol(true, true);
    SituarEnListVar(sRecordado);
}

void TFormPrinc::SuprimirExecute()
{
    // While a text is edited in the page, the Delete key belongs to the text.
    if (FormdisPag->fEditandoTexto) return;
    // The action has taken the key, so a box with the focus would never see it. It is sent on as
    // an ordinary key press and no component is deleted.
    for (QWidget* w : std::initializer_list<QWidget*>{EditPag, EdtLink})
        if (w && w->hasFocus()) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(w, &k);
            return;
        }
    if (!FormdisPag->SelVC || CombListContr->currentIndex() < 0) return;
    btnBorrarClick();
    // Puts the focus back on the page view, ready for the next key.
    FormdisPag->nav->Vista()->setFocus();
}

void TFormPrinc::Eliminar1Click()
{
    TInfoNodo n;
    // Finds the tree node at the stored mouse position. The node only decides the kind of
    // deletion: BorrarPag works on the page shown and btnBorrarClick on the current entry of the
    // list of controls.
    if (!InfoNodoEn(mx, my, n)) return;
    if (n.nTipo == 1)
        BorrarPag();
    else
        btnBorrarClick();
    LabSincronizarClick();
}

void TFormPrinc::BtnBorrarPaginasItemClick()
{
    // The dialog keeps the design view's page within the pages left.
    QVariantMap p{{QStringLiteral("nPag"), FormdisPag->nPag}};
    // The page number goes in and comes back through the map, because the pages deleted may
    // include the one shown or lie before it.
    if (AbrirDialogo(QStringLiteral("TFormElimPag"), this, p) == QDialog::Accepted) {
        const int n = p.value(QStringLiteral("nPag"), FormdisPag->nPag).toInt();
        // On another page the active question number no longer applies.
        if (n != FormdisPag->nPag) FormdisPag->nPreAct = 0;
        FormdisPag->nPag = n;
    }
    // Runs after a cancelled dialog too.
    FormdisPag->ActPag(FormdisPag->nPag);
    CrearArbol(true, true);
    LabSincronizarClick();
}
