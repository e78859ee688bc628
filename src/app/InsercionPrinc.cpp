// The main window's insertion commands: pages, question panels, texts,
// fields, media, item tables, buttons, widgets, the individual selector and
// the header and footer with their own editing mode.
#include "app/FRPrinc.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/GlobalesApp.h"
#include "app/Insercion.h"
#include "common/Imagenes.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Componentes.h"
#include "editing/DisposicionComponentes.h"
#include "editing/DocumentoPortapapeles.h"
#include "model/EstudioActual.h"
#include "editing/MediaEstudio.h"
#include "editing/Nombres.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

// The checks run in order: shape of the name first, then its use in the study. The result depends
// on the elements present at the time of the call, so the name has to be given to the component
// before the next one is asked for.
QString NombreMedio(const QString& sFichero, const QString& sPalabra)
{
    // Backslashes become slashes so that QFileInfo splits a Windows path on any platform.
    // completeBaseName drops just the last extension: "C:\fotos\logo.v2.png" gives "LOGO.V2", and
    // the validity check below judges the dot.
    QString sNombre = QFileInfo(QString(sFichero).replace(u'\\', u'/')).completeBaseName().toUpper().left(18);
    QString sLibre;
    if (!EsNombreValido(sNombre)) {
        DameNombreLibre(sPalabra, sLibre);
        return sLibre;
    }
    QString sTipo;
    // A negative index means that no element has this name, so it can be used as it stands. sTipo
    // is only there to receive the output.
    if (BuscaElemento(sNombre, sTipo) < 0) return sNombre;
    DameNombreLibre(sNombre, sLibre);
    return sLibre;
}

void TamanoImagen(TImagen* m, int nAncho, int nAlto)
{
    // This guard also prevents the division by zero below; AnchoPregunta and AltoPregunta give 0
    // without a question or a study, which ends here with the sizes unchanged.
    if (!m || nAncho <= 0 || nAlto <= 0) return;
    // The result is a percentage of the box: an image 320 pixels wide in a box of 640 gets LongX
    // 50. Nothing caps it, so one of 1280 pixels gets 200.
    m->LongX = RedondearEntero(m->ImgTamW * 100.0 / nAncho);
    m->LongY = RedondearEntero(m->ImgTamH * 100.0 / nAlto);
}

int AnchoPregunta(const TPregunta* q)
{
    const TEstudioQue* e = DameEstudio();
    // A question with LongX 50 on a page 800 wide measures 400 pixels; 0 stands for a missing
    // question or study.
    return q && e ? RedondearEntero(q->LongX * e->longX / 100.0) : 0;
}

int AltoPregunta(const TPregunta* q, int nAltoDiseno)
{
    const TEstudioQue* e = DameEstudio();
    if (!q || !e) return 0;
    // A negative nAltoDiseno means that the height of the study applies; 0 is taken literally and
    // gives 0. With LongY 25 and a design height of 600 the result is 150.
    return RedondearEntero(q->LongY * (nAltoDiseno >= 0 ? nAltoDiseno : e->LongY) / 100.0);
}

bool CopiaVideoEstudio(const QString& sRuta)
{
    const QFileInfo origen(QString(sRuta).replace(u'\\', u'/'));
    const QString sCarpeta = gEdicion.sDirEstudio;
    // Without a study folder there is no destination, and the name must be a plain file name
    // because it is joined to that folder below.
    if (sCarpeta.isEmpty() || !EsNombreArchivoPlano(origen.fileName())) return false;
    // Both folders are made absolute before they are compared, so that "." and ".." parts do not
    // hide a match. Leaving here keeps the copy from using one file as both source and
    // destination.
    if (QDir(origen.absolutePath()).absolutePath().compare(QDir(sCarpeta).absolutePath(), Qt::CaseInsensitive) == 0)
        return true;
    QFile f(origen.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly)) return false;
    // QSaveFile writes to a temporary file and puts it under the final name only in commit, so
    // leaving earlier keeps an existing video intact.
    QSaveFile destino(QDir(sCarpeta).filePath(origen.fileName()));
    if (!destino.open(QIODevice::WriteOnly)) return false;
    // The copy goes in blocks of at most 1 << 20 = 1048576 bytes, so a large video is never held
    // whole in memory.
    while (!f.atEnd()) {
        const QByteArray b = f.read(1 << 20);
        // An empty block alone is no failure, since it can also be the end of the file; only
        // together with an error state does it abort the copy.
        if (b.isEmpty() && f.error() != QFileDevice::NoError) {
            destino.cancelWriting();
            return false;
        }
        // A short write, for example on a full disk, counts as a failure just like a write that
        // returns -1.
        if (destino.write(b) != b.size()) {
            destino.cancelWriting();
            return false;
        }
    }
    // The rename happens here and can still fail, so its result is the result of the copy.
    return destino.commit();
}

