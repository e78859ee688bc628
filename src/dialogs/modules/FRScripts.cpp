/*
 * Lists the script blocks found in the study's texts and copies the chosen rows as text. The
 * constructor builds an empty grid; FormShow walks the texts through RecorrerTextosScripts, and
 * RevisarTexto writes one row for each text with a script. Row 0 holds the captions and column 0
 * the row number, so data starts at cell (1, 1).
 */
#include "dialogs/modules/FRScripts.h"

#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "dialogs/modules/RevisionScripts.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormScripts::TFormScripts(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormScripts"));
    setWindowTitle(Tr("Localización scripts"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    PonerFondoDialogo(this);
    Grid = new TAdvStringGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(1);
    Grid->SetColCount(5);
    Grid->SetRowCount(2);
    Grid->SetSeleccionFilas(true);
    Grid->SetColumnasRedimensionables(true);
    Grid->SetMoverFilas(true);
    Grid->SetColWidths(0, 30);
    btnBorrar = BotonDialogo(this, "btnBorrar", Tr("Eliminar"), Tr("Eliminar"));
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"), Tr("Pegar"));
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"), Tr("Ayuda"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    AnadeBotonesSinFoco(barra, {btnBorrar, btnCopiar, btnPegar, btnAyuda});
    barra->addStretch();
    raiz->addLayout(barra);
    raiz->addWidget(Grid, 1);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar));
    // FilaAceptarCancelar sets btnAceptar just above, so the hiding has to come after it.
    for (QPushButton* b : {btnAceptar, btnBorrar, btnPegar}) b->hide();
    resize(900, 460);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormScripts::btnCopiarClick);
    connect(Grid, &TAdvStringGrid::CopiarPedido, this, &TFormScripts::btnCopiarClick);
}

void TFormScripts::FormShow()
{
    Grid->BeginUpdate();
    Grid->SetCells(1, 0, Tr("Ubicación"));
    Grid->SetCells(2, 0, Tr("Componente"));
    Grid->SetCells(3, 0, Tr("Nombre"));
    Grid->SetCells(4, 0, Tr("Script"));
    // nL is the next free row and moves on only when a row was written, so texts without a script
    // leave no gaps.
    int nL = 1;
    RecorrerTextosScripts(IdiomaPrincipal(), [&](const QString& sTexto, const QString& sUbicacion,
                                                 const QString& sComponente, const QString& sNombre) {
        if (RevisarTexto(sTexto, sUbicacion, sComponente, sNombre, nL)) ++nL;
    });
    // Cuts rows left from a longer earlier fill. Three hits end with nL at 4, the header and three
    // rows; no hit leaves nL at 1, and the minimum of 2 keeps a row for the cursor.
    Grid->SetRowCount(std::max(nL, 2));
    Grid->EndUpdate();
    Grid->AutoSizeRows();
    Grid->SetCelda(1, 1);
}

bool TFormScripts::RevisarTexto(const QString& sTexto, const QString& pag, const QString& nomcompo1,
                                const QString& nomcompo2, int nL)
{
    QString sScripts;
    // Row 0 is refused because it holds the captions; a false return leaves the grid untouched.
    if (!ScriptsDeTexto(sTexto, sScripts) || nL < 1) return false;
    if (Grid->RowCount() <= nL) Grid->SetRowCount(nL + 1);
    Grid->SetCells(0, nL, QString::number(nL));
    Grid->SetCells(1, nL, pag);
    Grid->SetCells(2, nL, nomcompo1);
    Grid->SetCells(3, nL, nomcompo2);
    Grid->SetCells(4, nL, sScripts);
    return true;
}

void TFormScripts::btnCopiarClick()
{
    // Only the top and bottom rows of the selection are passed on; its columns play no part.
    const TRectGrid sel = Grid->Selection();
    TMisc::EscribirTextoPort(CopiaScripts(Grid->Celdas(), sel.Top, sel.Bottom));
}
