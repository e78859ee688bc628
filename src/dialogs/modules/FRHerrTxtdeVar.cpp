/*
 * Shows the auxiliary texts of the variables in a grid, and on OK checks the rows and stores them.
 * The constructor only arranges the controls; FormShow loads the texts and keeps in listados the
 * record of what was loaded, which btnAceptarClick hands to GuardarTextosVar together with the
 * edited cells. FormShow therefore has to run before OK, and the editing language should be the
 * same at both moments.
 */
#include "dialogs/modules/FRHerrTxtdeVar.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

TFormHerrTxtdeVar::TFormHerrTxtdeVar(QWidget* AOwner)
    : TDialogoRejilla(AOwner, QStringLiteral("FormHerrTxtdeVar"), Tr("Textos auxiliares de variable"),
                      QStringLiteral("GridTextos"), true, false)
{
    // The grid stands on the page "Textos por variable".
    auto* raiz = static_cast<QVBoxLayout*>(layout());
    // The slot is noted before the grid leaves the layout, so that the tab control can take
    // exactly its place.
    const int nPos = raiz->indexOf(grid);
    raiz->removeWidget(grid);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabTextos"));
    auto* capa = new QVBoxLayout(pagina);
    capa->setContentsMargins(2, 2, 2, 2);
    grid->setParent(pagina);
    capa->addWidget(grid);
    PageControl->addTab(pagina, Tr("Textos por variable"));
    raiz->insertWidget(nPos, PageControl, 1);

    slTipos = PosicionesTexto();
    panestilo = BotonDeCelda(pagina, "panestilo", QStringLiteral("..."), Tr("Seleccionar estilos"), 24);
    ComboPos = edicion->AnadirLista(QStringLiteral("ComboPos"), slTipos, pagina);
    // Comes after panestilo is created, because the column parameters include that button.
    PrepararGrid(nColsTextosVar, ParamTextosVar(panestilo), -1);
    edit = edicion->EditTexto(grid);
    if (edit) edit->setObjectName(QStringLiteral("edit"));
    GridTextos->SetColumnasRedimensionables(true);
    GridTextos->SetMoverFilas(true);
    GridTextos->SetColWidths(3, 260);
    connect(GridTextos, &TAdvStringGrid::FilaMovida, this, [this] {
        // After a row is dragged, column 0 is numbered again from the top. The last row is left
        // out: with 6 rows in the grid, rows 1 to 4 get numbers and row 5 does not.
        for (int r = 1; r < GridTextos->RowCount() - 1; ++r) GridTextos->SetCells(0, r, QString::number(r));
    });
    connect(panestilo, &QPushButton::clicked, this, &TFormHerrTxtdeVar::panestiloClick);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(20201020); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerrTxtdeVar::btnAceptarClick);
    resize(980, 460);
}

void TFormHerrTxtdeVar::FormShow()
{
    GridTextos->BeginUpdate();
    // The cells are filled directly, between BeginUpdate and EndUpdate, and Actualizar follows so
    // the grid takes them in.
    listados = RellenarTextosVar(GridTextos->Celdas(), gEdicion.nIdiomaEdicion);
    GridTextos->Actualizar();
    GridTextos->EndUpdate();
    // Emptied first so that a second call does not list the keys twice.
    slVariables.clear();
    for (const TTextoListado& l : listados) slVariables << l.sClave;
    GridTextos->SetCelda(1, 1);
}

void TFormHerrTxtdeVar::SigCelda(int nCols, int nFilas) { edicion->SigCelda(GridTextos, nCols, nFilas); }

void TFormHerrTxtdeVar::panestiloClick()
{
    // The picker works on the text editor only, and only while that is the editor open in the
    // grid.
    if (!edit || edicion->EditorAbierto() != edit) return;
    // The same key carries the text to the picker and the result back; if the picker is cancelled,
    // the editor keeps its text.
    QVariantMap m{{QStringLiteral("sEstilSel"), edit->text()}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, m) == QDialog::Accepted)
        PonTextoEnEditor(edit, m.value(QStringLiteral("sEstilSel")).toString());
    if (edit->isVisible()) edit->setFocus();
}

bool TFormHerrTxtdeVar::CompruebaTextos()
{
    // Brings the cell still being edited into the grid, so that its text is checked and saved too.
    GuardarEdit();
    const QStringList lineas = CompruebaFilasTextos(GridTextos->Celdas());
    const QString sRuta = RutaInformeTextos();
    if (lineas.isEmpty()) {
        // Removes a report left by an earlier failed check, which would no longer be true.
        if (!sRuta.isEmpty()) QFile::remove(sRuta);
        return true;
    }
    bool fEscrito = false;
    if (!sRuta.isEmpty()) {
        QSaveFile f(sRuta);
        if (f.open(QIODevice::WriteOnly)) {
            for (const QString& s : lineas) f.write((s + QStringLiteral("\r\n")).toUtf8());
            // QSaveFile puts the file in place only on commit, which fails if a write failed. A
            // half-written report never appears, and the warning below names the file only when it
            // really exists.
            fEscrito = f.commit();
        }
    }
    if (fEscrito)
        MostrarMensajeAviso(Tr("Existen errores en los textos auxiliares, por lo que no se han asociado los mismos. "
                               "Generado fichero \"TxtAuxVar.txt\" en la carpeta del estudio. Cancele el proceso y "
                               "corrija los errores."),
                            windowTitle());
    else
        // No study folder to write into: the lines go in the warning.
        MostrarMensajeAviso(Tr("Existen errores en los textos auxiliares, por lo que no se han asociado los mismos.") +
                                QStringLiteral("\r\n") + lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                                Tr("Cancele el proceso y corrija los errores."),
                            windowTitle());
    return false;
}

void TFormHerrTxtdeVar::btnAceptarClick()
{
    // On errors nothing is stored and the dialog stays open with the rows as they are.
    if (!CompruebaTextos()) return;
    GuardarTextosVar(GridTextos->Celdas(), listados, gEdicion.nIdiomaEdicion);
    accept();
}
