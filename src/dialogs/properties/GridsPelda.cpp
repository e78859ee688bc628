// The incidence, observation and ID-field grids, their writers and the ID page.
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/FRSelIncidencias.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "expr/RutinasEjecucion.h"
#include "expr/ValoresTipados.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString Si() { return Tr("Sí"); }
QString No() { return Tr("No"); }
QString SiNo(bool f) { return f ? Si() : No(); }
// Si() is the translated word, so cells are compared with the text of the current language; an
// empty cell counts as no.
bool EsSi(const QString& s) { return s.compare(Si(), Qt::CaseInsensitive) == 0; }
// Tells which types allow a yes in the column "Mostrar dentro". Any other number gives false, also
// the negative one of an unknown type name.
bool DentroPosible(int nTipo) { return nTipo == 0 || nTipo == 3 || nTipo == 4; }
// With sIdioma "X" and no translation, "Descripción" becomes "Descripción X (Idioma por defecto)".
QString Cabecera(const char* s, const QString& sIdioma)
{
    return Tr(s) + QLatin1Char(' ') + sIdioma + QLatin1Char(' ') + Tr("(Idioma por defecto)");
}

// A field taken out of its question; the fields after it move up one place.
void SacarDePregunta(TVariableQue* v)
{
    // Page or question 0 means that the field is in no question, so there is nothing to take out.
    if (!v || v->nPag == 0 || v->nPreg == 0) return;
    // Copied first, since taking the field out may change its own position values.
    const int nPag = v->nPag, nPreg = v->nPreg, nVari = v->nVari;
    QuitaVariablePreg(nPag, nPreg, nVari);
    // Variable components point to their field by nIndice, and nVari counts from 1 in the order of
    // ListVar, so both have to be closed up together: with field 2 of 4 gone, the indices 3 and 4
    // become 2 and 3, and the remaining fields are numbered 1 to 3.
    if (TPregunta* q = DamePregunta(nPag, nPreg)) {
        for (const auto& c : q->ListCompo)
            if (c->Tipo == TcVariable && c->nIndice > nVari) --c->nIndice;
        for (int k = 0; k < q->ListVar.Count(); ++k) q->ListVar[k]->nVari = k + 1;
    }
}

// The jumps and filters of every answer field that end with an incidence.
template <class F>
void CadaRefIncidencia(F f)
{
    // f gets each number by reference and may rewrite it in place. Variables below 12 are not
    // visited, and an empty place in the register is skipped.
    for (int n = 12; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (!v) continue;
        for (const auto& s : v->Saltos) f(s->nIncidencia);
        for (const auto& x : v->Filtros) f(x->nIncidencia);
    }
}
}   // namespace

