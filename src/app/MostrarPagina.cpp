// The main window's page display: component list, selection both ways,
// page navigator, zoom, display style and editing language.
#include "app/FRPrinc.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"
#include "app/FRAutoPosicionar.h"
#include "app/FREditorHTML.h"
#include "platform/TAdvNavBar.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEngineView>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace {
// Sixteen steps, indices 0 to 15, with index 6 as 100%. The limit in btnzoomasClick has to follow
// any change in their number. The decimal commas are replaced in ActZoom before conversion.
const char sPasosZoom[] = "0,25;0,33;0,5;0,67;0,75;0,9;1;1,10;1,25;1,5;1,75;2;2,5;3;4;5";

// Component indices count from 1, while the list counts from 0. The callers test the result for
// null before using it.
template <class T>
T* Comp(const TListaPropia<T>& l, int n)
{
    return l.Dame(n - 1);
}
}   // namespace

// CombListContr, ilElem and ilTipo are parallel: entry n of the list box has its object in
// ilElem[n] and its kind in ilTipo[n]. Signals stay blocked while they are rebuilt, so
// CombListContrChange cannot run on half-filled lists. ilElem holds plain pointers, so the page
// must be listed again after its components are replaced or deleted.
void TFormPrinc::MostrarPag(int nPag)
{
    const QSignalBlocker bloqueo(CombListContr);
    CombListContr->clear();
    ilElem.Clear();
    ilTipo.Clear();
    ListaCmp.Clear();
    TEstudioQue* e = DameEstudio();
    // Entries must be added through this helper, which keeps the three lists the same length and
    // returns the new entry's index.
    auto anyade = [&](const QString& s, int nIcono, const void* elem, int nTipo) {
        CombListContr->addItem(s, nIcono);
        ilElem.Add(elem);
        ilTipo.Add(nTipo);
        return CombListContr->count() - 1;
    };
    if (nPag != -1 && nPag != -2) {
        PageProps->setCurrentIndex(9);
        FormdisPag->nPreAct = 0;
        for (const TEntradaPagina& en : EntradasPagina(nPag)) {
            const int n = anyade(en.sTexto, en.nIcono, en.elem, en.nTipo);
            // Stores the list index in the component itself; BuscaComponente reads it back from
            // there.
            if (en.pInd) en.pInd->nInd = n;
            if (en.fListaCmp) ListaCmp.Add(n);
        }
    } else if (e) {
        TPregunta* q = nPag == -1 ? e->idEncabezado.get() : e->idPie.get();
        if (q) {
            // The header or footer question is the first entry, with -1 or -2 as its kind, and
            // CombListContrChange recognises it by those numbers. Of its components only texts and
            // images are listed.
            anyade(nPag == -1 ? Tr("Estilosulvane") : Tr("Pie"), nPag == -1 ? 32 : 33, q, nPag);
            for (int c = 0; c < q->ListCompo.Count(); ++c) {
                const TComp* comp = q->ListCompo[c];
                if (comp->Tipo == Tctexto) {
                    if (TTexto* t = Comp(q->ListText, comp->nIndice)) anyade(t->sNombre, 16, t, 3);
                } else if (comp->Tipo == TcImagen) {
                    if (TImagen* m = Comp(q->ListImg, comp->nIndice)) anyade(m->sNombre, 18, m, 5);
                }
            }
        }
    }
    // The list is left without a current entry; callers that want one select it afterwards, as
    // ListarYSeleccionar does.
    CombListContr->setCurrentIndex(-1);
    PageProps->tabBar()->hide();
    if (nPag >= 0) HabilitaBotones(nPag);
    // Callers that list a page before drawing it still get the design view.
    FormdisPag->show();
}

