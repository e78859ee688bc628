// Application texts, automatic pages and the record-length tool.
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/PaginasAuto.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "model/EstudioActual.h"
#include "editing/TamCampo.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString Cabecera(const QString& sIdioma) { return sIdioma + QLatin1Char(' ') + Tr("(Idioma por defecto)"); }
}   // namespace

// Builds the two text tabs with empty grids. It must run before CargarTextos, which fills both
// grids through the pointers set here. Both keep row 0 and column 0 fixed, so item i of a list
// sits on row i.
void TFormPropsPelda::CrearTextos()
{
    auto* vi = new QVBoxLayout(TabSheet5);
    gridInfo = new TAdvStringGrid(TabSheet5);
    gridInfo->setObjectName(QStringLiteral("gridInfo"));
    gridInfo->SetColCount(2);
    gridInfo->SetFixedCols(1);
    gridInfo->SetFixedRows(1);
    gridInfo->SetColWidths(0, 30);
    gridInfo->SetColWidths(1, 700);
    vi->addWidget(gridInfo);
    connect(gridInfo, &TAdvStringGrid::DobleClic, this, [this] { EditarCeldaHTML(gridInfo); });

    auto* vp = new QVBoxLayout(TabSheet4);
    auto* barra = new QHBoxLayout();
    BtnCopiarPAA = new QPushButton(Tr("Copiar"), TabSheet4);
    BtnCopiarPAA->setObjectName(QStringLiteral("BtnCopiarPAA"));
    BtnPegarPAA = new QPushButton(Tr("Pegar"), TabSheet4);
    BtnPegarPAA->setObjectName(QStringLiteral("BtnPegarPAA"));
    btnacthtml = new QToolButton(TabSheet4);
    btnacthtml->setObjectName(QStringLiteral("btnacthtml"));
    btnacthtml->setText(QStringLiteral("HTML"));
    btnacthtml->setToolTip(QStringLiteral("HTML"));
    btnacthtml->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra->addWidget(BtnCopiarPAA);
    barra->addWidget(BtnPegarPAA);
    barra->addWidget(btnacthtml);
    barra->addStretch(1);
    vp->addLayout(barra);
    GridPagAA = new TAdvStringGrid(TabSheet4);
    GridPagAA->setObjectName(QStringLiteral("GridPagAA"));
    GridPagAA->SetColCount(3);
    GridPagAA->SetFixedCols(1);
    GridPagAA->SetFixedRows(1);
    GridPagAA->SetColWidths(0, 30);
    GridPagAA->SetColWidths(1, 300);
    GridPagAA->SetColWidths(2, 450);
    GridPagAA->SetTipoColumna(1, TTipoColumnaGrid::Html);
    vp->addWidget(GridPagAA);
    connect(GridPagAA, &TAdvStringGrid::DobleClic, this, [this] { EditarCeldaHTML(GridPagAA); });
    connect(BtnCopiarPAA, &QPushButton::clicked, this, &TFormPropsPelda::BtnCopiarPAAClick);
    connect(BtnPegarPAA, &QPushButton::clicked, this, &TFormPropsPelda::BtnPegarPAAClick);
    connect(btnacthtml, &QToolButton::clicked, this, &TFormPropsPelda::btnacthtmlClick);
    // This starting state repeats what btnacthtmlClick sets when HTML view is on: the view, image
    // index 9 and the "yes" icon. The three must change together, or the button would show the
    // wrong state until its first click.
    GridPagAA->SetVerHtml(true);
    btnacthtml->setProperty("ImageIndex", 9);
    btnacthtml->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
}

