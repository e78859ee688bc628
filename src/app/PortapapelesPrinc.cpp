// The main window's copy, cut and paste: through the page designer, from
// the study tree (pasting at the node's place) and from the field list (a
// document of its own), and the two page commands of "Edición".
#include "app/FRPrinc.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/RechazosBorrado.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Componentes.h"
#include "editing/DocumentoPortapapeles.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

void TFormPrinc::Copiar1Click() { FormdisPag->Copiar(); }
void TFormPrinc::Cortar1Click() { FormdisPag->Cortar(); }
void TFormPrinc::Pegar1Click() { FormdisPag->Pegar(true); }
void TFormPrinc::CopiarExecute() { Copiar1Click(); }
void TFormPrinc::CortarExecute() { Cortar1Click(); }

void TFormPrinc::PegarExecute()
{
    // The paste comes before the refresh, and LabSincronizarClick runs only while the NavDisenyo
    // bar is expanded.
    Pegar1Click();
    if (!NavDisenyo->Collapsed()) LabSincronizarClick();
}

namespace {
// The tree's copy or cut of a page: the whole current page, through the
// list's first entry given kind 1 for the time of the command.
void PorPagina(TFormPrinc* p, void (TFormdisPag::*orden)())
{
    // Entry 0 of both lists is used below without another check, so an empty list ends the command
    // here.
    if (p->CombListContr->count() == 0 || p->ilTipo.Count() == 0) return;
    {
        // The blocker keeps the combo's own change handlers from running while the entry is
        // switched just for this command.
        const QSignalBlocker b(p->CombListContr);
        p->CombListContr->setCurrentIndex(0);
    }
    // The real kind is saved because the 1 written next is only for the designer's benefit. It is
    // put back only if entry 0 still reads 1, so a list that the command filled anew keeps its own
    // kinds.
    const int nAntes = p->ilTipo[0];
    p->ilTipo.SetItems(0, 1);
    (p->FormdisPag->*orden)();
    // A cut rebuilt the list; a copy gets its kind back.
    if (p->ilTipo.Count() > 0 && p->ilTipo[0] == 1) p->ilTipo.SetItems(0, nAntes);
}
}   // namespace

void TFormPrinc::Copiar3Click()
{
    // The node is the one under the point (mx, my), not the tree's current item, and a point
    // without a node ends the command. Kind 1 is a page and goes through PorPagina; for other
    // kinds the designer copies what it has selected.
    TInfoNodo n;
    if (!InfoNodoEn(mx, my, n)) return;
    if (n.nTipo == 1)
        PorPagina(this, &TFormdisPag::Copiar);
    else
        FormdisPag->Copiar();
}

void TFormPrinc::Cortar3Click()
{
    TInfoNodo n;
    if (!InfoNodoEn(mx, my, n)) return;
    if (n.nTipo == 1)
        PorPagina(this, &TFormdisPag::Cortar);
    else
        FormdisPag->Cortar();
}