// Takes a selection from the list to the property tabs, the menu entries and the drawn page. The
// kind in ilTipo alone decides what the untyped pointer in ilElem is cast to, so both must have
// been filled together.
void TFormPrinc::CombListContrChange()
{
    auto habilitar = [this](std::initializer_list<const char*> nombres, bool f) {
        for (const char* s : nombres)
            if (TItemMenu* it = ItemMenu(QString::fromLatin1(s))) it->SetEnabled(f);
    };
    auto multimedia = [this](bool f) {
        const QList<QAction*> a = PopupMultimedia->actions();
        for (int k = 0; k < 3 && k < a.size(); ++k) a.at(k)->setEnabled(f);
    };
    // Everything is enabled first to undo what the previous entry had switched off; the cases
    // below then disable what does not suit the new one. This precedes the index test, so having
    // no selection leaves these entries enabled.
    habilitar({"omTexto", "omCampo", "omCortar", "omSuprimir", "omPegar"}, true);
    multimedia(true);
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count() || i >= ilElem.Count()) return;
    const void* elem = ilElem[i];
    const int nTipo = ilTipo[i];
    TPregunta* q = BuscaPregunta();
    // Remembers the question that dropItemPrinc later checks before opening the insert menus. A
    // question without a positive number of its own is identified by its position on the page.
    if (q && nTipo != -1 && nTipo != -2) FormdisPag->nPreAct = q->nPreg > 0 ? q->nPreg : PosicionEnPagina(q);
    auto* vc = static_cast<const TVisualComp*>(elem);
    switch (nTipo) {
    case 2:
        HabilitaBotones(q && q->nPag > 0 ? q->nPag : FormdisPag->nPag);
        LlenarPestanaPregunta(q);
        FormdisPag->SelComp(2, vc, q);
        PageProps->setCurrentIndex(0);
        break;
    case 6: {
        auto* v = static_cast<TVariableQue*>(const_cast<void*>(elem));
        // SIND_ fields get no variable tab and lose the delete, text and field entries.
        if (v->sNomVar.startsWith(QLatin1String("SIND_"))) {
            habilitar({"omSuprimir", "omTexto", "omCampo"}, false);
            PageProps->setCurrentIndex(6);
            if (!v->fOculta && !v->fVarID) FormdisPag->SelComp(6, v, q);
            break;
        }
        const int m = v->Metodo;
        const int t = int(v->Tipo);
        // A widget needs both the method and one of the listed types. Metodo 8 with Tipo 3 is
        // "Regla caras" and opens tab 7; Metodo 8 with Tipo 5 matches no row and opens the
        // ordinary variable tab, 2.
        const struct {
            int m;
            std::initializer_list<int> tipos;
            const char* s;
        } widgets[] = {{5, {5}, "Regla de posiciones"}, {6, {5}, "Supermercado"}, {9, {5}, "Supermercado"},
                       {7, {5}, "Podium"},             {8, {3}, "Regla caras"},  {10, {5}, "Ranking"},
                       {14, {5}, "Contenedor flash"},  {15, {5}, "Slider"},      {17, {5, 2, 1, 4}, "HTML5"}};
        const char* sWidget = nullptr;
        for (const auto& w : widgets)
            if (m == w.m && std::find(w.tipos.begin(), w.tipos.end(), t) != w.tipos.end()) sWidget = w.s;
        if (sWidget) {
            lflash->setText(Tr(sWidget));
            LlenarPestanaFlash(v);
            PageProps->setCurrentIndex(7);
        } else {
            LlenarPestanaVariable(v);
            PageProps->setCurrentIndex(2);
        }
        // Hidden fields and ID variables fill their tab but are not selected on the drawn page.
        if (!v->fOculta && !v->fVarID) FormdisPag->SelComp(6, v, q);
        break;
    }
    case 9:
        LlenarPestanaTabla(static_cast<TVariableQue*>(const_cast<void*>(elem)));
        PageProps->setCurrentIndex(8);
        habilitar({"omCortar", "omPegar", "omCampo", "omTexto"}, false);
        multimedia(false);
        for (QAction* a : PopupFlash->actions()) a->setEnabled(false);
        break;
    case 3:
        LlenarPestanaTexto(static_cast<TTexto*>(const_cast<void*>(elem)));
        PageProps->setCurrentIndex(1);
        FormdisPag->SelComp(3, vc, q);
        break;
    case 5:
    case 7:
    case 8:
        LlenarPestanaMedio(nTipo, const_cast<void*>(elem));
        // Kind 5 opens tab 3, kind 7 tab 5 and kind 8 tab 4.
        PageProps->setCurrentIndex(nTipo == 5 ? 3 : nTipo == 7 ? 5 : 4);
        FormdisPag->SelComp(nTipo, vc, q);
        break;
    case 10:
        habilitar({"omTexto", "omCampo"}, false);
        PageProps->setCurrentIndex(6);
        break;
    case 11: PageProps->setCurrentIndex(11); break;
    case -1:
    case -2:
        LlenarPestanaEncabezado(static_cast<TPregunta*>(const_cast<void*>(elem)));
        PageProps->setCurrentIndex(10);
        break;
    default: break;
    }
}

