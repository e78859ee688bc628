/*
 * Ties class names of field dialogs to functions that open them, so that a caller needs only the
 * name, a parent widget and a QVariantMap. RegistrarDialogosCampos fills the registry and has to
 * run before a dialog is asked for by name. An opener typically reads its inputs from the map,
 * builds the dialog on the stack, runs it modally, writes the results into the same map and
 * returns the dialog's result code. Fields and item tables travel as registry numbers and are
 * looked up at opening, and a number that finds no field is mostly answered with Rejected before
 * anything is shown. AbrirPropsVar and the semi-open opener also share a one-blank mark in
 * sVarAbiertas that passes a half-made conversion from one to the other.
 */
#include "dialogs/fields/RegistroCampos.h"

#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRCodVar.h"
#include "dialogs/fields/FRCodVarImg.h"
#include "dialogs/fields/FRCodVarOcultar.h"
#include "dialogs/fields/FRGrupCod.h"
#include "dialogs/fields/FRFilasColumnas.h"
#include "dialogs/fields/FROcultar.h"
#include "dialogs/fields/FROpcSlider.h"
#include "dialogs/fields/FRPropsCapturaFich.h"
#include "dialogs/fields/FRPropsCapturaImg.h"
#include "dialogs/fields/FRPropsSemiabierta.h"
#include "dialogs/fields/FRPropsVar.h"
#include "dialogs/fields/RegistroWidgets.h"
#include "dialogs/fields/FRRefs.h"
#include "dialogs/fields/FRRepCod.h"
#include "dialogs/fields/FRSelListaVars.h"
#include "dialogs/fields/FRSelRef.h"
#include "editing/Componentes.h"
#include "dialogs/fields/FRSelIndividuo.h"
#include "dialogs/fields/FRTextosDeVar.h"
#include "model/EstudioActual.h"
#include "editing/RegistroVariables.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The condition dialogs read and write under this one key, so an accepted condition replaces the
// one that was handed in.
const QString sCondicion = QStringLiteral("sCondicion");

// Opens the field dialog on a stored field. The map gets the number of the field shown last and
// the wish to convert it even when the dialog is cancelled; only acceptance marks the study as
// modified.
int AbrirPropsVar(QWidget* padre, QVariantMap& p)
{
    // By number, or by name ("sVar") as the new-field command hands it over.
    const int nVar = p.contains(QStringLiteral("nVar")) || !p.contains(QStringLiteral("sVar"))
                         ? p.value(QStringLiteral("nVar"), -1).toInt()
                         : BuscaVariable(p.value(QStringLiteral("sVar")).toString());
    // "nVar" wins when both keys are present, and with neither the number is -1. For example
    // {sVar: "EDAD"} goes through BuscaVariable, while {nVar: 7, sVar: "EDAD"} opens field 7.
    TVariableQue* v = DameVariable(nVar);
    if (!v) return QDialog::Rejected;
    TFormPropsVar f(padre);
    // The dialog owns this working copy. It is created with the type of the field and filled from
    // it before MostrarVar loads the controls.
    f.VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), v->Tipo);
    TFormPropsVar::Crearcopiavar(v, f.VDes.get());
    if (p.value(QStringLiteral("fNoCambiar")).toBool()) f.NoCambiar();
    f.fArbol = p.value(QStringLiteral("fArbol"), true).toBool();
    f.sSegundatecla = p.value(QStringLiteral("sSegundatecla")).toString();
    f.MostrarVar(v);
    if (p.value(QStringLiteral("fNombreFijo")).toBool()) f.EdtNombre->setEnabled(false);
    const int r = EjecutarModal(&f);
    // Read back from the dialog and not from the local nVar, because the dialog may end on another
    // field than the one it opened with.
    p.insert(QStringLiteral("nVar"), f.nVar);
    p.insert(QStringLiteral("fCambiaASemi"), f.fCambiaASemi);
    if (r == QDialog::Accepted)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    // Independent of r: the conversion continues even when the first dialog was not accepted. From
    // here on the field is f.nVar, looked up anew, and not v.
    if (f.fCambiaASemi) {
        // The field becomes semi-open only once its dialog exists to finish it.
        const QString sSemi = QStringLiteral("TFormPropsSemiabierta");
        // The single blank is the mark that the TFormPropsSemiabierta opener tests for. Changing
        // it here without changing it there would open the dialog as for a finished semi-open
        // field.
        if (DialogoRegistrado(sSemi))
            if (TVariableQue* w = DameVariable(f.nVar)) w->sVarAbiertas = QStringLiteral(" ");
        QVariantMap ps{{QStringLiteral("nVar"), f.nVar}};
        AbrirEditorCampo(padre, sSemi, Tr("Propiedades de la semiabierta"), ps);
    }
    // The caller gets the result of the field dialog; that of the semi-open dialog is dropped.
    return r;
}