// Has to run before CargarIncidencias and CargarObservaciones, which fill the grids created here.
// The drop-down lists are registered first, under the names by which the column editors then refer
// to them.
void TFormPropsPelda::CrearGrids()
{
    // Creates the five buttons of one tab and returns the layout that holds them. The members are
    // set through the reference parameters. Only the help button is connected here; the others
    // need the grid of their tab and are connected at the end.
    auto barra = [this](QWidget* tab, QToolButton*& el, QToolButton*& co, QToolButton*& pe, QToolButton*& im, QToolButton*& ay,
                        const char* nEl, const char* nCo, const char* nPe, const char* nIm, const char* sIm, const char* nAy) {
        auto* h = new QHBoxLayout();
        el = new QToolButton(tab);
        co = new QToolButton(tab);
        pe = new QToolButton(tab);
        im = new QToolButton(tab);
        ay = new QToolButton(tab);
        const char* nombres[5] = {nEl, nCo, nPe, nIm, nAy};
        const char* textos[5] = {"Eliminar", "Copiar", "Pegar", sIm, "Ayuda"};
        QToolButton* b[5] = {el, co, pe, im, ay};
        for (int i = 0; i < 5; ++i) {
            b[i]->setObjectName(QLatin1String(nombres[i]));
            b[i]->setText(Tr(textos[i]));
            // An empty caption gets no tool tip. The observations bar passes one for its import
            // button and sets the text afterwards.
            if (*textos[i]) b[i]->setToolTip(Tr(textos[i]));
            h->addWidget(b[i]);
        }
        h->addStretch(1);
        connect(ay, &QToolButton::clicked, this, [] { MostrarAyuda(10174); });
        return h;
    };

    panimgeditor = new QWidget(this);
    panimgeditor->setObjectName(QStringLiteral("panimgeditor"));
    panimgeditor->hide();
    // Each tab has its own button, since a button is shown inside its parent, but both run
    // imgeditorClick, which finds the grid by the current tab.
    imgeditor = new QToolButton(TabSheet2);
    imgeditor->setObjectName(QStringLiteral("imgeditor"));
    imgeditor->setText(QStringLiteral("…"));
    imgeditor->setFixedWidth(22);
    imgeditor->hide();
    connect(imgeditor, &QToolButton::clicked, this, &TFormPropsPelda::imgeditorClick);
    auto* imgeditorObs = new QToolButton(TabSheet3);
    imgeditorObs->setObjectName(QStringLiteral("imgeditorObs"));
    imgeditorObs->setText(QStringLiteral("…"));
    imgeditorObs->setFixedWidth(22);
    imgeditorObs->hide();
    connect(imgeditorObs, &QToolButton::clicked, this, &TFormPropsPelda::imgeditorClick);

    edicion->AnadirLista(QStringLiteral("ComboTipo"), TiposIncidencia(), TabSheet2);
    ComboTipo = edicion->Lista(QStringLiteral("ComboTipo"));
    for (const char* s : {"ComboCapi", "ComboCati", "ComboCawi", "ComboFuera", "ComboDentro"})
        edicion->AnadirLista(QLatin1String(s), {Si(), No()}, TabSheet2);
    for (const char* s : {"ComboCapiObs", "ComboCatiObs", "ComboCawiObs"})
        edicion->AnadirLista(QLatin1String(s), {Si(), No()}, TabSheet3);
    // This list serves the grid of ID fields, which CargarCamposID registers later.
    edicion->AnadirLista(QStringLiteral("ComboAcc2"), {No(), Si()}, TabSheet7);

    // Incidences
    auto* vi = new QVBoxLayout(TabSheet2);
    vi->addLayout(barra(TabSheet2, BtnEliminarInci, BtnCopiarInci, BtnPegarInci, BtnImportarInci, BtnAyuda2, "BtnEliminarInci",
                        "BtnCopiarInci", "BtnPegarInci", "BtnImportarInci", "Importar incidencias sistema", "BtnAyuda2"));
    GridInci = new TAdvStringGrid(TabSheet2);
    GridInci->setObjectName(QStringLiteral("GridInci"));
    // Column 9 is hidden and holds the number under which the incidence is stored in the study; it
    // is empty in a new row. GuardaIncidencias needs it to tell a renumbered incidence from a
    // deleted or an added one.
    GridInci->SetColCount(10);
    GridInci->SetFixedRows(1);
    GridInci->SetFixedCols(1);
    // The heading and one empty row: the last row is kept free for the next entry.
    GridInci->SetRowCount(2);
    GridInci->setColumnHidden(9, true);
    GridInci->SetMoverFilas(true);
    const int anchos[9] = {30, 220, 50, 130, 50, 50, 50, 105, 105};
    for (int c = 0; c < 9; ++c) GridInci->SetColWidths(c, anchos[c]);
    vi->addWidget(GridInci);
    TParamGrid pi;
    pi.F = 1;
    pi.editores[1] = TEditorColumna::Texto(1024, imgeditor);
    pi.editores[2] = TEditorColumna::Texto(1024);
    pi.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboTipo"));
    pi.editores[4] = TEditorColumna::Lista(QStringLiteral("ComboCapi"));
    pi.editores[5] = TEditorColumna::Lista(QStringLiteral("ComboCati"));
    pi.editores[6] = TEditorColumna::Lista(QStringLiteral("ComboCawi"));
    pi.editores[7] = TEditorColumna::Lista(QStringLiteral("ComboFuera"));
    pi.editores[8] = TEditorColumna::Lista(QStringLiteral("ComboDentro"));
    pi.columnasClave = {2, 3, 4, 5, 6, 7, 8};
    pi.columnasQuePrueban = {8};
    pi.nUltimaColMovil = 8;
    // Copying and pasting stop at column 8, so the stored number in column 9 does not travel with
    // a row.
    pi.copia.columnas = {1, 2, 3, 4, 5, 6, 7, 8};
    pi.pegado.nColInicio = 1;
    pi.pegado.fRecortar = true;
    pi.pegado.nUltimaCol = 8;
    pi.pegado.filas = TFilasPegado::AlFinal;
    // The list of column 8 is rebuilt for the row being edited, because its yes entry depends on
    // the type in column 3 of that row.
    pi.fnAlAbrir = [this](int c, int r) {
        if (c == 8) {
            QComboBox* l = edicion->Lista(QStringLiteral("ComboDentro"));
            l->clear();
            if (DentroPosible(TipoIncidenciaDeNombre(GridInci->Cells(3, r), true))) l->addItem(Si());
            l->addItem(No());
        }
        return true;
    };
    // Reads the cell after it was written. A new type may force column 8 to no, and a description
    // in the last row gets its number at once, for example 501 when no row has one above 500.
    pi.fnAlGuardar = [this](int c, int r) {
        if (c == 3) EscribirTipo(r);
        if (c == 1 || c == 2) {
            const int u = GridInci->RowCount() - 1;
            if (!GridInci->Cells(1, u).isEmpty() && GridInci->Cells(2, u).isEmpty()) {
                GridInci->SetCells(2, u, SiguienteNumIncidencia());
            }
        }
    };
    edicion->AnadirGrid(GridInci, pi, TabSheet2);
    // Dragged rows stay above the empty last row.
    GridInci->fnMoverFila = [this](TCeldasGrid& c, int nDesde, int nHasta) {
        return MoverFilaGrid(c, *edicion->Param(GridInci), nDesde, nHasta);
    };

    // Observations
    auto* vo = new QVBoxLayout(TabSheet3);
    vo->addLayout(barra(TabSheet3, BtnEliminarObs, BtnCopiarObs, BtnPegarObs, BtnImportarObs, ToolButton8, "BtnEliminarObs",
                        "BtnCopiarObs", "BtnPegarObs", "BtnImportarObs", "", "ToolButton8"));
    BtnImportarObs->setText(Tr("Importar"));
    GridObs = new TAdvStringGrid(TabSheet3);
    GridObs->setObjectName(QStringLiteral("GridObs"));
    // Hidden column 5 keeps the stored number of the observation, as column 9 does for the
    // incidences.
    GridObs->SetColCount(6);
    GridObs->SetFixedRows(1);
    GridObs->SetFixedCols(1);
    GridObs->SetRowCount(2);
    GridObs->setColumnHidden(5, true);
    GridObs->SetColWidths(0, 40);
    GridObs->SetColWidths(1, 400);
    vo->addWidget(GridObs);
    TParamGrid po;
    po.F = 1;
    // Column 0 shows the observation's number and not the position of the row, so the two differ
    // as soon as a row is deleted.
    po.fNumerar = false;
    po.editores[1] = TEditorColumna::Texto(1024, imgeditorObs);
    po.editores[2] = TEditorColumna::Lista(QStringLiteral("ComboCapiObs"));
    po.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboCatiObs"));
    po.editores[4] = TEditorColumna::Lista(QStringLiteral("ComboCawiObs"));
    po.columnasClave = {1};
    po.columnasQuePrueban = {1};
    po.nUltimaColMovil = 4;
    po.copia.columnas = {1, 2, 3, 4};
    po.pegado.nColInicio = 1;
    po.pegado.fRecortar = true;
    po.pegado.nUltimaCol = 4;
    po.pegado.filas = TFilasPegado::AlFinal;
    po.fnAlGuardar = [this](int c, int) {
        // A text in the last row makes it an observation with the next number.
        const int u = GridObs->RowCount() - 1;
        if (c == 1 && !GridObs->Cells(1, u).isEmpty()) NuevaFilaObs(u);
    };
    edicion->AnadirGrid(GridObs, po, TabSheet3);

    // ID fields

    connect(BtnEliminarInci, &QToolButton::clicked, this, [this] { EliminarFilas(GridInci); });
    connect(BtnEliminarObs, &QToolButton::clicked, this, [this] { EliminarFilas(GridObs); });
    // The open editor is closed first, so that its text is in the cell when the rows are read.
    connect(BtnCopiarInci, &QToolButton::clicked, this, [this] { edicion->SalirEditor(); TMisc::EscribirTextoPort(CopiarLista(GridInci)); });
    connect(BtnCopiarObs, &QToolButton::clicked, this, [this] { edicion->SalirEditor(); TMisc::EscribirTextoPort(CopiarLista(GridObs)); });
    connect(BtnPegarInci, &QToolButton::clicked, this, [this] { PegarLista(GridInci, TMisc::LeerTextoPort()); });
    connect(BtnPegarObs, &QToolButton::clicked, this, [this] { PegarLista(GridObs, TMisc::LeerTextoPort()); });
    connect(BtnImportarInci, &QToolButton::clicked, this, [this] { ImportarSistema(GridInci); });
    connect(BtnImportarObs, &QToolButton::clicked, this, [this] { ImportarSistema(GridObs); });
}

