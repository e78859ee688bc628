/*
 * Edits the controls of an entity as grid rows of variable, condition, action and message. Editar
 * drives the flow: it turns the working entity's controls into rows, runs the dialog and, only if
 * it is accepted, replaces those controls with the rows of Filas. Messages in the study's other
 * languages travel along in hidden columns. PonerIdiomas must therefore run before Cargar, which
 * fills only columns that already exist.
 */
#include "dialogs/modules/FRConModulos.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "dialogs/modules/RejillaDialogo.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QPushButton>

namespace {

TParamGrid ParamControles()
{
    TParamGrid p;
    p.editores[1] = TEditorColumna::Lista(QStringLiteral("ComboVariables"));
    p.editores[2] = TEditorColumna::Texto(4096);
    p.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboAcc"));
    p.editores[4] = TEditorColumna::Texto(200);
    // The new row comes from a committed text, never from a drop-down.
    p.columnasClave = {1};
    p.columnasQuePrueban = {2, 4};
    p.nUltimaColMovil = 4;
    p.copia.columnas = {1, 2, 3, 4};
    p.pegado.fCortar = true;
    p.pegado.nUltimaCol = 4;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr("Se van a eliminar los controles") + QStringLiteral("\r\n") + Tr("¿Desea continuar?");
    return p;
}

}   // namespace

TFormConModulos::TFormConModulos(QWidget* formPadre, const QStringList& slVar)
    : TDialogoRejilla(formPadre, QStringLiteral("FormConModulos"), Tr("Controles sobre entidad"), QStringLiteral("GridControl")),
      slVars(slVar)
{
    ComboVariables = edicion->AnadirLista(QStringLiteral("ComboVariables"), slVars, this);
    // These translated texts are also what Comprobar compares the action column with, so a change
    // to one must be made in both places.
    ComboAcc = edicion->AnadirLista(QStringLiteral("ComboAcc"), {Tr("Advertir"), Tr("No admitir"), Tr("Envío de e-mail")}, this);
    ComboVariables->hide();
    ComboAcc->hide();
    // Column 0 is the line number and 1 to 4 are the visible fields; PonerIdiomas later adds the
    // hidden columns from 5 on.
    PrepararGrid(5, ParamControles(), 2);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormConModulos::btnAceptarClick);
    FormShow();
}

void TFormConModulos::FormShow()
{
    GridControl->SetCells(1, 0, Tr("Variable"));
    GridControl->SetCells(2, 0, Tr("Condición del control"));
    GridControl->SetCells(3, 0, Tr("Acción"));
    GridControl->SetCells(4, 0, Tr("Mensaje"));
    edicion->AnadirLista(QStringLiteral("ComboVariables"), slVars);
}

void TFormConModulos::PonerIdiomas(const QList<int>& il)
{
    ilIdiomas = il;
    // Each other language gets a hidden column, so its message stays in the same row as the
    // control it belongs to. Two other languages give 7 columns, with 5 and 6 hidden and the
    // language number in the header.
    GridControl->SetColCount(5 + int(il.size()));
    for (int i = 0; i < il.size(); ++i) {
        GridControl->SetCells(5 + i, 0, QString::number(il[i]));
        GridControl->setColumnHidden(5 + i, true);
    }
}

void TFormConModulos::Cargar(const QList<QStringList>& filas)
{
    GridControl->BeginUpdate();
    GridControl->SetRowCount(int(filas.size()) + 2);
    for (int i = 0; i < filas.size(); ++i) {
        GridControl->SetCells(0, i + 1, QString::number(i + 1));
        // Text c goes to column c + 1, because column 0 holds the line number. Texts beyond the
        // last column are dropped: with 5 columns, a row of 6 texts loses its last two.
        for (int c = 0; c < filas[i].size() && c + 1 < GridControl->ColCount(); ++c) GridControl->SetCells(c + 1, i + 1, filas[i][c]);
    }
    GridControl->EndUpdate();
    GridControl->SetCelda(1, 1);
}

QList<QStringList> TFormConModulos::Filas() const
{
    QList<QStringList> filas;
    // Stops before the last row, the blank one for new entries. Comprobar has to run first, since
    // it turns a last row that holds text into a regular entry.
    for (int r = 1; r < GridControl->RowCount() - 1; ++r) {
        QStringList f;
        for (int c = 1; c < GridControl->ColCount(); ++c) f << GridControl->Cells(c, r);
        filas << f;
    }
    return filas;
}

void TFormConModulos::SigCeldaControl(int nIncCol, int nIncFil) { edicion->SigCelda(GridControl, nIncCol, nIncFil); }

