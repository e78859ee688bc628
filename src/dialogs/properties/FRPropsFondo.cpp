/*
 * Edits the background of a question panel as one of three exclusive choices: none, a CSS class or
 * an image. FormShow copies the question's extra data into the controls at each show, and
 * btnAceptarClick checks the controls and writes them back, so Preg and OpcSistema must be set
 * before the dialog is shown. The combo boxes are tied to the stored numbers by position, with the
 * stored value one below the index. Images are copied first into the folder that belongs to the
 * background, and only the bare file name is kept.
 */
#include "dialogs/properties/FRPropsFondo.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Imagenes.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "model/EstudioActual.h"
#include "editing/MediaEstudio.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Translates each text and keeps the order. The order matters, because the index in the list is
// what gets stored.
QStringList Nombres(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l) r << Tr(s);
    return r;
}
// Returns the same pointer with its own type, so a control can be created, named and assigned in
// one expression.
template <class W>
W* Nombrado(W* w, const char* s)
{
    w->setObjectName(QLatin1String(s));
    return w;
}
}   // namespace

TFormPropsFondo::TFormPropsFondo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPropsFondo"));
    setWindowTitle(Tr("Propiedades de fondo "));
    OpcSistema = false;
    auto* v = new QVBoxLayout(this);
    // The three radio buttons share the dialog as parent, which is what makes them exclusive in
    // Qt.
    rbninguno = Nombrado(new QRadioButton(Tr("Ninguno"), this), "rbninguno");
    rbninguno->setChecked(true);
    v->addWidget(rbninguno);
    auto* he = new QHBoxLayout();
    rbestilo = Nombrado(new QRadioButton(Tr("Estilo"), this), "rbestilo");
    EditEstilo = Nombrado(new QLineEdit(this), "EditEstilo");
    EditEstilo->setReadOnly(true);
    btnEstiloPelda = Nombrado(new QPushButton(QStringLiteral("..."), this), "btnEstiloPelda");
    he->addWidget(rbestilo);
    he->addWidget(EditEstilo, 1);
    he->addWidget(btnEstiloPelda);
    v->addLayout(he);
    rbImagen = Nombrado(new QRadioButton(Tr("Imagen"), this), "rbImagen");
    v->addWidget(rbImagen);
    groupimg = Nombrado(new QGroupBox(this), "groupimg");
    auto* g = new QGridLayout(groupimg);
    BtnImagen2 = Nombrado(new QPushButton(QStringLiteral("..."), groupimg), "BtnImagen2");
    EditFichImg = Nombrado(new QLineEdit(groupimg), "EditFichImg");
    EditFichImg->setReadOnly(true);
    g->addWidget(EditFichImg, 0, 0, 1, 3);
    g->addWidget(BtnImagen2, 0, 3);
    LabelTam = Nombrado(new QLabel(Tr("Tamaño:"), groupimg), "LabelTam");
    cbsize = Nombrado(new QComboBox(groupimg), "cbsize");
    // Stored sizes run from -1 to 2: "Original" is index 0 and stored as -1, "Personalizado" is
    // index 3 and stored as 2. Inserting an item in the middle would change the meaning of saved
    // studies.
    cbsize->addItems(Nombres({"Original", "Ajustado", "Completo", "Personalizado"}));
    LabelPos = Nombrado(new QLabel(Tr("Posición:"), groupimg), "LabelPos");
    cbposition = Nombrado(new QComboBox(groupimg), "cbposition");
    // Nine items, stored as -1 to 7; the same shift by one applies to cbrepeat, stored as -1 to 2.
    cbposition->addItems(Nombres({"izquierda arriba", "izquierda centro", "izquierda abajo", "derecha arriba", "derecha centro",
                                  "derecha abajo", "centro arriba", "centro", "centro abajo"}));
    LabelRep = Nombrado(new QLabel(Tr("Repetición:"), groupimg), "LabelRep");
    cbrepeat = Nombrado(new QComboBox(groupimg), "cbrepeat");
    cbrepeat->addItems(Nombres({"Desactivada", "Repetir", "Repetir X", "Repetir Y"}));
    LabelAncho = Nombrado(new QLabel(Tr("Ancho:"), groupimg), "LabelAncho");
    eWidth = Nombrado(new QLineEdit(groupimg), "eWidth");
    LabelAlto = Nombrado(new QLabel(Tr("Alto:"), groupimg), "LabelAlto");
    eheight = Nombrado(new QLineEdit(groupimg), "eheight");
    btntamreal = Nombrado(new QPushButton(Tr("Tamaño real"), groupimg), "btntamreal");
    g->addWidget(LabelTam, 1, 0);
    g->addWidget(cbsize, 1, 1, 1, 3);
    g->addWidget(LabelAncho, 2, 0);
    g->addWidget(eWidth, 2, 1);
    g->addWidget(LabelAlto, 2, 2);
    g->addWidget(eheight, 2, 3);
    g->addWidget(btntamreal, 3, 1, 1, 3);
    g->addWidget(LabelPos, 4, 0);
    g->addWidget(cbposition, 4, 1, 1, 3);
    g->addWidget(LabelRep, 5, 0);
    g->addWidget(cbrepeat, 5, 1, 1, 3);
    v->addWidget(groupimg);
    auto* hb = new QHBoxLayout();
    btnAyuda = Nombrado(new QPushButton(Tr("Ayuda"), this), "btnAyuda");
    btnAceptar = Nombrado(new QPushButton(Tr("&Aceptar"), this), "btnAceptar");
    btnCancelar = Nombrado(new QPushButton(Tr("&Cancelar"), this), "btnCancelar");
    hb->addWidget(btnAyuda);
    hb->addStretch(1);
    hb->addWidget(btnAceptar);
    hb->addWidget(btnCancelar);
    // Push buttons in a QDialog are auto-default, so without this Enter in a width or height field
    // would press one of them.
    for (QPushButton* b : {btnAyuda, btnAceptar, btnCancelar, btnEstiloPelda, BtnImagen2, btntamreal}) b->setAutoDefault(false);
    v->addLayout(hb);
    cbsize->setCurrentIndex(0);
    cbposition->setCurrentIndex(0);
    cbrepeat->setCurrentIndex(0);
    // The clicked signal comes only from the user, not from setChecked, so FormShow has to call
    // HabilitarControles itself.
    for (QRadioButton* r : {rbninguno, rbestilo, rbImagen}) connect(r, &QRadioButton::clicked, this, &TFormPropsFondo::HabilitarControles);
    connect(cbsize, &QComboBox::currentIndexChanged, this, &TFormPropsFondo::cbsizeChange);
    connect(BtnImagen2, &QPushButton::clicked, this, &TFormPropsFondo::BtnImagen2Click);
    connect(btntamreal, &QPushButton::clicked, this, &TFormPropsFondo::btntamrealClick);
    connect(btnEstiloPelda, &QPushButton::clicked, this, &TFormPropsFondo::btnEstiloPeldaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPropsFondo::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing has fired the handlers yet, so both are run once to match the enabled state to the
    // initial choices.
    HabilitarControles();
    cbsizeChange();
}

