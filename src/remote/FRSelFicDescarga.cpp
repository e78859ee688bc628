/*
 * Lists the files of a JSON array with a check box each and leaves the names ticked by the user in
 * slFicheros. The array is read only while the dialog is built; afterwards the grid is the sole
 * state, and the buttons work on its rows. slFicheros is filled on accept, so it is to be read
 * only after the dialog returns Accepted.
 */
#include "remote/FRSelFicDescarga.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "platform/TAdvStringGrid.h"
#include "remote/TransferenciaEstudio.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelFicDescarga::TFormSelFicDescarga(const json::value& ficheros, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormSelFicDescarga"));
    setWindowTitle(Tr("Seleccionar ficheros de estudio"));
    gridarch = new TAdvStringGrid(this);
    gridarch->setObjectName(QStringLiteral("gridarch"));
    gridarch->SetColCount(3);
    gridarch->SetFixedRows(1);
    gridarch->SetTipoColumna(0, TTipoColumnaGrid::Casilla);
    gridarch->SetColWidths(0, 30);
    gridarch->SetColWidths(1, 260);
    gridarch->SetCells(1, 0, Tr("Nombre"));
    gridarch->SetCells(2, 0, Tr("Tamaño "));
    const json::array* a = ficheros.if_array();
    // One heading row plus one per file: 3 files give 4 rows, with the files in rows 1 to 3. An
    // empty or wrong reply still gets 2 rows, the second one blank.
    gridarch->SetRowCount(a && !a->empty() ? int(a->size()) + 1 : 2);
    if (a) {
        int r = 1;
        for (const json::value& e : *a) {
            const json::object* o = e.if_object();
            gridarch->SetCasilla(0, r, false);
            // An element that is not an object keeps its row with an empty name, which can never
            // reach slFicheros.
            gridarch->SetCells(1, r, o ? JLeeTexto(*o, "nomfic") : QString());
            const json::value* t = o ? o->if_contains("tamfic") : nullptr;
            // The size is read through its text, so a number and a quoted number both work; a
            // missing or non-numeric one counts as 0.
            gridarch->SetCells(2, r, DameTamano(t ? JValorComoTexto(*t).trimmed().toLongLong() : 0));
            ++r;
        }
    }
    btnSeltot = new QPushButton(Tr("&Seleccionar todo"), this);
    btnSeltot->setObjectName(QStringLiteral("btnSeltot"));
    btndesel = new QPushButton(Tr("&Anular selección"), this);
    btndesel->setObjectName(QStringLiteral("btndesel"));
    btndesel->setEnabled(false);
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    // Otherwise Enter pressed in the grid could set off one of the buttons.
    for (QPushButton* b : {btnSeltot, btndesel, btnAceptar, btnCancelar, btnAyuda}) b->setAutoDefault(false);
    auto* fila = new QHBoxLayout;
    fila->addWidget(btnAyuda);
    fila->addWidget(btnSeltot);
    fila->addWidget(btndesel);
    fila->addStretch();
    fila->addWidget(btnAceptar);
    fila->addWidget(btnCancelar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(gridarch);
    v->addLayout(fila);
    resize(520, 380);

    connect(gridarch, &TAdvStringGrid::CasillaCambiada, this, [this] { gridarchCheckBoxChange(); });
    connect(btnSeltot, &QPushButton::clicked, this, &TFormSelFicDescarga::btnSeltotClick);
    connect(btndesel, &QPushButton::clicked, this, &TFormSelFicDescarga::btndeselClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelFicDescarga::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10216); });
}

// Anular is enabled while at least one box is ticked; the loop stops at the first one found.
void TFormSelFicDescarga::gridarchCheckBoxChange()
{
    bool f = false;
    for (int r = 1; r < gridarch->RowCount() && !f; ++r) f = gridarch->Casilla(0, r);
    btndesel->setEnabled(f);
}

void TFormSelFicDescarga::btnSeltotClick()
{
    // Rows without a name, such as the blank one of an empty list, are left unticked.
    for (int r = 1; r < gridarch->RowCount(); ++r)
        if (!gridarch->Cells(1, r).isEmpty()) gridarch->SetCasilla(0, r, true);
    gridarchCheckBoxChange();
}

void TFormSelFicDescarga::btndeselClick()
{
    for (int r = 1; r < gridarch->RowCount(); ++r) gridarch->SetCasilla(0, r, false);
    gridarchCheckBoxChange();
}

bool TFormSelFicDescarga::btnAceptarClick()
{
    // Starts afresh, so names from an earlier press do not pile up.
    slFicheros.clear();
    for (int r = 1; r < gridarch->RowCount(); ++r)
        if (gridarch->Casilla(0, r) && !gridarch->Cells(1, r).isEmpty()) slFicheros.append(gridarch->Cells(1, r));
    // With nothing chosen the dialog stays open and false is returned.
    if (slFicheros.isEmpty()) {
        MostrarMensajeInfo(Tr("Debe seleccionar un fichero a descargar"), Tr("Descargar ficheros"));
        return false;
    }
    accept();
    return true;
}
