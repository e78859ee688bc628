/*
 * Binds this family's dialogs to their class names, so that a caller opens one by name and
 * exchanges data through a QVariantMap. The usual opener builds the dialog on the stack, loads the
 * input values, runs it with EjecutarModal, writes the results back into the map and returns the
 * code. Where FormShow is called here, it comes after the inputs are set and before the modal
 * loop. The study-wide list editors are added at the end by their own function.
 */
#include "dialogs/modules/RegistroModulos.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRAccFinales.h"
#include "dialogs/modules/FRAsigIncidencias.h"
#include "dialogs/modules/FRBuscar.h"
#include "dialogs/modules/FRDialogoBuscar.h"
#include "dialogs/modules/FRGesModulos.h"
#include "dialogs/modules/FRHerrTxtdeVar.h"
#include "dialogs/modules/FRScripts.h"
#include "dialogs/modules/FRSelImprimir.h"
#include "dialogs/modules/FRVarNRT.h"
#include "dialogs/modules/FRTxtAutoadministradas.h"
#include "dialogs/modules/FRTxtInci.h"
#include "dialogs/modules/FRTxtObs.h"
#include "dialogs/modules/FRTxtPagAutoadministradas.h"
#include "dialogs/modules/RegistroListasEstudio.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

namespace {
// Shared opener of the four language text dialogs. F needs a constructor that takes the parent
// widget and a FormShow that can be called from outside.
template <class F>
int AbrirTextosIdioma(QWidget* padre)
{
    F dlg(padre);
    dlg.FormShow();
    return EjecutarModal(&dlg);
}
}   // namespace

void RegistrarDialogosModulos()
{
    RegistrarDialogo(QStringLiteral("TFormDialogoBuscar"), [](QWidget* padre, QVariantMap& p) {
        TFormDialogoBuscar dlg(padre);
        const int r = EjecutarModal(&dlg);
        // The results go into the map whatever button closed the dialog, so the caller must look
        // at the return code before using them. They are read here because dlg is destroyed when
        // the lambda returns.
        p.insert(QStringLiteral("Texto"), dlg.Texto->text());
        p.insert(QStringLiteral("ComboTipo"), dlg.ComboTipo->currentIndex());
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormBuscar"), [](QWidget* padre, QVariantMap& p) {
        TFormBuscar dlg(padre);
        // Without "Width" the dialog keeps its own width; the height is left as it is in both
        // cases.
        if (p.contains(QStringLiteral("Width"))) dlg.resize(p.value(QStringLiteral("Width")).toInt(), dlg.height());
        for (const QVariant& v : p.value(QStringLiteral("Imagenes")).toList()) dlg.BolasNuevas->Add(v.value<QPixmap>());
        const QStringList captions = p.value(QStringLiteral("Captions")).toStringList();
        const QVariantList iconos = p.value(QStringLiteral("Iconos")).toList();
        for (int i = 0; i < captions.size(); ++i) {
            dlg.ImageListVarNum->addItem(captions.at(i));
            // "Iconos" may be shorter than "Captions": with 3 captions and 2 icons, row 2 gets -1
            // and so no picture.
            dlg.ImageListVarNum->ImageItem(i, i < iconos.size() ? iconos.at(i).toInt() : -1);
        }
        const int r = EjecutarModal(&dlg);
        p.insert(QStringLiteral("ItemIndex"), dlg.ImageListVarNum->currentRow());
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormSelImprimir"), [](QWidget* padre, QVariantMap& p) {
        TFormSelImprimir dlg(padre);
        const int r = EjecutarModal(&dlg);
        QVariantList flags;
        // The flags travel as a list of bool values in the order Flags() gives them, so the caller
        // reads them by position.
        for (bool f : dlg.Flags()) flags << f;
        p.insert(QStringLiteral("Flags"), flags);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormGesModulos"), [](QWidget* padre, QVariantMap& p) {
        TFormGesModulos dlg(padre);
        // Set before FormShow, so that the value is already there when it runs; a missing key
        // gives an empty string.
        dlg.sEntisel = p.value(QStringLiteral("sEntisel")).toString();
        dlg.FormShow();
        // Codes other than Accepted are folded into Rejected below unless fGuardado is set, so the
        // caller sees two results at most.
        const int r = EjecutarModal(&dlg);
        // The opener's after-OK work is due whenever the study was changed.
        return r == QDialog::Accepted || dlg.fGuardado ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    RegistrarDialogo(QStringLiteral("TFormAccFinales"), [](QWidget* padre, QVariantMap&) { return TFormAccFinales::Create(padre); });
    RegistrarDialogo(QStringLiteral("TFormAsigIncidencias"), [](QWidget* padre, QVariantMap&) {
        TFormAsigIncidencias dlg(padre);
        dlg.FormShow();
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormVarNRT"), [](QWidget* padre, QVariantMap&) {
        TFormVarNRT dlg(padre);
        dlg.FormShow();
        // Adds the maximised bit and keeps the other window states; done before the modal loop
        // shows the window.
        dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormHerrTxtdeVar"), [](QWidget* padre, QVariantMap&) {
        TFormHerrTxtdeVar dlg(padre);
        dlg.FormShow();
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormScripts"), [](QWidget* padre, QVariantMap&) {
        TFormScripts dlg(padre);
        dlg.FormShow();
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormTxtInci"), [](QWidget* padre, QVariantMap&) { return AbrirTextosIdioma<TFormTxtInci>(padre); });
    RegistrarDialogo(QStringLiteral("TFormTxtObs"), [](QWidget* padre, QVariantMap&) { return AbrirTextosIdioma<TFormTxtObs>(padre); });
    RegistrarDialogo(QStringLiteral("TFormTxtAutoadministradas"),
                     [](QWidget* padre, QVariantMap&) { return AbrirTextosIdioma<TFormTxtAutoadministradas>(padre); });
    RegistrarDialogo(QStringLiteral("TFormTxtPagAutoadministradas"),
                     [](QWidget* padre, QVariantMap&) { return AbrirTextosIdioma<TFormTxtPagAutoadministradas>(padre); });
    // The study-wide list editors.
    RegistrarDialogosListasEstudio();
}
