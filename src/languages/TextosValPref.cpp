// The options dialog's tabs of the application texts, the automatic pages,
// the incidences and the observations: their grids, buttons and files.
#include "common/Globales.h"
#include "common/ListasSistema.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/PaginasAuto.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "languages/FRNuevoIdioma.h"
#include "languages/FRValPref.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {
const char* const kArchivoInci = "inci.json";
const char* const kArchivoObs = "observaciones.json";

// The name is appended with no separator, so the program folder's path has to end in one already.
QString RutaPrograma(const char* sNombre) { return gComun.sCarpetaPrograma + QLatin1String(sNombre); }

// The bytes of a file of the program folder; nullopt when it is missing or unreadable.
std::optional<QByteArray> LeerArchivoPrograma(const QString& sRuta, bool& fIlegible)
{
    // Two kinds of nullopt come back: a missing file leaves fIlegible false, while one that exists
    // but will not open sets it. Callers rely on the difference, since a missing file may be
    // created at OK and an unreadable one is left alone.
    fIlegible = false;
    QFile f(sRuta);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        fIlegible = true;
        return std::nullopt;
    }
    return f.readAll();
}

QPushButton* BotonTab(QWidget* padre, const char* sNombre, const QString& sCaption)
{
    return BotonDialogo(padre, sNombre, sCaption, sCaption);
}

// The cells changed through the store, then the grid redrawn.
template <class F>
void CambiarCeldas(TAdvStringGrid* g, F&& f)
{
    g->BeginUpdate();
    // f writes to the cell store behind the grid, so the grid has to be refreshed afterwards,
    // still inside the same update.
    f(g->Celdas());
    g->Actualizar();
    g->EndUpdate();
}
}   // namespace

// ---- construction

void TFormValPref::CrearTextos(QWidget* pag, bool fPaginas)
{
    auto* v = new QVBoxLayout(pag);
    auto* barra = new QHBoxLayout;
    auto* g = new TAdvStringGrid(pag);
    g->SetFixedRows(1);
    // Only the heading row exists here; the rows and the language columns come later from
    // CargaTextosAplicacion.
    g->SetRowCount(1);
    g->SetPistasCeldas(true);
    QPushButton *copiar, *pegar, *nuevo, *borrar;
    // The pages grid keeps two fixed columns and the texts grid one. Languages therefore start at
    // column 2 in GridPagAA and at column 1 in gridInfo, which is why the pages handlers add 1 to
    // nIdiomasUsu().
    if (fPaginas) {
        g->setObjectName(QStringLiteral("GridPagAA"));
        g->SetColCount(2);
        g->SetFixedCols(2);
        g->SetColWidths(0, 34);
        g->SetColWidths(1, 188);
        g->SetTipoColumna(1, TTipoColumnaGrid::Html);
        GridPagAA = g;
        copiar = BtnCopiarPagaa = BotonTab(pag, "BtnCopiarPagaa", Tr("Copiar"));
        pegar = BtnPegarPagAA = BotonTab(pag, "BtnPegarPagAA", Tr("Pegar columna"));
        nuevo = BtnNuevoTextoPag = BotonTab(pag, "BtnNuevoTextoPag", Tr("Nuevo idioma"));
        borrar = BtnBorrarpag = BotonTab(pag, "BtnBorrarpag", Tr("Eliminar idioma"));
    } else {
        g->setObjectName(QStringLiteral("gridInfo"));
        g->SetColCount(1);
        g->SetFixedCols(1);
        g->SetColWidths(0, 34);
        gridInfo = g;
        copiar = BtnCopiarTxt = BotonTab(pag, "BtnCopiarTxt", Tr("Copiar"));
        pegar = BtnPegarTxt = BotonTab(pag, "BtnPegarTxt", Tr("Pegar columna"));
        nuevo = BtnNuevoTexto = BotonTab(pag, "BtnNuevoTexto", Tr("Nuevo idioma"));
        borrar = BtnBorrarTexto = BotonTab(pag, "BtnBorrarTexto", Tr("Eliminar idioma"));
    }
    AnadeBotonesSinFoco(barra, {copiar, pegar, nuevo, borrar});
    barra->addStretch();
    v->addLayout(barra);
    v->addWidget(g, 1);
    g->setMinimumHeight(420);
    // Both handlers have the same signature, so one pointer serves the double click and the Enter
    // key alike.
    auto editar = fPaginas ? &TFormValPref::GridPagAADblClick : &TFormValPref::gridInfoDblClick;
    connect(g, &TAdvStringGrid::DobleClic, this, editar);
    connect(g, &TAdvStringGrid::TeclaEnter, this, editar);
    connect(copiar, &QPushButton::clicked, this, fPaginas ? &TFormValPref::BtnCopiarPagaaClick : &TFormValPref::BtnCopiarTxtClick);
    connect(pegar, &QPushButton::clicked, this, fPaginas ? &TFormValPref::BtnPegarPagAAClick : &TFormValPref::BtnPegarTxtClick);
    // Ctrl+C and Ctrl+V run the tab's buttons.
    connect(g, &TAdvStringGrid::CopiarPedido, copiar, &QPushButton::click);
    connect(g, &TAdvStringGrid::PegarPedido, pegar, &QPushButton::click);
    // Both tabs share this handler because a new language is added to the two grids at once.
    // Deleting needs separate handlers, as it starts from the selection of one particular grid.
    connect(nuevo, &QPushButton::clicked, this, &TFormValPref::BtnNuevoTextoClick);
    connect(borrar, &QPushButton::clicked, this, fPaginas ? &TFormValPref::BtnBorrarpagClick : &TFormValPref::BtnBorrarTextoClick);
}