namespace {

// Picture, sound and video file dialogs.
QString ElegirMedio(int nTipo)
{
    TPeticionArchivo p;
    if (nTipo == 5) {
        // The first filter joins just five extensions; icons and both kinds of metafile are
        // reached through their own entries or the last one.
        p.slFiltros = {QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF Image (*.gif)"),
                       QStringLiteral("JPEG Image File (*.jpg *.jpeg)"), QStringLiteral("Bitmaps (*.bmp)"),
                       QStringLiteral("Portable Network Graphics (*.png)"), QStringLiteral("Icons (*.ico)"),
                       QStringLiteral("Enhanced Metafiles (*.emf)"), QStringLiteral("Metafiles (*.wmf)"),
                       Tr("Todos los archivos (*.*)")};
    } else if (nTipo == 7) {
        // The translated caption lists its patterns with commas, so the group separated by spaces,
        // the form Qt uses in file filters, is added outside the translation.
        p.slFiltros = {Tr("Archivos de Sonido (*.ogg, *.mp3)") + QStringLiteral(" (*.ogg *.mp3)"),
                       Tr("Ficheros audio OGG (*.ogg)"), Tr("Fichero de onda comprimido MP3") + QStringLiteral(" (*.mp3)"),
                       Tr("Todos los archivos (*.*)")};
    } else {
        p.slFiltros = {Tr("Archivos de vídeo compatible (*.webm,*.mp4)") + QStringLiteral(" (*.webm *.mp4)"),
                       Tr("Vídeo WebM (*.webm)"), Tr("Vídeos MP4/H.264 (*.mp4)")};
    }
    p.nIndice = 1;
    const TRespuestaArchivo r = ElegirArchivo(p);
    return r.fCancelado ? QString() : r.sRuta;
}

template <class T>
T* Ultimo(const TListaPropia<T>& l)
{
    return l.Count() > 0 ? l.Last() : nullptr;
}

// 0-based position in the question's display order of the component of
// that list kind (3 text, 5 image, 6 field, 7 sound, 8 video); -1 when none.
int PosicionEnCompo(const TPregunta* q, int nTipo, const void* elem)
{
    if (!q || !elem) return -1;
    // nIndice counts from 1 within its kind while the lists count from 0, hence the + 1 in the
    // calls: the image at index 2 of ListImg is the entry with TcImagen and nIndice 3.
    auto busca = [q](TTipoComp t, int nIndice) {
        for (int k = 0; k < q->ListCompo.Count(); ++k)
            if (q->ListCompo[k]->Tipo == t && q->ListCompo[k]->nIndice == nIndice) return k;
        return -1;
    };
    switch (nTipo) {
    case 3: return busca(Tctexto, q->ListText.IndexOf(static_cast<const TTexto*>(elem)) + 1);
    case 5: return busca(TcImagen, q->ListImg.IndexOf(static_cast<const TImagen*>(elem)) + 1);
    case 7: return busca(TcSonido, q->ListSon.IndexOf(static_cast<const TSonido*>(elem)) + 1);
    case 8: return busca(TcVideo, q->ListVideo.IndexOf(static_cast<const TVideo*>(elem)) + 1);
    // Types 6 and 9 both live in ListVar and share TcVariable. The const_cast only serves the
    // parameter type of IndexOf; the variable is not changed.
    case 6: case 9: return busca(TcVariable, q->ListVar.IndexOf(static_cast<TVariableQue*>(const_cast<void*>(elem))) + 1);
    default: return -1;
    }
}

// The entry selected before a command, to place the new component after it.
struct TSeleccionPrevia {
    int nTipo = 0;
    const void* elem = nullptr;
};

// Must be called before the dialog opens or the page is shown again, because the insertion changes
// the selection. The result stays empty when no component is selected, and Recoloca then does
// nothing.
TSeleccionPrevia Previa(const TFormPrinc* p)
{
    TSeleccionPrevia s;
    const int i = p->CombListContr->currentIndex();
    // ilTipo and ilElem run parallel to the entries of the combo box, so the current index is
    // checked against the list before it is used in both.
    if (p->BuscaComponente() < 0 || i < 0 || i >= p->ilTipo.Count()) return s;
    s.nTipo = p->ilTipo[i];
    s.elem = p->ilElem[i];
    return s;
}

// The new component (at nDesde of the question's display order; -1: the
// last) right after the component selected before, when both lie in that
// question.
void Recoloca(const TSeleccionPrevia& s, int nPag, int nPreg, bool fTexto, int nDesde = -1)
{
    TPregunta* q = DamePregunta(nPag, nPreg);
    // The question is fetched anew and the earlier selection looked up in it; -1 also covers a
    // selection that belongs to another question, in which case the new component stays where it
    // is.
    const int t = PosicionEnCompo(q, s.nTipo, s.elem);
    if (!q || t < 0) return;
    const int n = nDesde >= 0 ? nDesde : q->ListCompo.Count() - 1;
    // With the reference at t = 2 and the new component at n = 5 there is a move; with t = 4 it
    // already follows the reference, and with t = 5 or more it does not lie behind it, so nothing
    // happens.
    if (n >= q->ListCompo.Count() || t >= n - 1) return;
    if (fTexto)
        MueveTexto(nPag, nPreg, n, nPag, nPreg, t);
    else
        MueveVariable(nPag, nPreg, n, nPag, nPreg, t, false);
}

QVariantMap Parametros(int nPag, int nPreg) { return {{QStringLiteral("nPag"), nPag}, {QStringLiteral("nPreg"), nPreg}}; }

}   // namespace