// Row r must be the last one. With r = 3 and nMaxObs = 7, row 3 gets the number 8, the grid grows
// to 5 rows and row 4 is the new empty one. The number is for display; GuardaObservaciones gives a
// new observation the one it is stored under.
void TFormPropsPelda::NuevaFilaObs(int r)
{
    GridObs->SetCells(0, r, QString::number(++nMaxObs));
    GridObs->SetRowCount(r + 2);
    for (int c = 0; c < GridObs->ColCount(); ++c) GridObs->SetCells(c, r + 1, QString());
}

// Follows a change of type in row r: if the new type cannot be shown inside, a yes in column 8
// turns into no, in line with what the list of that column offers.
void TFormPropsPelda::EscribirTipo(int r)
{
    if (!DentroPosible(TipoIncidenciaDeNombre(GridInci->Cells(3, r), true)) && GridInci->Cells(8, r) == Si())
        GridInci->SetCells(8, r, No());
}

// Needs a current study. Three incidences give 5 rows: the heading, rows 1 to 3 and the empty row
// 4.
void TFormPropsPelda::CargarIncidencias()
{
    const TEstudioQue* e = DameEstudio();
    GridInci->BeginUpdate();
    GridInci->SetRowCount(1);
    GridInci->SetRowCount(e->ListInci.Count() + 2);
    // All cells are emptied, the hidden column included, so that no stored number of an earlier
    // load is left in the row for new entries.
    for (int r = 1; r < GridInci->RowCount(); ++r)
        for (int c = 0; c < GridInci->ColCount(); ++c) GridInci->SetCells(c, r, QString());
    // Entry 1 is null because that heading names the language and is written separately; the loop
    // starts at 2 and does not read it.
    const char* const cab[9] = {"", nullptr, "Nº", "Tipo", "Capi", "Cati", "Cawi", "Mostrar fuera", "Mostrar dentro"};
    for (int c = 2; c < 9; ++c) GridInci->SetCells(c, 0, Tr(cab[c]));
    GridInci->SetCells(1, 0, Cabecera("Descripción", sIdiomaDef));
    ComboTipo->clear();
    ComboTipo->addItems(TiposIncidencia());
    for (int i = 0; i < e->ListInci.Count(); ++i) {
        const TIncidencia* x = e->ListInci[i];
        const int r = i + 1;
        GridInci->SetCells(0, r, QString::number(r));
        GridInci->SetCells(1, r, x->RetornaTexto(nidiomadef));
        GridInci->SetCells(2, r, QString::number(x->nInci));
        GridInci->SetCells(3, r, NombreTipoIncidencia(x->Tipo));
        GridInci->SetCells(4, r, SiNo(x->fCapi));
        GridInci->SetCells(5, r, SiNo(x->fCati));
        GridInci->SetCells(6, r, SiNo(x->fCawi));
        GridInci->SetCells(7, r, SiNo(x->fuera));
        GridInci->SetCells(8, r, SiNo(x->dentro));
        // The number as stored. It stays when the user edits column 2, and the difference between
        // the two is what marks a renumbering.
        GridInci->SetCells(9, r, QString::number(x->nInci));
    }
    GridInci->EndUpdate();
}