void TFormValPref::CrearIncidencias(QWidget* pag, bool fObs)
{
    auto* v = new QVBoxLayout(pag);
    auto* barra = new QHBoxLayout;
    auto* g = new TAdvStringGrid(pag);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    const QString sSi = Tr("Sí"), sNo = Tr("No");
    // The one editor object serves both grids and is created only in the incidences call.
    // CrearIncidencias must therefore run with fObs false before it runs with fObs true, or the
    // observations branch would use EdicionInci before it is set.
    if (!fObs) {
        EdicionInci = new TEdicionGrid(this);
        // Changing tab closes any open cell editor, so it does not stay open over a grid that is
        // no longer shown. Paginas has to exist by now.
        connect(Paginas, &QTabWidget::currentChanged, this, [this] {
            if (EdicionInci->EditorAbierto()) EdicionInci->SalirEditor();
        });
    }
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = 1;
    p.nSubidaLista = 1;
    p.fListaSinMayusculas = true;
    p.fAtajos = false;
    if (fObs) {
        g->setObjectName(QStringLiteral("GridObs"));
        GridObs = g;
        p.editores[1] = TEditorColumna::Texto(1024);
        const char* const listas[3] = {"ComboCapiObs", "ComboCatiObs", "ComboCawiObs"};
        // Columns 2 to 4 take their list by offset: column 2 uses listas[0], ComboCapiObs, and
        // column 4 uses listas[2], ComboCawiObs. A new column has to extend both the array and the
        // loop.
        for (int c = 2; c <= 4; ++c) {
            EdicionInci->AnadirLista(QLatin1String(listas[c - 2]), {sSi, sNo}, pag);
            p.editores[c] = TEditorColumna::Lista(QLatin1String(listas[c - 2]));
        }
        p.columnasClave = {1};
        p.columnasQuePrueban = {1};
        p.fNumerar = false;
        BtnBorrarObs = BotonTab(pag, "BtnBorrarObs", Tr("Eliminar incidencias"));
        BtnCopiarObs = BotonTab(pag, "BtnCopiarObs", Tr("Copiar incidencias"));
        BtnPegarObs = BotonTab(pag, "BtnPegarObs", Tr("Pegar incidencias"));
        AnadeBotonesSinFoco(barra, {BtnBorrarObs, BtnCopiarObs, BtnPegarObs});
        connect(BtnBorrarObs, &QPushButton::clicked, this, &TFormValPref::BtnBorrarObsClick);
        connect(BtnCopiarObs, &QPushButton::clicked, this, &TFormValPref::BtnCopiarObsClick);
        connect(BtnPegarObs, &QPushButton::clicked, this, &TFormValPref::BtnPegarObsClick);
        // Loading an empty list sets up the store before any file is read; the refresh below then
        // brings the grid into line with it.
        CargaGridObservaciones({}, g->Celdas());
    } else {
        g->setObjectName(QStringLiteral("GridInci"));
        GridInci = g;
        p.editores[1] = TEditorColumna::Texto(1024);
        EdicionInci->AnadirLista(QStringLiteral("ComboTipo"), TiposIncidenciaLista(), pag);
        p.editores[2] = TEditorColumna::Lista(QStringLiteral("ComboTipo"));
        const char* const listas[5] = {"ComboCapi", "ComboCati", "ComboCawi", "ComboFuera", "Combodentro"};
        // Same offset scheme as the observations, from column 3: column 7 takes listas[4],
        // Combodentro, the list that fnAlAbrir refills.
        for (int c = 3; c <= 7; ++c) {
            EdicionInci->AnadirLista(QLatin1String(listas[c - 3]), {sSi, sNo}, pag);
            p.editores[c] = TEditorColumna::Lista(QLatin1String(listas[c - 3]));
        }
        // "Mostrar dentro" offers "Sí" only to a refusal or an out-of-order line.
        p.fnAlAbrir = [this, sSi, sNo](int c, int r) {
            if (c == 7) {
                const QString sTipo = GridInci->Cells(2, r);
                // The type is recognised by the text in column 2, not by a number, so the cell has
                // to hold exactly the name NombreTipoIncidencia gives.
                const bool fSi = sTipo == NombreTipoIncidencia(0) || sTipo == NombreTipoIncidencia(4);
                // The list is registered again under the name used at construction, so its choices
                // follow the type that row r has at the moment the cell is opened.
                EdicionInci->AnadirLista(QStringLiteral("Combodentro"), fSi ? QStringList{sSi, sNo} : QStringList{sNo});
            }
            return true;
        };
        p.columnasClave = {1, 2, 3, 4, 5, 6, 7};
        p.columnasQuePrueban = {7};
        BtnBorrar2 = BotonTab(pag, "BtnBorrar2", Tr("Eliminar incidencias"));
        btnCopiar = BotonTab(pag, "btnCopiar", Tr("Copiar incidencias"));
        btnPegar = BotonTab(pag, "btnPegar", Tr("Pegar incidencias"));
        AnadeBotonesSinFoco(barra, {BtnBorrar2, btnCopiar, btnPegar});
        connect(BtnBorrar2, &QPushButton::clicked, this, &TFormValPref::BtnBorrar2Click);
        connect(btnCopiar, &QPushButton::clicked, this, &TFormValPref::btnCopiarClick);
        connect(btnPegar, &QPushButton::clicked, this, &TFormValPref::btnPegarClick);
        CargaGridIncidencias({}, g->Celdas());
    }
    // The load above wrote straight to the store, so the grid is refreshed before its column
    // widths are set.
    g->Actualizar();
    g->SetColWidths(0, 40);
    g->SetColWidths(1, fObs ? 420 : 240);
    barra->addStretch();
    v->addLayout(barra);
    v->addWidget(g, 1);
    g->setMinimumHeight(420);
    // The parameters are handed over only when p is complete, including the lists it refers to by
    // name, which were registered above.
    EdicionInci->AnadirGrid(g, p, pag);
    // Ctrl+C and Ctrl+V run the tab's buttons.
    connect(g, &TAdvStringGrid::CopiarPedido, fObs ? BtnCopiarObs : btnCopiar, &QPushButton::click);
    connect(g, &TAdvStringGrid::PegarPedido, fObs ? BtnPegarObs : btnPegar, &QPushButton::click);
    // EditTexto may give null, hence the test before naming the editor. The fields filled below
    // are plain pointers to controls obtained from EdicionInci.
    if (QLineEdit* e = EdicionInci->EditTexto(g)) e->setObjectName(fObs ? QStringLiteral("EditObs") : QStringLiteral("EditInci"));
    if (fObs) {
        EditObs = EdicionInci->EditTexto(g);
        ComboCapiObs = EdicionInci->Lista(QStringLiteral("ComboCapiObs"));
        ComboCatiObs = EdicionInci->Lista(QStringLiteral("ComboCatiObs"));
        ComboCawiObs = EdicionInci->Lista(QStringLiteral("ComboCawiObs"));
    } else {
        EditInci = EdicionInci->EditTexto(g);
        ComboTipo = EdicionInci->Lista(QStringLiteral("ComboTipo"));
        ComboCapi = EdicionInci->Lista(QStringLiteral("ComboCapi"));
        ComboCati = EdicionInci->Lista(QStringLiteral("ComboCati"));
        ComboCawi = EdicionInci->Lista(QStringLiteral("ComboCawi"));
        ComboFuera = EdicionInci->Lista(QStringLiteral("ComboFuera"));
        Combodentro = EdicionInci->Lista(QStringLiteral("Combodentro"));
    }
}

