/*
 * Lets the user compose an action button from its kind, text, image and, for the assigning button,
 * a variable and value, and writes the resulting code into a text of the study. The combos enable
 * the fields that apply, Eleccion gathers the whole form into one record, and free functions check
 * that record and build the code from it. The code appears in MemoText as a preview. Only
 * btnTermClick changes the text: it checks and generates again, then stores, styles and places the
 * result.
 */
#include "dialogs/wizards/FRAsisBot.h"

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/DisposicionComponentes.h"
#include "editing/MediaEstudio.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "model/EstudioActual.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
QLineEdit* Caja(QWidget* padre, const char* sNombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(sNombre));
    return e;
}

// The index is set before the constructor connects any signal, so the starting choice runs no
// handler.
QComboBox* Lista(QWidget* padre, const char* sNombre, const QStringList& sl, int nIndice)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(sNombre));
    c->addItems(sl);
    c->setCurrentIndex(nIndice);
    return c;
}
}   // namespace

TFormAsisBot::TFormAsisBot(QWidget* padre, int nP, int nPr)
    : TAsistenteTexto(padre, nP, nPr, Tr("Asistente de creación de botones de acción"), 10228)
{
    setObjectName(QStringLiteral("FormAsisBot"));
    auto* capa = new QVBoxLayout(this);
    auto* columnas = new QHBoxLayout();
    auto* izq = new QVBoxLayout();
    auto* der = new QVBoxLayout();
    columnas->addLayout(izq, 1);
    columnas->addLayout(der, 1);
    capa->addLayout(columnas);

    auto* tipos = new QFormLayout();
    // Stays empty until FormShow fills it from aBotones.
    comboBoton = Lista(this, "comboBoton", {}, -1);
    Combotexto = Lista(this, "Combotexto", {Tr("Por defecto"), Tr("Sin texto"), Tr("Personalizado")}, 0);
    Comboimagen = Lista(this, "Comboimagen", {Tr("Por defecto"), Tr("Sin imagen"), Tr("Personalizada")}, 0);
    tipos->addRow(Tr("Tipo botón"), comboBoton);
    tipos->addRow(Tr("Texto:"), Combotexto);
    izq->addLayout(tipos);

    GrupTexto = new QGroupBox(Tr("Texto personalizado"), this);
    GrupTexto->setObjectName(QStringLiteral("GrupTexto"));
    auto* ct = new QVBoxLayout(GrupTexto);
    edittextoperso = Caja(GrupTexto, "edittextoperso");
    edittextoperso->setEnabled(false);
    ct->addWidget(edittextoperso);
    izq->addWidget(GrupTexto);

    auto* imagen = new QFormLayout();
    imagen->addRow(Tr("Imagen:"), Comboimagen);
    izq->addLayout(imagen);
    GrupImagen = new QGroupBox(Tr("Opciones imagen personalizada"), this);
    GrupImagen->setObjectName(QStringLiteral("GrupImagen"));
    auto* ci = new QFormLayout(GrupImagen);
    editImg = Caja(GrupImagen, "editImg");
    btnfichero = BotonPuntos(GrupImagen, "btnfichero");
    auto* fichero = new QHBoxLayout();
    fichero->addWidget(editImg, 1);
    fichero->addWidget(btnfichero);
    ci->addRow(fichero);
    ediancho = Caja(GrupImagen, "ediancho");
    // The box starts with its own caption as text; ComboimagenChange removes it when a custom
    // image is first chosen.
    ediancho->setText(Tr("Ancho"));
    Edialto = Caja(GrupImagen, "Edialto");
    Edialto->setText(Tr("Alto"));
    auto* tam = new QHBoxLayout();
    tam->addWidget(ediancho);
    tam->addWidget(Edialto);
    ci->addRow(Tr("Tamaño:"), tam);
    // Matches the starting index 0 of Comboimagen. No handler has run yet, so the state has to be
    // set by hand.
    for (QWidget* w : {static_cast<QWidget*>(editImg), static_cast<QWidget*>(btnfichero), static_cast<QWidget*>(ediancho),
                       static_cast<QWidget*>(Edialto)})
        w->setEnabled(false);
    izq->addWidget(GrupImagen);
    izq->addStretch();

    GrupAsignar = new QGroupBox(Tr("Asignar valor"), this);
    GrupAsignar->setObjectName(QStringLiteral("GrupAsignar"));
    auto* ca = new QFormLayout(GrupAsignar);
    ca->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    EdtVariable = Caja(GrupAsignar, "EdtVariable");
    EdtValor = Caja(GrupAsignar, "EdtValor");
    CmbEliminar = Lista(GrupAsignar, "CmbEliminar", {Tr("Sí"), Tr("No")}, 0);
    ca->addRow(Tr("Variable"), EdtVariable);
    ca->addRow(Tr("Valor"), EdtValor);
    ca->addRow(Tr("Eliminar valora anterior"), CmbEliminar);
    GrupAsignar->setEnabled(false);
    der->addWidget(GrupAsignar);
    der->addLayout(FilaEstilo());
    MemoText->setMinimumHeight(60);
    der->addWidget(MemoText, 1);
    btnAct = BotonDialogo(this, "btnAct", Tr("&Actualizar"));
    auto* act = new QHBoxLayout();
    act->addStretch();
    act->addWidget(btnAct);
    der->addLayout(act);
    capa->addLayout(FilaBotones());

    // Connected last, once every widget the handlers touch exists.
    connect(comboBoton, &QComboBox::currentIndexChanged, this, &TFormAsisBot::comboBotonChange);
    connect(Combotexto, &QComboBox::currentIndexChanged, this, &TFormAsisBot::CombotextoChange);
    connect(Comboimagen, &QComboBox::currentIndexChanged, this, &TFormAsisBot::ComboimagenChange);
    connect(btnfichero, &QPushButton::clicked, this, &TFormAsisBot::btnficheroClick);
    connect(btnAct, &QPushButton::clicked, this, &TFormAsisBot::btnActClick);
    connect(btnTerm, &QPushButton::clicked, this, &TFormAsisBot::btnTermClick);
}