// The grid grows row by row because observations with number 0 are passed over, so the number of
// rows is known only after the loop. The empty last row is added then.
void TFormPropsPelda::CargarObservaciones()
{
    const TEstudioQue* e = DameEstudio();
    GridObs->BeginUpdate();
    GridObs->SetRowCount(1);
    GridObs->SetCells(0, 0, Tr("Nº"));
    GridObs->SetCells(1, 0, Cabecera("Observaciones", sIdiomaDef));
    GridObs->SetCells(2, 0, Tr("Capi"));
    GridObs->SetCells(3, 0, Tr("Cati"));
    GridObs->SetCells(4, 0, Tr("Cawi"));
    for (const auto& o : e->ListObs) {
        if (o->nObs == 0) continue;
        const int r = GridObs->RowCount();
        GridObs->SetRowCount(r + 1);
        GridObs->SetCells(0, r, QString::number(o->nObs));
        GridObs->SetCells(1, r, o->RetornaTexto(nidiomadef));
        GridObs->SetCells(2, r, SiNo(o->fCapi));
        GridObs->SetCells(3, r, SiNo(o->fCati));
        GridObs->SetCells(4, r, SiNo(o->fCawi));
        GridObs->SetCells(5, r, QString::number(o->nObs));
    }
    const int r = GridObs->RowCount();
    GridObs->SetRowCount(r + 1);
    for (int c = 0; c < GridObs->ColCount(); ++c) GridObs->SetCells(c, r, QString());
    GridObs->EndUpdate();
}

void TFormPropsPelda::CargarCamposID()
{
    const TEstudioQue* e = DameEstudio();
    // The property on the grid makes sure that its columns are set up and its editors registered
    // only once, however often the fields are loaded.
    if (!GridFijas->property("preparado").toBool()) {
        GridFijas->setProperty("preparado", true);
        GridFijas->SetColCount(5);
        GridFijas->SetFixedRows(1);
        // Hidden column 4 keeps the name under which an active field was loaded and is empty for
        // an inactive one. EscribirCamposID finds the variable by it even after the user changed
        // the name in column 2.
        GridFijas->setColumnHidden(4, true);
        GridFijas->SetColWidths(0, 30);
        GridFijas->SetColWidths(1, 200);
        GridFijas->SetColWidths(2, 200);
        TParamGrid pf;
        pf.tipo = TTipoGrid::Elementos;
        pf.F = 2;
        pf.fNumerar = false;
        pf.editores[2] = TEditorColumna::Texto(20);
        pf.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboAcc2"));
        pf.nUltimaColMovil = 3;
        pf.fAtajos = false;
        edicion->AnadirGrid(GridFijas, pf, TabSheet7);
    }
    GridFijas->BeginUpdate();
    // No column is fixed while the grid is filled. Afterwards columns 0 and 1 are, which leaves
    // the name and the yes or no to edit.
    GridFijas->SetFixedCols(0);
    GridFijas->SetCells(1, 0, Tr("Función"));
    GridFijas->SetCells(2, 0, Tr("Campos Identificador"));
    GridFijas->SetCells(3, 0, Tr("Insertar"));
    // A study without ID entries gets the 23 default functions, all set to no; with the heading
    // that makes 24 rows.
    if (e->ilVarsID.IsEmpty()) {
        GridFijas->SetRowCount(24);
        for (int i = 0; i < 23; ++i) {
            GridFijas->SetCells(0, i + 1, QString::number(i + 1));
            GridFijas->SetCells(1, i + 1, QLatin1String(aCamposIDDefecto[i].sFuncion));
            GridFijas->SetCells(2, i + 1, QLatin1String(aCamposIDDefecto[i].sVariable));
            GridFijas->SetCells(3, i + 1, No());
            GridFijas->SetCells(4, i + 1, QString());
        }
    } else {
        GridFijas->SetRowCount(e->ilVarsID.Count() + 1);
        for (int i = 0; i < e->ilVarsID.Count(); ++i) {
            const TVariablesID* x = e->ilVarsID[i];
            GridFijas->SetCells(0, i + 1, QString::number(i + 1));
            GridFijas->SetCells(1, i + 1, x->funcion);
            GridFijas->SetCells(2, i + 1, x->sVariable);
            GridFijas->SetCells(3, i + 1, SiNo(x->factiva));
            GridFijas->SetCells(4, i + 1, x->factiva ? x->sVariable : QString());
        }
        // In a list of 23 entries the last one is set to ID_IMEI(). Only function and name are
        // replaced: if the field was active under another name, column 4 still has that one, and
        // EscribirCamposID renames the variable.
        if (GridFijas->RowCount() == 24) {
            GridFijas->SetCells(0, 23, QStringLiteral("23"));
            GridFijas->SetCells(1, 23, QStringLiteral("ID_IMEI()"));
            GridFijas->SetCells(2, 23, QStringLiteral("IDIMEI"));
        }
    }
    GridFijas->SetFixedCols(2);
    GridFijas->EndUpdate();
}