void TFormConModulos::btnPegarClick()
{
    // The selection goes to the first field before the base class pastes, and to row 1 at least,
    // so the header row is never the starting point.
    GridControl->SetCelda(1, std::max(1, GridControl->Row()));
    TDialogoRejilla::btnPegarClick();
}

bool TFormConModulos::Comprobar()
{
    GuardarEdit();
    // The trailing row is an entry once it holds a text (a paste may leave one
    // there); picks of the drop-downs alone, such as the field shown when its
    // editor opened, leave it the empty row that is neither checked nor kept.
    const int nFinal = GridControl->RowCount() - 1;
    // An empty column 0 tells that the last row is not yet an entry. This has to happen before the
    // loop below, which stops short of the last row just as Filas does.
    if (GridControl->Cells(0, nFinal).isEmpty() &&
        !(GridControl->Cells(2, nFinal).isEmpty() && GridControl->Cells(4, nFinal).isEmpty())) {
        ConvertirEnEntrada(GridControl->Celdas(), *edicion->Param(GridControl));
        GridControl->Actualizar();
    }
    const QString sTitulo = windowTitle();
    for (int r = 1; r < GridControl->RowCount() - 1; ++r) {
        const QString sVari = GridControl->Cells(1, r);
        // A row without a variable is not checked, because ControlesDeFilas drops rows that name
        // no button.
        if (sVari.isEmpty()) continue;
        const QString sLinea = GridControl->Cells(0, r);
        // Puts the number shown in column 0 into the translated message, so the user can find the
        // row.
        const auto linea = [&sLinea](const char* s) { return Tr(s).replace(QStringLiteral("%s"), sLinea); };
        // A pasted field that is not offered would be lost on OK.
        if (!slVars.contains(sVari)) {
            MostrarMensajeAviso(Tr("No encontrada en el estudio la variable %s").replace(QStringLiteral("%s"), sVari), sTitulo);
            return false;
        }
        const QString sCond = GridControl->Cells(2, r);
        // A macro identifier is accepted as it stands; any other text must be a valid condition
        // once its operators are the Spanish ones.
        if (!EsIdentificadorMacro(sCond) && !EsCondicionValida(OperadoresAEs(sCond))) {
            MostrarMensajeAviso(linea("Condición del control errónea en la línea %s"), sTitulo);
            return false;
        }
        const QString sAccion = GridControl->Cells(3, r);
        // The cell may hold pasted text, so it has to match one of the three offered actions
        // exactly.
        if (sAccion != Tr("Advertir") && sAccion != Tr("No admitir") && sAccion != Tr("Envío de e-mail")) {
            MostrarMensajeAviso(linea("Error en la acción del control en la línea %s"), sTitulo);
            return false;
        }
        if (sAccion == Tr("Envío de e-mail")) {
            const QString sMensaje = GridControl->Cells(4, r);
            // Only the e-mail action puts demands on the message. All three marks must be there,
            // in any order: "#EMAIL#=x#ASUNTO#=y" fails for want of "#CUERPO#=".
            if (!sMensaje.contains(QLatin1String("#EMAIL#=")) || !sMensaje.contains(QLatin1String("#ASUNTO#=")) ||
                !sMensaje.contains(QLatin1String("#CUERPO#="))) {
                MostrarMensajeAviso(
                    linea("Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la línea %s"),
                    sTitulo);
                return false;
            }
            if (!ComprobarVariablesReferidas(sMensaje)) {
                MostrarMensajeInfo(QStringLiteral("Hay errores en las referencias a variable usadas en el mensaje."), sTitulo);
                return false;
            }
        }
    }
    return true;
}

void TFormConModulos::btnAceptarClick()
{
    if (Comprobar()) accept();
}

int TFormConModulos::Editar(QWidget* formPadre, TEntidadEditada& ed)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    QList<int> ilOtros;
    // The editing language is left out because its message has the visible column 4. Without a
    // study the list stays empty and the grid keeps its 5 columns.
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != nIdioma) ilOtros << i->nIdioma;
    TFormConModulos f(formPadre, VariablesControles(ed));
    f.PonerIdiomas(ilOtros);
    f.Cargar(FilasControles(ed, nIdioma, ilOtros));
    const int r = EjecutarModal(f);
    // nIdioma and ilOtros must be the same values that built the rows, since the messages are
    // matched to their languages by column position alone.
    if (r == QDialog::Accepted) ControlesDeFilas(ed, f.Filas(), nIdioma, ilOtros);
    return r;
}
