/*
 * Edits the study's modular entities: lists on the left choose an entity and a module, the middle
 * shows that module and the entity's special buttons, and the tabs on the right offer fields.
 * Loading fills a working TEntidadEditada, and Modulo points to the module on show. Saving runs in
 * a fixed order: controls to Modulo, button rows to the working data, check, then GuardarEntidad.
 * sEditada names the entity being edited, and Enti is null for one just created. fGuardado is
 * raised after storing or deleting, and after dialogs that were given the stored entity.
 */
#include "dialogs/modules/FRGesModulos.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "dialogs/modules/FRConModulos.h"
#include "dialogs/modules/FRNuevoModulo.h"
#include "editing/FlujosModulos.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDragMoveEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {


// Captions of up to three characters count as small: "..." gets a fixed width of at least 32
// pixels, or its text width plus 16, so a text 30 pixels wide makes a button of 46. Longer
// captions are left to the layout.
QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sPista = QString())
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    // Otherwise Enter in one of the many line edits could press a button of the dialog.
    b->setAutoDefault(false);
    if (!sPista.isEmpty()) b->setToolTip(sPista);
    // The small picture buttons keep their size; captions get their width.
    if (sTexto.size() <= 3) b->setFixedWidth(std::max(32, b->fontMetrics().horizontalAdvance(sTexto) + 16));
    return b;
}

// fMayusculas is used for conditions and names, while captions, styles and the image path keep
// their letter case. fSoloLectura marks the edits that are filled by code alone: the styles and
// the two ends of the field range.
QLineEdit* Edit(QWidget* padre, const QString& sNombre, bool fMayusculas, bool fSoloLectura = false)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(sNombre);
    if (fMayusculas) SoloMayusculas(e);
    e->setReadOnly(fSoloLectura);
    return e;
}

QLabel* Etiqueta(QWidget* padre, const QString& sTexto)
{
    auto* l = new QLabel(sTexto, padre);
    // The object name is "lbl" plus the plain letters of the caption, so "Tamaño texto %" gives
    // "lblTamaotexto". It follows the translated caption, and labels with the same caption, such
    // as the "Estilo" ones, share a name; do not look a label up by it.
    l->setObjectName(QStringLiteral("lbl") + QString(sTexto).remove(QRegularExpression(QStringLiteral("[^A-Za-z]"))));
    return l;
}

// These tables, the control arrays of the form and SaltosBoton share one index, the button number
// from 0 to nBotones - 1. A new button needs an entry at the same position in each, and in the two
// tables of condition names inside the constructor.
const char* const aNombresBoton[] = {"Recha", "Apla", "Salir", "Final"};
const char* const aCaptionsBoton[] = {"Rechazar", "Aplazar", "Salir de entidad", "Finalizar"};
const char* const aTiposSaltos[] = {"entirech", "entiapla", "entisalir", "entifin"};

// Returns a reference into the entity itself, so a count taken from it is the live one. A number
// outside the three named cases ends in SalFin.
TListaPropia<TSaltoQue>& SaltosBoton(TEntidad& e, int i)
{
    switch (i) {
    case nBotRech: return e.SalRech;
    case nBotApla: return e.SalApla;
    case nBotIr: return e.SalIr;
    default: return e.SalFin;
    }
}

}   // namespace