// Gives the highest number in use plus one, and at least 501. Column 2 is read as intervals and
// both limits count: rows with 20 and with an interval up to 512 give 513. The last row is left
// out, as it is the one waiting for a number.
QString TFormPropsPelda::SiguienteNumIncidencia() const
{
    double dMax = 500;
    for (int r = 1; r < GridInci->RowCount() - 1; ++r) {
        const QString s = GridInci->Cells(2, r);
        if (s.isEmpty()) continue;
        int nPos = 1, nNum = 255;
        QList<TIntervalo> l;
        TLectorValores::LisIntervalEnteros(s, nPos, nNum, l);
        for (int i = 0; i < nNum && i < l.size(); ++i)
            for (double d : {l[i].dInf, l[i].dSup})
                if (EsValorDefinido(d) && d > dMax) dMax = d;
    }
    return QString::number(qint64(dMax) + 1);
}

// Gives one line per selected row, with tabs between the cells and CR LF at the end. Heading,
// column 0 and the hidden column are left out.
QString TFormPropsPelda::CopiarLista(TAdvStringGrid* grid) const
{
    const int nUltima = grid == GridInci ? 8 : 4;
    const TRectGrid sel = grid->Selection();
    QString s;
    for (int r = std::max(1, sel.Top); r <= sel.Bottom && r < grid->RowCount(); ++r) {
        QStringList l;
        for (int c = 1; c <= nUltima; ++c) l << grid->Cells(c, r);
        s += l.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return s;
}

void TFormPropsPelda::PegarLista(TAdvStringGrid* grid, const QString& sTexto)
{
    // An editor still open could write its old text over the pasted cells when it closes.
    edicion->SalirEditor();
    if (sTexto.isEmpty()) return;
    const int r = std::max(1, grid->Row());
    grid->SetCelda(1, r);
    // This changes the cells directly, so the grid has to be refreshed with Actualizar afterwards.
    const TCeldaGrid fin = PegarGrid(grid->Celdas(), *edicion->Param(grid), sTexto, r);
    // Column 0 is not among the pasted columns, so pasted observations arrive without a number and
    // get the next ones from top to bottom. The empty last row is spared.
    if (grid == GridObs)
        for (int k = 1; k < grid->RowCount() - 1; ++k)
            if (grid->Cells(0, k).isEmpty()) grid->SetCells(0, k, QString::number(++nMaxObs));
    grid->Actualizar();
    grid->SetCelda(fin.nCol, std::min(fin.nFila, grid->RowCount() - 1));
}

// Changes the grid only. The study follows when GuardaIncidencias or GuardaObservaciones finds the
// rows missing.
void TFormPropsPelda::EliminarFilas(TAdvStringGrid* grid)
{
    edicion->SalirEditor();
    const QString sPregunta = grid == GridInci ? Tr("Se van a eliminar las incidencias") : Tr("Se van a eliminar las observaciones");
    if (MostrarMensajeSiNo(sPregunta + QLatin1Char('\n') + Tr("¿Desea continuar?"), windowTitle()) != nResSi) return;
    const TRectGrid sel = grid->Selection();
    const int nTop = std::max(1, sel.Top);
    const int nBottom = std::min(sel.Bottom, grid->RowCount() - 2);   // never the empty last row
    // With 6 rows and rows 3 to 5 selected, the limit is 4: rows 3 and 4 go, 4 rows remain and the
    // cursor lands on row 3. If only the empty last row is selected, the limits cross and nothing
    // is removed.
    if (nBottom < nTop) return;
    grid->Celdas().QuitarFilas(nTop, nBottom - nTop + 1);
    grid->Actualizar();
    grid->SetCelda(1, std::min(nTop, grid->RowCount() - 1));
}

void TFormPropsPelda::ImportarSistema(TAdvStringGrid* grid)
{
    edicion->SalirEditor();
    const bool fInci = grid == GridInci;
    std::unique_ptr<TFormSelSistema> sel;
    if (fInci)
        sel = std::make_unique<TFormSelIncidencias>(this);
    else
        sel = std::make_unique<TFormSelObservaciones>(this);
    if (EjecutarModal(*sel) != QDialog::Accepted) return;
    const int nCols = fInci ? 7 : 4;
    for (const QStringList& fila : sel->FilasElegidas()) {
        // An empty last row takes the imported entry. One that already has contents is kept, and a
        // cleared row is added below it.
        int r = grid->RowCount() - 1;
        bool fVacia = true;
        for (int c = 1; c <= (fInci ? 5 : 4); ++c)
            if (!grid->Cells(c, r).isEmpty()) fVacia = false;
        if (!fVacia) {
            r = grid->RowCount();
            grid->SetRowCount(r + 1);
            for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, QString());
        }
        if (fInci) {
            // Asked for again with each entry: the one imported before is no longer in the last
            // row and is counted, so the numbers run 501, 502 and so on.
            const QString sNum = SiguienteNumIncidencia();
            GridInci->SetCells(2, r, sNum);
            GridInci->SetCells(0, r, QString::number(r));
            // The system list brings no number, so its 7 fields skip column 2: field 0 goes to
            // column 1, and field 1, the type, to column 3.
            const int destino[7] = {1, 3, 4, 5, 6, 7, 8};
            for (int k = 0; k < nCols && k < fila.size(); ++k) GridInci->SetCells(destino[k], r, fila[k]);
        } else {
            for (int k = 0; k < nCols && k < fila.size(); ++k) GridObs->SetCells(1 + k, r, fila[k]);
            GridObs->SetCells(0, r, QString::number(++nMaxObs));
        }
        // Leaves a new empty row at the end, for the next entry of the loop or for the user.
        grid->SetRowCount(r + 2);
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r + 1, QString());
    }
    grid->Actualizar();
}

