/*
 * Edits a list of validation rules in a grid and writes them to the study on acceptance. The
 * constructor calls FormShow, which loads the rules; from then on the grid's cells are the working
 * copy, changed by the cell editors, by paste and by the two calculators. FormShow and
 * BtnCalcGeneralClick leave one blank row below the last rule, so n rules take n + 2 rows. Methods
 * that read or restructure the cells call GuardarEditor first, because a cell being edited has its
 * newest text in the editor. Create stores the result only after btnAceptarClick has checked it.
 */
#include "dialogs/modules/FrConValidacion.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common/TextoExpresion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRExprFiltroValidar.h"
#include "dialogs/modules/LogicaConValidacion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Length limit of a condition, applied by the cell editor, to pasted text and to the result of
// btnCalcClick.
constexpr int nMaxCondicion = 4096;
}

TFormConValidacion::TFormConValidacion(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormConValidacion"));
    setWindowTitle(Tr("Controles de validación"));
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(820, 440);
    sTitMiss = Tr("Gestión de controles");
    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto boton = [&](const QString& sTexto, const char* sNombre, const QString& sHint) {
        auto* b = new QPushButton(sTexto, this);
        nombrar(b, sNombre);
        b->setToolTip(sHint);
        // Without auto-default, Enter typed in a cell presses none of these buttons; without
        // focus, a click here leaves the focus in the cell editor, which btnCalcClick needs open.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto* lay = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnBorrar = boton(QString(), "btnBorrar", Tr("Eliminar"));
    btnBorrar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnCopiar = boton(Tr("Copiar"), "btnCopiar", Tr("Copiar"));
    btnPegar = boton(Tr("Pegar"), "btnPegar", Tr("Pegar"));
    btnCalc = boton(Tr("Calculadora"), "btnCalc", Tr("Calculadora"));
    // Enabled only while an editor is open on column 1, see fnAlAbrir and fnAlGuardar below.
    btnCalc->setEnabled(false);
    BtnCalcGeneral = boton(QString(), "BtnCalcGeneral", Tr("Calculadora para condiciones generales"));
    BtnCalcGeneral->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnAyuda = new TPngBitBtn(this);
    nombrar(btnAyuda, "btnAyuda");
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    btnAyuda->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {btnBorrar, btnCopiar, btnPegar, btnCalc, BtnCalcGeneral, static_cast<QPushButton*>(btnAyuda)})
        barra->addWidget(b);
    barra->addStretch();
    lay->addLayout(barra);

    gridCon = new TAdvStringGrid(this);
    nombrar(gridCon, "gridCon");
    gridCon->SetColCount(5);
    gridCon->SetRowCount(2);
    gridCon->SetFixedCols(1);
    gridCon->SetFixedRows(1);
    gridCon->SetColumnasRedimensionables(true);
    gridCon->SetMoverFilas(true);
    gridCon->SetColWidths(0, 30);
    gridCon->SetColWidths(1, 330);
    gridCon->SetColWidths(2, 70);
    gridCon->SetColWidths(3, 230);
    gridCon->SetColWidths(4, 130);
    lay->addWidget(gridCon, 1);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    nombrar(btnAceptar, "btnAceptar");
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    nombrar(btnCancelar, "btnCancelar");
    for (QPushButton* b : {btnAceptar, btnCancelar}) {
        b->setAutoDefault(false);
        pie->addWidget(b);
    }
    lay->addLayout(pie);

    edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto(nMaxCondicion);
    // The name must match the one given to AnadirLista below.
    p.editores[2] = TEditorColumna::Lista(QStringLiteral("ComboAcc"));
    p.editores[3] = TEditorColumna::Texto();
    p.editores[4] = TEditorColumna::Texto();
    p.columnasClave = {1};
    p.fAtajos = false;
    p.copia.columnas = {1, 2, 3};
    p.pegado.nUltimaCol = 4;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    // Column 1 holds the condition, which the calculator can edit; column 4 holds the variables,
    // typed in capitals.
    p.fnAlAbrir = [this](int c, int) {
        btnCalc->setEnabled(c == 1);
        fMayusculas = c == 4;
        return true;
    };
    p.fnAlGuardar = [this](int c, int r) {
        btnCalc->setEnabled(false);
        fMayusculas = false;
        // A saved condition recomputes its variables and overwrites what was typed in column 4; an
        // emptied condition leaves that cell as it was.
        if (c == 1 && !gridCon->Cells(1, r).isEmpty()) gridCon->SetCells(4, r, DameVariablesCondicion(gridCon->Cells(1, r)));
    };
    edicion->AnadirGrid(gridCon, p, this);
    ComboAcc = edicion->AnadirLista(QStringLiteral("ComboAcc"), {Tr("Duro"), Tr("Blando")}, this);
    ComboAcc->hide();
    // textEdited is emitted for the user's edits only, so the setText below does not call this
    // again. The text box serves several columns, hence the test of fMayusculas.
    if (QLineEdit* e = EditorTexto())
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& s) {
            if (!fMayusculas || s == s.toUpper()) return;
            const int nPos = e->cursorPosition();
            e->setText(s.toUpper());
            e->setCursorPosition(nPos);
        });
    // A dragged row is numbered again with the others.
    connect(gridCon, &TAdvStringGrid::FilaMovida, this, [this] {
        // The last row is the blank one and gets no number: with three rules RowCount is 5 and
        // rows 1 to 3 are numbered.
        for (int r = 1; r < gridCon->RowCount() - 1; ++r) gridCon->SetCells(0, r, QString::number(r));
    });
    connect(gridCon, &TAdvStringGrid::CopiarPedido, this, &TFormConValidacion::btnCopiarClick);
    connect(gridCon, &TAdvStringGrid::PegarPedido, this, &TFormConValidacion::btnPegarClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormConValidacion::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormConValidacion::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormConValidacion::btnPegarClick);
    connect(btnCalc, &QPushButton::clicked, this, &TFormConValidacion::btnCalcClick);
    connect(BtnCalcGeneral, &QPushButton::clicked, this, &TFormConValidacion::BtnCalcGeneralClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormConValidacion::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormConValidacion::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TFormConValidacion::btnAyudaClick);

    FormShow();
}

