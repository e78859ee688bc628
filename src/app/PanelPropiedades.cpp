// The main window's property panel: the controls of its tabs, their filling
// from the selected entry and the commands of the question, text, field,
// widget and header tabs.
#include "app/FRPrinc.h"

#include "app/FRDisPag.h"
#include "app/FREditorHTML.h"
#include "app/ArbolEstudio.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Renumeracion.h"
#include "editing/SaltosFiltros.h"
#include "model/Compilacion.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/TPngBitBtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Names the widget and returns it with its exact type, so creation, naming and assignment to a
// member fit in one expression. Ownership stays with the parent given to the constructor.
template <class W>
W* Control(W* w, const char* sNombre)
{
    w->setObjectName(QString::fromLatin1(sNombre));
    return w;
}

// The caption is translated here, so callers pass the source text. The function of the same name
// in PanelMedios.cpp takes a ready caption and another argument order; both are local to their
// files.
QPushButton* Boton(const char* sNombre, const char* sCaption, QWidget* p)
{
    return Control(new QPushButton(Tr(sCaption), p), sNombre);
}

// For values that are shown but changed elsewhere, through a dialog or a picker. The user can
// still select and copy the text.
QLineEdit* SoloLectura(const char* sNombre, QWidget* p)
{
    auto* e = Control(new QLineEdit(p), sNombre);
    e->setReadOnly(true);
    return e;
}

// 1 when the condition holds something, 2 when it is empty.
int Marca(const std::unique_ptr<TExpComp>& c) { return c && !c->sCondicion.trimmed().isEmpty() ? 1 : 2; }

// The condition stored as the hide condition of its holder, compiled when it can.
void PonOculta(std::unique_ptr<TExpComp>& Oculta, const QString& sCondicion)
{
    // The old condition is dropped first, so an empty text leaves a null pointer, which is how "no
    // condition" is stored. The test is for an empty string, so callers turn a blank one into an
    // empty one beforehand.
    Oculta.reset();
    if (sCondicion.isEmpty()) return;
    Oculta = std::make_unique<TExpComp>();
    Oculta->sCondicion = sCondicion;
    // The result is not checked: a condition that does not compile is still kept as text.
    CompilaCondicionDirecta(*Oculta);
}

// Red sits in the lowest byte and blue in the third. 0xFF8000 therefore gives red 0, green 128 and
// blue 255, which is a blue and not an orange.
QColor AColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The colour is kept twice: the raw number in a property, which the click handler reads back as
// the dialog's starting value, and the style sheet for the eye. Setting the style alone would
// leave the dialog with the old colour.
void PintaMuestra(QPushButton* b, TColor c)
{
    b->setProperty("color", int(c));
    b->setStyleSheet(QStringLiteral("background-color:%1;border:1px solid gray;").arg(AColor(c).name()));
}
}   // namespace