void TFormPropsPelda::imgeditorClick()
{
    // Positions 7 and 8 are the tabs of incidences and observations; if the order of the tabs
    // changes, these numbers have to follow.
    const int nTab = Paginas->currentIndex();
    TAdvStringGrid* grid = nTab == 7 ? GridInci : nTab == 8 ? GridObs : nullptr;
    if (!grid) return;
    // The text is taken from the cell editor and given back to it, not to the cell; it reaches the
    // grid when that editor closes.
    QLineEdit* e = edicion->EditTexto(grid);
    if (!e) return;
    QString s = TextoParaEditorHTML(e->text());
    // The dialog's own EditorHTML comes first, then the link of the application. With neither set,
    // the text stays as it is.
    const bool fOK = EditorHTML ? EditorHTML(s, QString()) : (gEnlacesApp.EditarHTML ? gEnlacesApp.EditarHTML(s, QString()) : false);
    if (fOK) e->setText(s);
}

void TFormPropsPelda::PaginasChange(int)
{
    // Leaving a tab closes its open editor, which writes its value.
    if (edicion) edicion->SalirEditor();
}

// Matches grid and study by hidden column 9, in a fixed order: removals, updates, then the
// renumbering of references. Removing first matters when a freed number is used again: if 501 is
// deleted and 502 becomes 501, the references to 501 are set to -1 before those to 502 turn into
// 501.
void TFormPropsPelda::GuardaIncidencias()
{
    TEstudioQue* e = DameEstudio();
    // The stored numbers that still have a row; an incidence whose number is not here was deleted
    // in the grid.
    QSet<int> ocultos;
    for (int r = 1; r < GridInci->RowCount(); ++r) {
        bool fOK = false;
        const int n = GridInci->Cells(9, r).toInt(&fOK);
        if (fOK) ocultos.insert(n);
    }
    // 1: removal
    for (int i = e->ListInci.Count() - 1; i >= 0; --i) {
        const int n = e->ListInci[i]->nInci;
        if (ocultos.contains(n)) continue;
        CadaRefIncidencia([n](int& x) {
            if (x == n) x = -1;
        });
        // The loop runs backwards, so a deletion does not shift the entries still to be visited.
        e->ListInci.Delete(i);
    }
    // 2, 3: update, in grid order; the renumberings as one mapping
    QMap<int, int> renumeracion;
    std::vector<std::unique_ptr<TIncidencia>> orden;
    for (int r = 1; r < GridInci->RowCount(); ++r) {
        // A row counts once columns 2 to 8 are filled; the description may be empty. The test also
        // passes over the empty last row. An incidence whose row is incomplete keeps its stored
        // values.
        bool fCompleta = true;
        for (int c = 2; c <= 8; ++c)
            if (GridInci->Cells(c, r).isEmpty()) fCompleta = false;
        if (!fCompleta) continue;
        bool fOculto = false;
        const int nOculto = GridInci->Cells(9, r).toInt(&fOculto);
        std::unique_ptr<TIncidencia> x;
        if (fOculto)
            for (int i = 0; i < e->ListInci.Count(); ++i)
                if (e->ListInci[i]->nInci == nOculto) {
                    // Taking the object out of the list keeps a renumbered one from being found
                    // again under its new number: with 501 and 502 swapped, the second row still
                    // finds its own incidence.
                    x = e->ListInci.Extraer(i);
                    break;
                }
        if (!x) x = std::make_unique<TIncidencia>();
        x->GuardaTexto(nidiomadef, GridInci->Cells(1, r));
        const int nTipo = TipoIncidenciaDeNombre(GridInci->Cells(3, r), true);
        // An unknown type name leaves the type as it was.
        if (nTipo >= 0) x->Tipo = nTipo;
        x->fCapi = EsSi(GridInci->Cells(4, r));
        x->fCati = EsSi(GridInci->Cells(5, r));
        x->fCawi = EsSi(GridInci->Cells(6, r));
        x->fuera = EsSi(GridInci->Cells(7, r));
        x->dentro = EsSi(GridInci->Cells(8, r));
        const int nNum = GridInci->Cells(2, r).trimmed().toInt();
        // Collected here and applied later in one pass: with 501 and 502 swapped, changing one
        // pair after the other would leave all references on the same number.
        if (fOculto && nOculto != nNum) renumeracion.insert(nOculto, nNum);
        x->nInci = nNum;
        // Brings the row in line with the stored number, so that another save from the same grid
        // finds the incidence again.
        GridInci->SetCells(9, r, QString::number(nNum));
        orden.push_back(std::move(x));
    }
    // Each reference is looked up by its old number and changes at most once.
    if (!renumeracion.isEmpty())
        CadaRefIncidencia([&renumeracion](int& x) {
            const auto it = renumeracion.constFind(x);
            if (it != renumeracion.constEnd()) x = it.value();
        });
    // Incidences of the study that no complete row wrote stay after them.
    std::vector<std::unique_ptr<TIncidencia>> resto;
    while (!e->ListInci.IsEmpty()) resto.push_back(e->ListInci.Extraer(0));
    // The list has been emptied by now, so its new order is that of the grid, followed by the
    // rest.
    for (auto& x : orden) e->ListInci.Add(std::move(x));
    for (auto& x : resto) e->ListInci.Add(std::move(x));
}