namespace {
// Selects the entry of the element in the component list and handles it.
void SeleccionaElemento(TFormPrinc* p, const void* elem)
{
    const int n = elem ? p->ilElem.IndexOf(elem) : -1;
    if (n < 0 || n >= p->CombListContr->count()) return;
    {
        // With the signals blocked the handler runs exactly once, through the direct call below.
        // That call is needed anyway: Qt sends no change signal when the index was already n.
        const QSignalBlocker b(p->CombListContr);
        p->CombListContr->setCurrentIndex(n);
    }
    p->CombListContrChange();
}

// The target question of an insertion, or 0 after the information.
int Destino(const TFormPrinc* p, const QString& sCaption)
{
    const int n = PreguntaDestino(p->FormdisPag->nPag, p->FormdisPag->nPreAct);
    if (n == 0) MostrarMensajeInfo(Tr("Seleccione la pregunta sobre la que insertar"), sCaption);
    return n;
}
}   // namespace

void TFormPrinc::btnNuevaPagItemClick(bool fAccion)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const int nActual = FormdisPag->nPag;
    AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
    // AnyadePagina has put the page at the end, so its number is the new page count.
    RegistraPaginaEjeMacros(DamePagina(NumPaginas())->nGeneraPag);
    // The count already includes the new page: with 5 pages and page 2 current, page 6 moves
    // behind 2 and becomes 3. From page 5 the test holds too, and the page ends as 6. A current
    // number below 1, as in header or footer editing, leaves the page at the end.
    if ((fAccion || e->nNuevaPag == 1) && nActual >= 1 && nActual < NumPaginas()) {
        MuevePagina(NumPaginas(), nActual);
        FormdisPag->nPag = nActual + 1;
    } else {
        FormdisPag->nPag = NumPaginas();
    }
    e->fModificado = true;
    // The question number belonged to the page left behind, so it is cleared before the new page
    // is shown.
    FormdisPag->nPreAct = 0;
    OrdenarTodo();
    RenombraPorDefecto();
    MostrarPag(FormdisPag->nPag);
    CrearArbol(true, true);
    if (CombListContr->count() > 0) {
        {
            const QSignalBlocker b(CombListContr);
            CombListContr->setCurrentIndex(0);
        }
        CombListContrChange();
    }
    FormdisPag->ActPag(FormdisPag->nPag);
}

void TFormPrinc::btnPregItemClick(bool fAccion)
{
    TEstudioQue* e = DameEstudio();
    const int nPag = FormdisPag->nPag;
    if (!e || !DamePagina(nPag)) return;
    TPregunta* ref = nullptr;
    // No selection is allowed and puts the panel last; a selected entry without a question ends
    // the command before anything is created.
    if (CombListContr->currentIndex() >= 0) {
        ref = BuscaPregunta();
        if (!ref) return;
    }
    NuevaPregunta(nPag, QStringLiteral("Panel ") + QString::number(e->nMaxPre + 1));
    TPagina* pag = DamePagina(nPag);
    TPregunta* nueva = Ultimo(pag->ListPreg);
    if (!nueva) return;
    // The new panel goes below the lowest bottom edge, whatever the order of the list. Panels at 0
    // with height 20 and at 20 with height 35 give 55; a page without other panels gives 0.
    int nFondo = 0;
    for (int i = 0; i < pag->ListPreg.Count(); ++i)
        if (pag->ListPreg[i] != nueva) nFondo = std::max(nFondo, pag->ListPreg[i]->PosY + pag->ListPreg[i]->LongY);
    nueva->PosY = nFondo;
    if (fAccion && ref && ref != nueva) {
        const int nRef = PosicionEnPagina(ref);
        // The new panel is the last of the page, so the list count is its number from 1, and it
        // moves from there behind the selected panel.
        if (nRef > 0) MuevePregunta(nPag, pag->ListPreg.Count(), nPag, nRef);
    }
    e->fModificado = true;
    CrearArbol(true, true);
    MostrarPag(nPag);
    FormdisPag->SelVC = nullptr;
    FormdisPag->ActPag(nPag);
    SeleccionaElemento(this, nueva);
    LabSincronizarClick();
}

