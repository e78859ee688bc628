/*
 * Imports a questionnaire's structure from delimited text files or from a JSON document, by way of
 * five grids: fields, codes, filters, jumps and warnings. Each grid exists twice, as data in
 * rejillas and as a widget on a tab. MuestraRejilla copies from the data to the widget, and
 * btnAceptarClick copies the other way before it hands the data to ConstruyeEstructura. Code that
 * changes rejillas must therefore show the grid again, and code that needs the user's edits must
 * first fetch them from the widget.
 */
#include "io/FRHerraCSV.h"

#include "common/Mensajes.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Nombres.h"
#include "io/EstructuraCSV.h"
#include "platform/OperacionesGrid.h"
#include "platform/TAdvGridImportDialog.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Returns the pointer with its own type, so a widget can be created, named and assigned to its
// member in one expression.
template <class W>
W* Control(W* w, const QString& sNombre)
{
    w->setObjectName(sNombre);
    return w;
}

// The arrays in this group are read with the same index as the tabs, so their order has to agree
// with the grid constants and with the lists in the constructor and in Rejilla. The warnings come
// last because they have no file to load: tests for an index below 4 leave them out, and the
// arrays for hints, bars and buttons have only four entries.
const char* const aTabs[] = {"Campos / Variables", "Códigos", "Filtros", "Saltos", "Avisos"};
const char* const aPistas[] = {"Seleccionar fichero de campos", "Seleccionar fichero de codigos",
                               "Seleccionar fichero de Filtros", "Seleccionar fichero de Saltos"};
const char* const aRejillas[] = {"strvar", "strCod", "strfiltros", "strsaltos", "stravisos"};
const char* const aBarras[] = {"gbLoadCampos", "gbLoadCodigos", "gbLoadFiltros", "gbLoadSaltos"};
const char* const aBotones[] = {"btncargavar", "btncargacod", "btncargafiltros", "btncargasaltos"};

}   // namespace