// Rebuilds ListObs from the rows that have a text, in grid order. A known observation is found by
// its stored number in column 5 and the same object is used again, so what the grid does not show
// is kept. The number displayed in column 0 is not read.
void TFormPropsPelda::GuardaObservaciones()
{
    TEstudioQue* e = DameEstudio();
    std::vector<std::unique_ptr<TObservacion>> nuevas;
    for (int r = 1; r < GridObs->RowCount(); ++r) {
        const QString sTexto = GridObs->Cells(1, r);
        if (sTexto.isEmpty()) continue;
        bool fOculto = false;
        const int nOculto = GridObs->Cells(5, r).toInt(&fOculto);
        std::unique_ptr<TObservacion> o;
        if (fOculto)
            for (int i = 0; i < e->ListObs.Count(); ++i)
                if (e->ListObs[i]->nObs == nOculto) {
                    o = e->ListObs.Extraer(i);
                    break;
                }
        if (!o) {
            o = std::make_unique<TObservacion>();
            // The study's own counter gives the number. It is kept in column 5 so that another
            // save does not add the observation a second time.
            o->nObs = ++e->nMaxObs;
            GridObs->SetCells(5, r, QString::number(o->nObs));
        }
        o->GuardaTexto(nidiomadef, sTexto);
        o->fCapi = EsSi(GridObs->Cells(2, r));
        o->fCati = EsSi(GridObs->Cells(3, r));
        o->fCawi = EsSi(GridObs->Cells(4, r));
        nuevas.push_back(std::move(o));
    }
    // What is left in the list has no row with text any more and goes here.
    e->ListObs.Clear();
    for (auto& o : nuevas) e->ListObs.Add(std::move(o));
}