// Only builds and connects the controls; the lists stay empty until FormShow reads the study.
TFormGesModulos::TFormGesModulos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGesModulos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(Tr("Gestión de módulos"));
    PonerFondoDialogo(this);
    ImagenesTipos = ListaBolasLisas(31, this);

    // Left: entities and modules.
    GroupBoxEnt = new QGroupBox(Tr("Entidades modulares"), this);
    GroupBoxEnt->setObjectName(QStringLiteral("GroupBoxEnt"));
    ListBoxEntidades = new QListWidget(GroupBoxEnt);
    ListBoxEntidades->setObjectName(QStringLiteral("ListBoxEntidades"));
    BtnNuevaEntidad = Boton(GroupBoxEnt, "BtnNuevaEntidad", QStringLiteral("+"), Tr("Nueva entidad modular"));
    BtnBorrarEntidad = Boton(GroupBoxEnt, "BtnBorrarEntidad", QStringLiteral("-"), Tr("Borrar entidad modular"));
    {
        auto* c = new QVBoxLayout(GroupBoxEnt);
        auto* f = new QHBoxLayout();
        f->addWidget(BtnNuevaEntidad);
        f->addWidget(BtnBorrarEntidad);
        f->addStretch();
        c->addLayout(f);
        c->addWidget(ListBoxEntidades);
    }
    GroupBoxMod = new QGroupBox(Tr("Módulos"), this);
    GroupBoxMod->setObjectName(QStringLiteral("GroupBoxMod"));
    ListBoxModulos = new QListWidget(GroupBoxMod);
    ListBoxModulos->setObjectName(QStringLiteral("ListBoxModulos"));
    ListBoxModulos->setDragDropMode(QAbstractItemView::InternalMove);
    ListBoxModulos->setDefaultDropAction(Qt::MoveAction);
    // The drag scrolls by itself (ListBoxModulosDragOver).
    ListBoxModulos->setAutoScroll(false);
    // Drag events of an item view arrive at its viewport, so a filter on the list itself would not
    // see them.
    ListBoxModulos->viewport()->installEventFilter(this);
    btnNuevaLP = Boton(GroupBoxMod, "btnNuevaLP", QStringLiteral("+"), Tr("Nuevo módulo"));
    btnBorrarList = Boton(GroupBoxMod, "btnBorrarList", QStringLiteral("-"), Tr("Borrar módulo"));
    btnControles = Boton(GroupBoxMod, "btnControles", Tr("Con&troles"));
    {
        auto* c = new QVBoxLayout(GroupBoxMod);
        auto* f = new QHBoxLayout();
        f->addWidget(btnNuevaLP);
        f->addWidget(btnBorrarList);
        f->addStretch();
        f->addWidget(btnControles);
        c->addLayout(f);
        c->addWidget(ListBoxModulos);
    }

    // Middle: the module's properties.
    GroupBox1 = new QGroupBox(Tr("Propiedades"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gCond = new QGroupBox(Tr("Condiciones"), GroupBox1);
    gCond->setObjectName(QStringLiteral("GroupBoxCondiciones"));
    EditOcultar = Edit(gCond, QStringLiteral("EditOcultar"), true);
    EditHabilitar = Edit(gCond, QStringLiteral("EditHabilitar"), true);
    {
        auto* f = new QFormLayout(gCond);
        f->addRow(Etiqueta(gCond, Tr("Ocultar")), EditOcultar);
        f->addRow(Etiqueta(gCond, Tr("Habilitar")), EditHabilitar);
    }
    auto* gImg = new QGroupBox(Tr("Imagen"), GroupBox1);
    gImg->setObjectName(QStringLiteral("GroupBoxImagen"));
    EditImagen = Edit(gImg, QStringLiteral("EditImagen"), false);
    BtnImagen2 = Boton(gImg, "BtnImagen2", QStringLiteral("..."));
    SpinTam = new QSpinBox(gImg);
    SpinTam->setObjectName(QStringLiteral("SpinTam"));
    // The spin box clamps what MostrarModulo puts in: a module with Tam 10 is shown as 20, and the
    // next GuardarModulo stores 20.
    SpinTam->setRange(20, 400);
    SpinTam->setValue(50);
    ChkCentrar = new QCheckBox(Tr("Centrar imagen"), gImg);
    ChkCentrar->setObjectName(QStringLiteral("ChkCentrar"));
    ChkMostrar = new QCheckBox(Tr("Mostrar texto de códigos"), gImg);
    ChkMostrar->setObjectName(QStringLiteral("ChkMostrar"));
    cbPosMostrar = new QComboBox(gImg);
    cbPosMostrar->setObjectName(QStringLiteral("cbPosMostrar"));
    cbPosMostrar->addItems({Tr("Derecha"), Tr("Izquierda"), Tr("Arriba"), Tr("Abajo")});
    lbltamtext = Etiqueta(gImg, Tr("Tamaño texto %"));
    etamtext = Edit(gImg, QStringLiteral("etamtext"), false);
    // Digits only, but the empty text passes the validator as well, which is why GuardarModulo
    // handles it apart.
    etamtext->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), etamtext));
    etamtext->setText(QStringLiteral("100"));
    etamtext->setMaximumWidth(60);
    {
        auto* g = new QGridLayout(gImg);
        g->addWidget(EditImagen, 0, 0, 1, 3);
        g->addWidget(BtnImagen2, 0, 3);
        g->addWidget(Etiqueta(gImg, Tr("Tamaño imágenes")), 1, 0);
        g->addWidget(SpinTam, 1, 1);
        g->addWidget(ChkCentrar, 1, 2, 1, 2);
        g->addWidget(ChkMostrar, 2, 0, 1, 2);
        g->addWidget(Etiqueta(gImg, Tr("Alineación")), 3, 0);
        g->addWidget(cbPosMostrar, 3, 1);
        g->addWidget(lbltamtext, 3, 2);
        g->addWidget(etamtext, 3, 3);
    }
    auto* gPreg = new QGroupBox(Tr("Texto pregunta"), GroupBox1);
    gPreg->setObjectName(QStringLiteral("GroupBoxPreg"));
    MemoPreg = new QPlainTextEdit(gPreg);
    MemoPreg->setObjectName(QStringLiteral("MemoPreg"));
    connect(MemoPreg, &QPlainTextEdit::textChanged, this, [this] {
        const QString s = MemoPreg->toPlainText();
        // setPlainText raises textChanged again; the second call finds 2000 characters and stops,
        // so there is no endless loop. The limit counts a line break as one character, before
        // GuardarModulo turns it into "<br>".
        if (s.size() > 2000) MemoPreg->setPlainText(s.left(2000));
    });
    BtnEditorhtml = Boton(gPreg, "BtnEditorhtml", QStringLiteral("H"), Tr("Editor html"));
    BtnRefTip = Boton(gPreg, "BtnRefTip", QStringLiteral("R"), Tr("Referencias"));
    EditEstilo = Edit(gPreg, QStringLiteral("EditEstilo"), false, true);
    BtnEstilo = Boton(gPreg, "BtnEstilo", QStringLiteral("..."));
    {
        auto* g = new QGridLayout(gPreg);
        g->addWidget(MemoPreg, 0, 0, 2, 3);
        g->addWidget(BtnEditorhtml, 0, 3);
        g->addWidget(BtnRefTip, 1, 3);
        g->addWidget(Etiqueta(gPreg, Tr("Estilo")), 2, 0);
        g->addWidget(EditEstilo, 2, 1, 1, 2);
        g->addWidget(BtnEstilo, 2, 3);
    }
    auto* gRango = new QGroupBox(Tr("Rango de variables"), GroupBox1);
    gRango->setObjectName(QStringLiteral("GroupBoxRango"));
    VariInicial = Edit(gRango, QStringLiteral("VariInicial"), false, true);
    VariFinal = Edit(gRango, QStringLiteral("VariFinal"), false, true);
    BtnPasarVariables = Boton(gRango, "BtnPasarVariables", QStringLiteral(">"));
    EliminarSubTabla = Boton(gRango, "EliminarSubTabla", QStringLiteral("X"), Tr("Eliminar"));
    {
        auto* g = new QGridLayout(gRango);
        g->addWidget(Etiqueta(gRango, Tr("Variable inicial")), 0, 0);
        g->addWidget(VariInicial, 0, 1);
        g->addWidget(BtnPasarVariables, 0, 2);
        g->addWidget(Etiqueta(gRango, Tr("Variable final")), 1, 0);
        g->addWidget(VariFinal, 1, 1);
        g->addWidget(EliminarSubTabla, 1, 2);
    }
    auto* gVar = new QGroupBox(Tr("Variable"), GroupBox1);
    gVar->setObjectName(QStringLiteral("GroupBoxVariable"));
    EditVariable = Edit(gVar, QStringLiteral("EditVariable"), true);
    EdtCodigo = Edit(gVar, QStringLiteral("EdtCodigo"), false);
    BtnBotonMod = Boton(gVar, "BtnBotonMod", QStringLiteral("H"), Tr("Editor html"));
    PngSpeedButton1 = Boton(gVar, "PngSpeedButton1", QStringLiteral("R"), Tr("Referencias"));
    editestilovar = Edit(gVar, QStringLiteral("editestilovar"), false, true);
    btnEstiloradio = Boton(gVar, "btnEstiloradio", QStringLiteral("..."));
    EditnomModulo = Edit(gVar, QStringLiteral("EditnomModulo"), true);
    {
        auto* g = new QGridLayout(gVar);
        g->addWidget(Etiqueta(gVar, Tr("Nombre")), 0, 0);
        g->addWidget(EditVariable, 0, 1, 1, 3);
        g->addWidget(Etiqueta(gVar, Tr("Texto botón")), 1, 0);
        g->addWidget(EdtCodigo, 1, 1);
        g->addWidget(BtnBotonMod, 1, 2);
        g->addWidget(PngSpeedButton1, 1, 3);
        g->addWidget(Etiqueta(gVar, Tr("Estilo")), 2, 0);
        g->addWidget(editestilovar, 2, 1, 1, 2);
        g->addWidget(btnEstiloradio, 2, 3);
        g->addWidget(Etiqueta(gVar, Tr("Nombre del módulo")), 3, 0);
        g->addWidget(EditnomModulo, 3, 1, 1, 3);
    }
    {
        auto* g = new QGridLayout(GroupBox1);
        g->addWidget(gPreg, 0, 0);
        g->addWidget(gVar, 0, 1);
        g->addWidget(gRango, 1, 0);
        g->addWidget(gCond, 1, 1);
        g->addWidget(gImg, 2, 0, 1, 2);
    }

    // The special buttons.
    PageBotones = new QTabWidget(this);
    PageBotones->setObjectName(QStringLiteral("PageBotones"));
    auto* pTexto = new QWidget(PageBotones);
    pTexto->setObjectName(QStringLiteral("TabTextoEstilo"));
    auto* pOcultar = new QWidget(PageBotones);
    pOcultar->setObjectName(QStringLiteral("TabCondOcultar"));
    auto* pHabilitar = new QWidget(PageBotones);
    pHabilitar->setObjectName(QStringLiteral("TabCondHabilitar"));
    auto* gTexto = new QGridLayout(pTexto);
    auto* gOcultar = new QGridLayout(pOcultar);
    auto* gHabilitar = new QGridLayout(pHabilitar);
    static const char* const aCondOcultar[] = {"EditCondRecha", "EditCondapla", "EditCondSalir", "EditCondFinal"};
    static const char* const aCondHab[] = {"EditCondhabRecha", "EditCondhabApla", "EditCondhabSalir", "EditCondhabFinal"};
    // Each pass builds row i on all three tabs, so a button keeps the same row under text, hide
    // and enable.
    for (int i = 0; i < nBotones; ++i) {
        const QString n = QLatin1String(aNombresBoton[i]);
        const QString sCap = Tr(aCaptionsBoton[i]);
        EditBoton[i] = Edit(pTexto, QStringLiteral("Edit") + n, false);
        // The helper takes a plain C string, so the name with the button's suffix is set on the
        // next line.
        BtnBoton[i] = Boton(pTexto, "", QStringLiteral("H"), Tr("Editor html"));
        BtnBoton[i]->setObjectName(QStringLiteral("BtnBoton") + n);
        EditEstiloBoton[i] = Edit(pTexto, QStringLiteral("EditEstilo") + n, false, true);
        BtnEstiloBoton[i] = Boton(pTexto, "", QStringLiteral("..."));
        BtnEstiloBoton[i]->setObjectName(QStringLiteral("BtnEstilo") + n);
        btnSaltos[i] = new TPngBitBtn(pTexto);
        btnSaltos[i]->setObjectName(QStringLiteral("btnSaltos") + n);
        btnSaltos[i]->setText(Tr("&Saltos"));
        btnSaltos[i]->setAutoDefault(false);
        gTexto->addWidget(Etiqueta(pTexto, sCap), i, 0);
        gTexto->addWidget(EditBoton[i], i, 1);
        gTexto->addWidget(BtnBoton[i], i, 2);
        gTexto->addWidget(EditEstiloBoton[i], i, 3);
        gTexto->addWidget(BtnEstiloBoton[i], i, 4);
        gTexto->addWidget(btnSaltos[i], i, 5);
        EditCondBoton[i] = Edit(pOcultar, QLatin1String(aCondOcultar[i]), true);
        gOcultar->addWidget(Etiqueta(pOcultar, sCap), i, 0);
        gOcultar->addWidget(EditCondBoton[i], i, 1);
        EditCondhabBoton[i] = Edit(pHabilitar, QLatin1String(aCondHab[i]), true);
        gHabilitar->addWidget(Etiqueta(pHabilitar, sCap), i, 0);
        gHabilitar->addWidget(EditCondhabBoton[i], i, 1);
        // i is captured by value, so each connection keeps its own button number after the loop
        // has moved on.
        connect(BtnBoton[i], &QPushButton::clicked, this, [this, i] { BtnEditorhtmlClick(BtnBoton[i]); });
        connect(BtnEstiloBoton[i], &QPushButton::clicked, this, [this, i] { BtnEstiloClick(BtnEstiloBoton[i]); });
        connect(btnSaltos[i], &QPushButton::clicked, this, [this, i] { btnSaltosClick(i); });
    }
    BtnRefsEntidad = Boton(pTexto, "BtnRefsEntidad", QStringLiteral("R"), Tr("Referencias"));
    gTexto->addWidget(BtnRefsEntidad, nBotones, 5);
    PageBotones->addTab(pTexto, Tr("Texto y estilo"));
    PageBotones->addTab(pOcultar, Tr("Condición ocultar"));
    PageBotones->addTab(pHabilitar, Tr("Condición habilitar"));
    auto* gBotones = new QGroupBox(Tr("Botones especiales"), this);
    gBotones->setObjectName(QStringLiteral("GroupBoxBotones"));
    (new QVBoxLayout(gBotones))->addWidget(PageBotones);

    // Right: the fields.
    PageVariables = new QTabWidget(this);
    PageVariables->setObjectName(QStringLiteral("PageVariables"));
    ImageListVar = new TImageListBox(PageVariables);
    ImageListVar->setObjectName(QStringLiteral("ImageListVar"));
    ImageListVar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ImageListVarSelec = new TImageListBox(PageVariables);
    ImageListVarSelec->setObjectName(QStringLiteral("ImageListVarSelec"));
    ImageListVarSelec->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PageVariables->addTab(ImageListVar, Tr("Disponibles"));
    PageVariables->addTab(ImageListVarSelec, Tr("Seleccionadas"));
    PageVariables->tabBar()->setUsesScrollButtons(false);
    auto* gVariables = new QGroupBox(Tr("Variables"), this);
    gVariables->setObjectName(QStringLiteral("GroupBoxVariables"));
    gVariables->setMinimumWidth(260);
    (new QVBoxLayout(gVariables))->addWidget(PageVariables);

    // Bottom bar.
    btnAyuda = new TPngBitBtn(this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setText(QStringLiteral("?"));
    btnAyuda->setFixedWidth(32);
    btnAyuda->setAutoDefault(false);
    BtnActualizar = Boton(this, "BtnActualizar", Tr("&Actualizar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Salir"));

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout();
    auto* izq = new QVBoxLayout();
    izq->addWidget(GroupBoxEnt, 1);
    izq->addWidget(GroupBoxMod, 2);
    arriba->addLayout(izq, 1);
    auto* centro = new QVBoxLayout();
    centro->addWidget(GroupBox1, 3);
    centro->addWidget(gBotones, 1);
    arriba->addLayout(centro, 4);
    arriba->addWidget(gVariables, 1);
    raiz->addLayout(arriba, 1);
    auto* abajo = new QHBoxLayout();
    abajo->addWidget(btnAyuda);
    abajo->addStretch();
    abajo->addWidget(BtnActualizar);
    abajo->addWidget(btnCancelar);
    raiz->addLayout(abajo);
    resize(1180, 720);

    // Both groups wait for something to edit: CargarEntidad and BtnNuevaEntidadClick enable the
    // module list, and MostrarModulo enables the properties.
    GroupBoxMod->setEnabled(false);
    GroupBox1->setEnabled(false);
    ImageListVar->SetImageList(ImagenesTipos);
    ImageListVarSelec->SetImageList(ImagenesTipos);

    // itemClicked comes from mouse clicks, not from setCurrentRow, so code that changes the row
    // has to call the click handler or load the data itself.
    connect(ListBoxEntidades, &QListWidget::itemClicked, this, [this] { ListBoxEntidadesClick(); });
    connect(ListBoxModulos, &QListWidget::itemClicked, this, [this] { ListBoxModulosClick(); });
    // rowsMoved gives the destination as the row before which the item goes, in the numbering
    // before the move. With four rows, dragging row 1 to the end reports 4, which becomes 3;
    // dragging row 3 to the top reports 0 and stays 0.
    connect(ListBoxModulos->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int nDesde, int, const QModelIndex&, int nDestino) {
                ListBoxModulosEndDrag(nDesde, nDestino > nDesde ? nDestino - 1 : nDestino);
            });
    connect(BtnActualizar, &QPushButton::clicked, this, &TFormGesModulos::BtnActualizarClick);
    connect(BtnNuevaEntidad, &QPushButton::clicked, this, &TFormGesModulos::BtnNuevaEntidadClick);
    connect(BtnBorrarEntidad, &QPushButton::clicked, this, &TFormGesModulos::BtnBorrarEntidadClick);
    connect(btnNuevaLP, &QPushButton::clicked, this, &TFormGesModulos::btnNuevaLPClick);
    connect(btnBorrarList, &QPushButton::clicked, this, &TFormGesModulos::btnBorrarListClick);
    connect(btnControles, &QPushButton::clicked, this, &TFormGesModulos::btnControlesClick);
    connect(BtnEditorhtml, &QPushButton::clicked, this, [this] { BtnEditorhtmlClick(BtnEditorhtml); });
    connect(BtnBotonMod, &QPushButton::clicked, this, [this] { BtnEditorhtmlClick(BtnBotonMod); });
    connect(BtnEstilo, &QPushButton::clicked, this, [this] { BtnEstiloClick(BtnEstilo); });
    connect(btnEstiloradio, &QPushButton::clicked, this, &TFormGesModulos::btnEstiloradioClick);
    connect(BtnRefTip, &QPushButton::clicked, this, &TFormGesModulos::BtnRefTipClick);
    connect(PngSpeedButton1, &QPushButton::clicked, this, &TFormGesModulos::PngSpeedButton1Click);
    connect(BtnRefsEntidad, &QPushButton::clicked, this, &TFormGesModulos::BtnRefsEntidadClick);
    connect(BtnPasarVariables, &QPushButton::clicked, this, &TFormGesModulos::BtnPasarVariablesClick);
    connect(EliminarSubTabla, &QPushButton::clicked, this, &TFormGesModulos::EliminarSubTablaClick);
    connect(BtnImagen2, &QPushButton::clicked, this, &TFormGesModulos::BtnImagen2Click);
    connect(ChkMostrar, &QCheckBox::clicked, this, &TFormGesModulos::ChkMostrarClick);
    // MostrarModulo and LimpiarModulo change the index too and raise this signal. fCargando keeps
    // the handler out while they are half done, and both call it once at their end.
    connect(cbPosMostrar, &QComboBox::currentIndexChanged, this, [this] {
        if (!fCargando) cbPosMostrarChange();
    });
    connect(btnAyuda, &QPushButton::clicked, this, &TFormGesModulos::btnAyudaClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormGesModulos::btnCancelarClick);
}

