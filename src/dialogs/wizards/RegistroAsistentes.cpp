#include "dialogs/wizards/RegistroAsistentes.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRAsisBot.h"
#include "dialogs/wizards/FRAsisText.h"
#include "dialogs/wizards/FRAsisVar.h"
#include "dialogs/wizards/FREjeMacros.h"
#include "dialogs/wizards/FRLibreriaMacros.h"
#include "dialogs/wizards/FRSelVar.h"
#include "dialogs/wizards/FRSemiabierta.h"
#include "dialogs/wizards/RegistroPaginas.h"
#include "model/TTexto.h"

void RegistrarDialogosAsistentes()
{
    // "slNombres" and "ilTipos" (the picture of each name) in; "sSeleccion"
    // out. An empty list shows its message instead ("sCaption" titles it).
    RegistrarDialogo(QStringLiteral("TFormSelVar"), [](QWidget* padre, QVariantMap& p) {
        TFormSelVar f(padre);
        const QStringList sl = p.value(QStringLiteral("slNombres")).toStringList();
        if (sl.isEmpty()) {
            MostrarMensajeInfo(Tr("No existen variables abiertas en esta pregunta"),
                               p.value(QStringLiteral("sCaption"), f.windowTitle()).toString());
            return int(QDialog::Rejected);
        }
        const QVariantList imagenes = p.value(QStringLiteral("ilTipos")).toList();
        for (int i = 0; i < sl.size(); ++i) f.Anadir(sl[i], imagenes.value(i, -1).toInt());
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
    // "nPaso" and "nTipo" are kept; the field stays registered after OK.
    RegistrarDialogo(QStringLiteral("TFormAsisVar"), [](QWidget* padre, QVariantMap& p) {
        TFormAsisVar f(padre, p.value(QStringLiteral("nPaso"), 2).toInt(), p.value(QStringLiteral("nTipo"), 0).toInt());
        return EjecutarModal(&f);
    });
    // "nPag", "nPreg": the question that receives the fields.
    RegistrarDialogo(QStringLiteral("TFormSemiabierta"), [](QWidget* padre, QVariantMap& p) {
        TFormSemiabierta f(padre, p.value(QStringLiteral("nPag")).toInt(), p.value(QStringLiteral("nPreg")).toInt());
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
    // Component grids and page operations.
    RegistrarDialogosPaginas();
}