// Takes the present state from the grid itself, so there is no separate flag that could drift away
// from what is shown.
void TFormPropsPelda::btnacthtmlClick()
{
    const bool fHtml = !GridPagAA->VerHtml();
    GridPagAA->SetVerHtml(fHtml);
    btnacthtml->setProperty("ImageIndex", fHtml ? 9 : 10);
    btnacthtml->setIcon(style()->standardIcon(fHtml ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
}

// Fills both grids in the default language from the current study; without a study they stay as
// they were. Calling it again is fine, since page cells are cleared first and the row counts are
// set anew.
void TFormPropsPelda::CargarTextos()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    GridPagAA->BeginUpdate();
    // Makes room for the heading and the 27 descriptions written below, even when the study has
    // fewer pages. With 5 pages the grid gets 28 rows here and is cut to 6 at the end; with 40 it
    // gets 41 from the start.
    GridPagAA->SetRowCount(std::max(28, e->ilPagAuto.Count() + 1));
    // Wipes what an earlier load left, so rows without a description or a text don't show old
    // content.
    for (int r = 1; r < GridPagAA->RowCount(); ++r)
        for (int c = 0; c < 3; ++c) GridPagAA->SetCells(c, r, QString());
    GridPagAA->SetCells(2, 0, Cabecera(sIdiomaDef));
    for (int r = 1; r <= 27; ++r) GridPagAA->SetCells(1, r, DescripcionPaginaAuto(r));
    for (int i = 1; i <= e->ilPagAuto.Count(); ++i) {
        GridPagAA->SetCells(0, i, QString::number(i));
        GridPagAA->SetCells(2, i, e->ilPagAuto[i - 1]->RetornaTxtAuto(nidiomadef));
    }
    // Cuts the spare description rows. It has to follow the loop over the 27 descriptions, which
    // needs those rows to exist.
    GridPagAA->SetRowCount(e->ilPagAuto.Count() + 1);
    GridPagAA->EndUpdate();
    GridPagAA->AutoSizeRows();
    // Set after AutoSizeRows so that the heading keeps its fixed height whatever the automatic
    // sizing gave it.
    GridPagAA->SetRowHeights(0, 23);

    gridInfo->BeginUpdate();
    gridInfo->SetRowCount(e->ilTextosAuto.Count() + 1);
    gridInfo->SetCells(1, 0, Cabecera(sIdiomaDef));
    for (int i = 1; i <= e->ilTextosAuto.Count(); ++i) {
        gridInfo->SetCells(0, i, QString::number(i));
        gridInfo->SetCells(1, i, e->ilTextosAuto[i - 1]->RetornaTxtAuto(nidiomadef));
    }
    gridInfo->EndUpdate();
    gridInfo->AutoSizeRows();
}

// Opens the current cell of either grid in the HTML editor and writes the text back only if it was
// accepted. The dialog's own EditorHTML is preferred, then the application's; with neither set,
// the double click changes nothing.
void TFormPropsPelda::EditarCeldaHTML(TAdvStringGrid* grid)
{
    const int c = grid->Col(), r = grid->Row();
    // Keeps the heading row, and a current row outside the grid, from being edited.
    if (r < grid->FixedRows() || r >= grid->RowCount()) return;
    QString s = TextoParaEditorHTML(grid->Cells(c, r));
    const bool fOK = EditorHTML ? EditorHTML(s, QString()) : (gEnlacesApp.EditarHTML ? gEnlacesApp.EditarHTML(s, QString()) : false);
    if (fOK) grid->SetCells(c, r, s);
}

// Copies one line per selected row: the page's description, then the selected cells, separated by
// tabs. Selecting column 2 alone gives two fields per line, and columns 1 and 2 give three, as the
// description is put in front in any case.
void TFormPropsPelda::BtnCopiarPAAClick()
{
    const TRectGrid sel = GridPagAA->Selection();
    QString s;
    // Starts at row 1 at the earliest, so a selection that reaches the heading doesn't copy it.
    for (int r = std::max(sel.Top, 1); r <= sel.Bottom && r < GridPagAA->RowCount(); ++r) {
        QStringList celdas;
        for (int c = sel.Left; c <= sel.Right; ++c) celdas << GridPagAA->Cells(c, r);
        s += DescripcionCopiada(GridPagAA->Cells(1, r)) + QLatin1Char('\t') + celdas.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    TMisc::EscribirTextoPort(s);
}

// Writes the copied lines downwards in one column, from the current row on. Selections wider than
// one column are refused before the clipboard text is read, and an empty text does nothing.
void TFormPropsPelda::BtnPegarPAAClick()
{
    const TRectGrid sel = GridPagAA->Selection();
    if (sel.Right > sel.Left) {
        MostrarMensajeAviso(Tr("Seleccione una sola columna"), Tr("Pegar idioma"));
        return;
    }
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    if (sTexto == QLatin1String("\t")) {
        MostrarMensajeAviso(Tr("Solo puede pegar una sola columna"), Tr("Pegar idioma"));
        return;
    }
    const int c = sel.Left;
    int r = GridPagAA->Row();
    GridPagAA->SetCelda(c, r);
    for (const QString& sCelda : LineasPegadoPaginas(sTexto)) {
        GridPagAA->SetCells(c, r, sCelda);
        // The row stops at the last one, so a paste doesn't add rows to the grid.
        if (r < GridPagAA->RowCount() - 1) ++r;
    }
}

// Recalculates the record lengths straight in the study's variables, not in the dialog's controls,
// and marks the study as modified.
void TFormPropsPelda::btnTamGraClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Holds the tables already done, since many variables share one. With nCuadro 7, 7, 7 and -1,
    // table 7 is calculated at the first variable, the next two are skipped and the fourth is
    // adjusted by itself.
    QSet<int> hechas;
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (!v) continue;
        if (v->nCuadro == -1) {
            if (v->Tipo == tvNumMet && NumCodigos(n) > 0) v->nLon2 = 0;
            AjustaTamCamGra(n, v);
            continue;
        }
        if (hechas.contains(v->nCuadro)) continue;
        hechas.insert(v->nCuadro);
        if (TTablaitems* t = DameTablaItemsNum(v->nCuadro)) CalculaTamCamGraTabla(t);
        // The variable is fetched again after the table's calculation, and tested again for null,
        // rather than relying on the earlier pointer.
        if ((v = DameVariable(n))) AjustaTamCamGra(n, v);
    }
    e->fModificado = true;
}