TFormGesModulos::~TFormGesModulos() = default;

void TFormGesModulos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
}

// Empty when no row is current or the current row is not selected; the callers take both as
// nothing chosen.
QString TFormGesModulos::Seleccionada() const
{
    const QListWidgetItem* it = ListBoxEntidades->currentItem();
    return it && it->isSelected() ? it->text() : QString();
}

// Only moves the selection and loads nothing. A name without a row leaves the selection as it was,
// so ListBoxEntidadesClick checks the outcome.
void TFormGesModulos::Seleccionar(const QString& sNombre)
{
    for (int i = 0; i < ListBoxEntidades->count(); ++i)
        if (ListBoxEntidades->item(i)->text() == sNombre) {
            ListBoxEntidades->setCurrentRow(i);
            return;
        }
}

// The lists are emptied before the study is looked up, so without a study the form comes up blank
// instead of showing earlier rows. nIdiomappal is read before the first entity loads because the
// later calls of GuardarEntidad need it.
void TFormGesModulos::FormShow()
{
    ImageListVar->clear();
    ImageListVar->DeleteImageList();
    ImageListVarSelec->clear();
    ImageListVarSelec->DeleteImageList();
    ListBoxEntidades->clear();
    nIdiomappal = IdiomaPrincipal();
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& ent : e->ListEntidades) ListBoxEntidades->addItem(ent->nombre);
    if (ListBoxEntidades->count() == 0) return;
    int nFila = 0;
    // A name that no entity has selects the first one.
    for (int i = 0; !sEntisel.isEmpty() && i < ListBoxEntidades->count(); ++i)
        if (ListBoxEntidades->item(i)->text() == sEntisel) nFila = i;
    ListBoxEntidades->setCurrentRow(nFila);
    ListBoxEntidadesClick();
}

