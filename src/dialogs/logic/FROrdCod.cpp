/*
 * Edits the order and condition pairs of one field in the shared list frame. The constructor fills
 * the grid and sets fCargado; if the field is not found the flag stays false, paste and cell moves
 * do nothing and OK rejects. The frame's OK and Paste handlers are replaced, so OK runs
 * ComprobarTodo, then Escribir, then accepts. Conditions are translated from Spanish for display
 * and back again to be checked and stored.
 */
#include "dialogs/logic/FROrdCod.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

// The fields of one pasted line: runs of control characters separate them, each trimmed.
QStringList Campos(const QString& sLinea)
{
    // Two tabs in a row count as one separator, so A, tab, tab, B gives two fields. A field of
    // blanks alone is kept as an empty string, because the emptiness test comes before the trim:
    // A, tab, blank, tab, B gives A, empty, B.
    QStringList sl;
    QString s;
    for (QChar c : sLinea) {
        if (c.unicode() < 32) {
            if (!s.isEmpty()) sl << s.trimmed();
            s.clear();
        } else {
            s += c;
        }
    }
    if (!s.isEmpty()) sl << s.trimmed();
    return sl;
}

}   // namespace

TFormOrdCod::TFormOrdCod(QWidget* formPadre, int Vari) : TFormListaLogica(formPadre, QStringLiteral("FormOrdCod")), nVar(Vari)
{
    ilVars = {Vari};
    nNumVarsLl = 1;
    fUnaVariable = true;
    nVariable = Vari;
    sTitMiss = Tr("Asignar orden en códigos");
    setWindowTitle(sTitMiss);
    nAyuda = 10171;
    nColCondicion = 2;
    GroupBox1->setTitle(Tr("Orden en códigos"));
    lblAyuda->hide();
    // No clipboard keys and no F1 here; OK checks and writes back by itself.
    for (QShortcut* s : findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1)) s->setEnabled(false);
    // The frame's handler has to go: ComprobarFila passes each row in this class, so a click would
    // accept the dialog before ComprobarTodo had run.
    disconnect(btnAceptar, nullptr, nullptr, nullptr);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormOrdCod::btnAceptarOrdClick);
    // Left connected, the frame's Pegar would insert the same clipboard text a second time.
    disconnect(btnPegar, nullptr, nullptr, nullptr);
    connect(btnPegar, &QPushButton::clicked, this, &TFormOrdCod::PegarOrd);

    const TVariableQue* v = DameVariable(nVar);
    if (!v) return;
    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto(1024);
    p.editores[2] = TEditorColumna::Texto(1024);
    p.columnasClave = {1};
    p.copia.conBlanco = {1, 2};
    p.pegado.fRecortar = true;
    p.fAtajos = false;
    PrepararGrid({Tr("Orden"), Tr("Condición")}, 0, p);
    QList<QStringList> filas;
    for (const auto& o : v->OrdenCods) filas << QStringList{o->sOrden, CondicionDeEs(o->sCondicion)};
    CargarFilas(filas);
    fCargado = true;
}

void TFormOrdCod::PegarOrd()
{
    QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty() || !fCargado) return;
    GuardarEdit();
    // CR LF is reduced first; if single LFs were replaced before it, each pair would become two
    // CRs and add an empty line between rows.
    sTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    sTexto.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList slLineas = sTexto.split(QLatin1Char('\r'));
    if (slLineas.size() > 1 && slLineas.last().isEmpty()) slLineas.removeLast();
    int r = std::max(1, grid->Row());
    grid->BeginUpdate();
    for (const QString& sLinea : slLineas) {
        const QStringList sl = Campos(sLinea);
        for (int c = 0; c < std::min<int>(2, int(sl.size())); ++c) grid->SetCells(c + 1, r, sl[c]);
        // The line's end: the last row becomes an entry and the next line goes to a new last row.
        const int nUltima = grid->RowCount() - 1;
        // With 3 entries and the cursor on new row 4, the first line fills row 4, which is
        // numbered here, and row 5 is added blank for the second line. An empty line adds a row as
        // well.
        grid->SetCells(0, nUltima, QString::number(nUltima));
        grid->SetRowCount(grid->RowCount() + 1);
        grid->Celdas().LimpiarFila(grid->RowCount() - 1);
        r = grid->RowCount() - 1;
    }
    grid->EndUpdate();
    grid->SetCelda(1, r);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormOrdCod::SigCelda(int nIncCol, int nIncFil)
{
    if (fCargado) edicion->SigCelda(grid, nIncCol, nIncFil);
}

