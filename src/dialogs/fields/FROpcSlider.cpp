#include "dialogs/fields/FROpcSlider.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/fields/ControlesCaptura.h"
#include "dialogs/fields/OpcionesCampo.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The box's lines; a break after the last line ends it and adds no line.
QStringList Lineas(const QPlainTextEdit* m)
{
    QString s = m->toPlainText();
    if (s.endsWith(u'\n')) s.chop(1);
    if (s.isEmpty()) return {};
    return s.split(u'\n');
}

void MostrarLado(TFormOpcSlider::TLado& l, int nEti, const QString& sEti, int nEscala)
{
    l.ChkEtiquetas->setChecked(nEti != -1);
    if (nEti >= 0 && nEti <= 2) l.Radios[nEti]->setChecked(true);
    l.MemoEtiquetas->setPlainText(nEti == 0 && !sEti.isEmpty() ? sEti.split(u';').join(u'\n') : QString());
    l.ChkEscala->setChecked(nEscala == 1);
}

void GuardarLado(const TFormOpcSlider::TLado& l, int& nEti, QString& sEti, int& nEscala)
{
    if (!l.ChkEtiquetas->isChecked()) {
        nEti = -1;
        sEti.clear();
        nEscala = -1;
        return;
    }
    nEti = l.RadioTipo->checkedId();
    sEti = nEti == 0 ? Lineas(l.MemoEtiquetas).join(u';') : QString();
    nEscala = l.ChkEscala->isChecked() ? 1 : -1;
}

}   // namespace

TFormOpcSlider::TFormOpcSlider(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOpcSlider"));
    setWindowTitle(Tr("Opciones método Slider"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    auto* lados = new QHBoxLayout;
    Sup = CrearLado(Tr("Mostrar etiquetas superiores"), Tr("Mostrar marcas de escala superior"), "Sup");
    Inf = CrearLado(Tr("Mostrar etiquetas inferiores"), Tr("Mostrar marcas de escala inferior"), "Inf");
    for (TLado* l : {&Sup, &Inf}) {
        auto* c = new QVBoxLayout;
        c->addWidget(l->ChkEtiquetas);
        c->addWidget(l->GrupoTipo);
        c->addWidget(l->MemoEtiquetas);
        c->addWidget(l->ChkEscala);
        lados->addLayout(c);
    }
    raiz->addLayout(lados);
    auto* vi = new QHBoxLayout;
    auto* lv = new QLabel(Tr("Valor inicial:"), this);
    lv->setObjectName(QStringLiteral("LabValIni"));
    EdtValIni = new QLineEdit(this);
    EdtValIni->setObjectName(QStringLiteral("EdtValIni"));
    ChkMostrarVal = new QCheckBox(Tr("Mostrar valor al interacturar"), this);
    ChkMostrarVal->setObjectName(QStringLiteral("ChkMostrarVal"));
    vi->addWidget(lv);
    vi->addWidget(EdtValIni);
    vi->addWidget(ChkMostrarVal);
    raiz->addLayout(vi);
    raiz->addLayout(FilaAyudaAceptar(this, btnAyuda, btnAceptar, btnCancelar));
    connect(btnAceptar, &QPushButton::clicked, this, &TFormOpcSlider::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10192); });
    Habilitar();
}

TFormOpcSlider::TLado TFormOpcSlider::CrearLado(const QString& sEtiquetas, const QString& sEscala, const char* sSufijo)
{
    const QString s = QLatin1String(sSufijo);
    TLado l;
    l.ChkEtiquetas = new QCheckBox(sEtiquetas, this);
    l.ChkEtiquetas->setObjectName(QStringLiteral("ChkEtiquetas") + s);
    l.GrupoTipo = new QGroupBox(this);
    l.GrupoTipo->setObjectName(QStringLiteral("GrupoTipo") + s);
    auto* lg = new QVBoxLayout(l.GrupoTipo);
    l.RadioTipo = new QButtonGroup(this);
    const QString captions[] = {Tr("Personalizadas"), Tr("Texto códigos"), Tr("Imágenes códigos")};
    for (int i = 0; i < 3; ++i) {
        l.Radios[i] = new QRadioButton(captions[i], l.GrupoTipo);
        l.Radios[i]->setObjectName(QStringLiteral("Radio%1%2").arg(i).arg(s));
        l.RadioTipo->addButton(l.Radios[i], i);
        lg->addWidget(l.Radios[i]);
    }
    l.MemoEtiquetas = new QPlainTextEdit(this);
    l.MemoEtiquetas->setObjectName(QStringLiteral("MemoEtiquetas") + s);
    l.ChkEscala = new QCheckBox(sEscala, this);
    l.ChkEscala->setObjectName(QStringLiteral("ChkEscala") + s);
    connect(l.ChkEtiquetas, &QCheckBox::toggled, this, [this, g = l.RadioTipo](bool f) {
        if (f && g->checkedId() < 0) g->button(0)->setChecked(true);
        Habilitar();
    });
    connect(l.RadioTipo, &QButtonGroup::idClicked, this, [this] { Habilitar(); });
    return l;
}

void TFormOpcSlider::Mostrar()
{
    if (!Variable) return;
    const TVariableQue& v = *Variable;
    MostrarLado(Sup, v.nSlidMosEtiSup, v.sSlidEtiSup, v.nSlidMosEscalaSup);
    MostrarLado(Inf, v.nSlidMosEtiInf, v.sSlidEtiInf, v.nSlidMosEscalaInf);
    EdtValIni->setText(v.sSlidValIni);
    ChkMostrarVal->setChecked(v.nSlidMostrarVal);
    Habilitar();
}

void TFormOpcSlider::Habilitar()
{
    bool fCodigos = false, fImagenes = false;
    if (Variable) {
        fCodigos = Variable->Codigos->Count() > 0;
        for (const auto& c : *Variable->Codigos)
            if (!c->Imagen.isEmpty()) fImagenes = true;
    }
    for (TLado* l : {&Sup, &Inf}) {
        const bool f = l->ChkEtiquetas->isChecked();
        l->GrupoTipo->setEnabled(f);
        l->ChkEscala->setEnabled(f);
        l->MemoEtiquetas->setEnabled(f && l->RadioTipo->checkedId() == 0);
        l->Radios[1]->setEnabled(fCodigos);
        l->Radios[2]->setEnabled(fCodigos && fImagenes && f);
    }
}

void TFormOpcSlider::btnAceptarClick()
{
    const QString sValores = Variable ? Variable->sValores : QString();
    if (!ValorInicialSliderValido(EdtValIni->text(), sValores)) {
        MostrarMensajeAviso(Tr("El valor inicial introducido no es correcto"), windowTitle());
        return;
    }
    accept();
}

void TFormOpcSlider::GuardarEn(TVariableQue& v) const
{
    GuardarLado(Sup, v.nSlidMosEtiSup, v.sSlidEtiSup, v.nSlidMosEscalaSup);
    GuardarLado(Inf, v.nSlidMosEtiInf, v.sSlidEtiInf, v.nSlidMosEscalaInf);
    v.sSlidValIni = EdtValIni->text();
    v.nSlidMostrarVal = ChkMostrarVal->isChecked();
}
