// Media, style and background controls of the property panel: bringing
// files in, play and stop, the natural size, names, sound filters, the CSS
// class pickers and box, the style-name lists and the question background.
#include "app/FRPrinc.h"

#include "app/FRDisPag.h"
#include "app/Insercion.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/DocumentoPortapapeles.h"
#include "model/EstudioActual.h"
#include "editing/MediaEstudio.h"
#include "editing/Preguntas.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace {

// The button belongs to p through Qt's parent link, so nobody deletes it by hand. The caption is
// shown as given, so a caller that wants it translated passes it through Tr first.
QPushButton* Boton(QWidget* p, const char* sNombre, const QString& sCaption)
{
    auto* b = new QPushButton(sCaption, p);
    b->setObjectName(QString::fromLatin1(sNombre));
    // A "..." button is as narrow as its text: the panel is only 220 px wide.
    if (sCaption == QLatin1String("...")) b->setFixedWidth(b->fontMetrics().horizontalAdvance(sCaption) + 16);
    return b;
}

// Delete, Ctrl+C and Ctrl+X act on the class box's text, not on the
// main window's component shortcuts.
class TFiltroClase : public QObject {
public:
    using QObject::QObject;
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes Qt
    // deliver the key to the box as an ordinary key press, so Delete erases a character and Ctrl+C
    // copies the box's text.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The keypad flag is masked out so that Delete on the numeric keypad compares equal to
            // NoModifier, like the main Delete key.
            const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
            if ((m == Qt::NoModifier && k->key() == Qt::Key_Delete) ||
                (m == Qt::ControlModifier && (k->key() == Qt::Key_C || k->key() == Qt::Key_X))) {
                e->accept();
                // Returning true ends the handling of the override event alone. The key press that
                // follows is another event and passes through the base call below to the box.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

// The selected entry's element when it has that kind.
template <class T>
T* Sel(const TFormPrinc* p, int nTipo)
{
    // ilTipo and ilElem run parallel to the list's entries, so one index serves all three and is
    // checked against both. The cast from void* is unchecked: nTipo must be the code whose entries
    // hold a T. Here 5 goes with TImagen, 7 with TSonido and 8 with TVideo.
    const int i = p->CombListContr->currentIndex();
    if (i < 0 || i >= p->ilTipo.Count() || i >= p->ilElem.Count() || p->ilTipo[i] != nTipo) return nullptr;
    return static_cast<T*>(const_cast<void*>(p->ilElem[i]));
}

// Sets the flag on the study that is open now and does nothing when there is none.
void Modificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// A running server reports its own port; without a server object the configured port is used.
int Puerto() { return ServidorWeb() ? ServidorWeb()->PuertoWeb() : gComun.nPuertoServidor; }

}   // namespace

// CrearPanelPropiedades calls this as its last step. The grids of pages 3, 4 and 5 must exist by
// then, and so must btnFiltrosSon, btnFondo, btnElimEncPie and EditEstiloVar, which are connected
// here but created there.
void TFormPrinc::CrearControlesMedios()
{
    // The cast is unchecked, so a page passed here must already carry a QGridLayout and no other
    // kind of layout.
    auto rejilla = [this](int n) { return static_cast<QGridLayout*>(PageProps->widget(n)->layout()); };
    QWidget* t3 = PageProps->widget(3);
    QWidget* t4 = PageProps->widget(4);
    QWidget* t5 = PageProps->widget(5);
    QGridLayout* g3 = rejilla(3);
    QGridLayout* g4 = rejilla(4);
    QGridLayout* g5 = rejilla(5);
    BtnImagen2 = Boton(t3, "BtnImagen2", QStringLiteral("..."));
    BtnNomImg = Boton(t3, "BtnNomImg", QStringLiteral("..."));
    // Column 3 is free in the first two rows: the label takes column 0 and the read-only box spans
    // columns 1 and 2.
    g3->addWidget(BtnImagen2, 0, 3);
    g3->addWidget(BtnNomImg, 1, 3);
    EditEstiloImg = new QLineEdit(t3);
    EditEstiloImg->setObjectName(QStringLiteral("EditEstiloImg"));
    EditEstiloImg->setReadOnly(true);
    btnEstilosImg = Boton(t3, "btnEstilosImg", QStringLiteral("..."));
    btnRestauraImg = Boton(t3, "btnRestauraImg", Tr("Tamaño"));
    g3->addWidget(new QLabel(Tr("Estilo:"), t3), 8, 0);
    g3->addWidget(EditEstiloImg, 8, 1, 1, 2);
    g3->addWidget(btnEstilosImg, 8, 3);
    g3->addWidget(btnRestauraImg, 9, 0, 1, 4);
    // Row 7 was the stretching row when the tab was built. Its stretch goes to row 10, otherwise a
    // gap would open between the older controls and rows 8 and 9 added here.
    g3->setRowStretch(7, 0);
    g3->setRowStretch(10, 1);

    // Sound and video: "..." beside the file and the name, play and stop below
    // the tab's last row.
    auto reproductor = [](QWidget* t, QGridLayout* g, int nFila, const char* sFich, const char* sNom,
                          const char* sPlay, const char* sStop, QPushButton*& fich, QPushButton*& nom,
                          QPushButton*& play, QPushButton*& stop) {
        // The four button arguments are references to the form's members, so these assignments
        // fill the members themselves.
        fich = Boton(t, sFich, QStringLiteral("..."));
        nom = Boton(t, sNom, QStringLiteral("..."));
        play = Boton(t, sPlay, Tr("Play"));
        stop = Boton(t, sStop, Tr("Stop"));
        g->addWidget(fich, 0, 3);
        g->addWidget(nom, 1, 3);
        g->addWidget(play, nFila, 0, 1, 2);
        g->addWidget(stop, nFila, 2, 1, 2);
        // The tab's stretch sat in the row just above the new buttons and moves to the one just
        // below. For video nFila is 11, so row 10 loses it and row 12 gains it; for sound nFila is
        // 9, so it goes from 8 to 10. A row added to either tab means changing that number too.
        g->setRowStretch(nFila - 1, 0);
        g->setRowStretch(nFila + 1, 1);
    };
    reproductor(t4, g4, 11, "btnFichVid", "BtnNomVid", "btnvidplay", "btnvidstop", btnFichVid, BtnNomVid, btnvidplay,
                btnvidstop);
    reproductor(t5, g5, 9, "btnFichSon", "BtnNomSon", "btnsonPlay", "BtnSonStop", btnFichSon, BtnNomSon, btnsonPlay,
                BtnSonStop);

    // The style-name lists are never shown.
    ComboEstilo = new QComboBox(PageProps->widget(1));
    ComboEstilo->setObjectName(QStringLiteral("ComboEstilo"));
    ComboEstilo->hide();
    ComboEstiloVar = new QComboBox(PageProps->widget(2));
    ComboEstiloVar->setObjectName(QStringLiteral("ComboEstiloVar"));
    ComboEstiloVar->hide();

    // Pairs each button with its handler, all of one signature, so a single loop connects them. A
    // new button must be created before this table is built, because the pointers are copied here.
    const struct {
        QPushButton* b;
        void (TFormPrinc::*f)();
    } botones[] = {{BtnImagen2, &TFormPrinc::BtnImagen2Click},   {BtnNomImg, &TFormPrinc::BtnNomImgClick},
                   {btnEstilosImg, &TFormPrinc::btnEstilosImgClick}, {btnRestauraImg, &TFormPrinc::btnRestauraImgClick},
                   {btnFichVid, &TFormPrinc::btnFichVidClick},   {BtnNomVid, &TFormPrinc::BtnNomVidClick},
                   {btnvidplay, &TFormPrinc::btnvidplayClick},   {btnvidstop, &TFormPrinc::btnvidstopClick},
                   {btnFichSon, &TFormPrinc::btnFichSonClick},   {BtnNomSon, &TFormPrinc::BtnNomSonClick},
                   {btnsonPlay, &TFormPrinc::btnsonPlayClick},   {BtnSonStop, &TFormPrinc::BtnSonStopClick},
                   {btnFiltrosSon, &TFormPrinc::btnFiltrosSonClick}, {btnFondo, &TFormPrinc::btnFondoPregClick},
                   {btnElimEncPie, &TFormPrinc::btnElimEncPieClick}};
    for (const auto& b : botones) connect(b.b, &QPushButton::clicked, this, b.f);
    // textEdited is emitted for the user's typing and not for setText, so filling the box from the
    // selected field does not count as a change.
    connect(EditEstiloVar, &QLineEdit::textEdited, this, [this] { fEstiloVarCambiado = true; });
    connect(EditEstiloVar, &QLineEdit::returnPressed, this, &TFormPrinc::GuardarClaseVar);
    // Qt also emits editingFinished after Return, while the box still has the focus. That case is
    // already served by returnPressed, so this path acts just when the focus has left.
    connect(EditEstiloVar, &QLineEdit::editingFinished, this, [this] {
        if (!EditEstiloVar->hasFocus()) EditEstiloVarExit();
    });
    // The box is the filter's parent, so the filter lives as long as the box and needs no other
    // owner.
    EditEstiloVar->installEventFilter(new TFiltroClase(EditEstiloVar));
}

// Fills both lists in the order of ListEstilos, so position i in either one is style i of the
// study. They are cleared before the study is looked up, which leaves them empty when no study is
// open.
void TFormPrinc::CargarEstilos()
{
    if (!ComboEstilo || !ComboEstiloVar) return;
    ComboEstilo->clear();
    ComboEstiloVar->clear();
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (int i = 0; i < e->ListEstilos.Count(); ++i) {
        ComboEstilo->addItem(e->ListEstilos[i]->Nombre);
        ComboEstiloVar->addItem(e->ListEstilos[i]->Nombre);
    }
}

// Replaces the file of the selected image: choose, copy into the study, store the name, then
// update the tree, the page and the list. A cancelled choice or a failed copy returns before
// sFichero is set.
void TFormPrinc::BtnImagen2Click()
{
    auto* m = Sel<TImagen>(this, 5);
    if (!m) return;
    TPeticionArchivo pet;
    pet.slFiltros = {QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF Image (*.gif)"),
                     QStringLiteral("JPEG Image File (*.jpg *.jpeg)"), QStringLiteral("Bitmaps (*.bmp)"),
                     QStringLiteral("Portable Network Graphics (*.png)"), QStringLiteral("Icons (*.ico)"),
                     QStringLiteral("Enhanced Metafiles (*.emf)"), QStringLiteral("Metafiles (*.wmf)"),
                     Tr("Todos los archivos (*.*)")};
    const TRespuestaArchivo r = ElegirArchivo(pet);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    QString sRuta = r.sRuta;
    if (!CopiaImagenEstudio(sRuta, m)) return;
    // The position is kept before the tree is rebuilt, so the same entry can be selected again at
    // the end.
    const int nSel = CombListContr->currentIndex();
    // The folder is dropped: for C:/fotos/casa.png the image keeps casa.png.
    m->sFichero = QFileInfo(sRuta).fileName();
    EdtFichImg->setText(m->sFichero);
    EdtNomImg->setText(m->sNombre);
    Modificado();
    CrearArbol(true, false);
    const TPregunta* q = PreguntaDeComponente(m);
    // The element's id joins question number and image number: image 2 of question 4 gives
    // IMG_PREG_4_2, and 0 stands in when the image has no question. The script variable actimg is
    // used by the next call, so the two must run in this order.
    FormdisPag->EjecutaJS(QStringLiteral("actimg=getElement('IMG_PREG_%1_%2');").arg(q ? q->nPregunta : 0).arg(m->nImg));
    // The name goes percent-encoded: a quote in it cannot end the script's literal.
    const QString sDir = QString::fromLatin1(QUrl::toPercentEncoding(m->sFichero));
    FormdisPag->EjecutaJS(QStringLiteral("actimg.src='http://127.0.0.1:%1/%2';").arg(Puerto()).arg(sDir));
    ListarYSeleccionar(nSel);
}

// Same path as for an image, but the file name also becomes the sound's sDescrip, and the page is
// redrawn whole instead of having one element's source replaced.
void TFormPrinc::btnFichSonClick()
{
    auto* s = Sel<TSonido>(this, 7);
    if (!s) return;
    TPeticionArchivo pet;
    pet.slFiltros = {Tr("Archivos de Sonido (*.ogg, *.mp3)") + QStringLiteral(" (*.ogg *.mp3)"),
                     Tr("Ficheros audio OGG (*.ogg)"), Tr("Fichero de onda comprimido MP3") + QStringLiteral(" (*.mp3)"),
                     Tr("Todos los archivos (*.*)")};
    const TRespuestaArchivo r = ElegirArchivo(pet);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    QString sRuta = r.sRuta;
    if (!CopiaSonidoEstudio(sRuta)) return;
    s->sFichero = s->sDescrip = QFileInfo(sRuta).fileName();
    EdtFichSon->setText(s->sFichero);
    Modificado();
    CrearArbol(true, false);
    MostrarPag(FormdisPag->nPag);
    // SelVC is set to null before ActPag, so the redraw starts with no component held there.
    FormdisPag->SelVC = nullptr;
    FormdisPag->ActPag(FormdisPag->nPag);
    ListarYSeleccionar(s->nInd);
}

// Unlike the image and sound commands, which return silently when the copy fails, this one tells
// the user. The video's data changes only after the copy has succeeded.
void TFormPrinc::btnFichVidClick()
{
    auto* v = Sel<TVideo>(this, 8);
    if (!v) return;
    TPeticionArchivo pet;
    pet.slFiltros = {Tr("Archivos de vídeo compatible (*.webm,*.mp4)") + QStringLiteral(" (*.webm *.mp4)"),
                     Tr("Vídeo WebM (*.webm)"), Tr("Vídeos MP4/H.264 (*.mp4)")};
    const TRespuestaArchivo r = ElegirArchivo(pet);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    if (!CopiaVideoEstudio(r.sRuta)) {
        MostrarMensajeAviso(Tr("Error al copiar video al directorio del estudio"), Tr("Copiar video"));
        return;
    }
    const int nSel = CombListContr->currentIndex();
    // QFileInfo takes a backslash as a separator on Windows alone, so the path is turned to
    // forward slashes first. C:\videos\intro.mp4 then gives intro.mp4 on each platform.
    v->sFichero = QFileInfo(QString(r.sRuta).replace(u'\\', u'/')).fileName();
    EdtFichVid->setText(v->sFichero);
    Modificado();
    CrearArbol(true, false);
    ListarYSeleccionar(nSel);
    FormdisPag->ActPag(FormdisPag->nPag);
}

namespace {
// Builds a script call from function, prefix, question number and the medium's own number. Sound 2
// of question 4 with playpelda becomes playpelda('AUDIO_PREG_4_2'); a medium without a question
// uses 0.
void Reproduce(TFormPrinc* p, const char* sFuncion, const char* sPrefijo, const TVisualComp* c, int nIndice)
{
    const TPregunta* q = PreguntaDeComponente(c);
    p->FormdisPag->EjecutaJS(QStringLiteral("%1('%2%3_%4');")
                                 .arg(QLatin1String(sFuncion), QLatin1String(sPrefijo))
                                 .arg(q ? q->nPregunta : 0)
                                 .arg(nIndice));
}
}   // namespace

// The four play and stop handlers act on the displayed page and leave the study's data and its
// modified flag alone. With no entry of the right kind selected they do nothing.
void TFormPrinc::btnsonPlayClick()
{
    if (auto* s = Sel<TSonido>(this, 7)) Reproduce(this, "playpelda", "AUDIO_PREG_", s, s->nSon);
}
void TFormPrinc::BtnSonStopClick()
{
    if (auto* s = Sel<TSonido>(this, 7)) Reproduce(this, "stoppelda", "AUDIO_PREG_", s, s->nSon);
}
void TFormPrinc::btnvidplayClick()
{
    if (auto* v = Sel<TVideo>(this, 8)) Reproduce(this, "playpelda", "VIDEO_PREG_", v, v->nVid);
}
void TFormPrinc::btnvidstopClick()
{
    if (auto* v = Sel<TVideo>(this, 8)) Reproduce(this, "stoppelda", "VIDEO_PREG_", v, v->nVid);
}

// Works in two steps: TamanoImagen gets the image with the space available to it, and a script
// sets the displayed box to ImgTamW by ImgTamH. The redraw by ActImg comes last.
void TFormPrinc::btnRestauraImgClick()
{
    auto* m = Sel<TImagen>(this, 5);
    TEstudioQue* e = DameEstudio();
    if (!m || !e) return;
    if (MostrarMensajeSiNo(Tr("¿Restaurar tamaño original de la imagen?"), windowTitle()) != nResSi) return;
    TPregunta* q = PreguntaDeComponente(m);
    // This piece uses the script variable imag, so each branch below must put its declaration in
    // front. An image of 640 by 480 gives a width of 640px and a height of 480px.
    const QString sTam = QStringLiteral(" imag.style.width=%1px; imag.style.height=%2px;").arg(m->ImgTamW).arg(m->ImgTamH);
    if (fEditaEncabezado || fEditaPie) {
        // The footer goes first when both flags are set. The width comes from the study and the
        // height from the header or footer, with 0 if that object does not exist.
        const TPregunta* ep = fEditaPie ? e->idPie.get() : e->idEncabezado.get();
        TamanoImagen(m, e->longX, ep ? ep->LongY : 0);
        // Header and footer ids carry no question number: image 2 of the footer is DIV_IMG_PIE_2,
        // while on a normal page it would be DIV_IMG_PREG_4_2 for question 4.
        FormdisPag->EjecutaJS(QStringLiteral("var imag=getElement('DIV_IMG") +
                              (fEditaPie ? QStringLiteral("_PIE_") : QStringLiteral("_ENCABEZADO_")) +
                              QString::number(m->nImg) + QStringLiteral("');") + sTam);
    } else {
        TamanoImagen(m, AnchoPregunta(q), AltoPregunta(q, nAltoDiseno));
        FormdisPag->EjecutaJS(QStringLiteral("var imag=getElement('DIV_IMG_PREG_%1_%2');").arg(q ? q->nPregunta : 0).arg(m->nImg) +
                              sTam);
    }
    Modificado();
    FormdisPag->ActImg(m);
}

namespace {
// Shared by the three name buttons. The element is read through TVisualComp, the type that gives
// its sNombre, and the kind goes along so that the dialog knows which medium it has.
void NombreMedioDialogo(TFormPrinc* p, int nTipo)
{
    const int i = p->CombListContr->currentIndex();
    if (i < 0 || i >= p->ilTipo.Count() || p->ilTipo[i] != nTipo) return;
    const auto* c = static_cast<const TVisualComp*>(p->ilElem[i]);
    QVariantMap par{{QStringLiteral("nTipo"), nTipo}, {QStringLiteral("sNombre"), c->sNombre}};
    AbrirDialogo(QStringLiteral("TFormPropsMultim"), p, par);
    // The dialog's result is not looked at, so the panel is refreshed after a cancel as well.
    p->btnRefreshClick();
}
}   // namespace

void TFormPrinc::BtnNomImgClick() { NombreMedioDialogo(this, 5); }
void TFormPrinc::BtnNomSonClick() { NombreMedioDialogo(this, 7); }
void TFormPrinc::BtnNomVidClick() { NombreMedioDialogo(this, 8); }

void TFormPrinc::btnFiltrosSonClick()
{
    auto* s = Sel<TSonido>(this, 7);
    if (!s) return;
    QString sTipo;
    // The name is copied because it is needed for the lookup below and must not depend on the
    // sound's life.
    const QString sNombre = s->sNombre;
    QVariantMap par{{QStringLiteral("sTipo"), QStringLiteral("son")},
                    {QStringLiteral("nNum"), BuscaElemento(sNombre, sTipo)}};
    AbrirDialogo(QStringLiteral("TformFilVar"), this, par);
    // The sound is fetched again after the dialog instead of trusting the earlier pointer. Tag 1
    // means that there are filters and 2 that there are none, as in the rest of the panel.
    if ((s = Sel<TSonido>(this, 7))) btnFiltrosSon->SetTag(s->Filtros.Count() > 0 ? 1 : 2);
}

namespace {
// The style picker over the study's styles; true on OK with the chosen list.
bool ElegirClase(TFormPrinc* p, QString& sClase)
{
    // sClase goes in as the current selection and comes back changed on OK alone. The dialog
    // returns its answers in the same map.
    QVariantMap par{{QStringLiteral("sEstilSel"), sClase}};
    const bool fOk = AbrirDialogo(QStringLiteral("TFormSelEstilos"), p, par) == QDialog::Accepted;
    if (fOk) sClase = par.value(QStringLiteral("sEstilSel")).toString();
    // This request is honoured whatever the dialog's result, because it is separate from the
    // choice of a class.
    if (par.value(QStringLiteral("fActualizar")).toBool()) p->FormdisPag->ParamsEstudio();
    return fOk;
}

// Common path of the class pickers. The starting selection is the text in the box, so a class
// typed there and not yet stored is still offered; without a box the element's own class is used.
void PickerClase(TFormPrinc* p, int nTipo, QLineEdit* caja)
{
    auto* c = Sel<TVisualComp>(p, nTipo);
    if (!c) return;
    QString sClase = caja ? caja->text() : c->sClase;
    const bool fOk = ElegirClase(p, sClase);
    // The picker may have refreshed the list: the entry is fetched again.
    if (fOk && (c = Sel<TVisualComp>(p, nTipo))) {
        // Kind 3 is a text. Its nEstilo is reset so that no earlier value stays beside the newly
        // chosen class.
        if (nTipo == 3) c->nEstilo = -1;
        c->sClase = sClase;
    }
    Modificado();
    p->btnRefreshClick();
}
}   // namespace

void TFormPrinc::btnEstilosClick() { PickerClase(this, 3, EditEstilo); }
void TFormPrinc::btnEstilosImgClick() { PickerClase(this, 5, EditEstiloImg); }
// Both variable pickers look for kind 6 and differ just in the box that supplies the starting
// classes.
void TFormPrinc::btnEstilosVarClick() { PickerClase(this, 6, EditEstiloVar); }
void TFormPrinc::btnEstilosVar2Click() { PickerClase(this, 6, EditEstiloVar2); }

void TFormPrinc::EditEstiloVarExit() { GuardarClaseVar(); }

// Reached from Return and from leaving the box. The change flag lets the first call store the
// class and turns a second one into a no-op.
void TFormPrinc::GuardarClaseVar()
{
    if (!fEstiloVarCambiado) return;
    auto* v = Sel<TVariableQue>(this, 6);
    if (!v) return;
    v->sClase = EditEstiloVar->text();
    Modificado();
    // The flag goes down before the refresh, so a focus change during the refresh cannot store the
    // same text again.
    fEstiloVarCambiado = false;
    btnRefreshClick();
}

// Page numbers below 1 are refused; the header and footer are drawn as pages -1 and -2, so they
// have no background dialog here. The page is redrawn after a cancel too, but the study is marked
// only on OK.
void TFormPrinc::btnFondoPregClick()
{
    const int nPag = FormdisPag->nPag;
    const int nPreg = PreguntaDestino(nPag, FormdisPag->nPreAct);
    if (!DamePregunta(nPag, nPreg) || nPag < 1) return;
    QVariantMap par{{QStringLiteral("nPag"), nPag}, {QStringLiteral("nPreg"), nPreg}};
    if (AbrirDialogo(QStringLiteral("TFormPropsFondo"), this, par) == QDialog::Accepted) Modificado();
    FormdisPag->ActPag(nPag);
}

// Works only while the header or footer is being edited, and asks first. The study owns both
// objects through smart pointers, so the reset destroys the object, and pointers to it must be
// gone by then.
void TFormPrinc::btnElimEncPieClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e || (!fEditaEncabezado && !fEditaPie)) return;
    const QString sTexto = fEditaPie ? Tr("¿Esta seguro que quiere eliminar el pie") : Tr("¿Esta seguro que quiere eliminar el encabezado");
    if (MostrarMensajeSiNo(sTexto + QStringLiteral("?"), Tr("Eliminar")) != nResSi) return;
    // The list's entries point at the header's objects until it is rebuilt.
    ilElem.Clear();
    ilTipo.Clear();
    if (fEditaPie)
        e->idPie.reset();
    else
        e->idEncabezado.reset();
    e->fModificado = true;
    // Leaves the header or footer view last, when the object is gone and the lists that pointed
    // into it are empty.
    btnCerrarEncPieItemClick();
}
