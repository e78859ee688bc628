#include "dialogs/fields/FRPropsCapturaImg.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/fields/ControlesCaptura.h"
#include "dialogs/fields/OpcionesCampo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    ConstruyeResolucion(this, g, Tr("Resolución"), ResolucionesCaptura(fVideo), ComboResolucion, EdtAncho, LabX, EdtAlto);
    auto* lc = new QLabel(Tr("Calidad"), this);
    lc->setObjectName(QStringLiteral("LabCalidad"));
    g->addWidget(lc, 2, 0);
    EdtCalidad = new QSpinBox(this);
    EdtCalidad->setObjectName(QStringLiteral("EdtCalidad"));
    EdtCalidad->setRange(1, 100);
    g->addWidget(EdtCalidad, 2, 1);
    raiz->addLayout(g);
    raiz->addLayout(FilaAyudaAceptar(this, btnAyuda, btnAceptar, btnCancelar));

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
    MuestraResolucionPersonalizada(ComboResolucion, EdtAncho, LabX, EdtAlto);
}

void TFormPropsCapturaImg::btnAceptarClick()
{
    int x = 0, y = 0;
    if (EsResolucionPersonalizada(ComboResolucion)) {
        if (!LeeResolucionPersonalizada(EdtAncho, EdtAlto, windowTitle(), x, y)) return;
    } else if (!LeeResolucion(ComboResolucion->currentText(), x, y)) {
        return;
    }
    nTamXImg = x;
    nTamYImg = y;
    nCalidad = EdtCalidad->value();
    accept();
}