// Hidden widgets take no room in a Qt layout, which is what closes the gap.
void TFormPropsFondo::SinEstilo()
{
    rbestilo->hide();
    EditEstilo->hide();
    btnEstiloPelda->hide();
}

// The controls are filled before the base class handles the event, so the values are in place when
// the window appears.
void TFormPropsFondo::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

// Starts from "Ninguno" and moves to another option only if the question holds an image or a
// class. Without a question just the enabled state is refreshed.
void TFormPropsFondo::FormShow()
{
    rbninguno->setChecked(true);
    if (!Preg) {
        HabilitarControles();
        return;
    }
    const TPreguntaExtra& x = Preg->DameExtra();
    if (!x.sFondoImagen.isEmpty()) {
        rbImagen->setChecked(true);
        EditFichImg->setText(x.sFondoImagen);
        // Stored value to index: -1 becomes 0 and 2 becomes 3. The clamp keeps an out-of-range
        // number from selecting nothing.
        cbsize->setCurrentIndex(std::clamp(x.nFondoSize + 1, 0, 3));
        // Width and height have a meaning only for the custom size, stored as 2.
        if (x.nFondoSize == 2) {
            eWidth->setText(QString::number(x.nFondoWidth));
            eheight->setText(QString::number(x.nFondoHeight));
        }
        // Called explicitly because setCurrentIndex sends no signal when the index does not
        // change.
        cbsizeChange();
        cbposition->setCurrentIndex(std::clamp(x.nFondoPosition + 1, 0, 8));
        cbrepeat->setCurrentIndex(std::clamp(x.nFondoRepeat + 1, 0, 3));
    }
    // Tested after the image, so if both are stored the class wins: checking rbestilo unchecks
    // rbImagen.
    if (!x.sClaseFondo.isEmpty()) {
        rbestilo->setChecked(true);
        EditEstilo->setText(x.sClaseFondo);
    }
    HabilitarControles();
}

