// The type change of the answer-field dialog and the re-arrangement of its
// controls for the new type.
#include "dialogs/fields/FRPropsVar.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/RegistroVariables.h"
#include "editing/TipoVariable.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

// 1 categorical and multiple, 2 numeric; 0 no family.
int Familia(int t)
{
    if (t == tvCatNom || t == tvMul) return 1;
    if (t == tvNumMet || t == tvNumOrd) return 2;
    return 0;
}

// Two types clash unless they are equal or share a non-zero family. tvCatNom and tvMul both give 1
// and agree; tvFec and tvHor both give 0, so they clash although the numbers match.
bool Incompatibles(int a, int b) { return a != b && (Familia(a) == 0 || Familia(a) != Familia(b)); }

// Empty lists of its own for codes, groups and code references; no link.
void SueltaEnlace(TVariableQue& w)
{
    // The codes get a new list instead of being cleared, because a linked variable shares the list
    // object with the variable it is linked to, and clearing it would empty both.
    w.sVarEnlaceCod.clear();
    w.NuevosCodigosPropios();
    w.GrupCod.Clear();
    w.ilRefCod.Clear();
}

}   // namespace

// Applies the type chosen in the combo to the field, asking first when linked codes would be lost.
// Each path returns true, a refusal included; a refusal shows only in the combo being set back to
// the old type.
bool TFormPropsVar::CambiarTipo()
{
    TVariableQue* v = Variable();
    const int i = ComboTipo->currentIndex();
    if (!v || i < 0) return true;
    const TTipoVar t = TTipoVar(i + 1);
    if (t == v->Tipo) return true;
    // Signals stay blocked so that putting the old type back does not count as a new choice. Types
    // run from 1 and combo entries from 0, so type 3 selects entry 2; a type outside 1 to 7
    // selects nothing.
    auto volver = [this](TTipoVar tAnt) {
        const QSignalBlocker b(ComboTipo);
        ComboTipo->setCurrentIndex(tAnt >= 1 && tAnt <= 7 ? int(tAnt) - 1 : -1);
    };
    // 1
    if (v->nFlujo != -1 && DameFlujoVariable(nVar)) {
        volver(v->Tipo);
        MostrarMensajeAviso(Tr("Cambio de tipo no admitido"), windowTitle());
        return true;
    }
    const QString sIncompatible = Tr("El cambio de tipo de variable es incompatible con los codigos enlazados.");
    // Carries the outcome of step 2 into step 3: once this field has dropped its own codes, the
    // variables linked to it are treated as incompatible even when their family matches the new
    // type.
    bool fIncompatible = false;
    // 2
    if (!v->sVarEnlaceCod.isEmpty() && Incompatibles(v->Tipo, t)) {
        if (MostrarMensajeSiNo(sIncompatible + QLatin1Char('\n') + Tr("Si continua se eliminaran los codigos y el enlace."),
                               windowTitle()) != nResSi) {
            volver(v->Tipo);
            return true;
        }
        SueltaEnlace(*v);
        fIncompatible = true;
    }
    // 3
    bool fPreguntado = false;
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* w = DameVariable(n);
        // A linked variable that already has the new type keeps its link. Otherwise the families
        // decide: with a new type tvMul a linked tvCatNom stays linked, with tvNumMet it does not.
        if (!w || w == v || !MismoNombre(w->sVarEnlaceCod, v->sNomVar) || w->Tipo == t) continue;
        if (!fIncompatible && !Incompatibles(w->Tipo, t)) continue;
        fIncompatible = true;
        // One question covers all the linked variables. It is put at the first one affected,
        // before any of them is changed.
        if (!fPreguntado) {
            if (MostrarMensajeSiNo(sIncompatible + QLatin1Char('\n') +
                                       Tr("Si continua se eliminaran los codigos y el enlace de todas las variables "
                                          "enlazadas"),
                                   windowTitle()) != nResSi) {
                volver(v->Tipo);
                return true;
            }
            fPreguntado = true;
        }
        if (!w->sVarAbiertas.isEmpty()) {
            // A variable with sVarAbiertas goes through CopiaCodigos and then loses the link name
            // alone; the others lose their codes, groups and references as well.
            CopiaCodigos(w->sNomVar, v->sNomVar, true);
            w->sVarEnlaceCod.clear();
        } else {
            SueltaEnlace(*w);
        }
    }
    // 4
    const bool fEraAlf = v->Tipo == tvAlf;
    if (t == tvAlf && !fEraAlf) {
        v->nLon1 = 1024;
        v->nLon2 = 0;
        v->nTamCamGra = 1024;
    }
    // 5
    CambiaTipoVariable(v, t);
    // The change can put a new object in place of the old one, so the pointer held until now must
    // not be used again.
    v = Variable();
    if (!v) return true;
    // The new object copied the codes it shared: it shares them again.
    if (!v->sVarEnlaceCod.isEmpty())
        if (TVariableQue* o = DameVariable(BuscaVariable(v->sVarEnlaceCod)); o && o != v && o->Codigos != v->Codigos)
            v->EnlazaCodigos(*o);
    // 6
    const QString sCaptionAnt = CaptionElegido();
    // 7
    const bool fCodigos = v->Codigos->Count() > 0;
    // These default lengths are for a field without codes; one that has codes keeps the lengths it
    // had.
    if (t == tvNumMet && !fCodigos) {
        v->nLon1 = 8;
        v->nLon2 = 2;
        v->nTamCamGra = 11;
    } else if (t == tvNumOrd && !fCodigos) {
        v->nLon1 = 8;
        v->nTamCamGra = 8;
    } else if (t == tvFec || t == tvHor) {
        // The spin boxes must be zeroed along with the model: Activarcomponentes carries their
        // values over, and the last step copies them back into the field, so an old method left
        // there would return.
        v->Metodo = 0;
        v->SubMetodo = 0;
        const QSignalBlocker b1(EdtMetodo), b2(EdtSubMetodo);
        EdtMetodo->setValue(0);
        EdtSubMetodo->setValue(0);
    }
    Activarcomponentes();
    if (t == tvFec || t == tvHor) PanelPlaceholder->show();
    // 8
    btnCalcularClick();
    // 9
    if (fCodigos && v->Metodo != 1 && !slMetodos.contains(sCaptionAnt))
        if (TEstudioQue* e = DameEstudio()) {
            // Reached when the field has codes, its method is not 1 and the caption chosen before
            // the change is not in slMetodos: the study's defaults for the new type then replace
            // the old display settings.
            v->Metodo = e->MetodoDef[t];
            v->SubMetodo = e->SubmetodoDef[t];
            v->fNoOscurecer = e->NoOscureceDef[t] == 1;
            v->fBotones = e->BotonesDef[t] == 1;
            {
                const QSignalBlocker b1(EdtMetodo), b2(EdtSubMetodo);
                EdtMetodo->setValue(std::clamp(v->Metodo, 0, t == tvMul ? 2 : 16));
                EdtSubMetodo->setValue(std::clamp(v->SubMetodo, 0, 3));
            }
            ChkBotones->setChecked(v->fBotones);
            ChkNoAlternar->setChecked(v->fNoOscurecer);
            CargarMetodos();
        }
    // 10
    ComboMetodoChange();
    // The boxes have the last word, since they hold the limited values and whatever
    // ComboMetodoChange left. A default of 5 for tvMul, for instance, went into the box as 2.
    v->Metodo = EdtMetodo->value();
    v->SubMetodo = EdtSubMetodo->value();
    return true;
}