// Leaves the entity being edited and loads the selected one. On a change the user is asked: Yes
// checks and stores the old entity, and a failed check puts the selection back on it; No gives up
// its edits and removes the names that the study does not hold, which are entities created here
// and never stored.
void TFormGesModulos::ListBoxEntidadesClick()
{
    const QString sSel = Seleccionada();
    if (sSel.isEmpty()) return;
    const TEstudioQue* est = DameEstudio();
    if (!est) return;
    // Only the names are compared, so the question comes with each change of entity, whether or
    // not something was edited.
    if (!sEditada.isEmpty() && sEditada != sSel) {
        if (MostrarMensajeSiNo(QStringLiteral("Ha cambiado la entidad, ¿guardamos?"), windowTitle()) == nResSi) {
            if (!GuardarYComprobar()) {
                Seleccionar(sEditada);
                return;
            }
            GuardarEntidad(ed, gEdicion.nIdiomaEdicion, nIdiomappal);
            fGuardado = true;
        } else {
            // Runs backwards because taking row i out shifts the rows after it.
            for (int i = ListBoxEntidades->count() - 1; i >= 0; --i)
                if (!DameEntidadNom(ListBoxEntidades->item(i)->text(), est->ListEntidades)) delete ListBoxEntidades->takeItem(i);
            // Removing rows can move the current one, so the choice is made again. If the chosen
            // name was itself removed, there is nothing to load and the method ends.
            Seleccionar(sSel);
            if (Seleccionada() != sSel) return;
        }
    }
    QStringList slListadas;
    for (int i = 0; i < ListBoxEntidades->count(); ++i) slListadas << ListBoxEntidades->item(i)->text();
    // Renewed before CargarEntidad, since the list of available fields is drawn from slVaris.
    slVaris = CamposOcupados(slListadas, sSel);
    TEntidad* ent = DameEntidadNom(sSel, est->ListEntidades);
    // An entity that was created here but not stored is not found in the study, and the controls
    // stay as they are.
    if (!ent) return;
    Enti = ent;
    CargarEntidad(*ent);
}