void TFormPropsFondo::HabilitarControles()
{
    // The width, height and real-size controls are left out here, since they follow the chosen
    // size in cbsizeChange.
    const bool fEstilo = rbestilo->isChecked(), fImagen = rbImagen->isChecked();
    EditEstilo->setEnabled(fEstilo);
    btnEstiloPelda->setEnabled(fEstilo);
    // The casts give the list a single element type; pointers to different classes would not let
    // the compiler deduce one.
    for (QWidget* w : {static_cast<QWidget*>(LabelTam), static_cast<QWidget*>(LabelPos), static_cast<QWidget*>(LabelRep),
                       static_cast<QWidget*>(cbsize), static_cast<QWidget*>(cbposition), static_cast<QWidget*>(cbrepeat),
                       static_cast<QWidget*>(BtnImagen2)})
        w->setEnabled(fImagen);
}

void TFormPropsFondo::cbsizeChange()
{
    // Index 3 is "Personalizado", the one size that takes its own width and height.
    const bool f = cbsize->currentIndex() == 3;
    for (QWidget* w : {static_cast<QWidget*>(eWidth), static_cast<QWidget*>(LabelAncho), static_cast<QWidget*>(eheight),
                       static_cast<QWidget*>(LabelAlto), static_cast<QWidget*>(btntamreal)})
        w->setEnabled(f);
}

// Chooses the templates folder for the program options, else the current study's folder under
// sCarpetaEstudios if it exists, else gEdicion.sDirEstudio. With "D:\estudios" and the code ABC
// the result is "D:/estudios/ABC/". Callers append a file name directly, so the final slash is
// required.
QString TFormPropsFondo::CarpetaImagen() const
{
    if (OpcSistema) return gComun.sCarpetaPrograma + QStringLiteral("templates/");
    const TEstudioQue* e = DameEstudio();
    QString s = QDir::fromNativeSeparators(gComun.sCarpetaEstudios);
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    // Both a loaded study and an existing folder are needed; otherwise the editing folder is used.
    if (e && !s.isEmpty() && QFileInfo(s + e->sCodigo).isDir()) return s + e->sCodigo + QLatin1Char('/');
    return gEdicion.sDirEstudio;
}

