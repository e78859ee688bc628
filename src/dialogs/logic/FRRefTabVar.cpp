/*
 * Edits the table references of one or more fields, starting from the list of the first. Create
 * runs the dialog through EjecutarListaLogica: Cargar fills six text columns, OK has ComprobarFila
 * check the entry rows, and Escribir then gives the same list to the given fields that exist.
 * While a cell of the first three columns is open, a button leads to a picker that fills four
 * cells of the row together.
 */
#include "dialogs/logic/FRRefTabVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "checking/Referencias.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/logic/FRSelTabCam.h"
#include "model/EstudioActual.h"
#include "editing/ReferenciasValDef.h"
#include "model/TVariableQue.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// Field names split at ";" and blanks; a double quote groups a name holding either.
QStringList NombresCampos(const QString& s)
{
    // NOM;"FECHA ALTA" EDAD gives NOM, FECHA ALTA and EDAD. The quotes are dropped and empty names
    // skipped, and an unclosed quote takes the rest of the text as one name.
    QStringList sl;
    QString sActual;
    bool fComillas = false;
    for (QChar c : s) {
        if (c == u'"') {
            fComillas = !fComillas;
        } else if (!fComillas && (c == u';' || c.isSpace())) {
            if (!sActual.isEmpty()) sl << sActual;
            sActual.clear();
        } else {
            sActual += c;
        }
    }
    if (!sActual.isEmpty()) sl << sActual;
    return sl;
}

}   // namespace

TFormRefTabVar::TFormRefTabVar(QWidget* formPadre, const QList<int>& ilVar)
    : TFormListaLogica(formPadre, QStringLiteral("FormRefTabVar"))
{
    ilVars = ilVar;
    nNumVarsLl = int(ilVars.size());
    fUnaVariable = nNumVarsLl == 1;
    // With no fields the number is -1 and Cargar refuses, so nothing is shown.
    nNumVar = nVariable = ilVars.isEmpty() ? -1 : ilVars.first();
    sTitMiss = Tr("Referencias a tablas");
    setWindowTitle(sTitMiss);
    nAyuda = 10133;
    // The assistant serves the condition column.
    nColCondicion = 5;
    GroupBox1->setTitle(Tr("Referencias a tablas"));
    lblAyuda->hide();
    resize(980, 420);
    btnRefNom = new QPushButton(Tr("Seleccionar Tabla-Campo"), this);
    btnRefNom->setObjectName(QStringLiteral("btnRefNom"));
    btnRef = new QPushButton(Tr("Referencia"), this);
    btnRef->setObjectName(QStringLiteral("btnRef"));
    for (QPushButton* b : {btnRefNom, btnRef}) {
        b->setAutoDefault(false);
        // Without focus of its own, a click does not take it from the cell's text box, and
        // btnRefNomClick needs that editor still open.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
    }
    // The toolbar is taken as the first item of the frame's root layout. If the frame put a plain
    // widget there, the cast would give null and both buttons would stay outside the layout.
    if (auto* barra = qobject_cast<QHBoxLayout*>(btnAyuda->parentWidget()->layout()->itemAt(0)->layout())) {
        barra->insertWidget(4, btnRefNom);
        barra->insertWidget(5, btnRef);
    }
    connect(btnRefNom, &QPushButton::clicked, this, &TFormRefTabVar::btnRefNomClick);
    // This dialog has no F1 key.
    for (QShortcut* s : findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1)) s->setEnabled(false);
}

bool TFormRefTabVar::Cargar()
{
    const TVariableQue* v = DameVariable(nNumVar);
    if (ilVars.isEmpty() || !v) return false;
    TParamGrid p;
    for (int c = 1; c <= 6; ++c) p.editores[c] = TEditorColumna::Texto(c == 5 ? 4096 : 255);
    p.columnasClave = {1, 2};
    // Data, order, condition and SQL travel with a trailing blank, which the paste trims away.
    p.copia.blancoDetras = {3, 4, 5, 6};
    p.pegado.fRecortar = true;
    // These hooks go in before PrepararGrid, which wraps them: opening column 2 enables this
    // button and leaves the calculator off, and column 5 does the reverse.
    p.fnAlAbrir = [this](int c, int) {
        btnRefNom->setEnabled(c >= 1 && c <= 3);
        return true;
    };
    p.fnAlGuardar = [this](int, int) { btnRefNom->setEnabled(false); };
    PrepararGrid({Tr("Tabla "), Tr("Campos a mostrar"), Tr("Dato a obtener"), Tr("Campo ordenación"), Tr("Condición"),
                  Tr("Where de SQL")},
                 0, p);
    grid->SetColumnasRedimensionables(false);
    for (int c = 1; c <= 6; ++c) grid->SetColWidths(c, c == 5 || c == 6 ? 180 : 130);
    QList<QStringList> filas;
    for (const auto& r : v->RefTabs)
        filas << QStringList{r->sTabla, r->sCamposAVisualizar, r->sCampoMostrar, r->sOrden, CondicionDeEs(r->sCondicion),
                             r->sCondicionSQL};
    CargarFilas(filas);
    return true;
}