void TFormAsisBot::FormShow()
{
    // The list is filled on the first showing only, so a later one keeps the chosen button.
    if (comboBoton->count() == 0) {
        // Qt selects the first item added to an empty combo. Without the blocker that would run
        // comboBotonChange and generate code for a button nobody picked; the index then goes back
        // to -1 so that the user has to choose.
        const QSignalBlocker b(comboBoton);
        for (const TEntradaBoton& e : aBotones) comboBoton->addItem(QString::fromUtf8(e.sNombre));
        comboBoton->setCurrentIndex(-1);
    }
    TAsistenteTexto::FormShow();
}

void TFormAsisBot::comboBotonChange()
{
    // The items were added in the order of aBotones, so the combo index is also the index of the
    // button and can be compared with nBotonAsignar.
    const bool fAsigna = comboBoton->currentIndex() == nBotonAsignar;
    if (fAsigna) {
        // The assigning button works only with custom text and the default image, so both are set
        // and then locked. Going back to another button unlocks the combos but leaves these
        // choices in them.
        Combotexto->setCurrentIndex(nTextoPerso);
        Comboimagen->setCurrentIndex(nImagenDefecto);
    }
    Combotexto->setEnabled(!fAsigna);
    Comboimagen->setEnabled(!fAsigna);
    GrupAsignar->setEnabled(fAsigna);
    // Called directly because setCurrentIndex emits nothing when the index does not change.
    CombotextoChange();
    // Runs without warnings: the user has just picked the kind and may not have filled in the
    // rest. If a part is missing, the preview keeps its earlier content.
    GeneraCodigoBoton(false);
}

void TFormAsisBot::CombotextoChange() { edittextoperso->setEnabled(Combotexto->currentIndex() == nTextoPerso); }

