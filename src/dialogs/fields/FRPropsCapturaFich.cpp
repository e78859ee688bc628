#include "dialogs/fields/FRPropsCapturaFich.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/fields/ControlesCaptura.h"
#include "dialogs/fields/OpcionesCampo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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
    ConstruyeResolucion(this, g, Tr("Resolución imagenes:"), QStringList{Tr("No alterar resolución")} + ResolucionesCaptura(false),
                        ComboResolucion, EdtAncho, LabX, EdtAlto);
    auto* lt = new QLabel(Tr("Tamaño del archivo:"), this);
    lt->setObjectName(QStringLiteral("LabLimite"));
    g->addWidget(lt, 2, 0);
    EdtLimite = new QLineEdit(this);
    EdtLimite->setObjectName(QStringLiteral("EdtLimite"));
    EdtLimite->setValidator(EdtAncho->validator());
    g->addWidget(EdtLimite, 2, 1);
    auto* lm = new QLabel(Tr("Mb."), this);
    lm->setObjectName(QStringLiteral("LabMb"));
    g->addWidget(lm, 2, 2);
    raiz->addLayout(g);
    raiz->addLayout(FilaAyudaAceptar(this, btnAyuda, btnAceptar, btnCancelar));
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
    if (EsResolucionPersonalizada(ComboResolucion)) {
        EdtAncho->setText(QString::number(nTamXImg));
        EdtAlto->setText(QString::number(nTamYImg));
    }
    EdtLimite->setText(nLimiteMegas > 0 ? QString::number(nLimiteMegas) : QString());
    ComboResolucionChange();
}

void TFormPropsCapturaFich::ComboResolucionChange()
{
    MuestraResolucionPersonalizada(ComboResolucion, EdtAncho, LabX, EdtAlto);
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
    if (EsResolucionPersonalizada(ComboResolucion)) {
        if (!LeeResolucionPersonalizada(EdtAncho, EdtAlto, windowTitle(), x, y)) return;
    } else if (i > 0) {
        LeeResolucion(ComboResolucion->currentText(), x, y);
    }
    sExt = RadioPersonalizar->isChecked() ? lineas.join(u',') : QString();
    nTamXImg = x;
    nTamYImg = y;
    if (!EdtLimite->text().isEmpty()) nLimiteMegas = EdtLimite->text().toInt();
    accept();
}