void TFormPrinc::BtnTextoClick()
{
    const int nPag = FormdisPag->nPag;
    const int nPreg = Destino(this, Tr("Insertar texto"));
    if (nPreg == 0) return;
    const TSeleccionPrevia s = Previa(this);
    QVariantMap par = Parametros(nPag, nPreg);
    // The dialog creates the text itself, so the count taken beforehand is what shows afterwards
    // whether one was added.
    const int nTextos = NumTextos(nPag, nPreg);
    if (AbrirDialogo(QStringLiteral("TFormAsisText"), this, par) != QDialog::Accepted) return;
    TPregunta* q = DamePregunta(nPag, nPreg);
    // When the count has not grown the pointer stays null; otherwise the last text would be an
    // older one and would be moved and selected by mistake.
    TTexto* t = q && q->ListText.Count() > nTextos ? q->ListText.Last() : nullptr;
    FormdisPag->ActPag(nPag);
    MostrarPag(nPag);
    if (t && s.elem) {
        Recoloca(s, nPag, nPreg, true);
        // Recoloca changes the order of the components, so the page is shown again before the
        // element is searched in the list.
        MostrarPag(nPag);
    }
    SeleccionaElemento(this, t);
    CrearArbol(true, false);
    // The mark of a newly inserted text is cleared last, after the page has been drawn and the
    // text selected.
    if (t) t->fInsertado = false;
    LabSincronizarClick();
}

void TFormPrinc::Abierta1Click()
{
    TEstudioQue* e = DameEstudio();
    const int nPag = FormdisPag->nPag;
    if (!e || NumPreguntas(nPag) == 0) return;
    const int nPreg = Destino(this, Tr("Insertar variable"));
    if (nPreg == 0) return;
    const TSeleccionPrevia s = Previa(this);
    QVariantMap par = Parametros(nPag, nPreg);
    par[QStringLiteral("nPaso")] = 2;
    par[QStringLiteral("nTipo")] = -1;
    const int nAntes = NumVariables();
    // Acceptance alone is not enough: unless the registry has grown, its last variable is an old
    // one and must not be attached to the question.
    if (AbrirDialogo(QStringLiteral("TFormAsisVar"), this, par) != QDialog::Accepted || NumVariables() <= nAntes) return;
    // The name is kept because RenumerarVar may change the indexes; the variable is found again by
    // name afterwards.
    const QString sNombre = DameVariable(NumVariables() - 1)->sNomVar;
    AnyadeVariablePreg(nPag, nPreg, NumVariables() - 1);
    RenumerarVar(true);
    TVariableQue* v = DameVariable(BuscaVariable(sNombre));
    if (!v) return;
    // The mark is set before the component is placed and the page shown, and it is removed at the
    // end of the command, so it holds only during the insertion.
    if (e->nAltoAuto == 1) v->fInsertado = true;
    PosicionaComponenteNuevo(nPag, nPreg, v, 1);
    MostrarPag(nPag);
    if (s.elem) {
        Recoloca(s, nPag, nPreg, false);
        MostrarPag(nPag);
    }
    CrearArbol(true, true);
    e->fModificado = true;
    FormdisPag->ActPag(nPag);
    SeleccionaElemento(this, v);
    LabSincronizarClick();
    v->fInsertado = false;
}

void TFormPrinc::Semiabierta1Click()
{
    TEstudioQue* e = DameEstudio();
    const int nPag = FormdisPag->nPag;
    if (!e) return;
    const int nPreg = Destino(this, Tr("Insertar variable"));
    if (nPreg == 0 || NumPreguntas(nPag) == 0) return;
    const TSeleccionPrevia s = Previa(this);
    QVariantMap par = Parametros(nPag, nPreg);
    const int nNumVarAnt = NumVariables();
    if (AbrirDialogo(QStringLiteral("TFormSemiabierta"), this, par) == QDialog::Accepted && NumVariables() > nNumVarAnt) {
        RenumerarVar(true);
        TPregunta* q = DamePregunta(nPag, nPreg);
        const int nCreados = NumVariables() - nNumVarAnt;
        // The dialog adds the semi-open field followed by its open fields at the end of ListVar,
        // so the first of the new ones is the semi-open field. With 7 variables now and 3 created,
        // it is at index 4.
        const int nPos = q ? q->ListVar.Count() - nCreados : -1;
        TVariableQue* semi = q && nPos >= 0 ? q->ListVar[nPos] : nullptr;
        if (semi) {
            PosicionaComponenteNuevo(nPag, nPreg, semi, nCreados);
            MostrarPag(nPag);
            if (s.elem) {
                // Ordering and numbering follow, so the name rather than the pointer or index
                // identifies the field afterwards.
                const QString sSemi = semi->sNomVar;
                // The semi-open field itself moves; its open fields follow it below.
                if (const int nSemi = PosicionCompo(semi); nSemi >= 0) Recoloca(s, nPag, nPreg, false, nSemi);
                // The registry is ordered and numbered after the move and before the lookup, so
                // that MoverVarsAbiertas works on current positions.
                OrdenaVariables();
                NumeraRegistro();
                if ((semi = DameVariable(BuscaVariable(sSemi)))) MoverVarsAbiertas(semi);
                MostrarPag(nPag);
            }
            CrearArbol(true, true);
            e->fModificado = true;
            FormdisPag->ActPag(nPag);
            SeleccionaElemento(this, semi);
        }
    }
    LabSincronizarClick();
}

