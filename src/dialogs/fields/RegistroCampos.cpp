#include "dialogs/fields/RegistroCampos.h"

#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FROcultar.h"
#include "dialogs/fields/FRPropsSemiabierta.h"
#include "dialogs/fields/FRPropsVar.h"
#include "dialogs/fields/FRSelIndividuo.h"
#include "dialogs/fields/FRTextosDeVar.h"
#include "editing/EstudioActual.h"
#include "editing/RegistroVariables.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString sCondicion = QStringLiteral("sCondicion");

int AbrirPropsVar(QWidget* padre, QVariantMap& p)
{
    const int nVar = p.value(QStringLiteral("nVar"), -1).toInt();
    TVariableQue* v = DameVariable(nVar);
    if (!v) return QDialog::Rejected;
    TFormPropsVar f(padre);
    f.VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), v->Tipo);
    TFormPropsVar::Crearcopiavar(v, f.VDes.get());
    if (p.value(QStringLiteral("fNoCambiar")).toBool()) f.NoCambiar();
    f.fArbol = p.value(QStringLiteral("fArbol"), true).toBool();
    f.sSegundatecla = p.value(QStringLiteral("sSegundatecla")).toString();
    f.MostrarVar(v);
    if (p.value(QStringLiteral("fNombreFijo")).toBool()) f.EdtNombre->setEnabled(false);
    const int r = EjecutarModal(&f);
    p.insert(QStringLiteral("nVar"), f.nVar);
    p.insert(QStringLiteral("fCambiaASemi"), f.fCambiaASemi);
    if (r == QDialog::Accepted)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    if (f.fCambiaASemi) {
        // The field becomes semi-open only once its dialog exists to finish it.
        const QString sSemi = QStringLiteral("TFormPropsSemiabierta");
        if (DialogoRegistrado(sSemi))
            if (TVariableQue* w = DameVariable(f.nVar)) w->sVarAbiertas = QStringLiteral(" ");
        QVariantMap ps{{QStringLiteral("nVar"), f.nVar}};
        AbrirEditorCampo(padre, sSemi, Tr("Propiedades de la semiabierta"), ps);
    }
    return r;
}

int AbrirCondicion(TFormCondicionVar& f, QVariantMap& p)
{
    f.PonerCondicion(p.value(sCondicion).toString());
    const int r = EjecutarModal(&f);
    if (r == QDialog::Accepted) p.insert(sCondicion, f.Condicion());
    return r;
}

}   // namespace

void RegistrarDialogosCampos()
{
    RegistrarDialogo(QStringLiteral("TFormPropsVar"), AbrirPropsVar);
    RegistrarDialogo(QStringLiteral("TFormOcultar"), [](QWidget* padre, QVariantMap& p) {
        TFormOcultar f(padre);
        if (p.contains(QStringLiteral("sCaption"))) f.setWindowTitle(p.value(QStringLiteral("sCaption")).toString());
        if (p.contains(QStringLiteral("sPrompt"))) f.Label1->setText(p.value(QStringLiteral("sPrompt")).toString());
        return AbrirCondicion(f, p);
    });
    RegistrarDialogo(QStringLiteral("TFormTextosDeVar"), [](QWidget* padre, QVariantMap& p) {
        TFormTextosDeVar f(padre);
        f.nVar = p.value(QStringLiteral("nVar"), -1).toInt();
        if (!f.Variable()) return int(QDialog::Rejected);
        f.Mostrar();
        return EjecutarModal(&f);
    });
    RegistrarDialogo(QStringLiteral("TFormSelIndividuo"), [](QWidget* padre, QVariantMap&) {
        TFormSelIndividuo f(padre);
        f.Mostrar();
        return EjecutarModal(&f);
    });
    RegistrarDialogo(QStringLiteral("TFormPropsSemiabierta"), [](QWidget* padre, QVariantMap& p) {
        TVariableQue* v = DameVariable(p.value(QStringLiteral("nVar"), -1).toInt());
        if (v && (v->Tipo == tvNumMet || v->Tipo == tvAlf) && !v->sVarSemiabierta.isEmpty())
            if (TVariableQue* c = DameVariable(BuscaVariable(v->sVarSemiabierta))) v = c;
        if (!v) return int(QDialog::Rejected);
        TFormPropsSemiabierta f(padre);
        f.VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), v->Tipo);
        f.MostrarVar(v);
        f.CargarControles();
        TFormPropsSemiabierta::Crearcopiavar(f.Variable(), f.VDes.get());
        f.sSegundatecla = p.value(QStringLiteral("sSegundatecla")).toString();
        if (const TVariableQue* c = f.Variable(); c && c->sVarAbiertas == QLatin1String(" ")) {
            f.btnCancelar->setEnabled(false);
            f.ChkIntegrada->setChecked(true);
        }
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted)
            if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormDeshabilitar"), [](QWidget* padre, QVariantMap& p) {
        TFormDeshabilitar f(padre);
        f.nNumVar = p.value(QStringLiteral("nNumVar"), -1).toInt();
        return AbrirCondicion(f, p);
    });
}