void TFormOrdCod::kPress(QObject*)
{
    if (fCargado && grid->Col() + 1 < grid->ColCount()) grid->SetCelda(grid->Col() + 1, grid->Row());
}

// Both phases write the upper-cased text back while checking, so rows before a failure are already
// changed when it returns false. A missing field also gives false, with no message.
bool TFormOrdCod::ComprobarTodo()
{
    GuardarEdit();
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return false;
    const QString sCaption = windowTitle();
    // Phase 1: the conditions of every row, the new row included.
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString sCond = grid->Cells(2, r);
        bool fBien = true;
        if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond)) {
            bool fResul = false;
            fBien = EvaluaCondicion(CondicionAEs(sCond), fResul);
        }
        // A condition that refers to its own field is refused, unless CUOTA( or CUOTATEORICA(
        // appears somewhere in it. Name and condition are both upper-cased, so letter case does
        // not matter.
        if (fBien && !sCond.isEmpty() && !sCond.contains(QLatin1String("CUOTA("), Qt::CaseInsensitive) &&
            !sCond.contains(QLatin1String("CUOTATEORICA("), Qt::CaseInsensitive) &&
            CondicionUsaVariable(v->sNomVar.toUpper(), CondicionAEs(sCond).toUpper()))
            fBien = false;
        if (!fBien) {
            MostrarMensajeAviso(Tr("Definición de condición incorrecta"), sCaption);
            AbrirEn(1, r);
            return false;
        }
        grid->SetCells(2, r, MayusculasFueraDeComillas(sCond));
    }
    // Phase 2: the orders of the entry rows.
    for (int r = 1; r <= NumFilas(); ++r) {
        const QString sOrden = grid->Cells(1, r).toUpper();
        grid->SetCells(1, r, sOrden);
        // A row without an order is dropped by the write-back.
        if (sOrden.isEmpty() || BuscaVariable(sOrden) >= 0) continue;
        // An order that names a field has already passed. Others are judged by OrdenCorrecto,
        // whose non-empty answer is the message to show; text starting with VAR( must be a macro
        // name or enclose a known field.
        if (!sOrden.startsWith(QLatin1String("VAR("))) {
            const QString sMal = v->OrdenCorrecto(sOrden);
            if (!sMal.isEmpty()) {
                MostrarMensajeAviso(sMal, sCaption);
                AbrirEn(1, r);
                return false;
            }
        } else if (!EsIdentificadorMacro(sOrden)) {
            // The characters strictly between "VAR(" and the last one.
            const QString sNombre = sOrden.size() > 5 ? sOrden.mid(4, sOrden.size() - 5) : QString();
            if (BuscaVariable(sNombre) < 0) {
                MostrarMensajeAviso(Tr("La expresión no es correcta"), sCaption);
                return false;
            }
        }
    }
    return true;
}

// Rebuilds the list from the grid. Rows with an empty order are skipped, condition included, which
// also drops an unused new row. The pairs are compared in sequence and in their stored Spanish
// form, so reordering rows counts as a change.
void TFormOrdCod::Escribir()
{
    TVariableQue* v = DameVariable(nVar);
    if (!v) return;
    QList<QPair<QString, QString>> antes, despues;
    for (const auto& o : v->OrdenCods) antes.append({o->sOrden, o->sCondicion});
    v->OrdenCods.Clear();
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (grid->Cells(1, r).isEmpty()) continue;
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = grid->Cells(1, r);
        o->sCondicion = CondicionAEs(grid->Cells(2, r));
        // The texts are copied before the move below, which leaves o null.
        despues.append({o->sOrden, o->sCondicion});
        v->OrdenCods.Add(std::move(o));
    }
    if (antes != despues)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormOrdCod::btnAceptarOrdClick()
{
    if (!fCargado) {
        reject();
        return;
    }
    if (!ComprobarTodo()) return;
    Escribir();
    accept();
}
