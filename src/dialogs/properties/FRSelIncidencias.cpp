/*
 * Shows the rows of a system list file and hands the selected ones back as plain strings. One
 * class serves both lists: fInci, fixed at construction, picks the file, the columns and the
 * names. Each show runs Cargar, which replaces the rows, so FilasElegidas has to be read after the
 * dialog is accepted and before it is shown again.
 */
#include "dialogs/properties/FRSelIncidencias.h"

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common/ListasSistema.h"
#include "platform/TAdvStringGrid.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelSistema::TFormSelSistema(bool fIncidencias, QWidget* parent) : QDialog(parent), fInci(fIncidencias)
{
    setObjectName(fInci ? QStringLiteral("FormSelIncidencias") : QStringLiteral("FormSelObservaciones"));
    setWindowTitle(fInci ? Tr("Selección de incidencias del sistema") : Tr("Selección de observaciones del sistema"));
    auto* v = new QVBoxLayout(this);
    grid = new TAdvStringGrid(this);
    grid->setObjectName(fInci ? QStringLiteral("GridInci") : QStringLiteral("GridObs"));
    // Column 0 is the row number; the other 7 or 4 columns take the fields of a row in the order
    // LeerListaSistema gives them.
    grid->SetColCount(fInci ? 8 : 5);
    grid->SetRowCount(1);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetSeleccionFilas(true);
    grid->SetColWidths(0, 30);
    grid->SetColWidths(1, 260);
    grid->setMinimumSize(fInci ? 760 : 520, 300);
    v->addWidget(grid);
    auto* h = new QHBoxLayout();
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* b : {btnAyuda, btnAceptar, btnCancelar}) b->setAutoDefault(false);
    h->addWidget(btnAyuda);
    h->addStretch(1);
    h->addWidget(btnAceptar);
    h->addWidget(btnCancelar);
    v->addLayout(h);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10195); });
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSelSistema::showEvent(QShowEvent* e)
{
    Cargar();
    QDialog::showEvent(e);
}

void TFormSelSistema::Cargar()
{
    // Only the heading stays, so each early return below leaves an empty list instead of the rows
    // of an earlier show.
    grid->SetRowCount(1);
    if (fInci) {
        const char* const cab[8] = {"", "Descripción", "Tipo", "Capi", "Cati", "Cawi", "Mostrar fuera", "Mostrar dentro"};
        grid->SetCells(1, 0, QStringLiteral("Descripción"));
        for (int c = 2; c < 8; ++c) grid->SetCells(c, 0, Tr(cab[c]));
    } else {
        const char* const cab[5] = {"", "Descripción", "Capi", "Cati", "Cawi"};
        for (int c = 1; c < 5; ++c) grid->SetCells(c, 0, Tr(cab[c]));
    }
    const QString sNombre = fInci ? QStringLiteral("inci.json") : QStringLiteral("observaciones.json");
    // The two parts are simply joined, so sCarpetaPrograma has to end with a separator.
    QFile f(gComun.sCarpetaPrograma + sNombre);
    if (!f.exists()) return;
    QList<QStringList> filas;
    // A file that cannot be read or parsed lists nothing, silently.
    if (!f.open(QIODevice::ReadOnly) || !LeerListaSistema(f.readAll(), fInci, filas)) return;
    grid->SetRowCount(int(filas.size()) + 1);
    for (int r = 1; r <= filas.size(); ++r) {
        grid->SetCells(0, r, QString::number(r));
        // Field c goes to column c + 1: the first field of filas[0] lands in row 1, column 1.
        for (int c = 0; c < filas[r - 1].size(); ++c) grid->SetCells(c + 1, r, filas[r - 1][c]);
    }
    // Without rows there is no cell (1, 1) to select.
    if (filas.isEmpty()) return;
    grid->SetCelda(1, 1);
}

// Skipping column 0 makes element 0 of each result the description. The dialog can be accepted
// with nothing selected, and then the list is empty.
QList<QStringList> TFormSelSistema::FilasElegidas() const
{
    QList<QStringList> l;
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (!grid->RowSelected(r)) continue;
        QStringList fila;
        for (int c = 1; c < grid->ColCount(); ++c) fila << grid->Cells(c, r);
        l << fila;
    }
    return l;
}