namespace {
// The last component of that kind in the question moves into the node's
// question: to its front for a question node, else after its component nEle.
void MueveUltimo(int nContenido, int nPag, int nPreg, const TInfoNodo& n)
{
    // Source and destination must both exist before anything moves; otherwise the pasted component
    // stays where the paste left it.
    TPregunta* q = DamePregunta(nPag, nPreg);
    TPregunta* d = DamePregunta(n.nPag, n.nPre);
    if (!q || !d) return;
    // Content kinds 4 to 8 of the clipboard document translate to component kinds; another number
    // moves nothing.
    TTipoComp tipo = Tctexto;
    switch (nContenido) {
    case 4: tipo = Tctexto; break;
    case 5: tipo = TcImagen; break;
    case 6: tipo = TcVariable; break;
    case 7: tipo = TcSonido; break;
    case 8: tipo = TcVideo; break;
    default: return;
    }
    int s = -1;
    // The search runs backwards so that the last component of the kind is taken. With text, image,
    // text and content 4, s becomes 2, not 0.
    for (int k = q->ListCompo.Count() - 1; k >= 0 && s < 0; --k)
        if (q->ListCompo[k]->Tipo == tipo) s = k;
    if (s < 0) return;
    // A question node (kind 2) gives -1, the front; a component node gives its own position, so
    // the moved one lands behind it.
    const int t = n.nTipo == 2 ? -1 : n.nEle;
    // nIndice counts from 1, so component index 3 is ListVar[2], and an index out of range gives
    // no field. The name is read before the move and finds the field again afterwards, so neither
    // the old index nor the old pointer is used once the move is done.
    const TVariableQue* mv = tipo == TcVariable ? (q->ListCompo[s]->nIndice >= 1 && q->ListCompo[s]->nIndice <= q->ListVar.Count() ? q->ListVar[q->ListCompo[s]->nIndice - 1] : nullptr) : nullptr;
    const QString sNom = mv ? mv->sNomVar : QString();
    switch (tipo) {
    case Tctexto: MueveTexto(nPag, nPreg, s, n.nPag, n.nPre, t); break;
    case TcImagen: MueveImagen(nPag, nPreg, s, n.nPag, n.nPre, t); break;
    case TcSonido: MueveSonido(nPag, nPreg, s, n.nPag, n.nPre, t); break;
    case TcVideo: MueveVideo(nPag, nPreg, s, n.nPag, n.nPre, t); break;
    default: MueveVariable(nPag, nPreg, s, n.nPag, n.nPre, t, false); break;
    }
    // Only a field can have others depending on it, which have to follow it to its new place. Each
    // kind of dependency has its own move, and a field with none of them needs nothing more.
    if (tipo != TcVariable) return;
    OrdenaVariables();
    if (TVariableQue* v = DameVariable(BuscaVariable(sNom))) {
        if (v->nRegla) MoverVarsRegla(v);
        if (v->nSuper) MoverVarsSuper(v);
        if (v->nPodium) MoverVarsPodium(v);
        if (!v->sVarAbiertas.trimmed().isEmpty()) MoverVarsAbiertas(v);
    }
}
}   // namespace