void TFormGesModulos::CargarEntidad(const TEntidad& e)
{
    // Dropped first, because the load refills ListaMod and the old pointer must not be used after
    // that.
    Modulo = nullptr;
    ListBoxModulos->clear();
    CargarEntidadEditada(e, ed, gEdicion.nIdiomaEdicion);
    sEditada = ed.sNombre;
    for (const auto& m : ListaMod) ListBoxModulos->addItem(m->nombre);
    // All controls are blanked before the new values go in. An entity without modules never
    // reaches MostrarModulo, and the loop below skips an empty sClase; without this step the
    // previous entity's text would remain in both cases.
    LimpiarModulo();
    LimpiarEntidad();
    GroupBox1->setEnabled(false);
    for (int i = 0; i < nBotones; ++i) {
        EditBoton[i]->setText(ed.botones[i].sTexto);
        EditCondBoton[i]->setText(ed.botones[i].sOcultar);
        EditCondhabBoton[i]->setText(ed.botones[i].sHabilitar);
        if (!ed.botones[i].sClase.isEmpty()) EditEstiloBoton[i]->setText(ed.botones[i].sClase);
    }
    MarcarSaltos();
    if (ListaMod.Count() > 0) {
        ListBoxModulos->setCurrentRow(0);
        // Set directly instead of through ListBoxModulosClick, as there is no previous module
        // whose controls need saving.
        Modulo = ListaMod[0];
        MostrarModulo();
    }
    // MostrarModulo has already filled both lists when there is a module; these calls serve the
    // entity that has none.
    CargarVariablesDisponibles();
    CargarVariablesSeleccionadas();
    GroupBoxMod->setEnabled(true);
}

// Reads the entity stored in the study, not the working data: tag 1 when that button has jumps
// there, otherwise 2. An entity not yet stored is not found, so all its buttons get 2.
void TFormGesModulos::MarcarSaltos()
{
    TEntidad* e = DameEstudio() ? DameEntidadNom(sEditada, DameEstudio()->ListEntidades) : nullptr;
    for (int i = 0; i < nBotones; ++i) btnSaltos[i]->SetTag(e && SaltosBoton(*e, i).Count() > 0 ? 1 : 2);
}

void TFormGesModulos::ListBoxModulosClick()
{
    const int i = ListBoxModulos->currentRow();
    // List rows and ListaMod share their index, a rule that adding, deleting and dragging modules
    // all keep.
    if (i < 0 || i >= ListaMod.Count()) return;
    // The controls still hold the previous module, so it is saved before Modulo moves on; the
    // other way round its text would land in the module just clicked.
    if (Modulo && !Modulo->nombre.isEmpty()) GuardarModulo();
    Modulo = ListaMod[i];
    MostrarModulo();
}

void TFormGesModulos::MostrarModulo()
{
    if (!Modulo) return;
    fCargando = true;
    GroupBox1->setEnabled(true);
    const int nIdioma = gEdicion.nIdiomaEdicion;
    QString sPreg = Modulo->RetornaTextoPreg(nIdioma);
    // Line breaks are stored as "<br>" and shown as real lines. Upper case counts too: "a<BR>b"
    // appears as two lines, and GuardarModulo writes it back as "a<br>b".
    sPreg.replace(QRegularExpression(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption), QStringLiteral("\n"));
    MemoPreg->setPlainText(sPreg);
    EditVariable->setText(Modulo->sVari);
    EditnomModulo->setText(Modulo->nombre);
    // A module can be without sCod, for instance a new one, until GuardarModulo creates it.
    EdtCodigo->setText(Modulo->sCod ? Modulo->sCod->RetornaCodigo(nIdioma) : QString());
    EditEstilo->setText(Modulo->sClaseTexto);
    editestilovar->setText(Modulo->sClaseVar);
    VariInicial->setText(Modulo->VarIni);
    VariFinal->setText(Modulo->VarFin);
    // The conditions are kept compiled, so their text is rebuilt for the edit. OperadoresDeEs here
    // and OperadoresAEs in GuardarModulo form a pair; changing one calls for changing the other.
    EditOcultar->setText(OperadoresDeEs(TextoCondicion(Modulo->CondOcultar.get())));
    EditHabilitar->setText(OperadoresDeEs(TextoCondicion(Modulo->CondHabilitar.get())));
    EditImagen->setText(Modulo->Imagen);
    SpinTam->setValue(Modulo->Tam);
    ChkMostrar->setChecked(Modulo->fMostrarCod);
    cbPosMostrar->setCurrentIndex(Modulo->nPosMostrarCod);
    etamtext->setText(QString::number(Modulo->nTamText));
    ChkCentrar->setChecked(Modulo->fCentrarCod);
    cbPosMostrar->setEnabled(Modulo->fMostrarCod);
    fCargando = false;
    // Sets the state that the blocked signal left undone. With the code text hidden the index is
    // -1, for which it disables ChkCentrar, so the next line has to come after it to enable the
    // box again.
    cbPosMostrarChange();
    if (!Modulo->fMostrarCod) ChkCentrar->setEnabled(true);
    CargarVariablesDisponibles();
    CargarVariablesSeleccionadas();
}

// Copies the controls into Modulo without checking them and without touching the study;
// ComprobarEntidad judges the result later, through Comprobar.
void TFormGesModulos::GuardarModulo()
{
    if (!Modulo) return;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    QString sPreg = MemoPreg->toPlainText();
    // The pair goes first, so "\r\n" gives one "<br>"; with the single "\n" first, a stray "\r"
    // would stay in the text.
    sPreg.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\n', QStringLiteral("<br>"));
    Modulo->GuardaTextoPreg(nIdioma, sPreg);
    Modulo->sVari = EditVariable->text();
    // nombreant keeps the name from before this save, and the comparison below uses it to decide
    // whether the list row needs new text.
    Modulo->nombreant = Modulo->nombre;
    Modulo->nombre = EditnomModulo->text();
    if (Modulo->nombre != Modulo->nombreant) {
        // The row is found by the module's place in ListaMod and not by the current row, which may
        // already be the module clicked next.
        const int i = ListaMod.IndexOf(Modulo);
        if (QListWidgetItem* it = ListBoxModulos->item(i)) it->setText(Modulo->nombre);
    }
    if (!Modulo->sCod) Modulo->sCod = std::make_unique<TCodigoQue>();
    Modulo->sCod->GuardaCodigo(nIdioma, EdtCodigo->text());
    Modulo->sClaseTexto = EditEstilo->text();
    Modulo->sClaseVar = editestilovar->text();
    Modulo->VarIni = VariInicial->text();
    Modulo->VarFin = VariFinal->text();
    Modulo->Imagen = EditImagen->text();
    Modulo->Tam = SpinTam->value();
    Modulo->fMostrarCod = ChkMostrar->isChecked();
    // Only position 1 keeps a text size: "80" is stored as 80, an empty edit as 100, and the other
    // positions store 0. With the code text hidden the position becomes -1 and nTamText is left as
    // it was.
    if (Modulo->fMostrarCod) {
        Modulo->nPosMostrarCod = cbPosMostrar->currentIndex();
        // An empty size is the default 100.
        Modulo->nTamText = Modulo->nPosMostrarCod == 1 ? (etamtext->text().isEmpty() ? 100 : etamtext->text().toInt()) : 0;
    } else {
        Modulo->nPosMostrarCod = -1;
    }
    Modulo->fCentrarCod = ChkCentrar->isChecked();
    // Each save replaces both condition objects, even when the text is the same, so a raw pointer
    // to one must not be kept across a call of this method.
    Modulo->CondOcultar = NuevaCondicionCompilada(OperadoresAEs(EditOcultar->text()));
    Modulo->CondHabilitar = NuevaCondicionCompilada(OperadoresAEs(EditHabilitar->text()));
}

