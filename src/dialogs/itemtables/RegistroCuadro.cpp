/*
 * Ties dialog class names to functions that unpack a variant map, build the dialog on the stack,
 * run it modally and put its results back in the map. RegistrarDialogosCuadro has to run before a
 * caller asks for one of these names, as the grid buttons of the item-table editor do. Subtables
 * travel as bare pointers inside the map, so the caller keeps ownership and must keep them alive
 * until the dialog returns.
 */
#include "dialogs/itemtables/RegistroCuadro.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/itemtables/FRCuadro.h"
#include "dialogs/itemtables/FROrdTabItems.h"
#include "dialogs/itemtables/FRRepTextosTab.h"
#include "dialogs/itemtables/FRTxtBtnTabItems.h"
#include "dialogs/itemtables/FRValDefTabItems.h"
#include "model/EstudioActual.h"
#include "model/TTablaItems.h"

#include <QSet>

namespace {

// The cast cannot check the type, so the caller must store a TSubTablaitems pointer under this
// key. A missing key gives null, which the openers below test.
TSubTablaitems* Subtabla(const QVariantMap& p)
{
    return static_cast<TSubTablaitems*>(p.value(QStringLiteral("Subtabla")).value<void*>());
}

// The distinct group numbers (above 0) of a table's rows.
int GruposDeTabla(const TTablaitems* t)
{
    // Rows in groups 0, 1, 1 and 2 give 2. A null table gives 0.
    QSet<int> grupos;
    if (t)
        for (const auto& f : t->ilTextos)
            if (f->nGrupo > 0) grupos.insert(f->nGrupo);
    return int(grupos.size());
}

}   // namespace

void RegistrarDialogosCuadro()
{
    RegistrarDialogo(QStringLiteral("TFormCuadro"), [](QWidget* padre, QVariantMap& p) {
        TFormCuadro f(padre);
        f.fNuevo = p.value(QStringLiteral("fNuevo"), false).toBool();
        f.nPagina = p.value(QStringLiteral("nPagina"), -1).toInt();
        f.nCuadro = p.value(QStringLiteral("nCuadro"), -1).toInt();
        const int r = EjecutarModal(f);
        // Both results are written back whatever the dialog returned.
        p.insert(QStringLiteral("sUltimaVar"), f.sUltimaVar);
        p.insert(QStringLiteral("nPagina"), f.nPagina);
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormOrdTabitems"), [](QWidget* padre, QVariantMap& p) {
        const int nTab = p.value(QStringLiteral("nCuadro"), -1).toInt();
        const bool fFilas = p.value(QStringLiteral("fFilas"), true).toBool();
        TSubTablaitems* s = fFilas ? nullptr : Subtabla(p);
        // The codes' order needs the subtable and the rows' order needs the table; each case is
        // refused when its own object is missing.
        if (!fFilas && !s) return int(QDialog::Rejected);
        const TTablaitems* t = DameTablaItemsNum(nTab);
        if (fFilas && !t) return int(QDialog::Rejected);
        // The default argument is evaluated even when the map has "nTextos", so t or s must
        // already be known to be non-null here.
        const int nTextos = p.value(QStringLiteral("nTextos"), fFilas ? t->CuentaTextos() : s->Codigos.Count()).toInt();
        const int nGrupos = fFilas ? p.value(QStringLiteral("nGrupos"), GruposDeTabla(t)).toInt() : 0;
        TFormOrdTabitems f(padre, nTextos, nGrupos, nTab, s);
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormTxtBtnTabItems"), [](QWidget* padre, QVariantMap& p) {
        TSubTablaitems* s = Subtabla(p);
        if (!s) return int(QDialog::Rejected);
        TFormTxtBtnTabItems f(padre, s);
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormRepTextosTab"), [](QWidget* padre, QVariantMap& p) {
        TFormRepTextosTab f(padre);
        const int r = EjecutarModal(f);
        // A cancelled dialog may still hold a selection, so its index counts just when it was
        // accepted.
        const int n = r == QDialog::Accepted ? f.nVarAct : -1;
        p.insert(QStringLiteral("nVarAct"), n);
        return n >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    RegistrarDialogo(QStringLiteral("TFormValDefTabItems"), [](QWidget* padre, QVariantMap& p) {
        QStringList sl = p.value(QStringLiteral("slVariables")).toStringList();
        bool fAcep = false;
        // The constructor itself runs the dialog, so there is no EjecutarModal and fAcep is final
        // on the next line. The dialog keeps a reference to sl, which is therefore declared first
        // and outlives it.
        TFormValDefTabItems f(padre, p.value(QStringLiteral("nCuadro"), -1).toInt(), sl, fAcep,
                              p.value(QStringLiteral("fExpAri"), false).toBool(),
                              p.value(QStringLiteral("sTipo"), QStringLiteral("tab")).toString());
        p.insert(QStringLiteral("slVariables"), sl);
        p.insert(QStringLiteral("fAcep"), fAcep);
        return fAcep ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}