void TFormValPref::GridObsDblClick() { EdicionInci->AbrirEditor(GridObs); }

// ---- opening

void TFormValPref::CargaTextosAplicacion()
{
    bool fIlegibleS = false, fIlegibleU = false;
    const std::optional<QByteArray> sis = LeerArchivoPrograma(RutaTextosAuto(nTextosBase), fIlegibleS);
    const std::optional<QByteArray> usu = LeerArchivoPrograma(RutaTextosAuto(nTextosUsuario), fIlegibleU);
    // An unreadable file is passed as a pointer to empty bytes and a missing one as a null
    // pointer, so the loader can tell them apart. The pointers refer to these locals, which have
    // to live until the call returns.
    const QByteArray nada;
    gridInfo->BeginUpdate();
    GridPagAA->BeginUpdate();
    // The result is kept in textosSis because saving needs it again, both to build the documents
    // and to know which files must not be overwritten.
    textosSis = CargaGridsTextos(fIlegibleS ? &nada : (sis ? &*sis : nullptr), fIlegibleU ? &nada : (usu ? &*usu : nullptr),
                                 gridInfo->Celdas(), GridPagAA->Celdas());
    gridInfo->EndUpdate();
    GridPagAA->EndUpdate();
    // Widths come before AutoSizeRows, so that the row heights are worked out for the final column
    // widths.
    for (int c = 1; c < gridInfo->ColCount(); ++c) gridInfo->SetColWidths(c, 200);
    for (int c = 2; c < GridPagAA->ColCount(); ++c) GridPagAA->SetColWidths(c, 400);
    gridInfo->AutoSizeRows();
    GridPagAA->AutoSizeRows();
    // At most one warning is shown: when both files are unreadable, only the system one is named.
    if (textosSis.fSistemaIlegible)
        MostrarMensajeAviso(Tr("No se ha podido leer el fichero %1").arg(QStringLiteral("textos.json")), windowTitle());
    else if (textosSis.fUsuarioIlegible)
        MostrarMensajeAviso(Tr("No se ha podido leer el fichero %1").arg(QStringLiteral("textosuser.json")), windowTitle());
}