void TFormGesModulos::ListarVariables(TImageListBox* lista, const QList<int>& ilVars)
{
    lista->clear();
    lista->DeleteImageList();
    for (int n : ilVars) {
        // Used without a null test: the numbers passed in must belong to existing variables, which
        // is why CargarVariablesSeleccionadas drops the names that BuscaVariable does not find.
        const TVariableQue* v = DameVariable(n);
        lista->addItem(v->sNomVar);
        lista->ImageItem(lista->count() - 1, int(v->Tipo) - 1);
    }
}

// Depends on slVaris and on the modules in ListaMod, so it has to run again after a change to
// either.
void TFormGesModulos::CargarVariablesDisponibles() { ListarVariables(ImageListVar, VariablesDisponibles(slVaris, ListaMod)); }

void TFormGesModulos::CargarVariablesSeleccionadas()
{
    QList<int> il;
    if (Modulo)
        for (const QString& s : Modulo->slVariables) {
            // A name that the study does not know is left out of the list on screen but stays in
            // the module's slVariables.
            const int n = BuscaVariable(s);
            if (n >= 0) il << n;
        }
    ListarVariables(ImageListVarSelec, il);
}

// Appends the selected fields to the module and takes the range from the ends of slVariables, so
// the order of adding counts and not the order in the study. With P3 already there, adding P1 and
// P2 gives the range P3 to P2. The list changes in Modulo at once, while VarIni and VarFin follow
// with the next GuardarModulo.
void TFormGesModulos::BtnPasarVariablesClick()
{
    if (!Modulo || ImageListVar->count() == 0) return;
    for (int i = 0; i < ImageListVar->count(); ++i)
        if (ImageListVar->item(i)->isSelected()) Modulo->slVariables << ImageListVar->item(i)->text();
    if (!Modulo->slVariables.isEmpty()) {
        VariInicial->setText(Modulo->slVariables.first());
        VariFinal->setText(Modulo->slVariables.last());
    }
    CargarVariablesDisponibles();
    CargarVariablesSeleccionadas();
}

// Takes out all the module's fields, whatever is selected in the "Seleccionadas" tab. Without a
// module only the two edits are cleared.
void TFormGesModulos::EliminarSubTablaClick()
{
    if (Modulo) Modulo->slVariables.clear();
    VariInicial->clear();
    VariFinal->clear();
    CargarVariablesDisponibles();
    CargarVariablesSeleccionadas();
}

// Blanks the controls and leaves Modulo alone. Callers set Modulo to null first; otherwise a later
// GuardarModulo would write the blanks into that module.
void TFormGesModulos::LimpiarModulo()
{
    fCargando = true;
    MemoPreg->clear();
    EditVariable->clear();
    EdtCodigo->clear();
    EditEstilo->clear();
    editestilovar->clear();
    VariInicial->clear();
    VariFinal->clear();
    EditOcultar->clear();
    EditHabilitar->clear();
    EditImagen->clear();
    EditnomModulo->clear();
    SpinTam->setValue(50);
    ChkMostrar->setChecked(false);
    cbPosMostrar->setCurrentIndex(-1);
    cbPosMostrar->setEnabled(false);
    etamtext->setText(QStringLiteral("100"));
    ChkCentrar->setChecked(false);
    fCargando = false;
    cbPosMostrarChange();
    // Has to follow cbPosMostrarChange, which disables the box for index -1.
    ChkCentrar->setEnabled(true);
}

void TFormGesModulos::LimpiarEntidad()
{
    for (int i = 0; i < nBotones; ++i) {
        EditBoton[i]->clear();
        EditEstiloBoton[i]->clear();
        EditCondBoton[i]->clear();
        EditCondhabBoton[i]->clear();
    }
}

// Gathers the button rows, has ComprobarEntidad check them with the rest of the working data, and
// shows its message if there is one. GuardarModulo must have run before, because the condition
// edits are refilled from Modulo here and text not yet saved would be overwritten.
bool TFormGesModulos::Comprobar()
{
    ed.sNombre = sEditada;
    for (int i = 0; i < nBotones; ++i)
        ed.botones[i] = {EditBoton[i]->text(), EditEstiloBoton[i]->text(), EditCondBoton[i]->text(),
                         EditCondhabBoton[i]->text()};
    const QString sError = ComprobarEntidad(ed, gEdicion.nIdiomaEdicion);
    // Read back on failure as well as on success, so the edits show the conditions as the working
    // data holds them after the check.
    for (int i = 0; i < nBotones; ++i) {
        EditCondBoton[i]->setText(ed.botones[i].sOcultar);
        EditCondhabBoton[i]->setText(ed.botones[i].sHabilitar);
    }
    if (Modulo) {
        EditOcultar->setText(OperadoresDeEs(TextoCondicion(Modulo->CondOcultar.get())));
        EditHabilitar->setText(OperadoresDeEs(TextoCondicion(Modulo->CondHabilitar.get())));
    }
    if (sError.isEmpty()) return true;
    MostrarMensajeAviso(sError, windowTitle());
    return false;
}

bool TFormGesModulos::GuardarYComprobar()
{
    // The check looks at the module's data and not at the edits, so the module on show is saved
    // first. A failed check does not undo this save.
    if (Modulo) GuardarModulo();
    return Comprobar();
}

// Stores the edited entity in the study; false when there is none or the check fails, and then the
// study is left alone.
bool TFormGesModulos::Actualizar()
{
    if (ListBoxEntidades->count() == 0 || sEditada.isEmpty()) return false;
    if (!GuardarYComprobar()) return false;
    Enti = GuardarEntidad(ed, gEdicion.nIdiomaEdicion, nIdiomappal);
    // Without a pointer from GuardarEntidad the entity is looked up by name, so that Enti does not
    // stay null after a store.
    if (!Enti) Enti = DameEntidadNom(sEditada, DameEstudio()->ListEntidades);
    fGuardado = true;
    return true;
}

void TFormGesModulos::BtnActualizarClick() { Actualizar(); }

// Gives the jump and reference dialogs the study's own entity to work on. Null means that nothing
// is being edited, the check failed, or the entity could not be stored. One already in the study
// is returned without storing the pending edits; only a new one goes through Actualizar, which
// runs the check a second time.
TEntidad* TFormGesModulos::EntidadGuardada()
{
    if (sEditada.isEmpty() || !DameEstudio()) return nullptr;
    if (!GuardarYComprobar()) return nullptr;
    TEntidad* e = DameEntidadNom(sEditada, DameEstudio()->ListEntidades);
    // One made here is stored first, as "&Actualizar" stores it.
    if (!e && Actualizar()) e = DameEntidadNom(sEditada, DameEstudio()->ListEntidades);
    return e;
}

// Names waiting in slNombresGuion are used up first, in order and without opening the dialog, so
// the callers treat them like typed ones. An empty caption or label keeps the dialog's own text,
// and an empty result means that it was cancelled.
QString TFormGesModulos::PedirNombre(const QString& sCaption, const QString& sEtiqueta)
{
    if (!slNombresGuion.isEmpty()) return slNombresGuion.takeFirst();
    TFormNuevoModulo f(this);
    if (!sCaption.isEmpty()) f.setWindowTitle(sCaption);
    if (!sEtiqueta.isEmpty()) f.Label1->setText(sEtiqueta);
    return EjecutarModal(f) == QDialog::Accepted ? f.sNombre : QString();
}

