/*
 * Ties three class names to functions that build the dialog on the stack, run it modally and write
 * the outcome into the caller's parameter map. The map is both input and output, so a caller needs
 * only the name and the keys.
 */
#include "common_ui/DialogosExpresiones.h"

#include "common_ui/FRCalAri.h"
#include "common_ui/FRCalLog.h"
#include "common_ui/FRExprFiltro.h"
#include "common_ui/RegistroDialogos.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

int AbrirAsistente(TAsistenteExpresion& dlg, QVariantMap& p)
{
    const int nRes = EjecutarModal(&dlg);
    // On any other result the map keeps the text the caller passed in.
    if (nRes == QDialog::Accepted) p.insert(QStringLiteral("sTexEdi"), dlg.sTexEdi);
    return nRes;
}

}   // namespace

void RegistrarDialogosExpresiones()
{
    RegistrarDialogo(QStringLiteral("TformCalLog"), [](QWidget* padre, QVariantMap& p) {
        TformCalLog dlg(padre, p.value(QStringLiteral("sTexEdi")).toString());
        dlg.fEvalAce = p.value(QStringLiteral("fEvalAce"), true).toBool();
        return AbrirAsistente(dlg, p);
    });
    RegistrarDialogo(QStringLiteral("TformCalAri"), [](QWidget* padre, QVariantMap& p) {
        TformCalAri dlg(padre, p.value(QStringLiteral("nNumVarDes"), -1).toInt(), p.value(QStringLiteral("sTexEdi")).toString());
        return AbrirAsistente(dlg, p);
    });
    RegistrarDialogo(QStringLiteral("TFormExprFiltro"), [](QWidget* padre, QVariantMap& p) {
        TFormExprFiltro dlg(padre);
        dlg.sLlamada = p.value(QStringLiteral("sLlamada")).toString();
        dlg.listboxVar->addItems(p.value(QStringLiteral("listboxVar")).toStringList());
        dlg.EditFiltro->setText(p.value(QStringLiteral("EditFiltro")).toString());
        const int nRes = EjecutarModal(&dlg);
        // Read while dlg still exists and stored even after a cancel, so the caller must look at
        // nRes to tell whether the text was accepted.
        p.insert(QStringLiteral("EditFiltro"), dlg.EditFiltro->text());
        return nRes;
    });
}