// The opposite direction of CombListContrChange: from an element to its list entry. An element
// that is not listed is ignored. When the entry is already current, setting the same index would
// raise no change signal, so the handler is called directly; when the page also has that element
// selected, nothing is left to do and the two directions do not keep calling each other.
void TFormPrinc::MostrarControl(const void* nCont)
{
    if (!nCont) return;
    const int n = ilElem.IndexOf(nCont);
    if (n < 0) return;
    if (n == CombListContr->currentIndex() && nCont == FormdisPag->SelVC) return;
    if (n == CombListContr->currentIndex())
        CombListContrChange();
    else
        CombListContr->setCurrentIndex(n);
}

// A question entry is its own answer, and component entries are traced back to their question.
// Header, footer and the remaining kinds give null, which callers must expect.
TPregunta* TFormPrinc::BuscaPregunta() const
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count() || i >= ilElem.Count()) return nullptr;
    const void* elem = ilElem[i];
    switch (ilTipo[i]) {
    case 2: return static_cast<TPregunta*>(const_cast<void*>(elem));
    case 3: case 5: case 6: case 7: case 8: case 9:
        return PreguntaDeComponente(static_cast<const TVisualComp*>(elem));
    default: return nullptr;
    }
}

// Returns the index stored by MostrarPag, or -1 when the current entry is not a component.
int TFormPrinc::BuscaComponente() const
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count() || i >= ilElem.Count()) return -1;
    switch (ilTipo[i]) {
    case 3: case 5: case 6: case 7: case 8: case 9: return static_cast<const TVisualComp*>(ilElem[i])->nInd;
    default: return -1;
    }
}

void TFormPrinc::IrAPagina(int nPagina)
{
    FormdisPag->nPreAct = 0;
    FormdisPag->ActPag(nPagina);
    MostrarPag(nPagina);
    PageProps->setCurrentIndex(9);
    LabSincronizarClick();
}

// Buttons 0, 1 and 2 mean first, previous and next; any other number means last.
void TFormPrinc::btnPrimeraPagClick(int nBoton)
{
    if (!DameEstudio()) return;
    const int nAct = FormdisPag->nPag;
    int nDestino = 0;
    switch (nBoton) {
    case 0: nDestino = 1; break;
    case 1: if (nAct <= 1) return; nDestino = nAct - 1; break;
    case 2: if (nAct >= NumPaginas()) return; nDestino = nAct + 1; break;
    default: nDestino = NumPaginas(); break;
    }
    // Catches the cases the switch lets through: "last" in a study without pages gives 0, and
    // "next" from the header (-1) gives 0 or from the footer (-2) gives -1.
    if (nDestino < 1 || nDestino > NumPaginas()) return;
    IrAPagina(nDestino);
}

// Text that is not a number or lies outside the pages is replaced by the current page number; with
// five pages, entering 7 changes nothing.
void TFormPrinc::EditPagIntro()
{
    const int nAct = FormdisPag->nPag;
    bool fOk = false;
    const int n = EditPag->text().toInt(&fOk);
    if (!EditPag->text().isEmpty() && fOk && n >= 1 && n <= NumPaginas()) {
        IrAPagina(n);
        return;
    }
    EditPag->setText(QString::number(nAct));
}

void TFormPrinc::btnRefreshClick()
{
    if (!DameEstudio()) return;
    // Pages may have been deleted since the last drawing, so the current one is limited to the
    // last that exists.
    if (FormdisPag->nPag > NumPaginas()) FormdisPag->nPag = NumPaginas();
    // Forgets the selected element before redrawing, so MostrarControl does not compare against
    // the old pointer.
    FormdisPag->SelVC = nullptr;
    FormdisPag->ActPag(FormdisPag->nPag);
    // The index is read before the list is rebuilt, so the selection returns to the same position,
    // which may hold another component if the page changed.
    ListarYSeleccionar(CombListContr->currentIndex());
}

// An index outside the new list leaves nothing selected.
void TFormPrinc::ListarYSeleccionar(int nSel)
{
    MostrarPag(FormdisPag->nPag);
    if (nSel >= 0 && nSel < CombListContr->count()) {
        // MostrarPag has cleared the current entry, so selecting one would raise the change
        // signal. Blocking it and calling the handler by hand makes it run exactly once.
        const QSignalBlocker bloqueo(CombListContr);
        CombListContr->setCurrentIndex(nSel);
        CombListContrChange();
    }
}

void TFormPrinc::btnzoomasClick()
{
    if (nIndZoom >= 15) return;
    ++nIndZoom;
    ActZoom();
}

void TFormPrinc::btnzoomenosClick()
{
    if (nIndZoom <= 0) return;
    --nIndZoom;
    ActZoom();
}