void TFormGesModulos::BtnNuevaEntidadClick()
{
    const QString sNombre = PedirNombre(Tr("Nueva entidad modular"), Tr("Nombre entidad"));
    if (sNombre.trimmed().isEmpty() || !DameEstudio()) return;
    if (DameEntidadNom(sNombre, DameEstudio()->ListEntidades)) {
        MostrarMensajeAviso(QStringLiteral("La entidad modular ya existe"), windowTitle());
        return;
    }
    ListBoxEntidades->addItem(sNombre);
    ListBoxEntidades->setCurrentRow(ListBoxEntidades->count() - 1);
    // Nothing reaches the study yet: until it is stored, the entity exists as a row of the list,
    // as sEditada and as the blank working data.
    Enti = nullptr;
    sEditada = sNombre;
    GroupBoxMod->setEnabled(true);
    ListBoxModulos->clear();
    Modulo = nullptr;
    ed = TEntidadEditada();
    ed.sNombre = sNombre;
    LimpiarModulo();
    LimpiarEntidad();
    // There is no module to show yet; the first one added enables the properties through
    // MostrarModulo.
    GroupBox1->setEnabled(false);
    QStringList slTodas;
    // These names come from the study, so the new entity is not among them; ListBoxEntidadesClick
    // takes them from the list on screen instead.
    for (const auto& e : DameEstudio()->ListEntidades) slTodas << e->nombre;
    slVaris = CamposOcupados(slTodas, sNombre);
    MarcarSaltos();
    CargarVariablesDisponibles();
    CargarVariablesSeleccionadas();
}

// Deletes from the study at once, without waiting for "&Actualizar", and then loads a neighbouring
// entity.
void TFormGesModulos::BtnBorrarEntidadClick()
{
    const int nFila = ListBoxEntidades->currentRow();
    if (nFila < 0) return;
    const QString sNombre = ListBoxEntidades->item(nFila)->text();
    // The flag depends on the study's answer, but the row goes either way, so an entity that was
    // never stored can be removed too.
    if (BorrarEntidadEstudio(sNombre)) fGuardado = true;
    delete ListBoxEntidades->takeItem(nFila);
    ListBoxModulos->clear();
    Modulo = nullptr;
    Enti = nullptr;
    // Emptied before ListBoxEntidadesClick runs; with the old name still there it would see a
    // change of entity and offer to save the deleted one.
    sEditada.clear();
    ed = TEntidadEditada();
    if (ListBoxEntidades->count() == 0) {
        LimpiarModulo();
        LimpiarEntidad();
        GroupBoxMod->setEnabled(false);
        GroupBox1->setEnabled(false);
        return;
    }
    // The row above takes over: after deleting row 3 it is row 2, and after deleting row 0 it is
    // the new row 0.
    ListBoxEntidades->setCurrentRow(std::max(0, nFila - 1));
    ListBoxEntidadesClick();
}

void TFormGesModulos::btnNuevaLPClick()
{
    const QString sNombre = PedirNombre(QString(), QString());
    if (sNombre.trimmed().isEmpty()) return;
    // Searches this entity's modules only, so another entity may have a module of the same name.
    if (DameModuloNom(sNombre, ListaMod)) {
        MostrarMensajeAviso(QStringLiteral("El nuevo módulo ya existe"), windowTitle());
        return;
    }
    // The row goes to the end, where ListBoxModulosClick expects the new module at the same index
    // of ListaMod.
    ListBoxModulos->addItem(sNombre);
    TModulos* m = NuevoModulo(ListaMod);
    m->nombre = sNombre;
    // The starting values match what LimpiarModulo shows: size 50, text size 100 and no position,
    // the -1 that GuardarModulo writes for hidden code text.
    m->Tam = 50;
    m->nTamText = 100;
    m->nPosMostrarCod = -1;
    ListBoxModulos->setCurrentRow(ListBoxModulos->count() - 1);
    // Setting the row raises no click, so the handler is called here; it saves the module shown
    // until now and then shows the new one.
    ListBoxModulosClick();
}

void TFormGesModulos::btnBorrarListClick()
{
    const int i = ListBoxModulos->currentRow();
    if (i < 0 || i >= ListaMod.Count()) return;
    ListaMod.Delete(i);
    delete ListBoxModulos->takeItem(i);
    // The module it pointed to may have been the deleted one, so the pointer is dropped and the
    // controls are not saved.
    Modulo = nullptr;
    if (ListaMod.Count() > 0) {
        // Same rule as for entities: the module above is shown next, or the new first one when row
        // 0 was deleted.
        ListBoxModulos->setCurrentRow(std::max(0, i - 1));
        Modulo = ListaMod[std::max(0, i - 1)];
        MostrarModulo();
    } else {
        // The last module is gone, so both field lists are refilled too: its fields no longer
        // count as taken, and none is selected.
        LimpiarModulo();
        GroupBox1->setEnabled(false);
        CargarVariablesDisponibles();
        CargarVariablesSeleccionadas();
    }
}

// Scrolls by one row while the drag is near an edge: in the top 20 pixels, or in the last 40 of
// the list's height. With row 3 on top, y = 10 brings row 2 to the top and y = height - 30 brings
// row 4. The result tells whether a drop is allowed, which takes a drag from this same list and an
// item under the pointer.
bool TFormGesModulos::ListBoxModulosDragOver(QObject* Source, const QPoint& p)
{
    // The item in the upper left corner is the first visible row. An empty list gives -1, which
    // both scroll tests exclude.
    const int nArriba = ListBoxModulos->indexAt(QPoint(1, 1)).row();
    int nNueva = -1;
    if (p.y() < 20 && nArriba > 0) nNueva = nArriba - 1;
    else if (p.y() > ListBoxModulos->height() - 40 && nArriba >= 0 && nArriba < ListBoxModulos->count() - 1)
        nNueva = nArriba + 1;
    if (nNueva >= 0) ListBoxModulos->scrollToItem(ListBoxModulos->item(nNueva), QAbstractItemView::PositionAtTop);
    return Source == ListBoxModulos && ListBoxModulos->itemAt(p) != nullptr;
}

