/*
 * Shows the study's trees as grid rows and puts them back into the study once they pass a check.
 * The constructor fills the grid, and the delete, copy and paste buttons then work on its cells.
 * Accepting runs Comprueba over the rows and, if that succeeds, AplicarArboles over the same rows;
 * cancelling skips both.
 */
#include "io/FrHerrArboles.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Codificacion.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "io/ArbolesHerr.h"
#include "io/ControlNombrado.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

TFormHerrArboles::TFormHerrArboles(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormHerrArboles"));
    setWindowTitle(Tr("Herramientas sobre árboles"));
    PageControl = Control(new QTabWidget(this), "PageControl");
    GridArboles = Control(new TAdvStringGrid(PageControl), "GridArboles");
    // Cells cannot be typed into; the buttons are the way to change rows.
    GridArboles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControl->addTab(GridArboles, Tr("Árboles"));
    btnEliminar = Control(new QPushButton(Tr("Eliminar"), this), "btnEliminar");
    btnCopiar = Control(new QPushButton(Tr("Copiar"), this), "btnCopiar");
    btnPegar = Control(new QPushButton(Tr("Pegar"), this), "btnPegar");
    // The accept and cancel buttons get their values in this call, so it has to come before the
    // connects below.
    QHBoxLayout* botones = FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda);
    // Without this, Enter would press whichever of these buttons has the focus, since buttons in a
    // Qt dialog are auto-default.
    for (QPushButton* b : {btnEliminar, btnCopiar, btnPegar}) b->setAutoDefault(false);

    LlenarRejillaArboles(GridArboles->Celdas(), FilasArboles());
    // The empty first entry stands for column 0, which the loop skips. The array needs an entry
    // for each column below nColumnasArboles, or the loop would read past its end.
    const char* const cab[] = {"", "Árbol", "Jerarquía", "Variable", "Códigos"};
    for (int c = 1; c < nColumnasArboles; ++c) GridArboles->SetCells(c, 0, Tr(cab[c]));
    GridArboles->Actualizar();

    auto* acciones = new QHBoxLayout;
    for (QPushButton* b : {btnEliminar, btnCopiar, btnPegar}) acciones->addWidget(b);
    acciones->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(acciones);
    l->addWidget(PageControl, 1);
    l->addLayout(botones);
    resize(640, 420);

    connect(btnEliminar, &QPushButton::clicked, this, &TFormHerrArboles::btnEliminarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormHerrArboles::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormHerrArboles::btnPegarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerrArboles::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFormHerrArboles::ArchivoComprobacion()
{
    const TEstudioQue* e = DameEstudio();
    // Without a current study the folder is worked out from an empty code.
    return QDir(CarpetaCodigoEstudio(gComun.sCarpetaEstudios, e ? e->sCodigo : QString())).filePath(QStringLiteral("arboles.txt"));
}

void TFormHerrArboles::btnEliminarClick()
{
    if (MostrarMensajeSiNo(Tr("Se van a borrar los árboles.") + Tr("¿Desea continuar?"), windowTitle()) == nResNo) return;
    const TRectGrid s = GridArboles->Selection();
    // BeginUpdate and EndUpdate bracket the change and must stay paired.
    GridArboles->BeginUpdate();
    BorrarFilasArboles(GridArboles->Celdas(), s.Top, s.Bottom);
    GridArboles->EndUpdate();
}

void TFormHerrArboles::btnCopiarClick()
{
    const TRectGrid s = GridArboles->Selection();
    TMisc::EscribirTextoPort(CopiaFilasArboles(GridArboles->Celdas(), s.Top, s.Bottom));
}

void TFormHerrArboles::btnPegarClick()
{
    const QString s = TMisc::LeerTextoPort();
    // An empty clipboard leaves the grid as it is.
    if (s.isEmpty()) return;
    GridArboles->BeginUpdate();
    // Pasting starts from the current row, not from the top of the selection.
    PegarEnRejillaArboles(GridArboles->Celdas(), GridArboles->Row(), s);
    GridArboles->EndUpdate();
}

bool TFormHerrArboles::Comprueba()
{
    const QStringList lineas = ComprobarArboles(FilasDeRejilla(GridArboles->Celdas()));
    const QString sFich = ArchivoComprobacion();
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier arboles.txt untouched.
    QSaveFile f(sFich);
    QByteArray bytes;
    // One line per error, in Windows-1252 with CR LF endings.
    for (const QString& s : lineas) bytes += AWindows1252(s) + "\r\n";
    // The order matters: open, then a complete write, then commit. The first failure stops the
    // chain and counts as a failed check, even if the trees have no errors.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        MostrarMensajeAviso(Tr("No se ha podido crear el fichero %s").replace(QLatin1String("%s"), sFich), windowTitle());
        return false;
    }
    if (lineas.isEmpty()) {
        // With no errors the file just written is empty; removing it also gets rid of the list
        // left by an earlier failed check.
        QFile::remove(sFich);
        return true;
    }
    MostrarMensajeAviso(Tr("Existen errores en los árboles, por lo que no se han asociado los mismos.") +
                            Tr("Generado fichero \"arboles.txt\" en la carpeta del estudio. Cancele el proceso y "
                               "corrija los errores."),
                        windowTitle());
    return false;
}

void TFormHerrArboles::btnAceptarClick()
{
    // On failure the dialog stays open with its rows, so they can be corrected and accepted again.
    if (!Comprueba()) return;
    AplicarArboles(FilasDeRejilla(GridArboles->Celdas()));
    accept();
}
