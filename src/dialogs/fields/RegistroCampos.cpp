#include "dialogs/fields/RegistroCampos.h"

#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRFilasColumnas.h"
#include "dialogs/fields/FROcultar.h"
#include "dialogs/fields/FROpcSlider.h"
#include "dialogs/fields/FRPropsCapturaFich.h"
#include "dialogs/fields/FRPropsCapturaImg.h"
#include "dialogs/fields/FRPropsSemiabierta.h"
#include "dialogs/fields/FRPropsVar.h"
#include "dialogs/fields/FRSelIndividuo.h"
#include "dialogs/fields/FRTextosDeVar.h"
#include "editing/EstudioActual.h"
#include "editing/RegistroVariables.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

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
    // The option dialogs of special fields, for openers other than the field dialog.
    RegistrarDialogo(QStringLiteral("TFormOpcSlider"), [](QWidget* padre, QVariantMap& p) {
        TVariableQue* v = DameVariable(p.value(QStringLiteral("nVar"), -1).toInt());
        if (!v) return int(QDialog::Rejected);
        TFormOpcSlider f(padre);
        f.Variable = v;
        f.Mostrar();
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted)
            if (TVariableQue* w = DameVariable(p.value(QStringLiteral("nVar"), -1).toInt())) f.GuardarEn(*w);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormPropsCapturaImg"), [](QWidget* padre, QVariantMap& p) {
        TFormPropsCapturaImg f(padre, p.value(QStringLiteral("nTamXImg")).toInt(), p.value(QStringLiteral("nTamYImg")).toInt(),
                               p.value(QStringLiteral("nCalidad"), 80).toInt(), p.value(QStringLiteral("Tip")).toString());
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) {
            p[QStringLiteral("nTamXImg")] = f.nTamXImg;
            p[QStringLiteral("nTamYImg")] = f.nTamYImg;
            p[QStringLiteral("nCalidad")] = f.nCalidad;
        }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormPropsCapturaFich"), [](QWidget* padre, QVariantMap& p) {
        TFormPropsCapturaFich f(padre);
        f.sExt = p.value(QStringLiteral("sExt")).toString();
        f.nTamXImg = p.value(QStringLiteral("nTamXImg")).toInt();
        f.nTamYImg = p.value(QStringLiteral("nTamYImg")).toInt();
        f.nLimiteMegas = p.value(QStringLiteral("nLimiteMegas")).toInt();
        f.Mostrar();
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) {
            p[QStringLiteral("sExt")] = f.sExt;
            p[QStringLiteral("nTamXImg")] = f.nTamXImg;
            p[QStringLiteral("nTamYImg")] = f.nTamYImg;
            p[QStringLiteral("nLimiteMegas")] = f.nLimiteMegas;
        }
        return r;
    });
    // "ilPosiciones": a list of [codes, count] pairs, in and out; "sCabecera" the third header.
    RegistrarDialogo(QStringLiteral("TFormFilasColumnas"), [](QWidget* padre, QVariantMap& p) {
        TListaPropia<TPosCodigos> il;
        for (const QVariant& x : p.value(QStringLiteral("ilPosiciones")).toList()) {
            auto c = std::make_unique<TPosCodigos>();
            c->nCodigos = x.toList().value(0).toString();
            c->nFilasCol = x.toList().value(1).toInt();
            il.Add(std::move(c));
        }
        TFormFilasColumnas f(padre, il);
        f.grid->SetCells(2, 0, p.value(QStringLiteral("sCabecera")).toString());
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) {
            f.LeerPosiciones(il);
            QVariantList l;
            for (const auto& c : il) l << QVariant(QVariantList{c->nCodigos, c->nFilasCol});
            p[QStringLiteral("ilPosiciones")] = l;
        }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormDeshabilitar"), [](QWidget* padre, QVariantMap& p) {
        TFormDeshabilitar f(padre);
        f.nNumVar = p.value(QStringLiteral("nNumVar"), -1).toInt();
        return AbrirCondicion(f, p);
    });
}