namespace {
// Image, video and sound tabs: file and name, the option boxes and the list buttons.
void CrearPestanasMedios(TFormPrinc* p)
{
    // A column span of -1 stretches the box to the grid's right edge, so it keeps the full width
    // when a fourth column is added later.
    auto check = [](QGridLayout* g, int nFila, const char* sNombre, const char* sCaption, QWidget* w) {
        auto* c = Control(new QCheckBox(Tr(sCaption), w), sNombre);
        g->addWidget(c, nFila, 0, 1, -1);
        return c;
    };
    // These are TPngBitBtn and not plain buttons because LlenarPestanaMedio marks them through
    // SetTag, according to whether their list has entries.
    auto lista = [](QGridLayout* g, int nFila, const char* sNombre, const char* sCaption, QWidget* w) {
        auto* b = Control(new TPngBitBtn(Tr(sCaption), w), sNombre);
        g->addWidget(b, nFila, 0, 1, -1);
        return b;
    };
    // The two boxes come back through references to the form's members. They end at column 2,
    // which leaves column 3 for the "..." buttons that CrearControlesMedios adds.
    auto cabecera = [](QGridLayout* g, const char* sFich, const char* sNom, QLineEdit*& fich, QLineEdit*& nom,
                       QWidget* w) {
        fich = SoloLectura(sFich, w);
        nom = SoloLectura(sNom, w);
        g->addWidget(new QLabel(Tr("Fichero:"), w), 0, 0);
        g->addWidget(fich, 0, 1, 1, 2);
        g->addWidget(new QLabel(Tr("Nombre:"), w), 1, 0);
        g->addWidget(nom, 1, 1, 1, 2);
    };
    QWidget* t3 = p->PageProps->widget(3);
    auto* g3 = new QGridLayout(t3);
    cabecera(g3, "EdtFichImg", "EdtNomImg", p->EdtFichImg, p->EdtNomImg, t3);
    p->CheckImgAjust = check(g3, 2, "CheckImgAjust", "Autoajustable", t3);
    p->CheckImgCenter = check(g3, 3, "CheckImgCenter", "Centrada", t3);
    p->CheckImgProporcional = check(g3, 4, "CheckImgProporcional", "Proporcional", t3);
    p->ChkImgZoom = check(g3, 5, "ChkImgZoom", "Zoom", t3);
    p->btnValDefImg = lista(g3, 6, "btnValDefImg", "&Valores por defecto", t3);
    // CrearControlesMedios later takes this stretch away from row 7 and puts two more rows beneath
    // it, so the row numbers of both functions must be changed together.
    g3->setRowStretch(7, 1);

    QWidget* t4 = p->PageProps->widget(4);
    auto* g4 = new QGridLayout(t4);
    cabecera(g4, "EdtFichVid", "EdtNomVid", p->EdtFichVid, p->EdtNomVid, t4);
    p->CheckVidPlay = check(g4, 2, "CheckVidPlay", "Autoplay", t4);
    p->cbtipo = Control(new QComboBox(t4), "cbtipo");
    // The position in this list is the stored value of nTipoVisual: 0 without controls, 1 with
    // them. Reordering the items would change the meaning of saved videos.
    p->cbtipo->addItems({Tr("Sin controles"), Tr("Con controles")});
    g4->addWidget(new QLabel(Tr("Visualizar:"), t4), 3, 0);
    g4->addWidget(p->cbtipo, 3, 1, 1, -1);
    p->CheckVidControl = check(g4, 4, "CheckVidControl", "No continuar hasta finalizar", t4);
    p->CheckVidAutoavance = check(g4, 5, "CheckVidAutoavance", "Auto-avanzar al finalizar", t4);
    p->CheckVidHTML5 = check(g4, 6, "CheckVidHTML5", "HTML5", t4);
    p->btnSaltosVid = lista(g4, 7, "btnSaltosVid", "&Saltos", t4);
    p->btnFiltrosVid = lista(g4, 8, "btnFiltrosVid", "&Filtros", t4);
    p->btnValDefVid = lista(g4, 9, "btnValDefVid", "&Valores por defecto", t4);
    // The play and stop buttons go into row 11 later, and that code expects the stretch in row 10.
    g4->setRowStretch(10, 1);

    QWidget* t5 = p->PageProps->widget(5);
    auto* g5 = new QGridLayout(t5);
    cabecera(g5, "EdtFichSon", "EdtNomSon", p->EdtFichSon, p->EdtNomSon, t5);
    p->CheckSonPlay = check(g5, 2, "CheckSonPlay", "Autoplay", t5);
    p->CheckAudioControl = check(g5, 3, "CheckAudioControl", "No continuar hasta finalizar", t5);
    p->CheckAudioAutoavance = check(g5, 4, "CheckAudioAutoavance", "Auto-avanzar al finalizar", t5);
    p->btnSaltosSon = lista(g5, 5, "btnSaltosSon", "&Saltos", t5);
    // This button is absent from the loop at the end because its handler, btnFiltrosSonClick, is
    // connected in CrearControlesMedios.
    p->btnFiltrosSon = lista(g5, 6, "btnFiltrosSon", "&Filtros", t5);
    p->btnValDefSon = lista(g5, 7, "btnValDefSon", "&Valores por defecto", t5);
    // Same arrangement as for video: row 8 stretches for now and the play and stop buttons arrive
    // in row 9.
    g5->setRowStretch(8, 1);

    // The boxes use clicked, which Qt emits for the user's action and not for setChecked, so
    // filling the tab does not run these handlers.
    const struct {
        QCheckBox* c;
        void (TFormPrinc::*f)();
    } cajas[] = {{p->CheckImgAjust, &TFormPrinc::CheckImgAjustClick},
                 {p->CheckImgCenter, &TFormPrinc::CheckImgCenterClick},
                 {p->CheckImgProporcional, &TFormPrinc::CheckImgProporcionalClick},
                 {p->ChkImgZoom, &TFormPrinc::ChkImgZoomClick},
                 {p->CheckVidPlay, &TFormPrinc::CheckVidPlayClick},
                 {p->CheckVidControl, &TFormPrinc::CheckVidControlClick},
                 {p->CheckVidAutoavance, &TFormPrinc::CheckVidAutoavanceClick},
                 {p->CheckVidHTML5, &TFormPrinc::CheckVidHTML5Click},
                 {p->CheckSonPlay, &TFormPrinc::CheckSonPlayClick},
                 {p->CheckAudioControl, &TFormPrinc::CheckAudioControlClick},
                 {p->CheckAudioAutoavance, &TFormPrinc::CheckAudioAutoavanceClick}};
    for (const auto& c : cajas) QObject::connect(c.c, &QCheckBox::clicked, p, c.f);
    // activated reports a choice made by the user, not one made with setCurrentIndex. The lambda
    // drops the index because cbtipoChange reads it from the box.
    QObject::connect(p->cbtipo, QOverload<int>::of(&QComboBox::activated), p, [p](int) { p->cbtipoChange(); });
    // The editors of the lists and of the image's size belong to the tool commands.
    for (QPushButton* b : std::initializer_list<QPushButton*>{p->btnValDefImg, p->btnSaltosVid, p->btnFiltrosVid,
                                                           p->btnValDefVid, p->btnSaltosSon, p->btnValDefSon})
        QObject::connect(b, &QPushButton::clicked, p, [b] { ComandoPendiente(b->text().remove(QLatin1Char('&'))); });
}

template <class L>
int MarcaLista(const L& l)
{
    // Same marks as for conditions: 1 for something there, 2 for empty. It asks nothing of the
    // list but Count(), so lists of different element types can share it.
    return l.Count() > 0 ? 1 : 2;
}
}   // namespace