void TFormPrinc::AnyadirCampoTipo(int nTipo)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    QVariantMap par{{QStringLiteral("sCaption"), Tr("Nuevo campo")},
                    {QStringLiteral("sPrompt"), Tr("Nombre")},
                    {QStringLiteral("sValor"), QString()}};
    if (AbrirDialogo(QStringLiteral("InputBox"), this, par) != QDialog::Accepted) return;
    // The name is trimmed and upper-cased before the checks, so " edad " is tested, and stored, as
    // "EDAD".
    const QString sNombre = par.value(QStringLiteral("sValor")).toString().trimmed().toUpper();
    QString sTipo;
    // A name the expressions cannot refer to is refused as well.
    if (sNombre.isEmpty() || !EsNombreValido(sNombre) || BuscaElemento(sNombre, sTipo) >= 0) {
        MostrarMensajeAviso(Tr("El nombre de la variable es incorrecto"), windowTitle());
        return;
    }
    const TIntegerList sel = DameSeleccionListVar();
    // The last selected row is the reference for the place of the new field.
    const TVariableQue* ref = sel.Count() > 0 ? DameVariable(sel[sel.Count() - 1]) : nullptr;
    if (!ref) return;
    // A reference that lies on no ordinary page, with nPag 0 or negative, sends the field to
    // question 1 of page 1 instead.
    const bool fEnPagina = ref->nPag > 0 && DamePregunta(ref->nPag, ref->nPreg);
    const int nPag = fEnPagina ? ref->nPag : 1, nPreg = fEnPagina ? ref->nPreg : 1;
    if (!DamePregunta(nPag, nPreg)) return;
    const QString sRef = ref->sNomVar;
    AnyadeVariablePreg(nPag, nPreg, NuevaVariable(sNombre, TTipoVar(nTipo), true));
    CrearArbol(false, true);
    QVariantMap pv{{QStringLiteral("sVar"), sNombre}, {QStringLiteral("sSegundatecla"), sSegundatecla}};
    // The result is not read: the variable is already in the study and stays there however the
    // dialog is closed.
    AbrirDialogo(QStringLiteral("TFormPropsVar"), this, pv);
    // The dialog may have replaced the objects: both are fetched again.
    TPregunta* q = DamePregunta(nPag, nPreg);
    const TVariableQue* r = DameVariable(BuscaVariable(sRef));
    if (q && q->ListCompo.Count() > 0) {
        // The new field is last in the display order and moves to the reference's position, or to
        // position 0 when there is no usable one. A negative position leaves it at the end.
        const int t = fEnPagina && r ? BuscaIndiceCompo(nPag, nPreg, r->nVari, TcVariable) : 0;
        if (t >= 0) MueveVariable(nPag, nPreg, q->ListCompo.Count() - 1, nPag, nPreg, t, false);
    }
    if (TVariableQue* v = DameVariable(BuscaVariable(sNombre))) v->fOculta = true;
    e->fModificado = true;
    OrdenaVariables();
    CrearArbol(true, true);
    SituarEnListVar(sNombre);
}

namespace {
// An image or a sound of the target question, made before its file is
// brought in and removed when it cannot be; then named, sized, placed and
// shown. fTraer brings the file in (it may rename it); fAjustar sets the rest.
template <class M>
void InsertaMedio(TFormPrinc* p, int nTipo, const QString& sCaption, const QString& sPalabra,
                  TListaPropia<M> TPregunta::*lista, void (*fNuevo)(int, int, const QString&),
                  void (*fBorra)(int, int, int), const std::function<bool(QString&, M*)>& fTraer,
                  const std::function<void(M*, TPregunta*)>& fAjustar)
{
    // The list member and the functions to create and delete come as parameters, so images and
    // sounds share one order of steps: choose, create, bring in, name, adjust, place, show.
    TEstudioQue* e = DameEstudio();
    const int nPag = p->FormdisPag->nPag;
    if (!e) return;
    const int nPreg = Destino(p, sCaption);
    if (nPreg == 0) return;
    QString sRuta = ElegirMedio(nTipo);
    if (sRuta.isEmpty()) return;
    // The component is created with an empty file name because fTraer needs the object; from here
    // on each failure after it exists has to delete it again.
    fNuevo(nPag, nPreg, QString());
    TPregunta* q = DamePregunta(nPag, nPreg);
    M* m = q ? Ultimo(q->*lista) : nullptr;
    if (!m) return;
    if (!fTraer(sRuta, m)) {
        // The component was made for the file: it goes with it.
        fBorra(nPag, nPreg, (q->*lista).Count());
        return;
    }
    // Read only after fTraer, which may have changed sRuta; taken earlier, the component could
    // refer to a file name that the study folder does not have.
    m->sFichero = QFileInfo(sRuta).fileName();
    m->sNombre = NombreMedio(sRuta, sPalabra);
    // Runs after the file and component names are set, since the sound's version copies sFichero,
    // and before the placing, which thus sees the final size.
    fAjustar(m, q);
    PosicionaComponenteNuevo(nPag, nPreg, m, 1);
    e->fModificado = true;
    p->CrearArbol(true, false);
    p->MostrarPag(nPag);
    p->FormdisPag->SelVC = nullptr;
    p->FormdisPag->ActPag(nPag);
    SeleccionaElemento(p, m);
    m->fInsertado = false;
}
}   // namespace