// Turns the grid of ID fields into variables of page 1, question 1. The variable IDEND is the sign
// that an ID page exists: without it the page is built as soon as one row says yes. When no active
// field is left, the page is removed or becomes an ordinary one.
void TFormPropsPelda::EscribirCamposID()
{
    TEstudioQue* e = DameEstudio();
    // 1, 2
    const bool fHabiaActivos = e->CuentaVariablesID() > 0;
    e->ilVarsID.Clear();
    // The variable after which the next new field is placed. It moves on with each active row, so
    // that the fields follow the order of the grid.
    int nAncla = BuscaVariable(QStringLiteral("IDIOMA"));
    const bool fExisteFin = BuscaVariable(QStringLiteral("IDEND")) >= 0;
    bool fAlgunSi = false;
    for (int r = 1; r < GridFijas->RowCount(); ++r)
        if (GridFijas->Cells(3, r) == Si()) fAlgunSi = true;
    // 3: the ID page in front of all pages
    bool fNuevaPag = false;
    if (!fExisteFin && fAlgunSi) {
        fNuevaPag = true;
        // The question lists end up one question further, whatever the page
        // operations below already moved.
        QList<std::pair<int, int>> limites;
        // For example, a list over questions 1 to 4 is saved as such here and ends as 2 to 5.
        for (const auto& l : e->ListPreg) limites.append({l->nPregIni, l->nPregFin});
        AnyadePagina(QStringLiteral("Pantalla 1"));
        // Pages count from 1 and ListPag from 0: the page just appended is number n and entry n -
        // 1.
        const int n = e->ListPag.Count();
        RegistraPaginaEjeMacros(e->ListPag[n - 1]->nGeneraPag);
        NuevaPregunta(n, QStringLiteral("Pregunta ") + QString::number(e->nPre + 1));
        MuevePagina(n, 1);
        MuevePagina(1, 2);
        if (TPregunta* q = DamePregunta(1, 1)) q->fVarid = true;
        for (int i = 0; i < e->ListPreg.Count() && i < limites.size(); ++i) {
            e->ListPreg[i]->nPregIni = limites[i].first + 1;
            e->ListPreg[i]->nPregFin = limites[i].second + 1;
        }
    }
    // 4: one entry per row
    for (int r = 1; r < GridFijas->RowCount(); ++r) {
        const QString sFuncion = GridFijas->Cells(1, r), sNombre = GridFijas->Cells(2, r);
        const bool fSi = GridFijas->Cells(3, r) == Si();
        const QString sOculto = GridFijas->Cells(4, r);
        auto id = std::make_unique<TVariablesID>();
        id->funcion = sFuncion;
        id->sVariable = sNombre;
        id->factiva = fSi;
        // Each row is stored, active or not, so that the next load shows the whole list again.
        e->ilVarsID.Add(std::move(id));
        // Three cases follow: a known variable that is still active is kept and renamed if needed,
        // a known one switched off is removed, and an active row without a variable creates one.
        // An inactive row without a variable only has its entry in ilVarsID.
        const int nV = sOculto.isEmpty() ? -1 : BuscaVariable(sOculto);
        TVariableQue* V = DameVariable(nV);
        if (V && fSi) {
            V->fRecalcular = false;
            if (sNombre != V->sNomVar) RenombraVariableRegistro(nV, sNombre);
            nAncla = BuscaVariable(sNombre);
        } else if (V) {
            V->fOculta = true;
            // This comes before the deletion because it reads page, question and position from the
            // variable.
            SacarDePregunta(V);
            BorraVariableRegistro(nV);
        } else if (fSi) {
            const int n = NuevaVariable(sNombre, tvAlf, true);
            if (n < 0) continue;
            AnyadeVariablePreg(1, 1, n);
            TVariableQue* v = DameVariable(n);
            v->nLon1 = 50;
            v->nTamCamGra = 50;
            v->fNecesarea = v->fOculta = v->fVarID = true;
            v->fRecalcular = false;
            // The function of the row becomes the default value of the field, under the condition
            // TRUE.
            NuevoValDef(n, sFuncion, QStringLiteral("TRUE"), QStringLiteral("var"));
            // On a new page the fields are appended in the order of the rows and need no move.
            if (!fNuevaPag) {
                // Right after the anchor; an anchor placed elsewhere (IDIOMA
                // is in no question) puts it first.
                const int s = BuscaIndiceCompo(1, 1, v->nVari, TcVariable);
                const TVariableQue* a = DameVariable(nAncla);
                const int t = a && a->nPag == 1 && a->nPreg == 1 ? BuscaIndiceCompo(1, 1, a->nVari, TcVariable) : -1;
                if (s >= 0) MueveVariable(1, 1, s, 1, 1, t, false);
            }
            nAncla = BuscaVariable(sNombre);
        }
    }
    // 5: the rest of a new ID page
    if (fNuevaPag) {
        NuevoTexto(1, 1, QStringLiteral("Texto ") + QString::number(e->nTex + 1));
        if (TPregunta* q = DamePregunta(1, 1); q && !q->ListText.IsEmpty()) {
            TTexto* t = q->ListText.Last();
            t->GuardaTexto(gEdicion.nIdiomaEdicion,
                           Tr("Si deseas incorporar variables de la tabla auxiliar que sean cargadas automáticamente y ocultas, "
                              "inclúyelas entre la última variable de ID elegida y la variable IDEND. Estas variables se "
                              "cargarán con el simple acceso del entrevistador/entrevistado.  <br><br>Esta página "
                              "permanecerá oculta si no se añaden más variables visibles."));
            // The text refers to its style by ID; it gets 0 if the study has no styles.
            t->nEstilo = e->ListEstilos.IsEmpty() ? 0 : e->ListEstilos.First()->ID;
            t->PosX = 5;
            t->PosY = 5;
            t->LongX = 90;
            t->LongY = 35;
        }
        // Added after the ID fields, so it comes last in the question. The next run recognises the
        // ID page by this variable.
        const int n = NuevaVariable(QStringLiteral("IDEND"), tvCatNom, true);
        if (n >= 0) {
            AnyadeVariablePreg(1, 1, n);
            TVariableQue* v = DameVariable(n);
            v->nLon1 = 1;
            v->nTamCamGra = 1;
            v->fNecesarea = true;
            v->fBotones = true;
            v->Metodo = 1;
            v->SubMetodo = 0;
            v->PosX = 60;
            v->PosY = 60;
            v->LongX = 30;
            v->LongY = 20;
            v->fRecalcular = false;
            v->fVarID = true;
            // The code 1 with the text OK is also the default value set below.
            NuevoCodigo(n, QStringLiteral("OK"), QStringLiteral("1"));
            NuevoValDef(n, QStringLiteral("VALOR(1)"), QStringLiteral("TRUE"), QStringLiteral("var"));
        }
    }
    // 6, 7: no active ID field any more
    if (e->CuentaVariablesID() > 0) return;
    TPregunta* q = DamePregunta(1, 1);
    if (!q) return;
    // A single variable left on an existing ID page is removed together with its question and
    // page. The page itself stays if it is the only one of the study.
    if (fExisteFin && q->ListVar.Count() == 1) {
        while (q && !q->ListVar.IsEmpty()) {
            TVariableQue* v = q->ListVar[0];
            const int n = v->nNumVar;
            SacarDePregunta(v);
            BorraVariableRegistro(BuscaVariable(v->sNomVar) >= 0 ? BuscaVariable(v->sNomVar) : n);
            // Fetched again in each round, so that the loop tests the question as it is after the
            // removal and ends if there is none.
            q = DamePregunta(1, 1);
        }
        BorraPregunta(1, 1);
        if (e->ListPag.Count() > 1) BorraPagina(1);
    } else if (fHabiaActivos && q->ListVar.Count() > 0) {
        // Other variables remain in the question, so the page stays and only loses its mark as ID
        // page. Studies that had no active ID field before do not get here.
        q->fVarid = false;
    }
}