// Builds the tabs in one loop, adds the controls that belong to a single tab, and finishes with
// FormShow. The grids start hidden, with a hint in their place on the first four tabs, until
// MuestraRejilla swaps the two.
TFormHerraCSV::TFormHerraCSV(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormHerraCSV"));
    setWindowTitle(QStringLiteral("Importar por CSV"));
    // The debug setting is read once and kept, so a later change of it doesn't affect a dialog
    // that is already open.
    fDepuracion = DepuracionApp();
    PageControl = Control(new QTabWidget(this), QStringLiteral("PageControl"));
    TAdvStringGrid** grids[] = {&strvar, &strCod, &strfiltros, &strsaltos, &stravisos};
    QGroupBox** barras[] = {&gbLoadCampos, &gbLoadCodigos, &gbLoadFiltros, &gbLoadSaltos};
    for (int i = 0; i < reNumRejillas; ++i) {
        tabs[i] = new QWidget(PageControl);
        auto* l = new QVBoxLayout(tabs[i]);
        if (i < 4) {
            *barras[i] = Control(new QGroupBox(tabs[i]), QLatin1String(aBarras[i]));
            auto* lb = new QHBoxLayout(*barras[i]);
            lb->addWidget(new QLabel(QStringLiteral("Fichero:"), *barras[i]));
            edFichero[i] = new QLineEdit(*barras[i]);
            edFichero[i]->setReadOnly(true);
            lb->addWidget(edFichero[i], 1);
            btnCarga[i] = Control(new QPushButton(QStringLiteral("..."), *barras[i]), QLatin1String(aBotones[i]));
            lb->addWidget(btnCarga[i]);
            l->addWidget(*barras[i]);
            // The index is captured by value, so each button keeps the number of its own tab after
            // the loop has moved on.
            connect(btnCarga[i], &QPushButton::clicked, this, [this, i] { Cargar(i); });
        }
        *grids[i] = Control(new TAdvStringGrid(tabs[i]), QLatin1String(aRejillas[i]));
        (*grids[i])->Celdas() = rejillas.Rejilla(i);
        (*grids[i])->Actualizar();
        (*grids[i])->hide();
        l->addWidget(*grids[i], 1);
        if (i < 4) {
            lbPista[i] = new QLabel(QString::fromUtf8(aPistas[i]), tabs[i]);
            lbPista[i]->setAlignment(Qt::AlignCenter);
            l->addWidget(lbPista[i], 1);
        }
        PageControl->addTab(tabs[i], QString::fromUtf8(aTabs[i]));
    }
    rgSentido = Control(new QGroupBox(QStringLiteral("Sentido de los filtros"), tabs[reFiltros]), QStringLiteral("rgSentido"));
    rbEntrar = new QRadioButton(QStringLiteral("Entrar en la pregunta"), rgSentido);
    rbNoEntrar = new QRadioButton(QStringLiteral("No entrar en la pregunta"), rgSentido);
    rbEntrar->setChecked(true);
    auto* ls = new QHBoxLayout(rgSentido);
    ls->addWidget(rbEntrar);
    ls->addWidget(rbNoEntrar);
    // The cast holds because the loop above gave each tab a QVBoxLayout. These extra controls can
    // only be added after that loop.
    static_cast<QVBoxLayout*>(tabs[reFiltros]->layout())->addWidget(rgSentido);
    btnCopiarAvisos = Control(new QPushButton(QStringLiteral("Copiar"), tabs[reAvisos]), QStringLiteral("btnCopiarAvisos"));
    static_cast<QVBoxLayout*>(tabs[reAvisos]->layout())->addWidget(btnCopiarAvisos, 0, Qt::AlignLeft);

    panjson = Control(new QWidget(this), QStringLiteral("panjson"));
    auto* lj = new QHBoxLayout(panjson);
    btnBorrar = Control(new QPushButton(QStringLiteral("Eliminar"), panjson), QStringLiteral("btnBorrar"));
    btnCopiar = Control(new QPushButton(QStringLiteral("Copiar"), panjson), QStringLiteral("btnCopiar"));
    btnPegar = Control(new QPushButton(QStringLiteral("Pegar"), panjson), QStringLiteral("btnPegar"));
    chTextosAux = Control(new QCheckBox(QStringLiteral("Textos auxiliares de variable"), panjson), QStringLiteral("chTextosAux"));
    for (QWidget* w : {static_cast<QWidget*>(btnBorrar), static_cast<QWidget*>(btnCopiar),
                       static_cast<QWidget*>(btnPegar), static_cast<QWidget*>(chTextosAux)})
        lj->addWidget(w);
    lj->addStretch();

    pbProgreso = Control(new QProgressBar(this), QStringLiteral("pbProgreso"));
    // A range of 0 to 0 makes Qt show a busy indicator, which fits here because the build reports
    // texts and no total.
    pbProgreso->setRange(0, 0);
    pbProgreso->hide();
    lbEstado = Control(new QLabel(this), QStringLiteral("lbEstado"));
    lbFila = Control(new QLabel(this), QStringLiteral("lbFila"));
    lbEstado->hide();
    lbFila->hide();
    chNoAjustar = Control(new QCheckBox(QStringLiteral("No auto-ajustar (es plantilla CSS)"), this), QStringLiteral("chNoAjustar"));
    chNoAjustar->setChecked(true);
    btnAceptar = Control(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("btnAceptar"));
    btnCancelar = Control(new QPushButton(QStringLiteral("&Cancelar"), this), QStringLiteral("btnCancelar"));
    auto* pie = new QHBoxLayout;
    pie->addWidget(pbProgreso);
    pie->addWidget(lbEstado);
    pie->addWidget(lbFila);
    pie->addStretch();
    pie->addWidget(chNoAjustar);
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(panjson);
    l->addWidget(PageControl, 1);
    l->addLayout(pie);
    resize(900, 600);

    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerraCSV::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormHerraCSV::btnCopiarClick);
    connect(btnCopiarAvisos, &QPushButton::clicked, this, &TFormHerraCSV::btnCopiarClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormHerraCSV::btnBorrarClick);
    // Fields rows that the build will reject are painted light red.
    strvar->fnColorFondo = [this](int, int r) {
        // An invalid QColor leaves the cell's normal background. The test reads the widget's cells
        // and not rejillas, so it judges what is on screen, including edits not yet copied back.
        return fPintarCampos && FilaCamposIncorrecta(strvar->Celdas(), r) ? QColor(255, 128, 128) : QColor();
    };
    // The warnings tab stays hidden until a JSON document is loaded and TabsDeJson decides whether
    // to show it.
    PageControl->setTabVisible(reAvisos, false);
    FormShow();
}