void TFormPrinc::BtnImagenClick()
{
    InsertaMedio<TImagen>(
        this, 5, Tr("Insertar imagen"), QStringLiteral("IMAGEN"), &TPregunta::ListImg, NuevaImagen, BorraImagen,
        [](QString& sRuta, TImagen* m) { return CopiaImagenEstudio(sRuta, m); },
        [this](TImagen* m, TPregunta* q) {
            // The box is the question in pixels, so an image 200 pixels wide in a question of 400
            // gets LongX 50.
            TamanoImagen(m, AnchoPregunta(q), AltoPregunta(q, nAltoDiseno));
            if (DameEstudio()->nAltoAuto == 1) m->fInsertado = true;
        });
}

void TFormPrinc::BtnSonidoClick()
{
    InsertaMedio<TSonido>(
        this, 7, Tr("Insertar sonido"), QStringLiteral("SONIDO"), &TPregunta::ListSon, NuevoSonido, BorraSonido,
        [](QString& sRuta, TSonido*) { return CopiaSonidoEstudio(sRuta); },
        [](TSonido* m, TPregunta*) {
            // Relies on InsertaMedio having set sFichero already.
            m->sDescrip = m->sFichero;
            m->LongY = 50;
            m->LongX = 5;
        });
}

void TFormPrinc::BtnVideoClick()
{
    TEstudioQue* e = DameEstudio();
    const int nPag = FormdisPag->nPag;
    if (!e) return;
    const int nPreg = Destino(this, Tr("Video"));
    if (nPreg == 0) return;
    const QString sRuta = ElegirMedio(8);
    if (sRuta.isEmpty()) return;
    // Unlike images and sounds, the video is copied before its component is created, so a failed
    // copy leaves nothing to remove from the question.
    if (!CopiaVideoEstudio(sRuta)) {
        MostrarMensajeAviso(Tr("Error al copiar vídeo al directorio del estudio"), Tr("Copiar video"));
        return;
    }
    // The same slash conversion as in CopiaVideoEstudio, so the stored name is that of the copied
    // file.
    const QString sFichero = QFileInfo(QString(sRuta).replace(u'\\', u'/')).fileName();
    NuevoVideo(nPag, nPreg, sFichero);
    TPregunta* q = DamePregunta(nPag, nPreg);
    TVideo* m = q ? Ultimo(q->ListVideo) : nullptr;
    if (!m) return;
    m->sFichero = sFichero;
    m->sNombre = NombreMedio(sRuta, QStringLiteral("VIDEO"));
    m->LongY = 50;
    m->LongX = 50;
    m->nTipoVisual = 2;
    PosicionaComponenteNuevo(nPag, nPreg, m, 1);
    e->fModificado = true;
    FormdisPag->ActPag(nPag);
    MostrarPag(nPag);
    SeleccionaElemento(this, m);
    CrearArbol(true, false);
}

void TFormPrinc::BtnTabItemsItemClick()
{
    QVariantMap par{{QStringLiteral("fNuevo"), true}, {QStringLiteral("nPagina"), FormdisPag->nPag}};
    if (AbrirDialogo(QStringLiteral("TFormCuadro"), this, par) == QDialog::Accepted) {
        OrdenaVariables();
        CrearArbol(true, true);
        NumeraRegistro();
        // The dialog hands back the name of its last variable through par; it is looked up after
        // ordering and numbering, when the indexes are settled.
        TVariableQue* v = DameVariable(BuscaVariable(par.value(QStringLiteral("sUltimaVar")).toString()));
        if (v && v->nPag > 0) {
            MostrarPag(v->nPag);
            // The dialog can place the table on another page than the current one, so the design
            // view follows the variable there.
            if (v->nPag != FormdisPag->nPag) {
                FormdisPag->nPag = v->nPag;
                FormdisPag->nPreAct = v->nPreg;
                FormdisPag->ActPag(v->nPag);
            }
            SeleccionaElemento(this, v);
        }
        btnRefreshClick();
    }
    LabSincronizarClick();
}

void TFormPrinc::BtnBotonAccionItemClick()
{
    const int nPag = FormdisPag->nPag;
    const int nPreg = Destino(this, Tr("Insertar texto"));
    if (nPreg == 0) return;
    QVariantMap par = Parametros(nPag, nPreg);
    const int nTextos = NumTextos(nPag, nPreg);
    if (AbrirDialogo(QStringLiteral("TFormAsisBot"), this, par) != QDialog::Accepted) return;
    TPregunta* q = DamePregunta(nPag, nPreg);
    // The same count test as in BtnTextoClick, but without moving the button: it stays where the
    // dialog put it.
    const TTexto* t = q && q->ListText.Count() > nTextos ? q->ListText.Last() : nullptr;
    FormdisPag->ActPag(nPag);
    MostrarPag(nPag);
    SeleccionaElemento(this, t);
    CrearArbol(true, false);
}

