/*
 * Registers the openers of the logic editors, each a lambda that turns the parameter map into
 * constructor or Create arguments and returns the modal result. The map is also the way back: some
 * openers insert their outcome into it before they return, so the caller must read it afterwards.
 */
#include "dialogs/logic/RegistroLogica.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/FRConVar.h"
#include "dialogs/logic/FRFilVar.h"
#include "dialogs/logic/FRGesCorreo.h"
#include "dialogs/logic/FROrdCod.h"
#include "dialogs/logic/FRRefTabVar.h"
#include "dialogs/logic/FRSalFilCon.h"
#include "dialogs/logic/FRSalVar.h"
#include "dialogs/logic/FRValDefVar.h"
#include "dialogs/logic/quotas/FRDefCuotas.h"

void RegistrarDialogosLogica()
{
    RegistrarDialogo(QStringLiteral("TformSalVar"), [](QWidget* padre, QVariantMap& p) {
        return TformSalVar::Create(padre, TPropietariosLogica::DeParametros(p));
    });
    RegistrarDialogo(QStringLiteral("TformFilVar"), [](QWidget* padre, QVariantMap& p) {
        return TformFilVar::Create(padre, TPropietariosLogica::DeParametros(p));
    });
    RegistrarDialogo(QStringLiteral("TformConVar"), [](QWidget* padre, QVariantMap& p) {
        const TPropietariosLogica o = TPropietariosLogica::DeParametros(p);
        // A missing "Tipo" converts to 0, which means fields.
        return TformConVar::Create(padre, o.ilVars, p.value(QStringLiteral("Tipo")).toInt());
    });
    RegistrarDialogo(QStringLiteral("TFormGesCorreo"), [](QWidget* padre, QVariantMap& p) {
        TFormGesCorreo f(padre);
        f.Leer(p.value(QStringLiteral("sTexto")).toString());
        const int r = EjecutarModal(f);
        // The text is composed while the dialog still exists, and a cancelled dialog leaves the
        // caller's "sTexto" as it was.
        if (r == QDialog::Accepted) p.insert(QStringLiteral("sTexto"), f.Componer());
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormSalFilCon"), [](QWidget* padre, QVariantMap&) {
        TFormSalFilCon f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormDefCuotas"), [](QWidget* padre, QVariantMap&) {
        TFormDefCuotas f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormValDefVar"), [](QWidget* padre, QVariantMap& p) {
        const TPropietariosLogica o = TPropietariosLogica::DeParametros(p);
        // Either spelling of the key is accepted; "fExprAri" wins when both are present, and with
        // neither the flag is false.
        const bool fExprAri = p.value(QStringLiteral("fExprAri"), p.value(QStringLiteral("fExpAri"))).toBool();
        bool fAcep = false;
        // An absent owner type counts as "var".
        const int r = TFormValDefVar::Create(padre, o.ilVars, fAcep, fExprAri, o.sTipo.isEmpty() ? QStringLiteral("var") : o.sTipo);
        // Stored whatever the result, so the caller finds the key after a cancel too.
        p.insert(QStringLiteral("fAcep"), fAcep);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormRefTabVar"), [](QWidget* padre, QVariantMap& p) {
        bool fAcep = false;
        const int r = TFormRefTabVar::Create(padre, TPropietariosLogica::DeParametros(p).ilVars, fAcep);
        p.insert(QStringLiteral("fAcep"), fAcep);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormOrdCod"), [](QWidget* padre, QVariantMap& p) {
        TFormOrdCod f(padre, p.value(QStringLiteral("Vari"), -1).toInt());
        // A dialog that could not load is never shown; the caller gets the same answer as for a
        // cancel.
        if (!f.Cargado()) return int(QDialog::Rejected);
        return EjecutarModal(f);
    });
}