// Makes just one of the two copy buttons available: the one in the upper panel when debugging, and
// otherwise the one on the warnings tab. Both run btnCopiarClick, which checks the same flag.
void TFormHerraCSV::FormShow()
{
    PageControl->setCurrentIndex(0);
    panjson->setVisible(fDepuracion);
    btnCopiarAvisos->setVisible(!fDepuracion);
}

// Maps a tab number to its widget. The order must match the grids in rejillas, since the copies in
// both directions pair them by this number, and nTab has to lie between 0 and 4.
TAdvStringGrid* TFormHerraCSV::Rejilla(int nTab) const
{
    TAdvStringGrid* const g[] = {strvar, strCod, strfiltros, strsaltos, stravisos};
    return g[nTab];
}

// A row is wrong when its ID_PREGUNTA is empty or not a valid name, or when its TIPO is empty or
// longer than 10 characters. A TIPO of exactly 10 characters passes and one of 11 doesn't. The
// columns are found by heading, so their position in the file is free.
bool TFormHerraCSV::FilaCamposIncorrecta(const TCeldasGrid& g, int r)
{
    const QString sId = g.Cell(BuscaColumna(g, {"ID_PREGUNTA"}), r);
    const QString sTipo = g.Cell(BuscaColumna(g, {"TIPO"}), r);
    return sId.isEmpty() || !EsNombreValido(sId) || sTipo.isEmpty() || sTipo.size() > 10;
}

// Overwrites the widget with the data in rejillas, so edits made only in the widget are lost
// unless they were copied back before. An nTope of 0 or less means no limit on the width.
void TFormHerraCSV::MuestraRejilla(int nTab, int nTope)
{
    TAdvStringGrid* g = Rejilla(nTab);
    g->Celdas() = rejillas.Rejilla(nTab);
    g->Actualizar();
    // Only the fields and codes grids have a set of hidden columns. For the others the pointer is
    // null and all their columns are shown.
    const QSet<int>* ocultas = nTab == reCampos ? &rejillas.ocultasVar : nTab == reCodigos ? &rejillas.ocultasCod : nullptr;
    // Each column fitted to its content (4 pixels more), none wider than nTope.
    const QFontMetrics fm(g->font());
    for (int c = 0; c < g->ColCount(); ++c) {
        int n = 0;
        for (int r = 0; r < g->RowCount(); ++r) n = std::max(n, fm.horizontalAdvance(g->Cells(c, r)));
        // With a limit of 200, a text 120 pixels wide gives a column of 124, and one 250 wide
        // gives 200.
        g->SetColWidths(c, nTope > 0 ? std::min(nTope, n + 4) : n + 4);
        // The hidden state is set for each column, not just for those to hide, so a column hidden
        // by earlier data comes back when the new data doesn't hide it.
        g->setColumnHidden(c, ocultas && ocultas->contains(c));
    }
    g->show();
    if (nTab < 4) lbPista[nTab]->hide();
}

