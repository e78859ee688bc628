#include "dialogs/fields/FRPropsCapturaImg.h"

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
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

TFormPropsCapturaImg::TFormPropsCapturaImg(QWidget* formPadre, int nTamX, int nTamY, int nCal, const QString& Tip)
    : QDialog(formPadre), fVideo(Tip == QLatin1String("Vid"))
{
    setObjectName(QStringLiteral("FormPropsCapturaImg"));
    setWindowTitle(Tr("Propiedades imágen"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto* lr = new QLabel(Tr("Resolución"), this);
    lr->setObjectName(QStringLiteral("LabResolucion"));
    g->addWidget(lr, 0, 0);
    ComboResolucion = new QComboBox(this);
    ComboResolucion->setObjectName(QStringLiteral("ComboResolucion"));
    ComboResolucion->addItems(ResolucionesCaptura(fVideo));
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
    auto* lc = new QLabel(Tr("Calidad"), this);
    lc->setObjectName(QStringLiteral("LabCalidad"));
    g->addWidget(lc, 2, 0);
    EdtCalidad = new QSpinBox(this);
    EdtCalidad->setObjectName(QStringLiteral("EdtCalidad"));
    EdtCalidad->setRange(1, 100);
    g->addWidget(EdtCalidad, 2, 1);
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

    const int i = IndiceResolucion(fVideo, nTamX, nTamY);
    ComboResolucion->setCurrentIndex(i);
    if (i == ComboResolucion->count() - 1) {
        EdtAncho->setText(QString::number(nTamX));
        EdtAlto->setText(QString::number(nTamY));
    }
    EdtCalidad->setValue(nCal);
    nTamXImg = nTamX;
    nTamYImg = nTamY;
    nCalidad = nCal;
    ComboResolucionChange();
    connect(ComboResolucion, &QComboBox::currentIndexChanged, this, &TFormPropsCapturaImg::ComboResolucionChange);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPropsCapturaImg::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10232); });
}

void TFormPropsCapturaImg::ComboResolucionChange()
{
    const bool f = ComboResolucion->currentIndex() == ComboResolucion->count() - 1;
    EdtAncho->setVisible(f);
    LabX->setVisible(f);
    EdtAlto->setVisible(f);
}

void TFormPropsCapturaImg::btnAceptarClick()
{
    int x = 0, y = 0;
    if (ComboResolucion->currentIndex() == ComboResolucion->count() - 1) {
        bool f1 = false, f2 = false;
        x = EdtAncho->text().toInt(&f1);
        y = EdtAlto->text().toInt(&f2);
        if (!f1 || !f2) {
            MostrarMensajeAviso(Tr("El ancho y el alto deben ser números enteros"), windowTitle());
            return;
        }
    } else if (!LeeResolucion(ComboResolucion->currentText(), x, y)) {
        return;
    }
    nTamXImg = x;
    nTamYImg = y;
    nCalidad = EdtCalidad->value();
    accept();
}