// Builds the tabs, then connects their controls and leaves the remaining media and style controls
// to CrearControlesMedios. The pages of PageProps must exist, and page 0 must already have its
// vertical layout. It is meant to run once, since each run would create the widgets again.
void TFormPrinc::CrearPanelPropiedades()
{
    auto tab = [this](int n) { return PageProps->widget(n); };
    // 0 "Pregunta": ChkBloque and Label21 are already there.
    QWidget* t0 = tab(0);
    auto* c0 = static_cast<QVBoxLayout*>(t0->layout());
    ChkAnterior = Control(new QCheckBox(Tr(" Deshabilitar botón \"Anterior\""), t0), "ChkAnterior");
    btnFondo = Boton("btnFondo", "Fondo", t0);
    BtnOcultarPreg = Control(new TPngBitBtn(Tr("Ocultar"), t0), "BtnOcultarPreg");
    BtnAutoajustar = Boton("BtnAutoajustar", "Autoajustar pantalla", t0);
    // The two widgets already on the page hold positions 0 and 1, so the new ones go to 2, 3, 4
    // and 5, ahead of whatever followed.
    int n = 2;
    for (QWidget* w : std::initializer_list<QWidget*>{ChkAnterior, btnFondo, BtnOcultarPreg, BtnAutoajustar})
        c0->insertWidget(n++, w);

    // 1 "Texto".
    QWidget* t1 = tab(1);
    auto* g1 = new QGridLayout(t1);
    EditTexto = Control(new QPlainTextEdit(t1), "EditTexto");
    // The box is hidden but still in use: it holds the source of the selected text, the HTML
    // editor reads from it and writes to it, and its textChanged signal is what stores the text.
    EditTexto->hide();
    LabLink = new QLabel(Tr("Url:"), t1);
    EdtLink = Control(new QLineEdit(t1), "EdtLink");
    LabDestino = new QLabel(Tr("Destino:"), t1);
    CmbDestino = Control(new QComboBox(t1), "CmbDestino");
    // The order matters, because the position is stored as nDestino: 0 for the current window and
    // 1 for a new one.
    CmbDestino->addItems({Tr("Ventana actual"), Tr("Nueva ventana")});
    BtnEditorhtml = Boton("BtnEditorhtml", "Editor", t1);
    // A text's class is changed through the picker button only, so the box just displays it.
    EditEstilo = SoloLectura("EditEstilo", t1);
    btnEstilos = Boton("btnEstilos", "...", t1);
    btnTexRefs = Boton("btnTexRefs", "Referencias", t1);
    BtnOcultar = Control(new TPngBitBtn(Tr("Ocu&ltar"), t1), "BtnOcultar");
    g1->addWidget(LabLink, 0, 0);
    g1->addWidget(EdtLink, 0, 1, 1, 2);
    g1->addWidget(LabDestino, 1, 0);
    g1->addWidget(CmbDestino, 1, 1, 1, 2);
    g1->addWidget(BtnEditorhtml, 2, 0, 1, 3);
    g1->addWidget(new QLabel(Tr("Estilo:"), t1), 3, 0);
    g1->addWidget(EditEstilo, 3, 1);
    g1->addWidget(btnEstilos, 3, 2);
    g1->addWidget(btnTexRefs, 4, 0, 1, 3);
    g1->addWidget(BtnOcultar, 5, 0, 1, 3);
    g1->setRowStretch(6, 1);

    // 2 "Variable".
    QWidget* t2 = tab(2);
    auto* g2 = new QGridLayout(t2);
    EditTipoVar = SoloLectura("EditTipoVar", t2);
    btnPropVar = Boton("btnPropVar", "P&ropiedades", t2);
    LabEstiloVar = new QLabel(Tr("Estilo:"), t2);
    // Unlike the text's box this one can be typed in. Its change flag, key filter and saving are
    // connected in CrearControlesMedios.
    EditEstiloVar = Control(new QLineEdit(t2), "EditEstiloVar");
    btnEstilosVar = Boton("btnEstilosVar", "...", t2);
    g2->addWidget(new QLabel(Tr("Tipo:"), t2), 0, 0);
    g2->addWidget(EditTipoVar, 0, 1, 1, 2);
    g2->addWidget(btnPropVar, 1, 0, 1, 3);
    g2->addWidget(LabEstiloVar, 2, 0);
    g2->addWidget(EditEstiloVar, 2, 1);
    g2->addWidget(btnEstilosVar, 2, 2);
    g2->setRowStretch(3, 1);

    // 6 "Selector".
    QWidget* t6 = tab(6);
    auto* c6 = new QVBoxLayout(t6);
    btnPropsSel = Boton("btnPropsSel", "Sel. Individuo", t6);
    c6->addWidget(btnPropsSel);
    c6->addStretch(1);

    // 7 "Flash".
    QWidget* t7 = tab(7);
    auto* g7 = new QGridLayout(t7);
    lflash = Control(new QLabel(t7), "lflash");
    EditEstiloVar2 = SoloLectura("EditEstiloVar2", t7);
    btnEstilosVar2 = Boton("btnEstilosVar2", "...", t7);
    btnPropsFlash = Boton("btnPropsFlash", "P&ropiedades", t7);
    g7->addWidget(new QLabel(Tr("Tipo:"), t7), 0, 0);
    g7->addWidget(lflash, 0, 1, 1, 2);
    g7->addWidget(new QLabel(Tr("Estilo:"), t7), 1, 0);
    g7->addWidget(EditEstiloVar2, 1, 1);
    g7->addWidget(btnEstilosVar2, 1, 2);
    g7->addWidget(btnPropsFlash, 2, 0, 1, 3);
    g7->setRowStretch(3, 1);

    // 8 "Tabla".
    QWidget* t8 = tab(8);
    auto* g8 = new QGridLayout(t8);
    EdtNomTabla = SoloLectura("EdtNomTabla", t8);
    EdtTipoCamposTabla = SoloLectura("EdtTipoCamposTabla", t8);
    EdtTipoTabla = SoloLectura("EdtTipoTabla", t8);
    BtnPropTabItems = Boton("BtnPropTabItems", "P&ropiedades", t8);
    // The two arrays run in parallel, caption i beside box i. A new row needs an entry in both, a
    // higher loop limit and new row numbers for the button and the stretch.
    const char* const etiquetas8[] = {"Nombre:", "Tipo campos:", "Tipo tabla:"};
    QLineEdit* cajas8[] = {EdtNomTabla, EdtTipoCamposTabla, EdtTipoTabla};
    for (int i = 0; i < 3; ++i) {
        g8->addWidget(new QLabel(Tr(etiquetas8[i]), t8), i, 0);
        g8->addWidget(cajas8[i], i, 1);
    }
    g8->addWidget(BtnPropTabItems, 3, 0, 1, 2);
    g8->setRowStretch(4, 1);

    // 10 "Encabezado".
    QWidget* t10 = tab(10);
    auto* g10 = new QGridLayout(t10);
    EdtTamEncabezado = Control(new QLineEdit(t10), "EdtTamEncabezado");
    // A button serves as the colour sample, so it both shows the colour and opens the dialog when
    // clicked.
    shColorEncPie = Control(new QPushButton(t10), "shColorEncPie");
    shColorEncPie->setFixedSize(36, 20);
    // White is set at once, so the "color" property has a value before the first header is shown.
    PintaMuestra(shColorEncPie, 0xFFFFFF);
    btnElimEncPie = Boton("btnElimEncPie", "Eliminar encabezado", t10);
    g10->addWidget(new QLabel(Tr("Tamaño:"), t10), 0, 0);
    g10->addWidget(EdtTamEncabezado, 0, 1);
    g10->addWidget(new QLabel(Tr("en pixels"), t10), 0, 2);
    g10->addWidget(new QLabel(Tr("Color:"), t10), 1, 0);
    g10->addWidget(shColorEncPie, 1, 1);
    g10->addWidget(btnElimEncPie, 2, 0, 1, 3);
    g10->setRowStretch(3, 1);

    // 11 "Entidad".
    QWidget* t11 = tab(11);
    auto* c11 = new QVBoxLayout(t11);
    btnPropsEntidad = Boton("btnPropsEntidad", "Entidad", t11);
    c11->addWidget(btnPropsEntidad);
    c11->addStretch(1);

    // Must come before CrearControlesMedios, which adds to the grids created here and connects
    // btnFiltrosSon.
    CrearPestanasMedios(this);

    connect(ChkBloque, &QCheckBox::clicked, this, &TFormPrinc::ChkbloqueClick);
    connect(ChkAnterior, &QCheckBox::clicked, this, &TFormPrinc::ChkAnteriorClick);
    connect(BtnOcultarPreg, &QPushButton::clicked, this, &TFormPrinc::BtnOcultarPregClick);
    connect(BtnAutoajustar, &QPushButton::clicked, this, &TFormPrinc::BtnAutoajustarClick);
    // textChanged also fires for setPlainText, unlike textEdited on the line boxes. Code that only
    // displays a text must block the signal; BtnEditorhtmlClick leaves it open so that the new
    // text gets stored.
    connect(EditTexto, &QPlainTextEdit::textChanged, this, &TFormPrinc::EditorChange);
    connect(EdtLink, &QLineEdit::textEdited, this, &TFormPrinc::EdtLinkChange);
    connect(CmbDestino, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CmbDestinoChange(); });
    connect(BtnEditorhtml, &QPushButton::clicked, this, &TFormPrinc::BtnEditorhtmlClick);
    connect(btnTexRefs, &QPushButton::clicked, this, &TFormPrinc::btnTexRefsClick);
    connect(BtnOcultar, &QPushButton::clicked, this, &TFormPrinc::BtnOcultarClick);
    connect(btnPropVar, &QPushButton::clicked, this, &TFormPrinc::btnPropVarClick);
    connect(btnPropsFlash, &QPushButton::clicked, this, &TFormPrinc::btnPropsFlashClick);
    connect(btnPropsSel, &QPushButton::clicked, this, &TFormPrinc::btnPropsSelClick);
    connect(BtnPropTabItems, &QPushButton::clicked, this, &TFormPrinc::BtnPropTabItemsClick);
    connect(btnEstilos, &QPushButton::clicked, this, &TFormPrinc::btnEstilosClick);
    connect(btnEstilosVar, &QPushButton::clicked, this, &TFormPrinc::btnEstilosVarClick);
    connect(btnEstilosVar2, &QPushButton::clicked, this, &TFormPrinc::btnEstilosVar2Click);
    // Connected to typing alone, so showing the height of a header does not write it back or
    // redraw the page.
    connect(EdtTamEncabezado, &QLineEdit::textEdited, this, &TFormPrinc::EdtTamEncabezadoChange);
    connect(btnPropsEntidad, &QPushButton::clicked, this, [] { ComandoPendiente(Tr("Entidad")); });
    // Picks the footer or the header by the edit mode and stops when there is no study or no such
    // object. The colour goes to the dialog and back as the raw TColor number, and a cancel
    // changes nothing.
    connect(shColorEncPie, &QPushButton::clicked, this, [this] {
        TEstudioQue* e = DameEstudio();
        TPregunta* q = e ? (fEditaPie ? e->idPie.get() : e->idEncabezado.get()) : nullptr;
        if (!q) return;
        QVariantMap par{{QStringLiteral("nColor"), shColorEncPie->property("color").toInt()}};
        if (AbrirDialogo(QStringLiteral("TColorDialog"), this, par) != QDialog::Accepted) return;
        q->color = TColor(par.value(QStringLiteral("nColor")).toInt());
        PintaMuestra(shColorEncPie, q->color);
        if (TEstudioQue* e2 = DameEstudio()) e2->fModificado = true;
        // The footer is drawn as page -2 and the header as page -1.
        FormdisPag->ActPag(fEditaPie ? -2 : -1);
    });
    CrearControlesMedios();
}