namespace {
// A system list file into its grid; fIlegible when it is there but cannot be read.
void CargaListaSistema(TAdvStringGrid* g, const char* sNombre, bool fInci, bool& fIlegible, const QString& sCaption)
{
    QList<QStringList> filas;
    const std::optional<QByteArray> b = LeerArchivoPrograma(RutaPrograma(sNombre), fIlegible);
    // A file that opens but does not parse as a list counts as unreadable too. A missing file does
    // not: it gives an empty grid with no warning.
    if (b && !LeerListaSistema(*b, fInci, filas)) fIlegible = true;
    if (fIlegible) {
        // Rows parsed before the failure are dropped, so the grid never shows part of a bad file.
        filas.clear();
        MostrarMensajeAviso(Tr("No se ha podido leer el fichero %1").arg(QLatin1String(sNombre)), sCaption);
    }
    // This runs after a failure as well, so the grid is reloaded with no rows instead of keeping
    // earlier ones.
    CambiarCeldas(g, [&](TCeldasGrid& c) { fInci ? CargaGridIncidencias(filas, c) : CargaGridObservaciones(filas, c); });
}
}   // namespace

// The flag goes into a field that GuardarArchivosSistema reads later to decide whether the file
// may be written.
void TFormValPref::CargaIncidencias() { CargaListaSistema(GridInci, kArchivoInci, true, fInciIlegible, windowTitle()); }