// Shared by TFormOcultar and TFormDeshabilitar, which differ only in what they set up before the
// call. On cancel the map is untouched, so a condition that was absent stays absent.
int AbrirCondicion(TFormCondicionVar& f, QVariantMap& p)
{
    f.PonerCondicion(p.value(sCondicion).toString());
    const int r = EjecutarModal(&f);
    if (r == QDialog::Accepted) p.insert(sCondicion, f.Condicion());
    return r;
}

}   // namespace

// The strings are lookup keys and must match what callers pass letter for letter. AbrirPropsVar,
// for one, asks for "TFormPropsSemiabierta" by that text.
void RegistrarDialogosCampos()
{
    RegistrarDialogo(QStringLiteral("TFormPropsVar"), AbrirPropsVar);
    RegistrarDialogosWidgets();
    RegistrarDialogo(QStringLiteral("TFormOcultar"), [](QWidget* padre, QVariantMap& p) {
        TFormOcultar f(padre);
        // Title and prompt are replaced only when the caller gives them; otherwise the dialog
        // keeps its own texts.
        if (p.contains(QStringLiteral("sCaption"))) f.setWindowTitle(p.value(QStringLiteral("sCaption")).toString());
        if (p.contains(QStringLiteral("sPrompt"))) f.Label1->setText(p.value(QStringLiteral("sPrompt")).toString());
        return AbrirCondicion(f, p);
    });
    RegistrarDialogo(QStringLiteral("TformCodVar"), [](QWidget* padre, QVariantMap& p) {
        QList<int> ilVar;
        for (const QVariant& n : p.value(QStringLiteral("ilVar")).toList()) ilVar << n.toInt();
        // Taken before Create, since the list comes back holding the final generators. A list such
        // as [12] names just the field and gives false; [12, 40, -1] also carries generators and
        // gives true.
        const bool fGeneradores = ilVar.size() > 1;
        bool fAcep = false;
        const int r = TformCodVar::Create(padre, ilVar, fAcep);
        p.insert(QStringLiteral("fAcep"), fAcep);
        // Without generators, or without acceptance, the caller's "ilVar" stays as it was handed
        // in; "fAcep" is written in both cases.
        if (fAcep && fGeneradores) {
            QVariantList l;
            for (int n : ilVar) l << n;
            p.insert(QStringLiteral("ilVar"), l);
        }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormGrupCod"), [](QWidget* padre, QVariantMap& p) {
        QList<int> il;
        for (const QVariant& n : p.value(QStringLiteral("ilGrupos")).toList()) il << n.toInt();
        // The item-table editor names them "nVar" and "nCuadro".
        const int nVar = p.value(QStringLiteral("nNumVar"), p.value(QStringLiteral("nVar"), -1)).toInt();
        // As with the field number above, the first key wins, the second is the fallback and -1
        // stands for neither. Nothing goes back into the map, so the caller learns only the result
        // code.
        const int nTab = p.value(QStringLiteral("nTabla"), p.value(QStringLiteral("nCuadro"), -1)).toInt();
        TFormGrupCod f(padre, nVar, nTab, il);
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormCodVarOcultar"), [](QWidget* padre, QVariantMap& p) {
        TFormCodVarOcultar f(padre);
        if (p.contains(QStringLiteral("sCaption"))) f.setWindowTitle(p.value(QStringLiteral("sCaption")).toString());
        QList<int> il;
        for (const QVariant& n : p.value(QStringLiteral("ilMarcas")).toList()) il << n.toInt();
        // Labels and marks are matched by row, so "slTextos" and "ilMarcas" must be in the same
        // order. The marks come back as a whole new list, and only on acceptance.
        f.Cargar(p.value(QStringLiteral("slTextos")).toStringList(), il);
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) {
            QVariantList l;
            for (int n : f.Marcas()) l << n;
            p.insert(QStringLiteral("ilMarcas"), l);
        }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormRepCod"), [](QWidget* padre, QVariantMap& p) {
        TFormRepCod f(padre, static_cast<TTipoVar>(p.value(QStringLiteral("Tipo")).toInt()));
        const int r = EjecutarModal(f);
        // Written whatever the result, because the negative values are answers too: the caller
        // tells a cancelled choice from a lack of candidates by them.
        p.insert(QStringLiteral("nVar"), f.nVarAct);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormCodVarImg"), [](QWidget* padre, QVariantMap& p) {
        TFormCodVarImg f(padre);
        // Short reader for the four parallel lists; a missing key gives an empty list.
        const auto lista = [&p](const char* s) { return p.value(QLatin1String(s)).toStringList(); };
        f.Cargar(lista("slNumeros"), lista("slTextos"), lista("slValores"), lista("slImagenes"));
        f.nTam = p.value(QStringLiteral("nTam")).toInt();
        f.fMostrarCod = p.value(QStringLiteral("fMostrarCod")).toBool();
        // The position and the text size start at -1 when absent, while nTam starts at 0 and the
        // switches at false. The text size is stored in the map as "nTamMosText" although the
        // member is nTamText.
        f.nPosMostrarCod = p.value(QStringLiteral("nPosMostrarCod"), -1).toInt();
        f.nTamText = p.value(QStringLiteral("nTamMosText"), -1).toInt();
        f.fCentrarCod = p.value(QStringLiteral("fCentrarCod")).toBool();
        f.fMostrarZoom = p.value(QStringLiteral("fMostrarZoom")).toBool();
        const int r = EjecutarModal(f);
        // Returning here keeps every input in the map unchanged on cancel, including the settings
        // the dialog may have altered in its own members.
        if (r != QDialog::Accepted) return r;
        QStringList slImagenes, slTamX, slTamY;
        // Grid rows count from 1 and the lists from 0: with two rows, Cells(3, 1) becomes
        // slImagenes[0] and Cells(3, 2) becomes slImagenes[1]. The three lists always have equal
        // length, one entry per row.
        for (int i = 1; i <= f.NumFilas(); ++i) {
            slImagenes << f.gridcod->Cells(3, i);
            slTamX << f.gridcod->Cells(4, i);
            slTamY << f.gridcod->Cells(5, i);
        }
        p.insert(QStringLiteral("slImagenes"), slImagenes);
        p.insert(QStringLiteral("slTamX"), slTamX);
        p.insert(QStringLiteral("slTamY"), slTamY);
        p.insert(QStringLiteral("nTam"), f.nTam);
        p.insert(QStringLiteral("fMostrarCod"), f.fMostrarCod);
        p.insert(QStringLiteral("nPosMostrarCod"), f.nPosMostrarCod);
        p.insert(QStringLiteral("nTamMosText"), f.nTamText);
        p.insert(QStringLiteral("fCentrarCod"), f.fCentrarCod);
        p.insert(QStringLiteral("fMostrarZoom"), f.fMostrarZoom);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormSelListaVars"), [](QWidget* padre, QVariantMap& p) {
        TFormSelListaVars f(padre, p.value(QStringLiteral("sTexto")).toString(),
                            static_cast<TTipoVar>(p.value(QStringLiteral("tipo")).toInt()),
                            p.value(QStringLiteral("tipoacum")).toString());
        const int r = EjecutarModal(f);
        // The edited list is taken from the dialog's member only on acceptance; type and
        // accumulation type are inputs and are not written back.
        if (r == QDialog::Accepted) p.insert(QStringLiteral("sTexto"), f.sTexto);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormSelRef"), [](QWidget* padre, QVariantMap& p) {
        TFormSelRef f(padre, p.value(QStringLiteral("sRef")).toString(), p.value(QStringLiteral("nNumVar"), -1).toInt());
        const int r = EjecutarModal(f);
        // The reference is read straight from the edit box, so it is the text as it stands when
        // the dialog closes.
        if (r == QDialog::Accepted) p.insert(QStringLiteral("sRef"), f.EditRef->text());
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormRefs"), [](QWidget* padre, QVariantMap& p) {
        // A missing key gives a null pointer. The casts below rely on the caller having stored a
        // void* made from exactly the type read here, and the map only lends the objects, which
        // must outlive the dialog.
        const auto puntero = [&p](const char* s) { return p.value(QLatin1String(s)).value<void*>(); };
        TTexto* Text = static_cast<TTexto*>(puntero("Texto"));
        // The name is tried only when no pointer came, so a pointer wins over "sTexto".
        if (!Text && p.contains(QStringLiteral("sTexto"))) Text = DameTextoNom(p.value(QStringLiteral("sTexto")).toString());
        TVariableQue* Vari = nullptr;
        TTablaitems* TabItems = nullptr;
        // A field by "nNumVar" (or "nVar"), a table by "nNumVar" with "fTabla" or by "nCuadro".
        const QVariant vNum = p.contains(QStringLiteral("nNumVar")) ? p.value(QStringLiteral("nNumVar")) : p.value(QStringLiteral("nVar"));
        // "nCuadro" goes before the numbers. Otherwise {nNumVar: 4, fTabla: true} means item table
        // 4 and {nNumVar: 4} means field 4; with no number at all both pointers stay null and the
        // owner must come from another key.
        if (p.contains(QStringLiteral("nCuadro")))
            TabItems = DameTablaItemsNum(p.value(QStringLiteral("nCuadro")).toInt());
        else if (vNum.isValid()) {
            if (p.value(QStringLiteral("fTabla")).toBool())
                TabItems = DameTablaItemsNum(vNum.toInt());
            else
                Vari = DameVariable(vNum.toInt());
        }
        auto* Sub = static_cast<TSubTablaitems*>(puntero("SubTabla"));
        // QVariantMap keys are case sensitive, so the two spellings need two lookups.
        if (!Sub) Sub = static_cast<TSubTablaitems*>(puntero("Subtabla"));
        return TFormRefs::Create(padre, Text, TabItems, Vari, p.value(QStringLiteral("sTipo")).toString(),
                                 Sub, static_cast<TModulos*>(puntero("Modulo")),
                                 static_cast<TEntidad*>(puntero("Entidad")));
    });
    RegistrarDialogo(QStringLiteral("TFormTextosDeVar"), [](QWidget* padre, QVariantMap& p) {
        TFormTextosDeVar f(padre);
        f.nVar = p.value(QStringLiteral("nVar"), -1).toInt();
        // Variable() depends on nVar, which is therefore set first. The int conversion is needed
        // because a lambda with a deduced return type must return the same type everywhere, and
        // EjecutarModal returns int.
        if (!f.Variable()) return int(QDialog::Rejected);
        f.Mostrar();
        return EjecutarModal(&f);
    });
    // Takes nothing from the map and leaves nothing in it; only the result code reaches the
    // caller.
    RegistrarDialogo(QStringLiteral("TFormSelIndividuo"), [](QWidget* padre, QVariantMap&) {
        TFormSelIndividuo f(padre);
        f.Mostrar();
        return EjecutarModal(&f);
    });
    RegistrarDialogo(QStringLiteral("TFormPropsSemiabierta"), [](QWidget* padre, QVariantMap& p) {
        TVariableQue* v = DameVariable(p.value(QStringLiteral("nVar"), -1).toInt());
        // Called on the numeric or text field that belongs to a semi-open one, it moves on to the
        // field named there. If that name finds no field, v stays as it is.
        if (v && (v->Tipo == tvNumMet || v->Tipo == tvAlf) && !v->sVarSemiabierta.isEmpty())
            if (TVariableQue* c = DameVariable(BuscaVariable(v->sVarSemiabierta))) v = c;
        if (!v) return int(QDialog::Rejected);
        TFormPropsSemiabierta f(padre);
        f.VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), v->Tipo);
        f.MostrarVar(v);
        f.CargarControles();
        // Unlike in AbrirPropsVar, the copy is filled after MostrarVar and CargarControles, and
        // from f.Variable(), so it matches the field the dialog really works on.
        TFormPropsSemiabierta::Crearcopiavar(f.Variable(), f.VDes.get());
        f.sSegundatecla = p.value(QStringLiteral("sSegundatecla")).toString();
        // The blank left by AbrirPropsVar says that the field has just been converted. Its button
        // for cancelling is then disabled, and the integrated form is ticked as the starting
        // choice.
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
        // The field is looked up again by number instead of using v after the modal run; if it no
        // longer exists, nothing is stored.
        if (r == QDialog::Accepted)
            if (TVariableQue* w = DameVariable(p.value(QStringLiteral("nVar"), -1).toInt())) f.GuardarEn(*w);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormPropsCapturaImg"), [](QWidget* padre, QVariantMap& p) {
        // The quality of 80 applies only when the key is absent; a stored 0 stays 0. "Tip" goes in
        // and is not written back.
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
        // Mostrar comes after the four members are set, since it is the step that shows them.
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
        // Declared before the dialog that receives it, so it is destroyed after it. The same list
        // is filled from the map, handed to the dialog and refilled by LeerPosiciones.
        TListaPropia<TPosCodigos> il;
        for (const QVariant& x : p.value(QStringLiteral("ilPosiciones")).toList()) {
            auto c = std::make_unique<TPosCodigos>();
            // An entry ["5", 3] gives nCodigos "5" and nFilasCol 3. value() tolerates short pairs,
            // so ["5"] gives a count of 0.
            c->nCodigos = x.toList().value(0).toString();
            c->nFilasCol = x.toList().value(1).toInt();
            il.Add(std::move(c));
        }
        TFormFilasColumnas f(padre, il);
        f.grid->SetCells(2, 0, p.value(QStringLiteral("sCabecera")).toString());
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) {
            // The list is read back from the dialog only on acceptance and then turned into pairs
            // again in the same shape as the input.
            f.LeerPosiciones(il);
            QVariantList l;
            for (const auto& c : il) l << QVariant(QVariantList{c->nCodigos, c->nFilasCol});
            p[QStringLiteral("ilPosiciones")] = l;
        }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormDeshabilitar"), [](QWidget* padre, QVariantMap& p) {
        TFormDeshabilitar f(padre);
        // Set before AbrirCondicion, which hands over the condition and runs the dialog at once.
        f.nNumVar = p.value(QStringLiteral("nNumVar"), -1).toInt();
        return AbrirCondicion(f, p);
    });
}
