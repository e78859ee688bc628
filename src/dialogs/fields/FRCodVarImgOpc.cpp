#include "dialogs/fields/FRCodVarImgOpc.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

enum { nDerecha = 0, nIzquierda = 1, nArriba = 2, nAbajo = 3 };

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    return b;
}

}   // namespace

TFormCodVarImgOpc::TFormCodVarImgOpc(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormCodVarImgOpc"));
    setWindowTitle(Tr("Opciones imagenes de codigos"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edTam = new QSpinBox(this);
    edTam->setObjectName(QStringLiteral("edTam"));
    edTam->setRange(20, 10000);
    form->addRow(Tr("Tamaño imágenes"), edTam);
    cbMostrarCod = new QCheckBox(Tr("Mostrar texto de códigos"), this);
    cbMostrarCod->setObjectName(QStringLiteral("cbMostrarCod"));
    form->addRow(cbMostrarCod);
    cbAlineacion = new QComboBox(this);
    cbAlineacion->setObjectName(QStringLiteral("cbAlineacion"));
    cbAlineacion->addItems({Tr("Derecha"), Tr("Izquierda"), Tr("Arriba"), Tr("Abajo")});
    form->addRow(Tr("Alineación"), cbAlineacion);
    edTamText = new QLineEdit(this);
    edTamText->setObjectName(QStringLiteral("edTamText"));
    edTamText->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edTamText));
    form->addRow(Tr("Tamaño texto %"), edTamText);
    cbCentrar = new QCheckBox(Tr("Centrar imagen"), this);
    cbCentrar->setObjectName(QStringLiteral("cbCentrar"));
    form->addRow(cbCentrar);
    cbZoom = new QCheckBox(Tr("Zoom"), this);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    form->addRow(cbZoom);
    raiz->addLayout(form);
    auto* pie = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);
    // Any change of the two controls, by hand or set in code, runs its handler.
    connect(cbMostrarCod, &QCheckBox::toggled, this, &TFormCodVarImgOpc::cbMostrarCodClick);
    connect(cbAlineacion, &QComboBox::currentIndexChanged, this, &TFormCodVarImgOpc::cbAlineacionChange);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10181); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCodVarImgOpc::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCodVarImgOpc::Cargar(int nT, bool fMostrar, bool fZoom, int nPos, int nTamT, bool fCentrar)
{
    nTam = nT;
    fMostrarCod = fMostrar;
    fMostrarZoom = fZoom;
    nPosMostrarCod = nPos;
    nTamText = nTamT;
    fCentrarCod = fCentrar;
    const QSignalBlocker b1(cbMostrarCod), b2(cbAlineacion);
    edTam->setValue(nT);
    cbMostrarCod->setChecked(fMostrar);
    cbZoom->setChecked(fZoom);
    cbCentrar->setChecked(fCentrar);
    cbAlineacion->setCurrentIndex(nPos >= 0 && nPos <= nAbajo ? nPos : -1);
    edTamText->setText(QString::number(nTamT < 0 ? 0 : nTamT));
    cbAlineacion->setEnabled(fMostrar);
    edTamText->setEnabled(fMostrar && cbAlineacion->currentIndex() == nIzquierda);
}

void TFormCodVarImgOpc::cbMostrarCodClick()
{
    const bool f = cbMostrarCod->isChecked();
    cbAlineacion->setEnabled(f);
    cbAlineacion->setCurrentIndex(f ? nDerecha : -1);
    if (!f) cbCentrar->setEnabled(true);
    cbAlineacionChange();
}

void TFormCodVarImgOpc::cbAlineacionChange()
{
    const int n = cbAlineacion->currentIndex();
    edTamText->setEnabled(n == nIzquierda);
    if (cbMostrarCod->isChecked()) cbCentrar->setEnabled(n == nArriba || n == nAbajo);
}

bool TFormCodVarImgOpc::Aceptar()
{
    const bool fMostrar = cbMostrarCod->isChecked();
    const int nPos = cbAlineacion->currentIndex();
    int nTexto = -1;
    if (fMostrar && nPos == nIzquierda) {
        bool fOk = false;
        nTexto = edTamText->text().toInt(&fOk);
        if (!fOk || nTexto == 0) {
            MostrarMensajeAviso(Tr("Tamaño incorrecto"), windowTitle());
            return false;
        }
    }
    nTam = edTam->value();
    fMostrarCod = fMostrar;
    fMostrarZoom = cbZoom->isChecked();
    if (fMostrar) {
        nPosMostrarCod = nPos;
        nTamText = nTexto;
    } else {
        nPosMostrarCod = -1;   // the text size stays as it was
    }
    fCentrarCod = cbCentrar->isChecked();
    return true;
}

void TFormCodVarImgOpc::btnAceptarClick()
{
    if (Aceptar()) accept();
}