void TFormValPref::CargaObservaciones() { CargaListaSistema(GridObs, kArchivoObs, false, fObsIlegible, windowTitle()); }

// ---- OK

bool TFormValPref::GuardarArchivosSistema()
{
    // A file that could not be read at opening is left as it is.
    const bool fSistema = fModifTextos && !textosSis.fSistemaIlegible;
    // The user file also depends on the system file having been read. If the system file is
    // unreadable neither is written; if only the user file is, the system one can still be saved.
    // Unlike the system file, it is written at every OK, changed or not.
    const bool fUsuario = !textosSis.fSistemaIlegible && !textosSis.fUsuarioIlegible;
    // The files are written one after another with no rollback: the first failure skips the rest,
    // and those already written keep their new content.
    try {
        if (fSistema)
            EscribirArchivoBytes(JsonATextoAscii(DocumentoTextos(gridInfo->Celdas(), GridPagAA->Celdas(), textosSis), true),
                                 RutaTextosAuto(nTextosBase));
        if (fUsuario)
            EscribirArchivoBytes(
                JsonATextoAscii(DocumentoTextosUsuario(gridInfo->Celdas(), GridPagAA->Celdas(), textosSis), true),
                RutaTextosAuto(nTextosUsuario));
        // A file that was merely missing at opening has its flag false, so it is created here from
        // the grid.
        if (!fInciIlegible)
            EscribirArchivoBytes(JsonATextoAscii(DocumentoIncidencias(GridInci->Celdas()), true), RutaPrograma(kArchivoInci));
        if (!fObsIlegible)
            EscribirArchivoBytes(JsonATextoAscii(DocumentoObservaciones(GridObs->Celdas()), true), RutaPrograma(kArchivoObs));
    } catch (const EErrorArchivo& e) {
        MostrarMensajeError(e.Mensaje(), windowTitle());
        return false;
    }
    // Reached only when every write succeeded. After a failure the mark stays set, so the next OK
    // writes the system texts again.
    if (fSistema) fModifTextos = false;
    return true;
}

// ---- texts and pages

void TFormValPref::EditarTexto(TAdvStringGrid* grid, int nPrimeraUsuario)
{
    const int c = grid->Col(), r = grid->Row();
    // Row 0 is the heading and column 0 is fixed, so neither can be edited; the upper bound covers
    // a grid with no text rows.
    if (r < 1 || r >= grid->RowCount() || c < 1) return;
    // Columns before nPrimeraUsuario belong to the system and open only in debug mode. With
    // nPrimeraUsuario at 6, column 5 is a system language and column 6 the first user one.
    const bool fSistema = c < nPrimeraUsuario;
    if (fSistema && !DepuracionApp()) return;
    QString s = TextoParaEditorHTML(grid->Cells(c, r));
    // The editor works on s, a copy; when it returns false the cell keeps its text and nothing is
    // marked as changed.
    if (!EditarHTMLApp(s, QString())) return;
    grid->SetCells(c, r, s);
    grid->AutoSizeRow(r);
    // Only system texts need the mark, because the user file is saved at every OK anyway.
    if (fSistema) fModifTextos = true;
}

void TFormValPref::gridInfoDblClick() { EditarTexto(gridInfo, nIdiomasUsu()); }

void TFormValPref::GridPagAADblClick()
{
    // The description column is never edited.
    if (GridPagAA->Col() < 2) return;
    // One more than in gridInfo, for the extra description column: a first user column of 6 there
    // is 7 here.
    EditarTexto(GridPagAA, nIdiomasUsu() + 1);
}