// Goes through the rows of each sub-table, finds the variable of a row by its built name and sets
// its sizes by the sub-table's type. Rows without a variable are skipped.
void TFormPropsPelda::CalculaTamCamGraTabla(TTablaitems* T)
{
    for (const auto& S : T->ilSubtablas) {
        // Declared inside the sub-table loop, so sizes kept from one sub-table are not carried
        // into the next.
        bool fPrimera = false;
        int nTam = 0, nL1 = 0, nL2 = 0;
        for (int i = 1; i <= T->CuentaTextos(); ++i) {
            QString sNom = T->sNomTabla + QLatin1Char('_');
            // The sub-table's name is part of the variable's name only when there are two or more.
            // Table P5 has P5_1 with one sub-table, and P5_a_1 when it has sub-tables a and b.
            if (T->ilSubtablas.Count() >= 2) sNom += S->sNombre + QLatin1Char('_');
            sNom += QString::number(i);
            const int n = BuscaVariable(sNom);
            TVariableQue* v = DameVariable(n);
            if (!v) continue;
            const int nCuadro = v->nCuadro;
            // -1 is the value for a variable outside any table, so the size is calculated as for a
            // single one. The real number goes back at the end of the row; a path that left the
            // loop body in between would detach the variable from its table.
            v->nCuadro = -1;
            // Uses the variable's sValores as they are at the call, so the cases below must set
            // them first. The lengths are stored after the size has been calculated.
            auto calcula = [&](int l1, int l2) {
                v->nTamCamGra = CalculaTamCamGra(n, l1, l2, v);
                v->nLon1 = l1;
                v->nLon2 = l2;
            };
            // Adds the separator only in front of a text that isn't empty: range 1_10 with 99 and
            // an empty sNC gives 1_10;99, with no loose ";" at the end.
            auto sep = [](const QString& s) { return s.isEmpty() ? QString() : QString(QLatin1Char(';') + s); };
            switch (S->Tipotabla) {
            case nTablaValoracion:
                v->sValores = S->sRango + sep(S->sNS) + sep(S->sNC);
                calcula(v->nLon1, v->nLon2);
                break;
            case nTablaReparto:
                // sReparto may name a variable, whose three sizes are then copied without a
                // calculation. Otherwise it becomes the top of a range: 100 gives values starting
                // with 0_100.
                if (const TVariableQue* w = DameVariable(BuscaVariable(S->sReparto))) {
                    v->nTamCamGra = w->nTamCamGra;
                    v->nLon1 = w->nLon1;
                    v->nLon2 = w->nLon2;
                } else {
                    v->sValores = QStringLiteral("0_") + S->sReparto + QLatin1Char(';') + S->sNS + QLatin1Char(';') + S->sNC;
                    calcula(v->nLon1, v->nLon2);
                }
                break;
            case nTablaRanking:
                v->sValores = QStringLiteral("0_") + S->sMaximo + QLatin1Char(';') + S->sNS + QLatin1Char(';') + S->sNC;
                calcula(v->nLon1, v->nLon2);
                break;
            case nTablaTexto:
                if (v->Tipo == tvAlf) {
                    // A size of 0 or less means none was set, and 1024 is used instead; 50 gives
                    // 50 for both the size and nLon1.
                    v->nTamCamGra = v->nLon1 = S->nTamAlfa > 0 ? S->nTamAlfa : 1024;
                } else if (v->Tipo == tvFec) {
                    v->nLon2 = 0;
                    v->nLon1 = v->nTamCamGra = 10;
                } else if (v->Tipo == tvHor) {
                    v->nLon2 = 0;
                    v->nLon1 = v->nTamCamGra = 8;
                }
                break;
            default:
                // Every row takes the sizes of the sub-table's first row.
                if (!fPrimera) {
                    // Calculated from lengths 0 and 0, which also become the stored nLon1 and
                    // nLon2. The first row is the first one with a variable, so a gap at row 1
                    // moves the calculation to the next row found.
                    calcula(0, 0);
                    nTam = v->nTamCamGra;
                    nL1 = v->nLon1;
                    nL2 = v->nLon2;
                    fPrimera = true;
                } else {
                    v->nTamCamGra = nTam;
                    v->nLon1 = nL1;
                    v->nLon2 = nL2;
                }
                break;
            }
            v->nCuadro = nCuadro;
        }
    }
}