void TFormPrinc::ActZoom()
{
    const QStringList pasos = QString::fromLatin1(sPasosZoom).split(QLatin1Char(';'));
    const int n = qBound(0, nIndZoom, int(pasos.size()) - 1);
    QString s = pasos.at(n);
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const double f = s.toDouble();
    labelzoom->setText(QString::number(f * 100, 'g', 6) + QLatin1Char('%'));
    gArchivo.nZoom = nIndZoom;
    // The browser's factor for level log(f)/log(1.2): 1.2^level = f.
    FormdisPag->nav->Vista()->setZoomFactor(std::pow(1.2, std::log(f) / std::log(1.2)));
}

void TFormPrinc::EstiloVisualizacion(int nEstilo)
{
    QAction* items[] = {visestandard, vismobile, visRWD};
    const char* estilos[] = {"ESTANDAR", "MOBILE", "RWD"};
    nEstilo = qBound(0, nEstilo, 2);
    // A style already marked is not applied again, which spares the redraw. It makes the "marcado"
    // property the reference, so MarcarEstiloVis must keep it in step with the study.
    if (items[nEstilo]->property("marcado").toBool()) return;
    MarcarEstiloVis(nEstilo);
    // RWD and MOBILE send the same ESTILO value and differ in the frame: only RWD selects frame 1.
    FormdisPag->SelFrame(nEstilo == 2 ? 1 : 0);
    FormdisPag->SetItemNav(QStringLiteral("ESTILO"), nEstilo == 0 ? QStringLiteral("\"ESTANDAR\"")
                                                                  : QStringLiteral("\"MOBILE\""));
    if (TEstudioQue* e = DameEstudio()) e->sVisEstilo = QLatin1String(estilos[nEstilo]);
    btnRefreshClick();
}

// Listaidiomas runs parallel to CmbIdioma and gives the language number of each entry. Only active
// languages are listed; if there are none, the default one is shown even though it is inactive.
void TFormPrinc::CargarListaIdiomas()
{
    Listaidiomas.Clear();
    const QSignalBlocker bloqueo(CmbIdioma);
    CmbIdioma->clear();
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    int nSel = -1;
    const TIdiomas* defecto = nullptr;
    for (int i = 0; i < e->ListIdiomas.Count(); ++i) {
        const TIdiomas* id = e->ListIdiomas[i];
        if (id->fdefecto) defecto = id;
        if (!id->factivo) continue;
        CmbIdioma->addItem(id->sDescripcion);
        Listaidiomas.Add(id->nIdioma);
        if (id->fdefecto) {
            nSel = CmbIdioma->count() - 1;
            nIdiomaDefecto = id->nIdioma;
        }
    }
    if (CmbIdioma->count() == 0 && defecto) {
        CmbIdioma->addItem(defecto->sDescripcion);
        Listaidiomas.Add(defecto->nIdioma);
        nIdiomaDefecto = defecto->nIdioma;
    }
    // Applies when the default language is inactive but others are active: the first entry listed
    // is chosen.
    if (nSel < 0 && CmbIdioma->count() > 0) nSel = 0;
    CmbIdioma->setCurrentIndex(nSel);
    // Set directly because the blocked signal keeps CmbIdiomaChange from doing it.
    if (nSel >= 0) gEdicion.nIdiomaEdicion = Listaidiomas[nSel];
}

// The browser item and the global language are set before the page is drawn again, and the last
// call refills the property tab of the current entry in the new language.
void TFormPrinc::CmbIdiomaChange()
{
    const int i = CmbIdioma->currentIndex();
    if (i < 0 || i >= Listaidiomas.Count()) return;
    gEdicion.nIdiomaEdicion = Listaidiomas[i];
    FormdisPag->SetItemNav(QStringLiteral("IDIOMAQUE"), QString::number(gEdicion.nIdiomaEdicion));
    FormdisPag->ActPag(FormdisPag->nPag);
    CombListContrChange();
}

// Only marks the menu to match the study and does not redraw. A style text that matches none of
// the three leaves the marks as they were.
void TFormPrinc::MostrarModoVisualizacion()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const char* estilos[] = {"ESTANDAR", "MOBILE", "RWD"};
    for (int n = 0; n < 3; ++n)
        if (e->sVisEstilo == QLatin1String(estilos[n])) MarcarEstiloVis(n);
}

// nEstilo indexes the array without a test, so it must be 0 to 2; EstiloVisualizacion limits it
// before calling.
void TFormPrinc::MarcarEstiloVis(int nEstilo)
{
    QAction* items[] = {visestandard, vismobile, visRWD};
    for (QAction* x : items) x->setProperty("marcado", x == items[nEstilo]);
    items[nEstilo]->setChecked(true);
    btnVis->setProperty("imagen", nEstilo);
    btnVis->setText(items[nEstilo]->text());
}