// Reads the whole file into the data grid of the tab and then shows it. On failure it reports the
// error and returns false before the path, the flags or the visible grid are touched.
bool TFormHerraCSV::CargaFichero(int nTab, const QString& sRuta, const TOpcionesImportacionTexto& op)
{
    QFile f(sRuta);
    QString sError;
    if (!f.open(QIODevice::ReadOnly)) sError = QStringLiteral("No se puede leer el fichero ") + sRuta;
    else if (!CargaTextoEnRejilla(rejillas.Rejilla(nTab), f.readAll(), op, sError) && sError.isEmpty())
        sError = QStringLiteral("No se puede leer el fichero ") + sRuta;
    // Only the error text is tested here. A loader that fails without a message has been given the
    // general one above, and a message counts as a failure whatever the loader returned.
    if (!sError.isEmpty()) {
        MostrarMensajeAviso(sError, windowTitle());
        return false;
    }
    if (nTab < 4) edFichero[nTab]->setText(sRuta);
    // Only the fields and codes grids keep row 0 as a fixed header row.
    if (nTab == reFiltros || nTab == reSaltos) rejillas.Rejilla(nTab).SetFixedRows(0);
    // These flags record that filters or jumps came from a file. They live in rejillas, so they
    // reach ConstruyeEstructura together with the grids.
    if (nTab == reFiltros) rejillas.fCargaFil = true;
    if (nTab == reSaltos) rejillas.fCargaSal = true;
    // Faulty rows are coloured only once a fields file has been loaded, and loadJson switches the
    // colouring off again.
    if (nTab == reCampos) fPintarCampos = true;
    MuestraRejilla(nTab);
    return true;
}