void TFormPrinc::btnHTML5ItemClick()
{
    const int nPag = FormdisPag->nPag;
    const int nPreg = Destino(this, windowTitle());
    if (nPreg == 0) return;
    // The check comes before the dialog, so nothing has been created when the study still has to
    // be saved.
    if (gApp.fEstudioNuevo) {
        MostrarMensajeAviso(Tr("Es necesario guardar el estudio para poder insertar un nuevo componente HTML5"),
                            windowTitle());
        return;
    }
    QVariantMap par = Parametros(nPag, nPreg);
    par[QStringLiteral("sVar")] = QString();
    if (AbrirDialogo(QStringLiteral("TFormPropsVarHTML5"), this, par) != QDialog::Accepted) return;
    OrdenaVariables();
    CrearArbol(true, true);
    NumeraRegistro();
    MostrarPag(nPag);
    FormdisPag->ActPag(nPag);
    SeleccionaElemento(this, DameVariable(BuscaVariable(par.value(QStringLiteral("EditNomVar")).toString())));
}

void TFormPrinc::BtnSelIndividuoItemClick()
{
    AbrirDialogo(QStringLiteral("TFormSelIndividuo"), this);
    // Renaming, renumbering and rebuilding run however the dialog was closed, since its result is
    // not read.
    RenombraPorDefecto();
    RenumerarVar(false);
    CrearArbol(true, true);
    btnRefreshClick();
}

namespace {
// "Encabezado" (-1) and "Pie" (-2).
void EditarEncPie(TFormPrinc* p, int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // The header's caption word is the resource text "Estilosulvane".
    const QString sPalabra = n == -1 ? Tr("Estilosulvane") : Tr("Pie");
    // A missing part is created only after the user agrees; a refusal returns before the page and
    // the editing mode change.
    if (!DameEncabezadoPie(n)) {
        const QString sPregunta = n == -1 ? Tr("El encabezado no existe. ¿Desea crearlo?") : Tr("El pie no existe. ¿Desea crearlo?");
        if (MostrarMensajeSiNo(sPregunta, sPalabra) != nResSi) return;
        NuevoEncabezadoPie(n, sPalabra, 25);
        e->fModificado = true;
    }
    TPregunta* q = DameEncabezadoPie(n);
    if (!q) return;
    p->nTamEncabPie = q->LongY;
    // From the other part's editing the page to return to stays.
    if (!p->fEditaEncabezado && !p->fEditaPie) p->FormdisPag->nPagAnt = p->FormdisPag->nPag;
    p->HabilitaEdicionPaginas(false);
    // The negative number of the part takes the place of a page number, so the same calls that
    // show a page show the header or the footer.
    p->FormdisPag->nPag = n;
    p->FormdisPag->nPreAct = 0;
    p->FormdisPag->ActPag(n);
    p->MostrarPag(n);
    if (p->CombListContr->count() > 0) {
        {
            const QSignalBlocker b(p->CombListContr);
            p->CombListContr->setCurrentIndex(0);
        }
        // The flags are set before the handler runs, so that it already finds the new mode, and
        // again at the end for the case of an empty component list. Setting both each time keeps
        // them from being true together when the user goes from one part to the other.
        p->fEditaEncabezado = n == -1;
        p->fEditaPie = n == -2;
        p->CombListContrChange();
    }
    p->PageProps->setTabText(10, sPalabra);
    p->btnElimEncPie->setText(Tr("Eliminar") + u' ' + sPalabra);
    if (TItemMenu* it = p->ItemMenu(QStringLiteral("omCerrarEdicion"))) it->SetVisible(true);
    p->fEditaEncabezado = n == -1;
    p->fEditaPie = n == -2;
}
}   // namespace

void TFormPrinc::BtnEncabezadoItemClick() { EditarEncPie(this, -1); }
void TFormPrinc::BtnPieItemClick() { EditarEncPie(this, -2); }

void TFormPrinc::btnTextoEspItemClick()
{
    if (!fEditaEncabezado && !fEditaPie) return;
    const int n = fEditaEncabezado ? -1 : -2;
    // In the header and the footer the page number and the question number are the same negative
    // value, which is also what the dialog receives.
    FormdisPag->nPag = FormdisPag->nPreAct = n;
    QVariantMap par = Parametros(n, n);
    par[QStringLiteral("nTipo")] = 1;
    TPregunta* q = DameEncabezadoPie(n);
    const int nTextos = q ? q->ListText.Count() : 0;
    if (AbrirDialogo(QStringLiteral("TFormAsisText"), this, par) != QDialog::Accepted) return;
    // Fetched again after the dialog, as the earlier pointer may no longer be current; the count
    // from before tells whether a text was added.
    q = DameEncabezadoPie(n);
    const TTexto* t = q && q->ListText.Count() > nTextos ? q->ListText.Last() : nullptr;
    FormdisPag->ActPag(n);
    MostrarPag(n);
    SeleccionaElemento(this, t);
}