// Lets the user pick an image, copies it to the background's folder and shows its name. Cancelling
// or a failed copy leaves the field as it was.
void TFormPropsFondo::BtnImagen2Click()
{
    TPeticionArchivo p;
    p.sTitulo = windowTitle();
    if (!OpcSistema) p.sCarpeta = CarpetaImagen();
    p.slFiltros = {QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"), QStringLiteral("GIF (*.gif)"),
                   QStringLiteral("JPEG (*.jpg *.jpeg)"), QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG (*.png)"),
                   QStringLiteral("Iconos (*.ico)"), QStringLiteral("Enhanced Metafiles (*.emf)"),
                   QStringLiteral("Metafiles (*.wmf)"), Tr("Todos los archivos (*.*)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    // The answer is const and the copy call gets this local variable instead; the name shown below
    // is read from it after the copy.
    QString sRuta = r.sRuta;
    bool fOK;
    if (OpcSistema) {
        const QString sDestino = CarpetaImagen();
        // The templates folder may not exist yet, so it is created before copying.
        QDir().mkpath(sDestino);
        fOK = CopiaImagenEstudio(sRuta, nullptr, sDestino);
    } else {
        fOK = CopiaImagenEstudio(sRuta, nullptr);
    }
    if (!fOK) return;
    EditFichImg->setText(QFileInfo(sRuta).fileName());
}

// Fills width and height with the pixel size of the chosen image, after asking. The dialog values
// change only when the size could be read.
void TFormPropsFondo::btntamrealClick()
{
    const QString sNombre = EditFichImg->text();
    // A name with a folder part counts as missing.
    if (sNombre.isEmpty() || !EsNombreArchivoPlano(sNombre)) return;
    // The path is built from the name the lookup returns, not from the text in the field, as the
    // two may differ in case.
    const QString sArchivo = BuscarEntradaSinMayusculas(CarpetaImagen(), sNombre);
    if (sArchivo.isEmpty() || !QFileInfo(CarpetaImagen() + sArchivo).isFile()) return;
    if (MostrarMensajeSiNo(Tr("¿Restaurar tamaño original de la imagen?"), windowTitle()) != nResSi) return;
    // QImageReader can usually tell the size without decoding the whole picture; an invalid size
    // means the format or file gave none.
    const QSize t = QImageReader(CarpetaImagen() + sArchivo).size();
    if (!t.isValid()) return;
    eWidth->setText(QString::number(t.width()));
    eheight->setText(QString::number(t.height()));
}

void TFormPropsFondo::btnEstiloPeldaClick()
{
    // The same map carries the current class in and the chosen one out; it is read back only when
    // the selector was accepted.
    QVariantMap m;
    m.insert(QStringLiteral("sEstilSel"), EditEstilo->text());
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, m) == QDialog::Accepted)
        EditEstilo->setText(m.value(QStringLiteral("sEstilSel")).toString());
}

// Each branch finishes its checks before assigning anything to the extra data, so a warning leaves
// the stored background unchanged and the dialog open.
void TFormPropsFondo::btnAceptarClick()
{
    if (!Preg) return;
    TPreguntaExtra& x = Preg->CreaExtra();
    // Resets the image fields to -1, the stored form of the first item in each combo box.
    auto sinImagen = [&x] {
        x.sFondoImagen.clear();
        x.nFondoSize = x.nFondoWidth = x.nFondoHeight = x.nFondoPosition = x.nFondoRepeat = -1;
    };
    if (rbImagen->isChecked()) {
        if (EditFichImg->text().isEmpty()) {
            MostrarMensajeAviso(Tr("El fichero no contine una imagen válida,"), windowTitle());
            return;
        }
        int nAncho = 0, nAlto = 0;
        // Index back to stored value, the reverse of FormShow: "Personalizado" at index 3 gives 2.
        const int nSize = cbsize->currentIndex() - 1;
        if (nSize == 2) {
            bool f = false;
            // Surrounding spaces are accepted, but "300px" or an empty field fails the conversion
            // and stops here.
            nAncho = eWidth->text().trimmed().toInt(&f);
            if (!f) {
                MostrarMensajeAviso(Tr("El valor de ancho es incorrecto"), windowTitle());
                return;
            }
            nAlto = eheight->text().trimmed().toInt(&f);
            if (!f) {
                MostrarMensajeAviso(Tr("El valor de alto es incorrecto"), windowTitle());
                return;
            }
        }
        // Image and class exclude each other, and FormShow would prefer a leftover class, so it is
        // cleared before the image is stored.
        x.sClaseFondo.clear();
        x.sFondoImagen = EditFichImg->text();
        x.nFondoSize = nSize;
        x.nFondoPosition = cbposition->currentIndex() - 1;
        x.nFondoRepeat = cbrepeat->currentIndex() - 1;
        if (nSize == 2) {
            x.nFondoWidth = nAncho;
            x.nFondoHeight = nAlto;
        }
    } else if (rbestilo->isChecked()) {
        if (EditEstilo->text().isEmpty()) {
            MostrarMensajeAviso(Tr("Debe seleccionar por lo menos un estilo a aplicar"), windowTitle());
            return;
        }
        // The opposite case: the image data must go when a class takes over.
        sinImagen();
        x.sClaseFondo = EditEstilo->text();
    } else {
        sinImagen();
        x.sClaseFondo.clear();
    }
    // Reached only after one of the three choices has been stored.
    accept();
}