// Checking goes on after a failure, so a row with a bad condition and one unknown field shows two
// messages before column 1 is opened. With an unknown table the field checks are skipped, as there
// is nothing to look them up in.
bool TFormRefTabVar::ComprobarFila(int r)
{
    const QString sTitulo = Tr("Referencias a tablas");
    bool fBien = true;
    const QString sCond = grid->Cells(5, r);
    if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond)) {
        bool fResul = false;
        if (!EvaluaCondicion(CondicionAEs(sCond), fResul)) {
            MostrarMensajeAviso(Tr("Definición de condición incorrecta"), sTitulo);
            fBien = false;
        }
    }
    const QString sTabla = grid->Cells(1, r);
    if (ExisteTablaXML(sTabla)) {
        const QString sMal = Tr("El campo especificado no pertenece a la tabla");
        for (const QString& s : NombresCampos(grid->Cells(2, r)))
            if (!ExisteCampoTablaXML(sTabla, s, false)) {
                MostrarMensajeAviso(sMal, sTitulo);
                fBien = false;
            }
        // The list of shown fields may be empty, but the data and order fields are both required.
        for (int c : {3, 4})
            if (grid->Cells(c, r).isEmpty() || !ExisteCampoTablaXML(sTabla, grid->Cells(c, r), false)) {
                MostrarMensajeAviso(sMal, sTitulo);
                fBien = false;
            }
    } else {
        MostrarMensajeAviso(Tr("La tabla especificada no es correcta"), sTitulo);
        fBien = false;
    }
    if (!fBien) AbrirEn(1, r);
    return fBien;
}

void TFormRefTabVar::Escribir()
{
    // The lists of the other fields are replaced by the one on screen, whatever they held before;
    // numbers without a field are skipped.
    for (int nVar : ilVars) {
        TVariableQue* v = DameVariable(nVar);
        if (!v) continue;
        v->RefTabs.Clear();
        // The arguments do not follow the column order: the data field comes first, then the shown
        // fields, the table and the order field.
        for (int r = 1; r <= NumFilas(); ++r)
            NuevaRefTab(nVar, grid->Cells(3, r), grid->Cells(2, r), grid->Cells(1, r), grid->Cells(4, r),
                        CondicionAEs(grid->Cells(5, r)), grid->Cells(6, r));
    }
}

void TFormRefTabVar::btnRefNomClick()
{
    QLineEdit* e = EditorTexto();
    if (!e || !edicion->EditorAbierto()) return;
    // The row is noted before the editor closes and the picker runs, so the four cells and the
    // reopened editor belong to the same row.
    const int r = grid->Row();
    // The open text counts as the cell's.
    GuardarEdit();
    TFormSelTabCam f(this, grid->Cells(1, r), grid->Cells(2, r), grid->Cells(3, r), grid->Cells(4, r));
    const int nRes = EjecutarModal(f);
    if (nRes == QDialog::Accepted) {
        grid->SetCells(1, r, f.ComboTab->currentText());
        grid->SetCells(2, r, f.CamposAMostrar());
        grid->SetCells(3, r, f.ComboCampo->currentText());
        grid->SetCells(4, r, f.ComboOrden->currentText());
        ProbarEntrada(grid->Celdas(), param, 1);
        grid->Actualizar();
    }
    // The editor is reopened after a cancelled picker too, so typing can go on.
    AbrirEn(grid->Col(), r);
}

int TFormRefTabVar::Create(QWidget* formPadre, const QList<int>& ilVar, bool& fAcep)
{
    const int r = EjecutarListaLogica<TFormRefTabVar>(formPadre, ilVar);
    // A failed Cargar also answers Rejected, so the caller cannot tell it from Cancel.
    fAcep = r == QDialog::Accepted;
    return r;
}