// Pastes through the designer first and then moves what arrived to the clicked node. The page
// count and page number noted before the paste tell what is new and where it was put.
void TFormPrinc::Pegar3Click()
{
    TInfoNodo n;
    if (!InfoNodoEn(mx, my, n) || !DameEstudio()) return;
    const QString sTexto = QGuiApplication::clipboard()->text();
    const int nContenido = ContenidoDocumento(sTexto);
    // A negative kind means that the clipboard text is no document of this program, so nothing is
    // touched.
    if (nContenido < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int nPaginas = NumPaginas();
    const int nPag = FormdisPag->nPag;
    const bool fPegado = FormdisPag->Pegar(false);
    if (fPegado) {
        switch (nContenido) {
        case 1:
            // Several pages arrive at the end: with 5 before and 7 now, k takes 6 and 7. The
            // target page advances after each move so that the pasted pages keep their order.
            for (int k = nPaginas + 1; k <= NumPaginas(); ++k) {
                MuevePagina(k, FormdisPag->nPag);
                ++FormdisPag->nPag;
            }
            break;
        case 2:
            // Here a single page is expected, so only the last one moves, and only if the count
            // really grew.
            if (NumPaginas() > nPaginas) {
                MuevePagina(NumPaginas(), FormdisPag->nPag);
                ++FormdisPag->nPag;
            }
            break;
        case 3:
            // The pasted question is taken to be the last one of the page that was current before
            // the paste.
            if (NumPreguntas(nPag) > 0)
                MuevePregunta(nPag, NumPreguntas(nPag), n.nPag, n.nPre);
            break;
        case 4: case 5: case 6: case 7: case 8:
            MueveUltimo(nContenido, nPag, PreguntaDestino(nPag, FormdisPag->nPreAct), n);
            break;
        default: break;
        }
    }
    // These steps run even when the paste did nothing, since they lie outside the check of
    // fPegado.
    OrdenarTodo();
    OrdenaVariables();
    RenombraPorDefecto();
    // The page number is brought back into 1..NumPaginas(). With no pages left it ends as 0 at
    // most, because the second check needs at least one page.
    if (FormdisPag->nPag > NumPaginas()) FormdisPag->nPag = NumPaginas();
    if (FormdisPag->nPag < 1 && NumPaginas() > 0) FormdisPag->nPag = 1;
    CrearArbol(true, true);
    MostrarPag(FormdisPag->nPag);
    FormdisPag->ActPag(FormdisPag->nPag);
    QApplication::restoreOverrideCursor();
    if (!NavDisenyo->Collapsed()) LabSincronizarClick();
}

void TFormPrinc::Copiar2Click()
{
    // Row numbers of the list serve directly as field indexes, and rows without a field are
    // skipped. With no field left, the clipboard keeps its former text.
    const TIntegerList sel = DameSeleccionListVar();
    QList<const TVariableQue*> campos;
    for (int k = 0; k < sel.Count(); ++k)
        if (const TVariableQue* v = DameVariable(sel[k])) campos << v;
    if (campos.isEmpty()) return;
    QGuiApplication::clipboard()->setText(DocumentoVariables(campos, true));
}

void TFormPrinc::Cortar2Click()
{
    const TIntegerList sel = DameSeleccionListVar();
    if (sel.Count() == 0 || !DameEstudio()) return;
    if (MostrarMensajeSiNo(Tr("¿Está seguro que desea eliminar las variables seleccionadas?"), Tr("Eliminar")) != nResSi)
        return;
    // Names are collected next to the pointers because deleting a field shifts the rows behind it:
    // after deleting row 2, the former row 5 is row 4. One refusal leaves the whole cut undone,
    // clipboard included.
    QList<const TVariableQue*> campos;
    QStringList slNombres;
    for (int k = 0; k < sel.Count(); ++k) {
        const TVariableQue* v = DameVariable(sel[k]);
        if (!v) continue;
        // The same refusals as the list's deletion, before anything changes.
        for (TCheck c : {TCheck::Ruta, TCheck::Enlaces, TCheck::Modulo})
            if (RechazaBorrado(c, TDonde::Lista, v)) return;
        campos << v;
        slNombres << v->sNomVar;
    }
    // The document is written while the pointers in campos still point to living fields; the
    // deletion below would leave them dangling.
    QGuiApplication::clipboard()->setText(DocumentoVariables(campos, false));
    // Each name is looked up again, so a field already gone with an earlier one is skipped.
    for (const QString& s : slNombres)
        if (TVariableQue* v = DameVariable(BuscaVariable(s))) BorraVariable(v->sNomVar);
    CrearArbol(true, true);
}

void TFormPrinc::Pegar2Click()
{
    if (!ListVar->currentItem()) return;
    const TIntegerList sel = DameSeleccionListVar();
    // The last selected row decides the place, or the last row of the list when nothing is
    // selected: rows 2 and 5 give 5, none among 10 rows gives 9.
    const int nFila = sel.Count() > 0 ? sel[sel.Count() - 1] : ListVar->count() - 1;
    const TVariableQue* v = DameVariable(nFila);
    if (!v) return;
    // A field without a page leaves the designer at its current page and question.
    if (v->nPag > 0) {
        FormdisPag->nPag = v->nPag;
        FormdisPag->nPreAct = v->nPreg;
    }
    FormdisPag->Pegar(true);
    // The item is fetched again by row, not kept from before, because the paste may have replaced
    // the list's items.
    if (QListWidgetItem* it = ListVar->item(nFila)) {
        ListVar->clearSelection();
        ListVar->setCurrentItem(it);
        it->setSelected(true);
        ListVar->scrollToItem(it, QAbstractItemView::PositionAtTop);
    }
}

void TFormPrinc::MoverPagClick()
{
    // The page tab is shown before the dialog opens. Its result is not looked at, so everything
    // below is rebuilt after a cancel too.
    ControlPag->setCurrentIndex(0);
    AbrirDialogo(QStringLiteral("TFormMovPag"), this);
    RenombraPorDefecto();
    RenumerarVar(false);
    MostrarPag(FormdisPag->nPag);
    OrdenaTablasItems();
    CrearArbol(true, true);
    btnRefreshClick();
    // The tab is checked again so that the tree takes the focus only while its tab is in front.
    if (ControlPag->currentIndex() == 0) ArbolVis->setFocus();
}

void TFormPrinc::CopiarPantItemClick()
{
    // The map carries values both ways: fGuardarJSon goes into the dialog, and fEstilos comes back
    // true when the styles have to be loaded again before the page is redrawn.
    QVariantMap p{{QStringLiteral("fGuardarJSon"), chDepurGuarda && chDepurGuarda->isChecked()}};
    AbrirDialogo(QStringLiteral("TFormCopPag"), this, p);
    if (p.value(QStringLiteral("fEstilos")).toBool()) {
        FormdisPag->ParamsEstudio();
        CargarEstilos();
    }
    FormdisPag->ActPag(FormdisPag->nPag);
    CrearArbol(true, true);
    if (ControlPag->currentIndex() == 0) ArbolVis->setFocus();
}