// Returns null unless the current entry is of kind 3. The pointer is borrowed from the list's
// data, so fetch it again after anything that may rebuild the list.
TTexto* TFormPrinc::TextoSeleccionado() const
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count() || i >= ilElem.Count() || ilTipo[i] != 3) return nullptr;
    return static_cast<TTexto*>(const_cast<void*>(ilElem[i]));
}

// Kinds 6 and 9 both hold a TVariableQue, so both are accepted. Callers that need just one of them
// make their own check, as btnPropVarClick does for 6.
TVariableQue* TFormPrinc::VariableSeleccionada() const
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count() || i >= ilElem.Count() || (ilTipo[i] != 6 && ilTipo[i] != 9)) return nullptr;
    return static_cast<TVariableQue*>(const_cast<void*>(ilElem[i]));
}

// Shows the question's values without storing anything. The blockers keep the boxes from emitting
// signals while they are set.
void TFormPrinc::LlenarPestanaPregunta(TPregunta* q)
{
    if (!q) return;
    const QSignalBlocker b1(ChkBloque), b2(ChkAnterior);
    ChkBloque->setChecked(q->fBloque);
    ChkAnterior->setChecked(q->fAnterior);
    BtnOcultarPreg->SetTag(Marca(q->Oculta));
}

void TFormPrinc::LlenarPestanaTexto(TTexto* t)
{
    if (!t) return;
    {
        // Without the blocker, setPlainText would reach EditorChange, which stores the text and
        // marks the study as modified just because an entry was selected.
        const QSignalBlocker b(EditTexto);
        EditTexto->setPlainText(t->RetornaTexto(gEdicion.nIdiomaEdicion));
    }
    // A text of type 6 is a link, and only then are address and destination shown. This is the
    // text's own nTipo, not the kind in ilTipo, where 6 is a variable.
    const bool fEnlace = t->nTipo == 6;
    for (QWidget* w : std::initializer_list<QWidget*>{LabLink, EdtLink, LabDestino, CmbDestino}) w->setVisible(fEnlace);
    if (fEnlace) {
        const QSignalBlocker b1(EdtLink), b2(CmbDestino);
        EdtLink->setText(t->sEnlace);
        // A stored destination other than 0 or 1 shows as no choice, without being altered.
        CmbDestino->setCurrentIndex(t->nDestino >= 0 && t->nDestino <= 1 ? t->nDestino : -1);
    }
    EditEstilo->setText(t->sClase);
    BtnOcultar->SetTag(Marca(t->Oculta));
}

