#include "dialogs/fields/FRPropsCapturaFich.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/fields/OpcionesCampo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Entry 0 "No alterar resolución", then the image sizes, "Personalizado" last.
int EntradaPersonalizada(const QComboBox* c) { return c->count() - 1; }

}   // namespace

TFormPropsCapturaFich::TFormPropsCapturaFich(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormPropsCapturaFich"));
    setWindowTitle(Tr("Opciones subir ficheros"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    RadioTodas = new QRadioButton(Tr("Admitir todas las extensiones de fichero"), this);
    RadioTodas->setObjectName(QStringLiteral("RadioTodas"));
    RadioTodas->setChecked(true);
    RadioPersonalizar = new QRadioButton(Tr("Personalizar extensiones de fichero:"), this);
    RadioPersonalizar->setObjectName(QStringLiteral("RadioPersonalizar"));
    raiz->addWidget(RadioTodas);
    raiz->addWidget(RadioPersonalizar);
    auto* ext = new QHBoxLayout;
    auto* col = new QVBoxLayout;
    LabAyudaExt = new QLabel(Tr("Escriba una extension (.ext) por linea"), this);
    LabAyudaExt->setObjectName(QStringLiteral("LabAyudaExt"));
    MemoExt = new QPlainTextEdit(this);
    MemoExt->setObjectName(QStringLiteral("MemoExt"));
    MemoExt->setEnabled(false);
    col->addWidget(LabAyudaExt);
    col->addWidget(MemoExt);
    ext->addLayout(col);
    LabExtensiones = new QLabel(this);
    LabExtensiones->setObjectName(QStringLiteral("LabExtensiones"));
    LabExtensiones->setTextFormat(Qt::RichText);
    LabExtensiones->setText(QStringLiteral("<b>") + Tr("Imágenes") + QStringLiteral(":</b> .png .gif .jpg .jpeg .bmp<br><b>") +
                            Tr("Vídeo") + QStringLiteral(":</b> .mp4 .webm .mpeg .avi .wmv<br><b>") + Tr("Sonido") +
                            QStringLiteral(":</b> .mp3 .ogg .wav .wma<br><b>") + Tr("Otros") +
                            QStringLiteral(":</b> .pdf .xls .xlsx .odt .ods .doc .docx"));
    ext->addWidget(LabExtensiones);
    raiz->addLayout(ext);
    auto* g = new QGridLayout;
    auto* lr = new QLabel(Tr("Resolución imagenes:"), this);
    lr->setObjectName(QStringLiteral("LabResolucion"));
    g->addWidget(lr, 0, 0);
    ComboResolucion = new QComboBox(this);
    ComboResolucion->setObjectName(QStringLiteral("ComboResolucion"));
    ComboResolucion->addItem(Tr("No alterar resolución"));
    ComboResolucion->addItems(ResolucionesCaptura(false));
    g->addWidget(ComboResolucion, 0, 1, 1, 3);
    auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this);
    EdtAncho = new QLineEdit(this);
    EdtAncho->setObjectName(QStringLiteral("EdtAncho"));
    EdtAncho->setValidator(digitos);
    LabX = new QLabel(QStringLiteral("X"), this);
    LabX->setObjectName(QStringLiteral("LabX"));
    EdtAlto = new QLineEdit(this);
    EdtAlto->setObjectName(QStringLiteral("EdtAlto"));
    EdtAlto->setValidator(digitos);
    g->addWidget(EdtAncho, 1, 1);
    g->addWidget(LabX, 1, 2);
    g->addWidget(EdtAlto, 1, 3);
    auto* lt = new QLabel(Tr("Tamaño del archivo:"), this);
    lt->setObjectName(QStringLiteral("LabLimite"));
    g->addWidget(lt, 2, 0);
    EdtLimite = new QLineEdit(this);
    EdtLimite->setObjectName(QStringLiteral("EdtLimite"));
    EdtLimite->setValidator(digitos);
    g->addWidget(EdtLimite, 2, 1);
    auto* lm = new QLabel(Tr("Mb."), this);
    lm->setObjectName(QStringLiteral("LabMb"));
    g->addWidget(lm, 2, 2);
    raiz->addLayout(g);
    auto* abajo = new QHBoxLayout;
    btnAyuda = new QPushButton(QStringLiteral("?"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    abajo->addWidget(btnAyuda);
    abajo->addStretch();
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    raiz->addLayout(abajo);
    ComboResolucion->setCurrentIndex(0);
    ComboResolucionChange();

    connect(RadioPersonalizar, &QRadioButton::toggled, MemoExt, &QWidget::setEnabled);
    connect(ComboResolucion, &QComboBox::currentIndexChanged, this, &TFormPropsCapturaFich::ComboResolucionChange);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPropsCapturaFich::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10231); });
}

void TFormPropsCapturaFich::Mostrar()
{
    if (!sExt.isEmpty()) {
        RadioPersonalizar->setChecked(true);
        MemoExt->setPlainText(sExt.split(u',').join(u'\n'));
    } else {
        RadioTodas->setChecked(true);
        MemoExt->clear();
    }
    int i = 0;
    if (nTamXImg != 0 || nTamYImg != 0) i = IndiceResolucion(false, nTamXImg, nTamYImg) + 1;
    ComboResolucion->setCurrentIndex(i);
    if (i == EntradaPersonalizada(ComboResolucion)) {
        EdtAncho->setText(QString::number(nTamXImg));
        EdtAlto->setText(QString::number(nTamYImg));
    }
    EdtLimite->setText(nLimiteMegas > 0 ? QString::number(nLimiteMegas) : QString());
    ComboResolucionChange();
}

void TFormPropsCapturaFich::ComboResolucionChange()
{
    const bool f = ComboResolucion->currentIndex() == EntradaPersonalizada(ComboResolucion);
    EdtAncho->setVisible(f);
    LabX->setVisible(f);
    EdtAlto->setVisible(f);
}

void TFormPropsCapturaFich::btnAceptarClick()
{
    const QStringList lineas = LineasExtensiones(MemoExt->toPlainText());
    if (RadioPersonalizar->isChecked()) {
        const QString sAviso = CompruebaExtensiones(lineas);
        if (!sAviso.isEmpty()) {
            MostrarMensajeAviso(sAviso, windowTitle());
            return;
        }
    }
    int x = 0, y = 0;
    const int i = ComboResolucion->currentIndex();
    if (i == EntradaPersonalizada(ComboResolucion)) {
        bool f1 = false, f2 = false;
        x = EdtAncho->text().toInt(&f1);
        y = EdtAlto->text().toInt(&f2);
        if (!f1 || !f2) {
            MostrarMensajeAviso(Tr("El ancho y el alto deben ser números enteros"), windowTitle());
            return;
        }
    } else if (i > 0) {
        LeeResolucion(ComboResolucion->currentText(), x, y);
    }
    sExt = RadioPersonalizar->isChecked() ? lineas.join(u',') : QString();
    nTamXImg = x;
    nTamYImg = y;
    if (!EdtLimite->text().isEmpty()) nLimiteMegas = EdtLimite->text().toInt();
    accept();
}