TFormConValidacion::~TFormConValidacion() = default;

int TFormConValidacion::Create(QWidget* formPadre)
{
    TFormConValidacion f(formPadre);
    const int r = EjecutarModal(&f);
    if (r == QDialog::Accepted) {
        // The old rules go first, since the new ones replace them as a whole; slVarValidacion was
        // filled by the check in btnAceptarClick. After a cancel neither call runs and the study
        // keeps its rules.
        BorraControlesValidacion();
        GuardaControlesValidacion(f.gridCon->Celdas(), f.slVarValidacion);
    }
    return r;
}

void TFormConValidacion::FormShow()
{
    gridCon->SetCells(1, 0, Tr("Condición del control"));
    gridCon->SetCells(2, 0, Tr("Tipo"));
    gridCon->SetCells(3, 0, Tr("Mensaje"));
    gridCon->SetCells(4, 0, Tr("Variable"));
    TCeldasGrid& c = gridCon->Celdas();
    c.SetRowCount(2);
    c.LimpiarFila(1);
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& v : e->ListControlesValidacion) {
            // r is the blank last row; it takes the rule and a new blank one is added below. With
            // two rules RowCount goes 2, 3, 4, leaving the rules in rows 1 and 2 and row 3 blank.
            const int r = c.RowCount() - 1;
            c.SetCell(0, r, QString::number(r));
            // The study's conditions have Spanish operators; the grid shows those of the interface
            // language.
            c.SetCell(1, r, TraducirOperadores(v->sCondicion, QStringLiteral("es"), IdiomaInterfazApp()));
            c.SetCell(2, r, TextoTipoControl(v->Tipo));
            c.SetCell(3, r, v->Mensaje);
            c.SetCell(4, r, v->sVariable);
            c.SetRowCount(r + 2);
            c.LimpiarFila(r + 1);
        }
    gridCon->Actualizar();
    slVarValidacion.clear();
}

QLineEdit* TFormConValidacion::EditorTexto() const { return edicion->EditTexto(gridCon); }

void TFormConValidacion::GuardarEditor()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
}

void TFormConValidacion::AbrirEn(int c, int r)
{
    // Column 0 is the fixed row number, so the editor opens at column 1 at the least.
    gridCon->SetCelda(std::max(1, c), r);
    gridCon->setFocus();
    edicion->AbrirEditor(gridCon);
}

void TFormConValidacion::btnAceptarClick()
{
    GuardarEditor();
    int nFila = -1;
    // An empty text means the rows passed; otherwise it is the message to show, and nFila is the
    // row whose editor is opened, in the current column.
    const QString sMensaje = ComprobarControlesValidacion(gridCon->Celdas(), slVarValidacion, nFila);
    if (!sMensaje.isEmpty()) {
        MostrarMensajeAviso(sMensaje, sTitMiss);
        AbrirEn(gridCon->Col(), nFila);
        return;
    }
    accept();
}

