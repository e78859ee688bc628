// The main window's page display: component list, selection both ways,
// page navigator, zoom, display style and editing language.
#include "app/FRPrinc.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"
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
#include <cmath>

namespace {
const char sPasosZoom[] = "0,25;0,33;0,5;0,67;0,75;0,9;1;1,10;1,25;1,5;1,75;2;2,5;3;4;5";

template <class T>
T* Comp(const TListaPropia<T>& l, int n)
{
    return l.Dame(n - 1);
}
}   // namespace

void TFormPrinc::MostrarPag(int nPag)
{
    const QSignalBlocker bloqueo(CombListContr);
    CombListContr->clear();
    ilElem.Clear();
    ilTipo.Clear();
    ListaCmp.Clear();
    TEstudioQue* e = DameEstudio();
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
            if (en.pInd) en.pInd->nInd = n;
            if (en.fListaCmp) ListaCmp.Add(n);
        }
    } else if (e) {
        TPregunta* q = nPag == -1 ? e->idEncabezado.get() : e->idPie.get();
        if (q) {
            anyade(nPag == -1 ? QStringLiteral("Estilosulvane") : Tr("Pie"), nPag == -1 ? 32 : 33, q, nPag);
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
    CombListContr->setCurrentIndex(-1);
    PageProps->tabBar()->hide();
    if (nPag >= 0) HabilitaBotones(nPag);
    // Callers that list a page before drawing it still get the design view.
    FormdisPag->show();
}

void TFormPrinc::CombListContrChange()
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count()) return;
    const void* elem = ilElem[i];
    const int nTipo = ilTipo[i];
    TPregunta* q = BuscaPregunta();
    if (q && nTipo != -1 && nTipo != -2) FormdisPag->nPreAct = q->nPreg > 0 ? q->nPreg : PosicionEnPagina(q);
    switch (nTipo) {
    case 2:
        PageProps->setCurrentIndex(0);
        FormdisPag->SelComp(2, static_cast<const TVisualComp*>(elem), q);
        break;
    case 6: {
        const auto* v = static_cast<const TVariableQue*>(elem);
        if (v->sNomVar.startsWith(QLatin1String("SIND_"))) {
            PageProps->setCurrentIndex(6);
            break;
        }
        const int m = v->Metodo;
        PageProps->setCurrentIndex(((m >= 5 && m <= 10) || m == 14 || m == 15 || m == 17) ? 7 : 2);
        if (!v->fOculta) FormdisPag->SelComp(6, v, q);
        break;
    }
    case 9: PageProps->setCurrentIndex(8); break;
    case 3: PageProps->setCurrentIndex(1); FormdisPag->SelComp(3, static_cast<const TVisualComp*>(elem), q); break;
    case 5: PageProps->setCurrentIndex(3); FormdisPag->SelComp(5, static_cast<const TVisualComp*>(elem), q); break;
    case 7: PageProps->setCurrentIndex(5); FormdisPag->SelComp(7, static_cast<const TVisualComp*>(elem), q); break;
    case 8: PageProps->setCurrentIndex(4); FormdisPag->SelComp(8, static_cast<const TVisualComp*>(elem), q); break;
    case 10: PageProps->setCurrentIndex(6); break;
    case 11: PageProps->setCurrentIndex(11); break;
    case -1: case -2: PageProps->setCurrentIndex(10); break;
    default: break;
    }
}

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

TPregunta* TFormPrinc::BuscaPregunta() const
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count()) return nullptr;
    const void* elem = ilElem[i];
    switch (ilTipo[i]) {
    case 2: return static_cast<TPregunta*>(const_cast<void*>(elem));
    case 3: case 5: case 6: case 7: case 8: case 9:
        return PreguntaDeComponente(static_cast<const TVisualComp*>(elem));
    default: return nullptr;
    }
}

int TFormPrinc::BuscaComponente() const
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count()) return -1;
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
}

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
    if (nDestino < 1 || nDestino > NumPaginas()) return;
    IrAPagina(nDestino);
}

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
    if (FormdisPag->nPag > NumPaginas()) FormdisPag->nPag = NumPaginas();
    FormdisPag->SelVC = nullptr;
    FormdisPag->ActPag(FormdisPag->nPag);
    const int nSel = CombListContr->currentIndex();
    MostrarPag(FormdisPag->nPag);
    if (nSel >= 0 && nSel < CombListContr->count()) {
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
    QAction* a = items[qBound(0, nEstilo, 2)];
    if (a->property("marcado").toBool()) return;
    for (QAction* x : items) x->setProperty("marcado", x == a);
    a->setChecked(true);
    btnVis->setProperty("imagen", nEstilo);
    FormdisPag->SelFrame(nEstilo == 2 ? 1 : 0);
    FormdisPag->SetItemNav(QStringLiteral("ESTILO"), nEstilo == 0 ? QStringLiteral("\"ESTANDAR\"")
                                                                  : QStringLiteral("\"MOBILE\""));
    if (TEstudioQue* e = DameEstudio()) e->sVisEstilo = QLatin1String(estilos[nEstilo]);
    btnRefreshClick();
}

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
    if (nSel < 0 && CmbIdioma->count() > 0) nSel = 0;
    CmbIdioma->setCurrentIndex(nSel);
    if (nSel >= 0) gEdicion.nIdiomaEdicion = Listaidiomas[nSel];
}

void TFormPrinc::CmbIdiomaChange()
{
    const int i = CmbIdioma->currentIndex();
    if (i < 0 || i >= Listaidiomas.Count()) return;
    gEdicion.nIdiomaEdicion = Listaidiomas[i];
    FormdisPag->SetItemNav(QStringLiteral("IDIOMAQUE"), QString::number(gEdicion.nIdiomaEdicion));
    FormdisPag->ActPag(FormdisPag->nPag);
    CombListContrChange();
}