void TFormAsisBot::ComboimagenChange()
{
    const bool f = Comboimagen->currentIndex() == nImagenPerso;
    for (QWidget* w : {static_cast<QWidget*>(editImg), static_cast<QWidget*>(btnfichero), static_cast<QWidget*>(ediancho),
                       static_cast<QWidget*>(Edialto)})
        w->setEnabled(f);
    // Leaving the custom image only disables the fields; their contents come back if it is chosen
    // again.
    if (!f) return;
    // Clears the box only while it still holds the caption, so a size already typed survives.
    if (ediancho->text() == Tr("Ancho")) ediancho->clear();
    if (Edialto->text() == Tr("Alto")) Edialto->clear();
}

void TFormAsisBot::btnficheroClick()
{
    TPeticionArchivo p;
    p.sTitulo = windowTitle();
    p.sCarpeta = gComun.sCarpetaEstudios;
    p.slFiltros = {QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF Image (*.gif)"),
                   QStringLiteral("JPEG Image File (*.jpg)"),           QStringLiteral("JPEG Image File (*.jpeg)"),
                   QStringLiteral("Bitmaps (*.bmp)"),                   QStringLiteral("PNG Image (*.png)"),
                   QStringLiteral("Icons (*.ico)"),                     QStringLiteral("Enhanced Metafiles (*.emf)"),
                   QStringLiteral("Metafiles (*.wmf)")};
    p.nIndice = 1;
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    QString sRuta = r.sRuta;
    // The image has to be copied into the study first. If that fails, or the dialog was cancelled,
    // editImg keeps its earlier name.
    if (!CopiaImagenEstudio(sRuta, nullptr)) return;
    // Only the file name is kept, without the folder.
    editImg->setText(QFileInfo(sRuta).fileName());
}

// Takes the fields as they stand, including disabled ones, so whoever reads the record must look
// at nBoton, nTexto and nImagen first. nBoton is -1 while no button is chosen.
TEleccionBoton TFormAsisBot::Eleccion() const
{
    TEleccionBoton b;
    b.nBoton = comboBoton->currentIndex();
    b.nTexto = Combotexto->currentIndex();
    b.sTexto = edittextoperso->text();
    b.nImagen = Comboimagen->currentIndex();
    b.sImagen = editImg->text();
    b.sAncho = ediancho->text();
    b.sAlto = Edialto->text();
    b.sVariable = EdtVariable->text();
    b.sValor = EdtValor->text();
    b.fEliminar = CmbEliminar->currentIndex() == 0;
    return b;
}

bool TFormAsisBot::CompruebaAsignarValor()
{
    // The :: is needed: inside the class the plain name finds this method, which takes no
    // arguments and hides the free function. An empty result means accepted.
    const QString s = ::CompruebaAsignarValor(Eleccion());
    if (s.isEmpty()) return true;
    MostrarMensajeAviso(s, windowTitle());
    return false;
}

bool TFormAsisBot::GeneraCodigoBoton(bool fAvisar)
{
    const TEleccionBoton b = Eleccion();
    // Without a chosen button it fails silently, whatever fAvisar says.
    if (b.nBoton < 0) return false;
    const QString sMal = CompruebaPartesBoton(b);
    if (!sMal.isEmpty()) {
        if (fAvisar) MostrarMensajeAviso(sMal, windowTitle());
        return false;
    }
    // Replaces the whole preview, including anything typed into it by hand.
    MemoText->setPlainText(::GeneraCodigoBoton(b));
    return true;
}

// The assignment check comes first, and its failure skips the generation, so at most one warning
// is shown.
bool TFormAsisBot::btnActClick() { return CompruebaAsignarValor() && GeneraCodigoBoton(); }

void TFormAsisBot::btnTermClick()
{
    // Does nothing without a target text, a preview or a chosen button.
    if (!Text || MemoText->toPlainText().isEmpty() || comboBoton->currentIndex() < 0) return;
    // Generates again, so fields changed since the last preview are included. On failure the form
    // stays open and the text is untouched.
    if (!btnActClick()) return;
    // From here on the study's text changes, so every check has to come before this line.
    GuardaTextoConSaltos(*Text, MemoText->Texto().trimmed());
    AplicaEstiloTexto(*Text, EditEstilo->text(), 35, 15);
    PosicionaComponenteNuevo(nPag, nPre, Text, 1);
    Text->nTipo = 1;
    // Marks the study as modified before Acepta ends the assistant.
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    Acepta();
}