void TFormPrinc::btnImagenEspItemClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e || (!fEditaEncabezado && !fEditaPie)) return;
    const int n = fEditaEncabezado ? -1 : -2;
    FormdisPag->nPag = FormdisPag->nPreAct = n;
    QString sRuta = ElegirMedio(5);
    if (sRuta.isEmpty()) return;
    NuevaImagen(n, n, QString());
    TPregunta* q = DameEncabezadoPie(n);
    TImagen* m = q ? Ultimo(q->ListImg) : nullptr;
    if (!m) return;
    if (!CopiaImagenEstudio(sRuta, m)) {
        // Deletion counts from 1, so the list count is the number of the image just appended.
        BorraImagen(n, n, q->ListImg.Count());
        return;
    }
    m->sFichero = QFileInfo(sRuta).fileName();
    m->sNombre = NombreMedio(sRuta, QStringLiteral("IMAGEN"));
    // Here the height of the box is LongY itself, not a percentage as in AltoPregunta. On a page
    // 800 wide with a header of 50, an image of 200 by 25 gets 25 and 50.
    TamanoImagen(m, e->longX, q->LongY);
    e->fModificado = true;
    MostrarPag(n);
    FormdisPag->SelVC = nullptr;
    FormdisPag->ActPag(n);
    SeleccionaElemento(this, m);
}

void TFormPrinc::btnCerrarEncPieItemClick()
{
    TEstudioQue* e = DameEstudio();
    if (TItemMenu* it = ItemMenu(QStringLiteral("omCerrarEdicion"))) it->SetVisible(false);
    // Returns to the page noted by EditarEncPie, or to page 1 when none was noted; the note is
    // then reset to -1.
    FormdisPag->nPag = FormdisPag->nPagAnt >= 1 ? FormdisPag->nPagAnt : 1;
    FormdisPag->nPagAnt = -1;
    FormdisPag->nPreAct = 0;
    // The height is handed over as text within double quotes, such as "25", and as "0" for a part
    // that does not exist.
    auto alto = [](const TPregunta* q) { return QStringLiteral("\"%1\"").arg(q ? q->LongY : 0); };
    FormdisPag->SetItemNav(QStringLiteral("ALTOENCABEZADO"), alto(e ? e->idEncabezado.get() : nullptr));
    FormdisPag->SetItemNav(QStringLiteral("ALTOPIE"), alto(e ? e->idPie.get() : nullptr));
    fEditaEncabezado = fEditaPie = false;
    ActAltoDiseno();
    // Follows ActAltoDiseno so that the current design height is used; as in AltoPregunta, a
    // negative one means the study's own.
    if (e) FormdisPag->SetItemNav(QStringLiteral("ALTO"), QString::number(nAltoDiseno >= 0 ? nAltoDiseno : e->LongY));
    splitdiseMoved();
    FormdisPag->ActPag(FormdisPag->nPag);
    HabilitaEdicionPaginas(true);
    MostrarPag(FormdisPag->nPag);
    // Must come after HabilitaEdicionPaginas, which collapses this section along with the others.
    if (TItemMenu* it = ItemMenu(QStringLiteral("SecInsertar"))) MenuPrinc->Expandir(it, true);
}

// Switches between page editing (true) and header or footer editing (false). EditarEncPie and
// btnCerrarEncPieItemClick call it as a pair, so an item disabled for one value must be restored
// for the other.
void TFormPrinc::HabilitaEdicionPaginas(bool Value)
{
    panbot->setEnabled(Value);
    ArbolVis->setEnabled(Value);
    ListVar->setEnabled(Value);
    for (const char* s : {"SecArchivo", "SecInsertar", "SecHerramientas", "SecIdioma", "SecAyuda"})
        if (TItemMenu* it = ItemMenu(QString::fromLatin1(s))) {
            // The sections are collapsed in both directions, so a section that comes back is
            // closed until a caller expands it.
            MenuPrinc->Expandir(it, false);
            it->SetVisible(Value);
        }
    for (const char* s : {"txtEdPantalla", "omMoverPag", "omCopiarPag", "omEliminarPag", "omEliminarPags",
                          "txtEdBusqueda", "omBuscar"})
        if (TItemMenu* it = ItemMenu(QString::fromLatin1(s))) {
            it->nNivel = Value ? 6 : 666;
            // Only hiding is done here; for true the level is restored and the visibility is left
            // as it is.
            if (!Value) it->SetVisible(false);
        }
    for (const char* s : {"PaginaAnt", "PaginaSig"})
        if (QAction* a = Accion(QString::fromLatin1(s))) a->setEnabled(Value);
    if (TItemMenu* it = ItemMenu(QStringLiteral("SecEdicion"))) MenuPrinc->Expandir(it, false);
    if (TItemMenu* it = ItemMenu(QStringLiteral("SecInsertarEsp"))) {
        MenuPrinc->Expandir(it, false);
        // The special insertion section is the counterpart of SecInsertar: it is visible exactly
        // while the ordinary one is hidden.
        it->SetVisible(!Value);
    }
}