void TFormValPref::PegarColumna(TAdvStringGrid* grid, int nPrimeraUsuario, bool fPaginas)
{
    const QString sCaption = Tr("Pegar idioma");
    const TRectGrid sel = grid->Selection();
    // The same rule as in EditarTexto: system languages accept a paste only in debug mode.
    if (grid->Col() < nPrimeraUsuario && !DepuracionApp()) return;
    if (sel.Right > sel.Left) {
        MostrarMensajeAviso(Tr("Seleccione una sola columna"), sCaption);
        return;
    }
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    if (fPaginas ? sTexto == QLatin1String("\t") : sTexto.contains(QLatin1Char('\t'))) {
        MostrarMensajeAviso(Tr("Solo puede pegar una sola columna"), sCaption);
        return;
    }
    // Pasting starts at the current row but never above row 1, so the headings are not
    // overwritten. The pages grid also refuses column 1, its description.
    const int c = sel.Left, r = std::max(1, grid->Row());
    if (c < 1 || (fPaginas && c < 2) || r >= grid->RowCount()) return;
    grid->SetCelda(c, r);
    // Only a paste into a system column has to mark the system file for saving.
    if (c < nPrimeraUsuario) fModifTextos = true;
    CambiarCeldas(grid, [&](TCeldasGrid& g) {
        fPaginas ? PegarColumnaPaginas(g, c, r, sTexto) : PegarColumnaTextos(g, c, r, sTexto);
    });
    grid->AutoSizeRows();
}

void TFormValPref::BtnPegarTxtClick() { PegarColumna(gridInfo, nIdiomasUsu(), false); }

void TFormValPref::BtnPegarPagAAClick() { PegarColumna(GridPagAA, nIdiomasUsu() + 1, true); }

void TFormValPref::BtnCopiarTxtClick()
{
    const TRectGrid s = gridInfo->Selection();
    TMisc::EscribirTextoPort(CopiaFilas(gridInfo->Celdas(), s.Top, s.Bottom, s.Left, s.Right));
}

void TFormValPref::BtnCopiarPagaaClick()
{
    const TRectGrid s = GridPagAA->Selection();
    // Pages have their own copy routine, the counterpart of PegarColumnaPaginas used when pasting.
    TMisc::EscribirTextoPort(CopiaFilasPaginas(GridPagAA->Celdas(), s.Top, s.Bottom, s.Left, s.Right));
}

void TFormValPref::BtnNuevoTextoClick()
{
    TFormNuevoIdioma dlg(this);
    // The dialog receives the system and the user languages already in the headings, and has to
    // have them before FormShow runs.
    dlg.slExistentes = IdiomasDeCabecera(gridInfo->Celdas(), false) + IdiomasDeCabecera(gridInfo->Celdas(), true);
    dlg.FormShow();
    if (EjecutarModal(&dlg) != QDialog::Accepted) return;
    const QString sDes = dlg.Edtdescripcion->text(), sBase = dlg.CmbIdiomas->currentText();
    std::optional<json::object> doc;
    try {
        doc = LeerArchivoTextosAuto(nTextosBase);
    } catch (const EErrorArchivo& e) {
        // Failing to read the base texts does not cancel the operation: doc stays empty, and the
        // language is added with a null document.
        MostrarMensajeAviso(e.Mensaje(), windowTitle());
    }
    gridInfo->BeginUpdate();
    GridPagAA->BeginUpdate();
    // Both grids gain the language in a single step, so their columns keep matching, one apart.
    AnadirIdiomaUsuario(gridInfo->Celdas(), GridPagAA->Celdas(), sDes, sBase, doc ? &*doc : nullptr);
    gridInfo->EndUpdate();
    GridPagAA->EndUpdate();
    // The new language is the last column of each grid, hence ColCount() - 1.
    gridInfo->SetColWidths(gridInfo->ColCount() - 1, 200);
    GridPagAA->SetColWidths(GridPagAA->ColCount() - 1, 200);
    gridInfo->AutoSizeRows();
    GridPagAA->AutoSizeRows();
}

