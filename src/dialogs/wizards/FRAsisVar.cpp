/*
 * Creates one answer field as soon as the dialog opens and then edits it in place, so the code
 * editor can work on a registered field before Aceptar. The constructor stores the field's
 * registry position in nVar, and the handlers reach the field through Variable(), never through a
 * kept pointer. Aceptar checks the name, fills the field in and marks creacion as accepted; the
 * other ways out go through creacion.Deshaz().
 */
#include "dialogs/wizards/FRAsisVar.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/wizards/ControlesCampoAsistente.h"
#include "dialogs/wizards/CreacionCampos.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TPngBitBtn.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

TFormAsisVar::TFormAsisVar(QWidget* padre, int nPaso_, int nTipo_) : QDialog(padre), nPaso(nPaso_), nTipo(nTipo_)
{
    setObjectName(QStringLiteral("FormAsisVar"));
    setWindowTitle(Tr("Asistente de diseño de campos"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    PanelAsis2 = new QWidget(this);
    PanelAsis2->setObjectName(QStringLiteral("PanelAsis2"));
    auto* lp = new QVBoxLayout(PanelAsis2);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    EditNomVar1 = EditMayusculas(PanelAsis2, "EditNomVar1");
    EditTexExt = new QLineEdit(PanelAsis2);
    EditTexExt->setObjectName(QStringLiteral("EditTexExt"));
    form->addRow(Tr("Nombre"), EditNomVar1);
    form->addRow(Tr("Texto extra"), EditTexExt);
    lp->addLayout(form);
    // 1
    QStringList tipos;
    // Types go in as 1 to 7 without gaps, because the handlers turn a radio index back into a type
    // by adding 1.
    for (int t = 1; t <= 7; ++t) {
        QString s;
        DameNombreTipoVar(t, s);
        tipos << s;
    }
    RadioTipVar = GrupoRadios(PanelAsis2, "RadioTipVar", Tr("Tipo"), tipos, 2, TiposVar);
    lp->addWidget(RadioTipVar);
    btnCod = BotonAsistente(PanelAsis2, "btnCod", Tr("Có&digos de la variable"));
    // Tag 2 stands for a field without codes; btnCodClick changes it to 1 once there are some.
    btnCod->SetTag(2);
    lp->addWidget(btnCod, 0, Qt::AlignLeft);
    raiz->addWidget(PanelAsis2);

    auto* abajo = new QHBoxLayout;
    btnAyuda = BotonAyudaAsistente(this, 10041);
    btnTerm = BotonAsistente(this, "btnTerm", Tr("&Aceptar"));
    btnCancel = BotonAsistente(this, "btnCancel", Tr("&Cancelar"));
    abajo->addWidget(btnAyuda);
    abajo->addStretch();
    abajo->addWidget(btnTerm);
    abajo->addWidget(btnCancel);
    raiz->addLayout(abajo);

    connect(btnCod, &QPushButton::clicked, this, &TFormAsisVar::btnCodClick);
    connect(btnTerm, &QPushButton::clicked, this, &TFormAsisVar::btnTermClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormAsisVar::reject);

    // 2
    nNumVarAnt = creacion.NumVarAnt();
    // 3
    QString sNombre;
    DameNombreLibre(QStringLiteral("P") + QString::number(SiguienteNumVariable()), sNombre);
    EditNomVar1->setText(sNombre);
    // 4
    const TEstudioQue* e = DameEstudio();
    // The study's value is forced into the seven radio items: 9 becomes item 6, which is type 7,
    // and no study gives item 0. The mark must be set before the field is registered below, since
    // its type is read back from the radios.
    MarcaRadio(TiposVar, std::clamp(e ? e->nTipCamp1 : 0, 0, 6));
    // 5
    if (NuevaVariable(sNombre, TTipoVar(IndiceRadio(TiposVar) + 1), true) >= 0) nVar = NumVariables() - 1;
}

TFormAsisVar::~TFormAsisVar() { creacion.Deshaz(); }

TVariableQue* TFormAsisVar::Variable() const { return nVar >= 0 ? DameVariable(nVar) : nullptr; }

void TFormAsisVar::btnCodClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // The type is stored before the code editor opens, and it stays stored if the editor is
    // cancelled.
    v->Tipo = TTipoVar(IndiceRadio(TiposVar) + 1);
    if (!EditaCodigosAsistente(this, nVar)) return;
    // The field is fetched again by number, so the pointer from before the editor is not relied
    // on.
    v = Variable();
    btnCod->SetTag(v && v->Codigos && !v->Codigos->IsEmpty() ? 1 : 2);
}

void TFormAsisVar::btnTermClick()
{
    if (!Variable() || creacion.Hecho()) return;
    const QString sNombre = EditNomVar1->text();
    // An empty message means the name is accepted. Otherwise the dialog stays open with the field
    // still registered.
    if (const QString m = CompruebaNombreAsisVar(sNombre, nVar); !m.isEmpty()) {
        MostrarMensajeAviso(m, windowTitle());
        return;
    }
    RellenaCampoAsistente(nVar, sNombre, TTipoVar(IndiceRadio(TiposVar) + 1), EditTexExt->text());
    // Must come before the dialog goes away, as the destructor calls Deshaz() too.
    creacion.Acepta();
    accept();
}

// Qt also sends Escape and the close box here, so one override covers them and Cancelar.
void TFormAsisVar::reject()
{
    creacion.Deshaz();
    QDialog::reject();
}