void TFormPrinc::ActAltoDiseno()
{
    if (TEstudioQue* e = DameEstudio()) nAltoDiseno = e->LongY;
}

void TFormPrinc::BtnAutoajustarClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // A copy taken before the dialog runs, so the style can be compared with what was in use
    // beforehand.
    const QString sEstilo = e->sVisEstilo;
    {
        TFormAutoPosicionar dlg(this);
        FormAutoPosicionar = &dlg;
        // Both ends of the range start at the current page, so the dialog initially covers just
        // that one.
        dlg.nDesdePag = FormdisPag->nPag;
        dlg.nHastaPag = FormdisPag->nPag;
        EjecutarModal(dlg);
    }
    ActAltoDiseno();
    // The marks must first reflect the style the study has now. EstiloVisualizacion then returns
    // early if that is still the earlier style, and applies the earlier one otherwise.
    MostrarModoVisualizacion();
    if (sEstilo == QLatin1String("RWD")) EstiloVisualizacion(2);
    if (sEstilo == QLatin1String("ESTANDAR")) EstiloVisualizacion(0);
    FormdisPag->ParamsEstudio();
    if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
    if (TEstudioQue* e2 = DameEstudio()) e2->fModificado = true;
    FormdisPag->ActPag(FormdisPag->nPag);
    MostrarPag(FormdisPag->nPag);
}

// Each menu is reached through a pointer to member, so adding a drop-down takes one more row. An
// item whose name is not in the table does nothing.
void TFormPrinc::dropItemPrinc(TItemMenu* item)
{
    if (!item) return;
    const struct {
        const char* sNombre;
        QMenu* TFormPrinc::*menu;
    } menus[] = {{"omRecientes", &TFormPrinc::PopupArchRec},    {"omCampo", &TFormPrinc::PopupCampo},
                 {"omGruposPreg", &TFormPrinc::PopupGrupos},    {"omMacros", &TFormPrinc::PopupMacros},
                 {"omSeleccionIdioma", &TFormPrinc::popIdiomas}, {"omTraduccion", &TFormPrinc::PopupTraduccion},
                 {"omHerrGrupos", &TFormPrinc::PopupGruposHerr}, {"omMultimedia", &TFormPrinc::PopupMultimedia}};
    QMenu* m = nullptr;
    for (const auto& f : menus)
        if (item->sNombre == QLatin1String(f.sNombre)) m = this->*f.menu;
    if (!m) return;
    if (item->sNombre == QLatin1String("omCampo") || item->sNombre == QLatin1String("omMultimedia")) {
        int nPreg = FormdisPag->nPreAct;
        // On a page with a single question there is nothing to choose, so question 1 is taken
        // without a selection. With two or more, the user is asked to select one first.
        if (nPreg <= 0 && FormdisPag->nPag > 0 && NumPreguntas(FormdisPag->nPag) == 1) nPreg = 1;
        if (nPreg <= 0) {
            MostrarMensajeInfo(Tr("Seleccione la pregunta sobre la que insertar"), Tr("Insertar texto"));
            if (QToolButton* b = item->BotonDesplegable()) {
                // The button is released with its signals blocked, so that putting it back does
                // not set off its handlers.
                const QSignalBlocker bloqueo(b);
                b->setChecked(false);
            }
            return;
        }
    }
    if (m->isVisible()) return;
    // The recent files are loaded just before this menu opens, so it shows the current list.
    if (m == PopupArchRec) CargarMenuRecientes();
    QWidget* fila = item->Control();
    // Opens at the top right corner of the item, beside it.
    m->popup(fila->mapToGlobal(QPoint(fila->width(), 0)));
}

void TFormPrinc::ControlPagChange()
{
    ArbolVis->updateGeometry();
    ArbolVis->update();
}

void TFormPrinc::splitdiseMoved()
{
    // The property panel keeps at least the splitter's minimum height.
    const QList<int> tam = splitdise->sizes();
    if (tam.size() < 2) return;
    // With sizes 500 and 40 and a minimum of 120, the total of 540 is split again into 420 and
    // 120. The upper part never goes below 0 when the total is smaller than the minimum.
    const int nMin = qMax(splitdise->handleWidth(), PageProps->minimumSizeHint().height());
    if (tam[1] >= nMin) return;
    const int nTotal = tam[0] + tam[1];
    splitdise->setSizes({qMax(0, nTotal - nMin), nMin});
}

void TFormPrinc::FormdisPagnavSetFocus() { FormdisPag->navSetFocus(); }