void TFormValPref::BorrarIdiomas(bool fPaginas)
{
    TAdvStringGrid* g = fPaginas ? GridPagAA : gridInfo;
    const TRectGrid sel = g->Selection();
    // A single system language in the selected range cancels the whole deletion, before the user
    // is asked to confirm.
    if (!SonIdiomasUsuario(g->Celdas(), sel.Left, sel.Right)) {
        MostrarMensajeAviso(Tr("Entre los idiomas seleccionados hay idiomas del sistema. Proceso cancelado"), windowTitle());
        return;
    }
    if (MostrarMensajeSiNo(Tr("Se van a eliminar los idiomas de usuario") + QLatin1Char('\n') + Tr("¿Desea continuar?"),
                           windowTitle()) == nResNo)
        return;
    gridInfo->BeginUpdate();
    GridPagAA->BeginUpdate();
    // The range refers to the grid named by fPaginas, but the languages are removed from both
    // grids.
    QuitarIdiomasUsuario(gridInfo->Celdas(), GridPagAA->Celdas(), fPaginas, sel.Left, sel.Right);
    gridInfo->EndUpdate();
    GridPagAA->EndUpdate();
    // The current column may no longer exist, so it is clamped to the last one. With 8 columns,
    // column 7 current and two removed, min(7, 5) gives column 5.
    gridInfo->SetCelda(std::min(gridInfo->Col(), gridInfo->ColCount() - 1), gridInfo->Row());
    GridPagAA->SetCelda(std::min(GridPagAA->Col(), GridPagAA->ColCount() - 1), GridPagAA->Row());
}

void TFormValPref::BtnBorrarTextoClick() { BorrarIdiomas(false); }

void TFormValPref::BtnBorrarpagClick() { BorrarIdiomas(true); }

// ---- incidences and observations

void TFormValPref::btnCopiarClick()
{
    // The cell editor is closed before the cells are read, so the copy does not run while an edit
    // is still open.
    if (EdicionInci->EditorAbierto()) EdicionInci->SalirEditor();
    const TRectGrid s = GridInci->Selection();
    // Only the rows come from the selection; columns 1 to 7 are always copied whole, the same
    // width btnPegarClick pastes.
    TMisc::EscribirTextoPort(CopiaFilas(GridInci->Celdas(), s.Top, s.Bottom, 1, 7));
}

void TFormValPref::BtnCopiarObsClick()
{
    if (EdicionInci->EditorAbierto()) EdicionInci->SalirEditor();
    const TRectGrid s = GridObs->Selection();
    TMisc::EscribirTextoPort(CopiaFilas(GridObs->Celdas(), s.Top, s.Bottom, 1, 4));
}

void TFormValPref::BorrarFilas(TAdvStringGrid* grid, const QString& sPregunta)
{
    if (MostrarMensajeSiNo(sPregunta + QLatin1Char('\n') + Tr("¿Desea continuar?"), windowTitle()) == nResNo) return;
    // The editor is closed only after the user agrees, and before the rows go, so it is never left
    // on a deleted row.
    if (EdicionInci->EditorAbierto()) EdicionInci->SalirEditor();
    const TRectGrid s = grid->Selection();
    CambiarCeldas(grid, [&](TCeldasGrid& g) { QuitarFilasSistema(g, s.Top, s.Bottom); });
    // The cursor goes to where the deleted block began, or to the last row if that is gone.
    // Deleting rows 4 to 6 when four rows remain gives min(4, 3), row 3.
    grid->SetCelda(std::max(1, grid->Col()), std::min(std::max(1, s.Top), grid->RowCount() - 1));
}

void TFormValPref::BtnBorrar2Click() { BorrarFilas(GridInci, Tr("Se van a eliminar las incidencias")); }

// The observations tab asks the incidences tab's question.
void TFormValPref::BtnBorrarObsClick() { BorrarFilas(GridObs, Tr("Se van a eliminar las incidencias")); }

void TFormValPref::PegarFilas(TAdvStringGrid* grid, int nUltimaCol, bool fNumerar)
{
    if (EdicionInci->EditorAbierto()) EdicionInci->SalirEditor();
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    const int r0 = std::max(1, grid->Row());
    // The paste returns a row, which becomes the current one in column 1 afterwards.
    int r = r0;
    CambiarCeldas(grid, [&](TCeldasGrid& g) { r = PegarFilasSistema(g, r0, sTexto, nUltimaCol, fNumerar); });
    grid->SetCelda(1, r);
}

void TFormValPref::btnPegarClick() { PegarFilas(GridInci, 7, true); }

// Four columns and no numbering, in line with fNumerar being off for this grid in
// CrearIncidencias.
void TFormValPref::BtnPegarObsClick() { PegarFilas(GridObs, 4, false); }