void TFormPropsVar::Activarcomponentes() { Activarcomponentes(Variable()); }

// Shows V again without losing unsaved edits: the boxes are read first, MostrarVar refills them
// from the variable, and the saved values are put back. A null V changes nothing.
void TFormPropsVar::Activarcomponentes(TVariableQue* V)
{
    if (!V) return;
    // The boxes the type does not decide keep what was typed.
    const QString sNombre = EdtNombre->text(), sExtra = EdtTextoExtra->text(), sIntro = EdtValIntro->text(),
                  sValores = EdtValores->text();
    const bool fImpres = ChkImprescindible->isChecked(), fOculta = ChkOculta->isChecked(),
               fHabil = ChkHabil->isChecked(), fNumerar = ChkNumerar->isChecked();
    // With no button checked the id is -1; no button is found for it further down, and the group
    // stays as MostrarVar left it.
    const int nOrden = RadioOrden->checkedId();
    const QString sPlaceholder = EdtPlaceholder->text();
    const bool fNoAlternar = ChkNoAlternar->isChecked();
    // The working display method stays, within what the type allows.
    int nMet = EdtMetodo->value(), nSub = EdtSubMetodo->value();
    const bool fBotones = ChkBotones->isChecked();
    MostrarVar(V);
    nMet = std::clamp(nMet, 0, V->Tipo == tvMul ? 2 : 16);
    nSub = std::clamp(nSub, 0, 3);
    // These methods take no submethod: 2 for tvMul, 2 and 3 for tvCatNom and for the types
    // tvNumMet to tvAlea. A tvCatNom field with 3 and 1 ends as 3 and 0.
    if ((V->Tipo == tvMul && nMet == 2) ||
        ((V->Tipo == tvCatNom || (V->Tipo >= tvNumMet && V->Tipo <= tvAlea)) && (nMet == 2 || nMet == 3)))
        nSub = 0;
    // Stays raised until the boxes and the method list are filled; a return added in between would
    // leave it set.
    fMostrando = true;
    EdtMetodo->setValue(nMet);
    EdtSubMetodo->setValue(nSub);
    ChkBotones->setChecked(fBotones);
    ChkNoAlternar->setChecked(fNoAlternar);
    EdtPlaceholder->setText(sPlaceholder);
    EdtNombre->setText(sNombre);
    EdtTextoExtra->setText(sExtra);
    EdtValIntro->setText(sIntro);
    EdtValores->setText(sValores);
    ChkImprescindible->setChecked(fImpres);
    ChkOculta->setChecked(fOculta);
    ChkHabil->setChecked(fHabil);
    ChkNumerar->setChecked(fNumerar);
    if (QAbstractButton* r = RadioOrden->button(nOrden)) r->setChecked(true);
    CargarMetodos();
    fMostrando = false;
}