// Fills the tab for a field. The style row is hidden for a semi-open field and for one that
// belongs to a semi-open field.
void TFormPrinc::LlenarPestanaVariable(TVariableQue* v)
{
    if (!v) return;
    QString sTipo;
    DameNombreTipoVar(int(v->Tipo), sTipo);
    EditTipoVar->setText(sTipo);
    const int nTipo = int(v->Tipo);
    PageProps->setTabIcon(2, QIcon());
    // The property gets nTipo - 1 for a visible field and nTipo + 6 for a hidden one, so type 2
    // gives 1 or 8. Either a hide condition or the fOculta flag makes the field count as hidden.
    PageProps->widget(2)->setProperty("icono", (v->Oculta || v->fOculta) ? nTipo + 6 : nTipo - 1);
    const bool fSemi = !v->sVarAbiertas.isEmpty() || !v->sVarSemiabierta.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{LabEstiloVar, EditEstiloVar, btnEstilosVar}) w->setVisible(!fSemi);
    const QSignalBlocker b(EditEstiloVar);
    EditEstiloVar->setText(v->sClase);
    // Text typed for the previous field and not saved must not count as a change to this one, so
    // the flag starts clean with each filling.
    fEstiloVarCambiado = false;
}

void TFormPrinc::LlenarPestanaFlash(TVariableQue* v)
{
    if (!v) return;
    // The class is shown for method 17, the one btnPropsFlashClick accepts; for others the box is
    // emptied so that no earlier class remains.
    EditEstiloVar2->setText(v->Metodo == 17 ? v->sClase : QString());
}

void TFormPrinc::LlenarPestanaTabla(TVariableQue* v)
{
    if (!v) return;
    // The table's name is the field's name without its last two characters: Gustos01 shows as
    // Gustos.
    EdtNomTabla->setText(v->sNomVar.left(v->sNomVar.size() - 2));
    QString sTipo;
    DameNombreTipoVar(int(v->Tipo), sTipo);
    EdtTipoCamposTabla->setText(sTipo);
    const char* const tipos[] = {"Normal", "Valoración", "Reparto", "Ranking"};
    const TSubTablaitems* s = DameSubTablaVar(v, DameTablaItemsNum(v->nCuadro));
    // No subtable gives -1, and that or a type above 3 leaves the box empty. Type 2, for example,
    // shows "Reparto".
    const int k = s ? s->Tipotabla : -1;
    EdtTipoTabla->setText(k >= 0 && k < 4 ? Tr(tipos[k]) : QString());
}

// Serves the header and the footer alike, since both are TPregunta objects. The height is in
// pixels, as the label beside the box says.
void TFormPrinc::LlenarPestanaEncabezado(TPregunta* q)
{
    if (!q) return;
    const QSignalBlocker b(EdtTamEncabezado);
    EdtTamEncabezado->setText(QString::number(q->LongY));
    PintaMuestra(shColorEncPie, q->color);
}

namespace {
// Does nothing when no study is open, so handlers can call it without a check of their own.
void MarcaModificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
}   // namespace

// The value is read from the box after Qt has toggled it. Without a question nothing is stored and
// the study is not marked.
void TFormPrinc::ChkbloqueClick()
{
    if (TPregunta* q = BuscaPregunta()) {
        q->fBloque = ChkBloque->isChecked();
        MarcaModificado();
    }
}

void TFormPrinc::ChkAnteriorClick()
{
    if (TPregunta* q = BuscaPregunta()) {
        q->fAnterior = ChkAnterior->isChecked();
        MarcaModificado();
    }
}

// sCondicion is both the starting text and the result, and it changes only when true is returned.
// True with an empty text is a valid answer: it is how the user removes a condition.
bool TFormPrinc::PedirCondicionOcultar(const QString& sCaption, const QString& sPrompt, QString& sCondicion)
{
    QVariantMap par{{QStringLiteral("sCaption"), sCaption}, {QStringLiteral("sPrompt"), sPrompt},
                    {QStringLiteral("sCondicion"), sCondicion}};
    // If the dialog is not registered, the command is reported through ComandoPendiente and false
    // is returned, so callers keep the old condition.
    if (!DialogoRegistrado(QStringLiteral("TFormOcultar"))) ComandoPendiente(sCaption);
    else if (AbrirDialogo(QStringLiteral("TFormOcultar"), this, par) == QDialog::Accepted) {
        sCondicion = par.value(QStringLiteral("sCondicion")).toString();
        return true;
    }
    return false;
}

void TFormPrinc::BtnOcultarPregClick()
{
    TPregunta* q = BuscaPregunta();
    const int i = CombListContr->currentIndex();
    // Kind 2 is the entry of the question itself. With another kind selected the command stops,
    // even though BuscaPregunta found a question.
    if (!q || i < 0 || i >= ilTipo.Count() || i >= ilElem.Count() || ilTipo[i] != 2) return;
    QString sCond = q->Oculta ? q->Oculta->sCondicion : QString();
    if (!PedirCondicionOcultar(Tr("Ocultar panel"), Tr("Condición para ocultar el panel"), sCond)) return;
    GuardaOcultaPregunta(q, sCond);
    BtnOcultarPreg->SetTag(Marca(q->Oculta));
}