void TFormHerraCSV::Cargar(int nTab)
{
    TPeticionArchivo p;
    p.slFiltros = {QStringLiteral("CSV (*.csv)"), QStringLiteral("TXT (*.txt)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    // A cancelled choice and an empty path both end here, before the options dialog opens.
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    edFichero[nTab]->setText(r.sRuta);
    QFile f(r.sRuta);
    TAdvGridImportDialog dlg(this);
    dlg.PonTextos({QStringLiteral("Opciones de importación"), QStringLiteral("Delimitado"),
                   QStringLiteral("Automatico/Tabulador"), QStringLiteral("Personalizado"),
                   QStringLiteral("Fijo (click en el nombre de la columna para fijar tamaño)"),
                   QStringLiteral("Nombres de campos en primera línea"), QStringLiteral("Aceptar"),
                   QStringLiteral("Cancelar")});
    // Only the first 65536 bytes go to the options dialog, and CargaFichero later opens the file
    // again and reads all of it. If the file can't be opened, the dialog appears without data and
    // the failure is reported by CargaFichero.
    if (f.open(QIODevice::ReadOnly)) dlg.PonDatos(f.read(64 * 1024));
    if (EjecutarModal(dlg) != QDialog::Accepted) return;
    CargaFichero(nTab, r.sRuta, dlg.Opciones());
}

// Shows all five grids again without a width limit, since one JSON document can fill several at
// once. The fields, codes and jumps tabs keep their visibility, while the filters and warnings
// tabs follow the flags in rejillas.
void TFormHerraCSV::TabsDeJson()
{
    for (int i = 0; i < reNumRejillas; ++i) MuestraRejilla(i, 0);
    PageControl->setTabVisible(reFiltros, rejillas.fTabFiltros);
    PageControl->setTabVisible(reAvisos, rejillas.fTabAvisos);
}

bool TFormHerraCSV::loadJson(json::value& JSonDoc)
{
    QString sError;
    // The leading :: is needed because the member of the same name hides the free function. The
    // free function fills rejillas, and on failure the tabs and the colouring stay as they were.
    if (!::loadJson(rejillas, JSonDoc, &sError)) {
        MostrarMensajeAviso(sError, windowTitle());
        return false;
    }
    fPintarCampos = false;
    TabsDeJson();
    return true;
}

// Gathers the grids, the options and the callbacks, runs the build and closes the dialog only if
// it succeeds. After a failed build the dialog stays open with its grids, so the user can correct
// them and accept again.
void TFormHerraCSV::btnAceptarClick()
{
    // The build reads rejillas, so what the user typed into the widgets has to be copied there
    // first. Without this step the build would use the data as last loaded.
    for (int i = 0; i < reNumRejillas; ++i) rejillas.Rejilla(i) = Rejilla(i)->Celdas();
    TOpcionesEstructura op;
    op.fTextosAux = chTextosAux->isChecked();
    op.fEntrarEnPregunta = rbEntrar->isChecked();
    op.fNoAutoAjustar = chNoAjustar->isChecked();
    TEnlacesEstructura enlaces;
    enlaces.RenumerarVar = RenumerarVarApp;
    enlaces.CrearArbol = [] {
        // The hook is tested when the build calls it and not when the callback is set up, so an
        // unset hook simply does nothing.
        if (gEnlacesApp.CrearArbol) gEnlacesApp.CrearArbol(true, true);
    };
    enlaces.CargarListaIdiomas = CargarListaIdiomasApp;
    enlaces.AutoPosicionar = AutoPosicionarApp;
    enlaces.Progreso = [this](const QString& s) {
        // Two exact texts mark the phases and any other text is taken as the current row. "Creando
        // campos" shows the row label and the busy bar, and "Finalizado" hides both but leaves the
        // state text visible. If the builder's wording changed, the phases would end up in the row
        // label.
        if (s == QLatin1String("Creando campos") || s == QLatin1String("Finalizado")) {
            lbEstado->setText(s);
            lbEstado->show();
            const bool fFin = s == QLatin1String("Finalizado");
            lbFila->setVisible(!fFin);
            pbProgreso->setVisible(!fFin);
        } else {
            lbFila->setText(s);
        }
    };
    QStringList errores;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool fHecho = ConstruyeEstructura(rejillas, op, errores, enlaces);
    QApplication::restoreOverrideCursor();
    // With JSON data the fields and codes grids are shown again from rejillas after the build, so
    // the widgets match the data it worked on. This comes before the result is tested and so also
    // happens after a failed build.
    if (rejillas.fJson)
        for (int i : {reCampos, reCodigos}) MuestraRejilla(i, 0);
    if (fHecho) accept();
}

// Copies whole rows: the selection decides the rows, but all columns after the fixed ones are
// taken, even when only some are selected. Cells are separated by tabs and rows by CR LF, with
// none after the last row.
void TFormHerraCSV::btnCopiarClick()
{
    const int nTab = PageControl->currentIndex();
    // Outside debug mode only the warnings can be copied, so the handler enforces the rule that
    // FormShow applies to the buttons.
    if (!fDepuracion && nTab != reAvisos) return;
    const TAdvStringGrid* g = Rejilla(nTab);
    const TRectGrid sel = g->Selection();
    QStringList lineas;
    // The start is raised past the fixed rows and the end is kept within the grid. With one fixed
    // row and rows 0 to 2 selected, rows 1 and 2 are copied.
    for (int r = std::max(sel.Top, g->FixedRows()); r <= sel.Bottom && r < g->RowCount(); ++r) {
        QStringList celdas;
        for (int c = g->FixedCols(); c < g->ColCount(); ++c) celdas.append(g->Cells(c, r));
        lineas.append(celdas.join(u'\t'));
    }
    QApplication::clipboard()->setText(lineas.join(QStringLiteral("\r\n")));
}

void TFormHerraCSV::btnBorrarClick()
{
    if (!fDepuracion) return;
    if (MostrarMensajeSiNo(QStringLiteral("¿Desea eliminar los datos seleccionados?"), windowTitle()) != nResSi) return;
    const int nTab = PageControl->currentIndex();
    if (nTab == reAvisos) return;
    TAdvStringGrid* g = Rejilla(nTab);
    const TRectGrid sel = g->Selection();
    // Limits the selection to rows that may be deleted. In a grid of 6 rows with 1 fixed, a
    // selection from 0 to 9 becomes rows 1 to 5, and 5 - 1 + 1 = 5 rows are removed. If only fixed
    // rows are selected the end falls below the start, and the method returns.
    const int nDesde = std::max(sel.Top, g->FixedRows());
    const int nHasta = std::min(sel.Bottom, g->RowCount() - 1);
    if (nHasta < nDesde) return;
    TCeldasGrid& c = rejillas.Rejilla(nTab);
    // The widget's cells are taken over before the rows are removed. MuestraRejilla copies
    // rejillas back over the widget, so edits made on screen would otherwise vanish with the
    // deletion.
    c = g->Celdas();
    c.QuitarFilas(nDesde, nHasta - nDesde + 1);
    // Numbering comes after the removal, so that the remaining rows are counted without gaps, and
    // before the grid is shown again.
    NumeraFilas(c);
    MuestraRejilla(nTab);
}
