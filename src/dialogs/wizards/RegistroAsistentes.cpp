#include "dialogs/wizards/RegistroAsistentes.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRAsisBot.h"
#include "dialogs/wizards/FRAsisText.h"
#include "dialogs/wizards/FREjeMacros.h"
#include "dialogs/wizards/FRLibreriaMacros.h"
#include "dialogs/wizards/FRSelVar.h"
#include "model/TTexto.h"

void RegistrarDialogosAsistentes()
{
    // "slNombres" and "ilTipos" in; "sSeleccion" out.
    RegistrarDialogo(QStringLiteral("TFormSelVar"), [](QWidget* padre, QVariantMap& p) {
        TFormSelVar f(padre);
        const QStringList sl = p.value(QStringLiteral("slNombres")).toStringList();
        const QVariantList tipos = p.value(QStringLiteral("ilTipos")).toList();
        for (int i = 0; i < sl.size(); ++i) f.Anadir(sl[i], tipos.value(i).toInt());
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) p[QStringLiteral("sSeleccion")] = f.Seleccion();
        return r;
    });
    // "nPag", "nPreg" in; "nTipo" (header and footer) gives the text its kind.
    RegistrarDialogo(QStringLiteral("TFormAsisText"), [](QWidget* padre, QVariantMap& p) {
        TFormAsisText f(padre, p.value(QStringLiteral("nPag")).toInt(), p.value(QStringLiteral("nPreg")).toInt());
        if (p.contains(QStringLiteral("nTipo"))) {
            f.FormShow();
            if (f.Text) f.Text->nTipo = p.value(QStringLiteral("nTipo")).toInt();
        }
        return EjecutarModal(&f);
    });
    // "nPag", "nPreg" in.
    RegistrarDialogo(QStringLiteral("TFormAsisBot"), [](QWidget* padre, QVariantMap& p) {
        TFormAsisBot f(padre, p.value(QStringLiteral("nPag")).toInt(), p.value(QStringLiteral("nPreg")).toInt());
        return EjecutarModal(&f);
    });
    // The macros: nothing in, nothing read back.
    RegistrarDialogo(QStringLiteral("TFormLibreriaMacros"), [](QWidget* padre, QVariantMap&) {
        TFormLibreriaMacros f(padre);
        return EjecutarModal(&f);
    });
    RegistrarDialogo(QStringLiteral("TFormEjeMacros"), [](QWidget* padre, QVariantMap&) {
        TFormEjeMacros f(padre);
        return EjecutarModal(&f);
    });
}