void TFormConValidacion::btnBorrarClick()
{
    if (MostrarMensajeSiNo(Tr("Se van a eliminar los controles") + QStringLiteral("\r\n") + Tr("¿Desea continuar?"),
                           sTitMiss) != nResSi)
        return;
    // Done only after a yes, so that a no leaves the open editor alone; rows should not go while
    // an editor is still open on one of them.
    GuardarEditor();
    edicion->Eliminar(gridCon);
    gridCon->Actualizar();
}

void TFormConValidacion::btnCopiarClick()
{
    GuardarEditor();
    edicion->Copiar(gridCon);
}

void TFormConValidacion::btnPegarClick()
{
    // Read before the editor is closed, so an empty clipboard changes nothing.
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    GuardarEditor();
    const TParamGrid* p = edicion->Param(gridCon);
    if (!p) return;
    const int nDesde = std::max(1, gridCon->Row());
    const int nCol = std::max(1, gridCon->Col());
    TCeldasGrid& c = gridCon->Celdas();
    TCeldaGrid pos{nCol, nDesde};
    QString sResto = sTexto;
    if (nCol > 1) {
        // The first line goes from the current column, the next ones from column 1.
        const qsizetype nCR = sTexto.indexOf(QLatin1Char('\r'));
        // A copy, so that the changed start column holds for this one line only.
        TParamGrid q = *p;
        q.pegado.nColInicio = nCol;
        // From column 3, "X\rA\tB" sends "X\r" to column 3 and leaves "A\tB" for column 1. Without
        // a "\r" the whole text goes from column 3 and nothing is left over.
        pos = PegarGrid(c, q, nCR < 0 ? sTexto : sTexto.left(nCR + 1), nDesde);
        sResto = nCR < 0 ? QString() : sTexto.mid(nCR + 1);
        pos.nCol = 1;
    }
    if (!sResto.isEmpty()) pos = PegarGrid(c, *p, sResto, pos.nFila);
    // Only a pasted condition can be longer than its editor allows.
    for (int r = nDesde; r < c.RowCount(); ++r)
        if (c.Cell(1, r).size() > nMaxCondicion) c.SetCell(1, r, c.Cell(1, r).left(nMaxCondicion));
    gridCon->Actualizar();
    // The paste may end past the last row, hence the limit.
    gridCon->SetCelda(pos.nCol, std::min(pos.nFila, c.RowCount() - 1));
}

void TFormConValidacion::btnCalcClick()
{
    QLineEdit* e = EditorTexto();
    // The result goes back into the open editor, not into the cell; the cell and its variables
    // follow when that editor is saved.
    if (!e || !edicion->EditorAbierto() || gridCon->Col() != 1) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (AbrirDialogo(QStringLiteral("TformCalLog"), this, p) == QDialog::Accepted) {
        e->setText(p.value(QStringLiteral("sTexEdi")).toString().left(nMaxCondicion));
        e->setCursorPosition(int(e->text().size()));
    }
    e->setFocus();
}

void TFormConValidacion::BtnCalcGeneralClick()
{
    GuardarEditor();
    TFormExprFiltroValidar gen(this);
    for (int i = 0; i < NumVariables(); ++i)
        if (const TVariableQue* v = DameVariable(i)) gen.listboxVar->addItem(v->sNomVar);
    gen.sLlamada = QStringLiteral("FormCodVar");
    // Only "&Aceptar" generates; Cancel and the close box discard the condition.
    if (EjecutarModal(&gen) != QDialog::Accepted) return;
    const QString G = gen.EditFiltro->text();
    const QString M = gen.Edtmsg->text();
    // TextoTipoControl turns this index into text just as it does v->Tipo, so the order of the
    // combo must follow those values.
    const int K = gen.ComboTipo->currentIndex();
    if (G.isEmpty()) return;
    TCeldasGrid& c = gridCon->Celdas();
    // One general condition can yield several rules, which share kind and message. Three results
    // on an empty grid take rows 1 to 3 and raise RowCount from 2 to 5, the last row blank again.
    for (const QString& s : GeneraCondicionesComodin(G)) {
        const int r = c.RowCount() - 1;
        c.SetCell(0, r, QString::number(r));
        c.SetCell(1, r, s);
        c.SetCell(2, r, TextoTipoControl(K));
        c.SetCell(3, r, M);
        c.SetCell(4, r, DameVariablesCondicion(s));
        c.SetRowCount(r + 2);
        c.LimpiarFila(r + 1);
    }
    gridCon->Actualizar();
}

void TFormConValidacion::btnAyudaClick() { MostrarAyuda(10036); }