bool TFormGesModulos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::DragMove && o == ListBoxModulos->viewport()) {
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (!ListBoxModulosDragOver(d->source(), d->position().toPoint())) {
            // A refused move is ignored and also kept from the list, whose own handler could
            // accept it again. Allowed moves go on to that handler.
            d->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Brings ListaMod into the order of the rows. After a drag the rows have already moved, so only
// the modules follow. Called without a drag, for A, B, C with 0 and 2, ListaMod becomes B, C, A
// while row 2 still reads C; the names differ, and the row is moved as well.
void TFormGesModulos::ListBoxModulosEndDrag(int nDesde, int nHasta)
{
    if (nDesde < 0 || nHasta < 0 || nDesde >= ListaMod.Count() || nHasta >= ListaMod.Count()) return;
    ListaMod.Move(nDesde, nHasta);
    if (ListBoxModulos->count() == ListaMod.Count() && ListBoxModulos->item(nHasta)->text() != ListaMod[nHasta]->nombre) {
        QListWidgetItem* it = ListBoxModulos->takeItem(nDesde);
        ListBoxModulos->insertItem(nHasta, it);
        ListBoxModulos->setCurrentRow(nHasta);
    }
}

void TFormGesModulos::btnControlesClick()
{
    // The controls are edited in the working data, so the module on show and the button rows are
    // brought up to date first. The study gets the result with the next store.
    if (sEditada.isEmpty() || !GuardarYComprobar()) return;
    TFormConModulos::Editar(this, ed);
}

void TFormGesModulos::btnSaltosClick(int nBoton)
{
    // The jumps belong to the entity in the study, so a new entity is stored before the dialog
    // opens.
    TEntidad* e = EntidadGuardada();
    if (!e) return;
    QVariantMap p{{QStringLiteral("sTipo"), QLatin1String(aTiposSaltos[nBoton])},
                  {QStringLiteral("Entidad"), QVariant::fromValue<void*>(e)}};
    if (!DialogoRegistrado(QStringLiteral("TformSalVar"))) ComandoPendienteApp(Tr("&Saltos"));
    else AbrirDialogo(QStringLiteral("TformSalVar"), this, p);
    // Raised whatever the dialog returned, since it held the stored entity itself. The tags are
    // renewed after that because they are read from the same entity.
    fGuardado = true;
    MarcarSaltos();
}

// The button pressed decides which control is read and written back; a sender that matches none
// ends the call.
void TFormGesModulos::BtnEditorhtmlClick(QObject* sender)
{
    QWidget* origen = nullptr;
    if (sender == BtnEditorhtml) origen = MemoPreg;
    else if (sender == BtnBotonMod) origen = EdtCodigo;
    for (int i = 0; i < nBotones; ++i)
        if (sender == BtnBoton[i]) origen = EditBoton[i];
    if (!origen) return;
    // The control is either MemoPreg or a line edit, so exactly one of the two casts gives a
    // pointer and the null test on memo picks the branch.
    auto* memo = qobject_cast<QPlainTextEdit*>(origen);
    auto* edit = qobject_cast<QLineEdit*>(origen);
    // Quotes escaped, line breaks as <br>.
    QString s = TextoParaEditorHTML(memo ? memo->toPlainText() : edit->text());
    // s is a copy, so a false result leaves the control as it was.
    if (!EditarHTMLApp(s, EditEstilo->text())) return;
    if (memo) memo->setPlainText(s);
    else edit->setText(s);
}

void TFormGesModulos::BtnEstiloClick(QObject* sender)
{
    QLineEdit* destino = sender == BtnEstilo ? EditEstilo : nullptr;
    for (int i = 0; i < nBotones; ++i)
        if (sender == BtnEstiloBoton[i]) destino = EditEstiloBoton[i];
    if (sender == btnEstiloradio) destino = editestilovar;
    if (!destino || !DameEstudio()) return;
    // The map works in both directions: sEstilSel takes the present style in and brings the chosen
    // one back, so it has to be a named variable that the dialog can change. The edit changes only
    // when the dialog is accepted.
    QVariantMap p{{QStringLiteral("ilLisEstilos"), QVariant::fromValue<void*>(&DameEstudio()->ListEstilos)},
                  {QStringLiteral("sEstilSel"), destino->text()}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) == QDialog::Accepted)
        destino->setText(p.value(QStringLiteral("sEstilSel")).toString());
}

void TFormGesModulos::btnEstiloradioClick() { BtnEstiloClick(btnEstiloradio); }

void TFormGesModulos::BtnRefTipClick()
{
    if (!Modulo) return;
    // The module goes over as a pointer to the working one, so no store is needed first. "pre"
    // asks for the question text, and PngSpeedButton1Click sends "cod" for the button text.
    QVariantMap p{{QStringLiteral("Modulo"), QVariant::fromValue<void*>(Modulo)}, {QStringLiteral("sTipo"), QStringLiteral("pre")}};
    AbrirDialogo(QStringLiteral("TFormRefs"), nullptr, p);
}

void TFormGesModulos::PngSpeedButton1Click()
{
    if (!Modulo) return;
    QVariantMap p{{QStringLiteral("Modulo"), QVariant::fromValue<void*>(Modulo)}, {QStringLiteral("sTipo"), QStringLiteral("cod")}};
    AbrirDialogo(QStringLiteral("TFormRefs"), nullptr, p);
}

void TFormGesModulos::BtnRefsEntidadClick()
{
    // Unlike the two module buttons, this one hands over the entity of the study, which therefore
    // must pass the check and be stored before the dialog opens.
    TEntidad* e = EntidadGuardada();
    if (!e) return;
    QVariantMap p{{QStringLiteral("Entidad"), QVariant::fromValue<void*>(e)}, {QStringLiteral("sTipo"), QString()}};
    AbrirDialogo(QStringLiteral("TFormRefs"), nullptr, p);
    fGuardado = true;
}

void TFormGesModulos::BtnImagen2Click()
{
    TPeticionArchivo p;
    p.slFiltros = QStringList{QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF Image (*.gif)"),
                              QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("JPEG Image File (*.jpeg)"),
                              QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG Image (*.png)"),
                              QStringLiteral("Icons (*.ico)"), QStringLiteral("Enhanced Metafiles (*.emf)"),
                              QStringLiteral("Metafiles (*.wmf)")};
    p.nIndice = 1;
    // Only the edit takes the path; the module gets it with the next GuardarModulo, and a
    // cancelled choice changes nothing.
    const TRespuestaArchivo r = ElegirArchivo(p);
    // The path keeps its letter case: it names the file.
    if (!r.fCancelado) EditImagen->setText(r.sRuta);
}

// Connected to clicked, which setChecked does not raise; so showing a module leaves its stored
// position alone, and only the user's click resets it to 0 or -1.
void TFormGesModulos::ChkMostrarClick()
{
    if (ChkMostrar->isChecked()) {
        cbPosMostrar->setEnabled(true);
        cbPosMostrar->setCurrentIndex(0);
        cbPosMostrarChange();
    } else {
        cbPosMostrar->setEnabled(false);
        cbPosMostrar->setCurrentIndex(-1);
        cbPosMostrarChange();
        // Set after cbPosMostrarChange, which has just disabled the box for index -1; without code
        // text centring stays available.
        ChkCentrar->setEnabled(true);
    }
}

// Index 1, "Izquierda", opens the text size; 2 and 3, "Arriba" and "Abajo", open centring; 0 and
// -1 close both. Callers that hide the code text enable ChkCentrar again after this call.
void TFormGesModulos::cbPosMostrarChange()
{
    const int i = cbPosMostrar->currentIndex();
    etamtext->setEnabled(i == 1);
    lbltamtext->setEnabled(i == 1);
    ChkCentrar->setEnabled(i == 2 || i == 3);
}

void TFormGesModulos::btnAyudaClick() { MostrarAyuda(10234); }

// Closes with Accepted and stores nothing itself. Whether the study was changed meanwhile is told
// by fGuardado and not by the result code.
void TFormGesModulos::btnCancelarClick() { accept(); }