// Same steps as for a question, except that a text has no fields to pass the condition on to, so
// storing it is enough.
void TFormPrinc::BtnOcultarClick()
{
    TTexto* t = TextoSeleccionado();
    if (!t) return;
    QString sCond = t->Oculta ? t->Oculta->sCondicion : QString();
    if (!PedirCondicionOcultar(Tr("Ocultar texto"), Tr("Condición para ocultar el texto"), sCond)) return;
    // A condition of blanks alone counts as none. Any other is stored as typed, outer spaces
    // included.
    PonOculta(t->Oculta, sCond.trimmed().isEmpty() ? QString() : sCond);
    BtnOcultar->SetTag(Marca(t->Oculta));
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// Stores the panel's hide condition and repeats it as a system filter on the question's fields.
// Old copies are removed before new ones are added, so calling it twice with the same condition
// leaves one filter per field, not two. An empty condition just removes them.
void GuardaOcultaPregunta(TPregunta* q, const QString& sCondicion)
{
    if (!q) return;
    const QString sCond = sCondicion.trimmed().isEmpty() ? QString() : sCondicion;
    PonOculta(q->Oculta, sCond);
    const QString sPanel = QStringLiteral("Panel oculto");
    for (int k = 0; k < q->ListVar.Count(); ++k) {
        TVariableQue* v = q->ListVar[k];
        // A field that belongs to a semi-open one is passed over, both for removing and for
        // adding.
        if (!v->sVarSemiabierta.isEmpty()) continue;
        // The loop runs backwards because Delete moves the later filters down one place; going
        // forwards would skip the one after each deletion. Both the system flag and the
        // description must match, so a user's filter that happens to have the same description
        // stays.
        for (int f = v->Filtros.Count() - 1; f >= 0; --f)
            if (v->Filtros[f]->fSistema && v->Filtros[f]->sDescrip == sPanel) v->Filtros.Delete(f);
        if (sCond.isEmpty()) continue;
        // The filter functions work with the field's number, not its pointer. A name that is not
        // found gives a negative number, and no filter is added.
        const int nNum = BuscaVariable(v->sNomVar);
        if (nNum < 0) continue;
        NuevoFiltro(nNum, QStringLiteral("?"), sCond, sPanel, QStringLiteral("var"), -1);
        // Marks the filter just added, taking it to be the last: a field that had two filters now
        // has three, and index 2 is marked. Without the mark the next call would not recognise it
        // as its own and would add another beside it.
        PonSistemaFiltro(nNum, NumFiltros(nNum, QStringLiteral("var")) - 1, QStringLiteral("var"), true);
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// Runs for each change of the hidden box, whether from the HTML editor or from other code. It
// normalises the text, stores it in the language being edited and updates the page.
void TFormPrinc::EditorChange()
{
    TTexto* t = TextoSeleccionado();
    TEstudioQue* e = DameEstudio();
    if (!t || !e) return;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    const QString sMemo = EditTexto->toPlainText();
    const QString sNorm = NormalizarTamanosFuenteHtml(sMemo, t, true);
    t->GuardaTexto(nIdioma, sNorm);
    // The box is rewritten only if normalising changed the text, since setPlainText resets cursor
    // and undo history. The blocker keeps this from calling EditorChange again.
    if (sNorm != sMemo) {
        const QSignalBlocker b(EditTexto);
        EditTexto->setPlainText(sNorm);
    }
    TPregunta* q = PreguntaDeComponente(t);
    // In a question with Bloque 3, texts 1 and 2 are also held by the study's nSelIndividuo
    // object, so the change is written there too or the two copies would differ.
    if (q && q->Bloque == 3 && e->nSelIndividuo) {
        if (t->nTex == 1) e->nSelIndividuo->GuardaTextoPreg0(nIdioma, sNorm);
        if (t->nTex == 2) e->nSelIndividuo->GuardaTextoPreg2(nIdioma, sNorm);
    }
    e->fModificado = true;
    // An empty text or one with #BOTON needs the full refresh; for the rest it is enough to redraw
    // that single text.
    if (sNorm.contains(QLatin1String("#BOTON")) || sNorm.isEmpty())
        btnRefreshClick();
    else
        FormdisPag->ActText(t, true, false);
}

// Hands the source to the modal HTML editor and puts the result back in the hidden box. The null
// check on the editor reports the command through ComandoPendiente.
void TFormPrinc::BtnEditorhtmlClick()
{
    TTexto* t = TextoSeleccionado();
    TFormEditorHTML* ed = gApp.FormEditorHTML;
    if (!t) return;
    if (!ed) {
        ComandoPendiente(Tr("Editor HTML"));
        return;
    }
    const int nSel = CombListContr->currentIndex();
    QString sTexto = EditTexto->toPlainText();
    // Line ends become HTML breaks, while lone carriage returns and tabs vanish. A text "a", CR,
    // LF, "b", tab, "c" reaches the editor as a, one break, then bc.
    sTexto.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    sTexto.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    sTexto.remove(QLatin1Char('\r'));
    sTexto.remove(QLatin1Char('\t'));
    ed->Clase = EditEstilo->text();
    ed->Texto = sTexto;
    // Set before the editor opens, so closing it in a way that does not clear the flag counts as a
    // cancel.
    ed->fcancelar = true;
    EjecutarModal(*ed);
    if (ed->fcancelar) return;
    const QString sNuevo = ConvertirEnlacesLightbox(ed->Texto);
    // The signal is left unblocked on purpose here: it runs EditorChange, which stores the text,
    // so this method has no store of its own.
    EditTexto->setPlainText(sNuevo);
    // The text may have been replaced by the refresh of its store.
    t = TextoSeleccionado();
    TEstudioQue* e = DameEstudio();
    if (t && e && !t->sModulo.isEmpty()) {
        TPregunta* q = PreguntaDeComponente(t);
        TVariableQue* v = q && q->ListVar.Count() > 0 ? q->ListVar[0] : nullptr;
        // The entity is found through the question's first field, so a question without fields
        // updates no module. The stored text is copied to modules whose name matches, which keeps
        // them in step with the text.
        if (TEntidad* ent = v ? DameEntidadNom(v->sEntidad, e->ListEntidades) : nullptr)
            for (int m = 0; m < ent->ListModulos.Count(); ++m)
                if (ent->ListModulos[m]->nombre == t->sModulo)
                    ent->ListModulos[m]->GuardaTextoPreg(gEdicion.nIdiomaEdicion, t->RetornaTexto(gEdicion.nIdiomaEdicion));
    }
    ListarYSeleccionar(nSel);
}

// Stores the address at each keystroke. The page is not redrawn.
void TFormPrinc::EdtLinkChange()
{
    TTexto* t = TextoSeleccionado();
    if (!t) return;
    t->sEnlace = EdtLink->text();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormPrinc::CmbDestinoChange()
{
    TTexto* t = TextoSeleccionado();
    if (!t) return;
    // The box's position is the stored value, 0 or 1, in the order in which the items were added.
    t->nDestino = CmbDestino->currentIndex();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormPrinc::btnTexRefsClick()
{
    TTexto* t = TextoSeleccionado();
    if (!t) return;
    // The text itself: names repeat across questions, and header texts are on no page.
    QVariantMap par{{QStringLiteral("Texto"), QVariant::fromValue<void*>(t)}, {QStringLiteral("sTexto"), t->sNombre}};
    AbrirDialogo(QStringLiteral("TFormRefs"), this, par);
}

// Opens one of two dialogs, depending on whether the field is semi-open. Only kind 6 is accepted,
// although VariableSeleccionada would also return kind 9.
void TFormPrinc::btnPropVarClick()
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilTipo.Count() || i >= ilElem.Count() || ilTipo[i] != 6) return;
    const TVariableQue* v = VariableSeleccionada();
    if (!v) return;
    // The name is copied because the dialog may replace the field; from here on the field is found
    // again by name and not through v.
    const QString sNombre = v->sNomVar;
    const bool fSemi = !v->sVarAbiertas.isEmpty() || !v->sVarSemiabierta.isEmpty();
    const QString sClase = fSemi ? QStringLiteral("TFormPropsSemiabierta") : QStringLiteral("TFormPropsVar");
    QVariantMap par{{QStringLiteral("nVar"), BuscaVariable(sNombre)}, {QStringLiteral("sSegundatecla"), sSegundatecla}};
    // The field dialog shows this field only; a semi-open field (or one just
    // turned semi-open, whose dialog follows at once) is stored in order.
    if (!fSemi) par.insert(QStringLiteral("fNoCambiar"), true);
    bool fSemiAceptada = false;
    if (DialogoRegistrado(sClase)) {
        const int r = AbrirDialogo(sClase, this, par);
        // For a semi-open field, OK is enough. For an ordinary one the dialog's result does not
        // count: it must report fCambiaASemi, and the field, looked up again, must really have
        // open fields by now.
        if (fSemi)
            fSemiAceptada = r == QDialog::Accepted;
        else if (par.value(QStringLiteral("fCambiaASemi")).toBool())
            if (const TVariableQue* w = DameVariable(BuscaVariable(sNombre)))
                fSemiAceptada = !w->sVarAbiertas.isEmpty();
    } else {
        ComandoPendiente(fSemi ? Tr("Propiedades de la semiabierta") : Tr("Propiedades del campo"));
    }
    if (fSemiAceptada) {
        // The order matters: the fields are sorted first, the tree is built from the sorted
        // fields, and only then is the field located by its name, since its number may have
        // changed.
        OrdenaVariables();
        CrearArbol(true, true);
        SituarEnListVar(sNombre);
        LabSincronizarClick();
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    }
    // The refresh also runs after a cancel or a missing dialog, so the panel shows the field as it
    // is now.
    btnRefreshClick();
}

// For fields of method 17 only. On OK the fields are sorted, the tree is rebuilt from them, the
// record is numbered and the panel refreshed, in that order; a cancel leaves all of this undone.
void TFormPrinc::btnPropsFlashClick()
{
    const TVariableQue* v = VariableSeleccionada();
    if (!v || v->Metodo != 17) return;
    QVariantMap par{{QStringLiteral("sVar"), v->sNomVar},
                    {QStringLiteral("nPag"), 0},
                    {QStringLiteral("nPreg"), 0},
                    {QStringLiteral("sSegundatecla"), sSegundatecla}};
    if (!DialogoRegistrado(QStringLiteral("TFormPropsVarHTML5"))) {
        ComandoPendiente(Tr("Propiedades del widget"));
        return;
    }
    if (AbrirDialogo(QStringLiteral("TFormPropsVarHTML5"), this, par) != QDialog::Accepted) return;
    OrdenaVariables();
    CrearArbol(true, true);
    NumeraRegistro();
    btnRefreshClick();
}

// Forwards to the other command for the selection, so both ways in give the same result.
void TFormPrinc::btnPropsSelClick() { BtnSelIndividuoItemClick(); }

// Runs at each keystroke, so the page follows the typing. Text that is not a whole number, an
// empty box included, brings the warning and leaves the stored height as it was: 12 is taken, 12a
// is not.
void TFormPrinc::EdtTamEncabezadoChange()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    bool fOk = false;
    const int n = EdtTamEncabezado->text().toInt(&fOk);
    if (!fOk) {
        MostrarMensajeAviso(Tr("Tamaño incorrecto"), windowTitle());
        return;
    }
    TPregunta* q = fEditaPie ? e->idPie.get() : e->idEncabezado.get();
    if (!q) return;
    q->LongY = n;
    // Page -2 redraws the footer and -1 the header, following the same flag that chose the object.
    FormdisPag->ActPag(fEditaPie ? -2 : -1);
    e->fModificado = true;
}

// The caller must pass an element that fits nTipo, because the casts are unchecked: 5 for TImagen,
// 8 for TVideo, 7 for TSonido. A null element or another kind leaves the tabs untouched.
void TFormPrinc::LlenarPestanaMedio(int nTipo, void* elem)
{
    if (!elem) return;
    // Ticks a box with its signals blocked, so that showing a value is not taken for a change. The
    // blocker ends with each call, so the user's next click works normally.
    auto pon = [](QCheckBox* c, bool f) {
        const QSignalBlocker b(c);
        c->setChecked(f);
    };
    if (nTipo == 5) {
        auto* m = static_cast<TImagen*>(elem);
        EdtFichImg->setText(m->sFichero);
        EdtNomImg->setText(m->sNombre);
        pon(CheckImgAjust, m->AutoAjustar);
        pon(CheckImgCenter, m->Central);
        pon(CheckImgProporcional, m->Proporcional);
        pon(ChkImgZoom, m->fZoom);
        // This box is created later than the others of the tab, in CrearControlesMedios, hence the
        // check.
        if (EditEstiloImg) EditEstiloImg->setText(m->sClase);
        btnValDefImg->SetTag(MarcaLista(m->ValDefs));
    } else if (nTipo == 8) {
        auto* v = static_cast<TVideo*>(elem);
        EdtFichVid->setText(v->sFichero);
        EdtNomVid->setText(v->sNombre);
        pon(CheckVidPlay, v->fAutoPlay);
        pon(CheckVidControl, v->fControlAvance);
        pon(CheckVidAutoavance, v->fAutoavance);
        pon(CheckVidHTML5, v->fHTML5);
        const QSignalBlocker b(cbtipo);
        // A value other than 0 or 1 shows as no choice and stays as stored until the user picks
        // one.
        cbtipo->setCurrentIndex(v->nTipoVisual >= 0 && v->nTipoVisual <= 1 ? v->nTipoVisual : -1);
        btnSaltosVid->SetTag(MarcaLista(v->Saltos));
        btnFiltrosVid->SetTag(MarcaLista(v->Filtros));
        btnValDefVid->SetTag(MarcaLista(v->ValDefs));
    } else if (nTipo == 7) {
        auto* s = static_cast<TSonido*>(elem);
        EdtFichSon->setText(s->sFichero);
        EdtNomSon->setText(s->sNombre);
        pon(CheckSonPlay, s->fAutoPlay);
        pon(CheckAudioControl, s->fControlAvance);
        pon(CheckAudioAutoavance, s->fAutoavance);
        btnSaltosSon->SetTag(MarcaLista(s->Saltos));
        btnFiltrosSon->SetTag(MarcaLista(s->Filtros));
        btnValDefSon->SetTag(MarcaLista(s->ValDefs));
    }
}

namespace {
// The selected entry's element when it has that kind.
void* Elemento(const TFormPrinc* p, int nTipo)
{
    // Returns an untyped pointer, so the caller casts it to the type that goes with nTipo. The
    // index is checked against both parallel lists before use.
    const int i = p->CombListContr->currentIndex();
    if (i < 0 || i >= p->ilTipo.Count() || i >= p->ilElem.Count() || p->ilTipo[i] != nTipo) return nullptr;
    return const_cast<void*>(p->ilElem[i]);
}

// Stores the box into the image's field and redraws the image.
void CajaImagen(TFormPrinc* p, bool TImagen::*campo, const QCheckBox* c)
{
    // campo points to a bool member of TImagen, so the four image boxes share this code and differ
    // only in the member and the box they pass.
    auto* m = static_cast<TImagen*>(Elemento(p, 5));
    if (!m) return;
    m->*campo = c->isChecked();
    MarcaModificado();
    p->FormdisPag->ActImg(m);
}

template <class T>
void CajaMedio(TFormPrinc* p, int nTipo, bool T::*campo, const QCheckBox* c)
{
    // The same idea for sound and video, without a redraw. T must be the type held by entries of
    // kind nTipo, since the cast does not check it.
    if (auto* m = static_cast<T*>(Elemento(p, nTipo))) {
        m->*campo = c->isChecked();
        MarcaModificado();
    }
}
}   // namespace

void TFormPrinc::CheckImgAjustClick() { CajaImagen(this, &TImagen::AutoAjustar, CheckImgAjust); }
void TFormPrinc::CheckImgCenterClick() { CajaImagen(this, &TImagen::Central, CheckImgCenter); }
void TFormPrinc::CheckImgProporcionalClick() { CajaImagen(this, &TImagen::Proporcional, CheckImgProporcional); }
void TFormPrinc::ChkImgZoomClick() { CajaImagen(this, &TImagen::fZoom, ChkImgZoom); }
void TFormPrinc::CheckSonPlayClick() { CajaMedio(this, 7, &TSonido::fAutoPlay, CheckSonPlay); }
void TFormPrinc::CheckAudioControlClick() { CajaMedio(this, 7, &TSonido::fControlAvance, CheckAudioControl); }
void TFormPrinc::CheckAudioAutoavanceClick() { CajaMedio(this, 7, &TSonido::fAutoavance, CheckAudioAutoavance); }
// These two boxes just store their value. Autoplay and HTML5 have handlers of their own because
// one must obey a rule about controls and the other shows a notice.
void TFormPrinc::CheckVidControlClick() { CajaMedio(this, 8, &TVideo::fControlAvance, CheckVidControl); }
void TFormPrinc::CheckVidAutoavanceClick() { CajaMedio(this, 8, &TVideo::fAutoavance, CheckVidAutoavance); }

void TFormPrinc::CheckVidPlayClick()
{
    auto* v = static_cast<TVideo*>(Elemento(this, 8));
    if (!v) return;
    // A video without controls always plays by itself.
    if (v->nTipoVisual == 0 && !CheckVidPlay->isChecked()) {
        // If the user clears the box while nTipoVisual is 0, it is ticked again, and true is what
        // gets stored below. The blocker keeps this correction from emitting signals.
        const QSignalBlocker b(CheckVidPlay);
        CheckVidPlay->setChecked(true);
    }
    v->fAutoPlay = CheckVidPlay->isChecked();
    MarcaModificado();
}

// The value is stored and the study marked before the notice appears. The notice comes up when the
// option is turned on, not when it is turned off.
void TFormPrinc::CheckVidHTML5Click()
{
    auto* v = static_cast<TVideo*>(Elemento(this, 8));
    if (!v) return;
    v->fHTML5 = CheckVidHTML5->isChecked();
    MarcaModificado();
    if (v->fHTML5)
        MostrarMensajeInfo(Tr("Para utilizar mejor la opción de vídeos nativos, asegúrate tener los dos formatos (WEBM y MP4)"),
                           Tr("Aviso"));
}

void TFormPrinc::cbtipoChange()
{
    auto* v = static_cast<TVideo*>(Elemento(this, 8));
    if (!v) return;
    v->nTipoVisual = cbtipo->currentIndex();
    // Choosing no controls switches autoplay on, which keeps the rule that CheckVidPlayClick
    // enforces. Going back to 1 does not undo it: a video with autoplay off that goes from 1 to 0
    // and back ends with it on.
    if (v->nTipoVisual == 0) v->fAutoPlay = true;
    MarcaModificado();
    // The tab is filled again because autoplay may have changed in the data, and its box must show
    // it.
    LlenarPestanaMedio(8, v);
}
